/*
 * Binds one MechanicalVentilationModel record to the supply temperature, flow rate and heat
 * recovery fields and to two schedules, for set points and for flow rates. updateInput fills the
 * fields and refreshes both schedules. It then applies the stored type through the type slot. That
 * slot selects the stacked page, decides which schedule is visible and editable, and writes the
 * type back. Each line edit's slot hands its text to TypedNumber::take for the matching record
 * member.
 */
#include "MechanicalVentilationInputWidget.h"
#include "ui_MechanicalVentilationInputWidget.h"

#include <RM_ValueChecks.h>

#include "FieldRange.h"

#include <QSignalBlocker>

#include <RM_MechanicalVentilationModel.h>

#include "TypedNumber.h"

MechanicalVentilationInputWidget::MechanicalVentilationInputWidget(QWidget * parent,
																   RM::MechanicalVentilationModel * model) :
	QWidget(parent),
	m_ui(new Ui::MechanicalVentilationInputWidget),
	m_model(model)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	// The set point graph opens on -80 to 100 C; entries are limited by TEMPERATURE.
	FieldRange::setup(m_ui->scheduleWidgetSetPoints, tr("Set point"), tr("C"), tr("A temperature between %L1 and %L2 degree C."),
					  RM::TEMPERATURE, -80, 100, &m_model->m_setPoints);
	FieldRange::setup(m_ui->scheduleWidgetFlowRates, tr("Air flow rate"), tr("m3/h"),
		tr("The volumetric flow rate must be a postive value."), RM::NON_NEGATIVE, 0, 10000000, &m_model->m_ventilationRates);
	m_ui->comboBoxType->addItem(QIcon(), tr("No mechanical ventilation"), QVariant());
	m_ui->comboBoxType->addItem(QIcon(), tr("Mechanical ventilation (heat recovery possible)"), QVariant());
	m_ui->comboBoxType->addItem(QIcon(), tr("Flow rate controlled ventilation (no moisture)"), QVariant());
	// Pages after the first get zero margins; page 0 keeps its designed ones.
	for (int i = 1; i < m_ui->stackedWidget->count(); ++i)
		m_ui->stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);

	FieldRange::setup(m_ui->lineEditSupplyTemperature, RM::TEMPERATURE,
		tr("Supply temperature must be a temperature in the range of %L1 to %L2 degree C."));
	FieldRange::setup(m_ui->lineEditSupplyFlowRate, RM::NON_NEGATIVE, tr("Supply flow rate must be a positive value."));
	// Efficiency is shown in percent: factor 100 scales both the bounds and the values, so a
	// stored 0.8 shows as 80.
	FieldRange::setup(m_ui->lineEditHeatRecoveryEfficiency, RM::FRACTION,
		tr("Efficiency of heat recovery system must be a percentage (0 to 100 %)."), 100);
	FieldRange::setup(m_ui->lineEditHeatRecoverySetpoint, RM::TEMPERATURE,
		tr("Setpoint for heat recovery system, if room temperature is above this setpoint, heat recovery is disabled (%L1 to %L2 degree C)."));
}


MechanicalVentilationInputWidget::~MechanicalVentilationInputWidget() {
	delete m_ui;
}


void MechanicalVentilationInputWidget::updateInput() {
	TypedNumber::show(m_ui->lineEditSupplyFlowRate, m_model->m_maxSupplyFlowRate);
	TypedNumber::show(m_ui->lineEditSupplyTemperature, m_model->m_supplyTemperature);
	TypedNumber::show(m_ui->lineEditHeatRecoveryEfficiency, m_model->m_heatRecoveryEfficiency, 100);
	TypedNumber::show(m_ui->lineEditHeatRecoverySetpoint, m_model->m_heatRecoverySetpoint);
	m_ui->scheduleWidgetSetPoints->updateInput();
	m_ui->scheduleWidgetFlowRates->updateInput();
	{
		// Signals are blocked so that setting the index does not run the slot here; the slot then
		// runs once below, whether or not the index changed.
		const QSignalBlocker block(m_ui->comboBoxType);
		const int type = m_model->m_modelType;
		// An unknown type leaves the combo box on its current entry, and the slot then stores that
		// entry's index in the record.
		if (type >= 0 && type < RM::MechanicalVentilationModel::NUM_MT)
			m_ui->comboBoxType->setCurrentIndex(type);
	}
	on_comboBoxType_currentIndexChanged(m_ui->comboBoxType->currentIndex());
}


void MechanicalVentilationInputWidget::on_lineEditSupplyTemperature_editingFinished() {
	TypedNumber::take(m_ui->lineEditSupplyTemperature, m_model->m_supplyTemperature);
}


void MechanicalVentilationInputWidget::on_lineEditSupplyFlowRate_editingFinished() {
	TypedNumber::take(m_ui->lineEditSupplyFlowRate, m_model->m_maxSupplyFlowRate);
}


void MechanicalVentilationInputWidget::on_lineEditHeatRecoveryEfficiency_editingFinished() {
	// The typed percentage is taken with factor 100, so 65 is stored as 0.65.
	TypedNumber::take(m_ui->lineEditHeatRecoveryEfficiency, m_model->m_heatRecoveryEfficiency, 100);
}


void MechanicalVentilationInputWidget::on_lineEditHeatRecoverySetpoint_editingFinished() {
	TypedNumber::take(m_ui->lineEditHeatRecoverySetpoint, m_model->m_heatRecoverySetpoint);
}


void MechanicalVentilationInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	m_ui->stackedWidget->setCurrentIndex(index);
	switch (index) {
		case RM::MechanicalVentilationModel::MECHANICAL_VENTILATION :
			// hidden, but locked as for every other type without set points: what the editor
			// shows must not depend on the type shown before
			m_ui->scheduleWidgetSetPoints->hide();
			m_ui->scheduleWidgetSetPoints->setScheduleEditable(false);
			// This type uses only the flow rate schedule.
			m_ui->scheduleWidgetFlowRates->show();
			m_ui->groupBoxSchedules->setTitle(tr("Schedule for air flow rates"));
			break;
		case RM::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING :
			// The cooling type edits set points and hides the flow rates.
			m_ui->scheduleWidgetSetPoints->show();
			m_ui->scheduleWidgetSetPoints->setScheduleEditable(true);
			m_ui->scheduleWidgetFlowRates->hide();
			m_ui->groupBoxSchedules->setTitle(tr("Schedule for set points"));
			break;
		default :
			// the title stays as it was
			m_ui->scheduleWidgetSetPoints->show();
			// Any other type, such as none, shows the set points read-only and hides the flow
			// rates.
			m_ui->scheduleWidgetSetPoints->setScheduleEditable(false);
			m_ui->scheduleWidgetFlowRates->hide();
	}
	// The record follows the index last applied, also when updateInput has replaced an unknown
	// type.
	m_model->m_modelType = index;
}
