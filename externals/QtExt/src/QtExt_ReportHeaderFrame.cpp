/*
 * Lays out and paints the page header. update() sizes the frame from the line spacing plus the
 * notice height, and draw() rebuilds the same pieces for the painter's device. textLayout() places
 * the two texts on the first line, and noticeLayout() wraps the notice below them with the rule
 * under it. The notice height in update() matches the one in draw() only when both use the same
 * width.
 */
#include "QtExt_ReportHeaderFrame.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>

namespace QtExt {

ReportHeaderFrame::ReportHeaderFrame(Report * report, QTextDocument * textDocument) :
	ReportFrameBase(report, textDocument)
{
}


void ReportHeaderFrame::update(QPaintDevice * device, double width) {
	// one text line, the notice's lines, a rule and half a line of space below it
	const std::unique_ptr<QTextLayout> notice = noticeLayout(device, width);
	const double noticeHeight = notice != nullptr ? notice->boundingRect().height() : 0;
	// The 1.5 lines hold the text line, the rule 0.1 line below it and the rest as space. For
	// example, a spacing of 20 with a two-line notice of 20 per line gives 30 + 40 = 70.
	m_frameRect = QRectF(0, 0, width, 1.5 * lineSpacing(device) + noticeHeight);
}


std::unique_ptr<QTextLayout> ReportHeaderFrame::noticeLayout(QPaintDevice * device, double width) const {
	if (m_notice.isEmpty())
		return nullptr;
	QFont font(m_textDocument->defaultFont(), device);
	font.setBold(true);
	std::unique_ptr<QTextLayout> layout(new QTextLayout(m_notice, font, device));
	QTextOption option;
	// a word wider than the page breaks: the notice is never cut off
	option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
	layout->setTextOption(option);
	layout->beginLayout();
	double y = 0;
	for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
		// A width of at least 1 is used even for a zero or negative frame width, and each line is
		// stacked directly below the previous one from y = 0.
		line.setLineWidth(std::max(1.0, width));
		line.setPosition(QPointF(0, y));
		y += line.height();
	}
	layout->endLayout();
	return layout;
}


ReportHeaderFrame::TextLayout ReportHeaderFrame::textLayout(QPaintDevice * device, const QRectF & frame) const {
	const QFontMetricsF metrics(m_textDocument->defaultFont(), device);
	const double line = metrics.lineSpacing();
	TextLayout layout;
	double room = frame.width();
	if (!m_headerText2.isEmpty()) {
		// The second text gets at most half the width. Its real width, plus an em of gap
		// (metrics.height()), is taken from the room left for the first text: in a 300 frame, a
		// 60-wide second text with a 12 em leaves 228.
		layout.m_text2 = metrics.elidedText(m_headerText2, Qt::ElideRight, frame.width()/2);
		const double w = std::min(frame.width()/2, metrics.horizontalAdvance(layout.m_text2));
		layout.m_text2Rect = QRectF(frame.right() - w, frame.top(), w, line);
		room = std::max(0.0, room - w - metrics.height());
	}
	layout.m_text = metrics.elidedText(m_headerText, Qt::ElideRight, room);
	layout.m_textRect = QRectF(frame.left(), frame.top(), std::min(room, metrics.horizontalAdvance(layout.m_text)), line);
	return layout;
}


void ReportHeaderFrame::draw(QPainter * painter, const QRectF & frame) {
	QPaintDevice * device = painter->device();
	const double line = lineSpacing(device);
	const QRectF textRect(frame.left(), frame.top(), frame.width(), line);
	const TextLayout layout = textLayout(device, frame);
	painter->save();
	painter->setFont(m_textDocument->defaultFont());
	painter->drawText(layout.m_textRect, Qt::AlignLeft | Qt::AlignVCenter, layout.m_text);
	if (!layout.m_text2.isEmpty())
		painter->drawText(layout.m_text2Rect, Qt::AlignRight | Qt::AlignVCenter, layout.m_text2);
	if (!m_logo.isNull()) {
		// The logo fits within a third of the width and one line height, keeping its aspect ratio,
		// and is centred on the first line between the two texts.
		QSizeF logoSize = QSizeF(m_logo.size()).scaled(QSizeF(frame.width() / 3, line), Qt::KeepAspectRatio);
		QRectF logoRect(QPointF(0, 0), logoSize);
		logoRect.moveCenter(textRect.center());
		painter->drawPixmap(logoRect, m_logo, QRectF(m_logo.rect()));
	}
	double noticeHeight = 0;
	if (const std::unique_ptr<QTextLayout> notice = noticeLayout(device, frame.width())) {
		painter->save();
		painter->setPen(QColor(0xa0, 0, 0));
		notice->draw(painter, QPointF(frame.left(), frame.top() + line));
		painter->restore();
		noticeHeight = notice->boundingRect().height();
	}
	QPen pen = painter->pen();
	pen.setWidthF(ruleWidth(device));
	painter->setPen(pen);
	// The rule sits 0.1 line below the text line and below any notice, inside the height update()
	// reserves.
	const double y = frame.top() + 1.1 * line + noticeHeight;
	painter->drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
	painter->restore();
}

} // namespace QtExt
