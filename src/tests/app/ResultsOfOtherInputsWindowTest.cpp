// What the results page and the report show belongs to the inputs of one run: the three-day
// office run, then its equipment typed to 10000 W/m2 and run again, which fails; a run, then
// an edit typed into a field and typed back; Load and New after a run. English and German.
#include <cstdio>
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>

#include <CLM_ClimateDataLoader.h>

#include <QtExt_Directories.h>
#include <QtExt_LanguageHandler.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_OutputManager.h>
#include <RM_Room.h>
#include <RM_ValueChecks.h>

#include "ButtonBar.h"
#include "EN15251Plot.h"
#include "EnergyRequirementAnnualPlot.h"
#include "GuiTestHarness.h"
#include "GuiWalk.h"
#include "MainWindowTest.h"
#include "MoistureLoadsHourlyPlot.h"
#include "PlotCurveWithFramedLegendIcon.h"
#include "ReportPreview.h"
#include "../report/ReportTestFixture.h"
#include "ResultsWidget.h"
#include "RoomModelDialog.h"
#include "TemperaturePlot.h"
#include "ThermalLoadsAnnualPlot.h"
#include "ThermalLoadsHourlyPlot.h"
#include "ThermalLoadsMonthlyPlot.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;

/*! Names of the result items that hold samples. */
QStringList itemsWithData(const ResultsWidget * w) {
	QStringList names;
	for (const auto & item : GuiWalk::resultItems(w))
		if (GuiWalk::dataSize(item.second) > 0)
			names << QString("%1 (%2 samples)").arg(item.first).arg(GuiWalk::dataSize(item.second));
	return names;
}

class ResultsOfOtherInputsWindowTest : public GuiTest::MainWindowTest {
protected:
	void SetUp() override {
		MainWindowTest::SetUp();
		m_project = m_dir + "/office.rmxml";
		QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", m_project);
	}

	/*! Loads the office through the Load button and switches it to the user's own loads with
		a click (the DIN 4108-2 rules lock the load pages). */
	void loadInUserMode() {
		Driver driver;
		driver.add(Driver::chooseFile(m_project));
		QTest::mouseClick(m_window->buttonBar()->toolButtonLoad, Qt::LeftButton);
		activate();
		ASSERT_EQ(m_window->project()->m_projectFilePath, m_project);
		QRadioButton * user = named<QRadioButton>("radioButtonUserCalculation");
		ASSERT_NE(user, nullptr);
		QTest::mouseClick(user, Qt::LeftButton);
		ASSERT_FALSE(m_window->project()->m_din4108_2Assessment.m_active);
	}

	/*! Runs through the Run button without automatic saving; the title of the error box the
		run showed (empty when none). */
	QString run() {
		Driver driver;
		driver.add([](QWidget * w) {
			for (QAbstractButton * box : w->findChildren<QAbstractButton *>("checkBox"))
				box->setChecked(false);
			qobject_cast<QDialog *>(w)->accept();
		});
		QString title;
		driver.setFallback([&title](QWidget * w) {
			title = w->windowTitle();
			Driver::accept()(w);
		});
		QTest::mouseClick(m_window->buttonBar()->toolButtonUpdate, Qt::LeftButton);
		EXPECT_EQ(driver.pending(), 0);
		activate();
		return title;
	}

	/*! Types text into the field and leaves it with Tab. */
	void typeThenTab(QLineEdit * field, const QString & text) {
		field->setFocus();
		field->selectAll();
		QTest::keyClick(field, Qt::Key_Backspace);
		GuiTest::typeKeys(field, text);
		QTest::keyClick(field, Qt::Key_Tab);
		QApplication::processEvents();
	}

	/*! A closed dialog hands the activation back, as a window manager does. */
	void activate() {
		m_window->activateWindow();
		EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
	}

	/*! Opens the report with its button, writes it as PDF and returns the text of a page (0: all). */
	QString reportText(int page = 1) {
		const QString pdf = m_dir + QString("/report-%1.pdf").arg(++m_reports);
		Driver driver;
		driver.add([&pdf](QWidget * w) {
			ReportPreview * preview = qobject_cast<ReportPreview *>(w);
			ASSERT_NE(preview, nullptr);
			EXPECT_TRUE(preview->writePdf(pdf));
			QTest::mouseClick(preview->findChild<QPushButton *>("pushButtonClose"), Qt::LeftButton);
		});
		QTest::mouseClick(m_window->buttonBar()->toolButtonReport, Qt::LeftButton);
		EXPECT_EQ(driver.pending(), 0);
		activate();
		return ReportTest::pdfText(pdf, page).simplified();
	}

	/*! The notice of the results page, when it is shown. */
	QString resultsPageNotice() {
		const QLabel * label = m_window->resultsWidget()->findChild<QLabel *>("otherInputsLabel");
		return label != nullptr && label->isVisibleTo(m_window.get()) ? label->text() : QString();
	}

	QString	m_project;
	int		m_reports = 0;
};

} // namespace


// The office run, then the equipment typed to 10000 W/m2 (the room air leaves the model's
// range) and run again: the run fails. Before the mend the hidden curves and bars kept the
// first run's 73 hours, which a click on a legend entry drew again.
TEST_F(ResultsOfOtherInputsWindowTest, FailedRunLeavesNoResultsOfTheEarlierRunOnPageChartsOrReport) {
	loadInUserMode();
	ASSERT_EQ(run(), QString());
	ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	ResultsWidget * results = m_window->resultsWidget();
	ASSERT_FALSE(itemsWithData(results).isEmpty());
	const QString ran = reportText(0);
	EXPECT_FALSE(ran.contains("No simulation results available.")) << ran.toStdString();

	QWidget * equipment = page(RoomModelDialog::TabEquipment);
	m_window->inputTabs()->setCurrentWidget(equipment);
	QComboBox * type = equipment->findChild<QComboBox *>("comboBoxType");
	ASSERT_NE(type, nullptr);
	type->setFocus();
	for (int i = 0; i < 4 && type->currentIndex() != 0; ++i)
		QTest::keyClick(type, Qt::Key_Up);
	ASSERT_EQ(type->currentIndex(), 0);
	GuiTest::typeAndReturn(equipment->findChild<QLineEdit *>("lineEditConstantEdit"), "10000");

	EXPECT_EQ(run(), "Solver error");
	EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_FALSE(m_window->buttonBar()->toolButtonExport->isEnabled());
	EXPECT_EQ(itemsWithData(results), QStringList());
	// every entry of the hourly loads' legend clicked off and on again draws nothing of a run
	ThermalLoadsHourlyPlot * hourly = results->m_thermalLoadsHourlyPlot;
	results->m_tabWidget->setCurrentWidget(hourly);
	for (PlotCurveWithFramedLegendIcon * curve : hourly->m_curves) {
		QwtLegend * legend = qobject_cast<QwtLegend *>(hourly->legend());
		ASSERT_NE(legend, nullptr);
		QwtLegendLabel * label = qobject_cast<QwtLegendLabel *>(legend->legendWidget(hourly->itemToInfo(curve)));
		if (label == nullptr)
			continue;
		QTest::mouseClick(label, Qt::LeftButton);
		QTest::mouseClick(label, Qt::LeftButton);
	}
	EXPECT_EQ(itemsWithData(results), QStringList());
	EXPECT_EQ(resultsPageNotice(), QString());
	// the report describes the project as it is now, without a verdict
	const QString report = reportText(0);
	EXPECT_TRUE(report.contains("No simulation results available.")) << report.toStdString();
	EXPECT_FALSE(report.contains("Results of other inputs")) << report.toStdString();
}


namespace {

struct LanguageCase {
	const char *		m_lang;
	QLocale::Language	m_locale;
	/*! The height typed and the office's own typed back. */
	const char *		m_edited;
	const char *		m_original;
	/*! Words of the results page's notice and of the report's. */
	const char *		m_pageNotice;
	const char *		m_reportNotice;
};

const LanguageCase LANGUAGES[] = {
	{ "en", QLocale::English, "3.5", "3", "The inputs have changed since the simulation run", "Results of other inputs" },
	{ "de", QLocale::German, "3,5", "3,0", "Die Eingaben wurden seit der Berechnung", "Ergebnisse anderer Eingaben" }
};

} // namespace


// After a run the room's height typed anew: the results page and the report tell that they
// show a run of other inputs; the height typed back, they no longer do (what Save would
// write is what the run was made from). Before the mend neither said anything. Load and New
// drop the run.
TEST_F(ResultsOfOtherInputsWindowTest, EditAfterARunIsToldOnResultsPageAndReportUntilUndone) {
	for (const LanguageCase & c : LANGUAGES) {
		SCOPED_TRACE(c.m_lang);
		useLanguage(c.m_lang, c.m_locale);
		loadInUserMode();
		ASSERT_EQ(run(), QString());
		ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_EQ(resultsPageNotice(), QString());
		EXPECT_FALSE(reportText().contains(c.m_reportNotice));

		QLineEdit * height = named<QLineEdit>("lineEditHeight");
		ASSERT_NE(height, nullptr);
		typeThenTab(height, c.m_edited);
		ASSERT_EQ(m_window->project()->m_height, 3.5);
		EXPECT_TRUE(resultsPageNotice().startsWith(c.m_pageNotice)) << resultsPageNotice().toStdString();
		EXPECT_TRUE(m_window->resultsWidget()->isVisible());
		const QString edited = reportText();
		EXPECT_TRUE(edited.contains(c.m_reportNotice)) << edited.toStdString();
		// the notice stands before the project's title
		EXPECT_LT(edited.indexOf(c.m_reportNotice), edited.indexOf(m_window->project()->m_projectInformation.m_projectName))
				<< edited.toStdString();

		// typed back and left with a click elsewhere: the inputs of the run again
		height->setFocus();
		height->selectAll();
		QTest::keyClick(height, Qt::Key_Backspace);
		GuiTest::typeKeys(height, c.m_original);
		QTest::mouseClick(named<QLineEdit>("lineEditArea"), Qt::LeftButton);
		QApplication::processEvents();
		ASSERT_EQ(m_window->project()->m_height, 3);
		EXPECT_EQ(resultsPageNotice(), QString());
		EXPECT_FALSE(reportText().contains(c.m_reportNotice));

		// edited again, then Load of the file: no results, no notice
		typeThenTab(height, c.m_edited);
		EXPECT_FALSE(resultsPageNotice().isEmpty());
		{
			Driver driver;
			driver.add(Driver::press(QDialogButtonBox::Discard));
			driver.add(Driver::chooseFile(m_project));
			QTest::mouseClick(m_window->buttonBar()->toolButtonLoad, Qt::LeftButton);
			EXPECT_EQ(driver.pending(), 0);
		}
		activate();
		EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_EQ(resultsPageNotice(), QString());
		EXPECT_EQ(itemsWithData(m_window->resultsWidget()), QStringList());
		EXPECT_FALSE(reportText().contains(c.m_reportNotice));

		// a run, an edit, New: the same
		loadInUserMode();
		ASSERT_EQ(run(), QString());
		typeThenTab(height, c.m_edited);
		EXPECT_FALSE(resultsPageNotice().isEmpty());
		{
			Driver driver;
			driver.add(Driver::press(QDialogButtonBox::Discard));
			QTest::mouseClick(m_window->buttonBar()->toolButtonNew, Qt::LeftButton);
			EXPECT_EQ(driver.pending(), 0);
		}
		activate();
		EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_EQ(resultsPageNotice(), QString());
		EXPECT_EQ(itemsWithData(m_window->resultsWidget()), QStringList());
	}
}


// *** What the run read: files beside the project and the climate file ***

namespace {

/*! A folder of its own for each variant of the office, as users keep them: the project names
	the temperatures of the unheated neighbour zone "data/zone.tsv" beside it. */
class RunInputFilesWindowTest : public ResultsOfOtherInputsWindowTest {
protected:
	/*! English, whatever a test before set in this process: the checks read English texts. */
	void beforeWindow() override {
		QLocale::setDefault(QLocale(QLocale::English));
		QtExt::LanguageHandler::instance().installTranslator("en");
	}

	void SetUp() override {
		ResultsOfOtherInputsWindowTest::SetUp();
		if (HasFatalFailure())
			return;
		m_variant = m_dir + "/variants/a/office.rmxml";
		m_series = m_dir + "/variants/a/data/zone.tsv";
		ASSERT_TRUE(QDir().mkpath(m_dir + "/variants/a/data"));
		QByteArray project = GuiTest::readBytes(m_project);
		const QByteArray inside = "<type>Inside</type>";
		ASSERT_TRUE(project.contains(inside));
		project.replace(project.indexOf(inside), inside.size(), "<type>FixedTemperature</type><zoneTCCD>data/zone.tsv</zoneTCCD>");
		ASSERT_TRUE(GuiTest::writeBytes(m_variant, project));
		ASSERT_TRUE(GuiTest::writeBytes(m_series, SERIES));
	}

	/*! Loads the file through the Load button; the boxes the Load showed. */
	std::vector<Driver::Seen> load(const QString & file) {
		Driver driver;
		driver.add(Driver::chooseFile(file));
		driver.setFallback(Driver::accept());
		QTest::mouseClick(m_window->buttonBar()->toolButtonLoad, Qt::LeftButton);
		activate();
		EXPECT_EQ(m_window->project()->m_projectFilePath, file);
		return std::vector<Driver::Seen>(driver.m_seen.begin() + 1, driver.m_seen.end());
	}

	/*! The name the project keeps for the neighbour zone's series. */
	QString seriesName() const {
		for (const RM::RoomConstruction & rc : m_window->project()->m_constructions)
			if (rc.m_zoneTCCD.isValid())
				return QString::fromStdString(rc.m_zoneTCCD.str());
		return QString();
	}

	static const QByteArray	SERIES;
	QString	m_variant;
	QString	m_series;
};

const QByteArray RunInputFilesWindowTest::SERIES = "Time [h]\tZone temperature [C]\n1\t12.5\n8760\t12.5\n";

struct SaveAsCase {
	const char *	m_name;
	/*! Where Save As puts the project, below the test's folder. */
	const char *	m_file;
	/*! The series' name as carried into that folder. */
	const char *	m_carried;
};

const SaveAsCase SAVE_AS_CASES[] = {
	{ "deeper", "variants/a/deeper/office.rmxml", "../data/zone.tsv" },
	{ "shallower", "variants/office.rmxml", "a/data/zone.tsv" },
	{ "sibling", "variants/b/office.rmxml", "../a/data/zone.tsv" },
};

void PrintTo(const SaveAsCase & c, std::ostream * os) {
	*os << c.m_name;
}

class SaveAsAfterRunWindowTest : public RunInputFilesWindowTest, public ::testing::WithParamInterface<SaveAsCase> {};

} // namespace


// The office run with its neighbour zone's series, then saved into a folder of another depth
// or beside it: Save As rewrites the relative name, which reads the same file. Before the mend
// the text of the name differed and both the results page and the report told results of
// other inputs. The series then changed on the disk after the run is told at once, and no
// longer once its content is the run's again.
TEST_P(SaveAsAfterRunWindowTest, SaveAsIntoAnotherFolderIsNoOtherInputButAChangedSeriesFileIs) {
	const SaveAsCase & c = GetParam();
	EXPECT_TRUE(load(m_variant).empty());
	ASSERT_EQ(run(), QString());
	ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	EXPECT_EQ(resultsPageNotice(), QString());

	const QString target = m_dir + "/" + c.m_file;
	ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
	const std::vector<Driver::Seen> seen = save({}, target);
	ASSERT_EQ(m_window->project()->m_projectFilePath, target);
	ASSERT_EQ(seen.size(), 2u);
	EXPECT_TRUE(seen[1].m_text.contains(c.m_carried)) << seen[1].m_text.toStdString();
	ASSERT_EQ(seriesName().toStdString(), c.m_carried);
	QApplication::processEvents();
	EXPECT_EQ(resultsPageNotice(), QString());
	const QString saved = reportText();
	EXPECT_FALSE(saved.contains("Results of other inputs")) << saved.toStdString();

	// other temperatures of the neighbour zone, of the same size: a run reads other inputs
	QByteArray changed = SERIES;
	changed.replace("12.5", "14.5");
	ASSERT_TRUE(GuiTest::writeBytes(m_series, changed));
	ASSERT_TRUE(GuiTest::waitFor([&] { return !resultsPageNotice().isEmpty(); }, 5000))
		<< "a notice of other inputs after the series changed";
	const QString report = reportText();
	EXPECT_TRUE(report.contains("Results of other inputs")) << report.toStdString();
	// the content of the run again
	ASSERT_TRUE(GuiTest::writeBytes(m_series, SERIES));
	ASSERT_TRUE(GuiTest::waitFor([&] { return resultsPageNotice().isEmpty(); }, 5000))
		<< "no notice once the series is the run's again: " << resultsPageNotice().toStdString();

	// gone from the disk: the run could not read it
	ASSERT_TRUE(QFile::remove(m_series));
	ASSERT_TRUE(GuiTest::waitFor([&] { return !resultsPageNotice().isEmpty(); }, 5000))
		<< "a notice of other inputs after the series was removed";
}

INSTANTIATE_TEST_SUITE_P(Folders, SaveAsAfterRunWindowTest, ::testing::ValuesIn(SAVE_AS_CASES),
						 [](const ::testing::TestParamInfo<SaveAsCase> & p) { return std::string(p.param.m_name); });


namespace {

/*! The office in the user-defined mode at a location of the user's climate folder. */
class UserClimateWindowTest : public RunInputFilesWindowTest {
protected:
	void beforeWindow() override {
		RunInputFilesWindowTest::beforeWindow();
		m_userClimate = QtExt::Directories::userDataDir() + "/DB_climate/Test";
		ASSERT_TRUE(QDir().mkpath(m_userClimate));
		ASSERT_TRUE(GuiTest::writeBytes(m_userClimate + "/site.epw", climate(POTSDAM)));
	}

	/*! The office at this location of the user's folder, written beside the office. */
	QString projectAt(const QString & location) {
		QByteArray project = GuiTest::readBytes(m_project);
		project.replace("<Active>true</Active>", "<Active>false</Active>");
		project.replace("Europe/Germany/DIN4108_2/DIN4108_2_Region_B.c6b", location.toUtf8());
		const QString file = m_dir + "/" + QFileInfo(location).completeBaseName() + ".rmxml";
		EXPECT_TRUE(GuiTest::writeBytes(file, project));
		return file;
	}

	/*! The bytes of a built-in climate file. */
	static QByteArray climate(const char * file) {
		const QByteArray bytes = GuiTest::readBytes(QtExt::Directories::databasesDir() + "/DB_climate/" + file);
		EXPECT_FALSE(bytes.isEmpty()) << file;
		return bytes;
	}

	/*! The first hours of the outdoor temperature curve of the results page. */
	std::vector<double> plottedOutdoorTemperatures() const {
		const QwtPlotCurve * curve = m_window->resultsWidget()->m_temperaturePlot->m_ambientTemperatureCurve;
		std::vector<double> t;
		for (size_t i = 0; i < std::min<size_t>(curve->dataSize(), HOURS); ++i)
			t.push_back(curve->sample(i).y());
		return t;
	}

	/*! The first hours of the air temperatures of a built-in climate file. */
	static std::vector<double> outdoorTemperatures(const char * file) {
		ClimateDataLoader loader;
		loader.readClimateData((QtExt::Directories::databasesDir() + "/DB_climate/" + file).toStdString(), false);
		const std::vector<double> & t = loader.m_data[ClimateDataLoader::Temperature];
		return std::vector<double>(t.begin(), t.begin() + std::min<size_t>(t.size(), HOURS));
	}

	/*! The climate page's text of the location's data. */
	QString climatePageText() {
		QTextBrowser * info = named<QTextBrowser>("textBrowserClimateDataInfo");
		return info != nullptr ? info->toPlainText() : QString();
	}

	static constexpr size_t HOURS = 72;
	static constexpr const char * POTSDAM = "Europe/Germany/TRY2035/04_BB_Potsdam_TRY2035.epw";
	static constexpr const char * MANNHEIM = "Europe/Germany/TRY2035/12_BW_Mannheim_TRY2035.epw";
	static constexpr const char * STUTTGART = "Europe/Germany/TMYx/DEU_BW_Stuttgart.AP.107380_TMYx.2009-2023.epw";
	QString	m_userClimate;
};

} // namespace


// The user's climate file replaced under its name while the window is open (Potsdam by
// Mannheim): the run reads Mannheim. Before the mend the results page drew Potsdam's outdoor
// temperatures beside the room's of Mannheim, the climate page and the report's climate row
// named Potsdam. Replaced back after the run, the notice tells it and the climate page shows
// the file, while the results page and the report stay with the climate the run read.
TEST_F(UserClimateWindowTest, ClimateFileReplacedOnTheDiskIsShownAndPrintedAsTheRunReadIt) {
	const QString project = projectAt("Test/site.epw");
	EXPECT_TRUE(load(project).empty());
	ASSERT_EQ(m_window->project()->m_climateDataPath.toStdString(), "Test/site.epw");
	EXPECT_TRUE(climatePageText().contains("Potsdam")) << climatePageText().toStdString();
	const std::vector<double> potsdam = outdoorTemperatures(POTSDAM);
	const std::vector<double> mannheim = outdoorTemperatures(MANNHEIM);
	ASSERT_EQ(mannheim.size(), HOURS);
	ASSERT_NE(potsdam, mannheim);
	EXPECT_EQ(plottedOutdoorTemperatures(), potsdam);

	ASSERT_TRUE(GuiTest::writeBytes(m_userClimate + "/site.epw", climate(MANNHEIM)));
	// the page follows the disk; without results the results page draws the location's climate
	ASSERT_TRUE(GuiTest::waitFor([&] { return climatePageText().contains("Mannheim"); }, 5000))
		<< "the climate page names Mannheim: " << climatePageText().toStdString();
	EXPECT_EQ(plottedOutdoorTemperatures(), mannheim);
	EXPECT_FALSE(m_window->isProjectModified());
	ASSERT_EQ(run(), QString());
	ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	// the run's outdoor air is Mannheim's: its first output hour against the file's
	const std::vector<double> & ambient = m_window->model()->m_outputManager.m_roomStateSeries[RM::OutputManager::RS_AmbientTemperature];
	ASSERT_GT(ambient.size(), 2u);
	EXPECT_NEAR(ambient[1], mannheim[0], 1e-9);
	EXPECT_EQ(plottedOutdoorTemperatures(), mannheim);
	EXPECT_TRUE(climatePageText().contains("Mannheim")) << climatePageText().toStdString();
	EXPECT_EQ(resultsPageNotice(), QString());
	QString report = reportText(0);
	EXPECT_TRUE(report.contains("Climate Data: Mannheim")) << report.toStdString();
	EXPECT_FALSE(report.contains("Potsdam")) << report.toStdString();

	// Potsdam again under the name after the run: told, the run's climate stays on page and report
	ASSERT_TRUE(GuiTest::writeBytes(m_userClimate + "/site.epw", climate(POTSDAM)));
	ASSERT_TRUE(GuiTest::waitFor([&] { return !resultsPageNotice().isEmpty(); }, 5000))
		<< "a notice of other inputs after the climate file was replaced";
	ASSERT_TRUE(GuiTest::waitFor([&] { return climatePageText().contains("Potsdam"); }, 5000))
		<< "the climate page names Potsdam: " << climatePageText().toStdString();
	EXPECT_EQ(plottedOutdoorTemperatures(), mannheim);
	report = reportText(0);
	EXPECT_TRUE(report.contains("Results of other inputs")) << report.toStdString();
	EXPECT_TRUE(report.contains("Climate Data: Mannheim")) << report.toStdString();
	EXPECT_FALSE(report.contains("Potsdam")) << report.toStdString();

	// the next run reads Potsdam and says so everywhere
	ASSERT_EQ(run(), QString());
	EXPECT_EQ(resultsPageNotice(), QString());
	EXPECT_EQ(plottedOutdoorTemperatures(), potsdam);
	EXPECT_TRUE(climatePageText().contains("Potsdam")) << climatePageText().toStdString();
	report = reportText(0);
	EXPECT_TRUE(report.contains("Climate Data: Potsdam")) << report.toStdString();
}


// A climate file copied into the user's climate folder after the window opened: before the
// mend the Load said it "cannot be found" and replaced the project's location by the first of
// the list. Found at the Load, run and printed; one copied later still is offered by the list.
TEST_F(UserClimateWindowTest, ClimateFileCopiedIntoTheUserFolderAfterTheWindowOpenedIsFoundAtLoad) {
	const QString project = projectAt("Test/late.epw");
	ASSERT_TRUE(GuiTest::writeBytes(m_userClimate + "/late.epw", climate(STUTTGART)));
	const std::vector<Driver::Seen> seen = load(project);
	for (const Driver::Seen & s : seen)
		ADD_FAILURE() << s.m_title.toStdString() << ": " << s.m_text.toStdString();
	EXPECT_EQ(m_window->project()->m_climateDataPath.toStdString(), "Test/late.epw");
	EXPECT_FALSE(m_window->isProjectModified());
	QComboBox * location = named<QComboBox>("comboBoxLocation");
	ASSERT_NE(location, nullptr);
	EXPECT_EQ(location->currentData().toString().toStdString(), "Test/late.epw");
	EXPECT_TRUE(climatePageText().contains("Stuttgart")) << climatePageText().toStdString();
	ASSERT_EQ(run(), QString());
	EXPECT_EQ(plottedOutdoorTemperatures(), outdoorTemperatures(STUTTGART));
	const QString report = reportText(0);
	EXPECT_TRUE(report.contains("Climate Data: Stuttgart")) << report.toStdString();

	// one more, into a new folder of the user's: offered by the list without a Load, the
	// project's location as it was
	ASSERT_TRUE(QDir().mkpath(m_userClimate + "/later"));
	ASSERT_TRUE(GuiTest::writeBytes(m_userClimate + "/later/coast.epw", climate(MANNHEIM)));
	ASSERT_TRUE(GuiTest::waitFor([&] { return location->findData("Test/later/coast.epw") != -1; }, 5000))
		<< "the location list offers the file copied later";
	EXPECT_EQ(location->currentData().toString().toStdString(), "Test/late.epw");
	EXPECT_EQ(m_window->project()->m_climateDataPath.toStdString(), "Test/late.epw");
	EXPECT_TRUE(climatePageText().contains("Stuttgart")) << climatePageText().toStdString();
}


// *** Notes that follow the files on the disk ***

namespace {

/*! A state of the neighbour zone's series on the disk and the note the window shows for it
	(empty: none). */
struct SeriesFileCase {
	const char *	m_name;
	/*! The file's content; empty: removed. */
	QByteArray		m_content;
	/*! Replaced by a rename (as editors save), else written in place. */
	bool			m_renamed;
	const char *	m_note;
};

/*! A series file of hourly values from hour first to hour last. */
QByteArray hourlySeries(int first, int last, double value) {
	QByteArray series;
	for (int h = first; h <= last; ++h)
		series += QByteArray::number(h) + "\t" + QByteArray::number(value) + "\n";
	return series;
}

/*! The states in turn, for the office's run of 72 hours. */
std::vector<SeriesFileCase> seriesFileCases() {
	const QByteArray header = "Time [h]\tT [C]\n";
	return {
		{ "two days", header + hourlySeries(0, 48, 13.5), false, "ends at hour 48 of the year: its last value 13.5 C is held" },
		{ "the whole run", header + hourlySeries(0, 168, 12.5), false, "" },
		{ "cut to a day by a rename", header + hourlySeries(0, 24, 11.5), true,
		  "ends at hour 24 of the year: its last value 11.5 C is held" },
		{ "a gap", header + hourlySeries(0, 10, 12.5) + hourlySeries(60, 168, 14), false,
		  "has no values from hour 10 to hour 60" },
		{ "removed", QByteArray(), false, "" },
		{ "back, a day", header + hourlySeries(0, 24, 12.5), false, "ends at hour 24 of the year" },
	};
}

} // namespace


// The neighbour zone's series covers a day of the office's three-day run at the Load: the note
// above the tabs says so. The file then changed on the disk in turn (two days, the whole run,
// cut to a day by a rename, a gap, removed, back): the note follows each at once, in the words
// a run tells. Before the mend it kept the note of the Load ("ends at hour 24") whatever the
// file became.
TEST_F(RunInputFilesWindowTest, HeldSeriesNoteFollowsTheSeriesFileOnTheDisk) {
	ASSERT_TRUE(GuiTest::writeBytes(m_series, "Time [h]\tT [C]\n" + hourlySeries(0, 24, 12.5)));
	for (const Driver::Seen & s : load(m_variant))
		ADD_FAILURE() << s.m_title.toStdString() << ": " << s.m_text.toStdString();
	QLabel * note = named<QLabel>("heldSeriesLabel");
	ASSERT_NE(note, nullptr);
	const auto shown = [&]() { return note->isVisibleTo(m_window.get()) ? note->text() : QString(); };
	EXPECT_TRUE(shown().contains("The zone temperature series 'data/zone.tsv' ends at hour 24 of the year"))
			<< shown().toStdString();
	for (const SeriesFileCase & c : seriesFileCases()) {
		SCOPED_TRACE(c.m_name);
		if (c.m_content.isEmpty())
			ASSERT_TRUE(QFile::remove(m_series));
		else if (c.m_renamed) {
			const QString written = m_series + ".new";
			ASSERT_TRUE(GuiTest::writeBytes(written, c.m_content));
			ASSERT_EQ(std::rename(QFile::encodeName(written).constData(), QFile::encodeName(m_series).constData()), 0);
		}
		else
			ASSERT_TRUE(GuiTest::writeBytes(m_series, c.m_content));
		// (a QtTest wait macro would return without a failure gtest sees)
		EXPECT_TRUE(QTest::qWaitFor([&]() { return QString(c.m_note).isEmpty() ? shown().isEmpty() : shown().contains(c.m_note); },
									5000)) << shown().toStdString();
		// the window's note is the one a run of the project tells
		QStringList expected;
		for (const std::string & n : RM::heldSeriesNotices(*m_window->project()))
			expected << QString::fromStdString(n);
		EXPECT_EQ(shown(), expected.join(" "));
	}
	// nothing of it is an edit of the project
	EXPECT_FALSE(m_window->isProjectModified());
}


namespace {

/*! A file the run read, changed on the disk while the report preview is open. */
struct PreviewFileCase {
	const char *	m_name;
	/*! The climate file, else the series file. */
	bool			m_climate;
};

const PreviewFileCase PREVIEW_FILE_CASES[] = {
	{ "series", false },
	{ "climate", true },
};

void PrintTo(const PreviewFileCase & c, std::ostream * os) {
	*os << c.m_name;
}

class OpenPreviewWindowTest : public UserClimateWindowTest, public ::testing::WithParamInterface<PreviewFileCase> {
protected:
	/*! The office with the neighbour zone's series at the user's climate, beside the series. */
	QString projectWithSeriesAndClimate() {
		QByteArray project = GuiTest::readBytes(m_variant);
		project.replace("<Active>true</Active>", "<Active>false</Active>");
		project.replace("Europe/Germany/DIN4108_2/DIN4108_2_Region_B.c6b", "Test/site.epw");
		EXPECT_TRUE(GuiTest::writeBytes(m_variant, project));
		return m_variant;
	}

	/*! The texts of every page of the preview: the whole report as PDF and each page exported
		alone, checked for the notice; the pages without it. */
	QStringList pagesWithout(ReportPreview * preview, const QString & notice, const QString & tag) {
		QStringList missing;
		const QString whole = m_dir + "/whole-" + tag + ".pdf";
		EXPECT_TRUE(preview->writePdf(whole));
		const int pages = ReportTest::pdfPages(whole);
		EXPECT_GT(pages, 2);
		for (int page = 1; page <= pages; ++page) {
			if (!ReportTest::pdfText(whole, page).simplified().contains(notice))
				missing << QString("page %1").arg(page);
			preview->previewWidget()->setCurrentPage(page);
			const QString alone = m_dir + QString("/page-%1-%2.pdf").arg(tag).arg(page);
			EXPECT_TRUE(preview->exportPage(alone));
			if (!ReportTest::pdfText(alone, 1).simplified().contains(notice))
				missing << QString("page %1 alone").arg(page);
		}
		return missing;
	}
};

} // namespace


// The office run with its neighbour zone's series at a climate of the user's folder; the report
// preview opened; then the series or the climate file changed on the disk while it is open. The
// window tells it, and so does every page of every PDF written from the open preview, whole or
// page by page; with the run's content back, none does. Before the mend the preview kept what
// it was opened with: no page of any PDF had the notice.
TEST_P(OpenPreviewWindowTest, FileChangedWhileThePreviewIsOpenIsToldOnEveryPage) {
	const PreviewFileCase & c = GetParam();
	EXPECT_TRUE(load(projectWithSeriesAndClimate()).empty());
	ASSERT_EQ(run(), QString());
	ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	const QString file = c.m_climate ? m_userClimate + "/site.epw" : m_series;
	const QByteArray ran = GuiTest::readBytes(file);
	QByteArray changed = c.m_climate ? climate(MANNHEIM) : SERIES;
	if (!c.m_climate)
		changed.replace("12.5", "14.5");
	const QString notice = "Results of other inputs";

	Driver driver;
	driver.add([&](QWidget * w) {
		ReportPreview * preview = qobject_cast<ReportPreview *>(w);
		ASSERT_NE(preview, nullptr);
		const QString before = m_dir + "/before.pdf";
		EXPECT_TRUE(preview->writePdf(before));
		EXPECT_FALSE(ReportTest::pdfText(before).simplified().contains(notice));
		ASSERT_TRUE(GuiTest::writeBytes(file, changed));
		ASSERT_TRUE(QTest::qWaitFor([&]() { return !resultsPageNotice().isEmpty(); }, 5000));
		EXPECT_EQ(pagesWithout(preview, notice, "changed"), QStringList());
		// the run's content again: the notice goes from the next PDF
		ASSERT_TRUE(GuiTest::writeBytes(file, ran));
		ASSERT_TRUE(QTest::qWaitFor([&]() { return resultsPageNotice().isEmpty(); }, 5000));
		const QString back = m_dir + "/back.pdf";
		EXPECT_TRUE(preview->writePdf(back));
		EXPECT_FALSE(ReportTest::pdfText(back).simplified().contains(notice));
		QTest::mouseClick(preview->findChild<QPushButton *>("pushButtonClose"), Qt::LeftButton);
	});
	QTest::mouseClick(m_window->buttonBar()->toolButtonReport, Qt::LeftButton);
	EXPECT_EQ(driver.pending(), 0);
	activate();
}

INSTANTIATE_TEST_SUITE_P(Files, OpenPreviewWindowTest, ::testing::ValuesIn(PREVIEW_FILE_CASES),
						 [](const ::testing::TestParamInfo<PreviewFileCase> & p) { return std::string(p.param.m_name); });
