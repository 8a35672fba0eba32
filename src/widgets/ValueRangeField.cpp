/*
 * Ties a QtExt::ValidatingLineEdit to a range from the value checks, so the field refuses what
 * RM::inRange refuses. setup() gives the edit its bounds and default tool tip, then installs a
 * ValueRangeValidator. That validator tests each value divided by the factor and builds its tool
 * tip from the quantity, the item and the edit's current text. setItem() reaches the installed
 * validator through a dynamic_cast, so it only has an effect after setup(). The static text
 * builders let other code word a refusal the same way.
 */
#include "ValueRangeField.h"

#include <QCoreApplication>
#include <QLocale>

#include <QtExt_ValidatingLineEdit.h>
#include <QtExt_ValidatorBase.h>

#include <RM_ValueChecks.h>

namespace {

/*! The refusal of value (as typed) of quantity of item. */
QString refusalText(const QString & quantity, const QString & item, const QString & value, const RM::ValueRange & range,
				   double factor)
{
	// With no item the "of ..." part is left out, e.g. "Density is 5000 but must be between 1 and
	// 3000." rather than naming a material.
	if (item.isEmpty())
		return ValueRangeField::tr("%1 is %2 but must be %3.").arg(quantity, value, ValueRangeField::rangeText(range, factor));
	return ValueRangeField::tr("%1 of %2 is %3 but must be %4.").arg(quantity, item, value, ValueRangeField::rangeText(range, factor));
}

/*! The range test of the value checks; the tool tip names the last value tested. */
class ValueRangeValidator : public QtExt::ValidatorBase {
public:
	ValueRangeValidator(const QLineEdit * edit, const RM::ValueRange & range, const QString & quantity, double factor) :
		m_edit(edit), m_range(range), m_quantity(quantity), m_factor(factor)
	{}

	// The value is recorded before the test so toolTip() can tell a refused value from an accepted
	// one. The range is held in stored units, so with factor 0.001 a shown 2.5 is tested as 2500.
	bool isValid(double value) override {
		m_value = value;
		m_tested = true;
		return RM::inRange(value / m_factor, m_range);
	}

	QString toolTip() override {
		// Before any test, or after an accepted value, only the range is named. The test is
		// repeated on m_value rather than kept, so the tip follows the latest isValid() call.
		if (!m_tested || RM::inRange(m_value / m_factor, m_range))
			return ValueRangeField::tr("%1 must be %2.").arg(m_quantity, ValueRangeField::rangeText(m_range, m_factor));
		// the value as the user typed it
		return refusalText(m_quantity, m_item, m_edit->text().trimmed(), m_range, m_factor);
	}

	const QLineEdit *	m_edit;
	RM::ValueRange	m_range;
	QString			m_quantity;
	double			m_factor;
	QString			m_item;
	double			m_value = 0;
	bool			m_tested = false;
};

} // namespace


void ValueRangeField::setup(QtExt::ValidatingLineEdit * edit, const RM::ValueRange & range, const QString & quantity,
							double factor)
{
	QString item;
	// The item name lives in the validator, so it is taken from the one about to be replaced.
	// Without this, a second setup() with a new range would drop the name set by setItem().
	if (ValueRangeValidator * old = dynamic_cast<ValueRangeValidator *>(edit->m_validator.get()))
		item = old->m_item;
	// the bounds also serve the field's formatting: a shown value keeps the digits that hold it inside
	edit->setup(range.m_min * factor, range.m_max * factor,
		ValueRangeField::tr("%1 must be %2.").arg(quantity, rangeText(range, factor)), !range.m_minExcluded, true);
	ValueRangeValidator * validator = new ValueRangeValidator(edit, range, quantity, factor);
	validator->m_item = item;
	edit->installValidator(validator);
	// the text is checked against the new range
	edit->setModified(edit->isModified());
}


// Does nothing while no ValueRangeValidator is installed, as before the first setup().
void ValueRangeField::setItem(QtExt::ValidatingLineEdit * edit, const QString & item) {
	if (ValueRangeValidator * v = dynamic_cast<ValueRangeValidator *>(edit->m_validator.get()))
		v->m_item = item;
}


// The bounds are multiplied by the factor and written in the default QLocale with 12 significant
// digits, so 1500 with factor 0.001 reads "1.5". Both wordings show the maximum as included; only
// the minimum can be excluded.
QString ValueRangeField::rangeText(const RM::ValueRange & range, double factor) {
	const QLocale loc;
	const QString lo = loc.toString(range.m_min * factor, 'g', 12);
	const QString hi = loc.toString(range.m_max * factor, 'g', 12);
	if (range.m_minExcluded)
		return ValueRangeField::tr("> %1 and <= %2").arg(lo, hi);
	return ValueRangeField::tr("between %1 and %2").arg(lo, hi);
}


QString ValueRangeField::refusal(const QString & quantity, const QString & item, const QString & typed,
								 const RM::ValueRange & range, double factor)
{
	return refusalText(quantity, item, typed.trimmed(), range, factor);
}


// The id needs its own arg() call because the two-argument arg() overload used for kind and name
// takes strings only.
QString ValueRangeField::itemText(const QString & kind, const QString & name, unsigned int id) {
	return ValueRangeField::tr("%1 '%2' (Id %3)").arg(kind, name).arg(id);
}
