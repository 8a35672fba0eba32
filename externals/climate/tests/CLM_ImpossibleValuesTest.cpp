// Values no air and no place on earth can have, and texts that are no number, in each
// field of each climate file format: refused naming the file, the line and the field.
// The limits themselves are values of real files and read unchanged.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include <BVX_StringUtils.h>

#include <CLM_ClimateDataLoader.h>

#include "CLM_TestHelpers.h"

namespace {

const std::string POTSDAM_EPW = std::string(CALDORYNE_SOURCE_DIR) + "/resources/DB_climate/Europe/Germany/TRY2035/04_BB_Potsdam_TRY2035.epw";

std::vector<std::string> fileLines(const std::string & fname) {
	std::ifstream in(fname);
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}

/*! The lines with field (from 0) of line lineNr (from 1) replaced by text. */
std::string withField(std::vector<std::string> lines, unsigned int lineNr, unsigned int field, const std::string & text,
					  const char * separator)
{
	std::vector<std::string> fields;
	BVX::explode(lines.at(lineNr - 1), fields, separator, BVX::EXPLODE_KEEP_EMPTY);
	fields.at(field) = text;
	std::string line;
	for (std::size_t i = 0; i < fields.size(); ++i)
		line += (i == 0 ? "" : separator) + fields[i];
	lines[lineNr - 1] = line;
	std::string s;
	for (const std::string & l : lines)
		s += l + "\n";
	return s;
}

/*! An annual WAC table of Potsdam: 10 header lines, so data line #j is line 12 + j;
	columns TA, HREL (fraction), ISDH, ISD, PSTA (hPa), WS. Header line i holds one value. */
std::vector<std::string> wacLines() {
	std::vector<std::string> lines = { "WAC Version 1", "10", "Potsdam", "comment", "13.066", "52.383", "81", "1", "1",
									   "8760", "6", "TA\tHREL\tISDH\tISD\tPSTA\tWS" };
	for (unsigned int j = 0; j < 8760; ++j)
		lines.push_back("12.5\t0.55\t0\t0\t1013\t2");
	return lines;
}

/*! The EPW lines with global, direct normal and diffuse radiation 0 in every hour. */
std::vector<std::string> withoutRadiation(std::vector<std::string> lines) {
	for (std::size_t i = 8; i < lines.size(); ++i) {
		std::vector<std::string> fields;
		BVX::explode(lines[i], fields, ",", BVX::EXPLODE_KEEP_EMPTY);
		if (fields.size() < 16)
			continue;
		fields[13] = fields[14] = fields[15] = "0";
		std::string line;
		for (std::size_t k = 0; k < fields.size(); ++k)
			line += (k == 0 ? "" : ",") + fields[k];
		lines[i] = line;
	}
	return lines;
}

struct Case {
	const char *	m_name;
	unsigned int	m_line;		///< from 1
	unsigned int	m_field;	///< from 0
	const char *	m_text;
	/*! Expected in the message stack; empty: the file reads and the value is the text's. */
	const char *	m_message;
};

} // namespace


class ImpossibleClimateValues : public ClimateTempDir {
protected:
	/*! Reads the file, checks that a refusal names the file and the expected text; returns the loader. */
	ClimateDataLoader check(const Case & c, const std::string & content, const std::string & fname) {
		SCOPED_TRACE(std::string(c.m_name) + " = '" + c.m_text + "'");
		const std::string path = writeFile(fname, content);
		ClimateDataLoader loader;
		RecordingHandler quiet; // the radiation repair of a moved location warns
		const std::string msgs = thrownMessages([&]() { loader.readClimateData(path); });
		if (*c.m_message == 0) {
			EXPECT_EQ(msgs, "");
			return loader;
		}
		EXPECT_NE(msgs.find(c.m_message), std::string::npos) << msgs;
		EXPECT_NE(msgs.find(path), std::string::npos) << msgs;
		return loader;
	}
};


TEST_F(ImpossibleClimateValues, EpwFieldsAreRefusedWithLineAndField) {
	const std::vector<std::string> lines = fileLines(POTSDAM_EPW);
	ASSERT_EQ(lines.size(), 8768u);
	// line 4008 is data line #4000; fields are counted from 1 in the messages
	const Case cases[] = {
		{ "latitude", 1, 6, "200", "Invalid latitude 200 Deg in field 7 of line 1, must lie between -90 and 90 Deg." },
		{ "latitude", 1, 6, "-90.5", "Invalid latitude -90.5 Deg in field 7 of line 1" },
		{ "longitude", 1, 7, "1e308", "Invalid longitude 1e+308 Deg in field 8 of line 1, must lie between -180 and 360 Deg." },
		{ "longitude", 1, 7, "-180.5", "Invalid longitude -180.5 Deg in field 8 of line 1" },
		{ "longitude", 1, 7, "360.5", "Invalid longitude 360.5 Deg in field 8 of line 1" },
		{ "latitude", 1, 6, "north", "Invalid value 'north' in field 7 of line 1, must be a number." },
		{ "elevation", 1, 9, "81m", "Invalid value '81m' in field 10 of line 1, must be a number." },
		{ "time zone", 1, 8, "", "Invalid value '' in field 9 of line 1, must be a number." },
		{ "temperature", 4008, 6, "-300",
		  "Invalid air temperature -300 C in field 7 of data line #4000 (line #4008), must lie between -100 and 70 C." },
		{ "temperature", 4008, 6, "70.1", "Invalid air temperature 70.1 C in field 7 of data line #4000 (line #4008)" },
		{ "relative humidity", 4008, 8, "250",
		  "Invalid relative humidity 250 % in field 9 of data line #4000 (line #4008), must lie between 0 and 100 %." },
		{ "relative humidity", 4008, 8, "-20", "Invalid relative humidity -20 % in field 9 of data line #4000 (line #4008)" },
		{ "pressure", 4008, 9, "-1", "Invalid air pressure -1 Pa in field 10 of data line #4000 (line #4008), must not be below 0 Pa." },
		{ "wind speed", 4008, 21, "-10",
		  "Invalid wind speed -10 m/s in field 22 of data line #4000 (line #4008), must not be below 0 m/s." },
		{ "temperature", 4008, 6, "abc", "Invalid value 'abc' in field 7 of data line #4000 (line #4008), must be a number." },
		{ "relative humidity", 4008, 8, "55abc", "Invalid value '55abc' in field 9 of data line #4000 (line #4008)" },
		{ "pressure", 4008, 9, "0x10", "Invalid value '0x10' in field 10 of data line #4000 (line #4008)" },
		{ "wind speed", 4008, 21, "", "Invalid value '' in field 22 of data line #4000 (line #4008)" },
		{ "long-wave radiation", 4008, 12, "3OO", "Invalid value '3OO' in field 13 of data line #4000 (line #4008)" },
		// the minus sign of word processors (U+2212) and a no-break space are no part of a number
		{ "temperature", 4008, 6, "\xe2\x88\x92" "4", "Invalid value '\xe2\x88\x92" "4' in field 7 of data line #4000 (line #4008)" },
		{ "temperature", 4008, 6, "4\xc2\xa0", "Invalid value '4\xc2\xa0' in field 7 of data line #4000 (line #4008)" },
	};
	for (const Case & c : cases)
		check(c, withField(lines, c.m_line, c.m_field, c.m_text, ","), "potsdam.epw");

	// the limits are values air and places can have
	struct Accepted { Case m_case; unsigned int m_quantity; } accepted[] = {
		{ { "latitude", 1, 6, "90", "" }, 100 }, { { "latitude", 1, 6, "-90", "" }, 100 },
		{ { "longitude", 1, 7, "-180", "" }, 101 }, { { "longitude", 1, 7, "360", "" }, 101 },
		{ { "temperature", 4008, 6, "-100", "" }, ClimateDataLoader::Temperature },
		{ { "temperature", 4008, 6, "70", "" }, ClimateDataLoader::Temperature },
		{ { "relative humidity", 4008, 8, "0", "" }, ClimateDataLoader::RelativeHumidity },
		{ { "relative humidity", 4008, 8, "100", "" }, ClimateDataLoader::RelativeHumidity },
		{ { "pressure", 4008, 9, "0", "" }, ClimateDataLoader::AirPressure },
		{ { "wind speed", 4008, 21, "0", "" }, ClimateDataLoader::WindVelocity },
		// below the smallest double: 0, as the project files read it
		{ { "temperature", 4008, 6, "1e-400", "" }, ClimateDataLoader::Temperature },
	};
	// Potsdam's sunlight does not fit a station moved to the pole or the date line
	const std::vector<std::string> dark = withoutRadiation(lines);
	for (const Accepted & a : accepted) {
		const std::vector<std::string> & base = a.m_quantity >= 100 ? dark : lines;
		const ClimateDataLoader loader = check(a.m_case, withField(base, a.m_case.m_line, a.m_case.m_field, a.m_case.m_text, ","),
											   "potsdam.epw");
		const double expected = std::strtod(a.m_case.m_text, nullptr);
		if (a.m_quantity == 100)
			EXPECT_EQ(loader.m_latitude, expected);
		else if (a.m_quantity == 101)
			EXPECT_EQ(loader.m_longitude, expected);
		else
			EXPECT_EQ(loader.m_data[a.m_quantity].at(3999), expected) << a.m_case.m_name;
	}
}


TEST_F(ImpossibleClimateValues, WacFieldsAreRefusedWithLineAndColumn) {
	const std::vector<std::string> lines = wacLines();
	// line 4012 is data line #4000; columns are counted from 1
	const Case cases[] = {
		{ "longitude", 5, 0, "1e308", "Invalid longitude 1e+308 Deg in line 5, must lie between -180 and 360 Deg." },
		{ "latitude", 6, 0, "-95", "Invalid latitude -95 Deg in line 6, must lie between -90 and 90 Deg." },
		{ "latitude", 6, 0, "52,383", "Invalid value '52,383' in line 6, must be a number." },
		{ "line count", 10, 0, "many", "Invalid value 'many' in line 10, must be a whole number." },
		{ "temperature", 4012, 0, "-300",
		  "Invalid air temperature -300 C in column 1 of data line #4000 (total line #4012), must lie between -100 and 70 C." },
		// the humidity written in percent instead of as a fraction
		{ "relative humidity", 4012, 1, "55",
		  "Invalid relative humidity 5500 % in column 2 of data line #4000 (total line #4012), must lie between 0 and 100 %. "
		  "The column HREL holds the relative humidity as a fraction (0..1)." },
		{ "relative humidity", 4012, 1, "-0.2", "Invalid relative humidity -20 % in column 2 of data line #4000 (total line #4012)" },
		{ "pressure", 4012, 4, "-1", "Invalid air pressure -100 Pa in column 5 of data line #4000 (total line #4012)" },
		{ "wind speed", 4012, 5, "-10", "Invalid wind speed -10 m/s in column 6 of data line #4000 (total line #4012)" },
		{ "temperature", 4012, 0, "warm", "Invalid value 'warm' in column 1 of data line #4000 (total line #4012), must be a number." },
		{ "diffuse radiation", 4012, 3, "20W", "Invalid value '20W' in column 4 of data line #4000 (total line #4012)" },
	};
	for (const Case & c : cases)
		check(c, withField(lines, c.m_line, c.m_field, c.m_text, "\t"), "potsdam.wac");

	const Case accepted[] = {
		{ "relative humidity", 4012, 1, "1", "" }, { "temperature", 4012, 0, "-100", "" }, { "pressure", 4012, 4, "0", "" },
	};
	for (const Case & c : accepted)
		check(c, withField(lines, c.m_line, c.m_field, c.m_text, "\t"), "potsdam.wac");
}


TEST_F(ImpossibleClimateValues, C6bValuesAreRefusedWithEntryAndIndex) {
	struct C6bCase {
		const char *						m_name;
		std::function<void(C6bBuilder &)>	m_change;
		const char *						m_message;
	} cases[] = {
		{ "latitude", [](C6bBuilder & b) { b.m_header.push_back("LATITUDE=200"); },
		  "Invalid latitude 200 Deg in header entry LATITUDE, must lie between -90 and 90 Deg." },
		{ "longitude", [](C6bBuilder & b) { b.m_header.push_back("LONGITUDE=-200"); },
		  "Invalid longitude -200 Deg in header entry LONGITUDE, must lie between -180 and 360 Deg." },
		{ "latitude text", [](C6bBuilder & b) { b.m_header.push_back("LATITUDE=52.4N"); },
		  "Invalid value '52.4N' in header entry LATITUDE, must be a number." },
		{ "elevation text", [](C6bBuilder & b) { b.m_header.push_back("ELEVATION=high"); },
		  "Invalid value 'high' in header entry ELEVATION, must be a whole number." },
		{ "temperature", [](C6bBuilder & b) { b.m_vectors[ClimateDataLoader::Temperature][5] = -300; },
		  "Invalid air temperature -300 C in data vector #0 at index 5 of file" },
		{ "relative humidity", [](C6bBuilder & b) { b.m_vectors[ClimateDataLoader::RelativeHumidity][7] = 100.5; },
		  "Invalid relative humidity 100.5 % in data vector #1 at index 7 of file" },
		{ "wind speed", [](C6bBuilder & b) { b.m_vectors[ClimateDataLoader::WindVelocity][8759] = -1; },
		  "Invalid wind speed -1 m/s in data vector #5 at index 8759 of file" },
		{ "pressure", [](C6bBuilder & b) { b.m_vectors[ClimateDataLoader::AirPressure][0] = -1e5; },
		  "Invalid air pressure -100000 Pa in data vector #7 at index 0 of file" },
	};
	for (const C6bCase & c : cases) {
		C6bBuilder b;
		b.withData(8760);
		c.m_change(b);
		check(Case{ c.m_name, 0, 0, "", c.m_message }, b.bytes(), "potsdam.c6b");
	}
	C6bBuilder limits;
	limits.withData(8760);
	limits.m_header.insert(limits.m_header.end(), { "LATITUDE=-90", "LONGITUDE=360" });
	limits.m_vectors[ClimateDataLoader::Temperature][3] = 70;
	limits.m_vectors[ClimateDataLoader::AirPressure][3] = 0;
	const ClimateDataLoader loader = check(Case{ "limits", 0, 0, "", "" }, limits.bytes(), "potsdam.c6b");
	EXPECT_EQ(loader.m_data[ClimateDataLoader::Temperature][3], 70);
	EXPECT_EQ(loader.m_longitude, 360);
}


// Diffuse, global and direct radiation on the horizontal above what the sun can deliver in the
// hour. By hand for Potsdam (52.383 N, 13.066 E, UTC+1) on 16 June (declination 23.3 deg,
// extraterrestrial irradiance 1323 W/m2): the hour 15:00-16:00 local time and the half hours
// beside it see the sun highest at 14:30, 35.5 deg from noon (apparent solar time 14:22), at
// sin(altitude) = 0.770, so at most 1018 W/m2 reach the horizontal, 1043 W/m2 with the allowance
// of 25 W/m2; from 00:00 to 01:00 the sun stays below the horizon: the allowance alone.
TEST_F(ImpossibleClimateValues, RadiationAboveWhatTheSunDeliversIsRefusedInEveryFormat) {
	const std::vector<std::string> epw = fileLines(POTSDAM_EPW);
	// line 4008 is data line #4000, 16 Jun 15:00-16:00; line 3993 is 16 Jun 00:00-01:00
	const Case epwCases[] = {
		{ "diffuse missing", 4008, 15, "9999", "Invalid diffuse horizontal radiation 9999 W/m2 in field 16 of data line #4000 "
		  "(line #4008), must not exceed 1043" },
		{ "diffuse missing", 4008, 15, "9999", "in 16 Jun 15:00-16:00. 9999 marks a missing value in this format." },
		{ "diffuse", 4008, 15, "1100", "Invalid diffuse horizontal radiation 1100 W/m2 in field 16 of data line #4000" },
		{ "global", 4008, 13, "1100", "Invalid global horizontal radiation 1100 W/m2 in field 14 of data line #4000" },
		{ "diffuse at night", 3993, 15, "26", "Invalid diffuse horizontal radiation 26 W/m2 in field 16 of data line #3985 "
		  "(line #3993), must not exceed 25.0 W/m2, the most the sun delivers on the horizontal in 16 Jun 00:00-01:00." },
		{ "diffuse huge", 4008, 15, "1e30", "Invalid diffuse horizontal radiation 1e+30 W/m2" },
	};
	for (const Case & c : epwCases)
		check(c, withField(epw, c.m_line, c.m_field, c.m_text, ","), "potsdam.epw");
	struct Accepted { Case m_case; unsigned int m_index; } epwAccepted[] = {
		{ { "diffuse", 4008, 15, "1000", "" }, 3999 }, { { "diffuse at night", 3993, 15, "25", "" }, 3984 },
	};
	for (const Accepted & a : epwAccepted) {
		const ClimateDataLoader loader = check(a.m_case, withField(epw, a.m_case.m_line, a.m_case.m_field, a.m_case.m_text, ","),
											   "potsdam.epw");
		EXPECT_EQ(loader.m_data[ClimateDataLoader::DiffuseRadiationHorizontal].at(a.m_index), std::stod(a.m_case.m_text));
	}

	// the WAC table of the same place: data line #4000 (total line #4012) is the same hour
	const std::vector<std::string> wac = wacLines();
	const Case wacCases[] = {
		{ "diffuse", 4012, 3, "1100", "Invalid diffuse horizontal radiation 1100 W/m2 in column 4 of data line #4000 "
		  "(total line #4012), must not exceed 1043" },
		{ "direct horizontal", 4012, 2, "1100", "Invalid direct horizontal radiation 1100 W/m2 in column 3 of data line #4000" },
		{ "diffuse at night", 3997, 3, "26", "Invalid diffuse horizontal radiation 26 W/m2 in column 4 of data line #3985 "
		  "(total line #3997), must not exceed 25.0 W/m2" },
		{ "diffuse", 4012, 3, "1000", "" }, { "diffuse at night", 3997, 3, "25", "" },
	};
	for (const Case & c : wacCases)
		check(c, withField(wac, c.m_line, c.m_field, c.m_text, "\t"), "potsdam.wac");

	// c6b files: the one hour 1e30 W/m2 that failed the solver
	struct C6bCase { const char * m_name; unsigned int m_index; double m_value; const char * m_message; } c6bCases[] = {
		{ "diffuse huge", 3999, 1e30, "Invalid diffuse horizontal radiation 1e+30 W/m2 in data vector #3 at index 3999 of file" },
		{ "diffuse", 3999, 1100, "Invalid diffuse horizontal radiation 1100 W/m2 in data vector #3 at index 3999" },
		{ "diffuse at night", 3984, 26, "must not exceed 25.0 W/m2, the most the sun delivers on the horizontal in 16 Jun 00:00-01:00." },
		{ "diffuse", 3999, 1000, "" }, { "diffuse at night", 3984, 25, "" },
	};
	for (const C6bCase & c : c6bCases) {
		C6bBuilder b;
		b.withData(8760);
		b.m_header.insert(b.m_header.end(), { "LATITUDE=52.383", "LONGITUDE=13.066", "TIMEZONE=1" });
		b.m_vectors[ClimateDataLoader::DiffuseRadiationHorizontal][c.m_index] = c.m_value;
		const ClimateDataLoader loader = check(Case{ c.m_name, 0, 0, "", c.m_message }, b.bytes(), "potsdam.c6b");
		if (*c.m_message == 0) {
			EXPECT_EQ(loader.m_data[ClimateDataLoader::DiffuseRadiationHorizontal].at(c.m_index), c.m_value);
		}
	}
}
