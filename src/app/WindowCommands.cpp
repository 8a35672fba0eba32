#include "WindowCommands.h"

#include <QAction>
#include <QIcon>
#include <QWidget>

namespace {

/*! What a command's action shows and its key. */
struct Look {
	const char *	m_objectName;
	const char *	m_text;
	/*! File below ":/gfx/"; nullptr: no icon (no button shows the command). */
	const char *	m_icon;
	/*! nullptr: the text. */
	const char *	m_toolTip;
	int				m_key;
};

const Look LOOKS[WindowCommands::NUM_COMMANDS] = {
	{ "actionAbout", QT_TRANSLATE_NOOP("WindowCommands", "About..."), "info_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Shows information about the program."), 0 },
	{ "actionNew", QT_TRANSLATE_NOOP("WindowCommands", "New"), "filenew_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Create a new default project (Ctrl + N)."), Qt::CTRL + Qt::Key_N },
	{ "actionLoad", QT_TRANSLATE_NOOP("WindowCommands", "Load..."), "fileopen_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Loads a project (Ctrl + O)."), Qt::CTRL + Qt::Key_O },
	{ "actionSave", QT_TRANSLATE_NOOP("WindowCommands", "Save..."), "filesave_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Saves current project (Ctrl + S)."), Qt::CTRL + Qt::Key_S },
	{ "actionRun", QT_TRANSLATE_NOOP("WindowCommands", "Run..."), "business_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Triggers a recalculation (Ctrl + R)."), Qt::CTRL + Qt::Key_R },
	{ "actionExportResults", QT_TRANSLATE_NOOP("WindowCommands", "Export results..."), "export_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Exports calculation results."), 0 },
	{ "actionReport", QT_TRANSLATE_NOOP("WindowCommands", "Report..."), "print_preview_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Generates calculation report (Alt + R)."), Qt::ALT + Qt::Key_R },
	{ "actionExportModel", QT_TRANSLATE_NOOP("WindowCommands", "Export model..."), nullptr, nullptr, Qt::CTRL + Qt::Key_E },
	{ "actionEditRoom", QT_TRANSLATE_NOOP("WindowCommands", "Edit room"), "edit_calculation_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Switches to room edit mode."), 0 },
	{ "actionEditMaterials", QT_TRANSLATE_NOOP("WindowCommands", "Edit materials"), "edit_materials_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Switches to material database edit mode."), 0 },
	{ "actionEditConstructions", QT_TRANSLATE_NOOP("WindowCommands", "Edit construction types"), "edit_constructions_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Switches to construction database edit mode."), 0 },
	{ "actionEditWindows", QT_TRANSLATE_NOOP("WindowCommands", "Edit window types"), "edit_windows_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Switches to window database edit mode."), 0 },
	{ "actionEditShadingTypes", QT_TRANSLATE_NOOP("WindowCommands", "Edit shading types"), "edit_shading_types_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Switches to shading type database edit mode."), 0 },
	{ "actionQuit", QT_TRANSLATE_NOOP("WindowCommands", "Quit"), "exit_32x32.png",
	  QT_TRANSLATE_NOOP("WindowCommands", "Closes the program (asks for saving confirmation first)."), 0 },
};

} // namespace


WindowCommands::WindowCommands(QWidget * window, std::function<bool(Gate)> passGate) :
	QObject(window),
	m_passGate(std::move(passGate))
{
	for (int c = 0; c < NUM_COMMANDS; ++c) {
		const Look & look = LOOKS[c];
		QAction * a = new QAction(tr(look.m_text), this);
		a->setObjectName(look.m_objectName);
		if (look.m_icon != nullptr)
			a->setIcon(QIcon(QString(":/gfx/") + look.m_icon));
		if (look.m_toolTip != nullptr)
			a->setToolTip(tr(look.m_toolTip));
		if (look.m_key != 0)
			a->setShortcut(QKeySequence(look.m_key));
		window->addAction(a);
		connect(a, &QAction::triggered, this, [this, c]() { trigger(Command(c)); });
		m_actions[c] = a;
	}
	enableCommands();
}


void WindowCommands::setSlot(Command command, std::function<void()> slot) {
	m_slots[command] = std::move(slot);
}


WindowCommands::Gate WindowCommands::gate(Command command) const {
	switch (command) {
		case New:
		case Load:
		case Save:
			return AskUnkeptAndLeftOut;
		// the run and the model export take the project as it is: a surface they would leave
		// out gives results of another room, so they refuse it
		case Run:
		case ExportModel:
			return AskUnkeptRefuseLeftOut;
		// without results the report shows the stored values of the project
		case Report:
			return m_resultsPresent ? CommitEdit : AskUnkept;
		case Quit:
			return OwnGate;
		default:
			return CommitEdit;
	}
}


void WindowCommands::setRunning(bool running) {
	m_running = running;
	enableCommands();
}


void WindowCommands::setResultsPresent(bool present) {
	m_resultsPresent = present;
	enableCommands();
}


void WindowCommands::trigger(Command command) {
	// a disabled command may still be triggered by code
	if (!m_actions[command]->isEnabled())
		return;
	if (m_passGate(gate(command)) && m_slots[command])
		m_slots[command]();
}


void WindowCommands::enableCommands() {
	// the slots run nested in a run, which processes events: nothing may read, replace or run the
	// project meanwhile; the pages, the databases, About and the close stay open
	for (Command c : { New, Load, Save, Run, Report, ExportModel })
		m_actions[c]->setEnabled(!m_running);
	m_actions[ExportResults]->setEnabled(!m_running && m_resultsPresent);
}
