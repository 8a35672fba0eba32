/*
 * Holds the settings of a DIN 4108-2 summer verification and turns them into hourly boundary
 * conditions. Rule functions map the hour of the year and the residential flag to internal loads,
 * basic air change, usage hours and shading factors. updateAirChangeRate() picks enhanced day
 * ventilation, enhanced night ventilation or the basic rate from room and outdoor temperatures and
 * stores it in m_currentAirChangeRate. idealHeatingLoad() and adjustSlope() form a proportional
 * heating controller. Ventilation values kept in 1/s are checked against limits in 1/h by
 * checkVentilationLimits() before a run.
 */
#include "RM_DIN4108_2Assessment.h"
#include "RM_ControllerSlope.h"

#include <algorithm>
#include <limits>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>

#include "RM_Physics.h"
#include "RM_Room.h"
#include "RM_ShadingType.h"
#include "RM_WindowShading.h"
#include "RM_XMLHelpers.h"

namespace RM {

const double DIN4108_2Assessment::MaxEnhancedDayVentilation = 3;

namespace {

const char * const READ_FUNC_ID = "[DIN4108_2Assessment::readXML]";
/*! Relative tolerance for limits given in 1/h and values stored in 1/s: the file keeps
	six significant digits, so a value entered right at the limit may read back slightly above. */
const double LIMIT_TOLERANCE = 1e-5;

// The value is scaled to 1/h and compared with the limit widened by the tolerance: a limit of 3
// 1/h stored as 0.000833334 1/s reads back as 3.0000024 1/h, below 3.00003, and passes.
bool exceedsLimit(double valuePerSecond, double limitPerHour) {
	return valuePerSecond*3600 > limitPerHour*(1 + LIMIT_TOLERANCE);
}

// Day 0 of the year counts as a weekday: h 170 lies on day 7, 7 mod 7 is 0, so it is a weekday;
// days 5 and 6 of each week are not.
bool isWeekday(unsigned int h) {
	return (h/24) % 7 < 5;
}

/*! Integer read from an element; throws the message when outside 0..maxValue. */
int readBoundedInt(QXmlStreamReader & reader, unsigned int maxValue, const char * message) {
	const int value = readIntElement(reader);
	// the unsigned comparison rejects negative numbers too
	if (static_cast<unsigned int>(value) > maxValue)
		throw BVX::Exception(message, READ_FUNC_ID);
	return value;
}

// Zero passes and only negative values throw; value is set before the check, so it holds the
// rejected number when the exception leaves.
double readNonNegative(QXmlStreamReader & reader, double & value, const char * message) {
	value = readDoubleElement(reader);
	if (value < 0)
		throw BVX::Exception(message, READ_FUNC_ID);
	return value;
}

QString boolText(bool b) {
	return b ? "true" : "false";
}

} // namespace


// Defaults: climate region 1, automated shading control (2), window ventilation (0), 10000 W
// heating power and a heating slope of 5000 W/K.
DIN4108_2Assessment::DIN4108_2Assessment() :
	m_active(false),
	m_residential(true),
	m_climateRegion(1),
	m_enhancedDayVentilation(false),
	m_enhancedNightVentilation(false),
	m_shadingControlType(2),
	m_maximumHeatingPower(10000),
	m_currentAirChangeRate(-1),
	m_lastAirChangeEvaluation(-1),
	m_ventilationType(0),
	m_enhancedDayVentilationValue(0),
	m_enhancedNightVentilationValue(0),
	m_slopeIdealHeating(5000),
	m_userModeMoistureBalance(false)
{
}


// Region 1 gives 26 C, region 2 gives 27 C, and every other value, 0 included, gives 25 C.
double DIN4108_2Assessment::referenceTemperature() const {
	switch (m_climateRegion) {
		case 1	: return 26;
		case 2	: return 27;
		default	: return 25;
	}
}


unsigned int DIN4108_2Assessment::overTemperatureLimit() const {
	return m_residential ? 1200 : 500;
}


unsigned int DIN4108_2Assessment::occupancyHours() const {
	return m_residential ? 8760 : 3000;
}


double DIN4108_2Assessment::heatingSetpointTemperature() const {
	return m_residential ? 20 : 21;
}


double DIN4108_2Assessment::maxRadiationIntensity(double orientation) const {
	// Northern covers 315 through 45 Deg inclusive, so 45 Deg takes the lower limit (200 W/m2
	// residential, 150 otherwise) and 46 Deg the higher one (300 or 200).
	const bool northern = orientation <= 45 || orientation >= 315;
	if (northern)
		return m_residential ? 200 : 150;
	return m_residential ? 300 : 200;
}


double DIN4108_2Assessment::radiationThreshold(double orientation, double inclination) const {
	// a roof window sees the sky; its orientation does not make it a north facade
	if (WindowShading::countsAsHorizontal(inclination))
		return maxRadiationIntensity(180);
	return maxRadiationIntensity(orientation);
}


double DIN4108_2Assessment::maxEnhancedNightVentilation(int ventilationType) {
	switch (ventilationType) {
		case 0	: return 2;
		case 1	: return 5;
		// Type 2 has no limit: the maximum double times the tolerance factor in exceedsLimit()
		// becomes infinite, so no value exceeds it. Any unlisted type gets 0, which every positive
		// value exceeds.
		case 2	: return std::numeric_limits<double>::max();
		default	: return 0;
	}
}


double DIN4108_2Assessment::airChangeRate(bool residential, bool duringUsage, const Room & room) {
	if (residential)
		return 0.5/3600;
	// The non-residential rate during usage depends on the room height: 3 m gives 4/3 1/h, about
	// 3.7e-4 1/s; outside usage it is 0.24 1/h, and residential rooms always get 0.5 1/h.
	if (duringUsage)
		return 4/room.m_height/3600;
	return 0.24/3600;
}


double DIN4108_2Assessment::basicAirChangeRate(unsigned int h, const Room & room) const {
	return airChangeRate(m_residential, isUsageHour(h), room);
}


// Residential rooms get 100/24, about 4.17 W/m2, in every hour.
double DIN4108_2Assessment::internalLoadsPerArea(unsigned int h) const {
	if (m_residential)
		return 100.0/24;
	// 144 Wh/(m2d) from 7:00 to 18:00: the eleven hours of day 7 to 17; a load held for
	// the hour beginning at h, so hour 18 (18:00 - 19:00) gets none
	const unsigned int hourOfDay = h % 24;
	return isWeekday(h) && hourOfDay >= 7 && hourOfDay <= 17 ? 144.0/11 : 0;
}


// Hours 7 to 18 of a weekday, twelve hours, one more than the internal loads cover.
bool DIN4108_2Assessment::isUsageHour(unsigned int h) {
	const unsigned int hourOfDay = h % 24;
	return isWeekday(h) && hourOfDay >= 7 && hourOfDay <= 18;
}


// Residential rooms: hours 6 to 23; non-residential: 7 to 18, so hour 19 of a non-residential room
// already counts as night.
bool DIN4108_2Assessment::isDayWindow(unsigned int hourOfDay) const {
	return hourOfDay >= dayWindowFirstHour() && hourOfDay < dayWindowEndHour();
}


double DIN4108_2Assessment::enhancedDayVentilationRate(double roomTemperature, double outdoorTemperature,
													   unsigned int h) const
{
	// Day ventilation needs the switch, an hour inside the day window, a room above 23 C and
	// warmer than outside, and a positive value; any missing condition returns 0.
	if (m_enhancedDayVentilation && isDayWindow(h % 24) && roomTemperature > 23
		&& roomTemperature > outdoorTemperature && m_enhancedDayVentilationValue > 0)
	{
		return m_enhancedDayVentilationValue;
	}
	return 0;
}


bool DIN4108_2Assessment::isEnhancedNightVentilationActive(double roomTemperature, double outdoorTemperature,
														   unsigned int h) const
{
	// The night window is every hour outside the day window; the room must be above the heating
	// set point (20 or 21 C) and warmer than outside.
	return m_enhancedNightVentilation && !isDayWindow(h % 24)
		&& roomTemperature > heatingSetpointTemperature() && roomTemperature > outdoorTemperature
		&& m_enhancedNightVentilationValue > 0;
}


void DIN4108_2Assessment::updateAirChangeRate(double roomTemperature, double outdoorTemperature, unsigned int h,
											  const Room & room)
{
	// the values were checked against their limits at run start (checkVentilationLimits())
	const double day = enhancedDayVentilationRate(roomTemperature, outdoorTemperature, h);
	// Day ventilation takes precedence; when it gives 0 the night rule is tried, and when that is
	// inactive too the basic rate of hour h applies. All results are in 1/s.
	if (day > 0)
		m_currentAirChangeRate = day;
	else if (isEnhancedNightVentilationActive(roomTemperature, outdoorTemperature, h))
		m_currentAirChangeRate = m_enhancedNightVentilationValue;
	else
		m_currentAirChangeRate = basicAirChangeRate(h, room);
}


double DIN4108_2Assessment::idealHeatingLoad(double T) const {
	// A maximum of 0 or less switches the heating off entirely.
	if (m_maximumHeatingPower <= 0)
		return 0;
	// T is in K while the set point is in C, hence T_KELVIN. The load is proportional to the
	// shortfall: 3 K below the set point with slope 5000 W/K gives 15000 W, capped at the default
	// 10000 W.
	const double dT = heatingSetpointTemperature() + T_KELVIN - T;
	if (dT <= 0)
		return 0;
	return std::min(m_maximumHeatingPower, m_slopeIdealHeating*dT);
}


void DIN4108_2Assessment::adjustSlope(double T, double P) {
	// Skips while the heating is off or saturated at m_maximumHeatingPower; the progress message
	// is sent only when raiseControllerSlope() returns true.
	if (P == 0 || P == m_maximumHeatingPower)
		return;
	if (!raiseControllerSlope(m_slopeIdealHeating, heatingSetpointTemperature() + T_KELVIN - T))
		return;
	BVX::BVX_Message(BVX::FormatText("SlopeIdealHeating = %1 W/K\n").arg(m_slopeIdealHeating),
					 BVX::MSG_PROGRESS, "[HeatingModel::adjustSlope]", 2);
}


double DIN4108_2Assessment::shadingFactor(const ShadingType & shadingType, unsigned int h, double radiation,
										  double orientation, double inclination) const
{
	const double z = shadingType.m_z;
	// Type 0 applies the shading value z in every hour for residential rooms and on weekdays only
	// for others; type 2 closes the shading when the radiation on the surface exceeds the
	// threshold of its orientation and inclination.
	switch (m_shadingControlType) {
		case 0 :
			return (m_residential || isWeekday(h)) ? z : 1;
		case 2 :
			return radiation > radiationThreshold(orientation, inclination) ? z : 1;
		// Types 1 and 3 and any other value let the radiation through unreduced here.
		default :
			return 1;
	}
}


// The asserts compare in 1/h with the same tolerance as checkVentilationLimits(); builds without
// asserts store any value.
void DIN4108_2Assessment::setEnhancedDayVentilationValue(double airchange) {
	Q_ASSERT_X(!exceedsLimit(airchange, MaxEnhancedDayVentilation), "setEnhancedDayVentilationValue",
			   "airchange <= MaxEnhancedDayVentilation");
	m_enhancedDayVentilationValue = airchange;
}


void DIN4108_2Assessment::setEnhancedNightVentilationValue(double airchange) {
	Q_ASSERT_X(!exceedsLimit(airchange, maxEnhancedNightVentilation()), "setEnhancedNightVentilationValue",
			   "airchange <= maxEnhancedNightVentilation()");
	m_enhancedNightVentilationValue = airchange;
}


// The messages give the stored values converted back to 1/h.
void DIN4108_2Assessment::checkVentilationLimits() const {
	const char * const FUNC_ID = "[DIN4108_2Assessment::checkVentilationLimits]";
	// only a switched-on ventilation uses its value
	if (m_enhancedDayVentilation && exceedsLimit(m_enhancedDayVentilationValue, MaxEnhancedDayVentilation))
		throw BVX::Exception(BVX::FormatText("Enhanced day ventilation of %1 1/h exceeds the limit of %2 1/h "
											 "of DIN 4108-2.").arg(m_enhancedDayVentilationValue*3600)
							 .arg(MaxEnhancedDayVentilation), FUNC_ID);
	if (m_enhancedNightVentilation && exceedsLimit(m_enhancedNightVentilationValue, maxEnhancedNightVentilation()))
		throw BVX::Exception(BVX::FormatText("Enhanced night ventilation of %1 1/h exceeds the limit of %2 1/h "
											 "of DIN 4108-2 for ventilation type %3.")
							 .arg(m_enhancedNightVentilationValue*3600).arg(maxEnhancedNightVentilation())
							 .arg(m_ventilationType), FUNC_ID);
}


void DIN4108_2Assessment::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	// A boolean element counts as true only for the exact text "true". Members whose elements are
	// absent keep their current values, as nothing is reset before reading.
	readChildElements(reader, [&](const QString & tag) {
		if (tag == "Active")
			m_active = readElementText(reader) == "true";
		else if (tag == "Residential")
			m_residential = readElementText(reader) == "true";
		else if (tag == "EnhancedDayVentilation")
			m_enhancedDayVentilation = readElementText(reader) == "true";
		else if (tag == "EnhancedNightVentilation")
			m_enhancedNightVentilation = readElementText(reader) == "true";
		else if (tag == "ClimateRegion")
			m_climateRegion = readBoundedInt(reader, 2, "Invalid value for 'ClimateRegion'. Value must be 0, 1 or 2.");
		else if (tag == "ShadingControlType")
			m_shadingControlType = readBoundedInt(reader, 3,
				"Invalid value for 'ShadingControlType'. Value must be 0, 1, 2 or 3.");
		else if (tag == "VentilationType")
			m_ventilationType = readBoundedInt(reader, 2, "Invalid value for 'VentilationType'. Value must be 0, 1 or 2.");
		else if (tag == "EnhancedDayVentilationValue")
			readNonNegative(reader, m_enhancedDayVentilationValue,
							"Invalid value for 'EnhancedDayVentilationValue'. Value must be > than 0.");
		else if (tag == "EnhancedNightVentilationValue")
			readNonNegative(reader, m_enhancedNightVentilationValue,
							"Invalid value for 'EnhancedNightVentilationValue'. Value must be > than 0.");
		else if (tag == "MaximumHeatingPower")
			readNonNegative(reader, m_maximumHeatingPower,
							"Invalid value for 'MaximumHeatingPower'. Value must be > than 0.");
		else if (tag == "EnhancedDayVentilationExplanation")
			m_enhancedDayVentilationExplanation = readElementText(reader);
		else if (tag == "EnhancedNightVentilationExplanation")
			m_enhancedNightVentilationExplanation = readElementText(reader);
		else if (tag == "ShadingControlExplanation")
			m_shadingControlExplanation = readElementText(reader);
		else if (tag == "UserModeClimateLocation")
			m_userModeClimateDataPath = readElementText(reader);
		else if (tag == "UserModeMoistureBalanceEnabled")
			m_userModeMoistureBalance = readElementText(reader) == "true";
		else
			skipUnknownElement(reader, "DIN4108_2Assessment", tag, READ_FUNC_ID);
	});
}


void DIN4108_2Assessment::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("DIN4108_2Assessment");
	// Active and the two enhanced switches are written only when true, so on reading their absence
	// leaves the member as it was, false in a newly constructed object.
	if (m_active)
		writer.writeTextElement("Active", "true");
	// Residential is written either way, since its default is true.
	writer.writeTextElement("Residential", boolText(m_residential));
	writer.writeTextElement("ClimateRegion", QString::number(m_climateRegion));
	if (m_enhancedDayVentilation)
		writer.writeTextElement("EnhancedDayVentilation", "true");
	if (m_enhancedNightVentilation)
		writer.writeTextElement("EnhancedNightVentilation", "true");
	writer.writeTextElement("ShadingControlType", QString::number(m_shadingControlType));
	writer.writeTextElement("VentilationType", QString::number(m_ventilationType));
	writer.writeTextElement("EnhancedDayVentilationValue", doubleToString(m_enhancedDayVentilationValue));
	writer.writeTextElement("EnhancedNightVentilationValue", doubleToString(m_enhancedNightVentilationValue));
	writer.writeTextElement("EnhancedDayVentilationExplanation", m_enhancedDayVentilationExplanation);
	writer.writeTextElement("EnhancedNightVentilationExplanation", m_enhancedNightVentilationExplanation);
	writer.writeTextElement("ShadingControlExplanation", m_shadingControlExplanation);
	writer.writeTextElement("MaximumHeatingPower", doubleToString(m_maximumHeatingPower));
	// what the user-defined calculation goes back to: a window reading the file goes back alike
	if (m_active && !m_userModeClimateDataPath.isEmpty()) {
		writer.writeTextElement("UserModeClimateLocation", m_userModeClimateDataPath);
		if (m_userModeMoistureBalance)
			writer.writeTextElement("UserModeMoistureBalanceEnabled", "true");
	}
	writer.writeEndElement();
}

} // namespace RM
