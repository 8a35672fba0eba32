#ifndef RM_LoadedProjectH
#define RM_LoadedProjectH

#include <QString>
#include <QTemporaryDir>

#include <RM_Climate.h>
#include <RM_Database.h>
#include <RM_Room.h>
#include <RM_UserDatabaseFiles.h>

namespace RMTest {

/*! A project file read with the built-in database and climate catalogue of resources/ and a
	user database in a temporary folder, ready for RM::prepareRun(). */
struct LoadedProject {
	explicit LoadedProject(const QString & projectFile) {
		const QString resources = QString(CALDORYNE_SOURCE_DIR) + "/resources";
		m_db.setDirectories(resources, m_userDir.path() + "/userdb");
		RM::UserDatabaseFiles(m_db).read();
		m_climate.parseClimateDataDir(resources + "/DB_climate", QString());
		m_room.readProjectFile(projectFile, m_db);
	}

	QTemporaryDir	m_userDir;
	RM::Database	m_db;
	RM::Climate		m_climate;
	RM::Room		m_room;
};

} // namespace RMTest

#endif // RM_LoadedProjectH
