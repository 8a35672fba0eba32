#include "QtExt_SetRecord.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cstring>
#include <set>

#include "QtExt_WholeFileWriter.h"

namespace QtExt {

namespace {

const char * const FIRST_HEADER = "caldoryne-set 1";
const char * const SECOND_HEADER = "caldoryne-set 2";
const char * const HEADER = "caldoryne-set 3";
const int DIGEST_LENGTH = 64;

QByteArray field(const QString & s) {
	return s.toUtf8().toPercentEncoding();
}

/*! The text of a field; false for bytes that are no UTF-8 (they would name another entry). */
bool decodeField(const QByteArray & f, QString & text) {
	const QByteArray bytes = QByteArray::fromPercentEncoding(f);
	text = QString::fromUtf8(bytes);
	return text.toUtf8() == bytes;
}

/*! A name of an entry of the folder itself: no folder part, no ".." and nothing absolute. */
bool isPlainEntryName(const QString & name) {
	return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains(QChar(0));
}

bool isDigest(const QByteArray & d) {
	if (d.size() != DIGEST_LENGTH)
		return false;
	for (const char c : d)
		if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
			return false;
	return true;
}

} // namespace


namespace {

/*! The longest name a file system takes, in bytes. */
const int MAX_NAME_BYTES = 255;
/*! The longest random part (a 64-bit number in base 36). */
const int MAX_RANDOM_CHARS = 13;
/*! Hexadecimal digits of the digest that keep the shortened bases of long names apart. */
const int BASE_DIGEST_CHARS = 8;

/*! Whether entryName is start + a random part (base 36) + mark. */
bool isMarkedWith(const QString & entryName, const QString & start, const QString & mark) {
	if (!entryName.startsWith(start) || !entryName.endsWith(mark) || entryName.size() <= start.size() + mark.size())
		return false;
	for (const QChar c : entryName.midRef(start.size(), entryName.size() - start.size() - mark.size()))
		if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
			return false;
	return true;
}

} // namespace


QString SetRecord::markedBaseOf(const QString & target, const QString & mark) {
	// every mark of a writer (a journal's temporary is its name and a second mark) takes the same
	// base: a longer mark (one with a suffix) only a shorter one
	const int longestMarks = int(std::strlen(WholeFileWriter::SET_MARK) + std::strlen(WholeFileWriter::TEMPORARY_MARK));
	const int room = MAX_NAME_BYTES - 2 - MAX_RANDOM_CHARS - std::max(longestMarks, int(QFile::encodeName(mark).size()));
	const QByteArray bytes = QFile::encodeName(target);
	if (bytes.size() <= room)
		return target;
	// the start of the name, cut before a character (not inside its bytes), and its digest
	int keep = std::max(0, room - 1 - BASE_DIGEST_CHARS);
	while (keep > 0 && (static_cast<unsigned char>(bytes[keep]) & 0xC0) == 0x80)
		--keep;
	const QByteArray digest = QCryptographicHash::hash(target.toUtf8(), QCryptographicHash::Sha256).toHex();
	return QFile::decodeName(bytes.left(keep)) + "~" + QString::fromLatin1(digest.left(BASE_DIGEST_CHARS));
}


bool SetRecord::isMarkedNameOf(const QString & entryName, const QString & target, const QString & mark) {
	// "." + target + "." + random part (base 36) + mark; for a name too long for that, its
	// shortened base in place of target
	if (target.isEmpty())
		return false;
	const QString base = markedBaseOf(target, mark);
	return isMarkedWith(entryName, "." + target + ".", mark) || (base != target && isMarkedWith(entryName, "." + base + ".", mark));
}


QByteArray SetRecord::toBytes() const {
	// a journal read in the second form is written in it again: it knows no kept digests
	QByteArray text = QByteArray(m_keptDigests ? HEADER : SECOND_HEADER) + "\n";
	for (const Entry & e : m_entries)
		text += "file\t" + field(e.m_target) + "\t" + field(e.m_kept) + "\t" + field(e.m_temp) + "\t" + e.m_digest
				+ (m_keptDigests ? "\t" + e.m_keptDigest : QByteArray()) + "\n";
	if (m_rollback)
		text += "rollback\n";
	return text;
}


bool SetRecord::read(const QByteArray & bytes, const QString & folder, QString & why) {
	m_entries.clear();
	m_rollback = false;
	m_firstForm = false;
	m_keptDigests = false;
	if (bytes.size() > MAX_BYTES) {
		why = QCoreApplication::translate("QtExt::SetRecord", "it is larger than %1 bytes").arg(MAX_BYTES);
		return false;
	}
	// every line ends in a line break: a journal cut by the kill ends elsewhere
	if (!bytes.endsWith('\n')) {
		why = QCoreApplication::translate("QtExt::SetRecord", "it is cut short");
		return false;
	}
	QList<QByteArray> lines = bytes.split('\n');
	lines.removeLast();
	if (lines.isEmpty() || (lines.front() != HEADER && lines.front() != SECOND_HEADER && lines.front() != FIRST_HEADER)) {
		why = QCoreApplication::translate("QtExt::SetRecord", "it is no journal of a set of this program");
		return false;
	}
	m_firstForm = lines.front() == FIRST_HEADER;
	m_keptDigests = lines.front() == HEADER;
	const int fieldCount = m_firstForm ? 4 : m_keptDigests ? 6 : 5;
	const QString here = QDir::cleanPath(folder);
	std::set<QString> seen;
	for (int i = 1; i < lines.size(); ++i) {
		const QByteArray & line = lines[i];
		// the mark of a set taken back is its last line
		if (line == "rollback" && i == lines.size() - 1 && !m_entries.empty()) {
			m_rollback = true;
			continue;
		}
		const QList<QByteArray> fields = line.split('\t');
		if (fields.size() != fieldCount || fields[0] != "file") {
			why = QCoreApplication::translate("QtExt::SetRecord", "line %1 is no line of a journal").arg(i + 1);
			return false;
		}
		Entry e;
		QString * names[] = { &e.m_target, &e.m_kept, &e.m_temp };
		for (int k = 0; k < 3; ++k) {
			QString & name = *names[k];
			if (!decodeField(fields[k + 1], name)) {
				why = QCoreApplication::translate("QtExt::SetRecord", "line %1 names an entry in no UTF-8").arg(i + 1);
				return false;
			}
			if (name.isEmpty() && k == 1)
				continue;
			if (m_firstForm) {
				// the first form's absolute names: only entries of this very folder
				const QFileInfo info(name);
				if (!name.startsWith('/') || QDir::cleanPath(name) != name || QDir::cleanPath(info.path()) != here) {
					why = QCoreApplication::translate("QtExt::SetRecord", "line %1 names '%2', which is no entry of the journal's folder").arg(i + 1).arg(name);
					return false;
				}
				name = info.fileName();
			}
			if (!isPlainEntryName(name)) {
				why = QCoreApplication::translate("QtExt::SetRecord", "line %1 names '%2', which is no entry of the journal's folder").arg(i + 1).arg(name);
				return false;
			}
			// one entry, one role
			if (!seen.insert(name).second) {
				why = QCoreApplication::translate("QtExt::SetRecord", "line %1 names '%2' a second time").arg(i + 1).arg(name);
				return false;
			}
		}
		if (!m_firstForm) {
			e.m_digest = fields[4];
			if (!isDigest(e.m_digest)) {
				why = QCoreApplication::translate("QtExt::SetRecord", "line %1 holds no digest of the written file").arg(i + 1);
				return false;
			}
		}
		if (m_keptDigests) {
			// what the target held: known wherever a version of it is kept
			e.m_keptDigest = fields[5];
			if (e.m_kept.isEmpty() ? !e.m_keptDigest.isEmpty() : !isDigest(e.m_keptDigest)) {
				why = QCoreApplication::translate("QtExt::SetRecord", "line %1 holds no digest of the kept version").arg(i + 1);
				return false;
			}
		}
		m_entries.push_back(e);
	}
	if (m_entries.empty()) {
		why = QCoreApplication::translate("QtExt::SetRecord", "it names no file");
		return false;
	}
	return true;
}


bool SetRecord::isOfWriter(const QStringList & names, QString & why) const {
	for (const Entry & e : m_entries) {
		if (!names.contains(e.m_target)) {
			why = QCoreApplication::translate("QtExt::SetRecord", "'%1' is no file this writer puts there").arg(e.m_target);
			return false;
		}
		if (!isMarkedNameOf(e.m_temp, e.m_target, QLatin1String(WholeFileWriter::TEMPORARY_MARK))) {
			why = QCoreApplication::translate("QtExt::SetRecord", "'%1' is no temporary file of '%2'").arg(e.m_temp, e.m_target);
			return false;
		}
		if (!e.m_kept.isEmpty() && !isMarkedNameOf(e.m_kept, e.m_target, QLatin1String(WholeFileWriter::KEPT_MARK))) {
			why = QCoreApplication::translate("QtExt::SetRecord", "'%1' is no kept version of '%2'").arg(e.m_kept, e.m_target);
			return false;
		}
	}
	return true;
}

} // namespace QtExt
