#ifndef QtExt_UserNumberH
#define QtExt_UserNumberH

#include <functional>

#include <QLocale>
#include <QString>

namespace QtExt {

/*! How a text typed by the user reads as a number. */
enum class UserNumberStatus {
	/*! A finite number in the locale or with '.' as decimal point. */
	Valid,
	/*! Not a number (or not finite). */
	Invalid,
	/*! Under a locale that groups with '.', a text such as "1.000" or "12.500": the locale
		would read a thousands group, the '.' fallback a decimal point. Neither is taken. */
	AmbiguousGrouping
};

/*! The text an input shows for \a value, which parseUserNumber() under the same \a locale
	reads back as \a value rounded to the digits shown: \a format 'g' with \a precision
	significant digits (an exponent form such as "1e+06" for large and small values), 'f' with
	\a precision decimals. Never a group separator, whatever the locale's options; a value that
	rounds to zero shows no sign ("0", not "-0"); a value that is not finite gives an empty text. */
QString formatUserNumber(double value, char format = 'g', int precision = 6, const QLocale & locale = QLocale());

/*! As formatUserNumber(), for a field that takes the values for which \a takes is true: when
	it takes \a value but not the number its text reads back as (a density of 1.04 above a
	minimum of 1.00000001, shown with one decimal as "1.0"; a conductivity of 4e-5 shown with
	four decimals as "0.0000"), the text gets as many more digits as it needs (at most all
	digits of the value), so that a field never shows a value it holds in a form it refuses. */
QString formatUserNumberWithin(double value, char format, int precision, const std::function<bool(double)> & takes,
							   const QLocale & locale = QLocale());

/*! Reads a number typed by the user: first in \a locale, then with '.' as decimal point
	(so "12.5" also works under German). A text that a locale grouping with '.' could read as
	a grouped number ("1.000", "12.500", "1.000.000") is refused as ambiguous.
	Leading and trailing blanks are ignored. \a value is written only for Valid. */
UserNumberStatus parseUserNumber(const QString & text, double & value, const QLocale & locale = QLocale());

/*! Convenience: true and \a value set when parseUserNumber() gives Valid. */
bool readUserNumber(const QString & text, double & value, const QLocale & locale = QLocale());

/*! Tool tip for an ambiguous grouped number \a text: names both unambiguous ways to write it,
	e.g. "1000" and "1,000" for "1.000" under German. */
QString ambiguousGroupingMessage(const QString & text, const QLocale & locale = QLocale());

/*! Tool tip for a text that is no number at all: names the plain forms the reader takes
	(the locale's decimal point or '.', no thousands separator). */
QString notANumberMessage(const QString & text, const QLocale & locale = QLocale());

/*! Why \a text is refused as a number: the message of its status (empty for a valid text). */
QString refusedNumberMessage(const QString & text, const QLocale & locale = QLocale());

} // namespace QtExt

#endif // QtExt_UserNumberH
