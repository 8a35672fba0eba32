/*
 * Binds a UserLoads record to an occupant schedule and a per-person heat load field. updateInput
 * copies both into the widgets, and the field's slot takes an edited load back.
 */
#include "OccupancyLoadModelInputWidget.h"
#include "ui_OccupancyLoadModelInputWidget.h"

#include <RM_ValueChecks.h>

#include "FieldRange.h"

#include <RM_UserLoads.h>

#include "TypedNumber.h"

OccupancyLoadModelInputWidget::OccupancyLoadModelInputWidget(QWidget * parent, RM::UserLoads * loads) :
	QWidget(parent),
	m_ui(new Ui::OccupancyLoadModelInputWidget),
	m_loads(loads)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	// one load model only: no type to choose
	m_ui->labelType->hide();
	m_ui->comboBoxOccupancyLoadType->hide();
	// The graph opens on 0 to 10 persons; entries only need to be non-negative.
	FieldRange::setup(m_ui->scheduleWidget, tr("Occupancy"), tr("Number of occupants"), tr("Number of persons in room must be >= 0."),
					  RM::NON_NEGATIVE, 0, 10, &m_loads->m_occupancy);
	// Only page 1 has its margins cleared.
	m_ui->stackedWidget->widget(1)->layout()->setContentsMargins(0, 0, 0, 0);
	FieldRange::setup(m_ui->lineEditPersonLoad, RM::NON_NEGATIVE,
		tr("Rate of heat emission per person in [W/Person], must be a value between %L1 and %L2 [W/Person]."));
}


OccupancyLoadModelInputWidget::~OccupancyLoadModelInputWidget() {
	delete m_ui;
}


void OccupancyLoadModelInputWidget::updateInput() {
	TypedNumber::show(m_ui->lineEditPersonLoad, m_loads->m_personLoad);
	m_ui->scheduleWidget->updateInput();
}


void OccupancyLoadModelInputWidget::on_lineEditPersonLoad_editingFinished() {
	// The typed load goes straight into the record through take.
	TypedNumber::take(m_ui->lineEditPersonLoad, m_loads->m_personLoad);
}
