/*
 * Range testing and number formatting for numeric input fields. takes() is the single test used
 * both for validation and by formatValue(), so a value is always shown in a form the field accepts
 * back; isValid() also stores each value that passes in m_value.
 */
#include "QtExt_ValidatingInputBase.h"

#include <cmath>

#include "QtExt_FormatterBase.h"
#include "QtExt_UserNumber.h"
#include "QtExt_ValidatorBase.h"

namespace QtExt {

ValidatingInputBase::ValidatingInputBase() = default;

ValidatingInputBase::~ValidatingInputBase() = default;


void ValidatingInputBase::setup(double minVal, double maxVal, const QString & toolTip,
								bool minValueAllowed, bool maxValueAllowed)
{
	m_minVal = minVal;
	m_maxVal = maxVal;
	m_toolTip = toolTip;
	m_minValueAllowed = minValueAllowed;
	m_maxValueAllowed = maxValueAllowed;
}


bool ValidatingInputBase::isValid(double value) {
	if (!takes(value))
		return false;
	// Only reached on success, so a refused value leaves the last accepted one in m_value.
	m_value = value;
	return true;
}


bool ValidatingInputBase::takes(double value) const {
	// NaN fails no comparison and would slip through the range test
	if (!std::isfinite(value))
		return false;
	if (m_validator)
		return m_validator->isValid(value);
	// A bound is excluded unless its flag is set: with m_minVal 0 and m_minValueAllowed false, 0
	// fails but 0.001 passes.
	if (value < m_minVal || (value == m_minVal && !m_minValueAllowed))
		return false;
	if (value > m_maxVal || (value == m_maxVal && !m_maxValueAllowed))
		return false;
	return true;
}


void ValidatingInputBase::installValidator(ValidatorBase * validator) {
	m_validator.reset(validator);
}


void ValidatingInputBase::installFormatter(FormatterBase * formatter) {
	m_formatter.reset(formatter);
}


QString ValidatingInputBase::formatValue(double value) const {
	if (m_formatter)
		return m_formatter->formatted(value);
	// 'a' maps to 'g' with six significant digits.
	if (m_format == 'a')
		return formatValue(value, 'g', 6);
	return formatValue(value, m_format, m_precision);
}


QString ValidatingInputBase::formatValue(double value, char format, int precision) const {
	// The field's own test decides when formatUserNumberWithin adds digits.
	return formatUserNumberWithin(value, format, precision, [this](double v) { return takes(v); });
}

} // namespace QtExt
