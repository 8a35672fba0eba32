#ifndef QtExt_PermissionsNotKeptH
#define QtExt_PermissionsNotKeptH

#include <cerrno>

#include <QtExt_WholeFileWriter.h>

namespace QtExt {

/*! A file system that keeps no permissions (FAT through FUSE, a share that refuses chmod):
	while the object lives, the call that gives a new file the permissions of the one it
	replaces fails with err. calls() counts the refusals, so that a test knows it got there. */
class PermissionsNotKept {
public:
	explicit PermissionsNotKept(int err) {
		m_old = WholeFileWriter::permissionCall;
		s_errno = err;
		s_calls = 0;
		WholeFileWriter::permissionCall = refuse;
	}
	~PermissionsNotKept() { WholeFileWriter::permissionCall = m_old; }
	PermissionsNotKept(const PermissionsNotKept &) = delete;
	PermissionsNotKept & operator=(const PermissionsNotKept &) = delete;

	static int calls() { return s_calls; }

private:
	static int refuse(int, unsigned int) {
		++s_calls;
		errno = s_errno;
		return -1;
	}
	static inline int	s_errno = 0;
	static inline int	s_calls = 0;
	int (*m_old)(int, unsigned int) = nullptr;
};

} // namespace QtExt

#endif // QtExt_PermissionsNotKeptH
