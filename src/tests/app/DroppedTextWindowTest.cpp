// A text dropped onto a field, as a user drags it from another program: the field becomes the
// edited one, the text is taken (or refused and named) by the paths of a typed one: Return, a
// click elsewhere, or Save and Run, which finish the focused edit first. Input pages and
// database editors, in English and German.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QStackedLayout>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <QtExt_LanguageHandler.h>
#include <QtExt_RefusedInput.h>

#include <RM_Database.h>
#include <RM_Material.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "DBPageBase.h"
#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "UnkeptInput.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;
using Tab = RoomModelDialog::InputTab;

/*! Drops text at the end of the field's text, as a drag from another program ends. */
void dropText(QLineEdit * field, const QString & text) {
	GuiTest::dropText(field, text, QPoint(field->width() - 3, field->height()/2));
}


class DroppedTextWindowTest : public GuiTest::MainWindowTest {
protected:
	void TearDown() override {
		MainWindowTest::TearDown();
		QtExt::LanguageHandler::instance().installTranslator("en");
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	}


	bool titleMarked() {
		QApplication::processEvents();
		return m_window->windowTitle().endsWith("*");
	}

	static double savedArea(const QString & file) {
		RM::Database db;
		RM::Room room;
		room.readProjectFile(file, db);
		return room.m_area;
	}
};


// The focus in the height field, a text dropped onto the area field: the area field takes it as
// typed. Save finishes the edit first and writes it; a click elsewhere takes it and sets the "*".
TEST_F(DroppedTextWindowTest, ATextDroppedOntoAnInputFieldIsTakenAsTyped) {
	const struct Case {
		const char *		m_lang;
		QLocale::Language	m_locale;
		const char *		m_dropped;
		const char *		m_shown;
		double				m_area;
		double				m_areaThen;		// after a "1" dropped at the end
	} cases[] = {
		{ "en", QLocale::English, "3", "153", 153, 1531 },
		{ "en", QLocale::English, ".5", "15.5", 15.5, 15.51 },
		{ "de", QLocale::German, "3", "153", 153, 1531 },
		{ "de", QLocale::German, ",5", "15,5", 15.5, 15.51 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_lang) + " " + c.m_dropped);
		useLanguage(c.m_lang, c.m_locale);
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
		QLineEdit * height = named<QLineEdit>("lineEditHeight", page(Tab::TabGeometry));
		QLineEdit * area = named<QLineEdit>("lineEditArea", page(Tab::TabGeometry));
		ASSERT_TRUE(height != nullptr && area != nullptr);
		ASSERT_EQ(area->text(), "15");
		ASSERT_DOUBLE_EQ(m_window->project()->m_area, 15);

		// Save finishes the dropped edit first
		QTest::mouseClick(height, Qt::LeftButton);
		ASSERT_TRUE(height->hasFocus());
		dropText(area, c.m_dropped);
		EXPECT_EQ(area->text(), c.m_shown);
		EXPECT_TRUE(area->hasFocus());
		const QString file = m_dir + "/dropped-" + c.m_lang + ".rmxml";
		save({}, file);
		EXPECT_DOUBLE_EQ(m_window->project()->m_area, c.m_area);
		EXPECT_DOUBLE_EQ(savedArea(file), c.m_area);
		EXPECT_EQ(area->text(), c.m_shown);
		EXPECT_FALSE(titleMarked());

		// a click elsewhere takes it and marks the project
		QTest::mouseClick(height, Qt::LeftButton);
		dropText(area, "1");
		QTest::mouseClick(height, Qt::LeftButton);
		EXPECT_DOUBLE_EQ(m_window->project()->m_area, c.m_areaThen);
		EXPECT_TRUE(titleMarked());
	}
}


// A refused text dropped onto a field is named by Save as a typed one; the value stays.
TEST_F(DroppedTextWindowTest, ARefusedTextDroppedOntoAFieldIsNamed) {
	m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
	QLineEdit * height = named<QLineEdit>("lineEditHeight", page(Tab::TabGeometry));
	QLineEdit * area = named<QLineEdit>("lineEditArea", page(Tab::TabGeometry));
	QTest::mouseClick(height, Qt::LeftButton);
	dropText(area, "x");
	QTest::mouseClick(height, Qt::LeftButton);
	EXPECT_EQ(area->text(), "15x");
	EXPECT_FALSE(QtExt::RefusedInput::reasonOf(area).isEmpty());
	bool named = false;
	const UnkeptInput unkept = m_window->unkeptInput(false);
	for (const UnkeptInput::Entry & e : unkept.entries())
		named = named || e.m_widget == area;
	EXPECT_TRUE(named);
	EXPECT_DOUBLE_EQ(m_window->project()->m_area, 15);
}


// The material editor: a digit dropped onto the conductivity and a word onto the name are the
// item's once the focus leaves, as typed ones; in English and German.
TEST_F(DroppedTextWindowTest, ATextDroppedOntoADatabaseEditorFieldIsTakenAsTyped) {
	const struct Case {
		const char *		m_lang;
		QLocale::Language	m_locale;
		const char *		m_shown;
		double				m_lambda;
	} cases[] = {
		{ "en", QLocale::English, "0.10009", 0.10009 },
		{ "de", QLocale::German, "0,10009", 0.10009 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		useLanguage(c.m_lang, c.m_locale);
		RM::Material mat = m_window->database()->m_materials.begin()->second;
		mat.m_builtin = false;
		mat.m_lambda = 0.1;
		mat.setName("en", "Dropped");
		const unsigned int id = m_window->database()->addMaterial(mat, 0);
		m_window->buttonBar()->toolButtonEditMaterials->click();
		DBPageBase * dbPage = qobject_cast<DBPageBase *>(m_window->pageStack()->currentWidget());
		ASSERT_NE(dbPage, nullptr);
		dbPage->resetModel();
		GuiTest::clickRowOfId(dbPage->tableView(), id);
		QLineEdit * lambda = named<QLineEdit>("lineEditLambda", dbPage);
		QLineEdit * name = named<QLineEdit>("lineEditNameEn", dbPage);
		QLineEdit * rho = named<QLineEdit>("lineEditRho", dbPage);
		ASSERT_TRUE(lambda != nullptr && name != nullptr && rho != nullptr);

		QTest::mouseClick(rho, Qt::LeftButton);
		dropText(lambda, "9");
		EXPECT_EQ(lambda->text(), c.m_shown);
		dropText(name, " X");
		EXPECT_EQ(name->text(), "Dropped X");
		QTest::mouseClick(rho, Qt::LeftButton);
		EXPECT_DOUBLE_EQ(m_window->database()->material(id)->m_lambda, c.m_lambda);
		EXPECT_EQ(m_window->database()->material(id)->nameForLanguage("en"), "Dropped X");
		m_window->buttonBar()->toolButtonEditMaterials->click();
	}
}


// The context menu of a field without the focus (Undo, Paste, Delete change its text): the field
// gets the focus first, as a right click gives it, so that what the menu changes ends as an edit
// of that field; the field that had the focus finishes its own edit.
TEST_F(DroppedTextWindowTest, AFieldsContextMenuGivesItTheFocusFirst) {
	m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
	QLineEdit * height = named<QLineEdit>("lineEditHeight", page(Tab::TabGeometry));
	QLineEdit * area = named<QLineEdit>("lineEditArea", page(Tab::TabGeometry));
	ASSERT_TRUE(height != nullptr && area != nullptr);
	QTest::mouseClick(height, Qt::LeftButton);
	height->selectAll();
	GuiTest::typeKeys(height, "3");
	ASSERT_TRUE(height->hasFocus());
	// the menu closes with Esc once it shows; the window's focus is in the field then
	QWidget * focusUnderMenu = nullptr;
	QTimer::singleShot(0, [&focusUnderMenu, this]() {
		focusUnderMenu = m_window->focusWidget();
		if (QWidget * menu = QApplication::activePopupWidget())
			QTest::keyClick(menu, Qt::Key_Escape);
	});
	QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(4, area->height()/2), area->mapToGlobal(QPoint(4, area->height()/2)));
	QApplication::sendEvent(area, &menu);
	QApplication::processEvents();
	EXPECT_EQ(focusUnderMenu, area);
	EXPECT_DOUBLE_EQ(m_window->project()->m_height, 3);
}

} // namespace
