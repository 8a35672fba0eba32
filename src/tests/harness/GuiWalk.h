#ifndef GuiWalkH
#define GuiWalkH

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "GuiTestHarness.h"

class QAbstractItemModel;
class QAbstractItemView;
class QLineEdit;
class QToolButton;
class QWidget;
class QwtPlotItem;
class ResultsWidget;
class RoomModelDialog;

/*! A seeded random walk through the whole main window: user actions drawn from a catalogue
	(navigate, select, type, wheel, paste, database items, project handling, runs, report),
	with the invariants checked after every action:
	- no fault-revealing Qt warning, no escaping exception, no dialog left open;
	- an action that is not an edit leaves the project XML and the user database files
	  byte-identical;
	- Save, Load and Save again give the same file;
	- the title's "*" is set exactly when what Save would write differs from the last
	  Load, New or Save;
	- no action hangs (bounds far above any machine's slowness, not a speed test);
	- every item model of the window passes QAbstractItemModelTester;
	- after a Load or New, what Save would write and the texts of every input field and table
	  cell equal those of a fresh window that read the same file, also after a switch to the
	  other calculation mode and back in both;
	- after a Save, a fresh window that loads the saved file shows the same texts, all but
	  those of the widgets the Save's question named;
	- a refused text the walk typed into a field or a table cell that keeps it is, after every
	  later action, still shown there, or a question named it before it went, or the action
	  typed into that field or table;
	- every number an input field or editable cell shows reads back through the number
	  reader;
	- no widget or table cell shows the refused look without a report of the owner of
	  refused input (RefusedLook: found on the screen, not from the owner's flags);
	- after New that follows a Load the title names no file and Save offers no file name;
	- a Run with a surface left out names the surface in a question or refusal before any
	  run starts;
	- a construction type export writes the files its message lists, into the folder chosen;
	- after a run that failed (and a Load or New) no plot item of the results page holds
	  samples of a run, the results export is off, and the report the Report button opens
	  holds no results;
	- the results page tells exactly while its run was made from other inputs than what Save
	  would write now (an edit since the run not undone), and after every edit that keeps or
	  makes it so, and every one that ends it, so does the report the Report button opens.
	The same seed plays the same actions, so a failure replays with its seed and action count.
*/
class GuiWalk {
public:
	/*! Command-line options of a long walk or a replay. */
	struct Options {
		unsigned int	m_seed = 1;
		int				m_actions = 300;
		/*! Written action by action (so that a crash leaves it); empty: no file. */
		QString			m_logFile;
		/*! A seed was given on the command line. */
		bool			m_replay = false;
		/*! The name of the only action to draw (a function of the catalogue, e.g.
			"runBeyondTheModel"); empty: every action. */
		QString			m_only;
	};

	/*! Takes "--seed S", "--actions N", and "--log FILE" out of the arguments. */
	static Options parseArguments(int & argc, char ** argv);
	/*! Options given on the command line (defaults when none). */
	static Options & commandLineOptions();
	/*! Registers the walk of the command-line options as the only test to run. */
	static void registerReplay();

	GuiWalk(const Options & options, const QString & workDir);
	~GuiWalk();

	/*! Plays the actions; stops at the first broken invariant. */
	void run();
	/*! Empty when every invariant held, else the seed, the action, what broke and the log. */
	QString failure() const { return m_failure; }
	/*! Actions played. */
	int actionsPlayed() const { return m_actionIndex; }
	/*! The walk's main window (null after an action closed it). */
	RoomModelDialog * window() const { return m_window.get(); }

	/*! Called from the message handler for every Qt message. */
	void onQtMessage(const QString & category, const QString & text);
	/*! Every action played, as logged (the walk's folder named "WALK"). */
	const QStringList & actionLog() const { return m_log; }
	/*! The log as text (also for the sanitizer's death callback). */
	QString logText() const;

	/*! The plot items of the results page that draw a run's results (not the climate's), by name. */
	static std::vector<std::pair<QString, const QwtPlotItem *>> resultItems(const ResultsWidget * w);
	/*! Samples a plot item holds (what it draws when shown). */
	static size_t dataSize(const QwtPlotItem * item);

private:
	/*! What an action was, for the "nothing behind the user's back" check. */
	enum Kind {
		Edit,
		NonEdit
	};
	/*! Snapshot of what the program would write: project XML and user database files. */
	struct Snapshot {
		QByteArray	m_project;
		QByteArray	m_database;
		bool operator==(const Snapshot & other) const {
			return m_project == other.m_project && m_database == other.m_database;
		}
	};

	void createWindow();
	void destroyWindow();
	/*! Fails the walk when the user database cannot be written into the scratch folder. */
	Snapshot snapshot();
	/*! The "*" in the title is set exactly when what Save would write differs from what
		the last Load, New or Save wrote or read. */
	void checkModifiedMark();
	void playOne();
	void checkAfterAction(Kind kind, bool editPending, const Snapshot & before, qint64 ms, qint64 bound);
	void fail(const QString & what);
	void logAction(const QString & line);
	/*! A line of the log file only, not of the action log that two plays of a seed compare: what
		depends on the timing of threads (a folder dialog's model). */
	void logTiming(const QString & line);
	void attachModelTesters();

	/*! What the fresh-window check compares after the current action. */
	enum FreshCheck {
		NoFreshCheck,
		AfterLoad,
		AfterNew,
		AfterSave
	};
	/*! After a Load, New or Save of the current action: a fresh window that reads the file
		(the default project for New) must show what the walk's window shows. */
	void checkAgainstFreshWindow();
	/*! Fails with the first differences of two windows' contents and texts; false then. */
	bool compareWindows(RoomModelDialog * fresh, const QString & when);
	/*! Switches the calculation mode to the other one, as a click on its radio button does;
		false when the buttons cannot be clicked. */
	static bool switchMode(RoomModelDialog * window);
	/*! The texts a user reads in the input pages' fields and table cells (rows included),
		keyed by the widget's place in the window. Entries of open cell editors and popups are
		left out: Load, New and Save close them. The database pages show the item the user
		picked, not the project: what the project uses of them is in its content. */
	static QMap<QString, QString> shownTexts(RoomModelDialog * window);
	/*! Both texts are the same number; for a derived value also when one is the other rounded
		to its decimals. */
	static bool sameNumberShown(const QString & a, const QString & b, bool derived);
	/*! Two tables shown alike: the same rows, each cell the same text or the same number (a
		cell keeps a number as typed, "1e3", a fresh window shows "1000"). */
	static bool sameCellsShown(const QString & a, const QString & b);
	/*! Closes popups and reports a modal dialog still open. */
	void closeLeftovers();
	/*! A refused text the walk typed is still shown, was named, or its field was typed into. */
	/*! A refused text typed earlier is still shown or was named by a question; typing into
		its table (now, or into an editor of it left open before) may replace it. */
	void checkRefusedTexts(int seenBefore, const QPointer<QWidget> & typedEditorOpenBefore);
	/*! Remembers the table whose editor was typed into and is still open after the action. */
	void keepTypedEditorOpen(const QPointer<QWidget> & before);
	/*! Every number shown in an input field or a visible editable cell reads back. */
	void checkNumbersReadBack();
	/*! The owner of refused input knows exactly the refused texts the window shows: every
		field holding a typed text it refuses and every cell marked refused has its report,
		and every report of a cell is shown there. */
	void checkRefusedTextsReported();

	/*! No widget or cell shows the refused look without the owner's report of it. */
	void checkRefusedLook();

	/*! What the results page and the report show belongs to the run they name: no results
		after a failed run, Load or New; the notice exactly while the inputs differ from the
		run's (see the class comment). */
	void checkResultsShown(Kind kind);
	/*! Opens the report through its command, when that asks nothing (no refused text, no
		edit still open): its notice of other inputs as expected, and no results when none
		are expected. */
	void checkReport(bool otherInputs, bool noResults);
	/*! The plot items of the results page that hold samples of a run. */
	static QStringList resultItemsWithData(RoomModelDialog * window);

	/*! Queues the answer to the save question that New or Load will ask of a modified
		project; false when the answer cancels the action. */
	bool queueSaveAnswer();

	// random helpers
	int pick(int n);
	bool chance(int percent);
	template <typename T> QList<T *> visible() const;
	static QString describe(const QWidget * w);

	// the dialog answers
	void answerDialog(QWidget * w);
	void answerFileDialog(QWidget * w);
	void answerRunDialog(QWidget * w);
	void answerReportPreview(QWidget * w);
	void answerMessageBox(QWidget * w);
	/*! The report's page setup: another orientation or paper now and then, OK or Cancel. */
	void answerPageSetup(QWidget * w);

	// the catalogue
	Kind navigatePage();
	Kind navigateTab();
	Kind selectCell();
	Kind doubleClickCell(bool thenEscape);
	Kind typeText();
	/*! Types a number text of the typed-number table into a field or a cell. */
	Kind typeNumber();
	/*! Fails when a refused number text typed into a number editor changed the project. */
	void checkRefusedNumber(QWidget * editor, const QString & text, const QByteArray & before);
	Kind wheel();
	Kind pickComboItem();
	/*! A click into a line edit and Tab out of it: a non-edit. */
	Kind clickIntoFieldAndTabOut();
	Kind clickButton();
	Kind pressEscape();
	Kind clickElsewhere();
	Kind paste();
	/*! Ctrl+V may change what the focused widget holds. */
	static bool takesText(const QWidget * w);
	Kind refresh();
	Kind newProject();
	Kind loadExample();
	Kind saveProject(bool cancel);
	Kind saveLoadRoundTrip();
	Kind closeWindow();
	Kind runShort();
	/*! The equipment's schedule typed to a constant 10000 W/m2 (which heats the room air
		beyond the model's range), then a run: it fails. The schedule's type and constant
		are typed back afterwards, so that later runs of the walk can succeed. */
	Kind runBeyondTheModel();
	Kind reportPreview();
	Kind openDialogThenEscape();
	/*! Add, Remove or (construction types) export on a database page. */
	Kind databaseCommand();
	/*! A click on a tab of the input pages' own tab bar. */
	Kind clickInputTab();
	/*! A click on the other calculation mode (user-defined or DIN 4108-2). */
	Kind switchCalculationMode();
	/*! Load, then New: the title and the Save dialog must forget the loaded file. */
	Kind newAfterLoad();
	/*! A surface's construction set to none, then Run. */
	Kind runWithSurfaceLeftOut();
	/*! A text (a number of the typed-number table or a random one) dropped onto a field, as a
		drag from another program ends; finished as a typed entry or left open. */
	Kind dropOntoField();
	/*! The annual kind of a schedule chosen and one of its paste buttons pressed with a text
		that fits its rule or breaks it (count, order, an hour twice): a refused paste leaves
		the schedule as it was. */
	Kind pasteIntoSchedule();
	/*! The calculation mode switched, then Save: a fresh window that loads the file compares
		in both modes. */
	Kind switchModeThenSave();
	/*! The results export into a folder of its own (the folder dialog answered), when there
		are results. */
	Kind exportResults();
	/*! The second window of sharesUserFolder() adds a material on its page and closes: the
		user files hold it then; it opens again. */
	Kind secondWindowEdits();
	/*! Shows the room page and its tab (clicks of the user); false when the tab is disabled. */
	bool showInputTab(int tab);
	/*! Shows the database page of the button (a click when another page is shown). */
	void showDatabasePage(QToolButton * button);
	/*! The files the export message names exist below the folder chosen. */
	void checkExportedFiles(int seenBefore, int errorBoxesBefore);
	/*! Notes a dialog of a run with a surface left out: does it name the surface? */
	void noteLeftOutSurfaceDialog(QWidget * w);

	/*! Typed finish of an entry: Return, Tab, Esc or a click elsewhere. */
	QString finishEntry();
	/*! Mouse click on a focusable widget that is neither a button nor w. */
	bool clickOtherThan(QWidget * w);
	QString randomText();
	bool saveTo(const QString & path);
	/*! The walk's copy of a bundled project. */
	QString examplePath(const char * example) const;
	void writeDistinctHoursExample();

	/*! Seeds that keep a second, idle window open on the same user data folder. */
	bool sharesUserFolder() const { return m_options.m_seed % 3 == 0; }
	/*! After a close of the walk's window: the second window closes too, the user files must
		hold every user item the walk's window held (held), then the second window opens again. */
	void checkUserItemsAfterClose(const QStringList & held);

	Options								m_options;
	QString								m_workDir;
	/*! The projects Load opens. */
	QStringList							m_examples;
	std::mt19937						m_rng;
	std::unique_ptr<RoomModelDialog>	m_window;
	/*! The idle second window of sharesUserFolder(). */
	std::unique_ptr<RoomModelDialog>	m_sharingWindow;
	GuiTest::ModalDialogDriver			m_driver;
	QStringList							m_log;
	QFile								m_logFile;
	QString								m_failure;
	/*! Warnings of the current action that reveal faults. */
	QStringList							m_badMessages;
	/*! Widget of the last edit that may still commit when it loses the focus. */
	QPointer<QWidget>					m_pendingEdit;
	/*! The table whose cell editor the walk typed into and which is still open. */
	QPointer<QWidget>					m_typedEditorOpenIn;
	/*! The action may take a new clean state (Load, New, Save, close). */
	bool								m_replacesProject = false;
	/*! What Save would write after the last Load, New or Save, as seen in a clean state. */
	QByteArray							m_cleanContent;
	bool								m_cleanKnown = false;
	/*! Dialogs of the current action are closed with Esc. */
	bool								m_escapeDialogs = false;
	/*! The current action leaves an entry that commits when the focus leaves it. */
	bool								m_leavesEditOpen = false;
	int									m_actionIndex = 0;
	int									m_fileCounter = 0;
	/*! Error boxes answered so far: a paste that shows one was refused. */
	int									m_errorBoxes = 0;
	/*! The current action may be refused with an error box (a paste, a run); any other
		error box fails the walk. */
	bool								m_errorBoxExpected = false;
	/*! A long action (run, window restart) was played: the longer bound holds. */
	bool								m_longAction = false;
	/*! The fresh-window check of the current action and the file it reads. */
	FreshCheck							m_freshCheck = NoFreshCheck;
	QString								m_freshCheckFile;
	/*! Places of the widgets the Save's question named: left out of the comparison. */
	QStringList							m_freshSkip;
	/*! A refused text the walk typed into a field. */
	struct RefusedTyped {
		QPointer<QLineEdit>		m_field;
		QString					m_text;
		QString					m_place;
		/*! A table cell that keeps the refused text (marked with its reason); else the field. */
		QPointer<QAbstractItemView>	m_view;
		QPersistentModelIndex	m_cell;
		int						m_column = -1;
	};
	std::vector<RefusedTyped>			m_refusedTyped;
	/*! The widget the current action typed or pasted into. */
	QPointer<QWidget>					m_typedInto;
	/*! The folder the last folder dialog was answered with (a results export); empty: none. */
	QString								m_resultsExportFolder;
	/*! The folder the current action's construction type export writes into; empty: none. */
	QString								m_exportFolder;
	/*! The run with a surface left out of the current action. */
	struct LeftOutRun {
		/*! The surface's row; -1: no such run in this action. */
		int			m_surface = -1;
		/*! A dialog named the surface (before a run started). */
		bool		m_named = false;
		/*! A run started, and whether a dialog had named the surface before. */
		bool		m_started = false;
		bool		m_startedUnnamed = false;
	};
	LeftOutRun							m_leftOutRun;
	/*! The model the results page was last seen with: another one means a run, a Load or New. */
	const void *						m_shownModel = nullptr;
	/*! A run was initialised during the current action, from this content. */
	bool								m_runStarted = false;
	QByteArray							m_runStartContent;
	/*! What Save would have written at the start of the run whose results are shown. */
	QByteArray							m_runInputs;
	bool								m_runInputsKnown = false;
	/*! The results shown were of other inputs after the last action. */
	bool								m_otherInputsBefore = false;
	/*! Reports opened by the checks, and those that could not be opened without a question. */
	int									m_reportChecks = 0;
	int									m_reportChecksSkipped = 0;
};

#endif // GuiWalkH
