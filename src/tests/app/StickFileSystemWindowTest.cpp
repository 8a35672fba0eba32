// The window's writes on the file systems a USB stick brings: one that keeps no permissions
// (FAT through FUSE, a share that refuses chmod), one that runs full at the end of a run, and
// file names up to the longest a file system takes.
#include <cerrno>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "QtExt_FileSizeLimit.h"
#include "QtExt_PermissionsNotKept.h"

#include <QtExt_LanguageHandler.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_OutputManager.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "RoomModelDialog.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;

/*! The run dialog: automatic saving checked, the run started. */
Driver::Action runWithAutomaticSaving() {
	return [](QWidget * w) {
		QList<QAbstractButton *> boxes = w->findChildren<QAbstractButton *>("checkBox");
		ASSERT_EQ(boxes.size(), 1);
		boxes.front()->setChecked(true);
		qobject_cast<QDialog *>(w)->accept();
	};
}

/*! The result files of the three-day office (no moisture balance), in the order they are written. */
const QStringList RESULT_FILES{ "states.tsv", "RoomTemperature.ccd", "fluxes.tsv", "flux_integrals.tsv",
								"wall_states.tsv", "wall_fluxes.tsv", "wall_flux_integrals.tsv" };

class StickFileSystemWindowTest : public GuiTest::MainWindowTest {
protected:
	/*! The three-day office copied to project, loaded through the Load button. */
	void loadOffice(const QString & project) {
		ASSERT_TRUE(QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", project));
		Driver driver;
		driver.add(Driver::chooseFile(project));
		m_window->buttonBar()->toolButtonLoad->click();
		ASSERT_EQ(m_window->project()->m_projectFilePath, project);
	}
	/*! A run with automatic saving through the window; the boxes after the run dialog (answered
		with Ok) in boxes. */
	void run(std::vector<Driver::Seen> * boxes = nullptr, int expectedBoxes = 0) {
		Driver driver;
		driver.add(runWithAutomaticSaving());
		for (int i = 0; i < expectedBoxes; ++i)
			driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonUpdate->click();
		EXPECT_EQ(driver.pending(), 0);
		if (boxes != nullptr)
			boxes->assign(driver.m_seen.begin() + 1, driver.m_seen.end());
	}
	/*! The result files of a run in folder, by name. */
	static QStringList resultFilesIn(const QString & folder) {
		QStringList files = QDir(folder).entryList(QDir::Files);
		files.sort();
		return files;
	}
	/*! The boxes of a Save: the file dialog, then the notice that the file was written. */
	static void expectSaved(const std::vector<Driver::Seen> & boxes, const QString & project) {
		ASSERT_EQ(boxes.size(), 2u);
		EXPECT_EQ(boxes[1].m_text, QString("Wrote project file '%1'.").arg(project));
	}
	static QStringList sorted(QStringList list) {
		list.sort();
		return list;
	}
};

struct PermissionCase {
	const char *	m_name;
	int				m_errno;
};

class PermissionsNotKeptWindowTest : public StickFileSystemWindowTest,
									 public ::testing::WithParamInterface<PermissionCase> {};

} // namespace


/*! On a file system that keeps no permissions, the call that gives a new file the permissions of
	the one it replaces fails: the second Save (over the project and its backup), the second run
	(over the first run's result files) and the second results export into a folder go on as on
	any other disk, without a box. */
TEST_P(PermissionsNotKeptWindowTest, SecondSaveRunAndResultsExportGoOn) {
	const QString project = m_dir + "/office.rmxml";
	loadOffice(project);
	QtExt::PermissionsNotKept refused(GetParam().m_errno);
	const int results = int(RESULT_FILES.size());
	for (int pass = 0; pass < 2; ++pass) {
		SCOPED_TRACE(pass);
		// each write over an earlier file asks for its permissions, and is refused
		int calls = QtExt::PermissionsNotKept::calls();
		expectSaved(save({}, project), project);
		EXPECT_TRUE(QFileInfo::exists(project + ".bak"));
		EXPECT_GE(QtExt::PermissionsNotKept::calls() - calls, 2) << "project and backup";
		calls = QtExt::PermissionsNotKept::calls();
		run();
		EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_EQ(resultFilesIn(m_dir + "/office/results"), sorted(RESULT_FILES));
		EXPECT_GE(QtExt::PermissionsNotKept::calls() - calls, pass * results) << "run";
		calls = QtExt::PermissionsNotKept::calls();
		Driver driver;
		driver.add(Driver::chooseFile(m_dir + "/export"));
		ASSERT_TRUE(QDir().mkpath(m_dir + "/export"));
		m_window->buttonBar()->toolButtonExport->click();
		EXPECT_EQ(driver.pending(), 0);
		EXPECT_EQ(driver.m_seen.size(), 1u);
		EXPECT_EQ(resultFilesIn(m_dir + "/export"), sorted(RESULT_FILES));
		EXPECT_EQ(GuiTest::readBytes(m_dir + "/export/states.tsv"), GuiTest::readBytes(m_dir + "/office/results/states.tsv"));
		EXPECT_GE(QtExt::PermissionsNotKept::calls() - calls, pass * results) << "results export";
	}
}

INSTANTIATE_TEST_SUITE_P(FileSystems, PermissionsNotKeptWindowTest,
						 ::testing::Values(PermissionCase{ "ENOSYS", ENOSYS }, PermissionCase{ "EPERM", EPERM },
										   PermissionCase{ "ENOTSUP", ENOTSUP }),
						 [](const ::testing::TestParamInfo<PermissionCase> & param) { return std::string(param.param.m_name); });


/*! A run whose result files do not fit on the disk (each file may grow to 20 kB: the wall files
	do not fit) removes the earlier run's result files, which would pass for this run's: the
	Write Error names the file that failed with the system's reason, and says which files of the
	earlier run were removed and why, in English and German. The results stay on screen. */
TEST_F(StickFileSystemWindowTest, RunWhoseResultFilesDoNotFitSaysWhatWasRemovedAndWhy) {
	struct Case {
		const char *		m_lang;
		QLocale::Language	m_locale;
		const char *		m_title;
		const char *		m_tooLarge;
		const char *		m_removed;
	};
	const Case cases[] = {
		{ "en", QLocale::English, "Write Error", "File too large",
		  "The result files of the earlier run in this folder were removed, so that they cannot pass for the results "
		  "of this run: %1.\nThe results of this run are still shown; the results export writes them into another folder." },
		{ "de", QLocale::German, "Schreibfehler", "Datei zu groß",
		  "Die Ergebnisdateien des vorigen Laufs in diesem Ordner wurden entfernt, damit sie nicht als Ergebnisse dieses "
		  "Laufs gelten können: %1.\nDie Ergebnisse dieses Laufs werden weiter angezeigt; der Ergebnisexport schreibt sie "
		  "in einen anderen Ordner." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		useLanguage(c.m_lang, c.m_locale);
		const QString project = m_dir + "/" + c.m_lang + "/office.rmxml";
		ASSERT_TRUE(QDir().mkpath(m_dir + "/" + c.m_lang));
		loadOffice(project);
		const QString results = m_dir + "/" + c.m_lang + "/office/results";
		run();
		ASSERT_EQ(resultFilesIn(results), sorted(RESULT_FILES));
		std::vector<Driver::Seen> boxes;
		{
			QtExt::FileSizeLimit full(20000);
			run(&boxes, 1);
		}
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].m_title, c.m_title);
		EXPECT_TRUE(boxes[0].m_text.contains(results + "/wall_fluxes.tsv': " + QString::fromUtf8(c.m_tooLarge)))
				<< boxes[0].m_text.toStdString();
		EXPECT_TRUE(boxes[0].m_text.endsWith(QString::fromUtf8(c.m_removed).arg(RESULT_FILES.join(", "))))
				<< boxes[0].m_text.toStdString();
		EXPECT_EQ(resultFilesIn(results), QStringList());
		EXPECT_TRUE(m_window->model()->m_outputManager.m_resultsPresent);
		EXPECT_TRUE(m_window->buttonBar()->toolButtonExport->isEnabled());
	}
	useLanguage("en", QLocale::English);
}


/*! Project names up to the longest a file system takes (the backup ".bak" beside it included), of
	one- and two-byte letters: Save As under the name, a Save over it (with its backup and the
	set's journal) and two runs into the folder of its name go as for any short name. */
TEST_F(StickFileSystemWindowTest, LongestProjectNamesAreSavedAndRun) {
	loadOffice(m_dir + "/office.rmxml");
	struct Case { int m_bytes; const char * m_letter; };
	for (const Case & c : { Case{ 227, "a" }, Case{ 251, "\xc3\xa4" } }) {
		const QString letter = QString::fromUtf8(c.m_letter);
		QString name;
		while (QFile::encodeName(name + letter + ".rmxml").size() <= c.m_bytes)
			name += letter;
		while (QFile::encodeName(name + ".rmxml").size() < c.m_bytes)
			name += 'x';
		SCOPED_TRACE(c.m_bytes);
		const QString project = m_dir + "/" + name + ".rmxml";
		expectSaved(save({}, project), project);
		ASSERT_EQ(m_window->project()->m_projectFilePath, project);
		EXPECT_FALSE(QFileInfo::exists(project + ".bak"));
		expectSaved(save({}, project), project);
		EXPECT_EQ(GuiTest::readBytes(project + ".bak"), GuiTest::readBytes(project));
		for (int pass = 0; pass < 2; ++pass) {
			run();
			EXPECT_EQ(resultFilesIn(m_dir + "/" + name + "/results"), sorted(RESULT_FILES)) << pass;
		}
		// nothing beside the project but what a Save and a run leave
		QStringList left = QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).filter(name);
		left.sort();
		EXPECT_EQ(left, sorted({ name, name + ".rmxml", name + ".rmxml.bak" }));
	}
}
