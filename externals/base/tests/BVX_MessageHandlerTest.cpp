/*
 * Tests the message handler by sending messages through BVX_Message and comparing what reaches the
 * console (captured stdout) with what reaches the log file. Each fixture test installs a fresh
 * handler as the registry's current one, with an empty time stamp format and its own log file. Log
 * lines are built as a ten-character type label, a tab, the function id padded to 40 characters, a
 * tab, then the text; console lines carry only the text. The tests cover verbosity filtering,
 * indentation, continuation, appending, time stamps, exception stacks and the switch to a fallback
 * log when writing fails.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "BVX_Exception.h"
#include "BVX_FormatText.h"
#include "BVX_MessageHandler.h"

using namespace BVX;

namespace {

// Reads the whole file as bytes; a file that does not exist gives an empty string, which the tests
// read as "nothing logged".
std::string readFile(const std::string & path) {
	std::ifstream in(path, std::ios::binary);
	std::stringstream strm;
	strm << in.rdbuf();
	return strm.str();
}

/*! A handler with a log file in the test's temp folder, made current for the test's lifetime. */
class MessageHandlerTest : public ::testing::Test {
protected:
	void SetUp() override {
		// The test name and process id keep runs and tests from sharing one log file.
		m_logPath = ::testing::TempDir() + "bvx_msg_test_" +
				::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(::getpid()) + ".log";
		// Drops a file left by an earlier run, so the log starts empty.
		std::remove(m_logPath.c_str());
		m_handler.reset(new MessageHandler);
		// Without a time stamp, each log line starts with the type label and can be compared
		// exactly.
		m_handler->setTimeStampFormat("");
		// BVX_Message goes to the registry's current handler, so this must happen before any
		// send().
		MessageHandlerRegistry::instance().setMessageHandler(m_handler.get());
		std::string err;
		ASSERT_TRUE(m_handler->openLogFile(m_logPath, false, err)) << err;
	}
	void TearDown() override {
		// The handler is destroyed first; the registry then falls back to its default handler (see
		// the registry test below).
		m_handler.reset();
		std::remove(m_logPath.c_str());
	}

	/*! Sends one message and returns what reached the console. */
	std::string send(const std::string & text, int type, const char * id, int verbosity) {
		::testing::internal::CaptureStdout();
		BVX_Message(text, type, id, verbosity);
		return ::testing::internal::GetCapturedStdout();
	}

	std::string log() { return readFile(m_logPath); }

	std::string							m_logPath;
	std::unique_ptr<MessageHandler>		m_handler;
};

// "[Room::readXML]" has 15 characters, so 25 spaces pad it to the 40-character id column before
// the tab.
const std::string ID_ROOM = std::string("[Room::readXML]") + std::string(40 - 15, ' ') + "\t";
// A null function id leaves the column as 40 blanks.
const std::string ID_NONE = std::string(40, ' ') + "\t";

} // namespace


TEST_F(MessageHandlerTest, ProgressLineFormat) {
	std::string console = send("Reading project.\n", MSG_PROGRESS, "[Room::readXML]", 1);
	EXPECT_EQ(console, "Reading project.\n");
	EXPECT_EQ(log(), "[Progress]\t" + ID_ROOM + "Reading project.\n");
}

TEST_F(MessageHandlerTest, MultiLineErrorRepeatsPrefix) {
	std::string console = send("first\nsecond", MSG_ERROR, nullptr, 1);
	// The console gets a newline added to text that lacks one; the log repeats the full prefix
	// before each line.
	EXPECT_EQ(console, "first\nsecond\n");
	EXPECT_EQ(log(), "[Error   ]\t" + ID_NONE + "first\n[Error   ]\t" + ID_NONE + "second\n");
}

TEST_F(MessageHandlerTest, LongFunctionIdIsNotCut) {
	std::string longId(45, 'x');
	send("w", MSG_WARNING, longId.c_str(), 1);
	// An id of 45 characters exceeds the 40-character column: it is written whole, with no
	// padding.
	EXPECT_EQ(log(), "[Warning ]\t" + longId + "\tw\n");
}

TEST_F(MessageHandlerTest, IndentationAppliesToEveryLine) {
	{
		ScopedMessageIndent i1;
		ScopedMessageIndent i2;
		std::string console = send("a\nb\n", MSG_PROGRESS, "[X]", 1);
		// Two scoped indents put four spaces before the first console line only; the log indents
		// both lines.
		EXPECT_EQ(console, "    a\nb\n");
	}
	// Each ScopedMessageIndent undoes its step when it goes out of scope.
	EXPECT_EQ(m_handler->indentation(), 0);
	const std::string idX = "[X]" + std::string(37, ' ') + "\t";
	EXPECT_EQ(log(), "[Progress]\t" + idX + "    a\n[Progress]\t" + idX + "    b\n");
}

TEST_F(MessageHandlerTest, ContinuationIsWrittenUnchanged) {
	send("Reading...", MSG_PROGRESS, "[A]", 1);
	send("done\n", MSG_CONTINUED, "[A]", 1);
	// An MSG_CONTINUED text is appended to the open log line with no new prefix.
	EXPECT_EQ(log(), "[Progress]\t[A]" + std::string(37, ' ') + "\tReading...done\n");
}

// Where a message goes under the default levels (console 4, log file 2).
TEST_F(MessageHandlerTest, VerbosityMatrix) {
	struct Case { int type; int verbosity; bool console; bool logged; };
	// Warnings reach only the console in every case listed. Errors are logged up to verbosity 4
	// although the log level is 2, debug messages pass at any verbosity, and the unknown type 7
	// goes nowhere.
	const Case cases[] = {
		{MSG_PROGRESS, -1, true,  true },
		{MSG_PROGRESS,  0, true,  false},
		{MSG_PROGRESS,  2, true,  true },
		{MSG_PROGRESS,  3, true,  false},
		{MSG_PROGRESS,  5, false, false},
		{MSG_CONTINUED, 1, true,  true },
		{MSG_CONTINUED, 0, true,  false},
		{MSG_WARNING,   0, true,  false},
		{MSG_WARNING,   3, true,  false},
		{MSG_WARNING,   4, true,  false},
		{MSG_WARNING,   5, false, false},
		{MSG_ERROR,     1, true,  true },
		{MSG_ERROR,     4, true,  true },
		{MSG_ERROR,     5, false, false},
		{MSG_DEBUG,     5, true,  true },
		{MSG_DEBUG,    99, true,  true },
		{7,             1, false, false},
	};
	for (const Case & c : cases) {
		std::string err;
		// Reopening without append empties the log, so each case checks only its own message.
		ASSERT_TRUE(m_handler->openLogFile(m_logPath, false, err));
		std::string console = send("m\n", c.type, "[T]", c.verbosity);
		EXPECT_EQ(!console.empty(), c.console) << "type " << c.type << " verbosity " << c.verbosity;
		EXPECT_EQ(!log().empty(), c.logged) << "type " << c.type << " verbosity " << c.verbosity;
	}
}

TEST_F(MessageHandlerTest, ErrorsPassWhenOnlyOneLevelAllows) {
	// With both levels at 0, an error of verbosity 1 passes neither level.
	m_handler->setConsoleVerbosityLevel(0);
	m_handler->setLogfileVerbosityLevel(0);
	// verbosity 1 is above both levels: dropped at the filter
	EXPECT_TRUE(send("x", MSG_ERROR, "[T]", 1).empty());
	EXPECT_TRUE(log().empty());
	// Raising just the log level lets the error through to both console and log.
	m_handler->setLogfileVerbosityLevel(1);
	EXPECT_EQ(send("x", MSG_ERROR, "[T]", 1), "x\n");
	EXPECT_FALSE(log().empty());
}

TEST_F(MessageHandlerTest, AppendWritesMarker) {
	send("one\n", MSG_PROGRESS, "[A]", 1);
	std::string err;
	ASSERT_TRUE(m_handler->openLogFile(m_logPath, true, err));
	send("two\n", MSG_PROGRESS, "[A]", 1);
	const std::string idA = "[A]" + std::string(37, ' ') + "\t";
	// Reopening with append keeps the old lines and writes a marker block before the new ones.
	EXPECT_EQ(log(), "[Progress]\t" + idA + "one\n" "\n----------- continued -------------\n\n" "[Progress]\t" + idA + "two\n");
}

TEST_F(MessageHandlerTest, OpenLogFileFailures) {
	std::string err;
	// An empty name succeeds but opens no file.
	EXPECT_TRUE(m_handler->openLogFile("", false, err));
	EXPECT_FALSE(m_handler->logFileOpen());
	const std::string bad = ::testing::TempDir() + "no/such/dir/x.log";
	EXPECT_FALSE(m_handler->openLogFile(bad, false, err));
	EXPECT_EQ(err, "Cannot open/create logfile '" + bad + "'.");
	EXPECT_FALSE(m_handler->logFileOpen());
	// messages still reach the console
	EXPECT_EQ(send("e", MSG_ERROR, "[T]", 1), "e\n");
}

TEST_F(MessageHandlerTest, TimestampPrecedesPrefix) {
	m_handler->setTimeStampFormat("%Y-%m-%d %H:%M:%S");
	send("t\n", MSG_PROGRESS, "[T]", 1);
	// The time stamp comes first, separated from the type label by a tab.
	EXPECT_TRUE(std::regex_match(log(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\t\[Progress\]\t\[T\] {37}\tt\n)"))) << log();
}

TEST_F(MessageHandlerTest, ExceptionStackGoesToLogInOrder) {
	Exception a("A", "[a]");
	Exception b(a, "B", "[b]");
	Exception c(b, FormatText("C%1").arg(1), "[c]");
	Exception d(c, "D", "[d]");
	ASSERT_EQ(d.messages().size(), 4u);
	EXPECT_STREQ(d.what(), "D");
	// The stack lists messages oldest first, joined by " \n"; what() gives only the newest.
	EXPECT_EQ(d.msgStack(), "A \nB \nC1 \nD");
	EXPECT_EQ(a.msgStack(), a.what());
	::testing::internal::CaptureStdout();
	// Writes each stacked message as an error under its own function id, oldest first.
	d.writeMsgStackToError();
	EXPECT_EQ(::testing::internal::GetCapturedStdout(), "A\nB\nC1\nD\n");
	const std::string pad(37, ' ');
	EXPECT_EQ(log(), "[Error   ]\t[a]" + pad + "\tA\n[Error   ]\t[b]" + pad + "\tB\n"
					 "[Error   ]\t[c]" + pad + "\tC1\n[Error   ]\t[d]" + pad + "\tD\n");
}

// Runs without the fixture, so the registry holds no fixture handler here.
TEST(MessageHandlerRegistry, DestroyedCurrentHandlerFallsBackToDefault) {
	MessageHandlerRegistry & reg = MessageHandlerRegistry::instance();
	{
		MessageHandler h;
		reg.setMessageHandler(&h);
		EXPECT_EQ(reg.msgHandler(), &h);
	}
	EXPECT_EQ(reg.msgHandler(), reg.defaultMsgHandler());
}


/*! The log file cannot take more lines in the middle of a run (the file size limit stands in for a
	full disk): the messages from there on are not lost without a word, they continue in the
	fallback log behind a line that names the log that failed, and the console says so. */
TEST_F(MessageHandlerTest, LogFailingLaterContinuesInTheFallbackAndSaysSo) {
	const std::string fallback = m_logPath + ".fallback";
	std::remove(fallback.c_str());
	m_handler->setFallbackLogFile(fallback);
	// the limit holds for every file: the log is made longer than what the fallback takes
	send("before the limit " + std::string(2000, '.') + "\n", MSG_PROGRESS, "[Run]", 1);
	// The limit set below is this size plus 100 bytes. The log can grow only a little, while the
	// empty fallback has room for all ten messages.
	const long long size = static_cast<long long>(log().size());
	struct rlimit old;
	ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
	// With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
	// process.
	void (*oldSignal)(int) = ::signal(SIGXFSZ, SIG_IGN);
	struct rlimit limit = old;
	limit.rlim_cur = static_cast<rlim_t>(size + 100);
	ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
	std::string console;
	for (int i = 0; i < 10; ++i)
		console += send("message " + std::to_string(i) + "\n", MSG_PROGRESS, "[Run]", 1);
	::setrlimit(RLIMIT_FSIZE, &old);
	::signal(SIGXFSZ, oldSignal);
	// Sent after the limit is lifted, this still lands in the fallback, because the handler stays
	// switched to it.
	send("after the limit\n", MSG_PROGRESS, "[Run]", 1);

	EXPECT_LE(log().size(), static_cast<std::size_t>(size + 100));
	const std::string continued = readFile(fallback);
	EXPECT_NE(continued.find("Writing log file '" + m_logPath + "' failed (File too large); its later messages follow here."),
			  std::string::npos) << continued;
	// every message is in one of the two logs
	for (int i = 0; i < 10; ++i) {
		const std::string line = "message " + std::to_string(i) + "\n";
		EXPECT_TRUE(log().find(line) != std::string::npos || continued.find(line) != std::string::npos) << i;
	}
	EXPECT_NE(continued.find("after the limit"), std::string::npos);
	EXPECT_NE(console.find("continued in '" + fallback + "'"), std::string::npos) << console;
	// Once the handler has switched, it reports the fallback as its log file.
	EXPECT_EQ(m_handler->logFileName(), fallback);
	m_handler->closeLogFile();
	std::remove(fallback.c_str());
}
