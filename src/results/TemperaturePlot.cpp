/*
 * Draws the climate's outside temperature and relative humidity over the year. After a run it adds
 * the room air and operative temperatures, and the room air humidity when the moisture balance is
 * on. Temperatures use the left axis and humidity the right one, which is enabled only while the
 * climate holds a complete year of humidity. updateLoads sets the ambient curves and widens the
 * left range to cover the climate temperatures, storing that range in m_emptyMin/m_emptyMax.
 * updateResults then fits the left axis to the visible temperature curves or, without outputs,
 * hides the result curves and returns to the stored range. The room humidity legend entry is shown
 * and hidden directly, because its visibility depends on both the climate and the run.
 */
#include "TemperaturePlot.h"

#include <algorithm>
#include <cmath>

#include <QPen>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_widget.h>

#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>

#include <CLM_ClimateDataLoader.h>
#include <RM_CaldoryneModel.h>
#include <RM_Climate.h>
#include <RM_OutputManager.h>

#include "PlotCurveWithFramedLegendIcon.h"
#include "PlotStyle.h"
#include "PlotZoomer.h"
#include "ResultsAvailability.h"
#include "TimePlotPicker.h"

namespace {

using PlotStyle::HOURS_PER_YEAR;
using PlotStyle::hourlySamples;

// The left-axis range without data; updateLoads and fitTemperatureAxis only widen beyond it and
// never narrow it.
const double DEFAULT_MIN_TEMPERATURE = -20;
const double DEFAULT_MAX_TEMPERATURE = 60;

/*! Samples (x[i], y[i]) for i below the length of both series. */
QVector<QPointF> samples(const std::vector<double> & x, const std::vector<double> & y) {
	// Example: 8760 times and 8761 values give 8760 points.
	const size_t n = std::min(x.size(), y.size());
	QVector<QPointF> points(static_cast<int>(n));
	for (size_t i = 0; i < n; ++i)
		points[int(i)] = QPointF(x[i], y[i]);
	return points;
}

} // namespace


TemperaturePlot::TemperaturePlot(QWidget * parent) :
	QwtPlot(parent),
	m_emptyMin(DEFAULT_MIN_TEMPERATURE),
	m_emptyMax(DEFAULT_MAX_TEMPERATURE)
{
	setAutoReplot(false);
	setContentsMargins(5, 5, 5, 5);
	setAxisScale(xBottom, 0, 365);

	setTitle(PlotStyle::text(tr("Climate Data"), 10));
	setAxisTitle(xBottom, PlotStyle::axisTitle(QString(), 10));
	setAxisTitle(yLeft, PlotStyle::axisTitle(tr("Temperature [C]"), 10));
	setAxisTitle(yRight, PlotStyle::axisTitle(tr("Relative humidity [%]"), 10));
	// With TitleInverted off, the right axis title reads in the same direction as the left one.
	axisWidget(yRight)->setLayoutFlag(QwtScaleWidget::TitleInverted, false);

	for (int axis : {int(xBottom), int(yLeft), int(yRight)})
		PlotStyle::setAxisFontSize(this, axis, 8);
	PlotStyle::setTimeAxis(this);
	setCanvasBackground(QColor(240, 240, 240));

	m_legend = PlotStyle::insertFramedLegend(this, true);
	PlotStyle::attachGrid(this, Qt::gray, Qt::lightGray);

	m_zoomer = new PlotZoomer(xBottom, yLeft, canvas());
	// Zoomer and picker both report left-axis values, so their unit is C even when the pointer is
	// on a humidity curve.
	m_zoomer->setUnit(tr("C"));
	m_panner = new QwtPlotPanner(canvas());
	m_panner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);
	m_picker = new TimePlotPicker(xBottom, yLeft, canvas());
	m_picker->setUnit("C");
	m_picker->setTrackerPen(QColor(0, 0, 64));
	m_picker->setTrackerMode(QwtPicker::AlwaysOn);
	m_picker->setStateMachine(new QwtPickerDragRectMachine);

	// Z sets the drawing order: operative (5) over room air (4) over ambient (3), with the
	// humidities at 1 and 0 underneath. Room air temperature and room humidity start hidden until
	// a run supplies them.
	m_ambientTemperatureCurve = addCurve(tr("Ambient Temperature"), QPen(QColor(192, 0, 0)), yLeft, 3, true);
	m_operativeTemperatureCurve = addCurve(tr("Operative Temperature"), QPen(Qt::black), yLeft, 5, true);
	m_roomAirTemperatureCurve = addCurve(tr("Room Air Temperature"), QPen(QColor(128, 128, 64), 1, Qt::DashLine), yLeft, 4, false);
	m_ambientRelativeHumidityCurve = addCurve(tr("Ambient Relative Humidity"), QPen(QColor(128, 128, 255)), yRight, 0, true);
	m_roomAirHumidityCurve = addCurve(tr("Room Air Humidity"), QPen(QColor(64, 64, 192), 1, Qt::DashLine), yRight, 1, false);

	// The label is looked up once and kept, because updateLoads and updateResults toggle it
	// directly; it starts hidden because no run has provided humidity yet.
	m_roomAirHumidityLegendLabel = PlotStyle::legendLabel(this, m_legend, m_roomAirHumidityCurve);
	if (m_roomAirHumidityLegendLabel != nullptr)
		m_roomAirHumidityLegendLabel->setVisible(false);

	setMinimumHeight(200);
}


void TemperaturePlot::setDefaultAxes() {
	setAxisScale(xBottom, 0, 365);
	// setLeftRange also stores this as the no-results range, so it undoes any widening made by
	// updateLoads.
	setLeftRange(DEFAULT_MIN_TEMPERATURE, DEFAULT_MAX_TEMPERATURE);
}


void TemperaturePlot::setLeftRange(double min, double max) {
	m_emptyMin = min;
	m_emptyMax = max;
	setAxisScale(yLeft, min, max);
	replot();
	// The zoom base spans x 0..365 and y min..max; for example, -25..60 gives a height of 85.
	m_zoomer->setZoomBase(QRectF(0, min, 365, max - min));
}


void TemperaturePlot::updateLoads(const RM::Climate * climate) {
	const char * const FUNC_ID = "[TemperaturePlot::updateLoads]";
	if (climate == nullptr)
		return;
	const std::vector<double> * series = climate->m_solarRadiationModel.m_climateDataLoader.m_data;
	const std::vector<double> & temperature = series[ClimateDataLoader::Temperature];
	// Anything other than one value per hour of the year counts as missing, and the plot then
	// keeps its former curves and axes.
	if (temperature.size() != HOURS_PER_YEAR) {
		BVX::BVX_Message(tr("Missing temperature climate data.").toStdString() + "\n", BVX::MSG_WARNING, FUNC_ID, 1);
		return;
	}
	m_ambientTemperatureCurve->setSamples(hourlySamples(temperature));
	const auto range = std::minmax_element(temperature.begin(), temperature.end());
	// Example: climate extremes -25 and 35 give -25..60; the defaults widen only where the climate
	// goes beyond them.
	setLeftRange(std::min(DEFAULT_MIN_TEMPERATURE, *range.first), std::max(DEFAULT_MAX_TEMPERATURE, *range.second));

	const std::vector<double> & humidity = series[ClimateDataLoader::RelativeHumidity];
	// Incomplete humidity hides the curve and the right axis, while the hidden curve keeps its
	// former samples.
	const bool humidityComplete = humidity.size() == HOURS_PER_YEAR;
	if (humidityComplete) {
		m_ambientRelativeHumidityCurve->setSamples(hourlySamples(humidity));
		// The right axis is fixed at 0..100 % rather than fitted to the data.
		setAxisScale(yRight, 0, 100);
	}
	m_ambientRelativeHumidityCurve->setVisible(humidityComplete);
	// the room humidity entry follows the climate's humidity here, even while its curve is hidden
	if (m_roomAirHumidityLegendLabel != nullptr)
		m_roomAirHumidityLegendLabel->setVisible(humidityComplete);
	enableAxis(yRight, humidityComplete);
	replot();
}


void TemperaturePlot::updateResults(const RM::CaldoryneModel * model, const RM::OutputManager * outputs) {
	if (holdsNoOutputs(model, outputs)) {
		// hidden and emptied: no legend click or picker brings a former run's curve back
		for (QwtPlotCurve * curve : { static_cast<QwtPlotCurve *>(m_operativeTemperatureCurve),
									  static_cast<QwtPlotCurve *>(m_roomAirTemperatureCurve),
									  static_cast<QwtPlotCurve *>(m_roomAirHumidityCurve) })
		{
			curve->setSamples(QVector<QPointF>());
			curve->setVisible(false);
		}
		if (m_roomAirHumidityLegendLabel != nullptr)
			m_roomAirHumidityLegendLabel->setVisible(false);
		// the climate's scale, not the former run's; the replot clears its curves
		setLeftRange(m_emptyMin, m_emptyMax);
		return;
	}
	typedef RM::OutputManager OM;
	// All room-state curves use this time series as x, and each gets as many points as the shorter
	// of time and its own series.
	const std::vector<double> & time = outputs->m_roomStateSeries[OM::RS_Time];
	m_operativeTemperatureCurve->setVisible(true);
	m_roomAirTemperatureCurve->setVisible(true);
	m_roomAirTemperatureCurve->setSamples(samples(time, outputs->m_roomStateSeries[OM::RS_RoomAirTemperature]));
	m_operativeTemperatureCurve->setSamples(samples(time, outputs->m_roomStateSeries[OM::RS_OperativeTemperature]));
	// With moisture off, the humidity curve keeps its former samples but stays hidden together
	// with its legend entry.
	const bool moisture = model->m_room.m_moistureBalanceEnabled;
	if (moisture)
		m_roomAirHumidityCurve->setSamples(samples(time, outputs->m_roomStateSeries[OM::RS_RelativeHumidity]));
	m_roomAirHumidityCurve->setVisible(moisture);
	if (m_roomAirHumidityLegendLabel != nullptr)
		m_roomAirHumidityLegendLabel->setVisible(moisture);
	replot();
	// fitTemperatureAxis reads the visibility set above and replots again after it changes the
	// scale.
	fitTemperatureAxis();
}


PlotCurveWithFramedLegendIcon * TemperaturePlot::addCurve(const QString & title, const QPen & pen, int yAxis,
														  double z, bool visible)
{
	PlotCurveWithFramedLegendIcon * curve = new PlotCurveWithFramedLegendIcon(title);
	curve->setPen(pen);
	curve->setAxes(xBottom, yAxis);
	curve->setZ(z);
	curve->setVisible(visible);
	// Attaching hands the curve to the plot, which deletes its attached items when it is
	// destroyed.
	curve->attach(this);
	return curve;
}


void TemperaturePlot::fitTemperatureAxis() {
	// The messages carry the updateResults id, since that is the only caller.
	const char * const FUNC_ID = "[TemperaturePlot::updateResults]";
	double minValue = DEFAULT_MIN_TEMPERATURE;
	double maxValue = DEFAULT_MAX_TEMPERATURE;
	// Only the three temperature curves count, and only while they are visible; the humidity
	// curves never affect the left axis.
	for (const QwtPlotCurve * curve : {m_roomAirTemperatureCurve, m_operativeTemperatureCurve, m_ambientTemperatureCurve}) {
		if (!curve->isVisible())
			continue;
		// At most one year of hourly samples is read from each curve.
		const size_t n = std::min<size_t>(curve->dataSize(), HOURS_PER_YEAR);
		for (size_t i = 0; i < n; ++i) {
			const double y = curve->sample(i).y();
			minValue = std::min(minValue, y);
			maxValue = std::max(maxValue, y);
		}
	}
	BVX::BVX_Message(BVX::FormatText("PlotAxis: Min temperature = %1 deg C.\n").arg(minValue, 0, 'g', -1, ' '),
					 BVX::MSG_PROGRESS, FUNC_ID, 4);
	BVX::BVX_Message(BVX::FormatText("PlotAxis: Max temperature = %1 deg C.\n").arg(maxValue, 0, 'g', -1, ' '),
					 BVX::MSG_PROGRESS, FUNC_ID, 4);
	// The range widens outward by 10 % of each extreme's magnitude; min -25 and max 60 become
	// -27.5 and 66. The min is at most -20 and the max at least 60, so both moves are outward.
	minValue -= std::fabs(minValue)*0.1;
	maxValue += std::fabs(maxValue)*0.1;
	setAxisScale(yLeft, minValue, maxValue);
	replot();
	// The zoom base uses the widened range, so zooming fully out returns to this axis.
	m_zoomer->setZoomBase(QRectF(0, minValue, 365, maxValue - minValue));
}
