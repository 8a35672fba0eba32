#include <cerrno>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>

#include <QtExt_WholeFileWriter.h>

#include <RM_Database.h>
#include <RM_EmbeddedDatabase.h>
#include <RM_RoomConstruction.h>
#include <RM_UserDatabaseFiles.h>
#include <RM_XMLHelpers.h>

#include "QtExt_HostileSetRecords.h"
#include "RM_TestSupport.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using RMTest::MessageCapture;

namespace {

void writeFile(const QString & path, const QString & content) {
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
	QTextStream(&f) << content;
}

QString readFile(const QString & path) {
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly))
		return QString();
	return QString::fromUtf8(f.readAll());
}

QString material(unsigned int id, const QString & name, const QString & extra = QString()) {
	return QString("<Material id='%1' name='%2' lambda='1' rho='1000' cT='1000' %3/>").arg(id).arg(name, extra);
}

/*! Built-in and user directory in one temporary folder. */
class DatabaseDirs : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_builtin = m_tmp.path() + "/builtin";
		m_user = m_tmp.path() + "/user";
		QDir().mkpath(m_builtin);
		QDir().mkpath(m_user);
		m_db.setDirectories(m_builtin, m_user);
	}

	QTemporaryDir	m_tmp;
	QString			m_builtin;
	QString			m_user;
	RM::Database	m_db;
};

/*! All items of a table written to text, for comparing tables. */
template <typename T>
QString tableText(const std::map<unsigned int, T> & table) {
	QString xml;
	QXmlStreamWriter writer(&xml);
	for (const auto & e : table) {
		writer.writeTextElement("builtin", e.second.m_builtin ? "1" : "0");
		e.second.writeXML(writer);
	}
	writer.writeEndDocument();
	return xml;
}

} // namespace


TEST(Database, idAllocationForNewUserItems) {
	RM::Database db;
	RM::ShadingType s;
	EXPECT_EQ(db.addShadingType(s, 0), 10001u);
	EXPECT_EQ(s.m_id, 10001u);
	EXPECT_TRUE(db.isModified());
	EXPECT_EQ(db.addShadingType(s, 10002), 10002u);
	EXPECT_EQ(db.addShadingType(s, 10003), 10003u);
	EXPECT_EQ(db.addShadingType(s, 42), 42u);			// free id kept, counter untouched
	EXPECT_EQ(db.addShadingType(s, 0), 10004u);			// counter 10001 -> skips taken 10002, 10003
	EXPECT_EQ(db.addShadingType(s, 10002), 10005u);		// taken id: next free
	EXPECT_EQ(db.addShadingType(s, 42), 10006u);
	EXPECT_EQ(db.m_shadingTypes.size(), 7u);
	for (const auto & e : db.m_shadingTypes)
		EXPECT_EQ(e.first, e.second.m_id);

	// tables count independently
	RM::Material m;
	m.setEncodedName("M");
	EXPECT_EQ(db.addMaterial(m, 0), 10001u);

	EXPECT_EQ(db.shadingType(0), nullptr);
	EXPECT_EQ(db.shadingType(9), nullptr);
	db.removeShadingType(42);
	EXPECT_EQ(db.shadingType(42), nullptr);
	EXPECT_EQ(RM::Database::noShadingText(), QString("No Shading"));
}


TEST(Database, noIdIsGivenTwiceWhereTheCounterReachedTheLargest) {
	RM::Database db;
	RM::ShadingType s;
	db.m_highestUserId[RM::Database::T_ShadingTypes] = RM::Database::MAX_ID - 2;
	EXPECT_EQ(db.addShadingType(s, 0), RM::Database::MAX_ID - 1);
	EXPECT_EQ(db.addShadingType(s, 10002), 10002u);		// a free id asked for is kept
	EXPECT_EQ(db.addShadingType(s, 0), RM::Database::MAX_ID);
	db.removeShadingType(RM::Database::MAX_ID - 1);
	// no id is left above the counter: the lowest free one, or the one freed, may name a removed entry
	const std::map<unsigned int, RM::ShadingType> before = db.m_shadingTypes;
	for (unsigned int asked : { 0u, 10002u, RM::Database::MAX_ID, 4294967295u }) {
		SCOPED_TRACE(asked);
		EXPECT_THROW(db.addShadingType(s, asked), BVX::Exception);
		EXPECT_EQ(db.m_shadingTypes.size(), before.size());
	}
	// a counter raised beyond the range by a user file behaves alike
	db.m_highestUserId[RM::Database::T_ShadingTypes] = 4294967295u;
	EXPECT_THROW(db.addShadingType(s, 0), BVX::Exception);
	for (const auto & e : db.m_shadingTypes)
		EXPECT_EQ(e.first, e.second.m_id);
}

TEST_F(DatabaseDirs, userItemsAfterBuiltinItems) {
	writeFile(m_builtin + "/db_materials.xml",
			  "<MaterialList>" + material(5, "Builtin five") + material(7, "Builtin seven") + "</MaterialList>");
	writeFile(m_user + "/db_materials.xml",
			  "<MaterialList>" + material(5, "User five") + material(500, "User 500") +
			  material(0, "No id") + "<Group><Deep>" + material(10007, "Nested") + "</Deep></Group></MaterialList>");
	MessageCapture capture;
	RM::UserDatabaseFiles(m_db).read();

	ASSERT_EQ(m_db.m_materials.size(), 4u);
	EXPECT_EQ(m_db.material(5)->name(), QString("Builtin five"));
	EXPECT_TRUE(m_db.material(5)->m_builtin);
	EXPECT_FALSE(m_db.material(500)->m_builtin);
	EXPECT_FALSE(m_db.material(10007)->m_builtin);
	EXPECT_EQ(m_db.m_highestBuiltinId[RM::Database::T_Materials], 7u);
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, "Definition with name 'User five' already exists in database."), 1u);
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, "Material with name 'No id' has an invalid Id."), 1u);
	EXPECT_FALSE(m_db.isModified());

	// new user ids above all stored user ids
	RM::Material m;
	m.setEncodedName("New");
	EXPECT_EQ(m_db.addMaterial(m, 0), 10008u);

	// the dropped entries are kept in a backup before the file is rewritten
	ASSERT_TRUE(m_db.writeDatabase());
	EXPECT_TRUE(readFile(m_user + "/db_materials.xml.bak").contains("User five"));
	EXPECT_FALSE(readFile(m_user + "/db_materials.xml").contains("User five"));
	EXPECT_FALSE(readFile(m_user + "/db_materials.xml").contains("Builtin"));
}


TEST_F(DatabaseDirs, userIdBelowLimitKeepsCounter) {
	writeFile(m_user + "/db_shadingTypes.xml", "<ShadingTypeList><ShadingType id='500' name='S' z='0.5'/></ShadingTypeList>");
	RM::UserDatabaseFiles(m_db).read();
	ASSERT_NE(m_db.shadingType(500), nullptr);
	EXPECT_FALSE(m_db.shadingType(500)->m_builtin);
	RM::ShadingType s;
	EXPECT_EQ(m_db.addShadingType(s, 0), 10001u);
	EXPECT_FALSE(QFile::exists(m_user + "/db_shadingTypes.xml.bak"));
}


TEST_F(DatabaseDirs, writeThenReloadGivesEqualTables) {
	writeFile(m_builtin + "/db_materials.xml", "<MaterialList>" + material(1, "en:Concrete|de:Beton") + "</MaterialList>");
	writeFile(m_builtin + "/db_windows.xml", "<WindowList><WindowType id='5' name='W' f='0.7' g='0.6' U='1.3'/></WindowList>");
	RM::UserDatabaseFiles(m_db).read();

	RM::Material m;
	m.setEncodedName("en:Brick|de:Ziegel");
	m.m_category = 3;
	m.m_lambda = 0.81;
	m.m_rho = 1800;
	m.m_cT = 1000;
	m.m_mu = 10;
	m.init({ 0, 0.5, 0.8, 0.92, 1 }, { 0, 4, 9, 10.35, 250 });
	m_db.addMaterial(m, 0);
	RM::ConstructionType ct;
	ct.setEncodedName("en:Wall|de:Wand");
	ct.m_materialIds = { 1, m.m_id };
	ct.m_d = { 0.2, 0.365 };
	m_db.addConstructionType(ct, 0);
	RM::WindowType w;
	w.m_relativeSHGC.setValues({ 0, 45, 90 }, { 1, 0.9, 0 });
	m_db.addWindowType(w, 5);	// taken by the built-in entry
	EXPECT_EQ(w.m_id, 10001u);
	RM::ShadingType s("en:Blind|de:Jalousie", 0.25);
	m_db.addShadingType(s, 77);

	ASSERT_TRUE(m_db.writeDatabase());
	const QString materials = tableText(m_db.m_materials);
	const QString constructions = tableText(m_db.m_constructions);
	const QString windows = tableText(m_db.m_windows);
	const QString shadings = tableText(m_db.m_shadingTypes);

	RM::Database other;
	other.setDirectories(m_builtin, m_user);
	RM::UserDatabaseFiles(other).read();
	EXPECT_EQ(tableText(other.m_materials), materials);
	EXPECT_EQ(tableText(other.m_constructions), constructions);
	EXPECT_EQ(tableText(other.m_windows), windows);
	EXPECT_EQ(tableText(other.m_shadingTypes), shadings);
	EXPECT_EQ(other.material(m.m_id)->m_sorptionIsotherm.x(), m.m_sorptionIsotherm.x());
	EXPECT_TRUE(readFile(m_user + "/db_windows.xml").contains("<WindowList"));
	EXPECT_FALSE(readFile(m_user + "/db_windows.xml").contains("id=\"5\""));	// built-in never written
	EXPECT_TRUE(other.m_windows.at(5).m_builtin);
}


TEST_F(DatabaseDirs, writeFailureIsReported) {
	RM::ShadingType s;
	m_db.addShadingType(s, 0);
	// a directory in place of a file: the file cannot be written
	QDir().mkpath(m_user + "/db_materials.xml");
	EXPECT_FALSE(m_db.writeDatabase());
	// the files are replaced as a set: none of the others is written either
	EXPECT_FALSE(QFile::exists(m_user + "/db_shadingTypes.xml"));

	// a file in place of the user directory
	writeFile(m_tmp.path() + "/blocked", "x");
	m_db.setDirectories(m_builtin, m_tmp.path() + "/blocked/user");
	EXPECT_FALSE(m_db.writeDatabase());

	// missing parent directories are created
	m_db.setDirectories(m_builtin, m_tmp.path() + "/a/b/c");
	EXPECT_TRUE(m_db.writeDatabase());
	EXPECT_TRUE(QFile::exists(m_tmp.path() + "/a/b/c/db_constructions.xml"));
	EXPECT_TRUE(readFile(m_tmp.path() + "/a/b/c/db_shadingTypes.xml").contains("ShadingType id=\"10001\""));
}


TEST_F(DatabaseDirs, malformedUserFileKeepsEarlierEntriesAndBackup) {
	const QString content = "<ConstructionTypeList>"
		"<ConstructionType id='10001' name='A'><Layers/></ConstructionType>"
		"<ConstructionType id='10002' name='B'><Layers><Layer materialId='1' d='bad'/></Layers></ConstructionType>"
		"<ConstructionType id='10003' name='C'><Layers/></ConstructionType>"
		"</ConstructionTypeList>";
	writeFile(m_user + "/db_constructions.xml", content);
	writeFile(m_user + "/db_windows.xml", "<WindowList><WindowType id='10001' name='W' f='0.7' g='0.6' U='1'>"
										  "<unclosed></WindowType></WindowList>");
	MessageCapture capture;
	RM::UserDatabaseFiles(m_db).read();
	EXPECT_NE(m_db.constructionType(10001), nullptr);
	EXPECT_EQ(m_db.constructionType(10002), nullptr);
	// a value that is no number stops its entry only; broken XML stops the file
	EXPECT_NE(m_db.constructionType(10003), nullptr);
	EXPECT_EQ(m_db.windowType(10001), nullptr);
	EXPECT_EQ(capture.count(BVX::MSG_ERROR, (m_user + "/db_constructions.xml").toStdString()), 1u);
	EXPECT_EQ(capture.count(BVX::MSG_ERROR, (m_user + "/db_windows.xml").toStdString()), 1u);
	EXPECT_EQ(capture.count(BVX::MSG_ERROR, "Error reading Window-Database:\n"), 1u);
	EXPECT_EQ(readFile(m_user + "/db_constructions.xml.bak"), content);

	ASSERT_TRUE(m_db.writeDatabase());
	// the backup still holds everything the user had, the file what could be read
	EXPECT_TRUE(readFile(m_user + "/db_constructions.xml.bak").contains("name='B'"));
	EXPECT_FALSE(readFile(m_user + "/db_constructions.xml").contains("name=\"B\""));
	EXPECT_TRUE(readFile(m_user + "/db_constructions.xml").contains("name=\"C\""));
}


TEST_F(DatabaseDirs, exceptionOfOneUserItemDropsOnlyThatItem) {
	// w50 above w80: the reversed isotherm cannot be built and the material throws
	writeFile(m_user + "/db_materials.xml", "<MaterialList>" + material(10001, "Good") +
			  material(10002, "Broken", "w80='10' wsat='100' w50='12'") + material(10003, "After") + "</MaterialList>");
	MessageCapture capture;
	ASSERT_NO_THROW(RM::UserDatabaseFiles(m_db).read());
	EXPECT_NE(m_db.material(10001), nullptr);
	EXPECT_EQ(m_db.material(10002), nullptr);
	EXPECT_NE(m_db.material(10003), nullptr);
	EXPECT_GE(capture.count(BVX::MSG_ERROR, "Error initializing reversed Sorption Isotherm spline"), 1u);
	EXPECT_EQ(capture.count(BVX::MSG_ERROR, "Entry with id 10002"), 1u);
	EXPECT_TRUE(QFile::exists(m_user + "/db_materials.xml.bak"));
}


TEST_F(DatabaseDirs, exceptionInBuiltinFilePropagates) {
	writeFile(m_builtin + "/db_materials.xml", "<MaterialList>" +
			  material(1, "Broken", "w80='10' wsat='100' w50='12'") + "</MaterialList>");
	MessageCapture capture;
	EXPECT_THROW(RM::UserDatabaseFiles(m_db).read(), BVX::Exception);
}


TEST(Database, shippedBuiltinFiles) {
	const QString dir = QString(CALDORYNE_SOURCE_DIR) + "/resources";
	QTemporaryDir emptyUser;
	RM::Database db;
	db.setDirectories(dir, emptyUser.path());
	MessageCapture capture;
	ASSERT_NO_THROW(RM::UserDatabaseFiles(db).read());
	for (const auto & m : capture.m_messages)
		EXPECT_TRUE(m.m_type != BVX::MSG_WARNING && m.m_type != BVX::MSG_ERROR) << m.m_text;

	// the default room: outside wall 7, inside wall 9, floor/ceiling 11, window 5, shading 2
	for (unsigned int id : { 7u, 9u, 11u }) {
		const RM::ConstructionType * ct = db.constructionType(id);
		ASSERT_NE(ct, nullptr) << id;
		EXPECT_TRUE(ct->isValid(db)) << id;
		EXPECT_FALSE(ct->m_d.empty()) << id;
		// moisture balance: every material carries sorption data
		for (unsigned int matId : ct->m_materialIds)
			EXPECT_TRUE(db.material(matId)->hasSorptionData()) << "construction " << id << " material " << matId;
	}
	ASSERT_NE(db.windowType(5), nullptr);
	EXPECT_TRUE(db.windowType(5)->isValid());
	EXPECT_FALSE(db.windowType(5)->m_relativeSHGC.empty());
	ASSERT_NE(db.shadingType(2), nullptr);
	EXPECT_TRUE(db.shadingType(2)->isValid());

	// an insulated outside wall, a massive inside wall
	double U = 0, mass = 0, cap = 0;
	ASSERT_TRUE(db.constructionType(7)->UValue(U, db, 0.13, 0.04));
	EXPECT_LT(U, 0.5);
	ASSERT_TRUE(db.constructionType(9)->arealMassAndHeatCapacity(mass, cap, db));
	EXPECT_GT(mass, 100);

	EXPECT_FALSE(db.m_materials.empty());
	for (const auto & e : db.m_materials) {
		EXPECT_LT(e.first, 10000u);
		EXPECT_TRUE(e.second.isValid()) << e.first;
		EXPECT_FALSE(e.second.nameForLanguage("en").isEmpty()) << e.first;
		EXPECT_FALSE(e.second.nameForLanguage("de").isEmpty()) << e.first;
	}
	for (const auto & e : db.m_constructions) {
		EXPECT_LT(e.first, 10000u);
		EXPECT_TRUE(e.second.isValid(db)) << e.first;
	}
	for (const auto & e : db.m_windows) {
		EXPECT_LT(e.first, 10000u);
		EXPECT_TRUE(e.second.isValid()) << e.first;
	}
	for (const auto & e : db.m_shadingTypes) {
		EXPECT_LT(e.first, 10000u);
		EXPECT_TRUE(e.second.isValid()) << e.first;
	}
	// sorption data given as w80 and wsat only
	EXPECT_FALSE(readFile(dir + "/db_materials.xml").contains("w92"));
}


namespace {

/*! A user material of the name (and rho) added to db; its id. */
unsigned int addMaterial(RM::Database & db, const QString & name, double rho = 1000) {
	RM::Material m;
	m.setEncodedName(name);
	m.m_lambda = 1;
	m.m_rho = rho;
	m.m_cT = 1000;
	return db.addMaterial(m, 0);
}

/*! A construction type of one layer of the material added to db; its id. */
unsigned int addWall(RM::Database & db, const QString & name, unsigned int materialId) {
	RM::ConstructionType ct;
	ct.setEncodedName(name);
	ct.m_materialIds = { materialId };
	ct.m_d = { 0.1 };
	return db.addConstructionType(ct, 0);
}

} // namespace


/*! Two databases on one user folder, as two windows: each read the files before the other wrote. */
class SharedUserFiles : public DatabaseDirs {
protected:
	void SetUp() override {
		DatabaseDirs::SetUp();
		writeFile(m_user + "/db_materials.xml", "<MaterialList>" + material(10001, "Shared") + "</MaterialList>");
		RM::UserDatabaseFiles(m_db).read();
		m_other.setDirectories(m_builtin, m_user);
		RM::UserDatabaseFiles(m_other).read();
	}

	RM::Database	m_other;
};


TEST_F(SharedUserFiles, aMaterialOneRemovedStaysWhileTheOthersConstructionUsesIt) {
	addWall(m_other, "Other wall", 10001);
	ASSERT_TRUE(m_other.writeDatabase());
	m_db.removeMaterial(10001);
	ASSERT_TRUE(m_db.writeDatabase());

	RM::Database fresh;
	fresh.setDirectories(m_builtin, m_user);
	RM::UserDatabaseFiles(fresh).read();
	ASSERT_EQ(fresh.m_constructions.size(), 1u);
	EXPECT_EQ(fresh.m_constructions.begin()->second.m_materialIds, std::vector<unsigned int>{10001});
	ASSERT_NE(fresh.material(10001), nullptr);
	EXPECT_EQ(fresh.material(10001)->name(), QString("Shared"));
}


TEST_F(SharedUserFiles, itemsBothAddedUnderOneIdKeepTheirMaterials) {
	const unsigned int otherMat = addMaterial(m_other, "Other material");
	addWall(m_other, "Other wall", otherMat);
	const unsigned int ownMat = addMaterial(m_db, "Own material");
	addWall(m_db, "Own wall", ownMat);
	ASSERT_EQ(otherMat, ownMat);
	ASSERT_TRUE(m_other.writeDatabase());
	ASSERT_TRUE(m_db.writeDatabase());

	RM::Database fresh;
	fresh.setDirectories(m_builtin, m_user);
	RM::UserDatabaseFiles(fresh).read();
	std::map<QString, QString> wallMaterial;
	for (const auto & e : fresh.m_constructions) {
		ASSERT_EQ(e.second.m_materialIds.size(), 1u);
		const RM::Material * m = fresh.material(e.second.m_materialIds[0]);
		ASSERT_NE(m, nullptr) << e.second.name().toStdString();
		wallMaterial[e.second.name()] = m->name();
	}
	const std::map<QString, QString> expected{ { "Own wall", "Own material" }, { "Other wall", "Other material" } };
	EXPECT_EQ(wallMaterial, expected);
	EXPECT_EQ(fresh.m_materials.size(), 3u);
	// the material written first keeps its id: construction types of the files name it by it
	EXPECT_EQ(fresh.material(otherMat)->name(), QString("Other material"));
}


namespace {

using RMTest::readBytes;
using RMTest::writeBytes;

using RMTest::userNames;

/*! Construction type name -> name of the material of its first layer ("none" where no material has its id). */
std::map<QString, QString> firstLayerMaterials(const RM::Database & db) {
	std::map<QString, QString> layers;
	for (const auto & ct : db.m_constructions) {
		const RM::Material * m = db.material(ct.second.m_materialIds.at(0));
		layers[ct.second.name()] = m == nullptr ? QString("none") : m->name();
	}
	return layers;
}

/*! The names of the user materials, each as often as it is there. */
std::multiset<QString> userMaterialNames(const RM::Database & db) {
	std::multiset<QString> names;
	for (const auto & m : db.m_materials)
		if (!m.second.m_builtin)
			names.insert(m.second.name());
	return names;
}

/*! The names of the construction types, each as often as it is there. */
std::multiset<QString> constructionNames(const RM::Database & db) {
	std::multiset<QString> names;
	for (const auto & e : db.m_constructions)
		names.insert(e.second.name());
	return names;
}

/*! The user materials are the newer "Stone" and its older version as the copy "Stone (p.rmxml)",
	each once, and the wall is built of the copy. */
void expectStoneOnceAsTheCopy(const RM::Database & d, unsigned int wall, unsigned int copy) {
	std::map<QString, double> materials;
	for (const auto & m : d.m_materials) {
		if (!m.second.m_builtin)
			materials[m.second.name()] = m.second.m_rho;
	}
	EXPECT_EQ(materials, (std::map<QString, double>{ { "Stone", 900 }, { "Stone (p.rmxml)", 700 } }));
	ASSERT_NE(d.constructionType(wall), nullptr);
	EXPECT_EQ(d.constructionType(wall)->m_materialIds, std::vector<unsigned int>{ copy });
}

/*! m_db and m_other are two windows on the user folder. */
class UserDatabaseFilesTest : public DatabaseDirs {
protected:
	void SetUp() override {
		DatabaseDirs::SetUp();
		m_other.setDirectories(m_builtin, m_user);
	}

	void TearDown() override {
		RM::UserDatabaseFiles::s_afterRename = nullptr;
		RM::UserDatabaseFiles::s_lockWaitMs = 30000;
	}

	RM::Database fresh() const {
		RM::Database db;
		db.setDirectories(m_builtin, m_user);
		RM::UserDatabaseFiles(db).read();
		return db;
	}

	QString materialsFile() const { return m_user + "/db_materials.xml"; }

	/*! An empty user folder and two windows that read it. */
	void startOnAnEmptyFolder(RM::Database & db, RM::Database & other) {
		QDir(m_user).removeRecursively();
		QDir().mkpath(m_user);
		for (RM::Database * d : { &db, &other }) {
			d->setDirectories(m_builtin, m_user);
			RM::UserDatabaseFiles(*d).read();
		}
	}

	/*! A third window that reads the user folder. */
	void startAThird(RM::Database & third) {
		third.setDirectories(m_builtin, m_user);
		RM::UserDatabaseFiles(third).read();
	}

	/*! An empty user folder and three windows that read it: m_db, m_other and third. */
	void startThreeOnAnEmptyFolder(RM::Database & third) {
		startOnAnEmptyFolder(m_db, m_other);
		startAThird(third);
	}

	/*! A hand edit that puts a '<' before every name: the file breaks at its first entry. */
	static void breakEveryName(const QString & path) {
		writeBytes(path, readBytes(path).replace("name=\"", "name=\"<"));
	}

	/*! When this window Loads around the close of a window started on a damaged file. */
	enum LoadAroundTheirClose { NoLoad, LoadOnTheDamagedFile, LoadAfterTheirClose };
	static const char * described(LoadAroundTheirClose load) {
		return load == NoLoad ? "close" : load == LoadOnTheDamagedFile ? "Load on the damaged file, then close"
																	   : "Load after their close, then close";
	}

	/*! A hand edit cuts the materials file before the material id; late starts on the cut file. The
		file records no ids given nor writes, as one an earlier version wrote: late gives the ids it lost anew. */
	void cutMaterialsBeforeAndStart(unsigned int id, RM::Database & late) {
		const QByteArray whole = withoutWrites(withoutIdsGiven(readBytes(materialsFile())));
		const int cut = whole.indexOf(QString("<Material id=\"%1\"").arg(id).toUtf8());
		ASSERT_GT(cut, 0);
		writeBytes(materialsFile(), whole.left(cut));
		startAThird(late);
	}

	/*! The bytes of a user file without the record of the ids given, as an earlier version wrote it. */
	static QByteArray withoutIdsGiven(const QByteArray & bytes) {
		return QString::fromUtf8(bytes).remove(QRegularExpression(" highestIdGiven=\"[0-9]*\"")).toUtf8();
	}

	/*! The bytes of a user file without the record of its writes, as an earlier version wrote it. */
	static QByteArray withoutWrites(const QByteArray & bytes) {
		return QString::fromUtf8(bytes).remove(QRegularExpression(" writes=\"[^\"]*\"")).toUtf8();
	}

	/*! Late's close, with this window's Load on the damaged file before it or after it, as load says. */
	void closeLateAround(RM::Database & late, LoadAroundTheirClose load) {
		if (load == LoadOnTheDamagedFile) {
			ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		}
		ASSERT_TRUE(RM::UserDatabaseFiles(late).write().m_ok);
		if (load == LoadAfterTheirClose) {
			ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		}
	}

	RM::Database	m_other;
};


/*! A file cut short, broken or emptied while the window is open is no evidence that another
	window removed its entries: the close and the Load keep what the window holds, keep a copy
	of the damaged file and say so. */
TEST_F(UserDatabaseFilesTest, damagedFileKeepsTheEntriesTheWindowHolds) {
	QByteArray whole = "<?xml version='1.0'?>\n<MaterialList>\n";
	for (unsigned int i = 1; i <= 5; ++i)
		whole += material(10000 + i, QString("H%1").arg(i)).toUtf8() + "\n";
	whole += "</MaterialList>\n";
	struct Case {
		const char *	m_name;
		QByteArray		m_damaged;
	};
	const Case cases[] = {
		{ "cut before H3", whole.left(whole.indexOf("<Material id='10003'") + 12) },
		{ "XML error in H2's name", QByteArray(whole).replace("name='H2'", "name='H<2'") },
		{ "emptied", QByteArray() },
	};
	const std::set<QString> all{ "H1", "H2", "H3", "H4", "H5", "NEW" };
	for (const Case & c : cases) {
		for (bool viaLoad : { false, true }) {
			SCOPED_TRACE(std::string(c.m_name) + (viaLoad ? ", Load then close" : ", close"));
			writeBytes(materialsFile(), whole);
			QFile::remove(materialsFile() + ".bak");
			RM::UserDatabaseFiles(m_db).read();
			writeBytes(materialsFile(), c.m_damaged);
			addMaterial(m_db, "NEW");
			RM::UserDatabaseFiles::Outcome out;
			if (viaLoad) {
				out = RM::UserDatabaseFiles(m_db).refresh();
				EXPECT_EQ(userNames(m_db.m_materials), all);
				EXPECT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
			}
			else {
				out = RM::UserDatabaseFiles(m_db).write();
				EXPECT_TRUE(out.m_ok) << out.m_reason.toStdString();
			}
			EXPECT_EQ(out.m_damagedFiles, QStringList{ materialsFile() });
			EXPECT_EQ(out.m_copiesOfDamaged, QStringList{ materialsFile() + ".bak" });
			EXPECT_TRUE(out.hasNotices());
			EXPECT_EQ(readBytes(materialsFile() + ".bak"), c.m_damaged);
			EXPECT_EQ(userNames(fresh().m_materials), all);
		}
		// a window without changes of its own mends the file at its close as well
		RM::UserDatabaseFiles(m_db).read();
		writeBytes(materialsFile(), c.m_damaged);
		const RM::UserDatabaseFiles::Outcome out = RM::UserDatabaseFiles(m_db).write();
		EXPECT_EQ(out.m_damagedFiles, QStringList{ materialsFile() });
		EXPECT_EQ(userNames(fresh().m_materials), all);
	}
}


/*! Whatever rename a kill stops the write after, the files hold a consistent set: every
	construction type names a material of the files, and the one it was made of (told by its rho). */
TEST_F(UserDatabaseFilesTest, everyStateBetweenTheRenamesIsAConsistentSet) {
	struct Case {
		const char *					m_name;
		std::function<void(RM::Database &, RM::Database &)>	m_before;
		std::map<QString, double>		m_rhoOf;
		std::set<QString>				m_finalMaterials;
	};
	const Case cases[] = {
		{ "a construction type and its material removed, others added",
		  [](RM::Database & db, RM::Database &) {
			  const unsigned int m1 = addMaterial(db, "M1", 1100);
			  const unsigned int c1 = addWall(db, "C1", m1);
			  ASSERT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
			  db.removeConstructionType(c1);
			  db.removeMaterial(m1);
			  addWall(db, "C2", addMaterial(db, "M2", 1200));
		  },
		  { { "C1", 1100 }, { "C2", 1200 } }, { "M2" } },
		{ "both added a material under one id",
		  [](RM::Database & db, RM::Database & other) {
			  addWall(other, "Other wall", addMaterial(other, "Other material", 1100));
			  ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
			  addWall(db, "Own wall", addMaterial(db, "Own material", 1200));
		  },
		  { { "Other wall", 1100 }, { "Own wall", 1200 } }, { "Other material", "Own material" } },
		{ "both changed a material, the other window its construction type too",
		  [](RM::Database & db, RM::Database & other) {
			  const unsigned int shared = addMaterial(db, "Shared", 1000);
			  const unsigned int wall = addWall(db, "Wall", shared);
			  ASSERT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
			  RM::UserDatabaseFiles(other).read();
			  other.material(shared)->m_rho = 500;
			  other.constructionType(wall)->m_d = { 0.3 };
			  ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
			  db.material(shared)->m_rho = 700;
		  },
		  { { "Wall", 500 } }, { "Shared", "Shared (2)" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		for (const QString & f : QDir(m_user).entryList(QDir::Files))
			QFile::remove(m_user + "/" + f);
		RM::Database db, other;
		db.setDirectories(m_builtin, m_user);
		other.setDirectories(m_builtin, m_user);
		RM::UserDatabaseFiles(db).read();
		RM::UserDatabaseFiles(other).read();
		c.m_before(db, other);
		int renames = 0;
		RM::UserDatabaseFiles::s_afterRename = [&](const QString & fileName) {
			++renames;
			// read as a reader that does not wait for the lock the write holds would
			RM::UserDatabaseFiles::s_lockWaitMs = 0;
			const RM::Database state = fresh();
			RM::UserDatabaseFiles::s_lockWaitMs = 30000;
			for (const auto & ct : state.m_constructions)
				for (unsigned int id : ct.second.m_materialIds) {
					ASSERT_NE(state.material(id), nullptr) << ct.second.name().toStdString() << " after "
														   << fileName.toStdString();
					EXPECT_EQ(state.material(id)->m_rho, c.m_rhoOf.at(ct.second.name()))
						<< ct.second.name().toStdString() << " after " << fileName.toStdString();
				}
		};
		ASSERT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
		RM::UserDatabaseFiles::s_afterRename = nullptr;
		EXPECT_GE(renames, 2);
		EXPECT_EQ(userNames(fresh().m_materials), c.m_finalMaterials);
	}
}


/*! The temporary files of closes killed before their renames go at the next read or write;
	the user files, their copies and other files stay. */
/*! A rename that fails in the middle of the write (a folder made at a later file's name after the
	files were written beside their targets) takes the set back: the write fails, and every other
	file holds its old bytes, as the message of the failure says. */
TEST_F(UserDatabaseFilesTest, aRenameFailingInTheMiddleLeavesEveryFileAsItWas) {
	RM::UserDatabaseFiles(m_db).read();
	addMaterial(m_db, "en:Brick|de:Ziegel", 1800);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	const QStringList names{ "db_materials.xml", "db_constructions.xml", "db_windows.xml" };
	std::map<QString, QString> before;
	for (const QString & name : names)
		before[name] = readFile(m_user + "/" + name);

	addWall(m_db, "en:Wall|de:Wand", addMaterial(m_db, "en:Lime|de:Kalk", 1600));
	RM::ShadingType shade("en:Blind|de:Jalousie", 0.25);
	m_db.addShadingType(shade, 0);
	const QString shading = m_user + "/db_shadingTypes.xml";
	int renames = 0;
	RM::UserDatabaseFiles::s_afterRename = [&](const QString &) {
		if (renames++ == 0) {
			QFile::remove(shading);
			ASSERT_TRUE(QDir().mkpath(shading + "/in the way"));
		}
	};
	const RM::UserDatabaseFiles::Outcome out = RM::UserDatabaseFiles(m_db).write();
	RM::UserDatabaseFiles::s_afterRename = nullptr;
	EXPECT_FALSE(out.m_ok);
	EXPECT_GE(renames, 1);
	EXPECT_TRUE(out.m_reason.contains("db_shadingTypes.xml")) << out.m_reason.toStdString();
	EXPECT_FALSE(out.m_reason.contains("Not put back")) << out.m_reason.toStdString();
	for (const QString & name : names)
		EXPECT_EQ(readFile(m_user + "/" + name), before[name]) << name.toStdString();
	QDir(shading).removeRecursively();
}


TEST_F(UserDatabaseFilesTest, strayFilesOfKilledWritersAreRemoved) {
	const QStringList strays{ ".db_materials.xml.k3j2q.caldoryne-tmp", ".db_windows.xml.bak.k3j2q.caldoryne-tmp",
							  ".db_shadingTypes.xml.1x2y3z.caldoryne-tmp" };
	// the user's own copies, numbered copies of damaged files, another file's temporaries
	const QStringList kept{ "db_materials.xml", "db_materials.xml.bak", "db_materials.xml.2.bak", "db_materials.xml.AbC123",
							"db_materials.xml.AbC1234", "db_constructions.xml.bak.Zz9Yy8", ".db_windows.xml.bak.k3j2q.tmp",
							"notes.txt", ".p.rmxml.bak.k3j2q.caldoryne-tmp", ".db_materials.xml.K3J.caldoryne-tmp" };
	for (const QString & f : strays + kept)
		writeBytes(m_user + "/" + f, f == "db_materials.xml" ? "<MaterialList/>" : "x");
	for (bool viaWrite : { false, true }) {
		SCOPED_TRACE(viaWrite ? "write" : "read");
		for (const QString & f : strays)
			writeBytes(m_user + "/" + f, "x");
		if (viaWrite) {
			addMaterial(m_db, "New");
			EXPECT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
		}
		else
			RM::UserDatabaseFiles(m_db).read();
		for (const QString & f : strays)
			EXPECT_FALSE(QFile::exists(m_user + "/" + f)) << f.toStdString();
		for (const QString & f : kept)
			EXPECT_TRUE(QFile::exists(m_user + "/" + f)) << f.toStdString();
	}
}


#ifdef Q_OS_UNIX
/*! A program killed while it copies a damaged user file (here by the signal of a file size limit,
	in the middle of the copy's write) leaves no copy under the copy's name, only a marked temporary
	file; the next start removes it and keeps the whole copy under the first name. */
TEST_F(UserDatabaseFilesTest, aCopyCutByAKillLeavesNoEmptyCopyForGood) {
	const QByteArray damaged = "<MaterialList><Material id='500' name='A'>" + QByteArray(20000, 'x');
	writeBytes(materialsFile(), damaged);
	const pid_t child = ::fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		struct rlimit limit = { 4096, 4096 };
		::setrlimit(RLIMIT_FSIZE, &limit);
		::signal(SIGXFSZ, SIG_DFL);
		RM::UserDatabaseFiles::keepCopyOfDamagedFile(materialsFile(), nullptr);
		::_exit(0);
	}
	int status = 0;
	ASSERT_EQ(::waitpid(child, &status, 0), child);
	ASSERT_TRUE(WIFSIGNALED(status)) << "the copy was cut by the limit";
	for (const QString & f : QDir(m_user).entryList(QDir::Files | QDir::Hidden))
		EXPECT_FALSE(f.startsWith("db_materials.xml.") && f.endsWith(".bak")) << f.toStdString();

	RM::UserDatabaseFiles(m_db).read();
	EXPECT_EQ(readFile(materialsFile() + ".bak").toUtf8(), damaged);
	EXPECT_EQ(QDir(m_user).entryList(QDir::Files | QDir::Hidden), (QStringList{ "db.lock", "db_materials.xml", "db_materials.xml.bak" }));
}
#endif


#ifdef Q_OS_UNIX
/*! A write waits while another window holds the lock and goes on once it is free; held
	beyond the bound, the write fails with the reason and leaves the files. */
TEST_F(UserDatabaseFilesTest, writeWaitsForTheLockOfAnotherWindow) {
	RM::UserDatabaseFiles::s_lockWaitMs = 2000;
	const int fd = ::open(QFile::encodeName(m_user + "/" + RM::UserDatabaseFiles::LOCK_FILE).constData(),
						  O_RDWR | O_CREAT, 0666);
	ASSERT_GE(fd, 0);
	ASSERT_EQ(::flock(fd, LOCK_EX), 0);
	addMaterial(m_db, "Waits");
	std::thread release([fd]() {
		std::this_thread::sleep_for(std::chrono::milliseconds(300));
		::flock(fd, LOCK_UN);
	});
	const RM::UserDatabaseFiles::Outcome waited = RM::UserDatabaseFiles(m_db).write();
	release.join();
	EXPECT_TRUE(waited.m_ok) << waited.m_reason.toStdString();
	EXPECT_EQ(userNames(fresh().m_materials), std::set<QString>{ "Waits" });

	ASSERT_EQ(::flock(fd, LOCK_EX), 0);
	RM::UserDatabaseFiles::s_lockWaitMs = 200;
	addMaterial(m_db, "Blocked");
	const RM::UserDatabaseFiles::Outcome blocked = RM::UserDatabaseFiles(m_db).write();
	EXPECT_FALSE(blocked.m_ok);
	EXPECT_TRUE(blocked.m_reason.contains(RM::UserDatabaseFiles::LOCK_FILE)) << blocked.m_reason.toStdString();
	EXPECT_EQ(userNames(fresh().m_materials), std::set<QString>{ "Waits" });
	::close(fd);
	EXPECT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	EXPECT_EQ(userNames(fresh().m_materials), (std::set<QString>{ "Waits", "Blocked" }));
}
#endif


#ifdef Q_OS_UNIX
/*! A lock that cannot be had at all (a file system without flock, a lock file this user may not
	open) is no other window's: the write fails at once with the reason and leaves the files,
	marked as refused so that the user may choose to write without the lock; reads go on without it. */
TEST_F(UserDatabaseFilesTest, aRefusedLockIsToldAndWritingWithoutItIsTheCallersChoice) {
	struct Case {
		const char *	m_name;
		int				m_errno;
		const char *	m_reason;
	};
	const Case cases[] = {
		{ "no locks available", ENOLCK, "No locks available" },
		{ "locks not supported", EOPNOTSUPP, "Operation not supported" },
	};
	int n = 0;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		static int s_errno = 0;
		s_errno = c.m_errno;
		struct RefusingLocks {
			RefusingLocks() : m_old(QtExt::WholeFileWriter::lockCall) {
				QtExt::WholeFileWriter::lockCall = [](int, int) { errno = s_errno; return -1; };
			}
			~RefusingLocks() { QtExt::WholeFileWriter::lockCall = m_old; }
			int (*m_old)(int, int);
		} refusing;
		const QString name = QString("Refused %1").arg(++n);
		addMaterial(m_db, name);
		const QByteArray before = readFile(materialsFile()).toUtf8();
		QElapsedTimer took;
		took.start();
		const RM::UserDatabaseFiles::Outcome refused = RM::UserDatabaseFiles(m_db).write();
		EXPECT_LT(took.elapsed(), 10000) << "no wait for a lock that never comes";
		EXPECT_FALSE(refused.m_ok);
		EXPECT_TRUE(refused.m_lockRefused);
		EXPECT_TRUE(refused.m_reason.contains(c.m_reason)) << refused.m_reason.toStdString();
		EXPECT_TRUE(refused.m_reason.contains(RM::UserDatabaseFiles::LOCK_FILE)) << refused.m_reason.toStdString();
		EXPECT_EQ(readFile(materialsFile()).toUtf8(), before);

		// reads take the set without the lock
		RM::Database reader;
		reader.setDirectories(m_builtin, m_user);
		const RM::UserDatabaseFiles::Outcome read = RM::UserDatabaseFiles(reader).read();
		EXPECT_TRUE(read.m_lockRefused);
		EXPECT_EQ(userNames(reader.m_materials).count(name), 0u);

		const RM::UserDatabaseFiles::Outcome written = RM::UserDatabaseFiles(m_db).write(false, QtExt::WholeFileWriter::WithoutLock);
		EXPECT_TRUE(written.m_ok) << written.m_reason.toStdString();
		EXPECT_EQ(userNames(fresh().m_materials).count(name), 1u);
		EXPECT_TRUE(RM::UserDatabaseFiles(reader).refresh().m_tablesChanged);
		EXPECT_EQ(userNames(reader.m_materials).count(name), 1u);
	}
}


/*! The observer of a wait hears of it while another window holds the lock, and of its end; when
	it stops the wait, a write fails with the reason (no refused lock: waiting again may help) and
	a read reads without the lock. */
TEST_F(UserDatabaseFilesTest, theObserverOfAWaitIsToldAndMayStopIt) {
	const int fd = ::open(QFile::encodeName(m_user + "/" + RM::UserDatabaseFiles::LOCK_FILE).constData(),
						  O_RDWR | O_CREAT, 0666);
	ASSERT_GE(fd, 0);
	ASSERT_EQ(::flock(fd, LOCK_EX), 0);
	std::vector<int> told;
	QString lockFile;
	auto observer = [&](const QString & file, int waitedMs, int limitMs) {
		lockFile = file;
		told.push_back(waitedMs);
		EXPECT_EQ(limitMs, 30000);
		return waitedMs < 100;
	};
	addMaterial(m_db, "Waited for");
	RM::UserDatabaseFiles writer(m_db);
	writer.setWaitObserver(observer);
	const RM::UserDatabaseFiles::Outcome stopped = writer.write();
	EXPECT_FALSE(stopped.m_ok);
	EXPECT_FALSE(stopped.m_lockRefused);
	EXPECT_TRUE(stopped.m_reason.contains("was cancelled")) << stopped.m_reason.toStdString();
	EXPECT_EQ(lockFile, m_user + "/" + RM::UserDatabaseFiles::LOCK_FILE);
	ASSERT_GE(told.size(), 2u);
	EXPECT_GE(told[told.size() - 2], 100);
	EXPECT_LT(told.back(), 0) << "the end of the wait is told";
	EXPECT_FALSE(readFile(materialsFile()).contains("Waited for"));

	told.clear();
	RM::Database reader;
	reader.setDirectories(m_builtin, m_user);
	RM::UserDatabaseFiles readerFiles(reader);
	readerFiles.setWaitObserver(observer);
	const RM::UserDatabaseFiles::Outcome read = readerFiles.read();
	EXPECT_TRUE(read.m_ok);
	EXPECT_FALSE(told.empty());

	// free: nothing to tell
	::close(fd);
	told.clear();
	EXPECT_TRUE(writer.write().m_ok);
	EXPECT_TRUE(told.empty());
	EXPECT_EQ(userNames(fresh().m_materials), std::set<QString>{ "Waited for" });
}


/*! Runs check as the user "nobody" in a child process (root passes every mode check): its text,
	empty when it held. */
std::string asAnotherUser(const std::function<std::string()> & check) {
	int pipeFds[2];
	if (::pipe(pipeFds) != 0)
		return "no pipe";
	const pid_t pid = ::fork();
	if (pid == 0) {
		::close(pipeFds[0]);
		std::string text = (::setgid(65534) == 0 && ::setuid(65534) == 0) ? check() : std::string("setuid failed");
		const ssize_t ignored = ::write(pipeFds[1], text.data(), text.size());
		(void)ignored;
		::_exit(0);
	}
	::close(pipeFds[1]);
	std::string text;
	char buffer[512];
	ssize_t n;
	while ((n = ::read(pipeFds[0], buffer, sizeof(buffer))) > 0)
		text.append(buffer, std::size_t(n));
	::close(pipeFds[0]);
	int status = 0;
	::waitpid(pid, &status, 0);
	return text;
}


/*! A lock file of another user: one this user may read is locked through a read-only descriptor
	(flock needs no write access), so the close writes; one this user may not open at all refuses
	the lock, and the reason names its owner. */
TEST_F(UserDatabaseFilesTest, aLockFileOfAnotherUserIsLockedReadOnlyOrToldWithItsOwner) {
	const QString lockPath = m_user + "/" + RM::UserDatabaseFiles::LOCK_FILE;
	const bool root = ::geteuid() == 0;
	if (root) {
		for (const QString & dir : { m_tmp.path(), m_user, m_builtin })
			ASSERT_EQ(::chmod(QFile::encodeName(dir).constData(), 0777), 0);
	}
	struct Case {
		const char *	m_name;
		mode_t			m_mode;
		bool			m_written;
		const char *	m_reason;
	};
	const Case cases[] = {
		{ "readable, not writable", 0444, true, "" },
		{ "neither readable nor writable", 0000, false, root ? "belongs to another user (" : "Permission denied" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		QFile::remove(lockPath);
		writeFile(lockPath, QString());
		ASSERT_EQ(::chmod(QFile::encodeName(lockPath).constData(), c.m_mode), 0);
		if (!root && c.m_mode == 0000 && ::access(QFile::encodeName(lockPath).constData(), R_OK) == 0)
			continue;
		const QString name = QString("Written by another user %1").arg(int(c.m_mode));
		auto write = [this, name]() -> std::string {
			RM::Database db;
			db.setDirectories(m_builtin, m_user);
			RM::UserDatabaseFiles(db).read();
			addMaterial(db, name);
			const RM::UserDatabaseFiles::Outcome out = RM::UserDatabaseFiles(db).write();
			if (out.m_ok)
				return std::string();
			return std::string(out.m_lockRefused ? "refused: " : "failed: ") + out.m_reason.toStdString();
		};
		const std::string result = root ? asAnotherUser(write) : write();
		if (c.m_written) {
			EXPECT_EQ(result, std::string());
			EXPECT_EQ(userNames(fresh().m_materials).count(name), 1u);
		}
		else {
			EXPECT_EQ(result.rfind("refused: ", 0), 0u) << result;
			EXPECT_NE(result.find(c.m_reason), std::string::npos) << result;
			EXPECT_NE(result.find(lockPath.toStdString()), std::string::npos) << result;
		}
	}
	// the lock through the read-only descriptor keeps other writers out
	ASSERT_EQ(::chmod(QFile::encodeName(lockPath).constData(), 0444), 0);
	const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY);
	ASSERT_GE(fd, 0);
	ASSERT_EQ(::flock(fd, LOCK_EX), 0);
	RM::UserDatabaseFiles::s_lockWaitMs = 200;
	addMaterial(m_db, "Waits for the reader's lock");
	const RM::UserDatabaseFiles::Outcome blocked = RM::UserDatabaseFiles(m_db).write();
	EXPECT_FALSE(blocked.m_ok);
	EXPECT_FALSE(blocked.m_lockRefused);
	::close(fd);
}
#endif


namespace {

/*! One kind of item: its table and how a window adds one. */
template <typename T>
struct Kind {
	std::map<unsigned int, T> RM::Database::*	m_table;
	unsigned int (RM::Database::*				m_add)(T &, unsigned int);
};

/*! The user items of the table that hold version's values, under any name but "Placeholder". */
template <typename T>
int holding(const std::map<unsigned int, T> & table, const T & version) {
	int n = 0;
	for (const auto & e : table) {
		T renamed = e.second;
		renamed.m_names = version.m_names;
		n += !e.second.m_builtin && e.second.name() != "Placeholder" && renamed == version ? 1 : 0;
	}
	return n;
}

} // namespace


/*! Two windows add an item of one name whose values differ in one field only (a window type's
	curve, a material's category, mu or isotherm ...) and close one after the other: both stay in
	the files, the second under a name told apart, which its close tells. Under one id (both read
	the same files) and under two (the first had added another item before), in both orders. */
TEST_F(UserDatabaseFilesTest, twoEntriesOfOneNameThatDifferInAnyValueAreBothKeptAndTold) {
	RM::Material brick;
	brick.setEncodedName("Brick");
	brick.m_lambda = 0.5;
	brick.m_category = 3;
	brick.m_mu = 8;
	brick.init({ 0, 0.8, 0.92, 1 }, { 0, 6, 6.9, 200 });
	RM::WindowType triple;
	triple.setEncodedName("Triple");
	RM::ShadingType blind("Blind", 0.4);
	RM::ConstructionType wall;
	wall.setEncodedName("Wall");
	wall.m_materialIds = { 1 };
	wall.m_d = { 0.2 };

	std::vector<std::function<void()>> cases;
	// a and b differ in the field; closes first: the one with the field set or the other
	auto add = [&](const char * what, auto first, auto second, auto kind) {
		for (bool sameId : { true, false })
			for (bool swapped : { false, true })
				cases.push_back([=]() {
					SCOPED_TRACE(std::string(what) + (sameId ? ", under one id" : ", under two ids")
								 + (swapped ? ", the plain one closes first" : ""));
					auto a = swapped ? second : first;
					auto b = swapped ? first : second;
					startOnAnEmptyFolder(m_db, m_other);
					if (!sameId) {
						auto placeholder = a;
						placeholder.setEncodedName("Placeholder");
						(m_other.*kind.m_add)(placeholder, 0);
					}
					auto theirs = a;
					auto mine = b;
					(m_other.*kind.m_add)(theirs, 0);
					(m_db.*kind.m_add)(mine, 0);
					ASSERT_EQ(theirs.m_id == mine.m_id, sameId);
					ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
					const RM::UserDatabaseFiles::Outcome closed = RM::UserDatabaseFiles(m_db).write();
					ASSERT_TRUE(closed.m_ok);
					const RM::Database files = fresh();
					EXPECT_EQ(holding(files.*kind.m_table, a), 1);
					EXPECT_EQ(holding(files.*kind.m_table, b), 1);
					EXPECT_EQ(holding(m_db.*kind.m_table, a), 1) << "the window holds what the files hold";
					EXPECT_EQ(holding(m_db.*kind.m_table, b), 1);
					std::set<QString> names;
					for (const auto & e : files.*kind.m_table)
						if (!e.second.m_builtin && e.second.name() != "Placeholder")
							names.insert(e.second.name());
					const QString name = a.name();
					EXPECT_EQ(names, (std::set<QString>{ name, name + " (2)" }));
					EXPECT_EQ(closed.m_setAside, QStringList{ name + " (2)" });
				});
	};
	const Kind<RM::Material> materials{ &RM::Database::m_materials, &RM::Database::addMaterial };
	const Kind<RM::ConstructionType> constructions{ &RM::Database::m_constructions, &RM::Database::addConstructionType };
	const Kind<RM::WindowType> windows{ &RM::Database::m_windows, &RM::Database::addWindowType };
	const Kind<RM::ShadingType> shadings{ &RM::Database::m_shadingTypes, &RM::Database::addShadingType };

	RM::WindowType curved = triple;
	curved.m_relativeSHGC.setValues({ 0, 40, 60, 90 }, { 1, 0.9, 0.5, 0 });
	add("window type: a curve", curved, triple, windows);
	RM::WindowType otherCurve = curved;
	otherCurve.m_relativeSHGC.setValues({ 0, 40, 60, 90 }, { 1, 0.9, 0.6, 0 });
	add("window type: another curve", curved, otherCurve, windows);
	RM::Material changed = brick;
	changed.m_category = 6;
	add("material: category", changed, brick, materials);
	changed = brick;
	changed.m_mu = 80;
	add("material: mu", changed, brick, materials);
	changed = brick;
	changed.init({ 0, 0.8, 0.92, 1 }, { 0, 7, 8.05, 200 });
	add("material: sorption isotherm", changed, brick, materials);
	changed = brick;
	changed.m_sorptionIsotherm.clear();
	changed.m_reversedSorptionIsotherm.clear();
	add("material: no sorption isotherm", changed, brick, materials);
	RM::ConstructionType thicker = wall;
	thicker.m_d = { 0.25 };
	add("construction type: thickness", thicker, wall, constructions);
	add("shading type: z", RM::ShadingType("Blind", 0.5), blind, shadings);
	for (const std::function<void()> & play : cases)
		play();
}


/*! Two windows brought in the same material, each under an id of its own, with a construction
	type of it: the files keep the material once, and both construction types name it. */
TEST_F(UserDatabaseFilesTest, aMaterialTwoWindowsAddedAlikeUnderTwoIdsIsKeptOnce) {
	RM::UserDatabaseFiles(m_db).read();
	RM::UserDatabaseFiles(m_other).read();
	// the other window's own material first: the same one gets another id there
	addMaterial(m_other, "Other's own", 500);
	const unsigned int theirs = addMaterial(m_other, "Brought x\\y", 900);
	addWall(m_other, "Other wall", theirs);
	const unsigned int mine = addMaterial(m_db, "Brought x\\y", 900);
	ASSERT_NE(mine, theirs);
	const unsigned int ownWall = addWall(m_db, "Own wall", mine);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	const RM::Database files = fresh();
	unsigned int kept = 0;
	int count = 0;
	for (const auto & m : files.m_materials)
		if (!m.second.m_builtin && m.second.name() == "Brought x\\y") {
			kept = m.first;
			++count;
		}
	EXPECT_EQ(count, 1);
	EXPECT_EQ(kept, theirs);

	for (const auto & c : files.m_constructions) {
		if (!c.second.m_builtin) {
			EXPECT_EQ(c.second.m_materialIds, std::vector<unsigned int>{ kept }) << c.second.name().toStdString();
		}
	}
	EXPECT_EQ(userNames(files.m_constructions), (std::set<QString>{ "Other wall", "Own wall" }));
	// the window's tables are the files': its wall names the material kept
	ASSERT_NE(m_db.constructionType(ownWall), nullptr);
	EXPECT_EQ(m_db.constructionType(ownWall)->m_materialIds, std::vector<unsigned int>{ theirs });
	ASSERT_NE(m_db.material(theirs), nullptr);
	EXPECT_EQ(m_db.material(theirs)->name(), QString("Brought x\\y"));
}


/*! A construction type and a shading type two windows added alike under two ids, this window's
	as "N", the other's as a copy a Load named after a project: kept once, under the id this window
	gave it (its room names that id) and the other window's name, which the Load or close tells;
	the other window's id is gone. */
TEST_F(UserDatabaseFilesTest, anEntryOfTheOtherTablesAddedAlikeAsACopyIsKeptOnceUnderTheOwnId) {
	for (bool viaLoad : { false, true }) {
		SCOPED_TRACE(viaLoad ? "Load" : "close");
		auto addShade = [](RM::Database & db, const char * name, double z) {
			RM::ShadingType s(name, z);
			return db.addShadingType(s, 0);
		};
		startOnAnEmptyFolder(m_db, m_other);
		addWall(m_other, "Placeholder", 1);
		addShade(m_other, "Placeholder", 0.9);
		const unsigned int theirWall = addWall(m_other, "N (p.rmxml)", 1);
		const unsigned int theirShade = addShade(m_other, "N (p.rmxml)", 0.2);
		const unsigned int ownWall = addWall(m_db, "N", 1);
		const unsigned int ownShade = addShade(m_db, "N", 0.2);
		ASSERT_NE(ownWall, theirWall);
		ASSERT_NE(ownShade, theirShade);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);

		const RM::UserDatabaseFiles::Outcome out = viaLoad ? RM::UserDatabaseFiles(m_db).refresh()
														   : RM::UserDatabaseFiles(m_db).write();
		ASSERT_TRUE(out.m_ok);
		EXPECT_EQ(out.m_setAside, (QStringList{ "N (p.rmxml)", "N (p.rmxml)" }));
		ASSERT_NE(m_db.constructionType(ownWall), nullptr);
		EXPECT_EQ(m_db.constructionType(ownWall)->name(), QString("N (p.rmxml)"));
		EXPECT_EQ(m_db.constructionType(theirWall), nullptr);
		ASSERT_NE(m_db.shadingType(ownShade), nullptr);
		EXPECT_EQ(m_db.shadingType(ownShade)->name(), QString("N (p.rmxml)"));
		EXPECT_EQ(m_db.shadingType(theirShade), nullptr);
		if (viaLoad) {
			// the close after the Load writes the same, told no more
			const RM::UserDatabaseFiles::Outcome closed = RM::UserDatabaseFiles(m_db).write();
			ASSERT_TRUE(closed.m_ok);
			EXPECT_TRUE(closed.m_setAside.isEmpty()) << closed.m_setAside.join(", ").toStdString();
		}
		const RM::Database files = fresh();
		std::multiset<QString> walls;
		for (const auto & c : files.m_constructions)
			if (!c.second.m_builtin)
				walls.insert(c.second.name());
		EXPECT_EQ(walls, (std::multiset<QString>{ "Placeholder", "N (p.rmxml)" }));
		ASSERT_NE(files.constructionType(ownWall), nullptr);
		ASSERT_NE(files.shadingType(ownShade), nullptr);
		EXPECT_EQ(files.shadingType(theirShade), nullptr);
	}
}


/*! This window's own material and a material it brought in from a project move at once: the
	other window added the same brought-in material under the own material's id. The own one
	moves to a new id, the brought-in one is kept once under the other window's id, and this
	window's construction type of it names that id, not the own material's new one. Both at a
	Load and at the close. */
TEST_F(UserDatabaseFilesTest, aConstructionTypeFollowsItsMaterialOnceWhereTwoMoveTogether) {
	for (const bool atLoad : { true, false }) {
		SCOPED_TRACE(atLoad ? "Load" : "close");
		RM::Database db;
		RM::Database other;
		startOnAnEmptyFolder(db, other);
		const unsigned int own = addMaterial(db, "Own", 300);
		const unsigned int brought = addMaterial(db, "Brought a|b", 900);
		const unsigned int wall = addWall(db, "Wall of the brought", brought);
		const unsigned int theirs = addMaterial(other, "Brought a|b", 900);
		ASSERT_EQ(theirs, own);
		addWall(other, "Their wall", theirs);
		ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);

		const RM::UserDatabaseFiles::Outcome out = atLoad ? RM::UserDatabaseFiles(db).refresh()
														 : RM::UserDatabaseFiles(db).write();
		ASSERT_TRUE(out.m_ok);
		// at a Load the files hold the other window's only
		const RM::Database files = fresh();
		std::vector<const RM::Database *> shown{ &db };
		if (!atLoad)
			shown.push_back(&files);
		for (const RM::Database * d : shown) {
			SCOPED_TRACE(d == &db ? "window" : "files");
			std::map<QString, double> layerRho;
			for (const auto & c : d->m_constructions) {
				if (c.second.m_builtin)
					continue;
				ASSERT_EQ(c.second.m_materialIds.size(), 1u);
				const RM::Material * m = d->material(c.second.m_materialIds[0]);
				ASSERT_NE(m, nullptr) << c.second.name().toStdString();
				layerRho[c.second.name()] = m->m_rho;
			}
			EXPECT_EQ(layerRho, (std::map<QString, double>{ { "Their wall", 900 }, { "Wall of the brought", 900 } }));
			EXPECT_EQ(userMaterialNames(*d), (std::multiset<QString>{ "Brought a|b", "Own" }));
		}
		ASSERT_NE(db.constructionType(wall), nullptr);
		EXPECT_EQ(db.constructionType(wall)->m_materialIds, std::vector<unsigned int>{ theirs });
	}
}


/*! The other window added a material and a construction type of it under the id this window
	gave its own new material; the files lost the other's material to a hand edit (emptied, or
	its entry removed well-formed) before this window's Load or close. The other's construction
	type names that id still: this window's material moves to a new id and never becomes the
	other's layer. */
TEST_F(UserDatabaseFilesTest, anIdAConstructionTypeOfTheFilesNamesIsNotGivenToAnotherMaterial) {
	struct Case {
		const char *	m_damage;
		bool			m_atLoad;
	};
	const Case cases[] = { { "emptied", false }, { "emptied", true }, { "entry removed", false }, { "entry removed", true } };
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_damage) + (c.m_atLoad ? " at Load" : " at close"));
		RM::Database db;
		RM::Database other;
		startOnAnEmptyFolder(db, other);
		const unsigned int theirs = addMaterial(other, "Theirs", 500);
		addWall(other, "Their wall", theirs);
		ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
		const unsigned int mine = addMaterial(db, "Mine", 900);
		ASSERT_EQ(mine, theirs);
		addWall(db, "My wall", mine);
		writeFile(materialsFile(), c.m_damage == std::string("emptied") ? QString()
									: QString("<MaterialList></MaterialList>"));

		ASSERT_TRUE((c.m_atLoad ? RM::UserDatabaseFiles(db).refresh() : RM::UserDatabaseFiles(db).write()).m_ok);
		const RM::Database files = fresh();
		std::vector<const RM::Database *> shown{ &db };
		if (!c.m_atLoad)
			shown.push_back(&files);
		for (const RM::Database * d : shown) {
			SCOPED_TRACE(d == &db ? "window" : "files");
			EXPECT_EQ(firstLayerMaterials(*d), (std::map<QString, QString>{ { "Their wall", "none" }, { "My wall", "Mine" } }));
		}
	}
}


/*! Two other windows added the same material under two ids, the second with a construction type
	of it; this window added that material under the second's id too. The id the file holds stays
	(the other window's construction type names it), this window's construction type keeps it. */
TEST_F(UserDatabaseFilesTest, aMaterialTheFileHoldsUnderThisWindowsIdIsNotKeptOnceElsewhere) {
	RM::UserDatabaseFiles(m_db).read();
	RM::UserDatabaseFiles(m_other).read();
	addMaterial(m_other, "Brick", 900);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	RM::Database third;
	third.setDirectories(m_builtin, m_user);
	RM::UserDatabaseFiles(third).read();
	const unsigned int theirs = addMaterial(third, "Brick", 900);
	addWall(third, "Their wall", theirs);
	ASSERT_TRUE(RM::UserDatabaseFiles(third).write().m_ok);
	addMaterial(m_db, "Placeholder", 300);
	ASSERT_EQ(addMaterial(m_db, "Brick", 900), theirs);
	addWall(m_db, "My wall", theirs);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db }) {
		EXPECT_EQ(firstLayerMaterials(d), (std::map<QString, QString>{ { "Their wall", "Brick" }, { "My wall", "Brick" } }));
		EXPECT_EQ(userNames(d.m_materials), (std::set<QString>{ "Brick", "Placeholder" }));
	}
}


/*! A window started while the user files were emptied knows no id; by its close the files are
	back but cut before the material a construction type of them names. This window's own
	material, moved off the id the files hold, takes no id the files' layers or the copy of the
	damaged file name. */
TEST_F(UserDatabaseFilesTest, anOwnMaterialMovesToNoIdTheFilesOrTheirCopiesName) {
	QByteArray materials = "<?xml version='1.0'?>\n<MaterialList>\n";
	for (unsigned int i = 1; i <= 3; ++i)
		materials += material(10000 + i, QString("Old%1").arg(i)).toUtf8() + "\n";
	materials += "</MaterialList>\n";
	const QString constructions = "<ConstructionTypeList><ConstructionType id='10001' name='Old wall'><Layers>"
								  "<Layer materialId='10002' d='0.1'/></Layers></ConstructionType></ConstructionTypeList>";
	writeFile(materialsFile(), QString());
	writeFile(m_user + "/db_constructions.xml", QString());
	RM::UserDatabaseFiles(m_db).read();
	writeFile(materialsFile(), QString::fromUtf8(materials.left(materials.indexOf("<Material id='10002'"))));
	writeFile(m_user + "/db_constructions.xml", constructions);
	const unsigned int mine = addMaterial(m_db, "Mine", 300);
	ASSERT_EQ(mine, 10001u);
	addWall(m_db, "My wall", mine);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db }) {
		EXPECT_EQ(firstLayerMaterials(d), (std::map<QString, QString>{ { "Old wall", "none" }, { "My wall", "Mine" } }));
	}
}


/*! This window read a construction type whose material a damaged file had lost. Another window,
	started on emptied files, gave that id to a new material. The construction type this window
	writes back over the damaged file names no material still, never the new one; the material this
	window held, which that window never saw, stays. */
TEST_F(UserDatabaseFilesTest, aLayerWhoseMaterialWasLostTakesNoMaterialAddedLaterUnderItsId) {
	const QByteArray materials = "<?xml version='1.0'?>\n<MaterialList>\n" + material(10001, "M1").toUtf8() + "\n"
								 + material(10002, "Lost").toUtf8() + "\n</MaterialList>\n";
	const QString constructions = "<ConstructionTypeList><ConstructionType id='10001' name='Old wall'><Layers>"
								  "<Layer materialId='10002' d='0.1'/></Layers></ConstructionType></ConstructionTypeList>";
	writeFile(materialsFile(), QString::fromUtf8(materials.left(materials.indexOf("<Material id='10002'"))));
	writeFile(m_user + "/db_constructions.xml", constructions);
	RM::UserDatabaseFiles(m_db).read();
	ASSERT_EQ(m_db.material(10002), nullptr);

	writeFile(materialsFile(), QString());
	writeFile(m_user + "/db_constructions.xml", QString());
	RM::UserDatabaseFiles(m_other).read();
	addMaterial(m_other, "New1", 300);
	addMaterial(m_other, "New2", 400);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	writeFile(m_user + "/db_constructions.xml", QString());

	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db }) {
		const RM::ConstructionType * wall = nullptr;
		for (const auto & ct : d.m_constructions)
			if (ct.second.name() == "Old wall")
				wall = &ct.second;
		ASSERT_NE(wall, nullptr);
		EXPECT_EQ(d.material(wall->m_materialIds.at(0)), nullptr) << d.material(wall->m_materialIds.at(0))->name().toStdString();
		// M1, which the other window never saw, stays
		EXPECT_EQ(userNames(d.m_materials), (std::set<QString>{ "M1", "New1", "New2" }));
	}
}


/*! The materials file removed with no window open: a window started then holds a construction type of
	a material of no file. A hand edit empties the construction types file; another window started on it
	Loads a project that brings that material back under its id, and closes. The first window's close keeps
	the layer on the material: the construction types file recorded it as the one the layer was built of. */
TEST_F(UserDatabaseFilesTest, aLayerWhoseMaterialAProjectBroughtBackUnderItsIdKeepsIt) {
	startOnAnEmptyFolder(m_db, m_other);
	const unsigned int stone = addMaterial(m_db, "Stone", 700);
	addWall(m_db, "Wall", stone);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	RM::EmbeddedDatabase project;
	project.m_materials = { m_db.m_materials.at(stone) };
	ASSERT_TRUE(QFile::remove(materialsFile()));
	RM::Database holder;
	startAThird(holder);
	ASSERT_EQ(holder.material(stone), nullptr);

	writeBytes(m_user + "/db_constructions.xml", QByteArray());
	RM::Database loader;
	startAThird(loader);
	std::vector<RM::RoomConstruction> surfaces;
	project.merge(loader, surfaces, "p.rmxml");
	ASSERT_NE(loader.material(stone), nullptr);
	ASSERT_TRUE(RM::UserDatabaseFiles(loader).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(holder).write().m_ok);
	for (const RM::Database & d : { fresh(), holder }) {
		EXPECT_EQ(firstLayerMaterials(d), (std::map<QString, QString>{ { "Wall", "Stone" } }));
	}
}


/*! The reverse: this window read a construction type (moved aside at its Load, its own entry held
	the id) whose material a hand edit had cut from the file before this window read it. A window that
	held both closed on the damaged file and put the material back under its id. This window's close
	keeps the construction type built of that material: the files hold it alike, naming that id. */
TEST_F(UserDatabaseFilesTest, aLayerWhoseMaterialAnotherWindowPutBackKeepsIt) {
	RM::Database holder;
	startThreeOnAnEmptyFolder(holder);
	const unsigned int mine = addWall(m_db, "Mine", 1);
	const unsigned int m1 = addMaterial(m_other, "M1", 700);
	const unsigned int wall = addWall(m_other, "Wall", m1);
	ASSERT_EQ(wall, mine);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(holder).refresh().m_ok);
	ASSERT_NE(holder.material(m1), nullptr);

	const QByteArray whole = readBytes(materialsFile());
	writeBytes(materialsFile(), whole.left(whole.indexOf(QString("<Material id=\"%1\"").arg(m1).toUtf8())));
	ASSERT_FALSE(RM::UserDatabaseFiles(m_db).refresh().m_damagedFiles.isEmpty());
	ASSERT_EQ(m_db.material(m1), nullptr);
	ASSERT_TRUE(RM::UserDatabaseFiles(holder).write().m_ok);

	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db }) {
		ASSERT_NE(d.material(m1), nullptr);
		for (const auto & ct : d.m_constructions)
			if (ct.second.name().startsWith("Wall")) {
				EXPECT_EQ(ct.second.m_materialIds, std::vector<unsigned int>{ m1 }) << ct.second.name().toStdString();
			}
		ASSERT_NE(d.constructionType(mine), nullptr);
		EXPECT_EQ(d.constructionType(mine)->name(), QString("Mine"));
	}
}


/*! This window's construction type took, at a Load, the id of another window's (moved aside); a
	third window added the same construction type (brought in from one project) under another id.
	The close keeps it once, and every other entry once. */
TEST_F(UserDatabaseFilesTest, anEntryThatTookTheIdOfAnotherAtALoadIsKeptOnce) {
	RM::Database third;
	third.setDirectories(m_builtin, m_user);
	RM::UserDatabaseFiles(m_db).read();
	RM::UserDatabaseFiles(m_other).read();
	RM::UserDatabaseFiles(third).read();
	addWall(m_other, "A", 1);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	addWall(m_db, "Imported", 2);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
	addWall(third, "Filler", 1);
	addWall(third, "Imported", 2);
	ASSERT_TRUE(RM::UserDatabaseFiles(third).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db }) {
		EXPECT_EQ(constructionNames(d), (std::multiset<QString>{ "A", "Filler", "Imported" }));
	}
}


/*! A Load read the materials file cut short after this window had read it whole: the entries the
	damage hides are still the ones this window read, not its additions. The close writes them
	back under their ids, and the construction type of the files keeps its material. */
TEST_F(UserDatabaseFilesTest, entriesADamagedFileHidesAtALoadKeepTheirIds) {
	const QByteArray materials = "<?xml version='1.0'?>\n<MaterialList>\n" + material(10001, "M1").toUtf8() + "\n"
								 + material(10002, "M2").toUtf8() + "\n</MaterialList>\n";
	writeFile(materialsFile(), QString::fromUtf8(materials));
	writeFile(m_user + "/db_constructions.xml", "<ConstructionTypeList><ConstructionType id='10001' name='Wall'>"
				"<Layers><Layer materialId='10002' d='0.1'/></Layers></ConstructionType></ConstructionTypeList>");
	RM::UserDatabaseFiles(m_db).read();
	writeFile(materialsFile(), QString::fromUtf8(materials.left(materials.indexOf("<Material id='10002'") + 12)));
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db }) {
		std::map<unsigned int, QString> ids;
		for (const auto & m : d.m_materials)
			ids[m.first] = m.second.name();
		EXPECT_EQ(ids, (std::map<unsigned int, QString>{ { 10001, "M1" }, { 10002, "M2" } }));
		ASSERT_NE(d.constructionType(10001), nullptr);
		EXPECT_EQ(d.constructionType(10001)->m_materialIds, std::vector<unsigned int>{ 10002 });
	}
}


/*! The materials file was emptied after a copy of an earlier damage had kept a material that a
	construction type of the files names. A project bringing that material in (under the id it had
	when the project was saved) puts it back under the id the copy and the layer name: one
	material, not a second one beside the one the next close of another window writes back. */
TEST_F(UserDatabaseFilesTest, aProjectsMaterialThatACopyKeepsComesBackUnderItsId) {
	const QByteArray broken = "<?xml version='1.0'?>\n<MaterialList>\n" + material(10001, "M1").toUtf8() + "\n"
							  + material(10002, "Brick").toUtf8() + "\n<Material id='10003' name='<'/>\n</MaterialList>\n";
	writeFile(materialsFile(), QString::fromUtf8(broken));
	writeFile(m_user + "/db_constructions.xml", "<ConstructionTypeList><ConstructionType id='10001' name='Wall'>"
				"<Layers><Layer materialId='10002' d='0.1'/></Layers></ConstructionType></ConstructionTypeList>");
	RM::UserDatabaseFiles(m_other).read();
	writeFile(materialsFile(), QString());
	RM::UserDatabaseFiles(m_db).read();
	ASSERT_EQ(m_db.material(10002), nullptr);

	RM::EmbeddedDatabase project;
	RM::Material brick = m_other.m_materials.at(10002);
	brick.m_id = 10005;
	project.m_materials = { brick };
	std::vector<RM::RoomConstruction> surfaces;
	EXPECT_EQ(project.merge(m_db, surfaces, "p.rmxml"), QStringList());
	ASSERT_NE(m_db.material(10002), nullptr);
	EXPECT_EQ(m_db.material(10002)->name(), QString("Brick"));
	EXPECT_EQ(m_db.material(10005), nullptr);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	const RM::Database files = fresh();
	ASSERT_NE(files.constructionType(10001), nullptr);
	ASSERT_NE(files.material(files.constructionType(10001)->m_materialIds.at(0)), nullptr);
	EXPECT_EQ(files.material(files.constructionType(10001)->m_materialIds.at(0))->name(), QString("Brick"));
}


/*! A hand edit broke the construction types file at its first entry; a window started on it Loads a
	project whose construction type carries the id under which the lost file held another one (that
	window's copy names it) and closes. The project's construction type takes another id: a window that
	held the lost one and closes later keeps it under its id, and neither is there twice. */
TEST_F(UserDatabaseFilesTest, aProjectsConstructionTypeTakesNoIdACopyHoldsForAnother) {
	startOnAnEmptyFolder(m_db, m_other);
	const unsigned int other = addWall(m_other, "Other", 1);
	const unsigned int wall = addWall(m_other, "Wall", 2);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
	const QString constructionsFile = m_user + "/db_constructions.xml";
	breakEveryName(constructionsFile);

	RM::Database late;
	startAThird(late);
	ASSERT_EQ(late.constructionType(other), nullptr);
	RM::EmbeddedDatabase project;
	RM::ConstructionType saved = *m_db.constructionType(wall);
	saved.m_id = other;
	project.m_constructionTypes = { saved };
	std::vector<RM::RoomConstruction> surfaces(1);
	surfaces[0].m_constructionId = other;
	project.merge(late, surfaces, "p.rmxml");
	EXPECT_NE(surfaces[0].m_constructionId, other);
	ASSERT_TRUE(RM::UserDatabaseFiles(late).write().m_ok);

	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db }) {
		ASSERT_NE(d.constructionType(other), nullptr);
		EXPECT_EQ(d.constructionType(other)->name(), QString("Other"));
		const std::multiset<QString> names = constructionNames(d);
		EXPECT_EQ(names.count("Wall"), 1u);
		EXPECT_EQ(names.count("Other"), 1u);
	}
}


/*! A window added a material under an id another window then wrote a material under; a hand edit
	broke the materials file at its first entry before the first window closed, so its close could
	not see the clash, but the copy it kept names the id for the other material. Its material moves
	off the id as if it had seen it: a window that read the other material keeps it under its id. */
TEST_F(UserDatabaseFilesTest, aNewMaterialMovesOffAnIdTheCopyOfTheDamagedFileNamesForAnother) {
	RM::Database late;
	startThreeOnAnEmptyFolder(late);
	const unsigned int mine = addMaterial(late, "Mine", 400);
	const unsigned int theirs = addMaterial(m_other, "Theirs", 1100);
	ASSERT_EQ(mine, theirs);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
	breakEveryName(materialsFile());

	ASSERT_FALSE(RM::UserDatabaseFiles(late).write().m_damagedFiles.isEmpty());
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db }) {
		EXPECT_EQ(userMaterialNames(d), (std::multiset<QString>{ "Mine", "Theirs" }));
		ASSERT_NE(d.material(theirs), nullptr);
		EXPECT_EQ(d.material(theirs)->name(), QString("Theirs"));
	}
}


/*! A copy kept of a file broken at its first entry (an XML error in a name) cannot be read as XML,
	yet its ids are the lost materials' ids: no project's material takes one of them, and a new
	material goes above them. */
TEST_F(UserDatabaseFilesTest, theIdsOfACopyBrokenAtItsFirstEntryAreNotGivenAgain) {
	writeFile(materialsFile(), "<MaterialList>" + material(10001, "<A") + material(10002, "<Lost") + "</MaterialList>");
	RM::UserDatabaseFiles(m_other).read();
	writeFile(materialsFile(), QString());
	RM::UserDatabaseFiles(m_db).read();
	ASSERT_EQ(m_db.material(10002), nullptr);

	RM::EmbeddedDatabase project;
	RM::Material other;
	other.setEncodedName("New");
	other.m_lambda = 0.5;
	other.m_rho = 500;
	other.m_cT = 1000;
	other.m_id = 10002;
	project.m_materials = { other };
	std::vector<RM::RoomConstruction> surfaces;
	project.merge(m_db, surfaces, "p.rmxml");
	EXPECT_EQ(m_db.material(10002), nullptr);
	unsigned int newId = 0;
	for (const auto & m : m_db.m_materials)
		if (m.second.name() == "New (p.rmxml)")
			newId = m.first;
	EXPECT_GT(newId, 10002u);
	EXPECT_GT(addMaterial(m_db, "Added"), 10002u);
}


/*! Two windows each moved another window's construction type aside at a Load, to two ids; the
	first to close wrote it there, the second finds another entry at its id: the files keep it once. */
TEST_F(UserDatabaseFilesTest, anEntryTwoLoadsMovedAsideToTwoIdsIsKeptOnce) {
	RM::Database third;
	third.setDirectories(m_builtin, m_user);
	RM::UserDatabaseFiles(m_db).read();
	RM::UserDatabaseFiles(m_other).read();
	RM::UserDatabaseFiles(third).read();
	addWall(third, "C2", 1);
	ASSERT_TRUE(RM::UserDatabaseFiles(third).write().m_ok);
	addWall(m_other, "Own2", 2);
	addWall(m_other, "Extra2", 3);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).refresh().m_ok);
	addWall(m_db, "Own3", 4);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db }) {
		EXPECT_EQ(constructionNames(d), (std::multiset<QString>{ "C2", "Extra2", "Own2", "Own3" }));
	}
}


/*! Between two Loads of this window another window closed: it had added, under the id of this
	window's own construction type, the one this window brought in from a project meanwhile. The
	second Load moves the other's aside, finds it equal to the one brought in and keeps it once: the
	Load completes, the tables and what they record as read agree, and the close writes each once. */
TEST_F(UserDatabaseFilesTest, aLoadKeepsOnceAnEntryItMovedAsideAndCompletes) {
	RM::UserDatabaseFiles(m_db).read();
	RM::UserDatabaseFiles(m_other).read();
	const unsigned int own = addWall(m_db, "Own", 1);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
	// brought in from a project by the first Load
	addWall(m_db, "Imported", 2);
	ASSERT_EQ(addWall(m_other, "Imported", 2), own);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);

	RM::UserDatabaseFiles::Outcome out;
	ASSERT_NO_THROW(out = RM::UserDatabaseFiles(m_db).refresh());
	EXPECT_TRUE(out.m_ok) << out.m_reason.toStdString();
	EXPECT_EQ(constructionNames(m_db), (std::multiset<QString>{ "Imported", "Own" }));
	ASSERT_NE(m_db.constructionType(own), nullptr);
	EXPECT_EQ(m_db.constructionType(own)->name(), QString("Own"));
	// a third Load and the close keep to what the second recorded
	ASSERT_NO_THROW(out = RM::UserDatabaseFiles(m_db).refresh());
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db })
		EXPECT_EQ(constructionNames(d), (std::multiset<QString>{ "Imported", "Own" }));
}


/*! This window brought in a material from a project under the id another window gave its newer
	version meanwhile; the other window holds the project's version too, as a copy named after the
	project. Where this window's material moves off the id (at a Load or the close), it is kept once,
	as that copy, which the user is told, and its construction type names that copy: no second copy
	under a name " (2)". So too where this window's is a copy named after another project. */
TEST_F(UserDatabaseFilesTest, aMaterialTheFilesHoldEqualUnderACopysNameIsKeptOnce) {
	for (const char * mine : { "Stone", "Stone (q.rmxml)" })
	for (bool atLoad : { true, false }) {
		SCOPED_TRACE(std::string(mine) + (atLoad ? ", Load" : ", close"));
		RM::Database db;
		RM::Database other;
		startOnAnEmptyFolder(db, other);
		const unsigned int newer = addMaterial(other, "Stone", 900);
		const unsigned int copy = addMaterial(other, "Stone (p.rmxml)", 700);
		ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
		ASSERT_EQ(addMaterial(db, mine, 700), newer);
		const unsigned int wall = addWall(db, "Wall", newer);
		const RM::UserDatabaseFiles::Outcome out = atLoad ? RM::UserDatabaseFiles(db).refresh()
														  : RM::UserDatabaseFiles(db).write();
		ASSERT_TRUE(out.m_ok);
		EXPECT_TRUE(out.m_setAside.contains("Stone (p.rmxml)")) << out.m_setAside.join(", ").toStdString();
		if (atLoad) {
			ASSERT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
		}
		for (const RM::Database & d : { fresh(), db })
			expectStoneOnceAsTheCopy(d, wall, copy);
	}
}


/*! The materials file lost a material (cut by hand) before another window read it; that window brought
	it in from a project as a copy named after the project (a layer of the files still names its id).
	This window, which read the material whole, closes after it: the files keep the material once,
	under its id, and the construction types built of the copy name it. */
TEST_F(UserDatabaseFilesTest, aCopyAnotherWindowMadeOfAMaterialHeldHereIsKeptOnceAsThatMaterial) {
	RM::UserDatabaseFiles(m_db).read();
	const unsigned int m8 = addMaterial(m_db, "m8");
	const unsigned int wall = addWall(m_db, "Wall", m8);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	writeBytes(materialsFile(), "<?xml version='1.0'?>\n<MaterialList>\n");
	ASSERT_FALSE(RM::UserDatabaseFiles(m_other).read().m_damagedFiles.isEmpty());
	ASSERT_EQ(m_other.material(m8), nullptr);
	const unsigned int copy = addMaterial(m_other, "m8 (p10.rmxml)");
	ASSERT_NE(copy, m8);
	const unsigned int copyWall = addWall(m_other, "Wall (p10.rmxml)", copy);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);

	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	for (const RM::Database & d : { fresh(), m_db }) {
		EXPECT_EQ(userMaterialNames(d), std::multiset<QString>{ "m8" });
		EXPECT_EQ(constructionNames(d), (std::multiset<QString>{ "Wall", "Wall (p10.rmxml)" }));
		for (unsigned int c : { wall, copyWall }) {
			ASSERT_NE(d.constructionType(c), nullptr);
			EXPECT_EQ(d.constructionType(c)->m_materialIds, std::vector<unsigned int>{ m8 });
		}
	}
}


/*! The reverse: this window read a copy ("M (2)", one a merge moved aside) and another window
	then adds a material of the plain name with equal values. That is a new material of the user's,
	no copy: this window's close keeps both. */
TEST_F(UserDatabaseFilesTest, aNewMaterialEqualToACopyHeldHereIsNoCopyAndStays) {
	RM::Database db;
	RM::Database other;
	startOnAnEmptyFolder(db, other);
	const unsigned int copy = addMaterial(other, "M (2)");
	ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(db).refresh().m_ok);
	ASSERT_NE(db.material(copy), nullptr);
	const unsigned int added = addMaterial(other, "M");
	ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
	for (const RM::Database & d : { fresh(), db }) {
		ASSERT_NE(d.material(added), nullptr);
		EXPECT_EQ(d.material(added)->name(), QString("M"));
		ASSERT_NE(d.material(copy), nullptr);
		EXPECT_EQ(d.material(copy)->name(), QString("M (2)"));
	}
}


/*! As above, where the other window put the copy at an id at which this window had read another
	material: this window's material is kept once, as that copy. */
TEST_F(UserDatabaseFilesTest, aMaterialEqualToACopyAtAnIdReadHereIsKeptOnce) {
	RM::Database db;
	RM::Database other;
	startOnAnEmptyFolder(db, other);
	const unsigned int copy = addMaterial(other, "X", 500);
	ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(db).refresh().m_ok);
	const unsigned int newer = addMaterial(other, "Stone", 900);
	other.material(copy)->setEncodedName("Stone (p.rmxml)");
	other.material(copy)->m_rho = 700;
	other.setModified(true);
	ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
	ASSERT_EQ(addMaterial(db, "Stone", 700), newer);
	const unsigned int wall = addWall(db, "Wall", newer);
	ASSERT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
	for (const RM::Database & d : { fresh(), db })
		expectStoneOnceAsTheCopy(d, wall, copy);
}


/*! This window added an entry (brought in from a project, or moved aside at a Load) equal to the one
	another window put meanwhile at an id where this window had read another entry: the close keeps it
	once, at a Load and at the close. */
TEST_F(UserDatabaseFilesTest, anEntryEqualToOneAnotherWindowPutAtAnIdReadHereIsKeptOnce) {
	for (bool atLoad : { true, false }) {
		SCOPED_TRACE(atLoad ? "Load" : "close");
		RM::Database db;
		RM::Database other;
		startOnAnEmptyFolder(db, other);
		const unsigned int id = addWall(other, "E", 1);
		ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(db).refresh().m_ok);
		ASSERT_NE(db.constructionType(id), nullptr);
		other.constructionType(id)->setEncodedName("C1");
		other.setModified(true);
		ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
		addWall(db, "C1", 1);
		if (atLoad) {
			ASSERT_TRUE(RM::UserDatabaseFiles(db).refresh().m_ok);
		}
		ASSERT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
		for (const RM::Database & d : { fresh(), db })
			EXPECT_EQ(constructionNames(d), std::multiset<QString>{ "C1" });
	}
}


/*! A Load moved the other window's construction type off the id of this window's own; a third
	window changed the other's meanwhile: at the close the files hold it once, as the third window
	left it, also where this window removed its own. Where the third removed it, or replaced it by
	another entry of another name, the one this window holds stays (the files lose it otherwise). */
TEST_F(UserDatabaseFilesTest, anEntryALoadMovedAsideIsNotWrittenTwice) {
	struct Case {
		const char *	m_what;
		bool			m_removeOwn;
		bool			m_thirdRemoves;
	};
	const Case cases[] = {
		{ "own kept, third changed it", false, false },
		{ "own removed, third changed it", true, false },
		{ "own kept, third removed it and added another", false, true },
		{ "own removed, third removed it and added another", true, true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_what);
		RM::Database db;
		RM::Database other;
		startOnAnEmptyFolder(db, other);
		const unsigned int theirs = addWall(other, "Theirs", 1);
		ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
		const unsigned int own = addWall(db, "Own", 1);
		ASSERT_EQ(own, theirs);
		ASSERT_TRUE(RM::UserDatabaseFiles(db).refresh().m_ok);
		ASSERT_EQ(db.constructionType(own)->name(), QString("Own"));

		RM::Database third;
		third.setDirectories(m_builtin, m_user);
		RM::UserDatabaseFiles(third).read();
		ASSERT_NE(third.constructionType(theirs), nullptr);
		if (c.m_thirdRemoves) {
			// as a window of an earlier version, which gives a freed id anew
			third.m_idsGiven[RM::Database::T_Constructions] = RM::Database::USER_ID_START;
			third.removeConstructionType(theirs);
			RM::ConstructionType another;
			another.setEncodedName("Another");
			another.m_materialIds = { 1 };
			another.m_d = { 0.3 };
			ASSERT_EQ(third.addConstructionType(another, theirs), theirs);
		}
		else {
			third.constructionType(theirs)->m_d = { 0.2 };
			third.setModified(true);
		}
		ASSERT_TRUE(RM::UserDatabaseFiles(third).write().m_ok);

		if (c.m_removeOwn)
			db.removeConstructionType(own);
		ASSERT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
		std::multimap<QString, double> walls;
		for (const auto & e : fresh().m_constructions)
			walls.insert({ e.second.name(), e.second.m_d.at(0) });
		std::multimap<QString, double> expected;
		if (!c.m_removeOwn)
			expected.insert({ "Own", 0.1 });
		if (c.m_thirdRemoves) {
			expected.insert({ "Theirs", 0.1 });
			expected.insert({ "Another", 0.3 });
		}
		else
			expected.insert({ "Theirs", 0.2 });
		EXPECT_EQ(walls, expected);
	}
}


/*! Two windows add a material under one id and a construction type alike but for what the
	material holds (one brought in an older version from a project): this window's material
	moves to a new id, and the other's construction type keeps naming the other's material. */
TEST_F(UserDatabaseFilesTest, constructionTypesAlikeByIdKeepTheirOwnMaterials) {
	RM::UserDatabaseFiles(m_db).read();
	RM::UserDatabaseFiles(m_other).read();
	addWall(m_other, "Wall", addMaterial(m_other, "Layer", 500));
	addWall(m_db, "Wall", addMaterial(m_db, "Layer", 700));
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	const RM::UserDatabaseFiles::Outcome out = RM::UserDatabaseFiles(m_db).write();
	ASSERT_TRUE(out.m_ok);

	for (const RM::Database & db : { fresh(), m_db }) {
		std::multiset<double> wallRhos;
		for (const auto & e : db.m_constructions) {
			ASSERT_EQ(e.second.m_materialIds.size(), 1u);
			const RM::Material * m = db.material(e.second.m_materialIds[0]);
			ASSERT_NE(m, nullptr) << e.second.name().toStdString();
			wallRhos.insert(m->m_rho);
		}
		EXPECT_EQ(wallRhos, (std::multiset<double>{ 500, 700 }));
	}
	EXPECT_EQ(userNames(fresh().m_constructions), (std::set<QString>{ "Wall", "Wall (2)" }));
	EXPECT_TRUE(out.m_setAside.contains("Wall (2)")) << out.m_setAside.join(", ").toStdString();
}


/*! This window read a construction type from the files (another window's close had written it from
	a project); a hand edit cut the file inside that entry; a third window, which never held it, closed
	on the damaged file, kept a copy and wrote what it could read. No window removed the entry: this
	window's close, or its Load and close, keep it under its id. A removal from a whole file by another
	window after this window had seen that copy is a removal still. */
TEST_F(UserDatabaseFilesTest, anEntryADamagedFileLostBeforeAnotherWindowsCloseIsKept) {
	const QString constructionsFile = m_user + "/db_constructions.xml";
	for (bool viaLoad : { false, true }) {
		SCOPED_TRACE(viaLoad ? "Load, then close" : "close");
		RM::Database importer;
		startThreeOnAnEmptyFolder(importer);
		const unsigned int ownWall = addWall(m_db, "Own wall", 1);
		const unsigned int wall = addWall(m_db, "Wall", 2);
		addWall(importer, "Their wall", 3);
		RM::ConstructionType imported = *m_db.constructionType(wall);
		ASSERT_EQ(importer.addConstructionType(imported, wall), wall);
		ASSERT_TRUE(RM::UserDatabaseFiles(importer).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		m_db.removeConstructionType(ownWall);

		const QByteArray whole = readBytes(constructionsFile);
		const int cut = whole.indexOf("<Layers>", whole.indexOf("name=\"Wall\""));
		ASSERT_GT(cut, 0);
		writeBytes(constructionsFile, whole.left(cut));
		addWall(m_other, "Late wall", 4);
		const RM::UserDatabaseFiles::Outcome damaged = RM::UserDatabaseFiles(m_other).write();
		ASSERT_TRUE(damaged.m_ok) << damaged.m_reason.toStdString();
		ASSERT_EQ(damaged.m_damagedFiles, QStringList{ constructionsFile });

		if (viaLoad) {
			ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
			EXPECT_EQ(userNames(m_db.m_constructions), (std::set<QString>{ "Wall", "Their wall", "Late wall" }));
		}
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
		for (const RM::Database & d : { fresh(), m_db }) {
			EXPECT_EQ(userNames(d.m_constructions), (std::set<QString>{ "Wall", "Their wall", "Late wall" }));
			ASSERT_NE(d.constructionType(wall), nullptr);
			EXPECT_EQ(d.constructionType(wall)->name(), QString("Wall"));
			EXPECT_EQ(d.constructionType(wall)->m_materialIds, std::vector<unsigned int>{ 2 });
		}

		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).refresh().m_ok);
		m_other.removeConstructionType(wall);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
		addMaterial(m_db, "Later");
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
		EXPECT_EQ(userNames(fresh().m_constructions), (std::set<QString>{ "Their wall", "Late wall" }));
	}
}


/*! This window read a material from the whole file; a hand edit cut the file before it; a window
	started on the cut file gave the free id to a new material of its own and closed. The entry the
	files hold at the id now is no change of the one held here: this window's close, or its Load
	(before or after the other's close) and close, keep both, the other's at its id, this window's
	under a new one, which its construction type follows. */
TEST_F(UserDatabaseFilesTest, anIdADamagedFileLostAndAnotherWindowGaveAnewKeepsBothEntries) {
	for (LoadAroundTheirClose load : { NoLoad, LoadOnTheDamagedFile, LoadAfterTheirClose }) {
		SCOPED_TRACE(described(load));
		startOnAnEmptyFolder(m_db, m_other);
		const unsigned int held = addMaterial(m_other, "Held", 1100);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		ASSERT_NE(m_db.material(held), nullptr);

		RM::Database late;
		ASSERT_NO_FATAL_FAILURE(cutMaterialsBeforeAndStart(held, late));
		ASSERT_EQ(addMaterial(late, "New", 1200), held);
		ASSERT_NO_FATAL_FAILURE(closeLateAround(late, load));
		// the window's construction type is made of the material it holds as 'Held' (as a project's import does)
		unsigned int heldHere = 0;
		for (const auto & m : m_db.m_materials)
			heldHere = m.second.name() == "Held" ? m.first : heldHere;
		ASSERT_NE(heldHere, 0u) << "the window lost its material at the Load";
		addWall(m_db, "Wall", heldHere);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
		for (const RM::Database & d : { fresh(), m_db }) {
			EXPECT_EQ(userNames(d.m_materials), (std::set<QString>{ "Held", "New" }));
			ASSERT_NE(d.material(held), nullptr);
			EXPECT_EQ(d.material(held)->name(), QString("New"));
			EXPECT_EQ(firstLayerMaterials(d), (std::map<QString, QString>{ { "Wall", "Held" } }));
		}
	}
}


/*! This window read 'M8' (which a construction type of the files names) and 'Lost' from the whole
	file; a hand edit cut the file before both; a window started on the cut file made a copy of M8
	named after a project (as a Load does where the files lack it), under the free id of 'Lost', with
	a construction type of it, and closed. This
	window's close, or its Load (before or after the other's close) and close, keep M8 once, under
	its own name, with the copy's construction type naming it; 'Lost' moves to a new id. The window
	that gave the id anew never saw M8: a copy of M8's very name is no second material of the user's. */
TEST_F(UserDatabaseFilesTest, aCopyAnotherWindowMadeUnderAnIdGivenAnewIsKeptOnceAsTheMaterialHeld) {
	// a Load names its copy after the project, or plainly where the files it read lack the name too
	for (const QString & copyName : { QString("M8 (p3.rmxml)"), QString("M8") })
	for (LoadAroundTheirClose load : { NoLoad, LoadOnTheDamagedFile, LoadAfterTheirClose }) {
		SCOPED_TRACE(copyName.toStdString() + ", " + described(load));
		startOnAnEmptyFolder(m_db, m_other);
		const unsigned int m8 = addMaterial(m_other, "M8", 1300);
		const unsigned int lost = addMaterial(m_other, "Lost", 1100);
		addWall(m_other, "Wall", m8);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		ASSERT_NE(m_db.material(m8), nullptr);

		RM::Database late;
		ASSERT_NO_FATAL_FAILURE(cutMaterialsBeforeAndStart(m8, late));
		ASSERT_EQ(late.material(lost), nullptr);
		ASSERT_EQ(late.material(m8), nullptr);
		const unsigned int copy = addMaterial(late, copyName, 1300);
		ASSERT_EQ(copy, lost);
		addWall(late, "Wall (p3.rmxml)", copy);
		ASSERT_NO_FATAL_FAILURE(closeLateAround(late, load));
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
		for (const RM::Database & d : { fresh(), m_db }) {
			EXPECT_EQ(userMaterialNames(d), (std::multiset<QString>{ "Lost", "M8" }));
			EXPECT_EQ(firstLayerMaterials(d), (std::map<QString, QString>{ { "Wall", "M8" }, { "Wall (p3.rmxml)", "M8" } }));
		}
	}
}


/*! This window read a material that a construction type of the files names; a hand edit emptied
	the materials file; a window started on it brought the same material in again from a project
	(under a fresh id: the files' layer names the old one; as the same copy, a plain one or a copy of
	the plain one held here), with a construction type of it, and closed. The files it wrote lack the
	material held here: that window never saw it, so its equal material of that name or of a name
	told apart from it is the same one. This window's close (with or without a Load around the
	other's close) keeps it once, as the one held, and both construction types name it. */
TEST_F(UserDatabaseFilesTest, anEqualMaterialAWindowBlindToTheOneHeldMadeIsKeptOnceAsThatOne) {
	const std::pair<QString, QString> heldAndLate[] = { { "M8 (p5.rmxml)", "M8 (p5.rmxml)" },
														 { "M8 (p5.rmxml)", "M8" }, { "M8", "M8 (p5.rmxml)" } };
	for (const auto & names : heldAndLate)
	for (LoadAroundTheirClose load : { NoLoad, LoadOnTheDamagedFile, LoadAfterTheirClose }) {
		SCOPED_TRACE(names.first.toStdString() + " held, " + names.second.toStdString() + " made, " + described(load));
		startOnAnEmptyFolder(m_db, m_other);
		const unsigned int held = addMaterial(m_other, names.first, 162);
		addWall(m_other, "Wall", held);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		ASSERT_NE(m_db.material(held), nullptr);

		writeBytes(materialsFile(), "<?xml version='1.0'?>\n<MaterialList>\n");
		RM::Database late;
		startAThird(late);
		ASSERT_EQ(late.material(held), nullptr);
		const unsigned int made = addMaterial(late, names.second, 162);
		ASSERT_NE(made, held);
		addWall(late, "Wall 2", made);
		ASSERT_NO_FATAL_FAILURE(closeLateAround(late, load));
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
		for (const RM::Database & d : { fresh(), m_db }) {
			EXPECT_EQ(userMaterialNames(d), std::multiset<QString>{ names.first });
			EXPECT_EQ(firstLayerMaterials(d), (std::map<QString, QString>{ { "Wall", names.first },
																		   { "Wall 2", names.first } }));
		}
	}
}


/*! Another window's change of a material it read is a change still: without damage, and after a
	damage whose copy this window saw when it read the mended file whole. This window's construction
	type names the changed material, and no second version is kept. */
TEST_F(UserDatabaseFilesTest, anotherWindowsChangeOfAnEntryItReadStaysAChange) {
	for (bool damageSeen : { false, true }) {
		SCOPED_TRACE(damageSeen ? "after a damage seen here" : "no damage");
		startOnAnEmptyFolder(m_db, m_other);
		const unsigned int held = addMaterial(m_other, "Held", 1100);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		if (damageSeen) {
			const QByteArray whole = readBytes(materialsFile());
			writeBytes(materialsFile(), whole.left(whole.indexOf(QString("<Material id=\"%1\"").arg(held).toUtf8())));
			// the other window closes on the damaged file and brings back what it holds, with an addition
			// (a file as this window read it last would tell this window nothing new)
			addMaterial(m_other, "Added", 1000);
			const RM::UserDatabaseFiles::Outcome mended = RM::UserDatabaseFiles(m_other).write();
			ASSERT_EQ(mended.m_damagedFiles, QStringList{ materialsFile() });
			ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		}
		m_other.material(held)->m_rho = 1300;
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);

		addWall(m_db, "Wall", held);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
		for (const RM::Database & d : { fresh(), m_db }) {
			EXPECT_EQ(userNames(d.m_materials), damageSeen ? (std::set<QString>{ "Held", "Added" })
														   : std::set<QString>{ "Held" });
			ASSERT_NE(d.material(held), nullptr);
			EXPECT_EQ(d.material(held)->m_rho, 1300);
			EXPECT_EQ(firstLayerMaterials(d), (std::map<QString, QString>{ { "Wall", "Held" } }));
		}
	}
}


/*! A Load takes in what other windows wrote since this window read the files, keeps this
	window's changes for its close, and names the version set aside where both changed one item. */
TEST_F(UserDatabaseFilesTest, refreshTakesInWhatOthersWroteAndKeepsOwnChanges) {
	const unsigned int shared = addMaterial(m_db, "Shared");
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	RM::UserDatabaseFiles(m_other).read();

	addMaterial(m_other, "Theirs");
	m_other.material(shared)->m_rho = 500;
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);

	addMaterial(m_db, "Mine");
	m_db.material(shared)->m_rho = 700;
	const RM::UserDatabaseFiles::Outcome out = RM::UserDatabaseFiles(m_db).refresh();
	EXPECT_TRUE(out.m_tablesChanged);
	EXPECT_EQ(out.m_setAside, QStringList{ "Shared (2)" });
	// this window's version keeps the id, the other's moves aside; of the two added under one
	// id, the one in the file keeps it
	const std::map<QString, double> rhos{ { "Shared", 700 }, { "Shared (2)", 500 }, { "Theirs", 1000 }, { "Mine", 1000 } };
	auto userRhos = [](const RM::Database & db) {
		std::map<QString, double> r;
		for (const auto & e : db.m_materials)
			if (!e.second.m_builtin)
				r[e.second.name()] = e.second.m_rho;
		return r;
	};
	EXPECT_EQ(userRhos(m_db), rhos);
	EXPECT_EQ(m_db.material(shared)->m_rho, 700);
	EXPECT_TRUE(m_db.hasUserChanges());

	const RM::UserDatabaseFiles::Outcome written = RM::UserDatabaseFiles(m_db).write();
	EXPECT_TRUE(written.m_setAside.isEmpty()) << "told once, at the Load";
	EXPECT_EQ(userRhos(fresh()), rhos);
	// nothing changed since: a second Load takes in nothing
	EXPECT_FALSE(RM::UserDatabaseFiles(m_db).refresh().m_tablesChanged);
}


/*! This window read another window's construction type from the files, then added one of its own
	under the next id. A third window, which had added one under the first id, closed: the file's
	entry moved to the next id. This window's close (or Load) takes the third window's entry at the
	first id and moves the file's entry off its own: the entry keeps its name, for the copy this
	window held of it is no other entry to tell it apart from.
	(userdb-stress seed 935090, round 5.) */
TEST_F(UserDatabaseFilesTest, anEntryMovedOffAnOwnIdKeepsTheNameOfItsOlderCopyHere) {
	for (bool viaLoad : { false, true }) {
		SCOPED_TRACE(viaLoad ? "Load, then close" : "close");
		RM::Database closer;
		startThreeOnAnEmptyFolder(closer);
		const unsigned int theirs = addWall(closer, "Theirs", 1);
		ASSERT_TRUE(RM::UserDatabaseFiles(closer).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		ASSERT_NE(m_db.constructionType(theirs), nullptr);
		const unsigned int own = addWall(m_db, "Own", 1);
		ASSERT_EQ(addWall(m_other, "Third", 1), theirs);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
		const RM::Database between = fresh();
		ASSERT_NE(between.constructionType(own), nullptr);
		ASSERT_EQ(between.constructionType(own)->name(), QString("Theirs"));

		const std::set<QString> all{ "Theirs", "Own", "Third" };
		if (viaLoad) {
			const RM::UserDatabaseFiles::Outcome loaded = RM::UserDatabaseFiles(m_db).refresh();
			ASSERT_TRUE(loaded.m_ok);
			EXPECT_EQ(userNames(m_db.m_constructions), all);
			EXPECT_TRUE(loaded.m_setAside.isEmpty()) << loaded.m_setAside.join(", ").toStdString();
		}
		const RM::UserDatabaseFiles::Outcome closed = RM::UserDatabaseFiles(m_db).write();
		ASSERT_TRUE(closed.m_ok);
		EXPECT_TRUE(closed.m_setAside.isEmpty()) << closed.m_setAside.join(", ").toStdString();
		EXPECT_EQ(userNames(fresh().m_constructions), all);
	}
}


/*! Window A builds "Roof A" of material "Old" and stays open; B removes "Old" and closes; a window
	started later adds "Glass" and closes. Glass gets an id of its own: A's Load and close keep Roof A
	made of Old, and A's runs use Old's lambda. */
TEST_F(UserDatabaseFilesTest, aRemovedMaterialsIdIsGivenToNoLaterMaterial) {
	for (bool viaLoad : { false, true }) {
		SCOPED_TRACE(viaLoad ? "Load, then close" : "close");
		RM::Database late;
		startOnAnEmptyFolder(m_db, m_other);
		RM::Material old;
		old.setEncodedName("Old");
		old.m_lambda = 0.5;
		const unsigned int oldId = m_other.addMaterial(old, 0);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		const unsigned int roof = addWall(m_db, "Roof A", oldId);
		m_other.removeMaterial(oldId);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);

		startAThird(late);
		RM::Material glass;
		glass.setEncodedName("Glass");
		glass.m_lambda = 1.0;
		EXPECT_NE(late.addMaterial(glass, 0), oldId);
		ASSERT_TRUE(RM::UserDatabaseFiles(late).write().m_ok);

		if (viaLoad) {
			const RM::UserDatabaseFiles::Outcome loaded = RM::UserDatabaseFiles(m_db).refresh();
			ASSERT_TRUE(loaded.m_ok);
			ASSERT_NE(m_db.material(oldId), nullptr);
			EXPECT_EQ(m_db.material(oldId)->m_lambda, 0.5);
		}
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
		for (const RM::Database & d : { fresh(), m_db }) {
			EXPECT_EQ(userMaterialNames(d), (std::multiset<QString>{ "Glass", "Old" }));
			ASSERT_NE(d.constructionType(roof), nullptr);
			EXPECT_EQ(d.constructionType(roof)->m_materialIds, std::vector<unsigned int>{ oldId });
			EXPECT_EQ(d.material(oldId)->m_lambda, 0.5);
		}
	}
}


/*! The files record the highest id given; a file of an earlier version records none, and the highest
	id it holds counts. A removal keeps the id to itself in the files written since, also for an
	import under that id (a project's entry), and a window reads what it wrote. */
TEST_F(UserDatabaseFilesTest, theFilesRecordTheIdsGivenAndFilesWithoutTheRecordStillCount) {
	writeFile(materialsFile(), "<MaterialList>" + material(10001, "A") + material(10003, "C") + "</MaterialList>");
	writeFile(m_user + "/db_shadingTypes.xml", "<ShadingTypeList><ShadingType id='10002' name='S' z='0.5'/>"
			  "</ShadingTypeList>");
	RM::UserDatabaseFiles(m_db).read();
	m_db.removeMaterial(10003);
	m_db.removeShadingType(10002);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	EXPECT_TRUE(readFile(materialsFile()).contains("<MaterialList highestIdGiven=\"10003\""))
		<< readFile(materialsFile()).toStdString();
	EXPECT_TRUE(readFile(m_user + "/db_shadingTypes.xml").contains("<ShadingTypeList highestIdGiven=\"10002\""));
	// a table no user id was given in is written as before
	EXPECT_TRUE(readFile(m_user + "/db_windows.xml").contains("<WindowList/>"));

	RM::Database later = fresh();
	EXPECT_EQ(addMaterial(later, "New"), 10004u);
	RM::ShadingType s("T", 0.2);
	EXPECT_EQ(later.addShadingType(s, 0), 10003u);
	// a project's entry under a freed id is another item: a fresh id
	RM::Material imported;
	imported.setEncodedName("Imported");
	EXPECT_EQ(later.addMaterial(imported, 10003), 10005u);
	RM::ShadingType importedShading("U", 0.3);
	EXPECT_EQ(later.addShadingType(importedShading, 10002), 10004u);
	// an id above every one given is free to take
	EXPECT_EQ(later.addMaterial(imported, 10010), 10010u);
	ASSERT_TRUE(RM::UserDatabaseFiles(later).write().m_ok);
	EXPECT_TRUE(readFile(materialsFile()).contains("highestIdGiven=\"10010\""));
}


/*! This window and another gave one id to a material each; the other's was written, read by a third
	window that built a construction type of it, and removed again. This window's close (or its Load
	and close) moves its material off the id: the third window's construction type names the one it
	was built of, or none. */
TEST_F(UserDatabaseFilesTest, aMaterialUnderAnIdAnotherWindowGaveAndRemovedMovesOffIt) {
	for (bool viaLoad : { false, true }) {
		SCOPED_TRACE(viaLoad ? "Load, then close" : "close");
		RM::Database holder;
		startThreeOnAnEmptyFolder(holder);
		const unsigned int theirs = addMaterial(m_other, "Theirs", 1100);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(holder).refresh().m_ok);
		const unsigned int wall = addWall(holder, "Wall", theirs);
		m_other.removeMaterial(theirs);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);

		const unsigned int mine = addMaterial(m_db, "Mine", 1200);
		addWall(m_db, "Own wall", mine);
		ASSERT_EQ(mine, theirs);
		if (viaLoad) {
			ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
			EXPECT_EQ(m_db.material(theirs), nullptr);
		}
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(holder).write().m_ok);
		for (const RM::Database & d : { fresh(), holder }) {
			EXPECT_EQ(userMaterialNames(d), (std::multiset<QString>{ "Mine", "Theirs" }));
			EXPECT_EQ(firstLayerMaterials(d), (std::map<QString, QString>{ { "Own wall", "Mine" }, { "Wall", "Theirs" } }));
			ASSERT_NE(d.constructionType(wall), nullptr);
			EXPECT_EQ(d.constructionType(wall)->m_materialIds, std::vector<unsigned int>{ theirs });
		}
	}
}


/*! With no window open, a colleague's materials file is copied over the user's alone: the construction
	types name their materials by ids that mean the colleague's materials there. The next start tells each
	such construction type, naming the material it was built of and the one the file holds now, and
	rebuilds none; files written before the construction types file recorded its materials start as
	before, and a material renamed in a window is no other material. A window that read the record keeps
	it for materials no file holds: the materials lost to a hand edit before it started, the construction
	types file emptied by hand under it, its close still records what the layers were built of. */
TEST_F(UserDatabaseFilesTest, aMaterialsFileReplacedAloneIsToldAtTheStartNamingBoth) {
	struct Case {
		const char * m_name;
		bool m_colleague;		// the colleague's materials file copied in, else one renamed here
		bool m_recordsStripped;	// the construction types file as an earlier version wrote it
		bool m_lostUnderAWindow;	// materials broken, then a window's construction types file emptied
		QStringList m_told;
	};
	const QStringList both = { "'Wall' (#10001): 'Stone' -> 'Brick' (#10001)",
							   "'Roof' (#10002): 'Glass' -> 'Slate' (#10002)" };
	const Case cases[] = {
		{ "copied in", true, false, false, both },
		{ "copied in over a file of an earlier version", true, true, false, {} },
		{ "renamed in a window", false, false, false, {} },
		{ "copied in after the materials and the record were lost to hand edits", true, false, true, both },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		RM::Database user;
		startOnAnEmptyFolder(user, m_other);
		const unsigned int stone = addMaterial(user, "Stone");
		const unsigned int glass = addMaterial(user, "Glass", 2500);
		addWall(user, "Wall", stone);
		addWall(user, "Roof", glass);
		ASSERT_TRUE(RM::UserDatabaseFiles(user).write().m_ok);
		if (!c.m_colleague) {
			user.material(glass)->setEncodedName("Float glass");
			ASSERT_TRUE(RM::UserDatabaseFiles(user).write().m_ok);
		}
		if (c.m_lostUnderAWindow) {
			breakEveryName(materialsFile());
			RM::Database window;
			startAThird(window);
			ASSERT_EQ(firstLayerMaterials(window), (std::map<QString, QString>{ { "Roof", "none" }, { "Wall", "none" } }));
			writeBytes(m_user + "/db_constructions.xml", QByteArray());
			ASSERT_TRUE(RM::UserDatabaseFiles(window).write().m_ok);
		}
		if (c.m_recordsStripped) {
			const QString constructions = m_user + "/db_constructions.xml";
			writeBytes(constructions, QString::fromUtf8(readBytes(constructions))
					   .remove(QRegularExpression(" layerMaterials=\"[^\"]*\"")).toUtf8());
		}
		if (c.m_colleague) {
			QTemporaryDir colleagues;
			RM::Database colleague;
			colleague.setDirectories(m_builtin, colleagues.path());
			RM::UserDatabaseFiles(colleague).read();
			ASSERT_EQ(addMaterial(colleague, "Brick", 1800), stone);
			ASSERT_EQ(addMaterial(colleague, "Slate", 2700), glass);
			ASSERT_TRUE(RM::UserDatabaseFiles(colleague).write().m_ok);
			writeBytes(materialsFile(), readBytes(colleagues.path() + "/db_materials.xml"));
		}
		const QByteArray constructionsBefore = readBytes(m_user + "/db_constructions.xml");
		RM::Database next;
		next.setDirectories(m_builtin, m_user);
		const RM::UserDatabaseFiles::Outcome started = RM::UserDatabaseFiles(next).read();
		EXPECT_EQ(started.m_otherMaterials, c.m_told);
		EXPECT_EQ(started.hasNotices(), !c.m_told.isEmpty());
		// told, not rebuilt: the layers name what they named
		ASSERT_TRUE(RM::UserDatabaseFiles(next).write().m_ok);
		EXPECT_EQ(readBytes(m_user + "/db_constructions.xml"), constructionsBefore);
	}
}


/*! Two windows read the materials; the first changes "Wood" and Loads a project that holds the old
	"Wood", which comes in as the copy "Wood (p.rmxml)"; a hand edit cuts the file before "Wood", and the
	first window closes on it, the second after it. The first window's change is a change (the cut
	file's root still records Wood's id as given: no window started on it gives the id anew), so the
	second window's older "Wood" is no second version kept apart, and the copy, equal to it, stays. */
TEST_F(UserDatabaseFilesTest, aCopyAWindowMadeBeforeAHandCutStaysAfterTheOthersClose) {
	startOnAnEmptyFolder(m_db, m_other);
	addMaterial(m_db, "Stone", 1000);
	const unsigned int wood = addMaterial(m_db, "Wood", 500);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).refresh().m_ok);
	m_db.material(wood)->m_rho = 600;
	RM::EmbeddedDatabase project;
	project.m_materials = { m_other.m_materials.at(wood) };
	std::vector<RM::RoomConstruction> surfaces;
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
	ASSERT_EQ(project.merge(m_db, surfaces, "p.rmxml"), QStringList{ "Wood (p.rmxml)" });
	const QByteArray whole = readBytes(materialsFile());
	writeBytes(materialsFile(), whole.left(whole.indexOf(QString("<Material id=\"%1\"").arg(wood).toUtf8())));

	const std::multiset<QString> held = userMaterialNames(m_db);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	const RM::UserDatabaseFiles::Outcome closed = RM::UserDatabaseFiles(m_other).write();
	ASSERT_TRUE(closed.m_ok);
	EXPECT_EQ(closed.m_setAside, QStringList());
	for (const RM::Database & d : { fresh(), m_other }) {
		EXPECT_EQ(userMaterialNames(d), held);
		ASSERT_NE(d.material(wood), nullptr);
		EXPECT_EQ(d.material(wood)->m_rho, 600);
	}
}


/*! A user file records the largest id as given (a hand edit, or a project's entry that sits there): a new
	entry is refused, no id is given twice, and the close writes what the window holds. */
TEST_F(UserDatabaseFilesTest, noNewEntryWhereTheFilesGaveTheLargestId) {
	writeFile(materialsFile(), QString("<MaterialList highestIdGiven='%1'>").arg(RM::Database::MAX_ID)
			  + material(10001, "Old") + "</MaterialList>");
	RM::UserDatabaseFiles(m_db).read();
	addWall(m_db, "Roof A", 10001);
	m_db.removeMaterial(10001);
	RM::Material glass;
	glass.setEncodedName("Glass");
	EXPECT_THROW(m_db.addMaterial(glass, 0), BVX::Exception);
	EXPECT_THROW(m_db.addMaterial(glass, 10001), BVX::Exception);
	EXPECT_EQ(m_db.material(10001), nullptr);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	EXPECT_TRUE(readFile(materialsFile()).contains(QString("highestIdGiven=\"%1\"").arg(RM::Database::MAX_ID)));
	// the material Roof A names stays for it (M1), the id names no newcomer
	EXPECT_EQ(firstLayerMaterials(fresh()), (std::map<QString, QString>{ { "Roof A", "Old" } }));
}


namespace {

/*! Seeded sequences of several windows on one user folder, in one process: windows start, add, change and
	remove materials and construction types, Load and close at random, and the folder is restored from
	a copy, or a file removed or emptied by hand, between them. With projects, a window saves its
	construction types and their materials as a project ("p.rmxml"), and Loads bring the last one in.
	After every close the files are checked: no two construction types and no two materials share a name,
	no material is there twice in every value equal (a project's copy of one held), and every construction
	type is built of the material it was made of. Each material keeps the density it was made with (its
	identity: the sequences change only its conductivity, each time to a value not given before), each
	construction type its thickness; a construction type records the density of its material when made. */
class WindowSequence {
public:
	WindowSequence(const QString & builtin, const QString & user, unsigned int seed, bool handEdits,
				   bool projects = false) :
		m_builtin(builtin), m_user(user), m_rng(seed), m_handEdits(handEdits), m_projects(projects)
	{}

	/*! Plays the steps; the faults found after the closes, empty where none. */
	QStringList play(int steps) {
		for (int step = 0; step < steps && m_faults.isEmpty(); ++step) {
			const unsigned int what = next(100);
			if (m_windows.empty() || (what < 12 && m_windows.size() < 4))
				start();
			else if (what < 30)
				addMaterial(window());
			else if (what < 48)
				addConstruction(window());
			else if (what < 56)
				changeMaterial(window());
			else if (what < 62)
				removeMaterial(window());
			else if (what < 68)
				removeConstruction(window());
			else if (m_projects && what < 71)
				saveProject(window());
			else if (what < 78)
				load(window());
			else if (what < 94)
				close(step);
			else if (m_handEdits)
				handEdit();
		}
		while (!m_windows.empty() && m_faults.isEmpty())
			close(steps);
		return m_faults;
	}

private:
	unsigned int next(unsigned int n) { return std::uniform_int_distribution<unsigned int>(0, n - 1)(m_rng); }
	RM::Database & window() { return *m_windows[next(static_cast<unsigned int>(m_windows.size()))]; }

	void start() {
		m_windows.emplace_back(new RM::Database);
		m_windows.back()->setDirectories(m_builtin, m_user);
		RM::UserDatabaseFiles(*m_windows.back()).read();
	}

	/*! A name of the pool the window's table does not hold (as the editor names a new item apart), empty
		where it holds them all. */
	template <typename T>
	QString freeName(const std::map<unsigned int, T> & table, const char * prefix) {
		QStringList pool;
		for (int i = 0; i < 4; ++i)
			pool.append(QString("%1%2").arg(prefix).arg(i));
		for (const auto & e : table)
			pool.removeAll(e.second.name());
		return pool.isEmpty() ? QString() : pool[static_cast<int>(next(static_cast<unsigned int>(pool.size())))];
	}

	void addMaterial(RM::Database & db) {
		const QString name = freeName(db.m_materials, "m");
		if (name.isEmpty())
			return;
		RM::Material m;
		m.setEncodedName(name);
		m.m_lambda = 1;
		m.m_rho = 1000 + ++m_made;
		m.m_cT = 1000;
		db.addMaterial(m, 0);
	}

	void addConstruction(RM::Database & db) {
		std::vector<unsigned int> materials;
		for (const auto & m : db.m_materials)
			if (!m.second.m_builtin)
				materials.push_back(m.first);
		if (materials.empty())
			return;
		const unsigned int matId = materials[next(static_cast<unsigned int>(materials.size()))];
		const QString name = freeName(db.m_constructions, "c");
		if (name.isEmpty())
			return;
		RM::ConstructionType ct;
		ct.setEncodedName(name);
		ct.m_materialIds = { matId };
		ct.m_d = { 0.01 + 0.0001 * ++m_made };
		m_builtOf[thicknessKey(ct.m_d[0])] = db.material(matId)->m_rho;
		db.addConstructionType(ct, 0);
	}

	void changeMaterial(RM::Database & db) {
		for (auto & m : db.m_materials)
			if (!m.second.m_builtin && next(3) == 0) {
				m.second.m_lambda = 0.5 + 0.001 * ++m_made;
				db.setModified(true);
				return;
			}
	}

	/*! As the editor does: a material a construction type of the window names is not removed. */
	void removeMaterial(RM::Database & db) {
		for (const auto & m : db.m_materials) {
			bool used = m.second.m_builtin;
			for (const auto & c : db.m_constructions)
				used = used || std::find(c.second.m_materialIds.begin(), c.second.m_materialIds.end(), m.first)
								!= c.second.m_materialIds.end();
			if (!used && next(2) == 0) {
				db.removeMaterial(m.first);
				return;
			}
		}
	}

	void removeConstruction(RM::Database & db) {
		for (const auto & c : db.m_constructions)
			if (!c.second.m_builtin && next(2) == 0) {
				db.removeConstructionType(c.first);
				return;
			}
	}

	/*! The window's construction types and the materials they name, under the window's ids. */
	void saveProject(const RM::Database & db) {
		m_project = RM::EmbeddedDatabase();
		std::set<unsigned int> materials;
		for (const auto & c : db.m_constructions)
			if (!c.second.m_builtin) {
				m_project.m_constructionTypes.push_back(c.second);
				materials.insert(c.second.m_materialIds.begin(), c.second.m_materialIds.end());
			}
		for (unsigned int id : materials)
			if (db.material(id) != nullptr)
				m_project.m_materials.push_back(*db.material(id));
	}

	/*! As the window's Load: the files' changes taken in, then the project's items. */
	void load(RM::Database & db) {
		if (!RM::UserDatabaseFiles(db).refresh().m_ok || m_project.empty())
			return;
		RM::EmbeddedDatabase project = m_project;
		std::vector<RM::RoomConstruction> surfaces;
		project.merge(db, surfaces, "p.rmxml");
	}

	void close(int step) {
		const std::size_t i = next(static_cast<unsigned int>(m_windows.size()));
		RM::UserDatabaseFiles(*m_windows[i]).write();
		m_windows.erase(m_windows.begin() + static_cast<std::ptrdiff_t>(i));
		check(step);
		// a copy a backup makes of the folder now and then
		if (m_handEdits && next(3) == 0)
			m_backup = folderBytes();
	}

	/*! The whole folder restored from the backup, or one file removed or emptied. */
	void handEdit() {
		const QString files[] = { "db_materials.xml", "db_constructions.xml" };
		const QString file = m_user + "/" + files[next(2)];
		const unsigned int what = next(3);
		if (what == 0 && !m_backup.empty())
			for (const auto & f : m_backup)
				writeBytes(m_user + "/" + f.first, f.second);
		else if (what == 1)
			QFile::remove(file);
		else if (QFileInfo::exists(file))
			writeBytes(file, QByteArray());
	}

	std::map<QString, QByteArray> folderBytes() const {
		std::map<QString, QByteArray> bytes;
		for (const char * name : { "db_materials.xml", "db_constructions.xml", "db_windows.xml", "db_shadingTypes.xml" })
			if (QFileInfo::exists(m_user + "/" + QString(name)))
				bytes[name] = readBytes(m_user + "/" + QString(name));
		return bytes;
	}

	static long long thicknessKey(double d) { return qRound64(d * 1e6); }

	void check(int step) {
		RM::Database files;
		files.setDirectories(m_builtin, m_user);
		RM::UserDatabaseFiles(files).read();
		auto names = [this, step](const QString & table, const std::multiset<QString> & all) {
			for (const QString & n : all)
				if (all.count(n) > 1)
					m_faults.append(QString("step %1: two %2 named '%3'").arg(step).arg(table, n));
		};
		std::multiset<QString> constructionNames;
		for (const auto & c : files.m_constructions)
			constructionNames.insert(c.second.name());
		names("construction types", constructionNames);
		std::multiset<QString> materialNames;
		for (const auto & m : files.m_materials)
			if (!m.second.m_builtin)
				materialNames.insert(m.second.name());
		names("materials", materialNames);
		for (const auto & a : files.m_materials)
			for (const auto & b : files.m_materials)
				if (a.first < b.first && !a.second.m_builtin && !b.second.m_builtin && RM::sameItem(a.second, b.second))
					m_faults.append(QString("step %1: material '%2' (#%3) twice, as '%4' (#%5)").arg(step)
									.arg(a.second.name()).arg(a.first).arg(b.second.name()).arg(b.first));
		for (const auto & c : files.m_constructions) {
			const auto made = m_builtOf.find(thicknessKey(c.second.m_d.at(0)));
			const RM::Material * m = files.material(c.second.m_materialIds.at(0));
			// a material gone with a file removed by hand is told as missing: no other one
			if (made == m_builtOf.end() || m == nullptr || m->m_rho == made->second)
				continue;
			m_faults.append(QString("step %1: '%2' (#%3) made of the material of density %4 is built of '%5' (#%6) "
									"of density %7").arg(step).arg(c.second.name()).arg(c.first).arg(made->second)
							.arg(m->name()).arg(m->m_id).arg(m->m_rho));
		}
		m_faults.removeDuplicates();
	}

	QString										m_builtin;
	QString										m_user;
	std::mt19937								m_rng;
	bool										m_handEdits;
	bool										m_projects;
	RM::EmbeddedDatabase						m_project;
	std::vector<std::unique_ptr<RM::Database>>	m_windows;
	int											m_made = 0;
	/*! Thickness of a construction type -> density of the material it was made of. */
	std::map<long long, double>					m_builtOf;
	std::map<QString, QByteArray>				m_backup;
	QStringList									m_faults;
};

} // namespace


/*! Many windows on one folder in seeded sequences, without and with hand edits, without and with a project
	Loaded: after every close no two construction types or materials share a name, no material is there
	twice, and every construction type is built of the material it was made of. */
TEST_F(UserDatabaseFilesTest, windowSequencesKeepNamesApartAndEveryConstructionsMaterial) {
	// beyond the first 20, seeds that found a fault once (of projects: a copy Loaded twice, a copy kept once
	// by another window that a layer here still names; of hand edits: a material changed under a replaced file,
	// a Load of an emptied file)
	std::vector<unsigned int> seeds(20);
	std::iota(seeds.begin(), seeds.end(), 1u);
	seeds.insert(seeds.end(), { 160, 233, 351, 882, 940, 2474 });
	// CALDORYNE_SEQUENCE_SEEDS="351" or "1000-2999,17" plays those seeds instead: a sweep by hand
	const QString chosen = QString::fromLocal8Bit(qgetenv("CALDORYNE_SEQUENCE_SEEDS"));
	if (!chosen.isEmpty()) {
		seeds.clear();
		for (const QString & part : chosen.split(',', Qt::SkipEmptyParts)) {
			long long first = 0;
			long long last = 0;
			ASSERT_TRUE(RM::parseWholeNumber(part.section('-', 0, 0), first) && RM::parseWholeNumber(part.section('-', -1), last)
						&& first > 0 && last < 0xFFFFFFFFll) << part.toStdString();
			for (long long s = first; s <= last; ++s)
				seeds.push_back(static_cast<unsigned int>(s));
		}
	}
	for (bool projects : { false, true })
		for (bool handEdits : { false, true })
			for (unsigned int seed : seeds) {
				QDir(m_user).removeRecursively();
				QDir().mkpath(m_user);
				const QStringList faults = WindowSequence(m_builtin, m_user, seed, handEdits, projects).play(60);
				EXPECT_TRUE(faults.isEmpty()) << "seed " << seed << (handEdits ? " with hand edits" : "")
											  << (projects ? " with projects" : "") << ": "
											  << faults.join("; ").toStdString();
			}
}


/*! The shortest sequence of the seeded ones that found a material rebuilt (seed 351): "M" written, a
	window that read it open; the materials file emptied, removed or restored by hand from a copy made
	before "M"; a window started on it gives M's id to "N" and closes; a third builds "Wall" of "N". The
	first window changes "M" and closes, then the third: "Wall" is still built of "N", and "M" is kept
	with its change under an id of its own (at N's, the third window's close would take it for N). */
TEST_F(UserDatabaseFilesTest, aMaterialChangedUnderAReplacedFileLeavesItsIdToTheOneGivenThere) {
	enum Edit { Emptied, Removed, Restored };
	for (Edit edit : { Emptied, Removed, Restored }) {
		SCOPED_TRACE(edit == Emptied ? "emptied" : edit == Removed ? "removed" : "restored");
		RM::Database first;
		startOnAnEmptyFolder(first, m_other);
		QByteArray weekOld;
		if (edit == Restored) {
			addMaterial(first, "Kept", 700);
			ASSERT_TRUE(RM::UserDatabaseFiles(first).write().m_ok);
			weekOld = readBytes(materialsFile());
		}
		const unsigned int m = addMaterial(first, "M", 500);
		ASSERT_TRUE(RM::UserDatabaseFiles(first).write().m_ok);
		if (edit == Emptied)
			writeBytes(materialsFile(), QByteArray());
		else if (edit == Removed)
			ASSERT_TRUE(QFile::remove(materialsFile()));
		else
			writeBytes(materialsFile(), weekOld);
		RM::Database late;
		startAThird(late);
		ASSERT_EQ(addMaterial(late, "N", 900), m);
		ASSERT_TRUE(RM::UserDatabaseFiles(late).write().m_ok);
		RM::Database third;
		startAThird(third);
		addWall(third, "Wall", m);
		first.material(m)->m_lambda = 2;
		first.setModified(true);
		const RM::UserDatabaseFiles::Outcome closed = RM::UserDatabaseFiles(first).write();
		ASSERT_TRUE(closed.m_ok);
		EXPECT_EQ(closed.m_replacedFiles, QStringList{ materialsFile() });
		ASSERT_TRUE(RM::UserDatabaseFiles(third).write().m_ok);
		const RM::Database files = fresh();
		EXPECT_EQ(firstLayerMaterials(files), (std::map<QString, QString>{ { "Wall", "N" } }));
		ASSERT_NE(files.material(m), nullptr);
		EXPECT_EQ(files.material(m)->m_rho, 900);
		std::map<QString, double> lambdas;
		for (const auto & e : files.m_materials)
			if (!e.second.m_builtin)
				lambdas[e.second.name()] = e.second.m_lambda;
		EXPECT_EQ(lambdas.at("M"), 2);
		EXPECT_EQ(lambdas.count("N"), 1u);
	}
}


/*! A window read "A" and "B" whole and built "Wall" of "A"; the materials file emptied by hand (a copy of
	an emptied file kept from before is named again), the window Loads it, another window starts on it,
	gives A's id to "N" and closes. The close of the first tells the file replaced and keeps what it read
	whole: "A" and "B" stay, "Wall" is built of "A". */
TEST_F(UserDatabaseFilesTest, aLoadOfAnEmptiedFileKeepsTheWriteTheWindowRead) {
	startOnAnEmptyFolder(m_db, m_other);
	writeBytes(materialsFile() + ".bak", QByteArray());
	const unsigned int a = addMaterial(m_other, "A", 500);
	addMaterial(m_other, "B", 600);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
	addWall(m_db, "Wall", a);
	writeBytes(materialsFile(), QByteArray());
	ASSERT_EQ(RM::UserDatabaseFiles(m_db).refresh().m_damagedFiles, QStringList{ materialsFile() });
	RM::Database late;
	startAThird(late);
	ASSERT_EQ(addMaterial(late, "N", 900), a);
	ASSERT_TRUE(RM::UserDatabaseFiles(late).write().m_ok);
	const RM::UserDatabaseFiles::Outcome closed = RM::UserDatabaseFiles(m_db).write();
	ASSERT_TRUE(closed.m_ok);
	EXPECT_EQ(closed.m_replacedFiles, QStringList{ materialsFile() });
	const RM::Database files = fresh();
	EXPECT_EQ(firstLayerMaterials(files), (std::map<QString, QString>{ { "Wall", "A" } }));
	EXPECT_EQ(userMaterialNames(files), (std::multiset<QString>{ "A", "B", "N" }));
}


/*! This window removed "Stone" and added a new "Stone" (another material); the other window changed the
	old one and closed: a removal yields to a change, so the old one comes back beside the new one. The
	close (or a Load, then the close) tells this window's new one apart as "Stone (2)", told, also where the
	Load brought the old one into this window first; the same for construction types. Two the user named
	alike in one window, seeing both, stay. */
TEST_F(UserDatabaseFilesTest, anEntryAnotherWindowKeptBesideANewOneOfItsNameIsToldApart) {
	struct Case {
		const char *	m_name;
		bool			m_constructions;
		bool			m_viaLoad;
	};
	const Case cases[] = {
		{ "material, close", false, false }, { "material, Load then close", false, true },
		{ "construction type, close", true, false }, { "construction type, Load then close", true, true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		startOnAnEmptyFolder(m_db, m_other);
		const unsigned int base = addMaterial(m_other, "Base", 500);
		const unsigned int old = c.m_constructions ? addWall(m_other, "Stone", base) : addMaterial(m_other, "Stone", 700);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
		ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		if (c.m_constructions) {
			m_db.removeConstructionType(old);
			addWall(m_db, "Stone", base);
			m_other.constructionType(old)->m_d = { 0.2 };
		}
		else {
			m_db.removeMaterial(old);
			addMaterial(m_db, "Stone", 900);
			m_other.material(old)->m_lambda = 2;
		}
		ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
		if (c.m_viaLoad) {
			ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
		}
		const RM::UserDatabaseFiles::Outcome closed = RM::UserDatabaseFiles(m_db).write();
		ASSERT_TRUE(closed.m_ok);
		EXPECT_EQ(closed.m_setAside, QStringList{ "Stone (2)" });
		const RM::Database files = fresh();
		const std::multiset<QString> names = c.m_constructions ? constructionNames(files) : userMaterialNames(files);
		EXPECT_EQ(names.count("Stone"), 1u);
		EXPECT_EQ(names.count("Stone (2)"), 1u);
		// the one the files held under the name keeps it
		const RM::AbstractDatabaseItem * kept = c.m_constructions
			? static_cast<const RM::AbstractDatabaseItem *>(files.constructionType(old)) : files.material(old);
		ASSERT_NE(kept, nullptr);
		EXPECT_EQ(kept->name(), QString("Stone"));
	}
	// seen in the window when named: the user's own doing
	startOnAnEmptyFolder(m_db, m_other);
	addMaterial(m_other, "Stone", 700);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).refresh().m_ok);
	addMaterial(m_db, "Stone", 900);
	const RM::UserDatabaseFiles::Outcome closed = RM::UserDatabaseFiles(m_db).write();
	EXPECT_TRUE(closed.m_setAside.isEmpty()) << closed.m_setAside.join(", ").toStdString();
	EXPECT_EQ(userMaterialNames(fresh()), (std::multiset<QString>{ "Stone", "Stone" }));
}


/*! A window Loads a project, changes the copy the Load named after it, and Loads the project again: the
	second copy of the material and the one of the construction type built of it come under names no item
	has ("... (p.rmxml) (2)"), named among the copies, and the close writes each name once. */
TEST_F(UserDatabaseFilesTest, aProjectLoadedAgainAfterItsCopyChangedBringsCopiesOfOtherNames) {
	RM::UserDatabaseFiles(m_db).read();
	const unsigned int stone = addMaterial(m_db, "Stone", 700);
	const unsigned int wall = addWall(m_db, "Wall", stone);
	RM::EmbeddedDatabase project;
	project.m_materials = { *m_db.material(stone) };
	project.m_constructionTypes = { *m_db.constructionType(wall) };
	m_db.material(stone)->m_lambda = 2;
	std::vector<RM::RoomConstruction> surfaces(1);
	surfaces[0].m_constructionId = wall;
	RM::EmbeddedDatabase first = project;
	EXPECT_EQ(first.merge(m_db, surfaces, "p.rmxml"), (QStringList{ "Stone (p.rmxml)", "Wall (p.rmxml)" }));
	for (auto & m : m_db.m_materials)
		if (m.second.name() == "Stone (p.rmxml)")
			m.second.m_lambda = 3;
	RM::EmbeddedDatabase second = project;
	surfaces[0].m_constructionId = wall;
	EXPECT_EQ(second.merge(m_db, surfaces, "p.rmxml"), (QStringList{ "Stone (p.rmxml) (2)", "Wall (p.rmxml) (2)" }));
	ASSERT_NE(m_db.constructionType(surfaces[0].m_constructionId), nullptr);
	EXPECT_EQ(m_db.constructionType(surfaces[0].m_constructionId)->name(), QString("Wall (p.rmxml) (2)"));
	// a third Load finds its copies
	RM::EmbeddedDatabase third = project;
	EXPECT_EQ(third.merge(m_db, surfaces, "p.rmxml"), QStringList());
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	const RM::Database files = fresh();
	EXPECT_EQ(userMaterialNames(files), (std::multiset<QString>{ "Stone", "Stone (p.rmxml)", "Stone (p.rmxml) (2)" }));
	EXPECT_EQ(constructionNames(files), (std::multiset<QString>{ "Wall", "Wall (p.rmxml)", "Wall (p.rmxml) (2)" }));
}


/*! The check of the sequences finds a fault: with the planted one of the tools (a new entry takes the
	lowest free id, one a removal freed included), a construction type ends built of another material. */
TEST_F(UserDatabaseFilesTest, windowSequencesFindAPlantedIdReuse) {
	RM::Database::s_plantIdReuse = true;
	QStringList found;
	for (unsigned int seed = 1; seed <= 20 && found.isEmpty(); ++seed) {
		QDir(m_user).removeRecursively();
		QDir().mkpath(m_user);
		found = WindowSequence(m_builtin, m_user, seed, false).play(60);
	}
	RM::Database::s_plantIdReuse = false;
	EXPECT_FALSE(found.isEmpty());
}


/*! The merge's decision table (src/UserDatabaseMerge.md), row by row: the situation set up with
	two windows on one user folder, the outcome checked in the files and in the closing window,
	after a close and after a Load then the close. */
enum class MergeKind { Material, ConstructionType, ShadingType, WindowType };
/*! Use: this window builds the construction type "User" of material E; of the other tables its room
	names E by id (nothing in the tables). Rename: a change of E's value and name. */
enum class MergeAct { None, Add, Change, Remove, Use, Rename };
/*! A hand edit of the file of the row's table: none; every name broken (the file stops at its first
	entry, the copy still names every id) or emptied (the copy names none) before the other window
	starts; emptied before this window's close. */
enum class MergeDamage { None, BrokenBeforeTheirStart, EmptiedBeforeTheirStart, EmptiedBeforeMyClose,
	/*! The file replaced by hand while this window is open, before the other window starts: restored from a
		copy made before E was added (a copy holding "Kept" of value 7), copied over by a colleague's file
		(holding "Stone" of value 3 under E's id), removed. */
	RestoredBeforeTheirStart, CopiedOverBeforeTheirStart, RemovedBeforeTheirStart,
	/*! The file cut short before E by hand while both windows are open, before the other window's close:
		its root still records the ids given. */
	CutBeforeTheirClose,
	/*! After the other window's close: the record of the ids given removed by hand from the file's root;
		and with it the record of the writes, as a close of an earlier version leaves the file. */
	RecordRemovedAfterTheirClose, RecordsOfAnEarlierVersionAfterTheirClose };

/*! The file of the row's table was replaced or its record went down under this window (an emptied file
	the other window wrote whole again lost its records too). */
bool replacedUnderTheWindow(MergeDamage d) {
	return d == MergeDamage::EmptiedBeforeTheirStart || d == MergeDamage::RestoredBeforeTheirStart || d == MergeDamage::CopiedOverBeforeTheirStart
			|| d == MergeDamage::RemovedBeforeTheirStart || d == MergeDamage::RecordRemovedAfterTheirClose
			|| d == MergeDamage::RecordsOfAnEarlierVersionAfterTheirClose;
}

/*! Whose id an entry has: E's (the files held it when both windows started), the id this window, the
	other or the third window gave its addition, or an id none of them is (a move gave it). */
enum class MergeId { E, Mine, Theirs, Third, Fresh };
/*! When the third window closes, if there is one: before or after this window. */
enum class MergeThird { Never, BeforeMine, AfterMine };

/*! What one window does to the entry "E" the files held (Change, Remove, Use, Rename) or adds (Add). */
struct MergeStep {
	MergeAct	m_act;
	const char *	m_name;
	int			m_value;
};

/*! One row of the decision table. */
struct MergeRow {
	const char *	m_row;
	MergeKind		m_kind;
	/*! The files hold "E" of value 1 when both windows start. */
	bool			m_startWithE;
	MergeStep		m_mine;
	/*! The other window's, which closes first. */
	MergeStep		m_theirs;
	/*! The other window adds "Placeholder" (9) first: both add under two ids, not under one. */
	bool			m_twoIds;
	MergeDamage		m_damage;
	/*! The user entries of the files after both closes, "name=value". */
	std::multiset<std::string>	m_files;
	/*! The names this window's Load or close tells as kept under another name. */
	std::set<std::string>		m_told;
	/*! Where the row says: the id of the entry of the name in the files after both closes. */
	std::map<std::string, MergeId>	m_ids = {};
	/*! A third window, started after the other window's close (and after the hand edit), and when it
		closes: its step is its own, its id counter its own. */
	MergeStep		m_third = { MergeAct::None, "", 0 };
	MergeThird		m_thirdCloses = MergeThird::Never;
};

void PrintTo(const MergeRow & row, std::ostream * os) { *os << row.m_row; }

class UserDatabaseMergeTable : public UserDatabaseFilesTest, public ::testing::WithParamInterface<MergeRow> {
protected:
	/*! Values 1..9 as a material's rho (x 100), a construction type's thickness (/ 10, one layer of
		material #1) or a shading type's z (/ 10). */
	static unsigned int add(RM::Database & db, MergeKind kind, const QString & name, int value) {
		if (kind == MergeKind::Material)
			return addMaterial(db, name, value * 100.0);
		if (kind == MergeKind::ConstructionType) {
			RM::ConstructionType ct;
			ct.setEncodedName(name);
			ct.m_materialIds = { 1 };
			ct.m_d = { value / 10.0 };
			return db.addConstructionType(ct, 0);
		}
		if (kind == MergeKind::WindowType) {
			RM::WindowType w;
			w.setEncodedName(name);
			w.m_U = value / 10.0;
			return db.addWindowType(w, 0);
		}
		RM::ShadingType s(name, value / 10.0);
		return db.addShadingType(s, 0);
	}

	template <typename T>
	static unsigned int idIn(const std::map<unsigned int, T> & table, const QString & name) {
		for (const auto & e : table)
			if (!e.second.m_builtin && e.second.name() == name)
				return e.first;
		return 0;
	}

	static unsigned int idOf(const RM::Database & db, MergeKind kind, const QString & name) {
		return kind == MergeKind::Material ? idIn(db.m_materials, name)
			 : kind == MergeKind::ConstructionType ? idIn(db.m_constructions, name)
			 : kind == MergeKind::WindowType ? idIn(db.m_windows, name) : idIn(db.m_shadingTypes, name);
	}

	/*! The value (1..9) of the entry at id, 0 where there is none. */
	static int valueAt(const RM::Database & db, MergeKind kind, unsigned int id) {
		if (kind == MergeKind::Material)
			return db.material(id) == nullptr ? 0 : qRound(db.material(id)->m_rho / 100);
		if (kind == MergeKind::ConstructionType)
			return db.constructionType(id) == nullptr ? 0 : qRound(db.constructionType(id)->m_d.at(0) * 10);
		if (kind == MergeKind::WindowType)
			return db.windowType(id) == nullptr ? 0 : qRound(db.windowType(id)->m_U * 10);
		return db.shadingType(id) == nullptr ? 0 : qRound(db.shadingType(id)->m_z * 10);
	}

	/*! Plays the step in db; added is the id of an addition. */
	static void play(RM::Database & db, MergeKind kind, const MergeStep & step, unsigned int & added) {
		const unsigned int e = idOf(db, kind, "E");
		switch (step.m_act) {
			case MergeAct::None: break;
			case MergeAct::Add: added = add(db, kind, QString::fromUtf8(step.m_name), step.m_value); break;
			case MergeAct::Use:
				ASSERT_NE(e, 0u);
				if (kind == MergeKind::Material)
					addWall(db, "User", e);
				break;
			case MergeAct::Change:
			case MergeAct::Rename: {
				ASSERT_NE(e, 0u);
				RM::AbstractDatabaseItem * item = nullptr;
				if (kind == MergeKind::Material) {
					db.material(e)->m_rho = step.m_value * 100.0;
					item = db.material(e);
				}
				else if (kind == MergeKind::ConstructionType) {
					db.constructionType(e)->m_d = { step.m_value / 10.0 };
					item = db.constructionType(e);
				}
				else if (kind == MergeKind::WindowType) {
					db.windowType(e)->m_U = step.m_value / 10.0;
					item = db.windowType(e);
				}
				else {
					db.shadingType(e)->m_z = step.m_value / 10.0;
					item = db.shadingType(e);
				}
				if (step.m_act == MergeAct::Rename)
					item->setEncodedName(QString::fromUtf8(step.m_name));
				break;
			}
			case MergeAct::Remove:
				ASSERT_NE(e, 0u);
				if (kind == MergeKind::Material)
					db.removeMaterial(e);
				else if (kind == MergeKind::ConstructionType)
					db.removeConstructionType(e);
				else if (kind == MergeKind::WindowType)
					db.removeWindowType(e);
				else
					db.removeShadingType(e);
				break;
		}
	}

	static std::multiset<std::string> entries(const RM::Database & db, MergeKind kind) {
		std::multiset<std::string> out;
		if (kind == MergeKind::Material) {
			for (const auto & e : db.m_materials)
				if (!e.second.m_builtin)
					out.insert(QString("%1=%2").arg(e.second.name()).arg(qRound(e.second.m_rho / 100)).toStdString());
		}
		else if (kind == MergeKind::ConstructionType) {
			for (const auto & e : db.m_constructions)
				if (!e.second.m_builtin)
					out.insert(QString("%1=%2").arg(e.second.name()).arg(qRound(e.second.m_d.at(0) * 10)).toStdString());
		}
		else if (kind == MergeKind::WindowType) {
			for (const auto & e : db.m_windows)
				if (!e.second.m_builtin)
					out.insert(QString("%1=%2").arg(e.second.name()).arg(qRound(e.second.m_U * 10)).toStdString());
		}
		else
			for (const auto & e : db.m_shadingTypes)
				if (!e.second.m_builtin)
					out.insert(QString("%1=%2").arg(e.second.name()).arg(qRound(e.second.m_z * 10)).toStdString());
		return out;
	}

	QString fileOf(MergeKind kind) const {
		return m_user + (kind == MergeKind::Material ? "/db_materials.xml"
						 : kind == MergeKind::ConstructionType ? "/db_constructions.xml"
						 : kind == MergeKind::WindowType ? "/db_windows.xml" : "/db_shadingTypes.xml");
	}

	/*! The ids the windows gave: E's, and each window's addition (0 where it added none). */
	struct GivenIds {
		unsigned int m_e = 0, m_mine = 0, m_theirs = 0, m_third = 0;
	};

	/*! The entries of the row's names have the ids the row says; a freed id is given to no other entry;
		the construction type or room that names E still names E (or nothing). */
	static void expectIds(const RM::Database & db, const MergeRow & row, const GivenIds & given) {
		for (const auto & named : row.m_ids) {
			SCOPED_TRACE(named.first);
			const unsigned int id = idOf(db, row.m_kind, QString::fromUtf8(named.first.c_str()));
			ASSERT_NE(id, 0u);
			switch (named.second) {
				case MergeId::E: EXPECT_EQ(id, given.m_e); break;
				case MergeId::Mine: EXPECT_EQ(id, given.m_mine); break;
				case MergeId::Theirs: EXPECT_EQ(id, given.m_theirs); break;
				case MergeId::Third: EXPECT_EQ(id, given.m_third); break;
				case MergeId::Fresh:
					for (unsigned int other : { given.m_e, given.m_mine, given.m_theirs, given.m_third })
						EXPECT_NE(id, other);
					break;
			}
		}
		if (row.m_mine.m_act == MergeAct::Use) {
			// E keeps its id, unless another entry was given it anew under this window (a replaced file):
			// then a material E moves, and the construction type with it
			bool eKeepsItsId = true;
			for (const auto & named : row.m_ids)
				eKeepsItsId = eKeepsItsId && named.second != MergeId::Theirs && named.second != MergeId::Third
							  && !(named.first == "E" && named.second == MergeId::Fresh);
			const int atE = valueAt(db, row.m_kind, given.m_e);
			if (eKeepsItsId) {
				EXPECT_TRUE(atE == 0 || atE == 1) << "E's id names an entry of value " << atE;
			}
			if (row.m_kind == MergeKind::Material) {
				unsigned int user = 0;
				for (const auto & c : db.m_constructions)
					user = c.second.name() == "User" ? c.first : user;
				ASSERT_NE(user, 0u);
				ASSERT_EQ(db.constructionType(user)->m_materialIds.size(), 1u);
				const unsigned int layer = db.constructionType(user)->m_materialIds[0];
				EXPECT_EQ(valueAt(db, row.m_kind, layer), 1) << "the construction type is built of E";
				if (eKeepsItsId) {
					EXPECT_EQ(layer, given.m_e);
				}
			}
		}
	}
};


TEST_P(UserDatabaseMergeTable, outcomeIsTheRows) {
	const MergeRow & row = GetParam();
	for (bool viaLoad : { false, true }) {
		SCOPED_TRACE(viaLoad ? "Load, then close" : "close");
		QDir(m_user).removeRecursively();
		QDir().mkpath(m_user);
		RM::Database mine;
		mine.setDirectories(m_builtin, m_user);
		RM::UserDatabaseFiles(mine).read();
		GivenIds given;
		QByteArray weekOld;
		if (row.m_damage == MergeDamage::RestoredBeforeTheirStart) {
			// the copy a backup made before E was added
			add(mine, row.m_kind, "Kept", 7);
			ASSERT_TRUE(RM::UserDatabaseFiles(mine).write().m_ok);
			weekOld = readBytes(fileOf(row.m_kind));
		}
		if (row.m_startWithE) {
			given.m_e = add(mine, row.m_kind, "E", 1);
			ASSERT_TRUE(RM::UserDatabaseFiles(mine).write().m_ok);
		}
		if (row.m_damage == MergeDamage::BrokenBeforeTheirStart)
			breakEveryName(fileOf(row.m_kind));
		else if (row.m_damage == MergeDamage::EmptiedBeforeTheirStart)
			writeBytes(fileOf(row.m_kind), QByteArray());
		else if (row.m_damage == MergeDamage::RestoredBeforeTheirStart)
			writeBytes(fileOf(row.m_kind), weekOld);
		else if (row.m_damage == MergeDamage::RemovedBeforeTheirStart)
			ASSERT_TRUE(QFile::remove(fileOf(row.m_kind)));
		else if (row.m_damage == MergeDamage::CopiedOverBeforeTheirStart) {
			// a colleague's folder, whose own first entry took the id E has here
			QTemporaryDir colleagues;
			RM::Database colleague;
			colleague.setDirectories(m_builtin, colleagues.path());
			RM::UserDatabaseFiles(colleague).read();
			ASSERT_EQ(add(colleague, row.m_kind, "Stone", 3), given.m_e);
			ASSERT_TRUE(RM::UserDatabaseFiles(colleague).write().m_ok);
			writeBytes(fileOf(row.m_kind), readBytes(colleagues.path() + "/" + QFileInfo(fileOf(row.m_kind)).fileName()));
		}
		RM::Database theirs;
		theirs.setDirectories(m_builtin, m_user);
		RM::UserDatabaseFiles(theirs).read();
		if (row.m_twoIds)
			add(theirs, row.m_kind, "Placeholder", 9);
		ASSERT_NO_FATAL_FAILURE(play(theirs, row.m_kind, row.m_theirs, given.m_theirs));
		ASSERT_NO_FATAL_FAILURE(play(mine, row.m_kind, row.m_mine, given.m_mine));
		if (row.m_damage == MergeDamage::CutBeforeTheirClose) {
			const QByteArray whole = readBytes(fileOf(row.m_kind));
			const int e = whole.lastIndexOf('<', whole.indexOf(QString("id=\"%1\"").arg(given.m_e).toUtf8()));
			ASSERT_GT(e, 0);
			writeBytes(fileOf(row.m_kind), whole.left(e));
		}
		ASSERT_TRUE(RM::UserDatabaseFiles(theirs).write().m_ok);
		if (row.m_damage == MergeDamage::EmptiedBeforeMyClose)
			writeBytes(fileOf(row.m_kind), QByteArray());
		else if (row.m_damage == MergeDamage::RecordRemovedAfterTheirClose)
			writeBytes(fileOf(row.m_kind), withoutIdsGiven(readBytes(fileOf(row.m_kind))));
		else if (row.m_damage == MergeDamage::RecordsOfAnEarlierVersionAfterTheirClose)
			writeBytes(fileOf(row.m_kind), withoutWrites(withoutIdsGiven(readBytes(fileOf(row.m_kind)))));
		RM::Database third;
		QStringList replaced;
		if (row.m_thirdCloses != MergeThird::Never) {
			third.setDirectories(m_builtin, m_user);
			// a record lowered by hand is told by the window that meets it: here the third's start
			replaced += RM::UserDatabaseFiles(third).read().m_replacedFiles;
			ASSERT_NO_FATAL_FAILURE(play(third, row.m_kind, row.m_third, given.m_third));
			// an id once given is given to no other entry (but by a window that never saw the records)
			if (row.m_damage != MergeDamage::RecordsOfAnEarlierVersionAfterTheirClose) {
				EXPECT_NE(given.m_third, given.m_e);
			}
			if (row.m_thirdCloses == MergeThird::BeforeMine) {
				ASSERT_TRUE(RM::UserDatabaseFiles(third).write().m_ok);
			}
		}
		// the files at this window's Load and close hold what they hold at the end
		const bool allClosedBefore = row.m_thirdCloses != MergeThird::AfterMine;

		std::set<std::string> told;
		QStringList damaged;
		if (viaLoad) {
			const RM::UserDatabaseFiles::Outcome loaded = RM::UserDatabaseFiles(mine).refresh();
			ASSERT_TRUE(loaded.m_ok);
			if (allClosedBefore) {
				EXPECT_EQ(entries(mine, row.m_kind), row.m_files) << "the Load shows what the close writes";
				expectIds(mine, row, given);
			}
			for (const QString & n : loaded.m_setAside)
				told.insert(n.toStdString());
			damaged += loaded.m_damagedFiles;
			replaced += loaded.m_replacedFiles;
		}
		const RM::UserDatabaseFiles::Outcome closed = RM::UserDatabaseFiles(mine).write();
		ASSERT_TRUE(closed.m_ok) << closed.m_reason.toStdString();
		for (const QString & n : closed.m_setAside)
			told.insert(n.toStdString());
		damaged += closed.m_damagedFiles;
		replaced += closed.m_replacedFiles;
		if (allClosedBefore) {
			EXPECT_EQ(entries(mine, row.m_kind), row.m_files) << "the window holds what the files hold";
			expectIds(mine, row, given);
		}
		else {
			ASSERT_TRUE(RM::UserDatabaseFiles(third).write().m_ok);
		}
		EXPECT_EQ(entries(fresh(), row.m_kind), row.m_files);
		expectIds(fresh(), row, given);
		EXPECT_EQ(told, row.m_told);
		// a damaged file is named by the Load and the close that met it (the window tells it once)
		damaged.removeDuplicates();
		if (row.m_damage == MergeDamage::EmptiedBeforeMyClose) {
			EXPECT_EQ(damaged, QStringList{ fileOf(row.m_kind) });
		}
		else {
			EXPECT_EQ(damaged, QStringList());
		}
		// a file replaced, or whose record went down, is told by the Load or the close that met it, once
		EXPECT_EQ(replaced, replacedUnderTheWindow(row.m_damage) ? QStringList{ fileOf(row.m_kind) } : QStringList());
	}
}

const MergeStep NONE{ MergeAct::None, "", 0 };
MergeStep adds(const char * name, int value) { return { MergeAct::Add, name, value }; }
MergeStep changes(int value) { return { MergeAct::Change, "E", value }; }
const MergeStep REMOVES{ MergeAct::Remove, "E", 0 };
const MergeStep USES{ MergeAct::Use, "E", 0 };
MergeStep renames(const char * name, int value) { return { MergeAct::Rename, name, value }; }

/*! The rows of the table in src/UserDatabaseMerge.md, each for a material, a construction type and a
	shading type where its outcome is the same for all; where materials differ, a row for materials
	and one for the other tables. */
std::vector<MergeRow> mergeRows() {
	using K = MergeKind;
	using D = MergeDamage;
	using I = MergeId;
	using T = MergeThird;
	std::vector<MergeRow> rows;
	auto others = [&rows](MergeRow r) {
		for (K k : { K::ConstructionType, K::ShadingType }) {
			r.m_kind = k;
			rows.push_back(r);
		}
	};
	auto both = [&rows, &others](MergeRow r) {
		r.m_kind = K::Material;
		rows.push_back(r);
		others(r);
	};
	// a row of a material and one for each of the other tables, window types as well
	auto every = [&rows, &others](MergeRow material, MergeRow other) {
		material.m_kind = K::Material;
		rows.push_back(material);
		others(other);
		other.m_kind = K::WindowType;
		rows.push_back(other);
	};
	both({ "U1", K::Material, true, NONE, NONE, false, D::None, { "E=1" }, {}, { { "E", I::E } } });
	both({ "U2", K::Material, true, NONE, changes(2), false, D::None, { "E=2" }, {}, { { "E", I::E } } });
	both({ "U3", K::Material, true, NONE, REMOVES, false, D::None, {}, {} });
	both({ "C1", K::Material, true, changes(3), NONE, false, D::None, { "E=3" }, {}, { { "E", I::E } } });
	both({ "C2", K::Material, true, changes(3), REMOVES, false, D::None, { "E=3" }, {}, { { "E", I::E } } });
	both({ "C3", K::Material, true, changes(3), changes(2), false, D::None, { "E=3", "E (2)=2" }, { "E (2)" },
		   { { "E", I::E }, { "E (2)", I::Fresh } } });
	// renamed here: the other's version moves under E's old name, told all the same
	both({ "C3", K::Material, true, renames("F", 3), changes(2), false, D::None, { "F=3", "E=2" }, { "E" },
		   { { "F", I::E }, { "E", I::Fresh } } });
	both({ "C3", K::Material, true, changes(3), renames("F", 2), false, D::None, { "E=3", "F=2" }, { "F" },
		   { { "E", I::E }, { "F", I::Fresh } } });
	both({ "C4", K::Material, true, changes(2), changes(2), false, D::None, { "E=2" }, {}, { { "E", I::E } } });
	both({ "R1", K::Material, true, REMOVES, NONE, false, D::None, {}, {} });
	both({ "R2", K::Material, true, REMOVES, changes(2), false, D::None, { "E=2" }, {}, { { "E", I::E } } });
	both({ "A1", K::Material, false, adds("N", 2), adds("N", 2), false, D::None, { "N=2" }, {}, { { "N", I::Mine } } });
	rows.push_back({ "A2", K::Material, false, adds("N", 2), adds("N", 2), true, D::None, { "N=2", "Placeholder=9" },
					 {}, { { "N", I::Theirs } } });
	others({ "A2", K::Material, false, adds("N", 2), adds("N", 2), true, D::None, { "N=2", "Placeholder=9" },
			 {}, { { "N", I::Mine } } });
	rows.push_back({ "A3", K::Material, false, adds("N", 2), adds("N (p.rmxml)", 2), true, D::None,
					 { "N (p.rmxml)=2", "Placeholder=9" }, { "N (p.rmxml)" }, { { "N (p.rmxml)", I::Theirs } } });
	others({ "A3", K::Material, false, adds("N", 2), adds("N (p.rmxml)", 2), true, D::None,
			 { "N (p.rmxml)=2", "Placeholder=9" }, { "N (p.rmxml)" }, { { "N (p.rmxml)", I::Mine } } });
	// a material of this window moves off the id of the other's "Placeholder" (A5)
	rows.push_back({ "A4", K::Material, false, adds("Stone", 2), adds("Stone (solid)", 2), true, D::None,
					 { "Stone=2", "Stone (solid)=2", "Placeholder=9" }, {},
					 { { "Stone", I::Fresh }, { "Stone (solid)", I::Theirs } } });
	others({ "A4", K::Material, false, adds("Stone", 2), adds("Stone (solid)", 2), true, D::None,
			 { "Stone=2", "Stone (solid)=2", "Placeholder=9" }, {}, { { "Stone", I::Mine }, { "Stone (solid)", I::Theirs } } });
	rows.push_back({ "A5", K::Material, false, adds("A", 3), adds("B", 2), false, D::None, { "A=3", "B=2" }, {},
					 { { "A", I::Fresh }, { "B", I::Theirs } } });
	others({ "A5", K::Material, false, adds("A", 3), adds("B", 2), false, D::None, { "A=3", "B=2" }, {},
			 { { "A", I::Mine }, { "B", I::Fresh } } });
	rows.push_back({ "A6", K::Material, false, adds("N", 3), adds("N", 2), false, D::None,
					 { "N=2", "N (2)=3" }, { "N (2)" }, { { "N", I::Theirs }, { "N (2)", I::Fresh } } });
	others({ "A6", K::ShadingType, false, adds("N", 3), adds("N", 2), false, D::None,
			 { "N=3", "N (2)=2" }, { "N (2)" }, { { "N", I::Mine }, { "N (2)", I::Fresh } } });
	rows.push_back({ "A7", K::Material, false, adds("N", 3), adds("N", 2), true, D::None,
					 { "N=2", "N (2)=3", "Placeholder=9" }, { "N (2)" }, { { "N", I::Theirs }, { "N (2)", I::Fresh } } });
	others({ "A7", K::Material, false, adds("N", 3), adds("N", 2), true, D::None,
			 { "N=2", "N (2)=3", "Placeholder=9" }, { "N (2)" }, { { "N", I::Theirs }, { "N (2)", I::Mine } } });
	both({ "H1", K::Material, true, NONE, NONE, false, D::EmptiedBeforeMyClose, { "E=1" }, {} });
	both({ "H1", K::Material, true, changes(3), NONE, false, D::EmptiedBeforeMyClose, { "E=3" }, {} });
	both({ "H2", K::Material, true, NONE, adds("Other", 2), false, D::BrokenBeforeTheirStart,
		   { "E=1", "Other=2" }, {} });
	both({ "H2", K::Material, true, NONE, adds("E (p.rmxml)", 1), false, D::BrokenBeforeTheirStart, { "E=1" }, {} });
	both({ "H3", K::Material, true, NONE, NONE, false, D::EmptiedBeforeTheirStart, { "E=1" }, {} });
	// the other window's "Placeholder" takes E's id, its entry of E's name another
	both({ "H4", K::Material, true, NONE, adds("E", 2), true, D::EmptiedBeforeTheirStart,
		   { "E=2", "E (2)=1", "Placeholder=9" }, { "E (2)" } });
	both({ "H4", K::Material, true, NONE, adds("E", 1), true, D::EmptiedBeforeTheirStart,
		   { "E=1", "Placeholder=9" }, {} });
	both({ "H4", K::Material, true, NONE, adds("E (p.rmxml)", 1), true, D::EmptiedBeforeTheirStart,
		   { "E=1", "Placeholder=9" }, {} });
	both({ "H4", K::Material, true, NONE, adds("New", 2), false, D::EmptiedBeforeTheirStart,
		   { "E=1", "New=2" }, {} });
	rows.push_back({ "H4", K::Material, true, NONE, adds("E", 2), false, D::EmptiedBeforeTheirStart,
					 { "E=2", "E (2)=1" }, { "E (2)" } });
	// E changed here counts as added here too: the other's entry keeps the id its construction types name
	rows.push_back({ "H4", K::Material, true, changes(3), adds("New", 2), false, D::EmptiedBeforeTheirStart,
					 { "E=3", "New=2" }, {}, { { "E", I::Fresh }, { "New", I::Theirs } } });
	others({ "H4", K::Material, true, changes(3), adds("New", 2), false, D::EmptiedBeforeTheirStart,
			 { "E=3", "New=2" }, {}, { { "E", I::E }, { "New", I::Fresh } } });
	others({ "H4", K::ShadingType, true, NONE, adds("E", 2), false, D::EmptiedBeforeTheirStart,
			 { "E=1", "E (2)=2" }, { "E (2)" } });
	// the other window read E whole and closed on the file cut before it: its version of E is a change
	// (the cut file's root keeps E's id given: no window started on it gives that id anew)
	both({ "H5", K::Material, true, NONE, changes(2), false, D::CutBeforeTheirClose, { "E=2" }, {}, { { "E", I::E } } });
	both({ "H5", K::Material, true, NONE, NONE, false, D::CutBeforeTheirClose, { "E=1" }, {}, { { "E", I::E } } });
	// the file replaced under this window, the other window started on it and gave E's id anew: E keeps
	// what it was (a material moves, its construction type with it; another entry keeps the id, the
	// other's moves), told
	rows.push_back({ "G1", K::Material, true, USES, adds("N", 2), false, D::RestoredBeforeTheirStart,
					 { "Kept=7", "E=1", "N=2" }, {}, { { "E", I::Fresh }, { "N", I::Theirs } } });
	others({ "G1", K::Material, true, USES, adds("N", 2), false, D::RestoredBeforeTheirStart,
			 { "Kept=7", "E=1", "N=2" }, {}, { { "E", I::E }, { "N", I::Fresh } } });
	rows.push_back({ "G1", K::Material, true, changes(3), adds("N", 2), false, D::RestoredBeforeTheirStart,
					 { "Kept=7", "E=3", "N=2" }, {}, { { "E", I::Fresh }, { "N", I::Theirs } } });
	others({ "G1", K::Material, true, changes(3), adds("N", 2), false, D::RestoredBeforeTheirStart,
			 { "Kept=7", "E=3", "N=2" }, {}, { { "E", I::E }, { "N", I::Fresh } } });
	rows.push_back({ "G2", K::Material, true, USES, adds("N", 2), false, D::CopiedOverBeforeTheirStart,
					 { "Stone=3", "E=1", "N=2" }, {}, { { "E", I::Fresh }, { "N", I::Theirs } } });
	others({ "G2", K::Material, true, USES, adds("N", 2), false, D::CopiedOverBeforeTheirStart,
			 { "Stone=3", "E=1", "N=2" }, {}, { { "E", I::E }, { "N", I::Theirs } } });
	rows.push_back({ "G3", K::Material, true, USES, adds("N", 2), false, D::RemovedBeforeTheirStart,
					 { "E=1", "N=2" }, {}, { { "E", I::Fresh }, { "N", I::Theirs } } });
	others({ "G3", K::Material, true, USES, adds("N", 2), false, D::RemovedBeforeTheirStart,
			 { "E=1", "N=2" }, {}, { { "E", I::E }, { "N", I::Fresh } } });
	// the record lowered by hand after the other window removed E: the writes' records keep E's id given
	every({ "G4", K::Material, true, USES, REMOVES, false, D::RecordRemovedAfterTheirClose, { "E=1", "N=2" }, {},
			{ { "E", I::E }, { "N", I::Third } }, adds("N", 2), T::BeforeMine },
		  { "G4", K::Material, true, USES, REMOVES, false, D::RecordRemovedAfterTheirClose, { "N=2" }, {},
			{ { "N", I::Third } }, adds("N", 2), T::BeforeMine });
	// both records gone, as a close of an earlier version leaves the file: the third window gives E's id
	// anew; this window's E keeps what it was
	every({ "G5", K::Material, true, USES, REMOVES, false, D::RecordsOfAnEarlierVersionAfterTheirClose,
			{ "E=1", "N=2" }, {}, { { "E", I::Fresh }, { "N", I::Third } }, adds("N", 2), T::BeforeMine },
		  { "G5", K::Material, true, USES, REMOVES, false, D::RecordsOfAnEarlierVersionAfterTheirClose,
			{ "E=1", "N=2" }, {}, { { "E", I::E }, { "N", I::Fresh } }, adds("N", 2), T::BeforeMine });
	// E's id, freed by the other window, is given to no entry of a window started later; this window's
	// construction type of E (or its room, of the other tables) keeps naming E, or nothing
	every({ "F1", K::Material, true, USES, REMOVES, false, D::None, { "E=1", "N=2" }, {},
			{ { "E", I::E }, { "N", I::Third } }, adds("N", 2), T::BeforeMine },
		  { "F1", K::Material, true, USES, REMOVES, false, D::None, { "N=2" }, {},
			{ { "N", I::Third } }, adds("N", 2), T::BeforeMine });
	every({ "F2", K::Material, true, USES, REMOVES, false, D::None, { "E=1", "N=2" }, {},
			{ { "E", I::E }, { "N", I::Third } }, adds("N", 2), T::AfterMine },
		  { "F2", K::Material, true, USES, REMOVES, false, D::None, { "N=2" }, {},
			{ { "N", I::Third } }, adds("N", 2), T::AfterMine });
	every({ "F3", K::Material, true, NONE, REMOVES, false, D::None, { "N=2" }, {},
			{ { "N", I::Third } }, adds("N", 2), T::BeforeMine },
		  { "F3", K::Material, true, NONE, REMOVES, false, D::None, { "N=2" }, {},
			{ { "N", I::Third } }, adds("N", 2), T::BeforeMine });
	// of the name E: still another entry
	every({ "F4", K::Material, true, USES, REMOVES, false, D::None, { "E (2)=1", "E=2" }, { "E (2)" },
			{ { "E (2)", I::E }, { "E", I::Third } }, adds("E", 2), T::BeforeMine },
		  { "F4", K::Material, true, USES, REMOVES, false, D::None, { "E=2" }, {},
			{ { "E", I::Third } }, adds("E", 2), T::BeforeMine });
	return rows;
}

std::string rowName(const ::testing::TestParamInfo<MergeRow> & info) {
	return std::string(info.param.m_row) + (info.param.m_kind == MergeKind::Material ? "_material"
			: info.param.m_kind == MergeKind::ConstructionType ? "_constructionType"
			: info.param.m_kind == MergeKind::WindowType ? "_windowType" : "_shadingType")
			+ "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Rows, UserDatabaseMergeTable, ::testing::ValuesIn(mergeRows()), rowName);


#ifdef Q_OS_UNIX
/*! The rows of a third window (F1 to F4), each window a program process of its own. */
class UserDatabaseMergeProcesses : public UserDatabaseMergeTable {
protected:
	/*! One window in a forked process: it does what the test asks over a pipe, one letter at a time
		(s: start, e: add E of value 1 and write, p: play its step, l: Load, c: close), and answers each
		with whether it did and the id it gave an entry it added. */
	class Window {
	public:
		Window(const QString & builtin, const QString & user, MergeKind kind, const MergeStep & step) {
			int toChild[2];
			int fromChild[2];
			if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
				return;
			m_pid = ::fork();
			if (m_pid == 0) {
				::close(toChild[1]);
				::close(fromChild[0]);
				serve(toChild[0], fromChild[1], builtin, user, kind, step);
				::_exit(0);
			}
			::close(toChild[0]);
			::close(fromChild[1]);
			m_to = toChild[1];
			m_from = fromChild[0];
		}

		~Window() {
			if (m_to >= 0)
				::close(m_to);
			if (m_from >= 0)
				::close(m_from);
			if (m_pid > 0)
				::waitpid(m_pid, nullptr, 0);
		}

		Window(const Window &) = delete;
		Window & operator=(const Window &) = delete;

		/*! Asks the window to do what; true when it did, with the id of an entry it added in *added. */
		bool ask(char what, unsigned int * added = nullptr) {
			Answer answer;
			if (m_pid <= 0 || ::write(m_to, &what, 1) != 1
					|| ::read(m_from, &answer, sizeof(answer)) != static_cast<ssize_t>(sizeof(answer)))
				return false;
			if (added != nullptr && answer.m_added != 0)
				*added = answer.m_added;
			return answer.m_ok;
		}

	private:
		struct Answer {
			bool			m_ok;
			unsigned int	m_added;
		};

		static void serve(int in, int out, const QString & builtin, const QString & user, MergeKind kind,
						  const MergeStep & step)
		{
			RM::Database db;
			db.setDirectories(builtin, user);
			char what = 0;
			while (::read(in, &what, 1) == 1) {
				Answer answer{ true, 0 };
				if (what == 's')
					RM::UserDatabaseFiles(db).read();
				else if (what == 'e') {
					answer.m_added = add(db, kind, "E", 1);
					answer.m_ok = RM::UserDatabaseFiles(db).write().m_ok;
				}
				else if (what == 'p') {
					play(db, kind, step, answer.m_added);
					answer.m_ok = !::testing::Test::HasFatalFailure();
				}
				else if (what == 'l')
					answer.m_ok = RM::UserDatabaseFiles(db).refresh().m_ok;
				else
					answer.m_ok = RM::UserDatabaseFiles(db).write().m_ok;
				if (::write(out, &answer, sizeof(answer)) != static_cast<ssize_t>(sizeof(answer)))
					return;
			}
		}

		pid_t	m_pid = -1;
		int		m_to = -1;
		int		m_from = -1;
	};
};


TEST_P(UserDatabaseMergeProcesses, outcomeIsTheRows) {
	const MergeRow & row = GetParam();
	for (bool viaLoad : { false, true }) {
		SCOPED_TRACE(viaLoad ? "Load, then close" : "close");
		QDir(m_user).removeRecursively();
		QDir().mkpath(m_user);
		GivenIds given;
		Window mine(m_builtin, m_user, row.m_kind, row.m_mine);
		ASSERT_TRUE(mine.ask('s'));
		ASSERT_TRUE(mine.ask('e', &given.m_e));
		Window theirs(m_builtin, m_user, row.m_kind, row.m_theirs);
		ASSERT_TRUE(theirs.ask('s'));
		ASSERT_TRUE(theirs.ask('p', &given.m_theirs));
		ASSERT_TRUE(mine.ask('p', &given.m_mine));
		ASSERT_TRUE(theirs.ask('c'));
		Window third(m_builtin, m_user, row.m_kind, row.m_third);
		ASSERT_TRUE(third.ask('s'));
		ASSERT_TRUE(third.ask('p', &given.m_third));
		EXPECT_NE(given.m_third, given.m_e);
		if (row.m_thirdCloses == MergeThird::BeforeMine) {
			ASSERT_TRUE(third.ask('c'));
		}
		if (viaLoad) {
			ASSERT_TRUE(mine.ask('l'));
		}
		ASSERT_TRUE(mine.ask('c'));
		if (row.m_thirdCloses == MergeThird::AfterMine) {
			ASSERT_TRUE(third.ask('c'));
		}
		EXPECT_EQ(entries(fresh(), row.m_kind), row.m_files);
		expectIds(fresh(), row, given);
	}
}

std::vector<MergeRow> rowsOfAThirdWindow() {
	std::vector<MergeRow> rows;
	for (const MergeRow & r : mergeRows())
		if (r.m_thirdCloses != MergeThird::Never && r.m_startWithE && r.m_damage == MergeDamage::None && !r.m_twoIds)
			rows.push_back(r);
	return rows;
}

INSTANTIATE_TEST_SUITE_P(Rows, UserDatabaseMergeProcesses, ::testing::ValuesIn(rowsOfAThirdWindow()), rowName);
#endif

} // namespace


// A journal the user database folder holds (a folder synchronised from elsewhere, an archive
// unpacked into it) is not carried out by the start or a write of the user databases: only their
// own files change, nothing beside them or outside the folder, the journal stays and is told.
// (A link at a database file's name is the user's and followed; that case is the writers' own.)
TEST(UserDatabaseJournals, journalsNamingOtherFilesAreToldAndNeverCarriedOut) {
	const auto writers = QtExt::HostileSetRecords::writersEntries([](const QString & name) {
		return name.startsWith("db_") || name == "db.lock"
				|| (name.startsWith(".db_") && name.endsWith(QtExt::WholeFileWriter::TEMPORARY_MARK));
	});
	for (const QtExt::HostileSetRecords::Case & c : QtExt::HostileSetRecords::cases()) {
		if (std::string(c.m_name) == "linkAtTheTarget")
			continue;
		if (c.m_otherUser && !QtExt::HostileSetRecords::canGiveAway()) {
			std::cout << c.m_name << ": " << QtExt::HostileSetRecords::NOT_ROOT << std::endl;
			continue;
		}
		SCOPED_TRACE(c.m_name);
		QTemporaryDir root;
		const QtExt::HostileSetRecords::Place place = QtExt::HostileSetRecords::makePlace(
					root.path(), "db_materials.xml", "db_constructions.xml",
					"<?xml version=\"1.0\"?>\n<MaterialList>" + material(10001, "Brick").toUtf8() + "</MaterialList>\n",
					"<?xml version=\"1.0\"?>\n<ConstructionTypeList/>\n");
		const QString journal = c.m_plant(place);
		const QString builtin = root.path() + "/builtin";
		ASSERT_TRUE(QDir().mkpath(builtin));
		const QMap<QString, QByteArray> before = QtExt::HostileSetRecords::snapshot(root.path());
		RMTest::MessageCapture capture;
		RM::Database db;
		db.setDirectories(builtin, place.m_folder);
		RM::UserDatabaseFiles(db).read();
		addMaterial(db, "Clay");
		EXPECT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
		EXPECT_GE(capture.count(BVX::MSG_WARNING, "was not carried out: '" + journal.toStdString() + "'"), 1u);
		const QMap<QString, QByteArray> after = QtExt::HostileSetRecords::snapshot(root.path());
		EXPECT_EQ(QtExt::HostileSetRecords::differences(before, after, writers), "");
		// the temporaries and kept versions it names stay, however old
		EXPECT_EQ(QtExt::HostileSetRecords::markedFilesChanged(before, after), "");
		const QString journalName = journal.mid(root.path().size());
		EXPECT_EQ(after.value(journalName), before.value(journalName));
	}
}


