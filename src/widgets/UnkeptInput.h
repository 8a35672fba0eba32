#ifndef UnkeptInputH
#define UnkeptInputH

#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

#include <QtExt_RefusedInput.h>

class QAbstractButton;
class QAbstractItemView;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

/*! What Save would not keep: texts the user typed into fields, table cells and open cell
	editors that their readers refuse (the stored values stay behind them), and rows that
	Save leaves out. Every action that writes, reads or drops what the window shows (Save,
	run, close, New, Load, switching the edited item) names them first and lets the user go
	back to them or go on.
*/
class UnkeptInput {
	Q_DECLARE_TR_FUNCTIONS(UnkeptInput)
public:
	/*! Data role of a table cell whose text is refused: the reason (empty or none: taken). */
	static constexpr int RefusedTextRole = QtExt::RefusedInput::RefusedTextRole;
	/*! Property of a field that sets how something is shown, not a value of the project (a
		graph's scale): never named. */
	static constexpr const char * VIEW_SETTING = QtExt::RefusedInput::VIEW_SETTING;

	/*! One refused text or one left-out row. */
	struct Entry {
		/*! The field, the open editor, or the view of the cell or row. */
		QPointer<QWidget>		m_widget;
		/*! Cell of the view (of an open editor: the cell it edits); invalid for a field. */
		QPersistentModelIndex	m_index;
		/*! Label of the field or name of the cell or row; may be empty for a field. */
		QString					m_name;
		/*! The refused text; empty for a row. */
		QString					m_text;
		/*! Why the widget refuses it (the range its tool tip gives), as the owner of refused
			input has it; empty when it gave none. */
		QString					m_reason;
		/*! A row Save leaves out. */
		bool					m_row = false;
		/*! Something else Save does not keep (m_name says what); no text of its own. */
		bool					m_note = false;
		/*! The user can edit it where it stands: its page is reachable, the widget shown
			and enabled. "Go back" leads only to such entries; the others no longer apply. */
		bool					m_reachable = true;
		/*! A field the user cannot edit now because a switch on its reachable page disabled
			it: switched on again, it can be edited (the text still applies until dropped). */
		bool					m_switchedOff = false;
	};

	/*! Adds the refused texts on page (as if the page were current), also those in fields and
		cells hidden or disabled since: what the widgets there reported to QtExt::RefusedInput
		(fields, open cell editors, cells). pageReachable: the user can show the page now. */
	void addRefusedTexts(QWidget * page, bool pageReachable = true);
	/*! The user can type into w on page: shown there, or once the tabs it lies on are chosen
		or the rows it lies in expanded (not hidden by a choice of type or mode), enabled and
		not read-only. */
	static bool canEdit(const QWidget * w, const QWidget * page);
	/*! The widget is a row (or a field of one) that the user shows and hides with the
		checkable button expander (a collapsed row of advanced values): hidden, it holds saved
		values one click away, and "Go back" expands it. */
	static void setExpander(QWidget * widget, QAbstractButton * expander);
	/*! Adds a note on something Save does not keep, shown at widget (the place to change it). */
	void addNote(QWidget * widget, const QString & text, bool reachable);
	/*! Adds a row Save leaves out, named and shown at the given cell of view. */
	void addLeftOutRow(QAbstractItemView * view, const QModelIndex & index, const QString & name);

	bool isEmpty() const { return m_entries.empty(); }
	bool hasRefusedText() const;
	const std::vector<Entry> & entries() const { return m_entries; }

	/*! The question "Go back" / "Go on" (object name "unkeptInputQuestion"; "Cancel" in place
		of "Go back" when no entry can be edited now); true when the user goes on. */
	bool askGoOn(QWidget * parent) const;
	/*! Gives the first reachable entry the focus: the field with its text selected, the open
		editor, or the cell of the view (the caller shows its page first; the tabs and the
		collapsed rows it lies in are shown here). */
	void goBack() const;
	/*! The first entry "Go back" leads to, nullptr when there is none. */
	const Entry * backEntry() const;

	/*! The user went on: the refused texts are dropped (fields and cells no longer count as
		typed, reports withdrawn), so that a refill shows the stored values. */
	void drop() const;
	/*! Drops every refused text inside area (an item's edit panel before another item shows). */
	static void dropIn(QWidget * area);
	/*! The gate of an edit panel's command that writes or replaces what the panel shows (an
		export, another item): names the refused texts inside area; true when there are none
		or the user goes on, false when the user goes back to the first. The texts stay until
		the command goes on past its own dialogs and drops them (dropIn()). */
	static bool goOnDespiteRefusedTextsIn(QWidget * area, QWidget * parent);

	/*! A refused text of a table cell (RefusedTextRole holds the reason). */
	struct RefusedCell {
		int			m_row;
		int			m_column;
		QString		m_text;
		QString		m_reason;
	};
	/*! The cell of item shows a refused text: reported to QtExt::RefusedInput, which gives it
		the refused look (red, the reason as tool tip); an empty reason withdraws it and gives
		the cell its own look back. */
	static void markCell(QTableWidgetItem * item, const QString & reason);
	/*! The refused cells of a table before it is filled anew. */
	static std::vector<RefusedCell> refusedCells(const QTableWidget * table);
	/*! Shows the refused texts again after a refill that kept the rows, reported again. */
	static void restoreRefusedCells(QTableWidget * table, const std::vector<RefusedCell> & cells);
	/*! Before rows of a table go (a point or layer count lowered, a layer removed): names the
		refused texts in the rows for which goes() is true. True when there are none or the
		user goes on (they go with their rows); false when the user goes back to the first. */
	static bool goOnDespiteRefusedRows(QTableWidget * table, const std::function<bool(int)> & goes, QWidget * parent);
	/*! Rows of a table change (inserted, removed, moved): its refused texts follow their rows.
		newRow maps a row before the change to its row after it (-1: the row is gone, and its
		text with it); change() changes and refills the table. */
	static void keepRefusedCellsAcross(QTableWidget * table, const std::function<int(int)> & newRow,
									   const std::function<void()> & change);

	/*! focused lies in an open cell editor that does not report its own text, on a cell that
		keeps a refused text: the cell's text is not the one the user sees. */
	static bool editsKeptCell(const QWidget * focused);

	/*! Text of the question's box, one line per entry. */
	QString text() const;

private:
	void addCell(QAbstractItemView * view, const QModelIndex & index, const QString & text, const QString & reason,
				 bool reachable);
	/*! Adds the report of a field or of an open cell editor (none for an editor closed since). */
	void addEditor(const QtExt::RefusedInput::Report & r, QWidget * page, bool pageReachable);

	std::vector<Entry>	m_entries;
};

#endif // UnkeptInputH
