// Database edits made in the main window reach the user files when it closes and the
// projects saved meanwhile; a failing user file leaves the others written. Windows and program
// processes that share the user files: damaged files while a window is open, versions two
// windows changed, a Load after another window's close, closes at the same moment.
#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <QtExt_Directories.h>
#include <QtExt_LanguageHandler.h>
#include <QtExt_RefusedInput.h>
#include <RM_Database.h>
#include <RM_Room.h>
#include <RM_UserDatabaseFiles.h>

#include "ButtonBar.h"
#include "DBPageBase.h"
#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "MaterialSelectorWidget.h"
#include "QtExt_FileSizeLimit.h"
#include "QtExt_WholeFileWriter.h"
#include "RoomModelDialog.h"
#include "UnkeptInput.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using Driver = GuiTest::ModalDialogDriver;

/*! A copy: the assertions take their arguments by reference. */
const unsigned int USER_ID_START = RM::Database::USER_ID_START;

const char * const USER_FILES[] = { "db_materials.xml", "db_constructions.xml", "db_windows.xml", "db_shadingTypes.xml" };

using GuiTest::readBytes;

template <typename T>
std::set<unsigned int> userIds(const std::map<unsigned int, T> & table) {
	std::set<unsigned int> ids;
	for (const auto & e : table)
		if (!e.second.m_builtin)
			ids.insert(e.first);
	return ids;
}

/*! The lock file of the user folder opened as another window does; the test locks it. */
struct LockHolder {
	explicit LockHolder(const QString & path) :
		m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {}
	~LockHolder() { if (m_fd >= 0) ::close(m_fd); }
	LockHolder(const LockHolder &) = delete;
	LockHolder & operator=(const LockHolder &) = delete;
	int m_fd;
};

class DatabasePersistenceTest : public GuiTest::MainWindowTest {
protected:
	void beforeWindow() override {
		m_userDir = QtExt::Directories::userDataDir();
		QDir(m_userDir).removeRecursively();

		// user files holding one material, a construction type of it and a window type
		RM::Database seed;
		RM::UserDatabaseFiles(seed).read();
		RM::Material mat = seed.m_materials.begin()->second;
		mat.m_builtin = false;
		mat.setEncodedName("en:Own plaster");
		m_materialId = seed.addMaterial(mat, 0);
		RM::ConstructionType ct;
		ct.m_d = {0.2};
		ct.m_materialIds = {m_materialId};
		ct.setEncodedName("en:Own wall");
		m_constructionId = seed.addConstructionType(ct, 0);
		RM::WindowType win = seed.m_windows.begin()->second;
		win.m_builtin = false;
		win.setEncodedName("en:Own window");
		m_windowId = seed.addWindowType(win, 0);
		ASSERT_TRUE(seed.writeDatabase());

		for (const QString & name : QStringList{"db_materials.xml", "db_constructions.xml", "db_windows.xml", "db_shadingTypes.xml"})
			m_builtinFiles[name] = readBytes(seed.builtinDir() + "/" + name);
	}

	DBPageBase * page(RoomModelDialog::Page p) {
		return pageOf(*m_window, p);
	}

	static DBPageBase * pageOf(RoomModelDialog & window, RoomModelDialog::Page p) {
		return qobject_cast<DBPageBase *>(window.pageStack()->widget(p));
	}

	void select(DBPageBase * pg, unsigned int id) {
		ASSERT_TRUE(GuiTest::selectRowOfId(pg->tableView(), id)) << "no row of id " << id;
	}

	/*! Replaces the text of a field of the page's editor by typing, then presses Return. */
	void typeInto(DBPageBase * pg, const char * fieldName, const QString & text) {
		QLineEdit * f = pg->findChild<QLineEdit *>(fieldName);
		ASSERT_NE(f, nullptr) << fieldName;
		f->selectAll();
		f->del();
		QTest::keyClicks(f, text);
		QTest::keyClick(f, Qt::Key_Return);
	}

	/*! Types a new rho into the material's editor and presses Return. */
	void editRho(unsigned int id, const QString & text) {
		DBPageBase * pg = page(RoomModelDialog::PageMaterials);
		select(pg, id);
		typeInto(pg, "lineEditRho", text);
	}

	void expectBuiltinFilesUnchanged(const RM::Database & fresh) {
		for (const auto & f : m_builtinFiles)
			EXPECT_EQ(readBytes(fresh.builtinDir() + "/" + f.first), f.second) << f.first.toStdString();
	}

	bool closeWindow() {
		return closeWindow(*m_window);
	}

	static bool closeWindow(RoomModelDialog & window) {
		QCloseEvent ev;
		QCoreApplication::sendEvent(&window, &ev);
		return ev.isAccepted();
	}

	QString									m_userDir;
	unsigned int							m_materialId = 0;
	unsigned int							m_constructionId = 0;
	unsigned int							m_windowId = 0;
	std::map<QString, QByteArray>			m_builtinFiles;
};


TEST_F(DatabasePersistenceTest, EditsReachTheUserFilesAndSavedProjects) {
	RM::Database & db = *m_window->database();
	Driver driver;

	editRho(m_materialId, "1234");
	ASSERT_EQ(db.m_materials[m_materialId].m_rho, 1234);

	DBPageBase * shading = page(RoomModelDialog::PageShadingTypes);
	const std::set<unsigned int> shadingBefore = userIds(db.m_shadingTypes);
	shading->addButton()->click();
	const unsigned int newShadingId = shading->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	ASSERT_EQ(shadingBefore.count(newShadingId), 0u);
	ASSERT_GT(newShadingId, USER_ID_START);

	DBPageBase * windows = page(RoomModelDialog::PageWindows);
	select(windows, m_windowId);
	windows->removeButton()->click();
	ASSERT_EQ(db.m_windows.count(m_windowId), 0u);
	EXPECT_TRUE(driver.m_seen.empty()) << "an unused type goes without a message";

	// a project using the user construction type, edited after it was chosen
	RM::Room & room = *m_window->project();
	if (room.m_constructions.empty())
		room.m_constructions.resize(1);
	room.m_constructions[0].m_constructionId = m_constructionId;
	db.m_constructions[m_constructionId].m_d = {0.345};
	db.setModified(true);
	const QString projectFile = m_dir + "/uses-own-wall.rmxml";
	driver.add(Driver::chooseFile(projectFile));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	RM::Database embedded;
	RM::Room reread;
	reread.readProjectFile(projectFile, embedded);
	ASSERT_EQ(embedded.m_constructions.count(m_constructionId), 1u);
	EXPECT_EQ(embedded.m_constructions[m_constructionId].m_d, std::vector<double>{0.345});
	ASSERT_EQ(embedded.m_materials.count(m_materialId), 1u);
	EXPECT_EQ(embedded.m_materials[m_materialId].m_rho, 1234);

	// the project was saved: the close asks nothing
	const size_t seen = driver.m_seen.size();
	EXPECT_TRUE(closeWindow());
	EXPECT_EQ(driver.m_seen.size(), seen);

	RM::Database fresh;
	RM::UserDatabaseFiles(fresh).read();
	EXPECT_EQ(userIds(fresh.m_materials), std::set<unsigned int>{m_materialId});
	EXPECT_EQ(fresh.m_materials[m_materialId].m_rho, 1234);
	EXPECT_EQ(fresh.m_materials[m_materialId].name(), "Own plaster");
	EXPECT_EQ(userIds(fresh.m_constructions), std::set<unsigned int>{m_constructionId});
	EXPECT_EQ(fresh.m_constructions[m_constructionId].m_d, std::vector<double>{0.345});
	EXPECT_TRUE(userIds(fresh.m_windows).empty());
	std::set<unsigned int> shadingAfter = shadingBefore;
	shadingAfter.insert(newShadingId);
	EXPECT_EQ(userIds(fresh.m_shadingTypes), shadingAfter);
	EXPECT_EQ(fresh.m_shadingTypes[newShadingId].name(), db.m_shadingTypes[newShadingId].name());
	EXPECT_EQ(fresh.m_materials.size(), db.m_materials.size());
	EXPECT_EQ(fresh.m_constructions.size(), db.m_constructions.size());
	EXPECT_EQ(fresh.m_windows.size(), db.m_windows.size());
	EXPECT_EQ(fresh.m_shadingTypes.size(), db.m_shadingTypes.size());

	expectBuiltinFilesUnchanged(fresh);
	// the user files hold user ids only
	const QRegularExpression idAttr("\\bid=\"(\\d+)\"");
	for (const char * name : USER_FILES) {
		const QString text = QString::fromUtf8(readBytes(m_userDir + "/" + name));
		for (auto it = idAttr.globalMatch(text); it.hasNext(); )
			EXPECT_GT(it.next().captured(1).toUInt(), USER_ID_START) << name;
	}
}


TEST_F(DatabasePersistenceTest, EditorEditsReachTheUserFilesAtClose) {
	RM::Database & db = *m_window->database();
	Driver driver;

	DBPageBase * materials = page(RoomModelDialog::PageMaterials);
	select(materials, m_materialId);
	typeInto(materials, "lineEditNameEn", "Own lime plaster");

	// a second layer (the smallest material id), 5 cm wide
	DBPageBase * constructions = page(RoomModelDialog::PageConstructions);
	select(constructions, m_constructionId);
	QSpinBox * layers = constructions->findChild<QSpinBox *>("spinBoxLayerCount");
	ASSERT_NE(layers, nullptr);
	layers->setValue(2);
	QTableWidget * layerTable = constructions->findChild<QTableWidget *>("tableWidget");
	ASSERT_NE(layerTable, nullptr);
	ASSERT_EQ(layerTable->rowCount(), 2);
	layerTable->item(1, 1)->setText("0.05");

	// U and one SHGC point more
	DBPageBase * windows = page(RoomModelDialog::PageWindows);
	select(windows, m_windowId);
	typeInto(windows, "lineEditU", "1.3");
	QSpinBox * pointCount = windows->findChild<QSpinBox *>("spinBox");
	ASSERT_NE(pointCount, nullptr);
	const std::size_t points = std::size_t(pointCount->value()) + 1;
	pointCount->setValue(int(points));

	DBPageBase * shading = page(RoomModelDialog::PageShadingTypes);
	shading->addButton()->click();
	const unsigned int shadingId = shading->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	ASSERT_GT(shadingId, USER_ID_START);
	typeInto(shading, "lineEditZconstant", "0.35");

	// database edits do not change the project: no save question
	EXPECT_TRUE(closeWindow());
	EXPECT_TRUE(driver.m_seen.empty());

	RM::Database fresh;
	RM::UserDatabaseFiles(fresh).read();
	const unsigned int smallestMaterial = fresh.m_materials.begin()->first;
	EXPECT_EQ(fresh.m_materials[m_materialId].name(), "Own lime plaster");
	EXPECT_EQ(fresh.m_constructions[m_constructionId].m_d, (std::vector<double>{0.2, 0.05}));
	EXPECT_EQ(fresh.m_constructions[m_constructionId].m_materialIds, (std::vector<unsigned int>{m_materialId, smallestMaterial}));
	EXPECT_EQ(fresh.m_windows[m_windowId].m_U, 1.3);
	EXPECT_EQ(fresh.m_windows[m_windowId].m_relativeSHGC.size(), points);
	EXPECT_EQ(fresh.m_windows[m_windowId].m_relativeSHGC.x(), db.m_windows[m_windowId].m_relativeSHGC.x());
	EXPECT_EQ(fresh.m_shadingTypes[shadingId].m_z, 0.35);
	expectBuiltinFilesUnchanged(fresh);
}


/*! On a full disk the close says so and offers to stay: Cancel keeps the window, its edit and
	the old files; once there is room the close writes them; Close anyway leaves the old files. */
TEST_F(DatabasePersistenceTest, CloseOnAFullDiskShowsTheErrorAndKeepsTheUserFiles) {
	std::map<QString, QByteArray> before;
	for (const char * name : USER_FILES)
		before[name] = readBytes(m_userDir + "/" + name);
	auto expectOldFiles = [&]() {
		for (const char * name : USER_FILES)
			EXPECT_EQ(readBytes(m_userDir + "/" + name), before[name]) << name;
	};
	editRho(m_materialId, "1500");
	// no space at all, then space for less than a user file: only the final flush fails
	for (rlim_t limit : { rlim_t(0), rlim_t(100) }) {
		SCOPED_TRACE(limit);
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Cancel));
		bool accepted = true;
		{
			QtExt::FileSizeLimit full(limit);
			accepted = closeWindow();
		}
		EXPECT_FALSE(accepted) << "Cancel keeps the window";
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "Error saving user database");
		EXPECT_TRUE(driver.m_seen[0].m_text.contains("db_materials.xml': File too large")) << driver.m_seen[0].m_text.toStdString();
		expectOldFiles();
		EXPECT_EQ(m_window->database()->m_materials[m_materialId].m_rho, 1500);
	}
	// with room on the disk the edit reaches the file
	{
		Driver driver;
		EXPECT_TRUE(closeWindow());
		EXPECT_TRUE(driver.m_seen.empty());
	}
	RM::Database fresh;
	RM::UserDatabaseFiles(fresh).read();
	EXPECT_EQ(fresh.m_materials[m_materialId].m_rho, 1500);

	// Close anyway: the window closes, the files stay as they were
	for (const char * name : USER_FILES)
		before[name] = readBytes(m_userDir + "/" + name);
	editRho(m_materialId, "1600");
	Driver driver;
	driver.add(Driver::pressButton("Close anyway"));
	bool accepted = false;
	{
		QtExt::FileSizeLimit full(0);
		accepted = closeWindow();
	}
	EXPECT_TRUE(accepted);
	EXPECT_EQ(driver.m_seen.size(), 1u);
	expectOldFiles();
}


/*! A file system that refuses locks (ENOLCK): the close tells the refused lock with its reason,
	as the project's Save does, and the user chooses: Cancel keeps the window and its edit, Close
	anyway gives the edit up, Save writes without the lock. */
TEST_F(DatabasePersistenceTest, ALockTheFileSystemRefusesIsToldAtTheCloseAndWritingWithoutItIsTheUsersChoice) {
	struct RefusingLocks {
		RefusingLocks() : m_old(QtExt::WholeFileWriter::lockCall) {
			QtExt::WholeFileWriter::lockCall = [](int, int) { errno = ENOLCK; return -1; };
		}
		~RefusingLocks() { QtExt::WholeFileWriter::lockCall = m_old; }
		int (*m_old)(int, int);
	} refusing;
	const QByteArray before = readBytes(m_userDir + "/db_materials.xml");
	auto rhoInFiles = [&]() {
		RM::Database fresh;
		RM::UserDatabaseFiles(fresh).read();
		return fresh.m_materials[m_materialId].m_rho;
	};
	editRho(m_materialId, "1700");
	{
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Cancel));
		EXPECT_FALSE(closeWindow()) << "Cancel keeps the window";
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "File cannot be locked");
		EXPECT_TRUE(driver.m_seen[0].m_text.startsWith(QString("The user database in '%1' cannot be locked").arg(m_userDir)))
			<< driver.m_seen[0].m_text.toStdString();
		EXPECT_TRUE(driver.m_seen[0].m_text.contains("No locks available")) << driver.m_seen[0].m_text.toStdString();
		EXPECT_EQ(readBytes(m_userDir + "/db_materials.xml"), before);
		EXPECT_EQ(m_window->database()->m_materials[m_materialId].m_rho, 1700);
	}
	{
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Save));
		EXPECT_TRUE(closeWindow());
		EXPECT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(rhoInFiles(), 1700);
	}
	// a second window: Close anyway leaves the files as they are
	std::unique_ptr<RoomModelDialog> second(new RoomModelDialog);
	RM::Material * m = second->database()->material(m_materialId);
	ASSERT_NE(m, nullptr);
	m->m_rho = 1800;
	second->database()->setModified(true);
	Driver driver;
	driver.add(Driver::pressButton("Close anyway"));
	EXPECT_TRUE(closeWindow(*second));
	EXPECT_EQ(driver.m_seen.size(), 1u);
	EXPECT_EQ(rhoInFiles(), 1700);
}


/*! While another window holds the lock of the user folder, the close and the Load say what
	they wait for in a small progress dialog: Cancel stops the wait (and the close; the Load reads
	without the lock), a lock released meanwhile lets the close write. */
TEST_F(DatabasePersistenceTest, TheCloseTellsTheWaitForTheLockOfAnotherWindow) {
	LockHolder holder(m_userDir + "/" + RM::UserDatabaseFiles::LOCK_FILE);
	ASSERT_GE(holder.m_fd, 0);
	ASSERT_EQ(::flock(holder.m_fd, LOCK_EX), 0);
	editRho(m_materialId, "1900");

	QString label;
	auto readLabel = [&label](QWidget * w) {
		for (QLabel * l : w->findChildren<QLabel *>())
			label += l->text();
	};
	{
		Driver driver;
		driver.add([&](QWidget * w) { readLabel(w); Driver::pressButton("Cancel")(w); });
		driver.add(Driver::press(QDialogButtonBox::Cancel));
		EXPECT_FALSE(closeWindow());
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[0].m_title, "User database in use");
		EXPECT_TRUE(label.contains(m_userDir + "/db.lock")) << label.toStdString();
		EXPECT_TRUE(label.contains("at most 30 s")) << label.toStdString();
		EXPECT_EQ(driver.m_seen[1].m_title, "Error saving user database");
		EXPECT_TRUE(driver.m_seen[1].m_text.contains("you cancelled the wait")) << driver.m_seen[1].m_text.toStdString();
	}
	// a Load waits alike; Cancel reads the files without the lock and loads the project
	const QString project = m_dir + "/waits.rmxml";
	ASSERT_TRUE(m_window->project()->writeProjectFile(project, *m_window->database()));
	{
		Driver driver;
		driver.add(Driver::pressButton("Cancel"));
		EXPECT_TRUE(m_window->loadProject(project, false));
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "User database in use");
		EXPECT_EQ(m_window->database()->m_materials[m_materialId].m_rho, 1900) << "the edit stays";
	}
	// the other window finishes while the dialog is shown: the close writes
	Driver driver;
	driver.add([&](QWidget *) { ::flock(holder.m_fd, LOCK_UN); });
	EXPECT_TRUE(closeWindow());
	ASSERT_EQ(driver.m_seen.size(), 1u);
	EXPECT_EQ(driver.m_seen[0].m_title, "User database in use");
	RM::Database fresh;
	RM::UserDatabaseFiles(fresh).read();
	EXPECT_EQ(fresh.m_materials[m_materialId].m_rho, 1900);
}


/*! Cancel on the wait for the lock at the close: the box says that the user cancelled the wait for the
	lock another window or program holds and that nothing was written, no advice to free space; in
	English and German. */
TEST_F(DatabasePersistenceTest, TheBoxAfterCancellingTheWaitAtTheCloseSaysWhatHappened) {
	LockHolder holder(m_userDir + "/" + RM::UserDatabaseFiles::LOCK_FILE);
	ASSERT_GE(holder.m_fd, 0);
	const struct Case {
		const char *		m_lang;
		QLocale::Language	m_locale;
		const char *		m_cancel;
		const char *		m_said[3];
		const char *		m_advice;
		const char *		m_untrue[2];
	} cases[] = {
		{ "en", QLocale::English, "Cancel",
		  { "you cancelled the wait for its lock", "another Caldoryne window or another program",
			"The database files keep their old content." },
		  "once the other window or program has finished", { "free space", "held by another window," } },
		{ "de", QLocale::German, "Abbrechen",
		  { "Sie haben das Warten auf seine Sperre", "ein anderes Caldoryne-Fenster oder ein anderes Programm",
			"Die Datenbankdateien behalten ihren alten Inhalt." },
		  "sobald das andere Fenster oder Programm fertig ist", { "Speicherplatz", "free space" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		// the window starts before the other holds the lock
		::flock(holder.m_fd, LOCK_UN);
		useLanguage(c.m_lang, c.m_locale);
		ASSERT_EQ(::flock(holder.m_fd, LOCK_EX), 0);
		editRho(m_materialId, "1900");
		QString advice;
		Driver driver;
		driver.add(Driver::pressButton(c.m_cancel));
		driver.add(Driver::inspectThen([&advice](QWidget * w) {
			if (QMessageBox * box = qobject_cast<QMessageBox *>(w))
				advice = box->informativeText();
		}, Driver::press(QDialogButtonBox::Cancel)));
		EXPECT_FALSE(closeWindow());
		ASSERT_EQ(driver.m_seen.size(), 2u);
		const QString text = driver.m_seen[1].m_text;
		for (const char * said : c.m_said)
			EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said << "\n" << text.toStdString();
		EXPECT_TRUE(text.contains(m_userDir + "/db.lock")) << text.toStdString();
		EXPECT_TRUE(advice.contains(QString::fromUtf8(c.m_advice))) << advice.toStdString();
		for (const char * untrue : c.m_untrue)
			EXPECT_FALSE((text + advice).contains(QString::fromUtf8(untrue))) << untrue;
	}
	::flock(holder.m_fd, LOCK_UN);
	useLanguage("en", QLocale::English);
}


/*! A fault inside the Load's merge with the user files reaches the user as the Load's read error,
	not as a program error: no project is loaded, the window's tables and its edit stay. */
TEST_F(DatabasePersistenceTest, ALoadWhoseMergeFailsChangesNothingAndSaysWhy) {
	const QString project = m_dir + "/merge-fails.rmxml";
	ASSERT_TRUE(m_window->project()->writeProjectFile(project, *m_window->database()));
	editRho(m_materialId, "1700");
	struct FaultyLock {
		FaultyLock() : m_old(QtExt::WholeFileWriter::lockCall) {
			QtExt::WholeFileWriter::lockCall = [](int, int) -> int { throw std::runtime_error("planted fault"); };
		}
		~FaultyLock() { QtExt::WholeFileWriter::lockCall = m_old; }
		int (*m_old)(int, int);
	};
	Driver driver;
	driver.add(Driver::press(QDialogButtonBox::Ok));
	{
		FaultyLock faulty;
		EXPECT_FALSE(m_window->loadProject(project, false));
	}
	ASSERT_EQ(driver.m_seen.size(), 1u);
	EXPECT_EQ(driver.m_seen[0].m_title, "Read Error");
	EXPECT_TRUE(driver.m_seen[0].m_text.contains("could not be brought up to date")) << driver.m_seen[0].m_text.toStdString();
	EXPECT_TRUE(driver.m_seen[0].m_text.contains("planted fault")) << driver.m_seen[0].m_text.toStdString();
	EXPECT_NE(m_window->project()->m_projectFilePath, QFileInfo(project).absoluteFilePath());
	EXPECT_EQ(m_window->database()->m_materials[m_materialId].m_rho, 1700);
	// the close writes the edit
	EXPECT_TRUE(closeWindow());
	RM::Database fresh;
	RM::UserDatabaseFiles(fresh).read();
	EXPECT_EQ(fresh.m_materials[m_materialId].m_rho, 1700);
}


/*! Escape on the dialog of the wait for the lock, or closing it, ends the wait as Cancel does: the
	start shows its window without waiting out the longest wait, the close keeps the window and says
	that the wait was cancelled. */
TEST_F(DatabasePersistenceTest, EscapeOrClosingTheWaitDialogEndsTheWaitAtTheStartAndTheClose) {
	LockHolder holder(m_userDir + "/" + RM::UserDatabaseFiles::LOCK_FILE);
	ASSERT_GE(holder.m_fd, 0);
	ASSERT_EQ(::flock(holder.m_fd, LOCK_EX), 0);
	struct LongestWait {
		LongestWait() { RM::UserDatabaseFiles::s_lockWaitMs = 20000; }
		~LongestWait() { RM::UserDatabaseFiles::s_lockWaitMs = 30000; }
	} longestWait;
	struct Way {
		const char *		m_what;
		Driver::Action		m_end;
		double				m_rho;
	};
	const Way ways[] = {
		{ "Escape", [](QWidget * w) { QTest::keyClick(w, Qt::Key_Escape); }, 1234 },
		{ "closed", [](QWidget * w) { w->close(); }, 1235 },
	};
	for (const Way & way : ways) {
		SCOPED_TRACE(way.m_what);
		std::unique_ptr<RoomModelDialog> started;
		{
			Driver driver;
			driver.add(way.m_end);
			QElapsedTimer waited;
			waited.start();
			started.reset(new RoomModelDialog);
			// a bound of a hang, far below the longest wait
			EXPECT_LT(waited.elapsed(), RM::UserDatabaseFiles::s_lockWaitMs / 2);
			ASSERT_EQ(driver.m_seen.size(), 1u);
			EXPECT_EQ(driver.m_seen[0].m_title, "User database in use");
			EXPECT_NE(started->database()->material(m_materialId), nullptr) << "read without the lock";
		}
		RM::Material * m = started->database()->material(m_materialId);
		ASSERT_NE(m, nullptr);
		m->m_rho = way.m_rho;
		started->database()->setModified(true);
		Driver driver;
		driver.add(way.m_end);
		driver.add(Driver::press(QDialogButtonBox::Cancel));
		EXPECT_FALSE(closeWindow(*started)) << "the window stays";
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[0].m_title, "User database in use");
		EXPECT_EQ(driver.m_seen[1].m_title, "Error saving user database");
		EXPECT_TRUE(driver.m_seen[1].m_text.contains("you cancelled the wait")) << driver.m_seen[1].m_text.toStdString();
		// the other window done, the close writes
		::flock(holder.m_fd, LOCK_UN);
		EXPECT_TRUE(closeWindow(*started));
		RM::Database fresh;
		RM::UserDatabaseFiles(fresh).read();
		EXPECT_EQ(fresh.m_materials[m_materialId].m_rho, way.m_rho);
		ASSERT_EQ(::flock(holder.m_fd, LOCK_EX), 0);
	}
}


/*! The four files are replaced as a set: one that cannot be written keeps the others old too. */
TEST_F(DatabasePersistenceTest, FailingUserFileKeepsAllFilesOldAndCancelKeepsTheEdits) {
	const QString shadingFile = m_userDir + "/db_shadingTypes.xml";
	QFile::remove(shadingFile);
	ASSERT_TRUE(QDir().mkpath(shadingFile));
	editRho(m_materialId, "1500");
	DBPageBase * shading = page(RoomModelDialog::PageShadingTypes);
	shading->addButton()->click();
	std::map<QString, QByteArray> before;
	for (const char * name : USER_FILES)
		before[name] = readBytes(m_userDir + "/" + name);
	// an edited project: the close would ask whether to save it, but Cancel stops it first
	m_window->buttonBar()->toolButtonEditRoom->click();
	GuiTest::typeAndReturn(m_window->inputPage(RoomModelDialog::TabGeometry)->findChild<QLineEdit *>("lineEditArea"), "31");
	ASSERT_TRUE(m_window->isProjectModified());

	Driver driver;
	driver.add(Driver::press(QDialogButtonBox::Cancel));
	EXPECT_FALSE(closeWindow());
	ASSERT_EQ(driver.m_seen.size(), 1u);
	EXPECT_EQ(driver.m_seen[0].m_title, "Error saving user database");

	// the window keeps its edits, every file its old content
	EXPECT_EQ(m_window->database()->m_materials[m_materialId].m_rho, 1500);
	EXPECT_EQ(QLocale().toDouble(page(RoomModelDialog::PageMaterials)->findChild<QLineEdit *>("lineEditRho")->text()), 1500);
	EXPECT_TRUE(m_window->isProjectModified());
	EXPECT_TRUE(QFileInfo(shadingFile).isDir());
	for (const char * name : USER_FILES)
		EXPECT_EQ(readBytes(m_userDir + "/" + name), before[name]) << name;
	EXPECT_TRUE(QDir(m_userDir).entryList(QStringList{"*.xml.*", "*tmp"}, QDir::Files | QDir::Hidden).isEmpty())
		<< "no half-written file left";

	// the folder gone, the next close writes all files
	QDir(shadingFile).removeRecursively();
	driver.add(Driver::press(QDialogButtonBox::Discard));
	EXPECT_TRUE(closeWindow());
	RM::Database fresh;
	RM::UserDatabaseFiles(fresh).read();
	EXPECT_EQ(fresh.m_materials[m_materialId].m_rho, 1500);
	EXPECT_EQ(userIds(fresh.m_constructions), std::set<unsigned int>{m_constructionId});
	EXPECT_EQ(userIds(fresh.m_windows), std::set<unsigned int>{m_windowId});
	EXPECT_EQ(fresh.m_shadingTypes.size(), m_window->database()->m_shadingTypes.size());
}


/*! Two windows on one user data folder, both open from the start, close one after the other:
	neither drops what the other added, changed or removed, and an item both changed is kept
	twice under distinct names. */
class TwoWindowsTest : public DatabasePersistenceTest {
protected:
	/*! What a window does to the user database. */
	enum Step { Idle, AddProbeA, AddProbeB, EditRho1500, EditRho1600, RemoveWindow };

	void act(RoomModelDialog & w, Step step) {
		DBPageBase * materials = pageOf(w, RoomModelDialog::PageMaterials);
		switch (step) {
			case Idle: break;
			case AddProbeA:
			case AddProbeB:
				materials->addButton()->click();
				typeInto(materials, "lineEditNameEn", step == AddProbeA ? "Probe A" : "Probe B");
				break;
			case EditRho1500:
			case EditRho1600:
				ASSERT_TRUE(GuiTest::selectRowOfId(materials->tableView(), m_materialId));
				typeInto(materials, "lineEditRho", step == EditRho1500 ? "1500" : "1600");
				break;
			case RemoveWindow: {
				DBPageBase * windows = pageOf(w, RoomModelDialog::PageWindows);
				ASSERT_TRUE(GuiTest::selectRowOfId(windows->tableView(), m_windowId));
				windows->removeButton()->click();
				break;
			}
		}
	}

	/*! Name -> rho of the user materials the material page of the current window lists. */
	std::map<QString, double> listedUserMaterials() {
		std::map<QString, double> listed;
		const RM::Database & db = *m_window->database();
		QAbstractItemModel * model = page(RoomModelDialog::PageMaterials)->tableView()->model();
		for (int r = 0; r < model->rowCount(); ++r) {
			const unsigned int id = model->index(r, 0).data(Qt::UserRole).toUInt();
			if (id > USER_ID_START)
				listed[model->index(r, 2).data().toString()] = db.m_materials.at(id).m_rho;
		}
		return listed;
	}
};


TEST_F(TwoWindowsTest, NoWindowDropsWhatTheOtherDid) {
	const double seededRho = m_window->database()->m_materials[m_materialId].m_rho;
	struct Case {
		const char *				m_name;
		Step						m_first;
		Step						m_second;
		std::map<QString, double>	m_materials;
		bool						m_windowKept;
		/*! The name the second close tells of, under which the first window's version is kept. */
		const char *				m_told;
	};
	const Case cases[] = {
		{ "A adds, B idle", AddProbeA, Idle, { { "Own plaster", seededRho }, { "Probe A", 0 } }, true, nullptr },
		{ "A adds, B adds", AddProbeA, AddProbeB, { { "Own plaster", seededRho }, { "Probe A", 0 }, { "Probe B", 0 } }, true,
		  nullptr },
		{ "A edits, B removes another", EditRho1500, RemoveWindow, { { "Own plaster", 1500 } }, false, nullptr },
		{ "both edit one", EditRho1500, EditRho1600, { { "Own plaster", 1600 }, { "Own plaster (2)", 1500 } }, true,
		  "Own plaster (2)" },
	};
	std::map<QString, QByteArray> seeded;
	for (const char * name : USER_FILES)
		seeded[name] = readBytes(m_userDir + "/" + name);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		for (const auto & f : seeded)
			ASSERT_TRUE(QtExt::WholeFileWriter::writeFile(m_userDir + "/" + f.first, f.second));
		createWindow();
		std::unique_ptr<RoomModelDialog> second(new RoomModelDialog);
		act(*m_window, c.m_first);
		act(*second, c.m_second);
		Driver driver;
		EXPECT_TRUE(closeWindow());
		EXPECT_TRUE(driver.m_seen.empty()) << "the first close has nothing to tell";
		if (c.m_told != nullptr)
			driver.add(Driver::press(QDialogButtonBox::Ok));
		EXPECT_TRUE(closeWindow(*second));
		if (c.m_told != nullptr) {
			ASSERT_EQ(driver.m_seen.size(), 1u);
			EXPECT_EQ(driver.m_seen[0].m_title, "User database");
			EXPECT_TRUE(driver.m_seen[0].m_text.contains(c.m_told)) << driver.m_seen[0].m_text.toStdString();
		}
		else
			EXPECT_TRUE(driver.m_seen.empty());
		second.reset();

		// the next start lists them
		createWindow();
		std::map<QString, double> listed = listedUserMaterials();
		// a new material's density is the editor's default: only its name counts
		for (auto & l : listed)
			if (l.first.startsWith("Probe"))
				l.second = 0;
		EXPECT_EQ(listed, c.m_materials);
		EXPECT_EQ(m_window->database()->m_windows.count(m_windowId), c.m_windowKept ? 1u : 0u);
		EXPECT_EQ(m_window->database()->m_constructions.at(m_constructionId).m_materialIds,
				  std::vector<unsigned int>{m_materialId});
	}
}


/*! A used material edited, the project discarded at close: the next start adds the project's
	versions as copies, says so in the window and names them after the project file (whatever
	characters its name holds); a second Load, a Save and further starts add no further copy. */
TEST_F(DatabasePersistenceTest, DiscardedProjectBringsItsItemsBackAsNamedCopies) {
	std::map<QString, QByteArray> seeded;
	for (const char * name : USER_FILES)
		seeded[name] = readBytes(m_userDir + "/" + name);
	for (const QString & fileName : { QString("own-wall.rmxml"), QString("Raum 1: S\u00fcd.rmxml"),
									  QString("office 10:30 | b.rmxml") })
	{
		SCOPED_TRACE(fileName.toStdString());
		for (const auto & f : seeded)
			ASSERT_TRUE(QtExt::WholeFileWriter::writeFile(m_userDir + "/" + f.first, f.second));
		GuiTest::clearSettings();
		createWindow();
		RM::Room & room = *m_window->project();
		if (room.m_constructions.empty())
			room.m_constructions.resize(1);
		room.m_constructions[0].m_constructionId = m_constructionId;
		const QString projectFile = m_dir + "/" + fileName;
		{
			Driver driver;
			driver.add(Driver::chooseFile(projectFile));
			driver.add(Driver::press(QDialogButtonBox::Ok));
			m_window->buttonBar()->toolButtonSave->click();
			ASSERT_EQ(driver.pending(), 0);
		}
		ASSERT_FALSE(m_window->isProjectModified());
		m_window->buttonBar()->toolButtonEditMaterials->click();
		DBPageBase * materials = page(RoomModelDialog::PageMaterials);
		select(materials, m_materialId);
		typeInto(materials, "lineEditLambda", "0.02");
		ASSERT_EQ(m_window->database()->m_materials[m_materialId].m_lambda, 0.02);
		QApplication::processEvents();
		ASSERT_TRUE(m_window->windowTitle().endsWith("*")) << m_window->windowTitle().toStdString();
		{
			Driver driver;
			driver.add(Driver::press(QDialogButtonBox::Discard));
			EXPECT_TRUE(closeWindow());
			EXPECT_EQ(driver.pending(), 0);
		}

		auto userNames = [&](RoomModelDialog::Page p) {
			std::multiset<QString> names;
			QAbstractItemModel * model = page(p)->tableView()->model();
			for (int r = 0; r < model->rowCount(); ++r)
				if (model->index(r, 0).data(Qt::UserRole).toUInt() > USER_ID_START)
					names.insert(model->index(r, 2).data().toString());
			return names;
		};
		const std::multiset<QString> materialNames{ "Own plaster", "Own plaster (" + fileName + ")" };
		const std::multiset<QString> constructionNames{ "Own wall", "Own wall (" + fileName + ")" };
		auto expectOneCopyEach = [&]() {
			EXPECT_EQ(userNames(RoomModelDialog::PageMaterials), materialNames);
			EXPECT_EQ(userNames(RoomModelDialog::PageConstructions), constructionNames);
			const unsigned int used = m_window->project()->m_constructions[0].m_constructionId;
			EXPECT_NE(used, m_constructionId);
			EXPECT_EQ(m_window->database()->m_constructions.at(used).name(), "Own wall (" + fileName + ")");
		};

		createWindow();
		QLabel * notice = m_window->findChild<QLabel *>("copiesLabel");
		ASSERT_NE(notice, nullptr);
		EXPECT_TRUE(notice->isVisible());
		EXPECT_TRUE(notice->text().contains("Own plaster (" + fileName + ")")) << notice->text().toStdString();
		EXPECT_TRUE(notice->text().contains("Own wall (" + fileName + ")")) << notice->text().toStdString();
		expectOneCopyEach();
		EXPECT_FALSE(m_window->isProjectModified());

		// the same file again, then saved and loaded: the copies are recognised
		for (const char * step : { "load", "save", "load" }) {
			SCOPED_TRACE(step);
			Driver driver;
			if (std::string(step) == "load") {
				driver.add(Driver::chooseFile(projectFile));
				m_window->buttonBar()->toolButtonLoad->click();
				EXPECT_FALSE(notice->isVisible());
			}
			else {
				driver.add(Driver::chooseFile(projectFile));
				driver.add(Driver::press(QDialogButtonBox::Ok));
				m_window->buttonBar()->toolButtonSave->click();
			}
			EXPECT_EQ(driver.pending(), 0);
			expectOneCopyEach();
		}
		// the next starts reopen the project and find the copies under their names
		for (int start = 0; start < 2; ++start) {
			Driver driver;
			EXPECT_TRUE(closeWindow());
			createWindow();
			EXPECT_TRUE(driver.m_seen.empty());
			notice = m_window->findChild<QLabel *>("copiesLabel");
			ASSERT_NE(notice, nullptr);
			EXPECT_FALSE(notice->isVisible());
			expectOneCopyEach();
		}
		// the copy is renamed as any item: " 2" typed after its name is taken, whatever
		// characters the file's name gave it, and kept over the next start
		const QString copy = "Own plaster (" + fileName + ")";
		unsigned int copyId = 0;
		for (const auto & e : m_window->database()->m_materials)
			if (e.second.name() == copy)
				copyId = e.first;
		ASSERT_NE(copyId, 0u);
		m_window->buttonBar()->toolButtonEditMaterials->click();
		DBPageBase * materialPage = page(RoomModelDialog::PageMaterials);
		select(materialPage, copyId);
		QLineEdit * name = materialPage->findChild<QLineEdit *>("lineEditNameEn");
		ASSERT_EQ(name->text(), copy);
		name->setFocus();
		QTest::keyClick(name, Qt::Key_End);
		GuiTest::typeKeys(name, " 2");
		EXPECT_FALSE(QtExt::RefusedInput::looksRefused(name));
		QTest::keyClick(name, Qt::Key_Return);
		EXPECT_EQ(m_window->database()->m_materials.at(copyId).name(), copy + " 2");
		EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
		{
			// the project embeds the renamed item: the close offers to save it
			Driver driver;
			driver.add(Driver::press(QDialogButtonBox::Discard));
			EXPECT_TRUE(closeWindow());
			EXPECT_EQ(driver.pending(), 0);
		}
		createWindow();
		ASSERT_EQ(m_window->database()->m_materials.count(copyId), 1u);
		EXPECT_EQ(m_window->database()->m_materials.at(copyId).name(), copy + " 2");
	}
}


/*! A value typed but not confirmed with Return is stored before the window closes, starts a
	new project or loads one. */
TEST_F(DatabasePersistenceTest, UnconfirmedEditIsKeptAtCloseNewAndLoad) {
	struct Case { const char * action; QString rho; };
	const Case cases[] = { { "new", "2020" }, { "load", "2121" }, { "close", "2222" } };
	m_window->resize(1280, 720);
	ASSERT_TRUE(GuiTest::showActive(m_window.get()));
	ButtonBar * bar = m_window->buttonBar();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.action);
		// the answered dialog of the case before may leave no active window behind
		QApplication::setActiveWindow(m_window.get());
		bar->toolButtonEditMaterials->click();
		DBPageBase * pg = page(RoomModelDialog::PageMaterials);
		select(pg, m_materialId);
		QLineEdit * rho = pg->findChild<QLineEdit *>("lineEditRho");
		ASSERT_NE(rho, nullptr);
		QTest::mouseClick(rho, Qt::LeftButton);
		ASSERT_TRUE(rho->hasFocus());
		rho->selectAll();
		QTest::keyClick(rho, Qt::Key_Backspace);
		QTest::keyClicks(rho, c.rho);
		Driver driver;
		const QString action = c.action;
		// the database is no part of the project: New and close ask nothing
		if (action == "new") {
			bar->toolButtonNew->click();
		}
		else if (action == "load") {
			driver.add(Driver::reject());
			bar->toolButtonLoad->click();
		}
		else {
			EXPECT_TRUE(closeWindow());
		}
		EXPECT_EQ(driver.pending(), 0);
		EXPECT_EQ(m_window->database()->m_materials[m_materialId].m_rho, c.rho.toDouble());
	}
	RM::Database fresh;
	RM::UserDatabaseFiles(fresh).read();
	EXPECT_EQ(fresh.m_materials[m_materialId].m_rho, 2222);
}


/*! At the smallest window size the material table shows every value column and the
	material selector every built-in name whole. */
TEST_F(DatabasePersistenceTest, MaterialTableAndSelectorFitTheSmallestWindow) {
	m_window->resize(1280, 720);
	ASSERT_TRUE(GuiTest::showActive(m_window.get()));
	ButtonBar * bar = m_window->buttonBar();
	bar->toolButtonEditMaterials->click();
	QApplication::processEvents();
	QTableView * materials = page(RoomModelDialog::PageMaterials)->tableView();
	const QHeaderView * header = materials->horizontalHeader();
	EXPECT_LE(header->sectionViewportPosition(9) + header->sectionSize(9), materials->viewport()->width());
	EXPECT_GE(header->sectionSize(2), 8 * materials->fontMetrics().averageCharWidth()) << "a name column remains";
	const QModelIndex first = materials->model()->index(0, 2);
	EXPECT_EQ(first.data(Qt::ToolTipRole).toString(), first.data().toString()) << "cut names show in the tool tip";

	bar->toolButtonEditConstructions->click();
	DBPageBase * constructions = page(RoomModelDialog::PageConstructions);
	constructions->addButton()->click();
	QTableWidget * layers = constructions->findChild<QTableWidget *>("tableWidget");
	ASSERT_NE(layers, nullptr);
	ASSERT_EQ(layers->rowCount(), 1);
	layers->edit(layers->model()->index(0, 0));
	MaterialSelectorWidget * selector = layers->viewport()->findChild<MaterialSelectorWidget *>();
	ASSERT_NE(selector, nullptr);
	QApplication::processEvents();
	QTableView * view = selector->tableView();
	int widest = 0;
	for (const auto & m : m_window->database()->m_materials)
		if (m.second.m_builtin)
			widest = std::max(widest, view->fontMetrics().horizontalAdvance(m.second.name()));
	const QHeaderView * selectorHeader = view->horizontalHeader();
	EXPECT_GE(selectorHeader->sectionSize(2), widest);
	EXPECT_LE(selectorHeader->sectionPosition(2) + selectorHeader->sectionSize(2), view->viewport()->width());
	constructions->removeButton()->click();
}

/*! Windows that share the user files: a project of "Own wall", Save, Load and the material lists. */
class SharedUserFilesWindowTest : public DatabasePersistenceTest {
protected:
	void editLambda(RoomModelDialog & w, const QString & text) {
		w.buttonBar()->toolButtonEditMaterials->click();
		DBPageBase * materials = pageOf(w, RoomModelDialog::PageMaterials);
		ASSERT_TRUE(GuiTest::selectRowOfId(materials->tableView(), m_materialId));
		typeInto(materials, "lineEditLambda", text);
	}

	void addMaterial(RoomModelDialog & w, const QString & name) {
		w.buttonBar()->toolButtonEditMaterials->click();
		DBPageBase * materials = pageOf(w, RoomModelDialog::PageMaterials);
		materials->addButton()->click();
		typeInto(materials, "lineEditNameEn", name);
	}

	static void saveAs(RoomModelDialog & w, const QString & path) {
		Driver driver;
		driver.add(Driver::chooseFile(path));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		w.buttonBar()->toolButtonSave->click();
		EXPECT_EQ(driver.pending(), 0);
	}

	static void load(RoomModelDialog & w, const QString & path) {
		Driver driver;
		driver.add(Driver::chooseFile(path));
		w.buttonBar()->toolButtonLoad->click();
		EXPECT_EQ(driver.pending(), 0);
	}

	/*! Saves the project P of one surface with "Own wall" and closes; the next windows reopen it. */
	QString makeProject() {
		RM::Room & room = *m_window->project();
		if (room.m_constructions.empty())
			room.m_constructions.resize(1);
		room.m_constructions[0].m_constructionId = m_constructionId;
		const QString path = m_dir + "/P.rmxml";
		saveAs(*m_window, path);
		EXPECT_TRUE(closeWindow(*m_window));
		return path;
	}

	/*! Name -> lambda of the user materials the window's material page lists. */
	static std::multimap<QString, double> userMaterialLambdas(RoomModelDialog & w) {
		std::multimap<QString, double> listed;
		QAbstractItemModel * model = pageOf(w, RoomModelDialog::PageMaterials)->tableView()->model();
		for (int r = 0; r < model->rowCount(); ++r) {
			const unsigned int id = model->index(r, 0).data(Qt::UserRole).toUInt();
			if (id > RM::Database::USER_ID_START)
				listed.insert({ model->index(r, 2).data().toString(), w.database()->m_materials.at(id).m_lambda });
		}
		return listed;
	}

	/*! The material of the first surface's construction type. */
	static const RM::Material * usedMaterial(RoomModelDialog & w) {
		const RM::ConstructionType * ct = w.database()->constructionType(w.project()->m_constructions[0].m_constructionId);
		return ct == nullptr || ct->m_materialIds.empty() ? nullptr : w.database()->material(ct->m_materialIds[0]);
	}

};


/*! Every user file emptied by hand while the window is open (a restore gone wrong): the close
	tells each with its copy in one box. So many notices would make the box taller than the
	screen, its OK button below the screen's edge: the text scrolls and the button stays on the
	screen. One notice alone is shown as it is. */
TEST_F(SharedUserFilesWindowTest, ManyNoticesScrollAndLeaveTheButtonOnTheScreen) {
	const QStringList files = QDir(m_userDir).entryList({ "db_*.xml" }, QDir::Files);
	ASSERT_GE(files.size(), 4);
	struct Case {
		const char *	m_name;
		QStringList		m_emptied;
		bool			m_scrolls;
	};
	const Case cases[] = {
		{ "one file", files.mid(0, 1), false },
		{ "every file", files, true },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		createWindow();
		for (const QString & name : c.m_emptied)
			ASSERT_TRUE(GuiTest::writeBytes(m_userDir + "/" + name, QByteArray()));
		bool scrolls = false;
		QString text;
		Driver driver;
		driver.add(Driver::inspectThen([&](QWidget * w) {
			QMessageBox * box = qobject_cast<QMessageBox *>(w);
			ASSERT_NE(box, nullptr);
			text = box->text();
			scrolls = box->findChild<QScrollArea *>() != nullptr;
			const QRect screen = box->screen()->availableGeometry();
			EXPECT_LE(box->frameGeometry().height(), screen.height());
			QAbstractButton * ok = box->button(QMessageBox::Ok);
			ASSERT_NE(ok, nullptr);
			const QRect button(ok->mapToGlobal(QPoint(0, 0)), ok->size());
			EXPECT_TRUE(screen.contains(button)) << button.bottom() << " below " << screen.bottom();
		}, Driver::press(QDialogButtonBox::Ok)));
		EXPECT_TRUE(closeWindow(*m_window));
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "User database");
		EXPECT_EQ(scrolls, c.m_scrolls);
		for (const QString & name : c.m_emptied)
			EXPECT_TRUE(text.contains(QDir::toNativeSeparators(m_userDir + "/" + name))) << name.toStdString();
	}
}


/*! A user file cut short, broken or emptied by hand while the window is open: the close keeps
	the entries the window holds, keeps a copy of the damaged file and says so. */
TEST_F(SharedUserFilesWindowTest, DamagedFileWhileOpenKeepsTheWindowsEntries) {
	const QString file = m_userDir + "/db_materials.xml";
	const QByteArray seeded = GuiTest::readBytes(file);
	QByteArray whole = seeded;
	QByteArray more;
	for (int i = 1; i <= 5; ++i)
		more += QString("<Material id=\"%1\" name=\"H%2\" lambda=\"0.5\" rho=\"1000\" cT=\"1000\"/>\n")
				.arg(20000 + i).arg(i).toUtf8();
	whole.replace("</MaterialList>", more + "</MaterialList>");
	struct Case {
		const char *	m_name;
		QByteArray		m_damaged;
	};
	const Case cases[] = {
		{ "cut before H3", whole.left(whole.indexOf("<Material id=\"20003\"") + 15) },
		{ "XML error in H2's name", QByteArray(whole).replace("name=\"H2\"", "name=\"H<2\"") },
		{ "emptied", QByteArray() },
	};
	const std::set<QString> expected{ "Own plaster", "H1", "H2", "H3", "H4", "H5", "NEW" };
	int copyNumber = 0;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		// each damage keeps a copy of its own
		const QString copy = ++copyNumber == 1 ? file + ".bak" : QString("%1.%2.bak").arg(file).arg(copyNumber);
		ASSERT_TRUE(GuiTest::writeBytes(file, whole));
		createWindow();
		ASSERT_TRUE(GuiTest::writeBytes(file, c.m_damaged));
		addMaterial(*m_window, "NEW");
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Ok));
		EXPECT_TRUE(closeWindow(*m_window));
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "User database");
		EXPECT_TRUE(driver.m_seen[0].m_text.contains(QDir::toNativeSeparators(copy)))
				<< driver.m_seen[0].m_text.toStdString();
		EXPECT_EQ(GuiTest::readBytes(copy), c.m_damaged);

		createWindow();
		std::set<QString> names;
		for (const auto & m : userMaterialLambdas(*m_window))
			names.insert(m.first);
		EXPECT_EQ(names, expected);
	}
}


/*! A damaged user file is told once: not again at each Load (nor at the close) while it stays as
	it is; a new damage is told again. */
TEST_F(SharedUserFilesWindowTest, ADamagedFileIsToldOncePerDamage) {
	const QString p = makeProject();
	createWindow();
	const QString file = m_userDir + "/db_materials.xml";
	const QByteArray whole = GuiTest::readBytes(file);
	ASSERT_TRUE(GuiTest::writeBytes(file, QByteArray(whole).replace("name=\"", "name=\"<")));
	auto boxesOfALoad = [&]() {
		Driver driver;
		driver.setFallback(Driver::reject());
		driver.add(Driver::chooseFile(p));
		m_window->buttonBar()->toolButtonLoad->click();
		std::vector<Driver::Seen> boxes;
		for (const Driver::Seen & seen : driver.m_seen)
			if (seen.m_title == "User database")
				boxes.push_back(seen);
		return boxes;
	};
	std::vector<Driver::Seen> boxes = boxesOfALoad();
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_TRUE(boxes[0].m_text.contains(QDir::toNativeSeparators(file + ".bak"))) << boxes[0].m_text.toStdString();
	for (int i = 0; i < 3; ++i)
		EXPECT_TRUE(boxesOfALoad().empty()) << "Load " << i + 2;
	// another damage: told
	ASSERT_TRUE(GuiTest::writeBytes(file, whole.left(whole.size() / 2)));
	boxes = boxesOfALoad();
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_TRUE(boxes[0].m_text.contains(QDir::toNativeSeparators(file + ".2.bak"))) << boxes[0].m_text.toStdString();
	EXPECT_TRUE(boxesOfALoad().empty());
	// the close mends the file without telling the damage a third time
	Driver driver;
	EXPECT_TRUE(closeWindow(*m_window));
	EXPECT_TRUE(driver.m_seen.empty()) << driver.m_seen[0].m_text.toStdString();
	EXPECT_EQ(GuiTest::readBytes(file), whole);
}


/*! Two windows change one used material and close: the second close names the version of the
	first it kept under " (2)", and each project meets the version it was saved with as one
	item, not as a further copy. */
TEST_F(SharedUserFilesWindowTest, VersionSetAsideIsToldAndMetAgainByItsProject) {
	const QString p = makeProject();
	createWindow();
	std::unique_ptr<RoomModelDialog> b(new RoomModelDialog);
	ASSERT_EQ(m_window->project()->m_projectFilePath, p);
	editLambda(*m_window, "0.03");
	editLambda(*b, "0.05");
	saveAs(*m_window, p);
	{
		Driver driver;
		EXPECT_TRUE(closeWindow(*m_window));
		EXPECT_TRUE(driver.m_seen.empty());
	}
	const QString p2 = m_dir + "/P2.rmxml";
	saveAs(*b, p2);
	{
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Ok));
		EXPECT_TRUE(closeWindow(*b));
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "User database");
		EXPECT_TRUE(driver.m_seen[0].m_text.contains("Own plaster (2)")) << driver.m_seen[0].m_text.toStdString();
	}
	b.reset();

	// the next start reopens P2, then P is loaded
	const std::multimap<QString, double> both{ { "Own plaster", 0.05 }, { "Own plaster (2)", 0.03 } };
	createWindow();
	ASSERT_EQ(m_window->project()->m_projectFilePath, p2);
	for (const auto & project : { std::make_pair(p2, "Own plaster"), std::make_pair(p, "Own plaster (2)") }) {
		SCOPED_TRACE(project.first.toStdString());
		if (project.first == p)
			load(*m_window, p);
		EXPECT_EQ(userMaterialLambdas(*m_window), both);
		const RM::Material * used = usedMaterial(*m_window);
		ASSERT_NE(used, nullptr);
		EXPECT_EQ(used->name(), project.second);
	}
}


/*! Two windows add a material of one name with other values, under two ids: the second close
	keeps its own under " (2)" and says so; the next window lists both. */
TEST_F(SharedUserFilesWindowTest, TwoMaterialsOfOneNameAddedByTwoWindowsAreToldApart) {
	createWindow();
	std::unique_ptr<RoomModelDialog> b(new RoomModelDialog);
	addMaterial(*m_window, "Brick");
	typeInto(pageOf(*m_window, RoomModelDialog::PageMaterials), "lineEditLambda", "0.7");
	addMaterial(*b, "Other");
	addMaterial(*b, "Brick");
	typeInto(pageOf(*b, RoomModelDialog::PageMaterials), "lineEditLambda", "0.9");
	{
		Driver driver;
		EXPECT_TRUE(closeWindow(*m_window));
		EXPECT_TRUE(driver.m_seen.empty());
	}
	{
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Ok));
		EXPECT_TRUE(closeWindow(*b));
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "User database");
		EXPECT_TRUE(driver.m_seen[0].m_text.contains("Brick (2)")) << driver.m_seen[0].m_text.toStdString();
	}
	b.reset();
	createWindow();
	const std::multimap<QString, double> listed = userMaterialLambdas(*m_window);
	std::multimap<QString, double> bricks;
	for (const auto & m : listed)
		if (m.first.startsWith("Brick"))
			bricks.insert(m);
	EXPECT_EQ(bricks, (std::multimap<QString, double>{ { "Brick", 0.7 }, { "Brick (2)", 0.9 } }));
	EXPECT_EQ(listed.count("Other"), 1u);
}


/*! A Load meets the user files as they are now: the project another window saved and closed
	since this one started brings no copy of its items, and the close keeps one of each. */
TEST_F(SharedUserFilesWindowTest, LoadMergesAgainstTheFilesAsTheyAreNow) {
	makeProject();
	createWindow();
	std::unique_ptr<RoomModelDialog> f(new RoomModelDialog);
	editLambda(*f, "0.07");
	const QString q = m_dir + "/Q.rmxml";
	saveAs(*f, q);
	EXPECT_TRUE(closeWindow(*f));
	f.reset();

	load(*m_window, q);
	QLabel * copies = m_window->findChild<QLabel *>("copiesLabel");
	ASSERT_NE(copies, nullptr);
	EXPECT_FALSE(copies->isVisible()) << copies->text().toStdString();
	const std::multimap<QString, double> one{ { "Own plaster", 0.07 } };
	EXPECT_EQ(userMaterialLambdas(*m_window), one);
	Driver driver;
	EXPECT_TRUE(closeWindow(*m_window));
	EXPECT_TRUE(driver.m_seen.empty());
	createWindow();
	EXPECT_EQ(userMaterialLambdas(*m_window), one);
}

/*! Program processes on one user folder with thousands of user materials, each with a
	material of its own, close within a millisecond of each other, as at the end of a desktop
	session: every material reaches the file, and no close has anything to report. */
TEST_F(SharedUserFilesWindowTest, ProcessesClosingTogetherKeepEveryNewMaterial) {
	const QString home = m_dir + "/home";
	const QString userDir = home + "/AppData/Roaming/Caldoryne";
	QByteArray many = "<?xml version=\"1.0\"?>\n<MaterialList>\n";
	for (int i = 1; i <= 3000; ++i)
		many += QString("<Material id=\"%1\" name=\"Stored %2\" lambda=\"0.5\" rho=\"1000\" cT=\"1000\"/>\n")
				.arg(20000 + i).arg(i).toUtf8();
	many += "</MaterialList>\n";
	const QStringList names{ "Together A", "Together B", "Together C" };
	for (int trial = 0; trial < 3; ++trial) {
		SCOPED_TRACE(trial);
		QDir(home).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(userDir));
		ASSERT_TRUE(GuiTest::writeBytes(userDir + "/db_materials.xml", many));
		std::vector<std::unique_ptr<QProcess>> children;
		for (const QString & name : names) {
			children.emplace_back(new QProcess);
			children.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
			children.back()->setStandardOutputFile(QProcess::nullDevice());
			children.back()->start(QCoreApplication::applicationFilePath(), { "--shared-user-window", home, name });
		}
		QElapsedTimer waited;
		waited.start();
		auto allReady = [&]() {
			for (const QString & name : names)
				if (!QFile::exists(home + "/ready-" + name))
					return false;
			return true;
		};
		while (!allReady() && waited.elapsed() < 120000)
			QTest::qWait(20);
		ASSERT_TRUE(allReady());
		ASSERT_TRUE(GuiTest::writeBytes(home + "/go", QByteArray()));
		for (const std::unique_ptr<QProcess> & child : children) {
			ASSERT_TRUE(child->waitForFinished(120000));
			EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
			EXPECT_EQ(child->exitCode(), 0);
		}
		RM::Database fresh;
		fresh.setDirectories(QString(), userDir);
		RM::UserDatabaseFiles(fresh).read();
		std::set<QString> found;
		for (const auto & m : fresh.m_materials)
			if (!m.second.m_builtin)
				found.insert(m.second.name());
		EXPECT_EQ(found.size(), 3000u + names.size());
		for (const QString & name : names)
			EXPECT_EQ(found.count(name), 1u) << name.toStdString();
	}
}

} // namespace


/*! User files written by hand: materials M1 (lambda 0.1) and M2 (0.2), a construction type C2 of M2. */
class HandWrittenUserFilesTest : public SharedUserFilesWindowTest {
protected:
	static QByteArray materialsFile(const QByteArray & entries) {
		return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MaterialList>\n" + entries + "</MaterialList>\n";
	}

	static QByteArray material(unsigned int id, const QString & name, double lambda) {
		return QString("<Material id=\"%1\" name=\"%2\" lambda=\"%3\" rho=\"1000\" cT=\"1000\"/>\n")
				.arg(id).arg(name).arg(lambda).toUtf8();
	}

	void writeM1M2C2() {
		ASSERT_TRUE(GuiTest::writeBytes(m_userDir + "/db_materials.xml",
										materialsFile(material(10001, "M1", 0.1) + material(10002, "M2", 0.2))));
		ASSERT_TRUE(GuiTest::writeBytes(m_userDir + "/db_constructions.xml",
			"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ConstructionTypeList>\n"
			"<ConstructionType name=\"C2\" id=\"10001\"><Layers><Layer materialId=\"10002\" d=\"0.2\"/></Layers>"
			"</ConstructionType>\n</ConstructionTypeList>\n"));
	}

	/*! A new window; every box it shows at its start is answered with Ok and returned. */
	std::vector<Driver::Seen> startWindow() {
		Driver driver;
		driver.setFallback(Driver::press(QDialogButtonBox::Ok));
		createWindow();
		return driver.m_seen;
	}

	/*! Closes the window, answering every box with Ok; returns them. */
	std::vector<Driver::Seen> closeWithOk() {
		Driver driver;
		driver.setFallback(Driver::press(QDialogButtonBox::Ok));
		EXPECT_TRUE(closeWindow(*m_window));
		return driver.m_seen;
	}

	static QString texts(const std::vector<Driver::Seen> & seen) {
		QStringList all;
		for (const Driver::Seen & s : seen)
			all << s.m_title + ": " + s.m_text;
		return all.join("\n");
	}

	unsigned int idOfMaterial(const QString & name) {
		for (const auto & m : m_window->database()->m_materials)
			if (!m.second.m_builtin && m.second.name() == name)
				return m.first;
		return 0;
	}
};


/*! M2 is cut off the end of the materials file or removed by a hand edit: C2 still names it,
	the start says so, and a material added then gets an id of its own, also in the next window. */
TEST_F(HandWrittenUserFilesTest, MaterialGoneFromTheFilesKeepsItsIdFromNewMaterials) {
	const QByteArray whole = materialsFile(material(10001, "M1", 0.1) + material(10002, "M2", 0.2));
	const std::pair<const char *, QByteArray> cases[] = {
		{ "cut in M2", whole.left(whole.indexOf("<Material id=\"10002\"") + 20) },
		{ "M2 removed by hand", materialsFile(material(10001, "M1", 0.1)) },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.first);
		m_window.reset();
		QDir(m_userDir).removeRecursively();
		QDir().mkpath(m_userDir);
		writeM1M2C2();
		ASSERT_TRUE(GuiTest::writeBytes(m_userDir + "/db_materials.xml", c.second));
		const std::vector<Driver::Seen> atStart = startWindow();
		ASSERT_FALSE(atStart.empty());
		EXPECT_EQ(atStart[0].m_title, "User database");
		EXPECT_TRUE(texts(atStart).contains("'C2' (#10001): #10002")) << texts(atStart).toStdString();
		EXPECT_EQ(m_window->database()->material(10002), nullptr);

		addMaterial(*m_window, "NEW");
		const unsigned int newId = idOfMaterial("NEW");
		EXPECT_GT(newId, 10002u);
		closeWithOk();

		const std::vector<Driver::Seen> next = startWindow();
		EXPECT_TRUE(texts(next).contains("'C2' (#10001): #10002")) << texts(next).toStdString();
		const RM::ConstructionType * c2 = m_window->database()->constructionType(10001);
		ASSERT_NE(c2, nullptr);
		ASSERT_EQ(c2->m_materialIds.size(), 1u);
		EXPECT_EQ(c2->m_materialIds[0], 10002u);
		EXPECT_EQ(m_window->database()->material(10002), nullptr) << "C2 is built of no material, not of NEW";
		EXPECT_EQ(idOfMaterial("NEW"), newId);
		closeWithOk();
	}
}


/*! The materials file damaged before the window starts: the start tells it with the copy kept,
	and a close without changes makes the file whole again; the copy stays. */
TEST_F(HandWrittenUserFilesTest, FileDamagedBeforeTheStartIsToldAtTheStart) {
	const QString file = m_userDir + "/db_materials.xml";
	QByteArray entries;
	for (int i = 1; i <= 5; ++i)
		entries += material(10000 + i, QString("H%1").arg(i), 0.5);
	const QByteArray whole = materialsFile(entries);
	const std::pair<const char *, QByteArray> cases[] = {
		{ "cut before H3", whole.left(whole.indexOf("<Material id=\"10003\"") + 15) },
		{ "XML error in H2's name", QByteArray(whole).replace("name=\"H2\"", "name=\"H<2\"") },
		{ "emptied", QByteArray() },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.first);
		m_window.reset();
		QDir(m_userDir).removeRecursively();
		QDir().mkpath(m_userDir);
		ASSERT_TRUE(GuiTest::writeBytes(file, c.second));
		const std::vector<Driver::Seen> atStart = startWindow();
		ASSERT_EQ(atStart.size(), 1u);
		EXPECT_EQ(atStart[0].m_title, "User database");
		EXPECT_TRUE(atStart[0].m_text.contains("could not be read completely")) << atStart[0].m_text.toStdString();
		EXPECT_TRUE(atStart[0].m_text.contains(QDir::toNativeSeparators(file + ".bak"))) << atStart[0].m_text.toStdString();
		EXPECT_EQ(GuiTest::readBytes(file + ".bak"), c.second);

		closeWithOk();
		RM::Database fresh;
		const RM::UserDatabaseFiles::Outcome reread = RM::UserDatabaseFiles(fresh).read();
		EXPECT_TRUE(reread.m_damagedFiles.isEmpty()) << "the close without changes made the file whole";
		EXPECT_EQ(GuiTest::readBytes(file + ".bak"), c.second);
		EXPECT_FALSE(QFile::exists(file + ".2.bak")) << "the same damage is kept once";
	}
}


/*! Copies of damaged files pile up in the user folder (each start, Load and close reads them all):
	beyond a few the start tells the user how many there are and where; none is removed. */
TEST_F(HandWrittenUserFilesTest, CopiesThatPileUpAreToldAtTheStart) {
	const QByteArray copy = materialsFile(material(10001, "H1", 0.5)).left(60);
	for (int count : { RM::UserDatabaseFiles::MANY_COPIES, RM::UserDatabaseFiles::MANY_COPIES + 1 }) {
		SCOPED_TRACE(count);
		m_window.reset();
		QDir(m_userDir).removeRecursively();
		QDir().mkpath(m_userDir);
		for (int n = 1; n <= count; ++n) {
			const QString name = n == 1 ? "db_materials.xml.bak" : QString("db_materials.xml.%1.bak").arg(n);
			ASSERT_TRUE(GuiTest::writeBytes(m_userDir + "/" + name, copy + QByteArray::number(n)));
		}
		const std::vector<Driver::Seen> atStart = startWindow();
		const bool told = count > RM::UserDatabaseFiles::MANY_COPIES;
		ASSERT_EQ(atStart.size(), told ? 1u : 0u);
		if (told) {
			EXPECT_EQ(atStart[0].m_title, "User database");
			EXPECT_TRUE(atStart[0].m_text.contains(QString("'%1' holds %2 copies").arg(m_userDir).arg(count)))
				<< atStart[0].m_text.toStdString();
		}
		closeWithOk();
		EXPECT_EQ(RM::UserDatabaseFiles::copiesOfDamaged(m_userDir).size(), count) << "every copy stays";
	}
}


/*! A folder put at a user file's name while the window is open: the close can neither read the
	file nor copy it and says why in the window's language (the base library words the reason in
	English). Cancel keeps the window; once the folder is gone the close writes the file. */
TEST_F(HandWrittenUserFilesTest, AFolderAtAUserFileIsToldInTheWindowsLanguage) {
	QLocale::setDefault(QLocale(QLocale::German));
	QtExt::LanguageHandler::instance().installTranslator("de");
	m_window.reset();
	startWindow();
	const QString file = m_userDir + "/db_windows.xml";
	QFile::remove(file);
	ASSERT_TRUE(QDir().mkpath(file + "/inside"));
	{
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Cancel));
		EXPECT_FALSE(closeWindow(*m_window));
		ASSERT_EQ(driver.m_seen.size(), 1u);
		const QString & text = driver.m_seen[0].m_text;
		EXPECT_TRUE(text.contains(QString::fromUtf8("' ist ein Ordner, keine gewöhnliche Datei"))) << text.toStdString();
		const QString english = GuiTest::englishWordIn(text, {});
		EXPECT_TRUE(english.isEmpty()) << english.toStdString() << " in: " << text.toStdString();
	}
	ASSERT_TRUE(QDir(file).removeRecursively());
	closeWithOk();
	EXPECT_TRUE(QFileInfo(file).isFile());
	QLocale::setDefault(QLocale(QLocale::English));
	QtExt::LanguageHandler::instance().installTranslator("en");
}


/*! 200 materials with an XML error in the second: the window holds the first only. Where no copy
	can be made the close fails as on a full disk and the file keeps all 200; a read-only copy of
	the user's in the way stays and the copy takes the next name. */
TEST_F(HandWrittenUserFilesTest, DamagedFileIsReplacedOnlyOnceItsCopyIsOnTheDisk) {
	const QString file = m_userDir + "/db_materials.xml";
	QByteArray entries;
	for (int i = 1; i <= 200; ++i)
		entries += material(10000 + i, QString("D%1").arg(i), 0.5);
	const QByteArray damaged = materialsFile(entries).replace("name=\"D2\"", "name=\"D<2\"");
	ASSERT_TRUE(GuiTest::writeBytes(file, damaged));
	m_window.reset();
	{
		// no copy at the start either
		QtExt::FileSizeLimit full(100);
		const std::vector<Driver::Seen> atStart = startWindow();
		ASSERT_EQ(atStart.size(), 1u);
		EXPECT_TRUE(atStart[0].m_text.contains("no copy of it could be made")) << atStart[0].m_text.toStdString();
	}
	ASSERT_EQ(m_window->database()->material(10002), nullptr);
	addMaterial(*m_window, "NEW");
	{
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Cancel));
		bool accepted = true;
		{
			QtExt::FileSizeLimit full(100);
			accepted = closeWindow(*m_window);
		}
		EXPECT_FALSE(accepted) << "Cancel keeps the window";
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "Error saving user database");
		EXPECT_TRUE(driver.m_seen[0].m_text.contains("no copy of it could be made")) << driver.m_seen[0].m_text.toStdString();
		EXPECT_EQ(GuiTest::readBytes(file), damaged);
		EXPECT_FALSE(QFile::exists(file + ".bak"));
	}

	// the user's own read-only file at the copy's name stays; the copy takes the next name
	ASSERT_TRUE(GuiTest::writeBytes(file + ".bak", "mine"));
	ASSERT_TRUE(QFile::setPermissions(file + ".bak", QFileDevice::ReadOwner));
	const std::vector<Driver::Seen> atClose = closeWithOk();
	ASSERT_EQ(atClose.size(), 1u);
	EXPECT_TRUE(atClose[0].m_text.contains(QDir::toNativeSeparators(file + ".2.bak"))) << atClose[0].m_text.toStdString();
	EXPECT_EQ(GuiTest::readBytes(file + ".2.bak"), damaged);
	EXPECT_EQ(GuiTest::readBytes(file + ".bak"), "mine");
	QFile::setPermissions(file + ".bak", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}


/*! A second damage keeps the first copy: each damage has its copy, named in its notice. */
TEST_F(HandWrittenUserFilesTest, SecondDamageKeepsTheFirstCopy) {
	const QString file = m_userDir + "/db_materials.xml";
	QByteArray entries;
	for (int i = 1; i <= 200; ++i)
		entries += material(10000 + i, QString("D%1").arg(i), 0.5);
	const QByteArray first = materialsFile(entries).replace("name=\"D2\"", "name=\"D<2\"");
	ASSERT_TRUE(GuiTest::writeBytes(file, first));
	std::vector<Driver::Seen> seen = startWindow();
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_TRUE(seen[0].m_text.contains(QDir::toNativeSeparators(file + ".bak"))) << seen[0].m_text.toStdString();
	addMaterial(*m_window, "NEW");
	closeWithOk();
	ASSERT_EQ(GuiTest::readBytes(file + ".bak"), first);

	// the file the close wrote (D1 and NEW) is damaged again while a window is open
	createWindow();
	const QByteArray second = QByteArray(GuiTest::readBytes(file)).replace("name=\"D1\"", "name=\"D<1\"");
	ASSERT_NE(second, GuiTest::readBytes(file));
	ASSERT_TRUE(GuiTest::writeBytes(file, second));
	addMaterial(*m_window, "NEWER");
	seen = closeWithOk();
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_TRUE(seen[0].m_text.contains(QDir::toNativeSeparators(file + ".2.bak"))) << seen[0].m_text.toStdString();
	EXPECT_EQ(GuiTest::readBytes(file + ".bak"), first) << "D2..D200 stay in the first copy";
	EXPECT_EQ(GuiTest::readBytes(file + ".2.bak"), second);
}


/*! A dangling link at the name of the folder's lock: the lock is never taken through it (its
	target is not created), and the close names the reason. */
TEST_F(DatabasePersistenceTest, DanglingLinkAtTheLockIsNeverFollowed) {
	m_window.reset();
	const QString target = m_dir + "/planted-target";
	ASSERT_TRUE(QFile::link(target, m_userDir + "/db.lock") || (QFile::remove(m_userDir + "/db.lock")
				&& QFile::link(target, m_userDir + "/db.lock")));
	createWindow();
	EXPECT_FALSE(QFileInfo::exists(target));
	editRho(m_materialId, "1500");
	Driver driver;
	driver.add(Driver::press(QDialogButtonBox::Cancel));
	EXPECT_FALSE(closeWindow());
	ASSERT_EQ(driver.m_seen.size(), 1u);
	EXPECT_EQ(driver.m_seen[0].m_title, "Error saving user database");
	EXPECT_TRUE(driver.m_seen[0].m_text.contains("db.lock': it is a symbolic link")) << driver.m_seen[0].m_text.toStdString();
	EXPECT_FALSE(QFileInfo::exists(target)) << "no file was created where the link points";
	// the link removed, the close writes
	ASSERT_TRUE(QFile::remove(m_userDir + "/db.lock"));
	Driver second;
	EXPECT_TRUE(closeWindow());
	EXPECT_TRUE(second.m_seen.empty());
}


/*! A saved project's surface names a construction type that no file holds (removed by hand):
	after the project is loaded, a new construction type takes another id, so the surface does
	not silently become a wall of it. */
TEST_F(SharedUserFilesWindowTest, ConstructionTypeIdASurfaceNamesIsGivenToNoNewType) {
	const unsigned int gone = m_constructionId + 7;
	RM::Room & room = *m_window->project();
	if (room.m_constructions.empty())
		room.m_constructions.resize(1);
	room.m_constructions[0].m_constructionId = gone;
	const QString path = m_dir + "/Gone.rmxml";
	saveAs(*m_window, path);
	EXPECT_TRUE(closeWindow(*m_window));

	createWindow();
	load(*m_window, path);
	ASSERT_EQ(m_window->project()->m_constructions[0].m_constructionId, gone);
	m_window->buttonBar()->toolButtonEditConstructions->click();
	const std::set<unsigned int> before = userIds(m_window->database()->m_constructions);
	pageOf(*m_window, RoomModelDialog::PageConstructions)->addButton()->click();
	std::set<unsigned int> added = userIds(m_window->database()->m_constructions);
	for (unsigned int id : before)
		added.erase(id);
	ASSERT_EQ(added.size(), 1u);
	EXPECT_GT(*added.begin(), gone);
	EXPECT_EQ(m_window->database()->constructionType(gone), nullptr);
}
