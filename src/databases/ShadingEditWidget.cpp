/*
 * Shading types edit panel: updateInput shows the names and shading factor of the model row's
 * type, read-only for built-in types. Edits write into the type m_current points to and are
 * committed through the table model. m_current stays nullptr while nothing is shown, so the edit
 * slots then do nothing.
 */
#include "ShadingEditWidget.h"
#include "ui_ShadingEditWidget.h"

#include <RM_Database.h>
#include <RM_ValueChecks.h>

#include "DBEditFieldHelpers.h"
#include "TypedNumber.h"
#include "ValueRangeField.h"
#include "ShadingDBModel.h"

ShadingEditWidget::ShadingEditWidget(QWidget * parent, RM::Database * db, ShadingDBModel * dbModel) :
	QWidget(parent),
	m_ui(new Ui::ShadingEditWidget),
	m_db(db),
	m_dbModel(dbModel),
	m_current(nullptr)
{
	m_ui->setupUi(this);
	m_ui->verticalLayout_2->setMargin(0);
	m_ui->stackedWidget->layout()->setMargin(0);
	m_ui->gridLayout->setMargin(0);
	setNameFlags(m_ui->labelNameEn, m_ui->labelNameDe);
	watchNameField(m_ui->lineEditNameEn, "en");
	watchNameField(m_ui->lineEditNameDe, "de");
	// the range of the value checks: the editor takes what file and run take
	ValueRangeField::setup(m_ui->lineEditZconstant, RM::FRACTION, tr("Shading factor [-]"));
	updateInput(QModelIndex());
	setMinimumWidth(400);
	setMaximumWidth(400);
}


ShadingEditWidget::~ShadingEditWidget() {
	delete m_ui;
}


void ShadingEditWidget::updateInput(const QModelIndex & index) {
	// m_current is cleared first, so an edit slot fired while the fields are refilled changes
	// nothing.
	m_current = nullptr;
	if (!index.isValid()) {
		m_ui->lineEditNameEn->clear();
		m_ui->lineEditNameDe->clear();
		m_ui->lineEditNameEn->setReadOnly(true);
		m_ui->lineEditNameDe->setReadOnly(true);
		m_ui->lineEditZconstant->setReadOnly(true);
		m_ui->lineEditZconstant->setText(QString());
		// With no item shown, the refusal of the factor field names none.
		ValueRangeField::setItem(m_ui->lineEditZconstant, QString());
		return;
	}
	RM::ShadingType * sh = m_db->shadingType(m_dbModel->itemId(index));
	// An unknown id leaves the fields as they were, with no current type to edit.
	if (sh == nullptr)
		return;
	m_ui->lineEditNameEn->setText(sh->nameForLanguage("en"));
	m_ui->lineEditNameDe->setText(sh->nameForLanguage("de"));
	// The field's refusals name this type before its value is shown.
	nameItemInField(sh);
	TypedNumber::show(m_ui->lineEditZconstant, sh->m_z);
	m_ui->lineEditNameEn->setReadOnly(sh->m_builtin);
	m_ui->lineEditNameDe->setReadOnly(sh->m_builtin);
	m_ui->lineEditZconstant->setReadOnly(sh->m_builtin);
	setBuiltinPalette({m_ui->lineEditNameEn, m_ui->lineEditNameDe}, sh->m_builtin);
	// m_current is set last, once every field shows this type.
	m_current = sh;
}


void ShadingEditWidget::on_lineEditNameEn_editingFinished() {
	if (!storeEditedName(m_ui->lineEditNameEn, "en", m_current, m_ui->lineEditNameDe, "de"))
		return;
	nameItemInField(m_current);
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void ShadingEditWidget::on_lineEditNameDe_editingFinished() {
	if (!storeEditedName(m_ui->lineEditNameDe, "de", m_current, m_ui->lineEditNameEn, "en"))
		return;
	nameItemInField(m_current);
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void ShadingEditWidget::on_lineEditZconstant_editingFinished() {
	double z;
	// Nothing is stored without a current type, for a built-in one, or when the text does not give
	// a number.
	if (m_current == nullptr || m_current->m_builtin || !TypedNumber::typed(m_ui->lineEditZconstant, z))
		return;
	// An unchanged factor is not committed, so no change is announced to the models.
	if (z == m_current->m_z)
		return;
	m_current->m_z = z;
	commitItemEdit(m_db, m_dbModel, m_current->m_id);
}


void ShadingEditWidget::nameItemInField(const RM::ShadingType * sh) {
	// The refusal text is built from the type's current name and id.
	ValueRangeField::setItem(m_ui->lineEditZconstant, ValueRangeField::itemText(tr("shading type"), sh->name(), sh->m_id));
}
