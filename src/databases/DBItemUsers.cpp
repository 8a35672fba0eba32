/*
 * Lists what still refers to a database item, so that the remove check can refuse. Construction
 * types whose layers include a material are given as "name (id)", and surfaces of a room are given
 * where the chosen id member equals the id.
 */
#include "DBItemUsers.h"

#include <algorithm>

#include <QCoreApplication>

#include <RM_Database.h>
#include <RM_Room.h>

QStringList constructionTypesUsingMaterial(const RM::Database & db, unsigned int materialId) {
	QStringList users;
	for (const auto & entry : db.m_constructions) {
		const std::vector<unsigned int> & ids = entry.second.m_materialIds;
		if (std::find(ids.begin(), ids.end(), materialId) != ids.end())
			users << QString("%1 (%2)").arg(entry.second.name()).arg(entry.first);
	}
	return users;
}


QStringList surfacesUsing(const RM::Room * project, unsigned int RM::RoomConstruction::* idMember, unsigned int id) {
	QStringList users;
	// Without a room, no surface uses the item and the list stays empty.
	if (project == nullptr)
		return users;
	for (std::size_t i = 0; i < project->m_constructions.size(); ++i)
		if (project->m_constructions[i].*idMember == id)
			users << RM::RoomConstruction::surfaceName(static_cast<unsigned int>(i), true);
	return users;
}
