/*
 * Lays out and paints a grid of rich-text cells on screen or on a paged device such as a printer.
 * Cells, horizontal and vertical border lines, per-column and per-row size records and a list of
 * merged spans are all indexed column first. Every change calls invalidate(). layoutTable()
 * measures texts through the one shared QTextDocument, then sets column widths, shrinks text via
 * m_textScale where words don't fit, and computes row heights, cell and span rectangles and border
 * lines. The draw methods lay out first and then paint backgrounds, borders, text and the outline.
 * drawRows() paints one vertical slice and repeats the header rows, while rowBreaks(),
 * lineBreaks() and blankRows() report where a pager may cut.
 */
#include "QtExt_Table.h"

#include "QtExt_LineBreaks.h"
#include "QtExt_TextFrame.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

namespace QtExt {

namespace {

/*! Whole-pixel width of a cell's or span's text inside its padding: the one width its text
	is measured at for the row height and painted at. (A thousandth of a pixel absorbs the
	round-off of sums of widths, which would else cost a whole pixel.) */
double textWidthInside(double outerWidth, double padding) {
	// Example: an outer width of 100.2 with a padding of 10 gives floor(90.201) = 90; a sum of
	// 89.9996 becomes 90 rather than 89.
	return std::floor(outerWidth - padding + 1e-3);
}

} // namespace


// A null textDocument makes the table create and own its own document; a caller's document is used
// as given and must outlive the table.
Table::Table(QTextDocument * textDocument, QSize size, QObject * parent) :
	QObject(parent),
	m_textDocument(textDocument),
	m_ownDocument(textDocument == nullptr),
	m_backgroundColor(Qt::transparent),
	m_size(size)
{
	if (m_ownDocument)
		m_textDocument = new QTextDocument;
}


// Only a document the table created itself is deleted.
Table::~Table() {
	if (m_ownDocument)
		delete m_textDocument;
}


// Resets every setting to its default, including m_size, and clears the shared document's contents
// even when the caller owns it; no changed() is emitted.
void Table::clear() {
	m_cells.clear();
	m_hLines.clear();
	m_vLines.clear();
	m_columns.clear();
	m_rowRecords.clear();
	m_spans.clear();
	m_cols = 0;
	m_rows = 0;
	m_margin = 2.0;
	m_spacing = 2.0;
	m_outerBorderWidth = 0;
	m_innerBorderWidth = 1.0;
	m_deviceFactor = 1.0;
	m_backgroundColor = Qt::transparent;
	m_size = QSize();
	m_headerRows = 0;
	m_textDocument->clear();
	invalidate();
}


// Unchanged counts keep all cells. Otherwise every cell, border line and row record is rebuilt,
// which drops cell texts and merges, while m_spans is kept as it is. Column records for surviving
// indices keep their settings. m_hLines holds rows+1 lines per column for the line under the last
// row, and m_vLines holds cols+1 columns for the line right of the last column.
void Table::setColRowCount(int cols, int rows) {
	if (cols == m_cols && rows == m_rows)
		return;
	m_cols = cols;
	m_rows = rows;
	const size_t c = static_cast<size_t>(cols);
	const size_t r = static_cast<size_t>(rows);
	m_cells.assign(c, std::vector<TableCell>(r, TableCell(m_innerBorderWidth)));
	m_hLines.assign(c, std::vector<BorderLine>(r + 1));
	m_vLines.assign(c + 1, std::vector<BorderLine>(r));
	m_columns.resize(c);
	m_rowRecords.assign(r, SizeRecord());
	// Every row starts Natural, so its height is exactly its text and padding.
	for (SizeRecord & row : m_rowRecords)
		row.m_kind = Natural;
	invalidate();
}


// The reference allows any change to the cell, so the layout is invalidated before the cell is
// handed out, not after.
TableCell & Table::cell(int col, int row) {
	Q_ASSERT_X(col < m_cols, "Table::cell", "col < m_cols");
	Q_ASSERT_X(row < m_rows, "Table::cell", "row < m_rows");
	invalidate();
	return at(col, row);
}


void Table::setCellText(int col, int row, const QString & html) {
	Q_ASSERT_X(col < m_cols, "Table::setCellText", "col < m_cols");
	Q_ASSERT_X(row < m_rows, "Table::setCellText", "row < m_rows");
	at(col, row).setText(TextFrame::wholeHtml(html));
	// A new text changes both the widths and the heights, so the layout is invalidated and
	// listeners are told.
	invalidate();
	emit changed();
}


// Only Natural and Fixed are accepted; other kinds are ignored. Repeating Natural is a no-op, but
// Fixed always stores the value and emits, since only the value may have changed.
void Table::setColumnWidth(int col, int kind, double value) {
	Q_ASSERT_X(col < m_cols, "Table::setColumnWidth", "col < m_cols");
	if (kind != Natural && kind != Fixed)
		return;
	SizeRecord & rec = m_columns[static_cast<size_t>(col)];
	if (kind == rec.m_kind && kind != Fixed)
		return;
	rec.m_kind = kind;
	if (kind == Fixed)
		rec.m_fixed = value;
	invalidate();
	emit changed();
}


// A negative argument leaves that margin as it is: setRowMargins(2, -1, 4) only sets the bottom
// margins of row 2.
void Table::setRowMargins(int row, double top, double bottom) {
	Q_ASSERT_X(row < m_rows, "Table::setRowMargins", "row < m_rows");
	for (int c = 0; c < m_cols; ++c) {
		TableCell & cl = at(c, row);
		if (top >= 0)
			cl.m_marginTop = top;
		if (bottom >= 0)
			cl.m_marginBottom = bottom;
	}
}


// Shared by the simple setters. Equal values are compared with ==, so only an identical double is
// a no-op; anything else is stored, invalidates the layout and emits changed().
template <typename T>
void Table::assignChanged(T & member, const T & value) {
	if (member == value)
		return;
	member = value;
	invalidate();
	emit changed();
}


void Table::setMargin(double margin) {
	assignChanged(m_margin, margin);
}


void Table::setSpacing(double spacing) {
	assignChanged(m_spacing, spacing);
}


void Table::setOuterBorderWidth(double width) {
	Q_ASSERT_X(width >= 0, "Table::setOuterBorderWidth", "width >= 0");
	assignChanged(m_outerBorderWidth, width);
}


// Overwrites the borders of every existing cell, including those set by setBorderRect; cells
// created later by setColRowCount also start with this width.
void Table::setInnerBorderWidth(double width) {
	Q_ASSERT_X(width >= 0, "Table::setInnerBorderWidth", "width >= 0");
	if (width == m_innerBorderWidth)
		return;
	m_innerBorderWidth = width;
	invalidate();
	for (std::vector<TableCell> & column : m_cells)
		for (TableCell & c : column)
			c.setBorderWidth(TableCell::AllBorders, width);
	emit changed();
}


// With allCells, every existing cell background is overwritten as well; otherwise only the
// background behind the whole table changes.
void Table::setBackgroundColor(const QColor & color, bool allCells) {
	m_backgroundColor = color;
	if (!allCells)
		return;
	for (std::vector<TableCell> & column : m_cells)
		for (TableCell & c : column)
			c.m_backgroundColor = color;
}


void Table::setSize(QSize size) {
	assignChanged(m_size, size);
}


// Sets only the outer edges of the inclusive rectangle col1..col2 × row1..row2; borders inside it
// stay as they were.
void Table::setBorderRect(int col1, int col2, int row1, int row2, int width) {
	Q_ASSERT_X(col1 < m_cols && col2 < m_cols, "Table::setBorderRect", "col < m_cols");
	Q_ASSERT_X(row1 < m_rows && row2 < m_rows, "Table::setBorderRect", "row < m_rows");
	const double w = width;
	for (int r = row1; r <= row2; ++r) {
		at(col1, r).m_borderLeft = w;
		at(col2, r).m_borderRight = w;
	}
	for (int c = col1; c <= col2; ++c) {
		at(c, row1).m_borderTop = w;
		at(c, row2).m_borderBottom = w;
	}
	invalidate();
}


// Validation runs over all cells before any is marked, so a refusal leaves nothing changed, and no
// cell can join two spans. Example: mergeCells(1, 0, 2, 3) marks columns 1–2 of rows 0–2 and
// records the span (1,0)–(2,2).
bool Table::mergeCells(int col, int row, int numCols, int numRows) {
	Q_ASSERT_X(numCols > 1 || numRows > 1, "Table::mergeCells", "numCols > 1 || numRows > 1");
	if (col < 0 || row < 0 || col + numCols > m_cols || row + numRows > m_rows)
		return false;
	for (int c = col; c < col + numCols; ++c)
		for (int r = row; r < row + numRows; ++r)
			if (at(c, r).m_merged != 0)
				return false;
	for (int c = col; c < col + numCols; ++c)
		for (int r = row; r < row + numRows; ++r)
			at(c, r).m_merged = 1;
	Span s;
	s.m_col1 = static_cast<unsigned>(col);
	s.m_row1 = static_cast<unsigned>(row);
	s.m_col2 = static_cast<unsigned>(col + numCols - 1);
	s.m_row2 = static_cast<unsigned>(row + numRows - 1);
	m_spans.push_back(s);
	invalidate();
	return true;
}


// Returns the index into m_spans or -1. Because spans never share cells, at most one span can
// match.
int Table::spanIndex(int col, int row) const {
	Q_ASSERT_X(col < m_cols, "Table::spanIndex", "col < m_cols");
	Q_ASSERT_X(row < m_rows, "Table::spanIndex", "row < m_rows");
	const unsigned c = static_cast<unsigned>(col);
	const unsigned r = static_cast<unsigned>(row);
	for (size_t i = 0; i < m_spans.size(); ++i) {
		const Span & s = m_spans[i];
		if (s.m_col1 <= c && c <= s.m_col2 && s.m_row1 <= r && r <= s.m_row2)
			return static_cast<int>(i);
	}
	return -1;
}


// Lays out at the given width, or at the device's width when width <= 0. A height of -1 leaves
// layoutRows no extra height to share out. The result starts at the origin and covers the first to
// the last cell, without the spacing around them.
QRectF Table::tableRect(QPaintDevice * device, double width) {
	if (device == nullptr)
		return QRectF();
	if (width <= 0)
		width = device->width();
	m_size = QSize(static_cast<int>(width), -1);
	layoutTable(device);
	if (m_cols == 0 || m_rows == 0)
		return QRectF();
	const QRectF first = at(0, 0).m_cellRect;
	const QRectF last = at(m_cols - 1, m_rows - 1).m_cellRect;
	return QRectF(0, 0, last.right() - first.left(), last.bottom() - first.top());
}


// Whole-number ratio of device to screen DPI, at least 1. Example: a 600-dpi printer against a
// 96-dpi screen gives 600 / 96 = 6 by integer division, so borders, margins and spacing grow
// sixfold. A null device or a non-positive screen DPI gives 1, and 96 is assumed when there is no
// primary screen.
double Table::deviceFactorFor(QPaintDevice * device) {
	int screenDpi = 96;
	if (const QScreen * screen = QGuiApplication::primaryScreen())
		screenDpi = static_cast<int>(screen->logicalDotsPerInchX());
	if (device == nullptr || screenDpi <= 0)
		return 1.0;
	// a device coarser than the screen still needs visible borders and margins
	return std::max(1, device->logicalDpiX() / screenDpi);
}


// Sums m_width over the inclusive range. For row records, m_width holds the row height.
double Table::extent(const std::vector<SizeRecord> & records, unsigned first, unsigned last) {
	double sum = 0;
	for (unsigned i = first; i <= last; ++i)
		sum += records[i].m_width;
	return sum;
}


// Each column's width is the widest unwrapped text among its unmerged cells (width -1) plus
// padding. Padding is two table margins plus the widest left and right cell margins, times the
// device factor. A Fixed column's content width is replaced by its fixed width, but its padding is
// kept.
std::vector<double> Table::naturalColumnWidths() {
	const double f = m_deviceFactor;
	std::vector<double> natural(static_cast<size_t>(m_cols), 0.0);
	for (int c = 0; c < m_cols; ++c) {
		double content = 0;
		double marginSum = 0;
		for (int r = 0; r < m_rows; ++r) {
			TableCell & cl = at(c, r);
			if (cl.m_merged)
				continue;
			content = std::max(content, scaledTextSize(cl, -1).width());
			marginSum = std::max(marginSum, cl.m_marginLeft + cl.m_marginRight);
		}
		const SizeRecord & rec = m_columns[static_cast<size_t>(c)];
		if (rec.m_kind == Fixed)
			content = rec.m_fixed;
		natural[static_cast<size_t>(c)] = content + (2 * m_margin + marginSum) * f;
	}
	// spans widen their columns equally when their text needs more room
	for (const Span & s : m_spans) {
		TableCell & first = at(int(s.m_col1), int(s.m_row1));
		const double needed = scaledTextSize(first, -1).width()
				+ (first.m_marginLeft + at(int(s.m_col2), int(s.m_row1)).m_marginRight + 2 * m_margin) * f;
		double sum = 0;
		for (unsigned c = s.m_col1; c <= s.m_col2; ++c)
			sum += natural[c];
		if (sum < needed) {
			// Example: a span over three columns with natural widths 40, 50 and 60 (sum 150) that
			// needs 180 adds 10 to each column, giving 50, 60 and 70.
			const double share = (needed - sum) / (s.m_col2 - s.m_col1 + 1);
			for (unsigned c = s.m_col1; c <= s.m_col2; ++c)
				natural[c] += share;
		}
	}
	return natural;
}


// When everything fits, Natural columns take their natural width and Fixed columns their fixed
// width, while any other kind adds an equal share of the spare width. When the table is too
// narrow, every column, whatever its kind, is capped at one common width.
void Table::distributeWidths(const std::vector<double> & natural) {
	const double f = m_deviceFactor;
	const double available = m_size.width() - 2 * m_spacing * f;
	Q_ASSERT_X(available > 0, "Table::layoutTable", "tablewidth > 0");
	const double sum = std::accumulate(natural.begin(), natural.end(), 0.0);
	const size_t n = natural.size();
	if (available >= sum) {
		const double share = (available - sum) / n;
		for (size_t c = 0; c < n; ++c) {
			SizeRecord & rec = m_columns[c];
			if (rec.m_kind == Natural)
				rec.m_width = natural[c];
			else if (rec.m_kind == Fixed)
				rec.m_width = rec.m_fixed;
			else
				rec.m_width = natural[c] + share;
		}
		return;
	}
	// Narrow: cap the widest columns at a common width so that the table fits.
	std::vector<double> sorted(natural);
	std::sort(sorted.begin(), sorted.end(), std::greater<double>());
	// Example: naturals 300, 200 and 100 (sum 600) with 450 available give an excess of 150. At
	// i=1 the reduction is 100, which is not enough. At i=2 it is 300, so the rest is 100 and cap
	// = (450 − 100) / 2 = 175, giving widths 175, 175 and 100.
	const double excess = sum - available;
	double cap = available / n;
	double reduced = 0;
	for (size_t i = 1; i < n; ++i) {
		reduced += sorted[0] - sorted[i];
		if (reduced >= excess) {
			const double rest = std::accumulate(sorted.begin() + static_cast<std::ptrdiff_t>(i), sorted.end(), 0.0);
			cap = (available - rest) / i;
			break;
		}
	}
	for (size_t c = 0; c < n; ++c)
		m_columns[c].m_width = std::min(natural[c], cap);
}


// Text is measured at width / m_textScale in unscaled pixels and then scaled back, so it wraps as
// it will when painted small. Example: a scale of 0.5 and a width of 100 measure at 200 and halve
// the size.
QSizeF Table::scaledTextSize(TableCell & c, double width) const {
	if (width < 0)
		return c.textSize(-1) * m_textScale;
	return c.textSize(width / m_textScale) * m_textScale;
}


// Fills words with the widest unbreakable word per column, in unscaled pixels, and padding with
// each column's padding. With least set, cells that may break words count their broken-word width
// instead. A span's shortfall is spread evenly over the word widths of its columns.
void Table::columnWordWidths(std::vector<double> & words, std::vector<double> & padding, bool least) const {
	const double f = m_deviceFactor;
	words.assign(static_cast<size_t>(m_cols), 0.0);
	padding.assign(static_cast<size_t>(m_cols), 0.0);
	for (int c = 0; c < m_cols; ++c) {
		double marginSum = 0;
		for (int r = 0; r < m_rows; ++r) {
			const TableCell & cl = at(c, r);
			if (cl.m_merged)
				continue;
			words[size_t(c)] = std::max(words[size_t(c)], leastTextWidth(cl, least));
			marginSum = std::max(marginSum, cl.m_marginLeft + cl.m_marginRight);
		}
		padding[size_t(c)] = (2 * m_margin + marginSum) * f;
	}
	// a span's widest word needs room over its columns together
	for (const Span & s : m_spans) {
		const TableCell & first = spanFirst(s);
		const double pad = (first.m_marginLeft + at(int(s.m_col2), int(s.m_row1)).m_marginRight + 2 * m_margin) * f;
		double sum = 0;
		for (unsigned c = s.m_col1; c <= s.m_col2; ++c)
			sum += words[c] + padding[c];
		const double shortfall = leastTextWidth(first, least) + pad - sum;
		if (shortfall > 0)
			for (unsigned c = s.m_col1; c <= s.m_col2; ++c)
				words[c] += shortfall / (s.m_col2 - s.m_col1 + 1);
	}
}


double Table::leastTextWidth(const TableCell & c, bool least) {
	// (the letter a broken word needs is measured with the words: see layoutTable)
	return least && c.m_wordsMayBreak ? c.m_brokenWordWidth : c.wordWidth();
}


// Mirrors the minimum widths of fitWordWidths at scale 1: spacing on both sides plus ceil(word) +
// 1 + padding for each column with text. Example: words 40.3 and 0 with padding 8 and spacing 2
// give 4 + 41 + 1 + 8 = 54.
double Table::leastWidth() const {
	if (m_cols == 0 || m_rows == 0)
		return 0;
	std::vector<double> words;
	std::vector<double> padding;
	columnWordWidths(words, padding, true);
	// the minimum widths fitWordWidths gives at the text scale 1
	double least = 2 * m_spacing * m_deviceFactor;
	for (size_t c = 0; c < words.size(); ++c)
		if (words[c] > 0)
			least += std::ceil(words[c]) + 1 + padding[c];
	return least;
}


// Widens each column to hold its widest word. Whole words are tried first; if they can't all fit
// side by side, breakable words are measured at their broken width instead. If even that
// overflows, m_textScale shrinks the text so the words fit.
void Table::fitWordWidths() {
	const double available = m_size.width() - 2 * m_spacing * m_deviceFactor;
	const size_t n = static_cast<size_t>(m_cols);
	std::vector<double> words;
	std::vector<double> padding;
	columnWordWidths(words, padding);
	// columns without text need nothing; the others their padding and one pixel for the
	// integer inner rectangles
	double wordSum = 0;
	double paddingSum = 0;
	double texts = 0;
	auto sums = [&]() {
		wordSum = paddingSum = texts = 0;
		for (size_t c = 0; c < n; ++c) {
			if (words[c] <= 0)
				continue;
			wordSum += words[c];
			paddingSum += padding[c];
			texts += 1;
		}
	};
	sums();
	// the words of the user's texts widen their columns where all fit side by side; elsewhere
	// they break inside, and the report's own words keep their size
	if (wordSum + paddingSum + texts > available) {
		columnWordWidths(words, padding, true);
		sums();
	}
	if (wordSum > 0 && wordSum + paddingSum + texts > available)
		m_textScale = std::max(0.05, (available - paddingSum - 2 * texts) / wordSum);
	std::vector<double> minimum(n, 0.0);
	for (size_t c = 0; c < n; ++c)
		if (words[c] > 0)
			minimum[c] = std::ceil(words[c] * m_textScale) + 1 + padding[c];
	// words wider than the table even in the smallest text: the columns share the table's
	// width and the words break inside (nothing is painted beside the table)
	const double least = std::accumulate(minimum.begin(), minimum.end(), 0.0);
	if (least > available && available > 0)
		for (double & m : minimum)
			m = std::floor(m * available / least);
	// Columns grow to their minimum, and any excess is then taken from each column's slack above
	// its minimum in proportion. Example: widths 200 and 100 with minimums 150 and 50 and 250
	// available give an excess of 50 and a slack of 100, so a share of 0.5 leaves 175 and 75.
	double total = 0;
	double slack = 0;
	for (size_t c = 0; c < n; ++c) {
		double & w = m_columns[c].m_width;
		w = std::max(w, minimum[c]);
		total += w;
		slack += w - minimum[c];
	}
	const double excess = total - available;
	if (excess <= 0 || slack <= 0)
		return;
	const double share = std::min(1.0, excess / slack);
	for (size_t c = 0; c < n; ++c)
		m_columns[c].m_width -= (m_columns[c].m_width - minimum[c]) * share;
}


// A row's natural height is its tallest text, wrapped at the cell's inner width, plus top and
// bottom padding. A span is measured at its combined width and its shortfall spread equally over
// its rows. m_rect stores only the span's size here, and placeCells replaces it.
void Table::layoutRows() {
	const double f = m_deviceFactor;
	std::vector<double> natural(static_cast<size_t>(m_rows), 0.0);
	for (int r = 0; r < m_rows; ++r) {
		double textHeight = 0;
		double marginSum = 0;
		for (int c = 0; c < m_cols; ++c) {
			TableCell & cl = at(c, r);
			if (cl.m_merged)
				continue;
			const double w = textWidthInside(columnWidth(c), (cl.m_marginLeft + cl.m_marginRight + 2 * m_margin) * f);
			textHeight = std::max(textHeight, scaledTextSize(cl, w).height());
			marginSum = std::max(marginSum, cl.m_marginTop + cl.m_marginBottom);
		}
		natural[static_cast<size_t>(r)] = textHeight + (2 * m_margin + marginSum) * f;
	}
	for (Span & s : m_spans) {
		TableCell & first = at(int(s.m_col1), int(s.m_row1));
		const double width = extent(m_columns, s.m_col1, s.m_col2);
		const double padding = first.m_marginLeft + at(int(s.m_col2), int(s.m_row1)).m_marginRight + 2 * m_margin;
		const double needed = scaledTextSize(first, textWidthInside(width, padding * f)).height()
				+ (2 * m_margin + first.m_marginTop + at(int(s.m_col1), int(s.m_row2)).m_marginBottom) * f;
		double sum = 0;
		for (unsigned r = s.m_row1; r <= s.m_row2; ++r)
			sum += natural[r];
		if (sum < needed) {
			const double share = (needed - sum) / (s.m_row2 - s.m_row1 + 1);
			for (unsigned r = s.m_row1; r <= s.m_row2; ++r)
				natural[r] += share;
			sum = needed;
		}
		s.m_rect = QRectF(0, 0, width, sum);
	}
	// With a natural height of -1, available is 0, so the share is 0. Only rows of a kind other
	// than Natural or Fixed receive a share.
	const double available = std::max(0.0, m_size.height() - 2 * m_spacing * f);
	const double sum = std::accumulate(natural.begin(), natural.end(), 0.0);
	const double share = std::max(0.0, available - sum) / std::max(1, m_rows);
	double total = 0;
	for (size_t r = 0; r < natural.size(); ++r) {
		SizeRecord & rec = m_rowRecords[r];
		if (rec.m_kind == Fixed)
			rec.m_width = rec.m_fixed;
		else if (rec.m_kind == Natural)
			rec.m_width = natural[r];
		else
			rec.m_width = natural[r] + share;
		total += rec.m_width;
	}
	// The table height now reflects its content and is truncated to whole pixels.
	m_size.setHeight(static_cast<int>(2 * m_spacing * f + total));
}


// Cells are placed column by column from the spacing offset. m_cellRect keeps fractional edges,
// while m_innerRect is truncated to whole pixels so text lands on the pixel grid.
void Table::placeCells() {
	const double f = m_deviceFactor;
	const double start = m_spacing * f;
	double x = start;
	for (int c = 0; c < m_cols; ++c) {
		double y = start;
		for (int r = 0; r < m_rows; ++r) {
			TableCell & cl = at(c, r);
			cl.m_cellRect = QRectF(x, y, columnWidth(c), rowHeight(r));
			cl.m_innerRect = QRectF(int(x + (cl.m_marginLeft + m_margin) * f),
									int(y + (cl.m_marginTop + m_margin) * f),
									textWidthInside(cl.m_cellRect.width(), (cl.m_marginLeft + cl.m_marginRight + 2 * m_margin) * f),
									int(cl.m_cellRect.height() - (cl.m_marginTop + cl.m_marginBottom + 2 * m_margin) * f));
			y += rowHeight(r);
		}
		x += columnWidth(c);
	}
	// A span's inner rectangle takes its left and top margins from its first cell. Its right
	// margin comes from its top-right cell and its bottom margin from its bottom-left cell.
	for (Span & s : m_spans) {
		const TableCell & first = spanFirst(s);
		const double w = extent(m_columns, s.m_col1, s.m_col2);
		const double h = extent(m_rowRecords, s.m_row1, s.m_row2);
		s.m_rect = QRectF(first.m_cellRect.topLeft(), QSizeF(w, h));
		const double right = at(int(s.m_col2), int(s.m_row1)).m_marginRight;
		const double bottom = at(int(s.m_col1), int(s.m_row2)).m_marginBottom;
		s.m_innerRect = QRectF(s.m_rect.x() + (first.m_marginLeft + m_margin) * f,
							   s.m_rect.y() + (first.m_marginTop + m_margin) * f,
							   textWidthInside(w, (2 * m_margin + first.m_marginLeft + right) * f),
							   h - (2 * m_margin + first.m_marginTop + bottom) * f);
	}
	for (int c = 0; c < m_cols; ++c) {
		for (int r = 0; r < m_rows; ++r) {
			TableCell & cl = at(c, r);
			if (cl.m_merged)
				continue;
			cl.m_textRect = QRectF(cl.m_innerRect.topLeft(), scaledTextSize(cl, cl.m_innerRect.width()));
		}
	}
	// The span's text rect is copied to its first cell, so cellTextOrigin aligns that cell's text
	// within the whole span.
	for (Span & s : m_spans) {
		TableCell & first = at(int(s.m_col1), int(s.m_row1));
		s.m_textRect = QRectF(s.m_innerRect.topLeft(), scaledTextSize(first, s.m_innerRect.width()));
		first.m_textRect = s.m_textRect;
	}
}


// Each cell owns its top and left line. A shared edge takes the thicker of the two neighbours'
// widths: a top border of 1 under a bottom border of 2 gives 2. Lines inside a span are zeroed,
// and the bottom and right edges of the table come from the last row and column alone.
void Table::placeBorderLines() {
	for (int c = 0; c < m_cols; ++c) {
		for (int r = 0; r < m_rows; ++r) {
			const TableCell & cl = at(c, r);
			const QRectF & rc = cl.m_cellRect;
			const int span = spanIndex(c, r);
			const Span * s = span >= 0 ? &m_spans[static_cast<size_t>(span)] : nullptr;

			BorderLine & top = m_hLines[static_cast<size_t>(c)][static_cast<size_t>(r)];
			top.m_line = QLineF(rc.topLeft(), rc.topRight());
			top.m_width = cl.m_borderTop;
			if (r > 0)
				top.m_width = std::max(top.m_width, at(c, r - 1).m_borderBottom);
			if (s != nullptr && unsigned(r) != s->m_row1)
				top.m_width = 0;

			BorderLine & left = m_vLines[static_cast<size_t>(c)][static_cast<size_t>(r)];
			left.m_line = QLineF(rc.topLeft(), rc.bottomLeft());
			left.m_width = cl.m_borderLeft;
			if (c > 0)
				left.m_width = std::max(left.m_width, at(c - 1, r).m_borderRight);
			if (s != nullptr && unsigned(c) != s->m_col1)
				left.m_width = 0;
		}
		const TableCell & last = at(c, m_rows - 1);
		BorderLine & bottom = m_hLines[static_cast<size_t>(c)][static_cast<size_t>(m_rows)];
		bottom.m_line = QLineF(last.m_cellRect.bottomLeft(), last.m_cellRect.bottomRight());
		bottom.m_width = last.m_borderBottom;
	}
	for (int r = 0; r < m_rows; ++r) {
		const TableCell & last = at(m_cols - 1, r);
		BorderLine & right = m_vLines[static_cast<size_t>(m_cols)][static_cast<size_t>(r)];
		right.m_line = QLineF(last.m_cellRect.topRight(), last.m_cellRect.bottomRight());
		right.m_width = last.m_borderRight;
	}
}


// Returns the plain text of the first cell longer than MOST_CELL_LETTERS, or an empty string.
// Cells of a span covering all columns are exempt. The html length is tested first so that short
// cells skip parsing.
QString Table::tooLongText() const {
	for (int c = 0; c < m_cols; ++c)
		for (int r = 0; r < m_rows; ++r) {
			const QString & html = at(c, r).m_text;
			// (the html is never shorter than its plain text)
			if (html.size() <= MOST_CELL_LETTERS)
				continue;
			const int span = spanIndex(c, r);
			if (span >= 0 && m_spans[size_t(span)].m_col1 == 0 && int(m_spans[size_t(span)].m_col2) == m_cols - 1)
				continue;
			const QString plain = QTextDocumentFragment::fromHtml(html).toPlainText();
			if (plain.size() > MOST_CELL_LETTERS)
				return plain;
		}
	return QString();
}


// Does nothing while m_valid is set. The order matters because each step reads the previous one:
// natural widths, then distribution, then word fitting with m_textScale, then row heights at the
// final widths, then rectangles and finally border lines.
void Table::layoutTable(QPaintDevice * device) {
	if (m_valid)
		return;
	// The document's layout measures with the device's metrics, so the device is set before any
	// text is measured.
	m_textDocument->documentLayout()->setPaintDevice(device);
	m_deviceFactor = deviceFactorFor(device);
	if (m_cols == 0 || m_rows == 0) {
		m_valid = true;
		return;
	}
	for (std::vector<TableCell> & column : m_cells) {
		for (TableCell & c : column) {
			// measured afresh: device and fonts may differ from the last layout
			c.m_textInfo = TextFrameInformations();
			c.m_brokenWordWidth = 0;
			if (!c.m_text.isEmpty())
				c.m_textInfo.setText(m_textDocument, c.m_text);
			if (!c.m_text.isEmpty() && c.m_wordsMayBreak)
				c.m_brokenWordWidth = c.m_textInfo.brokenWordWidth();
		}
	}
	// The scale is reset first, so the natural widths are measured unscaled before fitWordWidths
	// lowers it.
	m_textScale = 1.0;
	distributeWidths(naturalColumnWidths());
	fitWordWidths();
	layoutRows();
	placeCells();
	placeBorderLines();
	m_valid = true;
}


// AlignHCenter is tested before AlignRight and AlignBottom before AlignVCenter; without flags the
// origin is top-left. Example: an inner width of 100 with centred text 60 wide gives x = left +
// 20.
QPointF Table::cellTextOrigin(const TableCell & c, const QRectF & inner) const {
	const QSizeF textSize = c.m_textRect.size();
	double x = inner.left();
	double y = inner.top();
	if (c.m_alignment & Qt::AlignHCenter)
		x = inner.left() + (inner.width() - textSize.width()) / 2;
	else if (c.m_alignment & Qt::AlignRight)
		x = inner.right() - textSize.width();
	if (c.m_alignment & Qt::AlignBottom)
		y = inner.bottom() - textSize.height();
	else if (c.m_alignment & Qt::AlignVCenter)
		y = inner.top() + (inner.height() - textSize.height()) / 2;
	return QPointF(x, y);
}


// Loads the cell into the shared document and returns the previous default option, which callers
// must restore. Example: a scale of 0.5 and a text rect 90 wide give a document width of 180.001.
// The extra 1e-3 keeps a line that fits exactly from wrapping.
QTextOption Table::prepareCellText(const TableCell & c) const {
	// the width as measured, in the unscaled text's pixels
	const double textWidth = c.m_textRect.width() / m_textScale + 1e-3;
	m_textDocument->setTextWidth(textWidth);
	m_textDocument->setDocumentMargin(0);
	m_textDocument->setHtml("<meta charset=\"utf-8\"/>" + c.m_text);
	const QTextOption previous = m_textDocument->defaultTextOption();
	QTextOption option = previous;
	option.setAlignment(c.m_alignment);
	// as measured: words break inside only where they are wider than the cell
	option.setWrapMode(textWidth < c.wordWidth() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
	m_textDocument->setDefaultTextOption(option);
	return previous;
}


namespace {

/*! Calls f(line, origin of its block, top of the line) for every laid-out line of a document. */
template <typename F>
void forEachLine(QTextDocument * doc, F f) {
	QAbstractTextDocumentLayout * layout = doc->documentLayout();
	for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
		const QTextLayout * lines = b.layout();
		if (lines == nullptr)
			continue;
		// The block's place in the document minus its layout's own offset gives the origin that
		// QTextLine positions are relative to.
		const QPointF origin = layout->blockBoundingRect(b).topLeft() - lines->boundingRect().topLeft();
		for (int i = 0; i < lines->lineCount(); ++i)
			f(lines->lineAt(i), origin, origin.y() + lines->lineAt(i).y());
	}
}

} // namespace


// The painter is moved to the text origin plus pos and scaled. When from and to lie beyond ±1e29,
// the whole document is drawn. Otherwise only lines whose top, in table coordinates, falls within
// [from − 0.5, to − 0.5) are drawn, in the palette's text colour.
void Table::drawCellText(QPainter * painter, const TableCell & c, const QRectF & inner, const QPointF & pos,
						 double from, double to)
{
	const QPointF origin = cellTextOrigin(c, inner);
	const QTextOption previous = prepareCellText(c);
	painter->save();
	painter->translate(origin + pos);
	painter->scale(m_textScale, m_textScale);
	if (from < -1e29 && to > 1e29)
		m_textDocument->drawContents(painter);
	else {
		// only the lines of this part: a clipped line would still be text in a PDF
		const double eps = 0.5;
		painter->setPen(QPalette().color(QPalette::Text));
		forEachLine(m_textDocument, [&](const QTextLine & line, const QPointF & blockOrigin, double top) {
			const double y = origin.y() + top * m_textScale;
			if (y >= from - eps && y < to - eps)
				line.draw(painter, blockOrigin);
		});
	}
	painter->restore();
	m_textDocument->setDefaultTextOption(previous);
}


// Collects the top and bottom of every text line in the row, in table coordinates. It returns
// false when a span there covers more than one row. A one-row span is measured once, at its first
// column, with the span's inner rectangle.
bool Table::rowLines(int row, std::vector<std::pair<double, double>> & lines) const {
	lines.clear();
	for (int c = 0; c < m_cols; ++c) {
		const TableCell * cell = &at(c, row);
		QRectF inner = cell->m_innerRect;
		const int span = spanIndex(c, row);
		if (span >= 0) {
			const Span & s = m_spans[size_t(span)];
			if (s.m_row1 != s.m_row2)
				return false;
			if (unsigned(c) != s.m_col1)
				continue;
			cell = &spanFirst(s);
			inner = s.m_innerRect;
		}
		if (cell->m_text.isEmpty())
			continue;
		const QPointF origin = cellTextOrigin(*cell, inner);
		const QTextOption previous = prepareCellText(*cell);
		forEachLine(m_textDocument, [&](const QTextLine & line, const QPointF &, double top) {
			lines.emplace_back(origin.y() + top * m_textScale, origin.y() + (top + line.height()) * m_textScale);
		});
		m_textDocument->setDefaultTextOption(previous);
	}
	return true;
}


// Only rows below the header rows are examined, and rows that rowLines refuses add no breaks.
std::vector<double> Table::lineBreaks() const {
	std::vector<double> breaks;
	std::vector<std::pair<double, double>> lines;
	for (int r = std::max(0, m_headerRows); r < m_rows; ++r)
		if (rowLines(r, lines))
			LineBreaks::addRowBreaks(lines, breaks);
	LineBreaks::sortUnique(breaks);
	return breaks;
}


// Without a width, the device's width is taken and the layout invalidated, so layoutTable does not
// keep a layout made at the old width.
void Table::layoutForPainter(QPainter * painter) {
	Q_ASSERT_X(painter != nullptr, "Table::drawTable", "painter != NULL");
	QPaintDevice * device = painter->device();
	Q_ASSERT_X(device != nullptr, "Table::drawTable", "device != NULL");
	if (m_size.width() < 1) {
		m_size = QSize(device->width(), -1);
		invalidate();
	}
	layoutTable(device);
}


// Paints rows first to end − 1. Backgrounds come first, then borders, then text, so text lies on
// top. A span's text is drawn only from its first cell and only when that cell's row is in range.
void Table::drawRowRange(QPainter * painter, const QPointF & pos, int first, int end, double from, double to) {
	const double f = m_deviceFactor;
	painter->save();
	for (const std::vector<TableCell> & column : m_cells)
		for (int r = first; r < end; ++r)
			painter->fillRect(column[size_t(r)].m_cellRect.translated(pos), column[size_t(r)].m_backgroundColor);
	QPen pen = painter->pen();
	pen.setJoinStyle(Qt::MiterJoin);
	auto drawLine = [&](const BorderLine & l) {
		if (l.m_width * f <= 0)
			return;
		pen.setWidthF(l.m_width * f);
		painter->setPen(pen);
		painter->drawLine(l.m_line.translated(pos));
	};
	// the line below the last row is the top line of the next one
	for (const std::vector<BorderLine> & v : m_hLines)
		for (int r = first; r <= end; ++r)
			drawLine(v[size_t(r)]);
	for (const std::vector<BorderLine> & v : m_vLines)
		for (int r = first; r < end; ++r)
			drawLine(v[size_t(r)]);
	painter->restore();

	for (int r = first; r < end; ++r) {
		for (int c = 0; c < m_cols; ++c) {
			const TableCell & cl = at(c, r);
			if (cl.m_text.isEmpty())
				continue;
			const int span = spanIndex(c, r);
			if (span < 0)
				drawCellText(painter, cl, cl.m_innerRect, pos, from, to);
			else if (unsigned(c) == m_spans[size_t(span)].m_col1 && unsigned(r) == m_spans[size_t(span)].m_row1)
				drawCellText(painter, cl, m_spans[size_t(span)].m_innerRect, pos, from, to);
		}
	}
}


// Draws one rectangle around all columns of rows first to end − 1, and only when the outer border
// width is positive; the width is scaled by the device factor.
void Table::drawOutline(QPainter * painter, const QPointF & pos, int first, int end) {
	if (m_outerBorderWidth <= 0 || first >= end)
		return;
	const QRectF outline(at(0, first).m_cellRect.topLeft(), at(m_cols - 1, end - 1).m_cellRect.bottomRight());
	painter->save();
	QPen outer = painter->pen();
	outer.setWidthF(m_outerBorderWidth * m_deviceFactor);
	painter->setPen(outer);
	painter->setBrush(Qt::NoBrush);
	painter->drawRect(outline.translated(pos));
	painter->restore();
}


// The table background fills the whole m_size before the cells, which may paint their own
// backgrounds over it.
void Table::drawTable(QPainter * painter, const QPointF & pos) {
	if (m_rows == 0 || m_cols == 0)
		return;
	layoutForPainter(painter);
	painter->fillRect(QRectF(pos, QSizeF(m_size)), m_backgroundColor);
	drawRowRange(painter, pos, 0, m_rows);
	drawOutline(painter, pos, 0, m_rows);
}


// Returns the bottom of each row after the header rows and before the last row, unless a span
// continues below it. Example: a span over rows 2–4 blocks the breaks under rows 2 and 3.
std::vector<double> Table::rowBreaks() const {
	std::vector<double> breaks;
	if (m_cols == 0)
		return breaks;
	for (int r = std::max(0, m_headerRows); r + 1 < m_rows; ++r) {
		bool spanned = false;
		for (const Span & s : m_spans)
			spanned = spanned || (int(s.m_row1) <= r && r < int(s.m_row2));
		if (!spanned)
			breaks.push_back(at(0, r).m_cellRect.bottom());
	}
	return breaks;
}


// For each row that shows nothing, returns its vertical range; the first row's range starts at 0,
// so the spacing above it is included.
std::vector<std::pair<double, double>> Table::blankRows() const {
	std::vector<std::pair<double, double>> rows;
	for (int r = 0; r < m_rows && m_cols > 0; ++r)
		if (rowShowsNothing(r))
			rows.emplace_back(r == 0 ? 0.0 : at(0, r - 1).m_cellRect.bottom(), at(0, r).m_cellRect.bottom());
	return rows;
}


// Any border makes every row visible. Texts are compared as trimmed plain text, so html holding
// only whitespace counts as empty.
bool Table::rowShowsNothing(int row) const {
	if (m_outerBorderWidth > 0 || m_innerBorderWidth > 0)
		return false;
	for (int c = 0; c < m_cols; ++c)
		if (!QTextDocumentFragment::fromHtml(at(c, row).m_text).toPlainText().trimmed().isEmpty())
			return false;
	return true;
}


// With borders, the result is the last cell's bottom. Otherwise it is the bottom of the lowest row
// with visible text, extended to a span's last row; it is 0 when no cell has text.
double Table::contentBottom() const {
	if (m_rows == 0 || m_cols == 0)
		return 0;
	const double bottom = at(m_cols - 1, m_rows - 1).m_cellRect.bottom();
	if (m_outerBorderWidth > 0 || m_innerBorderWidth > 0)
		return bottom;
	for (int r = m_rows - 1; r >= 0; --r)
		for (int c = 0; c < m_cols; ++c)
			if (!QTextDocumentFragment::fromHtml(at(c, r).m_text).toPlainText().trimmed().isEmpty()) {
				const int span = spanIndex(c, r);
				return span < 0 ? at(c, r).m_cellRect.bottom() : at(c, int(m_spans[size_t(span)].m_row2)).m_cellRect.bottom();
			}
	return 0;
}


// Runs from the top of row 0 to the bottom of the last header row, with the header row count
// clamped to the row count.
double Table::headerHeight() const {
	const int rows = std::min(m_headerRows, m_rows);
	if (rows <= 0 || m_cols == 0)
		return 0;
	return at(0, rows - 1).m_cellRect.bottom() - at(0, 0).m_cellRect.top();
}


// Paints the slice [from, to) of the table's own y coordinates at pos. A row counts only if it
// reaches more than half a pixel into the slice: with rows 0–100 and 100–200 and from = 100, row 0
// is skipped.
void Table::drawRows(QPainter * painter, const QPointF & pos, double from, double to) {
	if (m_rows == 0 || m_cols == 0)
		return;
	layoutForPainter(painter);
	// half a device pixel: break positions are row edges
	const double eps = 0.5;
	int first = m_rows;
	int end = 0;
	bool cut = false;
	for (int r = 0; r < m_rows; ++r) {
		const QRectF & rc = at(0, r).m_cellRect;
		if (rc.bottom() > from + eps && rc.top() < to - eps) {
			first = std::min(first, r);
			end = r + 1;
			// a row taller than a page is cut between its lines: each part shows its lines
			cut = cut || rc.top() < from - eps || rc.bottom() > to + eps;
		}
	}
	if (first >= end)
		return;
	const double top = at(0, 0).m_cellRect.top();
	double header = 0;
	// The header is repeated when the slice starts below the table's top and its first row lies
	// after the header rows; headerPos puts the header's top at pos.
	if (from > top + eps && m_headerRows > 0 && first >= m_headerRows) {
		const int rows = std::min(m_headerRows, first);
		const QPointF headerPos(pos.x(), pos.y() - top);
		drawRowRange(painter, headerPos, 0, rows);
		drawOutline(painter, headerPos, 0, rows);
		header = headerHeight();
	}
	// The body is moved up by from and down by the repeated header's height.
	const QPointF bodyPos(pos.x(), pos.y() + header - from);
	painter->save();
	// The clip applies only to a cut row. It is three table widths wide, starting one width to the
	// left, so borders are never clipped sideways, and its height is capped at 1e7 for a very
	// large to.
	if (cut)
		painter->setClipRect(QRectF(pos.x() - m_size.width(), pos.y() + header, 3.0 * m_size.width(),
									std::min(to - from, 1e7)), Qt::IntersectClip);
	if (cut)
		drawRowRange(painter, bodyPos, first, end, from, to);
	else
		drawRowRange(painter, bodyPos, first, end);
	drawOutline(painter, bodyPos, first, end);
	painter->restore();
}

} // namespace QtExt
