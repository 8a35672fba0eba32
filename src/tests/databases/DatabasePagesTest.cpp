// Database pages and the material and shading editors, driven through their widgets.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <QtExt_RefusedInput.h>
#include <QtExt_ValidatingLineEdit.h>
#include <RM_UserDatabaseFiles.h>
#include <RM_Room.h>

#include "DBModelSortProxy.h"
#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"
#include "MaterialDBModel.h"
#include "MaterialDBWidget.h"
#include "MaterialEditWidget.h"
#include "ShadingDBModel.h"
#include "ShadingDBWidget.h"
#include "ShadingEditWidget.h"
#include "WindowDBWidget.h"

namespace {

// Each test gets a materials page and a shading page on the filled test database. The shading page
// is also given a room whose second construction uses shading type 10002, which makes that type
// count as in use.
class DatabasePagesTest : public ::testing::Test {
protected:
	DatabasePagesTest() :
		m_locale(QLocale::English)
	{
		GuiTest::fillTestDatabase(m_db);
		m_materials = new MaterialDBWidget(nullptr, &m_db);
		m_shading = new ShadingDBWidget(nullptr, &m_db);
		m_room.m_constructions.resize(2);
		m_room.m_constructions[1].m_shadingTypeId = 10002;
		m_shading->setProject(&m_room);
		new QAbstractItemModelTester(m_materials->dbModel(), QAbstractItemModelTester::FailureReportingMode::Fatal, m_materials);
		new QAbstractItemModelTester(m_materials->proxyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal, m_materials);
		new QAbstractItemModelTester(m_shading->dbModel(), QAbstractItemModelTester::FailureReportingMode::Fatal, m_shading);
	}
	// The pages have no parent, so they are deleted here. The destructor body runs before m_db and
	// m_room are destroyed, so the pages never outlive the data they point at.
	~DatabasePagesTest() override {
		delete m_materials;
		delete m_shading;
	}

	template <typename T>
	T * field(QWidget * page, const char * name) {
		// The check is non-fatal because the helper returns a value. A missing child is reported
		// under its object name.
		T * w = page->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}

	/*! Selects the row of an id on a page. */
	void select(DBPageBase * page, unsigned int id) {
		ASSERT_TRUE(GuiTest::selectRowOfId(page->tableView(), id)) << "no row of id " << id;
	}

	/*! Types text into a field (replacing its text) and presses Return. */
	static void enter(QLineEdit * f, const QString & text) {
		// Selecting and deleting empties the field first, so the typed keys replace the old text.
		// Return then commits the entry.
		f->selectAll();
		f->del();
		GuiTest::typeKeys(f, text);
		QTest::keyClick(f, Qt::Key_Return);
	}

	unsigned int currentId(DBPageBase * page) const {
		return page->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	}

	GuiTest::ScopedLocale	m_locale;
	RM::Database			m_db;
	RM::Room				m_room;
	MaterialDBWidget *		m_materials;
	ShadingDBWidget *		m_shading;
};


TEST_F(DatabasePagesTest, RemoveButtonFollowsTheCurrentRow) {
	QLineEdit * rho = field<QLineEdit>(m_materials, "lineEditRho");
	EXPECT_FALSE(m_materials->removeButton()->isEnabled());
	EXPECT_TRUE(rho->isReadOnly());
	// With no row current, the editor panel is read-only and empty, and the remove button is off.
	EXPECT_TRUE(rho->text().isEmpty());
	select(m_materials, 5);
	EXPECT_FALSE(m_materials->removeButton()->isEnabled());
	select(m_materials, 10001);
	EXPECT_TRUE(m_materials->removeButton()->isEnabled());
	EXPECT_EQ(field<QLineEdit>(m_materials, "lineEditNameEn")->text(), "Beta");
	// A reset clears the current row, and the panel and the remove button follow it back to their
	// empty state.
	m_materials->resetModel();
	EXPECT_FALSE(m_materials->removeButton()->isEnabled());
	EXPECT_TRUE(rho->text().isEmpty());
	EXPECT_FALSE(m_materials->tableView()->currentIndex().isValid());
}


TEST_F(DatabasePagesTest, AddSelectsTheNewRowAtItsSortedPlace) {
	// The order becomes 0.0351 (id 5), 0.04 (10002), then the new item's 0.1, then 0.2 (7) and 0.5
	// (10001), so the new row must be current at row 2.
	m_materials->tableView()->sortByColumn(6, Qt::AscendingOrder); // lambda: the new 0.1 goes between 0.04 and 0.2
	m_materials->addButton()->click();
	const QModelIndex cur = m_materials->tableView()->currentIndex();
	EXPECT_EQ(cur.data(Qt::UserRole).toUInt(), 10003u);
	EXPECT_EQ(cur.row(), 2);
	// Ten selected indexes are the ten columns of the material table, so the whole new row is
	// selected.
	EXPECT_EQ(m_materials->tableView()->selectionModel()->selectedIndexes().size(), 10);
	EXPECT_TRUE(m_db.isModified());
	EXPECT_EQ(field<QLineEdit>(m_materials, "lineEditNameEn")->text(), "<new material>");
	EXPECT_TRUE(m_materials->removeButton()->isEnabled());
}


TEST_F(DatabasePagesTest, RemoveMovesToANeighbourAndRefusesUsedItems) {
	// nothing selected: nothing happens
	m_shading->removeButton()->setEnabled(true);
	m_shading->removeButton()->click();
	EXPECT_EQ(m_db.m_shadingTypes.size(), 3u);

	// shading type 10002 is used by the second surface: a message names it as the table does, nothing changes
	GuiTest::ModalDialogDriver driver;
	driver.add(GuiTest::ModalDialogDriver::press(QDialogButtonBox::Ok));
	select(m_shading, 10002);
	// The flag is cleared so that isModified afterwards proves the refused removal changed
	// nothing.
	m_db.setModified(false);
	m_shading->removeButton()->click();
	ASSERT_EQ(driver.m_seen.size(), 1u);
	EXPECT_TRUE(driver.m_seen[0].m_text.contains("Surface Id 1"));
	EXPECT_NE(m_db.shadingType(10002), nullptr);
	EXPECT_FALSE(m_db.isModified());

	// unused 10001 goes; the current row moves to a neighbour and the panel follows
	select(m_shading, 10001);
	m_shading->removeButton()->click();
	EXPECT_EQ(m_db.shadingType(10001), nullptr);
	const unsigned int now = currentId(m_shading);
	// Either neighbour of the removed row is acceptable as the new current row, and the name field
	// must show that item.
	EXPECT_TRUE(now == 1 || now == 10002);
	EXPECT_EQ(field<QLineEdit>(m_shading, "lineEditNameEn")->text(), m_db.shadingType(now)->name());

	// a material used by a construction type stays
	driver.add(GuiTest::ModalDialogDriver::press(QDialogButtonBox::Ok));
	select(m_materials, 10002);
	m_materials->removeButton()->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	// The message names the using construction type by name with its id in brackets.
	EXPECT_TRUE(driver.m_seen[1].m_text.contains("Slab (10002)"));
	EXPECT_NE(m_db.material(10002), nullptr);
}


TEST_F(DatabasePagesTest, MaterialEditorStoresValidValuesInTheirUnit) {
	// Each case names the editor field and the text typed into it, whether that text must change
	// the record, the value the member must hold afterwards, and a pointer to that member.
	struct Case { const char * field; QString text; bool stored; double expected; double RM::Material::* member; };
	// The "1.8e3" entry is accepted but equals the stored 1800, so nothing is modified and the
	// field is not painted as refused. The enthalpy field is scaled by 1000: 350 is stored as
	// 350000, the top of its range. A TPCMLow of 101 is above 100, so the default is kept.
	const Case cases[] = {
		{"lineEditRho", "0.99", false, 1800, &RM::Material::m_rho},
		{"lineEditRho", "nan", false, 1800, &RM::Material::m_rho},
		{"lineEditRho", "abc", false, 1800, &RM::Material::m_rho},
		{"lineEditRho", "1.8e3", false, 1800, &RM::Material::m_rho},
		{"lineEditRho", "100000", true, 100000, &RM::Material::m_rho},
		{"lineEditCet", "900", true, 900, &RM::Material::m_cT},
		{"lineEditLambda", "0.035", true, 0.035, &RM::Material::m_lambda},
		{"lineEditPCMEnthalpy", "350", true, 350000, &RM::Material::m_HPCM},
		{"lineEditPCMTlow", "101", false, RM::Material().m_TPCMLow, &RM::Material::m_TPCMLow},
	};
	select(m_materials, 10001);
	RM::Material & mat = m_db.m_materials[10001];
	int announced = 0;
	QObject::connect(m_materials->dbModel(), &QAbstractItemModel::dataChanged, m_materials, [&]() { ++announced; });
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text.toStdString());
		m_db.setModified(false);
		announced = 0;
		QtExt::ValidatingLineEdit * f = field<QtExt::ValidatingLineEdit>(m_materials, c.field);
		enter(f, c.text);
		EXPECT_EQ(mat.*c.member, c.expected);
		EXPECT_EQ(m_db.isModified(), c.stored);
		EXPECT_EQ(announced, c.stored ? 1 : 0);
		// The refused colour must show exactly for entries the field rejected, which excludes the
		// accepted but unchanged "1.8e3".
		EXPECT_EQ(f->palette().color(QPalette::Base) == QColor(QtExt::RefusedInput::REFUSED_COLOR),
				  !c.stored && c.text != "1.8e3");
	}
	EXPECT_EQ(field<QLineEdit>(m_materials, "lineEditPCMEnthalpy")->text(), "350.000");
	// Leaving the row and coming back reloads the panel from the record, which turns the
	// just-entered "350.000" into "350.00".
	select(m_materials, 5);
	select(m_materials, 10001);
	EXPECT_EQ(field<QLineEdit>(m_materials, "lineEditPCMEnthalpy")->text(), "350.00");

	// category 0 shows Miscellaneous; choosing another stores it
	select(m_materials, 10002);
	QComboBox * cat = field<QComboBox>(m_materials, "comboBoxCategories");
	EXPECT_EQ(cat->currentText(), "Miscellaneous");
	// Combo index 5 is stored as category 6.
	cat->setCurrentIndex(5);
	EXPECT_EQ(m_db.m_materials[10002].m_category, 6u);
}


TEST_F(DatabasePagesTest, BuiltinItemsNeverChange) {
	// the page shown, the focus passes through every field of a built-in and of a user material
	m_materials->show();
	// The page is shown and activated so that setting the focus really moves it and focus-out
	// handling runs.
	QApplication::setActiveWindow(m_materials);
	const RM::Material builtin = m_db.m_materials[5];
	const RM::Material user = m_db.m_materials[10001];
	for (unsigned int id : {5u, 10001u}) {
		select(m_materials, id);
		for (const char * name : {"lineEditNameEn", "lineEditNameDe", "lineEditRho", "lineEditCet", "lineEditLambda",
								  "lineEditPCMEnthalpy", "lineEditPCMTlow"}) {
			QLineEdit * f = field<QLineEdit>(m_materials, name);
			f->setFocus();
			QApplication::processEvents();
			// Moving the focus back to the table leaves the field, which must not write the
			// field's text back into the record.
			m_materials->tableView()->setFocus();
			QApplication::processEvents();
			if (id == 5) {
				EXPECT_TRUE(f->isReadOnly());
				EXPECT_EQ(f->palette().color(QPalette::Base), QColor("#d6e9ff")) << name;
			}
		}
	}
	EXPECT_EQ(m_db.m_materials[5], builtin);
	// The stored 0.03512 is shown as "0.0351". Leaving that field must not store the rounded text.
	EXPECT_EQ(m_db.m_materials[5].m_lambda, 0.03512);
	EXPECT_EQ(m_db.m_materials[10001], user);
	EXPECT_FALSE(m_db.isModified());
	select(m_materials, 5);
	EXPECT_FALSE(field<QComboBox>(m_materials, "comboBoxCategories")->isEnabled());
	// a built-in field made writable by force stores nothing either
	QLineEdit * lambda = field<QLineEdit>(m_materials, "lineEditLambda");
	// Even with read-only forced off, the value entered for built-in 5 must not reach the record.
	lambda->setReadOnly(false);
	enter(lambda, "0.5");
	EXPECT_EQ(m_db.m_materials[5].m_lambda, 0.03512);
}


TEST_F(DatabasePagesTest, ShadingEditorBoundsAndRejections) {
	struct Case { QString text; bool stored; double expected; };
	const Case cases[] = {
		{"1.2", false, 1.5}, {"-0.1", false, 1.5}, {"nan", false, 1.5}, {"x", false, 1.5},
		{"0", true, 0}, {"1", true, 1}, {"1", false, 1},
	};
	select(m_shading, 10001);
	QtExt::ValidatingLineEdit * z = field<QtExt::ValidatingLineEdit>(m_shading, "lineEditZconstant");
	EXPECT_EQ(z->text(), "1.5");
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text.toStdString());
		m_db.setModified(false);
		enter(z, c.text);
		EXPECT_EQ(m_db.m_shadingTypes[10001].m_z, c.expected);
		EXPECT_EQ(m_db.isModified(), c.stored);
	}
	select(m_shading, 10002);
	EXPECT_EQ(z->text(), "0.25");
	select(m_shading, 1);
	EXPECT_TRUE(z->isReadOnly());
	EXPECT_EQ(z->palette().color(QPalette::Base), QColor("#d6e9ff"));
	// The name of built-in type 1 stays "Blind" even after a rename is entered.
	enter(field<QLineEdit>(m_shading, "lineEditNameEn"), "Renamed");
	EXPECT_EQ(m_db.m_shadingTypes[1].name(), "Blind");

	// German: decimal comma
	GuiTest::ScopedLocale de(QLocale::German);
	select(m_shading, 10002);
	EXPECT_EQ(z->text(), "0,25");
	enter(z, "0,75");
	EXPECT_EQ(m_db.m_shadingTypes[10002].m_z, 0.75);
}

} // namespace


namespace {

TEST_F(DatabasePagesTest, ShadingFactorTypedBackIsStored) {
	select(m_shading, 10002);
	QtExt::ValidatingLineEdit * z = field<QtExt::ValidatingLineEdit>(m_shading, "lineEditZconstant");
	ASSERT_EQ(z->text(), "0.25");
	enter(z, "0.5");
	EXPECT_EQ(m_db.m_shadingTypes[10002].m_z, 0.5);
	// Typing back the previous value after a different one must store it again, and the table cell
	// must show it too.
	enter(z, "0.25");
	EXPECT_EQ(m_db.m_shadingTypes[10002].m_z, 0.25);
	const QModelIndex row = m_shading->dbModel()->indexById(10002);
	EXPECT_EQ(row.sibling(row.row(), 3).data().toString(), "0.25");
}


/*! Names typed or pasted into the editors reach the user file and come back identical, the
	characters of the encoding (':', '|', '\\') and of XML among them; a character the files
	cannot hold (a pasted control character) is refused with the reason and never reaches the
	file. */
TEST_F(DatabasePagesTest, NamesRoundTripThroughTheUserFile) {
	// paste marks texts entered through the clipboard instead of as key presses, which is how the
	// tab and newline reach the field. storable is false only for the text carrying a control
	// character.
	struct Case { QString en; QString de; bool paste; bool storable; };
	const QString control = QString("Probe") + QChar(0x1) + "two";
	const Case cases[] = {
		{ "Plain brick", "Vollziegel", false, true },
		{ "Lehm Größe", "Dämmung äöüß ÄÖÜ", false, true },
		{ "Brick & mortar", "Stein & Mörtel", false, true },
		{ "<b>bold</b> > 3", "a < b", false, true },
		{ "\"quoted\" 'single'", "„deutsch“ »Guillemets«", false, true },
		{ "Brick: solid", "Vollziegel", false, true },
		{ "Concrete C20/25", "Beton|C20", false, true },
		{ "Own plaster (Raum 1: Süd.rmxml) 2", "C:\\dir\\ | a\\:b", false, true },
		{ "en:looks|de:encoded", "\\", false, true },
		{ "tab\there", "Zeile\nzwei", true, true },
		{ control, "Beton", true, false },
	};
	QTemporaryDir userDir;
	ASSERT_TRUE(userDir.isValid());
	// The user database files go into a temporary directory, which is removed when the test ends.
	m_db.setDirectories(QString(), userDir.path());
	select(m_materials, 10001);
	select(m_shading, 10002);
	QLineEdit * matEn = field<QLineEdit>(m_materials, "lineEditNameEn");
	QLineEdit * matDe = field<QLineEdit>(m_materials, "lineEditNameDe");
	QLineEdit * shadingEn = field<QLineEdit>(m_shading, "lineEditNameEn");
	for (const Case & c : cases) {
		SCOPED_TRACE(c.en.toStdString() + " / " + c.de.toStdString());
		// The names as they were before the case are kept, so the refused case can expect them
		// unchanged in the file.
		const RM::Material before = m_db.m_materials[10001];
		const QString shadingBefore = m_db.m_shadingTypes[10002].nameForLanguage("en");
		for (QLineEdit * f : { matEn, matDe, shadingEn }) {
			// The German material field gets the German text, while both English fields get the
			// English one.
			const QString text = f == matDe ? c.de : c.en;
			if (!c.paste) {
				enter(f, text);
				continue;
			}
			// The field is focused and its text selected, so the paste replaces the old text.
			f->setFocus();
			f->selectAll();
			GuiTest::paste(f, text);
			QTest::keyClick(f, Qt::Key_Return);
		}
		EXPECT_EQ(matEn->text(), c.en);
		EXPECT_EQ(QtExt::RefusedInput::looksRefused(matEn), !c.storable);
		EXPECT_FALSE(QtExt::RefusedInput::looksRefused(matDe));
		EXPECT_EQ(QtExt::RefusedInput::reasonOf(matEn).isEmpty(), c.storable);
		if (!c.storable) {
			EXPECT_TRUE(matEn->toolTip().contains("U+0001")) << matEn->toolTip().toStdString();
			EXPECT_TRUE(QtExt::RefusedInput::gaveLook(matEn));
		}
		// The database is written and then read into a fresh Database from the same directory, so
		// every name is checked after a full trip through the file.
		ASSERT_TRUE(m_db.writeDatabase());
		RM::Database fresh;
		fresh.setDirectories(QString(), userDir.path());
		RM::UserDatabaseFiles(fresh).read();
		ASSERT_EQ(fresh.m_materials.count(10001), 1u);
		const RM::Material & read = fresh.m_materials[10001];
		// the refused field keeps the stored name; the other field of the case is stored
		EXPECT_EQ(read.nameForLanguage("en"), c.storable ? c.en : before.nameForLanguage("en"));
		EXPECT_EQ(read.nameForLanguage("de"), c.de);
		EXPECT_EQ(fresh.m_shadingTypes[10002].nameForLanguage("en"), c.storable ? c.en : shadingBefore);
		// The encoded name read from the file must equal the one in memory, the refused case
		// included.
		EXPECT_EQ(read.encodedName(), m_db.m_materials[10001].encodedName());
	}
	// the refused name taken back by a storable one: its look and report go
	enter(matEn, "Probe two");
	EXPECT_FALSE(QtExt::RefusedInput::looksRefused(matEn));
	EXPECT_TRUE(matEn->toolTip().isEmpty());
	EXPECT_TRUE(QtExt::RefusedInput::reasonOf(matEn).isEmpty());
	EXPECT_EQ(m_db.m_materials[10001].nameForLanguage("en"), "Probe two");
	// blanks at the ends are dropped at once, as the file would drop them
	enter(matDe, "  Ziegel  ");
	EXPECT_EQ(m_db.m_materials[10001].nameForLanguage("de"), "Ziegel");
	EXPECT_EQ(matDe->text(), "Ziegel");
}

} // namespace
