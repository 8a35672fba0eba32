#ifndef RefusedLookH
#define RefusedLookH

#include <QColor>
#include <QStringList>

class QWidget;

namespace GuiTest {

/*! Finds the refused look on the screen where the owner of refused input
	(QtExt::RefusedInput) holds no report for it. It looks at what the user sees, not at a flag
	the owner sets: a widget shows the look when its palette's Base or Window colour (set on it,
	not inherited from a parent that shows it) or its style sheet's background is a refused
	colour; a cell of an item view when its background brush is one. Hidden widgets count: a
	field shows its look again when its tab or type is chosen.

	A look is known when the owner has a report for the widget (for a line edit or a number
	spin box with the text it shows), for the spin box or combo box whose line edit it is, for
	the open cell editor it lies in, or for the cell of the view that editor or cell stands
	for. Fields that set how something is shown (RefusedInput::VIEW_SETTING, a graph's scale)
	are no input of the project and are never reported: left out.
*/
class RefusedLook {
public:
	/*! A colour of the refused look. The program paints it in more than one place ("#ff7777"
		in fields and cells, pure red in a table of the window type page); this is the one list
		of them as long as the owner of refused input holds no colour of its own. */
	static bool isRefusedColor(const QColor & color);
	/*! One line per widget or cell inside area (area included) that shows the refused look
		without a report: empty when the owner knows every look. */
	static QStringList unreported(const QWidget * area);
};

} // namespace GuiTest

#endif // RefusedLookH
