/*
 * Commits pending edits by clearing focus on the focused widget, which ends its edit as a click
 * elsewhere would, and finds the label users see for a field. commit limits this to the scope's
 * window and commitIn to a given area. fieldLabel first searches the field's parent for a buddy
 * label, then its grid layouts.
 */
#include "PendingEdit.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>


void PendingEdit::commit(QWidget * scope) {
	QWidget * focused = QApplication::focusWidget();
	if (scope == nullptr || focused == nullptr)
		return;
	QWidget * window = scope->window();
	// A focus widget in another top-level window keeps its edit.
	if (focused == window || window->isAncestorOf(focused))
		focused->clearFocus();
}


void PendingEdit::commitIn(QWidget * area) {
	QWidget * focused = QApplication::focusWidget();
	if (area != nullptr && focused != nullptr && area->isAncestorOf(focused))
		focused->clearFocus();
}


namespace {

/*! A label's text without the colon that ends it. */
QString plainLabel(const QString & labelText) {
	QString text = labelText.trimmed();
	if (text.endsWith(':'))
		text.chop(1);
	return text;
}

} // namespace


QString PendingEdit::fieldLabel(const QWidget * field) {
	const QWidget * parent = field->parentWidget();
	if (parent == nullptr)
		return QString();
	// a label that names the field as its buddy, wherever it stands (after the field in a row)
	for (const QLabel * label : parent->findChildren<QLabel *>())
		if (label->buddy() == field && !label->text().isEmpty())
			return plainLabel(label->text());
	for (const QGridLayout * grid : parent->findChildren<QGridLayout *>()) {
		const int index = grid->indexOf(const_cast<QWidget *>(field));
		if (index == -1)
			continue;
		int row, column, rowSpan, columnSpan;
		grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
		// Scans leftward from the field's column in the same row and takes the nearest label with
		// text. For example, a field at column 2 checks column 1, then column 0.
		for (int c = column - 1; c >= 0; --c) {
			QLayoutItem * item = grid->itemAtPosition(row, c);
			const QLabel * label = item != nullptr ? qobject_cast<QLabel *>(item->widget()) : nullptr;
			if (label != nullptr && !label->text().isEmpty())
				return plainLabel(label->text());
		}
	}
	return QString();
}
