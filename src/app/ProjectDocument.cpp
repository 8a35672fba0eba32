#include "ProjectDocument.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>

#include <QtExt_FileOwner.h>
#include <QtExt_WholeFileWriter.h>

#include <RM_Climate.h>
#include <RM_Database.h>
#include <RM_Room.h>
#include <RM_Schedule.h>
#include <RM_ValueChecks.h>

namespace {

/*! Completes a Save of fileName a kill cut between its renames (its project and backup, and
	only those: a journal naming other files stays as it is, with the files it names). */
QtExt::WholeFileWriter::KilledSets finishKilledSave(const QString & fileName) {
	const QFileInfo project(fileName);
	const QString name = project.fileName();
	QDir folder(project.absolutePath());
	const QtExt::WholeFileWriter::KilledSets sets =
			QtExt::WholeFileWriter::finishKilledSets(folder.path(), QStringList{ name, name + ".bak" });
	for (std::size_t i = 0; i < std::size_t(sets.m_done.size()); ++i)
		BVX::BVX_Message(BVX::FormatText("A Save that did not finish left the project half written: %1.")
						 .arg(sets.doneText(i).toStdString()), BVX::MSG_WARNING, "[ProjectDocument]", 1);
	for (const QString & r : sets.m_refused)
		BVX::BVX_Message(BVX::FormatText("A record of a write found beside the project was not carried out: %1.")
						 .arg(r.toStdString()), BVX::MSG_WARNING, "[ProjectDocument]", 1);
	return sets;
}


/*! Removes the temporary files a Save killed before its renames left beside the project file:
	those the writer marks as its own, of this file and of its backup. Only those abandoned: a
	Save of another window in progress holds its files. Copies the user made
	("p.rmxml.old123", "p.rmxml.backup"), links and the entries of a journal left (left) are never
	touched: a temporary a journal names may be the only copy of a Save. */
void removeStraySaveFiles(const QString & fileName, const QStringList & left) {
	const QFileInfo project(fileName);
	const QString name = project.fileName();
	QDir folder(project.absolutePath());
	for (const QFileInfo & f : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
		const bool stray = QtExt::WholeFileWriter::isLeftoverOf(f.fileName(), name)
				|| QtExt::WholeFileWriter::isLeftoverOf(f.fileName(), name + ".bak");
		if (!stray || f.isSymLink() || left.contains(f.fileName())
				|| !QtExt::WholeFileWriter::isAbandoned(f.absoluteFilePath()))
			continue;
		// another user's file of such a name is never removed
		const QString other = QtExt::FileOwner::otherOwnerOf(folder.filePath(f.fileName()));
		if (!other.isEmpty()) {	// row O1
			BVX::BVX_Message(BVX::FormatText("Left %1: it is named like a file of a Save that did not finish.")
							 .arg(other.toStdString()), BVX::MSG_WARNING, "[ProjectDocument]", 1);
			continue;
		}
		if (folder.remove(f.fileName()))	// row T1
			BVX::BVX_Message(BVX::FormatText("Removed '%1', left by a Save that did not finish.")
							 .arg(f.absoluteFilePath().toStdString()), BVX::MSG_PROGRESS, "[ProjectDocument]", 1);
	}
}

} // namespace


ProjectDocument::ProjectDocument(QObject * parent) :
	QObject(parent),
	m_db(new RM::Database),
	m_climate(new RM::Climate),
	m_room(new RM::Room),
	m_modified(false)
{
	m_checkTimer.setSingleShot(true);
	m_checkTimer.setInterval(0);
	connect(&m_checkTimer, &QTimer::timeout, this, &ProjectDocument::checkModified);
	// a file the run read, changed on the disk, is told without waiting for an input event
	connect(&m_runFilesWatcher, &QFileSystemWatcher::fileChanged, this, &ProjectDocument::watchRunFiles);
	connect(&m_runFilesWatcher, &QFileSystemWatcher::directoryChanged, this, &ProjectDocument::watchRunFiles);
	m_cleanContent = content();
}


ProjectDocument::~ProjectDocument() = default;


ProjectDocument::ReadResult ProjectDocument::read(const QString & fileName, QString & errorText) {
	m_userFilesAtRead = RM::UserDatabaseFiles::Outcome();
	// a Save a kill cut is made whole first: what is read is what is on the disk from now on
	const QStringList left = finishKilledSaveOf(fileName);
	// opened once, without waiting for a pipe: a pipe or device is refused with its reason
	QByteArray bytes;
	try {
		int openError = 0;
		try {
			bytes = RM::Room::readProjectBytes(fileName, &openError);
		}
		catch (BVX::Exception &) {
			if (openError != 0)
				return CannotOpen;
			throw;
		}
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		errorText = QString::fromStdString(ex.msgStack());
		return ReadFailed;
	}
	m_userFilesAtRead = userFiles().refresh();
	// a merge that failed left the tables as they were: the project is not brought into them either
	if (!m_userFilesAtRead.m_ok) {
		errorText = tr("The user database could not be brought up to date with what other windows wrote "
					   "meanwhile, so the project was not loaded; this window's database is as it was.\n%1")
					.arg(m_userFilesAtRead.m_reason);
		return ReadFailed;
	}
	RM::Room room;
	QStringList copies;
	QByteArray parsed;
	try {
		// the reader of the command line: XML errors and bad bytes with their line and column
		room.readProjectContent(fileName, bytes, *m_db, &copies, &parsed);
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		errorText = QString::fromStdString(ex.msgStack());
		return ReadFailed;
	}
	*m_room = room;
	m_addedCopies = copies;
	m_readCorrections = room.readCorrections();
	// an id a surface names that no entry has stays that surface's: no new entry takes it
	for (const RM::RoomConstruction & rc : m_room->m_constructions) {
		m_db->reserveId(RM::Database::T_Constructions, rc.m_constructionId);
		m_db->reserveId(RM::Database::T_Windows, rc.m_windowId);
		m_db->reserveId(RM::Database::T_ShadingTypes, rc.m_shadingTypeId);
	}
	// absolute: the stored last project and the run directory must not depend on the working directory
	m_room->m_projectFilePath = QFileInfo(fileName).absoluteFilePath();
	// the bytes parsed, not the file read again: another writer may have replaced it meanwhile
	m_fileStamp = QtExt::FileStamp::ofContent(parsed);
	m_schedulesKeptAsWritten.clear();
	m_initialHumidityKeptAsWritten = false;
	// results of a run belong to the project it ran
	m_runInputs.clear();
	m_runInputsKnown = false;
	m_runFiles.clear();
	// the Load tells the notices itself: made here, no change is signalled for them
	updateHeldSeries();
	watchRunFiles();
	// the climate files as they are now: one copied into the user folder since the start is found
	m_climate->refreshCatalogue();
	setClean();
	removeStraySaveFiles(fileName, left);
	emit fileChanged();
	return Read;
}


QStringList ProjectDocument::finishKilledSaveOf(const QString & fileName) {
	const QtExt::WholeFileWriter::KilledSets sets = finishKilledSave(fileName);
	m_recoveryNotices.clear();
	QStringList done;
	for (int i = 0; i < sets.m_done.size(); ++i) {
		const QString & f = sets.m_done[i];
		switch (std::size_t(i) < sets.m_actions.size() ? sets.m_actions[std::size_t(i)]
													   : QtExt::WholeFileWriter::KilledSets::Completed) {
			case QtExt::WholeFileWriter::KilledSets::TakenBack:
				done << tr("'%1' was given back its version from before that Save").arg(f);
				break;
			case QtExt::WholeFileWriter::KilledSets::Removed:
				done << tr("'%1' was removed: that Save had made it and was being taken back").arg(f);
				break;
			case QtExt::WholeFileWriter::KilledSets::Completed:
				done << tr("'%1' was completed with what that Save had written whole").arg(f);
				break;
		}
	}
	if (!done.isEmpty())
		m_recoveryNotices << tr("A Save that was stopped before it finished left the project half written. Before the "
								"project was read (it shows what the disk holds now): %1.").arg(done.join("; "));
	for (const QString & r : sets.m_refused)
		m_recoveryNotices << tr("A record of a write found beside the project was not carried out, and nothing was changed "
								"after it: %1.\nIf no Save of yours in this folder was stopped, the record is not yours or "
								"no longer needed: \"Set the record aside\" moves it and the files it names into a new folder "
								"beside the project, where you can look at them; nothing is removed. Until then every Load "
								"tells it again.").arg(r);
	m_refusedJournals = sets.m_refusedJournals;
	m_refusedBeside = fileName;
	return sets.m_leftEntries;
}


bool ProjectDocument::setAsideRefusedJournals() {
	const QFileInfo project(m_refusedBeside);
	// a folder of a name no writer takes for its own, beside the project
	const QString aside = project.path() + "/" + project.fileName() + " set aside "
			+ QDateTime::currentDateTime().toString("yyyy-MM-dd hh.mm.ss");
	m_recoveryNotices.clear();
	bool ok = true;
	for (const QString & journal : m_refusedJournals) {
		QString why;
		if (!QtExt::WholeFileWriter::setAsideJournal(journal, aside, why)) {
			m_recoveryNotices << tr("The record '%1' could not be set aside: %2. It stays where it was; so does "
									"every file it names that was not moved yet.").arg(journal, why);
			ok = false;
		}
	}
	if (!m_refusedJournals.isEmpty())
		m_recoveryNotices.prepend(tr("The records of writes found beside the project and the files they name were moved "
									 "into '%1'; nothing was removed. Look at them there and remove the folder when you no "
									 "longer need it.").arg(aside));
	m_refusedJournals.clear();
	return ok;
}


RM::UserDatabaseFiles::Outcome ProjectDocument::readUserDatabases() {
	return userFiles().read();
}


RM::UserDatabaseFiles::Outcome ProjectDocument::untoldNotices(const RM::UserDatabaseFiles::Outcome & outcome) {
	RM::UserDatabaseFiles::Outcome untold = outcome;
	untold.m_damagedFiles.clear();
	untold.m_copiesOfDamaged.clear();
	untold.m_copyFailures.clear();
	untold.m_damage.clear();
	for (int i = 0; i < outcome.m_damagedFiles.size(); ++i) {
		const QString & file = outcome.m_damagedFiles[i];
		const QString copy = outcome.m_copiesOfDamaged.value(i);
		// a copy is named again for the same bytes; without one, the file's size and time tell the damage
		const QFileInfo info(file);
		const QString damage = file + "\n" + (!copy.isEmpty() ? copy
			: QString("%1 %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch()));
		if (m_damageTold.contains(damage))
			continue;
		m_damageTold.append(damage);
		untold.m_damagedFiles.append(file);
		untold.m_copiesOfDamaged.append(copy);
		untold.m_copyFailures.append(outcome.m_copyFailures.value(i));
		untold.m_damage.append(outcome.m_damage.value(i));
	}
	// a file removed is told once, until a read or write finds it again
	untold.m_removedFiles.clear();
	for (int i = m_damageTold.size() - 1; i >= 0; --i)
		if (m_damageTold[i].endsWith("\nremoved")
				&& !outcome.m_removedFiles.contains(m_damageTold[i].left(m_damageTold[i].size() - 8)))
			m_damageTold.removeAt(i);
	for (const QString & file : outcome.m_removedFiles)
		if (!m_damageTold.contains(file + "\nremoved")) {
			m_damageTold.append(file + "\nremoved");
			untold.m_removedFiles.append(file);
		}
	return untold;
}


RM::UserDatabaseFiles::Outcome ProjectDocument::writeUserDatabases(QtExt::WholeFileWriter::Locking locking) {
	return userFiles().write(false, locking);
}


RM::UserDatabaseFiles ProjectDocument::userFiles() {
	RM::UserDatabaseFiles files(*m_db);
	files.setWaitObserver(m_lockWaitObserver);
	return files;
}


void ProjectDocument::reset() {
	*m_room = RM::Room();
	m_fileStamp = QtExt::FileStamp();
	m_schedulesKeptAsWritten.clear();
	m_initialHumidityKeptAsWritten = false;
	m_addedCopies.clear();
	m_readCorrections.clear();
	m_recoveryNotices.clear();
	m_refusedJournals.clear();
	m_runInputs.clear();
	m_runInputsKnown = false;
	m_runFiles.clear();
	updateHeldSeries();
	watchRunFiles();
	m_climate->refreshCatalogue();
	setClean();
	emit fileChanged();
}


void ProjectDocument::setDinMode(bool din) {
	RM::DIN4108_2Assessment & assessment = m_room->m_din4108_2Assessment;
	if (assessment.m_active == din)
		return;
	// the way back is project state: the file keeps it, so a window that reads it goes back alike
	if (din) {
		assessment.m_userModeClimateDataPath = m_room->m_climateDataPath;
		assessment.m_userModeMoistureBalance = m_room->m_moistureBalanceEnabled;
		// the assessment's boundary conditions know no moisture balance
		m_room->m_moistureBalanceEnabled = false;
	}
	else {
		// the location of the DIN mode (a region's file) stays when the user mode had none
		if (!assessment.m_userModeClimateDataPath.isEmpty())
			m_room->m_climateDataPath = assessment.m_userModeClimateDataPath;
		// a project read in the DIN mode may carry its moisture balance
		m_room->m_moistureBalanceEnabled = m_room->m_moistureBalanceEnabled || assessment.m_userModeMoistureBalance;
		assessment.m_userModeClimateDataPath.clear();
		assessment.m_userModeMoistureBalance = false;
	}
	assessment.m_active = din;
	emit dinModeChanged(din);
	checkModified();
}


void ProjectDocument::setTwoYearSimulation(bool twoYears) {
	m_room->m_cyclicTwoYearSimulation = twoYears;
}


bool ProjectDocument::changedOnDisk(const QString & fileName) const {
	return isProjectFile(fileName) && !m_fileStamp.matches(fileName);
}


bool ProjectDocument::isProjectFile(const QString & fileName) const {
	return !m_room->m_projectFilePath.isEmpty() && QtExt::FileStamp::sameFile(fileName, m_room->m_projectFilePath);
}


ProjectDocument::WriteResult ProjectDocument::write(const QString & fileName, QString & reason, bool overwriteChanges,
													bool withoutLock, bool newFile)
{
	// a Save a kill cut there is made whole before this one looks at the file
	const QStringList left = finishKilledSaveOf(fileName);
	const QtExt::FileStamp expected = overwriteChanges ? QtExt::FileStamp()
									  : newFile ? QtExt::FileStamp::ofNoFile()
									  : isProjectFile(fileName) ? m_fileStamp : QtExt::FileStamp();
	// a Save into another folder takes the files the project names relatively along
	std::vector<BVX::Path> references;
	for (const RM::RoomConstruction & rc : m_room->m_constructions)
		references.push_back(rc.m_zoneTCCD);
	m_carriedReferences = m_room->carryReferences(fileName);
	const QString previousPath = m_room->m_projectFilePath;
	const auto undo = [this, &references, &previousPath]() {
		m_room->m_projectFilePath = previousPath;
		for (std::size_t i = 0; i < references.size() && i < m_room->m_constructions.size(); ++i)
			m_room->m_constructions[i].m_zoneTCCD = references[i];
		m_carriedReferences.clear();
	};
	m_room->m_projectFilePath = fileName;
	const QByteArray bytes = content();
	const QtExt::WholeFileWriter::ReplaceResult res =
			QtExt::WholeFileWriter::replaceUnchanged(fileName, bytes, expected, &reason,
				withoutLock ? QtExt::WholeFileWriter::WithoutLock : QtExt::WholeFileWriter::TakeLock);
	switch (res) {
		case QtExt::WholeFileWriter::ChangedMeanwhile:
			undo();
			return ChangedOnDisk;
		case QtExt::WholeFileWriter::CreatedMeanwhile:
			undo();
			return CreatedOnDisk;
		case QtExt::WholeFileWriter::InUse:
			undo();
			return FileInUse;
		case QtExt::WholeFileWriter::LockRefused:
			undo();
			return LockUnavailable;
		default:
			break;
	}
	if (res != QtExt::WholeFileWriter::Replaced) {
		BVX::BVX_Message(BVX::FormatText("Cannot write project file '%1': %2.").arg(fileName.toStdString())
						 .arg(reason.toStdString()), BVX::MSG_ERROR, "[ProjectDocument::write]", 1);
		undo();
		return res == QtExt::WholeFileWriter::NotPutBack ? WriteFailedBackupReplaced : WriteFailed;
	}
	// what was written, not what is there by now
	m_fileStamp = QtExt::FileStamp::ofContent(bytes);
	// the file keeps one type's values of a schedule: the window goes on as a fresh one that reads it
	m_schedulesKeptAsWritten = m_room->keepWrittenScheduleValues();
	m_initialHumidityKeptAsWritten = m_room->keepWrittenInitialHumidity();
	setClean();
	removeStraySaveFiles(fileName, left);
	emit fileChanged();
	return Written;
}


std::vector<int> ProjectDocument::surfacesLeftOut() const {
	const std::vector<unsigned int> parked = m_room->surfacesWithoutConstruction();
	return std::vector<int>(parked.begin(), parked.end());
}


std::vector<const RM::Schedule *> ProjectDocument::schedulesSaveResets() const {
	RM::Room defaults;
	const std::vector<RM::Schedule *> mine = m_room->schedules();
	const std::vector<RM::Schedule *> fresh = defaults.schedules();
	std::vector<const RM::Schedule *> reset;
	for (std::size_t i = 0; i < mine.size() && i < fresh.size(); ++i)
		if (mine[i]->asWritten(*fresh[i]) != *mine[i])
			reset.push_back(mine[i]);
	return reset;
}


QByteArray ProjectDocument::content() const {
	return m_room->projectFileContent(*m_db);
}


void ProjectDocument::setClean() {
	m_cleanContent = content();
	checkModified();
}


QByteArray ProjectDocument::runInputs(QStringList * files, bool fresh) const {
	if (fresh)
		m_knownStamps.clear();
	QStringList read;
	QByteArray inputs = m_room->runInputContent(*m_db, [this](const QString & file) { return stampOf(file); }, &read);
	const QString climateFile = m_climate->filePath(m_room->m_climateDataPath);
	read.append(climateFile);
	inputs += "\n" + climateFile.toUtf8() + "\n" + stampOf(climateFile);
	if (files != nullptr)
		*files = read;
	return inputs;
}


QByteArray ProjectDocument::stampOf(const QString & file) const {
	const QFileInfo info(file);
	if (!info.exists())
		return "missing";
	const qint64 size = info.size();
	const qint64 modified = info.lastModified().toMSecsSinceEpoch();
	const qint64 changed = info.metadataChangeTime().toMSecsSinceEpoch();
	const auto known = m_knownStamps.constFind(file);
	if (known != m_knownStamps.constEnd() && known->m_size == size && known->m_modified == modified
			&& known->m_changed == changed)
		return known->m_stamp;
	const QByteArray digest = QtExt::FileStamp::of(file).digest();
	const QByteArray stamp = digest.isEmpty() ? QByteArray("unreadable") : "stamp-" + digest;
	m_knownStamps.insert(file, KnownStamp{ size, modified, changed, stamp });
	return stamp;
}


void ProjectDocument::watchRunFiles() {
	// a file replaced by a rename drops out of the watch: the names are watched anew
	const QStringList watched = m_runFilesWatcher.files() + m_runFilesWatcher.directories();
	if (!watched.isEmpty())
		m_runFilesWatcher.removePaths(watched);
	QStringList paths;
	for (const QString & file : m_runFiles + m_seriesFiles) {
		const QFileInfo info(file);
		if (info.exists())
			paths << file;
		if (info.dir().exists())
			paths << info.dir().path();
	}
	paths.removeDuplicates();
	if (!paths.isEmpty())
		m_runFilesWatcher.addPaths(paths);
	if (m_runInputsKnown || !m_seriesFiles.isEmpty())
		scheduleCheck();
}


bool ProjectDocument::updateHeldSeries() {
	// the series files by their stamps: read again only where their size or times changed
	QStringList files;
	const QByteArray inputs = m_room->runInputContent(*m_db, [this](const QString & file) { return stampOf(file); },
													  &files);
	const bool otherFiles = files != m_seriesFiles;
	m_seriesFiles = files;
	if (otherFiles)
		watchRunFiles();
	if (inputs == m_heldSeriesInputs)
		return false;
	m_heldSeriesInputs = inputs;
	QStringList held;
	for (const std::string & notice : RM::heldSeriesNotices(*m_room))
		held << QString::fromStdString(notice);
	if (held == m_heldSeries)
		return false;
	m_heldSeries = held;
	return true;
}


void ProjectDocument::setRunInputs(const QByteArray & inputs, const QStringList & files) {
	m_runInputs = inputs;
	m_runInputsKnown = true;
	m_runFiles = files;
	watchRunFiles();
	checkModified();
}


void ProjectDocument::forgetRunInputs() {
	m_runInputs.clear();
	m_runInputsKnown = false;
	m_runFiles.clear();
	watchRunFiles();
	checkModified();
}


void ProjectDocument::checkModified() {
	m_checkTimer.stop();
	// this runs after every input event: the files a run reads are read again only where their
	// size or times changed
	const bool modified = content() != m_cleanContent;
	const bool otherInputs = m_runInputsKnown && runInputs() != m_runInputs;
	if (modified != m_modified) {
		m_modified = modified;
		emit modifiedChanged(modified);
	}
	if (otherInputs != m_resultsOfOtherInputs) {
		m_resultsOfOtherInputs = otherInputs;
		emit resultsOfOtherInputsChanged(otherInputs);
	}
	// the notices of series that do not cover the run follow the project and the files
	if (updateHeldSeries())
		emit heldSeriesChanged();
}


void ProjectDocument::scheduleCheck() {
	if (!m_checkTimer.isActive())
		m_checkTimer.start();
}
