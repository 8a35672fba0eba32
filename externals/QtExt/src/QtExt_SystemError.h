#ifndef QtExt_SystemErrorH
#define QtExt_SystemErrorH

#include <QString>

namespace QtExt {

/*! The reason the operating system gives for a failed call, in the program's language. The C
	library words it in the language of the process's locale (mostly English), whatever language
	the window speaks; the reasons a file write meets (no permission, a full disk, a name too
	long, a read-only file system) are translated here. */
class SystemError {
public:
	/*! The text of errno value err: translated where known, else the C library's. */
	static QString text(int err);

	/*! reason as Qt or the C library worded a system error (QFile::errorString()) in the program's
		language where it is the text of a known errno value; any other text is returned as it is. */
	static QString translated(const QString & reason);

	/*! problem as the base library's reader of input files words it (a folder, pipe or device at
		the name, a file too large, one that cannot be opened or read) in the program's language;
		any other text is returned as it is. */
	static QString inputFileText(const QString & problem);
};

} // namespace QtExt

#endif // QtExt_SystemErrorH
