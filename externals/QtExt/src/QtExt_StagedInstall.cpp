#include "QtExt_StagedInstall.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_PlatformFiles.h>

#include "QtExt_WholeFileWriter.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace QtExt {

namespace {

struct Installed {
	QString	m_entry;
	bool	m_hadOld;
};

/*! Takes the installed entries back into the staging folder and their old versions into place. */
void rollBack(const std::vector<Installed> & installed, const QString & stagingDir, const QString & aside,
			  const QString & targetDir)
{
	for (auto it = installed.rbegin(); it != installed.rend(); ++it) {
		const QString target = targetDir + "/" + it->m_entry;
		QDir().rename(target, stagingDir + "/" + it->m_entry);
		if (it->m_hadOld)
			QDir().rename(aside + "/" + it->m_entry, target);
	}
}

/*! The folders on the way to entry below base are folders, no links (or not there yet): a rename
	there stays below base. */
bool noLinkOnTheWay(const QString & base, const QString & entry) {
	const QStringList parts = entry.split('/');
	QString path = base;
	for (int i = 0; i + 1 < parts.size(); ++i) {
		path += "/" + parts[i];
		const QFileInfo f(path);
		if (f.isSymLink() || (f.exists() && !f.isDir()))
			return false;
	}
	return true;
}

const char * const MARK_TEXT = "Caldoryne staging folder\n";

/*! A file install() itself writes into a staging folder: the mark, the journal and the
	temporaries of their writes. */
bool isInstallsOwnFile(const QString & name) {
	for (const char * own : { StagedInstall::MARK, StagedInstall::JOURNAL })
		if (name == own || WholeFileWriter::isTemporaryOf(name, own))
			return true;
	return false;
}

/*! Whether stagingDir carries the mark and holds nothing but the install's own files, the
	entries its writer puts there and, below ".replaced", the versions they replaced. */
bool isWritersStagingFolder(const QString & stagingDir, const StagedInstall::WritersEntries & writersEntries) {
	const QFileInfo mark(stagingDir + "/" + StagedInstall::MARK);
	std::string text;
	if (mark.isSymLink() || !mark.isFile()
			|| !BVX::read_input_file(QFile::encodeName(mark.filePath()).toStdString(), 1024, text).empty()
			|| text != MARK_TEXT)
		return false;
	// the iterator follows no link: a link inside is judged, never entered
	QDirIterator it(stagingDir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
					QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QFileInfo f(it.next());
		const QString relative = f.filePath().mid(stagingDir.size() + 1);
		const bool link = f.isSymLink();
		const bool dir = f.isDir() && !link;
		if (isInstallsOwnFile(relative)) {
			if (link || !f.isFile())
				return false;
		}
		else if (relative == ".replaced") {
			if (!dir)
				return false;
		}
		else if (relative.startsWith(".replaced/")) {
			// what an entry replaced: a link at a target is moved aside, never followed
			if (!writersEntries(relative.mid(10), dir))
				return false;
		}
		else if (link || !writersEntries(relative, dir))
			return false;
	}
	return true;
}

} // namespace


bool StagedInstall::markStagingFolder(const QString & stagingDir, QString & problem) {
	return WholeFileWriter::writeFile(stagingDir + "/" + MARK, MARK_TEXT, &problem, QIODevice::NotOpen,
									  WholeFileWriter::ReplaceEntry);
}


bool StagedInstall::isPlainEntry(const QString & entry) {
	if (entry.isEmpty())
		return false;
	for (const QString & part : entry.split('/'))
		if (part.isEmpty() || part == "." || part == "..")
			return false;
	return true;
}


bool StagedInstall::install(const QString & stagingDir, const QStringList & entries, const QString & targetDir,
							QString & failed)
{
	// nothing is moved through a link into or out of another folder
	for (const QString & entry : entries) {
		if (!isPlainEntry(entry) || !noLinkOnTheWay(targetDir, entry) || !noLinkOnTheWay(stagingDir, entry)) {
			failed = targetDir + "/" + entry;
			return false;
		}
	}
	const QString aside = stagingDir + "/.replaced";
	if (!QDir().mkpath(aside)) {
		failed = targetDir;
		return false;
	}
	// a kill between the moves leaves what the next install into the folder needs to complete it;
	// without it (a full disk) nothing is moved: the next install would take the folder for one
	// whose install had not begun and remove it with the replaced versions
	QByteArray journal;
	for (const QString & entry : entries)
		journal += entry.toUtf8().toPercentEncoding() + "\n";
	QString problem;
	if (!WholeFileWriter::writeFile(stagingDir + "/" + JOURNAL, journal, &problem, QIODevice::NotOpen,
									WholeFileWriter::ReplaceEntry)) {
		BVX::BVX_Message(BVX::FormatText("Cannot write '%1': %2; nothing was replaced.")
						 .arg((stagingDir + "/" + JOURNAL).toStdString()).arg(problem.toStdString()),
						 BVX::MSG_WARNING, "[StagedInstall::install]", 1);
		failed = targetDir;
		return false;
	}
	std::vector<Installed> installed;
	for (const QString & entry : entries) {
		const QString target = targetDir + "/" + entry;
		const QFileInfo old(target);
		const bool hadOld = old.exists() || old.isSymLink();
		// an entry may lie in a subfolder ("materials/a.m6"): its old version goes into the same one
		if (hadOld && (!QDir().mkpath(QFileInfo(aside + "/" + entry).absolutePath())
					   || !QDir().rename(target, aside + "/" + entry))) {
			failed = target;
			rollBack(installed, stagingDir, aside, targetDir);
			return false;
		}
		if (!QDir().rename(stagingDir + "/" + entry, target)) {
			if (hadOld)
				QDir().rename(aside + "/" + entry, target);
			failed = target;
			rollBack(installed, stagingDir, aside, targetDir);
			return false;
		}
		installed.push_back(Installed{ entry, hadOld });
		if (s_afterMove)
			s_afterMove(target);
	}
	return true;
}


const char * const StagedInstall::MARK = ".caldoryne-staging";
const char * const StagedInstall::JOURNAL = ".install";
std::function<void(const QString &)> StagedInstall::s_afterMove;


QStringList StagedInstall::finishKilledInstalls(const QString & targetDir, const QString & prefix,
												const WritersEntries & writersEntries, const MayReplace & mayReplace)
{
	QStringList done;
	const QDateTime before = QDateTime::currentDateTime().addSecs(-12*3600);
	const QDir dir(targetDir);
	for (const QFileInfo & f : dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
		// the name QTemporaryDir gives it: the prefix and six letters or digits
		const QString name = f.fileName();
		bool isStaging = name.startsWith(prefix) && name.size() == prefix.size() + 6 && !f.isSymLink();
		for (int i = prefix.size(); isStaging && i < name.size(); ++i)
			isStaging = name[i].isLetterOrNumber() && name[i].unicode() < 128;
		if (!isStaging)
			continue;
		const QString staging = targetDir + "/" + f.fileName();
		const WholeFileWriter::Hold::State state = WholeFileWriter::Hold::stateOf(staging);
		if (state == WholeFileWriter::Hold::Held || (state == WholeFileWriter::Hold::Unknown && f.lastModified() > before))
			continue;
		// a folder of the user's named like one (or one something else was put into) is data
		if (!isWritersStagingFolder(staging, writersEntries)) {
			BVX::BVX_Message(BVX::FormatText("Left '%1' as it is: it is named like a staging folder of an export, but "
											 "it lacks the export's mark or holds files no export puts there.")
							 .arg(staging.toStdString()), BVX::MSG_WARNING, "[StagedInstall::finishKilledInstalls]", 1);
			continue;
		}
		std::string text;
		if (BVX::read_input_file(QFile::encodeName(staging + "/" + JOURNAL).toStdString(), 1u << 20, text).empty()) {
			// the install had begun: what is still staged takes its place, the old version goes aside;
			// but only where the old version is the writer's: one the user changed since (or put
			// there) stays, and so does the folder with what it holds
			QStringList entries;
			QStringList usersTargets;
			for (const QByteArray & line : QByteArray::fromStdString(text).split('\n')) {
				const QString entry = QString::fromUtf8(QByteArray::fromPercentEncoding(line));
				// a line names an entry of the writer below both folders, reached through no link
				if (!isPlainEntry(entry) || !noLinkOnTheWay(staging, entry) || !noLinkOnTheWay(targetDir, entry)
						|| !noLinkOnTheWay(staging, ".replaced/" + entry))
					continue;
				const QFileInfo stagedInfo(staging + "/" + entry);
				if ((!stagedInfo.exists() && !stagedInfo.isSymLink())
						|| !writersEntries(entry, stagedInfo.isDir() && !stagedInfo.isSymLink()))
					continue;
				const QFileInfo old(targetDir + "/" + entry);
				if ((old.exists() || old.isSymLink()) && !mayReplace(entry))
					usersTargets << old.filePath();
				entries << entry;
			}
			if (!usersTargets.isEmpty()) {
				BVX::BVX_Message(BVX::FormatText("Left '%1' as it is: completing the export that was stopped there would replace "
												 "'%2', which no export wrote or which was changed since.")
								 .arg(staging.toStdString()).arg(usersTargets.join("', '").toStdString()),
								 BVX::MSG_WARNING, "[StagedInstall::finishKilledInstalls]", 1);
				continue;
			}
			for (const QString & entry : entries) {
				const QString target = targetDir + "/" + entry;
				const QFileInfo old(target);
				const QString aside = staging + "/.replaced/" + entry;
				if ((old.exists() || old.isSymLink())
						&& (!QDir().mkpath(QFileInfo(aside).absolutePath()) || !QDir().rename(target, aside)))
					continue;
				if (QDir().rename(staging + "/" + entry, target))
					done << target;
			}
		}
		QDir(staging).removeRecursively();
	}
	return done;
}

StagedInstall::Folder::Folder(const QString & templatePath) {
#ifdef Q_OS_UNIX
	// QTemporaryDir sets the folder's permissions after it made it, and gives up where the file
	// system refuses that; mkdir's own mode needs no second call
	const QString start = templatePath.endsWith(QLatin1String("XXXXXX")) ? templatePath.left(templatePath.size() - 6)
																		 : templatePath;
	const char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
	for (int attempt = 0; attempt < 100; ++attempt) {
		QString name = start;
		for (int i = 0; i < 6; ++i)
			name += QLatin1Char(LETTERS[QRandomGenerator::global()->bounded(int(sizeof(LETTERS)) - 1)]);
		if (::mkdir(QFile::encodeName(name).constData(), 0700) == 0) {
			m_path = name;
			return;
		}
		if (errno != EEXIST)
			break;
	}
	m_error = QString::fromLocal8Bit(std::strerror(errno));
#else
	m_error = QStringLiteral("Staging folders are not supported on this system");
	Q_UNUSED(templatePath)
#endif
}


StagedInstall::Folder::~Folder() {
	if (!m_path.isEmpty())
		QDir(m_path).removeRecursively();
}

} // namespace QtExt
