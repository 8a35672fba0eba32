#ifndef QtExt_FailingRecoveryStepH
#define QtExt_FailingRecoveryStepH

#include <cerrno>
#include <cstdio>

#include <unistd.h>

#include "QtExt_WholeFileWriter.h"

namespace QtExt {

/*! While it lives, the recoveries' renames and removals are counted; the one numbered failRename
	of the renames (failUnlink of the removals) fails, as on a file system that turned read-only.
	0 fails none and only counts. */
struct FailingRecoveryStep {
	static inline int s_renames = 0;
	static inline int s_unlinks = 0;
	static inline int s_failRename = 0;
	static inline int s_failUnlink = 0;
	static int rename(const char * from, const char * to) {
		if (++s_renames == s_failRename) {
			errno = EIO;
			return -1;
		}
		return std::rename(from, to);
	}
	static int unlink(const char * path) {
		if (++s_unlinks == s_failUnlink) {
			errno = EROFS;
			return -1;
		}
		return ::unlink(path);
	}
	FailingRecoveryStep(int failRename, int failUnlink) {
		s_renames = s_unlinks = 0;
		s_failRename = failRename;
		s_failUnlink = failUnlink;
		WholeFileWriter::recoveryRenameCall = &FailingRecoveryStep::rename;
		WholeFileWriter::recoveryUnlinkCall = &FailingRecoveryStep::unlink;
	}
	~FailingRecoveryStep() {
		WholeFileWriter::recoveryRenameCall = std::rename;
		WholeFileWriter::recoveryUnlinkCall = ::unlink;
	}
	FailingRecoveryStep(const FailingRecoveryStep &) = delete;
	FailingRecoveryStep & operator=(const FailingRecoveryStep &) = delete;
};

} // namespace QtExt

#endif // QtExt_FailingRecoveryStepH
