#ifndef QtExt_ValidatingLineEditH
#define QtExt_ValidatingLineEditH

#include <QLineEdit>

#include "QtExt_UserNumber.h"
#include "QtExt_ValidatingInputBase.h"

namespace QtExt {

/*! Numeric input field. Checks its text on every change against the range (or the
	installed validator); a refused text is reported to RefusedInput, which colours the
	background and shows the reason in the tool tip. Invalid text is never corrected; editingFinishedSuccessfully()
	is emitted only when editing ends on a valid value.

	A text the user typed that is refused is reported to RefusedInput until it is
	accepted, replaced by the program or no longer counts as typed.

	Numbers are read with the default locale and, failing that, with '.' as decimal
	point (parseUserNumber()). Under a locale grouping with '.', a text such as "1.000"
	is refused as ambiguous, with a tool tip naming both plain forms. Non-finite numbers
	("nan", "inf") are never valid.
*/
class ValidatingLineEdit : public QLineEdit, public ValidatingInputBase {
	Q_OBJECT
public:
	/*! Background of a valid and a read-only field; a refused text gets the look of
		RefusedInput. */
	static const char * const VALID_COLOR;
	static const char * const READONLY_COLOR;

	explicit ValidatingLineEdit(QWidget * parent = nullptr);
	~ValidatingLineEdit() override;

	/*! Parses the text into value; true when it is a finite number. No range test. */
	bool isValidNumber(double & value) const;
	/*! Validity of the current text: empty-input rule, parsing and range test. */
	bool isValid();

	/*! Gives widget the background color (a field's valid or read-only look; the refused
		look is given by RefusedInput only). For the fields beside number fields as well. */
	static void setBaseColor(QWidget * widget, const QColor & color);

	/*! Sets the text without emitting signals, then re-colours. A refused text the user
		typed stays (see setModified()). */
	void setText(const QString & text);
	/*! Writes value formatted, without emitting signals, then re-colours. */
	void setValue(double value);
	/*! Sets the read-only state, then re-colours. */
	void setReadOnly(bool readOnly);
	/*! Sets the enabled state, then re-colours. */
	void setEnabled(bool enabled);
	/*! Marks the text as typed by the user or not; a typed text that is refused is reported
		to RefusedInput, one that is no longer typed withdrawn. */
	void setModified(bool modified);

signals:
	/*! Editing ended with valid text. */
	void editingFinishedSuccessfully();

public slots:
	void onEditingFinished();
	void onTextChanged(const QString & text);

protected:
	void changeEvent(QEvent * event) override;

private:
	/*! Reads the text as the field's mode (integer or not) demands. */
	UserNumberStatus readNumber(double & value) const;
	/*! The look of the field; a refused text is reported to RefusedInput, which gives the
		refused look (a typed one named by the actions that would drop it). */
	void updateColor();
	/*! Why the text is refused: the reader's reason, else the range. */
	QString refusalReason() const;
};

} // namespace QtExt

#endif // QtExt_ValidatingLineEditH
