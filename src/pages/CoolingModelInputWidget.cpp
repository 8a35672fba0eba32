/*
 * Edits a cooling model in place: set-point schedules for temperature and relative humidity, the
 * maximum cooling power and the model type. The constructor ties each field to its member of the
 * model with its allowed range. updateInput copies the model into the fields, and the editing
 * handlers write back on each change. The type combo box position is stored as the model type, and
 * it also picks the stacked page and whether the schedules can be edited.
 */
#include "CoolingModelInputWidget.h"
#include "ui_CoolingModelInputWidget.h"

#include <RM_ValueChecks.h>

#include "FieldRange.h"

#include <RM_CoolingModel.h>

#include "TypedNumber.h"

CoolingModelInputWidget::CoolingModelInputWidget(QWidget * parent, RM::CoolingModel * model) :
	QWidget(parent),
	m_ui(new Ui::CoolingModelInputWidget),
	m_model(model)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->groupBoxSchedules->setTitle(tr("Schedules for Set Points"));
	// the tab widget's frame takes the place of the group box margins: the page stays as low as the others
	m_ui->groupBoxSchedules->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->tabWidget->setDocumentMode(true);
	m_ui->tabT->layout()->setContentsMargins(0, 4, 0, 0);
	m_ui->tabRH->layout()->setContentsMargins(0, 4, 0, 0);
	FieldRange::setup(m_ui->scheduleWidgetSetPoints, tr("Set point temperature"), tr("C"),
		tr("A temperature between %L1 and %L2 degree C."), RM::TEMPERATURE, -80, 100, &m_model->m_setPoints);
	FieldRange::setup(m_ui->scheduleWidgetRHSetPoints, tr("Set point relative humidity"), tr("%"),
		tr("A relative humidity between 0 and 100 %."), RM::HUMIDITY_PERCENT, 0, 100, &m_model->m_humiditySetPoints);
	// The items carry no data: their position, 0 or 1, is what m_modelType receives.
	m_ui->comboBoxType->addItem(QIcon(), tr("No cooling"), QVariant());
	m_ui->comboBoxType->addItem(QIcon(), tr("Simple A/C model"), QVariant());
	m_ui->stackedWidget->widget(1)->layout()->setContentsMargins(0, 0, 0, 0);
	FieldRange::setup(m_ui->lineEditMaxLoad, RM::NON_NEGATIVE, tr("Maximum cooling power must be a value between 0 and 1000 MW."));
}


CoolingModelInputWidget::~CoolingModelInputWidget() {
	delete m_ui;
}


void CoolingModelInputWidget::updateInput() {
	TypedNumber::show(m_ui->lineEditMaxLoad, m_model->m_maxPower);
	m_ui->scheduleWidgetSetPoints->updateInput();
	m_ui->scheduleWidgetRHSetPoints->updateInput();
	// Only SIMPLE selects the A/C entry; any other stored type shows as no cooling.
	m_ui->comboBoxType->setCurrentIndex(m_model->m_modelType == RM::CoolingModel::SIMPLE ? 1 : 0);
	// Called directly because setCurrentIndex emits no signal when the index stays the same, which
	// would leave the page and schedule editability out of step; it also writes the index back to
	// m_modelType.
	on_comboBoxType_currentIndexChanged(m_ui->comboBoxType->currentIndex());
}


void CoolingModelInputWidget::on_lineEditMaxLoad_editingFinished() {
	TypedNumber::take(m_ui->lineEditMaxLoad, m_model->m_maxPower);
}


void CoolingModelInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	m_ui->stackedWidget->setCurrentIndex(index);
	// An index of -1, from a cleared combo box, leaves the schedules' editability as it was.
	if (index == 0 || index == 1) {
		m_ui->scheduleWidgetSetPoints->setScheduleEditable(index == 1);
		m_ui->scheduleWidgetRHSetPoints->setScheduleEditable(index == 1);
	}
	m_model->m_modelType = index;
}
