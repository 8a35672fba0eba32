#ifndef WindowCommandsH
#define WindowCommandsH

#include <functional>

#include <QObject>

class QAction;
class QWidget;

/*! The main window's commands, one action each, with its text, icon, tool tip and key; the
	tool buttons show their actions (QToolButton::setDefaultAction). A click and a key trigger
	the action; the action passes its gate (the focused editor's text taken, or the texts that
	the project would not keep named first) and then runs the command. Which commands are
	enabled is decided here only, from the run state and the results of the last run.
*/
class WindowCommands : public QObject {
	Q_OBJECT
public:
	enum Command {
		About,
		New,
		Load,
		Save,
		Run,
		ExportResults,
		Report,
		ExportModel,
		EditRoom,
		EditMaterials,
		EditConstructions,
		EditWindows,
		EditShadingTypes,
		Quit,
		NUM_COMMANDS
	};

	/*! What a command passes before it runs. */
	enum Gate {
		/*! The focused editor stores what the user typed but did not confirm. */
		CommitEdit,
		/*! Texts the fields and cells refused are named first; the user may go back to them. */
		AskUnkept,
		/*! As AskUnkept, with the surfaces and schedule values that Save does not keep. */
		AskUnkeptAndLeftOut,
		/*! As AskUnkept; surfaces without construction type then stop the command, named with
			a way to the first: the run and the model export would leave them out. */
		AskUnkeptRefuseLeftOut,
		/*! The command asks itself: the window's close, which the window system starts too. */
		OwnGate
	};

	/*! The actions are added to the window, so that their keys reach it; passGate passes a
		gate and tells whether the command goes on. */
	WindowCommands(QWidget * window, std::function<bool(Gate)> passGate);

	QAction * action(Command command) const { return m_actions[command]; }
	/*! What the command does once it passed its gate: the only way to it. */
	void setSlot(Command command, std::function<void()> slot);

	/*! The gate of the command now: the report describes the project as it is, like a run,
		unless results of a run are present. */
	Gate gate(Command command) const;

	/*! A run takes the project: the commands that read, replace or run it wait for its end. */
	void setRunning(bool running);
	/*! The last run left results to export and report. */
	void setResultsPresent(bool present);

private:
	void trigger(Command command);
	/*! The one place that enables and disables the commands. */
	void enableCommands();

	QAction *					m_actions[NUM_COMMANDS];
	std::function<void()>		m_slots[NUM_COMMANDS];
	std::function<bool(Gate)>	m_passGate;
	bool						m_running = false;
	bool						m_resultsPresent = false;
};

#endif // WindowCommandsH
