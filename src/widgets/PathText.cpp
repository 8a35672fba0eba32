#include "PathText.h"

namespace {

const QChar ZERO_WIDTH_SPACE(0x200B);
/*! Letters of a name without a break opportunity before one is given. */
const int LONGEST_RUN = 24;

} // namespace


QString PathText::breakable(const QString & path) {
	QString text;
	text.reserve(path.size() + path.size()/8);
	int run = 0;
	for (const QChar c : path) {
		// a surrogate pair stays together: its high half is never followed by a break
		if (run >= LONGEST_RUN && !c.isLowSurrogate() && !c.isSpace()) {
			text += ZERO_WIDTH_SPACE;
			run = 0;
		}
		text += c;
		++run;
		if (c == '/' || c == '\\' || c.isSpace()) {
			if (c == '/' || c == '\\')
				text += ZERO_WIDTH_SPACE;
			run = 0;
		}
	}
	return text;
}
