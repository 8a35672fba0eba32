/*
 * Shared helpers for the per-step statistics files and the final statistics report of the solver
 * components. openStatisticsFile opens a file fresh or, on a restart, for appending, and
 * writeStepSizeColumn ends each line. writeIntegratorMetricsLog prints the integrator counters
 * next to the times of the right-hand side, LES setup and LES solve timer slots. percentage gives
 * each of those times as a share of the wall-clock time.
 */
#include "VUREDO_SolverStatistics.h"

#include <iomanip>
#include <ostream>

#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_Time.h>

#include "VUREDO_SolverTimers.h"

namespace VUREDO {

// The caller must check for null, which means the file could not be opened and per-step lines for
// it are dropped.
std::unique_ptr<BVX::ProgramFileStream> openStatisticsFile(const std::string & fileName, bool restart,
												  const char * functionID)
{
	// the name is the program's: a link or pipe another user put there is replaced, not written through
	std::unique_ptr<BVX::ProgramFileStream> strm(new BVX::ProgramFileStream(fileName,
		restart ? BVX::ProgramFileStream::Append : BVX::ProgramFileStream::Truncate));
	// Failure only warns, so a missing statistics file never stops the run.
	if (!*strm) {
		BVX::BVX_Message(BVX::FormatText("Cannot open statistics file '%1': %2.").arg(fileName).arg(strm->error()),
						 BVX::MSG_WARNING, functionID, 1);
		strm.reset();
	}
	return strm;
}


void writeStepSizeColumn(std::ostream & out, double dt) {
	// The notation set here stays on the stream: e.g. 2e-6 prints as 2.00000000e-06 and 0.5 as
	// 0.500000, both right-aligned in 14 characters.
	if (dt < 1e-5)
		out << std::scientific << std::setprecision(8);
	else
		out << std::fixed << std::setprecision(6);
	out << std::setw(14) << dt << '\n';
}


double percentage(double part, double whole) {
	// Example: part 3 of whole 12 gives 25; a zero or negative whole gives 0 instead of dividing
	// by it.
	return whole > 0 ? part / whole * 100 : 0.0;
}


void writeIntegratorMetricsLog(const IntegratorCounters & c, double wallClockSeconds, const char * functionID) {
	const double tRhs = solverTimerValue(ST_RightHandSide);
	const double tSetup = solverTimerValue(ST_LinearSetup);
	const double tSolve = solverTimerValue(ST_LinearSolve);
	// The unit follows the wall-clock time, so all three timed lines share it with the framework's
	// report.
	const std::string u = BVX::Time::suitableTimeUnit(wallClockSeconds);

	// Each text holds the placeholders the lambda fills: counts right-aligned in 8 characters,
	// times in 13, and shares in 5 with two decimals.
	auto count = [functionID](const char * text, long value) {
		BVX::BVX_Message(BVX::FormatText(text).arg(value, 8), BVX::MSG_PROGRESS, functionID, 1);
	};
	auto timed = [functionID, &u, wallClockSeconds](const char * text, double t, long value) {
		BVX::BVX_Message(BVX::FormatText(text)
						 .arg(BVX::Time::format_time_difference(t, u), 13)
						 .arg(percentage(t, wallClockSeconds), 5, 'f', 2)
						 .arg(value, 8), BVX::MSG_PROGRESS, functionID, 1);
	};
	count("Integrator: Steps                          =                          %1\n", c.m_steps);
	count("Integrator: Newton iterations              =                          %1\n", c.m_newtonIters);
	count("Integrator: Newton convergence failures    =                          %1\n", c.m_newtonConvFails);
	count("Integrator: Error test failures            =                          %1\n", c.m_errFails);
	timed("Integrator: Function evaluation (Newton)   = %1 (%2 %%)  %3\n", tRhs, c.m_rhsEvals);
	timed("Integrator: LES setup                      = %1 (%2 %%)  %3\n", tSetup, c.m_lesSetups);
	timed("Integrator: LES solve                      = %1 (%2 %%)  %3\n", tSolve, c.m_newtonIters);
}

} // namespace VUREDO
