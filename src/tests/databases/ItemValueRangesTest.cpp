// The values of the database items at and beyond the bounds of their ranges: what the editor
// takes when typed (English and German numbers), what the item's validity passes and what the
// project check and the run take are the same, and a refusal names item, value and range.
#include <iomanip>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>

#include <QtExt_LanguageHandler.h>
#include <QtExt_RefusedInput.h>
#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>

#include <RM_Database.h>
#include <RM_ValueChecks.h>

#include "ConstructionDBWidget.h"
#include "DBPageBase.h"
#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"
#include "MaterialDBWidget.h"
#include "ShadingDBWidget.h"
#include "TypedNumbers.h"
#include "WindowDBWidget.h"

namespace {

enum Page { Mat, Win, Sha };

/*! One value of a user item typed into its field: the stored value it gives (the typed one
	times factor), and whether editor, validity and value check take it. */
struct Case {
	Page			page;
	const char *	field;
	const char *	typed;		// English; German swaps the decimal point for a comma
	double			factor;		// stored unit per shown unit
	bool			taken;
	const char *	item;		// as the refusals name it
};

const char * const BETA = "material 'Beta' (Id 10001)";
const char * const WINDOW = "window type 'My window' (Id 10001)";
const char * const AWNING = "shading type 'Awning' (Id 10002)";

const Case CASES[] = {
	// density 1 .. 100000 kg/m3
	{ Mat, "lineEditRho", "1", 1, true, BETA },
	{ Mat, "lineEditRho", "0.99", 1, false, BETA },
	{ Mat, "lineEditRho", "100000", 1, true, BETA },
	{ Mat, "lineEditRho", "100001", 1, false, BETA },
	// heat capacity 1 .. 10000 J/kgK
	{ Mat, "lineEditCet", "1", 1, true, BETA },
	{ Mat, "lineEditCet", "0.5", 1, false, BETA },
	{ Mat, "lineEditCet", "10000", 1, true, BETA },
	{ Mat, "lineEditCet", "10001", 1, false, BETA },
	// conductivity above 1e-6 .. 1000 W/mK: silver and copper conduct some 400
	{ Mat, "lineEditLambda", "0.000001", 1, false, BETA },
	{ Mat, "lineEditLambda", "0.0000011", 1, true, BETA },
	{ Mat, "lineEditLambda", "1000", 1, true, BETA },
	{ Mat, "lineEditLambda", "1001", 1, false, BETA },
	// latent heat 0 .. 350 kJ/kg (ice melts with 334), shown in kJ/kg; a datasheet's 180000 J/kg
	// typed into the field is refused
	{ Mat, "lineEditPCMEnthalpy", "0", 1000, true, BETA },
	{ Mat, "lineEditPCMEnthalpy", "-0.001", 1000, false, BETA },
	{ Mat, "lineEditPCMEnthalpy", "350", 1000, true, BETA },
	{ Mat, "lineEditPCMEnthalpy", "350.001", 1000, false, BETA },
	{ Mat, "lineEditPCMEnthalpy", "180000", 1000, false, BETA },
	// window: U above 0 .. 10 W/m2K (single glazing has 5.8), g and f 0 .. 1
	{ Win, "lineEditU", "0", 1, false, WINDOW },
	{ Win, "lineEditU", "0.1", 1, true, WINDOW },
	{ Win, "lineEditU", "10", 1, true, WINDOW },
	{ Win, "lineEditU", "10.5", 1, false, WINDOW },
	{ Win, "lineEditU", "100", 1, false, WINDOW },
	{ Win, "lineEditg", "0", 1, true, WINDOW },
	{ Win, "lineEditg", "-0.01", 1, false, WINDOW },
	{ Win, "lineEditg", "1", 1, true, WINDOW },
	{ Win, "lineEditg", "1.01", 1, false, WINDOW },
	{ Win, "lineEditf", "0", 1, true, WINDOW },
	{ Win, "lineEditf", "1.5", 1, false, WINDOW },
	// shading factor 0 .. 1
	{ Sha, "lineEditZconstant", "0", 1, true, AWNING },
	{ Sha, "lineEditZconstant", "-0.1", 1, false, AWNING },
	{ Sha, "lineEditZconstant", "1", 1, true, AWNING },
	{ Sha, "lineEditZconstant", "1.2", 1, false, AWNING },
};

/*! The member of the item a field edits. */
double * storedValue(RM::Database & db, const Case & c) {
	const std::string f = c.field;
	RM::Material & m = db.m_materials[10001];
	RM::WindowType & w = db.m_windows[10001];
	if (f == "lineEditRho") return &m.m_rho;
	if (f == "lineEditCet") return &m.m_cT;
	if (f == "lineEditLambda") return &m.m_lambda;
	if (f == "lineEditPCMEnthalpy") return &m.m_HPCM;
	if (f == "lineEditPCMTlow") return &m.m_TPCMLow;
	if (f == "lineEditU") return &w.m_U;
	if (f == "lineEditg") return &w.m_g;
	if (f == "lineEditf") return &w.m_f;
	return &db.m_shadingTypes[10002].m_z;
}

/*! The validity of the item a field edits. */
bool itemValid(const RM::Database & db, Page page) {
	switch (page) {
		case Mat: return db.m_materials.at(10001).isValid();
		case Win: return db.m_windows.at(10001).isValid();
		default: return db.m_shadingTypes.at(10002).isValid();
	}
}

QString inLanguage(const char * english, QLocale::Language lang) {
	QString text = QString::fromLatin1(english);
	if (lang == QLocale::German)
		text.replace('.', ',');
	return text;
}

class ItemValueRangesTest : public ::testing::Test {
protected:
	ItemValueRangesTest() :
		m_locale(QLocale::English)
	{
		GuiTest::fillTestDatabase(m_db);
		// a phase change material: its latent heat can be typed down to 0
		m_db.m_materials[10001].m_HPCM = 5000;
		m_pages[Mat].reset(new MaterialDBWidget(nullptr, &m_db));
		m_pages[Win].reset(new WindowDBWidget(nullptr, &m_db));
		m_pages[Sha].reset(new ShadingDBWidget(nullptr, &m_db));
	}

	/*! Shows the item of the page anew (a fresh field) and types text into the field. */
	QtExt::ValidatingLineEdit * type(const Case & c, const QString & text) {
		DBPageBase * page = m_pages[c.page].get();
		const unsigned int id = c.page == Sha ? 10002 : 10001;
		const unsigned int other = c.page == Win ? 1 : (c.page == Sha ? 10001 : 10002);
		EXPECT_TRUE(GuiTest::selectRowOfId(page->tableView(), other));
		EXPECT_TRUE(GuiTest::selectRowOfId(page->tableView(), id));
		QtExt::ValidatingLineEdit * f = page->findChild<QtExt::ValidatingLineEdit *>(c.field);
		EXPECT_NE(f, nullptr) << c.field;
		if (f != nullptr)
			GuiTest::typeAndReturn(f, text);
		return f;
	}

	GuiTest::ScopedLocale			m_locale;
	RM::Database					m_db;
	std::unique_ptr<DBPageBase>		m_pages[3];
};

} // namespace


TEST_F(ItemValueRangesTest, EditorValidityAndValueCheckTakeTheSameValues) {
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		for (const Case & c : CASES) {
			const QString text = inLanguage(c.typed, lang);
			SCOPED_TRACE(std::string(c.field) + " '" + text.toStdString() + "'");
			const double meant = QString::fromLatin1(c.typed).toDouble() * c.factor;
			double * stored = storedValue(m_db, c);
			const double before = *stored;
			ASSERT_NE(before, meant);
			QtExt::ValidatingLineEdit * f = type(c, text);
			ASSERT_NE(f, nullptr);
			// the editor
			EXPECT_EQ(*stored, c.taken ? meant : before);
			EXPECT_EQ(QtExt::RefusedInput::looksRefused(f), !c.taken);
			if (!c.taken) {
				// the refusal names the item, the typed value and the range
				const QString reason = QtExt::RefusedInput::reasonOf(f);
				EXPECT_TRUE(reason.contains(QString(" of %1 is %2 but must be ").arg(c.item, text))) << reason.toStdString();
			}
			// the item's validity and the run's value check, with the value stored
			*stored = meant;
			EXPECT_EQ(itemValid(m_db, c.page), c.taken);
			std::string problem;
			try {
				if (c.page == Mat)
					RM::checkMaterialValues(m_db.m_materials[10001]);
				else if (c.page == Win)
					RM::checkWindowTypeValues(m_db.m_windows[10001]);
				else
					RM::checkShadingTypeValues(m_db.m_shadingTypes[10002]);
			}
			catch (std::exception & ex) {
				problem = ex.what();
			}
			EXPECT_EQ(problem.empty(), c.taken) << problem;
			if (!c.taken) {
				std::ostringstream value;
				value << std::setprecision(15) << meant;
				EXPECT_NE(problem.find(std::string(" of ") + c.item + " is " + value.str() + " but must be "), std::string::npos)
						<< problem;
			}
			*stored = before;
		}
	}
}


TEST_F(ItemValueRangesTest, MeltingPointRangeFollowsTheLatentHeat) {
	// no phase change: any temperature of a building (-100 .. 200 C), as file and run take it;
	// with latent heat: that of a room (0 .. 100 C)
	struct Point { const char * latentHeat; const char * typed; bool taken; };
	const Point points[] = {
		{ "0", "-5", true }, { "0", "-100", true }, { "0", "-100.1", false }, { "0", "200", true }, { "0", "200.5", false },
		{ "200", "0", true }, { "200", "-0.1", false }, { "200", "100", true }, { "200", "100.1", false },
	};
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		for (const Point & p : points) {
			const QString text = inLanguage(p.typed, lang);
			SCOPED_TRACE(std::string("latent heat ") + p.latentHeat + " kJ/kg, melting point '" + text.toStdString() + "'");
			RM::Material & mat = m_db.m_materials[10001];
			mat.m_HPCM = 0;
			mat.m_TPCMLow = 23;
			const Case heat = { Mat, "lineEditPCMEnthalpy", p.latentHeat, 1000, true, BETA };
			QtExt::ValidatingLineEdit * heatField = type(heat, inLanguage(p.latentHeat, lang));
			ASSERT_NE(heatField, nullptr);
			QtExt::ValidatingLineEdit * f = m_pages[Mat]->findChild<QtExt::ValidatingLineEdit *>("lineEditPCMTlow");
			GuiTest::typeAndReturn(f, text);
			const double typed = QString::fromLatin1(p.typed).toDouble();
			EXPECT_EQ(mat.m_TPCMLow, p.taken ? typed : 23);
			EXPECT_EQ(QtExt::RefusedInput::looksRefused(f), !p.taken);
			mat.m_TPCMLow = typed;
			EXPECT_EQ(mat.isValid(), p.taken);
		}
	}
	// a melting point kept from before a latent heat was typed is shown refused once the
	// latent heat makes it one of a phase change material
	RM::Material & mat = m_db.m_materials[10001];
	mat.m_HPCM = 0;
	mat.m_TPCMLow = -5;
	const Case heat = { Mat, "lineEditPCMEnthalpy", "200", 1000, true, BETA };
	type(heat, "200");
	EXPECT_EQ(mat.m_HPCM, 200000);
	EXPECT_FALSE(mat.isValid());
	EXPECT_TRUE(QtExt::RefusedInput::looksRefused(m_pages[Mat]->findChild<QtExt::ValidatingLineEdit *>("lineEditPCMTlow")));
}


TEST_F(ItemValueRangesTest, LayerWidthsDownToAFoilAreTaken) {
	// a foil of 0.2 mm is a layer; the least thickness the run takes is 0.01 mm
	struct Width { const char * typed; bool taken; };
	const Width widths[] = { { "0.0002", true }, { "0.00001", true }, { "0.000009", false }, { "0", false } };
	ConstructionDBWidget page(nullptr, &m_db);
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		for (const Width & w : widths) {
			const QString text = inLanguage(w.typed, lang);
			SCOPED_TRACE(text.toStdString());
			RM::ConstructionType & slab = m_db.m_constructions[10002];
			slab.m_d = { 0.1 };
			ASSERT_TRUE(GuiTest::selectRowOfId(page.tableView(), 10001));
			ASSERT_TRUE(GuiTest::selectRowOfId(page.tableView(), 10002));
			QTableWidget * table = page.findChild<QTableWidget *>("tableWidget");
			ASSERT_NE(table, nullptr);
			GuiTest::typeIntoCell(table, table->model()->index(0, 1), text, Qt::Key_Return);
			const double typed = QString::fromLatin1(w.typed).toDouble();
			EXPECT_EQ(slab.m_d[0], w.taken ? typed : 0.1);
			const QModelIndex cell = table->model()->index(0, 1);
			EXPECT_EQ(QtExt::RefusedInput::looksRefused(cell), !w.taken);
			if (!w.taken) {
				EXPECT_TRUE(table->item(0, 1)->toolTip().contains(
								QString(" of construction type 'Slab' (Id 10002) is %1 but must be ").arg(text)))
						<< table->item(0, 1)->toolTip().toStdString();
			}
			else {
				// the cell shows the width it stored, not a rounded 0
				double shown = 0;
				EXPECT_TRUE(QtExt::readUserNumber(table->item(0, 1)->text(), shown));
				EXPECT_EQ(shown, typed);
			}
			slab.m_d = { typed };
			EXPECT_EQ(slab.isValid(m_db), w.taken);
		}
	}
}


TEST_F(ItemValueRangesTest, RefusalsNameItemValueAndRangeInGerman) {
	GuiTest::ScopedLocale locale(QLocale::German);
	QtExt::LanguageHandler::instance().installTranslator("de");
	{
		// the texts of a page are made in the program's language when it is built
		MaterialDBWidget page(nullptr, &m_db);
		ASSERT_TRUE(GuiTest::selectRowOfId(page.tableView(), 10001));
		QtExt::ValidatingLineEdit * rho = page.findChild<QtExt::ValidatingLineEdit *>("lineEditRho");
		ASSERT_NE(rho, nullptr);
		GuiTest::typeAndReturn(rho, "0,5");
		EXPECT_EQ(m_db.m_materials[10001].m_rho, 1800);
		EXPECT_EQ(QtExt::RefusedInput::reasonOf(rho),
				  QString::fromUtf8("Rohdichte [kg/m3] von Material 'Beta' (Id 10001) ist 0,5, muss aber zwischen 1 und 100000 sein."));
		// the item's validity gives the value check's refusal, as check and run give it
		m_db.m_materials[10001].m_rho = 0.5;
		const std::vector<std::string> problems = RM::materialProblems(m_db.m_materials[10001]);
		ASSERT_EQ(problems.size(), 1u);
		EXPECT_EQ(QString::fromStdString(problems[0]),
				  QString::fromUtf8("Rohdichte 'rho' (Material 'Beta' (Id 10001)) ist 0.5, muss aber zwischen 1 und 100000 sein!"));
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}
