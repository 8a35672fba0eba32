#include "RM_SimulationRun.h"
#include "RM_RunPreparation.h"

#include <chrono>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_Path.h>

#include <QtExt_Directories.h>
#include <QtExt_ProgramFolder.h>
#include <QtExt_SystemError.h>
#include <QtExt_WholeFileWriter.h>

#include <VUREDO_SolverControlFramework.h>

#include "RM_CaldoryneModelInterface.h"
#include "RM_LogBanner.h"
#include "RM_OutputManager.h"

namespace RM {

namespace {

/*! Why dir cannot be created: the first existing path on the way is no directory, or no
	file can be made in it (with the system's reason). */
QString directoryProblem(const QString & dir) {
	QFileInfo existing(dir);
	while (!existing.exists() && !existing.isRoot() && existing.absolutePath() != existing.absoluteFilePath())
		existing.setFile(existing.absolutePath());
	if (existing.exists() && !existing.isDir())
		return QCoreApplication::translate("RM::SimulationRun", "'%1' exists and is not a directory").arg(existing.absoluteFilePath());
	// a marked name: a probe a killed program left goes at the next probe of the folder
	const QString probeTarget = existing.absoluteFilePath() + "/caldoryne-write-probe";
	QtExt::WholeFileWriter::removeAbandonedTemporariesOf(probeTarget);
	QFile probe(QtExt::WholeFileWriter::temporaryNameOf(probeTarget));
	if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
		return QCoreApplication::translate("RM::SimulationRun", "cannot write in '%1': %2").arg(existing.absoluteFilePath(),
																  QtExt::SystemError::translated(probe.errorString()));
	{
		// held while it lives: another probe's clean-up leaves it
		const QtExt::WholeFileWriter::Hold hold(probe.fileName());
		probe.remove();
	}
	return QCoreApplication::translate("RM::SimulationRun", "reason unknown");
}

/*! The file a run leaves in its folder: a folder that holds it is a run's own. */
const char * const RUN_FOLDER_MARK = ".caldoryne-run";

/*! Whether name is a file a writer of the program makes for a while beside the files it writes. */
bool isWritersFile(const QString & name) {
	return name.startsWith('.') && (name.endsWith(QLatin1String(QtExt::WholeFileWriter::TEMPORARY_MARK))
									|| name.endsWith(QLatin1String(QtExt::WholeFileWriter::KEPT_MARK))
									|| name.endsWith(QLatin1String(QtExt::WholeFileWriter::SET_MARK)));
}

/*! Makes whole a set of result files a killed run left cut in the run's results folder, and
	removes its temporaries; not where the run refuses that folder (a link to another folder,
	another user's folder): a run writes nothing there, nor completes anything. */
void finishKilledResultWrites(const QString & resultsDir, QStringList & refused) {
	if (QtExt::ProgramFolder::refusal(resultsDir, QtExt::ProgramFolder::RefuseLink).isEmpty())
		OutputManager::finishKilledWrites(resultsDir, &refused);
}

} // namespace


const char * const SimulationRun::RUN_FOLDER_REFUSED = "[SimulationRun::runFolder]";


QStringList SimulationRun::entriesNoRunWrote(const QString & runDir) {
	QStringList foreign;
	const QDir dir(runDir);
	if (!QFileInfo(runDir).isDir() || QFileInfo(dir.filePath(RUN_FOLDER_MARK)).isFile())
		return foreign;
	QStringList logNames{ "screenlog.txt", "summary.txt", "integrator_cvode_stats.tsv", "integrator_ImplicitEuler_stats.tsv",
						  "LES_direct_stats.tsv", "LES_iterative_stats.tsv" };
	QStringList resultNames = OutputManager::resultFileNames(true);
	resultNames << OutputManager::WRITTEN_FILES_RECORD;
	const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
	for (const QFileInfo & f : dir.entryInfoList(all, QDir::Name)) {
		const QString name = f.fileName();
		// a link or file at the name of a run's folder is refused when the run makes that folder
		if (name == "log" || name == "results") {
			if (!f.isDir() || f.isSymLink())
				continue;
		}
		else {
			if (!isWritersFile(name))
				foreign << name;
			continue;
		}
		const QStringList & known = name == "log" ? logNames : resultNames;
		// whatever is at a name the run writes: the writer of that file refuses what it cannot replace
		for (const QFileInfo & g : QDir(f.filePath()).entryInfoList(all, QDir::Name))
			if (!known.contains(g.fileName()) && !isWritersFile(g.fileName()))
				foreign << name + "/" + g.fileName();
	}
	return foreign;
}


bool SimulationRun::markRunFolder(const QString & runDir, QString & problem) {
	const QString mark = runDir + "/" + RUN_FOLDER_MARK;
	return QFileInfo(mark).isFile()
			|| QtExt::WholeFileWriter::writeFile(mark, "Caldoryne run folder\n", &problem, QIODevice::NotOpen,
												 QtExt::WholeFileWriter::ReplaceEntry);
}


SimulationRun::SimulationRun() :
	m_model(new CaldoryneModelInterface),
	m_wallTime(0)
{
}


SimulationRun::~SimulationRun() {
}


QString SimulationRun::runDirectoryOf(const QString & projectFile) {
	if (projectFile.isEmpty())
		return QDir::home().absoluteFilePath("CaldoryneDefaultProject");
	const BVX::Path project(QFileInfo(projectFile).absoluteFilePath().toUtf8().toStdString());
	return QString::fromUtf8(project.withoutExtension().str().c_str());
}


void SimulationRun::prepare(const QString & runDirectory) {
	const char * const FUNC_ID = "[SimulationRun::prepare]";
	m_runDirectory = QFileInfo(runDirectory).absoluteFilePath();
	// the messages stay in the program log until the screen log is open
	m_logFile = QtExt::Directories::globalLogFile();
	const QString logDir = m_runDirectory + "/log";
	// a folder of the user's named like the project is not the run's to replace files in
	const QStringList foreign = entriesNoRunWrote(m_runDirectory);
	if (!foreign.isEmpty()) {
		QStringList shown = foreign.mid(0, 5);
		for (QString & name : shown)
			name = "    " + name;
		// lupdate finds a plural only where its count is a plain name
		const int more = foreign.size() - 5;
		if (more > 0)
			shown << "    " + QCoreApplication::translate("RM::SimulationRun", "and %n more", nullptr, more);
		throw BVX::Exception(QCoreApplication::translate("RM::SimulationRun",
			"The folder '%1', into which a run of this project writes its log and results, holds files that "
			"no run wrote:\n%2\nThe run writes nothing there. Move these files or the folder elsewhere, or save "
			"the project under another name, and start the run again.")
			.arg(QDir::toNativeSeparators(m_runDirectory), shown.join("\n")).toStdString(), RUN_FOLDER_REFUSED);
	}
	// the run folder may be a link the user made; the log folder inside has the program's name
	QString problem;
	if (!QtExt::ProgramFolder::make(m_runDirectory, QtExt::ProgramFolder::FollowLink, problem)
			|| !QtExt::ProgramFolder::make(logDir, QtExt::ProgramFolder::RefuseLink, problem))
	{
		closeLog();
		throw BVX::Exception(QCoreApplication::translate("RM::SimulationRun", "Cannot create run directory '%1': %2.")
							 .arg(logDir, problem.isEmpty() ? directoryProblem(logDir) : problem).toStdString(), FUNC_ID);
	}

	// the run's mark: the folder stays its own when the user puts a file of his into it
	QString markProblem;
	if (!markRunFolder(m_runDirectory, markProblem))
		BVX::BVX_Message(BVX::FormatText("Cannot write '%1': %2.").arg((m_runDirectory + "/" + RUN_FOLDER_MARK).toStdString())
						 .arg(markProblem.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
	BVX::MessageHandler * handler = BVX::MessageHandlerRegistry::instance().msgHandler();
	std::string errmsg;
	m_logFile = screenLogPath();
	if (writeLogBanner(m_logFile) && handler->openLogFile(m_logFile.toUtf8().toStdString(), true, errmsg)) {
		// a write that fails later (a full disk) continues in the program log, which names it
		handler->setFallbackLogFile(QtExt::Directories::globalLogFile().toUtf8().toStdString());
		// a set of result files a killed run left cut is made whole, its temporaries go
		finishKilledResultWrites(resultsDirectory(), m_refusedResultJournals);
		return;
	}
	// the run's messages stay in the program log; name that one in every message
	closeLog();
	m_logFile = QtExt::Directories::globalLogFile();
	BVX::BVX_Message(BVX::FormatText("Cannot write screen log file '%1', logging to '%2'.")
					 .arg(screenLogPath().toStdString()).arg(m_logFile.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
	finishKilledResultWrites(resultsDirectory(), m_refusedResultJournals);
}


void SimulationRun::init(const Room & room, const Climate & climate, const Database & db) {
	// the model points into the run's own copy of the database, so the copy is taken first
	m_db = db;
	prepareRun(*m_model, room, climate, m_db);
}


SimulationRun::Result SimulationRun::integrate(VUREDO::SolverControlFramework & framework,
											   BVX::NotificationHandler * handler)
{
	const char * const FUNC_ID = "[SimulationRun::integrate]";
	framework.m_logDirectory = QString(m_runDirectory + "/log").toUtf8().toStdString();
	m_model->m_notificationHandler = handler;
	framework.setModel(m_model.get());
	framework.setOutputScheduler(m_model.get());
	m_failureCause.clear();
	try {
		const auto start = std::chrono::steady_clock::now();
		framework.restart(0);
		m_wallTime = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		if (!framework.writeStatistics())
			throw BVX::Exception("Solver statistics could not be written.", FUNC_ID);
		m_model->m_outputManager.m_resultsPresent = true;
	}
	catch (BVX::Exception & ex) {
		if (m_model->m_abortFlag) {
			BVX::BVX_Message("Simulation aborted.\n", BVX::MSG_PROGRESS, FUNC_ID, -1);
			return Aborted;
		}
		// the inputs the integrator could not follow, where that stopped it, else the first
		// cause (a room air beyond the model, a solver error)
		const std::string tooFast = m_model->inputsTooFastForTheAir();
		const BVX::Exception failure = tooFast.empty() ? ex : BVX::Exception(ex, tooFast, FUNC_ID);
		failure.writeMsgStackToError();
		m_failureCause = QString::fromStdString(!tooFast.empty() ? tooFast
												: ex.messages().empty() ? std::string() : ex.messages().front().m_what);
		return Failed;
	}
	return Success;
}


void SimulationRun::aggregate() {
	m_model->m_outputManager.updateAggregatedOutputs();
}


void SimulationRun::writeResults(const QString & dir) {
	const char * const FUNC_ID = "[SimulationRun::writeResults]";
	BVX::BVX_Message(BVX::FormatText("Storing calculation results in '%1'\n").arg(dir.toStdString()),
					 BVX::MSG_PROGRESS, FUNC_ID, 1);
	const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
	QString problem;
	// the run's own result folder has the program's name; a folder the user chose may be anything
	const bool made = dir == resultsDirectory() ? QtExt::ProgramFolder::make(dir, QtExt::ProgramFolder::RefuseLink, problem)
												: QDir().mkpath(dir);
	if (!problem.isEmpty())
		throw BVX::Exception(BVX::Exception(problem.toStdString() + ".", FUNC_ID),
							 BVX::FormatText("Result files could not be written to '%1'.").arg(dir.toStdString()), FUNC_ID);
	// a folder the user chose keeps an earlier export whole when this one fails
	const OutputManager::EarlierFiles earlier = dir == resultsDirectory() ? OutputManager::RemoveEarlier
																		 : OutputManager::KeepEarlier;
	if (!made)
		problem = QCoreApplication::translate("RM::SimulationRun", "Cannot create the folder '%1'").arg(dir);
	m_removedEarlierResults.clear();
	if (!made || !m_model->m_outputManager.writeOutputs(dir, &problem, earlier, &m_removedEarlierResults)) {
		std::string failure = BVX::FormatText("Result files could not be written to '%1'.").arg(dir.toStdString()).str();
		// the run's folder holds no results now: the user must know the earlier run's went too
		if (!m_removedEarlierResults.isEmpty())
			failure += BVX::FormatText(" The result files of the earlier run there were removed, so that they cannot "
									   "pass for the results of this run: %1.")
					   .arg(m_removedEarlierResults.join(", ").toStdString()).str();
		throw BVX::Exception(BVX::Exception(problem.toStdString() + ".", FUNC_ID), failure, FUNC_ID);
	}
	const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	BVX::BVX_Message(BVX::FormatText("Result files written in %1 s.\n").arg(seconds, 0, 'f', 3),
					 BVX::MSG_PROGRESS, FUNC_ID, 1);
}


void SimulationRun::closeLog() {
	std::string errmsg;
	BVX::MessageHandler * handler = BVX::MessageHandlerRegistry::instance().msgHandler();
	// the screen log failed during the run: its end is in the program log, which the messages name
	if (m_logFile == screenLogPath() && handler->logFileName() != m_logFile.toUtf8().toStdString())
		m_logFile = QtExt::Directories::globalLogFile();
	handler->openLogFile(
		QtExt::Directories::globalLogFile().toUtf8().toStdString(), true, errmsg);
}


double SimulationRun::lastOutputDay() const {
	const OutputManager & om = m_model->m_outputManager;
	const std::vector<double> & time = om.m_roomStateSeries[OutputManager::RS_Time];
	return (om.m_resultsPresent && !time.empty()) ? time.back() : 0.0;
}

} // namespace RM
