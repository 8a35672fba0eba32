#include "QtExt_SystemError.h"

#include <cerrno>
#include <cstring>

#include <QCoreApplication>

namespace QtExt {

namespace {

struct Known {
	int				m_err;
	/*! As the GNU C library words it in English, which is also Qt's wording. */
	const char *	m_text;
};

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

QString libraryText(int err) {
	return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace


QString SystemError::text(int err) {
	for (const Known & k : KNOWN)
		if (k.m_err == err)
			return QCoreApplication::translate("QtExt::SystemError", k.m_text);
	return libraryText(err);
}


QString SystemError::translated(const QString & reason) {
	// Qt's own word for a reason it does not know
	if (reason == QLatin1String("Unknown error"))
		return QCoreApplication::translate("QtExt::SystemError", "Unknown error");
	for (const Known & k : KNOWN)
		if (reason == QLatin1String(k.m_text) || reason == libraryText(k.m_err))
			return QCoreApplication::translate("QtExt::SystemError", k.m_text);
	return reason;
}

} // namespace QtExt
