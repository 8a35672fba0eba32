#include "TypedNumber.h"

#include <cmath>

#include <QLocale>

#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>

void TypedNumber::show(QtExt::ValidatingLineEdit * edit, double value, double factor) {
	// setText() keeps a refused text the user typed (it stays named until it is taken or
	// dropped) and otherwise clears the modified flag
	edit->setText(shownText(edit, value, factor));
}


namespace {

/*! value with six significant digits, as a file of an earlier version held it. */
double sixDigits(double value) {
	double rounded = value;
	QtExt::parseUserNumber(QtExt::formatUserNumber(value, 'g', 6, QLocale::c()), rounded, QLocale::c());
	return rounded;
}

} // namespace


QString TypedNumber::shownText(const QtExt::ValidatingLineEdit * edit, double value, double factor) {
	const QString text = edit->formatValue(value*factor);
	if (edit->m_format != 'a' || edit->m_formatter || !std::isfinite(value*factor))
		return text;
	// the automatic format shows six digits, or as many more as give the stored value back:
	// the digits the project file keeps, so that a window that loads it shows the same
	const QLocale locale;
	const QString six = QtExt::formatUserNumber(value*factor, 'g', 6, locale);
	double shown;
	// a value of six digits, as earlier versions wrote every file, shows as it did where only
	// the scaling adds digits (2 1/h stored as 0.000555556 1/s)
	if (QtExt::parseUserNumber(six, shown, locale) == QtExt::UserNumberStatus::Valid
			&& sixDigits(value) == value && sixDigits(shown/factor) == value)
		return six;
	for (int precision = 6; precision <= 17; ++precision) {
		const QString digits = QtExt::formatUserNumber(value*factor, 'g', precision, locale);
		if (QtExt::parseUserNumber(digits, shown, locale) == QtExt::UserNumberStatus::Valid && shown/factor == value)
			return digits;
	}
	return text;
}


bool TypedNumber::take(QtExt::ValidatingLineEdit * edit, double & value, double factor) {
	double number;
	if (!typed(edit, number, factor))
		return false;
	// what the user typed counts, also where it reads as the rounded text the field showed
	const bool changed = number != value;
	value = number;
	if (edit->m_format != 'a')
		show(edit, value, factor);
	return changed;
}


bool TypedNumber::typed(QtExt::ValidatingLineEdit * edit, double & number, double factor) {
	double typed;
	if (!edit->isModified() || !edit->isValid() || !edit->isValidNumber(typed))
		return false;
	// leaving the field again (Return, then a click elsewhere) finds nothing typed
	edit->setModified(false);
	number = typed/factor;
	return true;
}
