/*
 * Keeps a record file in a folder that pairs each file name the writer put there with a signature
 * of that file, so a later run can tell which files someone else made or changed. recorded() reads
 * and checks the record, signature() stamps a file as it is now, and notWrittenByTheWriter()
 * compares the two. textWith() builds the record text and write() stores it whole through
 * WholeFileWriter, replacing the record's own entry without following a link.
 */
#include "QtExt_WrittenFilesRecord.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_PlatformFiles.h>

#include "QtExt_FileOwner.h"

#include "QtExt_WholeFileWriter.h"

namespace QtExt {

WrittenFilesRecord::WrittenFilesRecord(const QString & dir, const QString & recordName, const QByteArray & header) :
	m_dir(dir),
	m_recordName(recordName),
	m_header(header)
{
}


// Size and millisecond modification time, plus device, inode and nanoseconds on Unix; an empty
// result never equals a recorded signature.
QString WrittenFilesRecord::signature(const QString & path) {
	const QFileInfo info(path);
	if (info.isSymLink() || !info.isFile())
		return QString();
	QString signature = QString("%1 %2").arg(info.size()).arg(info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch());
#ifdef Q_OS_UNIX
	struct stat st;
	// another user's file is never one the writer put there, whatever a record says
	if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !FileOwner::isOwn(st.st_uid))
		return QString();
	signature += QString(" %1 %2 %3").arg(st.st_dev).arg(st.st_ino).arg(st.st_mtim.tv_nsec);
#endif
	return signature;
}


std::map<QString, QString> WrittenFilesRecord::recorded() const {
	std::map<QString, QString> files;
	std::string text;
	unsigned int owner = 0;
	// At most 1 MiB (1u << 20) is read; any read failure yields an empty map, so every file then
	// counts as not the writer's.
	if (!BVX::read_input_file(QFile::encodeName(path()).toStdString(), 1u << 20, text, nullptr, &owner).empty())
		return files;
	// a record another user put there names nothing of the writer's: every file is asked about
	const QString other = FileOwner::otherOwnerText(path(), owner);
	if (!other.isEmpty()) {
		BVX::BVX_Message(BVX::FormatText("Did not take %1 as the record of the files written there: every file there "
										 "counts as the user's.").arg(other.toStdString()),
						 BVX::MSG_WARNING, "[WrittenFilesRecord]", 1);
		return files;
	}
	const QStringList lines = QString::fromUtf8(QByteArray::fromStdString(text)).split('\n');
	// A first line other than the header (another kind of record) also yields nothing.
	if (lines.isEmpty() || lines.front() != QString::fromUtf8(m_header))
		return files;
	for (const QString & line : lines.mid(1)) {
		const int tab = line.indexOf('\t');
		// Lines without a tab or with an empty name are skipped; a repeated name keeps its last
		// signature.
		if (tab > 0)
			files[line.left(tab)] = line.mid(tab + 1);
	}
	return files;
}


QStringList WrittenFilesRecord::notWrittenByTheWriter(const QStringList & names) const {
	const std::map<QString, QString> written = recorded();
	QStringList foreign;
	for (const QString & name : names) {
		const QString path = m_dir + "/" + name;
		const QFileInfo info(path);
		// Names with no entry are skipped, but a dangling link still counts, and since it has no
		// signature it is reported.
		if (!info.exists() && !info.isSymLink())
			continue;
		const auto it = written.find(name);
		const QString now = signature(path);
		if (it == written.end() || now.isEmpty() || it->second != now)
			foreign << name;
	}
	return foreign;
}


QByteArray WrittenFilesRecord::textWith(const QStringList & names, const QString & filesDir, bool keepOthers) const {
	std::map<QString, QString> files;
	// Only entries whose file still matches its signature survive, so stale lines drop out.
	if (keepOthers)
		for (const auto & f : recorded())
			if (signature(m_dir + "/" + f.first) == f.second)
				files.insert(f);
	for (const QString & name : names) {
		const QString now = signature(filesDir + "/" + name);
		// A name that cannot be signed gets no new line; an old entry kept above stays.
		if (!now.isEmpty())
			files[name] = now;
	}
	QByteArray content = m_header + "\n";
	// The map's ordering writes the lines sorted by name.
	for (const auto & f : files)
		content += (f.first + "\t" + f.second + "\n").toUtf8();
	return content;
}


bool WrittenFilesRecord::write(const QStringList & names, bool keepOthers, QString * reason) const {
	return WholeFileWriter::writeFile(path(), textWith(names, m_dir, keepOthers), reason, QIODevice::NotOpen,
									  WholeFileWriter::ReplaceEntry);
}

} // namespace QtExt
