#include "QtExt_RefusedInput.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QBrush>
#include <QEvent>
#include <QPalette>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QWidget>

namespace QtExt {

const char * const RefusedInput::REFUSED_COLOR = "#ff7777";


/*! A report and the look its widget or cell had before it. */
struct RefusedInput::Entry {
	Report		m_report;
	/*! A field's palette and tool tip; whether the palette was its own or its parent's. */
	QPalette	m_palette;
	bool		m_ownPalette = false;
	QString		m_toolTip;
	/*! A cell's background and tool tip roles. */
	QVariant	m_background;
	QVariant	m_cellToolTip;
};


/*! Keeps the refused look on a widget whose own code sets a palette or tool tip while it
	refuses a text (a refill of its panel): what it sets becomes the look that comes back when
	the report goes. */
class RefusedLookKeeper : public QObject {
public:
	static RefusedLookKeeper * instance() {
		static RefusedLookKeeper keeper;
		return &keeper;
	}

	bool eventFilter(QObject * watched, QEvent * event) override {
		const QEvent::Type type = event->type();
		if ((type != QEvent::PaletteChange && type != QEvent::ToolTipChange) || !watched->isWidgetType())
			return false;
		QWidget * w = static_cast<QWidget *>(watched);
		std::vector<RefusedInput::Entry> & all = RefusedInput::entries();
		const auto it = std::find_if(all.begin(), all.end(), [w](const RefusedInput::Entry & e) {
			return !e.m_report.m_cell && e.m_report.m_widget == w;
		});
		if (it == all.end())
			return false;
		if (type == QEvent::PaletteChange && !RefusedInput::looksRefused(w)) {
			it->m_palette = w->palette();
			it->m_ownPalette = w->testAttribute(Qt::WA_SetPalette);
		}
		else if (type == QEvent::ToolTipChange && w->toolTip() != toolTip(it->m_report.m_reason)) {
			it->m_toolTip = w->toolTip();
		}
		else {
			return false;
		}
		// a copy: giving the look sends events that may tidy the list
		RefusedInput::giveLook(*it);
		return false;
	}

	/*! The reason as tool tip: a text holding markup (a unit with <sup>) as rich text, so that
		it shows formatted, not as raw html; Qt takes a text with a stray '<' before its first
		tag ("... <= 3 h<sup>-1</sup>") for plain text. */
	static QString toolTip(const QString & reason) {
		const QString tags = "sup|sub|b|i|u|br|small|big";
		static const QRegularExpression markup(QString("<(/?)(%1)\\s*/?>").arg(tags), QRegularExpression::CaseInsensitiveOption);
		if (Qt::mightBeRichText(reason) || !markup.match(reason).hasMatch())
			return reason;
		// everything escaped, then the tags and entities made markup again
		QString html = reason.toHtmlEscaped();
		static const QRegularExpression escapedTag(QString("&lt;(/?(?:%1)\\s*/?)&gt;").arg(tags), QRegularExpression::CaseInsensitiveOption);
		static const QRegularExpression escapedEntity("&amp;(#?\\w+;)");
		html.replace(escapedTag, "<\\1>");
		html.replace(escapedEntity, "&\\1");
		return "<qt>" + html + "</qt>";
	}
};


namespace {

bool isRefusedColor(const QBrush & brush) {
	return brush.style() != Qt::NoBrush && brush.color() == QColor(RefusedInput::REFUSED_COLOR);
}

} // namespace


std::vector<RefusedInput::Entry> & RefusedInput::entries() {
	static std::vector<Entry> all;
	// reports that no longer stand for a text on the screen: their widget destroyed, their
	// cell's row gone or refilled with the stored value
	all.erase(std::remove_if(all.begin(), all.end(), [](const Entry & e) {
		const Report & r = e.m_report;
		return r.m_widget.isNull()
			   || (r.m_cell && (!r.m_index.isValid() || r.m_index.data(RefusedTextRole).toString().isEmpty()));
	}), all.end());
	return all;
}


void RefusedInput::report(QWidget * widget, const QString & text, const QString & reason,
						  const QModelIndex & index, const QString & label)
{
	withdraw(widget);
	add(widget, index, false, true, text, reason, label);
}


void RefusedInput::showRefused(QWidget * widget, const QString & text, const QString & reason) {
	withdraw(widget);
	add(widget, QModelIndex(), false, false, text, reason, QString());
}


void RefusedInput::add(QWidget * widget, const QModelIndex & index, bool cell, bool typed, const QString & text,
					   const QString & reason, const QString & label)
{
	if (widget == nullptr)
		return;
	Entry e;
	Report & r = e.m_report;
	r.m_widget = widget;
	r.m_index = index;
	r.m_cell = cell;
	r.m_typed = typed;
	r.m_label = label;
	r.m_text = text;
	r.m_reason = reason;
	if (cell) {
		e.m_background = index.data(Qt::BackgroundRole);
		e.m_cellToolTip = index.data(Qt::ToolTipRole);
	}
	else {
		e.m_palette = widget->palette();
		e.m_ownPalette = widget->testAttribute(Qt::WA_SetPalette);
		e.m_toolTip = widget->toolTip();
		widget->installEventFilter(RefusedLookKeeper::instance());
	}
	entries().push_back(e);
	giveLook(e);
}


void RefusedInput::giveLook(const Entry e) {
	const Report & r = e.m_report;
	if (r.m_cell) {
		QAbstractItemModel * model = const_cast<QAbstractItemModel *>(r.m_index.model());
		// marking is no edit: a table that reacts to changed items must not take it for one
		const QSignalBlocker block(r.m_widget.data());
		model->setData(r.m_index, cellLook(Qt::BackgroundRole, r.m_reason), Qt::BackgroundRole);
		model->setData(r.m_index, cellLook(Qt::ToolTipRole, r.m_reason), Qt::ToolTipRole);
		return;
	}
	QWidget * w = r.m_widget;
	// the palette the widget shows otherwise, with the refused background
	QPalette pal = e.m_palette;
	pal.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(REFUSED_COLOR), Qt::SolidPattern));
	if (w->palette() != pal || !w->testAttribute(Qt::WA_SetPalette))
		w->setPalette(pal);
	const QString tip = RefusedLookKeeper::toolTip(r.m_reason);
	if (w->toolTip() != tip)
		w->setToolTip(tip);
}


void RefusedInput::restoreLook(const Entry & e) {
	const Report & r = e.m_report;
	if (r.m_widget.isNull())
		return;
	if (r.m_cell) {
		if (!r.m_index.isValid())
			return;
		QAbstractItemModel * model = const_cast<QAbstractItemModel *>(r.m_index.model());
		const QSignalBlocker block(r.m_widget.data());
		model->setData(r.m_index, e.m_background, Qt::BackgroundRole);
		model->setData(r.m_index, e.m_cellToolTip, Qt::ToolTipRole);
		return;
	}
	QWidget * w = r.m_widget;
	w->removeEventFilter(RefusedLookKeeper::instance());
	// a palette of its parent's goes back to following the parent
	w->setPalette(e.m_ownPalette ? e.m_palette : QPalette());
	w->setToolTip(e.m_toolTip);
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
	std::vector<Entry> & all = entries();
	std::vector<Entry> going;
	for (auto it = all.begin(); it != all.end();) {
		if (it->m_report.m_widget == widget) {
			going.push_back(*it);
			it = all.erase(it);
		}
		else {
			++it;
		}
	}
	for (const Entry & e : going)
		restoreLook(e);
}


void RefusedInput::withdrawCell(const QWidget * view, const QModelIndex & index) {
	std::vector<Entry> & all = entries();
	const auto it = std::find_if(all.begin(), all.end(), [view, index](const Entry & e) {
		return e.m_report.m_cell && e.m_report.m_widget == view && e.m_report.m_index == index;
	});
	if (it == all.end())
		return;
	const Entry e = *it;
	all.erase(it);
	restoreLook(e);
}


void RefusedInput::setCell(QWidget * view, const QModelIndex & index, const QString & text, const QString & reason) {
	QAbstractItemModel * model = const_cast<QAbstractItemModel *>(index.model());
	if (model == nullptr || view == nullptr)
		return;
	withdrawCell(view, index);
	{
		const QSignalBlocker block(view);
		model->setData(index, reason.isEmpty() ? QVariant() : QVariant(reason), RefusedTextRole);
	}
	if (!reason.isEmpty())
		add(view, index, true, true, text, reason, QString());
}


QVariant RefusedInput::cellLook(int role, const QString & reason) {
	if (reason.isEmpty())
		return QVariant();
	if (role == Qt::BackgroundRole)
		return QBrush(QColor(REFUSED_COLOR));
	if (role == Qt::ToolTipRole)
		return reason;
	return QVariant();
}


QString RefusedInput::reasonOf(const QWidget * widget) {
	for (const Entry & e : entries())
		if (e.m_report.m_widget == widget && !e.m_report.m_cell && e.m_report.m_typed)
			return e.m_report.m_reason;
	return QString();
}


std::vector<RefusedInput::Report> RefusedInput::reportsIn(const QWidget * area) {
	std::vector<Report> in = lookReportsIn(area);
	in.erase(std::remove_if(in.begin(), in.end(), [](const Report & r) { return !r.m_typed; }), in.end());
	return in;
}


std::vector<RefusedInput::Report> RefusedInput::lookReportsIn(const QWidget * area) {
	std::vector<Report> in;
	for (const Entry & e : entries()) {
		const Report & r = e.m_report;
		if (area != nullptr && (r.m_widget == area || area->isAncestorOf(r.m_widget)))
			in.push_back(r);
	}
	return in;
}


std::vector<RefusedInput::Report> RefusedInput::cellsOf(const QWidget * view) {
	std::vector<Report> cells;
	for (const Entry & e : entries())
		if (e.m_report.m_cell && e.m_report.m_widget == view)
			cells.push_back(e.m_report);
	return cells;
}


bool RefusedInput::looksRefused(const QWidget * widget) {
	if (widget == nullptr)
		return false;
	const QPalette & pal = widget->palette();
	for (QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
		if (isRefusedColor(pal.brush(g, QPalette::Base)))
			return true;
	return false;
}


bool RefusedInput::looksRefused(const QModelIndex & cell) {
	const QVariant background = cell.data(Qt::BackgroundRole);
	return background.canConvert<QBrush>() && isRefusedColor(background.value<QBrush>());
}


bool RefusedInput::gaveLook(const QWidget * widget) {
	for (const Entry & e : entries()) {
		const Report & r = e.m_report;
		if (!r.m_cell && (r.m_widget == widget || (!r.m_widget.isNull() && r.m_widget->isAncestorOf(widget))))
			return true;
	}
	return false;
}


bool RefusedInput::gaveLook(const QWidget * view, const QModelIndex & cell) {
	for (const Entry & e : entries())
		if (e.m_report.m_cell && e.m_report.m_widget == view && e.m_report.m_index == cell)
			return true;
	return false;
}

} // namespace QtExt
