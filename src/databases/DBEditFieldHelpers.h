#ifndef DBEditFieldHelpersH
#define DBEditFieldHelpersH

#include <initializer_list>

#include <QString>

class DBTableModel;
class QLabel;
class QLineEdit;
class QTableView;
class QWidget;

namespace QtExt {
	class ValidatingLineEdit;
}

namespace RM {
	class AbstractDatabaseItem;
	class Database;
}

/*! The encoded names the material and construction type pages give a new item until the user
	names it. */
extern const char * const NEW_MATERIAL_NAME;
extern const char * const NEW_CONSTRUCTION_TYPE_NAME;

/*! A name a page or an item's constructor gives a new item until the user names it, in any
	language ("<new material>", "<Neuer Fenstertyp>" ...): no name the user chose. */
bool isNewItemName(const QString & name);

/*! Stores the name the user typed as item's langId name, and as its name in every language that
	holds a new item's name (isNewItemName()): a name typed in one language names the item in every
	language it had no name of its own in. A name it has, typed or taken so, stays. */
void takeTypedName(RM::AbstractDatabaseItem & item, const QString & langId, const QString & name);

/*! Reports the text of a name field to QtExt::RefusedInput while the name rule of the items
	(RM::AbstractDatabaseItem::nameRefusal()) refuses it; a name the user typed so is named as
	the langId name by the actions that would drop it. */
void watchNameField(QLineEdit * field, const QString & langId);

/*! The name typed into a field, blanks trimmed as the files read them back; false while the
	name rule refuses it. */
bool storableName(const QLineEdit * field, QString & name);

/*! The storable name of a field, shown trimmed in the field; false while the name rule refuses it. */
bool takeStorableName(QLineEdit * field, QString & name);

/*! Shows the name an item took in a name field that showed its name before: a text typed there and
	not yet stored (or refused) stays. */
void showTakenName(QLineEdit * field, const QString & before, const QString & name);

/*! Stores the name typed into field as the langId name of item (takeTypedName()), and shows the
	otherLangId name it took so in otherField (showTakenName()); nothing for no item or a built-in
	one, or when the name is the stored one. True only when that changed the name. */
template <typename Item>
bool storeEditedName(QLineEdit * field, const QString & langId, Item * item, QLineEdit * otherField,
					 const QString & otherLangId)
{
	QString name;
	if (!takeStorableName(field, name) || item == nullptr || item->m_builtin
		|| name == item->nameForLanguage(langId))
		return false;
	const QString otherBefore = item->nameForLanguage(otherLangId);
	takeTypedName(*item, langId, name);
	showTakenName(otherField, otherBefore, item->nameForLanguage(otherLangId));
	return true;
}

/*! An item of db changed: the database is modified and all its models show the item anew. */
void commitItemEdit(RM::Database * db, DBTableModel * model, unsigned int id);

/*! Gives widgets the default palette; with readOnlyLook its Base brush is the light blue of
	built-in items. */
void setBuiltinPalette(std::initializer_list<QWidget *> widgets, bool readOnlyLook);

/*! Keeps a table at least as tall as its header and the given number of rows. */
void setMinimumVisibleRows(QTableView * table, int rows);

/*! The English and German flags in place of the two name labels of an editor. */
void setNameFlags(QLabel * english, QLabel * german);

#endif // DBEditFieldHelpersH
