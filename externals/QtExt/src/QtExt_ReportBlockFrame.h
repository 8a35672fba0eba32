#ifndef QtExt_ReportBlockFrameH
#define QtExt_ReportBlockFrameH

#include <utility>
#include <vector>

#include <QRectF>
#include <QStringList>

#include "QtExt_ReportFrameBase.h"

namespace QtExt {

class Table;
class TextFrame;

/*! A report frame made of a column of blocks (html text frames and tables), each with a
	space above it, laid out again at every update and painted in the same order.

	Subclasses place their blocks in layoutBlocks() with placeText() and placeTable().
	A frame taller than a page breaks between the lines of its texts and between the rows
	of its tables (a continued table starts with its header rows), and after a text of
	more than one line or a table; a heading ("<h1>" to "<h4>") is never broken and stands on
	the page of the first line of what follows it; a one-line text stays with what follows, and
	so does a piece that shows nothing (the space between blocks, blank table rows). A
	table row or a row of a table in a text taller than a page breaks between text lines, and
	a one-line text that is no heading with what follows taller than a page below that text.
*/
class ReportBlockFrame : public ReportFrameBase {
public:
	/*! Whether a text's words count for the frame's least width. */
	enum Words {
		WholeWords,		///< the report's own words: a page narrower than one is refused
		BreakableWords	///< the user's text: a word wider than the line breaks, a wider table or image fits the line
	};

	ReportBlockFrame(Report * report, QTextDocument * textDocument);

	void update(QPaintDevice * device, double width) override;
	void draw(QPainter * painter, const QRectF & frame) override;
	std::vector<double> breakPositions() const override;
	std::vector<double> lineBreaks() const override;
	double contentBottom() const override;
	bool textTooTall() const override { return m_textTooTall; }
	QString tooLongText() const override { return m_tooLongText; }
	double repeatedHeight(double from) const override;
	/*! The widest of the blocks' least widths: a table's least width (with what the frame
		leaves beside it), a text's widest word, or where its words may break its widest letter
		(or what else it cannot narrow: the grid of a table of many columns). */
	double leastWidth() const override;
	/*! Below the empty text lines that begin at from. */
	double shownFrom(double from) const override;
	void drawPart(QPainter * painter, const QRectF & rect, double from, double to) override;

	/*! Tables placed by the last layout, in painting order. */
	std::vector<Table *> tables() const;
	/*! Html of the text blocks placed by the last layout, in painting order. */
	QStringList texts() const;

protected:
	/*! Places the blocks with place...() calls. */
	virtual void layoutBlocks() = 0;
	/*! False lets the frame take no room (nothing to show). */
	virtual bool hasContent() const { return true; }

	/*! Sets the html (white background), measures the block and places it below the
		previous one after the space. An empty text takes no room (its space neither); a text
		too tall to lay out neither, and the frame says so (textTooTall()). */
	void placeText(TextFrame * block, const QString & html, double spaceAbove, Words words = WholeWords);
	/*! Measures a table (built by the caller) at the given width (<= 0: the frame width)
		and places it after the space; a table holding a text longer than a cell holds is not
		laid out, and the frame says so (tooLongText()). */
	void placeTable(Table * table, double spaceAbove, double tableWidth = 0);
	/*! Tells a text too long to print, as a table cell holding it does (tooLongText(); the
		first one told stays). A frame tells a name it prints outside a table in this way. */
	void refuseTooLong(const QString & text) {
		if (m_tooLongText.isEmpty())
			m_tooLongText = text;
	}
	/*! Space below the last block that belongs to the frame's height. */
	void setBottomSpace(double space) { m_bottomSpace = space; }

	/*! Device and width of the running layout. */
	QPaintDevice * device() const { return m_device; }
	double width() const { return m_width; }
	/*! Table device factor of the running layout's device. */
	double deviceFactor() const { return m_deviceFactor; }

private:
	struct Block {
		TextFrame *			m_text;
		Table *				m_table;
		/*! Top in frame coordinates (below the space above). */
		double				m_top;
		QRectF				m_rect;
		/*! A heading: never broken, it stands on the page of what follows it. */
		bool				m_heading;
		/*! Least width of the frame for this block (device pixels). */
		double				m_leastWidth;
		double bottom() const { return m_top + m_rect.height(); }
	};

	/*! The breaks less those after which nothing shows up to the next break (the space
		between blocks, blank table rows): such a piece alone would make a page that shows
		nothing, it stays with the piece above. */
	std::vector<double> withoutBlankPieces(const std::vector<double> & breaks) const;
	/*! The breaks less those with only blank space between the heading above them and them. */
	std::vector<double> withoutHeadingsAlone(const std::vector<double> & breaks) const;
	/*! Stretches that show nothing (frame coordinates, sorted): the space between blocks,
		blank table rows and all below the last block. */
	std::vector<std::pair<double, double>> blankStretches() const;
	/*! Whether the stretches cover from..to without a gap. */
	static bool blankBetween(const std::vector<std::pair<double, double>> & blank, double from, double to);
	/*! Break positions inside a block, relative to its top (texts are laid out again). */
	std::vector<double> innerBreaks(const Block & b) const;
	/*! Next block top after a space. */
	double nextTop(double spaceAbove) const;
	/*! Block whose inside (not its edges) holds a frame position; null if none. */
	const Block * blockAround(double y) const;
	void drawBlockPart(QPainter * painter, const Block & b, const QRectF & rect, double from, double to, double shift);

	std::vector<Block>		m_blocks;
	double					m_bottomSpace = 0;
	/*! A text of the last layout was too tall to lay out (it was not placed). */
	bool					m_textTooTall = false;
	QString					m_tooLongText;
	QPaintDevice *			m_device = nullptr;
	double					m_width = 0;
	double					m_deviceFactor = 1;
};

} // namespace QtExt

#endif // QtExt_ReportBlockFrameH
