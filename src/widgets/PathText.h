#ifndef PathTextH
#define PathTextH

#include <QString>

/*! A file or folder name as a box's text shows it. */
class PathText {
public:
	/*! The name with break opportunities (zero-width spaces) after every folder separator and
		inside long names, so that a word-wrapped box shows the whole of it on several lines
		instead of cutting it at its width; it reads as it is. */
	static QString breakable(const QString & path);
};

#endif // PathTextH
