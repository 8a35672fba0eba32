#ifndef RM_WindowShadingH
#define RM_WindowShadingH

namespace RM {

class DIN4108_2Assessment;
class ShadingControlModel;
class ShadingType;

/*! The one place that decides which rule moves the sun protection of the room's windows: the
	DIN 4108-2 rules while the assessment is active (unless it leaves shading to the project),
	else the project's shading control model. The run takes its shading factors from here and
	the report describes the same rule, so the two cannot tell different stories.
*/
class WindowShading {
public:
	/*! When a window's shading type closes. */
	enum Rule {
		/*! Never: the run applies no shading factor. */
		Never,
		/*! At every hour. */
		Always,
		/*! At every hour of the weekdays (Mo. - Fr.). */
		OnWeekdays,
		/*! In part, by the shading degree schedule. */
		BySchedule,
		/*! While the radiation on the window's surface is above a threshold. */
		AboveRadiation
	};

	/*! Inclination in Deg below which a window's surface counts as horizontal for the
		radiation thresholds, under the DIN 4108-2 rules as under the project's own control:
		a roof window sees the sky, its orientation does not make it a facade. */
	static const double HorizontalBelowInclination;
	/*! True when a surface of this inclination (Deg) takes the threshold of horizontal surfaces. */
	static bool countsAsHorizontal(double inclination) { return inclination < HorizontalBelowInclination; }

	WindowShading(const DIN4108_2Assessment & assessment, const ShadingControlModel & model) :
		m_assessment(assessment), m_model(model)
	{}

	/*! True when the DIN 4108-2 rules move the shading. */
	bool byAssessment() const;
	/*! The rule of every window that has a shading type. */
	Rule rule() const;
	/*! Radiation threshold in W/m2 of a window in a surface of this orientation and inclination
		(Deg) under rule AboveRadiation. */
	double radiationThreshold(double orientation, double inclination) const;
	/*! Factor of the transmitted radiation (1 open, z closed) at hour of year h, time t (s) and
		total radiation on the surface (W/m2). */
	double factor(const ShadingType & shadingType, unsigned int h, double t, double radiation,
				  double orientation, double inclination) const;

private:
	const DIN4108_2Assessment	&m_assessment;
	const ShadingControlModel	&m_model;
};

} // namespace RM

#endif // RM_WindowShadingH
