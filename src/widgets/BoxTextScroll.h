#ifndef BoxTextScrollH
#define BoxTextScrollH

class QMessageBox;

/*! A message box whose text would make it taller than the screen shows its text in a scrolling
	area instead, so that its buttons stay on the screen. */
class BoxTextScroll {
public:
	/*! Call before the box is shown: a text taller than most of the screen's height is put into
		a scroll area of that height (the box's text() stays the whole text). */
	static void fitToScreen(QMessageBox & box);
	/*! The share of the screen's available height the text may take. */
	static constexpr double MOST_OF_SCREEN = 0.6;
};

#endif // BoxTextScrollH
