#include "RM_CaldoryneModelInterface.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#include <BVX_Conversions.h>
#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_NotificationHandler.h>
#include <BVX_Time.h>

#include <VUREDO_JacobianSparseCSR.h>
#include <VUREDO_LESBTridiag.h>
#include <VUREDO_LESBand.h>
#include <VUREDO_LESBiCGStab.h>
#include <VUREDO_LESDense.h>
#include <VUREDO_LESGMRES.h>
#include <VUREDO_LESKLU.h>
#include <VUREDO_PrecondBand.h>
#include <VUREDO_PrecondILU.h>

#include "RM_Physics.h"
#include "RM_ValueChecks.h"
#include "RM_RoomBalance.h"

namespace RM {

namespace {

/*! Right-side preconditioning for the Krylov solvers. */
const int PRECONDITION_RIGHT = 2;
/*! Krylov settings of both iterative solvers. */
const double LINEAR_CONVERGENCE_COEFFICIENT = 0.05;
const unsigned int MAX_KRYLOV_DIMENSION = 10;
/*! Minimum simulated time between two evaluations of the DIN 4108-2 ventilation rule. */
const double VENTILATION_RULE_INTERVAL = 300;

} // namespace


CaldoryneModelInterface::CaldoryneModelInterface() :
	m_notificationHandler(nullptr),
	m_abortFlag(false),
	m_controllerRanges(0),
	m_jacobianOutdated(false)
{
}


CaldoryneModelInterface::~CaldoryneModelInterface() {
	// the solver objects may refer to each other: LES first, then its companions
	m_lesSolver.reset();
	m_preconditioner.reset();
	m_jacobian.reset();
}


void CaldoryneModelInterface::init(const Database & db) {
	CaldoryneModel::init(db);

	m_outputManager.setModel(this);
	m_outputManager.initOutputs();

	setIntegratorParameters();
	logUnknowns();

	m_abortFlag = false;
}


// Tolerances suit states of very different size (wall energy densities of 1e8 J/m3, room air
// energy, vapour masses of grams): the relative tolerance governs. The step is limited to the
// output step (one hour) so that hourly climate and schedule changes are not stepped over;
// the implicit Euler needs the looser relative tolerance, being only first order.
void CaldoryneModelInterface::setIntegratorParameters() {
	if (integratorInterface() == &m_integratorImplicitEuler) {
		m_integratorImplicitEuler.m_relTol = 1e-5;
		m_integratorImplicitEuler.m_absTol = 1e-6;
		m_integratorImplicitEuler.m_maxStep = 3600;
		m_integratorImplicitEuler.m_nonLinConvCoef = 0.05;
	}
	else {
		m_integratorCVODE.m_relTol = 1e-6;
		m_integratorCVODE.m_absTol = 1e-6;
		m_integratorCVODE.m_maxStep = 3600;
		m_integratorCVODE.m_minStep = 1e-6;
		m_integratorCVODE.m_nonLinConvCoef = 0.01;
	}
}


void CaldoryneModelInterface::logUnknowns() const {
	const char * const FUNC_ID = "[CaldoryneModelInterface::init]";
	// unknowns of the constructions only, the room air node is not listed
	std::string list = "[";
	for (unsigned int k = 0; k < m_solvers.size(); ++k) {
		if (k > 0)
			list += ",";
		list += BVX::val2string(constructionUnknowns(k));
	}
	list += "]";
	BVX::BVX_Message(BVX::FormatText("Unknowns in walls = '%1'.\n").arg(list), BVX::MSG_PROGRESS, FUNC_ID, 1);
	BVX::BVX_Message(BVX::FormatText("Total number of unknowns = '%1'.\n").arg(m_n), BVX::MSG_PROGRESS, FUNC_ID, 1);
}


bool CaldoryneModelInterface::runsStartUpAgain() const {
	// a run of another length has no year whose end state could start it again
	return !m_room.m_cyclicTwoYearSimulation && m_room.m_simulationEndTime == SECONDS_PER_YEAR;
}


bool CaldoryneModelInterface::inStartUpAgain(double t) const {
	return t > SECONDS_PER_YEAR && runsStartUpAgain();
}


double CaldoryneModelInterface::tEnd() const {
	if (m_room.m_cyclicTwoYearSimulation)
		return 2*SECONDS_PER_YEAR;
	if (runsStartUpAgain())
		return SECONDS_PER_YEAR + OutputManager::START_UP_HOURS*3600.0;
	return m_room.m_simulationEndTime;
}


int CaldoryneModelInterface::setTime(double t) {
	m_t = t;
	const double tYear = BVX::timeOfYear(t);
	m_hourOfYear = std::floor(tYear/3600);
	Q_ASSERT(m_hourOfYear < BVX::HOURS_PER_YEAR);

	updateBoundaryConditions();

	const DIN4108_2Assessment & din = m_room.m_din4108_2Assessment;
	if (din.m_active && din.m_lastAirChangeEvaluation == -1)
		evaluateVentilationRule(tYear);
	return VUREDO::MR_Success;
}


int CaldoryneModelInterface::setY(const double * y) {
	takeStates(y);
	updateDivergences();
	return VUREDO::MR_Success;
}


int CaldoryneModelInterface::ydot(double * ydot) {
	if (m_abortFlag)
		return VUREDO::MR_Abort;
	std::copy(m_ydot.begin(), m_ydot.end(), ydot);
	return VUREDO::MR_Success;
}


void CaldoryneModelInterface::writeOutputs(double t, const double * y) {
	setTime(t);
	// as setY(), but of the walls only the surface fluxes: the outputs need no divergences
	takeStates(y);
	updateSurfaceFluxes();
	if (inStartUpAgain(t)) {
		m_outputManager.appendStartUpAgain(t);
		// the year's results are complete: the progress stays at its end
		if (m_notificationHandler != nullptr)
			m_notificationHandler->notify(SECONDS_PER_YEAR);
		return;
	}
	m_outputManager.appendOutputs();
	if (m_notificationHandler != nullptr)
		m_notificationHandler->notify(t);
}


void CaldoryneModelInterface::stepCompleted(double t, const double * y) {
	setTime(t);
	// the controllers and the flux integrals need no divergences either
	takeStates(y);
	updateSurfaceFluxes();
	m_outputManager.integrateFluxes(t);

	DIN4108_2Assessment & din = m_room.m_din4108_2Assessment;
	if (din.m_active) {
		din.adjustSlope(m_Ti, m_heatingLoad);
		// The rule is evaluated at the first accepted step after each interval, so the
		// switching times follow the step sequence: a change at rounding level (summation
		// order, another platform) can move single hourly room temperatures of a room that
		// switches often by several tenths of a kelvin. Compare annual figures and
		// percentiles of such runs, not single hours.
		if (din.m_lastAirChangeEvaluation == -1 || t - din.m_lastAirChangeEvaluation > VENTILATION_RULE_INTERVAL)
			evaluateVentilationRule(t);
	}
	else {
		const unsigned int h = static_cast<unsigned int>(m_hourOfYear);
		m_room.m_heatingModel.adjustSlope(h, t, m_Ti, m_heatingLoad);
		m_room.m_coolingModel.adjustSlope(h, t, m_Ti, m_coolingLoad);
	}

	// the extremes are the year's, as the series
	if (!inStartUpAgain(t))
		updateExtremes(t);

	// A controller that stops working (or reaches its limit) leaves a Jacobian with its
	// steep slope of up to 500,000 W/K behind: with it the Newton corrections come out a
	// thousand times too small and pass as converged, and the room air then follows the
	// predictor's extrapolation for hours without any term of the balance carrying it.
	const unsigned int ranges = controllerRanges();
	m_jacobianOutdated = t > 0 && ranges != m_controllerRanges;
	m_controllerRanges = ranges;
	checkTemperaturesInModel(t);
}


std::string CaldoryneModelInterface::inputsTooFastForTheAir() const {
	// a thousandth of a second: a thousand times the smallest step, far below any building's
	// time scales (an open window exchanges a room's air in minutes)
	const double FASTEST = 1e-3;
	const double V = m_room.volume();
	const double C = RHO_AIR*C_AIR*V + m_room.m_additionalMass*m_room.m_additionalMassHeatCapacity;
	auto tr = [](const char * text) { return QCoreApplication::translate("RM::CaldoryneModelInterface", text); };
	auto seconds = [](double s) { return QString::number(s, 'g', 3); };
	QStringList fast;
	const double flows[2] = { m_mechanicalVentilationSupplyAirFlow, m_airChangeRate*V/3600 };
	const char * const flowTexts[2] = {
		QT_TRANSLATE_NOOP("RM::CaldoryneModelInterface", "mechanical ventilation of %1 m3/h exchanges the room air (%2 m3) every %3 s"),
		QT_TRANSLATE_NOOP("RM::CaldoryneModelInterface", "natural ventilation of %1 1/h exchanges the room air (%2 m3) every %3 s") };
	for (unsigned int i = 0; i < 2; ++i) {
		if (flows[i] > 0 && V/flows[i] < FASTEST)
			fast << tr(flowTexts[i]).arg(i == 0 ? flows[i]*3600 : m_airChangeRate, 0, 'g', 6).arg(V, 0, 'g', 6)
					.arg(seconds(V/flows[i]));
	}
	struct Power {
		const char *	m_text;
		double			m_value;
	};
	const Power powers[] = {
		{ QT_TRANSLATE_NOOP("RM::CaldoryneModelInterface", "heating of up to %1 W moves the room air (%2 J/K) by 1 K in %3 s"),
		  m_room.m_heatingModel.m_modelType != HeatingModel::NONE ? m_room.m_heatingModel.m_maxPower : 0 },
		{ QT_TRANSLATE_NOOP("RM::CaldoryneModelInterface", "cooling of up to %1 W moves the room air (%2 J/K) by 1 K in %3 s"),
		  m_room.m_coolingModel.m_modelType != CoolingModel::NONE ? m_room.m_coolingModel.m_maxPower : 0 },
		{ QT_TRANSLATE_NOOP("RM::CaldoryneModelInterface", "persons of %1 W move the room air (%2 J/K) by 1 K in %3 s"), m_personLoads },
		{ QT_TRANSLATE_NOOP("RM::CaldoryneModelInterface", "equipment of %1 W moves the room air (%2 J/K) by 1 K in %3 s"), m_equipmentLoads }
	};
	for (const Power & p : powers) {
		if (p.m_value > 0 && C/p.m_value < FASTEST)
			fast << tr(p.m_text).arg(p.m_value, 0, 'g', 6).arg(C, 0, 'g', 6).arg(seconds(C/p.m_value));
	}
	if (fast.isEmpty())
		return std::string();
	return tr("The room air changes faster than the integrator's steps can follow: %1. Lower these values.")
			.arg(fast.join("; ")).toStdString();
}


void CaldoryneModelInterface::checkTemperaturesInModel(double t) const {
	// a run that goes on would finish with results of no room: loads far beyond what the
	// room's air and walls can take, found as the step that left the range
	const double Ti = m_Ti - T_KELVIN;
	if (!inRange(Ti, TEMPERATURE)) {
		const QString what = QCoreApplication::translate("RM::CaldoryneModelInterface", "The room air temperature");
		throw BVX::Exception((leftRangeText(what, Ti, t) + " " + loadsText()).toStdString(),
							 "[CaldoryneModelInterface::stepCompleted]");
	}
	// the inside surfaces take the radiant gains: a window far larger than the room heats
	// them beyond any material's range while its transmission holds the air near outside
	for (unsigned int i = 0; i < m_constructionCount; ++i) {
		const double Tsi = m_solvers[i].insideSurfaceTemperature() - T_KELVIN;
		if (inRange(Tsi, TEMPERATURE))
			continue;
		const QString what = QCoreApplication::translate("RM::CaldoryneModelInterface", "The inside surface temperature of %1")
			.arg(RoomConstruction::surfaceName(m_surfaceIds[i]));
		const QString flows = QCoreApplication::translate("RM::CaldoryneModelInterface",
			"Heat onto that surface (%1 m2) at that time: from the room air %2 W, solar gains through windows "
			"absorbed there %3 W, radiant heating %4 W.")
			.arg(m_constructions[i].m_AW, 0, 'g', 6).arg(m_insideConvectiveHeatFlow[i], 0, 'f', 0)
			.arg(m_solarRadiantFractions[i]*m_totalSolarGain, 0, 'f', 0)
			.arg(m_heatingRadiantFractions[i]*m_heatingLoad, 0, 'f', 0);
		throw BVX::Exception((leftRangeText(what, Tsi, t) + " " + flows + " " + loadsText()).toStdString(),
							 "[CaldoryneModelInterface::stepCompleted]");
	}
}


QString CaldoryneModelInterface::leftRangeText(const QString & what, double value, double t) {
	const double minutes = std::floor(std::fmod(t, 86400)/60);
	const QString clock = QString("%1:%2").arg(int(minutes/60), 2, 10, QChar('0')).arg(int(std::fmod(minutes, 60)), 2, 10, QChar('0'));
	return QCoreApplication::translate("RM::CaldoryneModelInterface",
		"%1 reached %2 C at %3 h of the run (day %4, %5), outside %6 to %7 C, the temperatures "
		"the model's inputs are held to: the run is stopped and has no results.")
		.arg(what).arg(value, 0, 'f', 1).arg(t/3600, 0, 'f', 2).arg(int(t/86400) + 1).arg(clock)
		.arg(TEMPERATURE.m_min).arg(TEMPERATURE.m_max);
}


QString CaldoryneModelInterface::loadsText() const {
	// every term of the air's energy balance, so that the loads named add up to what drives it
	QString text = QCoreApplication::translate("RM::CaldoryneModelInterface",
		"Loads at that time: heating %1 W, cooling %2 W, persons %3 W, equipment %4 W, solar gains through windows %5 W, "
		"natural ventilation %6 W, mechanical ventilation %7 W, transmission through windows %8 W, convection from the "
		"inside surfaces %9 W.")
		.arg(m_heatingLoad, 0, 'f', 0).arg(m_coolingLoad, 0, 'f', 0).arg(m_personLoads, 0, 'f', 0)
		.arg(m_equipmentLoads, 0, 'f', 0).arg(m_totalSolarGain, 0, 'f', 0).arg(m_naturalVentilationHeatFlow, 0, 'f', 0)
		.arg(m_mechanicalVentilationHeatFlow, 0, 'f', 0).arg(m_totalWindowTransmission, 0, 'f', 0)
		.arg(m_insideSurfaceHeatFlow, 0, 'f', 0);
	if (m_room.m_moistureBalanceEnabled) {
		text += " " + QCoreApplication::translate("RM::CaldoryneModelInterface",
			"Enthalpy of the water vapour: moisture loads %1 W, vapour exchanged with the inside surfaces %2 W, "
			"dehumidification %3 W.")
			.arg(m_moistureLoadEnthalpyFlow, 0, 'f', 0).arg(m_insideSurfaceEnthalpyFlow, 0, 'f', 0)
			.arg(m_dehumidificationEnthalpyFlow, 0, 'f', 0);
	}
	text += " " + QCoreApplication::translate("RM::CaldoryneModelInterface", "The room air gained %1 W in all.")
		.arg(roomAirHeatGain(), 0, 'f', 0);
	return text;
}


namespace {

/*! Working range of a controller whose load is at its limit when it equals limit. */
unsigned int rangeByLimit(double load, double limit) {
	if (load == 0)
		return 0;
	return load == limit ? 2 : 1;
}

/*! Working range of a controller whose load without limit would be proportionalLoad. */
unsigned int rangeByProportion(double load, double proportionalLoad) {
	if (load == 0)
		return 0;
	return load == proportionalLoad ? 1 : 2;
}

} // namespace


unsigned int CaldoryneModelInterface::controllerRanges() const {
	const DIN4108_2Assessment & din = m_room.m_din4108_2Assessment;
	if (din.m_active)
		return rangeByLimit(m_heatingLoad, din.m_maximumHeatingPower);

	const unsigned int h = static_cast<unsigned int>(m_hourOfYear);
	const HeatingModel & heating = m_room.m_heatingModel;
	unsigned int ranges = rangeByLimit(m_heatingLoad, heating.m_maxPower);
	const CoolingModel & cooling = m_room.m_coolingModel;
	const double coolingSetPoint = cooling.m_setPoints.value(h, m_t) + T_KELVIN;
	ranges = 3*ranges + rangeByProportion(m_coolingLoad, (coolingSetPoint - m_Ti)*cooling.m_slope);
	ranges = 3*ranges + rangeByLimit(m_dehumidificationVapourFlow, -cooling.m_maxPower/H_VAPOUR);
	const MechanicalVentilationModel & mech = m_room.m_mechanicalVentilationModel;
	if (mech.m_modelType == MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING)
		ranges = 3*ranges + rangeByLimit(m_mechanicalVentilationSupplyAirFlow, mech.m_maxSupplyFlowRate/3600);
	return ranges;
}


void CaldoryneModelInterface::takeStates(const double * y) {
	// the framework hands y0() back at the start of a run
	if (y != m_y.data())
		std::copy(y, y + m_n, m_y.begin());
	updateStates();
	updateLoads();
}


void CaldoryneModelInterface::evaluateVentilationRule(double tRecord) {
	DIN4108_2Assessment & din = m_room.m_din4108_2Assessment;
	din.updateAirChangeRate(m_Ti - T_KELVIN, m_Te - T_KELVIN, static_cast<unsigned int>(m_hourOfYear), m_room);
	din.m_lastAirChangeEvaluation = tRecord;
}


void CaldoryneModelInterface::updateExtremes(double t) {
	const double Ti = m_Ti - T_KELVIN;
	if (t == 0) {
		m_outputManager.m_minRoomAirTemperature = Ti;
		m_outputManager.m_maxRoomAirTemperature = Ti;
		m_outputManager.m_minAirChangeRate = m_airChangeRate;
		m_outputManager.m_maxAirChangeRate = m_airChangeRate;
		return;
	}
	m_outputManager.m_minRoomAirTemperature = std::min(m_outputManager.m_minRoomAirTemperature, Ti);
	m_outputManager.m_maxRoomAirTemperature = std::max(m_outputManager.m_maxRoomAirTemperature, Ti);
	m_outputManager.m_minAirChangeRate = std::min(m_outputManager.m_minAirChangeRate, m_airChangeRate);
	m_outputManager.m_maxAirChangeRate = std::max(m_outputManager.m_maxAirChangeRate, m_airChangeRate);
}


void CaldoryneModelInterface::writeMetrics(double, std::ostream * metricsFile) {
	if (metricsFile == nullptr)
		return;
	const RoomBalance energy = RoomBalance::ofEnergy(m_outputManager, m_room);
	if (energy.m_evaluated) {
		*metricsFile << "EnergyBalanceResidualKWh=" << energy.residualInDisplayUnit() << '\n';
		*metricsFile << "EnergyBalanceToleranceKWh=" << energy.toleranceInDisplayUnit() << '\n';
	}
	const RoomBalance vapour = RoomBalance::ofVapour(m_outputManager, m_room);
	if (vapour.m_evaluated) {
		*metricsFile << "VapourBalanceResidualKg=" << vapour.residualInDisplayUnit() << '\n';
		*metricsFile << "VapourBalanceToleranceKg=" << vapour.toleranceInDisplayUnit() << '\n';
	}
	if (m_outputManager.moistureBalance()) {
		double hours = 0, highest = 0;
		m_outputManager.supersaturation(hours, highest);
		*metricsFile << "RelativeHumidityAbove100PercentHours=" << hours << '\n';
		*metricsFile << "HighestRelativeHumidityAbove100Percent=" << highest << '\n';
	}
}


double CaldoryneModelInterface::nextOutputTime(double t) {
	const double dt = m_room.m_outputTimeSteps;
	Q_ASSERT(dt > 0);
	const double k = std::trunc((t + 1e-10)/dt);
	return (k + 1)*dt;
}


VUREDO::IntegratorInterface * CaldoryneModelInterface::integratorInterface() {
	if (m_integratorName == "ImplicitEuler")
		return &m_integratorImplicitEuler;
	return &m_integratorCVODE;
}


VUREDO::PrecondInterface * CaldoryneModelInterface::preconditionerInterface() {
	lesInterface();
	return m_preconditioner.get();
}


VUREDO::JacobianInterface * CaldoryneModelInterface::jacobianInterface() {
	lesInterface();
	return m_jacobian.get();
}


VUREDO::LESInterface * CaldoryneModelInterface::lesInterface() {
	if (!m_lesSolver)
		createLES();
	return m_lesSolver.get();
}


void CaldoryneModelInterface::createLES() {
	const char * const FUNC_ID = "[CaldoryneModelInterface::lesInterface]";
	const bool moisture = m_room.m_moistureBalanceEnabled;

	if (m_lesSolverName == "Dense") {
		m_lesSolver.reset(new VUREDO::LESDense);
		BVX::BVX_Message("Using Dense LES solver.\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
	}
	else if (m_lesSolverName == "BTridiag") {
		if (moisture) {
			m_lesSolver.reset(new VUREDO::LESBTridiag(static_cast<int>(m_n/2), 2));
			BVX::BVX_Message("Using block-tridiagonal LES solver (block size 2).\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
		}
		else {
			m_lesSolver.reset(new VUREDO::LESBTridiag(static_cast<int>(m_n), 1));
			BVX::BVX_Message("Using tridiagonal LES solver.\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
		}
	}
	else if (m_lesSolverName == "Band") {
		const int bw = moisture ? 3 : 1;
		m_lesSolver.reset(new VUREDO::LESBand(bw, bw));
		BVX::BVX_Message(BVX::FormatText("Using banded LES solver (half-bandwidth %1).\n").arg(bw),
						 BVX::MSG_PROGRESS, FUNC_ID, 1);
	}
	else if (m_lesSolverName == "GMRES" || m_lesSolverName == "BiCGStab") {
		createSparseJacobian();
		createPreconditioner();
		std::unique_ptr<VUREDO::LESInterfaceIterative> les;
		// "Krylow" is the log text as it has always read, kept on purpose (log readers search for it)
		if (m_lesSolverName == "BiCGStab") {
			les.reset(new VUREDO::LESBiCGStab);
			BVX::BVX_Message("Using iterative BiCGStab (Krylow subspace dimension = 10) LES solver.\n",
							 BVX::MSG_PROGRESS, FUNC_ID, 1);
		}
		else {
			les.reset(new VUREDO::LESGMRES);
			BVX::BVX_Message("Using iterative GMRES (Krylow subspace dimension = 10) LES solver.\n",
							 BVX::MSG_PROGRESS, FUNC_ID, 1);
		}
		les->m_linIterConvCoeff = LINEAR_CONVERGENCE_COEFFICIENT;
		les->m_maxKrylovDim = MAX_KRYLOV_DIMENSION;
		m_lesSolver = std::move(les);
	}
	else {
		createSparseJacobian();
		m_lesSolver.reset(new VUREDO::LESKLU);
		BVX::BVX_Message("Using KLU sparse LES solver.\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
	}
}


void CaldoryneModelInterface::createSparseJacobian() {
	jacobianSparsityPattern(m_ia, m_ja);
	m_jacobian.reset(new VUREDO::JacobianSparseCSR(m_n, static_cast<unsigned int>(m_ja.size()),
												   m_ia.data(), m_ja.data()));
}


void CaldoryneModelInterface::createPreconditioner() {
	const char * const FUNC_ID = "[CaldoryneModelInterface::lesInterface]";
	if (m_preconditionerName.empty() || m_preconditionerName == "ILU") {
		m_preconditioner.reset(new VUREDO::PrecondILU(PRECONDITION_RIGHT));
		BVX::BVX_Message("Using ILU preconditioner.\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
		return;
	}

	std::string name = m_preconditionerName;
	unsigned int bandwidth = m_room.m_moistureBalanceEnabled ? 3 : 1;
	const std::string::size_type open = name.find('(');
	if (open != std::string::npos) {
		const std::string::size_type close = name.find(')', open);
		if (close != std::string::npos) {
			bandwidth = BVX::string2val<unsigned int>(name.substr(open + 1, close - open - 1));
			name = name.substr(0, open);
		}
	}
	if (name != "band")
		throw BVX::Exception("Unknown or unsupported preconditioner selected.", FUNC_ID);

	const int bw = static_cast<int>(bandwidth);
	m_preconditioner.reset(new VUREDO::PrecondBand(bw, bw, PRECONDITION_RIGHT));
	BVX::BVX_Message(BVX::FormatText("Using Band preconditioner (half-bandwidth %1).\n").arg(bandwidth),
					 BVX::MSG_PROGRESS, FUNC_ID, 1);
}

} // namespace RM
