#ifndef QtExt_RefusedInputH
#define QtExt_RefusedInputH

#include <vector>

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

class QWidget;

namespace QtExt {

/*! The one place that knows which texts the user typed are refused. A widget that refuses
	a text reports it (widget, text, reason, label) and withdraws it when the text is
	accepted, reverted or dropped: number fields, name fields, open cell editors and the
	cells of tables that keep a refused text. A destroyed widget's reports go with it, as do
	the reports of cells whose rows are gone or that no longer show the text (refilled).
	Actions that drop what the window shows ask it what they would lose.
*/
class RefusedInput {
public:
	/*! Data role of a table cell that shows a refused text: the reason. */
	static constexpr int RefusedTextRole = Qt::UserRole + 0x100;
	/*! Property of a field that sets how something is shown, not a value of the project (a
		graph's scale): its texts are never reported. */
	static constexpr const char * VIEW_SETTING = "viewSetting";

	/*! One refused text. */
	struct Report {
		/*! The field, the open editor, or the view of a cell. */
		QPointer<QWidget>		m_widget;
		/*! The cell of a view, or the cell an open editor edits; invalid for a field. */
		QPersistentModelIndex	m_index;
		/*! m_index is a cell of the view m_widget (not an editor's cell). */
		bool					m_cell = false;
		/*! What the user calls the field; empty: the label beside it. */
		QString					m_label;
		QString					m_text;
		QString					m_reason;
	};

	/*! The widget refuses text (replaces its earlier report). index: the cell an open editor
		edits. */
	static void report(QWidget * widget, const QString & text, const QString & reason,
					   const QModelIndex & index = QModelIndex(), const QString & label = QString());
	/*! Reports, or withdraws when reason is empty. */
	static void set(QWidget * widget, const QString & text, const QString & reason,
					const QModelIndex & index = QModelIndex(), const QString & label = QString());
	/*! The widget's text is accepted, reverted or dropped (its cells' reports too). */
	static void withdraw(QWidget * widget);

	/*! The cell of view shows text, refused for reason (empty: taken, the report goes). The
		cell carries RefusedTextRole while it shows it. */
	static void setCell(QWidget * view, const QModelIndex & index, const QString & text, const QString & reason);

	/*! Why the widget refuses its text; empty when it reported nothing. */
	static QString reasonOf(const QWidget * widget);
	/*! The reports of widgets inside area (area itself included). */
	static std::vector<Report> reportsIn(const QWidget * area);
	/*! The reports of the cells of view. */
	static std::vector<Report> cellsOf(const QWidget * view);

private:
	static std::vector<Report> & reports();
	static void withdrawCell(const QWidget * view, const QModelIndex & index);
	static void add(QWidget * widget, const QModelIndex & index, bool cell, const QString & text,
					const QString & reason, const QString & label);
};

} // namespace QtExt

#endif // QtExt_RefusedInputH
