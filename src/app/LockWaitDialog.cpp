/*
 * Turns the wait reports of the user database files into a progress dialog: nothing shows until a
 * wait has lasted s_quietMs, then the bar follows the waited time.
 */
#include "LockWaitDialog.h"

#include <algorithm>

#include <QProgressDialog>

int LockWaitDialog::s_quietMs = 1000;


LockWaitDialog::LockWaitDialog(QWidget * parent) :
	m_parent(parent)
{
}


LockWaitDialog::~LockWaitDialog() = default;


RM::UserDatabaseFiles::WaitObserver LockWaitDialog::observer() {
	return [this](const QString & lockFile, int waitedMs, int limitMs) { return waited(lockFile, waitedMs, limitMs); };
}


bool LockWaitDialog::waited(const QString & lockFile, int waitedMs, int limitMs) {
	// A negative waited time ends the wait and drops the dialog, so the next wait starts quiet
	// again.
	if (waitedMs < 0) {
		m_dialog.reset();
		return true;
	}
	if (!m_dialog) {
		if (waitedMs < s_quietMs)
			return true;
		m_dialog.reset(new QProgressDialog(
			tr("Another Caldoryne window or program is writing the user database and holds its lock '%1'.\n"
			   "Waiting until it has finished (at most %2 s). Cancel stops waiting.").arg(lockFile).arg(limitMs / 1000),
			tr("Cancel"), 0, limitMs, m_parent));
		m_dialog->setObjectName("lockWaitDialog");
		m_dialog->setWindowTitle(tr("User database in use"));
		m_dialog->setWindowModality(Qt::ApplicationModal);
		m_dialog->setAutoClose(false);
		m_dialog->setAutoReset(false);
		m_dialog->setMinimumDuration(0);
		// Escape rejects the dialog, which only hides it: it stops the wait as Cancel does
		QObject::connect(m_dialog.get(), &QDialog::rejected, m_dialog.get(), &QProgressDialog::cancel);
		m_dialog->show();
	}
	// The value is capped one below the maximum, so 5000 of 5000 ms shows 4999.
	m_dialog->setValue(std::min(waitedMs, limitMs - 1));
	// Events are handled here, so a Cancel reaches the dialog while the caller waits.
	QCoreApplication::processEvents();
	return !m_dialog->wasCanceled();
}
