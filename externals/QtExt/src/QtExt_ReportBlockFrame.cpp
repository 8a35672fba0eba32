#include "QtExt_ReportBlockFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QPainter>
#include <QRegularExpression>

#include "QtExt_Table.h"
#include "QtExt_TextFrame.h"

namespace QtExt {

namespace {

/*! Half a device pixel: positions that meet at a block, line or row edge. */
const double EPS = 0.5;

/*! Html of a heading block: it opens with "<h1>" to "<h4>". */
bool isHeading(const QString & html) {
	static const QRegularExpression heading("^\\s*<h[1-4][\\s>]", QRegularExpression::CaseInsensitiveOption);
	return heading.match(html).hasMatch();
}

} // namespace


ReportBlockFrame::ReportBlockFrame(Report * report, QTextDocument * textDocument) :
	ReportFrameBase(report, textDocument)
{
}


void ReportBlockFrame::update(QPaintDevice * device, double width) {
	m_blocks.clear();
	m_bottomSpace = 0;
	m_textTooTall = false;
	m_tooLongText.clear();
	m_device = device;
	m_width = width;
	m_deviceFactor = Table::deviceFactorFor(device);
	if (hasContent())
		layoutBlocks();
	m_frameRect = QRectF(0, 0, width, m_blocks.empty() ? 0 : m_blocks.back().bottom() + m_bottomSpace);
}


double ReportBlockFrame::nextTop(double spaceAbove) const {
	return (m_blocks.empty() ? 0 : m_blocks.back().bottom()) + spaceAbove;
}


void ReportBlockFrame::placeText(TextFrame * block, const QString & html, double spaceAbove, Words words) {
	block->setText(html);
	block->setBackgroundColor(Qt::white);
	// (laid out, a text that tall would hold the layout for good)
	if (block->tooTall(m_device, m_width)) {
		m_textTooTall = true;
		return;
	}
	// the user's text breaks inside its words: only what cannot break counts (a table's grid)
	const double least = words == WholeWords ? block->widestWord(m_device) : block->leastBrokenWidth(m_device);
	const QRectF r = block->frameRect(m_device, m_width);
	if (r.height() <= 0)
		return;
	const double top = nextTop(spaceAbove);
	m_blocks.push_back(Block{ block, nullptr, top, r, isHeading(html), least });
}


void ReportBlockFrame::placeTable(Table * table, double spaceAbove, double tableWidth) {
	// (laid out, a name that long would hold the layout for minutes)
	const QString tooLong = table->tooLongText();
	if (!tooLong.isEmpty()) {
		refuseTooLong(tooLong);
		return;
	}
	const double used = tableWidth > 0 ? tableWidth : m_width;
	const QRectF r = table->tableRect(m_device, used);
	const double top = nextTop(spaceAbove);
	// what the frame leaves beside the table stays beside it on a narrower page
	m_blocks.push_back(Block{ nullptr, table, top, r, false, table->leastWidth() + std::max(0.0, m_width - used) });
}


double ReportBlockFrame::leastWidth() const {
	double least = 0;
	for (const Block & b : m_blocks)
		least = std::max(least, b.m_leastWidth);
	return least;
}


double ReportBlockFrame::shownFrom(double from) const {
	const Block * b = nullptr;
	for (const Block & block : m_blocks)
		if (block.m_text != nullptr && block.m_top - EPS <= from && from < block.bottom() - EPS)
			b = &block;
	if (b == nullptr)
		return from;
	// consecutive empty lines, the first at from
	for (const std::pair<double, double> & line : b->m_text->blankLines(m_device, m_width))
		if (std::fabs(b->m_top + line.first - from) < EPS)
			from = b->m_top + line.second;
	return from;
}


void ReportBlockFrame::draw(QPainter * painter, const QRectF & frame) {
	for (const Block & b : m_blocks) {
		const double y = frame.top() + b.m_top;
		if (b.m_text != nullptr)
			b.m_text->drawFrame(painter, QPointF(frame.left(), y), m_width);
		else
			b.m_table->drawTable(painter, QPointF(frame.left() + b.m_rect.left(), y));
	}
}


std::vector<double> ReportBlockFrame::innerBreaks(const Block & b) const {
	if (b.m_heading)
		return {};
	if (b.m_text != nullptr)
		return b.m_text->lineBreaks(m_device, m_width);
	return b.m_table->rowBreaks();
}


std::vector<double> ReportBlockFrame::breakPositions() const {
	std::vector<double> breaks;
	for (size_t i = 0; i < m_blocks.size(); ++i) {
		const Block & b = m_blocks[i];
		const std::vector<double> inner = innerBreaks(b);
		for (double y : inner)
			breaks.push_back(b.m_top + y);
		// after a block with content of its own: not after a heading
		const bool content = b.m_table != nullptr || !inner.empty();
		if (content && i + 1 < m_blocks.size())
			breaks.push_back(b.bottom());
	}
	std::sort(breaks.begin(), breaks.end());
	return withoutBlankPieces(breaks);
}


std::vector<std::pair<double, double>> ReportBlockFrame::blankStretches() const {
	std::vector<std::pair<double, double>> blank;
	double above = 0;
	for (const Block & b : m_blocks) {
		blank.emplace_back(above, b.m_top);
		if (b.m_table != nullptr)
			for (const std::pair<double, double> & row : b.m_table->blankRows())
				blank.emplace_back(b.m_top + row.first, b.m_top + row.second);
		above = b.bottom();
	}
	blank.emplace_back(above, std::numeric_limits<double>::max());
	std::sort(blank.begin(), blank.end());
	return blank;
}


bool ReportBlockFrame::blankBetween(const std::vector<std::pair<double, double>> & blank, double from, double to) {
	double reach = from;
	for (const std::pair<double, double> & s : blank)
		if (s.first <= reach + EPS)
			reach = std::max(reach, s.second);
	return reach >= to - EPS;
}


std::vector<double> ReportBlockFrame::withoutBlankPieces(const std::vector<double> & breaks) const {
	const std::vector<std::pair<double, double>> blank = blankStretches();
	std::vector<double> kept;
	for (size_t k = 0; k < breaks.size(); ++k) {
		const double next = k + 1 < breaks.size() ? breaks[k + 1] : contentBottom();
		if (!blankBetween(blank, breaks[k], next))
			kept.push_back(breaks[k]);
	}
	return withoutHeadingsAlone(kept);
}


std::vector<double> ReportBlockFrame::withoutHeadingsAlone(const std::vector<double> & breaks) const {
	const std::vector<std::pair<double, double>> blank = blankStretches();
	std::vector<double> kept;
	for (double y : breaks) {
		// the last heading above the break: nothing but blank space (a blank table row) between
		// them would leave the heading at the page end without what it heads
		double headingBottom = -1;
		for (const Block & b : m_blocks)
			if (b.m_heading && b.bottom() <= y + EPS)
				headingBottom = b.bottom();
		if (headingBottom < 0 || !blankBetween(blank, headingBottom, y))
			kept.push_back(y);
	}
	return kept;
}


std::vector<double> ReportBlockFrame::lineBreaks() const {
	std::vector<double> breaks;
	for (size_t i = 0; i < m_blocks.size(); ++i) {
		const Block & b = m_blocks[i];
		// a heading is never cut and never left without the first line of what follows
		if (b.m_heading)
			continue;
		const std::vector<double> inner = b.m_text != nullptr ? b.m_text->rowLineBreaks(m_device, m_width)
															  : b.m_table->lineBreaks();
		for (double y : inner)
			breaks.push_back(b.m_top + y);
		// below a one-line text: it stays with what follows unless both together are taller than a page
		if (b.m_text != nullptr && i + 1 < m_blocks.size() && innerBreaks(b).empty())
			breaks.push_back(b.bottom());
	}
	std::sort(breaks.begin(), breaks.end());
	return withoutHeadingsAlone(breaks);
}


double ReportBlockFrame::contentBottom() const {
	if (m_blocks.empty())
		return 0;
	const Block & b = m_blocks.back();
	return b.m_table != nullptr ? b.m_top + b.m_table->contentBottom() : b.bottom();
}


const ReportBlockFrame::Block * ReportBlockFrame::blockAround(double y) const {
	for (const Block & b : m_blocks)
		if (b.m_top + EPS < y && y < b.bottom() - EPS)
			return &b;
	return nullptr;
}


double ReportBlockFrame::repeatedHeight(double from) const {
	const Block * b = blockAround(from);
	return b != nullptr && b->m_table != nullptr ? b->m_table->headerHeight() : 0;
}


void ReportBlockFrame::drawPart(QPainter * painter, const QRectF & rect, double from, double to) {
	// frame position -> page position of everything below from
	const double shift = rect.top() - from + repeatedHeight(from);
	for (const Block & b : m_blocks) {
		if (b.bottom() <= from + EPS || b.m_top >= to - EPS)
			continue;
		drawBlockPart(painter, b, rect, from, to, shift);
	}
}


void ReportBlockFrame::drawBlockPart(QPainter * painter, const Block & b, const QRectF & rect,
									 double from, double to, double shift)
{
	const bool whole = b.m_top >= from - EPS && b.bottom() <= to + EPS;
	const double x = rect.left() + (b.m_text != nullptr ? 0 : b.m_rect.left());
	if (whole) {
		const QPointF pos(x, b.m_top + shift);
		if (b.m_text != nullptr)
			b.m_text->drawFrame(painter, pos, m_width);
		else
			b.m_table->drawTable(painter, pos);
		return;
	}
	// a block cut at the part's top starts at the top of the part
	const double start = std::max(from, b.m_top) - b.m_top;
	// the rest of the block: a table's grid reaches past its measured height by its spacing
	const double end = to >= b.bottom() - EPS ? std::numeric_limits<double>::max() : to - b.m_top;
	const QPointF pos(x, b.m_top < from ? rect.top() : b.m_top + shift);
	if (b.m_text != nullptr)
		b.m_text->drawPart(painter, pos, m_width, start, end);
	else
		b.m_table->drawRows(painter, pos, start, end);
}


std::vector<Table *> ReportBlockFrame::tables() const {
	std::vector<Table *> list;
	for (const Block & b : m_blocks)
		if (b.m_table != nullptr)
			list.push_back(b.m_table);
	return list;
}


QStringList ReportBlockFrame::texts() const {
	QStringList list;
	for (const Block & b : m_blocks)
		if (b.m_text != nullptr)
			list << b.m_text->text();
	return list;
}

} // namespace QtExt
