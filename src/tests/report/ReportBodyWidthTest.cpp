// Nothing of the printed report is painted beside its page's body: every word of the PDF
// (pdftotext -bbox) lies between the left and the right margin. The temperature chart lays its
// legend out within its width on narrow pages, list numbers of a remark stay on a page without
// margins, and a word longer than a line is broken at the body's width.
#include <memory>
#include <sstream>

#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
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

class ReportBodyWidthTest : public ReportTest::DatabaseTest {
protected:
	/*! A three-day run of the office (enough for the chart), with the description given. */
	void run(const QString & description = QString(), const QString & name = QString(), const QString & location = QString()) {
		QFile in(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml");
		ASSERT_TRUE(in.open(QIODevice::ReadOnly));
		QString xml = QString::fromUtf8(in.readAll());
		if (!description.isNull())
			xml.replace(QRegularExpression("<Description>[^<]*</Description>"),
						"<Description>" + description.toHtmlEscaped() + "</Description>");
		if (!location.isNull())
			xml.replace(QRegularExpression("<Location>[^<]*</Location>"), "<Location>" + location + "</Location>");
		if (!name.isNull())
			xml.replace(QRegularExpression("<ProjectName>[^<]*</ProjectName>"), "<ProjectName>" + name + "</ProjectName>");
		ProjectRun::Settings settings;
		settings.m_projectFile = m_dir.filePath("Office_ThreeDays.rmxml");
		ASSERT_TRUE(GuiTest::writeBytes(settings.m_projectFile, xml.toUtf8()));
		settings.m_runDirectory = m_dir.filePath("run");
		settings.m_writeResults = false;
		settings.m_summary = &m_summary;
		m_run.reset(new ProjectRun(settings, m_db));
		ASSERT_EQ(m_run->execute(), ProjectRun::Success);
	}

	/*! Writes the report on the page at the size; checks that it was written and that every
		word of every page lies between the margins. Returns the words of all pages. */
	std::vector<ReportTest::PdfWord> writeAndCheck(ReportPreview & preview, const QPageLayout & layout, int pt,
												   const QString & what) {
		QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
		sizes->setCurrentIndex(sizes->findData(pt));
		const QString pdf = m_dir.filePath("width.pdf");
		std::vector<ReportTest::PdfWord> all;
		if (!preview.writePdf(pdf, layout)) {
			ADD_FAILURE() << what.toStdString() << ": not written " << preview.pageRefusal().toStdString();
			return all;
		}
		const QMarginsF margins = layout.margins(QPageLayout::Point);
		const double tol = 0.5;
		const std::vector<ReportTest::PdfPage> pages = ReportTest::pdfWords(pdf);
		EXPECT_EQ(int(pages.size()), preview.report()->pageCount()) << what.toStdString();
		for (size_t p = 0; p < pages.size(); ++p) {
			const double left = margins.left();
			const double right = pages[p].m_size.width() - margins.right();
			for (const ReportTest::PdfWord & w : pages[p].m_words) {
				EXPECT_TRUE(w.m_box.left() >= left - tol && w.m_box.right() <= right + tol)
						<< what.toStdString() << " page " << p + 1 << ": '" << w.m_text.toStdString() << "' at "
						<< w.m_box.left() << ".." << w.m_box.right() << " pt, the body " << left << ".." << right << " pt";
				all.push_back(w);
			}
		}
		return all;
	}

	static QPageLayout portrait(QPageSize::PageSizeId paper, double margin) {
		return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
						   QPageLayout::Millimeter);
	}

	static QComboBox * scalableFont(ReportPreview & preview) {
		// a scalable family: the preview offers its standard sizes
		preview.findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
		return preview.findChild<QComboBox *>("comboBoxFontSize");
	}

	std::ostringstream			m_summary;
	std::unique_ptr<ProjectRun>	m_run;
};

} // namespace


/*! Words of the legend entries and of the axes of the chart, as the reader finds them. */
QStringList legendWords() {
	QStringList words;
	for (const char * text : { "Operative indoor temperature", "Ambient temperature" })
		words << QCoreApplication::translate("ReportFrameTemperaturePlot", text).split(' ');
	return words;
}


// The temperature chart on narrow pages: its legend keeps every entry whole inside the
// body (in rows where one row is too wide), and its month labels stand apart (no word made of
// two month names). A5 and A6 with 20 mm margins and A7 without margins at 12 pt or, where the
// German words of the chart's section need more than the body, the largest size that prints;
// A5 and A4 with 20 mm margins at the largest sizes they print at.
TEST_F(ReportBodyWidthTest, ChartLegendAndMonthsWithinTheBody) {
	run();
	// sizes in English and German
	const struct { QPageSize::PageSizeId m_paper; double m_margin; int m_pt[2]; } pages[] = {
		{ QPageSize::A5, 20, { 12, 12 } }, { QPageSize::A6, 20, { 12, 9 } }, { QPageSize::A7, 0, { 12, 10 } },
		{ QPageSize::A4, 20, { 12, 12 } }, { QPageSize::A5, 20, { 26, 14 } }, { QPageSize::A4, 20, { 36, 22 } },
	};
	QStringList months;
	for (const QLocale & locale : { QLocale::c(), QLocale(QLocale::German) })
		for (int m = 1; m <= 12; ++m)
			months << locale.monthName(m, QLocale::ShortFormat).remove('.');
	const QRegularExpression runTogether(QString("^(%1)(%1)").arg(months.join('|')));
	for (const char * lang : { "en", "de" }) {
		const int german = QString(lang) == "de" ? 1 : 0;
		QtExt::LanguageHandler::instance().installTranslator(lang);
		ReportSettings::instance().setDefaults();
		ReportSettings::instance().m_activatedFrames = { 10 };
		ReportPreview preview(m_run->model(), &m_db);
		scalableFont(preview);
		for (const auto & page : pages) {
			const QString what = QString("%1 %2 %3 mm %4 pt").arg(lang).arg(QPageSize::name(page.m_paper))
					.arg(page.m_margin).arg(page.m_pt[german]);
			const std::vector<ReportTest::PdfWord> words = writeAndCheck(preview, portrait(page.m_paper, page.m_margin), page.m_pt[german], what);
			QStringList texts;
			for (const ReportTest::PdfWord & w : words)
				texts << w.m_text;
			for (const QString & w : legendWords())
				EXPECT_TRUE(texts.contains(w)) << what.toStdString() << ": no legend word '" << w.toStdString() << "'";
			for (const QString & t : texts)
				EXPECT_FALSE(runTogether.match(t).hasMatch()) << what.toStdString() << ": month labels run together as '" << t.toStdString() << "'";
		}
	}
}


// A remark's numbered list keeps its numbers on the page at large sizes without margins
// (they stand left of the items' indent), and a word longer than a line breaks at the body's
// width, in the remark's text and in a table of the remark. A4 without margins at 24 pt and,
// like A5 without margins and A4 with 20 mm margins, at the largest size it prints at (the
// German tables' words are the wider).
TEST_F(ReportBodyWidthTest, ListNumbersAndLongWordsWithinTheBody) {
	QString remark = "<ol>";
	for (int i = 1; i <= 12; ++i)
		remark += QString("<li>Measure %1</li>").arg(i);
	remark += "</ol><p>" + QString("x").repeated(150) + "</p>"
			  "<table border=\"1\"><tr><td>" + QString("y").repeated(150) + "</td></tr></table>";
	run(remark);
	// sizes in English and German
	const struct { QPageSize::PageSizeId m_paper; double m_margin; int m_pt[2]; } pages[] = {
		{ QPageSize::A4, 0, { 24, 24 } }, { QPageSize::A4, 0, { 28, 22 } }, { QPageSize::A5, 0, { 20, 16 } },
		{ QPageSize::A4, 20, { 24, 20 } },
	};
	for (const char * lang : { "en", "de" }) {
		const int german = QString(lang) == "de" ? 1 : 0;
		QtExt::LanguageHandler::instance().installTranslator(lang);
		ReportSettings::instance().setDefaults();
		ReportSettings::instance().m_activatedFrames = { 2, 4, 14 };
		ReportPreview preview(m_run->model(), &m_db);
		scalableFont(preview);
		for (const auto & page : pages) {
			const QString what = QString("%1 %2 %3 mm %4 pt").arg(lang).arg(QPageSize::name(page.m_paper))
					.arg(page.m_margin).arg(page.m_pt[german]);
			QStringList texts;
			for (const ReportTest::PdfWord & w : writeAndCheck(preview, portrait(page.m_paper, page.m_margin), page.m_pt[german], what))
				texts << w.m_text;
			for (int i = 1; i <= 12; ++i)
				EXPECT_EQ(texts.count(QString("%1.").arg(i)), 1) << what.toStdString() << ": number " << i;
			// every letter of the long words once (the words broken into pieces)
			for (const QChar c : { 'x', 'y' }) {
				int letters = 0;
				for (const QString & t : texts)
					if (!t.isEmpty() && t.count(c) == t.size())
						letters += t.size();
				EXPECT_EQ(letters, 150) << what.toStdString() << " " << QString(c).toStdString();
			}
		}
	}
}


// A project name and a location the user typed as one word wider than any page break inside
// their tables, within the body: they used to make the report refused on every page at every
// size (a name of 30 letters on A4 with 20 mm margins at 12 pt already), as the tables counted
// every word whole in their least width.
TEST_F(ReportBodyWidthTest, WordWiderThanThePageInTheProjectTableBreaks) {
	for (int letters : { 30, 150 }) {
		run(QString(), QString("P").repeated(letters), QString("L").repeated(letters));
		for (const char * lang : { "en", "de" }) {
			QtExt::LanguageHandler::instance().installTranslator(lang);
			ReportSettings::instance().setDefaults();
			ReportSettings::instance().m_activatedFrames = { 2, 4, 14 };
			ReportPreview preview(m_run->model(), &m_db);
			scalableFont(preview);
			for (const auto & page : { std::make_pair(portrait(QPageSize::A4, 20), 12), std::make_pair(portrait(QPageSize::A3, 20), 24) }) {
				const QString what = QString("%1 letters %2 %3 %4 pt").arg(letters).arg(lang)
						.arg(page.first.pageSize().name()).arg(page.second);
				int p = 0;
				int l = 0;
				for (const ReportTest::PdfWord & w : writeAndCheck(preview, page.first, page.second, what)) {
					if (!w.m_text.isEmpty() && w.m_text.count('P') == w.m_text.size())
						p += w.m_text.size();
					if (!w.m_text.isEmpty() && w.m_text.count('L') == w.m_text.size())
						l += w.m_text.size();
				}
				// every letter at least once (the name stands in the footer of every page too)
				EXPECT_GE(p, letters) << what.toStdString();
				EXPECT_EQ(l, letters) << what.toStdString();
			}
		}
	}
}


// A row of the component tables is measured at the width its text is painted at: 42 outer
// walls of a construction with a long name; every name is read whole once and no word is
// painted over another, on pages whose body widths give the columns fractions of a pixel
// (margins in tenths of a millimetre), at the largest sizes these pages print at. One size
// larger the table's words no longer fit side by side: the page is refused, and nothing is
// printed in texts set smaller.
TEST_F(ReportBodyWidthTest, TableRowsMeasuredAsPainted) {
	std::unique_ptr<RM::CaldoryneModelInterface> model = ReportTest::model(std::vector<unsigned int>(42, 13));
	for (size_t i = 0; i < model->m_constructions.size(); ++i) {
		RM::RoomConstruction & rc = model->m_constructions[i];
		rc.m_type = RM::RoomConstruction::Outside;
		rc.m_AW = 12.5 + double(i);
		rc.m_orientation = 270;
		rc.m_inclination = 90;
		rc.m_ad = 0.7;
		rc.m_R_ui = 0.13;
		rc.m_R_ue = 0.04;
	}
	model->m_room.m_constructions = model->m_constructions;
	ReportSettings::instance().m_activatedFrames = { 5 };
	ReportPreview preview(model.get(), &m_db);
	QComboBox * sizes = scalableFont(preview);
	struct Setup {
		QPageSize::PageSizeId	m_paper;
		QMarginsF				m_margins;
		int						m_pt;
	};
	std::vector<Setup> setups = { { QPageSize::B5, QMarginsF(50, 5, 5, 40), 12 } };
	for (int tenth = 0; tenth < 20; ++tenth)
		setups.push_back(Setup{ QPageSize::A4, QMarginsF(20 + tenth * 0.1, 20, 20, 20), 18 });
	for (const Setup & s : setups) {
		const QString what = QString("%1 left margin %2 mm %3 pt").arg(QPageSize::name(s.m_paper)).arg(s.m_margins.left()).arg(s.m_pt);
		const QPageLayout layout(QPageSize(s.m_paper), QPageLayout::Portrait, s.m_margins, QPageLayout::Millimeter);
		const QString pdf = m_dir.filePath("rows.pdf");
		// the next size offered
		sizes->setCurrentIndex(sizes->findData(s.m_pt) + 1);
		QFile::remove(pdf);
		EXPECT_FALSE(preview.writePdf(pdf, layout)) << what.toStdString() << " at " << sizes->currentText().toStdString() << " pt";
		EXPECT_FALSE(QFileInfo::exists(pdf)) << what.toStdString();
		sizes->setCurrentIndex(sizes->findData(s.m_pt));
		ASSERT_TRUE(preview.writePdf(pdf, layout)) << what.toStdString() << ": " << preview.pageRefusal().toStdString();
		const QString text = ReportTest::pdfText(pdf).simplified();
		EXPECT_EQ(text.count("insulation [ID 13]"), 42) << what.toStdString();
		for (const ReportTest::PdfPage & page : ReportTest::pdfWords(pdf))
			for (size_t a = 0; a < page.m_words.size(); ++a)
				for (size_t b = a + 1; b < page.m_words.size(); ++b) {
					const QRectF & ra = page.m_words[a].m_box;
					const QRectF & rb = page.m_words[b].m_box;
					const QRectF both = ra.intersected(rb);
					EXPECT_FALSE(both.width() > 1 && both.height() > std::min(ra.height(), rb.height()) / 3)
							<< what.toStdString() << ": '" << page.m_words[a].m_text.toStdString() << "' over '"
							<< page.m_words[b].m_text.toStdString() << "'";
				}
	}
}

