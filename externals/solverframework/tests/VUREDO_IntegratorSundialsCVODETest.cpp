#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <nvector/nvector_serial.h>

#include <BVX_Exception.h>

#include <VUREDO_SolverControlFramework.h>

#include "VUREDO_TestModels.h"

using namespace VUREDO;
using VUREDOTest::CapturingMessageHandler;
using VUREDOTest::TestRod;

namespace {

std::vector<std::string> messageStack(const BVX::Exception & ex) {
	std::vector<std::string> msgs;
	for (const BVX::Exception::MsgInfo & m : ex.messages())
		msgs.push_back(m.m_what);
	return msgs;
}

/*! Runs the model through the framework; returns the exception's message stack (empty on success). */
std::vector<std::string> runModel(TestRod & model) {
	SolverControlFramework fw(&model);
	try {
		fw.restart(0);
	}
	catch (BVX::Exception & ex) {
		return messageStack(ex);
	}
	return std::vector<std::string>();
}

} // namespace


TEST(IntegratorSundialsCVODE, SingleNodeCoolsExponentially) {
	// one cell between equal end values: T' = -4a/dx^2 (T - Te), tau = dx^2/(4a) = 10000 s
	CapturingMessageHandler messages;
	for (const char * les : { "Dense", "Band", "KLU" }) {
		TestRod model(1, les, 36000);
		model.m_dx = 0.2;
		model.m_tLeft = model.m_tRight = 10;
		model.m_y0[0] = 30;
		if (std::string(les) == "Band")
			model.m_les.reset(new LESBand(0, 0));
		ASSERT_TRUE(runModel(model).empty()) << les;
		ASSERT_EQ(model.m_outputs.size(), 11u) << les;
		for (const auto & out : model.m_outputs) {
			double expected = 10 + 20 * std::exp(-out.first / 10000);
			EXPECT_NEAR(out.second[0], expected, 1e-5) << les << " t=" << out.first;
		}
	}
}


TEST(IntegratorSundialsCVODE, DirectSolversReachLinearSteadyStateAndAgree) {
	CapturingMessageHandler messages;
	std::vector<std::vector<std::pair<double, std::vector<double> > > > results;
	for (const char * les : { "Dense", "Band", "KLU" }) {
		TestRod model(20, les, 40 * 86400.0);
		ASSERT_TRUE(runModel(model).empty()) << les;
		const std::vector<double> & yEnd = model.m_outputs.back().second;
		EXPECT_EQ(model.m_outputs.back().first, 40 * 86400.0);
		for (unsigned int i = 0; i < 20; ++i)
			EXPECT_NEAR(yEnd[i], model.steadyState(i), 1e-5) << les << " node " << i;
		results.push_back(model.m_outputs);
	}
	for (std::size_t s = 1; s < results.size(); ++s) {
		ASSERT_EQ(results[s].size(), results[0].size());
		for (std::size_t k = 0; k < results[0].size(); ++k) {
			EXPECT_EQ(results[s][k].first, results[0][k].first);
			for (unsigned int i = 0; i < 20; ++i)
				ASSERT_NEAR(results[s][k].second[i], results[0][k].second[i], 1e-4) << "solver " << s << " output " << k;
		}
	}
}


TEST(IntegratorSundialsCVODE, InsulatedRodConservesHeat) {
	CapturingMessageHandler messages;
	TestRod model(15, "KLU", 5 * 86400.0);
	model.m_insulated = true;
	for (unsigned int i = 0; i < 15; ++i)
		model.m_y0[i] = 10.0 * i;
	double total0 = std::accumulate(model.m_y0.begin(), model.m_y0.end(), 0.0);
	ASSERT_TRUE(runModel(model).empty());
	for (const auto & out : model.m_outputs)
		EXPECT_NEAR(std::accumulate(out.second.begin(), out.second.end(), 0.0), total0, 1e-6 * total0) << out.first;
	// and the profile flattens to the mean
	for (double v : model.m_outputs.back().second)
		EXPECT_NEAR(v, total0 / 15, 1e-3);
}


TEST(IntegratorSundialsCVODE, RecoverableErrorIsRetried) {
	CapturingMessageHandler messages;
	TestRod model(10, "KLU", 36000);
	bool reported = false;
	model.m_ydotHook = [&reported](double t) {
		if (t >= 5000 && !reported) {
			reported = true;
			return 1;
		}
		return 0;
	};
	EXPECT_TRUE(runModel(model).empty());
	EXPECT_TRUE(reported);
	EXPECT_TRUE(messages.contains("ydot() function (in physical model) returned with 'recoverable error' at time t=",
								  BVX::MSG_WARNING));
	EXPECT_EQ(model.m_outputs.back().first, 36000);
}


TEST(IntegratorSundialsCVODE, FailuresInsideCallbacksEndTheRunWithMessageStack) {
	struct Case {
		const char *				name;
		const char *				les;
		std::function<int(double)>	hook;
		std::vector<std::string>	stack;
	};
	const std::vector<Case> cases = {
		{ "abort", "KLU", [](double t) { return t >= 7200 ? 2 : 0; },
		  { "Error during integrator step call.", "Error during integration." } },
		{ "other code", "Dense", [](double t) { return t >= 7200 ? 5 : 0; },
		  { "Error during integrator step call.", "Error during integration." } },
		{ "model exception", "KLU", [](double t) -> int {
			if (t >= 7200) throw BVX::Exception("Model broke.", "[TestRod::ydot]");
			return 0; },
		  { "Model broke.", "Error during integrator step call.", "Error during integration." } },
		{ "std exception", "Band", [](double t) -> int {
			if (t >= 7200) throw std::runtime_error("bad alloc");
			return 0; },
		  { "bad alloc", "Error during integrator step call.", "Error during integration." } },
	};
	for (const Case & c : cases) {
		CapturingMessageHandler messages;
		TestRod model(10, c.les, 36000);
		model.m_ydotHook = c.hook;
		EXPECT_EQ(runModel(model), c.stack) << c.name;
		EXPECT_TRUE(messages.contains("Error in CVODE Integrator module 'CVODE', function 'CVode':", BVX::MSG_ERROR)) << c.name;
		// no output beyond the failure
		EXPECT_LT(model.m_outputs.back().first, 7200 + 3600) << c.name;
	}
}


TEST(IntegratorSundialsCVODE, ModelErrorWeights) {
	CapturingMessageHandler messages;
	TestRod model(10, "KLU", 36000);
	model.m_errorWeights = true;
	EXPECT_TRUE(runModel(model).empty());

	// a failing weight function must fail the run, not pass unnoticed
	TestRod failing(10, "KLU", 36000);
	failing.m_errorWeights = true;
	failing.m_ewtResult = 2;
	std::vector<std::string> stack = runModel(failing);
	ASSERT_FALSE(stack.empty());
	EXPECT_EQ(stack.back(), "Error during integration.");
}


TEST(IntegratorSundialsCVODE, AbsTolVecSize) {
	CapturingMessageHandler messages;
	TestRod shortVec(10, "KLU", 3600);
	shortVec.m_cvode.m_absTolVec.assign(9, 1e-8);
	std::vector<std::string> stack = runModel(shortVec);
	std::vector<std::string> expected = { "Invalid size of absTolVec.", "Initialization of Integrator failed." };
	EXPECT_EQ(stack, expected);

	// surplus entries are ignored
	TestRod longVec(10, "KLU", 3600);
	longVec.m_cvode.m_absTolVec.assign(12, 1e-8);
	EXPECT_TRUE(runModel(longVec).empty());
}


TEST(IntegratorSundialsCVODE, StopTimeStateAndInterpolation) {
	CapturingMessageHandler messages;
	TestRod model(10, "KLU", 36000);
	IntegratorSundialsCVODE & cvode = model.m_cvode;
	cvode.m_stopTime = 5000;
	cvode.init(&model, 0, model.y0(), model.lesInterface(), nullptr, model.jacobianInterface());
	EXPECT_EQ(cvode.t(), 0.0);
	EXPECT_EQ(cvode.dt(), 1.0);
	// the state at the integrator time is the state vector itself
	EXPECT_EQ(cvode.y_out(0), NV_DATA_S(cvode.stateVector()));

	int steps = 0;
	while (cvode.t() < 5000 && steps < 10000) {
		ASSERT_EQ(cvode.step(), 1);
		++steps;
	}
	EXPECT_EQ(cvode.t(), 5000.0);
	EXPECT_GT(cvode.dt(), 0.0);

	// within the last step: interpolation; just beyond tn: the state at tn; far beyond: error
	double tMid = cvode.t() - 0.5 * cvode.dt();
	const double * yMid = cvode.y_out(tMid);
	EXPECT_NE(yMid, NV_DATA_S(cvode.stateVector()));
	EXPECT_EQ(cvode.y_out(cvode.t() + 5e-9), NV_DATA_S(cvode.stateVector()));
	try {
		cvode.y_out(cvode.t() + 100);
		FAIL() << "extrapolation accepted";
	}
	catch (BVX::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Cannot interpolate values.");
	}
}


TEST(IntegratorSundialsCVODE, StatisticsFile) {
	CapturingMessageHandler messages;
	std::filesystem::path dir = std::filesystem::temp_directory_path() / "vuredo_cvode_stats";
	std::filesystem::create_directories(dir);
	TestRod model(10, "KLU", 7200);
	IntegratorSundialsCVODE & cvode = model.m_cvode;
	cvode.init(&model, 0, model.y0(), model.lesInterface(), nullptr, model.jacobianInterface());
	cvode.writeStatisticsHeader(dir.string(), false);
	cvode.writeStatistics(); // before the first step: nothing
	ASSERT_EQ(cvode.step(), 1);
	cvode.writeStatistics();
	cvode.flushStatistics(); // lines are buffered until then

	std::ifstream in((dir / "integrator_cvode_stats.tsv").string());
	std::vector<std::string> lines;
	for (std::string line; std::getline(in, line); )
		lines.push_back(line);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0], "                 Time [s]\t     Steps\t  RhsEvals\t LinSetups\t  NIters\t NConvFails\t"
						"  NErrFails\t Order\t  StepSize [s]");
	// first step: time with 10 decimals in 25 characters, then the step count
	ASSERT_GT(lines[1].size(), 37u);
	EXPECT_EQ(lines[1][25], '\t');
	EXPECT_EQ(lines[1].substr(26, 11), "         1\t");
	EXPECT_NEAR(std::stod(lines[1].substr(0, 25)), cvode.t(), 1e-10);
	std::filesystem::remove_all(dir);
}


namespace {

/*! The air of a room (C = 1e5 J/K, its energy the state) with 400 W of gains, 50 W/K to 20 C
	outside and an ideal cooler: -5,000,000 W/K times the excess over its set point (off below
	it). The set point rises from 26 C to 80 C at 6 h, the cooler switches off, and the air
	warms towards 28 C with the time constant C/UA = 2000 s. The Jacobian of the cooling hours
	holds the cooler's slope, 100,000 times the one after the switch. */
class SwitchingCooler : public ModelInterface {
public:
	explicit SwitchingCooler(IntegratorSundialsCVODE::NewtonTest test) :
		m_y0(N, energy(26)),
		m_ia(pattern(N + 1, 0)),
		m_ja(pattern(N, 0)),
		m_jacobian(N, N, m_ia.data(), m_ja.data())
	{
		m_cvode.m_newtonTest = test;
		m_cvode.m_relTol = 1e-6;
		m_cvode.m_absTol = 1e-6;
		m_cvode.m_maxStep = 3600;
		m_cvode.m_nonLinConvCoef = 0.01;
	}

	unsigned int n() const override { return N; }
	const double * y0() const override { return m_y0.data(); }
	static double energy(double T) { return C*(T + 273.15); }
	static double temperature(double U) { return U/C - 273.15; }
	double t0() const override { return 0; }
	double dt0() const override { return 1; }
	double tEnd() const override { return 6*3600 + 3*2000; }
	int setTime(double t) override { m_t = t; return 0; }
	int setY(const double * y) override { m_T = temperature(y[0]); return 0; }
	int ydot(double * ydot) override {
		ydot[0] = GAINS + UA*(TE - m_T) + cooling();
		std::fill(ydot + 1, ydot + N, 0.0);
		return 0;
	}
	void writeOutputs(double, const double *) override {}
	void stepCompleted(double t, const double * y) override {
		if (t > SWITCH)
			m_largestError = std::max(m_largestError, std::fabs(temperature(y[0]) - warming(t)));
	}
	unsigned int rightHandSidePiece() const override { return cooling() < 0 ? 1 : 0; }

	LESInterface * lesInterface() override { return &m_les; }
	IntegratorInterface * integratorInterface() override { return &m_cvode; }
	JacobianInterface * jacobianInterface() override { return &m_jacobian; }

	/*! The air after the switch by hand: from the cooled 26 + (400 - 300)/5,000,050 C towards
		TE + GAINS/UA = 28 C. */
	static double warming(double t) {
		const double cooled = 26 + (GAINS + UA*(TE - 26))/(UA + SLOPE);
		const double end = TE + GAINS/UA;
		return end - (end - cooled)*std::exp(-(t - SWITCH)*UA/C);
	}

	static constexpr double C = 1e5;
	static constexpr double GAINS = 400;
	static constexpr double UA = 50;
	static constexpr double TE = 20;
	static constexpr double SLOPE = 5000000;
	static constexpr double SWITCH = 6*3600;
	/*! The air and 400 states that keep their value, as the layers of walls that hardly move
		within a step: an error in the air weighs 1/20 in the norm of all. */
	static constexpr unsigned int N = 401;

	double						m_largestError = 0;

private:
	double cooling() const {
		const double setPoint = m_t < SWITCH ? 26 : 80;
		return m_T > setPoint ? -SLOPE*(m_T - setPoint) : 0;
	}

	/*! 0, 1, 2, ... from first: the diagonal pattern's row starts and columns. */
	static std::vector<unsigned int> pattern(unsigned int count, unsigned int first) {
		std::vector<unsigned int> v(count);
		std::iota(v.begin(), v.end(), first);
		return v;
	}

	std::vector<double>			m_y0;
	double						m_t = 0;
	double						m_T = 26;
	std::vector<unsigned int>	m_ia;
	std::vector<unsigned int>	m_ja;
	JacobianSparseCSR			m_jacobian;
	LESKLU						m_les;
	IntegratorSundialsCVODE		m_cvode;
};

} // namespace


// A stiff controller that switches off leaves a Jacobian with its slope behind. CVODE's own
// Newton test accepts the first correction on the rate of earlier steps, and the corrections
// of that Jacobian are 100,000 times too small: the air stays at the set point it no longer
// has, 2 K below the warming by hand. The rate-checked tests see the rate near 1, get a new
// Jacobian and follow it; the one that measures only in other pieces of the right-hand side
// (where the iterate has the cooler off and the Jacobian has it on) as well.
TEST(IntegratorSundialsCVODE, StiffControllerSwitchingOffInsideAStepNeedsTheRateChecked) {
	CapturingMessageHandler messages;
	struct Case {
		IntegratorSundialsCVODE::NewtonTest	m_test;
		const char *						m_name;
		bool								m_follows;
	};
	const Case cases[] = {
		{ IntegratorSundialsCVODE::NT_RateCheckedInOtherPieces, "rate checked in other pieces", true },
		{ IntegratorSundialsCVODE::NT_RateChecked, "rate checked in every step", true },
		{ IntegratorSundialsCVODE::NT_CVODE, "CVODE's own", false },
	};
	for (const Case & c : cases) {
		SwitchingCooler model(c.m_test);
		SolverControlFramework fw(&model);
		fw.restart(0);
		if (c.m_follows)
			EXPECT_LT(model.m_largestError, 0.05) << c.m_name;
		else
			EXPECT_GT(model.m_largestError, 1) << c.m_name;
	}
}


namespace {

/*! One node cooling from 30 C towards 10 C (tau = 1000 s) whose model asks for a new Jacobian
	after every completed step, as a model whose controllers switched would. The piece of the
	right-hand side it reports stays, or changes with every step. */
class JacobianRequestingDecay : public ModelInterface {
public:
	explicit JacobianRequestingDecay(bool piecesChange) :
		m_piecesChange(piecesChange),
		m_y0(1, 30),
		m_ia{ 0, 1 },
		m_ja{ 0 },
		m_jacobian(1, 1, m_ia.data(), m_ja.data())
	{
		m_cvode.m_relTol = 1e-6;
		m_cvode.m_absTol = 1e-6;
	}

	unsigned int n() const override { return 1; }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 1; }
	double tEnd() const override { return 4000; }
	int setTime(double) override { return 0; }
	int setY(const double * y) override { m_T = y[0]; return 0; }
	int ydot(double * ydot) override { ydot[0] = (10 - m_T)/1000; return 0; }
	void writeOutputs(double, const double *) override {}
	void stepCompleted(double t, const double * y) override {
		m_largestError = std::max(m_largestError, std::fabs(y[0] - (10 + 20*std::exp(-t/1000))));
		if (m_piecesChange)
			++m_piece;
		++m_steps;
	}
	bool jacobianOutdated() override { return m_requests; }
	unsigned int rightHandSidePiece() const override { return m_piece; }

	LESInterface * lesInterface() override { return &m_les; }
	IntegratorInterface * integratorInterface() override { return &m_cvode; }
	JacobianInterface * jacobianInterface() override { return &m_jacobian; }

	long jacobianEvaluations() const {
		long n = 0;
		CVodeGetNumJacEvals(m_cvode.cvodeMem(), &n);
		return n;
	}
	long linearSetups() const {
		long n = 0;
		CVodeGetNumLinSolvSetups(m_cvode.cvodeMem(), &n);
		return n;
	}

	bool						m_requests = true;
	double						m_largestError = 0;
	long						m_steps = 0;

private:
	bool						m_piecesChange;
	unsigned int				m_piece = 0;
	std::vector<double>			m_y0;
	double						m_T = 30;
	std::vector<unsigned int>	m_ia;
	std::vector<unsigned int>	m_ja;
	JacobianSparseCSR			m_jacobian;
	LESKLU						m_les;
	IntegratorSundialsCVODE		m_cvode;
};

} // namespace


// A model asks for a new Jacobian after each step in which a controller switched. Where the
// Jacobian in use was made in the piece of the right-hand side the model is in now, it holds
// that piece's slopes: the run makes about as many Jacobians as one without requests, and only the
// Newton matrix is made anew for the step size. Where the model left the Jacobian's piece,
// every request brings a new Jacobian.
TEST(IntegratorSundialsCVODE, RequestedJacobianComesOnlyWhereTheModelLeftTheJacobiansPiece) {
	CapturingMessageHandler messages;
	JacobianRequestingDecay quiet(false);
	quiet.m_requests = false;
	SolverControlFramework(&quiet).restart(0);

	JacobianRequestingDecay samePiece(false);
	SolverControlFramework(&samePiece).restart(0);
	// CVODE itself renews a Jacobian older than 50 steps at the next setup
	EXPECT_LE(samePiece.jacobianEvaluations(), quiet.jacobianEvaluations() + samePiece.m_steps/50);
	EXPECT_GE(samePiece.linearSetups(), samePiece.m_steps - 1);
	EXPECT_GT(samePiece.linearSetups(), 3*quiet.linearSetups());

	JacobianRequestingDecay otherPieces(true);
	SolverControlFramework(&otherPieces).restart(0);
	// a Jacobian in (nearly) every step: the request after the last step finds no next one
	EXPECT_GE(otherPieces.jacobianEvaluations(), otherPieces.m_steps - 1);
	EXPECT_GT(otherPieces.jacobianEvaluations(), 3*quiet.jacobianEvaluations());
	EXPECT_GT(otherPieces.m_steps, 10);

	for (const JacobianRequestingDecay * m : { &quiet, &samePiece, &otherPieces })
		EXPECT_LT(m->m_largestError, 1e-3);
}
