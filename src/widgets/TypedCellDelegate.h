#ifndef TypedCellDelegateH
#define TypedCellDelegateH

#include <QItemDelegate>

/*! The editor of a number cell of a QTableWidget. A table reports a change of a cell's text
	only: a text the user typed that equals what the cell shows (the rounded form of a value
	with more digits) would go by unnoticed, and the value keep its digits. This delegate
	reports it by typedAsShown(), to be read as the table's change signal is. An editor left
	without typing (or typed back to its text by undo) reports nothing.
*/
class TypedCellDelegate : public QItemDelegate {
	Q_OBJECT
public:
	explicit TypedCellDelegate(QObject * parent);

	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;

signals:
	/*! The user typed the text the cell shows into its editor and left it. */
	void typedAsShown(const QModelIndex & index);
};

#endif // TypedCellDelegateH
