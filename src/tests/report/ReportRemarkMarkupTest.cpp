// The project remarks over every markup users paste (plain paragraphs, preformatted rows and
// white-space:pre rows at the start, in the middle and at the end, tables nested three deep,
// images wider than the page, words of 2,000 letters, right-to-left text, a long preformatted paste
// in a table cell, also nested, clipboard fragment markers), one page and several pages long, on A4, A6 and a narrow custom paper, at the smallest size offered and at 72 pt, in
// English and German: every word of the remark stands in the PDF (pdftotext) inside the body, or
// the preview refuses the page with advice, and the first change it names prints every word.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QComboBox>
#include <QFontComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QtExt_LanguageHandler.h>
#include <QtExt_ReportBlockFrame.h>

#include "Report.h"
#include "ReportPageAdvice.h"
#include "ReportPreview.h"
#include "ReportSettings.h"
#include "ReportTestFixture.h"

namespace {

enum class Markup {
	Plain,
	PreStart, PreMiddle, PreEnd,
	WhiteSpacePreStart, WhiteSpacePreMiddle, WhiteSpacePreEnd,
	NestedTables,
	WideImages,
	LongWords,
	RightToLeft,
	CellPreLines,
	CellPreLog,
	NestedCellPre,
	ClipboardFragments
};

const char * markupName(Markup m) {
	switch (m) {
		case Markup::Plain:					return "plain";
		case Markup::PreStart:				return "pre_start";
		case Markup::PreMiddle:				return "pre_middle";
		case Markup::PreEnd:				return "pre_end";
		case Markup::WhiteSpacePreStart:	return "wspre_start";
		case Markup::WhiteSpacePreMiddle:	return "wspre_middle";
		case Markup::WhiteSpacePreEnd:		return "wspre_end";
		case Markup::NestedTables:			return "nested_tables";
		case Markup::WideImages:			return "wide_images";
		case Markup::LongWords:				return "long_words";
		case Markup::RightToLeft:			return "right_to_left";
		case Markup::CellPreLines:			return "cell_pre_lines";
		case Markup::CellPreLog:			return "cell_pre_log";
		case Markup::NestedCellPre:			return "nested_cell_pre";
		case Markup::ClipboardFragments:	return "clipboard_fragments";
	}
	return "";
}

enum class Paper { A4, A6, Narrow };

struct RemarkCase {
	Markup		m_markup;
	bool		m_severalPages;
	Paper		m_paper;
	/*! 0: the smallest size offered. */
	int			m_pt;
	const char *m_lang;
};

std::string caseName(const RemarkCase & c) {
	const char * paper = c.m_paper == Paper::A4 ? "A4" : c.m_paper == Paper::A6 ? "A6" : "Narrow";
	return std::string(markupName(c.m_markup)) + (c.m_severalPages ? "_pages_" : "_page_") + paper + "_"
			+ (c.m_pt == 0 ? std::string("smallest") : std::to_string(c.m_pt) + "pt") + "_" + c.m_lang;
}

void PrintTo(const RemarkCase & c, std::ostream * os) {
	*os << caseName(c);
}

/*! All markups, one page and several, on A4 at the smallest size in both languages and at 72 pt
	in English; on A6 and the narrow paper the markups that broke there (preformatted rows, nested
	tables, long words, wide images, right-to-left text) several pages long, at both sizes, in
	German on A6 and English on the narrow paper. */
std::vector<RemarkCase> cases() {
	const std::vector<Markup> all = { Markup::Plain, Markup::PreStart, Markup::PreMiddle, Markup::PreEnd,
									  Markup::WhiteSpacePreStart, Markup::WhiteSpacePreMiddle, Markup::WhiteSpacePreEnd,
									  Markup::NestedTables, Markup::WideImages, Markup::LongWords, Markup::RightToLeft };
	const std::vector<Markup> subset = { Markup::PreMiddle, Markup::WhiteSpacePreMiddle, Markup::NestedTables,
										 Markup::WideImages, Markup::LongWords, Markup::RightToLeft };
	std::vector<RemarkCase> list;
	for (Markup m : all)
		for (bool several : { false, true }) {
			for (const char * lang : { "en", "de" })
				list.push_back(RemarkCase{ m, several, Paper::A4, 0, lang });
			list.push_back(RemarkCase{ m, several, Paper::A4, 72, "en" });
		}
	for (Markup m : subset)
		for (int pt : { 0, 72 }) {
			list.push_back(RemarkCase{ m, true, Paper::A6, pt, "de" });
			list.push_back(RemarkCase{ m, true, Paper::Narrow, pt, "en" });
		}
	// a long paste from a terminal or a logger into a table cell: on A4 and A6 at both sizes
	for (Markup m : { Markup::CellPreLines, Markup::CellPreLog, Markup::NestedCellPre })
		for (int pt : { 0, 72 }) {
			list.push_back(RemarkCase{ m, true, Paper::A4, pt, "en" });
			list.push_back(RemarkCase{ m, true, Paper::A6, pt, "de" });
		}
	// html as the clipboard of many programs stores it: the fragment markers inside the text
	for (bool several : { false, true })
		for (const char * lang : { "en", "de" })
			list.push_back(RemarkCase{ Markup::ClipboardFragments, several, Paper::A4, several ? 72 : 0, lang });
	return list;
}

/*! A word of the remark, each of its own: "Wa0012" (the markup's letter, then the number). */
QString token(Markup m, int n) {
	return QString("W%1%2").arg(QChar('a' + int(m))).arg(n, 4, 10, QChar('0'));
}

/*! A 2,000-letter word of the remark, told apart by its number. */
QString longWord(int n) {
	return QString("Lang%1").arg(n, 4, 10, QChar('0')) + QString("abcdefghij").repeated(200).left(1992);
}

/*! Hebrew "peace" and "world": right-to-left words without joined forms. */
const QString HEBREW_1 = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
const QString HEBREW_2 = QString::fromUtf8("\xd7\xa2\xd7\x95\xd7\x9c\xd7\x9d");

/*! The remark of a markup in paragraphs of forty words, and the words (long words included)
	that must stand in the report; the right-to-left words apart. */
QString remarkHtml(Markup m, int words, QStringList & expected) {
	int n = 0;
	int fragmentMarkers = 0;
	auto next = [&]() { expected << token(m, ++n); return expected.back(); };
	auto paragraph = [&]() {
		QStringList p;
		for (int i = 0; i < 40; ++i)
			p << next();
		return "<p>" + p.join(' ') + "</p>";
	};
	// a row of readings: two lines, aligned with blanks, wider than any page
	auto preRow = [&]() {
		QString row;
		for (int line = 0; line < 2; ++line) {
			QStringList cells;
			for (int i = 0; i < 12; ++i)
				cells << next();
			row += (line > 0 ? "\n" : "") + cells.join("    ");
		}
		return row;
	};
	// a paste of 2,000 short lines, or a logger's log of 50,000 characters, preformatted
	auto pastedLines = [&]() {
		QStringList lines;
		for (int i = 0; i < 2000; ++i)
			lines << next() + " 21." + QString::number(i % 10) + " C";
		return lines.join('\n');
	};
	auto pastedLog = [&]() {
		QString log;
		for (int i = 0; log.size() < 50000; ++i)
			log += QString("2026-05-14 %1:%2 logger3 T_in=21.%3 T_out=12.%4 RH=45 ").arg(i / 60 % 24, 2, 10, QChar('0'))
					.arg(i % 60, 2, 10, QChar('0')).arg(i % 10).arg(i % 7) + next() + "\n";
		return log;
	};
	auto special = [&]() -> QString {
		switch (m) {
			case Markup::PreStart: case Markup::PreMiddle: case Markup::PreEnd:
				return "<pre>" + preRow() + "</pre>";
			case Markup::WhiteSpacePreStart: case Markup::WhiteSpacePreMiddle: case Markup::WhiteSpacePreEnd:
				return "<p style=\"white-space:pre\">" + preRow().replace('\n', "<br/>") + "</p>";
			case Markup::NestedTables: {
				const QString a = next(), b = next(), c = next(), d = next(), e = next(), f = next();
				return QString("<table border=\"1\"><tr><td>%1<table border=\"1\"><tr><td>%2<table border=\"1\">"
							   "<tr><td>%3 %4</td><td>%5</td></tr></table></td></tr></table></td><td>%6</td></tr></table>")
						.arg(a, b, c, d, e, f);
			}
			case Markup::WideImages:
				return "<p><img src=\"missing-facade-photo.png\" width=\"3000\" height=\"120\"/> " + next() + "</p>";
			case Markup::LongWords:
				expected << longWord(n);
				return "<p>" + expected.back() + "</p>";
			case Markup::RightToLeft:
				return "<p dir=\"rtl\">" + HEBREW_1 + " " + HEBREW_2 + " " + next() + " " + HEBREW_1 + "</p>";
			case Markup::CellPreLines: case Markup::CellPreLog: {
				const QString pre = "<pre>" + (m == Markup::CellPreLines ? pastedLines() : pastedLog()).toHtmlEscaped() + "</pre>";
				return "<table border=\"1\"><tr><td>" + pre + "</td><td>" + next() + "</td></tr></table>";
			}
			case Markup::ClipboardFragments:
				// a start marker after the first words, an end marker later, in turn
				return (fragmentMarkers++ % 2 == 0 ? "<!--StartFragment-->" : "<!--EndFragment-->") + QString("<p>") + next() + "</p>";
			case Markup::NestedCellPre: {
				const QString a = next(), b = next();
				const QString pre = "<pre>" + pastedLines() + "</pre>";
				return "<table border=\"1\"><tr><td>" + a + "<table border=\"1\"><tr><td>" + b + "<table border=\"1\"><tr><td>"
						+ pre + "</td><td>" + next() + "</td></tr></table></td></tr></table></td></tr></table>";
			}
			default:
				return QString();
		}
	};
	const bool atStart = m == Markup::PreStart || m == Markup::WhiteSpacePreStart;
	const bool atEnd = m == Markup::PreEnd || m == Markup::WhiteSpacePreEnd;
	const bool middleOnly = m == Markup::PreMiddle || m == Markup::WhiteSpacePreMiddle || m == Markup::CellPreLines
			|| m == Markup::CellPreLog || m == Markup::NestedCellPre;
	const int paragraphs = std::max(2, words / 40);
	QString html = atStart ? special() : QString();
	for (int i = 0; i < paragraphs; ++i) {
		html += paragraph();
		// in the middle: once halfway; the other markups every fifth paragraph
		if ((middleOnly && i == paragraphs / 2 - 1) || (!atStart && !atEnd && !middleOnly && i % 5 == std::min(2, paragraphs - 1)))
			html += special();
	}
	if (atEnd)
		html += special();
	return html;
}

class ReportRemarkMarkupTest : public ::testing::TestWithParam<RemarkCase> {
protected:
	void SetUp() override {
		GuiTest::clearSettings();
		ReportSettings::instance().setDefaults();
		ASSERT_TRUE(m_dir.isValid());
		ReportTest::addConstructionTypes(m_db, { 3 });
		m_model = ReportTest::model({ 3 });
	}
	void TearDown() override {
		QtExt::LanguageHandler::instance().installTranslator("en");
		ReportSettings::instance().setDefaults();
	}

	static QPageLayout layoutOf(Paper paper) {
		switch (paper) {
			case Paper::A4:
				return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
			case Paper::A6:
				return QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
			case Paper::Narrow:
				break;
		}
		return ReportTest::pageLayout(QSizeF(70, 250), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5));
	}

	/*! Sets the size (its index in the size box) and the page, as the user does; the PDF. */
	static bool writeAt(ReportPreview & preview, const QPageLayout & layout, int pt, const QString & pdf) {
		QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
		preview.printer()->setPageLayout(layout);
		sizes->setCurrentIndex(sizes->findData(pt));
		preview.updatePreview();
		return preview.writePdf(pdf, layout);
	}

	/*! Every word of the PDF inside the body, and every expected word in it, whole or broken
		at line ends (its pieces follow each other). */
	static void everyWordInside(const QString & pdf, const QPageLayout & layout, const QStringList & expected,
								bool rightToLeft, const std::string & what) {
		const QRectF body = layout.paintRect(QPageLayout::Point);
		const double tol = 0.5;
		QSet<QString> whole;
		QString joined;
		for (const ReportTest::PdfPage & page : ReportTest::pdfWords(pdf)) {
			// (a word broken at a page end goes on below the next page's header)
			double top = body.bottom();
			double bottom = body.top();
			for (const ReportTest::PdfWord & w : page.m_words) {
				top = std::min(top, w.m_box.top());
				bottom = std::max(bottom, w.m_box.bottom());
			}
			for (const ReportTest::PdfWord & w : page.m_words) {
				EXPECT_TRUE(w.m_box.left() >= body.left() - tol && w.m_box.right() <= body.right() + tol
							&& w.m_box.top() >= body.top() - tol && w.m_box.bottom() <= body.bottom() + tol)
						<< what << ": '" << w.m_text.toStdString() << "' outside the body";
				whole.insert(w.m_text);
				if (w.m_box.top() > top + 1 && w.m_box.bottom() < bottom - 1)
					joined += w.m_text;
			}
		}
		// broken in table cells side by side, the pieces of the cells' words take turns: a word
		// of pieces each standing as a word of the PDF
		auto ofPieces = [&whole](const QString & word) {
			std::vector<bool> reached(size_t(word.size()) + 1, false);
			reached[0] = true;
			for (int i = 0; i < word.size(); ++i)
				for (int j = i + 1; reached[size_t(i)] && j <= word.size(); ++j)
					reached[size_t(j)] = reached[size_t(j)] || whole.contains(word.mid(i, j - i));
			return bool(reached.back());
		};
		int missing = 0;
		for (const QString & word : expected)
			if (!whole.contains(word) && !joined.contains(word) && (word.size() > 40 || !ofPieces(word)) && ++missing <= 5)
				ADD_FAILURE() << what << ": '" << word.left(40).toStdString() << "' missing";
		EXPECT_EQ(missing, 0) << what << ": of " << expected.size() << " words";
		if (rightToLeft) {
			// (in the order of the letters or as they stand on the line, a piece each line)
			for (const QString & w : QSet<QString>(whole)) {
				QString reversed = w;
				std::reverse(reversed.begin(), reversed.end());
				whole.insert(reversed);
			}
			EXPECT_TRUE(ofPieces(HEBREW_1) && ofPieces(HEBREW_2)) << what << ": right-to-left words missing";
		}
	}

	QTemporaryDir									m_dir;
	RM::Database									m_db;
	std::unique_ptr<RM::CaldoryneModelInterface>	m_model;
};

} // namespace


TEST_P(ReportRemarkMarkupTest, EveryWordInsideTheBodyOrRefusedWithAdviceThatPrints) {
	const RemarkCase & c = GetParam();
	const std::string what = caseName(c);
	QtExt::LanguageHandler::instance().installTranslator(c.m_lang);
	// the remarks alone (and the program description, which cannot be switched off)
	ReportSettings::instance().m_activatedFrames = { 13, 14 };
	// several pages at the size on the paper (at 72 pt a tenth of the words spans as many)
	const int words = !c.m_severalPages ? 200 : (c.m_paper == Paper::A4 ? 4000 : 800) / (c.m_pt == 72 ? 8 : 1);
	QStringList expected;
	m_model->m_room.m_projectInformation.m_description = remarkHtml(c.m_markup, words, expected);

	ReportPreview preview(m_model.get(), &m_db);
	preview.findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
	QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
	int pt = c.m_pt;
	if (pt == 0) {
		pt = sizes->itemData(0).toInt();
		for (int i = 1; i < sizes->count(); ++i)
			pt = std::min(pt, sizes->itemData(i).toInt());
	}
	ASSERT_GE(sizes->findData(pt), 0) << pt;
	const QPageLayout layout = layoutOf(c.m_paper);
	const QString pdf = m_dir.filePath("remark.pdf");
	const bool printed = writeAt(preview, layout, pt, pdf);
	const bool rightToLeft = c.m_markup == Markup::RightToLeft;
	if (printed) {
		EXPECT_TRUE(preview.pageRefusal().isEmpty());
		everyWordInside(pdf, layout, expected, rightToLeft, what);
		// the remark spans pages where it should, and the text frame placed it whole
		Report & report = *preview.report();
		const QtExt::ReportFrameBase * remarks = report.frames(14).front();
		EXPECT_FALSE(remarks->textTooTall());
		for (size_t i = 0; i < report.frameCount(); ++i)
			if (report.frame(i) == remarks && c.m_severalPages && c.m_pt == 0) {
				EXPECT_GT(report.frameParts(i).size(), 1u) << what;
			}
		return;
	}
	// refused: with what to change, and the first change prints every word (where it keeps the remarks)
	ASSERT_FALSE(preview.pageRefusal().isEmpty()) << what;
	ASSERT_FALSE(preview.refusalChanges().empty()) << what << "\n" << preview.pageRefusal().toStdString();
	const ReportPageAdvice::Change change = preview.refusalChanges().front();
	std::set<int> & active = ReportSettings::instance().m_activatedFrames;
	for (int s : change.m_sections)
		active.erase(s);
	const QString advised = m_dir.filePath("advised.pdf");
	ASSERT_TRUE(writeAt(preview, change.m_layout, change.m_pointSize, advised))
			<< what << "\n" << preview.pageRefusal().toStdString();
	EXPECT_EQ(ReportTest::pdfPages(advised), change.m_pages) << what;
	if (active.count(14) > 0)
		everyWordInside(advised, change.m_layout, expected, rightToLeft, what + " advised");
}

INSTANTIATE_TEST_SUITE_P(Remarks, ReportRemarkMarkupTest, ::testing::ValuesIn(cases()),
	[](const ::testing::TestParamInfo<RemarkCase> & p) { return caseName(p.param); });
