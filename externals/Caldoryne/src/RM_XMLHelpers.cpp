#include "RM_XMLHelpers.h"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Conversions.h>
#include <BVX_FormatText.h>
#include <BVX_LinearSpline.h>
#include <BVX_MessageHandler.h>
#include <BVX_Unit.h>
#include <BVX_UnitList.h>

namespace RM {

QString readElementText(QXmlStreamReader & reader) {
	if (reader.hasError())
		return QString();
	Q_ASSERT(reader.isStartElement());
	return reader.readElementText();
}


void skipElement(QXmlStreamReader & reader) {
	if (reader.hasError())
		return;
	Q_ASSERT(reader.isStartElement());
	readUntilEndElement(reader);
}


void readUntilEndElement(QXmlStreamReader & reader) {
	// depth counter instead of recursion: deeply nested input cannot exhaust the stack
	unsigned int depth = 0;
	while (!reader.atEnd() && !reader.hasError()) {
		reader.readNext();
		if (reader.isStartElement())
			++depth;
		else if (reader.isEndElement()) {
			if (depth == 0)
				break;
			--depth;
		}
	}
}


void readChildElements(QXmlStreamReader & reader, const std::function<void(const QString & tag)> & readChild,
					   const QString & endTag)
{
	while (!reader.atEnd() && !reader.hasError()) {
		reader.readNext();
		if (reader.isEndElement() && (endTag.isEmpty() || reader.name() == endTag))
			break;
		if (!reader.isStartElement())
			continue;
		readChild(reader.name().toString());
	}
}


void skipUnknownElement(QXmlStreamReader & reader, const char * section, const QString & tag,
						const char * functionID)
{
	BVX::BVX_Message(BVX::FormatText("Found unknown element in %1 tag: '%2'.").arg(section).arg(tag.toStdString()),
					 BVX::MSG_WARNING, functionID, 1);
	skipElement(reader);
}


void readModelTypeAttribute(QXmlStreamReader & reader, int count, QString (*keyword)(int), int & modelType) {
	const QString typeText = reader.attributes().value("modelType").toString();
	for (int i = 0; i < count; ++i)
		if (typeText == keyword(i))
			modelType = i;
}


namespace {

/*! The text as ASCII; false for any character outside, which no number of a file holds. */
bool asciiText(const QString & text, std::string & ascii) {
	for (const QChar c : text)
		if (c.unicode() > 0x7F)
			return false;
	ascii = text.toLatin1().toStdString();
	return true;
}

bool isXmlBlank(QChar c) {
	return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace


bool parseNumber(const QString & text, double & value) {
	std::string ascii;
	return asciiText(text, ascii) && BVX::readDecimalNumber(ascii, value);
}


bool parseWholeNumber(const QString & text, long long & value) {
	std::string ascii;
	return asciiText(text, ascii) && BVX::readWholeNumber(ascii, value);
}


bool parseNumberList(const QString & text, std::vector<double> & values, QString & refused) {
	values.clear();
	int pos = 0;
	while (pos < text.size()) {
		while (pos < text.size() && isXmlBlank(text[pos]))
			++pos;
		int end = pos;
		while (end < text.size() && !isXmlBlank(text[end]))
			++end;
		if (end == pos)
			break;
		const QString word = text.mid(pos, end - pos);
		double v = 0;
		if (!parseNumber(word, v) || !std::isfinite(v)) {
			refused = word;
			return false;
		}
		values.push_back(v);
		pos = end;
	}
	return true;
}


bool readNumberList(QXmlStreamReader & reader, const QString & text, const QString & name, std::vector<double> & values) {
	QString refused;
	if (parseNumberList(text, values, refused))
		return true;
	if (!reader.hasError())
		reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid value '%1' in '%2', all values must be finite numbers.")
						  .arg(refused, name));
	return false;
}


namespace {

void refuseAttribute(QXmlStreamReader & reader, const QString & attributeName) {
	if (!reader.hasError())
		reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid value for attribute '%1'.").arg(attributeName));
}

} // namespace


bool readDoubleAttribute(QXmlStreamReader & reader, const QString & attributeName, double & value, bool optional) {
	if (reader.hasError())
		return false;
	const QXmlStreamAttributes attribs = reader.attributes();
	if (!attribs.hasAttribute(attributeName)) {
		if (!optional)
			refuseAttribute(reader, attributeName);
		return false;
	}
	double v = 0;
	if (!parseNumber(attribs.value(attributeName).toString(), v) || !std::isfinite(v)) {
		refuseAttribute(reader, attributeName);
		return false;
	}
	value = v;
	return true;
}


unsigned int readUIntAttribute(QXmlStreamReader & reader, const QString & attributeName) {
	if (reader.hasError())
		return 0;
	const QXmlStreamAttributes attribs = reader.attributes();
	if (!attribs.hasAttribute(attributeName))
		return 0;
	long long v = 0;
	if (!parseWholeNumber(attribs.value(attributeName).toString(), v) || v < 0 || v > std::numeric_limits<unsigned int>::max()) {
		refuseAttribute(reader, attributeName);
		return 0;
	}
	return static_cast<unsigned int>(v);
}


double readDoubleElement(QXmlStreamReader & reader) {
	if (reader.hasError())
		return 0;
	const QString name = reader.name().toString();
	double v = 0;
	if (parseNumber(readElementText(reader), v) && std::isfinite(v))
		return v;
	if (!reader.hasError())
		reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid value for element '%1', must be a finite number.")
						  .arg(name));
	return 0;
}


namespace {

/*! Whole number of the element's text within [low, high]; else the reader's error naming the element, and 0. */
long long readWholeElement(QXmlStreamReader & reader, long long low, long long high) {
	if (reader.hasError())
		return 0;
	const QString name = reader.name().toString();
	long long v = 0;
	if (parseWholeNumber(readElementText(reader), v) && v >= low && v <= high)
		return v;
	if (!reader.hasError())
		reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid value for element '%1', must be a whole number.")
						  .arg(name));
	return 0;
}

} // namespace


unsigned int readUIntElement(QXmlStreamReader & reader) {
	return static_cast<unsigned int>(readWholeElement(reader, 0, std::numeric_limits<unsigned int>::max()));
}


int readIntElement(QXmlStreamReader & reader) {
	return static_cast<int>(readWholeElement(reader, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}


bool checkFiniteValues(QXmlStreamReader & reader, const std::vector<double> & values, const QString & name) {
	for (double v : values) {
		if (!std::isfinite(v)) {
			if (!reader.hasError())
				reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid value in '%1', all values must be finite numbers.")
								  .arg(name));
			return false;
		}
	}
	return true;
}


namespace {

/*! value*factor + offset in general notation with precision significant digits, C locale
	(the notation of a C++ stream). */
std::string generalNotation(double value, int precision) {
	std::ostringstream out;
	out.imbue(std::locale::classic());
	out.precision(precision);
	out << value;
	return out.str();
}

} // namespace


QString doubleVectorToString(const std::vector<double> & values, bool trailingSeparator) {
	QString text;
	for (std::size_t i = 0; i < values.size(); ++i) {
		if (i > 0 && !trailingSeparator)
			text += ' ';
		text += doubleToString(values[i]);
		if (trailingSeparator)
			text += ' ';
	}
	return text;
}


QString doubleToString(double value) {
	return doubleToString(value, 1, 0);
}


QString doubleToString(double value, double factor, double offset) {
	// the readers' conversion: (number - offset)/factor
	return convertedNumberText(value, [factor, offset](double v) { return v*factor + offset; },
							   [factor, offset](double number) { return (number - offset)/factor; });
}


QString doubleToString(double value, const BVX::Unit & held, const BVX::Unit & written) {
	// a unit read as it is written is not converted (the unit list's way through the base unit
	// would turn 45 Deg into 45.000000000000014 Deg)
	if (held.id() == written.id())
		return doubleToString(value);
	const BVX::UnitList & units = BVX::UnitList::instance();
	return convertedNumberText(value, [&](double v) { units.convert(held, written, v); return v; },
							   [&](double number) { units.convert(written, held, number); return number; });
}


namespace {

/*! How many doubles on either side of the written number are tried where the conversion of
	the written one does not give value back: the conversion back (an offset of 273.15 to a
	temperature of some degrees) may map a few dozen neighbouring numbers onto one value. */
const int NEIGHBOURS = 32;

/*! The held value that the text gives back through fromFile; false for no number. */
bool heldValueOf(const std::string & text, const std::function<double(double)> & fromFile, double & held) {
	double number = 0;
	if (!parseNumber(QString::fromStdString(text), number))
		return false;
	held = fromFile(number);
	return true;
}

/*! The first text of number, with six to seventeen significant digits, that fromFile turns
	into value; empty when none does. */
std::string firstTextGivingBack(double number, double value, const std::function<double(double)> & fromFile) {
	for (int precision = 6; precision <= 17; ++precision) {
		const std::string text = generalNotation(number, precision);
		double held = 0;
		if (heldValueOf(text, fromFile, held) && held == value)
			return text;
	}
	return std::string();
}

/*! convertedNumberText(); depth counts the steps to the nearest value a number gives back. */
QString convertedText(double value, const std::function<double(double)> & toFile,
					  const std::function<double(double)> & fromFile, int depth)
{
	const double written = toFile(value);
	if (!std::isfinite(written) || !std::isfinite(value))
		return QString::fromStdString(generalNotation(written, 6));
	// six digits as ever (files of earlier versions stay byte for byte), more only where needed
	std::string text = firstTextGivingBack(written, value, fromFile);
	if (!text.empty())
		return QString::fromStdString(text);
	// the conversion there does not land on value: the file's numbers next to the written one,
	// nearest first
	std::vector<double> numbers;
	double below = written;
	double above = written;
	for (int i = 0; i < NEIGHBOURS; ++i) {
		below = std::nextafter(below, -std::numeric_limits<double>::infinity());
		above = std::nextafter(above, std::numeric_limits<double>::infinity());
		if (std::isfinite(below))
			numbers.push_back(below);
		if (std::isfinite(above))
			numbers.push_back(above);
	}
	for (double number : numbers) {
		if (fromFile(number) != value)
			continue;
		// at the latest its own seventeen digits give it back
		text = firstTextGivingBack(number, value, fromFile);
		if (!text.empty())
			return QString::fromStdString(text);
	}
	// no number gives value back: the nearest value one gives is written, as it will be after
	// the next Load
	double nearest = written;
	double distance = std::fabs(fromFile(written) - value);
	for (double number : numbers) {
		const double d = std::fabs(fromFile(number) - value);
		if (d < distance) {
			distance = d;
			nearest = number;
		}
	}
	const double reached = fromFile(nearest);
	if (depth > 0 || !std::isfinite(reached) || reached == value)
		return QString::fromStdString(generalNotation(nearest, 17));
	return convertedText(reached, toFile, fromFile, depth + 1);
}

} // namespace


QString convertedNumberText(double value, const std::function<double(double)> & toFile,
							const std::function<double(double)> & fromFile)
{
	return convertedText(value, toFile, fromFile, 0);
}


bool sameAsStored(double a, double b) {
	// doubleToString() writes every digit that tells a value from its neighbours: each value has a
	// text of its own, a NaN the one text "nan"
	return a == b || (std::isnan(a) && std::isnan(b));
}


bool sameAsStored(const std::vector<double> & a, const std::vector<double> & b) {
	if (a.size() != b.size())
		return false;
	for (std::size_t i = 0; i < a.size(); ++i)
		if (!sameAsStored(a[i], b[i]))
			return false;
	return true;
}


bool sameAsStored(const std::vector<double> & a, const std::vector<double> & b, const BVX::Unit & held,
				  const BVX::Unit & written)
{
	if (a.size() != b.size())
		return false;
	// a value that no number of the file's unit converts to is written as the nearest one that does
	for (std::size_t i = 0; i < a.size(); ++i)
		if (!sameAsStored(a[i], b[i]) && doubleToString(a[i], held, written) != doubleToString(b[i], held, written))
			return false;
	return true;
}


void readNamedBVXSplineData(QXmlStreamReader & reader, QString & name, QString & xUnit, QString & yUnit,
							BVX::LinearSpline & spline)
{
	const char * const FUNC_ID = "[readNamedBVXSplineData]";
	if (reader.hasError())
		return;
	name = reader.attributes().value("name").toString();
	std::vector<double> x, y;
	readChildElements(reader, [&](const QString & tag) {
		if (tag == "X") {
			xUnit = reader.attributes().value("unit").toString();
			readNumberList(reader, reader.readElementText(), name + " X", x);
		}
		else if (tag == "Y") {
			yUnit = reader.attributes().value("unit").toString();
			readNumberList(reader, reader.readElementText(), name + " Y", y);
		}
		else
			skipUnknownElement(reader, "ControlModules", tag, FUNC_ID);
	});
	if (!reader.hasError() && !x.empty() && x.size() == y.size())
		spline.setValues(x, y);
	else
		spline.clear();
}


void writeLinearSpline(QXmlStreamWriter & writer, const QString & name, const QString & xUnit,
					   const QString & yUnit, const BVX::LinearSpline & spl)
{
	if (spl.x().empty())
		return;
	// An invalid spline (x not increasing, e.g. read from a damaged file) is written as held:
	// its data are kept and the readers' validity checks report it again.
	writer.writeStartElement("LinearSpline");
	writer.writeAttribute("name", name);
	writer.writeStartElement("X");
	writer.writeAttribute("unit", xUnit);
	writer.writeCharacters(doubleVectorToString(spl.x(), false));
	writer.writeEndElement();
	writer.writeStartElement("Y");
	writer.writeAttribute("unit", yUnit);
	writer.writeCharacters(doubleVectorToString(spl.y(), false));
	writer.writeEndElement();
	writer.writeEndElement();
}


void writeLinearSpline(QXmlStreamWriter & writer, const QString & name, const QString & xUnit,
					   const QString & yUnit, const BVX::LinearSpline & spl,
					   const BVX::Unit & heldX, const BVX::Unit & heldY)
{
	if (spl.x().empty())
		return;
	const auto numbers = [](const std::vector<double> & values, const BVX::Unit & held, const QString & unit) {
		const BVX::Unit written(unit.toStdString());
		QString text;
		for (std::size_t i = 0; i < values.size(); ++i) {
			if (i > 0)
				text += ' ';
			text += doubleToString(values[i], held, written);
		}
		return text;
	};
	writer.writeStartElement("LinearSpline");
	writer.writeAttribute("name", name);
	writer.writeStartElement("X");
	writer.writeAttribute("unit", xUnit);
	writer.writeCharacters(numbers(spl.x(), heldX, xUnit));
	writer.writeEndElement();
	writer.writeStartElement("Y");
	writer.writeAttribute("unit", yUnit);
	writer.writeCharacters(numbers(spl.y(), heldY, yUnit));
	writer.writeEndElement();
	writer.writeEndElement();
}


namespace {

/*! Length of the valid UTF-8 sequence at bytes[i], 0 when it is invalid. */
int utf8SequenceLength(const unsigned char * b, qint64 i, qint64 size) {
	const unsigned char c = b[i];
	if (c < 0x80)
		return 1;
	int n = 0;
	unsigned char lo = 0x80, hi = 0xBF; // range of the second byte
	if (c >= 0xC2 && c <= 0xDF)
		n = 2;
	else if (c >= 0xE0 && c <= 0xEF) {
		n = 3;
		if (c == 0xE0)
			lo = 0xA0;		// no overlong forms
		else if (c == 0xED)
			hi = 0x9F;		// no surrogates
	}
	else if (c >= 0xF0 && c <= 0xF4) {
		n = 4;
		if (c == 0xF0)
			lo = 0x90;
		else if (c == 0xF4)
			hi = 0x8F;		// nothing above U+10FFFF
	}
	else
		return 0;
	if (i + n > size || b[i + 1] < lo || b[i + 1] > hi)
		return 0;
	for (int k = 2; k < n; ++k)
		if ((b[i + k] & 0xC0) != 0x80)
			return 0;
	return n;
}

} // namespace


bool findInvalidUtf8(const QByteArray & bytes, long long & line, long long & column) {
	const unsigned char * b = reinterpret_cast<const unsigned char *>(bytes.constData());
	const qint64 size = bytes.size();
	line = 1;
	column = 1;
	for (qint64 i = 0; i < size; ) {
		const int n = utf8SequenceLength(b, i, size);
		if (n == 0)
			return true;
		if (b[i] == '\n') {
			++line;
			column = 1;
		}
		else
			++column;
		i += n;
	}
	return false;
}


bool declaresUtf8(const QByteArray & bytes) {
	if (!bytes.startsWith("<?xml"))
		return true;
	const int end = bytes.indexOf("?>");
	const QByteArray declaration = bytes.left(end < 0 ? 0 : end).toLower();
	const int pos = declaration.indexOf("encoding");
	if (pos < 0)
		return true;
	const QByteArray rest = declaration.mid(pos + 8);
	return rest.contains("utf-8") || rest.contains("utf8");
}

} // namespace RM
