#include "RM_AbstractDatabaseItem.h"

#include <vector>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <QtExt_LanguageHandler.h>

#include "RM_XMLHelpers.h"

namespace RM {

AbstractDatabaseItem::AbstractDatabaseItem() :
	m_id(0),
	m_builtin(false)
{
}


QString AbstractDatabaseItem::name() const {
	const QString langId = QtExt::LanguageHandler::langId();
	QMap<QString, QString>::const_iterator it = m_names.find(langId);
	if (it != m_names.end())
		return it.value();
	it = m_names.find("en");
	if (it != m_names.end())
		return it.value();
	Q_ASSERT(!m_names.isEmpty());
	if (m_names.isEmpty())
		return QString();
	return m_names.begin().value();
}


QString AbstractDatabaseItem::nameForLanguage(const QString & langId) const {
	return m_names.value(langId);
}


void AbstractDatabaseItem::setName(const QString & langId, const QString & text) {
	m_names[langId] = text;
}


namespace {

/*! A character of an encoded name and whether a backslash escaped it. */
struct EncodedChar {
	QChar	m_char;
	bool	m_escaped;
};

std::vector<EncodedChar> decode(const QString & text) {
	std::vector<EncodedChar> chars;
	for (int i = 0; i < text.size(); ++i) {
		if (text[i] == '\\' && i + 1 < text.size())
			chars.push_back({ text[++i], true });
		else
			chars.push_back({ text[i], false });
	}
	return chars;
}

/*! The text of the characters without the blanks at both ends that no backslash escaped. */
QString trimmedText(std::vector<EncodedChar>::const_iterator begin, std::vector<EncodedChar>::const_iterator end) {
	while (begin != end && !begin->m_escaped && begin->m_char.isSpace())
		++begin;
	while (end != begin && !(end - 1)->m_escaped && (end - 1)->m_char.isSpace())
		--end;
	QString text;
	for (; begin != end; ++begin)
		text += begin->m_char;
	return text;
}

/*! The text with '\', '|' and ':' escaped, and the blanks at its ends, which the reader trims. */
QString escaped(const QString & text) {
	int first = 0;
	while (first < text.size() && text[first].isSpace())
		++first;
	int last = text.size();
	while (last > first && text[last - 1].isSpace())
		--last;
	QString res;
	for (int i = 0; i < text.size(); ++i) {
		const QChar c = text[i];
		if (c == '\\' || c == '|' || c == ':' || i < first || i >= last)
			res += '\\';
		res += c;
	}
	return res;
}

/*! A language ID of an encoded name: two letters. */
bool isLanguageId(const QString & key) {
	return key.size() == 2 && key[0].isLetter() && key[1].isLetter() && key[0].unicode() < 128 && key[1].unicode() < 128;
}

} // namespace


QString AbstractDatabaseItem::encodedName() const {
	// a lone English name without the characters of the encoding is stored as it is
	if (m_names.size() == 1 && m_names.begin().key() == "en") {
		const QString & text = m_names.begin().value();
		if (!text.isEmpty() && !text.contains(':') && !text.contains('|'))
			return text;
	}
	QString result;
	for (QMap<QString, QString>::const_iterator it = m_names.begin(); it != m_names.end(); ++it) {
		if (!result.isEmpty())
			result += "|";
		result += QString("%1:%2").arg(it.key(), escaped(it.value()));
	}
	return result;
}


QString AbstractDatabaseItem::multiLanguageText() const {
	if (m_names.size() == 1 && m_names.begin().key() == "en")
		return m_names.begin().value();
	QStringList entries;
	for (QMap<QString, QString>::const_iterator it = m_names.begin(); it != m_names.end(); ++it)
		entries << QString("%1:%2").arg(it.key(), it.value());
	return entries.join("|");
}


void AbstractDatabaseItem::setEncodedName(const QString & encoded) {
	m_names.clear();
	if (encoded.isEmpty()) {
		m_names["en"] = "unnamed";
		return;
	}
	const std::vector<EncodedChar> chars = decode(encoded);
	std::vector<EncodedChar>::const_iterator pieceBegin = chars.begin();
	for (;;) {
		std::vector<EncodedChar>::const_iterator pieceEnd = pieceBegin;
		while (pieceEnd != chars.end() && !(pieceEnd->m_char == '|' && !pieceEnd->m_escaped))
			++pieceEnd;
		std::vector<EncodedChar>::const_iterator colon = pieceBegin;
		while (colon != pieceEnd && !(colon->m_char == ':' && !colon->m_escaped))
			++colon;
		const QString key = colon == pieceEnd ? QString() : trimmedText(pieceBegin, colon).toLower();
		// a piece without language ID: the whole text is the English name (a name with ':'
		// written unescaped reads back whole, not split into a key and the rest)
		if (!isLanguageId(key)) {
			if (colon != pieceEnd)
				m_names.clear();
			m_names["en"] = encoded;
			return;
		}
		m_names[key] = trimmedText(colon + 1, pieceEnd);
		if (pieceEnd == chars.end())
			break;
		pieceBegin = pieceEnd + 1;
		if (pieceBegin == chars.end()) {
			// a trailing '|': its empty piece holds no language ID
			m_names["en"] = encoded;
			return;
		}
	}
}


QString AbstractDatabaseItem::nameRefusal(const QString & name) {
	for (int i = 0; i < name.size(); ++i) {
		const QChar c = name[i];
		const bool pair = c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
		if (pair) {
			++i;
			continue;
		}
		// what XML 1.0 holds of the basic plane
		const ushort u = c.unicode();
		const bool xml = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF);
		if (!xml)
			return QCoreApplication::translate("AbstractDatabaseItem",
				"Names cannot hold the character U+%1: the database and project files cannot store it "
				"(control characters other than tab and line break).")
					.arg(QString("%1").arg(u, 4, 16, QLatin1Char('0')).toUpper());
	}
	return QString();
}


void AbstractDatabaseItem::readCommonAttributes(QXmlStreamReader & reader) {
	m_id = readUIntAttribute(reader, "id");
	setEncodedName(reader.attributes().value("name").toString());
}

namespace {

/*! A part the program adds to tell versions of an item apart, at the end of a name: " (2)",
	" (3)" ... of the merge of two windows, or the project file's name of a Load, " (p.rmxml)". A part
	the user typed, "Stone (solid)", is none. */
const QRegularExpression & toldApartPart() {
	static const QRegularExpression TOLD_APART(" \\((?:[2-9]|[1-9][0-9]+|[^()]*\\.rmxml)\\)$",
											   QRegularExpression::CaseInsensitiveOption);
	return TOLD_APART;
}

} // namespace


bool AbstractDatabaseItem::namedAsCopyOf(const AbstractDatabaseItem & original) const {
	if (m_names.keys() != original.m_names.keys())
		return false;
	bool added = false;
	for (auto it = m_names.begin(); it != m_names.end(); ++it) {
		QString name = it.value();
		const QString & originalName = original.m_names.value(it.key());
		while (name != originalName && toldApartPart().match(name).hasMatch()) {
			name.remove(toldApartPart());
			added = true;
		}
		if (name != originalName)
			return false;
	}
	return added;
}


bool AbstractDatabaseItem::sameNameToldApart(const AbstractDatabaseItem & other) const {
	auto stem = [](QString name) {
		while (toldApartPart().match(name).hasMatch())
			name.remove(toldApartPart());
		return name;
	};
	if (m_names.keys() != other.m_names.keys())
		return false;
	for (auto it = m_names.begin(); it != m_names.end(); ++it)
		if (stem(it.value()) != stem(other.m_names.value(it.key())))
			return false;
	return true;
}

} // namespace RM
