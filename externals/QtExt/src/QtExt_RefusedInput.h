#ifndef QtExt_RefusedInputH
#define QtExt_RefusedInputH

#include <vector>

#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;

namespace QtExt {

/*! The one place that knows which texts on the screen are refused, and the one place that
	shows them so. A widget that refuses a text reports it (widget, text, reason, label); the
	report gives the widget or cell the refused look (REFUSED_COLOR as background, the reason
	as tool tip), and withdrawing it gives back the look it had before. No widget paints the
	refused look itself, so every widget or cell that shows it is known here.

	Texts the user typed are named by the actions that would drop them (reportsIn()); a text
	the program shows that its widget refuses (a stored value out of range) has the refused
	look as well, but is named by none: Save keeps it as it is.

	Reporters: number fields, name fields, the occupancy times, open cell editors and the
	cells of tables that keep a refused text. A destroyed widget's reports go with it, as do
	the reports of cells whose rows are gone or that no longer show the text (refilled).
*/
class RefusedInput {
public:
	/*! Data role of a table cell that shows a refused text: the reason. */
	static constexpr int RefusedTextRole = Qt::UserRole + 0x100;
	/*! Property of a field that sets how something is shown, not a value of the project (a
		graph's scale): its texts are never named. */
	static constexpr const char * VIEW_SETTING = "viewSetting";
	/*! Background of a refused text, given only here. */
	static const char * const REFUSED_COLOR;

	/*! One refused text. */
	struct Report {
		/*! The field, the open editor, or the view of a cell. */
		QPointer<QWidget>		m_widget;
		/*! The cell of a view, or the cell an open editor edits; invalid for a field. */
		QPersistentModelIndex	m_index;
		/*! m_index is a cell of the view m_widget (not an editor's cell). */
		bool					m_cell = false;
		/*! Typed by the user: named by the actions that would drop it. */
		bool					m_typed = true;
		/*! What the user calls the field; empty: the label beside it. */
		QString					m_label;
		QString					m_text;
		QString					m_reason;
	};

	/*! The widget refuses a text the user typed: the refused look, and named by the actions
		that would drop it (replaces its earlier report). index: the cell an open editor edits. */
	static void report(QWidget * widget, const QString & text, const QString & reason,
					   const QModelIndex & index = QModelIndex(), const QString & label = QString());
	/*! The widget shows a text the program put there and refuses it (a stored value out of
		range): the refused look, named by no action (replaces its earlier report). */
	static void showRefused(QWidget * widget, const QString & text, const QString & reason);
	/*! Reports, or withdraws when reason is empty. */
	static void set(QWidget * widget, const QString & text, const QString & reason,
					const QModelIndex & index = QModelIndex(), const QString & label = QString());
	/*! The widget's text is accepted, reverted or dropped (its cells' reports too): the report
		goes and the widget's look before it comes back. */
	static void withdraw(QWidget * widget);

	/*! The cell of view shows text, refused for reason (empty: taken, the report goes and the
		cell's look before it comes back). While it shows it, the cell carries RefusedTextRole
		and the refused look (background and tool tip roles); a model that keeps no such roles
		answers them with cellLook(). */
	static void setCell(QWidget * view, const QModelIndex & index, const QString & text, const QString & reason);
	/*! The refused look of a cell refused for reason: the background for Qt::BackgroundRole,
		the reason for Qt::ToolTipRole; invalid for other roles and an empty reason. */
	static QVariant cellLook(int role, const QString & reason);

	/*! Why the widget refuses the text the user typed; empty when it reported none. */
	static QString reasonOf(const QWidget * widget);
	/*! The reports of typed texts in widgets inside area (area itself included). */
	static std::vector<Report> reportsIn(const QWidget * area);
	/*! Every report in widgets inside area, also of stored values shown refused (m_typed
		false): each refused look the owner gave there. */
	static std::vector<Report> lookReportsIn(const QWidget * area);
	/*! The reports of the cells of view. */
	static std::vector<Report> cellsOf(const QWidget * view);

	/*! The widget's background (palette Base of any colour group) is the refused colour. */
	static bool looksRefused(const QWidget * widget);
	/*! The cell's background is the refused colour. */
	static bool looksRefused(const QModelIndex & cell);
	/*! The refused look of widget is one given here: it or a widget it lies in (whose palette
		it shows) holds a report, typed or not. */
	static bool gaveLook(const QWidget * widget);
	/*! The refused look of the cell of view is one given here. */
	static bool gaveLook(const QWidget * view, const QModelIndex & cell);

private:
	struct Entry;
	static std::vector<Entry> & entries();
	static void add(QWidget * widget, const QModelIndex & index, bool cell, bool typed, const QString & text,
					const QString & reason, const QString & label);
	static void withdrawCell(const QWidget * view, const QModelIndex & index);
	/*! By value: giving the look sends events that may tidy the list. */
	static void giveLook(const Entry e);
	static void restoreLook(const Entry & e);
	friend class RefusedLookKeeper;
};

} // namespace QtExt

#endif // QtExt_RefusedInputH
