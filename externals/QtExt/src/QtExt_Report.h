#ifndef QtExt_ReportH
#define QtExt_ReportH

#include <vector>

#include <QFont>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include "QtExt_ReportFooterFrame.h"
#include "QtExt_ReportHeaderFrame.h"
#include "QtExt_TextProperties.h"

class QTextDocument;
class QPaintDevice;
class QPainter;
class QPrinter;

namespace QtExt {

class ReportFrameBase;

/*! A printable document: frames placed one below the other on pages, with a header
	at the top and a footer at the bottom of every page. A frame that does not fit on
	the rest of a page starts the next page; a frame taller than a whole page continues
	over as many pages as it needs, broken where the frame allows it (between lines of
	text, between table rows with the header rows repeated).
*/
class Report : public QObject {
	Q_OBJECT
public:
	explicit Report(QObject * parent = nullptr);
	~Report() override;

	/*! Appends a frame; the report takes ownership. */
	void addFrame(ReportFrameBase * frame);
	/*! Deletes all frames. */
	void clearFrames();

	/*! Header texts and logo; the footer text appears on every page beside the page number. */
	void setHeaderData(const QString & headerText, const QString & footerText, const QString & headerText2, const QPixmap & logo);
	void setDefaultFont(const QFont & font);

	/*! Lays the report out for the device and paints one page (1-based). Returns false,
		painting nothing, when the page cannot hold the report (fitsPage()). Throws
		BVX::Exception when painting on the device cannot begin. */
	bool print(QPaintDevice * device, int page, QFont font);

	/*! Lays the report out for the printer once and paints every page (or the printer's
		page range, clamped to the pages there are) with one painter. Returns the number of
		pages printed: 0 when the range lies past the last page, -1 when the page cannot hold
		the report (fitsPage()); nothing is printed then. Throws BVX::Exception when painting
		cannot begin. */
	virtual int print(QPrinter * printer, QFont font);

	/*! One piece of a frame on a page: frame coordinates from..to, painted in rect. */
	struct FramePart {
		int		m_page;
		QRect	m_rect;
		double	m_from;
		double	m_to;
	};

	/*! Layout pass; emits progress(i + 1) after frame i has been placed. The frames are
		placed only when the page holds the report (fitsPage()); else there are no pages. */
	void updateFrames(QPaintDevice * device);
	/*! Whether the body of the last layout's page (between header and footer) holds the
		report: high enough for a line of the report's font and every piece of a frame that no
		page end may cut (a frame that breaks at given positions needs room for its tallest
		piece between two of them, with the header rows it repeats there; any other frame may
		be cut at the page ends), and as wide as the widest frame's least width (its widest
		table unshrunk, its widest word unbroken); and no text of it too tall to lay out. */
	bool fitsPage() const { return fitsHeight() && fitsWidth() && fitsLength(); }
	/*! Whether every text of the report can be laid out at the body's width: none is
		taller than TextFrame::MOST_HEIGHT and no table cell holds more than
		Table::MOST_CELL_LETTERS letters (the frames that hold one are too large). */
	bool fitsLength() const { return !m_textTooTall && m_tooLongText.isEmpty(); }
	/*! The first text of the last layout longer than a table cell holds; empty if none. */
	const QString & tooLongText() const { return m_tooLongText; }
	bool fitsHeight() const { return m_bodyHeight > 0 && m_bodyHeight >= m_neededBodyHeight; }
	bool fitsWidth() const { return m_bodyWidth > 0 && m_bodyWidth >= m_neededBodyWidth; }
	/*! Height of the body of the last layout and the least height it needs (device pixels). */
	double bodyHeight() const { return m_bodyHeight; }
	double neededBodyHeight() const { return m_neededBodyHeight; }
	/*! Width of the body of the last layout and the least width it needs (device pixels). */
	double bodyWidth() const { return m_bodyWidth; }
	double neededBodyWidth() const { return m_neededBodyWidth; }
	/*! Frames (report order) whose least height or width the last layout's body does not
		have; empty when only a line of the font does not fit. */
	const std::vector<size_t> & framesTooLarge() const { return m_framesTooLarge; }
	/*! Lays the report out for the device and the font as print() does, without painting:
		whether the page holds it (fitsPage()); the page count is then pageCount(). */
	bool layOut(QPaintDevice * device, const QFont & font);
	/*! Paints header, footer and the frames of one page; emits progress(frames + i + 1). */
	void paintPage(QPainter * painter, int page);

	QTextDocument * textDocument() const { return m_textDocument; }
	int pageCount() const { return m_pageCount; }
	QSize pageSize() const { return m_pageSize; }
	double pixelsPerMM() const { return m_pixelsPerMM; }
	size_t frameCount() const { return m_frames.size(); }
	/*! Frame i in report order. */
	ReportFrameBase * frame(size_t i) const { return m_frames[i]; }
	/*! Rectangle and page of a frame's first part. */
	QRect frameRect(size_t i) const { return m_frameRects[i]; }
	int framePage(size_t i) const { return m_pageNumbers[i]; }
	/*! Parts of a frame in page order: one unless the frame is taller than a page. */
	const std::vector<FramePart> & frameParts(size_t i) const { return m_frameParts[i]; }
	QRect headerRect() const { return m_headerRect; }
	QRect footerRect() const { return m_footerRect; }
	ReportHeaderFrame & headerFrame() { return m_headerFrame; }
	ReportFooterFrame & footerFrame() { return m_footerFrame; }
	const TextProperties & textProperties() const { return m_textProperties; }
	const QString & styleSheet() const { return m_styleSheet; }

	// Spacings in device pixels and table borders, read by the frames.
	int		m_frameSpacing			= 20;
	int		m_headingSpacing		= 10;
	int		m_subHeadingSpacing		= 6;
	int		m_titleTopSpacing		= 10;
	int		m_titleBottomSpacing	= 10;
	int		m_frameTopSpacing		= 10;
	int		m_blockSpacing			= 10;
	int		m_legendSpacing			= 5;
	double	m_tableOuterBorderWidth	= 1.0;
	double	m_tableInnerBorderWidth	= 0.5;

signals:
	void progress(size_t value);

private:
	/*! Common start of both print operations: font, page size and layout. */
	void prepare(QPaintDevice * device, const QFont & font);
	/*! Least body height frame i needs: its tallest piece between two positions where it may
		break; 0 for a frame without such positions (it may be cut anywhere). */
	double tallestPiece(size_t i) const;
	/*! Line spacing of the report's font on a device. */
	double lineSpacingOn(QPaintDevice * device) const;
	/*! Places frame i, taller than the body, in parts from the free area on. */
	void placeInParts(size_t i, const QRect & body, QRect & freeArea, int & page);
	/*! Appends a part of frame i at the top of the free area and moves the area's top below it. */
	void addPart(size_t i, int page, QRect & freeArea, double from, double to, double height);

	QTextDocument *					m_textDocument;
	TextProperties					m_textProperties;
	double							m_pixelsPerMM = 1;
	QSize							m_pageSize;
	int								m_pageCount = 0;
	double							m_bodyHeight = 0;
	double							m_neededBodyHeight = 0;
	double							m_bodyWidth = 0;
	double							m_neededBodyWidth = 0;
	bool							m_textTooTall = false;
	QString							m_tooLongText;
	std::vector<size_t>				m_framesTooLarge;
	ReportHeaderFrame				m_headerFrame;
	ReportFooterFrame				m_footerFrame;
	std::vector<QRect>				m_frameRects;
	QRect							m_headerRect;
	QRect							m_footerRect;
	std::vector<int>				m_pageNumbers;
	std::vector<std::vector<FramePart>>	m_frameParts;
	std::vector<ReportFrameBase*>	m_frames;
	QString							m_styleSheet;
};

} // namespace QtExt

#endif // QtExt_ReportH
