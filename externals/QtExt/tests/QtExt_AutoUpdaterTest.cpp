/*
 * Tests AutoUpdater: parsing update-info text, silent and interactive checks against a loopback
 * HTTP server, and installUpdate's run-once marker under a temporary HOME. The fixture's SetUp
 * registers every server response before a test runs: the real info file, one for another
 * platform, one with a short version, and redirect chains and loops. silentCheck waits for
 * updateInfoRetrieved; the tests expect result 0 with a version for an offered update, 1 when the
 * platform has no entry and 2 for any failure. Interactive checks are answered by
 * ModalDialogDriver, and CapturingHandler collects logged messages so tests can look for a type
 * and text.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>

#include <BVX_MessageHandler.h>

#include <QtExt_AutoUpdater.h>
#include <QtExt_Directories.h>

#include "QtExt_FileSizeLimit.h"
#include "QtExt_LoopbackHttpServer.h"
#include "QtExt_ModalDialogDriver.h"

using QtExt::AutoUpdater;

namespace {

/*! Collects messages while it lives. */
class CapturingHandler : public BVX::MessageHandler {
public:
	// The handler in place is saved before this one is installed, so the destructor can put it
	// back; nested handlers must be destroyed in reverse order.
	CapturingHandler() : m_previous(BVX::MessageHandlerRegistry::instance().msgHandler()) {
		BVX::MessageHandlerRegistry::instance().setMessageHandler(this);
	}
	~CapturingHandler() override { BVX::MessageHandlerRegistry::instance().setMessageHandler(m_previous); }
	// Only the type and text are kept; the file and line arguments are ignored.
	void msg(const std::string & text, int t, const char *, int) override {
		m_messages.push_back(std::make_pair(t, text));
	}
	// True when any message of this type contains part anywhere, e.g. has(2, "'3.3'") matches a
	// type-2 message that quotes the version.
	bool has(int type, const std::string & part) const {
		for (const auto & m : m_messages)
			if (m.first == type && m.second.find(part) != std::string::npos)
				return true;
		return false;
	}
	std::vector<std::pair<int, std::string>>	m_messages;
	BVX::MessageHandler *						m_previous;
};

// Header lines are key:value up to the marker line; the version is read from the installer name
// between underscores, so "caldoryne_3.3.0_linux64.run" offers "3.3.0".
const char * const INFO_FILE =
		"name:Caldoryne\n"
		"linux64:caldoryne_3.3.0_linux64.run\n"
		"win64:caldoryne_3.3.0_win64.exe\n"
		"---HeaderEnd---\n"
		"Release notes\n\nCHANGES\n- faster year runs\n";

class AutoUpdaterTest : public ::testing::Test {
protected:
	void SetUp() override {
		QNetworkProxyFactory::setUseSystemConfiguration(false);
		QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
		LoopbackHttpServer::Response r;
		r.m_body = INFO_FILE;
		m_server.setResponse("/updates/Caldoryne.updates", r);
		// Only a win64 entry, so a linux64 check finds no installer and the tests expect result 1.
		r.m_body = "name:Caldoryne\nwin64:caldoryne_3.3.0_win64.exe\n---HeaderEnd---\nCHANGES none\n";
		m_server.setResponse("/updates/other-platform.updates", r);
		// The version "3.3" has two parts; malformedVersionIsLoggedNotFatal expects it logged, not
		// fatal.
		r.m_body = "linux64:caldoryne_3.3_linux64.run\n---HeaderEnd---\nCHANGES\n";
		m_server.setResponse("/updates/bad-version.updates", r);
		// r keeps status 302 from here on, so every response registered below is a redirect.
		r.m_status = 302;
		r.m_body = INFO_FILE;
		r.m_extraHeaders = "Location: /updates/Caldoryne.updates\r\n";
		m_server.setResponse("/updates/moved.updates", r);
		// moved-twice leads to moved, which leads to the real file: two hops.
		r.m_extraHeaders = "Location: /updates/moved.updates\r\n";
		m_server.setResponse("/updates/moved-twice.updates", r);
		// five redirects are followed, the sixth is refused
		for (int i = 0; i < 6; ++i) {
			// chainN points to chain N+1 and chain5 to the real file, so chain1 needs five
			// redirects (followed) and chain0 six (refused).
			r.m_extraHeaders = QString("Location: /updates/chain%1.updates\r\n").arg(i + 1).toUtf8();
			if (i == 5)
				r.m_extraHeaders = "Location: /updates/Caldoryne.updates\r\n";
			m_server.setResponse(QString("/updates/chain%1.updates").arg(i), r);
		}
		for (int i = 0; i < 6; ++i) {
			// loop5 points back to loop0, a cycle that never reaches a file.
			r.m_extraHeaders = QString("Location: /updates/loop%1.updates\r\n").arg((i + 1) % 6).toUtf8();
			m_server.setResponse(QString("/updates/loop%1.updates").arg(i), r);
		}
	}

	QString url(const QString & path) const { return m_server.baseUrl() + path; }

	/*! Runs a silent check and returns (result, version). */
	std::pair<int, QString> silentCheck(const QString & u) {
		AutoUpdater updater;
		QSignalSpy spy(&updater, &AutoUpdater::updateInfoRetrieved);
		// 0 asks for a silent check (interactive tests pass 1, which opens dialogs); the last
		// argument is where the installer would go.
		updater.checkForUpdateInfo(u, "3.2.2", 0, m_dir.filePath("installer"));
		// -1 marks a signal that never came, so a hang is told apart from results 0 to 2.
		if (!waitFor([&]() { return spy.count() > 0; }))
			return { -1, QString() };
		// Read before the updater is destroyed when this call returns.
		m_installerUrl = updater.installerUrl();
		// The signal's first argument is the result, the second the offered version.
		return { spy.at(0).at(0).toInt(), spy.at(0).at(1).toString() };
	}

	LoopbackHttpServer	m_server;
	QTemporaryDir		m_dir;
	QString				m_installerUrl;
};

} // namespace


TEST(AutoUpdaterParse, headerLinesAndChangeLog) {
	struct Case {
		const char * name;
		const char * text;
		const char * installer;
		const char * version;
		bool hasChangeLog;
		const char * changeLog;
	};
	// The change log is everything after the marker, its leading line break included ("\nlog");
	// m_hasChangeLog is true only when the marker is present, even with an empty log.
	const Case cases[] = {
		{ "marker splits header and log", "linux64:x_3.2.3_linux64.run\n---HeaderEnd---\nlog", "x_3.2.3_linux64.run", "3.2.3", true, "\nlog" },
		{ "no marker: all header", "linux64:x_3.2.3_y\nCHANGES: none", "x_3.2.3_y", "3.2.3", false, "" },
		{ "':' inside a value drops the line", "linux64:http://x_3.2.3_y\n---HeaderEnd---", "", "", true, "" },
		{ "key with a trailing blank is another key", "linux64 :x_3.2.3_y\n", "", "", false, "" },
		{ "value without '_'", "linux64:installer.run\n", "", "", false, "" },
		{ "a later line replaces an earlier one", "linux64:a_1.0.0_x\nlinux64:b_2.0.0_x\n", "b_2.0.0_x", "2.0.0", false, "" },
		{ "CRLF lines", "name:Caldoryne\r\nlinux64:c_3.2.4_x.run\r\n---HeaderEnd---\r\nlog\r\n", "c_3.2.4_x.run", "3.2.4", true, "\r\nlog\r\n" },
		{ "blanks around a line are trimmed", "  linux64:d_1.2.3_x  \n", "d_1.2.3_x", "1.2.3", false, "" },
		{ "other platform only", "win64:e_3.3.0_win64.exe\n", "", "", false, "" }
	};
	for (const Case & c : cases) {
		const AutoUpdater::UpdateInfo info = AutoUpdater::parseUpdateInfo(QString::fromUtf8(c.text));
		EXPECT_EQ(info.m_installerName, QString(c.installer)) << c.name;
		EXPECT_EQ(info.m_newVersion, QString(c.version)) << c.name;
		EXPECT_EQ(info.m_hasChangeLog, c.hasChangeLog) << c.name;
		EXPECT_EQ(info.m_changeLog, QString(c.changeLog)) << c.name;
	}
	// The untrimmed key "linux64 " stays in the header but never matches the platform key.
	const AutoUpdater::UpdateInfo trailing = AutoUpdater::parseUpdateInfo("linux64 :x_3.2.3_y\n");
	EXPECT_TRUE(trailing.m_header.contains("linux64 "));
}


TEST_F(AutoUpdaterTest, silentResults) {
	std::pair<int, QString> r = silentCheck(url("/updates/Caldoryne.updates"));
	EXPECT_EQ(r.first, 0);
	EXPECT_EQ(r.second, QString("3.3.0"));
	// The installer URL is the info file's folder plus the installer name from the header.
	EXPECT_EQ(m_installerUrl, url("/updates/caldoryne_3.3.0_linux64.run"));

	r = silentCheck(url("/updates/other-platform.updates"));
	EXPECT_EQ(r.first, 1);
	EXPECT_TRUE(r.second.isEmpty());

	// a server that moved its file: redirects are followed, the installer keeps the asked base
	for (const char * moved : { "/updates/moved.updates", "/updates/moved-twice.updates", "/updates/chain1.updates" }) {
		r = silentCheck(url(moved));
		EXPECT_EQ(r.first, 0) << moved;
		EXPECT_EQ(r.second, QString("3.3.0")) << moved;
		EXPECT_EQ(m_installerUrl, url("/updates/caldoryne_3.3.0_linux64.run")) << moved;
	}

	// a missing file, a chain of six redirects, a redirect loop and a closed port all fail
	for (const QString & u : { url("/updates/missing.updates"), url("/updates/chain0.updates"), url("/updates/loop0.updates"),
							   QString("http://127.0.0.1:%1/x.updates").arg(LoopbackHttpServer::closedPort()) })
	{
		r = silentCheck(u);
		// Any failure, a closed port included, is reported as 2 with no version.
		EXPECT_EQ(r.first, 2) << u.toStdString();
		EXPECT_TRUE(r.second.isEmpty());
	}
}


TEST_F(AutoUpdaterTest, interactiveConnectionError) {
	AutoUpdater updater;
	ModalDialogDriver driver;
	QString title, text;
	driver.expectMessageBox(title, text);
	// Mode 1 shows a message box on failure instead of only signalling.
	updater.checkForUpdateInfo(QString("http://127.0.0.1:%1/x.updates").arg(LoopbackHttpServer::closedPort()), "3.2.2", 1, QString());
	ASSERT_TRUE(driver.waitDone());
	EXPECT_EQ(title, QString("Connection error"));
	EXPECT_EQ(text, QString("Could not retrieve update information."));
}


TEST_F(AutoUpdaterTest, interactiveNoUpdateShowsChangesFromTheMarkerWord) {
	struct Case { const char * path; const char * current; const char * expectedLog; };
	// The dialog shows the log from the word "CHANGES": the lines "Release notes" and the blank
	// one before it are dropped.
	const Case cases[] = {
		{ "/updates/Caldoryne.updates", "3.3.0", "CHANGES\n- faster year runs\n" },	// same version
		{ "/updates/Caldoryne.updates", "3.4.0", "CHANGES\n- faster year runs\n" },	// newer here
		{ "/updates/other-platform.updates", "3.2.2", "CHANGES none\n" }				// no entry
	};
	for (const Case & c : cases) {
		AutoUpdater updater;
		ModalDialogDriver driver;
		QString title, log;
		bool closed = false;
		// The step matches the dialog by object name, then reads and closes it.
		driver.addStep([](QWidget * w) { return w->objectName() == "NoUpdateDialog"; }, [&](QWidget * w) {
			title = w->windowTitle();
			log = w->findChild<QPlainTextEdit *>()->toPlainText();
			// the user closes it with its button
			QDialogButtonBox * buttons = w->findChild<QDialogButtonBox *>();
			ASSERT_NE(buttons, nullptr);
			QPushButton * close = buttons->button(QDialogButtonBox::Close);
			ASSERT_NE(close, nullptr);
			QTest::mouseClick(close, Qt::LeftButton);
			// True only if clicking Close hid the dialog.
			closed = !w->isVisible();
		});
		updater.checkForUpdateInfo(url(c.path), c.current, 1, QString());
		ASSERT_TRUE(driver.waitDone()) << c.path << " " << c.current;
		EXPECT_TRUE(closed);
		EXPECT_EQ(title, QString("No update available"));
		EXPECT_EQ(log, QString(c.expectedLog));
	}
}


TEST_F(AutoUpdaterTest, interactiveNewerVersionOpensDownloadDialog) {
	AutoUpdater updater;
	ModalDialogDriver driver;
	QString current, offered, log;
	// 3.3.0 is newer than 3.2.2, so the download dialog opens; its labels and log are read before
	// it is closed.
	driver.closeDialog("AutoUpdateDialog", [&](QWidget * w) {
		current = w->findChild<QLabel *>("labelCurrentVersionNumber")->text();
		offered = w->findChild<QLabel *>("labelNewVersionNumber")->text();
		log = w->findChild<QTextEdit *>("textEditChangeLog")->toPlainText();
	});
	updater.checkForUpdateInfo(url("/updates/Caldoryne.updates"), "3.2.2", 1, m_dir.filePath("installer"));
	ASSERT_TRUE(driver.waitDone());
	EXPECT_EQ(current, QString("3.2.2"));
	EXPECT_EQ(offered, QString("3.3.0"));
	EXPECT_TRUE(log.contains("faster year runs"));
}


TEST_F(AutoUpdaterTest, malformedVersionIsLoggedNotFatal) {
	CapturingHandler handler;
	AutoUpdater updater;
	ModalDialogDriver driver;
	// The bad version still ends in the no-update dialog; the check goes on after logging.
	driver.closeDialog("NoUpdateDialog");
	updater.checkForUpdateInfo(url("/updates/bad-version.updates"), "3.2.2", 1, QString());
	ASSERT_TRUE(driver.waitDone());
	// Type 2 with the version quoted as '3.3'.
	EXPECT_TRUE(handler.has(2, "'3.3'"));
}


namespace {

/*! Points HOME at a temporary folder while it lives. */
struct TemporaryHome {
	TemporaryHome() : m_old(qgetenv("HOME")) {
		// updateFilePath() then lies under the temporary folder, as runsOnceThenCleansUp asserts.
		qputenv("HOME", m_dir.path().toUtf8());
		QtExt::Directories::appname = "Caldoryne";
	}
	// Restores HOME and clears appname so later tests see neither.
	~TemporaryHome() {
		qputenv("HOME", m_old);
		QtExt::Directories::appname.clear();
	}
	QTemporaryDir	m_dir;
	QByteArray		m_old;
};

void writeFile(const QString & path, const QByteArray & content, bool executable) {
	// Parent folders are made first, so a path deep under HOME can be written.
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(content);
	f.close();
	// Only the owner's execute bit is added; unstartableInstallerIsRemoved passes false to get a
	// file that cannot start.
	if (executable)
		f.setPermissions(f.permissions() | QFile::ExeOwner);
}

} // namespace


TEST(AutoUpdaterInstall, runsOnceThenCleansUp) {
	TemporaryHome home;
	const QString installer = QtExt::Directories::updateFilePath();
	ASSERT_TRUE(installer.startsWith(home.m_dir.path()));
	const QString marker = installer + ".run";
	const QString ran = home.m_dir.filePath("installer-ran");

	// With no installer there is nothing to start, and no marker is written.
	EXPECT_FALSE(AutoUpdater::installUpdate(installer)); // nothing downloaded
	EXPECT_FALSE(QFile::exists(marker));

	writeFile(installer, "#!/bin/sh\ntouch '" + ran.toUtf8() + "'\n", true);
	EXPECT_TRUE(AutoUpdater::installUpdate(installer));
	EXPECT_TRUE(waitFor([&]() { return QFile::exists(ran); }));
	QFile m(marker);
	ASSERT_TRUE(m.open(QIODevice::ReadOnly));
	// The marker holds the start time in Qt::TextDate form.
	const QDateTime stamp = QDateTime::fromString(QString::fromUtf8(m.readAll()), Qt::TextDate);
	EXPECT_TRUE(stamp.isValid());
	// Allows up to 60 seconds between the start and this check.
	EXPECT_LE(std::abs(stamp.secsTo(QDateTime::currentDateTime())), 60);
	m.close();

	// A second call finds the marker, so the installer is not started again; both files are
	// removed instead.
	EXPECT_FALSE(AutoUpdater::installUpdate(installer));
	EXPECT_FALSE(QFile::exists(installer));
	EXPECT_FALSE(QFile::exists(marker));
}


TEST(AutoUpdaterInstall, unstartableInstallerIsRemoved) {
	TemporaryHome home;
	CapturingHandler handler;
	const QString installer = QtExt::Directories::updateFilePath();
	writeFile(installer, "#!/bin/sh\n", false);
	EXPECT_FALSE(AutoUpdater::installUpdate(installer));
	EXPECT_FALSE(QFile::exists(installer));
	EXPECT_FALSE(QFile::exists(installer + ".run"));
	// A failed start is logged as type 3 and both installer and marker are gone.
	EXPECT_TRUE(handler.has(3, "Error installing update."));
}


TEST(AutoUpdaterInstall, unwritableMarkerNeverStartsTheInstallerAgain) {
	TemporaryHome home;
	CapturingHandler handler;
	const QString installer = QtExt::Directories::updateFilePath();
	const QString ran = home.m_dir.filePath("installer-ran");
	writeFile(installer, "#!/bin/sh\ntouch '" + ran.toUtf8() + "'\n", true);
	{
		// a full disk: not one byte of the marker can be written
		QtExt::FileSizeLimit full(0);
		// With no byte of the marker writable, none of three calls may start the installer.
		for (int start = 0; start < 3; ++start)
			EXPECT_FALSE(AutoUpdater::installUpdate(installer)) << start;
	}
	// neither a cut marker nor a temporary file stays
	EXPECT_EQ(QDir(QFileInfo(installer).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
			  QStringList());
	EXPECT_FALSE(QFile::exists(installer));
	EXPECT_FALSE(QFile::exists(ran));
	// One "update marker" message over all three calls: the first failure removes the installer,
	// so later calls have nothing to report about the marker.
	int logged = 0;
	for (const auto & m : handler.m_messages)
		logged += m.second.find("update marker") != std::string::npos ? 1 : 0;
	EXPECT_EQ(logged, 1);
}


/*! The marker's name is the program's own: a link another program put there (to a file not yet
	there, or into a folder that does not exist) is replaced by the whole marker, its target never
	made, and the installer starts once. */
TEST(AutoUpdaterInstall, markerReplacesWhatIsAtItsName) {
	TemporaryHome home;
	const QString installer = QtExt::Directories::updateFilePath();
	const QString marker = installer + ".run";
	const QString notes = home.m_dir.filePath("notes.txt");
	const QString elsewhere = home.m_dir.filePath("elsewhere.txt");
	writeFile(notes, "my notes", false);
	// Each case plants a link at the marker's name whose target does not exist.
	const struct { const char * name; std::function<bool()> plant; } cases[] = {
		{ "link to a file not yet there", [&]() { return QFile::link(elsewhere, marker); } },
		{ "dangling link into a missing folder", [&]() { return QFile::link(home.m_dir.filePath("no/such/folder/marker"), marker); } },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		// A separate file per case, so the second case cannot see the first one's run.
		const QString ran = home.m_dir.filePath(QString("ran %1").arg(c.name));
		writeFile(installer, "#!/bin/sh\ntouch '" + ran.toUtf8() + "'\n", true);
		ASSERT_TRUE(c.plant());
		EXPECT_TRUE(AutoUpdater::installUpdate(installer));
		EXPECT_TRUE(waitFor([&]() { return QFile::exists(ran); }));
		// The link was replaced by a file, not written through.
		EXPECT_FALSE(QFileInfo(marker).isSymLink());
		const QDateTime stamp = QDateTime::fromString(QString::fromUtf8(QtExt::fileBytes(marker)), Qt::TextDate);
		EXPECT_TRUE(stamp.isValid());
		// the next start cleans up
		EXPECT_FALSE(AutoUpdater::installUpdate(installer));
		EXPECT_FALSE(QFileInfo::exists(marker));
	}
	// Neither link target was created, and the user's unrelated file is untouched.
	EXPECT_FALSE(QFileInfo::exists(elsewhere));
	EXPECT_FALSE(QFileInfo::exists(home.m_dir.filePath("no")));
	EXPECT_EQ(QtExt::fileBytes(notes), QByteArray("my notes"));
}
