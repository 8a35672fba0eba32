// The printed report's pages as a reader finds them in the PDF (pdftotext -bbox): every word
// lies inside the part of the page its frame was given (nothing painted under the header, over
// the footer or across a page end, so no line is cut or found twice), header and footer are the
// same on every page, no page holds only header and footer, and neighbouring table cells stand
// at least a space apart. Both examples in both languages at every offered size, after a short
// run (so that the temperature chart is printed), and a long remark that runs over pages. The
// same on every paper and orientation of the page setup with its default and its smallest
// margins (at three of the sizes; all with CALDORYNE_REPORT_ALL_SIZES set), where a page that
// cannot hold the report's pieces is refused with what to change.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <set>
#include <tuple>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <QtExt_LanguageHandler.h>
#include <QtExt_ReportBlockFrame.h>
#include <QtExt_Table.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>

#include "GuiTestHarness.h"
#include "ProjectRun.h"
#include "Report.h"
#include "ReportPageAdvice.h"
#include "ReportPreview.h"
#include "ReportSettings.h"
#include "ReportTestFixture.h"

namespace {

using Word = ReportTest::PdfWord;
using Page = ReportTest::PdfPage;
using ReportTest::pdfWords;

/*! The words of the page between header and footer, one line per text line (words whose
	boxes share their top), lines from top to bottom. */
QStringList bodyLines(const std::vector<Word> & body) {
	std::map<long, QStringList> lines;
	for (const Word & w : body)
		lines[std::lround(w.m_box.top())] << w.m_text;
	QStringList list;
	for (const auto & l : lines)
		list << l.second.join(' ');
	return list;
}

/*! What one PDF of the report shows and where, with the report's own layout beside it. */
class PdfPages {
public:
	/*! The printable area lies at the layout's margins; without a layout centred on the page
		(equal margins). */
	PdfPages(const QString & file, Report * report, const QString & what, const QPageLayout * layout = nullptr) :
		m_what(what.toStdString()), m_report(report), m_pages(pdfWords(file))
	{
		EXPECT_EQ(int(m_pages.size()), report->pageCount()) << m_what;
		// device pixels to points
		m_scale = 72 / 25.4 / report->pixelsPerMM();
		if (layout != nullptr) {
			m_offset = layout->paintRect(QPageLayout::Point).topLeft();
			// the page of the layout, not one the printer chose instead
			for (const Page & page : m_pages) {
				EXPECT_NEAR(page.m_size.width(), layout->fullRect(QPageLayout::Point).width(), 1) << m_what;
				EXPECT_NEAR(page.m_size.height(), layout->fullRect(QPageLayout::Point).height(), 1) << m_what;
			}
		}
		else if (!m_pages.empty())
			m_offset = QPointF(m_pages.front().m_size.width() - report->pageSize().width() * m_scale,
							   m_pages.front().m_size.height() - report->pageSize().height() * m_scale) / 2;
		m_bodyRight = m_offset.x() + report->pageSize().width() * m_scale;
	}

	/*! Every word inside its page's header, footer or a frame part of the page (with
		inParts; always inside the body's width); header and footer equal on every page (page
		numbers aside); something between them on every page. */
	void checkWordsInsideTheirParts(bool inParts = true) {
		const double tol = 0.75;
		const double headerBottom = m_report->headerRect().bottom() * m_scale + m_offset.y();
		const double footerTop = m_report->footerRect().top() * m_scale + m_offset.y();
		QStringList firstHeader;
		QStringList firstFooter;
		for (size_t p = 0; p < m_pages.size(); ++p) {
			const int page = int(p) + 1;
			// parts that meet are one stretch: a glyph's box may reach a little past its line's
			// box into the part below, which is no cut
			const std::vector<QRectF> parts = joined(partRects(page));
			QStringList header;
			QStringList footer;
			std::vector<Word> body;
			for (const Word & w : m_pages[p].m_words) {
				if (w.m_box.bottom() <= headerBottom + tol)
					header << w.m_text;
				else if (w.m_box.top() >= footerTop - tol) {
					footer << QString(w.m_text).replace(QRegularExpression("\\d+"), "#");
					// (a glyph's box reaches a little past its advance)
					const double side = tol + 0.1 * w.m_box.height();
					EXPECT_TRUE(w.m_box.left() >= m_offset.x() - side && w.m_box.right() <= m_bodyRight + side)
							<< m_what << " page " << page << ": footer word '" << w.m_text.toStdString() << "' at " << w.m_box.left()
							<< ".." << w.m_box.right() << " pt beside the body " << m_offset.x() << ".." << m_bodyRight << " pt";
				}
				else {
					body.push_back(w);
					// within the body's width: nothing runs past the margins, the chart's legend
					// and scales neither
					const double side = tol + 0.1 * w.m_box.height();
					EXPECT_TRUE(w.m_box.left() >= m_offset.x() - side && w.m_box.right() <= m_bodyRight + side)
							<< m_what << " page " << page << ": '" << w.m_text.toStdString() << "' at " << w.m_box.left()
							<< ".." << w.m_box.right() << " pt lies beside the body " << m_offset.x() << ".." << m_bodyRight << " pt";
					bool inside = !inParts;
					// the glyph boxes of the PDF reach a little past Qt's line boxes (a lowered
					// subscript's the most)
					const double reach = tol + 0.25 * w.m_box.height();
					for (const QRectF & r : parts)
						inside = inside || (w.m_box.top() >= r.top() - reach && w.m_box.bottom() <= r.bottom() + reach);
					EXPECT_TRUE(inside) << m_what << " page " << page << ": '" << w.m_text.toStdString()
										<< "' at " << w.m_box.top() << ".." << w.m_box.bottom()
										<< " pt lies outside the parts of its page" << partList(parts);
				}
			}
			// the footer elides the project name to leave room for the page numbers: they stay
			static const QStringList pageWords = { "Page", "of", "Seite", "von" };
			QStringList numbers;
			for (const QString & w : footer)
				if (w.contains('#') && !w.contains(QChar(0x2026)))
					numbers << w;
				else if (pageWords.contains(w))
					numbers << w;
			footer = numbers;
			if (p == 0) {
				firstHeader = header;
				firstFooter = footer;
			}
			EXPECT_EQ(header, firstHeader) << m_what << " page " << page;
			EXPECT_EQ(footer, firstFooter) << m_what << " page " << page;
			EXPECT_FALSE(body.empty()) << m_what << " page " << page << " holds only header and footer";
			m_lines << bodyLines(body);
			m_pageLines.push_back(bodyLines(body));
			// a line on both sides of a page end was cut or painted twice
			const QStringList lines = bodyLines(body);
			if (!lines.isEmpty() && !m_lastLine.isEmpty()) {
				EXPECT_NE(lines.front(), m_lastLine) << m_what << " page " << page;
			}
			m_lastLine = lines.isEmpty() ? QString() : lines.back();
		}
	}

	/*! Neighbouring cells of a row of every info table: no PDF word runs the end of the left cell
		into the start of the right one, and the value's first word stands a space's width
		(a quarter of the word's height) right of the label's word on its line. */
	void checkCellsApart() {
		for (size_t i = 0; i < m_report->frameCount(); ++i) {
			const QtExt::ReportBlockFrame * frame = dynamic_cast<const QtExt::ReportBlockFrame *>(m_report->frame(i));
			if (frame == nullptr || frame->isHidden())
				continue;
			for (QtExt::Table * t : frame->tables())
				// the info tables: label and value columns without a grid between them
				for (int r = 0; r < t->rowCount() && t->innerBorderWidth() <= 0; ++r)
					for (int c = 0; c + 1 < t->columnCount(); ++c)
						checkApart(plain(t->cell(c, r).text()), plain(t->cell(c + 1, r).text()));
		}
	}

	/*! No word painted over another: a cell's text that runs out of its row meets the text of
		the next row. Boxes overlap when they share more than a point across and a third of the
		lower one's height. */
	void checkNoWordOverlaps() {
		for (size_t p = 0; p < m_pages.size(); ++p) {
			const std::vector<Word> & words = m_pages[p].m_words;
			for (size_t a = 0; a < words.size(); ++a)
				for (size_t b = a + 1; b < words.size(); ++b) {
					const QRectF both = words[a].m_box.intersected(words[b].m_box);
					const double height = std::min(words[a].m_box.height(), words[b].m_box.height());
					EXPECT_FALSE(both.width() > 1 && both.height() > height / 3)
							<< m_what << " page " << p + 1 << ": '" << words[a].m_text.toStdString() << "' at "
							<< words[a].m_box.top() << " pt over '" << words[b].m_text.toStdString() << "' at "
							<< words[b].m_box.top() << " pt";
				}
		}
	}

	/*! A heading stands whole on the page of the first line of what it heads: no page's body
		ends with a heading or a piece of one (a heading broken over two pages). */
	void checkHeadingsWithWhatTheyHead() {
		QStringList headings;
		for (size_t i = 0; i < m_report->frameCount(); ++i) {
			const QtExt::ReportBlockFrame * frame = dynamic_cast<const QtExt::ReportBlockFrame *>(m_report->frame(i));
			if (frame == nullptr || frame->isHidden())
				continue;
			for (const QString & html : frame->texts())
				if (QRegularExpression("^<h[1-4]>").match(html).hasMatch())
					headings << plain(html);
		}
		// lines compared without blanks: a heading broken inside a word continues without one
		auto joined = [](const QStringList & lines, int from, int count) {
			return QStringList(lines.mid(from, count)).join(QString()).remove(QRegularExpression("\\s"));
		};
		for (size_t p = 0; p + 1 < m_pageLines.size(); ++p) {
			const QStringList & lines = m_pageLines[p];
			const QStringList & next = m_pageLines[p + 1];
			for (QString h : headings) {
				h.remove(QRegularExpression("\\s"));
				for (int k = 1; k <= std::min(4, int(lines.size())); ++k) {
					const QString tail = joined(lines, lines.size() - k, k);
					if (!h.startsWith(tail))
						continue;
					bool split = tail == h;
					for (int n = 1; n <= std::min(4, int(next.size())) && !split; ++n)
						split = tail + joined(next, 0, n) == h;
					EXPECT_FALSE(split) << m_what << " page " << p + 1 << " ends with '" << lines.mid(lines.size() - k).join(" | ").toStdString()
										<< "' of the heading '" << h.toStdString() << "'; the next page begins with '"
										<< next.mid(0, 3).join(" | ").toStdString() << "'";
				}
			}
		}
	}

	/*! Text lines found in the pages' bodies, page after page. */
	const QStringList & lines() const { return m_lines; }

private:
	static QString plain(const QString & html) {
		return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
	}

	void checkApart(const QString & label, const QString & value) {
		if (label.isEmpty() || value.isEmpty())
			return;
		const QString first = value.section(' ', 0, 0);
		// words of the label, also the pieces of words broken at their hyphens
		QStringList labelWords = label.split(' ');
		for (const QString & w : label.split(' '))
			if (w.contains('-'))
				labelWords << w.section('-', 0, 0) + "-";
		for (const Page & page : m_pages) {
			for (size_t k = 0; k < page.m_words.size(); ++k) {
				const Word & w = page.m_words[k];
				// "heating:schedule," or "Raumtemperatur-21,0": a word made of both cells
				if (w.m_text.size() > first.size() && w.m_text.endsWith(first)) {
					const QString head = w.m_text.left(w.m_text.size() - first.size());
					EXPECT_FALSE(labelWords.contains(head))
							<< m_what << ": '" << label.toStdString() << "' runs into '" << value.toStdString() << "' as '"
							<< w.m_text.toStdString() << "'";
				}
				if (w.m_text != first || k == 0)
					continue;
				const Word & left = page.m_words[k - 1];
				const bool sameLine = std::fabs(left.m_box.top() - w.m_box.top()) < 1 && left.m_box.right() <= w.m_box.left() + 1;
				if (!sameLine || !labelWords.contains(left.m_text))
					continue;
				EXPECT_GE(w.m_box.left() - left.m_box.right(), 0.25 * w.m_box.height())
						<< m_what << ": '" << left.m_text.toStdString() << "' too near '" << w.m_text.toStdString() << "'";
			}
		}
	}

	static std::vector<QRectF> joined(std::vector<QRectF> parts) {
		std::sort(parts.begin(), parts.end(), [](const QRectF & a, const QRectF & b) { return a.top() < b.top(); });
		std::vector<QRectF> stretches;
		for (const QRectF & r : parts)
			if (!stretches.empty() && r.top() <= stretches.back().bottom() + 0.5)
				stretches.back().setBottom(std::max(stretches.back().bottom(), r.bottom()));
			else
				stretches.push_back(r);
		return stretches;
	}

	static std::string partList(const std::vector<QRectF> & parts) {
		std::ostringstream list;
		for (const QRectF & r : parts)
			list << " " << r.top() << ".." << r.bottom();
		return list.str();
	}

	std::vector<QRectF> partRects(int page) const {
		std::vector<QRectF> rects;
		for (size_t i = 0; i < m_report->frameCount(); ++i) {
			if (m_report->frame(i)->isHidden())
				continue;
			for (const QtExt::Report::FramePart & part : m_report->frameParts(i))
				if (part.m_page == page)
					rects.push_back(QRectF(part.m_rect.left() * m_scale + m_offset.x(), part.m_rect.top() * m_scale + m_offset.y(),
										   part.m_rect.width() * m_scale, part.m_rect.height() * m_scale));
		}
		return rects;
	}

	std::string			m_what;
	Report *			m_report;
	std::vector<Page>	m_pages;
	double				m_scale = 1;
	QPointF				m_offset;
	/*! Right edge of the body (points). */
	double				m_bodyRight = 0;
	QStringList			m_lines;
	std::vector<QStringList>	m_pageLines;
	QString				m_lastLine;
};

/*! Short name of a paper ("A4", "Letter"). */
QString paperName(QPageSize::PageSizeId id) {
	return QPageSize::name(id).section(' ', 0, 0).remove(QRegularExpression("[^A-Za-z0-9]"));
}


/*! A copy of a project with a shorter run and, when given, a description; written into dir. */
QString projectCopy(const QString & source, const QString & dir, const QString & description) {
	QFile in(source);
	EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << source.toStdString();
	QString xml = QString::fromUtf8(in.readAll());
	if (!xml.contains("<SimulationEndTime>"))
		xml.replace("<SimulationParameters>", "<SimulationParameters>\n            <SimulationEndTime>259200</SimulationEndTime>");
	if (!description.isNull())
		xml.replace(QRegularExpression("<Description>[^<]*</Description>"),
					"<Description>" + description.toHtmlEscaped() + "</Description>");
	const QString target = dir + "/" + QFileInfo(source).fileName();
	QFile out(target);
	EXPECT_TRUE(out.open(QIODevice::WriteOnly));
	out.write(xml.toUtf8());
	return target;
}

/*! A remark longer than a page: a numbered list of measures, a bordered row of two cells of
	50 lines each and a bordered box of 70 lines. */
QString longRemark() {
	QString html = "<ol>";
	for (int i = 1; i <= 80; ++i)
		html += QString("<li>Measure %1 of the refurbishment</li>").arg(i);
	html += "</ol><table border=\"1\" cellpadding=\"4\" cellspacing=\"0\"><tr><td>";
	for (int i = 1; i <= 50; ++i)
		html += QString("Left %1 measure<br/>").arg(i);
	html += "</td><td>";
	for (int i = 1; i <= 50; ++i)
		html += QString("Right %1 cost<br/>").arg(i);
	html += "</td></tr></table><p></p><table border=\"1\" cellpadding=\"4\" cellspacing=\"0\"><tr><td>";
	for (int i = 1; i <= 70; ++i)
		html += QString("Box line %1<br/>").arg(i);
	html += "</td></tr></table>";
	return html;
}

/*! A page setup: paper (mm, portrait), orientation, margins left, top, right, bottom (mm). */
struct PaperSetup {
	double						m_width;
	double						m_height;
	QPageLayout::Orientation	m_orientation;
	QMarginsF					m_margins;
	/*! Name in the sweep's test names. */
	const char *				m_name = "";
};

QPageLayout pageLayout(const PaperSetup & p) {
	return ReportTest::pageLayout(QSizeF(p.m_width, p.m_height), p.m_orientation, p.m_margins);
}

QString setupName(const PaperSetup & p) {
	return QString("%1 x %2 mm %3, margins %4/%5/%6/%7 mm").arg(p.m_width).arg(p.m_height)
			.arg(p.m_orientation == QPageLayout::Landscape ? "landscape" : "portrait")
			.arg(p.m_margins.left()).arg(p.m_margins.top()).arg(p.m_margins.right()).arg(p.m_margins.bottom());
}


/*! A short run of a project (three days: enough for the chart) and its report preview. */
class ReportPageLayoutTest : public ReportTest::DatabaseTest {
protected:
	void run(const QString & source, const QString & description = QString()) {
		ProjectRun::Settings settings;
		settings.m_projectFile = projectCopy(source, m_dir.path(), description);
		settings.m_runDirectory = m_dir.filePath("run");
		settings.m_writeResults = false;
		settings.m_summary = &m_summary;
		m_run.reset(new ProjectRun(settings, m_db));
		ASSERT_EQ(m_run->execute(), ProjectRun::Success);
		ASSERT_TRUE(m_run->model()->m_outputManager.m_resultsPresent);
	}

	/*! Writes the report at the preview's size entry and checks its pages. Sizes above the
		smallest may be refused: a table wider than the page at the size (every column as wide
		as its widest word), or a heading with the first line of what it heads higher (a
		sub-heading of four lines and the first row of a table at 48 pt); the refusal then
		names a smaller size. */
	void checkSize(ReportPreview & preview, int sizeIndex, const QString & what, QStringList * lines = nullptr) {
		QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
		sizes->setCurrentIndex(sizeIndex);
		const QString pdf = m_dir.filePath(QString("report-%1.pdf").arg(sizeIndex));
		if (!preview.writePdf(pdf)) {
			EXPECT_GT(sizeIndex, 0) << what.toStdString();
			const std::vector<ReportPageAdvice::Change> & changes = preview.refusalChanges();
			EXPECT_TRUE(std::any_of(changes.begin(), changes.end(), [](const ReportPageAdvice::Change & c) {
				return c.m_kind == ReportPageAdvice::FontSize; })) << preview.pageRefusal().toStdString();
			return;
		}
		checkPages(preview, pdf, what + " " + sizes->itemText(sizeIndex) + " pt", lines);
	}

	void checkPages(ReportPreview & preview, const QString & pdf, const QString & what, QStringList * lines = nullptr,
					const QPageLayout & layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
															 QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter)) {
		PdfPages pages(pdf, preview.report(), what, &layout);
		pages.checkWordsInsideTheirParts();
		pages.checkCellsApart();
		pages.checkHeadingsWithWhatTheyHead();
		checkPartsEndAtBreaks(*preview.report(), layout, what);
		if (lines != nullptr)
			*lines = pages.lines();
	}

	/*! A frame continued on the next page ends its parts where it may break (between rows,
		paragraphs or lines), or where it shows nothing more. The frames are laid out again on
		a printer of the layout, which they measure their breaks on. */
	void checkPartsEndAtBreaks(Report & report, const QPageLayout & layout, const QString & what) {
		QPrinter printer(QPrinter::HighResolution);
		printer.setOutputFormat(QPrinter::PdfFormat);
		printer.setOutputFileName(m_dir.filePath("breaks.pdf"));
		printer.setPageLayout(layout);
		ASSERT_TRUE(report.print(static_cast<QPaintDevice *>(&printer), 1, QFont(ReportSettings::instance().m_font)));
		// (the tables measure their lines on the document's device)
		report.textDocument()->documentLayout()->setPaintDevice(&printer);
		for (size_t i = 0; i < report.frameCount(); ++i) {
			const std::vector<QtExt::Report::FramePart> & parts = report.frameParts(i);
			if (parts.size() < 2)
				continue;
			const QtExt::ReportFrameBase & frame = *report.frame(i);
			std::vector<double> ends = frame.breakPositions();
			const std::vector<double> lines = frame.lineBreaks();
			ends.insert(ends.end(), lines.begin(), lines.end());
			ends.push_back(std::min(frame.frameRect().height(), frame.contentBottom()));
			for (size_t k = 0; k + 1 < parts.size(); ++k) {
				const double end = parts[k].m_to;
				const bool atBreak = std::any_of(ends.begin(), ends.end(), [end](double b) { return std::fabs(b - end) < 0.01; });
				EXPECT_TRUE(atBreak) << what.toStdString() << ": frame " << i << " part " << k << " ends at " << end
									 << ", where it may not break";
			}
		}
		// the measures set the printer, which goes now, as the document's device
		report.textDocument()->documentLayout()->setPaintDevice(nullptr);
	}

	/*! Writes the report on a page layout at a size; whether it was written. */
	bool writeAt(ReportPreview & preview, const QPageLayout & layout, int pt, const QString & pdf) {
		QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
		const int index = sizes->findData(pt);
		EXPECT_GE(index, 0) << pt;
		// as the page setup and the size box set them: the preview shows the page
		preview.printer()->setPageLayout(layout);
		sizes->setCurrentIndex(index);
		preview.updatePreview();
		return preview.writePdf(pdf, layout);
	}

	/*! Every change the refusal names lets the report print: on its page, at its size,
		without its sections, in the pages it said, every word inside its part. */
	void checkChangesPrint(ReportPreview & preview, const QString & what) {
		const std::vector<ReportPageAdvice::Change> changes = preview.refusalChanges();
		const QString refusal = preview.pageRefusal();
		for (const ReportPageAdvice::Change & c : changes) {
			const QString change = QString("%1, change %2").arg(what).arg(int(c.m_kind));
			std::set<int> & active = ReportSettings::instance().m_activatedFrames;
			const std::set<int> before = active;
			for (int s : c.m_sections)
				active.erase(s);
			const QString pdf = m_dir.filePath("advised.pdf");
			ASSERT_TRUE(writeAt(preview, c.m_layout, c.m_pointSize, pdf)) << change.toStdString() << "\n"
																		   << refusal.toStdString() << "\n" << preview.pageRefusal().toStdString();
			EXPECT_EQ(preview.report()->pageCount(), c.m_pages) << change.toStdString();
			// the pages it said, on the paper it said, every word within the body's width
			PdfPages pages(pdf, preview.report(), change, &c.m_layout);
			pages.checkWordsInsideTheirParts(false);
			active = before;
		}
	}

	static QComboBox * sizeBox(ReportPreview & preview) {
		// a scalable family: the preview offers its standard sizes
		preview.findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
		return preview.findChild<QComboBox *>("comboBoxFontSize");
	}

	std::ostringstream			m_summary;
	std::unique_ptr<ProjectRun>	m_run;
};

/*! Example and language; one test each, so that CTest runs them side by side. */
class ReportPageLayoutSizesTest : public ReportPageLayoutTest,
								  public ::testing::WithParamInterface<std::tuple<const char *, const char *>> {};

} // namespace


TEST_P(ReportPageLayoutSizesTest, EveryWordInsideItsPartAtEveryFontSize) {
	const QString example = std::get<0>(GetParam());
	const QString lang = std::get<1>(GetParam());
	run(GuiTest::sourceDir() + "/resources/examples/" + example);
	QtExt::LanguageHandler::instance().installTranslator(lang);
	ReportSettings::instance().setDefaults();
	ReportPreview preview(m_run->model(), &m_db);
	QComboBox * sizes = sizeBox(preview);
	ASSERT_EQ(sizes->count(), 18) << preview.findChild<QFontComboBox *>("fontComboBoxFont")->currentFont().family().toStdString();
	for (int i = 0; i < sizes->count(); ++i)
		checkSize(preview, i, example + " " + lang);
}

INSTANTIATE_TEST_SUITE_P(Examples, ReportPageLayoutSizesTest,
						 ::testing::Combine(::testing::Values("Office_SouthFacade.rmxml", "DefaultRoom.rmxml"),
											::testing::Values("en", "de")),
						 [](const ::testing::TestParamInfo<ReportPageLayoutSizesTest::ParamType> & p) {
							 return QString(std::get<0>(p.param)).section('.', 0, 0).remove('_').toStdString()
									 + "_" + std::get<1>(p.param);
						 });


// Rows and boxes taller than a page break between their lines: every line of every cell once.
TEST_F(ReportPageLayoutTest, LongRemarkEveryLineOnceAndWhole) {
	run(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", longRemark());
	ReportSettings::instance().m_activatedFrames.insert(14);
	ReportPreview preview(m_run->model(), &m_db);
	QComboBox * sizes = sizeBox(preview);
	for (int pt : { 12, 16 }) {
		const int index = sizes->findText(QString::number(pt));
		ASSERT_GE(index, 0) << pt;
		QStringList lines;
		checkSize(preview, index, QString("long remark"), &lines);
		const QString text = lines.join('\n');
		for (int i = 1; i <= 80; ++i)
			EXPECT_EQ(text.count(QRegularExpression(QString("\\b%1\\. Measure %1 of the refurbishment\\b").arg(i))), 1) << pt << " pt, measure " << i;
		for (int i = 1; i <= 50; ++i) {
			EXPECT_EQ(text.count(QRegularExpression(QString("\\bLeft %1 measure\\b").arg(i))), 1) << pt << " pt, left " << i;
			EXPECT_EQ(text.count(QRegularExpression(QString("\\bRight %1 cost\\b").arg(i))), 1) << pt << " pt, right " << i;
		}
		for (int i = 1; i <= 70; ++i)
			EXPECT_EQ(text.count(QRegularExpression(QString("\\bBox line %1\\b").arg(i))), 1) << pt << " pt, box line " << i;
	}
}


// The climate section names the climate the run used in every mode; the DIN 4108-2 region
// (with its reference temperature) and the kind of building only where a verification used
// them. User mode with Mannheim keeps the stored region B of the DIN settings: it judged nothing.
TEST_F(ReportPageLayoutTest, ClimateSectionNamesTheClimateTheRunUsed) {
	const QString source = GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml";
	const struct {
		const char *	m_lang;
		bool			m_verification;
		const char *	m_climate;
		int				m_region;
		QStringList		m_shown;
		QStringList		m_notShown;
	} cases[] = {
		{ "en", false, "Europe/Germany/TRY2035/12_BW_Mannheim_TRY2035.epw", 1,
		  { "Climate Data:", "Mannheim", "12_BW_Mannheim_TRY2035.epw", QString::fromUtf8("operative room temperature 26 °C") },
		  { "Location:", "Summer Climate Region", "TRY 2011", "(Region", "Kind of building", "Residential building" } },
		{ "de", false, "Europe/Germany/TRY2035/12_BW_Mannheim_TRY2035.epw", 1,
		  { "Klimadaten:", "Klimadatendatei:", "Mannheim", "12_BW_Mannheim_TRY2035.epw", QString::fromUtf8("26 °C") },
		  { "Standort:", "Sommerklimaregion", "TRY 2011", "(Region", QString::fromUtf8("Gebäudeart") } },
		{ "en", true, "Europe/Germany/DIN4108_2/DIN4108_2_Region_C.c6b", 2,
		  { "DIN4108_2_Region_C.c6b", "Summer Climate Region according DIN 4108-2 8.1: C (TRY 2011 Zone 12)",
			QString::fromUtf8("27 °C (Region C)"), "Kind of building: Non-residential building" },
		  { "B (TRY 2011 Zone 4)", "(Region B)" } },
		{ "de", true, "Europe/Germany/DIN4108_2/DIN4108_2_Region_C.c6b", 2,
		  { "DIN4108_2_Region_C.c6b", "Sommerklimaregion nach DIN 4108-2 8.1: C (TRY 2011 Zone 12)",
			QString::fromUtf8("27 °C (Region C)"), QString::fromUtf8("Gebäudeart:") },
		  { "(Region B)" } },
	};
	QFile in(source);
	ASSERT_TRUE(in.open(QIODevice::ReadOnly));
	const QString original = QString::fromUtf8(in.readAll());
	for (const auto & c : cases) {
		const QString what = QString("%1 %2").arg(c.m_lang).arg(c.m_verification ? "verification" : "user mode");
		SCOPED_TRACE(what.toStdString());
		QString xml = original;
		xml.replace(QRegularExpression("<ClimateLocation>[^<]*</ClimateLocation>"),
					QString("<ClimateLocation>%1</ClimateLocation>").arg(c.m_climate));
		xml.replace(QRegularExpression("<Location>[^<]*</Location>"), "<Location></Location>");
		xml.replace("<Active>true</Active>", QString("<Active>%1</Active>").arg(c.m_verification ? "true" : "false"));
		xml.replace("<ClimateRegion>1</ClimateRegion>", QString("<ClimateRegion>%1</ClimateRegion>").arg(c.m_region));
		QDir().mkpath(m_dir.filePath("climate"));
		const QString project = m_dir.filePath("climate/Office_ThreeDays.rmxml");
		ASSERT_TRUE(GuiTest::writeBytes(project, xml.toUtf8()));
		run(project);
		QtExt::LanguageHandler::instance().installTranslator(c.m_lang);
		ReportPreview preview(m_run->model(), &m_db);
		const QString pdf = m_dir.filePath("climate.pdf");
		ASSERT_TRUE(preview.writePdf(pdf));
		const QString text = ReportTest::pdfText(pdf).simplified();
		for (const QString & shown : c.m_shown) {
			// (a file name may break after its underscores)
			const bool file = shown.endsWith(".epw") || shown.endsWith(".c6b");
			EXPECT_TRUE(file ? QString(text).remove(' ').contains(shown) : text.contains(shown))
					<< "missing '" << shown.toStdString() << "' in\n" << text.toStdString();
		}
		for (const QString & hidden : c.m_notShown)
			EXPECT_FALSE(text.contains(hidden)) << "'" << hidden.toStdString() << "' in\n" << text.toStdString();
		QtExt::LanguageHandler::instance().installTranslator("en");
	}
}


// A table row is measured and painted at one width: at 22 pt on A4 portrait with 20 mm the
// fractional column width gave the long construction name 4 lines in the row height and 5 in
// the painting, which ran over the rules into the next row's name. (That page is now refused
// at 22 pt, narrower than the tables' words; the sizes below are the largest it holds.)
TEST_F(ReportPageLayoutTest, TableRowsHoldTheLinesTheyPaint) {
	std::unique_ptr<RM::CaldoryneModelInterface> model = ReportTest::model(std::vector<unsigned int>(42, 13));
	model->m_room.m_constructions = model->m_constructions;
	ReportPreview preview(model.get(), &m_db);
	QComboBox * sizes = sizeBox(preview);
	const struct { QPageSize::PageSizeId m_paper; double m_margin; int m_pt; } setups[] = {
		{ QPageSize::A4, 20, 14 }, { QPageSize::A4, 20, 16 }, { QPageSize::Letter, 0, 18 },
	};
	for (const auto & s : setups) {
		const QString what = QString("%1 %2 mm %3 pt").arg(paperName(s.m_paper)).arg(s.m_margin).arg(s.m_pt);
		const QPageLayout layout(QPageSize(s.m_paper), QPageLayout::Portrait,
								 QMarginsF(s.m_margin, s.m_margin, s.m_margin, s.m_margin), QPageLayout::Millimeter);
		sizes->setCurrentIndex(sizes->findText(QString::number(s.m_pt)));
		const QString pdf = m_dir.filePath("rows.pdf");
		ASSERT_TRUE(preview.writePdf(pdf, layout)) << what.toStdString() << "\n" << preview.pageRefusal().toStdString();
		PdfPages pages(pdf, preview.report(), what);
		pages.checkNoWordOverlaps();
		const QString text = ReportTest::pdfText(pdf).simplified();
		EXPECT_EQ(text.count("insulation [ID 13]"), 42) << what.toStdString();
	}
}


namespace {

/*! The preview's sizes a test writes: all with CALDORYNE_REPORT_ALL_SIZES set, else the
	smallest, one in the middle and the largest. */
std::vector<int> sizeSample(int count) {
	std::vector<int> sample;
	if (qEnvironmentVariableIsSet("CALDORYNE_REPORT_ALL_SIZES")) {
		for (int i = 0; i < count; ++i)
			sample.push_back(i);
		return sample;
	}
	return { 0, count / 2, count - 1 };
}

/*! The papers and orientations of the page setup with its default and its smallest margins,
	and pages of custom papers and margins: very wide and short, very narrow and tall, margins
	of different widths, margins that leave a body of 10 to 40 mm. */
std::vector<PaperSetup> pageSetups() {
	std::vector<PaperSetup> setups;
	const struct { const char * m_name; double m_width; double m_height; } papers[] = {
		{ "A4", 210, 297 }, { "Letter", 215.9, 279.4 }, { "A5", 148, 210 }, { "A6", 105, 148 }
	};
	static std::vector<std::string> names;
	for (const auto & paper : papers)
		for (QPageLayout::Orientation o : { QPageLayout::Portrait, QPageLayout::Landscape })
			for (double m : { 20.0, 0.0 }) {
				names.push_back(QString("%1_%2_margins%3").arg(paper.m_name)
								.arg(o == QPageLayout::Landscape ? "landscape" : "portrait").arg(m).toStdString());
				setups.push_back(PaperSetup{ paper.m_width, paper.m_height, o, QMarginsF(m, m, m, m), nullptr });
			}
	for (size_t i = 0; i < setups.size(); ++i)
		setups[i].m_name = names[i].c_str();
	const PaperSetup custom[] = {
		{ 100, 420, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), "Custom420x100_wide_short" },
		{ 90, 400, QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), "Custom90x400_narrow_tall" },
		{ 176, 250, QPageLayout::Portrait, QMarginsF(50, 5, 5, 40), "B5_margins50_5_5_40" },
		{ 210, 297, QPageLayout::Landscape, QMarginsF(5, 35, 60, 10), "A4_landscape_margins5_35_60_10" },
		{ 210, 297, QPageLayout::Portrait, QMarginsF(85, 20, 85, 20), "A4_body40mm_wide" },
		{ 210, 297, QPageLayout::Portrait, QMarginsF(95, 20, 95, 20), "A4_body20mm_wide" },
		{ 210, 297, QPageLayout::Portrait, QMarginsF(100, 20, 100, 20), "A4_body10mm_wide" },
		{ 210, 297, QPageLayout::Landscape, QMarginsF(20, 75, 20, 75), "A4_landscape_body60mm_high" },
		{ 210, 297, QPageLayout::Landscape, QMarginsF(20, 85, 20, 85), "A4_landscape_body40mm_high" },
	};
	setups.insert(setups.end(), std::begin(custom), std::end(custom));
	return setups;
}

void PrintTo(const PaperSetup & p, std::ostream * os) {
	*os << setupName(p).toStdString();
}

class ReportPageSetupTest : public ReportPageLayoutTest, public ::testing::WithParamInterface<PaperSetup> {
protected:
	QPageLayout layout() const { return pageLayout(GetParam()); }
	/*! A paper of the page setup with margins the printer offers: the smallest size fits. */
	bool offered() const { return !QString(GetParam().m_name).startsWith("Custom") && !QString(GetParam().m_name).contains("body")
			&& GetParam().m_margins.left() == GetParam().m_margins.top(); }
};

} // namespace


// Every page the page setup offers and pages of custom papers and margins, at the preview's
// sizes: the pages of a report that fits keep every word inside its part and inside the body's
// width and cut no line; a page too low or too narrow for the report's pieces is refused with a
// message before anything is laid out on pages, the preview then shows no page until a size
// that fits is chosen, and every change the message names prints.
TEST_P(ReportPageSetupTest, EveryWordInsideItsPartOrRefused) {
	run(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml");
	ReportPreview preview(m_run->model(), &m_db);
	// as the page setup dialog sets it
	preview.printer()->setPageLayout(layout());
	QComboBox * sizes = sizeBox(preview);
	const QString setup = setupName(GetParam());
	QStringList refused;
	for (int index : sizeSample(sizes->count())) {
		sizes->setCurrentIndex(index);
		const QString what = setup + " " + sizes->itemText(index) + " pt";
		const QString pdf = m_dir.filePath(QString("report-%1.pdf").arg(index));
		const bool written = preview.writePdf(pdf, layout());
		const Report & report = *preview.report();
		if (written) {
			EXPECT_TRUE(preview.pageRefusal().isEmpty()) << what.toStdString();
			EXPECT_EQ(preview.pageCount(), report.pageCount()) << what.toStdString();
			checkPages(preview, pdf, what, nullptr, layout());
			continue;
		}
		refused << sizes->itemText(index);
		// refused, not failed: no file, no page laid out, the reason and the size named
		EXPECT_FALSE(report.fitsPage()) << what.toStdString();
		EXPECT_FALSE(QFileInfo::exists(pdf)) << what.toStdString();
		EXPECT_EQ(report.pageCount(), 0) << what.toStdString();
		for (size_t i = 0; i < report.frameCount(); ++i)
			EXPECT_TRUE(report.frameParts(i).empty()) << what.toStdString() << " frame " << i;
		// (the one page that says why)
		EXPECT_EQ(preview.pageCount(), 1) << what.toStdString();
		EXPECT_TRUE(preview.pageRefusal().contains(QString("at %1 pt").arg(sizes->itemText(index)))) << preview.pageRefusal().toStdString();
		EXPECT_FALSE(preview.refusalChanges().empty()) << preview.pageRefusal().toStdString();
		checkChangesPrint(preview, what);
		// back to the page under test
		preview.printer()->setPageLayout(layout());
	}
	if (!refused.isEmpty())
		std::cout << setup.toStdString() << ": refused at " << refused.join(", ").toStdString() << " pt" << std::endl;
	if (!offered())
		return;
	// the smallest size fits every page the page setup offers wide enough for the tables
	if (layout().paintRect(QPageLayout::Millimeter).width() < 80)
		return;
	EXPECT_FALSE(refused.contains(sizes->itemText(0))) << setup.toStdString();
	// the preview answers: the smallest size shows pages again
	sizes->setCurrentIndex(0);
	EXPECT_GT(preview.pageCount(), 0) << setup.toStdString();
	EXPECT_TRUE(preview.pageRefusal().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pages, ReportPageSetupTest, ::testing::ValuesIn(pageSetups()),
						 [](const ::testing::TestParamInfo<PaperSetup> & p) { return std::string(p.param.m_name); });


class ReportPageAdviceTest : public ReportPageLayoutTest {
protected:
	/*! The preview of the run after writing the report on a page at a size that cannot hold it
		(as the page setup and the size box set them), with the settings' defaults. */
	std::unique_ptr<ReportPreview> refusedPreview(const PaperSetup & paper, int pt) {
		ReportSettings::instance().setDefaults();
		std::unique_ptr<ReportPreview> preview(new ReportPreview(m_run->model(), &m_db));
		sizeBox(*preview);
		EXPECT_FALSE(writeAt(*preview, pageLayout(paper), pt, m_dir.filePath("refused.pdf")));
		EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("refused.pdf")));
		return preview;
	}
};


// Pages too low or too narrow for the report are refused, and each change the message names
// prints: the font size only below the chosen one and above the smallest offered, the other
// orientation only where it fits, margins only where they are above zero, the section whose
// piece does not fit with the pages the report then has. English and German.
TEST_F(ReportPageAdviceTest, RefusalNamesOnlyChangesThatPrint) {
	run(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml");
	typedef ReportPageAdvice A;
	const struct Case {
		PaperSetup			m_paper;
		int					m_pt;
		const char *		m_measure;
		std::vector<A::Kind>	m_named;
		std::vector<A::Kind>	m_notNamed;
		std::vector<int>	m_sectionsTooLarge;
	} cases[] = {
		// a 20 mm body: the tables need more, at the smallest size too
		{ { 210, 297, QPageLayout::Portrait, QMarginsF(95, 20, 95, 20) }, 8, "wide", { A::Margins, A::Paper }, { A::FontSize }, {} },
		// 10 mm
		{ { 210, 297, QPageLayout::Portrait, QMarginsF(100, 20, 100, 20) }, 8, "wide", { A::Margins, A::Paper }, { A::FontSize }, {} },
		// the temperature chart's least height on a strip, at the smallest size: no smaller size,
		// no margins (the 10 mm they take are less than the chart lacks), no portrait
		{ { 60, 420, QPageLayout::Landscape, QMarginsF(5, 5, 5, 5) }, 6, "between header and footer",
		  { A::Paper, A::SectionsOff }, { A::FontSize, A::Margins, A::Orientation }, { 10 } },
		// the same strip 20 mm higher: its margins can give the chart what it lacks
		{ { 80, 420, QPageLayout::Landscape, QMarginsF(5, 15, 5, 15) }, 6, "between header and footer",
		  { A::Margins, A::SectionsOff }, { A::FontSize }, { 10 } },
		// no margins to take: no margins named
		{ { 74, 105, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0) }, 72, "wide", {}, { A::Margins }, {} },
		// margins that leave no body (as written through the API; the page setup refuses them)
		{ { 105, 148, QPageLayout::Portrait, QMarginsF(60, 60, 60, 60) }, 8, "wide", { A::Paper }, {}, {} },
	};
	for (const char * lang : { "en", "de" }) {
		QtExt::LanguageHandler::instance().installTranslator(lang);
		for (const Case & c : cases) {
			const QString what = QString("%1 %2 at %3 pt").arg(lang).arg(setupName(c.m_paper)).arg(c.m_pt);
			SCOPED_TRACE(what.toStdString());
			const std::unique_ptr<ReportPreview> refused = refusedPreview(c.m_paper, c.m_pt);
			ReportPreview & preview = *refused;
			const QString text = preview.pageRefusal();
			std::cout << text.toStdString() << std::endl;
			EXPECT_TRUE(text.contains(QString("%1 pt").arg(c.m_pt))) << text.toStdString();
			if (QString(lang) == "en") {
				EXPECT_TRUE(text.contains(c.m_measure)) << text.toStdString();
			}
			std::set<A::Kind> named;
			for (const A::Change & ch : preview.refusalChanges())
				named.insert(ch.m_kind);
			for (A::Kind k : c.m_named)
				EXPECT_EQ(named.count(k), 1u) << "not named: " << int(k) << "\n" << text.toStdString();
			for (A::Kind k : c.m_notNamed)
				EXPECT_EQ(named.count(k), 0u) << "named: " << int(k) << "\n" << text.toStdString();
			// something always helps (at worst a larger paper and a smaller size together)
			EXPECT_FALSE(named.empty()) << text.toStdString();
			for (int s : c.m_sectionsTooLarge) {
				const QString name = QString(lang) == "en" ? "\"Temperature chart\"" : QString::fromUtf8("„Temperaturdiagramm“");
				EXPECT_TRUE(text.contains(name)) << s << " " << text.toStdString();
			}
			// the other orientation is named where it prints, and then it prints
			checkChangesPrint(preview, what);
		}
	}
}


namespace {

/*! Pages of the report laid out on a page layout at a size with sections hidden, as the advice
	lays it out; -1 when refused. */
int pagesAt(Report & report, const QPageLayout & layout, int pt, const std::vector<int> & hidden = {}) {
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setPageLayout(layout);
	std::vector<QtExt::ReportFrameBase *> hiddenHere;
	for (int s : hidden)
		for (QtExt::ReportFrameBase * frame : report.frames(s))
			if (!frame->isHidden()) {
				frame->setHidden(true);
				hiddenHere.push_back(frame);
			}
	QFont font(ReportSettings::instance().m_font);
	font.setPointSize(pt);
	const bool fits = report.layOut(&printer, font);
	for (QtExt::ReportFrameBase * frame : hiddenHere)
		frame->setHidden(false);
	return fits ? report.pageCount() : -1;
}

/*! The papers of the advice in the orientation and with the margins of a page layout (those that
	take them), but its own size, from the smallest. */
std::vector<QPageLayout> papersLike(const QPageLayout & refused) {
	std::vector<QPageLayout> list;
	const QSizeF own = refused.fullRect(QPageLayout::Millimeter).size();
	for (QPageSize::PageSizeId id : ReportPageAdvice::papers()) {
		QPageLayout other(refused);
		other.setPageSize(QPageSize(id));
		const QMarginsF margins = refused.margins(QPageLayout::Millimeter);
		if (!other.setMargins(margins) || other.margins(QPageLayout::Millimeter) != margins)
			continue;
		const QSizeF size = other.fullRect(QPageLayout::Millimeter).size();
		if (std::fabs(size.width() - own.width()) < 0.5 && std::fabs(size.height() - own.height()) < 0.5)
			continue;
		list.push_back(other);
	}
	std::stable_sort(list.begin(), list.end(), [](const QPageLayout & a, const QPageLayout & b) {
		const QSizeF sa = a.fullRect(QPageLayout::Millimeter).size();
		const QSizeF sb = b.fullRect(QPageLayout::Millimeter).size();
		return sa.width() * sa.height() < sb.width() * sb.height();
	});
	return list;
}

double area(const QPageLayout & layout) {
	const QSizeF s = layout.fullRect(QPageLayout::Millimeter).size();
	return s.width() * s.height();
}

} // namespace


// Each change a refusal names prints as said and is the best of its kind, and a kind it does
// not name helps nowhere: every offered size below the refused one, the other orientation and
// every paper of the advice (in the refused orientation, with the refused margins) are laid out.
// A square page of 50 mm with 5 mm margins at 72 pt (the size on the paper named with it was
// sought on the refused page), a strip 30 mm wide at 6 pt (A4 prints, though not larger in both
// directions: "no change" was said), A4 and A6 at 72 pt, and a strip 1000 mm wide (papers up to
// A2 only were tried, none as wide). English and German.
TEST_F(ReportPageAdviceTest, EveryNamedChangeIsTheBestOfItsKindAndNoOtherHelps) {
	run(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml");
	typedef ReportPageAdvice A;
	const struct Case {
		PaperSetup	m_paper;
		int			m_pt;
		bool		m_paperNamed;
		/*! What the message says the page leaves (mm, to a tenth), where known. */
		double		m_leaves;
	} cases[] = {
		{ { 50, 50, QPageLayout::Portrait, QMarginsF(5, 5, 5, 5) }, 72, true, 40.2 },
		{ { 30, 1000, QPageLayout::Portrait, QMarginsF(2, 2, 2, 2) }, 6, true, 25.8 },
		// (the body of A4 was said to leave 169 mm)
		{ { 210, 297, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20) }, 72, true, 169.7 },
		{ { 105, 148, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20) }, 72, true, 64.6 },
		{ { 60, 1000, QPageLayout::Landscape, QMarginsF(5, 5, 5, 5) }, 12, true, 0 },
	};
	for (const char * lang : { "en", "de" }) {
		QtExt::LanguageHandler::instance().installTranslator(lang);
		for (const Case & c : cases) {
			const QString what = QString("%1 %2 at %3 pt").arg(lang).arg(setupName(c.m_paper)).arg(c.m_pt);
			SCOPED_TRACE(what.toStdString());
			const std::unique_ptr<ReportPreview> refusal = refusedPreview(c.m_paper, c.m_pt);
			ReportPreview & preview = *refusal;
			QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
			const QPageLayout refused = pageLayout(c.m_paper);
			const std::vector<A::Change> changes = preview.refusalChanges();
			const QString text = preview.pageRefusal();
			EXPECT_EQ(changes.empty(), text.contains(QString("\n") + QCoreApplication::translate("ReportPageAdvice",
				"No change of the font size, the orientation, the margins, the paper (up to %1) or the sections lets it fit.")
				.arg("A0"))) << text.toStdString();
			Report & report = *preview.report();
			const A::Change * fontSize = nullptr;
			const A::Change * paper = nullptr;
			const A::Change * orientation = nullptr;
			for (const A::Change & ch : changes) {
				fontSize = ch.m_kind == A::FontSize ? &ch : fontSize;
				paper = ch.m_kind == A::Paper ? &ch : paper;
				orientation = ch.m_kind == A::Orientation ? &ch : orientation;
			}
			EXPECT_EQ(paper != nullptr, c.m_paperNamed) << text.toStdString();
			if (c.m_leaves > 0) {
				EXPECT_TRUE(text.contains(QString(" %1 mm.").arg(QLocale().toString(c.m_leaves, 'f', 1)))) << text.toStdString();
			}
			// font sizes: none between the named one and the refused one prints
			std::vector<int> smaller;
			for (int i = 0; i < sizes->count(); ++i)
				if (sizes->itemData(i).toInt() < c.m_pt)
					smaller.push_back(sizes->itemData(i).toInt());
			for (int pt : smaller) {
				if (fontSize == nullptr || pt > fontSize->m_pointSize) {
					EXPECT_LT(pagesAt(report, refused, pt), 0) << pt << " pt prints\n" << text.toStdString();
				}
			}
			// the other orientation
			QPageLayout turned(refused);
			turned.setOrientation(refused.orientation() == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait);
			if (orientation == nullptr) {
				EXPECT_LT(pagesAt(report, turned, c.m_pt), 0) << "the other orientation prints\n" << text.toStdString();
			}
			// papers: at the refused size none smaller than the named one (any, when none is named
			// at that size); with a size, none smaller at it, and the next size not on it
			const bool paperAtSize = paper != nullptr && paper->m_pointSize == c.m_pt;
			for (const QPageLayout & other : papersLike(refused)) {
				const QString name = other.pageSize().name();
				if (paperAtSize && area(other) >= area(paper->m_layout) - 1)
					continue;
				EXPECT_LT(pagesAt(report, other, c.m_pt), 0) << name.toStdString() << " prints\n" << text.toStdString();
				if (paper != nullptr && !paperAtSize && area(other) < area(paper->m_layout) - 1) {
					EXPECT_LT(pagesAt(report, other, paper->m_pointSize), 0) << name.toStdString() << " prints at "
																		   << paper->m_pointSize << " pt\n" << text.toStdString();
				}
			}
			for (int pt : smaller) {
				if (paper != nullptr && !paperAtSize && pt > paper->m_pointSize) {
					EXPECT_LT(pagesAt(report, paper->m_layout, pt), 0) << paper->m_layout.pageSize().name().toStdString()
																	   << " prints at " << pt << " pt\n" << text.toStdString();
				}
			}
			// (last: the report is laid out anew with the sections it switches off)
			checkChangesPrint(preview, what);
		}
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}


// A refusal at the largest size on A4 and A6 answers every output alike (the advice sought
// once per output with what its first layout measured): the preview's line, the boxes of Print
// to File, Write PDF and Export page say the same, nothing is written, and the busy cursor the
// preview shows while it advises is gone. English and German.
TEST_F(ReportPageAdviceTest, RefusalAnswersEveryOutputAlike) {
	using Driver = GuiTest::ModalDialogDriver;
	run(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml");
	for (const char * lang : { "en", "de" }) {
		QtExt::LanguageHandler::instance().installTranslator(lang);
		for (const PaperSetup & paper : { PaperSetup{ 210, 297, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20) },
										  PaperSetup{ 105, 148, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20) } }) {
			SCOPED_TRACE(QString("%1 %2 at 72 pt").arg(lang).arg(setupName(paper)).toStdString());
			const std::unique_ptr<ReportPreview> preview = refusedPreview(paper, 72);
			preview->show();
			preview->updatePreview();
			const QString refusal = preview->pageRefusal();
			ASSERT_FALSE(refusal.isEmpty());
			EXPECT_EQ(QApplication::overrideCursor(), nullptr);
			const struct { const char * m_button; const char * m_file; } outputs[] = {
				{ "pushButtonPrint", "print.pdf" }, { "pushButtonWritePdf", "write.pdf" }, { "pushButtonExportPage", "page.pdf" }
			};
			for (const auto & o : outputs) {
				Driver driver;
				driver.add(QString(o.m_button) == "pushButtonPrint" ? ReportTest::printToFile(m_dir.filePath(o.m_file))
																   : ReportTest::typeFileName(m_dir.path(), o.m_file));
				driver.add(Driver::press(QDialogButtonBox::Ok));
				preview->findChild<QPushButton *>(o.m_button)->click();
				EXPECT_EQ(driver.pending(), 0) << o.m_button;
				ASSERT_EQ(driver.m_seen.size(), 2u) << o.m_button;
				EXPECT_EQ(driver.m_seen[1].m_text, refusal) << o.m_button;
				EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(o.m_file))) << o.m_button;
				EXPECT_EQ(QApplication::overrideCursor(), nullptr) << o.m_button;
			}
		}
	}
}
