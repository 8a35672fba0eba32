/*
 * Checks the mechanical and natural ventilation models: the air, heat and vapour flows and coil
 * power they compute from room and outside states, and how reading them from XML corrects and
 * reports values out of range. Every temperature passed in is a Celsius value plus T0, and each
 * expected heat flow is built as RHOC times a volume flow in m3/s times a temperature difference.
 * Both helpers give a model a constant schedule, so only the DIN model's day and night rules make
 * a result depend on the time passed in. Each read replaces the model's list of read corrections,
 * so a test compares the whole list after a read.
 */
#include <gtest/gtest.h>

#include <BVX_MessageHandler.h>

#include <RM_MechanicalVentilationModel.h>
#include <RM_NaturalVentilationModel.h>

#include "RM_RoundTrip.h"
#include "RM_TestSupport.h"

namespace {

// Offset added to every Celsius value, since the models take their temperatures in kelvin.
const double T0 = 273.15;
// Factor that turns a volume flow in m3/s times a temperature difference in K into the heat flow
// the models return.
const double RHOC = 1006*1.205;

// A plain mechanical ventilation model with a constant rate, which the tests give in m3/h and read
// back as q in m3/s: a rate of 90 gives q = 90/3600 = 0.025.
RM::MechanicalVentilationModel ventilation(double rate, double eta) {
	RM::MechanicalVentilationModel m;
	m.m_modelType = RM::MechanicalVentilationModel::MECHANICAL_VENTILATION;
	m.m_ventilationRates.m_type = RM::Schedule::CONSTANT;
	m.m_ventilationRates.m_constantValue = rate;
	m.m_heatRecoveryEfficiency = eta;
	return m;
}

// A natural ventilation model of the given type whose scheduled air change rate is constant, so
// the time argument of airChangeRate matters only for the DIN rules.
RM::NaturalVentilationModel natural(int type, double scheduled) {
	RM::NaturalVentilationModel n;
	n.m_modelType = type;
	n.m_airChangeRates.m_type = RM::Schedule::CONSTANT;
	n.m_airChangeRates.m_constantValue = scheduled;
	return n;
}

} // namespace


TEST(MechanicalVentilation, heatRecoveryFadesOutAroundBypassSetPoint) {
	RM::MechanicalVentilationModel m = ventilation(90, 0.8);
	// The efficiency is the full 0.8 at 21 C, half of it at 22 C and none from 22.3 C on; the test
	// fixes these points only, not the shape between them.
	EXPECT_DOUBLE_EQ(m.effectiveHeatRecovery(21 + T0), 0.8);
	EXPECT_NEAR(m.effectiveHeatRecovery(22 + T0), 0.4, 1e-9);
	EXPECT_NEAR(m.effectiveHeatRecovery(22.3 + T0), 0, 1e-12);
	EXPECT_EQ(m.effectiveHeatRecovery(25 + T0), 0);
}


TEST(MechanicalVentilation, sensibleFlowsWithAndWithoutRecovery) {
	// Outside air is 0 C throughout. With eta 0.8 and a 20 C room the supply air is 0 + 0.8*(20 -
	// 0) = 16 C, so only 4 K of the difference remains as a loss.
	struct Case { double eta; double TiC; double expectedHeat; } cases[] = {
		{ 0.0, 20, -20*RHOC*0.025 },		// ~ -606 W
		{ 0.8, 20, -4*RHOC*0.025 },			// supply air warmed to 16 C
		{ 0.8, 25, -25*RHOC*0.025 }			// bypassed above 22.3 C
	};
	for (const Case & c : cases) {
		RM::MechanicalVentilationModel m = ventilation(90, c.eta);
		for (double V : { 10.0, 500.0 }) {	// rates are volume flows: the volume plays no part
			double g, q, Q, P;
			// The arguments after the flag are two zeros, room and outside temperature, two
			// humidities, then the volume; g, q, Q and P are written by the call.
			m.mechanicalVentilationLoads(false, 0, 0, c.TiC + T0, T0, 0, 0, V, g, q, Q, P);
			EXPECT_NEAR(q, 0.025, 1e-15);
			EXPECT_NEAR(Q, c.expectedHeat, 1e-9) << c.eta << " " << c.TiC;
			EXPECT_EQ(g, 0);
			EXPECT_EQ(P, 0);
		}
	}
}


TEST(MechanicalVentilation, moistAirExchangeOfEqualAirIsNeutral) {
	RM::MechanicalVentilationModel m = ventilation(90, 0);
	double g, q, Q, P;
	m.mechanicalVentilationLoads(true, 0, 0, 20 + T0, 20 + T0, 0.008, 0.008, 45, g, q, Q, P);
	EXPECT_NEAR(g, 0, 1e-15);
	EXPECT_NEAR(Q, 0, 1e-9);
	// dry outside air removes vapour from a humid room
	m.mechanicalVentilationLoads(true, 0, 0, 20 + T0, 20 + T0, 0.008, 0.002, 45, g, q, Q, P);
	EXPECT_LT(g, 0);
	// about q*(rhov_e - rhov_i), the densities of both airs being nearly equal
	EXPECT_NEAR(g, 0.025*(0.002 - 0.008), 2e-6);
}


TEST(MechanicalVentilation, coolingVentilation) {
	RM::MechanicalVentilationModel m;
	// Built from the defaults apart from type and set point: the expected values below assume the
	// default supply temperature of 16 C and a full flow of 40 m3/h.
	m.m_modelType = RM::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING;
	m.m_setPoints.m_type = RM::Schedule::CONSTANT;
	m.m_setPoints.m_constantValue = 26;
	double g, q, Q, P;

	// Room 27 C, outside 30 C: the room gains (27 - 16) K of supply air, while the coil power P is
	// the cooling of outside air from 30 C down to 16 C.
	m.mechanicalVentilationLoads(false, 0, 0, 27 + T0, 30 + T0, 0, 0, 45, g, q, Q, P);
	EXPECT_NEAR(q, 40/3600.0, 1e-15);
	EXPECT_NEAR(Q, -RHOC*q*(27 - 16), 1e-9);	// supply cooled to 16 C
	EXPECT_NEAR(P, -RHOC*q*(30 - 16), 1e-9);
	EXPECT_EQ(g, 0);

	// cool outside air is used as it is, no coil power
	m.mechanicalVentilationLoads(false, 0, 0, 27 + T0, 10 + T0, 0, 0, 45, g, q, Q, P);
	EXPECT_NEAR(Q, -RHOC*q*17, 1e-9);
	EXPECT_EQ(P, 0);

	// proportional flow just above the set point
	m.mechanicalVentilationLoads(false, 0, 0, 26.002 + T0, 30 + T0, 0, 0, 45, g, q, Q, P);
	// 2 mK above the 26 C set point already gives half of the full 40 m3/h, so the flow ramps up
	// within a narrow band above the set point.
	EXPECT_NEAR(q, 20/3600.0, 1e-9);

	// never while the room is not warmer than the supply temperature
	m.m_setPoints.m_constantValue = 10;
	m.mechanicalVentilationLoads(false, 0, 0, 15 + T0, 30 + T0, 0, 0, 45, g, q, Q, P);
	EXPECT_EQ(q, 0);
	EXPECT_EQ(Q, 0);
	EXPECT_EQ(P, 0);
}


// A pointer to member lets one table check a different field per case; cases with a null message
// check that a value at the edge of its range is kept without a report.
TEST(MechanicalVentilation, readingCorrectsOutOfRangeValuesAndRoundTrips) {
	// each correction is told with the value read and the value taken; a value kept is not
	struct Case {
		const char * tag; const char * text; double RM::MechanicalVentilationModel::* member; double expected;
		const char * told;
	}
	cases[] = {
		{ "HeatRecoveryEfficiency", "1.5", &RM::MechanicalVentilationModel::m_heatRecoveryEfficiency, 1,
		  "Heat recovery efficiency 'HeatRecoveryEfficiency' of the mechanical ventilation model 'AHU' is 1.5, outside 0 to 1: read as 1." },
		{ "HeatRecoveryEfficiency", "-0.2", &RM::MechanicalVentilationModel::m_heatRecoveryEfficiency, 0,
		  "Heat recovery efficiency 'HeatRecoveryEfficiency' of the mechanical ventilation model 'AHU' is -0.2, outside 0 to 1: read as 0." },
		{ "HeatRecoveryEfficiency", "1", &RM::MechanicalVentilationModel::m_heatRecoveryEfficiency, 1, nullptr },
		{ "MaxSupplyFlowRate", "-3", &RM::MechanicalVentilationModel::m_maxSupplyFlowRate, 0.1,
		  "Maximum supply flow rate 'MaxSupplyFlowRate' of the mechanical ventilation model 'AHU' is -3 m3/h, negative: read as 0.1 m3/h." },
		{ "MaxSupplyFlowRate", "0", &RM::MechanicalVentilationModel::m_maxSupplyFlowRate, 0, nullptr },
		{ "SupplyTemperature", "-300", &RM::MechanicalVentilationModel::m_supplyTemperature, -100,
		  "Supply temperature 'SupplyTemperature' of the mechanical ventilation model 'AHU' is -300 C, below absolute zero (-273.15 C): read as -100 C." },
		{ "SupplyTemperature", "-273.15", &RM::MechanicalVentilationModel::m_supplyTemperature, -273.15, nullptr },
		{ "HeatRecoverySetpoint", "-300", &RM::MechanicalVentilationModel::m_heatRecoverySetpoint, -300, nullptr }
	};
	for (const Case & c : cases) {
		RM::MechanicalVentilationModel m;
		// a correction of an earlier read is not told again
		m.m_readCorrections << "earlier";
		// readInto reads the XML string into the model, so each case starts from a fresh model
		// holding only the planted "earlier" correction.
		RMTest::readInto(m, QString("<MechanicalVentilationModel name='AHU'><%1>%2</%1></MechanicalVentilationModel>")
						 .arg(c.tag).arg(c.text));
		EXPECT_EQ(m.*c.member, c.expected) << c.tag << " " << c.text;
		EXPECT_EQ(m.m_readCorrections, c.told == nullptr ? QStringList() : QStringList(c.told)) << c.tag << " " << c.text;
	}

	RM::MechanicalVentilationModel m = ventilation(120, 0.75);
	m.m_name = "AHU";
	m.m_supplyTemperature = 18;
	m.m_maxSupplyFlowRate = 55;
	m.m_heatRecoverySetpoint = 23.5;
	// roundTrip writes and reads the model back; every field set above must come back unchanged,
	// including the week day schedule of the unset set points.
	RM::MechanicalVentilationModel r = RMTest::roundTrip(m);
	EXPECT_EQ(r.m_name, QString("AHU"));
	EXPECT_EQ(r.m_modelType, int(RM::MechanicalVentilationModel::MECHANICAL_VENTILATION));
	EXPECT_EQ(r.m_supplyTemperature, 18);
	EXPECT_EQ(r.m_maxSupplyFlowRate, 55);
	EXPECT_EQ(r.m_heatRecoveryEfficiency, 0.75);
	EXPECT_EQ(r.m_heatRecoverySetpoint, 23.5);
	EXPECT_EQ(r.m_ventilationRates.m_constantValue, 120);
	EXPECT_EQ(r.m_setPoints.m_weekDaySchedule, m.m_setPoints.m_weekDaySchedule);

	RMTest::MessageCapture capture;
	// Reading into a model that already holds values: only the modelType attribute is given, it is
	// taken, and the unknown element X is warned about once.
	RMTest::readInto(r, "<MechanicalVentilationModel modelType='MECHANICAL_VENTILATION_COOLING'><X/>"
						"</MechanicalVentilationModel>");
	EXPECT_EQ(r.m_modelType, int(RM::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING));
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, "Found unknown element in MechanicalVentilationModel tag: 'X'."), 1u);
}


// Outside air at 0 C is colder than every room temperature in the cases, so the MANAGED rule is
// decided by the room temperature alone.
TEST(NaturalVentilation, ratesOfTheModelTypes) {
	const double Te = 0 + T0;
	struct Case { int type; double TiC; double expected; } cases[] = {
		{ RM::NaturalVentilationModel::NONE, 30, 0 },
		{ RM::NaturalVentilationModel::SIMPLE, 10, 2.0 },
		{ RM::NaturalVentilationModel::MANAGED, 22.0, 0.5 },		// below Tmin: base rate
		{ RM::NaturalVentilationModel::MANAGED, 23.1, 1.25 },	// half way: 0.5 + 0.5*(2 - 0.5)
		{ RM::NaturalVentilationModel::MANAGED, 23.3, 2.0 }
	};
	for (const Case & c : cases) {
		RM::NaturalVentilationModel n = natural(c.type, 2.0);
		// The first two arguments are zero here; the MANAGED rate rises from the base rate 0.5 to
		// the scheduled 2.0 as the room warms past its minimum, reaching the midpoint at 23.1 C.
		EXPECT_NEAR(n.airChangeRate(0, 0, c.TiC + T0, Te), c.expected, 1e-9) << c.type << " " << c.TiC;
	}
	// the room must also be warmer than outside
	RM::NaturalVentilationModel n = natural(RM::NaturalVentilationModel::MANAGED, 2.0);
	// A 25 C room is warm enough, yet with outside at 30 C the model falls back to the base rate
	// 0.5.
	EXPECT_EQ(n.airChangeRate(0, 0, 25 + T0, 30 + T0), 0.5);
}


// Times are passed as seconds from a start; adding three whole days shows that the model takes the
// time of day, not the absolute time.
TEST(NaturalVentilation, dinModelSwitchesBetweenDayAndNightRules) {
	RM::NaturalVentilationModel n = natural(RM::NaturalVentilationModel::DIN, 2.0);
	// 21 C: below the day minimum of 23 C, above the night set point of 20 C
	const double Ti = 21 + T0, Te = 10 + T0;
	const double day = 86400*3;
	struct Case { double seconds; double expected; } cases[] = {
		{ 5*3600 + 59*60, 2.0 },	// 05:59 night rule
		{ 6*3600, 0.5 },			// 06:00 day rule, base rate
		{ 22*3600 + 59*60, 0.5 },
		{ 23*3600, 2.0 }			// 23:00 night again
	};
	// The first argument 72 is fixed for all cases and plays no visible role in which rule
	// applies.
	for (const Case & c : cases)
		EXPECT_NEAR(n.airChangeRate(72, day + c.seconds, Ti, Te), c.expected, 1e-9) << c.seconds;

	// night without reason to ventilate: night base rate
	EXPECT_EQ(n.airChangeRate(72, day + 3600, 19 + T0, Te), 0.24);
}


TEST(NaturalVentilation, flowsScaleWithVolumeAndConserveEqualAir) {
	RM::NaturalVentilationModel n = natural(RM::NaturalVentilationModel::SIMPLE, 0.5);
	double g, Q;
	// Rate 0.5 per hour in a 45 m3 room: the volume flow is 45*0.5/3600 m3/s, and the call also
	// stores the rate it used in m_airChangeRate.
	n.naturalVentilationLoads(false, 0, 0, 20 + T0, T0, 0, 0, 45, g, Q);
	EXPECT_EQ(n.m_airChangeRate, 0.5);
	EXPECT_NEAR(Q, -20*0.5/3600*RHOC*45, 1e-9);
	EXPECT_EQ(g, 0);

	n.naturalVentilationLoads(true, 0, 0, 20 + T0, 20 + T0, 0.008, 0.008, 45, g, Q);
	EXPECT_NEAR(g, 0, 1e-15);
	EXPECT_NEAR(Q, 0, 1e-9);
	n.naturalVentilationLoads(true, 0, 0, 20 + T0, 20 + T0, 0.008, 0.004, 45, g, Q);
	// Vapour flow is about the volume flow times the difference of the two humidities; the
	// tolerance covers the slightly differing air densities.
	EXPECT_NEAR(g, 45*0.5/3600*(0.004 - 0.008), 5e-7);
}


TEST(NaturalVentilation, xmlRoundTripKeepsDinAndTimes) {
	RM::NaturalVentilationModel n = natural(RM::NaturalVentilationModel::DIN, 1.5);
	n.m_name = "Windows";
	n.m_minTRoom = 24;
	n.m_TRoomDifference = 1;
	n.m_setTRoom = 19;
	n.m_TRoomDifferenceNight = 2;
	n.m_baseAirChangeRate = 0.4;
	n.m_baseAirChangeRateNight = 0.3;
	n.m_occupancyStartTime = QTime(7, 30, 0);
	n.m_occupancyEndTime = QTime(22, 15, 0);
	// xmlOf gives the written XML text, so the test can check the DIN model type is written as a
	// name and the times as hh:mm:ss.
	const QString xml = RMTest::xmlOf(n);
	EXPECT_TRUE(xml.contains("modelType=\"DIN\""));
	EXPECT_TRUE(xml.contains("<OccupancyStartTime>07:30:00</OccupancyStartTime>"));
	RM::NaturalVentilationModel r = RMTest::roundTrip(n);
	EXPECT_EQ(r.m_name, QString("Windows"));
	EXPECT_EQ(r.m_modelType, int(RM::NaturalVentilationModel::DIN));
	EXPECT_EQ(r.m_minTRoom, 24);
	EXPECT_EQ(r.m_TRoomDifference, 1);
	EXPECT_EQ(r.m_setTRoom, 19);
	EXPECT_EQ(r.m_TRoomDifferenceNight, 2);
	EXPECT_EQ(r.m_baseAirChangeRate, 0.4);
	EXPECT_EQ(r.m_baseAirChangeRateNight, 0.3);
	EXPECT_EQ(r.m_occupancyStartTime, QTime(7, 30, 0));
	EXPECT_EQ(r.m_occupancyEndTime, QTime(22, 15, 0));
	EXPECT_EQ(r.m_airChangeRates.m_constantValue, 1.5);

	// an unparsable time is read as midnight, as the run always took it, and told
	RM::NaturalVentilationModel bad = natural(RM::NaturalVentilationModel::DIN, 2.0);
	RMTest::readInto(bad, "<NaturalVentilationModel><OccupancyStartTime>7 o'clock</OccupancyStartTime>"
						  "</NaturalVentilationModel>");
	EXPECT_EQ(bad.m_occupancyStartTime, QTime(0, 0, 0));
	// With the start at 00:00 the default end still lies later, so 01:00 falls in the day; a 22 C
	// room is below the day minimum and gets the base rate 0.5.
	EXPECT_EQ(bad.airChangeRate(0, 3600, 22 + T0, 10 + T0), 0.5);	// 01:00 counts as day now
	EXPECT_EQ(bad.m_readCorrections.size(), 1);
}


// Each case gives a start and end time; only times from 00:00:00 to 23:59:59 in hh:mm:ss are
// taken, so 25:00:00, 24:00:00 and free text are each reported once and read as midnight.
TEST(NaturalVentilation, occupancyTimesThatAreNoTimesOfDayAreToldAndRunAsBefore) {
	struct Case {
		const char *	m_start;
		const char *	m_end;
		const char *	m_told;
	};
	const Case cases[] = {
		{ "25:00:00", "23:00:00", "Occupancy start time 'OccupancyStartTime' of the natural ventilation model 'Night' is "
								  "'25:00:00', no time of day (hh:mm:ss from 00:00:00 to 23:59:59): read as 00:00:00." },
		{ "6 Uhr", "23:00:00", "Occupancy start time 'OccupancyStartTime' of the natural ventilation model 'Night' is "
							   "'6 Uhr', no time of day (hh:mm:ss from 00:00:00 to 23:59:59): read as 00:00:00." },
		{ "06:00:00", "24:00:00", "Occupancy end time 'OccupancyEndTime' of the natural ventilation model 'Night' is "
								  "'24:00:00', no time of day (hh:mm:ss from 00:00:00 to 23:59:59): read as 00:00:00." },
		{ "06:00:00", "23:00:00", nullptr },
	};
	for (const Case & c : cases) {
		RM::NaturalVentilationModel m = natural(RM::NaturalVentilationModel::DIN, 2.0);
		RMTest::readInto(m, QString("<NaturalVentilationModel name='Night'><OccupancyStartTime>%1</OccupancyStartTime>"
									"<OccupancyEndTime>%2</OccupancyEndTime></NaturalVentilationModel>")
								.arg(c.m_start, c.m_end));
		if (c.m_told == nullptr) {
			EXPECT_TRUE(m.m_readCorrections.isEmpty()) << c.m_start;
			continue;
		}
		// One report only, since in every bad case exactly one of the two times fails.
		ASSERT_EQ(m.m_readCorrections.size(), 1) << c.m_start << " " << c.m_end;
		EXPECT_EQ(m.m_readCorrections.front().toStdString(), c.m_told);
		// a later read of a sound file forgets the correction
		RMTest::readInto(m, "<NaturalVentilationModel name='Night'><OccupancyStartTime>06:00:00</OccupancyStartTime>"
							"</NaturalVentilationModel>");
		EXPECT_TRUE(m.m_readCorrections.isEmpty());
	}
}
