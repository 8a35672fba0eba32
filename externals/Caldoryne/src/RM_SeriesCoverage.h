#ifndef RM_SeriesCoverageH
#define RM_SeriesCoverageH

#include <utility>
#include <vector>

namespace BVX {
	class LinearSpline;
}

namespace RM {

/*! What a time series leaves out of the time it has to cover, from 0 to an end: a start
	more than an hour after 0 holds the first value until then, an end more than an hour
	before the end holds the last value from then on (hourly data start an hour after 0 or
	end an hour before the year's end), and an interval between two points longer than a
	day and ten times the series' middle step is a gap, which the points on both sides join
	by a straight line. Schedules and zone temperature series follow this one rule, and the
	check, the run and the window's Load tell it in the same words (RM::heldSeriesNotices()).
*/
class SeriesCoverage {
public:
	/*! The coverage of the time points x (s, increasing, not empty) over 0 .. end (s). */
	SeriesCoverage(const std::vector<double> & x, double end);

	/*! True when nothing is held and there is no gap. */
	bool complete() const { return m_heldUntil < 0 && m_heldFrom < 0 && m_gaps.empty(); }

	/*! Value at t (s, 0 .. one year) of a series of one year that repeats every year: the
		spline's value within the data; outside it the first or last value where that end is
		held, else the straight line across the turn of the year between the last and the
		first point. The spline must have at least one point. */
	static double yearlyValue(const BVX::LinearSpline & spline, double t);

	/*! The first time point (s) when the series starts more than an hour after 0, else -1. */
	double									m_heldUntil;
	/*! The last time point (s) when the series ends more than an hour before the end, else -1. */
	double									m_heldFrom;
	/*! Start and end (s) of every gap, in time order. */
	std::vector<std::pair<double, double>>	m_gaps;
};

} // namespace RM

#endif // RM_SeriesCoverageH
