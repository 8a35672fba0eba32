/*
 * Materials edit panel: updateInput shows the stored values of the model row's material and makes
 * the fields read-only for built-in items. Each finished edit writes straight into that material,
 * then commitItemEdit passes the change on through the table model. m_current is the single link
 * between display and edits. It stays nullptr while fields are filled or nothing is shown, so
 * slots fired then change nothing. The melting-point field's allowed range follows the latent
 * heat, and is set again when a material is shown and after the latent heat is edited.
 */
#include "MaterialEditWidget.h"
#include "ui_MaterialEditWidget.h"

#include <QCoreApplication>

#include <QtExt_UserNumber.h>

#include <RM_Database.h>
#include <RM_ValueChecks.h>

#include "DBEditFieldHelpers.h"
#include "MaterialDBModel.h"
#include "TypedNumber.h"
#include "ValueRangeField.h"

MaterialEditWidget::MaterialEditWidget(QWidget * parent, RM::Database * db, MaterialDBModel * dbModel) :
	QWidget(parent),
	m_ui(new Ui::MaterialEditWidget),
	m_db(db),
	m_dbModel(dbModel),
	m_current(nullptr)
{
	m_ui->setupUi(this);
	m_ui->verticalLayout->setMargin(0);
	setNameFlags(m_ui->labelNameEn, m_ui->labelNameDe);
	// Each name field is tied to its language code, the same code the name slots pass on when they
	// store.
	watchNameField(m_ui->lineEditNameEn, "en");
	watchNameField(m_ui->lineEditNameDe, "de");

	// the ranges of the value checks: the editor takes what file and run take
	ValueRangeField::setup(m_ui->lineEditRho, RM::DENSITY, tr("Density [kg/m3]"));
	ValueRangeField::setup(m_ui->lineEditCet, RM::HEAT_CAPACITY, tr("Specific heat capacity [J/kgK]"));
	ValueRangeField::setup(m_ui->lineEditLambda, RM::CONDUCTIVITY, tr("Thermal conductivity [W/mK]"));
	// shown in kJ/kg, stored in J/kg
	ValueRangeField::setup(m_ui->lineEditPCMEnthalpy, RM::LATENT_HEAT, tr("Latent heat of PCM [kJ/kg]"), 0.001);
	// Before any material is shown, the melting point gets the range for a material without latent
	// heat.
	setupMeltingPointRange(0);
	m_ui->lineEditRho->setFormat('f', 1);
	m_ui->lineEditCet->setFormat('f', 1);
	m_ui->lineEditLambda->setFormat('f', 4);
	m_ui->lineEditPCMEnthalpy->setFormat('f', 2);
	m_ui->lineEditPCMTlow->setFormat('f', 1);

	// Categories 1 to 13 are added in order, so combo index = category − 1, the mapping
	// updateInput and the category slot rely on.
	for (unsigned int c = 1; c <= 13; ++c)
		m_ui->comboBoxCategories->addItem(RM::Material::categoryName(c));

	// The panel starts empty and read-only until a row is shown.
	updateInput(QModelIndex());
	setMinimumWidth(320);
	setMaximumWidth(420);
}


MaterialEditWidget::~MaterialEditWidget() {
	delete m_ui;
}


void MaterialEditWidget::updateInput(const QModelIndex & index) {
	// m_current is cleared first: setCurrentIndex below emits currentIndexChanged, and the
	// category slot must ignore it.
	m_current = nullptr;
	QtExt::ValidatingLineEdit * const numericFields[] = {m_ui->lineEditRho, m_ui->lineEditCet,
		m_ui->lineEditLambda, m_ui->lineEditPCMEnthalpy, m_ui->lineEditPCMTlow};
	if (!index.isValid()) {
		m_ui->lineEditNameEn->clear();
		m_ui->lineEditNameDe->clear();
		m_ui->lineEditNameEn->setReadOnly(true);
		m_ui->lineEditNameDe->setReadOnly(true);
		for (QtExt::ValidatingLineEdit * f : numericFields) {
			f->setReadOnly(true);
			f->setText(QString());
		}
		// Index −1 leaves the combo with no selection.
		m_ui->comboBoxCategories->setCurrentIndex(-1);
		m_ui->comboBoxCategories->setEnabled(false);
		nameItemInFields(nullptr);
		return;
	}
	RM::Material * mat = m_db->material(m_dbModel->itemId(index));
	// An unknown id leaves the fields as they are, but m_current stays nullptr, so edits in them
	// are dropped.
	if (mat == nullptr)
		return;
	nameItemInFields(mat);
	// The range is set before the value is shown, so the value is checked against the range of
	// this material's latent heat.
	setupMeltingPointRange(mat->m_HPCM);
	m_ui->lineEditNameEn->setText(mat->nameForLanguage("en"));
	m_ui->lineEditNameDe->setText(mat->nameForLanguage("de"));
	m_ui->comboBoxCategories->setCurrentIndex(int(RM::Material::categoryFromInt(int(mat->m_category))) - 1);
	TypedNumber::show(m_ui->lineEditRho, mat->m_rho);
	TypedNumber::show(m_ui->lineEditCet, mat->m_cT);
	TypedNumber::show(m_ui->lineEditLambda, mat->m_lambda);
	// J/kg are shown as kJ/kg: 2500 shows as 2.5.
	TypedNumber::show(m_ui->lineEditPCMEnthalpy, mat->m_HPCM / 1000);
	TypedNumber::show(m_ui->lineEditPCMTlow, mat->m_TPCMLow);

	const bool builtin = mat->m_builtin;
	m_ui->lineEditNameEn->setReadOnly(builtin);
	m_ui->lineEditNameDe->setReadOnly(builtin);
	for (QtExt::ValidatingLineEdit * f : numericFields)
		f->setReadOnly(builtin);
	// The category combo is disabled instead of read-only, since a combo has no read-only state.
	m_ui->comboBoxCategories->setEnabled(!builtin);
	setBuiltinPalette({m_ui->lineEditNameEn, m_ui->lineEditNameDe, m_ui->comboBoxCategories}, builtin);
	// m_current is set last, after every field holds this material's values.
	m_current = mat;
}


void MaterialEditWidget::on_lineEditNameEn_editingFinished() {
	// Nothing is stored when storeEditedName declines. Otherwise the new name goes into the
	// refusal texts of the number fields before the change is announced.
	if (!storeEditedName(m_ui->lineEditNameEn, "en", m_current, m_ui->lineEditNameDe, "de"))
		return;
	nameItemInFields(m_current);
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void MaterialEditWidget::on_lineEditNameDe_editingFinished() {
	if (!storeEditedName(m_ui->lineEditNameDe, "de", m_current, m_ui->lineEditNameEn, "en"))
		return;
	nameItemInFields(m_current);
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void MaterialEditWidget::on_comboBoxCategories_currentIndexChanged(int index) {
	if (m_current == nullptr || m_current->m_builtin)
		return;
	// A stored category 3 matches combo index 2: no change, no announcement.
	if (m_current->m_category == static_cast<unsigned int>(index + 1))
		return;
	m_current->m_category = RM::Material::categoryFromInt(index + 1);
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void MaterialEditWidget::on_lineEditRho_editingFinished() {
	// Density is stored as typed and shown again with one decimal.
	storeValue(m_ui->lineEditRho, &RM::Material::m_rho, 1, 1);
}


void MaterialEditWidget::on_lineEditCet_editingFinished() {
	storeValue(m_ui->lineEditCet, &RM::Material::m_cT, 1, 1);
}


void MaterialEditWidget::on_lineEditLambda_editingFinished() {
	storeValue(m_ui->lineEditLambda, &RM::Material::m_lambda, 1, 4);
}


void MaterialEditWidget::on_lineEditPCMEnthalpy_editingFinished() {
	// shown in kJ/kg, stored in J/kg; after an edit with one more decimal
	storeValue(m_ui->lineEditPCMEnthalpy, &RM::Material::m_HPCM, 1000, 3);
	// with or without a phase change the melting point has another range
	if (m_current != nullptr)
		setupMeltingPointRange(m_current->m_HPCM);
}


void MaterialEditWidget::on_lineEditPCMTlow_editingFinished() {
	storeValue(m_ui->lineEditPCMTlow, &RM::Material::m_TPCMLow, 1, 1);
}


void MaterialEditWidget::storeValue(QtExt::ValidatingLineEdit * field, double RM::Material::* member,
									double unitFactor, int decimals)
{
	double value;
	// Nothing is stored without a current material, for a built-in one, or when the text does not
	// give a number.
	if (m_current == nullptr || m_current->m_builtin || !TypedNumber::typed(field, value))
		return;
	value *= unitFactor;
	// An unchanged value is not committed, so no change is announced to the models.
	if (value == m_current->*member)
		return;
	m_current->*member = value;
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
	// The field is reformatted after the commit: 2.5 typed into the latent heat is stored as 2500
	// and shown again as "2.500".
	field->setText(field->formatValue(value / unitFactor, 'f', decimals));
}


void MaterialEditWidget::setupMeltingPointRange(double HPCM) {
	ValueRangeField::setup(m_ui->lineEditPCMTlow, RM::pcmTemperatureRange(HPCM), tr("Melting point of PCM [C]"));
}


void MaterialEditWidget::nameItemInFields(const RM::Material * mat) {
	// Without a material, the refusals name no item.
	const QString item = mat == nullptr ? QString() : ValueRangeField::itemText(tr("material"), mat->name(), mat->m_id);
	for (QtExt::ValidatingLineEdit * f : {m_ui->lineEditRho, m_ui->lineEditCet, m_ui->lineEditLambda,
			m_ui->lineEditPCMEnthalpy, m_ui->lineEditPCMTlow})
		ValueRangeField::setItem(f, item);
}
