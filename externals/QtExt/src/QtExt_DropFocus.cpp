#include "QtExt_DropFocus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace QtExt {

DropFocus::DropFocus(QObject * parent) :
	QObject(parent)
{
}


void DropFocus::install() {
	static QPointer<DropFocus> installed;
	if (!installed.isNull() || qApp == nullptr)
		return;
	installed = new DropFocus(qApp);
	qApp->installEventFilter(installed);
}


QWidget * DropFocus::textField(QWidget * w) {
	if (w == nullptr || !w->isEnabled())
		return nullptr;
	QWidget * parent = w->parentWidget();
	// the line edit of a spin box or combo box: the box is the field that takes the text
	if (qobject_cast<QLineEdit *>(w) != nullptr
		&& (qobject_cast<QAbstractSpinBox *>(parent) != nullptr || qobject_cast<QComboBox *>(parent) != nullptr))
		return textField(parent);
	if (QLineEdit * edit = qobject_cast<QLineEdit *>(w))
		return edit->isReadOnly() ? nullptr : edit;
	if (QAbstractSpinBox * spin = qobject_cast<QAbstractSpinBox *>(w))
		return spin->isReadOnly() ? nullptr : spin;
	if (QComboBox * combo = qobject_cast<QComboBox *>(w))
		return combo->isEditable() ? combo : nullptr;
	// a text edit receives drops and menus through its viewport
	if (QTextEdit * text = qobject_cast<QTextEdit *>(parent))
		return text->viewport() == w && !text->isReadOnly() ? text : nullptr;
	if (QPlainTextEdit * text = qobject_cast<QPlainTextEdit *>(parent))
		return text->viewport() == w && !text->isReadOnly() ? text : nullptr;
	if (QTextEdit * text = qobject_cast<QTextEdit *>(w))
		return text->isReadOnly() ? nullptr : text;
	if (QPlainTextEdit * text = qobject_cast<QPlainTextEdit *>(w))
		return text->isReadOnly() ? nullptr : text;
	return nullptr;
}


bool DropFocus::eventFilter(QObject * watched, QEvent * event) {
	const QEvent::Type type = event->type();
	if (type != QEvent::Drop && type != QEvent::ContextMenu)
		return false;
	if (!watched->isWidgetType())
		return false;
	if (type == QEvent::Drop) {
		const QMimeData * data = static_cast<QDropEvent *>(event)->mimeData();
		if (data == nullptr || !data->hasText())
			return false;
	}
	QWidget * field = textField(static_cast<QWidget *>(watched));
	if (field != nullptr && !field->hasFocus() && field->focusPolicy() != Qt::NoFocus) {
		// the window the field lies in becomes the active one, as a click into it makes it
		QWidget * window = field->window();
		if (!window->isActiveWindow())
			window->activateWindow();
		// as a click: the field that had the focus finishes its edit (a popup's reason would not)
		field->setFocus(Qt::MouseFocusReason);
	}
	return false;
}

} // namespace QtExt
