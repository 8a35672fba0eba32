#include "QtExt_WholeFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <limits>

#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_PlatformFiles.h>

#include "QtExt_FileOwner.h"
#include "QtExt_FileStamp.h"
#include "QtExt_SetRecord.h"
#include "QtExt_SystemError.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace QtExt {

namespace {

QString notOpenText() {
	return QCoreApplication::translate("QtExt::WholeFileWriter", "File is not open for writing");
}

QString createdMeanwhileText(const QString & fileName) {
	return QCoreApplication::translate("QtExt::WholeFileWriter", "'%1' was created by another program meanwhile and is left as it is")
			.arg(fileName);
}

} // namespace


WholeFileWriter::WholeFileWriter(const QString & fileName, Sync sync, Links links) :
	m_fileName(fileName),
#ifdef Q_OS_UNIX
	m_links(links),
#else
	m_links(FollowLinks),
#endif
	m_saveFile(fileName),
	m_sync(sync),
	m_failed(false),
	m_finished(false),
	m_committed(false)
{
	Q_UNUSED(links)
}


WholeFileWriter::~WholeFileWriter() {
	if (file().isOpen() && !m_committed)
		cancel();
}


void WholeFileWriter::takePermissionsOf(const QString & fileName) {
	m_permissionsOf = fileName;
}


const char * const WholeFileWriter::TEMPORARY_MARK = ".caldoryne-tmp";
const char * const WholeFileWriter::KEPT_MARK = ".caldoryne-kept";
const char * const WholeFileWriter::SET_MARK = ".caldoryne-set";


bool WholeFileWriter::isTemporaryOf(const QString & entryName, const QString & targetName, const QString & suffix) {
	return SetRecord::isMarkedNameOf(entryName, targetName, QLatin1String(TEMPORARY_MARK) + suffix);
}


bool WholeFileWriter::isLeftoverOf(const QString & entryName, const QString & targetName) {
	// a journal is written under a temporary name of its own and only then given its name
	return isTemporaryOf(entryName, targetName)
			|| SetRecord::isMarkedNameOf(entryName, targetName, QLatin1String(SET_MARK) + QLatin1String(TEMPORARY_MARK));
}


bool WholeFileWriter::isTemporaryOfAStagedCopyOf(const QString & entryName, const QString & targetName,
												 const QString & suffix) {
	// "." + the staged copy's name + "." + random part + mark
	const QString mark = QLatin1String(TEMPORARY_MARK);
	if (!entryName.startsWith('.') || !entryName.endsWith(mark))
		return false;
	const QString inner = entryName.mid(1, entryName.size() - 1 - mark.size());
	const int dot = inner.lastIndexOf('.');
	return dot > 0 && isTemporaryOf(inner.left(dot), targetName, suffix) && isTemporaryOf(entryName, inner.left(dot));
}


QString WholeFileWriter::temporaryNameOf(const QString & fileName, const QString & suffix) {
	const QFileInfo target(fileName);
	const QString mark = QLatin1String(TEMPORARY_MARK) + suffix;
	return target.absolutePath() + "/." + SetRecord::markedBaseOf(target.fileName(), mark) + "."
			+ QString::number(QRandomGenerator::global()->generate64(), 36) + mark;
}


namespace {

/*! Whether the marked file at path is another user's (a clean-up leaves it; told in the log). */
bool isOtherUsers(const QString & path) {
	const QString other = FileOwner::otherOwnerOf(path);
	if (other.isEmpty())
		return false;
	BVX::BVX_Message(BVX::FormatText("Left %1: it is named like a temporary file of this program.")
					 .arg(other.toStdString()), BVX::MSG_WARNING, "[WholeFileWriter]", 1);
	return true;
}

} // namespace


int WholeFileWriter::removeTemporariesOf(const QString & fileName, int olderThanSeconds) {
	const QFileInfo target(fileName);
	const QDateTime before = QDateTime::currentDateTime().addSecs(-olderThanSeconds);
	QDir folder(target.absolutePath());
	int removed = 0;
	for (const QFileInfo & f : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
		// the writer's own marked files only: a link of such a name is no file of a writer
		if (f.isSymLink() || !isLeftoverOf(f.fileName(), target.fileName()) || (olderThanSeconds > 0 && f.lastModified() > before)
				|| isOtherUsers(folder.filePath(f.fileName())))
			continue;
		if (folder.remove(f.fileName()))
			++removed;
	}
	return removed;
}


bool WholeFileWriter::open(QIODevice::OpenMode mode) {
	errno = 0;
	if (usesEntryFile() ? openEntryFile(mode) : m_saveFile.open(QIODevice::WriteOnly | mode))
		return true;
	setFailed(systemReason());
	return false;
}


#ifdef Q_OS_UNIX
namespace {

/*! The file a chain of links at fileName ends in (fileName itself when it is no link). */
QString linkTarget(const QString & fileName) {
	QString name = fileName;
	for (int depth = 0; depth < 40; ++depth) {
		const QFileInfo info(name);
		if (!info.isSymLink())
			return name;
		name = info.symLinkTarget();
	}
	return name;
}

} // namespace
#endif


bool WholeFileWriter::openEntryFile(QIODevice::OpenMode mode) {
#ifdef Q_OS_UNIX
	// FollowLinks: the file at the end of a link is replaced, the link stays
	m_targetName = m_links == FollowLinks ? linkTarget(m_fileName) : m_fileName;
	struct stat existing;
	if (::lstat(QFile::encodeName(m_targetName).constData(), &existing) == 0) {
		// a file the user made read-only is kept, as QSaveFile keeps it for FollowLinks
		if (S_ISREG(existing.st_mode) && !BVX::writable_by_mode(existing.st_mode, existing.st_uid, existing.st_gid)) {
			setFailed(QCoreApplication::translate("QtExt::WholeFileWriter", "Existing file %1 is not writable").arg(m_fileName));
			return false;
		}
		// known before anything is written (the rename would fail at the end)
		if (S_ISDIR(existing.st_mode)) {
			errno = EISDIR;
			return false;
		}
	}
	const QFileInfo target(m_targetName);
	const QString prefix = target.absolutePath() + "/." + SetRecord::markedBaseOf(target.fileName(), QLatin1String(TEMPORARY_MARK)) + ".";
	// a fresh name that nobody can have planted: O_EXCL refuses an existing entry, link or not
	int fd = -1;
	QString tmpName;
	for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
		tmpName = prefix + QString::number(QRandomGenerator::global()->generate64(), 36) + QLatin1String(TEMPORARY_MARK);
		fd = ::open(QFile::encodeName(tmpName).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		if (fd < 0 && errno != EEXIST)
			return false;
		// held until it is put in place or removed: a clean-up leaves a living writer's file alone;
		// one that took it in the moment before the hold leaves the name to a fresh try
		if (fd < 0)
			continue;
		::flock(fd, LOCK_EX | LOCK_NB);
		struct stat opened, named;
		if (::fstat(fd, &opened) != 0 || ::lstat(QFile::encodeName(tmpName).constData(), &named) != 0
				|| opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
			::close(fd);
			fd = -1;
		}
	}
	if (fd < 0)
		return false;
	// the given file's permissions, else those of the file replaced (not of a link's target)
	struct stat st;
	const bool keepMode = m_permissionsOf.isEmpty()
			? ::lstat(QFile::encodeName(m_targetName).constData(), &st) == 0 && S_ISREG(st.st_mode)
			: ::stat(QFile::encodeName(m_permissionsOf).constData(), &st) == 0;
	// a file system that keeps no permissions (FAT through FUSE, a share that refuses chmod)
	// gives the new file its own: a permission it cannot keep is no failed write
	if (keepMode && permissionCall(fd, st.st_mode & 07777) != 0 && !isPermissionNotKept(errno)) {
		const int err = errno;
		::close(fd);
		::unlink(QFile::encodeName(tmpName).constData());
		errno = err;
		return false;
	}
	m_tempName = tmpName;
	if (m_entryFile.open(fd, QIODevice::WriteOnly | mode, QFileDevice::AutoCloseHandle))
		return true;
	::close(fd);
	::unlink(QFile::encodeName(tmpName).constData());
	return false;
#else
	Q_UNUSED(mode)
	return false;
#endif
}


void WholeFileWriter::cancel() {
	if (!usesEntryFile()) {
		m_saveFile.cancelWriting();
		return;
	}
	if (m_entryFile.isOpen())
		m_entryFile.close();
	if (!m_tempName.isEmpty())
		QFile::remove(m_tempName);
	m_tempName.clear();
}


#ifdef Q_OS_UNIX
namespace {

/*! Renames from to to only while no entry is at to (errno EEXIST otherwise). */
int renameNoReplace(const char * from, const char * to) {
	if (WholeFileWriter::renameat2Call(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
		return 0;
	if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
		return -1;
	// a file system without that rename: a hard link too is made only where no entry is
	if (WholeFileWriter::linkCall(from, to) == 0) {
		::unlink(from);
		return 0;
	}
	if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP)
		return -1;
	// nor links (FAT): the name is taken first by an exclusive create, which holds on every file
	// system, and then replaced by the file; one another program made meanwhile is refused
	const int fd = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
	if (fd < 0)
		return -1;
	::close(fd);
	if (WholeFileWriter::renameCall(from, to) == 0)
		return 0;
	const int err = errno;
	::unlink(to);
	errno = err;
	return -1;
}

} // namespace
#endif


bool WholeFileWriter::replaceTarget(bool noReplace) {
	if (!usesEntryFile())
		return m_saveFile.commit();
	m_entryFile.close();
	const QByteArray from = QFile::encodeName(m_tempName);
	const QByteArray to = QFile::encodeName(m_targetName);
	// rename() replaces the directory entry itself: a link there is replaced, its target untouched
#ifdef Q_OS_UNIX
	const int res = noReplace ? renameNoReplace(from.constData(), to.constData()) : std::rename(from.constData(), to.constData());
#else
	Q_UNUSED(noReplace)
	const int res = std::rename(from.constData(), to.constData());
#endif
	if (res == 0) {
		m_tempName.clear();
		return true;
	}
	const int err = errno;
	m_createdMeanwhile = noReplace && err == EEXIST;
	QFile::remove(m_tempName);
	m_tempName.clear();
	errno = err;
	return false;
}


bool WholeFileWriter::write(const char * data, qint64 size) {
	if (m_failed || !file().isOpen()) {
		setFailed(notOpenText());
		return false;
	}
	qint64 done = 0;
	while (done < size) {
		errno = 0;
		const qint64 n = file().write(data + done, size - done);
		// a short write is repeated: the next one fails with the reason (no space, file too large)
		if (n <= 0) {
			setFailed(systemReason());
			return false;
		}
		done += n;
	}
	return true;
}


void WholeFileWriter::fail(const QString & reason) {
	setFailed(reason);
}


bool WholeFileWriter::finish() {
	if (m_finished)
		return !m_failed;
	if (!file().isOpen()) {
		setFailed(notOpenText());
		return false;
	}
	m_finished = true;
	if (!m_failed && file().error() != QFileDevice::NoError)
		setFailed(systemReason());
	errno = 0;
	if (!m_failed && !file().flush())
		setFailed(systemReason());
	// after the flush a write error may only show in the file's error state
	if (!m_failed && file().error() != QFileDevice::NoError)
		setFailed(systemReason());
#ifdef Q_OS_UNIX
	// the data must be on the disk before the rename makes it the file
	errno = 0;
	if (!m_failed && m_sync == SyncToDisk && ::fsync(file().handle()) != 0)
		setFailed(SystemError::text(errno));
#endif
	if (m_failed)
		cancel();
	return !m_failed;
}


bool WholeFileWriter::commit() {
	return commitTarget(false);
}


bool WholeFileWriter::commitNew() {
	return commitTarget(true);
}


bool WholeFileWriter::commitTarget(bool noReplace) {
	if (!finish())
		return false;
	m_committed = true;
	errno = 0;
	if (!replaceTarget(noReplace)) {
		setFailed(m_createdMeanwhile ? createdMeanwhileText(m_fileName)
									 : systemReason());
		return false;
	}
	return true;
}


#ifdef Q_OS_UNIX
namespace {

/*! Keeps the entry name (a regular file or a link) under the free name keep: a hard link, or where
	the file system has none (FAT), a copy of a regular file made only where no entry is. */
bool keepEntry(const QByteArray & name, const struct stat & st, const QByteArray & keep) {
	if (::linkat(AT_FDCWD, name.constData(), AT_FDCWD, keep.constData(), 0) == 0)
		return true;
	if ((errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS)
			|| !S_ISREG(st.st_mode))
		return false;
	std::string content;
	const std::string reason = BVX::read_input_file(name.toStdString(), static_cast<unsigned long long>(st.st_size), content);
	if (!reason.empty()) {
		errno = EIO;
		return false;
	}
	const int fd = ::open(keep.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, st.st_mode & 07777);
	if (fd < 0)
		return false;
	std::size_t done = 0;
	while (done < content.size()) {
		const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
		if (n <= 0)
			break;
		done += static_cast<std::size_t>(n);
	}
	const int err = errno;
	if (::close(fd) == 0 && done == content.size())
		return true;
	::unlink(keep.constData());
	errno = err != 0 ? err : EIO;
	return false;
}

} // namespace
#endif


#ifdef Q_OS_UNIX
namespace {

/*! A fresh name beside target ending in mark: ".NAME.<random>" and the mark (for a long name its
	shortened base in place of NAME). */
QString markedNameOf(const QString & target, const char * mark) {
	const QFileInfo info(target);
	return info.absolutePath() + "/." + SetRecord::markedBaseOf(info.fileName(), QLatin1String(mark)) + "."
			+ QString::number(QRandomGenerator::global()->generate64(), 36) + QLatin1String(mark);
}

/*! The journal of a set while its files are put in place: what is kept where and which written
	file replaces which. It is made under a temporary name, held and written, and only then given
	its name, so a clean-up never finds it without its writer while that one lives. */
class SetJournal {
public:
	~SetJournal() { remove(); }
	/*! False (and no journal) where it cannot be written: the set is then put in place without one. */
	bool start(const QString & beside, const QByteArray & content) {
		const QString name = markedNameOf(beside, WholeFileWriter::SET_MARK);
		const QString temp = name + QLatin1String(WholeFileWriter::TEMPORARY_MARK);
		m_fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
		if (m_fd < 0)
			return false;
		if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0 || !writeAll(content)
				|| std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(name).constData()) != 0) {
			::close(m_fd);
			m_fd = -1;
			::unlink(QFile::encodeName(temp).constData());
			return false;
		}
		m_name = name;
		return true;
	}
	/*! From here the set goes back to its earlier files. */
	void markRollback() {
		if (m_fd >= 0)
			writeAll("rollback\n");
	}
	void remove() {
		if (m_fd < 0)
			return;
		::unlink(QFile::encodeName(m_name).constData());
		::close(m_fd);
		m_fd = -1;
	}
private:
	bool writeAll(const QByteArray & bytes) {
		qint64 done = 0;
		while (done < bytes.size()) {
			const ssize_t n = ::write(m_fd, bytes.constData() + done, std::size_t(bytes.size() - done));
			if (n <= 0)
				return false;
			done += n;
		}
		return true;
	}
	int		m_fd = -1;
	QString	m_name;
};

} // namespace
#endif


bool WholeFileWriter::commitSet(const std::vector<WholeFileWriter *> & set, std::size_t & failed, QStringList & lost,
								const std::function<void(const QString &)> & afterRename)
{
	lost.clear();
	// per writer the name of the kept earlier version, empty where there was none
	std::vector<QString> kept(set.size());
	const auto targetOf = [](const WholeFileWriter & w) { return w.m_targetName.isEmpty() ? w.m_fileName : w.m_targetName; };
	const auto dropKept = [&kept]() {
		for (const QString & k : kept)
			if (!k.isEmpty())
				QFile::remove(k);
	};
#ifdef Q_OS_UNIX
	SetJournal journal;
#endif
	const auto fail = [&](std::size_t i, const QString & reason) {
		failed = i;
		if (!reason.isEmpty())
			set[i]->setFailed(reason);
		for (WholeFileWriter * w : set)
			if (!w->m_committed)
				w->cancel();
		dropKept();
#ifdef Q_OS_UNIX
		journal.remove();
#endif
		return false;
	};
	// every file is written whole before any earlier one is touched
	for (std::size_t i = 0; i < set.size(); ++i) {
		WholeFileWriter & w = *set[i];
		if (w.m_failed || !w.file().isOpen())
			return fail(i, w.m_error.isEmpty() ? notOpenText() : QString());
		if (!w.finish())
			return fail(i, QString());
	}
#ifdef Q_OS_UNIX
	std::vector<QString> toKeep(set.size());
	// the journal names entries of its own folder, so a copy of the folder completes itself; a set
	// across folders (a project reached through a link) goes without one
	SetRecord record;
	bool journalled = !set.empty();
	const QString folder = set.empty() ? QString() : QFileInfo(targetOf(*set.front())).absolutePath();
	for (std::size_t i = 0; i < set.size(); ++i) {
		const QString target = targetOf(*set[i]);
		struct stat st;
		QByteArray keptDigest;
		if (::lstat(QFile::encodeName(target).constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
			toKeep[i] = markedNameOf(target, KEPT_MARK);
			// the content, not the file: a kept hard link changes with an edit in place
			keptDigest = S_ISREG(st.st_mode) ? FileStamp::of(target).digest() : QByteArray();
		}
		const QFileInfo info(target);
		const QFileInfo temp(set[i]->m_tempName);
		// what the next start finds at the target is known as this set's by its digest
		const QByteArray digest = FileStamp::of(set[i]->m_tempName).digest();
		journalled = journalled && info.absolutePath() == folder && temp.absolutePath() == folder && !digest.isEmpty()
				&& (toKeep[i].isEmpty() || !keptDigest.isEmpty());
		record.m_entries.push_back(SetRecord::Entry{ info.fileName(), toKeep[i].isEmpty() ? QString() : QFileInfo(toKeep[i]).fileName(),
													  temp.fileName(), digest, keptDigest });
	}
	if (journalled)
		journal.start(targetOf(*set.front()), record.toBytes());
	for (std::size_t i = 0; i < set.size(); ++i) {
		if (toKeep[i].isEmpty())
			continue;
		const QString target = targetOf(*set[i]);
		const QByteArray name = QFile::encodeName(target);
		struct stat st;
		if (::lstat(name.constData(), &st) != 0 || S_ISDIR(st.st_mode))
			continue;
		if (!keepEntry(name, st, QFile::encodeName(toKeep[i])))
			return fail(i, QCoreApplication::translate("QtExt::WholeFileWriter",
					"'%1' cannot be kept until the whole set is written (%2); no file was replaced")
						.arg(target, SystemError::text(errno)));
		kept[i] = toKeep[i];
	}
#endif
	for (std::size_t i = 0; i < set.size(); ++i) {
		if (set[i]->commit()) {
			if (afterRename)
				afterRename(set[i]->fileName());
			continue;
		}
#ifdef Q_OS_UNIX
		journal.markRollback();
#endif
		// back to the earlier set, in the reverse order of the renames: the kept versions return,
		// files that were not there go again
		for (std::size_t j = i; j-- > 0; ) {
			const QString target = targetOf(*set[j]);
			const bool back = kept[j].isEmpty() ? QFile::remove(target)
								: std::rename(QFile::encodeName(kept[j]).constData(), QFile::encodeName(target).constData()) == 0;
			// a version that cannot return stays under its kept name, which the caller names and
			// no clean-up takes
			if (!back)
				lost << QCoreApplication::translate("QtExt::WholeFileWriter", "%1 (its earlier version is '%2')").arg(target, kept[j]);
			kept[j].clear();
		}
		return fail(i, QString());
	}
	dropKept();
	return true;
}


#ifdef Q_OS_UNIX
namespace {

/*! What is at an entry: nothing, a regular file, or anything else (a link, a folder, a pipe). */
enum EntryKind { NoEntry, RegularFile, OtherEntry };

EntryKind kindOf(const QString & path) {
	struct stat st;
	if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
		return errno == ENOENT ? NoEntry : OtherEntry;
	return S_ISREG(st.st_mode) ? RegularFile : OtherEntry;
}

/*! Whether the regular file at path holds the bytes of digest (hex SHA-256). */
bool holdsDigest(const QString & path, const QByteArray & digest) {
	return !digest.isEmpty() && FileStamp::of(path).digest() == digest;
}

/*! Whether two regular files are one (a kept version is a hard link) or hold the same bytes (a copy). */
bool sameBytes(const QString & a, const QString & b) {
	struct stat sa, sb;
	if (::lstat(QFile::encodeName(a).constData(), &sa) != 0 || ::lstat(QFile::encodeName(b).constData(), &sb) != 0)
		return false;
	if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino)
		return true;
	const QByteArray da = FileStamp::of(a).digest();
	return sa.st_size == sb.st_size && !da.isEmpty() && da == FileStamp::of(b).digest();
}

/*! A rename of making a killed set whole. Undone by the rename back and, where refill is given,
	by keeping refill at to again: the target the rename replaced, which refill still holds. */
struct SetMove {
	QString m_from;
	QString m_to;
	QString m_refill;
};

/*! What makes a killed set whole: first the renames, each of which can be undone; only once all of
	them succeeded the removals of the set's own files (its temporaries and kept versions). */
struct SetPlan {
	std::vector<SetMove>	m_moves;
	QStringList				m_removals;
	QStringList				m_done;
	/*! What was done to each file of m_done. */
	std::vector<WholeFileWriter::KilledSets::Action>	m_actions;
};

/*! The plan that makes the set of record in dir whole, or why it is left as it is. Every file a
	step replaces or removes is the set's: a temporary or kept version of its marks, or a target
	that holds what the set wrote or what it held when the set began. A plan cut by a kill or
	stopped by a failing step leaves a state the same journal is carried out from again. */
QString killedSetSteps(const SetRecord & record, const QDir & dir, SetPlan & plan) {
	using Action = WholeFileWriter::KilledSets::Action;
	const QString notWritten = QCoreApplication::translate("QtExt::WholeFileWriter", "'%1' is no file the set wrote or kept");
	const QString changed = QCoreApplication::translate("QtExt::WholeFileWriter", "'%1' changed since the set began");
	bool anyRenamed = false;
	for (const SetRecord::Entry & e : record.m_entries) {
		for (const QString & n : { e.m_target, e.m_kept, e.m_temp }) {
			if (!n.isEmpty() && kindOf(dir.filePath(n)) == OtherEntry)
				return QCoreApplication::translate("QtExt::WholeFileWriter", "'%1' is a link, a folder or no file of this program").arg(n);
			// another user's file at any of its names: its content proves nothing
			const QString other = n.isEmpty() ? QString() : FileOwner::otherOwnerOf(dir.filePath(n));
			if (!other.isEmpty())
				return other;
		}
		anyRenamed = anyRenamed || kindOf(dir.filePath(e.m_temp)) == NoEntry;
	}
	if (record.m_rollback && record.m_firstForm)	// row J3
		return QCoreApplication::translate("QtExt::WholeFileWriter", "it takes a set back without the digests that show the files it wrote");
	for (const SetRecord::Entry & e : record.m_entries) {
		const QString target = dir.filePath(e.m_target);
		const QString temp = dir.filePath(e.m_temp);
		const QString kept = e.m_kept.isEmpty() ? QString() : dir.filePath(e.m_kept);
		const bool hasTemp = kindOf(temp) == RegularFile;
		const bool hasKept = !kept.isEmpty() && kindOf(kept) == RegularFile;
		const bool hasTarget = kindOf(target) == RegularFile;
		const bool holdsWritten = hasTarget && holdsDigest(target, e.m_digest);
		// the target as the set found it: by the content recorded then (a kept hard link changes with
		// an edit in place), by the kept version in journals without it; nothing where it found none
		const bool asItWas = kept.isEmpty() ? !hasTarget
				: hasTarget && (record.m_keptDigests ? holdsDigest(target, e.m_keptDigest) : hasKept && sameBytes(target, kept));
		if (record.m_rollback) {
			// row J2 taken back: the kept versions return, files that were not there go
			if (holdsWritten && !asItWas) {
				if (!kept.isEmpty() && !hasKept)
					return QCoreApplication::translate("QtExt::WholeFileWriter", "the earlier version of '%1' is gone").arg(e.m_target);
				// the written file goes under its temporary name first: a rename undoes it
				plan.m_moves.push_back({ target, temp, QString() });
				if (hasKept)
					plan.m_moves.push_back({ kept, target, QString() });
				plan.m_removals << temp;
				plan.m_done << target;
				plan.m_actions.push_back(hasKept ? Action::TakenBack : Action::Removed);
			}
			else if (asItWas) {
				if (hasTemp)
					plan.m_removals << temp;
				// also where it is the target's own file (a hard link): only its name goes
				if (hasKept)
					plan.m_removals << kept;
			}
			else if (!hasTarget && hasKept) {
				plan.m_moves.push_back({ kept, target, QString() });
				if (hasTemp)
					plan.m_removals << temp;
				plan.m_done << target;
				plan.m_actions.push_back(Action::TakenBack);
			}
			else
				return (record.m_keptDigests ? changed : notWritten).arg(e.m_target);
		}
		else if (anyRenamed) {
			// row J1 cut between its renames: the files written whole complete it
			if (holdsWritten) {
				if (hasTemp)
					plan.m_removals << temp;
			}
			else if (!hasTemp) {
				if (!hasTarget || !record.m_firstForm)
					return notWritten.arg(e.m_target);
			}
			else {
				if (!record.m_firstForm && !holdsDigest(temp, e.m_digest))
					return QCoreApplication::translate("QtExt::WholeFileWriter", "'%1' is not the file the set wrote").arg(e.m_temp);
				// the target is still what the set found, kept until the set is whole
				if (!asItWas || (!kept.isEmpty() && !hasKept))
					return changed.arg(e.m_target);
				plan.m_moves.push_back({ temp, target, hasKept ? kept : QString() });
			}
			if (hasKept)
				plan.m_removals << kept;
			plan.m_done << target;
			plan.m_actions.push_back(Action::Completed);
		}
		else {
			// cut before its first rename: its own files go, the targets stay
			if (hasTemp)
				plan.m_removals << temp;
			if (hasKept)
				plan.m_removals << kept;
		}
	}
	return QString();
}

QString systemError() {
	return SystemError::text(errno);
}

/*! Why the journal at path could not be read, in the user's words (problem: what the read said). */
QString unreadableText(const QString & path, const std::string & problem) {
	if (QFileInfo(path).size() > SetRecord::MAX_BYTES)
		return QCoreApplication::translate("QtExt::WholeFileWriter", "it is larger than %1 bytes").arg(SetRecord::MAX_BYTES);
	return QCoreApplication::translate("QtExt::WholeFileWriter", "it cannot be read: %1").arg(QString::fromStdString(problem));
}

/*! Carries out the moves of plan; at the first that fails, the ones made are undone in the
	reverse order. Empty, or what failed and what could not be put back. */
QString makeMoves(const SetPlan & plan) {
	std::size_t made = 0;
	QString failure;
	for (; made < plan.m_moves.size() && failure.isEmpty(); ++made) {
		const SetMove & m = plan.m_moves[made];
		if (WholeFileWriter::recoveryRenameCall(QFile::encodeName(m.m_from).constData(), QFile::encodeName(m.m_to).constData()) != 0)
			failure = QCoreApplication::translate("QtExt::WholeFileWriter", "'%1' could not be renamed to '%2' (%3)").arg(m.m_from, m.m_to, systemError());
	}
	if (failure.isEmpty())
		return QString();
	--made;
	QStringList notBack;
	while (made-- > 0) {
		const SetMove & m = plan.m_moves[made];
		const QByteArray to = QFile::encodeName(m.m_to);
		bool back = WholeFileWriter::recoveryRenameCall(to.constData(), QFile::encodeName(m.m_from).constData()) == 0;
		struct stat st;
		if (back && !m.m_refill.isEmpty()) {
			const QByteArray refill = QFile::encodeName(m.m_refill);
			back = ::lstat(refill.constData(), &st) == 0 && keepEntry(refill, st, to);
		}
		if (!back)
			notBack << QString("'%1' (%2)").arg(m.m_to, systemError());
	}
	return notBack.isEmpty()
			? QCoreApplication::translate("QtExt::WholeFileWriter", "%1; what it had renamed was put back").arg(failure)
			: QCoreApplication::translate("QtExt::WholeFileWriter", "%1; %2 could not be put back").arg(failure, notBack.join(", "));
}

} // namespace
#endif


QString WholeFileWriter::KilledSets::doneText(std::size_t i) const {
	const QString file = m_done.value(int(i));
	switch (i < m_actions.size() ? m_actions[i] : Completed) {
		case TakenBack:	return QCoreApplication::translate("QtExt::WholeFileWriter",
				"'%1' was given back its version from before the write that did not finish").arg(file);
		case Removed:	return QCoreApplication::translate("QtExt::WholeFileWriter",
				"'%1' was removed: the write that made it did not finish and was taken back").arg(file);
		case Completed:	break;
	}
	return QCoreApplication::translate("QtExt::WholeFileWriter",
			"'%1' was completed with what the write that did not finish had written whole").arg(file);
}


WholeFileWriter::KilledSets WholeFileWriter::finishKilledSets(const QString & folder, const QStringList & names) {
	KilledSets out;
#ifdef Q_OS_UNIX
	QDir dir(folder);
	const QString here = QDir::cleanPath(dir.absolutePath());
	for (const QFileInfo & f : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
		const QString name = f.fileName();
		if (!name.startsWith('.') || !name.endsWith(QLatin1String(SET_MARK)))
			continue;
		const QString path = dir.filePath(name);
		const auto refuse = [&out, &path, &name](const QString & why) {
			out.m_refused << QCoreApplication::translate("QtExt::WholeFileWriter", "'%1': %2; it and the files it names are left as they are").arg(path, why);
			out.m_refusedJournals << path;
			out.m_leftEntries << name;
		};
		if (kindOf(path) != RegularFile) {
			refuse(QCoreApplication::translate("QtExt::WholeFileWriter", "it is a link, a folder or no file of this program"));
			continue;
		}
		std::string text;
		unsigned int owner = 0;
		const std::string problem = BVX::read_input_file(QFile::encodeName(path).toStdString(), SetRecord::MAX_BYTES, text,
														 nullptr, &owner);
		SetRecord record;
		QString why;
		const bool readable = problem.empty() && record.read(QByteArray::fromStdString(text), here, why);
		// whatever it names stays, kept versions and temporaries included
		QStringList itsEntries;
		for (const SetRecord::Entry & e : record.m_entries)
			for (const QString & n : { e.m_kept, e.m_temp })
				if (readable && !n.isEmpty())
					itsEntries << n;
		if (!isAbandoned(path)) {
			// row A1: a writer that may still live: its set and files stay for it
			out.m_leftEntries << name << itsEntries;
			continue;
		}
		// checked on the file read, not on the name
		const QString otherOwner = problem.empty() ? FileOwner::otherOwnerText(path, owner) : QString();
		if (!otherOwner.isEmpty()) {	// row O1
			refuse(otherOwner);
			out.m_leftEntries << itsEntries;
			continue;
		}
		bool ofWriter = false;
		for (const QString & n : names)
			ofWriter = ofWriter || SetRecord::isMarkedNameOf(name, n, QLatin1String(SET_MARK));
		if (!ofWriter || !readable) {	// row J3
			refuse(!ofWriter ? QCoreApplication::translate("QtExt::WholeFileWriter", "it is no journal of a writer of this folder's files")
							 : !problem.empty() ? unreadableText(path, problem) : why);
			out.m_leftEntries << itsEntries;
			continue;
		}
		if (!record.isOfWriter(names, why)) {	// row J3
			refuse(why);
			out.m_leftEntries << itsEntries;
			continue;
		}
		SetPlan plan;
		why = killedSetSteps(record, dir, plan);
		if (!why.isEmpty()) {
			refuse(why);
			out.m_leftEntries << itsEntries;
			continue;
		}
		// the journal and every file it names stay until each step succeeded
		const QString failure = makeMoves(plan);
		if (!failure.isEmpty()) {	// row J5
			out.m_refused << QCoreApplication::translate("QtExt::WholeFileWriter", "'%1': making its set whole stopped: %2; the journal and "
									 "the files it names stay for the next start").arg(path, failure);
			out.m_leftEntries << name << itsEntries;
			continue;
		}
		out.m_done << plan.m_done;
		out.m_actions.insert(out.m_actions.end(), plan.m_actions.begin(), plan.m_actions.end());
		QStringList notRemoved;
		for (const QString & r : plan.m_removals)
			if (recoveryUnlinkCall(QFile::encodeName(r).constData()) != 0)
				notRemoved << QString("'%1' (%2)").arg(r, systemError());
		if (notRemoved.isEmpty() && recoveryUnlinkCall(QFile::encodeName(path).constData()) != 0)
			notRemoved << QString("'%1' (%2)").arg(path, systemError());
		if (!notRemoved.isEmpty()) {	// row J6
			out.m_refused << QCoreApplication::translate("QtExt::WholeFileWriter", "'%1': its set was made whole, but %2 could not be removed; "
															   "the journal stays")
							 .arg(path, notRemoved.join(", "));
			out.m_leftEntries << name << itsEntries;
		}
	}
#else
	Q_UNUSED(folder)
	Q_UNUSED(names)
#endif
	return out;
}


bool WholeFileWriter::setAsideJournal(const QString & journalPath, const QString & aside, QString & why) {
#ifdef Q_OS_UNIX
	const QFileInfo journal(journalPath);
	QDir dir(journal.absolutePath());
	QStringList names{ journal.fileName() };
	std::string text;
	SetRecord record;
	QString unread;
	// the names of a journal that cannot be read are not known: it goes alone
	if (journal.isFile() && !journal.isSymLink()
			&& BVX::read_input_file(QFile::encodeName(journalPath).toStdString(), SetRecord::MAX_BYTES, text).empty()
			&& record.read(QByteArray::fromStdString(text), QDir::cleanPath(dir.absolutePath()), unread))
		for (const SetRecord::Entry & e : record.m_entries)
			for (const QString & n : { e.m_kept, e.m_temp })
				if (!n.isEmpty())
					names << n;
	if (!QDir().mkpath(aside)) {
		why = QCoreApplication::translate("QtExt::WholeFileWriter", "Cannot make the folder '%1'").arg(aside);
		return false;
	}
	for (const QString & n : names) {
		const QString from = dir.filePath(n);
		struct stat st;
		if (::lstat(QFile::encodeName(from).constData(), &st) != 0)
			continue;
		const QString to = aside + "/" + (n.startsWith('.') ? n.mid(1) : n);
		// never over a file of that name (a file system without the flag: only where none is)
		const QByteArray f = QFile::encodeName(from);
		const QByteArray t = QFile::encodeName(to);
		int res = renameat2Call(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE);
		if (res != 0 && (errno == EINVAL || errno == ENOSYS) && ::lstat(t.constData(), &st) != 0)
			res = renameCall(f.constData(), t.constData());
		if (res != 0) {
			why = QCoreApplication::translate("QtExt::WholeFileWriter", "Cannot move '%1' into '%2': %3")
					  .arg(from, aside, SystemError::text(errno));
			return false;
		}
	}
	return true;
#else
	Q_UNUSED(journalPath)
	Q_UNUSED(aside)
	why = QCoreApplication::translate("QtExt::WholeFileWriter", "Setting files aside is not supported on this system");
	return false;
#endif
}


QStringList WholeFileWriter::journalsOf(const QString & folder, const QStringList & names) {
	QStringList journals;
	const QDir dir(folder);
	for (const QString & entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
		for (const QString & n : names)
			if (SetRecord::isMarkedNameOf(entry, n, QLatin1String(SET_MARK))) {
				journals << dir.filePath(entry);
				break;
			}
	return journals;
}


int WholeFileWriter::removeAbandonedTemporariesOf(const QString & fileName, QStringList * removedNames, const QString & suffix,
												   const QStringList & leave) {
	const QFileInfo target(fileName);
	QDir folder(target.absolutePath());
	int removed = 0;
	for (const QFileInfo & f : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
		// the writer's own marked files only: a link of such a name is no file of a writer
		const bool leftover = (suffix.isEmpty() ? isLeftoverOf(f.fileName(), target.fileName())
												: isTemporaryOf(f.fileName(), target.fileName(), suffix))
				|| isTemporaryOfAStagedCopyOf(f.fileName(), target.fileName(), suffix);
		// row J4: a temporary a journal left names stays
		if (f.isSymLink() || !leftover || leave.contains(f.fileName()))
			continue;
		// rows A1, O1
		if (!isAbandoned(folder.filePath(f.fileName())) || isOtherUsers(folder.filePath(f.fileName())))
			continue;
		if (folder.remove(f.fileName())) {	// row T1
			++removed;
			if (removedNames != nullptr)
				*removedNames << folder.filePath(f.fileName());
		}
	}
	return removed;
}


bool WholeFileWriter::isAbandoned(const QString & path) {
	switch (Hold::stateOf(path)) {
		case Hold::Held:		return false;	// row A1
		case Hold::Abandoned:	return true;
		case Hold::Unknown:		break;
	}
	// no locks to ask: what nobody changed for so long belongs to no living writer (row A2)
	return QFileInfo(path).lastModified() <= QDateTime::currentDateTime().addSecs(-ABANDONED_AFTER_SECONDS);
}


WholeFileWriter::Hold::Hold(const QString & path) {
#ifdef Q_OS_UNIX
	m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
	if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
		::close(m_fd);
		m_fd = -1;
	}
#else
	Q_UNUSED(path)
#endif
}


WholeFileWriter::Hold::~Hold() {
#ifdef Q_OS_UNIX
	if (m_fd >= 0)
		::close(m_fd);
#endif
}


WholeFileWriter::Hold::State WholeFileWriter::Hold::stateOf(const QString & path) {
#ifdef Q_OS_UNIX
	const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
	if (fd < 0)
		return Unknown;
	State state = Abandoned;
	if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
		state = errno == EWOULDBLOCK ? Held : Unknown;
	::close(fd);
	return state;
#else
	Q_UNUSED(path)
	return Unknown;
#endif
}


bool WholeFileWriter::writeFile(const QString & fileName, const QByteArray & content, QString * reason,
								QIODevice::OpenMode mode, Links links)
{
	WholeFileWriter w(fileName, SyncToDisk, links);
	const bool ok = w.open(mode) && w.write(content) && w.commit();
	if (!ok && reason != nullptr)
		*reason = w.errorString();
	return ok;
}


bool WholeFileWriter::writeFileWithBackup(const QString & fileName, const QByteArray & content, QString * reason) {
	return replaceUnchanged(fileName, content, FileStamp(), reason) == Replaced;
}


bool WholeFileWriter::isPermissionNotKept(int err) {
#ifdef Q_OS_UNIX
	return err == ENOSYS || err == EPERM || err == ENOTSUP || err == EOPNOTSUPP;
#else
	Q_UNUSED(err)
	return true;
#endif
}


int WholeFileWriter::lockWaitMilliseconds = 1500;
#ifdef Q_OS_UNIX
namespace {
int setPermissionBits(int fd, unsigned int mode) {
	return ::fchmod(fd, static_cast<mode_t>(mode));
}
} // namespace
int (*WholeFileWriter::permissionCall)(int fd, unsigned int mode) = setPermissionBits;
int (*WholeFileWriter::lockCall)(int fd, int operation) = ::flock;
int (*WholeFileWriter::renameat2Call)(int, const char *, int, const char *, unsigned int) = ::renameat2;
int (*WholeFileWriter::linkCall)(const char *, const char *) = ::link;
int (*WholeFileWriter::renameCall)(const char *, const char *) = std::rename;
int (*WholeFileWriter::recoveryRenameCall)(const char *, const char *) = std::rename;
int (*WholeFileWriter::recoveryUnlinkCall)(const char *) = ::unlink;
#else
int (*WholeFileWriter::permissionCall)(int fd, unsigned int mode) = nullptr;
int (*WholeFileWriter::lockCall)(int fd, int operation) = nullptr;
int (*WholeFileWriter::renameat2Call)(int, const char *, int, const char *, unsigned int) = nullptr;
int (*WholeFileWriter::linkCall)(const char *, const char *) = nullptr;
int (*WholeFileWriter::renameCall)(const char *, const char *) = std::rename;
int (*WholeFileWriter::recoveryRenameCall)(const char *, const char *) = std::rename;
int (*WholeFileWriter::recoveryUnlinkCall)(const char *) = nullptr;
#endif


namespace {

QString systemText(int err) {
	return SystemError::text(err);
}

/*! Why what stands at a name is no file to keep a backup of, from what fstat told of it. */
QString noRegularFileText(const QString & fileName, const struct stat * st) {
	const char * text = QT_TRANSLATE_NOOP("QtExt::WholeFileWriter", "'%1' is no regular file");
	if (st != nullptr && S_ISDIR(st->st_mode))
		text = QT_TRANSLATE_NOOP("QtExt::WholeFileWriter", "'%1' is a folder, not a regular file");
	else if (st != nullptr && S_ISFIFO(st->st_mode))
		text = QT_TRANSLATE_NOOP("QtExt::WholeFileWriter", "'%1' is a named pipe, not a regular file");
	else if (st != nullptr && S_ISSOCK(st->st_mode))
		text = QT_TRANSLATE_NOOP("QtExt::WholeFileWriter", "'%1' is a socket, not a regular file");
	else if (st != nullptr && (S_ISCHR(st->st_mode) || S_ISBLK(st->st_mode)))
		text = QT_TRANSLATE_NOOP("QtExt::WholeFileWriter", "'%1' is a device, not a regular file");
	return QCoreApplication::translate("QtExt::WholeFileWriter", text).arg(fileName);
}

/*! The file at a name, opened for reading without waiting for a pipe, and locked against every
	other writer of it. A writer that waited on a file another one has meanwhile replaced tries
	again on the new file at the name. */
class TargetLock {
public:
	enum State { Missing, Open, Locked, Busy, Refused, Failed };

	TargetLock() = default;
	~TargetLock() { release(); }
	TargetLock(const TargetLock &) = delete;
	TargetLock & operator=(const TargetLock &) = delete;

	State take(const QString & fileName, bool lock, int waitMilliseconds, QString & why);
	/*! The whole content of the open file; false (why set) when it cannot be read or changes meanwhile. */
	bool readAll(const QString & fileName, QByteArray & content, QString & why) const;

private:
	void release();
	int		m_fd = -1;
	bool	m_locked = false;
};


#ifdef Q_OS_UNIX

TargetLock::State TargetLock::take(const QString & fileName, bool lock, int waitMilliseconds, QString & why) {
	const QByteArray name = QFile::encodeName(fileName);
	QElapsedTimer waited;
	waited.start();
	for (;;) {
		m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
		if (m_fd < 0) {
			// no file can have a name too long: the rename that makes it tells so
			if (errno == ENOENT || errno == ENAMETOOLONG)
				return Missing;
			why = QCoreApplication::translate("QtExt::WholeFileWriter",
					"Cannot read '%1' for its backup: %2").arg(fileName, systemText(errno));
			return Failed;
		}
		struct stat opened;
		const bool known = ::fstat(m_fd, &opened) == 0;
		if (!known || !S_ISREG(opened.st_mode)) {
			release();
			why = noRegularFileText(fileName, known ? &opened : nullptr);
			return Failed;
		}
		::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
		if (!lock)
			return Open;
		if (WholeFileWriter::lockCall(m_fd, LOCK_EX | LOCK_NB) != 0) {
			const int err = errno;
			release();
			if (err == EINTR)
				continue;
			if (err != EWOULDBLOCK) {
				why = QCoreApplication::translate("QtExt::WholeFileWriter",
						"Cannot lock '%1' against other programs writing it: %2").arg(fileName, systemText(err));
				return Refused;
			}
			// tried for a short while only: a holder that never ends must not freeze the caller
			if (waited.elapsed() >= waitMilliseconds) {
				why = QCoreApplication::translate("QtExt::WholeFileWriter",
						"'%1' is in use: another program holds its lock").arg(fileName);
				return Busy;
			}
			QThread::msleep(20);
			continue;
		}
		m_locked = true;
		// the lock holds for the file at the name only if no other writer renamed a new one there meanwhile
		struct stat now;
		if (::stat(name.constData(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino)
			return Locked;
		release();
	}
}


bool TargetLock::readAll(const QString & fileName, QByteArray & content, QString & why) const {
	struct stat st;
	if (::fstat(m_fd, &st) != 0) {
		why = QCoreApplication::translate("QtExt::WholeFileWriter",
				"Cannot read '%1' for its backup: %2").arg(fileName, systemText(errno));
		return false;
	}
	// the size is known: one byte more shows a file that grows while it is read
	const qint64 expected = qint64(st.st_size);
	content.resize(int(std::min<qint64>(expected + 1, std::numeric_limits<int>::max())));
	qint64 done = 0;
	while (done < content.size()) {
		const ssize_t n = ::pread(m_fd, content.data() + done, std::size_t(content.size() - done), off_t(done));
		if (n < 0 && errno == EINTR)
			continue;
		if (n < 0) {
			why = QCoreApplication::translate("QtExt::WholeFileWriter",
					"Cannot read '%1' for its backup: %2").arg(fileName, systemText(errno));
			return false;
		}
		if (n == 0)
			break;
		done += n;
	}
	if (done != expected) {
		why = QCoreApplication::translate("QtExt::WholeFileWriter",
				"Cannot read '%1' for its backup: it changed while being read").arg(fileName);
		return false;
	}
	content.resize(int(done));
	return true;
}


void TargetLock::release() {
	if (m_fd < 0)
		return;
	if (m_locked)
		WholeFileWriter::lockCall(m_fd, LOCK_UN);
	::close(m_fd);
	m_fd = -1;
	m_locked = false;
}

#else

TargetLock::State TargetLock::take(const QString &, bool, int, QString & why) {
	why = QCoreApplication::translate("QtExt::WholeFileWriter", "Replacing files is not supported on this system");
	return Failed;
}

bool TargetLock::readAll(const QString &, QByteArray &, QString &) const {
	return false;
}

void TargetLock::release() {}

#endif

} // namespace


WholeFileWriter::ReplaceResult WholeFileWriter::replaceUnchanged(const QString & fileName, const QByteArray & content,
																 const FileStamp & unchangedSince, QString * reason,
																 Locking locking)
{
	return replace(fileName, content, &unchangedSince, locking, lockWaitMilliseconds, reason);
}


WholeFileWriter::ReplaceResult WholeFileWriter::replaceLocked(const QString & fileName, const QByteArray & content,
															  QString * reason, int waitMilliseconds)
{
	return replace(fileName, content, nullptr, TakeLock, waitMilliseconds, reason);
}


WholeFileWriter::ReplaceResult WholeFileWriter::replace(const QString & fileName, const QByteArray & content,
														const FileStamp * backupUnless, Locking locking,
														int waitMilliseconds, QString * reason)
{
	QString why;
	const ReplaceResult res = replaceInLock(fileName, content, backupUnless, locking, waitMilliseconds, why);
	if (res != Replaced && reason != nullptr)
		*reason = why;
	return res;
}


WholeFileWriter::ReplaceResult WholeFileWriter::replaceInLock(const QString & fileName, const QByteArray & content,
															  const FileStamp * backupUnless, Locking locking,
															  int waitMilliseconds, QString & why)
{
	WholeFileWriter project(fileName);
	// the new content is on the disk before the old file is touched
	if (!(project.open() && project.write(content) && project.finish())) {
		why = project.errorString();
		return Failed;
	}
	TargetLock target;
	switch (target.take(fileName, locking == TakeLock, waitMilliseconds, why)) {
		case TargetLock::Busy:		return InUse;
		case TargetLock::Refused:	return LockRefused;
		case TargetLock::Failed:	return Failed;
		case TargetLock::Missing:
			// a file another writer makes now is not replaced unseen
			if (project.commitNew())
				return Replaced;
			why = project.errorString();
			return project.createdMeanwhile() ? CreatedMeanwhile : Failed;
		case TargetLock::Open:
		case TargetLock::Locked:
			if (backupUnless == nullptr)
				break;
			if (backupUnless->isNoFile()) {
				why = createdMeanwhileText(fileName);
				return CreatedMeanwhile;
			}
			{
				// the bytes compared are the bytes kept as backup
				QByteArray old;
				if (!target.readAll(fileName, old, why))
					return Failed;
				if (!backupUnless->matchesContent(old))
					return ChangedMeanwhile;
				const QString backup = fileName + ".bak";
				// the backup's name is chosen here, not by the user: no link is followed
				WholeFileWriter bak(backup, SyncToDisk, ReplaceEntry);
				bak.takePermissionsOf(fileName);
				if (!(bak.open() && bak.write(old) && bak.finish())) {
					why = QCoreApplication::translate("QtExt::WholeFileWriter",
							"Cannot write backup file '%1': %2").arg(backup, bak.errorString());
					return Failed;
				}
				// the older backup goes only once the project is in place
				std::size_t failed = 0;
				QStringList lost;
				if (commitSet({ &bak, &project }, failed, lost))
					return Replaced;
				why = failed == 0 ? QCoreApplication::translate("QtExt::WholeFileWriter",
						"Cannot write backup file '%1': %2").arg(backup, bak.errorString())
								  : project.errorString();
				if (lost.isEmpty())
					return Failed;
				// the backup holds the file's content now: the box must not say it was left
				why += QCoreApplication::translate("QtExt::WholeFileWriter",
						"; the backup '%1' now holds the content the file had, its earlier version was not put back: %2")
						.arg(backup, lost.join(", "));
				return NotPutBack;
			}
	}
	if (!project.commit()) {
		why = project.errorString();
		return Failed;
	}
	return Replaced;
}


void WholeFileWriter::setFailed(const QString & reason) {
	if (!m_failed) {
		m_failed = true;
		m_error = reason.isEmpty() ? SystemError::translated(QStringLiteral("Unknown error")) : reason;
	}
}


QString WholeFileWriter::systemReason() const {
	// Qt reports partial writes without a reason ("Unknown error"); errno still holds it
	const int err = errno;
	const QString qtReason = file().errorString();
	if (err != 0 && (file().error() == QFileDevice::NoError || qtReason.isEmpty() || qtReason == QLatin1String("Unknown error")))
		return SystemError::text(err);
	return SystemError::translated(qtReason);
}

} // namespace QtExt
