/*
 * Tests for the two series readers of ClimateDataLoader, readCCDFile and readCSVTimeSeries, and
 * for the helpers around them: ccdErrorMessage, checkForValidCyclicData and cyclicValue. Each
 * fixture writes the given text to a file in its temporary directory and passes that path to the
 * static reader. It then collects every output parameter in a SeriesResult. The tests compare the
 * returned code and the exact error text, which for the CCD reader carries the line number and the
 * offending line. The cyclic tests catch what the checks throw through thrownMessages, and an
 * empty string there means nothing was thrown.
 */
#include <BVX_Unit.h>

#include <sys/stat.h>
#include <unistd.h>

#include <CLM_ClimateDataLoader.h>

#include "CLM_TestHelpers.h"

namespace {

// 365 days of 86400 s, so 31,536,000 s; the cyclic tests use it as the length of one cycle.
const double YEAR = 31536000;

// Gathers all outputs of one reader call; m_comment is filled only by the CCD reader, because
// readCSVTimeSeries takes no comment parameter.
struct SeriesResult {
	int							m_code = -1;
	std::vector<double>			m_timePoints;
	std::vector<double>			m_values;
	std::string					m_comment;
	std::string					m_quantity;
	int							m_unitId = -1;
	std::string					m_errorLine;
};

} // namespace


class CcdReader : public ClimateTempDir {
protected:
	// Each call overwrites series.ccd, so every case of a loop reads only its own content.
	SeriesResult read(const std::string & content) {
		SeriesResult r;
		r.m_code = ClimateDataLoader::readCCDFile(writeFile("series.ccd", content), r.m_timePoints, r.m_values,
												   r.m_comment, r.m_quantity, r.m_unitId, r.m_errorLine);
		return r;
	}
};

TEST_F(CcdReader, ReadsCommentHeaderAndData) {
	// Worked times (day hh:mm:ss): 1 00:00:00 = 86400, 0 25:00:00 = 90000, 2 1 0 0 = 2*86400+3600
	// = 176400, 3 00:00:01 = 259201; -2e1 reads as -20, and a trailing '#' remark and a CR are
	// ignored.
	SeriesResult r = read("# Station A\n#   \n\n \t\r\nTemperature C extra words\n"
						  "# data follow\n"
						  "1 00:00:00 4.0\n"
						  "0 25:00:00 1\n"          // no range check on the hour: 90,000 s
						  "\n"
						  "2 1 0 0 5.3 # remark\n"   // ':' and blanks are the same
						  "3 00:00:01 -2e1\r\n");
	EXPECT_EQ(r.m_code, 0);
	// The blank '#' line before the header adds nothing, and "# data follow" after the header is
	// not part of the comment.
	EXPECT_EQ(r.m_comment, "Station A\n");
	// Only the first word of the header is the quantity; the second is the unit, and any further
	// words are dropped.
	EXPECT_EQ(r.m_quantity, "Temperature");
	EXPECT_EQ(r.m_unitId, static_cast<int>(BVX::Unit("C").id()));
	EXPECT_EQ(r.m_timePoints, (std::vector<double>{ 86400, 90000, 176400, 259201 }));
	EXPECT_EQ(r.m_values, (std::vector<double>{ 4, 1, 5.3, -20 }));
}

// Columns are 1-based and a tab counts as one: in "\t0 01:00:1e99 1" the tab is column 1 and
// "1e99" starts at column 10.
TEST_F(CcdReader, FieldsThatAreNoNumbersAreRefusedWithLineAndColumn) {
	// every field is read by the number reader of files: no "20,5" read as 20, no "1.5" days as 1
	struct Case { const char * m_line; const char * m_field; int m_column; const char * m_what; } cases[] = {
		{ "0 01:00:00 20,5", "20,5", 12, "a number" },
		{ "0 01:00:00 35abc", "35abc", 12, "a number" },
		{ "0 01:00:00 0x10", "0x10", 12, "a number" },
		{ "0 01:00:00 x", "x", 12, "a number" },
		{ "0 01:00:00 inf", "inf", 12, "a number" },
		{ "1.5 01:00:00 1", "1.5", 1, "a whole number" },
		{ "0 1,5:00:00 1", "1,5", 3, "a whole number" },
		{ "\t0 01:00:1e99 1", "1e99", 10, "a whole number" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_line);
		SeriesResult r = read(std::string("T C\n0 00:30:00 1\n") + c.m_line + "\n");
		EXPECT_EQ(r.m_code, 5);
		EXPECT_EQ(r.m_errorLine, std::string("Invalid value '") + c.m_field + "' in line 3, column "
				  + std::to_string(c.m_column) + ", must be " + c.m_what + " (C notation: a decimal point, no other text).");
		EXPECT_EQ(ClimateDataLoader::ccdErrorMessage(r.m_code, "a.ccd", r.m_errorLine),
				  "Error reading file 'a.ccd': " + r.m_errorLine);
	}
}

// A file with no header line yields code 0, no data and an empty quantity, not an error.
TEST_F(CcdReader, FileWithoutHeaderIsEmpty) {
	SeriesResult r = read("# only a comment\n\n");
	EXPECT_EQ(r.m_code, 0);
	EXPECT_TRUE(r.m_timePoints.empty());
	EXPECT_EQ(r.m_quantity, "");
}

// Code 2 is a header without a unit, 6 a unit the unit table does not know, 3 a time point equal
// to or before its predecessor, and 4 a line with too many fields or a time with only two parts.
TEST_F(CcdReader, ReportsErrorsWithLineNumberAndText) {
	struct Case { const char * m_content; int m_code; const char * m_errorLine; } cases[] = {
		{ "Temperature\n0 01:00:00 1\n", 2, "#  1: Temperature" },
		// a unit the unit table does not know: the unit itself, for the caller to name
		{ "#c\nTemperature Celsius\n", 6, "Celsius" },
		{ "TEMPER F\n0 01:00:00 68\n", 6, "F" },
		{ "T C\n0 01:00:00 1\n0 01:00:00 2\n", 3, "#  3: 0 01:00:00 2" },
		{ "T C\n0 02:00:00 1\n0 01:00:00 2\n", 3, "#  3: 0 01:00:00 2" },
		{ "T C\n0 01:00:00 1 7\n", 4, "#  2: 0 01:00:00 1 7" },
		{ "T C\n0 01:00 1\n", 4, "#  2: 0 01:00 1" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_content);
		SeriesResult r = read(c.m_content);
		EXPECT_EQ(r.m_code, c.m_code);
		EXPECT_EQ(r.m_errorLine, c.m_errorLine);
	}
	std::vector<double> tp, v;
	std::string comment, quantity, errorLine;
	int unitId = 0;
	// A file that does not exist gives code 1.
	EXPECT_EQ(ClimateDataLoader::readCCDFile(path("missing.ccd"), tp, v, comment, quantity, unitId, errorLine), 1);
}


class CsvSeriesReader : public ClimateTempDir {
protected:
	SeriesResult read(const std::string & content) {
		SeriesResult r;
		// The preset shows which failures overwrite errorLine: where a case expects "", the reader
		// has cleared it.
		r.m_errorLine = "untouched";
		r.m_code = ClimateDataLoader::readCSVTimeSeries(writeFile("series.csv", content), r.m_timePoints, r.m_values,
														 r.m_quantity, r.m_unitId, r.m_errorLine);
		return r;
	}
};

TEST_F(CsvSeriesReader, ConvertsTimeToSecondsAndKeepsValueUnit) {
	// Time is converted from hours to seconds (2.5 h = 9000 s), while the values keep their own
	// unit and are not converted.
	SeriesResult r = read("Time [h]\tAir temperature [C]\n1\t20\n2.5\t-3\n");
	EXPECT_EQ(r.m_code, 0);
	EXPECT_EQ(r.m_timePoints, (std::vector<double>{ 3600, 9000 }));
	EXPECT_EQ(r.m_values, (std::vector<double>{ 20, -3 }));
	EXPECT_EQ(r.m_quantity, "Air temperature");
	EXPECT_EQ(r.m_unitId, static_cast<int>(BVX::Unit("C").id()));
}

TEST_F(CsvSeriesReader, ReportsBadCaptionsAndFiles) {
	RecordingHandler handler; // keeps the reader's error messages off the console
	// Code 2 covers a wrong column count, missing or reversed brackets, a time unit that is
	// unknown or not a time, and a value caption without a unit. For an unknown value unit, code 6
	// returns the unit with blanks trimmed ("[ F ]" gives "F").
	struct Case { const char * m_content; int m_code; const char * m_errorLine; } cases[] = {
		{ "Time [h]\tA [C]\tB [C]\n1\t2\t3\n", 2, "" },
		{ "Time\tA [C]\n1\t2\n", 2, "" },
		{ "Time ]h[\tA [C]\n1\t2\n", 2, "" },
		{ "Time [hours]\tA [C]\n1\t2\n", 2, "Time [hours]" },
		{ "Length [m]\tA [C]\n1\t2\n", 2, "Length [m]" },		// not a time unit
		{ "Time [h]\tA\n1\t2\n", 2, "" },
		{ "Time [h]\tA [deg C]\n1\t2\n", 6, "deg C" },
		{ "Time [h]\tA [ F ]\n1\t2\n", 6, "F" },
		{ "Time [h]\tA [C]\n1\t2\n3\n", 5, "Wrong number of columns in line #3!" },
		// the table reader's NaN marker and values that overflow once converted to seconds
		{ "Time [h]\tA [C]\n1\t2\n2\t1.#QNAN\n", 4, "#3: value is not a finite number" },
		{ "Time [h]\tA [C]\n1e308\t2\n", 4, "#2: value is not a finite number" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_content);
		SeriesResult r = read(c.m_content);
		EXPECT_EQ(r.m_code, c.m_code);
		EXPECT_EQ(r.m_errorLine, c.m_errorLine);
	}
	std::vector<double> tp, v;
	std::string quantity, errorLine;
	int unitId = 0;
	EXPECT_EQ(ClimateDataLoader::readCSVTimeSeries(path("missing.csv"), tp, v, quantity, unitId, errorLine), 1);
}


// The time column is column 1, the tab column 2 and the value column 3; on failure the time points
// stay empty, with no partial result.
TEST_F(CsvSeriesReader, NumbersASpreadsheetWritesAreRefusedWithLineAndColumn) {
	// a series saved by a spreadsheet in German: each once ran as another temperature or time
	struct Case { const char * m_content; const char * m_errorLine; } cases[] = {
		{ "Time [h]\tT [C]\n1\t20,5\n", "Invalid value '20,5' in line 2, column 3" },
		{ "Time [h]\tT [C]\n1\t20\n2\t35abc\n", "Invalid value '35abc' in line 3, column 3" },
		{ "Time [h]\tT [C]\n1\t0x10\n", "Invalid value '0x10' in line 2, column 3" },
		{ "Time [h]\tT [C]\n1,5\t20\n", "Invalid value '1,5' in line 2, column 1" },
		{ "Time [h]\tT [C]\n1\tx\n", "Invalid value 'x' in line 2, column 3" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_content);
		SeriesResult r = read(c.m_content);
		EXPECT_EQ(r.m_code, 5);
		EXPECT_EQ(r.m_errorLine, std::string(c.m_errorLine) + ", must be a number (C notation: a decimal point, no other text).");
		EXPECT_TRUE(r.m_timePoints.empty());
	}
}


/*! A named pipe without a writer, a link to /dev/zero and one to /proc/self/pagemap as series
	file: each refused at once with the reason, by both readers. */
TEST_F(CsvSeriesReader, SpecialFilesAreRefusedByBothReadersWithoutWaitingOrReadingWithoutEnd) {
	// A fifo with no writer would block an ordinary open, /dev/zero never ends, and pagemap
	// reports size 0 but still delivers bytes.
	const std::string pipe = path("pipe");
	ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
	const std::string zero = path("zero");
	ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
	const std::string endless = path("endless");
	ASSERT_EQ(::symlink("/proc/self/pagemap", endless.c_str()), 0);
	const struct { std::string m_file; const char * m_reason; } cases[] = {
		{ pipe, "is a named pipe, not a regular file" },
		{ zero, "is a device, not a regular file" },
		{ endless, "gives more bytes than the 0 its size tells" }
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_file);
		std::vector<double> tp, v;
		std::string comment, quantity, errorLine;
		int unitId = 0;
		EXPECT_EQ(ClimateDataLoader::readCCDFile(c.m_file, tp, v, comment, quantity, unitId, errorLine), 5);
		EXPECT_NE(errorLine.find(c.m_reason), std::string::npos) << errorLine;
		// Cleared so that the following check sees only the CSV reader's text.
		errorLine.clear();
		EXPECT_EQ(ClimateDataLoader::readCSVTimeSeries(c.m_file, tp, v, quantity, unitId, errorLine), 5);
		EXPECT_NE(errorLine.find(c.m_reason), std::string::npos) << errorLine;
	}
}


// Codes 1, 5 and 6 name the file; codes 2, 3, 4 and 7 append the error line after a fixed text.
TEST(CcdErrorMessage, GivesTheTextOfEachCode) {
	EXPECT_EQ(ClimateDataLoader::ccdErrorMessage(1, "a.ccd", "x"), "Cannot open file 'a.ccd'.");
	EXPECT_EQ(ClimateDataLoader::ccdErrorMessage(2, "a.ccd", "#  1: T"), "Bad header format in line #  1: T");
	EXPECT_EQ(ClimateDataLoader::ccdErrorMessage(6, "a.ccd", "F"), "Unknown unit 'F' in the header of 'a.ccd'.");
	EXPECT_EQ(ClimateDataLoader::ccdErrorMessage(3, "a.ccd", "#  4: l"),
			  "Invalid time point (non monotonic increasing or duplicate time point in line #  4: l");
	EXPECT_EQ(ClimateDataLoader::ccdErrorMessage(4, "a.ccd", "#  5: l"), "Invalid format of line #  5: l");
	EXPECT_EQ(ClimateDataLoader::ccdErrorMessage(5, "a.ccd", "why"), "Error reading file 'a.ccd': why");
	EXPECT_EQ(ClimateDataLoader::ccdErrorMessage(7, "a.ccd", "#  6: l"),
			  "Unknown error in line #  6: l\n(VEZ developers should add error text here!)");
}


// The rejected sets are: fewer than two points, both 0 and 365 d (the same instant of the cycle),
// a point past 365 d, a negative point, and a repeated point.
TEST(CyclicData, ChecksTimePointsForYearlyRepetition) {
	struct Case { std::vector<double> m_tp; const char * m_message; } cases[] = {
		{ {}, "Missing data, at least two time points are required." },
		{ { 5 }, "Missing data, at least two time points are required." },
		{ { 0, YEAR }, "Must not have time point 0 d and 365 d for cyclic use." },
		{ { 0, YEAR + 1 }, "Time points must not exceed 365 d for cyclic use." },
		{ { -3600, 3600 }, "Time points must not be negative for cyclic use." },
		{ { 0, 3600, 3600 }, "Time points must be strictly increasing" },
		{ { 0, 100 }, nullptr },
		{ { 100, YEAR }, nullptr },
	};
	for (const Case & c : cases) {
		std::string msgs = thrownMessages([&]() { ClimateDataLoader::checkForValidCyclicData(c.m_tp); });
		if (c.m_message == nullptr)
			EXPECT_EQ(msgs, "");
		else
			EXPECT_NE(msgs.find(c.m_message), std::string::npos) << msgs;
	}
}

TEST(CyclicData, JoinsTheEndOfTheYearToItsStart) {
	BVX::LinearSpline spl;
	// Worked: at t = 1800 the point lies three quarters of the way from (-3600, 20) to (3600, 10),
	// giving 12.5. At YEAR - 1800 it lies a quarter of the way, giving 17.5, and YEAR gives the
	// same 15 as 0.
	spl.setValues({ 3600, YEAR - 3600 }, { 10, 20 });
	// the gap runs from (YEAR - 3600, 20) to (YEAR + 3600, 10), i.e. from (-3600, 20) to (3600, 10)
	struct Case { double m_t; double m_expected; } cases[] = {
		{ 0, 15 }, { 1800, 12.5 }, { 3600, 10 }, { YEAR / 2, 15 }, { YEAR - 1800, 17.5 }, { YEAR, 15 },
	};
	for (const Case & c : cases)
		EXPECT_DOUBLE_EQ(ClimateDataLoader::cyclicValue(spl, c.m_t), c.m_expected) << c.m_t;

	BVX::LinearSpline single;
	// A single point yields its value at every time of the year.
	single.setValues({ 100 }, { 7 });
	EXPECT_DOUBLE_EQ(ClimateDataLoader::cyclicValue(single, 0), 7);
	EXPECT_DOUBLE_EQ(ClimateDataLoader::cyclicValue(single, YEAR), 7);

	// A spline with no points throws instead of returning a value.
	EXPECT_FALSE(thrownMessages([]() { ClimateDataLoader::cyclicValue(BVX::LinearSpline(), 0); }).empty());
}
