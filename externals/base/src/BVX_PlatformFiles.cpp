#include "BVX_PlatformFiles.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace BVX {

FileStatus file_status(const std::string & path) {
	std::error_code ec;
	const fs::file_status st = fs::status(path, ec);
	if (ec || !fs::exists(st))
		return FILE_MISSING;
	return fs::is_directory(st) ? FILE_DIRECTORY : FILE_REGULAR;
}


namespace {

/*! True when the regular file gives bytes beyond the size the system tells for it: a reader
	that trusts the size would read /proc/self/pagemap (size 0) for gigabytes. */
bool givesMoreThan(const std::string & path, std::uintmax_t size) {
	const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
	if (fd < 0)
		return false;
	// a whole block: such files give their data in entries of several bytes
	char block[4096];
	ssize_t n;
	do {
		n = ::pread(fd, block, sizeof(block), static_cast<off_t>(size));
	} while (n < 0 && errno == EINTR);
	::close(fd);
	return n > 0;
}

} // namespace


std::string input_file_problem(const std::string & path, unsigned long long maxBytes) {
	std::error_code ec;
	const fs::file_status st = fs::status(path, ec);
	if (ec || !fs::exists(st))
		return std::string();
	const char * kind = nullptr;
	switch (st.type()) {
		case fs::file_type::regular:	break;
		case fs::file_type::directory:	kind = "a folder"; break;
		case fs::file_type::fifo:		kind = "a named pipe"; break;
		case fs::file_type::socket:		kind = "a socket"; break;
		case fs::file_type::character:
		case fs::file_type::block:		kind = "a device"; break;
		default:						kind = "no regular file"; break;
	}
	if (kind != nullptr)
		return "'" + path + "' is " + kind + ", not a regular file";
	const std::uintmax_t size = fs::file_size(path, ec);
	if (!ec && size > maxBytes)
		return "'" + path + "' holds " + std::to_string(size/(1024*1024)) + " MB, more than the "
				+ std::to_string(maxBytes/(1024*1024)) + " MB such a file can have";
	if (!ec && givesMoreThan(path, size))
		return "'" + path + "' gives more bytes than the " + std::to_string(size)
				+ " its size tells (a file of the system, or one still being written)";
	return std::string();
}


namespace {

std::string systemText(int err) {
	std::string text;
	return system_error_text(err, text) ? text : "error " + std::to_string(err);
}


/*! Why the opened file is no input file to read, from what fstat told of it; empty for a
	regular file within the bound. */
std::string openedFileProblem(const std::string & path, const struct stat & st, unsigned long long maxBytes) {
	const char * kind = nullptr;
	if (S_ISDIR(st.st_mode))
		kind = "a folder";
	else if (S_ISFIFO(st.st_mode))
		kind = "a named pipe";
	else if (S_ISSOCK(st.st_mode))
		kind = "a socket";
	else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
		kind = "a device";
	else if (!S_ISREG(st.st_mode))
		kind = "no regular file";
	if (kind != nullptr)
		return "'" + path + "' is " + kind + ", not a regular file";
	const unsigned long long size = static_cast<unsigned long long>(st.st_size);
	if (size > maxBytes)
		return "'" + path + "' holds " + std::to_string(size/(1024*1024)) + " MB, more than the "
				+ std::to_string(maxBytes/(1024*1024)) + " MB such a file can have";
	return std::string();
}

} // namespace


std::string read_input_file(const std::string & path, unsigned long long maxBytes, std::string & content,
							int * openError, unsigned int * ownerUid)
{
	content.clear();
	if (openError != nullptr)
		*openError = 0;
	// a device or pipe the name shows is not even opened (opening a device may act on it)
	struct stat named;
	if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode) && !S_ISDIR(named.st_mode))
		return openedFileProblem(path, named, maxBytes);
	// opened once, without waiting for the writer of a pipe; every check below is of this
	// descriptor, so a file swapped in after the look at the name is never read
	int fd;
	do {
		fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
	} while (fd < 0 && errno == EINTR);
	if (fd < 0) {
		const int err = errno;
		if (openError != nullptr)
			*openError = err;
		return "cannot open '" + path + "': " + systemText(err);
	}
	struct stat st;
	std::string problem;
	if (::fstat(fd, &st) != 0)
		problem = "cannot read '" + path + "': " + systemText(errno);
	else
		problem = openedFileProblem(path, st, maxBytes);
	if (ownerUid != nullptr && problem.empty())
		*ownerUid = static_cast<unsigned int>(st.st_uid);
	if (!problem.empty()) {
		::close(fd);
		return problem;
	}
	::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
	// never more than the size the system gives, and one block more to see a file that gives
	// more (/proc/self/pagemap tells 0 and gives gigabytes, in whole entries of 8 bytes only; a
	// file being written grows)
	const unsigned long long limit = static_cast<unsigned long long>(st.st_size);
	try {
		content.resize(static_cast<std::size_t>(limit + 4096));
		std::size_t done = 0;
		while (done <= limit) {
			const ssize_t n = ::read(fd, &content[done], content.size() - done);
			if (n < 0 && errno == EINTR)
				continue;
			if (n < 0) {
				problem = "cannot read '" + path + "': " + systemText(errno);
				break;
			}
			if (n == 0)
				break;
			done += static_cast<std::size_t>(n);
		}
		if (problem.empty() && done > limit)
			problem = "'" + path + "' gives more bytes than the " + std::to_string(limit)
					+ " its size tells (a file of the system, or one still being written)";
		content.resize(done);
	}
	catch (std::bad_alloc &) {
		problem = "'" + path + "' does not fit into the memory";
	}
	::close(fd);
	if (!problem.empty())
		content.clear();
	return problem;
}


bool writable_by_mode(unsigned int mode, unsigned int uid, unsigned int gid) {
	if (uid == ::geteuid())
		return (mode & S_IWUSR) != 0;
	bool member = gid == ::getegid();
	const int count = ::getgroups(0, nullptr);
	if (!member && count > 0) {
		std::vector<gid_t> groups(static_cast<std::size_t>(count));
		const int n = ::getgroups(count, groups.data());
		for (int i = 0; i < n && !member; ++i)
			member = groups[static_cast<std::size_t>(i)] == gid;
	}
	return (mode & (member ? S_IWGRP : S_IWOTH)) != 0;
}


bool is_drive_root(const std::string & /*path*/) {
	return false;
}


bool copy_file_replace(const std::string & source, const std::string & target, int & errorCode) {
	std::error_code ec;
	fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
	errorCode = ec.value();
	return !ec;
}


bool copy_directory_content(const std::string & source, const std::string & target, int & errorCode) {
	std::error_code ec;
	fs::create_directories(target, ec);
	if (!ec)
		fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
	errorCode = ec.value();
	return !ec;
}


std::size_t max_path_length() {
	return PATH_MAX;
}


CurrentDirResult current_directory(std::string & dir) {
	std::vector<char> buffer;
	try {
		buffer.resize(max_path_length());
	}
	catch (std::bad_alloc &) {
		return CWD_OUT_OF_MEMORY;
	}
	if (getcwd(buffer.data(), buffer.size()) == nullptr) {
		switch (errno) {
			case ENOMEM	: return CWD_OUT_OF_MEMORY;
			case ERANGE	: return CWD_TOO_LONG;
			default		: return CWD_FAILED;
		}
	}
	dir = buffer.data();
	return CWD_OK;
}


int last_system_error() {
	return errno;
}


bool system_error_text(int code, std::string & text) {
	// strerrordesc_np() (unlike strerror) tells unknown numbers apart and is thread-safe
	const char * desc = strerrordesc_np(code);
	if (desc == nullptr)
		return false;
	text = desc;
	return true;
}

} // namespace BVX
