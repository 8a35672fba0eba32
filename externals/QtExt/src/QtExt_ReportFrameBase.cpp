/*
 * Default behaviour shared by every report frame: no break positions or line breaks, no repeated
 * header, zero least width and content down to the frame's full height. A part is drawn by
 * painting the whole frame shifted up and clipped, so a subclass with its own layout only
 * overrides what it needs.
 */
#include "QtExt_ReportFrameBase.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>

#include "QtExt_Table.h"

namespace QtExt {

ReportFrameBase::ReportFrameBase(Report * report, QTextDocument * textDocument) :
	m_report(report),
	m_textDocument(textDocument)
{
}


ReportFrameBase::~ReportFrameBase() = default;


std::vector<double> ReportFrameBase::breakPositions() const {
	return std::vector<double>();
}


std::vector<double> ReportFrameBase::lineBreaks() const {
	return std::vector<double>();
}


double ReportFrameBase::contentBottom() const {
	return m_frameRect.height();
}


double ReportFrameBase::repeatedHeight(double /*from*/) const {
	return 0;
}


double ReportFrameBase::leastWidth() const {
	return 0;
}


double ReportFrameBase::shownFrom(double from) const {
	return from;
}


void ReportFrameBase::drawPart(QPainter * painter, const QRectF & rect, double from, double /*to*/) {
	painter->save();
	painter->setClipRect(rect, Qt::IntersectClip);
	// Moving the frame's top up by from puts frame position from at the top of rect, and the clip
	// hides everything outside rect, so to is not needed here.
	draw(painter, QRectF(rect.left(), rect.top() - from, rect.width(), m_frameRect.height()));
	painter->restore();
}


double ReportFrameBase::lineSpacing(QPaintDevice * device) const {
	return QFontMetricsF(m_textDocument->defaultFont(), device).lineSpacing();
}


double ReportFrameBase::ruleWidth(QPaintDevice * device) {
	return Table::deviceFactorFor(device);
}

} // namespace QtExt
