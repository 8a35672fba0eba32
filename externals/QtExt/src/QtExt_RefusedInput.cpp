#include "QtExt_RefusedInput.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QSignalBlocker>
#include <QWidget>

namespace QtExt {

namespace {

/*! The report no longer stands for a text on the screen. */
bool gone(const RefusedInput::Report & r) {
	if (r.m_widget.isNull())
		return true;
	// a cell whose row went, or that a refill filled with the stored value
	return r.m_cell && (!r.m_index.isValid() || r.m_index.data(RefusedInput::RefusedTextRole).toString().isEmpty());
}

} // namespace


std::vector<RefusedInput::Report> & RefusedInput::reports() {
	static std::vector<Report> all;
	all.erase(std::remove_if(all.begin(), all.end(), gone), all.end());
	return all;
}


void RefusedInput::report(QWidget * widget, const QString & text, const QString & reason,
						  const QModelIndex & index, const QString & label)
{
	withdraw(widget);
	add(widget, index, false, text, reason, label);
}


void RefusedInput::add(QWidget * widget, const QModelIndex & index, bool cell, const QString & text,
					   const QString & reason, const QString & label)
{
	Report r;
	r.m_widget = widget;
	r.m_index = index;
	r.m_cell = cell;
	r.m_label = label;
	r.m_text = text;
	r.m_reason = reason;
	reports().push_back(r);
}


void RefusedInput::set(QWidget * widget, const QString & text, const QString & reason,
					   const QModelIndex & index, const QString & label)
{
	if (reason.isEmpty())
		withdraw(widget);
	else
		report(widget, text, reason, index, label);
}


void RefusedInput::withdraw(QWidget * widget) {
	std::vector<Report> & all = reports();
	all.erase(std::remove_if(all.begin(), all.end(), [widget](const Report & r) { return r.m_widget == widget; }), all.end());
}


void RefusedInput::withdrawCell(const QWidget * view, const QModelIndex & index) {
	std::vector<Report> & all = reports();
	all.erase(std::remove_if(all.begin(), all.end(), [view, index](const Report & r) {
		return r.m_cell && r.m_widget == view && r.m_index == index;
	}), all.end());
}


void RefusedInput::setCell(QWidget * view, const QModelIndex & index, const QString & text, const QString & reason) {
	QAbstractItemModel * model = const_cast<QAbstractItemModel *>(index.model());
	if (model == nullptr)
		return;
	withdrawCell(view, index);
	// marking is no edit: a table that reacts to changed items must not take it for one
	const QSignalBlocker block(view);
	model->setData(index, reason.isEmpty() ? QVariant() : QVariant(reason), RefusedTextRole);
	if (!reason.isEmpty())
		add(view, index, true, text, reason, QString());
}


QString RefusedInput::reasonOf(const QWidget * widget) {
	for (const Report & r : reports())
		if (r.m_widget == widget && !r.m_cell)
			return r.m_reason;
	return QString();
}


std::vector<RefusedInput::Report> RefusedInput::reportsIn(const QWidget * area) {
	std::vector<Report> in;
	for (const Report & r : reports())
		if (area != nullptr && (r.m_widget == area || area->isAncestorOf(r.m_widget)))
			in.push_back(r);
	return in;
}


std::vector<RefusedInput::Report> RefusedInput::cellsOf(const QWidget * view) {
	std::vector<Report> cells;
	for (const Report & r : reports())
		if (r.m_cell && r.m_widget == view)
			cells.push_back(r);
	return cells;
}

} // namespace QtExt
