// Shared test support: one QCoreApplication with private settings, message capture, XML set-up.
#include "RM_TestSupport.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <QtExt_LanguageHandler.h>

namespace RMTest {

// An unopenable file and an empty file both give an empty array, so callers cannot tell them
// apart.
QByteArray readBytes(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


// A failed open or a short write is reported with ADD_FAILURE, so the test fails but goes on
// running.
void writeBytes(const QString & path, const QByteArray & bytes) {
	QFile f(path);
	if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
		ADD_FAILURE() << "cannot write " << path.toStdString();
}


const char * const SETTINGS_ORG = "BVXTest";
const char * const SETTINGS_PROGRAM = "CaldoryneTest";

// The handler active before this one is saved first and restored by the destructor, so nested
// captures must end in reverse order of creation.
MessageCapture::MessageCapture() :
	m_previous(BVX::MessageHandlerRegistry::instance().msgHandler())
{
	BVX::MessageHandlerRegistry::instance().setMessageHandler(this);
}


MessageCapture::~MessageCapture() {
	BVX::MessageHandlerRegistry::instance().setMessageHandler(m_previous);
}


// A null function ID is stored as an empty string; the verbosity level is ignored, so every
// message is kept.
void MessageCapture::msg(const std::string & text, int t, const char * functionID, int /*verbose_level*/) {
	m_messages.push_back(Message{ text, t, functionID != nullptr ? functionID : "" });
}


// An empty fragment matches every message of the given type.
unsigned int MessageCapture::count(int type, const std::string & fragment) const {
	unsigned int n = 0;
	for (const Message & m : m_messages)
		if (m.m_type == type && m.m_text.find(fragment) != std::string::npos)
			++n;
	return n;
}


// Clearing first drops data from an earlier use of the reader; the loop skips the prolog and
// comments, and leaves the reader at its end when the text has no element.
void startReader(QXmlStreamReader & reader, const QString & xml) {
	reader.clear();
	reader.addData(xml);
	while (!reader.atEnd() && !reader.isStartElement())
		reader.readNext();
}


void setLanguage(const QString & langId) {
	QSettings(SETTINGS_ORG, SETTINGS_PROGRAM).setValue("LangID", langId);
}


std::string writeByName(const std::string & folder, const std::string & name, const std::string & content) {
	std::string written = folder;
	std::string::size_type from = 0;
	// Each '/'-separated part is appended in turn, and a folder is made for it. For folder "f" and
	// name "a/../b", "f/a" is made, then "f/a/.." is appended without making anything, and the
	// file "f/a/../b" is written.
	for (std::string::size_type slash = name.find('/'); slash != std::string::npos; slash = name.find('/', from)) {
		const std::string part = name.substr(from, slash - from);
		written += "/" + part;
		// Errors from making a folder are ignored; a folder that could not be made shows up as a
		// failed write and an empty result.
		std::error_code ec;
		if (part != "." && part != "..")
			std::filesystem::create_directory(written, ec);
		from = slash + 1;
	}
	written += "/" + name.substr(from);
	std::ofstream out(written, std::ios::binary | std::ios::trunc);
	out << content;
	out.close();
	return out ? written : std::string();
}


std::vector<RelativeName> relativeNames() {
	return {
		{ "../../x.ccd",											"../../x.ccd" },
		{ "../../../x.ccd",											"../../../x.ccd" },
		{ "./../x.ccd",												"../x.ccd" },
		{ "a/../../x.ccd",											"../x.ccd" },
		{ "x/./y.ccd",												"x/y.ccd" },
		{ "../../zone series/zt data.ccd",							"../../zone series/zt data.ccd" },
		{ "./../Au\xC3\x9F" "en/Zonentemperatur \xC3\xA4.ccd",		"../Au\xC3\x9F" "en/Zonentemperatur \xC3\xA4.ccd" },
		{ "\xC3\x9C" "ber/./../../../Gr\xC3\xBC\xC3\x9F" "e/zt.ccd",	"../../Gr\xC3\xBC\xC3\x9F" "e/zt.ccd" },
	};
}


namespace {

class QtAppEnvironment : public ::testing::Environment {
public:
	void SetUp() override {
		// These are static because QCoreApplication keeps references to argc and argv, which must
		// outlive it.
		static int argc = 1;
		static char name[] = "caldoryne_tests";
		static char * argv[] = { name, nullptr };
		m_app.reset(new QCoreApplication(argc, argv));
		m_settingsDir.reset(new QTemporaryDir);
		// Settings go to a temporary folder, so tests never read or change the user's own
		// settings.
		QStandardPaths::setTestModeEnabled(true);
		QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir->path());
		QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir->path());
		QtExt::LanguageHandler::setup(SETTINGS_ORG, SETTINGS_PROGRAM, QString(), "Caldoryne");
		setLanguage("en");
		// keep the test output short: only warnings and errors reach the console
		BVX::MessageHandlerRegistry::instance().msgHandler()->setConsoleVerbosityLevel(0);
	}
	void TearDown() override {
		m_settingsDir.reset();
		m_app.reset();
	}

private:
	std::unique_ptr<QCoreApplication>	m_app;
	std::unique_ptr<QTemporaryDir>		m_settingsDir;
};

::testing::Environment * const qtEnv = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

} // namespace

} // namespace RMTest
