#include "RM_Database.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_PlatformFiles.h>

#include <QtExt_Directories.h>
#include <QtExt_SystemError.h>
#include "RM_UserDatabaseFiles.h"
#include "RM_XMLHelpers.h"

namespace RM {

namespace {

/*! How the entries of one file were read. */
struct FileReadResult {
	/*! The file ended early or entries were dropped: its content is not fully in the tables. */
	bool	m_incomplete = false;
	/*! Where and what the first part was that the reader could not take. */
	QString	m_firstProblem;

	void notTaken(const QString & problem) {
		if (!m_incomplete)
			m_firstProblem = problem;
		m_incomplete = true;
	}
};

/*! An element of an entry as the writer writes it and the reader takes it: its attributes and the
	elements it may hold. */
struct KnownElement {
	/*! Its tag; "*" for any tag. */
	const char *				m_tag;
	/*! Its attributes; one ending in '*' stands for every name that begins with the part before. */
	std::vector<const char *>	m_attributes;
	std::vector<KnownElement>	m_children;
	/*! It holds text (a list of numbers). */
	bool						m_holdsText = false;

	bool hasTag(const QStringRef & tag) const {
		return m_tag == QLatin1String("*") || tag == QLatin1String(m_tag);
	}

	bool knows(const QStringRef & attribute) const {
		for (const char * a : m_attributes) {
			const QLatin1String name(a);
			const bool prefix = name.endsWith(QLatin1Char('*'));
			if (prefix ? attribute.startsWith(name.chopped(1)) : attribute == name)
				return true;
		}
		return false;
	}
};

// every "w..." attribute of a material is a point of its isotherm (or refused as such)
const KnownElement MATERIAL_ENTRY = { "Material",
	{ "id", "name", "category", "lambda", "rho", "cT", "mu", "w*", "HPCM", "TPCMLow" }, {} };
// every child of "Layers" is a layer, whatever its tag
const KnownElement CONSTRUCTION_ENTRY = { "ConstructionType", { "id", "name" },
	{ { "Layers", {}, { { "*", { "materialId", "d" }, {} } } } } };
const KnownElement SHADING_ENTRY = { "ShadingType", { "id", "name", "z" }, {} };
const KnownElement WINDOW_ENTRY = { "WindowType", { "id", "name", "f", "g", "U" },
	{ { "LinearSpline", { "name" }, { { "X", { "unit" }, {}, true }, { "Y", { "unit" }, {}, true } } } } };


/*! Properties of one table's file. */
struct TableFileInfo {
	const char * m_fileName;
	/*! The list element the writer writes around the entries. */
	const char * m_listName;
	const char * m_elementName;
	const char * m_invalidIdMessage;
	const char * m_functionID;
	const KnownElement * m_entry;
};

const TableFileInfo MATERIAL_FILE		= { "/db_materials.xml", "MaterialList", "Material",
	"Material with name '%1' has an invalid Id.", "Database::readDBMaterials()", &MATERIAL_ENTRY };
const TableFileInfo CONSTRUCTION_FILE	= { "/db_constructions.xml", "ConstructionTypeList", "ConstructionType",
	"ConstructionType with name '%1' has an invalid Id.", "Database::readDBConstructions()", &CONSTRUCTION_ENTRY };
const TableFileInfo SHADING_FILE		= { "/db_shadingTypes.xml", "ShadingTypeList", "ShadingType",
	"ShadingType with name '%1' has an invalid Id.", "Database::readDBShadingTypes()", &SHADING_ENTRY };
const TableFileInfo WINDOW_FILE			= { "/db_windows.xml", "WindowList", "WindowType",
	"WindowType with name '%1' has an invalid Id.", "[Database::readDBWindows]", &WINDOW_ENTRY };


const TableFileInfo & tableInfo(Database::Table t) {
	const TableFileInfo * const infos[Database::NUM_T] = { &MATERIAL_FILE, &CONSTRUCTION_FILE, &WINDOW_FILE, &SHADING_FILE };
	return *infos[t];
}


/*! A part of a user file the reader does not take: its text (in the context "Database") and the
	arguments of its %1, %2. */
struct NotTaken {
	const char *	m_text;
	QStringList		m_args;

	/*! In English (the log's) or in the user's language. */
	QString text(bool translated) const {
		QString t = translated ? QCoreApplication::translate("Database", m_text) : QString(m_text);
		for (const QString & a : m_args)
			t = t.arg(a);
		return t;
	}
};


const NotTaken NO_ID = { QT_TRANSLATE_NOOP("Database", "an entry has no valid id"), {} };
const NotTaken ID_TAKEN = { QT_TRANSLATE_NOOP("Database", "the id of an entry is taken by another entry"), {} };


/*! Tells a part of a user file the reader does not take, with its line; returns the line and the
	part in the user's language. */
QString tellNotTaken(const QString & fileName, long long line, const NotTaken & part, const TableFileInfo & info) {
	BVX::BVX_Message(BVX::FormatText("Error reading database file '%1' at line %2: %3; it is not taken. The file counts as "
									 "damaged: a copy of it is kept.")
					 .arg(fileName.toStdString()).arg(line).arg(part.text(false).toStdString()),
					 BVX::MSG_ERROR, info.m_functionID, 1);
	return QCoreApplication::translate("Database", "line %1: %2").arg(line).arg(part.text(true));
}


QString tellNotTaken(const QString & fileName, const QXmlStreamReader & reader, const TableFileInfo & info) {
	NotTaken part;
	if (reader.isCharacters())
		part = { QT_TRANSLATE_NOOP("Database", "the text '%1' stands between the entries"),
				 { reader.text().toString().trimmed().left(40) } };
	else if (reader.name() == info.m_listName)
		part = { QT_TRANSLATE_NOOP("Database", "the list element '%1' has attributes"), { info.m_listName } };
	else
		part = { QT_TRANSLATE_NOOP("Database", "the element '%1' is no %2 entry"),
				 { reader.name().toString(), info.m_elementName } };
	return tellNotTaken(fileName, reader.lineNumber(), part, info);
}


/*! The token the reader is at is one the writer of user files writes (the list element with no
	attribute but the records of the ids given, of the writes and of the layers' materials, its entries, blanks between them), or none at all (the declaration, comments). A
	list of another name or depth, an entry of another table or of a newer version is no such part.
	inRoot tells whether the list element was met. */
bool isTakenPart(const QXmlStreamReader & reader, const TableFileInfo & info, bool & inRoot) {
	if (reader.isCharacters())
		return reader.isWhitespace();
	if (!reader.isStartElement())
		return true;
	if (reader.name() == info.m_elementName)
		return true;
	if (inRoot || reader.name() != info.m_listName)
		return false;
	inRoot = true;
	for (const QXmlStreamAttribute & a : reader.attributes())
		if (a.name() != QLatin1String(UserDatabaseFiles::IDS_GIVEN) && a.name() != QLatin1String(UserDatabaseFiles::WRITES)
				&& a.name() != QLatin1String(UserDatabaseFiles::LAYER_MATERIALS))
			return false;
	return true;
}


/*! A part inside an entry that its item reader passes over, with its line. */
struct UnknownInEntry {
	long long	m_line;
	NotTaken	m_part;
};


/*! Walks the entry at the reader's start element up to its end element and returns each attribute,
	element and text inside it that the item reader passes over: the writer would leave it out. */
std::vector<UnknownInEntry> unknownInEntry(QXmlStreamReader & reader, const KnownElement & entry) {
	std::vector<UnknownInEntry> found;
	// the elements open inside the entry; null where an unknown one is skipped as a whole
	std::vector<const KnownElement *> open;
	std::vector<QString> openTags;
	const KnownElement * known = &entry;
	while (!reader.hasError()) {
		if (reader.isStartElement()) {
			open.push_back(known);
			openTags.push_back(reader.name().toString());
			if (known != nullptr)
				for (const QXmlStreamAttribute & a : reader.attributes())
					if (!known->knows(a.name()))
						found.push_back({ reader.lineNumber(),
							{ QT_TRANSLATE_NOOP("Database", "the element '%1' has the unknown attribute '%2'"),
							  { reader.name().toString(), a.name().toString() } } });
		}
		if (reader.atEnd())
			break;
		reader.readNext();
		if (reader.isEndElement()) {
			open.pop_back();
			openTags.pop_back();
			if (open.empty())
				break;
			continue;
		}
		if (reader.isCharacters() && !reader.isWhitespace() && open.back() != nullptr && !open.back()->m_holdsText) {
			// the reader stands at the end of the text; the line is the one of its last word
			const QString text = reader.text().toString();
			int end = text.size();
			while (end > 0 && text.at(end - 1).isSpace())
				--end;
			found.push_back({ reader.lineNumber() - text.midRef(end).count('\n'),
				{ QT_TRANSLATE_NOOP("Database", "the element '%1' holds the text '%2'"),
				  { openTags.back(), text.trimmed().left(40) } } });
		}
		if (!reader.isStartElement())
			continue;
		known = nullptr;
		if (open.back() != nullptr) {
			for (const KnownElement & child : open.back()->m_children)
				if (child.hasTag(reader.name()))
					known = &child;
			if (known == nullptr)
				found.push_back({ reader.lineNumber(),
					{ QT_TRANSLATE_NOOP("Database", "the element '%1' holds the unknown element '%2'"),
					  { openTags.back(), reader.name().toString() } } });
		}
	}
	return found;
}


/*! Tells each attribute, element and text inside the entries of a user file that the item readers
	pass over: the next write would leave it out. */
void tellUnknownInEntries(const QString & fileName, const QByteArray & bytes, const TableFileInfo & info,
						  FileReadResult & res)
{
	QXmlStreamReader reader(bytes);
	while (!reader.atEnd() && !reader.hasError()) {
		reader.readNext();
		if (!reader.isStartElement() || reader.name() != QLatin1String(info.m_elementName))
			continue;
		for (const UnknownInEntry & u : unknownInEntry(reader, *info.m_entry))
			res.notTaken(tellNotTaken(fileName, u.m_line, u.m_part, info));
	}
}


/*! Moves a reader of a file's bytes to the start element of its entry number entry (from 1), where it
	stands at entry number passed (0: at the file's start), as the file's own reader counts them. */
void advanceToEntry(QXmlStreamReader & reader, const char * elementName, long long & passed, long long entry) {
	while (passed < entry && !reader.atEnd() && !reader.hasError()) {
		reader.readNext();
		if (!reader.isStartElement() || reader.name() != QLatin1String(elementName))
			continue;
		if (++passed < entry)
			reader.skipCurrentElement();
	}
}


/*! The entry an entry's reader refused at line, with the value it refused where an element on that
	line holds one that is no number under a name the reader's error names. */
NotTaken refusedEntry(const QByteArray & bytes, long long line, const QString & error, unsigned int id) {
	QXmlStreamReader reader(bytes);
	while (!reader.atEnd() && !reader.hasError() && reader.lineNumber() <= line) {
		reader.readNext();
		if (!reader.isStartElement() || reader.lineNumber() != line)
			continue;
		for (const QXmlStreamAttribute & a : reader.attributes()) {
			double value = 0;
			if (error.contains("'" + a.name().toString() + "'") && !parseNumber(a.value().toString(), value))
				return { QT_TRANSLATE_NOOP("Database", "the entry with id %1 holds the value '%2' for '%3', which is no number"),
						 { QString::number(id), a.value().toString(), a.name().toString() } };
		}
	}
	return { QT_TRANSLATE_NOOP("Database", "the entry with id %1 cannot be read: %2"), { QString::number(id), error } };
}


/*! The XML reader's own text for a byte of another encoding (translated by Qt's catalogue). */
const char * const QT_XML_BAD_ENCODING = "Encountered incorrectly encoded content.";


/*! The bytes of a file up to the start of the line where a byte stands that is no UTF-8 although the
	file declares it (the XML reader decodes in blocks and stops before the entries of the first block,
	telling the byte at its end): the entries before it are read as before any other break of the XML.
	badLine: that line, 0 when there is none. */
QByteArray bytesBeforeBadByte(const QByteArray & bytes, long long & badLine) {
	long long column = 0;
	if (!declaresUtf8(bytes) || !findInvalidUtf8(bytes, badLine, column)) {
		badLine = 0;
		return bytes;
	}
	int start = 0;
	for (long long line = 1; line < badLine; ++line)
		start = bytes.indexOf('\n', start) + 1;
	return bytes.left(start);
}


/*! Reads all entries of one file into the table. Exceptions of single items propagate for
	built-in files; for user files they are logged and the item is dropped. */
template <typename T>
FileReadResult readItemFile(const QString & fileName, const TableFileInfo & info,
							std::map<unsigned int, T> & table, bool userFile)
{
	FileReadResult res;
	QByteArray bytes;
	QString reason;
	bool missing = false;
	if (!Database::readFileBytes(fileName, bytes, reason, missing)) {
		if (missing)
			return res;
		BVX::BVX_Message(BVX::FormatText("Cannot open database file '%1': %2").arg(fileName.toStdString())
						 .arg(reason.toStdString()), BVX::MSG_ERROR, info.m_functionID, 1);
		res.notTaken(reason);
		return res;
	}

	long long badLine = 0;
	const QByteArray readable = bytesBeforeBadByte(bytes, badLine);
	QXmlStreamReader reader(readable);
	// each entry of a user file is read by a reader of its own on the same bytes: a value that one
	// refuses (a decimal comma) stops that reader only, and the entries after it are still taken
	std::unique_ptr<QXmlStreamReader> entryReader;
	long long entriesPassed = 0;
	long long entries = 0;
	bool inRoot = false;
	while (!reader.atEnd()) {
		reader.readNext();
		// what the writer never writes would be left out of the file at its next write: a user file
		// that holds it counts as damaged (a copy keeps it)
		if (userFile && !isTakenPart(reader, info, inRoot))
			res.notTaken(tellNotTaken(fileName, reader, info));
		if (!reader.isStartElement() || reader.name() != info.m_elementName)
			continue;
		++entries;
		const long long line = reader.lineNumber();
		T item;
		if (userFile) {
			if (entryReader == nullptr) {
				entryReader.reset(new QXmlStreamReader(readable));
				entriesPassed = 0;
			}
			advanceToEntry(*entryReader, info.m_elementName, entriesPassed, entries);
			bool thrown = false;
			try {
				item.readXML(*entryReader);
			}
			catch (BVX::Exception & ex) {
				ex.writeMsgStackToError();
				BVX::BVX_Message(BVX::FormatText("Entry with id %1 in database file '%2' at line %3 dropped.")
								 .arg(item.m_id).arg(fileName.toStdString()).arg(line), BVX::MSG_ERROR, info.m_functionID, 1);
				res.notTaken(QCoreApplication::translate("Database", "line %1: %2").arg(line)
							 .arg(QCoreApplication::translate("Database", "the entry with id %1 cannot be read")
								  .arg(item.m_id)));
				thrown = true;
			}
			// the file's own reader passes over the entry: broken XML ends the file there
			reader.skipCurrentElement();
			if (reader.hasError())
				break;
			if (thrown || entryReader->hasError()) {
				if (!thrown)
					res.notTaken(tellNotTaken(fileName, entryReader->lineNumber(),
						refusedEntry(readable, entryReader->lineNumber(), entryReader->errorString(), item.m_id), info));
				entryReader.reset();
				continue;
			}
		}
		else {
			item.readXML(reader);
			if (reader.hasError())
				break;
		}

		if (item.m_id == 0) {
			BVX::BVX_Message(BVX::FormatText(info.m_invalidIdMessage).arg(item.name().toStdString()),
							 BVX::MSG_WARNING, info.m_functionID, 1);
			res.notTaken(userFile ? tellNotTaken(fileName, line, NO_ID, info) : QString());
		}
		else if (table.find(item.m_id) != table.end()) {
			BVX::BVX_Message(BVX::FormatText("Definition with name '%1' already exists in database.")
							 .arg(item.name().toStdString()), BVX::MSG_WARNING, info.m_functionID, 1);
			res.notTaken(userFile ? tellNotTaken(fileName, line, ID_TAKEN, info) : QString());
		}
		else {
			item.m_builtin = false;
			table[item.m_id] = item;
		}
	}

	// the end of the bytes read before a byte of another encoding is that byte, on its line (also
	// where the bytes before it are a whole document)
	const bool badByte = badLine > 0 && (!reader.hasError() || reader.error() == QXmlStreamReader::PrematureEndOfDocumentError);
	if (reader.hasError() || badByte) {
		const QString error = badByte ? QCoreApplication::translate("QXmlStream", QT_XML_BAD_ENCODING) : reader.errorString();
		const long long line = badByte ? badLine : reader.lineNumber();
		const std::string err = error.toStdString();
		if (std::string(info.m_elementName) == "Material")
			BVX::BVX_Message(err, BVX::MSG_ERROR, info.m_functionID, 1);
		else if (std::string(info.m_elementName) == "WindowType")
			BVX::BVX_Message("Error reading Window-Database:\n" + err, BVX::MSG_ERROR, info.m_functionID, 1);
		BVX::BVX_Message(BVX::FormatText("Error reading database file '%1' at line %2: %3 The remaining entries of "
										 "this file are skipped.")
						 .arg(fileName.toStdString()).arg(line).arg(err),
						 BVX::MSG_ERROR, info.m_functionID, 1);
		res.notTaken(QCoreApplication::translate("Database", "line %1: %2").arg(line).arg(error));
	}
	// a file that breaks off is told once, at its break
	if (userFile && !reader.hasError() && !badByte)
		tellUnknownInEntries(fileName, bytes, info, res);
	return res;
}


template <typename T>
unsigned int highestId(const std::map<unsigned int, T> & table) {
	return table.empty() ? 0 : table.rbegin()->first;
}


template <typename T>
void markBuiltin(std::map<unsigned int, T> & table) {
	for (auto & e : table)
		e.second.m_builtin = true;
}


template <typename T>
void raiseUserCounter(const std::map<unsigned int, T> & table, unsigned int & counter) {
	for (const auto & e : table)
		if (!e.second.m_builtin && e.first > counter)
			counter = e.first;
}


/*! The next free id above the counter. Never 0, nor a taken id, nor one at or below the counter: an
	id below it may have been given to an entry removed since, which a window or project still names.
	Throws where the counter reached the largest id: no id is left for a new entry. */
template <typename T>
unsigned int nextFreeUserId(const std::map<unsigned int, T> & table, unsigned int & counter) {
	while (counter < Database::MAX_ID) {
		++counter;
		if (table.find(counter) == table.end())
			return counter;
	}
	throw BVX::Exception(BVX::FormatText("No id is left for a new database entry: ids up to the largest one, %1, "
										 "were given.").arg(Database::MAX_ID), "[Database::addItem]");
}


/*! The planted fault of the tools (Database::s_plantIdReuse): the lowest free user id. */
template <typename T>
unsigned int lowestFreeUserId(const std::map<unsigned int, T> & table) {
	unsigned int id = Database::USER_ID_START + 1;
	while (table.find(id) != table.end())
		++id;
	return id;
}


template <typename T>
unsigned int addItem(std::map<unsigned int, T> & table, T & item, unsigned int id, unsigned int & counter) {
	if (id == 0 || id > Database::MAX_ID || table.find(id) != table.end()) {
		id = Database::s_plantIdReuse ? lowestFreeUserId(table) : nextFreeUserId(table, counter);
	}
	item.m_id = id;
	table[id] = item;
	return id;
}


template <typename T>
T * findItem(std::map<unsigned int, T> & table, unsigned int id) {
	typename std::map<unsigned int, T>::iterator it = table.find(id);
	return it == table.end() ? nullptr : &it->second;
}


template <typename T>
const T * findItem(const std::map<unsigned int, T> & table, unsigned int id) {
	typename std::map<unsigned int, T>::const_iterator it = table.find(id);
	return it == table.end() ? nullptr : &it->second;
}


/*! The user entries of a file as it is now; those under a built-in id of the table are dropped. */
template <typename T>
bool readUserItems(const QString & fileName, const TableFileInfo & info, const std::map<unsigned int, T> & table,
				   std::map<unsigned int, T> & items, QString & problem)
{
	items.clear();
	const FileReadResult res = readItemFile(fileName, info, items, true);
	problem = res.m_firstProblem;
	for (const auto & e : table)
		if (e.second.m_builtin)
			items.erase(e.first);
	return !res.m_incomplete;
}

} // namespace


bool Database::s_plantIdReuse = false;


bool Database::readFileBytes(const QString & fileName, QByteArray & bytes, QString & reason, bool & missing) {
	std::string content;
	int openError = 0;
	const std::string problem = BVX::read_input_file(QFile::encodeName(fileName).toStdString(), MAX_FILE_BYTES,
													 content, &openError);
	missing = openError == ENOENT;
	bytes = QByteArray::fromStdString(content);
	reason = QtExt::SystemError::inputFileText(QString::fromStdString(problem));
	return problem.empty();
}


Database::Database() {
	clear();
}


void Database::clear() {
	m_modified = false;
	m_materials.clear();
	m_constructions.clear();
	m_windows.clear();
	m_shadingTypes.clear();
	m_damagedAtRead.clear();
	m_copiesAtRead.clear();
	m_copyFailuresAtRead.clear();
	m_damageAtRead.clear();
	m_materialsInCopies.clear();
	m_materialIdsInCopies.clear();
	m_layerMaterialsSeen.clear();
	for (unsigned int i = 0; i < NUM_T; ++i) {
		m_namesInCopies[i].clear();
		m_synced[i].clear();
		m_movedAtLoad[i].clear();
		m_namesMetAtLoad[i].clear();
		m_stamps[i] = QtExt::FileStamp();
		m_copiesSeen[i].clear();
		m_highestBuiltinId[i] = 0;
		m_highestUserId[i] = USER_ID_START;
		m_idsGiven[i] = USER_ID_START;
		m_lastWrite[i].clear();
		m_recordSeen[i] = USER_ID_START;
	}
}


void Database::reload() {
	clear();
	readDatabase();
}


void Database::setDirectories(const QString & builtinDir, const QString & userDir) {
	m_builtinDir = builtinDir;
	m_userDir = userDir;
}


QString Database::builtinDir() const {
	return m_builtinDir.isEmpty() ? QtExt::Directories::databasesDir() : m_builtinDir;
}


QString Database::userDir() const {
	return m_userDir.isEmpty() ? QtExt::Directories::userDataDir() : m_userDir;
}


void Database::readDirectory(const QString & dir, bool userFiles) {
	struct Step {
		const TableFileInfo & m_info;
		FileReadResult m_result;
	};
	Step steps[] = {
		{ MATERIAL_FILE, readItemFile(dir + MATERIAL_FILE.m_fileName, MATERIAL_FILE, m_materials, userFiles) },
		{ CONSTRUCTION_FILE, readItemFile(dir + CONSTRUCTION_FILE.m_fileName, CONSTRUCTION_FILE, m_constructions, userFiles) },
		{ SHADING_FILE, readItemFile(dir + SHADING_FILE.m_fileName, SHADING_FILE, m_shadingTypes, userFiles) },
		{ WINDOW_FILE, readItemFile(dir + WINDOW_FILE.m_fileName, WINDOW_FILE, m_windows, userFiles) }
	};
	if (!userFiles)
		return;
	for (const Step & s : steps)
		if (s.m_result.m_incomplete) {
			QString reason;
			m_damagedAtRead.append(dir + s.m_info.m_fileName);
			m_damageAtRead.append(s.m_result.m_firstProblem);
			m_copiesAtRead.append(UserDatabaseFiles::keepCopyOfDamagedFile(dir + s.m_info.m_fileName, &reason));
			m_copyFailuresAtRead.append(reason);
		}
}


void Database::readDatabase() {
	const char * const FUNC_ID = "Database::readDatabase()";
	const QString dbDir = builtinDir();
	BVX::BVX_Message(BVX::FormatText("Reading databases from DB dir: '%1'.\n").arg(dbDir.toStdString()),
					 BVX::MSG_PROGRESS, FUNC_ID, 1);
	readDirectory(dbDir, false);

	markBuiltin(m_materials);
	markBuiltin(m_constructions);
	markBuiltin(m_windows);
	markBuiltin(m_shadingTypes);
	m_highestBuiltinId[T_Materials] = std::max(m_highestBuiltinId[T_Materials], highestId(m_materials));
	m_highestBuiltinId[T_Constructions] = std::max(m_highestBuiltinId[T_Constructions], highestId(m_constructions));
	m_highestBuiltinId[T_Windows] = std::max(m_highestBuiltinId[T_Windows], highestId(m_windows));
	m_highestBuiltinId[T_ShadingTypes] = std::max(m_highestBuiltinId[T_ShadingTypes], highestId(m_shadingTypes));

	const QString usrDir = userDir();
	BVX::BVX_Message(BVX::FormatText("Reading databases from user DB dir: '%1'.\n").arg(usrDir.toStdString()),
					 BVX::MSG_PROGRESS, FUNC_ID, 1);
	readDirectory(usrDir, true);

	raiseUserCounter(m_materials, m_highestUserId[T_Materials]);
	raiseUserCounter(m_constructions, m_highestUserId[T_Constructions]);
	raiseUserCounter(m_windows, m_highestUserId[T_Windows]);
	raiseUserCounter(m_shadingTypes, m_highestUserId[T_ShadingTypes]);
	UserDatabaseFiles::reserveNamedIds(*this);
	UserDatabaseFiles::markSynced(*this);
}


bool Database::hasUserChanges() const {
	return UserDatabaseFiles::hasChanges(*this);
}


bool Database::writeDatabase(QString * reason, bool rewriteAll) {
	const UserDatabaseFiles::Outcome res = UserDatabaseFiles(*this).write(rewriteAll);
	if (!res.m_ok && reason != nullptr)
		*reason = res.m_reason;
	return res.m_ok;
}


QString Database::fileName(Table t) {
	return QString(tableInfo(t).m_fileName).mid(1);
}


std::vector<Database::UnknownPart> Database::unknownPartsOfEntry(Table t, QXmlStreamReader & reader) {
	std::vector<UnknownPart> parts;
	for (const UnknownInEntry & u : unknownInEntry(reader, *tableInfo(t).m_entry))
		parts.push_back({ u.m_line, u.m_part.text(true) });
	return parts;
}


bool Database::readUserFile(const QString & fileName, std::map<unsigned int, Material> & items, QString & problem) const {
	return readUserItems(fileName, MATERIAL_FILE, m_materials, items, problem);
}


bool Database::readUserFile(const QString & fileName, std::map<unsigned int, ConstructionType> & items, QString & problem) const {
	return readUserItems(fileName, CONSTRUCTION_FILE, m_constructions, items, problem);
}


bool Database::readUserFile(const QString & fileName, std::map<unsigned int, WindowType> & items, QString & problem) const {
	return readUserItems(fileName, WINDOW_FILE, m_windows, items, problem);
}


bool Database::readUserFile(const QString & fileName, std::map<unsigned int, ShadingType> & items, QString & problem) const {
	return readUserItems(fileName, SHADING_FILE, m_shadingTypes, items, problem);
}


Material * Database::material(unsigned int id) { return findItem(m_materials, id); }
const Material * Database::material(unsigned int id) const { return findItem(m_materials, id); }
ConstructionType * Database::constructionType(unsigned int id) { return findItem(m_constructions, id); }
const ConstructionType * Database::constructionType(unsigned int id) const { return findItem(m_constructions, id); }
WindowType * Database::windowType(unsigned int id) { return findItem(m_windows, id); }
const WindowType * Database::windowType(unsigned int id) const { return findItem(m_windows, id); }
ShadingType * Database::shadingType(unsigned int id) { return findItem(m_shadingTypes, id); }
const ShadingType * Database::shadingType(unsigned int id) const { return findItem(m_shadingTypes, id); }


unsigned int Database::addMaterial(Material & item, unsigned int id) {
	m_modified = true;
	// an id something names for another material (rows M4, M7) or the files gave before (rows F1 to F4)
	if (materialIdMeansAnother(id, item) || idGivenBefore(T_Materials, id, item.encodedName()))
		id = 0;
	return addItem(m_materials, item, id, m_highestUserId[T_Materials]);
}


unsigned int Database::addConstructionType(ConstructionType & item, unsigned int id) {
	m_modified = true;
	// an id a copy of a damaged file holds for another entry (row M7) or the files gave before (rows F1 to F4)
	if (idInCopiesMeansAnother(T_Constructions, id, item.encodedName()) || idGivenBefore(T_Constructions, id, item.encodedName()))
		id = 0;
	return addItem(m_constructions, item, id, m_highestUserId[T_Constructions]);
}


unsigned int Database::addWindowType(WindowType & item, unsigned int id) {
	m_modified = true;
	if (idInCopiesMeansAnother(T_Windows, id, item.encodedName()) || idGivenBefore(T_Windows, id, item.encodedName()))
		id = 0;
	return addItem(m_windows, item, id, m_highestUserId[T_Windows]);
}


unsigned int Database::addShadingType(ShadingType & item, unsigned int id) {
	m_modified = true;
	if (idInCopiesMeansAnother(T_ShadingTypes, id, item.encodedName()) || idGivenBefore(T_ShadingTypes, id, item.encodedName()))
		id = 0;
	return addItem(m_shadingTypes, item, id, m_highestUserId[T_ShadingTypes]);
}


bool Database::materialIdMeansAnother(unsigned int id, const Material & item) const {
	return m_materials.count(id) == 0 && materialIdNamedForAnother(id, item, m_constructions);
}


bool Database::materialIdNamedForAnother(unsigned int id, const Material & item,
										 const std::map<unsigned int, ConstructionType> & constructions) const
{
	if (id == 0)
		return false;
	const std::map<unsigned int, Material>::const_iterator kept = m_materialsInCopies.find(id);
	// a copy may hold an older version of the same material (edited since): the name tells it
	if (kept != m_materialsInCopies.end())
		return kept->second.encodedName() != item.encodedName();
	// a copy holds a material there that cannot be read whole: another one
	if (m_materialIdsInCopies.count(id) != 0)
		return true;
	for (const auto & c : constructions)
		if (std::find(c.second.m_materialIds.begin(), c.second.m_materialIds.end(), id) != c.second.m_materialIds.end())
			return true;
	return false;
}


unsigned int Database::materialIdInCopies(const Material & item) const {
	for (const auto & kept : m_materialsInCopies)
		if (m_materials.count(kept.first) == 0 && kept.second == item)
			return kept.first;
	return 0;
}


bool Database::idInCopiesMeansAnother(Table t, unsigned int id, const QString & encodedName) const {
	const std::map<unsigned int, QString>::const_iterator kept = m_namesInCopies[t].find(id);
	return kept != m_namesInCopies[t].end() && kept->second != encodedName;
}


bool Database::idGivenBefore(Table t, unsigned int id, const QString & encodedName) const {
	if (id <= USER_ID_START || id > m_idsGiven[t])
		return false;
	const bool held = t == T_Materials ? m_materials.count(id) != 0 : t == T_Constructions ? m_constructions.count(id) != 0
					: t == T_Windows ? m_windows.count(id) != 0 : m_shadingTypes.count(id) != 0;
	if (held)
		return false;
	// the entry a damaged file lost there, brought back: the same one
	if (t == T_Materials) {
		const std::map<unsigned int, Material>::const_iterator kept = m_materialsInCopies.find(id);
		return kept == m_materialsInCopies.end() || kept->second.encodedName() != encodedName;
	}
	const std::map<unsigned int, QString>::const_iterator kept = m_namesInCopies[t].find(id);
	return kept == m_namesInCopies[t].end() || kept->second != encodedName;
}


void Database::reserveId(Table t, unsigned int id) {
	if (id > m_highestUserId[t] && id <= MAX_ID)
		m_highestUserId[t] = id;
}


void Database::removeMaterial(unsigned int id) {
	std::map<unsigned int, Material>::iterator it = m_materials.find(id);
	Q_ASSERT(it != m_materials.end());
	Q_ASSERT(!it->second.m_builtin);
	m_materials.erase(it);
	m_modified = true;
}


void Database::removeConstructionType(unsigned int id) {
	std::map<unsigned int, ConstructionType>::iterator it = m_constructions.find(id);
	Q_ASSERT(it != m_constructions.end());
	Q_ASSERT(!it->second.m_builtin);
	m_constructions.erase(it);
	m_modified = true;
}


void Database::removeWindowType(unsigned int id) {
	std::map<unsigned int, WindowType>::iterator it = m_windows.find(id);
	Q_ASSERT(it != m_windows.end());
	Q_ASSERT(!it->second.m_builtin);
	m_windows.erase(it);
	m_modified = true;
}


void Database::removeShadingType(unsigned int id) {
	std::map<unsigned int, ShadingType>::iterator it = m_shadingTypes.find(id);
	Q_ASSERT(it != m_shadingTypes.end());
	Q_ASSERT(!it->second.m_builtin);
	m_shadingTypes.erase(it);
	m_modified = true;
}


QString Database::noConstructionText() {
	return QCoreApplication::translate("Database", "No Construction");
}


QString Database::noWindowText() {
	return QCoreApplication::translate("Database", "No Window");
}


QString Database::noShadingText() {
	return QCoreApplication::translate("Database", "No Shading");
}

} // namespace RM
