/*
 * Presents the database's construction types as the rows of a database table model. Counting, item
 * lookup, validity with its reasons, and the cell texts all read m_db->m_constructions through
 * rowItem(); creating and erasing go through the database's add and remove calls. Columns 0 to 4
 * are named here, column 1 gets neither cell nor header text here.
 */
#include "ConstructionDBModel.h"
#include "DBEditFieldHelpers.h"

#include <RM_Database.h>
#include <RM_ValueChecks.h>

ConstructionDBModel::ConstructionDBModel(QObject * parent, RM::Database * db) :
	DBTableModel(parent, db, RM::Database::T_Constructions)
{
}


int ConstructionDBModel::itemCount() const {
	return int(m_db->m_constructions.size());
}


const RM::AbstractDatabaseItem * ConstructionDBModel::itemAt(int row) const {
	return rowItem(m_db->m_constructions, row);
}


bool ConstructionDBModel::itemValid(int row) const {
	return rowItem(m_db->m_constructions, row)->isValid(*m_db);
}


QStringList ConstructionDBModel::invalidReasons(int row) const {
	return reasonList(RM::constructionTypeProblems(*rowItem(m_db->m_constructions, row), *m_db));
}

QString ConstructionDBModel::cellText(int row, int column) const {
	const RM::ConstructionType & con = *rowItem(m_db->m_constructions, row);
	// Columns 2 to 4 show name, layer count and U-value; every other column gets an empty text
	// here.
	switch (column) {
		case 2: return con.name();
		case 3: return QString("%L1").arg(con.m_materialIds.size());
		case 4: {
			// The U-value uses the same surface resistances as the editor panel, so list and panel
			// agree; a failed UValue() shows "---" instead of a number.
			double U;
			// inside and outside surface resistances in m2K/W
			if (!con.UValue(U, *m_db, 0.13, 0.04))
				return tr("---");
			return QString("%L1").arg(U, 0, 'f', 3);
		}
		default: return QString();
	}
}


QString ConstructionDBModel::headerText(int column) const {
	switch (column) {
		case 0: return tr("Id");
		case 2: return tr("Name");
		case 3: return tr("Layers");
		case 4: return tr("U [W/m2K]");
		default: return QString();
	}
}


unsigned int ConstructionDBModel::createItem() {
	RM::ConstructionType con;
	con.setEncodedName(NEW_CONSTRUCTION_TYPE_NAME);
	// The new type starts without layers; the editor gives an empty user type its default layer
	// when it is first shown.
	return m_db->addConstructionType(con, 0);
}


void ConstructionDBModel::eraseItem(unsigned int id) {
	m_db->removeConstructionType(id);
}
