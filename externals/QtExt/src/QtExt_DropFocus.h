#ifndef QtExt_DropFocusH
#define QtExt_DropFocusH

#include <QObject>

class QWidget;

namespace QtExt {

/*! Gives an input field the focus before a drop or its context menu changes its text.

	A field takes its text when its edit ends (Return, the focus leaving it, or an action
	that commits the focused editor first). A text dropped onto a field without the focus, or
	changed through the context menu of a field without it, would be shown but never taken:
	no edit of that field ever ends. With the focus given first, such a text is an edit like
	a typed one, taken or refused (and named) by the same paths; the field that had the focus
	finishes its own edit as on a click elsewhere.

	One filter per application, installed by install(); every window with input fields calls
	it (repeated calls install nothing more).
*/
class DropFocus : public QObject {
	Q_OBJECT
public:
	/*! Installs the filter on the application once. */
	static void install();

	/*! The editable text field a drop or a context menu on w would change (w itself, the
		line edit of a spin box or combo box, a text edit's viewport); null for any other
		widget, a read-only or a disabled one. */
	static QWidget * textField(QWidget * w);

protected:
	bool eventFilter(QObject * watched, QEvent * event) override;

private:
	explicit DropFocus(QObject * parent);
};

} // namespace QtExt

#endif // QtExt_DropFocusH
