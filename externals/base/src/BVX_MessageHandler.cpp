/*
 * Formats messages and sends them to the console and to an optional log file, and keeps a
 * process-wide registry that picks the handler the free BVX_Message functions reach. msg() filters
 * by verbosity, builds one prefix for each log line, writes according to the message type, then
 * flushes. If the log stream has gone bad, it hands the line to continueInFallback(), which
 * reopens a log through openLogFile(). The registry starts with its own default handler. A handler
 * that is destroyed while current puts the default back, unless the registry's destructor has
 * already run, which a file-level flag records. ScopedMessageIndent raises and lowers the current
 * handler's indentation.
 */
#include "BVX_MessageHandler.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "BVX_Path.h"
#include "BVX_Platform.h"

namespace BVX {

namespace {

// set while the registry is being torn down at process exit
bool g_registryDestroyed = false;

const char * typePrefix(int t) {
	switch (t) {
		case MSG_PROGRESS	: return "[Progress]\t";
		case MSG_WARNING	: return "[Warning ]\t";
		case MSG_ERROR		: return "[Error   ]\t";
		case MSG_DEBUG		: return "[Debug   ]\t";
		default				: return "";
	}
}

} // namespace


MessageHandler::MessageHandler() :
	m_functionIDColumnWidth(40),
	m_requestedConsoleVerbosityLevel(4),
	m_requestedLogfileVerbosityLevel(2),
	m_timeStampFormat("%Y-%m-%d %H:%M:%S"),
	m_indentation(0)
{
}


MessageHandler::~MessageHandler() {
	closeLogFile();
	// During static destruction at exit the registry may already be gone, and calling instance()
	// then would touch a destroyed object.
	if (g_registryDestroyed)
		return;
	MessageHandlerRegistry & reg = MessageHandlerRegistry::instance();
	if (reg.msgHandler() == this)
		reg.setMessageHandler(nullptr);
}


std::string MessageHandler::timeStamp() const {
	if (m_timeStampFormat.empty())
		return std::string();
	std::time_t now = std::time(nullptr);
	std::tm local;
	localtime_r(&now, &local);
	// The buffer is the format length plus 500 bytes. The default format gives 19 characters. If
	// strftime reports 0 because the result does not fit, only the tab is returned.
	std::vector<char> buf(m_timeStampFormat.size() + 500);
	std::size_t len = std::strftime(buf.data(), buf.size(), m_timeStampFormat.c_str(), &local);
	return std::string(buf.data(), len) + "\t";
}


void MessageHandler::msg(const std::string & text, int t, const char * functionID, int verbose_level) {
	// Debug messages skip this filter. Any other message leaves only when both thresholds are
	// below its level: with console 4 and log 2, level 3 goes on and reaches the console only.
	if (t != MSG_DEBUG &&
		verbose_level > m_requestedLogfileVerbosityLevel &&
		verbose_level > m_requestedConsoleVerbosityLevel)
	{
		return;
	}
	try {
		const std::string timePart = timeStamp();
		std::string idPart = functionID != nullptr ? std::string(functionID) : std::string();
		// IDs longer than the column width are kept whole and push the tab to the right.
		if (idPart.size() < static_cast<std::size_t>(m_functionIDColumnWidth))
			idPart.append(static_cast<std::size_t>(m_functionIDColumnWidth) - idPart.size(), ' ');
		idPart += "\t";
		const std::string prefix = typePrefix(t);
		const std::string indent = m_indentation > 0 ? std::string(2*static_cast<std::size_t>(m_indentation), ' ') : std::string();

		// every physical line of the log carries the full prefix
		const std::string linePrefix = timePart + prefix + idPart + indent;
		std::string expanded;
		expanded.reserve(text.size());
		// A prefix follows each line feed except a final one, so "a\nb" becomes
		// prefix+"a\n"+prefix+"b" and a trailing feed leaves no dangling prefix.
		for (std::size_t i = 0; i < text.size(); ++i) {
			expanded += text[i];
			if (text[i] == '\n' && i + 1 < text.size())
				expanded += linePrefix;
		}
		const std::string logLine = linePrefix + expanded;
		const std::string consoleLine = indent + text;

		const bool toLog = m_logfile != nullptr;
		// Level 0 never reaches the log for progress, continued and warning messages, but can
		// reach the console. Negative levels such as -1 pass both thresholds.
		const bool logPasses = verbose_level != 0 && verbose_level <= m_requestedLogfileVerbosityLevel;
		const bool consolePasses = verbose_level <= m_requestedConsoleVerbosityLevel;

		switch (t) {
			case MSG_PROGRESS :
				if (toLog && logPasses)
					*m_logfile << logLine;
				if (consolePasses)
					write_console_text(consoleLine);
				break;

			// Written raw, with no prefix, indent or line feed, so it extends the line a progress
			// message left open.
			case MSG_CONTINUED :
				if (toLog && logPasses)
					*m_logfile << text;
				if (consolePasses)
					write_console_text(text);
				break;

			case MSG_WARNING :
				if (toLog && logPasses)
					*m_logfile << logLine << std::endl;
				if (consolePasses) {
					set_console_text_color(CONSOLE_BRIGHT_YELLOW);
					write_console_text(consoleLine + "\n");
					set_console_text_color(CONSOLE_BRIGHT_WHITE);
				}
				break;

			// Both types ignore the thresholds: the log takes them whenever it is open, and the
			// console takes them always.
			case MSG_ERROR :
			case MSG_DEBUG :
				if (toLog)
					*m_logfile << logLine << std::endl;
				set_console_text_color(t == MSG_ERROR ? CONSOLE_BRIGHT_RED : CONSOLE_BRIGHT_MAGENTA);
				write_console_text(consoleLine + "\n");
				set_console_text_color(CONSOLE_BRIGHT_WHITE);
				break;

			default : ;
		}
		// The flush after each message makes a failed write show up here, and the line of this
		// message is then handed to the fallback.
		if (m_logfile != nullptr) {
			m_logfile->flush();
			if (!m_logfile->good() && toLog)
				continueInFallback(logLine);
		}
	}
	catch (...) {
		// writing a message must never fail the caller
	}
}


void MessageHandler::continueInFallback(const std::string & lostLine) {
	// errno is saved first, because the calls below may change it.
	const int err = errno;
	const std::string failed = m_logFileName;
	m_logfile.reset();
	m_logFileName.clear();
	const std::string why = "Writing log file '" + failed + "' failed (" + std::strerror(err) + ")";
	std::string errmsg;
	// A copy is needed because openLogFile() clears m_fallbackLogFile. After a successful switch
	// no fallback is left, so a second failure is reported on the console only.
	const std::string fallback = m_fallbackLogFile;
	// Reusing the file that just failed would fail again. The fallback is opened for appending.
	if (fallback.empty() || fallback == failed || !openLogFile(fallback, true, errmsg)) {
		set_console_text_color(CONSOLE_BRIGHT_RED);
		write_console_text(why + "; later messages are not logged.\n");
		set_console_text_color(CONSOLE_BRIGHT_WHITE);
		return;
	}
	write_console_text(why + "; continued in '" + m_logFileName + "'.\n");
	*m_logfile << timeStamp() << why << "; its later messages follow here.\n" << lostLine;
	if (!lostLine.empty() && lostLine.back() != '\n')
		*m_logfile << '\n';
	m_logfile->flush();
}


bool MessageHandler::openLogFile(const std::string & logfile, bool append, std::string & errmsg) {
	// The fallback is cleared here, so setFallbackLogFile() must be called after this to take
	// effect.
	closeLogFile();
	m_fallbackLogFile.clear();
	if (logfile.empty())
		return true;
	// the log's name is the program's: a link or pipe put there is replaced, never written through
	m_logfile.reset(new ProgramFileStream(Path(logfile).str(),
										  append ? ProgramFileStream::Append : ProgramFileStream::Truncate));
	// The separator is written only when appending to a stream that opened.
	if (append && m_logfile->good())
		*m_logfile << "\n----------- continued -------------\n" << std::endl;
	if (!m_logfile->good()) {
		m_logfile.reset();
		errmsg = "Cannot open/create logfile '" + logfile + "'.";
		return false;
	}
	// The name is recorded only on success, so logFileName() stays empty after a failure.
	m_logFileName = logfile;
	return true;
}


void MessageHandler::closeLogFile() {
	if (m_logfile) {
		m_logfile->flush();
		m_logfile->close();
		m_logfile.reset();
	}
	m_logFileName.clear();
}


bool MessageHandler::setupUtf8Console() {
	return setup_utf8_console();
}


// *** MessageHandlerRegistry ***

MessageHandlerRegistry::MessageHandlerRegistry() :
	m_msgHandler(&m_defaultMsgHandler)
{
}


MessageHandlerRegistry::~MessageHandlerRegistry() {
	g_registryDestroyed = true;
}


MessageHandlerRegistry & MessageHandlerRegistry::instance() {
	// function-local static: creation is thread-safe, destruction at process exit
	static MessageHandlerRegistry registry;
	return registry;
}


void MessageHandlerRegistry::setMessageHandler(MessageHandler * msgHandler) {
	// Null maps to the default, so msgHandler() never returns null.
	m_msgHandler = msgHandler != nullptr ? msgHandler : &m_defaultMsgHandler;
}


// *** free functions ***

void BVX_Message(const FormatText & text, int t, const char * functionID, int verbose_level) {
	BVX_Message(text.str(), t, functionID, verbose_level);
}


void BVX_Message(const std::string & text, int t, const char * functionID, int verbose_level) {
	MessageHandlerRegistry::instance().msgHandler()->msg(text, t, functionID, verbose_level);
}


ScopedMessageIndent::ScopedMessageIndent() {
	MessageHandler * h = MessageHandlerRegistry::instance().msgHandler();
	// Each increment here is undone by the destructor, which lowers the then-current handler by
	// one.
	h->setIndentation(h->indentation() + 1);
}


ScopedMessageIndent::~ScopedMessageIndent() {
	MessageHandler * h = MessageHandlerRegistry::instance().msgHandler();
	h->setIndentation(h->indentation() - 1);
}

} // namespace BVX
