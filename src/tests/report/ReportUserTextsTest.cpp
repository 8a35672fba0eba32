// The texts the user typed, in the printed report: remarks pasted as html (a preformatted row
// of readings, tables of a width in pixels, a wide image, a line that may not break), names
// typed as one long word (a material, a construction type, a window type) and DIN 4108-2
// explanations holding links. Every word of every output (the preview, Print to File, Write PDF
// and Export page; English and German) lies inside the page's body (pdftotext -bbox), nothing
// of the remarks is lost, and the user's long words break inside rather than refuse the page.
#include <algorithm>
#include <memory>
#include <sstream>

#include <QComboBox>
#include <QDir>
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

/*! One word each, as product codes and links come (none a piece of another). */
const QString MATERIAL = "Mineralwolle_Klemmfilz_WLG035_Produkt2024";
const QString CONSTRUCTION = "Aussenwand_Bestand_WDVS_Steinwolle_Putztraeger_WLG032_Hersteller2019_Variante_B_Sanierung";
const QString WINDOW = "Fenster_Dreifachverglasung_Ug06_Kunststoffrahmen_Hersteller2023_Nordfassade_Bauteil_C";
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

class ReportUserTextsTest : public ReportTest::DatabaseTest {
protected:
	void SetUp() override {
		ReportTest::DatabaseTest::SetUp();
		ReportTest::readDatabase(m_plainDb, m_dir.filePath("plaindb"));
		run();
	}

	/*! A three-day run of the office with the pasted remarks, explanations with links and its
		names typed as one word each (project, variant, user, company, location); then the names
		of its construction types, their materials and its window type typed as one word each,
		those of its outer wall's first layer and window as the user reported them. */
	void run() {
		QFile in(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml");
		ASSERT_TRUE(in.open(QIODevice::ReadOnly));
		const QString original = QString::fromUtf8(in.readAll());
		QString xml = original;
		xml.replace(QRegularExpression("<Description>[^<]*</Description>"),
					"<Description>" + pastedRemarks().toHtmlEscaped() + "</Description>");
		for (const char * tag : { "EnhancedDayVentilationExplanation", "EnhancedNightVentilationExplanation",
								  "ShadingControlExplanation" })
			xml.replace(QRegularExpression(QString("<%1>[^<]*</%1>").arg(tag)),
						QString("<%1>Siehe %2</%1>").arg(tag, LINK));
		for (const char * tag : { "ProjectName", "ConstructionID", "UserName", "Company", "Location" })
			xml.replace(QRegularExpression(QString("<%1>[^<]*</%1>").arg(tag)),
						QString("<%1>%2_%3</%1>").arg(tag, tag, QString("Bauvorhaben").repeated(6)));
		m_run = runOf(xml, "texts", m_db);
		m_plainRun = runOf(original, "plain", m_plainDb);
		ASSERT_TRUE(m_run != nullptr && m_plainRun != nullptr);
		int n = 0;
		for (const RM::RoomConstruction & rc : m_run->model()->m_room.m_constructions) {
			RM::ConstructionType * ct = m_db.constructionType(rc.m_constructionId);
			ASSERT_NE(ct, nullptr);
			for (const char * lang : { "en", "de" })
				ct->setName(lang, rc.m_constructionId == 3 ? CONSTRUCTION : longName("Konstruktion", ++n));
			for (unsigned int id : ct->m_materialIds)
				if (RM::Material * m = m_db.material(id))
					for (const char * lang : { "en", "de" })
						m->setName(lang, id == ct->m_materialIds.front() && rc.m_constructionId == 3 ? MATERIAL
																									: longName("Material", int(id)));
		}
		RM::WindowType * window = m_db.windowType(6);
		ASSERT_NE(window, nullptr);
		for (const char * lang : { "en", "de" })
			window->setName(lang, WINDOW);
	}

	/*! A name of 80 letters and more, one word. */
	static QString longName(const QString & kind, int n) {
		return QString("%1_%2_%3").arg(kind).arg(n).arg(QString("Daemmstoffvariante").repeated(4));
	}

	/*! The three-day run of a project text written into a folder of its own; null when it failed. */
	std::unique_ptr<ProjectRun> runOf(const QString & xml, const QString & name, RM::Database & db) {
		ProjectRun::Settings settings;
		QDir().mkpath(m_dir.filePath(name));
		settings.m_projectFile = m_dir.filePath(name + "/Office_ThreeDays.rmxml");
		if (!GuiTest::writeBytes(settings.m_projectFile, xml.toUtf8()))
			return nullptr;
		settings.m_runDirectory = m_dir.filePath(name + "/run");
		settings.m_writeResults = false;
		settings.m_summary = &m_summary;
		std::unique_ptr<ProjectRun> run(new ProjectRun(settings, db));
		if (run->execute() != ProjectRun::Success)
			return nullptr;
		return run;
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

	/*! Every word of the remarks, the long names and the link, whole or in pieces broken where
		a line ends (joined again in their order, the ids of the cells beside them left out). */
	static void everythingShown(const QStringList & words, const QString & what) {
		for (const QString & expected : remarkWords() + QStringList{ MATERIAL, CONSTRUCTION, WINDOW, LINK }) {
			QString joined;
			for (const QString & w : words)
				if (expected.contains(w) && (w.size() > 2 || w.contains(QRegularExpression("[^0-9]"))))
					joined += w;
			EXPECT_TRUE(joined.contains(expected)) << what.toStdString() << ": '" << expected.toStdString() << "' missing";
		}
	}

	static QPageLayout portrait(QPageSize::PageSizeId paper, double margin) {
		return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
						   QPageLayout::Millimeter);
	}

	/*! The database as bundled (m_db gets the user's names). */
	RM::Database				m_plainDb;
	std::ostringstream			m_summary;
	/*! The run with the user's texts, and the same project as bundled. */
	std::unique_ptr<ProjectRun>	m_run;
	std::unique_ptr<ProjectRun>	m_plainRun;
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


namespace {

/*! A page setup of the sweep: paper (mm, portrait), orientation, margins (mm), test name. */
struct UserTextsPage {
	double						m_width;
	double						m_height;
	QPageLayout::Orientation	m_orientation;
	QMarginsF					m_margins;
	const char *				m_name;
};

void PrintTo(const UserTextsPage & p, std::ostream * os) {
	*os << p.m_name;
}

class ReportUserTextsPageSetupTest : public ReportUserTextsTest, public ::testing::WithParamInterface<UserTextsPage> {
protected:
	QPageLayout layout() const {
		const UserTextsPage & p = GetParam();
		return ReportTest::pageLayout(QSizeF(p.m_width, p.m_height), p.m_orientation, p.m_margins);
	}
};

} // namespace


// Papers of the page setup with and without margins, custom pages narrow and tall and with
// margins of different widths, at the smallest, a middle and the largest size offered, in
// English and German: where the bundled project prints, the one with the user's texts prints
// too (only the report's own words refuse a page), every word inside the body; where it is
// refused, so is the one with the user's texts.
TEST_P(ReportUserTextsPageSetupTest, EveryWordInsideTheBodyOrRefusedAsWithoutThem) {
	for (const char * lang : { "en", "de" }) {
		std::unique_ptr<ReportPreview> withTexts = preview(lang, 8, layout());
		ReportPreview plain(m_plainRun->model(), &m_plainDb);
		plain.findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
		QComboBox * sizes = withTexts->findChild<QComboBox *>("comboBoxFontSize");
		QComboBox * plainSizes = plain.findChild<QComboBox *>("comboBoxFontSize");
		for (int index : { 0, sizes->count() / 2, sizes->count() - 1 }) {
			const QString what = QString("%1 %2 %3 pt").arg(lang).arg(GetParam().m_name).arg(sizes->itemText(index));
			SCOPED_TRACE(what.toStdString());
			sizes->setCurrentIndex(index);
			plainSizes->setCurrentIndex(plainSizes->findText(sizes->itemText(index)));
			const QString pdf = m_dir.filePath(QString("%1-%2.pdf").arg(lang).arg(index));
			const bool written = withTexts->writePdf(pdf, layout());
			EXPECT_EQ(written, plain.writePdf(m_dir.filePath("plain.pdf"), layout()))
					<< withTexts->pageRefusal().toStdString() << "\n" << plain.pageRefusal().toStdString();
			if (written)
				everythingShown(wordsInsideTheBody(pdf, layout(), what), what);
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Pages, ReportUserTextsPageSetupTest, ::testing::Values(
	UserTextsPage{ 210, 297, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), "A4_portrait_margins20" },
	UserTextsPage{ 210, 297, QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), "A4_landscape_margins0" },
	UserTextsPage{ 148, 210, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), "A5_portrait_margins20" },
	UserTextsPage{ 105, 148, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), "A6_portrait_margins0" },
	UserTextsPage{ 215.9, 279.4, QPageLayout::Landscape, QMarginsF(20, 20, 20, 20), "Letter_landscape_margins20" },
	UserTextsPage{ 90, 400, QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), "Custom90x400_narrow_tall" },
	UserTextsPage{ 176, 250, QPageLayout::Portrait, QMarginsF(50, 5, 5, 40), "B5_margins50_5_5_40" }),
	[](const ::testing::TestParamInfo<UserTextsPage> & p) { return std::string(p.param.m_name); });


namespace {

/*! A site report of about chars characters as users paste it into the remarks from a word
	processor: an opening paragraph, then the notes in a framed box (a table of one cell), each
	sentence numbered "N0001", "N0002", ... so that a lost or repeated line shows; its numbers in
	their order. */
QString longRemark(int chars, QStringList & numbers) {
	const QStringList sentences = {
		"On the site visit the logger in room %2 read %3 C at the inner surface of the south wall",
		"Die Messung am Fenster %2 ergab eine Oberflaechentemperatur von %3 C bei geschlossenem Sonnenschutz",
		"The tenant of room %2 reports that the afternoon sun heats the desk zone up to %3 C",
		"Laut Hausverwaltung steht der Zuluft-Sollwert in Haus %2 auf %3 C"
	};
	QStringList paragraphs;
	int length = 0;
	for (int n = 1; length < chars; ) {
		QStringList paragraph;
		for (int k = 0; k < 5; ++k, ++n) {
			numbers << QString("N%1").arg(n, 4, 10, QChar('0'));
			paragraph << sentences[n % sentences.size()].arg(n % 7 + 1).arg(19 + n % 9) + " (" + numbers.back() + ").";
		}
		paragraphs << paragraph.join(' ');
		length += paragraphs.back().size();
	}
	const QString opening = paragraphs.takeFirst();
	return "<p>" + opening + "</p><table border=\"1\" cellpadding=\"4\" width=\"100%\"><tr><td><p>"
		   + paragraphs.join("</p><p>") + "</p></td></tr></table>";
}

class ReportLongRemarkTest : public ReportUserTextsTest {
protected:
	/*! The three-day office with the long remark (m_run keeps the short texts). */
	void runLongRemark(int chars) {
		QFile in(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml");
		ASSERT_TRUE(in.open(QIODevice::ReadOnly));
		QString xml = QString::fromUtf8(in.readAll());
		xml.replace(QRegularExpression("<Description>[^<]*</Description>"),
					"<Description>" + longRemark(chars, m_numbers).toHtmlEscaped() + "</Description>");
		m_longRun = runOf(xml, "long", m_plainDb);
		ASSERT_NE(m_longRun, nullptr);
	}

	/*! The preview of a run with the remarks, at a size, on a page. */
	std::unique_ptr<ReportPreview> previewOf(const ProjectRun & run, const RM::Database & db, int pt, const QPageLayout & layout) {
		ReportSettings::instance().setDefaults();
		ReportSettings::instance().m_activatedFrames.insert(14);
		std::unique_ptr<ReportPreview> p(new ReportPreview(run.model(), &db));
		p->findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
		p->printer()->setPageLayout(layout);
		QComboBox * sizes = p->findChild<QComboBox *>("comboBoxFontSize");
		sizes->setCurrentIndex(sizes->findData(pt));
		p->updatePreview();
		return p;
	}

	std::unique_ptr<ProjectRun>	m_longRun;
	QStringList					m_numbers;
};

} // namespace


// A remark of some 12,000 characters, most of them in a framed box (the preview took minutes
// to measure it at 72 pt), at the smallest and the largest size offered: where the report
// prints, every numbered sentence of the remark stands once in the PDF, in its order, every
// word inside the body (no line lost, repeated or cut at a page end) on as many pages as the
// preview shows; at 72 pt on A4 the refusal names the width the report's own words need,
// as without the remark.
TEST_F(ReportLongRemarkTest, EverySentenceOnceInsideTheBody) {
	runLongRemark(12000);
	ASSERT_GE(m_numbers.size(), 120);
	QtExt::LanguageHandler::instance().installTranslator("en");
	const QPageLayout a4 = portrait(QPageSize::A4, 20);
	// (the paper the refusal on A4 names)
	const QPageLayout a0 = portrait(QPageSize::A0, 20);
	// the smallest and the largest size offered
	std::vector<int> offered;
	{
		std::unique_ptr<ReportPreview> first = previewOf(*m_longRun, m_plainDb, 8, a4);
		const QComboBox * sizes = first->findChild<QComboBox *>("comboBoxFontSize");
		for (int i = 0; i < sizes->count(); ++i)
			offered.push_back(sizes->itemData(i).toInt());
	}
	ASSERT_GT(offered.size(), 1u);
	const int smallest = *std::min_element(offered.begin(), offered.end());
	const int largest = *std::max_element(offered.begin(), offered.end());
	for (const auto & setup : { std::make_pair(smallest, a4), std::make_pair(smallest, portrait(QPageSize::A6, 20)),
								std::make_pair(largest, a0) }) {
		const QString what = QString("%1 pt on %2").arg(setup.first).arg(setup.second.pageSize().name());
		SCOPED_TRACE(what.toStdString());
		std::unique_ptr<ReportPreview> p = previewOf(*m_longRun, m_plainDb, setup.first, setup.second);
		ASSERT_TRUE(p->pageRefusal().isEmpty()) << p->pageRefusal().toStdString();
		const QString pdf = m_dir.filePath(QString("long-%1-%2.pdf").arg(setup.first).arg(setup.second.pageSize().name()));
		ASSERT_TRUE(p->writePdf(pdf, setup.second));
		EXPECT_EQ(ReportTest::pdfPages(pdf), p->pageCount());
		const QStringList words = wordsInsideTheBody(pdf, setup.second, what);
		QStringList found;
		for (const QString & w : words) {
			const QRegularExpressionMatch m = QRegularExpression("^\\(?(N\\d{4})\\)?\\.?$").match(w);
			if (m.hasMatch())
				found << m.captured(1);
		}
		EXPECT_EQ(found, m_numbers);
		// the words of the sentences too
		for (const char * word : { "Oberflaechentemperatur", "Sonnenschutz", "Hausverwaltung", "afternoon" })
			EXPECT_GE(words.count(word), m_numbers.size() / 5) << word;
	}
	// too narrow for the report's own words at the largest size: refused as the office without
	// the remark is, for the same width
	std::unique_ptr<ReportPreview> refused = previewOf(*m_longRun, m_plainDb, largest, a4);
	std::unique_ptr<ReportPreview> plain = previewOf(*m_plainRun, m_plainDb, largest, a4);
	ASSERT_FALSE(refused->pageRefusal().isEmpty());
	EXPECT_EQ(refused->pageRefusal().section('\n', 0, 0), plain->pageRefusal().section('\n', 0, 0));
}
