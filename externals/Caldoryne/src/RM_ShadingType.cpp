/*
 * Holds a named shading type whose factor z defaults to 1. Its validity comes from the same value
 * checks the run applies, and it is stored as a single empty XML element.
 */
#include "RM_ShadingType.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "RM_ValueChecks.h"
#include "RM_XMLHelpers.h"

namespace RM {

ShadingType::ShadingType() :
	m_z(1.0)
{
	setEncodedName("en:<New Shading Type>|de:<Neuer Verschattungstyp>");
}


ShadingType::ShadingType(const QString & encodedName, double z) :
	m_z(z)
{
	setEncodedName(encodedName);
}


bool ShadingType::isValid() const {
	// the range is that of the value checks, which the run applies
	return shadingTypeProblems(*this).empty();
}


bool ShadingType::operator==(const ShadingType & other) const {
	// z is compared with sameAsStored rather than plain ==.
	return encodedName() == other.encodedName() && sameAsStored(m_z, other.m_z);
}


void ShadingType::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	readCommonAttributes(reader);
	readDoubleAttribute(reader, "z", m_z, false);
	// Consumes the rest of the element so the reader ends at its end tag.
	readUntilEndElement(reader);
}


void ShadingType::writeXML(QXmlStreamWriter & writer) const {
	writer.writeEmptyElement("ShadingType");
	writer.writeAttribute("id", QString::number(m_id));
	writer.writeAttribute("name", encodedName());
	writer.writeAttribute("z", doubleToString(m_z));
}

} // namespace RM
