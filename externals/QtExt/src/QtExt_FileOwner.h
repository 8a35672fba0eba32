#ifndef QtExt_FileOwnerH
#define QtExt_FileOwnerH

#include <QString>

namespace QtExt {

/*! The one rule on whose files the program acts on unasked. What it finds in a folder that others
	may write into (a shared folder, one with the sticky bit) and would carry out or remove by
	itself: the journal of a set, a kept version, a temporary, a staging folder and all in it, the
	record of the files an export or run wrote. Such an entry counts only where it belongs to the
	user the program runs as; another user's is left as it is and told with its owner. Its content
	proves nothing: whoever planted it could read what it names. */
class FileOwner {
public:
	/*! Whether uid is the user the program runs as. */
	static bool isOwn(unsigned int uid);

	/*! Empty where the entry at path (a link itself, never its target) belongs to the user the
		program runs as, or where nothing is there; otherwise why it does not count, naming path
		and its owner. */
	static QString otherOwnerOf(const QString & path);

	/*! As otherOwnerOf(), for path and every entry below it (links not followed): the first entry
		of another user found. */
	static QString otherOwnerIn(const QString & path);

	/*! The text that tells path belongs to uid, not to the user the program runs as; empty where
		uid is that user. For what was opened and checked by its descriptor. */
	static QString otherOwnerText(const QString & path, unsigned int uid);
};

} // namespace QtExt

#endif // QtExt_FileOwnerH
