/*
 * Edits the advanced settings of a room. The initial temperature and relative humidity, the two
 * gamma fractions and the moisture balance switch write to the room. The two plot options write to
 * OutputOptions and ask for an output update. Fractions show as percentages through the factor
 * 100, so a stored 0.35 appears as 35. updateInput fills every field from the room; the moisture
 * state also enables the humidity row and is passed on through enableMoistureBalanceInputs.
 */
#include "AdvancedSettingsInputWidget.h"
#include "ui_AdvancedSettingsInputWidget.h"

#include <RM_ValueChecks.h>

#include "FieldRange.h"

#include <RM_Room.h>

#include "OutputOptions.h"
#include "TypedNumber.h"

AdvancedSettingsInputWidget::AdvancedSettingsInputWidget(QWidget * parent, RM::Room * room) :
	QWidget(parent),
	m_ui(new Ui::AdvancedSettingsInputWidget),
	m_room(room)
{
	m_ui->setupUi(this);
	const QString percentTip = tr("Please enter a percentage (%L1 .. %L2 %)!");
	FieldRange::setup(m_ui->lineEditGammaHC, RM::FRACTION, percentTip, 100);
	FieldRange::setup(m_ui->lineEditGammaRad, RM::FRACTION, percentTip, 100);
	FieldRange::setup(m_ui->lineEditInitialT, RM::TEMPERATURE, tr("Please enter an initial temperature in [C] (%L1 .. %L2)!"));
	FieldRange::setup(m_ui->lineEditInitialRH, RM::FRACTION, tr("Please enter a relative humidity as percentage (%L1 .. %L2 %)!"), 100);
	m_ui->lineEditInitialT->setFormat('f', 2);
	m_ui->lineEditInitialRH->setFormat('f', 1);

	// set before the connections by name see them: no slot runs here
	m_ui->checkBoxEnableMoistureBalance->blockSignals(true);
	m_ui->checkBoxEnableMoistureBalance->setChecked(m_room->m_moistureBalanceEnabled);
	m_ui->checkBoxEnableMoistureBalance->blockSignals(false);
	m_ui->checkBoxHeatLoadsPerFloorArea->blockSignals(true);
	m_ui->checkBoxHeatLoadsPerFloorArea->setChecked(OutputOptions::heatLoadsPerFloorArea());
	m_ui->checkBoxHeatLoadsPerFloorArea->blockSignals(false);
	m_ui->checkBoxENPlotWithoutOccupancy->blockSignals(true);
	m_ui->checkBoxENPlotWithoutOccupancy->setChecked(OutputOptions::enPlotWithoutOccupancy());
	m_ui->checkBoxENPlotWithoutOccupancy->blockSignals(false);
}


AdvancedSettingsInputWidget::~AdvancedSettingsInputWidget() {
	delete m_ui;
}


void AdvancedSettingsInputWidget::updateInput() {
	TypedNumber::show(m_ui->lineEditInitialT, m_room->m_TInitial);
	TypedNumber::show(m_ui->lineEditInitialRH, m_room->m_RHInitial, 100);
	TypedNumber::show(m_ui->lineEditGammaHC, m_room->m_gammaHC, 100);
	TypedNumber::show(m_ui->lineEditGammaRad, m_room->m_gammaRad, 100);
	const bool moisture = m_room->m_moistureBalanceEnabled;
	// Not blocked: a change of state runs the toggled slot, which writes the same value back. An
	// unchanged state emits nothing, so the two lines below apply the state in every case.
	m_ui->checkBoxEnableMoistureBalance->setChecked(moisture);
	enableHumidityInput(moisture);
	emit enableMoistureBalanceInputs(moisture);
}


void AdvancedSettingsInputWidget::setMoistureBalanceDisabled(bool disabled) {
	QCheckBox * box = m_ui->checkBoxEnableMoistureBalance;
	// Disabling keeps the room's state; a box that differs from the room is reset silently, and
	// the humidity row and listeners follow the room.
	box->setEnabled(!disabled);
	const bool moisture = m_room->m_moistureBalanceEnabled;
	if (box->isChecked() == moisture)
		return;
	{
		const QSignalBlocker block(box);
		box->setChecked(moisture);
	}
	enableHumidityInput(moisture);
	emit enableMoistureBalanceInputs(moisture);
}


void AdvancedSettingsInputWidget::on_lineEditInitialT_editingFinished() {
	TypedNumber::take(m_ui->lineEditInitialT, m_room->m_TInitial);
}


void AdvancedSettingsInputWidget::on_lineEditGammaHC_editingFinished() {
	TypedNumber::take(m_ui->lineEditGammaHC, m_room->m_gammaHC, 100);
}


void AdvancedSettingsInputWidget::on_lineEditGammaRad_editingFinished() {
	TypedNumber::take(m_ui->lineEditGammaRad, m_room->m_gammaRad, 100);
}


void AdvancedSettingsInputWidget::on_checkBoxENPlotWithoutOccupancy_toggled(bool checked) {
	OutputOptions::setENPlotWithoutOccupancy(checked);
	// These options go to OutputOptions, not to the room; outputUpdateNeeded asks listeners to
	// update the output.
	emit outputUpdateNeeded();
}


void AdvancedSettingsInputWidget::on_checkBoxHeatLoadsPerFloorArea_toggled(bool checked) {
	OutputOptions::setHeatLoadsPerFloorArea(checked);
	emit outputUpdateNeeded();
}


void AdvancedSettingsInputWidget::on_lineEditInitialRH_editingFinished() {
	TypedNumber::take(m_ui->lineEditInitialRH, m_room->m_RHInitial, 100);
}


void AdvancedSettingsInputWidget::on_checkBoxEnableMoistureBalance_toggled(bool checked) {
	// A toggle by the user writes the room first, then enables the humidity row and tells the
	// other inputs.
	m_room->m_moistureBalanceEnabled = checked;
	enableHumidityInput(checked);
	emit enableMoistureBalanceInputs(checked);
}


void AdvancedSettingsInputWidget::enableHumidityInput(bool enabled) {
	// The label follows the field, so a disabled humidity row greys out as a whole.
	m_ui->lineEditInitialRH->setEnabled(enabled);
	m_ui->labelInitialRH->setEnabled(enabled);
}
