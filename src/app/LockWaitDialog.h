#ifndef LockWaitDialogH
#define LockWaitDialogH

#include <memory>

#include <QCoreApplication>
#include <QPointer>

#include <RM_UserDatabaseFiles.h>

class QProgressDialog;
class QWidget;

/*! A small progress dialog while the window waits for the lock of the user database that
	another window or program holds (start-up, Load, close): it says what the window waits for,
	how long it waits at most, and offers Cancel (Escape and closing the dialog do the same). A short
	wait shows nothing. */
class LockWaitDialog {
	Q_DECLARE_TR_FUNCTIONS(LockWaitDialog)
public:
	explicit LockWaitDialog(QWidget * parent);
	~LockWaitDialog();

	/*! The observer to hand to the reads and writes of the user files; valid while this lives. */
	RM::UserDatabaseFiles::WaitObserver observer();

	/*! A wait shorter than this shows no dialog. */
	static int s_quietMs;

private:
	bool waited(const QString & lockFile, int waitedMs, int limitMs);

	QPointer<QWidget>					m_parent;
	std::unique_ptr<QProgressDialog>	m_dialog;
};

#endif // LockWaitDialogH
