/*
 * Edits one window type of the database. updateInput fills the name fields, U, g, f, the point
 * count spin box, the table of relative SHGC points and the plot, and only then sets m_current.
 * Every edit slot returns at once while m_current is null or the type is built-in. Otherwise it
 * changes the type, refreshes through updateSHGCTable and commits through commitItemEdit.
 * updateSHGCTable clears m_current with a CurrentGuard while it sets the spin box and the table,
 * so the signals it raises write nothing. Table texts that the type refuses stay in their cells,
 * marked with the reason, across refills that keep the row count.
 */
#include "WindowEditWidget.h"
#include "ui_WindowEditWidget.h"

#include <algorithm>
#include <cmath>

#include <QHeaderView>
#include <QLineEdit>

#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <QtExt_UserNumber.h>

#include <RM_Database.h>
#include <RM_ValueChecks.h>

#include "DBEditFieldHelpers.h"
#include "TypedCellDelegate.h"
#include "TypedNumber.h"
#include "ValueRangeField.h"
#include "PendingEdit.h"
#include "UnkeptInput.h"
#include "WheelFocusFilter.h"
#include "WindowDBModel.h"

namespace {

	bool parseNumber(const QString & text, double & value) {
		return QtExt::readUserNumber(text, value);
	}

	/*! Clears a pointer for the lifetime of the guard, so refreshes write nothing. */
	class CurrentGuard {
	public:
		// Saves the pointer and sets it to null at once; the destructor puts the saved value back,
		// also on an early return. Copying is disabled so that only one object restores it.
		explicit CurrentGuard(RM::WindowType *& current) : m_ref(current), m_saved(current) { m_ref = nullptr; }
		~CurrentGuard() { m_ref = m_saved; }
		CurrentGuard(const CurrentGuard &) = delete;
		CurrentGuard & operator=(const CurrentGuard &) = delete;
	private:
		// Refers to the caller's variable itself, so every slot that reads m_current sees the
		// clearing.
		RM::WindowType *&	m_ref;
		RM::WindowType *	m_saved;
	};

}


WindowEditWidget::WindowEditWidget(QWidget * parent, RM::Database * db, WindowDBModel * dbModel) :
	QWidget(parent),
	m_ui(new Ui::WindowEditWidget),
	m_db(db),
	m_dbModel(dbModel),
	m_current(nullptr),
	m_shgcCurve(nullptr)
{
	m_ui->setupUi(this);
	m_ui->verticalLayout->setMargin(0);
	setNameFlags(m_ui->labelNameEn, m_ui->labelNameDe);
	watchNameField(m_ui->lineEditNameEn, "en");
	watchNameField(m_ui->lineEditNameDe, "de");
	// the ranges of the value checks: the editor takes what file and run take
	ValueRangeField::setup(m_ui->lineEditU, RM::WINDOW_U, tr("U-value [W/m2K]"));
	ValueRangeField::setup(m_ui->lineEditg, RM::FRACTION, tr("Solar heat gain coefficient g [-]"));
	ValueRangeField::setup(m_ui->lineEditf, RM::FRACTION, tr("Glass fraction f [-]"));
	// a point count takes effect when committed: typing 20 must not pass through 2 points
	m_ui->spinBox->setKeyboardTracking(false);
	WheelFocusFilter::install(m_ui->spinBox);
	// a curve of one point shows the count 2: Return on it makes that count true, although
	// the value did not change
	if (QLineEdit * countEdit = m_ui->spinBox->findChild<QLineEdit *>())
		connect(countEdit, &QLineEdit::returnPressed, this, [this]() {
			if (m_current != nullptr && m_current->m_relativeSHGC.size() < 2)
				on_spinBox_valueChanged(m_ui->spinBox->value());
		});
	// an angle or relative value typed as its cell shows it (rounded) counts as typed
	TypedCellDelegate * cells = new TypedCellDelegate(m_ui->tableWidget);
	m_ui->tableWidget->setItemDelegate(cells);
	connect(cells, &TypedCellDelegate::typedAsShown, this, [this](const QModelIndex & index) {
		// Passes the cell to the same slot as a changed item, so a text typed equal to the shown
		// one is stored or refused like any other.
		on_tableWidget_itemChanged(m_ui->tableWidget->item(index.row(), index.column()));
	});
	// Must come before updateInput: the empty state clears the samples of m_shgcCurve, which
	// setupPlot creates.
	setupPlot();
	updateInput(QModelIndex());
	// Equal minimum and maximum fix the panel at 440 pixels wide.
	setMinimumWidth(440);
	setMaximumWidth(440);
}


WindowEditWidget::~WindowEditWidget() {
	delete m_ui;
}


void WindowEditWidget::setupPlot() {
	QwtPlot * plot = m_ui->shgcPlot;
	// With auto replot off, changes show only on the explicit replot calls here and in
	// updateSHGCTable.
	plot->setAutoReplot(false);
	plot->setContentsMargins(5, 5, 5, 5);
	plot->setAxisScale(QwtPlot::xBottom, 0, 90);
	plot->setAxisScale(QwtPlot::yLeft, 0, 1);
	QFont titleFont = plot->title().font();
	titleFont.setPointSize(9);
	QwtText xTitle(tr("Incident Angle [Deg]"));
	xTitle.setFont(titleFont);
	plot->setAxisTitle(QwtPlot::xBottom, xTitle);
	QwtText yTitle(tr("SHGC [-]"));
	yTitle.setFont(titleFont);
	plot->setAxisTitle(QwtPlot::yLeft, yTitle);
	QFont scaleFont = plot->axisFont(QwtPlot::xBottom);
	scaleFont.setPointSize(8);
	plot->setAxisFont(QwtPlot::xBottom, scaleFont);
	plot->setAxisFont(QwtPlot::yLeft, scaleFont);
	plot->setCanvasBackground(QBrush(QColor(240, 240, 240), Qt::SolidPattern));

	QwtPlotGrid * grid = new QwtPlotGrid;
	grid->enableXMin(true);
	grid->setMajorPen(QPen(Qt::gray, 0, Qt::DotLine));
	grid->setMinorPen(QPen(Qt::lightGray, 0, Qt::DotLine));
	grid->attach(plot);

	// The plot owns the curve after attach; the widget keeps the pointer to set and clear its
	// samples.
	m_shgcCurve = new QwtPlotCurve(QString());
	m_shgcCurve->setRenderHint(QwtPlotItem::RenderAntialiased);
	m_shgcCurve->setPen(QPen(Qt::black));
	m_shgcCurve->setYAxis(QwtPlot::yLeft);
	m_shgcCurve->setZ(1);
	m_shgcCurve->setVisible(false); // shown with the first table fill
	m_shgcCurve->attach(plot);
	plot->replot();
}


void WindowEditWidget::updateInput(const QModelIndex & index) {
	// Cleared first, so that no slot fired while the fields are filled writes to any type.
	m_current = nullptr;
	QtExt::ValidatingLineEdit * const numericFields[] = {m_ui->lineEditU, m_ui->lineEditg, m_ui->lineEditf};
	if (!index.isValid()) {
		m_ui->lineEditNameEn->clear();
		m_ui->lineEditNameDe->clear();
		setBuiltinPalette({m_ui->lineEditNameEn, m_ui->lineEditNameDe}, false);
		m_ui->lineEditNameEn->setReadOnly(true);
		m_ui->lineEditNameDe->setReadOnly(true);
		for (QtExt::ValidatingLineEdit * f : numericFields) {
			f->setReadOnly(true);
			f->setText(QString());
		}
		m_ui->spinBox->setReadOnly(true);
		// no rows: an empty cell would take a text that belongs to no window
		m_ui->tableWidget->setRowCount(0);
		m_shgcCurve->setSamples(QVector<double>(), QVector<double>());
		return;
	}
	m_ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
	m_ui->tableWidget->setColumnCount(2);
	m_ui->tableWidget->setHorizontalHeaderLabels(QStringList() << tr("[deg]") << tr("[-]"));
	// An id the database does not resolve leaves m_current null, so every edit slot does nothing.
	RM::WindowType * win = m_db->windowType(m_dbModel->itemId(index));
	if (win == nullptr)
		return;
	m_ui->lineEditNameEn->setText(win->nameForLanguage("en"));
	m_ui->lineEditNameDe->setText(win->nameForLanguage("de"));
	nameItemInFields(win);
	TypedNumber::show(m_ui->lineEditU, win->m_U);
	TypedNumber::show(m_ui->lineEditg, win->m_g);
	TypedNumber::show(m_ui->lineEditf, win->m_f);
	const bool builtin = win->m_builtin;
	m_ui->lineEditNameEn->setReadOnly(builtin);
	m_ui->lineEditNameDe->setReadOnly(builtin);
	for (QtExt::ValidatingLineEdit * f : numericFields)
		f->setReadOnly(builtin);
	m_ui->spinBox->setReadOnly(builtin);
	// Built-in types get the read-only palette on every field and on the table; updateSHGCTable
	// also makes their items non-editable.
	if (builtin)
		setBuiltinPalette({m_ui->lineEditNameEn, m_ui->lineEditNameDe, m_ui->lineEditU, m_ui->lineEditg,
						   m_ui->lineEditf, m_ui->spinBox, m_ui->tableWidget}, true);
	else
		setBuiltinPalette({m_ui->lineEditNameEn, m_ui->lineEditNameDe, m_ui->spinBox, m_ui->tableWidget}, false);
	updateSHGCTable(*win);
	// The guard inside updateSHGCTable saved and restored the null value, so the type becomes
	// current only here.
	m_current = win;
}


void WindowEditWidget::updateSHGCTable(const RM::WindowType & win) {
	// Held for the whole refresh: setValue on the spin box emits valueChanged, and with m_current
	// null that slot returns before changing the type.
	CurrentGuard guard(m_current);
	std::vector<double> angles, values;
	// The spline points come back as parallel vectors of angle and relative value.
	win.relativeSHGC(angles, values);
	QVector<double> x, y;
	for (std::size_t i = 0; i < angles.size(); ++i) {
		x.append(angles[i]);
		// The plot shows absolute values: a relative 0.5 with g = 0.6 is drawn at 0.3.
		y.append(values[i] * win.m_g);
	}
	m_ui->spinBox->setValue(int(angles.size()));
	m_shgcCurve->setSamples(x, y);
	m_shgcCurve->setVisible(true);
	m_ui->shgcPlot->replot();

	QTableWidget * table = m_ui->tableWidget;
	// While items are replaced, filling the cells raises no itemChanged.
	QSignalBlocker block(table);
	// a refill after an edit of another point keeps the refused texts of the points
	const std::vector<UnkeptInput::RefusedCell> refused =
			table->rowCount() == int(angles.size()) ? UnkeptInput::refusedCells(table) : std::vector<UnkeptInput::RefusedCell>();
	// With another row count the rows no longer match the same points, so no refused texts were
	// taken above; on_spinBox_valueChanged moves them itself through keepRefusedCellsAcross.
	table->setRowCount(int(angles.size()));
	// Without ItemIsEditable, the cells of a built-in type open no editor.
	const Qt::ItemFlags flags = win.m_builtin ? (Qt::ItemIsSelectable | Qt::ItemIsEnabled)
											  : (Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
	for (std::size_t i = 0; i < angles.size(); ++i) {
		QTableWidgetItem * angleItem = new QTableWidgetItem(QtExt::formatUserNumber(angles[i]));
		// Built-in relative values show two decimals; editable ones use the default user format.
		QTableWidgetItem * valueItem = new QTableWidgetItem(win.m_builtin
			? QtExt::formatUserNumber(values[i], 'f', 2) : QtExt::formatUserNumber(values[i]));
		for (QTableWidgetItem * item : {angleItem, valueItem}) {
			item->setFlags(flags);
			item->setTextAlignment(0x86);
		}
		table->setItem(int(i), 0, angleItem);
		table->setItem(int(i), 1, valueItem);
	}
	// Restored after the new items exist, so a kept text replaces the formatted value in its cell.
	UnkeptInput::restoreRefusedCells(table, refused);
	QHeaderView * header = table->horizontalHeader();
	header->setSectionResizeMode(0, QHeaderView::Fixed);
	// wide enough for the angle unit of either language ("[Grad]")
	header->resizeSection(0, std::max(50, header->sectionSizeHint(0)));
	header->resizeSection(1, 50);
}


void WindowEditWidget::on_lineEditNameEn_editingFinished() {
	// Only when storeEditedName reports a stored name are the number fields' refusal texts renamed
	// and the edit committed.
	if (!storeEditedName(m_ui->lineEditNameEn, "en", m_current, m_ui->lineEditNameDe, "de"))
		return;
	nameItemInFields(m_current);
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void WindowEditWidget::on_lineEditNameDe_editingFinished() {
	// Mirror of the English slot with the languages swapped.
	if (!storeEditedName(m_ui->lineEditNameDe, "de", m_current, m_ui->lineEditNameEn, "en"))
		return;
	nameItemInFields(m_current);
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void WindowEditWidget::on_lineEditU_editingFinished() {
	double value;
	// Returns without a commit for a built-in type, a text TypedNumber does not accept, or a value
	// equal to the stored one, so leaving the field unchanged writes nothing.
	if (m_current == nullptr || m_current->m_builtin || !TypedNumber::typed(m_ui->lineEditU, value)
			|| value == m_current->m_U)
		return;
	m_current->m_U = value;
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void WindowEditWidget::on_lineEditf_editingFinished() {
	double value;
	if (m_current == nullptr || m_current->m_builtin || !TypedNumber::typed(m_ui->lineEditf, value)
			|| value == m_current->m_f)
		return;
	m_current->m_f = value;
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void WindowEditWidget::on_lineEditg_editingFinished() {
	double value;
	if (m_current == nullptr || m_current->m_builtin || !TypedNumber::typed(m_ui->lineEditg, value)
			|| value == m_current->m_g)
		return;
	m_current->m_g = value;
	// the plot shows relative value times g
	updateSHGCTable(*m_current);
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void WindowEditWidget::on_spinBox_valueChanged(int count) {
	// a value typed into the table without Return is taken before the points change
	PendingEdit::commitIn(m_ui->tableWidget);
	// Counts below 2 change nothing.
	if (m_current == nullptr || m_current->m_builtin || count < 2)
		return;
	// An unchanged count returns, except 2: a stored curve of one point shows 2 and is rebuilt to
	// two points, and a stored two-point curve is stored again unchanged.
	if (count != 2 && std::size_t(count) == m_current->m_relativeSHGC.size())
		return;
	// the points before the last one that a lower count takes away: a refused text in them is named first
	const int rows = m_ui->tableWidget->rowCount();
	// The predicate picks the rows that a lower count removes: from 5 rows to 3 it picks rows 2
	// and 3. When the user declines, the spin box goes back to the row count without running this
	// slot again.
	if (!UnkeptInput::goOnDespiteRefusedRows(m_ui->tableWidget,
			[count, rows](int row) { return row >= count - 1 && row < rows - 1; }, this)) {
		const QSignalBlocker block(m_ui->spinBox);
		m_ui->spinBox->setValue(rows);
		return;
	}
	std::vector<double> angles, values;
	m_current->relativeSHGC(angles, values);
	// a curve of one point (a file may hold one) has no interval to split: it starts
	// again from the default curve from 0 to 90 degrees
	if (angles.size() < 2 || values.size() != angles.size())
		RM::WindowType().relativeSHGC(angles, values);
	while (angles.size() > std::size_t(count)) {
		// the point at 90 degrees stays last
		angles.erase(angles.end() - 2);
		values.erase(values.end() - 2);
	}
	while (angles.size() < std::size_t(count)) {
		const std::size_t last = angles.size() - 1;
		// Growing inserts before the last point, halfway between the last two, with the last
		// point's value: {0, 90} to 3 points gives {0, 45, 90}, and to 4 then gives {0, 45, 67.5,
		// 90}.
		angles.insert(angles.begin() + long(last), 0.5 * (angles[last - 1] + angles[last]));
		values.insert(values.begin() + long(last), values[last]);
	}
	// points come and go before the last one (90 degrees), which stays last
	const int oldLast = m_ui->tableWidget->rowCount() - 1;
	const int newLast = count - 1;
	// Old rows map to new ones: the old last row goes to the new last, rows below the new last
	// keep their index, and the rest (-1) lose their refused text. storeSHGC runs inside and
	// refills the table between the moves.
	UnkeptInput::keepRefusedCellsAcross(m_ui->tableWidget,
		[oldLast, newLast](int row) { return row == oldLast ? newLast : row < newLast ? row : -1; },
		[this, &angles, &values]() { storeSHGC(angles, values); });
}


void WindowEditWidget::storeSHGC(const std::vector<double> & angles, const std::vector<double> & values) {
	// Callers reach this only with m_current set; the refill then shows the stored points.
	m_current->m_relativeSHGC.setValues(angles, values);
	updateSHGCTable(*m_current);
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void WindowEditWidget::on_tableWidget_itemChanged(QTableWidgetItem * item) {
	if (m_current == nullptr || m_current->m_builtin || item == nullptr)
		return;
	const int row = item->row();
	if (row < 0 || row >= m_ui->tableWidget->rowCount())
		return;
	// Copied first: an accepted store refills the table, and setItem there deletes this item.
	const QString text = item->text();
	{
		// typed again: a refill after the store must not mark it refused as before
		QSignalBlocker block(m_ui->tableWidget);
		UnkeptInput::markCell(item, QString());
	}
	// Column 1 holds relative values, column 0 angles.
	const bool accepted = item->column() == 1 ? storeRelativeValue(row, text) : storeAngle(row, text);
	if (accepted)
		return; // the table was filled anew
	// refused: the text stays, red, and the tool tip says why
	QSignalBlocker block(m_ui->tableWidget);
	UnkeptInput::markCell(item, cellRefusal(item->column(), text));
}


QString WindowEditWidget::cellRefusal(int column, const QString & text) const {
	// A text that is no number gets QtExt's own reason first. Ranges are checked after that, and a
	// number in range falls back to the column's general rule.
	const QString reason = QtExt::refusedNumberMessage(text);
	if (!reason.isEmpty())
		return reason;
	double value = 0;
	const bool isNumber = parseNumber(text, value);
	const QString owner = ValueRangeField::itemText(tr("window type"), m_current->name(), m_current->m_id);
	if (column == 1 && isNumber && !RM::inRange(value, RM::FRACTION))
		return ValueRangeField::refusal(tr("Relative solar heat gain coefficient [-]"), owner, text, RM::FRACTION);
	if (column == 1)
		return tr("Relative values lie %1.").arg(ValueRangeField::rangeText(RM::FRACTION));
	if (isNumber && !RM::inRange(value, RM::INCIDENCE_ANGLE))
		return ValueRangeField::refusal(tr("Incidence angle [Deg]"), owner, text, RM::INCIDENCE_ANGLE);
	// For an angle in range only the ordering rule is left, the refusal storeAngle gives for an
	// end point or a neighbour.
	return tr("Angles increase strictly from %L1 to %L2 degrees; the first angle is %L1, the last %L2.")
			.arg(RM::INCIDENCE_ANGLE.m_min).arg(RM::INCIDENCE_ANGLE.m_max);
}


bool WindowEditWidget::storeRelativeValue(int row, const QString & text) {
	std::vector<double> angles, values;
	m_current->relativeSHGC(angles, values);
	double value;
	// Refused: no number, a value outside FRACTION, or a row the stored curve does not have.
	if (!parseNumber(text, value) || !RM::inRange(value, RM::FRACTION) || std::size_t(row) >= values.size())
		return false;
	// An equal value writes nothing but still refills, so the cell shows the stored value in its
	// format and true always means the table was refilled.
	if (value != values[std::size_t(row)]) {
		values[std::size_t(row)] = value;
		storeSHGC(angles, values);
	}
	else {
		updateSHGCTable(*m_current);
	}
	return true;
}


bool WindowEditWidget::storeAngle(int row, const QString & text) {
	std::vector<double> angles, values;
	m_current->relativeSHGC(angles, values);
	double angle;
	if (!parseNumber(text, angle) || !RM::inRange(angle, RM::INCIDENCE_ANGLE) || std::size_t(row) >= angles.size())
		return false;
	const std::size_t i = std::size_t(row);
	// the first angle stays at normal incidence, the last at grazing, and angles increase strictly
	if ((i == 0 && angle != RM::INCIDENCE_ANGLE.m_min) || (i + 1 == angles.size() && angle != RM::INCIDENCE_ANGLE.m_max))
		return false;
	if ((i > 0 && angle <= angles[i - 1]) || (i + 1 < angles.size() && angle >= angles[i + 1]))
		return false;
	if (angle != angles[i]) {
		angles[i] = angle;
		storeSHGC(angles, values);
	}
	else {
		updateSHGCTable(*m_current);
	}
	return true;
}


void WindowEditWidget::nameItemInFields(const RM::WindowType * win) {
	// Each of U, g and f names the type, so a refused value says which window type it belongs to.
	const QString item = ValueRangeField::itemText(tr("window type"), win->name(), win->m_id);
	for (QtExt::ValidatingLineEdit * f : {m_ui->lineEditU, m_ui->lineEditg, m_ui->lineEditf})
		ValueRangeField::setItem(f, item);
}
