#include "BVX_Conversions.h"

#include <locale>

#include "BVX_Exception.h"
#include "BVX_FormatText.h"

namespace BVX {

const char * const NAN_TEXT = "1.#QNAN";

void throwConversionError(const std::string & text) {
	throw Exception(FormatText("Could not convert '%1' into value.").arg(text), "[string2val]");
}


namespace {

bool isBlank(char c) {
	return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c) {
	return c >= '0' && c <= '9';
}

/*! Skips the digits from pos on; returns how many there were. */
std::size_t skipDigits(const std::string & s, std::size_t & pos) {
	const std::size_t start = pos;
	while (pos < s.size() && isDigit(s[pos]))
		++pos;
	return pos - start;
}


/*! The range of text without blanks at its ends. */
void trimBlanks(const std::string & text, std::size_t & begin, std::size_t & end) {
	begin = 0;
	end = text.size();
	while (begin < end && isBlank(text[begin]))
		++begin;
	while (end > begin && isBlank(text[end - 1]))
		--end;
}

} // namespace


bool readWholeNumber(const std::string & text, long long & value) {
	std::size_t begin = 0;
	std::size_t end = 0;
	trimBlanks(text, begin, end);
	std::size_t pos = begin;
	const bool negative = pos < end && text[pos] == '-';
	if (pos < end && (text[pos] == '+' || text[pos] == '-'))
		++pos;
	if (pos == end)
		return false;
	// accumulated negatively: the smallest long long has no positive counterpart
	long long v = 0;
	const long long lowest = std::numeric_limits<long long>::min();
	for (; pos < end; ++pos) {
		if (!isDigit(text[pos]))
			return false;
		const int digit = text[pos] - '0';
		if (v < (lowest + digit) / 10)
			return false;
		v = v * 10 - digit;
	}
	if (!negative) {
		if (v == lowest)
			return false;
		v = -v;
	}
	value = v;
	return true;
}


bool readDecimalNumber(const std::string & text, double & value) {
	std::size_t begin = 0;
	std::size_t end = 0;
	trimBlanks(text, begin, end);
	const std::string s = text.substr(begin, end - begin);
	// [+-] (digits [. digits] | . digits) [(e|E) [+-] digits]
	std::size_t pos = 0;
	if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
		++pos;
	std::size_t digits = skipDigits(s, pos);
	if (pos < s.size() && s[pos] == '.') {
		++pos;
		digits += skipDigits(s, pos);
	}
	if (digits == 0)
		return false;
	if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
		++pos;
		if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
			++pos;
		if (skipDigits(s, pos) == 0)
			return false;
	}
	if (pos != s.size())
		return false;
	// the stream of the classic locale: the program's locale may use a decimal comma; it
	// refuses an overflow and rounds an underflow to the nearest double
	std::istringstream strm(s);
	strm.imbue(std::locale::classic());
	double v = 0;
	if (!(strm >> v))
		return false;
	value = v;
	return true;
}

} // namespace BVX
