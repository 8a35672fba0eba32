#include "TypedCellDelegate.h"

#include <QLineEdit>

TypedCellDelegate::TypedCellDelegate(QObject * parent) :
	QItemDelegate(parent)
{
}


void TypedCellDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	// the editor's modified flag: set by the user's keys, paste and drop, cleared by an undo
	// back to the text it was given
	const QLineEdit * line = qobject_cast<QLineEdit *>(editor);
	const bool typedAsShownText = line != nullptr && line->isModified()
			&& line->text() == index.data(Qt::EditRole).toString();
	QItemDelegate::setModelData(editor, model, index);
	if (typedAsShownText)
		emit const_cast<TypedCellDelegate *>(this)->typedAsShown(index);
}
