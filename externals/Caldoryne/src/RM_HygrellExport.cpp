/*
 * Turns database entries into files for the hygrothermal program Hygrell and the zone model
 * Zonavex. exportConstruction() writes a construction type as a project whose layers point at
 * material files through a ${Materials} placeholder, and exportMaterial() writes those material
 * files as fixed-format text. exportZonavexModel() builds the zone project: ZoneModelSurfaces
 * numbers the room's surfaces and fills XML fragments from ZonavexTemplates through
 * fillTemplate(). The construction, material and climate files go into a staging folder inside the
 * target first. Only after the question about the user's files are all entries installed together,
 * along with the record file that names them.
 */
#include "RM_HygrellExport.h"

#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <BVX_Conversions.h>
#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_PlatformFiles.h>

#include <QtExt_StagedInstall.h>
#include <QtExt_WholeFileWriter.h>
#include <QtExt_WrittenFilesRecord.h>

#include "RM_Climate.h"
#include "RM_ClimateLocationData.h"
#include "RM_Database.h"
#include "RM_HygrellProject.h"
#include "RM_Room.h"
#include "RM_TextFile.h"
#include "RM_ValueChecks.h"
#include "RM_ZonavexTemplates.h"

namespace RM {

namespace {

// Placeholder name to replacement text, as fillTemplate() takes them.
typedef std::map<std::string, std::string> Values;

// Escapes the five XML special characters so that a value can stand in element text or in a quoted
// attribute, e.g. A&B becomes A&amp;B.
std::string xmlEscaped(const std::string & text) {
	std::string res;
	res.reserve(text.size());
	for (char c : text) {
		switch (c) {
			case '&'  : res += "&amp;"; break;
			case '<'  : res += "&lt;"; break;
			case '>'  : res += "&gt;"; break;
			case '"'  : res += "&quot;"; break;
			case '\'' : res += "&apos;"; break;
			default   : res += c;
		}
	}
	return res;
}

/*! Replaces every ${Name} of the template in one pass: names in texts by their XML-escaped
	value, names in blocks by the block unchanged. Other placeholders stay literal, and
	inserted values are never searched again. */
std::string fillTemplate(const std::string & tmpl, const Values & texts, const Values & blocks = Values()) {
	std::string res;
	std::string::size_type pos = 0;
	for (;;) {
		const std::string::size_type start = tmpl.find("${", pos);
		// When no "${" is left, or a "${" has no '}' after it, the loop ends and the rest from pos
		// is copied unchanged after it.
		const std::string::size_type end = start == std::string::npos ? start : tmpl.find('}', start);
		if (end == std::string::npos)
			break;
		// For "x${Area}y" with pos 0: start is 1, end is 7, name is "Area", and "x" is appended
		// before the replacement.
		const std::string name = tmpl.substr(start + 2, end - start - 2);
		res.append(tmpl, pos, start - pos);
		Values::const_iterator it = texts.find(name);
		Values::const_iterator blockIt = blocks.find(name);
		// A name found in both maps takes the escaped text; blocks go in unescaped since they hold
		// fragments built by earlier fillTemplate() calls, or are empty.
		if (it != texts.end())
			res += xmlEscaped(it->second);
		else if (blockIt != blocks.end())
			res += blockIt->second;
		else
			res.append(tmpl, start, end + 1 - start);
		pos = end + 1;
	}
	res.append(tmpl, pos, std::string::npos);
	return res;
}

std::string num(double value) {
	return BVX::val2string(value);
}

/*! Ids joined by ","; "*" for none. */
std::string idList(const std::vector<unsigned int> & ids) {
	if (ids.empty())
		return "*";
	// For {101, 103} the result is "101,103": each id is followed by a comma and the last comma is
	// removed.
	std::string res;
	for (unsigned int id : ids)
		res += BVX::val2string(id) + ",";
	res.erase(res.size() - 1);
	return res;
}

// Numbers separated by single spaces; empty for an empty vector.
std::string numberList(const std::vector<double> & values) {
	std::string res;
	for (double v : values) {
		if (!res.empty())
			res += ' ';
		res += num(v);
	}
	return res;
}

/*! Display name of a material reference: the name in the current language, else the encoded name. */
std::string materialDisplayName(const Material & m) {
	QString name = m.name();
	if (name.isEmpty())
		name = m.multiLanguageText();
	return name.toStdString();
}

/*! The parts of the zone-model project that come from the room's surfaces. */
class ZoneModelSurfaces {
public:
	// Keeps a reference to the database, which must outlive the object; ids come from the counters
	// in the order add() is called.
	explicit ZoneModelSurfaces(const Database & db) : m_db(db) {}

	/*! Adds a surface with a construction type. */
	void add(const RoomConstruction & rc);

	// A set: each construction type is exported once, in ascending id order, however many surfaces
	// use it.
	std::set<unsigned int>		m_constructionIds;
	// The ConstructionInstance fragments of all added surfaces, each after a newline.
	std::string					m_instances;
	// One FixedZone fragment per fixed-temperature surface.
	std::string					m_fixedZones;
	// Instance ids of the surfaces listed as inside, fixed-temperature surfaces included.
	std::vector<unsigned int>	m_insideIds;
	std::vector<unsigned int>	m_outsideIds;
	// For each outside surface the id of its outside interface, in the same order as m_outsideIds.
	std::vector<unsigned int>	m_outsideInterfaceIds;

private:
	std::string outsideInterface(const RoomConstruction & rc, const std::string & zoneId, const std::string & ad);
	std::string window(const RoomConstruction & rc);

	const Database &	m_db;
	// counters are incremented before use: the first ids are 101, 201, 1001 and 2001
	unsigned int		m_instanceId = 100;
	unsigned int		m_interfaceId = 200;
	unsigned int		m_zoneId = 1000;
	unsigned int		m_windowId = 2000;
};


// Example: a first surface of type Outside gets instance 101, outside interface 201 and room-side
// interface 202; a following fixed-temperature surface gets instance 102, zone 1001 and interfaces
// 203 and 204.
void ZoneModelSurfaces::add(const RoomConstruction & rc) {
	m_constructionIds.insert(rc.m_constructionId);
	const unsigned int instanceId = ++m_instanceId;
	std::string interfaces;
	std::string embedded;
	switch (rc.m_type) {
		case RoomConstruction::Outside :
			interfaces = outsideInterface(rc, "0", num(rc.m_ad));
			// outsideInterface() has just incremented the counter, so it holds the outside
			// interface's id, not that of the room-side interface that follows.
			m_outsideInterfaceIds.push_back(m_interfaceId);
			m_outsideIds.push_back(instanceId);
			break;
		case RoomConstruction::FixedTemperature : {
			const unsigned int zoneId = ++m_zoneId;
			interfaces = outsideInterface(rc, BVX::val2string(zoneId), "0");
			m_fixedZones += fillTemplate(ZonavexTemplates::FixedZone,
				{ { "ZoneID", BVX::val2string(zoneId) }, { "Temperature", num(rc.m_zoneT - 273.15) } });
			m_insideIds.push_back(instanceId);
		} break;
		// Any other surface type gets only the room-side interface and counts as inside.
		default :
			m_insideIds.push_back(instanceId);
	}
	interfaces += fillTemplate(ZonavexTemplates::RoomSideInterface,
		{ { "InterfaceID", BVX::val2string(++m_interfaceId) }, { "alpha", num(1/rc.m_R_ui) } });
	// Only outside surfaces with a window id carry a window as embedded object; otherwise the
	// block is inserted empty.
	if (rc.m_type == RoomConstruction::Outside && rc.m_windowId != 0)
		embedded = window(rc);

	// The instance area is m_AW plus m_AF, while the window object gets m_AF alone.
	m_instances += "\n" + fillTemplate(ZonavexTemplates::ConstructionInstance,
		{ { "ID", BVX::val2string(instanceId) }, { "Orientation", num(rc.m_orientation) },
		  { "Inclination", num(rc.m_inclination) }, { "Area", num(rc.m_AW + rc.m_AF) },
		  { "ConstructionTypeID", BVX::val2string(rc.m_constructionId) } },
		{ { "Interfaces", interfaces }, { "EmbeddedObjects", embedded } });
}


std::string ZoneModelSurfaces::outsideInterface(const RoomConstruction & rc, const std::string & zoneId,
												const std::string & ad)
{
	// Outside surfaces pass zone "0" and their m_ad; fixed-temperature surfaces pass their own
	// zone id and "0". alpha is the inverse of m_R_ue.
	return fillTemplate(ZonavexTemplates::OutsideInterface,
		{ { "InterfaceID", BVX::val2string(++m_interfaceId) }, { "ZoneID", zoneId },
		  { "alpha", num(1/rc.m_R_ue) }, { "ad", ad } });
}


std::string ZoneModelSurfaces::window(const RoomConstruction & rc) {
	// An unknown window id aborts the whole export with an exception.
	const WindowType * wt = m_db.windowType(rc.m_windowId);
	if (wt == nullptr)
		throw BVX::Exception("Invalid/unknown window ID.", "[HygrellExport::exportZonavexModel]");
	std::string relativeSHGC;
	// The relative SHGC block is filled only when the window type has a table; otherwise it is
	// inserted empty.
	if (!wt->m_relativeSHGC.empty()) {
		std::vector<double> angles, values;
		wt->relativeSHGC(angles, values);
		relativeSHGC = fillTemplate(ZonavexTemplates::RelativeSHGC,
			{ { "RelativeSHGC_X", numberList(angles) }, { "RelativeSHGC_Y", numberList(values) } });
	}
	// When no shading type is found for the id, the shading factor is written as 1.
	const ShadingType * shading = m_db.shadingType(rc.m_shadingTypeId);
	return fillTemplate(ZonavexTemplates::Window,
		{ { "EmbeddedObjectId", BVX::val2string(++m_windowId) }, { "Area", num(rc.m_AF) },
		  { "GlassFraction", num(wt->m_f) }, { "ThermalTransmittance", num(wt->m_U) },
		  { "SolarHeatGainCoefficient", num(wt->m_g) },
		  { "ShadingFactor", shading != nullptr ? num(shading->m_z) : std::string("1") } },
		{ { "RelativeSHGC", relativeSHGC } });
}

} // namespace


HygrellExport::HygrellExport(const Database * db) :
	m_db(db)
{
}


// Both name helpers throw before any file name is formed when the id is unknown.
BVX::Path HygrellExport::constructionFileName(unsigned int id) const {
	const ConstructionType * ct = m_db->constructionType(id);
	if (ct == nullptr)
		throw BVX::Exception("Unknown/invalid construction type id.", "[HygrellExport::constructionFileName]");
	return exportFileName(ct->m_names, "construction", id, ".h6p");
}


BVX::Path HygrellExport::materialFileName(unsigned int id) const {
	const Material * m = m_db->material(id);
	if (m == nullptr)
		throw BVX::Exception("Unknown/invalid material id.", "[HygrellExport::materialFileName]");
	return exportFileName(m->m_names, "material", id, ".m6");
}


BVX::Path HygrellExport::exportFileName(const QMap<QString, QString> & names, const char * fallback,
										unsigned int id, const char * suffix)
{
	QString name = names.value("en");
	if (name.isEmpty())
		name = names.value("de");
	if (name.isEmpty())
		name = fallback;
	std::string base = safeFileName(name.toStdString());
	const std::string tail = "_" + BVX::val2string(id) + suffix;
	// a longer name no file system takes (the save dialog would not even close on it): the
	// name is cut at a character boundary, the id keeps the file apart
	const std::size_t MAX_FILE_NAME_BYTES = 255;
	// Example: id 17 with ".h6p" makes the tail "_17.h6p" (7 bytes), so a longer base is cut to
	// 248 bytes; if the byte at 248 is a UTF-8 continuation byte (10xxxxxx), keep steps back to
	// the lead byte, so that the whole character is cut off.
	if (base.size() + tail.size() > MAX_FILE_NAME_BYTES) {
		std::size_t keep = MAX_FILE_NAME_BYTES - tail.size();
		while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
			--keep;
		base.resize(keep);
	}
	return BVX::Path(base + tail);
}


std::string HygrellExport::safeFileName(const std::string & name) {
	std::string res(name);
	for (char & c : res) {
		// Bytes of multi-byte UTF-8 characters are 128 or more and pass unchanged; only control
		// bytes, DEL and the listed characters become '_'.
		if (static_cast<unsigned char>(c) < 32 || c == 127 || std::string("/\\:*?\"<>|").find(c) != std::string::npos)
			c = '_';
	}
	return res;
}


void HygrellExport::refuseProblems(const std::vector<std::string> & problems) {
	// Problems are joined with newlines; with none, nothing is thrown.
	std::string text;
	for (const std::string & p : problems)
		text += (text.empty() ? "" : "\n") + p;
	if (!text.empty())
		throw BVX::Exception(text, VALUE_CHECK_FUNCTION_ID);
}


BVX::Path HygrellExport::exportConstruction(unsigned int id, const BVX::Path & targetDir, const BVX::Path & fileName,
											const BVX::Path & materialsDir) const
{
	const char * const FUNC_ID = "[HygrellExport::exportConstruction]";
	const ConstructionType * ct = m_db->constructionType(id);
	if (ct == nullptr)
		throw BVX::Exception("Unknown/invalid construction type id.", FUNC_ID);
	// what the check and the run refuse is not written either, in their words
	refuseProblems(constructionTypeProblems(*ct, *m_db));

	HygrellProject project;
	// A valid fileName is used as given, otherwise the generated one; either is taken relative to
	// targetDir below.
	project.setFilePath(fileName.isValid() ? fileName.str() : constructionFileName(id).str());
	project.setDisplayName(ct->multiLanguageText().toStdString());
	project.setId(static_cast<int>(id));
	project.m_comment = "Generated from Caldoryne.";

	// reference names: two different materials of one display name get their ids appended
	std::map<unsigned int, std::string> referenceNames;
	// Example: materials 4 and 9 both shown as "Brick" become "Brick [4]" and "Brick [9]"; a
	// material used in several layers counts once, since the ids are collected in a set.
	std::map<std::string, std::set<unsigned int> > idsByName;
	for (unsigned int materialId : ct->m_materialIds) {
		const Material * m = m_db->material(materialId);
		if (m == nullptr)
			throw BVX::Exception("Unknown/invalid material id.", FUNC_ID);
		referenceNames[materialId] = materialDisplayName(*m);
		idsByName[referenceNames[materialId]].insert(materialId);
	}
	for (std::pair<const unsigned int, std::string> & ref : referenceNames) {
		if (idsByName[ref.second].size() > 1)
			ref.second += " [" + BVX::val2string(ref.first) + "]";
	}

	for (std::size_t i = 0; i < ct->m_materialIds.size(); ++i) {
		const unsigned int materialId = ct->m_materialIds[i];
		HygrellProject::Layer layer;
		// A layer without a thickness in m_d gets width 0.
		layer.m_width.set("width", i < ct->m_d.size() ? ct->m_d[i] : 0.0, BVX::Unit("m"));
		// Each layer refers to its material file through the ${Materials} placeholder instead of a
		// fixed folder.
		layer.m_materialReference.m_filePath = BVX::Path("${Materials}") / materialFileName(materialId);
		layer.m_materialReference.m_name = referenceNames[materialId];
		project.m_layers.push_back(layer);
	}

	const BVX::Path result = targetDir / BVX::Path(project.m_filePath);
	if (materialsDir.isValid())
		project.m_placeholders["materials"] = materialsDir;
	project.writeXML(result.str());
	return result;
}


std::string HygrellExport::materialFileText(const std::string & encodedName, double rho, double cT, double lambda) {
	std::ostringstream out;
	// Each keyword is written after two spaces, left-aligned in 25 columns and followed by "= ";
	// values use the stream's default formatting of six significant digits.
	const auto key = [&out](const char * keyword) -> std::ostream & {
		return out << "  " << std::left << std::setw(25) << keyword << "= ";
	};
	out << "H6MARLZ! 006.000\n\n";
	out << "[IDENTIFICATION]\n";
	key("NAME") << encodedName << '\n';
	key("FLAGS") << "AIR_TIGHT VAPOR_TIGHT WATER_TIGHT\n\n";
	out << "[STORAGE_BASE_PARAMETERS]\n";
	key("RHO") << rho << " kg/m3\n";
	key("CE") << cT << " J/kgK\n\n\n";
	out << "[TRANSPORT_BASE_PARAMETERS]\n";
	key("LAMBDA") << lambda << " W/mK\n";
	return out.str();
}


BVX::Path HygrellExport::exportMaterial(unsigned int id, const BVX::Path & targetDir) const {
	const char * const FUNC_ID = "[HygrellExport::exportMaterial]";
	const Material * m = m_db->material(id);
	if (m == nullptr)
		throw BVX::Exception("Unknown/invalid material id.", FUNC_ID);
	// The material is checked before its file name is formed or anything is written.
	refuseProblems(materialProblems(*m));
	const BVX::Path result = targetDir / materialFileName(id);
	writeTextFile(result, materialFileText(m->multiLanguageText().toStdString(), m->m_rho, m->m_cT, m->m_lambda), FUNC_ID);
	return result;
}


const char * const HygrellExport::ZONE_EXPORT_RECORD = ".caldoryne-zone-export";

namespace {

// The three folders the zone export stages and installs; both isZoneExportEntry() and the list of
// entries walk them.
const char * const ZONE_SUBFOLDERS[] = { "constructions", "materials", "climate" };

bool isZoneSubfolder(const QString & name) {
	for (const char * sub : ZONE_SUBFOLDERS)
		if (name == sub)
			return true;
	return false;
}

} // namespace


bool HygrellExport::isZoneExportEntry(const QString & relativePath, bool isDir) {
	// Examples: a file "project.xml" or a folder "materials" is an entry, and so is a file
	// "materials/a.m6"; a folder "other", a folder "materials/x" and "a/b/c" are not.
	const QStringList parts = relativePath.split('/');
	if (parts.size() == 1)
		return !isDir || isZoneSubfolder(parts[0]);
	return parts.size() == 2 && !isDir && isZoneSubfolder(parts[0]);
}


bool HygrellExport::exportZonavexModel(const Room & room, const BVX::Path & directory, const BVX::Path & fileName,
									   const ClimateLocationData * location, const ReplaceQuestion & mayReplace,
									   QStringList * leftStagingFolders) const
{
	const char * const FUNC_ID = "[HygrellExport::exportZonavexModel]";
	// The room is checked first, before any folder is touched.
	refuseProjectProblems(room, *m_db);
	if (location == nullptr)
		throw BVX::Exception(BVX::FormatText("Missing climate data for location '%1'.")
							 .arg(room.m_climateDataPath.toStdString()), FUNC_ID);
	// an export killed before its end: the one whose files were being put in place is completed,
	// every staging folder it left goes
	// it replaces only what an earlier export wrote and nobody changed since
	const QString targetDir = QString::fromStdString(directory.str());
	const QtExt::WrittenFilesRecord earlier(targetDir, ZONE_EXPORT_RECORD, "Caldoryne zone export files");
	// An entry counts as written by an earlier export when it is the record file itself or the
	// record shows it unchanged; finishKilledInstalls() is given this test.
	const auto earlierExports = [&earlier](const QString & entry) {
		return entry == ZONE_EXPORT_RECORD || earlier.notWrittenByTheWriter(QStringList(entry)).isEmpty();
	};
	const QStringList completed = QtExt::StagedInstall::finishKilledInstalls(targetDir, ".zone-export-", isZoneExportEntry,
																			 earlierExports, leftStagingFolders);
	if (!completed.isEmpty())
		BVX::BVX_Message(BVX::FormatText("The export in '%1' was left half replaced by an export that was stopped; "
										 "it was made whole: %2.").arg(directory.str()).arg(completed.join(", ").toStdString()),
						 BVX::MSG_WARNING, FUNC_ID, 1);
	// everything is written beside the target first and then put in place at once: a disk that
	// runs full leaves the earlier export whole, not half replaced
	QtExt::StagedInstall::Folder staging(QString::fromStdString((directory / ".zone-export-XXXXXX").str()));
	// The staging folder lies inside the target directory, with the ".zone-export-" prefix that
	// finishKilledInstalls() was given above.
	if (!staging.isValid())
		throw BVX::Exception(BVX::FormatText("Cannot write into export directory '%1': %2.").arg(directory.str())
							 .arg(staging.errorString().toStdString()), FUNC_ID);
	// held while this export works in it: another export's clean-up leaves it alone; its mark
	// first, which tells it from a folder of the user's of that name
	const QtExt::WholeFileWriter::Hold hold(staging.path());
	QString problem;
	if (!QtExt::StagedInstall::markStagingFolder(staging.path(), problem))
		throw BVX::Exception(BVX::FormatText("Cannot write into export directory '%1': %2.").arg(directory.str())
							 .arg(problem.toStdString()), FUNC_ID);
	const BVX::Path stage(staging.path().toStdString());
	const BVX::Path constructionsDir = stage / "constructions";
	const BVX::Path materialsDir = stage / "materials";
	const BVX::Path climateDir = stage / "climate";
	// The three subfolders must exist in the staging folder before any file is written into them.
	for (const BVX::Path & sub : { constructionsDir, materialsDir, climateDir }) {
		if (!QDir().mkpath(QString::fromStdString(sub.str())))
			throw BVX::Exception(BVX::FormatText("Cannot create directory '%1'.").arg(sub.str()), FUNC_ID);
	}

	ZoneModelSurfaces surfaces(*m_db);
	for (const RoomConstruction & rc : room.m_constructions) {
		// surfaces without construction type are left out and use no ids
		if (rc.m_constructionId != 0)
			surfaces.add(rc);
	}

	// the messages name the target, not the staging folder
	try {
		std::string constructionTypes;
		std::set<unsigned int> materialIds;
		// Called with an empty file name and no materials folder, so each type gets its generated
		// name and no "materials" placeholder.
		for (unsigned int id : surfaces.m_constructionIds) {
			const BVX::Path file = exportConstruction(id, constructionsDir, BVX::Path(), BVX::Path());
			const ConstructionType * ct = m_db->constructionType(id);
			constructionTypes += fillTemplate(ZonavexTemplates::ConstructionTypeReference,
				{ { "DisplayName", ct->multiLanguageText().toStdString() }, { "FileName", file.filename().str() } });
			// Material ids are gathered in a set, so a material shared by several types is written
			// once.
			materialIds.insert(ct->m_materialIds.begin(), ct->m_materialIds.end());
		}
		for (unsigned int id : materialIds)
			exportMaterial(id, materialsDir);
		copyClimateFile(room.m_climateDataPath, climateDir);

		// The project refers to the climate file by its file name alone, the name that
		// copyClimateFile() gives the copy.
		const std::string climateFileName = BVX::Path(room.m_climateDataPath.toStdString()).filename().str();
		const std::string project = fillTemplate(ZonavexTemplates::ZonavexProject,
			{ { "Height", num(room.m_height) }, { "Area", num(room.m_area) },
			  { "Created", QDate::currentDate().toString("yyyy-MM-dd").toStdString() },
			  { "Comment", "Generated by Caldoryne (built-in Zonavex-Project-Generator)" },
			  { "RadiationLoadFraction", num(room.m_gammaRad) },
			  { "Latitude", num(location->m_latitude) }, { "Longitude", num(location->m_longitude) },
			  { "Albedo", num(room.m_albedo) },
			  { "InsideConstructionIDs", idList(surfaces.m_insideIds) },
			  { "OutsideConstructionIDs", idList(surfaces.m_outsideIds) },
			  { "OutsideConstructionInterfaceIDs", idList(surfaces.m_outsideInterfaceIds) } },
			{ { "ClimateReference", fillTemplate(ZonavexTemplates::ClimateReference, { { "FileName", climateFileName } }) },
			  { "ConstructionInstances", surfaces.m_instances }, { "ConstructionTypes", constructionTypes },
			  { "FixedZones", surfaces.m_fixedZones } });
		writeTextFile(stage / fileName, project + "\n", FUNC_ID);
	}
	catch (BVX::Exception & ex) {
		throw BVX::Exception(ex, BVX::FormatText("Nothing was exported into '%1'; an earlier export there was left as it was.")
							 .arg(directory.str()), FUNC_ID);
	}

	// Entries to install: every file, hidden ones included, in the three staged subfolders, and
	// then the project file.
	QStringList entries;
	for (const char * sub : ZONE_SUBFOLDERS)
		for (const QString & file : QDir(staging.path() + "/" + sub).entryList(QDir::Files | QDir::Hidden))
			entries << QString(sub) + "/" + file;
	entries << QString::fromStdString(fileName.str());
	// what lies at these names is replaced without a question only where an earlier export put
	// it and nobody changed it since
	const QtExt::WrittenFilesRecord record(targetDir, ZONE_EXPORT_RECORD, "Caldoryne zone export files");
	QStringList usersFiles;
	// Each entry the record does not show as unchanged is turned into a full target path for the
	// question.
	for (const QString & entry : record.notWrittenByTheWriter(entries))
		usersFiles << targetDir + "/" + entry;
	// Without a mayReplace callback, or when it answers no, the export returns false and nothing
	// goes into the target.
	if (!usersFiles.isEmpty() && (!mayReplace || !mayReplace(usersFiles)))
		return false;
	// the record goes in place with the files it names: a moved file keeps what it records
	writeBinaryFile(stage / ZONE_EXPORT_RECORD, record.textWith(entries, staging.path(), true), FUNC_ID);
	// The record file is installed along with the files it names.
	entries << ZONE_EXPORT_RECORD;
	for (const char * sub : ZONE_SUBFOLDERS)
		QDir().mkpath(QString::fromStdString((directory / sub).str()));
	QString failed;
	if (!QtExt::StagedInstall::install(staging.path(), entries, targetDir, failed))
		throw BVX::Exception(BVX::FormatText("Cannot replace '%1'; the earlier export was left as it was.")
							 .arg(failed.toStdString()), FUNC_ID);
	return true;
}


void HygrellExport::copyClimateFile(const QString & climateDataPath, const BVX::Path & climateDir) const {
	// The id names the zone export, the only caller here, so messages point to it.
	const char * const FUNC_ID = "[HygrellExport::exportZonavexModel]";
	// resolved as the simulation does: a user file shadows a built-in one
	const QString source = Climate::resolveClimateFile(m_db->builtinDir() + "/DB_climate",
													   m_db->userDir() + "/DB_climate", climateDataPath);
	// An empty climate path is refused even if resolving it yields an existing file.
	if (climateDataPath.isEmpty() || !QFileInfo(source).isFile())
		throw BVX::Exception(BVX::FormatText("Climate data file '%1' not found.").arg(source.toStdString()), FUNC_ID);
	// The copy keeps only the source's file name, the name the project refers to.
	const BVX::Path target = climateDir / BVX::Path(climateDataPath.toStdString()).filename();
	const QString targetText = QString::fromStdString(target.str());
	// the one opener: a pipe swapped in is refused, not waited for; climate files stay below 512 MB
	std::string content;
	const std::string problem = BVX::read_input_file(QFile::encodeName(source).toStdString(), 512ull*1024*1024, content);
	if (!problem.empty())
		throw BVX::Exception(BVX::FormatText("Cannot read climate data file '%1': %2.").arg(source.toStdString())
							 .arg(problem), FUNC_ID);
	// an earlier copy is replaced only by a complete one
	writeBinaryFile(target, QByteArray::fromStdString(content), FUNC_ID);
}

} // namespace RM
