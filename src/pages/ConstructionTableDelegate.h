#ifndef ConstructionTableDelegateH
#define ConstructionTableDelegateH

#include <QItemDelegate>

class QComboBox;

namespace RM {
class Database;
}

/*! Editors of the construction table: combo boxes for database items, kind, orientation
	and inclination, spin boxes for numbers; editable cells get a tinted background. A number
	editor that closes on a refused text leaves it in its cell; opened again, it shows it. */
class ConstructionTableDelegate : public QItemDelegate {
	Q_OBJECT
public:
	ConstructionTableDelegate(QObject * parent, RM::Database * db);
	/*! A closed editor's text is gone (Esc) or now in its cell: its report and refused look
		go at once, not with its deferred deletion. */
	void destroyEditor(QWidget * editor, const QModelIndex & index) const override;

	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! The list of the combo box shows its texts in full, also when the box is narrower. */
	static void widenPopup(QComboBox * combo);

	/*! The typed text as a number (current locale, then '.' as decimal point); false unless
		finite and unambiguous. */
	static bool parseNumber(const QString & text, double & value);
	/*! What an editor holds: the chosen item's data, the text or the number. */
	static QVariant editorValue(QWidget * editor);

	/*! The cell of an open editor that holds a refused text keeps that text (red, with its
		reason, reported) in place of the editor's report; false when the text is accepted. */
	static bool keepRefusedText(QWidget * editor, const QModelIndex & index);

protected:
	bool eventFilter(QObject * object, QEvent * event) override;

private:
	QWidget * newEditor(QWidget * parent, const QStyleOptionViewItem & option, const QModelIndex & index) const;
	/*! An editor of a cell that keeps a refused text shows that text; false for other cells. */
	static bool showKeptText(QWidget * editor);
	/*! Writes the value of an editor whose text is accepted, unless it shows the stored one. */
	void writeValue(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const;
	void fillEditor(QWidget * editor, const QModelIndex & index) const;

	RM::Database *	m_db;
	/*! Set while a value is written: an editor losing focus to a message box must not commit again. */
	mutable bool	m_writing = false;
};

#endif // ConstructionTableDelegateH
