/*
 * Computes the supply air, vapour and heat flows a mechanical ventilation unit brings into a room,
 * and reads and writes its settings as XML. mechanicalVentilationLoads zeroes all outputs, then
 * dispatches on m_modelType either to heat-recovery ventilation or to cooling ventilation; NONE
 * leaves the zeros. Heat-recovery ventilation uses effectiveHeatRecovery, which fades the
 * efficiency out around the bypass set point. Settings are in C and are converted with T_KELVIN
 * before they are compared with the K inputs. readXML corrects out-of-range values and records
 * each correction in m_readCorrections.
 */
#include "RM_MechanicalVentilationModel.h"

#include <algorithm>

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

/*! Half width of the bypass transition in K. */
const double BYPASS_HALF_WIDTH = 0.3;
/*! Slope of the cooling ventilation's flow controller in (m3/h)/K. */
const double COOLING_FLOW_SLOPE = 10000;
/*! What the reader takes for a supply temperature below absolute zero (C) and for a negative
	maximum supply flow (m3/h): stored files rely on these values. */
const double SUPPLY_TEMPERATURE_BELOW_ZERO = -100;
const double NEGATIVE_SUPPLY_FLOW = 0.1;

// The class name as context lets these texts translate as the class's own would.
QString tr(const char * text) {
	return QCoreApplication::translate("RM::MechanicalVentilationModel", text);
}

} // namespace


// The ventilation rate schedule starts constant at 0, so a model switched to
// MECHANICAL_VENTILATION moves no air until a rate is set.
MechanicalVentilationModel::MechanicalVentilationModel() :
	m_modelType(NONE),
	m_supplyTemperature(16),
	m_maxSupplyFlowRate(40),
	m_heatRecoveryEfficiency(0),
	m_heatRecoverySetpoint(22)
{
	m_setPoints = Schedule::workingHoursSchedule("ScheduleSetPoints", 26, 40);
	m_humiditySetPoints = Schedule::workingHoursSchedule("ScheduleHumiditySetPoints", 50, 100);

	m_ventilationRates.m_name = "ScheduleVentilationRates";
	m_ventilationRates.m_type = Schedule::CONSTANT;
	m_ventilationRates.m_constantValue = 0;
}


double MechanicalVentilationModel::effectiveHeatRecovery(double Ti) const {
	// The set point is in C, Ti is in K.
	const double Tb = m_heatRecoverySetpoint + T_KELVIN;
	// Up to 0.3 K below the set point the full efficiency applies.
	if (Ti <= Tb - BYPASS_HALF_WIDTH)
		return m_heatRecoveryEfficiency;
	// x runs from 0 at Tb-0.3 K to 1 at Tb+0.3 K and stays 1 above; with a set point of 22 C, Ti =
	// 295.15 K gives x = 0.5.
	const double x = (std::min(Ti, Tb + BYPASS_HALF_WIDTH) - (Tb - BYPASS_HALF_WIDTH))/(2*BYPASS_HALF_WIDTH);
	return m_heatRecoveryEfficiency*(1 - BVX::scale(x, 1.0));
}


void MechanicalVentilationModel::mechanicalVentilationLoads(bool moisture, unsigned int h, double t,
	double Ti, double Te, double rhov_i, double rhov_e, double /*V*/, double & vapourFlow,
	double & airFlow, double & heatFlow, double & coolingPower) const
{
	// Zeroing first makes NONE, an unknown type and the early return in coolingVentilation all
	// report no flow.
	vapourFlow = airFlow = heatFlow = coolingPower = 0;
	switch (m_modelType) {
		case MECHANICAL_VENTILATION :
			ventilationWithRecovery(moisture, h, t, Ti, Te, rhov_i, rhov_e, vapourFlow, airFlow, heatFlow);
			break;
		case MECHANICAL_VENTILATION_COOLING :
			coolingVentilation(h, t, Ti, Te, airFlow, heatFlow, coolingPower);
			break;
		default : ;
	}
}


void MechanicalVentilationModel::ventilationWithRecovery(bool moisture, unsigned int h, double t,
	double Ti, double Te, double rhov_i, double rhov_e, double & vapourFlow, double & airFlow,
	double & heatFlow) const
{
	// The schedule gives m3/h; the outputs are in m3/s.
	airFlow = m_ventilationRates.value(h, t)/3600;
	const double eta = effectiveHeatRecovery(Ti);
	// The outside air is warmed by the fraction eta of the temperature difference: Ti = 293.15 K,
	// Te = 273.15 K and eta = 0.8 give 289.15 K.
	const double Tsup = Ti - (Ti - Te)*(1 - eta);
	if (!moisture) {
		// Without moisture only the sensible heat of the supply air counts; it is negative when
		// the supply air is cooler than the room.
		heatFlow = (Tsup - Ti)*C_AIR*RHO_AIR*airFlow;
		return;
	}
	const MoistAir outside(Te, rhov_e);
	const MoistAir room(Ti, rhov_i);
	// Mass flow of moist outside air in kg/s.
	double m = outside.m_rho*airFlow;
	double xs = outside.m_xVapour;
	if (eta > 0) {
		// the recovered heat cannot warm air beyond saturation at the supply temperature: condensate stays in the unit
		const double xsat = saturationVapourPressure(Tsup)/R_VAPOUR/Tsup/outside.m_rho;
		if (outside.m_xVapour > xsat) {
			// The condensed share of the vapour leaves the mass flow, and the supply air carries
			// the saturation vapour fraction.
			m -= (outside.m_xVapour - xsat)*m;
			xs = xsat;
		}
	}
	// The same mass flow leaves with the room's vapour fraction, so the net vapour flow is the
	// difference of the fractions.
	vapourFlow = (xs - room.m_xVapour)*m;
	// Enthalpy of the supply air minus that of the exhaust air, the vapour and the dry-air parts
	// each counted separately.
	heatFlow = (vapourEnthalpy(Tsup)*xs - vapourEnthalpy(Ti)*room.m_xVapour
				+ C_AIR*outside.m_xDry*Tsup - C_AIR*room.m_xDry*Ti)*m;
}


void MechanicalVentilationModel::coolingVentilation(unsigned int h, double t, double Ti, double Te,
	double & airFlow, double & heatFlow, double & coolingPower) const
{
	const double Tc = m_setPoints.value(h, t) + T_KELVIN;
	const double Ts = m_supplyTemperature + T_KELVIN;
	// The unit runs only while the room is warmer than both the set point and the supply
	// temperature; otherwise all outputs stay zero.
	if (Ti <= Tc || Ti <= Ts)
		return;
	// Proportional control: 0.002 K above the set point gives 20 m3/h, and the flow is capped at
	// m_maxSupplyFlowRate.
	airFlow = std::min(m_maxSupplyFlowRate, COOLING_FLOW_SLOPE*(Ti - Tc))/3600;
	// Outside air already cooler than the supply temperature is used as it is; warmer air is
	// cooled down to it.
	const double Tsup = std::min(Te, Ts);
	heatFlow = -C_AIR*RHO_AIR*airFlow*std::max(Ti - Tsup, 0.0);
	// The coil works only when the outside air is warmer than the supply temperature; this value
	// does not enter heatFlow.
	coolingPower = -C_AIR*RHO_AIR*airFlow*std::max(Te - Ts, 0.0);
}


// An empty text marks an unknown type; readModelTypeAttribute gets this function to map keywords,
// and writeXML asserts a known type.
QString MechanicalVentilationModel::modelTypeKeyword(int type) {
	switch (type) {
		case NONE							: return "NONE";
		case MECHANICAL_VENTILATION			: return "MECHANICAL_VENTILATION";
		case MECHANICAL_VENTILATION_COOLING	: return "MECHANICAL_VENTILATION_COOLING";
		default								: return QString();
	}
}


void MechanicalVentilationModel::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	m_name = reader.attributes().value("name").toString();
	readModelTypeAttribute(reader, NUM_MT, &modelTypeKeyword, m_modelType);
	// Cleared so the list holds only the corrections of this read.
	m_readCorrections.clear();

	// A child element that is absent leaves its field unchanged.
	readChildElements(reader, [&](const QString & tag) {
		if (tag == "ScheduleSetPoints")
			m_setPoints.readXML(reader);
		else if (tag == "ScheduleHumiditySetPoints")
			m_humiditySetPoints.readXML(reader);
		else if (tag == "ScheduleVentilationRates")
			m_ventilationRates.readXML(reader);
		else if (tag == "SupplyTemperature") {
			m_supplyTemperature = readDoubleElement(reader);
			if (m_supplyTemperature < -T_KELVIN) {
				m_readCorrections << tr("Supply temperature 'SupplyTemperature' of the mechanical ventilation model '%1' is "
										"%2 C, below absolute zero (-273.15 C): read as %3 C.")
									 .arg(m_name).arg(m_supplyTemperature).arg(SUPPLY_TEMPERATURE_BELOW_ZERO);
				m_supplyTemperature = SUPPLY_TEMPERATURE_BELOW_ZERO;
			}
		}
		else if (tag == "MaxSupplyFlowRate") {
			m_maxSupplyFlowRate = readDoubleElement(reader);
			if (m_maxSupplyFlowRate < 0) {
				m_readCorrections << tr("Maximum supply flow rate 'MaxSupplyFlowRate' of the mechanical ventilation model "
										"'%1' is %2 m3/h, negative: read as %3 m3/h.")
									 .arg(m_name).arg(m_maxSupplyFlowRate).arg(NEGATIVE_SUPPLY_FLOW);
				m_maxSupplyFlowRate = NEGATIVE_SUPPLY_FLOW;
			}
		}
		else if (tag == "HeatRecoveryEfficiency") {
			const double read = readDoubleElement(reader);
			// The efficiency is clamped to 0..1, and a correction is recorded only when clamping
			// changed the value: 1.2 is read as 1.
			m_heatRecoveryEfficiency = std::min(1.0, std::max(0.0, read));
			if (m_heatRecoveryEfficiency != read)
				m_readCorrections << tr("Heat recovery efficiency 'HeatRecoveryEfficiency' of the mechanical ventilation "
										"model '%1' is %2, outside 0 to 1: read as %3.")
									 .arg(m_name).arg(read).arg(m_heatRecoveryEfficiency);
		}
		else if (tag == "HeatRecoverySetpoint")
			m_heatRecoverySetpoint = readDoubleElement(reader);
		else
			skipUnknownElement(reader, "MechanicalVentilationModel", tag, "[MechanicalVentilationModel::readXML]");
	}, "MechanicalVentilationModel");
}


// The corrected values are written, so the same corrections are not reported again on the next
// read.
void MechanicalVentilationModel::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("MechanicalVentilationModel");
	writer.writeAttribute("name", m_name);
	const QString modelType = modelTypeKeyword(m_modelType);
	Q_ASSERT(!modelType.isEmpty());
	writer.writeAttribute("modelType", modelType);
	writer.writeTextElement("SupplyTemperature", doubleToString(m_supplyTemperature));
	writer.writeTextElement("MaxSupplyFlowRate", doubleToString(m_maxSupplyFlowRate));
	writer.writeTextElement("HeatRecoveryEfficiency", doubleToString(m_heatRecoveryEfficiency));
	writer.writeTextElement("HeatRecoverySetpoint", doubleToString(m_heatRecoverySetpoint));
	m_setPoints.writeXML(writer);
	m_humiditySetPoints.writeXML(writer);
	m_ventilationRates.writeXML(writer);
	writer.writeEndElement();
}

} // namespace RM
