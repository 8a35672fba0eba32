// A new item of each database page, named by typing its name into the name field of the user's
// language: the user files hold that name in every language that held only the new item's name,
// so a report or a colleague in the other language sees the user's name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <QtExt_Directories.h>
#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>

#include "ButtonBar.h"
#include "DBPageBase.h"
#include "MainWindowTest.h"
#include "RoomModelDialog.h"

namespace {

struct NamedOnItsPage {
	RoomModelDialog::Page	m_page;
	const char *			m_kind;
	/*! The program's language; the user types into the name field of that language. */
	const char *			m_lang;
	/*! The key that ends the typing. */
	Qt::Key					m_key;
};

std::string caseName(const ::testing::TestParamInfo<NamedOnItsPage> & info) {
	return std::string(info.param.m_kind) + "_" + info.param.m_lang + (info.param.m_key == Qt::Key_Tab ? "_Tab" : "_Return");
}

class NewItemName : public GuiTest::MainWindowTestWithParam<NamedOnItsPage> {
protected:
	void beforeWindow() override {
		m_userDir = QtExt::Directories::userDataDir();
		QDir(m_userDir).removeRecursively();
	}

	/*! The names of the user item id in the files, by language. */
	QMap<QString, QString> namesInTheFiles(RoomModelDialog::Page page, unsigned int id) {
		RM::Database fresh;
		RM::UserDatabaseFiles(fresh).read();
		const RM::AbstractDatabaseItem * item = nullptr;
		switch (page) {
			case RoomModelDialog::PageMaterials:		item = fresh.material(id); break;
			case RoomModelDialog::PageConstructions:	item = fresh.constructionType(id); break;
			case RoomModelDialog::PageWindows:			item = fresh.windowType(id); break;
			default:									item = fresh.shadingType(id); break;
		}
		EXPECT_NE(item, nullptr) << "no item " << id << " in the files";
		return item != nullptr ? item->m_names : QMap<QString, QString>();
	}

	QString		m_userDir;
};

} // namespace


TEST_P(NewItemName, isTheNameInEveryLanguageOnlyTheNewItemsNameHeld) {
	const NamedOnItsPage & c = GetParam();
	if (QString(c.m_lang) == "de")
		useLanguage("de", QLocale::German);
	QToolButton * pageButton = c.m_page == RoomModelDialog::PageMaterials ? m_window->buttonBar()->toolButtonEditMaterials
							 : c.m_page == RoomModelDialog::PageConstructions ? m_window->buttonBar()->toolButtonEditConstructions
							 : c.m_page == RoomModelDialog::PageWindows ? m_window->buttonBar()->toolButtonEditWindows
																		 : m_window->buttonBar()->toolButtonEditShadingTypes;
	pageButton->click();
	DBPageBase * page = qobject_cast<DBPageBase *>(m_window->pageStack()->widget(c.m_page));
	ASSERT_NE(page, nullptr);
	ASSERT_TRUE(page->isVisible());
	page->addButton()->click();
	const unsigned int id = page->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	ASSERT_GT(id, unsigned(RM::Database::USER_ID_START));

	const QString typed = QString(c.m_lang) == "de" ? QString("Dreifachverglasung Sued") : "Triple glazing south";
	QLineEdit * field = page->findChild<QLineEdit *>(QString(c.m_lang) == "de" ? "lineEditNameDe" : "lineEditNameEn");
	ASSERT_NE(field, nullptr);
	ASSERT_FALSE(field->isReadOnly());
	QTest::mouseClick(field, Qt::LeftButton);
	ASSERT_TRUE(field->hasFocus());
	field->selectAll();
	QTest::keyClick(field, Qt::Key_Delete);
	QTest::keyClicks(field, typed);
	QTest::keyClick(field, c.m_key);
	QCoreApplication::processEvents();

	// the other language's field shows the name it now has: the typed one, or none (the item then
	// shows its English name there)
	QLineEdit * other = page->findChild<QLineEdit *>(QString(c.m_lang) == "de" ? "lineEditNameEn" : "lineEditNameDe");
	ASSERT_NE(other, nullptr);
	EXPECT_TRUE(other->text() == typed || (other->text().isEmpty() && QString(c.m_lang) == "en")) << other->text().toStdString();

	QCloseEvent close;
	QCoreApplication::sendEvent(m_window.get(), &close);
	ASSERT_TRUE(close.isAccepted());

	const QMap<QString, QString> names = namesInTheFiles(c.m_page, id);
	ASSERT_FALSE(names.isEmpty());
	for (auto it = names.begin(); it != names.end(); ++it)
		EXPECT_EQ(it.value(), typed) << "language " << it.key().toStdString();
	// the name a report in either language shows
	for (const char * lang : { "en", "de" }) {
		const QString shown = names.contains(lang) ? names.value(lang) : names.value("en", names.first());
		EXPECT_EQ(shown, typed) << lang;
	}
}

INSTANTIATE_TEST_SUITE_P(Pages, NewItemName, ::testing::Values(
	NamedOnItsPage{ RoomModelDialog::PageMaterials, "material", "en", Qt::Key_Return },
	NamedOnItsPage{ RoomModelDialog::PageMaterials, "material", "de", Qt::Key_Tab },
	NamedOnItsPage{ RoomModelDialog::PageConstructions, "constructionType", "en", Qt::Key_Tab },
	NamedOnItsPage{ RoomModelDialog::PageConstructions, "constructionType", "de", Qt::Key_Return },
	NamedOnItsPage{ RoomModelDialog::PageWindows, "windowType", "en", Qt::Key_Return },
	NamedOnItsPage{ RoomModelDialog::PageWindows, "windowType", "en", Qt::Key_Tab },
	NamedOnItsPage{ RoomModelDialog::PageWindows, "windowType", "de", Qt::Key_Return },
	NamedOnItsPage{ RoomModelDialog::PageShadingTypes, "shadingType", "en", Qt::Key_Tab },
	NamedOnItsPage{ RoomModelDialog::PageShadingTypes, "shadingType", "de", Qt::Key_Return }), caseName);


/*! Only a new item's name is replaced by a name typed in another language: a name the item has in
	a language, typed there or taken from the other, stays. */
class NewItemNames : public GuiTest::MainWindowTest {};

TEST_F(NewItemNames, aNameTypedInBothLanguagesKeepsBoth) {
	m_window->buttonBar()->toolButtonEditWindows->click();
	DBPageBase * page = qobject_cast<DBPageBase *>(m_window->pageStack()->widget(RoomModelDialog::PageWindows));
	ASSERT_NE(page, nullptr);
	page->addButton()->click();
	const unsigned int id = page->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	QLineEdit * en = page->findChild<QLineEdit *>("lineEditNameEn");
	QLineEdit * de = page->findChild<QLineEdit *>("lineEditNameDe");
	ASSERT_TRUE(en != nullptr && de != nullptr);
	auto type = [](QLineEdit * field, const QString & text) {
		QTest::mouseClick(field, Qt::LeftButton);
		field->selectAll();
		QTest::keyClick(field, Qt::Key_Delete);
		QTest::keyClicks(field, text);
		QTest::keyClick(field, Qt::Key_Return);
	};
	const RM::WindowType & item = m_window->database()->m_windows.at(id);
	type(en, "Triple");
	EXPECT_EQ(item.nameForLanguage("de"), QString("Triple")) << "the new item's German name";
	EXPECT_EQ(de->text(), QString("Triple"));
	type(de, "Dreifach");
	EXPECT_EQ(item.nameForLanguage("en"), QString("Triple")) << "a name typed in English stays";
	type(en, "Triple north");
	EXPECT_EQ(item.nameForLanguage("en"), QString("Triple north"));
	EXPECT_EQ(item.nameForLanguage("de"), QString("Dreifach")) << "a name typed in German stays";
	EXPECT_EQ(de->text(), QString("Dreifach"));
}
