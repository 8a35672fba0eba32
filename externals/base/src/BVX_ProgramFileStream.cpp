#include "BVX_ProgramFileStream.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BVX_PlatformFiles.h"

namespace BVX {

/*! Buffered writes to a descriptor; a short write is repeated until the system names its reason. */
class ProgramFileStream::Buffer : public std::streambuf {
public:
	Buffer() : m_fd(-1), m_data(1 << 14) {
		setp(m_data.data(), m_data.data() + m_data.size());
	}
	/*! The descriptor written to; -1: closed, every write fails. */
	void setDescriptor(int fd) { m_fd = fd; }

protected:
	int_type overflow(int_type c) override {
		if (!writeOut())
			return traits_type::eof();
		if (!traits_type::eq_int_type(c, traits_type::eof())) {
			*pptr() = traits_type::to_char_type(c);
			pbump(1);
		}
		return traits_type::not_eof(c);
	}
	int sync() override { return writeOut() ? 0 : -1; }

private:
	bool writeOut() {
		if (m_fd < 0)
			return pptr() == pbase();
		const char * p = pbase();
		std::size_t left = static_cast<std::size_t>(pptr() - pbase());
		while (left > 0) {
			const ssize_t n = ::write(m_fd, p, left);
			if (n < 0 && errno == EINTR)
				continue;
			if (n <= 0)
				return false;
			p += n;
			left -= static_cast<std::size_t>(n);
		}
		setp(m_data.data(), m_data.data() + m_data.size());
		return true;
	}

	int					m_fd;
	std::vector<char>	m_data;
};


namespace {

std::string directoryOf(const std::string & path) {
	const std::string::size_type slash = path.rfind('/');
	if (slash == std::string::npos)
		return ".";
	return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string & path) {
	const std::string::size_type slash = path.rfind('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

/*! A fresh file renamed over the entry of path: a link there is replaced, its target untouched. */
int openFresh(const std::string & path) {
	static std::atomic<unsigned long> counter(0);
	const std::string prefix = directoryOf(path) + "/." + baseNameOf(path) + ".";
	const long long now = std::chrono::steady_clock::now().time_since_epoch().count();
	for (int attempt = 0; attempt < 100; ++attempt) {
		const std::string tmp = prefix + std::to_string(::getpid()) + "-" + std::to_string(now) + "-"
				+ std::to_string(counter++) + ".tmp";
		// O_EXCL refuses any existing entry, link or not
		const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
		if (fd < 0) {
			if (errno == EEXIST)
				continue;
			return -1;
		}
		if (std::rename(tmp.c_str(), path.c_str()) == 0)
			return fd;
		const int err = errno;
		::close(fd);
		::unlink(tmp.c_str());
		errno = err;
		return -1;
	}
	errno = EEXIST;
	return -1;
}

} // namespace


ProgramFileStream::ProgramFileStream() :
	std::ostream(nullptr),
	m_buffer(new Buffer),
	m_fd(-1)
{
	rdbuf(m_buffer.get());
	setstate(std::ios_base::badbit);
}


ProgramFileStream::ProgramFileStream(const std::string & path, Mode mode) :
	ProgramFileStream()
{
	open(path, mode);
}


ProgramFileStream::~ProgramFileStream() {
	close();
}


bool ProgramFileStream::open(const std::string & path, Mode mode) {
	close();
	m_error.clear();
	m_fd = openDescriptor(path, mode);
	if (m_fd < 0) {
		const int err = errno;
		if (!system_error_text(err, m_error))
			m_error = "error " + std::to_string(err);
		setstate(std::ios_base::badbit);
		return false;
	}
	m_buffer->setDescriptor(m_fd);
	clear();
	return true;
}


void ProgramFileStream::close() {
	if (m_fd < 0)
		return;
	const bool flushed = m_buffer->pubsync() == 0;
	m_buffer->setDescriptor(-1);
	const bool closed = ::close(m_fd) == 0;
	m_fd = -1;
	// a failed flush shows after the close as a failed stream, as with std::ofstream
	if (!flushed || !closed)
		setstate(std::ios_base::badbit);
}


int ProgramFileStream::openDescriptor(const std::string & path, Mode mode) {
	struct stat st;
	if (::lstat(path.c_str(), &st) == 0) {
		const bool plain = S_ISREG(st.st_mode) && st.st_nlink == 1;
		// a file the user made read-only stays as it is
		if (plain && !writable_by_mode(st.st_mode, st.st_uid, st.st_gid)) {
			errno = EACCES;
			return -1;
		}
		if (plain) {
			// the program's own file stays the same file: another process of the program that
			// writes its log there goes on writing into it (O_NONBLOCK: a pipe put there after
			// the check must not stall the open)
			const int fd = ::open(path.c_str(), O_WRONLY | (mode == Append ? O_APPEND : 0) | O_NOFOLLOW
								  | O_NONBLOCK | O_CLOEXEC);
			struct stat now;
			if (fd >= 0 && ::fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_nlink == 1
					&& now.st_ino == st.st_ino && now.st_dev == st.st_dev
					&& (mode == Append || ::ftruncate(fd, 0) == 0))
			{
				::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
				return fd;
			}
			if (fd >= 0)
				::close(fd);
		}
	}
	else if (errno != ENOENT) {
		return -1;
	}
	const int fd = openFresh(path);
	// appended to by every writer of the log, wherever the others have got to
	if (fd >= 0 && mode == Append)
		::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_APPEND);
	return fd;
}

} // namespace BVX
