#ifndef RM_DatabaseH
#define RM_DatabaseH

#include <map>
#include <set>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QtExt_FileStamp.h>

#include "RM_ConstructionType.h"
#include "RM_Material.h"
#include "RM_ShadingType.h"
#include "RM_WindowType.h"

class QXmlStreamReader;

namespace RM {

/*! The four tables of database entries: materials, construction types, window types
	and shading types. Each table holds built-in entries (read from the databases directory,
	never written) and user entries (read from and written to the user data directory).

	Lookups hand out pointers into the tables, valid until the entry is removed or the
	database reloaded. The tables are read through UserDatabaseFiles::read().
*/
class Database {
public:
	/*! Index of a table in m_highestBuiltinId and m_highestUserId. */
	enum Table {
		T_Materials,
		T_Constructions,
		T_Windows,
		T_ShadingTypes,
		NUM_T
	};

	/*! A fault planted for the tools that check the user files (userdb-stress --plant-id-reuse): new
		entries take the lowest free user id, one a removal freed included. The program never sets it. */
	static bool s_plantIdReuse;

	/*! First id counter of user entries; new user entries get ids above it. */
	static const unsigned int USER_ID_START = 10000;
	/*! Largest id of any entry: ids pass through int in Qt item data and spin boxes. */
	static constexpr unsigned int MAX_ID = 2147483647;
	/*! Largest database file read: thousands of entries take a few MB. */
	static constexpr unsigned long long MAX_FILE_BYTES = 64ull*1024*1024;

	/*! Reads a database file (built-in or user) whole through the one opener of input files:
		no wait for a named pipe, no device, nothing beyond MAX_FILE_BYTES. True with the bytes;
		false with the reason, and missing set when there is no such file. */
	static bool readFileBytes(const QString & fileName, QByteArray & bytes, QString & reason, bool & missing);

	Database();

	/*! Writes the user entries into the four files of the user directory through
		UserDatabaseFiles::write() (merged with what other windows wrote meanwhile, as a set, under
		the folder's lock). False when the files could not be written; *reason then names the file
		and why. */
	bool writeDatabase(QString * reason = nullptr, bool rewriteAll = false);
	/*! A user entry was added, changed or removed since the user files were read or last written. */
	bool hasUserChanges() const;

	/*! Directories to read from and write to instead of the standard ones;
		an empty text selects the standard directory. */
	void setDirectories(const QString & builtinDir, const QString & userDir);
	/*! Directory of the built-in files (default: QtExt::Directories::databasesDir()). */
	QString builtinDir() const;
	/*! Directory of the user files (default: QtExt::Directories::userDataDir()). */
	QString userDir() const;

	Material * material(unsigned int id);
	const Material * material(unsigned int id) const;
	ConstructionType * constructionType(unsigned int id);
	const ConstructionType * constructionType(unsigned int id) const;
	WindowType * windowType(unsigned int id);
	const WindowType * windowType(unsigned int id) const;
	ShadingType * shadingType(unsigned int id);
	const ShadingType * shadingType(unsigned int id) const;

	/*! Stores a copy of item under id, or under a new user id when id is 0, above MAX_ID or taken.
		The item receives its final id, which is returned. Throws BVX::Exception when no
		user id is free. */
	unsigned int addMaterial(Material & item, unsigned int id);
	unsigned int addConstructionType(ConstructionType & item, unsigned int id);
	unsigned int addWindowType(WindowType & item, unsigned int id);
	unsigned int addShadingType(ShadingType & item, unsigned int id);

	/*! A material id without entry that something still names for another material than item:
		a copy kept of a damaged file holds a material of another name under it, or no copy knows it and a
		construction type's layer names it. addMaterial() gives such an id to no item. */
	bool materialIdMeansAnother(unsigned int id, const Material & item) const;
	/*! As materialIdMeansAnother(), whether the table holds id or not, with the layers of constructions
		(the construction types of the files, say) as those that name ids. */
	bool materialIdNamedForAnother(unsigned int id, const Material & item,
								   const std::map<unsigned int, ConstructionType> & constructions) const;

	/*! The id under which a copy kept of a damaged file holds a material equal to item, where the
		table has none; 0 when no copy does. */
	unsigned int materialIdInCopies(const Material & item) const;

	/*! An id of table t (not materials) without entry under which a copy kept of a damaged file holds
		an entry of another name than encodedName: the entry the file lost there, not this one.
		addConstructionType(), addWindowType() and addShadingType() give such an id to no item. */
	bool idInCopiesMeansAnother(Table t, unsigned int id, const QString & encodedName) const;

	/*! Removes a user entry; the id must exist and the entry must not be built-in. */
	void removeMaterial(unsigned int id);
	void removeConstructionType(unsigned int id);
	void removeWindowType(unsigned int id);
	void removeShadingType(unsigned int id);

	/*! New entries of the table get ids above id: an id something still names (a construction
		type's layer, a project's surface) never names a new entry. */
	void reserveId(Table t, unsigned int id);

	/*! A user id of table t that the user files gave before (up to m_idsGiven) and no entry holds now:
		a window or project that read the entry it was given to still names it by that id, so another
		item than that one (of another name than encodedName where a copy of a damaged file keeps it) is
		never given it. add...() give such an id to no item. */
	bool idGivenBefore(Table t, unsigned int id, const QString & encodedName) const;

	void setModified(bool modified) { m_modified = modified; }
	bool isModified() const { return m_modified; }

	/*! A part inside an entry that the item reader of its table passes over, so that a writer leaves it
		out: its line and what it is, in the user's language. */
	struct UnknownPart {
		long long	m_line;
		QString		m_translated;
	};
	/*! Walks the entry of table t at the reader's start element up to its end element and returns each
		attribute, element and text inside it that the item reader passes over (the parts the writer writes
		are known): the one check of the user files' entries and the items a project embeds. */
	static std::vector<UnknownPart> unknownPartsOfEntry(Table t, QXmlStreamReader & reader);

	/*! Name of a table's file in the built-in and the user directory ("db_materials.xml" ...). */
	static QString fileName(Table t);

	static QString noConstructionText();
	static QString noWindowText();
	static QString noShadingText();

	/*! The tables were changed since the last reload. */
	bool									m_modified;
	std::map<unsigned int, Material>			m_materials;
	std::map<unsigned int, ConstructionType>	m_constructions;
	std::map<unsigned int, WindowType>			m_windows;
	std::map<unsigned int, ShadingType>			m_shadingTypes;
	/*! Largest id of a built-in entry, per table. */
	unsigned int							m_highestBuiltinId[NUM_T];
	/*! Counter for new user ids, per table. */
	unsigned int							m_highestUserId[NUM_T];
	/*! Per table, the highest id the user files knew as given when this window last read or wrote
		them (the id they record, or of an entry they held): an entry removed since keeps its id to
		itself. USER_ID_START where they knew none. */
	unsigned int							m_idsGiven[NUM_T];
	/*! Per table, the token of the newest write the user file recorded when this window last read or
		wrote it (empty where it recorded none), and the highest id the file's root and entries named
		then: a file that lacks that write later was replaced, one whose record is lower went down. */
	QString									m_lastWrite[NUM_T];
	unsigned int							m_recordSeen[NUM_T];

private:
	friend class UserDatabaseFiles;

	/*! Empties all tables and reads the built-in and user files again; unsaved changes are lost.
		Only through UserDatabaseFiles::read(), which reads the set under the lock of the folder
		and tells the damage found. */
	void reload();
	/*! Reads the built-in files, then the user files. Throws BVX::Exception when an item of
		a built-in file fails; broken user entries are logged and dropped. */
	void readDatabase();

	/*! Reads the user entries of a table's file as it is now (those under a built-in id of this
		database are dropped); false when the file could not be read completely, with the line and
		the first part the reader could not take in problem. */
	bool readUserFile(const QString & fileName, std::map<unsigned int, Material> & items, QString & problem) const;
	bool readUserFile(const QString & fileName, std::map<unsigned int, ConstructionType> & items,
					  QString & problem) const;
	bool readUserFile(const QString & fileName, std::map<unsigned int, WindowType> & items, QString & problem) const;
	bool readUserFile(const QString & fileName, std::map<unsigned int, ShadingType> & items, QString & problem) const;

	/*! Reads the four files of one directory. */
	void readDirectory(const QString & dir, bool userFiles);
	void clear();

	QString		m_builtinDir;
	QString		m_userDir;
	/*! Each user entry's XML as the user files held it when read or last written here, per table. */
	std::map<unsigned int, QByteArray>	m_synced[NUM_T];
	/*! Per table, entries of another window that a Load moved off the id of an own entry: their
		id here -> the id the files hold them under, and their XML when moved. */
	std::map<unsigned int, std::pair<unsigned int, QByteArray>>	m_movedAtLoad[NUM_T];
	/*! Per table, the names a Load brought in from the files while this window held an entry of its
		own under them: the close tells those apart (the user did not name them alike). */
	std::set<QString>					m_namesMetAtLoad[NUM_T];
	/*! The user files as read or last written here, per table. */
	QtExt::FileStamp					m_stamps[NUM_T];
	/*! User files the last reload could not read completely, and beside each the name of the
		copy kept of it (empty when none could be made) and why not. */
	QStringList							m_damagedAtRead;
	QStringList							m_copiesAtRead;
	QStringList							m_copyFailuresAtRead;
	/*! Beside each file of m_damagedAtRead, the line and the first part the reader could not take. */
	QStringList							m_damageAtRead;
	/*! The materials the copies kept of damaged files hold, by id (the first copy's where several do). */
	std::map<unsigned int, Material>	m_materialsInCopies;
	/*! Every material id the copies of damaged files hold, read from their text (also behind an error). */
	std::set<unsigned int>				m_materialIdsInCopies;
	/*! Per table, the ids of the entries the copies of damaged files hold, with the names their
		text gives (also behind an error; the first copy's where several do). */
	std::map<unsigned int, QString>		m_namesInCopies[NUM_T];
	/*! Per table, the copies kept of damaged versions of its user file when this window last read
		that file whole or wrote it: a copy made since tells of entries the file lost to the damage. */
	std::set<QString>					m_copiesSeen[NUM_T];
	/*! The materials the construction types file recorded for its layers (material id -> encoded name)
		when this window last read or wrote it, with those it kept: a close records them still for the
		materials no file holds where a hand edit took the record from the file meanwhile. */
	std::map<unsigned int, QString>		m_layerMaterialsSeen;
};

} // namespace RM

#endif // RM_DatabaseH
