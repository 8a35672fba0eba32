// Entries the model cannot simulate are refused where they are typed, with the range in the
// reason, and a text that is no number shows the number reader's reason in every language.
#include <iomanip>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <BVX_Exception.h>
#include <QtExt_UserNumber.h>
#include <QtExt_RefusedInput.h>
#include <QtExt_ValidatingLineEdit.h>
#include <RM_Room.h>
#include <RM_RoomConstruction.h>
#include <RM_ValueChecks.h>

#include "ConstructionTableModel.h"
#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "TypedNumbers.h"

namespace {

using Tab = RoomModelDialog::InputTab;

class EntryRangeWindowTest : public GuiTest::MainWindowTest {};


TEST_F(EntryRangeWindowTest, InclinationOutsideZeroTo180DegreesIsRefusedInTheCell) {
	const struct Case { const char * m_text; bool m_taken; double m_stored; } cases[] = {
		{ "400", false, 0 }, { "-30", false, 0 }, { "180.5", false, 0 },
		{ "180", true, 180 }, { "120", true, 120 }, { "0", true, 0 },
	};
	QWidget * p = page(Tab::TabGeometry);
	m_window->inputTabs()->setCurrentWidget(p);
	QTableView * view = named<QTableView>("tableViewConstruction", p);
	const QModelIndex cell = view->model()->index(0, ConstructionTableModel::ColInclination);
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		for (const Case & c : cases) {
			SCOPED_TRACE(std::string(c.m_text) + (lang == QLocale::German ? " de" : " en"));
			double & inclination = m_window->project()->m_constructions[0].m_inclination;
			inclination = 90;
			QWidget * focus = GuiTest::typeIntoCell(view, cell, c.m_text, Qt::Key_Return);
			QApplication::processEvents();
			if (c.m_taken) {
				EXPECT_EQ(inclination, c.m_stored);
				continue;
			}
			// the editor stays open, red, with the range as its reason; the surface keeps its angle
			ASSERT_NE(focus, nullptr);
			QComboBox * combo = qobject_cast<QComboBox *>(focus);
			if (combo == nullptr)
				combo = qobject_cast<QComboBox *>(focus->parentWidget());
			ASSERT_NE(combo, nullptr) << focus->metaObject()->className();
			// the editor's refused look, which its line edit shows (the tool tip of the box
			// shows over the line edit, which has none of its own)
			QLineEdit * edit = combo->lineEdit();
			EXPECT_EQ(combo->toolTip(), QString("Enter an angle from %L1 to %L2 degrees.").arg(0.0).arg(180.0));
			EXPECT_TRUE(edit->toolTip().isEmpty());
			EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(QtExt::RefusedInput::REFUSED_COLOR));
			EXPECT_TRUE(QtExt::RefusedInput::gaveLook(edit));
			QTest::keyClick(edit, Qt::Key_Escape);
			QApplication::processEvents();
			EXPECT_EQ(inclination, 90.0);
		}
	}
}


// The number cells of a surface take the run's range: a value at the limit is stored and run,
// one beyond it is not stored, and the same value read from a file is refused by the run.
TEST_F(EntryRangeWindowTest, SurfaceCellsTakeTheRangesOfTheRun) {
	const struct Case {
		int				m_column;
		double RM::RoomConstruction::* m_member;
		const char *	m_limit;
		const char *	m_beyond;
		const char *	m_runField;
	} cases[] = {
		{ ConstructionTableModel::ColArea, &RM::RoomConstruction::m_AW, "1000000000", "5000000000", "'AW'" },
		{ ConstructionTableModel::ColWindowArea, &RM::RoomConstruction::m_AF, "1000000000", "2000000000", "'AF'" },
		{ ConstructionTableModel::ColAbsorption, &RM::RoomConstruction::m_ad, "1", "1.5", "'ad'" },
		{ ConstructionTableModel::ColRse, &RM::RoomConstruction::m_R_ue, "1000000000", "3000000000", "'R_ue'" },
	};
	QWidget * p = page(Tab::TabGeometry);
	m_window->inputTabs()->setCurrentWidget(p);
	QTableView * view = named<QTableView>("tableViewConstruction", p);
	RM::RoomConstruction & surface = m_window->project()->m_constructions[0];
	// the area cell holds the wall with its window: without a window it is the wall's own
	surface.m_AF = 0;
	m_window->updateInputWidgets();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_runField);
		const QModelIndex cell = view->model()->index(0, c.m_column);
		GuiTest::typeIntoCell(view, cell, c.m_limit, Qt::Key_Return);
		QApplication::processEvents();
		EXPECT_EQ(surface.*c.m_member, QString(c.m_limit).toDouble()) << std::setprecision(17) << surface.*c.m_member;
		EXPECT_NO_THROW(RM::checkSurfaceValues(surface, 0));
		const double before = surface.*c.m_member;
		QWidget * focus = GuiTest::typeIntoCell(view, cell, c.m_beyond, Qt::Key_Return);
		QApplication::processEvents();
		EXPECT_EQ(surface.*c.m_member, before);
		if (focus != nullptr && view->isAncestorOf(focus))
			QTest::keyClick(focus, Qt::Key_Escape);
		RM::RoomConstruction fromFile = surface;
		fromFile.*c.m_member = QString(c.m_beyond).toDouble();
		try {
			RM::checkSurfaceValues(fromFile, 0);
			ADD_FAILURE() << "the run takes " << c.m_beyond;
		}
		catch (BVX::Exception & ex) {
			EXPECT_NE(ex.msgStack().find(c.m_runField), std::string::npos) << ex.msgStack();
		}
	}
}


TEST_F(EntryRangeWindowTest, OppositeRoomTemperatureOutsideTheRunsRangeIsRefused) {
	RM::RoomConstruction & surface = m_window->project()->m_constructions[0];
	surface.m_type = RM::RoomConstruction::FixedTemperature;
	m_window->updateInputWidgets();
	QWidget * p = page(Tab::TabGeometry);
	m_window->inputTabs()->setCurrentWidget(p);
	QTableView * view = named<QTableView>("tableViewConstruction", p);
	const QModelIndex cell = view->model()->index(0, ConstructionTableModel::ColOppositeT);
	const double before = surface.m_zoneT;
	GuiTest::ModalDialogDriver driver;
	for (const char * text : { "-300", "250" }) {
		SCOPED_TRACE(text);
		// the editor stays open, red, with the range as its reason; no box over the window
		QWidget * focus = GuiTest::typeIntoCell(view, cell, text, Qt::Key_Return);
		QApplication::processEvents();
		EXPECT_EQ(surface.m_zoneT, before);
		EXPECT_TRUE(driver.m_seen.empty());
		QLineEdit * edit = qobject_cast<QLineEdit *>(focus);
		ASSERT_NE(edit, nullptr);
		EXPECT_EQ(edit->text(), text);
		EXPECT_EQ(edit->toolTip(), QString("The opposite room temperature must be a value from %L1 to %L2 C.").arg(-100.0).arg(200.0));
		EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(QtExt::RefusedInput::REFUSED_COLOR));
		QTest::keyClick(edit, Qt::Key_Escape);
	}
	GuiTest::typeIntoCell(view, cell, "-20", Qt::Key_Return);
	EXPECT_DOUBLE_EQ(surface.m_zoneT, 253.15);
	EXPECT_TRUE(driver.m_seen.empty());
}


TEST_F(EntryRangeWindowTest, EquipmentLoadAboveTheRunsLimitIsRefused) {
	QWidget * p = page(Tab::TabEquipment);
	m_window->inputTabs()->setCurrentWidget(p);
	QtExt::ValidatingLineEdit * edit = named<QtExt::ValidatingLineEdit>("lineEditConstantEdit", p);
	RM::Schedule & load = m_window->project()->m_userLoads.m_equipmentLoad;
	const double before = load.m_constantValue;
	for (const char * text : { "1e9", "10001" }) {
		SCOPED_TRACE(text);
		GuiTest::typeAndReturn(edit, text);
		QApplication::processEvents();
		EXPECT_FALSE(edit->isValid());
		EXPECT_EQ(load.m_constantValue, before);
		EXPECT_TRUE(edit->toolTip().contains(QString("%L1 W/m2").arg(10000.0))) << edit->toolTip().toStdString();
	}
	GuiTest::typeAndReturn(edit, "10000");
	EXPECT_EQ(load.m_constantValue, 10000.0);
}


TEST_F(EntryRangeWindowTest, FieldsShowTheNumberReadersReasonInBothLanguages) {
	const struct Case { QLocale::Language m_lang; const char * m_text; bool m_rangeReason; } cases[] = {
		{ QLocale::English, "1,5", false }, { QLocale::English, "1,500", false }, { QLocale::English, "12abc", false },
		{ QLocale::German, "1.500", false }, { QLocale::German, "1,5,0", false }, { QLocale::German, "12abc", false },
		// a number outside the range keeps the field's range message
		{ QLocale::English, "-3", true }, { QLocale::German, "-3", true },
	};
	QWidget * p = page(Tab::TabGeometry);
	m_window->inputTabs()->setCurrentWidget(p);
	QtExt::ValidatingLineEdit * edit = named<QtExt::ValidatingLineEdit>("lineEditArea", p);
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_text) + (c.m_lang == QLocale::German ? " de" : " en"));
		GuiTest::ScopedLocale locale(c.m_lang);
		GuiTest::typeAndReturn(edit, c.m_text);
		EXPECT_FALSE(edit->isValid());
		const QString reason = QtExt::refusedNumberMessage(c.m_text);
		EXPECT_EQ(reason.isEmpty(), c.m_rangeReason);
		EXPECT_EQ(edit->toolTip(), c.m_rangeReason ? edit->m_toolTip : reason);
	}
}


// A window area typed larger than its surface enlarges the surface, as before, and the area
// cells say so in their tool tip until an area of the row is typed again; in both languages.
TEST_F(EntryRangeWindowTest, AWindowAreaLargerThanItsSurfaceSaysItEnlargedTheSurface) {
	const struct Case {
		QLocale::Language	m_lang;
		const char *		m_typed;
		const char *		m_note;
	} cases[] = {
		{ QLocale::English, "100.5", "The window area of 100.50 m2 is larger than the surface's 10.00 m2: "
									 "the surface was enlarged to 100.50 m2. Type its area to change it." },
		{ QLocale::German, "100,5", "100,50" },
	};
	for (const Case & c : cases) {
		GuiTest::ScopedLocale locale(c.m_lang);
		RM::RoomConstruction & surface = m_window->project()->m_constructions[0];
		surface.m_type = RM::RoomConstruction::Outside;
		surface.m_AW = 8;
		surface.m_AF = 2;
		m_window->updateInputWidgets();
		QWidget * p = page(Tab::TabGeometry);
		m_window->inputTabs()->setCurrentWidget(p);
		QTableView * view = named<QTableView>("tableViewConstruction", p);
		const QModelIndex area = view->model()->index(0, ConstructionTableModel::ColArea);
		const QModelIndex window = view->model()->index(0, ConstructionTableModel::ColWindowArea);
		EXPECT_FALSE(area.data(Qt::ToolTipRole).isValid());

		GuiTest::typeIntoCell(view, window, c.m_typed, Qt::Key_Return);
		QApplication::processEvents();
		EXPECT_EQ(surface.m_AF, 100.5);
		EXPECT_EQ(surface.m_AW, 0);
		EXPECT_TRUE(area.data(Qt::ToolTipRole).toString().contains(c.m_note)) << area.data(Qt::ToolTipRole).toString().toStdString();
		EXPECT_EQ(window.data(Qt::ToolTipRole), area.data(Qt::ToolTipRole));

		// the area typed again: the user saw it, the note goes
		GuiTest::typeIntoCell(view, area, "10", Qt::Key_Return);
		QApplication::processEvents();
		EXPECT_FALSE(area.data(Qt::ToolTipRole).isValid());
		EXPECT_EQ(surface.m_AW + surface.m_AF, 10);
	}
}

} // namespace
