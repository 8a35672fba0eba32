#include "QtExt_ValidatingLineEdit.h"

#include <cmath>

#include <QEvent>
#include <QLocale>
#include <QPalette>
#include <QSignalBlocker>

#include "QtExt_DropFocus.h"
#include "QtExt_RefusedInput.h"
#include "QtExt_ValidatorBase.h"
#include "QtExt_UserNumber.h"

namespace QtExt {

const char * const ValidatingLineEdit::VALID_COLOR = "#f9f6c8";
const char * const ValidatingLineEdit::READONLY_COLOR = "#d6e9ff";


ValidatingLineEdit::ValidatingLineEdit(QWidget * parent) :
	QLineEdit(parent)
{
	setBaseColor(this, QColor(VALID_COLOR));
	// a dropped text is an edit of the field, taken or refused as a typed one
	DropFocus::install();
	setAlignment(Qt::AlignRight | Qt::AlignVCenter);
	connect(this, &QLineEdit::textChanged, this, &ValidatingLineEdit::onTextChanged);
	connect(this, &QLineEdit::editingFinished, this, &ValidatingLineEdit::onEditingFinished);
}


ValidatingLineEdit::~ValidatingLineEdit() = default;


bool ValidatingLineEdit::isValidNumber(double & value) const {
	return readNumber(value) == UserNumberStatus::Valid;
}


UserNumberStatus ValidatingLineEdit::readNumber(double & value) const {
	const QLocale loc;
	if (!m_isInteger)
		return parseUserNumber(text(), value, loc);
	double v;
	// "1.000" under German: the thousands or 1, in integer mode as well
	if (parseUserNumber(text(), v, loc) == UserNumberStatus::AmbiguousGrouping)
		return UserNumberStatus::AmbiguousGrouping;
	bool ok = false;
	const int i = loc.toInt(text(), &ok);
	if (!ok)
		return UserNumberStatus::Invalid;
	value = i;
	return UserNumberStatus::Valid;
}


bool ValidatingLineEdit::isValid() {
	if (m_acceptEmptyInput && text().trimmed().isEmpty())
		return true;
	double v;
	return isValidNumber(v) && ValidatingInputBase::isValid(v);
}


void ValidatingLineEdit::setText(const QString & text) {
	// a refill keeps a refused text the user typed: it stays until it is taken, or the user
	// drops it (setModified(false) first)
	if (text != this->text() && !RefusedInput::reasonOf(this).isEmpty())
		return;
	{
		QSignalBlocker block(this);
		QLineEdit::setText(text);
	}
	updateColor();
}


void ValidatingLineEdit::setValue(double value) {
	setText(formatValue(value));
	// a read-only or disabled field does not run the test while colouring
	if ((isReadOnly() || !isEnabled()) && std::isfinite(value))
		m_value = value;
}


void ValidatingLineEdit::setReadOnly(bool readOnly) {
	QLineEdit::setReadOnly(readOnly);
	updateColor();
}


void ValidatingLineEdit::setEnabled(bool enabled) {
	QLineEdit::setEnabled(enabled);
	updateColor();
}


void ValidatingLineEdit::setModified(bool modified) {
	QLineEdit::setModified(modified);
	updateColor();
}


void ValidatingLineEdit::onEditingFinished() {
	if (isValid())
		emit editingFinishedSuccessfully();
}


void ValidatingLineEdit::onTextChanged(const QString & /*text*/) {
	updateColor();
}


void ValidatingLineEdit::changeEvent(QEvent * event) {
	QLineEdit::changeEvent(event);
	if (event->type() == QEvent::EnabledChange)
		updateColor();
}


void ValidatingLineEdit::setBaseColor(QWidget * widget, const QColor & color) {
	QPalette pal;
	pal.setBrush(QPalette::All, QPalette::Base, QBrush(color, Qt::SolidPattern));
	widget->setPalette(pal);
}


void ValidatingLineEdit::updateColor() {
	// a stored value out of range is no typed text, and a view setting no part of the project:
	// refused, but named by no action. A field disabled or hidden since (another type, balance
	// off) still holds what was typed.
	const bool refused = !isReadOnly() && !isValid();
	const bool typed = refused && isModified() && !property(RefusedInput::VIEW_SETTING).toBool();
	if (typed) {
		const QString reason = refusalReason();
		RefusedInput::report(this, text(), reason.isEmpty() ? text() : reason);
		return;
	}
	if (refused && isEnabled()) {
		RefusedInput::showRefused(this, text(), refusalReason());
		return;
	}
	RefusedInput::withdraw(this);
	if (!isEnabled())
		setPalette(QPalette());
	else
		setBaseColor(this, QColor(isReadOnly() ? READONLY_COLOR : VALID_COLOR));
	setToolTip(QString());
}


QString ValidatingLineEdit::refusalReason() const {
	// a text that is no number gets the reader's reason, not the range
	QString tip;
	if (!text().trimmed().isEmpty())
		tip = refusedNumberMessage(text());
	if (tip.isEmpty() && m_validator)
		tip = m_validator->toolTip();
	return tip.isEmpty() ? m_toolTip : tip;
}

} // namespace QtExt
