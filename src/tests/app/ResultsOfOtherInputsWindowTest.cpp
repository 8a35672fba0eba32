// What the results page and the report show belongs to the inputs of one run: the three-day
// office run, then its equipment typed to 10000 W/m2 and run again, which fails; a run, then
// an edit typed into a field and typed back; Load and New after a run. English and German.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>

#include <QtExt_LanguageHandler.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_OutputManager.h>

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
