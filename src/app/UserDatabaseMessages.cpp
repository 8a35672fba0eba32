/*
 * Turns what reading and writing the shared user database files found into the text and the boxes
 * the user sees. noticeText() builds one paragraph per finding, always in the same order, and
 * joins them. tell() shows that text only when the outcome has notices. closeAnyway() chooses the
 * text of a failed write at the close from how the wait for the lock ended, and returns the user's
 * choice between keeping the window and losing its changes.
 */
#include "UserDatabaseMessages.h"

#include "BoxTextScroll.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <QtExt_Directories.h>

QString UserDatabaseMessages::noticeText(const RM::UserDatabaseFiles::Outcome & outcome) {
	QStringList parts;
	for (int i = 0; i < outcome.m_damagedFiles.size(); ++i) {
		// Damaged files and their copies are paired by index. value(i) yields an empty string past
		// the end of the copies list, which reads as "no copy made": with two damaged files and
		// one copy, the second file gets the text without a copy.
		const QString copy = outcome.m_copiesOfDamaged.value(i);
		parts << (copy.isEmpty()
			? tr("The user database file '%1' could not be read completely and no copy of it could be made. "
				 "The entries this window holds were kept.").arg(outcome.m_damagedFiles[i])
			: tr("The user database file '%1' could not be read completely. A copy of it is kept as '%2'; "
				 "the entries this window holds were kept.").arg(outcome.m_damagedFiles[i], copy));
		// where: a line of a hand edit the user can look up in the copy
		const QString damage = outcome.m_damage.value(i);
		// The damage note is appended to the paragraph just added for this file, so it stays with
		// its file and not with the next one.
		if (!damage.isEmpty())
			parts.last() += " " + tr("First part not read: %1.").arg(damage);
	}
	for (const QString & removed : outcome.m_removedFiles)
		parts << tr("The user database file '%1' was removed while this window was open. The entries this window "
					"holds of it were kept and are written to it again.").arg(removed);
	for (const QString & replaced : outcome.m_replacedFiles)
		parts << tr("The user database file '%1' was replaced by another program, or its record of the numbers "
					"given went down, while this window was open. The items this window holds keep what they were "
					"built of, and no number this window knew is given to another item.").arg(replaced);
	if (!outcome.m_otherMaterials.isEmpty())
		parts << tr("The materials file holds another material under the number a construction type's layer names "
					"than the one it was built of (the materials file was replaced or restored on its own): %1. "
					"Check these construction types in their editor.").arg(outcome.m_otherMaterials.join(", "));
	if (!outcome.m_missingMaterials.isEmpty())
		parts << tr("These construction types name a material that is in no database file: %1. Their layers "
					"cannot be computed; choose another material for them in the construction types' editor.")
				 .arg(outcome.m_missingMaterials.join(", "));
	// Only a count above MANY_COPIES is told; up to it the copies stay silent.
	if (outcome.m_copiesKept > RM::UserDatabaseFiles::MANY_COPIES)
		parts << tr("The user database folder '%1' holds %2 copies of damaged database files "
					"(db_materials.xml.bak, db_materials.xml.2.bak ...). Every start, Load and close reads them all "
					"and takes longer the more there are. Move the copies you no longer need out of the folder.")
				 .arg(outcome.m_copiesFolder).arg(outcome.m_copiesKept);
	if (!outcome.m_setAside.isEmpty())
		parts << tr("Another window added or changed database items of the same name or number as this window. "
					"One of each is kept under another name: %1").arg(outcome.m_setAside.join(", "));
	// Paragraphs are separated by a blank line; with no findings the list is empty and so is the
	// text.
	return parts.join("\n\n");
}


void UserDatabaseMessages::tell(QWidget * parent, const RM::UserDatabaseFiles::Outcome & outcome) {
	if (!outcome.hasNotices())
		return;
	// The box is built here rather than with QMessageBox::warning(), so that fitToScreen() can
	// size it before exec() shows it.
	QMessageBox box(QMessageBox::Warning, tr("User database"), noticeText(outcome), QMessageBox::Ok, parent);
	// a folder restored by hand may bring many notices at once: the OK button stays on the screen
	BoxTextScroll::fitToScreen(box);
	box.exec();
}


bool UserDatabaseMessages::closeAnyway(QWidget * parent, const RM::UserDatabaseFiles::Outcome & outcome) {
	typedef RM::UserDatabaseFiles::Outcome Outcome;
	QString text;
	QString advice;
	// a wait for the lock that ended without it: nothing failed on the disk, the files were not touched
	if (outcome.m_lockWait == Outcome::LockWaitCancelled) {
		// A cancelled wait and a timed-out wait share the same advice: the files were not touched,
		// so closing again later can still save.
		text = tr("The database changes of this window were not saved to the directory %1: you cancelled the wait "
				  "for its lock '%2', which another Caldoryne window or another program holds.\n\nThe database "
				  "files keep their old content.").arg(QtExt::Directories::userDataDir(), outcome.m_lockFile);
		advice = tr("Cancel keeps the window open, so that you can close it again once the other window or program "
					"has finished. Close anyway loses the database changes of this window.");
	}
	else if (outcome.m_lockWait == Outcome::LockWaitTimedOut) {
		text = tr("The database changes of this window were not saved to the directory %1: another Caldoryne window "
				  "or another program held its lock '%2' for more than %3 s.\n\nThe database files keep their old "
				  "content.").arg(QtExt::Directories::userDataDir(), outcome.m_lockFile).arg(outcome.m_lockWaitMs / 1000);
		advice = tr("Cancel keeps the window open, so that you can close it again once the other window or program "
					"has finished. Close anyway loses the database changes of this window.");
	}
	else {
		// Any other failure: m_notPutBack tells whether some files already hold new content with
		// their old content kept aside, which changes what the text promises about the files.
		text = outcome.m_notPutBack
			? tr("Couldn't save database to directory: %1\n%2\n\nThe files named \"Not put back\" hold new content; their "
				 "old content is kept under the names given there. The other database files keep their old content.")
			  .arg(QtExt::Directories::userDataDir(), outcome.m_reason)
			: tr("Couldn't save database to directory: %1\n%2\n\nThe database files keep their old content.")
			  .arg(QtExt::Directories::userDataDir(), outcome.m_reason);
		advice = tr("Cancel keeps the window open, so that you can free space and close it again. "
					"Close anyway loses the database changes of this window.");
	}
	// Cancel is the box's own button and the default, so Return keeps the window open; only the
	// added Close anyway button gives true.
	QMessageBox box(QMessageBox::Critical, tr("Error saving user database"), text, QMessageBox::Cancel, parent);
	box.setInformativeText(advice);
	QPushButton * closeAnyway = box.addButton(tr("Close anyway"), QMessageBox::DestructiveRole);
	box.setDefaultButton(QMessageBox::Cancel);
	box.exec();
	// The clicked button is compared rather than exec()'s result, since exec() gives no standard
	// code for an added button.
	return box.clickedButton() == closeAnyway;
}
