#ifndef RM_EmbeddedDatabaseH
#define RM_EmbeddedDatabaseH

#include <set>
#include <vector>

#include <QStringList>

#include "RM_ConstructionType.h"
#include "RM_Material.h"
#include "RM_ShadingType.h"
#include "RM_WindowType.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RM {

class Database;
class RoomConstruction;

/*! The database items carried inside a project file ("EmbeddedDataBase"), so that a
	project opened on another machine brings its materials and types along.

	After reading, merge() makes every id of the room name an item of the local database
	with the same content: items are recognised (built-in id present, or equal content)
	or added, possibly under new ids, and the references are rewritten.
*/
class EmbeddedDatabase {
public:
	/*! Reads the "EmbeddedDataBase" element at the reader's start element.
		Throws BVX::Exception when one of the four lists cannot be read. */
	void readXML(QXmlStreamReader & reader);

	/*! Writes the "EmbeddedDataBase" element with every item that the surfaces with a
		construction type use (construction, window and shading types and the materials of
		the construction types); the file leaves the other surfaces out. */
	static void writeXML(QXmlStreamWriter & writer, const Database & db,
						 const std::vector<RoomConstruction> & constructions);

	/*! Merges the imported items into db (materials, construction types, window types,
		shading types, in this order) and remaps the ids in the imported construction
		types and in the surfaces. Never removes or changes an existing database item.
		An item whose id holds another item here is added as a copy under a new id; with a
		source name (the project file's), the copy's names get it in brackets, so that the
		lists tell the copy from the item, and a copy so named counts as equal content at
		the next merge, as does the version of the item that the merge of two windows' changes
		kept under its name and " (2)", " (3)" ... A construction type built of such a copy is a
		copy too (a version of the project's, told apart from an item of its name that another
		window may hold). Returns the names of the copies. */
	QStringList merge(Database & db, std::vector<RoomConstruction> & constructions,
					  const QString & sourceName = QString());

	bool empty() const;

	/*! What the "EmbeddedDataBase" of a project file's bytes holds that the readers pass over (an
		attribute, element or text inside an item, as a newer version may write, or a table of another
		name), in the user's language with its line ("line 12: ..."). A Save leaves them out. The items
		are checked against the parts the writer of the user files writes (Database::unknownPartsOfEntry()). */
	static QStringList unknownParts(const QByteArray & bytes);

	std::vector<Material>			m_materials;
	std::vector<ConstructionType>	m_constructionTypes;
	std::vector<WindowType>			m_windowTypes;
	std::vector<ShadingType>		m_shadingTypes;

private:
	/*! The ids as read of the construction types built of a material copy named after the source. */
	std::set<unsigned int> mergeMaterials(Database & db, const QString & sourceName, QStringList & copies);
	void mergeConstructionTypes(Database & db, std::vector<RoomConstruction> & constructions,
								const QString & sourceName, QStringList & copies,
								const std::set<unsigned int> & versions);
	void mergeWindowTypes(Database & db, std::vector<RoomConstruction> & constructions,
						  const QString & sourceName, QStringList & copies);
	void mergeShadingTypes(Database & db, std::vector<RoomConstruction> & constructions,
						   const QString & sourceName, QStringList & copies);
};

} // namespace RM

#endif // RM_EmbeddedDatabaseH
