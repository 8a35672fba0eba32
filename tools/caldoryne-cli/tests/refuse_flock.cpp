// Preloaded by the test of a file system that refuses locks: every flock fails with ENOLCK,
// as on some network file systems.
#include <cerrno>

extern "C" int flock(int fd, int operation);

extern "C" int flock(int, int) {
	errno = ENOLCK;
	return -1;
}
