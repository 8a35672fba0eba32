#include "QtExt_TextFrame.h"
#include "QtExt_LineBreaks.h"
#include "QtExt_TextFrameInformations.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QImage>
#include <QVariant>

namespace QtExt {

TextFrame::TextFrame(QTextDocument * textDocument, QObject * parent) :
	QObject(parent),
	m_textDocument(textDocument),
	m_ownDocument(textDocument == nullptr),
	m_backgroundColor(Qt::transparent),
	m_textColor(Qt::black)
{
	if (m_ownDocument)
		m_textDocument = new QTextDocument;
	// any change of the (shared) document's text: it no longer holds this frame's text as drawn
	connect(m_textDocument, &QTextDocument::contentsChange, this, [this]() { m_holdsDrawnText = false; });
}


TextFrame::~TextFrame() {
	if (m_ownDocument)
		delete m_textDocument;
}


void TextFrame::setText(const QString & html) {
	m_text = wholeHtml(html);
	emit changed();
}


QString TextFrame::wholeHtml(const QString & html) {
	// (the importer looks for exactly these texts, case and blanks as here)
	static const QString start = QStringLiteral("<!--StartFragment-->");
	static const QString end = QStringLiteral("<!--EndFragment-->");
	if (!html.contains(start) && !html.contains(end))
		return html;
	QString whole = html;
	whole.remove(start);
	whole.remove(end);
	return whole;
}


void TextFrame::setDefaultFont(const QFont & font) {
	m_textDocument->setDefaultFont(font);
}


QRectF TextFrame::frameRect(QPaintDevice * device, double width) {
	if (device == nullptr)
		return QRectF();
	return measures(device, width).m_rect;
}


QString TextFrame::layoutKey(QPaintDevice * device, double width) const {
	// the layout depends on the device's resolution and kind, not on which device it is
	const QTextOption option = m_textDocument->defaultTextOption();
	return QString("%1|%2|%3|%4|%5|%6|%7|%8|").arg(device->devType()).arg(device->logicalDpiX()).arg(device->logicalDpiY())
			.arg(width, 0, 'g', 17).arg(m_textDocument->defaultFont().toString(), m_textDocument->defaultStyleSheet())
			.arg(m_textDocument->indentWidth()).arg(int(option.alignment()) * 2 + (m_textDocument->useDesignMetrics() ? 1 : 0))
			+ m_text;
}


const TextFrame::Measures & TextFrame::measures(QPaintDevice * device, double width) {
	if (width <= 0)
		width = device->width();
	// the report asks for the height, the breaks and the blank lines of a text again and again
	// (every piece of every page it tries): laid out once for them all
	const QString key = layoutKey(device, width);
	if (m_measures.m_valid && m_measures.m_key == key)
		return m_measures;
	Measures m;
	m.m_tooTall = estimateTooTall(device, width);
	m_textDocument->documentLayout()->setPaintDevice(device);
	if (!m.m_tooTall)
		m.m_rect = measureText(m_text, width);
	if (!m.m_rect.isNull()) {
		m.m_lineBreaks = laidOutLineBreaks(device);
		m.m_rowLineBreaks = laidOutRowLineBreaks();
		m.m_blankLines = laidOutBlankLines();
	}
	m.m_key = key;
	m.m_valid = true;
	m_measures = std::move(m);
	return m_measures;
}


QRectF TextFrame::measureText(const QString & html, double width) const {
	if (html.isEmpty())
		return QRectF();
	m_textDocument->setTextWidth(width);
	m_textDocument->setDocumentMargin(0);
	TextFrameInformations::useReportWrap(m_textDocument);
	setDocumentHtml(html);
	return QRectF(0, 0, m_textDocument->idealWidth(), m_textDocument->documentLayout()->documentSize().height());
}


bool TextFrame::tooTall(QPaintDevice * device, double width) {
	return device != nullptr && measures(device, width).m_tooTall;
}


void TextFrame::copySettings(QTextDocument & doc) const {
	doc.setDefaultFont(m_textDocument->defaultFont());
	doc.setDefaultStyleSheet(m_textDocument->defaultStyleSheet());
	doc.setIndentWidth(m_textDocument->indentWidth());
	doc.setUseDesignMetrics(m_textDocument->useDesignMetrics());
	doc.setDefaultTextOption(m_textDocument->defaultTextOption());
	doc.setDocumentMargin(0);
}


namespace {

/*! Lowest resolution (dpi) a text's height is estimated at: a text that needs a lower one
	is taller than any layout anyway. */
const double LEAST_ESTIMATE_DPI = 2;

/*! Tables (cells' text frames) around a block, innermost first. */
std::vector<QTextTable *> tablesAround(const QTextBlock & b) {
	std::vector<QTextTable *> tables;
	for (QTextFrame * f = QTextCursor(b).currentFrame(); f != nullptr; f = f->parentFrame())
		if (QTextTable * t = qobject_cast<QTextTable *>(f))
			tables.push_back(t);
	return tables;
}

} // namespace


double TextFrame::heightBound(QTextDocument & doc, QPaintDevice * device) {
	const double unit = device->logicalDpiY() / 96.0;
	std::map<int, double> lineOfFormat;
	double bound = 0;
	for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
		double line = QFontMetricsF(QFont(b.charFormat().font(), device)).lineSpacing();
		double images = 0;
		for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
			const QTextFragment fragment = it.fragment();
			const QTextCharFormat cf = fragment.charFormat();
			auto known = lineOfFormat.find(fragment.charFormatIndex());
			if (known == lineOfFormat.end())
				known = lineOfFormat.emplace(fragment.charFormatIndex(), QFontMetricsF(QFont(cf.font(), device)).lineSpacing()).first;
			line = std::max(line, known->second);
			if (cf.isImageFormat()) {
				const QTextImageFormat image = cf.toImageFormat();
				double h = image.height();
				if (h <= 0)
					h = doc.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>().height();
				images += std::max(0.0, h) * unit * fragment.length();
			}
		}
		const QTextBlockFormat bf = b.blockFormat();
		if (bf.lineHeightType() == QTextBlockFormat::ProportionalHeight)
			line *= std::max(1.0, bf.lineHeight() / 100);
		else if (bf.lineHeightType() != QTextBlockFormat::SingleHeight)
			line += std::max(0.0, bf.lineHeight()) * unit;
		double around = std::max(0.0, bf.topMargin()) + std::max(0.0, bf.bottomMargin());
		for (const QTextTable * t : tablesAround(b)) {
			const QTextTableFormat tf = t->format();
			around += 2 * (std::max(0.0, tf.cellPadding()) + std::max(0.0, tf.cellSpacing()) + std::max(0.0, tf.border())
						   + std::max(0.0, tf.margin()) + std::max(0.0, tf.padding()));
		}
		// (each letter on a line: a letter wider than the line breaks off on its own)
		bound += (b.length() + 1) * line + images + around * unit;
	}
	// twice that: round-off, and what the estimate leaves out
	return 2 * bound;
}


bool TextFrame::estimateTooTall(QPaintDevice * device, double width) const {
	if (m_text.isEmpty())
		return false;
	// read without a layout (it would lay the html out at once)
	QTextDocument probe;
	copySettings(probe);
	probe.setHtml(m_text);
	const double bound = heightBound(probe, device);
	if (bound <= MOST_HEIGHT)
		return false;
	// at this resolution the text is at most half as tall as the layout takes
	const double scale = MOST_HEIGHT / 2 / bound;
	const double dpiX = device->logicalDpiX() * scale;
	const double dpiY = device->logicalDpiY() * scale;
	if (std::min(dpiX, dpiY) < LEAST_ESTIMATE_DPI)
		return true;
	QImage lowResolution(1, 1, QImage::Format_Mono);
	lowResolution.setDotsPerMeterX(int(std::lround(dpiX / 0.0254)));
	lowResolution.setDotsPerMeterY(int(std::lround(dpiY / 0.0254)));
	probe.documentLayout()->setPaintDevice(&lowResolution);
	TextFrameInformations::useReportWrap(&probe);
	probe.setTextWidth(std::max(1.0, width * dpiX / device->logicalDpiX()));
	fitDocument(&probe);
	return probe.documentLayout()->documentSize().height() * device->logicalDpiY() / dpiY > MOST_HEIGHT;
}


bool TextFrame::prepareDrawing(QPainter * painter, double width) {
	if (tooTall(painter->device(), width))
		return false;
	// the parts of a text over many pages: laid out once for all of them while the document
	// holds it as drawn last (else a long remark took a layout per page)
	const QString key = layoutKey(painter->device(), width);
	const bool laidOut = m_holdsDrawnText && key == m_drawnKey && m_textDocument->textWidth() == width
			&& m_textDocument->documentMargin() == 0.0 && m_textDocument->documentLayout()->paintDevice() == painter->device()
			&& m_textDocument->defaultTextOption().wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
	if (!laidOut) {
		m_textDocument->documentLayout()->setPaintDevice(painter->device());
		m_textDocument->setTextWidth(width);
		m_textDocument->setDocumentMargin(0);
		TextFrameInformations::useReportWrap(m_textDocument);
		setDocumentHtml(m_text);
		m_holdsDrawnText = true;
		m_drawnKey = key;
	}
	// the background goes under the whole text once: an opaque background behind each line
	// would paint over the descenders of the line above wherever a line reaches higher
	painter->setBackgroundMode(Qt::TransparentMode);
	painter->setPen(m_textColor);
	return true;
}


void TextFrame::setDocumentHtml(const QString & html) const {
	m_textDocument->setHtml(wholeHtml(html));
	fitDocument(m_textDocument);
}


void TextFrame::fitDocument(QTextDocument * doc) {
	// Qt lays a long text out in steps: an edit before the last step leaves the blocks below
	// it without lines (a paragraph after a preformatted row was neither measured nor printed),
	// so the layout is finished before the first edit
	doc->documentLayout()->documentSize();
	QPaintDevice * device = doc->documentLayout()->paintDevice();
	// the layout paints a list's marker a space left of the item's text, which stands at
	// the indent (indent steps of indentWidth pixels at 96 dpi, scaled to the device)
	const double scale = device != nullptr ? device->logicalDpiY() / 96.0 : 1.0;
	const double step = doc->indentWidth() * scale;
	if (step <= 0)
		return;
	std::map<QTextList *, int> indents;
	for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
		QTextList * list = b.textList();
		if (list == nullptr)
			continue;
		const QTextListFormat format = list->format();
		double marker = 0;
		for (const QTextCharFormat & cf : { b.charFormat(), QTextCursor(b).charFormat() }) {
			const QFontMetricsF metrics(device != nullptr ? QFont(cf.font(), device) : cf.font());
			const QString number = list->itemText(b);
			// (a bullet has no item text: it is a third of a line wide)
			const double item = number.isEmpty() ? metrics.lineSpacing() / 3 : metrics.horizontalAdvance(number);
			marker = std::max(marker, item + metrics.horizontalAdvance(QLatin1Char(' ')));
		}
		const double left = b.blockFormat().leftMargin();
		const int blockIndent = b.blockFormat().indent();
		const int needed = int(std::ceil((marker - left) / step - 1e-6)) - blockIndent;
		int & most = indents.emplace(list, format.indent()).first->second;
		most = std::max(most, needed);
	}
	for (const auto & li : indents) {
		QTextListFormat format = li.first->format();
		if (li.second > format.indent()) {
			format.setIndent(li.second);
			li.first->setFormat(format);
		}
	}
	fitToTextWidth(doc);
}


namespace {

/*! The tables of a frame and of the frames inside it. */
void collectTables(QTextFrame * frame, std::vector<QTextTable *> & tables) {
	for (QTextFrame * child : frame->childFrames()) {
		if (QTextTable * table = qobject_cast<QTextTable *>(child))
			tables.push_back(table);
		collectTables(child, tables);
	}
}

/*! Most times an image is scaled down: each time by the text width over its widest line. */
const int IMAGE_FIT_STEPS = 4;

} // namespace


void TextFrame::fitToTextWidth(QTextDocument * doc) {
	const double width = doc->textWidth();
	if (width <= 0)
		return;
	// preformatted lines (a row of readings) wrap like any other line: one edit, laid out once
	QTextCursor edit(doc);
	edit.beginEditBlock();
	for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
		if (b.blockFormat().nonBreakableLines()) {
			QTextBlockFormat format = b.blockFormat();
			format.setNonBreakableLines(false);
			QTextCursor(b).setBlockFormat(format);
		}
	edit.endEditBlock();
	std::vector<QTextTable *> tables;
	collectTables(doc->rootFrame(), tables);
	QAbstractTextDocumentLayout * layout = doc->documentLayout();
	for (QTextTable * table : tables) {
		QTextTableFormat format = table->format();
		bool fixed = format.width().type() == QTextLength::FixedLength;
		for (const QTextLength & c : format.columnWidthConstraints())
			fixed = fixed || c.type() == QTextLength::FixedLength;
		// (a table inside a cell is laid out with its cell: measured after its outer table)
		if (!fixed || layout->frameBoundingRect(table).right() <= width + 0.5)
			continue;
		// the widths in screen pixels keep their proportions within the text's width
		if (format.width().type() == QTextLength::FixedLength)
			format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
		QVector<QTextLength> columns = format.columnWidthConstraints();
		double sum = 0;
		for (const QTextLength & c : columns)
			sum += c.type() == QTextLength::FixedLength ? c.rawValue() : 0;
		for (QTextLength & c : columns)
			if (c.type() == QTextLength::FixedLength)
				c = sum > 0 ? QTextLength(QTextLength::PercentageLength, 100 * c.rawValue() / sum) : QTextLength();
		format.setColumnWidthConstraints(columns);
		table->setFormat(format);
	}
	// an image wider than the text: scaled down until its line fits
	for (int step = 0; step < IMAGE_FIT_STEPS && doc->idealWidth() > width + 0.5; ++step) {
		bool scaled = false;
		// (the widths of the lines before the step; laid out again once, at its end)
		edit.beginEditBlock();
		for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
			const QTextLayout * lines = b.layout();
			double widest = 0;
			for (int i = 0; lines != nullptr && i < lines->lineCount(); ++i)
				widest = std::max(widest, lines->lineAt(i).naturalTextWidth());
			if (widest <= width + 0.5)
				continue;
			const double factor = width / widest;
			for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
				const QTextFragment fragment = it.fragment();
				if (!fragment.charFormat().isImageFormat())
					continue;
				QTextImageFormat image = fragment.charFormat().toImageFormat();
				QSizeF size(image.width(), image.height());
				if (size.width() <= 0 || size.height() <= 0) {
					const QImage shown = doc->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
					if (!shown.isNull())
						size = shown.size();
				}
				if (size.width() <= 0 || size.height() <= 0)
					continue;
				image.setWidth(size.width() * factor);
				image.setHeight(size.height() * factor);
				QTextCursor cursor(doc);
				cursor.setPosition(fragment.position());
				cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
				cursor.setCharFormat(image);
				scaled = true;
			}
		}
		edit.endEditBlock();
		if (!scaled)
			break;
	}
}


void TextFrame::fillBackground(QPainter * painter, const QRectF & rect) const {
	if (m_backgroundColor.alpha() > 0)
		painter->fillRect(rect, m_backgroundColor);
}


void TextFrame::drawFrame(QPainter * painter, const QPointF & pos, double width) {
	if (painter == nullptr || painter->device() == nullptr)
		return;
	painter->save();
	if (!prepareDrawing(painter, width)) {
		painter->restore();
		return;
	}
	painter->translate(pos);
	fillBackground(painter, QRectF(QPointF(0, 0), m_textDocument->size()));
	m_textDocument->drawContents(painter);
	painter->restore();
}


std::vector<double> TextFrame::lineBreaks(QPaintDevice * device, double width) {
	if (device == nullptr)
		return {};
	return measures(device, width).m_lineBreaks;
}


std::vector<double> TextFrame::laidOutLineBreaks(QPaintDevice * device) const {
	std::vector<double> breaks;
	QAbstractTextDocumentLayout * layout = m_textDocument->documentLayout();
	// the empty blocks the document keeps around a table report tops inside the table:
	// a break of the text outside tables within a table moves to the table's bottom
	std::vector<std::pair<double, double>> tables;
	for (QTextBlock b = m_textDocument->begin(); b.isValid(); b = b.next())
		if (QTextTable * table = QTextCursor(b).currentTable()) {
			const QRectF r = layout->frameBoundingRect(table);
			tables.emplace_back(r.top(), r.bottom());
		}
	auto outsideTables = [&tables](double y) {
		for (const auto & t : tables)
			if (t.first + 0.5 < y && y < t.second - 0.5)
				return t.second;
		return y;
	};
	for (QTextBlock b = m_textDocument->begin(); b.isValid(); b = b.next()) {
		const QTextLayout * lines = b.layout();
		if (lines == nullptr)
			continue;
		const QTextCursor cursor(b);
		if (QTextTable * table = cursor.currentTable()) {
			// the first block of a row's first cell stands for the row: the break lies above
			// its padding and the borders between the rows (which both parts draw)
			const QTextTableCell cell = table->cellAt(cursor);
			if (cell.column() != 0 || cell.firstPosition() != b.position())
				continue;
			const QTextTableFormat format = table->format();
			const double unit = device->logicalDpiY() / 96.0;
			breaks.push_back(layout->blockBoundingRect(b).top() - (format.cellPadding() + 2 * format.border()) * unit);
			continue;
		}
		const double origin = layout->blockBoundingRect(b).top() - lines->boundingRect().top();
		// a line may reach into the next one (leading below 0): break at line tops
		for (int i = 0; i < lines->lineCount(); ++i)
			breaks.push_back(outsideTables(origin + lines->lineAt(i).y()));
	}
	// nothing above the first line or row
	std::sort(breaks.begin(), breaks.end());
	breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
	if (!breaks.empty())
		breaks.erase(breaks.begin());
	return breaks;
}


double TextFrame::widestWord(QPaintDevice * device) {
	if (device == nullptr || m_text.isEmpty())
		return 0;
	m_textDocument->documentLayout()->setPaintDevice(device);
	m_textDocument->setDocumentMargin(0);
	// every word on a line of its own, none broken: the widest line is the widest word
	TextFrameInformations::useWordWrap(m_textDocument);
	m_textDocument->setTextWidth(1);
	m_textDocument->setHtml(m_text);
	const double widest = m_textDocument->idealWidth();
	TextFrameInformations::useReportWrap(m_textDocument);
	return widest;
}


void TextFrame::keepOneOfEachLetter(QTextDocument * doc) {
	// what each block drops: its letters (grapheme clusters) of a text and format held before
	// by a block of its format in its cell
	std::vector<std::pair<int, int>> dropped;
	typedef std::tuple<QString, int, int, const QTextTable *, int, int> Letter;
	std::set<Letter> seen;
	for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
		const QString text = b.text();
		if (text.isEmpty())
			continue;
		const QTextCursor at(b);
		const QTextTable * table = at.currentTable();
		const QTextTableCell cell = table != nullptr ? table->cellAt(at) : QTextTableCell();
		const int row = table != nullptr ? cell.row() : -1;
		const int column = table != nullptr ? cell.column() : -1;
		// (a paragraph that keeps nothing goes with the break before it)
		const QTextBlock before = b.previous();
		const bool removable = table == nullptr && b.textList() == nullptr && before.isValid()
				&& QTextCursor(before).currentFrame() == at.currentFrame() && QTextCursor(before).currentTable() == nullptr;
		const size_t droppedBefore = dropped.size();
		bool kept = false;
		// the format of each position of the block
		std::vector<int> formats(size_t(text.size()), -1);
		for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
			const QTextFragment fragment = it.fragment();
			const int from = std::max(0, fragment.position() - b.position());
			const int to = std::min(text.size(), fragment.position() + fragment.length() - b.position());
			for (int i = from; i < to; ++i)
				formats[size_t(i)] = fragment.charFormatIndex();
		}
		QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
		int start = 0;
		while (start < text.size()) {
			int end = letters.toNextBoundary();
			if (end <= start)
				end = text.size();
			if (!seen.insert(Letter(text.mid(start, end - start), formats[size_t(start)], b.blockFormatIndex(), table, row, column)).second) {
				const int from = b.position() + start;
				if (!dropped.empty() && dropped.back().second == from)
					dropped.back().second = b.position() + end;
				else
					dropped.emplace_back(from, b.position() + end);
			}
			else
				kept = true;
			start = end;
		}
		if (!kept && removable && dropped.size() > droppedBefore && dropped[droppedBefore].first == b.position())
			dropped[droppedBefore].first = b.position() - 1;
	}
	if (dropped.empty())
		return;
	QTextCursor cursor(doc);
	cursor.beginEditBlock();
	for (auto d = dropped.rbegin(); d != dropped.rend(); ++d) {
		cursor.setPosition(d->first);
		cursor.setPosition(d->second, QTextCursor::KeepAnchor);
		cursor.removeSelectedText();
	}
	cursor.endEditBlock();
}


double TextFrame::leastBrokenWidth(QPaintDevice * device) {
	if (device == nullptr || m_text.isEmpty())
		return 0;
	// kept for every frame alike: by the device's kind and resolution, the settings and the text
	const QString key = "least|" + layoutKey(device, 0);
	double least = 0;
	if (TextFrameInformations::measuredWidth(key, least))
		return least;
	// Every letter on a line of its own where nothing else stands wider (at word boundaries
	// the layout would count whole words in its least width). Laid out so, a long text is as
	// many lines as letters (and a table cell that tall takes the layout minutes): the least
	// width is that of the widest letter, image or table, and a block that holds each of its
	// letters once in each format has the lines of the same widths. Laid out on a document of
	// its own, with the shared one's settings.
	QTextDocument doc;
	copySettings(doc);
	// (unwrapped while the letters are dropped: one line a block)
	doc.setTextWidth(-1);
	doc.setHtml(m_text);
	keepOneOfEachLetter(&doc);
	doc.documentLayout()->setPaintDevice(device);
	TextFrameInformations::useAnywhereWrap(&doc);
	doc.setTextWidth(1);
	fitDocument(&doc);
	least = doc.idealWidth();
	TextFrameInformations::keepMeasuredWidth(key, least);
	return least;
}


std::vector<std::pair<double, double>> TextFrame::blankLines(QPaintDevice * device, double width) {
	if (device == nullptr)
		return {};
	return measures(device, width).m_blankLines;
}


std::vector<std::pair<double, double>> TextFrame::laidOutBlankLines() const {
	std::vector<std::pair<double, double>> blank;
	for (const BlockLines & bl : blockLines()) {
		// (a table's cells are cut by its rows' breaks only)
		if (QTextCursor(bl.m_block).currentTable() != nullptr)
			continue;
		const QTextLayout * lines = bl.m_block.layout();
		const QString text = bl.m_block.text();
		for (int i = 0; i < lines->lineCount(); ++i) {
			const QTextLine line = lines->lineAt(i);
			// a line of blanks and line separators only
			if (!text.mid(line.textStart(), line.textLength()).trimmed().isEmpty())
				continue;
			const double top = bl.m_origin.y() + line.y();
			// down to the next line's top (lines may reach into each other)
			const double bottom = i + 1 < lines->lineCount() ? bl.m_origin.y() + lines->lineAt(i + 1).y() : top + line.height();
			blank.emplace_back(top, bottom);
		}
	}
	std::sort(blank.begin(), blank.end());
	return blank;
}


std::vector<TextFrame::BlockLines> TextFrame::blockLines() const {
	std::vector<BlockLines> list;
	QAbstractTextDocumentLayout * layout = m_textDocument->documentLayout();
	for (QTextBlock b = m_textDocument->begin(); b.isValid(); b = b.next()) {
		const QTextLayout * lines = b.layout();
		if (lines == nullptr)
			continue;
		const QPointF origin = layout->blockBoundingRect(b).topLeft() - lines->boundingRect().topLeft();
		BlockLines bl{ b, origin, origin.y(), origin.y(), origin.y() };
		if (lines->lineCount() > 0) {
			const QTextLine last = lines->lineAt(lines->lineCount() - 1);
			bl.m_top = origin.y() + lines->lineAt(0).y();
			bl.m_lastTop = origin.y() + last.y();
			bl.m_bottom = bl.m_lastTop + last.height();
		}
		list.push_back(bl);
	}
	return list;
}


std::vector<double> TextFrame::rowLineBreaks(QPaintDevice * device, double width) {
	if (device == nullptr)
		return {};
	return measures(device, width).m_rowLineBreaks;
}


std::vector<double> TextFrame::laidOutRowLineBreaks() const {
	std::vector<double> breaks;
	typedef std::pair<const QTextTable *, int> RowKey;
	std::map<RowKey, std::vector<std::pair<double, double>>> rows;
	std::set<RowKey> spanned;
	for (const BlockLines & bl : blockLines()) {
		const QTextCursor cursor(bl.m_block);
		const QTextTable * table = cursor.currentTable();
		if (table == nullptr)
			continue;
		const QTextTableCell cell = table->cellAt(cursor);
		const RowKey key(table, cell.row());
		if (cell.rowSpan() > 1)
			spanned.insert(key);
		const QTextLayout * lines = bl.m_block.layout();
		for (int i = 0; i < lines->lineCount(); ++i) {
			const double top = bl.m_origin.y() + lines->lineAt(i).y();
			rows[key].emplace_back(top, top + lines->lineAt(i).height());
		}
	}
	for (const auto & row : rows)
		if (spanned.count(row.first) == 0)
			LineBreaks::addRowBreaks(row.second, breaks);
	LineBreaks::sortUnique(breaks);
	return breaks;
}


double TextFrame::tableBorderReach(QPaintDevice * device) const {
	double border = 0;
	for (QTextBlock b = m_textDocument->begin(); b.isValid(); b = b.next())
		if (const QTextTable * table = QTextCursor(b).currentTable())
			border = std::max(border, table->format().border());
	return 2 * border * device->logicalDpiY() / 96.0;
}


void TextFrame::drawPart(QPainter * painter, const QPointF & pos, double width, double from, double to) {
	if (painter == nullptr || painter->device() == nullptr || to <= from)
		return;
	painter->save();
	if (!prepareDrawing(painter, width)) {
		painter->restore();
		return;
	}
	const QSizeF size = m_textDocument->size();
	const double bottom = std::min(to, size.height());
	const QRectF part(0, from, size.width(), std::max(0.0, bottom - from));
	painter->translate(pos.x(), pos.y() - from);
	fillBackground(painter, part);
	// the borders below the last table row of the part reach past it: drawn on both pages
	painter->setClipRect(part.adjusted(0, 0, 0, tableBorderReach(painter->device())), Qt::IntersectClip);

	// The whole document clipped to the part, so that it looks as the text printed in one
	// piece (list numbers, table borders and padding). The layout also draws the last line
	// above its clip rectangle in a block the clip cuts and a line that reaches into it from
	// above, which a PDF would hold as hidden text: its clip starts below such lines, and the
	// blocks it leaves out then are drawn line by line, each line in the part it starts in.
	const double eps = 0.5;
	const std::vector<BlockLines> blocks = blockLines();
	double clipTop = from + 1;
	bool cut = false;
	for (const BlockLines & bl : blocks) {
		// empty blocks (those the document keeps around a table) draw nothing
		if (bl.m_block.text().isEmpty())
			continue;
		if (bl.m_lastTop < from - eps)
			clipTop = std::max(clipTop, bl.m_bottom + 1);
		else if (bl.m_top < from - eps) {
			clipTop = std::max(clipTop, bl.m_bottom + 1);
			cut = true;
		}
	}
	// beside a cut block (a row of a table): every block that starts above the clip
	for (bool grown = cut; grown;) {
		grown = false;
		for (const BlockLines & bl : blocks) {
			if (!bl.m_block.text().isEmpty() && bl.m_top < clipTop && bl.m_bottom + 1 > clipTop) {
				clipTop = bl.m_bottom + 1;
				grown = true;
			}
		}
	}
	QAbstractTextDocumentLayout * layout = m_textDocument->documentLayout();
	QAbstractTextDocumentLayout::PaintContext context;
	context.palette.setColor(QPalette::Text, painter->pen().color());
	// below: the layout also draws the first line under its clip in a table cell the clip
	// nears, so the clip ends just below the top of the part's last line
	double lastTop = -1;
	for (const BlockLines & bl : blocks) {
		const QTextLayout * lines = bl.m_block.layout();
		for (int i = 0; i < lines->lineCount(); ++i) {
			const double y = bl.m_origin.y() + lines->lineAt(i).y();
			if (y >= from - eps && y < to - eps)
				lastTop = std::max(lastTop, y);
		}
	}
	// (still a band below the clip's top: the borders of a cut row's cells are drawn with it)
	const double clipBottom = std::min(bottom - 1, std::max(lastTop, clipTop) + 1);
	context.clip = QRectF(0, clipTop, size.width(), std::max(0.0, clipBottom - clipTop));
	if (context.clip.height() > 0)
		layout->draw(painter, context);
	for (const BlockLines & bl : blocks) {
		if (bl.m_bottom + 1 > clipTop || bl.m_lastTop < from - eps)
			continue;
		const QTextLayout * lines = bl.m_block.layout();
		for (int i = 0; i < lines->lineCount(); ++i) {
			const QTextLine line = lines->lineAt(i);
			const double y = bl.m_origin.y() + line.y();
			if (y >= from - eps && y < to - eps)
				line.draw(painter, bl.m_origin);
		}
	}
	painter->restore();
}

} // namespace QtExt
