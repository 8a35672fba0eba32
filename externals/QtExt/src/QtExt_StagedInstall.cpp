#include "QtExt_StagedInstall.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_PlatformFiles.h>

#include "QtExt_FileOwner.h"
#include "QtExt_FileStamp.h"
#include "QtExt_SystemError.h"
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

/*! What lies at path, as content: "-" for nothing, else a digest of the file, of the link's text
	or of the folder's names and contents. A copy of the folder (cp -a or not) gives the same. */
QByteArray entryState(const QString & path) {
	const QFileInfo f(path);
	if (f.isSymLink())
		return "l" + QCryptographicHash::hash(QFile::encodeName(f.symLinkTarget()), QCryptographicHash::Sha256).toHex();
	if (!f.exists())
		return "-";
	if (!f.isDir()) {
		const QByteArray digest = FileStamp::of(path).digest();
		return digest.isEmpty() ? QByteArray("?") : "f" + digest;
	}
	QCryptographicHash tree(QCryptographicHash::Sha256);
	const QFileInfoList children = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
															| QDir::NoDotAndDotDot, QDir::Name);
	for (const QFileInfo & c : children)
		tree.addData(c.fileName().toUtf8() + "\t" + entryState(c.filePath()) + "\n");
	return "d" + tree.result().toHex();
}

/*! A folder named like a staging folder that a writer killed before it marked it left: nothing in it
	but, maybe, the temporary of its mark. */
bool isUnmarkedLeftover(const QString & stagingDir) {
	const QFileInfoList children = QDir(stagingDir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
																  | QDir::NoDotAndDotDot);
	for (const QFileInfo & c : children)
		if (c.isSymLink() || !c.isFile() || !WholeFileWriter::isTemporaryOf(c.fileName(), StagedInstall::MARK))
			return false;
	return true;
}

/*! A rename of completing a killed install. */
struct InstallMove {
	QString m_from;
	QString m_to;
};

/*! Carries out moves; at the first that fails, those made are undone in the reverse order. Empty,
	or what failed and what could not be put back. */
QString makeMoves(const std::vector<InstallMove> & moves) {
	std::size_t made = 0;
	QString failure;
	for (; made < moves.size() && failure.isEmpty(); ++made) {
		const InstallMove & m = moves[made];
		QDir().mkpath(QFileInfo(m.m_to).absolutePath());
		if (WholeFileWriter::recoveryRenameCall(QFile::encodeName(m.m_from).constData(),
												 QFile::encodeName(m.m_to).constData()) != 0)
			failure = QString("'%1' could not be renamed to '%2' (%3)").arg(m.m_from, m.m_to,
																			 QString::fromLocal8Bit(std::strerror(errno)));
	}
	if (failure.isEmpty())
		return QString();
	--made;
	QStringList notBack;
	while (made-- > 0) {
		const InstallMove & m = moves[made];
		if (WholeFileWriter::recoveryRenameCall(QFile::encodeName(m.m_to).constData(),
												 QFile::encodeName(m.m_from).constData()) != 0)
			notBack << QString("'%1' (it is '%2' now: %3)").arg(m.m_from, m.m_to, QString::fromLocal8Bit(std::strerror(errno)));
	}
	return notBack.isEmpty() ? failure + "; what was moved was put back"
							 : failure + "; " + notBack.join(", ") + " could not be put back";
}

void tell(const QString & text) {
	BVX::BVX_Message(text.toStdString(), BVX::MSG_WARNING, "[StagedInstall::finishKilledInstalls]", 1);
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
	// with what each target holds now: a completion after a kill replaces only that, never files
	// written there since (a later export into a copy of the folder)
	QByteArray journal;
	for (const QString & entry : entries)
		journal += entry.toUtf8().toPercentEncoding() + "\t" + entryState(targetDir + "/" + entry) + "\n";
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
												const WritersEntries & writersEntries, const MayReplace & mayReplace,
												QStringList * left)
{
	QStringList done;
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
		if (!WholeFileWriter::isAbandoned(staging))	// row A1
			continue;
		// another user's folder, or one another user put something into, is never carried out
		const QString otherOwner = FileOwner::otherOwnerIn(staging);
		if (!otherOwner.isEmpty()) {	// row O1
			BVX::BVX_Message(BVX::FormatText("Left '%1' as it is: it is named like a staging folder of an export, but %2.")
							 .arg(staging.toStdString()).arg(otherOwner.toStdString()),
							 BVX::MSG_WARNING, "[StagedInstall::finishKilledInstalls]", 1);
			if (left != nullptr)
				*left << staging;
			continue;
		}
		// a folder of the user's named like one (or one something else was put into) is data
		if (!isWritersStagingFolder(staging, writersEntries)) {	// row S2
			// but one its writer was killed in before it could mark it holds nothing of anybody's
			if (isUnmarkedLeftover(staging)) {	// row S1
				QDir(staging).removeRecursively();
				continue;
			}
			tell(QString("Left '%1' as it is: it is named like a staging folder of an export, but it lacks the "
						 "export's mark or holds files no export puts there.").arg(staging));
			if (left != nullptr)
				*left << staging;
			continue;
		}
		const QString journalPath = staging + "/" + JOURNAL;
		std::string text;
		// row S4 (no journal: the install had not begun, row S3)
		if (BVX::read_input_file(QFile::encodeName(journalPath).toStdString(), 1u << 20, text).empty()) {
			// the install had begun: what is still staged takes its place, the old version goes aside;
			// but only where the old version is the writer's: one the user changed since (or put
			// there) stays, and so does the folder with what it holds
			QStringList entries;
			QStringList usersTargets;
			QStringList laterTargets;
			for (const QByteArray & line : QByteArray::fromStdString(text).split('\n')) {
				// "entry" or "entry<TAB>what its target held when the install began"
				const QList<QByteArray> fields = line.split('\t');
				const QString entry = QString::fromUtf8(QByteArray::fromPercentEncoding(fields.front()));
				// a line names an entry of the writer below both folders, reached through no link
				if (fields.size() > 2 || !isPlainEntry(entry) || !noLinkOnTheWay(staging, entry)
						|| !noLinkOnTheWay(targetDir, entry) || !noLinkOnTheWay(staging, ".replaced/" + entry))
					continue;
				const QFileInfo stagedInfo(staging + "/" + entry);
				if ((!stagedInfo.exists() && !stagedInfo.isSymLink())
						|| !writersEntries(entry, stagedInfo.isDir() && !stagedInfo.isSymLink()))
					continue;
				const QFileInfo old(targetDir + "/" + entry);
				const QFileInfo aside(staging + "/.replaced/" + entry);
				const bool hasOld = old.exists() || old.isSymLink();
				if (hasOld && !mayReplace(entry))
					usersTargets << old.filePath();
				// what lies there now (or was moved aside) is what the install found there
				else if (fields.size() == 2 && ((hasOld && (aside.exists() || aside.isSymLink()))
						|| entryState(hasOld ? old.filePath() : aside.filePath()) != fields[1]))
					laterTargets << old.filePath();
				entries << entry;
			}
			if (!usersTargets.isEmpty()) {	// row S5
				tell(QString("Left '%1' as it is: completing the export that was stopped there would replace '%2', which no "
							 "export wrote or which was changed since.").arg(staging, usersTargets.join("', '")));
				if (left != nullptr)
					*left << staging;
				continue;
			}
			if (!laterTargets.isEmpty()) {	// row S5
				tell(QString("Left '%1' as it is: completing the export that was stopped there would replace '%2', written "
							 "there after that export began.").arg(staging, laterTargets.join("', '")));
				if (left != nullptr)
					*left << staging;
				continue;
			}
			std::vector<InstallMove> moves;
			for (const QString & entry : entries) {
				const QString target = targetDir + "/" + entry;
				const QFileInfo old(target);
				if (old.exists() || old.isSymLink())
					moves.push_back({ target, staging + "/.replaced/" + entry });
				moves.push_back({ staging + "/" + entry, target });
			}
			// the folder and its journal stay until every move succeeded
			const QString failure = makeMoves(moves);
			if (!failure.isEmpty()) {	// row S6
				tell(QString("Completing the export that was stopped in '%1' failed: %2; the staging folder stays for the "
							 "next export.").arg(staging, failure));
				if (left != nullptr)
					*left << staging;
				continue;
			}
			for (const QString & entry : entries)
				done << targetDir + "/" + entry;
			if (WholeFileWriter::recoveryUnlinkCall(QFile::encodeName(journalPath).constData()) != 0) {	// row S6
				tell(QString("Completed the export that was stopped in '%1', but its journal could not be removed (%2); "
							 "the staging folder stays.").arg(staging, QString::fromLocal8Bit(std::strerror(errno))));
				if (left != nullptr)
					*left << staging;
				continue;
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
	m_error = SystemError::text(errno);
#else
	m_error = QCoreApplication::translate("QtExt::StagedInstall", "Staging folders are not supported on this system");
	Q_UNUSED(templatePath)
#endif
}


StagedInstall::Folder::~Folder() {
	if (!m_path.isEmpty())
		QDir(m_path).removeRecursively();
}

} // namespace QtExt
