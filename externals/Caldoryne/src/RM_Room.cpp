/*
 * Reads and writes the room project as XML, builds the default room, checks the simulation
 * parameters, and handles the zone temperature file names that surfaces give relative to the
 * project file. A read goes readProjectFile, then readProjectBytes, then readProjectContent, then
 * readXML, which hands each section to its reader. The embedded database is merged into the user
 * database only after a read without errors. m_projectFilePath is set only by a successful read,
 * and referencedFile, keepsReference and carryReferences resolve relative names against its
 * folder. A write builds the whole file in memory and then replaces the file under a lock.
 */
#include "RM_Room.h"

#include <filesystem>
#include <system_error>

#include <QBuffer>
#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_PlatformFiles.h>

#include <QtExt_WholeFileWriter.h>

#include "RM_Database.h"
#include "RM_EmbeddedDatabase.h"
#include "RM_Physics.h"
#include "RM_XMLHelpers.h"

namespace RM {

// Two years in seconds; checkEndTime rejects any end time above this, whether it was read from a
// file or checked before a run.
const double Room::MaxSimulationEndTime = 2*SECONDS_PER_YEAR;

namespace {

/*! The largest project file read; the program writes some MB at most, the reader holds it whole. */
const unsigned long long MAX_PROJECT_FILE_BYTES = 256ull*1024*1024;

/*! How long a writer without a window waits for another writer's lock of the project file (a
	Save holds it for milliseconds; a program that holds it longer makes the write fail). */
const int PROJECT_LOCK_WAIT_MS = 5000;

// Written as the Version attribute of the root element; readXML reads that attribute back but does
// not act on it.
const char * const PROJECT_VERSION = "3.2.2";
// Shared by the checks made while reading and by the two-year checks after the section, so both
// report under one function id.
const char * const SIMPARA_FUNC_ID = "[Room::readSimulationParametersSection]";

/*! Context of the room's texts for the user: the program's language, English without a
	translation (the command line). */
class RoomTexts {
public:
	// Uses the context "RM::RoomTexts"; with no translator installed, QCoreApplication::translate
	// returns the text unchanged.
	static QString tr(const char * text) {
		return QCoreApplication::translate("RM::RoomTexts", text);
	}
};

// Any kind other than Inside and FixedTemperature, Outside included, reads as "outside".
QString kindName(int kind) {
	switch (kind) {
		case RoomConstruction::Inside				: return RoomTexts::tr("inside");
		case RoomConstruction::FixedTemperature		: return RoomTexts::tr("fixed temperature");
		default										: return RoomTexts::tr("outside");
	}
}

// Builds one surface of the default room with inclination 90, orientation 270, AW and AF as
// passed, and the fixed values 0.04 for m_R_ue and 0.13 for m_R_ui.
RoomConstruction defaultSurface(unsigned int constructionId, unsigned int windowId, unsigned int shadingId,
								int kind, double AW, double AF)
{
	RoomConstruction rc;
	rc.m_constructionId = constructionId;
	rc.m_windowId = windowId;
	rc.m_shadingTypeId = shadingId;
	rc.m_type = kind;
	rc.m_orientation = 270;
	rc.m_inclination = 90;
	rc.m_AW = AW;
	rc.m_AF = AF;
	rc.m_R_ue = 0.04;
	rc.m_R_ui = 0.13;
	return rc;
}

// Zero or a negative end time is rejected first; e.g. 0 throws, while 31536000 (one year) passes
// both checks.
void checkEndTime(double endTime, const char * functionID) {
	if (endTime <= 0)
		throw BVX::Exception("Invalid value for 'SimulationEndTime' parameter. End time must be > than 0 seconds.",
							 functionID);
	// the output bookkeeping covers at most two years
	if (endTime > Room::MaxSimulationEndTime)
		throw BVX::Exception(BVX::FormatText("Invalid value for 'SimulationEndTime' parameter. End time must not "
											 "exceed two years (%1 seconds).").arg(Room::MaxSimulationEndTime, 0, 'f', 0),
							 functionID);
}

// E.g. 0.5 throws and 1 passes; there is no upper bound here.
void checkOutputTimeStep(double dt, const char * functionID) {
	if (dt < 1)
		throw BVX::Exception("Invalid value for 'OutputTimeSteps' parameter. Output time step must be at least 1 second.",
							 functionID);
}

} // namespace


// The initializer gives each scalar a value, and setDefaults() then assigns the same scalars again
// and adds the default surfaces and schedule settings.
Room::Room() :
	m_interfaceDefinition(0),
	m_area(0),
	m_height(0),
	m_additionalMassHeatCapacity(0),
	m_additionalMass(0),
	m_gammaHC(1),
	m_gammaRad(1),
	m_TInitial(20),
	m_RHInitial(0.5),
	m_outputTimeSteps(3600),
	m_cyclicTwoYearSimulation(false),
	m_simulationEndTime(SECONDS_PER_YEAR),
	m_moistureBalanceEnabled(false),
	m_albedo(0.2)
{
	setDefaults();
}


// Resets the members named here to a room of 15 m2 floor area and 3 m height with one outside
// surface with a window and three inside surfaces. Members not named here keep their values.
void Room::setDefaults() {
	m_albedo = 0.2;
	m_climateDataPath = "Europe/Germany/TRY2011/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.c6b";
	m_height = 3.0;
	// m_area must be set before the surfaces below, because the first inside surface takes its
	// area from it.
	m_area = 15.0;
	m_constructions.clear();
	m_constructions.push_back(defaultSurface(7, 5, 2, RoomConstruction::Outside, 6.5, 2.5));
	m_constructions.push_back(defaultSurface(11, 0, 0, RoomConstruction::Inside, m_area, 0));
	m_constructions.push_back(defaultSurface(9, 0, 0, RoomConstruction::Inside, 30.0, 0));
	m_constructions.push_back(defaultSurface(9, 0, 0, RoomConstruction::Inside, 9.0, 0));
	m_additionalMassHeatCapacity = 780.0;
	m_additionalMass = 0.0;
	m_heatingModel.m_modelType = HeatingModel::SIMPLE;
	m_heatingModel.m_setPoints.m_type = Schedule::CONSTANT;
	m_heatingModel.m_maxPower = 2500.0;
	m_userLoads.m_occupancy.m_constantValue = 0.0;
	m_gammaHC = 1.0;
	m_gammaRad = 1.0;
	m_TInitial = 20.0;
	m_RHInitial = 0.5;
	m_moistureBalanceEnabled = false;
	m_outputTimeSteps = 3600.0;
	m_cyclicTwoYearSimulation = false;
	m_simulationEndTime = SECONDS_PER_YEAR;
	m_interfaceDefinition = 0;
}


// The order is fixed, and keepWrittenScheduleValues pairs these pointers by index with those of a
// fresh Room. The pointers stay valid only while this Room lives.
std::vector<Schedule *> Room::schedules() {
	return { &m_heatingModel.m_setPoints, &m_coolingModel.m_setPoints, &m_coolingModel.m_humiditySetPoints,
			 &m_mechanicalVentilationModel.m_setPoints, &m_mechanicalVentilationModel.m_humiditySetPoints,
			 &m_mechanicalVentilationModel.m_ventilationRates, &m_naturalVentilationModel.m_airChangeRates,
			 &m_userLoads.m_occupancy, &m_userLoads.m_equipmentLoad, &m_moistureLoads.m_moistureLoad,
			 &m_shadingControlModel.m_shadingDegree };
}


// For each schedule, asWritten with the matching default gives what a save and a read back would
// keep. Each schedule that differs from that takes it, and the returned pointers, which point into
// this Room, name the schedules that changed.
std::vector<const Schedule *> Room::keepWrittenScheduleValues() {
	Room defaults;
	const std::vector<Schedule *> mine = schedules();
	const std::vector<Schedule *> fresh = defaults.schedules();
	std::vector<const Schedule *> changed;
	for (std::size_t i = 0; i < mine.size(); ++i) {
		// The two lists come from the same schedules(), so index i names the same schedule in
		// both.
		const Schedule written = mine[i]->asWritten(*fresh[i]);
		if (written != *mine[i]) {
			*mine[i] = written;
			changed.push_back(mine[i]);
		}
	}
	return changed;
}


// writeXML writes RHInitial only with the moisture balance enabled. Without it, a value other than
// the default 0.5 would be lost by a save and a reload.
bool Room::initialHumidityNotWritten() const {
	return !m_moistureBalanceEnabled && m_RHInitial != Room().m_RHInitial;
}


// Sets the value a reload would give; returns whether anything changed.
bool Room::keepWrittenInitialHumidity() {
	if (!initialHumidityNotWritten())
		return false;
	m_RHInitial = Room().m_RHInitial;
	return true;
}


// The indices are positions in m_constructions, and writeXML leaves these surfaces out.
std::vector<unsigned int> Room::surfacesWithoutConstruction() const {
	std::vector<unsigned int> surfaces;
	for (std::size_t i = 0; i < m_constructions.size(); ++i)
		if (m_constructions[i].m_constructionId == 0)
			surfaces.push_back(static_cast<unsigned int>(i));
	return surfaces;
}


// Empty when every surface has a construction. Numbers follow the given locale with up to 6
// significant digits, so a wall of 6.5 m2 shows as "6,5" in a German locale. The shown surface Id
// is the index into m_constructions.
QString Room::surfacesWithoutConstructionText(const QLocale & locale) const {
	const std::vector<unsigned int> surfaces = surfacesWithoutConstruction();
	if (surfaces.empty())
		return QString();
	QString text = RoomTexts::tr("Surfaces without construction type (construction id 0), choose one for each or "
								 "remove the surface; the run and the model export would leave them out:");
	for (unsigned int i : surfaces) {
		const RoomConstruction & rc = m_constructions[i];
		text += "\n" + RoomTexts::tr("  surface Id %1: %2, %3/%4 Deg, wall %5 m2").arg(i).arg(kindName(rc.m_type))
				.arg(locale.toString(rc.m_orientation, 'g', 6)).arg(locale.toString(rc.m_inclination, 'g', 6))
				.arg(locale.toString(rc.m_AW, 'g', 6));
	}
	return text;
}


// Corrections of the mechanical ventilation model come first, then those of the natural
// ventilation model.
QStringList Room::readCorrections() const {
	return m_mechanicalVentilationModel.m_readCorrections + m_naturalVentilationModel.m_readCorrections;
}


// Clears the surfaces, the unknown parts and the read corrections first, so a second read does not
// append to the first. Simulation parameters and model settings that the file lacks keep the
// values the object held before.
void Room::readXML(QXmlStreamReader & reader, Database & db, const QString & sourceName, QStringList * copies) {
	const char * const FUNC_ID = "[Room::readXML]";
	m_constructions.clear();
	m_readUnknownParts.clear();
	m_mechanicalVentilationModel.m_readCorrections.clear();
	m_naturalVentilationModel.m_readCorrections.clear();

	// Skips the tokens before the first element, such as the XML declaration and the document
	// type.
	while (!reader.atEnd() && !reader.isStartElement())
		reader.readNext();
	// A reader error is left in the reader; readProjectContent turns it into an exception with its
	// line and column.
	if (reader.hasError())
		return;
	if (reader.name() != "RoomModelProject") {
		reader.raiseError("Expected RoomModelProject-XML.");
		return;
	}
	// the version is accepted as it is
	const QString version = reader.attributes().value("Version").toString();
	Q_UNUSED(version)

	EmbeddedDatabase embedded;
	// The scan stops at the end of input or at the first reader error, including one raised by a
	// section reader.
	while (!reader.atEnd() && !reader.hasError()) {
		reader.readNext();
		if (!reader.isStartElement())
			continue;
		// known sections are found also inside unknown wrapper elements
		const QString tag = reader.name().toString();
		if (tag == "Room")
			readRoomSection(reader);
		else if (tag == "EmbeddedDataBase")
			embedded.readXML(reader);
		else if (tag == "DIN4108_2Assessment_section") {
			try {
				readChildElements(reader, [&](const QString &) {
					m_din4108_2Assessment.readXML(reader);
				});
			}
			catch (BVX::Exception & ex) {
				// Wraps the section's exception so the message keeps its cause and adds this
				// function id.
				throw BVX::Exception(ex, "Error reading DIN 4108-3 section section.", FUNC_ID);
			}
		}
	}

	// a file that failed to load must not leave traces in the user database
	if (reader.hasError())
		return;
	// Passed m_constructions and the file name without its folder; the names it returns reach
	// *copies when the caller asks for them.
	const QStringList added = embedded.merge(db, m_constructions, sourceName);
	if (copies != nullptr)
		*copies = added;
}


void Room::readRoomSection(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	// Unknown child elements go to skipUnknownElement with the section name, so the read continues
	// past them.
	readChildElements(reader, [&](const QString & tag) {
		if (tag == "ProjectInformation")
			m_projectInformation.readXML(reader);
		else if (tag == "Geometry")
			readGeometrySection(reader);
		else if (tag == "ClimateLocation")
			m_climateDataPath = readElementText(reader);
		else if (tag == "HeatingModel")
			m_heatingModel.readXML(reader);
		else if (tag == "CoolingModel")
			m_coolingModel.readXML(reader);
		else if (tag == "MechanicalVentilationModel")
			m_mechanicalVentilationModel.readXML(reader);
		else if (tag == "NaturalVentilationModel")
			m_naturalVentilationModel.readXML(reader);
		else if (tag == "MoistureLoads")
			m_moistureLoads.readXML(reader);
		else if (tag == "UserLoads")
			m_userLoads.readXML(reader);
		else if (tag == "ShadingControlModel")
			m_shadingControlModel.readXML(reader);
		else if (tag == "SimulationParameters")
			readSimulationParametersSection(reader);
		else
			skipUnknownElement(reader, "Room", tag, "[Room::readRoomSection]");
	});
}


void Room::readGeometrySection(QXmlStreamReader & reader) {
	const char * const FUNC_ID = "[Room::readGeometrySection]";
	Q_ASSERT(reader.isStartElement());
	readChildElements(reader, [&](const QString & tag) {
		if (tag == "Height")
			m_height = readDoubleElement(reader);
		else if (tag == "Area")
			m_area = readDoubleElement(reader);
		else if (tag == "Constructions") {
			// A surface element that lacks a value takes it from the surface before it;
			// the zone temperature file is the exception: it belongs to one surface only.
			RoomConstruction rc;
			readChildElements(reader, [&](const QString & surfaceTag) {
				if (surfaceTag != "RoomConstruction") {
					skipUnknownElement(reader, "Geometry", surfaceTag, FUNC_ID);
					return;
				}
				rc.m_zoneTCCD = BVX::Path();
				rc.readXML(reader);
				// A surface whose reading raised a reader error is not added, and that error ends
				// the whole read.
				if (!reader.hasError())
					m_constructions.push_back(rc);
			});
		}
		else
			skipUnknownElement(reader, "Geometry", tag, FUNC_ID);
	});
}


void Room::readSimulationParametersSection(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	struct DoubleChild {
		const char *	m_tag;
		double *		m_value;
	};
	// Each entry ties an element name to the member it sets, so all six are read the same way.
	const DoubleChild doubles[] = {
		{ "TInitial", &m_TInitial },
		{ "Albedo", &m_albedo },
		{ "GammaHC", &m_gammaHC },
		{ "GammaRad", &m_gammaRad },
		{ "AdditionalMassHeatCapacity", &m_additionalMassHeatCapacity },
		{ "AdditionalMass", &m_additionalMass }
	};

	readChildElements(reader, [&](const QString & tag) {
		bool known = false;
		for (const DoubleChild & c : doubles) {
			if (tag == c.m_tag) {
				*c.m_value = readDoubleElement(reader);
				known = true;
			}
		}
		if (known)
			return;
		// Only the exact text "true" enables the flag; "True" or "1" read as false.
		if (tag == "MoistureBalanceEnabled")
			m_moistureBalanceEnabled = readElementText(reader) == "true";
		else if (tag == "CyclicTwoYearSimulation")
			m_cyclicTwoYearSimulation = readElementText(reader) == "true";
		else if (tag == "OutputTimeSteps") {
			// Checked as soon as it is read, so an invalid value throws before the remaining
			// parameters are read.
			m_outputTimeSteps = readDoubleElement(reader);
			checkOutputTimeStep(m_outputTimeSteps, SIMPARA_FUNC_ID);
		}
		else if (tag == "SimulationEndTime") {
			m_simulationEndTime = readDoubleElement(reader);
			checkEndTime(m_simulationEndTime, SIMPARA_FUNC_ID);
		}
		else if (tag == "RHInitial")
			m_RHInitial = readDoubleElement(reader)/100;
		else if (tag == "InterfaceDefinition")
			m_interfaceDefinition = readIntElement(reader);
		else
			skipUnknownElement(reader, "SimulationParameters", tag, SIMPARA_FUNC_ID);
	});

	// Checked after all children have been read, so it does not matter in which order the elements
	// stand. A two-year project needs both values at their defaults; e.g. OutputTimeSteps 1800
	// throws.
	if (m_cyclicTwoYearSimulation) {
		if (m_outputTimeSteps != 3600)
			throw BVX::Exception("Invalid value for 'OutputTimeSteps' parameter. Output time step must exactly 3600 "
								 "seconds for two-year-simulation (or not defined in project file).", SIMPARA_FUNC_ID);
		if (m_simulationEndTime != SECONDS_PER_YEAR)
			throw BVX::Exception("Invalid value for 'SimulationEndTime' parameter. SimulationEndTime must be exactly "
								 "365*24*3600 = 31536000 seconds for two-year-simulation (or not defined in project file).",
								 SIMPARA_FUNC_ID);
	}
}


void Room::writeXML(QXmlStreamWriter & writer, const Database * db) const {
	// The database is needed for the embedded section, so a null db fails the assertion.
	Q_ASSERT_X(db != nullptr, "Room::writeXML", "db != NULL");
	// declaration and document type in one piece; automatic indentation would put a line break before it
	writer.writeDTD("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE RoomModelProject>\n");
	writer.setAutoFormatting(true);
	writer.writeStartElement("RoomModelProject");
	writer.writeAttribute("Version", PROJECT_VERSION);

	writer.writeStartElement("Room");
	m_projectInformation.writeXML(writer);
	writer.writeStartElement("Geometry");
	writer.writeTextElement("Height", doubleToString(m_height));
	writer.writeTextElement("Area", doubleToString(m_area));
	writer.writeStartElement("Constructions");
	// Surfaces with construction id 0 are left out, as surfacesWithoutConstructionText tells the
	// user.
	for (const RoomConstruction & rc : m_constructions)
		if (rc.m_constructionId != 0)
			rc.writeXML(writer);
	writer.writeEndElement(); // Constructions
	writer.writeEndElement(); // Geometry
	writer.writeTextElement("ClimateLocation", m_climateDataPath);
	m_heatingModel.writeXML(writer);
	m_coolingModel.writeXML(writer);
	m_naturalVentilationModel.writeXML(writer);
	m_mechanicalVentilationModel.writeXML(writer);
	m_moistureLoads.writeXML(writer);
	m_userLoads.writeXML(writer);
	m_shadingControlModel.writeXML(writer);

	writer.writeStartElement("SimulationParameters");
	if (m_moistureBalanceEnabled) {
		writer.writeTextElement("MoistureBalanceEnabled", "true");
		writer.writeTextElement("RHInitial", doubleToString(m_RHInitial, 100, 0));
	}
	// Left out at the one-year default, which a read then keeps. Otherwise it is written with 20
	// significant digits, so the value reads back unchanged, padded with leading spaces to 25
	// characters.
	if (m_simulationEndTime != SECONDS_PER_YEAR)
		writer.writeTextElement("SimulationEndTime", QString("%1").arg(m_simulationEndTime, 25, 'g', 20));
	writer.writeTextElement("TInitial", doubleToString(m_TInitial));
	writer.writeTextElement("Albedo", doubleToString(m_albedo));
	writer.writeTextElement("GammaHC", doubleToString(m_gammaHC));
	writer.writeTextElement("GammaRad", doubleToString(m_gammaRad));
	writer.writeTextElement("AdditionalMassHeatCapacity", doubleToString(m_additionalMassHeatCapacity));
	writer.writeTextElement("AdditionalMass", doubleToString(m_additionalMass));
	// Left out at 0, the value the constructor and setDefaults() give.
	if (m_interfaceDefinition != 0)
		writer.writeTextElement("InterfaceDefinition", QString::number(m_interfaceDefinition));
	writer.writeEndElement(); // SimulationParameters
	writer.writeEndElement(); // Room

	// Placed after the Room element, so readXML meets EmbeddedDataBase as its own section; it gets
	// the surfaces as they are.
	EmbeddedDatabase::writeXML(writer, *db, m_constructions);

	writer.writeStartElement("DIN4108_2Assessment_section");
	m_din4108_2Assessment.writeXML(writer);
	writer.writeEndElement();

	writer.writeEndElement(); // RoomModelProject
	writer.writeEndDocument();
}


void Room::readProjectFile(const QString & fileName, Database & db, QStringList * copies, QByteArray * parsed) {
	const char * const FUNC_ID = "[Room::readProjectFile]";
	// A missing file is reported as "Cannot open" before any byte is read.
	if (!QFileInfo::exists(fileName))
		throw BVX::Exception(BVX::FormatText("Cannot open project file '%1'.").arg(fileName.toStdString()), FUNC_ID);
	readProjectContent(fileName, readProjectBytes(fileName), db, copies, parsed);
}


// A non-empty problem text from read_input_file means failure, and the message carries it. The
// function id names readProjectFile, since that is the caller users see.
QByteArray Room::readProjectBytes(const QString & fileName, int * openError) {
	// no wait for a named pipe, and never more than the bound, whatever size the system claims
	std::string whole;
	const std::string problem = BVX::read_input_file(QFile::encodeName(fileName).toStdString(), MAX_PROJECT_FILE_BYTES,
													 whole, openError);
	if (!problem.empty())
		throw BVX::Exception(BVX::FormatText("Cannot read project file: %1.").arg(problem), "[Room::readProjectFile]");
	return QByteArray::fromStdString(whole);
}


void Room::readProjectContent(const QString & fileName, const QByteArray & bytes, Database & db, QStringList * copies,
							  QByteArray * parsed)
{
	const char * const FUNC_ID = "[Room::readProjectFile]";
	// The bytes are handed out before parsing, so the caller has them even when parsing throws.
	if (parsed != nullptr)
		*parsed = bytes;
	long long badLine = 0;
	long long badColumn = 0;
	// The encoding is checked only when the file declares UTF-8; the first bad sequence is
	// reported with its line and column.
	if (declaresUtf8(bytes) && findInvalidUtf8(bytes, badLine, badColumn))
		throw BVX::Exception(BVX::FormatText("Error reading project file '%1' (line %2, column %3): %4")
							 .arg(fileName.toStdString()).arg(badLine).arg(badColumn)
							 .arg("Encountered incorrectly encoded content."), FUNC_ID);
	QXmlStreamReader reader(bytes);
	try {
		readXML(reader, db, QFileInfo(fileName).fileName(), copies);
	}
	catch (BVX::Exception & ex) {
		// Wraps a section's exception with the file name, so the message names both the file and
		// the cause.
		throw BVX::Exception(ex, BVX::FormatText("Error reading project file '%1'.").arg(fileName.toStdString()), FUNC_ID);
	}
	if (reader.hasError())
		throw BVX::Exception(BVX::FormatText("Error reading project file '%1' (line %2, column %3): %4")
							 .arg(fileName.toStdString()).arg(static_cast<long long>(reader.lineNumber()))
							 .arg(static_cast<long long>(reader.columnNumber()))
							 .arg(reader.errorString().toStdString()), FUNC_ID);
	// what this version does not read of the embedded items: told, since a Save leaves it out
	m_readUnknownParts = EmbeddedDatabase::unknownParts(bytes);
	m_projectFilePath = fileName;
}


bool Room::writeProjectFile(const QString & fileName, const Database & db, QString * reason) const {
	const QByteArray content = projectFileContent(db);
	QString why;
	// the lock every writer of a project file takes, so that no Save renames its file over this one unseen
	QtExt::WholeFileWriter::ReplaceResult res =
			QtExt::WholeFileWriter::replaceLocked(fileName, content, &why, PROJECT_LOCK_WAIT_MS);
	if (res == QtExt::WholeFileWriter::LockRefused) {
		BVX::BVX_Message(BVX::FormatText("%1; the file is written without the lock.").arg(why.toStdString()),
						 BVX::MSG_WARNING, "[Room::writeProjectFile]", 1);
		// When the lock is refused, the file is still written, only without the lock and after a
		// warning.
		res = QtExt::WholeFileWriter::writeFile(fileName, content, &why) ? QtExt::WholeFileWriter::Replaced
																		 : QtExt::WholeFileWriter::Failed;
	}
	// Only Replaced counts as success; any other result is logged as an error and, when reason is
	// given, also returned through it.
	if (res == QtExt::WholeFileWriter::Replaced)
		return true;
	BVX::BVX_Message(BVX::FormatText("Error writing project file '%1': %2.").arg(fileName.toStdString()).arg(why.toStdString()),
					 BVX::MSG_ERROR, "[Room::writeProjectFile]", 1);
	if (reason != nullptr)
		*reason = why;
	return false;
}


// Builds the whole file in memory, so writeProjectFile and runInputContent write exactly the same
// XML.
QByteArray Room::projectFileContent(const Database & db) const {
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buffer);
	writeXML(writer, &db);
	return bytes;
}


// Works on a copy, so this Room is unchanged. Each zone temperature file is resolved against the
// project folder. Fixed-temperature surfaces store the bytes stampOf returns for the file, read as
// Latin-1, instead of its name, and each such file is listed once in *files.
QByteArray Room::runInputContent(const Database & db, const std::function<QByteArray(const QString & file)> & stampOf,
								 QStringList * files) const
{
	Room resolved(*this);
	for (RoomConstruction & rc : resolved.m_constructions) {
		if (!rc.m_zoneTCCD.isValid())
			continue;
		const QString file = QString::fromStdString(referencedFile(rc.m_zoneTCCD).str());
		if (rc.m_type != RoomConstruction::FixedTemperature) {
			rc.m_zoneTCCD = BVX::Path(file.toStdString());
			continue;
		}
		if (files != nullptr && !files->contains(file))
			files->append(file);
		rc.m_zoneTCCD = BVX::Path(QString::fromLatin1(stampOf(file)).toStdString());
	}
	return resolved.projectFileContent(db);
}


// Repeats the checks made while reading, so a room set up in code gets them too; the ventilation
// limits are checked only when the DIN 4108-2 assessment is active.
void Room::checkSimulationParameters() const {
	const char * const FUNC_ID = "[Room::checkSimulationParameters]";
	checkOutputTimeStep(m_outputTimeSteps, FUNC_ID);
	checkEndTime(m_simulationEndTime, FUNC_ID);
	if (m_din4108_2Assessment.m_active)
		m_din4108_2Assessment.checkVentilationLimits();
}

namespace {

// QFile::encodeName gives the name in the system's local encoding, so std::filesystem sees the
// same name Qt would open. fromFsPath reverses this and uses '/' separators.
std::filesystem::path fsPath(const QString & name) {
	return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString fromFsPath(const std::filesystem::path & p) {
	return QFile::decodeName(QByteArray::fromStdString(p.generic_string()));
}

/*! The folder of a file as the system reaches it: every link resolved, so that a ".." after it
	climbs where the system climbs; a part that does not exist is folded by text. */
std::filesystem::path systemFolderOf(const QString & file) {
	// A bare name such as "p.xml" has an empty parent, which stands for the current folder ".".
	std::filesystem::path folder = fsPath(file).parent_path();
	if (folder.empty())
		folder = ".";
	std::error_code ec;
	// E.g. for "/p/link/../x.xml" with link pointing to "/q/r", the link is resolved first and
	// ".." then climbs to "/q".
	const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, ec);
	if (!ec)
		return resolved;
	// Used when resolving fails; the result is the absolute folder folded by text only.
	return std::filesystem::absolute(folder, ec).lexically_normal();
}

} // namespace


// Invalid or absolute references, and any reference while no project file is known, come back
// unchanged. Otherwise the reference is joined to the project folder: project "/a/p.xml" with
// reference "z/t.txt" gives "/a/z/t.txt".
BVX::Path Room::referencedFile(const BVX::Path & reference) const {
	if (!reference.isValid() || reference.isAbsolute() || m_projectFilePath.isEmpty())
		return reference;
	// the folder holds no link and no "..": the name's ".." are folded where the system climbs
	return BVX::Path(fromFsPath(systemFolderOf(m_projectFilePath)).toStdString() + "/" + reference.str());
}


// Tells whether the text the user typed, once stored as a Path, still opens the same file as the
// text itself. Backslashes count as '/'. Invalid names and names with a placeholder count as kept,
// since there is no file to compare.
bool Room::keepsReference(const QString & typed) const {
	QString text = typed.trimmed();
	text.replace('\\', '/');
	const BVX::Path kept(text.toStdString());
	if (!kept.isValid() || kept.hasPlaceholder())
		return true;
	// the text as the system walks it, each ".." from the folder before it
	std::filesystem::path asTyped = fsPath(text);
	if (!kept.isAbsolute() && !m_projectFilePath.isEmpty())
		asTyped = fsPath(m_projectFilePath).parent_path() / asTyped;
	const std::filesystem::path keptFile = fsPath(QString::fromStdString(referencedFile(kept).str()));
	std::error_code ec;
	const bool typedExists = std::filesystem::exists(asTyped, ec);
	const bool keptExists = std::filesystem::exists(keptFile, ec);
	// If either file is missing, the two agree only when both are missing.
	if (!typedExists || !keptExists)
		return typedExists == keptExists;
	// An error while comparing counts as not kept.
	return std::filesystem::equivalent(asTyped, keptFile, ec) && !ec;
}


// Returns the name as read only when it is non-empty, the stored Path still equals its normalized
// form (the reference is unchanged since the read), and storing that form would name another file.
// Otherwise it returns empty.
QString Room::unkeptReadReference(const RoomConstruction & rc) const {
	const QString & asRead = rc.m_zoneTCCDAsRead;
	if (asRead.isEmpty() || BVX::Path(asRead.toStdString()).str() != rc.m_zoneTCCD.str() || keepsReference(asRead))
		return QString();
	return asRead;
}


// Rewrites the relative zone file references on a save to another folder, so that they reach the
// same file. Nothing changes when no project file is known or both folders resolve to the same
// place. m_projectFilePath is not changed here, so referencedFile still resolves against the old
// folder inside the loop.
QStringList Room::carryReferences(const QString & newProjectFile) {
	QStringList carried;
	if (m_projectFilePath.isEmpty())
		return carried;
	const std::filesystem::path newFolder = systemFolderOf(newProjectFile);
	if (newFolder == systemFolderOf(m_projectFilePath))
		return carried;
	// the folders as a reader of the names sees them, links not resolved
	const QString newShown = QFileInfo(newProjectFile).absolutePath();
	const QString oldShown = QFileInfo(m_projectFilePath).absolutePath();
	for (RoomConstruction & rc : m_constructions) {
		// Absolute references name the same file from any folder and stay as they are.
		if (!rc.m_zoneTCCD.isValid() || rc.m_zoneTCCD.isAbsolute())
			continue;
		const QString from = QString::fromStdString(rc.m_zoneTCCD.str());
		// the file the run opens, named from the new folder as the system reaches it
		const QString file = QString::fromStdString(referencedFile(rc.m_zoneTCCD).str());
		// E.g. file "/q/data/t.txt" and new folder "/q/new" give "../data/t.txt". When no relative
		// form exists, the result is empty and the reference stays absolute.
		const QString relative = fromFsPath(fsPath(file).lexically_relative(newFolder));
		// a relative name that reads, from the folder the user sees, as another file than it
		// names now is kept absolute: the two folders are reached through different links
		const bool readsAlike = !relative.isEmpty()
				&& QDir::cleanPath(newShown + "/" + relative) == QDir::cleanPath(oldShown + "/" + from);
		const QString to = readsAlike ? relative : file;
		rc.m_zoneTCCD = BVX::Path(to.toStdString());
		if (readsAlike)
			carried << QString("'%1' -> '%2'").arg(from, to);
		else
			carried << RoomTexts::tr("'%1' -> '%2' (kept absolute: the former and the new folder are reached "
									 "through different links)").arg(from, to);
	}
	return carried;
}

} // namespace RM
