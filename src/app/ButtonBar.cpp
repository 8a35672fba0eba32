/*
 * Builds the vertical column of tool buttons beside the main window and handles its language
 * switch. The constructor lays out the buttons in a fixed order, separated by spacers and a
 * stretch. showCommands() then gives each button except the language switch a command's action,
 * which supplies its icon, tool tip, enabled state and click. The language button opens a menu
 * whose actions carry a language id; choosing one stores that id and tells the user, in the chosen
 * language, to restart.
 */
#include "ButtonBar.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QSpacerItem>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <QtExt_Directories.h>
#include <QtExt_LanguageHandler.h>

#include "ToolButtonHelpers.h"
#include "WindowCommands.h"

namespace {

/*! A button of the bar's look: 32 x 32 icon, auto-raise; what it shows comes from its command. */
QToolButton * addButton(QWidget * bar, QVBoxLayout * lay) {
	// The bar is the parent, so Qt deletes the button with it.
	QToolButton * btn = new QToolButton(bar);
	btn->setIconSize(QSize(32, 32));
	btn->setAutoRaise(true);
	lay->addWidget(btn);
	return btn;
}

// A fixed 20-pixel vertical gap that never grows; only the stretch added later takes spare height.
void addSpacer(QVBoxLayout * lay) {
	lay->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Preferred, QSizePolicy::Fixed));
}

} // namespace


ButtonBar::ButtonBar(QWidget * parent) :
	QWidget(parent)
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setMargin(4);

	toolButtonAbout = addButton(this, lay);
	toolButtonNew = addButton(this, lay);
	toolButtonLoad = addButton(this, lay);
	toolButtonSave = addButton(this, lay);
	addSpacer(lay);
	toolButtonUpdate = addButton(this, lay);
	toolButtonExport = addButton(this, lay);
	toolButtonReport = addButton(this, lay);
	addSpacer(lay);
	addSpacer(lay);
	toolButtonEditRoom = addButton(this, lay);
	toolButtonEditMaterials = addButton(this, lay);
	toolButtonEditConstructions = addButton(this, lay);
	toolButtonEditWindows = addButton(this, lay);
	toolButtonEditShadingTypes = addButton(this, lay);
	// Takes all spare height, which pushes the language and quit buttons to the bottom.
	lay->addStretch(1);
	toolButtonSwitchLanguage = addButton(this, lay);
	// Set here because this button has no command, and showCommands() leaves it untouched.
	setToolButtonIconAndToolTip(toolButtonSwitchLanguage, ":/gfx/switch_language_32x32.png", tr("Change currently used language."));
	toolButtonQuit = addButton(this, lay);

	m_languageMenu = new QMenu(this);
	QAction * english = m_languageMenu->addAction(QIcon(":/gfx/gb.png"), "English");
	// onLanguageActionTriggered() reads this id back; both menu actions share that one slot.
	english->setData("en");
	QAction * german = m_languageMenu->addAction(QIcon(":/gfx/de.png"), "Deutsch");
	german->setData("de");
	connect(english, &QAction::triggered, this, &ButtonBar::onLanguageActionTriggered);
	connect(german, &QAction::triggered, this, &ButtonBar::onLanguageActionTriggered);
	connect(toolButtonSwitchLanguage, &QToolButton::clicked, this, &ButtonBar::onToolButtonSwitchLanguageClicked);
}


void ButtonBar::showCommands(const WindowCommands & commands) {
	using C = WindowCommands;
	// toolButtonUpdate shows the Run command.
	const std::pair<C::Command, QToolButton *> buttons[] = {
		{ C::About, toolButtonAbout }, { C::New, toolButtonNew }, { C::Load, toolButtonLoad },
		{ C::Save, toolButtonSave }, { C::Run, toolButtonUpdate }, { C::ExportResults, toolButtonExport },
		{ C::Report, toolButtonReport }, { C::EditRoom, toolButtonEditRoom }, { C::EditMaterials, toolButtonEditMaterials },
		{ C::EditConstructions, toolButtonEditConstructions }, { C::EditWindows, toolButtonEditWindows },
		{ C::EditShadingTypes, toolButtonEditShadingTypes }, { C::Quit, toolButtonQuit }
	};
	for (const auto & b : buttons)
		b.second->setDefaultAction(commands.action(b.first));
}


void ButtonBar::onToolButtonSwitchLanguageClicked() {
	// Opens the menu at the button's top-left corner, mapped to screen coordinates.
	m_languageMenu->popup(toolButtonSwitchLanguage->mapToGlobal(QPoint(0, 0)));
}


void ButtonBar::onLanguageActionTriggered() {
	// sender() is null when the slot is called directly rather than by a signal, hence the check.
	QAction * action = qobject_cast<QAction *>(sender());
	if (action == nullptr)
		return;
	const QString langId = action->data().toString();
	QtExt::LanguageHandler::setLangId(langId);

	// the message appears in the newly chosen language
	QString title;
	QString text;
	QTranslator translator;
	// For "de" this loads "Caldoryne_de" from the translations folder; lookups use the "ButtonBar"
	// context.
	if (translator.load("Caldoryne_" + langId, QtExt::Directories::translationsDir())) {
		title = translator.translate("ButtonBar", "Language Changed");
		text = translator.translate("ButtonBar", "Please restart the program to activate the selected language!");
	}
	// English needs no translation file, so it uses the source text; any other failed load falls
	// back to tr(), which uses the language still running.
	if (title.isEmpty() || text.isEmpty()) {
		if (langId == "en") {
			title = "Language Changed";
			text = "Please restart the program to activate the selected language!";
		}
		else {
			title = tr("Language Changed");
			text = tr("Please restart the program to activate the selected language!");
		}
	}
	QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}
