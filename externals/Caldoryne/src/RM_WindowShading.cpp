/*
 * Decides for every shading question whether the DIN 4108-2 assessment or the project's shading
 * control model answers it. The assessment answers only while it is active and its control type is
 * not 3. rule() maps the chosen source's setting onto the Rule enum. radiationThreshold() and
 * factor() forward to that same source, so the rule, the threshold and the factor of a window
 * always come from one side.
 */
#include "RM_WindowShading.h"

#include "RM_DIN4108_2Assessment.h"
#include "RM_ShadingControlModel.h"

namespace RM {

const double WindowShading::HorizontalBelowInclination = 45;


bool WindowShading::byAssessment() const {
	// Control type 3 hands shading back to the project's model even while the assessment is
	// active.
	return m_assessment.m_active && m_assessment.m_shadingControlType != 3;
}


WindowShading::Rule WindowShading::rule() const {
	if (byAssessment()) {
		switch (m_assessment.m_shadingControlType) {
			// Type 0 closes every hour for residential buildings and on weekdays otherwise; any
			// type other than 0 and 2 gives Never.
			case 0	: return m_assessment.m_residential ? Always : OnWeekdays;
			case 2	: return AboveRadiation;
			default	: return Never;
		}
	}
	switch (m_model.m_modelType) {
		case ShadingControlModel::CONSTANT				: return Always;
		case ShadingControlModel::SCHEDULED				: return BySchedule;
		case ShadingControlModel::INTENSITY_CONTROLLED	: return AboveRadiation;
		default											: return Never;
	}
}


double WindowShading::radiationThreshold(double orientation, double inclination) const {
	if (byAssessment())
		return m_assessment.radiationThreshold(orientation, inclination);
	return m_model.radiationThreshold(orientation, inclination);
}


double WindowShading::factor(const ShadingType & shadingType, unsigned int h, double t, double radiation,
							 double orientation, double inclination) const
{
	if (byAssessment())
		return m_assessment.shadingFactor(shadingType, h, radiation, orientation, inclination);
	// Only the project's model takes the time t; the assessment works from the hour h alone.
	return m_model.shadingFactor(shadingType, h, t, radiation, orientation, inclination);
}

} // namespace RM
