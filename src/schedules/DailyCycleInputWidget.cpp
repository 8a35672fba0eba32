/*
 * Edits the 24 hourly values of a daily cycle in two linked views: a graphics scene where each
 * hour has a slot, a bar, a value line and a draggable node, and a two-column table of hours and
 * values. A node drag goes through nodeMoved into m_values and the table. A typed value is parsed
 * in tableValueEdited: a refused text stays marked in its cell, and an accepted value updates
 * m_values and the axis. Both paths emit valueChanged. updateAxisRange rounds the axis to a step
 * derived from the values without narrowing it inside the configured minimum and maximum, and
 * layoutGraph recomputes the geometry on every resize and show. m_positioning is set while the
 * code moves nodes, so nodeMoved ignores those moves.
 */
#include "DailyCycleInputWidget.h"

#include <algorithm>
#include <cmath>

#include <QBrush>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLinearGradient>
#include <QPen>
#include <QTextDocument>
#include <QScrollBar>
#include <QTableWidget>

#include <QtExt_UserNumber.h>

#include "Edge.h"
#include "Node.h"
#include "TypedCellDelegate.h"
#include "UnkeptInput.h"

namespace {
// LEFT is the x origin of the plot area and also the width left of it for the axis numbers and the
// rotated unit; TOP is the gap above the area.
const double LEFT = 50;
const double TOP = 10;
// smallest scale of the unit label that stays readable
const double MIN_UNIT_SCALE = 0.6;
}


DailyCycleInputWidget::DailyCycleInputWidget(QWidget * parent) :
	QWidget(parent)
{
	QHBoxLayout * lay = new QHBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	m_view = new QGraphicsView(this);
	m_table = new QTableWidget(this);
	lay->addWidget(m_view, 1);
	lay->addWidget(m_table);

	m_view->setMinimumSize(350, 130);
	m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
	m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);

	m_table->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
	// One row per hour: column 0 holds the fixed hour text and column 1 the value.
	m_table->setRowCount(24);
	m_table->setColumnCount(2);
	m_table->horizontalHeader()->hide();
	m_table->verticalHeader()->hide();
	const QFontMetrics fm(m_table->font());
	m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
	// Each row is one text line high, so all 24 hours fit with little scrolling.
	m_table->verticalHeader()->setDefaultSectionSize(fm.lineSpacing());
	m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
	// The first column fits the widest hour text and is at least 40 px. The table width is fixed
	// at twice that plus a scroll bar, so the stretched value column matches the time column.
	const int a = std::max(40, fm.horizontalAdvance("100:00"));
	m_table->horizontalHeader()->resizeSection(0, a);
	m_table->horizontalHeader()->setStretchLastSection(true);
	m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	const int tableWidth = 2*a + m_table->verticalScrollBar()->sizeHint().width();
	m_table->setMinimumWidth(tableWidth);
	m_table->setMaximumWidth(tableWidth);
	for (int i = 0; i < 24; ++i) {
		QTableWidgetItem * item = new QTableWidgetItem(tr("%1:00").arg(i, 2, 10, QChar('0')));
		item->setTextAlignment(Qt::AlignCenter);
		// Hour cells are enabled but neither editable nor selectable.
		item->setFlags(Qt::ItemIsEnabled);
		m_table->setItem(i, 0, item);
	}

	// margins for the hour labels right of and below the plot area
	m_rightMargin = std::max(m_rightMargin, fm.horizontalAdvance("24:00")/2 + 15);
	m_bottomMargin = std::max(m_bottomMargin, 2*int(1.2*fm.lineSpacing()));

	// itemChanged also fires when code sets a cell's text, so code that writes cells blocks the
	// table's signals first (setValues, nodeMoved, markRefused).
	connect(m_table, &QTableWidget::itemChanged, this, &DailyCycleInputWidget::tableValueEdited);
	// a value typed as its cell shows it (rounded to six digits) counts as typed
	TypedCellDelegate * cells = new TypedCellDelegate(m_table);
	m_table->setItemDelegateForColumn(1, cells);
	// typedAsShown has no item change to report, so the lambda sends the cell's item down the same
	// edit path.
	connect(cells, &TypedCellDelegate::typedAsShown, this, [this](const QModelIndex & index) {
		tableValueEdited(m_table->item(index.row(), index.column()));
	});

	m_scene = new QGraphicsScene(this);
	m_view->setScene(m_scene);
	// The first plot area comes from the view's size at construction; layoutGraph recomputes it
	// once the view has its real size.
	const double w = m_view->width() - LEFT - m_rightMargin;
	const double p = m_view->height() - TOP - m_bottomMargin;
	m_plotArea = QRectF(LEFT, TOP, w, p);
	m_frame = m_scene->addRect(m_plotArea, QPen(Qt::black), Qt::NoBrush);
	m_frame->setZValue(0);
	m_positioning = false;
	// The filter makes a resize of the view itself, not only of this widget, lay out the graph
	// again.
	m_view->installEventFilter(this);
}


void DailyCycleInputWidget::setup(const QString & unit, double minValue, double maxValue,
								   const QString & belowMinimumMessage)
{
	m_belowMinimumMessage = belowMinimumMessage;
	// The configured minimum is also the lower acceptance limit and the axis floor:
	// updateAxisRange can extend the axis below it but never raise the axis minimum above it.
	m_axisMinimum = m_minimumValue = m_lowerLimit = minValue;
	m_axisMaximum = m_maximumValue = maxValue;
	m_unit = unit;
	m_table->setHorizontalHeaderLabels(QStringList() << tr("Time") << unit);
	layoutGraph();
}


void DailyCycleInputWidget::setValues(const std::vector<double> & values) {
	m_values = values;
	// Padded or cut to exactly 24 hours; missing hours become 0.
	m_values.resize(24, 0.0);
	{
		// showing values is no edit: a cell left selected must not take another hour's value
		const QSignalBlocker block(m_table);
		for (int i = 0; i < 24; ++i) {
			// a refused text stays until it is taken, reverted or dropped
			const QTableWidgetItem * shown = m_table->item(i, 1);
			// A cell holding refused text is skipped so the user's text and its mark survive a
			// reload; every other value cell gets a fresh item.
			if (shown != nullptr && !shown->data(UnkeptInput::RefusedTextRole).toString().isEmpty())
				continue;
			QTableWidgetItem * item = new QTableWidgetItem(QtExt::formatUserNumber(m_values[size_t(i)]));
			item->setTextAlignment(Qt::AlignCenter);
			m_table->setItem(i, 1, item);
		}
	}
	updateAxisRange();
	positionHourItems();
}


void DailyCycleInputWidget::setName(const QString & name) {
	m_table->setAccessibleName(name);
}


void DailyCycleInputWidget::setMaximumValue(double maxValue) {
	// Exact equality skips the relayout when the same maximum is set again.
	if (maxValue == m_maximumValue)
		return;
	// The axis maximum is reset as well, and updateAxisRange may then widen it again to fit the
	// values.
	m_axisMaximum = m_maximumValue = maxValue;
	updateAxisRange();
	layoutGraph();
}


void DailyCycleInputWidget::nodeMoved(Node * node, const QPointF & position) {
	if (m_positioning)
		return;
	// A drag clears the table selection, so a value typed later is not copied to hours that were
	// selected earlier.
	m_table->clearSelection();
	// valueOfY already rounds to 0.01 and clamps to the axis, and a dragged value is also capped
	// at m_upperLimit.
	const double v = std::min(valueOfY(position.y()), m_upperLimit);
	const size_t i = size_t(node->m_index);
	if (v != m_values[i]) {
		m_values[i] = v;
		QTableWidgetItem * item = m_table->item(int(i), 1);
		if (item != nullptr) {
			const QSignalBlocker block(m_table);
			item->setText(QtExt::formatUserNumber(v));
			// the dragged value replaces a text refused before
			markRefused(item, QString());
		}
		emit valueChanged();
	}
	if (m_bars.isEmpty())
		return;
	// Only this hour's bar and line follow the drag; the axis range is not recomputed during a
	// drag.
	const double y = yOfValue(v, false);
	const double s = slotWidth();
	// The bar runs from the value line down to the plot bottom, in item coordinates whose x starts
	// at 0; positionHourItems supplies the x offset.
	m_bars[int(i)]->setRect(0, y, s, m_plotArea.bottom() - y);
	m_valueLines[int(i)]->setLine(0, y, s, y);
}


void DailyCycleInputWidget::tableValueEdited(QTableWidgetItem * item) {
	// Column 0 holds read-only hour text, so only value cells are parsed.
	if (item == nullptr || item->column() != 1)
		return;
	const int r = item->row();
	double v = 0;
	const QtExt::UserNumberStatus status = QtExt::parseUserNumber(item->text(), v);
	// a refused text stays visible, marked with its reason, and the hour keeps its value
	if (status != QtExt::UserNumberStatus::Valid) {
		markRefused(item, QtExt::refusedNumberMessage(item->text()));
		return;
	}
	// Limits are checked after parsing; a value outside them is refused and the hour keeps its
	// stored value.
	if (v < m_lowerLimit) {
		markRefused(item, m_belowMinimumMessage.isEmpty()
			? tr("Values below %L1 are not accepted.").arg(m_lowerLimit) : m_belowMinimumMessage);
		return;
	}
	if (v > m_upperLimit) {
		markRefused(item, m_belowMinimumMessage.isEmpty()
			? tr("Values above %L1 are not accepted.").arg(m_upperLimit) : m_belowMinimumMessage);
		return;
	}
	markRefused(item, QString());
	// An unchanged value still clears a refusal but emits nothing.
	if (v != m_values[size_t(r)]) {
		m_values[size_t(r)] = v;
		updateAxisRange();
		emit valueChanged();
	}
	// a value typed into one cell of a selection goes to all selected hours
	QList<QTableWidgetItem *> others;
	for (QTableWidgetItem * sel : m_table->selectedItems())
		if (sel != item && sel->column() == 1)
			others.append(sel);
	m_table->clearSelection();
	// These setText calls are not blocked, so each re-enters tableValueEdited through itemChanged
	// and validates and stores the value for its own hour. The selection is cleared first so the
	// copy does not repeat.
	for (QTableWidgetItem * other : others)
		other->setText(QtExt::formatUserNumber(v));
}


void DailyCycleInputWidget::markRefused(QTableWidgetItem * item, const QString & message) {
	// Signals are blocked so that marking the item does not re-enter tableValueEdited through
	// itemChanged.
	const QSignalBlocker block(m_table);
	// the report gives the cell the refused look and its withdrawal the cell's own
	UnkeptInput::markCell(item, message);
}


void DailyCycleInputWidget::resizeEvent(QResizeEvent * event) {
	// A null event, from a direct call, only triggers the relayout.
	if (event != nullptr)
		QWidget::resizeEvent(event);
	layoutGraph();
}


bool DailyCycleInputWidget::eventFilter(QObject * watched, QEvent * event) {
	// Every event is passed on; the filter only adds a relayout when the view is resized.
	if (watched == m_view && event->type() == QEvent::Resize)
		layoutGraph();
	return QWidget::eventFilter(watched, event);
}


void DailyCycleInputWidget::showEvent(QShowEvent * event) {
	QWidget::showEvent(event);
	// At show time the view has its final size, which the constructor could not know.
	layoutGraph();
}


double DailyCycleInputWidget::slotWidth() const {
	// Example: a plot area 480 px wide gives 20 px per hour.
	return m_plotArea.width()/24;
}


double DailyCycleInputWidget::yOfValue(double v, bool clamp) const {
	if (clamp)
		v = std::min(std::max(v, m_axisMinimum), m_axisMaximum);
	// A linear map with the axis minimum at the bottom. For axis 0..100 on a 200 px area with
	// bottom 210, value 25 lands at y 160. Without clamping, values outside the axis land outside
	// the area.
	return m_plotArea.bottom() - (v - m_axisMinimum)/(m_axisMaximum - m_axisMinimum)*m_plotArea.height();
}


double DailyCycleInputWidget::valueOfY(double y) const {
	// The inverse of yOfValue, rounded to two decimals and clamped to the axis; y 160 on the same
	// area gives 25.00.
	const double v = (m_plotArea.bottom() - y)/m_plotArea.height()*(m_axisMaximum - m_axisMinimum) + m_axisMinimum;
	const double rounded = std::floor(v*100 + 0.5)/100;
	return std::min(std::max(rounded, m_axisMinimum), m_axisMaximum);
}


void DailyCycleInputWidget::layoutGraph() {
	const double W = m_view->width();
	const double H = m_view->height();
	m_plotArea = QRectF(LEFT, TOP, W - LEFT - m_rightMargin, H - TOP - m_bottomMargin);
	m_frame->setRect(m_plotArea);
	m_scene->setSceneRect(0, 0, W - 2, H - 2);
	// Items are created once, at the first layout; later layouts only move them.
	if (m_nodes.isEmpty())
		createItems();

	const double Yb = m_plotArea.bottom();
	const double P = m_plotArea.height();
	for (int i = 0; i < 2; ++i) {
		// a wide number (1e+07) is shrunk into the left margin instead of being cut off
		const QRectF r = m_axisLabels[i]->boundingRect();
		// Example: an 80 px wide label with LEFT 50 is scaled to 48/80 = 0.6.
		const double scale = std::min(1.0, (LEFT - 2)/r.width());
		m_axisLabels[i]->setScale(scale);
		// Labels are right-aligned 2 px left of the plot; the maximum (index 0) is centred on the
		// top edge and the minimum on the bottom edge.
		m_axisLabels[i]->setPos(LEFT - scale*r.width() - 2, (i == 0 ? TOP : Yb) - scale*r.height()/2);
	}
	// the unit runs upwards beside the axis between the two numbers; a long one is shrunk to fit
	const double numberHeight = m_axisLabels[0]->boundingRect().height()*m_axisLabels[0]->scale();
	const double free = std::max(P - numberHeight, 10.0);
	// The text may be at most free/0.6 wide, so scaling it to fit never goes below MIN_UNIT_SCALE;
	// a longer unit is elided instead.
	setUnitLabelText(free/MIN_UNIT_SCALE);
	const QRectF r = m_unitLabel->boundingRect();
	// Example: 120 px free and a text 150 px wide give a scale of 0.8.
	const double scale = std::min(1.0, free/r.width());
	m_unitLabel->setScale(scale);
	// rotation and scale keep the text's right end (its transform origin) in place
	const QPointF origin(LEFT - 2 - scale*r.height()/2, TOP + numberHeight/2 + (free - scale*r.width())/2);
	// The position is the origin minus the text's right-middle point, which is its transform
	// origin.
	m_unitLabel->setPos(origin - QPointF(r.width(), r.height()/2));

	// All hour labels show while slots are at least 40 px wide; otherwise only every fourth (0:00,
	// 4:00, …). The closing 24:00 label always shows.
	const bool all = slotWidth() >= 40;
	for (int i = 0; i < 24; ++i)
		m_hourLabels[i]->setVisible(all || i % 4 == 0);
	m_hourLabels[24]->setVisible(true);
	positionHourItems();
}


void DailyCycleInputWidget::setUnitLabelText(double maxWidth) {
	// below the smallest readable scale the unit is elided instead of shrunk further
	const double margins = 2*m_unitLabel->document()->documentMargin();
	const QFontMetricsF fm(m_unitLabel->font());
	QString text = tr("%1").arg(m_unit);
	if (fm.horizontalAdvance(text) + margins > maxWidth)
		text = fm.elidedText(text, Qt::ElideRight, std::max(maxWidth - margins, 0.0));
	// The tooltip always holds the full unit, whether or not the text is elided.
	m_unitLabel->setToolTip(tr("%1").arg(m_unit));
	// Unchanged text skips resetting the item and its transform origin.
	if (text == m_unitLabel->toPlainText())
		return;
	m_unitLabel->setPlainText(text);
	const QRectF r = m_unitLabel->boundingRect();
	// The origin stays at the right-middle of the new text, so the position formula in layoutGraph
	// still holds.
	m_unitLabel->setTransformOriginPoint(r.width(), r.height()/2);
}


void DailyCycleInputWidget::createItems() {
	const double S = slotWidth();
	const double P = m_plotArea.height();
	const double Yb = m_plotArea.bottom();
	const bool positioning = m_positioning;
	// The flag is held while the nodes are placed and then restored, so any callback from these
	// placements is ignored.
	m_positioning = true;
	for (int i = 0; i < 24; ++i) {
		QLinearGradient gradient(0, 0, S, 0);
		gradient.setColorAt(0, QColor(220, 220, 255));
		gradient.setColorAt(1, QColor(245, 245, 255));
		// Slots are drawn at 0,0 and moved with setPos. Bars and lines have their y in scene
		// coordinates and x from 0, and positionHourItems places them horizontally.
		QGraphicsRectItem * slot = m_scene->addRect(0, 0, S, P, QPen(Qt::black), QBrush(gradient));
		slot->setPos(LEFT + i*S, TOP);
		slot->setZValue(0);
		m_hourSlots.append(slot);

		QColor barColor(125, 125, 125);
		barColor.setAlpha(60);
		QGraphicsRectItem * bar = m_scene->addRect(0, 0, S, 0, Qt::NoPen, QBrush(barColor));
		bar->setZValue(1);
		m_bars.append(bar);

		QGraphicsLineItem * line = m_scene->addLine(0, 0, S, 0, QPen(Qt::black));
		line->setZValue(2);
		m_valueLines.append(line);

		// There are 25 edges for 24 nodes: an extra edge half a slot left of the plot comes before
		// hour 0, so node i sits between edges i and i+1. Edge i+1 runs from the middle of slot i
		// to the middle of slot i+1.
		if (i == 0) {
			Edge * e = new Edge(LEFT - S/2, TOP, LEFT + S/2);
			e->setZValue(1);
			m_scene->addItem(e);
			m_edges.append(e);
			QGraphicsTextItem * label = m_scene->addText(tr(" 0:00"));
			label->setZValue(3);
			m_hourLabels.append(label);
		}
		Edge * e = new Edge(LEFT + (i + 0.5)*S, TOP, LEFT + (i + 1.5)*S);
		e->setZValue(1);
		m_scene->addItem(e);
		m_edges.append(e);
		QGraphicsTextItem * label = m_scene->addText(tr("%1:00").arg(i + 1, 2, 10, QChar(' ')));
		label->setZValue(3);
		m_hourLabels.append(label);

		Node * node = new Node(m_edges[i], m_edges[i + 1]);
		node->m_index = i;
		// The drag area is read through a lambda, so a node always gets the current plot area
		// after relayouts.
		node->m_dragArea = [this]() { return m_plotArea; };
		node->m_dragged = [this](Node * n, const QPointF & p) { nodeMoved(n, p); };
		const double y = yOfValue(m_values[size_t(i)], true);
		node->setPos(LEFT + (i + 0.5)*S, y);
		bar->setRect(0, y, S, Yb - y);
		line->setLine(0, y, S, y);
		m_scene->addItem(node);
		node->m_programMove = false;
		m_nodes.append(node);
	}
	// the day closes on itself
	m_nodes[0]->m_wrapLine = m_edges[24];
	m_nodes[23]->m_wrapLine = m_edges[0];
	// Axis labels: index 0 holds the maximum (top) and index 1 the minimum (bottom).
	m_axisLabels.append(m_scene->addText(tr("%L1").arg(m_axisMaximum)));
	m_axisLabels.append(m_scene->addText(tr("%L1").arg(m_axisMinimum)));
	for (QGraphicsTextItem * label : m_axisLabels)
		label->setZValue(3);
	m_unitLabel = m_scene->addText(tr("%1").arg(m_unit));
	m_unitLabel->setZValue(3);
	const QRectF r = m_unitLabel->boundingRect();
	m_unitLabel->setTransformOriginPoint(r.width(), r.height()/2);
	// Rotated by -90 about its right-middle point, so the text reads upwards.
	m_unitLabel->setRotation(-90);
	for (Node * node : m_nodes)
		node->adjustLines(node->pos());
	m_positioning = positioning;
}


void DailyCycleInputWidget::positionHourItems() {
	if (m_nodes.isEmpty())
		return;
	const double S = slotWidth();
	const double P = m_plotArea.height();
	const double Yb = m_plotArea.bottom();
	for (int i = 0; i < 24; ++i) {
		const double y = yOfValue(m_values[size_t(i)], true);
		m_hourSlots[i]->setRect(0, 0, S, P);
		m_hourSlots[i]->setPos(LEFT + i*S, TOP);
		Node * node = m_nodes[i];
		// Both flags are set only around setPos, so this move counts as the program's and
		// nodeMoved ignores it; clearing them right away lets user drags count again.
		node->m_programMove = true;
		m_positioning = true;
		node->setPos(LEFT + (i + 0.5)*S, y);
		node->m_programMove = false;
		m_positioning = false;
		m_bars[i]->setRect(0, y, S, Yb - y);
		m_bars[i]->setPos(LEFT + i*S, 0);
		m_valueLines[i]->setLine(0, y, S, y);
		m_valueLines[i]->setPos(LEFT + i*S, 0);
		// Hour label i is centred on the left edge of slot i, 3 px below the plot.
		m_hourLabels[i]->setPos(LEFT + i*S - m_hourLabels[i]->boundingRect().width()/2, Yb + 3);
	}
	m_hourLabels[24]->setPos(LEFT + 24*S - m_hourLabels[24]->boundingRect().width()/2, Yb + 3);
	// The two outer edges reach half a slot beyond the plot on each side, where the wrapped day
	// continues; their outer x is recomputed from the new slot width.
	QLineF first = m_edges[0]->line();
	first.setP1(QPointF(LEFT - S/2, first.y1()));
	m_edges[0]->setLine(first);
	QLineF last = m_edges[24]->line();
	last.setP2(QPointF(LEFT + 24.5*S, last.y2()));
	m_edges[24]->setLine(last);
}


void DailyCycleInputWidget::updateAxisRange() {
	if (m_values.empty())
		return;
	const auto mm = std::minmax_element(m_values.begin(), m_values.end());
	const double lo = *mm.first;
	const double hi = *mm.second;
	// The spread divided by 10 gives a raw step, which is at least 0.1. Example: values 3..47 give
	// s 4.4 and p 1; 4.4 is not above 5 but is above 2, so the step is 2 and the axis becomes
	// 2..48 before the configured limits are applied.
	const double s = (hi - lo > 1 ? hi - lo : 1)/10;
	const double p = std::pow(10.0, std::floor(std::log10(s)));
	const double step = s > 5*p ? 5*p : (s > 2*p ? 2*p : p);
	const double lower = std::floor(lo/step)*step;
	const double upper = std::ceil(hi/step)*step;
	m_axisMinimum = std::min(lower, m_minimumValue);
	m_axisMaximum = std::max(upper, m_maximumValue);
	if (m_axisMaximum <= m_axisMinimum)
		m_axisMaximum = m_axisMinimum + step;	// never a zero-height axis
	// The labels exist only after createItems; until then they take the new range when they are
	// created.
	if (!m_axisLabels.isEmpty()) {
		m_axisLabels[1]->setPlainText(tr("%L1").arg(m_axisMinimum));
		m_axisLabels[0]->setPlainText(tr("%L1").arg(m_axisMaximum));
	}
	layoutGraph();
}
