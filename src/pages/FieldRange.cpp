/*
 * Turns an RM::ValueRange into the bounds and message of a line edit or schedule widget; line-edit
 * bounds are scaled by the shown factor.
 */
#include "FieldRange.h"

#include <QtExt_ValidatingLineEdit.h>

#include <RM_ValueChecks.h>

#include "ScheduleInputWidget.h"

void FieldRange::setup(QtExt::ValidatingLineEdit * edit, const RM::ValueRange & range, const QString & toolTip,
					   double factor)
{
	edit->setup(range.m_min * factor, range.m_max * factor, withBounds(toolTip, range, factor), !range.m_minExcluded, true);
}


void FieldRange::setup(ScheduleInputWidget * widget, const QString & caption, const QString & unit,
					   const QString & description, const RM::ValueRange & range, double graphMinimum,
					   double graphMaximum, RM::Schedule * schedule)
{
	widget->setup(caption, unit, withBounds(description, range), graphMinimum, graphMaximum, schedule);
	// Schedule limits stay in the stored unit, unscaled.
	widget->setLimits(range.m_min, range.m_max);
}


QString FieldRange::withBounds(const QString & text, const RM::ValueRange & range, double factor) {
	// Example: a range of 0 to 1 with factor 100 fills %L1 with 0 and %L2 with 100; a text without
	// %L1 comes back unchanged.
	if (!text.contains("%L1"))
		return text;
	return text.arg(range.m_min * factor).arg(range.m_max * factor);
}
