#ifndef RM_UserDatabaseFilesH
#define RM_UserDatabaseFilesH

#include <functional>

#include <QString>
#include <QStringList>

#include <QtExt_WholeFileWriter.h>

namespace RM {

class Database;

/*! The one owner of the four user database files (materials, construction types, window
	types, shading types) that every window of the program shares.

	Each read and write of the set holds the lock of the user folder, so that a read never
	meets a set another window is replacing, and a read-merge-write is one step against every
	other writer. A write reads the files again, merges them by id with the changes made in
	this window since it read or wrote them, and replaces the files in an order in which every
	state between two renames is a consistent set: no construction type names a material
	that is in no file. A file that cannot be read completely (also one holding an entry the
	reader does not take) is no evidence that another window removed its entries: a copy of it
	is kept and the entries this window holds stay; so do those it holds unchanged where the
	file was damaged since this window read it whole (a window started on the damaged file never
	saw them). Nor is a file that was removed: no writer of the set removes one.
*/
class UserDatabaseFiles {
public:
	/*! What a read or write did that the user is to know. */
	struct Outcome {
		/*! False when the files could not be written (or the lock not taken); m_reason tells why. */
		bool			m_ok = true;
		QString			m_reason;
		/*! The write failed after files were replaced, and the earlier version of one could not be
			put back: m_reason names where each is kept. */
		bool			m_notPutBack = false;
		/*! Files that could not be read completely, and beside each the name of its copy
			(empty when no copy could be made). */
		QStringList		m_damagedFiles;
		QStringList		m_copiesOfDamaged;
		/*! Beside each damaged file without copy, why none could be made. */
		QStringList		m_copyFailures;
		/*! Beside each damaged file, the line and the first part the reader could not take
			("line 4: the element 'Materal' is no Material entry"), or why it could not be read. */
		QStringList		m_damage;
		/*! Files that held entries when this window read or wrote them and were removed since: the
			entries this window holds stay (as for an emptied file), and the close writes the file again. */
		QStringList		m_removedFiles;
		/*! Names under which one version is kept, where this window and another changed the
			same entry (this window's material, the other window's entry of the other tables). */
		QStringList		m_setAside;
		/*! Entries other windows wrote were taken into the tables. */
		bool			m_tablesChanged = false;
		/*! The lock of the folder cannot be had at all (not: another window holds it): the file
			system refuses locks, or the lock file is another user's. m_reason tells why; only the
			user can decide to write without the lock (write() with WithoutLock). */
		bool			m_lockRefused = false;
		/*! How a wait for the lock another process held ended without it: cancelled by the observer
			(the user), or after the longest wait; with the lock file and the longest wait. */
		enum LockWait { NoLockWait, LockWaitCancelled, LockWaitTimedOut };
		LockWait		m_lockWait = NoLockWait;
		QString			m_lockFile;
		int				m_lockWaitMs = 0;
		/*! Construction types that name a material of no file, each as "'name' (#id): #materialId". */
		QStringList		m_missingMaterials;
		/*! Construction types whose material under its id is another one than the one they were built of
			(the materials file was replaced alone), each as "'name' (#id): 'built of' -> 'held now' (#materialId)". */
		QStringList		m_otherMaterials;
		/*! Files replaced by another program (restored from a copy, copied over, removed and written
			anew) or whose record of the ids given went down since this window read or wrote them: the
			entries this window holds keep what they were and their ids stay given. */
		QStringList		m_replacedFiles;
		/*! Where the start finds more than MANY_COPIES copies of damaged files: their folder and
			number (every read of the set reads them all: they slow down each start, Load and close). */
		QString			m_copiesFolder;
		int				m_copiesKept = 0;

		/*! Something the user is to be told. */
		bool hasNotices() const {
			return !m_damagedFiles.isEmpty() || !m_removedFiles.isEmpty() || !m_setAside.isEmpty()
					|| !m_missingMaterials.isEmpty() || !m_otherMaterials.isEmpty() || !m_replacedFiles.isEmpty()
					|| m_copiesKept > MANY_COPIES;
		}
	};

	/*! More copies of damaged files than this in the user folder are told at the start: the user
		alone knows which of them still hold something to bring back. */
	static const int MANY_COPIES = 20;

	explicit UserDatabaseFiles(Database & db);

	/*! Reads the built-in and the user files anew (Database::reload()) under the lock, after
		removing the temporary files of writers killed before they finished. The outcome names
		the files that could not be read completely (and their copies) and the construction types
		that name a material of no file. */
	Outcome read();
	/*! Takes into the tables what other windows wrote to the user files since this window read
		or wrote them; the changes made here stay and are written by write(). Whole or not at all:
		where it fails (m_ok false), the tables and what they record as read are as before. */
	Outcome refresh();
	/*! Merges and replaces the set, when an entry was added, changed or removed here since the
		files were read or written here, or a file changed since (always with rewriteAll): a
		damaged file gets the entries this window holds. The tables then hold what the files hold. */
	Outcome write(bool rewriteAll = false,
				  QtExt::WholeFileWriter::Locking locking = QtExt::WholeFileWriter::TakeLock);

	/*! Told while a read or write waits for the lock another process holds: the lock file, the
		time waited and the longest wait, in milliseconds. Returning false stops the wait (a read
		then reads without the lock, a write fails). Once the wait ended, told again with a
		negative time waited. */
	typedef std::function<bool(const QString & lockFile, int waitedMs, int limitMs)> WaitObserver;
	void setWaitObserver(const WaitObserver & observer);

	/*! Name of the lock file in the user folder. */
	static const char * const LOCK_FILE;
	/*! The attribute of a user file's root that records the highest id ever given to an entry of the
		table: an id once given names that entry for good, also after its removal. */
	static const char * const IDS_GIVEN;
	/*! The attribute of a user file's root that records its last writes, newest first, each as
		"token:highest id given": a file replaced by another program lacks the write a window read, and
		a record lowered by hand is raised again by the writes' own. */
	static const char * const WRITES;
	/*! The attribute of the construction types file's root that records, per material id its layers
		name, the encoded name of the material written with it ("10001=Stone 10002=Brick%20wall"): a
		materials file replaced alone is told where it holds another material under such an id. */
	static const char * const LAYER_MATERIALS;
	/*! Writes a file's root records of. */
	static const int WRITES_KEPT = 100;
	/*! Longest wait for the lock another window holds, in milliseconds. The lock is taken through
		QtExt::WholeFileWriter::lockCall, the one lock call of the program's file writers (a test
		replaces it to play a file system that refuses locks). */
	static int s_lockWaitMs;
	/*! For tests: called after each file a write replaced, with its path. */
	static std::function<void(const QString &)> s_afterRename;

	/*! Keeps a copy of a file that could not be read completely as fileName + ".bak", or where
		that name is taken by another copy, as fileName + ".2.bak", ".3.bak" ...: a copy is never
		replaced. A copy already kept with the same bytes is named again. Returns the copy's name,
		empty when it could not be made (*reason then says why). */
	static QString keepCopyOfDamagedFile(const QString & fileName, QString * reason = nullptr);
	/*! The copies kept of the user files in dir, as their file names. */
	static QStringList copiesOfDamaged(const QString & dir);
	/*! Raises the id counters of db above every id something still names: the materials of the
		construction types' layers and every id in the copies kept of damaged files. */
	static void reserveNamedIds(Database & db);

	/*! A user entry of db was added, changed or removed since the files were read or written. */
	static bool hasChanges(const Database & db);
	/*! Takes the user entries of db as they are now as those the files hold. */
	static void markSynced(Database & db);

private:
	/*! Reserves the ids of the entries and layers in the bytes of a copy, read from the text. */
	static void reserveIdsOfBrokenCopy(Database & db, const QByteArray & bytes);
	enum Mode { Refresh, Write };
	/*! mergeAndTake(); a fault of the merge is a failed outcome, the tables as they were. */
	Outcome sync(Mode mode, QtExt::WholeFileWriter::Locking locking);
	Outcome mergeAndTake(Mode mode, QtExt::WholeFileWriter::Locking locking);

	Database &		m_db;
	WaitObserver	m_waitObserver;
};

} // namespace RM

#endif // RM_UserDatabaseFilesH
