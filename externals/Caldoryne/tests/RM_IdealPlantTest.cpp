// Ideal heating and cooling sized "without limit": a fully glazed south office (5 x 6 x 3 m,
// external blinds closed above 200 W/m2, cooling at 26 C on weekdays from 08:00 to 18:00 and
// 40 C otherwise, heating at 21/16 C) run for a year with cooling capacities from 3 kW to
// 1 MW. A capacity the room never needs must not change the results: the controllers work
// in their proportional band, and only how steep the band may get depends on the capacity.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <VUREDO_SolverControlFramework.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_RunPreparation.h>

#include "RM_LoadedProject.h"
#include "RM_TestSupport.h"

namespace {

const double J_PER_KWH = 3.6e6;

struct PlantRun {
	double				m_heatingKWh;
	double				m_coolingKWh;		///< as a positive amount
	std::vector<double>	m_air;				///< room air temperature at the hour marks, C
};

/*! One year of the glazed office with the given cooling capacity (W). */
PlantRun runGlazedOffice(double coolingCapacity) {
	RMTest::MessageCapture quiet;
	RMTest::LoadedProject project(QString(CALDORYNE_SOURCE_DIR) + "/tools/caldoryne-cli/tests/data/GlazedOffice_Blinds.rmxml");
	project.m_room.m_coolingModel.m_maxPower = coolingCapacity;

	std::unique_ptr<RM::CaldoryneModelInterface> model = RM::prepareRun(project.m_room, project.m_climate, project.m_db);
	VUREDO::SolverControlFramework framework;
	framework.setModel(model.get());
	framework.setOutputScheduler(model.get());
	framework.restart(0);

	typedef RM::OutputManager OM;
	const OM & om = model->m_outputManager;
	const std::vector<double> & heating = om.m_roomFluxIntegralSeries[OM::RF_Heating];
	const std::vector<double> & cooling = om.m_roomFluxIntegralSeries[OM::RF_Cooling];
	return PlantRun{ (heating.back() - heating.front())/J_PER_KWH, (cooling.front() - cooling.back())/J_PER_KWH,
					 om.m_roomStateSeries[OM::RS_RoomAirTemperature] };
}

/*! Hour marks whose room air lies more than 2 K below both neighbours: the room air of
	this office cannot fall that fast and rise again within two hours. */
std::vector<std::size_t> dips(const std::vector<double> & air) {
	std::vector<std::size_t> found;
	for (std::size_t i = 1; i + 1 < air.size(); ++i)
		if (air[i] < std::min(air[i - 1], air[i + 1]) - 2)
			found.push_back(i);
	return found;
}

} // namespace


// Before the mend the 100 kW and 1 MW runs cooled 930 and 927 kWh against 1000 kWh with 3 kW,
// and the room air fell to 14 C at single hour marks with the cooling off (a Jacobian holding
// the cooler's slope after the set point rose to 40 C let the Newton iteration stop at
// corrections a thousand times too small).
TEST(IdealPlant, ResultsDoNotDependOnHowLargeAnUnlimitedCapacityIsTyped) {
	const double capacities[] = { 3e3, 2e4, 1e5, 1e6 };
	std::vector<PlantRun> runs;
	for (double capacity : capacities) {
		SCOPED_TRACE(capacity);
		runs.push_back(runGlazedOffice(capacity));
		const PlantRun & r = runs.back();
		ASSERT_EQ(r.m_air.size(), 8761u);
		EXPECT_EQ(dips(r.m_air), std::vector<std::size_t>());
		// the 3 kW cooler is never limited in this room: the reference
		ASSERT_GT(runs.front().m_coolingKWh, 900);
		ASSERT_GT(runs.front().m_heatingKWh, 600);
		EXPECT_NEAR(r.m_coolingKWh, runs.front().m_coolingKWh, 0.01*runs.front().m_coolingKWh);
		EXPECT_NEAR(r.m_heatingKWh, runs.front().m_heatingKWh, 0.01*runs.front().m_heatingKWh);
	}
}
