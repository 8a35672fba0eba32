/*
 * Binds a HeatingModel record to a set-point schedule and a maximum power field. The type combo
 * box selects the stacked page and whether the schedule can be edited. Entry indices, page indices
 * and m_modelType values are the same numbers.
 */
#include "HeatingModelInputWidget.h"
#include "ui_HeatingModelInputWidget.h"

#include <RM_ValueChecks.h>

#include "FieldRange.h"

#include <RM_HeatingModel.h>

#include "TypedNumber.h"

HeatingModelInputWidget::HeatingModelInputWidget(QWidget * parent, RM::HeatingModel * model) :
	QWidget(parent),
	m_ui(new Ui::HeatingModelInputWidget),
	m_model(model)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	FieldRange::setup(m_ui->scheduleWidget, tr("Set point"), tr("C"), tr("A temperature between %L1 and %L2 degree C."),
					  RM::TEMPERATURE, 0, 30, &m_model->m_setPoints);
	// the first entry runs the type slot: a new page starts with "No heating" in its record
	m_ui->comboBoxHeatingType->addItem(QIcon(), tr("No heating"), QVariant());
	m_ui->comboBoxHeatingType->addItem(QIcon(), tr("Heating with thermostat"), QVariant());
	// Only page 1 has its margins cleared.
	m_ui->stackedWidget->widget(1)->layout()->setContentsMargins(0, 0, 0, 0);
	FieldRange::setup(m_ui->lineEditMaxLoad, RM::NON_NEGATIVE,
		tr("Maximum power of heating in [W], must be a value between 0 and 1000000 [kW]."));
}


HeatingModelInputWidget::~HeatingModelInputWidget() {
	delete m_ui;
}


void HeatingModelInputWidget::updateInput() {
	TypedNumber::show(m_ui->lineEditMaxLoad, m_model->m_maxPower);
	m_ui->scheduleWidget->updateInput();
	QComboBox * combo = m_ui->comboBoxHeatingType;
	const int type = m_model->m_modelType;
	// A stored type outside the entries shows entry 0; the slot below then writes 0 back into the
	// record.
	combo->setCurrentIndex(type >= 0 && type < combo->count() ? type : 0);
	// the slot does not run when the entry stays: apply it in any case
	on_comboBoxHeatingType_currentIndexChanged(combo->currentIndex());
}


void HeatingModelInputWidget::on_lineEditMaxLoad_editingFinished() {
	TypedNumber::take(m_ui->lineEditMaxLoad, m_model->m_maxPower);
}


void HeatingModelInputWidget::on_comboBoxHeatingType_currentIndexChanged(int index) {
	m_ui->stackedWidget->setCurrentIndex(index);
	// The set points are locked while no heating is chosen.
	m_ui->scheduleWidget->setScheduleEditable(index != RM::HeatingModel::NONE);
	m_model->m_modelType = index;
}
