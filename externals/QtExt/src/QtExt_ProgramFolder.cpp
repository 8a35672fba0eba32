/*
 * Checks and creates folders the program writes into. It refuses a symbolic link when RefuseLink
 * is asked for, a path that is not a directory, and on Unix a directory of another user. make()
 * runs refusal() both before and after mkpath.
 */
#include "QtExt_ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace QtExt {

QString ProgramFolder::refusal(const QString & dir, Links links) {
	const QFileInfo info(dir);
	// Tested before exists(): exists() follows the link, so a dangling link would otherwise count
	// as nothing there.
	if (links == RefuseLink && info.isSymLink())
		return QCoreApplication::translate("QtExt::ProgramFolder",
				"'%1' is a symbolic link; no files are written through it").arg(dir);
	// A missing path is no refusal, because make() creates it.
	if (!info.exists())
		return QString();
	if (!info.isDir())
		return QCoreApplication::translate("QtExt::ProgramFolder", "'%1' exists and is not a directory").arg(dir);
#ifdef Q_OS_UNIX
	struct stat st;
	// stat follows links, so with links allowed it is the owner of the target that is checked; a
	// failed stat refuses nothing.
	if (::stat(QFile::encodeName(dir).constData(), &st) == 0 && st.st_uid != ::geteuid())
		return QCoreApplication::translate("QtExt::ProgramFolder",
				"'%1' belongs to another user; no files are written into it").arg(dir);
#endif
	return QString();
}


bool ProgramFolder::make(const QString & dir, Links links, QString & problem) {
	problem = refusal(dir, links);
	if (!problem.isEmpty())
		return false;
	// A failed mkpath leaves problem empty, so the caller gets false without a text.
	if (!QDir().mkpath(dir))
		return false;
	// made by someone else meanwhile
	problem = refusal(dir, links);
	// mkpath also succeeds on a directory that already exists, so only this second check decides.
	return problem.isEmpty();
}

} // namespace QtExt
