#include "RM_UserDatabaseFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QThread>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>

#include <QtExt_FileStamp.h>
#include <QtExt_FileOwner.h>
#include <QtExt_SystemError.h>
#include <QtExt_WholeFileWriter.h>

#include "RM_Database.h"
#include "RM_XMLHelpers.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace RM {

const char * const UserDatabaseFiles::LOCK_FILE = "db.lock";
const char * const UserDatabaseFiles::IDS_GIVEN = "highestIdGiven";
const char * const UserDatabaseFiles::WRITES = "writes";
const char * const UserDatabaseFiles::LAYER_MATERIALS = "layerMaterials";
int UserDatabaseFiles::s_lockWaitMs = 30000;
std::function<void(const QString &)> UserDatabaseFiles::s_afterRename;

namespace {

/*! An id attribute of a copy of a damaged file; 0 (no id) for a text that is no whole number
	within 1..UINT_MAX: the scan goes on to the entries after it. */
unsigned int idAttribute(const QXmlStreamAttributes & attributes, const char * name) {
	long long id = 0;
	if (!parseWholeNumber(attributes.value(QLatin1String(name)).toString(), id) || id < 0 || id > 0xFFFFFFFFll)
		return 0;
	return static_cast<unsigned int>(id);
}

const char * const FUNC_ID = "[UserDatabaseFiles]";

typedef std::map<unsigned int, unsigned int> IdMap;

/*! The exclusive lock of the user folder, held while the object lives. The system releases
	it when the process ends, killed or not. */
class FolderLock {
public:
	/*! Locked; Busy: another process held it beyond the wait, or the observer stopped the wait;
		Refused: the lock cannot be had at all (a file system without locks, a lock file this user
		may not open): only the user can decide to write without it; Failed: a link planted at the
		lock file's name, which the user is to remove. */
	enum State { Locked, Busy, Refused, Failed };

	FolderLock(const QString & dir, int waitMs, const UserDatabaseFiles::WaitObserver & observer) {
		const QString path = dir + "/" + UserDatabaseFiles::LOCK_FILE;
		QElapsedTimer waited;
		waited.start();
#ifdef Q_OS_UNIX
		if (!open(path))
			return;
		for (;;) {
			if (QtExt::WholeFileWriter::lockCall(m_fd, LOCK_EX | LOCK_NB) == 0)
				break;
			const int err = errno;
			if (err == EINTR)
				continue;
			if (err != EWOULDBLOCK) {
				m_state = Refused;
				m_error = QCoreApplication::translate("RM::UserDatabaseFiles",
						"Cannot lock '%1' against other windows writing the user database at the same "
						"time: %2").arg(path, QtExt::SystemError::text(err));
				return;
			}
			const qint64 ms = waited.elapsed();
			if (ms >= waitMs) {
				m_error = timeoutText(path, waitMs);
				m_waitEnd = UserDatabaseFiles::Outcome::LockWaitTimedOut;
				break;
			}
			if (observer) {
				m_told = true;
				if (!observer(path, int(ms), waitMs)) {
					m_error = QCoreApplication::translate("RM::UserDatabaseFiles",
							"The wait for the lock '%1', held by another window or program, was cancelled")
							  .arg(path);
					m_waitEnd = UserDatabaseFiles::Outcome::LockWaitCancelled;
					break;
				}
			}
			QThread::msleep(5);
		}
		if (m_error.isEmpty())
			m_state = Locked;
		// the end of the wait: a window closes what it showed
		if (m_told)
			observer(path, -1, waitMs);
#else
		Q_UNUSED(observer)
		m_lockFile.reset(new QLockFile(path));
		if (m_lockFile->tryLock(waitMs))
			m_state = Locked;
		else {
			m_error = timeoutText(path, waitMs);
			m_waitEnd = UserDatabaseFiles::Outcome::LockWaitTimedOut;
		}
#endif
	}

	~FolderLock() {
#ifdef Q_OS_UNIX
		if (m_fd >= 0)
			::close(m_fd);
#endif
	}

	FolderLock(const FolderLock &) = delete;
	FolderLock & operator=(const FolderLock &) = delete;

	bool isLocked() const { return m_state == Locked; }
	/*! How a wait for another process's lock ended without it. */
	UserDatabaseFiles::Outcome::LockWait waitEnd() const { return m_waitEnd; }
	State state() const { return m_state; }
	const QString & errorString() const { return m_error; }

private:
	static QString timeoutText(const QString & path, int waitMs) {
		return QCoreApplication::translate("RM::UserDatabaseFiles",
				"Another window or program held the lock '%1' for more than %2 s").arg(path).arg(waitMs / 1000.0);
	}

#ifdef Q_OS_UNIX
	/*! Opens the lock file, never through a link: a dangling one would create its target wherever
		it points. A lock file this user may not write (another user's) is locked through a
		read-only descriptor: flock needs no write access. */
	bool open(const QString & path) {
		const QByteArray name = QFile::encodeName(path);
		m_fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
		if (m_fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
			const int writeError = errno;
			// without waiting for a writer of a pipe planted there
			m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
			if (m_fd < 0 && errno == ENOENT)
				errno = writeError;
		}
		if (m_fd >= 0)
			return true;
		const int err = errno;
		m_state = Refused;
		struct stat st;
		if (err == ELOOP) {
			m_state = Failed;
			m_error = QCoreApplication::translate("RM::UserDatabaseFiles",
					"Cannot open lock file '%1': it is a symbolic link, the lock is never taken through a "
					"link (remove it)").arg(path);
		}
		else if ((err == EACCES || err == EPERM) && ::lstat(name.constData(), &st) == 0 && st.st_uid != ::geteuid()) {
			const struct passwd * owner = ::getpwuid(st.st_uid);
			m_error = QCoreApplication::translate("RM::UserDatabaseFiles",
					"Cannot open lock file '%1': it belongs to another user (%2) and this user may neither "
					"read nor write it (%3). The owner of the folder may remove it.")
					  .arg(path, owner != nullptr ? QString::fromLocal8Bit(owner->pw_name) : QString::number(st.st_uid),
						   QtExt::SystemError::text(err));
		}
		else
			m_error = QCoreApplication::translate("RM::UserDatabaseFiles",
					"Cannot open lock file '%1': %2").arg(path, QtExt::SystemError::text(err));
		return false;
	}
#endif

	State						m_state = Busy;
	QString						m_error;
	UserDatabaseFiles::Outcome::LockWait	m_waitEnd = UserDatabaseFiles::Outcome::NoLockWait;
	/*! The observer was told of the wait. */
	bool						m_told = false;
#ifdef Q_OS_UNIX
	int							m_fd = -1;
#else
	std::unique_ptr<QLockFile>	m_lockFile;
#endif
};


/*! The names of the copies kept of damaged user files: "db_materials.xml.bak", "db_materials.xml.2.bak" ... */
const QRegularExpression COPY_NAME("^db_(materials|constructions|windows|shadingTypes)\\.xml(\\.[0-9]+)?\\.bak$");

/*! Whether name is the temporary file of a copy of a damaged file (".db_materials.xml.2.bak.<random>" and
	the writer's mark): a copy is written there first and takes its name only when it is whole. */
bool isCopyTemporary(const QString & name) {
	const QString mark = QLatin1String(QtExt::WholeFileWriter::TEMPORARY_MARK);
	if (!name.startsWith('.') || !name.endsWith(mark))
		return false;
	const QString inner = name.mid(1, name.size() - 1 - mark.size());
	const int dot = inner.lastIndexOf('.');
	return dot > 0 && COPY_NAME.match(inner.left(dot)).hasMatch()
			&& QtExt::WholeFileWriter::isTemporaryOf(name, inner.left(dot));
}


/*! The copies kept of damaged versions of the user file of table t, by name. */
std::set<QString> copiesOfTable(const QString & dir, Database::Table t) {
	std::set<QString> copies;
	const QString prefix = Database::fileName(t) + ".";
	for (const QString & name : UserDatabaseFiles::copiesOfDamaged(dir))
		if (name.startsWith(prefix))
			copies.insert(name);
	return copies;
}


unsigned int idsGivenIn(const QString & fileName);

/*! A copy of a damaged version of a user file: the ids of the entries it names (read from the text,
	also behind the error that cut the file) and the highest id its root records as given (a window
	started on the damaged file gives no id up to it anew). */
struct CopySince {
	std::set<unsigned int>	m_ids;
	unsigned int			m_idsGiven;
};

/*! The copies of table t's file not in seen (made since this window read the file whole). */
std::vector<CopySince> idsOfCopiesSince(const QString & dir, Database::Table t, const std::set<QString> & seen) {
	static const QRegularExpression ENTRY[Database::NUM_T] = {
		QRegularExpression("<Material\\b([^>]*)>"), QRegularExpression("<ConstructionType\\b([^>]*)>"),
		QRegularExpression("<WindowType\\b([^>]*)>"), QRegularExpression("<ShadingType\\b([^>]*)>")
	};
	static const QRegularExpression ID("\\bid\\s*=\\s*[\"']([0-9]{1,9})[\"']");
	std::vector<CopySince> copies;
	for (const QString & name : copiesOfTable(dir, t)) {
		QByteArray bytes;
		QString reason;
		bool missing = false;
		if (seen.count(name) != 0 || !Database::readFileBytes(dir + "/" + name, bytes, reason, missing))
			continue;
		std::set<unsigned int> ids;
		const QString text = QString::fromUtf8(bytes);
		for (QRegularExpressionMatchIterator it = ENTRY[t].globalMatch(text); it.hasNext(); ) {
			const QRegularExpressionMatch id = ID.match(it.next().captured(1));
			long long value = 0;
			if (id.hasMatch() && parseWholeNumber(id.captured(1), value))
				ids.insert(static_cast<unsigned int>(value));
		}
		copies.push_back({ ids, idsGivenIn(dir + "/" + name) });
	}
	return copies;
}


/*! Removes the temporary files of writers of the set killed before they renamed them: those
	abandoned (WholeFileWriter::isAbandoned(), the rule of every clean-up). */
void removeStrayFiles(const QString & dir) {
	static const char * const NAMES[] = { "db_materials.xml", "db_constructions.xml", "db_windows.xml", "db_shadingTypes.xml" };
	QStringList names;
	for (const char * target : NAMES)
		names << QLatin1String(target);
	// a write killed between its renames: the set it had written whole is completed; a journal that
	// names other files stays as it is
	const QtExt::WholeFileWriter::KilledSets sets = QtExt::WholeFileWriter::finishKilledSets(dir, names);
	for (std::size_t i = 0; i < std::size_t(sets.m_done.size()); ++i)
		BVX::BVX_Message(BVX::FormatText("A write of the user database that did not finish left its files half written: %1.")
						 .arg(sets.doneText(i).toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
	for (const QString & refused : sets.m_refused)
		BVX::BVX_Message(BVX::FormatText("A record of a write found in the user database folder was not carried out: %1.")
						 .arg(refused.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
	QDir folder(dir);
	for (const QFileInfo & f : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
		const QString name = f.fileName();
		// only the writer's own marked files: copies the user keeps beside the set stay, and so does a link
		bool stray = isCopyTemporary(name);	// row W4
		for (const QString & target : names)
			stray = stray || QtExt::WholeFileWriter::isLeftoverOf(name, target)
					|| QtExt::WholeFileWriter::isTemporaryOf(name, target + ".bak");
		// a journal left and the files it names stay: they may be the only copy of a write
		if (!stray || f.isSymLink() || sets.m_leftEntries.contains(name)
				|| !QtExt::WholeFileWriter::isAbandoned(folder.filePath(name)))
			continue;
		// another user's file of such a name is never removed
		const QString other = QtExt::FileOwner::otherOwnerOf(folder.filePath(name));
		if (!other.isEmpty()) {	// row O1
			BVX::BVX_Message(BVX::FormatText("Left %1: it is named like a file of a write of the user database.")
							 .arg(other.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
			continue;
		}
		if (folder.remove(name))
			BVX::BVX_Message(BVX::FormatText("Removed '%1', left by a write of the user database that did not finish.")
							 .arg(folder.filePath(name).toStdString()), BVX::MSG_PROGRESS, FUNC_ID, 1);
	}
}




/*! Writes bytes as a copy of fileName under the first copy name that is free, or names a copy of
	the same bytes kept before. The copy is made under its own name, never through an entry at it
	(O_EXCL): an earlier copy, a link or a read-only file of the user stays as it is and the next
	number is taken. A copy that could not be written whole is removed again. */
QString writeNewCopy(const QString & fileName, const QByteArray & bytes, QString & reason) {
	const int MAX_COPIES = 10000;
	for (int n = 1; n <= MAX_COPIES; ++n) {
		const QString copy = n == 1 ? fileName + ".bak" : QString("%1.%2.bak").arg(fileName).arg(n);
		const QByteArray path = QFile::encodeName(copy);
#ifdef Q_OS_UNIX
		// written whole beside it first: a program killed meanwhile leaves a marked temporary file,
		// which the next read removes, not an empty copy under the name
		QtExt::WholeFileWriter w(copy, QtExt::WholeFileWriter::SyncToDisk, QtExt::WholeFileWriter::ReplaceEntry);
		if (w.open() && w.write(bytes) && w.commitNew())
			return copy;
		// nothing at the name: the failure is the folder's (full, not writable); else the next number
		struct stat st;
		if (::lstat(path.constData(), &st) != 0) {
			reason = QString("'%1': %2").arg(copy, w.errorString());
			return QString();
		}
		QByteArray kept;
		QString ignored;
		bool missing = false;
		if (Database::readFileBytes(copy, kept, ignored, missing) && kept == bytes)
			return copy;
		continue;
#else
		if (QFileInfo::exists(copy)) {
			QByteArray kept;
			QString ignored;
			bool missing = false;
			if (Database::readFileBytes(copy, kept, ignored, missing) && kept == bytes)
				return copy;
			continue;
		}
		QFile f(copy);
		if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write(bytes) == bytes.size() && f.flush()) {
			f.close();
			return copy;
		}
		reason = QString("'%1': %2").arg(copy, f.errorString());
		f.close();
		f.remove();
		return QString();
#endif
	}
	reason = QCoreApplication::translate("RM::UserDatabaseFiles",
			"'%1': all %2 names of copies are taken").arg(fileName).arg(MAX_COPIES);
	return QString();
}


template <typename T>
QByteArray itemBytes(const T & item) {
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buffer);
	item.writeXML(writer);
	return bytes;
}


template <typename T>
std::map<unsigned int, QByteArray> itemsBytes(const std::map<unsigned int, T> & items) {
	std::map<unsigned int, QByteArray> bytes;
	for (const auto & e : items)
		if (!e.second.m_builtin)
			bytes[e.first] = itemBytes(e.second);
	return bytes;
}


const char * const IDS_GIVEN = UserDatabaseFiles::IDS_GIVEN;


/*! What a user file's root records: the highest id given, the writes and (the construction types
	file) the materials its layers were built of. */
struct RootRecords {
	/*! The root's own record of the ids given; Database::USER_ID_START where it has none. */
	unsigned int					m_idsGiven = Database::USER_ID_START;
	/*! The highest id the writes recorded (a record lowered by hand leaves theirs). */
	unsigned int					m_idsOfWrites = Database::USER_ID_START;
	/*! The writes as recorded ("token:id"), newest first. */
	QStringList						m_writes;
	/*! Material id -> encoded name of the material the layers naming it were built of. */
	std::map<unsigned int, QString>	m_layerMaterials;

	/*! The token of the newest write, empty where none is recorded. */
	QString newestWrite() const { return m_writes.isEmpty() ? QString() : m_writes.first().section(':', 0, 0); }
	bool holdsWrite(const QString & token) const {
		for (const QString & w : m_writes)
			if (w.section(':', 0, 0) == token)
				return true;
		return false;
	}
};


/*! An id of the records: a whole number above USER_ID_START up to MAX_ID, else USER_ID_START. */
unsigned int recordedId(const QString & text) {
	long long id = 0;
	if (!parseWholeNumber(text, id) || id <= Database::USER_ID_START || id > Database::MAX_ID)
		return Database::USER_ID_START;
	return static_cast<unsigned int>(id);
}


/*! The records of the user file's root, which even a cut file keeps; none where it cannot be read. */
RootRecords rootRecordsOf(const QString & fileName) {
	RootRecords records;
	QByteArray bytes;
	QString reason;
	bool missing = false;
	if (!Database::readFileBytes(fileName, bytes, reason, missing))
		return records;
	QXmlStreamReader reader(bytes);
	while (!reader.atEnd() && !reader.isStartElement())
		reader.readNext();
	if (!reader.isStartElement())
		return records;
	const QXmlStreamAttributes attributes = reader.attributes();
	records.m_idsGiven = recordedId(attributes.value(QLatin1String(IDS_GIVEN)).toString());
	for (const QString & w : attributes.value(QLatin1String(UserDatabaseFiles::WRITES)).toString()
			.split(QLatin1Char(' '), Qt::SkipEmptyParts))
	{
		if (w.section(':', 0, 0).isEmpty())
			continue;
		records.m_writes.append(w);
		records.m_idsOfWrites = std::max(records.m_idsOfWrites, recordedId(w.section(':', 1)));
	}
	for (const QString & m : attributes.value(QLatin1String(UserDatabaseFiles::LAYER_MATERIALS)).toString()
			.split(QLatin1Char(' '), Qt::SkipEmptyParts))
	{
		long long id = 0;
		if (parseWholeNumber(m.section('=', 0, 0), id) && id > 0 && id <= Database::MAX_ID)
			records.m_layerMaterials[static_cast<unsigned int>(id)] =
					QString::fromUtf8(QByteArray::fromPercentEncoding(m.section('=', 1).toUtf8()));
	}
	return records;
}


/*! The highest id the user file records as given, by its root or by its writes; Database::USER_ID_START
	where it records none (a file of an earlier version, none at all). */
unsigned int idsGivenIn(const QString & fileName) {
	const RootRecords records = rootRecordsOf(fileName);
	return std::max(records.m_idsGiven, records.m_idsOfWrites);
}


/*! The writes recorded after one more: a token of its own with the highest id it records, before
	the newest of those before it. The token is drawn from the content written (without the writes):
	the same content written anywhere gets the same token, a file of other content lacks it. */
QString withWrite(const QStringList & before, unsigned int idsGiven, const QString & token) {
	QStringList writes{ QString("%1:%2").arg(token).arg(idsGiven) };
	writes.append(before.mid(0, UserDatabaseFiles::WRITES_KEPT - 1));
	return writes.join(' ');
}


/*! The token of a write of the content (written without the writes). */
QString writeToken(const QByteArray & contentWithoutWrites) {
	return QString::fromLatin1(QCryptographicHash::hash(contentWithoutWrites, QCryptographicHash::Sha1).toHex().left(16));
}


/*! Material id -> encoded name, as the construction types file records the materials of its layers. */
QString layerMaterialsText(const std::map<unsigned int, QString> & names) {
	QStringList parts;
	for (const auto & n : names)
		parts.append(QString("%1=%2").arg(n.first).arg(QString::fromLatin1(n.second.toUtf8().toPercentEncoding())));
	return parts.join(' ');
}


/*! The content of a user file holding the entries, with the highest id given to any entry of the
	table (none where no user id was given yet: a file as earlier versions wrote it), the writes
	(none, as earlier versions wrote it, where empty) and the materials of the layers. */
template <typename T>
QByteArray listContent(const QString & typeName, const std::map<unsigned int, T> & items,
					   unsigned int idsGiven = Database::USER_ID_START, const QString & writes = QString(),
					   const QString & layerMaterials = QString())
{
	QByteArray content;
	QBuffer buffer(&content);
	buffer.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buffer);
	writer.setAutoFormatting(true);
	writer.writeStartDocument("1.0");
	writer.writeStartElement(typeName + "List");
	if (idsGiven > Database::USER_ID_START)
		writer.writeAttribute(IDS_GIVEN, QString::number(idsGiven));
	if (!writes.isEmpty())
		writer.writeAttribute(UserDatabaseFiles::WRITES, writes);
	if (!layerMaterials.isEmpty())
		writer.writeAttribute(UserDatabaseFiles::LAYER_MATERIALS, layerMaterials);
	for (const auto & e : items)
		if (!e.second.m_builtin)
			e.second.writeXML(writer);
	writer.writeEndElement();
	writer.writeEndDocument();
	return content;
}


/*! One table's file as it is now and what it is to hold. */
template <typename T>
struct MergedTable {
	/*! The file's entries as read. */
	std::map<unsigned int, T>	m_inFile;
	bool						m_complete = true;
	/*! The file's entries with this window's changes. */
	std::map<unsigned int, T>	m_items;
	/*! Entries of the file that moved to another id (this window holds another version at theirs), or
		that are kept once as an alike entry of this window. */
	IdMap						m_movedTheirs;
	/*! Entries of this window that moved to another id (another window added one under theirs), or
		that are kept once as an alike entry of the other window. */
	IdMap						m_movedOurs;
	/*! Ids whose entry is this window's. */
	std::set<unsigned int>		m_ours;
	/*! Entries of the file removed because this window removed them. */
	std::map<unsigned int, T>	m_removed;
	/*! The file held entries when this window read or wrote it and is gone now. */
	bool						m_fileRemoved = false;
	/*! The file was replaced by another program since this window read or wrote it (restored from a
		copy, copied over, removed and written anew), or its record of the ids given went down where no
		write of this program vouches for the ids given since: an entry this window holds that the file
		lacks, or holds otherwise, may be one the program that wrote it never saw, and its id one given
		anew. */
	bool						m_replaced = false;
	/*! The copies of damaged versions of the file made since this window read it whole (idsOfCopiesSince()). */
	std::vector<CopySince>		m_copiesSince;

	/*! The file was not read completely, or was damaged since this window read it whole (a copy made
		since): an entry it lacks may be one a window that started on the damaged file never saw and
		left out when it wrote the file whole, so the absence is no removal. */
	bool absenceMayBeDamage() const {
		return !m_complete || !m_copiesSince.empty() || m_replaced;
	}

	/*! A copy made since lacks the entry at id: the file lost it meanwhile, and a window that started
		on such a file may have given the id anew to an entry of its own, unless the copy still records
		the id as given (the file was cut behind its root): then the entry there is the one it read. */
	bool mayBeGivenAnew(unsigned int id) const {
		if (m_replaced)
			return true;
		for (const CopySince & copy : m_copiesSince)
			if (copy.m_ids.count(id) == 0 && id > copy.m_idsGiven)
				return true;
		return false;
	}
};


/*! The next id of a counter for an entry that moves; throws where no id is left (the merge fails
	whole, the files and tables stay as they were): an id is never given twice. */
void stepCounter(unsigned int & counter) {
	if (counter >= Database::MAX_ID)
		throw BVX::Exception(BVX::FormatText("No id is left for an entry that moves: ids up to the largest one, %1, "
											 "were given.").arg(Database::MAX_ID), "[UserDatabaseFiles]");
	++counter;
}


/*! A name not yet used in either table (by another entry than skipId of b): " (2)", " (3)" ...
	after every name of the item. */
template <typename T>
void makeNameDistinct(T & item, const std::map<unsigned int, T> & a, const std::map<unsigned int, T> & b,
					  unsigned int skipId = 0)
{
	const QMap<QString, QString> names = item.m_names;
	auto taken = [&](const QString & name) {
		for (const auto & e : a)
			if (e.second.name() == name)
				return true;
		for (const auto & e : b)
			if (e.first != skipId && e.second.name() == name)
				return true;
		return false;
	};
	for (int n = 2; taken(item.name()); ++n)
		for (auto it = names.begin(); it != names.end(); ++it)
			item.m_names[it.key()] = QString("%1 (%2)").arg(it.value()).arg(n);
}


/*! No two user entries of one table share a name once written where the merge brought them together: of
	entries of one name, those the files hold under it keep it (else the one of the lowest id), each
	other one this window brings in is told apart as "N (2)" ..., told. Ids stay: construction types and rooms name what they
	named. Entries the user named alike in this window (ours, against what it read, synced) stay, unless
	a Load brought one of them in beside an own one (metAtLoad). With keepEqual (materials), one equal in
	every value to an entry kept under the name stays as it is. */
template <typename T>
void nameEntriesApart(MergedTable<T> & res, const std::map<unsigned int, T> & ours,
					  const std::map<unsigned int, QByteArray> & synced, const std::set<QString> & metAtLoad,
					  bool keepEqual, QStringList & setAside)
{
	std::map<QString, std::vector<unsigned int>> byName;
	for (const auto & e : res.m_items)
		if (!e.second.m_builtin)
			byName[e.second.name()].push_back(e.first);
	for (const auto & n : byName) {
		if (n.second.size() < 2)
			continue;
		// the user's own doing: this window holds them all under the name, given it here (added or
		// renamed) beside at most one it read so
		bool allHere = true;
		int read = 0;
		for (unsigned int id : n.second) {
			const auto mine = ours.find(id);
			allHere = allHere && mine != ours.end() && mine->second.name() == n.first;
			const auto s = synced.find(id);
			if (mine != ours.end() && s != synced.end() && s->second == itemBytes(mine->second))
				++read;
		}
		if (allHere && read <= 1 && metAtLoad.count(n.first) == 0)
			continue;
		// those the files hold under the name keep it (written before, told then); else the first
		std::set<unsigned int> keepers;
		for (unsigned int id : n.second) {
			const auto inFile = res.m_inFile.find(id);
			if (inFile != res.m_inFile.end() && inFile->second.name() == n.first)
				keepers.insert(id);
		}
		if (keepers.empty())
			keepers.insert(n.second.front());
		const unsigned int keeper = *keepers.begin();
		for (unsigned int id : n.second) {
			// only this window's own entries: another window's were told apart by its close
			if (keepers.count(id) != 0 || res.m_ours.count(id) == 0)
				continue;
			T & item = res.m_items.at(id);
			// a material equal in every value to one kept under the name leaves nothing to guess (the
			// editor's new items); a name told apart would make it a copy another window keeps once (M5)
			if (keepEqual && std::any_of(keepers.begin(), keepers.end(),
										 [&res, &item](unsigned int k) { return res.m_items.at(k) == item; }))
				continue;
			std::map<unsigned int, T> others = res.m_items;
			others.erase(id);
			makeNameDistinct(item, others, std::map<unsigned int, T>());
			setAside.append(item.name());
			BVX::BVX_Message(BVX::FormatText("Database entry #%1 shares the name '%2' with #%3, it is kept as '%4'.")
							 .arg(id).arg(n.first.toStdString()).arg(keeper).arg(item.name().toStdString()),
							 BVX::MSG_WARNING, FUNC_ID, 1);
		}
	}
}


/*! The names under which a Load brings an entry of the files in beside one this window held under the
	name before (at its id, or at the id it moved to): added to met. */
template <typename T>
void noteNamesMet(const MergedTable<T> & res, const std::map<unsigned int, T> & before, std::set<QString> & met) {
	std::map<QString, std::pair<int, int>> byName;	// entries held before, entries brought in
	for (const auto & e : res.m_items) {
		if (e.second.m_builtin)
			continue;
		unsigned int idBefore = e.first;
		for (const auto & m : res.m_movedOurs)
			if (m.second == e.first)
				idBefore = m.first;
		const auto held = before.find(idBefore);
		if (held != before.end() && held->second.name() == e.second.name())
			++byName[e.second.name()].first;
		else
			++byName[e.second.name()].second;
	}
	for (const auto & n : byName)
		if (n.second.first > 0 && n.second.second > 0)
			met.insert(n.first);
}


/*! The files hold at id an entry another window added or changed since this window read them (one a
	move put there is none this window read). */
template <typename T>
bool changedThere(const MergedTable<T> & res, const std::map<unsigned int, QByteArray> & synced, unsigned int id) {
	const std::map<unsigned int, QByteArray>::const_iterator seen = synced.find(id);
	const typename std::map<unsigned int, T>::const_iterator inFile = res.m_inFile.find(id);
	return seen == synced.end() || (inFile != res.m_inFile.end() && itemBytes(inFile->second) != seen->second);
}


/*! This window's entry is kept once as the other window's equal one: under the other's name, where
	that differs, which the user is told. */
template <typename T>
void tellKeptUnderTheirName(const T & theirs, const T & mine, QStringList & setAside) {
	if (theirs.name() == mine.name())
		return;
	setAside.append(theirs.name());
	BVX::BVX_Message(BVX::FormatText("'%1' of this window is kept once, as the equal '%2' another window added.")
					 .arg(mine.name().toStdString()).arg(theirs.name().toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
}


/*! Of two alike entries, kept is the one that stays, with the other window's name, told where it
	differs from this window's; an entry this window held unchanged where the other window could not
	see it (heldHere) keeps its own name: the other window's is a copy of it. */
template <typename T>
void nameKeptOnce(T & kept, const T & mine, const T & theirs, bool heldHere, QStringList & setAside) {
	if (!heldHere)
		tellKeptUnderTheirName(theirs, mine, setAside);
	kept.m_names = (heldHere ? mine : theirs).m_names;
}


/*! The entry at id is this window's addition or change: no file held it when this window last read
	them, or held another version there (edited here, or another entry a Load moved aside for it). */
template <typename T>
bool addedHere(const MergedTable<T> & res, const std::map<unsigned int, QByteArray> & synced, unsigned int id) {
	const std::map<unsigned int, QByteArray>::const_iterator seen = synced.find(id);
	const typename std::map<unsigned int, T>::const_iterator mine = res.m_items.find(id);
	return seen == synced.end() || (mine != res.m_items.end() && itemBytes(mine->second) != seen->second);
}


/*! The file's entry at it as the other window wrote it: one a move put there under a distinct name
	as the file held it. */
template <typename T>
const T & asRead(const MergedTable<T> & res, typename std::map<unsigned int, T>::const_iterator it) {
	for (const auto & m : res.m_movedTheirs)
		if (m.second == it->first)
			return res.m_inFile.at(m.first);
	return it->second;
}


/*! The entry the other window added or changed alike the one this window holds at id, if any. */
template <typename T>
typename std::map<unsigned int, T>::const_iterator alikeThere(const MergedTable<T> & res,
															  const std::map<unsigned int, QByteArray> & seen,
															  unsigned int id)
{
	const T & mine = res.m_items.at(id);
	for (typename std::map<unsigned int, T>::const_iterator it = res.m_items.begin(); it != res.m_items.end(); ++it)
		if (it->first != id && res.m_ours.count(it->first) == 0 && sameItem(asRead(res, it), mine)
				&& changedThere(res, seen, it->first))
			return it;
	return res.m_items.end();
}


/*! An entry this window added or changed (or holds where the other window could not see it) alike
	one another window added or changed meanwhile (the same item, brought in by both from one
	project, perhaps named after it) is kept once, named by nameKeptOnce(). Where the files name
	the table's entries by id (materials), one this window added anew is kept under the other
	window's id: this window's construction types follow it through m_movedOurs. Else this
	window's id stays (the window's room names it; the other's construction types follow a material
	through m_movedTheirs). */
template <typename T>
void keepAlikeOnce(MergedTable<T> & res, const std::map<unsigned int, T> & ours,
				   const std::map<unsigned int, QByteArray> & syncedHere, const std::map<unsigned int, QByteArray> & seen,
				   bool byIdInFiles, QStringList & setAside)
{
	// the id this window knew an entry under: its own, or the one a move gave it
	IdMap knownAs;
	for (const auto & m : res.m_movedOurs)
		knownAs[m.second] = m.first;
	for (std::set<unsigned int>::iterator o = res.m_ours.begin(); o != res.m_ours.end(); ) {
		const unsigned int id = *o;
		const typename std::map<unsigned int, T>::const_iterator theirs = addedHere(res, seen, id)
																		  ? alikeThere(res, seen, id) : res.m_items.end();
		if (theirs == res.m_items.end()) {
			++o;
			continue;
		}
		const unsigned int known = knownAs.count(id) != 0 ? knownAs.at(id) : id;
		const T & mine = ours.at(known);
		const T & read = asRead(res, theirs);
		const bool heldHere = syncedHere.count(known) != 0;
		// a name a move gave either is told no more
		if (res.m_items.at(id).name() != mine.name())
			setAside.removeAll(res.m_items.at(id).name());
		if (theirs->second.name() != read.name())
			setAside.removeAll(theirs->second.name());
		const unsigned int dropped = byIdInFiles && !heldHere && res.m_inFile.count(id) == 0 ? id : theirs->first;
		// rows A2, A3: a material under the other window's id
		if (dropped == id) {
			nameKeptOnce(res.m_items[theirs->first], mine, read, heldHere, setAside);
			res.m_movedOurs[known] = theirs->first;
			res.m_items.erase(id);
			o = res.m_ours.erase(o);
			continue;
		}
		// rows A1, C4, M5, and A2, A3 of the other tables: under this window's id
		nameKeptOnce(res.m_items[id], mine, read, heldHere, setAside);
		// the file's entry a move put there is no longer held apart; a material's construction types
		// of the other window follow it
		unsigned int readAt = dropped;
		for (IdMap::iterator m = res.m_movedTheirs.begin(); m != res.m_movedTheirs.end(); )
			if (m->second == dropped) {
				readAt = m->first;
				m = res.m_movedTheirs.erase(m);
			}
			else
				++m;
		if (byIdInFiles)
			res.m_movedTheirs[readAt] = id;
		res.m_items.erase(dropped);
		++o;
	}
}


/*! An entry added here of the name of another one that another window added meanwhile (one of
	them a project's older version, or two users' items) gets a distinct name, told like a version
	set aside: two entries of one name would leave the user guessing which is which. */
template <typename T>
void nameOwnNewDistinct(MergedTable<T> & res, const std::map<unsigned int, T> & ours,
						const std::map<unsigned int, QByteArray> & synced, QStringList & setAside)
{
	for (unsigned int id : res.m_ours) {
		typename std::map<unsigned int, T>::iterator mine = res.m_items.find(id);
		// an entry the file holds alike is the other window's as well
		const typename std::map<unsigned int, T>::const_iterator inFile = res.m_inFile.find(id);
		if (mine == res.m_items.end() || !addedHere(res, synced, id)
				|| (inFile != res.m_inFile.end() && inFile->second == mine->second))
			continue;
		bool sameName = false;
		for (const auto & e : res.m_items)
			sameName = sameName || (e.first != id && res.m_ours.count(e.first) == 0 && synced.count(e.first) == 0
									&& !e.second.m_builtin && e.second.name() == mine->second.name()
									&& !(e.second == mine->second));
		// row A7 (of one id, A6: moveAside())
		if (!sameName)
			continue;
		std::map<unsigned int, T> others = res.m_items;
		others.erase(id);
		makeNameDistinct(mine->second, others, ours, id);
		setAside.append(mine->second.name());
		BVX::BVX_Message(BVX::FormatText("Another window added an entry of the name of #%1 meanwhile, "
										 "this window's is kept as '%2'.").arg(id).arg(mine->second.name().toStdString()),
						 BVX::MSG_WARNING, FUNC_ID, 1);
	}
}


/*! What the window that wrote the files could have seen of the entries this window holds unchanged
	since it read them: synced without those a damaged file may have hidden from it. Where the file
	was damaged since this window read it whole (or is now), the file's lack of such an entry is no
	proof of its removal, nor another entry at its id (a copy made since lacks it) proof of its change:
	a window started on the damaged file may have left it out and given its id anew. Such an entry
	counts as added here, as it would after a Load; so does one changed here where the file holds
	another entry at its id than this window read. */
template <typename T>
std::map<unsigned int, QByteArray> seenThere(const MergedTable<T> & res, const std::map<unsigned int, T> & ours,
											 const std::map<unsigned int, QByteArray> & synced)
{
	std::map<unsigned int, QByteArray> seen = synced;
	for (const auto & e : ours) {
		const std::map<unsigned int, QByteArray>::const_iterator s = synced.find(e.first);
		if (e.second.m_builtin || s == synced.end())
			continue;
		const typename std::map<unsigned int, T>::const_iterator inFile = res.m_inFile.find(e.first);
		// changed here: the file's entry at its id may be another one, given the id anew by a window that
		// never saw this one, whose construction types name it there (rows G1 to G3, H4)
		if (s->second != itemBytes(e.second)) {
			if (inFile != res.m_inFile.end() && itemBytes(inFile->second) != s->second && res.mayBeGivenAnew(e.first))
				seen.erase(e.first);
			continue;
		}
		const bool unseen = inFile == res.m_inFile.end() ? res.absenceMayBeDamage()
							: itemBytes(inFile->second) != s->second && res.mayBeGivenAnew(e.first);
		// rows H2 to H4
		if (unseen)
			seen.erase(e.first);
	}
	return seen;
}


/*! This window's entries without those it holds unchanged since it read them where the file holds
	another entry at their id or none: the file's version replaces them, or their removal, so they
	are no entries a moved one is told apart from (one may be the older copy of that very entry). */
template <typename T>
std::map<unsigned int, T> ownThatStay(const MergedTable<T> & res, const std::map<unsigned int, T> & ours,
									  const std::map<unsigned int, QByteArray> & seen)
{
	std::map<unsigned int, T> items = ours;
	for (const auto & e : ours) {
		const std::map<unsigned int, QByteArray>::const_iterator s = seen.find(e.first);
		if (e.second.m_builtin || s == seen.end() || s->second != itemBytes(e.second))
			continue;
		const typename std::map<unsigned int, T>::const_iterator inFile = res.m_inFile.find(e.first);
		if (inFile == res.m_inFile.end() || itemBytes(inFile->second) != s->second)
			items.erase(e.first);
	}
	return items;
}


/*! Entries this window removed since it read them go where the file holds them as read. */
template <typename T>
void takeRemovalsHere(MergedTable<T> & res, const std::map<unsigned int, T> & ours,
					  const std::map<unsigned int, QByteArray> & seen)
{
	for (const auto & s : seen) {
		const typename std::map<unsigned int, T>::const_iterator mine = ours.find(s.first);
		const typename std::map<unsigned int, T>::iterator it = res.m_items.find(s.first);
		if ((mine == ours.end() || mine->second.m_builtin) && it != res.m_items.end() && itemBytes(it->second) == s.second) {
			// row R1 (where the other window changed it, R2: it stays)
			res.m_removed[s.first] = it->second;
			res.m_items.erase(it);
		}
	}
}


/*! The file holds at id an entry other than this window's version mine, which the other window
	added or changed: two versions at one id. */
template <typename T>
bool twoVersionsAt(const MergedTable<T> & res, unsigned int id, const QByteArray & mine,
				   const std::map<unsigned int, QByteArray> & seen)
{
	const typename std::map<unsigned int, T>::const_iterator it = res.m_items.find(id);
	if (it == res.m_items.end())
		return false;
	const QByteArray theirs = itemBytes(it->second);
	const std::map<unsigned int, QByteArray>::const_iterator s = seen.find(id);
	return theirs != mine && (s == seen.end() || s->second != theirs);
}


/*! Of two versions at id, this window's (item, with moveOurs) or the file's moves to a new id, under a
	distinct name where the names are the same (told). Two versions of one entry both windows changed
	(oneEntry) are told under any name: one renamed in a window keeps the other's under the old name. */
template <typename T>
void moveAside(MergedTable<T> & res, unsigned int id, const T & item, bool moveOurs, bool oneEntry,
			   const std::map<unsigned int, T> & ours, const std::map<unsigned int, T> & namesHeld, unsigned int & counter,
			   QStringList & setAside)
{
	T moved = moveOurs ? item : res.m_items.at(id);
	do
		stepCounter(counter);
	while (res.m_items.count(counter) != 0 || ours.count(counter) != 0);
	moved.m_id = counter;
	if (!moveOurs)
		res.m_items[id] = item;
	const QString name = moved.name();
	makeNameDistinct(moved, res.m_items, namesHeld, moveOurs ? id : 0);
	(moveOurs ? res.m_movedOurs : res.m_movedTheirs)[id] = counter;
	res.m_items[counter] = moved;
	res.m_ours.insert(moveOurs ? counter : id);
	// under a name of its own, another id is nothing the user needs to know (rows A5, A6), unless
	// it is a second version of one entry (row C3)
	if (moved.name() != name || oneEntry)
		setAside.append(moved.name());
	BVX::BVX_Message(BVX::FormatText("Database entry #%1 was also added or changed by another window, "
									 "the version of %2 is kept as #%3 '%4'.")
					 .arg(id).arg(moveOurs ? "this window" : "the other window").arg(counter)
					 .arg(moved.name().toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
}


/*! Merges by id. Entries this window left untouched since the other window could see them
	(seenThere()) take the file's version, or its absence; entries it added, changed or removed go
	in, unless the file changed them too: a removed one stays then, and of two versions at one id
	one moves (moveAside()): a material this window added (the files name materials by id: the
	construction types of the other window keep the material they name; also where the files name
	the id for a material they lost, namedInFiles), else the file's. Alike entries are kept once
	(keepAlikeOnce()), and an addition of a name another window added too is told apart
	(nameOwnNewDistinct()). */
template <typename T>
void mergeWithFile(MergedTable<T> & res, const std::map<unsigned int, T> & ours,
				   const std::map<unsigned int, QByteArray> & syncedHere, unsigned int & counter, QStringList & setAside,
				   bool byIdInFiles = false, const std::set<unsigned int> & namedInFiles = std::set<unsigned int>())
{
	const std::map<unsigned int, QByteArray> seen = seenThere(res, ours, syncedHere);
	res.m_items = res.m_inFile;
	takeRemovalsHere(res, ours, seen);
	const std::map<unsigned int, T> namesHeld = ownThatStay(res, ours, seen);
	for (const auto & e : ours) {
		const std::map<unsigned int, QByteArray>::const_iterator s = seen.find(e.first);
		const QByteArray mine = itemBytes(e.second);
		// rows U1, U2: the file's version (or its absence, U3) stays
		if (e.second.m_builtin || (s != seen.end() && s->second == mine))
			continue;
		// an id the files name for an entry they lost (to a hand edit, row M4) or gave another window's
		// entry (row F5) means that entry; two versions at one id: rows C3, A5 to A7, H4
		if (twoVersionsAt(res, e.first, mine, seen) || namedInFiles.count(e.first) != 0)
			moveAside(res, e.first, e.second, byIdInFiles && s == seen.end(), s != seen.end(), ours, namesHeld, counter,
					  setAside);
		else {
			// rows C1, C2, and an addition under an id the files do not hold
			res.m_items[e.first] = e.second;
			res.m_ours.insert(e.first);
		}
	}
	keepAlikeOnce(res, ours, syncedHere, seen, byIdInFiles, setAside);
	nameOwnNewDistinct(res, ours, seen, setAside);
}


typedef std::map<unsigned int, std::pair<unsigned int, QByteArray>> MovedAtLoad;

/*! This window's entries without those a Load moved here from the files, unchanged since, that
	another window changed at their own id meanwhile: its version there is the entry, this window's
	would be a second, older copy of it. The entry there is the same one where it carries its name
	(the one moved here may have a " (n)" added). One the files no longer hold stays: a damaged file
	rewritten by a window that never saw the entry shows it removed as well. */
template <typename T>
std::map<unsigned int, T> withoutStaleMoved(const std::map<unsigned int, T> & ours, const MovedAtLoad & moved,
											const MergedTable<T> & file, const std::map<unsigned int, QByteArray> & synced)
{
	std::map<unsigned int, T> items = ours;
	for (const auto & m : moved) {
		const typename std::map<unsigned int, T>::const_iterator here = items.find(m.first);
		// once the files hold an entry at this id too (a later Load read it), it is theirs as well
		if (here == items.end() || itemBytes(here->second) != m.second.second || synced.count(m.first) != 0)
			continue;
		const unsigned int there = m.second.first;
		const typename std::map<unsigned int, T>::const_iterator inFile = file.m_inFile.find(there);
		const std::map<unsigned int, QByteArray>::const_iterator seen = synced.find(there);
		// row M3
		const bool changedThere = inFile != file.m_inFile.end() && seen != synced.end()
								  && itemBytes(inFile->second) != seen->second
								  && (here->second.name() == inFile->second.name()
									  || here->second.namedAsCopyOf(inFile->second));
		if (changedThere)
			items.erase(here);
	}
	return items;
}

/*! The entries the Load moved off an own entry's id (see withoutStaleMoved), after those noted before. */
template <typename T>
MovedAtLoad noteMovedAtLoad(const MergedTable<T> & res, const MovedAtLoad & before) {
	MovedAtLoad moved = before;
	for (MovedAtLoad::iterator it = moved.begin(); it != moved.end(); )
		it = res.m_items.count(it->first) == 0 || res.m_inFile.count(it->first) != 0 ? moved.erase(it) : std::next(it);
	for (const auto & m : res.m_movedTheirs) {
		const typename std::map<unsigned int, T>::const_iterator there = res.m_items.find(m.second);
		if (there != res.m_items.end())
			moved[m.second] = std::make_pair(m.first, itemBytes(there->second));
	}
	return moved;
}


/*! What the files held at a Load: the entries read, and where the file was not read completely
	the entries read before that it hides now (they are not this window's additions). */
template <typename T>
std::map<unsigned int, QByteArray> syncedAfterLoad(const MergedTable<T> & table,
												   const std::map<unsigned int, QByteArray> & synced)
{
	std::map<unsigned int, QByteArray> now = itemsBytes(table.m_inFile);
	if (!table.m_complete)
		for (const auto & s : synced)
			now.insert(s);
	return now;
}


/*! Reads a table's file; a file not read completely is copied and named in the outcome. A file gone
	that held entries when this window read or wrote it (synced) counts as not read completely, as an
	emptied one does: no writer of the set removes a file, so its absence is no removal of the
	entries. It is named in the outcome, without copy. */
template <typename T>
void readTable(const Database & db,
			   bool (Database::*read)(const QString &, std::map<unsigned int, T> &, QString &) const,
			   const QString & fileName, const std::map<unsigned int, QByteArray> & synced, MergedTable<T> & table,
			   UserDatabaseFiles::Outcome & out)
{
	// a damaged file: row H1 (its copy kept and named)
	QString problem;
	table.m_complete = (db.*read)(fileName, table.m_inFile, problem);
	if (table.m_complete && table.m_inFile.empty() && !synced.empty() && !QFileInfo::exists(fileName)
			&& !QFileInfo(fileName).isSymLink())
	{
		table.m_complete = false;
		table.m_fileRemoved = true;
		out.m_removedFiles.append(fileName);
		BVX::BVX_Message(BVX::FormatText("Database file '%1' was removed while this window was open; the entries this "
										 "window holds of it are kept.").arg(fileName.toStdString()),
						 BVX::MSG_WARNING, FUNC_ID, 1);
		return;
	}
	if (table.m_complete)
		return;
	QString reason;
	out.m_damagedFiles.append(fileName);
	out.m_damage.append(problem);
	out.m_copiesOfDamaged.append(UserDatabaseFiles::keepCopyOfDamagedFile(fileName, &reason));
	out.m_copyFailures.append(reason);
}


/*! The layers of ct that name a material of moves name its new id: once each (a second lookup
	would move a layer on along a chain, where one material took the id another one left). */
void followMaterials(ConstructionType & ct, const IdMap & moves) {
	for (unsigned int & matId : ct.m_materialIds) {
		const IdMap::const_iterator m = moves.find(matId);
		if (m != moves.end())
			matId = m->second;
	}
}


/*! A material kept back at id, beside one of its name but other values that another window added
	meanwhile, gets a distinct name, told: two of one name would leave the user guessing. */
void nameKeptBackDistinct(std::map<unsigned int, Material> & items, unsigned int id, QStringList & setAside) {
	Material & back = items.at(id);
	std::map<unsigned int, Material> others = items;
	others.erase(id);
	if (std::none_of(others.begin(), others.end(), [&back](const std::pair<const unsigned int, Material> & e) {
			return !e.second.m_builtin && e.second.name() == back.name() && !(e.second == back); }))
		return;
	const QString name = back.name();
	makeNameDistinct(back, others, std::map<unsigned int, Material>());
	setAside.append(back.name());
	BVX::BVX_Message(BVX::FormatText("Material '%1' (#%2) stays, as a construction type names it; another window "
									 "added one of its name meanwhile, it is kept as '%3'.")
					 .arg(name.toStdString()).arg(id).arg(back.name().toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
}


/*! Construction types another window added or changed follow the other window's materials to
	their new ids (this window's own followed its materials before the merge: a second lookup
	would move a layer on along a chain, where one material took the id another one left; row M2). A
	material one window removed stays while a construction type of the other names it (row M1), under a
	distinct name (told) where another window added one of its name meanwhile (row F4). */
void followMovedMaterials(MergedTable<ConstructionType> & constructions, MergedTable<Material> & materials,
						  const std::map<unsigned int, QByteArray> & syncedConstructions, const Database & db,
						  QStringList & setAside)
{
	// ids of materials kept back as an equal one the files hold under another id
	IdMap keptAsEqual;
	for (auto & e : constructions.m_items) {
		const std::map<unsigned int, QByteArray>::const_iterator seen = syncedConstructions.find(e.first);
		const bool mine = constructions.m_ours.count(e.first) != 0;
		if (!mine && (seen == syncedConstructions.end() || seen->second != itemBytes(e.second)))
			followMaterials(e.second, materials.m_movedTheirs);
		for (unsigned int matId : e.second.m_materialIds) {
			if (materials.m_items.count(matId) != 0 || keptAsEqual.count(matId) != 0)
				continue;
			// an own material that moved off this id is not what the other window's layer means
			const Material * own = materials.m_movedOurs.count(matId) == 0 ? db.material(matId) : nullptr;
			const Material * back = own != nullptr && !own->m_builtin ? own
								  : materials.m_removed.count(matId) != 0 ? &materials.m_removed.at(matId) : nullptr;
			if (back == nullptr)
				continue;
			// the same material, brought back meanwhile under an id of its own (a project's import: the
			// files gave its id before), or kept once by another window as its equal under a name the
			// program gave one of them ("M", "M (p.rmxml)"): the layers name that one
			auto equal = std::find_if(materials.m_items.begin(), materials.m_items.end(),
				[back](const std::pair<const unsigned int, Material> & m) { return !m.second.m_builtin && m.second == *back; });
			if (equal == materials.m_items.end())
				equal = std::find_if(materials.m_items.begin(), materials.m_items.end(),
					[back](const std::pair<const unsigned int, Material> & m) {
						return !m.second.m_builtin && sameItem(m.second, *back);
					});
			if (equal != materials.m_items.end()) {
				keptAsEqual[matId] = equal->first;
				continue;
			}
			materials.m_items[matId] = *back;
			nameKeptBackDistinct(materials.m_items, matId, setAside);
		}
	}
	for (auto & e : constructions.m_items)
		followMaterials(e.second, keptAsEqual);
}


/*! A material another window added meanwhile as a copy of one this window holds (a copy its Load
	named after a project, where the files it read lacked the material) is kept once, as the one held
	here: the construction types that name the copy name that one. (One held where that window could
	not see it counts as added here: keepAlikeOnce() keeps it once, under any name told apart.) */
void keepTheirCopiesOnceAsHeld(MergedTable<ConstructionType> & constructions, MergedTable<Material> & materials,
							   const std::map<unsigned int, Material> & ours,
							   const std::map<unsigned int, QByteArray> & synced)
{
	std::set<unsigned int> targets;
	for (const auto & m : materials.m_movedTheirs)
		targets.insert(m.second);
	IdMap kept;
	for (auto it = materials.m_items.begin(); it != materials.m_items.end(); ) {
		// new to this window: an id it never held
		const bool theirNew = materials.m_inFile.count(it->first) != 0 && materials.m_ours.count(it->first) == 0
							  && synced.count(it->first) == 0 && ours.count(it->first) == 0
							  && targets.count(it->first) == 0;
		auto held = materials.m_items.cend();
		for (auto h = materials.m_items.cbegin(); theirNew && h != materials.m_items.cend(); ++h) {
			const auto mine = ours.find(h->first);
			// only a copy named after the one held: two equal items of one name are the user's own
			// doing, and so is a new item of the plain name beside a copy ("M" beside "M (2)"), unless
			// the window that added it could not see the one held
			if (h->first != it->first && mine != ours.end() && !mine->second.m_builtin
					&& itemBytes(mine->second) == itemBytes(h->second)
					&& it->second.namedAsCopyOf(h->second)
					&& sameItem(h->second, it->second))
			{
				held = h;
				break;
			}
		}
		if (held == materials.m_items.cend()) {
			++it;
			continue;
		}
		BVX::BVX_Message(BVX::FormatText("Material '%1' (#%2) another window added is kept once, as the equal '%3' "
										 "(#%4) of this window.").arg(it->second.name().toStdString()).arg(it->first)
						 .arg(held->second.name().toStdString()).arg(held->first), BVX::MSG_WARNING, FUNC_ID, 1);
		// row M5
		kept[it->first] = held->first;
		materials.m_movedTheirs[it->first] = held->first;
		it = materials.m_items.erase(it);
	}
	for (auto & c : constructions.m_items)
		followMaterials(c.second, kept);
}


/*! A layer of a construction type this window writes whose material it never held (lost to a
	damaged file before it read them) names no material still: where the files hold a material
	under that id that this window never saw (another window, started on damaged files, gave the
	id anew), the layer takes a fresh id that no material has. Not where the files hold the
	construction type alike, nor where the material there is the one the record of the layers' materials
	(builtOf) names under the id (a project brought it back): it is the one it was built of. */
void keepLostLayersUnbound(MergedTable<ConstructionType> & constructions, const MergedTable<Material> & materials,
						   const std::map<unsigned int, ConstructionType> & own, const std::map<unsigned int, Material> & held,
						   const std::map<unsigned int, QByteArray> & seen, const std::map<unsigned int, QString> & builtOf,
						   unsigned int & counter)
{
	// the ids own materials moved to are held here under their old ones
	std::set<unsigned int> movedHere;
	for (const auto & m : materials.m_movedOurs)
		movedHere.insert(m.second);
	IdMap fresh;
	for (auto & c : constructions.m_items) {
		const auto mine = own.find(c.first);
		const auto inFile = constructions.m_inFile.find(c.first);
		const QByteArray bytes = itemBytes(c.second);
		if (mine == own.end() || mine->second.m_builtin || itemBytes(mine->second) != bytes
				|| (inFile != constructions.m_inFile.end() && itemBytes(inFile->second) == bytes))
			continue;
		// the files hold it alike under another id (a merge moved it here or there): a set names by its
		// layers the materials it holds, so the one there is the material it was built of, put back by a
		// window that held it (one that gave the id anew would not have held a layer naming it)
		if (std::any_of(constructions.m_inFile.begin(), constructions.m_inFile.end(),
						[&c](const std::pair<const unsigned int, ConstructionType> & f) { return f.second == c.second; }))
			continue;
		IdMap unbound;
		for (unsigned int matId : c.second.m_materialIds) {
			const auto recorded = builtOf.find(matId);
			if (held.count(matId) != 0 || seen.count(matId) != 0 || movedHere.count(matId) != 0
					|| materials.m_items.count(matId) == 0 || unbound.count(matId) != 0
					|| (recorded != builtOf.end() && recorded->second == materials.m_items.at(matId).encodedName()))
				continue;
			IdMap::const_iterator f = fresh.find(matId);
			if (f == fresh.end()) {
				do
					stepCounter(counter);
				while (materials.m_items.count(counter) != 0);
				f = fresh.emplace(matId, counter).first;
			}
			// row M6
			unbound.insert(*f);
			BVX::BVX_Message(BVX::FormatText("Construction type '%1' (#%2) names material #%3 that was lost from the "
											 "files before this window read them; another window gave its id to a new "
											 "material, the layer now names #%4, no material.")
							 .arg(c.second.name().toStdString()).arg(c.first).arg(matId).arg(f->second),
							 BVX::MSG_WARNING, FUNC_ID, 1);
		}
		followMaterials(c.second, unbound);
	}
}


/*! The ids of this window's new materials that the files name for a material they lost (to a hand
	edit or damage): the layers of their construction types or the copies of damaged files name the
	id, which the materials file lacks (Database::materialIdNamedForAnother()). Such a material is not
	the one meant there: it moves. */
std::set<unsigned int> ownIdsNamedForAnother(const Database & db, const std::map<unsigned int, Material> & ours,
											 const std::map<unsigned int, QByteArray> & synced,
											 const MergedTable<ConstructionType> & constructions,
											 const MergedTable<Material> & materials)
{
	std::set<unsigned int> ids;
	// row M4
	for (const auto & m : ours)
		if (!m.second.m_builtin && materials.m_inFile.count(m.first) == 0 && synced.count(m.first) == 0
				&& db.materialIdNamedForAnother(m.first, m.second, constructions.m_inFile))
			ids.insert(m.first);
	return ids;
}


/*! One replacement of a file of the set. */
struct SetStep {
	QString		m_fileName;
	QByteArray	m_content;
};


/*! The contents the files of the set take one after the other, so that every state between two
	renames is a consistent set: the construction types of the files name materials of the files,
	each the one they meant. Until the construction types are replaced, the materials file keeps
	those the old ones use; where another window's material moves to a new id for this window's
	version, its old id keeps it until no construction type of the files names it there. */
std::vector<SetStep> setSteps(const QString files[], const unsigned int idsGiven[], const QString writes[],
							  const QString & layerMaterials,
							  const MergedTable<Material> & materials,
							  const MergedTable<ConstructionType> & constructions, const MergedTable<WindowType> & windows,
							  const MergedTable<ShadingType> & shadingTypes)
{
	std::map<unsigned int, Material> keepUsed = materials.m_items;
	for (const auto & c : constructions.m_inFile)
		for (unsigned int matId : c.second.m_materialIds)
			if (keepUsed.count(matId) == 0 && materials.m_inFile.count(matId) != 0)
				keepUsed[matId] = materials.m_inFile.at(matId);
	std::map<unsigned int, Material> keepOld = keepUsed;
	for (const auto & moved : materials.m_movedTheirs)
		keepOld[moved.first] = materials.m_inFile.at(moved.first);
	// construction types that name such an id wait, in their old version if that names none
	auto namesMoved = [&](const ConstructionType & ct) {
		for (unsigned int matId : ct.m_materialIds)
			if (materials.m_movedTheirs.count(matId) != 0)
				return true;
		return false;
	};
	std::map<unsigned int, ConstructionType> waiting;
	for (const auto & c : constructions.m_items) {
		const auto old = constructions.m_inFile.find(c.first);
		if (!namesMoved(c.second))
			waiting[c.first] = c.second;
		else if (old != constructions.m_inFile.end() && constructions.m_movedTheirs.count(c.first) == 0
				 && !namesMoved(old->second))
			waiting[c.first] = old->second;
	}
	const unsigned int givenMaterials = idsGiven[Database::T_Materials];
	const unsigned int givenConstructions = idsGiven[Database::T_Constructions];
	const QString & mw = writes[Database::T_Materials];
	const QString & cw = writes[Database::T_Constructions];
	return {
		{ files[Database::T_Materials], listContent("Material", keepOld, givenMaterials, mw) },
		{ files[Database::T_Constructions], listContent("ConstructionType", waiting, givenConstructions, cw,
														layerMaterials) },
		{ files[Database::T_Materials], listContent("Material", keepUsed, givenMaterials, mw) },
		{ files[Database::T_Constructions], listContent("ConstructionType", constructions.m_items, givenConstructions,
														cw, layerMaterials) },
		{ files[Database::T_Windows], listContent("Window", windows.m_items, idsGiven[Database::T_Windows],
												  writes[Database::T_Windows]) },
		{ files[Database::T_ShadingTypes], listContent("ShadingType", shadingTypes.m_items,
													   idsGiven[Database::T_ShadingTypes], writes[Database::T_ShadingTypes]) },
		{ files[Database::T_Materials], listContent("Material", materials.m_items, givenMaterials, mw) }
	};
}


/*! Writes the steps that change a file, each beside its target, before the first rename: a file
	that cannot be written leaves all as they were. False with the reason in out. */
bool replaceFiles(const std::vector<SetStep> & steps, UserDatabaseFiles::Outcome & out) {
	std::map<QString, QByteArray> current;
	for (const SetStep & s : steps) {
		if (current.count(s.m_fileName) == 0) {
			// a pipe or device planted at the name reads as no content, never waits or grows without end
			QByteArray bytes;
			QString reason;
			bool missing = false;
			current[s.m_fileName] = Database::readFileBytes(s.m_fileName, bytes, reason, missing) ? bytes : QByteArray();
		}
	}
	std::vector<std::unique_ptr<QtExt::WholeFileWriter>> writers;
	bool ok = true;
	for (const SetStep & s : steps) {
		if (current[s.m_fileName] == s.m_content)
			continue;
		current[s.m_fileName] = s.m_content;
		writers.emplace_back(new QtExt::WholeFileWriter(s.m_fileName));
		QtExt::WholeFileWriter & w = *writers.back();
		if (!(w.open() && w.write(s.m_content) && w.finish()))
			ok = false;
	}
	// a rename that fails takes the set back to the files as they were: the message can say so
	QStringList lost;
	if (ok) {
		std::vector<QtExt::WholeFileWriter *> set;
		for (const std::unique_ptr<QtExt::WholeFileWriter> & w : writers)
			set.push_back(w.get());
		std::size_t failed = 0;
		ok = QtExt::WholeFileWriter::commitSet(set, failed, lost, UserDatabaseFiles::s_afterRename);
	}
	if (ok)
		return true;
	QStringList failures;
	for (const std::unique_ptr<QtExt::WholeFileWriter> & w : writers)
		if (!w->errorString().isEmpty())
			failures.append(QString("'%1': %2").arg(w->fileName(), w->errorString()));
	BVX::BVX_Message(BVX::FormatText("Error writing database files: %1.").arg(failures.join(", ").toStdString()),
					 BVX::MSG_ERROR, FUNC_ID, 1);
	out.m_ok = false;
	out.m_reason = failures.join("\n");
	for (const QString & l : lost)
		out.m_reason += "\n" + QCoreApplication::translate("RM::UserDatabaseFiles", "Not put back: %1").arg(l);
	out.m_notPutBack = !lost.isEmpty();
	return false;
}


/*! Makes the user entries of the table those of items; true when they differ from before.
	Entries that stay keep their place: editors point into the table. */
template <typename T>
bool takeItems(std::map<unsigned int, T> & table, const std::map<unsigned int, T> & items) {
	bool changed = false;
	for (auto it = table.begin(); it != table.end(); ) {
		if (it->second.m_builtin || items.count(it->first) != 0)
			++it;
		else {
			it = table.erase(it);
			changed = true;
		}
	}
	for (const auto & e : items) {
		typename std::map<unsigned int, T>::iterator it = table.find(e.first);
		if (it != table.end() && itemBytes(it->second) == itemBytes(e.second))
			continue;
		T item = e.second;
		item.m_builtin = false;
		if (it != table.end())
			it->second = item;
		else
			table[e.first] = item;
		changed = true;
	}
	return changed;
}


/*! The file is as it was when stamped: also a file that did not exist then and does not now
	(a stamp of no file matches every file). A file stamped that is gone now is changed. */
bool unchangedSince(const QtExt::FileStamp & stamp, const QString & fileName) {
	return stamp.isValid() ? QFileInfo::exists(fileName) && stamp.matches(fileName) : !QFileInfo::exists(fileName);
}


template <typename T>
unsigned int highestUserId(const std::map<unsigned int, T> & table, unsigned int counter) {
	for (const auto & e : table)
		if (!e.second.m_builtin)
			counter = std::max(counter, e.first);
	return counter;
}


/*! The highest id the user file of table t records as given, or of an entry it holds (a file of an
	earlier version records none). */
template <typename T>
unsigned int idsGivenBy(const QString & fileName, const std::map<unsigned int, T> & entries) {
	return highestUserId(entries, idsGivenIn(fileName));
}


/*! Where this window's materials added since it read or wrote the files lack an id the files gave
	meanwhile (above what they had given when this window last read or wrote them): another window gave
	it too, and removed that entry since; a window that read it there names it still. Such a material
	is not the one meant there: it moves (row F5). */
std::set<unsigned int> ownIdsGivenThere(const std::map<unsigned int, Material> & ours,
										const std::map<unsigned int, QByteArray> & synced,
										const MergedTable<Material> & materials, unsigned int knownGiven,
										unsigned int givenNow)
{
	std::set<unsigned int> ids;
	for (const auto & m : ours)
		if (!m.second.m_builtin && synced.count(m.first) == 0 && materials.m_inFile.count(m.first) == 0
				&& m.first > knownGiven && m.first <= givenNow)
			ids.insert(m.first);
	return ids;
}

/*! Whether the user file of table t was replaced by another program since this window read or wrote
	it (it lacks the write this window read or made), or its record of the ids given went down (below
	what its root and entries named then, recordNow being what they name now): told in out. True where
	the merge is to take the file's lack of an entry, or another entry at its id, as no removal or change
	(MergedTable::m_replaced): the file was replaced, or its record went down with no write of this
	program recorded that vouches for the ids given since. A damaged or removed file is told as such (readTable()). */
bool noteReplaced(const Database & db, Database::Table t, const QString & fileName, const RootRecords & root,
				  unsigned int recordNow, bool complete, UserDatabaseFiles::Outcome & out)
{
	// a damaged or removed file is told as such, and its lack of an entry is no removal already
	if (!complete || !QFileInfo::exists(fileName))
		return false;
	const bool lost = !db.m_lastWrite[t].isEmpty() && !root.holdsWrite(db.m_lastWrite[t]);
	const bool lowered = recordNow < db.m_recordSeen[t];
	if (!lost && !lowered)
		return false;
	out.m_replacedFiles.append(fileName);
	BVX::BVX_Message(BVX::FormatText(lost ? "Database file '%1' was replaced by another program while this window was "
											"open; the entries this window holds of it keep what they were."
										  : "The record of the ids given in database file '%1' went down while this "
											"window was open; no id this window knew is given again.")
					 .arg(fileName.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
	return lost || db.m_lastWrite[t].isEmpty();
}


/*! Material id -> encoded name of each user material the construction types' layers name; of one no
	file holds now (lost to a hand edit), the name recorded before: a material given that id later is
	still another one. */
std::map<unsigned int, QString> materialsOfLayers(const std::map<unsigned int, ConstructionType> & constructions,
												  const std::map<unsigned int, Material> & materials,
												  const std::map<unsigned int, QString> & before)
{
	std::map<unsigned int, QString> names;
	for (const auto & c : constructions)
		for (unsigned int matId : c.second.m_materialIds) {
			const auto m = materials.find(matId);
			const auto recorded = before.find(matId);
			if (m != materials.end() && !m->second.m_builtin)
				names[matId] = m->second.encodedName();
			else if (m == materials.end() && recorded != before.end())
				names[matId] = recorded->second;
		}
	return names;
}


/*! The writes a file's root is to record: those it records where the content written is the one its
	newest write wrote (the file is left as it is, or made whole again as it was), else one more. */
template <typename T>
QString writesToRecord(const QString & typeName, const std::map<unsigned int, T> & items,
					   const RootRecords & root, unsigned int idsGiven, const QString & layerMaterials = QString())
{
	// a table no user id was given in is written as before: nothing to keep apart
	if (idsGiven <= Database::USER_ID_START && root.m_writes.isEmpty())
		return QString();
	const QString token = writeToken(listContent(typeName, items, idsGiven, QString(), layerMaterials));
	// also a damaged file made whole again as its newest write wrote it
	if (root.newestWrite() == token)
		return root.m_writes.join(' ');
	return withWrite(root.m_writes, idsGiven, token);
}

} // namespace


UserDatabaseFiles::UserDatabaseFiles(Database & db) :
	m_db(db)
{
}


QString UserDatabaseFiles::keepCopyOfDamagedFile(const QString & fileName, QString * reason) {
	QString why;
	QString copy;
	// read by the one opener: a pipe, device or endless file at the name is no file to copy
	QByteArray bytes;
	bool missing = false;
	if (Database::readFileBytes(fileName, bytes, why, missing))
		copy = writeNewCopy(fileName, bytes, why);
	if (!copy.isEmpty()) {
		BVX::BVX_Message(BVX::FormatText("Database file '%1' was not read completely, a copy is kept as '%2'.")
						 .arg(fileName.toStdString()).arg(copy.toStdString()),
						 BVX::MSG_WARNING, "Database::readDatabase()", 1);
		return copy;
	}
	BVX::BVX_Message(BVX::FormatText("Cannot create backup copy of database file '%1': %2").arg(fileName.toStdString())
					 .arg(why.toStdString()), BVX::MSG_ERROR, "Database::readDatabase()", 1);
	if (reason != nullptr)
		*reason = why;
	return QString();
}


QStringList UserDatabaseFiles::copiesOfDamaged(const QString & dir) {
	QStringList copies;
	for (const QString & name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
		if (COPY_NAME.match(name).hasMatch())
			copies.append(name);
	return copies;
}


void UserDatabaseFiles::reserveNamedIds(Database & db) {
	for (const auto & c : db.m_constructions)
		for (unsigned int matId : c.second.m_materialIds)
			db.reserveId(Database::T_Materials, matId);
	// an entry a damaged file lost may come back from its copy: its id stays its own
	const QString dir = db.userDir();
	for (const QString & name : copiesOfDamaged(dir)) {
		QByteArray bytes;
		QString reason;
		bool missing = false;
		if (!Database::readFileBytes(dir + "/" + name, bytes, reason, missing))
			continue;
		reserveIdsOfBrokenCopy(db, bytes);
		QXmlStreamReader reader(bytes);
		while (!reader.atEnd()) {
			reader.readNext();
			if (!reader.isStartElement())
				continue;
			const QXmlStreamAttributes attributes = reader.attributes();
			const QStringRef tag = reader.name();
			if (tag == QLatin1String("Material")) {
				// the material itself: an import of the same material may have its id back
				Material m;
				try {
					m.readXML(reader);
				}
				catch (BVX::Exception &) {
					continue;
				}
				db.reserveId(Database::T_Materials, m.m_id);
				if (!reader.hasError() && m.m_id != 0 && db.m_materialsInCopies.count(m.m_id) == 0)
					db.m_materialsInCopies[m.m_id] = m;
			}
			else if (tag == QLatin1String("ConstructionType"))
				db.reserveId(Database::T_Constructions, idAttribute(attributes, "id"));
			else if (tag == QLatin1String("Layer"))
				db.reserveId(Database::T_Materials, idAttribute(attributes, "materialId"));
			else if (tag == QLatin1String("WindowType"))
				db.reserveId(Database::T_Windows, idAttribute(attributes, "id"));
			else if (tag == QLatin1String("ShadingType"))
				db.reserveId(Database::T_ShadingTypes, idAttribute(attributes, "id"));
		}
	}
}


void UserDatabaseFiles::reserveIdsOfBrokenCopy(Database & db, const QByteArray & bytes) {
	// the XML reader stops at the first error (a copy is of a damaged file): the ids behind it
	// are read from the text, tag by tag
	static const QRegularExpression ENTRY("<(Material|ConstructionType|WindowType|ShadingType|Layer)\\b([^>]*)>");
	static const QRegularExpression ID("\\b(id|materialId)\\s*=\\s*[\"']([0-9]{1,9})[\"']");
	static const QRegularExpression NAME("\\bname\\s*=\\s*\"([^\"]*)\"|\\bname\\s*=\\s*'([^']*)'");
	const QString text = QString::fromUtf8(bytes);
	for (QRegularExpressionMatchIterator it = ENTRY.globalMatch(text); it.hasNext(); ) {
		const QRegularExpressionMatch entry = it.next();
		const QString tag = entry.captured(1);
		for (QRegularExpressionMatchIterator a = ID.globalMatch(entry.captured(2)); a.hasNext(); ) {
			const QRegularExpressionMatch attribute = a.next();
			const bool material = tag == "Layer" ? attribute.captured(1) == "materialId"
												 : tag == "Material" && attribute.captured(1) == "id";
			const unsigned int id = attribute.captured(2).toUInt();
			if (material) {
				db.reserveId(Database::T_Materials, id);
				db.m_materialIdsInCopies.insert(id);
			}
			else if (attribute.captured(1) == "id" && tag != "Layer") {
				const Database::Table t = tag == "ConstructionType" ? Database::T_Constructions
										: tag == "WindowType" ? Database::T_Windows : Database::T_ShadingTypes;
				db.reserveId(t, id);
				// the name as the copy's text has it: an entry of another name there is not the one imported
				const QRegularExpressionMatch name = NAME.match(entry.captured(2));
				QString named = name.captured(1) + name.captured(2);
				named.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'")
					.replace("&amp;", "&");
				db.m_namesInCopies[t].emplace(id, named);
			}
		}
	}
}


bool UserDatabaseFiles::hasChanges(const Database & db) {
	return itemsBytes(db.m_materials) != db.m_synced[Database::T_Materials]
		|| itemsBytes(db.m_constructions) != db.m_synced[Database::T_Constructions]
		|| itemsBytes(db.m_windows) != db.m_synced[Database::T_Windows]
		|| itemsBytes(db.m_shadingTypes) != db.m_synced[Database::T_ShadingTypes];
}


void UserDatabaseFiles::markSynced(Database & db) {
	db.m_synced[Database::T_Materials] = itemsBytes(db.m_materials);
	db.m_synced[Database::T_Constructions] = itemsBytes(db.m_constructions);
	db.m_synced[Database::T_Windows] = itemsBytes(db.m_windows);
	db.m_synced[Database::T_ShadingTypes] = itemsBytes(db.m_shadingTypes);
	for (unsigned int t = 0; t < Database::NUM_T; ++t) {
		db.m_stamps[t] = QtExt::FileStamp::of(db.userDir() + "/" + Database::fileName(Database::Table(t)));
		db.m_copiesSeen[t] = copiesOfTable(db.userDir(), Database::Table(t));
	}
}


UserDatabaseFiles::Outcome UserDatabaseFiles::read() {
	Outcome out;
	const QString dir = m_db.userDir();
	std::unique_ptr<FolderLock> lock;
	if (QDir(dir).exists()) {
		lock.reset(new FolderLock(dir, s_lockWaitMs, m_waitObserver));
		if (lock->isLocked())
			removeStrayFiles(dir);
		else
			// the order of the renames keeps every state a set: read it all the same
			BVX::BVX_Message(BVX::FormatText("%1, reading the user database without it.")
							 .arg(lock->errorString().toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
	}
	m_db.reload();
	// an id the files gave is never given again (rows F1 to F4), also where its entry was removed since
	const unsigned int idsGiven[Database::NUM_T] = {
		idsGivenBy(dir + "/" + Database::fileName(Database::T_Materials), m_db.m_materials),
		idsGivenBy(dir + "/" + Database::fileName(Database::T_Constructions), m_db.m_constructions),
		idsGivenBy(dir + "/" + Database::fileName(Database::T_Windows), m_db.m_windows),
		idsGivenBy(dir + "/" + Database::fileName(Database::T_ShadingTypes), m_db.m_shadingTypes)
	};
	RootRecords roots[Database::NUM_T];
	for (unsigned int t = 0; t < Database::NUM_T; ++t) {
		m_db.m_idsGiven[t] = idsGiven[t];
		m_db.reserveId(Database::Table(t), idsGiven[t]);
		roots[t] = rootRecordsOf(dir + "/" + Database::fileName(Database::Table(t)));
		m_db.m_lastWrite[t] = roots[t].newestWrite();
	}
	m_db.m_recordSeen[Database::T_Materials] = highestUserId(m_db.m_materials, roots[Database::T_Materials].m_idsGiven);
	m_db.m_recordSeen[Database::T_Constructions] = highestUserId(m_db.m_constructions,
																 roots[Database::T_Constructions].m_idsGiven);
	m_db.m_recordSeen[Database::T_Windows] = highestUserId(m_db.m_windows, roots[Database::T_Windows].m_idsGiven);
	m_db.m_recordSeen[Database::T_ShadingTypes] = highestUserId(m_db.m_shadingTypes,
																roots[Database::T_ShadingTypes].m_idsGiven);
	// the root's record went down below the writes' own: lowered by hand (the writes' record counts)
	for (unsigned int t = 0; t < Database::NUM_T; ++t)
		if (m_db.m_recordSeen[t] < roots[t].m_idsOfWrites) {
			const QString fileName = dir + "/" + Database::fileName(Database::Table(t));
			out.m_replacedFiles.append(fileName);
			BVX::BVX_Message(BVX::FormatText("The record of the ids given in database file '%1' is lower than its "
											 "writes recorded; no id given before is given again.")
							 .arg(fileName.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
		}
	out.m_lockRefused = lock && lock->state() == FolderLock::Refused;
	out.m_damagedFiles = m_db.m_damagedAtRead;
	out.m_copiesOfDamaged = m_db.m_copiesAtRead;
	out.m_copyFailures = m_db.m_copyFailuresAtRead;
	out.m_damage = m_db.m_damageAtRead;
	const int copies = copiesOfDamaged(dir).size();
	if (copies > MANY_COPIES) {
		out.m_copiesFolder = dir;
		out.m_copiesKept = copies;
		BVX::BVX_Message(BVX::FormatText("The user folder '%1' holds %2 copies of damaged database files, every read "
										 "of the user database reads them.").arg(dir.toStdString()).arg(copies),
						 BVX::MSG_WARNING, FUNC_ID, 1);
	}
	for (const auto & c : m_db.m_constructions)
		for (unsigned int matId : c.second.m_materialIds)
			if (m_db.material(matId) == nullptr)
				out.m_missingMaterials.append(QString("'%1' (#%2): #%3").arg(c.second.name()).arg(c.first).arg(matId));
	out.m_missingMaterials.removeDuplicates();
	// a materials file replaced alone: the layers name by id another material than they were built of
	const std::map<unsigned int, QString> builtOf =
			rootRecordsOf(dir + "/" + Database::fileName(Database::T_Constructions)).m_layerMaterials;
	m_db.m_layerMaterialsSeen = builtOf;
	for (const auto & c : m_db.m_constructions)
		for (unsigned int matId : c.second.m_materialIds) {
			const auto was = builtOf.find(matId);
			const Material * now = m_db.material(matId);
			if (c.second.m_builtin || was == builtOf.end() || now == nullptr || now->encodedName() == was->second)
				continue;
			Material before;
			before.setEncodedName(was->second);
			out.m_otherMaterials.append(QString("'%1' (#%2): '%3' -> '%4' (#%5)").arg(c.second.name()).arg(c.first)
										.arg(before.name(), now->name()).arg(matId));
		}
	out.m_otherMaterials.removeDuplicates();
	for (const QString & other : out.m_otherMaterials)
		BVX::BVX_Message(BVX::FormatText("Construction type %1: the materials file holds another material under the "
										 "id than the one it was built of.").arg(other.toStdString()),
						 BVX::MSG_WARNING, FUNC_ID, 1);
	for (const QString & missing : out.m_missingMaterials)
		BVX::BVX_Message(BVX::FormatText("Construction type %1 names a material that is in no database file.")
						 .arg(missing.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
	return out;
}


UserDatabaseFiles::Outcome UserDatabaseFiles::refresh() {
	return sync(Refresh, QtExt::WholeFileWriter::TakeLock);
}


UserDatabaseFiles::Outcome UserDatabaseFiles::write(bool rewriteAll, QtExt::WholeFileWriter::Locking locking) {
	// a file found damaged at the start is made whole again once its copy is kept
	if (rewriteAll || m_db.hasUserChanges() || !m_db.m_damagedAtRead.isEmpty())
		return sync(Write, locking);
	// without changes here only a file changed since (perhaps damaged) is looked at
	const QString dir = m_db.userDir();
	for (unsigned int t = 0; t < Database::NUM_T; ++t)
		if (!unchangedSince(m_db.m_stamps[t], dir + "/" + Database::fileName(Database::Table(t))))
			return sync(Write, locking);
	return Outcome();
}


void UserDatabaseFiles::setWaitObserver(const WaitObserver & observer) {
	m_waitObserver = observer;
}


UserDatabaseFiles::Outcome UserDatabaseFiles::sync(Mode mode, QtExt::WholeFileWriter::Locking locking) {
	try {
		return mergeAndTake(mode, locking);
	}
	catch (std::exception & ex) {
		// a fault of the merge itself: the tables and what they record change only once all is worked out
		Outcome out;
		out.m_ok = false;
		out.m_reason = QCoreApplication::translate("RM::UserDatabaseFiles",
				"The user database could not be merged with the files (%1); this window's tables "
				"are as they were").arg(QString::fromLocal8Bit(ex.what()));
		BVX::BVX_Message(out.m_reason.toStdString(), BVX::MSG_ERROR, FUNC_ID, 1);
		return out;
	}
}


UserDatabaseFiles::Outcome UserDatabaseFiles::mergeAndTake(Mode mode, QtExt::WholeFileWriter::Locking locking) {
	Outcome out;
	const QString dir = m_db.userDir();
	if (mode == Refresh && !QDir(dir).exists())
		return out;
	// create the whole path: below a fresh home not even the parent directories exist
	if (!QDir(dir).exists() && !QDir().mkpath(dir)) {
		BVX::BVX_Message(BVX::FormatText("Cannot create user database directory '%1'.").arg(dir.toStdString()),
						 BVX::MSG_ERROR, FUNC_ID, 1);
		out.m_ok = false;
		out.m_reason = QCoreApplication::translate("RM::UserDatabaseFiles", "Cannot create directory '%1'.").arg(dir);
		return out;
	}
	std::unique_ptr<FolderLock> lock;
	if (locking == QtExt::WholeFileWriter::TakeLock)
		lock.reset(new FolderLock(dir, s_lockWaitMs, m_waitObserver));
	if (lock && !lock->isLocked()) {
		out.m_lockRefused = lock->state() == FolderLock::Refused;
		out.m_lockWait = lock->waitEnd();
		out.m_lockFile = dir + "/" + LOCK_FILE;
		out.m_lockWaitMs = s_lockWaitMs;
		if (mode == Write) {
			BVX::BVX_Message(lock->errorString().toStdString(), BVX::MSG_ERROR, FUNC_ID, 1);
			out.m_ok = false;
			out.m_reason = lock->errorString();
			return out;
		}
		// a read: the order of the renames keeps every state a set
		BVX::BVX_Message(BVX::FormatText("%1, reading the user database without it.")
						 .arg(lock->errorString().toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
	}
	// the temporary files of a writer are stray only while the lock shows that no writer lives
	if (lock && lock->isLocked())
		removeStrayFiles(dir);
	else if (mode == Write)
		BVX::BVX_Message(BVX::FormatText("Writing the user database in '%1' without the lock of the folder.")
						 .arg(dir.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);

	const QString files[Database::NUM_T] = {
		dir + "/" + Database::fileName(Database::T_Materials), dir + "/" + Database::fileName(Database::T_Constructions),
		dir + "/" + Database::fileName(Database::T_Windows), dir + "/" + Database::fileName(Database::T_ShadingTypes)
	};
	if (mode == Refresh) {
		bool unchanged = true;
		for (unsigned int t = 0; t < Database::NUM_T; ++t)
			unchanged = unchanged && unchangedSince(m_db.m_stamps[t], files[t]);
		if (unchanged)
			return out;
	}

	// what the files hold now, merged with the changes made here
	MergedTable<Material> materials;
	MergedTable<ConstructionType> constructions;
	MergedTable<WindowType> windows;
	MergedTable<ShadingType> shadingTypes;
	readTable(m_db, &Database::readUserFile, files[Database::T_Materials], m_db.m_synced[Database::T_Materials], materials, out);
	readTable(m_db, &Database::readUserFile, files[Database::T_Constructions], m_db.m_synced[Database::T_Constructions], constructions, out);
	readTable(m_db, &Database::readUserFile, files[Database::T_Windows], m_db.m_synced[Database::T_Windows], windows, out);
	readTable(m_db, &Database::readUserFile, files[Database::T_ShadingTypes], m_db.m_synced[Database::T_ShadingTypes], shadingTypes, out);
	materials.m_copiesSince = idsOfCopiesSince(dir, Database::T_Materials, m_db.m_copiesSeen[Database::T_Materials]);
	constructions.m_copiesSince = idsOfCopiesSince(dir, Database::T_Constructions,
												   m_db.m_copiesSeen[Database::T_Constructions]);
	windows.m_copiesSince = idsOfCopiesSince(dir, Database::T_Windows, m_db.m_copiesSeen[Database::T_Windows]);
	shadingTypes.m_copiesSince = idsOfCopiesSince(dir, Database::T_ShadingTypes,
												  m_db.m_copiesSeen[Database::T_ShadingTypes]);
	// a file replaced by another program or whose record went down since this window read it
	RootRecords roots[Database::NUM_T];
	for (unsigned int t = 0; t < Database::NUM_T; ++t)
		roots[t] = rootRecordsOf(files[t]);
	const unsigned int recordNow[Database::NUM_T] = {
		highestUserId(materials.m_inFile, roots[Database::T_Materials].m_idsGiven),
		highestUserId(constructions.m_inFile, roots[Database::T_Constructions].m_idsGiven),
		highestUserId(windows.m_inFile, roots[Database::T_Windows].m_idsGiven),
		highestUserId(shadingTypes.m_inFile, roots[Database::T_ShadingTypes].m_idsGiven)
	};
	const auto noteTable = [&](auto & table, Database::Table t) {
		table.m_replaced = noteReplaced(m_db, t, files[t], roots[t], recordNow[t], table.m_complete, out);
	};
	noteTable(materials, Database::T_Materials);
	noteTable(constructions, Database::T_Constructions);
	noteTable(windows, Database::T_Windows);
	noteTable(shadingTypes, Database::T_ShadingTypes);
	// a damaged file is replaced only once its copy is on the disk: the entries it holds
	// beyond those this window read would be in no file
	QStringList noCopy;
	for (int i = 0; i < out.m_damagedFiles.size(); ++i)
		if (out.m_copiesOfDamaged.value(i).isEmpty())
			noCopy.append(QCoreApplication::translate("RM::UserDatabaseFiles",
					"'%1' could not be read completely and no copy of it could be made (%2), "
					"it is not replaced").arg(out.m_damagedFiles[i], out.m_copyFailures.value(i)));
	if (mode == Write && !noCopy.isEmpty()) {
		out.m_ok = false;
		out.m_reason = noCopy.join("\n");
		return out;
	}
	// an entry that moves takes an id above every id the tables, the files' layers and the copies
	// of damaged files name (the copies made just now included), and every id the files gave (rows F1
	// to F4: an entry another window removed keeps its id to itself)
	reserveNamedIds(m_db);
	const unsigned int givenThere[Database::NUM_T] = {
		idsGivenBy(files[Database::T_Materials], materials.m_inFile),
		idsGivenBy(files[Database::T_Constructions], constructions.m_inFile),
		idsGivenBy(files[Database::T_Windows], windows.m_inFile),
		idsGivenBy(files[Database::T_ShadingTypes], shadingTypes.m_inFile)
	};
	for (unsigned int t = 0; t < Database::NUM_T; ++t)
		m_db.reserveId(Database::Table(t), givenThere[t]);
	for (const auto & c : constructions.m_inFile)
		for (unsigned int matId : c.second.m_materialIds)
			m_db.reserveId(Database::T_Materials, matId);
	unsigned int counters[Database::NUM_T];
	std::copy(m_db.m_highestUserId, m_db.m_highestUserId + Database::NUM_T, counters);
	std::set<unsigned int> notOurs = ownIdsNamedForAnother(m_db, m_db.m_materials, m_db.m_synced[Database::T_Materials],
														   constructions, materials);
	for (unsigned int id : ownIdsGivenThere(m_db.m_materials, m_db.m_synced[Database::T_Materials], materials,
											m_db.m_idsGiven[Database::T_Materials], givenThere[Database::T_Materials]))
		notOurs.insert(id);
	mergeWithFile(materials, m_db.m_materials, m_db.m_synced[Database::T_Materials], counters[Database::T_Materials],
				  out.m_setAside, true, notOurs);
	// this window's construction types name its materials where they moved: one equal to the
	// file's by id may mean another material now
	std::map<unsigned int, ConstructionType> ownConstructions = m_db.m_constructions;
	for (auto & e : ownConstructions)
		if (!e.second.m_builtin)
			followMaterials(e.second, materials.m_movedOurs);
	// at the close an entry a Load moved aside may be another window's older version: left out
	// (at a Load the window's room may name it still)
	static const MovedAtLoad NONE_MOVED[Database::NUM_T];
	const MovedAtLoad * moved = mode == Write ? m_db.m_movedAtLoad : NONE_MOVED;
	const std::map<unsigned int, QByteArray> * synced = m_db.m_synced;
	mergeWithFile(constructions, withoutStaleMoved(ownConstructions, moved[Database::T_Constructions], constructions,
				  synced[Database::T_Constructions]), synced[Database::T_Constructions],
				  counters[Database::T_Constructions], out.m_setAside);
	mergeWithFile(windows, withoutStaleMoved(m_db.m_windows, moved[Database::T_Windows], windows, synced[Database::T_Windows]),
				  synced[Database::T_Windows], counters[Database::T_Windows], out.m_setAside);
	mergeWithFile(shadingTypes, withoutStaleMoved(m_db.m_shadingTypes, moved[Database::T_ShadingTypes], shadingTypes,
				  synced[Database::T_ShadingTypes]), synced[Database::T_ShadingTypes],
				  counters[Database::T_ShadingTypes], out.m_setAside);
	followMovedMaterials(constructions, materials, m_db.m_synced[Database::T_Constructions], m_db, out.m_setAside);
	keepTheirCopiesOnceAsHeld(constructions, materials, m_db.m_materials, m_db.m_synced[Database::T_Materials]);
	// the file's record of the layers' materials first; what this window read stays for a material no file
	// holds (a hand edit may have taken the record from the file)
	std::map<unsigned int, QString> recorded = roots[Database::T_Constructions].m_layerMaterials;
	recorded.insert(m_db.m_layerMaterialsSeen.begin(), m_db.m_layerMaterialsSeen.end());
	keepLostLayersUnbound(constructions, materials, ownConstructions, m_db.m_materials, m_db.m_synced[Database::T_Materials],
						  recorded, counters[Database::T_Materials]);

	// two entries of one name would leave the user guessing which is which
	const std::map<unsigned int, QByteArray> * syncedNow = m_db.m_synced;
	const std::set<QString> * met = m_db.m_namesMetAtLoad;
	if (mode == Write) {
		nameEntriesApart(materials, m_db.m_materials, syncedNow[Database::T_Materials], met[Database::T_Materials],
						 true, out.m_setAside);
		nameEntriesApart(constructions, m_db.m_constructions, syncedNow[Database::T_Constructions],
						 met[Database::T_Constructions], false, out.m_setAside);
		nameEntriesApart(windows, m_db.m_windows, syncedNow[Database::T_Windows], met[Database::T_Windows],
						 false, out.m_setAside);
		nameEntriesApart(shadingTypes, m_db.m_shadingTypes, syncedNow[Database::T_ShadingTypes],
						 met[Database::T_ShadingTypes], false, out.m_setAside);
	}
	// the files record every id given: those of the entries written, of the ids this window's counters passed
	const unsigned int idsGiven[Database::NUM_T] = {
		highestUserId(materials.m_items, counters[Database::T_Materials]),
		highestUserId(constructions.m_items, counters[Database::T_Constructions]),
		highestUserId(windows.m_items, counters[Database::T_Windows]),
		highestUserId(shadingTypes.m_items, counters[Database::T_ShadingTypes])
	};
	// each file written records its write; one whose content stays records none
	const std::map<unsigned int, QString> layersBuiltOf = materialsOfLayers(constructions.m_items, materials.m_items,
																			recorded);
	const QString layerMaterials = layerMaterialsText(layersBuiltOf);
	const QString writes[Database::NUM_T] = {
		writesToRecord("Material", materials.m_items, roots[Database::T_Materials],
					   idsGiven[Database::T_Materials]),
		writesToRecord("ConstructionType", constructions.m_items,
					   roots[Database::T_Constructions], idsGiven[Database::T_Constructions], layerMaterials),
		writesToRecord("Window", windows.m_items, roots[Database::T_Windows],
					   idsGiven[Database::T_Windows]),
		writesToRecord("ShadingType", shadingTypes.m_items,
					   roots[Database::T_ShadingTypes], idsGiven[Database::T_ShadingTypes])
	};
	if (mode == Write && !replaceFiles(setSteps(files, idsGiven, writes, layerMaterials, materials, constructions,
												windows, shadingTypes), out))
		return out;

	// what a Load records, worked out before the tables change: the window's state changes whole
	MovedAtLoad movedAtLoad[Database::NUM_T];
	std::map<unsigned int, QByteArray> syncedAtLoad[Database::NUM_T];
	std::set<QString> namesMet[Database::NUM_T];
	if (mode == Refresh) {
		for (unsigned int t = 0; t < Database::NUM_T; ++t)
			namesMet[t] = m_db.m_namesMetAtLoad[t];
		noteNamesMet(materials, m_db.m_materials, namesMet[Database::T_Materials]);
		noteNamesMet(constructions, m_db.m_constructions, namesMet[Database::T_Constructions]);
		noteNamesMet(windows, m_db.m_windows, namesMet[Database::T_Windows]);
		noteNamesMet(shadingTypes, m_db.m_shadingTypes, namesMet[Database::T_ShadingTypes]);
		movedAtLoad[Database::T_Materials] = m_db.m_movedAtLoad[Database::T_Materials];
		movedAtLoad[Database::T_Constructions] = noteMovedAtLoad(constructions, m_db.m_movedAtLoad[Database::T_Constructions]);
		movedAtLoad[Database::T_Windows] = noteMovedAtLoad(windows, m_db.m_movedAtLoad[Database::T_Windows]);
		movedAtLoad[Database::T_ShadingTypes] = noteMovedAtLoad(shadingTypes, m_db.m_movedAtLoad[Database::T_ShadingTypes]);
		// the files as read: what this window holds beyond them is its own change, written at the close
		syncedAtLoad[Database::T_Materials] = syncedAfterLoad(materials, m_db.m_synced[Database::T_Materials]);
		syncedAtLoad[Database::T_Constructions] = syncedAfterLoad(constructions, m_db.m_synced[Database::T_Constructions]);
		syncedAtLoad[Database::T_Windows] = syncedAfterLoad(windows, m_db.m_synced[Database::T_Windows]);
		syncedAtLoad[Database::T_ShadingTypes] = syncedAfterLoad(shadingTypes, m_db.m_synced[Database::T_ShadingTypes]);
	}

	// every table takes its items, changed or not: no short-circuit
	bool changed = takeItems(m_db.m_materials, materials.m_items);
	changed = takeItems(m_db.m_constructions, constructions.m_items) || changed;
	changed = takeItems(m_db.m_windows, windows.m_items) || changed;
	changed = takeItems(m_db.m_shadingTypes, shadingTypes.m_items) || changed;
	out.m_tablesChanged = changed;
	if (changed)
		m_db.m_modified = true;
	m_db.m_layerMaterialsSeen = layersBuiltOf;
	std::copy(counters, counters + Database::NUM_T, m_db.m_highestUserId);
	m_db.m_highestUserId[Database::T_Materials] = highestUserId(m_db.m_materials, counters[Database::T_Materials]);
	m_db.m_highestUserId[Database::T_Constructions] = highestUserId(m_db.m_constructions, counters[Database::T_Constructions]);
	m_db.m_highestUserId[Database::T_Windows] = highestUserId(m_db.m_windows, counters[Database::T_Windows]);
	m_db.m_highestUserId[Database::T_ShadingTypes] = highestUserId(m_db.m_shadingTypes, counters[Database::T_ShadingTypes]);
	reserveNamedIds(m_db);
	// what the files know as given now: at a close what it wrote, at a Load what it read
	for (unsigned int t = 0; t < Database::NUM_T; ++t)
		m_db.m_idsGiven[t] = std::max(m_db.m_idsGiven[t], mode == Write ? idsGiven[t] : givenThere[t]);
	if (mode == Write) {
		markSynced(m_db);
		for (unsigned int t = 0; t < Database::NUM_T; ++t) {
			m_db.m_movedAtLoad[t].clear();
			m_db.m_namesMetAtLoad[t].clear();
			m_db.m_lastWrite[t] = writes[t].section(' ', 0, 0).section(':', 0, 0);
			m_db.m_recordSeen[t] = idsGiven[t];
		}
		m_db.m_damagedAtRead.clear();
		m_db.m_copiesAtRead.clear();
		m_db.m_copyFailuresAtRead.clear();
		m_db.m_damageAtRead.clear();
		return out;
	}
	// a file found damaged at a Load is made whole at the close, as one found at the start
	for (int i = 0; i < out.m_damagedFiles.size(); ++i)
		if (!m_db.m_damagedAtRead.contains(out.m_damagedFiles[i])) {
			m_db.m_damagedAtRead.append(out.m_damagedFiles[i]);
			m_db.m_copiesAtRead.append(out.m_copiesOfDamaged.value(i));
			m_db.m_copyFailuresAtRead.append(out.m_copyFailures.value(i));
			m_db.m_damageAtRead.append(out.m_damage.value(i));
		}
	// a file not read completely still hides what it held when read whole: its copies count as made since
	const bool complete[Database::NUM_T] = { materials.m_complete, constructions.m_complete, windows.m_complete,
											 shadingTypes.m_complete };
	const bool removed[Database::NUM_T] = { materials.m_fileRemoved, constructions.m_fileRemoved,
											windows.m_fileRemoved, shadingTypes.m_fileRemoved };
	for (unsigned int t = 0; t < Database::NUM_T; ++t) {
		m_db.m_movedAtLoad[t].swap(movedAtLoad[t]);
		m_db.m_namesMetAtLoad[t].swap(namesMet[t]);
		m_db.m_synced[t].swap(syncedAtLoad[t]);
		// a file removed keeps the stamp of the one read: the close writes it again
		if (!removed[t])
			m_db.m_stamps[t] = QtExt::FileStamp::of(files[t]);
		// a damaged file's records (none where it was emptied) are not what this window read whole: a
		// file another window writes whole from it still lacks the write this window knows
		if (complete[t]) {
			m_db.m_lastWrite[t] = roots[t].newestWrite();
			m_db.m_recordSeen[t] = recordNow[t];
			m_db.m_copiesSeen[t] = copiesOfTable(dir, Database::Table(t));
		}
	}
	return out;
}

} // namespace RM
