/*
 * Implements the window database item: its defaults, the relative solar heat gain curve with a
 * flat fallback, validity by the shared value ranges, comparison as stored, and XML reading and
 * writing. The file holds the curve's values in percent, while the item holds them as fractions.
 * readRelativeSHGC() converts them on the way in, and writeXML() writes percent again.
 */
#include "RM_WindowType.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Unit.h>
#include <BVX_UnitList.h>

#include "RM_ValueChecks.h"
#include "RM_XMLHelpers.h"

namespace RM {

WindowType::WindowType() :
	m_f(0.9),
	m_g(0.65),
	m_U(1.8)
{
	setEncodedName("en:<New Window Type>|de:<Neuer Fenstertyp>");
}


void WindowType::relativeSHGC(std::vector<double> & angles, std::vector<double> & values) const {
	angles.clear();
	values.clear();
	if (!m_relativeSHGC.empty()) {
		angles = m_relativeSHGC.x();
		values = m_relativeSHGC.y();
	}
	else {
		// Without a stored curve the caller still gets two points, a flat 1 from 0 to 90 Deg, so
		// no angle reduces the gain.
		angles = { 0, 90 };
		values = { 1, 1 };
	}
}


bool WindowType::isValid() const {
	// the ranges are those of the value checks, which the run applies
	return windowTypeProblems(*this).empty();
}


bool WindowType::operator==(const WindowType & other) const {
	// the curve counts: a window type bound to another in its place must gain the same sun
	return encodedName() == other.encodedName()
		&& sameAsStored(m_f, other.m_f) && sameAsStored(m_g, other.m_g) && sameAsStored(m_U, other.m_U)
		&& sameAsStored(m_relativeSHGC.x(), other.m_relativeSHGC.x())
		&& sameAsStored(m_relativeSHGC.y(), other.m_relativeSHGC.y(), BVX::Unit("---"), BVX::Unit("%"));
}


void WindowType::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	readCommonAttributes(reader);
	readDoubleAttribute(reader, "f", m_f, false);
	readDoubleAttribute(reader, "g", m_g, false);
	readDoubleAttribute(reader, "U", m_U, false);
	// Any child other than "LinearSpline" is skipped. The result of readRelativeSHGC() is not
	// needed here, because its errors are already in the reader.
	readChildElements(reader, [&](const QString & tag) {
		// a failed spline sets the reader's error, which ends the reading
		if (tag == "LinearSpline")
			readRelativeSHGC(reader);
		else
			skipElement(reader);
	});
}


bool WindowType::readRelativeSHGC(QXmlStreamReader & reader) {
	QString name, xUnit, yUnit;
	BVX::LinearSpline spl;
	readNamedBVXSplineData(reader, name, xUnit, yUnit, spl);
	// Malformed spline data has already been reported through the reader by the helper, so nothing
	// further is checked.
	if (reader.hasError())
		return false;
	// An empty spline is refused instead of being taken as no curve.
	if (spl.empty()) {
		reader.raiseError(QCoreApplication::translate("WindowType",
			"Error reading LinearSpline data from WindowType parameter with id='%1'.").arg(m_id));
		return false;
	}
	if (name != "RelativeSHGC") {
		reader.raiseError(QCoreApplication::translate("WindowType",
			"Error reading LinearSpline data from WindowType parameter with id='%1', unknown function '%2'.")
			.arg(m_id).arg(name));
		return false;
	}
	if (xUnit != "Deg") {
		reader.raiseError(QCoreApplication::translate("WindowType",
			"Invalid x-value unit for LinearSpline of RelativeSHGC parameter."));
		return false;
	}
	// Only percent is accepted for y, which the conversion below relies on, e.g. 80 % becomes 0.8.
	if (yUnit != "%") {
		reader.raiseError(QCoreApplication::translate("WindowType",
			"Invalid y-value unit for LinearSpline of RelativeSHGC parameter."));
		return false;
	}
	std::vector<double> y = spl.y();
	const BVX::Unit percent(yUnit.toStdString());
	const BVX::Unit fraction("---");
	for (double & v : y)
		BVX::UnitList::instance().convert(percent, fraction, v);
	// The angles are taken unchanged in Deg.
	m_relativeSHGC.setValues(spl.x(), y);
	return true;
}


void WindowType::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("WindowType");
	writer.writeAttribute("id", QString::number(m_id));
	writer.writeAttribute("name", encodedName());
	writer.writeAttribute("f", doubleToString(m_f));
	writer.writeAttribute("g", doubleToString(m_g));
	writer.writeAttribute("U", doubleToString(m_U));
	// in percent, each number the one the reader's conversion takes back to the fraction held
	if (!m_relativeSHGC.empty())
		writeLinearSpline(writer, "RelativeSHGC", "Deg", "%", m_relativeSHGC, BVX::Unit("Deg"), BVX::Unit("---"));
	writer.writeEndElement();
}

} // namespace RM
