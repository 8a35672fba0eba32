#include "QtExt_StagedInstall.h"

#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <BVX_PlatformFiles.h>

#include "QtExt_WholeFileWriter.h"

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

} // namespace


bool StagedInstall::install(const QString & stagingDir, const QStringList & entries, const QString & targetDir,
							QString & failed)
{
	const QString aside = stagingDir + "/.replaced";
	if (!QDir().mkpath(aside)) {
		failed = targetDir;
		return false;
	}
	// a kill between the moves leaves what the next install into the folder needs to complete it;
	// without it (a full disk) the staging folder is only removed then
	QByteArray journal;
	for (const QString & entry : entries)
		journal += entry.toUtf8().toPercentEncoding() + "\n";
	WholeFileWriter::writeFile(stagingDir + "/" + JOURNAL, journal, nullptr, QIODevice::NotOpen, WholeFileWriter::ReplaceEntry);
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


const char * const StagedInstall::JOURNAL = ".install";
std::function<void(const QString &)> StagedInstall::s_afterMove;


QStringList StagedInstall::finishKilledInstalls(const QString & targetDir, const QString & prefix) {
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
		std::string text;
		if (BVX::read_input_file(QFile::encodeName(staging + "/" + JOURNAL).toStdString(), 1u << 20, text).empty()) {
			// the install had begun: what is still staged takes its place, the old version goes aside
			for (const QByteArray & line : QByteArray::fromStdString(text).split('\n')) {
				const QString entry = QString::fromUtf8(QByteArray::fromPercentEncoding(line));
				if (entry.isEmpty() || entry.startsWith("..") || entry.contains("/../"))
					continue;
				const QString staged = staging + "/" + entry;
				const QFileInfo stagedInfo(staged);
				if (!stagedInfo.exists() && !stagedInfo.isSymLink())
					continue;
				const QString target = targetDir + "/" + entry;
				const QFileInfo old(target);
				const QString aside = staging + "/.replaced/" + entry;
				if ((old.exists() || old.isSymLink())
						&& (!QDir().mkpath(QFileInfo(aside).absolutePath()) || !QDir().rename(target, aside)))
					continue;
				if (QDir().rename(staged, target))
					done << target;
			}
		}
		QDir(staging).removeRecursively();
	}
	return done;
}

} // namespace QtExt
