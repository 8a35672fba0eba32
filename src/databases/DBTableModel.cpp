/*
 * Table models over one database table share this logic: rows are items in ascending id order,
 * column 0 gives the id, column 1 a validity icon with reasons as tool tip, and columns from 2 on
 * text that each subclass supplies through cellText. Every model registers itself in a
 * process-wide list. Adding, removing, editing or resetting through one model therefore first
 * notifies every model of the same database showing that table, then refreshes the models whose
 * dependsOn names it. Row ids and cell texts are cached and dropped on each such change.
 */
#include "DBTableModel.h"

#include <algorithm>

#include <QIcon>

#include <RM_AbstractDatabaseItem.h>

namespace {

	/*! All live table models, so that a change made through one reaches the others. */
	std::vector<DBTableModel *> & liveModels() {
		// The list holds the address of every constructed model until its destructor runs, so
		// showing() and announceToDependants() only reach models that still exist.
		static std::vector<DBTableModel *> models;
		return models;
	}

}


DBTableModel::DBTableModel(QObject * parent, RM::Database * db, RM::Database::Table table) :
	QAbstractTableModel(parent),
	m_db(db),
	m_table(table)
{
	liveModels().push_back(this);
}


DBTableModel::~DBTableModel() {
	std::vector<DBTableModel *> & models = liveModels();
	// Erase-remove takes out every entry of this model, so no later announcement calls a destroyed
	// object.
	models.erase(std::remove(models.begin(), models.end(), this), models.end());
}


int DBTableModel::rowCount(const QModelIndex & parent) const {
	// The table is flat: only the invisible root has rows.
	if (parent.isValid())
		return 0;
	return itemCount();
}


int DBTableModel::columnCount(const QModelIndex & parent) const {
	if (parent.isValid())
		return 0;
	return columns();
}


QVariant DBTableModel::data(const QModelIndex & index, int role) const {
	// The row is checked against the current database size, because a view may still ask for a row
	// the table no longer has.
	if (!index.isValid() || index.row() >= itemCount())
		return QVariant();
	const RM::AbstractDatabaseItem * item = itemAt(index.row());
	if (item == nullptr)
		return QVariant();
	const int col = index.column();
	switch (role) {
		case Qt::DisplayRole:
			// The id is returned as a number rather than text.
			if (col == 0)
				return item->m_id;
			if (col == 1)
				return QVariant();
			// Texts come from the per-item cache, built on the first request after a change.
			return cachedText(index.row(), col);
		case Qt::DecorationRole:
			if (col != 1)
				return QVariant();
			return QIcon(itemValid(index.row()) ? ":/gfx/ok_16x16.png" : ":/gfx/error_16x16.png");
		case Qt::ToolTipRole: {
			// names and categories may be cut in narrow columns
			if (textColumn(col))
				return cachedText(index.row(), col);
			// Only column 1 of an invalid item explains itself; text columns have already returned
			// their full text as the tool tip.
			if (col != 1 || itemValid(index.row()))
				return QVariant();
			const QStringList reasons = invalidReasons(index.row());
			// A generic text stands in when the checks give no reason for an invalid item.
			return reasons.isEmpty() ? tr("The item is invalid.") : reasons.join("\n");
		}
		case Qt::TextAlignmentRole:
			if (rightAligned(col))
				return int(Qt::AlignRight | Qt::AlignVCenter);
			return QVariant();
		case Qt::UserRole:
			// itemId() reads the id through this role, so any model stacked on this one that
			// forwards UserRole yields the id as well.
			return item->m_id;
		case Qt::UserRole + 1:
			return item->m_builtin;
		default:
			return QVariant();
	}
}


QVariant DBTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	// Only horizontal display headers inside the column range get text; an empty headerText, as
	// for column 1, returns no value.
	if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns())
		return QVariant();
	const QString text = headerText(section);
	if (text.isEmpty())
		return QVariant();
	return text;
}


QModelIndex DBTableModel::addNewItem() {
	// the database may hand out an id below a kept imported one, so the new row can lie
	// anywhere in the table: the views learn of it through a reset
	const std::vector<DBTableModel *> models = showing(m_table);
	// Every model of the table starts its reset before the database changes, so no view reads the
	// table halfway through the change.
	for (DBTableModel * m : models)
		m->beginResetModel();
	unsigned int id = 0;
	try {
		// createItem may throw; each started reset must still be ended, or the views stay in the
		// reset state.
		id = createItem();
	}
	catch (...) {
		// no id left: the table is as it was, the caller tells the user
		for (DBTableModel * m : models)
			m->endResetModel();
		throw;
	}
	for (DBTableModel * m : models) {
		// Caches are cleared before endResetModel, because the views read rows again as soon as
		// the reset ends and the row order may have moved.
		m->clearCaches();
		m->endResetModel();
	}
	announceToDependants();
	// The index belongs to this model, even though all models showing the table were reset.
	return indexById(id);
}


bool DBTableModel::removeItem(const QModelIndex & index) {
	if (!index.isValid() || index.row() >= itemCount())
		return false;
	const RM::AbstractDatabaseItem * item = itemAt(index.row());
	// Built-in items are never erased, whichever page asks.
	if (item == nullptr || item->m_builtin)
		return false;
	const unsigned int id = item->m_id;
	const int row = index.row();
	// all models of the table share the row order: the row is the same in each
	const std::vector<DBTableModel *> models = showing(m_table);
	// Every model announces the same row before the erase, because they share the id order of one
	// table.
	for (DBTableModel * m : models)
		m->beginRemoveRows(QModelIndex(), row, row);
	eraseItem(id);
	for (DBTableModel * m : models) {
		// The size changed, so the next rowItem call also rebuilds the row ids from the table.
		m->clearCaches();
		m->endRemoveRows();
	}
	announceToDependants();
	return true;
}


QModelIndex DBTableModel::indexById(unsigned int id) const {
	// The search is linear over the rows and compares each item's id.
	const int rows = rowCount();
	for (int i = 0; i < rows; ++i) {
		const RM::AbstractDatabaseItem * item = itemAt(i);
		if (item != nullptr && item->m_id == id)
			return index(i, 0);
	}
	return QModelIndex();
}


void DBTableModel::setItemModified(unsigned int id) {
	const QModelIndex idx = indexById(id);
	if (!idx.isValid())
		return;
	for (DBTableModel * m : showing(m_table)) {
		// Only this item's texts are dropped: its row and the kept row ids stay valid, because an
		// edit neither adds nor removes ids.
		m->m_textCache.erase(id);
		// The whole row from column 0 to the last column is announced, since any cell, including
		// the validity icon, may change.
		emit m->dataChanged(m->index(idx.row(), 0), m->index(idx.row(), m->columns() - 1), {});
	}
	announceToDependants();
}


void DBTableModel::resetModel() {
	const std::vector<DBTableModel *> models = showing(m_table);
	for (DBTableModel * m : models)
		m->beginResetModel();
	// All models begin their reset before any ends, so no view reads the table between the two
	// steps.
	for (DBTableModel * m : models) {
		m->clearCaches();
		m->endResetModel();
	}
	announceToDependants();
}


unsigned int DBTableModel::itemId(const QModelIndex & index) const {
	if (!index.isValid())
		return 0;
	// The id is asked of the index's own model, so an index of a proxy over this model works as
	// well.
	return index.model()->data(index, Qt::UserRole).toUInt();
}


std::vector<DBTableModel *> DBTableModel::showing(RM::Database::Table table) const {
	std::vector<DBTableModel *> models;
	// Models of another database are left out even when they show a table of the same kind.
	for (DBTableModel * m : liveModels())
		if (m->m_db == m_db && m->m_table == table)
			models.push_back(m);
	return models;
}


void DBTableModel::announceToDependants() const {
	// The list is copied, so models created or destroyed by slots reacting to dataChanged cannot
	// disturb the loop.
	const std::vector<DBTableModel *> models = liveModels();
	for (DBTableModel * m : models)
		if (m->m_db == m_db && m->dependsOn(m_table))
			m->announceAllRowsChanged();
}


void DBTableModel::announceAllRowsChanged() {
	clearCaches();
	// An empty table announces no range, since index(-1, …) would be invalid.
	if (itemCount() > 0)
		emit dataChanged(index(0, 0), index(itemCount() - 1, columns() - 1), {});
}


QString DBTableModel::cachedText(int row, int column) const {
	const RM::AbstractDatabaseItem * item = itemAt(row);
	if (item == nullptr)
		return QString();
	// Texts are cached per item id, not per row: for an item, a row shift after a change still
	// finds its own texts.
	QStringList & texts = m_textCache[item->m_id];
	if (texts.isEmpty())
		for (int c = 2; c < columns(); ++c)
			texts.append(cellText(row, c));
	// QStringList::value gives an empty string for a column past the cached list.
	return texts.value(column - 2);
}


void DBTableModel::clearCaches() {
	// Empty row ids make the next rowItem call rebuild them from the table.
	m_rowIds.clear();
	m_textCache.clear();
}


QStringList DBTableModel::reasonList(const std::vector<std::string> & problems) {
	QStringList reasons;
	for (const std::string & p : problems)
		reasons << QString::fromStdString(p);
	return reasons;
}
