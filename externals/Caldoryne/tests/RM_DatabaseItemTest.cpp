/*
 * Tests of the database item types. They cover encoded multi-language names (the escaping codec
 * and the language fallbacks), Material reading and writing with its defaults, the sorption
 * isotherm built from w80, wsat and extra points, the validity bounds shared with
 * checkMaterialValues, categories and equality. ConstructionType U-values and areal mass and heat
 * capacity are checked against hand sums over a three-material database; WindowType covers its
 * relative SHGC curve and ShadingType its z value. Items go to XML and back through toXML and
 * fromXML, and a failed read shows as the reader's error state, whose error string carries the
 * item's message.
 */
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>

#include <RM_Database.h>
#include <RM_ValueChecks.h>

#include "RM_TestSupport.h"

using RMTest::startReader;

namespace {

template <typename T>
QString toXML(const T & item) {
	// Only the item's own element is written, so the returned string begins with that element;
	// tests compare it or its attributes directly.
	QString xml;
	QXmlStreamWriter writer(&xml);
	item.writeXML(writer);
	writer.writeEndDocument();	// closes a pending empty element
	return xml;
}

/*! Reads one item; false when the reader ended in its error state. */
template <typename T>
bool fromXML(const QString & xml, T & item, QString * error = nullptr) {
	QXmlStreamReader reader;
	startReader(reader, xml);
	item.readXML(reader);
	// The error string is copied whether or not the read failed; tests compare it only after a
	// failed read.
	if (error != nullptr)
		*error = reader.errorString();
	return !reader.hasError();
}

// Reads the attributes of the element the reader stands on, in document order, so a test can check
// both which attributes a writer emits and their order.
QStringList attributeNames(const QString & xml) {
	QXmlStreamReader reader;
	startReader(reader, xml);
	QStringList names;
	for (const QXmlStreamAttribute & a : reader.attributes())
		names << a.name().toString();
	return names;
}

} // namespace


TEST(DatabaseItemName, encodedNameCodec) {
	struct Case { const char * encoded; std::map<QString, QString> names; const char * written; };
	// Names are "key:text" pairs joined by '|'. Keys and texts are trimmed and keys lower-cased
	// ("EN: Brick " gives en "Brick"). If any part is not a valid pair, the whole string is one
	// English name, as with "de:Ziegel|Brick" or a trailing '|'. A later duplicate key wins.
	// Backslash escapes '|', ':', '\' and a space, so " e " keeps its spaces. Names are written in
	// key order, and a lone English name goes out bare only when it needs no escape.
	const Case cases[] = {
		{ "en:Concrete|de:Beton", { {"de", "Beton"}, {"en", "Concrete"} }, "de:Beton|en:Concrete" },
		{ "Brick", { {"en", "Brick"} }, "Brick" },
		{ "en:Brick", { {"en", "Brick"} }, "Brick" },
		{ "EN: Brick ", { {"en", "Brick"} }, "Brick" },
		{ "de:Ziegel|Brick", { {"de", "Ziegel"}, {"en", "de:Ziegel|Brick"} }, "de:Ziegel|en:de\\:Ziegel\\|Brick" },
		{ "en:Brick|", { {"en", "en:Brick|"} }, "en:en\\:Brick\\|" },
		{ "", { {"en", "unnamed"} }, "unnamed" },
		// a key that is no language ID: the text is a name with ':' (as an older version wrote it)
		{ "Type: A", { {"en", "Type: A"} }, "en:Type\\: A" },
		{ "Probe insulation (Raum 1: S\u00fcd.rmxml)", { {"en", "Probe insulation (Raum 1: S\u00fcd.rmxml)"} },
		  "en:Probe insulation (Raum 1\\: S\u00fcd.rmxml)" },
		{ "de:Raum 1: S\u00fcd|en:Room 1: South", { {"de", "Raum 1: S\u00fcd"}, {"en", "Room 1: South"} },
		  "de:Raum 1\\: S\u00fcd|en:Room 1\\: South" },
		{ "en:x|en:y", { {"en", "y"} }, "y" },
		{ "en:a\\|b\\:c\\\\d|de:\\ e\\ ", { {"en", "a|b:c\\d"}, {"de", " e "} }, "de:\\ e\\ |en:a\\|b\\:c\\\\d" },
		{ "C:\\dir", { {"en", "C:\\dir"} }, "en:C\\:\\\\dir" },
	};
	for (const Case & c : cases) {
		RM::ShadingType item;
		item.setEncodedName(c.encoded);
		// m_names is a QMap, so the comparison ignores the order in which the encoded string
		// listed the languages.
		std::map<QString, QString> names(item.m_names.toStdMap());
		EXPECT_EQ(names, c.names) << c.encoded;
		EXPECT_EQ(item.encodedName(), QString(c.written)) << c.encoded;
		// what is written reads back as the same names
		RM::ShadingType reread;
		// Decoding what was written must give the same map, including the cases where the input
		// was read as one English name.
		reread.setEncodedName(item.encodedName());
		EXPECT_EQ(reread.m_names, item.m_names) << c.encoded;
	}
}


/*! Every name the program makes reads back as written, whatever characters it holds. */
TEST(DatabaseItemName, everyNameRoundTrips) {
	// Includes an empty English name, which must come back empty and not become "unnamed", and a
	// map without English, which must not gain an English entry.
	const std::vector<std::map<QString, QString>> cases = {
		{ {"en", "office 10:30 (a|b.rmxml)"} },
		{ {"en", "Raum 1: S\u00fcd"}, {"de", "Raum 1: S\u00fcd (2)"} },
		{ {"en", "ends with \\"} },
		{ {"en", " padded "} },
		{ {"en", ""} },
		{ {"de", "nur deutsch"} },
		{ {"en", "\\|:"}, {"de", ":"} },
	};
	for (const auto & names : cases) {
		RM::Material item;
		for (const auto & n : names)
			item.setName(n.first, n.second);
		RM::Material reread;
		reread.setEncodedName(item.encodedName());
		EXPECT_EQ(reread.m_names.toStdMap(), names) << item.encodedName().toStdString();
	}
}


TEST(DatabaseItemName, nameFollowsLanguageWithFallbacks) {
	RM::ShadingType item;
	// name() takes the current language, then English, and otherwise the first entry in key order,
	// so "fr" wins over "it".
	item.setEncodedName("en:Wall|de:Wand");
	RMTest::setLanguage("de");
	EXPECT_EQ(item.name(), QString("Wand"));
	RMTest::setLanguage("fr");
	EXPECT_EQ(item.name(), QString("Wall"));
	item.setEncodedName("fr:x|it:y");
	RMTest::setLanguage("de");
	EXPECT_EQ(item.name(), QString("x"));	// first entry
	// The language is global state, so it is set back to English before later tests run.
	RMTest::setLanguage("en");

	item.setEncodedName("de:Wand");
	EXPECT_EQ(item.nameForLanguage("de"), QString("Wand"));
	// Lookup is case-sensitive, and setName stores the key without lower-casing it.
	EXPECT_TRUE(item.nameForLanguage("DE").isEmpty());
	item.setName("DE", "X");				// taken as given
	EXPECT_EQ(item.nameForLanguage("DE"), QString("X"));
}


TEST(Material, minimalElementReadsDefaultsAndWritesBack) {
	RM::Material m;
	// Only the required attributes are given; the others take their defaults. A missing category
	// is stored as 0, although categoryFromInt maps 0 to 13.
	ASSERT_TRUE(fromXML("<Material id='12' name='Brick' lambda='0.8' rho='1800' cT='1000'/>", m));
	EXPECT_EQ(m.m_id, 12u);
	EXPECT_EQ(m.m_category, 0u);	// missing category is stored as 0
	EXPECT_EQ(m.m_mu, 300);
	EXPECT_EQ(m.m_TPCMLow, 23);
	EXPECT_EQ(m.m_HPCM, 0);
	EXPECT_TRUE(m.m_sorptionIsotherm.empty());
	// All scalar attributes are written even at their default values, in this fixed order; an
	// empty isotherm adds no w-attributes.
	EXPECT_EQ(attributeNames(toXML(m)),
			  QStringList({ "id", "category", "name", "lambda", "rho", "cT", "mu", "HPCM", "TPCMLow" }));

	RM::Material bad;
	QString err;
	// A decimal comma is not a number, and the read fails with the attribute named in the reader's
	// error.
	EXPECT_FALSE(fromXML("<Material id='1' name='x' lambda='0,8' rho='1800' cT='1000'/>", bad, &err));
	EXPECT_EQ(err, QString("Invalid value for attribute 'lambda'."));
}


TEST(Material, sorptionIsothermFromW80AndWsat) {
	struct Case { const char * attribs; std::vector<double> rh; std::vector<double> w; };
	// Points run from 0 at 0 % over w80 at 80 % to wsat at 100 %. Without a w95 a 92 % point is
	// added: 11.5 for w80 = 10, and 11.385 when wsat is 11.5. Extra attributes insert points at
	// the percent in their name, so w33.5 sits at 0.335.
	const Case cases[] = {
		{ "w80='10' wsat='100'", { 0, 0.8, 0.92, 1 }, { 0, 10, 11.5, 100 } },
		{ "w80='10' wsat='11.5'", { 0, 0.8, 0.92, 1 }, { 0, 10, 11.385, 11.5 } },
		{ "w80='10' wsat='100' w95='20'", { 0, 0.8, 0.95, 1 }, { 0, 10, 20, 100 } },
		{ "w80='10' wsat='100' w50='5' w33.5='4'", { 0, 0.335, 0.5, 0.8, 0.92, 1 }, { 0, 4, 5, 10, 11.5, 100 } },
	};
	for (const Case & c : cases) {
		RM::Material m;
		ASSERT_TRUE(fromXML(QString("<Material id='1' name='M' lambda='1' rho='1000' cT='1000' %1/>").arg(c.attribs), m))
			<< c.attribs;
		ASSERT_EQ(m.m_sorptionIsotherm.x().size(), c.rh.size()) << c.attribs;
		for (std::size_t i = 0; i < c.rh.size(); ++i) {
			EXPECT_DOUBLE_EQ(m.m_sorptionIsotherm.x()[i], c.rh[i]) << c.attribs;
			EXPECT_DOUBLE_EQ(m.m_sorptionIsotherm.y()[i], c.w[i]) << c.attribs;
		}
		EXPECT_TRUE(m.hasSorptionData());
		// the reversed isotherm maps water content back to relative humidity
		EXPECT_NEAR(m.m_reversedSorptionIsotherm.value(10), 0.8, 1e-12);
	}
}


TEST(Material, sorptionListingOnlyWithExtraPoints) {
	// The capture collects across both reads, so the 4 lines all come from the second read, one
	// for each of the points 0, 80, 95 and 100 %.
	RMTest::MessageCapture capture;
	RM::Material m;
	ASSERT_TRUE(fromXML("<Material id='1' name='M' lambda='1' rho='1000' cT='1000' w80='10' wsat='100'/>", m));
	EXPECT_EQ(capture.count(BVX::MSG_PROGRESS, "kg/m3"), 0u);
	ASSERT_TRUE(fromXML("<Material id='1' name='M' lambda='1' rho='1000' cT='1000' w80='10' wsat='100' w95='20'/>", m));
	EXPECT_EQ(capture.count(BVX::MSG_PROGRESS, "kg/m3"), 4u);
	EXPECT_EQ(capture.count(BVX::MSG_PROGRESS, "  95 %    20 kg/m3\n"), 1u);
}


TEST(Material, brokenSorptionData) {
	RM::Material m;
	QString err;
	// With w80 = 10 the derived 92 % point is 11.5, above wsat = 11, so the read fails with a
	// message naming the material.
	EXPECT_FALSE(fromXML("<Material id='1' name='Clay' lambda='1' rho='1000' cT='1000' w80='10' wsat='11'/>", m, &err));
	EXPECT_EQ(err, QString("Invalid sorption isotherm data for material for material name 'Clay'."));

	// missing or zero w80/wsat: no isotherm, no error
	RM::Material n;
	// Without wsat no isotherm is built, and the extra w50 point is dropped with it.
	EXPECT_TRUE(fromXML("<Material id='1' name='N' lambda='1' rho='1000' cT='1000' w80='10' w50='3'/>", n));
	EXPECT_TRUE(n.m_sorptionIsotherm.empty());

	// a water content at 50 % above w80: the reversed isotherm cannot be built
	RM::Material r;
	try {
		// The failing reversed spline throws BVX::Exception instead of setting the reader's error,
		// so the call never returns.
		fromXML("<Material id='1' name='Rev' lambda='1' rho='1000' cT='1000' w80='10' wsat='100' w50='12'/>", r);
		ADD_FAILURE() << "no exception";
	}
	catch (BVX::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("Error initializing reversed Sorption Isotherm spline for material 'Rev'"),
				  std::string::npos) << ex.what();
	}
}


TEST(Material, writerKeepsIsothermReadable) {
	// derived 92 % point: written as w80 and wsat only
	RM::Material m;
	ASSERT_TRUE(fromXML("<Material id='1' name='M' lambda='1' rho='1000' cT='1000' w80='10' wsat='100' w33.5='4'/>", m));
	// The percent in an attribute name is written rounded to a whole number, so w33.5 goes out as
	// w34 and reads back at 0.34. The 92 % point is derived again on reading, so it is not
	// written, and wsat stands for the 100 % point.
	QStringList names = attributeNames(toXML(m));
	EXPECT_TRUE(names.contains("w34"));
	EXPECT_TRUE(names.contains("w80"));
	EXPECT_FALSE(names.contains("w92"));
	EXPECT_FALSE(names.contains("w100"));
	RM::Material back;
	ASSERT_TRUE(fromXML(toXML(m), back));
	EXPECT_EQ(back.m_sorptionIsotherm.x(), std::vector<double>({ 0, 0.34, 0.8, 0.92, 1 }));

	// an explicit 92 % point far from the derived one (which would exceed wsat) survives the round trip
	RM::Material e;
	// The explicit 10.5 point is kept because the derived one (11.5) would exceed wsat = 11, which
	// would fail the read; the writer therefore writes it as w92.
	ASSERT_TRUE(fromXML("<Material id='1' name='E' lambda='1' rho='1000' cT='1000' w80='10' wsat='11' w92='10.5'/>", e));
	const QString xml = toXML(e);
	EXPECT_TRUE(attributeNames(xml).contains("w92"));
	RM::Material eBack;
	ASSERT_TRUE(fromXML(xml, eBack));
	EXPECT_EQ(eBack.m_sorptionIsotherm.y(), e.m_sorptionIsotherm.y());

	// an explicit 92 % point next to a 95 % point is not re-derived either
	RM::Material f;
	ASSERT_TRUE(fromXML("<Material id='1' name='F' lambda='1' rho='1000' cT='1000' w80='10' wsat='100' "
						"w92='11.5' w95='20'/>", f));
	RM::Material fBack;
	ASSERT_TRUE(fromXML(toXML(f), fBack));
	EXPECT_EQ(fBack.m_sorptionIsotherm.x(), f.m_sorptionIsotherm.x());
}


/*! True when check throws nothing. */
template <typename F>
bool passesValueCheck(F check) {
	try {
		check();
	}
	catch (BVX::Exception &) {
		return false;
	}
	return true;
}


TEST(Material, validityBounds) {
	struct Case { double lambda, rho, cT, HPCM, TPCMLow; bool valid; };
	// Bounds as the cases trace them: lambda above 1e-6 and at most 1000, rho from 1 to 100000, cT
	// from 1 to 10000, HPCM from 0 to 350000. TPCMLow accepts -5 and 150 when HPCM is 0; with
	// latent heat it must lie between 0 and 100. NaN fails.
	const Case cases[] = {
		{ 1, 1000, 1000, 0, 23, true },
		{ 0.000001, 1000, 1000, 0, 23, false },
		{ 0.0000011, 1000, 1000, 0, 23, true },
		// silver and copper conduct best of the solids a wall is built of
		{ 1000, 1000, 1000, 0, 23, true },
		{ 1001, 1000, 1000, 0, 23, false },
		{ 1, 1, 1000, 0, 23, true },
		{ 1, 0.99, 1000, 0, 23, false },
		{ 1, 100000, 1000, 0, 23, true },
		{ 1, 100001, 1000, 0, 23, false },
		{ 1, 1000, 1, 0, 23, true },
		{ 1, 1000, 0.5, 0, 23, false },
		{ 1, 1000, 10000, 0, 23, true },
		{ 1, 1000, 10001, 0, 23, false },
		{ 1, 1000, 1000, -1, 23, false },
		// latent heat: no storage material holds more than ice (334 kJ/kg); a datasheet's J/kg
		// typed as kJ/kg is a thousand times that
		{ 1, 1000, 1000, 350000, 23, true },
		{ 1, 1000, 1000, 350001, 23, false },
		{ 1, 1000, 1000, 1e6, 23, false },
		{ 1, 1000, 1000, 0, 150, true },
		// without phase change the unused melting point still lies where a building's temperatures lie
		{ 1, 1000, 1000, 0, -5, true },
		{ 1, 1000, 1000, 0, -150, false },
		{ 1, 1000, 1000, 1000, 150, false },
		{ 1, 1000, 1000, 1000, 100, true },
		{ 1, 1000, 1000, 1000, -0.1, false },
		{ std::nan(""), 1000, 1000, 0, 23, false },
	};
	for (const Case & c : cases) {
		RM::Material m;
		// A name is set so that no case fails for lack of one; only the numbers differ between
		// cases.
		m.setName("en", "Probe");
		m.m_lambda = c.lambda;
		m.m_rho = c.rho;
		m.m_cT = c.cT;
		m.m_HPCM = c.HPCM;
		m.m_TPCMLow = c.TPCMLow;
		EXPECT_EQ(m.isValid(), c.valid) << c.lambda << " " << c.rho << " " << c.cT << " " << c.HPCM << " " << c.TPCMLow;
		// the value check that names the value holds the same bounds: what the project check
		// calls invalid the run refuses
		EXPECT_EQ(passesValueCheck([&]() { RM::checkMaterialValues(m); }), c.valid)
				<< c.lambda << " " << c.rho << " " << c.cT << " " << c.HPCM << " " << c.TPCMLow;
	}
}


TEST(Material, categories) {
	// Codes 1 to 12 have names; 0, 13 and anything above 12 give "Miscellaneous".
	EXPECT_EQ(RM::Material::categoryName(1), QString("Coating"));
	EXPECT_EQ(RM::Material::categoryName(6), QString("Insulation materials"));
	EXPECT_EQ(RM::Material::categoryName(12), QString("Foils and waterproofing products"));
	EXPECT_EQ(RM::Material::categoryName(13), QString("Miscellaneous"));
	EXPECT_EQ(RM::Material::categoryName(27), QString("Miscellaneous"));
	EXPECT_EQ(RM::Material::categoryName(0), QString("Miscellaneous"));
	// categoryFromInt keeps codes 1 to 12 and maps 0 and any code above 12 to 13.
	EXPECT_EQ(RM::Material::categoryFromInt(0), 13u);
	EXPECT_EQ(RM::Material::categoryFromInt(14), 13u);
	EXPECT_EQ(RM::Material::categoryFromInt(7), 7u);

	RM::Material m;
	// Reading stores the attribute as given, without categoryFromInt, so 27 stays 27.
	ASSERT_TRUE(fromXML("<Material id='1' category='27' name='M' lambda='1' rho='1000' cT='1000'/>", m));
	EXPECT_EQ(m.m_category, 27u);
}


// every other stored field counts: RM_ItemEqualityTest
TEST(Material, equalityIgnoresTheIdAndTheOrderOfTheNames) {
	RM::Material a;
	a.setEncodedName("en:A|de:B");
	// The copy differs only in its id, which equality skips; a changed HPCM makes the two unequal.
	RM::Material b = a;
	b.m_id = 5;
	EXPECT_TRUE(a == b);
	b.m_HPCM = 1;
	EXPECT_FALSE(a == b);
	b = a;
	b.setEncodedName("de:B|en:A");
	EXPECT_TRUE(a == b);
	// An added language makes the name maps differ, while a different written order gives the same
	// map.
	b.setName("fr", "C");
	EXPECT_FALSE(a == b);
}


namespace {

/*! Database with three materials of known properties. */
RM::Database layerTestDatabase() {
	RM::Database db;
	RM::Material concrete;
	concrete.setEncodedName("Concrete");
	concrete.m_lambda = 2.0;
	concrete.m_rho = 1800;
	concrete.m_cT = 780;
	db.addMaterial(concrete, 1);
	RM::Material insulation;
	insulation.setEncodedName("Insulation");
	insulation.m_lambda = 0.04;
	insulation.m_rho = 30;
	insulation.m_cT = 1500;
	db.addMaterial(insulation, 2);
	RM::Material plaster;
	plaster.setEncodedName("Plaster");
	plaster.m_lambda = 0.7;
	plaster.m_rho = 1400;
	plaster.m_cT = 1000;
	db.addMaterial(plaster, 3);
	return db;
}

} // namespace


TEST(ConstructionType, uValueAndHeatCapacityByHand) {
	const RM::Database db = layerTestDatabase();
	RM::ConstructionType ct;
	ct.m_materialIds = { 1 };
	ct.m_d = { 0.2 };
	double U = 0;
	// The two resistances 0.13 and 0.04 add 0.17; 0.2 m of concrete adds 0.2/2 = 0.1, so U =
	// 1/0.27. Mass is 1800 × 0.2 = 360 kg/m2, and capacity is 360 × 780 = 280800.
	ASSERT_TRUE(ct.UValue(U, db, 0.13, 0.04));
	EXPECT_NEAR(U, 1 / 0.27, 1e-12);	// 3.7037 W/m2K
	double mass = 0, cap = 0;
	ASSERT_TRUE(ct.arealMassAndHeatCapacity(mass, cap, db));
	EXPECT_DOUBLE_EQ(mass, 360);
	EXPECT_DOUBLE_EQ(cap, 280800);

	// plaster 15 mm, concrete 180 mm, insulation 120 mm, plaster 10 mm:
	// R = 0.17 + 0.015/0.7 + 0.18/2 + 0.12/0.04 + 0.01/0.7 = 3.29571428...
	ct.m_materialIds = { 3, 1, 2, 3 };
	ct.m_d = { 0.015, 0.18, 0.12, 0.01 };
	ASSERT_TRUE(ct.UValue(U, db, 0.13, 0.04));
	EXPECT_NEAR(U, 1 / (0.17 + 0.025 / 0.7 + 0.09 + 3.0), 1e-12);
	EXPECT_NEAR(U, 0.303424, 1e-6);
	ASSERT_TRUE(ct.arealMassAndHeatCapacity(mass, cap, db));
	// 1400*0.025 + 1800*0.18 + 30*0.12 = 35 + 324 + 3.6
	EXPECT_NEAR(mass, 362.6, 1e-9);
	// 35*1000 + 324*780 + 3.6*1500 = 35000 + 252720 + 5400
	EXPECT_NEAR(cap, 293120, 1e-6);
	EXPECT_TRUE(ct.isValid(db));

	RM::ConstructionType empty;
	// A type without layers keeps only the two surface resistances, so U = 1/0.17.
	ASSERT_TRUE(empty.UValue(U, db, 0.13, 0.04));
	EXPECT_NEAR(U, 1 / 0.17, 1e-12);
	mass = cap = 7;
	// The outputs start at 7 to show that an empty type overwrites them with 0.
	ASSERT_TRUE(empty.arealMassAndHeatCapacity(mass, cap, db));
	EXPECT_EQ(mass, 0);
	EXPECT_EQ(cap, 0);
	EXPECT_TRUE(empty.isValid(db));
}


TEST(ConstructionType, brokenLayersLeaveOutputsUnchanged) {
	RM::Database db = layerTestDatabase();
	struct Case { unsigned int matId; double d; bool valid; };
	const Case cases[] = {
		{ 99, 0.1, false },		// unknown material
		{ 1, 0, false },		// zero thickness
		{ 1, -0.1, false },
	};
	for (const Case & c : cases) {
		RM::ConstructionType ct;
		ct.m_materialIds = { 2, c.matId };
		ct.m_d = { 0.1, c.d };
		// -1 marks untouched outputs: a layer with an unknown material or a thickness not above 0
		// makes both functions return false without writing.
		double U = -1, mass = -1, cap = -1;
		EXPECT_FALSE(ct.UValue(U, db, 0.13, 0.04));
		EXPECT_FALSE(ct.arealMassAndHeatCapacity(mass, cap, db));
		EXPECT_EQ(U, -1);
		EXPECT_EQ(mass, -1);
		EXPECT_EQ(cap, -1);
		EXPECT_EQ(ct.isValid(db), c.valid);
	}
	// an invalid material makes the type invalid, while the U-value can still be computed
	db.material(1)->m_cT = 0;
	RM::ConstructionType ct;
	ct.m_materialIds = { 1 };
	ct.m_d = { 0.1 };
	EXPECT_FALSE(ct.isValid(db));
	double mass = 0, cap = 0;
	EXPECT_FALSE(ct.arealMassAndHeatCapacity(mass, cap, db));
}


TEST(ConstructionType, xmlReadWrite) {
	RM::ConstructionType ct;
	// Any child of Layers is read as a layer, whatever its name, and its own children are skipped.
	// A layer without materialId gets id 0.
	ASSERT_TRUE(fromXML("<ConstructionType name='en:Wall|de:Wand' id='7'><Comment>x</Comment>"
						"<Layers><Layer materialId='3' d='0.015'/><Other materialId='1' d='0.123456789'><Sub/></Other>"
						"<Layer d='0.1'/></Layers></ConstructionType>", ct));
	EXPECT_EQ(ct.m_id, 7u);
	EXPECT_EQ(ct.m_materialIds, std::vector<unsigned int>({ 3, 1, 0 }));	// a missing id reads as 0
	EXPECT_EQ(ct.m_d, std::vector<double>({ 0.015, 0.123456789, 0.1 }));

	const QString xml = toXML(ct);
	// Names are written in key order, and the Layers element follows straight after the start tag.
	EXPECT_TRUE(xml.startsWith("<ConstructionType name=\"de:Wand|en:Wall\" id=\"7\"><Layers>"));
	RM::ConstructionType back;
	ASSERT_TRUE(fromXML(xml, back));
	// Thicknesses are written with enough digits that 0.123456789 reads back exactly.
	EXPECT_EQ(back.m_d, ct.m_d);	// every digit the item holds
	EXPECT_TRUE(back == ct);		// the stored copy still matches the item it came from
	back.m_d[1] = 0.12345;
	EXPECT_FALSE(back == ct);

	RM::ConstructionType noLayers;
	EXPECT_EQ(noLayers.encodedName(), QString("unnamed"));
	EXPECT_TRUE(toXML(noLayers).contains("<Layers></Layers>") || toXML(noLayers).contains("<Layers/>"));

	RM::ConstructionType bad;
	QString err;
	EXPECT_FALSE(fromXML("<ConstructionType id='1'><Layers><Layer materialId='1' d='abc'/></Layers></ConstructionType>",
						 bad, &err));
	EXPECT_EQ(err, QString("Invalid value for attribute 'd'."));
	// The layer with the bad thickness is not added, so m_d stays empty.
	EXPECT_TRUE(bad.m_d.empty());
}


TEST(WindowType, relativeSHGCCurveReadWrite) {
	RM::WindowType w;
	// X is read in Deg and Y in %, which is stored as a fraction (100 becomes 1.0).
	ASSERT_TRUE(fromXML("<WindowType id='5' name='W' f='0.7' g='0.6' U='1.3'><LinearSpline name='RelativeSHGC'>"
						"<X unit='Deg'>0 45 90</X><Y unit='%'>100 95 80</Y></LinearSpline></WindowType>", w));
	ASSERT_EQ(w.m_relativeSHGC.size(), 3u);
	EXPECT_DOUBLE_EQ(w.m_relativeSHGC.y()[0], 1.0);
	EXPECT_DOUBLE_EQ(w.m_relativeSHGC.y()[1], 0.95);
	EXPECT_DOUBLE_EQ(w.m_relativeSHGC.y()[2], 0.8);
	EXPECT_TRUE(w.isValid());
	std::vector<double> a, v;
	// Fills the angles and values of the curve, or 0 and 90 Deg at 1 when no curve is held.
	w.relativeSHGC(a, v);
	EXPECT_EQ(a, std::vector<double>({ 0, 45, 90 }));
	EXPECT_EQ(v, w.m_relativeSHGC.y());
	// On writing, the fractions are converted back to % with the same units.
	EXPECT_TRUE(toXML(w).contains("<X unit=\"Deg\">0 45 90</X><Y unit=\"%\">100 95 80</Y>"));

	RM::WindowType plain;
	ASSERT_TRUE(fromXML("<WindowType id='1' name='P' f='1' g='0' U='0.1'/>", plain));
	EXPECT_TRUE(plain.m_relativeSHGC.empty());
	EXPECT_TRUE(plain.isValid());
	plain.relativeSHGC(a, v);
	EXPECT_EQ(a, std::vector<double>({ 0, 90 }));
	EXPECT_EQ(v, std::vector<double>({ 1, 1 }));
	EXPECT_FALSE(toXML(plain).contains("LinearSpline"));
}


TEST(WindowType, readerErrors) {
	struct Case { const char * xml; const char * error; };
	const Case cases[] = {
		{ "<WindowType id='4' name='W' f='0.7' g='x' U='1'/>", "Invalid value for attribute 'g'." },
		{ "<WindowType id='4' name='W' f='0.7' g='0.6' U='1'><LinearSpline name='Other'><X unit='Deg'>0 90</X>"
		  "<Y unit='%'>100 0</Y></LinearSpline></WindowType>",
		  "Error reading LinearSpline data from WindowType parameter with id='4', unknown function 'Other'." },
		{ "<WindowType id='4' name='W' f='0.7' g='0.6' U='1'><LinearSpline name='RelativeSHGC'><X unit='Rad'>0 1</X>"
		  "<Y unit='%'>100 0</Y></LinearSpline></WindowType>",
		  "Invalid x-value unit for LinearSpline of RelativeSHGC parameter." },
		{ "<WindowType id='4' name='W' f='0.7' g='0.6' U='1'><LinearSpline name='RelativeSHGC'><X unit='Deg'>0 90</X>"
		  "<Y unit='---'>1 0</Y></LinearSpline></WindowType>",
		  "Invalid y-value unit for LinearSpline of RelativeSHGC parameter." },
		{ "<WindowType id='4' name='W' f='0.7' g='0.6' U='1'><LinearSpline name='RelativeSHGC'><X unit='Deg'>0 90</X>"
		  "<Y unit='%'>100</Y></LinearSpline></WindowType>",
		  "Error reading LinearSpline data from WindowType parameter with id='4'." },
	};
	for (const Case & c : cases) {
		RM::WindowType w;
		QString err;
		EXPECT_FALSE(fromXML(c.xml, w, &err)) << c.xml;
		EXPECT_EQ(err, QString(c.error));
	}
}


TEST(WindowType, validity) {
	struct Case { double f, g, U; std::vector<double> x, y; bool valid; };
	const Case cases[] = {
		{ 1.0, 0.0, 0.1, {}, {}, true },
		{ 0.7, 0.6, 0, {}, {}, false },
		{ 1.1, 0.6, 1, {}, {}, false },
		{ 0.7, -0.1, 1, {}, {}, false },
		{ 0.7, 0.6, 1, { 0, 90 }, { 0.9, 0.95 }, false },		// rises above the first value
		{ 0.7, 0.6, 1, { 0 }, { 1 }, false },					// a single point
		{ 0.7, 0.6, 1, { 0, 90 }, { 1.2, 1 }, false },
		{ 0.7, 0.6, 1, { 0, 60, 30 }, { 1, 0.9, 0.8 }, false },	// x not increasing
		{ 0.7, 0.6, 1, { 0, 60, 90 }, { 1, 0.9, 0 }, true },
	};
	for (const Case & c : cases) {
		RM::WindowType w;
		w.m_f = c.f;
		w.m_g = c.g;
		w.m_U = c.U;
		if (!c.x.empty())
			w.m_relativeSHGC.setValues(c.x, c.y);
		EXPECT_EQ(w.isValid(), c.valid) << c.f << " " << c.g << " " << c.U << " points " << c.x.size();
		// The value check that names the value must agree with isValid case by case.
		EXPECT_EQ(passesValueCheck([&]() { RM::checkWindowTypeValues(w); }), c.valid)
				<< c.f << " " << c.g << " " << c.U << " points " << c.x.size();
	}
	// an invalid curve (damaged file) is still written as held, and reads back invalid again
	RM::WindowType w;
	// The writer does not check the curve, so an invalid one is written as held and the reader
	// keeps it as written.
	w.m_relativeSHGC.setValues({ 0, 60, 30 }, { 1, 0.9, 0.8 });
	RM::WindowType back;
	ASSERT_TRUE(fromXML(toXML(w), back));
	EXPECT_EQ(back.m_relativeSHGC.x(), std::vector<double>({ 0, 60, 30 }));
	EXPECT_FALSE(back.isValid());
}


TEST(ShadingType, validityAndXML) {
	struct Case { double z; bool valid; };
	// z must lie between 0 and 1, both ends included.
	const Case cases[] = { { 1.5, false }, { -0.1, false }, { 0, true }, { 1, true }, { 0.25, true } };
	for (const Case & c : cases)
		EXPECT_EQ(RM::ShadingType("x", c.z).isValid(), c.valid) << c.z;

	RM::ShadingType s;
	EXPECT_EQ(s.m_z, 1.0);
	// A default shading type has z = 1 and this two-language placeholder name.
	EXPECT_EQ(s.encodedName(), QString("de:<Neuer Verschattungstyp>|en:<New Shading Type>"));
	s.m_id = 3;
	s.m_z = 0.123456789;
	// z is written with as many digits as it holds, and 0.25 without trailing zeros.
	EXPECT_EQ(toXML(s).trimmed(), QString("<ShadingType id=\"3\" name=\"de:&lt;Neuer Verschattungstyp&gt;|en:&lt;New Shading Type&gt;\""
								" z=\"0.123456789\"/>"));
	s.m_z = 0.25;
	EXPECT_TRUE(toXML(s).contains(" z=\"0.25\""));
	RM::ShadingType back;
	// Unknown child elements are skipped and their content is ignored.
	ASSERT_TRUE(fromXML("<ShadingType id='3' name='n' z='0.5'><Child><X/></Child></ShadingType>", back));
	EXPECT_EQ(back.m_z, 0.5);
	QString err;
	// z is required: a missing attribute fails the same way as an unreadable one.
	EXPECT_FALSE(fromXML("<ShadingType id='3' name='n'/>", back, &err));
	EXPECT_EQ(err, QString("Invalid value for attribute 'z'."));
}
