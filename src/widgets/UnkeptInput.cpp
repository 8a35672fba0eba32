#include "UnkeptInput.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>

#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>

#include "PendingEdit.h"

namespace {

QString richToPlain(const QString & text) {
	QTextDocument doc;
	doc.setHtml(text);
	return doc.toPlainText();
}

/*! A label or header as plain text: "m<sup>2</sup>" reads "m2" in the question. */
QString plainText(const QString & text) {
	return Qt::mightBeRichText(text) ? richToPlain(text) : text;
}

/*! The tab widget whose page p is, else nullptr. */
QTabWidget * tabsOfPage(const QWidget * p) {
	const QWidget * stack = p->parentWidget();
	return stack != nullptr && qobject_cast<const QStackedWidget *>(stack) != nullptr
			? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
}

/*! Property of a widget hidden in a collapsed row: the button that expands it. */
const char * const EXPANDER = "unkeptInputExpander";

QAbstractButton * expanderOf(const QWidget * w) {
	return qobject_cast<QAbstractButton *>(w->property(EXPANDER).value<QObject *>());
}

bool shownOrOnATab(const QWidget * w, const QWidget * page);

/*! The hidden widget p is shown once the user chooses its tab or expands its row. */
bool oneClickAway(const QWidget * p, const QWidget * page) {
	if (const QTabWidget * tabs = tabsOfPage(p))
		return tabs->isTabEnabled(tabs->indexOf(const_cast<QWidget *>(p)));
	const QAbstractButton * expander = expanderOf(p);
	return expander != nullptr && expander->isEnabled() && shownOrOnATab(expander, page);
}

/*! w is shown on page, or is once the user chooses the tabs it lies on or expands the rows it
	lies in (not hidden by a choice of type or mode). */
bool shownOrOnATab(const QWidget * w, const QWidget * page) {
	for (const QWidget * p = w; p != nullptr && p != page; p = p->parentWidget())
		if (p->isHidden() && !oneClickAway(p, page))
			return false;
	return true;
}

/*! The view whose viewport holds an open editor, else nullptr. */
QAbstractItemView * viewOfEditor(const QWidget * editor) {
	const QWidget * viewport = editor->parentWidget();
	return viewport != nullptr ? qobject_cast<QAbstractItemView *>(viewport->parentWidget()) : nullptr;
}

/*! The view of a cell editor that is open (shown in it), else nullptr. */
QAbstractItemView * openEditorOf(const QWidget * editor) {
	QAbstractItemView * view = editor != nullptr ? viewOfEditor(editor) : nullptr;
	return view != nullptr && editor->isVisibleTo(view) ? view : nullptr;
}

/*! The cell of view keeps a refused text. */
bool isKeptIn(const QAbstractItemView * view, const QModelIndex & index) {
	const std::vector<QtExt::RefusedInput::Report> cells = QtExt::RefusedInput::cellsOf(view);
	return std::any_of(cells.begin(), cells.end(), [&index](const QtExt::RefusedInput::Report & c) { return c.m_index == index; });
}

/*! Header of the column when the view shows it, else empty. */
QString columnName(const QAbstractItemView * view, const QModelIndex & index) {
	const QTableView * table = qobject_cast<const QTableView *>(view);
	if (table == nullptr || table->horizontalHeader()->isHidden())
		return QString();
	return index.model()->headerData(index.column(), Qt::Horizontal).toString();
}

/*! The row as the view names it: its header, the label in its first column (an hour, an
	id), else its number from 1. */
QString rowName(const QAbstractItemView * view, const QModelIndex & index) {
	const QTableView * table = qobject_cast<const QTableView *>(view);
	if (table != nullptr && !table->verticalHeader()->isHidden())
		return index.model()->headerData(index.row(), Qt::Vertical).toString();
	const QModelIndex first = index.sibling(index.row(), 0);
	if (index.column() != 0 && !(first.flags() & Qt::ItemIsEditable) && !first.data().toString().isEmpty())
		return first.data().toString();
	return QString::number(index.row() + 1);
}

QString cellName(const QAbstractItemView * view, const QModelIndex & index) {
	const QString column = columnName(view, index);
	const QString row = rowName(view, index);
	const QString cell = column.isEmpty() ? row : UnkeptInput::tr("%1 in row %2").arg(column, row);
	return plainText(view->accessibleName().isEmpty() ? cell : QString("%1: %2").arg(view->accessibleName(), cell));
}

/*! The reason of an entry as a sentence of the box (plain text, closed by a stop): the range
	the field takes; empty when the widget gave none but the text itself or its reason quotes it. */
QString reasonOf(const UnkeptInput::Entry & e) {
	// a tool tip may set a unit's exponent as markup ("h<sup>-1</sup>") without reading as rich
	// text; the typed text it quotes stays as typed
	const QString typed(QChar(0xE000));
	QString html = e.m_reason;
	if (!e.m_text.isEmpty())
		html.replace(e.m_text, typed);
	QString reason = e.m_reason;
	if (html.contains(QRegularExpression("<(sup|sub|b|i|br)\\b[^>]*>"))) {
		html.replace(QRegularExpression("<(?!/?(sup|sub|b|i|br)\\b)"), "&lt;");
		reason = richToPlain(html).replace(typed, e.m_text);
	}
	reason = reason.simplified();
	// a reader's message on a text that is no number quotes it: the line names it already
	if (reason.isEmpty() || reason == e.m_text.simplified() || reason.contains("'" + e.m_text + "'"))
		return QString();
	if (!reason.endsWith('.') && !reason.endsWith('!') && !reason.endsWith('?'))
		reason += '.';
	return reason;
}

} // namespace


bool UnkeptInput::canEdit(const QWidget * w, const QWidget * page) {
	const QLineEdit * edit = qobject_cast<const QLineEdit *>(w);
	return w->isEnabled() && shownOrOnATab(w, page) && (edit == nullptr || !edit->isReadOnly());
}


bool UnkeptInput::editsKeptCell(const QWidget * focused) {
	for (const QWidget * w = focused; w != nullptr; w = w->parentWidget()) {
		QAbstractItemView * view = viewOfEditor(w);
		if (view == nullptr || w == view->viewport())
			continue;
		const std::vector<QtExt::RefusedInput::Report> own = QtExt::RefusedInput::reportsIn(w);
		const bool reports = std::any_of(own.begin(), own.end(), [](const QtExt::RefusedInput::Report & r) { return !r.m_cell; });
		return !reports && isKeptIn(view, view->currentIndex());
	}
	return false;
}


void UnkeptInput::setExpander(QWidget * widget, QAbstractButton * expander) {
	widget->setProperty(EXPANDER, QVariant::fromValue<QObject *>(expander));
}


void UnkeptInput::addRefusedTexts(QWidget * page, bool pageReachable) {
	if (page == nullptr)
		return;
	const std::vector<QtExt::RefusedInput::Report> reports = QtExt::RefusedInput::reportsIn(page);
	for (const QtExt::RefusedInput::Report & r : reports) {
		if (r.m_cell) {
			QAbstractItemView * view = qobject_cast<QAbstractItemView *>(r.m_widget.data());
			if (view == nullptr)
				continue;
			// an editor open on the cell shows another refused text: the user sees that one
			const auto open = std::find_if(reports.begin(), reports.end(), [&r](const QtExt::RefusedInput::Report & o) {
				return !o.m_cell && o.m_index == r.m_index && openEditorOf(o.m_widget) == r.m_widget;
			});
			if (open != reports.end())
				addEditor(*open, page, pageReachable);
			else
				addCell(view, r.m_index, r.m_text, r.m_reason, pageReachable && canEdit(view, page));
			continue;
		}
		// named in place of its cell's text
		if (r.m_index.isValid() && openEditorOf(r.m_widget) != nullptr
				&& std::any_of(reports.begin(), reports.end(), [&r](const QtExt::RefusedInput::Report & c) {
					   return c.m_cell && c.m_index == r.m_index && c.m_widget == openEditorOf(r.m_widget);
				   }))
			continue;
		addEditor(r, page, pageReachable);
	}
}


void UnkeptInput::addEditor(const QtExt::RefusedInput::Report & r, QWidget * page, bool pageReachable) {
	Entry entry;
	entry.m_widget = r.m_widget;
	entry.m_index = r.m_index;
	entry.m_text = r.m_text;
	entry.m_reason = r.m_reason;
	if (r.m_index.isValid()) {
		// an open cell editor; one closed a moment ago waits for its deletion
		QAbstractItemView * view = openEditorOf(r.m_widget);
		if (view == nullptr)
			return;
		entry.m_name = cellName(view, r.m_index);
		entry.m_reachable = pageReachable && canEdit(view, page);
	}
	else {
		entry.m_name = plainText(r.m_label.isEmpty() ? PendingEdit::fieldLabel(r.m_widget) : r.m_label);
		entry.m_reachable = pageReachable && canEdit(r.m_widget, page);
		entry.m_switchedOff = !entry.m_reachable && pageReachable && !r.m_widget->isEnabled()
							  && shownOrOnATab(r.m_widget, page);
	}
	m_entries.push_back(entry);
}


void UnkeptInput::addCell(QAbstractItemView * view, const QModelIndex & index, const QString & text,
						  const QString & reason, bool reachable)
{
	Entry entry;
	entry.m_widget = view;
	entry.m_index = index;
	entry.m_name = cellName(view, index);
	entry.m_text = text;
	entry.m_reason = reason;
	entry.m_reachable = reachable && (index.flags() & Qt::ItemIsEditable);
	m_entries.push_back(entry);
}


void UnkeptInput::addNote(QWidget * widget, const QString & text, bool reachable) {
	Entry entry;
	entry.m_widget = widget;
	entry.m_name = text;
	entry.m_note = true;
	entry.m_reachable = reachable;
	m_entries.push_back(entry);
}


void UnkeptInput::addLeftOutRow(QAbstractItemView * view, const QModelIndex & index, const QString & name) {
	Entry entry;
	entry.m_widget = view;
	entry.m_index = index;
	entry.m_name = name;
	entry.m_row = true;
	m_entries.push_back(entry);
}


bool UnkeptInput::hasRefusedText() const {
	for (const Entry & e : m_entries)
		if (!e.m_row && !e.m_note)
			return true;
	return false;
}


const UnkeptInput::Entry * UnkeptInput::backEntry() const {
	for (const Entry & e : m_entries)
		if (e.m_reachable && !e.m_widget.isNull())
			return &e;
	return nullptr;
}


QString UnkeptInput::text() const {
	QStringList lines;
	for (const Entry & e : m_entries) {
		QString line;
		if (e.m_row)
			line = tr("%1 has no construction: Save leaves it out, with its area, orientation, window and shading.").arg(e.m_name);
		else if (e.m_note)
			line = e.m_name;
		else if (!reasonOf(e).isEmpty() && e.m_index.isValid())
			line = tr("The cell '%1' holds the text '%2', which is not accepted: %3").arg(e.m_name, e.m_text, reasonOf(e));
		else if (!reasonOf(e).isEmpty() && e.m_name.isEmpty())
			line = tr("A field holds the text '%1', which is not accepted: %2").arg(e.m_text, reasonOf(e));
		else if (!reasonOf(e).isEmpty())
			line = tr("The field '%1' holds the text '%2', which is not accepted: %3").arg(e.m_name, e.m_text, reasonOf(e));
		else if (e.m_index.isValid())
			line = tr("The cell '%1' holds the text '%2', which is not accepted.").arg(e.m_name, e.m_text);
		else if (e.m_name.isEmpty())
			line = tr("A field holds the text '%1', which is not accepted.").arg(e.m_text);
		else
			line = tr("The field '%1' holds the text '%2', which is not accepted.").arg(e.m_name, e.m_text);
		if (e.m_switchedOff)
			line += " " + tr("Its field is switched off: switched on again, it can be edited; going on drops the text.");
		else if (!e.m_reachable && !e.m_row && !e.m_note)
			line += " " + tr("It cannot be edited now and no longer applies.");
		lines << line;
	}
	return lines.join("\n");
}


bool UnkeptInput::askGoOn(QWidget * parent) const {
	if (isEmpty())
		return true;
	const bool texts = hasRefusedText();
	bool rows = false;
	for (const Entry & e : m_entries)
		rows |= e.m_row;
	const QString title = texts ? tr("Text not accepted") : rows ? tr("Surface left out") : tr("Values not kept");
	QMessageBox box(QMessageBox::Warning, title, text(), QMessageBox::NoButton, parent);
	box.setObjectName("unkeptInputQuestion");
	// typed texts and labels as they are, one entry a line
	box.setTextFormat(Qt::PlainText);
	const bool back = backEntry() != nullptr;
	QString question;
	if (!back)
		question = tr("None of them can be edited now: going on drops them. Cancel stops the action.");
	else if (!texts && !rows)
		question = tr("Go back, or go on with the values Save keeps?");
	else if (!texts)
		question = tr("Go back to the surface, or go on without it?");
	else if (m_entries.size() == 1 && !m_entries.front().m_index.isValid())
		question = tr("Go back to the field, or go on with the value stored before?");
	else
		question = tr("Go back to the first of them, or go on with the values stored before?");
	box.setInformativeText(question);
	QPushButton * goOn = box.addButton(tr("Go on"), QMessageBox::AcceptRole);
	goOn->setObjectName("goOn");
	// no way back to a text that cannot be edited now: the action may still be stopped
	QPushButton * stop = back ? box.addButton(tr("Go back"), QMessageBox::RejectRole)
							  : box.addButton(QMessageBox::Cancel);
	stop->setObjectName(back ? "goBack" : "cancel");
	box.setDefaultButton(stop);
	box.setEscapeButton(stop);
	box.exec();
	return box.clickedButton() == goOn;
}


void UnkeptInput::goBack() const {
	const Entry * e = backEntry();
	if (e == nullptr)
		return;
	// the tabs it lies on, outermost first, then the collapsed rows it lies in
	std::vector<QWidget *> chain;
	for (QWidget * p = e->m_widget; p != nullptr; p = p->parentWidget())
		chain.insert(chain.begin(), p);
	for (QWidget * p : chain)
		if (QTabWidget * tabs = tabsOfPage(p))
			tabs->setCurrentWidget(p);
	for (QWidget * p : chain) {
		QAbstractButton * expander = expanderOf(p);
		if (expander != nullptr && p->isHidden() && expander->isEnabled())
			expander->click();
	}
	QAbstractItemView * view = qobject_cast<QAbstractItemView *>(e->m_widget.data());
	if (view != nullptr && e->m_index.isValid()) {
		view->setCurrentIndex(e->m_index);
		view->scrollTo(e->m_index);
		view->setFocus(Qt::OtherFocusReason);
		return;
	}
	e->m_widget->setFocus(Qt::OtherFocusReason);
	if (QLineEdit * edit = qobject_cast<QLineEdit *>(e->m_widget.data()))
		edit->selectAll();
}


void UnkeptInput::drop() const {
	for (const Entry & e : m_entries) {
		if (e.m_row || e.m_note || e.m_widget.isNull())
			continue;
		QAbstractItemView * view = qobject_cast<QAbstractItemView *>(e.m_widget.data());
		if (view != nullptr && e.m_index.isValid())
			QtExt::RefusedInput::setCell(view, e.m_index, QString(), QString());
		else if (QtExt::ValidatingLineEdit * edit = qobject_cast<QtExt::ValidatingLineEdit *>(e.m_widget.data()))
			// no longer typed: the next refresh shows the stored value
			edit->setModified(false);
		else {
			QtExt::RefusedInput::withdraw(e.m_widget);
			// an open editor named in place of its cell's kept text: that text goes with it
			QAbstractItemView * cellView = e.m_index.isValid() ? viewOfEditor(e.m_widget) : nullptr;
			if (cellView != nullptr && isKeptIn(cellView, e.m_index))
				QtExt::RefusedInput::setCell(cellView, e.m_index, QString(), QString());
		}
	}
}


void UnkeptInput::dropIn(QWidget * area) {
	UnkeptInput unkept;
	unkept.addRefusedTexts(area);
	unkept.drop();
}


bool UnkeptInput::goOnDespiteRefusedTextsIn(QWidget * area, QWidget * parent) {
	// the question names the text the user sees
	if (editsKeptCell(QApplication::focusWidget()))
		PendingEdit::commitIn(area);
	UnkeptInput unkept;
	unkept.addRefusedTexts(area);
	if (unkept.askGoOn(parent))
		return true;
	unkept.goBack();
	return false;
}


void UnkeptInput::markCell(QTableWidgetItem * item, const QString & reason) {
	QTableWidget * table = item != nullptr ? item->tableWidget() : nullptr;
	if (table != nullptr)
		QtExt::RefusedInput::setCell(table, table->model()->index(item->row(), item->column()), item->text(), reason);
}


std::vector<UnkeptInput::RefusedCell> UnkeptInput::refusedCells(const QTableWidget * table) {
	std::vector<RefusedCell> cells;
	for (const QtExt::RefusedInput::Report & r : QtExt::RefusedInput::cellsOf(table)) {
		cells.push_back(RefusedCell{ r.m_index.row(), r.m_index.column(), r.m_text, r.m_reason });
	}
	// in the order of the table, as "Go back" leads to the first
	std::sort(cells.begin(), cells.end(), [](const RefusedCell & a, const RefusedCell & b) {
		return std::make_pair(a.m_row, a.m_column) < std::make_pair(b.m_row, b.m_column);
	});
	return cells;
}


void UnkeptInput::restoreRefusedCells(QTableWidget * table, const std::vector<RefusedCell> & cells) {
	const QSignalBlocker block(table);
	for (const RefusedCell & c : cells) {
		QTableWidgetItem * item = table->item(c.m_row, c.m_column);
		if (item == nullptr)
			continue;
		item->setText(c.m_text);
		markCell(item, c.m_reason);
	}
}


void UnkeptInput::keepRefusedCellsAcross(QTableWidget * table, const std::function<int(int)> & newRow,
										 const std::function<void()> & change)
{
	std::vector<RefusedCell> cells = refusedCells(table);
	{
		// the refill must not show them at their old rows
		const QSignalBlocker block(table);
		for (const RefusedCell & c : cells)
			markCell(table->item(c.m_row, c.m_column), QString());
	}
	change();
	std::vector<RefusedCell> moved;
	for (RefusedCell c : cells) {
		c.m_row = newRow(c.m_row);
		if (c.m_row >= 0 && c.m_row < table->rowCount())
			moved.push_back(c);
	}
	restoreRefusedCells(table, moved);
}


bool UnkeptInput::goOnDespiteRefusedRows(QTableWidget * table, const std::function<bool(int)> & goes, QWidget * parent) {
	UnkeptInput unkept;
	for (const RefusedCell & c : refusedCells(table))
		if (goes(c.m_row))
			unkept.addCell(table, table->model()->index(c.m_row, c.m_column), c.m_text, c.m_reason, true);
	if (unkept.askGoOn(parent))
		return true;
	unkept.goBack();
	return false;
}
