// A value under a switched-off option that the project file does not hold: the initial relative
// humidity with the moisture balance off. Save names it with the way back to the switch; going
// on, the window shows what a fresh window that loads the file shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLocale>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <QtExt_LanguageHandler.h>
#include <QtExt_ValidatingLineEdit.h>

#include <RM_Database.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;
using Tab = RoomModelDialog::InputTab;

class SwitchedValueSaveWindowTest : public GuiTest::MainWindowTest {
protected:
	void TearDown() override {
		MainWindowTest::TearDown();
		QtExt::LanguageHandler::instance().installTranslator("en");
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	}

	static QCheckBox * balance(RoomModelDialog * w) {
		return w->inputPage(Tab::TabAdvancedSettings)->findChild<QCheckBox *>("checkBoxEnableMoistureBalance");
	}
	/*! A click on the box's indicator (the box may be wider than its text). */
	static void click(QCheckBox * box) {
		QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height()/2, box->height()/2));
	}
	static QtExt::ValidatingLineEdit * humidity(RoomModelDialog * w) {
		return w->inputPage(Tab::TabAdvancedSettings)->findChild<QtExt::ValidatingLineEdit *>("lineEditInitialRH");
	}


	/*! The humidity field's text in a fresh window that loads file, after the balance is switched on. */
	static QString freshWindowHumidity(const QString & file) {
		RoomModelDialog fresh;
		fresh.show();
		Driver driver;
		driver.add(Driver::chooseFile(file));
		fresh.buttonBar()->toolButtonLoad->click();
		EXPECT_EQ(fresh.project()->m_projectFilePath, file);
		fresh.inputTabs()->setCurrentWidget(fresh.inputPage(Tab::TabAdvancedSettings));
		if (!balance(&fresh)->isChecked())
			click(balance(&fresh));
		EXPECT_TRUE(fresh.project()->m_moistureBalanceEnabled);
		return humidity(&fresh)->text();
	}
};


// Typed with Return under the switched-on balance, the balance switched off, Save: the question
// names the value; Go back leads to the switch and writes nothing, going on writes the file
// without it and the field shows what a fresh window shows; switched on again before Save, the
// value is in the file.
TEST_F(SwitchedValueSaveWindowTest, InitialHumidityUnderTheSwitchedOffBalance) {
	const struct Case {
		const char *		m_lang;
		QLocale::Language	m_locale;
		const char *		m_typed;
		const char *		m_named;
		const char *		m_shown;
		const char *		m_default;
		const char *		m_goBack;
		const char *		m_goOn;
	} cases[] = {
		{ "en", QLocale::English, "35.5", "35.5 %", "35.5", "50.0", "Go back", "Go on" },
		{ "de", QLocale::German, "35,5", "35,5 %", "35,5", "50,0", "Zurück", "Weiter" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		useLanguage(c.m_lang, c.m_locale);
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabAdvancedSettings));
		QCheckBox * on = balance(m_window.get());
		QtExt::ValidatingLineEdit * rh = humidity(m_window.get());
		ASSERT_FALSE(on->isChecked());
		click(on);
		ASSERT_TRUE(rh->isEnabled());
		GuiTest::typeAndReturn(rh, c.m_typed);
		ASSERT_DOUBLE_EQ(m_window->project()->m_RHInitial, 0.355);
		click(on);
		EXPECT_FALSE(rh->isEnabled());
		EXPECT_EQ(rh->text(), c.m_shown);

		const QString file = m_dir + "/switched-" + c.m_lang + ".rmxml";
		std::vector<Driver::Seen> seen = save({ c.m_goBack }, QString());
		ASSERT_EQ(seen.size(), 1u);
		EXPECT_TRUE(seen[0].m_text.contains(c.m_named)) << seen[0].m_text.toStdString();
		EXPECT_FALSE(QFileInfo::exists(file));
		EXPECT_EQ(m_window->focusWidget(), on);
		EXPECT_EQ(rh->text(), c.m_shown);

		// going on: the file without it, the field as a fresh window shows it
		seen = save({ c.m_goOn }, file);
		ASSERT_TRUE(QFileInfo::exists(file));
		EXPECT_FALSE(m_window->isProjectModified());
		click(on);
		EXPECT_EQ(rh->text(), c.m_default);
		EXPECT_EQ(freshWindowHumidity(file), rh->text());

		// switched on, the value is kept: no question, and a fresh window shows it
		GuiTest::typeAndReturn(rh, c.m_typed);
		seen = save({}, file);
		ASSERT_EQ(seen.size(), 2u);		// the file dialog and the note of the written file
		EXPECT_EQ(freshWindowHumidity(file), c.m_shown);
	}
}


// A number typed with more digits than six: the field, the project the run reads and the file
// Save writes hold the same number, a fresh window that loads the file shows the same text, and
// an edit beyond the sixth digit sets the "*"; in English and German.
TEST_F(SwitchedValueSaveWindowTest, EveryTypedDigitReachesTheFileAndAFreshWindow) {
	const struct Case {
		const char *		m_lang;
		QLocale::Language	m_locale;
		const char *		m_typed;
		const char *		m_retyped;
		double				m_value;
		double				m_revalue;
	} cases[] = {
		{ "en", QLocale::English, "15.0123456789", "15.01234567891", 15.0123456789, 15.01234567891 },
		{ "de", QLocale::German, "15,0123456789", "15,01234567891", 15.0123456789, 15.01234567891 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		useLanguage(c.m_lang, c.m_locale);
		QtExt::ValidatingLineEdit * area = named<QtExt::ValidatingLineEdit>("lineEditArea", page(Tab::TabGeometry));
		ASSERT_NE(area, nullptr);
		GuiTest::typeAndReturn(area, c.m_typed);
		EXPECT_EQ(m_window->project()->m_area, c.m_value);
		EXPECT_EQ(area->text(), c.m_typed);

		const QString file = m_dir + "/digits-" + c.m_lang + ".rmxml";
		save({}, file);
		RM::Database db;
		RM::Room saved;
		saved.readProjectFile(file, db);
		EXPECT_EQ(saved.m_area, c.m_value);
		{
			RoomModelDialog fresh;
			fresh.show();
			Driver driver;
			driver.add(Driver::chooseFile(file));
			fresh.buttonBar()->toolButtonLoad->click();
			EXPECT_EQ(fresh.inputPage(Tab::TabGeometry)->findChild<QtExt::ValidatingLineEdit *>("lineEditArea")->text(),
					  area->text());
		}
		QApplication::setActiveWindow(m_window.get());
		ASSERT_FALSE(m_window->isProjectModified());
		GuiTest::typeAndReturn(area, c.m_retyped);
		EXPECT_EQ(m_window->project()->m_area, c.m_revalue);
		EXPECT_TRUE(m_window->isProjectModified());
	}
}


// A refused text in a field that a switch then disabled is one click away: Save names it as
// switched off, not as a text that no longer applies.
TEST_F(SwitchedValueSaveWindowTest, ARefusedTextUnderASwitchedOffFieldIsNamedAsSwitchedOff) {
	const struct Case {
		const char *		m_lang;
		QLocale::Language	m_locale;
		const char *		m_switchedOff;
		const char *		m_noLonger;
		const char *		m_goOn;
	} cases[] = {
		{ "en", QLocale::English, "switched off", "no longer applies", "Go on" },
		{ "de", QLocale::German, "ausgeschaltet", "gilt nicht mehr", "Weiter" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		useLanguage(c.m_lang, c.m_locale);
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabAdvancedSettings));
		QCheckBox * on = balance(m_window.get());
		QtExt::ValidatingLineEdit * rh = humidity(m_window.get());
		click(on);
		ASSERT_TRUE(rh->isEnabled());
		GuiTest::typeAndReturn(rh, "35x");
		click(on);
		ASSERT_FALSE(rh->isEnabled());
		const std::vector<Driver::Seen> seen = save({ c.m_goOn }, m_dir + "/switched-off-" + c.m_lang + ".rmxml");
		ASSERT_FALSE(seen.empty());
		EXPECT_TRUE(seen[0].m_text.contains("35x")) << seen[0].m_text.toStdString();
		EXPECT_TRUE(seen[0].m_text.contains(c.m_switchedOff)) << seen[0].m_text.toStdString();
		EXPECT_FALSE(seen[0].m_text.contains(c.m_noLonger)) << seen[0].m_text.toStdString();
	}
}

} // namespace
