// No entry of a user database file is lost without a word: an entry the reader does not take
// (an element of a typo, another list's entry, a newer version's, one without id) makes the file
// damaged as a cut one is, told with its line and copied before any write; a removed file is no
// removal of its entries; and values count as equal only as the files write them.
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <RM_Database.h>
#include <RM_EmbeddedDatabase.h>
#include <RM_RoomConstruction.h>
#include <RM_UserDatabaseFiles.h>
#include <RM_XMLHelpers.h>

#include "RM_TestSupport.h"

using RMTest::MessageCapture;

namespace {

using RMTest::readBytes;
using RMTest::writeBytes;

using RMTest::userNames;

/*! Built-in and user folder in one temporary folder. */
class UserFiles : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_builtin = m_tmp.path() + "/builtin";
		m_user = m_tmp.path() + "/user";
		QDir().mkpath(m_builtin);
		QDir().mkpath(m_user);
	}

	/*! A window: a database on the folders that read them. */
	void start(RM::Database & db, RM::UserDatabaseFiles::Outcome * read = nullptr) const {
		db.setDirectories(m_builtin, m_user);
		const RM::UserDatabaseFiles::Outcome out = RM::UserDatabaseFiles(db).read();
		if (read != nullptr)
			*read = out;
	}

	QString file(const char * name) const { return m_user + "/" + name; }

	QTemporaryDir	m_tmp;
	QString			m_builtin;
	QString			m_user;
};


/*! A user file edited by hand so that it holds something the reader does not take. */
struct HandEdit {
	const char *	m_name;
	const char *	m_file;
	QByteArray		m_content;
	/*! The line of the first part not taken, and words of its message. */
	int				m_line;
	const char *	m_told;
	/*! Text of the part not taken, which the copy keeps. */
	const char *	m_kept;
	/*! The name of the entry of the file that is read. */
	const char *	m_readEntry;
};

std::vector<HandEdit> handEdits() {
	const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
	return {
		{ "unknownElement", "db_materials.xml", head + "<MaterialList>\n"
			"  <Material id=\"10001\" category=\"2\" name=\"Loam plaster\" lambda=\"0.8\" rho=\"1600\" cT=\"1000\"/>\n"
			"  <Materal id=\"10002\" category=\"2\" name=\"Typo\" lambda=\"0.5\" rho=\"1000\" cT=\"900\"/>\n"
			"</MaterialList>\n",
		  4, "the element 'Materal' is no Material entry", "name=\"Typo\"", "Loam plaster" },
		{ "entryOfAnotherList", "db_shadingTypes.xml", head + "<ShadingTypeList>\n"
			"  <ShadingType id=\"10001\" name=\"Blind\" z=\"0.3\"/>\n"
			"  <WindowType id=\"10002\" name=\"Pasted window\" f=\"0.7\" g=\"0.6\" U=\"1.1\"/>\n"
			"</ShadingTypeList>\n",
		  4, "the element 'WindowType' is no ShadingType entry", "name=\"Pasted window\"", "Blind" },
		{ "foreignRoot", "db_windows.xml", head + "<ShadingTypeList>\n"
			"  <WindowType id=\"10001\" name=\"Double\" f=\"0.7\" g=\"0.6\" U=\"1.1\"/>\n"
			"  <ShadingType id=\"10002\" name=\"Awning\" z=\"0.2\"/>\n"
			"</ShadingTypeList>\n",
		  2, "the element 'ShadingTypeList' is no WindowType entry", "name=\"Awning\"", "Double" },
		{ "newerVersion", "db_windows.xml", head + "<WindowList version=\"4.0\">\n"
			"  <WindowType id=\"10001\" name=\"Double\" f=\"0.7\" g=\"0.6\" U=\"1.1\"/>\n"
			"  <WindowTypeGroup id=\"10005\" name=\"Glazings\" members=\"10001\"/>\n"
			"</WindowList>\n",
		  2, "the list element 'WindowList' has attributes", "name=\"Glazings\"", "Double" },
		{ "entryWithoutId", "db_shadingTypes.xml", head + "<ShadingTypeList>\n"
			"  <ShadingType id=\"10001\" name=\"Blind\" z=\"0.3\"/>\n"
			"  <ShadingType name=\"Without id\" z=\"0.4\"/>\n"
			"</ShadingTypeList>\n",
		  4, "an entry has no valid id", "name=\"Without id\"", "Blind" },
		// inside an entry: a child or an attribute the item's reader passes over (a typo, a newer
		// version's) would be left out at the next write
		{ "unknownAttributeOfMaterial", "db_materials.xml", head + "<MaterialList>\n"
			"  <Material id=\"10001\" category=\"2\" name=\"Loam plaster\" lambda=\"0.8\"\n"
			"            rho=\"1600\" cT=\"1000\" lamda=\"0.7\"/>\n"
			"</MaterialList>\n",
		  4, "the element 'Material' has the unknown attribute 'lamda'", "lamda=\"0.7\"", "Loam plaster" },
		{ "unknownChildOfMaterial", "db_materials.xml", head + "<MaterialList>\n"
			"  <Material id=\"10001\" category=\"2\" name=\"Loam plaster\" lambda=\"0.8\" rho=\"1600\" cT=\"1000\">\n"
			"    <Emissivity value=\"0.9\"/>\n"
			"  </Material>\n"
			"</MaterialList>\n",
		  4, "the element 'Material' holds the unknown element 'Emissivity'", "<Emissivity value=\"0.9\"/>",
		  "Loam plaster" },
		{ "unknownAttributeOfLayer", "db_constructions.xml", head + "<ConstructionTypeList>\n"
			"  <ConstructionType name=\"Wall\" id=\"10001\">\n"
			"    <Layers>\n"
			"      <Layer materialId=\"1\" d=\"0.2\" orientation=\"inside\"/>\n"
			"    </Layers>\n"
			"  </ConstructionType>\n"
			"</ConstructionTypeList>\n",
		  5, "the element 'Layer' has the unknown attribute 'orientation'", "orientation=\"inside\"", "Wall" },
		{ "unknownChildOfConstructionType", "db_constructions.xml", head + "<ConstructionTypeList>\n"
			"  <ConstructionType name=\"Wall\" id=\"10001\">\n"
			"    <Layer materialId=\"1\" d=\"0.2\"/>\n"
			"    <Layers>\n"
			"      <Layer materialId=\"1\" d=\"0.3\"/>\n"
			"    </Layers>\n"
			"  </ConstructionType>\n"
			"</ConstructionTypeList>\n",
		  4, "the element 'ConstructionType' holds the unknown element 'Layer'", "d=\"0.2\"", "Wall" },
		{ "unknownAttributeOfWindowType", "db_windows.xml", head + "<WindowList>\n"
			"  <WindowType id=\"10001\" name=\"Double\" f=\"0.7\" g=\"0.6\" U=\"1.1\" Uframe=\"1.4\"/>\n"
			"</WindowList>\n",
		  3, "the element 'WindowType' has the unknown attribute 'Uframe'", "Uframe=\"1.4\"", "Double" },
		{ "unknownChildOfSpline", "db_windows.xml", head + "<WindowList>\n"
			"  <WindowType id=\"10001\" name=\"Double\" f=\"0.7\" g=\"0.6\" U=\"1.1\">\n"
			"    <LinearSpline name=\"RelativeSHGC\">\n"
			"      <X unit=\"Deg\">0 90</X>\n"
			"      <Y unit=\"%\">100 0</Y>\n"
			"      <Z unit=\"-\">1 2</Z>\n"
			"    </LinearSpline>\n"
			"  </WindowType>\n"
			"</WindowList>\n",
		  7, "the element 'LinearSpline' holds the unknown element 'Z'", "<Z unit=\"-\">1 2</Z>", "Double" },
		{ "unknownChildOfShadingType", "db_shadingTypes.xml", head + "<ShadingTypeList>\n"
			"  <ShadingType id=\"10001\" name=\"Blind\" z=\"0.3\"><Colour>white</Colour></ShadingType>\n"
			"</ShadingTypeList>\n",
		  3, "the element 'ShadingType' holds the unknown element 'Colour'", "<Colour>white</Colour>", "Blind" },
		{ "textInAnEntry", "db_shadingTypes.xml", head + "<ShadingTypeList>\n"
			"  <ShadingType id=\"10001\" name=\"Blind\" z=\"0.3\">\n"
			"    white slats\n"
			"  </ShadingType>\n"
			"</ShadingTypeList>\n",
		  4, "the element 'ShadingType' holds the text 'white slats'", "white slats", "Blind" },
		{ "unknownAttributeOfShadingType", "db_shadingTypes.xml", head + "<ShadingTypeList>\n"
			"  <ShadingType id=\"10001\" name=\"Blind\" z=\"0.3\" zSummer=\"0.2\"/>\n"
			"</ShadingTypeList>\n",
		  3, "the element 'ShadingType' has the unknown attribute 'zSummer'", "zSummer=\"0.2\"", "Blind" },
		// a value that is no number (typed with a decimal comma) stops its entry only: the entries
		// after it are read
		{ "decimalCommaInAMaterial", "db_materials.xml", head + "<MaterialList>\n"
			"  <Material id=\"10001\" category=\"2\" name=\"Loam plaster\" lambda=\"0.8\" rho=\"1600\" cT=\"1000\"/>\n"
			"  <Material id=\"10002\" category=\"7\" name=\"Typed board\" lambda=\"0,5\" rho=\"1000\" cT=\"900\"/>\n"
			"  <Material id=\"10003\" category=\"7\" name=\"Clay board\" lambda=\"0.3\" rho=\"1200\" cT=\"1000\"/>\n"
			"</MaterialList>\n",
		  4, "the entry with id 10002 holds the value '0,5' for 'lambda', which is no number", "lambda=\"0,5\"",
		  "Clay board" },
		{ "decimalCommaInALayer", "db_constructions.xml", head + "<ConstructionTypeList>\n"
			"  <ConstructionType name=\"Wall\" id=\"10001\">\n"
			"    <Layers>\n"
			"      <Layer materialId=\"1\" d=\"0.015\"/>\n"
			"      <Layer materialId=\"1\" d=\"0,2\"/>\n"
			"    </Layers>\n"
			"  </ConstructionType>\n"
			"  <ConstructionType name=\"Roof\" id=\"10002\"><Layers><Layer materialId=\"1\" d=\"0.3\"/></Layers></ConstructionType>\n"
			"</ConstructionTypeList>\n",
		  6, "the entry with id 10001 holds the value '0,2' for 'd', which is no number", "d=\"0,2\"", "Roof" },
		// a byte of another encoding (Latin-1) under the declaration of UTF-8: told where it stands
		{ "latin1Byte", "db_shadingTypes.xml", head + "<ShadingTypeList>\n"
			"  <ShadingType id=\"10001\" name=\"Blind\" z=\"0.3\"/>\n"
			"  <ShadingType id=\"10002\" name=\"Awning\" z=\"0.2\"/>\n"
			"  <ShadingType id=\"10003\" name=\"Store d\xE9ploy\xE9\" z=\"0.4\"/>\n"
			"</ShadingTypeList>\n",
		  5, "Encountered incorrectly encoded content.", "Store d\xE9ploy\xE9", "Awning" },
	};
}

class HandEditedUserFile : public UserFiles, public ::testing::WithParamInterface<HandEdit> {
protected:
	/*! The hand edit is told as damage with its line and file, its copy made, and the copy holds what
		the reader did not take, also after the write that makes the file whole. */
	void expectToldCopiedAndKept(const RM::UserDatabaseFiles::Outcome & out, const MessageCapture & capture,
								 RM::Database & db)
	{
		const HandEdit & e = GetParam();
		const QString path = file(e.m_file);
		EXPECT_EQ(out.m_damagedFiles, QStringList{ path });
		EXPECT_EQ(out.m_copiesOfDamaged, QStringList{ path + ".bak" });
		EXPECT_TRUE(out.hasNotices());
		const std::string told = QString("Error reading database file '%1' at line %2: %3").arg(path).arg(e.m_line)
								 .arg(e.m_told).toStdString();
		EXPECT_EQ(capture.count(BVX::MSG_ERROR, told), 1u) << told;
		EXPECT_EQ(out.m_damage, QStringList{ QString("line %1: %2").arg(e.m_line).arg(e.m_told) });
		EXPECT_EQ(readBytes(path + ".bak"), e.m_content);

		ASSERT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
		EXPECT_TRUE(readBytes(path + ".bak").contains(e.m_kept)) << "the copy keeps it after the write";
		EXPECT_FALSE(readBytes(path).contains(e.m_kept)) << "the file is made whole";
		RM::Database fresh;
		RM::UserDatabaseFiles::Outcome reread;
		start(fresh, &reread);
		EXPECT_TRUE(reread.m_damagedFiles.isEmpty());
		std::set<QString> names = userNames(fresh.m_materials);
		for (const std::set<QString> & more : { userNames(fresh.m_constructions), userNames(fresh.m_windows),
												userNames(fresh.m_shadingTypes) })
			names.insert(more.begin(), more.end());
		EXPECT_EQ(names.count(e.m_readEntry), 1u) << "the entries read stay";
	}
};

} // namespace


/*! Found at the start: the start tells it, keeps a copy, and the close makes the file whole. */
TEST_P(HandEditedUserFile, isToldWithItsLineCopiedAndKeptAtTheStart) {
	const HandEdit & e = GetParam();
	writeBytes(file(e.m_file), e.m_content);
	MessageCapture capture;
	RM::Database db;
	RM::UserDatabaseFiles::Outcome out;
	start(db, &out);
	expectToldCopiedAndKept(out, capture, db);
}


/*! Made while a window is open: its close (with a change of its own) tells it, keeps a copy before
	it writes and keeps the entries it holds. */
TEST_P(HandEditedUserFile, isToldWithItsLineCopiedAndKeptAtTheClose) {
	const HandEdit & e = GetParam();
	RM::Database db;
	start(db);
	RM::Material own;
	own.setEncodedName("en:Own");
	db.addMaterial(own, 0);
	writeBytes(file(e.m_file), e.m_content);
	MessageCapture capture;
	const RM::UserDatabaseFiles::Outcome out = RM::UserDatabaseFiles(db).write();
	ASSERT_TRUE(out.m_ok) << out.m_reason.toStdString();
	EXPECT_EQ(userNames(db.m_materials).count("Own"), 1u);
	// the write made the file whole; the next write has nothing more to copy
	EXPECT_TRUE(RM::UserDatabaseFiles(db).write().m_damagedFiles.isEmpty());
	EXPECT_TRUE(readBytes(file(e.m_file) + ".bak").contains(e.m_kept));
	RM::Database reread;
	start(reread);
	EXPECT_EQ(userNames(reread.m_materials).count("Own"), 1u);
	// told as at the start
	const std::string told = QString("at line %1: %2").arg(e.m_line).arg(e.m_told).toStdString();
	EXPECT_EQ(capture.count(BVX::MSG_ERROR, told), 1u) << told;
	EXPECT_EQ(out.m_damagedFiles, QStringList{ file(e.m_file) });
	EXPECT_EQ(out.m_copiesOfDamaged, QStringList{ file(e.m_file) + ".bak" });
	EXPECT_EQ(out.m_damage, QStringList{ QString("line %1: %2").arg(e.m_line).arg(e.m_told) });
}

std::string editName(const ::testing::TestParamInfo<HandEdit> & edit) {
	return edit.param.m_name;
}

INSTANTIATE_TEST_SUITE_P(Edits, HandEditedUserFile, ::testing::ValuesIn(handEdits()), editName);


/*! What the writer writes is all taken: a file written and read again is no damaged file, also with
	the entries of every table, every attribute and child element an item of each kind can have (an
	isotherm with points beyond the derived one, a phase change, a window's angle curve), and a
	declaration, comments and blank lines around them. */
TEST_F(UserFiles, aFileTheWriterWroteIsTakenWhole) {
	RM::Database db;
	start(db);
	RM::Material m;
	m.setEncodedName("en:Brick|de:Ziegel");
	db.addMaterial(m, 0);
	RM::Material wet;
	wet.setEncodedName("en:Wet brick");
	wet.m_category = 3;
	wet.m_mu = 8;
	wet.m_HPCM = 180000;
	wet.m_TPCMLow = 21;
	wet.init({ 0, 0.5, 0.8, 0.92, 0.97, 1 }, { 0, 2, 4, 5, 9, 200 });
	const unsigned int matId = db.addMaterial(wet, 0);
	RM::ConstructionType ct;
	ct.setEncodedName("en:Wall");
	ct.m_materialIds = { matId, matId };
	ct.m_d = { 0.1, 0.2 };
	db.addConstructionType(ct, 0);
	RM::WindowType w;
	w.setEncodedName("en:Triple");
	db.addWindowType(w, 0);
	RM::WindowType curved;
	curved.setEncodedName("en:Curved");
	curved.m_relativeSHGC.setValues({ 0, 45, 90 }, { 1, 0.9, 0 });
	db.addWindowType(curved, 0);
	RM::ShadingType s("en:Blind", 0.3);
	db.addShadingType(s, 0);
	ASSERT_TRUE(db.writeDatabase());
	const QByteArray windows = readBytes(file("db_windows.xml"));
	writeBytes(file("db_windows.xml"), QByteArray(windows).replace("<WindowList>", "<!-- mine -->\n\n<WindowList>"));

	MessageCapture capture;
	RM::Database fresh;
	RM::UserDatabaseFiles::Outcome out;
	start(fresh, &out);
	EXPECT_TRUE(out.m_damagedFiles.isEmpty()) << out.m_damagedFiles.join(", ").toStdString();
	EXPECT_EQ(capture.count(BVX::MSG_ERROR, ""), 0u);
	EXPECT_EQ(userNames(fresh.m_windows), (std::set<QString>{ "Triple", "Curved" }));
	EXPECT_EQ(userNames(fresh.m_materials), (std::set<QString>{ "Brick", "Wet brick" }));
	EXPECT_TRUE(QDir(m_user).entryList({ "*.bak" }).isEmpty());
}


namespace {

/*! How the user file went while the window was open. */
enum FileGone { Emptied, Removed };
/*! What the window does after. */
enum WindowStep { CloseUnchanged, CloseWithAChange, LoadThenClose };

struct GoneCase {
	FileGone	m_gone;
	WindowStep	m_step;
};

class GoneUserFile : public UserFiles, public ::testing::WithParamInterface<GoneCase> {};

std::string goneName(const ::testing::TestParamInfo<GoneCase> & info) {
	static const char * const GONE[] = { "emptied", "removed" };
	static const char * const STEP[] = { "closeUnchanged", "closeWithAChange", "loadThenClose" };
	return std::string(GONE[info.param.m_gone]) + "_" + STEP[info.param.m_step];
}

} // namespace


/*! A file emptied and a file removed while a window is open are one case: no evidence that the
	entries were removed. The entries the window holds stay, in its table and in the file its close
	writes again, whether it changed anything or not, and the user is told. */
TEST_P(GoneUserFile, keepsTheEntriesTheWindowHolds) {
	const GoneCase c = GetParam();
	const QString materials = file("db_materials.xml");
	writeBytes(materials, "<MaterialList>\n"
						  "<Material id=\"10001\" name=\"Used\" lambda=\"1\" rho=\"1000\" cT=\"1000\"/>\n"
						  "<Material id=\"10002\" name=\"Unused\" lambda=\"1\" rho=\"1000\" cT=\"1000\"/>\n"
						  "</MaterialList>\n");
	writeBytes(file("db_constructions.xml"), "<ConstructionTypeList><ConstructionType id=\"10001\" name=\"Wall\">"
			   "<Layers><Layer materialId=\"10001\" d=\"0.2\"/></Layers></ConstructionType></ConstructionTypeList>\n");
	RM::Database db;
	start(db);
	ASSERT_EQ(userNames(db.m_materials), (std::set<QString>{ "Used", "Unused" }));
	if (c.m_gone == Emptied)
		writeBytes(materials, QByteArray());
	else
		ASSERT_TRUE(QFile::remove(materials));
	if (c.m_step == CloseWithAChange) {
		RM::ShadingType s("en:Own blind", 0.4);
		db.addShadingType(s, 0);
	}
	RM::UserDatabaseFiles::Outcome told;
	if (c.m_step == LoadThenClose) {
		told = RM::UserDatabaseFiles(db).refresh();
		ASSERT_TRUE(told.m_ok);
		EXPECT_EQ(userNames(db.m_materials), (std::set<QString>{ "Used", "Unused" })) << "the Load keeps them";
		ASSERT_TRUE(RM::UserDatabaseFiles(db).write().m_ok);
	}
	else {
		told = RM::UserDatabaseFiles(db).write();
		ASSERT_TRUE(told.m_ok) << told.m_reason.toStdString();
	}
	EXPECT_TRUE(told.hasNotices());
	if (c.m_gone == Removed)
		EXPECT_EQ(told.m_removedFiles, QStringList{ materials });
	else
		EXPECT_EQ(told.m_damagedFiles, QStringList{ materials });

	RM::Database fresh;
	RM::UserDatabaseFiles::Outcome reread;
	start(fresh, &reread);
	EXPECT_TRUE(reread.m_damagedFiles.isEmpty());
	EXPECT_EQ(userNames(fresh.m_materials), (std::set<QString>{ "Used", "Unused" }));
	EXPECT_EQ(userNames(db.m_materials), (std::set<QString>{ "Used", "Unused" }));
}

INSTANTIATE_TEST_SUITE_P(OneRule, GoneUserFile, ::testing::Values(
	GoneCase{ Emptied, CloseUnchanged }, GoneCase{ Emptied, CloseWithAChange }, GoneCase{ Emptied, LoadThenClose },
	GoneCase{ Removed, CloseUnchanged }, GoneCase{ Removed, CloseWithAChange }, GoneCase{ Removed, LoadThenClose }),
	goneName);


/*! A file that held nothing this window read may be missing: that is a folder the files were
	never written to, or a file of no entries; nothing is told. A removal by another window that
	read the file whole still removes (the file is there, without the entry). */
TEST_F(UserFiles, aMissingFileThatHeldNothingIsNoNoticeAndARemovalStillRemoves) {
	RM::Database db;
	start(db);
	RM::Material m;
	m.setEncodedName("en:First");
	db.addMaterial(m, 0);
	const RM::UserDatabaseFiles::Outcome out = RM::UserDatabaseFiles(db).write();
	ASSERT_TRUE(out.m_ok);
	EXPECT_FALSE(out.hasNotices());

	RM::Database other;
	start(other);
	RM::Material second;
	second.setEncodedName("en:Second");
	db.addMaterial(second, 0);
	other.removeMaterial(other.m_materials.begin()->first);
	ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
	const RM::UserDatabaseFiles::Outcome closed = RM::UserDatabaseFiles(db).write();
	ASSERT_TRUE(closed.m_ok);
	EXPECT_TRUE(closed.m_removedFiles.isEmpty());
	RM::Database fresh;
	start(fresh);
	EXPECT_EQ(userNames(fresh.m_materials), std::set<QString>{ "Second" });
}


namespace {

/*! Values next to each other that six significant digits do not tell apart, and values whose text
	needs all seventeen. */
const double AWKWARD[] = { 0.5000004, 0.1 + 0.2, 1.0 / 3, 123456.789012345, 1e-7 + 1e-15, 2.0 / 3 * 1000 };

} // namespace


/*! Two windows add one name with values that differ beyond the sixth digit: two items, both kept
	(told apart); the value each window typed is the one its item keeps. */
TEST_F(UserFiles, valuesThatDifferBeyondTheSixthDigitAreTwoItems) {
	RM::Database db, other;
	start(db);
	start(other);
	RM::Material a, b;
	for (RM::Material * m : { &a, &b }) {
		m->setEncodedName("en:Board");
		m->m_rho = 600;
		m->m_cT = 1500;
	}
	a.m_lambda = 0.5;
	b.m_lambda = 0.5000004;
	EXPECT_FALSE(a == b);
	EXPECT_FALSE(RM::sameItem(a, b));
	db.addMaterial(a, 0);
	other.addMaterial(b, 0);
	ASSERT_TRUE(RM::UserDatabaseFiles(other).write().m_ok);
	const RM::UserDatabaseFiles::Outcome out = RM::UserDatabaseFiles(db).write();
	ASSERT_TRUE(out.m_ok);
	EXPECT_FALSE(out.m_setAside.isEmpty()) << "two items of one name are told apart";

	RM::Database fresh;
	start(fresh);
	std::multiset<double> lambdas;
	for (const auto & e : fresh.m_materials)
		if (!e.second.m_builtin)
			lambdas.insert(e.second.m_lambda);
	EXPECT_EQ(lambdas, (std::multiset<double>{ 0.5, 0.5000004 }));
}


/*! A project whose material differs from the user folder's beyond the sixth digit binds to no
	folder item: it comes in as a copy with its own value, and its construction type is made of it. */
TEST_F(UserFiles, aProjectItemDifferingBeyondTheSixthDigitBindsToNoFolderItem) {
	RM::Database db;
	start(db);
	RM::Material m;
	m.setEncodedName("en:Board");
	m.m_lambda = 0.5;
	const unsigned int id = db.addMaterial(m, 0);
	RM::ConstructionType ct;
	ct.setEncodedName("en:Board wall");
	ct.m_materialIds = { id };
	ct.m_d = { 0.02 };
	const unsigned int ctId = db.addConstructionType(ct, 0);

	RM::EmbeddedDatabase e;
	RM::Material stored = db.m_materials[id];
	stored.m_lambda = 0.5000004;
	e.m_materials = { stored };
	e.m_constructionTypes = { db.m_constructions[ctId] };
	RM::RoomConstruction surface;
	surface.m_constructionId = ctId;
	std::vector<RM::RoomConstruction> surfaces = { surface };
	MessageCapture capture;
	e.merge(db, surfaces);
	const RM::ConstructionType * bound = db.constructionType(surfaces[0].m_constructionId);
	ASSERT_NE(bound, nullptr);
	ASSERT_NE(db.material(bound->m_materialIds[0]), nullptr);
	EXPECT_EQ(db.material(bound->m_materialIds[0])->m_lambda, 0.5000004);
	EXPECT_EQ(db.m_materials[id].m_lambda, 0.5) << "the folder's item stays as it is";
}


/*! Every value of every kind written to the user files and read back equals itself: the item read
	is equal to the one written, and a window that reads it again binds it as the same item. */
TEST_F(UserFiles, aValueWrittenAndReadBackEqualsItself) {
	for (double v : AWKWARD) {
		SCOPED_TRACE(RM::doubleToString(v).toStdString());
		QDir(m_user).removeRecursively();
		QDir().mkpath(m_user);
		RM::Database db;
		start(db);
		RM::Material m;
		m.setEncodedName("en:M");
		m.m_lambda = v;
		m.m_rho = 1000 * v;
		m.m_cT = 1000 + v;
		m.m_mu = 10 * v;
		m.m_TPCMLow = 20 + v;
		m.m_HPCM = 1000 * v;
		const unsigned int matId = db.addMaterial(m, 0);
		RM::ConstructionType ct;
		ct.setEncodedName("en:C");
		ct.m_materialIds = { matId };
		ct.m_d = { v };
		const unsigned int ctId = db.addConstructionType(ct, 0);
		RM::WindowType w;
		w.setEncodedName("en:W");
		w.m_f = v;
		w.m_g = v / 2;
		w.m_U = 1 + v;
		// the relative SHGC is written in percent: the value read back is the one held
		w.m_relativeSHGC.setValues({ 0, 45 + v / 1e6, 90 }, { 1, 1 - v / 10, v / 10 });
		std::string splineError;
		ASSERT_TRUE(w.m_relativeSHGC.makeSpline(splineError)) << splineError;
		const unsigned int wId = db.addWindowType(w, 0);
		RM::ShadingType s("en:S", v);
		const unsigned int sId = db.addShadingType(s, 0);
		ASSERT_TRUE(db.writeDatabase());

		RM::Database fresh;
		start(fresh);
		ASSERT_NE(fresh.material(matId), nullptr);
		EXPECT_TRUE(*fresh.material(matId) == db.m_materials[matId]);
		EXPECT_EQ(fresh.material(matId)->m_lambda, v);
		EXPECT_EQ(fresh.material(matId)->m_TPCMLow, 20 + v);
		ASSERT_NE(fresh.constructionType(ctId), nullptr);
		EXPECT_TRUE(*fresh.constructionType(ctId) == db.m_constructions[ctId]);
		ASSERT_NE(fresh.windowType(wId), nullptr);
		// also where a held value of the SHGC is one no percent converts to exactly: the file holds the
		// nearest one that does, whose text is the same
		EXPECT_TRUE(*fresh.windowType(wId) == db.m_windows[wId]);
		EXPECT_EQ(fresh.windowType(wId)->m_U, 1 + v);
		ASSERT_NE(fresh.shadingType(sId), nullptr);
		EXPECT_TRUE(*fresh.shadingType(sId) == db.m_shadingTypes[sId]);
		EXPECT_EQ(fresh.shadingType(sId)->m_z, v);
	}
}
