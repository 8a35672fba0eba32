// The report through the main window describes the project loaded now: before any run and
// after loading another project it prints that project without results; after a run of it,
// that run's results.
#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QToolButton>

#include <QtExt_LanguageHandler.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_ConstructionType.h>
#include <RM_Database.h>
#include <RM_Material.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "Report.h"
#include "ReportPreview.h"
#include "ReportTestFixture.h"
#include "RoomModelDialog.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;

/*! What a report showed. */
struct ReportSeen {
	QString	m_projectName;
	double	m_area = 0;
	bool	m_results = false;
	QString	m_text;
};

class ReportOfLoadedProjectTest : public GuiTest::MainWindowTest {
protected:
	void SetUp() override {
		MainWindowTest::SetUp();
		const QString source = GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml";
		m_projectA = m_dir + "/a.rmxml";
		QFile::copy(source, m_projectA);
		// project B: another name and floor area
		QFile in(source);
		ASSERT_TRUE(in.open(QIODevice::ReadOnly));
		QString xml = QString::fromUtf8(in.readAll());
		ASSERT_TRUE(xml.contains("<ProjectName>Office, south facade</ProjectName>"));
		ASSERT_TRUE(xml.contains("<Area>20</Area>"));
		xml.replace("<ProjectName>Office, south facade</ProjectName>", "<ProjectName>Meeting room B</ProjectName>");
		xml.replace("<Area>20</Area>", "<Area>35</Area>");
		m_projectB = m_dir + "/b.rmxml";
		ASSERT_TRUE(GuiTest::writeBytes(m_projectB, xml.toUtf8()));
	}

	void load(const QString & file) {
		Driver driver;
		driver.add(Driver::chooseFile(file));
		m_window->buttonBar()->toolButtonLoad->click();
		ASSERT_EQ(m_window->project()->m_projectFilePath, file);
	}

	void run() {
		Driver driver;
		driver.add([](QWidget * w) { qobject_cast<QDialog *>(w)->accept(); });
		m_window->buttonBar()->toolButtonUpdate->click();
		ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	}

	void newProject() {
		Driver driver;
		// a run leaves the project unmodified: New asks nothing, an edited one is discarded
		driver.setFallback(Driver::press(QDialogButtonBox::Discard));
		m_window->buttonBar()->toolButtonNew->click();
	}

	/*! Opens the report with the button, writes it as PDF and closes it. */
	ReportSeen openReport() {
		ReportSeen seen;
		const QString pdf = m_dir + "/report.pdf";
		Driver driver;
		driver.add([&](QWidget * w) {
			ReportPreview * preview = qobject_cast<ReportPreview *>(w);
			ASSERT_NE(preview, nullptr);
			ASSERT_TRUE(preview->writePdf(pdf));
			const RM::CaldoryneModelInterface * project = preview->report()->project();
			seen.m_projectName = project->m_room.m_projectInformation.m_projectName;
			seen.m_area = project->m_room.m_area;
			seen.m_results = project->m_outputManager.m_resultsPresent;
			preview->reject();
		});
		m_window->buttonBar()->toolButtonReport->click();
		EXPECT_EQ(driver.pending(), 0);
		seen.m_text = ReportTest::pdfText(pdf);
		return seen;
	}

	QString m_projectA;
	QString m_projectB;
};

} // namespace


TEST_F(ReportOfLoadedProjectTest, ReportShowsTheLoadedProjectAndOnlyItsOwnResults) {
	const QString noResults = "No simulation results available.";
	{
		SCOPED_TRACE("before any run");
		load(m_projectA);
		const ReportSeen r = openReport();
		EXPECT_EQ(r.m_projectName, QString("Office, south facade"));
		EXPECT_EQ(r.m_area, 20);
		EXPECT_FALSE(r.m_results);
		EXPECT_TRUE(r.m_text.contains(noResults));
		EXPECT_TRUE(r.m_text.contains("Office, south facade"));
	}
	{
		SCOPED_TRACE("after a run of A");
		run();
		const ReportSeen r = openReport();
		EXPECT_EQ(r.m_projectName, QString("Office, south facade"));
		EXPECT_TRUE(r.m_results);
		EXPECT_FALSE(r.m_text.contains(noResults));
		// the office is assessed after DIN 4108-2: the standard's boundary conditions
		EXPECT_TRUE(r.m_text.contains("144 Wh/(m2d)"));
		EXPECT_TRUE(r.m_text.contains("Verification according DIN 4108-2"));
		EXPECT_FALSE(r.m_text.contains("Natural ventilation:"));
	}
	{
		SCOPED_TRACE("B loaded, not run");
		load(m_projectB);
		// the results page and the export forget A's run
		EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_FALSE(m_window->buttonBar()->toolButtonExport->isEnabled());
		const ReportSeen r = openReport();
		EXPECT_EQ(r.m_projectName, QString("Meeting room B"));
		EXPECT_EQ(r.m_area, 35);
		EXPECT_FALSE(r.m_results);
		EXPECT_TRUE(r.m_text.contains(noResults));
		EXPECT_TRUE(r.m_text.contains("Meeting room B"));
		EXPECT_FALSE(r.m_text.contains("Office, south facade"));
	}
	{
		SCOPED_TRACE("after a run of B");
		run();
		const ReportSeen r = openReport();
		EXPECT_EQ(r.m_projectName, QString("Meeting room B"));
		EXPECT_EQ(r.m_area, 35);
		EXPECT_TRUE(r.m_results);
		EXPECT_FALSE(r.m_text.contains(noResults));
	}
	{
		SCOPED_TRACE("New");
		newProject();
		EXPECT_FALSE(m_window->model()->m_outputManager.m_resultsPresent);
		const ReportSeen r = openReport();
		EXPECT_FALSE(r.m_results);
		EXPECT_EQ(r.m_area, RM::Room().m_area);
		EXPECT_TRUE(r.m_text.contains(noResults));
		EXPECT_FALSE(r.m_text.contains("Meeting room B"));
		// the default room has the assessment off: its own models, none of the standard's values
		for (const char * own : { "Natural ventilation:", "Mechanical ventilation:", "Equipment:", "Heating:", "Shading:" })
			EXPECT_TRUE(r.m_text.contains(own)) << own;
		for (const char * standard : { "100 Wh/(m2d)", "144 Wh/(m2d)", "Automated shading system", "Verification" })
			EXPECT_FALSE(r.m_text.contains(standard)) << standard;
	}
}


// A bedroom under a pitched roof, DIN 4108-2 with automated shading: the blind of the window in
// the 40 Deg roof closes above the horizontal threshold, 300 W/m2 for a residential building,
// and the report says so of that window, in English and German, beside the degree hours of the
// verdict of the run that closed it (17,847.4 Kh/a without the blind).
TEST_F(ReportOfLoadedProjectTest, RoofWindowsSunProtectionInThePdfIsWhatTheRunDid) {
	const QString project = m_dir + "/roof.rmxml";
	ASSERT_TRUE(QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/RoofRoom_DIN.rmxml", project));
	load(project);
	run();
	const double Kh = m_window->model()->m_outputManager.m_overTemperatureHours;
	EXPECT_LT(Kh, 17000);
	// words as pdftotext puts them: any white space, or none before a superscript
	auto pattern = [](const QString & text) {
		QString re = QRegularExpression::escape(text);
		re.replace("\\ ", "\\s+").replace("W\\/m2", "W\\/m\\s*2");
		return QRegularExpression(re);
	};
	struct Lang {
		const char *	m_lang;
		QString			m_roof;
		QString			m_gable;
		QString			m_verdict;
	};
	const Lang langs[] = {
		{ "en", QString::fromUtf8("Window in wall 1 (ϕ 180°, β 40°): z = 0.75, closed above 300 W/m2 (flatter than 45°: as horizontal)"),
		  QString::fromUtf8("Window in wall 0 (ϕ 270°, β 90°): z = 0.30, closed above 300 W/m2"),
		  "Verification failed!" },
		{ "de", QString::fromUtf8("Fenster in Wand 1 (ϕ 180°, β 40°): z = 0,75, geschlossen über 300 W/m2 (flacher als 45°: wie horizontal)"),
		  QString::fromUtf8("Fenster in Wand 0 (ϕ 270°, β 90°): z = 0,30, geschlossen über 300 W/m2"),
		  QString::fromUtf8("Nachweis nicht erfüllt!") },
	};
	for (const Lang & l : langs) {
		SCOPED_TRACE(l.m_lang);
		QtExt::LanguageHandler::instance().installTranslator(l.m_lang);
		const ReportSeen r = openReport();
		EXPECT_TRUE(r.m_results);
		EXPECT_TRUE(r.m_text.contains(pattern(l.m_roof))) << r.m_text.toStdString();
		EXPECT_TRUE(r.m_text.contains(pattern(l.m_gable)));
		EXPECT_TRUE(r.m_text.contains(pattern(l.m_verdict + QString(" %1 > 1200 Kh/a").arg(qRound(Kh)))));
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}


// The office beside a garage whose temperatures come from a logged series: the report's table of
// fixed-temperature surfaces names the series with its hours and prints the range of its
// temperatures, and every U-value it prints is the one the run applied: towards the garage with
// R_si 0.13 and R_se 0.04, towards the rooms in the same state with 0.13 on both sides.
TEST_F(ReportOfLoadedProjectTest, ZoneSeriesAndTheRunsUValuesInThePdf) {
	QFile in(m_projectA);
	ASSERT_TRUE(in.open(QIODevice::ReadOnly));
	QString xml = QString::fromUtf8(in.readAll());
	in.close();
	const QString inside = "<type>Inside</type>";
	ASSERT_TRUE(xml.contains(inside));
	xml.replace(xml.indexOf(inside), inside.size(), "<type>FixedTemperature</type><zoneTCCD>data/garage.tsv</zoneTCCD>");
	const QString project = m_dir + "/garage.rmxml";
	ASSERT_TRUE(GuiTest::writeBytes(project, xml.toUtf8()));
	QByteArray series = "Time [h]\tGarage [C]\n";
	for (int h = 1; h <= 8760; ++h)
		series += QByteArray::number(h) + "\t" + QByteArray::number(h/1000.0, 'f', 3) + "\n";
	ASSERT_TRUE(QDir().mkpath(m_dir + "/data"));
	ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/data/garage.tsv", series));
	load(project);
	run();

	// U = 1/(R_si + sum d/lambda + R_se) of each surface's layers, by hand
	const RM::Database & db = *m_window->database();
	auto U = [&](unsigned int constructionId, double Rsi, double Rse) {
		const RM::ConstructionType * ct = db.constructionType(constructionId);
		EXPECT_NE(ct, nullptr);
		double R = Rsi + Rse;
		for (size_t i = 0; ct != nullptr && i < ct->m_d.size(); ++i)
			R += ct->m_d[i]/db.material(ct->m_materialIds[i])->m_lambda;
		return 1/R;
	};
	const RM::Room & room = m_window->model()->m_room;
	ASSERT_EQ(room.m_constructions[3].m_type, int(RM::RoomConstruction::FixedTemperature));
	const double garage = U(room.m_constructions[3].m_constructionId, 0.13, 0.04);
	const double inner1 = U(room.m_constructions[4].m_constructionId, 0.13, 0.13);
	const double inner2 = U(room.m_constructions[5].m_constructionId, 0.13, 0.13);

	struct Lang {
		const char *	m_lang;
		QString			m_series;
		QString			m_range;
		QLocale			m_locale;
	};
	const Lang langs[] = {
		{ "en", "Zone temperature series 'data/garage.tsv', hours 1 to %1", "0.0 .. 8.8", QLocale(QLocale::English) },
		{ "de", "Zonentemperaturreihe 'data/garage.tsv', Stunden 1 bis %1", "0,0 .. 8,8", QLocale(QLocale::German) },
	};
	for (const Lang & l : langs) {
		SCOPED_TRACE(l.m_lang);
		QtExt::LanguageHandler::instance().installTranslator(l.m_lang);
		const ReportSeen r = openReport();
		const QString text = r.m_text.simplified();
		// a cell's words wrap in its column: in order, with other columns' words between them
		auto inOrder = [](const QString & words) {
			QStringList parts;
			for (const QString & w : words.split(' '))
				parts << QRegularExpression::escape(w);
			return QRegularExpression(parts.join("[\\s\\S]{1,200}?"));
		};
		// the last hour in the number format of the report
		EXPECT_TRUE(r.m_text.contains(inOrder(l.m_series.arg(QLocale().toString(8760))))) << r.m_text.toStdString();
		EXPECT_TRUE(r.m_text.contains(inOrder(l.m_range)));
		// the zone temperature the run did not use is not printed as if it had
		EXPECT_FALSE(text.contains(l.m_locale.toString(12.0, 'f', 1) + " " + l.m_locale.toString(0.13, 'f', 3)));
		for (double u : { garage, inner1, inner2 })
			EXPECT_TRUE(text.contains(l.m_locale.toString(u, 'f', 3))) << u;
		// the old print of the garage wall with R_si on both sides
		EXPECT_FALSE(text.contains(l.m_locale.toString(U(room.m_constructions[3].m_constructionId, 0.13, 0.13), 'f', 3)));
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}
