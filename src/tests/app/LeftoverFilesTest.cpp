// Temporary files of Saves and closes killed before their renames go later: those beside a
// project at its next Load or Save, those in the user folder at the next start. Only the
// writer's own marked files go: copies the user keeps beside them stay, however old.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QToolButton>

#include <QtExt_Directories.h>
#include <QtExt_WholeFileWriter.h>

#include "ButtonBar.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;

/*! Writes a file last modified ageSeconds ago. */
void writeAged(const QString & path, int ageSeconds) {
	ASSERT_TRUE(GuiTest::writeBytes(path, "left over"));
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::ReadWrite));
	ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

class LeftoverFilesTest : public GuiTest::MainWindowTest {};


TEST_F(LeftoverFilesTest, SaveLeftoversOfTheProjectGoAtItsNextLoadAndSave) {
	const QString project = m_dir + "/Raum 1: S\u00fcd.rmxml";
	{
		Driver driver;
		driver.add(Driver::chooseFile(project));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonSave->click();
		ASSERT_EQ(driver.pending(), 0);
	}
	const QString name = QFileInfo(project).fileName();
	const QStringList removed{ "." + name + ".k3j2q.caldoryne-tmp", "." + name + ".bak.1x2y3z.caldoryne-tmp" };
	// a Save in progress, another project's files, the backup itself, the user's own copies
	const QStringList kept{ "." + name + ".fresh1.caldoryne-tmp", ".other.rmxml.k3j2q.caldoryne-tmp", name + ".bak",
							name + ".backup", name + ".old123", name + ".v2copy", name + ".Ab12Cd",
							"." + name + ".bak.k3j2q.tmp", name + ".k3j2q.caldoryne-tmp" };
	for (const char * action : { "load", "save" }) {
		SCOPED_TRACE(action);
		for (const QString & f : removed)
			writeAged(m_dir + "/" + f, 3600);
		for (const QString & f : kept)
			writeAged(m_dir + "/" + f, f.contains("fresh") ? 5 : 1200);
		// the Save in progress holds its temporary
		const QtExt::WholeFileWriter::Hold living(m_dir + "/." + name + ".fresh1.caldoryne-tmp");
		ASSERT_TRUE(living.isHeld());
		Driver driver;
		driver.add(Driver::chooseFile(project));
		if (std::string(action) == "load")
			m_window->buttonBar()->toolButtonLoad->click();
		else {
			driver.add(Driver::press(QDialogButtonBox::Ok));
			m_window->buttonBar()->toolButtonSave->click();
		}
		EXPECT_EQ(driver.pending(), 0);
		for (const QString & f : removed)
			EXPECT_FALSE(QFile::exists(m_dir + "/" + f)) << f.toStdString();
		for (const QString & f : kept)
			EXPECT_TRUE(QFile::exists(m_dir + "/" + f)) << f.toStdString();
	}
}


TEST_F(LeftoverFilesTest, CloseLeftoversInTheUserFolderGoAtTheNextStartAndUserCopiesStay) {
	const QString userDir = QtExt::Directories::userDataDir();
	ASSERT_TRUE(QDir().mkpath(userDir));
	const QStringList removed{ ".db_materials.xml.k3j2q.caldoryne-tmp", ".db_constructions.xml.bak.zz9yy8.caldoryne-tmp" };
	// the user's own copies and the numbered copies of damaged files
	const QStringList kept{ "db_materials.xml.backup", "db_materials.xml.2024v1", "db_constructions.xml.sicher",
							"db_materials.xml.bak.before", "db_materials.xml.bak", "db_materials.xml.2.bak",
							"db_materials.xml.3.bak", "db_windows.xml.AbC123" };
	for (const QString & f : removed + kept)
		writeAged(userDir + "/" + f, 1200);
	createWindow();
	for (const QString & f : removed)
		EXPECT_FALSE(QFile::exists(userDir + "/" + f)) << f.toStdString();
	for (const QString & f : kept)
		EXPECT_TRUE(QFile::exists(userDir + "/" + f)) << f.toStdString();
	// the close writes the user database: the copies still stay
	for (const QString & f : removed)
		writeAged(userDir + "/" + f, 1200);
	QCloseEvent close;
	QCoreApplication::sendEvent(m_window.get(), &close);
	EXPECT_TRUE(close.isAccepted());
	for (const QString & f : kept)
		EXPECT_TRUE(QFile::exists(userDir + "/" + f)) << f.toStdString();
}

} // namespace
