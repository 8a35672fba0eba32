/*
 * Models an ideal cooling unit: readXML() and writeXML() keep the model type, the maximum power,
 * an optional power curve over temperature and the schedules of temperature and humidity set
 * points. Only the SIMPLE type produces loads. coolingLoads() turns room temperature and vapour
 * density into a negative sensible load and a vapour removal, with the latent part claiming the
 * power first. adjustSlope() stiffens the proportional slope at part load.
 */
#include "RM_CoolingModel.h"
#include "RM_ControllerSlope.h"

#include <algorithm>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_Unit.h>
#include <BVX_UnitList.h>

#include "RM_Physics.h"
#include "RM_XMLHelpers.h"

namespace RM {

namespace {

/*! Rate factor of the dehumidification in 1/s. */
const double DEHUMIDIFICATION_RATE = 10;
const char * const READ_FUNC_ID = "[CoolingModel::readXML]";

// v is taken by value, so the spline's own data stay unchanged and the converted copy is returned.
std::vector<double> converted(std::vector<double> v, const BVX::Unit & from, const BVX::Unit & to) {
	for (double & x : v)
		BVX::UnitList::instance().convert(from, to, x);
	return v;
}

} // namespace


CoolingModel::CoolingModel() :
	m_modelType(NONE),
	m_maxPower(1200),
	m_slope(5000)
{
	m_setPoints = Schedule::workingHoursSchedule("ScheduleSetPoints", 26, 40);
	m_humiditySetPoints = Schedule::workingHoursSchedule("ScheduleHumiditySetPoints", 50, 100);
}


void CoolingModel::coolingLoads(bool moisture, unsigned int h, double t, double Ti, double rhov_i,
								double & sensible, double & vapourFlow, double & enthalpyFlow, double & latent) const
{
	sensible = vapourFlow = enthalpyFlow = latent = 0;
	if (m_modelType != SIMPLE)
		return;

	if (moisture) {
		// The schedule holds percent; rhovSet is the vapour density at that humidity and the room
		// temperature.
		const double phiSet = m_humiditySetPoints.value(h, t)/100;
		const double rhovSet = saturationVapourPressure(Ti)*phiSet/(R_VAPOUR*Ti);
		// Only removal is modelled: the flow is negative when the room holds more vapour than the
		// set point and 0 otherwise.
		vapourFlow = std::min(0.0, DEHUMIDIFICATION_RATE*(rhovSet - rhov_i));
		latent = -H_VAPOUR*vapourFlow;
		// Latent power above m_maxPower is capped, and the vapour flow is reduced to what that
		// power removes.
		if (latent > m_maxPower) {
			latent = m_maxPower;
			vapourFlow = -m_maxPower/H_VAPOUR;
		}
	}

	const double Tset = m_setPoints.value(h, t) + T_KELVIN;
	// Ti 1 K above a 26 C set point with slope 5000 W/K gives -5000 W; at or below the set point
	// it gives 0.
	sensible = std::min(0.0, (Tset - Ti)*m_slope);
	// The curve is read at the set-point temperature. The sensible load is then bounded by what
	// latent leaves: available 1200 W and latent 200 W bound it at -1000 W, and latent at or above
	// available leaves it 0.
	const double available = m_maxPowerCurve.valid() ? m_maxPowerCurve.value(Tset) : m_maxPower;
	// dehumidification has the first claim on the power
	sensible = std::max(sensible, std::min(0.0, -(available - latent)));
	enthalpyFlow = vapourEnthalpy(Ti)*vapourFlow;
}


void CoolingModel::adjustSlope(unsigned int h, double t, double Ti, double currentLoad) {
	// The slope is raised only while the load lies strictly between 0 and -m_maxPower; the
	// deviation passed on is positive while the room is warmer than its set point.
	if (currentLoad == 0 || currentLoad == -m_maxPower)
		return;
	if (!raiseControllerSlope(m_slope, Ti - (m_setPoints.value(h, t) + T_KELVIN)))
		return;
	reportControllerSlope("SlopeIdealCooling", m_slope, "[CoolingModel::adjustSlope]");
}


QString CoolingModel::modelTypeKeyword(int type) {
	switch (type) {
		case NONE	: return "NONE";
		case SIMPLE	: return "SIMPLE";
		default		: return QString();
	}
}


void CoolingModel::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	m_name = reader.attributes().value("name").toString();
	readModelTypeAttribute(reader, NUM_MT, &modelTypeKeyword, m_modelType);

	readChildElements(reader, [&](const QString & tag) {
		if (tag == "MaxPower")
			m_maxPower = readDoubleElement(reader);
		else if (tag == "ScheduleSetPoints")
			m_setPoints.readXML(reader);
		else if (tag == "ScheduleHumiditySetPoints")
			m_humiditySetPoints.readXML(reader);
		else if (tag == "LinearSpline")
			readMaxPowerCurve(reader);
		else
			skipUnknownElement(reader, "CoolingModel", tag, READ_FUNC_ID);
	}, "CoolingModel");
}


void CoolingModel::readMaxPowerCurve(QXmlStreamReader & reader) {
	QString name, xUnit, yUnit;
	BVX::LinearSpline spl;
	readNamedBVXSplineData(reader, name, xUnit, yUnit, spl);
	if (name != "MaxPowerCurve") {
		BVX::BVX_Message(BVX::FormatText("Found unknown linear spline data '%1' in CoolingModel tag.").arg(name.toStdString()),
						 BVX::MSG_WARNING, READ_FUNC_ID, 1);
		return;
	}
	try {
		const BVX::Unit kelvin("K");
		const BVX::Unit watt("J/s");
		BVX::Unit xu, yu;
		// an unknown unit name throws, as does a unit of the wrong kind
		try { xu = BVX::Unit(xUnit.toStdString()); } catch (BVX::Exception &) {}
		// Swallowing the constructor's exception lets one message naming the spline cover both a
		// refused unit name and a unit of another base.
		if (xu.id() == 0 || xu.base_id() != kelvin.id())
			throw BVX::Exception(BVX::FormatText("Invalid x unit in linear spline '%1', expected temperature in [K] "
												 "or convertible unit.").arg(name.toStdString()), READ_FUNC_ID);
		try { yu = BVX::Unit(yUnit.toStdString()); } catch (BVX::Exception &) {}
		if (yu.id() == 0 || yu.base_id() != watt.id())
			throw BVX::Exception(BVX::FormatText("Invalid y unit in linear spline '%1', expected power in [W] "
												 "or convertible unit.").arg(name.toStdString()), READ_FUNC_ID);
		BVX::LinearSpline curve;
		// x goes to K and y to W; an empty spline leaves curve without values for the validity
		// check.
		if (!spl.empty())
			curve.setValues(converted(spl.x(), xu, kelvin), converted(spl.y(), yu, watt));
		if (!curve.valid())
			throw BVX::Exception(BVX::FormatText("Invalid data in linear spline '%1', cannot create monotonically "
												 "increasing spline.").arg(name.toStdString()), READ_FUNC_ID);
		// Assigned only after every check, so a failed read keeps the previous curve.
		m_maxPowerCurve = curve;
	}
	catch (BVX::Exception & ex) {
		throw BVX::Exception(ex, "Error reading cooling model data.", READ_FUNC_ID);
	}
}


void CoolingModel::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("CoolingModel");
	writer.writeAttribute("name", m_name);
	const QString modelType = modelTypeKeyword(m_modelType);
	Q_ASSERT(!modelType.isEmpty());
	writer.writeAttribute("modelType", modelType);
	writer.writeTextElement("MaxPower", doubleToString(m_maxPower));
	// in C and kW, each number the one the reader's conversion takes back to the K and W held
	if (!m_maxPowerCurve.x().empty() && m_maxPowerCurve.valid())
		writeLinearSpline(writer, "MaxPowerCurve", "C", "kW", m_maxPowerCurve, BVX::Unit("K"), BVX::Unit("J/s"));
	m_setPoints.writeXML(writer);
	m_humiditySetPoints.writeXML(writer);
	writer.writeEndElement();
}

} // namespace RM
