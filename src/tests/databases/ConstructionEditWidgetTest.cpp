// Construction type editor: layers, widths, results, view actions and the export.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QAction>

#include <BVX_Exception.h>
#include <QtExt_RefusedInput.h>
#include <QtExt_ConstructionGraphicsScene.h>
#include <QtExt_LanguageHandler.h>
#include <QtExt_UserNumber.h>
#include <QtExt_ConstructionView.h>
#include <QtExt_ConstructionViewWidget.h>

#include "ConstructionDBModel.h"
#include "ConstructionDBWidget.h"
#include "ConstructionEditWidget.h"
#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"
#include "TypedNumbers.h"
#include "UnkeptInput.h"
#include "MaterialDBModel.h"
#include "MaterialListDelegate.h"
#include "MaterialSelectorWidget.h"
#include "DBModelSortProxy.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;

// Each test gets a fresh database from fillTestDatabase plus user type 10003 with sixteen layers,
// and a ConstructionDBWidget that edits that database through a pointer, so tests read every
// change straight from m_db. Member order matters: m_locale is built first, so the database and
// widget come up in English. m_db is built before m_page and destroyed after it, so the page never
// outlives the database it points at.
class ConstructionEditWidgetTest : public ::testing::Test {
protected:
	// The locale is set in the initialiser list so it is active before any widget is created in
	// the body.
	ConstructionEditWidgetTest() :
		m_locale(QLocale::English)
	{
		GuiTest::fillTestDatabase(m_db);
		RM::ConstructionType longType;
		// Layer i gets width 0.01 * (i + 1) and material 5 on even i, 10002 on odd i. So layer 1
		// is 0.01 m of material 5 and layer 16 is 0.16 m of material 10002.
		for (int i = 0; i < 16; ++i) {
			longType.m_d.push_back(0.01 * (i + 1));
			longType.m_materialIds.push_back(i % 2 == 0 ? 5 : 10002);
		}
		longType.m_id = 10003;
		longType.setName("en", "Sixteen");
		m_db.m_constructions[10003] = longType;
		// The page takes the database by address, so the map entry added just above is already
		// there when the page reads it.
		m_page.reset(new ConstructionDBWidget(nullptr, &m_db));
		MaterialDBModel * materials = m_page->editWidget()->findChild<MaterialDBModel *>();
		EXPECT_NE(materials, nullptr);
		// The tester is parented to the page and lives as long as it. In Fatal mode it aborts the
		// test on the first broken model rule while the material model changes.
		new QAbstractItemModelTester(materials, QAbstractItemModelTester::FailureReportingMode::Fatal, m_page.get());
		// Cleared last, so any modified flag a test sees later comes from that test's own steps.
		m_db.setModified(false);
	}

	// Finds the widget by object name anywhere below the page. A missing name records a non-fatal
	// failure and still returns nullptr.
	template <typename T>
	T * field(const char * name) {
		T * w = m_page->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}

	// ASSERT_TRUE inside a void helper only leaves the helper; the calling test goes on after a
	// failed selection.
	void select(unsigned int id) {
		ASSERT_TRUE(GuiTest::selectRowOfId(m_page->tableView(), id)) << "no row of id " << id;
	}

	QTableWidget * table() { return field<QTableWidget>("tableWidget"); }
	QSpinBox * spinBox() { return field<QSpinBox>("spinBoxLayerCount"); }
	QtExt::ConstructionViewWidget * view() { return field<QtExt::ConstructionViewWidget>("widgetConstructionView"); }
	// Returns a reference into the map, so tests change the stored type directly. operator[]
	// inserts a default type for an id that is not present.
	RM::ConstructionType & type(unsigned int id) { return m_db.m_constructions[id]; }

	GuiTest::ScopedLocale					m_locale;
	RM::Database							m_db;
	std::unique_ptr<ConstructionDBWidget>	m_page;
};


TEST_F(ConstructionEditWidgetTest, LayerCountFollowsTheSpinBoxAndRowsFollowTheLayers) {
	select(10002);
	EXPECT_FALSE(m_db.isModified());
	// Growing from one layer to three keeps the existing first layer and appends two more.
	spinBox()->setValue(3);
	// new layers: the smallest material id and 0.1 m
	EXPECT_EQ(type(10002).m_materialIds, (std::vector<unsigned int>{10002, 5, 5}));
	EXPECT_EQ(type(10002).m_d, (std::vector<double>{0.1, 0.1, 0.1}));
	EXPECT_EQ(table()->rowCount(), 3);
	EXPECT_TRUE(m_db.isModified());
	// Shrinking drops layers from the end. Row 1 still shows the material name, with its id in
	// Qt::UserRole.
	spinBox()->setValue(2);
	EXPECT_EQ(type(10002).m_materialIds, (std::vector<unsigned int>{10002, 5}));
	EXPECT_EQ(table()->rowCount(), 2);
	EXPECT_EQ(table()->item(1, 0)->text(), "Brick");
	EXPECT_EQ(table()->item(1, 0)->data(Qt::UserRole).toUInt(), 5u);
	// For a type within the limit, the box allows up to MAX_LAYERS.
	EXPECT_EQ(spinBox()->maximum(), ConstructionEditWidget::MAX_LAYERS);
}


TEST_F(ConstructionEditWidgetTest, ShowingNeverChangesAType) {
	// Copies are taken before any selection, so the comparisons below catch any write that showing
	// a type makes.
	const RM::ConstructionType longType = type(10003);
	const RM::ConstructionType emptyBuiltin = type(1);
	select(10003);
	// Selecting back and forth between a type above the layer limit and a built-in type with no
	// layers must leave both unchanged and the database unmodified.
	select(1);
	select(10003);
	EXPECT_EQ(type(10003), longType);
	EXPECT_EQ(type(1), emptyBuiltin);
	EXPECT_FALSE(m_db.isModified());
	// the long type is shown whole and can be shortened by the user only
	EXPECT_EQ(spinBox()->value(), 16);
	EXPECT_EQ(table()->rowCount(), 16);
	// Once the user shortens the 16-layer type to 15, the maximum falls to 15, so the box cannot
	// grow it past the limit again.
	spinBox()->setValue(15);
	EXPECT_EQ(type(10003).m_d.size(), 15u);
	EXPECT_EQ(spinBox()->maximum(), 15);
	// the built-in type without layers has no rows
	select(1);
	EXPECT_EQ(table()->rowCount(), 0);
	// an empty user type gets its default layer
	type(10002).m_d.clear();
	type(10002).m_materialIds.clear();
	// Cleared after emptying the type, so the check below proves the selection itself marked the
	// database modified.
	m_db.setModified(false);
	select(10002);
	EXPECT_EQ(type(10002).m_materialIds, (std::vector<unsigned int>{5}));
	EXPECT_EQ(type(10002).m_d, (std::vector<double>{0.1}));
	EXPECT_TRUE(m_db.isModified());
}


TEST_F(ConstructionEditWidgetTest, WidthCellsStoreOnlyValidWidths) {
	struct Case { QString text; bool stored; const char * tip; };
	// no number: the number reader's reason
	const char * const FORMAT_TIP = "reader";
	// the layer thickness range of the value checks, which file and run apply: a foil of
	// 0.2 mm is a layer, the refusal names layer, item, value and range
	const char * const THIN_TIP = "Width [m] of layer 1 of construction type 'Slab' (Id 10002) is 0.000009 but must be between 1e-05 and 1000000000.";
	// Traced cases: 0.000009 is below 1e-05 and refused with the range text. abc, nan and inf are
	// refused by the reader. The first 0.0002 is stored. The second 0.0002 equals the stored
	// width, so nothing is marked modified. 0.00001 lies exactly on the lower bound and is stored.
	const Case cases[] = {
		{"0.000009", false, THIN_TIP}, {"abc", false, FORMAT_TIP}, {"nan", false, FORMAT_TIP},
		{"inf", false, FORMAT_TIP}, {"0.0002", true, ""}, {"0.0002", false, ""}, {"0.00001", true, ""},
	};
	select(10002);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text.toStdString());
		// Read before each edit, so a refused case can be shown to leave the stored width as it
		// was.
		const double before = type(10002).m_d[0];
		m_db.setModified(false);
		// setText on the item alone runs the cell's check, with no editor opened.
		table()->item(0, 1)->setText(c.text);
		QTableWidgetItem * cell = table()->item(0, 1);
		const bool red = QtExt::RefusedInput::looksRefused(table()->model()->index(0, 1));
		// A cell looks refused exactly when a tooltip is expected; valid and unchanged texts both
		// expect an empty tip.
		EXPECT_EQ(red, QString(c.tip) != "");
		// This compares pointers: only cases that use the FORMAT_TIP constant expect the reader's
		// not-a-number message for their own text.
		EXPECT_EQ(cell->toolTip(), c.tip == FORMAT_TIP ? QtExt::notANumberMessage(c.text) : QString(c.tip));
		EXPECT_EQ(m_db.isModified(), c.stored);
		// A stored case must hold exactly the double parsed from its text.
		EXPECT_EQ(type(10002).m_d[0], c.stored ? c.text.toDouble() : before);
	}
}


TEST_F(ConstructionEditWidgetTest, TypedWidthsReadAsEveryFieldReadsThem) {
	m_page->resize(1200, 800);
	ASSERT_TRUE(GuiTest::showActive(m_page.get()));
	select(10002);
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		// Scoped per language, so the outer locale is back in force after each pass.
		GuiTest::ScopedLocale locale(lang);
		for (const GuiTest::TypedNumber & n : GuiTest::typedNumbers()) {
			SCOPED_TRACE(std::string(lang == QLocale::German ? "German '" : "English '") + n.m_text + "'");
			// Resetting the width and reselecting through another type rebuilds the table from a
			// stored 0.1 m before each typed text.
			type(10002).m_d[0] = 0.1;
			select(10003);
			select(10002);
			double meant = 0;
			// A text counts as accepted when the reader takes it in this language and its value is
			// at least the 1e-05 m lower bound.
			const bool accepted = n.value(lang, meant) && meant >= 1e-5;
			GuiTest::typeIntoCell(table(), table()->model()->index(0, 1), QString::fromUtf8(n.m_text), Qt::Key_Return);
			EXPECT_EQ(type(10002).m_d[0], accepted ? meant : 0.1);
			// a refused text stays, red, with its reason
			QTableWidgetItem * cell = table()->item(0, 1);
			// The refused look is read from the model index of the same cell, the way the delegate
			// sees it.
			EXPECT_EQ(QtExt::RefusedInput::looksRefused(cell->tableWidget()->model()->index(cell->row(), cell->column())), !accepted);
			EXPECT_EQ(cell->toolTip().isEmpty(), accepted);
			// a text the reader refuses shows the reader's reason, in either language
			const QString reason = QtExt::refusedNumberMessage(QString::fromUtf8(n.m_text));
			if (!reason.isEmpty()) {
				EXPECT_EQ(cell->toolTip(), reason);
			}
			// A refused text stays in the cell as typed and is not replaced by the stored value.
			if (!accepted) {
				EXPECT_EQ(cell->text(), QString::fromUtf8(n.m_text));
			}
		}
	}
}


TEST_F(ConstructionEditWidgetTest, ViewActionsKeepRowsAndLayersEqual) {
	select(10002);
	QtExt::ConstructionViewWidget * v = view();
	// the last layer cannot be removed
	emit v->removelayer(0);
	EXPECT_EQ(type(10002).m_d.size(), 1u);
	EXPECT_EQ(table()->rowCount(), 1);
	// A refused removal leaves the modified flag untouched.
	EXPECT_FALSE(m_db.isModified());
	emit v->insertLayer(0, true);   // new layer left of the first
	emit v->insertLayer(1, false);  // right of the second
	EXPECT_EQ(type(10002).m_materialIds, (std::vector<unsigned int>{5, 10002, 5}));
	EXPECT_EQ(table()->rowCount(), 3);
	// Distinct widths are written into the data directly, so the moves below can be traced by
	// value.
	type(10002).m_d = {0.01, 0.02, 0.03};
	const RM::ConstructionType before = type(10002);
	// Moving the first layer left, the last layer right, moving index -1 and removing index 3 of
	// three layers are all out of range; none changes the type.
	emit v->moveLayer(0, true);
	emit v->moveLayer(2, false);
	emit v->moveLayer(-1, false);
	emit v->removelayer(3);
	EXPECT_EQ(type(10002), before);
	// Moving layer 0 right swaps it with layer 1: widths {0.01, 0.02, 0.03} become {0.02, 0.01,
	// 0.03}, and materials {5, 10002, 5} become {10002, 5, 5}.
	emit v->moveLayer(0, false);
	EXPECT_EQ(type(10002).m_d, (std::vector<double>{0.02, 0.01, 0.03}));
	EXPECT_EQ(type(10002).m_materialIds, (std::vector<unsigned int>{10002, 5, 5}));
	// Removing index 1 drops the 0.01 m layer; the table row count and the spin box follow.
	emit v->removelayer(1);
	EXPECT_EQ(type(10002).m_d, (std::vector<double>{0.02, 0.03}));
	EXPECT_EQ(table()->rowCount(), 2);
	EXPECT_EQ(spinBox()->value(), 2);
	// insert stops at the limit
	spinBox()->setValue(15);
	emit v->insertLayer(0, true);
	EXPECT_EQ(type(10002).m_d.size(), 15u);
	EXPECT_EQ(table()->rowCount(), 15);
}


TEST_F(ConstructionEditWidgetTest, UValueAndStorageMass) {
	select(10002);
	spinBox()->setValue(2); // Alpha 0.1 m (lambda 0.04) + Brick 0.1 m (lambda 0.03512)
	// Resistance 0.13 + 2.5 + 2.847 + 0.04 = 5.517 m²K/W gives U = 0.181, shown with three
	// decimals.
	const double U = 1 / (0.13 + 0.1 / 0.04 + 0.1 / 0.03512 + 0.04);
	EXPECT_EQ(field<QLineEdit>("lineEditUValue")->text(), QString::number(U, 'f', 3));
	// both 1800 kg/m3 over 0.2 m
	EXPECT_TRUE(field<QLineEdit>("lineEditCTm")->text().startsWith("360 / "));
	// In type 10001 the second layer's material is absent from the database, so neither value can
	// be computed.
	select(10001); // a missing material
	EXPECT_EQ(field<QLineEdit>("lineEditUValue")->text(), "---");
	EXPECT_EQ(field<QLineEdit>("lineEditCTm")->text(), "---");
	// The row without a material shows the placeholder and keeps id 0 in Qt::UserRole.
	EXPECT_EQ(table()->item(1, 0)->text(), "<select material>");
	EXPECT_EQ(table()->item(1, 0)->data(Qt::UserRole).toUInt(), 0u);
}


/*! Fill colour of each drawn layer, outside first. */
std::vector<QColor> drawnLayerColors(QtExt::ConstructionViewWidget * v) {
	// Only rectangles that carry a layer index in data(0) count as layers. The map orders them by
	// that index, whatever order the scene returns them in.
	std::map<int, QColor> byIndex;
	for (QGraphicsItem * item : v->view()->constructionScene()->items())
		if (item->type() == QGraphicsRectItem::Type && item->data(0).isValid())
			byIndex[item->data(0).toInt()] = static_cast<QGraphicsRectItem *>(item)->brush().color();
	std::vector<QColor> colors;
	for (const auto & e : byIndex)
		colors.push_back(e.second);
	// Holds one colour per distinct index; a scene with no tagged rectangles gives an empty
	// vector.
	return colors;
}


TEST_F(ConstructionEditWidgetTest, LayerColoursFollowThePosition) {
	m_page->resize(1000, 700);
	// The page is shown so the view lays out and draws its scene.
	m_page->show();
	select(10003); // 16 layers, materials 5 and 10002 alternating
	// Lets the scene build its items after the selection before they are counted.
	QApplication::processEvents();
	const std::vector<QColor> colors = drawnLayerColors(view());
	ASSERT_EQ(colors.size(), 16u);
	// twelve distinct colours, then the layer's default colour from the 13th layer on
	const QColor defaultColor = QtExt::ConstructionLayer().m_color;
	// Collecting RGB values in a set proves the first twelve colours are pairwise different.
	std::set<QRgb> first12;
	for (std::size_t i = 0; i < 12; ++i)
		first12.insert(colors[i].rgb());
	EXPECT_EQ(first12.size(), 12u);
	EXPECT_EQ(first12.count(defaultColor.rgb()), 0u);
	for (std::size_t i = 12; i < 16; ++i)
		EXPECT_EQ(colors[i], defaultColor) << "layer " << i + 1;
	// the position decides, not the material: layer 1 of another type (material 10002)
	// has the colour of layer 1 here (material 5)
	select(10002);
	QApplication::processEvents();
	const std::vector<QColor> slab = drawnLayerColors(view());
	ASSERT_EQ(slab.size(), 1u);
	// Type 10002's single layer uses material 10002, yet gets the same colour as layer 1 of type
	// 10003, which uses material 5.
	EXPECT_EQ(slab[0], colors[0]);
}


TEST_F(ConstructionEditWidgetTest, BuiltinTypesAreLocked) {
	RM::ConstructionType & builtin = type(1);
	// Built-in type 1 has no layers otherwise, so one is added to have a width cell to try to
	// edit.
	builtin.m_d = {0.2};
	builtin.m_materialIds = {5};
	const RM::ConstructionType before = builtin;
	select(1);
	EXPECT_TRUE(field<QLineEdit>("lineEditNameEn")->isReadOnly());
	EXPECT_EQ(field<QLineEdit>("lineEditNameEn")->palette().color(QPalette::Base), QColor("#d6e9ff"));
	EXPECT_FALSE(spinBox()->isEnabled());
	// Export stays available for a locked type; only editing is blocked.
	EXPECT_TRUE(field<QPushButton>("pushButtonH6Export")->isEnabled());
	EXPECT_FALSE(table()->item(0, 1)->flags() & Qt::ItemIsEditable);
	EXPECT_EQ(table()->item(0, 1)->background().color(), QColor("#d6e9ff"));
	// Editing the item directly and emitting the view's insert and remove signals are all tried;
	// none may touch the type or the modified flag.
	table()->item(0, 1)->setText("0.5");
	emit view()->insertLayer(0, true);
	emit view()->removelayer(0);
	EXPECT_EQ(type(1), before);
	EXPECT_FALSE(m_db.isModified());
}


TEST_F(ConstructionEditWidgetTest, ExportWritesTheChosenFileAndEachMaterialOnce) {
	QTemporaryDir dir;
	// The materials subdirectory is made beforehand; the export accepts one that already exists.
	ASSERT_TRUE(QDir(dir.path()).mkdir("materials"));
	type(10002).m_d = {0.1, 0.1, 0.1};
	// Material 10002 appears twice but is written once: three files in all, the construction
	// first, then one per distinct material.
	type(10002).m_materialIds = {10002, 5, 10002};
	QStringList written;
	const QString report = ConstructionEditWidget::exportConstructionFiles(m_db, 10002, dir.path() + "/chosen.h6p", written);
	ASSERT_EQ(written.size(), 3);
	EXPECT_EQ(QFileInfo(written[0]).fileName(), "chosen.h6p");
	EXPECT_TRUE(QFile::exists(dir.path() + "/chosen.h6p"));
	// ascending material ids
	EXPECT_TRUE(QFileInfo(written[1]).fileName().contains("_5."));
	EXPECT_TRUE(QFileInfo(written[2]).fileName().contains("_10002."));
	EXPECT_EQ(QDir(dir.path() + "/materials").entryList(QDir::Files).size(), 2);
	// The report starts with the construction path, then lists the material paths one per line.
	EXPECT_TRUE(report.startsWith(QString("Created construction file '%1'").arg(written[0])));
	EXPECT_TRUE(report.contains(written[1] + "\n" + written[2] + "\n"));
	// a missing material throws
	written.clear();
	// Type 10001 refers to a material the database lacks, so the export throws instead of
	// reporting.
	EXPECT_THROW(ConstructionEditWidget::exportConstructionFiles(m_db, 10001, dir.path() + "/wall.h6p", written), BVX::Exception);
}


TEST_F(ConstructionEditWidgetTest, ExportReportSpeaksTheChosenLanguage) {
	QTemporaryDir dir;
	ASSERT_TRUE(QDir(dir.path()).mkdir("materials"));
	type(10002).m_d = {0.1};
	type(10002).m_materialIds = {5};
	struct Case { const char * m_lang; const char * m_start; };
	for (const Case & c : { Case{ "en", "Created construction file '%1' and the following material files:\n" },
							Case{ "de", "Konstruktionsdatei '%1' und die folgenden Materialdateien wurden erstellt:\n" } }) {
		// The translator is swapped in the running process. The report text follows it, with the
		// same paths inserted.
		QtExt::LanguageHandler::instance().installTranslator(c.m_lang);
		QStringList written;
		const QString report = ConstructionEditWidget::exportConstructionFiles(m_db, 10002, dir.path() + "/wall.h6p", written);
		ASSERT_EQ(written.size(), 2) << c.m_lang;
		EXPECT_EQ(report, QString::fromUtf8(c.m_start).arg(written[0]) + written[1] + "\n") << c.m_lang;
	}
	// English is restored so tests run later in the same process see English texts.
	QtExt::LanguageHandler::instance().installTranslator("en");
}


TEST_F(ConstructionEditWidgetTest, ExportButtonReportsErrorsInBoxes) {
	QTemporaryDir dir;
	// a missing material: an error box, no report
	select(10001);
	{
		Driver driver;
		// The driver answers the file dialog with a path, then presses Ok in the message box that
		// follows.
		driver.add(Driver::chooseFile(dir.path() + "/wall.h6p"));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		field<QPushButton>("pushButtonH6Export")->click();
		// Exactly two modal dialogs are seen: the file chooser and the error box.
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[1].m_title, "Export error");
	}
	// a file named "materials" in the way
	QTemporaryDir dir2;
	// A plain file takes the name materials, so the export cannot create that subdirectory.
	QFile blocker(dir2.path() + "/materials");
	ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	select(10002);
	{
		Driver driver;
		driver.add(Driver::chooseFile(dir2.path() + "/slab.h6p"));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		field<QPushButton>("pushButtonH6Export")->click();
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[1].m_title, "Export error");
		EXPECT_EQ(driver.m_seen[1].m_text, "Could not create subdirectories for export.");
	}
	// success under the chosen name
	{
		Driver driver;
		// A file name with a space is written under exactly that name.
		driver.add(Driver::chooseFile(dir.path() + "/my slab.h6p"));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		field<QPushButton>("pushButtonH6Export")->click();
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[1].m_title, "Export complete");
		EXPECT_TRUE(QFile::exists(dir.path() + "/my slab.h6p"));
	}
}

// A construction name longer than a file name may be: the export proposes its start with the
// type's id, up to the longest name the file system takes, and writes the file under that name
// (the writer's temporary beside it fits too), one- and two-byte letters alike.
TEST_F(ConstructionEditWidgetTest, ExportUnderTheLongestNameItProposes) {
	type(10002).m_d = {0.1};
	type(10002).m_materialIds = {5};
	// Runs once with a one-byte and once with a two-byte letter.
	for (const char * letter : { "w", "\xc3\xa4" }) {
		QTemporaryDir dir;
		select(10002);
		QLineEdit * name = field<QLineEdit>("lineEditNameEn");
		QTest::mouseClick(name, Qt::LeftButton);
		name->selectAll();
		// Clears the field so the typed letters make up the whole name.
		QTest::keyClick(name, Qt::Key_Delete);
		// typed letter by letter (keyClicks takes ASCII only)
		for (int i = 0; i < 300; ++i)
			QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString::fromUtf8(letter), Qt::NoModifier);
		// Return commits the name into the type.
		QTest::keyClick(name, Qt::Key_Return);
		ASSERT_EQ(type(10002).m_names.value("en").size(), 300);
		QString proposed;
		Driver driver;
		// The first handler reads the file name the dialog proposes, then picks that same name
		// inside the temporary directory.
		driver.add(Driver::inspectThen([&proposed](QWidget * w) {
			if (QFileDialog * fd = qobject_cast<QFileDialog *>(w))
				proposed = QFileInfo(fd->selectedFiles().value(0)).fileName();
		}, [&dir, &proposed](QWidget * w) { Driver::chooseFile(dir.path() + "/" + proposed)(w); }));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		field<QPushButton>("pushButtonH6Export")->click();
		ASSERT_EQ(driver.m_seen.size(), 2u) << letter;
		EXPECT_EQ(driver.m_seen[1].m_title, "Export complete") << driver.m_seen[1].m_text.toStdString();
		EXPECT_TRUE(proposed.endsWith("_10002.h6p")) << proposed.toStdString();
		// If the proposal is the name's start followed by _10002.h6p (10 bytes), one-byte letters
		// fill 245 + 10 = 255 bytes. Two-byte letters cannot be split, so 122 of them give 244 +
		// 10 = 254, hence the range.
		EXPECT_GE(QFile::encodeName(proposed).size(), 254) << letter;
		EXPECT_LE(QFile::encodeName(proposed).size(), 255) << letter;
		EXPECT_TRUE(QFileInfo(dir.path() + "/" + proposed).isFile()) << proposed.toStdString();
		// Hidden files are listed too, so no temporary file from the writer may remain beside the
		// export.
		EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(proposed));
	}
}


// A construction type the check and the run refuse is not exported either, in their words:
// a layer of negative thickness, a material that conducts no heat.
TEST_F(ConstructionEditWidgetTest, ExportRefusesWhatTheRunRefuses) {
	QTemporaryDir dir;
	// The second layer has negative thickness, which the value checks refuse.
	type(10002).m_d = {0.1, -0.12};
	type(10002).m_materialIds = {5, 5};
	const QString owner = QString("of construction type '%1' (Id 10002)").arg(type(10002).name());
	const QString negative = QString("Layer thickness 'd' %1 is -0.12 but must be between 1e-05 and 1e+09!").arg(owner);
	select(10002);
	Driver driver;
	driver.add(Driver::chooseFile(dir.path() + "/slab.h6p"));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	field<QPushButton>("pushButtonH6Export")->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Export error");
	EXPECT_TRUE(driver.m_seen[1].m_text.contains(negative)) << driver.m_seen[1].m_text.toStdString();
	// A refused export writes nothing, not even the construction file.
	EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

	type(10002).m_d = {0.1};
	// Conductivity 0 is refused with the check's own text.
	m_db.m_materials[5].m_lambda = 0;
	QStringList written;
	try {
		// Reaching the next line means no exception was thrown, which is counted as a failure.
		ConstructionEditWidget::exportConstructionFiles(m_db, 10002, dir.path() + "/slab.h6p", written);
		ADD_FAILURE() << "a material of lambda 0 was exported";
	}
	catch (BVX::Exception & ex) {
		// msgStack holds the stacked messages; both parts of the refusal must appear somewhere in
		// it.
		EXPECT_NE(ex.msgStack().find("Thermal conductivity 'lambda' of material"), std::string::npos) << ex.msgStack();
		EXPECT_NE(ex.msgStack().find("is 0 but must be > 1e-06 and <= 1000!"), std::string::npos) << ex.msgStack();
	}
	EXPECT_TRUE(written.isEmpty());
	// Nothing was written before the refusal was thrown.
	EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}


TEST_F(ConstructionEditWidgetTest, MaterialSelectorThroughTheView) {
	m_page->resize(1000, 700);
	m_page->show();
	select(10002);
	QTableWidget * t = table();
	// The spy watches the column-0 delegate's materialChanged signal, which carries the material
	// id and the row.
	QSignalSpy spy(t->itemDelegateForColumn(0), SIGNAL(materialChanged(unsigned int,int)));
	// Editing a material cell opens the selector as the cell editor inside the table's viewport.
	t->edit(t->model()->index(0, 0));
	MaterialSelectorWidget * selector = t->viewport()->findChild<MaterialSelectorWidget *>();
	ASSERT_NE(selector, nullptr);
	// Checks the selector's sort proxy for model rule breaches while it is sorted and clicked.
	new QAbstractItemModelTester(selector->proxyModel(), QAbstractItemModelTester::FailureReportingMode::Fatal, selector);
	// covers the viewport, preselects the layer's material
	EXPECT_EQ(selector->geometry(), t->viewport()->rect().adjusted(0, 0, -1, -1));
	EXPECT_EQ(selector->m_materialId, 10002u);
	// the id column sorts by number
	QTableView * v = selector->tableView();
	// Sorting as text would put 10001 before 7; the expected order proves the sort is numeric.
	v->sortByColumn(0, Qt::AscendingOrder);
	QStringList ids;
	for (int r = 0; r < v->model()->rowCount(); ++r)
		ids << v->model()->index(r, 0).data().toString();
	EXPECT_EQ(ids, QStringList({"5", "7", "10001", "10002"}));
	// double-click on material 7
	QApplication::processEvents();
	ASSERT_TRUE(v->isVisible());
	// After the numeric sort, row 1 is material 7. Column 2 is clicked, then double-clicked to
	// choose it.
	v->scrollTo(v->model()->index(1, 2));
	const QRect cell = v->visualRect(v->model()->index(1, 2));
	QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	QApplication::processEvents();
	EXPECT_EQ(t->item(0, 0)->text(), "Aerated");
	EXPECT_EQ(t->item(0, 0)->data(Qt::UserRole).toUInt(), 7u);
	// One double-click emits the change exactly once, for id 7 and layer row 0.
	ASSERT_EQ(spy.count(), 1);
	EXPECT_EQ(spy.at(0).at(0).toUInt(), 7u);
	EXPECT_EQ(spy.at(0).at(1).toInt(), 0);
	EXPECT_EQ(type(10002).m_materialIds[0], 7u);
	EXPECT_TRUE(m_db.isModified());

	// an unknown material preselects the first sorted row; leaving the cell commits it
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	// The closed editor is freed by deferred deletion, so flushing it first ensures the next
	// findChild sees only a new selector.
	ASSERT_EQ(t->viewport()->findChild<MaterialSelectorWidget *>(), nullptr);
	select(10001);
	// Row 1 of type 10001 holds the material absent from the database.
	t->edit(t->model()->index(1, 0));
	selector = t->viewport()->findChild<MaterialSelectorWidget *>();
	ASSERT_NE(selector, nullptr);
	// The id of the first sorted row is read from Qt::UserRole and is expected as the
	// preselection.
	const unsigned int first = selector->tableView()->model()->index(0, 0).data(Qt::UserRole).toUInt();
	EXPECT_EQ(selector->m_materialId, first);
	QAbstractItemDelegate * delegate = t->itemDelegateForColumn(0);
	// Emitting commitData and closeEditor reproduces what the delegate does when the cell is left.
	emit delegate->commitData(selector);
	emit delegate->closeEditor(selector);
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_EQ(type(10001).m_materialIds[1], first);
	EXPECT_EQ(t->item(1, 0)->data(Qt::UserRole).toUInt(), first);

	// no editor without materials
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	// Without any material the edit request opens no selector.
	m_db.m_materials.clear();
	t->edit(t->model()->index(0, 0));
	EXPECT_EQ(t->viewport()->findChild<MaterialSelectorWidget *>(), nullptr);
}

} // namespace


namespace {

TEST_F(ConstructionEditWidgetTest, LayerCountActsOnlyWhenCommittedAndKeepsTheOtherLayers) {
	type(10002).m_d = {0.01, 0.02, 0.03, 0.04, 0.05};
	type(10002).m_materialIds = {10002, 5, 7, 5, 10002};
	const RM::ConstructionType five = type(10002);
	m_page->resize(1000, 700);
	ASSERT_TRUE(GuiTest::showActive(m_page.get()));
	select(10002);
	QSpinBox * count = spinBox();

	// a wheel notch while scrolling past the unfocused box
	m_page->tableView()->setFocus();
	// One wheel notch down over the box while the table has focus must change neither the value
	// nor the type.
	GuiTest::wheel(count, -120);
	EXPECT_EQ(type(10002), five);
	EXPECT_EQ(count->value(), 5);

	// typing 12 passes through 1: nothing happens before Return
	QLineEdit * edit = count->findChild<QLineEdit *>();
	ASSERT_NE(edit, nullptr);
	QTest::mouseClick(edit, Qt::LeftButton);
	count->selectAll();
	// The intermediate value 1 is never applied; only Return commits 12.
	QTest::keyClicks(count, "1");
	EXPECT_EQ(type(10002), five);
	QTest::keyClicks(count, "2");
	EXPECT_EQ(type(10002), five);
	QTest::keyClick(count, Qt::Key_Return);
	ASSERT_EQ(type(10002).m_d.size(), 12u);
	// Going from 5 to 12 keeps the first five layers exactly and appends seven.
	EXPECT_EQ(std::vector<double>(type(10002).m_d.begin(), type(10002).m_d.begin() + 5), five.m_d);
	EXPECT_EQ(std::vector<unsigned int>(type(10002).m_materialIds.begin(), type(10002).m_materialIds.begin() + 5), five.m_materialIds);
	EXPECT_EQ(table()->rowCount(), 12);

	// 3 and Tab: exactly the layers beyond the third go
	GuiTest::typeIntoSpinBox(count, "3", Qt::Key_Tab);
	// Typing 3 and Tab commits 3, dropping layers 4 and 5 only.
	EXPECT_EQ(type(10002).m_d, (std::vector<double>{0.01, 0.02, 0.03}));
	EXPECT_EQ(type(10002).m_materialIds, (std::vector<unsigned int>{10002, 5, 7}));

	// the wheel over the focused box adds one default layer on the room side
	count->setFocus();
	// The wheel acts on the box only when it has focus.
	ASSERT_TRUE(count->hasFocus());
	GuiTest::wheel(count, 120);
	// One notch up appends one layer of material 5 and 0.1 m after the kept three.
	EXPECT_EQ(type(10002).m_d, (std::vector<double>{0.01, 0.02, 0.03, 0.1}));
	EXPECT_EQ(type(10002).m_materialIds, (std::vector<unsigned int>{10002, 5, 7, 5}));
}

} // namespace


namespace {

TEST_F(ConstructionEditWidgetTest, ExportAddsTheSuffixAndStartsInTheLastExportDirectory) {
	// With settings cleared, no last export directory is stored, so the first dialog opens in the
	// home directory.
	GuiTest::clearSettings();
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	select(10002);
	QString startDir;
	const auto noteDirectory = [&startDir](QWidget * w) {
		if (QFileDialog * fd = qobject_cast<QFileDialog *>(w))
			startDir = fd->directory().absolutePath();
	};
	{
		Driver driver;
		// The chosen name has no suffix; .h6p is appended, and no file is written under the bare
		// name.
		driver.add(Driver::inspectThen(noteDirectory, Driver::chooseFile(dir.path() + "/my wall")));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		field<QPushButton>("pushButtonH6Export")->click();
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[1].m_title, "Export complete");
	}
	EXPECT_EQ(startDir, QDir(GuiTest::homeDir()).absolutePath());
	EXPECT_TRUE(QFile::exists(dir.path() + "/my wall.h6p"));
	EXPECT_FALSE(QFile::exists(dir.path() + "/my wall"));
	{
		Driver driver;
		// The second dialog is only looked at and cancelled; it starts in the directory of the
		// previous export.
		driver.add(Driver::inspectThen(noteDirectory, Driver::reject()));
		field<QPushButton>("pushButtonH6Export")->click();
		EXPECT_EQ(driver.pending(), 0);
	}
	EXPECT_EQ(startDir, QDir(dir.path()).absolutePath());
}

} // namespace


// The tool bar's buttons take no focus: a width typed into the table without Return is
// taken before the layers change, in both number formats.
// A refused width stays with its layer when the tool bar inserts, moves or removes layers.
TEST_F(ConstructionEditWidgetTest, RefusedWidthFollowsItsLayerThroughTheToolBar) {
	m_page->resize(1200, 800);
	ASSERT_TRUE(GuiTest::showActive(m_page.get()));
	// Three layers with distinct widths. Reselecting through another type rebuilds the table from
	// them.
	type(10002).m_d = { 0.11, 0.12, 0.13 };
	type(10002).m_materialIds = { 5, 5, 5 };
	select(10003);
	select(10002);
	// Selects the layer first, because the tool bar acts on the selected layer, then clicks the
	// first tool button whose action has the given name.
	const auto click = [this](const char * action, int layer) {
		view()->selectLayer(layer);
		for (QToolButton * b : view()->findChildren<QToolButton *>())
			if (b->defaultAction() != nullptr && b->defaultAction()->objectName() == action) {
				QTest::mouseClick(b, Qt::LeftButton);
				return;
			}
		ADD_FAILURE() << "no tool button " << action;
	};
	// Returns the row of the first cell holding a refused text: -1 if none, -2 if that cell shows
	// a text other than 0,3x.
	const auto refusedRow = [this]() {
		for (int row = 0; row < table()->rowCount(); ++row)
			if (!table()->item(row, 1)->data(UnkeptInput::RefusedTextRole).toString().isEmpty())
				return table()->item(row, 1)->text() == "0,3x" ? row : -2;
		return -1;
	};
	// In the fixture's English locale the comma makes 0,3x refused, and it stays in row 1.
	GuiTest::typeIntoCell(table(), table()->model()->index(1, 1), "0,3x", Qt::Key_Return);
	ASSERT_EQ(refusedRow(), 1);
	// Traced: inserting left of 0 pushes it to row 2; moving 2 right takes it to 3; moving 1 left
	// swaps rows 0 and 1, so it stays at 3; removing 0 brings it to 2; inserting right of 2 leaves
	// it at 2 with four layers.
	const struct { const char * m_action; int m_layer; int m_row; } steps[] = {
		{ "actionInsert_layer_left", 0, 2 }, { "actionMove_layer_right", 2, 3 }, { "actionMove_layer_left", 1, 3 },
		{ "actionRemove_layer", 0, 2 }, { "actionInsert_layer_right", 2, 2 },
	};
	for (const auto & step : steps) {
		SCOPED_TRACE(step.m_action);
		click(step.m_action, step.m_layer);
		EXPECT_EQ(refusedRow(), step.m_row);
	}
	EXPECT_EQ(type(10002).m_d.size(), 4u);
	// the layer that holds it, or a count that takes it away: named first; going on, the text goes with it
	for (const char * answer : { "Go back", "Go on" }) {
		SCOPED_TRACE(answer);
		Driver driver;
		driver.add(Driver::pressButton(answer));
		if (QString(answer) == "Go back") {
			// Count 2 would drop layer 2, which holds the refused text, so the question comes
			// first. Go back keeps four layers.
			spinBox()->setValue(2);
			EXPECT_EQ(spinBox()->value(), 4);
		}
		else
			click("actionRemove_layer", 2);
		// The driver must have answered the one question it was given, with the refused text named
		// in quotes.
		EXPECT_EQ(driver.pending(), 0);
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_TRUE(driver.m_seen[0].m_text.contains("'0,3x'")) << driver.m_seen[0].m_text.toStdString();
		// After Go on, the layer and its refused text are gone together, so no refused row
		// remains.
		EXPECT_EQ(refusedRow(), QString(answer) == "Go back" ? 2 : -1);
		EXPECT_EQ(type(10002).m_d.size(), QString(answer) == "Go back" ? 4u : 3u);
	}
}


// Another material for the layer (tool bar "Assign material", then the selector) leaves a
// width the user typed and the program refused as it stands.
TEST_F(ConstructionEditWidgetTest, RefusedWidthStaysWhenItsLayerGetsAnotherMaterial) {
	m_page->resize(1200, 800);
	ASSERT_TRUE(GuiTest::showActive(m_page.get()));
	select(10002);
	QTableWidget * t = table();
	// Tab leaves the cell with the refused text in it.
	GuiTest::typeIntoCell(t, t->model()->index(0, 1), "0,3x", Qt::Key_Tab);
	ASSERT_FALSE(t->item(0, 1)->data(UnkeptInput::RefusedTextRole).toString().isEmpty());
	view()->selectLayer(0);
	// The assign button opens the material selector in the table's viewport.
	for (QToolButton * b : view()->findChildren<QToolButton *>())
		if (b->defaultAction() != nullptr && b->defaultAction()->objectName() == "actionAssign_material")
			QTest::mouseClick(b, Qt::LeftButton);
	MaterialSelectorWidget * selector = t->viewport()->findChild<MaterialSelectorWidget *>();
	ASSERT_NE(selector, nullptr);
	QTableView * v = selector->tableView();
	// Sorted by id, row 1 is material 7, which the double-click chooses.
	v->sortByColumn(0, Qt::AscendingOrder);
	QApplication::processEvents();
	const QRect cell = v->visualRect(v->model()->index(1, 2));
	QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
	QApplication::processEvents();
	ASSERT_EQ(type(10002).m_materialIds[0], 7u);
	EXPECT_EQ(t->item(0, 1)->text(), "0,3x");
	EXPECT_FALSE(t->item(0, 1)->data(UnkeptInput::RefusedTextRole).toString().isEmpty());
	// The refused width stays in the one refused cell of the table.
	EXPECT_EQ(QtExt::RefusedInput::cellsOf(t).size(), 1u);
}


TEST_F(ConstructionEditWidgetTest, ToolBarTakesAWidthTypedWithoutReturn) {
	m_page->resize(1200, 800);
	ASSERT_TRUE(GuiTest::showActive(m_page.get()));
	const struct { QLocale::Language m_lang; const char * m_text; } cases[] = {
		{ QLocale::English, "0.3" }, { QLocale::German, "0,3" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_text);
		// Each text is typed in a locale that reads it as 0.3.
		GuiTest::ScopedLocale locale(c.m_lang);
		// The type is reset and redrawn via another type, so both passes start from the same three
		// layers.
		type(10002).m_d = { 0.11, 0.12, 0.13 };
		type(10002).m_materialIds = { 5, 5, 5 };
		select(10003);
		select(10002);
		view()->selectLayer(2);
		QWidget * editor = GuiTest::openCellEditor(table(), table()->model()->index(2, 1));
		ASSERT_NE(editor, nullptr);
		// Ctrl+A selects the editor's current text so the typed number replaces it.
		GuiTest::controlKey(editor, Qt::Key_A);
		QTest::keyClicks(editor, c.m_text);
		QToolButton * insertLeft = nullptr;
		for (QToolButton * b : view()->findChildren<QToolButton *>())
			if (b->defaultAction() != nullptr && b->defaultAction()->objectName() == "actionInsert_layer_left")
				insertLeft = b;
		ASSERT_NE(insertLeft, nullptr);
		// The button takes no focus, so the open editor is still live when the click arrives.
		QTest::mouseClick(insertLeft, Qt::LeftButton);
		// The typed 0.3 is stored in layer 3 first; only then is a default 0.1 m layer inserted
		// left of it.
		EXPECT_EQ(type(10002).m_d, (std::vector<double>{ 0.11, 0.12, 0.1, 0.3 }));
		// The moved width shows with three decimals in the active locale's format.
		EXPECT_EQ(table()->item(3, 1)->text(), QLocale().toString(0.3, 'f', 3));
	}
}
