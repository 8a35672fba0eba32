/*
 * RunController carries out one simulation run for the window and reports every failure in a
 * message box parented to it. run() discards the previous run, prepares the run folder, then
 * initialises, integrates and aggregates the model; integrate() is handed this controller, and
 * notify() moves the progress bar and processes events so the window keeps responding. m_run owns
 * the model that m_model points into, so the two are always replaced together in discard(). Result
 * files are written after the run when the "OutputAutomaticSave" setting is on, or later through
 * exportResultFiles().
 */
#include "RunController.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QSettings>

#include <BVX_Exception.h>
#include <BVX_MessageHandler.h>
#include <BVX_Time.h>

#include <VUREDO_SolverControlFramework.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_OutputManager.h>
#include <RM_ProgramIdentity.h>
#include <RM_Room.h>
#include <RM_SimulationRun.h>
#include <RM_ValueChecks.h>

#include "PathText.h"

RunController::RunController(QWidget * window, QProgressBar * progressBar) :
	m_window(window),
	m_progressBar(progressBar),
	m_solverFramework(new VUREDO::SolverControlFramework),
	m_model(nullptr)
{
	// Starting with an empty run gives database() and m_model something to point into before the
	// first run, and abort() never meets a null model.
	discard();
}


RunController::~RunController() = default;


void RunController::discard() {
	// the model keeps the database copy it points into: both go together
	m_model = nullptr;
	// Freeing the old run frees its model and database copy too; m_model was cleared just before,
	// so it never points into a freed run.
	m_run.reset(new RM::SimulationRun);
	m_model = &m_run->model();
}


void RunController::abort() {
	m_model->m_abortFlag = true;
}


const RM::Database & RunController::database() const {
	return m_run->database();
}


bool RunController::run(const RM::Room & room, const RM::Climate & climate, const RM::Database & db) {
	const char * const FUNC_ID = "[RunController::run]";
	// Each run starts from a fresh SimulationRun, so a run that fails or throws shows nothing of
	// the previous run.
	discard();
	bool res = false;
	try {
		// The run folder follows from the project file path; prepare() may throw, for example with
		// the RUN_FOLDER_REFUSED cause that showInitError() reports on its own.
		m_run->prepare(RM::SimulationRun::runDirectoryOf(room.m_projectFilePath));
		// True picks the wording that speaks of a stopped run rather than a stopped export.
		tellRefusedJournals(m_run->resultsDirectory(), m_run->refusedResultJournals(), true);
		res = initAndIntegrate(room, climate, db);
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		BVX::BVX_Message("Simulation not started.", BVX::MSG_ERROR, FUNC_ID, -1);
		showInitError(ex);
	}
	// Reached after success, failure and a caught exception alike, so the handler is cleared and
	// the log closed on every path.
	m_model->m_notificationHandler = nullptr;
	m_run->closeLog();
	return res;
}


void RunController::showInitError(const BVX::Exception & ex) {
	// a value outside its range is a refused input, not a failure of the solver
	const std::string cause = ex.messages().empty() ? std::string() : ex.messages().front().m_functionID;
	// The cause is the function ID of the first message on the stack; an empty stack gives an
	// empty cause and the generic solver text.
	const bool ventilationRefused = cause == "[DIN4108_2Assessment::checkVentilationLimits]";
	const bool valueRefused = cause == RM::VALUE_CHECK_FUNCTION_ID;
	// Returns before the informative text is added, because the message already names the folder
	// and its files.
	if (cause == RM::SimulationRun::RUN_FOLDER_REFUSED) {
		// the message names the folder and its files; nothing of the solver's to tell
		QMessageBox::critical(m_window, tr("Run folder holds other files"), QString::fromStdString(ex.messages().front().m_what));
		return;
	}
	QString title = tr("Solver error");
	QString text = tr("Error during solver initialization, see error log file '%1'.").arg(m_run->logFile());
	if (ventilationRefused) {
		title = tr("Ventilation above its limit");
		text = tr("Lower the enhanced day or night ventilation in the DIN 4108-2 settings to its limit "
				  "and start the run again.");
	}
	else if (valueRefused) {
		title = tr("Input value out of range");
		text = tr("A value of the project lies outside the range the run accepts. Correct it and start the run again.");
	}
	QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, m_window);
	// the first cause names the value or file to mend; the log holds the whole stack
	if (!ex.messages().empty())
		box.setInformativeText(QString::fromStdString(ex.messages().front().m_what));
	box.exec();
}


bool RunController::initAndIntegrate(const RM::Room & room, const RM::Climate & climate, const RM::Database & db) {
	try {
		// Init errors are caught here so that initialised() is emitted only after init()
		// succeeded.
		m_run->init(room, climate, db);
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		showInitError(ex);
		return false;
	}
	emit initialised();

	try {
		// The bar counts hours of one year; notify() sets it to t/3600.
		m_progressBar->setMaximum(8760);
		notify(0);
		const RM::SimulationRun::Result result = m_run->integrate(*m_solverFramework, this);
		if (result != RM::SimulationRun::Success) {
			// Only Failed gets a box; any other result that is not Success returns false silently.
			if (result == RM::SimulationRun::Failed) {
				QMessageBox box(QMessageBox::Critical, tr("Solver error"),
								tr("Error while running solver, see error log file '%1'.").arg(m_run->logFile()),
								QMessageBox::Ok, m_window);
				// what stopped it: a room air beyond the model names its loads there
				box.setInformativeText(m_run->failureCause());
				box.exec();
			}
			// The bar is filled to the year's end on failure as well as on success.
			notify(BVX::SECONDS_PER_YEAR);
			return false;
		}
		m_run->aggregate();
		notify(BVX::SECONDS_PER_YEAR);
		// The balance and supersaturation check needs the aggregated results, so it comes after
		// aggregate().
		tellBalance(m_window, m_model->m_outputManager, m_run->logFile());
		QSettings settings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION);
		// Results go into the "results" folder under the run directory; a write failure makes
		// run() return false although the integration succeeded.
		if (settings.value("OutputAutomaticSave", false).toBool())
			return writeResultFiles(RM::SimulationRun::runDirectoryOf(room.m_projectFilePath) + "/results");
		return true;
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(m_window, tr("Solver error"), tr("Calculation error at %L1 d, see logfile '%2' for details")
							  .arg(m_run->lastOutputDay(), 0, 'g', QLocale::FloatingPointShortest).arg(m_run->logFile()));
		return false;
	}
}


void RunController::tellRefusedJournals(const QString & dir, const QStringList & refused, bool run) {
	if (refused.isEmpty())
		return;
	// The run flag only selects the wording; nothing is shown when no record was refused.
	const QString text = run
		? tr("Records of writes found in '%1' were not carried out; they and the files they name were left as they "
			 "are:\n%2\n\nIf no run of this project was stopped, they are not yours or no longer needed: look at them, "
			 "and move them elsewhere or remove them yourself.")
		: tr("Records of writes found in '%1' were not carried out; they and the files they name "
			 "were left as they are:\n%2\n\nIf no export of results into this folder was stopped, "
			 "they are not yours or no longer needed: look at them, and move them elsewhere or "
			 "remove them yourself.");
	QMessageBox::information(m_window, tr("Records of writes left"), text.arg(QDir::toNativeSeparators(dir), refused.join("\n")));
}


void RunController::writeResultsWithNotice(const QString & dir) {
	// The label has no parent and stays on top; it is destroyed when this function returns, also
	// when writeResults() throws.
	QLabel notice(tr("Storing calculation results in '%1'").arg(dir), nullptr, Qt::WindowStaysOnTopHint);
	notice.setObjectName("savingOutputsNotice");
	notice.setWindowTitle(tr("Saving outputs"));
	notice.setWordWrap(true);
	notice.setMargin(20);
	notice.show();
	// Lets the label paint before the blocking write starts.
	QCoreApplication::processEvents();
	m_run->writeResults(dir);
}


bool RunController::exportResultFiles(const QString & dir) {
	// what a killed export left there goes before its files are looked at
	QStringList refused;
	// Killed writes are finished first, so their files are not later mistaken for files no export
	// wrote.
	RM::OutputManager::finishKilledWrites(dir, &refused);
	tellRefusedJournals(dir, refused, false);
	const QStringList foreign = m_model->m_outputManager.filesNotWrittenByAnExport(dir);
	if (!foreign.isEmpty()) {
		const QStringList written = RM::OutputManager::resultFileNames(m_model->m_outputManager.moistureBalance());
		QStringList shown;
		for (const QString & name : foreign)
			shown << "    " + (written.contains(name) ? name : tr("%1 (removed: this run has no such results)").arg(name));
		const QString text = tr("The folder '%1' holds files of the names the results export writes, which no export "
								"of results wrote:\n%2\n\nReplace them with the results of this run? They are then lost.")
								.arg(PathText::breakable(QDir::toNativeSeparators(dir)), shown.join("\n"));
		// No is the default; any answer but Yes returns false with nothing written.
		if (QMessageBox::question(m_window, tr("Replace files?"), text, QMessageBox::Yes | QMessageBox::No,
								  QMessageBox::No) != QMessageBox::Yes)
			return false;
	}
	return writeResultFiles(dir);
}


bool RunController::writeResultFiles(const QString & dir) {
	try {
		writeResultsWithNotice(dir);
		return true;
	}
	catch (BVX::Exception & ex) {
		// the results stay on screen: only the files are missing
		ex.writeMsgStackToError();
		// the first cause names the file and the system's reason (a full disk, a folder in the way)
		const QString cause = ex.messages().size() > 1 ? QString::fromStdString(ex.messages().front().m_what) : QString();
		QString text = cause.isEmpty() ? tr("Result files could not be written to '%1'.").arg(dir)
									   : tr("Result files could not be written to '%1':\n%2").arg(dir, cause);
		// a run's own folder holds no results now, not even the earlier run's
		const QStringList removed = m_run->removedEarlierResults();
		if (!removed.isEmpty())
			text += "\n\n" + tr("The result files of the earlier run in this folder were removed, so that they cannot "
								"pass for the results of this run: %1.\nThe results of this run are still shown; the "
								"results export writes them into another folder.").arg(removed.join(", "));
		QMessageBox::critical(m_window, tr("Write Error"), text);
		return false;
	}
}


namespace {

/*! A balance's part of the notice: text holds the residual (%L1), its share in % (%L2) and
	the tolerance (%L3); empty when the balance closes. */
QString balancePart(const RM::RoomBalance & balance, const QString & text) {
	if (!balance.exceeded())
		return QString();
	// Energy residuals show one decimal and vapour residuals three, while the share always shows
	// two; for example, an energy residual of 12.34 kWh shows as 12.3.
	const int digits = balance.m_quantity == RM::RoomBalance::Energy ? 1 : 3;
	return text.arg(balance.residualShown(digits), 0, 'f', digits).arg(balance.percentShown(), 0, 'f', 2)
			   .arg(balance.toleranceInDisplayUnit(), 0, 'f', digits);
}

} // namespace


QString RunController::balanceNotice(const RM::OutputManager & om, const QString & logFile) {
	QStringList parts;
	parts << balancePart(om.m_energyBalance,
						 tr("The energy balance of the room air does not close: %L1 kWh entered or left the air without "
							"reaching a result (%L2 % of what it gained or lost), more than the tolerance of %L3 kWh."))
		  << balancePart(om.m_vapourBalance,
						 tr("The vapour balance of the room air does not close: %L1 kg entered or left the air without "
							"reaching a result (%L2 % of what it gained or lost), more than the tolerance of %L3 kg."));
	// Balances that close give empty parts, which are removed here before the balance flag is
	// taken.
	parts.removeAll(QString());
	// Taken before the supersaturation notice is added, so the closing line tells apart an
	// unreliable run from unreliable hours; with only supersaturated hours, the text ends with
	// "The results of these hours are not reliable".
	const bool balance = !parts.isEmpty();
	// in the words the report prints them
	if (om.m_supersaturatedHours > 0)
		parts << om.supersaturationNotice();
	if (parts.isEmpty())
		return QString();
	if (balance)
		parts << tr("The results of this run are not reliable. The log file '%1' names the balance.").arg(logFile);
	else
		parts << tr("The results of these hours are not reliable. The log file '%1' names them.").arg(logFile);
	return parts.join("\n\n");
}


void RunController::tellBalance(QWidget * parent, const RM::OutputManager & om, const QString & logFile) {
	const QString notice = balanceNotice(om, logFile);
	if (notice.isEmpty())
		return;
	// The title follows the same choice as the closing line of balanceNotice().
	const bool balance = om.m_energyBalance.exceeded() || om.m_vapourBalance.exceeded();
	QMessageBox::warning(parent, balance ? tr("Room air balance") : tr("Room air humidity"), notice);
}


void RunController::notify(double t) {
	// the second year of a cyclic run counts the hours again from 0
	const double tYear = t > BVX::SECONDS_PER_YEAR ? t - BVX::SECONDS_PER_YEAR : t;
	// The cast truncates to whole hours.
	m_progressBar->setValue(static_cast<int>(tYear/3600));
	QCoreApplication::processEvents();
}


void RunController::notify() {
	// Without a time the bar goes back to zero.
	notify(0.0);
}
