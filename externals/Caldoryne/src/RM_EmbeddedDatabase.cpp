#include "RM_EmbeddedDatabase.h"

#include <algorithm>

#include <map>
#include <set>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>

#include "RM_Database.h"
#include "RM_RoomConstruction.h"
#include "RM_XMLHelpers.h"

namespace RM {

namespace {

const char * const FUNC_ID = "[Room::readXML]";
/*! Ids below belong to the built-in database. */
const unsigned int BUILTIN_ID_LIMIT = 10000;

typedef std::map<unsigned int, unsigned int> IdMap;

void progress(const BVX::FormatText & text) {
	BVX::BVX_Message(text, BVX::MSG_PROGRESS, FUNC_ID, 1);
}

/*! Reads the items of one list element; every child element is one item. */
template <typename T>
void readSubSection(QXmlStreamReader & reader, std::vector<T> & items) {
	unsigned int count = 0;
	readChildElements(reader, [&](const QString &) {
		T item;
		item.readXML(reader);
		++count;
		// an id outside the range would plant a counter that hands out taken ids
		if (!reader.hasError() && (item.m_id == 0 || item.m_id > Database::MAX_ID))
			reader.raiseError(QString("Invalid id of embedded item '%1', must be between 1 and %2.")
							  .arg(item.name()).arg(Database::MAX_ID));
		if (reader.hasError())
			throw BVX::Exception(BVX::FormatText("%2 (line %3, column %4)\nError reading XML tag #%1.").arg(count)
								 .arg(reader.errorString().toStdString()).arg(static_cast<long long>(reader.lineNumber()))
								 .arg(static_cast<long long>(reader.columnNumber())), "[readSubSection]");
		items.push_back(item);
	});
}

/*! Messages of one item kind. */
struct KindTexts {
	const char * m_heading;
	const char * m_imported;
	const char * m_added;
	const char * m_exists;
	/*! Message for a content match, only materials have one. */
	const char * m_sameParameters;
};

const KindTexts MATERIAL_TEXTS = {
	"Importing materials\n",
	"Importing material '%1' (id #%2) into material database.\n",
	"Adding material '%1' [origID #%2, newID #%3] to database.\n",
	"Imported material '%1'exists already in DB (with ID #%2].\n",
	"DB-Material (id #%1) has same parameters, reusing this material.\n"
};
const KindTexts CONSTRUCTION_TEXTS = {
	"Importing construction types\n",
	"Importing construction type '%1' (id #%2) into database.\n",
	"Adding construction type '%1' [origID #%2, newID #%3] to database.\n",
	"Imported construction type '%1'exists already in DB (with ID #%2].\n",
	nullptr
};
const KindTexts WINDOW_TEXTS = {
	"Importing window types\n",
	"Importing window type '%1' (id #%2) into database.\n",
	"Adding window type '%1' [origID #%2, newID #%3] to database.\n",
	"Imported window type '%1'exists already in DB (with ID #%2].\n",
	nullptr
};
const KindTexts SHADING_TEXTS = {
	"Importing shading types\n",
	"Importing shading type '%1' (id #%2) into database.\n",
	"Adding shading type '%1' [origID #%2, newID #%3] to database.\n",
	"Imported shading type '%1'exists already in DB (with ID #%2].\n",
	nullptr
};

/*! The item with the source's name in brackets after each of its names. */
template <typename T>
T namedCopy(const T & item, const QString & sourceName) {
	T copy = item;
	for (auto it = copy.m_names.begin(); it != copy.m_names.end(); ++it)
		it.value() = QString("%1 (%2)").arg(it.value(), sourceName);
	return copy;
}

/*! The copy under a name no user item of the table has: " (2)", " (3)" ... after each of its names (a
	Load of the project after one of its items changed here brings in another copy of its name). */
template <typename T>
void nameCopyApart(T & copy, const std::map<unsigned int, T> & table) {
	const QMap<QString, QString> names = copy.m_names;
	auto taken = [&table](const QString & name) {
		return std::any_of(table.begin(), table.end(), [&name](const std::pair<const unsigned int, T> & e) {
			return !e.second.m_builtin && e.second.name() == name;
		});
	};
	for (int n = 2; taken(copy.name()); ++n)
		for (auto it = names.begin(); it != names.end(); ++it)
			copy.m_names[it.key()] = QString("%1 (%2)").arg(it.value()).arg(n);
}

/*! The same item under a name the program gave it to tell it apart from another version: kept
	under " (2)" when two windows changed it, or brought in as a copy named after a project. */
template <typename T>
bool isToldApartVersion(const T & inTable, const T & item) {
	return inTable.encodedName() != item.encodedName() && sameItem(item, inTable);
}

/*! A free id something here names for another item (material ids by the layers of construction
	types and the copies of damaged files). */
bool idMeansAnother(const Database & db, const Material & item, unsigned int id) {
	return db.materialIdMeansAnother(id, item);
}

/*! Of the other tables, an id under which a copy of a damaged file holds an entry of another name:
	the entry the file lost there comes back under it when a window that held it writes the files. */
bool idMeansAnother(const Database & db, const ConstructionType & item, unsigned int id) {
	return db.idInCopiesMeansAnother(Database::T_Constructions, id, item.encodedName());
}

bool idMeansAnother(const Database & db, const WindowType & item, unsigned int id) {
	return db.idInCopiesMeansAnother(Database::T_Windows, id, item.encodedName());
}

bool idMeansAnother(const Database & db, const ShadingType & item, unsigned int id) {
	return db.idInCopiesMeansAnother(Database::T_ShadingTypes, id, item.encodedName());
}

/*! The id a copy of a damaged file holds the same item under (only materials are looked up so:
	a layer of the files may name it there); 0 if none. */
unsigned int idInCopies(const Database & db, const Material & item) {
	return db.materialIdInCopies(item);
}

template <typename T>
unsigned int idInCopies(const Database &, const T &) {
	return 0;
}

/*! Merges the items of one kind into its table; returns the map of changed ids. The items of
	versions (ids as read) are added as copies named after the source, where not found; the ids
	of the items that stand for imported ones under the source's name go to namedCopies. */
template <typename T>
IdMap mergeItems(std::vector<T> & items, const std::map<unsigned int, T> & table,
				 Database & db, unsigned int (Database::*add)(T &, unsigned int), const KindTexts & texts,
				 const QString & sourceName, QStringList & copies,
				 const std::set<unsigned int> & versions = std::set<unsigned int>(),
				 std::set<unsigned int> * namedCopies = nullptr)
{
	IdMap idMap;
	if (items.empty())
		return idMap;
	progress(BVX::FormatText(texts.m_heading));
	for (T & item : items) {
		BVX::ScopedMessageIndent indent;
		const unsigned int orig = item.m_id;
		const std::string name = item.name().toStdString();
		// a built-in id known here: the local item is used as it is
		if (orig < BUILTIN_ID_LIMIT && table.find(orig) != table.end())
			continue;

		// a copy added at an earlier merge of the same file is that file's item
		const T named = sourceName.isEmpty() ? item : namedCopy(item, sourceName);
		unsigned int newId = 0;
		bool matched = false;
		for (const auto & e : table) {
			if (e.second == item || (!sourceName.isEmpty() && e.second == named)) {
				newId = e.first;
				matched = true;
				break;
			}
		}
		// the version of this item that the merge of two windows' changes set aside, or a copy
		// of it a Load named after a project
		for (auto it = table.begin(); !matched && it != table.end(); ++it) {
			if (!it->second.m_builtin && isToldApartVersion(it->second, item))
			{
				newId = it->first;
				matched = true;
			}
		}
		if (matched) {
			if (texts.m_sameParameters != nullptr)
				progress(BVX::FormatText(texts.m_sameParameters).arg(newId));
			if (newId != orig)
				BVX::BVX_Message(BVX::FormatText(texts.m_exists).arg(name).arg(newId), BVX::MSG_WARNING, FUNC_ID, 1);
		}
		else if (const unsigned int kept = idInCopies(db, item)) {
			// the material a damaged file lost, back under its id (row M7)
			newId = (db.*add)(item, kept);
			progress(BVX::FormatText(texts.m_added).arg(name).arg(orig).arg(newId));
		}
		else {
			const bool idTaken = table.find(orig) != table.end() || idMeansAnother(db, item, orig);
			// a user item of the same name with other content (the version edited since the
			// project was saved, moved to another id when windows merged their changes) keeps its
			// name to itself: the project's version is the copy named after the project
			const bool nameTaken = !sourceName.isEmpty() && std::any_of(table.begin(), table.end(),
				[&item](const std::pair<const unsigned int, T> & e) {
					return !e.second.m_builtin && e.second.encodedName() == item.encodedName();
				});
			// a construction type built of such a copy is the project's version of it as well
			const bool asCopy = idTaken || nameTaken || (!sourceName.isEmpty() && versions.count(orig) != 0);
			T copy = asCopy ? named : item;
			if (asCopy)
				nameCopyApart(copy, table);
			newId = (db.*add)(copy, orig);
			if (asCopy)
				copies.append(copy.name());
			if (newId == orig)
				progress(BVX::FormatText(texts.m_imported).arg(name).arg(orig));
			else
				progress(BVX::FormatText(texts.m_added).arg(name).arg(orig).arg(newId));
		}
		if (newId != 0 && newId != orig)
			idMap[orig] = newId;
		if (namedCopies != nullptr && !sourceName.isEmpty() && newId != 0
				&& named.encodedName() != item.encodedName()
				&& (table.at(newId).encodedName() == named.encodedName() || table.at(newId).namedAsCopyOf(named)))
			namedCopies->insert(newId);
	}
	return idMap;
}

/*! Replaces each surface's id at most once, by the pair of the id it had before. */
void remapSurfaceIds(std::vector<RoomConstruction> & constructions, unsigned int RoomConstruction::* member,
					 const IdMap & idMap)
{
	for (RoomConstruction & rc : constructions) {
		IdMap::const_iterator it = idMap.find(rc.*member);
		if (it != idMap.end())
			rc.*member = it->second;
	}
}

} // namespace


bool EmbeddedDatabase::empty() const {
	return m_materials.empty() && m_constructionTypes.empty() && m_windowTypes.empty() && m_shadingTypes.empty();
}


void EmbeddedDatabase::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	readChildElements(reader, [&](const QString & tag) {
		try {
			if (tag == "Materials")
				readSubSection(reader, m_materials);
			else if (tag == "ConstructionTypes")
				readSubSection(reader, m_constructionTypes);
			else if (tag == "WindowTypes")
				readSubSection(reader, m_windowTypes);
			else if (tag == "ShadingTypes")
				readSubSection(reader, m_shadingTypes);
			else {
				BVX::BVX_Message("Found unknown element in RoomModelProject tag: " + tag.toStdString(),
								 BVX::MSG_DEBUG, FUNC_ID, 1);
				skipElement(reader);
			}
		}
		catch (BVX::Exception & ex) {
			throw BVX::Exception(ex, BVX::FormatText("Error reading '%1' database section.").arg(tag.toStdString()),
								 FUNC_ID);
		}
	});
}


QStringList EmbeddedDatabase::unknownParts(const QByteArray & bytes) {
	const struct { const char * m_list; Database::Table m_table; } lists[] = {
		{ "Materials", Database::T_Materials }, { "ConstructionTypes", Database::T_Constructions },
		{ "WindowTypes", Database::T_Windows }, { "ShadingTypes", Database::T_ShadingTypes }
	};
	QStringList told;
	const auto tell = [&](long long line, const QString & translated) {
		told << QCoreApplication::translate("Database", "line %1: %2").arg(line).arg(translated);
	};
	QXmlStreamReader reader(bytes);
	while (!reader.atEnd() && !reader.hasError()) {
		reader.readNext();
		if (!reader.isStartElement())
			continue;
		// as the project's reader: the sections of the room and of the assessment are read by theirs
		if (reader.name() == QLatin1String("Room") || reader.name() == QLatin1String("DIN4108_2Assessment_section")) {
			reader.skipCurrentElement();
			continue;
		}
		if (reader.name() != QLatin1String("EmbeddedDataBase"))
			continue;
		readChildElements(reader, [&](const QString & tag) {
			const auto list = std::find_if(std::begin(lists), std::end(lists),
										   [&tag](const auto & l) { return tag == l.m_list; });
			if (list == std::end(lists)) {
				tell(reader.lineNumber(), QCoreApplication::translate("EmbeddedDatabase", "the unknown table '%1'").arg(tag));
				skipElement(reader);
				return;
			}
			readChildElements(reader, [&](const QString &) {
				for (const Database::UnknownPart & p : Database::unknownPartsOfEntry(list->m_table, reader))
					tell(p.m_line, p.m_translated);
			});
		});
	}
	return told;
}


void EmbeddedDatabase::writeXML(QXmlStreamWriter & writer, const Database & db,
								const std::vector<RoomConstruction> & constructions)
{
	std::set<unsigned int> constructionIds, windowIds, shadingIds, materialIds;
	for (const RoomConstruction & rc : constructions) {
		// a surface without construction type is not written, nor are the types it names
		if (rc.m_constructionId == 0)
			continue;
		if (db.constructionType(rc.m_constructionId) != nullptr)
			constructionIds.insert(rc.m_constructionId);
		if (db.windowType(rc.m_windowId) != nullptr)
			windowIds.insert(rc.m_windowId);
		if (db.shadingType(rc.m_shadingTypeId) != nullptr)
			shadingIds.insert(rc.m_shadingTypeId);
	}
	for (unsigned int id : constructionIds)
		for (unsigned int matId : db.constructionType(id)->m_materialIds)
			if (db.material(matId) != nullptr)
				materialIds.insert(matId);

	writer.writeStartElement("EmbeddedDataBase");
	writer.writeStartElement("Materials");
	for (unsigned int id : materialIds)
		db.material(id)->writeXML(writer);
	writer.writeEndElement();
	writer.writeStartElement("ConstructionTypes");
	for (unsigned int id : constructionIds)
		db.constructionType(id)->writeXML(writer);
	writer.writeEndElement();
	writer.writeStartElement("WindowTypes");
	for (unsigned int id : windowIds)
		db.windowType(id)->writeXML(writer);
	writer.writeEndElement();
	writer.writeStartElement("ShadingTypes");
	for (unsigned int id : shadingIds)
		db.shadingType(id)->writeXML(writer);
	writer.writeEndElement();
	writer.writeEndElement();
}


QStringList EmbeddedDatabase::merge(Database & db, std::vector<RoomConstruction> & constructions,
								   const QString & sourceName)
{
	QStringList copies;
	const std::set<unsigned int> versions = mergeMaterials(db, sourceName, copies);
	mergeConstructionTypes(db, constructions, sourceName, copies, versions);
	mergeWindowTypes(db, constructions, sourceName, copies);
	mergeShadingTypes(db, constructions, sourceName, copies);
	return copies;
}


std::set<unsigned int> EmbeddedDatabase::mergeMaterials(Database & db, const QString & sourceName, QStringList & copies) {
	std::set<unsigned int> namedCopies;
	const IdMap idMap = mergeItems(m_materials, db.m_materials, db, &Database::addMaterial, MATERIAL_TEXTS,
								   sourceName, copies, std::set<unsigned int>(), &namedCopies);
	// rewrite the layers before the construction types are compared, so that a construction
	// type whose materials were renumbered can match a local one that uses the new ids
	std::set<unsigned int> versions;
	for (ConstructionType & ct : m_constructionTypes) {
		for (unsigned int & matId : ct.m_materialIds) {
			IdMap::const_iterator it = idMap.find(matId);
			if (it == idMap.end())
				continue;
			progress(BVX::FormatText("Replacing material (ID #%1 -> #%2) in construction type to be imported (ID #%3).\n")
					 .arg(matId).arg(it->second).arg(ct.m_id));
			matId = it->second;
			if (namedCopies.count(matId) != 0)
				versions.insert(ct.m_id);
		}
	}
	return versions;
}


void EmbeddedDatabase::mergeConstructionTypes(Database & db, std::vector<RoomConstruction> & constructions,
											 const QString & sourceName, QStringList & copies,
											 const std::set<unsigned int> & versions)
{
	const IdMap idMap = mergeItems(m_constructionTypes, db.m_constructions, db, &Database::addConstructionType,
								   CONSTRUCTION_TEXTS, sourceName, copies, versions);
	for (RoomConstruction & rc : constructions) {
		IdMap::const_iterator it = idMap.find(rc.m_constructionId);
		if (it == idMap.end())
			continue;
		progress(BVX::FormatText("Replacing construction type (ID #%1 -> #%2) in room definition.\n")
				 .arg(rc.m_constructionId).arg(it->second));
		rc.m_constructionId = it->second;
	}
}


void EmbeddedDatabase::mergeWindowTypes(Database & db, std::vector<RoomConstruction> & constructions,
									   const QString & sourceName, QStringList & copies)
{
	const IdMap idMap = mergeItems(m_windowTypes, db.m_windows, db, &Database::addWindowType, WINDOW_TEXTS,
								   sourceName, copies);
	remapSurfaceIds(constructions, &RoomConstruction::m_windowId, idMap);
}


void EmbeddedDatabase::mergeShadingTypes(Database & db, std::vector<RoomConstruction> & constructions,
										const QString & sourceName, QStringList & copies)
{
	const IdMap idMap = mergeItems(m_shadingTypes, db.m_shadingTypes, db, &Database::addShadingType, SHADING_TEXTS,
								   sourceName, copies);
	remapSurfaceIds(constructions, &RoomConstruction::m_shadingTypeId, idMap);
}

} // namespace RM
