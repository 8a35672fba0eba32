#include "ConstructionTableDelegate.h"

#include <cmath>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include <limits>

#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>
#include <RM_ConstructionType.h>
#include <RM_Database.h>
#include <RM_ShadingType.h>
#include <RM_ValueChecks.h>
#include <RM_WindowType.h>

#include "ConstructionTableModel.h"
#include <QtExt_RefusedInput.h>
#include "UserNumberSpinBox.h"

namespace {

QIcon validityIcon(bool valid) {
	return QIcon(valid ? ":/gfx/ok_16x16.png" : ":/gfx/error_16x16.png");
}

template <typename Map, typename IsValid>
QComboBox * itemCombo(QWidget * parent, const QString & noneText, const Map & items, IsValid isValid) {
	QComboBox * combo = new QComboBox(parent);
	combo->addItem(noneText, 0u);
	for (const auto & item : items)
		combo->addItem(validityIcon(isValid(item.second)),
			QString("%1 [%2]").arg(item.second.name()).arg(item.first), item.first);
	ConstructionTableDelegate::widenPopup(combo);
	return combo;
}

/*! Why a typed angle is refused: the reader's reason, else the range of the combo's
	"minimum" and "maximum" properties when it has them. */
QString angleRefusal(const QComboBox * combo, const QString & text) {
	const QString reason = QtExt::refusedNumberMessage(text);
	const QVariant minimum = combo->property("minimum");
	const QVariant maximum = combo->property("maximum");
	double v = 0;
	if (!reason.isEmpty() || !minimum.isValid() || !QtExt::readUserNumber(text, v))
		return reason;
	if (v >= minimum.toDouble() && v <= maximum.toDouble())
		return QString();
	return ConstructionTableDelegate::tr("Enter an angle from %L1 to %L2 degrees.").arg(minimum.toDouble()).arg(maximum.toDouble());
}

/*! The refused text the cell of an editor keeps; empty when it shows its value. */
QString keptText(const QModelIndex & index) {
	const ConstructionTableModel * model = qobject_cast<const ConstructionTableModel *>(index.model());
	return model != nullptr ? model->refusedText(index) : QString();
}

/*! An editor opened on a cell that keeps a refused text shows that text: the cell names it,
	the editor does not name it twice. */
void withdrawKeptText(QWidget * editor, const QString & text, const QModelIndex & index) {
	if (index.isValid() && !text.isEmpty() && text == keptText(index))
		QtExt::RefusedInput::withdraw(editor);
}

/*! Reports an editor's text as refused for the cell while it is (the report gives the editor,
	and its line edit with it, the refused look), withdraws it when it is accepted. */
void showRefusal(QWidget * editor, const QString & text, const QString & reason, const QModelIndex & index) {
	QtExt::RefusedInput::set(editor, text, reason, index);
	withdrawKeptText(editor, text, index);
}

QComboBox * angleCombo(QWidget * parent, const QModelIndex & index, const std::vector<int> & angles,
					   const RM::ValueRange * range = nullptr)
{
	QComboBox * combo = new QComboBox(parent);
	combo->setEditable(true);
	// the typed text is the value: Return must neither add it as an item nor complete it
	// to a listed angle (the inline completion turned "187.25" into "0")
	combo->setInsertPolicy(QComboBox::NoInsert);
	combo->setCompleter(nullptr);
	combo->setAutoFillBackground(true);
	for (int a : angles)
		combo->addItem(QtExt::formatUserNumber(a), a);
	if (range != nullptr) {
		combo->setProperty("minimum", range->m_min);
		combo->setProperty("maximum", range->m_max);
	}
	// a typed angle is read as every number: a refused text turns red and says why
	QLineEdit * edit = combo->lineEdit();
	const QPersistentModelIndex cell(index);
	QObject::connect(edit, &QLineEdit::textChanged, edit, [combo, cell](const QString & text) {
		showRefusal(combo, text, angleRefusal(combo, text), cell);
	});
	return combo;
}

/*! The editor of the opposite room temperature: a number or a file name, refused as the
	model refuses it. */
QLineEdit * oppositeTemperatureEditor(QWidget * parent, const QModelIndex & index) {
	QLineEdit * edit = new QLineEdit(parent);
	edit->setFrame(false);
	edit->setAutoFillBackground(true);
	const ConstructionTableModel * model = qobject_cast<const ConstructionTableModel *>(index.model());
	const QPersistentModelIndex cell(index);
	QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, cell, model](const QString & text) {
		showRefusal(edit, text, model != nullptr ? model->oppositeTemperatureRefusal(text) : QString(), cell);
	});
	return edit;
}

/*! Why the text of a number editor is refused; empty for other editors and accepted texts. */
QString refusedText(QObject * editor) {
	// every editor reports what it refuses
	return QtExt::RefusedInput::reasonOf(qobject_cast<QWidget *>(editor));
}

const char * const INITIAL_VALUE = "initialValue";
const char * const INITIAL_TEXT = "initialText";
/*! The cell an editor edits. */
const char * const KEPT_CELL = "keptCell";
/*! The last text typed into a number editor (or put there as the cell's refused text). */
const char * const TYPED_TEXT = "typedText";
/*! True while the text of a number editor is one the user typed (keys, paste, drop), false
	after an undo back to the text it showed. */
const char * const USER_TYPED = "userTyped";

/*! The text of a number editor; empty for the editors of a choice. */
QString numberText(QWidget * editor) {
	if (QComboBox * combo = qobject_cast<QComboBox *>(editor))
		return combo->isEditable() ? combo->currentText() : QString();
	if (QAbstractSpinBox * spin = qobject_cast<QAbstractSpinBox *>(editor))
		return spin->text();
	return QString();
}

/*! The text the user typed into an editor, else the text it shows. */
QString typedText(QWidget * editor) {
	const QVariant typed = editor->property(TYPED_TEXT);
	if (typed.isValid())
		return typed.toString();
	if (QLineEdit * edit = qobject_cast<QLineEdit *>(editor))
		return edit->text();
	return numberText(editor);
}

/*! The line edit a number editor is typed into, nullptr for the editors of a choice. */
QLineEdit * typedLine(QWidget * editor) {
	if (QLineEdit * edit = qobject_cast<QLineEdit *>(editor))
		return edit;
	QComboBox * combo = qobject_cast<QComboBox *>(editor);
	if (combo != nullptr)
		return combo->isEditable() ? combo->lineEdit() : nullptr;
	// the spin box's own line edit, its only one
	return qobject_cast<QAbstractSpinBox *>(editor) != nullptr ? editor->findChild<QLineEdit *>() : nullptr;
}

/*! The view whose viewport holds the editor. */
QWidget * viewOf(const QWidget * editor) {
	const QWidget * viewport = editor->parentWidget();
	return viewport != nullptr ? qobject_cast<QAbstractItemView *>(viewport->parentWidget()) : nullptr;
}

const std::vector<int> ORIENTATIONS = { 0, 90, 180, 270 };
const std::vector<int> INCLINATIONS = { 0, 45, 90 };

} // namespace

ConstructionTableDelegate::ConstructionTableDelegate(QObject * parent, RM::Database * db) :
	QItemDelegate(parent),
	m_db(db)
{
}


void ConstructionTableDelegate::destroyEditor(QWidget * editor, const QModelIndex & index) const {
	QtExt::RefusedInput::withdraw(editor);
	QItemDelegate::destroyEditor(editor, index);
}


void ConstructionTableDelegate::widenPopup(QComboBox * combo) {
	const QFontMetrics fm(combo->view()->font());
	int width = 0;
	for (int i = 0; i < combo->count(); ++i)
		width = std::max(width, fm.horizontalAdvance(combo->itemText(i)));
	// icon, margins and scroll bar
	combo->view()->setMinimumWidth(width + combo->iconSize().width() + 40);
}


bool ConstructionTableDelegate::parseNumber(const QString & text, double & value) {
	return QtExt::readUserNumber(text, value);
}


QVariant ConstructionTableDelegate::editorValue(QWidget * editor) {
	if (QComboBox * combo = qobject_cast<QComboBox *>(editor))
		return combo->isEditable() ? QVariant(combo->currentText()) : combo->currentData();
	if (UserNumberSpinBox * spin = qobject_cast<UserNumberSpinBox *>(editor)) {
		// the typed text as the reader takes it; a refused text holds no value
		double v;
		return spin->typedValue(v) ? QVariant(v) : QVariant();
	}
	if (QDoubleSpinBox * spin = qobject_cast<QDoubleSpinBox *>(editor))
		return spin->value();
	if (QLineEdit * edit = qobject_cast<QLineEdit *>(editor))
		return edit->text();
	return QVariant();
}


QWidget * ConstructionTableDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & option,
	const QModelIndex & index) const
{
	QWidget * editor = newEditor(parent, option, index);
	// what the user typed: a spin box hidden with its page shows its value again, unannounced
	if (QLineEdit * line = typedLine(editor)) {
		connect(line, &QLineEdit::textChanged, editor, [editor](const QString & text) { editor->setProperty(TYPED_TEXT, text); });
		// the user's own edits only (a spin box's Return may put the number's text in place after)
		connect(line, &QLineEdit::textEdited, editor, [editor, line]() { editor->setProperty(USER_TYPED, line->isModified()); });
	}
	return editor;
}


QWidget * ConstructionTableDelegate::newEditor(QWidget * parent, const QStyleOptionViewItem & option,
	const QModelIndex & index) const
{
	const RM::Database & db = *m_db;
	switch (index.column()) {
		case ConstructionTableModel::ColConstruction:
			return itemCombo(parent, RM::Database::noConstructionText(), db.m_constructions,
				[&db](const RM::ConstructionType & c) { return c.isValid(db); });
		case ConstructionTableModel::ColWindow:
			return itemCombo(parent, RM::Database::noWindowText(), db.m_windows,
				[](const RM::WindowType & w) { return w.isValid(); });
		case ConstructionTableModel::ColShading:
			return itemCombo(parent, RM::Database::noShadingText(), db.m_shadingTypes,
				[](const RM::ShadingType & s) { return s.isValid(); });
		case ConstructionTableModel::ColKind: {
			QComboBox * combo = new QComboBox(parent);
			for (int k = 0; k < 3; ++k)
				combo->addItem(ConstructionTableModel::kindText(k), k);
			return combo;
		}
		case ConstructionTableModel::ColOrientation:
			return angleCombo(parent, index, ORIENTATIONS, &RM::FINITE);
		case ConstructionTableModel::ColInclination: {
			QComboBox * combo = angleCombo(parent, index, INCLINATIONS, &RM::INCLINATION);
			combo->setToolTip(ConstructionTableModel::inclinationHint());
			return combo;
		}
		case ConstructionTableModel::ColOppositeT:
			return oppositeTemperatureEditor(parent, index);
		case ConstructionTableModel::ColArea:
		case ConstructionTableModel::ColWindowArea:
		case ConstructionTableModel::ColAbsorption:
		case ConstructionTableModel::ColRse:
		case ConstructionTableModel::ColRsi: {
			UserNumberSpinBox * spin = new UserNumberSpinBox(parent);
			spin->setFrame(false);
			spin->setAutoFillBackground(true);
			// the ranges the run checks
			spin->setMaximum(RM::NON_NEGATIVE.m_max);
			spin->setMinimum(RM::NON_NEGATIVE.m_min);
			spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
			if (index.column() == ConstructionTableModel::ColRse || index.column() == ConstructionTableModel::ColRsi) {
				// inside the run's range (above 0): the cell shows three decimals
				spin->setDecimals(3);
				spin->setMinimum(0.001);
				spin->setMaximum(RM::POSITIVE.m_max);
			}
			// an absorption coefficient is a share of the incident radiation
			if (index.column() == ConstructionTableModel::ColAbsorption)
				spin->setMaximum(RM::FRACTION.m_max);
			spin->setEditedCell(index);
			// after the box's own check: a text the cell keeps is named by the cell
			const QPersistentModelIndex cell(index);
			connect(typedLine(spin), &QLineEdit::textChanged, spin, [spin, cell](const QString & text) {
				withdrawKeptText(spin, text, cell);
			});
			return spin;
		}
		default:
			return QItemDelegate::createEditor(parent, option, index);
	}
}

void ConstructionTableDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	fillEditor(editor, index);
	// what the editor showed at first: leaving it unchanged writes nothing
	editor->setProperty(INITIAL_VALUE, editorValue(editor));
	editor->setProperty(INITIAL_TEXT, numberText(editor));
	editor->setProperty(USER_TYPED, false);
}


bool ConstructionTableDelegate::showKeptText(QWidget * editor) {
	const QString kept = keptText(editor->property(KEPT_CELL).value<QPersistentModelIndex>());
	QLineEdit * line = typedLine(editor);
	if (kept.isEmpty() || line == nullptr)
		return false;
	line->setText(kept);
	line->selectAll();
	return true;
}


void ConstructionTableDelegate::fillEditor(QWidget * editor, const QModelIndex & index) const {
	// the refused text the cell keeps, to be corrected where it stands
	editor->setProperty(KEPT_CELL, QVariant::fromValue(QPersistentModelIndex(index)));
	if (showKeptText(editor))
		return;
	const QVariant v = index.data(Qt::EditRole);
	QComboBox * combo = qobject_cast<QComboBox *>(editor);
	if (combo != nullptr && !combo->isEditable()) {
		combo->setCurrentIndex(std::max(0, combo->findData(v.toUInt())));
		return;
	}
	if (combo != nullptr) {
		const double d = v.toDouble();
		const int found = (d == std::floor(d)) ? combo->findData(int(d)) : -1;
		if (found >= 0)
			combo->setCurrentIndex(found);
		else
			combo->setEditText(QtExt::formatUserNumber(d));
		combo->lineEdit()->selectAll();
		return;
	}
	if (QDoubleSpinBox * spin = qobject_cast<QDoubleSpinBox *>(editor)) {
		// enough decimals for the stored value: the spin box rounds to its decimals
		const int minDecimals = spin->minimum() > 0 ? 3 : 2;
		spin->setDecimals(UserNumberSpinBox::decimalsFor(v.toDouble(), minDecimals));
	}
	QItemDelegate::setEditorData(editor, index);
	if (QDoubleSpinBox * spin = qobject_cast<QDoubleSpinBox *>(editor))
		spin->selectAll();
}

void ConstructionTableDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	if (m_writing)
		return;
	if (keepRefusedText(editor, index))
		return;
	ConstructionTableModel * table = qobject_cast<ConstructionTableModel *>(model);
	const QString kept = table != nullptr ? table->refusedText(index) : QString();
	if (kept.isEmpty()) {
		writeValue(editor, model, index);
		return;
	}
	// left as the cell keeps it
	if (typedText(editor) == kept)
		return;
	writeValue(editor, model, index);
	// an accepted text takes the place of the refused one (after the value is read: the cell's
	// change refills its open editor)
	table->showRefusedText(viewOf(editor), index, QString(), QString());
}


bool ConstructionTableDelegate::keepRefusedText(QWidget * editor, const QModelIndex & index) {
	ConstructionTableModel * table = qobject_cast<ConstructionTableModel *>(const_cast<QAbstractItemModel *>(index.model()));
	const QString reason = refusedText(editor);
	if (table == nullptr || reason.isEmpty())
		return false;
	// the cell keeps the refused text where the user typed it, as the other tables do; the
	// stored value stays behind it
	table->showRefusedText(viewOf(editor), index, typedText(editor), reason);
	QtExt::RefusedInput::withdraw(editor);
	return true;
}


void ConstructionTableDelegate::writeValue(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	const QString initialText = editor->property(INITIAL_TEXT).toString();
	if (!initialText.isEmpty()) {
		// the rule of the number fields: a number the user typed is taken, also where it reads
		// as the rounded number the editor showed; the text shown and left writes nothing
		if (numberText(editor) == initialText && !editor->property(USER_TYPED).toBool())
			return;
	}
	else {
		const QVariant initial = editor->property(INITIAL_VALUE);
		if (initial.isValid() && initial == editorValue(editor))
			return;
	}
	m_writing = true;
	QComboBox * combo = qobject_cast<QComboBox *>(editor);
	if (combo != nullptr && !combo->isEditable()) {
		model->setData(index, combo->currentData().toUInt(), Qt::EditRole);
	}
	else if (combo != nullptr) {
		// the text, not the selected item: a value typed and left without Return counts
		double value = 0;
		if (refusedText(combo).isEmpty() && parseNumber(combo->currentText(), value))
			model->setData(index, value, Qt::EditRole);
	}
	else if (UserNumberSpinBox * spin = qobject_cast<UserNumberSpinBox *>(editor)) {
		// the number as typed, not the spin box's value rounded to its decimals; a refused
		// text writes nothing and the cell keeps its value
		double value = 0;
		if (spin->typedValue(value))
			model->setData(index, value, Qt::EditRole);
	}
	else {
		QItemDelegate::setModelData(editor, model, index);
	}
	m_writing = false;
}

bool ConstructionTableDelegate::eventFilter(QObject * object, QEvent * event) {
	// Return or Tab on a refused number keeps the editor open, red and with its reason:
	// the user sees why nothing was taken (Esc or a click elsewhere leaves it unchanged)
	QWidget * editor = qobject_cast<QWidget *>(object);
	// a spin box shows its value when it is shown: the refused text its cell keeps comes after
	if (editor != nullptr && event->type() == QEvent::ShowToParent && qobject_cast<QAbstractSpinBox *>(editor) != nullptr) {
		showKeptText(editor);
		// once: shown again after a scroll, it keeps what the user typed since
		editor->setProperty(KEPT_CELL, QVariant());
	}
	// a box over the window (the question naming this text) leaves a refused editor open
	if (editor != nullptr && event->type() == QEvent::FocusOut
			&& static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason
			&& !refusedText(editor).isEmpty())
		return true;
	if (editor != nullptr && event->type() == QEvent::KeyPress) {
		const int key = static_cast<QKeyEvent *>(event)->key();
		const bool leaves = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
		const QString reason = leaves ? refusedText(editor) : QString();
		if (!reason.isEmpty()) {
			QToolTip::showText(editor->mapToGlobal(QPoint(0, editor->height())), reason, editor);
			return true;
		}
	}
	return QItemDelegate::eventFilter(object, event);
}


void ConstructionTableDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const {
	if (index.flags() & Qt::ItemIsEditable) {
		const bool alternate = option.features & QStyleOptionViewItem::Alternate;
		painter->fillRect(option.rect, QColor(alternate ? "#f9f6c8" : "#f9ffd8"));
	}
	QItemDelegate::paint(painter, option, index);
}
