#ifndef RM_XMLHelpersH
#define RM_XMLHelpersH

#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace BVX {
	class LinearSpline;
	class Unit;
}

/*! Shared reading and writing steps of all readXML()/writeXML() functions of the room model.

	Every reading helper is a no-op when the reader is already in its error state,
	so a failed parse runs to its end without further damage and the caller reports
	the reader's error. The helpers throw nothing.
*/
namespace RM {

/*! Text of the current start element; the reader then stands on its end element.
	A child element puts the reader into its error state. */
QString readElementText(QXmlStreamReader & reader);

/*! Skips the current start element with all its content, up to and including its end element. */
void skipElement(QXmlStreamReader & reader);

/*! Consumes the rest of the current element, skipping every child element whole. */
void readUntilEndElement(QXmlStreamReader & reader);

/*! Reads the children of the current start element up to its end element: readChild is called
	on every child start element with its tag and must consume that child whole. With endTag
	given, only an end element of that name ends the reading. Stops also on a reader error.
*/
void readChildElements(QXmlStreamReader & reader, const std::function<void(const QString & tag)> & readChild,
					   const QString & endTag = QString());

/*! Warns about an unknown child element of the given section and skips it whole. */
void skipUnknownElement(QXmlStreamReader & reader, const char * section, const QString & tag,
						const char * functionID);

/*! Sets modelType to the index i < count whose keyword(i) equals the "modelType" attribute
	of the current element; an unknown or missing keyword leaves it unchanged. */
void readModelTypeAttribute(QXmlStreamReader & reader, int count, QString (*keyword)(int), int & modelType);

/*! The one conversion of number texts of project and database files (BVX::readDecimalNumber(),
	the rule of the climate files too): C notation, white space around the number allowed. False
	for text that is no number: empty text, a decimal comma ("2,5"), more text after the number
	("2.5x", "20abc"), hexadecimal ("0x10"), any character outside ASCII (the minus sign U+2212
	of word processors, a no-break space, full-width digits). The program never writes such
	texts; reading them as 0 would simulate another room. */
bool parseNumber(const QString & text, double & value);

/*! As parseNumber() for a whole decimal number within the range of long long. */
bool parseWholeNumber(const QString & text, long long & value);

/*! The numbers of a list separated by XML white space (space, tab, CR, LF), each read by
	parseNumber(). False at the first word that is no finite number, given in refused; a
	no-break space joins two numbers into one such word. */
bool parseNumberList(const QString & text, std::vector<double> & values, QString & refused);

/*! parseNumberList() of an element's text; a word that is no finite number raises the reader's
	error naming it and the element (name), and false is returned. */
bool readNumberList(QXmlStreamReader & reader, const QString & text, const QString & name, std::vector<double> & values);

/*! Reads a numeric attribute of the current element (C notation, parseNumber()). On success
	the value is set and true returned. On failure the value stays; a missing attribute raises
	the reader's error "Invalid value for attribute '%1'." unless optional, a present one that
	is no finite number (nan, inf, "2,5", "") raises an error also when optional.
*/
bool readDoubleAttribute(QXmlStreamReader & reader, const QString & attributeName, double & value, bool optional);

/*! Number in the text of the current start element (parseNumber()); the reader then stands on
	its end element. Text that is no finite number raises the reader's error naming the element,
	and gives 0. */
double readDoubleElement(QXmlStreamReader & reader);

/*! Whole number in the text of the current start element (decimal); the reader then stands
	on its end element. Text that is no whole number of the type's range (nan, inf, 2.5, 1e308,
	"abc", "") raises the reader's error naming the element, and gives 0. */
unsigned int readUIntElement(QXmlStreamReader & reader);
int readIntElement(QXmlStreamReader & reader);

/*! A whole-number attribute (parseWholeNumber()) within 0..UINT_MAX: a missing attribute gives
	0, a present one that is no such number raises "Invalid value for attribute '%1'." and gives 0. */
unsigned int readUIntAttribute(QXmlStreamReader & reader, const QString & attributeName);

/*! False, with the reader's error raised naming the element or attribute, when a value
	is not finite. */
bool checkFiniteValues(QXmlStreamReader & reader, const std::vector<double> & values, const QString & name);

/*! Reads a "LinearSpline" element (reader on its start tag): its name, the units of its
	children "X" and "Y" and the values. The spline is set only from equal, non-empty
	value lists, else it is cleared; checking validity is the caller's task.
*/
void readNamedBVXSplineData(QXmlStreamReader & reader, QString & name, QString & xUnit, QString & yUnit,
							BVX::LinearSpline & spline);

/*! Writes a "LinearSpline" element; nothing for a spline without points.
	The values are written as held, also for a spline that is not valid. */
void writeLinearSpline(QXmlStreamWriter & writer, const QString & name, const QString & xUnit,
					   const QString & yUnit, const BVX::LinearSpline & spl);
/*! As above for a spline held in the units heldX and heldY and written in xUnit and yUnit:
	each number is the text from which the unit list's conversion back to the held unit, the
	readers' own, gives the held value (doubleToString() with the two units). */
void writeLinearSpline(QXmlStreamWriter & writer, const QString & name, const QString & xUnit,
					   const QString & yUnit, const BVX::LinearSpline & spl,
					   const BVX::Unit & heldX, const BVX::Unit & heldY);

/*! Numbers as doubleToString() writes them, each followed by the separator; with
	trailingSeparator false there is none after the last. */
QString doubleVectorToString(const std::vector<double> & values, bool trailingSeparator);


/*! A double in general notation, C locale, with six significant digits where they read back
	as the same double, else with the fewest more that do: what a file keeps is what the
	window showed and the run used. */
QString doubleToString(double value);
/*! The number value*factor + offset that a file holds for value (a fraction in percent, a
	temperature in C), with the fewest digits (at least six) from which the reader's
	(number - offset)/factor gives value again. */
QString doubleToString(double value, double factor, double offset);
/*! The number a file holds in the unit written for value held in the unit held, with the fewest
	digits (at least six) from which the unit list's conversion back to held gives value again.
	The same unit for both is no conversion: doubleToString(value). */
QString doubleToString(double value, const BVX::Unit & held, const BVX::Unit & written);
/*! The text of the number a file holds for value: the fewest digits (at least six) of a number
	that fromFile, the reader's conversion into the held unit, turns into value; toFile is the
	inverse conversion. The search is made in the file's unit, but its test in the held one: the
	digits that give the file's number back (99.92000000000002 % for 0.9992) are not those that
	give the value back (99.92). A value that no number converts to exactly (the conversion
	skips it) is written as the nearest one that does, whose text is then written again after
	every Load: a file that Save wrote and Load read is written with the same text. */
QString convertedNumberText(double value, const std::function<double(double)> & toFile,
							const std::function<double(double)> & fromFile);

/*! True when a file holds the same text for both values (doubleToString()): an item compares
	equal to its own stored copy, and two values a file tells apart are two values. */
bool sameAsStored(double a, double b);
bool sameAsStored(const std::vector<double> & a, const std::vector<double> & b);
/*! As sameAsStored(), for values held in the unit held that a file holds in the unit written. */
bool sameAsStored(const std::vector<double> & a, const std::vector<double> & b, const BVX::Unit & held,
				  const BVX::Unit & written);

/*! Finds the first byte of bytes that is not part of a valid UTF-8 sequence (overlong forms,
	surrogates and code points above U+10FFFF included). True when there is one, with its line
	and column (both from 1; the column counts characters). The XML reader decodes in blocks and
	reports such a byte at the end of its first block instead. */
bool findInvalidUtf8(const QByteArray & bytes, long long & line, long long & column);

/*! True unless the XML declaration at the start names an encoding other than UTF-8. */
bool declaresUtf8(const QByteArray & bytes);

} // namespace RM

#endif // RM_XMLHelpersH
