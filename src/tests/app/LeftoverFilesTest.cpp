// Temporary files of Saves and closes killed before their renames go later: those beside a
// project at its next Load or Save, those in the user folder at the next start.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QToolButton>

#include <QtExt_Directories.h>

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
	const QStringList removed{ name + ".Ab12Cd", "." + name + ".bak.k3j2q.tmp" };
	// a Save in progress, another project's files, the backup itself
	const QStringList kept{ "." + name + ".bak.fresh1.tmp", ".other.rmxml.bak.k3j2q.tmp", "other.rmxml.Ab12Cd",
							name + ".bak" };
	for (const char * action : { "load", "save" }) {
		SCOPED_TRACE(action);
		for (const QString & f : removed)
			writeAged(m_dir + "/" + f, 3600);
		for (const QString & f : kept)
			writeAged(m_dir + "/" + f, f.contains("fresh") ? 5 : 3600);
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


TEST_F(LeftoverFilesTest, CloseLeftoversInTheUserFolderGoAtTheNextStart) {
	const QString userDir = QtExt::Directories::userDataDir();
	ASSERT_TRUE(QDir().mkpath(userDir));
	const QStringList removed{ "db_materials.xml.AbC123", "db_constructions.xml.bak.Zz9Yy8" };
	for (const QString & f : removed)
		ASSERT_TRUE(GuiTest::writeBytes(userDir + "/" + f, "left over"));
	createWindow();
	for (const QString & f : removed)
		EXPECT_FALSE(QFile::exists(userDir + "/" + f)) << f.toStdString();
}

} // namespace
