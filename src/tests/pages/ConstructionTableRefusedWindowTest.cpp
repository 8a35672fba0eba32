// A text that a number editor of the construction table refuses stays where the user typed
// it, whatever the user does next in the main window: the commands that only take the open
// edit (database pages, About, results export, report), a tab, the DIN 4108-2 switch and a
// refill of the table keep it in its cell, red and reported; the actions that write or drop
// the project name it, and "Go on" saves the value stored before.
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <QtExt_RefusedInput.h>
#include <RM_Database.h>
#include <RM_Room.h>
#include <RM_RoomConstruction.h>

#include "ButtonBar.h"
#include "ConstructionTableModel.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "ProjectDocument.h"
#include "RefusedLook.h"
#include "TypedNumbers.h"
#include "UnkeptInput.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;
using Tab = RoomModelDialog::InputTab;
using M = ConstructionTableModel;
using QtExt::RefusedInput;

/*! The number editors of the table, on surface 0 (an outside wall with a window; a wall to
	a zone of fixed temperature for the opposite room temperature). */
const struct Editor {
	int				m_column;
	const char *	m_name;
} EDITORS[] = {
	{ M::ColArea, "area" }, { M::ColWindowArea, "window area" }, { M::ColOrientation, "orientation" },
	{ M::ColInclination, "inclination" }, { M::ColAbsorption, "absorption" }, { M::ColRse, "Rse" },
	{ M::ColRsi, "Rsi" }, { M::ColOppositeT, "opposite temperature" },
};

/*! Texts the number reader of the language refuses. */
const struct Refused {
	QLocale::Language	m_lang;
	const char *		m_text;
} REFUSED[] = {
	{ QLocale::English, "12,5" }, { QLocale::German, "12.5.0" },
};

/*! The value of the column that surface rc stores. */
double storedValue(const RM::RoomConstruction & rc, int column) {
	switch (column) {
		case M::ColArea:			return rc.m_AW + rc.m_AF;
		case M::ColWindowArea:		return rc.m_AF;
		case M::ColOrientation:		return rc.m_orientation;
		case M::ColInclination:		return rc.m_inclination;
		case M::ColAbsorption:		return rc.m_ad;
		case M::ColRse:				return rc.m_R_ue;
		case M::ColRsi:				return rc.m_R_ui;
		case M::ColOppositeT:		return rc.m_zoneT;
		default:					return -1;
	}
}

class ConstructionTableRefusedWindowTest : public GuiTest::MainWindowTest {
protected:
	void TearDown() override {
		MainWindowTest::TearDown();
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	}

	/*! A new window in the language; surface 0 borders a zone of fixed temperature for the
		opposite temperature's editor. */
	void createWindowFor(QLocale::Language lang, int column) {
		QLocale::setDefault(QLocale(lang));
		createWindow();
		if (column != M::ColOppositeT)
			return;
		m_window->project()->m_constructions[0].m_type = RM::RoomConstruction::FixedTemperature;
		m_window->updateInputWidgets();
	}

	QTableView * table() { return named<QTableView>("tableViewConstruction", page(Tab::TabGeometry)); }
	QModelIndex cell(int column) { return table()->model()->index(0, column); }

	void showGeometryTab() {
		QTabBar * bar = m_window->inputTabs()->tabBar();
		QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
						  bar->tabRect(m_window->inputTabs()->indexOf(page(Tab::TabGeometry))).center());
		ASSERT_EQ(m_window->inputTabs()->currentWidget(), page(Tab::TabGeometry));
	}

	/*! Opens the editor of the cell on the geometry tab and replaces its text key by key,
		without Return: the editor stays open, red. Its text before typing in opened. */
	QWidget * typeRefused(int column, const QString & text, QString * opened = nullptr) {
		if (m_window->inputTabs()->currentWidget() != page(Tab::TabGeometry))
			showGeometryTab();
		QWidget * editor = GuiTest::openCellEditor(table(), cell(column));
		EXPECT_NE(editor, nullptr);
		EXPECT_NE(editor, table());
		if (editor == nullptr || editor == table())
			return nullptr;
		if (opened != nullptr) {
			QLineEdit * line = qobject_cast<QLineEdit *>(editor);
			if (line == nullptr)
				line = editor->findChild<QLineEdit *>();
			*opened = line != nullptr ? line->text() : QString();
		}
		GuiTest::controlKey(editor, Qt::Key_A);
		QTest::keyClick(editor, Qt::Key_Delete);
		QTest::keyClicks(editor, text);
		QApplication::processEvents();
		return editor;
	}

	/*! The cell shows the text, red with the reason, and the owner of refused input knows it
		as the one refused text of the window; the project is as before (unless before is null). */
	void expectKept(int column, const QString & text, const QByteArray * before) {
		const QModelIndex c = cell(column);
		EXPECT_EQ(c.data(Qt::DisplayRole).toString(), text);
		EXPECT_FALSE(c.data(UnkeptInput::RefusedTextRole).toString().isEmpty());
		EXPECT_EQ(c.data(Qt::ToolTipRole).toString(), c.data(UnkeptInput::RefusedTextRole).toString());
		const std::vector<RefusedInput::Report> cells = RefusedInput::cellsOf(table());
		ASSERT_EQ(cells.size(), 1u);
		EXPECT_EQ(cells.front().m_index, QPersistentModelIndex(c));
		EXPECT_EQ(cells.front().m_text, text);
		const UnkeptInput unkept = m_window->unkeptInput(false);
		ASSERT_EQ(unkept.entries().size(), 1u) << unkept.text().toStdString();
		EXPECT_EQ(unkept.entries().front().m_text, text);
		if (before != nullptr) {
			EXPECT_EQ(m_window->document()->content(), *before);
		}
	}

	/*! Save names the text; "Go back" leads to the cell, "Go on" saves the value stored before
		and the cell shows it again. */
	void expectSaveNamesItThenSavesTheStoredValue(int column, const QString & text) {
		const double stored = storedValue(m_window->project()->m_constructions[0], column);
		const QString shown = ConstructionTableModel(nullptr, m_window->project(), m_window->database())
				.index(0, column).data().toString();
		const QString file = m_dir + "/kept.rmxml";
		QFile::remove(file);
		// from another tab: going back shows the cell
		QTabBar * bar = m_window->inputTabs()->tabBar();
		QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
						  bar->tabRect(m_window->inputTabs()->indexOf(page(Tab::TabHeating))).center());
		{
			Driver driver;
			driver.add(Driver::pressButton("Go back"));
			QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
			EXPECT_EQ(driver.pending(), 0);
			ASSERT_EQ(driver.m_seen.size(), 1u);
			EXPECT_EQ(driver.m_seen[0].m_title, "Text not accepted");
			EXPECT_TRUE(driver.m_seen[0].m_text.contains(QString("'%1'").arg(text))) << driver.m_seen[0].m_text.toStdString();
			EXPECT_FALSE(QFileInfo::exists(file));
			EXPECT_EQ(m_window->inputTabs()->currentWidget(), page(Tab::TabGeometry));
			EXPECT_EQ(table()->currentIndex(), cell(column));
			EXPECT_EQ(cell(column).data().toString(), text);
		}
		Driver driver;
		driver.add(Driver::pressButton("Go on"));
		driver.add(Driver::chooseFile(file));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
		EXPECT_EQ(driver.pending(), 0);
		ASSERT_TRUE(QFileInfo::exists(file));
		RM::Room saved;
		saved.readProjectFile(file, *m_window->database());
		ASSERT_FALSE(saved.m_constructions.empty());
		EXPECT_DOUBLE_EQ(storedValue(saved.m_constructions[0], column), stored);
		EXPECT_EQ(cell(column).data().toString(), shown);
		EXPECT_TRUE(cell(column).data(UnkeptInput::RefusedTextRole).toString().isEmpty());
		EXPECT_TRUE(RefusedInput::cellsOf(table()).empty());
		EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
	}

	/*! The text an open editor shows. */
	static QString shownText(QWidget * editor) {
		QLineEdit * line = qobject_cast<QLineEdit *>(editor);
		if (line == nullptr)
			line = editor->findChild<QLineEdit *>();
		return line != nullptr ? line->text() : QString();
	}

	/*! The owner of refused input holds what the open editor (if any) and the cell show: the
		editor's text while it names a reason, the cell's text while it is marked refused. */
	void expectReportAsShown(const QPointer<QWidget> & editor, int column) {
		if (!editor.isNull() && editor->isVisible()) {
			const QString reason = RefusedInput::reasonOf(editor);
			// red with the reason the owner holds while refused (its look gives the editor the tool
			// tip), else the editor's own look and hint
			if (!reason.isEmpty()) {
				EXPECT_EQ(editor->toolTip(), reason);
			}
			EXPECT_EQ(RefusedInput::looksRefused(editor), !reason.isEmpty());
			bool reported = false;
			for (const RefusedInput::Report & r : RefusedInput::reportsIn(editor))
				if (!r.m_cell) {
					EXPECT_EQ(r.m_text, shownText(editor));
					reported = true;
				}
			EXPECT_EQ(reported, !reason.isEmpty());
		}
		const QModelIndex c = cell(column);
		const bool marked = !c.data(UnkeptInput::RefusedTextRole).toString().isEmpty();
		const std::vector<RefusedInput::Report> cells = RefusedInput::cellsOf(table());
		ASSERT_EQ(cells.size(), marked ? 1u : 0u);
		if (marked) {
			EXPECT_EQ(cells.front().m_text, c.data(Qt::DisplayRole).toString());
		}
	}

	/*! A click on the button; the dialog it opens (if any) is rejected. */
	void clickRejecting(QToolButton * button) {
		Driver driver;
		driver.setFallback(Driver::reject());
		QTest::mouseClick(button, Qt::LeftButton);
		QApplication::processEvents();
	}
};


// The database page buttons and About only take the open edit: a refused text stays in its cell.
TEST_F(ConstructionTableRefusedWindowTest, CommandsThatOnlyCommitKeepTheRefusedTextOfAnOpenEditor) {
	for (const Refused & r : REFUSED)
		for (const Editor & e : EDITORS) {
			SCOPED_TRACE(std::string(r.m_text) + " " + e.m_name);
			createWindowFor(r.m_lang, e.m_column);
			const QByteArray before = m_window->document()->content();
			ButtonBar * bar = m_window->buttonBar();
			for (QToolButton * button : { bar->toolButtonEditMaterials, bar->toolButtonEditConstructions,
										  bar->toolButtonEditWindows, bar->toolButtonEditShadingTypes,
										  bar->toolButtonAbout }) {
				SCOPED_TRACE(button->objectName().toStdString());
				QString opened;
				ASSERT_NE(typeRefused(e.m_column, r.m_text, &opened), nullptr);
				clickRejecting(button);
				expectKept(e.m_column, r.m_text, &before);
				if (button != bar->toolButtonAbout)
					QTest::mouseClick(bar->toolButtonEditRoom, Qt::LeftButton);
				expectKept(e.m_column, r.m_text, &before);
				// the editor opens on the kept text, to be corrected where it stands
				if (button != bar->toolButtonEditMaterials) {
					EXPECT_EQ(opened, r.m_text);
				}
			}
			expectSaveNamesItThenSavesTheStoredValue(e.m_column, r.m_text);
		}
}


// An editor left open on a refused text while a dialog takes the focus (Save, its file dialog
// cancelled) and a page button then hides the page: the number boxes put their stored value in
// place of the text when they lose the focus or are hidden, without a signal, and the text
// was lost while still reported, red.
TEST_F(ConstructionTableRefusedWindowTest, ADialogAndAHiddenPageKeepTheTextOfAnOpenEditor) {
	for (const Refused & r : REFUSED)
		for (const Editor & e : EDITORS) {
			SCOPED_TRACE(std::string(r.m_text) + " " + e.m_name);
			createWindowFor(r.m_lang, e.m_column);
			const QByteArray before = m_window->document()->content();
			QPointer<QWidget> editor = typeRefused(e.m_column, r.m_text);
			ASSERT_NE(editor, nullptr);
			{
				Driver driver;
				driver.setFallback(Driver::reject());
				QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
				QApplication::processEvents();
			}
			if (!editor.isNull()) {
				EXPECT_EQ(shownText(editor), QString(r.m_text));
			}
			expectReportAsShown(editor, e.m_column);
			clickRejecting(m_window->buttonBar()->toolButtonEditShadingTypes);
			expectReportAsShown(editor, e.m_column);
			EXPECT_EQ(GuiTest::RefusedLook::unreported(m_window.get()).join("\n").toStdString(), "");
			QTest::mouseClick(m_window->buttonBar()->toolButtonEditRoom, Qt::LeftButton);
			QApplication::processEvents();
			expectReportAsShown(editor, e.m_column);
			EXPECT_EQ(GuiTest::RefusedLook::unreported(m_window.get()).join("\n").toStdString(), "");
			const UnkeptInput unkept = m_window->unkeptInput(false);
			ASSERT_EQ(unkept.entries().size(), 1u) << unkept.text().toStdString();
			EXPECT_EQ(unkept.entries().front().m_text, QString(r.m_text));
			EXPECT_EQ(m_window->document()->content(), before);
		}
}


// Another tab, the DIN 4108-2 switch and back, a refill of the table with the editor open
// and with the text in its cell, and Esc on the reopened editor keep the text.
TEST_F(ConstructionTableRefusedWindowTest, TabsModeSwitchAndRefillsKeepTheRefusedTextOfACell) {
	for (const Refused & r : REFUSED)
		for (const Editor & e : EDITORS) {
			SCOPED_TRACE(std::string(r.m_text) + " " + e.m_name);
			createWindowFor(r.m_lang, e.m_column);
			const QByteArray before = m_window->document()->content();
			QRadioButton * din = named<QRadioButton>("radioButtonDIN4108_2Calculation", page(Tab::TabGeometry));
			QRadioButton * user = named<QRadioButton>("radioButtonUserCalculation", page(Tab::TabGeometry));
			ASSERT_TRUE(din->isEnabled());
			const struct Step {
				const char *			m_name;
				std::function<void()>	m_act;
				bool					m_modeChanges;
			} steps[] = {
				{ "tab", [this]() {
					QTabBar * bar = m_window->inputTabs()->tabBar();
					QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
									  bar->tabRect(m_window->inputTabs()->indexOf(page(Tab::TabCooling))).center());
					ASSERT_EQ(m_window->inputTabs()->currentWidget(), page(Tab::TabCooling));
				}, false },
				{ "DIN switch", [din]() { QTest::mouseClick(din, Qt::LeftButton); }, true },
				{ "user switch", [user]() { QTest::mouseClick(user, Qt::LeftButton); }, true },
				{ "refill", [this]() { m_window->updateInputWidgets(); }, false },
			};
			for (const Step & s : steps) {
				SCOPED_TRACE(s.m_name);
				const bool dinBefore = m_window->project()->m_din4108_2Assessment.m_active;
				ASSERT_NE(typeRefused(e.m_column, r.m_text), nullptr);
				s.m_act();
				QApplication::processEvents();
				EXPECT_EQ(m_window->project()->m_din4108_2Assessment.m_active, s.m_modeChanges ? !dinBefore : dinBefore);
				if (!s.m_modeChanges)
					expectKept(e.m_column, r.m_text, &before);
				else
					EXPECT_EQ(cell(e.m_column).data().toString(), r.m_text);
			}
			// the kept text itself, refilled, and its editor left with Esc
			m_window->updateInputWidgets();
			expectKept(e.m_column, r.m_text, &before);
			showGeometryTab();
			QWidget * editor = GuiTest::openCellEditor(table(), cell(e.m_column));
			ASSERT_NE(editor, nullptr);
			QTest::keyClick(editor, Qt::Key_Escape);
			QApplication::processEvents();
			expectKept(e.m_column, r.m_text, &before);
			// the actions that read, replace or drop the project name it; going back keeps it
			const std::pair<const char *, std::function<void()>> asking[] = {
				{ "run", [this]() { QTest::mouseClick(m_window->buttonBar()->toolButtonUpdate, Qt::LeftButton); } },
				{ "new", [this]() { QTest::mouseClick(m_window->buttonBar()->toolButtonNew, Qt::LeftButton); } },
				{ "load", [this]() { QTest::mouseClick(m_window->buttonBar()->toolButtonLoad, Qt::LeftButton); } },
				{ "close", [this]() { QTest::mouseClick(m_window->buttonBar()->toolButtonQuit, Qt::LeftButton); } },
				{ "model export", [this]() {
					// its key, typed in the table (the id cell takes the click)
					QApplication::setActiveWindow(m_window.get());
					QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
					QTest::keyClick(table(), Qt::Key_E, Qt::ControlModifier);
				} },
			};
			for (const auto & a : asking) {
				SCOPED_TRACE(a.first);
				Driver driver;
				driver.add(Driver::pressButton("Go back"));
				a.second();
				QApplication::processEvents();
				EXPECT_EQ(driver.pending(), 0);
				ASSERT_EQ(driver.m_seen.size(), 1u);
				EXPECT_EQ(driver.m_seen[0].m_title, "Text not accepted");
				EXPECT_TRUE(driver.m_seen[0].m_text.contains(QString("'%1'").arg(r.m_text))) << driver.m_seen[0].m_text.toStdString();
				EXPECT_TRUE(m_window->isVisible());
				expectKept(e.m_column, r.m_text, &before);
			}
			expectSaveNamesItThenSavesTheStoredValue(e.m_column, r.m_text);
		}
}


// Results export and the report of a run only take the open edit: the text stays in its cell.
TEST_F(ConstructionTableRefusedWindowTest, ResultsExportAndReportAfterARunKeepTheRefusedText) {
	const QString project = m_dir + "/office.rmxml";
	ASSERT_TRUE(QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", project));
	for (const Refused & r : REFUSED) {
		SCOPED_TRACE(r.m_text);
		QLocale::setDefault(QLocale(r.m_lang));
		createWindow();
		ASSERT_TRUE(m_window->loadProject(project, true));
		ASSERT_FALSE(m_window->project()->m_constructions.empty());
		{
			Driver driver;
			driver.add(Driver::accept());
			QTest::mouseClick(m_window->buttonBar()->toolButtonUpdate, Qt::LeftButton);
			EXPECT_EQ(driver.pending(), 0);
		}
		ASSERT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled());
		const QByteArray before = m_window->document()->content();
		for (QToolButton * button : { m_window->buttonBar()->toolButtonExport, m_window->buttonBar()->toolButtonReport }) {
			SCOPED_TRACE(button->objectName().toStdString());
			ASSERT_NE(typeRefused(M::ColArea, r.m_text), nullptr);
			clickRejecting(button);
			expectKept(M::ColArea, r.m_text, &before);
		}
		expectSaveNamesItThenSavesTheStoredValue(M::ColArea, r.m_text);
	}
}


// A value the reader takes, typed over the kept text, is stored and the refused text goes.
TEST_F(ConstructionTableRefusedWindowTest, AnAcceptedValueTakesThePlaceOfTheKeptText) {
	const struct { QLocale::Language m_lang; const char * m_refused; const char * m_taken; double m_value; } cases[] = {
		{ QLocale::English, "12,5", "7.5", 7.5 }, { QLocale::German, "12.5.0", "7,5", 7.5 },
	};
	for (const auto & c : cases)
		for (int column : { int(M::ColArea), int(M::ColInclination) }) {
			SCOPED_TRACE(std::string(c.m_refused) + " column " + std::to_string(column));
			QLocale::setDefault(QLocale(c.m_lang));
			createWindow();
			ASSERT_NE(typeRefused(column, c.m_refused), nullptr);
			QTest::mouseClick(m_window->buttonBar()->toolButtonEditMaterials, Qt::LeftButton);
			QTest::mouseClick(m_window->buttonBar()->toolButtonEditRoom, Qt::LeftButton);
			ASSERT_EQ(cell(column).data().toString(), c.m_refused);
			QWidget * editor = typeRefused(column, c.m_taken);
			ASSERT_NE(editor, nullptr);
			QTest::keyClick(editor, Qt::Key_Return);
			QApplication::processEvents();
			EXPECT_DOUBLE_EQ(storedValue(m_window->project()->m_constructions[0], column), c.m_value);
			EXPECT_TRUE(cell(column).data(UnkeptInput::RefusedTextRole).toString().isEmpty());
			EXPECT_TRUE(RefusedInput::cellsOf(table()).empty());
			EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
		}
}

// The owner of refused input holds the text an editor or a cell shows, and only while it is
// refused: stepping a refused text (arrow keys, page keys, the wheel) and leaving it by Return,
// Tab, Esc or a click keep the two alike. The number boxes reset a text they cannot read to
// the stored value without telling anyone, so the box stayed red and reported the typed text.
TEST_F(ConstructionTableRefusedWindowTest, StepsAndLeavingKeepTheReportAlikeToTheShownText) {
	const struct Step {
		const char *					m_name;
		std::function<void(QWidget *)>	m_act;
	} steps[] = {
		{ "Up", [](QWidget * w) { QTest::keyClick(w, Qt::Key_Up); } },
		{ "Down", [](QWidget * w) { QTest::keyClick(w, Qt::Key_Down); } },
		{ "PageUp", [](QWidget * w) { QTest::keyClick(w, Qt::Key_PageUp); } },
		{ "PageDown", [](QWidget * w) { QTest::keyClick(w, Qt::Key_PageDown); } },
		{ "wheel up", [](QWidget * w) { GuiTest::wheelNotch(w, 1); } },
		{ "wheel down", [](QWidget * w) { GuiTest::wheelNotch(w, -1); } },
	};
	const struct Leave {
		const char *	m_name;
		Qt::Key			m_key;
	} leaves[] = { { "Return", Qt::Key_Return }, { "Tab", Qt::Key_Tab }, { "Esc", Qt::Key_Escape }, { "click", Qt::Key_unknown } };
	// '1e' is on the way to '1e308'
	const struct { QLocale::Language m_lang; const char * m_text; } texts[] = {
		{ QLocale::German, "1e" }, { QLocale::English, "12,5" },
	};
	for (const auto & t : texts)
		for (const Editor & e : EDITORS)
			for (const Leave & l : leaves) {
				SCOPED_TRACE(std::string(t.m_text) + " " + e.m_name + " " + l.m_name);
				createWindowFor(t.m_lang, e.m_column);
				const QByteArray before = m_window->document()->content();
				QPointer<QWidget> editor = typeRefused(e.m_column, t.m_text);
				ASSERT_NE(editor, nullptr);
				expectReportAsShown(editor, e.m_column);
				for (const Step & s : steps) {
					SCOPED_TRACE(s.m_name);
					s.m_act(editor);
					QApplication::processEvents();
					expectReportAsShown(editor, e.m_column);
					// a line edit leaves the arrow keys to the table: it moves on, the cell keeps the text
					if (editor.isNull())
						break;
				}
				if (editor.isNull()) {
					EXPECT_EQ(cell(e.m_column).data().toString(), QString(t.m_text));
					continue;
				}
				// a number box leaves a refused text as typed (an angle's arrow keys and wheel
				// choose a listed angle in its place)
				if (qobject_cast<QAbstractSpinBox *>(editor.data()) != nullptr) {
					EXPECT_EQ(shownText(editor), QString(t.m_text));
				}
				if (l.m_key != Qt::Key_unknown)
					QTest::keyClick(QApplication::focusWidget(), l.m_key);
				else
					QTest::mouseClick(named<QWidget>("lineEditHeight"), Qt::LeftButton);
				QApplication::processEvents();
				expectReportAsShown(editor, e.m_column);
				EXPECT_EQ(m_window->document()->content(), before);
			}
}

} // namespace

namespace {

// A cell keeps a refused text; its editor, reopened, gets another refused text typed over it.
// The questions name the text the user sees in the open editor, once; "Go back" leads to that
// editor, Esc there shows the kept text again, and "Go on" saves the value stored before.
TEST_F(ConstructionTableRefusedWindowTest, ASecondRefusedTextInAReopenedEditorIsTheOneNamed) {
	const struct { QLocale::Language m_lang; const char * m_kept; const char * m_typed; } cases[] = {
		{ QLocale::English, "x", "1e" }, { QLocale::German, "x", "1e" },
		{ QLocale::English, "12,5", "3..5" }, { QLocale::German, "12.5.0", "1e" },
	};
	const struct { const char * m_name; bool m_f2; } reopen[] = { { "double click", false }, { "F2", true } };
	for (const auto & c : cases)
		for (const auto & o : reopen) {
			SCOPED_TRACE(std::string(c.m_kept) + " then " + c.m_typed + " by " + o.m_name);
			createWindowFor(c.m_lang, M::ColArea);
			const QByteArray before = m_window->document()->content();
			ASSERT_NE(typeRefused(M::ColArea, c.m_kept), nullptr);
			// a click elsewhere puts the text into the cell
			QTest::mouseClick(named<QWidget>("lineEditHeight"), Qt::LeftButton);
			QApplication::processEvents();
			expectKept(M::ColArea, c.m_kept, &before);
			QWidget * editor = nullptr;
			if (o.m_f2) {
				table()->setFocus(Qt::OtherFocusReason);
				QTest::mouseClick(table()->viewport(), Qt::LeftButton, Qt::NoModifier,
								  table()->visualRect(cell(M::ColArea)).center());
				QTest::keyClick(table(), Qt::Key_F2);
				QApplication::processEvents();
				editor = QApplication::focusWidget();
			}
			else
				editor = GuiTest::openCellEditor(table(), cell(M::ColArea));
			ASSERT_NE(editor, nullptr);
			ASSERT_NE(editor, table());
			QPointer<QWidget> open = editor;
			EXPECT_EQ(shownText(editor), QString(c.m_kept));
			GuiTest::controlKey(editor, Qt::Key_A);
			QTest::keyClicks(editor, c.m_typed);
			QApplication::processEvents();
			ASSERT_EQ(shownText(editor), QString(c.m_typed));
			expectReportAsShown(open, M::ColArea);
			const auto expectNamedOnce = [&](const QString & question) {
				EXPECT_TRUE(question.contains(QString("'%1'").arg(c.m_typed))) << question.toStdString();
				EXPECT_FALSE(question.contains(QString("'%1'").arg(c.m_kept))) << question.toStdString();
				EXPECT_EQ(question.count(QString("'%1'").arg(c.m_typed)), 1) << question.toStdString();
			};
			{
				const UnkeptInput unkept = m_window->unkeptInput(false);
				ASSERT_EQ(unkept.entries().size(), 1u) << unkept.text().toStdString();
				EXPECT_EQ(unkept.entries().front().m_text, QString(c.m_typed));
			}
			{
				Driver driver;
				driver.add(Driver::pressButton("Go back"));
				QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
				QApplication::processEvents();
				EXPECT_EQ(driver.pending(), 0);
				ASSERT_EQ(driver.m_seen.size(), 1u);
				EXPECT_EQ(driver.m_seen[0].m_title, "Text not accepted");
				expectNamedOnce(driver.m_seen[0].m_text);
			}
			// back in the open editor, as the user left it
			ASSERT_FALSE(open.isNull());
			EXPECT_TRUE(open->isVisible());
			// the box closed, the window is active again with the focus where "Go back" put it
			QApplication::setActiveWindow(m_window.get());
			QApplication::processEvents();
			QWidget * focus = QApplication::focusWidget();
			EXPECT_TRUE(focus != nullptr && (focus == open || open->isAncestorOf(focus)));
			EXPECT_EQ(shownText(open), QString(c.m_typed));
			expectReportAsShown(open, M::ColArea);
			// Esc there: the cell shows its kept text again, and the owner knows just that
			QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
			QApplication::processEvents();
			expectKept(M::ColArea, c.m_kept, &before);
			// the text in the editor again, then "Go on"
			editor = GuiTest::openCellEditor(table(), cell(M::ColArea));
			ASSERT_NE(editor, table());
			GuiTest::controlKey(editor, Qt::Key_A);
			QTest::keyClicks(editor, c.m_typed);
			QApplication::processEvents();
			const double stored = storedValue(m_window->project()->m_constructions[0], M::ColArea);
			const QString file = m_dir + "/second.rmxml";
			QFile::remove(file);
			Driver driver;
			driver.add(Driver::pressButton("Go on"));
			driver.add(Driver::chooseFile(file));
			driver.add(Driver::press(QDialogButtonBox::Ok));
			QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
			QApplication::processEvents();
			EXPECT_EQ(driver.pending(), 0);
			ASSERT_FALSE(driver.m_seen.empty());
			expectNamedOnce(driver.m_seen[0].m_text);
			ASSERT_TRUE(QFileInfo::exists(file));
			RM::Room saved;
			saved.readProjectFile(file, *m_window->database());
			ASSERT_FALSE(saved.m_constructions.empty());
			EXPECT_DOUBLE_EQ(storedValue(saved.m_constructions[0], M::ColArea), stored);
			EXPECT_TRUE(cell(M::ColArea).data(UnkeptInput::RefusedTextRole).toString().isEmpty());
			EXPECT_TRUE(RefusedInput::cellsOf(table()).empty());
			EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
		}
}

} // namespace


// A key typed into the table opens the cell's editor with it; Esc closes the editor, whose
// deletion waits for the event loop: until then it shows neither the refused look nor a
// report (the walk found a closed box red, reporting a text it no longer showed).
TEST_F(ConstructionTableRefusedWindowTest, AnEditorOpenedByAKeyAndLeftByEscLeavesNoRefusedLook) {
	for (const Refused & r : REFUSED)
		for (const Editor & e : EDITORS) {
			SCOPED_TRACE(std::string(r.m_text) + " " + e.m_name);
			createWindowFor(r.m_lang, e.m_column);
			showGeometryTab();
			QTableView * view = table();
			view->setFocus(Qt::MouseFocusReason);
			view->setCurrentIndex(cell(e.m_column));
			QTest::keyClicks(view, QStringLiteral("R"));
			QWidget * editor = QApplication::focusWidget();
			ASSERT_NE(editor, nullptr);
			EXPECT_NE(editor, view);
			QTest::keyClick(editor, Qt::Key_Escape);
			QApplication::processEvents();
			EXPECT_EQ(GuiTest::RefusedLook::unreported(m_window.get()).join("\n").toStdString(), "");
			EXPECT_TRUE(RefusedInput::lookReportsIn(m_window.get()).empty());
			EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
		}
}
