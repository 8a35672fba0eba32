// Button bar: buttons, their order and the commands they show, enabling during runs, and the
// language switch.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QToolButton>

#include <QtExt_LanguageHandler.h>

#include "ButtonBar.h"
#include "GuiTestHarness.h"
#include "WindowCommands.h"

namespace {

/*! The bar's buttons from top to bottom, as the layout holds them. */
std::vector<QToolButton *> buttonsInLayoutOrder(const ButtonBar & bar) {
	// Only tool buttons are kept: a layout item without a widget, or with a widget of another
	// class, gives null from the cast and is skipped, so the vector holds the buttons alone in the
	// layout's top-to-bottom order.
	std::vector<QToolButton *> buttons;
	QLayout * lay = bar.layout();
	for (int i = 0; i < lay->count(); ++i)
		if (QToolButton * btn = qobject_cast<QToolButton *>(lay->itemAt(i)->widget()))
			buttons.push_back(btn);
	return buttons;
}

// Looks up the language menu's entry by the id stored in its data; null when no entry carries that
// id.
QAction * languageAction(const ButtonBar & bar, const QString & langId) {
	for (QAction * a : bar.m_languageMenu->actions())
		if (a->data().toString() == langId)
			return a;
	return nullptr;
}

} // namespace


/*! A window's commands shown by its button bar. */
struct BarOfCommands {
	// Members are built in declaration order, so the window exists before the commands and the bar
	// that take its address.
	QWidget				m_window;
	// The gate lambda passes every gate, so enabling in these tests is left to setRunning and
	// setResultsPresent.
	WindowCommands		m_commands{ &m_window, [](WindowCommands::Gate) { return true; } };
	ButtonBar			m_bar{ &m_window };

	// Binds the bar's buttons to the commands' actions; the tests then find each action as the
	// button's default action.
	BarOfCommands() { m_bar.showCommands(m_commands); }
};


TEST(ButtonBarTest, FourteenButtonsInOrderShowTheirCommandsWithIconToolTipAndKey) {
	BarOfCommands w;
	ButtonBar & bar = w.m_bar;
	using C = WindowCommands;
	struct Expected {
		QToolButton *	m_button;
		const char *	m_toolTip;
		QKeySequence	m_shortcut;
		/*! The command it shows; NUM_COMMANDS: none (the language switch). */
		C::Command		m_command;
	};
	// Entries follow the expected layout order, since expected[i] is compared with the i-th button
	// found in the layout.
	const Expected expected[] = {
		{ bar.toolButtonAbout, "Shows information about the program.", QKeySequence(), C::About },
		{ bar.toolButtonNew, "Create a new default project (Ctrl + N).", QKeySequence("Ctrl+N"), C::New },
		{ bar.toolButtonLoad, "Loads a project (Ctrl + O).", QKeySequence("Ctrl+O"), C::Load },
		{ bar.toolButtonSave, "Saves current project (Ctrl + S).", QKeySequence("Ctrl+S"), C::Save },
		{ bar.toolButtonUpdate, "Triggers a recalculation (Ctrl + R).", QKeySequence("Ctrl+R"), C::Run },
		{ bar.toolButtonExport, "Exports calculation results.", QKeySequence(), C::ExportResults },
		{ bar.toolButtonReport, "Generates calculation report (Alt + R).", QKeySequence("Alt+R"), C::Report },
		{ bar.toolButtonEditRoom, "Switches to room edit mode.", QKeySequence(), C::EditRoom },
		{ bar.toolButtonEditMaterials, "Switches to material database edit mode.", QKeySequence(), C::EditMaterials },
		{ bar.toolButtonEditConstructions, "Switches to construction database edit mode.", QKeySequence(),
		  C::EditConstructions },
		{ bar.toolButtonEditWindows, "Switches to window database edit mode.", QKeySequence(), C::EditWindows },
		{ bar.toolButtonEditShadingTypes, "Switches to shading type database edit mode.", QKeySequence(), C::EditShadingTypes },
		{ bar.toolButtonSwitchLanguage, "Change currently used language.", QKeySequence(), C::NUM_COMMANDS },
		{ bar.toolButtonQuit, "Closes the program (asks for saving confirmation first).", QKeySequence(), C::Quit },
	};
	const std::vector<QToolButton *> buttons = buttonsInLayoutOrder(bar);
	// Stops the test here, so the loop never reads past the fourteen entries of expected.
	ASSERT_EQ(buttons.size(), 14u);
	for (size_t i = 0; i < buttons.size(); ++i) {
		const Expected & e = expected[i];
		EXPECT_EQ(buttons[i], e.m_button) << "position " << i + 1;
		EXPECT_EQ(e.m_button->toolTip(), e.m_toolTip);
		// the key is the command's, reaching the window; the button has none of its own
		EXPECT_TRUE(e.m_button->shortcut().isEmpty()) << e.m_toolTip;
		// NUM_COMMANDS marks the language switch, which opens a menu instead of showing a command
		// and must have no default action.
		if (e.m_command != C::NUM_COMMANDS) {
			QAction * a = w.m_commands.action(e.m_command);
			EXPECT_EQ(e.m_button->defaultAction(), a) << e.m_toolTip;
			EXPECT_EQ(a->shortcut(), e.m_shortcut) << e.m_toolTip;
			EXPECT_TRUE(w.m_window.actions().contains(a)) << e.m_toolTip;
			EXPECT_FALSE(a->text().isEmpty()) << e.m_toolTip;
		}
		else {
			EXPECT_EQ(e.m_button->defaultAction(), nullptr);
		}
		// A null pixmap at the requested size would mean the button's icon could not be found.
		EXPECT_FALSE(e.m_button->icon().pixmap(32, 32).isNull()) << e.m_toolTip;
		EXPECT_EQ(e.m_button->iconSize(), QSize(32, 32));
		EXPECT_TRUE(e.m_button->autoRaise());
	}
	// the model export has a key and no button
	EXPECT_EQ(w.m_commands.action(C::ExportModel)->shortcut(), QKeySequence("Ctrl+E"));
	// Every entry of the language menu must also carry an icon.
	for (QAction * a : bar.m_languageMenu->actions())
		EXPECT_FALSE(a->icon().pixmap(16, 16).isNull()) << a->text().toStdString();
}


// Only the commands enable the buttons: a run disables those on the project, results enable
// their export.
TEST(ButtonBarTest, ButtonsFollowTheirCommandsThroughRunsAndResults) {
	BarOfCommands w;
	ButtonBar & bar = w.m_bar;
	const std::vector<QToolButton *> onProject = { bar.toolButtonNew, bar.toolButtonLoad, bar.toolButtonSave,
		bar.toolButtonUpdate, bar.toolButtonExport, bar.toolButtonReport };
	// Buttons outside the six are always enabled; one of the six is enabled only while no run
	// goes, and Export also needs results. Example: running false, results false gives Save
	// enabled and Export disabled.
	const auto check = [&](bool running, bool results) {
		SCOPED_TRACE(QString("running %1, results %2").arg(running).arg(results).toStdString());
		for (QToolButton * btn : buttonsInLayoutOrder(bar)) {
			const bool inSix = std::find(onProject.begin(), onProject.end(), btn) != onProject.end();
			const bool enabled = !inSix || (!running && (btn != bar.toolButtonExport || results));
			EXPECT_EQ(btn->isEnabled(), enabled) << btn->toolTip().toStdString();
			if (btn->defaultAction() != nullptr) {
				EXPECT_EQ(btn->defaultAction()->isEnabled(), enabled) << btn->toolTip().toStdString();
			}
		}
		EXPECT_EQ(w.m_commands.action(WindowCommands::ExportModel)->isEnabled(), !running);
	};
	// no results to export at the start
	check(false, false);
	// For each results state a run starts and then ends, so every combination is checked and the
	// end of a run is seen to enable the buttons again.
	for (bool results : { false, true }) {
		w.m_commands.setResultsPresent(results);
		for (bool running : { true, false }) {
			w.m_commands.setRunning(running);
			check(running, results);
		}
	}
}


TEST(ButtonBarTest, LanguageSwitchStoresTheChoiceAndAnswersInIt) {
	// Clears the stored settings so that a language chosen by an earlier test cannot change the
	// outcome.
	GuiTest::clearSettings();
	ButtonBar bar(nullptr);
	struct Case {
		const char *	m_installed;
		const char *	m_chosen;
		const char *	m_title;
		const char *	m_text;
	};
	const Case cases[] = {
		{ "en", "de", "Sprache geändert", "Bitte starten Sie das Programm neu, um die gewählte Sprache zu aktivieren!" },
		{ "en", "en", "Language Changed", "Please restart the program to activate the selected language!" },
		{ "de", "en", "Language Changed", "Please restart the program to activate the selected language!" },
		{ "de", "de", "Sprache geändert", "Bitte starten Sie das Programm neu, um die gewählte Sprache zu aktivieren!" },
	};
	// The box answers in the chosen language, not the installed one: the first case installs
	// English, chooses German and expects the German title.
	for (const Case & c : cases) {
		QtExt::LanguageHandler::instance().installTranslator(c.m_installed);
		GuiTest::ModalDialogDriver driver;
		// Ok closes the modal box, so trigger() returns and exactly one box has been seen.
		driver.add(GuiTest::ModalDialogDriver::press(QDialogButtonBox::Ok));
		languageAction(bar, c.m_chosen)->trigger();
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, QString::fromUtf8(c.m_title));
		EXPECT_EQ(driver.m_seen[0].m_text, QString::fromUtf8(c.m_text));
		EXPECT_EQ(QtExt::LanguageHandler::langId(), c.m_chosen);
	}
	// Restores English so that later tests find English texts.
	QtExt::LanguageHandler::instance().installTranslator("en");
}


TEST(ButtonBarTest, LanguageButtonPopsUpTheMenuAtTheButton) {
	ButtonBar bar(nullptr);
	// The bar must be shown for mapToGlobal and the popup's position to be meaningful;
	// processEvents lets the menu appear.
	bar.show();
	bar.toolButtonSwitchLanguage->click();
	QApplication::processEvents();
	EXPECT_TRUE(bar.m_languageMenu->isVisible());
	// Only x is compared: the menu's left edge lines up with the button's left edge.
	EXPECT_EQ(bar.m_languageMenu->pos().x(), bar.toolButtonSwitchLanguage->mapToGlobal(QPoint(0, 0)).x());
	bar.m_languageMenu->close();
}
