/*
 * A scroll area that sizes itself from the page it holds. Its size hints report the page's height
 * plus the frame, and an event filter on the page asks for new geometry whenever the page's layout
 * changes.
 */
#include "PageScrollArea.h"

#include <QEvent>
#include <QScrollBar>

PageScrollArea::PageScrollArea(QWidget * parent) :
	QScrollArea(parent)
{
	setWidgetResizable(true);
	setFrameShape(QFrame::NoFrame);
	setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
	setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}


void PageScrollArea::setPage(QWidget * page) {
	setWidget(page);
	// The filter is installed only here. A page given through setWidget alone would not have its
	// layout requests followed by eventFilter.
	page->installEventFilter(this);
}


QSize PageScrollArea::minimumSizeHint() const {
	QSize s = QScrollArea::minimumSizeHint();
	if (widget() != nullptr) {
		const QSize page = widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
		// (a window as low as the page and narrower than it scrolls the few pixels of the bar)
		s.setHeight(page.height() + 2*frameWidth());
	}
	return s;
}


QSize PageScrollArea::sizeHint() const {
	if (widget() == nullptr)
		return QScrollArea::sizeHint();
	const QSize page = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
	return QSize(page.width() + 2*frameWidth(),
				 page.height() + horizontalScrollBar()->sizeHint().height() + 2*frameWidth());
}


bool PageScrollArea::eventFilter(QObject * watched, QEvent * event) {
	if (watched == widget() && event->type() == QEvent::LayoutRequest)
		updateGeometry();
	return QScrollArea::eventFilter(watched, event);
}
