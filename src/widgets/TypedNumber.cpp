#include "TypedNumber.h"

#include <QLocale>

#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>

void TypedNumber::show(QtExt::ValidatingLineEdit * edit, double value, double factor) {
	// setText() keeps a refused text the user typed (it stays named until it is taken or
	// dropped) and otherwise clears the modified flag
	edit->setText(edit->formatValue(value*factor));
}


bool TypedNumber::take(QtExt::ValidatingLineEdit * edit, double & value, double factor) {
	double typed;
	if (!edit->isModified() || !edit->isValid() || !edit->isValidNumber(typed))
		return false;
	// leaving the field again (Return, then a click elsewhere) finds nothing typed
	edit->setModified(false);
	const bool retyped = shows(edit->formatValue(value*factor), typed);
	if (!retyped)
		value = typed/factor;
	if (edit->m_format != 'a')
		show(edit, value, factor);
	return !retyped;
}


bool TypedNumber::typed(QtExt::ValidatingLineEdit * edit, double value, double & number, double factor) {
	double typed;
	if (!edit->isModified() || !edit->isValid() || !edit->isValidNumber(typed))
		return false;
	edit->setModified(false);
	if (shows(edit->formatValue(value*factor), typed))
		return false;
	number = typed/factor;
	return true;
}


bool TypedNumber::shows(const QString & shownText, double number) {
	double shown;
	return QtExt::parseUserNumber(shownText, shown, QLocale()) == QtExt::UserNumberStatus::Valid && shown == number;
}
