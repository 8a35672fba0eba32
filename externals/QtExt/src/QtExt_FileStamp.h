#ifndef QtExt_FileStampH
#define QtExt_FileStampH

#include <QByteArray>
#include <QString>

namespace QtExt {

/*! What a file held when it was last read or written here: size and a hash of its bytes. Another program (or a second instance) that writes the file in between
	changes the content; before replacing the file, the writer asks the stamp. */
class FileStamp {
public:
	/*! The stamp of no file: every file counts as unchanged against it. */
	FileStamp() = default;

	/*! The stamp of the file as it is now (of a missing file when it cannot be read). A named
		pipe or device is not read (the open does not wait), nor more bytes than the size the
		system gives for the file: one that gives more counts as unreadable. */
	static FileStamp of(const QString & fileName);
	/*! The stamp of a file that holds content (as just written). */
	static FileStamp ofContent(const QByteArray & content);
	/*! The stamp of a name where no file is (a new file is to be made there): any file found
		there later was made meanwhile and matches not. */
	static FileStamp ofNoFile();

	/*! True when the file still holds the stamped content, is missing (nothing there to lose)
		or nothing was stamped. The bytes are compared by their hash: a file rewritten with the
		same size and its old time restored (cp -p, rsync -t, an unpacked archive) has changed.
		Against ofNoFile(): true only while nothing is at the name. */
	bool matches(const QString & fileName) const;

	/*! True when content is what was stamped, or nothing was stamped; never for ofNoFile(). */
	bool matchesContent(const QByteArray & content) const;

	/*! Both names denote the same file (device and inode; a link and its target are one file).
		Names of which one is missing compare as absolute paths. */
	static bool sameFile(const QString & a, const QString & b);

	bool isValid() const { return m_exists; }
	/*! The SHA-256 of the stamped bytes in hex; empty for no file. */
	QByteArray digest() const { return m_exists ? m_hash.toHex() : QByteArray(); }
	/*! Stamped as a name where no file was (ofNoFile()). */
	bool isNoFile() const { return m_noFile; }

private:
	bool		m_exists = false;
	bool		m_noFile = false;
	qint64		m_size = 0;
	QByteArray	m_hash;
};

} // namespace QtExt

#endif // QtExt_FileStampH
