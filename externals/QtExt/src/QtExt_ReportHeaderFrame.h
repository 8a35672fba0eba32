#ifndef QtExt_ReportHeaderFrameH
#define QtExt_ReportHeaderFrameH

#include <memory>

#include <QPixmap>
#include <QString>

#include "QtExt_ReportFrameBase.h"

class QTextLayout;

namespace QtExt {

/*! Page header: the first text on the left, the second on the right, the logo
	between them (scaled to the text height), a rule below. The second text keeps its
	width up to half the line; the first is elided to the room beside it. A notice, when
	set, stands whole on the lines below the texts and above the rule on every page
	(broken inside a word wider than the page).
*/
class ReportHeaderFrame : public ReportFrameBase {
public:
	/*! Where the two (elided) texts go in a frame. */
	struct TextLayout {
		QRectF	m_textRect;
		QString	m_text;
		QRectF	m_text2Rect;
		QString	m_text2;
	};

	ReportHeaderFrame(Report * report, QTextDocument * textDocument);

	/*! Layout of the two texts in a frame on a device. */
	TextLayout textLayout(QPaintDevice * device, const QRectF & frame) const;
	/*! The notice laid out on a device at a width, its lines from y = 0; null without notice. */
	std::unique_ptr<QTextLayout> noticeLayout(QPaintDevice * device, double width) const;

	void update(QPaintDevice * device, double width) override;
	void draw(QPainter * painter, const QRectF & frame) override;

	QString		m_headerText;
	QString		m_headerText2;
	QPixmap		m_logo;
	/*! Said on every page below the texts (bold, dark red); empty: none. */
	QString		m_notice;
};

} // namespace QtExt

#endif // QtExt_ReportHeaderFrameH
