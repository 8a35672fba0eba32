#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "BVX_Conversions.h"
#include "BVX_Exception.h"

TEST(Conversions, NaNTextBothWays) {
	EXPECT_TRUE(std::isnan(BVX::string2val<double>("1.#QNAN")));
	EXPECT_EQ(BVX::string2val<int>("1.#QNAN"), 0);
	EXPECT_EQ(BVX::string2val<unsigned int>("1.#QNAN"), 0u);
	EXPECT_FALSE(BVX::string2val<bool>("1.#QNAN"));
	EXPECT_TRUE(std::isnan(BVX::commandLineValue<double>("1.#QNAN")));
	EXPECT_EQ(BVX::val2string(std::numeric_limits<double>::quiet_NaN()), "1.#QNAN");
	// only the exact seven bytes stand for NaN; the command line reads the leading "1."
	EXPECT_EQ(BVX::commandLineValue<double>(" 1.#QNAN "), 1.0);
	EXPECT_THROW(BVX::string2val<double>(" 1.#QNAN "), BVX::Exception);
}

TEST(Conversions, CommandLineValueReadsLeadingValueAndIgnoresRest) {
	struct Case { const char * text; double expected; };
	const Case cases[] = {
		{"3.5", 3.5},
		{"   3.5", 3.5},
		{"\t-2e3", -2000},
		{"1,5", 1},			// decimal comma: only the 1 is read
		{"7.25\r", 7.25},
		{"12abc", 12},
		{"0.1", 0.1},
	};
	for (const Case & c : cases)
		EXPECT_DOUBLE_EQ(BVX::commandLineValue<double>(c.text), c.expected) << c.text;
	EXPECT_EQ(BVX::commandLineValue<int>("-42 apples"), -42);
	EXPECT_EQ(BVX::commandLineValue<unsigned int>("4294967295"), 4294967295u);
	EXPECT_TRUE(BVX::commandLineValue<bool>("1"));
	EXPECT_THROW(BVX::commandLineValue<unsigned int>("  -7"), BVX::Exception);
	EXPECT_THROW(BVX::commandLineValue<double>("x1"), BVX::Exception);
}

TEST(Conversions, TextOfAFileIsReadInCNotationOrRefused) {
	// what a file holds: a number in C notation with blanks around (a CR of a CRLF line end)
	const struct { const char * text; double expected; } numbers[] = {
		{"3.5", 3.5}, {"   3.5", 3.5}, {"\t-2e3", -2000}, {"7.25\r", 7.25}, {"+.5", 0.5}, {"0.1", 0.1}
	};
	for (const auto & c : numbers)
		EXPECT_DOUBLE_EQ(BVX::string2val<double>(c.text), c.expected) << c.text;
	EXPECT_EQ(BVX::string2val<int>(" -42 "), -42);
	EXPECT_EQ(BVX::string2val<int>("+7"), 7);
	EXPECT_EQ(BVX::string2val<unsigned int>("4294967295"), 4294967295u);
	EXPECT_EQ(BVX::string2val<long long>("-9223372036854775808"), std::numeric_limits<long long>::min());
	EXPECT_EQ(BVX::string2val<unsigned int>(" 42"), 42u);
	EXPECT_TRUE(BVX::string2val<bool>("1"));
	EXPECT_FALSE(BVX::string2val<bool>(" 0\r"));

	// a decimal comma, text after the number, hexadecimal: never another number
	const char * bad[] = {"abc", "", "   ", "x1", "1,5", "12abc", "0x10", "inf", "nan", "1e999"};
	for (const char * t : bad) {
		try {
			BVX::string2val<double>(t);
			FAIL() << "no exception for '" << t << "'";
		}
		catch (BVX::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), std::string("Could not convert '") + t + "' into value.");
			EXPECT_EQ(ex.messages().back().m_functionID, "[string2val]");
		}
	}
	const char * badWhole[] = {"nine", "-42 apples", "1.5", "1e3", "2147483648", "-2147483649", "4 2", "--1", "+", ""};
	for (const char * t : badWhole)
		EXPECT_THROW(BVX::string2val<int>(t), BVX::Exception) << t;
	EXPECT_THROW(BVX::string2val<long long>("9223372036854775808"), BVX::Exception);
	EXPECT_THROW(BVX::string2val<bool>("true"), BVX::Exception);	// bool reads 0 or 1 only
	EXPECT_THROW(BVX::string2val<bool>("2"), BVX::Exception);
	// a negative number never wraps into an unsigned value
	for (const char * t : {"-1", "  -7", "-0", "4294967296"})
		EXPECT_THROW(BVX::string2val<unsigned int>(t), BVX::Exception) << t;
}

TEST(Conversions, WritesDefaultStreamFormat) {
	EXPECT_EQ(BVX::val2string(0.1), "0.1");
	EXPECT_EQ(BVX::val2string(31536000.0), "3.1536e+07");
	EXPECT_EQ(BVX::val2string(1.0/3.0), "0.333333");
	EXPECT_EQ(BVX::val2string(-5), "-5");
	EXPECT_EQ(BVX::val2string(4000000000u), "4000000000");
	EXPECT_EQ(BVX::val2string(std::uint64_t(18446744073709551615ull)), "18446744073709551615");
	EXPECT_EQ(BVX::val2string(true), "1");
	EXPECT_EQ(BVX::val2string(false), "0");
	EXPECT_EQ(BVX::val2string(std::string("as is ")), "as is ");
	// six significant digits survive a round trip
	EXPECT_DOUBLE_EQ(BVX::string2val<double>(BVX::val2string(273.15)), 273.15);
}


// The one number rule of the project and the climate files: what word processors and other
// locales put into a number is no number; a magnitude beyond double is refused, one below it
// is the nearest double.
TEST(Conversions, readDecimalNumberReadsTheCNotationOnly) {
	struct Case { const char * m_text; bool m_ok; double m_value; } cases[] = {
		{ "20", true, 20 }, { " -4.5\t", true, -4.5 }, { "+.5", true, 0.5 }, { "5.", true, 5 }, { "1E3", true, 1000 },
		{ "2.5e-3\r\n", true, 0.0025 }, { "1e-400", true, 0 }, { "-1e-400", true, 0 },
		{ "1e400", false, 0 }, { "-1e309", false, 0 },
		{ "\xe2\x88\x92" "4", false, 0 },		// minus sign U+2212
		{ "4\xc2\xa0", false, 0 },				// no-break space
		{ "\xc2\xa0" "4", false, 0 },
		{ "\xef\xbc\x94", false, 0 },			// full-width digit four
		{ "2,5", false, 0 }, { "2.5x", false, 0 }, { "4 16", false, 0 }, { "0x10", false, 0 }, { "inf", false, 0 },
		{ "nan", false, 0 }, { "", false, 0 }, { " ", false, 0 }, { "-", false, 0 }, { ".", false, 0 }, { "1e", false, 0 },
		{ "1e+", false, 0 }, { "--4", false, 0 }, { "1.#QNAN", false, 0 },
	};
	for (const Case & c : cases) {
		double v = -99;
		EXPECT_EQ(BVX::readDecimalNumber(c.m_text, v), c.m_ok) << "'" << c.m_text << "'";
		EXPECT_EQ(v, c.m_ok ? c.m_value : -99) << "'" << c.m_text << "'";
	}
}
