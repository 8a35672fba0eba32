/*
 * Shows the warning that a lock was refused and maps the clicked button to an Answer, with the
 * destructive Close anyway button only when asked for.
 */
#include "LockRefusedQuestion.h"

#include <QMessageBox>
#include <QPushButton>

LockRefusedQuestion::Answer LockRefusedQuestion::ask(QWidget * parent, const QString & what, const QString & reason,
													 bool offerCloseAnyway)
{
	QMessageBox box(QMessageBox::Warning, tr("File cannot be locked"),
		tr("%1 cannot be locked against other programs writing it at the same time:\n%2\n\n"
		   "Save without the lock?").arg(what, reason), QMessageBox::Save | QMessageBox::Cancel, parent);
	QPushButton * closeAnyway = nullptr;
	if (offerCloseAnyway) {
		box.setInformativeText(tr("Cancel keeps the window open. Close anyway loses the database changes of this window."));
		closeAnyway = box.addButton(tr("Close anyway"), QMessageBox::DestructiveRole);
	}
	box.setDefaultButton(QMessageBox::Cancel);
	box.exec();
	if (closeAnyway != nullptr && box.clickedButton() == closeAnyway)
		return CloseAnyway;
	// Any button but Save, Cancel included, gives Cancel.
	return box.clickedButton() == box.button(QMessageBox::Save) ? WriteWithoutLock : Cancel;
}
