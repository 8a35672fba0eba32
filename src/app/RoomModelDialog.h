#ifndef RoomModelDialogH
#define RoomModelDialogH

#include <map>
#include <memory>
#include <vector>

#include <QWidget>

#include "LockWaitDialog.h"
#include "ProjectDocument.h"
#include "WindowCommands.h"

class QLabel;
class QPushButton;
class QProgressBar;
class QStackedLayout;
class QScrollArea;
class QTabWidget;
class QToolButton;

class AboutDialog;
class AdvancedSettingsInputWidget;
class ButtonBar;
class CalculationInputWidget;
class ConstructionDBWidget;
class CoolingModelInputWidget;
class EquipmentLoadModelInputWidget;
class HeatingModelInputWidget;
class MaterialDBWidget;
class MechanicalVentilationInputWidget;
class MoistureLoadInputWidget;
class NaturalVentilationModelInputWidget;
class OccupancyLoadModelInputWidget;
class UnkeptInput;
class RunController;
class ResultsWidget;
class ShadingControlModelInputWidget;
class ShadingDBWidget;
class WindowDBWidget;

namespace Ui {
	class RoomModelDialog;
}

namespace RM {
	class CaldoryneModelInterface;
	class Climate;
	class Database;
	class Room;
}

namespace QtExt {
	class AutoUpdater;
	class ValidatingLineEdit;
}

/*! The application's one top-level window. It shows the project document (room, database,
	climate; its Load, New and Save and the "*" of a modified project) and the last run of
	the run controller. The ten input pages are tabs above the results; the database pages
	share a page stack with them; the button bar stands at the right.
*/
class RoomModelDialog : public QWidget {
	Q_OBJECT
public:
	/*! Tab positions of the input pages at construction. */
	enum InputTab {
		TabGeometry,
		TabHeating,
		TabCooling,
		TabMechanicalVentilation,
		TabInfiltration,
		TabEquipment,
		TabOccupancy,
		TabShadingControl,
		TabMoistureLoads,
		TabAdvancedSettings,
		NUM_TABS
	};

	/*! Pages of the page stack. */
	enum Page {
		PageRoom,
		PageMaterials,
		PageConstructions,
		PageWindows,
		PageShadingTypes
	};

	/*! Reads the databases (throws BVX::Exception when that fails), builds the pages,
		reopens the last project and starts the silent update check. */
	explicit RoomModelDialog(QWidget * parent = nullptr);
	~RoomModelDialog() override;

	/*! URL of the update-information file; empty skips the check. Tests point it at a
		local server before the window is built. */
	static void setUpdateInfoUrl(const QString & url);

	/*! Every input page refreshes its form from the project. */
	void updateInputWidgets();

	/*! Reads a project file; silent suppresses every message box. True on success. */
	bool loadProject(const QString & fileName, bool silent);
	/*! Loads the project named on the command line, with message boxes on failure. */
	void loadProjectFromCommandLine(const QString & fileName);

	/*! Runs the edited project; true when the integration and the post-processing succeeded. */
	bool runSimulation();


	/*! The edited project. */
	RM::Room * project() { return m_project; }
	/*! What Save would write differs from the last Load, New or successful Save. */
	bool isProjectModified() const;
	ProjectDocument * document() { return m_document.get(); }
	RM::Database * database() { return m_db; }
	RM::Climate * climate() { return m_climate; }
	ButtonBar * buttonBar() { return m_buttonBar; }
	/*! The window's commands: their actions, gates and enabled states. */
	WindowCommands * commands() { return m_commands; }
	/*! Model interface of the last run (an empty one before the first run). */
	RM::CaldoryneModelInterface * model();
	/*! Runs the project; the last run and its progress. */
	RunController * runController() { return m_runController.get(); }
	/*! The folder the folder dialog of the last results export answered (where it wrote). */
	const QString & lastDirectory() const { return m_lastDirectory; }
	QProgressBar * progressBar() { return m_progressBar; }
	/*! Path of the external solver started by the model export (default: beside the program). */
	static void setSolverExecutable(const QString & path);
	static QString solverExecutable();
	QTabWidget * inputTabs() { return m_inputTabs; }
	ResultsWidget * resultsWidget() { return m_resultsWidget; }
	QStackedLayout * pageStack() { return m_pageStack; }
	/*! What Save would not keep: refused texts in the fields, table cells and open cell
		editors of the input and database pages, and, with rows, the surfaces Save leaves
		out. Save, run, close, New and Load name it first. */
	UnkeptInput unkeptInput(bool rows) const;
	/*! Input page shown at the given position of the tab order at construction. */
	QWidget * inputPage(InputTab tab) const;

public slots:
	void initialResize();
	void onOutputUpdatedNeeded();
	void updateShadingControl(int shadingControlType);
	void onLoadsChanged();
	/*! The pages show the mode the document switched to. */
	void onCalculationModeChanged(bool isDIN);
	void onEnableMoistureBalanceInputs(bool enable);
	void onUpdateInfoRetrieved(int result, QString newVersion);

private slots:
	// the commands: only their actions (commands()) run them, once they passed their gates
	void onAbout();
	void onNewProject();
	void onLoadProject();
	void onSaveProject();
	void onRun();
	void onExportResults();
	void onReport();
	void onExportModel();
	void onEditRoom();
	void onEditMaterials();
	void onEditConstructions();
	void onEditWindows();
	void onEditShadingTypes();
	void onQuit();

protected:
	/*! Accepts Escape and every other key without doing anything. */
	void keyPressEvent(QKeyEvent * event) override;
	void closeEvent(QCloseEvent * event) override;
	/*! Input events of the whole program schedule the comparison of the modified mark. */
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	/*! Throws when a built-in database file is missing. */
	void checkBuiltinDatabaseFiles() const;
	void createInputPages();
	/*! Enables or disables the tabs of the load models (DIN 4108-2 mode: rules in their place). */
	void enableLoadTabs(bool enable);
	/*! Why the load tabs are locked in the DIN 4108-2 mode. */
	static QString dinLockText();
	void createButtonBar();
	/*! One action per command, behind the buttons and the keys. */
	void createCommands();
	/*! Passes the gate of a command; true when the command goes on. */
	bool passGate(WindowCommands::Gate gate);
	bool passGateOf(WindowCommands::Gate gate);
	void createPageStack();
	/*! Page 0 with Edit room down, or a database page toggled by its button. */
	void showRoomPage();
	void toggleDatabasePage(Page page, QToolButton * button);
	/*! Every button of the four database pages up except the given one. */
	void raiseDatabaseButtons(QToolButton * except);
	/*! Reopens "LastOpenedProject" silently, else starts with the default project. */
	void reopenLastProject();
	void setWindowTitleForProject();
	/*! Outcome of the Save procedure. */
	enum SaveResult {
		Saved,
		SaveCancelled,
		SaveFailed
	};
	/*! The Save procedure: file dialog, ".bak" copy, write. */
	SaveResult saveProject(bool askUnkept = true);
	/*! Save dialog with the default suffix; empty when cancelled. newFile: no file was at the
		name when it was chosen. */
	QString askSaveFileName(bool & newFile);
	/*! Writes the project; a file in use or a lock the file system refuses is asked about
		(Retry / Cancel, Save without the lock / Cancel) and returned when the user cancels. */
	ProjectDocument::WriteResult writeProject(const QString & fileName, QString & reason, bool overwrite, bool newFile);
	/*! Writes the user databases; false when that failed and the user chose to stay. */
	bool writeUserDatabase();
	/*! Save question of Load, New and close, asked only for a modified project; false when
		the user cancels, or chose Save and the save did not happen. */
	bool askSaveProject();
	/*! Makes the focused editor store what the user typed but did not confirm yet. */
	void commitPendingEdit();
	/*! Names what Save would not keep (unkeptInput()) and commits the focused editor; true
		when there is nothing or the user goes on, false when the user goes back to it
		(its page shown, the field or cell focused). The refused texts stay until the action
		goes on past its own questions and dialogs (dropNamedTexts()); within one command they
		are named once. */
	bool goOnDespiteUnkeptInput(bool rows);
	/*! The refused texts the user went on past are dropped: the action goes on. Their fields
		and cells show the stored values again. Nothing when none was named. */
	void dropNamedTexts();
	/*! What unkeptInput() holds, with or without the refused texts. */
	UnkeptInput collectUnkeptInput(bool texts, bool rows) const;
	/*! The folder of the last file, with the project's file name when it has one. */
	QString saveDialogStart() const;
	/*! Refuses a command that would leave the surfaces without construction type out (run,
		model export): names each, and offers the way to the first one's construction cell.
		True when it refused. */
	bool refuseSurfacesLeftOut();
	/*! The input pages (also those off the tab bar) and the database pages. */
	std::vector<QWidget *> editPages() const;
	/*! The user can show the page now: a database page, or an input page on an enabled tab. */
	bool isReachable(QWidget * page) const;
	/*! The pages that held the dropped texts show the stored values again. */
	void showStoredValues(const UnkeptInput & dropped);
	/*! Shows the input or database page. */
	void showPageOf(QWidget * page);
	/*! Fresh default project on the room page. */
	void newProject();
	/*! Pages, database tables and results after Load or New replaced the project's content. */
	void showReplacedProject(bool silent);
	/*! A location the refresh replaced: logged, and told in a box unless silent. */
	void tellReplacedLocation(bool silent);
	/*! Names above the tabs the items the last Load added as copies; hidden when there are none. */
	void tellAddedCopies();
	/*! Names above the tabs the values the last Load corrected (the reading rules of stored
		files); hidden when there are none. */
	void tellReadCorrections();
	/*! Shows what the last Load or Save found of writes a kill cut, and the way to set a record aside. */
	void tellRecovery();
	/*! Names above the tabs the series that do not cover the run, as the document has them
		now; logs those it did not show before. */
	void showHeldSeries();
	/*! The input tabs ask for the least size of the page shown only: a narrow page does not
		scroll because another one is wide. */
	void fitTabsToCurrentPage();
	/*! The database pages list the tables anew (after a Load, New or entries other windows wrote). */
	void resetDatabasePages();
	/*! Forgets the last run (a run of the project before Load or New): empty model,
		results page without results, result export off. */
	void discardResults();
	/*! The results page's outdoor data: of the climate the run shown read, or without results
		of the project's location. */
	void showClimateOfResults();
	void startUpdateCheck(int interactive);

	/*! Deletes the model objects and the form the window owns (destructor, failed constructor). */
	void freeOwnedObjects();

	Ui::RoomModelDialog *						m_ui;
	/*! Room, database and climate the pages point into; their Load, New and Save. */
	std::unique_ptr<ProjectDocument>			m_document;
	/*! Shown while a read or write of the user files waits for another window's lock. */
	std::unique_ptr<LockWaitDialog>				m_lockWait;
	ButtonBar *									m_buttonBar;
	CalculationInputWidget *					m_calculationInputWidget;
	HeatingModelInputWidget *					m_heatingModelInputWidget;
	CoolingModelInputWidget *					m_coolingModelInputWidget;
	MechanicalVentilationInputWidget *			m_mechanicalVentilationInputWidget;
	NaturalVentilationModelInputWidget *		m_naturalVentilationModelInputWidget;
	EquipmentLoadModelInputWidget *				m_equipmentLoadModelInputWidget;
	OccupancyLoadModelInputWidget *				m_occupancyLoadModelInputWidget;
	MoistureLoadInputWidget *					m_moistureLoadInputWidget;
	ShadingControlModelInputWidget *			m_shadingControlModelInputWidget;
	AdvancedSettingsInputWidget *				m_advancedSettingsInputWidget;
	QProgressBar *								m_progressBar;
	ResultsWidget *								m_resultsWidget;
	/*! The document's database, climate and room. */
	RM::Database *								m_db;
	RM::Climate *								m_climate;
	RM::Room *									m_project;
	/*! Run, its progress and failures, the last run's model and result files. */
	std::unique_ptr<RunController>				m_runController;
	QStackedLayout *							m_pageStack;
	QTabWidget *								m_inputTabs;
	/*! Holds the input tabs: scrolls sideways when the window is narrower than the page. */
	QScrollArea *								m_inputTabsArea = nullptr;
	AboutDialog *								m_aboutDialog;
	MaterialDBWidget *							m_materialDBWidget;
	ConstructionDBWidget *						m_constructionDBWidget;
	WindowDBWidget *							m_windowDBWidget;
	ShadingDBWidget *							m_shadingDBWidget;
	QString										m_lastDirectory;
	QtExt::AutoUpdater *						m_updater;
	/*! The commands of the buttons and keys. */
	WindowCommands *							m_commands = nullptr;
	/*! Input page -> index of its tab at construction. */
	std::map<QWidget *, int>					m_tabIndexMap;
	/*! Above the tabs while the DIN 4108-2 mode locks the load tabs. */
	QLabel *									m_dinLockLabel;
	/*! Above the tabs after a Load that added items as copies. */
	QLabel *									m_copiesLabel = nullptr;
	/*! Above the tabs after a Load that corrected values of the file. */
	QLabel *									m_correctionsLabel = nullptr;
	QLabel *									m_recoveryLabel = nullptr;
	/*! What the project file's embedded items hold that this version does not read (Save leaves it out). */
	QLabel *									m_unknownPartsLabel = nullptr;
	/*! Beside the recovery label while it tells records of writes left beside the project. */
	QPushButton *								m_setAsideButton = nullptr;
	QLabel *									m_heldSeriesLabel = nullptr;
	/*! The notes the label shows (logged when they came). */
	QStringList									m_heldSeriesShown;
	/*! The user went on past the refused texts named in the running command; they are
		dropped once it goes on (dropNamedTexts()), kept when it stops. */
	bool										m_textsNamed = false;
};

#endif // RoomModelDialogH
