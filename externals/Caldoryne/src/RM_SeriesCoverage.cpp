#include "RM_SeriesCoverage.h"

#include <algorithm>

#include <BVX_LinearSpline.h>

#include "RM_Physics.h"

namespace RM {

namespace {

/*! Data of an hourly series end or start within the hour next to the bound they reach. */
const double HOUR = 3600;
/*! A gap is longer than a day and than this many middle steps of its series. */
const double DAY = 86400;
const double GAP_STEPS = 10;

double lineValue(double x1, double y1, double x2, double y2, double x) {
	return x2 == x1 ? y1 : y1 + (y2 - y1)*(x - x1)/(x2 - x1);
}

} // namespace


SeriesCoverage::SeriesCoverage(const std::vector<double> & x, double end) :
	m_heldUntil(-1),
	m_heldFrom(-1)
{
	if (x.empty())
		return;
	if (x.front() > HOUR)
		m_heldUntil = x.front();
	if (x.back() < end - HOUR)
		m_heldFrom = x.back();
	if (x.size() < 3)
		return;
	std::vector<double> steps(x.size() - 1);
	for (std::size_t i = 1; i < x.size(); ++i)
		steps[i - 1] = x[i] - x[i - 1];
	std::vector<double> sorted(steps);
	std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size()/2), sorted.end());
	const double limit = std::max(DAY, GAP_STEPS*sorted[sorted.size()/2]);
	for (std::size_t i = 0; i < steps.size(); ++i)
		if (steps[i] > limit && x[i] < end)
			m_gaps.emplace_back(x[i], x[i + 1]);
}


double SeriesCoverage::yearlyValue(const BVX::LinearSpline & spline, double t) {
	const double x0 = spline.x().front();
	const double y0 = spline.y().front();
	const double xn = spline.x().back();
	const double yn = spline.y().back();
	if (t >= x0 && t <= xn)
		return spline.value(t);
	const bool startHeld = x0 > HOUR;
	const bool endHeld = xn < SECONDS_PER_YEAR - HOUR;
	if (t < x0) {
		if (startHeld)
			return y0;
		// the year before ended at its held last value, or ran on to the first point
		return endHeld ? lineValue(0, yn, x0, y0, t) : lineValue(xn - SECONDS_PER_YEAR, yn, x0, y0, t);
	}
	if (endHeld)
		return yn;
	return startHeld ? lineValue(xn, yn, SECONDS_PER_YEAR, y0, t) : lineValue(xn, yn, x0 + SECONDS_PER_YEAR, y0, t);
}

} // namespace RM
