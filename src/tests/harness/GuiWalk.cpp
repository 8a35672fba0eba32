/*
 * Drives the main window with random user actions drawn by weight from a catalogue, seeded so that
 * a seed and an action count replay the same walk, and checks after each action what the program
 * must keep. The constructor prepares a work folder with copied example projects, empties
 * settings, user database files and clipboard, hooks Qt's message handler and the dialog driver's
 * fallback, then opens the window. run() calls playOne() until the count is reached or a failure
 * is stored. playOne() resets the per-action flags, snapshots project and database, plays one
 * action and runs the checks in a fixed order. Actions talk to the checks only through members
 * such as m_errorBoxExpected, m_leavesEditOpen, m_freshCheck and m_typedInto; fail() keeps only
 * the first finding, with a replay command and the log tail.
 */
#include "GuiWalk.h"

#include <cmath>

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <exception>
#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QTabBar>
#include <QTableWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QXmlStreamWriter>

#include <QtExt_Directories.h>
#include <QtExt_RefusedInput.h>
#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>

#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_OutputManager.h>

#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "ConstructionTableModel.h"
#include "EN15251Plot.h"
#include "EnergyRequirementAnnualPlot.h"
#include "MoistureLoadsHourlyPlot.h"
#include "PlotCurveWithFramedLegendIcon.h"
#include "Report.h"
#include "ReportPreview.h"
#include "ResultsWidget.h"
#include "TemperaturePlot.h"
#include "ThermalLoadsAnnualPlot.h"
#include "ThermalLoadsHourlyPlot.h"
#include "ThermalLoadsMonthlyPlot.h"
#include "DailyCycleInputWidget.h"
#include "DBPageBase.h"
#include "PendingEdit.h"
#include "ProjectDocument.h"
#include "RefusedLook.h"
#include "RunController.h"
#include "ScheduleInputWidget.h"
#include "UnkeptInput.h"
#include "RoomModelDialog.h"
#include "TypedNumbers.h"
#include "UserNumberSpinBox.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
// Defined only in builds with the address or undefined-behaviour sanitizer, so that the
// sanitizer's death callback can print the walk's log before the process ends.
#define CALDORYNE_WALK_SANITIZER 1
#endif

namespace {

using Driver = GuiTest::ModalDialogDriver;

// The one walk the message handler and the sanitizer callback report to; set by the constructor,
// cleared by the destructor, so only one walk may be alive at a time.
GuiWalk * s_current = nullptr;
// The handler that was installed before the walk's own: each message is passed on to it, and the
// destructor installs it again.
QtMessageHandler s_previousHandler = nullptr;

/*! Texts of Qt warnings that reveal faults. */
const char * const REVEALING_WARNINGS[] = {
	"QAbstractItemModel", "QObject::connect", "QPainter", "QLayout"
};

/*! Revealing warnings that are not faults of the program, with the reason. */
struct ToleratedWarning {
	// Matched as a substring of the message text, after the message was found revealing.
	const char * m_text;
	// Not read by the checks: it records why the warning is tolerated.
	const char * m_reason;
};
// A message is dropped only when it is revealing and also contains one of these texts; any other
// revealing warning fails the action.
const ToleratedWarning TOLERATED_WARNINGS[] = {
	// Qwt's canvas paints its backing store before the offscreen window has a size
	{ "QPainter::begin: Paint device returned engine == 0", "offscreen platform: no paint engine for an empty backing store" },
};

/*! Bounds of a hang, not of speed: a loaded sanitizer machine stays far below them. */
const qint64 ACTION_BOUND_MS = 300000;
// Applied instead of ACTION_BOUND_MS when the action sets m_longAction (runs, closing the window,
// the report preview, the results export).
const qint64 LONG_ACTION_BOUND_MS = 900000;

/*! Projects the walk loads, copied into its folder: a run writes beside its project. */
const char * const EXAMPLES[] = {
	"/resources/examples/DefaultRoom.rmxml",
	"/resources/examples/Office_SouthFacade.rmxml",
	"/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml"
};
/*! Written by the walk: the office in the user-defined calculation with every hour of every
	daily cycle different, so that a value moved to another hour changes the project. */
const char * const DISTINCT_HOURS = "DistinctHours.rmxml";

/*! Every daily cycle of s made hour by hour different; stays within [0, value] for positive
	values and below 0.1 for zeros, inside the limits of every schedule. */
void makeHoursDistinct(RM::Schedule & s) {
	// The four daily cycles of the schedule, each brought to 24 hours and then changed hour by
	// hour.
	for (std::vector<double> * cycle : { &s.m_summerSchedule, &s.m_winterSchedule, &s.m_weekDaySchedule, &s.m_weekEndSchedule }) {
		// A shorter cycle is padded with zeros up to 24 hours, a longer one is cut to 24.
		cycle->resize(24, 0.0);
		for (size_t h = 0; h < 24; ++h) {
			double & v = (*cycle)[h];
			// A positive value shrinks by 0.4 % per hour: 20 at hour 10 gives 20 × 0.96 = 19.2, at
			// hour 23 it gives 20 × 0.908 = 18.16. Zero and negative values become 0.004 × h, from
			// 0 at hour 0 up to 0.092 at hour 23.
			v = v > 0 ? v*(1 - 0.004*double(h)) : 0.004*double(h);
		}
	}
}


// Hands warnings, critical and fatal messages with their category to the current walk, which keeps
// the revealing ones for checkAfterAction(); debug and info messages are not looked at.
void walkMessageHandler(QtMsgType type, const QMessageLogContext & context, const QString & msg) {
	if (s_current != nullptr && type != QtDebugMsg && type != QtInfoMsg)
		s_current->onQtMessage(QString::fromLatin1(context.category != nullptr ? context.category : ""), msg);
	// Every message still reaches the handler installed before, so the normal output of the run is
	// kept.
	if (s_previousHandler != nullptr)
		s_previousHandler(type, context, msg);
}


#ifdef CALDORYNE_WALK_SANITIZER
// Prints the last 40 log lines, seed and action index included, to stderr when a sanitizer ends
// the process, so the walk can be replayed without a failure message.
void onSanitizerDeath() {
	if (s_current != nullptr)
		std::fprintf(stderr, "\n%s\n", s_current->logText().toLocal8Bit().constData());
}
#endif


// Decides which widgets typeText() may pick: line edits and spin boxes that are not read-only,
// editable combo boxes, and every item view (a key typed into a view opens a cell editor).
bool isEditable(const QWidget * w) {
	if (const QLineEdit * edit = qobject_cast<const QLineEdit *>(w))
		return !edit->isReadOnly();
	if (const QAbstractSpinBox * spin = qobject_cast<const QAbstractSpinBox *>(w))
		return !spin->isReadOnly();
	if (const QComboBox * combo = qobject_cast<const QComboBox *>(w))
		return combo->isEditable();
	// Any other widget, buttons and labels among them, takes no typing.
	return qobject_cast<const QAbstractItemView *>(w) != nullptr;
}


/*! The innermost line edit of a spin box or editable combo, else w itself. */
QWidget * typingTarget(QWidget * w) {
	// A spin box or editable combo box takes its keys in its inner line edit; without one the keys
	// go to w.
	if (qobject_cast<QAbstractSpinBox *>(w) != nullptr || qobject_cast<QComboBox *>(w) != nullptr)
		if (QLineEdit * edit = w->findChild<QLineEdit *>())
			return edit;
	return w;
}


/*! What a typing went into: the view of a cell editor (the editor closes), else w. */
QWidget * typedWidget(QWidget * w) {
	// Climbs from w itself through its parents to the nearest item view; a widget outside any view
	// is returned unchanged.
	for (QWidget * p = w; p != nullptr; p = p->parentWidget())
		if (QAbstractItemView * view = qobject_cast<QAbstractItemView *>(p))
			return view;
	return w;
}

/*! True for a delegate editor or a widget inside one. */
bool insideItemView(const QWidget * w) {
	// Climbs until p is the viewport of its parent view; true only when w lies strictly below that
	// viewport. For a cell editor: editor, then its parent the viewport, which is its view's
	// viewport, so true; for the viewport or the view itself the result is false.
	for (const QWidget * p = w; p != nullptr; p = p->parentWidget())
		if (const QAbstractItemView * view = qobject_cast<const QAbstractItemView *>(p->parentWidget()))
			if (p == view->viewport())
				return w != p;
	// No item view above w: not inside a cell editor.
	return false;
}


/*! The first line where two texts differ, before and after. */
QString firstDifference(const QByteArray & before, const QByteArray & after) {
	// Compares line by line; a line missing in the shorter text counts as empty, the number is
	// 1-based and each side is trimmed and cut to 300 characters. Equal texts give an empty
	// string.
	const QList<QByteArray> a = before.split('\n');
	const QList<QByteArray> b = after.split('\n');
	// Runs over the longer text, so a line only appended at the end is found too.
	for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
		const QByteArray x = i < a.size() ? a[i] : QByteArray();
		const QByteArray y = i < b.size() ? b[i] : QByteArray();
		if (x != y)
			return QString("line %1\n  before: %2\n  after:  %3").arg(i + 1)
					.arg(QString::fromUtf8(x.trimmed().left(300)), QString::fromUtf8(y.trimmed().left(300)));
	}
	return QString();
}


/*! Types text character by character; QTest::keyClicks() knows only ASCII keys. */
void typeCharacters(QWidget * w, const QString & text) {
	for (const QChar c : text) {
		// An ASCII character goes through keyClick; any other is sent with the code of its upper
		// case as the key and the character itself as the text, so 'ä' arrives as the key of 'Ä'
		// with the text "ä".
		if (c.unicode() < 128)
			QTest::keyClick(w, c.toLatin1());
		else
			QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
	}
}


// One line per hour, the hour of the day 0 to 23 repeating, with decimals appended to each: the
// default 8760 lines are one year; with ".5" the lines read "0.5", "1.5", … "23.5", "0.5".
QString hourlyValues(int count = 8760, const char * decimals = "") {
	QString text;
	for (int i = 0; i < count; ++i)
		text += QString::number(i % 24) + decimals + "\n";
	return text;
}


/*! A material a window added that its close kept under another id: moved to a free one under a name
	told apart from its own ("<new material> (3)") where another window had written an item at its
	id meanwhile, or kept once as the equal item another window added meanwhile. An item of the
	files with its values that neither window held before. */
bool keptUnderAnotherId(const RM::Material & added, const RM::Database & files, const QStringList & heldElsewhere) {
	// Looks in the files read back for a user material that neither window held before and whose
	// values equal those of the added one.
	for (const auto & e : files.m_materials) {
		if (e.second.m_builtin
				|| heldElsewhere.contains(QString("material #%1 %2").arg(e.first).arg(e.second.encodedName())))
			continue;
		// The copy takes the added item's id and names, so that == compares the values only.
		RM::Material same = e.second;
		same.m_id = added.m_id;
		same.m_names = added.m_names;
		// The name must still be the added item's, or one the database tells apart as a copy of
		// it.
		if (same == added && (e.second.encodedName() == added.encodedName() || e.second.namedAsCopyOf(added)))
			return true;
	}
	return false;
}


/*! Every user item of the four tables as "table #id name". */
QStringList userItems(const RM::Database & db) {
	// Used before and after a window closes: an item counts as kept only when table, id and
	// encoded name are all equal.
	QStringList items;
	auto add = [&](const char * table, const auto & map) {
		for (const auto & e : map)
			if (!e.second.m_builtin)
				items << QString("%1 #%2 %3").arg(table).arg(e.first).arg(e.second.encodedName());
	};
	// Built-in items are left out: only the user items are written to the user folder.
	add("material", db.m_materials);
	add("construction type", db.m_constructions);
	add("window type", db.m_windows);
	add("shading type", db.m_shadingTypes);
	return items;
}
} // namespace


// Only the file name of the example is kept, so examples from different source folders land side
// by side in the walk's examples folder.
QString GuiWalk::examplePath(const char * example) const {
	return m_workDir + "/examples/" + QFileInfo(example).fileName();
}


// The options parsed from the command line for the whole process, readable by tests that run after
// parseArguments().
GuiWalk::Options & GuiWalk::commandLineOptions() {
	static Options options;
	return options;
}


// Takes the walk's options out of argv and shifts the remaining arguments down in place, so
// GoogleTest and Qt never see them; argv[0] stays where it is.
GuiWalk::Options GuiWalk::parseArguments(int & argc, char ** argv) {
	Options options;
	// Next free slot for a kept argument.
	int out = 1;
	for (int i = 1; i < argc; ++i) {
		// An option given as the last argument has no value: it is kept in argv as an unknown
		// argument.
		const bool hasValue = i + 1 < argc;
		if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
			// A seed given on the command line marks the run as a replay; a text that is no number
			// gives seed 0.
			options.m_seed = static_cast<unsigned int>(std::strtoul(argv[++i], nullptr, 10));
			options.m_replay = true;
		}
		else if (std::strcmp(argv[i], "--actions") == 0 && hasValue)
			options.m_actions = std::atoi(argv[++i]);
		else if (std::strcmp(argv[i], "--log") == 0 && hasValue)
			options.m_logFile = QString::fromLocal8Bit(argv[++i]);
		else
			argv[out++] = argv[i];
	}
	// For "prog --seed 7 --gtest_filter=X" argc becomes 2, with the filter moved to argv[1].
	argc = out;
	commandLineOptions() = options;
	return options;
}


// The random generator is seeded from the options, so every draw of the walk follows from the
// seed.
GuiWalk::GuiWalk(const Options & options, const QString & workDir) :
	m_options(options),
	m_workDir(workDir),
	m_rng(options.m_seed)
{
	// A walk of the same work folder starts from the same files; QFile::copy() below does not
	// overwrite a file that exists.
	QDir(m_workDir).removeRecursively();
	QDir().mkpath(m_workDir + "/examples");
	// The examples are copied because a run writes its result files beside its project.
	for (const char * example : EXAMPLES) {
		QFile::copy(GuiTest::sourceDir() + example, examplePath(example));
		m_examples << examplePath(example);
	}
	// The log file is truncated: it holds the actions of this walk only, written as they happen.
	if (!m_options.m_logFile.isEmpty()) {
		m_logFile.setFileName(m_options.m_logFile);
		m_logFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
	}
	// each walk starts without stored settings and user database entries
	GuiTest::clearSettings();
	// User database files left by an earlier walk would give the window items this seed did not
	// create.
	QDir userDir(QtExt::Directories::userDataDir());
	for (const QString & f : userDir.entryList(QStringList() << "db_*.xml*", QDir::Files))
		userDir.remove(f);
	RoomModelDialog::setUpdateInfoUrl(QString());
	// A paste action must not find text left on the clipboard by an earlier walk.
	QGuiApplication::clipboard()->clear();

	// From here on Qt warnings count against this walk.
	s_current = this;
	s_previousHandler = qInstallMessageHandler(walkMessageHandler);
#ifdef CALDORYNE_WALK_SANITIZER
	// A sanitizer abort prints the walk's log through onSanitizerDeath().
	__sanitizer_set_death_callback(onSanitizerDeath);
#endif
	// answered from the event loop, not inside the driver's poll: an answer that opens a
	// further dialog needs the poll again
	m_driver.setFallback([this](QWidget * w) {
		// Guards against the dialog being deleted before the queued answer runs.
		QPointer<QWidget> dialog(w);
		// With w as the context object, the call is dropped when w is destroyed first.
		QTimer::singleShot(0, w, [this, dialog]() {
			if (dialog != nullptr && dialog->isVisible())
				answerDialog(dialog);
		});
	});
	// The window comes first: writeDistinctHoursExample() reads and writes through the window's
	// database.
	createWindow();
	writeDistinctHoursExample();
	// A second window on the same user folder, used by secondWindowEdits() and checked when
	// windows close.
	if (sharesUserFolder())
		m_sharingWindow.reset(new RoomModelDialog);
}


// Reads the second example, switches its DIN 4108-2 assessment off and makes the hours of eleven
// schedules distinct, then writes it into the examples folder, where the load actions and the open
// file dialog can pick it.
void GuiWalk::writeDistinctHoursExample() {
	RM::Room room;
	room.readProjectFile(examplePath(EXAMPLES[1]), *m_window->database());
	// With the assessment off the project stays in the user-defined calculation, whose schedules
	// are written as given.
	room.m_din4108_2Assessment.m_active = false;
	// The set points, humidity set points, rates, loads and the shading degree of the room's
	// models.
	for (RM::Schedule * s : { &room.m_heatingModel.m_setPoints, &room.m_coolingModel.m_setPoints,
			&room.m_coolingModel.m_humiditySetPoints, &room.m_mechanicalVentilationModel.m_setPoints,
			&room.m_mechanicalVentilationModel.m_humiditySetPoints, &room.m_mechanicalVentilationModel.m_ventilationRates,
			&room.m_moistureLoads.m_moistureLoad, &room.m_naturalVentilationModel.m_airChangeRates,
			&room.m_shadingControlModel.m_shadingDegree, &room.m_userLoads.m_equipmentLoad, &room.m_userLoads.m_occupancy })
		makeHoursDistinct(*s);
	// The path is added to m_examples below only after the write was tried; a failed write fails
	// the walk.
	const QString path = m_workDir + "/examples/" + DISTINCT_HOURS;
	if (!room.writeProjectFile(path, *m_window->database()))
		fail("cannot write " + path);
	// From now on pick(m_examples.size()) chooses among four files.
	m_examples << path;
}


// Tears down in the reverse order of the constructor, with the message handler still installed
// while the windows close.
GuiWalk::~GuiWalk() {
	// A close that asks about unsaved changes discards them, so no file is written at the end of a
	// walk.
	m_driver.setFallback([](QWidget * w) { Driver::press(QDialogButtonBox::Discard)(w); });
	// The second window goes first, then the main window.
	m_sharingWindow.reset();
	destroyWindow();
	qInstallMessageHandler(s_previousHandler);
	s_previousHandler = nullptr;
	s_current = nullptr;
	// The next test starts without the settings and user database files this walk left.
	GuiTest::clearSettings();
	QDir userDir(QtExt::Directories::userDataDir());
	for (const QString & f : userDir.entryList(QStringList() << "db_*.xml*", QDir::Files))
		userDir.remove(f);
}


// Opens a fresh main window, waits until the offscreen platform exposes it, and gives it the
// smallest size the program supports before any action runs.
void GuiWalk::createWindow() {
	m_window.reset(new RoomModelDialog);
	m_window->show();
	// Until the window is exposed, clicks and key events would not reach it.
	if (!QTest::qWaitForWindowExposed(m_window.get()))
		fail("main window not exposed");
	QApplication::processEvents();
	// the minimum size the program supports
	m_window->resize(1280, 720);
	QApplication::processEvents();
	// Testers are attached to the models the window created; attachModelTesters() adds those
	// created later.
	attachModelTesters();
	// the inputs a run copies: those of its results
	QObject::connect(m_window->runController(), &RunController::initialised, m_window.get(), [this]() {
		// Read and reset by checkResultsShown() after the action.
		m_runStarted = true;
		// The project content the run starts from, compared later with what the window shows to
		// decide whether the results page must tell of changed inputs.
		m_runStartContent = m_window->document()->content();
	});
}


// Drops the walk's pointers into the window before it is deleted, then lets deferred deletions
// run.
void GuiWalk::destroyWindow() {
	// Both point into the window's widgets.
	m_pendingEdit.clear();
	m_typedEditorOpenIn.clear();
	// the item widgets' own models reset while their widget is half destroyed: no checks then
	if (m_window != nullptr)
		qDeleteAll(m_window->findChildren<QAbstractItemModelTester *>());
	// Deleting the window deletes its children, the remaining testers included.
	m_window.reset();
	// Runs the deletions queued by deleteLater() while the window went down.
	QApplication::processEvents();
}


// Plays the actions in order and stops at the first failure; the closing line tells how many
// report checks ran and how many were left out.
void GuiWalk::run() {
	logAction(QString("walk seed %1, %2 actions, locale %3").arg(m_options.m_seed).arg(m_options.m_actions)
			  .arg(QLocale().name()));
	// A failure stops the walk at once: the state after it is not checked any further.
	while (m_actionIndex < m_options.m_actions && m_failure.isEmpty())
		playOne();
	logAction(QString("reports opened by the checks: %1 (%2 left out: a refused text or an open entry)")
			  .arg(m_reportChecks).arg(m_reportChecksSkipped));
}


// One step of the walk: draws an entry by weight, resets the per-action state, snapshots project
// and database, plays the action and runs every check; each check returns as soon as a failure is
// stored.
void GuiWalk::playOne() {
	struct Entry {
		int							m_weight;
		/*! The action's name, as Options::m_only names it. */
		const char *				m_name;
		std::function<Kind()>		m_play;
	};
	// Weights add up to 126 when every entry is drawn, so typeText comes in 16 of 126 draws;
	// doubleClickCell and saveProject each have two entries with one name, so m_only selects both
	// variants.
	const Entry catalogue[] = {
		{ 8, "navigatePage", [this]() { return navigatePage(); } },
		{ 10, "navigateTab", [this]() { return navigateTab(); } },
		{ 12, "selectCell", [this]() { return selectCell(); } },
		{ 5, "doubleClickCell", [this]() { return doubleClickCell(false); } },
		{ 5, "doubleClickCell", [this]() { return doubleClickCell(true); } },
		{ 16, "typeText", [this]() { return typeText(); } },
		{ 6, "typeNumber", [this]() { return typeNumber(); } },
		{ 8, "wheel", [this]() { return wheel(); } },
		{ 5, "pickComboItem", [this]() { return pickComboItem(); } },
		{ 3, "clickIntoFieldAndTabOut", [this]() { return clickIntoFieldAndTabOut(); } },
		{ 8, "clickButton", [this]() { return clickButton(); } },
		{ 3, "pressEscape", [this]() { return pressEscape(); } },
		{ 4, "clickElsewhere", [this]() { return clickElsewhere(); } },
		{ 3, "paste", [this]() { return paste(); } },
		{ 2, "refresh", [this]() { return refresh(); } },
		{ 1, "newProject", [this]() { return newProject(); } },
		{ 2, "loadExample", [this]() { return loadExample(); } },
		{ 1, "saveProject", [this]() { return saveProject(false); } },
		{ 1, "saveProject", [this]() { return saveProject(true); } },
		{ 1, "saveLoadRoundTrip", [this]() { return saveLoadRoundTrip(); } },
		{ 1, "closeWindow", [this]() { return closeWindow(); } },
		{ 1, "runShort", [this]() { return runShort(); } },
		{ 1, "runBeyondTheModel", [this]() { return runBeyondTheModel(); } },
		{ 1, "reportPreview", [this]() { return reportPreview(); } },
		{ 1, "openDialogThenEscape", [this]() { return openDialogThenEscape(); } },
		{ 3, "databaseCommand", [this]() { return databaseCommand(); } },
		{ 3, "clickInputTab", [this]() { return clickInputTab(); } },
		{ 1, "switchCalculationMode", [this]() { return switchCalculationMode(); } },
		{ 1, "newAfterLoad", [this]() { return newAfterLoad(); } },
		{ 1, "runWithSurfaceLeftOut", [this]() { return runWithSurfaceLeftOut(); } },
		{ 3, "dropOntoField", [this]() { return dropOntoField(); } },
		{ 2, "pasteIntoSchedule", [this]() { return pasteIntoSchedule(); } },
		{ 1, "switchModeThenSave", [this]() { return switchModeThenSave(); } },
		{ 1, "exportResults", [this]() { return exportResults(); } },
		{ 1, "secondWindowEdits", [this]() { return secondWindowEdits(); } },
	};
	// a walk of one kind of action draws that one only
	auto drawn = [this](const Entry & e) { return m_options.m_only.isEmpty() || m_options.m_only == e.m_name; };
	// The sum of the weights of the entries m_only lets through.
	int total = 0;
	for (const Entry & e : catalogue)
		if (drawn(e))
			total += e.m_weight;
	// A number in [0, total); when m_only names no entry, total is 0, pick(0) gives 0, no entry
	// matches below and navigatePage is played.
	int draw = pick(total);
	// Default for the case that no entry is drawn.
	const Entry * entry = &catalogue[0];
	for (const Entry & e : catalogue) {
		if (!drawn(e))
			continue;
		// For draw 20 with all entries drawn: navigatePage (8) leaves 12, navigateTab (10) leaves
		// 2, and selectCell (12) takes it.
		if (draw < e.m_weight) {
			entry = &e;
			break;
		}
		// Moves the draw past this entry's share.
		draw -= e.m_weight;
	}

	// a closed dialog hands the activation back as a window manager does
	if (m_window != nullptr && !m_window->isActiveWindow()) {
		m_window->activateWindow();
		if (!QTest::qWaitForWindowActive(m_window.get()))
			fail("the main window cannot be activated");
	}
	// Counted before the action, so log entries and failure messages name the action that is
	// running.
	++m_actionIndex;
	m_badMessages.clear();
	m_longAction = false;
	m_escapeDialogs = false;
	m_leavesEditOpen = false;
	m_errorBoxExpected = false;
	m_replacesProject = false;
	m_freshCheck = NoFreshCheck;
	// an editor typed into and left open in a table types into its cell when it closes
	const QPointer<QWidget> typedEditorOpenBefore = m_typedEditorOpenIn;
	// The per-action flags above and these members are set by the action and read by the checks
	// after it.
	m_typedInto.clear();
	m_exportFolder.clear();
	m_leftOutRun = LeftOutRun();
	// The dialogs seen from here on are this action's; checkRefusedTexts() and
	// checkExportedFiles() look at them only.
	const int seenBefore = int(m_driver.m_seen.size());
	const int errorBoxesBefore = m_errorBoxes;
	// An entry the previous action left open that still has the focus may commit during this
	// action, so the snapshot comparison is skipped.
	const bool editPending = !m_pendingEdit.isNull() && m_pendingEdit->hasFocus();
	// Project and user database before the action, compared with those after a non-editing action.
	const Snapshot before = snapshot();
	QElapsedTimer timer;
	timer.start();
	Kind kind = Edit;
	// An exception escaping a slot or the action fails the walk at once, without the checks below.
	try {
		kind = entry->m_play();
		QApplication::processEvents();
	}
	catch (std::exception & ex) {
		fail(QString("exception escaped: %1").arg(ex.what()));
		return;
	}
	catch (...) {
		fail("unknown exception escaped");
		return;
	}
	// Measured before closeLeftovers(), so the bound counts the action only.
	const qint64 ms = timer.elapsed();
	// A popup or a dialog still open is closed first, so that the checks do not walk a window
	// under a modal dialog.
	closeLeftovers();
	// Warnings, time, the modified mark, the snapshot and the fresh window come first, as they
	// tell most about the action.
	checkAfterAction(kind, editPending, before, ms, m_longAction ? LONG_ACTION_BOUND_MS : ACTION_BOUND_MS);
	checkRefusedTexts(seenBefore, typedEditorOpenBefore);
	keepTypedEditorOpen(typedEditorOpenBefore);
	checkNumbersReadBack();
	checkRefusedTextsReported();
	checkRefusedLook();
	checkExportedFiles(seenBefore, errorBoxesBefore);
	checkResultsShown(kind);
}


// Keeps m_typedEditorOpenIn as the view whose cell editor an action typed into and left open: the
// action's own view when its editor still has the focus, the earlier one while the focus stays in
// an editor of it, and nothing otherwise.
void GuiWalk::keepTypedEditorOpen(const QPointer<QWidget> & before) {
	QWidget * focus = QApplication::focusWidget();
	const bool editorOpen = focus != nullptr && insideItemView(focus);
	// This action typed into a view whose editor still has the focus.
	if (editorOpen && !m_typedInto.isNull() && typedWidget(focus) == m_typedInto)
		m_typedEditorOpenIn = m_typedInto;
	else if (!(editorOpen && !before.isNull() && typedWidget(focus) == before))
		m_typedEditorOpenIn.clear();
}


// Each refused text recorded by typeNumber() must still show where it was typed, or have been
// named in quotes by a dialog of this action, or its widget must have been typed into again;
// otherwise the text was dropped silently and the walk fails.
void GuiWalk::checkRefusedTexts(int seenBefore, const QPointer<QWidget> & typedEditorOpenBefore) {
	if (!m_failure.isEmpty())
		return;
	// Texts of the message boxes seen during this action.
	QStringList named;
	for (std::size_t i = std::size_t(seenBefore); i < m_driver.m_seen.size(); ++i)
		named << m_driver.m_seen[i].m_text;
	std::vector<RefusedTyped> kept;
	for (const RefusedTyped & r : m_refusedTyped) {
		const bool cell = !r.m_view.isNull();
		// A line edit still showing the exact text it refused.
		bool shown = !cell && !r.m_field.isNull() && r.m_field->text() == r.m_text;
		// a text kept in a table moves with its row when rows are added, removed or moved
		if (cell && r.m_view->model() != nullptr) {
			const QAbstractItemModel * model = r.m_view->model();
			for (int row = 0; row < model->rowCount() && !shown; ++row) {
				const QModelIndex index = model->index(row, r.m_column);
				shown = index.data(Qt::EditRole).toString() == r.m_text
						&& !index.data(UnkeptInput::RefusedTextRole).toString().isEmpty();
			}
		}
		if (shown) {
			kept.push_back(r);
			continue;
		}
		// typed into the same table (another cell of a selection, an editor of it)
		if (cell && ((!m_typedInto.isNull() && m_typedInto == r.m_view)
					 || (!typedEditorOpenBefore.isNull() && typedEditorOpenBefore == r.m_view)))
			continue;
		// Dialogs name a refused text in single quotes; "abc" is looked for as "'abc'".
		const QString quoted = QString("'%1'").arg(r.m_text);
		bool wasNamed = false;
		for (const QString & text : named)
			wasNamed |= text.contains(quoted);
		if (wasNamed || (!r.m_field.isNull() && r.m_field == m_typedInto))
			continue;
		// What the cell or field shows now, for the failure message.
		const QString now = cell ? (r.m_cell.isValid() ? r.m_cell.data(Qt::EditRole).toString() : QString("(no cell)"))
								  : (r.m_field.isNull() ? QString("(no field)") : r.m_field->text());
		fail(QString("the refused text %1 typed into %2 is gone without a question naming it (it shows '%3')")
			 .arg(quoted, r.m_place, now));
		return;
	}
	// Texts that are still shown stay recorded for the next action; named or retyped ones are
	// forgotten.
	m_refusedTyped = kept;
}


// Fails when a validating line edit not changed by the user, or an editable cell not marked
// refused, shows a number-like text that QtExt::readUserNumber() cannot read back.
void GuiWalk::checkNumbersReadBack() {
	if (!m_failure.isEmpty() || m_window == nullptr)
		return;
	// True for texts of digits, blanks, the separators '.' and ',', signs, 'e' and 'E', the minus
	// sign U+2212 and the narrow no-break space U+202F that start with a digit or a sign: "1
	// 234,5" and "-3e5" are number-like, ".5" and "abc" are not.
	const auto numberLike = [](const QString & text) {
		const QString t = text.trimmed();
		if (t.isEmpty())
			return false;
		for (const QChar c : t)
			if (!c.isDigit() && !c.isSpace() && !QString(".,+-eE").contains(c) && c != QChar(0x2212) && c != QChar(0x202f))
				return false;
		// The first character decides: ".5" is not looked at.
		return t.at(0).isDigit() || t.at(0) == '-' || t.at(0) == '+';
	};
	// Every validating line edit of the window, also those on hidden pages.
	for (QtExt::ValidatingLineEdit * edit : m_window->findChildren<QtExt::ValidatingLineEdit *>()) {
		// a text the user typed is the user's; what the program shows must read back
		double v = 0;
		if (edit->isModified() || !numberLike(edit->text()) || QtExt::readUserNumber(edit->text(), v))
			continue;
		fail(QString("the field %1 shows '%2', which the number reader does not read back").arg(describe(edit), edit->text()));
		return;
	}
	// Tables are checked only in the rows on screen: an annual table holds 8760 rows.
	for (QAbstractItemView * view : visible<QAbstractItemView>()) {
		QTableView * table = qobject_cast<QTableView *>(view);
		if (table == nullptr || view->model() == nullptr)
			continue;
		const QAbstractItemModel * model = view->model();
		// rowAt() returns -1 above the first row; the top is then row 0.
		const int top = std::max(0, table->rowAt(0));
		// Below the last row rowAt() returns -1; the last row of the model is the bottom then.
		int bottom = table->rowAt(table->viewport()->height() - 1);
		if (bottom < 0)
			bottom = model->rowCount(view->rootIndex()) - 1;
		for (int r = top; r <= bottom; ++r)
			for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
				const QModelIndex index = model->index(r, c, view->rootIndex());
				if (!(index.flags() & Qt::ItemIsEditable) || !index.data(UnkeptInput::RefusedTextRole).toString().isEmpty())
					continue;
				const QString text = index.data(Qt::DisplayRole).toString();
				// a cell that refers to an item by its id shows the item's name, which may look like a number
				const QVariant edited = index.data(Qt::EditRole);
				// An id shown as the name of its item: its display text differs from the number it
				// holds.
				if ((edited.type() == QVariant::UInt || edited.type() == QVariant::Int) && edited.toString() != text)
					continue;
				double v = 0;
				if (!numberLike(text) || QtExt::readUserNumber(text, v))
					continue;
				fail(QString("cell %1,%2 of %3 shows '%4', which the number reader does not read back")
					 .arg(r).arg(c).arg(describe(view), text));
				return;
			}
	}
}


// Holds both ways between the widgets and QtExt::RefusedInput: a field holds a refused text
// exactly when RefusedInput gives a reason for it, every cell marked refused has a report, and
// every report holds the text its cell shows.
void GuiWalk::checkRefusedTextsReported() {
	if (!m_failure.isEmpty() || m_window == nullptr)
		return;
	using QtExt::RefusedInput;
	for (QtExt::ValidatingLineEdit * edit : m_window->findChildren<QtExt::ValidatingLineEdit *>()) {
		// Refused: typed by the user, editable, not a view setting, and not valid.
		const bool refused = edit->isModified() && !edit->isReadOnly() && !edit->property(RefusedInput::VIEW_SETTING).toBool()
							 && !edit->isValid();
		// An empty reason means RefusedInput does not hold the field.
		if (refused == !RefusedInput::reasonOf(edit).isEmpty())
			continue;
		fail(QString("the field %1 holds '%2', %3 but the owner of refused input %4")
			 .arg(describe(edit), edit->text(), refused ? "refused," : "accepted or not typed,", refused ? "does not know it" : "holds it"));
		return;
	}
	// Header views are item views too, but without cells of their own.
	for (QAbstractItemView * view : m_window->findChildren<QAbstractItemView *>()) {
		if (view->model() == nullptr || qobject_cast<QHeaderView *>(view) != nullptr)
			continue;
		// The reports RefusedInput holds for this view, matched against the marked cells by index.
		const std::vector<RefusedInput::Report> reports = RefusedInput::cellsOf(view);
		const QAbstractItemModel * model = view->model();
		for (int r = 0; r < model->rowCount(); ++r)
			for (int c = 0; c < model->columnCount(); ++c) {
				const QModelIndex index = model->index(r, c);
				if (index.data(UnkeptInput::RefusedTextRole).toString().isEmpty())
					continue;
				const bool known = std::any_of(reports.begin(), reports.end(), [&index](const RefusedInput::Report & rep) {
					return rep.m_index == index;
				});
				if (!known) {
					fail(QString("cell %1,%2 of %3 is marked refused ('%4') but the owner of refused input does not know it")
						 .arg(r).arg(c).arg(describe(view), index.data(Qt::EditRole).toString()));
					return;
				}
			}
		// The reverse check: a report whose cell no longer shows its text.
		for (const RefusedInput::Report & rep : reports)
			if (rep.m_index.data(Qt::EditRole).toString() != rep.m_text) {
				fail(QString("the owner of refused input holds '%1' for cell %2,%3 of %4, which shows '%5'")
					 .arg(rep.m_text).arg(rep.m_index.row()).arg(rep.m_index.column())
					 .arg(describe(view), rep.m_index.data(Qt::EditRole).toString()));
				return;
			}
	}
}


// GuiTest::RefusedLook lists widgets that look refused without a report; up to five are named in
// the failure.
void GuiWalk::checkRefusedLook() {
	if (!m_failure.isEmpty() || m_window == nullptr)
		return;
	// Empty when every refused look is known to RefusedInput.
	const QStringList unreported = GuiTest::RefusedLook::unreported(m_window.get());
	if (!unreported.isEmpty())
		fail(QString("%1 refused look(s) the owner of refused input does not know, e.g.\n  %2")
			 .arg(unreported.size()).arg(unreported.mid(0, 5).join("\n  ")));
}


// Every plot item of the results page with a readable name; the hourly plots add one item per
// curve, named by the curve's title.
std::vector<std::pair<QString, const QwtPlotItem *>> GuiWalk::resultItems(const ResultsWidget * w) {
	std::vector<std::pair<QString, const QwtPlotItem *>> items = {
		{ "operative temperature", w->m_temperaturePlot->m_operativeTemperatureCurve },
		{ "room air temperature", w->m_temperaturePlot->m_roomAirTemperatureCurve },
		{ "room air humidity", w->m_temperaturePlot->m_roomAirHumidityCurve },
		{ "EN 15251 samples", w->m_en15251Plot->m_samplesCurve },
		{ "monthly loads", w->m_thermalLoadsMonthlyPlot->m_chart },
		{ "annual loads", w->m_thermalLoadsAnnualPlot->m_chart },
		{ "annual energy", w->m_energyRequirementAnnualPlot->m_barChart }
	};
	// The hourly plots hold a varying number of curves.
	for (const PlotCurveWithFramedLegendIcon * c : w->m_thermalLoadsHourlyPlot->m_curves)
		items.push_back({ "hourly thermal loads: " + c->title().text(), c });
	for (const PlotCurveWithFramedLegendIcon * c : w->m_moistureLoadsHourlyPlot->m_curves)
		items.push_back({ "hourly moisture loads: " + c->title().text(), c });
	return items;
}


// The number of samples a curve or multi-bar chart holds; other items count as 0.
size_t GuiWalk::dataSize(const QwtPlotItem * item) {
	if (const QwtPlotCurve * c = dynamic_cast<const QwtPlotCurve *>(item))
		return c->dataSize();
	if (const QwtPlotMultiBarChart * b = dynamic_cast<const QwtPlotMultiBarChart *>(item))
		return b->dataSize();
	return 0;
}


// Lists the plot items that hold data, as "name (n samples)", for a failure message.
QStringList GuiWalk::resultItemsWithData(RoomModelDialog * window) {
	QStringList held;
	for (const auto & item : resultItems(window->resultsWidget()))
		if (dataSize(item.second) > 0)
			held << QString("%1 (%2 samples)").arg(item.first).arg(dataSize(item.second));
	return held;
}


// Checks the results page against the runs the walk started: results must come from a run, without
// results no plot holds data and the export is disabled, and the notice of changed inputs shows
// exactly when the project differs from what the run shown started from.
void GuiWalk::checkResultsShown(Kind kind) {
	// Taken and reset here, so each run start counts for one action only.
	const bool started = m_runStarted;
	m_runStarted = false;
	if (!m_failure.isEmpty() || m_window == nullptr)
		return;
	const RM::CaldoryneModelInterface * model = m_window->model();
	const bool results = model->m_outputManager.m_resultsPresent;
	// The model pointer changes with a run, a Load or New, or a new window: the results shown are
	// judged again.
	if (model != m_shownModel) {
		// a run, a Load or New, or a new window
		m_shownModel = model;
		// Only results of a run the walk saw start come with known inputs.
		m_runInputsKnown = results && started;
		m_runInputs = m_runStartContent;
		if (results && !started) {
			fail("the results page shows results of no run the walk started");
			return;
		}
		if (!results) {
			const QStringList held = resultItemsWithData(m_window.get());
			if (!held.isEmpty()) {
				fail(QString("no results (%1), but the results page holds those of another run: %2")
					 .arg(started ? "a failed run" : "Load, New or a new window").arg(held.join(", ")));
				return;
			}
			if (m_window->buttonBar()->toolButtonExport->isEnabled()) {
				fail("no results, but the results export is enabled");
				return;
			}
			if (started)
				checkReport(false, true);
		}
	}
	if (!m_failure.isEmpty())
		return;
	// Other inputs: results of a known run, and the window's content differs from the content the
	// run started with.
	const bool other = results && m_runInputsKnown && m_window->document()->content() != m_runInputs;
	// The notice counts only when it is visible in the results page and holds text.
	const QLabel * notice = m_window->resultsWidget()->findChild<QLabel *>("otherInputsLabel");
	const bool told = notice != nullptr && notice->isVisibleTo(m_window->resultsWidget()) && !notice->text().isEmpty();
	// Two failures: the inputs changed without the notice, or the notice shows without reason.
	if (told != other) {
		fail(other ? QString("the inputs changed since the run shown, but the results page does not tell: ")
					 + firstDifference(m_runInputs, m_window->document()->content())
				   : QString("the results page tells of changed inputs, but %1")
					 .arg(results ? "Save would write what the run was made from" : "it shows no results"));
		return;
	}
	// The report is opened after edits only, and only while the notice shows or just went away.
	if (kind == Edit && results && (other || m_otherInputsBefore))
		checkReport(other, false);
	// Remembered so that the edit that removes the notice also checks the report.
	m_otherInputsBefore = other;
}


// Opens the report through the window's Report command and checks the preview: it must be laid
// out, open with the notice of changed inputs exactly when otherInputs is set, and after a failed
// run show no results.
void GuiWalk::checkReport(bool otherInputs, bool noResults) {
	if (!m_failure.isEmpty())
		return;
	// the command would ask about a refused text or commit an open entry: not now
	const bool pending = !m_pendingEdit.isNull() && m_pendingEdit->hasFocus();
	// The command the Report button of the window triggers.
	QAction * report = m_window->commands()->action(WindowCommands::Report);
	// An open entry, text Save would not keep, or a disabled command would give a question or
	// nothing: the check is counted as left out.
	if (pending || !m_window->unkeptInput(false).isEmpty() || !report->isEnabled()) {
		++m_reportChecksSkipped;
		return;
	}
	// Counted before the command runs; the totals are logged at the end of the walk.
	++m_reportChecks;
	bool seen = false;
	QString found;
	// The queued action handles the next modal dialog; seen and found are read after trigger()
	// returns.
	m_driver.add([&](QWidget * w) {
		ReportPreview * preview = qobject_cast<ReportPreview *>(w);
		if (preview == nullptr) {
			found = QString("the Report command showed %1 '%2' first").arg(w->metaObject()->className(), w->windowTitle());
			answerDialog(w);
			return;
		}
		seen = true;
		// A preview not laid out yet is laid out before its frames are read.
		if (preview->report()->project() == nullptr)
			preview->updatePreview();
		const Report * r = preview->report();
		// The notice counts only when it is shown as the first frame of the report.
		const bool notice = r->otherInputsFrame() != nullptr && !r->otherInputsFrame()->isHidden()
							&& r->frameCount() > 0 && r->frame(0) == r->otherInputsFrame();
		if (r->project() == nullptr)
			found = "the report was not laid out";
		else if (notice != otherInputs)
			found = otherInputs ? "the inputs changed since the run shown, but the report does not open with the notice"
								: "the report tells of changed inputs, but Save would write what its run was made from";
		else if (noResults && r->project()->m_outputManager.m_resultsPresent)
			found = "after a failed run the report shows results of another run";
		preview->close();
	});
	// Queued actions of the driver answer the preview that opens.
	report->trigger();
	QApplication::processEvents();
	// A finding of the preview comes first; without one, a preview must have appeared.
	if (!found.isEmpty())
		fail(found);
	else if (!seen)
		fail("the Report command opened no report");
}


// The general checks after each action: revealing warnings, the time bound, the modified mark, no
// change of project or database by a non-editing action, and a fresh window showing the same; then
// it notes an entry left open.
void GuiWalk::checkAfterAction(Kind kind, bool editPending, const Snapshot & before, qint64 ms, qint64 bound) {
	if (!m_failure.isEmpty())
		return;
	// Collected by onQtMessage() during the action.
	if (!m_badMessages.isEmpty()) {
		fail("Qt warning: " + m_badMessages.join("\n"));
		return;
	}
	// A bound of a hang: a slow machine stays far below it.
	if (ms > bound) {
		fail(QString("the action took %1 ms (bound %2 ms)").arg(ms).arg(bound));
		return;
	}
	// Runs first: the fresh window's check below switches calculation modes, which are edits.
	checkModifiedMark();
	// taken before the fresh window's check: its switches of the calculation mode are edits
	const Snapshot after = kind == NonEdit && !editPending && m_window != nullptr ? snapshot() : before;
	checkAgainstFreshWindow();
	if (!m_failure.isEmpty())
		return;
	// The project difference is reported before the database difference.
	if (!(after == before)) {
		if (after.m_project != before.m_project)
			fail("the project changed without an edit: " + firstDifference(before.m_project, after.m_project));
		else
			fail("the user database changed without an edit: " + firstDifference(before.m_database, after.m_database));
		return;
	}
	// an entry left open (typed, then Esc; an open cell editor) commits when the focus
	// leaves it: the next action may store it
	QWidget * focus = QApplication::focusWidget();
	// The focus widget stays pending while an action left it open or it is a cell editor; a
	// pending edit is dropped once it has lost the focus.
	if (m_window != nullptr && focus != nullptr && (m_leavesEditOpen || insideItemView(focus)))
		m_pendingEdit = focus;
	else if (m_pendingEdit.isNull() || !m_pendingEdit->hasFocus())
		m_pendingEdit.clear();
	// Models created by the action get a tester too.
	attachModelTesters();
}


// Checks the title's "*" against isProjectModified() and against what Save would write: after a
// Save, Load or New seen unmarked with content C, typing gives C' and must set the mark, typing
// the old value back gives C and must clear it.
void GuiWalk::checkModifiedMark() {
	if (m_window == nullptr || !m_failure.isEmpty())
		return;
	// The title is updated from queued signals.
	QApplication::processEvents();
	// What Save would write now, in the same form as the clean reference.
	const QByteArray content = m_window->project()->projectFileContent(*m_window->database());
	const bool marked = m_window->windowTitle().endsWith("*");
	// First the title against the window's own flag.
	if (marked != m_window->isProjectModified()) {
		fail(QString("the title shows %1 mark while the project is %2").arg(marked ? "the" : "no", marked ? "unmodified" : "modified"));
		return;
	}
	// the last Load, New or Save is known from the clean state seen after it; the mark is
	// then set exactly when what Save would write differs from it
	if (!m_replacesProject && m_cleanKnown && marked != (content != m_cleanContent)) {
		fail(marked ? QString("the * is set but Save would write what the last Load, New or Save wrote")
					: "no * but Save would write a change: " + firstDifference(m_cleanContent, content));
		return;
	}
	// After Load, New, Save or a close the old reference no longer applies; the next unmarked
	// state gives the new one.
	if (m_replacesProject)
		m_cleanKnown = false;
	// Every unmarked state is a clean state: its content becomes the reference.
	if (!marked) {
		m_cleanContent = content;
		m_cleanKnown = true;
	}
}


// After New, Load or Save, a new window that does the same must show the same: same content, same
// texts in every input widget, in both calculation modes and after switching back.
void GuiWalk::checkAgainstFreshWindow() {
	if (m_freshCheck == NoFreshCheck || m_window == nullptr || !m_failure.isEmpty())
		return;
	// a Load or New that the user cancelled, or a Save that failed, leaves nothing to compare
	const QString path = m_window->project()->m_projectFilePath;
	// After New the path must be empty; after Load or Save it must be the file the action chose.
	if (m_freshCheck == AfterNew ? !path.isEmpty() : path != m_freshCheckFile)
		return;
	// False only after Save; used for the wording of the messages.
	const bool load = m_freshCheck != AfterSave;
	// Deleted at the end of this method.
	std::unique_ptr<RoomModelDialog> fresh(new RoomModelDialog);
	if (m_freshCheck == AfterNew) {
		// the fresh window may have reopened a project: New from there, through its command
		if (!fresh->unkeptInput(true).isEmpty())
			m_driver.add([](QWidget * w) {
				if (QPushButton * goOn = w->findChild<QPushButton *>("goOn"))
					goOn->click();
			});
		// The fresh window may show changes of a project it opened itself; they are discarded.
		if (fresh->isProjectModified())
			m_driver.add(Driver::press(QDialogButtonBox::Discard));
		// New through the window's command, as the walk's window did.
		fresh->commands()->action(WindowCommands::New)->trigger();
	}
	else if (!fresh->loadProject(path, true)) {
		// Loading the file the walk's window loaded or saved must succeed in another window.
		fail("a fresh window cannot load " + path);
		return;
	}
	// The fresh window fills its pages from queued signals.
	QApplication::processEvents();
	const QString what = m_freshCheck == AfterNew ? QString("New") : (load ? "Load of " : "Save as ") + path;
	// in both calculation modes: what a mode switch goes back to is part of the file
	if (compareWindows(fresh.get(), "after " + what) && switchMode(m_window.get()) && switchMode(fresh.get())
			&& compareWindows(fresh.get(), "after " + what + " and a switch of the calculation mode in both")) {
		// Back to the first mode, in both windows.
		switchMode(m_window.get());
		switchMode(fresh.get());
		compareWindows(fresh.get(), "after " + what + " and a switch of the calculation mode and back in both");
	}
	// The fresh window closes before the next action.
	fresh.reset();
	QApplication::processEvents();
}


namespace {

/*! Marks the place of a read-only field: it shows a value derived from the project. */
const char * const READ_ONLY = " (read-only)";

/*! Decimals of a number text (digits after the decimal point of the locale or '.'). */
int decimalsOf(const QString & text) {
	// Counts the digits after the last decimal point: "18.5175" gives 4; with a ',' decimal point
	// "1,5" gives 1; "12" and "1e3" give 0.
	const QString t = text.trimmed();
	// The locale's point first; '.' when the text holds none.
	int point = t.lastIndexOf(QLocale().decimalPoint());
	if (point < 0)
		point = t.lastIndexOf('.');
	// Exponent notation counts no decimals.
	return point < 0 || t.contains('e', Qt::CaseInsensitive) ? 0 : t.size() - point - 1;
}

} // namespace


// Two texts show the same number when both read as numbers and their values are equal; for a value
// derived from the project the less precise text may be the other one rounded.
bool GuiWalk::sameNumberShown(const QString & a, const QString & b, bool derived) {
	double x = 0, y = 0;
	// A text that reads as no number is never the same number.
	if (!QtExt::readUserNumber(a, x) || !QtExt::readUserNumber(b, y))
		return false;
	// Typed values must match exactly.
	if (x == y || !derived)
		return x == y;
	// the less precise text is the other number rounded
	const int decimals = std::min(decimalsOf(a), decimalsOf(b));
	// For "18.518" and "18.5175" decimals is 3 and the scale 1000.
	const double scale = std::pow(10.0, decimals);
	// The tolerance is half a unit of the last shown digit: 18.5175 and 18.518 differ by 0.0005,
	// which is within 0.5/1000; the factor absorbs rounding of the doubles.
	return std::abs(x - y) <= 0.5 / scale * (1 + 1e-9);
}


// Compares two table texts in the form shownTexts() builds, row by row and cell by cell; cells
// match when their texts are equal or they show the same value exactly.
bool GuiWalk::sameCellsShown(const QString & a, const QString & b) {
	const QStringList rowsA = a.split('\n');
	const QStringList rowsB = b.split('\n');
	if (rowsA.size() != rowsB.size())
		return false;
	for (int r = 0; r < rowsA.size(); ++r) {
		// The separator shownTexts() puts before each cell.
		const QStringList cellsA = rowsA[r].split(" | ");
		const QStringList cellsB = rowsB[r].split(" | ");
		if (cellsA.size() != cellsB.size())
			return false;
		// Typed values in cells are never rounded: compared exactly.
		for (int c = 0; c < cellsA.size(); ++c)
			if (cellsA[c] != cellsB[c] && !sameNumberShown(cellsA[c], cellsB[c], false))
				return false;
	}
	return true;
}


// Compares the walk's window with a fresh one: first the content Save would write, then every text
// shown on the input pages. Returns false and fails on a difference, except while this window
// holds database changes the fresh one cannot see.
bool GuiWalk::compareWindows(RoomModelDialog * fresh, const QString & when) {
	const QByteArray content = m_window->document()->content();
	const QByteArray freshContent = fresh->document()->content();
	// The content differs: the shown texts are not compared.
	if (content != freshContent) {
		// a fresh window reads the user folder, which holds the window's database changes only
		// once it closes: a project naming an item changed since then gets a copy of it there
		if (m_window->database()->hasUserChanges()) {
			// No failure: the walk cannot compare the two windows.
			logAction("  the fresh window differs: the database changes of this window are not in the user folder yet");
			return false;
		}
		fail(QString("%1 the window would save other content than a fresh window: %2").arg(when)
			 .arg(firstDifference(freshContent, content)));
		return false;
	}
	// Keys are widget places; the values are the texts shown.
	const QMap<QString, QString> texts = shownTexts(m_window.get());
	const QMap<QString, QString> freshTexts = shownTexts(fresh);
	QStringList differences;
	// A key shown in one window only counts as "(no such widget)" in the other.
	QStringList keys = texts.keys() + freshTexts.keys();
	keys.removeDuplicates();
	std::sort(keys.begin(), keys.end());
	// Keys sorted, so the first differences listed follow the order of places.
	for (const QString & key : keys) {
		bool skipped = false;
		// After Save the places the unkept question named are left out, with their children,
		// numbered duplicates and cells.
		if (m_freshCheck == AfterSave)
			for (const QString & place : m_freshSkip)
				skipped |= key == place || key.startsWith(place + " ") || key.startsWith(place + "#")
						   || key.startsWith(place + "/");
		if (skipped)
			continue;
		// A place missing in one window compares as "(no such widget)".
		const QString shown = texts.value(key, "(no such widget)");
		const QString freshShown = freshTexts.value(key, "(no such widget)");
		// a typed number stays as typed ("0.5" under German): the same value is the same text;
		// a value the project holds, shown at other precision ("18.518" after an edit of the area,
		// "18.5175" after a refresh, as the volume is): the content compared above is equal
		if (shown == freshShown || sameNumberShown(shown, freshShown, key.contains(READ_ONLY))
				|| sameCellsShown(shown, freshShown))
			continue;
		// a table: its first differing row
		const QStringList a = shown.split('\n');
		const QStringList b = freshShown.split('\n');
		// For a table, the first row where both texts differ; for a single value the one line.
		int line = 0;
		while (line < a.size() && line < b.size() && a[line] == b[line])
			++line;
		// Each side cut to 300 characters.
		differences << QString("%1\n    fresh window: '%2'\n    walk's window: '%3'").arg(key, b.value(line).left(300), a.value(line).left(300));
	}
	if (differences.isEmpty())
		return true;
	// Up to five differences in the message, with their count.
	fail(QString("%1 %2 texts differ from a fresh window's, e.g.\n  %3").arg(when).arg(differences.size())
		 .arg(differences.mid(0, 5).join("\n  ")));
	return false;
}


// Clicks whichever of the two mode buttons is not checked; false when either button is missing or
// disabled, so no mode comparison follows.
bool GuiWalk::switchMode(RoomModelDialog * window) {
	QRadioButton * din = window->findChild<QRadioButton *>("radioButtonDIN4108_2Calculation");
	QRadioButton * user = window->findChild<QRadioButton *>("radioButtonUserCalculation");
	// Both must exist and be enabled.
	if (din == nullptr || user == nullptr || !din->isEnabled() || !user->isEnabled())
		return false;
	(din->isChecked() ? user : din)->click();
	QApplication::processEvents();
	return true;
}


namespace {

/*! The widget's place in the window: the names of it and its parents (class names for
	unnamed ones). */
QString placeOf(const QWidget * w, const QWidget * window) {
	// Names from the child of the window down to w joined by '/', the window itself left out.
	QStringList names;
	// Stops at the window or at the top of the parent chain.
	for (const QWidget * p = w; p != nullptr && p != window; p = p->parentWidget())
		names.prepend(p->objectName().isEmpty() ? QString(p->metaObject()->className()) : p->objectName());
	return names.join('/');
}

} // namespace


// Collects the texts the input pages show, keyed by widget place; places that repeat get "#1",
// "#2", … in the order the widgets are found.
QMap<QString, QString> GuiWalk::shownTexts(RoomModelDialog * window) {
	QMap<QString, QString> texts;
	QMap<QString, int> seen;
	// Counts each place, so that a second widget at the same place is kept as "place#1".
	const auto add = [&texts, &seen](const QString & place, const QString & text) {
		// 0 for the first widget at a place.
		const int n = seen[place]++;
		texts.insert(n == 0 ? place : QString("%1#%2").arg(place).arg(n), text);
	};
	// the input pages show the project; the database pages show the item the user picked
	for (QWidget * w : window->inputTabs()->findChildren<QWidget *>()) {
		// Widgets of popups and dialogs, and cell editors, are not part of the pages.
		if (w->window() != window || insideItemView(w))
			continue;
		// the graphs' upper ends are a view of the schedule, no project value
		if (w->objectName().startsWith("lineEditMaximumValue"))
			continue;
		// The key this widget's text is stored under.
		const QString place = placeOf(w, window);
		// A read-only field gets READ_ONLY in its key, so that compareWindows() allows rounding
		// for it.
		if (QLineEdit * edit = qobject_cast<QLineEdit *>(w)) {
			// the text of a spin box or combo box is its owner's
			if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) == nullptr
					&& qobject_cast<QComboBox *>(w->parentWidget()) == nullptr)
				add(edit->isReadOnly() ? place + READ_ONLY : place, edit->text());
		}
		else if (QAbstractSpinBox * spin = qobject_cast<QAbstractSpinBox *>(w))
			add(place, spin->text());
		else if (QComboBox * combo = qobject_cast<QComboBox *>(w))
			add(place, combo->currentText());
		else if (qobject_cast<QCheckBox *>(w) != nullptr || qobject_cast<QRadioButton *>(w) != nullptr)
			add(place, static_cast<QAbstractButton *>(w)->isChecked() ? "checked" : "not checked");
		else if (QTextEdit * text = qobject_cast<QTextEdit *>(w))
			add(place, text->toPlainText());
		else if (QPlainTextEdit * plain = qobject_cast<QPlainTextEdit *>(w))
			add(place, plain->toPlainText());
		else if (QAbstractItemView * view = qobject_cast<QAbstractItemView *>(w)) {
			// A view without a model shows no cells.
			const QAbstractItemModel * model = view->model();
			if (model == nullptr)
				continue;
			// one entry per view, a line per row: the annual tables hold 8760 rows
			const int rows = model->rowCount(view->rootIndex());
			const int columns = model->columnCount(view->rootIndex());
			// The row count first, so tables of different length differ even when the first rows
			// match.
			QString cells = QString("%1 rows\n").arg(rows);
			for (int r = 0; r < rows; ++r) {
				cells += QString("row %1:").arg(r);
				for (int c = 0; c < columns; ++c) {
					const QModelIndex index = model->index(r, c, view->rootIndex());
					// A check box in a cell is shown as " check " followed by its state.
					const QVariant check = index.data(Qt::CheckStateRole);
					cells += " | " + index.data(Qt::DisplayRole).toString() + (check.isValid() ? " check " + check.toString() : QString());
				}
				cells += '\n';
			}
			add(place + " cells", cells);
		}
	}
	return texts;
}


// Takes the project as XML and the user database as the program writes it; two snapshots are equal
// only when both are equal byte for byte.
GuiWalk::Snapshot GuiWalk::snapshot() {
	Snapshot s;
	if (m_window == nullptr)
		return s;
	// The XML goes straight into s.m_project.
	QBuffer buffer(&s.m_project);
	buffer.open(QIODevice::WriteOnly);
	QXmlStreamWriter writer(&buffer);
	// Line breaks between elements let firstDifference() name a line.
	writer.setAutoFormatting(true);
	m_window->project()->writeXML(writer, m_window->database());
	buffer.close();

	// the user files as the program writes them, into a scratch directory
	// a database that read nothing: every user entry counts as new and is written
	const RM::Database & db = *m_window->database();
	// A database that read nothing treats every user item as new and writes it: the files hold all
	// user items of the four tables.
	RM::Database copy;
	copy.m_materials = db.m_materials;
	copy.m_constructions = db.m_constructions;
	copy.m_windows = db.m_windows;
	copy.m_shadingTypes = db.m_shadingTypes;
	// A scratch folder below the walk's folder, never the user folder.
	const QString dir = m_workDir + "/db-snapshot";
	// A file not written this time must not be read from the last snapshot.
	QDir(dir).removeRecursively();
	// Built-in items from the window's folder, user items into the scratch folder.
	copy.setDirectories(db.builtinDir(), dir);
	// A failed write fails the walk; the snapshot then holds what was read.
	if (!copy.writeDatabase())
		fail("the snapshot of the user database cannot be written to " + dir);
	// The four files concatenated in fixed order.
	for (const char * name : { "/db_materials.xml", "/db_constructions.xml", "/db_windows.xml", "/db_shadingTypes.xml" })
		s.m_database += GuiTest::readBytes(dir + name);
	return s;
}


// After each action, closes popups (up to three, for popups that open others) and fails for a
// modal dialog still open, which is then closed so the walk can go on.
void GuiWalk::closeLeftovers() {
	// Escape closes one popup at a time.
	for (int i = 0; i < 3 && QApplication::activePopupWidget() != nullptr; ++i) {
		QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
		QApplication::processEvents();
	}
	// A dialog the driver did not answer is left open.
	if (QWidget * modal = QApplication::activeModalWidget()) {
		fail(QString("dialog left open: %1 '%2'").arg(modal->metaObject()->className(), modal->windowTitle()));
		if (QDialog * dlg = qobject_cast<QDialog *>(modal))
			dlg->reject();
		else
			modal->close();
	}
}


// Keeps the warnings that show faults: those of the model testers and those naming one of the
// revealing texts, except the tolerated ones; checkAfterAction() fails for any kept one.
void GuiWalk::onQtMessage(const QString & category, const QString & text) {
	// QAbstractItemModelTester reports in the "qt.modeltest" category.
	bool revealing = category.startsWith("qt.modeltest");
	for (const char * w : REVEALING_WARNINGS)
		revealing = revealing || text.contains(QLatin1String(w));
	if (!revealing)
		return;
	// Tolerated texts drop a revealing warning.
	for (const ToleratedWarning & t : TOLERATED_WARNINGS)
		if (text.contains(QLatin1String(t.m_text)))
			return;
	// Keeps the category for the failure message.
	m_badMessages << (category.isEmpty() ? text : category + ": " + text);
}


// Stores the first finding only, with the seed, the action index, a replay command and the last
// log lines; later findings of the same walk are ignored.
void GuiWalk::fail(const QString & what) {
	// The first finding is the one that tells most; later ones may follow from it.
	if (!m_failure.isEmpty())
		return;
	// The replay runs the same seed up to this action.
	m_failure = QString("walk seed %1, action %2: %3\nreplay: caldoryne_gui_tests --seed %1 --actions %2\n")
				.arg(m_options.m_seed).arg(m_actionIndex).arg(what);
	logAction("FAILED: " + what);
	// The tail of the log names the actions before the failure.
	m_failure += logText();
}


// The last 40 log entries, with seed and action index, for failure messages and sanitizer deaths.
QString GuiWalk::logText() const {
	// Fewer than 40 entries give all of them.
	const int first = std::max(0, int(m_log.size()) - 40);
	QStringList tail = m_log.mid(first);
	return QString("walk seed %1, action %2, last actions:\n  %3").arg(m_options.m_seed).arg(m_actionIndex)
			.arg(tail.join("\n  "));
}


// Each entry is kept in memory for failure messages and written to the log file at once.
void GuiWalk::logAction(const QString & line) {
	// the walk's folder lies below a temporary home of another name in every run: the log
	// names it alike, so that two runs of a seed give the same log
	QString entry = QString("#%1 %2").arg(m_actionIndex).arg(line);
	// A path of this run reads "WALK/…" in the log.
	entry.replace(m_workDir, "WALK");
	m_log << entry;
	// Flushed, so the log survives a crash.
	if (m_logFile.isOpen()) {
		m_logFile.write(entry.toUtf8() + "\n");
		m_logFile.flush();
	}
}


// Writes to the log file only: these lines are not in m_log and so never in failure messages; they
// tell of answers that depend on timing.
void GuiWalk::logTiming(const QString & line) {
	if (m_logFile.isOpen()) {
		m_logFile.write(QString("#%1 %2").arg(m_actionIndex).arg(line).replace(m_workDir, "WALK").toUtf8() + "\n");
		m_logFile.flush();
	}
}


// Attaches a QAbstractItemModelTester to each model of the program in the window, once per model;
// its failures arrive as warnings of the "qt.modeltest" category and fail the action.
void GuiWalk::attachModelTesters() {
	if (m_window == nullptr)
		return;
	for (QAbstractItemModel * model : m_window->findChildren<QAbstractItemModel *>()) {
		// the program's models; Qt's own (item widgets, combo boxes) are Qt's to test
		const QString className = model->metaObject()->className();
		// The property marks models already tested; Qt's own models are skipped, QtExt's are
		// tested.
		if (model->property("walkModelTester").toBool()
				|| (className.startsWith('Q') && !className.startsWith("QtExt::")))
			continue;
		// Set before the tester exists, so a repeated call skips this model.
		model->setProperty("walkModelTester", true);
		// Parented to the model, so it goes with it; Warning mode reports through qWarning instead
		// of aborting.
		new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning, model);
	}
}


// A draw in [0, n): pick(5) gives 0 to 4; n of 0 or less gives 0 without drawing.
int GuiWalk::pick(int n) {
	// Each call consumes one number of the generator, so the order of calls decides the walk for a
	// seed.
	return n <= 0 ? 0 : static_cast<int>(m_rng() % static_cast<unsigned int>(n));
}


// chance(30) is true for the draws 0 to 29 of 100.
bool GuiWalk::chance(int percent) {
	return pick(100) < percent;
}


// Widgets of type T the user could reach in the main window: shown, enabled, in the window itself
// rather than a popup or dialog, and with a visible region.
template <typename T>
QList<T *> GuiWalk::visible() const {
	QList<T *> list;
	if (m_window == nullptr)
		return list;
	// A widget on a hidden page or scrolled out has an empty visible region.
	for (T * w : m_window->findChildren<T *>())
		if (w->isVisible() && w->isEnabled() && w->window() == m_window.get() && !w->visibleRegion().isEmpty())
			list << w;
	return list;
}


// Class and object name of w, and of its first named parent that is not one of Qt's inner widgets
// (names starting "qt_"), for log lines and failures.
QString GuiWalk::describe(const QWidget * w) {
	if (w == nullptr)
		return "nothing";
	QString text = QString("%1 '%2'").arg(w->metaObject()->className(), w->objectName());
	// The nearest named parent tells the place; Qt's inner widgets have "qt_" names.
	for (const QWidget * p = w->parentWidget(); p != nullptr; p = p->parentWidget())
		if (!p->objectName().isEmpty() && !p->objectName().startsWith("qt_")) {
			text += QString(" in %1 '%2'").arg(p->metaObject()->className(), p->objectName());
			break;
		}
	return text;
}


// *** dialog answers ***

void GuiWalk::answerDialog(QWidget * w) {
	// The fallback answer of every dialog no queued action handles: logs it, notes it for a run
	// with a surface left out, then escapes it or answers by its kind.
	const QString className = w->metaObject()->className();
	logAction(QString("  dialog %1 '%2'").arg(className, w->windowTitle()));
	// Only while runWithSurfaceLeftOut() waits for its run.
	if (m_leftOutRun.m_surface >= 0)
		noteLeftOutSurfaceDialog(w);
	// Actions that open dialogs only to leave them: Escape, then reject if it stayed open.
	if (m_escapeDialogs) {
		QTest::keyClick(w, Qt::Key_Escape);
		if (w->isVisible())
			Driver::reject()(w);
		return;
	}
	// File dialogs before message boxes, by type; the program's own dialogs by class name.
	if (qobject_cast<QFileDialog *>(w) != nullptr)
		answerFileDialog(w);
	else if (className == "RunDialog")
		answerRunDialog(w);
	else if (className == "ReportPreview")
		answerReportPreview(w);
	else if (qobject_cast<QMessageBox *>(w) != nullptr)
		answerMessageBox(w);
	else if (w->inherits("QPageSetupDialog"))
		answerPageSetup(w);
	else {
		QTest::keyClick(w, Qt::Key_Escape);
		if (w->isVisible())
			Driver::reject()(w);
	}
}


// Answers a file dialog: one in five is cancelled; a folder dialog gets a new export folder; a
// save dialog a new file in the work folder; an open dialog for projects one of the examples; any
// other open dialog is cancelled.
void GuiWalk::answerFileDialog(QWidget * w) {
	QFileDialog * dlg = static_cast<QFileDialog *>(w);
	// 20 of 100 draws cancel.
	if (chance(20)) {
		logAction("  file dialog cancelled");
		dlg->reject();
		return;
	}
	QString path;
	// a folder dialog (getExistingDirectory shows the folders only)
	if (dlg->fileMode() == QFileDialog::Directory || dlg->testOption(QFileDialog::ShowDirsOnly)) {
		// A new folder per export, numbered by the walk's file counter.
		path = m_workDir + QString("/export-%1").arg(++m_fileCounter);
		QDir().mkpath(path);
		m_resultsExportFolder = path;
		dlg->setDirectory(path);
		if (QLineEdit * edit = dlg->findChild<QLineEdit *>("fileNameEdit"))
			edit->clear();
		// a folder still selected in the list (its model fills in a thread) would be the answer instead
		for (QAbstractItemView * view : dlg->findChildren<QAbstractItemView *>())
			if (view->selectionModel() != nullptr)
				view->clearSelection();
		logAction("  directory " + path);
		// What the dialog would answer now, logged only when it is another folder.
		const QString answered = dlg->selectedFiles().value(0);
		if (QFileInfo(answered).absoluteFilePath() != QFileInfo(path).absoluteFilePath())
			logTiming("  the folder dialog answers " + answered);
		// Called as QDialog::accept() to end the dialog with this folder.
		static_cast<QDialog *>(dlg)->accept();
		return;
	}
	// A construction type export writes more files than the one chosen.
	if (dlg->acceptMode() == QFileDialog::AcceptSave && dlg->defaultSuffix() == "h6p") {
		// a construction type export writes beside the chosen file: a folder of its own
		m_exportFolder = m_workDir + QString("/export-%1").arg(++m_fileCounter);
		QDir().mkpath(m_exportFolder);
		// The name the dialog offers is kept; without one "construction.h6p".
		const QString offered = QFileInfo(dlg->selectedFiles().value(0)).fileName();
		path = m_exportFolder + "/" + (offered.isEmpty() ? QString("construction.h6p") : offered);
	}
	else if (dlg->acceptMode() == QFileDialog::AcceptSave) {
		const QString suffix = dlg->defaultSuffix().isEmpty() ? QString("rmxml") : dlg->defaultSuffix();
		path = m_workDir + QString("/walk-%1.%2").arg(++m_fileCounter).arg(suffix);
	}
	else if (dlg->nameFilters().join(" ").contains("rmxml"))
		path = m_examples[pick(m_examples.size())];
	else {
		logAction("  file dialog cancelled (no file of this kind)");
		dlg->reject();
		return;
	}
	logAction("  file " + path);
	// The name is typed into the dialog's name field and accepted.
	Driver::chooseFile(path)(w);
}


// Answers the page setup dialog: in 70 of 100 draws clicks another orientation or paper it offers,
// then accepts in 80 of 100 and cancels otherwise.
void GuiWalk::answerPageSetup(QWidget * w) {
	// another orientation or paper, as the dialog offers them
	QList<QRadioButton *> radios;
	for (QRadioButton * r : w->findChildren<QRadioButton *>())
		if (r->isVisible() && r->isEnabled() && !r->isChecked())
			radios << r;
	// Only buttons not checked already change the setup.
	if (!radios.isEmpty() && chance(70)) {
		QRadioButton * r = radios[pick(radios.size())];
		logAction("  page setup: " + r->text());
		// Clicked near the left edge, at most 8 pixels in, where the radio indicator is.
		QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(8, r->width()/2), r->height()/2));
	}
	// A cancelled setup must leave the report as it was.
	if (chance(80)) {
		logAction("  page setup: OK");
		static_cast<QDialog *>(w)->accept();
	}
	else {
		logAction("  page setup: cancelled");
		static_cast<QDialog *>(w)->reject();
	}
}


// Answers the run dialog: one year or, in 15 of 100 draws, two; the automatic save box set in half
// the draws, never during a run with a surface left out.
void GuiWalk::answerRunDialog(QWidget * w) {
	// one year mostly; two years, the first one to settle, now and then
	const bool twoYears = chance(15);
	if (QRadioButton * years = w->findChild<QRadioButton *>(twoYears ? "radioButton2Year" : "radioButton1Year"))
		years->setChecked(true);
	// a run with a surface left out must get as far as it can: an unsaved project stops an automatic save
	const bool autoSave = chance(50) && m_leftOutRun.m_surface < 0;
	if (QCheckBox * box = w->findChild<QCheckBox *>())
		box->setChecked(autoSave);
	logAction(QString("  run dialog: %1, automatic save %2").arg(twoYears ? "two years" : "one year").arg(autoSave));
	static_cast<QDialog *>(w)->accept();
}


// Answers the report preview: toggles 0 to 2 of its check boxes, now and then opens the page
// setup, writes a PDF or prints, then closes it.
void GuiWalk::answerReportPreview(QWidget * w) {
	QList<QCheckBox *> boxes;
	for (QCheckBox * box : w->findChildren<QCheckBox *>())
		if (box->isVisible() && box->isEnabled())
			boxes << box;
	// pick(3) gives 0, 1 or 2 toggles; a box may be drawn twice.
	for (int i = pick(3); i > 0 && !boxes.isEmpty(); --i) {
		QCheckBox * box = boxes[pick(boxes.size())];
		logAction("  report: toggle " + box->text());
		box->click();
	}
	if (chance(30))
		if (QPushButton * setup = w->findChild<QPushButton *>("pushButtonPageSetup")) {
			logAction("  report: page setup");
			setup->click();
		}
	if (chance(50))
		if (QPushButton * pdf = w->findChild<QPushButton *>("pushButtonWritePdf")) {
			logAction("  report: write PDF");
			pdf->click();
		}
	if (chance(10))
		if (QPushButton * print = w->findChild<QPushButton *>("pushButtonPrint")) {
			logAction("  report: print");
			print->click();
		}
	// The close button first; reject only if the preview stayed open.
	if (QPushButton * close = w->findChild<QPushButton *>("pushButtonClose"))
		QTest::mouseClick(close, Qt::LeftButton);
	// Without the close button, or when it did not close the preview.
	if (w->isVisible())
		Driver::reject()(w);
}


// Answers a message box with one of its buttons at random; an error box counts in m_errorBoxes and
// fails the walk unless the action expected one.
void GuiWalk::answerMessageBox(QWidget * w) {
	QMessageBox * box = static_cast<QMessageBox *>(w);
	const QList<QAbstractButton *> buttons = box->buttons();
	// A box without buttons is rejected.
	if (buttons.isEmpty()) {
		box->reject();
		return;
	}
	// Counted whether expected or not: paste() and pasteIntoSchedule() compare the count to tell a
	// refused paste.
	if (box->icon() == QMessageBox::Critical) {
		++m_errorBoxes;
		// a refusal the action asked for (a paste, a run) is expected; any other error is a finding
		if (!m_errorBoxExpected)
			fail(QString("an error box the action did not expect: '%1': %2").arg(box->windowTitle(), box->text().left(300)));
	}
	// Every button has the same chance, also Cancel.
	QAbstractButton * button = buttons[pick(buttons.size())];
	logAction(QString("  message '%1': %2").arg(box->text().left(60), button->text()));
	button->click();
}


// *** the catalogue ***

GuiWalk::Kind GuiWalk::navigatePage() {
	// Clicks one of the five page buttons of the bar: the room or a database page.
	ButtonBar * bar = m_window->buttonBar();
	QToolButton * buttons[] = { bar->toolButtonEditRoom, bar->toolButtonEditMaterials, bar->toolButtonEditConstructions,
								bar->toolButtonEditWindows, bar->toolButtonEditShadingTypes };
	// Indexes 0 to 4 of the buttons above.
	const int i = pick(5);
	logAction(QString("page button %1").arg(i));
	QTest::mouseClick(buttons[i], Qt::LeftButton);
	// Showing a page must change neither project nor database.
	return NonEdit;
}


// Clicks a random tab of a random visible tab bar; a disabled tab or one without a rectangle is
// only logged.
GuiWalk::Kind GuiWalk::navigateTab() {
	QList<QTabBar *> bars = visible<QTabBar>();
	if (bars.isEmpty())
		return NonEdit;
	QTabBar * bar = bars[pick(bars.size())];
	// The tab is drawn before it is known to be enabled, so the walk's draws stay the same.
	const int tab = pick(bar->count());
	logAction(QString("tab %1 '%2' of %3").arg(tab).arg(bar->tabText(tab), describe(bar)));
	// A click on a disabled or empty tab would only be a click on nothing.
	if (!bar->isTabEnabled(tab) || bar->tabRect(tab).isEmpty())
		return NonEdit;
	QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
	return NonEdit;
}


namespace {

/*! A random visible cell of a view, invalid when the view shows none. */
QModelIndex visibleCell(QAbstractItemView * view, const std::function<int(int)> & pick) {
	// Picks a random row and column; a hidden row gives no cell, a hidden column moves right,
	// wrapping, to the next shown one: with four columns and columns 1 and 2 hidden, a pick of 1
	// becomes 3.
	QAbstractItemModel * model = view->model();
	if (model == nullptr)
		return QModelIndex();
	const int rows = model->rowCount(view->rootIndex());
	const int columns = model->columnCount(view->rootIndex());
	// A model without rows or columns shows no cell.
	if (rows == 0 || columns == 0)
		return QModelIndex();
	const int row = pick(rows);
	int column = pick(columns);
	// Hidden rows and columns exist in table views only.
	if (QTableView * table = qobject_cast<QTableView *>(view)) {
		if (table->isRowHidden(row))
			return QModelIndex();
		// At most one round through the columns.
		for (int i = 0; i < columns && table->isColumnHidden(column); ++i)
			column = (column + 1) % columns;
	}
	const QModelIndex index = model->index(row, column, view->rootIndex());
	// Brings the cell into view before its rectangle is read.
	view->scrollTo(index);
	QApplication::processEvents();
	const QRect rect = view->visualRect(index);
	// A cell whose middle is outside the viewport could not be clicked.
	if (rect.isEmpty() || !view->viewport()->rect().contains(rect.center()))
		return QModelIndex();
	return index;
}

} // namespace


// Clicks a random visible cell: only a selection, never an edit.
GuiWalk::Kind GuiWalk::selectCell() {
	QList<QAbstractItemView *> views = visible<QAbstractItemView>();
	if (views.isEmpty())
		return NonEdit;
	QAbstractItemView * view = views[pick(views.size())];
	const QModelIndex index = visibleCell(view, [this](int n) { return pick(n); });
	if (!index.isValid())
		return NonEdit;
	const QRect rect = view->visualRect(index);
	logAction(QString("click cell %1,%2 of %3").arg(index.row()).arg(index.column()).arg(describe(view)));
	// right of a check box indicator
	QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
					  QPoint(rect.left() + rect.width()*3/4, rect.center().y()));
	// A click selects; it must change neither project nor database.
	return NonEdit;
}


// Double-clicks a random visible cell to open its editor; with thenEscape, dialogs the
// double-click opens and the editor are closed with Escape.
GuiWalk::Kind GuiWalk::doubleClickCell(bool thenEscape) {
	QList<QAbstractItemView *> views = visible<QAbstractItemView>();
	if (views.isEmpty())
		return NonEdit;
	QAbstractItemView * view = views[pick(views.size())];
	const QModelIndex index = visibleCell(view, [this](int n) { return pick(n); });
	if (!index.isValid())
		return NonEdit;
	const QRect rect = view->visualRect(index);
	logAction(QString("double-click cell %1,%2 of %3%4").arg(index.row()).arg(index.column()).arg(describe(view))
			  .arg(thenEscape ? ", Esc" : ""));
	// Dialogs opened by the double-click are escaped.
	m_escapeDialogs = thenEscape;
	m_leavesEditOpen = !thenEscape;
	// Clicked three quarters across the cell, away from an indicator at its left.
	QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
					   QPoint(rect.left() + rect.width()*3/4, rect.center().y()));
	// The open editor counts as an edit.
	if (!thenEscape)
		return Edit;
	QApplication::processEvents();
	// Escape in the editor; a closed editor must leave the project as it was.
	if (QWidget * focus = QApplication::focusWidget())
		QTest::keyClick(focus, Qt::Key_Escape);
	return NonEdit;
}


// A text for a field: numbers in the locale's form and in both separator styles, extremes, an
// empty text, letters, a 300-digit number, characters of markup and separators, non-ASCII letters
// and blanks around a number.
QString GuiWalk::randomText() {
	const QLocale locale;
	// The locale's own forms of three numbers.
	const QString texts[] = {
		locale.toString(21.5), locale.toString(0.25), locale.toString(1234.5, 'f', 1), "12", "3", "20", "400",
		"0.5", "0,5", "1.000", "-3", "-0.5", "0", "1e308", "nan", "", "abc", QString(300, QChar('7')),
		"Brick: solid", "a|b", "R&D", "<x>", QString::fromUtf8("Größe äöü"), "  5  "
	};
	// All texts have the same chance.
	return texts[pick(int(sizeof(texts)/sizeof(texts[0])))];
}


// Ends an entry in one of four ways, each in a quarter of the draws: Return, Tab, Escape, or a
// click elsewhere; returns the way as a word for the log.
QString GuiWalk::finishEntry() {
	QWidget * focus = QApplication::focusWidget();
	// Callers read "Esc" and "no other field" as an entry left open.
	switch (pick(4)) {
		case 0:
			if (focus != nullptr)
				QTest::keyClick(focus, Qt::Key_Return);
			return "Return";
		case 1:
			if (focus != nullptr)
				QTest::keyClick(focus, Qt::Key_Tab);
			return "Tab";
		case 2:
			if (focus != nullptr)
				QTest::keyClick(focus, Qt::Key_Escape);
			return "Esc";
		// "no other field" when there was nothing else to click.
		default:
			return clickOtherThan(focus) ? "click elsewhere" : "no other field";
	}
}


// Clicks a line edit or a view other than w; false when there is none.
bool GuiWalk::clickOtherThan(QWidget * w) {
	QList<QWidget *> others;
	// Inner line edits of spin and combo boxes and cell editors are not fields of their own.
	for (QLineEdit * edit : visible<QLineEdit>())
		if (edit != w && !insideItemView(edit) && qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) == nullptr
				&& qobject_cast<QComboBox *>(edit->parentWidget()) == nullptr)
			others << edit;
	// Views are clicked on their viewport.
	for (QAbstractItemView * view : visible<QAbstractItemView>())
		others << view->viewport();
	if (others.isEmpty())
		return false;
	QWidget * other = others[pick(others.size())];
	logAction("  click on " + describe(other));
	// a view is clicked in its top left corner, a line edit in its middle
	const QPoint pos = qobject_cast<QLineEdit *>(other) != nullptr ? other->rect().center() : QPoint(2, 2);
	QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier, pos);
	return true;
}


// Types a random text into the focused field (40 of 100 draws, when it takes typing) or into a
// clicked random field, then ends the entry; always counted as an edit.
GuiWalk::Kind GuiWalk::typeText() {
	QWidget * target = QApplication::focusWidget();
	// The focus must be in the main window and take typing.
	const bool intoFocus = target != nullptr && target->window() == m_window.get() && chance(40)
						   && (isEditable(target) || insideItemView(target));
	// Otherwise a field is clicked into.
	if (!intoFocus) {
		QList<QWidget *> candidates;
		for (QWidget * w : visible<QWidget>())
			if (isEditable(w) && qobject_cast<QComboBox *>(w->parentWidget()) == nullptr
					&& qobject_cast<QAbstractSpinBox *>(w->parentWidget()) == nullptr)
				candidates << w;
		if (candidates.isEmpty())
			return Edit;
		target = candidates[pick(candidates.size())];
		// A view is clicked on its viewport near its top left corner, other fields in the middle
		// of the widget that takes the keys.
		QWidget * clickTarget = qobject_cast<QAbstractItemView *>(target) != nullptr
								? static_cast<QAbstractItemView *>(target)->viewport() : typingTarget(target);
		QTest::mouseClick(clickTarget, Qt::LeftButton, Qt::NoModifier,
						  qobject_cast<QAbstractItemView *>(target) != nullptr ? QPoint(4, 4) : clickTarget->rect().center());
	}
	// The focus after the click takes the keys, which may be a cell editor.
	QWidget * focus = QApplication::focusWidget();
	if (focus == nullptr) {
		logAction("type: no focus after a click on " + describe(target) + (m_window->isActiveWindow() ? "" : " (window not active)"));
		return Edit;
	}
	const QString text = randomText();
	// Ctrl+A selects the whole text, so the typed text replaces it.
	if (qobject_cast<QLineEdit *>(focus) != nullptr)
		GuiTest::controlKey(focus, Qt::Key_A);
	typeCharacters(focus, text);
	// For a cell editor the view, as the editor closes.
	m_typedInto = typedWidget(focus);
	const QString finish = finishEntry();
	// The entry stays open after Escape or without another field to click.
	m_leavesEditOpen = finish == "Esc" || finish == "no other field";
	logAction(QString("type '%1' into %2, %3").arg(text.left(40), describe(focus), finish));
	return Edit;
}


GuiWalk::Kind GuiWalk::typeNumber() {
	// Texts with the value each means in a language, from GuiTest::typedNumbers().
	const std::vector<GuiTest::TypedNumber> & numbers = GuiTest::typedNumbers();
	const GuiTest::TypedNumber & number = numbers[size_t(pick(int(numbers.size())))];
	const QString text = QString::fromUtf8(number.m_text);
	QWidget * focus = nullptr;
	QPointer<QAbstractItemView> cellView;
	QPersistentModelIndex cellIndex;
	// Half the draws type into a cell editor, the others into a validating line edit.
	if (chance(50)) {
		QList<QAbstractItemView *> views = visible<QAbstractItemView>();
		if (views.isEmpty())
			return NonEdit;
		QAbstractItemView * view = views[pick(views.size())];
		const QModelIndex index = visibleCell(view, [this](int n) { return pick(n); });
		if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable))
			return NonEdit;
		logAction(QString("open cell %1,%2 of %3").arg(index.row()).arg(index.column()).arg(describe(view)));
		cellView = view;
		cellIndex = index;
		// Opens the editor of the cell and returns the widget that takes the keys.
		focus = GuiTest::openCellEditor(view, index);
		// No editor of its own: nothing typed, still an edit.
		if (focus == nullptr || focus == view || !insideItemView(focus))
			return Edit;
	}
	else {
		// Editable validating line edits only.
		QList<QtExt::ValidatingLineEdit *> fields;
		for (QtExt::ValidatingLineEdit * f : visible<QtExt::ValidatingLineEdit>())
			if (f->isEnabled() && !f->isReadOnly())
				fields << f;
		if (fields.isEmpty())
			return NonEdit;
		QtExt::ValidatingLineEdit * field = fields[pick(fields.size())];
		// The click must give the field the focus.
		QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
		focus = QApplication::focusWidget();
		if (focus != field)
			return Edit;
	}
	// Another entry left open may commit when this one is typed, which would change the project.
	const bool pending = !m_pendingEdit.isNull() && m_pendingEdit != focus;
	// The project before the typing, for checkRefusedNumber().
	const QByteArray before = snapshot().m_project;
	// Replaces the whole text of the editor.
	GuiTest::controlKey(focus, Qt::Key_A);
	typeCharacters(focus, text);
	// The editor may be deleted when the entry ends.
	QPointer<QWidget> editor = focus;
	const QString finish = finishEntry();
	m_leavesEditOpen = finish == "Esc" || finish == "no other field";
	logAction(QString("type number '%1' into %2, %3").arg(text, describe(focus), finish));
	QApplication::processEvents();
	// Set by value() when the text reads as a number in the language.
	double meant;
	// A text with no value in the locale's language must leave the project as it was.
	if (!pending && !number.value(QLocale().language(), meant))
		checkRefusedNumber(editor, text, before);
	// A cell editor counts as its view; a field as itself.
	m_typedInto = !cellView.isNull() ? static_cast<QWidget *>(cellView.data()) : typedWidget(editor);
	// The cell still shows the typed text and is marked refused: recorded, so checkRefusedTexts()
	// can follow it.
	if (cellView != nullptr && cellIndex.isValid() && cellIndex.data(Qt::EditRole).toString() == text
			&& !cellIndex.data(UnkeptInput::RefusedTextRole).toString().isEmpty()) {
		RefusedTyped r;
		r.m_text = text;
		r.m_place = QString("cell %1,%2 of %3").arg(cellIndex.row()).arg(cellIndex.column()).arg(describe(cellView));
		r.m_view = cellView;
		r.m_cell = cellIndex;
		r.m_column = cellIndex.column();
		m_refusedTyped.push_back(r);
	}
	// A field still holding its typed text that it does not accept: recorded in place of an
	// earlier record of the same field.
	QtExt::ValidatingLineEdit * field = qobject_cast<QtExt::ValidatingLineEdit *>(editor.data());
	// a view setting (a graph's scale) is no text of the project: never named
	if (field != nullptr && !field->property(UnkeptInput::VIEW_SETTING).toBool() && field->isModified()
			&& field->text() == text && !field->isValid()) {
		m_refusedTyped.erase(std::remove_if(m_refusedTyped.begin(), m_refusedTyped.end(),
							 [field](const RefusedTyped & r) { return r.m_field == field; }), m_refusedTyped.end());
		RefusedTyped r;
		r.m_field = field;
		r.m_text = text;
		r.m_place = describe(field);
		m_refusedTyped.push_back(r);
	}
	return Edit;
}


// Fails when a number the locale refuses, typed into a number editor, changed the project.
void GuiWalk::checkRefusedNumber(QWidget * editor, const QString & text, const QByteArray & before) {
	// only number editors: a name cell takes "abc" as it should
	const bool numberEditor = qobject_cast<QtExt::ValidatingLineEdit *>(editor) != nullptr
							  || qobject_cast<UserNumberSpinBox *>(editor) != nullptr;
	if (!numberEditor || m_window == nullptr)
		return;
	// The project after the typing and the end of the entry.
	const QByteArray after = snapshot().m_project;
	if (after != before)
		fail(QString("the refused number '%1' changed the project: %2").arg(text, firstDifference(before, after)));
}


// Turns the wheel one notch over a random spin or combo box; a focused box may take it and change
// its value, a box without the focus must not.
GuiWalk::Kind GuiWalk::wheel() {
	QList<QWidget *> targets;
	for (QAbstractSpinBox * spin : visible<QAbstractSpinBox>())
		targets << spin;
	for (QComboBox * combo : visible<QComboBox>())
		targets << combo;
	if (targets.isEmpty())
		return NonEdit;
	QWidget * target = targets[pick(targets.size())];
	// 40 of 100 draws give the box the focus first.
	if (chance(40))
		target->setFocus(Qt::TabFocusReason);
	// The focus may be in the box's inner line edit.
	const bool focused = target->hasFocus() || target->isAncestorOf(QApplication::focusWidget());
	const int direction = chance(50) ? 1 : -1;
	logAction(QString("wheel %1 over %2 (%3)").arg(direction > 0 ? "up" : "down", describe(target),
												   focused ? "focused" : "not focused"));
	GuiTest::wheelNotch(target, direction);
	// A focused box keeps its entry open.
	m_leavesEditOpen = focused;
	return focused ? Edit : NonEdit;
}


// Opens a combo box with more than one entry and picks one with the keys; in a quarter of the
// draws takes the entry shown, which must change nothing.
GuiWalk::Kind GuiWalk::pickComboItem() {
	QList<QComboBox *> combos;
	for (QComboBox * combo : visible<QComboBox>())
		if (combo->count() > 1)
			combos << combo;
	if (combos.isEmpty())
		return Edit;
	QComboBox * combo = combos[pick(combos.size())];
	// 25 of 100 draws take the entry shown.
	if (chance(25)) {
		// the entry shown already: no edit
		logAction(QString("combo %1: the shown entry, Return").arg(describe(combo)));
		QTest::mouseClick(combo, Qt::LeftButton);
		QApplication::processEvents();
		QWidget * popup = QApplication::activePopupWidget();
		if (popup == nullptr)
			return Edit;
		// The popup's list takes the keys when it has the focus.
		QTest::keyClick(popup->focusWidget() != nullptr ? popup->focusWidget() : popup, Qt::Key_Return);
		return NonEdit;
	}
	// One to three steps, down in 60 of 100 draws.
	const int steps = 1 + pick(3);
	const bool down = chance(60);
	logAction(QString("combo %1: %2 %3, Return").arg(describe(combo)).arg(down ? "down" : "up").arg(steps));
	QTest::mouseClick(combo, Qt::LeftButton);
	QApplication::processEvents();
	QWidget * popup = QApplication::activePopupWidget();
	if (popup == nullptr)
		return Edit;
	QWidget * keys = popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
	for (int i = 0; i < steps; ++i)
		QTest::keyClick(keys, down ? Qt::Key_Down : Qt::Key_Up);
	QTest::keyClick(keys, Qt::Key_Return);
	return Edit;
}


// Clicks into a field and leaves it with Tab: the focus passes without a change.
GuiWalk::Kind GuiWalk::clickIntoFieldAndTabOut() {
	QList<QLineEdit *> fields;
	for (QLineEdit * f : visible<QLineEdit>())
		if (f->isEnabled() && !f->isReadOnly() && !insideItemView(f))
			fields << f;
	if (fields.isEmpty())
		return NonEdit;
	QLineEdit * field = fields[pick(fields.size())];
	logAction("click into " + describe(field) + ", Tab");
	QTest::mouseClick(field, Qt::LeftButton);
	// Tab moves the focus on; the field's text stays as it was.
	QTest::keyClick(field, Qt::Key_Tab);
	// a focus pass stores nothing new
	return NonEdit;
}


// Clicks a random visible button outside the button bar; a button of a schedule widget may give an
// error box for the clipboard, which is then expected.
GuiWalk::Kind GuiWalk::clickButton() {
	QList<QAbstractButton *> buttons;
	// The bar's buttons have actions of their own in the catalogue.
	for (QAbstractButton * b : visible<QAbstractButton>())
		if (!m_window->buttonBar()->isAncestorOf(b))
			buttons << b;
	if (buttons.isEmpty())
		return Edit;
	QAbstractButton * button = buttons[pick(buttons.size())];
	logAction(QString("click button '%1' %2").arg(button->text(), describe(button)));
	// a schedule's paste button refuses a clipboard that does not fit its rule
	for (QWidget * p = button; p != nullptr; p = p->parentWidget())
		m_errorBoxExpected |= qobject_cast<ScheduleInputWidget *>(p) != nullptr;
	// Clicked near the left edge, at most 8 pixels in.
	QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
					  QPoint(std::min(8, button->width()/2), button->height()/2));
	return Edit;
}


// Escape on the focus widget, or on the window without one.
GuiWalk::Kind GuiWalk::pressEscape() {
	QWidget * focus = QApplication::focusWidget();
	logAction("Esc on " + describe(focus));
	// Escape must change neither project nor database.
	QTest::keyClick(focus != nullptr ? focus : m_window.get(), Qt::Key_Escape);
	return NonEdit;
}


// A click elsewhere may commit an open entry: counted as an edit.
GuiWalk::Kind GuiWalk::clickElsewhere() {
	logAction("click elsewhere");
	clickOtherThan(QApplication::focusWidget());
	return Edit;
}


// Puts one of eight texts on the clipboard and pastes it through a paste button of a schedule or
// with Ctrl+V into the focus; the paste buttons may refuse the text with an error box.
GuiWalk::Kind GuiWalk::paste() {
	// Pairs split by blanks and tabs, with commas as decimal points, with an empty line, a single
	// column, letters, an empty text and a year of hourly values.
	const QString texts[] = {
		"0 1\n1 2\n2 3\n", "0\t5\n24\t6\n48\t7\n", "0,5 1\n100,7 2\n200,9 3\n", "0.5 1.5\n\n1.5 2.5\n",
		"1\n2\n3\n", "garbage\nxyz 1\n", "", hourlyValues()
	};
	// The index is logged, so a failure names the text.
	const int i = pick(int(sizeof(texts)/sizeof(texts[0])));
	QGuiApplication::clipboard()->setText(texts[i]);
	// the schedule's paste buttons refuse what does not fit their rule
	m_errorBoxExpected = true;
	QList<QPushButton *> buttons;
	// The buttons are found by their English or German label.
	for (QPushButton * b : visible<QPushButton>())
		if (b->text().startsWith("Paste") || b->text().startsWith(QString::fromUtf8("Einfügen")))
			buttons << b;
	if (!buttons.isEmpty()) {
		QPushButton * button = buttons[pick(buttons.size())];
		logAction(QString("paste text %1 with '%2'").arg(i).arg(button->text()));
		// The count of error boxes before the click, to tell a refused paste.
		const int errorBoxes = m_errorBoxes;
		QTest::mouseClick(button, Qt::LeftButton);
		// a refused paste must leave project and database as they were
		return m_errorBoxes > errorBoxes ? NonEdit : Edit;
	}
	QWidget * focus = QApplication::focusWidget();
	logAction(QString("paste text %1 with Ctrl+V into %2").arg(i).arg(describe(focus)));
	// Ctrl+V as a keyboard sends it.
	if (focus != nullptr)
		GuiTest::controlKey(focus, Qt::Key_V);
	m_typedInto = typedWidget(focus);
	// A widget that takes no text changes nothing.
	if (!takesText(focus))
		return NonEdit;
	m_leavesEditOpen = true;
	return Edit;
}


// True for widgets where Ctrl+V puts text: editable line edits, combo and spin boxes, item views,
// text edits.
bool GuiWalk::takesText(const QWidget * w) {
	if (const QLineEdit * edit = qobject_cast<const QLineEdit *>(w))
		return !edit->isReadOnly();
	if (const QComboBox * combo = qobject_cast<const QComboBox *>(w))
		return combo->isEditable();
	if (const QAbstractSpinBox * spin = qobject_cast<const QAbstractSpinBox *>(w))
		return !spin->isReadOnly();
	// a key with text opens a cell editor, which then takes the paste
	if (qobject_cast<const QAbstractItemView *>(w) != nullptr)
		return true;
	return qobject_cast<const QTextEdit *>(w) != nullptr || qobject_cast<const QPlainTextEdit *>(w) != nullptr;
}


// Rebuilds the input pages from the project; the project must stay as it was.
GuiWalk::Kind GuiWalk::refresh() {
	logAction("refresh the input pages");
	m_window->updateInputWidgets();
	return NonEdit;
}


// Queues the answers to the questions a Load, New or Close may ask: Go on for text Save would not
// keep, then for a modified project Cancel in one of five draws, Save as in one of five, Discard
// in three of five. Returns false only when Cancel is queued.
bool GuiWalk::queueSaveAnswer() {
	// the window stores an open edit before it asks: settled here, the flag tells whether it will
	if (QWidget * focus = QApplication::focusWidget())
		focus->clearFocus();
	// Queued focus changes commit the entry before the project is asked whether it is modified.
	QApplication::processEvents();
	// what Save would not keep is named first: go on without it
	if (!m_window->unkeptInput(true).isEmpty()) {
		logAction("  not kept by Save: Go on");
		m_driver.add(Driver::pressButton("Go on"));
	}
	// No question about saving for an unmodified project.
	if (!m_window->isProjectModified())
		return true;
	// One of five draws: Cancel.
	if (pick(5) == 0) {
		logAction("  save question: Cancel");
		m_driver.add(Driver::press(QDialogButtonBox::Cancel));
		return false;
	}
	// One of four of the remaining draws: 4/5 × 1/4 = 1/5 of all.
	if (pick(4) == 0) {
		const QString path = m_workDir + QString("/walk-%1.rmxml").arg(++m_fileCounter);
		logAction("  save question: Save as " + path);
		m_driver.add(Driver::press(QDialogButtonBox::Save));
		m_driver.add(Driver::chooseFile(path));
		// Ok on the dialog that follows the Save.
		m_driver.add(Driver::press(QDialogButtonBox::Ok));
		return true;
	}
	// The remaining three of five draws.
	logAction("  save question: Discard");
	m_driver.add(Driver::press(QDialogButtonBox::Discard));
	return true;
}


// Clicks New with the save question answered; a fresh window checks the result unless Cancel was
// queued.
GuiWalk::Kind GuiWalk::newProject() {
	logAction("New");
	// The clean state of the modified mark is taken anew.
	m_replacesProject = true;
	if (queueSaveAnswer())
		m_freshCheck = AfterNew;
	QTest::mouseClick(m_window->buttonBar()->toolButtonNew, Qt::LeftButton);
	return Edit;
}


// Loads a random example with the save question answered; a fresh window loads the same file
// afterwards unless Cancel was queued.
GuiWalk::Kind GuiWalk::loadExample() {
	const QString path = m_examples[pick(m_examples.size())];
	logAction("Load " + QFileInfo(path).fileName());
	m_replacesProject = true;
	// The file dialog follows the save question.
	if (queueSaveAnswer()) {
		m_driver.add(Driver::chooseFile(path));
		m_freshCheck = AfterLoad;
		m_freshCheckFile = path;
	}
	QTest::mouseClick(m_window->buttonBar()->toolButtonLoad, Qt::LeftButton);
	return Edit;
}


// Saves under path through the Save button with the questions answered; returns whether the
// project now lives at path, and prepares the fresh window's check.
bool GuiWalk::saveTo(const QString & path) {
	// a text left in a field that refuses it is named first: go on with the stored value
	PendingEdit::commit(m_window.get());
	// what the question named is not kept: the fresh window compares all other widgets
	const UnkeptInput unkept = m_window->unkeptInput(true);
	// The places the unkept question names are left out of the fresh window's comparison.
	m_freshSkip.clear();
	for (const UnkeptInput::Entry & e : unkept.entries())
		if (e.m_widget != nullptr)
			m_freshSkip << placeOf(e.m_widget, m_window.get());
	if (!unkept.isEmpty())
		m_driver.add(Driver::pressButton("Go on"));
	m_driver.add(Driver::chooseFile(path));
	m_driver.add(Driver::press(QDialogButtonBox::Ok));
	QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
	// A Save that was cancelled or failed leaves the path as it was.
	const bool saved = m_window->project()->m_projectFilePath == path;
	m_freshCheck = saved ? AfterSave : NoFreshCheck;
	m_freshCheckFile = path;
	return saved;
}


// Save through the button, with the file dialog cancelled or a new file chosen.
GuiWalk::Kind GuiWalk::saveProject(bool cancel) {
	// A cancelled Save must change neither project nor database.
	if (cancel) {
		logAction("Save, file dialog cancelled");
		m_driver.add(Driver::reject());
		QTest::mouseClick(m_window->buttonBar()->toolButtonSave, Qt::LeftButton);
		return NonEdit;
	}
	const QString path = m_workDir + QString("/walk-%1.rmxml").arg(++m_fileCounter);
	logAction("Save as " + path);
	// A Save gives a new clean state for the modified mark.
	m_replacesProject = true;
	if (!saveTo(path))
		fail("Save did not store the project under " + path);
	return NonEdit;
}


// Saves, loads the saved file and saves again; the two files must be equal byte for byte.
GuiWalk::Kind GuiWalk::saveLoadRoundTrip() {
	// Two new names, so neither file is overwritten.
	const QString first = m_workDir + QString("/walk-%1.rmxml").arg(++m_fileCounter);
	const QString second = m_workDir + QString("/walk-%1.rmxml").arg(++m_fileCounter);
	logAction(QString("Save as %1, Load it, Save as %2").arg(first, second));
	// Clean state taken anew.
	m_replacesProject = true;
	if (!saveTo(first)) {
		fail("Save did not store the project under " + first);
		return Edit;
	}
	// the window shows the loaded file when it saves the second time
	m_freshCheck = NoFreshCheck;
	// Text Save would not keep is named again before the Load.
	if (!m_window->unkeptInput(true).isEmpty())
		m_driver.add(Driver::pressButton("Go on"));
	m_driver.add(Driver::chooseFile(first));
	QTest::mouseClick(m_window->buttonBar()->toolButtonLoad, Qt::LeftButton);
	if (!saveTo(second)) {
		fail("Save did not store the loaded project under " + second);
		return Edit;
	}
	// Read back from disk, as written.
	QByteArray a = GuiTest::readBytes(first);
	QByteArray b = GuiTest::readBytes(second);
	if (a != b)
		fail(QString("Save, Load and Save again wrote different files: %1 and %2, %3")
			 .arg(first, second, firstDifference(a, b)));
	return Edit;
}


// Closes the window; when it closed, checks the user files the close wrote and opens a new window.
// A close the save question cancelled leaves the window open.
GuiWalk::Kind GuiWalk::closeWindow() {
	logAction("close the window");
	m_replacesProject = true;
	// Closing writes the user files.
	m_longAction = true;
	m_window->close();
	QApplication::processEvents();
	// Hidden: the close went through.
	if (!m_window->isVisible()) {
		// what the window held when it wrote the user files: the close commits an open edit first
		const QStringList held = userItems(*m_window->database());
		logAction("  closed: start again");
		destroyWindow();
		checkUserItemsAfterClose(held);
		createWindow();
	}
	return Edit;
}


// Closes the second window too and reads the user folder in a new database: every user item the
// walk's window held when it closed must be there. Then opens a new second window.
void GuiWalk::checkUserItemsAfterClose(const QStringList & held) {
	if (m_sharingWindow == nullptr)
		return;
	logAction(QString("  the second window on the user folder closes and opens again (%1 user items)").arg(held.size()));
	// A close event as the window system sends it, so the window writes its files.
	QCloseEvent ev;
	QCoreApplication::sendEvent(m_sharingWindow.get(), &ev);
	m_sharingWindow.reset();
	// Reads only the user folder, as a program started anew would.
	RM::Database fresh;
	// The files both windows wrote.
	RM::UserDatabaseFiles(fresh).read();
	const QStringList now = userItems(fresh);
	QStringList missing;
	for (const QString & item : held)
		if (!now.contains(item))
			missing << item;
	if (!missing.isEmpty())
		fail("user database items missing after the close of both windows: " + missing.join(", "));
	// The next walk steps have a second window again.
	m_sharingWindow.reset(new RoomModelDialog);
}


// Drops a typed number or a random text onto a random field at a random place, as a drag from
// another program ends; half of the entries are then ended, the others left open.
GuiWalk::Kind GuiWalk::dropOntoField() {
	QList<QLineEdit *> fields;
	for (QLineEdit * edit : visible<QLineEdit>())
		if (edit->isEnabled() && !edit->isReadOnly() && !insideItemView(edit) && edit->window() == m_window.get())
			fields << edit;
	if (fields.isEmpty()) {
		logAction("drop: no field");
		return NonEdit;
	}
	QLineEdit * field = fields[pick(fields.size())];
	const std::vector<GuiTest::TypedNumber> & numbers = GuiTest::typedNumbers();
	// Half the draws a typed number, the others a random text.
	const QString text = chance(50) ? QString::fromUtf8(numbers[size_t(pick(int(numbers.size())))].m_text) : randomText();
	// dragged from another program, dropped at a place of the field
	GuiTest::dropText(field, text, QPoint(pick(std::max(1, field->width())), field->height()/2));
	m_typedInto = typedWidget(field);
	// Half the draws end the entry.
	const QString finish = chance(50) ? finishEntry() : QString("left open");
	m_leavesEditOpen = finish == "Esc" || finish == "no other field" || finish == "left open";
	logAction(QString("drop '%1' onto %2 (it shows '%3'), %4").arg(text.left(40), describe(field), field->text().left(40), finish));
	return Edit;
}


// Switches a schedule on tab 1 or later to its annual kind, puts one of ten texts on the clipboard
// and clicks one of its buttons; a paste refused with an error box must leave the annual values as
// they were.
GuiWalk::Kind GuiWalk::pasteIntoSchedule() {
	// Tabs 1 to count - 1; the first tab holds no schedule.
	const int tab = 1 + pick(m_window->inputTabs()->count() - 1);
	if (!showInputTab(tab)) {
		logAction(QString("schedule paste: tab %1 cannot be shown").arg(tab));
		return NonEdit;
	}
	QList<ScheduleInputWidget *> editors;
	// Only schedules whose type can be chosen.
	for (ScheduleInputWidget * e : visible<ScheduleInputWidget>())
		if (QComboBox * type = e->findChild<QComboBox *>("comboBoxType"))
			if (type->isEnabled())
				editors << e;
	if (editors.isEmpty()) {
		logAction(QString("schedule paste: no editable schedule on tab %1").arg(tab));
		return NonEdit;
	}
	ScheduleInputWidget * editor = editors[pick(editors.size())];
	QComboBox * type = editor->findChild<QComboBox *>("comboBoxType");
	// the annual kind, chosen with the keys
	type->setFocus();
	// Home, then three steps down: the fourth entry of the type list.
	QTest::keyClick(type, Qt::Key_Home);
	for (int i = 0; i < 3; ++i)
		QTest::keyClick(type, Qt::Key_Down);
	QApplication::processEvents();
	// The locale's decimal point for the values with decimals.
	const char * decimals = QLocale().decimalPoint() == ',' ? ",5" : ".5";
	// A year of hours, with decimals, two years, one hour less, one hour more, and time and value
	// pairs unsorted, with fractions, sorted, only two and with a repeated time.
	const QString texts[] = {
		hourlyValues(), hourlyValues(8760, decimals), hourlyValues(17520), hourlyValues(8759), hourlyValues(8761),
		"0 18\n5000 22\n2000 20\n", "0 18\n7.25 22\n7.75 20\n", "0 18\n2000 20\n5000 22\n",
		"0 5\n100 7\n", "0 5\n100 7\n100 9\n"
	};
	const int i = pick(int(sizeof(texts)/sizeof(texts[0])));
	QGuiApplication::clipboard()->setText(texts[i]);
	QList<QPushButton *> buttons;
	for (QPushButton * b : editor->findChildren<QPushButton *>())
		if (b->isVisible() && b->isEnabled())
			buttons << b;
	if (buttons.isEmpty()) {
		logAction("schedule paste: the annual page shows no button");
		return Edit;
	}
	QPushButton * button = buttons[pick(buttons.size())];
	// The index and button are logged for a replay.
	logAction(QString("schedule paste: text %1 with '%2' into %3").arg(i).arg(button->text(), editor->caption()));
	// The annual values before the click.
	const std::vector<double> before = editor->schedule()->m_annualValues;
	m_errorBoxExpected = true;
	const int errorBoxes = m_errorBoxes;
	QTest::mouseClick(button, Qt::LeftButton);
	// A refused paste and a changed schedule together are a failure.
	if (m_errorBoxes > errorBoxes && editor->schedule()->m_annualValues != before)
		fail("a refused schedule paste changed the schedule");
	return Edit;
}


// Exports the results through the button when the command is enabled; when a folder was chosen,
// the result files written by this export must be in the folder the program was given.
GuiWalk::Kind GuiWalk::exportResults() {
	QAction * exportAction = m_window->commands()->action(WindowCommands::ExportResults);
	// Without results there is nothing to export.
	if (!exportAction->isEnabled()) {
		logAction("export results: no results");
		return NonEdit;
	}
	logAction("export results");
	// Writing the result files is bounded like a run.
	m_longAction = true;
	m_resultsExportFolder.clear();
	// One second earlier, so a file time stored to the second still counts as written by this
	// export.
	const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
	QTest::mouseClick(m_window->buttonBar()->toolButtonExport, Qt::LeftButton);
	// the folder the program was given holds the result files now: the dialog's answer, which may
	// be another folder than the walk set while the dialog's model fills in its thread
	if (!m_resultsExportFolder.isEmpty()) {
		// The folder the program was given: the dialog's answer.
		const QString given = m_window->lastDirectory();
		if (QFileInfo(given).absoluteFilePath() != QFileInfo(m_resultsExportFolder).absoluteFilePath())
			logTiming("  the program was given " + given);
		// the result files this export wrote there, whatever else the folder holds
		QStringList written;
		for (const QString & name : RM::OutputManager::resultFileNames(m_window->model()->m_outputManager.moistureBalance())) {
			const QFileInfo file(QDir(given).filePath(name));
			if (file.isFile() && file.lastModified() >= started)
				written << name;
		}
		logAction(QString("  exported: %1").arg(written.join(", ").left(200)));
		if (given.isEmpty() || written.isEmpty())
			fail("the results export wrote nothing into " + given);
	}
	return NonEdit;
}


// The second window adds a user material on its materials page and closes; its item must be in the
// user folder afterwards: as written, at its id under a name told apart, or as an equal item under
// another id.
GuiWalk::Kind GuiWalk::secondWindowEdits() {
	if (m_sharingWindow == nullptr) {
		logAction("second window: none in this seed");
		return NonEdit;
	}
	// the second window on the user folder adds a material on its page and closes
	RoomModelDialog * second = m_sharingWindow.get();
	second->show();
	QApplication::processEvents();
	const QStringList before = userItems(*second->database());
	// Shows the materials page.
	second->buttonBar()->toolButtonEditMaterials->click();
	DBPageBase * page = qobject_cast<DBPageBase *>(second->pageStack()->currentWidget());
	// The first visible and enabled tool button of the page is clicked.
	QToolButton * add = nullptr;
	if (page != nullptr)
		for (QToolButton * b : page->findChildren<QToolButton *>())
			if (b->isVisible() && b->isEnabled() && add == nullptr)
				add = b;
	if (add != nullptr)
		QTest::mouseClick(add, Qt::LeftButton);
	QApplication::processEvents();
	// User items in the second window now that were not there before.
	QStringList added;
	for (const QString & item : userItems(*second->database()))
		if (!before.contains(item))
			added << item;
	// The added materials with their values, for the checks after the close.
	std::map<QString, RM::Material> addedMaterials;
	for (const auto & m : second->database()->m_materials)
		if (added.contains(QString("material #%1 %2").arg(m.first).arg(m.second.encodedName())))
			addedMaterials[QString("material #%1 %2").arg(m.first).arg(m.second.encodedName())] = m.second;
	logAction(QString("second window: adds %1, closes").arg(added.join(", ")));
	// A close event, so the window writes the user files.
	QCloseEvent ev;
	QCoreApplication::sendEvent(second, &ev);
	m_sharingWindow.reset();
	RM::Database fresh;
	RM::UserDatabaseFiles(fresh).read();
	const QStringList now = userItems(fresh);
	// Items of either window do not count as the added item kept under another id.
	const QStringList heldElsewhere = before + userItems(*m_window->database());
	// Each added item must be found in one of three ways.
	for (const QString & item : added) {
		const auto material = addedMaterials.find(item);
		// kept at its id under a name told apart from another of its name (told in the box)
		const RM::Material * atItsId = material == addedMaterials.end() ? nullptr : fresh.material(material->second.m_id);
		// At its id under a name the database tells apart, with the same values.
		const bool toldApart = atItsId != nullptr && RM::sameItem(*atItsId, material->second);
		// Otherwise the item must be equal to a new item of the files.
		if (!now.contains(item) && !toldApart && (material == addedMaterials.end()
									|| !keptUnderAnotherId(material->second, fresh, heldElsewhere)))
			fail("the item the second window added is missing after its close: " + item);
	}
	// Reopened for later steps of the walk.
	m_sharingWindow.reset(new RoomModelDialog);
	return NonEdit;
}


// Switches the calculation mode and saves; a fresh window then loads the saved file.
GuiWalk::Kind GuiWalk::switchModeThenSave() {
	logAction("switch the calculation mode, then Save");
	switchCalculationMode();
	if (!m_failure.isEmpty())
		return Edit;
	saveProject(false);
	return Edit;
}


GuiWalk::Kind GuiWalk::runShort() {
	// One to three days: 2 days end the run at 172800 s.
	const int days = 1 + pick(3);
	logAction(QString("run %1 day(s)").arg(days));
	m_longAction = true;
	// the run length is a setting of the project file that the window does not offer
	m_window->project()->m_simulationEndTime = days*86400.0;
	// a run refuses a project it cannot simulate (not saved yet, values out of its range)
	m_errorBoxExpected = true;
	QTest::mouseClick(m_window->buttonBar()->toolButtonUpdate, Qt::LeftButton);
	return Edit;
}


// Sets the equipment load to a constant 10000 and runs, which the program must refuse or simulate;
// afterwards restores the value the project held and the former schedule type with the keys.
GuiWalk::Kind GuiWalk::runBeyondTheModel() {
	logAction("equipment typed to a constant 10000 W/m2, then run");
	// the DIN 4108-2 rules lock the load pages: the user's own loads first
	if (QRadioButton * user = m_window->findChild<QRadioButton *>("radioButtonUserCalculation"))
		if (!user->isChecked() && showInputTab(RoomModelDialog::TabGeometry) && user->isEnabled())
			QTest::mouseClick(user, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(8, user->width()/2), user->height()/2));
	// The equipment tab; it stays locked in the DIN 4108-2 mode.
	if (!showInputTab(m_window->inputTabs()->indexOf(m_window->inputPage(RoomModelDialog::TabEquipment)))) {
		logAction("  the equipment tab is locked");
		return Edit;
	}
	QWidget * page = m_window->inputPage(RoomModelDialog::TabEquipment);
	QComboBox * type = page->findChild<QComboBox *>("comboBoxType");
	QLineEdit * constant = page->findChild<QLineEdit *>("lineEditConstantEdit");
	if (type == nullptr || constant == nullptr || !type->isEnabled()) {
		logAction("  no schedule type to choose");
		return Edit;
	}
	// Restored after the run.
	const int typeBefore = type->currentIndex();
	type->setFocus();
	// At most four steps up, to the first entry.
	for (int i = 0; i < 4 && type->currentIndex() > 0; ++i)
		QTest::keyClick(type, Qt::Key_Up);
	// The constant field shows for the first type only.
	if (!constant->isVisible() || !constant->isEnabled()) {
		logAction("  the constant field is not shown");
		return Edit;
	}
	// the value the project holds (the field may show a refused text, a paste of several lines)
	const double valueBefore = m_window->project()->m_userLoads.m_equipmentLoad.m_constantValue;
	// 17 significant digits give back the same double when read.
	const QString constantBefore = QtExt::formatUserNumber(valueBefore, 'g', 17);
	// Refusals of the typed value belong to this field.
	m_typedInto = constant;
	GuiTest::typeAndReturn(constant, "10000");
	// The run of the catalogue, with its error box expected.
	const Kind kind = runShort();
	// the load of no room stays out of the project: every later run would fail on it
	logAction(QString("  equipment back to '%1', schedule type %2").arg(constantBefore).arg(typeBefore));
	const int tab = m_window->inputTabs()->indexOf(m_window->inputPage(RoomModelDialog::TabEquipment));
	if (!showInputTab(tab) || !constant->isVisible() || !constant->isEnabled()) {
		logAction("  the constant field is not shown after the run");
		return kind;
	}
	// Typed back to the value the project held.
	GuiTest::typeAndReturn(constant, constantBefore);
	type->setFocus();
	// Down steps until the former index, at most four.
	for (int i = 0; i < 4 && type->currentIndex() < typeBefore; ++i)
		QTest::keyClick(type, Qt::Key_Down);
	return kind;
}


// Opens the report preview; the answer of the preview is drawn in answerReportPreview().
GuiWalk::Kind GuiWalk::reportPreview() {
	logAction("report preview");
	// the preview may write the report as PDF or print it: bounded like a run
	m_longAction = true;
	QTest::mouseClick(m_window->buttonBar()->toolButtonReport, Qt::LeftButton);
	return NonEdit;
}


// Opens About, the language switch or the Ctrl+E dialog and leaves it with Escape; none of them
// may change the project.
GuiWalk::Kind GuiWalk::openDialogThenEscape() {
	m_escapeDialogs = true;
	switch (pick(3)) {
		case 0:
			logAction("About, Esc");
			QTest::mouseClick(m_window->buttonBar()->toolButtonAbout, Qt::LeftButton);
			break;
		case 1:
			logAction("switch language, Esc");
			QTest::mouseClick(m_window->buttonBar()->toolButtonSwitchLanguage, Qt::LeftButton);
			break;
		default:
			logAction("Ctrl+E, Esc");
			GuiTest::controlKey(m_window.get(), Qt::Key_E);
			break;
	}
	return NonEdit;
}


// *** database pages, tabs, mode, New after Load, a surface left out ***

void GuiWalk::showDatabasePage(QToolButton * button) {
	// a click on the button of the page shown goes back to the room
	if (!button->isDown())
		QTest::mouseClick(button, Qt::LeftButton);
	// Lets the page switch settle before the caller reads the page.
	QApplication::processEvents();
}


// Shows the room page and the given input tab; true only when that tab is current afterwards.
bool GuiWalk::showInputTab(int tab) {
	QToolButton * room = m_window->buttonBar()->toolButtonEditRoom;
	// The room page holds the input tabs.
	if (!room->isDown())
		QTest::mouseClick(room, Qt::LeftButton);
	QTabBar * bar = m_window->inputTabs()->tabBar();
	// Out of range or disabled tabs are not clicked.
	if (tab < 0 || tab >= bar->count() || !bar->isTabEnabled(tab))
		return false;
	// A click on the current tab would change nothing.
	if (bar->currentIndex() != tab)
		QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
	QApplication::processEvents();
	return bar->currentIndex() == tab;
}


// Shows a database page and runs one of its commands: Add, Remove or, on the construction types
// page, Export on a picked item.
GuiWalk::Kind GuiWalk::databaseCommand() {
	ButtonBar * bar = m_window->buttonBar();
	QToolButton * buttons[] = { bar->toolButtonEditMaterials, bar->toolButtonEditConstructions,
								bar->toolButtonEditWindows, bar->toolButtonEditShadingTypes };
	const int p = pick(4);
	// Page 1 of 0 to 3 is the construction types, the only one with Export.
	const bool constructions = p == 1;
	// 0 Add, 1 Remove, 2 Export; Export is drawn on that page only.
	const int command = pick(constructions ? 3 : 2);
	const char * const names[] = { "Add", "Remove", "Export" };
	logAction(QString("database page %1: %2").arg(p + 1).arg(names[command]));
	showDatabasePage(buttons[p]);
	const QList<DBPageBase *> pages = visible<DBPageBase>();
	if (pages.isEmpty()) {
		logAction("  page not shown");
		return NonEdit;
	}
	DBPageBase * page = pages.first();
	if (command == 0) {
		QTest::mouseClick(page->addButton(), Qt::LeftButton);
		return Edit;
	}
	// Remove and Export act on the item the user picks: a user item mostly, a built-in one sometimes
	QTableView * table = page->tableView();
	const QAbstractItemModel * model = table->model();
	QList<int> rows;
	// 80 of 100 draws pick a user item; the others pick from all items.
	const bool userItems = chance(80);
	// Rows whose UserRole + 1 flag is set are left out when user items are wanted.
	for (int r = 0; r < model->rowCount(); ++r)
		if (!userItems || !model->index(r, 0).data(Qt::UserRole + 1).toBool())
			rows << r;
	if (rows.isEmpty()) {
		logAction(QString("  no %1 item").arg(userItems ? "user" : ""));
		return NonEdit;
	}
	// Column 2 of the row is clicked.
	const QModelIndex index = model->index(rows[pick(rows.size())], 2);
	table->scrollTo(index);
	QApplication::processEvents();
	logAction(QString("  pick row %1 '%2'").arg(index.row()).arg(index.data().toString()));
	QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(index).center());
	QApplication::processEvents();
	// A disabled Remove leaves the item alone.
	if (command == 1) {
		if (!page->removeButton()->isEnabled()) {
			logAction("  Remove disabled");
			return NonEdit;
		}
		QTest::mouseClick(page->removeButton(), Qt::LeftButton);
		return Edit;
	}
	// Export is a button of the page found by name.
	QPushButton * exportButton = page->findChild<QPushButton *>("pushButtonH6Export");
	if (exportButton == nullptr || !exportButton->isEnabled()) {
		logAction("  Export disabled");
		return NonEdit;
	}
	QTest::mouseClick(exportButton, Qt::LeftButton);
	// an export writes files beside the project, never into it or the database
	return NonEdit;
}


// After a construction type export, the message listing the files written must name at least one
// file in the export folder, or an error box must have come, and each named file must exist.
void GuiWalk::checkExportedFiles(int seenBefore, int errorBoxesBefore) {
	if (!m_failure.isEmpty() || m_exportFolder.isEmpty())
		return;
	// the message lists the files written: the construction file in quotes, a material file a line
	QStringList named;
	// Lines of the dialogs of this action.
	for (std::size_t i = std::size_t(seenBefore); i < m_driver.m_seen.size(); ++i)
		for (QString line : m_driver.m_seen[i].m_text.split('\n')) {
			const int at = line.indexOf(m_exportFolder);
			if (at < 0)
				continue;
			// The path starts at the export folder; a quote after it ends it.
			line = line.mid(at);
			const int quote = line.indexOf('\'');
			named << (quote < 0 ? line.trimmed() : line.left(quote));
		}
	// No file named and no error box: fail.
	if (named.isEmpty()) {
		if (m_errorBoxes == errorBoxesBefore)
			fail("the construction type export into " + m_exportFolder + " named no file written and no error");
		return;
	}
	// Each named file must be on disk.
	for (const QString & file : named)
		if (!QFileInfo(file).isFile()) {
			fail(QString("the construction type export names '%1', which does not exist").arg(file));
			return;
		}
	logAction(QString("  export wrote %1 file(s)").arg(named.size()));
}


// Clicks a random input tab, also a disabled one; a tab switch changes nothing.
GuiWalk::Kind GuiWalk::clickInputTab() {
	QTabBar * bar = m_window->inputTabs()->tabBar();
	const int tab = pick(bar->count());
	logAction(QString("input tab %1 '%2'%3").arg(tab).arg(bar->tabText(tab), bar->isTabEnabled(tab) ? "" : " (disabled)"));
	QToolButton * room = m_window->buttonBar()->toolButtonEditRoom;
	if (!room->isDown())
		QTest::mouseClick(room, Qt::LeftButton);
	QApplication::processEvents();
	// A disabled tab is clicked too: it must stay shut.
	QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
	return NonEdit;
}


// Clicks the calculation mode not checked on the geometry tab; in the DIN 4108-2 mode the seven
// input pages of the user-defined mode must be disabled, in the user-defined mode enabled.
GuiWalk::Kind GuiWalk::switchCalculationMode() {
	if (!showInputTab(0)) {
		logAction("calculation mode: the geometry tab cannot be shown");
		return NonEdit;
	}
	QRadioButton * din = m_window->findChild<QRadioButton *>("radioButtonDIN4108_2Calculation");
	QRadioButton * user = m_window->findChild<QRadioButton *>("radioButtonUserCalculation");
	if (din == nullptr || user == nullptr)
		return NonEdit;
	// The mode to switch to.
	QRadioButton * other = din->isChecked() ? user : din;
	logAction(QString("calculation mode: click %1%2").arg(other == din ? "DIN 4108-2" : "user-defined",
															  other->isEnabled() ? "" : " (disabled)"));
	QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier, QPoint(std::min(8, other->width()/2), other->height()/2));
	QApplication::processEvents();
	// The mode did not change: no check of the tabs.
	if (!other->isChecked())
		return Edit;
	// the pages the DIN 4108-2 mode sets itself are closed in it
	const bool dinMode = din->isChecked();
	const char * const pagesOfUserMode[] = {
		"HeatingModelInputWidget", "CoolingModelInputWidget", "MechanicalVentilationInputWidget",
		"NaturalVentilationModelInputWidget", "EquipmentLoadModelInputWidget", "OccupancyLoadModelInputWidget",
		"MoistureLoadInputWidget"
	};
	QTabWidget * tabs = m_window->inputTabs();
	// Each tab against each page class.
	for (int t = 0; t < tabs->count(); ++t)
		for (const char * name : pagesOfUserMode)
			if (tabs->widget(t)->inherits(name) && tabs->isTabEnabled(t) == dinMode) {
				fail(QString("in the %1 mode the tab '%2' is %3").arg(dinMode ? "DIN 4108-2" : "user-defined", tabs->tabText(t),
																	  dinMode ? "enabled" : "disabled"));
				return Edit;
			}
	return Edit;
}


// Loads an example, then New; the title must no longer name the file, and Save must offer an empty
// file name instead of the loaded one.
GuiWalk::Kind GuiWalk::newAfterLoad() {
	const QString path = m_examples[pick(m_examples.size())];
	const QString fileName = QFileInfo(path).fileName();
	logAction("Load " + fileName + ", then New");
	m_replacesProject = true;
	ButtonBar * bar = m_window->buttonBar();
	// The file dialog after the save question.
	if (queueSaveAnswer())
		m_driver.add(Driver::chooseFile(path));
	QTest::mouseClick(bar->toolButtonLoad, Qt::LeftButton);
	// Load cancelled or failed: nothing to check.
	if (m_window->project()->m_projectFilePath != path) {
		logAction("  not loaded");
		return Edit;
	}
	// Second save question, for New.
	const bool goOn = queueSaveAnswer();
	QTest::mouseClick(bar->toolButtonNew, Qt::LeftButton);
	// New cancelled: the loaded file stays.
	if (!goOn || !m_window->project()->m_projectFilePath.isEmpty()) {
		logAction("  New cancelled");
		return Edit;
	}
	m_freshCheck = AfterNew;
	const QString title = m_window->windowTitle();
	if (title.contains(fileName)) {
		fail(QString("after New that followed a Load of %1 the title still names the file: '%2'").arg(fileName, title));
		return Edit;
	}
	// Save offers a name for a new project's file: never the file loaded before
	if (!m_window->unkeptInput(true).isEmpty())
		m_driver.add(Driver::pressButton("Go on"));
	// Shared, so the inspection can write the name the dialog offers.
	std::shared_ptr<QString> offered(new QString);
	m_driver.add(Driver::inspectThen([offered](QWidget * w) {
		if (QLineEdit * edit = w->findChild<QLineEdit *>("fileNameEdit"))
			*offered = edit->text();
	}, Driver::reject()));
	logAction("  Save, file dialog cancelled");
	QTest::mouseClick(bar->toolButtonSave, Qt::LeftButton);
	// An empty name means no file name is offered.
	if (!offered->isEmpty())
		fail(QString("after New that followed a Load of %1 Save offers the file name '%2'").arg(fileName, *offered));
	return Edit;
}


// Looks in a dialog's texts for the surface left out: its name or "Id N", not followed by a digit,
// '.' or ','; a match before the run starts counts as naming it.
void GuiWalk::noteLeftOutSurfaceDialog(QWidget * w) {
	// The texts of a message box, or of all labels of another dialog.
	QString text;
	if (QMessageBox * box = qobject_cast<QMessageBox *>(w))
		text = box->text() + "\n" + box->informativeText() + "\n" + box->detailedText();
	else
		for (QLabel * label : w->findChildren<QLabel *>())
			text += label->text() + "\n";
	// the name the window gives the surface where Save leaves it out, or its Id as the table shows it
	const QString name = RM::RoomConstruction::surfaceName(unsigned(m_leftOutRun.m_surface), true);
	// "Id 1" does not match "Id 12" or "Id 1.5".
	const QRegularExpression named(QString("(?:%1|\\bId\\s*%2)(?![\\d.,])").arg(QRegularExpression::escape(name))
								   .arg(m_leftOutRun.m_surface), QRegularExpression::CaseInsensitiveOption);
	// After the start, naming no longer counts.
	if (m_leftOutRun.m_started || !text.contains(named))
		return;
	m_leftOutRun.m_named = true;
	logAction("  the dialog names " + name);
}


// Sets the construction of a random surface to none and runs; the run may start only after a
// question or refusal named the surface.
GuiWalk::Kind GuiWalk::runWithSurfaceLeftOut() {
	// Surfaces of the project, by index as the construction table shows them.
	const std::vector<RM::RoomConstruction> & surfaces = m_window->project()->m_constructions;
	QList<int> rows;
	// Only surfaces with a construction can be left out.
	for (std::size_t i = 0; i < surfaces.size(); ++i)
		if (surfaces[i].m_constructionId != 0)
			rows << int(i);
	if (rows.isEmpty()) {
		logAction("surface left out, Run: no surface with a construction");
		return NonEdit;
	}
	const int surface = rows[pick(rows.size())];
	logAction(QString("surface %1: construction none, Run").arg(surface));
	m_errorBoxExpected = true;
	QTableView * table = m_window->findChild<QTableView *>("tableViewConstruction");
	if (!showInputTab(0) || table == nullptr) {
		logAction("  the construction table cannot be shown");
		return NonEdit;
	}
	// The construction cell of the surface's row.
	QWidget * editor = GuiTest::openCellEditor(table, table->model()->index(surface, ConstructionTableModel::ColConstruction));
	QComboBox * combo = qobject_cast<QComboBox *>(editor);
	if (combo == nullptr) {
		logAction("  no construction editor: " + describe(editor));
		return Edit;
	}
	// the first entry is "none"
	QTest::keyClick(combo, Qt::Key_Home);
	QTest::keyClick(combo, Qt::Key_Return);
	QApplication::processEvents();
	// The table did not take the change: no run.
	if (std::size_t(surface) >= surfaces.size() || surfaces[std::size_t(surface)].m_constructionId != 0) {
		logAction("  the construction was kept");
		return Edit;
	}
	m_longAction = true;
	// a short run, as the run of the catalogue
	m_window->project()->m_simulationEndTime = 86400.0;
	m_leftOutRun.m_surface = surface;
	// Runs once, at the first start of the run, and records whether a dialog named the surface
	// before.
	const QMetaObject::Connection started = QObject::connect(m_window->runController(), &RunController::initialised,
															  m_window.get(), [this]() {
		if (m_leftOutRun.m_started)
			return;
		m_leftOutRun.m_started = true;
		m_leftOutRun.m_startedUnnamed = !m_leftOutRun.m_named;
	});
	QTest::mouseClick(m_window->buttonBar()->toolButtonUpdate, Qt::LeftButton);
	// Only during this run.
	QObject::disconnect(started);
	// Reset before the checks, so the next dialogs are no longer read for the surface.
	const LeftOutRun run = m_leftOutRun;
	m_leftOutRun = LeftOutRun();
	// Started with no dialog naming the surface: fail.
	if (run.m_startedUnnamed)
		fail(QString("Run started with surface %1 left out without a question or refusal naming it").arg(surface));
	else
		logAction(QString("  surface %1 %2, run %3").arg(surface).arg(run.m_named ? "named" : "not named")
				  .arg(run.m_started ? "started" : "not started"));
	return Edit;
}
