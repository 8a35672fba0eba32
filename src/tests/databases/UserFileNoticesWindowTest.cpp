// What the window tells of the user database files: a file removed while it is open (told once at
// the close, in the program's language, and written again with the entries the window holds), and
// a file edited by hand with an entry the reader does not take (told at the start with its line).
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <QtExt_Directories.h>
#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>

#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "RoomModelDialog.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;

struct Language {
	const char *		m_lang;
	QLocale::Language	m_locale;
	const char *		m_told;
	/*! The line and the part not taken, as the box names them. */
	const char *		m_notTaken;
	/*! The line, id, value and attribute of a value that is no number. */
	const char *		m_noNumber;
	/*! The line of a byte that is no UTF-8. */
	const char *		m_otherEncoding;
};

class UserFileNoticesWindowTest : public GuiTest::MainWindowTestWithParam<Language> {
protected:
	void beforeWindow() override {
		m_userDir = QtExt::Directories::userDataDir();
		QDir(m_userDir).removeRecursively();
		RM::Database seed;
		RM::UserDatabaseFiles(seed).read();
		RM::Material mat = seed.m_materials.begin()->second;
		mat.m_builtin = false;
		mat.setEncodedName("en:Own plaster");
		m_materialId = seed.addMaterial(mat, 0);
		ASSERT_TRUE(seed.writeDatabase());
	}

	QString			m_userDir;
	unsigned int	m_materialId = 0;
};

std::string languageName(const ::testing::TestParamInfo<Language> & info) {
	return info.param.m_lang;
}

} // namespace


TEST_P(UserFileNoticesWindowTest, AFileRemovedWhileOpenIsToldOnceAndWrittenAgain) {
	if (QString(GetParam().m_lang) != "en")
		useLanguage(GetParam().m_lang, GetParam().m_locale);
	const QString file = m_userDir + "/db_materials.xml";
	ASSERT_TRUE(QFile::remove(file));

	Driver driver;
	driver.add(Driver::press(QDialogButtonBox::Ok));
	QCloseEvent close;
	QCoreApplication::sendEvent(m_window.get(), &close);
	EXPECT_TRUE(close.isAccepted());
	ASSERT_EQ(driver.m_seen.size(), 1u);
	EXPECT_TRUE(driver.m_seen[0].m_text.contains(GetParam().m_told)) << driver.m_seen[0].m_text.toStdString();
	EXPECT_TRUE(driver.m_seen[0].m_text.contains(QDir::toNativeSeparators(file))) << driver.m_seen[0].m_text.toStdString();

	ASSERT_TRUE(QFile::exists(file));
	RM::Database fresh;
	const RM::UserDatabaseFiles::Outcome read = RM::UserDatabaseFiles(fresh).read();
	EXPECT_FALSE(read.hasNotices());
	ASSERT_NE(fresh.material(m_materialId), nullptr);
	EXPECT_EQ(fresh.material(m_materialId)->nameForLanguage("en"), QString("Own plaster"));
}

INSTANTIATE_TEST_SUITE_P(Languages, UserFileNoticesWindowTest, ::testing::Values(
	Language{ "en", QLocale::English, "was removed while this window was open",
			  "line %1: the element 'Materal' is no Material entry",
			  "line %1: the entry with id %2 holds the value '%3' for '%4', which is no number",
			  "line %1: Encountered incorrectly encoded content." },
	Language{ "de", QLocale::German, "wurde entfernt", "Zeile %1: das Element 'Materal' ist kein Material-Eintrag",
			  "Zeile %1: der Eintrag mit der Id %2 enthält für '%4' den Wert '%3', der keine Zahl ist",
			  "Zeile %1: Es wurde Inhalt mit einer ungültigen Kodierung gefunden." }),
	languageName);


/*! An entry the reader does not take, found at the start: the box names the file, its copy and the
	line; the close keeps the entry in the copy and writes the file whole. */
TEST_P(UserFileNoticesWindowTest, AnEntryNotTakenIsToldWithItsLineAtTheStart) {
	const QString file = m_userDir + "/db_materials.xml";
	QByteArray bytes = GuiTest::readBytes(file);
	const int end = bytes.lastIndexOf("</MaterialList>");
	ASSERT_GT(end, 0);
	const int line = bytes.left(end).count('\n') + 1;
	bytes.insert(end, "<Materal id=\"10077\" name=\"Typo\" lambda=\"0.5\" rho=\"1000\" cT=\"900\"/>\n");
	ASSERT_TRUE(GuiTest::writeBytes(file, bytes));

	Driver driver;
	driver.add(Driver::press(QDialogButtonBox::Ok));
	if (QString(GetParam().m_lang) != "en")
		useLanguage(GetParam().m_lang, GetParam().m_locale);
	else
		createWindow();
	ASSERT_EQ(driver.m_seen.size(), 1u);
	const QString text = driver.m_seen[0].m_text;
	EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file + ".bak"))) << text.toStdString();
	EXPECT_TRUE(text.contains(QString(GetParam().m_notTaken).arg(line)))
			<< text.toStdString();

	Driver closing;
	QCloseEvent close;
	QCoreApplication::sendEvent(m_window.get(), &close);
	EXPECT_TRUE(close.isAccepted());
	EXPECT_TRUE(GuiTest::readBytes(file + ".bak").contains("name=\"Typo\""));
	EXPECT_FALSE(GuiTest::readBytes(file).contains("Typo"));
	RM::Database fresh;
	EXPECT_FALSE(RM::UserDatabaseFiles(fresh).read().hasNotices());
	EXPECT_NE(fresh.material(m_materialId), nullptr);
}


/*! Hand edits the reader cannot take told at the start with their lines, in the program's language:
	a value typed with a decimal comma (the entries after it are read, the close writes them), and a
	byte of another encoding on a later line than the first. */
TEST_P(UserFileNoticesWindowTest, AValueNoNumberAndAByteOfAnotherEncodingAreToldWithTheirLines) {
	const QString file = m_userDir + "/db_materials.xml";
	const QByteArray whole = GuiTest::readBytes(file);
	const int end = whole.lastIndexOf("</MaterialList>");
	ASSERT_GT(end, 0);
	const int line = whole.left(end).count('\n') + 1;
	const struct Edit {
		QByteArray	m_inserted;
		QString		m_told;
		/*! The entry after the one not read: read and written again at the close. */
		bool		m_laterRead;
	} edits[] = {
		{ "<Material id=\"10077\" name=\"Typed board\" lambda=\"0,5\" rho=\"1000\" cT=\"900\"/>\n"
		  "<Material id=\"10078\" name=\"Clay board\" lambda=\"0.3\" rho=\"1200\" cT=\"1000\"/>\n",
		  QString::fromUtf8(GetParam().m_noNumber).arg(line).arg(10077).arg("0,5", "lambda"), true },
		{ "<Material id=\"10077\" name=\"Pl\xE2tre\" lambda=\"0.5\" rho=\"1000\" cT=\"900\"/>\n",
		  QString::fromUtf8(GetParam().m_otherEncoding).arg(line), false },
	};
	for (const Edit & e : edits) {
		SCOPED_TRACE(e.m_told.toStdString());
		QFile::remove(file + ".bak");
		ASSERT_TRUE(GuiTest::writeBytes(file, QByteArray(whole).insert(end, e.m_inserted)));
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Ok));
		if (QString(GetParam().m_lang) != "en")
			useLanguage(GetParam().m_lang, GetParam().m_locale);
		else
			createWindow();
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_TRUE(driver.m_seen[0].m_text.contains(e.m_told)) << driver.m_seen[0].m_text.toStdString();
		EXPECT_EQ(m_window->database()->material(10078) != nullptr, e.m_laterRead);

		Driver closing;
		QCloseEvent close;
		QCoreApplication::sendEvent(m_window.get(), &close);
		EXPECT_TRUE(close.isAccepted());
		EXPECT_TRUE(GuiTest::readBytes(file + ".bak").contains(e.m_inserted));
		RM::Database fresh;
		EXPECT_FALSE(RM::UserDatabaseFiles(fresh).read().hasNotices());
		EXPECT_NE(fresh.material(m_materialId), nullptr);
		EXPECT_EQ(fresh.material(10078) != nullptr, e.m_laterRead);
	}
}
