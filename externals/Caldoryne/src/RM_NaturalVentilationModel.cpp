/*
 * Computes the air change rate of window ventilation and the vapour and heat flows it brings into
 * a room, and reads and writes the model as XML. airChangeRate picks the rule by m_modelType.
 * SIMPLE takes the schedule, while MANAGED and DIN raise a base rate towards the schedule through
 * raisedRate once the room is above a temperature threshold and warmer than outside. DIN switches
 * thresholds and base rate between the occupancy period and the night through isOccupancyPeriod.
 * naturalVentilationLoads stores the rate in m_airChangeRate before it computes the flows. readXML
 * reads unreadable occupancy times as midnight and records each such correction.
 */
#include "RM_NaturalVentilationModel.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_FormatText.h>
#include <BVX_Math.h>
#include <BVX_MessageHandler.h>

#include "RM_Physics.h"
#include "RM_XMLHelpers.h"

namespace RM {

namespace {

/*! Temperature excess in K over which the rate rises from the base to the scheduled value. */
const double TRANSITION = 0.2;

/*! Seconds since midnight of a period bound. */
double secondsOfDay(const QTime & time) {
	// an invalid time gives -1 h -1 min, so the period bound lies before midnight
	return time.hour()*3600.0 + time.minute()*60.0;
}

} // namespace


// By default the occupancy period of model DIN runs from 06:00 to 23:00.
NaturalVentilationModel::NaturalVentilationModel() :
	m_modelType(NONE),
	m_baseAirChangeRate(0.5),
	m_baseAirChangeRateNight(0.24),
	m_minTRoom(23),
	m_TRoomDifference(0),
	m_setTRoom(20),
	m_TRoomDifferenceNight(0),
	m_occupancyStartTime(6, 0, 0),
	m_occupancyEndTime(23, 0, 0),
	m_airChangeRate(0)
{
	// Only the constant value is used while the type is CONSTANT; the profiles give the other
	// types a starting point, with the weekday profile raised to 1.2 in entries 7 and 20.
	m_airChangeRates.m_name = "ScheduleAirChangeRates";
	m_airChangeRates.m_type = Schedule::CONSTANT;
	m_airChangeRates.m_constantValue = 0.5;
	m_airChangeRates.m_summerSchedule.assign(24, 0.75);
	m_airChangeRates.m_winterSchedule.assign(24, 0.25);
	m_airChangeRates.m_weekDaySchedule.assign(24, 0.5);
	m_airChangeRates.m_weekDaySchedule[7] = 1.2;
	m_airChangeRates.m_weekDaySchedule[20] = 1.2;
	m_airChangeRates.m_weekEndSchedule.assign(24, 0.5);
}


double NaturalVentilationModel::raisedRate(unsigned int h, double t, double d1, double d2, double base) const {
	// Both excesses must be positive. The smaller one drives the blend, so the rate rises only as
	// far as the weaker condition allows.
	if (d1 > 0 && d2 > 0)
		return BVX::scale(std::min(d1, d2), TRANSITION)*(m_airChangeRates.value(h, t) - base) + base;
	return base;
}


bool NaturalVentilationModel::isOccupancyPeriod(double t) const {
	// in whole seconds, exact for every day: the fraction of a day t/86400 rounds the hour
	// boundaries of some days below and of others above the bound
	double s = std::fmod(t, 86400.0);
	// fmod keeps the sign of t, so a negative time is moved into 0..86400.
	if (s < 0)
		s += 86400;
	// Start is inclusive and end exclusive; an end at or before the start, such as both at
	// midnight, is never occupied.
	return s >= secondsOfDay(m_occupancyStartTime) && s < secondsOfDay(m_occupancyEndTime);
}


double NaturalVentilationModel::airChangeRate(unsigned int h, double t, double Ti, double Te) const {
	switch (m_modelType) {
		case SIMPLE :
			return m_airChangeRates.value(h, t);
		case MANAGED :
			// d1 is the room's excess over MinTRoom, d2 its excess over the outside air.
			return raisedRate(h, t, Ti - (m_minTRoom + T_KELVIN), Ti - Te, m_baseAirChangeRate);
		case DIN :
			if (isOccupancyPeriod(t))
				return raisedRate(h, t, Ti - (m_minTRoom + T_KELVIN), Ti - (Te + m_TRoomDifference), m_baseAirChangeRate);
			// At night SetTRoom, TRoomDifferenceNight and the night base rate apply.
			return raisedRate(h, t, Ti - (m_setTRoom + T_KELVIN), Ti - (Te + m_TRoomDifferenceNight),
							  m_baseAirChangeRateNight);
		// NONE and unknown types ventilate nothing.
		default :
			return 0;
	}
}


void NaturalVentilationModel::naturalVentilationLoads(bool moisture, unsigned int h, double t, double Ti,
	double Te, double rhov_i, double rhov_e, double V, double & vapourFlow, double & heatFlow)
{
	// The rate is stored in the dry case as well.
	m_airChangeRate = airChangeRate(h, t, Ti, Te);
	if (!moisture) {
		vapourFlow = 0;
		// The rate in 1/h times the volume gives the air flow: 0.5 1/h in 100 m3 is about 0.0139
		// m3/s.
		heatFlow = (Te - Ti)*(m_airChangeRate/3600)*C_AIR*RHO_AIR*V;
		return;
	}
	const MoistAir outside(Te, rhov_e);
	const MoistAir room(Ti, rhov_i);
	// The same mass of outside air enters as room air leaves, in kg/s.
	const double m = V*m_airChangeRate/3600*outside.m_rho;
	vapourFlow = (outside.m_xVapour - room.m_xVapour)*m;
	// Enthalpy of the incoming minus that of the outgoing air, the vapour and the dry-air parts
	// each counted separately.
	heatFlow = (outside.m_xVapour*vapourEnthalpy(Te) - room.m_xVapour*vapourEnthalpy(Ti)
				+ outside.m_xDry*C_AIR*Te - room.m_xDry*C_AIR*Ti)*m;
}


QString NaturalVentilationModel::modelTypeKeyword(int type) {
	switch (type) {
		case NONE		: return "NONE";
		case SIMPLE		: return "SIMPLE";
		case MANAGED	: return "MANAGED";
		case DIN		: return "DIN";
		default			: return QString();
	}
}


void NaturalVentilationModel::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	m_name = reader.attributes().value("name").toString();
	readModelTypeAttribute(reader, NUM_MT, &modelTypeKeyword, m_modelType);
	m_readCorrections.clear();

	struct DoubleChild {
		const char *	m_tag;
		double *		m_value;
	};
	// The six numeric children map tag to field so they share one reading path.
	const DoubleChild doubles[] = {
		{ "MinTRoom", &m_minTRoom },
		{ "SetTRoom", &m_setTRoom },
		{ "TRoomDifference", &m_TRoomDifference },
		{ "TRoomDifferenceNight", &m_TRoomDifferenceNight },
		{ "BaseAirChangeRate", &m_baseAirChangeRate },
		{ "BaseAirChangeRateNight", &m_baseAirChangeRateNight }
	};

	readChildElements(reader, [&](const QString & tag) {
		bool done = false;
		for (const DoubleChild & c : doubles) {
			if (tag == c.m_tag) {
				*c.m_value = readDoubleElement(reader);
				done = true;
			}
		}
		// A numeric child is done; the other tags are not tested.
		if (done)
			return;
		if (tag == "ScheduleAirChangeRates")
			m_airChangeRates.readXML(reader);
		else if (tag == "OccupancyStartTime")
			m_occupancyStartTime = readTimeOfDay(readElementText(reader),
				QT_TRANSLATE_NOOP("RM::NaturalVentilationModel", "Occupancy start time 'OccupancyStartTime'"));
		else if (tag == "OccupancyEndTime")
			m_occupancyEndTime = readTimeOfDay(readElementText(reader),
				QT_TRANSLATE_NOOP("RM::NaturalVentilationModel", "Occupancy end time 'OccupancyEndTime'"));
		else
			skipUnknownElement(reader, "NaturalVentilationModel", tag, "[NaturalVentilationModel::readXML]");
	}, "NaturalVentilationModel");
}


QTime NaturalVentilationModel::readTimeOfDay(const QString & text, const char * field) {
	// Qt::TextDate for a time is hh:mm:ss, the form writeXML writes.
	const QTime time = QTime::fromString(text, Qt::TextDate);
	if (time.isValid())
		return time;
	// the run took a time it cannot read as midnight, the start of the period as much as its
	// end (never occupied): the same value, now told and written
	const QTime midnight(0, 0, 0);
	m_readCorrections << QCoreApplication::translate("RM::NaturalVentilationModel",
		"%1 of the natural ventilation model '%2' is '%3', no time of day (hh:mm:ss from 00:00:00 to 23:59:59): "
		"read as %4.").arg(QCoreApplication::translate("RM::NaturalVentilationModel", field)).arg(m_name).arg(text)
		.arg(midnight.toString(Qt::TextDate));
	return midnight;
}


// The times are written in the form readTimeOfDay accepts, so a time corrected to midnight is read
// back as 00:00:00 without a new correction.
void NaturalVentilationModel::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("NaturalVentilationModel");
	writer.writeAttribute("name", m_name);
	const QString modelType = modelTypeKeyword(m_modelType);
	Q_ASSERT(!modelType.isEmpty());
	writer.writeAttribute("modelType", modelType);
	m_airChangeRates.writeXML(writer);
	writer.writeTextElement("MinTRoom", doubleToString(m_minTRoom));
	writer.writeTextElement("TRoomDifference", doubleToString(m_TRoomDifference));
	writer.writeTextElement("SetTRoom", doubleToString(m_setTRoom));
	writer.writeTextElement("TRoomDifferenceNight", doubleToString(m_TRoomDifferenceNight));
	writer.writeTextElement("BaseAirChangeRate", doubleToString(m_baseAirChangeRate));
	writer.writeTextElement("BaseAirChangeRateNight", doubleToString(m_baseAirChangeRateNight));
	writer.writeTextElement("OccupancyStartTime", m_occupancyStartTime.toString(Qt::TextDate));
	writer.writeTextElement("OccupancyEndTime", m_occupancyEndTime.toString(Qt::TextDate));
	writer.writeEndElement();
}

} // namespace RM
