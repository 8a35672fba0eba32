/*
 * Checks how ClimateDataLoader reads WAC climate tables, both the content it extracts and the
 * messages it gives for broken files. WacFile holds each part of a file as text, so a case can
 * change one part and let text() put the file together. The WacReader fixture writes that text
 * into its private temporary directory and runs the loader on it. The first tests trace header
 * fields, unit conversion and the conversion of direct radiation through worked numbers. Two
 * tables of cases then break one part at a time and check for the expected message.
 */
#include <cmath>
#include <functional>
#include <sstream>

#include <CLM_ClimateDataLoader.h>

#include "CLM_TestHelpers.h"

namespace {

/*! Parts of a WAC file; the defaults give an annual hourly table of 8760 lines at
	Potsdam (52.383 N, 13.066 E, UTC+1). */
struct WacFile {
	std::string					m_firstLine = "WAC Version 1";
	std::string					m_headerCount = "10";
	// Header values are kept as strings so that a case can put text such as "1e10", "0.5" or "ten"
	// where a number is expected.
	std::string					m_timeZone = "1";
	std::string					m_timeStep = "1";
	// 8760 = 365 days of 24 hours, the only line count the reader accepts when the table has no
	// TIME column.
	std::string					m_lineCount = "8760";
	std::string					m_columnCount = "6";
	// Tab-separated; a "TIME" caption in front switches the reader to time-stamped rows, as the
	// later tests do.
	std::string					m_captions = "TA\tHREL\tISDH\tISD\tPSTA\tWV";
	std::vector<std::string>	m_data;
	/*! Number of header-block lines written; by default as many as the count announces. */
	int							m_headerLinesWritten = -1;

	/*! 8760 lines: TA (j % 700)/10 (below 70 C), HREL 0.55, ISDH 10, ISD 20, PSTA 1013, WV 2. */
	WacFile & annual() {
		// Replaces any rows already set, so calling annual() again still gives exactly 8760 rows;
		// row j = 4139 gets TA 639 / 10 = 63.9.
		m_data.clear();
		for (unsigned int j = 0; j < 8760; ++j) {
			std::ostringstream s;
			s << (j % 700) / 10.0 << "\t0.55\t10\t20\t1013\t2";
			m_data.push_back(s.str());
		}
		return *this;
	}

	std::string text() const {
		std::ostringstream s;
		s << m_firstLine << "\n" << m_headerCount << "\n";
		std::vector<std::string> block = { " Potsdam \r", "a comment", "13.066", "52.383", "81",
										   m_timeZone, m_timeStep, m_lineCount, m_columnCount };
		// The default writes one line less than announced, because the announced count includes
		// the caption line: "9" writes eight block lines, "5" writes four.
		int n = m_headerLinesWritten;
		if (n < 0)
			n = std::atoi(m_headerCount.c_str()) - 1;
		// Past the nine known entries, filler lines follow, e.g. for a count of 20.
		for (int i = 0; i < n; ++i)
			s << (i < 9 ? block[static_cast<unsigned int>(i)] : std::string("further header line")) << "\n";
		// With an explicit count only header lines are written, no captions and no data, so the
		// file ends inside the header; "header ends early" writes 2 + 12 = 14 lines and the reader
		// fails on line #15.
		if (m_headerLinesWritten < 0) {
			s << m_captions << "\n";
			for (const std::string & d : m_data)
				s << d << "\n";
		}
		return s.str();
	}
};

// 365 days of 86400 s.
const double YEAR = 31536000;

/*! Hand calculation for Potsdam at 12:00 on 22 June: the sun stands about
	90 - 52.383 + 23.45 = 61.07 deg high, sin h = 0.8747. */
const double SIN_NOON_ALTITUDE = 0.8747;

} // namespace


class WacReader : public ClimateTempDir {
protected:
	// Every call overwrites the same "test.wac" in the fixture's directory; headerOnly is passed
	// on to the loader unchanged.
	ClimateDataLoader read(const WacFile & f, bool headerOnly = false) {
		ClimateDataLoader loader;
		loader.readClimateData(writeFile("test.wac", f.text()), headerOnly);
		return loader;
	}
};

TEST_F(WacReader, ReadsAnnualTableWithUnitScaling) {
	WacFile f;
	f.annual();
	ClimateDataLoader loader = read(f);
	EXPECT_EQ(loader.m_city, "Potsdam");
	EXPECT_EQ(loader.m_comment, "a comment");
	EXPECT_DOUBLE_EQ(loader.m_latitude, 52.383);
	EXPECT_DOUBLE_EQ(loader.m_longitude, 13.066);
	EXPECT_DOUBLE_EQ(loader.m_elevation, 81);
	EXPECT_EQ(loader.m_timeZone, 1);
	// With no time column the loader reports 2007 as the start year and leaves m_dataTimePoints
	// empty.
	EXPECT_EQ(loader.m_startYear, 2007);
	EXPECT_TRUE(loader.m_dataTimePoints.empty());
	for (const auto & v : loader.m_data)
		ASSERT_EQ(v.size(), 8760u);

	// Row j covers the hour that ends at j + 1 hours: 4140 h = 172 days + 12 h after 1 January
	// 0:00, which is noon on 22 June.
	const unsigned int j = 4139; // hour ending 12:00 on 22 June
	// (4139 % 700) / 10 = 639 / 10 = 63.9.
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::Temperature][j], 63.9);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::RelativeHumidity][j], 55);	// fraction -> %
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::AirPressure][j], 101300);		// hPa -> Pa
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::WindVelocity][j], 2);			// "WV" is wind speed
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::DiffuseRadiationHorizontal][j], 20);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::WindDirection][j], 0);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::LongWaveCounterRadiation][j], 0);
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::Rain][j], 0);

	// direct radiation on the horizontal becomes direct normal radiation: 10 W/m2 / sin h at noon,
	// nothing at night (hour ending 1:00)
	EXPECT_NEAR(loader.m_data[ClimateDataLoader::DirectRadiationNormal][j], 10 / SIN_NOON_ALTITUDE, 0.05);
	// Row 0 is the hour ending 1:00 in the night, so the 10 W/m2 on the horizontal must turn into
	// 0.
	EXPECT_DOUBLE_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal][0], 0);
}

TEST_F(WacReader, TimeZoneAbove12CountsBackwards) {
	WacFile f;
	f.m_timeZone = "13";
	EXPECT_EQ(read(f, true).m_timeZone, -11);
	// Fractional zones are cut toward zero: -5.7 becomes -5, not -6.
	f.m_timeZone = "-5.7";
	EXPECT_EQ(read(f, true).m_timeZone, -5);
}

TEST_F(WacReader, ReadsTimeStampedTableWithGlobalRadiation) {
	WacFile f;
	f.m_lineCount = "3";
	f.m_columnCount = "5";
	f.m_captions = "TIME\tTA\tHREL\tISGH\tISD";
	// Global radiation (ISGH) replaces direct radiation here, so the reader derives the beam from
	// global minus diffuse.
	f.m_data = { "2011-01-01 00:30\t1\t0.5\t20\t10", "2011-01-01 02:00\t2\t0.5\t20\t10", "2011-01-02 00:30\t3\t0.5\t0\t0" };
	ClimateDataLoader loader = read(f);
	EXPECT_EQ(loader.m_startYear, 2011);
	// Seconds since 1 January 2011 0:00: 00:30 gives 1800, 02:00 gives 7200, 00:30 on the next day
	// gives 86400 + 1800 = 88200.
	EXPECT_EQ(loader.m_dataTimePoints, (std::vector<double>{ 1800, 7200, 88200 }));
	EXPECT_EQ(loader.m_data[ClimateDataLoader::Temperature], (std::vector<double>{ 1, 2, 3 }));
	EXPECT_EQ(loader.m_data[ClimateDataLoader::DiffuseRadiationHorizontal], (std::vector<double>{ 10, 10, 0 }));
	// global minus diffuse at night gives no beam
	EXPECT_EQ(loader.m_data[ClimateDataLoader::DirectRadiationNormal], (std::vector<double>{ 0, 0, 0 }));
}

TEST_F(WacReader, MultiYearTimeStampsUseTheTimeOfYearForTheSun) {
	// 1100 W/m2 on the horizontal (below what the sun delivers at noon, above the clear-sky beam)
	// is cut to the clear-sky beam, whose optical depth depends on the season: June 22 in the
	// third year must match June 22 in the first
	WacFile f;
	f.m_lineCount = "2";
	f.m_columnCount = "5";
	f.m_captions = "TIME\tTA\tHREL\tISDH\tISD";
	// 1100 W/m2 on the horizontal would be 1100 / 0.8747 ≈ 1258 W/m2 normal, above the clear-sky
	// limit, so the clipped value is what gets compared.
	f.m_data = { "2011-06-22 12:00\t20\t0.5\t1100\t0", "2013-06-22 12:00\t20\t0.5\t1100\t0" };
	ClimateDataLoader loader = read(f);
	const std::vector<double> & tp = loader.m_dataTimePoints;
	ASSERT_EQ(tp.size(), 2u);
	// The expected gap is two years of 365 days, 63072000 s, although 2012 lies between the two
	// dates.
	EXPECT_DOUBLE_EQ(tp[1] - tp[0], 2 * YEAR);
	// E0 = 1366.1 (1 + 0.033 cos(2 pi 172.5/365)) = 1321.5 W/m2, tau = 0.205: E0 exp(-tau / sin h)
	double clearSky = 1321.5 * std::exp(-0.205 / SIN_NOON_ALTITUDE);
	const std::vector<double> & direct = loader.m_data[ClimateDataLoader::DirectRadiationNormal];
	EXPECT_NEAR(direct[0], clearSky, 3);
	// The same time of year gives the same sun and the same optical depth, so both rows must clip
	// to the same value.
	EXPECT_NEAR(direct[1], direct[0], 1e-6);
}

// Even when only the header is read, the caption rules are applied: global radiation without a
// diffuse column fails before any data row.
TEST_F(WacReader, HeaderOnlyAppliesTheColumnRules) {
	WacFile f;
	f.m_captions = "TA\tHREL\tISGH\tPSTA\tWV\tRN";
	EXPECT_THROW_MSG(read(f, true), "Diffuse radiation is required to split global radiation into direct radiation component!");
}

TEST_F(WacReader, RejectsMalformedFilesWithMessages) {
	// Each case changes one part of a valid annual file and names a piece of the expected message;
	// a shortened message matches by substring only.
	struct Case { const char * m_name; std::function<void(WacFile &)> m_change; std::string m_message; } cases[] = {
		{ "blank first lines", [](WacFile & f) { f.m_firstLine.clear(); f.m_headerCount.clear(); f.m_headerLinesWritten = 0; },
		  "Invalid file format, expected WAC in line 1." },
		{ "no WAC", [](WacFile & f) { f.m_firstLine = "CSV"; }, "Invalid file format, expected WAC in line 1." },
		{ "bad header count", [](WacFile & f) { f.m_headerCount = "ten"; },
		  "Invalid number of header lines 'ten' in line 2, must be a whole number." },
		// a stream would read the digits before the rest: 12 header lines, 0, 10
		{ "header count with text", [](WacFile & f) { f.m_headerCount = "12abc"; }, "Invalid number of header lines '12abc' in line 2" },
		{ "hexadecimal header count", [](WacFile & f) { f.m_headerCount = "0x10"; }, "Invalid number of header lines '0x10' in line 2" },
		{ "header count with fraction", [](WacFile & f) { f.m_headerCount = "10,5"; }, "Invalid number of header lines '10,5' in line 2" },
		{ "header count 0", [](WacFile & f) { f.m_headerCount = "0"; f.m_headerLinesWritten = 0; },
		  "Missing header lines, expected at least 9 lines." },
		{ "header count 5", [](WacFile & f) { f.m_headerCount = "5"; }, "Missing header lines, expected at least 9 lines." },
		{ "header count 9", [](WacFile & f) { f.m_headerCount = "9"; }, "Missing header lines, 9 header lines" },
		{ "header ends early", [](WacFile & f) { f.m_headerCount = "20"; f.m_headerLinesWritten = 12; },
		  "Expected header lines (offset) 20, but got an error reading line #15." },
		{ "no captions", [](WacFile & f) { f.m_headerLinesWritten = 9; }, "Error reading last header line with table captions." },
		{ "fewer captions than columns", [](WacFile & f) { f.m_columnCount = "7"; },
		  "Number of table captions (6) does not match the number of columns given in the header (7)." },
		{ "more captions than columns", [](WacFile & f) { f.m_columnCount = "2"; }, "Number of table captions (6)" },
		{ "global without diffuse", [](WacFile & f) { f.m_captions = "TA\tHREL\tISGH\tPSTA\tWV\tRN"; },
		  "Diffuse radiation is required to split global radiation into direct radiation component!" },
		{ "no direct radiation", [](WacFile & f) { f.m_captions = "TA\tHREL\tISD\tPSTA\tWV\tRN"; },
		  "Missing direct radiation or global radiation, either must be present!" },
		{ "no temperature", [](WacFile & f) { f.m_captions = "X\tHREL\tISDH\tISD\tPSTA\tWV"; }, "Missing required column 'TA'." },
		{ "no humidity", [](WacFile & f) { f.m_captions = "TA\tX\tISDH\tISD\tPSTA\tWV"; }, "Missing required column 'HREL'." },
		{ "no diffuse", [](WacFile & f) { f.m_captions = "TA\tHREL\tISDH\tX\tPSTA\tWV"; }, "Missing required column 'ISD'." },
		{ "not annual without time", [](WacFile & f) { f.m_lineCount = "100"; },
		  "WAC files without time column must be annual climate data files with 8760 values spaced at 1 h time difference." },
		{ "not hourly without time", [](WacFile & f) { f.m_timeStep = "0.5"; }, "WAC files without time column" },
		{ "data ends early", [](WacFile & f) { f.m_data.resize(3); },
		  "Error reading data line #4 (total line #16), last successfully read line was '0.2\t0.55\t10\t20\t1013\t2'." },
		{ "no data", [](WacFile & f) { f.m_data.clear(); },
		  "Error reading data line #1 (total line #13), last successfully read line was 'TA\tHREL\tISDH\tISD\tPSTA\tWV'." },
		{ "short data line", [](WacFile & f) { f.m_data[5] = "1\t0.5\t10\t20\t1013"; },
		  "Error reading data line #6 (total line #18); not enough columns (expected 6 columns, got 5 columns)!" },
		{ "bad value", [](WacFile & f) { f.m_data[2] = "1\tdry\t10\t20\t1013\t2"; }, 
		  "Invalid value 'dry' in column 2 of data line #3 (total line #15), must be a number." },
		{ "time zone beyond int", [](WacFile & f) { f.m_timeZone = "1e10"; }, "Invalid time zone '1e10'" },
		{ "time zone of 25 h", [](WacFile & f) { f.m_timeZone = "25"; }, "Invalid time zone '25'" },
		{ "time zone west of -12 h", [](WacFile & f) { f.m_timeZone = "-13"; }, "Invalid time zone '-13'" },
		{ "time zone nan", [](WacFile & f) { f.m_timeZone = "1.#QNAN"; }, "Invalid time zone '1.#QNAN'" },
		{ "humidity nan", [](WacFile & f) { f.m_data[2] = "1\t1.#QNAN\t10\t20\t1013\t2"; },
		  "Invalid value in column 2 of data line #3 (total line #15), must be a finite number." },
		// hPa to Pa overflows
		{ "pressure overflows", [](WacFile & f) { f.m_data[0] = "1\t0.5\t10\t20\t1e308\t2"; },
		  "Invalid value in column 5 of data line #1 (total line #13), must be a finite number." },
		{ "global below diffuse", [](WacFile & f) { f.m_captions = "TA\tHREL\tISGH\tISD\tPSTA\tWV";
				// Every row gets global 30 above diffuse 20, so only row 2 (500 below 600) breaks
				// the rule: data line #2, total line #14.
				for (auto & d : f.m_data)
					d = "1\t0.5\t30\t20\t1013\t2";
				f.m_data[1] = "1\t0.5\t500\t600\t1013\t2"; },
		  "Error in line #2 (total line #14): global radiation intensity must not be smaller than diffuse radiation intensity!" },
	};
	// Each case starts from a fresh annual file, so changes never carry over from one case to the
	// next.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		WacFile f;
		f.annual();
		c.m_change(f);
		// Every case overwrites the same file, and the expected outer message contains that full
		// path.
		std::string fname = writeFile("bad.wac", f.text());
		ClimateDataLoader loader;
		// A full read, not header-only, so errors in data rows are reached as well.
		std::string msgs = thrownMessages([&]() { loader.readClimateData(fname); });
		EXPECT_NE(msgs.find(c.m_message), std::string::npos) << msgs;
		// The inner message must come wrapped in one that names the file read.
		EXPECT_NE(msgs.find("Error reading file '" + fname + "'."), std::string::npos) << msgs;
	}
}

TEST_F(WacReader, RejectsMalformedTimeStamps) {
	// The files get five columns with TIME first; each case sets the announced line count and the
	// time stamps of the rows.
	struct Case { const char * m_name; std::string m_lineCount; std::vector<std::string> m_times; std::string m_message; } cases[] = {
		{ "month 13", "2", { "2011-13-01 01:00", "2011-01-01 02:00" },
		  "Error parsing date/time entry '2011-13-01 01:00' in column 1 of data line #1 (total line #13)" },
		{ "no minutes", "2", { "2011-01-01 01:00", "2011-01-01 02" },
		  "Error parsing date/time entry '2011-01-01 02' in column 1 of data line #2 (total line #14)" },
		// a stream would read the leading digits: 5 minutes, hour 1, 16 minutes
		{ "text after the minutes", "2", { "2011-01-01 01:00", "2011-01-01 02:05abc" }, "entry '2011-01-01 02:05abc' in column 1" },
		{ "decimal comma", "2", { "2011-01-01 01:00", "2011-01-01 1,5:00" }, "entry '2011-01-01 1,5:00' in column 1" },
		{ "hexadecimal", "2", { "2011-01-01 01:00", "2011-01-01 02:0x10" }, "entry '2011-01-01 02:0x10' in column 1" },
		{ "a sixth part", "2", { "2011-01-01 01:00", "2011-01-01 02:00:30" }, "entry '2011-01-01 02:00:30' in column 1" },
		{ "not increasing", "2", { "2011-01-01 02:00", "2011-01-01 01:00" }, "is not after the time point of the previous line" },
		{ "duplicate", "2", { "2011-01-01 02:00", "2011-01-01 02:00" }, "is not after the time point of the previous line" },
		// an absurd line count must neither reserve memory for it nor be read past the end
		{ "huge line count", "4000000000", { "2011-01-01 01:00", "2011-01-01 02:00" }, "Error reading data line #3 (total line #15)" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		WacFile f;
		f.m_lineCount = c.m_lineCount;
		f.m_columnCount = "5";
		f.m_captions = "TIME\tTA\tHREL\tISDH\tISD";
		// Every row gets TA 1, HREL 0.5 and no radiation, so only the time stamp or the line count
		// can make the read fail.
		for (const std::string & t : c.m_times)
			f.m_data.push_back(t + "\t1\t0.5\t0\t0");
		EXPECT_THROW_MSG(read(f), c.m_message);
	}
}
