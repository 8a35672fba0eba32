// What Save would not keep (texts refused by fields, cells and open cell editors, surfaces
// without construction) is named by Save, run, close, New, Load and the switch of the edited
// database item, and the user goes back to it or goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimeEdit>
#include <QToolButton>

#include <QtExt_LanguageHandler.h>
#include <QtExt_RefusedInput.h>
#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>
#include <RM_ConstructionType.h>
#include <RM_Database.h>
#include <RM_NaturalVentilationModel.h>
#include <RM_Room.h>
#include <RM_RoomConstruction.h>

#include "ButtonBar.h"
#include "ConstructionDBModel.h"
#include "ConstructionDBWidget.h"
#include "ConstructionTableModel.h"
#include "DailyCycleInputWidget.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "MaterialDBWidget.h"
#include "ProjectDocument.h"
#include "TypedNumbers.h"
#include "UnkeptInput.h"
#include "WindowDBWidget.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;
using Tab = RoomModelDialog::InputTab;

class UnkeptInputWindowTest : public GuiTest::MainWindowTest {
protected:
	void TearDown() override {
		MainWindowTest::TearDown();
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	}

	QTableView * constructionTable() {
		return named<QTableView>("tableViewConstruction", page(Tab::TabGeometry));
	}

	/*! Surface 0 set to "No Construction" through its cell, as a user chooses it. */
	void parkSurface0() {
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
		QTableView * table = constructionTable();
		QWidget * editor = GuiTest::openCellEditor(table, table->model()->index(0, ConstructionTableModel::ColConstruction));
		ASSERT_NE(qobject_cast<QComboBox *>(editor), nullptr);
		QTest::keyClick(editor, Qt::Key_Home);
		QTest::keyClick(editor, Qt::Key_Return);
		QApplication::processEvents();
		ASSERT_EQ(m_window->project()->m_constructions[0].m_constructionId, 0u);
	}

	/*! The weekday table of the heating set point in the daily cycle of weekdays and weekends. */
	QTableWidget * weekdayTable() {
		QWidget * heating = page(Tab::TabHeating);
		m_window->inputTabs()->setCurrentWidget(heating);
		QComboBox * type = named<QComboBox>("comboBoxType", heating);
		type->setCurrentIndex(type->findText("Daily cycle (Weekday/Weekend)"));
		DailyCycleInputWidget * cycle = named<DailyCycleInputWidget>("dailyCycleWeekDay", heating);
		return cycle->findChild<QTableWidget *>();
	}

	/*! Id of the current item of a database page. */
	static unsigned int currentId(MaterialDBWidget * materials) {
		const QModelIndex current = materials->tableView()->currentIndex();
		return current.sibling(current.row(), 0).data(Qt::UserRole).toUInt();
	}

	/*! The materials page with two items of the user's own (built-in ones take no typing),
		the second one current. */
	MaterialDBWidget * twoOwnMaterials(unsigned int & other, unsigned int & edited) {
		QTest::mouseClick(m_window->buttonBar()->toolButtonEditMaterials, Qt::LeftButton);
		MaterialDBWidget * materials = m_window->findChild<MaterialDBWidget *>();
		EXPECT_NE(materials, nullptr);
		QTest::mouseClick(materials->addButton(), Qt::LeftButton);
		other = currentId(materials);
		QTest::mouseClick(materials->addButton(), Qt::LeftButton);
		edited = currentId(materials);
		EXPECT_NE(other, edited);
		return materials;
	}

	/*! A click on the row of item id with the question answered; the box it met. */
	static Driver::Seen clickItemAnswering(QTableView * table, unsigned int id, const char * answer) {
		Driver driver;
		driver.add(Driver::pressButton(answer));
		GuiTest::clickRowOfId(table, id);
		QApplication::processEvents();
		EXPECT_EQ(driver.m_seen.size(), 1u);
		return driver.m_seen.empty() ? Driver::Seen() : driver.m_seen.front();
	}

	/*! Every widget and cell of the window that shows the refused colour got it from the
		owner of refused input: no widget paints it by hand. */
	void expectRefusedLooksGivenByTheOwner() {
		for (QWidget * w : m_window->findChildren<QWidget *>()) {
			EXPECT_TRUE(!QtExt::RefusedInput::looksRefused(w) || QtExt::RefusedInput::gaveLook(w))
				<< w->metaObject()->className() << " " << w->objectName().toStdString();
			QAbstractItemView * view = qobject_cast<QAbstractItemView *>(w);
			if (view == nullptr || view->model() == nullptr)
				continue;
			const QAbstractItemModel * model = view->model();
			for (int r = 0; r < model->rowCount(); ++r)
				for (int c = 0; c < model->columnCount(); ++c) {
					const QModelIndex cell = model->index(r, c);
					EXPECT_TRUE(!QtExt::RefusedInput::looksRefused(cell) || QtExt::RefusedInput::gaveLook(view, cell))
						<< w->objectName().toStdString() << " " << r << "," << c;
				}
		}
	}

	/*! Types a time into a time edit as a user does: tabbed into (which selects the hours),
		the four digits, Return. */
	static void typeTime(QTimeEdit * edit, const char * digits) {
		// a modal dialog may have taken the activation
		QApplication::setActiveWindow(edit->window());
		QWidget * before = edit->previousInFocusChain();
		while (before != edit && !(before->focusPolicy() & Qt::TabFocus && before->isVisible() && before->isEnabled()))
			before = before->previousInFocusChain();
		before->setFocus();
		QTest::keyClick(before, Qt::Key_Tab);
		ASSERT_EQ(QApplication::focusWidget(), edit);
		QTest::keyClicks(edit, digits);
		QTest::keyClick(edit, Qt::Key_Return);
		QApplication::processEvents();
	}

	/*! Presses the button with the driver's answers; the first box it met. */
	Driver::Seen press(QToolButton * button, const char * answer) {
		Driver driver;
		driver.add(Driver::pressButton(answer));
		QTest::mouseClick(button, Qt::LeftButton);
		QApplication::processEvents();
		EXPECT_EQ(driver.pending(), 0);
		return driver.m_seen.empty() ? Driver::Seen() : driver.m_seen.front();
	}
};


TEST_F(UnkeptInputWindowTest, SaveAndCloseNameASurfaceSaveLeavesOut) {
	parkSurface0();
	const QString file = m_dir + "/parked.rmxml";
	// Save: back to the surface's construction cell, nothing written
	Driver::Seen seen = press(m_window->buttonBar()->toolButtonSave, "Go back");
	EXPECT_EQ(seen.m_title, "Surface left out");
	EXPECT_TRUE(seen.m_text.contains("Surface Id 0")) << seen.m_text.toStdString();
	EXPECT_FALSE(QFileInfo::exists(file));
	EXPECT_EQ(constructionTable()->currentIndex().row(), 0);
	EXPECT_EQ(constructionTable()->currentIndex().column(), int(ConstructionTableModel::ColConstruction));
	{
		Driver driver;
		driver.add(Driver::pressButton("Go on"));
		driver.add(Driver::chooseFile(file));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonSave->click();
		EXPECT_EQ(driver.pending(), 0);
	}
	RM::Room saved;
	ASSERT_NO_THROW(saved.readProjectFile(file, *m_window->database()));
	EXPECT_EQ(saved.m_constructions.size(), 3u);
	ASSERT_FALSE(m_window->isProjectModified());
	// the saved project is unmodified, but the window still shows the surface: close asks
	for (const char * answer : { "Go back", "Go on" }) {
		SCOPED_TRACE(answer);
		Driver driver;
		driver.add(Driver::pressButton(answer));
		m_window->close();
		QApplication::processEvents();
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "Surface left out");
		EXPECT_EQ(m_window->isVisible(), QString(answer) == "Go back");
	}
}


TEST_F(UnkeptInputWindowTest, NewAndLoadNameASurfaceSaveLeavesOut) {
	parkSurface0();
	const std::pair<QToolButton *, const char *> actions[] = {
		{ m_window->buttonBar()->toolButtonNew, "New" }, { m_window->buttonBar()->toolButtonLoad, "Load" }
	};
	for (const auto & a : actions) {
		SCOPED_TRACE(a.second);
		const Driver::Seen seen = press(a.first, "Go back");
		EXPECT_EQ(seen.m_title, "Surface left out");
		ASSERT_EQ(m_window->project()->m_constructions.size(), 4u);
		EXPECT_EQ(m_window->project()->m_constructions[0].m_constructionId, 0u);
	}
}


// A refused text in a daily-cycle cell or in the open editor of a construction cell stops
// Save and the run until the user goes on; going back keeps it, going on writes the values
// stored before.
TEST_F(UnkeptInputWindowTest, SaveAndRunNameRefusedCellTexts) {
	const struct Case {
		QLocale::Language	m_lang;
		bool				m_dailyCycle;
		const char *		m_text;
	} cases[] = {
		{ QLocale::English, true, "21,5" }, { QLocale::English, true, "abc" },
		{ QLocale::English, true, "500" }, { QLocale::English, true, "1,000" }, { QLocale::German, true, "1.000" }, { QLocale::German, true, "abc" },
		{ QLocale::English, false, "12,5" }, { QLocale::German, false, "abc" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_lang == QLocale::German ? "German " : "English ") + (c.m_dailyCycle ? "daily cycle " : "area ") + c.m_text);
		QLocale::setDefault(QLocale(c.m_lang));
		createWindow();
		QAbstractItemView * view = nullptr;
		QModelIndex cell;
		if (c.m_dailyCycle) {
			QTableWidget * table = weekdayTable();
			view = table;
			cell = table->model()->index(10, 1);
		}
		else {
			m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
			view = constructionTable();
			cell = view->model()->index(0, ConstructionTableModel::ColArea);
		}
		const double area = m_window->project()->m_constructions[0].m_AW;
		GuiTest::typeIntoCell(view, cell, c.m_text, Qt::Key_Return);
		const QByteArray before = m_window->document()->content();
		const QString file = m_dir + "/cells.rmxml";
		QFile::remove(file);
		for (QToolButton * button : { m_window->buttonBar()->toolButtonSave, m_window->buttonBar()->toolButtonUpdate }) {
			const Driver::Seen seen = press(button, "Go back");
			EXPECT_EQ(seen.m_title, "Text not accepted");
			EXPECT_TRUE(seen.m_text.contains(QString("'%1'").arg(c.m_text))) << seen.m_text.toStdString();
			EXPECT_FALSE(QFileInfo::exists(file));
			EXPECT_FALSE(m_window->unkeptInput(false).isEmpty()) << "the text stays after going back";
		}
		Driver driver;
		driver.add(Driver::pressButton("Go on"));
		driver.add(Driver::chooseFile(file));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonSave->click();
		EXPECT_EQ(driver.pending(), 0);
		EXPECT_EQ(m_window->document()->content(), before);
		EXPECT_EQ(m_window->project()->m_constructions[0].m_AW, area);
		EXPECT_TRUE(QFileInfo::exists(file));
	}
}


// A refused text that close, New or Load would drop is named first; Go back keeps it.
TEST_F(UnkeptInputWindowTest, CloseNewAndLoadNameARefusedField) {
	const struct { QLocale::Language m_lang; const char * m_text; } cases[] = {
		{ QLocale::English, "3,5" }, { QLocale::German, "3.500" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_text);
		QLocale::setDefault(QLocale(c.m_lang));
		createWindow();
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabHeating));
		QtExt::ValidatingLineEdit * power = named<QtExt::ValidatingLineEdit>("lineEditMaxLoad", page(Tab::TabHeating));
		GuiTest::typeAndReturn(power, c.m_text);
		for (QToolButton * button : { m_window->buttonBar()->toolButtonNew, m_window->buttonBar()->toolButtonLoad,
									  m_window->buttonBar()->toolButtonQuit }) {
			const Driver::Seen seen = press(button, "Go back");
			EXPECT_EQ(seen.m_title, "Text not accepted");
			EXPECT_TRUE(seen.m_text.contains(c.m_text)) << seen.m_text.toStdString();
			EXPECT_TRUE(m_window->isVisible());
			EXPECT_EQ(power->text(), c.m_text);
			EXPECT_EQ(m_window->focusWidget(), power);
		}
		Driver driver;
		driver.add(Driver::pressButton("Go on"));
		if (m_window->isProjectModified())
			driver.add(Driver::press(QDialogButtonBox::Discard));
		m_window->close();
		EXPECT_EQ(driver.pending(), 0);
		EXPECT_FALSE(m_window->isVisible());
	}
}


// A refused text in the edit panel of a database page is named when another item is
// clicked: Go back stays with the item and its text, Go on shows the other item.
TEST_F(UnkeptInputWindowTest, SwitchingTheEditedItemNamesARefusedField) {
	const struct { QLocale::Language m_lang; const char * m_text; } cases[] = {
		{ QLocale::English, "0,5" }, { QLocale::German, "0.045.1" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_text);
		QLocale::setDefault(QLocale(c.m_lang));
		createWindow();
		unsigned int other = 0, edited = 0;
		MaterialDBWidget * materials = twoOwnMaterials(other, edited);
		ASSERT_NE(materials, nullptr);
		QTableView * table = materials->tableView();
		QtExt::ValidatingLineEdit * lambda = named<QtExt::ValidatingLineEdit>("lineEditLambda", materials);
		GuiTest::typeAndReturn(lambda, c.m_text);
		ASSERT_EQ(lambda->text(), c.m_text);
		for (const char * answer : { "Go back", "Go on" }) {
			SCOPED_TRACE(answer);
			const bool back = QString(answer) == "Go back";
			EXPECT_EQ(clickItemAnswering(table, other, answer).m_title, "Text not accepted");
			EXPECT_EQ(currentId(materials), back ? edited : other);
			EXPECT_EQ(lambda->text() == c.m_text, back);
			if (back) {
				EXPECT_EQ(m_window->focusWidget(), lambda);
			}
		}
	}
}


// A refused text stays in its field when the field can no longer be edited there (the moisture
// balance switched off, the schedule's type changed, the DIN 4108-2 mode locking the load pages,
// the moisture page off the tab bar): Save names it as no longer applying and offers no way
// back to a field the user cannot type into; going on shows the stored value again.
TEST_F(UnkeptInputWindowTest, SaveNamesARefusedTextThatCanNoLongerBeEditedAndGoesOnWithoutIt) {
	enum Leave { MoistureOff, OtherType, DinMode };
	const struct Case {
		Tab				m_tab;
		const char *	m_field;
		const char *	m_text;
		Leave			m_leave;
	} cases[] = {
		{ Tab::TabAdvancedSettings, "lineEditInitialRH", "7777", MoistureOff },
		{ Tab::TabMoistureLoads, "lineEditConstantEdit", "-5", MoistureOff },
		{ Tab::TabShadingControl, "lineEditConstantEdit", "0,5", OtherType },
		{ Tab::TabHeating, "lineEditMaxLoad", "3,5", DinMode },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_field);
		createWindow();
		QWidget * p = page(c.m_tab);
		QCheckBox * moisture = named<QCheckBox>("checkBoxEnableMoistureBalance", page(Tab::TabAdvancedSettings));
		if (c.m_leave == MoistureOff && !moisture->isChecked()) {
			m_window->inputTabs()->setCurrentWidget(page(Tab::TabAdvancedSettings));
			QTest::mouseClick(moisture, Qt::LeftButton, Qt::NoModifier, QPoint(4, moisture->height() / 2));
		}
		m_window->inputTabs()->setCurrentWidget(p);
		QtExt::ValidatingLineEdit * field = named<QtExt::ValidatingLineEdit>(c.m_field, p);
		QComboBox * type = nullptr;
		if (c.m_leave == OtherType) {
			// a scheduled shading with a constant schedule
			QWidget * schedule = named<QWidget>("scheduleWidget", p);
			for (QComboBox * box : p->findChildren<QComboBox *>("comboBoxType"))
				if (!schedule->isAncestorOf(box))
					box->setCurrentIndex(box->findText("Scheduled"));
			type = named<QComboBox>("comboBoxType", schedule);
			type->setCurrentIndex(type->findText("Constant"));
		}
		ASSERT_TRUE(field->isVisible() && field->isEnabled());
		GuiTest::typeAndReturn(field, c.m_text);
		ASSERT_EQ(field->text(), c.m_text);
		// the field then out of reach
		if (c.m_leave == MoistureOff) {
			m_window->inputTabs()->setCurrentWidget(page(Tab::TabAdvancedSettings));
			QTest::mouseClick(moisture, Qt::LeftButton, Qt::NoModifier, QPoint(4, moisture->height() / 2));
			ASSERT_FALSE(moisture->isChecked());
		}
		else if (c.m_leave == OtherType) {
			type->setFocus();
			QTest::keyClick(type, Qt::Key_Down);
			EXPECT_FALSE(field->isVisible());
		}
		else {
			m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
			QRadioButton * din = named<QRadioButton>("radioButtonDIN4108_2Calculation", page(Tab::TabGeometry));
			QTest::mouseClick(din, Qt::LeftButton, Qt::NoModifier, QPoint(6, din->height() / 2));
			ASSERT_TRUE(m_window->project()->m_din4108_2Assessment.m_active);
		}
		ASSERT_EQ(field->text(), c.m_text);
		const QString file = m_dir + "/unreachable.rmxml";
		QFile::remove(file);
		{
			// Cancel stops the Save and keeps the text
			Driver cancel;
			cancel.add(Driver::press(QDialogButtonBox::Cancel));
			QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
			QApplication::processEvents();
			EXPECT_EQ(cancel.pending(), 0);
			EXPECT_FALSE(QFileInfo::exists(file));
			EXPECT_EQ(field->text(), c.m_text);
		}
		Driver driver;
		bool backOffered = true;
		driver.add(Driver::inspectThen([&backOffered](QWidget * box) {
			backOffered = box->findChild<QPushButton *>("goBack") != nullptr;
		}, Driver::pressButton("Go on")));
		driver.add(Driver::chooseFile(file));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
		QApplication::processEvents();
		EXPECT_EQ(driver.pending(), 0);
		ASSERT_FALSE(driver.m_seen.empty());
		EXPECT_EQ(driver.m_seen[0].m_title, "Text not accepted");
		EXPECT_TRUE(driver.m_seen[0].m_text.contains(QString("'%1'").arg(c.m_text))) << driver.m_seen[0].m_text.toStdString();
		// a field a switch on its own page disabled is one click away: named as switched off
		EXPECT_TRUE(driver.m_seen[0].m_text.contains(c.m_tab == Tab::TabAdvancedSettings ? "Its field is switched off"
																						 : "It cannot be edited now"))
			<< driver.m_seen[0].m_text.toStdString();
		EXPECT_FALSE(backOffered);
		EXPECT_TRUE(QFileInfo::exists(file));
		// gone on: the field shows the stored value, and nothing asks again
		EXPECT_NE(field->text(), c.m_text);
		EXPECT_TRUE(m_window->unkeptInput(true).isEmpty());
	}
}


// An open cell editor whose text is refused (an angle out of range, an opposite room
// temperature out of range with no Return) is named by every action that would drop it;
// going back leaves the editor open with the text, going on keeps the stored value.
TEST_F(UnkeptInputWindowTest, RefusedTextsOfOpenCellEditorsAreNamedByEveryAction) {
	const struct Case {
		int				m_column;
		const char *	m_text;
		int				m_key;
	} cases[] = {
		{ ConstructionTableModel::ColInclination, "400", Qt::Key_Return },
		{ ConstructionTableModel::ColOppositeT, "-300", 0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_text);
		createWindow();
		if (c.m_column == ConstructionTableModel::ColOppositeT) {
			m_window->project()->m_constructions[0].m_type = RM::RoomConstruction::FixedTemperature;
			m_window->updateInputWidgets();
		}
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
		QTableView * table = constructionTable();
		const QModelIndex cell = table->model()->index(0, c.m_column);
		const QByteArray before = m_window->document()->content();
		QWidget * editor = GuiTest::openCellEditor(table, cell);
		ASSERT_NE(editor, nullptr);
		GuiTest::controlKey(editor, Qt::Key_A);
		QTest::keyClick(editor, Qt::Key_Delete);
		QTest::keyClicks(editor, c.m_text);
		if (c.m_key != 0)
			QTest::keyClick(editor, Qt::Key(c.m_key));
		QApplication::processEvents();
		// the cell's editor: a direct child of the viewport
		while (editor->parentWidget() != nullptr && editor->parentWidget() != table->viewport())
			editor = editor->parentWidget();
		ASSERT_EQ(editor->parentWidget(), table->viewport());
		for (QToolButton * button : { m_window->buttonBar()->toolButtonSave, m_window->buttonBar()->toolButtonUpdate,
									  m_window->buttonBar()->toolButtonNew, m_window->buttonBar()->toolButtonLoad,
									  m_window->buttonBar()->toolButtonQuit }) {
			SCOPED_TRACE(button->objectName().toStdString());
			const Driver::Seen seen = press(button, "Go back");
			EXPECT_EQ(seen.m_title, "Text not accepted");
			EXPECT_TRUE(seen.m_text.contains(QString("'%1'").arg(c.m_text))) << seen.m_text.toStdString();
			EXPECT_TRUE(m_window->isVisible());
			EXPECT_EQ(m_window->document()->content(), before);
			QWidget * focus = m_window->focusWidget();
			ASSERT_NE(focus, nullptr);
			EXPECT_TRUE(focus == editor || editor->isAncestorOf(focus)) << focus->metaObject()->className();
		}
		const QString file = m_dir + "/editor.rmxml";
		Driver driver;
		driver.add(Driver::pressButton("Go on"));
		driver.add(Driver::chooseFile(file));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
		QApplication::processEvents();
		EXPECT_EQ(driver.pending(), 0);
		// no "Invalid input" box between: the question, the file dialog, "Wrote project file"
		EXPECT_EQ(driver.m_seen.size(), 3u);
		EXPECT_EQ(m_window->document()->content(), before);
		EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
	}
}


// The model export hands the project to the solver: a refused field stops it first.
TEST_F(UnkeptInputWindowTest, ModelExportNamesARefusedField) {
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		QLocale::setDefault(QLocale(lang));
		createWindow();
		const QString file = m_dir + "/exported.rmxml";
		{
			Driver driver;
			driver.add(Driver::chooseFile(file));
			driver.add(Driver::press(QDialogButtonBox::Ok));
			QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
			ASSERT_EQ(driver.pending(), 0);
		}
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabHeating));
		const QString text = lang == QLocale::English ? "3,500" : "3.500";
		GuiTest::typeAndReturn(named<QtExt::ValidatingLineEdit>("lineEditMaxLoad", page(Tab::TabHeating)), text);
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
		// a line edit with the focus takes Ctrl+E itself: the user clicks into the table first
		QApplication::setActiveWindow(m_window.get());
		ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
		QTest::mouseClick(constructionTable()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
		Driver driver;
		driver.add(Driver::pressButton("Go back"));
		QTest::keyClick(constructionTable(), Qt::Key_E, Qt::ControlModifier);
		QApplication::processEvents();
		EXPECT_EQ(driver.pending(), 0);
		ASSERT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(driver.m_seen[0].m_title, "Text not accepted");
		EXPECT_TRUE(driver.m_seen[0].m_text.contains(text)) << driver.m_seen[0].m_text.toStdString();
		EXPECT_EQ(m_window->inputTabs()->currentWidget(), page(Tab::TabHeating));
	}
}


// An item name takes the characters of the encoding (':' and '|' are stored escaped); one the
// files cannot hold (a pasted control character) is refused, and switching the item, closing
// and removing the item name it.
TEST_F(UnkeptInputWindowTest, RefusedItemNameIsNamedBeforeItIsLost) {
	unsigned int other = 0, edited = 0;
	MaterialDBWidget * materials = twoOwnMaterials(other, edited);
	ASSERT_NE(materials, nullptr);
	QTableView * table = materials->tableView();
	QLineEdit * name = named<QLineEdit>("lineEditNameEn", materials);
	GuiTest::typeAndReturn(name, "Probe: one|a");
	const QString stored = m_window->database()->material(edited)->nameForLanguage("en");
	ASSERT_EQ(stored, "Probe: one|a");
	EXPECT_FALSE(QtExt::RefusedInput::looksRefused(name));
	const QString refused = QString("Probe") + QChar(0x1) + "two";
	name->setFocus();
	name->selectAll();
	GuiTest::paste(name, refused);
	EXPECT_TRUE(QtExt::RefusedInput::looksRefused(name));
	EXPECT_TRUE(name->toolTip().contains("U+0001")) << name->toolTip().toStdString();
	for (const char * answer : { "Go back", "Go on" }) {
		SCOPED_TRACE(answer);
		const bool back = QString(answer) == "Go back";
		const Driver::Seen seen = clickItemAnswering(table, other, answer);
		EXPECT_EQ(seen.m_title, "Text not accepted");
		EXPECT_TRUE(seen.m_text.contains("'Name (English)' holds the text '" + refused + "'")) << seen.m_text.toStdString();
		EXPECT_EQ(currentId(materials), back ? edited : other);
		EXPECT_EQ(name->text() == refused, back);
		EXPECT_EQ(QtExt::RefusedInput::looksRefused(name), back);
		EXPECT_EQ(m_window->database()->material(edited)->nameForLanguage("en"), stored);
	}
	// the close names it as well
	GuiTest::clickRowOfId(table, edited);
	name->setFocus();
	name->selectAll();
	const QString three = QString("Probe") + QChar(0x1f) + "three";
	GuiTest::paste(name, three);
	const Driver::Seen seen = press(m_window->buttonBar()->toolButtonQuit, "Go back");
	EXPECT_EQ(seen.m_title, "Text not accepted");
	EXPECT_TRUE(seen.m_text.contains(three)) << seen.m_text.toStdString();
	EXPECT_TRUE(m_window->isVisible());
	EXPECT_EQ(m_window->focusWidget(), name);
	// and so does the removal of the item
	const Driver::Seen removing = press(materials->removeButton(), "Go back");
	EXPECT_EQ(removing.m_title, "Text not accepted");
	EXPECT_NE(m_window->database()->material(edited), nullptr);
	EXPECT_EQ(name->text(), three);
	// a name the files hold takes its place: stored, the refused look and the report gone
	GuiTest::typeAndReturn(name, "Probe | three: \\ <&>");
	EXPECT_EQ(m_window->database()->material(edited)->nameForLanguage("en"), "Probe | three: \\ <&>");
	EXPECT_FALSE(QtExt::RefusedInput::looksRefused(name));
	EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
}


// A table filled anew after an edit of another row keeps a refused text, red and named.
TEST_F(UnkeptInputWindowTest, RefillAfterAnotherEditKeepsARefusedCellText) {
	const struct { QLocale::Language m_lang; const char * m_refused; const char * m_taken; } cases[] = {
		{ QLocale::English, "0,95", "0.9" }, { QLocale::German, "0,95x", "0,9" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_refused);
		QLocale::setDefault(QLocale(c.m_lang));
		createWindow();
		QTest::mouseClick(m_window->buttonBar()->toolButtonEditWindows, Qt::LeftButton);
		WindowDBWidget * windows = m_window->findChild<WindowDBWidget *>();
		ASSERT_NE(windows, nullptr);
		QTest::mouseClick(windows->addButton(), Qt::LeftButton);
		QSpinBox * points = named<QSpinBox>("spinBox", windows);
		points->setFocus();
		points->selectAll();
		QTest::keyClicks(points, "4");
		QTest::keyClick(points, Qt::Key_Return);
		QTableWidget * table = named<QTableWidget>("tableWidget", windows);
		ASSERT_EQ(table->rowCount(), 4);
		GuiTest::typeIntoCell(table, table->model()->index(1, 1), c.m_refused, Qt::Key_Return);
		ASSERT_EQ(table->item(1, 1)->text(), c.m_refused);
		GuiTest::typeIntoCell(table, table->model()->index(2, 1), c.m_taken, Qt::Key_Return);
		QApplication::processEvents();
		EXPECT_EQ(table->item(1, 1)->text(), c.m_refused);
		EXPECT_FALSE(table->item(1, 1)->data(UnkeptInput::RefusedTextRole).toString().isEmpty());
		// a point more (inserted before the last one): the text stays with its point
		points->setFocus();
		QTest::keyClick(points, Qt::Key_Up);
		ASSERT_EQ(table->rowCount(), 5);
		EXPECT_EQ(table->item(1, 1)->text(), c.m_refused);
		EXPECT_FALSE(table->item(1, 1)->data(UnkeptInput::RefusedTextRole).toString().isEmpty());
		{
			// two points would take it away: named first, and going back keeps the count
			Driver driver;
			driver.add(Driver::pressButton("Go back"));
			points->setFocus();
			points->selectAll();
			QTest::keyClicks(points, "2");
			QTest::keyClick(points, Qt::Key_Return);
			EXPECT_EQ(driver.pending(), 0);
			EXPECT_EQ(table->rowCount(), 5);
			EXPECT_EQ(points->value(), 5);
			EXPECT_EQ(table->item(1, 1)->text(), c.m_refused);
		}
		// named once (the table's header views share its model)
		const Driver::Seen seen = press(m_window->buttonBar()->toolButtonSave, "Go back");
		EXPECT_EQ(seen.m_title, "Text not accepted");
		EXPECT_EQ(seen.m_text.count(QString("'%1'").arg(c.m_refused)), 1) << seen.m_text.toStdString();
		EXPECT_EQ(table->currentIndex(), table->model()->index(1, 1));
	}
}


// Save keeps one type's values of a schedule: values typed for another type are named first.
TEST_F(UnkeptInputWindowTest, SaveNamesScheduleValuesOfATypeNotChosen) {
	QTableWidget * weekday = weekdayTable();
	GuiTest::typeIntoCell(weekday, weekday->model()->index(10, 1), "23", Qt::Key_Return);
	const double stored = m_window->project()->m_heatingModel.m_setPoints.m_weekDaySchedule[10];
	QWidget * heating = page(Tab::TabHeating);
	QComboBox * type = named<QComboBox>("comboBoxType", heating);
	type->setFocus();
	type->setCurrentIndex(type->findText("Constant"));
	const Driver::Seen seen = press(m_window->buttonBar()->toolButtonSave, "Go back");
	EXPECT_EQ(seen.m_title, "Values not kept");
	EXPECT_TRUE(seen.m_text.contains("'Constant'")) << seen.m_text.toStdString();
	EXPECT_EQ(m_window->inputTabs()->currentWidget(), heating);
	EXPECT_EQ(m_window->focusWidget(), type);
	const QString file = m_dir + "/schedule.rmxml";
	{
		Driver driver;
		driver.add(Driver::pressButton("Go on"));
		driver.add(Driver::chooseFile(file));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
		EXPECT_EQ(driver.pending(), 0);
	}
	EXPECT_TRUE(QFileInfo::exists(file));
	// the window goes on with what the file holds, and nothing more is named
	type->setCurrentIndex(type->findText("Daily cycle (Weekday/Weekend)"));
	EXPECT_NE(weekday->item(10, 1)->text(), "23");
	EXPECT_NE(m_window->project()->m_heatingModel.m_setPoints.m_weekDaySchedule[10], stored);
	EXPECT_TRUE(m_window->unkeptInput(true).isEmpty());
}


// The question lists one entry a line, labels without markup and typed texts as typed; a
// graph's maximum (a view setting, never saved) is not named.
TEST_F(UnkeptInputWindowTest, QuestionShowsPlainLinesAndSkipsViewSettings) {
	QWidget * geometry = page(Tab::TabGeometry);
	m_window->inputTabs()->setCurrentWidget(geometry);
	GuiTest::typeAndReturn(named<QtExt::ValidatingLineEdit>("lineEditArea", geometry), "<b>1");
	GuiTest::typeAndReturn(named<QtExt::ValidatingLineEdit>("lineEditHeight", geometry), "x");
	weekdayTable();
	GuiTest::typeAndReturn(named<QtExt::ValidatingLineEdit>("lineEditMaximumValueWeekday", page(Tab::TabHeating)), "abc");
	Driver driver;
	Qt::TextFormat format = Qt::AutoText;
	driver.add(Driver::inspectThen([&format](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr);
		format = box->textFormat();
	}, Driver::pressButton("Go back")));
	QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
	EXPECT_EQ(driver.pending(), 0);
	ASSERT_EQ(driver.m_seen.size(), 1u);
	EXPECT_EQ(format, Qt::PlainText);
	EXPECT_EQ(driver.m_seen[0].m_text,
			  "The field 'Internal net area [m2]' holds the text '<b>1', which is not accepted.\n"
			  "The field 'Internal net height [m]' holds the text 'x', which is not accepted.");
}

// An occupancy time that ends before it starts is refused through the owner: both times red,
// the reason on the page, the stored times kept; every action that would drop it names the
// time the user changed and goes back to it; going on keeps the stored times, and a later
// pair that starts before it ends is taken and withdraws the refusal.
TEST_F(UnkeptInputWindowTest, ARefusedOccupancyTimeIsNamedByEveryActionAndTakenOnceValid) {
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		SCOPED_TRACE(lang == QLocale::German ? "German" : "English");
		QLocale::setDefault(QLocale(lang));
		createWindow();
		QWidget * p = page(Tab::TabInfiltration);
		m_window->inputTabs()->setCurrentWidget(p);
		QWidget * schedule = named<QWidget>("scheduleWidget", p);
		for (QComboBox * box : p->findChildren<QComboBox *>("comboBoxType"))
			if (!schedule->isAncestorOf(box))
				box->setCurrentIndex(3);	// usage time depending
		QTimeEdit * start = named<QTimeEdit>("timeEditStart", p);
		QTimeEdit * end = named<QTimeEdit>("timeEditEnd", p);
		ASSERT_TRUE(end->isVisible());
		const RM::NaturalVentilationModel & model = m_window->project()->m_naturalVentilationModel;
		ASSERT_EQ(model.m_occupancyStartTime, QTime(6, 0));
		ASSERT_EQ(model.m_occupancyEndTime, QTime(23, 0));

		typeTime(end, "0500");
		ASSERT_EQ(end->time(), QTime(5, 0));
		EXPECT_TRUE(QtExt::RefusedInput::looksRefused(start));
		EXPECT_TRUE(QtExt::RefusedInput::looksRefused(end));
		EXPECT_EQ(p->toolTip(), "Start time must not be later than end time.");
		EXPECT_EQ(model.m_occupancyEndTime, QTime(23, 0));
		expectRefusedLooksGivenByTheOwner();
		const QByteArray before = m_window->document()->content();
		const QString file = m_dir + "/times.rmxml";
		QFile::remove(file);
		for (QToolButton * button : { m_window->buttonBar()->toolButtonSave, m_window->buttonBar()->toolButtonUpdate,
									  m_window->buttonBar()->toolButtonNew, m_window->buttonBar()->toolButtonLoad,
									  m_window->buttonBar()->toolButtonQuit }) {
			SCOPED_TRACE(button->objectName().toStdString());
			m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
			const Driver::Seen seen = press(button, "Go back");
			EXPECT_EQ(seen.m_title, "Text not accepted");
			// the time the user changed; the start shows the stored time
			EXPECT_EQ(seen.m_text, "The field 'Occupancy time, end' holds the text '05:00', which is not accepted: "
								   "Start time must not be later than end time.");
			EXPECT_TRUE(m_window->isVisible());
			EXPECT_FALSE(QFileInfo::exists(file));
			EXPECT_EQ(m_window->inputTabs()->currentWidget(), p);
			EXPECT_EQ(m_window->focusWidget(), end);
			EXPECT_EQ(end->time(), QTime(5, 0));
			EXPECT_EQ(m_window->document()->content(), before);
		}
		{
			// going on writes the stored times, which the window then shows
			Driver driver;
			driver.add(Driver::pressButton("Go on"));
			driver.add(Driver::chooseFile(file));
			driver.add(Driver::press(QDialogButtonBox::Ok));
			m_window->buttonBar()->toolButtonSave->click();
			EXPECT_EQ(driver.pending(), 0);
		}
		RM::Room saved;
		ASSERT_NO_THROW(saved.readProjectFile(file, *m_window->database()));
		EXPECT_EQ(saved.m_naturalVentilationModel.m_occupancyEndTime, QTime(23, 0));
		EXPECT_EQ(end->time(), QTime(23, 0));
		EXPECT_FALSE(QtExt::RefusedInput::looksRefused(end));
		EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());

		// refused again, then a start before the end: the pair is taken
		typeTime(end, "0500");
		EXPECT_TRUE(QtExt::RefusedInput::looksRefused(end));
		typeTime(start, "0430");
		EXPECT_EQ(model.m_occupancyStartTime, QTime(4, 30));
		EXPECT_EQ(model.m_occupancyEndTime, QTime(5, 0));
		for (QTimeEdit * e : { start, end }) {
			EXPECT_FALSE(QtExt::RefusedInput::looksRefused(e));
			EXPECT_EQ(e->palette().color(QPalette::Base), QColor(QtExt::ValidatingLineEdit::VALID_COLOR));
		}
		EXPECT_TRUE(p->toolTip().isEmpty());
		EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
		expectRefusedLooksGivenByTheOwner();
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Discard));
		m_window->close();
	}
}


// A refused text in a collapsed row of advanced values (the albedo, the additional mass) is
// one click away: Save names it as a field to go back to, and going back expands the row and
// gives the field the focus with its text.
TEST_F(UnkeptInputWindowTest, ARefusedTextInACollapsedRowIsReachable) {
	const struct Case {
		QLocale::Language	m_lang;
		const char *		m_field;
		const char *		m_toggle;
		const char *		m_text;
	} cases[] = {
		{ QLocale::English, "lineEditAlbedo", "toolButtonToggleAdvancedClimateProperties", "0,5" },
		{ QLocale::German, "lineEditAlbedo", "toolButtonToggleAdvancedClimateProperties", "1,5" },
		{ QLocale::English, "lineEditExtraMass", "toolButtonToggleAdvancedRoomProperties", "-3" },
		{ QLocale::German, "lineEditCapacity", "toolButtonToggleAdvancedRoomProperties", "1.000" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_field) + " " + c.m_text);
		QLocale::setDefault(QLocale(c.m_lang));
		createWindow();
		QWidget * geometry = page(Tab::TabGeometry);
		m_window->inputTabs()->setCurrentWidget(geometry);
		QtExt::ValidatingLineEdit * field = named<QtExt::ValidatingLineEdit>(c.m_field, geometry);
		QToolButton * toggle = named<QToolButton>(c.m_toggle, geometry);
		const auto clickToggle = [toggle](bool shown, QWidget * f) {
			for (int i = 0; i < 2 && f->isVisible() != shown; ++i)
				QTest::mouseClick(toggle, Qt::LeftButton);
			ASSERT_EQ(f->isVisible(), shown);
		};
		clickToggle(true, field);
		GuiTest::typeAndReturn(field, c.m_text);
		ASSERT_EQ(field->text(), c.m_text);
		ASSERT_TRUE(QtExt::RefusedInput::looksRefused(field));
		clickToggle(false, field);
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabHeating));

		{
			Driver driver;
			bool backOffered = false;
			driver.add(Driver::inspectThen([&backOffered](QWidget * box) {
				backOffered = box->findChild<QPushButton *>("goBack") != nullptr;
			}, Driver::pressButton("Go back")));
			QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
			QApplication::processEvents();
			EXPECT_EQ(driver.pending(), 0);
			ASSERT_EQ(driver.m_seen.size(), 1u);
			const QString text = driver.m_seen[0].m_text;
			EXPECT_TRUE(text.startsWith("The field '")) << "named by its label: " << text.toStdString();
			EXPECT_TRUE(text.contains(QString("'%1'").arg(c.m_text))) << text.toStdString();
			EXPECT_FALSE(text.contains("It cannot be edited now")) << text.toStdString();
			EXPECT_TRUE(backOffered);
		}
		EXPECT_EQ(m_window->inputTabs()->currentWidget(), geometry);
		EXPECT_TRUE(field->isVisible());
		EXPECT_EQ(m_window->focusWidget(), field);
		EXPECT_EQ(field->text(), c.m_text);
		expectRefusedLooksGivenByTheOwner();

		// collapsed again, going on writes the stored value
		clickToggle(false, field);
		const QString file = m_dir + "/collapsed.rmxml";
		Driver goOn;
		goOn.add(Driver::pressButton("Go on"));
		goOn.add(Driver::chooseFile(file));
		goOn.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonSave->click();
		EXPECT_EQ(goOn.pending(), 0);
		EXPECT_TRUE(QFileInfo::exists(file));
		EXPECT_NE(field->text(), c.m_text);
		EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
	}
}

} // namespace


// A name refused in one field stays while the user edits the item's other fields.
TEST_F(UnkeptInputWindowTest, RefusedItemNameStaysWhileOtherFieldsOfTheItemAreEdited) {
	unsigned int other = 0, edited = 0;
	MaterialDBWidget * materials = twoOwnMaterials(other, edited);
	ASSERT_NE(materials, nullptr);
	QLineEdit * name = named<QLineEdit>("lineEditNameEn", materials);
	name->setFocus();
	name->selectAll();
	const QString refused = QString("Probe") + QChar(0x2) + "two";
	GuiTest::paste(name, refused);
	GuiTest::typeAndReturn(named<QLineEdit>("lineEditNameDe", materials), "Zweite: Probe");
	GuiTest::typeAndReturn(named<QtExt::ValidatingLineEdit>("lineEditRho", materials), "1234");
	QComboBox * category = named<QComboBox>("comboBoxCategories", materials);
	category->setFocus();
	QTest::keyClick(category, Qt::Key_Down);
	QApplication::processEvents();
	EXPECT_EQ(m_window->database()->material(edited)->m_rho, 1234);
	EXPECT_EQ(m_window->database()->material(edited)->nameForLanguage("de"), "Zweite: Probe");
	EXPECT_EQ(name->text(), refused);
	EXPECT_TRUE(QtExt::RefusedInput::looksRefused(name));
	const Driver::Seen seen = press(m_window->buttonBar()->toolButtonQuit, "Go back");
	EXPECT_TRUE(seen.m_text.contains(refused)) << seen.m_text.toStdString();
}


// Going on past the named texts drops them only when the action goes on: an action that stops
// at its own question or dialog keeps them shown and known as refused.
TEST_F(UnkeptInputWindowTest, ARefusedTextStaysWhenTheActionStopsAtItsOwnQuestionOrDialog) {
	ButtonBar * bar = m_window->buttonBar();
	struct Case {
		const char *					m_name;
		QToolButton *					m_button;
		/*! Answers after "Go on". */
		std::vector<Driver::Action>		m_answers;
		const char *					m_lastClass;
	};
	const Case cases[] = {
		{ "New, Cancel", bar->toolButtonNew, { Driver::press(QDialogButtonBox::Cancel) }, "QMessageBox" },
		{ "New, Save, file dialog cancelled", bar->toolButtonNew,
		  { Driver::press(QDialogButtonBox::Save), Driver::reject() }, "QFileDialog" },
		{ "Load, Discard, file dialog cancelled", bar->toolButtonLoad,
		  { Driver::press(QDialogButtonBox::Discard), Driver::reject() }, "QFileDialog" },
		{ "Save, file dialog cancelled", bar->toolButtonSave, { Driver::reject() }, "QFileDialog" },
		{ "Run, dialog cancelled", bar->toolButtonUpdate, { Driver::reject() }, "RunDialog" },
		{ "Quit, Cancel", bar->toolButtonQuit, { Driver::press(QDialogButtonBox::Cancel) }, "QMessageBox" },
	};
	// a committed edit: New, Load and close ask whether to save
	m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
	GuiTest::typeAndReturn(named<QtExt::ValidatingLineEdit>("lineEditArea", page(Tab::TabGeometry)), "31");
	ASSERT_TRUE(m_window->isProjectModified());
	m_window->inputTabs()->setCurrentWidget(page(Tab::TabHeating));
	QtExt::ValidatingLineEdit * power = named<QtExt::ValidatingLineEdit>("lineEditMaxLoad", page(Tab::TabHeating));
	const QString stored = power->text();
	GuiTest::typeAndReturn(power, "3,5");
	ASSERT_FALSE(QtExt::RefusedInput::reasonOf(power).isEmpty());
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		Driver driver;
		driver.add(Driver::pressButton("Go on"));
		for (const Driver::Action & a : c.m_answers)
			driver.add(a);
		QTest::mouseClick(c.m_button, Qt::LeftButton);
		QApplication::processEvents();
		EXPECT_EQ(driver.pending(), 0);
		ASSERT_EQ(driver.m_seen.size(), c.m_answers.size() + 1);
		EXPECT_EQ(driver.m_seen[0].m_title, "Text not accepted");
		EXPECT_EQ(driver.m_seen.back().m_className, c.m_lastClass);
		EXPECT_TRUE(m_window->isVisible());
		EXPECT_EQ(power->text(), "3,5");
		EXPECT_FALSE(QtExt::RefusedInput::reasonOf(power).isEmpty());
		EXPECT_TRUE(m_window->isProjectModified());
	}
	// asked once per command: New that goes on drops the text with the project
	Driver driver;
	driver.add(Driver::pressButton("Go on"));
	driver.add(Driver::press(QDialogButtonBox::Discard));
	QTest::mouseClick(bar->toolButtonNew, Qt::LeftButton);
	QApplication::processEvents();
	EXPECT_EQ(driver.pending(), 0);
	EXPECT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(power->text(), stored);
	EXPECT_TRUE(QtExt::RefusedInput::reasonOf(power).isEmpty());
	EXPECT_FALSE(m_window->isProjectModified());
}


// The construction type page's export writes the stored type: a width the table refused is
// named first. Go back leads to its cell; Go on exports the stored widths, which the table then
// shows. In both languages, with their own questions.
TEST_F(UnkeptInputWindowTest, ConstructionExportNamesARefusedWidth) {
	const auto pressNamed = [](const char * name) {
		return [name](QWidget * w) {
			QPushButton * b = w->findChild<QPushButton *>(name);
			if (b == nullptr) {
				ADD_FAILURE() << "no button " << name;
				Driver::reject()(w);
				return;
			}
			b->click();
		};
	};
	const struct { const char * m_lang; QLocale::Language m_locale; const char * m_text; } cases[] = {
		{ "en", QLocale::English, "0,2" }, { "de", QLocale::German, "1.500" },
	};
	struct EnglishAfterwards {
		~EnglishAfterwards() { QtExt::LanguageHandler::instance().installTranslator("en"); }
	} english;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_lang);
		QtExt::LanguageHandler::instance().installTranslator(c.m_lang);
		QLocale::setDefault(QLocale(c.m_locale));
		createWindow();
		QTest::mouseClick(m_window->buttonBar()->toolButtonEditConstructions, Qt::LeftButton);
		ConstructionDBWidget * constructions = m_window->findChild<ConstructionDBWidget *>();
		ASSERT_NE(constructions, nullptr);
		// a type of the user's own, with its one default layer
		QTest::mouseClick(constructions->addButton(), Qt::LeftButton);
		const unsigned int id = constructions->dbModel()->itemId(constructions->tableView()->currentIndex());
		const RM::ConstructionType * type = m_window->database()->constructionType(id);
		ASSERT_NE(type, nullptr);
		ASSERT_EQ(type->m_d.size(), 1u);
		const double stored = type->m_d[0];
		QTableWidget * layers = named<QTableWidget>("tableWidget", constructions);
		const QModelIndex width = layers->model()->index(0, 1);
		GuiTest::typeIntoCell(layers, width, c.m_text, Qt::Key_Return);
		ASSERT_EQ(layers->item(0, 1)->text(), c.m_text);
		ASSERT_FALSE(width.data(UnkeptInput::RefusedTextRole).toString().isEmpty());
		QPushButton * exportButton = named<QPushButton>("pushButtonH6Export", constructions);
		const QString question = QCoreApplication::translate("UnkeptInput", "Text not accepted");
		if (QString(c.m_lang) == "de") {
			EXPECT_NE(question, "Text not accepted");
		}

		// Go back: at the cell, nothing written
		{
			Driver driver;
			driver.add(pressNamed("goBack"));
			QTest::mouseClick(exportButton, Qt::LeftButton);
			QApplication::processEvents();
			EXPECT_EQ(driver.pending(), 0);
			ASSERT_EQ(driver.m_seen.size(), 1u);
			EXPECT_EQ(driver.m_seen[0].m_title, question);
			EXPECT_TRUE(driver.m_seen[0].m_text.contains(QString("'%1'").arg(c.m_text))) << driver.m_seen[0].m_text.toStdString();
			EXPECT_EQ(m_window->focusWidget(), layers);
			EXPECT_EQ(layers->currentIndex(), width);
			EXPECT_EQ(layers->item(0, 1)->text(), c.m_text);
			EXPECT_TRUE(QDir(m_dir).entryList(QDir::Files).isEmpty());
		}
		// Go on, then the file dialog cancelled: the text stays
		{
			Driver driver;
			driver.add(pressNamed("goOn"));
			driver.add(Driver::reject());
			QTest::mouseClick(exportButton, Qt::LeftButton);
			QApplication::processEvents();
			EXPECT_EQ(driver.pending(), 0);
			ASSERT_EQ(driver.m_seen.size(), 2u);
			EXPECT_EQ(driver.m_seen[1].m_className, "QFileDialog");
			EXPECT_EQ(layers->item(0, 1)->text(), c.m_text);
			EXPECT_FALSE(width.data(UnkeptInput::RefusedTextRole).toString().isEmpty());
		}
		// Go on: the stored width is exported and shown
		{
			Driver driver;
			driver.add(pressNamed("goOn"));
			driver.add(Driver::chooseFile(m_dir + "/wall.h6p"));
			driver.add(Driver::press(QDialogButtonBox::Ok));
			QTest::mouseClick(exportButton, Qt::LeftButton);
			QApplication::processEvents();
			EXPECT_EQ(driver.pending(), 0);
			ASSERT_EQ(driver.m_seen.size(), 3u);
			EXPECT_EQ(driver.m_seen[0].m_title, question);
			EXPECT_EQ(driver.m_seen[2].m_title, QCoreApplication::translate("ConstructionEditWidget", "Export complete"));
		}
		EXPECT_TRUE(QFileInfo::exists(m_dir + "/wall.h6p"));
		EXPECT_EQ(m_window->database()->constructionType(id)->m_d[0], stored);
		EXPECT_EQ(layers->item(0, 1)->text(), QtExt::formatUserNumber(stored, 'f', 3));
		EXPECT_TRUE(width.data(UnkeptInput::RefusedTextRole).toString().isEmpty());
		QFile::remove(m_dir + "/wall.h6p");
	}
}


// The same for the text of an open cell editor: the commit after the question leaves it in
// its cell, still named by the next action.
TEST_F(UnkeptInputWindowTest, AnOpenEditorsRefusedTextStaysWhenSaveIsCancelledInItsFileDialog) {
	for (int key : { int(Qt::Key_Return), 0 }) {
		SCOPED_TRACE(key);
		createWindow();
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
		QTableView * table = constructionTable();
		const QModelIndex cell = table->model()->index(0, ConstructionTableModel::ColInclination);
		const QByteArray before = m_window->document()->content();
		QWidget * editor = GuiTest::openCellEditor(table, cell);
		ASSERT_NE(editor, nullptr);
		GuiTest::controlKey(editor, Qt::Key_A);
		QTest::keyClick(editor, Qt::Key_Delete);
		QTest::keyClicks(editor, "400");
		if (key != 0)
			QTest::keyClick(editor, Qt::Key(key));
		QApplication::processEvents();
		{
			Driver driver;
			driver.add(Driver::pressButton("Go on"));
			driver.add(Driver::reject());
			QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
			QApplication::processEvents();
			EXPECT_EQ(driver.pending(), 0);
			ASSERT_EQ(driver.m_seen.size(), 2u);
			EXPECT_EQ(driver.m_seen[1].m_className, "QFileDialog");
		}
		EXPECT_EQ(m_window->document()->content(), before);
		const UnkeptInput kept = m_window->unkeptInput(false);
		EXPECT_TRUE(kept.text().contains("'400'")) << kept.text().toStdString();
		// and the next Save names it again
		const Driver::Seen seen = press(m_window->buttonBar()->toolButtonSave, "Go back");
		EXPECT_EQ(seen.m_title, "Text not accepted");
		EXPECT_TRUE(seen.m_text.contains("'400'")) << seen.m_text.toStdString();
	}
}


// A width cell keeps a refused text; its editor, reopened, shows another text typed over it.
// The layer table's editor does not name its own text: the question names the text the user
// sees (put into the cell first), not the one the cell kept.
TEST_F(UnkeptInputWindowTest, AReopenedLayerEditorsTextIsTheOneNamed) {
	const struct { QLocale::Language m_locale; const char * m_kept; const char * m_typed; } cases[] = {
		{ QLocale::English, "x", "0,2" }, { QLocale::German, "x", "1e" },
	};
	// Save asks in the main window, the export of the type on its page
	for (const bool save : { true, false })
		for (const auto & c : cases) {
			SCOPED_TRACE(std::string(c.m_typed) + (save ? " save" : " export"));
			QLocale::setDefault(QLocale(c.m_locale));
			createWindow();
			QTest::mouseClick(m_window->buttonBar()->toolButtonEditConstructions, Qt::LeftButton);
			ConstructionDBWidget * constructions = m_window->findChild<ConstructionDBWidget *>();
			ASSERT_NE(constructions, nullptr);
			QTest::mouseClick(constructions->addButton(), Qt::LeftButton);
			QTableWidget * layers = named<QTableWidget>("tableWidget", constructions);
			const QModelIndex width = layers->model()->index(0, 1);
			GuiTest::typeIntoCell(layers, width, c.m_kept, Qt::Key_Return);
			ASSERT_EQ(layers->item(0, 1)->text(), c.m_kept);
			QWidget * editor = GuiTest::openCellEditor(layers, width);
			ASSERT_NE(editor, layers);
			GuiTest::controlKey(editor, Qt::Key_A);
			QTest::keyClicks(editor, c.m_typed);
			QApplication::processEvents();
			Driver driver;
			driver.add(Driver::pressButton("Go back"));
			QTest::mouseClick(save ? static_cast<QWidget *>(m_window->buttonBar()->toolButtonSave)
								   : named<QPushButton>("pushButtonH6Export", constructions), Qt::LeftButton);
			QApplication::processEvents();
			EXPECT_EQ(driver.pending(), 0);
			ASSERT_EQ(driver.m_seen.size(), 1u);
			const QString question = driver.m_seen[0].m_text;
			EXPECT_EQ(question.count(QString("'%1'").arg(c.m_typed)), 1) << question.toStdString();
			EXPECT_FALSE(question.contains(QString("'%1'").arg(c.m_kept))) << question.toStdString();
			EXPECT_EQ(layers->item(0, 1)->text(), c.m_typed);
			EXPECT_EQ(layers->currentIndex(), width);
			EXPECT_EQ(m_window->unkeptInput(false).entries().size(), 1u) << m_window->unkeptInput(false).text().toStdString();
		}
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}


namespace {

/*! A value typed out of its field's range and the range the box names for it. */
struct RangeCase {
	const char *		m_lang;
	QLocale::Language	m_locale;
	const char *		m_field;
	const char *		m_typed;
	const char *		m_line;
};

const RangeCase RANGE_CASES[] = {
	{ "en", QLocale::English, "lineEditEnhancedNightVentilation", "5",
	  "A field holds the text '5', which is not accepted: Air change rate must be >= 0 and <= 2 h-1." },
	{ "de", QLocale::German, "lineEditEnhancedNightVentilation", "5",
	  "Ein Feld enthält den Text '5', der nicht angenommen wird: Die Luftwechselrate muss >= 0 und <= 2 h-1 sein." },
	{ "en", QLocale::English, "lineEditHeight", "-3", "The field 'Internal net height [m]' holds the text '-3', which is "
	  "not accepted: " },
	{ "de", QLocale::German, "lineEditHeight", "-3", "Das Feld 'Lichte Raumhöhe [m]' enthält den Text '-3', der nicht "
	  "angenommen wird: " },
};

} // namespace


// A value typed out of its field's range, then Save: the box names the range the field's tool
// tip gives (the night ventilation of the DIN 4108-2 assessment: 0 to 2 1/h), in English and
// German. Before the mend it named the text only.
TEST_F(UnkeptInputWindowTest, RefusedValueIsNamedWithTheRangeItsFieldTakes) {
	for (const RangeCase & c : RANGE_CASES) {
		SCOPED_TRACE(std::string(c.m_lang) + " " + c.m_field);
		useLanguage(c.m_lang, c.m_locale);
		QWidget * geometry = page(Tab::TabGeometry);
		m_window->inputTabs()->setCurrentWidget(geometry);
		QTest::mouseClick(named<QRadioButton>("radioButtonDIN4108_2Calculation", geometry), Qt::LeftButton);
		QCheckBox * night = named<QCheckBox>("checkBoxEnhancedNightVentilation", geometry);
		if (!night->isChecked())
			QTest::mouseClick(night, Qt::LeftButton, Qt::NoModifier, QPoint(5, night->height()/2));
		ASSERT_TRUE(night->isChecked());
		QtExt::ValidatingLineEdit * field = named<QtExt::ValidatingLineEdit>(c.m_field, geometry);
		ASSERT_TRUE(field->isEnabled());
		GuiTest::typeAndReturn(field, c.m_typed);
		const QString tip = field->toolTip();
		EXPECT_FALSE(tip.isEmpty());
		const Driver::Seen seen = press(m_window->buttonBar()->toolButtonSave, c.m_lang == std::string("de") ? "Zurück" : "Go back");
		EXPECT_TRUE(seen.m_text.startsWith(QString::fromUtf8(c.m_line))) << seen.m_text.toStdString();
		// the range of the tool tip, as plain text
		QTextDocument plain;
		plain.setHtml(tip);
		EXPECT_TRUE(seen.m_text.contains(plain.toPlainText().simplified())) << seen.m_text.toStdString() << " / "
				<< tip.toStdString();
		EXPECT_EQ(m_window->focusWidget(), field);
	}
}
