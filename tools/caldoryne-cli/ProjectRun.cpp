#include "ProjectRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <iostream>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_Path.h>
#include <BVX_Time.h>

#include <CLM_ClimateDataLoader.h>

#include <QtExt_Directories.h>

#include <VUREDO_SolverControlFramework.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Database.h>
#include <RM_LogBanner.h>
#include <RM_SimulationRun.h>

namespace {

const double J_PER_KWH = 3.6e6;

/*! The DIN 4108-2 verdict of a run; a run shorter than a year gets none, a longer one that
	of its last year. */
std::string verdictText(const RM::OutputManager & om) {
	if (om.m_din4108_2AssessedHours < BVX::HOURS_PER_YEAR - 0.5)
		return BVX::FormatText("no verification, the run covers %1 h of the %2 h of a year")
				.arg(om.m_din4108_2AssessedHours).arg(static_cast<double>(BVX::HOURS_PER_YEAR)).str();
	std::string verdict = om.m_din4108_2VerificationPassed ? "verification passed" : "verification failed";
	const std::vector<double> & time = om.m_roomStateSeries[RM::OutputManager::RS_Time];
	const double runHours = time.size() < 2 ? 0 : 24*(time.back() - time.front());
	if (runHours > om.m_din4108_2AssessedHours + 0.5)
		verdict += BVX::FormatText(" (last year of the run of %1 h)").arg(runHours).str();
	return verdict;
}

/*! Set by the SIGINT handler, read at every progress notification. */
volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void onInterrupt(int) {
	g_interrupted = 1;
}

/*! Installs the SIGINT handler while it lives. */
class InterruptGuard {
public:
	InterruptGuard() {
		g_interrupted = 0;
		m_previous = std::signal(SIGINT, onInterrupt);
	}
	~InterruptGuard() {
		std::signal(SIGINT, m_previous == SIG_ERR ? SIG_DFL : m_previous);
	}
	InterruptGuard(const InterruptGuard &) = delete;
	InterruptGuard & operator=(const InterruptGuard &) = delete;
private:
	void (*m_previous)(int);
};

/*! Difference between the last and the first value (0 for an empty series). */
double seriesGrowth(const std::vector<double> & s) {
	return s.empty() ? 0 : s.back() - s.front();
}

double seriesMax(const std::vector<double> & s) {
	return s.empty() ? 0 : *std::max_element(s.begin(), s.end());
}

/*! The hours a run counts as its start-up from the initial temperatures. */
const std::size_t START_UP_HOURS = RM::OutputManager::START_UP_HOURS;

/*! The largest magnitude of the mean load of one output hour and the output that ends it. */
struct HourlyPeak {
	double		m_value = 0;
	std::size_t	m_output = 0;
};

/*! The largest magnitude of the mean load of the output hours ending at outputs first .. last,
	from the energy integral sampled every hour (J): energy of the hour / 3600 s. */
HourlyPeak peakHourlyMean(const std::vector<double> & integral, std::size_t first, std::size_t last) {
	HourlyPeak peak;
	for (std::size_t i = std::max<std::size_t>(first, 1); i <= last && i < integral.size(); ++i) {
		const double load = std::fabs(integral[i] - integral[i-1])/3600.0;
		if (load > peak.m_value)
			peak = HourlyPeak{ load, i };
	}
	return peak;
}

/*! The hour of the year that ends at the peak's output, e.g. "1 Jan 00:00-01:00"; empty
	for no load at all. */
std::string peakHour(const HourlyPeak & peak, const std::vector<double> & days) {
	return peak.m_value > 0 ? ClimateDataLoader::hourText(days[peak.m_output]*86400) : std::string();
}

/*! The peak lines of the heating and cooling loads, each with its hour. A run starts from the
	initial temperatures: its first START_UP_HOURS are left out of the peaks and told with their
	own. A run of one year has these hours of the weather too, run again after the year from the
	state at its end, and takes their peaks from there; a two-year run's results are of its
	second year, without start-up. */
std::string peakLines(const RM::OutputManager & om, bool twoYears) {
	typedef RM::OutputManager OM;
	const std::vector<double> & days = om.m_roomStateSeries[OM::RS_Time];
	const std::size_t last = days.empty() ? 0 : days.size() - 1;
	const std::size_t startUp = twoYears ? 0 : std::min(START_UP_HOURS, last);
	// a run that ends within its start-up has no other hours to take the peaks of
	const bool within = startUp == last && startUp > 0;
	const std::vector<double> & againDays = om.m_startUpAgainTime;
	const std::size_t againLast = againDays.empty() ? 0 : againDays.size() - 1;
	const std::pair<const char *, unsigned int> loads[] = { { "Peak heating load        ", OM::RF_Heating },
															{ "Peak cooling load        ", OM::RF_Cooling } };
	std::string lines;
	std::string startUpPeaks;
	for (const auto & load : loads) {
		const std::vector<double> & integral = om.m_roomFluxIntegralSeries[load.second];
		HourlyPeak peak = peakHourlyMean(integral, within ? 1 : startUp + 1, last);
		std::string hour = peakHour(peak, days);
		const HourlyPeak again = peakHourlyMean(om.m_startUpAgainFluxIntegrals[load.second], 1, againLast);
		if (again.m_value > peak.m_value) {
			peak = again;
			hour = peakHour(again, againDays);
		}
		if (!hour.empty() && within)
			hour += ", in the start-up from the initial temperatures";
		lines += BVX::FormatText("  %1 %2 W (hourly mean%3)\n").arg(load.first).arg(peak.m_value, 10, 'f', 1)
				 .arg(hour.empty() ? hour : ", " + hour).str();
		const HourlyPeak early = peakHourlyMean(integral, 1, startUp);
		const std::string earlyHour = peakHour(early, days);
		startUpPeaks += BVX::FormatText("%1 %2 up to %3 W%4").arg(startUpPeaks.empty() ? "" : ",")
						.arg(load.second == OM::RF_Heating ? "heating" : "cooling").arg(early.m_value, 0, 'f', 1)
						.arg(earlyHour.empty() ? earlyHour : " at " + earlyHour).str();
	}
	if (startUp > 0 && !within)
		lines += BVX::FormatText("  Start-up left out of the peaks: the first %1 h of the run start from the initial "
								 "temperatures (%2)%3\n").arg(startUp).arg(startUpPeaks.substr(1))
				 .arg(againLast > 0 ? "; the peaks take these hours run again after the year from the state at its end"
									: "").str();
	return lines;
}

/*! The line that says which figures of the summary hold the start-up from the initial
	temperatures: all but the peaks, unless the results are a two-year run's second year. */
std::string startUpFiguresLine(const RM::OutputManager & om, bool twoYears, bool degreeHours) {
	const std::vector<double> & days = om.m_roomStateSeries[RM::OutputManager::RS_Time];
	if (twoYears)
		return "  Start-up held in no figure: all are of the second year of the two-year run\n";
	if (days.size() <= START_UP_HOURS + 1)
		return "  Start-up held in every figure: the run ends within its start from the initial temperatures\n";
	return BVX::FormatText("  Start-up held in the heating and cooling demand%1 and the operative temperature range: they "
						   "are of the run from the initial temperatures; a two-year run leaves it out of every figure\n")
			.arg(degreeHours ? ", the DIN 4108-2 degree hours" : "").str();
}

double seriesMin(const std::vector<double> & s) {
	return s.empty() ? 0 : *std::min_element(s.begin(), s.end());
}

/*! The summary lines of a balance of the room air: its residual and, above the tolerance,
	that the results are not reliable. */
std::string balanceLines(const char * label, const RM::RoomBalance & b) {
	if (!b.m_evaluated)
		return std::string();
	const int digits = b.m_quantity == RM::RoomBalance::Energy ? 1 : 3;
	std::string lines = BVX::FormatText("  %1 %2 %3 (%4 % of gains and losses, tolerance %5 %3)\n")
			.arg(label).arg(b.residualShown(digits), 10, 'f', digits).arg(b.displayUnit())
			.arg(b.percentShown(), 0, 'f', 3).arg(b.toleranceInDisplayUnit(), 0, 'f', digits).str();
	if (b.exceeded())
		lines += BVX::FormatText("  Warning: the %1 balance of the room air does not close, the results are not reliable.\n")
				.arg(b.m_quantity == RM::RoomBalance::Energy ? "energy" : "vapour").str();
	return lines;
}

/*! With the moisture balance: the hours whose relative humidity exceeds 100 % and their
	highest value, and that these results are not reliable (the model has no condensation). */
std::string saturationLines(const RM::OutputManager & om) {
	if (!om.moistureBalance())
		return std::string();
	std::string lines = BVX::FormatText("  Humidity above 100 %      %1 h (highest %2 %)\n")
			.arg(om.m_supersaturatedHours, 10, 'g', 6).arg(om.m_highestRelativeHumidity, 0, 'f', 1).str();
	if (om.m_supersaturatedHours > 0)
		lines += "  Warning: the relative humidity of the room air exceeded 100 %; the model has no condensation, "
				 "the results of these hours are not reliable.\n";
	return lines;
}

} // namespace


ProjectRun::ProjectRun(const Settings & settings, RM::Database & db) :
	m_settings(settings),
	m_db(db),
	m_progressBar(stderr),
	m_msgHandler(settings.m_verbose, &m_progressBar),
	m_previousHandler(nullptr)
{
}


ProjectRun::~ProjectRun() {
}


void ProjectRun::notify(double t) {
	if (g_interrupted != 0 && m_run)
		m_run->model().m_abortFlag = true;
	m_progressBar.update(t);
}


void ProjectRun::notify() {
	notify(0.0);
}


int ProjectRun::execute() {
	const char * const FUNC_ID = "[ProjectRun::execute]";
	BVX::MessageHandlerRegistry & registry = BVX::MessageHandlerRegistry::instance();
	m_previousHandler = registry.msgHandler();
	registry.setMessageHandler(&m_msgHandler);
	InterruptGuard interruptGuard;
	m_run.reset(new RM::SimulationRun);

	int res = Success;
	try {
		openProgramLog();
		readProject();
		const QString dir = m_settings.m_runDirectory.isEmpty()
				? RM::SimulationRun::runDirectoryOf(m_settings.m_projectFile) : m_settings.m_runDirectory;
		m_run->prepare(dir);
		BVX::BVX_Message(BVX::FormatText("Simulating project '%1'.\n").arg(m_settings.m_projectFile.toStdString()),
						 BVX::MSG_PROGRESS, FUNC_ID, 1);
	}
	catch (BVX::Exception & ex) {
		m_progressBar.interrupt();
		ex.writeMsgStackToError();
		BVX::BVX_Message("Simulation not started.", BVX::MSG_ERROR, FUNC_ID, -1);
		res = Failed;
	}

	if (res == Success) {
		try {
			m_run->init(m_room, m_climate, m_db);
		}
		catch (BVX::Exception & ex) {
			res = fail(ex, "Error during solver initialization, see error log file '%1'.");
		}
	}

	if (res == Success) {
		try {
			notify(0);
			VUREDO::SolverControlFramework framework;
			res = m_run->integrate(framework, this);
			m_progressBar.interrupt();
			if (res == Aborted)
				std::cerr << "Simulation aborted.\n";
			else if (res == Failed)
				failMessage("Error while running solver, see error log file '%1'.");
			else
				res = postProcess();
		}
		catch (BVX::Exception & ex) {
			res = fail(ex, QString("Calculation error at %1 d, see logfile '%2' for details").arg(m_run->lastOutputDay()));
		}
	}
	if (m_run->model().m_notificationHandler == this)
		m_run->model().m_notificationHandler = nullptr;
	m_run->closeLog();

	if (res == Success)
		printSummary();
	registry.setMessageHandler(m_previousHandler);
	return res;
}


const RM::CaldoryneModelInterface * ProjectRun::model() const {
	return m_run ? &m_run->model() : nullptr;
}


QString ProjectRun::runDirectory() const {
	return m_run ? m_run->runDirectory() : QString();
}


int ProjectRun::fail(const BVX::Exception & ex, const QString & message) {
	m_progressBar.interrupt();
	ex.writeMsgStackToError();
	failMessage(message);
	return Failed;
}


void ProjectRun::failMessage(const QString & message) {
	BVX::BVX_Message(message.arg(m_run->logFile()).toStdString(), BVX::MSG_ERROR, "[ProjectRun::execute]", -1);
}


void ProjectRun::openProgramLog() {
	const char * const FUNC_ID = "[ProjectRun::openProgramLog]";
	QDir().mkpath(QtExt::Directories::userDataDir());
	m_msgHandler.setLogfileVerbosityLevel(2);
	m_msgHandler.setConsoleVerbosityLevel(2);
	const QString logFile = QtExt::Directories::globalLogFile();
	std::string errmsg;
	if (!RM::writeLogBanner(logFile) || !m_msgHandler.openLogFile(logFile.toStdString(), true, errmsg))
		throw BVX::Exception(BVX::FormatText("Error creating log file '%1'.").arg(logFile.toStdString()), FUNC_ID);
}


void ProjectRun::readProject() {
	const char * const FUNC_ID = "[ProjectRun::readProject]";
	// the climate catalogue is scanned as the geometry page does when the window is built
	m_climate.parseClimateDataDir(m_db.builtinDir() + "/DB_climate", m_db.userDir() + "/DB_climate");
	try {
		m_room.readProjectFile(m_settings.m_projectFile, m_db);
	}
	catch (BVX::Exception & ex) {
		throw BVX::Exception(ex, BVX::FormatText("Error reading project file '%1'.")
							 .arg(m_settings.m_projectFile.toStdString()), FUNC_ID);
	}
	// values the reader corrected as stored files rely on: told, as the check tells them
	for (const QString & c : m_room.readCorrections())
		BVX::BVX_Message(BVX::FormatText("File '%1': %2\n").arg(m_settings.m_projectFile.toStdString()).arg(c.toStdString()),
						 BVX::MSG_WARNING, FUNC_ID, 1);
	// parts of its database items this version does not read, and the run does not use
	for (const QString & p : m_room.readUnknownParts())
		BVX::BVX_Message(BVX::FormatText("File '%1': not read, the run does not use it: %2\n")
						 .arg(m_settings.m_projectFile.toStdString()).arg(p.toStdString()), BVX::MSG_WARNING, FUNC_ID, 1);
	// a run would leave a surface without construction type out: refused, in the window's words
	const QString leftOut = m_room.surfacesWithoutConstructionText(QLocale::c());
	if (!leftOut.isEmpty())
		throw BVX::Exception(leftOut.toStdString(), FUNC_ID);
	// the flag asks for the two-year run; without it the project's own setting holds
	if (m_settings.m_twoYears)
		m_room.m_cyclicTwoYearSimulation = true;
}


int ProjectRun::postProcess() {
	m_run->aggregate();
	notify(BVX::SECONDS_PER_YEAR);
	m_progressBar.finish();
	if (!m_settings.m_writeResults)
		return Success;
	try {
		m_run->writeResults(m_run->resultsDirectory());
	}
	catch (BVX::Exception & ex) {
		// the calculation finished: only the files failed, each named with its reason in the log
		ex.writeMsgStackToError();
		return Failed;
	}
	return Success;
}


void ProjectRun::printSummary() const {
	typedef RM::OutputManager OM;
	const OM & om = m_run->model().m_outputManager;
	const double heating = seriesGrowth(om.m_roomFluxIntegralSeries[OM::RF_Heating])/J_PER_KWH;
	// cooling loads are negative
	const double cooling = std::fabs(seriesGrowth(om.m_roomFluxIntegralSeries[OM::RF_Cooling]))/J_PER_KWH;
	const std::vector<double> & top = om.m_roomStateSeries[OM::RS_OperativeTemperature];
	std::ostream & out = *m_settings.m_summary;

	out << BVX::FormatText("Simulation finished: %1 unknowns, %2 outputs, integration %3 s.\n")
				 .arg(m_run->model().n()).arg(om.outputCount()).arg(m_run->wallTime(), 0, 'f', 3).str();
	out << BVX::FormatText("  Heating demand            %1 kWh\n").arg(heating, 10, 'f', 1).str();
	out << BVX::FormatText("  Cooling demand            %1 kWh\n").arg(cooling, 10, 'f', 1).str();
	out << peakLines(om, m_run->model().m_room.m_cyclicTwoYearSimulation);
	out << BVX::FormatText("  Operative temperature     %1 .. %2 C\n")
				 .arg(seriesMin(top), 0, 'f', 2).arg(seriesMax(top), 0, 'f', 2).str();
	out << balanceLines("Energy balance residual  ", om.m_energyBalance);
	out << balanceLines("Vapour balance residual  ", om.m_vapourBalance);
	out << saturationLines(om);

	const RM::DIN4108_2Assessment & din = m_run->model().m_room.m_din4108_2Assessment;
	if (din.m_active) {
		out << BVX::FormatText("  DIN 4108-2 over-temperature degree hours %1 Kh/a above %2 C (limit %3 Kh/a): %4\n")
					 .arg(om.m_overTemperatureHours, 0, 'f', 1).arg(din.referenceTemperature(), 0, 'g')
					 .arg(din.overTemperatureLimit())
					 .arg(verdictText(om)).str();
	}
	out << startUpFiguresLine(om, m_run->model().m_room.m_cyclicTwoYearSimulation, din.m_active);
	if (m_settings.m_writeResults)
		out << "  Results in '" << m_run->resultsDirectory().toStdString() << "'.\n";
	out << "  Log in '" << m_run->logFile().toStdString() << "'.\n";
}
