// Preloaded by the tests of a file system that keeps no permissions (FAT through FUSE, a share
// that refuses chmod): every fchmod, fchmodat and chmod fails with the error named in
// CALDORYNE_TEST_CHMOD_ERROR ("ENOSYS", "EPERM" or "ENOTSUP").
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

namespace {

int refuse() {
	const char * name = std::getenv("CALDORYNE_TEST_CHMOD_ERROR");
	errno = name == nullptr ? ENOSYS
		  : std::strcmp(name, "EPERM") == 0 ? EPERM
		  : std::strcmp(name, "ENOTSUP") == 0 ? ENOTSUP : ENOSYS;
	return -1;
}

} // namespace

extern "C" int fchmod(int, mode_t) {
	return refuse();
}

extern "C" int fchmodat(int, const char *, mode_t, int) {
	return refuse();
}

extern "C" int chmod(const char *, mode_t) {
	return refuse();
}
