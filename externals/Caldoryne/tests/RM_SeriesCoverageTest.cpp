#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <BVX_LinearSpline.h>

#include <RM_CaldoryneModel.h>
#include <RM_Database.h>
#include <RM_OutputManager.h>
#include <RM_SeriesCoverage.h>
#include <RM_ValueChecks.h>

#include "RM_ModelTestHelpers.h"

using namespace RMModelTest;

namespace {

const double HOUR = 3600;
const double YEAR = 31536000;

/*! A logged zone temperature series: one value per hour h of the given ranges, h/400 C. */
struct Logged {
	const char *				m_name;
	std::vector<std::pair<int, int>>	m_hours;
	/*! The notices the check, the run and the Load give, in order. */
	std::vector<std::string>	m_notices;
	/*! The refusal of a series the run does not take; empty for one it takes. */
	std::string					m_refusal;
	/*! Hours of the year and the zone temperature (C) the run uses there. */
	std::vector<std::pair<double, double>>	m_used;
	/*! Times written in days with ten significant digits, as the program's own results are
		(hour 1 is "0.04166666667"), else in whole hours. */
	bool						m_inDays = false;
};

std::ostream & operator<<(std::ostream & os, const Logged & c) { return os << c.m_name; }

const Logged CASES[] = {
	{ "whole_year", { { 1, 8760 } }, {}, "",
	  { { 0.5, (8760.0 + 1)/2/400 }, { 4000.5, 4000.5/400 }, { 8760, 21.9 } } },
	// a logger read in July: the rest of the year is held at the last value, not joined to January
	{ "first_half", { { 1, 4380 } },
	  { "The zone temperature series 'zone.tsv' ends at hour 4380 of the year: its last value 10.95 C "
		"is held to the end of every year of the run." }, "",
	  { { 4380, 10.95 }, { 6000, 10.95 }, { 8760, 10.95 }, { 0.5, (10.95 + 1.0/400)/2 } } },
	{ "late_start", { { 2000, 8760 } },
	  { "The zone temperature series 'zone.tsv' starts at hour 2000 of the year: its first value 5 C "
		"is held from the start of every year of the run." }, "",
	  { { 0.5, 5 }, { 1000, 5 }, { 2000, 5 }, { 5000, 12.5 } } },
	{ "gap", { { 1, 3000 }, { 4000, 8760 } },
	  { "The zone temperature series 'zone.tsv' has no values from hour 3000 to hour 4000: the values at "
		"both hours are joined by a straight line." }, "",
	  { { 3500, 8.75 }, { 5000, 12.5 } } },
	{ "two_years", { { 1, 17520 } }, {},
	  "The zone temperature series 'zone.tsv' covers hours 1 to 17520: a zone temperature series repeats every "
	  "year and must lie within hours 0 to 8760 of the year.", {} },
	{ "another_year", { { 8761, 17520 } }, {},
	  "The zone temperature series 'zone.tsv' covers hours 8761 to 17520: a zone temperature series repeats every "
	  "year and must lie within hours 0 to 8760 of the year.", {} },
	// the times in days to ten digits: read as the hours they were written for
	{ "whole_year_in_days", { { 1, 8760 } }, {}, "",
	  { { 0.5, (8760.0 + 1)/2/400 }, { 4000.5, 4000.5/400 }, { 8760, 21.9 } }, true },
	{ "late_start_in_days", { { 2000, 8760 } },
	  { "The zone temperature series 'zone.tsv' starts at hour 2000 of the year: its first value 5 C "
		"is held from the start of every year of the run." }, "",
	  { { 1000, 5 }, { 5000, 12.5 } }, true },
	{ "first_half_in_days", { { 1, 4380 } },
	  { "The zone temperature series 'zone.tsv' ends at hour 4380 of the year: its last value 10.95 C "
		"is held to the end of every year of the run." }, "",
	  { { 6000, 10.95 } }, true },
	// both ends of the year: one time of the repeated year, so their values must agree
	{ "both_ends_differ", { { 0, 8760 } }, {},
	  "The zone temperature series 'zone.tsv' has values at hour 0 (0) and at hour 8760 (21.9): the series "
	  "repeats every year, so both stand for the same time. Remove the line of hour 0 or that of hour 8760, or "
	  "give both the same value.", {}, true },
};

class ZoneSeriesCoverage : public ::testing::TestWithParam<Logged> {
protected:
	void SetUp() override {
		addMaterial(m_db, material(0.8, 1600, 900), 1);
		addConstructionType(m_db, 1, { 0.2 }, { 1 });
		setQuietRoom(m_model.m_room);
		setConstantClimate(m_model.m_climate, -10, 80);
		ASSERT_TRUE(m_dir.isValid());
		QFile f(m_dir.filePath("zone.tsv"));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
		const bool days = GetParam().m_inDays;
		std::ostringstream text;
		text << (days ? "Time [d]" : "Time [h]") << "\tZone temperature [C]\n" << std::setprecision(10);
		for (const std::pair<int, int> & range : GetParam().m_hours)
			for (int h = range.first; h <= range.second; ++h)
				text << (days ? h/24.0 : h) << "\t" << std::to_string(h/400.0) << "\n";
		f.write(text.str().c_str());
		f.close();
		RM::Room & room = m_model.m_room;
		room.m_projectFilePath = m_dir.filePath("project.rmxml");
		room.m_simulationEndTime = YEAR;
		RM::RoomConstruction zone = surface(RM::RoomConstruction::FixedTemperature, 1, 10);
		zone.m_zoneTCCD = BVX::Path("zone.tsv");
		room.m_constructions.push_back(zone);
	}

	QTemporaryDir		m_dir;
	RM::Database		m_db;
	RM::CaldoryneModel	m_model;
};

} // namespace


// Every coverage of a logged zone series: held at the end it does not reach and told, joined
// over a gap and told, or refused with the hours it covers; one run of each year the same.
TEST_P(ZoneSeriesCoverage, heldAndToldOrRefused) {
	const Logged & c = GetParam();
	const RM::Room & room = m_model.m_room;
	// the notices of the check, the run's log and the Load
	EXPECT_EQ(RM::heldSeriesNotices(room), c.m_notices);
	// a two-year run tells the same: the series repeats in every year
	RM::Room twoYears(room);
	twoYears.m_cyclicTwoYearSimulation = true;
	EXPECT_EQ(RM::heldSeriesNotices(twoYears), c.m_notices);

	const std::vector<RM::ProjectProblem> problems = RM::projectProblems(room, m_db);
	if (!c.m_refusal.empty()) {
		ASSERT_EQ(problems.size(), 1u);
		EXPECT_NE(problems[0].m_text.find(c.m_refusal), std::string::npos) << problems[0].m_text;
		EXPECT_NE(thrownMessages([&]() { m_model.init(m_db); }).find(c.m_refusal), std::string::npos);
		return;
	}
	EXPECT_TRUE(problems.empty());
	m_model.init(m_db);
	for (const std::pair<double, double> & used : c.m_used) {
		// in the first and in the second year of a run alike
		for (double year : { 0.0, YEAR }) {
			evaluate(m_model, year + used.first*HOUR);
			EXPECT_NEAR(m_model.m_constructions[0].m_zoneT - 273.15, used.second, 1e-9)
				<< "hour " << used.first << (year > 0 ? " of the second year" : "");
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoneSeriesCoverage, ::testing::ValuesIn(CASES),
						 [](const ::testing::TestParamInfo<Logged> & p) { return std::string(p.param.m_name); });


// The rule itself: an hour's slack at both ends for hourly data, and gaps measured against the
// series' own step, so that a hand-made series of a few points is not told as gaps.
TEST(SeriesCoverage, heldEndsAndGapsByTheSeriesOwnStep) {
	const RM::SeriesCoverage hourly({ HOUR, 2*HOUR, YEAR - HOUR }, YEAR);
	EXPECT_EQ(hourly.m_heldUntil, -1);
	EXPECT_EQ(hourly.m_heldFrom, -1);
	const RM::SeriesCoverage few({ 0, 10*86400.0, 11*86400.0, 200*86400.0 }, YEAR);
	EXPECT_EQ(few.m_heldFrom, 200*86400.0);
	ASSERT_EQ(few.m_gaps.size(), 1u);		// 189 days against a middle step of 10
	EXPECT_EQ(few.m_gaps[0].first, 11*86400.0);
	const RM::SeriesCoverage daily({ 0, 86400, 2*86400.0, 3*86400.0, 4*86400.0 }, 4*86400.0);
	EXPECT_TRUE(daily.complete());
	const RM::SeriesCoverage late({ 2*HOUR, 3*HOUR }, 3*HOUR);
	EXPECT_EQ(late.m_heldUntil, 2*HOUR);
	// a gap after the end of a short run plays no part in it
	const RM::SeriesCoverage after({ 0, HOUR, 2*HOUR, 3*HOUR, 100*HOUR }, 3*HOUR);
	EXPECT_TRUE(after.m_gaps.empty());
}


// The room air of one room's results as the zone temperature of the next: the time and room air
// columns of a year's states.tsv, cut out as a user does. Its times are days to ten digits and it
// has values at hour 0 and at hour 8760: taken where the two agree (the run then uses the values
// as written), else refused naming the file, both hours and what to change.
TEST(ZoneSeriesFromResults, statesColumnTakenWhenItsEndsAgree) {
	static constexpr double PI = 3.14159265358979323846;
	const struct {
		const char *	m_name;
		/*! Room air temperature (C) of hour h of the run. */
		double			(*m_roomAir)(double h);
		std::string		m_refusal;
	} cases[] = {
		{ "same_ends", [](double h) { return 20 + 3*std::sin(2*PI*h/8760); }, "" },
		{ "warmer_at_the_end", [](double h) { return 20 + h/1000; },
		  "The zone temperature series 'zone.tsv' has values at hour 0 (20) and at hour 8760 (28.76): the series "
		  "repeats every year, so both stand for the same time. Remove the line of hour 0 or that of hour 8760, "
		  "or give both the same value." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		QTemporaryDir dir;
		ASSERT_TRUE(dir.isValid());
		RM::OutputManager om;
		om.initOutputs(1, false, false);
		for (unsigned int h = 0; h <= 8760; ++h) {
			om.m_currentStates[RM::OutputManager::RS_RoomAirTemperature] = c.m_roomAir(h);
			om.integrateFluxes(h*HOUR);
			om.appendCurrentOutputs(h*HOUR);
		}
		ASSERT_TRUE(om.writeOutputs(dir.filePath("results")));
		// the first and the room air column
		QFile states(dir.filePath("results/states.tsv"));
		ASSERT_TRUE(states.open(QIODevice::ReadOnly | QIODevice::Text));
		QByteArray zone;
		while (!states.atEnd()) {
			const QList<QByteArray> fields = states.readLine().trimmed().split('\t');
			ASSERT_GT(fields.size(), int(RM::OutputManager::RS_RoomAirTemperature));
			zone += fields[0] + '\t' + fields[RM::OutputManager::RS_RoomAirTemperature] + '\n';
		}
		QFile out(dir.filePath("zone.tsv"));
		ASSERT_TRUE(out.open(QIODevice::WriteOnly));
		out.write(zone);
		out.close();

		RM::Database db;
		addMaterial(db, material(0.8, 1600, 900), 1);
		addConstructionType(db, 1, { 0.2 }, { 1 });
		RM::CaldoryneModel model;
		setQuietRoom(model.m_room);
		setConstantClimate(model.m_climate, -10, 80);
		RM::Room & room = model.m_room;
		room.m_projectFilePath = dir.filePath("project.rmxml");
		room.m_simulationEndTime = YEAR;
		RM::RoomConstruction next = surface(RM::RoomConstruction::FixedTemperature, 1, 10);
		next.m_zoneTCCD = BVX::Path("zone.tsv");
		room.m_constructions.push_back(next);

		// nothing held or joined: no "starts at hour 1.00000000008"
		EXPECT_TRUE(RM::heldSeriesNotices(room).empty());
		const std::vector<RM::ProjectProblem> problems = RM::projectProblems(room, db);
		if (!c.m_refusal.empty()) {
			ASSERT_EQ(problems.size(), 1u);
			EXPECT_NE(problems[0].m_text.find(c.m_refusal), std::string::npos) << problems[0].m_text;
			EXPECT_NE(thrownMessages([&]() { model.init(db); }).find(c.m_refusal), std::string::npos);
			continue;
		}
		EXPECT_TRUE(problems.empty());
		model.init(db);
		// hours 0 and 8760 are one time of the year; the quarters at the sine's top and bottom
		for (double year : { 0.0, YEAR })
			for (const std::pair<double, double> & used : { std::make_pair(0.0, 20.0), std::make_pair(2190.0, 23.0),
															 std::make_pair(6570.0, 17.0), std::make_pair(8760.0, 20.0) }) {
				evaluate(model, year + used.first*HOUR);
				EXPECT_NEAR(model.m_constructions[0].m_zoneT - 273.15, used.second, 1e-9) << "hour " << used.first;
			}
	}
}
