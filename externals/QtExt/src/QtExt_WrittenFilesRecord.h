#ifndef QtExt_WrittenFilesRecordH
#define QtExt_WrittenFilesRecordH

#include <map>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace QtExt {

/*! The file a writer of a set of files keeps beside them: it names the files the last write put
	in place, each with its size, time and file number. A file changed or put there since is no
	longer the writer's: it is the user's, and a writer replaces it only when asked. */
class WrittenFilesRecord {
public:
	/*! The record recordName in dir; header: its first line, which tells the writer. */
	WrittenFilesRecord(const QString & dir, const QString & recordName, const QByteArray & header);

	/*! Size, modification time and file number of the file at path: what tells that it is the file
		a write put there. Empty for no regular file (a link, a folder, nothing). */
	static QString signature(const QString & path);

	/*! The files the record names (relative to dir), with their signatures; empty where there is
		none or it is another writer's. */
	std::map<QString, QString> recorded() const;

	/*! Of names (relative to dir), those at which dir holds something the record does not name
		as it is now: the user's files, or files changed since the writer put them there. */
	QStringList notWrittenByTheWriter(const QStringList & names) const;

	/*! The record's text naming the files of names, their signatures taken below filesDir (a
		staging folder whose entries keep them when they are moved into dir), besides the files of
		the record that are still as it says (keepOthers). */
	QByteArray textWith(const QStringList & names, const QString & filesDir, bool keepOthers) const;

	/*! Writes the record naming the files of names in dir (see textWith()); false with the reason. */
	bool write(const QStringList & names, bool keepOthers, QString * reason) const;

	const QString & dir() const { return m_dir; }
	QString path() const { return m_dir + "/" + m_recordName; }

private:
	QString		m_dir;
	QString		m_recordName;
	QByteArray	m_header;
};

} // namespace QtExt

#endif // QtExt_WrittenFilesRecordH
