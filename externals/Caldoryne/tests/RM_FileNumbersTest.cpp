// Numbers a file holds in another unit than the program keeps them (percent for fractions, C for
// temperatures in K, kW for W, hours or days for seconds): read, written, read and written again
// give the same text, and the text of a file is written as it stood.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <RM_CoolingModel.h>
#include <RM_RoomConstruction.h>
#include <RM_Schedule.h>
#include <RM_WindowType.h>
#include <RM_XMLHelpers.h>

#include "RM_RoundTrip.h"
#include "RM_TestSupport.h"

namespace {

/*! Reads the XML text of an element into a fresh item and gives what its writer writes. */
using Rewrite = std::function<QString(const QString &)>;

template <typename T>
Rewrite rewriteAs() {
	return [](const QString & xml) {
		T item;
		const QString error = RMTest::readInto(item, xml);
		EXPECT_TRUE(error.isEmpty()) << error.toStdString() << "\n" << xml.toStdString();
		return RMTest::xmlOf(item);
	};
}

/*! The text of the first element of that name in xml, empty when there is none. */
QString elementText(const QString & xml, const QString & tag) {
	const QRegularExpression element("<" + tag + "(?: [^>]*)?>([^<]*)</" + tag + ">");
	return element.match(xml).captured(1);
}

/*! One kind of number the files hold converted: the element around the numbers, the tag of
	the numbers in it and how many of them one element holds. */
struct Kind {
	const char *	m_name;
	Rewrite			m_rewrite;
	const char *	m_xml;		// %1: the numbers under test, %2: as many more numbers as the element needs
	const char *	m_tag;
	int				m_count;	// numbers per element
	/*! The numbers an element needs beside those under test (the x values of a curve). */
	std::function<QString(int count)> m_more;
};

QString steps(int count, double first, double step) {
	QStringList words;
	for (int i = 0; i < count; ++i)
		words << QString::number(first + i*step, 'g', 10);
	return words.join(' ');
}

const std::vector<Kind> & kinds() {
	static const std::vector<Kind> table = {
		{ "relative SHGC in %", rewriteAs<RM::WindowType>(),
		  "<WindowType id=\"3\" name=\"en:Glazing\" f=\"0.7\" g=\"0.6\" U=\"1.1\"><LinearSpline name=\"RelativeSHGC\">"
		  "<X unit=\"Deg\">%2</X><Y unit=\"%\">%1</Y></LinearSpline></WindowType>", "Y", 91,
		  [](int count) { return steps(count, 0, 1); } },
		{ "cooling power curve in C", rewriteAs<RM::CoolingModel>(),
		  "<CoolingModel name=\"Cooling\" modelType=\"SIMPLE\"><MaxPower>1200</MaxPower><LinearSpline name=\"MaxPowerCurve\">"
		  "<X unit=\"C\">%1</X><Y unit=\"kW\">%2</Y></LinearSpline></CoolingModel>", "X", 200,
		  [](int count) { return steps(count, 1, 0.5); } },
		{ "cooling power curve in kW", rewriteAs<RM::CoolingModel>(),
		  "<CoolingModel name=\"Cooling\" modelType=\"SIMPLE\"><MaxPower>1200</MaxPower><LinearSpline name=\"MaxPowerCurve\">"
		  "<X unit=\"C\">%2</X><Y unit=\"kW\">%1</Y></LinearSpline></CoolingModel>", "Y", 200,
		  [](int count) { return steps(count, -50, 0.25); } },
		{ "time series in h", rewriteAs<RM::Schedule>(),
		  "<Schedule name=\"Series\" type=\"DATLINEAR\"><LinearSpline name=\"DatLinear\">"
		  "<X unit=\"h\">%1</X><Y unit=\"---\">%2</Y></LinearSpline></Schedule>", "X", 200,
		  [](int count) { return steps(count, 1, 1); } },
		{ "time series in d", rewriteAs<RM::Schedule>(),
		  "<Schedule name=\"Series\" type=\"DATLINEAR\"><LinearSpline name=\"DatLinear\">"
		  "<X unit=\"d\">%1</X><Y unit=\"---\">%2</Y></LinearSpline></Schedule>", "X", 200,
		  [](int count) { return steps(count, 1, 1); } },
		{ "zone temperature in C", rewriteAs<RM::RoomConstruction>(),
		  "<RoomConstruction><type>FixedTemperature</type><zoneT>%1</zoneT></RoomConstruction>", "zoneT", 1, nullptr },
		{ "zone humidity in %", rewriteAs<RM::RoomConstruction>(),
		  "<RoomConstruction><type>FixedTemperature</type><zoneRH>%1</zoneRH></RoomConstruction>", "zoneRH", 1, nullptr },
	};
	return table;
}

/*! Decimal texts as the program writes them (no trailing zeros): first + i*step for i < count,
	step 10^-decimals, worked out on whole numbers so that each text has exactly its digits. */
std::vector<QString> decimalTexts(long long first, long long count, int decimals) {
	long long scale = 1;
	for (int d = 0; d < decimals; ++d)
		scale *= 10;
	std::vector<QString> texts;
	for (long long i = 0; i < count; ++i) {
		const long long n = first + i;
		const long long whole = (n < 0 ? -n : n) / scale;
		long long fraction = (n < 0 ? -n : n) % scale;
		QString text = (n < 0 ? "-" : "") + QString::number(whole);
		if (fraction != 0) {
			QString digits = QString::number(fraction).rightJustified(decimals, '0');
			while (digits.endsWith('0'))
				digits.chop(1);
			text += "." + digits;
		}
		texts.push_back(text);
	}
	return texts;
}

/*! Writes the texts through the kind's elements, count at a time: each read, written, read and
	written again. Gives the failures (at most a few of each kind). */
std::vector<std::string> rewriteAll(const Kind & kind, const std::vector<QString> & texts, bool sameText) {
	std::vector<std::string> failures;
	for (std::size_t start = 0; start < texts.size() && failures.size() < 5; start += std::size_t(kind.m_count)) {
		const std::size_t end = std::min(texts.size(), start + std::size_t(kind.m_count));
		QStringList words;
		for (std::size_t i = start; i < end; ++i)
			words << texts[i];
		const int n = int(end - start);
		QString xml = QString(kind.m_xml).arg(words.join(' '));
		if (kind.m_more)
			xml = xml.arg(kind.m_more(n));
		const QString once = kind.m_rewrite(xml);
		const QString twice = kind.m_rewrite(once);
		const QStringList written = elementText(once, kind.m_tag).split(' ');
		const QStringList again = elementText(twice, kind.m_tag).split(' ');
		if (written.size() != n || again.size() != n) {
			failures.push_back("no numbers written: " + once.toStdString());
			continue;
		}
		for (int i = 0; i < n && failures.size() < 5; ++i) {
			if (sameText && written[i] != words[i])
				failures.push_back(words[i].toStdString() + " written as " + written[i].toStdString());
			else if (again[i] != written[i])
				failures.push_back(words[i].toStdString() + " written as " + written[i].toStdString()
								   + ", read and written again as " + again[i].toStdString());
		}
	}
	return failures;
}

} // namespace


// The curve of a window type as a file holds it comes back as it stood.
TEST(FileNumbers, relativeShgcCurveInPercentIsWrittenAsItStood) {
	const QString curve = "100 99.92 99.64 99.08 97.81 94.87 87.83 70.35 37.13 0";
	const QString xml = "<WindowType id=\"7\" name=\"en:Triple glazing\" f=\"0.7\" g=\"0.5\" U=\"0.6\">"
						"<LinearSpline name=\"RelativeSHGC\"><X unit=\"Deg\">0 10 20 30 40 50 60 70 80 90</X>"
						"<Y unit=\"%\">" + curve + "</Y></LinearSpline></WindowType>";
	RM::WindowType win;
	ASSERT_TRUE(RMTest::readInto(win, xml).isEmpty());
	EXPECT_EQ(elementText(RMTest::xmlOf(win), "Y"), curve);
}


// Every number of up to six digits that files of earlier versions held in another unit is
// written with the same text: fractions in % with two decimals, temperatures in C with two,
// powers in kW with three, times in h and d with two, humidities with one.
TEST(FileNumbers, numbersInTheFilesUnitAreWrittenAsTheyStood) {
	const struct Range {
		const char *	m_kind;
		long long		m_first;
		long long		m_count;
		int				m_decimals;
	} ranges[] = {
		{ "relative SHGC in %", 0, 10001, 2 },
		{ "cooling power curve in C", -5000, 11001, 2 },
		{ "cooling power curve in kW", 0, 10001, 3 },
		{ "time series in h", 1, 10000, 2 },
		{ "time series in d", 1, 10000, 2 },
		{ "zone temperature in C", -2000, 8001, 2 },
		{ "zone humidity in %", 0, 1001, 1 },
	};
	for (const Range & r : ranges) {
		const Kind * kind = nullptr;
		for (const Kind & k : kinds())
			if (std::string(k.m_name) == r.m_kind)
				kind = &k;
		ASSERT_NE(kind, nullptr) << r.m_kind;
		SCOPED_TRACE(r.m_kind);
		for (const std::string & failure : rewriteAll(*kind, decimalTexts(r.m_first, r.m_count, r.m_decimals), true))
			ADD_FAILURE() << failure;
	}
}


// A file of many digits in the file's unit (as one written by hand or by another program) is
// written once with the digits its values need, and that text is written again after a Load.
TEST(FileNumbers, manyDigitsSettleAfterOneSave) {
	const struct Range {
		const char *	m_kind;
		std::function<QString(long long)> m_text;
		long long		m_count;
	} ranges[] = {
		{ "relative SHGC in %", [](long long i) { return QString::number(i/10000.0*100, 'g', 17); }, 10001 },
		{ "relative SHGC in %", [](long long i) { return QString::number(0.3 + i*1.2345678e-5, 'g', 17); }, 5000 },
		{ "cooling power curve in C", [](long long i) { return QString::number(-20 + i*0.0123456789, 'g', 17); }, 5000 },
		{ "cooling power curve in kW", [](long long i) { return QString::number(i*0.00123456789, 'g', 17); }, 5000 },
		{ "zone temperature in C", [](long long i) { return QString::number(-20 + i*0.0123456789, 'g', 17); }, 5000 },
		{ "zone humidity in %", [](long long i) { return QString::number(i*0.0123456789, 'g', 17); }, 5000 },
		{ "time series in h", [](long long i) { return QString::number(1 + i*0.123456789, 'g', 17); }, 5000 },
		{ "time series in d", [](long long i) { return QString::number(1 + i*0.0123456789, 'g', 17); }, 5000 },
	};
	for (const Range & r : ranges) {
		const Kind * kind = nullptr;
		for (const Kind & k : kinds())
			if (std::string(k.m_name) == r.m_kind)
				kind = &k;
		ASSERT_NE(kind, nullptr) << r.m_kind;
		SCOPED_TRACE(r.m_kind);
		std::vector<QString> texts;
		for (long long i = 0; i < r.m_count; ++i)
			texts.push_back(r.m_text(i));
		for (const std::string & failure : rewriteAll(*kind, texts, false))
			ADD_FAILURE() << failure;
	}
}


namespace {

/*! The text a writer gives the numbers of an element in xml. */
QStringList writtenNumbers(const QString & xml, const char * tag) {
	return elementText(xml, tag).split(' ');
}

/*! The number a decimal text stands for, as a typed one is read. */
double numberOf(const QString & text) {
	double v = 0;
	EXPECT_TRUE(RM::parseNumber(text, v)) << text.toStdString();
	return v;
}

} // namespace


// Values as the window stores them (a relative value typed as 0.9837, a zone temperature typed
// as 18.37 C and kept in K, a humidity typed in % and kept as a fraction): Save writes each with a
// text that reads back to it, and Load and Save of that file write the same text.
TEST(FileNumbers, valuesTypedInTheWindowComeBackAndKeepTheirText) {
	// relative SHGC values of four decimals, as the window type's table takes them
	for (long long start = 0; start <= 10000; start += 91) {
		std::vector<double> x, y;
		for (long long i = start; i < start + 91 && i <= 10000; ++i) {
			x.push_back(double(x.size()));
			y.push_back(numberOf(QString::number(i/10000.0, 'f', 4)));
		}
		RM::WindowType win;
		win.m_relativeSHGC.setValues(x, y);
		const QString once = RMTest::xmlOf(win);
		RM::WindowType back;
		ASSERT_TRUE(RMTest::readInto(back, once).isEmpty());
		const QString twice = RMTest::xmlOf(back);
		EXPECT_EQ(writtenNumbers(twice, "Y"), writtenNumbers(once, "Y"));
		ASSERT_EQ(back.m_relativeSHGC.y().size(), y.size());
		for (std::size_t i = 0; i < y.size(); ++i) {
			// the nearest a number in % gives back where none gives the value itself
			const double read = back.m_relativeSHGC.y()[i];
			EXPECT_LE(std::fabs(read - y[i]), std::fabs(std::nextafter(y[i], 2.0) - y[i])) << y[i];
		}
	}
	// zone temperatures typed in C with two decimals, humidities in % with one
	for (long long i = -2000; i <= 6000; i += 7) {
		RM::RoomConstruction rc;
		rc.m_type = RM::RoomConstruction::FixedTemperature;
		rc.m_zoneT = numberOf(QString::number(i/100.0, 'f', 2)) + 273.15;
		rc.m_zoneRH = numberOf(QString::number((i + 2000)/80.0, 'f', 1))/100;
		const QString once = RMTest::xmlOf(rc);
		RM::RoomConstruction back;
		ASSERT_TRUE(RMTest::readInto(back, once).isEmpty());
		EXPECT_EQ(back.m_zoneT, rc.m_zoneT) << once.toStdString();
		EXPECT_EQ(back.m_zoneRH, rc.m_zoneRH) << once.toStdString();
		EXPECT_EQ(RMTest::xmlOf(back), once);
		EXPECT_EQ(elementText(once, "zoneT"), QString::number(i/100.0, 'g', 6));
	}
}
