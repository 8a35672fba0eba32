// The shared user database files: lock, merge with what other windows wrote, damaged files,
// the order of the renames and the files killed writers leave.
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>

#include "RM_TestSupport.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {

QByteArray readBytes(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString & path, const QByteArray & bytes) {
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
	f.write(bytes);
}

QByteArray material(unsigned int id, const QString & name) {
	return QString("<Material id='%1' name='%2' lambda='1' rho='1000' cT='1000'/>\n").arg(id).arg(name).toUtf8();
}

template <typename T>
std::set<QString> userNames(const std::map<unsigned int, T> & table) {
	std::set<QString> names;
	for (const auto & e : table)
		if (!e.second.m_builtin)
			names.insert(e.second.name());
	return names;
}

/*! Built-in and user folder; m_db and m_other are two windows on the user folder. */
class UserDatabaseFilesTest : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_builtin = m_tmp.path() + "/builtin";
		m_user = m_tmp.path() + "/user";
		QDir().mkpath(m_builtin);
		QDir().mkpath(m_user);
		m_db.setDirectories(m_builtin, m_user);
		m_other.setDirectories(m_builtin, m_user);
	}

	void TearDown() override {
		RM::UserDatabaseFiles::s_afterRename = nullptr;
		RM::UserDatabaseFiles::s_lockWaitMs = 30000;
	}

	RM::Database fresh() const {
		RM::Database db;
		db.setDirectories(m_builtin, m_user);
		db.reload();
		return db;
	}

	static unsigned int addMaterial(RM::Database & db, const QString & name, double rho = 1000) {
		RM::Material m;
		m.setEncodedName(name);
		m.m_lambda = 1;
		m.m_rho = rho;
		m.m_cT = 1000;
		return db.addMaterial(m, 0);
	}

	static unsigned int addWall(RM::Database & db, const QString & name, unsigned int materialId) {
		RM::ConstructionType ct;
		ct.setEncodedName(name);
		ct.m_materialIds = { materialId };
		ct.m_d = { 0.1 };
		return db.addConstructionType(ct, 0);
	}

	QString materialsFile() const { return m_user + "/db_materials.xml"; }

	QTemporaryDir	m_tmp;
	QString			m_builtin;
	QString			m_user;
	RM::Database	m_db;
	RM::Database	m_other;
};


/*! A file cut short, broken or emptied while the window is open is no evidence that another
	window removed its entries: the close and the Load keep what the window holds, keep a copy
	of the damaged file and say so. */
TEST_F(UserDatabaseFilesTest, damagedFileKeepsTheEntriesTheWindowHolds) {
	QByteArray whole = "<?xml version='1.0'?>\n<MaterialList>\n";
	for (unsigned int i = 1; i <= 5; ++i)
		whole += material(10000 + i, QString("H%1").arg(i));
	whole += "</MaterialList>\n";
	struct Case {
		const char *	m_name;
		QByteArray		m_damaged;
	};
	const Case cases[] = {
		{ "cut before H3", whole.left(whole.indexOf("<Material id='10003'") + 12) },
		{ "XML error in H2's name", QByteArray(whole).replace("name='H2'", "name='H<2'") },
		{ "emptied", QByteArray() },
	};
	const std::set<QString> all{ "H1", "H2", "H3", "H4", "H5", "NEW" };
	for (const Case & c : cases) {
		for (bool viaLoad : { false, true }) {
			SCOPED_TRACE(std::string(c.m_name) + (viaLoad ? ", Load then close" : ", close"));
			writeBytes(materialsFile(), whole);
			QFile::remove(materialsFile() + ".bak");
			RM::UserDatabaseFiles(m_db).read();
			writeBytes(materialsFile(), c.m_damaged);
			addMaterial(m_db, "NEW");
			RM::UserDatabaseFiles::Outcome out;
			if (viaLoad) {
				out = RM::UserDatabaseFiles(m_db).refresh();
				EXPECT_EQ(userNames(m_db.m_materials), all);
				EXPECT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
			}
			else {
				out = RM::UserDatabaseFiles(m_db).write();
				EXPECT_TRUE(out.m_ok) << out.m_reason.toStdString();
			}
			EXPECT_EQ(out.m_damagedFiles, QStringList{ materialsFile() });
			EXPECT_EQ(out.m_copiesOfDamaged, QStringList{ materialsFile() + ".bak" });
			EXPECT_TRUE(out.hasNotices());
			EXPECT_EQ(readBytes(materialsFile() + ".bak"), c.m_damaged);
			EXPECT_EQ(userNames(fresh().m_materials), all);
		}
	}
}


/*! Whatever rename a kill stops the write after, the files hold a consistent set: no
	construction type names a material that is in no file. */
TEST_F(UserDatabaseFilesTest, everyStateBetweenTheRenamesIsAConsistentSet) {
	const unsigned int m1 = addMaterial(m_db, "M1");
	const unsigned int c1 = addWall(m_db, "C1", m1);
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);

	// the window removes C1 and its material, adds M2 and a construction type of it
	m_db.removeConstructionType(c1);
	m_db.removeMaterial(m1);
	addWall(m_db, "C2", addMaterial(m_db, "M2"));
	std::vector<QString> renamed;
	RM::UserDatabaseFiles::s_afterRename = [&](const QString & fileName) {
		renamed.push_back(QFileInfo(fileName).fileName());
		const RM::Database state = fresh();
		for (const auto & c : state.m_constructions)
			for (unsigned int id : c.second.m_materialIds)
				EXPECT_NE(state.material(id), nullptr) << c.second.name().toStdString() << " after renaming "
													   << renamed.back().toStdString();
	};
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	EXPECT_GE(renamed.size(), 2u);
	const RM::Database after = fresh();
	EXPECT_EQ(userNames(after.m_materials), std::set<QString>{ "M2" });
	EXPECT_EQ(userNames(after.m_constructions), std::set<QString>{ "C2" });
}


/*! The temporary files of closes killed before their renames go at the next read or write;
	the user files, their copies and other files stay. */
TEST_F(UserDatabaseFilesTest, strayFilesOfKilledWritersAreRemoved) {
	const QStringList strays{ "db_materials.xml.AbC123", "db_constructions.xml.bak.Zz9Yy8",
							  ".db_windows.xml.bak.k3j2q.tmp", ".db_shadingTypes.xml.1x2y3z.tmp" };
	const QStringList kept{ "db_materials.xml", "db_materials.xml.bak", "db_materials.xml.AbC1234", "notes.txt",
							".p.rmxml.bak.k3j2q.tmp" };
	for (const QString & f : strays + kept)
		writeBytes(m_user + "/" + f, f == "db_materials.xml" ? "<MaterialList/>" : "x");
	for (bool viaWrite : { false, true }) {
		SCOPED_TRACE(viaWrite ? "write" : "read");
		for (const QString & f : strays)
			writeBytes(m_user + "/" + f, "x");
		if (viaWrite) {
			addMaterial(m_db, "New");
			EXPECT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
		}
		else
			RM::UserDatabaseFiles(m_db).read();
		for (const QString & f : strays)
			EXPECT_FALSE(QFile::exists(m_user + "/" + f)) << f.toStdString();
		for (const QString & f : kept)
			EXPECT_TRUE(QFile::exists(m_user + "/" + f)) << f.toStdString();
	}
}


#ifdef Q_OS_UNIX
/*! A write waits while another window holds the lock and goes on once it is free; held
	beyond the bound, the write fails with the reason and leaves the files. */
TEST_F(UserDatabaseFilesTest, writeWaitsForTheLockOfAnotherWindow) {
	RM::UserDatabaseFiles::s_lockWaitMs = 2000;
	const int fd = ::open(QFile::encodeName(m_user + "/" + RM::UserDatabaseFiles::LOCK_FILE).constData(),
						  O_RDWR | O_CREAT, 0666);
	ASSERT_GE(fd, 0);
	ASSERT_EQ(::flock(fd, LOCK_EX), 0);
	addMaterial(m_db, "Waits");
	std::thread release([fd]() {
		std::this_thread::sleep_for(std::chrono::milliseconds(300));
		::flock(fd, LOCK_UN);
	});
	const RM::UserDatabaseFiles::Outcome waited = RM::UserDatabaseFiles(m_db).write();
	release.join();
	EXPECT_TRUE(waited.m_ok) << waited.m_reason.toStdString();
	EXPECT_EQ(userNames(fresh().m_materials), std::set<QString>{ "Waits" });

	ASSERT_EQ(::flock(fd, LOCK_EX), 0);
	RM::UserDatabaseFiles::s_lockWaitMs = 200;
	addMaterial(m_db, "Blocked");
	const RM::UserDatabaseFiles::Outcome blocked = RM::UserDatabaseFiles(m_db).write();
	EXPECT_FALSE(blocked.m_ok);
	EXPECT_TRUE(blocked.m_reason.contains(RM::UserDatabaseFiles::LOCK_FILE)) << blocked.m_reason.toStdString();
	EXPECT_EQ(userNames(fresh().m_materials), std::set<QString>{ "Waits" });
	::close(fd);
	EXPECT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	EXPECT_EQ(userNames(fresh().m_materials), (std::set<QString>{ "Waits", "Blocked" }));
}
#endif


/*! A Load takes in what other windows wrote since this window read the files, keeps this
	window's changes for its close, and names the version set aside where both changed one item. */
TEST_F(UserDatabaseFilesTest, refreshTakesInWhatOthersWroteAndKeepsOwnChanges) {
	const unsigned int shared = addMaterial(m_db, "Shared");
	ASSERT_TRUE(RM::UserDatabaseFiles(m_db).write().m_ok);
	RM::UserDatabaseFiles(m_other).read();

	addMaterial(m_other, "Theirs");
	m_other.material(shared)->m_rho = 500;
	ASSERT_TRUE(RM::UserDatabaseFiles(m_other).write().m_ok);

	addMaterial(m_db, "Mine");
	m_db.material(shared)->m_rho = 700;
	const RM::UserDatabaseFiles::Outcome out = RM::UserDatabaseFiles(m_db).refresh();
	EXPECT_TRUE(out.m_tablesChanged);
	EXPECT_EQ(out.m_setAside, QStringList{ "Shared (2)" });
	EXPECT_EQ(userNames(m_db.m_materials), (std::set<QString>{ "Shared", "Shared (2)", "Theirs", "Mine" }));
	EXPECT_EQ(m_db.material(shared)->m_rho, 700);
	EXPECT_TRUE(m_db.hasUserChanges());

	const RM::UserDatabaseFiles::Outcome written = RM::UserDatabaseFiles(m_db).write();
	EXPECT_TRUE(written.m_setAside.isEmpty()) << "told once, at the Load";
	const RM::Database after = fresh();
	EXPECT_EQ(userNames(after.m_materials), (std::set<QString>{ "Shared", "Shared (2)", "Theirs", "Mine" }));
	EXPECT_EQ(after.material(shared)->m_rho, 700);
	// nothing changed since: a second Load takes in nothing
	EXPECT_FALSE(RM::UserDatabaseFiles(m_db).refresh().m_tablesChanged);
}

} // namespace
