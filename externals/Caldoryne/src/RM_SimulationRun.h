#ifndef RM_SimulationRunH
#define RM_SimulationRunH

#include <memory>

#include <QString>
#include <QStringList>

#include "RM_Database.h"

namespace BVX {
	class NotificationHandler;
}

namespace VUREDO {
	class SolverControlFramework;
}

namespace RM {

class CaldoryneModelInterface;
class Climate;
class Room;

/*! One simulation run of a room, shared by the desktop program and the command line:
	run directory with its screen log, copies of room, climate and database in a new model
	interface, climate checks and initialisation, integration by a solver framework,
	aggregation and result files. The front ends add progress display and messages.

	The run owns its model interface and the database copy the model points into, so the
	model stays valid after the run while the caller's database is edited.
*/
class SimulationRun {
public:
	/*! How the integration ended; values are the command line's exit codes. */
	enum Result {
		Success = 0,
		Failed = 1,
		Aborted = 3
	};

	/*! Creates an empty model interface (the model before any run). */
	SimulationRun();
	~SimulationRun();
	SimulationRun(const SimulationRun &) = delete;
	SimulationRun & operator=(const SimulationRun &) = delete;

	/*! Run directory of a project: the file path without extension; for an unnamed
		project "CaldoryneDefaultProject" in the home directory. */
	static QString runDirectoryOf(const QString & projectFile);

	/*! The function id of the refusal of a run folder that holds files no run wrote. */
	static const char * const RUN_FOLDER_REFUSED;

	/*! The entries of the existing folder runDir that no run writes, by their names inside it:
		a folder of the user's named like the project. Empty for a folder a run left its mark
		in, and for a missing one. */
	static QStringList entriesNoRunWrote(const QString & runDir);

	/*! Leaves the run's mark in the existing runDir unless it is there, so that the folder stays
		the run's when the user puts a file of his into it; false with the reason in problem when
		it cannot be written. */
	static bool markRunFolder(const QString & runDir, QString & problem);

	/*! Refuses (BVX::Exception with RUN_FOLDER_REFUSED, naming the files) a run directory that
		holds files no run wrote, unless a run left its mark there; makes whole the result files
		a killed run left cut. Creates the run directory and its "log" directory, writes the screen log banner and
		switches the current message handler's log file to it. When the screen log cannot
		be used the handler keeps (or reopens) the program log, and logFile() names that.
		Throws BVX::Exception when the run directory cannot be created. */
	void prepare(const QString & runDirectory);
	/*! The journals of result files the last prepare() left as they are, each with why. */
	const QStringList & refusedResultJournals() const { return m_refusedResultJournals; }

	/*! Copies room, climate and database into the model, checks and loads the climate
		data and initialises the model. Throws BVX::Exception (initialisation failure). */
	void init(const Room & room, const Climate & climate, const Database & db);

	/*! Integrates from start to end time with the given framework (log directory set to
		the run's), writes its statistics and marks the results complete. An exception of
		the integration is logged: as "Simulation aborted." when the abort flag is set,
		else as an error stack; a solver summary that cannot be written fails the run the same
		way. Throws for failures around the integration. */
	Result integrate(VUREDO::SolverControlFramework & framework, BVX::NotificationHandler * handler);

	/*! Aggregated outputs of a completed integration. */
	void aggregate();
	/*! Writes the result files into dir (created if needed); throws BVX::Exception when
		the directory or a file cannot be written, naming the result files of an earlier run in
		the run's own folder that were removed then (removedEarlierResults()). */
	void writeResults(const QString & dir);
	/*! The names of the earlier run's result files the last failed writeResults() removed. */
	const QStringList & removedEarlierResults() const { return m_removedEarlierResults; }

	/*! Returns the current message handler's log to the program log. */
	void closeLog();

	/*! Time in days of the last stored output if the results are complete, else 0. */
	double lastOutputDay() const;

	CaldoryneModelInterface & model() { return *m_model; }
	/*! The run's copy of the database (empty before init()). */
	const Database & database() const { return m_db; }
	const CaldoryneModelInterface & model() const { return *m_model; }
	const QString & runDirectory() const { return m_runDirectory; }
	QString screenLogPath() const { return m_runDirectory + "/log/screenlog.txt"; }
	QString resultsDirectory() const { return m_runDirectory + "/results"; }
	/*! Log file the run's messages went to: the screen log, or the program log when the
		screen log could not be opened. */
	const QString & logFile() const { return m_logFile; }
	/*! Wall time of the integration in s. */
	double wallTime() const { return m_wallTime; }
	/*! The first message of the failure of the last integrate() that returned Failed (what
		stopped it); empty otherwise. */
	const QString & failureCause() const { return m_failureCause; }

private:
	/*! Declared before the model, which points into it. */
	Database									m_db;
	std::unique_ptr<CaldoryneModelInterface>	m_model;
	QString										m_runDirectory;
	QString										m_logFile;
	double										m_wallTime;
	QString										m_failureCause;
	/*! The journals of result files prepare() found and left as they are, each with why. */
	QStringList									m_refusedResultJournals;
	QStringList									m_removedEarlierResults;
};

} // namespace RM

#endif // RM_SimulationRunH
