/*
 * Helpers shared by the database editor pages for name fields, item commits and the look of tables
 * and labels. While a name is typed, watchNameField() reports or withdraws it with
 * QtExt::RefusedInput by the items' name rule. storableName() and takeStorableName() then trim and
 * check it, and takeTypedName() stores it, also in every language that still holds a placeholder
 * recognised by isNewItemName(). commitItemEdit() marks the database and the model as changed.
 */
#include "DBEditFieldHelpers.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QModelIndex>
#include <QPixmap>
#include <QPalette>
#include <QScrollBar>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <QWidget>

#include <QtExt_ValidatingLineEdit.h>

#include <RM_AbstractDatabaseItem.h>
#include <RM_ConstructionType.h>
#include <RM_Database.h>
#include <RM_Material.h>
#include <RM_ShadingType.h>
#include <RM_WindowType.h>

#include "DBTableModel.h"
#include <QtExt_RefusedInput.h>

const char * const NEW_MATERIAL_NAME = "en:<new material>";
const char * const NEW_CONSTRUCTION_TYPE_NAME = "en:<new construction type>";


bool isNewItemName(const QString & name) {
	// Built once on first call from the names a Material gets from each encoded placeholder and
	// the default names of new window, shading and construction types, so a placeholder matches in
	// any language.
	static const QStringList NAMES = [] {
		QStringList names;
		for (const char * encoded : { NEW_MATERIAL_NAME, NEW_CONSTRUCTION_TYPE_NAME }) {
			RM::Material named;
			named.setEncodedName(encoded);
			names += named.m_names.values();
		}
		// the items' own (a window type's, a shading type's; "unnamed" of one read without name), and
		// the shading page's in both languages (its German one is its translation)
		names += RM::WindowType().m_names.values();
		names += RM::ShadingType().m_names.values();
		names += RM::ConstructionType().m_names.values();
		names << "<new shading type>" << "<neuer Verschattungstyp>";
		return names;
	}();
	return NAMES.contains(name);
}


void takeTypedName(RM::AbstractDatabaseItem & item, const QString & langId, const QString & name) {
	// Only languages other than langId are overwritten, and only where they hold a placeholder, so
	// a name the user gave in another language stays.
	for (auto it = item.m_names.begin(); it != item.m_names.end(); ++it)
		if (it.key() != langId && isNewItemName(it.value()))
			it.value() = name;
	item.setName(langId, name);
}


void showTakenName(QLineEdit * field, const QString & before, const QString & name) {
	// The field changes only when the name changed and the field still shows the old one, so
	// unstored typing there is kept.
	if (field != nullptr && name != before && field->text() == before)
		field->setText(name);
}


void watchNameField(QLineEdit * field, const QString & langId) {
	const QString label = langId == "de" ? QCoreApplication::translate("DBEditFieldHelpers", "Name (German)")
										 : QCoreApplication::translate("DBEditFieldHelpers", "Name (English)");
	QObject::connect(field, &QLineEdit::textChanged, field, [field, label](const QString & text) {
		const QString reason = RM::AbstractDatabaseItem::nameRefusal(text);
		// An accepted text withdraws an earlier refusal; a refused one is reported with its label
		// only after the user edited the field, otherwise it is only shown as refused.
		if (reason.isEmpty())
			QtExt::RefusedInput::withdraw(field);
		// a text typed by the user (not one shown for an item) is named before it is lost
		else if (field->isModified())
			QtExt::RefusedInput::report(field, text, reason, QModelIndex(), label);
		else
			QtExt::RefusedInput::showRefused(field, text, reason);
	});
}


bool storableName(const QLineEdit * field, QString & name) {
	name = field->text().trimmed();
	return RM::AbstractDatabaseItem::nameRefusal(name).isEmpty();
}


bool takeStorableName(QLineEdit * field, QString & name) {
	if (!storableName(field, name))
		return false;
	// Writes back only when trimming removed blanks.
	if (field->text() != name)
		field->setText(name);
	return true;
}


void commitItemEdit(RM::Database * db, DBTableModel * model, unsigned int id) {
	db->setModified(true);
	model->setItemModified(id);
}


void setBuiltinPalette(std::initializer_list<QWidget *> widgets, bool readOnlyLook) {
	for (QWidget * w : widgets) {
		if (readOnlyLook)
			QtExt::ValidatingLineEdit::setBaseColor(w, QColor(QtExt::ValidatingLineEdit::READONLY_COLOR));
		else
			w->setPalette(QPalette());
	}
}


void setMinimumVisibleRows(QTableView * table, int rows) {
	// Header, rows of the default section size, both frames and a horizontal scroll bar; for
	// example, 4 rows of 19 pixels add 76 pixels.
	table->setMinimumHeight(table->horizontalHeader()->sizeHint().height()
							+ rows * table->verticalHeader()->defaultSectionSize()
							+ 2 * table->frameWidth() + table->horizontalScrollBar()->sizeHint().height());
}


void setNameFlags(QLabel * english, QLabel * german) {
	english->setText(QString());
	english->setPixmap(QPixmap(":/gfx/gb.png"));
	german->setText(QString());
	german->setPixmap(QPixmap(":/gfx/de.png"));
}
