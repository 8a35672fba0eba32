#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextLayout>

#include <BVX_Exception.h>

#include <QtExt_Report.h>
#include <QtExt_ReportBlockFrame.h>
#include <QtExt_ReportFrameBase.h>
#include <QtExt_ReportHeaderFrame.h>
#include <QtExt_Table.h>
#include <QtExt_TextFrame.h>

using QtExt::Report;

namespace {

/*! A frame of fixed height that writes its text and counts its paintings. */
class FixedFrame : public QtExt::ReportFrameBase {
public:
	FixedFrame(Report * report, double height, const QString & text = QString()) :
		QtExt::ReportFrameBase(report, report->textDocument()), m_height(height), m_text(text) {}
	void update(QPaintDevice *, double width) override { m_frameRect = QRectF(0, 0, width, m_height); }
	void draw(QPainter * painter, const QRectF & frame) override {
		++m_draws;
		if (!m_text.isEmpty())
			painter->drawText(frame, Qt::AlignLeft | Qt::AlignTop, m_text);
	}
	double	m_height;
	QString	m_text;
	int		m_draws = 0;
};

const int PAGE_H = 1000;

/*! A report with hidden header and footer: the body is the whole page. */
struct BareReport {
	BareReport() : img(400, PAGE_H, QImage::Format_RGB32) {
		img.fill(Qt::white);
		report.headerFrame().setHidden(true);
		report.footerFrame().setHidden(true);
	}
	FixedFrame * add(double h, bool hidden = false) {
		FixedFrame * f = new FixedFrame(&report, h);
		f->setHidden(hidden);
		report.addFrame(f);
		return f;
	}
	Report	report;
	QImage	img;
};

QString run(const QString & program, const QStringList & args) {
	QProcess p;
	p.start(program, args);
	p.waitForFinished(30000);
	return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString & file) {
	const QString info = run("pdfinfo", { file });
	for (const QString & line : info.split('\n'))
		if (line.startsWith("Pages:"))
			return line.mid(6).trimmed().toInt();
	return -1;
}

QString pdfPageText(const QString & file, int page) {
	return run("pdftotext", { "-f", QString::number(page), "-l", QString::number(page), "-layout", file, "-" });
}


/*! A block frame of one heading and one text or table, as the report's sections are built. */
class BlockFrame : public QtExt::ReportBlockFrame {
public:
	BlockFrame(Report * report, const QString & html, QtExt::Table * table = nullptr) :
		QtExt::ReportBlockFrame(report, report->textDocument()),
		m_heading(report->textDocument()), m_text(report->textDocument()), m_html(html), m_table(table) {}
	void layoutBlocks() override {
		placeText(&m_heading, "<h2>Remarks</h2>", 20);
		if (m_table != nullptr)
			placeTable(m_table, 10);
		else
			placeText(&m_text, m_html, 10);
	}
	QtExt::TextFrame	m_heading;
	QtExt::TextFrame	m_text;
	QString				m_html;
	QtExt::Table *		m_table;
};

/*! An A4 PDF printer at the printer resolution. */
void setupPdf(QPrinter & printer, const QString & file) {
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	printer.setOutputFileName(file);
}

/*! Lines of the whole document that match a pattern, in order. */
QStringList matchingLines(const QString & file, const QRegularExpression & pattern) {
	QStringList found;
	for (const QString & line : run("pdftotext", { "-layout", file, "-" }).split('\n')) {
		const QRegularExpressionMatch m = pattern.match(line);
		if (m.hasMatch())
			found << m.captured(1);
	}
	return found;
}

} // namespace


TEST(Report, framesFillPagesInOrder) {
	struct Case {
		const char *		name;
		std::vector<double>	heights;	// negative: hidden frame
		std::vector<int>	pages;
		int					pageCount;
	};
	const Case cases[] = {
		{ "no frames", {}, {}, 1 },
		{ "exact fit stays", { 600, 400 }, { 1, 1 }, 1 },
		{ "one pixel more moves", { 600, 401 }, { 1, 2 }, 2 },
		{ "hidden frames take no space", { 600, -500, 400 }, { 1, 0, 1 }, 1 },
		{ "hidden last frame", { 300, -2000 }, { 1, 0 }, 1 }
	};
	for (const Case & c : cases) {
		BareReport r;
		std::vector<FixedFrame *> frames;
		for (double h : c.heights)
			frames.push_back(r.add(std::abs(h), h < 0));
		r.report.print(&r.img, 1, QFont());
		EXPECT_EQ(r.report.pageCount(), c.pageCount) << c.name;
		int top = 0;
		int page = 1;
		for (size_t i = 0; i < frames.size(); ++i) {
			EXPECT_EQ(r.report.framePage(i), c.pages[i]) << c.name << " frame " << i;
			const QRect rect = r.report.frameRect(i);
			if (c.heights[i] < 0) {
				EXPECT_TRUE(rect.isEmpty()) << c.name;
				EXPECT_EQ(frames[i]->m_draws, 0) << c.name;
				continue;
			}
			if (c.pages[i] != page) {
				page = c.pages[i];
				top = 0;
			}
			EXPECT_EQ(rect, QRect(0, top, 400, int(c.heights[i]))) << c.name << " frame " << i;
			top += int(c.heights[i]);
			EXPECT_EQ(frames[i]->m_draws, c.pages[i] == 1 ? 1 : 0) << c.name << " frame " << i;
		}
	}
}


TEST(Report, headerAndFooterBoundTheBody) {
	for (int mask = 0; mask < 4; ++mask) {
		const bool headerHidden = mask & 1;
		const bool footerHidden = mask & 2;
		BareReport r;
		r.report.headerFrame().setHidden(headerHidden);
		r.report.footerFrame().setHidden(footerHidden);
		r.report.setHeaderData("Caldoryne", "Office", "", QPixmap());
		r.report.print(&r.img, 1, QFont());
		const int header = r.report.headerRect().height();
		const int footer = r.report.footerRect().height();
		EXPECT_EQ(header == 0, headerHidden);
		EXPECT_EQ(footer == 0, footerHidden);
		if (!footerHidden) {
			EXPECT_EQ(r.report.footerRect().bottom(), PAGE_H - 1);
		}
		// a frame filling the body exactly stays on page 1, one pixel more does not
		const int body = PAGE_H - header - footer;
		r.add(body);
		r.add(1);
		r.report.print(&r.img, 1, QFont());
		EXPECT_EQ(r.report.frameRect(0).top(), header);
		EXPECT_EQ(r.report.framePage(0), 1);
		EXPECT_EQ(r.report.framePage(1), 2);
	}
}


TEST(Report, footerNumbersThePagePrinted) {
	BareReport r;
	r.report.footerFrame().setHidden(false);
	r.add(900);
	r.add(900);
	r.add(900);
	for (int page : { 3, 1, 2 }) {
		r.report.print(&r.img, page, QFont());
		EXPECT_EQ(r.report.footerFrame().m_pageNumber, page);
	}
}


TEST(Report, progressCoversLayoutAndPainting) {
	BareReport r;
	r.add(600);
	r.add(300, true);
	r.add(300);
	r.add(600);
	std::vector<size_t> seen;
	QObject::connect(&r.report, &Report::progress, [&](size_t v) { seen.push_back(v); });
	r.report.print(&r.img, 1, QFont());
	// layout: frames 0, 2, 3 (the hidden one is skipped); painting page 1: frames 0 and 2
	EXPECT_EQ(seen, std::vector<size_t>({ 1, 3, 4, 4 + 1, 4 + 3 }));
}


TEST(Report, wholeDocumentToPdf) {
	QTemporaryDir dir;
	Report report;
	report.setHeaderData("Caldoryne 3.2.2", "Sample project", "", QPixmap());
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setPageSize(QPageSize(QPageSize::A4));
	const QString file = dir.filePath("report.pdf");
	printer.setOutputFileName(file);
	const double body = printer.height() * 0.8;
	for (int i = 0; i < 7; ++i)
		report.addFrame(new FixedFrame(&report, body * 0.4, QString("Frame%1").arg(i)));
	report.print(&printer, QFont("Sans", 10));
	ASSERT_GE(report.pageCount(), 3);
	EXPECT_EQ(pdfPages(file), report.pageCount());
	for (int page = 1; page <= report.pageCount(); ++page) {
		const QString text = pdfPageText(file, page);
		EXPECT_TRUE(text.contains("Sample project")) << page;
		EXPECT_TRUE(text.contains(QString("Page %1 of %2").arg(page).arg(report.pageCount()))) << text.toStdString();
		for (size_t i = 0; i < report.frameCount(); ++i)
			EXPECT_EQ(text.contains(QString("Frame%1").arg(i)), report.framePage(i) == page) << page << " " << i;
	}

	// a page range prints only those pages
	printer.setFromTo(2, 3);
	report.print(&printer, QFont("Sans", 10));
	EXPECT_EQ(pdfPages(file), 2);
	EXPECT_TRUE(pdfPageText(file, 1).contains("Page 2"));
}


TEST(Report, printPreviewShowsEveryPage) {
	Report report;
	QPrinter printer;
	for (int i = 0; i < 5; ++i)
		report.addFrame(new FixedFrame(&report, printer.height() * 0.5, QString("Frame%1").arg(i)));
	QPrintPreviewWidget preview(&printer);
	QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [&](QPrinter * p) { report.print(p, QFont()); });
	preview.updatePreview();
	EXPECT_GE(report.pageCount(), 3);
	EXPECT_EQ(preview.pageCount(), report.pageCount());
}


TEST(Report, unwritableOutputRaises) {
	QTemporaryDir dir;
	QFile blocker(dir.filePath("file"));
	ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	const QString file = dir.filePath("file/report.pdf"); // below a plain file: cannot be created
	Report report;
	report.addFrame(new FixedFrame(&report, 100, "x"));
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(file);
	for (int variant = 0; variant < 2; ++variant) {
		try {
			if (variant == 0)
				report.print(&printer, QFont());
			else
				report.print(static_cast<QPaintDevice *>(&printer), 1, QFont());
			ADD_FAILURE() << "no exception, variant " << variant;
		}
		catch (BVX::Exception & ex) {
			EXPECT_NE(std::string(ex.what()).find(file.toStdString()), std::string::npos) << ex.what();
		}
	}
}


// Frames taller than the body continue on the following pages. Cases: an unbreakable frame
// is cut at the page ends (starting on a fresh page unless it is the first); heights in
// device pixels of a 1000 pixel page.
TEST(Report, framesTallerThanAPageContinueInParts) {
	struct Part { int page; int top; int height; };
	struct Case {
		const char *					name;
		std::vector<double>				heights;
		std::vector<std::vector<Part>>	parts;
		int								pageCount;
	};
	const Case cases[] = {
		{ "over-tall first frame", { 1200, 100 }, { { {1, 0, 1000}, {2, 0, 200} }, { {2, 200, 100} } }, 2 },
		{ "over-tall later frame starts a page", { 100, 1500, 100 },
		  { { {1, 0, 100} }, { {2, 0, 1000}, {3, 0, 500} }, { {3, 500, 100} } }, 3 },
		{ "three pages", { 2500 }, { { {1, 0, 1000}, {2, 0, 1000}, {3, 0, 500} } }, 3 }
	};
	for (const Case & c : cases) {
		BareReport r;
		std::vector<FixedFrame *> frames;
		for (double h : c.heights)
			frames.push_back(r.add(h));
		r.report.print(&r.img, 2, QFont());
		EXPECT_EQ(r.report.pageCount(), c.pageCount) << c.name;
		for (size_t i = 0; i < frames.size(); ++i) {
			const std::vector<Report::FramePart> & parts = r.report.frameParts(i);
			ASSERT_EQ(parts.size(), c.parts[i].size()) << c.name << " frame " << i;
			double from = 0;
			for (size_t k = 0; k < parts.size(); ++k) {
				EXPECT_EQ(parts[k].m_page, c.parts[i][k].page) << c.name << " frame " << i << " part " << k;
				EXPECT_EQ(parts[k].m_rect, QRect(0, c.parts[i][k].top, 400, c.parts[i][k].height)) << c.name << " frame " << i;
				// the parts cover the frame without gaps
				EXPECT_EQ(parts[k].m_from, from) << c.name;
				from = parts[k].m_to;
			}
			EXPECT_EQ(from, c.heights[i]) << c.name;
			EXPECT_EQ(r.report.framePage(i), parts.front().m_page);
		}
	}
}


// A remark of 120 lines and a table of 200 rows in frames of their own: every line and every
// row is printed once, in order, over as many pages as they need, and never below the footer;
// the table's title row heads each of its pages.
TEST(Report, longTextAndTableContinueOnTheNextPages) {
	QTemporaryDir dir;
	Report report;
	report.setHeaderData("Caldoryne 3.2.2", "Long remarks", "", QPixmap());
	QStringList lines;
	for (int i = 1; i <= 120; ++i)
		lines << QString("Remark line %1 of the project").arg(i);
	report.addFrame(new BlockFrame(&report, "<p>" + lines.join("<br>") + "</p>"));

	QtExt::Table table(report.textDocument(), QSize());
	table.setColRowCount(3, 201);
	table.setHeaderRowCount(1);
	table.setOuterBorderWidth(1);
	for (int c = 0; c < 3; ++c)
		table.setCellText(c, 0, QString("Head%1").arg(c));
	for (int r = 1; r <= 200; ++r) {
		table.setCellText(0, r, QString("Row%1").arg(r));
		table.setCellText(1, r, "wall");
		table.setCellText(2, r, QString::number(r*0.5));
	}
	report.addFrame(new BlockFrame(&report, QString(), &table));

	QPrinter printer(QPrinter::HighResolution);
	const QString file = dir.filePath("long.pdf");
	setupPdf(printer, file);
	const int printed = report.print(&printer, QFont("Sans", 10));
	EXPECT_EQ(printed, report.pageCount());
	ASSERT_GE(report.frameParts(0).size(), 2u);
	ASSERT_GE(report.frameParts(1).size(), 3u);

	QStringList expectedLines;
	for (int i = 1; i <= 120; ++i)
		expectedLines << QString::number(i);
	EXPECT_EQ(matchingLines(file, QRegularExpression("Remark line (\\d+) of")).join(' ').toStdString(), expectedLines.join(' ').toStdString());
	QStringList expectedRows;
	for (int r = 1; r <= 200; ++r)
		expectedRows << QString::number(r);
	EXPECT_EQ(matchingLines(file, QRegularExpression("\\bRow(\\d+)\\b")).join(' ').toStdString(), expectedRows.join(' ').toStdString());

	// the header row on every page of the table, the footer last on every page
	const int firstTablePage = report.frameParts(1).front().m_page;
	for (int page = 1; page <= report.pageCount(); ++page) {
		const QString text = pdfPageText(file, page);
		EXPECT_EQ(text.contains("Head0"), page >= firstTablePage) << page;
		const QStringList pageLines = text.trimmed().split('\n');
		EXPECT_TRUE(pageLines.last().contains(QString("Page %1 of").arg(page))) << page;
	}
	// no part reaches below the body
	for (size_t i = 0; i < report.frameCount(); ++i)
		for (const Report::FramePart & part : report.frameParts(i))
			EXPECT_LE(part.m_rect.bottom(), report.footerRect().top()) << i;
}


// A page range past the last page prints nothing (no blank page); a range reaching past
// it prints the pages there are.
TEST(Report, printRangeIsClampedToTheDocument) {
	QTemporaryDir dir;
	Report report;
	for (int i = 0; i < 3; ++i)
		report.addFrame(new FixedFrame(&report, 100, QString("Frame%1").arg(i)));
	QPrinter printer(QPrinter::HighResolution);
	const QString file = dir.filePath("range.pdf");
	setupPdf(printer, file);
	printer.setFromTo(3, 5);
	EXPECT_EQ(report.print(&printer, QFont("Sans", 10)), 0);
	EXPECT_EQ(report.pageCount(), 1);
	EXPECT_FALSE(QFile::exists(file));
	printer.setFromTo(1, 5);
	EXPECT_EQ(report.print(&printer, QFont("Sans", 10)), 1);
	EXPECT_EQ(pdfPages(file), 1);
}


// A footer text too long for its line is elided beside the page number; the header's
// first text likewise beside the second.
TEST(Report, longHeaderAndFooterTextsKeepClearOfEachOther) {
	Report report;
	const QString longName = QString("Office building with south facade and a very long variant name ").repeated(4);
	report.setHeaderData(longName, longName, "Caldoryne 3.2.2", QPixmap());
	report.addFrame(new FixedFrame(&report, 100, "x"));
	QPrinter printer(QPrinter::HighResolution);
	printer.setPageSize(QPageSize(QPageSize::A4));
	QImage img(1200, 1600, QImage::Format_RGB32);
	for (QPaintDevice * device : { static_cast<QPaintDevice *>(&printer), static_cast<QPaintDevice *>(&img) }) {
		report.setDefaultFont(QFont("Sans", 10));
		report.updateFrames(device);
		report.footerFrame().m_pageNumber = 12;
		report.footerFrame().m_pageCount = 12;
		const QRectF footer(0, 0, device->width(), report.footerFrame().frameRect().height());
		const QtExt::ReportFooterFrame::TextLayout f = report.footerFrame().textLayout(device, footer);
		EXPECT_LT(f.m_textRect.right(), f.m_pageNumberRect.left());
		EXPECT_LE(f.m_pageNumberRect.right(), footer.right() + 1e-9);
		EXPECT_EQ(f.m_pageNumber, QtExt::ReportFooterFrame::pageText(12, 12));
		EXPECT_NE(f.m_text, longName);
		EXPECT_TRUE(f.m_text.endsWith(QChar(0x2026))) << f.m_text.toStdString();

		const QRectF header(0, 0, device->width(), report.headerFrame().frameRect().height());
		const QtExt::ReportHeaderFrame::TextLayout h = report.headerFrame().textLayout(device, header);
		EXPECT_LT(h.m_textRect.right(), h.m_text2Rect.left());
		EXPECT_EQ(h.m_text2, QString("Caldoryne 3.2.2"));
		EXPECT_TRUE(h.m_text.endsWith(QChar(0x2026)));

		// a short footer text stays whole; without page numbers the text has the line
		report.footerFrame().m_footerText = "Office";
		EXPECT_EQ(report.footerFrame().textLayout(device, footer).m_text, QString("Office"));
		report.footerFrame().m_footerText = longName;
		report.footerFrame().m_pageNumbersVisible = false;
		const QtExt::ReportFooterFrame::TextLayout alone = report.footerFrame().textLayout(device, footer);
		EXPECT_TRUE(alone.m_pageNumberRect.isEmpty());
		EXPECT_GT(alone.m_textRect.width(), f.m_textRect.width());
		EXPECT_LE(alone.m_textRect.right(), footer.right() + 1e-9);
		report.footerFrame().m_pageNumbersVisible = true;
	}
}


// A page lower than the piece a frame keeps together (a table's header rows with a row) is
// refused: no pages, no parts, nothing painted. From that height on, every part ends where the
// frame may break, also when the header rows take most of the page; the heading stays with the
// table where the page holds both, else it ends a page of its own.
TEST(Report, pageLowerThanAFramesPieceIsRefused) {
	Report report;
	report.headerFrame().setHidden(true);
	report.footerFrame().setHidden(true);
	QtExt::Table table(report.textDocument(), QSize());
	table.setColRowCount(2, 43);
	table.setHeaderRowCount(3);
	table.setOuterBorderWidth(1);
	table.setInnerBorderWidth(0.5);
	for (int r = 0; r < 43; ++r) {
		table.setCellText(0, r, r < 3 ? QString("Head%1").arg(r) : QString("Row%1").arg(r));
		table.setCellText(1, r, "value");
	}
	BlockFrame * frame = new BlockFrame(&report, QString(), &table);
	report.addFrame(frame);
	// (a page lower than the frame: only what breaks is measured)
	QImage big(400, 300, QImage::Format_RGB32);
	ASSERT_TRUE(report.print(&big, 1, QFont("Sans", 10)));
	const int needed = int(std::ceil(report.neededBodyHeight()));
	// the header rows and a row, at least
	EXPECT_GT(needed, 4 * QFontMetrics(QFont("Sans", 10), &big).lineSpacing());
	std::vector<double> breaks = frame->breakPositions();
	const std::vector<double> lines = frame->lineBreaks();
	breaks.insert(breaks.end(), lines.begin(), lines.end());
	breaks.push_back(std::min(frame->frameRect().height(), frame->contentBottom()));
	std::sort(breaks.begin(), breaks.end());
	const double headingBottom = breaks.front();
	for (const int height : { needed - 1, needed, needed + 7, 2 * needed }) {
		SCOPED_TRACE(height);
		QImage img(400, height, QImage::Format_RGB32);
		img.fill(Qt::white);
		const bool printed = report.print(&img, 1, QFont("Sans", 10));
		EXPECT_EQ(printed, height >= needed);
		EXPECT_EQ(report.fitsPage(), printed);
		if (!printed) {
			EXPECT_EQ(report.pageCount(), 0);
			EXPECT_TRUE(report.frameParts(0).empty());
			EXPECT_EQ(img.pixel(10, 10), QColor(Qt::white).rgb());
			continue;
		}
		const std::vector<Report::FramePart> & parts = report.frameParts(0);
		ASSERT_GE(parts.size(), 2u);
		EXPECT_EQ(report.pageCount(), int(parts.size()));
		EXPECT_EQ(parts[0].m_to == headingBottom, height < needed + headingBottom);
		for (size_t k = 0; k + 1 < parts.size(); ++k) {
			const double end = parts[k].m_to;
			EXPECT_TRUE(std::any_of(breaks.begin(), breaks.end(), [end](double b) { return std::fabs(b - end) < 0.01; }))
					<< "part " << k << " ends at " << end;
			EXPECT_LE(parts[k].m_rect.height(), height);
		}
	}
}


// A piece that would show nothing at the top of a page (the space above a table and its blank
// first row, a blank row between rows) is no piece of its own: no break lies at its top.
TEST(Report, noBreakStartsAPieceThatShowsNothing) {
	Report report;
	QtExt::Table table(report.textDocument(), QSize());
	const QStringList cells = { " ", "Alpha", " ", "Beta", "Gamma" };
	table.setColRowCount(2, cells.size());
	table.setOuterBorderWidth(0);
	table.setInnerBorderWidth(0);
	for (int r = 0; r < cells.size(); ++r) {
		table.setCellText(0, r, cells[r]);
		table.setCellText(1, r, r == 0 || r == 2 ? QString() : QString("value"));
	}
	QStringList lines;
	for (int i = 1; i <= 6; ++i)
		lines << QString("Line %1 of the text above the table").arg(i);
	class TextAndTable : public BlockFrame {
	public:
		TextAndTable(Report * report, const QString & html, QtExt::Table * table) : BlockFrame(report, html), m_rows(table) {}
		void layoutBlocks() override {
			placeText(&m_text, m_html, 10);
			placeTable(m_rows, 30);
		}
		QtExt::Table * m_rows;
	};
	TextAndTable * frame = new TextAndTable(&report, "<p>" + lines.join("<br>") + "</p>", &table);
	report.addFrame(frame);
	QImage img(400, 2000, QImage::Format_RGB32);
	ASSERT_TRUE(report.print(&img, 1, QFont("Sans", 10)));
	const double tableTop = frame->contentBottom() - table.contentBottom();
	const std::vector<std::pair<double, double>> blank = table.blankRows();
	ASSERT_EQ(blank.size(), 2u);
	const std::vector<double> breaks = frame->breakPositions();
	// the text's lines and the rows Alpha, Beta and Gamma start pieces
	EXPECT_GE(breaks.size(), 5u + 2u);
	for (double b : breaks) {
		// from the text's bottom (30 px above the table) to the end of its blank first row
		EXPECT_FALSE(b > tableTop - 31 && b < tableTop + blank[0].second - 0.5) << b;
		EXPECT_FALSE(std::fabs(b - (tableTop + blank[1].first)) < 0.5) << b;
	}
}


namespace {

/*! A frame of texts only (no heading), the words of each whole or breakable. */
class TextsFrame : public QtExt::ReportBlockFrame {
public:
	TextsFrame(Report * report, const QStringList & html, Words words = WholeWords) :
		QtExt::ReportBlockFrame(report, report->textDocument()), m_html(html), m_words(words)
	{
		for (int i = 0; i < html.size(); ++i)
			m_texts.emplace_back(new QtExt::TextFrame(report->textDocument()));
	}
	void layoutBlocks() override {
		for (int i = 0; i < m_html.size(); ++i)
			placeText(m_texts[size_t(i)].get(), m_html[i], 0, m_words);
	}
	QStringList									m_html;
	Words										m_words;
	std::vector<std::unique_ptr<QtExt::TextFrame>>	m_texts;
};

/*! Whether a page painted on a white image shows anything. */
bool showsSomething(Report & report, int width, int height, int page) {
	QImage img(width, height, QImage::Format_RGB32);
	img.fill(Qt::white);
	QPainter painter(&img);
	report.paintPage(&painter, page);
	painter.end();
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (img.pixel(x, y) != QColor(Qt::white).rgb())
				return true;
	return false;
}

} // namespace


// A page that holds one line: the empty lines between paragraphs fall at the page ends, every
// page shows a line of text (one page per line that is not empty).
TEST(Report, emptyLineAtAPageTopGetsNoPageOfItsOwn) {
	Report report;
	report.headerFrame().setHidden(true);
	report.footerFrame().setHidden(true);
	report.addFrame(new TextsFrame(&report, { "<p>First<br>Second<br><br>Third<br><br><br>Fourth</p>" }));
	const QFont font("Sans", 10);
	QImage probe(300, 100, QImage::Format_RGB32);
	const int line = QFontMetrics(font, &probe).lineSpacing();
	const int height = line + line / 2;
	QImage img(300, height, QImage::Format_RGB32);
	ASSERT_TRUE(report.print(&img, 1, font));
	EXPECT_EQ(report.pageCount(), 4);
	for (int page = 1; page <= report.pageCount(); ++page)
		EXPECT_TRUE(showsSomething(report, 300, height, page)) << "page " << page << " is blank";
}


// A page narrower than a table's least width (every column as wide as its widest word) or than
// the widest word of a text that may not break it is refused, naming the frame; a text whose
// words may break, or a page as wide as the least width, prints with the table's text unshrunk.
TEST(Report, pageNarrowerThanATableOrAWordIsRefused) {
	const QFont font("Sans", 10);
	for (const bool withTable : { true, false }) {
		SCOPED_TRACE(withTable ? "table" : "text");
		Report report;
		report.headerFrame().setHidden(true);
		report.footerFrame().setHidden(true);
		QtExt::Table table(report.textDocument(), QSize());
		table.setColRowCount(3, 2);
		const QStringList words = { "Construction", "thickness", "conductivity", "Outside", "0.175", "0.040" };
		for (int i = 0; i < words.size(); ++i)
			table.setCellText(i % 3, i / 3, words[i]);
		if (withTable)
			report.addFrame(new BlockFrame(&report, QString(), &table));
		else
			report.addFrame(new TextsFrame(&report, { "<p>Incomprehensibilities of a short text</p>" }));
		QImage wide(2000, 600, QImage::Format_RGB32);
		ASSERT_TRUE(report.print(&wide, 1, font));
		const double least = report.neededBodyWidth();
		EXPECT_EQ(report.frame(0)->leastWidth(), least);
		// the least width holds the widest words side by side, less than the whole text
		const QFontMetricsF metrics(font, &wide);
		EXPECT_GE(least, withTable ? metrics.horizontalAdvance("Constructionconductivitythickness")
								   : metrics.horizontalAdvance("Incomprehensibilities"));
		EXPECT_LT(least, withTable ? 2 * metrics.horizontalAdvance("Construction conductivity thickness")
								   : metrics.horizontalAdvance("Incomprehensibilities of a"));
		for (const int width : { int(std::ceil(least)), int(std::ceil(least)) - 2 }) {
			SCOPED_TRACE(width);
			QImage img(width, 600, QImage::Format_RGB32);
			const bool printed = report.print(&img, 1, font);
			EXPECT_EQ(printed, width >= least);
			EXPECT_EQ(report.fitsWidth(), printed);
			EXPECT_TRUE(report.fitsHeight());
			if (printed) {
				EXPECT_EQ(table.textScale(), 1.0);
				EXPECT_TRUE(report.framesTooLarge().empty());
			}
			else {
				EXPECT_EQ(report.pageCount(), 0);
				EXPECT_EQ(report.framesTooLarge(), std::vector<size_t>{ 0 });
			}
		}
	}
	// the user's words break where the line ends: a letter is the least width
	Report report;
	report.addFrame(new TextsFrame(&report, { "<p>Incomprehensibilities</p>" }, QtExt::ReportBlockFrame::BreakableWords));
	QImage narrow(40, 600, QImage::Format_RGB32);
	EXPECT_TRUE(report.print(&narrow, 1, font));
	EXPECT_GT(report.neededBodyWidth(), 0);
	EXPECT_LE(report.neededBodyWidth(), QFontMetricsF(font, &narrow).horizontalAdvance("m") + 1);
}



// A user's text laid out taller than the text layout can place lines (it ran without end there:
// paragraphs of 2,000-letter words at 72 pt on A6) is not laid out: the page is refused for
// it, the frame named, at once; the same text at 12 pt, or three of its paragraphs at 72 pt,
// is laid out on pages.
TEST(Report, textTooTallToLayOutRefusesThePage) {
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
									  QPageLayout::Millimeter));
	auto paragraphs = [](int n) {
		QString html;
		for (int i = 0; i < n; ++i)
			html += "<p>" + QString(2000, QChar('a' + i)) + "</p>";
		return html;
	};
	QFont large("DejaVu Sans");
	large.setPointSize(72);
	QFont body("DejaVu Sans");
	body.setPointSize(12);
	struct Case { int paragraphs; QFont font; bool fits; };
	for (const Case & c : { Case{ 16, large, false }, Case{ 3, large, true }, Case{ 16, body, true } }) {
		SCOPED_TRACE(QString("%1 paragraphs at %2 pt").arg(c.paragraphs).arg(c.font.pointSize()).toStdString());
		Report report;
		report.headerFrame().setHidden(true);
		report.footerFrame().setHidden(true);
		report.addFrame(new TextsFrame(&report, { paragraphs(c.paragraphs) }, QtExt::ReportBlockFrame::BreakableWords));
		EXPECT_EQ(report.layOut(&printer, c.font), c.fits);
		EXPECT_EQ(report.fitsLength(), c.fits);
		// (its letters fit the line)
		EXPECT_TRUE(report.fitsWidth());
		EXPECT_TRUE(report.fitsHeight());
		EXPECT_EQ(report.frame(0)->textTooTall(), !c.fits);
		EXPECT_EQ(report.framesTooLarge(), c.fits ? std::vector<size_t>() : std::vector<size_t>{ 0 });
		EXPECT_EQ(report.pageCount() > 1, c.fits);
		// the text frame itself: nothing laid out, no breaks, nothing painted
		QtExt::TextFrame & text = *static_cast<TextsFrame *>(report.frame(0))->m_texts.front();
		text.setDefaultFont(c.font);
		EXPECT_EQ(text.tooTall(&printer, printer.width()), !c.fits);
		EXPECT_EQ(text.frameRect(&printer, printer.width()).isNull(), !c.fits);
		EXPECT_EQ(text.lineBreaks(&printer, printer.width()).empty(), !c.fits);
	}
}


namespace {

/*! A PDF printer at 1200 dpi and a document whose text is DejaVu Sans at 72 pt. */
struct LargeText {
	LargeText() : m_printer(QPrinter::HighResolution) {
		m_printer.setOutputFormat(QPrinter::PdfFormat);
		QFont font("DejaVu Sans");
		font.setPointSize(72);
		m_doc.setDefaultFont(font);
	}
	QPrinter		m_printer;
	QTextDocument	m_doc;
};

} // namespace


// The least width of a user's text of many short paragraphs (a log pasted, 500 lines) at 72 pt:
// that of its widest letter, as of one paragraph holding every letter once, at once (laid out a
// letter a line, the paragraphs were more lines than the layout can place; it ran without end).
TEST(Report, leastWidthOfManyParagraphsIsTheirWidestLetter) {
	LargeText large;
	QPrinter & printer = large.m_printer;
	QTextDocument & doc = large.m_doc;
	QString log;
	QString letters;
	for (int i = 0; i < 500; ++i) {
		const QString line = QString("Zeile %1: Messwert am Fenster Sued, Luefter an").arg(i);
		log += "<p>" + line + "</p>";
		for (const QChar c : line)
			if (!letters.contains(c))
				letters += c;
	}
	QtExt::TextFrame many(&doc);
	many.setText(log);
	QtExt::TextFrame once(&doc);
	once.setText("<p>" + letters + "</p>");
	const double least = many.leastBrokenWidth(&printer);
	EXPECT_GT(least, 0);
	EXPECT_NEAR(least, once.leastBrokenWidth(&printer), 0.5);
	// (in a table cell alike)
	QtExt::TextFrame cell(&doc);
	cell.setText("<table><tr><td>" + log + "</td></tr></table>");
	QtExt::TextFrame cellOnce(&doc);
	cellOnce.setText("<table><tr><td><p>" + letters + "</p></td></tr></table>");
	EXPECT_NEAR(cell.leastBrokenWidth(&printer), cellOnce.leastBrokenWidth(&printer), 0.5);
}


// The notice of results of other inputs breaks inside a word wider than the page: each of its
// letters stands in the header, none past the page's right edge.
TEST(ReportHeaderNotice, WordWiderThanThePageBreaks) {
	LargeText large;
	QPrinter & printer = large.m_printer;
	QtExt::ReportHeaderFrame header(nullptr, &large.m_doc);
	header.update(&printer, 3000);
	const double plain = header.frameRect().height();
	header.m_notice = "Ergebnisse anderer Eingaben";
	header.update(&printer, 3000);
	const std::unique_ptr<QTextLayout> notice = header.noticeLayout(&printer, 3000);
	ASSERT_NE(notice, nullptr);
	// a line or more per word
	EXPECT_GE(notice->lineCount(), 3);
	int letters = 0;
	for (int i = 0; i < notice->lineCount(); ++i) {
		EXPECT_LE(notice->lineAt(i).naturalTextWidth(), 3000.5) << i;
		letters += notice->lineAt(i).textLength();
	}
	EXPECT_EQ(letters, header.m_notice.size());
	EXPECT_NEAR(header.frameRect().height(), plain + notice->boundingRect().height(), 0.5);
}

