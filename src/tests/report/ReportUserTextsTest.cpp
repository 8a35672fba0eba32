// The texts the user typed, in the printed report: remarks pasted as html (a preformatted row
// of readings, tables of a width in pixels, a wide image, a line that may not break), names
// typed as one long word (a material, a construction type, a window type) and DIN 4108-2
// explanations holding links. Every word of every output (the preview, Print to File, Write PDF
// and Export page; English and German) lies inside the page's body (pdftotext -bbox), nothing
// of the remarks is lost, and the user's long words break inside rather than refuse the page.
#include <memory>
#include <sstream>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QtExt_LanguageHandler.h>
#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>

#include "GuiTestHarness.h"
#include "ProjectRun.h"
#include "Report.h"
#include "ReportPreview.h"
#include "ReportSettings.h"
#include "ReportTestFixture.h"

namespace {

/*! One word each, as product codes and links come. */
const QString MATERIAL = "Mineralwolle_Klemmfilz_WLG035_Produkt2024";
const QString CONSTRUCTION = "Aussenwand_Bestand_WDVS_Mineralwolle_Klemmfilz_WLG035_Produkt2024_Variante_B_Sanierung";
const QString WINDOW = "Fenster_Dreifachverglasung_Ug06_Kunststoffrahmen_Produkt2024_Variante_B_Nordfassade";
const QString LINK = "https://www.example.org/projekte/lueftungskonzept/nachtlueftung_buero_2024_variante_b.pdf";

/*! The readings of the preformatted line: "T01=21.1C" to "T39=24.9C". */
QStringList readings() {
	QStringList list;
	for (int i = 1; i <= 39; ++i)
		list << QString("T%1=%2.%3C").arg(i, 2, 10, QChar('0')).arg(21 + i / 10).arg(i % 10);
	return list;
}

/*! Remarks as pasted from another program: a preformatted row of readings, a bordered table
	1400 pixels wide of three cells, a table of two columns 900 pixels wide each, an image
	2000 pixels wide (its file missing) and a paragraph that may not break. */
QString pastedRemarks() {
	return "<p>Logger readings of the site visit:</p><pre>Messwerte: " + readings().join(' ') + "</pre>"
		   "<table border=\"1\" width=\"1400\"><tr><td>Erste Zelle links</td><td>Zweite Zelle Mitte</td>"
		   "<td>Dritte Zelle rechts</td></tr></table>"
		   "<table border=\"1\"><tr><td width=\"900\">Spalte eins</td><td width=\"900\">Spalte zwei</td></tr></table>"
		   "<p><img src=\"missing-facade-photo.png\" width=\"2000\" height=\"300\"/> Foto der Fassade</p>"
		   "<p style=\"white-space:nowrap\">Diese Zeile darf laut Vorlage nicht umbrechen und ist viel breiter als "
		   "jede Seite im Hochformat</p>";
}

/*! Plain words of the remarks that must stand whole in the report. */
QStringList remarkWords() {
	return readings() + QStringList{ "Messwerte:", "Erste", "Zweite", "Dritte", "rechts", "Spalte", "zwei", "Fassade",
									 "umbrechen", "Hochformat" };
}

class ReportUserTextsTest : public ::testing::Test {
protected:
	void SetUp() override {
		GuiTest::clearSettings();
		ReportSettings::instance().setDefaults();
		ASSERT_TRUE(m_dir.isValid());
		m_db.setDirectories(GuiTest::sourceDir() + "/resources", m_dir.filePath("userdb"));
		RM::UserDatabaseFiles(m_db).read();
		run();
	}
	void TearDown() override {
		QtExt::LanguageHandler::instance().installTranslator("en");
		ReportSettings::instance().setDefaults();
	}

	/*! A three-day run of the office with the pasted remarks and explanations with links; then the
		names of its outer wall's construction type, its first layer's material and its window type
		typed as one word each. */
	void run() {
		QFile in(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml");
		ASSERT_TRUE(in.open(QIODevice::ReadOnly));
		QString xml = QString::fromUtf8(in.readAll());
		xml.replace(QRegularExpression("<Description>[^<]*</Description>"),
					"<Description>" + pastedRemarks().toHtmlEscaped() + "</Description>");
		for (const char * tag : { "EnhancedDayVentilationExplanation", "EnhancedNightVentilationExplanation",
								  "ShadingControlExplanation" })
			xml.replace(QRegularExpression(QString("<%1>[^<]*</%1>").arg(tag)),
						QString("<%1>Siehe %2</%1>").arg(tag, LINK));
		ProjectRun::Settings settings;
		settings.m_projectFile = m_dir.filePath("Office_ThreeDays.rmxml");
		ASSERT_TRUE(GuiTest::writeBytes(settings.m_projectFile, xml.toUtf8()));
		settings.m_runDirectory = m_dir.filePath("run");
		settings.m_writeResults = false;
		settings.m_summary = &m_summary;
		m_run.reset(new ProjectRun(settings, m_db));
		ASSERT_EQ(m_run->execute(), ProjectRun::Success);
		RM::ConstructionType * wall = m_db.constructionType(3);
		RM::WindowType * window = m_db.windowType(6);
		ASSERT_TRUE(wall != nullptr && window != nullptr && !wall->m_materialIds.empty());
		RM::Material * material = m_db.material(wall->m_materialIds.front());
		ASSERT_NE(material, nullptr);
		for (const char * lang : { "en", "de" }) {
			wall->setName(lang, CONSTRUCTION);
			window->setName(lang, WINDOW);
			material->setName(lang, MATERIAL);
		}
	}

	/*! The preview of the run with every section (the remarks too) in a language, at a size of a
		scalable family, on a page. */
	std::unique_ptr<ReportPreview> preview(const char * lang, int pt, const QPageLayout & layout) {
		QtExt::LanguageHandler::instance().installTranslator(lang);
		ReportSettings::instance().setDefaults();
		ReportSettings::instance().m_activatedFrames.insert(14);
		std::unique_ptr<ReportPreview> p(new ReportPreview(m_run->model(), &m_db));
		p->findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
		p->printer()->setPageLayout(layout);
		QComboBox * sizes = p->findChild<QComboBox *>("comboBoxFontSize");
		sizes->setCurrentIndex(sizes->findData(pt));
		p->updatePreview();
		return p;
	}

	/*! Every word of every page inside the body of the layout (half a point to spare); the words
		of all pages in their order. */
	static QStringList wordsInsideTheBody(const QString & pdf, const QPageLayout & layout, const QString & what) {
		const QRectF body = layout.paintRect(QPageLayout::Point);
		const double tol = 0.5;
		QStringList words;
		const std::vector<ReportTest::PdfPage> pages = ReportTest::pdfWords(pdf);
		EXPECT_FALSE(pages.empty()) << what.toStdString();
		for (size_t p = 0; p < pages.size(); ++p)
			for (const ReportTest::PdfWord & w : pages[p].m_words) {
				EXPECT_TRUE(w.m_box.left() >= body.left() - tol && w.m_box.right() <= body.right() + tol
							&& w.m_box.top() >= body.top() - tol && w.m_box.bottom() <= body.bottom() + tol)
						<< what.toStdString() << " page " << p + 1 << ": '" << w.m_text.toStdString() << "' at ("
						<< w.m_box.left() << ", " << w.m_box.top() << ")..(" << w.m_box.right() << ", " << w.m_box.bottom()
						<< ") pt, the body (" << body.left() << ", " << body.top() << ")..(" << body.right() << ", "
						<< body.bottom() << ") pt";
				words << w.m_text;
			}
		return words;
	}

	/*! Every word of the remarks whole, and the long names and the link whole where their pieces
		are joined again. */
	static void everythingShown(const QStringList & words, const QString & what) {
		for (const QString & w : remarkWords())
			EXPECT_TRUE(words.contains(w)) << what.toStdString() << ": '" << w.toStdString() << "' missing";
		for (const QString & name : { MATERIAL, CONSTRUCTION, WINDOW, LINK }) {
			// its pieces in their order, the cells beside them (a number) left out
			QString joined;
			for (const QString & w : words)
				if (name.contains(w) && w.contains(QRegularExpression("[^0-9]")))
					joined += w;
			EXPECT_TRUE(joined.contains(name)) << what.toStdString() << ": '" << name.toStdString() << "' missing";
		}
	}

	static QPageLayout portrait(QPageSize::PageSizeId paper, double margin) {
		return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
						   QPageLayout::Millimeter);
	}

	QTemporaryDir				m_dir;
	RM::Database				m_db;
	std::ostringstream			m_summary;
	std::unique_ptr<ProjectRun>	m_run;
};

} // namespace


// On A4 portrait with 20 mm margins at 12 pt and without margins: the preview shows the
// report (the long names refused it), Print to File and Write PDF write it and Export page
// writes each page, every word inside the body (the readings T08 to T39 and the third cell of
// the wide table ran past the paper's edge) and nothing lost.
TEST_F(ReportUserTextsTest, EveryWordInsideTheBodyOnEveryOutput) {
	using Driver = GuiTest::ModalDialogDriver;
	for (const char * lang : { "en", "de" }) {
		for (double margin : { 20.0, 0.0 }) {
			const QPageLayout layout = portrait(QPageSize::A4, margin);
			const QString what = QString("%1 A4 %2 mm 12 pt").arg(lang).arg(margin);
			SCOPED_TRACE(what.toStdString());
			std::unique_ptr<ReportPreview> p = preview(lang, 12, layout);
			p->show();
			// the preview: pages, no refusal
			ASSERT_TRUE(p->pageRefusal().isEmpty()) << p->pageRefusal().toStdString();
			const int pages = p->pageCount();
			ASSERT_GT(pages, 1);
			EXPECT_EQ(pages, p->report()->pageCount());
			for (const bool print : { true, false }) {
				const QString name = QString("%1-%2-%3.pdf").arg(print ? "print" : "write").arg(lang).arg(margin);
				Driver driver;
				driver.add(print ? ReportTest::printToFile(m_dir.filePath(name)) : ReportTest::typeFileName(m_dir.path(), name));
				p->findChild<QPushButton *>(print ? "pushButtonPrint" : "pushButtonWritePdf")->click();
				EXPECT_EQ(driver.pending(), 0);
				// no box: neither refused nor failed
				EXPECT_EQ(driver.m_seen.size(), 1u);
				ASSERT_TRUE(QFileInfo::exists(m_dir.filePath(name))) << name.toStdString();
				EXPECT_EQ(ReportTest::pdfPages(m_dir.filePath(name)), pages);
				everythingShown(wordsInsideTheBody(m_dir.filePath(name), layout, what + " " + name), what + " " + name);
			}
			// every page on view, exported
			QStringList exported;
			for (int page = 1; page <= pages && margin > 0; ++page) {
				p->previewWidget()->setCurrentPage(page);
				const QString name = QString("page-%1-%2.pdf").arg(lang).arg(page);
				Driver driver;
				driver.add(ReportTest::typeFileName(m_dir.path(), name));
				p->findChild<QPushButton *>("pushButtonExportPage")->click();
				EXPECT_EQ(driver.pending(), 0);
				EXPECT_EQ(driver.m_seen.size(), 1u);
				ASSERT_EQ(ReportTest::pdfPages(m_dir.filePath(name)), 1) << name.toStdString();
				exported << wordsInsideTheBody(m_dir.filePath(name), layout, what + " " + name);
			}
			if (margin > 0)
				everythingShown(exported, what + " exported pages");
		}
	}
}
