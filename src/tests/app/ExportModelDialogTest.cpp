// Model export dialog: stored type, names per type, connector boxes and flags, the zone-model
// export, and the Modelica/FMU exports through the main window with a fake solver script that
// is absent, succeeds, fails or hangs until cancelled.
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <RM_Climate.h>
#include <RM_Room.h>

#include "ExportModelDialog.h"
#include "GuiTestHarness.h"
#include "QtExt_HostileSetRecords.h"
#include "QtExt_FileSizeLimit.h"
#include "QtExt_WholeFileWriter.h"
#include "MainWindowTest.h"
#include "RoomModelDialog.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;


/*! Fake solver: writes its arguments one per line, the project it was given and its pid
	beside itself, logs into the run directory of that project and prints progress lines.
	A file "mode" beside it: "fail" ends with exit code 2 and writes nothing, "hang" waits
	until it is ended; else it writes the FMU, or the package folder with its file. */
const char * const FAKE_SOLVER =
	"#!/bin/sh\n"
	"d=$(dirname \"$0\")\n"
	"printf '%s\\n' \"$@\" > \"$d/args.txt\"\n"
	"cp \"$1\" \"$d/project-seen.rmxml\"\n"
	"echo $$ > \"$d/pid\"\n"
	"run=\"${1%.rmxml}\"\n"
	"mkdir -p \"$run/log\" && echo \"solver log\" > \"$run/log/screenlog.txt\"\n"
	"echo \"solver: reading the project\"\n"
	"case \"$(cat \"$d/mode\" 2>/dev/null)\" in\n"
	"  hang) echo waiting; exec sleep 600;;\n"
	"  fail) echo \"solver: cannot build the model\" >&2; exit 2;;\n"
	"esac\n"
	"case \"$2\" in\n"
	"  --fmu-export=*) echo \"new fmu\" > \"${2#--fmu-export=}\";;\n"
	"  --modelica-export=*) out=\"${2#--modelica-export=}\"; pkg=\"$(dirname \"$out\")/$(basename \"$out\" .mo)\";\n"
	"     mkdir -p \"$pkg\" && echo \"new package\" > \"$pkg/package.mo\" && echo \"new model\" > \"$out\";;\n"
	"esac\n"
	"echo \"solver: done\"\n";

class ExportModelDialogTest : public GuiTest::MainWindowTest {
protected:
	void SetUp() override {
		MainWindowTest::SetUp();
		ASSERT_FALSE(HasFatalFailure());
		QDir().mkpath(m_dir + "/solver dir");
		QDir().mkpath(m_dir + "/out put");
		m_solver = m_dir + "/solver dir/CaldoryneSolver";
		QFile f(m_solver);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(FAKE_SOLVER);
		f.close();
		f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
		m_project = m_dir + "/plant room.rmxml";
		QFile::copy(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml", m_project);
		ASSERT_TRUE(m_window->loadProject(m_project, true));
	}

	std::unique_ptr<ExportModelDialog> dialog(const QString & solver) {
		std::unique_ptr<ExportModelDialog> dlg(new ExportModelDialog(nullptr));
		dlg->init(m_window->project(), m_window->database(),
				  m_window->climate()->locationData(m_window->project()->m_climateDataPath), solver);
		dlg->show();
		return dlg;
	}

	template <typename T>
	static T * child(ExportModelDialog * dlg, const char * name) {
		T * w = dlg->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}

	QStringList solverArgs() const {
		QFile f(m_dir + "/solver dir/args.txt");
		if (!f.open(QIODevice::ReadOnly))
			return QStringList();
		return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
	}

	QString lastExportDirectory() const {
		return QSettings("BVX", "Caldoryne 3.2").value("LastExportDirectory", "unset").toString();
	}

	QString m_solver;
	QString m_project;
};


TEST_F(ExportModelDialogTest, StoredTypeSelectsTheTypeAndNamesFollowIt) {
	const struct { int stored; const char * checked; const char * name; } cases[] = {
		{ 0, "radioButtonModelica", "modelica_plant room" }, { 1, "radioButtonFMU", "CaldoryneFMUv2_plant room" },
		{ 2, "radioButtonZonavex", "" }, { 7, "radioButtonFMU", "CaldoryneFMUv2_plant room" }
	};
	for (const auto & c : cases) {
		QSettings("BVX", "Caldoryne 3.2").setValue("ModelExportOption", c.stored);
		std::unique_ptr<ExportModelDialog> dlg = dialog(m_solver);
		EXPECT_TRUE(child<QRadioButton>(dlg.get(), c.checked)->isChecked()) << c.stored;
		QLineEdit * name = child<QLineEdit>(dlg.get(), "lineEditModelName");
		EXPECT_EQ(name->text(), QString(c.name));
		EXPECT_EQ(name->isEnabled(), QString(c.name) != "");
		EXPECT_EQ(child<QWidget>(dlg.get(), "groupBoxConnectorConfigs")->isEnabled(),
				  QString(c.checked) == "radioButtonFMU");
	}
	std::unique_ptr<ExportModelDialog> dlg = dialog(m_solver);
	child<QLineEdit>(dlg.get(), "lineEditModelName")->setText("typed");
	child<QRadioButton>(dlg.get(), "radioButtonModelica")->setChecked(true);
	EXPECT_EQ(child<QLineEdit>(dlg.get(), "lineEditModelName")->text(), "modelica_plant room");
	EXPECT_EQ(QSettings("BVX", "Caldoryne 3.2").value("ModelExportOption").toInt(), 0);
}


TEST_F(ExportModelDialogTest, ConnectorBoxesFollowTheMoistureBalanceAndSetTheFlags) {
	RM::Room & room = *m_window->project();
	room.m_moistureBalanceEnabled = false;
	room.m_interfaceDefinition = 48;
	std::unique_ptr<ExportModelDialog> dlg = dialog(m_solver);
	EXPECT_FALSE(child<QCheckBox>(dlg.get(), "checkBoxVaporSource")->isEnabled());
	EXPECT_FALSE(child<QCheckBox>(dlg.get(), "checkBoxVaporSource")->isChecked());
	EXPECT_FALSE(child<QCheckBox>(dlg.get(), "checkBoxLiquid")->isEnabled());

	room.m_moistureBalanceEnabled = true;
	for (int flags : { 16, 32, 48 }) {
		room.m_interfaceDefinition = flags;
		dlg = dialog(m_solver);
		EXPECT_EQ(child<QCheckBox>(dlg.get(), "checkBoxVaporSource")->isChecked(), (flags & 16) != 0);
		EXPECT_EQ(child<QCheckBox>(dlg.get(), "checkBoxLiquid")->isChecked(), (flags & 32) != 0);
	}
	// the FMU export hands the flags of the boxes to the solver; the user's file stays
	const QByteArray onDisk = GuiTest::readBytes(m_project);
	QSettings("BVX", "Caldoryne 3.2").setValue("ModelExportOption", 1);
	dlg = dialog(m_solver);
	child<QCheckBox>(dlg.get(), "checkBoxVaporSource")->setChecked(false);
	Driver driver;
	driver.handleClass("SolverProgressDialog", Driver::Action());
	driver.add(Driver::chooseFile(m_dir + "/out put/room.fmu"));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	child<QPushButton>(dlg.get(), "pushButtonExport")->click();
	EXPECT_EQ(room.m_interfaceDefinition, 32);
	RM::Room seen;
	seen.readProjectFile(m_dir + "/solver dir/project-seen.rmxml", *m_window->database());
	EXPECT_EQ(seen.m_interfaceDefinition, 32);
	EXPECT_EQ(GuiTest::readBytes(m_project), onDisk);
}


TEST_F(ExportModelDialogTest, ZonavexWritesProjectAndDirectoriesOrNamesMissingClimate) {
	QSettings("BVX", "Caldoryne 3.2").setValue("ModelExportOption", 2);
	std::unique_ptr<ExportModelDialog> dlg = dialog(m_solver);
	Driver driver;
	driver.add(Driver::chooseFile(m_dir + "/out put/plant"));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	child<QPushButton>(dlg.get(), "pushButtonExport")->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Export complete");
	EXPECT_TRUE(QFileInfo::exists(m_dir + "/out put/plant.zonavex"));
	for (const char * sub : { "materials", "constructions", "climate" })
		EXPECT_TRUE(QFileInfo(m_dir + "/out put/" + sub).isDir()) << sub;
	EXPECT_EQ(lastExportDirectory(), m_dir + "/out put");
	EXPECT_FALSE(dlg->isVisible());

	// a climate file the catalogue does not know: no location, a message instead of the export
	QSettings("BVX", "Caldoryne 3.2").remove("LastExportDirectory");
	m_window->project()->m_climateDataPath = "Nowhere/missing.epw";
	dlg = dialog(m_solver);
	driver.add(Driver::chooseFile(m_dir + "/out put/other"));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	child<QPushButton>(dlg.get(), "pushButtonExport")->click();
	ASSERT_EQ(driver.m_seen.size(), 4u);
	EXPECT_EQ(driver.m_seen[3].m_title, "Export error");
	EXPECT_EQ(driver.m_seen[3].m_text, "Missing climate data for location 'Nowhere/missing.epw'.");
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/out put/other.zonavex"));
	EXPECT_TRUE(dlg->isVisible());
	EXPECT_EQ(lastExportDirectory(), "unset");
}


// What the check and the run refuse is not exported either, in their words: a zone model of a
// room of 1e-6 m2 would hand the other program what this one never runs.
TEST_F(ExportModelDialogTest, ZonavexRefusesWhatTheRunRefusesInItsWords) {
	QSettings("BVX", "Caldoryne 3.2").setValue("ModelExportOption", 2);
	m_window->project()->m_area = 1e-6;
	std::unique_ptr<ExportModelDialog> dlg = dialog(m_solver);
	Driver driver;
	driver.add(Driver::chooseFile(m_dir + "/out put/tiny"));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	child<QPushButton>(dlg.get(), "pushButtonExport")->click();
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Export error");
	EXPECT_TRUE(driver.m_seen[1].m_text.startsWith(
		"Error during export:\nFloor area 'Area' of the room is 1e-06 but must be between 1 and 1e+09!\n"))
			<< driver.m_seen[1].m_text.toStdString();
	// no file at all: the folders the export would fill stay empty
	QDirIterator it(m_dir + "/out put", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
	EXPECT_FALSE(it.hasNext()) << it.next().toStdString();
}


TEST_F(ExportModelDialogTest, ZonavexOntoAFullDiskKeepsTheEarlierExportWholeAndSaysWhy) {
	QSettings("BVX", "Caldoryne 3.2").setValue("ModelExportOption", 2);
	const QString target = m_dir + "/zone";
	ASSERT_TRUE(QDir().mkpath(target));
	Driver driver;
	{
		std::unique_ptr<ExportModelDialog> dlg = dialog(m_solver);
		driver.add(Driver::chooseFile(target + "/plant"));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		child<QPushButton>(dlg.get(), "pushButtonExport")->click();
		ASSERT_EQ(driver.m_seen.size(), 2u);
		ASSERT_EQ(driver.m_seen[1].m_title, "Export complete");
	}
	std::map<QString, QByteArray> before;
	QDirIterator it(target, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString file = it.next();
		before[file] = GuiTest::readBytes(file);
	}
	ASSERT_GT(before.size(), 3u);

	// an edit of the room, then room for the construction and material files, not for the climate
	m_window->project()->m_area += 5;
	std::unique_ptr<ExportModelDialog> dlg = dialog(m_solver);
	driver.m_seen.clear();
	driver.add(Driver::chooseFile(target + "/plant"));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	{
		QtExt::FileSizeLimit nearlyFull(100000);
		child<QPushButton>(dlg.get(), "pushButtonExport")->click();
	}
	ASSERT_EQ(driver.m_seen.size(), 2u);
	EXPECT_EQ(driver.m_seen[1].m_title, "Export error");
	EXPECT_TRUE(driver.m_seen[1].m_text.contains("File too large")) << driver.m_seen[1].m_text.toStdString();
	std::map<QString, QByteArray> after;
	QDirIterator again(target, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
	while (again.hasNext()) {
		const QString file = again.next();
		after[file] = GuiTest::readBytes(file);
	}
	EXPECT_TRUE(after == before);
}


/*! A name typed without the suffix, or with another one, is written with ".zonavex" appended:
	the question before a file is replaced names that file, and No keeps it. */
TEST_F(ExportModelDialogTest, ZonavexAsksAboutTheFileItWritesSuffixIncluded) {
	QSettings("BVX", "Caldoryne 3.2").setValue("ModelExportOption", 2);
	const QString out = m_dir + "/out put";
	const struct { const char * typed; const char * written; const char * asked; } cases[] = {
		{ "office", "office.zonavex", "office.zonavex already exists." },
		{ "office.txt", "office.txt.zonavex", "The file '%1' already exists." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.typed);
		const QString written = out + "/" + c.written;
		ASSERT_TRUE(GuiTest::writeBytes(written, "the user's zone project"));
		Driver driver;
		std::unique_ptr<ExportModelDialog> dlg = dialog(m_solver);
		driver.add(Driver::typeFileName(out + "/" + c.typed));
		// No to the question; a question of the file dialog leaves it open, the user then cancels it
		driver.add([](QWidget * box) {
			QFileDialog * fileDialog = qobject_cast<QFileDialog *>(box->parentWidget());
			Driver::press(QDialogButtonBox::No)(box);
			if (fileDialog != nullptr)
				QTimer::singleShot(0, fileDialog, &QDialog::reject);
		});
		QTest::mouseClick(child<QPushButton>(dlg.get(), "pushButtonExport"), Qt::LeftButton);
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_TRUE(driver.m_seen[1].m_text.startsWith(QString(c.asked).arg(written))) << driver.m_seen[1].m_text.toStdString();
		EXPECT_EQ(GuiTest::readBytes(written), "the user's zone project");
		EXPECT_TRUE(dlg->isVisible());

		driver.m_seen.clear();
		driver.add(Driver::typeFileName(out + "/" + c.typed));
		driver.add(Driver::press(QDialogButtonBox::Yes));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		QTest::mouseClick(child<QPushButton>(dlg.get(), "pushButtonExport"), Qt::LeftButton);
		ASSERT_EQ(driver.m_seen.size(), 3u);
		EXPECT_EQ(driver.m_seen[2].m_title, "Export complete");
		EXPECT_TRUE(GuiTest::readBytes(written).startsWith("<?xml"));
	}
}


/*! An export into the folder of an earlier one whose files the user edited: the project file is
	asked about by the file dialog, the edited material and climate copy in one question that names
	them; No leaves every file as it was, Yes replaces them. Folders of the user's named like the
	export's staging folders stay through both. */
TEST_F(ExportModelDialogTest, ZonavexAsksOnceAboutTheFilesTheUserEditedAndKeepsLookAlikeFolders) {
	QSettings("BVX", "Caldoryne 3.2").setValue("ModelExportOption", 2);
	const QString out = m_dir + "/out put";
	const QString project = out + "/plant.zonavex";
	Driver driver;
	std::unique_ptr<ExportModelDialog> dlg = dialog(m_solver);
	driver.add(Driver::typeFileName(project));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	QTest::mouseClick(child<QPushButton>(dlg.get(), "pushButtonExport"), Qt::LeftButton);
	ASSERT_EQ(driver.m_seen.size(), 2u);
	ASSERT_EQ(driver.m_seen[1].m_title, "Export complete");

	const QString materials = out + "/materials";
	const QString material = materials + "/" + QDir(materials).entryList(QDir::Files).value(0);
	const QString climates = out + "/climate";
	const QString climate = climates + "/" + QDir(climates).entryList(QDir::Files).value(0);
	for (const QString & edited : { material, climate })
		ASSERT_TRUE(GuiTest::writeBytes(edited, GuiTest::readBytes(edited) + "my edit\n")) << edited.toStdString();
	const std::map<QString, QByteArray> planted = {
		{ out + "/.zone-export-backup/notes.txt", "my notes" },
		{ out + "/.zone-export-2024v1/materials/draft.m6", "my draft" },
	};
	for (const auto & f : planted) {
		ASSERT_TRUE(QDir().mkpath(QFileInfo(f.first).absolutePath()));
		ASSERT_TRUE(GuiTest::writeBytes(f.first, f.second));
	}
	std::map<QString, QByteArray> before;
	QDirIterator it(out, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString file = it.next();
		before[file] = GuiTest::readBytes(file);
	}

	for (QDialogButtonBox::StandardButton answer : { QDialogButtonBox::No, QDialogButtonBox::Yes }) {
		SCOPED_TRACE(answer == QDialogButtonBox::No ? "No" : "Yes");
		driver.m_seen.clear();
		m_window->project()->m_area += 3;
		dlg = dialog(m_solver);
		driver.add(Driver::typeFileName(project));
		// the file dialog's question about the project file
		driver.add(Driver::press(QDialogButtonBox::Yes));
		driver.add(Driver::press(answer));
		if (answer == QDialogButtonBox::Yes)
			driver.add(Driver::press(QDialogButtonBox::Ok));
		QTest::mouseClick(child<QPushButton>(dlg.get(), "pushButtonExport"), Qt::LeftButton);
		ASSERT_EQ(driver.m_seen.size(), answer == QDialogButtonBox::No ? 3u : 4u);
		const Driver::Seen question = driver.m_seen[2];
		EXPECT_EQ(question.m_title, "Replace files?");
		for (const QString & edited : { material, climate })
			EXPECT_TRUE(question.m_text.contains("\n    " + edited.mid(out.size() + 1) + "\n")) << question.m_text.toStdString();
		// asked about once, by the file dialog
		EXPECT_FALSE(question.m_text.contains("plant.zonavex")) << question.m_text.toStdString();
		if (answer == QDialogButtonBox::No) {
			std::map<QString, QByteArray> now;
			QDirIterator again(out, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
			while (again.hasNext()) {
				const QString file = again.next();
				now[file] = GuiTest::readBytes(file);
			}
			EXPECT_TRUE(now == before);
			EXPECT_TRUE(dlg->isVisible());
		}
		else {
			EXPECT_EQ(driver.m_seen[3].m_title, "Export complete");
			// the look-alike folders it left are named where the user looks, not only in the log
			for (const char * folder : { "/.zone-export-backup", "/.zone-export-2024v1" })
				EXPECT_TRUE(driver.m_seen[3].m_text.contains("\n    " + out + folder)) << driver.m_seen[3].m_text.toStdString();
			EXPECT_FALSE(GuiTest::readBytes(material).contains("my edit"));
			EXPECT_FALSE(GuiTest::readBytes(climate).contains("my edit"));
		}
		for (const auto & f : planted)
			EXPECT_EQ(GuiTest::readBytes(f.first), f.second) << f.first.toStdString();
	}
}


/*! Exports through the main window (Ctrl+E) of an edited, unsaved project, with an older
	FMU, an older Modelica package and a project backup lying about. */
class ModelExportWindowTest : public ExportModelDialogTest {
protected:
	enum Kind { Modelica, FMU };

	void SetUp() override {
		ExportModelDialogTest::SetUp();
		RoomModelDialog::setSolverExecutable(m_solver);
		ASSERT_TRUE(GuiTest::writeBytes(m_project + ".bak", "older backup"));
		ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/out put/room.fmu", "old fmu"));
		ASSERT_TRUE(QDir().mkpath(m_dir + "/out put/pkg"));
		ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/out put/pkg/package.mo", "old package"));
		ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/out put/pkg.mo", "old model"));
		// what an earlier export wrote, as its record names it
		ASSERT_TRUE(ExportModelDialog::writtenFilesRecord(m_dir + "/out put")
						.write({ "room.fmu", "pkg/package.mo", "pkg.mo" }, false, nullptr));
		GuiTest::typeAndReturn(m_window->inputPage(RoomModelDialog::TabGeometry)->findChild<QLineEdit *>("lineEditArea"), "31");
		ASSERT_TRUE(m_window->isProjectModified());
		m_before = files();
	}

	void TearDown() override {
		RoomModelDialog::setSolverExecutable(QString());
		ExportModelDialogTest::TearDown();
	}

	/*! Every file and folder (hidden ones too) of the project and export folders with its content. */
	std::map<QString, QByteArray> files() const {
		std::map<QString, QByteArray> all;
		for (const QString & dir : { m_dir, m_dir + "/out put", m_dir + "/out put/pkg" })
			for (const QFileInfo & f : QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
				all[f.absoluteFilePath()] = f.isDir() ? QByteArray("<dir>") : GuiTest::readBytes(f.absoluteFilePath());
		return all;
	}

	void setMode(const char * mode) {
		ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/solver dir/mode", mode));
	}

	/*! Ctrl+E, the type chosen with a click, Export, the file chosen; then the given answers. */
	void exportVia(Kind kind, const QString & file, const std::vector<Driver::Action> & answers) {
		m_driver.add([kind](QWidget * w) {
			QRadioButton * radio = w->findChild<QRadioButton *>(kind == FMU ? "radioButtonFMU" : "radioButtonModelica");
			ASSERT_NE(radio, nullptr);
			QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height()/2));
			QPushButton * exportButton = w->findChild<QPushButton *>("pushButtonExport");
			ASSERT_NE(exportButton, nullptr);
			QTimer::singleShot(0, exportButton, &QPushButton::click);
		});
		m_driver.add(Driver::chooseFile(file));
		for (const Driver::Action & a : answers)
			m_driver.add(a);
		// a line edit with the focus takes Ctrl+E itself (end of line): the user clicks into the table first
		QApplication::setActiveWindow(m_window.get());
		ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
		QTableView * table = m_window->inputPage(RoomModelDialog::TabGeometry)->findChild<QTableView *>();
		ASSERT_NE(table, nullptr);
		QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
		ASSERT_EQ(QApplication::focusWidget(), table);
		QTest::keyClick(m_window.get(), Qt::Key_E, Qt::ControlModifier);
		EXPECT_EQ(m_driver.pending(), 0);
	}

	/*! Presses Ok, then closes the export dialog left open behind the box. */
	static Driver::Action okThenCloseExportDialog() {
		return [](QWidget * box) {
			QDialog * exportDialog = qobject_cast<QDialog *>(box->parentWidget());
			Driver::press(QDialogButtonBox::Ok)(box);
			if (exportDialog != nullptr)
				QTimer::singleShot(0, exportDialog, &QDialog::reject);
		};
	}

	/*! Every file and folder below dir (hidden ones too) with its content. */
	static std::map<QString, QByteArray> tree(const QString & dir) {
		std::map<QString, QByteArray> all;
		QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
		while (it.hasNext()) {
			const QFileInfo f(it.next());
			all[f.absoluteFilePath()] = f.isDir() ? QByteArray("<dir>") : GuiTest::readBytes(f.absoluteFilePath());
		}
		return all;
	}

	QString solverPid() const {
		return QString::fromUtf8(GuiTest::readBytes(m_dir + "/solver dir/pid")).trimmed();
	}

	Driver							m_driver;
	std::map<QString, QByteArray>	m_before;
};


TEST_F(ModelExportWindowTest, AbsentSolverTouchesNothing) {
	RoomModelDialog::setSolverExecutable(m_dir + "/nowhere/CaldoryneSolver");
	for (Kind kind : { FMU, Modelica }) {
		m_driver.m_seen.clear();
		exportVia(kind, m_dir + (kind == FMU ? "/out put/room.fmu" : "/out put/pkg.mo"), { okThenCloseExportDialog() });
		ASSERT_EQ(m_driver.m_seen.size(), 3u);
		EXPECT_EQ(m_driver.m_seen[2].m_title, "Export error");
		EXPECT_EQ(m_driver.m_seen[2].m_text, QString("Could not start solver executable '%1'.").arg(m_dir + "/nowhere/CaldoryneSolver"));
		EXPECT_EQ(files(), m_before);
	}
	EXPECT_EQ(lastExportDirectory(), "unset");
}


TEST_F(ModelExportWindowTest, FailingSolverLeavesEverythingAsBeforeAndNamesItsLog) {
	setMode("fail");
	const QString log = m_dir + "/plant room/log/screenlog.txt";
	for (Kind kind : { FMU, Modelica }) {
		m_driver.m_seen.clear();
		m_driver.handleClass("SolverProgressDialog", Driver::Action());
		exportVia(kind, m_dir + (kind == FMU ? "/out put/room.fmu" : "/out put/pkg.mo"), { Driver::press(QDialogButtonBox::Ok) });
		ASSERT_FALSE(m_driver.m_seen.empty());
		const Driver::Seen & box = m_driver.m_seen.back();
		EXPECT_EQ(box.m_title, "Export failure");
		EXPECT_TRUE(box.m_text.contains("See log file at\n " + log + "\n")) << box.m_text.toStdString();
		EXPECT_EQ(GuiTest::readBytes(log), "solver log\n");
		// the solver's log is the one new thing
		std::map<QString, QByteArray> now = files();
		now.erase(m_dir + "/plant room");
		EXPECT_EQ(now, m_before);
		QDir(m_dir + "/plant room").removeRecursively();
	}
	EXPECT_TRUE(m_window->isProjectModified());
}


/*! The project's solver log is a name the program chooses: whatever another user planted there
	(a link to the owner's notes, a link to a file not yet there) is replaced, never written
	through, and an older, longer log is replaced whole, with no temporary file left beside it. */
TEST_F(ModelExportWindowTest, SolverLogReplacesWhatIsAtItsNameWhole) {
	setMode("fail");
	const QString logDir = m_dir + "/plant room/log";
	const QString log = logDir + "/screenlog.txt";
	const QString notes = m_dir + "/notes.txt";
	const QString elsewhere = m_dir + "/elsewhere.txt";
	const struct { const char * name; std::function<bool()> plant; } cases[] = {
		{ "older longer log", [&]() { return GuiTest::writeBytes(log, QByteArray(20000, 'o')); } },
		{ "link to the owner's notes", [&]() { return GuiTest::writeBytes(notes, "my notes") && QFile::link(notes, log); } },
		{ "link to a file not yet there", [&]() { return QFile::link(elsewhere, log); } },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		QDir(m_dir + "/plant room").removeRecursively();
		ASSERT_TRUE(QDir().mkpath(logDir));
		ASSERT_TRUE(c.plant());
		m_driver.m_seen.clear();
		m_driver.handleClass("SolverProgressDialog", Driver::Action());
		exportVia(FMU, m_dir + "/out put/room.fmu", { Driver::press(QDialogButtonBox::Ok) });
		ASSERT_FALSE(m_driver.m_seen.empty());
		EXPECT_TRUE(m_driver.m_seen.back().m_text.contains("See log file at\n " + log + "\n"))
			<< m_driver.m_seen.back().m_text.toStdString();
		EXPECT_FALSE(QFileInfo(log).isSymLink());
		EXPECT_EQ(GuiTest::readBytes(log), "solver log\n");
		EXPECT_EQ(QDir(logDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
				  QStringList{ "screenlog.txt" });
	}
	EXPECT_EQ(GuiTest::readBytes(notes), "my notes");
	EXPECT_FALSE(QFileInfo::exists(elsewhere));
}


/*! The solver's log goes into the project's run folder only where a run would write: a folder
	not there yet (made with the run's mark, so that it stays the run's when the user puts a file
	into it) or an earlier run's. A folder of the user's named like the project stays as it was,
	byte for byte, also a log of his in it; the log stays where the solver wrote it and the box
	names that place. */
TEST_F(ModelExportWindowTest, SolverLogGoesOnlyWhereARunWouldWrite) {
	setMode("fail");
	const QString runDir = m_dir + "/plant room";
	const QString projectLog = runDir + "/log/screenlog.txt";
	const QString mark = runDir + "/.caldoryne-run";
	const struct { const char * name; std::map<QString, QByteArray> planted; bool inRunDir; } cases[] = {
		{ "no folder yet", {}, true },
		{ "an earlier run's folder", { { "/.caldoryne-run", "Caldoryne run folder\n" },
									  { "/log/screenlog.txt", QByteArray(20000, 'o') }, { "/notes.txt", "my notes" } }, true },
		{ "the user's folder", { { "/offer.docx", "my offer" } }, false },
		{ "the user's folder with a log of his", { { "/offer.docx", "my offer" }, { "/log/screenlog.txt", "my own log" } }, false },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		QDir(runDir).removeRecursively();
		for (const auto & kv : c.planted) {
			ASSERT_TRUE(QDir().mkpath(QFileInfo(runDir + kv.first).absolutePath()));
			ASSERT_TRUE(GuiTest::writeBytes(runDir + kv.first, kv.second));
		}
		const std::map<QString, QByteArray> before = tree(runDir);
		m_driver.m_seen.clear();
		m_driver.handleClass("SolverProgressDialog", Driver::Action());
		exportVia(FMU, m_dir + "/out put/room.fmu", { Driver::press(QDialogButtonBox::Ok) });
		ASSERT_FALSE(m_driver.m_seen.empty());
		const Driver::Seen box = m_driver.m_seen.back();
		EXPECT_EQ(box.m_title, "Export failure");
		const QRegularExpressionMatch named = QRegularExpression("See log file at\n (.*)\n for more information").match(box.m_text);
		ASSERT_TRUE(named.hasMatch()) << box.m_text.toStdString();
		const QString log = named.captured(1);
		EXPECT_EQ(GuiTest::readBytes(log), "solver log\n") << log.toStdString();
		if (c.inRunDir) {
			EXPECT_EQ(log, projectLog);
			EXPECT_TRUE(QFileInfo(mark).isFile());
			// the log replaced, the rest as it was
			std::map<QString, QByteArray> expected = before;
			expected[runDir + "/log"] = "<dir>";
			expected[projectLog] = "solver log\n";
			std::map<QString, QByteArray> now = tree(runDir);
			expected.erase(mark);
			now.erase(mark);
			EXPECT_EQ(now, expected);
		}
		else {
			EXPECT_EQ(tree(runDir), before);
			// the log in the run folder the solver made for the project's copy, which stays for it
			const QString copyRunDir = QFileInfo(QFileInfo(log).absolutePath()).absolutePath();
			EXPECT_EQ(QFileInfo(copyRunDir).absolutePath(), m_dir);
			const bool copys = QtExt::WholeFileWriter::isTemporaryOf(QFileInfo(copyRunDir).fileName(), "plant room.rmxml");
			EXPECT_TRUE(copys) << copyRunDir.toStdString();
			if (copys)
				QDir(copyRunDir).removeRecursively();
		}
	}
}


TEST_F(ModelExportWindowTest, SucceedingSolverGetsTheShownProjectAndReplacesTheOldExport) {
	const struct { Kind kind; const char * file; std::map<QString, QByteArray> expected; } cases[] = {
		{ FMU, "/out put/room.fmu", { { "/out put/room.fmu", "new fmu\n" } } },
		{ Modelica, "/out put/pkg.mo", { { "/out put/pkg.mo", "new model\n" }, { "/out put/pkg/package.mo", "new package\n" } } },
	};
	const QByteArray onDisk = GuiTest::readBytes(m_project);
	for (const auto & c : cases) {
		m_driver.m_seen.clear();
		m_driver.handleClass("SolverProgressDialog", Driver::Action());
		exportVia(c.kind, m_dir + c.file, { Driver::press(QDialogButtonBox::Ok) });
		ASSERT_FALSE(m_driver.m_seen.empty());
		EXPECT_EQ(m_driver.m_seen.back().m_title, "Export completed") << m_driver.m_seen.back().m_text.toStdString();
		std::map<QString, QByteArray> expected = m_before;
		for (const auto & kv : c.expected)
			expected[m_dir + kv.first] = kv.second;
		expected[m_dir + "/plant room"] = "<dir>";
		// the record now names the new files, by their file numbers
		std::map<QString, QByteArray> now = files();
		const QString record = ExportModelDialog::writtenFilesRecord(m_dir + "/out put").path();
		EXPECT_TRUE(now[record].contains(c.kind == FMU ? "\nroom.fmu\t" : "\npkg/package.mo\t")) << now[record].toStdString();
		now.erase(record);
		expected.erase(record);
		EXPECT_EQ(now, expected);
		m_before = files();

		// the unsaved area went to the solver in a copy beside the project; the project file stayed
		const QStringList args = solverArgs();
		ASSERT_EQ(args.size(), c.kind == FMU ? 3 : 2);
		EXPECT_EQ(QFileInfo(args[0]).absolutePath(), m_dir);
		EXPECT_NE(args[0], m_project);
		RM::Room seen;
		seen.readProjectFile(m_dir + "/solver dir/project-seen.rmxml", *m_window->database());
		EXPECT_EQ(seen.m_area, 31);
		EXPECT_EQ(GuiTest::readBytes(m_project), onDisk);
		if (c.kind == FMU) {
			EXPECT_EQ(args[2], "--fmu-result-root=" + m_dir + "/out put/room_FMU");
		}
		EXPECT_EQ(lastExportDirectory(), m_dir + "/out put");
	}
}


/*! The solver's copy of the project and its run folder carry a mark no user's name has; what a
	killed export left goes at the next export of that project, once older than any export
	takes. Another window's export in progress and the user's look-alikes stay. */
TEST_F(ModelExportWindowTest, CopiesAKilledExportLeftGoAtTheNextExport) {
	const QString killed = m_dir + "/.plant room.rmxml.k3j2q.caldoryne-tmp";
	const QString running = m_dir + "/.plant room.rmxml.a7b8c.caldoryne-tmp";
	const QString usersFolder = m_dir + "/my folder";
	const QStringList stays = { running + ".rmxml", running + "/log/screenlog.txt",
								m_dir + "/plant room.rmxml.k3j2q.caldoryne-tmp.rmxml",
								m_dir + "/.plant room.rmxml.K3J2Q.caldoryne-tmp.rmxml",
								m_dir + "/.plant room.rmxml.backup/notes.txt", usersFolder + "/notes.txt" };
	// the temporary of the killed export's write of its copy, fresh: no writer holds it
	const QString copysTemporary = m_dir + "/." + QFileInfo(killed).fileName() + ".rmxml.zz9.caldoryne-tmp";
	QStringList planted = stays;
	planted << killed + ".rmxml" << killed + "/log/screenlog.txt" << copysTemporary;
	for (const QString & f : planted) {
		ASSERT_TRUE(QDir().mkpath(QFileInfo(f).absolutePath()));
		ASSERT_TRUE(GuiTest::writeBytes(f, "kept"));
	}
	// a link named like a run folder, to a folder of the user
	const QString link = m_dir + "/.plant room.rmxml.zz9.caldoryne-tmp";
	ASSERT_TRUE(QFile::link(usersFolder, link));
	const timespec old[2] = { { time(nullptr) - 13*3600, 0 }, { time(nullptr) - 13*3600, 0 } };
	for (const QString & f : { killed + ".rmxml", killed + "/log/screenlog.txt", killed + "/log", killed,
							   m_dir + "/plant room.rmxml.k3j2q.caldoryne-tmp.rmxml",
							   m_dir + "/.plant room.rmxml.K3J2Q.caldoryne-tmp.rmxml", m_dir + "/.plant room.rmxml.backup",
							   usersFolder, link })
		ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(f).constData(), old, AT_SYMLINK_NOFOLLOW), 0) << f.toStdString();
	// another user's abandoned copy and run folder in a shared folder are no leftovers of this user's
	namespace Hostile = QtExt::HostileSetRecords;
	const QString othersCopy = m_dir + "/.plant room.rmxml.0th3r.caldoryne-tmp";
	QStringList others;
	if (Hostile::canGiveAway()) {
		others << othersCopy + ".rmxml" << othersCopy + "/log/screenlog.txt";
		for (const QString & f : others) {
			ASSERT_TRUE(QDir().mkpath(QFileInfo(f).absolutePath()));
			ASSERT_TRUE(GuiTest::writeBytes(f, "kept"));
		}
		for (const QString & f : { othersCopy + ".rmxml", othersCopy + "/log/screenlog.txt", othersCopy + "/log", othersCopy }) {
			Hostile::giveAway(f);
			ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(f).constData(), old, AT_SYMLINK_NOFOLLOW), 0) << f.toStdString();
		}
	}
	else
		std::cout << Hostile::NOT_ROOT << std::endl;
	// the export of another window at work holds its copy
	const QtExt::WholeFileWriter::Hold living(running + ".rmxml");
	ASSERT_TRUE(living.isHeld());

	m_driver.handleClass("SolverProgressDialog", Driver::Action());
	exportVia(FMU, m_dir + "/out put/room.fmu", { Driver::press(QDialogButtonBox::Ok) });
	ASSERT_FALSE(m_driver.m_seen.empty());
	EXPECT_EQ(m_driver.m_seen.back().m_title, "Export completed");
	EXPECT_FALSE(QFileInfo::exists(killed + ".rmxml"));
	EXPECT_FALSE(QFileInfo::exists(killed));
	EXPECT_FALSE(QFileInfo::exists(copysTemporary));
	for (const QString & f : stays + others)
		EXPECT_EQ(GuiTest::readBytes(f), "kept") << f.toStdString();
	EXPECT_TRUE(QFileInfo(link).isSymLink());

	// this export's own copy was a marked temporary of the project, gone with its run folder
	const QString copy = QFileInfo(solverArgs().value(0)).fileName();
	EXPECT_TRUE(QtExt::WholeFileWriter::isTemporaryOf(copy, "plant room.rmxml", ".rmxml")) << copy.toStdString();
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/" + copy));
	EXPECT_FALSE(QFileInfo::exists(m_dir + "/" + QFileInfo(copy).completeBaseName()));
}


/*! What lies at the names an export writes beside the one the user chose is the user's unless an
	earlier export wrote it: a folder of notes at the package's name, the project's own run folder
	(the export named like the project), a plain file at the package's name, a file at the FMU's
	name. The export asks, naming it; No leaves every file as it was, Yes replaces it. */
TEST_F(ModelExportWindowTest, ExportAsksBeforeReplacingWhatNoExportWrote) {
	const QString out = m_dir + "/out put";
	const struct { const char * name; Kind kind; QString chosen; QString inTheWay; std::map<QString, QByteArray> users; } cases[] = {
		{ "folder of notes", Modelica, out + "/room.mo", out + "/room",
		  { { out + "/room/notes.txt", "my notes" }, { out + "/room/chapter1/draft.txt", "my draft" } } },
		{ "the project's run folder", Modelica, m_dir + "/plant room.mo", m_dir + "/plant room",
		  { { m_dir + "/plant room/results/states.tsv", "my results" } } },
		{ "plain file at the package's name", Modelica, out + "/room.mo", out + "/room", { { out + "/room", "a file" } } },
		{ "file at the FMU's name", FMU, out + "/plan", out + "/plan.fmu", { { out + "/plan.fmu", "my plan" } } },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		QDir(out + "/room").removeRecursively();
		QFile::remove(out + "/room");
		QFile::remove(c.chosen);
		for (const auto & kv : c.users) {
			ASSERT_TRUE(QDir().mkpath(QFileInfo(kv.first).absolutePath()));
			ASSERT_TRUE(GuiTest::writeBytes(kv.first, kv.second));
		}
		for (QMessageBox::StandardButton answer : { QMessageBox::No, QMessageBox::Yes }) {
			m_driver.m_seen.clear();
			m_driver.handleClass("SolverProgressDialog", Driver::Action());
			std::vector<Driver::Action> answers;
			if (answer == QMessageBox::No)
				answers.push_back([](QWidget * box) {
					QDialog * exportDialog = qobject_cast<QDialog *>(box->parentWidget());
					Driver::press(QDialogButtonBox::No)(box);
					if (exportDialog != nullptr)
						QTimer::singleShot(0, exportDialog, &QDialog::reject);
				});
			else
				answers = { Driver::press(QDialogButtonBox::Yes), Driver::press(QDialogButtonBox::Ok) };
			exportVia(c.kind, c.chosen, answers);
			auto asked = std::find_if(m_driver.m_seen.begin(), m_driver.m_seen.end(),
									  [](const Driver::Seen & seen) { return seen.m_title == "Replace files?"; });
			ASSERT_NE(asked, m_driver.m_seen.end());
			const Driver::Seen question = *asked;
			EXPECT_TRUE(question.m_text.contains("'" + c.inTheWay + "'")) << question.m_text.toStdString();
			// the files of a folder by their names inside it
			for (const auto & kv : c.users)
				if (kv.first != c.inTheWay) {
					EXPECT_TRUE(question.m_text.contains("\n    " + kv.first.mid(c.inTheWay.size() + 1) + "\n"))
						<< question.m_text.toStdString();
				}
			if (answer == QMessageBox::No) {
				for (const auto & kv : c.users)
					EXPECT_EQ(GuiTest::readBytes(kv.first), kv.second) << kv.first.toStdString();
				if (c.kind == Modelica) {
					EXPECT_FALSE(QFileInfo::exists(c.chosen));
				}
			}
			else {
				EXPECT_EQ(m_driver.m_seen.back().m_title, "Export completed");
				EXPECT_EQ(GuiTest::readBytes(c.kind == FMU ? c.inTheWay : c.inTheWay + "/package.mo"),
						  c.kind == FMU ? "new fmu\n" : "new package\n");
			}
		}
	}
}


/*! A file of an earlier export that the user edited since (the package's file, the FMU he
	chose another name beside) is the user's now: the export asks, naming it; No keeps it. A file
	the earlier export wrote and nobody changed is replaced without a question. */
TEST_F(ModelExportWindowTest, ExportAsksBeforeReplacingWhatTheUserEditedInAnEarlierExport) {
	const QString out = m_dir + "/out put";
	ASSERT_TRUE(GuiTest::writeBytes(out + "/pkg/package.mo", "my edited package"));
	m_before = files();
	m_driver.handleClass("SolverProgressDialog", Driver::Action());
	exportVia(Modelica, out + "/pkg.mo", { [](QWidget * box) {
		QDialog * exportDialog = qobject_cast<QDialog *>(box->parentWidget());
		Driver::press(QDialogButtonBox::No)(box);
		if (exportDialog != nullptr)
			QTimer::singleShot(0, exportDialog, &QDialog::reject);
	} });
	auto asked = std::find_if(m_driver.m_seen.begin(), m_driver.m_seen.end(),
							  [](const Driver::Seen & seen) { return seen.m_title == "Replace files?"; });
	ASSERT_NE(asked, m_driver.m_seen.end());
	EXPECT_TRUE(asked->m_text.contains("'" + out + "/pkg'")) << asked->m_text.toStdString();
	EXPECT_TRUE(asked->m_text.contains("\n    package.mo\n")) << asked->m_text.toStdString();
	std::map<QString, QByteArray> now = files();
	now.erase(m_dir + "/plant room");
	EXPECT_EQ(now, m_before);

	// the same record, but another user's (a shared folder with the sticky bit): it makes
	// nothing the export's, the edit is asked about again
	if (QtExt::HostileSetRecords::canGiveAway()) {
		QtExt::HostileSetRecords::shared(out);
		ASSERT_TRUE(ExportModelDialog::writtenFilesRecord(out).write({ "room.fmu", "pkg/package.mo", "pkg.mo" }, false, nullptr));
		QtExt::HostileSetRecords::giveAway(ExportModelDialog::writtenFilesRecord(out).path());
		m_driver.m_seen.clear();
		m_driver.handleClass("SolverProgressDialog", Driver::Action());
		exportVia(Modelica, out + "/pkg.mo", { [](QWidget * box) {
			QDialog * exportDialog = qobject_cast<QDialog *>(box->parentWidget());
			Driver::press(QDialogButtonBox::No)(box);
			if (exportDialog != nullptr)
				QTimer::singleShot(0, exportDialog, &QDialog::reject);
		} });
		const auto again = std::find_if(m_driver.m_seen.begin(), m_driver.m_seen.end(),
										[](const Driver::Seen & seen) { return seen.m_title == "Replace files?"; });
		ASSERT_NE(again, m_driver.m_seen.end());
		EXPECT_TRUE(again->m_text.contains("\n    package.mo\n")) << again->m_text.toStdString();
		EXPECT_EQ(GuiTest::readBytes(out + "/pkg/package.mo"), "my edited package");
		ASSERT_TRUE(QFile::remove(ExportModelDialog::writtenFilesRecord(out).path()));
	}
	else
		std::cout << QtExt::HostileSetRecords::NOT_ROOT << std::endl;

	// unchanged since the earlier export: replaced without a question
	ASSERT_TRUE(ExportModelDialog::writtenFilesRecord(out).write({ "room.fmu", "pkg/package.mo", "pkg.mo" }, false, nullptr));
	m_driver.m_seen.clear();
	m_driver.handleClass("SolverProgressDialog", Driver::Action());
	exportVia(Modelica, out + "/pkg.mo", { Driver::press(QDialogButtonBox::Ok) });
	ASSERT_FALSE(m_driver.m_seen.empty());
	EXPECT_EQ(m_driver.m_seen.back().m_title, "Export completed");
	for (const Driver::Seen & seen : m_driver.m_seen)
		EXPECT_NE(seen.m_title, "Replace files?") << seen.m_text.toStdString();
	EXPECT_EQ(GuiTest::readBytes(out + "/pkg/package.mo"), "new package\n");
}


TEST_F(ModelExportWindowTest, CancelEndsAHangingSolverAndLeavesEverythingAsBefore) {
	setMode("hang");
	for (Kind kind : { FMU, Modelica }) {
		m_driver.m_seen.clear();
		QString shownAtCancel;
		m_driver.handleClass("SolverProgressDialog", [&shownAtCancel](QWidget * w) {
			QPlainTextEdit * output = w->findChild<QPlainTextEdit *>("plainTextEditOutput");
			ASSERT_NE(output, nullptr);
			QDialog * progress = qobject_cast<QDialog *>(w);
			QDialog * exportDialog = qobject_cast<QDialog *>(w->parentWidget());
			QObject::connect(progress, &QDialog::finished, exportDialog, [exportDialog]() {
				QTimer::singleShot(0, exportDialog, &QDialog::reject);
			});
			// Cancel once the solver has said that it waits: its lines show while it runs
			auto cancelWhenWaiting = [output, w, &shownAtCancel]() {
				if (!shownAtCancel.isEmpty() || !output->toPlainText().contains("waiting"))
					return;
				shownAtCancel = output->toPlainText();
				Driver::press(QDialogButtonBox::Cancel)(w);
			};
			QObject::connect(output, &QPlainTextEdit::textChanged, w, cancelWhenWaiting);
			cancelWhenWaiting();
		});
		exportVia(kind, m_dir + (kind == FMU ? "/out put/room.fmu" : "/out put/pkg.mo"), {});
		EXPECT_EQ(shownAtCancel, "solver: reading the project\nwaiting");
		const QString pid = solverPid();
		ASSERT_FALSE(pid.isEmpty());
		EXPECT_FALSE(QFileInfo::exists("/proc/" + pid)) << "the solver was ended";
		// no box after a cancel
		ASSERT_FALSE(m_driver.m_seen.empty());
		EXPECT_NE(m_driver.m_seen.back().m_className, "QMessageBox");
		std::map<QString, QByteArray> now = files();
		now.erase(m_dir + "/plant room");
		EXPECT_EQ(now, m_before);
		QFile::remove(m_dir + "/solver dir/pid");
	}
	EXPECT_EQ(lastExportDirectory(), "unset");
}

} // namespace
