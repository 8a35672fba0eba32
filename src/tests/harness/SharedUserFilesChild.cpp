/*
 * Runs a second program process for the tests of the shared user files. run points HOME at the
 * given folder, adds one material through the main window, writes a ready file and closes the
 * window once the go file appears. The exit code reports the outcome: 0 for an accepted close, 1
 * for a refused close or any dialog other than the in-use notice, 2 when the ready file cannot be
 * written, 3 when the go file never comes.
 */
#include "SharedUserFilesChild.h"

#include <cstring>
#include <memory>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include "ButtonBar.h"
#include "DBPageBase.h"
#include "GuiTestHarness.h"
#include "RoomModelDialog.h"

namespace GuiTest {

namespace {

const char * const OPTION = "--shared-user-window";

} // namespace


bool SharedUserFilesChild::requested(int argc, char ** argv) {
	// At least four arguments, because run reads the home folder from argv[2] and the material
	// name from argv[3].
	return argc >= 4 && std::strcmp(argv[1], OPTION) == 0;
}


int SharedUserFilesChild::run(int argc, char ** argv) {
	Q_UNUSED(argc)
	const QString home = QString::fromLocal8Bit(argv[2]);
	const QString name = QString::fromLocal8Bit(argv[3]);
	qputenv("HOME", QFile::encodeName(home));
	clearSettings();
	ModalDialogDriver driver;
	// the close may wait for the lock another window holds while it writes: it shows that wait
	driver.handleClass("QProgressDialog", ModalDialogDriver::Action());
	std::unique_ptr<RoomModelDialog> window(new RoomModelDialog);
	window->show();
	window->buttonBar()->toolButtonEditMaterials->click();
	DBPageBase * materials = qobject_cast<DBPageBase *>(window->pageStack()->widget(RoomModelDialog::PageMaterials));
	materials->addButton()->click();
	QLineEdit * field = materials->findChild<QLineEdit *>("lineEditNameEn");
	field->selectAll();
	field->del();
	QTest::keyClicks(field, name);
	QTest::keyClick(field, Qt::Key_Return);
	if (!writeBytes(home + "/ready-" + name, QByteArray()))
		return 2;
	QElapsedTimer waited;
	waited.start();
	while (!QFile::exists(home + "/go")) {
		// Gives up after 120 s, polling every 200 microseconds so the close follows the go file
		// closely.
		if (waited.elapsed() > 120000)
			return 3;
		QThread::usleep(200);
	}
	QCloseEvent ev;
	QCoreApplication::sendEvent(window.get(), &ev);
	for (const ModalDialogDriver::Seen & seen : driver.m_seen)
		if (seen.m_title != "User database in use")
			return 1;
	return ev.isAccepted() ? 0 : 1;
}

} // namespace GuiTest
