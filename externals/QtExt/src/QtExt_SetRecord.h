#ifndef QtExt_SetRecordH
#define QtExt_SetRecordH

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace QtExt {

/*! The journal of a set of files that WholeFileWriter::commitSet() puts in place together, as text:
	per file the entry names of the target, of its kept earlier version (empty where there was none)
	and of the written temporary file, the digest of the written content and that of the content
	the target held when the set began; and whether the set was being taken back. Names are entries of the folder the journal lies in, so a folder copied or
	moved elsewhere completes its own files.

	A journal the program finds is data: read() takes only plain entry names, and isOfWriter()
	only names a writer writes in that folder, carrying its marks.
*/
class SetRecord {
public:
	struct Entry {
		QString		m_target;
		/*! Empty where the set found no file at the target. */
		QString		m_kept;
		QString		m_temp;
		/*! SHA-256 of the written content; empty in journals of the first form. */
		QByteArray	m_digest;
		/*! SHA-256 of the target's content when the set began (what its kept version holds);
			empty where the set found no regular file and in journals of the earlier forms. */
		QByteArray	m_keptDigest;
	};

	/*! The largest journal read: a set of a few files needs far less. */
	static const int MAX_BYTES = 64 * 1024;

	/*! The text of the journal: the form with entry names and both digests, or the second form
		(without kept digests) for a journal read in that. */
	QByteArray toBytes() const;

	/*! Reads the text of a journal found in folder (an absolute name); false with the reason in why.
		Journals of the first form named absolute paths: such a name is taken only where its folder is
		folder itself. */
	bool read(const QByteArray & bytes, const QString & folder, QString & why);

	/*! Whether every target is one of names and its temporary and kept names carry the writer's
		marks for that target; false with the reason in why. */
	bool isOfWriter(const QStringList & names, QString & why) const;

	/*! Whether entryName is ".TARGET.<random>" followed by mark (the writer's names beside target),
		or, for a target too long for that, ".BASE.<random>" and mark (markedBaseOf()). */
	static bool isMarkedNameOf(const QString & entryName, const QString & target, const QString & mark);
	/*! What stands for target in the names its writer makes beside it with mark: target itself,
		or, where such a name would be longer than a file system takes (255 bytes), the start of
		target and "~" with eight hexadecimal digits of its SHA-256, which keep two long names
		with the same start apart. The same for every mark of the writer. */
	static QString markedBaseOf(const QString & target, const QString & mark);

	std::vector<Entry>	m_entries;
	bool				m_rollback = false;
	/*! Read from the first form: absolute names, no digests. */
	bool				m_firstForm = false;
	/*! The journal tells what each target held when the set began (m_keptDigest): a target
		changed in place since (its kept version a hard link of it changes alike) is told by it. */
	bool				m_keptDigests = true;
};

} // namespace QtExt

#endif // QtExt_SetRecordH
