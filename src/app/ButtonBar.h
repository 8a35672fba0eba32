#ifndef ButtonBarH
#define ButtonBarH

#include <QWidget>

class QMenu;
class QToolButton;

class WindowCommands;

/*! The vertical column of tool buttons at the side of the main window. Each button but the
	language switch shows a command of the window (showCommands()): its icon, tool tip and
	enabled state, its click triggers it; the keys belong to the commands. The bar itself
	handles only the language switch, which stores the chosen language for the next start.
*/
class ButtonBar : public QWidget {
	Q_OBJECT
public:
	explicit ButtonBar(QWidget * parent);

	/*! Each button shows its command's action (QToolButton::setDefaultAction). */
	void showCommands(const WindowCommands & commands);

	QToolButton * toolButtonAbout;
	QToolButton * toolButtonNew;
	QToolButton * toolButtonSave;
	QToolButton * toolButtonLoad;
	QToolButton * toolButtonExport;
	QToolButton * toolButtonReport;
	QToolButton * toolButtonUpdate;
	QToolButton * toolButtonSwitchLanguage;
	QToolButton * toolButtonQuit;
	QToolButton * toolButtonEditRoom;
	QToolButton * toolButtonEditMaterials;
	QToolButton * toolButtonEditConstructions;
	QToolButton * toolButtonEditWindows;
	QToolButton * toolButtonEditShadingTypes;

	QMenu * m_languageMenu;

private slots:
	void onToolButtonSwitchLanguageClicked();
	void onLanguageActionTriggered();
};

#endif // ButtonBarH
