/*
 * Shared base of the hourly load plots: a time axis spanning 0..365, a checkable framed legend, a
 * grid, and a zoomer, middle-button panner and drag-rectangle picker on the canvas. Subclasses
 * create curves with addCurve at fixed indices in m_curves and then wire their legend entries with
 * connectLegendEntry, whose checked signal reaches setQwtCurveVisible. After a run they fill
 * samples, with scaledSamples as a helper, and call fitAxes, which fits the left axis to the
 * visible curves and the zoom base to all attached ones. hideCurves returns the plot to its empty
 * state. A curve detached from the plot keeps its slot, legend lookups and fitting skip it, and
 * the destructor deletes it.
 */
#include "HourlyLoadsPlot.h"

#include <algorithm>

#include <QLayout>

#include <qwt_dyngrid_layout.h>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_picker_machine.h>
#include <qwt_plot_panner.h>

#include "PlotCurveWithFramedLegendIcon.h"
#include "PlotStyle.h"
#include "PlotZoomer.h"
#include "TimePlotPicker.h"

HourlyLoadsPlot::HourlyLoadsPlot(QWidget * parent, const QString & title) :
	QwtPlot(parent),
	m_minValue(0),
	m_maxValue(0)
{
	// Replots happen only at explicit replot() calls, so a series of axis and curve changes is
	// drawn once.
	setAutoReplot(false);
	setContentsMargins(5, 5, 5, 5);
	// 0..365 on x is the same span that setDefaultAxes and the zoom bases in fitAxes use.
	setAxisScale(xBottom, 0, 365);
	setTitle(PlotStyle::text(title, 10, true));
	setAxisTitle(xBottom, PlotStyle::axisTitle(QString(), 10));
	for (int axis : {int(xBottom), int(yLeft)})
		PlotStyle::setAxisFontSize(this, axis, 8);
	PlotStyle::setTimeAxis(this);
	setCanvasBackground(QColor(240, 240, 240));

	m_legend = PlotStyle::insertFramedLegend(this, true);
	// A click toggles the entry's check mark and emits QwtLegendLabel::checked, which
	// connectLegendEntry routes to setQwtCurveVisible.
	m_legend->setDefaultItemMode(QwtLegendData::Checkable);
	if (m_legend->contentsWidget()->layout() != nullptr)
		m_legend->contentsWidget()->layout()->setSpacing(1);
	PlotStyle::attachGrid(this, Qt::gray, Qt::lightGray);

	// Zoomer, panner and picker all work in xBottom/yLeft coordinates on the canvas; the zoom base
	// is set later by setDefaultAxes or fitAxes.
	m_zoomer = new PlotZoomer(xBottom, yLeft, canvas());
	m_zoomer->setTrackerPen(QPen(Qt::gray));
	m_panner = new QwtPlotPanner(canvas());
	m_panner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);
	m_picker = new TimePlotPicker(xBottom, yLeft, canvas());
	m_picker->setTrackerPen(QColor(0, 0, 64));
	m_picker->setTrackerMode(QwtPicker::AlwaysOn);
	m_picker->setStateMachine(new QwtPickerDragRectMachine);
	setMinimumHeight(200);
}


HourlyLoadsPlot::~HourlyLoadsPlot() {
	// the plot deletes its attached items; a curve taken off it (dehumidification) is ours
	for (PlotCurveWithFramedLegendIcon * curve : m_curves)
		if (curve != nullptr && curve->plot() != this)
			delete curve;
}


void HourlyLoadsPlot::setDefaultAxes() {
	setAxisScale(xBottom, 0, 365);
	setAxisScale(yLeft, -300, 300);
	replot();
	// The rectangle (x 0, y -300, width 365, height 600) covers exactly the scales set above, so
	// zooming fully out returns to them.
	m_zoomer->setZoomBase(QRectF(0, -300, 365, 600));
}


QwtLegendLabel * HourlyLoadsPlot::legendLabel(const PlotCurveWithFramedLegendIcon * curve) const {
	// A detached curve has no legend entry on this plot, so callers get null and skip it.
	if (curve->plot() != this)
		return nullptr;
	return PlotStyle::legendLabel(this, m_legend, curve);
}


void HourlyLoadsPlot::setQwtCurveVisible(bool on) {
	// The sender must be a legend label; a direct call, or a signal from any other sender, does
	// nothing.
	QwtLegendLabel * label = qobject_cast<QwtLegendLabel *>(sender());
	if (label == nullptr)
		return;
	// Labels are matched by identity, and the loop stops after the first match and its replot.
	for (PlotCurveWithFramedLegendIcon * curve : m_curves) {
		if (legendLabel(curve) == label) {
			curve->setVisible(on);
			replot();
			return;
		}
	}
}


PlotCurveWithFramedLegendIcon * HourlyLoadsPlot::addCurve(unsigned int index, const QString & title, const QColor & color) {
	PlotCurveWithFramedLegendIcon * curve = new PlotCurveWithFramedLegendIcon(title);
	curve->setPen(QPen(color, 1));
	curve->setAxes(xBottom, yLeft);
	curve->setZ(1);
	// Hidden until connectLegendEntry or applyLegendChecks sets the visibility from the legend.
	curve->setVisible(false);
	curve->attach(this);
	// Example: index 3 on an empty vector resizes it to four entries, and slots 0..2 stay null
	// until other curves fill them.
	if (m_curves.size() <= index)
		m_curves.resize(index + 1, nullptr);
	m_curves[index] = curve;
	return curve;
}


// Must follow addCurve, because only an attached curve has a label that can be checked and
// connected.
void HourlyLoadsPlot::connectLegendEntry(PlotCurveWithFramedLegendIcon * curve, bool checked) {
	QwtLegendLabel * label = legendLabel(curve);
	if (label == nullptr)
		return;
	label->setChecked(checked);
	curve->setVisible(checked);
	// UniqueConnection lets repeated calls for the same label connect once, so a click runs the
	// slot only once.
	connect(label, &QwtLegendLabel::checked, this, &HourlyLoadsPlot::setQwtCurveVisible, Qt::UniqueConnection);
}


void HourlyLoadsPlot::setUnits(const QString & axisTitle, const QString & zoomerUnit, const QString & pickerUnit) {
	PlotStyle::setAxisTitleText(this, yLeft, axisTitle);
	m_zoomer->setUnit(zoomerUnit);
	m_picker->setUnit(pickerUnit);
}


void HourlyLoadsPlot::applyLegendChecks() {
	// Visibility is taken again from the check marks; detached curves have no label and keep their
	// own.
	for (PlotCurveWithFramedLegendIcon * curve : m_curves) {
		const QwtLegendLabel * label = legendLabel(curve);
		if (label != nullptr)
			curve->setVisible(label->isChecked());
	}
}


QVector<QPointF> HourlyLoadsPlot::scaledSamples(const std::vector<double> & time, const std::vector<double> & y, double factor) {
	// The shorter series sets the length: 8760 times and 8759 values give 8759 points.
	const std::size_t n = std::min(time.size(), y.size());
	QVector<QPointF> points(static_cast<int>(n));
	for (std::size_t i = 0; i < n; ++i)
		points[int(i)] = QPointF(time[i], y[i]*factor);
	return points;
}


void HourlyLoadsPlot::hideCurves() {
	// emptied too: a click on a legend entry shows a curve again, which must not be a former run's
	for (PlotCurveWithFramedLegendIcon * curve : m_curves) {
		curve->setSamples(QVector<QPointF>());
		curve->setVisible(false);
	}
	// the scales of a plot without results, not those of the former run; the replot also
	// clears the canvas of the former run's curves
	setDefaultAxes();
}


// The first pass finds the longest curve, and the second walks the sample indices so that each
// curve adds its sample i.
void HourlyLoadsPlot::fitAxes(double margin, const char * functionId, const char * minText, const char * maxText) {
	PlotStyle::Extremes all;		// sample 0 left out
	PlotStyle::Extremes visible;	// sample 0 included
	size_t n = 0;
	for (const PlotCurveWithFramedLegendIcon * curve : m_curves)
		n = std::max(n, curve->dataSize());
	for (size_t i = 0; i < n; ++i) {
		for (unsigned int c = 0; c < m_curves.size(); ++c) {
			const PlotCurveWithFramedLegendIcon * curve = m_curves[c];
			// a detached curve is neither shown nor counted
			if (curve->plot() != this || curve->dataSize() <= i)
				continue;
			const double y = curve->sample(i).y();
			// A value that occurs only at the first sample can therefore widen the y axis but not
			// the zoom base.
			if (i > 0)
				all.add(y, i, c);
			if (curve->isVisible())
				visible.add(y, i, c);
		}
	}
	m_minValue = all.m_min;
	m_maxValue = all.m_max;
	all.log(functionId, minText, maxText);
	// Example: visible extremes -120 and 80 with margin 20 give a y axis of -140..100.
	setAxisScale(yLeft, visible.m_min - margin, visible.m_max + margin);
	replot();
	// The zoom base covers all attached curves from sample 1 on, hidden ones included, so zooming
	// fully out can show a wider range than the fitted axis.
	m_zoomer->setZoomBase(QRectF(0, m_minValue - margin, 365, m_maxValue - m_minValue + 2*margin));
}
