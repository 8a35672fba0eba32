/*
 * Keeps one process-wide list of refused texts, with at most one entry per widget. report replaces
 * an entry by withdrawing first, and set chooses between report and withdraw by whether a reason
 * is given. Every lookup goes through reports(), which drops entries whose widget was destroyed.
 */
#include "RefusedInput.h"

#include <algorithm>

#include <QWidget>

std::vector<RefusedInput::Report> & RefusedInput::reports() {
	// A function-local static exists from first use. QPointer becomes null when its widget is
	// destroyed, which the erase below relies on.
	static std::vector<Report> all;
	// a destroyed widget's report goes with it
	all.erase(std::remove_if(all.begin(), all.end(), [](const Report & r) { return r.m_widget.isNull(); }), all.end());
	return all;
}


void RefusedInput::report(QWidget * widget, const QString & text, const QString & reason,
						  const QModelIndex & index, const QString & label)
{
	withdraw(widget);
	Report r;
	r.m_widget = widget;
	r.m_index = index;
	r.m_label = label;
	r.m_text = text;
	r.m_reason = reason;
	reports().push_back(r);
}


void RefusedInput::withdraw(QWidget * widget) {
	std::vector<Report> & all = reports();
	all.erase(std::remove_if(all.begin(), all.end(), [widget](const Report & r) { return r.m_widget == widget; }), all.end());
}


void RefusedInput::set(QWidget * widget, const QString & text, const QString & reason,
					   const QModelIndex & index, const QString & label)
{
	if (reason.isEmpty())
		withdraw(widget);
	else
		report(widget, text, reason, index, label);
}


QString RefusedInput::reasonOf(const QWidget * widget) {
	for (const Report & r : reports())
		if (r.m_widget == widget)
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
