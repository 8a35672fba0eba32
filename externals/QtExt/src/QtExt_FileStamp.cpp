/*
 * Computes and compares content stamps, the size plus the SHA-256 of a file's bytes. of() reads a
 * file, ofContent() hashes bytes in memory, and ofNoFile() marks a name with nothing at it.
 * matches() and matchesContent() compare a later state against such a stamp, and sameFile() tells
 * whether two names reach the same file.
 */
#include "QtExt_FileStamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace QtExt {

FileStamp FileStamp::of(const QString & fileName) {
	FileStamp s;
#ifdef Q_OS_UNIX
	// O_NONBLOCK keeps the open of a pipe without a writer from waiting; the S_ISREG test below
	// then refuses it.
	const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0)
		return s;
	struct stat st;
	QFile f;
	// Once the QFile has opened, AutoCloseHandle makes it close the descriptor; before that the
	// descriptor is closed here.
	if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
		::close(fd);
		return s;
	}
	QCryptographicHash hash(QCryptographicHash::Sha256);
	// bounded by the size: a file such as /proc/self/pagemap (size 0) gives bytes without end
	const qint64 size = qint64(st.st_size);
	qint64 done = 0;
	QByteArray chunk;
	// At most size + 1 bytes are asked for. For size 100: the first read gets 100 bytes, done
	// becomes 100, and the next read asks for 1 and gets nothing. A file that gives a 101st byte
	// ends with done 101, which is not equal to size.
	while (done <= size) {
		chunk = f.read(std::min<qint64>(1 << 16, size + 1 - done));
		if (chunk.isEmpty())
			break;
		hash.addData(chunk);
		done += chunk.size();
	}
	// A read error, a short read or an overlong read all leave the stamp of a missing file.
	if (f.error() != QFileDevice::NoError || done != size)
		return s;
	s.m_exists = true;
	s.m_size = size;
	s.m_hash = hash.result();
#else
	QFile f(fileName);
	if (!f.open(QIODevice::ReadOnly))
		return s;
	QCryptographicHash hash(QCryptographicHash::Sha256);
	if (!hash.addData(&f))
		return s;
	s.m_exists = true;
	s.m_size = f.size();
	s.m_hash = hash.result();
#endif
	return s;
}


FileStamp FileStamp::ofContent(const QByteArray & content) {
	FileStamp s;
	s.m_exists = true;
	s.m_size = content.size();
	s.m_hash = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
	return s;
}


FileStamp FileStamp::ofNoFile() {
	FileStamp s;
	s.m_noFile = true;
	return s;
}


bool FileStamp::matches(const QString & fileName) const {
	const QFileInfo info(fileName);
	if (m_noFile)
		return !info.exists() && !info.isSymLink();
	// A default stamp or a failed of() matches any file.
	if (!m_exists)
		return true;
	// A file removed since it was stamped counts as unchanged.
	if (!info.exists())
		return true;
	// The size is compared first, so the file is read and hashed only when the sizes agree.
	if (info.size() != m_size)
		return false;
	const FileStamp now = of(fileName);
	// A file that cannot be read now also counts as matching.
	return !now.m_exists || now.m_hash == m_hash;
}


bool FileStamp::matchesContent(const QByteArray & content) const {
	if (m_noFile)
		return false;
	return !m_exists || (content.size() == m_size && QCryptographicHash::hash(content, QCryptographicHash::Sha256) == m_hash);
}


bool FileStamp::sameFile(const QString & a, const QString & b) {
#ifdef Q_OS_UNIX
	struct stat sa;
	struct stat sb;
	// stat follows links, so a link and its target give the same device and inode.
	if (::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0)
		return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#endif
	const QString ca = QFileInfo(a).canonicalFilePath();
	const QString cb = QFileInfo(b).canonicalFilePath();
	if (!ca.isEmpty() && !cb.isEmpty())
		return ca == cb;
	// Reached when a canonical path is empty, for example for a missing file; absolute paths
	// resolve no links.
	return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace QtExt
