#include "ExportModelDialog.h"
#include "ui_ExportModelDialog.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_Path.h>
#include <BVX_PlatformFiles.h>

#include <QtExt_Directories.h>
#include <QtExt_ProgramFolder.h>
#include <QtExt_StagedInstall.h>
#include <QtExt_FileOwner.h>
#include <QtExt_WholeFileWriter.h>
#include <QtExt_WrittenFilesRecord.h>

#include <RM_HygrellExport.h>
#include <RM_Room.h>
#include <RM_SimulationRun.h>

#include "PathText.h"
#include "SolverProgressDialog.h"
#include <RM_ProgramIdentity.h>

namespace {

/*! Stored model types of "ModelExportOption". */
enum ExportOption {
	OptionModelica,
	OptionFMU,
	OptionZonavex
};

/*! Connector flags of the project's interface definition. */
const int INTERFACE_VAPOR_SOURCE = 16;
const int INTERFACE_LIQUID = 32;

BVX::Path toPath(const QString & s) {
	return BVX::Path(s.toUtf8().toStdString());
}

QString fromPath(const BVX::Path & p) {
	return QString::fromUtf8(p.str().c_str());
}

/*! The record a model export keeps beside the files it put in place. */
const char * const MODEL_EXPORT_RECORD = ".caldoryne-model-export";

/*! The files at and below entry in dir (entry itself for no folder), relative to dir. */
QStringList filesOf(const QString & dir, const QString & entry) {
	const QFileInfo f(dir + "/" + entry);
	if (!f.exists() && !f.isSymLink())
		return QStringList();
	if (f.isSymLink() || !f.isDir())
		return QStringList(entry);
	QStringList files;
	QDirIterator it(f.filePath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
	while (it.hasNext())
		files << entry + it.next().mid(f.filePath().size());
	return files;
}

/*! What a replacement of entry in the record's folder would lose: the files at and below it that
	no export wrote or that were changed since (the target itself when it is no folder). What an
	earlier export wrote and nobody changed is replaced unasked. */
QStringList lostByReplacing(const QtExt::WrittenFilesRecord & record, const QString & entry) {
	const QString target = record.dir() + "/" + entry;
	const QFileInfo old(target);
	if (!old.exists() && !old.isSymLink())
		return QStringList();
	if (old.isSymLink() || !old.isDir())
		return record.notWrittenByTheWriter(QStringList(entry)).isEmpty() ? QStringList() : QStringList(target);
	QStringList lost;
	for (const QString & name : record.notWrittenByTheWriter(filesOf(record.dir(), entry)))
		lost << record.dir() + "/" + name;
	return lost;
}

} // namespace


ExportModelDialog::ExportModelDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::ExportModelDialog),
	m_project(nullptr),
	m_location(nullptr),
	m_db(nullptr)
{
	m_ui->setupUi(this);
	setWindowTitle(tr("Model export"));
	m_ui->radioButtonFMU->setChecked(true);
	for (QRadioButton * btn : { m_ui->radioButtonZonavex, m_ui->radioButtonModelica, m_ui->radioButtonFMU })
		connect(btn, &QRadioButton::toggled, this, &ExportModelDialog::onRadioButton_toggled);
}


ExportModelDialog::~ExportModelDialog() {
	delete m_ui;
}


void ExportModelDialog::init(RM::Room * project, RM::Database * db, const RM::ClimateLocationData * location,
							 const QString & solverExecutable)
{
	m_project = project;
	m_db = db;
	m_location = location;
	m_solverExecutable = solverExecutable;
	m_projectFilePath = project->m_projectFilePath;

	QSettings settings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION);
	switch (settings.value("ModelExportOption", 0).toInt()) {
		case OptionModelica : m_ui->radioButtonModelica->setChecked(true); break;
		case OptionZonavex : m_ui->radioButtonZonavex->setChecked(true); break;
		default : m_ui->radioButtonFMU->setChecked(true);
	}
	onRadioButton_toggled(true);

	const bool moisture = project->m_moistureBalanceEnabled;
	m_ui->checkBoxVaporSource->setEnabled(moisture);
	m_ui->checkBoxLiquid->setEnabled(moisture);
	if (moisture) {
		m_ui->checkBoxVaporSource->setChecked((project->m_interfaceDefinition & INTERFACE_VAPOR_SOURCE) != 0);
		m_ui->checkBoxLiquid->setChecked((project->m_interfaceDefinition & INTERFACE_LIQUID) != 0);
	}
}


void ExportModelDialog::on_pushButtonCancel_clicked() {
	close();
}


void ExportModelDialog::onRadioButton_toggled(bool /*checked*/) {
	m_ui->groupBoxConnectorConfigs->setEnabled(false);
	m_ui->lineEditModelName->setEnabled(true);
	QSettings settings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION);
	const QString baseName = QFileInfo(m_projectFilePath).baseName();
	if (m_ui->radioButtonModelica->isChecked()) {
		settings.setValue("ModelExportOption", OptionModelica);
		m_ui->lineEditModelName->setText("modelica_" + baseName);
	}
	else if (m_ui->radioButtonFMU->isChecked()) {
		m_ui->groupBoxConnectorConfigs->setEnabled(true);
		settings.setValue("ModelExportOption", OptionFMU);
		m_ui->lineEditModelName->setText("CaldoryneFMUv2_" + baseName);
	}
	else {
		settings.setValue("ModelExportOption", OptionZonavex);
		m_ui->lineEditModelName->clear();
		m_ui->lineEditModelName->setEnabled(false);
	}
}


void ExportModelDialog::on_pushButtonExport_clicked() {
	if (m_ui->radioButtonModelica->isChecked() && m_ui->lineEditModelName->text().isEmpty()) {
		QMessageBox::critical(this, tr("Export error"), tr("Please select a name for the exported model!"));
		return;
	}
	QSettings settings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION);
	const QString exportDir = settings.value("LastExportDirectory", QString()).toString();
	if (m_ui->radioButtonZonavex->isChecked())
		exportZonavex(exportDir);
	else
		exportWithSolver(exportDir);
}


bool ExportModelDialog::exportZonavex(const QString & lastDir) {
	const char * const FUNC_ID = "[ExportModelDialog::on_pushButtonExport_clicked]";
	QString proposal = QFileInfo(m_projectFilePath).baseName() + ".zonavex";
	if (!lastDir.isEmpty())
		proposal = lastDir + "/" + proposal;
	QFileDialog fileDialog(this, tr("Select ZONAVEX project file"), proposal);
	fileDialog.setAcceptMode(QFileDialog::AcceptSave);
	// a name typed without suffix gets it inside the dialog, so its overwrite question names the real file
	fileDialog.setDefaultSuffix("zonavex");
	QString fileName;
	connect(&fileDialog, &QFileDialog::fileSelected, [&fileName](const QString & file) { fileName = file; });
	if (fileDialog.exec() != QDialog::Accepted || fileName.isEmpty())
		return false;
	if (QFileInfo(fileName).suffix() != "zonavex") {
		fileName += ".zonavex";
		// the dialog asked about the name as typed; this is the file that is written
		if (QFileInfo::exists(fileName)
				&& QMessageBox::question(this, tr("Export model"),
										 tr("The file '%1' already exists. Do you want to replace it?").arg(fileName),
										 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
			return false;
	}
	const QFileInfo info(fileName);
	QDir dir = info.absoluteDir();
	for (const char * sub : { "materials", "constructions", "climate" }) {
		if (!dir.exists(sub) && !dir.mkdir(sub)) {
			QMessageBox::critical(this, tr("Export error"), tr("Could not create subdirectories for export."));
			return false;
		}
	}
	// the exporter needs the location of the climate data; a file unknown to the catalogue has none
	if (m_location == nullptr) {
		QMessageBox::critical(this, tr("Export error"),
							  tr("Missing climate data for location '%1'.").arg(m_project->m_climateDataPath));
		return false;
	}
	// the project file was asked about with its name; the others the user may have edited once
	const QString projectFile = info.absoluteFilePath();
	const auto mayReplace = [this, &info, &projectFile](const QStringList & usersFiles) {
		QStringList others = usersFiles;
		others.removeAll(projectFile);
		return others.isEmpty() || askReplaceEdited(this, info.absolutePath(), others);
	};
	QStringList leftStaging;
	try {
		RM::HygrellExport exporter(m_db);
		if (!exporter.exportZonavexModel(*m_project, toPath(info.absolutePath()), toPath(info.fileName()), m_location,
										 mayReplace, &leftStaging))
			return false;
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		BVX::BVX_Message("Zonavex export failed.", BVX::MSG_ERROR, FUNC_ID, -1);
		QMessageBox::critical(this, tr("Export error"), tr("Error during export:\n%1\nSee the log file '%2' for details.")
							  .arg(QString::fromStdString(ex.msgStack()).trimmed(), QtExt::Directories::globalLogFile()));
		return false;
	}
	QMessageBox::information(this, tr("Export complete"), tr("ZONAVEX project was exported successfully.")
							 + leftStagingText(leftStaging));
	QSettings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION).setValue("LastExportDirectory", info.absolutePath());
	close();
	return true;
}


bool ExportModelDialog::exportWithSolver(const QString & lastDir) {
	const char * const FUNC_ID = "[ExportModelDialog::on_pushButtonExport_clicked]";
	const bool fmu = m_ui->radioButtonFMU->isChecked();
	QString proposal = m_ui->lineEditModelName->text();
	if (!lastDir.isEmpty())
		proposal = lastDir + "/" + proposal;
	const QString fileName = QFileDialog::getSaveFileName(this, tr("Select export file name"), proposal);
	if (fileName.isEmpty())
		return false;
	// nothing is touched before it is known that the solver can run
	const QFileInfo solver(m_solverExecutable);
	if (!solver.isFile() || !solver.isExecutable()) {
		QMessageBox::critical(this, tr("Export error"), tr("Could not start solver executable '%1'.").arg(m_solverExecutable));
		return false;
	}
	const QFileInfo info(fileName);
	const QString exportDir = info.absolutePath();
	// an export of this name killed before its end: its staging folder goes, an install it had begun is completed
	// where it replaces only what an earlier export wrote. Such an export stages the FMU or the Modelica package
	// and model, all named after the chosen file, and its record.
	const QString base = info.baseName();
	BVX::Path fmuFile = toPath(fileName).withoutExtension();
	fmuFile.addExtension("fmu");
	const QString fmuPath = fromPath(fmuFile);
	const QStringList topFiles{ info.fileName(), QFileInfo(fmuPath).fileName(), base + ".mo", base + ".fmu",
								MODEL_EXPORT_RECORD };
	const auto exportsEntry = [&base, &topFiles](const QString & relative, bool isDir) {
		const QString first = relative.section('/', 0, 0);
		return first == base || (first == relative && !isDir && topFiles.contains(first));
	};
	const QtExt::WrittenFilesRecord earlier = writtenFilesRecord(exportDir);
	const auto earlierExports = [&earlier](const QString & entry) {
		return entry == MODEL_EXPORT_RECORD || lostByReplacing(earlier, entry).isEmpty();
	};
	QStringList leftStaging;
	for (const QString & done : QtExt::StagedInstall::finishKilledInstalls(exportDir, "." + base + "-export-", exportsEntry,
																		   earlierExports, &leftStaging))
		BVX::BVX_Message(BVX::FormatText("Completed '%1', left half replaced by an export that was stopped.")
						 .arg(done.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
	// the solver writes below a temporary folder beside the target; the old export stays until it succeeded
	QtExt::StagedInstall::Folder staging(exportDir + "/." + info.baseName() + "-export-XXXXXX");
	if (!staging.isValid()) {
		QMessageBox::critical(this, tr("Export error"), tr("Could not create export directory '%1': %2.")
							  .arg(exportDir, staging.errorString()));
		return false;
	}
	// held while this export works in it: another export's clean-up leaves it alone; its mark
	// first, which tells it from a folder of the user's of that name
	const QtExt::WholeFileWriter::Hold hold(staging.path());
	QString problem;
	if (!QtExt::StagedInstall::markStagingFolder(staging.path(), problem)) {
		QMessageBox::critical(this, tr("Export error"), tr("Could not create export directory '%1': %2.")
							  .arg(exportDir, problem));
		return false;
	}
	const QString stagedFmu = staging.path() + "/" + QFileInfo(fmuPath).fileName();
	const QString resultRoot = exportDir + "/" + info.baseName() + "_FMU";
	QStringList args;
	if (fmu) {
		args << "--fmu-export=" + stagedFmu << "--fmu-result-root=" + resultRoot;
		storeInterfaceFlags();
	}
	else {
		const QString packageDir = staging.path() + "/" + info.baseName();
		if (!QDir().mkpath(packageDir)) {
			QMessageBox::critical(this, tr("Export error"), tr("Could not create export directory '%1'.").arg(packageDir));
			return false;
		}
		args << "--modelica-export=" + staging.path() + "/" + info.fileName();
	}

	// the solver reads a copy of what the window shows; the user's file stays as it is
	removeCopiesAKilledExportLeft();
	const QString copyPath = writeProjectCopy();
	if (copyPath.isEmpty())
		return false;
	struct RemoveCopy {
		const QString & m_path;
		~RemoveCopy() { QFile::remove(m_path); }
	} removeCopy{copyPath};
	// held while this export lives: another export's clean-up leaves it and its run folder
	const QtExt::WholeFileWriter::Hold holdCopy(copyPath);

	QStringList shown = args;
	if (fmu) {
		shown[0] = "--fmu-export=\"" + stagedFmu + "\"";
		shown[1] = "--fmu-result-root=\"" + resultRoot + "\"";
	}
	const QString commandLine = QString("%1 \"%2\" %3").arg(m_solverExecutable, copyPath, shown.join(" "));
	BVX::BVX_Message(commandLine.toStdString() + "\n", BVX::MSG_PROGRESS, FUNC_ID, 1);

	SolverProgressDialog progress(this);
	const QString name = fmu ? fmuPath : m_ui->lineEditModelName->text();
	const SolverProgressDialog::Outcome outcome = progress.run(m_solverExecutable, QStringList(copyPath) << args,
		tr("Exporting '%1' with the solver. Cancel ends the solver, nothing is exported then.").arg(name));
	const QString log = keepSolverLog(copyPath);
	if (outcome == SolverProgressDialog::NotStarted) {
		QMessageBox::critical(this, tr("Export error"), tr("Could not start solver executable '%1'.").arg(m_solverExecutable));
		return false;
	}
	if (outcome == SolverProgressDialog::Cancelled) {
		BVX::BVX_Message("Model export cancelled, the solver was ended.\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
		return false;
	}

	const bool solved = outcome == SolverProgressDialog::Finished
			&& (fmu ? QFile::exists(stagedFmu) : progress.exitCode() == 0);
	const QString failure = tr("%1\nSee log file at\n %2\n for more information.\n\nCommand line was:\n%3");
	if (!solved) {
		const QString what = fmu ? tr("Export of FMU '%1' cannot completed.").arg(fmuPath)
								 : tr("Export of model '%1' failed.").arg(name);
		QMessageBox::critical(this, tr("Export failure"), failure.arg(what, log, commandLine));
	}
	else {
		QString target;
		// the FMU alone; of a Modelica export everything the solver wrote
		QStringList entries = fmu ? QStringList(QFileInfo(stagedFmu).fileName())
			: QDir(staging.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
		entries.removeAll(QtExt::StagedInstall::MARK);
		const QtExt::WrittenFilesRecord record = writtenFilesRecord(exportDir);
		if (!mayReplace(record, entries, info.absoluteFilePath()))
			return false;
		// the record goes in place with the files it names: a moved file keeps what it records
		QStringList written;
		for (const QString & entry : entries)
			written << filesOf(staging.path(), entry);
		QString recordProblem;
		if (QtExt::WholeFileWriter::writeFile(staging.path() + "/" + MODEL_EXPORT_RECORD,
											  record.textWith(written, staging.path(), true), &recordProblem,
											  QIODevice::NotOpen, QtExt::WholeFileWriter::ReplaceEntry))
			entries << MODEL_EXPORT_RECORD;
		else
			// without it the next export asks about these files, which is all that is lost
			BVX::BVX_Message(BVX::FormatText("Cannot write '%1': %2.").arg(record.path().toStdString())
							 .arg(recordProblem.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
		if (!QtExt::StagedInstall::install(staging.path(), entries, exportDir, target)) {
			QMessageBox::critical(this, tr("Export error"), tr("Could not replace '%1'.").arg(target));
			return false;
		}
		if (fmu)
			QMessageBox::information(this, tr("Export completed"), tr("Export of FMU '%1' completed.").arg(fmuPath)
									 + leftStagingText(leftStaging));
		else
			QMessageBox::information(this, tr("Export completed"), tr("Export of model '%1' completed.").arg(name)
									 + leftStagingText(leftStaging));
	}
	QSettings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION).setValue("LastExportDirectory", exportDir);
	close();
	return true;
}


QString ExportModelDialog::leftStagingText(const QStringList & folders) {
	if (folders.isEmpty())
		return QString();
	QStringList shown;
	for (const QString & f : folders)
		shown << "    " + QDir::toNativeSeparators(f);
	return "\n\n" + tr("Folders named like those an export works in were left as they are: they are not an export's "
					   "own (another user's, without the export's mark or with other files in them), or completing "
					   "them would replace files no export wrote:\n%1\nLook at them; if you no longer need them, "
					   "remove them yourself.").arg(shown.join("\n"));
}


QtExt::WrittenFilesRecord ExportModelDialog::writtenFilesRecord(const QString & exportDir) {
	return QtExt::WrittenFilesRecord(exportDir, MODEL_EXPORT_RECORD, "Caldoryne model export files");
}


bool ExportModelDialog::mayReplace(const QtExt::WrittenFilesRecord & record, const QStringList & entries,
								   const QString & named)
{
	for (const QString & entry : entries) {
		const QString target = record.dir() + "/" + entry;
		// the file dialog asked about the name the user chose
		if (QFileInfo(target).absoluteFilePath() == named)
			continue;
		const QStringList lost = lostByReplacing(record, entry);
		if (!lost.isEmpty() && !askReplace(this, target, lost))
			return false;
	}
	return true;
}


QString ExportModelDialog::shownFiles(const QString & dir, const QStringList & files, int most) {
	// the files by their names inside the folder: long paths would wrap in the box
	QStringList shown;
	for (int i = 0; i < files.size() && i < most; ++i)
		shown << "    " + (files[i].startsWith(dir + "/") ? files[i].mid(dir.size() + 1) : files[i]);
	if (files.size() > most)
		shown << "    " + tr("and %n more file(s)", nullptr, files.size() - most);
	return shown.join("\n");
}


bool ExportModelDialog::askReplace(QWidget * parent, const QString & target, const QStringList & lost) {
	const QString text = lost == QStringList(target)
		? tr("The export writes '%1', where a file is that no export wrote or that was changed since.\n"
			 "Replace it? It is then lost.").arg(PathText::breakable(target))
		: tr("The export writes '%1', which holds files that no export wrote or that were changed since:\n%2\n"
			 "Replace the folder? These files are then lost.").arg(PathText::breakable(target), shownFiles(target, lost, 5));
	return QMessageBox::question(parent, tr("Replace files?"), text, QMessageBox::Yes | QMessageBox::No,
								 QMessageBox::No) == QMessageBox::Yes;
}


bool ExportModelDialog::askReplaceEdited(QWidget * parent, const QString & dir, const QStringList & usersFiles) {
	const QString text = tr("The folder '%1' holds files of the names the export writes, which no export wrote or "
							"which were changed since:\n%2\n\nReplace them? They are then lost.")
							.arg(PathText::breakable(QDir::toNativeSeparators(dir)), shownFiles(dir, usersFiles, 10));
	return QMessageBox::question(parent, tr("Replace files?"), text, QMessageBox::Yes | QMessageBox::No,
								 QMessageBox::No) == QMessageBox::Yes;
}


QString ExportModelDialog::writeProjectCopy() {
	const char * const FUNC_ID = "[ExportModelDialog::writeProjectCopy]";
	// ".NAME.<random>.caldoryne-tmp.rmxml": the solver needs the suffix and names its run folder
	// after the rest, so the copy and that folder both carry the mark no user's file has
	const QString copyPath = QtExt::WholeFileWriter::temporaryNameOf(m_projectFilePath, PROJECT_SUFFIX);
	QtExt::WholeFileWriter writer(copyPath, QtExt::WholeFileWriter::NoSync, QtExt::WholeFileWriter::ReplaceEntry);
	if (!writer.open() || !writer.write(m_project->projectFileContent(*m_db)) || !writer.commitNew()) {
		BVX::BVX_Message(BVX::FormatText("Cannot write '%1': %2.").arg(copyPath.toStdString())
						 .arg(writer.errorString().toStdString()), BVX::MSG_ERROR, FUNC_ID, 1);
		const QFileInfo projectInfo(m_projectFilePath);
		QMessageBox::critical(this, tr("Export error"), tr("Could not write a temporary copy of the project to '%1'.")
							  .arg(projectInfo.absolutePath()));
		return QString();
	}
	return copyPath;
}


namespace {

/*! Whether path and all below it are the user's own; another user's leftover stays and is logged. */
bool ownedOrTold(const QString & path) {
	const QString other = QtExt::FileOwner::otherOwnerIn(path);
	if (!other.isEmpty())
		BVX::BVX_Message(QString("Left '%1' as it is: %2\n").arg(path, other).toStdString(), BVX::MSG_WARNING,
						 "[ExportModelDialog::removeCopiesAKilledExportLeft]", 1);
	return other.isEmpty();
}

} // namespace


void ExportModelDialog::removeCopiesAKilledExportLeft() const {
	// only the marked copies of this project, the temporaries of their writes and their run
	// folders, those abandoned: another window's export in progress holds its copy
	const QFileInfo projectInfo(m_projectFilePath);
	QDir folder(projectInfo.absolutePath());
	for (const QFileInfo & f : folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
		if (f.isSymLink())
			continue;
		const QString name = f.fileName();
		const QString path = folder.filePath(name);
		if (f.isFile() && (QtExt::WholeFileWriter::isTemporaryOf(name, projectInfo.fileName(), PROJECT_SUFFIX)
						   || QtExt::WholeFileWriter::isTemporaryOfAStagedCopyOf(name, projectInfo.fileName(), PROJECT_SUFFIX))) {
			if (QtExt::WholeFileWriter::isAbandoned(path) && ownedOrTold(path))
				folder.remove(f.fileName());
		}
		else if (f.isDir() && QtExt::WholeFileWriter::isTemporaryOf(name, projectInfo.fileName())) {
			// row W6: a run folder goes with its copy, judged by the copy while there is one
			const QString copy = path + PROJECT_SUFFIX;
			if (QtExt::WholeFileWriter::isAbandoned(QFileInfo::exists(copy) ? copy : path) && ownedOrTold(path))
				QDir(f.absoluteFilePath()).removeRecursively();
		}
	}
}


void ExportModelDialog::storeInterfaceFlags() {
	int flags = 0;
	if (m_ui->checkBoxVaporSource->isChecked())
		flags |= INTERFACE_VAPOR_SOURCE;
	if (m_ui->checkBoxLiquid->isChecked())
		flags |= INTERFACE_LIQUID;
	m_project->m_interfaceDefinition = flags;
}


QString ExportModelDialog::keepSolverLog(const QString & copyPath) const {
	const char * const FUNC_ID = "[ExportModelDialog::keepSolverLog]";
	// the solver logs into the run directory of the project it reads: the copy's
	const QFileInfo copyInfo(copyPath);
	const QString copyRunDir = copyInfo.absolutePath() + "/" + copyInfo.completeBaseName();
	const QString solverLog = copyRunDir + "/log/screenlog.txt";
	const QString projectRunDir = RM::SimulationRun::runDirectoryOf(m_projectFilePath);
	const QString projectLogDir = projectRunDir + "/log";
	const QString projectLog = projectLogDir + "/screenlog.txt";
	if (!QFileInfo::exists(solverLog)) {
		QDir(copyRunDir).removeRecursively();
		// the solver's output lines went to the program log
		return QtExt::Directories::globalLogFile();
	}
	// a folder of the user's named like the project is not the run's: the log stays where the
	// solver wrote it, as a run writes nothing there
	const QStringList foreign = RM::SimulationRun::entriesNoRunWrote(projectRunDir);
	if (!foreign.isEmpty()) {
		BVX::BVX_Message(BVX::FormatText("The folder '%1' holds files no run wrote ('%2'), the solver's log stays at '%3'.")
						 .arg(projectRunDir.toStdString()).arg(foreign.first().toStdString()).arg(solverLog.toStdString()),
						 BVX::MSG_WARNING, FUNC_ID, 1);
		return solverLog;
	}
	// the project's log is replaced whole or kept as it was; the old one is not removed first.
	// A folder made here carries the run's mark, as a run's own does.
	QString problem;
	std::string content;
	if (QtExt::ProgramFolder::make(projectRunDir, QtExt::ProgramFolder::FollowLink, problem)
			&& QtExt::ProgramFolder::make(projectLogDir, QtExt::ProgramFolder::RefuseLink, problem)
			&& RM::SimulationRun::markRunFolder(projectRunDir, problem)
			&& BVX::read_input_file(QFile::encodeName(solverLog).toStdString(), 1ull << 30, content).empty()
			&& QtExt::WholeFileWriter::writeFile(projectLog, QByteArray::fromStdString(content), nullptr,
												 QIODevice::NotOpen, QtExt::WholeFileWriter::ReplaceEntry)) {
		QDir(copyRunDir).removeRecursively();
		return projectLog;
	}
	return solverLog;
}
