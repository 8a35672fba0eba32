#include "ShadingControlModelInputWidget.h"

#include "ConstructionTableModel.h"
#include "ui_ShadingControlModelInputWidget.h"

#include <utility>

#include <QStringList>

#include <RM_ValueChecks.h>

#include "FieldRange.h"

#include <RM_DIN4108_2Assessment.h>
#include <RM_ShadingControlModel.h>
#include <RM_WindowShading.h>

#include "TypedNumber.h"

namespace {

/*! When the run closes the shading of a window under this rule. */
QString ruleText(RM::WindowShading::Rule rule) {
	typedef RM::WindowShading S;
	switch (rule) {
		case S::Always :
			return ShadingControlModelInputWidget::tr("Closed at every hour: the solar gains through a window "
													  "are multiplied by the shading value z of its shading type.");
		case S::OnWeekdays :
			return ShadingControlModelInputWidget::tr("Closed at every hour of the weekdays (Mo. - Fr.), open "
													  "at the weekend.");
		case S::BySchedule :
			return ShadingControlModelInputWidget::tr("Closed by the shading degree of the schedule.");
		case S::AboveRadiation :
			return ShadingControlModelInputWidget::tr("Fully closed while the radiation on the window's surface "
													  "is above the limit of its orientation:");
		case S::Never :
			break;
	}
	return ShadingControlModelInputWidget::tr("No shading system: no window is shaded, the shading types of "
											  "the windows are not applied.");
}

} // namespace


ShadingControlModelInputWidget::ShadingControlModelInputWidget(QWidget * parent, RM::ShadingControlModel * model,
															   RM::DIN4108_2Assessment * assessment) :
	QWidget(parent),
	m_ui(new Ui::ShadingControlModelInputWidget),
	m_model(model),
	m_assessment(assessment)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	FieldRange::setup(m_ui->scheduleWidget, tr("Shading Control"), tr("-"), tr("A shading percentage, off = 0, on = 1."),
					  RM::FRACTION, 0, 1, &m_model->m_shadingDegree);
	m_ui->comboBoxType->addItem(QIcon(), tr("Constant"), QVariant());
	m_ui->comboBoxType->addItem(QIcon(), tr("Scheduled"), QVariant());
	m_ui->comboBoxType->addItem(QIcon(), tr("Intensity-Controlled"), QVariant());

	// the run takes any finite limit (it is only compared with); none above 10000 W/m2 means
	// anything, as no sun delivers that much
	m_ui->lineEditMaxRadIntensityHor->setup(0, 10000,
		tr("Maximum radiation intensity on horizontal surface should be a value between 0..10000 [W/m2]."), true, true);
	// the line edit's own tool tip is its validation message: the hint goes on its label
	m_ui->lineEditMaxRadIntensityHor->setToolTip(
		ConstructionTableModel::inclinationHint());
	m_ui->label_2->setToolTip(
		ConstructionTableModel::inclinationHint());
	m_ui->lineEditMaxRadIntensityWest->setup(0, 10000,
		tr("Maximum radiation intensity on west surface should be a value between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensitySouth->setup(0, 10000,
		tr("Maximum radiation intensity on south surface should be a value between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensityNorth->setup(0, 10000,
		tr("Maximum radiation intensity on north surface should be a value between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensityEast->setup(0, 10000,
		tr("Maximum radiation intensity on east surface should be a value between 0..10000 [W/m2]."), true, true);
	m_ui->scheduleWidget->setScheduleEditable(true);
	m_ui->labelAssessmentHor->setToolTip(
		ConstructionTableModel::inclinationHint());
}


ShadingControlModelInputWidget::~ShadingControlModelInputWidget() {
	delete m_ui;
}


void ShadingControlModelInputWidget::updateInput() {
	showShading(m_assessment->m_shadingControlType);
}


QString ShadingControlModelInputWidget::assessmentRuleText() const {
	if (m_ui->labelAssessmentRule->text().isEmpty())
		return QString();
	QStringList lines = { m_ui->labelAssessment->text(), m_ui->labelAssessmentRule->text() };
	if (!m_ui->widgetAssessmentLimits->isHidden()) {
		const std::pair<QLabel *, QLineEdit *> limits[] = {
			{ m_ui->labelAssessmentHor, m_ui->lineEditAssessmentHor },
			{ m_ui->labelAssessmentNorth, m_ui->lineEditAssessmentNorth },
			{ m_ui->labelAssessmentOther, m_ui->lineEditAssessmentOther }
		};
		for (const auto & l : limits)
			lines << l.first->text() + " " + l.second->text();
	}
	return lines.join('\n');
}


void ShadingControlModelInputWidget::updateShadingControl(int shadingControlType) {
	showShading(shadingControlType);
}


void ShadingControlModelInputWidget::showShading(int shadingControlType) {
	RM::DIN4108_2Assessment din = *m_assessment;
	din.m_shadingControlType = shadingControlType;
	// the rule and the limits the run takes, from the one place that decides them
	const RM::WindowShading shading(din, *m_model);
	const bool byAssessment = shading.byAssessment();
	// the model's type and schedule play no part under the assessment's rules
	m_ui->label->setHidden(byAssessment);
	m_ui->comboBoxType->setHidden(byAssessment);
	m_ui->groupBox_2->setHidden(byAssessment);
	// the limits only where the rule compares with them
	const bool aboveRadiation = byAssessment && shading.rule() == RM::WindowShading::AboveRadiation;
	m_ui->widgetAssessmentLimits->setVisible(aboveRadiation);
	if (aboveRadiation) {
		// a surface flatter than the rules' boundary is horizontal, whatever it faces; the rules
		// tell only north (315 to 45 Deg) from the other orientations
		TypedNumber::show(m_ui->lineEditAssessmentHor, shading.radiationThreshold(180, 0));
		TypedNumber::show(m_ui->lineEditAssessmentNorth, shading.radiationThreshold(0, 90));
		TypedNumber::show(m_ui->lineEditAssessmentOther, shading.radiationThreshold(180, 90));
	}
	else {
		// none kept from an earlier refresh
		for (QtExt::ValidatingLineEdit * e : { m_ui->lineEditAssessmentHor, m_ui->lineEditAssessmentNorth,
											   m_ui->lineEditAssessmentOther })
			e->setText(QString());
	}
	// the record's own settings, also where the rules hide them: they come back with the
	// user-defined mode, and Load replaces them in either
	const int type = m_model->m_modelType;
	// a type without parameters of its own shows the empty page
	m_ui->stackedWidget->setCurrentIndex(0);
	showType(type);
	{
		// the slot would store the entry's index, before the type is known to exist
		const QSignalBlocker block(m_ui->comboBoxType);
		if (type >= 0 && type < m_ui->comboBoxType->count())
			m_ui->comboBoxType->setCurrentIndex(type);
	}
	TypedNumber::show(m_ui->lineEditMaxRadIntensityHor, m_model->m_maxRadiationIntensityHorizontal);
	TypedNumber::show(m_ui->lineEditMaxRadIntensityWest, m_model->m_maxRadiationIntensityWest);
	TypedNumber::show(m_ui->lineEditMaxRadIntensitySouth, m_model->m_maxRadiationIntensitySouth);
	TypedNumber::show(m_ui->lineEditMaxRadIntensityNorth, m_model->m_maxRadiationIntensityNorth);
	TypedNumber::show(m_ui->lineEditMaxRadIntensityEast, m_model->m_maxRadiationIntensityEast);
	if (byAssessment) {
		m_ui->stackedWidget->setCurrentWidget(m_ui->pageAssessment);
		m_ui->scheduleWidget->setScheduleEditable(false);
	}
	m_ui->labelAssessmentRule->setText(byAssessment ? ruleText(shading.rule()) : QString());
	m_ui->scheduleWidget->updateInput();
}


void ShadingControlModelInputWidget::showType(int type) {
	switch (type) {
		case RM::ShadingControlModel::CONSTANT :
		case RM::ShadingControlModel::SCHEDULED :
			m_ui->stackedWidget->setCurrentIndex(0);
			m_ui->scheduleWidget->setScheduleEditable(type == RM::ShadingControlModel::SCHEDULED);
			break;
		case RM::ShadingControlModel::INTENSITY_CONTROLLED :
			m_ui->stackedWidget->setCurrentIndex(1);
			m_ui->scheduleWidget->setScheduleEditable(false);
			break;
		default :
			break;
	}
}


void ShadingControlModelInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	m_model->m_modelType = index;
	showType(index);
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityHor_editingFinished() {
	TypedNumber::take(m_ui->lineEditMaxRadIntensityHor, m_model->m_maxRadiationIntensityHorizontal);
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityWest_editingFinished() {
	TypedNumber::take(m_ui->lineEditMaxRadIntensityWest, m_model->m_maxRadiationIntensityWest);
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensitySouth_editingFinished() {
	TypedNumber::take(m_ui->lineEditMaxRadIntensitySouth, m_model->m_maxRadiationIntensitySouth);
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityEast_editingFinished() {
	TypedNumber::take(m_ui->lineEditMaxRadIntensityEast, m_model->m_maxRadiationIntensityEast);
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityNorth_editingFinished() {
	TypedNumber::take(m_ui->lineEditMaxRadIntensityNorth, m_model->m_maxRadiationIntensityNorth);
}
