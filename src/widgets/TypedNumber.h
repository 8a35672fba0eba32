#ifndef TypedNumberH
#define TypedNumberH

#include <QString>

namespace QtExt {
	class ValidatingLineEdit;
}

/*! The one rule by which a number field of the input pages stores what the user typed.

	A field's text is stored when the user typed it (the field's modified flag: show() and every
	refresh clear it, an undo back to the shown text too) and the field accepts it (the number
	reader, range included), divided by the field's display factor (100 for a fraction shown in
	percent). The typed number is compared with the stored value, not with the field's display:
	12.3 typed over a stored 12.34 that a field of one decimal shows as "12.3" stores 12.3. A
	field that merely shows a rounded value and loses focus stores nothing. A refused text stays
	as typed (red) and the stored value is kept. Once the text is taken, a field with a fixed
	format (setFormat() other than 'a') shows the stored value in that format; a field in the
	automatic format keeps it as typed.
*/
class TypedNumber {
public:
	/*! Shows value times factor in the field's format; the text counts as not typed. A
		refused text the user typed stays (a refill after another edit must not wipe it). */
	static void show(QtExt::ValidatingLineEdit * edit, double value, double factor = 1);

	/*! Stores the typed number into value (in stored units: the number divided by factor).
		True only when that changed value; false, with value unchanged, when nothing was typed,
		the text is refused or it reads as the stored value itself. */
	static bool take(QtExt::ValidatingLineEdit * edit, double & value, double factor = 1);

	/*! The rule of take() without storing or showing: true, with number in stored units, when
		the user typed an accepted text (the flag is cleared then); the caller compares it with
		the stored value. For editors that format the stored value themselves. */
	static bool typed(QtExt::ValidatingLineEdit * edit, double & number, double factor = 1);

	/*! The text the field shows for the stored value: in its format; in the automatic format
		with six significant digits, or as many more as the stored value needs to read back. */
	static QString shownText(const QtExt::ValidatingLineEdit * edit, double value, double factor = 1);
};

#endif // TypedNumberH
