#ifndef RM_AbstractDatabaseItemH
#define RM_AbstractDatabaseItemH

#include <QMap>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

namespace RM {

/*! Common part of all database entries: id, built-in flag and the names in several languages.

	The encoded name joins all names as "lang:text" entries separated by '|',
	for example "de:Beton|en:Concrete"; a lone English name without ':' and '|' is stored
	without prefix.
*/
class AbstractDatabaseItem {
public:
	AbstractDatabaseItem();

	/*! Name in the current user-interface language, else the English name, else the first one. */
	QString name() const;
	/*! Name stored for exactly this language ID, or an empty string. */
	QString nameForLanguage(const QString & langId) const;
	/*! Stores a name (insert or replace); the ID is taken as given. */
	void setName(const QString & langId, const QString & text);

	/*! All names as one encoded string; ':', '|' and '\\' in a name are escaped with '\\', so
		that every name reads back as written. */
	QString encodedName() const;
	/*! All names as a multi-language text of the base library ("de:Beton|en:Concrete", a lone
		English name as it is), without escapes: for the files of other programs. */
	QString multiLanguageText() const;
	/*! Replaces all names by those of the encoded string; never leaves the names empty. */
	void setEncodedName(const QString & encoded);

	/*! The one rule for names the user gives an item: empty when name can be stored, else
		why not (translated). The encoding escapes its own characters (':', '|', '\\'), so
		only the characters that the XML of the files cannot hold are refused: control
		characters other than tab, line feed and carriage return, U+FFFE, U+FFFF and halves
		of surrogate pairs that stand alone. */
	static QString nameRefusal(const QString & name);

	/*! The names of both items differ at most by the parts the program adds to tell one version of
		an item apart from another: " (2)", " (project.rmxml)" ... ("Stone", "Stone (2)" and
		"Stone (p.rmxml)" are names of one item), in every language. A part the user typed is
		none of these: "Stone (solid)" is another name than "Stone". */
	bool sameNameToldApart(const AbstractDatabaseItem & other) const;
	/*! This item's names are those of original with such parts added ("Stone (p.rmxml)" of
		"Stone"), in every language: a copy named after it. Not the reverse: "Stone" is no copy
		of "Stone (2)". */
	bool namedAsCopyOf(const AbstractDatabaseItem & original) const;

	/*! Unique id within the entry's table; 0 means no id yet. */
	unsigned int				m_id;
	/*! Entry of the built-in database (read-only); never stored in files. */
	bool						m_builtin;
	/*! Names by language ID. */
	QMap<QString, QString>		m_names;

protected:
	/*! Reads the common attributes "id" and "name" of the current element. */
	void readCommonAttributes(QXmlStreamReader & reader);
};

/*! The one equality every binding and merge of database items uses: a and b hold the same values
	(operator==: their whole stored form but the id) under the same names, or under names that differ
	only by the parts the program adds to tell copies apart (sameNameToldApart()). An item that
	differs in any value is another item, whatever its name. */
template <typename T>
bool sameItem(const T & a, const T & b) {
	if (a == b)
		return true;
	if (!a.sameNameToldApart(b))
		return false;
	T renamed = b;
	renamed.m_names = a.m_names;
	return renamed == a;
}

} // namespace RM

#endif // RM_AbstractDatabaseItemH
