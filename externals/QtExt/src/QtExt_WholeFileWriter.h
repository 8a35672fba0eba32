#ifndef QtExt_WholeFileWriterH
#define QtExt_WholeFileWriterH

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace QtExt {

class FileStamp;

/*! Writes a file whole or not at all.

	The content goes into a temporary file beside the target, named ".NAME.<random>.caldoryne-tmp"
	(isTemporaryOf()): a name no user gives a file, so a clean-up of temporaries left by a killed
	program removes only the program's own. For a NAME too long for that (a file system takes 255
	bytes) its start and a digest stand in its place (SetRecord::markedBaseOf()), as in the names
	of kept versions and journals. commit() replaces the
	target only when every write, the final flush of the buffer and the sync to the disk have
	succeeded; otherwise the temporary file is removed, the target stays byte for byte as it was
	and errorString() tells why, in the words of the operating system ("No space left on device").
	QSaveFile::commit() alone is not enough: Qt 5.15 reports success even when its final flush
	failed, and renames a cut file over the old one.

	A writer that is destroyed without commit() leaves the target untouched.
*/
class WholeFileWriter {
public:
	/*! SyncToDisk: commit() waits until the content is on the disk (fsync) before the rename.
		Without it a full disk is still found (the system refuses the write), only a power cut
		right after the rename may leave an empty file; for files that can be made again. */
	enum Sync { SyncToDisk, NoSync };

	/*! FollowLinks: a link of the name has its target replaced, for files the user names.
		ReplaceEntry: the directory entry of the name is replaced, whatever it is; a link another
		user planted there is not written through. For the names the program chooses itself. */
	enum Links { FollowLinks, ReplaceEntry };

	explicit WholeFileWriter(const QString & fileName, Sync sync = SyncToDisk, Links links = FollowLinks);
	~WholeFileWriter();

	WholeFileWriter(const WholeFileWriter &) = delete;
	WholeFileWriter & operator=(const WholeFileWriter &) = delete;

	/*! Opens the temporary file; mode is added to WriteOnly (e.g. QIODevice::Text). */
	bool open(QIODevice::OpenMode mode = QIODevice::NotOpen);
	/*! The device for stream writers (QXmlStreamWriter, QTextStream); commit() checks it. */
	QIODevice * device() { return &file(); }
	/*! ReplaceEntry: the new file gets the permission bits of fileName (call before open());
		without it those of the regular file it replaces, or the usual ones of a new file; where
		the file system keeps no permissions, those it gives. */
	void takePermissionsOf(const QString & fileName);

	/*! Writes all bytes (repeats short writes until the system names its reason). */
	bool write(const char * data, qint64 size);
	bool write(const QByteArray & bytes) { return write(bytes.constData(), bytes.size()); }

	/*! Marks the content as failed (e.g. a stream writer's error): commit() will not replace the file. */
	void fail(const QString & reason);

	/*! Flushes and syncs the content to the disk without replacing the target yet; false (and
		the writing cancelled) on any failure. commit() does it when not done before. */
	bool finish();
	/*! Flushes, syncs and renames the file over the target; false (target unchanged) on any failure. */
	bool commit();
	/*! As commit(), but makes the target only while no file is at its name (not even a link):
		a file another program made there meanwhile stays as it is, and createdMeanwhile() tells. */
	bool commitNew();
	/*! commitNew() found a file at the name. */
	bool createdMeanwhile() const { return m_createdMeanwhile; }

	/*! Puts a set of opened and written files in place, all of them or none: each file the set
		replaces is kept (a hard link under a name with KEPT_MARK beside it; a copy where the
		file system has no hard links) until the whole set is in place; when one cannot be put in
		place, those already put in place are taken back, in the reverse order, and the kept
		versions restored. False with the index of the failing writer in failed (its errorString()
		tells why) and in lost each file whose earlier version could not be restored, with the
		name that version is kept under (empty but for a second failure of the system); such a
		kept version stays: no clean-up of temporaries removes it.
		While the renames go on, a journal of the set (".NAME.<random>.caldoryne-set" beside the
		first file, held by the writer: SetRecord, entry names of its folder and the digests of the
		written files) tells finishKilledSets() how to make a set whole that a kill cut; a set
		whose files lie in more than one folder goes without. afterRename (if given) is called
		with the name of each file put in place. */
	static bool commitSet(const std::vector<WholeFileWriter *> & set, std::size_t & failed, QStringList & lost,
						  const std::function<void(const QString &)> & afterRename = nullptr);

	/*! What finishKilledSets() did in a folder. */
	struct KilledSets {
		/*! What was done to a file of m_done: put in place with what the set wrote, given back its
			version from before the set, or removed (the set that made it was taken back). */
		enum Action { Completed, TakenBack, Removed };
		/*! The files of the sets completed (all of each) or taken back. */
		QStringList m_done;
		/*! Per file of m_done what was done to it. */
		std::vector<Action> m_actions;
		/*! The file i of m_done and what was done to it, for the log. */
		QString doneText(std::size_t i) const;
		/*! Per journal left as it was (with every file it names): its name and why. */
		QStringList m_refused;
		/*! The paths of the journals of m_refused that are files (setAsideJournal() takes them). */
		QStringList m_refusedJournals;
		/*! The entry names of every journal left (refused, or held by a writer that may still
			live) and of the temporaries and kept versions it names: a clean-up of the folder leaves
			them, they may be the only copy of a write. */
		QStringList m_leftEntries;
	};
	/*! Makes whole the sets a writer killed inside commitSet() left in folder (those whose
		writer no longer holds their journal): a set cut between its renames is completed with
		the files that writer had written whole, a set cut while it was taken back after a failure
		is taken back; the kept versions, the journal and the written files not put in place go.
		A journal is data, never an instruction beyond its folder: it is carried out only where it
		names entries of its own folder, its files are of names (the files its writer writes
		there) and carry that writer's marks, none of them is a link or a folder, and each file it
		would replace or remove holds what the set wrote or what the target held when the set began
		(the journal's digests; by its kept version in journals of earlier forms). The renames come
		first and the removals of the set's own files last; at the first step that fails the renames
		made are undone, and the journal stays with every file it names (told in m_refused).
		Any other journal (another writer's, a damaged or a foreign one) leaves the folder as it
		is and is named in m_refused. */
	static KilledSets finishKilledSets(const QString & folder, const QStringList & names);
	/*! Removes the marked temporaries of fileName (isLeftoverOf()) that are abandoned (isAbandoned():
		every writer holds its temporary file from its open() until it is put in place), and those
		of its staged copies (isTemporaryOfAStagedCopyOf()); call finishKilledSets() of its folder
		first, which may still need them. Links are left. The number removed; their names in removedNames.
		suffix: those of temporaryNameOf() with that suffix (a staged copy its maker holds) instead.
		Entry names in leave (KilledSets::m_leftEntries) stay. */
	/*! Sets a journal finishKilledSets() refused aside at the user's wish, removing nothing: the
		journal and the kept versions and temporaries it names (never the files its set would
		replace) are moved into the folder aside (made where missing; in the same file system,
		beside them), without the leading dot of their names so that they show and no writer
		takes them for its own again. False with why at the first that cannot be moved; what was
		moved stays there. */
	static bool setAsideJournal(const QString & journalPath, const QString & aside, QString & why);
	/*! The journals of sets beginning with one of names that lie in folder (whatever they
		hold), for a reader that leaves them as they are but tells them. */
	static QStringList journalsOf(const QString & folder, const QStringList & names);

	static int removeAbandonedTemporariesOf(const QString & fileName, QStringList * removedNames = nullptr,
											const QString & suffix = QString(),
											const QStringList & leave = QStringList());

	/*! The one rule every clean-up of leftovers asks (temporaries, journals, staged copies,
		staging folders): path is abandoned when no living program holds it (a writer holds what it
		makes, Hold, from making it until it is put in place or removed); where the file system
		cannot tell (no locks), when nothing changed it for ABANDONED_AFTER_SECONDS. */
	static bool isAbandoned(const QString & path);
	static const int ABANDONED_AFTER_SECONDS = 12*3600;

	/*! A hold on an entry (a file or folder) a writer works in, which the system releases when the
		program ends, killed or not: a clean-up leaves alone what a living writer holds. */
	class Hold {
	public:
		/*! Holds path; isHeld() false where the system refuses. */
		explicit Hold(const QString & path);
		~Hold();
		Hold(const Hold &) = delete;
		Hold & operator=(const Hold &) = delete;
		bool isHeld() const { return m_fd >= 0; }
		/*! Abandoned: no program holds path; Unknown: the system cannot tell (no locks here). */
		enum State { Held, Abandoned, Unknown };
		static State stateOf(const QString & path);
	private:
		int m_fd = -1;
	};

	/*! The reason of the first failure; empty while all went well. */
	const QString & errorString() const { return m_error; }
	const QString & fileName() const { return m_fileName; }

	/*! The mark at the end of every temporary file name the writer makes. */
	static const char * const TEMPORARY_MARK;
	/*! The mark at the end of the name of an earlier version commitSet() keeps (".NAME.<random>" and
		the mark): a version a failed set names is never taken by a clean-up of temporaries. */
	static const char * const KEPT_MARK;
	/*! The mark at the end of the name of a set's journal. */
	static const char * const SET_MARK;
	/*! Whether entryName (a name in the folder of the target) is a temporary file a writer of
		targetName (file name without path) makes; only such files may a clean-up remove.
		suffix: what a temporaryNameOf() with that suffix appends after the mark. */
	static bool isTemporaryOf(const QString & entryName, const QString & targetName,
							  const QString & suffix = QString());
	/*! Whether entryName is the marked temporary a writer of a staged copy (temporaryNameOf() of
		targetName with suffix) makes beside that copy. */
	static bool isTemporaryOfAStagedCopyOf(const QString & entryName, const QString & targetName,
										   const QString & suffix = QString());
	/*! Whether entryName is a file a writer of targetName leaves when it is killed: its marked
		temporary (isTemporaryOf()) or the temporary of the journal of a set beginning with it. */
	static bool isLeftoverOf(const QString & entryName, const QString & targetName);
	/*! A fresh marked temporary name beside fileName (".NAME.<random>.caldoryne-tmp"), for files
		another writer (a PDF engine, a probe) makes; open it with QIODevice::NewOnly. suffix is
		appended after the mark, for a program that needs its input's suffix. */
	static QString temporaryNameOf(const QString & fileName, const QString & suffix = QString());
	/*! Removes the marked temporaries of fileName (isLeftoverOf()) beside it not modified for
		olderThanSeconds, held or not; no other file, and no link. The number removed. The program's
		clean-ups take only what isAbandoned() (removeAbandonedTemporariesOf()). */
	static int removeTemporariesOf(const QString & fileName, int olderThanSeconds);

	/*! Opens, writes content and commits; the reason of a failure in *reason. */
	static bool writeFile(const QString & fileName, const QByteArray & content, QString * reason = nullptr,
						  QIODevice::OpenMode mode = QIODevice::NotOpen, Links links = FollowLinks);

	/*! Writes content to fileName; the version it replaces becomes fileName + ".bak". When the new
		content or the backup cannot be written completely, both files stay as they were. The backup
		replaces the entry ".bak" (no link followed) and takes the permissions of the file it keeps. */
	static bool writeFileWithBackup(const QString & fileName, const QByteArray & content, QString * reason = nullptr);

	/*! Outcome of replaceUnchanged() and replaceLocked(). InUse: another program held the lock
		of the file longer than lockWaitMilliseconds; LockRefused: the file system refuses the
		lock (the reason says why); CreatedMeanwhile: a file was made at a name that had none (when
		the writer looked, or when the caller chose the name: FileStamp::ofNoFile()); in all these
		cases nothing was written. NotPutBack: the backup was put in place, the file could not be, and
		the earlier backup could not be put back either: the reason names where it is kept. */
	enum ReplaceResult { Replaced, Failed, ChangedMeanwhile, InUse, LockRefused, CreatedMeanwhile, NotPutBack };
	/*! Whether the writer locks the file it replaces. */
	enum Locking { TakeLock, WithoutLock };

	/*! As writeFileWithBackup(), but only when fileName still holds what unchangedSince stamped:
		check, backup and rename are one step against every other writer of the file (they all
		lock the file being replaced, see replaceLocked()), and the check compares the very bytes
		that become the backup. A target that is no regular file (a named pipe, a device) is
		refused without waiting; so is an existing backup the user made read-only. */
	static ReplaceResult replaceUnchanged(const QString & fileName, const QByteArray & content,
										  const FileStamp & unchangedSince, QString * reason = nullptr,
										  Locking locking = TakeLock);

	/*! Writes content to fileName whole or not at all inside the lock every writer of a project
		takes (no backup); for writers that are not asked about changes, such as the command line.
		waitMilliseconds: how long another program's lock is waited for before InUse. */
	static ReplaceResult replaceLocked(const QString & fileName, const QByteArray & content, QString * reason,
									   int waitMilliseconds);

	/*! How long a Save tries for the lock of the file it replaces before it reports InUse. */
	static int lockWaitMilliseconds;
	/*! The call that gives a new file the permission bits of the file it replaces (fchmod);
		replaceable for tests of a file system that keeps no permissions. */
	static int (*permissionCall)(int fd, unsigned int mode);
	/*! Whether err of permissionCall says the file system keeps no permissions (FAT through FUSE,
		a share that refuses chmod): the file is then written with the permissions it gives. */
	static bool isPermissionNotKept(int err);
	/*! The call that locks a descriptor (flock); replaceable for tests of a file system without locks. */
	static int (*lockCall)(int fd, int operation);
	/*! The calls of a rename that must not replace an entry: renameat2 with RENAME_NOREPLACE, link,
		rename; replaceable for tests of a file system that has neither of the first two. */
	static int (*renameat2Call)(int fromDir, const char * from, int toDir, const char * to, unsigned int flags);
	static int (*linkCall)(const char * from, const char * to);
	static int (*renameCall)(const char * from, const char * to);
	/*! The renames and removals by which finishKilledSets() and StagedInstall::finishKilledInstalls()
		make a killed write whole; replaceable for tests of a step that fails. */
	static int (*recoveryRenameCall)(const char * from, const char * to);
	static int (*recoveryUnlinkCall)(const char * path);

private:
	/*! Keeps the first reason; the file's own error string, or errno's text when Qt has none. */
	void setFailed(const QString & reason);
	QString systemReason() const;
	/*! Unix: the writer's own marked temporary file; elsewhere QSaveFile for FollowLinks. */
	bool usesEntryFile() const {
#ifdef Q_OS_UNIX
		return true;
#else
		return m_links == ReplaceEntry;
#endif
	}
	QFileDevice & file() { return usesEntryFile() ? m_entryFile : static_cast<QFileDevice &>(m_saveFile); }
	const QFileDevice & file() const { return usesEntryFile() ? m_entryFile : static_cast<const QFileDevice &>(m_saveFile); }
	bool openEntryFile(QIODevice::OpenMode mode);
	/*! replaceUnchanged() (with the stamp to check, backup written) and replaceLocked() (nullptr). */
	static ReplaceResult replace(const QString & fileName, const QByteArray & content, const FileStamp * backupUnless,
								 Locking locking, int waitMilliseconds, QString * reason);
	static ReplaceResult replaceInLock(const QString & fileName, const QByteArray & content,
									   const FileStamp * backupUnless, Locking locking, int waitMilliseconds, QString & why);
	void cancel();
	/*! noReplace: only where no entry is at the name (commitNew()). */
	bool replaceTarget(bool noReplace);
	bool commitTarget(bool noReplace);

	QString		m_fileName;
	Links		m_links;
	QSaveFile	m_saveFile;
	/*! ReplaceEntry: the temporary file beside the target, renamed over its entry at commit(). */
	QFile		m_entryFile;
	QString		m_tempName;
	/*! The file the temporary file replaces: fileName, or the end of its links (FollowLinks). */
	QString		m_targetName;
	QString		m_permissionsOf;
	QString		m_error;
	Sync		m_sync;
	bool		m_failed;
	bool		m_finished;
	bool		m_committed;
	bool		m_createdMeanwhile = false;
};

} // namespace QtExt

#endif // QtExt_WholeFileWriterH
