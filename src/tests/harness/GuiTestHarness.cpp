/*
 * Helpers for GUI tests: reading and writing raw files, clearing settings, and sending key, paste,
 * drop and wheel input as a user would. ModalDialogDriver answers modal dialogs that open while a
 * test's call is blocked in their event loop. A test creates the driver and queues actions before
 * that call. Every 20 ms the timer checks the active modal widget; each new showing is recorded in
 * m_seen and handled by the action for its class, else the next queued action, else the fallback,
 * else it is rejected and the test failed. A property marks a widget as handled, and hiding it
 * clears the mark.
 */
#include "GuiTestHarness.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QPushButton>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QClipboard>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace GuiTest {

namespace {

/*! A file selected in the list (the dialog's initial selection) would win over the typed name,
	or join it. */
void clearFileSelection(QFileDialog * dlg) {
	// Clears every item view of the dialog that has a selection model.
	for (QAbstractItemView * view : dlg->findChildren<QAbstractItemView *>())
		if (view->selectionModel() != nullptr)
			view->clearSelection();
}

} // namespace

QString homeDir() {
	// An unset HOME gives an empty string.
	return QString::fromLocal8Bit(qgetenv("HOME"));
}


void clearSettings() {
	// Clears the program's settings and syncs, so the program under test finds them empty on disk
	// as well.
	QSettings settings("BVX", "Caldoryne 3.2");
	settings.clear();
	settings.sync();
}


QString sourceDir() {
	return CALDORYNE_SOURCE_DIR;
}


// An unreadable file and an empty one both give an empty array.
QByteArray readBytes(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


// WriteOnly truncates the file; true only when every byte was written.
bool writeBytes(const QString & path, const QByteArray & data) {
	QFile f(path);
	return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}


// Builds the path part by part in the local 8-bit file name encoding and creates each folder
// before the last part, one level at a time, so nested ones work: "a/b.txt" in folder F creates
// F/a and writes F/a/b.txt. Errors from create_directory, such as an existing folder, are ignored;
// an empty string tells that the write failed.
QString writeByName(const QString & folder, const QString & name, const QByteArray & data) {
	const QStringList parts = name.split('/');
	std::string written = QFile::encodeName(folder).toStdString();
	for (int i = 0; i < parts.size(); ++i) {
		written += "/" + QFile::encodeName(parts[i]).toStdString();
		std::error_code ec;
		if (i + 1 < parts.size() && parts[i] != "." && parts[i] != "..")
			std::filesystem::create_directory(written, ec);
	}
	std::ofstream out(written, std::ios::binary | std::ios::trunc);
	out.write(data.constData(), data.size());
	out.close();
	return out ? QFile::decodeName(QByteArray::fromStdString(written)) : QString();
}


// Finds English left in a German message: the given names and all single-, double- and „…“-quoted
// parts are removed first, so paths and quoted input do not count. Returns the first whole listed
// word, in any case, or an empty string.
QString englishWordIn(const QString & germanText, const QStringList & names) {
	static const QRegularExpression english(
		"\\b(the|is|it|its|of|no|not|and|this|that|set|journal|file|files|could|cannot|can|changed|left|written|"
		"write|read|version|backup|existing|writable|permission|denied|operation|permitted|too|long|large|input|"
		"output|error|device|space|directory|folder|exists|symbolic|link|through|into|another|user|belongs|run|"
		"create|created|unknown|were|they|as|with|by)\\b",
		QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
	QString own = germanText;
	for (const QString & n : names)
		own.remove(n);
	own.remove(QRegularExpression("'[^']*'"));
	own.remove(QRegularExpression(QString::fromUtf8("\"[^\"]*\"|„[^“]*“")));
	return english.match(own).captured();
}


bool sameFile(const QString & a, const QString & b) {
	std::error_code ec;
	// A path that does not exist sets ec, so the result is false rather than an exception.
	return std::filesystem::equivalent(QFile::encodeName(a).toStdString(), QFile::encodeName(b).toStdString(), ec) && !ec;
}


// Pairs of a typed relative name and its expected normal form: "./" dropped, "a/.." collapsed,
// leading ".." kept, and spaces and non-ASCII letters (given as UTF-8 bytes) kept as they are.
std::vector<RelativeName> relativeNames() {
	return {
		{ "../../x.ccd",											"../../x.ccd" },
		{ "../../../x.ccd",											"../../../x.ccd" },
		{ "./../x.ccd",												"../x.ccd" },
		{ "a/../../x.ccd",											"../x.ccd" },
		{ "x/./y.ccd",												"x/y.ccd" },
		{ "../../zone series/zt data.ccd",							"../../zone series/zt data.ccd" },
		{ QString::fromUtf8("./../Au\xC3\x9F" "en/Zonentemperatur \xC3\xA4.ccd"),
		  QString::fromUtf8("../Au\xC3\x9F" "en/Zonentemperatur \xC3\xA4.ccd") },
		{ QString::fromUtf8("\xC3\x9C" "ber/./../../../Gr\xC3\xBC\xC3\x9F" "e/zt.ccd"),
		  QString::fromUtf8("../../Gr\xC3\xBC\xC3\x9F" "e/zt.ccd") },
	};
}


bool waitFor(const std::function<bool()> & condition, int timeoutMs) {
	// Processes events until the condition holds or the time is up, and returns the condition's
	// last result.
	return QTest::qWaitFor(condition, timeoutMs);
}


void typeKeys(QWidget * w, const QString & text) {
	// ASCII goes as key clicks; other characters go as Key_unknown carrying the character as text,
	// which the widget reads.
	for (const QChar c : text) {
		if (c.unicode() < 128)
			QTest::keyClick(w, c.toLatin1());
		else
			QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
	}
}


void typeAndReturn(QLineEdit * edit, const QString & text) {
	// The Backspace clears the selected old text, so the typed text replaces it, and Return
	// commits it.
	edit->setFocus();
	edit->selectAll();
	QTest::keyClick(edit, Qt::Key_Backspace);
	typeKeys(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
}


void paste(QWidget * w, const QString & text) {
	QGuiApplication::clipboard()->setText(text);
	controlKey(w, Qt::Key_V);
}


void controlKey(QWidget * w, Qt::Key letter) {
	// The text is the control character a keyboard sends: for Key_V, 0x56 - 0x41 + 1 = 22. Only
	// letter keys fit this.
	const QString text(QChar(ushort(letter - Qt::Key_A + 1)));
	QTest::sendKeyEvent(QTest::Click, w, letter, text, Qt::ControlModifier);
}


void dropText(QWidget * w, const QString & text, const QPoint & pos) {
	// Enter, move and drop come in the order of a real drag. All are sent at once, so the stack
	// QMimeData outlives them, and processEvents() runs what the drop queued.
	QMimeData data;
	data.setText(text);
	QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(w, &enter);
	QDragMoveEvent move(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(w, &move);
	QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(w, &drop);
	QApplication::processEvents();
}


void wheelNotch(QWidget * w, int direction) {
	// The event is aimed at the child under the widget's centre, with its position mapped to that
	// child; one notch is 120 in the given direction's sign.
	const QPoint local = w->rect().center();
	QWidget * target = w->childAt(local);
	if (target == nullptr)
		target = w;
	QWheelEvent event(QPointF(target->mapFrom(w, local)), QPointF(w->mapToGlobal(local)), QPoint(),
					  QPoint(0, 120*direction), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
	// only a spontaneous event takes the application's path of wheel focus and propagation;
	// sendEvent() would clear the flag
	QSpontaneKeyEvent::setSpontaneous(&event);
	qApp->notify(target, &event);
}


ModalDialogDriver::ModalDialogDriver() {
	connect(&m_timer, &QTimer::timeout, this, &ModalDialogDriver::poll);
	// The driver must exist while the blocking call runs, because only its timer's polls reach the
	// dialog.
	m_timer.start(20);
}


ModalDialogDriver::~ModalDialogDriver() {
	m_timer.stop();
}


void ModalDialogDriver::add(const Action & action) {
	m_actions.push_back(action);
}


void ModalDialogDriver::handleClass(const QString & className, const Action & action) {
	m_classActions[className] = action;
}


// Records the class, title and message text of each newly shown modal widget once, then answers
// it.
void ModalDialogDriver::poll() {
	QWidget * w = QApplication::activeModalWidget();
	if (w == nullptr || !w->isVisible() || w->property("modalDialogDriverSeen").toBool())
		return;
	w->setProperty("modalDialogDriverSeen", true);
	w->installEventFilter(this);
	Seen seen;
	seen.m_className = w->metaObject()->className();
	seen.m_title = w->windowTitle();
	// the text as the user reads it: the break chances a long path is given are no letters
	if (QMessageBox * box = qobject_cast<QMessageBox *>(w))
		seen.m_text = box->text().remove(QChar(0x200B));
	m_seen.push_back(seen);

	// A class action is kept for every dialog of that class; an empty one leaves the dialog open.
	const auto handler = m_classActions.find(seen.m_className);
	if (handler != m_classActions.end()) {
		if (handler->second)
			handler->second(w);
		return;
	}
	// Queued actions are used first in, first out, one per dialog.
	if (!m_actions.empty()) {
		const Action action = m_actions.front();
		m_actions.pop_front();
		action(w);
		return;
	}
	if (!m_fallback) {
		// a dialog the test did not expect: closed, so that the test does not hang, and failed
		ADD_FAILURE() << "unexpected dialog " << seen.m_className.toStdString() << " '" << seen.m_title.toStdString()
					  << "': " << seen.m_text.toStdString();
		reject()(w);
		return;
	}
	m_fallback(w);
}


// Clearing the mark on hiding lets the same widget be recorded and answered again when shown
// again; returning false lets the hide go on.
bool ModalDialogDriver::eventFilter(QObject * watched, QEvent * event) {
	if (event->type() == QEvent::Hide) {
		watched->setProperty("modalDialogDriverSeen", false);
		watched->removeEventFilter(this);
	}
	return false;
}


// QMessageBox and QDialogButtonBox standard buttons share their values, so the same value is used
// for either. A missing button fails the test and closes the dialog so the test does not hang.
ModalDialogDriver::Action ModalDialogDriver::press(QDialogButtonBox::StandardButton button) {
	return [button](QWidget * w) {
		QAbstractButton * btn = nullptr;
		if (QMessageBox * box = qobject_cast<QMessageBox *>(w))
			btn = box->button(QMessageBox::StandardButton(button));
		else if (QDialogButtonBox * buttons = w->findChild<QDialogButtonBox *>())
			btn = buttons->button(button);
		if (btn != nullptr) {
			btn->click();
			return;
		}
		// the test expected another dialog than this one
		ADD_FAILURE() << "no button " << int(button) << " in the dialog '" << w->windowTitle().toStdString() << "'";
		w->close();
	};
}


// The first visible button with exactly this text is clicked.
ModalDialogDriver::Action ModalDialogDriver::pressButton(const QString & text) {
	return [text](QWidget * w) {
		for (QAbstractButton * btn : w->findChildren<QAbstractButton *>())
			if (btn->text() == text && btn->isVisible()) {
				btn->click();
				return;
			}
		ADD_FAILURE() << "no button '" << text.toStdString() << "' in the dialog '" << w->windowTitle().toStdString() << "'";
		w->close();
	};
}


// Needs Qt's own file dialog with its "fileNameEdit"; any other widget is closed. Overwrite
// confirmation is turned off, the name is set directly, and the dialog is accepted.
ModalDialogDriver::Action ModalDialogDriver::chooseFile(const QString & path) {
	return [path](QWidget * w) {
		QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
		QLineEdit * edit = dlg != nullptr ? dlg->findChild<QLineEdit *>("fileNameEdit") : nullptr;
		if (edit == nullptr) {
			w->close();
			return;
		}
		dlg->setOption(QFileDialog::DontConfirmOverwrite);
		dlg->setDirectory(QFileInfo(path).absolutePath());
		// first: a name typed beside a selected file is added to the selection
		clearFileSelection(dlg);
		edit->setText(QFileInfo(path).fileName());
		clearFileSelection(dlg);
		static_cast<QDialog *>(dlg)->accept();
	};
}


// Unlike chooseFile, the name is typed key by key and the accept button is clicked, so the
// dialog's own checks and questions run.
ModalDialogDriver::Action ModalDialogDriver::typeFileName(const QString & path) {
	return [path](QWidget * w) {
		QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
		QLineEdit * edit = dlg != nullptr ? dlg->findChild<QLineEdit *>("fileNameEdit") : nullptr;
		QDialogButtonBox * buttons = dlg != nullptr ? dlg->findChild<QDialogButtonBox *>("buttonBox") : nullptr;
		QPushButton * acceptButton = nullptr;
		if (buttons != nullptr)
			for (QAbstractButton * b : buttons->buttons())
				if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
					acceptButton = qobject_cast<QPushButton *>(b);
		if (edit == nullptr || acceptButton == nullptr) {
			w->close();
			return;
		}
		dlg->setDirectory(QFileInfo(path).absolutePath());
		clearFileSelection(dlg);
		// the user types into the focused name field of the active dialog: without the focus the
		// dialog writes the name of a file its completion selects into the field mid-typing
		QApplication::setActiveWindow(dlg);
		edit->setFocus(Qt::OtherFocusReason);
		edit->selectAll();
		QTest::keyClick(edit, Qt::Key_Backspace);
		QTest::keyClicks(edit, QFileInfo(path).fileName());
		// posted: a question of the dialog runs outside this action, where the driver sees it
		QTimer::singleShot(0, acceptButton, [dlg, acceptButton]() {
			clearFileSelection(dlg);
			acceptButton->click();
		});
	};
}


// A widget that is no QDialog is closed instead.
ModalDialogDriver::Action ModalDialogDriver::accept() {
	return [](QWidget * w) {
		if (QDialog * dlg = qobject_cast<QDialog *>(w))
			dlg->accept();
		else
			w->close();
	};
}


ModalDialogDriver::Action ModalDialogDriver::reject() {
	return [](QWidget * w) {
		if (QDialog * dlg = qobject_cast<QDialog *>(w))
			dlg->reject();
		else
			w->close();
	};
}


// Runs the check on the dialog before the action, while it is still shown.
ModalDialogDriver::Action ModalDialogDriver::inspectThen(const std::function<void(QWidget *)> & inspect,
														 const Action & action)
{
	return [inspect, action](QWidget * w) {
		inspect(w);
		action(w);
	};
}

} // namespace GuiTest
