// The one equality of database items that every binding of a project's item and every merge of
// two windows rests on (RM::sameItem, operator==): two items are the same only where every value
// their stored form holds is equal, and their names differ at most by the marks the program adds
// to tell copies apart (" (2)", " (project.rmxml)").

#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <RM_ConstructionType.h>
#include <RM_Material.h>
#include <RM_ShadingType.h>
#include <RM_WindowType.h>

#include "RM_TestSupport.h"

namespace {

template <typename T>
QString toXML(const T & item) {
	QString xml;
	QXmlStreamWriter writer(&xml);
	item.writeXML(writer);
	writer.writeEndDocument();
	return xml;
}

template <typename T>
T fromXML(const QString & xml) {
	QXmlStreamReader reader;
	RMTest::startReader(reader, xml);
	T item;
	item.readXML(reader);
	EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << xml.toStdString();
	return item;
}

/*! Every place of a stored form that holds something: "attr" of the item's element, and below it
	"Path/Element@attr" and "Path/Element#text". */
std::set<QString> storedFields(const QString & xml) {
	std::set<QString> fields;
	QXmlStreamReader reader(xml);
	QStringList path;
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement()) {
			path << reader.name().toString();
			const QString prefix = path.size() == 1 ? QString() : path.mid(1).join("/") + "@";
			for (const QXmlStreamAttribute & a : reader.attributes())
				fields.insert(prefix + a.name().toString());
		}
		else if (reader.isEndElement())
			path.removeLast();
		else if (reader.isCharacters() && !reader.isWhitespace() && path.size() > 1)
			fields.insert(path.mid(1).join("/") + "#text");
	}
	return fields;
}

/*! One stored field changed alone: the part of the stored form replaced. */
struct FieldCase {
	const char *	m_field;
	const char *	m_from;
	const char *	m_to;
};

/*! Each case's item differs from the base's in every comparison the merges use, also where it carries
	a copy's name; every field of the base's stored form but the id (and the format's fixed parts) has
	a case; the stored form read back is the same item. */
template <typename T>
void expectEveryStoredFieldCounts(const QString & baseXML, const std::vector<FieldCase> & cases,
								  const std::set<QString> & fixedByTheFormat)
{
	const T base = fromXML<T>(baseXML);
	const QString stored = toXML(base);
	EXPECT_TRUE(fromXML<T>(stored) == base) << "read back:\n" << stored.toStdString();
	EXPECT_TRUE(RM::sameItem(base, fromXML<T>(stored)));
	std::set<QString> covered;
	for (const FieldCase & c : cases) {
		SCOPED_TRACE(c.m_field);
		QString changedXML = baseXML;
		ASSERT_TRUE(changedXML.contains(QLatin1String(c.m_from))) << c.m_from;
		changedXML.replace(QLatin1String(c.m_from), QLatin1String(c.m_to));
		const T changed = fromXML<T>(changedXML);
		// the case changes what the file holds
		ASSERT_NE(toXML(changed), stored) << changedXML.toStdString();
		EXPECT_FALSE(base == changed);
		EXPECT_FALSE(changed == base);
		EXPECT_FALSE(RM::sameItem(base, changed));
		EXPECT_FALSE(RM::sameItem(changed, base));
		T copy = changed;
		for (auto it = copy.m_names.begin(); it != copy.m_names.end(); ++it)
			it.value() += " (2)";
		EXPECT_FALSE(RM::sameItem(base, copy));
		EXPECT_FALSE(RM::sameItem(copy, base));
		covered.insert(c.m_field);
	}
	for (const QString & field : storedFields(stored)) {
		if (field != "id" && fixedByTheFormat.count(field) == 0) {
			EXPECT_EQ(covered.count(field), 1u) << "no case changes the stored field " << field.toStdString();
		}
	}
}

const char * const MATERIAL =
	"<Material id='10001' category='3' name='en:Brick|de:Ziegel' lambda='0.5' rho='1400' cT='900' mu='8' "
	"w50='3' w80='6' wsat='200' HPCM='1000' TPCMLow='22'/>";

const char * const CONSTRUCTION =
	"<ConstructionType id='10002' name='en:Wall|de:Wand'><Layers>"
	"<Layer materialId='10001' d='0.2'/><Layer materialId='7' d='0.05'/>"
	"</Layers></ConstructionType>";

const char * const WINDOW =
	"<WindowType id='10003' name='en:Triple|de:Dreifach' f='0.7' g='0.5' U='0.8'>"
	"<LinearSpline name='RelativeSHGC'><X unit='Deg'>0 40 60 90</X><Y unit='%'>100 95 80 0</Y></LinearSpline>"
	"</WindowType>";

const char * const SHADING = "<ShadingType id='10004' name='en:Blind|de:Jalousie' z='0.3'/>";

} // namespace


TEST(ItemEquality, everyStoredFieldOfAMaterialCounts) {
	expectEveryStoredFieldCounts<RM::Material>(MATERIAL, {
		{ "name", "en:Brick|de:Ziegel", "en:Brick|de:Backstein" },
		{ "category", "category='3'", "category='5'" },
		{ "lambda", "lambda='0.5'", "lambda='0.51'" },
		{ "rho", "rho='1400'", "rho='1401'" },
		{ "cT", "cT='900'", "cT='901'" },
		{ "mu", "mu='8'", "mu='9'" },
		{ "w50", "w50='3'", "w50='3.5'" },
		{ "w80", "w80='6'", "w80='6.5'" },
		{ "wsat", "wsat='200'", "wsat='210'" },
		{ "w92", "w80='6'", "w80='6' w92='9'" },
		{ "sorption isotherm without the point at 50 %", "w50='3' ", "" },
		{ "no sorption isotherm", "w50='3' w80='6' wsat='200' ", "" },
		{ "HPCM", "HPCM='1000'", "HPCM='0'" },
		{ "TPCMLow", "TPCMLow='22'", "TPCMLow='25'" },
	}, {});
}


TEST(ItemEquality, everyStoredFieldOfAConstructionTypeCounts) {
	expectEveryStoredFieldCounts<RM::ConstructionType>(CONSTRUCTION, {
		{ "name", "en:Wall|de:Wand", "en:Wall|de:Mauer" },
		{ "Layers/Layer@materialId", "materialId='7'", "materialId='8'" },
		{ "Layers/Layer@d", "d='0.05'", "d='0.06'" },
		{ "a layer more", "</Layers>", "<Layer materialId='7' d='0.01'/></Layers>" },
		{ "a layer less", "<Layer materialId='7' d='0.05'/>", "" },
		{ "the layers swapped", "<Layer materialId='10001' d='0.2'/><Layer materialId='7' d='0.05'/>",
		  "<Layer materialId='7' d='0.05'/><Layer materialId='10001' d='0.2'/>" },
	}, {});
}


TEST(ItemEquality, everyStoredFieldOfAWindowTypeCounts) {
	expectEveryStoredFieldCounts<RM::WindowType>(WINDOW, {
		{ "name", "en:Triple|de:Dreifach", "en:Triple|de:Dreifachglas" },
		{ "f", "f='0.7'", "f='0.71'" },
		{ "g", "g='0.5'", "g='0.51'" },
		{ "U", "U='0.8'", "U='0.81'" },
		{ "LinearSpline/X#text", "0 40 60 90", "0 45 60 90" },
		{ "LinearSpline/Y#text", "100 95 80 0", "100 95 81 0" },
		{ "a point more on the curve", "<X unit='Deg'>0 40 60 90</X><Y unit='%'>100 95 80 0</Y>",
		  "<X unit='Deg'>0 40 60 70 90</X><Y unit='%'>100 95 80 50 0</Y>" },
		{ "no curve", "<LinearSpline name='RelativeSHGC'><X unit='Deg'>0 40 60 90</X><Y unit='%'>100 95 80 0</Y></LinearSpline>", "" },
	// the reader takes only the curve "RelativeSHGC" in these units
	}, { "LinearSpline@name", "LinearSpline/X@unit", "LinearSpline/Y@unit" });
}


TEST(ItemEquality, everyStoredFieldOfAShadingTypeCounts) {
	expectEveryStoredFieldCounts<RM::ShadingType>(SHADING, {
		{ "name", "en:Blind|de:Jalousie", "en:Blind|de:Rollo" },
		{ "z", "z='0.3'", "z='0.31'" },
	}, {});
}


namespace {

struct NameCase {
	const char *	m_a;
	const char *	m_b;
	/*! The names tell one item: b is a copy of a, a of b, or both of one item. */
	bool			m_same;
};

/*! Only the marks the program adds tell a copy; a part the user typed in brackets is a name. */
const NameCase NAME_CASES[] = {
	{ "Stone", "Stone (2)", true },
	{ "Stone", "Stone (13)", true },
	{ "Stone", "Stone (p.rmxml)", true },
	{ "Stone", "Stone (Office 2.RMXML)", true },
	{ "Stone", "Stone (p.rmxml) (2)", true },
	{ "Stone (2)", "Stone (p.rmxml)", true },
	{ "Stone (solid)", "Stone (solid) (2)", true },
	{ "en:Stone|de:Stein", "en:Stone (2)|de:Stein (2)", true },
	{ "Stone", "Stone (solid)", false },
	{ "Stone", "Stone (1)", false },
	{ "Stone", "Stone (0)", false },
	{ "Stone", "Stone (p.xml)", false },
	{ "Stone", "Stone(2)", false },
	{ "Stone", "Stone (2) x", false },
	{ "Stone", "stone", false },
	{ "Stone (solid)", "Stone (porous)", false },
	{ "en:Stone|de:Stein", "en:Stone (2)", false },
};

/*! The base item under both names: the same item exactly as the table says, never equal by
	operator== under two names, and the copy's value changed makes it another item. */
template <typename T>
void expectOnlyTheProgramsMarksTellACopy(const QString & baseXML, const std::function<void(T &)> & change) {
	const T base = fromXML<T>(baseXML);
	for (const NameCase & c : NAME_CASES) {
		SCOPED_TRACE(std::string(c.m_a) + " / " + c.m_b);
		T a = base;
		T b = base;
		a.setEncodedName(c.m_a);
		b.setEncodedName(c.m_b);
		b.m_id = a.m_id + 1;
		EXPECT_EQ(RM::sameItem(a, b), c.m_same);
		EXPECT_EQ(RM::sameItem(b, a), c.m_same);
		EXPECT_FALSE(a == b);
		change(b);
		EXPECT_FALSE(RM::sameItem(a, b));
	}
}

} // namespace


TEST(ItemEquality, onlyTheMarksTheProgramAddsTellACopy) {
	expectOnlyTheProgramsMarksTellACopy<RM::Material>(MATERIAL, [](RM::Material & m) { m.m_mu = 9; });
	expectOnlyTheProgramsMarksTellACopy<RM::ConstructionType>(CONSTRUCTION, [](RM::ConstructionType & c) { c.m_d[0] = 0.3; });
	expectOnlyTheProgramsMarksTellACopy<RM::WindowType>(WINDOW, [](RM::WindowType & w) { w.m_relativeSHGC.clear(); });
	expectOnlyTheProgramsMarksTellACopy<RM::ShadingType>(SHADING, [](RM::ShadingType & s) { s.m_z = 0.4; });

	// a copy is named after its original, not the reverse; a part the user typed makes none
	RM::Material stone;
	stone.setEncodedName("Stone");
	RM::Material other = stone;
	for (const char * name : { "Stone (2)", "Stone (p.rmxml)" }) {
		other.setEncodedName(name);
		EXPECT_TRUE(other.namedAsCopyOf(stone)) << name;
		EXPECT_FALSE(stone.namedAsCopyOf(other)) << name;
	}
	other.setEncodedName("Stone (solid)");
	EXPECT_FALSE(other.namedAsCopyOf(stone));
	EXPECT_FALSE(other.sameNameToldApart(stone));
}
