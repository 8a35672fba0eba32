// Advanced settings page: each edit typed and finished with Return changes its room value with
// the page's conversion; refused entries leave the room alone; the output options and the
// moisture switch.
#include <gtest/gtest.h>

#include "GuiTestHarness.h"

#include <cmath>

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <BVX_Exception.h>
#include <QtExt_ValidatingLineEdit.h>
#include <QtExt_UserNumber.h>
#include <RM_Room.h>
#include <RM_ValueChecks.h>

#include "AdvancedSettingsInputWidget.h"
#include "OutputOptions.h"

namespace {

// Each test gets a page bound to m_room, which the tests read and change directly; the starting
// values lie inside every field's range, so each field starts accepted.
class AdvancedSettingsTest : public ::testing::Test {
protected:
	void SetUp() override {
		GuiTest::clearSettings();
		// The C locale gives '.' as decimal point for the first updateInput; TearDown resets it
		// because some cases switch the default locale.
		QLocale::setDefault(QLocale::c());
		m_room.m_TInitial = 20;
		m_room.m_RHInitial = 0.5;
		m_room.m_gammaHC = 0.5;
		m_room.m_gammaRad = 0.5;
		m_room.m_moistureBalanceEnabled = true;
		// The page keeps a pointer to m_room: m_room is declared first, so it is destroyed after
		// the page.
		m_page.reset(new AdvancedSettingsInputWidget(nullptr, &m_room));
		m_page->updateInput();
	}
	void TearDown() override {
		QLocale::setDefault(QLocale::c());
	}

	QtExt::ValidatingLineEdit * edit(const char * name) {
		return m_page->findChild<QtExt::ValidatingLineEdit *>(name);
	}
	QCheckBox * box(const char * name) {
		return m_page->findChild<QCheckBox *>(name);
	}

	RM::Room										m_room;
	std::unique_ptr<AdvancedSettingsInputWidget>	m_page;
};

// One typed entry: the field's object name, the locale name, the text typed, the room member it
// writes (pointer to member), the value expected there and the text the field shows afterwards
// (empty where the case does not compare it).
struct EditCase {
	const char *	m_edit;
	const char *	m_locale;
	const char *	m_typed;
	double			RM::Room::* m_member;
	double			m_stored;
	const char *	m_shown;
};

TEST_F(AdvancedSettingsTest, AcceptedEntriesAreStoredAndShown) {
	const EditCase cases[] = {
		{ "lineEditInitialT", "C", "100", &RM::Room::m_TInitial, 100, "100.00" },
		{ "lineEditInitialT", "C", "-100", &RM::Room::m_TInitial, -100, "-100.00" },
		{ "lineEditInitialT", "C", "21.5", &RM::Room::m_TInitial, 21.5, "21.50" },
		{ "lineEditInitialRH", "C", "55", &RM::Room::m_RHInitial, 0.55, "55.0" },
		{ "lineEditInitialRH", "de_DE", "55", &RM::Room::m_RHInitial, 0.55, "55,0" },
		{ "lineEditInitialRH", "de_DE", "62,5", &RM::Room::m_RHInitial, 0.625, "62,5" },
		{ "lineEditGammaHC", "C", "40", &RM::Room::m_gammaHC, 0.4, "40" },
		{ "lineEditGammaRad", "C", "0", &RM::Room::m_gammaRad, 0, "0" },
		{ "lineEditGammaRad", "C", "100", &RM::Room::m_gammaRad, 1, "100" },
	};
	for (const EditCase & c : cases) {
		SCOPED_TRACE(std::string(c.m_edit) + " " + c.m_locale + " " + c.m_typed);
		// The locale is set before updateInput, so the fields are reformatted and then read in it:
		// with de_DE, "62,5" is stored as 0.625 and shown as "62,5".
		QLocale::setDefault(QLocale(c.m_locale));
		m_page->updateInput();
		GuiTest::typeAndReturn(edit(c.m_edit), c.m_typed);
		// EXPECT_DOUBLE_EQ allows a few units of rounding, since the percent fields divide by 100
		// (55 becomes 0.55, which is not exact in binary).
		EXPECT_DOUBLE_EQ(m_room.*c.m_member, c.m_stored);
		EXPECT_EQ(edit(c.m_edit)->text(), QString(c.m_shown));
		EXPECT_TRUE(edit(c.m_edit)->isValid());
	}
}

// The fields show fewer digits than a typed value may hold: leaving a field after Return, or
// after a refresh, must not store the rounded text.
TEST_F(AdvancedSettingsTest, LeavingAFieldKeepsTheValueBehindItsRoundedText) {
	m_page->show();
	// Only the active window gets focus changes, so the mouse clicks below can take the focus from
	// a field and end its edit.
	QApplication::setActiveWindow(m_page.get());
	ASSERT_TRUE(QTest::qWaitForWindowActive(m_page.get()));
	const EditCase cases[] = {
		{ "lineEditInitialRH", "C", "0.25", &RM::Room::m_RHInitial, 0.0025, "" },
		{ "lineEditInitialT", "C", "20.125", &RM::Room::m_TInitial, 20.125, "" },
		{ "lineEditGammaHC", "C", "33.3333333", &RM::Room::m_gammaHC, 0.333333333, "" },
	};
	for (const EditCase & c : cases) {
		SCOPED_TRACE(c.m_edit);
		// A second field to click into; leaving c.m_edit this way ends its edit without Return.
		const char * other = std::string(c.m_edit) == "lineEditGammaRad" ? "lineEditGammaHC" : "lineEditGammaRad";
		QTest::mouseClick(edit(c.m_edit), Qt::LeftButton);
		GuiTest::typeAndReturn(edit(c.m_edit), c.m_typed);
		// The typed value holds more digits than the field shows (0.25 % is stored as 0.0025), so
		// reading back the rounded text would change it.
		ASSERT_DOUBLE_EQ(m_room.*c.m_member, c.m_stored);
		const double stored = m_room.*c.m_member;
		QTest::mouseClick(edit(other), Qt::LeftButton);
		// Compared exactly: leaving the field must keep the stored value bit for bit.
		EXPECT_EQ(m_room.*c.m_member, stored) << "left after Return";
		// The refresh rewrites the field's text from the room; clicking in and out again must
		// still leave the value untouched.
		m_page->updateInput();
		QTest::mouseClick(edit(c.m_edit), Qt::LeftButton);
		QTest::mouseClick(edit(other), Qt::LeftButton);
		EXPECT_EQ(m_room.*c.m_member, stored) << "left after a refresh";
	}
}


TEST_F(AdvancedSettingsTest, RefusedEntriesLeaveTheRoomAndMarkTheField) {
	// the ranges the run checks: a temperature from -100 to 200 C, fractions shown in percent
	struct Refused { const char * m_edit; const char * m_typed; const char * m_tip; };
	const char * percent = "Please enter a percentage (0 .. 100 %)!";
	const char * initialT = "Please enter an initial temperature in [C] (-100 .. 200)!";
	const Refused cases[] = {
		{ "lineEditInitialT", "200.5", initialT },
		{ "lineEditInitialT", "-100.5", initialT },
		{ "lineEditInitialT", "nan", initialT },
		{ "lineEditInitialRH", "100.1", "Please enter a relative humidity as percentage (0 .. 100 %)!" },
		{ "lineEditInitialRH", "abc", "Please enter a relative humidity as percentage (0 .. 100 %)!" },
		{ "lineEditGammaHC", "-0.1", percent },
		{ "lineEditGammaHC", "inf", percent },
		{ "lineEditGammaRad", "101", percent },
	};
	for (const Refused & c : cases) {
		SCOPED_TRACE(std::string(c.m_edit) + " " + c.m_typed);
		m_page->updateInput();
		// The whole room is copied so that the checks below show no field wrote anything.
		const RM::Room before = m_room;
		GuiTest::typeAndReturn(edit(c.m_edit), c.m_typed);
		EXPECT_EQ(m_room.m_TInitial, before.m_TInitial);
		EXPECT_EQ(m_room.m_RHInitial, before.m_RHInitial);
		EXPECT_EQ(m_room.m_gammaHC, before.m_gammaHC);
		EXPECT_EQ(m_room.m_gammaRad, before.m_gammaRad);
		EXPECT_FALSE(edit(c.m_edit)->isValid());
		// A refused text stays in the field as typed, so the user can correct it.
		EXPECT_EQ(edit(c.m_edit)->text(), QString(c.m_typed));
		// a text that is no number: the number reader's reason, else the field's range
		const QString reason = QtExt::refusedNumberMessage(c.m_typed);
		EXPECT_EQ(edit(c.m_edit)->toolTip(), reason.isEmpty() ? QString(c.m_tip) : reason);
	}
}


// The field takes what the run takes, at its limits, and the run refuses what the field refuses.
TEST_F(AdvancedSettingsTest, FieldRangesAreTheRangesOfTheRun) {
	// m_factor turns the typed text into the stored value: 1 for the temperature, 0.01 for the
	// percent fields, so "100" is stored as 1.
	struct Case { const char * m_edit; double RM::Room::* m_member; double m_factor; std::vector<const char *> m_taken;
				  std::vector<const char *> m_refused; const char * m_runField; } cases[] = {
		{ "lineEditInitialT", &RM::Room::m_TInitial, 1, { "-100", "200", "150" }, { "-100.01", "200.01" }, "'TInitial'" },
		{ "lineEditInitialRH", &RM::Room::m_RHInitial, 0.01, { "0", "100" }, { "-0.01", "100.01" }, "'RHInitial'" },
		{ "lineEditGammaHC", &RM::Room::m_gammaHC, 0.01, { "0", "100" }, { "-0.01", "100.01" }, "'GammaHC'" },
		{ "lineEditGammaRad", &RM::Room::m_gammaRad, 0.01, { "0", "100" }, { "-0.01", "100.01" }, "'GammaRad'" },
	};
	for (const Case & c : cases) {
		for (const char * typed : c.m_taken) {
			SCOPED_TRACE(std::string(c.m_edit) + " takes " + typed);
			GuiTest::typeAndReturn(edit(c.m_edit), typed);
			EXPECT_DOUBLE_EQ(m_room.*c.m_member, QString(typed).toDouble()*c.m_factor);
			// A value the field takes must also pass the run's own check of the room.
			EXPECT_NO_THROW(RM::checkRoomValues(m_room));
		}
		for (const char * typed : c.m_refused) {
			SCOPED_TRACE(std::string(c.m_edit) + " refuses " + typed);
			const double before = m_room.*c.m_member;
			GuiTest::typeAndReturn(edit(c.m_edit), typed);
			EXPECT_EQ(m_room.*c.m_member, before);
			// the same value from a file: refused by the run, naming the field
			RM::Room fromFile = m_room;
			// The refused value is put into a copy of the room directly, as a project file could
			// hold it, bypassing the field.
			fromFile.*c.m_member = QString(typed).toDouble()*c.m_factor;
			try {
				RM::checkRoomValues(fromFile);
				ADD_FAILURE() << "the run takes it";
			}
			catch (BVX::Exception & ex) {
				// The run's message stack must name the field in quotes, such as 'GammaHC'.
				EXPECT_NE(ex.msgStack().find(c.m_runField), std::string::npos) << ex.msgStack();
			}
		}
	}
}


// The fields round as they show: 18.256 becomes "18.26" (two decimals), 0.4567 becomes "45.7"
// (percent, one decimal), 0.333 becomes "33.3", and 0.25 becomes "25" without decimals.
TEST_F(AdvancedSettingsTest, UpdateInputFormatsTheRoomValues) {
	m_room.m_TInitial = 18.256;
	m_room.m_RHInitial = 0.4567;
	m_room.m_gammaHC = 0.333;
	m_room.m_gammaRad = 0.25;
	m_page->updateInput();
	EXPECT_EQ(edit("lineEditInitialT")->text(), QString("18.26"));
	EXPECT_EQ(edit("lineEditInitialRH")->text(), QString("45.7"));
	EXPECT_EQ(edit("lineEditGammaHC")->text(), QString("33.3"));
	EXPECT_EQ(edit("lineEditGammaRad")->text(), QString("25"));
}

TEST_F(AdvancedSettingsTest, OutputOptionsStartOffAndWriteTheirKeys) {
	EXPECT_FALSE(box("checkBoxHeatLoadsPerFloorArea")->isChecked());
	EXPECT_FALSE(box("checkBoxENPlotWithoutOccupancy")->isChecked());
	const std::pair<const char *, bool (*)()> options[] = {
		{ "checkBoxHeatLoadsPerFloorArea", &OutputOptions::heatLoadsPerFloorArea },
		{ "checkBoxENPlotWithoutOccupancy", &OutputOptions::enPlotWithoutOccupancy },
	};
	for (const auto & o : options) {
		SCOPED_TRACE(o.first);
		// Each click must emit outputUpdateNeeded once, so two clicks give a count of 2.
		QSignalSpy spy(m_page.get(), &AdvancedSettingsInputWidget::outputUpdateNeeded);
		const RM::Room before = m_room;
		box(o.first)->click();
		EXPECT_TRUE(o.second());
		box(o.first)->click();
		EXPECT_FALSE(o.second());
		EXPECT_EQ(spy.count(), 2);
		// The output options must leave the project's moisture switch alone.
		EXPECT_EQ(m_room.m_moistureBalanceEnabled, before.m_moistureBalanceEnabled);
	}
	// a stored option is read by a new page
	OutputOptions::setENPlotWithoutOccupancy(true);
	// The new page reads the stored options when it is built: the option set above shows checked,
	// the other one does not.
	AdvancedSettingsInputWidget page(nullptr, &m_room);
	EXPECT_TRUE(page.findChild<QCheckBox *>("checkBoxENPlotWithoutOccupancy")->isChecked());
	EXPECT_FALSE(page.findChild<QCheckBox *>("checkBoxHeatLoadsPerFloorArea")->isChecked());
}

TEST_F(AdvancedSettingsTest, MoistureSwitch) {
	// The room starts with the moisture balance on, so the first click turns it off and the signal
	// carries false.
	QSignalSpy spy(m_page.get(), &AdvancedSettingsInputWidget::enableMoistureBalanceInputs);
	box("checkBoxEnableMoistureBalance")->click();
	EXPECT_FALSE(m_room.m_moistureBalanceEnabled);
	EXPECT_FALSE(edit("lineEditInitialRH")->isEnabled());
	EXPECT_FALSE(m_page->findChild<QLabel *>("labelInitialRH")->isEnabled());
	ASSERT_EQ(spy.count(), 1);
	EXPECT_FALSE(spy.at(0).at(0).toBool());

	box("checkBoxEnableMoistureBalance")->click();
	EXPECT_TRUE(m_room.m_moistureBalanceEnabled);
	EXPECT_TRUE(edit("lineEditInitialRH")->isEnabled());
	ASSERT_EQ(spy.count(), 2);
	EXPECT_TRUE(spy.at(1).at(0).toBool());

	// DIN mode: the document switched the balance off, the page shows it locked; back in
	// the user mode unlocked with the balance the document gave back
	m_room.m_moistureBalanceEnabled = false;
	// DIN mode locks the check box and the humidity field; the page signals the balance state it
	// shows (false), which makes a third signal.
	m_page->setMoistureBalanceDisabled(true);
	EXPECT_FALSE(box("checkBoxEnableMoistureBalance")->isEnabled());
	EXPECT_FALSE(box("checkBoxEnableMoistureBalance")->isChecked());
	EXPECT_FALSE(edit("lineEditInitialRH")->isEnabled());
	ASSERT_EQ(spy.count(), 3);
	EXPECT_FALSE(spy.at(2).at(0).toBool());
	m_room.m_moistureBalanceEnabled = true;
	m_page->setMoistureBalanceDisabled(false);
	EXPECT_TRUE(box("checkBoxEnableMoistureBalance")->isEnabled());
	EXPECT_TRUE(box("checkBoxEnableMoistureBalance")->isChecked());
	EXPECT_TRUE(edit("lineEditInitialRH")->isEnabled());
	ASSERT_EQ(spy.count(), 4);
	EXPECT_TRUE(spy.at(3).at(0).toBool());
	// shown as it is: no signal, no change of the room
	m_page->setMoistureBalanceDisabled(false);
	EXPECT_TRUE(m_room.m_moistureBalanceEnabled);
	EXPECT_EQ(spy.count(), 4);
}

TEST_F(AdvancedSettingsTest, LoadingAProjectWithoutMoistureBalance) {
	QSignalSpy spy(m_page.get(), &AdvancedSettingsInputWidget::enableMoistureBalanceInputs);
	m_room.m_moistureBalanceEnabled = false;
	m_page->updateInput();
	EXPECT_FALSE(box("checkBoxEnableMoistureBalance")->isChecked());
	EXPECT_FALSE(edit("lineEditInitialRH")->isEnabled());
	// updateInput may emit more than once; only the last signal, which carries the room's state
	// off, matters.
	ASSERT_GE(spy.count(), 1);
	EXPECT_FALSE(spy.last().at(0).toBool());
}

} // namespace
