#include "Sci_LegendItem.h"

#include <algorithm>

namespace SCI {

LegendItem::LegendItem() {
	setMargin(4);
	setBorderDistance(0);
}


double LegendItem::fitWidth(double width, uint maxColumns) {
	const uint entries = uint(std::max(1, int(plotItems().size())));
	uint columns = maxColumns > 0 ? std::min(maxColumns, entries) : entries;
	// the borders towards the canvas edges stay free on both sides
	const double room = width - 2 * borderDistance();
	auto needed = [this](uint cols) {
		setMaxColumns(cols);
		return double(QwtPlotLegendItem::geometry(QRectF(0, 0, 1e6, 1e6)).width());
	};
	double w = needed(columns);
	const double before = QwtPlotLegendItem::geometry(QRectF(0, 0, 1e6, 1e6)).height();
	while (w > room && columns > 1)
		w = needed(--columns);
	// one column still too wide: a smaller font (icons and spacing keep their size)
	for (int i = 0; i < 8 && w > room && room > 0; ++i) {
		QFont f = font();
		const double size = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 0.75;
		const double smaller = std::max(1.0, size * std::max(0.5, room / w) * 0.97);
		if (smaller >= size)
			break;
		f.setPointSizeF(smaller);
		setFont(f);
		w = needed(columns);
	}
	return QwtPlotLegendItem::geometry(QRectF(0, 0, 1e6, 1e6)).height() - before;
}


QRect LegendItem::geometry(const QRectF & canvasRect) const {
	QRect r = QwtPlotLegendItem::geometry(canvasRect);
	const Qt::Alignment a = alignment();
	// Qwt keeps the border distance from the aligned sides (the margin lies inside the
	// frame): the offsets are the whole distance
	const int dx = m_hOffset - borderDistance();
	const int dy = m_vOffset - borderDistance();
	if (a & Qt::AlignLeft)
		r.translate(dx, 0);
	else if (a & Qt::AlignRight)
		r.translate(-dx, 0);
	if (a & Qt::AlignTop)
		r.translate(0, dy);
	else if (a & Qt::AlignBottom)
		r.translate(0, -dy);
	return r;
}

} // namespace SCI
