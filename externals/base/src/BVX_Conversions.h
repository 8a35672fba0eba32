#ifndef BVX_ConversionsH
#define BVX_ConversionsH

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

namespace BVX {

/*! Text that stands for a quiet NaN in every number conversion. */
extern const char * const NAN_TEXT;

/*! Throws the conversion error (kept out of line so the templates stay small). */
[[noreturn]] void throwConversionError(const std::string & text);

/*! The one reading of a number text of the program's data files, in C notation: a decimal
	number with optional sign, fraction and exponent, white space (space, tab, CR, LF) around it
	allowed. False for any other text: a decimal comma, hexadecimal, "inf", "nan", text after
	the number, characters outside ASCII (the minus sign U+2212, a no-break space, full-width
	digits) and a magnitude beyond the range of double. A magnitude below the smallest double
	reads as the nearest double (0 for "1e-400"), as the number it writes. Never throws. */
bool readDecimalNumber(const std::string & text, double & value);


/*! The lenient conversion of the program's own command-line arguments (a developer's tool reads
	"--nodes=40"): a string stream's extraction operator, characters after the value are not
	examined ("1,5" reads as 1). "1.#QNAN" gives NaN (0 for integers and bool). Never use it for
	a text of a file: string2val() refuses what this one silently cuts.
	Throws BVX::Exception "Could not convert '%1' into value." on failure.
*/
template <typename T>
T commandLineValue(const std::string & text) {
	if (text == NAN_TEXT) {
		if constexpr (std::is_floating_point<T>::value)
			return std::numeric_limits<T>::quiet_NaN();
		else
			return T(0);
	}
	std::istringstream strm(text);
	if constexpr (std::is_unsigned<T>::value && !std::is_same<T, bool>::value) {
		// the stream would wrap "-1" silently to the largest value
		strm >> std::ws;
		if (strm.peek() == '-')
			throwConversionError(text);
	}
	T val;
	if (!(strm >> val))
		throwConversionError(text);
	return val;
}

template <>
inline std::string commandLineValue<std::string>(const std::string & text) { return text; }


/*! The whole number of a text in C notation: optional sign and decimal digits, white space
	(space, tab, CR, LF) around them allowed; false for any other text and beyond the range of
	long long. Never throws. */
bool readWholeNumber(const std::string & text, long long & value);

/*! The conversion of a text of a file (or any text the program did not get as a command-line
	argument) into a value, by the number readers of files: a number in C notation for double
	(readDecimalNumber()), a whole number within the type's range for the integer types, "0" or
	"1" for bool, white space around allowed. "1.#QNAN" gives NaN (0 for integers and bool).
	Anything else, such as "1,5", "12abc" or "0x10", throws BVX::Exception "Could not convert '%1'
	into value." instead of giving another value. */
template <typename T>
T string2val(const std::string & text) {
	if (text == NAN_TEXT) {
		if constexpr (std::is_floating_point<T>::value)
			return std::numeric_limits<T>::quiet_NaN();
		else
			return T(0);
	}
	if constexpr (std::is_floating_point<T>::value) {
		double v = 0;
		if (!readDecimalNumber(text, v))
			throwConversionError(text);
		return static_cast<T>(v);
	}
	else {
		static_assert(std::is_integral<T>::value, "string2val reads numbers, bool and text");
		long long v = 0;
		if (!readWholeNumber(text, v))
			throwConversionError(text);
		if constexpr (std::is_same<T, bool>::value) {
			if (v != 0 && v != 1)
				throwConversionError(text);
			return v == 1;
		}
		else {
			if constexpr (std::is_unsigned<T>::value) {
				// a negative number, "-0" too, never wraps into an unsigned value
				if (v < 0 || static_cast<unsigned long long>(v) > std::numeric_limits<T>::max()
						|| text.find('-') != std::string::npos)
					throwConversionError(text);
			}
			else if (v < static_cast<long long>(std::numeric_limits<T>::min())
					 || v > static_cast<long long>(std::numeric_limits<T>::max()))
				throwConversionError(text);
			return static_cast<T>(v);
		}
	}
}

template <>
inline std::string string2val<std::string>(const std::string & text) { return text; }





/*! Writes a value with a default string stream; NaN is written as "1.#QNAN". */
template <typename T>
std::string val2string(const T & val) {
	if constexpr (std::is_floating_point<T>::value) {
		if (std::isnan(val))
			return NAN_TEXT;
	}
	std::ostringstream strm;
	strm << val;
	return strm.str();
}

inline std::string val2string(const std::string & val) { return val; }
inline std::string val2string(const char * val) { return std::string(val); }

} // namespace BVX

#endif // BVX_ConversionsH
