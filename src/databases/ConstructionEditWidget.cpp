/*
 * Edits one construction type of the database at a time: its two names, its layer count, and a
 * table of layers (material, width, and the material's density, heat capacity and conductivity)
 * beside a cross-section view. The view's commands insert, remove, move or re-assign layers.
 * updateInput() takes the type from the list model's index and keeps its pointer and its id, and
 * onMaterialsChanged() finds the pointer again by id. Every stored change goes through
 * commitItemEdit(), and changes of the layers go through layersChanged(), which refreshes the spin
 * box, table and view. Widths the table refused stay red in their cells and move with their
 * layers; built-in types are shown read-only.
 */
#include "ConstructionEditWidget.h"
#include "ui_ConstructionEditWidget.h"

#include <cmath>
#include <set>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSettings>

#include <BVX_Exception.h>
#include <BVX_MessageHandler.h>
#include <BVX_Path.h>

#include <QtExt_Directories.h>
#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>

#include <RM_Database.h>
#include <RM_HygrellExport.h>
#include <RM_ValueChecks.h>

#include "ConstructionDBModel.h"
#include "DBEditFieldHelpers.h"
#include "MaterialDBModel.h"
#include "MaterialListDelegate.h"
#include "PendingEdit.h"
#include "TypedCellDelegate.h"
#include "UnkeptInput.h"
#include "ValueRangeField.h"
#include "WheelFocusFilter.h"
#include <RM_ProgramIdentity.h>

namespace {

	// Background of the cells the user cannot edit: the material value columns, and every cell of
	// a built-in type.
	const QColor READONLY_BACKGROUND("#d6e9ff");
	// Width each layer gets when it is added by a higher count or an insert.
	const double DEFAULT_WIDTH = 0.1; // m
	// Settings key of the folder last chosen for the export, where the file dialog starts next
	// time.
	const char * const LAST_EXPORT_DIR_KEY = "LastConstructionExportDirectory";

	// layer colours by position; layers from 12 on keep the layer record's default colour
	const QColor LAYER_COLORS[] = {
		QColor(0, 255, 255), QColor(222, 184, 135), QColor(127, 255, 0), QColor(255, 127, 80),
		QColor(100, 149, 237), QColor(220, 20, 60), QColor(189, 183, 107), QColor(255, 140, 0),
		QColor(143, 188, 143), QColor(255, 20, 147), QColor(30, 144, 255), QColor(255, 215, 0)
	};

	// Right-aligned number cell; a read-only cell can be neither selected nor edited and gets the
	// read-only background.
	QTableWidgetItem * numberItem(const QString & text, bool editable) {
		QTableWidgetItem * item = new QTableWidgetItem(text);
		item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
		if (editable) {
			item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
		}
		else {
			item->setFlags(Qt::ItemIsEnabled);
			item->setBackground(READONLY_BACKGROUND);
		}
		return item;
	}

	/*! A layer width in the cell's three decimals, which the cell takes back (more digits
		where they would round it out of the thickness range: a foil of 0.2 mm is no 0). */
	QString widthText(double width) {
		return QtExt::formatUserNumberWithin(width, 'f', 3, [](double w) { return RM::inRange(w, RM::LAYER_THICKNESS); });
	}

	BVX::Path toPath(const QString & path) {
		return BVX::Path(path.toStdString());
	}

}


ConstructionEditWidget::ConstructionEditWidget(QWidget * parent, RM::Database * db, ConstructionDBModel * dbModel) :
	QWidget(parent),
	m_ui(new Ui::ConstructionEditWidget),
	m_db(db),
	m_dbModel(dbModel),
	m_current(nullptr),
	m_currentId(0),
	m_materialDBModel(new MaterialDBModel(this, db))
{
	m_ui->setupUi(this);
	m_ui->verticalLayout_2->setMargin(0);
	setNameFlags(m_ui->labelNameEn, m_ui->labelNameDe);
	// MAX_LAYERS caps what the user can choose; showLayerCount() raises the maximum for a stored
	// type with more layers, so its count is not clipped.
	m_ui->spinBoxLayerCount->setMaximum(MAX_LAYERS);
	// a count takes effect when committed: typing 12 must not pass through 1 layer
	m_ui->spinBoxLayerCount->setKeyboardTracking(false);
	WheelFocusFilter::install(m_ui->spinBoxLayerCount);
	watchNameField(m_ui->lineEditNameEn, "en");
	watchNameField(m_ui->lineEditNameDe, "de");

	QTableWidget * table = m_ui->tableWidget;
	// Five columns: material, width, then the material's three values, which are read-only.
	table->setColumnCount(5);
	table->setAlternatingRowColors(true);
	MaterialListDelegate * delegate = new MaterialListDelegate(this, db, m_materialDBModel);
	// Column 0 edits through the material list, whose choice comes back through materialChanged
	// rather than itemChanged.
	table->setItemDelegateForColumn(0, delegate);
	connect(delegate, &MaterialListDelegate::materialChanged, this, &ConstructionEditWidget::onMaterialChanged);
	// a width typed as its cell shows it (rounded to three decimals) counts as typed
	TypedCellDelegate * widths = new TypedCellDelegate(table);
	table->setItemDelegateForColumn(1, widths);
	connect(widths, &TypedCellDelegate::typedAsShown, this, [this, table](const QModelIndex & index) {
		tableItemChanged(table->item(index.row(), index.column()));
	});
	table->setHorizontalHeaderLabels(QStringList() << tr("Material") << tr("Width [m]")
		<< tr("rho [kg/m3]") << tr("cT [J/kgK]") << tr("lambda [W/mK]"));
	table->verticalHeader()->setVisible(false);
	QFont boldFont = table->horizontalHeader()->font();
	boldFont.setWeight(75);
	const QFontMetrics fm(boldFont);
	// Row height from the bold header font's line spacing plus 3 pixels.
	table->verticalHeader()->setDefaultSectionSize(fm.lineSpacing() + 3);
	QHeaderView * header = table->horizontalHeader();
	// the material name keeps a readable width, the last column takes what is left
	header->setSectionResizeMode(0, QHeaderView::Interactive);
	header->resizeSection(0, 18 * fm.averageCharWidth());
	header->setStretchLastSection(true);
	for (int col = 1; col <= 4; ++col) {
		header->setSectionResizeMode(col, QHeaderView::Fixed);
		// Columns 1 to 4 are fixed to the width of their header text plus 8 pixels.
		header->resizeSection(col, fm.horizontalAdvance(table->horizontalHeaderItem(col)->text()) + 8);
	}
	// four layers at least; the table gets two thirds of the width beside the cross-section
	setMinimumVisibleRows(table, 4);
	m_ui->splitter->setStretchFactor(0, 2);
	m_ui->splitter->setStretchFactor(1, 1);
	// Large starting sizes in a 2 to 1 ratio; the splitter scales them to the width it really has.
	m_ui->splitter->setSizes({2000, 1000});
	// Each fill of the table below blocks its signals, so this handler sees the user's edits and
	// not the program's.
	connect(table, &QTableWidget::itemChanged, this, &ConstructionEditWidget::tableItemChanged);
	connect(table, &QTableWidget::itemClicked, this, &ConstructionEditWidget::tableItemClicked);

	QtExt::ConstructionViewWidget * view = m_ui->widgetConstructionView;
	connect(view, &QtExt::ConstructionViewWidget::layerSelected, this, &ConstructionEditWidget::constructionViewlayerSelected);
	connect(view, &QtExt::ConstructionViewWidget::assignMaterial, this, &ConstructionEditWidget::constructionViewAssign_material);
	connect(view, &QtExt::ConstructionViewWidget::insertLayer, this, &ConstructionEditWidget::constructionViewInsert_layer);
	connect(view, &QtExt::ConstructionViewWidget::moveLayer, this, &ConstructionEditWidget::constructionViewMove_layer);
	connect(view, &QtExt::ConstructionViewWidget::removelayer, this, &ConstructionEditWidget::constructionViewRemove_layer);

	// Any change of the material database refreshes table and view, whose names, values, U-value
	// and colours depend on the materials.
	connect(m_materialDBModel, &QAbstractItemModel::dataChanged, this, &ConstructionEditWidget::onMaterialsChanged);
	connect(m_materialDBModel, &QAbstractItemModel::rowsInserted, this, &ConstructionEditWidget::onMaterialsChanged);
	connect(m_materialDBModel, &QAbstractItemModel::rowsRemoved, this, &ConstructionEditWidget::onMaterialsChanged);
	connect(m_materialDBModel, &QAbstractItemModel::modelReset, this, &ConstructionEditWidget::onMaterialsChanged);

	setMinimumWidth(500);
	// Starts with no type: empty, read-only fields.
	updateInput(QModelIndex());
}


ConstructionEditWidget::~ConstructionEditWidget() {
	delete m_ui;
}


void ConstructionEditWidget::updateInput(const QModelIndex & index) {
	// Cleared first, so that with no valid type every handler that asks editable() does nothing.
	m_current = nullptr;
	m_currentId = 0;
	// An invalid index, or an id no longer in the database, ends in the empty, read-only state.
	RM::ConstructionType * con = index.isValid() ? m_db->constructionType(m_dbModel->itemId(index)) : nullptr;
	if (con == nullptr) {
		m_ui->lineEditNameEn->clear();
		m_ui->lineEditNameDe->clear();
		m_ui->lineEditUValue->clear();
		m_ui->lineEditCTm->clear();
		// showLayerCount() blocks the spin box's signals, so setting 0 never reaches
		// on_spinBoxLayerCount_valueChanged().
		showLayerCount(0);
		m_ui->lineEditNameEn->setReadOnly(true);
		m_ui->lineEditNameDe->setReadOnly(true);
		m_ui->spinBoxLayerCount->setEnabled(false);
		m_ui->tableWidget->setRowCount(0);
		m_ui->pushButtonH6Export->setEnabled(false);
		return;
	}
	m_ui->lineEditNameEn->setText(con->nameForLanguage("en"));
	m_ui->lineEditNameDe->setText(con->nameForLanguage("de"));
	// A built-in type keeps its names and layer count: the fields are read-only and the spin box
	// disabled.
	const bool builtin = con->m_builtin;
	m_ui->lineEditNameEn->setReadOnly(builtin);
	m_ui->lineEditNameDe->setReadOnly(builtin);
	m_ui->spinBoxLayerCount->setEnabled(!builtin);
	setBuiltinPalette({m_ui->lineEditNameEn, m_ui->lineEditNameDe, m_ui->spinBoxLayerCount}, builtin);
	m_ui->pushButtonH6Export->setEnabled(true);
	m_current = con;
	// The id is kept beside the pointer so that onMaterialsChanged() can look the type up again
	// after the database replaced it.
	m_currentId = con->m_id;
	// showing never changes a type; only an empty user type gets its default layer
	if (con->m_d.empty() && !builtin) {
		// m_current is set just above because setLayerCount() resizes it; the new layer gets the
		// first material of the database.
		setLayerCount(1);
		commitItemEdit(m_db, m_dbModel, m_current->m_id);
	}
	showLayerCount(int(con->m_d.size()));
	updateTable();
	updateConstructionView();
}


void ConstructionEditWidget::onMaterialsChanged() {
	// No type shown: nothing to refresh.
	if (m_currentId == 0)
		return;
	// the type may have been replaced with the database contents (a project load)
	m_current = m_db->constructionType(m_currentId);
	// The type is gone from the database: the panel falls back to the empty state.
	if (m_current == nullptr) {
		updateInput(QModelIndex());
		return;
	}
	updateTable();
	updateConstructionView();
}


void ConstructionEditWidget::showLayerCount(int count) {
	// Blocked, so showing a count never runs the count handler and never commits.
	QSignalBlocker block(m_ui->spinBoxLayerCount);
	m_ui->spinBoxLayerCount->setMaximum(std::max(MAX_LAYERS, count));
	m_ui->spinBoxLayerCount->setValue(count);
}


// Null for no type and for a built-in type, so each editing handler that asks here leaves built-in
// types untouched.
RM::ConstructionType * ConstructionEditWidget::editable() const {
	if (m_current == nullptr || m_current->m_builtin)
		return nullptr;
	return m_current;
}


unsigned int ConstructionEditWidget::defaultMaterialId() const {
	// The first entry of m_materials, or 0 when the database holds no materials.
	return m_db->m_materials.empty() ? 0u : m_db->m_materials.begin()->first;
}


void ConstructionEditWidget::on_lineEditNameEn_editingFinished() {
	// storeEditedName() is given editable(), so a built-in type is not changed; commitItemEdit()
	// runs only when it reports a stored change.
	if (storeEditedName(m_ui->lineEditNameEn, "en", editable(), m_ui->lineEditNameDe, "de"))
		commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void ConstructionEditWidget::on_lineEditNameDe_editingFinished() {
	// As for the English name, with the two languages swapped.
	if (storeEditedName(m_ui->lineEditNameDe, "de", editable(), m_ui->lineEditNameEn, "en"))
		commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void ConstructionEditWidget::on_spinBoxLayerCount_valueChanged(int count) {
	// A width typed without Return is taken before the layers change.
	commitTableEdit();
	RM::ConstructionType * con = editable();
	// Counts below 1 and the count already stored are ignored, so the last layer stays and a count
	// shown again commits nothing.
	if (con == nullptr || count < 1 || std::size_t(count) == con->m_d.size())
		return;
	// a refused width in a layer a lower count takes away is named first
	if (!UnkeptInput::goOnDespiteRefusedRows(m_ui->tableWidget, [count](int row) { return row >= count; }, this)) {
		// The user went back to the refused width: the spin box shows the stored count again
		// without running this handler.
		showLayerCount(int(con->m_d.size()));
		return;
	}
	// layers are added or taken at the end: the others keep their rows
	UnkeptInput::keepRefusedCellsAcross(m_ui->tableWidget, [](int row) { return row; }, [this, count]() {
		setLayerCount(unsigned(count));
		layersChanged();
	});
}


void ConstructionEditWidget::setLayerCount(unsigned int count) {
	// Both vectors are resized together so that material ids and widths stay one per layer; added
	// layers get the default material and DEFAULT_WIDTH, and a lower count drops the last layers.
	const unsigned int matId = defaultMaterialId();
	m_current->m_materialIds.resize(count, matId);
	m_current->m_d.resize(count, DEFAULT_WIDTH);
}


void ConstructionEditWidget::onMaterialChanged(unsigned int materialId, int row) {
	RM::ConstructionType * con = editable();
	// A row outside the layers is ignored.
	if (con == nullptr || row < 0 || std::size_t(row) >= con->m_materialIds.size())
		return;
	// the delegate has written name and id into column 0 and still holds its editor there
	QSignalBlocker block(m_ui->tableWidget);
	// another material leaves a width the user typed and the program refused as it stands
	const std::vector<UnkeptInput::RefusedCell> refused = UnkeptInput::refusedCells(m_ui->tableWidget);
	// The width cell is rebuilt from the stored width, then the refused cells taken before are put
	// back, so a refused width of this row survives the new material.
	m_ui->tableWidget->setItem(row, 1, numberItem(widthText(con->m_d[std::size_t(row)]), true));
	UnkeptInput::restoreRefusedCells(m_ui->tableWidget, refused);
	// The value cells follow the chosen id even when the database has no such material (they are
	// empty then); only a material that is found is stored and committed.
	fillValueCells(row, m_db->material(materialId));
	if (m_db->material(materialId) != nullptr) {
		con->m_materialIds[std::size_t(row)] = materialId;
		commitItemEdit(m_db, m_dbModel, m_current->m_id);
	}
	// U-value and cross-section are refreshed whether or not the material was stored.
	updateUValue();
	updateConstructionView();
}


void ConstructionEditWidget::tableItemChanged(QTableWidgetItem * item) {
	RM::ConstructionType * con = editable();
	// Only width cells of this table for an editable type are handled here; material cells change
	// through onMaterialChanged().
	if (con == nullptr || item == nullptr || item->tableWidget() != m_ui->tableWidget || item->column() != 1)
		return;
	const int row = item->row();
	// A row beyond the layers is ignored.
	if (row < 0 || std::size_t(row) >= con->m_d.size())
		return;
	// markCell() changes the item, which would emit itemChanged again; blocking keeps this handler
	// from running twice.
	QSignalBlocker block(m_ui->tableWidget);
	double width = 0;
	// A text that is no number, and a number outside RM::LAYER_THICKNESS, are refused with a
	// reason, and the stored width stays as it was.
	const QtExt::UserNumberStatus status = QtExt::parseUserNumber(item->text(), width);
	QString reason;
	if (status != QtExt::UserNumberStatus::Valid)
		reason = QtExt::refusedNumberMessage(item->text());
	else if (!RM::inRange(width, RM::LAYER_THICKNESS))
		reason = ValueRangeField::refusal(tr("Width [m] of layer %1").arg(row + 1),
			ValueRangeField::itemText(tr("construction type"), con->name(), con->m_id), item->text(), RM::LAYER_THICKNESS);
	// red with the reason while refused, the cell's own look again once taken
	UnkeptInput::markCell(item, reason);
	// Only a taken width that differs from the stored one is stored and committed, so retyping the
	// same value commits nothing.
	if (reason.isEmpty() && width != con->m_d[std::size_t(row)]) {
		con->m_d[std::size_t(row)] = width;
		commitItemEdit(m_db, m_dbModel, m_current->m_id);
	}
	// The U-value is refreshed even on a refusal; the view is redrawn only for a taken width.
	updateUValue();
	if (reason.isEmpty())
		updateConstructionView();
}


void ConstructionEditWidget::tableItemClicked(QTableWidgetItem * item) {
	// A click on the material or width cell selects the layer in the cross-section; the value
	// columns 2 to 4 do not.
	if (m_current == nullptr || item == nullptr || item->column() > 1)
		return;
	m_ui->widgetConstructionView->selectLayer(item->row());
}


void ConstructionEditWidget::updateTable() {
	if (m_current == nullptr)
		return;
	QTableWidget * table = m_ui->tableWidget;
	// Refused texts are kept only while the row count still equals the layer count, since after a
	// count change the rows no longer match the layers.
	QSignalBlocker block(table);
	// a refill after an edit of another layer keeps the refused texts of the layers
	const std::vector<UnkeptInput::RefusedCell> refused = table->rowCount() == int(m_current->m_d.size())
			? UnkeptInput::refusedCells(table) : std::vector<UnkeptInput::RefusedCell>();
	// the row count always equals the layer count
	table->setRowCount(int(m_current->m_d.size()));
	for (std::size_t i = 0; i < m_current->m_d.size(); ++i) {
		const int row = int(i);
		const bool readOnly = m_current->m_builtin;
		// Every fill makes new items; a built-in type gets read-only cells in each column.
		table->setItem(row, 1, numberItem(widthText(m_current->m_d[i]), !readOnly));
		fillMaterialCells(row, m_current->m_materialIds[i], readOnly);
	}
	UnkeptInput::restoreRefusedCells(table, refused);
	updateUValue();
}


void ConstructionEditWidget::fillMaterialCells(int row, unsigned int materialId, bool readOnly) {
	QTableWidget * table = m_ui->tableWidget;
	const RM::Material * mat = m_db->material(materialId);
	QTableWidgetItem * nameItem = new QTableWidgetItem(mat == nullptr ? tr("<select material>") : mat->name());
	// The row's material id is kept in UserRole; 0 when the id names no material of the database.
	nameItem->setData(Qt::UserRole, mat == nullptr ? 0u : materialId);
	if (readOnly) {
		nameItem->setFlags(Qt::ItemIsEnabled);
		nameItem->setBackground(READONLY_BACKGROUND);
	}
	else {
		nameItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
	}
	table->setItem(row, 0, nameItem);
	fillValueCells(row, mat);
}


void ConstructionEditWidget::fillValueCells(int row, const RM::Material * mat) {
	QTableWidget * table = m_ui->tableWidget;
	// Density and heat capacity without decimals, conductivity with four; without a material the
	// cells are empty but still read-only.
	table->setItem(row, 2, numberItem(mat == nullptr ? QString() : QtExt::formatUserNumber(mat->m_rho, 'f', 0), false));
	table->setItem(row, 3, numberItem(mat == nullptr ? QString() : QtExt::formatUserNumber(mat->m_cT, 'f', 0), false));
	table->setItem(row, 4, numberItem(mat == nullptr ? QString() : QtExt::formatUserNumber(mat->m_lambda, 'f', 4), false));
}


void ConstructionEditWidget::updateUValue() {
	if (m_current == nullptr)
		return;
	double U = 0;
	// A disabled U-value field stays empty.
	if (!m_ui->lineEditUValue->isEnabled())
		m_ui->lineEditUValue->clear();
	else if (m_current->UValue(U, *m_db, 0.13, 0.04))
		m_ui->lineEditUValue->setText(QtExt::formatUserNumber(U, 'f', 3));
	else
		m_ui->lineEditUValue->setText("---");
	double mass = 0, capacity = 0;
	// Areal mass without decimals and heat capacity divided by 1000 with one decimal: a mass of
	// 250 and a capacity of 210000 show as "250 / 210.0" in the locale's number format.
	if (m_current->arealMassAndHeatCapacity(mass, capacity, *m_db))
		m_ui->lineEditCTm->setText(QString("%L1 / %L2").arg(mass, 0, 'f', 0).arg(capacity / 1000, 0, 'f', 1));
	else
		m_ui->lineEditCTm->setText("---");
}


void ConstructionEditWidget::updateConstructionView() {
	// Cleared first, so that a type with a layer lacking a material leaves the view empty rather
	// than partly drawn.
	m_ui->widgetConstructionView->clear();
	if (m_current == nullptr)
		return;
	QVector<QtExt::ConstructionLayer> layers;
	for (std::size_t i = 0; i < m_current->m_d.size(); ++i) {
		// Any layer whose material is not in the database stops the drawing.
		const RM::Material * mat = m_db->material(m_current->m_materialIds[i]);
		if (mat == nullptr)
			return;
		QtExt::ConstructionLayer layer(m_current->m_d[i], mat->name());
		if (i < sizeof(LAYER_COLORS) / sizeof(LAYER_COLORS[0]))
			layer.m_color = LAYER_COLORS[i];
		// The layer carries its material's id.
		layer.m_id = int(mat->m_id);
		layers.append(layer);
	}
	m_ui->widgetConstructionView->setData(layers, m_current->m_builtin);
}


void ConstructionEditWidget::constructionViewlayerSelected(int index) {
	// -1 selects no layer; the table selection is left as it is.
	if (index != -1)
		m_ui->tableWidget->selectRow(index);
}


void ConstructionEditWidget::constructionViewAssign_material(int index) {
	commitTableEdit();
	if (editable() == nullptr || index < 0 || index >= m_ui->tableWidget->rowCount())
		return;
	// Opens the material list's editor in column 0 of that layer; the choice arrives through
	// onMaterialChanged().
	m_ui->tableWidget->editItem(m_ui->tableWidget->item(index, 0));
}


void ConstructionEditWidget::constructionViewInsert_layer(int index, bool left) {
	commitTableEdit();
	RM::ConstructionType * con = editable();
	// No insert beyond MAX_LAYERS layers, nor at an index outside the layers.
	if (con == nullptr || index < 0 || std::size_t(index) >= con->m_d.size() || con->m_d.size() >= std::size_t(MAX_LAYERS))
		return;
	// left inserts before the layer at index, otherwise after it: index 2 gives position 2 or 3.
	const std::size_t pos = std::size_t(left ? index : index + 1);
	// Rows before pos keep their number, the others move down by one, because the new layer takes
	// pos.
	UnkeptInput::keepRefusedCellsAcross(m_ui->tableWidget, [pos](int row) { return std::size_t(row) < pos ? row : row + 1; },
										[this, con, pos]() {
		con->m_materialIds.insert(con->m_materialIds.begin() + long(pos), defaultMaterialId());
		con->m_d.insert(con->m_d.begin() + long(pos), DEFAULT_WIDTH);
		layersChanged();
	});
}


void ConstructionEditWidget::constructionViewRemove_layer(int index) {
	commitTableEdit();
	RM::ConstructionType * con = editable();
	// the last layer stays: the count cannot fall below 1
	if (con == nullptr || index < 0 || std::size_t(index) >= con->m_d.size() || con->m_d.size() <= 1)
		return;
	// a refused width of the layer is named first; going on, it goes with the layer
	if (!UnkeptInput::goOnDespiteRefusedRows(m_ui->tableWidget, [index](int row) { return row == index; }, this))
		return;
	// Rows before index stay, the removed row maps to -1, later rows move up by one: with index 1,
	// rows 0, 1, 2 map to 0, -1, 1.
	UnkeptInput::keepRefusedCellsAcross(m_ui->tableWidget, [index](int row) { return row < index ? row : row == index ? -1 : row - 1; },
										[this, con, index]() {
		con->m_materialIds.erase(con->m_materialIds.begin() + index);
		con->m_d.erase(con->m_d.begin() + index);
		layersChanged();
	});
}


void ConstructionEditWidget::constructionViewMove_layer(int index, bool left) {
	commitTableEdit();
	RM::ConstructionType * con = editable();
	if (con == nullptr || index < 0 || std::size_t(index) >= con->m_d.size())
		return;
	// The first layer cannot move left, nor the last one right.
	if ((left && index == 0) || (!left && std::size_t(index) + 1 == con->m_d.size()))
		return;
	const std::size_t a = std::size_t(index);
	const std::size_t b = left ? a - 1 : a + 1;
	// The two rows swap in the map as the layers swap: moving layer 2 left maps row 2 to 1 and row
	// 1 to 2.
	UnkeptInput::keepRefusedCellsAcross(m_ui->tableWidget,
										[a, b](int row) { return std::size_t(row) == a ? int(b) : std::size_t(row) == b ? int(a) : row; },
										[this, con, a, b]() {
		std::swap(con->m_materialIds[a], con->m_materialIds[b]);
		std::swap(con->m_d[a], con->m_d[b]);
		layersChanged();
	});
}


void ConstructionEditWidget::commitTableEdit() {
	// the tool bar's buttons take no focus: a width typed without Return is taken before
	// the rows change
	PendingEdit::commitIn(m_ui->tableWidget);
}


// Shows the stored names and layers again, replacing whatever the fields showed; m_current must be
// set.
void ConstructionEditWidget::showStoredType() {
	m_ui->lineEditNameEn->setText(m_current->nameForLanguage("en"));
	m_ui->lineEditNameDe->setText(m_current->nameForLanguage("de"));
	updateTable();
	updateConstructionView();
}


void ConstructionEditWidget::layersChanged() {
	// Commits the changed type, then brings the spin box, the table (whose row count follows the
	// layers) and the view to its new layers; the spin box is set with its signals blocked, so the
	// count handler does not run again.
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
	showLayerCount(int(m_current->m_d.size()));
	updateTable();
	updateConstructionView();
}


// Writes the construction file, then one material file per material of its layers, into the chosen
// file's folder and a "materials" folder below it. written collects each path as soon as it is
// written, so a caller that catches an exception still knows which files exist; an unknown id
// throws before anything is written.
QString ConstructionEditWidget::exportConstructionFiles(const RM::Database & db, unsigned int id,
														const QString & chosenFile, QStringList & written)
{
	const RM::ConstructionType * con = db.constructionType(id);
	if (con == nullptr)
		throw BVX::Exception(BVX::FormatText("Unknown construction type %1.").arg(id),
							 "[ConstructionEditWidget::exportConstructionFiles]");
	const QFileInfo info(chosenFile);
	const QString dir = info.absolutePath();
	RM::HygrellExport exporter(&db);
	const BVX::Path conFile = exporter.exportConstruction(id, toPath(dir),
		toPath(chosenFile.isEmpty() ? QString() : info.fileName()), "${Project Directory}/materials");
	written << QString::fromStdString(conFile.str());
	QString report = tr("Created construction file '%1' and the following material files:").arg(written.back()) + "\n";
	// A set, so a material used by several layers is written only once, in ascending id order.
	const std::set<unsigned int> ids(con->m_materialIds.begin(), con->m_materialIds.end());
	const BVX::Path materialsDir = toPath(dir + "/materials");
	for (unsigned int matId : ids) {
		const QString file = QString::fromStdString(exporter.exportMaterial(matId, materialsDir).str());
		written << file;
		report += file + "\n";
	}
	return report;
}


QString ConstructionEditWidget::chooseExportFile(const QString & defaultName) {
	QSettings settings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION);
	// The dialog starts in the last export folder while it still exists, otherwise in the home
	// folder.
	QString startDir = settings.value(LAST_EXPORT_DIR_KEY).toString();
	if (startDir.isEmpty() || !QFileInfo(startDir).isDir())
		startDir = QDir::homePath();
	QFileDialog dlg(this, tr("Select construction file"), startDir);
	dlg.setAcceptMode(QFileDialog::AcceptSave);
	// the suffix is added before the overwrite question, so that it asks about the real file
	dlg.setDefaultSuffix("h6p");
	dlg.selectFile(defaultName);
	if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
		return QString();
	const QString fname = dlg.selectedFiles().first();
	// Only an accepted choice is remembered as the next start folder.
	settings.setValue(LAST_EXPORT_DIR_KEY, QFileInfo(fname).absolutePath());
	return fname;
}


void ConstructionEditWidget::on_pushButtonH6Export_clicked() {
	const char * const FUNC_ID = "[ConstructionEditWidget::on_pushButtonH6Export_clicked]";
	if (m_current == nullptr)
		return;
	// the export writes the stored type: a text typed without Return is taken, and what the
	// panel refused is named first
	PendingEdit::commitIn(this);
	// m_current is checked again after the pending edit was taken, before its id is read.
	if (m_current == nullptr || !UnkeptInput::goOnDespiteRefusedTextsIn(this, this))
		return;
	const unsigned int id = m_current->m_id;
	QString defaultName;
	try {
		// The proposed file name comes from the exporter; a failure is logged and the export stops
		// without a box.
		defaultName = QString::fromStdString(RM::HygrellExport(m_db).constructionFileName(id).str());
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		return;
	}
	const QString fname = chooseExportFile(defaultName);
	// cancelled: the named texts stay
	if (fname.isEmpty())
		return;
	// the export goes on with the stored values: the panel shows them
	UnkeptInput::dropIn(this);
	// dropIn() discards the refused texts, then showStoredType() refills the panel from the type
	// that is exported.
	showStoredType();
	QDir dir = QFileInfo(fname).absoluteDir();
	// a file named "materials" in the way counts as failure
	if (!QFileInfo(dir.filePath("materials")).isDir() && !dir.mkdir("materials")) {
		QMessageBox::critical(this, tr("Export error"), tr("Could not create subdirectories for export."));
		return;
	}
	QStringList written;
	QString report;
	try {
		// The type is looked up again by its id in the database, not taken from m_current.
		report = exportConstructionFiles(*m_db, id, fname, written);
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		BVX::BVX_Message("Hygrell export failed.", BVX::MSG_ERROR, FUNC_ID, -1);
		// the cause in the words of the check and the run (a refused layer or material), then the log
		QString text = tr("Error during export:\n%1\nSee the log file '%2' for details.")
				.arg(QString::fromStdString(ex.msgStack()).trimmed(), QtExt::Directories::globalLogFile());
		// Files written before the failure are listed, so the user knows what is already on the
		// disk.
		if (!written.isEmpty())
			text += "\n" + tr("Files written before the error:") + "\n" + written.join("\n");
		QMessageBox::critical(this, tr("Export error"), text);
		return;
	}
	// The report names the construction file and each material file that was written.
	QMessageBox::information(this, tr("Export complete"), report);
}
