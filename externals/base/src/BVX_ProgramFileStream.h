#ifndef BVX_ProgramFileStreamH
#define BVX_ProgramFileStreamH

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

namespace BVX {

/*! An output stream to a file whose name the program chose itself (log, summary, statistics).

	The folder may be shared with other users (a group folder), who can put a symbolic link, a
	named pipe or a second hard link at such a name. Nothing is ever written through them: a
	plain regular file of one link is emptied (Truncate) or continued (Append); anything else at
	the name is replaced by a fresh file made beside it (a name nobody can have planted) and
	renamed over the entry, which replaces a link itself, never its target. A file made
	read-only is left as it is.
	The descriptor opened is the one written to, so the name changing afterwards does not matter.
*/
class ProgramFileStream : public std::ostream {
public:
	enum Mode { Truncate, Append };

	ProgramFileStream();
	/*! Opens path; check the stream (or is_open()) for success, error() for the reason. */
	ProgramFileStream(const std::string & path, Mode mode);
	~ProgramFileStream() override;

	ProgramFileStream(const ProgramFileStream &) = delete;
	ProgramFileStream & operator=(const ProgramFileStream &) = delete;

	bool open(const std::string & path, Mode mode);
	bool is_open() const { return m_fd >= 0; }
	/*! Flushes and closes; the stream fails when the flush or the close failed (full disk). */
	void close();
	/*! The system's reason of the last failure to open, empty otherwise. */
	const std::string & error() const { return m_error; }

	/*! The descriptor of path opened for writing as described above, or -1 with errno set. */
	static int openDescriptor(const std::string & path, Mode mode);

private:
	class Buffer;
	std::unique_ptr<Buffer>	m_buffer;
	int						m_fd;
	std::string				m_error;
};

} // namespace BVX

#endif // BVX_ProgramFileStreamH
