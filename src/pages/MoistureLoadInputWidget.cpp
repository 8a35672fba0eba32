/*
 * Binds a single schedule widget to the moisture load schedule of a MoistureLoads record: entries
 * must be non-negative, and the graph opens on 0 to 100000 g/h.
 */
#include "MoistureLoadInputWidget.h"
#include "ui_MoistureLoadInputWidget.h"

#include <RM_ValueChecks.h>

#include "FieldRange.h"

#include <RM_MoistureLoads.h>

MoistureLoadInputWidget::MoistureLoadInputWidget(QWidget * parent, RM::MoistureLoads * loads) :
	QWidget(parent),
	m_ui(new Ui::MoistureLoadInputWidget),
	m_loads(loads)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	FieldRange::setup(m_ui->scheduleWidget, tr("Moisture load"), tr("g/h"), tr("Moisture load must be a positive value."),
					  RM::NON_NEGATIVE, 0, 100000, &m_loads->m_moistureLoad);
}


MoistureLoadInputWidget::~MoistureLoadInputWidget() {
	delete m_ui;
}


void MoistureLoadInputWidget::updateInput() {
	m_ui->scheduleWidget->updateInput();
}
