/*
 * Checks, names and reads and writes one enclosing surface of the room. checkValidity resolves the
 * construction, window and shading ids in the database and stops at the first problem. It returns
 * one translated message, extended by the text of the failing item check. UValue passes the
 * surface resistances to the construction type. readXML and writeXML map members to child
 * elements, converting the zone temperature between the file's value and K and the humidity
 * between percent and a fraction.
 */
#include "RM_RoomConstruction.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>

#include "RM_ConstructionType.h"
#include "RM_Database.h"
#include "RM_Physics.h"
#include "RM_ValueChecks.h"
#include "RM_XMLHelpers.h"

namespace RM {

namespace {

// Translations are looked up under the context "RM::RoomConstruction".
QString tr(const char * text) {
	return QCoreApplication::translate("RM::RoomConstruction", text);
}

/*! The value and item an item check names, after a space; empty when the check passes. */
template <typename F>
QString itemDetail(F check) {
	// The check signals a problem only by throwing. Its exception text is appended after a space;
	// a check that returns normally adds nothing, so the message keeps only its general sentence.
	try {
		check();
	}
	catch (BVX::Exception & ex) {
		return " " + QString::fromStdString(ex.what());
	}
	return QString();
}

} // namespace


// Defaults: a west-facing vertical outside wall of 10 m2 without window, and a zone at 285.15 K
// (12 C) and 50 % relative humidity.
RoomConstruction::RoomConstruction() :
	m_constructionId(0),
	m_windowId(0),
	m_shadingTypeId(0),
	m_type(Outside),
	m_orientation(270),
	m_inclination(90),
	m_R_ue(0.04),
	m_R_ui(0.13),
	m_beta_i(3e-8),
	m_beta_e(2e-7),
	m_ad(0.7),
	m_zoneT(285.15),
	m_zoneRH(0.5),
	m_AW(10),
	m_AF(0),
	m_solarSurfaceId(0),
	m_constructionType(nullptr),
	m_windowType(nullptr),
	m_shadingType(nullptr)
{
}


bool RoomConstruction::UValue(double & U, const Database & db) const {
	const ConstructionType * ct = db.constructionType(m_constructionId);
	// False when the database holds no construction type of this id. Otherwise the result is
	// whatever the construction type's own calculation returns.
	return ct != nullptr && ct->UValue(U, db, m_R_ui, outsideSurfaceResistance());
}


// Checks run in a fixed order: construction type, window, shading, wall area, window area. The
// first failure sets message and returns, so at most one problem is reported per call.
bool RoomConstruction::checkValidity(const Database & db, QString & message) const {
	const ConstructionType * ct = db.constructionType(m_constructionId);
	if (ct == nullptr) {
		message = tr("Missing or invalid construction type Id. Please select a valid construction type!");
		return false;
	}
	if (!ct->isValid(db)) {
		message = tr("Error in construction type definition. Open the database and check the construction input data!")
				+ itemDetail([&]() { checkConstructionTypeItems(*ct, db); });
		return false;
	}
	// Id 0 means no window and skips the window checks; the same rule holds for shading below.
	if (m_windowId != 0) {
		const WindowType * wt = db.windowType(m_windowId);
		if (wt == nullptr) {
			message = tr("Unknown or undefined window type. Please select a different window for this construction!");
			return false;
		}
		if (!wt->isValid()) {
			message = tr("Error in definition of the window used in this construction. Open the database and "
						 "check the input data for this window type!") + itemDetail([&]() { checkWindowTypeValues(*wt); });
			return false;
		}
	}
	if (m_shadingTypeId != 0) {
		const ShadingType * st = db.shadingType(m_shadingTypeId);
		if (st == nullptr) {
			message = tr("Unknown or undefined shading type. Please select a different shading type for this construction!");
			return false;
		}
		if (!st->isValid()) {
			message = tr("Error in definition of the shading type used in this construction. Open the database "
						 "and check the input data for this shading type!") + itemDetail([&]() { checkShadingTypeValues(*st); });
			return false;
		}
	}
	// A zero area passes; only a negative one fails, reported with its value, for example "-2".
	if (m_AW < 0) {
		message = tr("The total wall area cannot be negative.") + " " + tr("Wall area 'AW' is %1 m2.").arg(m_AW);
		return false;
	}
	if (m_AF < 0) {
		message = tr("The window area cannot be negative.") + " " + tr("Window area 'AF' is %1 m2.").arg(m_AF);
		return false;
	}
	return true;
}


QString RoomConstruction::kindKeyword(int kind) {
	switch (kind) {
		case Outside			: return "Outside";
		case Inside				: return "Inside";
		case FixedTemperature	: return "FixedTemperature";
		// An unknown kind gives an empty string, which writeXML asserts against.
		default					: return QString();
	}
}


QString RoomConstruction::surfaceName(unsigned int index, bool capital) {
	QString name = tr("surface Id %1").arg(index);
	// The isEmpty guard protects against an empty translation before the first character is
	// upper-cased.
	if (capital && !name.isEmpty())
		name[0] = name[0].toUpper();
	return name;
}


void RoomConstruction::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	struct DoubleChild {
		const char *	m_tag;
		double *		m_value;
	};
	// Tag-to-member tables let one loop read every plain number and id child.
	const DoubleChild doubles[] = {
		{ "orientation", &m_orientation },
		{ "inclination", &m_inclination },
		{ "R_ue", &m_R_ue },
		{ "R_ui", &m_R_ui },
		{ "beta_e", &m_beta_e },
		{ "beta_i", &m_beta_i },
		{ "ad", &m_ad },
		{ "AW", &m_AW },
		{ "AF", &m_AF }
	};
	struct IdChild {
		const char *	m_tag;
		unsigned int *	m_value;
	};
	const IdChild ids[] = {
		{ "constructionId", &m_constructionId },
		{ "windowId", &m_windowId },
		{ "shadingTypeId", &m_shadingTypeId }
	};

	readChildElements(reader, [&](const QString & tag) {
		bool known = false;
		for (const DoubleChild & c : doubles) {
			if (tag == c.m_tag) {
				*c.m_value = readDoubleElement(reader);
				known = true;
			}
		}
		for (const IdChild & c : ids) {
			if (tag == c.m_tag) {
				*c.m_value = readUIntElement(reader);
				known = true;
			}
		}
		// A tag found in a table has been read; the special cases below are for tags whose value
		// is converted or is text.
		if (known)
			return;
		// The file holds zoneT without the T_KELVIN offset and zoneRH in percent, so for example
		// 50 becomes 0.5.
		if (tag == "zoneT")
			m_zoneT = readDoubleElement(reader) + T_KELVIN;
		else if (tag == "zoneRH")
			m_zoneRH = readDoubleElement(reader)/100;
		else if (tag == "zoneTCCD") {
			const QString asRead = readElementText(reader);
			m_zoneTCCD = BVX::Path(asRead.toStdString());
			// The text as read is kept only when it contains "..", which the path has folded;
			// otherwise it is cleared.
			m_zoneTCCDAsRead = asRead.contains("..") ? asRead : QString();
		}
		else if (tag == "type") {
			const QString kind = readElementText(reader);
			// Any text other than "Inside" or "FixedTemperature", unknown words included, gives
			// Outside.
			if (kind == "Inside")
				m_type = Inside;
			else if (kind == "FixedTemperature")
				m_type = FixedTemperature;
			else
				m_type = Outside;
		}
		else
			skipUnknownElement(reader, "RoomConstruction", tag, "RoomConstruction::readXML()");
	});
}


void RoomConstruction::writeXML(QXmlStreamWriter & writer) const {
	const QString modelType = kindKeyword(m_type);
	Q_ASSERT(!modelType.isEmpty());
	writer.writeStartElement("RoomConstruction");
	writer.writeTextElement("orientation", doubleToString(m_orientation));
	writer.writeTextElement("inclination", doubleToString(m_inclination));
	writer.writeTextElement("R_ue", doubleToString(m_R_ue));
	writer.writeTextElement("R_ui", doubleToString(m_R_ui));
	writer.writeTextElement("beta_e", doubleToString(m_beta_e));
	writer.writeTextElement("beta_i", doubleToString(m_beta_i));
	writer.writeTextElement("ad", doubleToString(m_ad));
	// The extra arguments undo readXML's conversions: zoneT is written less T_KELVIN and, below,
	// zoneRH times 100.
	writer.writeTextElement("zoneT", doubleToString(m_zoneT, 1, -T_KELVIN));
	// The file element is written only for a valid path, and only in its folded form;
	// m_zoneTCCDAsRead is not written.
	if (m_zoneTCCD.isValid())
		writer.writeTextElement("zoneTCCD", QString::fromStdString(m_zoneTCCD.str()));
	writer.writeTextElement("zoneRH", doubleToString(m_zoneRH, 100, 0));
	writer.writeTextElement("AW", doubleToString(m_AW));
	writer.writeTextElement("AF", doubleToString(m_AF));
	writer.writeTextElement("constructionId", QString::number(m_constructionId));
	writer.writeTextElement("windowId", QString::number(m_windowId));
	writer.writeTextElement("shadingTypeId", QString::number(m_shadingTypeId));
	writer.writeTextElement("type", modelType);
	writer.writeEndElement();
}

} // namespace RM
