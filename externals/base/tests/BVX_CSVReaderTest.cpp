/*
 * Tests for CSVReader that write exact bytes into a temporary folder of their own, read them with
 * a reader set to a separator character, and check the captions, column and row counts and values.
 * Failing files are checked through the messages of the thrown BVX::Exception, which messagesOf()
 * collects. Each test expects the reason first and the file message "Error reading file '…'."
 * last. The last tests check that folders, named pipes, devices and files that give more bytes
 * than their size are refused before any reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "BVX_CSVReader.h"
#include "BVX_Exception.h"
#include "BVX_Path.h"

namespace {

// A fresh folder per test (and process) below the system's temporary directory.
class CSVReaderTest : public ::testing::Test {
protected:
	// The test name and process id keep tests and parallel runs apart; remove_all first clears
	// what an earlier run of the same name and id left there.
	void SetUp() override {
		const ::testing::TestInfo * info = ::testing::UnitTest::GetInstance()->current_test_info();
		m_dir = std::filesystem::temp_directory_path() / ("bvx_csv_" + std::string(info->name())
														+ "_" + std::to_string(::getpid()));
		std::filesystem::remove_all(m_dir);
		std::filesystem::create_directories(m_dir);
	}
	void TearDown() override {
		// The error_code form keeps a failed removal from throwing out of the teardown.
		std::error_code ec;
		std::filesystem::remove_all(m_dir, ec);
	}

	// writes the bytes unchanged (binary), so CR characters reach the reader
	std::string writeFile(const std::string & name, const std::string & content) {
		const std::string p = (m_dir / name).string();
		std::ofstream out(p, std::ios::binary);
		out << content;
		return p;
	}

	// Every message must come from CSVReader::read or string2val; when no exception comes, the
	// test fails and the result is empty.
	std::vector<std::string> messagesOf(const std::string & file, char sep) {
		BVX::CSVReader r;
		r.m_separationCharacter = sep;
		try {
			r.read(BVX::Path(file));
		}
		catch (BVX::Exception & ex) {
			std::vector<std::string> msgs;
			for (const auto & m : ex.messages()) {
				EXPECT_TRUE(m.m_functionID == "[CSVReader::read]" || m.m_functionID == "[string2val]") << m.m_functionID;
				msgs.push_back(m.m_what);
			}
			return msgs;
		}
		ADD_FAILURE() << "no exception for " << file;
		return {};
	}

	std::filesystem::path m_dir;
};

} // namespace


TEST_F(CSVReaderTest, ReadsTable) {
	// Rows "0" and "3600" remain: the empty line and the line of only blanks, a tab and a CR are
	// skipped. Errors shows that such lines still count in line numbers.
	const std::string f = writeFile("t.tsv", "Time\tTemp\tRH\n0\t20.5\t0.5\n\n  \t \r\n3600\t-1e-3\t1.#QNAN\n");
	BVX::CSVReader r;
	r.m_separationCharacter = '\t';
	r.read(BVX::Path(f));
	EXPECT_EQ(r.m_captions, (std::vector<std::string>{"Time", "Temp", "RH"}));
	EXPECT_EQ(r.m_nColumns, 3u);
	ASSERT_EQ(r.m_nRows, 2u);
	ASSERT_EQ(r.m_values.size(), 2u);
	EXPECT_EQ(r.m_values[0], (std::vector<double>{0, 20.5, 0.5}));
	EXPECT_DOUBLE_EQ(r.m_values[1][1], -1e-3);
	EXPECT_TRUE(std::isnan(r.m_values[1][2]));
}

TEST_F(CSVReaderTest, CRLFAndCommaSeparator) {
	const std::string f = writeFile("crlf.csv", "a,b\r\n1,2\r\n\r\n3,4\r\n");
	BVX::CSVReader r;
	r.m_separationCharacter = ',';
	r.read(BVX::Path(f));
	// no carriage return left in the last caption
	EXPECT_EQ(r.m_captions, (std::vector<std::string>{"a", "b"}));
	ASSERT_EQ(r.m_nRows, 2u);
	EXPECT_EQ(r.m_values[1], (std::vector<double>{3, 4}));
}

TEST_F(CSVReaderTest, ValuesAreReadInCNotationAndNaNText) {
	// Blanks around " 1.5 ", the forms "+.5" and "7.", and the CR before the last newline are all
	// accepted.
	const std::string f = writeFile("numbers.tsv", "a\tb\tc\n 1.5 \t-2e3\t1.#QNAN\n+.5\t7.\t0\r\n");
	BVX::CSVReader r;
	r.m_separationCharacter = '\t';
	r.read(BVX::Path(f));
	ASSERT_EQ(r.m_nRows, 2u);
	EXPECT_EQ(r.m_values[0][0], 1.5);
	EXPECT_EQ(r.m_values[0][1], -2000.0);
	EXPECT_TRUE(std::isnan(r.m_values[0][2]));
	EXPECT_EQ(r.m_values[1], (std::vector<double>{0.5, 7, 0}));
}

TEST_F(CSVReaderTest, NumbersASpreadsheetOrAHandWritesAreRefusedWithTheirPlace) {
	// a decimal comma, text after the number, hexadecimal, infinity, a minus sign U+2212:
	// each once was read as another number (1, 35, 0) or refused without its place
	const struct { const char * m_field; } cases[] = {
		{ "1,5" }, { "35abc" }, { "0x10" }, { "inf" }, { "nan" }, { "\xe2\x88\x92" "4" }, { "1.5.2" }, { "-" }
	};
	for (const auto & c : cases) {
		// The same file name is written anew for each case; only the field differs.
		const std::string f = writeFile("refused.tsv", std::string("a\tb\n1\t2\n3\t") + c.m_field + "\n");
		EXPECT_EQ(messagesOf(f, '\t'), (std::vector<std::string>{
			std::string("Invalid value '") + c.m_field + "' in line 3, column 3, must be a number "
				"(C notation: a decimal point, no other text).",
			"Error reading file '" + f + "'."})) << c.m_field;
	}
}

TEST_F(CSVReaderTest, Errors) {
	struct Case {
		const char * name;
		const char * content;
		std::vector<std::string> inner;		// messages below the file message
	};
	const Case cases[] = {
		// the empty line counts: the short line is line 4
		{"short.tsv", "a\tb\n1\t2\n\n3\n", {"Wrong number of columns in line #4!"}},
		{"long.tsv", "a\tb\n1\t2\t3\n", {"Wrong number of columns in line #2!"}},
		// two tabs in a row make one field: one fewer than written
		{"gap.tsv", "a\tb\tc\n1\t\t3\n", {"Wrong number of columns in line #2!"}},
		{"crlf.tsv", "a\tb\r\n1\t2\r\n1\r\n", {"Wrong number of columns in line #3!"}},
		{"value.tsv", "a\tb\tc\n1\t2\t3\n4\tx5\t6\n",
			{"Invalid value 'x5' in line 3, column 3, must be a number (C notation: a decimal point, no other text)."}},
	};
	// The file message always follows the inner ones, so it is appended to each case's list.
	for (const Case & c : cases) {
		const std::string f = writeFile(c.name, c.content);
		std::vector<std::string> expected = c.inner;
		expected.push_back("Error reading file '" + f + "'.");
		EXPECT_EQ(messagesOf(f, '\t'), expected) << c.name;
	}
}

TEST_F(CSVReaderTest, MissingFileOrDirectory) {
	const std::string missing = (m_dir / "missing.tsv").string();
	EXPECT_EQ(messagesOf(missing, '\t'), (std::vector<std::string>{
		"File doesn't exist or cannot open/access file.",
		"Error reading file '" + missing + "'."}));
	// The test's own folder serves as the path of a directory.
	const std::string folder = m_dir.string();
	EXPECT_EQ(messagesOf(folder, '\t'), (std::vector<std::string>{
		"'" + folder + "' is a folder, not a regular file",
		"Error reading file '" + folder + "'."}));
}

TEST_F(CSVReaderTest, PipesAndDevicesAreRefusedAtOnce) {
	// a pipe without a writer would wait for good, /dev/zero and /proc/self/pagemap never end
	const std::string pipe = (m_dir / "pipe.tsv").string();
	// A named pipe with no writer; opening it to read without O_NONBLOCK would block.
	ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
	const std::string zero = (m_dir / "zero.tsv").string();
	std::filesystem::create_symlink("/dev/zero", zero);
	const std::string endless = (m_dir / "endless.tsv").string();
	std::filesystem::create_symlink("/proc/self/pagemap", endless);
	const struct { std::string m_file; std::string m_reason; } cases[] = {
		{ pipe, "is a named pipe, not a regular file" },
		{ zero, "is a device, not a regular file" },
		{ endless, "gives more bytes than the 0 its size tells" }
	};
	// Only the first message is matched, and only by substring, since it begins with the full
	// path.
	for (const auto & c : cases) {
		const std::vector<std::string> messages = messagesOf(c.m_file, '\t');
		ASSERT_EQ(messages.size(), 2u) << c.m_file;
		EXPECT_NE(messages[0].find(c.m_reason), std::string::npos) << messages[0];
	}
}
