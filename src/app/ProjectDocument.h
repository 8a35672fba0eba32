#ifndef ProjectDocumentH
#define ProjectDocumentH

#include <memory>
#include <vector>

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <QtExt_FileStamp.h>

#include <RM_UserDatabaseFiles.h>

namespace RM {
	class Climate;
	class Database;
	class Room;
	class Schedule;
}

/*! What a project is: the edited room, the database it draws its types from, the climate
	catalogue, Load, New and Save with its ".bak" file. Whether the project is modified is
	derived from its content: the bytes Save would write compared with those of the last
	Load, New or Save, so that no edit path has to announce itself (edits of database items
	the project uses included, they are written into the project file).
*/
class ProjectDocument : public QObject {
	Q_OBJECT
public:
	explicit ProjectDocument(QObject * parent = nullptr);
	~ProjectDocument() override;

	RM::Room & room() { return *m_room; }
	const RM::Room & room() const { return *m_room; }
	RM::Database & database() { return *m_db; }
	RM::Climate & climate() { return *m_climate; }

	/*! Reads the database: the built-in and the user files (start-up). */
	RM::UserDatabaseFiles::Outcome readUserDatabases();
	/*! Writes this window's changes of the user database into the shared user files (close);
		WithoutLock where the user chose to write although the lock is refused. */
	RM::UserDatabaseFiles::Outcome writeUserDatabases(
			QtExt::WholeFileWriter::Locking locking = QtExt::WholeFileWriter::TakeLock);
	/*! The outcome without the damaged user files this window has told already: a damage (the
		same file kept as the same copy, or without copy the same file as it is now) is told once,
		not again at each Load and at the close while nobody mends it. Records what it lets pass. */
	RM::UserDatabaseFiles::Outcome untoldNotices(const RM::UserDatabaseFiles::Outcome & outcome);
	/*! Told while a read or write of the user files waits for the lock another window holds. */
	void setLockWaitObserver(const RM::UserDatabaseFiles::WaitObserver & observer) { m_lockWaitObserver = observer; }
	/*! What the last read() found in the user files: before it reads the project, it takes in
		what other windows wrote to them, so that the project's items meet the files as they are. */
	const RM::UserDatabaseFiles::Outcome & userFilesAtRead() const { return m_userFilesAtRead; }

	/*! Outcome of read(). */
	enum ReadResult {
		Read,
		CannotOpen,
		ReadFailed
	};

	/*! Replaces the room's content by the file's (the object stays: pages point into it).
		On failure the room is unchanged and errorText holds the reader's message. */
	ReadResult read(const QString & fileName, QString & errorText);
	/*! Replaces the room's content by the default project. */
	void reset();
	/*! Outcome of write(). */
	enum WriteResult {
		Written,
		WriteFailed,
		ChangedOnDisk,
		/*! Another program held the file's lock: nothing written, try again later. */
		FileInUse,
		/*! The file system refuses the lock (reason): nothing written; writing without it is the user's choice. */
		LockUnavailable,
		/*! Another program or window made a file at the new file's name meanwhile: nothing written. */
		CreatedOnDisk,
		/*! The file was left as it was, but its backup was replaced and the earlier backup could
			not be put back: the reason names where it is kept. */
		WriteFailedBackupReplaced
	};
	/*! Names of the items the last read added to the database as copies (an item of the
		file differed from the database's item of its id); empty after reset(). */
	const QStringList & addedCopies() const { return m_addedCopies; }
	/*! The values the last Load corrected as stored files rely on; empty after New. */
	const QStringList & readCorrections() const { return m_readCorrections; }
	/*! The time series of the project that do not cover the run (held at an end value, a gap
		joined: RM::heldSeriesNotices()), as the project and the series files are now: a series
		file changed, cut or removed on the disk is read anew (heldSeriesChanged()). */
	const QStringList & heldSeries() const { return m_heldSeries; }
	/*! What the last Load or Save found of a Save a kill cut: completed (or taken back) before the
		file was read or replaced, or a record beside the project left as it was (also when the file
		then could not be read); empty after New. */
	const QStringList & recoveryNotices() const { return m_recoveryNotices; }
	/*! Whether the last Load or Save left records of writes beside the project that it did not
		carry out (setAsideRefusedJournals() takes them). */
	bool hasRefusedJournals() const { return !m_refusedJournals.isEmpty(); }
	/*! At the user's wish: moves the records the last Load or Save left beside its file, with the
		files each names, into a new folder beside it (nothing removed) and tells it as
		recoveryNotices(); false where one could not be moved (told there too). */
	bool setAsideRefusedJournals();
	/*! Writes the project to fileName whole or not at all, the version it replaces becomes the
		".bak" file; WriteFailed with the reason when project or backup could not be written (both
		then stay as they were). The file becomes the project's file. Unless overwriteChanges,
		the project's own file changed by another program or window (changedOnDisk(), checked
		again in one step with the replacement) is left as it is: ChangedOnDisk. Check and
		replacement hold the lock every writer of a project file takes, unless withoutLock.
		newFile: no file was at the name when it was chosen; unless overwriteChanges, a file made
		there since (up to the very rename) is left as it is: CreatedOnDisk. */
	WriteResult write(const QString & fileName, QString & reason, bool overwriteChanges = false, bool withoutLock = false,
					  bool newFile = false);
	/*! The relative references the last write() rewrote for its new folder ("old" -> "new"). */
	const QStringList & carriedReferences() const { return m_carriedReferences; }
	/*! The schedules the last write() gave the values a read of the file gives (see
		RM::Room::keepWrittenScheduleValues()): their editors show them again. */
	const std::vector<const RM::Schedule *> & schedulesKeptAsWritten() const { return m_schedulesKeptAsWritten; }
	/*! The last write() gave the initial relative humidity the value a read of the file gives
		(see RM::Room::keepWrittenInitialHumidity()): its field shows it again. */
	bool initialHumidityKeptAsWritten() const { return m_initialHumidityKeptAsWritten; }
	/*! fileName is the project's file (under any name: a link counts as its target) and was
		changed by another program or window since this document last read or wrote it. */
	bool changedOnDisk(const QString & fileName) const;

	/*! The schedules that hold values Save does not keep (those of another type than the
		chosen one, digits beyond the written ones): a read of the file would differ. */
	std::vector<const RM::Schedule *> schedulesSaveResets() const;
	/*! Surfaces without a construction type, by index: Save leaves them out. */
	std::vector<int> surfacesLeftOut() const;
	/*! What Save would write now. */
	QByteArray content() const;
	/*! What Save would write differs from what the last Load, New or Save wrote or read. */
	bool isModified() const { return content() != m_cleanContent; }
	/*! Takes the content as read or written: the project counts as unmodified. */
	void setClean();

	/*! What a run of the project reads now: what Save would write, with each zone temperature
		series named by the content of the file the run reads (RM::Room::runInputContent()), and
		the content of the climate file the catalogue resolves the location to. Equal for a Save As
		into another folder that rewrote relative names; another for a file changed on the disk.
		files, when given, receives the files read. fresh: every file is read again, none is
		taken as unchanged by its size and times. */
	QByteArray runInputs(QStringList * files = nullptr, bool fresh = false) const;
	/*! The results shown belong to a run of these inputs (runInputs() at its start), which read
		these files: resultsOfOtherInputs() compares with them, and a change of the files on the
		disk is compared at once. */
	void setRunInputs(const QByteArray & inputs, const QStringList & files);
	/*! No results are shown (none yet, a failed run, Load, New). */
	void forgetRunInputs();
	/*! Results are shown and what a run would read differs from what their run read: an edit
		since the run that is not undone again, or a file it read changed on the disk. */
	bool resultsOfOtherInputs() const { return m_runInputsKnown && runInputs() != m_runInputs; }

	/*! Switches between the user-defined calculation and the DIN 4108-2 assessment and
		signals dinModeChanged. The assessment runs without the moisture balance; back in the
		user mode the location and the moisture balance of the user mode before the switch
		return. The project file keeps them (RM::DIN4108_2Assessment), so a window that reads it
		goes back alike; a file without them goes back with the location and moisture balance
		it was read with. */
	void setDinMode(bool din);
	/*! One or two simulated years for the next run (the project file does not keep it). */
	void setTwoYearSimulation(bool twoYears);

public slots:
	/*! Compares the content now and signals a change of the mark. */
	void checkModified();
	/*! checkModified() once control returns to the event loop; calls in between coalesce. */
	void scheduleCheck();

signals:
	void modifiedChanged(bool modified);
	/*! Load, New or Save made another file (or none) the project's file. */
	void fileChanged();
	/*! setDinMode() switched the mode, with location and moisture balance. */
	void dinModeChanged(bool din);
	/*! resultsOfOtherInputs() changed. */
	void resultsOfOtherInputsChanged(bool other);
	/*! heldSeries() changed after an edit or a series file changed on the disk (not by Load or
		New, which tell their notices themselves). */
	void heldSeriesChanged();

private:
	/*! fileName is the file the project was last read from or written to. */
	bool isProjectFile(const QString & fileName) const;

	/*! What a run reads of file: its size and hash, known from an earlier read while the size
		and the times of the file are the same (checkModified() asks after every input event). */
	QByteArray stampOf(const QString & file) const;
	/*! Watches the files of the run shown and the series files the project names, and their
		folders (a file replaced by a rename is another file); checks the results and the
		series notices against them when one changes. */
	void watchRunFiles();
	/*! Reads the notices of series that do not cover the run anew when the project or a
		series file it names changed since they were made; true when they changed. */
	bool updateHeldSeries();

	/*! The owner of the user files for this window's database, with the lock wait observer. */
	RM::UserDatabaseFiles userFiles();
	/*! Makes whole a Save of fileName a kill cut (its project and backup only) and keeps what it
		found as recoveryNotices(). The entries of the journals it left, which no clean-up removes. */
	QStringList finishKilledSaveOf(const QString & fileName);

	std::unique_ptr<RM::Database>	m_db;
	std::unique_ptr<RM::Climate>	m_climate;
	std::unique_ptr<RM::Room>		m_room;
	/*! Content of the last Load, New or Save. */
	QByteArray						m_cleanContent;
	/*! Mark last signalled. */
	bool							m_modified;
	/*! runInputs() at the start of the run whose results are shown, if any. */
	QByteArray						m_runInputs;
	bool							m_runInputsKnown = false;
	/*! The files that run read. */
	QStringList						m_runFiles;
	QFileSystemWatcher				m_runFilesWatcher;
	/*! A file's stamp with the size and times it had when read. */
	struct KnownStamp {
		qint64		m_size;
		qint64		m_modified;
		qint64		m_changed;
		QByteArray	m_stamp;
	};
	mutable QHash<QString, KnownStamp>	m_knownStamps;
	/*! resultsOfOtherInputs() last signalled. */
	bool							m_resultsOfOtherInputs = false;
	QTimer							m_checkTimer;
	/*! The project file as last read or written here. */
	QtExt::FileStamp				m_fileStamp;
	QStringList						m_carriedReferences;
	QStringList						m_addedCopies;
	QStringList						m_readCorrections;
	QStringList						m_heldSeries;
	/*! What the held series notices were made of: the project with the series files' stamps. */
	QByteArray						m_heldSeriesInputs;
	/*! The series files the project names now (watched). */
	QStringList						m_seriesFiles;
	QStringList						m_recoveryNotices;
	/*! The records of writes recoveryNotices() tells as not carried out. */
	QStringList						m_refusedJournals;
	/*! The project file they lie beside. */
	QString							m_refusedBeside;
	RM::UserDatabaseFiles::Outcome	m_userFilesAtRead;
	/*! The damages of user files told (untoldNotices()). */
	QStringList						m_damageTold;
	RM::UserDatabaseFiles::WaitObserver	m_lockWaitObserver;
	std::vector<const RM::Schedule *>	m_schedulesKeptAsWritten;
	bool							m_initialHumidityKeptAsWritten = false;
};

#endif // ProjectDocumentH
