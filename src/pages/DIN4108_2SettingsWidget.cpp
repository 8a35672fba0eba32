/*
 * Edits a DIN4108_2 assessment record given by setAssessment; updateInput and every slot
 * dereference that pointer, so it must be set first. updateInput copies the record into the
 * widgets, then rebuilds the night rate range, the enabled rate fields and the climate labels.
 * Slots write each user choice straight back into the record. Rates are shown in 1/h, kept in 1/s,
 * and rounded to six significant digits before they are stored. shadingControlChanged passes on
 * changes that alter the shading rules.
 */
#include "DIN4108_2SettingsWidget.h"
#include "ui_DIN4108_2SettingsWidget.h"

#include <algorithm>

#include <RM_DIN4108_2Assessment.h>
#include <RM_ValueChecks.h>

#include "FieldRange.h"
#include "TypedNumber.h"

namespace {

/*! The ventilation values are shown in 1/h and stored in 1/s. */
const double PER_HOUR = 3600;

// Indices of comboBoxBuildingUse: the constructor adds the entries in this order, so index 0 means
// residential.
enum BuildingUse {
	Residential,
	NonResidential
};

/*! value to six significant digits: what a field shows ("%L1") and what the project file
	keeps, so that a run before saving and one after loading see the same number. */
double sixDigits(double value) {
	// Example: 0.000555555556 becomes 0.000555556, and 1234.5678 becomes 1234.57.
	return QString::number(value, 'g', 6).toDouble();
}

QString shownText(double value) {
	// %L1 formats with the current locale, so 1.5 may show as 1,5.
	return QString("%L1").arg(value);
}

} // namespace


DIN4108_2SettingsWidget::DIN4108_2SettingsWidget(QWidget * parent) :
	QGroupBox(parent),
	m_ui(new Ui::DIN4108_2SettingsWidget),
	m_assessment(nullptr)
{
	m_ui->setupUi(this);
	m_ui->comboBoxBuildingUse->addItem(tr("Residential building"));
	m_ui->comboBoxBuildingUse->addItem(tr("Non-residential building"));
	// The entries follow the stored m_ventilationType values, which updateInput and the slot use
	// directly as indices; the shading entries below match m_shadingControlType the same way.
	m_ui->comboBoxVentilationType->addItem(tr("Window ventilation only"));
	m_ui->comboBoxVentilationType->addItem(tr("Ventilation across floors"));
	m_ui->comboBoxVentilationType->addItem(tr("Mechanical ventilation system"));
	m_ui->comboBoxShadingControl->addItem(tr("Full shading"));
	m_ui->comboBoxShadingControl->addItem(tr("No shading system"));
	m_ui->comboBoxShadingControl->addItem(tr("Automated shading system"));
	m_ui->comboBoxShadingControl->addItem(tr("User-defined shading system"));

	const double dayLimit = RM::DIN4108_2Assessment::MaxEnhancedDayVentilation;
	// The day field takes 0 up to MaxEnhancedDayVentilation in the shown unit, 1/h, and the
	// message names that bound.
	m_ui->lineEditEnhancedDayVentilation->setup(0, dayLimit,
		tr("Air change rate must be >= 0 and <= %1 h<sup>-1</sup>").arg(shownText(dayLimit)), true, true);
	FieldRange::setup(m_ui->lineEditMaxHeatingPower, RM::NON_NEGATIVE,
		tr("Maximum heating power must be a value from %L1 to %L2 W."));
	m_ui->lineEditClimateRegion->setReadOnly(true);
}


DIN4108_2SettingsWidget::~DIN4108_2SettingsWidget() {
	delete m_ui;
}


void DIN4108_2SettingsWidget::setAssessment(RM::DIN4108_2Assessment * assessment) {
	m_assessment = assessment;
}


void DIN4108_2SettingsWidget::updateInput() {
	const RM::DIN4108_2Assessment & din = *m_assessment;
	// combo boxes and check boxes report user choices only (activated, clicked)
	m_ui->comboBoxBuildingUse->setCurrentIndex(din.m_residential ? Residential : NonResidential);
	m_ui->comboBoxVentilationType->setCurrentIndex(din.m_ventilationType);
	m_ui->comboBoxShadingControl->setCurrentIndex(din.m_shadingControlType);
	m_ui->checkBoxEnhancedDayVentilation->setChecked(din.m_enhancedDayVentilation);
	m_ui->checkBoxEnhancedNightVentilation->setChecked(din.m_enhancedNightVentilation);
	// Rates are shown multiplied by PER_HOUR: a stored 0.001 1/s shows as 3.6 h-1.
	TypedNumber::show(m_ui->lineEditEnhancedDayVentilation, din.enhancedDayVentilationValue(), PER_HOUR);
	TypedNumber::show(m_ui->lineEditEnhancedNightVentilation, din.enhancedNightVentilationValue(), PER_HOUR);
	TypedNumber::show(m_ui->lineEditMaxHeatingPower, din.m_maximumHeatingPower);
	// The night range depends on the ventilation type just loaded, and the enabled states depend
	// on the check boxes, so both run after the fields are filled.
	setupNightVentilationRange();
	enableVentilationValues();
	updateClimateRegion();
}


void DIN4108_2SettingsWidget::updateClimateRegion() {
	const RM::DIN4108_2Assessment & din = *m_assessment;
	const char * const letters[] = { "A", "B", "C" };
	// Only regions 0 to 2 have a letter; any other value, such as -1, leaves the field empty
	// instead of indexing past the array.
	const bool known = din.m_climateRegion >= 0 && din.m_climateRegion <= 2;
	m_ui->lineEditClimateRegion->setText(known ? tr("Region %1").arg(letters[din.m_climateRegion]) : QString());
	// The limit and the reference temperature are read from the record, so this label is rebuilt
	// whenever the building use changes.
	m_ui->labelReferenceValues->setText(tr("Limit: %1 Kh/a above %2 °C operative temperature")
		.arg(shownText(din.overTemperatureLimit()), shownText(din.referenceTemperature())));
}


void DIN4108_2SettingsWidget::on_comboBoxBuildingUse_activated(int index) {
	const bool residential = index == Residential;
	// Picking the entry that is already stored does nothing: the record is not written and no
	// signal is sent.
	if (residential == m_assessment->m_residential)
		return;
	m_assessment->m_residential = residential;
	updateClimateRegion();
	// The type itself is unchanged; sending it lets receivers redo what depends on the whole
	// assessment, whose building use now differs.
	emit shadingControlChanged(m_assessment->m_shadingControlType);
}


void DIN4108_2SettingsWidget::on_comboBoxVentilationType_activated(int index) {
	if (index == m_assessment->m_ventilationType)
		return;
	m_assessment->m_ventilationType = index;
	setupNightVentilationRange();
}


void DIN4108_2SettingsWidget::on_comboBoxShadingControl_activated(int index) {
	if (index == m_assessment->m_shadingControlType)
		return;
	m_assessment->m_shadingControlType = index;
	emit shadingControlChanged(index);
}


void DIN4108_2SettingsWidget::on_checkBoxEnhancedDayVentilation_clicked(bool checked) {
	m_assessment->m_enhancedDayVentilation = checked;
	enableVentilationValues();
}


void DIN4108_2SettingsWidget::on_checkBoxEnhancedNightVentilation_clicked(bool checked) {
	m_assessment->m_enhancedNightVentilation = checked;
	enableVentilationValues();
}


void DIN4108_2SettingsWidget::on_lineEditEnhancedDayVentilation_editingFinished() {
	// take writes into a copy of the stored rate; when it refuses the text, the record keeps its
	// value.
	double perSecond = m_assessment->enhancedDayVentilationValue();
	if (!TypedNumber::take(m_ui->lineEditEnhancedDayVentilation, perSecond, PER_HOUR))
		return;
	// Example: 2 h-1 reaches the setter as 0.000555556 1/s.
	m_assessment->setEnhancedDayVentilationValue(sixDigits(perSecond));
	// The field is refilled from the record, so it shows what the assessment holds after the
	// setter and not the typed text.
	TypedNumber::show(m_ui->lineEditEnhancedDayVentilation, m_assessment->enhancedDayVentilationValue(), PER_HOUR);
}


void DIN4108_2SettingsWidget::on_lineEditEnhancedNightVentilation_editingFinished() {
	double perSecond = m_assessment->enhancedNightVentilationValue();
	if (!TypedNumber::take(m_ui->lineEditEnhancedNightVentilation, perSecond, PER_HOUR))
		return;
	m_assessment->setEnhancedNightVentilationValue(sixDigits(perSecond));
	TypedNumber::show(m_ui->lineEditEnhancedNightVentilation, m_assessment->enhancedNightVentilationValue(), PER_HOUR);
}


void DIN4108_2SettingsWidget::on_lineEditMaxHeatingPower_editingFinished() {
	double power = m_assessment->m_maximumHeatingPower;
	if (!TypedNumber::take(m_ui->lineEditMaxHeatingPower, power))
		return;
	m_assessment->m_maximumHeatingPower = sixDigits(power);
	TypedNumber::show(m_ui->lineEditMaxHeatingPower, m_assessment->m_maximumHeatingPower);
}


void DIN4108_2SettingsWidget::setupNightVentilationRange() {
	// a mechanical system has no limit of its own: the run's range bounds it (the field shows
	// 1/h, the run checks the rate in 1/s)
	const double limit = std::min(m_assessment->maxEnhancedNightVentilation(), RM::NON_NEGATIVE.m_max*3600);
	const QString message = tr("Air change rate must be >= 0 and <= %1 h<sup>-1</sup>").arg(shownText(limit));
	QtExt::ValidatingLineEdit * edit = m_ui->lineEditEnhancedNightVentilation;
	edit->setup(0, limit, message, true, true);
	// a text the user typed stays one
	const bool typed = edit->isModified();
	// QLineEdit::setText clears the modified flag, so the flag is saved first and restored after
	// writing the same text back under the new bounds.
	edit->setText(edit->text());
	edit->setModified(typed);
}


void DIN4108_2SettingsWidget::enableVentilationValues() {
	// Each rate field can be edited only while its flag in the record is set; the stored rate is
	// kept while the field is disabled.
	m_ui->lineEditEnhancedDayVentilation->setEnabled(m_assessment->m_enhancedDayVentilation);
	m_ui->lineEditEnhancedNightVentilation->setEnabled(m_assessment->m_enhancedNightVentilation);
}
