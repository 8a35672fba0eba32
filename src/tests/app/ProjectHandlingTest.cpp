// Main window project handling: save names and backups, write and read failures, start-up
// reopen, Load, New and close with their save question; the run dialog's stored choice. Other
// programs in the way: a named pipe as the Save's target, another program's lock on the
// project, a file system without locks, a project replaced while it is loaded, a file that reads
// without end, a backup made read-only.
#include <atomic>
#include <cerrno>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QStackedLayout>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <QtExt_WholeFileWriter.h>

#include <RM_Room.h>
#include <RM_ValueChecks.h>

#include "ButtonBar.h"
#include "DBPageBase.h"
#include "QtExt_FileSizeLimit.h"
#include "GuiTestHarness.h"
#include "ImmutableFile.h"
#include "MainWindowTest.h"
#include "RoomModelDialog.h"
#include "RunDialog.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;


using GuiTest::readBytes;

/*! A file nobody can create, not even root (tests may run as root). */
const char * const UNWRITABLE = "/proc/caldoryne-test.rmxml";

QString lastOpenedProject() {
	return QSettings("BVX", "Caldoryne 3.2").value("LastOpenedProject", "unset").toString();
}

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

class ProjectHandlingTest : public GuiTest::MainWindowTest {
protected:
	void SetUp() override {
		MainWindowTest::SetUp();
		m_office = m_dir + "/office.rmxml";
		QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", m_office);
	}

	/*! A committed edit on the geometry page, as a user makes it. */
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

	/*! Sends a close event; true when the window accepted it. */
	bool closeWindow() {
		QCloseEvent ev;
		QCoreApplication::sendEvent(m_window.get(), &ev);
		return ev.isAccepted();
	}

	QString m_office;
};


TEST_F(ProjectHandlingTest, SaveAppendsSuffixCaseSensitivelyAndBackupHoldsTheReplacedVersion) {
	const struct { const char * chosen; const char * written; } cases[] = {
		{ "room", "room.rmxml" }, { "room.RMXML", "room.RMXML.rmxml" }, { "office.rmxml", "office.rmxml" }
	};
	Driver driver;
	for (const auto & c : cases) {
		driver.add(Driver::chooseFile(m_dir + "/" + c.chosen));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonSave->click();
		const QString written = m_dir + "/" + c.written;
		EXPECT_EQ(m_window->project()->m_projectFilePath, written) << c.chosen;
		EXPECT_TRUE(m_window->windowTitle().endsWith(" - " + QString(c.written)));
		EXPECT_EQ(driver.m_seen.back().m_text, QString("Wrote project file '%1'.").arg(written));
	}
	// office.rmxml existed (the copied office) before the first save: its old content is the backup
	const QByteArray original = readBytes(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml");
	EXPECT_EQ(readBytes(m_office + ".bak"), original);
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/room.rmxml.bak"));

	// every later save backs up the version it replaces
	for (const char * area : { "31", "32" }) {
		const QByteArray replaced = readBytes(m_office);
		editArea(area);
		driver.add(Driver::chooseFile(m_office));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonSave->click();
		EXPECT_EQ(readBytes(m_office + ".bak"), replaced) << area;
		EXPECT_NE(readBytes(m_office), replaced) << area;
	}
}


TEST_F(ProjectHandlingTest, NameTypedWithoutSuffixGetsTheOverwriteQuestionOfTheRealFile) {
	const QByteArray before = readBytes(m_office);
	Driver driver;
	driver.add(Driver::typeFileName(m_dir + "/office"));
	// "No" to the question leaves the file dialog open; the user then cancels it
	driver.add([](QWidget * box) {
		QDialog * fileDialog = qobject_cast<QDialog *>(box->parentWidget());
		Driver::press(QDialogButtonBox::No)(box);
		if (fileDialog != nullptr)
			QTimer::singleShot(0, fileDialog, &QDialog::reject);
	});
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_TRUE(driver.m_seen[1].m_text.startsWith("office.rmxml already exists.")) << driver.m_seen[1].m_text.toStdString();
	EXPECT_EQ(readBytes(m_office), before);
	EXPECT_FALSE(QFileInfo::exists(m_office + ".bak"));
	EXPECT_TRUE(m_window->project()->m_projectFilePath.isEmpty());

	// "Yes" replaces it
	driver.add(Driver::typeFileName(m_dir + "/office"));
	driver.add(Driver::press(QDialogButtonBox::Yes));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	EXPECT_EQ(m_window->project()->m_projectFilePath, m_office);
	EXPECT_EQ(readBytes(m_office + ".bak"), before);
}


/*! A surface names its zone series "zone.tsv", the file beside the project. Save As into another
	folder takes it along: the saved project names the same file from its folder, the box says
	so, the table shows the new name, and the check of the saved project finds the file. */
TEST_F(ProjectHandlingTest, SaveIntoAnotherFolderCarriesARelativeReference) {
	QByteArray project = readBytes(m_office);
	const int at = project.indexOf("<type>Inside</type>");
	ASSERT_GE(at, 0);
	project.replace(at, int(qstrlen("<type>Inside</type>")), "<type>FixedTemperature</type><zoneTCCD>zone.tsv</zoneTCCD>");
	ASSERT_TRUE(QDir().mkpath(m_dir + "/a") && QDir().mkpath(m_dir + "/b"));
	ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/a/zone.rmxml", project));
	ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/a/zone.tsv", "Time [h]\tZone temperature [C]\n1\t20.5\n8760\t20\n"));
	ASSERT_TRUE(m_window->loadProject(m_dir + "/a/zone.rmxml", true));

	Driver driver;
	driver.add(Driver::typeFileName(m_dir + "/b/zone"));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_TRUE(driver.m_seen[1].m_text.contains("'zone.tsv' -> '../a/zone.tsv'")) << driver.m_seen[1].m_text.toStdString();
	EXPECT_TRUE(readBytes(m_dir + "/b/zone.rmxml").contains("<zoneTCCD>../a/zone.tsv</zoneTCCD>"));
	EXPECT_FALSE(m_window->isProjectModified());
	QTableView * table = m_window->inputPage(RoomModelDialog::TabGeometry)->findChild<QTableView *>();
	ASSERT_NE(table, nullptr);
	bool shown = false;
	for (int row = 0; row < table->model()->rowCount(); ++row)
		for (int col = 0; col < table->model()->columnCount(); ++col)
			shown = shown || table->model()->index(row, col).data().toString() == "../a/zone.tsv";
	EXPECT_TRUE(shown);

	RM::Room saved;
	saved.readProjectFile(m_dir + "/b/zone.rmxml", *m_window->database());
	for (const RM::ProjectProblem & p : RM::projectProblems(saved, *m_window->database()))
		EXPECT_EQ(p.m_text.find("zone.tsv"), std::string::npos) << p.m_text;
}


/*! A project three folders deep names its zone series by a relative name that climbs folders,
	holds "." or blanks and non-ASCII letters. Save As two folders deeper and into another folder
	tree writes a name that opens, from the new folder, the file the system opened for the name
	from the former one; the box names it, and the check of the saved project finds the file. */
TEST_F(ProjectHandlingTest, SaveAsCarriesRelativeNamesThatClimbFolders) {
	const QString root = QFileInfo(m_dir).canonicalFilePath();
	const QString folder = root + "/t/p/q";
	ASSERT_TRUE(QDir().mkpath(folder + "/d1/d2") && QDir().mkpath(root + "/other/tree"));
	const QByteArray office = readBytes(m_office);
	ASSERT_TRUE(office.contains("<type>Inside</type>"));
	int n = 0;
	for (const GuiTest::RelativeName & c : GuiTest::relativeNames()) {
		const QString series = GuiTest::writeByName(folder, c.m_name, "TEMPER C\n0 01:00:00 " + QByteArray::number(++n)
													+ "\n364 23:00:00 20\n");
		ASSERT_FALSE(series.isEmpty()) << c.m_name.toStdString();
		QByteArray project = office;
		project.replace("<type>Inside</type>", "<type>FixedTemperature</type><zoneTCCD>" + c.m_name.toUtf8() + "</zoneTCCD>");
		ASSERT_TRUE(GuiTest::writeBytes(folder + "/zone.rmxml", project));
		const QString saved = "/saved" + QString::number(n);
		for (const QString & target : { folder + "/d1/d2" + saved, root + "/other/tree" + saved }) {
			SCOPED_TRACE((c.m_name + " to " + target).toStdString());
			ASSERT_TRUE(m_window->loadProject(folder + "/zone.rmxml", true));
			Driver driver;
			driver.add(Driver::typeFileName(target));
			driver.add(Driver::press(QDialogButtonBox::Ok));
			m_window->buttonBar()->toolButtonSave->click();
			ASSERT_EQ(driver.m_seen.size(), 2u);
			EXPECT_EQ(m_window->project()->m_projectFilePath, target + ".rmxml");

			RM::Room copy;
			copy.readProjectFile(target + ".rmxml", *m_window->database());
			std::vector<BVX::Path> names;
			for (const RM::RoomConstruction & rc : copy.m_constructions)
				if (rc.m_zoneTCCD.isValid())
					names.push_back(rc.m_zoneTCCD);
			// each inside wall of the office names it
			ASSERT_EQ(names.size(), 3u);
			for (const BVX::Path & named : names) {
				const QString name = QString::fromStdString(named.str());
				EXPECT_TRUE(GuiTest::sameFile(QString::fromStdString(copy.referencedFile(named).str()), series))
						<< name.toStdString();
				EXPECT_TRUE(driver.m_seen[1].m_text.contains(QString("'%1' -> '%2'").arg(c.m_kept, name)))
						<< driver.m_seen[1].m_text.toStdString();
			}
			for (const RM::ProjectProblem & p : RM::projectProblems(copy, *m_window->database()))
				EXPECT_EQ(p.m_text.find("Zone temperature"), std::string::npos) << p.m_text;
		}
	}
}


/*! "l/link" is a link to "../r/proj", whose project names "../series/zt.ccd": the run opens
	"r/series/zt.ccd" (60 C); "l/series/zt.ccd" (-20 C) is another file. Save As of the project
	loaded through the link into "l/other" writes a name that opens the 60 C file, kept absolute
	and said so in the box, since a relative name would read as "l/series"; into a folder below
	the link a relative name reads as it opens. */
TEST_F(ProjectHandlingTest, SaveAsThroughALinkedFolderKeepsTheFileTheRunOpens) {
	const QString root = QFileInfo(m_dir).canonicalFilePath();
	ASSERT_TRUE(QDir().mkpath(root + "/r/proj/sub") && QDir().mkpath(root + "/l/other"));
	ASSERT_TRUE(QFile::link("../r/proj", root + "/l/link"));
	const QString opened = GuiTest::writeByName(root + "/r", "series/zt.ccd", "TEMPER C\n0 01:00:00 60\n364 23:00:00 60\n");
	ASSERT_FALSE(opened.isEmpty());
	ASSERT_FALSE(GuiTest::writeByName(root + "/l", "series/zt.ccd", "TEMPER C\n0 01:00:00 -20\n364 23:00:00 -20\n").isEmpty());
	QByteArray project = readBytes(m_office);
	ASSERT_TRUE(project.contains("<type>Inside</type>"));
	project.replace("<type>Inside</type>", "<type>FixedTemperature</type><zoneTCCD>../series/zt.ccd</zoneTCCD>");
	ASSERT_TRUE(GuiTest::writeBytes(root + "/r/proj/zone.rmxml", project));

	struct Move {
		QString	m_target;
		bool	m_absolute;
	};
	for (const Move & m : { Move{ root + "/l/other/q", true }, Move{ root + "/l/link/sub/q", false } }) {
		SCOPED_TRACE(m.m_target.toStdString());
		ASSERT_TRUE(m_window->loadProject(root + "/l/link/zone.rmxml", true));
		Driver driver;
		driver.add(Driver::typeFileName(m.m_target));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonSave->click();
		ASSERT_EQ(driver.m_seen.size(), 2u);
		const QString box = driver.m_seen[1].m_text;

		RM::Room saved;
		saved.readProjectFile(m.m_target + ".rmxml", *m_window->database());
		std::vector<BVX::Path> names;
		for (const RM::RoomConstruction & rc : saved.m_constructions)
			if (rc.m_zoneTCCD.isValid())
				names.push_back(rc.m_zoneTCCD);
		ASSERT_EQ(names.size(), 3u);
		for (const BVX::Path & name : names) {
			EXPECT_EQ(name.isAbsolute(), m.m_absolute) << name.str();
			EXPECT_TRUE(GuiTest::sameFile(QString::fromStdString(saved.referencedFile(name).str()), opened)) << name.str();
			EXPECT_TRUE(box.contains(QString("'../series/zt.ccd' -> '%1'").arg(QString::fromStdString(name.str()))))
					<< box.toStdString();
		}
		EXPECT_EQ(box.contains("(kept absolute: the former and the new folder are reached through different links)"),
				  m.m_absolute) << box.toStdString();
		for (const RM::ProjectProblem & p : RM::projectProblems(saved, *m_window->database()))
			EXPECT_EQ(p.m_text.find("Zone temperature"), std::string::npos) << p.m_text;
	}
}


TEST_F(ProjectHandlingTest, UnwritableTargetKeepsFileNameAndTitle) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	const QString title = m_window->windowTitle();
	const QByteArray before = readBytes(m_office);
	Driver driver;
	driver.add(Driver::chooseFile(UNWRITABLE));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_FALSE(driver.m_seen.empty());
	EXPECT_EQ(driver.m_seen.back().m_title, "Write Error");
	EXPECT_EQ(m_window->project()->m_projectFilePath, m_office);
	EXPECT_EQ(m_window->windowTitle(), title);
	EXPECT_EQ(readBytes(m_office), before);
}


TEST_F(ProjectHandlingTest, SaveOntoAFullDiskKeepsProjectAndBackupAndSaysWhy) {
	// the default room (12 kB) fits into the save buffer: with 4 kB left only the final flush fails
	const QString file = m_dir + "/p.rmxml";
	ASSERT_TRUE(QFile::copy(GuiTest::sourceDir() + "/resources/examples/DefaultRoom.rmxml", file));
	ASSERT_TRUE(GuiTest::writeBytes(file + ".bak", "older backup"));
	ASSERT_TRUE(m_window->loadProject(file, true));
	editArea("31");
	const QByteArray before = readBytes(file);
	for (rlim_t limit : { rlim_t(0), rlim_t(4000) }) {
		Driver driver;
		driver.add(Driver::chooseFile(file));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		{
			QtExt::FileSizeLimit full(limit);
			m_window->buttonBar()->toolButtonSave->click();
		}
		ASSERT_EQ(driver.m_seen.size(), 2u) << limit;
		EXPECT_EQ(driver.m_seen[1].m_title, "Write Error");
		EXPECT_TRUE(driver.m_seen[1].m_text.contains("File too large")) << driver.m_seen[1].m_text.toStdString();
		EXPECT_EQ(readBytes(file), before);
		EXPECT_EQ(readBytes(file + ".bak"), QByteArray("older backup"));
		EXPECT_TRUE(m_window->isProjectModified());
		// the title still names the file with its mark of unsaved edits
		EXPECT_TRUE(m_window->windowTitle().endsWith(" - p.rmxml*")) << m_window->windowTitle().toStdString();
	}
}


TEST_F(ProjectHandlingTest, BackupThatCannotBeWrittenStopsTheSave) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	editArea("31");
	const QByteArray before = readBytes(m_office);
	// a folder in the way of the backup
	ASSERT_TRUE(QDir().mkpath(m_office + ".bak"));
	ASSERT_TRUE(GuiTest::writeBytes(m_office + ".bak/keep", "x"));
	Driver driver;
	driver.add(Driver::chooseFile(m_office));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Write Error");
	EXPECT_TRUE(driver.m_seen[1].m_text.contains("Cannot write backup file '" + m_office + ".bak'"))
		<< driver.m_seen[1].m_text.toStdString();
	EXPECT_EQ(readBytes(m_office), before);
	EXPECT_TRUE(m_window->isProjectModified());
}


TEST_F(ProjectHandlingTest, SavingOverTheSaveOfASecondWindowAsks) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	RoomModelDialog other;
	ASSERT_TRUE(other.loadProject(m_office, true));
	Driver driver;
	GuiTest::typeAndReturn(other.inputPage(RoomModelDialog::TabGeometry)->findChild<QLineEdit *>("lineEditArea"), "44");
	driver.add(Driver::chooseFile(m_office));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	other.buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.back().m_text, QString("Wrote project file '%1'.").arg(m_office));
	const QByteArray othersSave = readBytes(m_office);

	// the first window saves its own edit: asked, "No" keeps the other window's save
	editArea("31");
	driver.m_seen.clear();
	driver.add(Driver::chooseFile(m_office));
	driver.add(Driver::press(QDialogButtonBox::No));
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Project file changed");
	EXPECT_EQ(readBytes(m_office), othersSave);
	EXPECT_TRUE(m_window->isProjectModified());

	// "Yes" overwrites it; the other window's save becomes the backup
	driver.m_seen.clear();
	driver.add(Driver::chooseFile(m_office));
	driver.add(Driver::press(QDialogButtonBox::Yes));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.size(), 3u);
	EXPECT_EQ(driver.m_seen[2].m_text, QString("Wrote project file '%1'.").arg(m_office));
	EXPECT_EQ(readBytes(m_office + ".bak"), othersSave);
	RM::Room saved;
	saved.readProjectFile(m_office, *m_window->database());
	EXPECT_EQ(saved.m_area, 31);

	// its own next save is not asked about; the other window's now is
	editArea("32");
	driver.m_seen.clear();
	driver.add(Driver::chooseFile(m_office));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Room-Model");
	GuiTest::typeAndReturn(other.inputPage(RoomModelDialog::TabGeometry)->findChild<QLineEdit *>("lineEditArea"), "45");
	driver.m_seen.clear();
	driver.add(Driver::chooseFile(m_office));
	driver.add(Driver::press(QDialogButtonBox::No));
	other.buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Project file changed");
}


/*! Save under a new name while another writer (the command line's, as `caldoryne-cli defaults`
	uses it) makes a file of that name after the name was chosen: the window asks as it asks about
	a file changed on disk; "No" keeps the other file, "Yes" overwrites it and keeps it as backup. */
TEST_F(ProjectHandlingTest, SaveAsksAboutAFileMadeAtItsNewNameMeanwhile) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	editArea("31");
	const QString fresh = m_dir + "/fresh.rmxml";
	ASSERT_FALSE(QFileInfo::exists(fresh));
	QByteArray othersFile;
	// the other writer acts the moment the name is accepted, before the window writes
	const auto chooseWhileAnotherWrites = [&]() {
		return Driver::inspectThen([&](QWidget * w) {
			QObject::connect(qobject_cast<QFileDialog *>(w), &QFileDialog::fileSelected, [&](const QString &) {
				QString reason;
				ASSERT_TRUE(RM::Room().writeProjectFile(fresh, *m_window->database(), &reason)) << reason.toStdString();
				othersFile = readBytes(fresh);
			});
		}, Driver::chooseFile(fresh));
	};
	Driver driver;
	driver.add(chooseWhileAnotherWrites());
	driver.add(Driver::press(QDialogButtonBox::No));
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Project file created");
	EXPECT_EQ(driver.m_seen[1].m_text, QString("The file '%1' was created by another program or another Caldoryne "
		"window after its name was chosen here.\nOverwrite it with this project? Its content is kept as '%1.bak'.").arg(fresh));
	ASSERT_FALSE(othersFile.isEmpty());
	EXPECT_EQ(readBytes(fresh), othersFile);
	EXPECT_FALSE(QFileInfo::exists(fresh + ".bak"));
	EXPECT_TRUE(m_window->isProjectModified());

	ASSERT_TRUE(QFile::remove(fresh));
	driver.m_seen.clear();
	driver.add(chooseWhileAnotherWrites());
	driver.add(Driver::press(QDialogButtonBox::Yes));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.size(), 3u);
	EXPECT_EQ(driver.m_seen[2].m_text, QString("Wrote project file '%1'.").arg(fresh));
	EXPECT_EQ(readBytes(fresh + ".bak"), othersFile);
	RM::Room saved;
	saved.readProjectFile(fresh, *m_window->database());
	EXPECT_EQ(saved.m_area, 31);
	EXPECT_FALSE(m_window->isProjectModified());
}


TEST_F(ProjectHandlingTest, SaveWritesNoBackupThroughALinkAndKeepsTheProjectsPermissions) {
	// another user of the shared folder planted the backup's name as a link to the owner's notes
	const QString notes = m_dir + "/notes.txt";
	ASSERT_TRUE(GuiTest::writeBytes(notes, "my own notes"));
	ASSERT_TRUE(QFile::link(notes, m_office + ".bak"));
	ASSERT_TRUE(QFile::setPermissions(m_office, QFile::ReadOwner | QFile::WriteOwner));
	const QByteArray before = readBytes(m_office);
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	editArea("31");
	Driver driver;
	driver.add(Driver::chooseFile(m_office));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	m_window->buttonBar()->toolButtonSave->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_text, QString("Wrote project file '%1'.").arg(m_office));
	EXPECT_EQ(readBytes(notes), QByteArray("my own notes"));
	EXPECT_FALSE(QFileInfo(m_office + ".bak").isSymLink());
	EXPECT_EQ(readBytes(m_office + ".bak"), before);
	// the old version is no more readable by others than the project
	const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
	EXPECT_EQ(QFileInfo(m_office + ".bak").permissions() & others, QFile::Permissions());
	EXPECT_EQ(QFileInfo(m_office + ".bak").permissions(), QFileInfo(m_office).permissions());
}


TEST_F(ProjectHandlingTest, ChangesTheStampCannotSeeByNameSizeOrTimeAreAskedAbout) {
	const QString link = m_dir + "/link.rmxml";
	ASSERT_TRUE(QFile::link(m_office, link));
	const QByteArray original = readBytes(m_office);
	QByteArray other = original;
	other.replace("Office, south facade", "Office, north facade");
	ASSERT_EQ(other.size(), original.size());
	// loaded under its own name or through a link, saved under its own name; the other program
	// keeps the size and restores the modification time (cp -p, rsync -t, an unpacked archive)
	for (const QString & loaded : { m_office, link }) {
		ASSERT_TRUE(GuiTest::writeBytes(m_office, original));
		ASSERT_TRUE(m_window->loadProject(loaded, true));
		const QDateTime modified = QFileInfo(m_office).fileTime(QFileDevice::FileModificationTime);
		ASSERT_TRUE(GuiTest::writeBytes(m_office, other));
		{
			QFile f(m_office);
			ASSERT_TRUE(f.open(QIODevice::ReadWrite));
			ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
		}
		editArea("31");
		Driver driver;
		driver.add(Driver::chooseFile(m_office));
		driver.add(Driver::press(QDialogButtonBox::No));
		m_window->buttonBar()->toolButtonSave->click();
		ASSERT_EQ(driver.m_seen.size(), 2u) << loaded.toStdString();
		EXPECT_EQ(driver.m_seen[1].m_title, "Project file changed") << loaded.toStdString();
		EXPECT_EQ(readBytes(m_office), other) << loaded.toStdString();
		EXPECT_TRUE(m_window->isProjectModified());
	}
}


TEST_F(ProjectHandlingTest, LoadFailuresLeaveTheProjectUntouched) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	const double endTime = m_window->project()->m_simulationEndTime;
	ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/broken.rmxml", "<?xml version=\"1.0\"?><RoomModel><Room></Unclosed>"));
	QByteArray invalid = readBytes(m_office);
	invalid.replace("<SimulationEndTime>259200</SimulationEndTime>", "<SimulationEndTime>-5</SimulationEndTime>");
	ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/invalid.rmxml", invalid));
	// a Latin-1 byte in line 6, after four blanks
	QList<QByteArray> lines = readBytes(m_office).split('\n');
	lines[5] = "    <!-- K\xf6ln -->" + lines[5];
	ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/latin1.rmxml", lines.join('\n')));
	// no writer will ever come to the pipe, and the device never ends
	ASSERT_EQ(::mkfifo(QFile::encodeName(m_dir + "/pipe.rmxml").constData(), 0600), 0);
	ASSERT_TRUE(QDir().mkpath(m_dir + "/folder.rmxml"));
	const QString refused = "Error reading file, see logfile for details. Error message:\nCannot read project file: '";
	const struct { QString file; QString text; } cases[] = {
		{ m_dir + "/pipe.rmxml", refused + m_dir + "/pipe.rmxml' is a named pipe, not a regular file." },
		{ "/dev/zero", refused + "/dev/zero' is a device, not a regular file." },
		{ m_dir + "/folder.rmxml", refused + m_dir + "/folder.rmxml' is a folder, not a regular file." },
		{ m_dir + "/none.rmxml", QString("Couldn't open file '%1' for reading.").arg(m_dir + "/none.rmxml") },
		{ m_dir + "/broken.rmxml", "Error reading file, see logfile for details." },
		{ m_dir + "/invalid.rmxml", "Error reading file, see logfile for details. Error message:\n" },
		{ m_dir + "/latin1.rmxml", "Error reading file, see logfile for details. Error message:\nError reading project file '"
			+ m_dir + "/latin1.rmxml' (line 6, column 11): Encountered incorrectly encoded content." },
	};
	for (const auto & c : cases) {
		Driver driver;
		driver.add(Driver::press(QDialogButtonBox::Ok));
		EXPECT_FALSE(m_window->loadProject(c.file, false));
		ASSERT_EQ(driver.m_seen.size(), 1u) << c.file.toStdString();
		EXPECT_EQ(driver.m_seen[0].m_title, "Read Error");
		EXPECT_TRUE(driver.m_seen[0].m_text.startsWith(c.text)) << driver.m_seen[0].m_text.toStdString();
		EXPECT_EQ(m_window->project()->m_projectFilePath, m_office);
		EXPECT_EQ(m_window->project()->m_simulationEndTime, endTime);
	}
}


TEST_F(ProjectHandlingTest, NewThenCloseStoresEmptyPathAndDeletedLastProjectOpensDefault) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	editArea("31");
	Driver driver;
	driver.add(Driver::press(QDialogButtonBox::Discard));
	m_window->buttonBar()->toolButtonNew->click();
	EXPECT_TRUE(m_window->project()->m_projectFilePath.isEmpty());
	EXPECT_EQ(lastOpenedProject(), m_office);
	// the new project is unchanged: the close asks nothing
	EXPECT_TRUE(closeWindow());
	EXPECT_EQ(driver.m_seen.size(), 1u);
	EXPECT_EQ(lastOpenedProject(), QString());

	// a deleted last project: the default project, no box
	QSettings("BVX", "Caldoryne 3.2").setValue("LastOpenedProject", m_dir + "/deleted.rmxml");
	const size_t seen = driver.m_seen.size();
	createWindow();
	EXPECT_TRUE(m_window->project()->m_projectFilePath.isEmpty());
	EXPECT_EQ(driver.m_seen.size(), seen);
}


// New gives an untitled project: the title names no file and Save offers no file name (one
// "Yes" to the overwrite question would replace the file of the project before), also when the
// project before was unmodified, so that its modified mark does not change.
TEST_F(ProjectHandlingTest, NewGivesAnUntitledProjectThatSaveOffersNoFileNameFor) {
	const QString untitled = "Caldoryne - The Thermal Room Model - Version 3.2";
	enum Before { Loaded, Saved, LoadedAndEdited };
	for (Before before : { Loaded, Saved, LoadedAndEdited }) {
		SCOPED_TRACE(before);
		createWindow();
		Driver driver;
		if (before == Saved) {
			driver.add(Driver::chooseFile(m_office));
			driver.add(Driver::press(QDialogButtonBox::Ok));
			m_window->buttonBar()->toolButtonSave->click();
		}
		else {
			driver.add(Driver::chooseFile(m_office));
			m_window->buttonBar()->toolButtonLoad->click();
		}
		ASSERT_EQ(m_window->project()->m_projectFilePath, m_office);
		ASSERT_TRUE(m_window->windowTitle().endsWith(" - office.rmxml")) << m_window->windowTitle().toStdString();
		if (before == LoadedAndEdited) {
			editArea("31");
			driver.add(Driver::press(QDialogButtonBox::Discard));
		}
		m_window->buttonBar()->toolButtonNew->click();
		EXPECT_EQ(driver.pending(), 0);
		EXPECT_TRUE(m_window->project()->m_projectFilePath.isEmpty());
		EXPECT_EQ(m_window->windowTitle(), untitled);

		// Save starts in the folder of the last file, with no name chosen
		QString offered = "unset";
		QString folder;
		driver.add(Driver::inspectThen([&](QWidget * w) {
			QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
			ASSERT_NE(dlg, nullptr);
			QLineEdit * name = dlg->findChild<QLineEdit *>("fileNameEdit");
			ASSERT_NE(name, nullptr);
			offered = name->text();
			folder = dlg->directory().absolutePath();
		}, Driver::reject()));
		m_window->buttonBar()->toolButtonSave->click();
		EXPECT_EQ(driver.pending(), 0);
		EXPECT_EQ(offered, QString());
		EXPECT_EQ(folder, QDir(m_dir).absolutePath());
		EXPECT_EQ(m_window->windowTitle(), untitled);
	}
}


TEST_F(ProjectHandlingTest, SaveQuestionOnlyForAnEditedProjectAndCancelKeepsTheEdits) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	QFile::remove(GuiTest::homeDir() + "/AppData/Roaming/Caldoryne/db_materials.xml");
	Driver driver;
	// unchanged: Load and close ask nothing
	driver.add(Driver::reject());
	m_window->buttonBar()->toolButtonLoad->click();
	ASSERT_EQ(driver.m_seen.size(), 1u);
	EXPECT_EQ(driver.m_seen[0].m_className, "QFileDialog");
	EXPECT_TRUE(closeWindow());
	EXPECT_EQ(driver.m_seen.size(), 1u);

	// a database edit: the close writes the user files, then asks about the project
	m_window->buttonBar()->toolButtonEditMaterials->click();
	qobject_cast<DBPageBase *>(m_window->pageStack()->widget(RoomModelDialog::PageMaterials))->addButton()->click();
	m_window->buttonBar()->toolButtonEditRoom->click();
	editArea("31");
	ASSERT_TRUE(m_window->isProjectModified());
	const double area = m_window->project()->m_area;
	ASSERT_EQ(area, 31);
	const QByteArray onDisk = readBytes(m_office);

	// Cancel, or Save with a cancelled file dialog, or Save with a failed write: the close,
	// Load or New stops, the edit stays, the file is as it was
	const struct { const char * name; std::vector<Driver::Action> answers; const char * lastTitle; } answers[] = {
		{ "cancel", { Driver::press(QDialogButtonBox::Cancel) }, "Save Project File" },
		{ "save, cancelled", { Driver::press(QDialogButtonBox::Save), Driver::reject() }, "Select Room-Model Project File" },
		{ "save, failed", { Driver::press(QDialogButtonBox::Save), Driver::chooseFile(UNWRITABLE),
							Driver::press(QDialogButtonBox::Ok) }, "Write Error" },
	};
	enum Action { Close, Load, New };
	for (Action action : { Close, Load, New }) {
		for (const auto & a : answers) {
			SCOPED_TRACE(std::string(a.name) + " " + std::to_string(action));
			driver.m_seen.clear();
			for (const Driver::Action & answer : a.answers)
				driver.add(answer);
			if (action == Close)
				EXPECT_FALSE(closeWindow());
			else if (action == Load)
				m_window->buttonBar()->toolButtonLoad->click();
			else
				m_window->buttonBar()->toolButtonNew->click();
			EXPECT_EQ(driver.pending(), 0);
			ASSERT_EQ(driver.m_seen.size(), a.answers.size());
			EXPECT_EQ(driver.m_seen[0].m_title, "Save Project File");
			EXPECT_EQ(driver.m_seen.back().m_title, a.lastTitle);
			EXPECT_EQ(m_window->project()->m_area, area);
			EXPECT_EQ(m_window->project()->m_projectFilePath, m_office);
			EXPECT_TRUE(m_window->isProjectModified());
			EXPECT_TRUE(m_window->windowTitle().endsWith("office.rmxml*")) << m_window->windowTitle().toStdString();
			EXPECT_EQ(readBytes(m_office), onDisk);
		}
	}
	// the settings and databases are written before the question
	EXPECT_EQ(lastOpenedProject(), m_office);
	EXPECT_TRUE(QFileInfo::exists(GuiTest::homeDir() + "/AppData/Roaming/Caldoryne/db_materials.xml"));

	// Save that succeeds: the close goes on, the file holds the edit
	driver.add(Driver::press(QDialogButtonBox::Save));
	driver.add(Driver::chooseFile(m_office));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	EXPECT_TRUE(closeWindow());
	EXPECT_FALSE(m_window->isProjectModified());
	RM::Room reread;
	reread.readProjectFile(m_office, *m_window->database());
	EXPECT_EQ(reread.m_area, 31);
}


TEST_F(ProjectHandlingTest, LoadAsksForAnEditedProjectAndDiscardLoadsTheChosenFile) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	const QString other = m_dir + "/other.rmxml";
	ASSERT_TRUE(QFile::copy(m_office, other));
	editArea("31");
	Driver driver;
	driver.add(Driver::press(QDialogButtonBox::Discard));
	driver.add(Driver::chooseFile(other));
	m_window->buttonBar()->toolButtonLoad->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[0].m_title, "Save Project File");
	EXPECT_EQ(m_window->project()->m_projectFilePath, other);
	EXPECT_NE(m_window->project()->m_area, 31);
	EXPECT_FALSE(m_window->isProjectModified());
	EXPECT_FALSE(m_window->windowTitle().endsWith("*"));
}


TEST_F(ProjectHandlingTest, SaveOntoANamedPipeIsRefusedAtOnceAndKeepsTheProject) {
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


TEST_F(ProjectHandlingTest, SaveWhileAnotherProgramHoldsTheLockAsksRetryOrCancel) {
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


TEST_F(ProjectHandlingTest, ALockTheFileSystemRefusesIsToldAndSavingWithoutItIsTheUsersChoice) {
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


TEST_F(ProjectHandlingTest, ProjectReplacedWhileItIsReadIsAskedAboutAtTheSave) {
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


TEST_F(ProjectHandlingTest, LoadOfAFileThatGivesBytesWithoutEndIsRefused) {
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


TEST_F(ProjectHandlingTest, BackupMadeReadOnlyStopsTheSaveWithTheReason) {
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


/*! The project cannot be renamed over (made immutable, which needs a file system and the rights
	for it) after its new backup was written: the box says that the file and its backup were left
	as they were, and so they are, the older backup included. */
TEST_F(ProjectHandlingTest, RenameFailingAfterTheBackupLeavesProjectAndOlderBackupAsTheBoxSays) {
	ASSERT_TRUE(m_window->loadProject(m_office, true));
	editArea("31");
	const QByteArray before = readBytes(m_office);
	ASSERT_TRUE(GuiTest::writeBytes(m_office + ".bak", "older backup"));
	const GuiTest::ImmutableFile immutable(m_office);
	if (!immutable.isSet())
		GTEST_SKIP() << "no immutable files here (chattr needs ext4 or the like, and root)";
	Driver driver;
	save(driver, m_office, { Driver::press(QDialogButtonBox::Ok) });
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Write Error");
	EXPECT_TRUE(driver.m_seen[1].m_text.contains("The file and its backup were left as they were."))
		<< driver.m_seen[1].m_text.toStdString();
	EXPECT_EQ(readBytes(m_office + ".bak"), QByteArray("older backup"));
	EXPECT_EQ(readBytes(m_office), before);
	EXPECT_EQ(QDir(m_dir).entryList({ ".office*" }, QDir::Files | QDir::Hidden), QStringList());
	EXPECT_TRUE(m_window->isProjectModified());
}


/*! A rename that must not replace an entry, refused as by a disk that fails. */
int renameFailingWithIoError(int, const char *, int, const char *, unsigned int) {
	errno = EIO;
	return -1;
}


// Why a Save fails is told in the program's language, down to the system's reason: a German box
// holds no English word outside the names it quotes; in English the texts stay as they were.
TEST_F(ProjectHandlingTest, WhyASaveFailsIsToldInTheProgramsLanguage) {
	const bool root = ::geteuid() == 0;
	/*! Runs the Save inside the failure it makes; false where the system cannot make it. */
	using Around = std::function<bool(const QString & folder, const std::function<void()> & save)>;
	const Around plain = [](const QString &, const std::function<void()> & save) {
		save();
		return true;
	};
	struct Case {
		const char *	m_name;
		QString			m_target;
		QString			m_english;
		QString			m_german;
		std::function<void(const QString & folder)>	m_prepare;
		Around			m_around;
	};
	// the file dialog refuses more characters than a name may have bytes: umlauts take two
	const QString tooLong = QString(130, QChar(0x00E4)) + ".rmxml";
	const Case cases[] = {
		{ "readOnlyFile", "office.rmxml", "is not writable", QString::fromUtf8("ist schreibgeschützt"),
		  [](const QString & folder) {
			  QFile::setPermissions(folder + "/office.rmxml", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
		  }, plain },
		// root writes into any folder whose bits refuse it, not into an immutable one
		{ "readOnlyFolder", "office.rmxml", root ? "Operation not permitted" : "Permission denied",
		  root ? QString::fromUtf8("Vorgang nicht zulässig") : QString("Zugriff verweigert"), nullptr,
		  [root](const QString & folder, const std::function<void()> & save) {
			  const QFileDevice::Permissions bits = QFile::permissions(folder);
			  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
			  std::unique_ptr<GuiTest::ImmutableFile> immutable;
			  if (root)
				  immutable.reset(new GuiTest::ImmutableFile(folder));
			  const bool made = !root || immutable->isSet();
			  if (made)
				  save();
			  immutable.reset();
			  QFile::setPermissions(folder, bits);
			  return made;
		  } },
		{ "nameTooLong", tooLong, "File name too long", "Dateiname zu lang", nullptr, plain },
		{ "renameRefused", "new.rmxml", "Input/output error", "Ein-/Ausgabefehler", nullptr,
		  [](const QString &, const std::function<void()> & save) {
			  const auto renameat2 = QtExt::WholeFileWriter::renameat2Call;
			  QtExt::WholeFileWriter::renameat2Call = &renameFailingWithIoError;
			  save();
			  QtExt::WholeFileWriter::renameat2Call = renameat2;
			  return true;
		  } },
		{ "diskFull", "office.rmxml", "File too large", QString::fromUtf8("Datei zu groß"), nullptr,
		  [](const QString &, const std::function<void()> & save) {
			  QtExt::FileSizeLimit full(0);
			  save();
			  return true;
		  } },
		// a named pipe put where the project was, after its Load: no backup is read from it
		{ "pipeAtTheTarget", "office.rmxml", "is a named pipe, not a regular file",
		  "ist eine benannte Pipe, keine gewöhnliche Datei", nullptr,
		  [](const QString & folder, const std::function<void()> & save) {
			  const QString file = folder + "/office.rmxml";
			  if (!QFile::remove(file) || ::mkfifo(QFile::encodeName(file).constData(), 0600) != 0)
				  return false;
			  save();
			  return true;
		  } },
		{ "folderAtTheBackup", "office.rmxml", "Cannot write backup file", "Die Sicherungsdatei",
		  [](const QString & folder) {
			  QDir().mkpath(folder + "/office.rmxml.bak");
			  GuiTest::writeBytes(folder + "/office.rmxml.bak/keep", "x");
		  }, plain },
	};
	for (const char * lang : { "en", "de" }) {
		SCOPED_TRACE(lang);
		const bool german = std::string(lang) == "de";
		useLanguage(lang, german ? QLocale::German : QLocale::English);
		for (const Case & c : cases) {
			SCOPED_TRACE(c.m_name);
			const QString folder = m_dir + "/" + lang + "-" + c.m_name;
			ASSERT_TRUE(QDir().mkpath(folder));
			ASSERT_TRUE(QFile::copy(m_office, folder + "/office.rmxml"));
			if (c.m_prepare)
				c.m_prepare(folder);
			ASSERT_TRUE(m_window->loadProject(folder + "/office.rmxml", true));
			editArea("31");
			const QString target = folder + "/" + c.m_target;
			Driver driver;
			// the pipe stands where the loaded project was: the Save asks first whether to replace it
			const bool asked = std::string(c.m_name) == "pipeAtTheTarget";
			std::vector<Driver::Action> answers;
			if (asked)
				answers.push_back(Driver::press(QDialogButtonBox::Yes));
			answers.push_back(Driver::press(QDialogButtonBox::Ok));
			if (!c.m_around(folder, [&]() { save(driver, target, answers); })) {
				std::cout << c.m_name << ": the system cannot make this failure here" << std::endl;
				continue;
			}
			ASSERT_EQ(driver.m_seen.size(), asked ? 3u : 2u);
			EXPECT_EQ(driver.m_seen.back().m_title, german ? "Schreibfehler" : "Write Error");
			const QString & text = driver.m_seen.back().m_text;
			EXPECT_TRUE(text.contains(german ? c.m_german : c.m_english)) << text.toStdString();
			if (german) {
				const QString english = GuiTest::englishWordIn(text, { target });
				EXPECT_TRUE(english.isEmpty()) << english.toStdString() << " in: " << text.toStdString();
			}
			EXPECT_TRUE(m_window->isProjectModified());
		}
	}
}


TEST(RunDialogTest, OneYearEachTimeAutomaticSavingStoredOnAcceptOnly) {
	GuiTest::clearSettings();
	QSettings("BVX", "Caldoryne 3.2").setValue("OutputAutomaticSave", true);
	for (bool accept : { false, true }) {
		RunDialog dlg(nullptr);
		EXPECT_TRUE(dlg.findChild<QRadioButton *>("radioButton1Year")->isChecked());
		EXPECT_FALSE(dlg.twoYearSimulation());
		EXPECT_TRUE(dlg.automaticSave());
		dlg.findChild<QRadioButton *>("radioButton2Year")->setChecked(true);
		dlg.findChild<QAbstractButton *>("checkBox")->setChecked(false);
		EXPECT_TRUE(dlg.twoYearSimulation());
		if (accept)
			dlg.accept();
		else
			dlg.reject();
		EXPECT_EQ(QSettings("BVX", "Caldoryne 3.2").value("OutputAutomaticSave").toBool(), !accept);
	}
	RunDialog next(nullptr);
	EXPECT_FALSE(next.automaticSave());
	EXPECT_FALSE(next.twoYearSimulation());
}

} // namespace
