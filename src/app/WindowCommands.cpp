#include "WindowCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace {

const char * const OBJECT_NAMES[WindowCommands::NUM_COMMANDS] = {
	"actionAbout", "actionNew", "actionLoad", "actionSave", "actionRun", "actionExportResults", "actionReport",
	"actionExportModel", "actionEditRoom", "actionEditMaterials", "actionEditConstructions", "actionEditWindows",
	"actionEditShadingTypes", "actionQuit"
};

} // namespace


WindowCommands::WindowCommands(QWidget * window, std::function<bool(Gate)> passGate) :
	QObject(window),
	m_passGate(std::move(passGate))
{
	for (int c = 0; c < NUM_COMMANDS; ++c) {
		QAction * a = new QAction(this);
		a->setObjectName(OBJECT_NAMES[c]);
		window->addAction(a);
		connect(a, &QAction::triggered, this, [this, c]() { trigger(Command(c)); });
		m_actions[c] = a;
	}
	enableCommands();
}


void WindowCommands::setSlot(Command command, std::function<void()> slot) {
	m_slots[command] = std::move(slot);
}


void WindowCommands::bindButton(Command command, QAbstractButton * button) {
	QAction * a = m_actions[command];
	connect(button, &QAbstractButton::clicked, a, &QAction::trigger);
	connect(a, &QAction::changed, button, [a, button]() { button->setEnabled(a->isEnabled()); });
	button->setEnabled(a->isEnabled());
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
