/*
 * Window types table model: columns 2 to 5 show the name, then the U-value, g-value and f-value,
 * each with two decimals. A new item is a default-constructed window type.
 */
#include "WindowDBModel.h"

#include <RM_Database.h>
#include <RM_ValueChecks.h>

WindowDBModel::WindowDBModel(QObject * parent, RM::Database * db) :
	DBTableModel(parent, db, RM::Database::T_Windows)
{
}


int WindowDBModel::itemCount() const {
	return int(m_db->m_windows.size());
}


const RM::AbstractDatabaseItem * WindowDBModel::itemAt(int row) const {
	return rowItem(m_db->m_windows, row);
}


bool WindowDBModel::itemValid(int row) const {
	return rowItem(m_db->m_windows, row)->isValid();
}


QStringList WindowDBModel::invalidReasons(int row) const {
	return reasonList(RM::windowTypeProblems(*rowItem(m_db->m_windows, row)));
}

QString WindowDBModel::cellText(int row, int column) const {
	const RM::WindowType & win = *rowItem(m_db->m_windows, row);
	switch (column) {
		case 2: return win.name();
		// Two decimals: a U-value of 1.3 shows as "1.30" in an English locale.
		case 3: return QString("%L1").arg(win.m_U, 0, 'f', 2);
		case 4: return QString("%L1").arg(win.m_g, 0, 'f', 2);
		case 5: return QString("%L1").arg(win.m_f, 0, 'f', 2);
		default: return QString();
	}
}


QString WindowDBModel::headerText(int column) const {
	switch (column) {
		case 0: return tr("Id");
		case 2: return tr("Name");
		case 3: return tr("Uw [W/m²K]");
		case 4: return tr("g [-]");
		case 5: return tr("f [-]");
		default: return QString();
	}
}


unsigned int WindowDBModel::createItem() {
	RM::WindowType win;
	// The new window starts with the values of a default-constructed window type.
	return m_db->addWindowType(win, 0);
}


void WindowDBModel::eraseItem(unsigned int id) {
	m_db->removeWindowType(id);
}
