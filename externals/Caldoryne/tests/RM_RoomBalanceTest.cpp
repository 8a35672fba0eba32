// The balance of the room air that every run checks: the terms' integrals against what the
// air holds more at the end. A term planted into the air's derivative, which no result
// carries, must show as its own amount and make the run tell it; without it the balance
// closes far within its tolerance.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <VUREDO_SolverControlFramework.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_RoomBalance.h>
#include <RM_RunPreparation.h>

#include "RM_LoadedProject.h"
#include "RM_TestSupport.h"

namespace {

const double DAY = 86400;
const double J_PER_KWH = 3.6e6;

/*! The model with heat (W) and vapour (kg/s) added to the room air that no term carries. */
class PlantedModel : public RM::CaldoryneModelInterface {
public:
	int ydot(double * ydot) override {
		const int res = RM::CaldoryneModelInterface::ydot(ydot);
		if (m_room.m_moistureBalanceEnabled) {
			ydot[m_n - 2] += m_plantedHeat;
			ydot[m_n - 1] += m_plantedVapour;
		}
		else {
			ydot[m_n - 1] += m_plantedHeat;
		}
		return res;
	}

	double	m_plantedHeat = 0;
	double	m_plantedVapour = 0;
};

/*! The default room for the given days, with or without the moisture balance, and what the
	run logged. */
struct BalanceRun {
	BalanceRun(double days, bool moisture, double plantedHeat, double plantedVapour) {
		RMTest::LoadedProject project(QString(CALDORYNE_SOURCE_DIR) + "/resources/examples/DefaultRoom.rmxml");
		project.m_room.m_simulationEndTime = days*DAY;
		project.m_room.m_moistureBalanceEnabled = moisture;
		m_model.m_plantedHeat = plantedHeat;
		m_model.m_plantedVapour = plantedVapour;
		RM::prepareRun(m_model, project.m_room, project.m_climate, project.m_db);
		VUREDO::SolverControlFramework framework;
		framework.setModel(&m_model);
		framework.setOutputScheduler(&m_model);
		framework.restart(0);
		m_model.m_outputManager.updateAggregatedOutputs();
	}

	unsigned int warnings(const std::string & fragment) const {
		return m_messages.count(BVX::MSG_WARNING, fragment);
	}

	RMTest::MessageCapture	m_messages;
	PlantedModel			m_model;
};

} // namespace


TEST(RoomBalance, PlantedHeatShowsAsItsOwnAmountAndIsTold) {
	const double days = 30;
	const BalanceRun clean(days, false, 0, 0);
	const RM::RoomBalance & c = clean.m_model.m_outputManager.m_energyBalance;
	ASSERT_TRUE(c.m_evaluated);
	EXPECT_FALSE(c.exceeded());
	EXPECT_LT(std::fabs(c.m_residual), 0.001*c.m_gains);
	EXPECT_GT(c.m_gains, 20*J_PER_KWH);
	EXPECT_EQ(clean.warnings("balance of the room air does not close"), 0u);
	EXPECT_EQ(clean.m_messages.count(BVX::MSG_PROGRESS, "Energy balance of the room air: residual"), 1u);
	EXPECT_FALSE(clean.m_model.m_outputManager.m_vapourBalance.m_evaluated);

	// 100 W for 30 days: 72 kWh that the air holds or passes on to the walls, no term brings
	const BalanceRun planted(days, false, 100, 0);
	const RM::RoomBalance & p = planted.m_model.m_outputManager.m_energyBalance;
	EXPECT_TRUE(p.exceeded());
	EXPECT_NEAR(p.m_residual, -100*days*DAY, 0.01*100*days*DAY);
	EXPECT_EQ(planted.warnings("The energy balance of the room air does not close: -72"), 1u);
}


TEST(RoomBalance, PlantedVapourShowsInTheVapourBalanceOnly) {
	const double days = 20;
	const BalanceRun clean(days, true, 0, 0);
	const RM::OutputManager & om = clean.m_model.m_outputManager;
	ASSERT_TRUE(om.m_vapourBalance.m_evaluated);
	EXPECT_FALSE(om.m_energyBalance.exceeded());
	EXPECT_FALSE(om.m_vapourBalance.exceeded());
	EXPECT_EQ(clean.warnings("balance of the room air does not close"), 0u);

	// 100 g/h as vapour mass only: 48 kg in 20 days, the energy state untouched
	const double g = 0.1/3600;
	const BalanceRun planted(days, true, 0, g);
	const RM::RoomBalance & v = planted.m_model.m_outputManager.m_vapourBalance;
	EXPECT_TRUE(v.exceeded());
	EXPECT_NEAR(v.m_residual, -g*days*DAY, 0.02*g*days*DAY);
	EXPECT_EQ(planted.warnings("The vapour balance of the room air does not close"), 1u);
}
