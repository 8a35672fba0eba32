#ifndef ValueRangeFieldH
#define ValueRangeFieldH

#include <QCoreApplication>
#include <QString>

namespace QtExt {
	class ValidatingLineEdit;
}

namespace RM {
	struct ValueRange;
}

/*! A number field that takes the range the value checks hold for its value (RM_ValueChecks),
	so that it takes what the file and the run take and refuses what they refuse. The refusal
	names the value's quantity, the item it belongs to, the typed value and the range.

	A field showing the stored value times a factor (1/1000 for J/kg shown in kJ/kg) takes the
	range times that factor.
*/
class ValueRangeField {
	Q_DECLARE_TR_FUNCTIONS(ValueRangeField)
public:
	/*! Sets the field's range and quantity (e.g. "Density [kg/m3]"); the item is named later
		by setItem(). May be called again with another range (the field re-checks its text). */
	static void setup(QtExt::ValidatingLineEdit * edit, const RM::ValueRange & range, const QString & quantity,
					  double factor = 1);
	/*! Names the item whose value the field shows (e.g. "material 'Brick' (Id 3)"); empty
		for none. */
	static void setItem(QtExt::ValidatingLineEdit * edit, const QString & item);

	/*! The bounds of range times factor in the program's number format, e.g. "between 0 and 1". */
	static QString rangeText(const RM::ValueRange & range, double factor = 1);
	/*! The refusal of the typed value (shown unit) of quantity of item. */
	static QString refusal(const QString & quantity, const QString & item, const QString & typed,
						   const RM::ValueRange & range, double factor = 1);
	/*! The item as refusals name it: "<kind> '<name>' (Id <id>)". */
	static QString itemText(const QString & kind, const QString & name, unsigned int id);
};

#endif // ValueRangeFieldH
