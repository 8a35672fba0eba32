/*
 * Decides whether a file system entry belongs to the effective user the process runs as, and
 * builds a translated text naming the other owner when it does not. otherOwnerOf() reads the owner
 * of the entry itself with lstat and passes it to otherOwnerText(), which asks isOwn() and names
 * the owner through userText(). otherOwnerIn() checks the path first and then walks every entry
 * below it. On systems other than Unix every uid counts as own, so nothing is ever reported.
 */
#include "QtExt_FileOwner.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <vector>

namespace QtExt {

namespace {

/*! The user's name as the system knows it (quoted, a name is no word of a language), else
	his number. */
QString userText(unsigned int uid) {
#ifdef Q_OS_UNIX
	struct passwd pw;
	struct passwd * found = nullptr;
	// getpwuid_r stores the record's strings in this buffer; when the call fails or no user has
	// the uid, found stays null and the number is shown instead.
	std::vector<char> buffer(16384);
	if (::getpwuid_r(static_cast<uid_t>(uid), &pw, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
		return QString("'%1'").arg(QString::fromLocal8Bit(found->pw_name));
#endif
	return QCoreApplication::translate("QtExt::FileOwner", "user with id %1").arg(uid);
}

} // namespace


bool FileOwner::isOwn(unsigned int uid) {
#ifdef Q_OS_UNIX
	// Compared with the effective uid, the user whose rights the process acts with.
	return static_cast<uid_t>(uid) == ::geteuid();
#else
	Q_UNUSED(uid)
	return true;
#endif
}


QString FileOwner::otherOwnerText(const QString & path, unsigned int uid) {
	if (isOwn(uid))
		return QString();
	return QCoreApplication::translate("QtExt::FileOwner",
									   "'%1' belongs to another user, %2, not to the user this program runs as")
			.arg(path, userText(uid));
}


QString FileOwner::otherOwnerOf(const QString & path) {
#ifdef Q_OS_UNIX
	struct stat st;
	// A missing or unreadable entry gives an empty text, the same as an own entry.
	if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
		return QString();
	return otherOwnerText(path, st.st_uid);
#else
	Q_UNUSED(path)
	return QString();
#endif
}

QString FileOwner::otherOwnerIn(const QString & path) {
	QString other = otherOwnerOf(path);
	QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
					QDirIterator::Subdirectories);
	// Stops at the first entry of another user; hidden and system entries are visited, the dot
	// entries are not.
	while (other.isEmpty() && it.hasNext())
		other = otherOwnerOf(it.next());
	return other;
}

} // namespace QtExt
