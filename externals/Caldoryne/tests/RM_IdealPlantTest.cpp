// Ideal heating and cooling sized "without limit": a fully glazed south office (5 x 6 x 3 m,
// external blinds closed above 200 W/m2, cooling at 26 C on weekdays from 08:00 to 18:00 and
// 40 C otherwise, heating at 21/16 C) run for a year with cooling capacities from 3 kW to
// 1 MW. A capacity the room never needs must not change the results: the controllers work
// in their proportional band, and only how steep the band may get depends on the capacity.

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VUREDO_IntegratorSundialsCVODE.h>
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
	double				m_residualKWh;		///< of the room air's energy balance
};

typedef VUREDO::IntegratorSundialsCVODE::NewtonTest NewtonTest;

/*! One year of the glazed office with the given cooling capacity (W) and Newton test. */
PlantRun runGlazedOffice(double coolingCapacity, NewtonTest test) {
	RMTest::MessageCapture quiet;
	RMTest::LoadedProject project(QString(CALDORYNE_SOURCE_DIR) + "/tools/caldoryne-cli/tests/data/GlazedOffice_Blinds.rmxml");
	project.m_room.m_coolingModel.m_maxPower = coolingCapacity;

	std::unique_ptr<RM::CaldoryneModelInterface> model = RM::prepareRun(project.m_room, project.m_climate, project.m_db);
	model->m_integratorCVODE.m_newtonTest = test;
	VUREDO::SolverControlFramework framework;
	framework.setModel(model.get());
	framework.setOutputScheduler(model.get());
	framework.restart(0);

	typedef RM::OutputManager OM;
	OM & om = model->m_outputManager;
	om.updateAggregatedOutputs();
	const std::vector<double> & heating = om.m_roomFluxIntegralSeries[OM::RF_Heating];
	const std::vector<double> & cooling = om.m_roomFluxIntegralSeries[OM::RF_Cooling];
	return PlantRun{ (heating.back() - heating.front())/J_PER_KWH, (cooling.front() - cooling.back())/J_PER_KWH,
					 om.m_roomStateSeries[OM::RS_RoomAirTemperature], om.m_energyBalance.residualInDisplayUnit() };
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

/*! Years of the office with cooling capacities from 3 kW to 1 MW: what departs from the 3 kW
	run (which is never limited in this room) by more than 1 %, shows a dip or leaves more than
	4 kWh of the room air's energy balance unaccounted (heat no term carried), one line each;
	empty when the capacity does not matter. */
std::string capacityFaults(NewtonTest test) {
	const double capacities[] = { 3e3, 2e4, 1e5, 1e6 };
	std::vector<PlantRun> runs;
	std::ostringstream faults;
	for (double capacity : capacities) {
		runs.push_back(runGlazedOffice(capacity, test));
		const PlantRun & r = runs.back();
		const PlantRun & reference = runs.front();
		EXPECT_EQ(r.m_air.size(), 8761u);
		// the reference is a year of a room that cools and heats
		EXPECT_GT(reference.m_coolingKWh, 900);
		EXPECT_GT(reference.m_heatingKWh, 600);
		const std::vector<std::size_t> hours = dips(r.m_air);
		if (!hours.empty())
			faults << capacity << " W: " << hours.size() << " dips, the first at hour " << hours.front() << "\n";
		if (std::fabs(r.m_coolingKWh - reference.m_coolingKWh) > 0.01*reference.m_coolingKWh)
			faults << capacity << " W: cooling " << r.m_coolingKWh << " kWh against " << reference.m_coolingKWh << "\n";
		if (std::fabs(r.m_heatingKWh - reference.m_heatingKWh) > 0.01*reference.m_heatingKWh)
			faults << capacity << " W: heating " << r.m_heatingKWh << " kWh against " << reference.m_heatingKWh << "\n";
		if (std::fabs(r.m_residualKWh) > 4)
			faults << capacity << " W: room air residual " << r.m_residualKWh << " kWh\n";
	}
	return faults.str();
}

} // namespace


// Before the mend the 100 kW and 1 MW runs cooled 930 and 927 kWh against 1000 kWh with 3 kW,
// and the room air fell to 14 C at single hour marks with the cooling off (a Jacobian holding
// the cooler's slope after the set point rose to 40 C let the Newton iteration stop at
// corrections a thousand times too small). The Newton test that measures its rate where an
// iterate left the controller ranges of the Jacobian holds it.
TEST(IdealPlant, ResultsDoNotDependOnHowLargeAnUnlimitedCapacityIsTyped) {
	EXPECT_EQ(capacityFaults(VUREDO::IntegratorSundialsCVODE::NT_RateCheckedInOtherPieces), "");
}


// CVODE's own Newton test accepts the tiny corrections of an outdated Jacobian: with 100 kW
// and 1 MW the room air's balance leaves 12 kWh a year unaccounted (against 2 to 3 kWh with
// the rate checked) and the cooling is 0.8 % short, although the Jacobian is renewed after
// every step in which a controller switched. The same years fail, so that a cheaper test that
// lets such corrections pass again cannot go unnoticed.
TEST(IdealPlant, CvodesOwnNewtonTestLetsTheCapacityMatter) {
	EXPECT_NE(capacityFaults(VUREDO::IntegratorSundialsCVODE::NT_CVODE), "");
}
