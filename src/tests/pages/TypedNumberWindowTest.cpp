// One rule for every number field of the input pages, tried in the main window as a user does:
// passing the focus over a field that shows a rounded value stores nothing, a refused text
// stays as typed and keeps the stored value, a typed number is stored (divided by 100 where
// the field shows percent), shown in the field's format, and sets the title's "*".
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <QtExt_RefusedInput.h>
#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>
#include <RM_Database.h>
#include <RM_Room.h>
#include <RM_ValueChecks.h>

#include "ButtonBar.h"
#include "ConstructionDBWidget.h"
#include "ConstructionTableModel.h"
#include "MaterialDBWidget.h"
#include "WindowDBWidget.h"

#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "RoomModelDialog.h"
#include "TypedNumbers.h"
#include "UnkeptInput.h"

namespace {

using Tab = RoomModelDialog::InputTab;

class TypedNumberWindowTest : public GuiTest::MainWindowTest {
protected:
	/*! The widgets of the texts Run would name. */
	std::vector<QWidget *> refusedFields() const {
		std::vector<QWidget *> fields;
		const UnkeptInput unkept = m_window->unkeptInput(false);
		for (const UnkeptInput::Entry & e : unkept.entries())
			fields.push_back(e.m_widget);
		return fields;
	}

	/*! The office with stored values that the fields show rounded (or scaled to percent). */
	QString writeFixture() {
		RM::Room room;
		room.readProjectFile(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml",
							 *m_window->database());
		room.m_din4108_2Assessment.m_active = false;
		room.m_moistureBalanceEnabled = true;
		room.m_heatingModel.m_modelType = 1;
		room.m_mechanicalVentilationModel.m_modelType = 1;
		room.m_additionalMass = 0.25;
		room.m_additionalMassHeatCapacity = 840.75;
		room.m_TInitial = 20.125;
		room.m_RHInitial = 0.0025;
		room.m_gammaHC = 0.333333;
		room.m_albedo = 0.123457;
		room.m_heatingModel.m_maxPower = 1234.56;
		room.m_mechanicalVentilationModel.m_heatRecoveryEfficiency = 0.123457;
		const QString path = m_dir + "/rounded.rmxml";
		EXPECT_TRUE(room.writeProjectFile(path, *m_window->database()));
		return path;
	}

	QByteArray content() const { return m_window->project()->projectFileContent(*m_window->database()); }
	bool marked() const { return m_window->windowTitle().endsWith("*"); }
};


TEST_F(TypedNumberWindowTest, FocusPassesStoreNothingRefusedTextsKeepTheValueTypedNumbersAreStored) {
	using Member = std::function<double &(RM::Room &)>;
	const struct Case {
		Tab				m_tab;
		const char *	m_field;
		const char *	m_toggle;		// tool button that shows the field's row, or nullptr
		Member			m_member;
		const char *	m_shown;		// what the field shows for the loaded value
		const char *	m_typed;
		double			m_stored;
		const char *	m_shownAfter;	// the stored value in the field's format
	} cases[] = {
		{ Tab::TabGeometry, "lineEditExtraMass", "toolButtonToggleAdvancedRoomProperties",
		  [](RM::Room & r) -> double & { return r.m_additionalMass; }, "0.3", "12.34", 12.34, "12.3" },
		{ Tab::TabGeometry, "lineEditCapacity", "toolButtonToggleAdvancedRoomProperties",
		  [](RM::Room & r) -> double & { return r.m_additionalMassHeatCapacity; }, "840.8", "900", 900, "900.0" },
		{ Tab::TabGeometry, "lineEditAlbedo", "toolButtonToggleAdvancedClimateProperties",
		  [](RM::Room & r) -> double & { return r.m_albedo; }, "0.123457", "0.30", 0.3, "0.3" },
		{ Tab::TabAdvancedSettings, "lineEditInitialT", nullptr,
		  [](RM::Room & r) -> double & { return r.m_TInitial; }, "20.13", "18.5", 18.5, "18.50" },
		{ Tab::TabAdvancedSettings, "lineEditInitialRH", nullptr,
		  [](RM::Room & r) -> double & { return r.m_RHInitial; }, "0.3", "45", 0.45, "45.0" },
		{ Tab::TabAdvancedSettings, "lineEditGammaHC", nullptr,
		  [](RM::Room & r) -> double & { return r.m_gammaHC; }, "33.3333", "45", 0.45, "45" },
		{ Tab::TabHeating, "lineEditMaxLoad", nullptr,
		  [](RM::Room & r) -> double & { return r.m_heatingModel.m_maxPower; }, "1234.56", "2500.5", 2500.5, "2500.5" },
		{ Tab::TabMechanicalVentilation, "lineEditHeatRecoveryEfficiency", nullptr,
		  [](RM::Room & r) -> double & { return r.m_mechanicalVentilationModel.m_heatRecoveryEfficiency; },
		  "12.3457", "75", 0.75, "75" },
	};
	const QString fixture = writeFixture();
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
	// the number format the program sets for its language
	GuiTest::ScopedLocale locale(lang);
	const auto local = [lang](const char * text) {
		return lang == QLocale::German ? QString(text).replace('.', ',') : QString(text);
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_field) + (lang == QLocale::German ? " de" : " en"));
		ASSERT_TRUE(m_window->loadProject(fixture, false));
		QWidget * p = page(c.m_tab);
		m_window->inputTabs()->setCurrentWidget(p);
		if (c.m_toggle != nullptr && !named<QtExt::ValidatingLineEdit>(c.m_field, p)->isVisible())
			QTest::mouseClick(named<QToolButton>(c.m_toggle, p), Qt::LeftButton);
		QtExt::ValidatingLineEdit * edit = named<QtExt::ValidatingLineEdit>(c.m_field, p);
		ASSERT_TRUE(edit->isVisible());
		RM::Room & room = *m_window->project();
		const double loaded = c.m_member(room);
		const QByteArray written = content();
		ASSERT_EQ(edit->text(), local(c.m_shown));

		// into the field and out again with Tab, twice
		for (int pass = 0; pass < 2; ++pass) {
			QTest::mouseClick(edit, Qt::LeftButton);
			ASSERT_EQ(QApplication::focusWidget(), edit);
			QTest::keyClick(edit, Qt::Key_Tab);
		}
		QApplication::processEvents();
		EXPECT_EQ(c.m_member(room), loaded) << "focus passed";
		EXPECT_EQ(content(), written);
		EXPECT_FALSE(m_window->isProjectModified());

		// a refused text stays as typed, Return and Tab store nothing
		GuiTest::typeAndReturn(edit, "12abc");
		QTest::keyClick(edit, Qt::Key_Tab);
		QApplication::processEvents();
		EXPECT_EQ(edit->text(), "12abc");
		EXPECT_FALSE(edit->isValid());
		EXPECT_EQ(c.m_member(room), loaded) << "refused";
		EXPECT_FALSE(m_window->isProjectModified());
		EXPECT_FALSE(marked());

		// a typed number: stored, shown in the field's format, the window marked
		GuiTest::typeAndReturn(edit, local(c.m_typed));
		EXPECT_DOUBLE_EQ(c.m_member(room), c.m_stored);
		EXPECT_EQ(edit->text(), local(c.m_shownAfter));
		QTest::keyClick(edit, Qt::Key_Tab);
		QApplication::processEvents();
		EXPECT_DOUBLE_EQ(c.m_member(room), c.m_stored) << "left after Return";
		EXPECT_TRUE(m_window->isProjectModified());
		EXPECT_TRUE(marked()) << m_window->windowTitle().toStdString();
	}
	}
}



namespace {

/*! How the user leaves a field after typing. */
enum class Leave { Return, Tab, Click };

const char * leaveName(Leave leave) {
	return leave == Leave::Return ? "Return" : leave == Leave::Tab ? "Tab" : "click elsewhere";
}

/*! Into the field with a click, out again with Tab; into it again and out with a click on
	elsewhere. No key typed. */
void passFocusOver(QtExt::ValidatingLineEdit * edit, QWidget * elsewhere) {
	QTest::mouseClick(edit, Qt::LeftButton);
	EXPECT_EQ(QApplication::focusWidget(), edit);
	QTest::keyClick(edit, Qt::Key_Tab);
	QTest::mouseClick(edit, Qt::LeftButton);
	QTest::mouseClick(elsewhere, Qt::LeftButton);
	EXPECT_EQ(QApplication::focusWidget(), elsewhere);
	QApplication::processEvents();
}

/*! Clicks into the field, selects its text, types the text key by key and leaves. */
void typeInto(QtExt::ValidatingLineEdit * edit, const QString & text, Leave leave, QWidget * elsewhere) {
	QTest::mouseClick(edit, Qt::LeftButton);
	EXPECT_EQ(QApplication::focusWidget(), edit);
	GuiTest::controlKey(edit, Qt::Key_A);
	GuiTest::typeKeys(edit, text);
	if (leave == Leave::Return)
		QTest::keyClick(edit, Qt::Key_Return);
	else if (leave == Leave::Tab)
		QTest::keyClick(edit, Qt::Key_Tab);
	else
		QTest::mouseClick(elsewhere, Qt::LeftButton);
	QApplication::processEvents();
}

QString local(QLocale::Language lang, const char * text) {
	return lang == QLocale::German ? QString(text).replace('.', ',') : QString(text);
}

} // namespace


// A field that shows its value rounded (12.34 with one decimal as "12.3"): passing the focus over
// it keeps the stored digits, the file unchanged and the title unmarked; the shown text typed
// anew is taken as any typed number (12.3 stored, written by Save, "*" in the title), whether the
// field is left with Return, Tab or a click elsewhere; in English and German.
TEST_F(TypedNumberWindowTest, TheRoundedTextTypedAnewIsTakenAPassingFocusKeepsTheDigits) {
	using Member = std::function<double &(RM::Room &)>;
	const struct Case {
		Tab				m_tab;
		const char *	m_field;
		const char *	m_elsewhere;	// a field of the same page to click into
		Member			m_member;
		double			m_loaded;
		const char *	m_shown;		// English; typed anew
		double			m_taken;
		const char *	m_tag;			// the element of the project file and its text after the edit
	} cases[] = {
		{ Tab::TabGeometry, "lineEditExtraMass", "lineEditHeight",
		  [](RM::Room & r) -> double & { return r.m_additionalMass; }, 12.34, "12.3", 12.3, "AdditionalMass" },
		{ Tab::TabGeometry, "lineEditCapacity", "lineEditHeight",
		  [](RM::Room & r) -> double & { return r.m_additionalMassHeatCapacity; }, 840.76, "840.8", 840.8,
		  "AdditionalMassHeatCapacity" },
		{ Tab::TabGeometry, "lineEditAlbedo", "lineEditArea",
		  [](RM::Room & r) -> double & { return r.m_albedo; }, 0.1234567, "0.123457", 0.123457, "Albedo" },
		{ Tab::TabAdvancedSettings, "lineEditInitialT", "lineEditGammaHC",
		  [](RM::Room & r) -> double & { return r.m_TInitial; }, 20.126, "20.13", 20.13, "TInitial" },
		{ Tab::TabAdvancedSettings, "lineEditInitialRH", "lineEditGammaRad",
		  [](RM::Room & r) -> double & { return r.m_RHInitial; }, 0.4567, "45.7", 45.7/100, "RHInitial" },
	};
	RM::Room room;
	room.readProjectFile(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml",
						 *m_window->database());
	room.m_din4108_2Assessment.m_active = false;
	room.m_moistureBalanceEnabled = true;
	for (const Case & c : cases)
		c.m_member(room) = c.m_loaded;
	const QString fixture = m_dir + "/rounded-display.rmxml";
	ASSERT_TRUE(room.writeProjectFile(fixture, *m_window->database()));

	int played = 0;
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		for (const Case & c : cases) {
			const Leave leave = Leave(played++ % 3);
			SCOPED_TRACE(std::string(c.m_field) + (lang == QLocale::German ? " de, " : " en, ") + leaveName(leave));
			ASSERT_TRUE(m_window->loadProject(fixture, false));
			QWidget * p = page(c.m_tab);
			m_window->inputTabs()->setCurrentWidget(p);
			QtExt::ValidatingLineEdit * edit = named<QtExt::ValidatingLineEdit>(c.m_field, p);
			ASSERT_NE(edit, nullptr);
			for (int i = 0; i < 2 && !edit->isVisible(); ++i)
				for (const char * toggle : { "toolButtonToggleAdvancedRoomProperties", "toolButtonToggleAdvancedClimateProperties" })
					if (QToolButton * b = p->findChild<QToolButton *>(toggle))
						if (!edit->isVisible())
							QTest::mouseClick(b, Qt::LeftButton);
			ASSERT_TRUE(edit->isVisible());
			QWidget * elsewhere = named<QWidget>(c.m_elsewhere, p);
			ASSERT_NE(elsewhere, nullptr);
			const QByteArray loaded = content();
			ASSERT_EQ(c.m_member(*m_window->project()), c.m_loaded);
			ASSERT_EQ(edit->text(), local(lang, c.m_shown));

			passFocusOver(edit, elsewhere);
			EXPECT_EQ(c.m_member(*m_window->project()), c.m_loaded) << "focus passed";
			EXPECT_EQ(content(), loaded);
			EXPECT_FALSE(m_window->isProjectModified());
			EXPECT_FALSE(marked());

			typeInto(edit, local(lang, c.m_shown), leave, elsewhere);
			EXPECT_EQ(c.m_member(*m_window->project()), c.m_taken);
			EXPECT_EQ(edit->text(), local(lang, c.m_shown));
			EXPECT_TRUE(m_window->isProjectModified());
			EXPECT_TRUE(marked()) << m_window->windowTitle().toStdString();
			const QString tag = QString("<%1>%2</%1>").arg(c.m_tag, c.m_shown);
			EXPECT_TRUE(QString::fromUtf8(content()).contains(tag)) << tag.toStdString();

			// once taken, the focus passing over it again changes nothing more
			const QByteArray taken = content();
			passFocusOver(edit, elsewhere);
			EXPECT_EQ(content(), taken);
		}
	}
}


// The material editor's fields of fixed decimals: a number typed with more digits is stored and
// shown rounded, the focus passing over it keeps the digits, and the rounded text typed anew is
// taken; in English and German.
TEST_F(TypedNumberWindowTest, MaterialFieldsTakeTheirRoundedTextTypedAnew) {
	using Member = double RM::Material::*;
	const struct Case {
		const char *	m_field;
		Member			m_member;
		const char *	m_typed;	// English
		double			m_stored;
		const char *	m_shown;	// English; typed anew
		double			m_taken;
	} cases[] = {
		{ "lineEditRho", &RM::Material::m_rho, "1234.56", 1234.56, "1234.6", 1234.6 },
		{ "lineEditCet", &RM::Material::m_cT, "840.76", 840.76, "840.8", 840.8 },
		{ "lineEditLambda", &RM::Material::m_lambda, "0.04321", 0.04321, "0.0432", 0.0432 },
		// shown in kJ/kg, stored in J/kg; after an edit with one more decimal
		{ "lineEditPCMEnthalpy", &RM::Material::m_HPCM, "180.1234", 180.1234*1000, "180.123", 180.123*1000 },
		{ "lineEditPCMTlow", &RM::Material::m_TPCMLow, "21.37", 21.37, "21.4", 21.4 },
	};
	QTest::mouseClick(m_window->buttonBar()->toolButtonEditMaterials, Qt::LeftButton);
	DBPageBase * materials = m_window->findChild<MaterialDBWidget *>();
	ASSERT_NE(materials, nullptr);
	QTest::mouseClick(materials->addButton(), Qt::LeftButton);
	const unsigned int id = materials->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	RM::Material * material = m_window->database()->material(id);
	ASSERT_NE(material, nullptr);
	ASSERT_FALSE(material->m_builtin);
	QWidget * elsewhere = named<QWidget>("lineEditNameEn", materials);
	ASSERT_NE(elsewhere, nullptr);

	int played = 0;
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		for (const Case & c : cases) {
			const Leave leave = Leave(played++ % 3);
			SCOPED_TRACE(std::string(c.m_field) + (lang == QLocale::German ? " de, " : " en, ") + leaveName(leave));
			QtExt::ValidatingLineEdit * edit = named<QtExt::ValidatingLineEdit>(c.m_field, materials);
			ASSERT_NE(edit, nullptr);
			ASSERT_TRUE(edit->isVisible() && edit->isEnabled());

			typeInto(edit, local(lang, c.m_typed), Leave::Return, elsewhere);
			EXPECT_EQ(material->*c.m_member, c.m_stored);
			EXPECT_EQ(edit->text(), local(lang, c.m_shown));

			passFocusOver(edit, elsewhere);
			EXPECT_EQ(material->*c.m_member, c.m_stored) << "focus passed";
			EXPECT_EQ(edit->text(), local(lang, c.m_shown));

			typeInto(edit, local(lang, c.m_shown), leave, elsewhere);
			EXPECT_EQ(material->*c.m_member, c.m_taken);
			EXPECT_EQ(edit->text(), local(lang, c.m_shown));
		}
	}
}

// Cells that show a value rounded (the construction table's editors with six digits, a daily
// cycle's hour, a layer's width with three decimals, a relative solar heat gain coefficient):
// an editor opened and left without typing keeps the stored digits; the shown text typed anew
// is taken, with Return or Tab; in English and German.
TEST_F(TypedNumberWindowTest, CellsTakeTheirRoundedTextTypedAnew) {
	using M = ConstructionTableModel;
	RM::Room & room = *m_window->project();
	RM::Database & db = *m_window->database();
	RM::Room fixture;
	fixture.readProjectFile(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", db);
	fixture.m_din4108_2Assessment.m_active = false;
	fixture.m_heatingModel.m_modelType = 1;
	fixture.m_heatingModel.m_setPoints.m_type = RM::Schedule::DAILY_WEEK;
	fixture.m_heatingModel.m_setPoints.m_weekDaySchedule.assign(24, 20);
	fixture.m_heatingModel.m_setPoints.m_weekDaySchedule[10] = 20.1234567;
	fixture.m_constructions[0].m_AW = 12.3456789;
	fixture.m_constructions[0].m_AF = 0;	// the area cell shows wall and window together
	fixture.m_constructions[0].m_orientation = 100.1234567;
	const QString file = m_dir + "/rounded-cells.rmxml";
	ASSERT_TRUE(fixture.writeProjectFile(file, db));

	// an own construction type and window type, whose cells the user edits
	QTest::mouseClick(m_window->buttonBar()->toolButtonEditConstructions, Qt::LeftButton);
	DBPageBase * constructions = m_window->findChild<ConstructionDBWidget *>();
	ASSERT_NE(constructions, nullptr);
	QTest::mouseClick(constructions->addButton(), Qt::LeftButton);
	const unsigned int otherType = constructions->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	QTest::mouseClick(constructions->addButton(), Qt::LeftButton);
	const unsigned int type = constructions->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	ASSERT_NE(db.constructionType(type), nullptr);
	ASSERT_NE(type, otherType);
	ASSERT_FALSE(db.constructionType(type)->m_d.empty());
	QTest::mouseClick(m_window->buttonBar()->toolButtonEditWindows, Qt::LeftButton);
	DBPageBase * windows = m_window->findChild<WindowDBWidget *>();
	ASSERT_NE(windows, nullptr);
	QTest::mouseClick(windows->addButton(), Qt::LeftButton);
	const unsigned int otherWindow = windows->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	QTest::mouseClick(windows->addButton(), Qt::LeftButton);
	const unsigned int window = windows->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	ASSERT_NE(db.windowType(window), nullptr);
	ASSERT_NE(window, otherWindow);

	const auto roomTable = [this]() -> QAbstractItemView * {
		QTest::mouseClick(m_window->buttonBar()->toolButtonEditRoom, Qt::LeftButton);
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
		return named<QTableView>("tableViewConstruction", page(Tab::TabGeometry));
	};
	const struct Case {
		const char *							m_name;
		std::function<QAbstractItemView *()>	m_show;
		int										m_row;
		int										m_column;
		const char *							m_first;	// typed first (English); nullptr: loaded
		std::function<double()>					m_value;
		double									m_stored;
		const char *							m_shown;	// the editor's text (English), typed anew
		double									m_taken;
		bool									m_project;
	} cases[] = {
		{ "area cell", roomTable, 0, M::ColArea, nullptr, [&room]() { return room.m_constructions[0].m_AW; },
		  12.3456789, "12.3457", 12.3457, true },
		{ "orientation cell", roomTable, 0, M::ColOrientation, nullptr,
		  [&room]() { return room.m_constructions[0].m_orientation; }, 100.1234567, "100.123", 100.123, true },
		{ "daily cycle hour", [this]() -> QAbstractItemView * {
			  QTest::mouseClick(m_window->buttonBar()->toolButtonEditRoom, Qt::LeftButton);
			  m_window->inputTabs()->setCurrentWidget(page(Tab::TabHeating));
			  QWidget * cycle = named<QWidget>("dailyCycleWeekDay", page(Tab::TabHeating));
			  return cycle != nullptr ? cycle->findChild<QTableWidget *>() : nullptr;
		  }, 10, 1, nullptr, [&room]() { return room.m_heatingModel.m_setPoints.m_weekDaySchedule[10]; },
		  20.1234567, "20.1235", 20.1235, true },
		{ "layer width", [&, this]() -> QAbstractItemView * {
			  // the other type and back: the widths shown anew, in the cell's decimals
			  QTest::mouseClick(m_window->buttonBar()->toolButtonEditConstructions, Qt::LeftButton);
			  GuiTest::clickRowOfId(constructions->tableView(), otherType);
			  GuiTest::clickRowOfId(constructions->tableView(), type);
			  return constructions->findChild<QTableWidget *>("tableWidget");
		  }, 0, 1, "0.12345", [&db, type]() { return db.constructionType(type)->m_d[0]; },
		  0.12345, "0.123", 0.123, false },
		{ "relative SHGC", [&, this]() -> QAbstractItemView * {
			  QTest::mouseClick(m_window->buttonBar()->toolButtonEditWindows, Qt::LeftButton);
			  GuiTest::clickRowOfId(windows->tableView(), otherWindow);
			  GuiTest::clickRowOfId(windows->tableView(), window);
			  return windows->findChild<QTableWidget *>("tableWidget");
		  }, 0, 1, "0.9876543", [&db, window]() { return db.windowType(window)->m_relativeSHGC.y().at(0); },
		  0.9876543, "0.987654", 0.987654, false },
	};
	int played = 0;
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		for (const Case & c : cases) {
			const int key = played++ % 2 == 0 ? Qt::Key_Return : Qt::Key_Tab;
			if (c.m_project) {
				ASSERT_TRUE(m_window->loadProject(file, false));
			}
			SCOPED_TRACE(std::string(c.m_name) + (lang == QLocale::German ? " de, " : " en, ")
						 + (key == Qt::Key_Return ? "Return" : "Tab"));
			QAbstractItemView * view = c.m_show();
			ASSERT_NE(view, nullptr);
			ASSERT_TRUE(view->isVisible());
			QModelIndex cell = view->model()->index(c.m_row, c.m_column);
			if (c.m_first != nullptr) {
				GuiTest::typeIntoCell(view, cell, local(lang, c.m_first), Qt::Key_Return);
				QApplication::processEvents();
				view = c.m_show();
				cell = view->model()->index(c.m_row, c.m_column);
			}
			ASSERT_EQ(c.m_value(), c.m_stored);
			const QByteArray before = content();

			// opened and left without a key typed
			QWidget * editor = GuiTest::openCellEditor(view, cell);
			ASSERT_NE(editor, nullptr);
			ASSERT_NE(editor, view);
			QLineEdit * line = qobject_cast<QLineEdit *>(editor);
			if (line == nullptr)
				line = editor->findChild<QLineEdit *>();
			ASSERT_NE(line, nullptr);
			EXPECT_EQ(line->text(), local(lang, c.m_shown));
			QTest::keyClick(editor, Qt::Key(key));
			QApplication::processEvents();
			EXPECT_EQ(c.m_value(), c.m_stored) << "left without typing";
			EXPECT_EQ(content(), before);
			if (c.m_project) {
				EXPECT_FALSE(m_window->isProjectModified());
			}

			// the shown text typed anew
			GuiTest::typeIntoCell(view, cell, local(lang, c.m_shown), key);
			QApplication::processEvents();
			EXPECT_EQ(c.m_value(), c.m_taken);
			if (c.m_project) {
				EXPECT_TRUE(m_window->isProjectModified());
				EXPECT_TRUE(marked()) << m_window->windowTitle().toStdString();
			}
		}
	}
}

// A refused text stays one the user typed when the range of its field changes, so that Save and
// Run still name it: the night ventilation of the DIN 4108-2 settings follows the ventilation type.
TEST_F(TypedNumberWindowTest, RefusedNightValueStaysPendingWhenTheVentilationTypeChanges) {
	QWidget * p = page(Tab::TabGeometry);
	m_window->inputTabs()->setCurrentWidget(p);
	QRadioButton * din = named<QRadioButton>("radioButtonDIN4108_2Calculation", p);
	ASSERT_TRUE(din->isEnabled());
	QTest::mouseClick(din, Qt::LeftButton, Qt::NoModifier, QPoint(6, din->height()/2));
	ASSERT_TRUE(m_window->project()->m_din4108_2Assessment.m_active);
	QCheckBox * night = named<QCheckBox>("checkBoxEnhancedNightVentilation", p);
	QTest::mouseClick(night, Qt::LeftButton, Qt::NoModifier, QPoint(6, night->height()/2));
	ASSERT_TRUE(night->isChecked());
	QComboBox * kind = named<QComboBox>("comboBoxVentilationType", p);
	kind->setFocus();
	QTest::keyClick(kind, Qt::Key_Down);
	ASSERT_EQ(m_window->project()->m_din4108_2Assessment.m_ventilationType, 1);

	// across floors allows 5 1/h, window ventilation 2 1/h
	QtExt::ValidatingLineEdit * value = named<QtExt::ValidatingLineEdit>("lineEditEnhancedNightVentilation", p);
	const double stored = m_window->project()->m_din4108_2Assessment.enhancedNightVentilationValue();
	GuiTest::typeAndReturn(value, "6");
	ASSERT_FALSE(value->isValid());
	ASSERT_EQ(refusedFields(), std::vector<QWidget *>{ value });
	kind->setFocus();
	QTest::keyClick(kind, Qt::Key_Up);
	ASSERT_EQ(m_window->project()->m_din4108_2Assessment.m_ventilationType, 0);
	EXPECT_EQ(value->text(), "6");
	EXPECT_FALSE(value->isValid());
	EXPECT_EQ(refusedFields(), std::vector<QWidget *>{ value });
	EXPECT_EQ(m_window->project()->m_din4108_2Assessment.enhancedNightVentilationValue(), stored);
}



// What a cell editor of the construction table and a number field show for stored values
// with many digits, an exponent or a thousands digit group reads back as the stored value:
// Tab through each leaves it unchanged, not red, and the window unmarked, in English and German.
TEST_F(TypedNumberWindowTest, ShownNumbersOfCellsAndFieldsReadBackThroughTheirWidgets) {
	using M = ConstructionTableModel;
	using Member = std::function<double &(RM::Room &)>;
	const struct Cell {
		int			m_row;
		int			m_column;
		Member		m_member;
		double		m_stored;
		double		m_offset;	// what the editor shows is the stored value minus this
	} cells[] = {
		{ 0, M::ColOrientation, [](RM::Room & r) -> double & { return r.m_constructions[0].m_orientation; }, 100.125, 0 },
		{ 0, M::ColInclination, [](RM::Room & r) -> double & { return r.m_constructions[0].m_inclination; }, 87.125, 0 },
		{ 0, M::ColWindowArea, [](RM::Room & r) -> double & { return r.m_constructions[0].m_AF; }, 1234.57, 0 },
		{ 0, M::ColAbsorption, [](RM::Room & r) -> double & { return r.m_constructions[0].m_ad; }, 0.655, 0 },
		{ 0, M::ColRse, [](RM::Room & r) -> double & { return r.m_constructions[0].m_R_ue; }, 0.0434, 0 },
		{ 2, M::ColOrientation, [](RM::Room & r) -> double & { return r.m_constructions[2].m_orientation; }, 1234570, 0 },
		{ 1, M::ColOppositeT, [](RM::Room & r) -> double & { return r.m_constructions[1].m_zoneT; }, 273.15 + 18.125, 273.15 },
	};
	RM::Room room;
	room.readProjectFile(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml",
						 *m_window->database());
	room.m_din4108_2Assessment.m_active = false;
	room.m_constructions[1].m_type = RM::RoomConstruction::FixedTemperature;
	room.m_constructions[2].m_type = RM::RoomConstruction::Outside;
	for (const Cell & c : cells)
		c.m_member(room) = c.m_stored;
	room.m_heatingModel.m_maxPower = 1234570;
	const QString fixture = m_dir + "/digits.rmxml";
	ASSERT_TRUE(room.writeProjectFile(fixture, *m_window->database()));

	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		SCOPED_TRACE(lang == QLocale::German ? "de" : "en");
		ASSERT_TRUE(m_window->loadProject(fixture, false));
		const QByteArray written = content();
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
		QTableView * table = named<QTableView>("tableViewConstruction", page(Tab::TabGeometry));
		for (const Cell & c : cells) {
			SCOPED_TRACE(c.m_column);
			ASSERT_EQ(c.m_member(*m_window->project()), c.m_stored);
			QPointer<QWidget> editor = GuiTest::openCellEditor(table, table->model()->index(c.m_row, c.m_column));
			ASSERT_FALSE(editor.isNull());
			QLineEdit * line = qobject_cast<QLineEdit *>(editor.data());
			if (line == nullptr)
				line = editor->findChild<QLineEdit *>();
			ASSERT_NE(line, nullptr);
			double shown = 0;
			EXPECT_TRUE(QtExt::readUserNumber(line->text(), shown)) << line->text().toStdString();
			EXPECT_DOUBLE_EQ(shown, QString::number(c.m_stored - c.m_offset, 'g', 6).toDouble()) << line->text().toStdString();
			EXPECT_TRUE(line->toolTip().isEmpty()) << line->toolTip().toStdString();
			QTest::keyClick(editor, Qt::Key_Tab);
			QApplication::processEvents();
			// a refused text keeps its editor open
			EXPECT_TRUE(editor.isNull() || !editor->isVisible());
			EXPECT_EQ(c.m_member(*m_window->project()), c.m_stored);
		}
		QWidget * heating = page(Tab::TabHeating);
		m_window->inputTabs()->setCurrentWidget(heating);
		QtExt::ValidatingLineEdit * power = named<QtExt::ValidatingLineEdit>("lineEditMaxLoad", heating);
		EXPECT_EQ(power->text(), lang == QLocale::German ? "1,23457e+06" : "1.23457e+06");
		QTest::mouseClick(power, Qt::LeftButton);
		QTest::keyClick(power, Qt::Key_Tab);
		QApplication::processEvents();
		EXPECT_TRUE(power->isValid());
		EXPECT_EQ(m_window->project()->m_heatingModel.m_maxPower, 1234570);
		EXPECT_EQ(content(), written);
		EXPECT_FALSE(m_window->isProjectModified());
		EXPECT_FALSE(marked()) << m_window->windowTitle().toStdString();
	}
}

} // namespace


namespace {

/*! Values at and near the bounds of a field that shows decimals: the bounds, the doubles next
	to them, and values that its decimals round towards or away from them. */
std::vector<double> nearBounds(double lo, double hi, int decimals, std::vector<double> more = {}) {
	const double step = std::pow(10.0, -decimals);
	std::vector<double> values = { lo, std::nextafter(lo, hi), lo + 0.4*step, lo + 0.6*step,
								   hi - 0.6*step, hi - 0.4*step, std::nextafter(hi, lo), hi };
	values.insert(values.end(), more.begin(), more.end());
	std::vector<double> inside;
	for (double v : values)
		if (v >= lo && v <= hi)
			inside.push_back(v);
	return inside;
}

} // namespace


// Every field that shows its value with fixed decimals shows a value it holds in a text it takes
// back: a conductivity of 4e-5 is not "0.0000", a foil of 0.2 mm not "0.000". The text typed
// back is accepted and stored as the number typed, a number inside the range.
TEST_F(TypedNumberWindowTest, ValuesNearTheBoundsAreShownInTextsTheFieldTakesBack) {
	struct Field {
		const char *					m_name;
		double							m_min;
		double							m_max;
		int								m_decimals;
		std::vector<double>				m_more;
		/*! Stores a value (in the field's unit) as the program holds it and shows it anew. */
		std::function<void(double)>		m_show;
		/*! The stored value, in the unit of the project or database. */
		std::function<double()>			m_stored;
		/*! The factor from the field's unit to the stored one (0.01: percent) */
		double							m_unit;
	};
	RM::Room & room = *m_window->project();
	RM::Database & db = *m_window->database();

	// two own materials and construction types: clicking the other one and back shows one anew
	QTest::mouseClick(m_window->buttonBar()->toolButtonEditMaterials, Qt::LeftButton);
	DBPageBase * materials = m_window->findChild<MaterialDBWidget *>();
	ASSERT_NE(materials, nullptr);
	QTest::mouseClick(materials->addButton(), Qt::LeftButton);
	const unsigned int otherMaterial = materials->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	QTest::mouseClick(materials->addButton(), Qt::LeftButton);
	const unsigned int material = materials->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	ASSERT_NE(otherMaterial, material);
	QTest::mouseClick(m_window->buttonBar()->toolButtonEditConstructions, Qt::LeftButton);
	DBPageBase * constructions = m_window->findChild<ConstructionDBWidget *>();
	ASSERT_NE(constructions, nullptr);
	QTest::mouseClick(constructions->addButton(), Qt::LeftButton);
	const unsigned int otherType = constructions->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	QTest::mouseClick(constructions->addButton(), Qt::LeftButton);
	const unsigned int type = constructions->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	ASSERT_NE(otherType, type);

	const auto showMaterial = [&](double RM::Material::* member, double factor) {
		return [&, member, factor](double v) {
			if (!materials->isVisible())
				QTest::mouseClick(m_window->buttonBar()->toolButtonEditMaterials, Qt::LeftButton);
			db.m_materials[material].*member = v*factor;
			GuiTest::clickRowOfId(materials->tableView(), otherMaterial);
			GuiTest::clickRowOfId(materials->tableView(), material);
		};
	};
	const auto storedMaterial = [&](double RM::Material::* member) {
		return [&, member]() { return db.m_materials[material].*member; };
	};
	const auto showRoom = [&](double RM::Room::* member, double factor) {
		return [&, member, factor](double v) {
			if (!m_window->inputTabs()->isVisible())
				QTest::mouseClick(m_window->buttonBar()->toolButtonEditRoom, Qt::LeftButton);
			room.*member = v/factor;
			m_window->updateInputWidgets();
		};
	};
	const auto storedRoom = [&](double RM::Room::* member) {
		return [&, member]() { return room.*member; };
	};
	const Field fields[] = {
		// the ranges of the value checks, which the editors take (the least conductivity itself is out)
		{ "lineEditRho", RM::DENSITY.m_min, RM::DENSITY.m_max, 1, { 1.04, 1.00000002 },
		  showMaterial(&RM::Material::m_rho, 1), storedMaterial(&RM::Material::m_rho), 1 },
		{ "lineEditCet", RM::HEAT_CAPACITY.m_min, RM::HEAT_CAPACITY.m_max, 1, {},
		  showMaterial(&RM::Material::m_cT, 1), storedMaterial(&RM::Material::m_cT), 1 },
		{ "lineEditLambda", std::nextafter(RM::CONDUCTIVITY.m_min, 1.0), RM::CONDUCTIVITY.m_max, 4, { 4e-5, 1.5e-6 },
		  showMaterial(&RM::Material::m_lambda, 1), storedMaterial(&RM::Material::m_lambda), 1 },
		{ "lineEditPCMEnthalpy", 0, RM::LATENT_HEAT.m_max / 1000, 2, { 180, 334 },
		  showMaterial(&RM::Material::m_HPCM, 1000), storedMaterial(&RM::Material::m_HPCM), 1000 },
		// the melting point of a phase change material
		{ "lineEditPCMTlow", RM::PCM_TEMPERATURE.m_min, RM::PCM_TEMPERATURE.m_max, 1, {},
		  [&](double v) { db.m_materials[material].m_HPCM = 200000; showMaterial(&RM::Material::m_TPCMLow, 1)(v); },
		  storedMaterial(&RM::Material::m_TPCMLow), 1 },
		{ "lineEditExtraMass", 0, 1e9, 1, {}, showRoom(&RM::Room::m_additionalMass, 1), storedRoom(&RM::Room::m_additionalMass), 1 },
		{ "lineEditCapacity", 0, 1e9, 1, {}, showRoom(&RM::Room::m_additionalMassHeatCapacity, 1),
		  storedRoom(&RM::Room::m_additionalMassHeatCapacity), 1 },
		{ "lineEditInitialT", -100, 200, 2, {}, showRoom(&RM::Room::m_TInitial, 1), storedRoom(&RM::Room::m_TInitial), 1 },
		// the humidity field is open with the moisture balance
		{ "lineEditInitialRH", 0, 100, 1, {},
		  [&](double v) { room.m_moistureBalanceEnabled = true; showRoom(&RM::Room::m_RHInitial, 100)(v); },
		  storedRoom(&RM::Room::m_RHInitial), 0.01 },
	};
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		for (const Field & f : fields) {
			for (double v : nearBounds(f.m_min, f.m_max, f.m_decimals, f.m_more)) {
				SCOPED_TRACE(std::string(f.m_name) + " " + QString::number(v, 'g', 17).toStdString()
							 + (lang == QLocale::German ? " de" : " en"));
				f.m_show(v);
				QtExt::ValidatingLineEdit * edit = named<QtExt::ValidatingLineEdit>(f.m_name);
				for (int tab = 0; tab < m_window->inputTabs()->count(); ++tab)
					if (m_window->inputTabs()->widget(tab)->isAncestorOf(edit))
						m_window->inputTabs()->setCurrentIndex(tab);
				// the collapsed rows of the advanced values expanded
				for (int i = 0; i < 2 && !edit->isVisible(); ++i)
					QTest::mouseClick(named<QToolButton>("toolButtonToggleAdvancedRoomProperties"), Qt::LeftButton);
				ASSERT_TRUE(edit->isVisible());
				ASSERT_TRUE(edit->isEnabled());
				const QString shown = edit->text();
				double read = 0;
				ASSERT_TRUE(QtExt::readUserNumber(shown, read)) << shown.toStdString();
				EXPECT_GE(read, f.m_min) << shown.toStdString();
				EXPECT_LE(read, f.m_max) << shown.toStdString();
				EXPECT_TRUE(edit->isValid()) << shown.toStdString();
				EXPECT_FALSE(QtExt::RefusedInput::looksRefused(edit)) << shown.toStdString();
				// typed back as it stands: taken as typed, a number inside the range
				GuiTest::typeAndReturn(edit, shown);
				EXPECT_EQ(f.m_stored(), f.m_unit == 0.01 ? read/100 : read*f.m_unit) << shown.toStdString();
				EXPECT_FALSE(QtExt::RefusedInput::looksRefused(edit));
				EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
			}
		}
		// the layer width cell: at least 0.01 mm (a foil), three decimals
		for (double v : nearBounds(RM::LAYER_THICKNESS.m_min, 1000, 3, { 0.0002, 0.0014, 0.0016 })) {
			SCOPED_TRACE("layer width " + QString::number(v, 'g', 17).toStdString());
			if (!constructions->isVisible())
				QTest::mouseClick(m_window->buttonBar()->toolButtonEditConstructions, Qt::LeftButton);
			db.m_constructions[type].m_d.assign(1, v);
			GuiTest::clickRowOfId(constructions->tableView(), otherType);
			GuiTest::clickRowOfId(constructions->tableView(), type);
			QTableWidget * layers = constructions->findChild<QTableWidget *>("tableWidget");
			ASSERT_NE(layers, nullptr);
			ASSERT_EQ(layers->rowCount(), 1);
			const QModelIndex cell = layers->model()->index(0, 1);
			const QString shown = cell.data().toString();
			double read = 0;
			ASSERT_TRUE(QtExt::readUserNumber(shown, read)) << shown.toStdString();
			EXPECT_GE(read, RM::LAYER_THICKNESS.m_min) << shown.toStdString();
			EXPECT_FALSE(QtExt::RefusedInput::looksRefused(cell));
			GuiTest::typeIntoCell(layers, cell, shown, Qt::Key_Return);
			QApplication::processEvents();
			EXPECT_EQ(db.m_constructions[type].m_d[0], read) << shown.toStdString();
			EXPECT_FALSE(QtExt::RefusedInput::looksRefused(cell));
		}
	}
}
