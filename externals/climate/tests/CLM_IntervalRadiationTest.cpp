// Radiation limits of climate data with time steps of an hour, ten minutes and one minute: a
// global value of a few minutes above the extraterrestrial irradiance (cloud enhancement) is
// read, an hour of such values, a diffuse value above it and an hourly global value above it
// are refused. EPW files whose global radiation is marked missing read where the model does not
// need it.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <BVX_Math.h>
#include <BVX_StringUtils.h>

#include <CLM_ClimateDataLoader.h>
#include <CLM_SolarRadiationModel.h>

#include "CLM_TestHelpers.h"

namespace {

const double DAY = 86400;
const double YEAR = 31536000;
/*! 16 June 12:10, local time of the year 2011: the sun culminates at Potsdam (13.066 E,
	UTC+1) at about 12:08. */
const double NOON = 166 * DAY + 12 * 3600 + 600;

/*! A sun at Potsdam, as the files below are. */
SolarRadiationModel potsdamSun() {
	SolarRadiationModel sun;
	sun.m_latitude = 52.383 * BVX::DEG_TO_RAD;
	sun.m_longitude = 13.066 * BVX::DEG_TO_RAD;
	sun.m_climateDataLoader.m_timeZone = 1;
	return sun;
}

/*! Sine of the sun's altitude at local time t. */
double sinAltitude(SolarRadiationModel & sun, double t) {
	sun.computeSunPosition(sun.equationOfTime(sun.localToSolarTime(t)));
	return std::sin(sun.m_sunAltitude);
}

/*! The extraterrestrial irradiance on the horizontal at the highest sun of the interval of
	the given length that ends at t (the most a clear sky without clouds delivers in it,
	and more), found minute by minute. */
double extraterrestrialHorizontal(SolarRadiationModel & sun, double t, double interval) {
	double sinMax = 0;
	for (double s = t - interval; s <= t; s += 60)
		sinMax = std::max(sinMax, sinAltitude(sun, s));
	return sun.extraterrestrialRadiation(t) * sinMax;
}

/*! The clock time of t (s since 1 January 2011 0:00) as a WAC TIME field. */
std::string wacTime(double t) {
	static const unsigned int DAYS_IN_MONTH[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	const int year = 2011 + static_cast<int>(std::floor(t / YEAR));
	t -= (year - 2011) * YEAR;
	unsigned int day = static_cast<unsigned int>(t / DAY);
	const unsigned int minutes = static_cast<unsigned int>(std::lround((t - day * DAY) / 60));
	unsigned int month = 0;
	while (day >= DAYS_IN_MONTH[month]) {
		day -= DAYS_IN_MONTH[month];
		++month;
	}
	char buf[64];
	std::snprintf(buf, sizeof(buf), "%d-%02u-%02u %02u:%02u", year, month + 1, day + 1, minutes / 60, minutes % 60);
	return buf;
}

/*! Global and diffuse radiation of the interval that ends at t. */
using Radiation = std::function<void(double t, double & global, double & diffuse)>;

/*! A WAC table at Potsdam with a TIME column and count values every step seconds, the first
	one for the interval that ends at first; columns TIME, TA, HREL, ISGH, ISD. */
std::string wacSeries(double step, double first, unsigned int count, const Radiation & radiation) {
	std::ostringstream s;
	s << "WAC\n10\nPotsdam\nseries\n13.066\n52.383\n81\n1\n" << step / 3600 << "\n" << count << "\n5\n"
	  << "TIME\tTA\tHREL\tISGH\tISD\n";
	for (unsigned int j = 0; j < count; ++j) {
		const double t = first + j * step;
		double global = 0;
		double diffuse = 0;
		radiation(t, global, diffuse);
		s << wacTime(t) << "\t15\t0.6\t" << global << "\t" << diffuse << "\n";
	}
	return s.str();
}

/*! Global radiation of a sky that lets 70 % through, 30 % of it diffuse; none while the sun
	stands low (below some 11 degrees), where a beam would be divided by a small sine. */
Radiation clearDay() {
	auto sun = std::make_shared<SolarRadiationModel>(potsdamSun());
	return [sun](double t, double & global, double & diffuse) {
		const double sinH = sinAltitude(*sun, t);
		global = sinH > 0.2 ? 0.7 * sun->extraterrestrialRadiation(t) * sinH : 0;
		diffuse = 0.3 * global;
	};
}

/*! The clear day with other values in the intervals that end within [from, to]. */
Radiation withValues(double from, double to, const Radiation & inside) {
	const Radiation background = clearDay();
	return [=](double t, double & global, double & diffuse) {
		background(t, global, diffuse);
		if (t >= from - 1e-6 && t <= to + 1e-6)
			inside(t, global, diffuse);
	};
}


class IntervalRadiation : public ClimateTempDir {};


// A value of global radiation above the extraterrestrial irradiance on the horizontal is
// physically normal for a few minutes and impossible for an hour; a diffuse value above it is
// impossible for any interval.
TEST_F(IntervalRadiation, CloudEnhancementIsTakenForMinutesOnlyAndNeverForDiffuseRadiation) {
	SolarRadiationModel sun = potsdamSun();
	const struct Series {
		const char *	m_name;
		double			m_step;
		double			m_first;
		unsigned int	m_count;
	} series[] = {
		// a year of hourly values (no time points stored), a year of 10-minute values, three
		// days of minute values around the day of the test
		{ "hourly", 3600, 3600, 8760 },
		{ "10 min", 600, 600, 52560 },
		{ "1 min", 60, 165 * DAY + 60, 3 * 1440 },
	};
	for (const Series & s : series) {
		SCOPED_TRACE(s.m_name);
		const bool minutes = s.m_step < 3600;
		// the interval at noon: 12:00-13:00 of the hourly series, 12:00-12:10 and 12:09-12:10
		const double noon = minutes ? NOON : NOON + 3000;
		const double extraterrestrial = extraterrestrialHorizontal(sun, noon, s.m_step);
		// hand check of the sun: at noon on 16 June it stands 90 - 52.383 + 23.3 = 60.9 deg high
		EXPECT_NEAR(extraterrestrial, 1322.0 * std::sin(60.9 * BVX::DEG_TO_RAD), 10);
		const double enhanced = 1.05 * extraterrestrial;
		const struct Case {
			const char *	m_name;
			double			m_from;
			Radiation		m_value;
			/*! Expected in the message stack; empty: the file reads. */
			std::string		m_message;
		} cases[] = {
			{ "enhanced global", noon, [&](double, double & g, double &) { g = enhanced; },
			  minutes ? "" : "Invalid global horizontal radiation" },
			// all diffuse: clouds do not lift the diffuse light above what the sun sends
			{ "enhanced diffuse", noon, [&](double, double & g, double & d) { g = d = enhanced; },
			  "Invalid diffuse horizontal radiation" },
		};
		for (const Case & c : cases) {
			SCOPED_TRACE(c.m_name);
			const std::string file = writeFile("series.wac", wacSeries(s.m_step, s.m_first, s.m_count,
																	   withValues(c.m_from, c.m_from, c.m_value)));
			ClimateDataLoader loader;
			const std::string msgs = thrownMessages([&]() { loader.readClimateData(file); });
			if (c.m_message.empty()) {
				EXPECT_EQ(msgs, "");
				EXPECT_EQ(loader.m_dataTimePoints.size(), s.m_count);
				// the beam of the enhanced interval is below what the sky lets through: nothing repaired
				EXPECT_TRUE(loader.m_repairedHours.empty());
				const std::size_t index = static_cast<std::size_t>(std::lround((noon - s.m_first) / s.m_step));
				ASSERT_LT(index, loader.m_dataTimePoints.size());
				EXPECT_EQ(loader.m_dataTimePoints[index], noon);
				EXPECT_GT(loader.m_data[ClimateDataLoader::DirectRadiationNormal][index], 0);
			}
			else {
				EXPECT_NE(msgs.find(c.m_message), std::string::npos) << msgs;
				EXPECT_NE(msgs.find("series.wac"), std::string::npos) << msgs;
			}
		}
	}
}


// Values of minutes above the extraterrestrial irradiance for a whole hour, or far above it in
// one interval: no cloud does that.
TEST_F(IntervalRadiation, MinuteValuesAreHeldToTheHourAndToWhatCloudsAdd) {
	SolarRadiationModel sun = potsdamSun();
	const struct Series { const char * m_name; double m_step; double m_first; unsigned int m_count; } series[] = {
		{ "10 min", 600, 165 * DAY + 600, 3 * 144 }, { "1 min", 60, 165 * DAY + 60, 3 * 1440 },
	};
	for (const Series & s : series) {
		SCOPED_TRACE(s.m_name);
		const double hourEnd = NOON + 3000;
		// every value of 12:00-13:00 at 1.05 times the extraterrestrial value of its interval
		auto enhanced = [&](double t, double & g, double &) { g = 1.05 * extraterrestrialHorizontal(sun, t, s.m_step); };
		std::string file = writeFile("hour.wac", wacSeries(s.m_step, s.m_first, s.m_count,
														   withValues(NOON - 600 + s.m_step, hourEnd, enhanced)));
		ClimateDataLoader loader;
		std::string msgs = thrownMessages([&]() { loader.readClimateData(file); });
		EXPECT_NE(msgs.find("Invalid global horizontal radiation in column 4 of data line #"), std::string::npos) << msgs;
		EXPECT_NE(msgs.find("W/m2 of the values in 16 Jun 12:00-13:00 must not exceed"), std::string::npos) << msgs;

		// the same hour with one interval only: taken (the mean stays below the hour's limit)
		file = writeFile("one.wac", wacSeries(s.m_step, s.m_first, s.m_count, withValues(NOON, NOON, enhanced)));
		EXPECT_EQ(thrownMessages([&]() { loader.readClimateData(file); }), "");

		// twice the extraterrestrial value in one interval: a unit mix-up or damage, also where
		// the hour's mean of minute values would hide it
		auto twice = [&](double t, double & g, double &) { g = 2 * extraterrestrialHorizontal(sun, t, s.m_step); };
		file = writeFile("twice.wac", wacSeries(s.m_step, s.m_first, s.m_count, withValues(NOON, NOON, twice)));
		msgs = thrownMessages([&]() { loader.readClimateData(file); });
		EXPECT_NE(msgs.find("Invalid global horizontal radiation"), std::string::npos) << msgs;
		EXPECT_NE(msgs.find("with the light of cloud edges"), std::string::npos) << msgs;
		EXPECT_NE(msgs.find(s.m_step < 600 ? "16 Jun 12:09-12:10" : "16 Jun 12:00-12:10"), std::string::npos) << msgs;
	}
}


// The limit of a value at night: minute values get no more than hourly ones.
TEST_F(IntervalRadiation, NightValuesOfMinutesKeepTheNightLimit) {
	const double night = 166 * DAY + 2 * 3600;
	for (double step : { 600.0, 60.0 }) {
		SCOPED_TRACE(step);
		for (const char * column : { "global", "diffuse" }) {
			SCOPED_TRACE(column);
			const bool diffuse = std::string(column) == "diffuse";
			auto glow = [diffuse](double, double & g, double & d) { g = 26; d = diffuse ? 26 : 0; };
			const std::string file = writeFile("night.wac", wacSeries(step, 165 * DAY + step, unsigned(2 * DAY / step),
																	  withValues(night, night, glow)));
			ClimateDataLoader loader;
			const std::string msgs = thrownMessages([&]() { loader.readClimateData(file); });
			EXPECT_NE(msgs.find(std::string("Invalid ") + column + " horizontal radiation 26 W/m2"), std::string::npos) << msgs;
			EXPECT_NE(msgs.find("must not exceed 25.0 W/m2"), std::string::npos) << msgs;
		}
	}
}


/*! The lines of a text file. */
std::vector<std::string> fileLines(const std::string & fname) {
	std::ifstream in(fname);
	std::vector<std::string> lines;
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}

/*! The lines with the field (from 0) of each line (from 1) in places replaced by text. */
std::vector<std::string> withFields(std::vector<std::string> lines,
									const std::vector<std::pair<unsigned int, unsigned int> > & places, const std::string & text)
{
	for (const auto & p : places) {
		std::vector<std::string> fields;
		BVX::explode(lines.at(p.first - 1), fields, ",", BVX::EXPLODE_KEEP_EMPTY);
		fields.at(p.second) = text;
		std::string line;
		for (std::size_t i = 0; i < fields.size(); ++i)
			line += (i == 0 ? "" : ",") + fields[i];
		lines[p.first - 1] = line;
	}
	return lines;
}

std::string joined(const std::vector<std::string> & lines) {
	std::string s;
	for (const std::string & l : lines)
		s += l + "\n";
	return s;
}


// The model takes the global radiation of an EPW file only to repair a direct normal value
// that no sky lets through: marked missing (9999) it is read where no beam needs it and refused
// in an hour whose beam does.
TEST_F(IntervalRadiation, EpwGlobalMarkedMissingIsReadWhereNoBeamNeedsIt) {
	const std::vector<std::string> epw =
			fileLines(std::string(CALDORYNE_SOURCE_DIR) + "/resources/DB_climate/Europe/Germany/TRY2035/04_BB_Potsdam_TRY2035.epw");
	ASSERT_EQ(epw.size(), 8768u);
	const unsigned int GLOBAL = 13;
	const unsigned int DIRECT = 14;
	ClimateDataLoader complete;
	complete.readClimateData(writeFile("complete.epw", joined(epw)));
	// every hour without its global value but those whose beam the file's global value repairs
	std::vector<std::pair<unsigned int, unsigned int> > hours;
	for (unsigned int j = 0; j < 8760; ++j) {
		bool repaired = false;
		for (const ClimateDataLoader::RepairedHour & r : complete.m_repairedHours)
			repaired = repaired || (r.m_index == j && r.m_quantity == ClimateDataLoader::DirectRadiationNormal && r.m_fileValue >= 0);
		if (!repaired)
			hours.emplace_back(j + 9, GLOBAL);
	}
	ClimateDataLoader loader;
	ClimateDataLoader withoutGlobal;
	ASSERT_EQ(thrownMessages([&]() { withoutGlobal.readClimateData(writeFile("missing.epw", joined(withFields(epw, hours, "9999")))); }), "");
	// the model's quantities are those of the complete file: nothing was taken from the marker
	for (unsigned int q = 0; q < ClimateDataLoader::NumClimateComponents; ++q)
		EXPECT_EQ(withoutGlobal.m_data[q], complete.m_data[q]) << "quantity " << q;
	EXPECT_EQ(withoutGlobal.m_repairedHours.size(), complete.m_repairedHours.size());
	// the file's own beam of 11606 W/m2 in 16 Feb 07:00-08:00 (data line #1112) needs its global value
	ASSERT_FALSE(complete.m_repairedHours.empty());
	EXPECT_EQ(complete.m_repairedHours[0].m_index, 1111u);
	EXPECT_THROW_MSG(loader.readClimateData(writeFile("feb.epw", joined(withFields(epw, { { 1120, GLOBAL } }, "9999")))),
					 "Missing global horizontal radiation (9999) in field 14 of data line #1112 (line #1120): the direct "
					 "normal radiation 11606 W/m2 of 16 Feb 07:00-08:00");

	// 16 Jun 15:00-16:00 (line 4008) with a beam of 1300 W/m2, above the solar constant: repaired
	// from the hour's global radiation, which is missing there
	const std::vector<std::string> beam = withFields(epw, { { 4008, DIRECT } }, "1300");
	const std::string msgs = thrownMessages([&]() {
		loader.readClimateData(writeFile("needed.epw", joined(withFields(beam, { { 4008, GLOBAL } }, "9999"))));
	});
	EXPECT_NE(msgs.find("Missing global horizontal radiation (9999) in field 14 of data line #4000 (line #4008): the direct "
						"normal radiation 1300 W/m2 of 16 Jun 15:00-16:00 lies above what any sky lets through and is "
						"repaired from the global radiation of its hour."), std::string::npos) << msgs;
	EXPECT_NE(msgs.find("needed.epw"), std::string::npos) << msgs;

	// with the global value there the same beam is repaired from it
	ClimateDataLoader repaired;
	EXPECT_EQ(thrownMessages([&]() { repaired.readClimateData(writeFile("given.epw", joined(beam))); }), "");
	EXPECT_LT(repaired.m_data[ClimateDataLoader::DirectRadiationNormal][3999], 1300);
	// a diffuse value marked missing stays refused: the model uses it in every hour
	EXPECT_THROW_MSG(loader.readClimateData(writeFile("diffuse.epw", joined(withFields(epw, { { 4008, 15 } }, "9999")))),
					 "9999 marks a missing value in this format.");
}

} // namespace


// A value stands for the interval back to the value before it: time stamps decades apart make
// intervals of decades. The sun's course repeats every year, so such an interval is held to the
// highest sun of a year; a stamp a century or more away, or a time no double can step through, is
// refused with its place before any sun is computed for it.
TEST_F(IntervalRadiation, ValuesYearsApartAreHeldToTheYearsHighestSunAndFarStampsAreRefused) {
	SolarRadiationModel sun = potsdamSun();
	// the highest sun of a year, minute by minute over the year
	double sinMax = 0;
	for (double s = 0; s < YEAR; s += 60)
		sinMax = std::max(sinMax, sinAltitude(sun, s));
	// about 90 - 52.383 + 23.45 = 61.07 degrees at the June solstice
	EXPECT_NEAR(sinMax, std::sin(61.07 * BVX::DEG_TO_RAD), 2e-3);
	for (double years : { 1.0, 30.0, 250.0 }) {
		const double limit = sun.horizontalLimitOfInterval(NOON + 40 * YEAR, years * YEAR);
		EXPECT_NEAR(limit - SolarRadiationModel::HORIZONTAL_ALLOWANCE, sun.extraterrestrialRadiation(NOON) * sinMax, 1.0) << years;
	}
	// a time at which adding five minutes changes nothing
	const double far = sun.horizontalLimitOfInterval(1e20, 3600);
	EXPECT_TRUE(std::isfinite(far));
	EXPECT_LE(far, 1420 + SolarRadiationModel::HORIZONTAL_ALLOWANCE);

	// noon values thirty years apart: read
	const auto noonValues = [](const std::vector<int> & years) {
		std::ostringstream s;
		s << "WAC\n10\nPotsdam\nseries\n13.066\n52.383\n81\n1\n1\n" << years.size() << "\n5\nTIME\tTA\tHREL\tISGH\tISD\n";
		for (int y : years)
			s << y << "-06-16 12:00\t15\t0.6\t800\t200\n";
		return s.str();
	};
	ClimateDataLoader loader;
	loader.readClimateData(writeFile("decades.wac", noonValues({ 2011, 2041, 2071, 2101 })));
	ASSERT_EQ(loader.m_dataTimePoints.size(), 4u);
	EXPECT_DOUBLE_EQ(loader.m_dataTimePoints[3] - loader.m_dataTimePoints[0], 90 * YEAR);
	// a stamp beyond a century: refused with line and stamp
	EXPECT_THROW_MSG(ClimateDataLoader().readClimateData(writeFile("centuries.wac", noonValues({ 2011, 2041, 2500 }))),
					 "Time stamp '2500-06-16 12:00' in line #3 (total line #15) lies more than 100 years from the year 2011 "
					 "of the first line.");

	// a c6b file of three values, the last at 1e20 s
	C6bBuilder b;
	b.withData(3);
	b.m_timePoints = { 0, 3600, 1e20 };
	EXPECT_THROW_MSG(ClimateDataLoader().readClimateData(writeFile("far.c6b", b.bytes())),
					 "Time point #2 is 1e+20 s, more than 100 years from the start of the data's first year.");
}
