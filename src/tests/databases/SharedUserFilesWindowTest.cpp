// Windows that share the user database files: damaged files while a window is open, versions
// two windows changed, a Load after another window's close; through the window's own start,
// Load, Save and close.
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStackedLayout>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <QtExt_Directories.h>
#include <QtExt_WholeFileWriter.h>
#include <RM_Database.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "DBPageBase.h"
#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "RoomModelDialog.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;

/*! User files with the material "Own plaster" and the construction type "Own wall" of it. */
class SharedUserFilesWindowTest : public GuiTest::MainWindowTest {
protected:
	void beforeWindow() override {
		m_userDir = QtExt::Directories::userDataDir();
		QDir(m_userDir).removeRecursively();
		RM::Database seed;
		seed.reload();
		RM::Material mat = seed.m_materials.begin()->second;
		mat.m_builtin = false;
		mat.setEncodedName("en:Own plaster");
		m_materialId = seed.addMaterial(mat, 0);
		RM::ConstructionType ct;
		ct.m_d = { 0.2 };
		ct.m_materialIds = { m_materialId };
		ct.setEncodedName("en:Own wall");
		m_constructionId = seed.addConstructionType(ct, 0);
		ASSERT_TRUE(seed.writeDatabase());
	}

	static DBPageBase * pageOf(RoomModelDialog & w, RoomModelDialog::Page p) {
		return qobject_cast<DBPageBase *>(w.pageStack()->widget(p));
	}

	static void typeInto(DBPageBase * pg, const char * fieldName, const QString & text) {
		QLineEdit * f = pg->findChild<QLineEdit *>(fieldName);
		ASSERT_NE(f, nullptr) << fieldName;
		f->selectAll();
		f->del();
		QTest::keyClicks(f, text);
		QTest::keyClick(f, Qt::Key_Return);
	}

	void editLambda(RoomModelDialog & w, const QString & text) {
		w.buttonBar()->toolButtonEditMaterials->click();
		DBPageBase * materials = pageOf(w, RoomModelDialog::PageMaterials);
		ASSERT_TRUE(GuiTest::selectRowOfId(materials->tableView(), m_materialId));
		typeInto(materials, "lineEditLambda", text);
	}

	static void addMaterial(RoomModelDialog & w, const QString & name) {
		w.buttonBar()->toolButtonEditMaterials->click();
		DBPageBase * materials = pageOf(w, RoomModelDialog::PageMaterials);
		materials->addButton()->click();
		typeInto(materials, "lineEditNameEn", name);
	}

	static bool closeWindow(RoomModelDialog & w) {
		QCloseEvent ev;
		QCoreApplication::sendEvent(&w, &ev);
		return ev.isAccepted();
	}

	static void saveAs(RoomModelDialog & w, const QString & path) {
		Driver driver;
		driver.add(Driver::chooseFile(path));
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
	static std::multimap<QString, double> listedUserMaterials(RoomModelDialog & w) {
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

	QString			m_userDir;
	unsigned int	m_materialId = 0;
	unsigned int	m_constructionId = 0;
};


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
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		ASSERT_TRUE(GuiTest::writeBytes(file, whole));
		createWindow();
		ASSERT_TRUE(GuiTest::writeBytes(file, c.m_damaged));
		addMaterial(*m_window, "NEW");
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Ok));
		EXPECT_TRUE(closeWindow(*m_window));
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "User database");
		EXPECT_TRUE(driver.m_seen[0].m_text.contains(QDir::toNativeSeparators(file + ".bak")))
				<< driver.m_seen[0].m_text.toStdString();
		EXPECT_EQ(GuiTest::readBytes(file + ".bak"), c.m_damaged);

		createWindow();
		std::set<QString> names;
		for (const auto & m : listedUserMaterials(*m_window))
			names.insert(m.first);
		EXPECT_EQ(names, expected);
	}
}


/*! Two windows change one used material and close: the second close names the version it
	kept of the first under " (2)", and the project the first saved meets that version again
	as one item, not as a further copy. */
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
	saveAs(*b, m_dir + "/P2.rmxml");
	{
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Ok));
		EXPECT_TRUE(closeWindow(*b));
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "User database");
		EXPECT_TRUE(driver.m_seen[0].m_text.contains("Own plaster (2)")) << driver.m_seen[0].m_text.toStdString();
	}
	b.reset();

	createWindow();
	const std::multimap<QString, double> both{ { "Own plaster", 0.05 }, { "Own plaster (2)", 0.03 } };
	EXPECT_EQ(listedUserMaterials(*m_window), both);
	load(*m_window, p);
	EXPECT_EQ(listedUserMaterials(*m_window), both);
	const RM::Material * used = usedMaterial(*m_window);
	ASSERT_NE(used, nullptr);
	EXPECT_EQ(used->name(), "Own plaster (2)");
	EXPECT_EQ(used->m_lambda, 0.03);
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
	EXPECT_EQ(listedUserMaterials(*m_window), one);
	Driver driver;
	EXPECT_TRUE(closeWindow(*m_window));
	EXPECT_TRUE(driver.m_seen.empty());
	createWindow();
	EXPECT_EQ(listedUserMaterials(*m_window), one);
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
		fresh.reload();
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
