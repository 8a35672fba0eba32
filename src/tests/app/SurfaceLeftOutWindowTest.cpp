// A room with surfaces without construction type: the run and the model export refuse it in
// the command line's words (the expected output of its refused export) and lead to the
// surface; a report after a run lists the surfaces the run simulated.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <QtExt_LanguageHandler.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "ConstructionTableModel.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "Report.h"
#include "ReportPreview.h"
#include "RunController.h"
#include "TypedNumbers.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;
using Tab = RoomModelDialog::InputTab;

const char * const PARKED_PROJECT = "/tools/caldoryne-cli/tests/data/DefaultRoom_NoConstruction.rmxml";

/*! What the command line says when it refuses the project's export (its expected output). */
QString commandLineText() {
	QFile f(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/expected/export_zone_surfaces_without_construction.txt");
	EXPECT_TRUE(f.open(QIODevice::ReadOnly));
	return QString::fromUtf8(f.readAll()).trimmed();
}

class SurfaceLeftOutWindowTest : public GuiTest::MainWindowTest {
protected:
	void TearDown() override {
		MainWindowTest::TearDown();
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	}

	/*! Loads a copy of the project through the Load button. */
	void load(const QString & source, const QString & name) {
		const QString file = m_dir + "/" + name;
		QFile::remove(file);
		ASSERT_TRUE(QFile::copy(GuiTest::sourceDir() + source, file));
		Driver driver;
		driver.add(Driver::chooseFile(file));
		m_window->buttonBar()->toolButtonLoad->click();
		ASSERT_EQ(m_window->project()->m_projectFilePath, file);
	}

	QTableView * constructionTable() {
		return named<QTableView>("tableViewConstruction", page(Tab::TabGeometry));
	}

	/*! Starts the command as the user does, answers the box with the button of that text and
		returns what it saw: the one box, nothing else. */
	Driver::Seen answer(const std::function<void()> & start, const QString & button, QString & objectName) {
		Driver driver;
		driver.add(Driver::inspectThen([&objectName](QWidget * w) { objectName = w->objectName(); },
									   Driver::pressButton(button)));
		start();
		QApplication::processEvents();
		EXPECT_EQ(driver.pending(), 0);
		EXPECT_EQ(driver.m_seen.size(), 1u);
		return driver.m_seen.empty() ? Driver::Seen() : driver.m_seen.front();
	}

	void clickRun() { QTest::mouseClick(m_window->buttonBar()->toolButtonUpdate, Qt::LeftButton); }
	/*! The model export by its key; the window active again after the boxes before. */
	void pressExportModelKey() {
		QApplication::setActiveWindow(m_window.get());
		ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
		QTest::keyClick(m_window.get(), Qt::Key_E, Qt::ControlModifier);
	}
};


// Run and model export: refused with the command line's text naming every surface, English
// and German; Cancel leaves all as it was, "Go to the surface" selects its construction cell.
TEST_F(SurfaceLeftOutWindowTest, RunAndModelExportRefuseNamingEachSurface) {
	const struct Case {
		QLocale::Language	m_lang;
		const char *		m_translation;
	} cases[] = { { QLocale::English, "en" }, { QLocale::German, "de" } };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang == QLocale::German ? "German" : "English");
		QLocale::setDefault(QLocale(c.m_lang));
		QtExt::LanguageHandler::instance().installTranslator(c.m_translation);
		createWindow();
		load(PARKED_PROJECT, "parked.rmxml");
		const QString runDir = m_dir + "/parked";
		QDir(runDir).removeRecursively();

		const std::pair<const char *, std::function<void()>> commands[] = {
			{ "run", [this]() { clickRun(); } }, { "model export", [this]() { pressExportModelKey(); } }
		};
		for (const auto & command : commands) {
			SCOPED_TRACE(command.first);
			QString objectName;
			const Driver::Seen seen = answer(command.second, c.m_lang == QLocale::German ? "Abbrechen" : "Cancel", objectName);
			EXPECT_EQ(objectName, "surfacesLeftOutRefusal");
			if (c.m_lang == QLocale::English) {
				EXPECT_EQ(seen.m_title, "Surface without construction");
				EXPECT_EQ(seen.m_text, commandLineText());
			}
			else {
				// each surface with its numbers in the German format
				EXPECT_TRUE(seen.m_text.contains("Fläche Id 0: außen, 270/90 Grad, Wand 6,5 m2")) << seen.m_text.toStdString();
				EXPECT_TRUE(seen.m_text.contains("Fläche Id 3: innen, 270/90 Grad, Wand 9 m2")) << seen.m_text.toStdString();
			}
			// nothing started: no run dialog, no run directory, no results, no export dialog
			EXPECT_FALSE(QFileInfo::exists(runDir));
			EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
			EXPECT_EQ(m_window->progressBar()->maximum(), 100);
		}
		// the way to the first surface: its construction cell, on the geometry page
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabHeating));
		QString objectName;
		answer([this]() { clickRun(); }, c.m_lang == QLocale::German ? "Zur Fläche" : "Go to the surface", objectName);
		EXPECT_EQ(m_window->inputTabs()->currentWidget(), page(Tab::TabGeometry));
		QTableView * table = constructionTable();
		EXPECT_EQ(table->currentIndex().row(), 0);
		EXPECT_EQ(table->currentIndex().column(), int(ConstructionTableModel::ColConstruction));
		EXPECT_EQ(m_window->focusWidget(), table);
		EXPECT_FALSE(QFileInfo::exists(runDir));
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}


// A surface parked after a run, while its results are shown: the report of that run lists
// the surfaces the run simulated, with their construction types; the next run is refused.
TEST_F(SurfaceLeftOutWindowTest, ReportAfterARunListsTheSurfacesItSimulated) {
	load("/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", "office.rmxml");
	const std::vector<RM::RoomConstruction> simulated = m_window->project()->m_constructions;
	ASSERT_FALSE(simulated.empty());
	ASSERT_NE(simulated[0].m_constructionId, 0u);
	{
		Driver driver;
		driver.add(Driver::accept());
		clickRun();
		EXPECT_EQ(driver.pending(), 0);
		ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	}
	// surface 0 to "No Construction" through its cell, as a user chooses it
	m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
	QTableView * table = constructionTable();
	QWidget * editor = GuiTest::openCellEditor(table, table->model()->index(0, ConstructionTableModel::ColConstruction));
	ASSERT_NE(qobject_cast<QComboBox *>(editor), nullptr);
	QTest::keyClick(editor, Qt::Key_Home);
	QTest::keyClick(editor, Qt::Key_Return);
	QApplication::processEvents();
	ASSERT_EQ(m_window->project()->m_constructions[0].m_constructionId, 0u);

	std::vector<unsigned int> reported;
	{
		Driver driver;
		driver.add(Driver::inspectThen([&reported](QWidget * w) {
			ReportPreview * preview = qobject_cast<ReportPreview *>(w);
			ASSERT_NE(preview, nullptr);
			for (const RM::RoomConstruction & rc : preview->report()->project()->m_room.m_constructions)
				reported.push_back(rc.m_constructionId);
		}, Driver::reject()));
		QTest::mouseClick(m_window->buttonBar()->toolButtonReport, Qt::LeftButton);
		EXPECT_EQ(driver.pending(), 0);
	}
	ASSERT_EQ(reported.size(), simulated.size());
	for (std::size_t i = 0; i < simulated.size(); ++i)
		EXPECT_EQ(reported[i], simulated[i].m_constructionId) << i;

	QString objectName;
	answer([this]() { clickRun(); }, "Cancel", objectName);
	EXPECT_EQ(objectName, "surfacesLeftOutRefusal");
	// the results of the run stay
	EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
}

} // namespace
