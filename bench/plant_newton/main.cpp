/*	Year runs of a project with the Newton convergence tests of the CVODE integrator and
	cooling capacities typed "without limit", and a reference with short steps: heating and
	cooling (kWh), hour marks whose room air lies more than 2 K below both neighbours (a dip
	the room cannot make), the room air's energy residual (kWh), steps, Newton iterations per
	step, the steps whose iteration measured its rate, and the CPU time.

	Usage: bench_plant_newton [PROJECT] [--tests cvode,rate,pieces] [--max-step S] [CAPACITY_W ...]
	PROJECT defaults to tools/caldoryne-cli/tests/data/GlazedOffice_Blinds.rmxml, the cooling
	capacities to the project's own; --max-step limits the steps (the reference: 10 s). The
	measured steps are counted by the test that measures only where needed.
	Not part of the test suite: CPU times depend on the machine and its load.
*/

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cvode/cvode.h>

#include <BVX_MessageHandler.h>

#include <VUREDO_CVODERunRecord.h>
#include <VUREDO_IntegratorSundialsCVODE.h>
#include <VUREDO_SolverControlFramework.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Climate.h>
#include <RM_Database.h>
#include <RM_Room.h>
#include <RM_RunPreparation.h>
#include <RM_UserDatabaseFiles.h>

namespace {

typedef VUREDO::IntegratorSundialsCVODE Integrator;

const double J_PER_KWH = 3.6e6;

/*! Keeps the runs' messages off the terminal. */
class QuietHandler : public BVX::MessageHandler {
public:
	void msg(const std::string &, int, const char *, int) override {}
};

const char * testName(Integrator::NewtonTest t) {
	switch (t) {
		case Integrator::NT_CVODE : return "cvode";
		case Integrator::NT_RateChecked : return "rate";
		default : return "pieces";
	}
}

} // namespace


int main(int argc, char * argv[]) {
	QCoreApplication app(argc, argv);
	QString project = QString(CALDORYNE_SOURCE_DIR) + "/tools/caldoryne-cli/tests/data/GlazedOffice_Blinds.rmxml";
	std::vector<Integrator::NewtonTest> tests = { Integrator::NT_CVODE, Integrator::NT_RateChecked,
												  Integrator::NT_RateCheckedInOtherPieces };
	std::vector<double> capacities;
	double maxStep = 0;
	for (int i = 1; i < argc; ++i) {
		const std::string arg = argv[i];
		if (arg == "--tests" && i + 1 < argc) {
			tests.clear();
			for (const QString & t : QString(argv[++i]).split(','))
				tests.push_back(t == "cvode" ? Integrator::NT_CVODE
										   : t == "rate" ? Integrator::NT_RateChecked : Integrator::NT_RateCheckedInOtherPieces);
		}
		else if (arg == "--max-step" && i + 1 < argc)
			maxStep = std::atoi(argv[++i]);
		else if (!arg.empty() && arg[0] >= '0' && arg[0] <= '9')
			capacities.push_back(std::atoi(argv[i]));
		else
			project = QString::fromLocal8Bit(argv[i]);
	}

	QTemporaryDir userDir;
	RM::Database db;
	const QString resources = QString(CALDORYNE_SOURCE_DIR) + "/resources";
	db.setDirectories(resources, userDir.path() + "/userdb");
	RM::UserDatabaseFiles(db).read();
	RM::Climate climate;
	climate.parseClimateDataDir(resources + "/DB_climate", QString());
	RM::Room room;
	room.readProjectFile(project, db);
	if (capacities.empty())
		capacities.push_back(room.m_coolingModel.m_maxPower);

	QuietHandler quiet;
	BVX::MessageHandlerRegistry::instance().setMessageHandler(&quiet);
	std::printf("%-7s %10s %8s %10s %10s %5s %10s %9s %7s %9s %8s\n", "test", "cooling W", "maxstep", "heat kWh",
				"cool kWh", "dips", "resid kWh", "steps", "nni/st", "measured", "cpu s");
	for (double capacity : capacities) {
		for (Integrator::NewtonTest test : tests) {
			room.m_coolingModel.m_maxPower = capacity;
			std::unique_ptr<RM::CaldoryneModelInterface> model = RM::prepareRun(room, climate, db);
			model->m_integratorCVODE.m_newtonTest = test;
			if (maxStep > 0)
				model->m_integratorCVODE.m_maxStep = maxStep;
			const std::clock_t start = std::clock();
			VUREDO::SolverControlFramework framework;
			framework.setModel(model.get());
			framework.setOutputScheduler(model.get());
			framework.restart(0);
			const double cpu = double(std::clock() - start)/CLOCKS_PER_SEC;
			RM::OutputManager & om = model->m_outputManager;
			om.updateAggregatedOutputs();

			typedef RM::OutputManager OM;
			const std::vector<double> & heating = om.m_roomFluxIntegralSeries[OM::RF_Heating];
			const std::vector<double> & cooling = om.m_roomFluxIntegralSeries[OM::RF_Cooling];
			const std::vector<double> & air = om.m_roomStateSeries[OM::RS_RoomAirTemperature];
			int dips = 0;
			for (std::size_t i = 1; i + 1 < air.size(); ++i)
				if (air[i] < std::min(air[i - 1], air[i + 1]) - 2)
					++dips;
			long steps = 0, nni = 0;
			void * mem = model->m_integratorCVODE.cvodeMem();
			CVodeGetNumSteps(mem, &steps);
			CVodeGetNumNonlinSolvIters(mem, &nni);
			const long measured = model->m_integratorCVODE.runRecord()->m_numRateCheckedSolves;
			std::printf("%-7s %10.0f %8.0f %10.2f %10.2f %5d %10.3f %9ld %7.3f %9ld %8.2f\n", testName(test), capacity,
						maxStep > 0 ? maxStep : 3600, (heating.back() - heating.front())/J_PER_KWH,
						(cooling.front() - cooling.back())/J_PER_KWH, dips, om.m_energyBalance.residualInDisplayUnit(),
						steps, double(nni)/double(steps), measured, cpu);
			std::fflush(stdout);
		}
	}
	BVX::MessageHandlerRegistry::instance().setMessageHandler(nullptr);
	return 0;
}
