/*
 * Advances a model's state by implicit Euler steps. Each attempt predicts with an explicit Euler
 * step, then corrects with a Newton iteration whose linear systems go to the LES solver, which is
 * set up again only when needed. It estimates the error from the distance between the corrected
 * and the predicted state, then shrinks or grows the next step. init() must run before step().
 * m_y/m_ydot and m_yPrev/m_ydotPrev are swapped at the start of each step, so after a step they
 * hold the states at m_t and at m_t - m_dt, which y_out() interpolates between. Counters feed the
 * iteration table, the TSV statistics file and the metrics.
 */
#include "VUREDO_IntegratorImplicitEuler.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_Time.h>

#include "VUREDO_JacobianInterface.h"
#include "VUREDO_LESInterface.h"
#include "VUREDO_ModelInterface.h"
#include "VUREDO_PrecondInterface.h"
#include "VUREDO_SolverStatistics.h"
#include "VUREDO_SolverTimers.h"

namespace VUREDO {

namespace {

// Keeps the iteration table's residual, ratio and norm columns short by printing three significant
// digits.
std::string threeDigits(double v) {
	std::ostringstream s;
	s << std::setprecision(3) << v;
	return s.str();
}

} // namespace


IntegratorImplicitEuler::IntegratorImplicitEuler() :
	m_maxNonLinIters(3),
	m_unusedNonLinTol(1e-5),
	m_nonLinConvCoef(0.1),
	m_jacUpdateStrategy(0),
	m_maxStep(3600),
	m_statNumSteps(0),
	m_statNumRHSEvals(0),
	m_statNumNewtonIters(0),
	m_statNumConvFails(0),
	m_statNumErrFails(0),
	m_statNumDivergences(0),
	m_statNumLESSetups(0),
	m_model(nullptr),
	m_les(nullptr),
	m_precond(nullptr),
	m_n(0),
	m_t(0),
	m_tNew(0),
	m_dt(0),
	m_dtNext(0),
	m_dtJac(0),
	m_errNorm(0),
	m_maxGrowth(10),
	m_setupDecision(false),
	m_setupDuringAttempt(false),
	m_retry(false),
	m_jacobianUpdateRequested(false),
	m_convRate(1),
	m_itersThisAttempt(0),
	m_reservedCounter(0),
	m_stepsSinceSetup(0),
	m_residualNorm(0)
{
}


IntegratorImplicitEuler::~IntegratorImplicitEuler() {
}


void IntegratorImplicitEuler::init(ModelInterface * model, double t0, const double * y0,
								   LESInterface * lesSolver, PrecondInterface * precond,
								   JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorImplicitEuler::init]";
	BVX::BVX_Message("Initializing Implicit Euler integrator\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
	if (model == nullptr)
		throw BVX::Exception("Missing model.", FUNC_ID);
	m_model = model;
	m_les = lesSolver;
	if (m_les == nullptr)
		throw BVX::Exception("Expected valid pointer to LES-solver object.", FUNC_ID);
	m_precond = precond;

	m_t = t0;
	// All three start equal, so the first corrector() sees a step ratio of 1; it still sets up the
	// LES because no Newton iteration has run yet.
	m_dt = m_dtNext = m_dtJac = model->dt0();
	m_n = model->n();
	// Every work vector gets length n here, so later loops over m_n may index all of them.
	for (std::vector<double> * v : {&m_y, &m_ydot, &m_weights, &m_errors, &m_yPrev, &m_yPred,
									&m_ydotPrev, &m_residual, &m_delta, &m_yOut})
		v->assign(m_n, 0.0);
	std::copy(y0, y0 + m_n, m_y.begin());
	m_errNorm = 0;

	if (m_model->setTime(t0) != 0)
		throw BVX::Exception("Error initializing the model in setTime(): failed setting the start time.", FUNC_ID);
	if (m_model->setY(m_y.data()) != 0)
		throw BVX::Exception("Error initializing the model in setY(): failed setting the initial states.", FUNC_ID);
	// Counted before the call, so an initial evaluation that fails is still included in the
	// statistics.
	++m_statNumRHSEvals;
	if (m_model->ydot(m_ydot.data()) != 0)
		throw BVX::Exception("Error initializing the model in ydot(): failed setting the initial states.", FUNC_ID);

	if (!m_absTolVec.empty() && m_absTolVec.size() != m_n)
		throw BVX::Exception("Invalid size of absTolVec.", FUNC_ID);

	BVX::BVX_Message(BVX::FormatText("Setting NonlinConvCoef to %1.\n").arg(m_nonLinConvCoef), BVX::MSG_PROGRESS, FUNC_ID, 1);
	BVX::BVX_Message(BVX::FormatText("Setting MaxNonLinIters to %1.\n").arg(m_maxNonLinIters), BVX::MSG_PROGRESS, FUNC_ID, 1);

	// The LES solver is initialised before the Jacobian and the preconditioner, and receives both
	// pointers first.
	m_les->init(model, this, precond, jacobian);
	if (jacobian != nullptr)
		jacobian->init(model);
	if (precond != nullptr)
		precond->init(model, this, jacobian);

	m_reservedCounter = 0;
	m_stepsSinceSetup = 0;
	m_retry = false;
	solverTimerResetAll();
}


// Only MR_Abort stops the run; any other non-zero result passes, and the residual and Newton tests
// then deal with the values it left behind.
void IntegratorImplicitEuler::handleErrors(int modelResult) const {
	// recoverable errors are not treated specially: the Newton iteration judges the state
	if (modelResult == MR_Abort)
		throw BVX::Exception("Aborting simulation (signaled from within model).", "[IntegratorImplicitEuler::handleErrors]");
}


// Root mean square of weight times value. For example weights 1 and v = {3, 4} give sqrt((9 +
// 16)/2) ≈ 3.54. For n = 0 it returns 0, so there is no division by zero.
double IntegratorImplicitEuler::weightedNorm(const std::vector<double> & v) const {
	if (m_n == 0)
		return 0.0;
	double sum = 0;
	for (unsigned int i = 0; i < m_n; ++i) {
		const double wv = m_weights[i]*v[i];
		sum += wv*wv;
	}
	return std::sqrt(sum/m_n);
}


// Forms the implicit Euler residual y - yPrev - dt*f(y) at the current iterate. It relies on the
// model time having been set to m_tNew by step(). The weights are also refreshed from this y, so
// every norm uses the weights of the last evaluation.
void IntegratorImplicitEuler::evaluateResidual() {
	ScopedSolverTimer timer(ST_RightHandSide);
	handleErrors(m_model->setY(m_y.data()));
	handleErrors(m_model->ydot(m_ydot.data()));
	++m_statNumRHSEvals;
	for (unsigned int i = 0; i < m_n; ++i)
		m_residual[i] = m_y[i] - m_yPrev[i] - m_dt*m_ydot[i];
	if (m_model->hasErrorWeightsFunction()) {
		handleErrors(m_model->calculateErrorWeights(m_y.data(), m_weights.data()));
	}
	else {
		const bool vec = !m_absTolVec.empty();
		for (unsigned int i = 0; i < m_n; ++i)
			m_weights[i] = 1.0/(std::fabs(m_y[i])*m_relTol + (vec ? m_absTolVec[i] : m_absTol));
	}
	m_residualNorm = weightedNorm(m_residual);
}


int IntegratorImplicitEuler::step() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::step]";
	if (m_model == nullptr)
		throw BVX::Exception("Integrator is not initialized.", FUNC_ID);
	// a step from the stop time could only end beyond it
	if (m_stopTime != 0 && m_t >= m_stopTime)
		throw BVX::Exception(BVX::FormatText("Integrator has reached the stop time %1 s and cannot step beyond it.")
							 .arg(m_stopTime), FUNC_ID);
	// The swap keeps the accepted state in m_yPrev/m_ydotPrev and reuses the old buffers for the
	// new iterate without copying.
	std::swap(m_y, m_yPrev);
	std::swap(m_ydot, m_ydotPrev);
	// The cap is reset for every step; an error-test failure lowers it to 1 so that the step
	// finally accepted is not followed by growth.
	m_maxGrowth = 10;

	for (;;) {
		m_itersThisAttempt = 0;
		// A failed attempt only changes m_dtNext, so every retry starts from the step it proposed.
		// Clipping to the stop time changes m_dt but not m_dtNext.
		m_dt = m_dtNext;
		m_tNew = m_t + m_dt;
		// the step itself ends at the stop time, not only the reported time
		if (m_stopTime != 0 && m_tNew > m_stopTime) {
			m_tNew = m_stopTime;
			m_dt = m_stopTime - m_t;
		}
		handleErrors(m_model->setTime(m_tNew));

		// explicit Euler predictor
		for (unsigned int i = 0; i < m_n; ++i)
			m_y[i] = m_yPrev[i] + m_dt*m_ydotPrev[i];
		// The prediction is kept because errorTest() measures the error as the distance from it.
		m_yPred = m_y;
		evaluateResidual();
		writeIterationStats(0, 0, 0);

		// A predictor this poor is not worth a Newton iteration: the step is halved at once.
		if (m_residualNorm > 300000) {
			BVX::BVX_Message(BVX::FormatText("Reducing time step, residual of extrapolation was  %1.").arg(m_residualNorm),
							 BVX::MSG_WARNING, FUNC_ID, 3);
			decreaseTimeStepNonLinearFailure();
			continue;
		}

		NewtonResult r = corrector();
		if (r == NR_Converged) {
			if (errorTest())
				break;
			continue; // dtNext already reduced
		}
		// The same step is tried again, this time with a fresh LES setup forced by m_retry.
		if (r == NR_RetryWithSetup) {
			m_retry = true;
			continue;
		}
		decreaseTimeStepNonLinearFailure();
	}

	proposeNextStep();
	m_t = m_tNew;
	++m_statNumSteps;
	return 1;
}


void IntegratorImplicitEuler::setupLES(bool timed) {
	if (timed) {
		ScopedSolverTimer timer(ST_LinearSetup);
		// The setup uses the current iterate, its model derivative and the current step size.
		m_les->setup(m_y.data(), m_ydot.data(), nullptr, m_dt);
	}
	else {
		m_les->setup(m_y.data(), m_ydot.data(), nullptr, m_dt);
	}
	// a failed factorisation shows up in the Newton iteration that follows
	++m_statNumLESSetups;
	// m_dtJac records the step the matrix was built for. newtonIteration() uses it to rescale
	// corrections, and corrector() uses it to decide when a new setup is due.
	m_dtJac = m_dt;
	m_stepsSinceSetup = 0;
	// Lets a later failure in this attempt shrink the step instead of asking for another setup.
	m_setupDuringAttempt = true;
}


IntegratorImplicitEuler::NewtonResult IntegratorImplicitEuler::corrector() {
	// A setup is due on the very first iteration, with any strategy above 0, on a retry or
	// external request, or when dt differs from dtJac by more than 30% either way. For example
	// dtJac = 10 with dt = 14 (ratio 1.4) sets up, while dt = 12 (ratio 1.2) does not. It is also
	// due after more than 200 steps since the last setup if dt has changed.
	m_setupDecision = m_statNumNewtonIters == 0
			|| m_jacUpdateStrategy > 0
			|| m_retry
			|| m_jacobianUpdateRequested
			|| m_dt/m_dtJac > 1.3
			|| m_dtJac/m_dt > 1.3
			|| (m_stepsSinceSetup > 200 && m_dt != m_dtJac);
	// The one-shot flags are cleared here, so each request affects only the attempt that follows.
	m_setupDuringAttempt = false;
	m_retry = false;
	m_jacobianUpdateRequested = false;
	if (m_setupDecision) {
		setupLES(true);
		m_convRate = 1;
	}
	NewtonResult r = newtonIteration();
	if (r == NR_Converged) {
		// The derivative is taken from the step itself rather than from the model. It becomes
		// m_ydotPrev for the next step's predictor.
		for (unsigned int i = 0; i < m_n; ++i)
			m_ydot[i] = (m_y[i] - m_yPrev[i])/m_dt;
	}
	return r;
}


IntegratorImplicitEuler::NewtonResult IntegratorImplicitEuler::newtonIteration() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::newtonIteration]";
	double resPrev = m_residualNorm;
	// With deltaPrev = 1 the first rate equals the first correction norm; m_convRate is only
	// updated from the second iteration on.
	double deltaPrev = 1;
	for (;;) {
		for (unsigned int i = 0; i < m_n; ++i)
			m_delta[i] = -m_residual[i];
		{
			ScopedSolverTimer timer(ST_LinearSolve);
			m_les->solve(m_delta.data());
		}
		++m_statNumNewtonIters;
		++m_itersThisAttempt;

		// the matrix was built for dtJac: rescale the correction to the current step
		if (m_dtJac != m_dt) {
			// For example dtJac = 10 and dt = 12 scale each correction by 0.833.
			const double f = m_dtJac/m_dt;
			for (double & d : m_delta)
				d *= f;
		}
		const double deltaNorm = weightedNorm(m_delta);
		// Written negated so that a NaN norm also counts as divergence.
		if (!(deltaNorm <= 10000)) {
			++m_statNumDivergences;
			BVX::BVX_Message(BVX::FormatText("Diverging (delta t ratio = %1), residual/delta norms have become too large!")
							 .arg(m_dt/m_dtJac), BVX::MSG_WARNING, FUNC_ID, 3);
			return m_setupDuringAttempt ? NR_DivergedAfterSetup : NR_RetryWithSetup;
		}

		for (unsigned int i = 0; i < m_n; ++i)
			m_y[i] += m_delta[i];
		const double rate = deltaNorm/deltaPrev;
		if (m_itersThisAttempt > 1)
			m_convRate = std::max(rate, 0.3*m_convRate);

		// With the default coefficient 0.1 the test is deltaNorm*min(1, rate)*5 <= 1. With rate 1
		// the correction norm must be at most 0.2; with rate 0.1 it may be up to 2.
		if (deltaNorm*std::min(1.0, m_convRate)*0.5/m_nonLinConvCoef <= 1) {
			writeIterationStats(0, deltaNorm, rate);
			++m_stepsSinceSetup;
			return NR_Converged;
		}

		// This is checked before the residual is evaluated again, so with the default limit of 3
		// an attempt makes at most 3 solves and 2 further residual evaluations.
		if (static_cast<int>(m_itersThisAttempt) >= m_maxNonLinIters) {
			++m_statNumConvFails;
			m_itersThisAttempt = 0;
			if (m_setupDuringAttempt) {
				BVX::BVX_Message("Too many Newton iterations, reducing time step!", BVX::MSG_WARNING, FUNC_ID, 3);
				return NR_TooManyItersAfterSetup;
			}
			m_retry = true;
			BVX::BVX_Message(BVX::FormatText("Too many Newton iterations (delta t ratio = %1), but we retry with "
											 "Jacobian computed for predicted solution!").arg(m_dt/m_dtJac),
							 BVX::MSG_WARNING, FUNC_ID, 3);
			return NR_RetryWithSetup;
		}

		evaluateResidual();
		const double resRatio = m_residualNorm/resPrev;
		resPrev = m_residualNorm;
		deltaPrev = deltaNorm;
		writeIterationStats(resRatio, deltaNorm, rate);

		// This can apply only when m_maxNonLinIters is at least 5; with smaller limits the check
		// above returns first.
		if (m_itersThisAttempt > 3 && resRatio > 1 && rate > 1) {
			BVX::BVX_Message(BVX::FormatText("Diverging (delta t ratio = %1)!").arg(m_dt/m_dtJac),
							 BVX::MSG_WARNING, FUNC_ID, 3);
			++m_statNumDivergences;
			return m_setupDuringAttempt ? NR_DivergedAfterSetup : NR_RetryWithSetup;
		}

		// Strategy 3 sets up again after every iteration, and strategy 2 does so while the
		// residual norm exceeds 0.01. These setups use the derivative just evaluated at the new
		// iterate.
		if (m_jacUpdateStrategy == 3 || (m_jacUpdateStrategy == 2 && m_residualNorm > 0.01))
			setupLES(false);
	}
}


bool IntegratorImplicitEuler::errorTest() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::errorTest()]";
	double maxErr = -1;
	unsigned int maxIdx = 0;
	for (unsigned int i = 0; i < m_n; ++i) {
		// Half the distance between the corrected and the predicted state serves as the local
		// error estimate. The weights used are those of the last residual evaluation, made before
		// the final correction.
		m_errors[i] = std::fabs((m_y[i] - m_yPred[i])*0.5);
		const double we = m_weights[i]*m_errors[i];
		if (we > maxErr) {
			maxErr = we;
			maxIdx = i;
		}
	}
	m_errNorm = weightedNorm(m_errors);
	if (m_errNorm < 1)
		return true;

	++m_statNumErrFails;
	BVX::BVX_Message(BVX::FormatText("Error test failed with |err| = %1 (max = %2 in element %3).")
					 .arg(m_errNorm).arg(maxErr).arg(maxIdx), BVX::MSG_WARNING, FUNC_ID, 3);
	// The step is cut to at most 20%. For example errNorm 1.5 gives 1/3, which is capped to 0.2,
	// while errNorm 100 gives about 0.041.
	m_dtNext = m_dt*std::min(0.2, 1.0/(std::sqrt(6*m_errNorm) + 1e-6));
	if (m_t + m_dtNext == m_t)
		throw BVX::Exception("Time step too small (rounding errors occur).", FUNC_ID);
	m_maxGrowth = 1;
	return false;
}


void IntegratorImplicitEuler::decreaseTimeStepNonLinearFailure() {
	// The rounding check below tests the step just tried, not the halved one.
	m_dtNext = 0.5*m_dt;
	if (m_t + m_dt == m_t)
		throw BVX::Exception("Time step too small (rounding errors occur).",
							 "[IntegratorImplicitEuler::decreaseTimeStepNonLinearFailure]");
}


void IntegratorImplicitEuler::proposeNextStep() {
	// For example errNorm 0.01 gives about 4.08, errNorm 0.2 gives about 0.91 (raised to 1), and
	// errNorm 0 gives 1e6, which is capped by m_maxGrowth.
	double f = 1.0/(std::sqrt(6*m_errNorm) + 1e-6);
	f = std::min(f, m_maxGrowth);
	f = std::max(f, 1.0);
	// small growth is not worth a new LES setup shortly after the last one
	if (f < 1.5 && m_stepsSinceSetup < 20)
		f = 1;
	// The factor multiplies m_dtNext, not m_dt, so a step shortened at the stop time does not
	// shrink the one proposed after it.
	m_dtNext = std::min(f*m_dtNext, m_maxStep);
}


const double * IntegratorImplicitEuler::y_out(double tOut) const {
	if (tOut == m_t || m_dt <= 0)
		return m_y.data();
	// Linear interpolation over the last step. For example m_t = 100, m_dt = 10 and tOut = 95 give
	// s = 0.5, the mean of both states. A tOut above m_t is treated as m_t.
	const double s = (m_t - std::min(tOut, m_t))/m_dt;
	for (unsigned int i = 0; i < m_n; ++i)
		m_yOut[i] = s*m_yPrev[i] + (1 - s)*m_y[i];
	return m_yOut.data();
}


void IntegratorImplicitEuler::writeIterationStats(double resRatio, double deltaNorm, double deltaRate) {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::writeIterationStats]";
	// formatting costs more than the iteration itself: skip it when nobody listens
	const BVX::MessageHandler * h = BVX::MessageHandlerRegistry::instance().msgHandler();
	// Returns unless the console or an open log file is at verbosity level 3 or higher.
	if (h == nullptr || (h->consoleVerbosityLevel() < 3 && (!h->logFileOpen() || h->logfileVerbosityLevel() < 3)))
		return;
	std::ostringstream s;
	s << std::left;
	// Both counters are zero only on the predictor call of the first step, so the header is
	// printed once.
	if (m_statNumSteps == 0 && m_statNumNewtonIters == 0) {
		s << std::setw(6) << "Steps " << std::setw(7) << "TIters " << std::setw(11) << "t_{n+1} "
		  << std::setw(11) << "dt " << std::setw(7) << "NIters " << std::setw(7) << "NItJac "
		  << std::setw(13) << "NStepsJac " << std::setw(13) << "JacCurrent " << std::setw(12) << "ResNorm "
		  << std::setw(12) << "CRateRes " << std::setw(12) << "DeltaNorm " << std::setw(14) << "CRateDelta " << "\n";
	}
	std::ostringstream dtStr;
	dtStr << m_dt;
	s << std::setw(6) << m_statNumSteps << std::setw(7) << m_statNumNewtonIters
	  << std::setw(11) << BVX::Time::format_duration(m_t + m_dt) << std::setw(11) << dtStr.str()
	  << std::setw(7) << m_itersThisAttempt << std::setw(7) << m_reservedCounter
	  << std::setw(13) << m_stepsSinceSetup << std::setw(13) << (m_setupDecision ? "true" : "false")
	  << std::setw(12) << threeDigits(m_residualNorm) << std::setw(12) << threeDigits(resRatio)
	  << std::setw(12) << threeDigits(deltaNorm) << std::setw(14) << threeDigits(deltaRate) << "\n";
	BVX::BVX_Message(s.str(), BVX::MSG_PROGRESS, FUNC_ID, 3);
}


void IntegratorImplicitEuler::writeStatisticsHeader(const std::string & logDirectory, bool restart) {
	std::string fname = logDirectory + "/integrator_ImplicitEuler_stats.tsv";
	std::unique_ptr<BVX::ProgramFileStream> strm = openStatisticsFile(fname, restart,
															 "[IntegratorImplicitEuler::writeStatisticsHeader]");
	// Without a stream m_statsFile stays empty, which makes writeStatistics() and
	// flushStatistics() do nothing.
	if (!strm) {
		m_statsFile.reset();
		return;
	}
	// On a restart the header is skipped, as the file opened for a restart is assumed to have one
	// already.
	if (!restart) {
		*strm << std::right
			  << std::setw(25) << "Time [s]" << '\t'
			  << std::setw(10) << "Steps" << '\t'
			  << std::setw(10) << "RhsEvals" << '\t'
			  << std::setw(11) << "NJacEvals" << '\t'
			  << std::setw(8) << "NIters" << '\t'
			  << std::setw(11) << "NDiverged" << '\t'
			  << std::setw(11) << "NConvFails" << '\t'
			  << std::setw(11) << "NErrFails" << '\t'
			  << std::setw(14) << "StepSize [s]" << '\n';
	}
	m_statsFile = std::move(strm);
}


void IntegratorImplicitEuler::writeStatistics() {
	if (!m_statsFile)
		return;
	std::ostream & out = *m_statsFile;
	out << std::right << std::fixed << std::setprecision(4) << std::setw(25) << m_t << '\t'
		<< std::setprecision(0)
		<< std::setw(10) << m_statNumSteps << '\t'
		<< std::setw(10) << m_statNumRHSEvals << '\t'
		<< std::setw(11) << m_statNumLESSetups << '\t'
		<< std::setw(8) << m_statNumNewtonIters << '\t'
		<< std::setw(11) << m_statNumDivergences << '\t'
		<< std::setw(11) << m_statNumConvFails << '\t'
		<< std::setw(11) << m_statNumErrFails << '\t';
	writeStepSizeColumn(out, m_dt);
}


void IntegratorImplicitEuler::flushStatistics() {
	if (m_statsFile)
		m_statsFile->flush();
}


void IntegratorImplicitEuler::writeMetrics(double wallClockSeconds, std::ostream * summary) {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::writeMetrics]";
	const double tRhs = solverTimerValue(ST_RightHandSide);
	const double tSetup = solverTimerValue(ST_LinearSetup);
	const double tSolve = solverTimerValue(ST_LinearSolve);
	// Iteration-limit failures and divergences are reported together as convergence failures.
	const unsigned int convFails = m_statNumConvFails + m_statNumDivergences;

	const IntegratorCounters counters = { m_statNumSteps, m_statNumNewtonIters, convFails, m_statNumErrFails,
										  m_statNumRHSEvals, m_statNumLESSetups };
	writeIntegratorMetricsLog(counters, wallClockSeconds, FUNC_ID);

	if (summary != nullptr) {
		std::ostream & out = *summary;
		out << "IntegratorSteps=" << m_statNumSteps << std::endl;
		out << "IntegratorNewtonConvFails=" << convFails << std::endl;
		out << "IntegratorErrorTestFails=" << m_statNumErrFails << std::endl;
		out << "IntegratorFunctionEvals=" << m_statNumRHSEvals << std::endl;
		out << "IntegratorTimeFunctionEvals=" << tRhs << std::endl;
		out << "IntegratorLESSetup=" << m_statNumLESSetups << std::endl;
		out << "IntegratorTimeLESSetup=" << tSetup << std::endl;
		// Each Newton iteration makes exactly one LES solve, so the iteration count serves as the
		// solve count.
		out << "IntegratorLESSolve=" << m_statNumNewtonIters << std::endl;
		out << "IntegratorTimeLESSolve=" << tSolve << std::endl;
	}
}

} // namespace VUREDO
