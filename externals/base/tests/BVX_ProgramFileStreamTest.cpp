/*
 * Tests ProgramFileStream and read_input_file, each test in a folder of its own named by process
 * id and test name. The parameterised test plants a file, a symbolic link, a dangling link, a hard
 * link or a named pipe at the log's name. It then writes "new" in truncate or append mode and
 * checks four things: the owner's file is unchanged, nothing is created through a link, the name
 * ends as a regular file with one link, and no temporary file remains. The other tests cover a
 * read-only file, a second writer that truncates, a missing folder, and the read limits of
 * read_input_file.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "BVX_PlatformFiles.h"
#include "BVX_ProgramFileStream.h"

namespace fs = std::filesystem;

namespace {

// Gives an empty string when the file cannot be opened.
std::string readFile(const std::string & path) {
	std::ifstream in(path, std::ios::binary);
	std::stringstream strm;
	strm << in.rdbuf();
	return strm.str();
}

void writeFile(const std::string & path, const std::string & content) {
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out << content;
}

/*! A folder of the test's own, removed at the end. */
class ProgramFileStreamTest : public ::testing::Test {
protected:
	void SetUp() override {
		// Removing the folder first clears leftovers of an earlier run with the same process id.
		m_dir = ::testing::TempDir() + "bvx_program_file_" + std::to_string(::getpid()) + "_"
				+ ::testing::UnitTest::GetInstance()->current_test_info()->name();
		fs::remove_all(m_dir);
		fs::create_directories(m_dir);
	}
	void TearDown() override {
		fs::remove_all(m_dir);
	}
	std::string m_dir;
};

/*! What another user of a shared folder put at the log's name before the program writes it. */
enum Planted { Nothing, OwnLog, SymbolicLink, DanglingLink, HardLink, NamedPipe };

struct PlantedCase {
	const char *					m_name;
	Planted							m_planted;
	BVX::ProgramFileStream::Mode	m_mode;
	/*! The content of the name after "new" was written. */
	const char *					m_expected;
};

// Only an own log opened in append mode keeps its old content. A link, hard link or pipe at the
// name is replaced, so even append mode ends with "new" alone.
const PlantedCase PLANTED_CASES[] = {
	{ "nothing_truncate", Nothing, BVX::ProgramFileStream::Truncate, "new" },
	{ "nothing_append", Nothing, BVX::ProgramFileStream::Append, "new" },
	{ "ownLog_truncate", OwnLog, BVX::ProgramFileStream::Truncate, "new" },
	{ "ownLog_append", OwnLog, BVX::ProgramFileStream::Append, "old log\nnew" },
	{ "link_truncate", SymbolicLink, BVX::ProgramFileStream::Truncate, "new" },
	{ "link_append", SymbolicLink, BVX::ProgramFileStream::Append, "new" },
	{ "danglingLink_append", DanglingLink, BVX::ProgramFileStream::Append, "new" },
	{ "hardLink_truncate", HardLink, BVX::ProgramFileStream::Truncate, "new" },
	{ "hardLink_append", HardLink, BVX::ProgramFileStream::Append, "new" },
	{ "pipe_truncate", NamedPipe, BVX::ProgramFileStream::Truncate, "new" },
	{ "pipe_append", NamedPipe, BVX::ProgramFileStream::Append, "new" }
};

class ProgramFileStreamPlanted : public ProgramFileStreamTest, public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(ProgramFileStreamPlanted, writesAFileOfItsOwnAndNothingThroughWhatWasPlanted) {
	const PlantedCase & c = GetParam();
	const std::string log = m_dir + "/screenlog.txt";
	const std::string owners = m_dir + "/owners-notes.txt";
	writeFile(owners, "the owner's notes\n");
	switch (c.m_planted) {
		case Nothing:		break;
		case OwnLog:		writeFile(log, "old log\n"); break;
		case SymbolicLink:	fs::create_symlink(owners, log); break;
		case DanglingLink:	fs::create_symlink(m_dir + "/created-through-the-link.txt", log); break;
		case HardLink:		fs::create_hard_link(owners, log); break;
		case NamedPipe:		ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); break;
	}
	// For a named pipe, the stream must not block waiting for a reader, or this line hangs.
	BVX::ProgramFileStream out(log, c.m_mode);
	ASSERT_TRUE(out.is_open()) << out.error();
	out << "new";
	out.close();
	EXPECT_TRUE(out.good());

	EXPECT_EQ(readFile(owners), "the owner's notes\n");
	EXPECT_FALSE(fs::exists(m_dir + "/created-through-the-link.txt"));
	// symlink_status looks at the name itself, not at what a link points to.
	const fs::file_status st = fs::symlink_status(log);
	EXPECT_EQ(st.type(), fs::file_type::regular);
	// A count of 1 shows the name no longer shares its file with the owner's notes.
	EXPECT_EQ(fs::hard_link_count(log), 1u);
	EXPECT_EQ(readFile(log), c.m_expected);
	// no temporary file stays beside it
	EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2);
}

// Each instance is named by m_name, so the names must be unique valid test identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, ProgramFileStreamPlanted, ::testing::ValuesIn(PLANTED_CASES),
						 [](const ::testing::TestParamInfo<PlantedCase> & c) { return std::string(c.param.m_name); });


TEST_F(ProgramFileStreamTest, fileMadeReadOnlyIsKeptAndTheReasonTold) {
	const std::string log = m_dir + "/summary.txt";
	writeFile(log, "kept on purpose\n");
	// The file is read-only for everyone; the stream must refuse it in both modes rather than
	// replace it.
	fs::permissions(log, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
	for (BVX::ProgramFileStream::Mode mode : { BVX::ProgramFileStream::Truncate, BVX::ProgramFileStream::Append }) {
		BVX::ProgramFileStream out(log, mode);
		EXPECT_FALSE(out.is_open());
		EXPECT_FALSE(out.good());
		EXPECT_EQ(out.error(), "Permission denied");
		// Writing to the stream that failed to open leaves the file unchanged.
		out << "lost";
		EXPECT_EQ(readFile(log), "kept on purpose\n");
	}
}


TEST_F(ProgramFileStreamTest, aSecondProgramStartingTheLogAnewLeavesTheFirstWritingIntoIt) {
	const std::string log = m_dir + "/Caldoryne.log";
	BVX::ProgramFileStream first(log, BVX::ProgramFileStream::Append);
	// The first stream appends; its text "first started" is lost once the second truncates.
	first << "first started" << std::flush;
	BVX::ProgramFileStream second(log, BVX::ProgramFileStream::Truncate);
	second << "second started\n" << std::flush;
	// In append mode the first stream writes at the current end, after the second's line, not at
	// its old offset.
	first << "first goes on\n" << std::flush;
	EXPECT_EQ(readFile(log), "second started\nfirst goes on\n");
}


TEST_F(ProgramFileStreamTest, missingFolderIsTold) {
	BVX::ProgramFileStream out(m_dir + "/missing/log.txt", BVX::ProgramFileStream::Truncate);
	EXPECT_FALSE(out.is_open());
	EXPECT_EQ(out.error(), "No such file or directory");
}


TEST_F(ProgramFileStreamTest, readInputFileReadsAtMostTheBoundAndTheSizeTheSystemTells) {
	const std::string project = m_dir + "/p.rmxml";
	// 3000 bytes: within the 1 MiB bound, but one byte over the bound of 2999.
	writeFile(project, std::string(3000, 'x'));
	const std::string pipe = m_dir + "/pipe.rmxml";
	ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
	const std::string endless = m_dir + "/endless.rmxml";
	// pagemap reports size 0 yet yields bytes when read; /dev/zero is a device with no end.
	fs::create_symlink("/proc/self/pagemap", endless);
	const std::string zero = m_dir + "/zero.rmxml";
	fs::create_symlink("/dev/zero", zero);

	const struct { std::string m_path; unsigned long long m_max; std::string m_problem; } cases[] = {
		{ project, 1ull << 20, "" },
		{ project, 2999, "holds 0 MB, more than the 0 MB such a file can have" },
		{ pipe, 1ull << 20, "is a named pipe, not a regular file" },
		{ endless, 1ull << 20, "gives more bytes than the 0 its size tells" },
		{ zero, 1ull << 20, "is a device, not a regular file" },
		{ m_dir, 1ull << 20, "is a folder, not a regular file" }
	};
	for (const auto & c : cases) {
		// Preset so that the test sees content emptied on every refusal.
		std::string content = "stale";
		// Preset to -1 to check that a file which opens reports 0, even when it is then refused.
		int openError = -1;
		const std::string problem = BVX::read_input_file(c.m_path, c.m_max, content, &openError);
		EXPECT_EQ(openError, 0) << c.m_path;
		if (c.m_problem.empty()) {
			EXPECT_EQ(problem, "") << c.m_path;
			EXPECT_EQ(content, std::string(3000, 'x'));
		}
		else {
			EXPECT_NE(problem.find(c.m_problem), std::string::npos) << c.m_path << ": " << problem;
			EXPECT_TRUE(content.empty()) << c.m_path;
		}
	}
}


TEST_F(ProgramFileStreamTest, readInputFileTellsAMissingFileByTheSystemsErrorNumber) {
	std::string content = "stale";
	int openError = 0;
	// A missing file yields the system error number, and the problem text carries the system's
	// wording.
	const std::string problem = BVX::read_input_file(m_dir + "/missing.rmxml", 1ull << 20, content, &openError);
	EXPECT_EQ(openError, ENOENT);
	EXPECT_NE(problem.find("No such file or directory"), std::string::npos) << problem;
	EXPECT_TRUE(content.empty());
}

} // namespace
