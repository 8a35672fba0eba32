// The main window's commands pass one gate, through their buttons and their keys alike: those
// that read, replace or run the project name a refused text first, the others take the
// fields as they are. During a run the commands on the project do nothing.
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <QtExt_ValidatingLineEdit.h>
#include <RM_CaldoryneModelInterface.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "WindowCommands.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;
using C = WindowCommands;
using Button = QToolButton * ButtonBar::*;

/*! A command, its button and key, and what it does with a refused text in a field. */
struct Case {
	C::Command		m_command;
	Button			m_button;
	/*! Key and modifiers; 0 when the command has no key. */
	int				m_key;
	/*! Names the refused text before it runs. */
	bool			m_asks;
	/*! Class of the dialog the command opens (it is closed); nullptr for none. */
	const char *	m_dialog;
	/*! Page shown after the command. */
	int				m_page;
};

/*! Goes on past the question, starts the run without automatic saving and closes any other
	dialog (the driver counts it). */
void answerRun(QWidget * w) {
	if (QPushButton * goOn = w->findChild<QPushButton *>("goOn")) {
		goOn->click();
		return;
	}
	if (QString(w->metaObject()->className()) != "RunDialog") {
		Driver::reject()(w);
		return;
	}
	for (QAbstractButton * box : w->findChildren<QAbstractButton *>("checkBox"))
		box->setChecked(false);
	Driver::accept()(w);
}

class WindowCommandsTest : public GuiTest::MainWindowTest {
protected:
	void SetUp() override {
		MainWindowTest::SetUp();
		m_project = m_dir + "/office.rmxml";
		ASSERT_TRUE(QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", m_project));
		ASSERT_TRUE(m_window->loadProject(m_project, true));
	}

	/*! The window active again after a dialog (the offscreen platform leaves that to the test):
		the keys reach it. */
	void activate() {
		QApplication::setActiveWindow(m_window.get());
		ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
	}

	QtExt::ValidatingLineEdit * area() {
		return named<QtExt::ValidatingLineEdit>("lineEditArea", page(RoomModelDialog::TabGeometry));
	}

	/*! The room page, the floor area "3,5" (no number in English) and Tab. */
	void typeRefusedArea() {
		activate();
		QTest::mouseClick(m_window->buttonBar()->toolButtonEditRoom, Qt::LeftButton);
		m_window->inputTabs()->setCurrentWidget(page(RoomModelDialog::TabGeometry));
		QtExt::ValidatingLineEdit * field = area();
		QTest::mouseClick(field, Qt::LeftButton);
		field->selectAll();
		GuiTest::typeKeys(field, "3,5");
		QTest::keyClick(field, Qt::Key_Tab);
		ASSERT_EQ(field->text(), "3,5");
		ASSERT_NE(QApplication::focusWidget(), field);
	}

	/*! Triggers the command through its button or its key, as a user does. */
	void trigger(const Case & c, bool byKey) {
		QToolButton * button = c.m_button != nullptr ? m_window->buttonBar()->*c.m_button : nullptr;
		if (!byKey) {
			QTest::mouseClick(button, Qt::LeftButton);
			return;
		}
		QTest::keyClick(m_window.get(), Qt::Key(c.m_key & ~Qt::KeyboardModifierMask),
						Qt::KeyboardModifiers(c.m_key & Qt::KeyboardModifierMask));
		// a button's key clicks it after a short press
		for (int i = 0; i < 100 && button != nullptr && button->isDown(); ++i)
			QTest::qWait(10);
	}

	/*! Triggers each command of the cases by its button and by its key, with a refused text
		in the floor area; the question is answered "Go back". */
	void checkGates(const std::vector<Case> & cases) {
		for (const Case & c : cases)
			for (bool byKey : { false, true }) {
				if ((byKey && c.m_key == 0) || (!byKey && c.m_button == nullptr))
					continue;
				SCOPED_TRACE(QString("%1 by %2").arg(m_window->commands()->action(c.m_command)->objectName(),
														 byKey ? "key" : "button").toStdString());
				typeRefusedArea();
				if (HasFatalFailure())
					return;
				const QByteArray before = m_window->document()->content();
				const bool results = m_window->model()->m_outputManager.m_resultsPresent;
				QString question;
				Driver driver;
				if (c.m_asks)
					driver.add([&question](QWidget * w) {
						question = w->objectName();
						if (QPushButton * back = w->findChild<QPushButton *>("goBack"))
							back->click();
						else {
							ADD_FAILURE() << "no way back";
							Driver::reject()(w);
						}
					});
				else if (c.m_dialog != nullptr)
					driver.add(Driver::reject());
				trigger(c, byKey);
				QApplication::processEvents();
				EXPECT_EQ(driver.pending(), 0);
				ASSERT_EQ(driver.m_seen.size(), c.m_asks || c.m_dialog != nullptr ? 1u : 0u);
				if (c.m_asks) {
					EXPECT_EQ(question, "unkeptInputQuestion");
					EXPECT_TRUE(driver.m_seen[0].m_text.contains("'3,5'")) << driver.m_seen[0].m_text.toStdString();
					// back at the field, nothing else done
					EXPECT_EQ(m_window->focusWidget(), area());
					EXPECT_EQ(m_window->inputTabs()->currentWidget(), page(RoomModelDialog::TabGeometry));
				}
				else if (c.m_dialog != nullptr) {
					EXPECT_EQ(driver.m_seen[0].m_className, c.m_dialog);
				}
				EXPECT_TRUE(m_window->isVisible());
				EXPECT_EQ(m_window->pageStack()->currentIndex(), c.m_page);
				EXPECT_EQ(area()->text(), "3,5");
				EXPECT_EQ(m_window->document()->content(), before);
				EXPECT_EQ(m_window->project()->m_projectFilePath, m_project);
				EXPECT_EQ(m_window->model()->m_outputManager.m_resultsPresent, results);
			}
	}

	/*! Runs the project; a refused text is dropped by "Go on". */
	void run() {
		Driver driver;
		driver.setFallback(answerRun);
		QTest::mouseClick(m_window->buttonBar()->toolButtonUpdate, Qt::LeftButton);
		ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	}

	QString m_project;
};

const int ROOM = RoomModelDialog::PageRoom;

} // namespace


TEST_F(WindowCommandsTest, EveryCommandByButtonAndKeyNamesARefusedTextOrTakesTheFieldsAsTheyAre) {
	const std::vector<Case> withoutResults = {
		{ C::About, &ButtonBar::toolButtonAbout, 0, false, "AboutDialog", ROOM },
		{ C::New, &ButtonBar::toolButtonNew, Qt::CTRL + Qt::Key_N, true, nullptr, ROOM },
		{ C::Load, &ButtonBar::toolButtonLoad, Qt::CTRL + Qt::Key_O, true, nullptr, ROOM },
		{ C::Save, &ButtonBar::toolButtonSave, Qt::CTRL + Qt::Key_S, true, nullptr, ROOM },
		{ C::Run, &ButtonBar::toolButtonUpdate, Qt::CTRL + Qt::Key_R, true, nullptr, ROOM },
		// without results the report shows the stored values: the refused text is named
		{ C::Report, &ButtonBar::toolButtonReport, Qt::ALT + Qt::Key_R, true, nullptr, ROOM },
		{ C::ExportModel, nullptr, Qt::CTRL + Qt::Key_E, true, nullptr, ROOM },
		{ C::EditRoom, &ButtonBar::toolButtonEditRoom, 0, false, nullptr, ROOM },
		{ C::EditMaterials, &ButtonBar::toolButtonEditMaterials, 0, false, nullptr, RoomModelDialog::PageMaterials },
		{ C::EditConstructions, &ButtonBar::toolButtonEditConstructions, 0, false, nullptr,
		  RoomModelDialog::PageConstructions },
		{ C::EditWindows, &ButtonBar::toolButtonEditWindows, 0, false, nullptr, RoomModelDialog::PageWindows },
		{ C::EditShadingTypes, &ButtonBar::toolButtonEditShadingTypes, 0, false, nullptr, RoomModelDialog::PageShadingTypes },
		// the close asks itself (the window system closes the window too)
		{ C::Quit, &ButtonBar::toolButtonQuit, 0, true, nullptr, ROOM },
	};
	EXPECT_FALSE(m_window->buttonBar()->toolButtonExport->isEnabled());
	checkGates(withoutResults);

	run();
	const std::vector<Case> withResults = {
		{ C::ExportResults, &ButtonBar::toolButtonExport, 0, false, "QFileDialog", ROOM },
		// the report shows the run's own copy of the project
		{ C::Report, &ButtonBar::toolButtonReport, Qt::ALT + Qt::Key_R, false, "ReportPreview", ROOM },
		{ C::Run, &ButtonBar::toolButtonUpdate, Qt::CTRL + Qt::Key_R, true, nullptr, ROOM },
	};
	checkGates(withResults);
}


TEST_F(WindowCommandsTest, DuringARunTheCommandsOnTheProjectDoNothing) {
	const std::vector<Case> off = {
		{ C::New, &ButtonBar::toolButtonNew, Qt::CTRL + Qt::Key_N, false, nullptr, ROOM },
		{ C::Load, &ButtonBar::toolButtonLoad, Qt::CTRL + Qt::Key_O, false, nullptr, ROOM },
		{ C::Save, &ButtonBar::toolButtonSave, Qt::CTRL + Qt::Key_S, false, nullptr, ROOM },
		{ C::Run, &ButtonBar::toolButtonUpdate, Qt::CTRL + Qt::Key_R, false, nullptr, ROOM },
		{ C::ExportResults, &ButtonBar::toolButtonExport, 0, false, nullptr, ROOM },
		{ C::Report, &ButtonBar::toolButtonReport, Qt::ALT + Qt::Key_R, false, nullptr, ROOM },
		{ C::ExportModel, nullptr, Qt::CTRL + Qt::Key_E, false, nullptr, ROOM },
	};
	// a first run: results to export
	run();
	ASSERT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled());

	// from the first progress notification of the next run on
	bool pressed = false;
	std::vector<QDialog *> dialogs;
	QPointer<QWidget> runDialog;
	std::function<void()> duringRun = [&]() {
		if (runDialog != nullptr && runDialog->isVisible()) {
			// the run has not started yet
			QTimer::singleShot(0, m_window.get(), duringRun);
			return;
		}
		activate();
		for (const Case & c : off) {
			SCOPED_TRACE(m_window->commands()->action(c.m_command)->objectName().toStdString());
			EXPECT_FALSE(m_window->commands()->action(c.m_command)->isEnabled());
			if (c.m_button != nullptr) {
				EXPECT_FALSE((m_window->buttonBar()->*c.m_button)->isEnabled());
				trigger(c, false);
			}
			if (c.m_key != 0)
				trigger(c, true);
		}
		QApplication::processEvents();
		for (QDialog * d : m_window->findChildren<QDialog *>())
			if (d->isVisible())
				dialogs.push_back(d);
		// the pages, About and the close stay open
		for (C::Command c : { C::About, C::EditRoom, C::EditMaterials, C::Quit })
			EXPECT_TRUE(m_window->commands()->action(c)->isEnabled());
		pressed = true;
	};
	// any other dialog is closed and counted
	Driver driver;
	driver.setFallback(answerRun);
	driver.add([&](QWidget * w) {
		runDialog = w;
		QTimer::singleShot(0, m_window.get(), duringRun);
		answerRun(w);
	});
	QTest::mouseClick(m_window->buttonBar()->toolButtonUpdate, Qt::LeftButton);
	EXPECT_TRUE(pressed);
	EXPECT_TRUE(dialogs.empty());
	// the run dialog only
	EXPECT_EQ(driver.m_seen.size(), 1u);
	EXPECT_EQ(m_window->project()->m_projectFilePath, m_project);
	EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	for (const Case & c : off)
		EXPECT_TRUE(m_window->commands()->action(c.m_command)->isEnabled());
}
