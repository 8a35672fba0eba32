/*
 * Shows the contents of an AbstractChartModel in a QwtPlot as line series, a colour grid, or one
 * bar series. setModel connects the model's signals to the slots below. resetView then rebuilds
 * the series and replays every chart, axis and series role through the same apply functions the
 * signal handlers use. Replots are gated by a nestable counter: between prohibitUpdate and
 * allowUpdate, replot does nothing, so a batch of setters gives one repaint. preparePrinting and
 * finishPrinting bracket printing: they thin pens, switch curve fitting and whiten the palette,
 * then restore everything from the model and the saved palette.
 */
#include "Sci_Chart.h"

#include <QDebug>

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_widget.h>

#include <BVX_Exception.h>
#include <BVX_MessageHandler.h>
#include <BVX_Unit.h>
#include <BVXMK_GridData.h>

#include "Sci_AbstractBarSeriesModel.h"
#include "Sci_AbstractColorGridSeriesModel.h"
#include "Sci_AbstractLineSeriesModel.h"
#include "Sci_BarSeries.h"
#include "Sci_ColorGridSeries.h"
#include "Sci_ColorMapCreator.h"
#include "Sci_Legend.h"
#include "Sci_LegendItem.h"
#include "Sci_LegendItemMover.h"
#include "Sci_LineSeries.h"
#include "Sci_PlotCurve.h"
#include "Sci_PlotLayout.h"
#include "Sci_PlotPicker.h"
#include "Sci_PlotRescaler.h"
#include "Sci_PlotScaleItem.h"
#include "Sci_PlotSpectrogram.h"
#include "Sci_PlotZoomer.h"
#include "Sci_ScaleDraw.h"

namespace SCI {

namespace {

// Short aliases for the model base classes whose role enums are used throughout the file.
typedef AbstractChartModel CM;
typedef AbstractCartesianChartModel AM;
typedef AbstractLineSeriesModel LM;
typedef AbstractBarSeriesModel BM;
typedef AbstractColorGridSeriesModel GM;

/*! Series kinds of AbstractChartModel::seriesType(). */
const int LINE_CHART = 1;
const int COLOR_GRID_CHART = 4;
const int BAR_CHART = 5;

/*! The three axes whose scale draws show ticks and take the printing pen. */
const int SCALE_AXES[3] = { QwtPlot::yLeft, QwtPlot::yRight, QwtPlot::xBottom };

// Compares the base dimensions of a unit given by index and a unit given by name, for example a km
// axis against "m"; applyProportional uses this to allow proportional scaling only for length
// axes.
bool sameBaseUnit(unsigned int unitIndex, const char * other) {
	return BVX::Unit(unitIndex).base_id() == BVX::Unit(other).base_id();
}

// Gives an invalid default QColor when the variant cannot convert, so callers always get a colour
// value.
QColor toColor(const QVariant & v) {
	return v.canConvert<QColor>() ? v.value<QColor>() : QColor();
}

// Maps the model's legend alignment codes 0 to 7, going clockwise from the middle of the left
// edge: 2 is top centre and 5 is bottom right. Any other code gives an empty alignment.
Qt::Alignment legendAlignment(int a) {
	switch (a) {
		case 0: return Qt::AlignLeft | Qt::AlignVCenter;
		case 1: return Qt::AlignLeft | Qt::AlignTop;
		case 2: return Qt::AlignHCenter | Qt::AlignTop;
		case 3: return Qt::AlignRight | Qt::AlignTop;
		case 4: return Qt::AlignRight | Qt::AlignVCenter;
		case 5: return Qt::AlignRight | Qt::AlignBottom;
		case 6: return Qt::AlignHCenter | Qt::AlignBottom;
		case 7: return Qt::AlignLeft | Qt::AlignBottom;
		default: return Qt::Alignment();
	}
}

} // namespace


// Builds the grid, layout, scale draws, colour bar, zoomer, panner, picker, legend mover, rescaler
// and the inside-scale items. The scale draws must be installed before updateStyle and
// setScalePenWidth, because both configure them through axisScaleDraw.
Chart::Chart(QWidget * parent) :
	QwtPlot(parent),
	m_axisYLeft(this, QwtPlot::yLeft),
	m_axisYRight(this, QwtPlot::yRight),
	m_axisXTop(this, QwtPlot::xTop),
	m_axisXBottom(this, QwtPlot::xBottom)
{
	m_grid = new QwtPlotGrid;
	setFrameStyle(QFrame::NoFrame);
	setContentsMargins(0, 0, 0, 0);
	setAutoFillBackground(true);
	setCanvasBackground(Qt::white);
	setPlotLayout(new PlotLayout);
	// scale draws whose ticks can print thinner than one whole pen unit
	for (int id = 0; id < QwtPlot::axisCnt; ++id)
		setAxisScaleDraw(id, new ScaleDraw);
	// Styles the ScaleDraw objects just installed (tick lengths, backbone, margins), so it must
	// follow the loop above.
	updateStyle();
	m_grid->setMajorPen(QPen(Qt::gray, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	m_grid->setMinorPen(QPen(Qt::lightGray, 1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	m_grid->setZ(0);
	m_grid->attach(this);
	// Width 0 is the screen setting; preparePrinting switches to 0.5 and finishPrinting returns to
	// 0.
	setScalePenWidth(0);
	// The right axis widget doubles as the colour bar; it stays disabled and hidden until a colour
	// grid model enables it.
	m_colorBar = axisWidget(QwtPlot::yRight);
	m_colorBar->setMargin(2);
	m_colorBar->setColorBarEnabled(false);
	m_colorBar->hide();

	// The zoomer works in the xBottom/yLeft coordinates of the canvas and is given the bottom
	// ChartAxis; its tracker text is shown only while a rectangle is being dragged.
	m_zoomer = new PlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvas(), &m_axisXBottom);
	m_zoomer->setRubberBand(QwtPicker::RectRubberBand);
	m_zoomer->setRubberBandPen(QColor(181, 207, 255));
	m_zoomer->setTrackerMode(QwtPicker::ActiveOnly);
	m_zoomer->setTrackerPen(QPen(Qt::black));

	// Panning is on the middle mouse button.
	m_panner = new QwtPlotPanner(canvas());
	m_panner->setMouseButton(Qt::MiddleButton);

	// The picker shows its tracker at all times and uses a drag-rectangle state machine; the
	// legend item mover below is built on top of it.
	m_picker = new PlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, canvas(), &m_axisXBottom);
	m_picker->setTrackerPen(QPen(Qt::black));
	m_picker->setTrackerMode(QwtPicker::AlwaysOn);
	m_picker->setStateMachine(new QwtPickerDragRectMachine);

	m_legendItemMover = new LegendItemMover(this, m_picker);
	m_rescaler = new PlotRescaler(this);

	// built in the order yRight, yLeft, xTop, xBottom; each ticks into the canvas from the
	// border of its own axis: the left axis' ticks point right from the left border
	const QwtScaleDraw::Alignment alignments[QwtPlot::axisCnt] = {
		QwtScaleDraw::RightScale, QwtScaleDraw::LeftScale, QwtScaleDraw::TopScale, QwtScaleDraw::BottomScale };
	const int order[QwtPlot::axisCnt] = { QwtPlot::yRight, QwtPlot::yLeft, QwtPlot::xTop, QwtPlot::xBottom };
	for (int id : order) {
		// alignments is indexed by axis id, not by loop position: yLeft (0) gets RightScale and
		// xTop (3) gets BottomScale, so each item's ticks point into the canvas.
		m_scaleItems[id] = new PlotScaleItem(alignments[id]);
		m_scaleItems[id]->attach(this);
		m_scaleItems[id]->hide();
	}
	// The right and top items are re-bound to their own axis pairs so that each takes its scale
	// from the axis it stands for.
	m_scaleItems[QwtPlot::yRight]->setAxes(QwtPlot::xBottom, QwtPlot::yRight);
	m_scaleItems[QwtPlot::xTop]->setAxes(QwtPlot::xTop, QwtPlot::yLeft);
}


// Disconnects first, so model signals cannot reach a chart that is being torn down, then deletes
// the series and markers this class owns before the QwtPlot base deletes the remaining items.
Chart::~Chart() {
	if (m_model != nullptr)
		connectModel(false);
	deleteAllSeries();
	clearConstructionLines();
	delete m_legendItem;		// detaches itself
	m_legendItem = nullptr;
	if (m_legend != nullptr)	// the plot deletes it; nothing to reset then
		disconnect(m_legend, nullptr, this, nullptr);
}


// Positions 1 and 2 are the left and right y axes; 0 and any other value give the bottom x axis.
// The top axis is never returned.
ChartAxis & Chart::axis(int position) {
	switch (position) {
		case 1: return m_axisYLeft;
		case 2: return m_axisYRight;
		default: return m_axisXBottom;
	}
}


// Does nothing while any prohibitUpdate is unmatched. allowUpdate itself never replots, so callers
// follow it with replot when a repaint is wanted.
void Chart::replot() {
	if (m_noUpdateCounter == 0)
		QwtPlot::replot();
}


// Calls nest: each increment needs its own allowUpdate before replot works again.
void Chart::prohibitUpdate() {
	++m_noUpdateCounter;
}


// Debug builds assert on an unmatched call; in release builds the guard keeps the counter from
// going below zero.
void Chart::allowUpdate() {
	Q_ASSERT_X(m_noUpdateCounter > 0, "Chart::allowUpdate", "m_noUpdateCounter > 0");
	if (m_noUpdateCounter > 0)
		--m_noUpdateCounter;
}


// Slot for modelChanged; it pairs with prohibitUpdate, which is connected to
// modelAboutToBeChanged.
void Chart::allowUpdateAndReplot() {
	allowUpdate();
	replot();
}


// One table drives both connecting and disconnecting, so the two always use the same signal/slot
// pairs. The string-based SIGNAL/SLOT pairs are only checked at run time.
void Chart::connectModel(bool doConnect) {
	struct Link { const char * signal; const char * slot; };
	const Link links[] = {
		{ SIGNAL(chartChanged(int)), SLOT(onChartChanged(int)) },
		{ SIGNAL(axisChanged(int,int)), SLOT(onAxisChanged(int,int)) },
		{ SIGNAL(seriesViewChanged(int,int,int)), SLOT(onSeriesViewChanged(int,int,int)) },
		{ SIGNAL(seriesChanged(int,int)), SLOT(onSeriesChanged(int,int)) },
		{ SIGNAL(seriesAboutToBeInserted(int,int)), SLOT(onSeriesAboutToBeInserted(int,int)) },
		{ SIGNAL(seriesAboutToBeRemoved(int,int)), SLOT(onSeriesAboutToBeRemoved(int,int)) },
		{ SIGNAL(seriesInserted(int,int)), SLOT(onSeriesInserted(int,int)) },
		{ SIGNAL(seriesRemoved(int,int)), SLOT(onSeriesRemoved(int,int)) },
		{ SIGNAL(modelAboutToBeReset()), SLOT(onModelAboutToBeReset()) },
		{ SIGNAL(modelReset()), SLOT(onSeriesModelReset()) },
		{ SIGNAL(modelAboutToBeChanged()), SLOT(prohibitUpdate()) },
		{ SIGNAL(modelChanged()), SLOT(allowUpdateAndReplot()) },
		{ SIGNAL(destroyed()), SLOT(onModelAboutToBeDeleted()) }
	};
	for (const Link & l : links) {
		if (doConnect)
			connect(m_model, l.signal, this, l.slot);
		else
			disconnect(m_model, l.signal, this, l.slot);
	}
}


// Deletes the series objects and empties the list, so seriesAt returns null for every index
// afterwards.
void Chart::deleteAllSeries() {
	qDeleteAll(m_series);
	m_series.clear();
}


// The old model is disconnected and its zoom design restored before the pointer is replaced,
// because restoreDesign needs the old model. The tracker units and the rescaler are reset so
// nothing from the old model remains; applyProportional turns the rescaler back on if the new
// model asks for it.
void Chart::setModel(AbstractChartModel * model) {
	if (m_model != nullptr) {
		connectModel(false);
		// the model leaves with its designed ranges, not with this chart's zoom
		m_zoomer->restoreDesign(dynamic_cast<AbstractCartesianChartModel *>(m_model));
	}
	deleteAllSeries();
	m_model = model;
	m_picker->m_units.clear();
	m_zoomer->m_units.clear();
	m_rescaler->setEnabled(false);
	if (m_model == nullptr) {
		replot();
		return;
	}
	connectModel(true);
	// resetView rebuilds the series and replays all roles for the new model.
	resetView();
}


// Series type 1 is the line chart kind (LINE_CHART).
bool Chart::isLineChart() const {
	return m_model != nullptr && m_model->seriesType() == 1;
}


// Precondition for this and chartValue: m_model is not null; callers check this before calling.
QVariant Chart::axisValue(int position, int role) const {
	return m_model->axisData(position, role);
}


QVariant Chart::chartValue(int role) const {
	return m_model->chartData(role);
}


// Order matters here: hold replots, drop the series, restore the zoom design, create the series,
// replay all roles, style, place the inside scales, then release, replot, and only after that take
// the zoom base from the axes.
void Chart::resetView() {
	prohibitUpdate();
	BVX::BVX_Message("Chart view reset.\n", BVX::MSG_PROGRESS, "[Chart::resetView]", 4);
	m_colorBar->setColorBarEnabled(false);
	// a rebuild of a bound chart starts from no series (the model's indexes hold again)
	deleteAllSeries();
	// rebuilt while zoomed: from the designed ranges, the zoom base below is set anew
	m_zoomer->restoreDesign(dynamic_cast<AbstractCartesianChartModel *>(m_model));
	if (m_model == nullptr) {
		allowUpdateAndReplot();
		return;
	}
	const int type = m_model->seriesType();
	// createSeries returns an error message, or null on success. On failure the hold is released
	// without a replot and no roles are applied.
	if (const char * error = createSeries(type)) {
		BVX::BVX_Message(error, BVX::MSG_ERROR, "[Chart::resetView]", -1);
		allowUpdate();
		return;
	}

	// Replays each chart role 0..NUM_CDR-1 through the signal handler. Each call nests its own
	// prohibit/allow inside this hold, so nothing repaints yet.
	for (int role = 0; role < CM::NUM_CDR; ++role)
		onChartChanged(role);
	// Positions 0, 1 and 2 are the bottom, left and right axes; the top axis is not driven by the
	// model.
	for (int pos = 0; pos < 3; ++pos)
		for (int role = 0; role < AM::NUM_ADR; ++role)
			onAxisChanged(pos, role);
	// Line charts replay the roles Title..InLegend for every series. A colour grid or bar chart
	// only ever has series 0.
	if (!m_series.isEmpty() && type == LINE_CHART) {
		for (int role = LM::Title; role <= LM::InLegend; ++role)
			onSeriesViewChanged(0, m_series.size() - 1, role);
	}
	else if (!m_series.isEmpty() && type == COLOR_GRID_CHART) {
		for (int role = 0; role < GM::NUM_SDR; ++role)
			onSeriesViewChanged(0, 0, role);
	}
	else if (!m_series.isEmpty() && type == BAR_CHART) {
		for (int role = BM::Title; role < BM::NUM_SDR; ++role)
			onSeriesViewChanged(0, 0, role);
	}
	// Styling comes after the roles because the colour bar's enabled state, set while the series
	// was created, decides its backbone and margin.
	updateStyle();
	updateAxisScalesInside();
	allowUpdate();
	replot();
	// The zoom base is taken after the replot, which updates the axes, so autoscaled ranges are
	// already in place. normalized() handles an axis whose minimum is above its maximum.
	m_zoomer->setZoomBase(QRectF(QPointF(m_axisXBottom.minimum(), m_axisYLeft.minimum()),
								 QPointF(m_axisXBottom.maximum(), m_axisYLeft.maximum())).normalized());
}


// Other series types create nothing and count as success. A grid or bar model with zero series is
// also not an error.
const char * Chart::createSeries(int type) {
	if (type == LINE_CHART) {
		// Each model series is inserted at its own index, so m_series stays parallel to the model.
		for (int i = 0; i < m_model->seriesCount(); ++i)
			if (!insertLineSeriesFromModel(i))
				return "Error creating line series from model, probably incomplete model implementation.";
	}
	else if (type == COLOR_GRID_CHART) {
		if (m_model->seriesCount() != 0 && !insertColorGridSeriesFromModel())
			return "Failed to add ColorGridSeries to chart, probably due to missing/inconsistent data in ColorGridSeriesModel.";
	}
	else if (type == BAR_CHART) {
		if (m_model->seriesCount() != 0 && !insertBarSeriesFromModel())
			return "Error creating bar series from model, probably incomplete model implementation.";
	}
	return nullptr;
}


// index may equal the current count, which appends. The x unit comes from axis 0 and the y unit
// from axis 1 or 2, depending on the series' LeftAxis flag. Any exception thrown while reading the
// model ends in a false return.
bool Chart::insertLineSeriesFromModel(int index) {
	Q_ASSERT_X(index >= 0 && index <= m_series.count(), "Chart::insertLineSeriesFromModel",
			   "index >= 0 && index <= m_series.count()");
	LM * model = dynamic_cast<LM *>(m_model);
	if (model == nullptr)
		return false;
	try {
		const bool leftAxis = model->seriesData(index, LM::LeftAxis).toBool();
		const QString title = model->seriesData(index, LM::Title).toString();
		const QPen pen = model->seriesData(index, LM::Pen).value<QPen>();
		BVX::Unit xUnit(model->axisData(0, AM::AxisUnit).toUInt());
		// a time axis may leave its unit open: its values are milliseconds
		if (xUnit.id() == 0 && model->axisData(0, AM::DateTimeEnabled).toBool())
			xUnit = BVX::Unit("ms");
		const BVX::Unit yUnit(model->axisData(leftAxis ? 1 : 2, AM::AxisUnit).toUInt());
		// An unknown unit (id 0) on either axis rejects the series, and resetView then reports the
		// error.
		if (xUnit.id() == 0 || yUnit.id() == 0) {
			qDebug() << "Invalid xunit or yunit returned from LineSeriesModel.";
			return false;
		}
		// NaN values split the line only when x is a length; for example x in km splits, x in
		// seconds does not.
		const bool splitAtNaN = xUnit.base_id() == BVX::Unit("m").base_id();
		const unsigned int ui = static_cast<unsigned int>(index);
		const int count = model->seriesData(index, LM::ValueCount).toInt();
		// The series receives the model's value count and the x and y value pointers for this
		// index; onModelAboutToBeDeleted drops the series together with the model.
		LineSeries * series = new LineSeries(this, count, model->xValues(ui), model->yValues(ui), title,
											 splitAtNaN, pen.color());
		series->setPen(pen);
		// Icon style 1 takes its width from LegendIconWidth with height 0; any other style gets a
		// 9x9 icon. applyLegendRole applies the same rule when these roles change.
		const int iconStyle = model->chartData(CM::LegendIconStyle).toInt();
		series->setLegendIconStyle(iconStyle);
		if (iconStyle == 1)
			series->setLegendIconSize(QSize(model->chartData(CM::LegendIconWidth).toInt(), 0));
		else
			series->setLegendIconSize(QSize(9, 9));
		series->setInLegend(model->seriesData(index, LM::InLegend).toBool());
		if (leftAxis)
			series->setLeftAxis();
		else
			series->setRightAxis();
		const QString xName = QString::fromStdString(xUnit.name());
		const QString yName = QString::fromStdString(yUnit.name());
		// Each insertion overwrites the tracker unit text for its axes, so the last series
		// inserted on an axis sets the text.
		setUnitText(TrackerUnits::XUnit, xName);
		setUnitText(leftAxis ? TrackerUnits::LeftYUnit : TrackerUnits::RightYUnit, yName);
		m_series.insert(index, series);
		return true;
	}
	catch (...) {
		qDebug() << "Exception caught while creating new line series.";
		return false;
	}
}


// Accepts only an empty chart with a bar model of exactly one series and a known y unit. If
// setData throws, the error is reported but the series is still kept and styled.
bool Chart::insertBarSeriesFromModel() {
	const char * const FUNC_ID = "[Chart::insertBarSeriesFromModel]";
	Q_ASSERT_X(m_series.empty(), "Chart::insertBarSeriesFromModel", "m_series.empty()");
	BM * barModel = dynamic_cast<BM *>(m_model);
	Q_ASSERT_X(barModel != nullptr, "Chart::insertBarSeriesFromModel", "barModel != nullptr");
	if (barModel == nullptr || !m_series.empty())
		return false;
	const QString title = barModel->seriesData(0, BM::Title).toString();
	const BVX::Unit xUnit(barModel->axisData(0, AM::AxisUnit).toUInt());
	const BVX::Unit yUnit(barModel->axisData(1, AM::AxisUnit).toUInt());
	if (yUnit.id() == 0) {
		BVX::BVX_Message("Invalid y-unit returned from BarSeriesModel.", BVX::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	if (barModel->seriesCount() != 1)
		return false;
	BarSeries * series = new BarSeries(this, title);
	try {
		series->setData(barModel);
	}
	catch (std::exception & ex) {
		BVX::BVX_Message(ex.what(), BVX::MSG_ERROR, FUNC_ID, -1);
	}
	m_series.append(series);
	// Applies each role from Style through Spacing in enum order, then the bar symbols and titles.
	for (int role = BM::Style; role <= BM::Spacing; ++role)
		applyBarSeriesRole(role);
	applyBarSymbols();
	// bars have no right axis and no colour bar
	m_model->setAxisData(false, 2, AM::Enabled);
	m_axisYRight.setEnabled(false);
	m_colorBar->setColorBarEnabled(false);
	plotLayout()->setAlignCanvasToScales(true);
	// The x unit is optional for bars: an unknown one leaves the x tracker text as it was.
	if (xUnit.id() != 0)
		setUnitText(TrackerUnits::XUnit, QString::fromStdString(xUnit.name()));
	setUnitText(TrackerUnits::LeftYUnit, QString::fromStdString(yUnit.name()));
	return true;
}


// Needs known x, y and value units and exactly one series. On success the model's right axis is
// switched on, because it carries the colour bar.
bool Chart::insertColorGridSeriesFromModel() {
	const char * const FUNC_ID = "[Chart::insertColorGridSeriesFromModel]";
	Q_ASSERT_X(m_series.empty(), "Chart::insertColorGridSeriesFromModel", "m_series.empty()");
	GM * colorModel = dynamic_cast<GM *>(m_model);
	Q_ASSERT_X(colorModel != nullptr, "Chart::insertColorGridSeriesFromModel", "colorModel != nullptr");
	if (colorModel == nullptr || !m_series.empty())
		return false;
	const BVX::Unit xUnit(colorModel->axisData(0, AM::AxisUnit).toUInt());
	const BVX::Unit yUnit(colorModel->axisData(1, AM::AxisUnit).toUInt());
	const BVX::Unit valueUnit(colorModel->axisData(2, AM::AxisUnit).toUInt());
	if (xUnit.id() == 0 || yUnit.id() == 0) {
		BVX::BVX_Message("Invalid x-unit or y-unit returned from ColorGridSeriesModel.", BVX::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	if (valueUnit.id() == 0) {
		BVX::BVX_Message("Invalid value unit returned from ColorGridSeriesModel.", BVX::MSG_ERROR, FUNC_ID, -1);
		return false;
	}
	if (colorModel->seriesCount() != 1)
		return false;
	// The series is appended first because setColorGridData finds it at index 0.
	m_series.append(new ColorGridSeries(this, QString()));
	setColorGridData();
	// the right axis carries the colour bar
	colorModel->setAxisData(true, 2, AM::Enabled);
	m_colorBar->setColorBarEnabled(true);
	setUnitText(TrackerUnits::XUnit, QString::fromStdString(xUnit.name()));
	setUnitText(TrackerUnits::LeftYUnit, QString::fromStdString(yUnit.name()));
	setUnitText(TrackerUnits::ValueUnit, QString::fromStdString(valueUnit.name()));
	return true;
}


// Reads the grid sizes, grid arrays, value counts, values and cells from the roles of series 0.
// Exceptions are reported, and the series keeps whatever data it held before.
void Chart::setColorGridData() {
	ColorGridSeries * series = qobject_cast<ColorGridSeries *>(seriesAt(0));
	if (series == nullptr)
		return;
	// count and array read one role of series 0 as an unsigned size or as a const double pointer.
	auto count = [this](int role) { return m_model->seriesData(0, role).toUInt(); };
	auto array = [this](int role) { return m_model->seriesData(0, role).value<const double *>(); };
	try {
		series->setData(count(GM::XGridSize), array(GM::XGrid), count(GM::YGridSize), array(GM::YGrid),
						count(GM::XValueCount), count(GM::YValueCount), array(GM::Values),
						m_model->seriesData(0, GM::Cells).value<const ColorGridCell *>());
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		BVX::BVX_Message(ex.what(), BVX::MSG_ERROR, "[Chart::insertColorGridSeriesFromModel]", -1);
	}
	catch (std::exception & ex) {
		BVX::BVX_Message(ex.what(), BVX::MSG_ERROR, "[Chart::insertColorGridSeriesFromModel]", -1);
	}
}


// Returns null for any index outside the list; the handlers use this to skip indexes that have no
// series.
ChartSeries * Chart::seriesAt(int index) const {
	if (index < 0 || index >= m_series.size())
		return nullptr;
	return m_series[index];
}


// Picker and zoomer each keep their own unit table, so both are written together to keep their
// tracker texts the same.
void Chart::setUnitText(int kind, const QString & text) {
	m_picker->m_units.m_texts[kind] = text;
	m_zoomer->m_units.m_texts[kind] = text;
}


// *** model signals ***

void Chart::onSeriesAboutToBeInserted(int, int) {
}


void Chart::onSeriesInserted(int first, int last) {
	if (!isLineChart())
		return;
	for (int i = first; i <= last; ++i) {
		const bool ok = insertLineSeriesFromModel(i);
		Q_ASSERT_X(ok, "Chart::onSeriesInserted", "Error in SeriesModel. Series cannot be inserted");
		(void)ok;
	}
	replot();
}


// Removal runs from last to first, so takeAt does not shift the indexes still to be removed. For
// 1..3, taking 1 first would move old 2 to index 1.
void Chart::onSeriesAboutToBeRemoved(int first, int last) {
	if (!isLineChart())
		return;
	for (int i = last; i >= first; --i) {
		Q_ASSERT_X(static_cast<int>(i) < m_series.size(), "Chart::onSeriesAboutToBeRemoved",
				   "static_cast<int>(index) < m_series.size()");
		if (seriesAt(i) == nullptr)
			continue;
		delete m_series.takeAt(i);
	}
	replot();
}


void Chart::onSeriesRemoved(int, int) {
}


// Locks the affected series while the model changes their data; onSeriesChanged unlocks them.
void Chart::onSeriesAboutToBeChanged(int first, int last) {
	for (int i = first; i <= last; ++i)
		if (ChartSeries * s = seriesAt(i))
			s->lock();
}


// Unlocks each changed series and reloads it from the model according to its kind.
void Chart::onSeriesChanged(int first, int last) {
	LM * model = dynamic_cast<LM *>(m_model);
	for (int i = first; i <= last; ++i) {
		ChartSeries * s = seriesAt(i);
		if (s == nullptr)
			continue;
		s->unlock();
		LineSeries * ls = qobject_cast<LineSeries *>(s);
		if (ls != nullptr && model != nullptr) {
			const unsigned int ui = static_cast<unsigned int>(i);
			// Line series get the current value count and value pointers again.
			ls->setData(model->seriesData(i, LM::ValueCount).toInt(), model->xValues(ui), model->yValues(ui));
		}
		else if (m_model != nullptr && m_model->seriesType() == BAR_CHART) {
			BarSeries * barSeries = qobject_cast<BarSeries *>(s);
			Q_ASSERT_X(barSeries != nullptr, "Chart::onSeriesChanged", "barSeries != nullptr");
			if (barSeries != nullptr) {
				barSeries->setData(dynamic_cast<BM *>(m_model));
				applyBarSymbols();
			}
		}
		else if (m_model != nullptr && m_model->seriesType() == COLOR_GRID_CHART) {
			// Reloading a colour grid changes both data and colour scale; the hold turns these
			// into a single replot at the end.
			prohibitUpdate();
			setColorGridData();
			applyColorScale();
			allowUpdate();
		}
	}
	replot();
}


void Chart::onModelAboutToBeDeleted() {
	BVX::BVX_Message("Chart model about to be deleted, setting m_model pointer to nullptr.\n",
					 BVX::MSG_PROGRESS, "[Chart::onModelAboutToBeDeleted]", 4);
	// the curves point into the arrays of the dying model: drop them with it
	deleteAllSeries();
	// Nulling the pointer makes the guarded handlers, the destructor and a later setModel skip
	// this model; no disconnect is made.
	m_model = nullptr;
	replot();
}


// Locks every series while the model resets; onSeriesModelReset then deletes them.
void Chart::onModelAboutToBeReset() {
	for (ChartSeries * s : m_series)
		s->lock();
}


// resetView deletes the series again, which does nothing on the already empty list.
void Chart::onSeriesModelReset() {
	deleteAllSeries();
	resetView();
}


// *** chart properties ***

void Chart::onChartChanged(int role) {
	// Chart roles are ignored while no model is bound.
	if (m_model == nullptr)
		return;
	// the setters below replot on their own: one replot for the whole change
	prohibitUpdate();
	// A false result means the role has no visible effect in the current legend state, so no
	// replot is made.
	const bool applied = applyChartRole(role);
	allowUpdate();
	if (applied)
		replot();
}


// Returns false only for legend position or alignment changes that do not apply right now. The
// Title role does nothing; TitleText and TitleFont carry the title.
bool Chart::applyChartRole(int role) {
	switch (role) {
		case CM::TitleText:
			setTitle(chartValue(role).toString());
			break;
		case CM::TitleFont: {
			// Keeps the current title text and changes only its font.
			QwtText t = title();
			t.setFont(chartValue(role).value<QFont>());
			setTitle(t);
		} break;
		case CM::Title:
			break;
		case CM::LegendVisible:
			// Hiding the legend removes both the external legend widget and the inside item.
			if (chartValue(role).toBool()) {
				applyLegendPosition();
			}
			else {
				insertLegend(nullptr);
				delete m_legendItem;
				m_legendItem = nullptr;
			}
			break;
		case CM::LegendPosition:
			// A position change is ignored while the legend is hidden; showing it later applies
			// the current position.
			if (!chartValue(CM::LegendVisible).toBool())
				return false;
			applyLegendPosition();
			break;
		case CM::LegendAlignment:
			// Alignment only matters for the inside legend item.
			if (!chartValue(CM::LegendVisible).toBool() || chartValue(CM::LegendPosition).toInt() != CM::Inside)
				return false;
			Q_ASSERT_X(m_legendItem != nullptr, "Chart::onChartChanged", "m_legendItem != nullptr");
			applyLegendRole(role);
			break;
		case CM::Proportional:
			applyProportional();
			break;
		case CM::AxisY2TitleInverted:
			m_axisYRight.setTitleInverted(chartValue(role).toBool());
			break;
		case CM::AxisScalesInside:
			updateAxisScalesInside();
			break;
		case CM::ConstructionLinesVisible:
		case CM::ConstructionLinesPen:
			applyConstructionLines();
			break;
		default:
			// Roles after LegendAlignment up to LegendFont go to applyLegendRole; this depends on
			// that enum order.
			if (role > CM::LegendAlignment && role <= CM::LegendFont)
				applyLegendRole(role);
			break;
	}
	return true;
}


// Rebuilds the legend only when the requested position differs from the current one or no legend
// exists, then reapplies every legend role, because a new legend starts with defaults.
void Chart::applyLegendPosition() {
	const int position = chartValue(CM::LegendPosition).toInt();
	// An existing inside item counts as Inside. For example, with an inside item and the model
	// also saying Inside, nothing is rebuilt and only the roles are reapplied.
	const int current = m_legendItem != nullptr ? int(CM::Inside) : int(plotLayout()->legendPosition());
	prohibitUpdate();
	if (position != current || (m_legend == nullptr && m_legendItem == nullptr)) {
		// Inside: the external widget is removed and a fresh item is attached to the canvas.
		if (position == CM::Inside) {
			insertLegend(nullptr);
			delete m_legendItem;
			m_legendItem = new LegendItem;
			m_legendItem->attach(this);
			updateLegend();
		}
		else {
			delete m_legendItem;
			m_legendItem = nullptr;
			m_legend = new Legend(this, position);	// replaces (deletes) a previous widget
			// Clears m_legend when its widget is destroyed. The o == m_legend check stops the
			// destruction of a replaced widget from clearing the pointer to its successor.
			connect(m_legend, &QObject::destroyed, this, [this](QObject * o) {
				if (o == m_legend)
					m_legend = nullptr;
			});
			updateLegend();
		}
	}
	// Relies on LegendAlignment..LegendFont being a contiguous enum range.
	for (int role = CM::LegendAlignment; role <= CM::LegendFont; ++role)
		applyLegendRole(role);
	allowUpdate();
}


// Each role goes to whichever legend exists, the inside item or the external widget. With neither,
// the role does nothing.
void Chart::applyLegendRole(int role) {
	const QVariant v = chartValue(role);
	switch (role) {
		case CM::LegendAlignment:
			if (m_legendItem != nullptr)
				m_legendItem->setAlignment(legendAlignment(v.toInt()));
			break;
		case CM::LegendHasFrame:
			if (m_legendItem != nullptr)
				m_legendItem->setBorderPen(v.toBool() ? QPen(Qt::black) : QPen(Qt::NoPen));
			break;
		case CM::LegendIconStyle:
		case CM::LegendIconWidth: {
			// Icon roles only touch line series. A width change is ignored unless the style is 1,
			// and a style change sets both the style and the matching size.
			if (!isLineChart())
				break;
			const int style = chartValue(CM::LegendIconStyle).toInt();
			if (role == CM::LegendIconWidth && style != 1)
				break;
			const QSize size = style == 1 ? QSize(chartValue(CM::LegendIconWidth).toInt(), 0) : QSize(9, 9);
			for (ChartSeries * s : m_series) {
				LineSeries * ls = qobject_cast<LineSeries *>(s);
				if (ls == nullptr)
					continue;
				if (role == CM::LegendIconStyle)
					ls->setLegendIconStyle(style);
				ls->setLegendIconSize(size);
			}
		} break;
		case CM::LegendBackgroundColor:
		case CM::LegendBackgroundTransparency:
			if (m_legendItem != nullptr) {
				// the "transparency" is an opacity: 1 is opaque
				QColor c = toColor(chartValue(CM::LegendBackgroundColor));
				// For example, a value of 0.5 gives alpha int(127.5) = 127.
				c.setAlpha(int(chartValue(CM::LegendBackgroundTransparency).toDouble() * 255));
				m_legendItem->setBackgroundBrush(c);
			}
			break;
		case CM::LegendOffset:
			if (m_legendItem != nullptr) {
				const QSize off = v.toSize();
				m_legendItem->setHorizontalOffset(off.width());
				m_legendItem->setVerticalOffset(off.height());
			}
			break;
		case CM::LegendMaxColumns:
			if (m_legend != nullptr)
				m_legend->setMaxColumns(v.toInt());
			if (m_legendItem != nullptr)
				m_legendItem->setMaxColumns(static_cast<uint>(v.toInt()));
			break;
		case CM::LegendSpacing:
			if (m_legend != nullptr)
				m_legend->setSpacing(v.toInt());
			// For the inside item, the spacing value sets the border radius.
			if (m_legendItem != nullptr)
				m_legendItem->setBorderRadius(v.toInt());
			break;
		case CM::LegendFont:
			if (m_legend != nullptr)
				m_legend->setFont(v.value<QFont>());
			if (m_legendItem != nullptr)
				m_legendItem->setFont(v.value<QFont>());
			break;
		default:
			break;
	}
}


// Proportional scaling turns on only for x axes measured in a length unit; otherwise the rescaler
// stays off and the axes update normally.
void Chart::applyProportional() {
	if (chartValue(CM::Proportional).toBool()) {
		if (sameBaseUnit(axisValue(0, AM::AxisUnit).toUInt(), "m")) {
			m_rescaler->setEnabled(true);
			m_rescaler->rescale();
		}
		else {
			m_rescaler->setEnabled(false);
			updateAxes();
		}
	}
	else if (m_rescaler->isEnabled()) {
		m_rescaler->setEnabled(false);
		// Turning proportional off reapplies the left axis range or autoscale from the model,
		// replacing the range the rescaler set.
		applyAxisRole(1, AM::Autoscale);
	}
}


// Always clears the old markers first. A colour grid hands the lines to its spectrogram; other
// charts draw vertical markers, the major lines two pen units wider than the minor ones.
void Chart::applyConstructionLines() {
	clearConstructionLines();
	if (m_series.isEmpty())
		return;
	const BVX::GridData * lines = m_model->constructionLineData();
	const bool visible = chartValue(CM::ConstructionLinesVisible).toBool() && lines != nullptr;
	if (m_model->seriesType() == COLOR_GRID_CHART) {
		// drawn by the spectrogram, horizontal lines included
		ColorGridSeries * s = qobject_cast<ColorGridSeries *>(seriesAt(0));
		Q_ASSERT_X(s != nullptr, "Chart::onChartChanged", "colorGridSeries");
		if (s == nullptr)
			return;
		// When hidden or empty, the spectrogram gets a NoPen pen, so no construction lines are
		// drawn.
		const bool shown = visible && !lines->empty();
		s->spectrogram()->setConstructionLines(shown ? *lines : BVX::GridData(BVX::Unit(1)));
		s->spectrogram()->setConstructionLinePen(shown ? chartValue(CM::ConstructionLinesPen).value<QPen>() : QPen(Qt::NoPen));
		return;
	}
	// visible already implies that lines is not null, so the hasNoPoints call is reached only with
	// data.
	if (!visible || lines->hasNoPoints())
		return;
	const QVariant value = chartValue(CM::ConstructionLinesPen);
	Q_ASSERT_X(value.canConvert<QPen>(), "Chart::applyConstructionLines", "value.canConvert<QPen>()");
	QPen pen = value.value<QPen>();
	for (const BVX::GridLine & l : lines->m_verticalLines)
		addConstructionLine(l.m_position, pen);
	// For example, a pen of width 1 gives major lines of width 3.
	pen.setWidth(pen.width() + 2);
	for (const BVX::GridLine & l : lines->m_verticalMajorLines)
		addConstructionLine(l.m_position, pen);
}


// Adds one unlabelled vertical line at x. Z 5 draws it above the grid at z 0, and the AutoScale
// attribute lets its position take part in autoscaling.
void Chart::addConstructionLine(double x, const QPen & pen) {
	QwtPlotMarker * m = new QwtPlotMarker;
	m->setLabel(QwtText());
	m->setLineStyle(QwtPlotMarker::VLine);
	m->setZ(5);
	m->setXValue(x);
	m->setItemAttribute(QwtPlotItem::AutoScale, true);
	m->setLinePen(pen);
	// The list owns the marker; clearConstructionLines detaches and deletes it.
	m_constructionLines.append(m);
	m->attach(this);
}


void Chart::clearConstructionLines() {
	for (QwtPlotMarker * m : m_constructionLines) {
		m->detach();
		delete m;
	}
	m_constructionLines.clear();
}


void Chart::updateAxisScalesInside() {
	// Scales drawn inside the canvas need a bound model with AxisScalesInside set.
	const bool inside = m_model != nullptr && chartValue(CM::AxisScalesInside).toBool();
	// an axis that is not shown has no scale inside either (xTop is never driven)
	for (int id = 0; id < QwtPlot::axisCnt; ++id)
		m_scaleItems[id]->setVisible(inside && axisEnabled(id));
	// With inside scales on, the outer scale draws drop their ticks so ticks are not drawn twice.
	for (int id : SCALE_AXES)
		axisScaleDraw(id)->enableComponent(QwtAbstractScaleDraw::Ticks, !inside);
	const bool rightEnabled = isLineChart() && axisValue(2, AM::Enabled).toBool();
	// The bottom inside scale is bound to the right y axis when a line chart has that axis
	// enabled, and to the left y axis otherwise.
	m_scaleItems[QwtPlot::xBottom]->setAxes(QwtPlot::xBottom, rightEnabled ? QwtPlot::yRight : QwtPlot::yLeft);
	// Hiding ticks changes the scale widgets' size hints, so the layout is recomputed.
	updateLayout();
}


// *** axis properties ***

void Chart::onAxisChanged(int position, int role) {
	// Positions outside 0..2 are ignored. Unlike onChartChanged, an axis change always ends in a
	// replot.
	prohibitUpdate();
	if (m_model != nullptr && position >= 0 && position <= 2)
		applyAxisRole(position, role);
	allowUpdate();
	replot();
}


// Applies one axis role from the model to the ChartAxis at position. Several roles re-read their
// sibling roles, so a change to either of a pair gives the same result.
void Chart::applyAxisRole(int position, int role) {
	ChartAxis & a = axis(position);
	const QVariant v = axisValue(position, role);
	switch (role) {
		case AM::Enabled:
			a.setEnabled(v.toBool());
			// Enabling or disabling an axis also shows or hides its inside scale.
			if (chartValue(CM::AxisScalesInside).toBool())
				updateAxisScalesInside();
			break;
		case AM::Title:
		case AM::TitleText:
			// Title and TitleText both re-read the Title role; the title spacing is set again with
			// it.
			a.setTitle(axisValue(position, AM::Title).toString());
			a.setTitleSpacing(axisValue(position, AM::TitleSpacing).toInt());
			break;
		case AM::Maximum:
		case AM::Minimum:
		case AM::Autoscale:
			// the right axis of a colour grid shows the z range of the colour bar
			if (position == 2 && m_model->seriesType() == COLOR_GRID_CHART && !m_series.isEmpty()) {
				applyColorScale();
				break;
			}
			// Autoscale takes precedence over the stored minimum and maximum. The rescaler runs
			// after updateAxes so proportional scaling adjusts the new range.
			if (axisValue(position, AM::Autoscale).toBool())
				a.setAutoScale(true);
			else
				a.setScale(axisValue(position, AM::Minimum).toDouble(), axisValue(position, AM::Maximum).toDouble());
			updateAxes();
			if (m_rescaler->isEnabled())
				m_rescaler->rescale();
			break;
		case AM::Logarithmic:
			// Date axes stay linear whatever this role says. Non-line charts only report an error
			// when a logarithmic scale is requested.
			if (axisValue(position, AM::DateTimeEnabled).toBool())
				break;
			if (isLineChart()) {
				if (v.toBool())
					a.setLogarithmic();
				else
					a.setLinear();
			}
			else if (v.toBool()) {
				BVX::BVX_Message("Cannot set logarithmic axis for colormap plot.", BVX::MSG_ERROR,
								 "[Chart::onAxisChanged]", 0);
			}
			break;
		case AM::TitleFont:
			a.setTitleFont(v.value<QFont>());
			a.setTitleSpacing(axisValue(position, AM::TitleSpacing).toInt());
			break;
		case AM::LabelFont:
			a.setLabelFont(v.value<QFont>());
			break;
		case AM::LabelHAlignment:
		case AM::LabelVAlignment:
			a.setLabelAlignment(axisValue(position, AM::LabelHAlignment).toInt(),
								axisValue(position, AM::LabelVAlignment).toInt());
			break;
		case AM::LabelRotation:
			a.setLabelRotation(v.toDouble());
			break;
		case AM::MaxMinorScale:
			a.setMaxMinor(v.toInt());
			break;
		case AM::MaxMajorScale:
			a.setMaxMajor(v.toInt());
			break;
		// Updates the tracker unit text for the axis. The right axis unit is shown only for a line
		// chart with that axis enabled, and a colour grid's right axis supplies the value unit.
		// The title and spacing are reapplied after any unit change.
		case AM::AxisUnit: {
			const QString name = QString::fromStdString(BVX::Unit(v.toUInt()).name());
			if (position == 0)
				setUnitText(TrackerUnits::XUnit, name);
			else if (position == 1)
				setUnitText(TrackerUnits::LeftYUnit, name);
			else {
				const bool shown = isLineChart() && axisValue(2, AM::Enabled).toBool();
				setUnitText(TrackerUnits::RightYUnit, shown ? name : QString());
				// the right axis of a colour grid carries the unit of its values
				if (m_model->seriesType() == COLOR_GRID_CHART && !m_series.isEmpty())
					setUnitText(TrackerUnits::ValueUnit, name);
				if (m_rescaler->isEnabled()) {
					updateAxes();
					m_rescaler->rescale();
				}
			}
			a.setTitle(axisValue(position, AM::Title).toString());
			a.setTitleSpacing(axisValue(position, AM::TitleSpacing).toInt());
		} break;
		case AM::GridVisible:
		case AM::MinorGridVisible: {
			const bool minor = role == AM::MinorGridVisible;
			// Only positions 0 and 1 switch grid lines; position 2 changes none.
			if (position == 0) {
				if (minor)
					m_grid->enableXMin(v.toBool());
				else
					m_grid->enableX(v.toBool());
			}
			else if (position == 1) {
				if (minor)
					m_grid->enableYMin(v.toBool());
				else
					m_grid->enableY(v.toBool());
			}
		} break;
		case AM::GridPen:
		case AM::GridPenWidth:
		case AM::GridPenColor:
			// The grid pens always come from axis 0's composite pen roles, whichever pen role or
			// position changed.
			m_grid->setMajorPen(axisValue(0, AM::GridPen).value<QPen>());
			break;
		case AM::MinorGridPen:
		case AM::MinorGridPenWidth:
		case AM::MinorGridPenColor:
			m_grid->setMinorPen(axisValue(0, AM::MinorGridPen).value<QPen>());
			break;
		case AM::TitleSpacing:
			a.setTitleSpacing(v.toInt());
			break;
		case AM::LabelSpacing:
			a.setLabelSpacing(v.toInt());
			break;
		// Date roles apply only to the bottom axis; the time offset is the UTC offset, in seconds,
		// of the DateTimeZero value.
		case AM::DateTimeEnabled:
			if (position == 0) {
				a.setTimeOffset(axisValue(0, AM::DateTimeZero).toDateTime().offsetFromUtc());
				a.setDateTime(v.toBool());
				// a new date scale starts from the default formats: give it the model's
				if (v.toBool())
					a.setDateTimeFormats(axisValue(0, AM::DateTimeFormats).toStringList());
			}
			break;
		case AM::DateTimeZero:
			if (position == 0)
				a.setTimeOffset(v.toDateTime().offsetFromUtc());
			break;
		case AM::DateTimeFormats:
			if (position == 0 && axisValue(0, AM::DateTimeEnabled).toBool())
				a.setDateTimeFormats(v.toStringList());
			break;
		default:
			break;
	}
}


// *** series properties ***

void Chart::onSeriesViewChanged(int first, int last, int role) {
	// Colour grid and bar charts have only series 0. Roles are applied under a hold and followed
	// by one replot; without a series nothing is applied.
	if (m_model != nullptr && (m_model->seriesType() == COLOR_GRID_CHART || m_model->seriesType() == BAR_CHART)) {
		Q_ASSERT_X(first == 0 && last == 0, "Chart::onSeriesViewChanged", "start == 0 && end == 0");
		(void)first;
		(void)last;
		prohibitUpdate();
		// no series: a model whose grid or bars could not be shown
		if (!m_series.isEmpty()) {
			if (m_model->seriesType() == BAR_CHART) {
				applyBarSeriesRole(role);
				applyBarSymbols();
			}
			else
				applyColorGridRole(role);
		}
		allowUpdate();
		replot();
		return;
	}
	if (!isLineChart())
		return;
	// Line series react only to roles from TitleText through InLegend; other roles are dropped
	// without a replot.
	if (role < LM::TitleText || role > LM::InLegend)
		return;
	prohibitUpdate();
	for (int i = first; i <= last; ++i)
		applyLineSeriesRole(i, role);
	allowUpdate();
	replot();
}


// Title and TitleText both re-read the Title role. Indexes with no line series are skipped.
void Chart::applyLineSeriesRole(int index, int role) {
	LineSeries * s = qobject_cast<LineSeries *>(seriesAt(index));
	if (s == nullptr)
		return;
	const QVariant v = m_model->seriesData(index, role);
	switch (role) {
		case LM::TitleText:
		case LM::Title:		s->setTitle(m_model->seriesData(index, LM::Title).toString()); break;
		case LM::Pen:		s->setPen(v.value<QPen>()); break;
		case LM::PenWidth:	s->setPenWidth(v.toInt()); break;
		case LM::PenColor:	s->setColor(toColor(v)); break;
		case LM::LeftAxis:
			if (v.toBool())
				s->setLeftAxis();
			else
				s->setRightAxis();
			break;
		case LM::LineStyle:		s->setLineStyle(v.toInt()); break;
		case LM::MarkerStyle:	s->setMarkerStyle(v.toInt()); break;
		case LM::Inverted:		s->setInverted(v.toBool()); break;
		case LM::Fitted:		break;	// switched by the printing bracket
		case LM::InLegend:		s->setInLegend(v.toBool()); break;
		default: break;
	}
}


// Precondition: series 0 is a BarSeries and the model is a bar model, both asserted in debug
// builds.
void Chart::applyBarSeriesRole(int role) {
	BarSeries * s = qobject_cast<BarSeries *>(seriesAt(0));
	Q_ASSERT_X(s != nullptr, "Chart::onSeriesViewChanged", "barSeries");
	Q_ASSERT_X(dynamic_cast<BM *>(m_model) != nullptr, "Chart::onSeriesViewChanged", "barSeriesModel");
	if (s == nullptr)
		return;
	const QVariant v = m_model->seriesData(0, role);
	switch (role) {
		case BM::TitleText:
		case BM::Title:			s->setTitle(m_model->seriesData(0, BM::Title).toString()); break;
		case BM::Style:			s->setStyle(v.toInt()); break;
		case BM::Baseline:		s->setBaseline(v.toDouble()); break;
		case BM::LayoutPolicy:	s->setLayoutPolicy(v.toInt()); break;
		case BM::Margin:		s->setMargin(v.toInt()); break;
		case BM::LayoutHint:	s->setLayoutHint(v.toDouble()); break;
		case BM::Spacing:		s->setSpacing(v.toInt()); break;
		default: break;
	}
}


// Gives each bar its palette symbol, then sets the titles as one list in bar order.
void Chart::applyBarSymbols() {
	BarSeries * s = qobject_cast<BarSeries *>(seriesAt(0));
	const BM * model = dynamic_cast<const BM *>(m_model);
	if (s == nullptr || model == nullptr)
		return;
	QStringList titles;
	for (unsigned int i = 0; i < model->barCount(); ++i) {
		s->setBarSymbol(static_cast<int>(i), model->barSymbolPalette(i));
		titles << model->barTitle(i);
	}
	s->setBarTitles(titles);
}


// All colour map, z range and interpolation roles rebuild the whole colour scale. A display type
// change reapplies grid visibility.
void Chart::applyColorGridRole(int role) {
	ColorGridSeries * s = qobject_cast<ColorGridSeries *>(seriesAt(0));
	Q_ASSERT_X(s != nullptr, "Chart::onSeriesViewChanged", "colorGridSeries");
	if (s == nullptr)
		return;
	const QVariant v = m_model->seriesData(0, role);
	switch (role) {
		case GM::ColorMapDefinition:
		case GM::ColorMapMinColor:
		case GM::ColorMapMaxColor:
		case GM::ColorMapSteps:
		case GM::ZRange:
		case GM::Interpolation:
			applyColorScale();
			break;
		case GM::DisplayType:
			s->setDisplayType(v.toInt());
			applyAxisRole(1, AM::GridVisible);
			applyAxisRole(2, AM::GridVisible);
			break;
		case GM::RightAxis:
			m_axisYRight.setEnabled(v.toBool());
			break;
		case GM::ContourLinesColoredByLevel:
			s->setContourLinesColoredByLevel(v.toBool());
			break;
		case GM::ContourLineDistance:
			s->setContourLineDistance(v.toDouble());
			break;
		case GM::ContourPen:
			// The contour pen is applied only when the variant holds exactly a QPen.
			if (v.userType() == QMetaType::QPen)
				s->setContourPen(v.value<QPen>());
			break;
		default:
			break;
	}
}


// The right axis scale is set to the z range so the colour bar labels match the grid. An
// unconvertible range falls back to Range(0, 0). Interpolation value 1 asks createColorMap for
// fixed colours.
void Chart::applyColorScale() {
	ColorGridSeries * s = qobject_cast<ColorGridSeries *>(seriesAt(0));
	if (s == nullptr)
		return;
	const QVariant mapValue = m_model->seriesData(0, GM::ColorMapDefinition);
	Q_ASSERT_X(mapValue.canConvert<ColorMap>(), "Chart::onSeriesViewChanged", "value.canConvert<SCI::ColorMap>()");
	const ColorMap colorMap = mapValue.value<ColorMap>();
	const QVariant rangeValue = m_model->seriesData(0, GM::ZRange);
	Q_ASSERT_X(rangeValue.canConvert<Range>(), "Chart::onSeriesViewChanged", "value.canConvert<Range>()");
	const Range range = rangeValue.canConvert<Range>() ? rangeValue.value<Range>() : Range(0, 0);
	const int interpolation = m_model->seriesData(0, GM::Interpolation).toInt();
	const bool fixedColors = interpolation == 1;
	const QwtInterval interval(range.m_min, range.m_max);
	m_axisYRight.setScale(range.m_min, range.m_max);
	// colour bar and grid each own their map
	if (QwtColorMap * barMap = ColorMapCreator::createColorMap(colorMap, fixedColors))
		m_colorBar->setColorMap(interval, barMap);
	if (QwtColorMap * gridMap = ColorMapCreator::createColorMap(colorMap, fixedColors))
		s->setColorMap(gridMap);
	s->setZRange(interval);
	s->setInterpolationMode(interpolation);
	s->setContourLineDistance(m_model->seriesData(0, GM::ContourLineDistance).toDouble());
	int start, end;
	// Fixes the colour bar's border distances at its own hint for the new scale.
	m_colorBar->getBorderDistHint(start, end);
	m_colorBar->setBorderDist(start, end);
}


// *** style and printing ***

void Chart::updateStyle() {
	// Gives the canvas a 1 px plain box, black text and dark colours, aligns the canvas to the
	// scales with zero margins, and sets ticks of 2, 4 and 6 for minor, medium and major on the
	// three scale axes.
	if (QwtPlotCanvas * c = qobject_cast<QwtPlotCanvas *>(canvas())) {
		c->setLineWidth(1);
		c->setFrameStyle(QFrame::Box | QFrame::Plain);
	}
	QPalette pal = palette();
	pal.setColor(QPalette::WindowText, Qt::black);
	pal.setColor(QPalette::Dark, Qt::black);
	setPalette(pal);
	plotLayout()->setAlignCanvasToScales(true);
	for (int id = 0; id < QwtPlot::axisCnt; ++id)
		plotLayout()->setCanvasMargin(0, id);
	for (int id : SCALE_AXES) {
		QwtScaleWidget * w = axisWidget(id);
		// Only an axis that shows the colour bar gets a backbone and a 4 px margin.
		const bool colorBar = w->isColorBarEnabled();
		axisScaleDraw(id)->enableComponent(QwtAbstractScaleDraw::Backbone, colorBar);
		w->setMargin(colorBar ? 4 : 0);
		axisScaleDraw(id)->setTickLength(QwtScaleDiv::MinorTick, 2);
		axisScaleDraw(id)->setTickLength(QwtScaleDiv::MediumTick, 4);
		axisScaleDraw(id)->setTickLength(QwtScaleDiv::MajorTick, 6);
	}
}


// Applies to the three scale axes and to every inside-scale item. The constructor and
// finishPrinting pass 0, and preparePrinting passes 0.5.
void Chart::setScalePenWidth(double width) {
	// Qwt keeps whole-number widths: 1 for the layout, the fraction replaces it while drawing
	auto apply = [width](QwtScaleDraw * sd) {
		sd->setPenWidth(1);
		// Only scale draws that are also ScalePen get the fractional width; others keep 1.
		if (ScalePen * pen = dynamic_cast<ScalePen *>(sd))
			pen->setPenWidthF(width);
	};
	for (int id : SCALE_AXES)
		apply(axisScaleDraw(id));
	// Null entries are skipped; the constructor calls this before the items are created.
	for (PlotScaleItem * item : m_scaleItems)
		if (item != nullptr)
			apply(item->scaleDraw());
}


// Only line models have curves to switch; other kinds leave every series unchanged.
void Chart::setCurvesFitted(bool fitted) {
	if (dynamic_cast<LM *>(m_model) == nullptr)
		return;
	for (ChartSeries * s : m_series)
		if (LineSeries * ls = qobject_cast<LineSeries *>(s))
			ls->curve()->setCurveAttribute(QwtPlotCurve::Fitted, fitted);
}


// Must be followed by finishPrinting, which restores what is changed here. Grid pens drop to 0.5,
// the inside legend shows only if the model and showLegendItem both allow it, and the current
// palette is saved before the window is whitened.
void Chart::preparePrinting(bool showLegendItem, bool fitted) {
	QPen major = m_grid->majorPen();
	major.setWidthF(0.5);
	m_grid->setMajorPen(major);
	QPen minor = m_grid->minorPen();
	minor.setWidthF(0.5);
	m_grid->setMinorPen(minor);
	if (m_legendItem != nullptr) {
		m_legendItem->setVisible(m_model != nullptr && chartValue(CM::LegendVisible).toBool() && showLegendItem);
		// A framed legend gets a default solid black pen 0.5 wide; an unframed one keeps NoPen.
		if (m_legendItem->borderPen().style() != Qt::NoPen) {
			QPen p;
			p.setWidthF(0.5);
			m_legendItem->setBorderPen(p);
		}
	}
	// half a pixel, scaled with the device like the grid
	setScalePenWidth(0.5);
	setCurvesFitted(fitted);
	m_paletteBeforePrinting = palette();
	QPalette pal = palette();
	pal.setColor(QPalette::Window, Qt::white);
	setPalette(pal);
}


double Chart::fitLegendForPrinting(const QPaintDevice * device, const QRectF & plotRect) {
	// Returns 0 when there is no visible inside legend, no device, or no usable widget DPI.
	if (m_legendItem == nullptr || !m_legendItem->isVisible() || device == nullptr || logicalDpiX() <= 0)
		return 0;
	// the renderer lays the plot out in the plot's own pixels and scales the painter
	const double sx = double(device->logicalDpiX()) / logicalDpiX();
	// For example, a 600 dpi printer and a 96 dpi widget give sx = 6.25, so a plotRect 1250 wide
	// is laid out as 200 logical pixels.
	const double sy = double(device->logicalDpiY()) / logicalDpiY();
	const QRectF layoutRect(plotRect.x() / sx, plotRect.y() / sy, plotRect.width() / sx, plotRect.height() / sy);
	// Activates the layout only to measure the canvas width, then invalidates it so the screen
	// layout is recomputed later.
	plotLayout()->activate(this, layoutRect, QwtPlotLayout::IgnoreScrollbars | QwtPlotLayout::IgnoreFrames);
	const double canvasWidth = plotLayout()->canvasRect().width();
	plotLayout()->invalidate();
	// A negative column limit is clamped to 0. The result is scaled by sy back into device units.
	const int most = m_model != nullptr ? chartValue(CM::LegendMaxColumns).toInt() : 0;
	return m_legendItem->fitWidth(canvasWidth, uint(std::max(0, most))) * sy;
}


// Undoes the changes fitLegendForPrinting made: the model's column limit and legend font are
// applied again.
void Chart::restoreLegendLayout() {
	if (m_legendItem == nullptr || m_model == nullptr)
		return;
	m_legendItem->setMaxColumns(uint(std::max(0, chartValue(CM::LegendMaxColumns).toInt())));
	applyLegendRole(CM::LegendFont);
}


// Restores the state from before printing. Without a model the grid pens keep their printing
// width, and the saved palette is only meaningful after a preparePrinting call.
void Chart::finishPrinting() {
	if (m_model != nullptr) {
		m_grid->setMajorPen(axisValue(0, AM::GridPen).value<QPen>());
		m_grid->setMinorPen(axisValue(0, AM::MinorGridPen).value<QPen>());
	}
	if (m_legendItem != nullptr) {
		m_legendItem->setVisible(m_model != nullptr && chartValue(CM::LegendVisible).toBool());
		if (m_model != nullptr)
			applyLegendRole(CM::LegendHasFrame);
		restoreLegendLayout();
	}
	setScalePenWidth(0);
	setCurvesFitted(false);
	setPalette(m_paletteBeforePrinting);
}

} // namespace SCI
