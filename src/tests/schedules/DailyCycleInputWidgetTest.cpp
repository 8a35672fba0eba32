/*
 * Checks the 24-hour DailyCycleInputWidget, which shows the same hourly values twice: as draggable
 * Node items in a graphics scene and as rows of a QTableWidget. Each test builds a widget through
 * Editor, which sizes it, calls setup with a unit and a range, shows it and lets pending events
 * run. The test then drives the widget through setValues, setMaximumValue, node drags done with
 * setPos, or text typed into column 1 of the table. It checks values(), the axis bounds, the cell
 * texts and how often valueChanged fired. nodesOf is how every test reaches the nodes in hour
 * order.
 */
#include <gtest/gtest.h>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QApplication>
#include <QTest>

#include <QtExt_RefusedInput.h>

#include "DailyCycleInputWidget.h"
#include "DatabaseTestFixture.h"
#include "Node.h"
#include "TypedNumbers.h"
#include "UnkeptInput.h"

namespace {

// Collects the scene's Node items by their type() tag and returns them sorted by m_index, so
// position h in the list is the node of hour h.
QList<Node *> nodesOf(DailyCycleInputWidget & w) {
	QList<Node *> nodes;
	for (QGraphicsItem * item : w.findChild<QGraphicsView *>()->scene()->items())
		if (item->type() == Node::Type)
			nodes.append(static_cast<Node *>(item));
	// QGraphicsScene::items() lists items in stacking order, not hour order, so without this sort
	// nodes[3] would not be hour 3.
	std::sort(nodes.begin(), nodes.end(), [](Node * a, Node * b) { return a->m_index < b->m_index; });
	return nodes;
}

/*! Editor of the given size, set up and shown. */
struct Editor {
	Editor(int width, int height, double minValue, double maxValue) {
		m_w.resize(width, height);
		m_w.setup("C", minValue, maxValue);
		m_w.show();
		// Runs the queued show and resize events so that plotArea() and the node positions match
		// the requested size before a test reads them.
		QCoreApplication::processEvents();
	}
	DailyCycleInputWidget m_w;
};

} // namespace


// Each case fills all 24 hours with m_lo, puts m_hi at hour 5, then changes the maximum. The axis
// must span both the range and the values. For example, range 0..30 with a peak of 37 gives an
// axis of 0..38, and a maximum lowered to 5 still leaves the axis at 18 because a value of 18 is
// shown.
TEST(DailyCycleInputWidget, axisRangeWidensToRoundedBoundsAroundTheConfiguredRange) {
	struct Case { double m_min, m_max, m_lo, m_hi, m_newMax, m_axisMin, m_axisMax; };
	const Case cases[] = {
		{10, 20, 18, 18, 20, 10, 20},	// values inside the range
		{0, 30, 0, 37, 30, 0, 38},		// step 2 above the range
		{0, 20, 0, 18, 5, 0, 18},		// lowered maximum, step 1
		{10, 20, 3.3, 15, 20, 3, 20},	// a value below the minimum widens downwards
	};
	for (const Case & c : cases) {
		// A fresh editor for each case, so no axis state from an earlier case carries over.
		Editor e(500, 200, c.m_min, c.m_max);
		std::vector<double> v(24, c.m_lo);
		v[5] = c.m_hi;
		e.m_w.setValues(v);
		e.m_w.setMaximumValue(c.m_newMax);
		EXPECT_DOUBLE_EQ(e.m_w.axisMinimum(), c.m_axisMin) << c.m_lo << ".." << c.m_hi;
		EXPECT_DOUBLE_EQ(e.m_w.axisMaximum(), c.m_axisMax) << c.m_lo << ".." << c.m_hi;
	}
}


// Both editors start with every hour at 12, so any value read after a drag comes only from the
// node's new position.
TEST(DailyCycleInputWidget, draggingGivesRoundedValuesInsideTheRangeOfEachEditor) {
	// two editors of different heights: each clamps against its own plot area
	Editor small(500, 150, 10, 20);
	Editor tall(700, 420, 0, 30);
	small.m_w.setValues(std::vector<double>(24, 12));
	tall.m_w.setValues(std::vector<double>(24, 12));
	for (Editor * e : {&small, &tall}) {
		const QRectF area = e->m_w.plotArea();
		const double lo = e->m_w.axisMinimum();
		const double hi = e->m_w.axisMaximum();
		QSignalSpy spy(&e->m_w, &DailyCycleInputWidget::valueChanged);
		QList<Node *> nodes = nodesOf(e->m_w);
		ASSERT_EQ(nodes.size(), 24);
		// Node 3 is moved 7 pixels right and to the middle of the plot. The value becomes the
		// middle of the axis, and x snaps back to the centre of slot 3. With a 480-pixel plot area
		// a slot is 20 pixels wide, so the centre lies at left + 70.
		nodes[3]->setPos(nodes[3]->x() + 7, area.center().y());
		EXPECT_DOUBLE_EQ(e->m_w.values()[3], (lo + hi)/2);
		EXPECT_NEAR(nodes[3]->x(), area.left() + 3.5*area.width()/24, 1e-9);	// only vertical moves
		// A drag far above the plot clamps to the axis maximum. The drag below the bottom then
		// clamps to the axis minimum.
		nodes[4]->setPos(nodes[4]->x(), area.top() - 100);
		EXPECT_DOUBLE_EQ(e->m_w.values()[4], hi);
		nodes[5]->setPos(nodes[5]->x(), area.bottom() + 100);
		EXPECT_DOUBLE_EQ(e->m_w.values()[5], lo);
		// One valueChanged for each of the three drags.
		EXPECT_EQ(spy.count(), 3);
		// The table follows a drag at once, showing the clamped value in the locale's number
		// format.
		EXPECT_EQ(e->m_w.findChild<QTableWidget *>()->item(4, 1)->text(), QString("%L1").arg(hi));
	}
}


TEST(DailyCycleInputWidget, draggedNodeReplacesATextTheCellRefused) {
	Editor e(700, 420, 0, 30);
	e.m_w.setValues(std::vector<double>(24, 12));
	QTableWidget * table = e.m_w.findChild<QTableWidget *>();
	// Makes the editor the active window so that the typed keys reach the table.
	QApplication::setActiveWindow(&e.m_w);
	GuiTest::typeIntoCell(table, table->model()->index(6, 1), "abc", Qt::Key_Return);
	ASSERT_EQ(table->item(6, 1)->text(), "abc");
	// A non-empty RefusedTextRole marks a cell that holds text the editor did not accept.
	ASSERT_FALSE(table->item(6, 1)->data(UnkeptInput::RefusedTextRole).toString().isEmpty());
	QList<Node *> nodes = nodesOf(e.m_w);
	ASSERT_EQ(nodes.size(), 24);
	// Dragging hour 6 above the plot gives 30, the top of the 0..30 axis. The cell's refused text
	// must be overwritten by that value and its refusal mark cleared.
	nodes[6]->setPos(nodes[6]->x(), e.m_w.plotArea().top() - 100);
	EXPECT_EQ(table->item(6, 1)->text(), QString("%L1").arg(30));
	EXPECT_TRUE(table->item(6, 1)->data(UnkeptInput::RefusedTextRole).toString().isEmpty());
}


TEST(DailyCycleInputWidget, hourLabelsThinOutBelowFortyPixelSlots) {
	for (int width : {500, 1400}) {
		Editor e(width, 200, 10, 20);
		const bool all = e.m_w.plotArea().width()/24 >= 40;
		EXPECT_EQ(all, width == 1400);
		QList<QGraphicsTextItem *> labels;
		for (QGraphicsItem * item : e.m_w.findChild<QGraphicsView *>()->scene()->items())
			if (QGraphicsTextItem * t = dynamic_cast<QGraphicsTextItem *>(item))
				if (t->toPlainText().endsWith(":00"))
					labels.append(t);
		// The labels are found by their ":00" ending; 25 are expected, one more than the number of
		// hours.
		ASSERT_EQ(labels.size(), 25);
		for (QGraphicsTextItem * t : labels) {
			const int hour = t->toPlainText().section(':', 0, 0).trimmed().toInt();
			// Below 40 pixels per slot only labels whose hour is a multiple of 4 stay visible, for
			// example 0, 4, 8 … 24.
			EXPECT_EQ(t->isVisible(), all || hour % 4 == 0) << hour;
		}
	}
}


TEST(DailyCycleInputWidget, typedValuesAreCheckedAndGoToTheWholeSelection) {
	Editor e(500, 200, 10, 20);
	e.m_w.setValues(std::vector<double>(24, 18));
	QTableWidget * table = e.m_w.findChild<QTableWidget *>();
	QSignalSpy spy(&e.m_w, &DailyCycleInputWidget::valueChanged);
	// Text, NaN, the infinities and empty text are each set on row 2 in turn; none may change the
	// stored 18.
	for (const char * text : {"warm", "nan", "inf", "-inf", ""}) {
		table->item(2, 1)->setText(text);
		// the refused text stays, marked with its reason; the hour keeps its value
		EXPECT_EQ(table->item(2, 1)->text(), text);
		EXPECT_TRUE(table->item(2, 1)->toolTip().contains("is not a number")) << text;
		EXPECT_DOUBLE_EQ(e.m_w.values()[2], 18) << text;
	}
	// Typing the stored value back clears the refusal tooltip. It changes no value, so the spy
	// stays at zero through the whole loop.
	table->item(2, 1)->setText("18");
	EXPECT_TRUE(table->item(2, 1)->toolTip().isEmpty());
	EXPECT_EQ(spy.count(), 0);

	table->item(6, 1)->setSelected(true);
	table->item(7, 1)->setSelected(true);
	table->item(8, 1)->setSelected(true);
	// Editing one cell of a selection writes the value to every selected hour: rows 6, 7 and 8
	// become 25, hour 9 keeps 18, and one signal is sent per hour.
	table->item(7, 1)->setText("25");
	for (int r : {6, 7, 8})
		EXPECT_DOUBLE_EQ(e.m_w.values()[size_t(r)], 25) << r;
	EXPECT_DOUBLE_EQ(e.m_w.values()[9], 18);
	EXPECT_EQ(spy.count(), 3);
	// The configured range is 10..20, yet 25 is stored and the axis is widened to show it.
	EXPECT_DOUBLE_EQ(e.m_w.axisMaximum(), 25);	// typed values are not limited, the axis widens
}


TEST(DailyCycleInputWidget, setValuesShowsTheValuesAsTheyAreAndEmitsNothing) {
	Editor e(500, 200, 10, 20);
	QSignalSpy spy(&e.m_w, &DailyCycleInputWidget::valueChanged);
	std::vector<double> v(24, 18.5);
	v[1] = 123456;
	v[2] = 0.000123456;
	v[3] = 18.1234567;		// more digits than the cell shows: kept, not rounded to the text
	e.m_w.setValues(v);
	EXPECT_EQ(spy.count(), 0);
	EXPECT_EQ(e.m_w.values(), v);
	EXPECT_EQ(e.m_w.findChild<QTableWidget *>()->item(3, 1)->text(), QString("%L1").arg(18.1235));
}


// Resizing and rescaling must reuse the existing scene items rather than build new ones, and must
// not count as edits.
TEST(DailyCycleInputWidget, layoutPassesOnlyMoveItems) {
	Editor e(500, 200, 10, 20);
	QGraphicsScene * scene = e.m_w.findChild<QGraphicsView *>()->scene();
	const QList<QGraphicsItem *> before = scene->items();
	const QList<Node *> nodes = nodesOf(e.m_w);
	const double y = nodes[0]->y();
	QSignalSpy spy(&e.m_w, &DailyCycleInputWidget::valueChanged);
	// Each size runs its layout through processEvents before the item count is compared with the
	// count before the resizes.
	for (QSize size : {QSize(900, 400), QSize(400, 160), QSize(1200, 300)}) {
		e.m_w.resize(size);
		QCoreApplication::processEvents();
		EXPECT_EQ(scene->items().size(), before.size());
	}
	e.m_w.setMaximumValue(40);
	QList<QGraphicsItem *> after = scene->items();
	QList<QGraphicsItem *> sortedBefore = before;
	// Both lists are sorted by pointer so that the comparison checks the same set of items
	// whatever their stacking order.
	std::sort(after.begin(), after.end());
	std::sort(sortedBefore.begin(), sortedBefore.end());
	EXPECT_EQ(after, sortedBefore);
	// Raising the maximum to 40 moves node 0 down, although hour 0's value stays 18 and no signal
	// fires.
	EXPECT_NE(nodes[0]->y(), y);
	EXPECT_EQ(spy.count(), 0);		// placements are no user edits
	EXPECT_DOUBLE_EQ(e.m_w.values()[0], 18);
}


// The long unit is drawn as a text item next to the axis. It is found by its tooltip, which holds
// the full unit, and the plot frame is found as the rectangle item at z value 0.
TEST(DailyCycleInputWidget, longUnitFitsBesideTheAxisShrunkOrElided) {
	const QString unit = "Number of occupants in the room";
	for (int height : {150, 420}) {
		DailyCycleInputWidget w;
		w.resize(700, height);
		w.setup(unit, 0, 10);
		w.show();
		QCoreApplication::processEvents();
		QGraphicsScene * scene = w.findChild<QGraphicsView *>()->scene();
		QGraphicsTextItem * label = nullptr;
		QRectF frame;
		for (QGraphicsItem * item : scene->items()) {
			if (item->toolTip() == unit)
				label = static_cast<QGraphicsTextItem *>(item);
			if (item->type() == QGraphicsRectItem::Type && item->zValue() == 0)
				frame = item->sceneBoundingRect();
		}
		ASSERT_NE(label, nullptr) << height;
		const QRectF r = label->sceneBoundingRect();
		// upright beside the plot and within its height, never below a readable size
		EXPECT_LE(r.width(), r.height()) << height;
		EXPECT_LE(r.height(), frame.height()) << height;
		EXPECT_GE(label->scale(), 0.6) << height;
		// At height 150 the text must be cut short with a trailing ellipsis (U+2026); at 420 the
		// full unit fits.
		if (height == 150)
			EXPECT_TRUE(label->toPlainText().endsWith(QChar(0x2026))) << label->toPlainText().toStdString();
		else
			EXPECT_EQ(label->toPlainText(), unit);
	}
}


// In each case the cell starts at 4 and m_value is the value expected after typing. A refused text
// leaves 4, no signal fires, and the cell keeps the text with a refusal colour and tooltip. Under
// German both '.' and ',' are read as decimal points, but "1.000" is refused as ambiguous; "-3" is
// under the lower bound 0, while 0 itself is taken.
TEST(DailyCycleInputWidget, typedCellsReadNumbersAsTheInputFieldsAndRefuseValuesBelowTheMinimum) {
	struct Case { QLocale::Language m_lang; const char * m_text; bool m_stored; double m_value; bool m_marked; };
	const Case cases[] = {
		{ QLocale::German, "12.5", true, 12.5, false },		// '.' as decimal point under German too
		{ QLocale::German, "12,5", true, 12.5, false },
		{ QLocale::German, "1.000", false, 4, true },		// a thousands group or a decimal point?
		{ QLocale::English, "-3", false, 4, true },			// below the lower bound
		{ QLocale::English, "0", true, 0, false },			// the bound itself
		{ QLocale::English, "7.25", true, 7.25, false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_text);
		GuiTest::ScopedLocale locale(c.m_lang);
		DailyCycleInputWidget w;
		w.resize(600, 250);
		w.setup("W/m2", 0, 10, "Equipment load must be a positive value.");
		w.setValues(std::vector<double>(24, 4));
		w.show();
		QApplication::setActiveWindow(&w);
		QTableWidget * table = w.findChild<QTableWidget *>();
		QSignalSpy spy(&w, &DailyCycleInputWidget::valueChanged);
		// double-click opens the cell's editor; the text is typed and confirmed
		const QRect cell = table->visualItemRect(table->item(5, 1));
		// The single click selects the cell and the double-click opens its editor, which then
		// holds the focus; the two assertions below check that it is not the table itself.
		QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
		QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
		QWidget * editor = QApplication::focusWidget();
		ASSERT_NE(editor, nullptr);
		ASSERT_NE(editor, table);
		// Ctrl+A selects the editor's current text, so the typed characters replace the 4 rather
		// than being added to it.
		QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
		QTest::keyClicks(editor, c.m_text);
		QTest::keyClick(editor, Qt::Key_Return);
		QApplication::processEvents();		// the delegate commits after the key
		EXPECT_DOUBLE_EQ(w.values()[5], c.m_value);
		EXPECT_EQ(spy.count(), c.m_value != 4 ? 1 : 0);
		QTableWidgetItem * item = table->item(5, 1);
		EXPECT_EQ(item->background().color() == QColor(QtExt::RefusedInput::REFUSED_COLOR), c.m_marked);
		EXPECT_EQ(item->toolTip().isEmpty(), !c.m_marked);
		if (c.m_marked) {
			EXPECT_EQ(item->text().toStdString(), c.m_text) << "the refused text stays visible";
		}
		if (std::string(c.m_text) == "-3") {
			EXPECT_EQ(item->toolTip().toStdString(), "Equipment load must be a positive value.");
		}
	}
}


// Cell 14 is selected by a click, then a new series is set. The selected cell must still show the
// new value: first[14] = 10 + 7 = 17 becomes second[14] = 20 − 3.5 = 16.5. setValues must emit
// nothing.
TEST(DailyCycleInputWidget, refreshLeavesASelectedCellAlone) {
	DailyCycleInputWidget w;
	w.resize(600, 250);
	w.setup("C", 0, 30);
	std::vector<double> first(24);
	for (size_t h = 0; h < 24; ++h)
		first[h] = 10 + 0.5*double(h);
	w.setValues(first);
	w.show();
	QTableWidget * table = w.findChild<QTableWidget *>();
	QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(14, 1)).center());
	ASSERT_TRUE(table->item(14, 1)->isSelected());
	QSignalSpy spy(&w, &DailyCycleInputWidget::valueChanged);
	std::vector<double> second(24);
	for (size_t h = 0; h < 24; ++h)
		second[h] = 20 - 0.25*double(h);
	w.setValues(second);
	EXPECT_EQ(w.values(), second);
	EXPECT_EQ(table->item(14, 1)->text(), QString("%L1").arg(second[14]));
	EXPECT_EQ(spy.count(), 0);
}
