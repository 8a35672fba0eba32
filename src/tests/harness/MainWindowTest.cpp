/*
 * Test fixture that gives each test an emptied folder of its own and a shown, active main window;
 * save() drives the Save button with queued dialog answers and returns the dialogs seen, and
 * clickRowOfId() clicks the table row holding an id.
 */
#include "MainWindowTest.h"

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <QtExt_LanguageHandler.h>

#include "ButtonBar.h"
#include "GuiTestHarness.h"

namespace GuiTest {

void MainWindowTest::SetUp() {
	clearSettings();
	const ::testing::TestInfo * info = ::testing::UnitTest::GetInstance()->current_test_info();
	// Each test's folder is named after its suite and test and is emptied first, so no files of an
	// earlier run remain.
	m_dir = homeDir() + "/" + info->test_suite_name() + "/" + info->name();
	QDir(m_dir).removeRecursively();
	QDir().mkpath(m_dir);
	beforeWindow();
	// A fatal failure in beforeWindow() leaves the test without a window.
	if (HasFatalFailure())
		return;
	createWindow();
}


void MainWindowTest::TearDown() {
	m_window.reset();
}


void MainWindowTest::createWindow() {
	// The old window goes before the new one is built, so two never coexist.
	m_window.reset();
	m_window.reset(new RoomModelDialog);
	m_window->show();
	QApplication::setActiveWindow(m_window.get());
	ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
}


void MainWindowTest::useLanguage(const char * lang, QLocale::Language locale) {
	QLocale::setDefault(QLocale(locale));
	QtExt::LanguageHandler::instance().installTranslator(lang);
	// The window is rebuilt so that it shows the new locale and translation.
	createWindow();
}


std::vector<ModalDialogDriver::Seen> MainWindowTest::save(const std::vector<QString> & answers, const QString & file) {
	ModalDialogDriver driver;
	for (const QString & a : answers)
		driver.add(ModalDialogDriver::pressButton(a));
	if (!file.isEmpty()) {
		driver.add(ModalDialogDriver::chooseFile(file));
		driver.add(ModalDialogDriver::press(QDialogButtonBox::Ok));
	}
	QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
	QApplication::processEvents();
	// Every queued answer must have been used by a dialog.
	EXPECT_EQ(driver.pending(), 0);
	return driver.m_seen;
}


void clickRowOfId(QTableView * view, unsigned int id) {
	ASSERT_NE(view, nullptr);
	QAbstractItemModel * m = view->model();
	// Rows are matched by the id in column 0's UserRole; the click goes to the centre of column 2,
	// after scrolling it into view.
	for (int r = 0; r < m->rowCount(); ++r)
		if (m->index(r, 0).data(Qt::UserRole).toUInt() == id) {
			view->scrollTo(m->index(r, 2));
			QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(m->index(r, 2)).center());
			return;
		}
	ADD_FAILURE() << "no row of id " << id;
}

} // namespace GuiTest
