// The text an input shows for a number is read back by the number reader as that number,
// rounded to the digits shown, under the program's number locales whatever locale the
// system gave the process before the program set its own, and under those system locales too.
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLocale>

#include <QtExt_LanguageHandler.h>
#include <QtExt_UserNumber.h>
#include <RM_ValueChecks.h>

#include "UserNumberSpinBox.h"

namespace {

struct Form {
	char	m_format;
	int		m_precision;
};

/*! value rounded as the form shows it, written and read by the C++ streams in the classic locale. */
double rounded(double value, const Form & form) {
	std::ostringstream out;
	out.imbue(std::locale::classic());
	if (form.m_format == 'f')
		out << std::fixed;
	out << std::setprecision(form.m_precision) << value;
	std::istringstream in(out.str());
	in.imbue(std::locale::classic());
	double r = 0;
	in >> r;
	return r;
}

/*! Random values over the decades of a double's range, both signs; integers; the bounds of
	the ranges the run checks and their neighbours; zeros of both signs and the extremes. */
std::vector<double> sweepValues() {
	std::vector<double> values;
	std::mt19937_64 random(20261212);
	std::uniform_real_distribution<double> mantissa(1.0, 10.0);
	for (int decade = -300; decade <= 300; decade += 1)
		for (int i = 0; i < 2; ++i) {
			const double v = mantissa(random) * std::pow(10.0, decade);
			values.push_back(v);
			values.push_back(-v);
		}
	std::uniform_int_distribution<long long> integer(-100000000, 100000000);
	for (int i = 0; i < 500; ++i)
		values.push_back(double(integer(random)));
	for (double v : { 0.0, -0.0, 1.0, -1.0, 1000.0, 1e6, -1e6, 12500.0, 1234567.0, 0.035, -0.0049, 1e-7,
					  9007199254740992.0, std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
					  std::numeric_limits<double>::min(), std::numeric_limits<double>::epsilon() })
		values.push_back(v);
	for (const RM::ValueRange * range : { &RM::POSITIVE, &RM::NON_NEGATIVE, &RM::FRACTION, &RM::TEMPERATURE,
										  &RM::FINITE, &RM::INCLINATION, &RM::EQUIPMENT_LOAD, &RM::HUMIDITY_PERCENT })
		for (double bound : { range->m_min, range->m_max })
			for (double v : { bound, std::nextafter(bound, -HUGE_VAL), std::nextafter(bound, HUGE_VAL) })
				values.push_back(v);
	return values;
}

/*! Every value of the sweep in every form, written and read under the default locale. */
void expectRoundTrips(const std::vector<double> & values, const std::string & where) {
	const Form forms[] = { { 'g', 6 }, { 'g', 10 }, { 'f', 0 }, { 'f', 2 }, { 'f', 3 }, { 'f', 4 } };
	const QLocale locale;
	int failures = 0;
	for (const Form & form : forms)
		for (double value : values) {
			// fixed decimals serve cells of moderate values; a 300 digit text proves nothing more
			if (form.m_format == 'f' && std::fabs(value) > 1e20)
				continue;
			const QString text = QtExt::formatUserNumber(value, form.m_format, form.m_precision);
			double read = 0;
			const bool ok = QtExt::readUserNumber(text, read, locale);
			const double expected = rounded(value, form);
			// a zero shows no sign ("-0.00" and "-0" are no texts a user would write)
			const bool signedZero = expected == 0 && text.startsWith(locale.negativeSign());
			// a value half way between two texts may round either way
			const bool tie = ok && std::fabs(read - value) == std::fabs(expected - value);
			if ((!ok || (read != expected && !tie) || signedZero) && ++failures <= 10)
				ADD_FAILURE() << where << ": " << form.m_format << form.m_precision << " of "
							  << std::setprecision(17) << value << " shows '" << text.toStdString() << "', read "
							  << (ok ? std::to_string(read) : std::string("as refused"));
		}
	EXPECT_EQ(failures, 0) << where;
}

class SystemLocale {
public:
	explicit SystemLocale(const char * name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
	~SystemLocale() { QLocale::setDefault(m_saved); }
private:
	QLocale m_saved;
};

} // namespace


TEST(UserNumberFormat, EveryShownNumberReadsBackAsTheValueRoundedToTheDigitsShown) {
	const std::vector<double> values = sweepValues();
	for (const char * system : { "C", "en_US", "de_DE", "nl_NL", "fr_FR" }) {
		SystemLocale systemLocale(system);
		// before the program sets its own: the system's locale, whose options may group
		expectRoundTrips(values, std::string(system));
		for (QLocale::Language program : { QLocale::English, QLocale::German }) {
			QtExt::LanguageHandler::setDefaultLocale(program);
			expectRoundTrips(values, std::string(system) + " then " + QLocale::languageToString(program).toStdString());
		}
	}
}


TEST(UserNumberFormat, NoGroupSignOrNonFiniteValueReachesAnInput) {
	SystemLocale nl("nl_NL");
	QLocale grouping;
	ASSERT_EQ(grouping.toString(20000.0, 'f', 0), "20.000");
	EXPECT_EQ(QtExt::formatUserNumber(20000.0, 'f', 0), "20000");
	EXPECT_EQ(QtExt::formatUserNumber(20000.5), "20000,5");
	EXPECT_EQ(QtExt::formatUserNumber(1234567.0), "1,23457e+06");
	EXPECT_EQ(QtExt::formatUserNumber(-0.0), "0");
	EXPECT_EQ(QtExt::formatUserNumber(-0.004, 'f', 2), "0,00");
	EXPECT_EQ(QtExt::formatUserNumber(-0.005001, 'f', 2), "-0,01");
	for (double v : { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
					  -std::numeric_limits<double>::infinity() })
		EXPECT_EQ(QtExt::formatUserNumber(v), QString());
	QtExt::LanguageHandler::setDefaultLocale(QLocale::English);
	EXPECT_EQ(QtExt::formatUserNumber(1e-7), "1e-07");
	// the spin boxes of the cells write their decimals the same way
	UserNumberSpinBox spin;
	spin.setRange(-1e9, 1e9);
	spin.setDecimals(3);
	EXPECT_EQ(spin.textFromValue(12345.6789), "12345.679");
	EXPECT_EQ(spin.textFromValue(-0.0001), "0.000");
}
