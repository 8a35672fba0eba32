#include "RefusedLook.h"

#include <vector>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QBrush>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>

#include <QtExt_RefusedInput.h>

namespace GuiTest {

namespace {

using QtExt::RefusedInput;

/*! The colours the program paints refused input with. */
const QRgb REFUSED_COLORS[] = {
	qRgb(0xff, 0x77, 0x77),
	qRgb(0xff, 0x00, 0x00)
};


/*! "QLineEdit 'name' in QWidget 'page'": the widget and its nearest named parent. */
QString describe(const QWidget * w) {
	QString text = QString("%1 '%2'").arg(w->metaObject()->className(), w->objectName());
	for (const QWidget * p = w->parentWidget(); p != nullptr; p = p->parentWidget())
		if (!p->objectName().isEmpty() && !p->objectName().startsWith("qt_")) {
			text += QString(" in %1 '%2'").arg(p->metaObject()->className(), p->objectName());
			break;
		}
	return text;
}


/*! The palette role (Base or Window) that shows a refused colour in the colour groups the
	widget paints with now; -1 when none does. */
int refusedPaletteRole(const QWidget * w) {
	const QPalette & pal = w->palette();
	std::vector<QPalette::ColorGroup> groups;
	if (w->isEnabled())
		groups = { QPalette::Active, QPalette::Inactive };
	else
		groups = { QPalette::Disabled };
	for (QPalette::ColorRole role : { QPalette::Base, QPalette::Window })
		for (QPalette::ColorGroup group : groups) {
			const QBrush & brush = pal.brush(group, role);
			if (brush.style() != Qt::NoBrush && RefusedLook::isRefusedColor(brush.color()))
				return role;
		}
	return -1;
}


/*! The refused colour of a background in w's own style sheet, else an empty text. */
QString refusedStyleSheetBackground(const QWidget * w) {
	const QString sheet = w->styleSheet();
	if (sheet.isEmpty())
		return QString();
	static const QRegularExpression background("background(?:-color)?\\s*:\\s*([^;}]+)",
											   QRegularExpression::CaseInsensitiveOption);
	static const QRegularExpression rgb("rgba?\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)");
	QRegularExpressionMatchIterator it = background.globalMatch(sheet);
	while (it.hasNext()) {
		const QString value = it.next().captured(1).trimmed();
		const QRegularExpressionMatch m = rgb.match(value);
		if (m.hasMatch() && RefusedLook::isRefusedColor(QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())))
			return value;
		for (const QString & token : value.split(' ', Qt::SkipEmptyParts))
			if (QColor::isValidColor(token) && RefusedLook::isRefusedColor(QColor(token)))
				return value;
	}
	return QString();
}


/*! What of the refused look w paints of its own (not inherited from its parent); empty when
	it paints none. */
QString ownRefusedLook(const QWidget * w) {
	const QString sheet = refusedStyleSheetBackground(w);
	if (!sheet.isEmpty())
		return "style sheet background " + sheet;
	const int role = refusedPaletteRole(w);
	if (role < 0)
		return QString();
	// a child inherits its parent's palette: the look is the parent's
	const QWidget * parent = w->parentWidget();
	if (!w->testAttribute(Qt::WA_SetPalette) && parent != nullptr && !w->isWindow() && refusedPaletteRole(parent) == role)
		return QString();
	return QString("palette %1 %2").arg(role == QPalette::Base ? "Base" : "Window")
			.arg(w->palette().color(role == QPalette::Base ? QPalette::Base : QPalette::Window).name());
}


/*! The view whose viewport holds w (an open cell editor or a widget inside one), else nullptr;
	editor: the child of the viewport that holds w. */
const QAbstractItemView * viewOfEditor(const QWidget * w, const QWidget ** editor) {
	for (const QWidget * p = w; p != nullptr; p = p->parentWidget()) {
		const QWidget * viewport = p->parentWidget();
		if (viewport == nullptr)
			return nullptr;
		if (const QAbstractItemView * view = qobject_cast<const QAbstractItemView *>(viewport->parentWidget()))
			if (viewport == view->viewport()) {
				*editor = p;
				return view;
			}
	}
	return nullptr;
}


/*! The text w shows that a report of w must hold; empty when the report's text is not compared
	(time fields, combo boxes and other widgets without a single typed text). */
QString shownText(const QWidget * w, bool * compared) {
	*compared = true;
	if (const QLineEdit * edit = qobject_cast<const QLineEdit *>(w))
		return edit->text();
	const QAbstractSpinBox * spin = qobject_cast<const QAbstractSpinBox *>(w);
	if (spin != nullptr && qobject_cast<const QDateTimeEdit *>(w) == nullptr)
		return spin->text();
	*compared = false;
	return QString();
}


/*! Empty when a report stands for the look of w, else why not. */
QString missingReport(const QWidget * w, const std::vector<RefusedInput::Report> & reports) {
	const QWidget * editor = nullptr;
	const QAbstractItemView * view = viewOfEditor(w, &editor);
	const QModelIndex editedCell = view != nullptr ? view->indexAt(editor->geometry().center()) : QModelIndex();
	QString wrongText;
	for (const RefusedInput::Report & r : reports) {
		const QWidget * rw = r.m_widget.data();
		if (rw == nullptr)
			continue;
		if (rw == w && !r.m_cell) {
			bool compared = false;
			const QString text = shownText(w, &compared);
			if (!compared || text == r.m_text)
				return QString();
			wrongText = QString(" (it holds '%1' for it, which shows '%2')").arg(r.m_text, text);
			continue;
		}
		// a field inside the reported widget, or the line edit of a reported spin or combo box
		if (!r.m_cell && (w->isAncestorOf(rw) || (rw == w->parentWidget()
				&& (qobject_cast<const QAbstractSpinBox *>(rw) != nullptr || qobject_cast<const QComboBox *>(rw) != nullptr))))
			return QString();
		if (view == nullptr)
			continue;
		// the open cell editor that holds w, or the cell it edits
		if (!r.m_cell && (rw == editor || editor->isAncestorOf(rw) || rw->isAncestorOf(editor)))
			return QString();
		if (r.m_cell && rw == view && editedCell.isValid() && r.m_index == editedCell)
			return QString();
	}
	return "the owner of refused input holds no report for it" + wrongText;
}


/*! Every cell below parent of view's model that shows the refused background without a
	report, as lines. */
void unreportedCells(const QAbstractItemView * view, const QModelIndex & parent,
					 const std::vector<RefusedInput::Report> & reports, QStringList & lines)
{
	const QAbstractItemModel * model = view->model();
	const int rows = model->rowCount(parent);
	const int columns = model->columnCount(parent);
	for (int row = 0; row < rows; ++row)
		for (int column = 0; column < columns; ++column) {
			const QModelIndex index = model->index(row, column, parent);
			if (column == 0 && model->hasChildren(index))
				unreportedCells(view, index, reports, lines);
			const QVariant v = index.data(Qt::BackgroundRole);
			QColor color;
			if (v.userType() == QMetaType::QColor)
				color = v.value<QColor>();
			else if (v.userType() == QMetaType::QBrush && v.value<QBrush>().style() != Qt::NoBrush)
				color = v.value<QBrush>().color();
			if (!color.isValid() || !RefusedLook::isRefusedColor(color))
				continue;
			bool known = false;
			for (const RefusedInput::Report & r : reports) {
				const QWidget * rw = r.m_widget.data();
				// the cell's report, or the report of an open editor of the cell
				known |= rw != nullptr && r.m_index == index
						 && (r.m_cell ? rw == view : view->viewport()->isAncestorOf(rw));
			}
			if (!known)
				lines << QString("cell %1,%2 of %3 ('%4') shows the refused background %5, but the owner of "
								 "refused input holds no report for it")
						 .arg(row).arg(column).arg(describe(view), index.data(Qt::EditRole).toString(), color.name());
		}
}

} // namespace


bool RefusedLook::isRefusedColor(const QColor & color) {
	if (!color.isValid() || color.alpha() == 0)
		return false;
	for (const QRgb refused : REFUSED_COLORS)
		if (color.rgb() == refused)
			return true;
	return false;
}


QStringList RefusedLook::unreported(const QWidget * area) {
	QStringList lines;
	if (area == nullptr)
		return lines;
	const std::vector<RefusedInput::Report> reports = RefusedInput::lookReportsIn(area);
	QList<const QWidget *> widgets;
	widgets << area;
	for (const QWidget * w : area->findChildren<QWidget *>())
		widgets << w;
	for (const QWidget * w : widgets) {
		if (w->property(RefusedInput::VIEW_SETTING).toBool())
			continue;
		const QString look = ownRefusedLook(w);
		if (!look.isEmpty()) {
			const QString missing = missingReport(w, reports);
			if (!missing.isEmpty()) {
				bool compared = false;
				const QString text = shownText(w, &compared);
				lines << QString("%1%2 shows the refused look (%3), but %4").arg(describe(w))
						 .arg(compared ? QString(" holding '%1'").arg(text) : QString(), look, missing);
			}
		}
		const QAbstractItemView * view = qobject_cast<const QAbstractItemView *>(w);
		if (view != nullptr && view->model() != nullptr && qobject_cast<const QHeaderView *>(w) == nullptr)
			unreportedCells(view, view->rootIndex(), reports, lines);
	}
	return lines;
}

} // namespace GuiTest
