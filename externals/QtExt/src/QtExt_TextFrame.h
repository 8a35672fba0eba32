#ifndef QtExt_TextFrameH
#define QtExt_TextFrameH

#include <utility>
#include <vector>

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QTextBlock>

class QTextDocument;
class QPaintDevice;
class QPainter;
class QFont;

namespace QtExt {

/*! A paragraph block of the report: an html text that measures itself for a width
	and paints itself at a position.
*/
class TextFrame : public QObject {
	Q_OBJECT
public:
	/*! Without a document the frame creates and owns one. */
	TextFrame(QTextDocument * textDocument, QObject * parent = nullptr);
	~TextFrame() override;

	/*! Sets the html; clipboard fragment markers in it are dropped (wholeHtml()). */
	void setText(const QString & html);
	const QString & text() const { return m_text; }
	void setBackgroundColor(const QColor & color) { m_backgroundColor = color; }
	void setTextColor(const QColor & color) { m_textColor = color; }
	void setDefaultFont(const QFont & font);

	/*! Laid-out bounding rectangle for a device; width <= 0 means the device width.
		A null device gives a null rectangle. */
	QRectF frameRect(QPaintDevice * device, double width);

	/*! (0, 0, ideal width, height) of the html laid out at the width; null for an empty text. */
	QRectF measureText(const QString & html, double width) const;

	/*! Most height of a laid-out text (device pixels; some 90 m of paper at 1200 dpi): the
		text layout places no line below some 8.4 million pixels (it runs without end there). */
	static constexpr double MOST_HEIGHT = 4194304;
	/*! Whether the text laid out on a device at a width (<= 0: the device's width) would be
		taller than MOST_HEIGHT: then it is not laid out (its rectangle is null, it has no
		breaks and paints nothing). Estimated at a resolution low enough to lay it out. */
	bool tooTall(QPaintDevice * device, double width);

	/*! Paints the text with its top-left at pos; nothing when the painter has no device. */
	void drawFrame(QPainter * painter, const QPointF & pos, double width);

	/*! Where the text may be broken, in the coordinates of the text laid out on a device
		at a width: the top of every laid-out line but the first, and of a table inside the
		text only the top edges of its rows (a row is never cut). */
	std::vector<double> lineBreaks(QPaintDevice * device, double width);
	/*! Where a row of a table inside the text may be cut when it is taller than a page
		(same coordinates): the tops of the lines of its cells that no other line of the
		row reaches over. */
	std::vector<double> rowLineBreaks(QPaintDevice * device, double width);
	/*! Width of the widest word of the text laid out on a device (device pixels): the
		narrowest width at which no word is broken; 0 for an empty text. */
	double widestWord(QPaintDevice * device);
	/*! Narrowest width of the text laid out on a device with its words broken where they are
		wider than the line (device pixels): its widest letter, image or table at its least.
		A text the user wrote (pasted html) is never wider at any wider width. */
	double leastBrokenWidth(QPaintDevice * device);
	/*! Lines of the text laid out on a device at a width that show nothing (an empty line
		between paragraphs), top and bottom in text coordinates, top to bottom. */
	std::vector<std::pair<double, double>> blankLines(QPaintDevice * device, double width);
	/*! Paints the part from..to (text coordinates) of the text laid out as a whole with
		from at pos: list numbers, table borders and backgrounds as in drawFrame. */
	void drawPart(QPainter * painter, const QPointF & pos, double width, double from, double to);

	QTextDocument * textDocument() const { return m_textDocument; }

	/*! The html without the clipboard fragment markers "<!--StartFragment-->" and
		"<!--EndFragment-->": given them, QTextDocument::setHtml keeps only what lies between
		the first two, and what a user stored around them (clipboard html as many programs
		store it) would be lost without a word. The markers are comments: nothing else changes. */
	static QString wholeHtml(const QString & html);

signals:
	void changed();

private:
	/*! Sets the html into the document and fits it (fitDocument). */
	void setDocumentHtml(const QString & html) const;
	/*! Widens the indent of every list whose numbers (or bullets) would stand left of the
		text's left edge on the document's device, then fits it to its width (fitToTextWidth). */
	static void fitDocument(QTextDocument * doc);
	/*! Fits what html may hold wider than the document's text width into it: preformatted
		and non-breaking lines wrap, a table of a fixed width or fixed column widths wider than
		the text takes the text's width, a wider image is scaled down. */
	static void fitToTextWidth(QTextDocument * doc);
	/*! Drops each letter (grapheme cluster) of a text and format that stands before in a
		block of the same format in the same cell (or outside tables): every other one, each on
		a line of its own, is as wide. A paragraph left empty outside tables and lists goes too
		(a long text at a large size would otherwise be more lines than the layout can place). */
	static void keepOneOfEachLetter(QTextDocument * doc);
	/*! Sets up the document for painting the text on the painter's device; false for a text
		too tall to lay out. */
	bool prepareDrawing(QPainter * painter, double width);
	/*! A document of its own with the settings of the shared one (margin 0), holding the html;
		not laid out yet. */
	void copySettings(QTextDocument & doc) const;
	/*! The text laid out at the width on the device, laid out at a resolution at which it
		is at most half MOST_HEIGHT tall: taller than MOST_HEIGHT at the device's. */
	bool estimateTooTall(QPaintDevice * device, double width) const;
	/*! More than the height of a document not laid out yet on a device: each letter on a
		line of its own in the block's largest font, its images and what tables add. */
	static double heightBound(QTextDocument & doc, QPaintDevice * device);
	/*! What a layout of the text on a device at a width measured. */
	struct Measures {
		/*! What the layout depends on (layoutKey). */
		QString											m_key;
		bool											m_valid = false;
		bool											m_tooTall = false;
		QRectF											m_rect;
		std::vector<double>								m_lineBreaks;
		std::vector<double>								m_rowLineBreaks;
		std::vector<std::pair<double, double>>			m_blankLines;
	};
	/*! The device's kind and resolution, the width, the document's settings and the text. */
	QString layoutKey(QPaintDevice * device, double width) const;
	/*! The measures of the text laid out on a device at a width (<= 0: the device's width),
		laid out only when the text, its settings, the device's resolution or the width changed. */
	const Measures & measures(QPaintDevice * device, double width);
	/*! lineBreaks(), rowLineBreaks() and blankLines() of the text the document holds laid out. */
	std::vector<double> laidOutLineBreaks(QPaintDevice * device) const;
	std::vector<double> laidOutRowLineBreaks() const;
	std::vector<std::pair<double, double>> laidOutBlankLines() const;
	/*! Top and bottom of the laid-out lines of a block and the origin of its lines. */
	struct BlockLines {
		QTextBlock	m_block;
		QPointF		m_origin;
		double		m_top;
		double		m_bottom;
		/*! Top of the last line (the block's top without lines). */
		double		m_lastTop;
	};
	std::vector<BlockLines> blockLines() const;
	/*! Height of the borders between two rows of the widest-bordered table of the text
		on a device (0 without tables). */
	double tableBorderReach(QPaintDevice * device) const;
	/*! Paints the background colour (if any) into rect. */
	void fillBackground(QPainter * painter, const QRectF & rect) const;

	QTextDocument *	m_textDocument;
	bool			m_ownDocument;
	QString			m_text;
	QColor			m_backgroundColor;
	QColor			m_textColor;
	/*! Of the last layout measured. */
	Measures		m_measures;
	/*! The document holds the text as last drawn (laid out under m_drawnKey), unchanged since. */
	bool			m_holdsDrawnText = false;
	QString			m_drawnKey;
};

} // namespace QtExt

#endif // QtExt_TextFrameH
