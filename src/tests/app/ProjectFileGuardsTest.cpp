// What the window's file handling does when other programs get in the way: a named pipe as
// the Save's target, another program's lock on the project, a file system without locks, a
// project replaced while it is loaded, a file that reads without end, a backup made
// read-only, links planted at the run's log files and a full disk under the results export.
#include <atomic>
#include <cerrno>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QToolButton>

#include <QtExt_WholeFileWriter.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "QtExt_FileSizeLimit.h"
#include "RoomModelDialog.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;
using GuiTest::readBytes;

/*! True while another open file description holds a lock on the file. */
bool lockedElsewhere(const QString & file) {
	const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
	if (fd < 0)
		return false;
	const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
	::close(fd);
	return locked;
}

/*! Another program that holds the lock of a file until it is ended: flock(1) without a fork,
	so that ending its process ends the lock. */
class LockHolder {
public:
	explicit LockHolder(const QString & file) {
		m_process.start("flock", { "--no-fork", "--exclusive", file, "sleep", "120" });
		QElapsedTimer waited;
		waited.start();
		while (!lockedElsewhere(file) && waited.elapsed() < 10000)
			QThread::msleep(10);
		m_holding = lockedElsewhere(file);
	}
	~LockHolder() { release(); }
	bool holding() const { return m_holding; }
	void release() {
		if (m_process.state() == QProcess::NotRunning)
			return;
		m_process.kill();
		m_process.waitForFinished();
	}
private:
	QProcess	m_process;
	bool		m_holding = false;
};

/*! Presses a message box's button of that role after recording what was asked. */
Driver::Action pressAfter(const std::function<void()> & before, QDialogButtonBox::StandardButton button) {
	return [before, button](QWidget * w) {
		before();
		Driver::press(button)(w);
	};
}

class ProjectFileGuardsTest : public GuiTest::MainWindowTest {
protected:
	void SetUp() override {
		MainWindowTest::SetUp();
		m_office = m_dir + "/office.rmxml";
		QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", m_office);
	}

	void editArea(const QString & area) {
		QLineEdit * edit = m_window->inputPage(RoomModelDialog::TabGeometry)->findChild<QLineEdit *>("lineEditArea");
		ASSERT_NE(edit, nullptr);
		GuiTest::typeAndReturn(edit, area);
	}

	/*! Save through the button into fileName; answers go to the dialogs that follow. */
	void save(Driver & driver, const QString & fileName, const std::vector<Driver::Action> & answers) {
		driver.add(Driver::chooseFile(fileName));
		for (const Driver::Action & a : answers)
			driver.add(a);
		m_window->buttonBar()->toolButtonSave->click();
	}

	QString m_office;
};


TEST_F(ProjectFileGuardsTest, SaveOntoANamedPipeIsRefusedAtOnceAndKeepsTheProject) {
	const QString pipe = m_dir + "/pipe.rmxml";
	ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	editArea("31");
	Driver driver;
	// before the mend the Save waited in the open of the pipe for a writer, for good
	save(driver, pipe, { Driver::press(QDialogButtonBox::Ok) });
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Write Error");
	EXPECT_TRUE(driver.m_seen[1].m_text.contains("is a named pipe, not a regular file")) << driver.m_seen[1].m_text.toStdString();
	EXPECT_TRUE(m_window->isProjectModified());
	EXPECT_EQ(m_window->project()->m_projectFilePath, m_office);
	struct stat st;
	ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
	EXPECT_TRUE(S_ISFIFO(st.st_mode));
	EXPECT_FALSE(QFileInfo::exists(pipe + ".bak"));
}


TEST_F(ProjectFileGuardsTest, SaveWhileAnotherProgramHoldsTheLockAsksRetryOrCancel) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	editArea("31");
	const QByteArray before = readBytes(m_office);
	LockHolder holder(m_office);
	ASSERT_TRUE(holder.holding());

	// Cancel: nothing written, the edits stay
	Driver driver;
	QElapsedTimer took;
	took.start();
	save(driver, m_office, { Driver::press(QDialogButtonBox::Cancel) });
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "File in use");
	EXPECT_TRUE(driver.m_seen[1].m_text.startsWith(QString("The file '%1' is in use").arg(m_office)));
	// a short while, not the holder's two minutes (a bound, not a speed test)
	EXPECT_LT(took.elapsed(), 60000);
	EXPECT_EQ(readBytes(m_office), before);
	EXPECT_FALSE(QFileInfo::exists(m_office + ".bak"));
	EXPECT_TRUE(m_window->isProjectModified());

	// Retry after the other program has finished: written
	driver.m_seen.clear();
	save(driver, m_office, { pressAfter([&holder]() { holder.release(); }, QDialogButtonBox::Retry), Driver::press(QDialogButtonBox::Ok) });
	ASSERT_EQ(driver.m_seen.size(), 3u);
	EXPECT_EQ(driver.m_seen[1].m_title, "File in use");
	EXPECT_EQ(driver.m_seen[2].m_text, QString("Wrote project file '%1'.").arg(m_office));
	EXPECT_EQ(readBytes(m_office + ".bak"), before);
	EXPECT_FALSE(m_window->isProjectModified());
}


TEST_F(ProjectFileGuardsTest, ALockTheFileSystemRefusesIsToldAndSavingWithoutItIsTheUsersChoice) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	editArea("31");
	const QByteArray before = readBytes(m_office);
	// a file system that refuses flock (some network and FUSE file systems)
	struct RefusingLocks {
		RefusingLocks() : m_old(QtExt::WholeFileWriter::lockCall) {
			QtExt::WholeFileWriter::lockCall = [](int, int) { errno = EOPNOTSUPP; return -1; };
		}
		~RefusingLocks() { QtExt::WholeFileWriter::lockCall = m_old; }
		int (*m_old)(int, int);
	} refusing;

	Driver driver;
	save(driver, m_office, { Driver::press(QDialogButtonBox::Cancel) });
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "File cannot be locked");
	EXPECT_TRUE(driver.m_seen[1].m_text.contains("Operation not supported")) << driver.m_seen[1].m_text.toStdString();
	EXPECT_EQ(readBytes(m_office), before);
	EXPECT_TRUE(m_window->isProjectModified());

	driver.m_seen.clear();
	save(driver, m_office, { Driver::press(QDialogButtonBox::Save), Driver::press(QDialogButtonBox::Ok) });
	ASSERT_EQ(driver.m_seen.size(), 3u);
	EXPECT_EQ(driver.m_seen[2].m_text, QString("Wrote project file '%1'.").arg(m_office));
	EXPECT_EQ(readBytes(m_office + ".bak"), before);
}


TEST_F(ProjectFileGuardsTest, ProjectReplacedWhileItIsReadIsAskedAboutAtTheSave) {
	// another program renames its project over the file as soon as the Load reads from it
	const QString other = m_dir + "/.other.rmxml";
	ASSERT_TRUE(QFile::copy(GuiTest::sourceDir() + "/resources/examples/DefaultRoom.rmxml", other));
	const QByteArray othersProject = readBytes(other);
	const int watch = ::inotify_init1(IN_CLOEXEC);
	ASSERT_GE(watch, 0);
	ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(m_office).constData(), IN_ACCESS), 0);
	std::atomic<bool> renamed(false);
	std::thread otherProgram([&]() {
		struct pollfd p = { watch, POLLIN, 0 };
		if (::poll(&p, 1, 30000) == 1)
			renamed = ::rename(QFile::encodeName(other).constData(), QFile::encodeName(m_office).constData()) == 0;
	});
	Driver driver;
	driver.add(Driver::chooseFile(m_office));
	m_window->buttonBar()->toolButtonLoad->click();
	otherProgram.join();
	::close(watch);
	ASSERT_TRUE(renamed);
	ASSERT_EQ(m_window->project()->m_projectFilePath, m_office);
	ASSERT_EQ(readBytes(m_office), othersProject);

	// the window holds what it read, not the other program's project: Save asks
	editArea("31");
	save(driver, m_office, { Driver::press(QDialogButtonBox::No) });
	ASSERT_EQ(driver.m_seen.size(), 3u);
	EXPECT_EQ(driver.m_seen[2].m_title, "Project file changed");
	EXPECT_EQ(readBytes(m_office), othersProject);
	EXPECT_TRUE(m_window->isProjectModified());
}


TEST_F(ProjectFileGuardsTest, LoadOfAFileThatGivesBytesWithoutEndIsRefused) {
	const QString endless = m_dir + "/endless.rmxml";
	// size 0 by stat, gigabytes when read
	ASSERT_TRUE(QFile::link("/proc/self/pagemap", endless));
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	Driver driver;
	driver.add(Driver::chooseFile(endless));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonLoad->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Read Error");
	EXPECT_TRUE(driver.m_seen[1].m_text.contains("gives more bytes than the 0 its size tells")) << driver.m_seen[1].m_text.toStdString();
	EXPECT_EQ(m_window->project()->m_projectFilePath, m_office);
}


TEST_F(ProjectFileGuardsTest, BackupMadeReadOnlyStopsTheSaveWithTheReason) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	editArea("31");
	const QByteArray before = readBytes(m_office);
	ASSERT_TRUE(GuiTest::writeBytes(m_office + ".bak", "kept on purpose"));
	ASSERT_TRUE(QFile::setPermissions(m_office + ".bak", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
	Driver driver;
	save(driver, m_office, { Driver::press(QDialogButtonBox::Ok) });
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Write Error");
	EXPECT_TRUE(driver.m_seen[1].m_text.contains(QString("Existing file %1.bak is not writable").arg(m_office)))
		<< driver.m_seen[1].m_text.toStdString();
	EXPECT_EQ(readBytes(m_office + ".bak"), QByteArray("kept on purpose"));
	EXPECT_EQ(readBytes(m_office), before);
	EXPECT_TRUE(m_window->isProjectModified());
}


/*! Checks the automatic-saving box of the run dialog as asked, then starts the run. */
Driver::Action runDialog(bool autoSave) {
	return [autoSave](QWidget * w) {
		QList<QAbstractButton *> boxes = w->findChildren<QAbstractButton *>("checkBox");
		ASSERT_EQ(boxes.size(), 1);
		boxes.front()->setChecked(autoSave);
		qobject_cast<QDialog *>(w)->accept();
	};
}


TEST_F(ProjectFileGuardsTest, RunWritesNoLogThroughLinksAnotherUserPlanted) {
	const QString logDir = m_dir + "/office/log";
	ASSERT_TRUE(QDir().mkpath(logDir));
	const QStringList logs = { "screenlog.txt", "summary.txt", "integrator_cvode_stats.tsv", "LES_direct_stats.tsv" };
	for (const QString & log : logs) {
		ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/own-" + log, "the owner's file"));
		ASSERT_TRUE(QFile::link(m_dir + "/own-" + log, logDir + "/" + log));
	}
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	Driver driver;
	driver.add(runDialog(true));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
	for (const QString & log : logs) {
		EXPECT_EQ(readBytes(m_dir + "/own-" + log), QByteArray("the owner's file")) << log.toStdString();
		EXPECT_FALSE(QFileInfo(logDir + "/" + log).isSymLink()) << log.toStdString();
		EXPECT_GT(QFileInfo(logDir + "/" + log).size(), 0) << log.toStdString();
	}
	EXPECT_TRUE(readBytes(logDir + "/screenlog.txt").startsWith("Caldoryn "));
}


TEST_F(ProjectFileGuardsTest, ResultsExportOntoAFullDiskNamesTheReasonAndKeepsTheEarlierExportWhole) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	Driver driver;
	driver.add(runDialog(false));
	m_window->buttonBar()->toolButtonUpdate->click();
	ASSERT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled());
	const QString exportDir = m_dir + "/export";
	ASSERT_TRUE(QDir().mkpath(exportDir));
	driver.add(Driver::chooseFile(exportDir));
	m_window->buttonBar()->toolButtonExport->click();
	const QStringList files = QDir(exportDir).entryList(QDir::Files);
	ASSERT_EQ(files.size(), 7);
	for (const QString & f : files)
		ASSERT_TRUE(GuiTest::writeBytes(exportDir + "/" + f, "earlier export"));

	// 20 kB per file: the small files fit, the others do not
	driver.add(Driver::chooseFile(exportDir));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	{
		QtExt::FileSizeLimit full(20000);
		m_window->buttonBar()->toolButtonExport->click();
	}
	ASSERT_FALSE(driver.m_seen.empty());
	EXPECT_EQ(driver.m_seen.back().m_title, "Write Error");
	EXPECT_TRUE(driver.m_seen.back().m_text.contains("File too large")) << driver.m_seen.back().m_text.toStdString();
	EXPECT_EQ(QDir(exportDir).entryList(QDir::Files | QDir::Hidden), files);
	for (const QString & f : files)
		EXPECT_EQ(readBytes(exportDir + "/" + f), QByteArray("earlier export")) << f.toStdString();
}

} // namespace
