#include "UserNumberSpinBox.h"

#include <cmath>
#include <limits>

#include <QKeyEvent>
#include <QLineEdit>

#include <QtExt_RefusedInput.h>
#include <QtExt_UserNumber.h>

namespace {
const int MAX_DECIMALS = 10;
}


UserNumberSpinBox::UserNumberSpinBox(QWidget * parent) :
	QDoubleSpinBox(parent)
{
	setKeyboardTracking(false);
	connect(lineEdit(), &QLineEdit::textChanged, this, &UserNumberSpinBox::updateState);
}


int UserNumberSpinBox::decimalsFor(double value, int minDecimals) {
	if (!std::isfinite(value))
		return minDecimals;
	const double kept = QString::number(value, 'g', 6).toDouble();
	for (int d = minDecimals; d < MAX_DECIMALS; ++d)
		if (QString::number(kept, 'f', d).toDouble() == kept)
			return d;
	return MAX_DECIMALS;
}


bool UserNumberSpinBox::typedValue(double & value) const {
	double v = 0;
	if (!QtExt::readUserNumber(text(), v) || v < minimum() || v > maximum())
		return false;
	value = v;
	return true;
}


QString UserNumberSpinBox::refusal() const {
	const QString message = QtExt::refusedNumberMessage(text());
	if (!message.isEmpty())
		return message;
	double v;
	if (typedValue(v))
		return QString();
	if (!m_rangeMessage.isEmpty())
		return m_rangeMessage;
	if (maximum() >= std::numeric_limits<double>::max())
		return tr("Enter a value of at least %L1.").arg(minimum());
	return tr("Enter a value from %L1 to %L2.").arg(minimum()).arg(maximum());
}


QValidator::State UserNumberSpinBox::validate(QString & text, int & pos) const {
	Q_UNUSED(pos)
	double v = 0;
	if (QtExt::readUserNumber(text, v) && v >= minimum() && v <= maximum())
		return QValidator::Acceptable;
	// anything else may still become a number while typing; it is refused, never corrected
	return QValidator::Intermediate;
}


double UserNumberSpinBox::valueFromText(const QString & text) const {
	double v = value();
	QtExt::readUserNumber(text, v);
	return v;
}


QString UserNumberSpinBox::textFromValue(double value) const {
	return QtExt::formatUserNumber(value, 'f', decimals());
}


void UserNumberSpinBox::fixup(QString & /*text*/) const {
	// QDoubleSpinBox::fixup drops group separators: "0.043" became 43 under German
}


void UserNumberSpinBox::keyPressEvent(QKeyEvent * event) {
	if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
		double v;
		// Return on a refused text keeps the text and its message; the value stays
		if (!typedValue(v)) {
			event->accept();
			return;
		}
		// the spin box rounds to its decimals: "0.043" must not become 0.04
		const int needed = decimalsFor(v, decimals());
		if (needed > decimals())
			setDecimals(needed);
		setValue(v);
	}
	QDoubleSpinBox::keyPressEvent(event);
}


QAbstractSpinBox::StepEnabled UserNumberSpinBox::stepEnabled() const {
	// arrow keys, page keys, the wheel and the buttons leave a refused text as typed, as
	// Return does
	double v;
	if (!typedValue(v))
		return StepNone;
	return QDoubleSpinBox::stepEnabled();
}


void UserNumberSpinBox::focusOutEvent(QFocusEvent * event) {
	const QString typed = lineEdit()->text();
	// only a text the user typed: the first show puts the value's text into an empty box
	const bool refused = lineEdit()->isModified() && !refusal().isEmpty();
	QDoubleSpinBox::focusOutEvent(event);
	keepRefusedText(typed, refused);
}


void UserNumberSpinBox::hideEvent(QHideEvent * event) {
	const QString typed = lineEdit()->text();
	// only a text the user typed: the first show puts the value's text into an empty box
	const bool refused = lineEdit()->isModified() && !refusal().isEmpty();
	QDoubleSpinBox::hideEvent(event);
	keepRefusedText(typed, refused);
}


void UserNumberSpinBox::showEvent(QShowEvent * event) {
	const QString typed = lineEdit()->text();
	// only a text the user typed: the first show puts the value's text into an empty box
	const bool refused = lineEdit()->isModified() && !refusal().isEmpty();
	QDoubleSpinBox::showEvent(event);
	keepRefusedText(typed, refused);
}


void UserNumberSpinBox::keepRefusedText(const QString & typed, bool refused) {
	if (refused && lineEdit()->text() != typed) {
		// silently, as the base class replaced it: the report still holds the typed text
		const bool blocked = lineEdit()->blockSignals(true);
		lineEdit()->setText(typed);
		lineEdit()->setModified(true);
		lineEdit()->blockSignals(blocked);
	}
	else
		updateState();
}


void UserNumberSpinBox::updateState() {
	// the report gives the box (and its line edit) the refused look, the withdrawal takes it back
	QtExt::RefusedInput::set(this, text(), refusal(), m_cell);
}
