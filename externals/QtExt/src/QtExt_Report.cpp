#include "QtExt_Report.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>

#include "QtExt_ReportFrameBase.h"

namespace QtExt {

namespace {

/*! Width below which the frames are laid out as on a page this wide (a page that narrow is
	refused): narrower, a table has no room for its grid. */
const double LEAST_LAYOUT_WIDTH_MM = 5;

/*! Name of the output a painter writes to, for error messages. */
std::string outputName(QPaintDevice * device) {
	if (device != nullptr && device->devType() == QInternal::Printer) {
		const QString file = static_cast<QPrinter *>(device)->outputFileName();
		if (!file.isEmpty())
			return file.toStdString();
		return static_cast<QPrinter *>(device)->printerName().toStdString();
	}
	return "paint device";
}


void beginPainter(QPainter & painter, QPaintDevice * device, const char * functionID) {
	if (!painter.begin(device))
		throw BVX::Exception(BVX::FormatText("Cannot print report to '%1'.").arg(outputName(device)), functionID);
}

/*! Releases the text document's paint device at the end of a print: the device (a printer
	of the caller) may be gone when the document is laid out next, for example when a new
	default font is set. */
struct DeviceRelease {
	QTextDocument * m_document;
	~DeviceRelease() { m_document->documentLayout()->setPaintDevice(nullptr); }
};

/*! Bottom of what a frame shows: below it lies blank space only. */
double shownBottom(const ReportFrameBase & frame) {
	return std::min(frame.frameRect().height(), frame.contentBottom());
}

/*! Where a frame may break, ascending: its preferred breaks and the breaks between lines of
	a row or box, then the bottom of what it shows. */
std::vector<double> anyBreaks(const ReportFrameBase & frame, const std::vector<double> & breaks) {
	std::vector<double> all = frame.lineBreaks();
	all.insert(all.end(), breaks.begin(), breaks.end());
	all.push_back(shownBottom(frame));
	std::sort(all.begin(), all.end());
	all.erase(std::unique(all.begin(), all.end()), all.end());
	return all;
}

} // namespace


Report::Report(QObject * parent) :
	QObject(parent),
	m_textDocument(new QTextDocument(this)),
	m_headerFrame(this, m_textDocument),
	m_footerFrame(this, m_textDocument)
{
}


Report::~Report() {
	clearFrames();
}


void Report::addFrame(ReportFrameBase * frame) {
	m_frames.push_back(frame);
	m_pageNumbers.push_back(0);
	m_frameRects.push_back(QRect());
	m_frameParts.emplace_back();
}


void Report::clearFrames() {
	for (ReportFrameBase * f : m_frames)
		delete f;
	m_frames.clear();
	m_pageNumbers.clear();
	m_frameRects.clear();
	m_frameParts.clear();
}


void Report::setHeaderData(const QString & headerText, const QString & footerText, const QString & headerText2, const QPixmap & logo) {
	m_headerFrame.m_headerText = headerText;
	m_headerFrame.m_headerText2 = headerText2;
	m_headerFrame.m_logo = logo;
	m_footerFrame.m_footerText = footerText;
}


void Report::setDefaultFont(const QFont & font) {
	m_textDocument->setDefaultFont(font);
	m_textProperties.m_font = font;
	// kept as text only: the default font already sizes body text
	m_styleSheet = QString("body { font-size:%1pt; }").arg(font.pointSize());
}


bool Report::layOut(QPaintDevice * device, const QFont & font) {
	const DeviceRelease release{ m_textDocument };
	prepare(device, font);
	return fitsPage();
}


void Report::prepare(QPaintDevice * device, const QFont & font) {
	m_textDocument->documentLayout()->setPaintDevice(device);
	setDefaultFont(font);
	m_pageSize = QSize(device->width(), device->height());
	m_pixelsPerMM = device->widthMM() > 0 ? double(m_pageSize.width()) / double(device->widthMM()) : 1.0;
	updateFrames(device);
}


bool Report::print(QPaintDevice * device, int page, QFont font) {
	const DeviceRelease release{ m_textDocument };
	prepare(device, font);
	if (!fitsPage())
		return false;
	QPainter painter;
	beginPainter(painter, device, "[Report::print]");
	paintPage(&painter, page);
	painter.end();
	return true;
}


int Report::print(QPrinter * printer, QFont font) {
	const DeviceRelease release{ m_textDocument };
	prepare(printer, font);
	if (!fitsPage())
		return -1;
	int first = 1;
	int last = m_pageCount;
	if (printer->fromPage() > 0) {
		first = std::max(first, printer->fromPage());
		last = std::min(last, printer->toPage() > 0 ? printer->toPage() : last);
	}
	// a range past the last page: no painter, else the printer gives a blank page
	if (first > last)
		return 0;
	// one painter for the whole document: each QPainter::begin on a PDF printer starts a new file
	QPainter painter;
	beginPainter(painter, printer, "[Report::print]");
	for (int page = first; page <= last; ++page) {
		if (page > first)
			printer->newPage();
		paintPage(&painter, page);
	}
	painter.end();
	return last - first + 1;
}


void Report::updateFrames(QPaintDevice * device) {
	m_textProperties.update(m_textDocument, device);
	const double pageWidth = m_pageSize.width();
	// a page narrower than this cannot hold a table's grid: the frames are measured on it
	const double leastLayoutWidth = LEAST_LAYOUT_WIDTH_MM * device->logicalDpiX() / 25.4;
	const double layoutWidth = std::max(pageWidth, leastLayoutWidth);

	if (m_headerFrame.isHidden()) {
		m_headerRect = QRect(0, 0, 0, 0);
	}
	else {
		m_headerFrame.update(device, layoutWidth);
		m_headerRect = m_headerFrame.frameRect().toRect();
	}
	if (m_footerFrame.isHidden()) {
		m_footerRect = QRect(0, m_pageSize.height(), 0, 0);
	}
	else {
		m_footerFrame.update(device, layoutWidth);
		m_footerRect = m_footerFrame.frameRect().toRect();
		m_footerRect.moveTop(m_pageSize.height() - m_footerRect.height());
	}

	const QRect body(0, m_headerRect.height(), m_pageSize.width(),
					 m_pageSize.height() - m_footerRect.height() - m_headerRect.height());
	// measured first: a page that cannot hold the report gets no slices
	m_bodyHeight = body.height();
	m_bodyWidth = pageWidth;
	// margins wider (higher) than a printer's paper leave no body, whatever size the printer
	// gives its page then
	if (device->devType() == QInternal::Printer) {
		const QPageLayout layout = static_cast<QPrinter *>(device)->pageLayout();
		if (layout.mode() == QPageLayout::StandardMode) {
			const int dpi = static_cast<QPrinter *>(device)->resolution();
			const QRect paper = layout.fullRectPixels(dpi);
			const QMargins margins = layout.marginsPixels(dpi);
			m_bodyWidth = std::min(m_bodyWidth, double(paper.width() - margins.left() - margins.right()));
			m_bodyHeight = std::min(m_bodyHeight, double(paper.height() - margins.top() - margins.bottom()
														 - m_headerRect.height() - m_footerRect.height()));
		}
	}
	m_neededBodyHeight = lineSpacingOn(device);
	m_neededBodyWidth = layoutWidth > pageWidth ? layoutWidth : 0;
	m_framesTooLarge.clear();
	m_textTooTall = false;
	m_tooLongText.clear();
	for (size_t i = 0; i < m_frames.size(); ++i) {
		m_frameParts[i].clear();
		m_frameRects[i] = QRect(0, 0, 0, 0);
		m_pageNumbers[i] = 0;
		if (m_frames[i]->isHidden())
			continue;
		m_frames[i]->update(device, layoutWidth);
		bool tooLarge = false;
		if (m_frames[i]->frameRect().height() > body.height()) {
			const double piece = tallestPiece(i);
			m_neededBodyHeight = std::max(m_neededBodyHeight, piece);
			tooLarge = piece > body.height();
		}
		const double least = m_frames[i]->leastWidth();
		m_neededBodyWidth = std::max(m_neededBodyWidth, least);
		m_textTooTall = m_textTooTall || m_frames[i]->textTooTall();
		const QString tooLong = m_frames[i]->tooLongText();
		if (m_tooLongText.isEmpty())
			m_tooLongText = tooLong;
		if (tooLarge || least > m_bodyWidth || m_frames[i]->textTooTall() || !tooLong.isEmpty())
			m_framesTooLarge.push_back(i);
	}
	m_pageCount = 0;
	if (!fitsPage())
		return;

	QRect freeArea = body;
	int page = 1;
	for (size_t i = 0; i < m_frames.size(); ++i) {
		ReportFrameBase * frame = m_frames[i];
		if (frame->isHidden())
			continue;
		const double h = frame->frameRect().height();
		if (h > body.height()) {
			placeInParts(i, body, freeArea, page);
		}
		else {
			if (h > freeArea.height()) {
				freeArea = body;
				++page;
			}
			addPart(i, page, freeArea, 0, h, h);
		}
		m_frameRects[i] = m_frameParts[i].front().m_rect;
		m_pageNumbers[i] = m_frameParts[i].front().m_page;
		emit progress(i + 1);
	}
	m_pageCount = page;
}


double Report::lineSpacingOn(QPaintDevice * device) const {
	return QFontMetricsF(m_textDocument->defaultFont(), device).lineSpacing();
}


double Report::tallestPiece(size_t i) const {
	const ReportFrameBase & frame = *m_frames[i];
	const std::vector<double> breaks = frame.breakPositions();
	if (breaks.empty() && frame.lineBreaks().empty())
		return 0;
	const std::vector<double> all = anyBreaks(frame, breaks);
	const double end = shownBottom(frame);
	double tallest = 0;
	double from = 0;
	for (double to : all) {
		// below the content: blank space, which a page end may cut
		if (to <= from || to > end)
			continue;
		tallest = std::max(tallest, (from > 0 ? frame.repeatedHeight(from) : 0) + to - from);
		from = to;
	}
	return tallest;
}


void Report::addPart(size_t i, int page, QRect & freeArea, double from, double to, double height) {
	m_frameParts[i].push_back(FramePart{ page, QRect(0, freeArea.top(), m_pageSize.width(), static_cast<int>(height)), from, to });
	freeArea.setTop(static_cast<int>(freeArea.top() + height));
}


void Report::placeInParts(size_t i, const QRect & body, QRect & freeArea, int & page) {
	const char * const FUNC_ID = "[Report::placeInParts]";
	ReportFrameBase * frame = m_frames[i];
	const double h = frame->frameRect().height();
	std::vector<double> breaks = frame->breakPositions();
	// a frame that names no break may be cut at the page ends
	const bool cutAnywhere = breaks.empty() && frame->lineBreaks().empty();
	const std::vector<double> lineBreaks = anyBreaks(*frame, breaks);
	breaks.push_back(shownBottom(*frame));
	std::sort(breaks.begin(), breaks.end());
	// what lies below this shows nothing: no page of its own
	const double shown = shownBottom(*frame) - 0.5;
	double from = 0;
	for (;;) {
		const double repeated = from > 0 ? frame->repeatedHeight(from) : 0;
		const double available = freeArea.height();
		if (repeated + h - from <= available) {
			addPart(i, page, freeArea, from, h, repeated + h - from);
			return;
		}
		// the lowest break that still fits below the repeated header
		auto lowestFitting = [&](const std::vector<double> & positions) {
			double to = from;
			for (double b : positions)
				if (b > from && repeated + b - from <= available)
					to = b;
			return to;
		};
		double to = lowestFitting(breaks);
		if (to > from) {
			// the piece after it needs more than a page anyway: start it here
			const auto next = std::upper_bound(breaks.begin(), breaks.end(), to + 0.5);
			const double nextBreak = next == breaks.end() ? h : *next;
			if (nextBreak - to > body.height())
				to = std::max(to, lowestFitting(lineBreaks));
		}
		if (to <= from && freeArea != body) {
			// the piece to the next break is taller than a whole page anyway: its lines begin here
			const auto next = std::upper_bound(breaks.begin(), breaks.end(), from + 0.5);
			if ((next == breaks.end() ? h : *next) - from > body.height())
				to = lowestFitting(lineBreaks);
			if (to <= from) {
				// nothing fits on the rest of this page: try a whole page
				freeArea = body;
				++page;
				continue;
			}
		}
		if (to <= from) {
			// no break within a whole page: between text lines, else at the page end
			to = lowestFitting(lineBreaks);
			if (to <= from && cutAnywhere)
				to = from + available - repeated;
			// (the page's fit was checked: a whole page holds a piece of at least a line)
			if (to < from + 1)
				throw BVX::Exception(BVX::FormatText("No page break fits the page in report frame #%1.").arg(int(i)), FUNC_ID);
		}
		addPart(i, page, freeArea, from, to, repeated + to - from);
		// an empty line at the top of the next page would show nothing: the page end takes it
		from = std::max(to, frame->shownFrom(to));
		if (from >= shown) {
			// the page counts as full: the next frame starts a new one
			freeArea.setTop(freeArea.bottom() + 1);
			return;
		}
		freeArea = body;
		++page;
	}
}


void Report::paintPage(QPainter * painter, int page) {
	if (!m_headerFrame.isHidden())
		m_headerFrame.draw(painter, QRectF(m_headerRect));
	if (!m_footerFrame.isHidden()) {
		m_footerFrame.m_pageNumber = page;
		m_footerFrame.m_pageCount = m_pageCount;
		m_footerFrame.draw(painter, QRectF(m_footerRect));
	}
	for (size_t i = 0; i < m_frames.size(); ++i) {
		if (m_frames[i]->isHidden())
			continue;
		bool painted = false;
		for (const FramePart & part : m_frameParts[i]) {
			if (part.m_page != page)
				continue;
			if (m_frameParts[i].size() == 1)
				m_frames[i]->draw(painter, QRectF(part.m_rect));
			else
				m_frames[i]->drawPart(painter, QRectF(part.m_rect), part.m_from, part.m_to);
			painted = true;
		}
		if (painted)
			emit progress(m_frames.size() + i + 1);
	}
}

} // namespace QtExt
