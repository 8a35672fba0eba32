#ifndef FieldRangeH
#define FieldRangeH

#include <QString>

namespace QtExt {
	class ValidatingLineEdit;
}

namespace RM {
	struct ValueRange;
	class Schedule;
}

class ScheduleInputWidget;

/*! The entry range of a field or schedule of the input pages: the range the run checks for
	its quantity (RM_ValueChecks), so that no field takes what the run refuses and none refuses
	what it runs. A field showing the value times a factor (100 for a fraction in percent) takes
	the range times that factor.
*/
class FieldRange {
public:
	/*! Sets the field's range; toolTip names the quantity and may hold %L1 and %L2 for the
		shown bounds. */
	static void setup(QtExt::ValidatingLineEdit * edit, const RM::ValueRange & range, const QString & toolTip,
					  double factor = 1);

	/*! Sets up the schedule widget with the range for typed, dragged and pasted values; the
		graph bounds are only the graphs' initial ends. description may hold %L1 and %L2. */
	static void setup(ScheduleInputWidget * widget, const QString & caption, const QString & unit,
					  const QString & description, const RM::ValueRange & range, double graphMinimum,
					  double graphMaximum, RM::Schedule * schedule);

	/*! The text with %L1 and %L2 replaced by the shown bounds. */
	static QString withBounds(const QString & text, const RM::ValueRange & range, double factor = 1);
};

#endif // FieldRangeH
