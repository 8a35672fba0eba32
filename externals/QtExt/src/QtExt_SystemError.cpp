/*
 * Translates the reasons the operating system gives for failed calls into the program's language.
 * A fixed table pairs errno values with their English wording, and QT_TRANSLATE_NOOP marks each
 * wording so Qt's translation tools collect it. text() looks a reason up by number, and
 * translated() looks it up by wording. A wording matches either the table's English or whatever
 * std::strerror returns in the current locale. inputFileText() recognises three English message
 * shapes, rebuilds them from translatable templates and passes the embedded reason of an open or
 * read failure through translated(); text that matches nothing comes back unchanged.
 */
#include "QtExt_SystemError.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QRegularExpression>

namespace QtExt {

namespace {

// One row of the lookup table: an errno value and the English text that serves as its translation
// key.
struct Known {
	int				m_err;
	/*! As the GNU C library words it in English, which is also Qt's wording. */
	const char *	m_text;
};

// EDQUOT and ESTALE are listed only where the platform's errno header defines them; the lookups
// below take the first row that matches.
const Known KNOWN[] = {
	{ EPERM,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Operation not permitted") },
	{ ENOENT,		QT_TRANSLATE_NOOP("QtExt::SystemError", "No such file or directory") },
	{ EINTR,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Interrupted system call") },
	{ EIO,			QT_TRANSLATE_NOOP("QtExt::SystemError", "Input/output error") },
	{ ENXIO,		QT_TRANSLATE_NOOP("QtExt::SystemError", "No such device or address") },
	{ EBADF,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Bad file descriptor") },
	{ EAGAIN,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Resource temporarily unavailable") },
	{ ENOMEM,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Cannot allocate memory") },
	{ EACCES,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Permission denied") },
	{ EBUSY,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Device or resource busy") },
	{ EEXIST,		QT_TRANSLATE_NOOP("QtExt::SystemError", "File exists") },
	{ EXDEV,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Invalid cross-device link") },
	{ ENODEV,		QT_TRANSLATE_NOOP("QtExt::SystemError", "No such device") },
	{ ENOTDIR,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Not a directory") },
	{ EISDIR,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Is a directory") },
	{ EINVAL,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Invalid argument") },
	{ ENFILE,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Too many open files in system") },
	{ EMFILE,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Too many open files") },
	{ ETXTBSY,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Text file busy") },
	{ EFBIG,		QT_TRANSLATE_NOOP("QtExt::SystemError", "File too large") },
	{ ENOSPC,		QT_TRANSLATE_NOOP("QtExt::SystemError", "No space left on device") },
	{ EROFS,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Read-only file system") },
	{ EMLINK,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Too many links") },
	{ ENAMETOOLONG,	QT_TRANSLATE_NOOP("QtExt::SystemError", "File name too long") },
	{ ENOLCK,		QT_TRANSLATE_NOOP("QtExt::SystemError", "No locks available") },
	{ ENOSYS,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Function not implemented") },
	{ ENOTEMPTY,	QT_TRANSLATE_NOOP("QtExt::SystemError", "Directory not empty") },
	{ ELOOP,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Too many levels of symbolic links") },
	{ EOPNOTSUPP,	QT_TRANSLATE_NOOP("QtExt::SystemError", "Operation not supported") },
#ifdef EDQUOT
	{ EDQUOT,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Disk quota exceeded") },
#endif
#ifdef ESTALE
	{ ESTALE,		QT_TRANSLATE_NOOP("QtExt::SystemError", "Stale file handle") },
#endif
};

// The C library's own wording for err, decoded from the local 8-bit encoding of the process's
// locale.
QString libraryText(int err) {
	return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace


// Linear search by number; a value without a row falls back to the library's untranslated wording.
QString SystemError::text(int err) {
	for (const Known & k : KNOWN)
		if (k.m_err == err)
			return QCoreApplication::translate("QtExt::SystemError", k.m_text);
	return libraryText(err);
}


// "Unknown error" is tested first because no errno row carries it.
QString SystemError::translated(const QString & reason) {
	// Qt's own word for a reason it does not know
	if (reason == QLatin1String("Unknown error"))
		return QCoreApplication::translate("QtExt::SystemError", "Unknown error");
	// Each row is compared with its English text and with the library's current text, so a reason
	// worded by a non-English C locale is still recognised; strerror is called again for every
	// row.
	for (const Known & k : KNOWN)
		if (reason == QLatin1String(k.m_text) || reason == libraryText(k.m_err))
			return QCoreApplication::translate("QtExt::SystemError", k.m_text);
	// No row matched, so the reason is returned unchanged rather than as an empty string.
	return reason;
}


// The patterns are static, so each is compiled once, and they are tried in order. Example: "cannot
// open 'a.txt': Permission denied" matches the third pattern with captures "open", "a.txt" and
// "Permission denied". The reason goes through translated(), and the result fills the translated
// template "cannot open '%1': %2".
QString SystemError::inputFileText(const QString & problem) {
	static const QRegularExpression kind("^'(.*)' is (a folder|a named pipe|a socket|a device|no regular file), "
										 "not a regular file$");
	static const QRegularExpression size("^'(.*)' holds (\\d+) MB, more than the (\\d+) MB such a file can have$");
	static const QRegularExpression failed("^cannot (open|read) '(.*)': (.*)$");
	QRegularExpressionMatch m = kind.match(problem);
	if (m.hasMatch()) {
		// This is the fallback wording for "no regular file" and for any kind not tested below.
		const char * text = QT_TRANSLATE_NOOP("QtExt::SystemError", "'%1' is no regular file");
		if (m.captured(2) == "a folder")
			text = QT_TRANSLATE_NOOP("QtExt::SystemError", "'%1' is a folder, not a regular file");
		else if (m.captured(2) == "a named pipe")
			text = QT_TRANSLATE_NOOP("QtExt::SystemError", "'%1' is a named pipe, not a regular file");
		else if (m.captured(2) == "a socket")
			text = QT_TRANSLATE_NOOP("QtExt::SystemError", "'%1' is a socket, not a regular file");
		else if (m.captured(2) == "a device")
			text = QT_TRANSLATE_NOOP("QtExt::SystemError", "'%1' is a device, not a regular file");
		// Capture 1 is the quoted name and fills %1.
		return QCoreApplication::translate("QtExt::SystemError", text).arg(m.captured(1));
	}
	m = size.match(problem);
	// The three-argument arg() fills %1 to %3 in one pass, so a name that itself contains "%2" is
	// not substituted a second time.
	if (m.hasMatch())
		return QCoreApplication::translate("QtExt::SystemError", "'%1' holds %2 MB, more than the %3 MB such a file can have")
				.arg(m.captured(1), m.captured(2), m.captured(3));
	m = failed.match(problem);
	if (m.hasMatch())
		return (m.captured(1) == "open" ? QCoreApplication::translate("QtExt::SystemError", "cannot open '%1': %2")
										: QCoreApplication::translate("QtExt::SystemError", "cannot read '%1': %2"))
				.arg(m.captured(2), translated(m.captured(3)));
	return problem;
}

} // namespace QtExt
