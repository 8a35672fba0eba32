/*
 * Builds the results page: a tab widget with the tab bar at the bottom, a red notice above it for
 * results of older inputs, and a start-up notice below it. Each plot is created once and placed in
 * its own tab, except the two annual plots, which share one tab side by side. updateLoads passes
 * climate data to the temperature and radiation plots. updateResults passes a run's model and
 * outputs to the result plots and decides from the model whether the moisture tab is present. The
 * moisture plot is only removed from or reinserted into the tab widget, at the index remembered
 * when it was first added, and is never deleted.
 */
#include "ResultsWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <RM_CaldoryneModel.h>
#include <RM_OutputManager.h>

#include "EN15251Plot.h"
#include "EnergyRequirementAnnualPlot.h"
#include "MoistureLoadsHourlyPlot.h"
#include "RadiationPlot.h"
#include "TemperaturePlot.h"
#include "ThermalLoadsAnnualPlot.h"
#include "ThermalLoadsHourlyPlot.h"
#include "ThermalLoadsMonthlyPlot.h"

ResultsWidget::ResultsWidget(QWidget * parent) :
	QWidget(parent)
{
	m_tabWidget = new QTabWidget(this);
	m_tabWidget->setTabPosition(QTabWidget::South);
	// plots and tab bar shrink (the tab bar scrolls): the results must not widen the window
	m_tabWidget->setMinimumWidth(400);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	// Hidden at start; setResultsOfOtherInputs shows or hides it, and showsResultsOfOtherInputs
	// reads that state back.
	m_otherInputsLabel = new QLabel(tr("The inputs have changed since the simulation run whose results are shown here: "
									   "the results belong to the inputs of that run. Run the simulation again for "
									   "results of the current inputs."), this);
	m_otherInputsLabel->setObjectName("otherInputsLabel");
	m_otherInputsLabel->setWordWrap(true);
	m_otherInputsLabel->setStyleSheet("QLabel { color: #a00000; font-weight: bold; }");
	m_otherInputsLabel->setVisible(false);
	layout->addWidget(m_otherInputsLabel);
	layout->addWidget(m_tabWidget);
	m_startUpLabel = new QLabel(this);
	m_startUpLabel->setObjectName("startUpLabel");
	m_startUpLabel->setWordWrap(true);
	m_startUpLabel->setContentsMargins(6, 3, 6, 3);
	m_startUpLabel->setVisible(false);
	layout->addWidget(m_startUpLabel);

	m_temperaturePlot = new TemperaturePlot(this);
	m_tabWidget->addTab(m_temperaturePlot, tr("Temperatures"));
	m_en15251Plot = new EN15251Plot(this);
	m_tabWidget->addTab(m_en15251Plot, tr("EN 15251"));
	m_radiationPlot = new RadiationPlot(this);
	m_tabWidget->addTab(m_radiationPlot, tr("Radiation Loads"));
	m_thermalLoadsHourlyPlot = new ThermalLoadsHourlyPlot(this);
	m_tabWidget->addTab(m_thermalLoadsHourlyPlot, tr("Hourly Thermal Loads"));
	m_moistureLoadsHourlyPlot = new MoistureLoadsHourlyPlot(this);
	// The index is kept so that showMoistureTab can reinsert the tab where it was. Example: as the
	// fifth tab added it gets index 4 and returns between the hourly thermal and monthly tabs.
	m_moistureTabIndex = m_tabWidget->addTab(m_moistureLoadsHourlyPlot, tr("Hourly Moisture Loads"));
	m_thermalLoadsMonthlyPlot = new ThermalLoadsMonthlyPlot(this);
	m_tabWidget->addTab(m_thermalLoadsMonthlyPlot, tr("Monthly Thermal Load"));

	QWidget * annual = new QWidget(this);
	QHBoxLayout * annualLayout = new QHBoxLayout(annual);
	annualLayout->setContentsMargins(0, 0, 0, 0);
	// Both plots are created with this widget as parent, but adding them to the annual container's
	// layout reparents them into that container.
	m_thermalLoadsAnnualPlot = new ThermalLoadsAnnualPlot(this);
	m_energyRequirementAnnualPlot = new EnergyRequirementAnnualPlot(this);
	annualLayout->addWidget(m_thermalLoadsAnnualPlot);
	annualLayout->addWidget(m_energyRequirementAnnualPlot);
	m_tabWidget->addTab(annual, tr("Annual Results"));
	m_tabWidget->setCurrentIndex(0);

	// Only the four time-based plots get their empty-state scales here; they keep them until
	// climate data or results arrive.
	m_temperaturePlot->setDefaultAxes();
	m_radiationPlot->setDefaultAxes();
	m_thermalLoadsHourlyPlot->setDefaultAxes();
	m_moistureLoadsHourlyPlot->setDefaultAxes();
}


void ResultsWidget::updateLoads(const RM::Climate * climate) {
	// A null climate leaves both plots as they are.
	if (climate == nullptr)
		return;
	m_temperaturePlot->updateLoads(climate);
	m_radiationPlot->updateLoads(climate);
}


void ResultsWidget::updateResults(const RM::CaldoryneModel * model, const RM::OutputManager * outputs) {
	// The plots other than the moisture plot receive model and outputs as given, null included,
	// and each handles its own empty state.
	m_temperaturePlot->updateResults(model, outputs);
	m_thermalLoadsHourlyPlot->updateResults(model, outputs);
	// without a model the moisture tab keeps its state
	if (model != nullptr) {
		// The moisture flag of the room decides both whether the tab is present and which results
		// the moisture plot gets.
		const bool moisture = model->m_room.m_moistureBalanceEnabled;
		showMoistureTab(moisture);
		// a hidden tab holds no results of a former run either
		if (moisture)
			m_moistureLoadsHourlyPlot->updateResults(model, outputs);
		else
			m_moistureLoadsHourlyPlot->updateResults(nullptr, nullptr);
	}
	m_thermalLoadsMonthlyPlot->updateResults(model, outputs);
	m_thermalLoadsAnnualPlot->updateResults(model, outputs);
	m_energyRequirementAnnualPlot->updateResults(model, outputs);
	m_en15251Plot->updateResults(model, outputs);
	// which results hold the start from the initial temperature, as the report says it
	const QString startUp = outputs != nullptr ? outputs->startUpNotice() : QString();
	m_startUpLabel->setText(startUp);
	m_startUpLabel->setVisible(!startUp.isEmpty());
}


bool ResultsWidget::showsResultsOfOtherInputs() const {
	// isVisibleTo(this) is used instead of isVisible so the answer stays correct while the results
	// page itself is hidden.
	return m_otherInputsLabel->isVisibleTo(this);
}


void ResultsWidget::setResultsOfOtherInputs(bool other) {
	m_otherInputsLabel->setVisible(other);
}


void ResultsWidget::setRadiationPlotValue(double albedo) {
	m_radiationPlot->setAlbedo(albedo);
}


void ResultsWidget::showMoistureTab(bool show) {
	// indexOf returns -1 while the plot is out of the tab widget, so repeated calls with the same
	// flag do nothing.
	const bool shown = m_tabWidget->indexOf(m_moistureLoadsHourlyPlot) != -1;
	if (show && !shown)
		m_tabWidget->insertTab(m_moistureTabIndex, m_moistureLoadsHourlyPlot, tr("Hourly Moisture Loads"));
	else if (!show && shown)
		m_tabWidget->removeTab(m_moistureTabIndex);
}
