// The bundled example projects, run over their first weeks through the same preparation as
// both front ends (RM::prepareRun): results pinned to reference values, and the reported
// heating and cooling demand checked against what the room balance receives.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <VUREDO_SolverControlFramework.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Climate.h>
#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>
#include <RM_Room.h>
#include <RM_RunPreparation.h>

#include "RM_TestSupport.h"

namespace {

const double DAY = 86400;
const double J_PER_KWH = 3.6e6;

/*! Built-in database, climate catalogue and one example project read from resources/. */
class ExampleRun {
public:
	ExampleRun(const QString & projectFile, double days) {
		const QString resources = QString(CALDORYNE_SOURCE_DIR) + "/resources";
		m_db.setDirectories(resources, m_userDir.path() + "/userdb");
		RM::UserDatabaseFiles(m_db).read();
		m_climate.parseClimateDataDir(resources + "/DB_climate", QString());
		m_room.readProjectFile(resources + "/examples/" + projectFile, m_db);
		m_room.m_simulationEndTime = days*DAY;
	}

	RMTest::MessageCapture	m_quiet;
	QTemporaryDir			m_userDir;
	RM::Database			m_db;
	RM::Climate				m_climate;
	RM::Room				m_room;
};

void run(RM::CaldoryneModelInterface & model) {
	VUREDO::SolverControlFramework framework;
	framework.setModel(&model);
	framework.setOutputScheduler(&model);
	framework.restart(0);
}

double growth(const std::vector<double> & s) { return s.empty() ? 0 : s.back() - s.front(); }

/*! The p-th fraction of the values (0 <= p <= 1), interpolated between neighbouring ranks;
	scale multiplies the values first (-1 turns cooling into a positive amount). */
double percentile(const std::vector<double> & s, double p, double scale = 1) {
	if (s.empty())
		return 0;
	std::vector<double> v;
	for (double x : s)
		v.push_back(scale*x);
	std::sort(v.begin(), v.end());
	const double r = p*static_cast<double>(v.size() - 1);
	const size_t k = static_cast<size_t>(r);
	return k + 1 < v.size() ? v[k] + (r - static_cast<double>(k))*(v[k + 1] - v[k]) : v[k];
}

/*! Figures over the whole run that do not hang on single hours. */
struct Summary {
	double m_heatingKWh;
	double m_coolingKWh;		///< as a positive amount
	double m_heatingP95W;		///< 95th percentile of the hourly heating load
	double m_coolingP95W;		///< 95th percentile of the hourly cooling load, as a positive amount
	double m_airP05C;			///< 5th percentile of the hourly room air temperature
	double m_airP95C;			///< 95th percentile of the hourly room air temperature
};

Summary summarise(const RM::OutputManager & om) {
	typedef RM::OutputManager OM;
	const std::vector<double> & air = om.m_roomStateSeries[OM::RS_RoomAirTemperature];
	return Summary{ growth(om.m_roomFluxIntegralSeries[OM::RF_Heating])/J_PER_KWH,
					-growth(om.m_roomFluxIntegralSeries[OM::RF_Cooling])/J_PER_KWH,
					percentile(om.m_roomFluxSeries[OM::RF_Heating], 0.95),
					percentile(om.m_roomFluxSeries[OM::RF_Cooling], 0.95, -1),
					percentile(air, 0.05), percentile(air, 0.95) };
}

struct Reference {
	const char *	m_project;
	double			m_days;
	Summary			m_expected;
};

} // namespace


// Reference values: the default room (no cooling) from January to the end of July, the office
// (ideal heating at 2 kW, cooling idle in winter) over its first three weeks.
// They pin today's results, so an unintended change of the physics, the project reading or
// the run preparation shows. The office's figures are those of the standard's internal gains
// from 7:00 to 18:00 (until they were applied an hour longer: 187.20 kWh, 641.6 W).
// Compared are sums over the run and percentiles of the hourly values, not single hours: the office switches its ventilation by the DIN 4108-2 rule at the
// first step after each 300 s, so a change at rounding level (summation order, another
// processor) moves the switching and with it single hourly temperatures by tenths of a kelvin.
// Likewise the heating controller is a steep proportional band, so the load of single hours
// moves by some percent (summing the integrator's error norm in another order moved the
// office's 95th percentile of the heating load by 2.2 %). Tolerances: energies 0.5 % (or
// 0.05 kWh), load percentiles 3 % (or 5 W), temperature percentiles 0.05 K.
// The default room's figures come from its climate with the two hours of impossible direct
// normal radiation repaired (16 Feb 08:00 held 11,606 W/m2): heating 96.998 -> 97.022 kWh,
// 95th percentile 87.04 -> 87.03 W; the office's first weeks hold no such hour.
TEST(ExampleRegression, FirstWeeksMatchTheReferenceResults) {
	const Reference references[] = {
		{ "DefaultRoom.rmxml",			210, { 97.02, 0, 87.03, 0, 19.98, 42.11 } },
		{ "Office_SouthFacade.rmxml",	21, { 191.16, 0, 669.0, 0, 20.93, 20.98 } },
	};
	for (const Reference & ref : references) {
		SCOPED_TRACE(ref.m_project);
		ExampleRun example(ref.m_project, ref.m_days);
		std::unique_ptr<RM::CaldoryneModelInterface> model = RM::prepareRun(example.m_room, example.m_climate, example.m_db);
		run(*model);
		model->m_outputManager.updateAggregatedOutputs();
		const Summary s = summarise(model->m_outputManager);
		const Summary & e = ref.m_expected;
		EXPECT_NEAR(s.m_heatingKWh, e.m_heatingKWh, std::max(0.005*e.m_heatingKWh, 0.05));
		EXPECT_NEAR(s.m_coolingKWh, e.m_coolingKWh, std::max(0.005*e.m_coolingKWh, 0.05));
		EXPECT_NEAR(s.m_heatingP95W, e.m_heatingP95W, std::max(0.03*e.m_heatingP95W, 5.0));
		EXPECT_NEAR(s.m_coolingP95W, e.m_coolingP95W, std::max(0.03*e.m_coolingP95W, 5.0));
		EXPECT_NEAR(s.m_airP05C, e.m_airP05C, 0.05);
		EXPECT_NEAR(s.m_airP95C, e.m_airP95C, 0.05);
	}
}


// The reported heating and cooling demand (output manager: integrals of the heating and cooling
// flux) equals the energy that the room balance receives from its heating and cooling terms:
// heating split into the convective share gammaHC into the air and the radiant shares onto the
// inside surfaces, cooling into the air only. The balance side is integrated here by the
// trapezoidal rule over every accepted step, the report by its own bookkeeping; both follow the
// same solution, so they agree to within the integration error of the steps (0.5 %).
TEST(ExampleRegression, ReportedHeatingAndCoolingEqualWhatTheBalanceReceives) {
	ExampleRun example("DefaultRoom.rmxml", 200);
	RM::Room & room = example.m_room;
	room.m_gammaHC = 0.7; // a radiant share makes the split visible
	room.m_coolingModel.m_modelType = RM::CoolingModel::SIMPLE;
	room.m_coolingModel.m_maxPower = 1500;
	room.m_coolingModel.m_setPoints.m_type = RM::Schedule::CONSTANT;
	room.m_coolingModel.m_setPoints.m_constantValue = 24;

	// the balance side, sampled at every accepted step
	struct Balance : public RM::CaldoryneModelInterface {
		double m_tLast = -1, m_heatLast = 0, m_coolLast = 0, m_heating = 0, m_cooling = 0;
		void stepCompleted(double t, const double * y) override {
			RM::CaldoryneModelInterface::stepCompleted(t, y);
			double heat = m_heatingLoad*m_room.m_gammaHC;
			for (double f : m_heatingRadiantFractions)
				heat += f*m_heatingLoad;
			if (m_tLast >= 0) {
				m_heating += 0.5*(heat + m_heatLast)*(t - m_tLast);
				m_cooling += 0.5*(m_coolingLoad + m_coolLast)*(t - m_tLast);
			}
			m_tLast = t;
			m_heatLast = heat;
			m_coolLast = m_coolingLoad;
		}
	};
	Balance model;
	RM::prepareRun(model, room, example.m_climate, example.m_db);
	run(model);
	const RM::OutputManager & om = model.m_outputManager;
	const double reportedHeating = growth(om.m_roomFluxIntegralSeries[RM::OutputManager::RF_Heating]);
	const double reportedCooling = growth(om.m_roomFluxIntegralSeries[RM::OutputManager::RF_Cooling]);
	// the last step may end beyond the last output: compare up to the end time
	ASSERT_GE(model.m_tLast, 200*DAY);
	ASSERT_GT(reportedHeating, 10*J_PER_KWH);
	ASSERT_LT(reportedCooling, -10*J_PER_KWH);
	EXPECT_NEAR(reportedHeating, model.m_heating, 0.005*reportedHeating);
	EXPECT_NEAR(reportedCooling, model.m_cooling, 0.005*std::fabs(reportedCooling));
}


// The office under the DIN 4108-2 rules for a whole year: the equipment gains are the
// standard's 144 Wh/(m2d) on every weekday, nothing else. A year from a Monday holds
// 52 weeks and one more Monday: 261 weekdays. The gains are a step function of the hour,
// integrated by the output manager over the integrator's steps, so they agree to 0.5 %.
TEST(ExampleRegression, OfficeYearReceivesTheStandardInternalGains) {
	ExampleRun example("Office_SouthFacade.rmxml", 365);
	ASSERT_TRUE(example.m_room.m_din4108_2Assessment.m_active);
	ASSERT_FALSE(example.m_room.m_din4108_2Assessment.m_residential);
	std::unique_ptr<RM::CaldoryneModelInterface> model = RM::prepareRun(example.m_room, example.m_climate, example.m_db);
	run(*model);
	const double expectedWh = 144*example.m_room.m_area*261;
	const double gainsWh = growth(model->m_outputManager.m_roomFluxIntegralSeries[RM::OutputManager::RF_Equipment])/3600;
	EXPECT_NEAR(gainsWh, expectedWh, 0.005*expectedWh);
	EXPECT_EQ(growth(model->m_outputManager.m_roomFluxIntegralSeries[RM::OutputManager::RF_Persons]), 0);
}
