// Simulation run in the main window: a three-day office project loaded, run, saved and
// reloaded, a run aborted by closing the window or going on after a cancelled close, run
// refusals and failures, progress; links planted at the run's log files, a full disk under
// the results export.
#include <algorithm>
#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>

#include <functional>

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTest>
#include <QTextStream>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <BVX_MessageHandler.h>

#include "QtExt_FileSizeLimit.h"

#include <QtExt_Directories.h>
#include <QtExt_LanguageHandler.h>
#include <QtExt_WholeFileWriter.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_ConstructionType.h>
#include <RM_Database.h>
#include <RM_OutputManager.h>
#include <RM_Room.h>
#include <RM_RoomBalance.h>
#include <RM_ValueChecks.h>

#include "ButtonBar.h"
#include "ConstructionDBWidget.h"
#include "ConstructionDBModel.h"
#include "GuiTestHarness.h"
#include "ImmutableFile.h"
#include "MainWindowTest.h"
#include "ResultsWidget.h"
#include "RoomModelDialog.h"
#include "RunController.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;
using GuiTest::readBytes;


QString readFile(const QString & path) {
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly))
		return QString();
	return QString::fromUtf8(f.readAll());
}

/*! Checks the automatic-saving box of the run dialog as asked, then starts the run. */
Driver::Action runDialog(bool autoSave) {
	return [autoSave](QWidget * w) {
		QList<QAbstractButton *> boxes = w->findChildren<QAbstractButton *>("checkBox");
		ASSERT_EQ(boxes.size(), 1);
		boxes.front()->setChecked(autoSave);
		qobject_cast<QDialog *>(w)->accept();
	};
}

class SimulationRunWindowTest : public GuiTest::MainWindowTest {
protected:
	void SetUp() override {
		MainWindowTest::SetUp();
		m_project = m_dir + "/office.rmxml";
		QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", m_project);
	}

	/*! The project loaded and run, its results exported into exportDir, whose seven files are
		then made to hold "earlier export"; their names in files. */
	void exportEarlierResults(const QString & exportDir, QStringList & files) {
		ASSERT_TRUE(m_window->loadProject(m_project, true));
		Driver driver;
		driver.add(runDialog(false));
		m_window->buttonBar()->toolButtonUpdate->click();
		ASSERT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled());
		ASSERT_TRUE(QDir().mkpath(exportDir));
		driver.add(Driver::chooseFile(exportDir));
		m_window->buttonBar()->toolButtonExport->click();
		files = QDir(exportDir).entryList(QDir::Files);
		ASSERT_EQ(files.size(), 7);
		for (const QString & f : files)
			ASSERT_TRUE(GuiTest::writeBytes(exportDir + "/" + f, "earlier export"));
	}

	/*! Export into exportDir again through click, which makes it fail: the Write Error names
		reason, and the earlier export's files are there as they were, no other file beside them. */
	void exportAgainFailsAndKeepsTheEarlier(const QString & exportDir, const QStringList & files, const QString & reason,
											const std::function<void()> & click) {
		Driver driver;
		driver.add(Driver::chooseFile(exportDir));
		// the files hold what no export wrote: the question names them, Yes replaces them
		driver.add(Driver::press(QDialogButtonBox::Yes));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		click();
		ASSERT_FALSE(driver.m_seen.empty());
		EXPECT_EQ(driver.m_seen.back().m_title, "Write Error");
		EXPECT_TRUE(driver.m_seen.back().m_text.contains(reason)) << driver.m_seen.back().m_text.toStdString();
		QStringList withRecord = files;
		withRecord << RM::OutputManager::WRITTEN_FILES_RECORD;
		withRecord.sort();
		QStringList left = QDir(exportDir).entryList(QDir::Files | QDir::Hidden);
		left.sort();
		EXPECT_EQ(left, withRecord);
		for (const QString & f : files)
			EXPECT_EQ(readBytes(exportDir + "/" + f), QByteArray("earlier export")) << f.toStdString();
	}

	/*! Loads the project through the Load button, starts a run that is refused and returns
		the cause its message box names. */
	QString loadAndRefusedRunCause(const QString & project) {
		Driver driver;
		driver.add(Driver::chooseFile(project));
		m_window->buttonBar()->toolButtonLoad->click();
		EXPECT_EQ(m_window->project()->m_projectFilePath, project);
		QString cause;
		driver.add(runDialog(false));
		driver.add([&cause, this](QWidget * w) {
			QMessageBox * box = qobject_cast<QMessageBox *>(w);
			ASSERT_NE(box, nullptr);
			cause = box->informativeText();
			m_boxTitle = box->windowTitle();
			m_boxText = box->text();
			box->accept();
		});
		m_window->buttonBar()->toolButtonUpdate->click();
		EXPECT_EQ(driver.pending(), 0);
		return cause;
	}

	bool toolButtonsEnabled() const {
		ButtonBar * bar = m_window->buttonBar();
		return bar->toolButtonNew->isEnabled() && bar->toolButtonLoad->isEnabled() && bar->toolButtonSave->isEnabled()
				&& bar->toolButtonUpdate->isEnabled() && bar->toolButtonReport->isEnabled();
	}

	QString m_project;
	/*! Title and text of the box of the last refused run. */
	QString m_boxTitle;
	QString m_boxText;
};


TEST_F(SimulationRunWindowTest, LoadRunSaveReloadThenAbortByClosing) {
	Driver driver;
	driver.add(Driver::chooseFile(m_project));
	m_window->buttonBar()->toolButtonLoad->click();
	ASSERT_EQ(m_window->project()->m_projectFilePath, m_project);

	driver.add(runDialog(true));
	m_window->buttonBar()->toolButtonUpdate->click();
	EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_EQ(m_window->progressBar()->maximum(), 8760);
	EXPECT_EQ(m_window->progressBar()->value(), 8760);
	EXPECT_TRUE(toolButtonsEnabled());
	EXPECT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled());
	EXPECT_TRUE(QSettings("BVX", "Caldoryne 3.2").value("OutputAutomaticSave").toBool());

	const QString runDir = m_dir + "/office";
	const QString screenLog = readFile(runDir + "/log/screenlog.txt");
	EXPECT_TRUE(screenLog.startsWith("Caldoryn 3.2, started ")) << screenLog.left(80).toStdString();
	EXPECT_TRUE(QFileInfo::exists(runDir + "/log/summary.txt"));
	// the relative humidity file comes with the moisture balance only, which this project has off
	const QStringList results = QDir(runDir + "/results").entryList(QDir::Files, QDir::Name);
	EXPECT_EQ(results, QStringList({ "RoomTemperature.ccd", "flux_integrals.tsv", "fluxes.tsv", "states.tsv",
									 "wall_flux_integrals.tsv", "wall_fluxes.tsv", "wall_states.tsv" }));
	// three days of hourly rows below the header
	const QStringList states = readFile(runDir + "/results/states.tsv").split('\n', Qt::SkipEmptyParts);
	EXPECT_EQ(states.size(), 1 + 72 + 1) << states.size();
	EXPECT_TRUE(driver.m_seen.size() >= 2);

	// save under a new name, load that and save again: the same XML
	const QString copy = m_dir + "/copy.rmxml";
	driver.add(Driver::chooseFile(m_dir + "/copy"));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_EQ(m_window->project()->m_projectFilePath, copy);
	driver.add(Driver::chooseFile(copy));
	m_window->buttonBar()->toolButtonLoad->click();
	driver.add(Driver::chooseFile(m_dir + "/copy2.rmxml"));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	EXPECT_EQ(readFile(copy), readFile(m_dir + "/copy2.rmxml"));
	EXPECT_FALSE(m_window->buttonBar()->toolButtonExport->isEnabled());

	// close the window from the first progress notification; the saved project closes unasked
	const size_t seenBefore = driver.m_seen.size();
	driver.add([this](QWidget * w) {
		QTimer::singleShot(0, m_window.get(), [this]() { m_window->close(); });
		runDialog(false)(w);
	});
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_EQ(driver.m_seen.size(), seenBefore + 1);
	EXPECT_EQ(driver.m_seen.back().m_title, "Start Simulation");
	EXPECT_TRUE(readFile(m_dir + "/copy2/log/screenlog.txt").contains("Simulation aborted."));
	EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_FALSE(m_window->buttonBar()->toolButtonExport->isEnabled());
	EXPECT_TRUE(toolButtonsEnabled());
}


// A run that starts from the initial temperature: the results page says below the plots that
// its results hold that start-up, naming the temperature the run started from; a Load drops it
// with the results.
TEST_F(SimulationRunWindowTest, ResultsPageTellsThatTheResultsHoldTheStartFromTheInitialTemperature) {
	QString project = readFile(m_project);
	ASSERT_TRUE(project.contains("<TInitial>20</TInitial>"));
	project.replace("<TInitial>20</TInitial>", "<TInitial>12.5</TInitial>");
	ASSERT_TRUE(GuiTest::writeBytes(m_project, project.toUtf8()));
	Driver driver;
	driver.add(Driver::chooseFile(m_project));
	m_window->buttonBar()->toolButtonLoad->click();
	const QLabel * label = m_window->resultsWidget()->findChild<QLabel *>("startUpLabel");
	ASSERT_NE(label, nullptr);
	EXPECT_FALSE(label->isVisibleTo(m_window->resultsWidget()));

	driver.add(runDialog(false));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_TRUE(label->isVisibleTo(m_window->resultsWidget()));
	EXPECT_TRUE(label->text().startsWith("This run started from the initial temperature of 12.5 C: its energy demands, "
										 "temperatures and over-temperature hours hold that start-up"))
		<< label->text().toStdString();
	// below the plots, across the page
	EXPECT_GE(label->geometry().top(), m_window->resultsWidget()->m_tabWidget->geometry().bottom());

	driver.add(Driver::chooseFile(m_project));
	m_window->buttonBar()->toolButtonLoad->click();
	EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_FALSE(label->isVisibleTo(m_window->resultsWidget()));
}


TEST_F(SimulationRunWindowTest, UnnamedProjectRefusedWithAutomaticSavingElseRunsInDefaultDirectory) {
	Driver driver;
	m_window->project()->m_projectFilePath.clear();
	m_window->project()->m_simulationEndTime = 86400;
	driver.add(runDialog(true));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Project not yet saved");
	EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);

	const QString defaultDir = GuiTest::homeDir() + "/CaldoryneDefaultProject";
	QDir(defaultDir).removeRecursively();
	driver.add(runDialog(false));
	m_window->buttonBar()->toolButtonUpdate->click();
	EXPECT_EQ(driver.m_seen.size(), 3u);
	EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_TRUE(QFileInfo::exists(defaultDir + "/log/screenlog.txt"));
	EXPECT_FALSE(QFileInfo::exists(defaultDir + "/results"));
}


// A value no widget accepts, from a project file: the run refuses to start and the message box
// names the value in the program's language, not only the log file.
TEST_F(SimulationRunWindowTest, RefusedValueIsNamedInTheLanguageOfTheProgram) {
	RM::Room room;
	room.readProjectFile(m_project, *m_window->database());
	room.m_userLoads.m_occupancy.m_weekDaySchedule[9] = -1;
	const QString name = room.m_userLoads.m_name;
	ASSERT_TRUE(room.writeProjectFile(m_project, *m_window->database()));
	struct Case {
		const char *	m_lang;
		QString			m_cause;
	};
	const Case cases[] = {
		{ "en", QString("Occupancy schedule of user loads '%1' is -1 but must be >= 0 and <= ").arg(name) },
		{ "de", QString("Belegung (Zeitplan) (Nutzerlasten '%1') ist -1, muss aber >= 0 und <= ").arg(name) },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		QtExt::LanguageHandler::instance().installTranslator(c.m_lang);
		const QString cause = loadAndRefusedRunCause(m_project);
		EXPECT_TRUE(cause.startsWith(c.m_cause)) << cause.toStdString();
		EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}


// An enhanced ventilation above its DIN 4108-2 limit (the file format accepts any value): the
// run refuses to start and the box names the value and its limit.
TEST_F(SimulationRunWindowTest, VentilationAboveItsLimitIsRefusedAtRunStart) {
	struct Case {
		const char *	m_file;
		const char *	m_cause;
	};
	const Case cases[] = {
		{ "Office_NightVentilationAboveLimit.rmxml",
		  "Enhanced night ventilation of 3 1/h exceeds the limit of 2 1/h of DIN 4108-2 for ventilation type 0." },
		{ "Office_DayVentilationAboveLimit.rmxml",
		  "Enhanced day ventilation of 4 1/h exceeds the limit of 3 1/h of DIN 4108-2." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_file);
		const QString project = m_dir + "/" + c.m_file;
		QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/" + c.m_file, project);
		const QString cause = loadAndRefusedRunCause(project);
		EXPECT_TRUE(cause.startsWith(c.m_cause)) << cause.toStdString();
		// a refused input: the box says what to change, not that the solver failed
		EXPECT_EQ(m_boxTitle, "Ventilation above its limit");
		EXPECT_EQ(m_boxText, "Lower the enhanced day or night ventilation in the DIN 4108-2 settings to its limit "
							 "and start the run again.");
		EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_TRUE(toolButtonsEnabled());
	}
}


// A value outside the range of its quantity, read from a file (the fields refuse it when typed):
// the run does not start, its box says that an input is refused, not that the solver failed,
// and names the field and its owner.
TEST_F(SimulationRunWindowTest, ValueOutsideItsRangeIsARefusedInputNamingTheField) {
	const QByteArray office = GuiTest::readBytes(m_project);
	const struct Case { const char * m_from; const char * m_to; const char * m_cause; } cases[] = {
		{ "<Area>20</Area>", "<Area>5e9</Area>", "Floor area 'Area' of the room is 5000000000 but must be between 1 and 1e+09!" },
		{ "<WeekDaySchedule>17 17", "<WeekDaySchedule>500 17",
		  "Set point schedule of heating model 'Radiators' is 500 but must be between -100 and 200!" },
		{ "<MaximumHeatingPower>2000</MaximumHeatingPower>", "<MaximumHeatingPower>2e9</MaximumHeatingPower>",
		  "Maximum heating power of the DIN 4108-2 settings is 2000000000 but must be >= 0 and <= 1e+09!" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_to);
		QByteArray text = office;
		ASSERT_TRUE(text.contains(c.m_from));
		text.replace(text.indexOf(c.m_from), int(qstrlen(c.m_from)), c.m_to);
		const QString project = m_dir + "/outside.rmxml";
		QFile f(project);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
		f.write(text);
		f.close();
		const QString cause = loadAndRefusedRunCause(project);
		EXPECT_EQ(cause, c.m_cause);
		EXPECT_EQ(m_boxTitle, "Input value out of range");
		EXPECT_EQ(m_boxText, "A value of the project lies outside the range the run accepts. Correct it and start the run again.");
		EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_TRUE(toolButtonsEnabled());
	}
}


// What the project check reports the run refuses, in the check's words and the window's
// language: a negative wall area, which the model would otherwise simulate as a tiny one.
TEST_F(SimulationRunWindowTest, RunRefusesWhatTheCheckReportsInItsWords) {
	QByteArray text = GuiTest::readBytes(m_project);
	const char * const from = "<AW>7.5</AW>";
	ASSERT_TRUE(text.contains(from));
	text.replace(text.indexOf(from), int(qstrlen(from)), "<AW>-1</AW>");
	const QString project = m_dir + "/negative_wall.rmxml";
	QFile f(project);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
	f.write(text);
	f.close();
	const struct Case {
		const char *	m_translation;
		const char *	m_title;
		const char *	m_problem;
	} cases[] = {
		{ "en", "Input value out of range", "Surface Id 0: The total wall area cannot be negative. Wall area 'AW' is -1 m2." },
		{ "de", "Eingabewert außerhalb des Bereichs", "Fläche Id 0: Die gesamte Wandfläche darf nicht negativ sein. Wandfläche 'AW' ist -1 m2." }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_translation);
		QtExt::LanguageHandler::instance().installTranslator(c.m_translation);
		createWindow();
		const QString cause = loadAndRefusedRunCause(project);
		EXPECT_EQ(m_boxTitle, QString::fromUtf8(c.m_title));
		EXPECT_TRUE(cause.startsWith(QString::fromUtf8(c.m_problem))) << cause.toStdString();
		// the same texts as the check lists them
		QStringList checked;
		for (const RM::ProjectProblem & p : RM::projectProblems(*m_window->project(), *m_window->database()))
			checked << QString::fromStdString(p.m_text);
		ASSERT_EQ(checked.size(), 2);
		EXPECT_TRUE(cause.endsWith(checked[1])) << cause.toStdString();
		EXPECT_TRUE(cause.contains(checked[0])) << cause.toStdString();
		EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_FALSE(QFileInfo::exists(m_dir + "/negative_wall/results"));
		EXPECT_TRUE(toolButtonsEnabled());
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}


TEST_F(SimulationRunWindowTest, UnknownClimateFailsInitialisationThenGoodRunWorks) {
	ASSERT_TRUE(m_window->loadProject(m_project, true));
	const QString good = m_window->project()->m_climateDataPath;
	m_window->project()->m_climateDataPath = "Nowhere/missing.epw";
	Driver driver;
	driver.add(runDialog(false));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	const QString screenLog = m_dir + "/office/log/screenlog.txt";
	EXPECT_EQ(driver.m_seen[1].m_text, QString("Error during solver initialization, see error log file '%1'.").arg(screenLog));
	EXPECT_TRUE(readFile(screenLog).contains("Missing climate data for location 'Nowhere/missing.epw'."));
	EXPECT_FALSE(m_window->buttonBar()->toolButtonExport->isEnabled());
	EXPECT_TRUE(toolButtonsEnabled());

	// the handler is back on the program log: later messages do not reach this screen log
	const QString before = readFile(screenLog);
	BVX::BVX_Message("after the run\n", BVX::MSG_PROGRESS, "[test]", -1);
	EXPECT_EQ(readFile(screenLog), before);

	m_window->project()->m_climateDataPath = good;
	driver.add(runDialog(false));
	m_window->buttonBar()->toolButtonUpdate->click();
	EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_EQ(driver.m_seen.size(), 3u);
}


/*! The temperatures of a neighbour zone from a series file beside the project: a named pipe
	there once froze the window in the open of the run's start, a decimal comma of a spreadsheet
	ran as another temperature. Both fail the run's start with the reason in the screen log. */
TEST_F(SimulationRunWindowTest, ZoneSeriesThatIsAPipeOrHoldsADecimalCommaFailsTheRunStartWithItsReason) {
	QByteArray project = readBytes(m_project);
	ASSERT_TRUE(project.contains("<type>Inside</type>"));
	const int at = project.indexOf("<type>Inside</type>");
	project.replace(at, int(qstrlen("<type>Inside</type>")), "<type>FixedTemperature</type><zoneTCCD>zone.tsv</zoneTCCD>");
	const QString zoneProject = m_dir + "/zone.rmxml";
	ASSERT_TRUE(GuiTest::writeBytes(zoneProject, project));
	const QString series = m_dir + "/zone.tsv";
	const struct { bool m_pipe; QByteArray m_content; QString m_reason; } cases[] = {
		{ true, QByteArray(), "zone.tsv' is a named pipe, not a regular file" },
		{ false, "Time [h]\tZone temperature [C]\n1\t20,5\n8760\t20\n",
		  "zone.tsv': Invalid value '20,5' in line 2, column 3, must be a number" },
		{ false, "Time [h]\tZone temperature [C]\n1\t20.5\n8760\t20\n", QString() },
	};
	// a series file holds numbers in C notation whatever number format the program shows
	for (const char * lang : { "en", "de" })
	for (const auto & c : cases) {
		SCOPED_TRACE(std::string(lang) + ": " + c.m_reason.toStdString());
		QtExt::LanguageHandler::instance().installTranslator(lang);
		QFile::remove(series);
		if (c.m_pipe)
			ASSERT_EQ(::mkfifo(QFile::encodeName(series).constData(), 0600), 0);
		else
			ASSERT_TRUE(GuiTest::writeBytes(series, c.m_content));
		Driver driver;
		driver.add(Driver::chooseFile(zoneProject));
		m_window->buttonBar()->toolButtonLoad->click();
		ASSERT_EQ(m_window->project()->m_projectFilePath, zoneProject);
		driver.add(runDialog(false));
		if (!c.m_reason.isEmpty())
			driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonUpdate->click();
		EXPECT_EQ(driver.pending(), 0);
		EXPECT_TRUE(toolButtonsEnabled());
		if (c.m_reason.isEmpty()) {
			EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
			continue;
		}
		ASSERT_EQ(driver.m_seen.size(), 3u);
		const QString screenLog = m_dir + "/zone/log/screenlog.txt";
		// the box names the screen log in the program's language, the log holds the reader's reason
		EXPECT_TRUE(driver.m_seen[2].m_text.endsWith("'" + screenLog + "'.")) << driver.m_seen[2].m_text.toStdString();
		EXPECT_TRUE(readFile(screenLog).contains(c.m_reason)) << readFile(screenLog).toStdString();
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}


TEST_F(SimulationRunWindowTest, UnwritableScreenLogAndResultFilesAreNamedInTheBoxes) {
	ASSERT_TRUE(m_window->loadProject(m_project, true));
	const QString good = m_window->project()->m_climateDataPath;
	Driver driver;

	// a directory in place of the screen log: the run logs into the program log and says so
	ASSERT_TRUE(QDir().mkpath(m_dir + "/office/log/screenlog.txt"));
	const QString programLog = QtExt::Directories::globalLogFile();
	m_window->project()->m_climateDataPath = "Nowhere/missing.epw";
	driver.add(runDialog(false));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_EQ(driver.m_seen[1].m_text, QString("Error during solver initialization, see error log file '%1'.").arg(programLog));
	EXPECT_TRUE(readFile(programLog).contains("Missing climate data for location 'Nowhere/missing.epw'."));
	m_window->project()->m_climateDataPath = good;

	// automatic saving into a results "directory" that is a file: failure C after the run
	QDir(m_dir + "/office").removeRecursively();
	ASSERT_TRUE(QDir().mkpath(m_dir + "/office/log"));
	QFile blocker(m_dir + "/office/results");
	ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	driver.add(runDialog(true));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_EQ(driver.m_seen.size(), 4u);
	// the calculation itself completed: its results stay, only the files are missing
	EXPECT_EQ(driver.m_seen[3].m_title, "Write Error");
	EXPECT_EQ(driver.m_seen[3].m_text, QString("Result files could not be written to '%1':\n'%1' exists and is not a directory.")
			  .arg(m_dir + "/office/results"));
	EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_EQ(m_window->progressBar()->value(), 8760);
	EXPECT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled());
	EXPECT_TRUE(toolButtonsEnabled());

	// the results export into a directory that takes no files
	driver.add(Driver::chooseFile("/proc"));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	QTest::mouseClick(m_window->buttonBar()->toolButtonExport, Qt::LeftButton);
	ASSERT_EQ(driver.m_seen.size(), 6u);
	EXPECT_EQ(driver.m_seen[5].m_title, "Write Error");
	EXPECT_EQ(driver.m_seen[5].m_text, "Result files could not be written to '/proc':\n'/proc/states.tsv': No such file or directory.");
}


TEST_F(SimulationRunWindowTest, RunDirectoryThatCannotBeCreatedIsNamedInTheProgramLog) {
	// a project file without extension is its own run directory; /proc takes no folders, not even root's
	const QString noExtension = m_dir + "/office";
	ASSERT_TRUE(QFile::copy(m_project, noExtension));
	const struct { QString project; QString reason; } cases[] = {
		{ noExtension, QString("'%1' exists and is not a directory").arg(noExtension) },
		{ "/proc/caldoryne-test/office.rmxml", "cannot write in '/proc': " },
	};
	const QString programLog = QtExt::Directories::globalLogFile();
	for (const auto & c : cases) {
		SCOPED_TRACE(c.project.toStdString());
		Driver driver;
		if (c.project == noExtension) {
			driver.add(Driver::chooseFile(c.project));
			m_window->buttonBar()->toolButtonLoad->click();
			ASSERT_EQ(m_window->project()->m_projectFilePath, noExtension);
			driver.m_seen.clear();
		}
		else {
			// as if loaded from a folder the user may not write
			m_window->project()->m_projectFilePath = c.project;
		}
		driver.add(runDialog(false));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonUpdate->click();
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[1].m_title, "Solver error");
		EXPECT_EQ(driver.m_seen[1].m_text, QString("Error during solver initialization, see error log file '%1'.").arg(programLog));
		const QString runDir = QString(c.project).replace(".rmxml", "");
		EXPECT_TRUE(readFile(programLog).contains(QString("Cannot create run directory '%1/log': %2").arg(runDir, c.reason)));
		EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_TRUE(toolButtonsEnabled());
	}
	EXPECT_EQ(GuiTest::readBytes(noExtension), GuiTest::readBytes(m_project));
}


// A log folder of the run that is a link or a file is refused at the run's start, and the box says
// why in the program's language.
TEST_F(SimulationRunWindowTest, RefusedRunFolderIsToldInTheProgramsLanguage) {
	struct Case {
		const char *	m_name;
		const char *	m_english;
		const char *	m_german;
	};
	const Case cases[] = {
		{ "link", "is a symbolic link; no files are written through it", "ist eine symbolische Verknüpfung" },
		{ "file", "exists and is not a directory", "ist vorhanden, aber kein Ordner" },
	};
	for (const char * lang : { "en", "de" }) {
		SCOPED_TRACE(lang);
		const bool german = std::string(lang) == "de";
		useLanguage(lang, german ? QLocale::German : QLocale::English);
		for (const Case & c : cases) {
			SCOPED_TRACE(c.m_name);
			const QString folder = m_dir + "/" + lang + "-" + c.m_name;
			ASSERT_TRUE(QDir().mkpath(folder + "/office"));
			ASSERT_TRUE(QFile::copy(m_project, folder + "/office.rmxml"));
			const QString logDir = folder + "/office/log";
			if (std::string(c.m_name) == "link")
				ASSERT_TRUE(QFile::link(m_dir, logDir));
			else
				ASSERT_TRUE(GuiTest::writeBytes(logDir, "a file of the user's"));
			const QString cause = loadAndRefusedRunCause(folder + "/office.rmxml");
			EXPECT_TRUE(cause.contains(QString::fromUtf8(german ? c.m_german : c.m_english))) << cause.toStdString();
			if (german) {
				const QString english = GuiTest::englishWordIn(cause + "\n" + m_boxTitle + "\n" + m_boxText);
				EXPECT_TRUE(english.isEmpty()) << english.toStdString() << " in: " << cause.toStdString();
			}
			EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
		}
	}
}

TEST_F(SimulationRunWindowTest, CancelledCloseDuringAYearRunLetsTheRunFinish) {
	const QString project = m_dir + "/room.rmxml";
	ASSERT_TRUE(QFile::copy(GuiTest::sourceDir() + "/resources/examples/DefaultRoom.rmxml", project));
	ASSERT_TRUE(m_window->loadProject(project, false));
	ASSERT_EQ(m_window->project()->m_simulationEndTime, 31536000);
	GuiTest::typeAndReturn(m_window->inputPage(RoomModelDialog::TabGeometry)->findChild<QLineEdit *>("lineEditArea"), "21");
	ASSERT_TRUE(m_window->isProjectModified());

	Driver driver;
	int hourAtClose = -1;
	driver.add([&](QWidget * w) {
		QTimer::singleShot(0, m_window.get(), [&]() {
			hourAtClose = m_window->progressBar()->value();
			m_window->close();
		});
		runDialog(false)(w);
	});
	driver.add(Driver::press(QDialogButtonBox::Cancel));
	m_window->show();
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Save Project File");
	EXPECT_LT(hourAtClose, 8760);
	EXPECT_TRUE(m_window->isVisible());
	EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_FALSE(readFile(m_dir + "/room/log/screenlog.txt").contains("Simulation aborted."));
	const std::vector<double> & time = m_window->model()->m_outputManager.m_roomStateSeries[RM::OutputManager::RS_Time];
	ASSERT_FALSE(time.empty());
	EXPECT_EQ(time.back(), 365);
	EXPECT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled());
	EXPECT_TRUE(m_window->isProjectModified());
}


TEST_F(SimulationRunWindowTest, EditsOfRoomAndDatabaseDuringARunLeaveTheRunAlone) {
	ASSERT_TRUE(m_window->loadProject(m_project, true));
	RM::Room & room = *m_window->project();
	RM::Database & db = *m_window->database();
	// the roof becomes a user construction type with twice the layer thicknesses
	const unsigned int roofIndex = 2;
	const unsigned int builtinRoof = room.m_constructions[roofIndex].m_constructionId;
	RM::ConstructionType thick = *db.constructionType(builtinRoof);
	thick.m_builtin = false;
	for (double & d : thick.m_d)
		d *= 2;
	const unsigned int userRoof = db.addConstructionType(thick, 0);
	const unsigned int userStart = RM::Database::USER_ID_START;
	ASSERT_GT(userRoof, userStart);
	room.m_constructions[roofIndex].m_constructionId = userRoof;
	ConstructionDBWidget * page = m_window->findChild<ConstructionDBWidget *>();
	ASSERT_NE(page, nullptr);
	page->resetModel();
	const QString states = m_dir + "/office/results/states.tsv";

	Driver driver;
	driver.add(runDialog(true));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	const QString undisturbed = readFile(states);
	ASSERT_FALSE(undisturbed.isEmpty());

	// from the first progress notification on: the roof goes back to the built-in type,
	// a wall goes, the room shrinks, and the user type is removed on its database page
	bool edited = false;
	driver.add([&](QWidget * w) {
		QTimer::singleShot(0, m_window.get(), [&]() {
			room.m_constructions[roofIndex].m_constructionId = builtinRoof;
			room.m_constructions.erase(room.m_constructions.begin());
			room.m_area /= 2;
			room.m_height += 1;
			m_window->updateInputWidgets();
			m_window->buttonBar()->toolButtonEditConstructions->click();
			for (int row = 0; row < page->dbModel()->rowCount(); ++row) {
				const QModelIndex index = page->dbModel()->index(row, 0);
				if (page->dbModel()->itemId(index) == userRoof)
					page->tableView()->setCurrentIndex(index);
			}
			page->removeButton()->click();
			edited = db.constructionType(userRoof) == nullptr;
		});
		runDialog(true)(w);
	});
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_TRUE(edited);
	// no message box on the way
	EXPECT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(readFile(states), undisturbed);
	// the run kept its own room and database
	const RM::CaldoryneModelInterface & model = *m_window->model();
	EXPECT_EQ(model.m_room.m_constructions[roofIndex].m_constructionId, userRoof);
	EXPECT_EQ(model.m_room.m_constructions.size(), room.m_constructions.size() + 1);
	EXPECT_TRUE(model.m_outputManager.m_resultsPresent);

	// the edited room runs differently: the comparison above could tell
	driver.add(runDialog(true));
	m_window->buttonBar()->toolButtonUpdate->click();
	EXPECT_NE(readFile(states), undisturbed);
}


TEST_F(SimulationRunWindowTest, ProgressShowsTheHourOfTheSimulatedYear) {
	m_window->progressBar()->setMaximum(8760);
	const struct { double t; int hour; } cases[] = {
		{ 0, 0 }, { 3599, 0 }, { 3600, 1 }, { 86400, 24 }, { 31536000, 8760 }, { 31536000 + 1, 0 },
		{ 31536000 + 7200, 2 }, { 63072000, 8760 }
	};
	for (const auto & c : cases) {
		m_window->runController()->notify(c.t);
		EXPECT_EQ(m_window->progressBar()->value(), c.hour) << c.t;
	}
	m_window->runController()->notify(3600);
	m_window->runController()->notify();
	EXPECT_EQ(m_window->progressBar()->value(), 0);
}

TEST_F(SimulationRunWindowTest, RunWritesNoLogThroughLinksAnotherUserPlanted) {
	const QString logDir = m_dir + "/office/log";
	ASSERT_TRUE(QDir().mkpath(logDir));
	const QStringList logs = { "screenlog.txt", "summary.txt", "integrator_cvode_stats.tsv", "LES_direct_stats.tsv" };
	for (const QString & log : logs) {
		ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/own-" + log, "the owner's file"));
		ASSERT_TRUE(QFile::link(m_dir + "/own-" + log, logDir + "/" + log));
	}
	ASSERT_TRUE(m_window->loadProject(m_project, true));
	Driver driver;
	driver.add(runDialog(true));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	for (const QString & log : logs) {
		EXPECT_EQ(readBytes(m_dir + "/own-" + log), QByteArray("the owner's file")) << log.toStdString();
		EXPECT_FALSE(QFileInfo(logDir + "/" + log).isSymLink()) << log.toStdString();
		EXPECT_GT(QFileInfo(logDir + "/" + log).size(), 0) << log.toStdString();
	}
	EXPECT_TRUE(readBytes(logDir + "/screenlog.txt").startsWith("Caldoryn "));
}


// A record of a write in the run's results folder that the run does not carry out is told in the
// window, with what to do, and left with the files it names.
TEST_F(SimulationRunWindowTest, RunTellsARecordOfAWriteItLeavesInItsResultsFolder) {
	ASSERT_TRUE(m_window->loadProject(m_project, true));
	Driver driver;
	driver.add(runDialog(false));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_EQ(driver.pending(), 0);
	const QString results = m_dir + "/office/results";
	ASSERT_TRUE(QDir().mkpath(results));
	const QString journal = results + "/.states.tsv.k3j2q.caldoryne-set";
	const QByteArray record = "caldoryne-set 2\nfile\tnotes.txt\t\t.notes.txt.x1.caldoryne-tmp\t" + QByteArray(64, 'a')
			+ "\nrollback\n";
	ASSERT_TRUE(GuiTest::writeBytes(journal, record));
	QString told;
	driver.add(runDialog(false));
	driver.add(Driver::inspectThen([&told](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr);
		EXPECT_EQ(box->windowTitle(), "Records of writes left");
		told = box->text();
	}, Driver::press(QDialogButtonBox::Ok)));
	m_window->buttonBar()->toolButtonUpdate->click();
	EXPECT_EQ(driver.pending(), 0);
	EXPECT_TRUE(told.contains(journal)) << told.toStdString();
	EXPECT_TRUE(told.contains("If no run of this project was stopped")) << told.toStdString();
	EXPECT_EQ(readBytes(journal), record);
}


TEST_F(SimulationRunWindowTest, ResultsExportOntoAFullDiskNamesTheReasonAndKeepsTheEarlierExportWhole) {
	const QString exportDir = m_dir + "/export";
	QStringList files;
	exportEarlierResults(exportDir, files);
	ASSERT_FALSE(HasFatalFailure());
	// 20 kB per file: the small files fit, the others do not
	exportAgainFailsAndKeepsTheEarlier(exportDir, files, "File too large", [this]() {
		QtExt::FileSizeLimit full(20000);
		m_window->buttonBar()->toolButtonExport->click();
	});
}


/*! One file of an earlier export cannot be replaced while its folder is writable (made immutable,
	which needs a file system and the rights for it): the Write Error names the failure, and every
	file of the earlier export is still there as it was, none replaced and none removed. */
TEST_F(SimulationRunWindowTest, ResultsExportThatCannotReplaceOneFileKeepsTheEarlierExportWhole) {
	const QString exportDir = m_dir + "/export";
	QStringList files;
	exportEarlierResults(exportDir, files);
	ASSERT_FALSE(HasFatalFailure());
	// the last file the export puts in place
	const GuiTest::ImmutableFile immutable(exportDir + "/wall_flux_integrals.tsv");
	if (!immutable.isSet())
		GTEST_SKIP() << "no immutable files here (chattr needs ext4 or the like, and root)";
	exportAgainFailsAndKeepsTheEarlier(exportDir, files, "wall_flux_integrals.tsv", [this]() {
		m_window->buttonBar()->toolButtonExport->click();
	});
}

} // namespace


namespace {

// Equipment at its allowed maximum in the office heats its air beyond 200 C within hours: the
// run fails, its box names the temperature, the time and the loads, and no results are shown.
TEST_F(SimulationRunWindowTest, RoomAirBeyondTheModelFailsTheRunNamingItsLoads) {
	QByteArray text = GuiTest::readBytes(m_project);
	const QByteArray equipment = "<WeekDaySchedule>1 1 1 1 1 1 1 1 10 10 10 10 10 10 10 10 10 1 1 1 1 1 1 1 </WeekDaySchedule>";
	ASSERT_TRUE(text.contains(equipment));
	text.replace(equipment, "<WeekDaySchedule>" + QByteArray("10000 ").repeated(24) + "</WeekDaySchedule>");
	text.replace("<Active>true</Active>", "<Active>false</Active>");
	const QString project = m_dir + "/hot.rmxml";
	ASSERT_TRUE(GuiTest::writeBytes(project, text));
	ASSERT_TRUE(m_window->loadProject(project, true));

	Driver driver;
	driver.add(runDialog(false));
	QString title, cause;
	driver.add([&](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr);
		title = box->windowTitle();
		cause = box->informativeText();
		box->accept();
	});
	m_window->buttonBar()->toolButtonUpdate->click();
	EXPECT_EQ(driver.pending(), 0);
	EXPECT_EQ(title, "Solver error");
	EXPECT_TRUE(cause.startsWith("The room air temperature reached ")) << cause.toStdString();
	EXPECT_TRUE(cause.contains("outside -100 to 200 C")) << cause.toStdString();
	EXPECT_TRUE(cause.contains("equipment 200000 W")) << cause.toStdString();
	EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_FALSE(m_window->buttonBar()->toolButtonExport->isEnabled());
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/hot/results"));
	EXPECT_TRUE(toolButtonsEnabled());
}

} // namespace


// The glazed office of a cooling study with 100 kW of cooling typed for "no limit", a year in
// the window: before the mend the room air fell to 14 C at single hour marks with the cooling
// off. The run's log and summary name the balance of the room air, which closes: no notice.
TEST_F(SimulationRunWindowTest, UnlimitedCoolingRunsWithoutDipsAndItsBalanceClosesWithoutNotice) {
	const QString project = m_dir + "/glazed.rmxml";
	QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/GlazedOffice_Blinds.rmxml", project);
	Driver driver;
	driver.add(Driver::chooseFile(project));
	m_window->buttonBar()->toolButtonLoad->click();
	ASSERT_EQ(m_window->project()->m_coolingModel.m_maxPower, 100000);
	driver.add(runDialog(false));
	const size_t seenBefore = driver.m_seen.size();
	m_window->buttonBar()->toolButtonUpdate->click();
	// the run dialog only: no box after the run
	EXPECT_EQ(driver.m_seen.size(), seenBefore + 1);
	const RM::OutputManager & om = m_window->model()->m_outputManager;
	ASSERT_TRUE(om.m_resultsPresent);

	const std::vector<double> & air = om.m_roomStateSeries[RM::OutputManager::RS_RoomAirTemperature];
	ASSERT_EQ(air.size(), 8761u);
	for (size_t i = 1; i + 1 < air.size(); ++i)
		EXPECT_GE(air[i], std::min(air[i - 1], air[i + 1]) - 2) << "hour " << i;
	EXPECT_TRUE(om.m_energyBalance.m_evaluated);
	EXPECT_FALSE(om.m_energyBalance.exceeded());
	EXPECT_TRUE(RunController::balanceNotice(om, "log").isEmpty());
	EXPECT_TRUE(readFile(m_dir + "/glazed/log/screenlog.txt").contains("Energy balance of the room air: residual"));
	EXPECT_TRUE(readFile(m_dir + "/glazed/log/summary.txt").contains("EnergyBalanceResidualKWh="));
}


// A balance above its tolerance is told in the language of the program, with the residual,
// the tolerance and the log file; a balance that closes is not.
TEST_F(SimulationRunWindowTest, BalanceNoticeNamesResidualToleranceAndLogInTheLanguageOfTheProgram) {
	RM::OutputManager om;
	RM::RoomBalance & energy = om.m_energyBalance;
	energy.m_evaluated = true;
	energy.m_gains = 1500*3.6e6;
	energy.m_losses = 1400*3.6e6;
	energy.m_residual = -72*3.6e6;
	energy.m_tolerance = 7.5*3.6e6;
	RM::RoomBalance & vapour = om.m_vapourBalance;
	vapour.m_quantity = RM::RoomBalance::Vapour;
	vapour.m_evaluated = true;
	vapour.m_gains = 10;
	vapour.m_losses = 10;
	vapour.m_residual = 0.01;
	vapour.m_tolerance = 0.2;
	struct Case {
		const char *	m_lang;
		QStringList		m_fragments;
	};
	const Case cases[] = {
		{ "en", { "energy balance of the room air does not close: -72.0 kWh", "(-4.80 %", "tolerance of 7.5 kWh",
				  "not reliable", "'run/log/screenlog.txt'" } },
		{ "de", { "Energiebilanz der Raumluft geht nicht auf: -72,0 kWh", "(-4,80 %", "Toleranz von 7,5 kWh",
				  "nicht verlässlich", "'run/log/screenlog.txt'" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		QtExt::LanguageHandler::instance().installTranslator(c.m_lang);
		const QString notice = RunController::balanceNotice(om, "run/log/screenlog.txt");
		for (const QString & f : c.m_fragments)
			EXPECT_TRUE(notice.contains(f)) << notice.toStdString() << "\n" << f.toStdString();
		EXPECT_FALSE(notice.contains("vapour") || notice.contains("Feuchte")) << notice.toStdString();
	}
	QtExt::LanguageHandler::instance().installTranslator("en");

	energy.m_residual = 7*3.6e6;
	EXPECT_TRUE(RunController::balanceNotice(om, "log").isEmpty());
	vapour.m_residual = -0.3;
	EXPECT_TRUE(RunController::balanceNotice(om, "log").contains("vapour balance of the room air does not close: -0.300 kg"));
}


// A relative humidity above 100 % (the model has no condensation) is told with its hours and its
// highest value in the language of the program, alone or beside a balance that does not close.
TEST_F(SimulationRunWindowTest, HumidityAboveSaturationIsToldWithItsHoursAndHighestValue) {
	RM::OutputManager om;
	om.m_supersaturatedHours = 612;
	om.m_highestRelativeHumidity = 103.94;
	struct Case {
		const char *	m_lang;
		QStringList		m_fragments;
	};
	const Case cases[] = {
		{ "en", { "above 100 % for 612 h, up to 103.9 %", "no condensation", "not reliable", "'run/log/screenlog.txt'" } },
		{ "de", { "während 612 h über 100 %, bis auf 103,9 %", "keine Kondensation", "nicht verlässlich",
				  "'run/log/screenlog.txt'" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		QtExt::LanguageHandler::instance().installTranslator(c.m_lang);
		const QString notice = RunController::balanceNotice(om, "run/log/screenlog.txt");
		for (const QString & f : c.m_fragments)
			EXPECT_TRUE(notice.contains(f)) << notice.toStdString() << "\n" << f.toStdString();
		EXPECT_FALSE(notice.contains("balance") || notice.contains("Bilanz")) << notice.toStdString();
	}
	QtExt::LanguageHandler::instance().installTranslator("en");

	// beside a balance above its tolerance: both told
	om.m_energyBalance.m_evaluated = true;
	om.m_energyBalance.m_gains = 1500*3.6e6;
	om.m_energyBalance.m_losses = 1400*3.6e6;
	om.m_energyBalance.m_residual = -72*3.6e6;
	om.m_energyBalance.m_tolerance = 7.5*3.6e6;
	const QString both = RunController::balanceNotice(om, "log");
	EXPECT_TRUE(both.contains("energy balance of the room air does not close")) << both.toStdString();
	EXPECT_TRUE(both.contains("above 100 % for 612 h")) << both.toStdString();

	// the box shows it after the run
	om.m_energyBalance = RM::RoomBalance();
	Driver driver;
	QString title, text;
	driver.add([&](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr);
		title = box->windowTitle();
		text = box->text();
		box->accept();
	});
	RunController::tellBalance(m_window.get(), om, "log");
	EXPECT_EQ(driver.pending(), 0);
	EXPECT_EQ(title, "Room air humidity");
	EXPECT_TRUE(text.contains("612 h")) << text.toStdString();

	// no hour above: nothing to tell
	om.m_supersaturatedHours = 0;
	om.m_highestRelativeHumidity = 0;
	EXPECT_TRUE(RunController::balanceNotice(om, "log").isEmpty());
}


namespace {

/*! The names of the entries of dir, hidden ones too, sorted. */
QStringList entriesOf(const QString & dir) {
	QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
	names.sort();
	return names;
}

/*! The names of the files of dir (not hidden), sorted. */
QStringList filesOf(const QString & dir) {
	QStringList names = QDir(dir).entryList(QDir::Files);
	names.sort();
	return names;
}

const QStringList RESULT_FILES{ "RoomTemperature.ccd", "flux_integrals.tsv", "fluxes.tsv", "states.tsv",
								"wall_flux_integrals.tsv", "wall_fluxes.tsv", "wall_states.tsv" };

// The results export into a folder that holds the user's own files of its names: the question
// names exactly those it would replace or remove (not the user's other files); No keeps every
// file, Yes replaces what it named. Files an earlier export wrote there are replaced unasked,
// until the user puts a file of his own at one of their names.
TEST_F(SimulationRunWindowTest, ResultsExportAsksBeforeItReplacesOrRemovesTheUsersFiles) {
	ASSERT_TRUE(m_window->loadProject(m_project, true));
	Driver driver;
	driver.add(runDialog(false));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled());
	const QString exportDir = m_dir + "/mine";
	ASSERT_TRUE(QDir().mkpath(exportDir));
	// this project runs without the moisture balance: a humidity file would go
	ASSERT_TRUE(GuiTest::writeBytes(exportDir + "/states.tsv", "my states"));
	ASSERT_TRUE(GuiTest::writeBytes(exportDir + "/RoomRelativeHumidity.ccd", "my humidity"));
	ASSERT_TRUE(GuiTest::writeBytes(exportDir + "/notes.txt", "my notes"));

	QString question;
	const auto answer = [&question](QDialogButtonBox::StandardButton button) {
		return Driver::inspectThen([&question](QWidget * w) {
			QMessageBox * box = qobject_cast<QMessageBox *>(w);
			ASSERT_NE(box, nullptr);
			EXPECT_EQ(box->windowTitle(), "Replace files?");
			question = box->text();
		}, Driver::press(button));
	};
	driver.add(Driver::chooseFile(exportDir));
	driver.add(answer(QDialogButtonBox::No));
	m_window->buttonBar()->toolButtonExport->click();
	EXPECT_EQ(driver.pending(), 0);
	EXPECT_TRUE(question.contains("    states.tsv\n")) << question.toStdString();
	EXPECT_TRUE(question.contains("    RoomRelativeHumidity.ccd (removed: this run has no such results)")) << question.toStdString();
	EXPECT_FALSE(question.contains("notes.txt")) << question.toStdString();
	EXPECT_FALSE(question.contains("fluxes.tsv")) << question.toStdString();
	EXPECT_EQ(entriesOf(exportDir), (QStringList{ "RoomRelativeHumidity.ccd", "notes.txt", "states.tsv" }));
	EXPECT_EQ(readBytes(exportDir + "/states.tsv"), QByteArray("my states"));
	EXPECT_EQ(readBytes(exportDir + "/RoomRelativeHumidity.ccd"), QByteArray("my humidity"));
	EXPECT_EQ(readBytes(exportDir + "/notes.txt"), QByteArray("my notes"));

	driver.add(Driver::chooseFile(exportDir));
	driver.add(answer(QDialogButtonBox::Yes));
	m_window->buttonBar()->toolButtonExport->click();
	EXPECT_EQ(driver.pending(), 0);
	QStringList expected = RESULT_FILES;
	expected << "notes.txt" << RM::OutputManager::WRITTEN_FILES_RECORD;
	expected.sort();
	EXPECT_EQ(entriesOf(exportDir), expected);
	EXPECT_TRUE(readBytes(exportDir + "/states.tsv").startsWith("Time")) << readBytes(exportDir + "/states.tsv").left(40).toStdString();
	EXPECT_EQ(readBytes(exportDir + "/notes.txt"), QByteArray("my notes"));

	// the files of that export are replaced without a question
	const size_t seen = driver.m_seen.size();
	driver.add(Driver::chooseFile(exportDir));
	m_window->buttonBar()->toolButtonExport->click();
	EXPECT_EQ(driver.m_seen.size(), seen + 1);
	EXPECT_EQ(entriesOf(exportDir), expected);

	// one the user put there since is named alone
	ASSERT_TRUE(QFile::remove(exportDir + "/fluxes.tsv"));
	ASSERT_TRUE(GuiTest::writeBytes(exportDir + "/fluxes.tsv", "my fluxes"));
	driver.add(Driver::chooseFile(exportDir));
	driver.add(answer(QDialogButtonBox::No));
	m_window->buttonBar()->toolButtonExport->click();
	EXPECT_EQ(driver.pending(), 0);
	EXPECT_TRUE(question.contains("    fluxes.tsv")) << question.toStdString();
	EXPECT_FALSE(question.contains("states.tsv")) << question.toStdString();
	EXPECT_EQ(readBytes(exportDir + "/fluxes.tsv"), QByteArray("my fluxes"));

	// a record of a write there that is not carried out is told in the window before the question
	const QString journal = exportDir + "/.states.tsv.k3j2q.caldoryne-set";
	const QByteArray record = "caldoryne-set 2\nfile\tnotes.txt\t\t.notes.txt.x1.caldoryne-tmp\t" + QByteArray(64, 'a')
			+ "\nrollback\n";
	ASSERT_TRUE(GuiTest::writeBytes(journal, record));
	QString told;
	driver.add(Driver::chooseFile(exportDir));
	driver.add(Driver::inspectThen([&told](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr);
		EXPECT_EQ(box->windowTitle(), "Records of writes left");
		told = box->text();
	}, Driver::press(QDialogButtonBox::Ok)));
	driver.add(answer(QDialogButtonBox::No));
	m_window->buttonBar()->toolButtonExport->click();
	EXPECT_EQ(driver.pending(), 0);
	EXPECT_TRUE(told.contains(journal)) << told.toStdString();
	EXPECT_EQ(readBytes(journal), record);
	EXPECT_EQ(readBytes(exportDir + "/notes.txt"), QByteArray("my notes"));
}


// A folder of the user's named like the project (beside "house.rmxml" the folder "house" with
// his files among a results and a log folder): the run writes nothing there and its box names
// the folder and those files, in the program's language. A folder that holds only what a run
// writes is the run's, and the mark the run leaves keeps it the run's.
TEST_F(SimulationRunWindowTest, RunWritesNothingIntoAFolderOfTheUsersNamedLikeTheProject) {
	const QString project = m_dir + "/house.rmxml";
	ASSERT_TRUE(QFile::copy(m_project, project));
	const QString folder = m_dir + "/house";
	const std::map<QString, QByteArray> users{ { "results/states.tsv", "my states" }, { "results/plan.pdf", "my plan" },
											   { "log/notes.txt", "my notes" }, { "offer.odt", "my offer" } };
	for (const auto & f : users) {
		ASSERT_TRUE(QDir().mkpath(QFileInfo(folder + "/" + f.first).absolutePath()));
		ASSERT_TRUE(GuiTest::writeBytes(folder + "/" + f.first, f.second));
	}
	struct Case {
		const char *	m_lang;
		QLocale::Language	m_locale;
		QString			m_title;
		QString			m_start;
	};
	const Case cases[] = {
		{ "en", QLocale::English, "Run folder holds other files",
		  QString("The folder '%1', into which a run of this project writes its log and results, holds files that no run wrote:").arg(folder) },
		{ "de", QLocale::German, "Ausgabeordner enthält andere Dateien",
		  QString("Der Ordner '%1', in den eine Berechnung dieses Projekts ihr Protokoll und ihre Ergebnisse schreibt, "
				  "enthält Dateien, die keine Berechnung geschrieben hat:").arg(folder) },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		useLanguage(c.m_lang, c.m_locale);
		ASSERT_TRUE(m_window->loadProject(project, true));
		Driver driver;
		driver.add(runDialog(true));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonUpdate->click();
		EXPECT_EQ(driver.pending(), 0);
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[1].m_title, c.m_title);
		const QString text = driver.m_seen[1].m_text;
		EXPECT_TRUE(text.startsWith(c.m_start)) << text.toStdString();
		for (const char * named : { "    log/notes.txt\n", "    offer.odt\n", "    results/plan.pdf\n" })
			EXPECT_TRUE(text.contains(named)) << named << " in " << text.toStdString();
		// a name a run writes is no file of the user's to name
		EXPECT_FALSE(text.contains("states.tsv")) << text.toStdString();
		EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_EQ(entriesOf(folder), (QStringList{ "log", "offer.odt", "results" }));
		EXPECT_EQ(entriesOf(folder + "/log"), QStringList{ "notes.txt" });
		EXPECT_EQ(entriesOf(folder + "/results"), (QStringList{ "plan.pdf", "states.tsv" }));
		for (const auto & f : users)
			EXPECT_EQ(readBytes(folder + "/" + f.first), f.second) << f.first.toStdString();
	}

	// what is left are names a run writes: the folder is the run's, and stays it with a file of the user's
	ASSERT_TRUE(QFile::remove(folder + "/results/plan.pdf"));
	ASSERT_TRUE(QFile::remove(folder + "/log/notes.txt"));
	ASSERT_TRUE(QFile::remove(folder + "/offer.odt"));
	for (int run = 0; run < 2; ++run) {
		Driver driver;
		driver.add(runDialog(true));
		m_window->buttonBar()->toolButtonUpdate->click();
		EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_TRUE(readBytes(folder + "/results/states.tsv").startsWith("Time"));
		EXPECT_TRUE(QFileInfo::exists(folder + "/.caldoryne-run"));
		ASSERT_TRUE(GuiTest::writeBytes(folder + "/notes.txt", "my notes"));
	}
	EXPECT_EQ(readBytes(folder + "/notes.txt"), QByteArray("my notes"));
}


/*! Writes om's result files into dir in a child process that is killed right after the kill-th
	file was put in place, the result series first changed by shift (so that they differ from the
	window's); its whole set is written into reference first. True when it died so. */
bool writeKilledAfter(const RM::OutputManager & om, const QString & dir, RM::OutputManager::EarlierFiles earlier,
					  const QString & reference, double shift, int kill) {
	std::fflush(nullptr);
	const pid_t pid = ::fork();
	if (pid == 0) {
		RM::OutputManager & changed = const_cast<RM::OutputManager &>(om);
		for (double & t : changed.m_roomStateSeries[RM::OutputManager::RS_RoomAirTemperature])
			t += shift;
		if (!changed.writeOutputs(reference))
			::_exit(2);
		int renamed = 0;
		RM::OutputManager::s_afterRename = [&renamed, kill](const QString &) {
			if (++renamed == kill)
				::raise(SIGKILL);
		};
		changed.writeOutputs(dir, nullptr, earlier);
		::_exit(0);
	}
	int status = 0;
	::waitpid(pid, &status, 0);
	return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/*! Whether an entry of dir carries a writer's mark (a temporary, kept version or journal). */
bool holdsWritersFiles(const QString & dir) {
	for (const QString & name : entriesOf(dir))
		if (name.endsWith(QtExt::WholeFileWriter::TEMPORARY_MARK) || name.endsWith(QtExt::WholeFileWriter::KEPT_MARK)
				|| name.endsWith(QtExt::WholeFileWriter::SET_MARK))
			return true;
	return false;
}


// A run killed while it puts its result files in place, and an export killed so: the next run
// of the project makes the run's set whole (the killed run's files) and says so in its log, the
// next export into the folder leaves the export whole; neither leaves a file of the killed writer.
TEST_F(SimulationRunWindowTest, RunAndExportKilledInsideTheirCommitLeaveNoMixedSetAndNoLeftovers) {
	ASSERT_TRUE(m_window->loadProject(m_project, true));
	Driver driver;
	driver.add(runDialog(true));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	const QString results = m_dir + "/office/results";
	ASSERT_EQ(filesOf(results), RESULT_FILES);
	ASSERT_TRUE(writeKilledAfter(m_window->model()->m_outputManager, results, RM::OutputManager::RemoveEarlier, m_dir + "/killed-run", 5, 1));
	ASSERT_TRUE(holdsWritersFiles(results));
	// killed after the first file: the run's temperatures are of two runs now
	ASSERT_NE(readBytes(results + "/RoomTemperature.ccd"), readBytes(m_dir + "/killed-run/RoomTemperature.ccd"));
	ASSERT_EQ(readBytes(results + "/states.tsv"), readBytes(m_dir + "/killed-run/states.tsv"));
	// the next run writes no result files: what it finds is made whole before it integrates
	driver.add(runDialog(false));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_FALSE(holdsWritersFiles(results)) << entriesOf(results).join(", ").toStdString();
	for (const QString & f : RESULT_FILES)
		EXPECT_EQ(readBytes(results + "/" + f), readBytes(m_dir + "/killed-run/" + f)) << f.toStdString();
	EXPECT_TRUE(readFile(m_dir + "/office/log/screenlog.txt").contains("was stopped while it put them in place: '"));

	// an export: the first one whole, a second one killed, the next one asks nothing and is whole
	const RM::OutputManager & om = m_window->model()->m_outputManager;
	const QString exportDir = m_dir + "/export";
	ASSERT_TRUE(QDir().mkpath(exportDir));
	driver.add(Driver::chooseFile(exportDir));
	m_window->buttonBar()->toolButtonExport->click();
	ASSERT_EQ(filesOf(exportDir), RESULT_FILES);
	ASSERT_TRUE(writeKilledAfter(om, exportDir, RM::OutputManager::KeepEarlier, m_dir + "/killed-export", 7, 2));
	ASSERT_TRUE(holdsWritersFiles(exportDir));
	const size_t seen = driver.m_seen.size();
	driver.add(Driver::chooseFile(exportDir));
	m_window->buttonBar()->toolButtonExport->click();
	EXPECT_EQ(driver.m_seen.size(), seen + 1);
	EXPECT_FALSE(holdsWritersFiles(exportDir)) << entriesOf(exportDir).join(", ").toStdString();
	ASSERT_TRUE(om.writeOutputs(m_dir + "/shown"));
	for (const QString & f : RESULT_FILES)
		EXPECT_EQ(readBytes(exportDir + "/" + f), readBytes(m_dir + "/shown/" + f)) << f.toStdString();
}

} // namespace


namespace {

/*! A folder the results are exported into, below the test's folder. */
struct ExportFolderCase {
	const char *	m_name;
	QString			m_folder;
};

const ExportFolderCase EXPORT_FOLDER_CASES[] = {
	{ "deep", "Projekte/Wohnungsbau_2026/Dachgeschoss_Nord/Variante_mit_Rollladen/Ergebnisse_des_Sommers/"
			  "Nachweis_nach_DIN_4108-2/zweite_Fassung_fuer_die_Bauherrin" },
	{ "one long name", "Ergebnisse_" + QString(180, QChar('x')) + "_Sommer" },
};

} // namespace


// The results export into a folder of a long path that holds a file of the user's: the question
// shows the whole path on lines of the box's width. Before the mend the path, one word without
// a break, was cut at the box's width.
TEST_F(SimulationRunWindowTest, ResultsExportQuestionShowsTheWholeFolderName) {
	ASSERT_TRUE(m_window->loadProject(m_project, true));
	Driver driver;
	driver.add(runDialog(false));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled());
	for (const ExportFolderCase & c : EXPORT_FOLDER_CASES) {
		SCOPED_TRACE(c.m_name);
		const QString exportDir = m_dir + "/" + c.m_folder;
		ASSERT_TRUE(QDir().mkpath(exportDir));
		ASSERT_TRUE(GuiTest::writeBytes(exportDir + "/states.tsv", "my states"));
		QString text;
		int labelWidth = 0;
		int leastWidth = 0;
		int needed = 0;
		int height = 0;
		driver.add(Driver::chooseFile(exportDir));
		driver.add(Driver::inspectThen([&](QWidget * w) {
			QMessageBox * box = qobject_cast<QMessageBox *>(w);
			ASSERT_NE(box, nullptr);
			QLabel * label = box->findChild<QLabel *>("qt_msgbox_label");
			ASSERT_NE(label, nullptr);
			text = label->text();
			labelWidth = label->width();
			leastWidth = label->minimumSizeHint().width();
			needed = label->heightForWidth(label->width());
			height = label->height();
		}, Driver::press(QDialogButtonBox::No)));
		m_window->buttonBar()->toolButtonExport->click();
		EXPECT_EQ(driver.pending(), 0);
		// every piece of the text fits a line of the label, and every line is shown
		EXPECT_LE(leastWidth, labelWidth);
		EXPECT_LE(needed, height);
		text.remove(QChar(0x200B));
		EXPECT_TRUE(text.contains("'" + QDir::toNativeSeparators(exportDir) + "'")) << text.toStdString();
		EXPECT_EQ(readBytes(exportDir + "/states.tsv"), QByteArray("my states"));
	}
}
