// A bedroom under a pitched roof checked after DIN 4108-2 (region B, residential, night
// ventilation 2 1/h): a west gable window behind an external roller shutter (z 0.3) and a
// window in the 40 Deg south roof behind an internal blind (z 0.75), both windows triple
// glazing with g 0.5 and glass fraction 0.7. A window in a surface flatter than 45 Deg counts
// as horizontal: its shading closes above the threshold of the facades not facing north.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <VUREDO_SolverControlFramework.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_RunPreparation.h>

#include "RM_LoadedProject.h"
#include "RM_ModelTestHelpers.h"
#include "RM_TestSupport.h"

namespace {

const unsigned int WEST = 0;	///< index of the gable wall in the project's list
const unsigned int ROOF = 1;	///< index of the roof with the window

QString roofRoomFile() {
	return QString(CALDORYNE_SOURCE_DIR) + "/tools/caldoryne-cli/tests/data/RoofRoom_DIN.rmxml";
}

/*! The window gain (W) a designer computes by hand: area, glass fraction, g, and z while the
	radiation on the surface (W/m2) is above the threshold. The glazing has no angle curve. */
double handGain(double AF, double I, double threshold, double z) {
	const double f = 0.7, g = 0.5;
	return AF*f*g*I*(I > threshold ? z : 1);
}

/*! The project with a change applied, prepared for a run. */
template <typename F>
std::unique_ptr<RM::CaldoryneModelInterface> prepared(RMTest::LoadedProject & project, F change) {
	change(project.m_room);
	return RM::prepareRun(project.m_room, project.m_climate, project.m_db);
}

/*! The first hour of July (12:00 to 14:00 solar hours) whose radiation on the roof lies well
	above 300 W/m2: a clear summer noon. */
double clearJulyNoon(RM::CaldoryneModelInterface & model) {
	for (unsigned int day = 181; day < 212; ++day)
		for (unsigned int hour = 11; hour <= 13; ++hour) {
			const double t = (day*24 + hour)*3600.0 + 1800;
			RMModelTest::evaluate(model, t);
			if (model.m_globalRadiation[ROOF] > 600)
				return t;
		}
	return -1;
}

/*! Over-temperature degree hours of one year. */
double degreeHours(RM::CaldoryneModelInterface & model) {
	VUREDO::SolverControlFramework framework;
	framework.setModel(&model);
	framework.setOutputScheduler(&model);
	framework.restart(0);
	model.m_outputManager.updateAggregatedOutputs();
	return model.m_outputManager.m_overTemperatureHours;
}

struct Variant {
	const char *	m_name;
	double			m_roofOrientation;
	double			m_roofInclination;
};

const Variant VARIANTS[] = {
	{ "south roof 40 Deg", 180, 40 },
	{ "west roof 30 Deg", 270, 30 },
};

} // namespace


// One clear July hour: the window gains of both windows against the hand values, with and
// without the blind, under the DIN 4108-2 rule; the user mode closes the same blind above its
// own horizontal threshold.
TEST(RoofWindowShading, ClearJulyHourAgainstHandCalculation) {
	RMTest::MessageCapture quiet;
	for (const Variant & v : VARIANTS) {
		auto roof = [&](RM::Room & r) {
			r.m_constructions[ROOF].m_orientation = v.m_roofOrientation;
			r.m_constructions[ROOF].m_inclination = v.m_roofInclination;
		};
		RMTest::LoadedProject project(roofRoomFile());
		std::unique_ptr<RM::CaldoryneModelInterface> model = prepared(project, roof);
		const double t = clearJulyNoon(*model);
		ASSERT_GT(t, 0) << v.m_name;
		const double Iwest = model->m_globalRadiation[WEST];
		const double Iroof = model->m_globalRadiation[ROOF];
		// residential: 300 W/m2 for the west wall and for the roof as a horizontal surface
		EXPECT_NEAR(model->m_windowSolarGain[ROOF], handGain(1.12, Iroof, 300, 0.75), 1e-9*Iroof) << v.m_name;
		EXPECT_NEAR(model->m_windowSolarGain[WEST], handGain(2.24, Iwest, 300, 0.3), 1e-9*Iroof) << v.m_name;
		const double shaded = model->m_totalSolarGain;

		RMTest::LoadedProject open(roofRoomFile());
		model = prepared(open, [&](RM::Room & r) { roof(r); r.m_constructions[ROOF].m_shadingTypeId = 0; });
		RMModelTest::evaluate(*model, t);
		EXPECT_NEAR(model->m_windowSolarGain[ROOF], handGain(1.12, Iroof, 300, 1), 1e-9*Iroof) << v.m_name;
		EXPECT_NEAR(model->m_totalSolarGain - shaded, 0.25*1.12*0.7*0.5*Iroof, 1e-9*Iroof) << v.m_name;

		// the user mode with its intensity control: the horizontal threshold, here 500 W/m2
		RMTest::LoadedProject user(roofRoomFile());
		model = prepared(user, [&](RM::Room & r) {
			roof(r);
			r.m_din4108_2Assessment.m_active = false;
			r.m_shadingControlModel.m_modelType = RM::ShadingControlModel::INTENSITY_CONTROLLED;
			r.m_shadingControlModel.m_maxRadiationIntensityHorizontal = 500;
			r.m_shadingControlModel.m_maxRadiationIntensityWest = 1000;
		});
		RMModelTest::evaluate(*model, t);
		EXPECT_NEAR(model->m_windowSolarGain[ROOF], handGain(1.12, Iroof, 500, 0.75), 1e-9*Iroof) << v.m_name;
		EXPECT_NEAR(model->m_windowSolarGain[WEST], handGain(2.24, Iwest, 1000, 0.3), 1e-9*Iroof) << v.m_name;
	}
}


// The year: the blind of the roof window lowers the degree hours by about what a hand estimate
// gives. It keeps out a quarter of the roof window's gain in every hour above 300 W/m2 (counted
// at the half hours); what it keeps out from May to September, while the room is warm, lowers
// the room's temperature by that heat over the room's loss coefficient: air change 0.5 1/h of
// 38.3 m3 (6.4 W/K), 2 1/h in the six night hours 0 to 5 while the room is warmer than outside
// (some 4.5 W/K more on the mean), walls, roof and windows some 6 W/K; about 17 W/K in all.
TEST(RoofWindowShading, BlindLowersTheDegreeHoursOfTheYear) {
	RMTest::MessageCapture quiet;
	for (const Variant & v : VARIANTS) {
		auto roof = [&](RM::Room & r) {
			r.m_constructions[ROOF].m_orientation = v.m_roofOrientation;
			r.m_constructions[ROOF].m_inclination = v.m_roofInclination;
		};
		RMTest::LoadedProject withBlind(roofRoomFile());
		std::unique_ptr<RM::CaldoryneModelInterface> shaded = prepared(withBlind, roof);
		double keptOut = 0;			// Wh
		double keptOutInSummer = 0;	// Wh
		unsigned int shadedHours = 0;
		for (unsigned int h = 0; h < 8760; ++h) {
			RMModelTest::evaluate(*shaded, h*3600.0 + 1800);
			const double I = shaded->m_globalRadiation[ROOF];
			if (I > 300) {
				++shadedHours;
				keptOut += 0.25*1.12*0.7*0.5*I;
				if (h >= 120*24 && h < 273*24)
					keptOutInSummer += 0.25*1.12*0.7*0.5*I;
			}
		}
		const double KhShaded = degreeHours(*shaded);

		RMTest::LoadedProject noBlind(roofRoomFile());
		std::unique_ptr<RM::CaldoryneModelInterface> open =
			prepared(noBlind, [&](RM::Room & r) { roof(r); r.m_constructions[ROOF].m_shadingTypeId = 0; });
		const double KhOpen = degreeHours(*open);

		// a few hundred clear hours on a roof; some 10 to 100 kWh kept out of a 16 m2 room
		EXPECT_GT(shadedHours, 200u) << v.m_name;
		EXPECT_GT(keptOut, 10e3) << v.m_name;
		const double handEstimate = keptOutInSummer/17;
		EXPECT_GT(KhOpen - KhShaded, 0.5*handEstimate) << v.m_name;
		EXPECT_LT(KhOpen - KhShaded, 2*handEstimate) << v.m_name;
		std::cout << v.m_name << ": " << shadedHours << " h above 300 W/m2, " << keptOut/1000 << " kWh kept out ("
				  << keptOutInSummer/1000 << " kWh May to September, hand estimate " << handEstimate << " Kh), "
				  << KhOpen << " -> " << KhShaded << " Kh/a" << std::endl;
	}
}
