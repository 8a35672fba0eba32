// Main window: structure, page switching, tab reactions to the project and the update check answer.
#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <QtExt_AutoUpdater.h>
#include <QtExt_LanguageHandler.h>

#include <RM_Climate.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "LoopbackHttpServer.h"
#include "ProjectDocument.h"
#include "RoomModelDialog.h"

namespace {

// Fixture on top of MainWindowTest, which supplies m_window, m_dir and createWindow. Its helpers
// turn the tab widget and the button bar into plain values, so each test compares lists and flags
// instead of widgets.
class RoomModelDialogTest : public GuiTest::MainWindowTest {
protected:

	// Reads the titles of the tabs the input tab widget holds now, in their order. A removed tab
	// is simply absent, so comparing with ALL_TABS checks both which tabs are present and where
	// they sit.
	QStringList tabTitles() const {
		QStringList titles;
		for (int i = 0; i < m_window->inputTabs()->count(); ++i)
			titles << m_window->inputTabs()->tabText(i);
		return titles;
	}

	// Finds the tab through its page, not through a fixed index, because indices shift when the
	// moisture tab comes and goes. A page that is not in the widget gives index -1, and
	// QTabWidget::isTabEnabled returns false for it, so a removed tab reads as disabled.
	bool tabEnabled(RoomModelDialog::InputTab tab) const {
		QTabWidget * tabs = m_window->inputTabs();
		return tabs->isTabEnabled(tabs->indexOf(m_window->inputPage(tab)));
	}

	/*! Current page and the down state of Edit room and of the four database buttons. */
	struct PageState {
		int		m_page;
		// Order: 0 Edit room, 1 materials, 2 constructions, 3 windows, 4 shading types, as filled
		// in by pageState.
		bool	m_down[5];
	};

	// Takes one snapshot of the stacked page and all five down flags, so a test step can compare
	// the whole bar at once.
	PageState pageState() const {
		ButtonBar * bar = m_window->buttonBar();
		return { m_window->pageStack()->currentIndex(),
				 { bar->toolButtonEditRoom->isDown(), bar->toolButtonEditMaterials->isDown(),
				   bar->toolButtonEditConstructions->isDown(), bar->toolButtonEditWindows->isDown(),
				   bar->toolButtonEditShadingTypes->isDown() } };
	}

};

// The full tab order with the moisture tab shown: Moisture Loads sits between Shading Control and
// Advanced Settings, and that is the place the tests expect it to return to.
const QStringList ALL_TABS = {
	"Geometry and Climate", "Heating", "Cooling", "Mechanical Ventilation", "Infiltration",
	"Internal gains (equipment)", "Internal gains (occupancy)", "Shading Control", "Moisture Loads",
	"Advanced Settings"
};

} // namespace


// The stack holds five pages, and a new window starts on the room page.
TEST_F(RoomModelDialogTest, TitleTabsAndPages) {
	EXPECT_EQ(m_window->windowTitle(), "Caldoryne - The Thermal Room Model - Version 3.2");
	EXPECT_EQ(m_window->pageStack()->count(), 5);
	EXPECT_EQ(m_window->pageStack()->currentIndex(), int(RoomModelDialog::PageRoom));

	// the default project has no moisture balance: its tab is not shown
	QStringList expected = ALL_TABS;
	// removeAll drops the single moisture entry and keeps the other nine in their order.
	expected.removeAll("Moisture Loads");
	EXPECT_FALSE(m_window->project()->m_moistureBalanceEnabled);
	EXPECT_EQ(tabTitles(), expected);
}


// show() comes before initialResize() and processEvents(), so the frame geometry read below is the
// one the window manager has applied.
TEST_F(RoomModelDialogTest, InitialResizeCentresTwoThirdsOfThePrimaryScreen) {
	m_window->show();
	m_window->initialResize();
	QApplication::processEvents();
	// the offscreen screen is 800 x 600: two thirds are 532 x 400, unless the window's
	// minimum size (the fourteen buttons of the bar) asks for more
	const QRect screen = QGuiApplication::primaryScreen()->geometry();
	// The expected sizes below rest on this 800 x 600 screen, so a different screen stops the test
	// here.
	ASSERT_EQ(screen.size(), QSize(800, 600));
	const QSize minimum = m_window->minimumSizeHint();
	// The expected size is (800 / 3) * 2 = 266 * 2 = 532 by 400: the integer division comes before
	// the multiplication, as the full-HD test below spells out.
	EXPECT_EQ(m_window->width(), qMax(532, minimum.width()));
	EXPECT_EQ(m_window->height(), qMax(400, minimum.height()));
	const QRect frame = m_window->frameGeometry();
	// A frame wider than the screen cannot be centred without its left edge going off the screen,
	// so in that case the left edge is expected to sit at the screen's left. The tolerance of 1
	// allows for rounding an odd difference.
	if (frame.width() <= screen.width())
		EXPECT_NEAR(frame.center().x(), screen.center().x(), 1);
	else
		EXPECT_EQ(frame.left(), screen.left()) << "the title bar stays on the screen";
	if (frame.height() <= screen.height())
		EXPECT_NEAR(frame.center().y(), screen.center().y(), 1);
	else
		EXPECT_EQ(frame.top(), screen.top()) << "the title bar stays on the screen";
}


TEST_F(RoomModelDialogTest, MinimumSizeFitsTwoThirdsOfAFullHdScreenInBothLanguages) {
	// what initialResize asks of a 1920 x 1080 screen, where the minimum size plays no part
	const QRect screen(0, 0, 1920, 1080);
	// (1920 / 3) * 2 = 640 * 2 = 1280 and (1080 / 3) * 2 = 360 * 2 = 720, so the window must fit
	// 1280 x 720 in each language.
	const QSize size((screen.width() / 3) * 2, (screen.height() / 3) * 2);
	EXPECT_EQ(size, QSize(1280, 720));
	// The translator is installed before the window is built, so the widgets are sized with the
	// translated texts.
	for (const char * lang : { "en", "de" }) {
		QtExt::LanguageHandler::instance().installTranslator(lang);
		RoomModelDialog w;
		// With the moisture tab added, all ten tabs are measured.
		w.onEnableMoistureBalanceInputs(true);	// every tab
		EXPECT_LE(w.minimumSizeHint().height(), 720) << lang;
		EXPECT_LE(w.minimumSizeHint().width(), 1280) << lang;
	}
	// Puts English back, so later tests in the same process see the texts they compare against.
	QtExt::LanguageHandler::instance().installTranslator("en");
}


// Switching on or off twice in a row must change nothing the second time: no duplicate tab and no
// second removal.
TEST_F(RoomModelDialogTest, MoistureTabLeavesAndReturnsBeforeAdvancedSettings) {
	m_window->onEnableMoistureBalanceInputs(true);
	EXPECT_EQ(tabTitles(), ALL_TABS);
	m_window->onEnableMoistureBalanceInputs(true);
	EXPECT_EQ(tabTitles(), ALL_TABS) << "a second switch-on adds no second tab";
	m_window->onEnableMoistureBalanceInputs(false);
	// Nine is the ten of ALL_TABS less the moisture tab.
	EXPECT_EQ(tabTitles().size(), 9);
	EXPECT_FALSE(tabTitles().contains("Moisture Loads"));
	m_window->onEnableMoistureBalanceInputs(false);
	EXPECT_EQ(tabTitles().size(), 9);
	m_window->onEnableMoistureBalanceInputs(true);
	EXPECT_EQ(tabTitles(), ALL_TABS);
	// A tab that comes back is enabled as well as shown.
	EXPECT_TRUE(tabEnabled(RoomModelDialog::TabMoistureLoads));
}


TEST_F(RoomModelDialogTest, MoistureSwitchOfTheSettingsPageMovesTheMoistureTab) {
	// Looks the box up by its object name; the ASSERT stops the test when no such child exists.
	QCheckBox * box = m_window->findChild<QCheckBox *>("checkBoxEnableMoistureBalance");
	ASSERT_NE(box, nullptr);
	// The default project has the moisture balance off, so the first click switches it on.
	ASSERT_FALSE(box->isChecked());
	box->click();
	EXPECT_TRUE(m_window->project()->m_moistureBalanceEnabled);
	EXPECT_EQ(tabTitles(), ALL_TABS);
	box->click();
	EXPECT_FALSE(m_window->project()->m_moistureBalanceEnabled);
	EXPECT_FALSE(tabTitles().contains("Moisture Loads"));
	box->click();
	EXPECT_EQ(tabTitles(), ALL_TABS) << "back before Advanced Settings";
}


TEST_F(RoomModelDialogTest, PageSwitchingByTheEditButtons) {
	ButtonBar * bar = m_window->buttonBar();
	struct Case {
		QToolButton *	m_button;
		int				m_page;
		bool			m_down[5];
	};
	// each click from the state the previous one left
	const Case cases[] = {
		{ bar->toolButtonEditMaterials,		RoomModelDialog::PageMaterials,		{ false, true, false, false, false } },
		{ bar->toolButtonEditMaterials,		RoomModelDialog::PageRoom,			{ true, false, false, false, false } },
		{ bar->toolButtonEditConstructions,	RoomModelDialog::PageConstructions,	{ false, false, true, false, false } },
		{ bar->toolButtonEditWindows,		RoomModelDialog::PageWindows,		{ false, false, false, true, false } },
		{ bar->toolButtonEditShadingTypes,	RoomModelDialog::PageShadingTypes,	{ false, false, false, false, true } },
		{ bar->toolButtonEditRoom,			RoomModelDialog::PageRoom,			{ true, false, false, false, false } },
		{ bar->toolButtonEditRoom,			RoomModelDialog::PageRoom,			{ true, false, false, false, false } },
		{ bar->toolButtonEditShadingTypes,	RoomModelDialog::PageShadingTypes,	{ false, false, false, false, true } },
		{ bar->toolButtonEditShadingTypes,	RoomModelDialog::PageRoom,			{ true, false, false, false, false } },
	};
	PageState start = pageState();
	EXPECT_EQ(start.m_page, int(RoomModelDialog::PageRoom));
	EXPECT_TRUE(start.m_down[0]);
	int step = 0;
	for (const Case & c : cases) {
		c.m_button->click();
		PageState s = pageState();
		EXPECT_EQ(s.m_page, c.m_page) << "step " << step;
		for (int b = 0; b < 5; ++b)
			EXPECT_EQ(s.m_down[b], c.m_down[b]) << "step " << step << ", button " << b;
		++step;
	}
}


TEST_F(RoomModelDialogTest, ChosenLocationBecomesTheProjectsAndTheRegionStays) {
	// the region is derived by the geometry page in the DIN mode only, from the file's city
	RM::DIN4108_2Assessment & din = m_window->project()->m_din4108_2Assessment;
	// A nonzero region, set so the test can see that changing the location leaves it alone.
	din.m_climateRegion = 2;
	QComboBox * locations = m_window->findChild<QComboBox *>("comboBoxLocation");
	ASSERT_NE(locations, nullptr);
	const QString before = m_window->project()->m_climateDataPath;
	locations->setFocus();
	// One key step moves to a neighbouring entry, chosen as a user would choose it: down from the
	// first entry, up from any other. The ASSERT_NE below stops the test if no other path was
	// chosen.
	QTest::keyClick(locations, locations->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
	const QString chosen = locations->currentData().toString();
	ASSERT_NE(chosen, before);
	EXPECT_EQ(m_window->project()->m_climateDataPath, chosen);
	EXPECT_EQ(m_window->climate()->m_currentClimateDataFile, chosen);
	EXPECT_EQ(din.m_climateRegion, 2);
}


TEST_F(RoomModelDialogTest, CalculationModeEnablesTheLoadTabs) {
	// switched on through the settings page, which shows the moisture tab
	m_window->findChild<QCheckBox *>("checkBoxEnableMoistureBalance")->setChecked(true);
	ASSERT_TRUE(m_window->project()->m_moistureBalanceEnabled);
	RM::DIN4108_2Assessment & din = m_window->project()->m_din4108_2Assessment;
	// Under an active assessment, type 1 disables the shading tab, as the table of the next test
	// shows.
	din.m_shadingControlType = 1;

	const RoomModelDialog::InputTab loadTabs[] = {
		RoomModelDialog::TabHeating, RoomModelDialog::TabCooling, RoomModelDialog::TabMechanicalVentilation,
		RoomModelDialog::TabInfiltration, RoomModelDialog::TabEquipment, RoomModelDialog::TabOccupancy
	};

	m_window->document()->setDinMode(true);
	EXPECT_TRUE(din.m_active);
	for (RoomModelDialog::InputTab t : loadTabs)
		EXPECT_FALSE(tabEnabled(t)) << t;
	// the DIN mode switches the moisture balance off, which removes its tab
	EXPECT_FALSE(m_window->project()->m_moistureBalanceEnabled);
	// -1 means the moisture page is no longer in the tab widget at all, not merely disabled.
	EXPECT_EQ(m_window->inputTabs()->indexOf(m_window->inputPage(RoomModelDialog::TabMoistureLoads)), -1);
	EXPECT_TRUE(tabEnabled(RoomModelDialog::TabGeometry));
	EXPECT_TRUE(tabEnabled(RoomModelDialog::TabAdvancedSettings));
	EXPECT_FALSE(tabEnabled(RoomModelDialog::TabShadingControl));

	// shown again, now without the moisture tab: the advanced settings stay reachable
	m_window->onCalculationModeChanged(true);
	EXPECT_TRUE(tabEnabled(RoomModelDialog::TabAdvancedSettings));

	m_window->document()->setDinMode(false);
	EXPECT_FALSE(din.m_active);
	for (RoomModelDialog::InputTab t : loadTabs)
		EXPECT_TRUE(tabEnabled(t)) << t;
	EXPECT_TRUE(tabEnabled(RoomModelDialog::TabShadingControl));
}


// Cases: with the assessment inactive the tab is enabled for every type; with it active, only type
// 3 of 0 to 3 enables it.
TEST_F(RoomModelDialogTest, ShadingControlTabByAssessmentAndType) {
	struct Case {
		bool	m_active;
		int		m_type;
		bool	m_enabled;
	};
	const Case cases[] = {
		{ false, 0, true }, { false, 3, true }, { true, 0, false }, { true, 1, false },
		{ true, 2, false }, { true, 3, true }
	};
	for (const Case & c : cases) {
		// updateShadingControl is handed only the type; the assessment flag is set directly on the
		// project first.
		m_window->project()->m_din4108_2Assessment.m_active = c.m_active;
		m_window->updateShadingControl(c.m_type);
		EXPECT_EQ(tabEnabled(RoomModelDialog::TabShadingControl), c.m_enabled)
			<< "active " << c.m_active << ", type " << c.m_type;
	}
}


TEST_F(RoomModelDialogTest, EscapeChangesNothing) {
	m_window->show();
	m_window->buttonBar()->toolButtonEditWindows->click();
	// Index 2 is Cooling while the moisture tab is hidden.
	m_window->inputTabs()->setCurrentIndex(2);
	// Escape goes to the window itself; the window must stay visible and keep both its page and
	// its tab.
	QTest::keyClick(m_window.get(), Qt::Key_Escape);
	QApplication::processEvents();
	EXPECT_TRUE(m_window->isVisible());
	EXPECT_EQ(m_window->pageStack()->currentIndex(), int(RoomModelDialog::PageWindows));
	EXPECT_EQ(m_window->inputTabs()->currentIndex(), 2);
}


TEST_F(RoomModelDialogTest, AboutDialogIsMadeOnceAndQuitClosesTheWindow) {
	m_window->show();
	std::vector<QWidget *> dialogs;
	GuiTest::ModalDialogDriver driver;
	for (int i = 0; i < 2; ++i) {
		// Each entry handles one modal dialog: it records the widget, then rejects it so the click
		// returns.
		driver.add(GuiTest::ModalDialogDriver::inspectThen([&](QWidget * w) { dialogs.push_back(w); },
														   GuiTest::ModalDialogDriver::reject()));
		m_window->buttonBar()->toolButtonAbout->click();
	}
	ASSERT_EQ(dialogs.size(), 2u);
	// The same pointer for both clicks shows the about dialog is built once and then reused.
	EXPECT_EQ(dialogs[0], dialogs[1]);
	EXPECT_EQ(dialogs[0]->parentWidget(), m_window.get());

	// the model export is reached by Ctrl+E
	bool exportAction = false;
	for (QAction * a : m_window->actions())
		exportAction |= a->shortcut() == QKeySequence("Ctrl+E") && a->text() == "Export model...";
	EXPECT_TRUE(exportAction);

	m_window->buttonBar()->toolButtonQuit->click();
	EXPECT_FALSE(m_window->isVisible());
}


TEST_F(RoomModelDialogTest, LoadedProjectReplacesTheEditedOneAndFailuresKeepIt) {
	const QString office = GuiTest::sourceDir() + "/resources/examples/Office_SouthFacade.rmxml";
	m_window->buttonBar()->toolButtonEditMaterials->click();
	// The pointer is kept before loading to show that the load fills the same Room object instead
	// of replacing it.
	RM::Room * edited = m_window->project();
	ASSERT_TRUE(m_window->loadProject(office, true));
	EXPECT_EQ(m_window->project(), edited) << "the pages keep pointing into the same project";
	EXPECT_EQ(edited->m_projectFilePath, office);
	// After a load, the title gets the loaded file's name appended.
	EXPECT_EQ(m_window->windowTitle(), "Caldoryne - The Thermal Room Model - Version 3.2 - Office_SouthFacade.rmxml");
	EXPECT_EQ(m_window->pageStack()->currentIndex(), int(RoomModelDialog::PageRoom));
	EXPECT_TRUE(m_window->buttonBar()->toolButtonEditRoom->isDown());
	// the office runs with the moisture balance: its tab is shown
	EXPECT_EQ(edited->m_moistureBalanceEnabled, tabTitles().contains("Moisture Loads"));
	const double area = edited->m_area;

	const QString broken = m_dir + "/broken.rmxml";
	{
		QFile f(broken);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		// The file stops after opening tags that are never closed, so reading it fails even though
		// it begins as valid XML.
		f.write("<?xml version=\"1.0\"?>\n<RoomModelProject Version=\"3.2.2\"><Room><Geometry>");
	}
	struct Case {
		QString		m_file;
		bool		m_silent;
		int			m_boxes;
	};
	// Each file is tried silent and not silent: silent loads show no box, other loads show one box
	// that is confirmed with Ok.
	const Case cases[] = {
		{ m_dir + "/missing.rmxml", true, 0 },
		{ m_dir + "/missing.rmxml", false, 1 },
		{ broken, true, 0 },
		{ broken, false, 1 },
	};
	for (const Case & c : cases) {
		// Results are marked present before each attempt, so a failed load can be seen to leave
		// the export enabled.
		m_window->commands()->setResultsPresent(true);
		GuiTest::ModalDialogDriver driver;
		if (c.m_boxes == 1)
			driver.add(GuiTest::ModalDialogDriver::press(QDialogButtonBox::Ok));
		EXPECT_FALSE(m_window->loadProject(c.m_file, c.m_silent)) << c.m_file.toStdString();
		EXPECT_EQ(int(driver.m_seen.size()), c.m_boxes) << c.m_file.toStdString();
		if (c.m_boxes == 1) {
			EXPECT_EQ(driver.m_seen[0].m_title, "Read Error");
		}
		// The path and the area staying unchanged show that a failed load leaves the edited
		// project as it was.
		EXPECT_EQ(edited->m_projectFilePath, office);
		EXPECT_EQ(edited->m_area, area);
		EXPECT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled()) << "the results still match the unchanged project";
	}
}


TEST_F(RoomModelDialogTest, UpdateAnswersWithoutNewerVersionStartNothing) {
	GuiTest::ModalDialogDriver driver;
	// older, equal, malformed versions and failed checks: no dialog, no exception
	const std::pair<int, const char *> answers[] = {
		{ 0, "3.2.2" }, { 0, "3.2.1" }, { 0, "x.y" }, { 0, "" }, { 0, "3.2" }, { 1, "" }, { 2, "" }, { 1, "9.9.9" }
	};
	for (const auto & a : answers)
		EXPECT_NO_THROW(m_window->onUpdateInfoRetrieved(a.first, a.second)) << a.second;
	// The wait gives any queued dialog time to open before the test checks that the driver saw
	// none.
	QTest::qWait(100);
	EXPECT_TRUE(driver.m_seen.empty());
}


// A plain test without the fixture: each case builds its own window, so the check at start runs
// fresh every time.
TEST(RoomModelDialogUpdateTest, SilentCheckAtStartOpensTheDownloadDialogOnlyForANewerVersion) {
	struct Case {
		const char *	m_serverVersion;
		bool			m_dialog;
	};
	const Case cases[] = { { "3.2.3", true }, { "3.2.2", false }, { "3.2.1", false }, { "x.y", false } };
	for (const Case & c : cases) {
		// Settings are cleared before each case, so nothing stored by a previous case reaches the
		// next window.
		GuiTest::clearSettings();
		// Response body: a line keyed by INSTALLER_KEY that names the installer of the version, a
		// header end marker, then change notes.
		GuiTest::LoopbackHttpServer server(QString("%1:Caldoryne_%2_installer\n---HeaderEnd---\nCHANGES\n- fixes\n")
										   .arg(QtExt::AutoUpdater::INSTALLER_KEY, c.m_serverVersion).toUtf8());
		// The URL is set before the window is built, because building the window starts the silent
		// check.
		RoomModelDialog::setUpdateInfoUrl(server.url("/downloads/caldoryne/Caldoryne.updates"));
		GuiTest::ModalDialogDriver driver;
		// the download dialog of a newer version is closed unanswered
		driver.handleClass("QtExt::AutoUpdateDialog", GuiTest::ModalDialogDriver::reject());
		{
			RoomModelDialog window;
			// the silent check, and for a newer version the interactive one, reach the server
			const int expectedRequests = c.m_dialog ? 2 : 1;
			// Polls every 30 ms, at most 100 times (about 3 s), until the expected requests have
			// arrived and, for a newer version, the dialog has been seen.
			for (int i = 0; i < 100 && (server.requests() < expectedRequests || (c.m_dialog && driver.m_seen.empty())); ++i)
				QTest::qWait(30);
			// The extra 100 ms lets a further, unexpected request arrive and be counted.
			QTest::qWait(100);
			EXPECT_EQ(server.requests(), expectedRequests) << c.m_serverVersion;
		}
		// The URL is cleared after the window is gone, so later windows do not send requests to
		// this case's server.
		RoomModelDialog::setUpdateInfoUrl(QString());
		ASSERT_EQ(driver.m_seen.size(), c.m_dialog ? 1u : 0u) << c.m_serverVersion;
		if (c.m_dialog) {
			EXPECT_EQ(driver.m_seen[0].m_className, "QtExt::AutoUpdateDialog");
		}
	}
}


TEST_F(RoomModelDialogTest, SaveInAFreshWindowOfAProjectInTheDinModeWritesWhatItRead) {
	// a file in the DIN mode that keeps no location of the user mode, as the examples
	const QString example = GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml";
	ASSERT_TRUE(m_window->loadProject(example, true));
	ASSERT_TRUE(m_window->project()->m_din4108_2Assessment.m_active);
	// The driver first picks path in the file dialog, then confirms the next box with Ok. The
	// lambda returns whether the project now carries that path.
	const auto saveAs = [this](const QString & path) {
		GuiTest::ModalDialogDriver driver;
		driver.add(GuiTest::ModalDialogDriver::chooseFile(path));
		driver.add(GuiTest::ModalDialogDriver::press(QDialogButtonBox::Ok));
		QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
		return m_window->project()->m_projectFilePath == path;
	};
	const QString first = m_dir + "/first.rmxml";
	ASSERT_TRUE(saveAs(first));
	// the next window opens the file last saved
	ASSERT_TRUE(m_window->close());
	m_window.reset();
	createWindow();
	ASSERT_EQ(m_window->project()->m_projectFilePath, first);
	// The content right after opening is the reference that a save followed by another save must
	// not change.
	const QByteArray opened = m_window->document()->content();
	const QString second = m_dir + "/second.rmxml";
	ASSERT_TRUE(saveAs(second));
	// The save to second changed the file path; setting it back to first restores the state the
	// reference was taken in.
	m_window->project()->m_projectFilePath = first;
	EXPECT_EQ(QString::fromUtf8(m_window->document()->content()), QString::fromUtf8(opened));
	// The file keeps no user-mode location, and the round trip must not invent one.
	EXPECT_TRUE(m_window->project()->m_din4108_2Assessment.m_userModeClimateDataPath.isEmpty());
}
