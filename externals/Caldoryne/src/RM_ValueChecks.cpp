#include "RM_ValueChecks.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>
#include <vector>

#include <QCoreApplication>

#include <BVX_Conversions.h>
#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_Time.h>

#include "RM_CaldoryneModel.h"
#include "RM_ConstructionSolver.h"
#include "RM_ConstructionType.h"
#include "RM_Database.h"
#include "RM_Material.h"
#include "RM_Physics.h"
#include "RM_Room.h"
#include "RM_SeriesCoverage.h"
#include "RM_ShadingType.h"
#include "RM_WindowType.h"

namespace RM {

const char * const VALUE_CHECK_FUNCTION_ID = "[ValueChecks::checkValue]";

namespace {

/*! The function id of every refusal of a value; the window tells a refused input by it. */
const char * const FUNC_ID = VALUE_CHECK_FUNCTION_ID;

/*! Context of the checks' texts: they reach the user in the program's language (English
	without an installed translation). */
class ValueChecks {
public:
	static std::string tr(const char * text) {
		return QCoreApplication::translate("RM::ValueChecks", text).toStdString();
	}
};

const double MAX_MAGNITUDE = 1e9;

/*! The value with 15 significant digits: a value just beyond a limit must not read as the
	limit itself ("1000000001", not "1e+09"). */
std::string valueText(double value) {
	if (!std::isfinite(value))
		return BVX::val2string(value);
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	strm << std::setprecision(15) << value;
	return strm.str();
}

std::string modelOwner(const std::string & kind, const QString & name) {
	// a model the user never named (the DIN 4108-2 mode makes its own) is named by its kind
	if (name.trimmed().isEmpty())
		return BVX::FormatText(ValueChecks::tr("the %1")).arg(kind).str();
	return BVX::FormatText("%1 '%2'").arg(kind).arg(name.toStdString()).str();
}

std::string itemOwner(const std::string & kind, const AbstractDatabaseItem & item) {
	return BVX::FormatText(ValueChecks::tr("%1 '%2' (Id %3)")).arg(kind).arg(item.name().toStdString()).arg(item.m_id).str();
}

void checkValues(const std::vector<double> & values, const ValueRange & range, const std::string & field,
				 const std::string & owner)
{
	for (double v : values)
		checkValue(v, range, field, owner);
}

/*! Throws the first of problems. */
void throwFirst(const std::vector<std::string> & problems) {
	if (!problems.empty())
		throw BVX::Exception(problems.front(), FUNC_ID);
}

/*! Appends the refusal of value, if any. */
void addProblem(std::vector<std::string> & problems, double value, const ValueRange & range, const std::string & field,
				const std::string & owner)
{
	const std::string text = valueProblem(value, range, field, owner);
	if (!text.empty())
		problems.push_back(text);
}

} // namespace


const ValueRange POSITIVE		= { 0, MAX_MAGNITUDE, true };
const ValueRange NON_NEGATIVE	= { 0, MAX_MAGNITUDE, false };
const ValueRange FRACTION		= { 0, 1, false };
// no room, neighbouring zone, supply air or set point of a building lies outside; the
// constant air and material properties of the model hold only there
const ValueRange TEMPERATURE	= { -100, 200, false };
const ValueRange FINITE			= { -MAX_MAGNITUDE, MAX_MAGNITUDE, false };
// beyond 180 degrees the angle names a surface again that 0..180 already holds, and the
// radiation on it would be computed for a surface turned inside out
const ValueRange INCLINATION	= { 0, 180, false };
// the densest server rooms dissipate some kW per m2 of floor; far beyond that the room air
// heats by thousands of kelvin per hour and the solver fails instead of telling the value
const ValueRange EQUIPMENT_LOAD	= { 0, 10000, false };
const ValueRange HUMIDITY_PERCENT = { 0, 100, false };
// a smaller room holds too little air for its surfaces: the air node's time constant falls
// below what the integrator resolves (tried over a year: a floor of 0.01 m2 or a height of
// 0.01 m stop it)
const ValueRange ROOM_AREA			= { 1, MAX_MAGNITUDE, false };
const ValueRange ROOM_HEIGHT		= { 0.5, MAX_MAGNITUDE, false };
// far beyond an open window's some ten air changes; from 1e8 1/h on the integrator fails
const ValueRange AIR_CHANGE_RATE	= { 0, 1000, false };
// a window's U includes its surface resistances (0.13 + 0.04 m2K/W for a wall, 0.10 inside
// for heat flowing upwards): even a pane of no resistance of its own stays below 1/0.14 =
// 7.1 W/m2K, single glazing has 5.8; beyond 10 the room cools below the outside air and its
// humidity exceeds saturation
const ValueRange WINDOW_U			= { 0, 10, true };
// a foil of 0.01 mm is still a layer; from 1e-8 m on the mesh's elements stop the integrator
const ValueRange LAYER_THICKNESS	= { 0.00001, MAX_MAGNITUDE, false };
// the material data: a material's own validity (Material::isValid()), its editor, the project
// check and the run take these bounds, and no others
// silver (430 W/mK) and copper (400 W/mK) conduct best of all solids a wall is built of
const ValueRange CONDUCTIVITY		= { 0.000001, 1000, true };
const ValueRange DENSITY			= { 1, 100000, false };
const ValueRange HEAT_CAPACITY		= { 1, 10000, false };
// the latent heat of storage materials: paraffins some 200 kJ/kg, salt hydrates up to
// 300, ice 334; a datasheet's J/kg typed as kJ/kg is 1000 times too large
const ValueRange LATENT_HEAT		= { 0, 350000, false };
// the phase change of a latent storage material happens at a room's temperatures
const ValueRange PCM_TEMPERATURE	= { 0, 100, false };
// the curve runs from normal (0) to grazing incidence (90)
const ValueRange INCIDENCE_ANGLE	= { 0, 90, false };


const ValueRange & pcmTemperatureRange(double HPCM) {
	return HPCM > 0 ? PCM_TEMPERATURE : TEMPERATURE;
}


std::string rangeText(const ValueRange & r) {
	if (r.m_max == MAX_MAGNITUDE && r.m_min == 0)
		return BVX::FormatText(ValueChecks::tr("%1 0 and <= %2")).arg(r.m_minExcluded ? ">" : ">=").arg(MAX_MAGNITUDE).str();
	if (r.m_minExcluded)
		return BVX::FormatText(ValueChecks::tr("> %1 and <= %2")).arg(r.m_min).arg(r.m_max).str();
	return BVX::FormatText(ValueChecks::tr("between %1 and %2")).arg(r.m_min).arg(r.m_max).str();
}


std::string valueProblem(double value, const ValueRange & range, const std::string & field, const std::string & owner) {
	if (inRange(value, range))
		return std::string();
	return BVX::FormatText(ValueChecks::tr("%1 of %2 is %3 but must be %4!")).arg(field).arg(owner)
			.arg(valueText(value)).arg(rangeText(range)).str();
}


bool inRange(double value, const ValueRange & range) {
	// written so that NaN fails every comparison
	const bool aboveMin = range.m_minExcluded ? value > range.m_min : value >= range.m_min;
	return aboveMin && value <= range.m_max;
}


void checkValue(double value, const ValueRange & range, const std::string & field, const std::string & owner) {
	const std::string problem = valueProblem(value, range, field, owner);
	if (!problem.empty())
		throw BVX::Exception(problem, FUNC_ID);
}


void checkSchedule(const Schedule & schedule, const ValueRange & range, const std::string & field,
				   const std::string & owner)
{
	const std::string name = BVX::FormatText(ValueChecks::tr("%1 schedule")).arg(field).str();
	checkValue(schedule.m_constantValue, range, name, owner);
	// the values of a time series, not its time points
	checkValues(schedule.m_datLinearSpline.y(), range, name, owner);
	checkValues(schedule.m_summerSchedule, range, name, owner);
	checkValues(schedule.m_winterSchedule, range, name, owner);
	checkValues(schedule.m_weekDaySchedule, range, name, owner);
	checkValues(schedule.m_weekEndSchedule, range, name, owner);
	checkValues(schedule.m_annualValues, range, name, owner);
}


void checkRoomValues(const Room & room) {
	const std::string owner = ValueChecks::tr("the room");
	checkValue(room.m_area, ROOM_AREA, ValueChecks::tr("Floor area 'Area'"), owner);
	checkValue(room.m_height, ROOM_HEIGHT, ValueChecks::tr("Height 'Height'"), owner);
	checkValue(room.m_TInitial, TEMPERATURE, ValueChecks::tr("Initial temperature 'TInitial'"), owner);
	checkValue(room.m_RHInitial, FRACTION, ValueChecks::tr("Initial relative humidity 'RHInitial'"), owner);
	checkValue(room.m_albedo, FRACTION, ValueChecks::tr("Ground reflectance 'Albedo'"), owner);
	checkValue(room.m_gammaHC, FRACTION, ValueChecks::tr("Convective fraction of heating/cooling 'GammaHC'"), owner);
	checkValue(room.m_gammaRad, FRACTION, ValueChecks::tr("Convective fraction of solar gains 'GammaRad'"), owner);
	checkValue(room.m_additionalMass, NON_NEGATIVE, ValueChecks::tr("Additional mass 'AdditionalMass'"), owner);
	checkValue(room.m_additionalMassHeatCapacity, NON_NEGATIVE,
			   ValueChecks::tr("Heat capacity of additional mass 'AdditionalMassHeatCapacity'"), owner);

	const HeatingModel & heating = room.m_heatingModel;
	if (heating.m_modelType != HeatingModel::NONE) {
		const std::string o = modelOwner(ValueChecks::tr("heating model"), heating.m_name);
		checkValue(heating.m_maxPower, NON_NEGATIVE, ValueChecks::tr("Maximum power 'MaxPower'"), o);
		checkSchedule(heating.m_setPoints, TEMPERATURE, ValueChecks::tr("Set point"), o);
	}
	const CoolingModel & cooling = room.m_coolingModel;
	if (cooling.m_modelType != CoolingModel::NONE) {
		const std::string o = modelOwner(ValueChecks::tr("cooling model"), cooling.m_name);
		checkValue(cooling.m_maxPower, NON_NEGATIVE, ValueChecks::tr("Maximum power 'MaxPower'"), o);
		checkValues(cooling.m_maxPowerCurve.y(), NON_NEGATIVE, ValueChecks::tr("Maximum power curve"), o);
		checkSchedule(cooling.m_setPoints, TEMPERATURE, ValueChecks::tr("Set point"), o);
		checkSchedule(cooling.m_humiditySetPoints, HUMIDITY_PERCENT, ValueChecks::tr("Humidity set point"), o);
	}
	const MechanicalVentilationModel & mech = room.m_mechanicalVentilationModel;
	if (mech.m_modelType != MechanicalVentilationModel::NONE) {
		const std::string o = modelOwner(ValueChecks::tr("mechanical ventilation model"), mech.m_name);
		checkValue(mech.m_supplyTemperature, TEMPERATURE, ValueChecks::tr("Supply temperature 'SupplyTemperature'"), o);
		checkValue(mech.m_maxSupplyFlowRate, NON_NEGATIVE, ValueChecks::tr("Maximum supply flow rate 'MaxSupplyFlowRate'"), o);
		checkValue(mech.m_heatRecoveryEfficiency, FRACTION, ValueChecks::tr("Heat recovery efficiency 'HeatRecoveryEfficiency'"), o);
		checkValue(mech.m_heatRecoverySetpoint, TEMPERATURE, ValueChecks::tr("Heat recovery set point 'HeatRecoverySetpoint'"), o);
		checkSchedule(mech.m_setPoints, TEMPERATURE, ValueChecks::tr("Set point"), o);
		checkSchedule(mech.m_humiditySetPoints, HUMIDITY_PERCENT, ValueChecks::tr("Humidity set point"), o);
		checkSchedule(mech.m_ventilationRates, NON_NEGATIVE, ValueChecks::tr("Ventilation rate"), o);
	}
	const NaturalVentilationModel & nat = room.m_naturalVentilationModel;
	if (nat.m_modelType != NaturalVentilationModel::NONE) {
		const std::string o = modelOwner(ValueChecks::tr("natural ventilation model"), nat.m_name);
		checkSchedule(nat.m_airChangeRates, AIR_CHANGE_RATE, ValueChecks::tr("Air change rate"), o);
		checkValue(nat.m_baseAirChangeRate, AIR_CHANGE_RATE, ValueChecks::tr("Base air change rate 'BaseAirChangeRate'"), o);
		checkValue(nat.m_baseAirChangeRateNight, AIR_CHANGE_RATE, ValueChecks::tr("Night air change rate 'BaseAirChangeRateNight'"), o);
		checkValue(nat.m_minTRoom, TEMPERATURE, ValueChecks::tr("Minimum room temperature 'MinTRoom'"), o);
		checkValue(nat.m_setTRoom, TEMPERATURE, ValueChecks::tr("Room set point 'SetTRoom'"), o);
		checkValue(nat.m_TRoomDifference, FINITE, ValueChecks::tr("Temperature difference 'TRoomDifference'"), o);
		checkValue(nat.m_TRoomDifferenceNight, FINITE, ValueChecks::tr("Night temperature difference 'TRoomDifferenceNight'"), o);
	}
	const std::string loads = modelOwner(ValueChecks::tr("user loads"), room.m_userLoads.m_name);
	checkValue(room.m_userLoads.m_personLoad, NON_NEGATIVE, ValueChecks::tr("Load per person 'PersonLoad'"), loads);
	checkSchedule(room.m_userLoads.m_occupancy, NON_NEGATIVE, ValueChecks::tr("Occupancy"), loads);
	// gains, not sinks: a negative load would run as cooling or drying nobody installed
	checkSchedule(room.m_userLoads.m_equipmentLoad, EQUIPMENT_LOAD, ValueChecks::tr("Equipment load"), loads);
	checkSchedule(room.m_moistureLoads.m_moistureLoad, NON_NEGATIVE, ValueChecks::tr("Moisture load"),
				  modelOwner(ValueChecks::tr("moisture loads"), room.m_moistureLoads.m_name));

	// the radiation limits are only compared with: any finite limit is sound
	const ShadingControlModel & shading = room.m_shadingControlModel;
	const std::string so = modelOwner(ValueChecks::tr("shading control model"), shading.m_name);
	checkSchedule(shading.m_shadingDegree, FRACTION, ValueChecks::tr("Shading degree"), so);

	const DIN4108_2Assessment & din = room.m_din4108_2Assessment;
	if (din.m_active) {
		const std::string o = ValueChecks::tr("the DIN 4108-2 settings");
		checkValue(din.m_maximumHeatingPower, NON_NEGATIVE, ValueChecks::tr("Maximum heating power"), o);
		checkValue(din.m_enhancedDayVentilationValue, NON_NEGATIVE, ValueChecks::tr("Enhanced day ventilation"), o);
		checkValue(din.m_enhancedNightVentilationValue, NON_NEGATIVE, ValueChecks::tr("Enhanced night ventilation"), o);
	}
}


void checkSurfaceValues(const RoomConstruction & rc, unsigned int k) {
	const std::string owner = RoomConstruction::surfaceName(k).toStdString();
	checkValue(rc.m_orientation, FINITE, ValueChecks::tr("Orientation 'orientation'"), owner);
	checkValue(rc.m_inclination, INCLINATION, ValueChecks::tr("Inclination 'inclination'"), owner);
	checkValue(rc.m_AW, NON_NEGATIVE, ValueChecks::tr("Wall area 'AW'"), owner);
	checkValue(rc.m_AF, NON_NEGATIVE, ValueChecks::tr("Window area 'AF'"), owner);
	checkValue(rc.m_ad, FRACTION, ValueChecks::tr("Adsorption coefficient 'ad'"), owner);
	checkValue(rc.m_R_ue, POSITIVE, ValueChecks::tr("Outside surface resistance 'R_ue'"), owner);
	checkValue(rc.m_R_ui, POSITIVE, ValueChecks::tr("Inside surface resistance 'R_ui'"), owner);
	checkValue(rc.m_beta_e, NON_NEGATIVE, ValueChecks::tr("Outside vapour transfer coefficient 'beta_e'"), owner);
	checkValue(rc.m_beta_i, NON_NEGATIVE, ValueChecks::tr("Inside vapour transfer coefficient 'beta_i'"), owner);
	// the zone values are used by surfaces towards a zone of fixed temperature only
	if (rc.m_type != RoomConstruction::FixedTemperature)
		return;
	checkValue(rc.m_zoneT - T_KELVIN, TEMPERATURE, ValueChecks::tr("Zone temperature 'zoneT'"), owner);
	checkValue(rc.m_zoneRH, FRACTION, ValueChecks::tr("Zone relative humidity 'zoneRH'"), owner);
}


namespace {

/*! A schedule of the room's models with the names its texts give it. */
struct NamedSchedule {
	const Schedule *	m_schedule;
	std::string			m_field;
	std::string			m_owner;
};

/*! The schedules a run asks: those of the models switched on, the loads and the shading; the
	DIN 4108-2 rules replace all but the shading control of their own control type 3. */
std::vector<NamedSchedule> activeSchedules(const Room & room) {
	std::vector<NamedSchedule> list;
	const NamedSchedule shading = { &room.m_shadingControlModel.m_shadingDegree, ValueChecks::tr("Shading degree"),
									modelOwner(ValueChecks::tr("shading control model"), room.m_shadingControlModel.m_name) };
	if (room.m_din4108_2Assessment.m_active) {
		if (room.m_din4108_2Assessment.m_shadingControlType == 3)
			list.push_back(shading);
		return list;
	}
	const HeatingModel & heating = room.m_heatingModel;
	if (heating.m_modelType != HeatingModel::NONE)
		list.push_back({ &heating.m_setPoints, ValueChecks::tr("Set point"), modelOwner(ValueChecks::tr("heating model"), heating.m_name) });
	const CoolingModel & cooling = room.m_coolingModel;
	if (cooling.m_modelType != CoolingModel::NONE) {
		const std::string o = modelOwner(ValueChecks::tr("cooling model"), cooling.m_name);
		list.push_back({ &cooling.m_setPoints, ValueChecks::tr("Set point"), o });
		list.push_back({ &cooling.m_humiditySetPoints, ValueChecks::tr("Humidity set point"), o });
	}
	const MechanicalVentilationModel & mech = room.m_mechanicalVentilationModel;
	if (mech.m_modelType != MechanicalVentilationModel::NONE) {
		const std::string o = modelOwner(ValueChecks::tr("mechanical ventilation model"), mech.m_name);
		list.push_back({ &mech.m_setPoints, ValueChecks::tr("Set point"), o });
		list.push_back({ &mech.m_humiditySetPoints, ValueChecks::tr("Humidity set point"), o });
		list.push_back({ &mech.m_ventilationRates, ValueChecks::tr("Ventilation rate"), o });
	}
	const NaturalVentilationModel & nat = room.m_naturalVentilationModel;
	if (nat.m_modelType != NaturalVentilationModel::NONE)
		list.push_back({ &nat.m_airChangeRates, ValueChecks::tr("Air change rate"),
						 modelOwner(ValueChecks::tr("natural ventilation model"), nat.m_name) });
	const std::string loads = modelOwner(ValueChecks::tr("user loads"), room.m_userLoads.m_name);
	list.push_back({ &room.m_userLoads.m_occupancy, ValueChecks::tr("Occupancy"), loads });
	list.push_back({ &room.m_userLoads.m_equipmentLoad, ValueChecks::tr("Equipment load"), loads });
	list.push_back({ &room.m_moistureLoads.m_moistureLoad, ValueChecks::tr("Moisture load"),
					 modelOwner(ValueChecks::tr("moisture loads"), room.m_moistureLoads.m_name) });
	list.push_back(shading);
	return list;
}


/*! The notices of one series: subject names it ("The time series of ..."), first and last are
	its end values as the notice prints them; a yearly series repeats in every year of the run. */
void addCoverageNotices(std::vector<std::string> & notices, const std::string & subject, const SeriesCoverage & c,
						bool yearly, double runEnd, const std::string & first, const std::string & last)
{
	if (c.m_heldUntil >= 0) {
		if (yearly)
			notices.push_back(BVX::FormatText(ValueChecks::tr("%1 starts at hour %2 of the year: its first value %3 is "
															  "held from the start of every year of the run."))
							  .arg(subject).arg(valueText(c.m_heldUntil/3600)).arg(first).str());
		else
			notices.push_back(BVX::FormatText(ValueChecks::tr("%1 starts at hour %2, after the start of the run: its "
															  "first value %3 is held until then."))
							  .arg(subject).arg(valueText(c.m_heldUntil/3600)).arg(first).str());
	}
	for (const std::pair<double, double> & gap : c.m_gaps)
		notices.push_back(BVX::FormatText(ValueChecks::tr("%1 has no values from hour %2 to hour %3: the values at both "
														  "hours are joined by a straight line."))
						  .arg(subject).arg(valueText(gap.first/3600)).arg(valueText(gap.second/3600)).str());
	if (c.m_heldFrom < 0)
		return;
	if (yearly)
		notices.push_back(BVX::FormatText(ValueChecks::tr("%1 ends at hour %2 of the year: its last value %3 is held "
														  "to the end of every year of the run."))
						  .arg(subject).arg(valueText(c.m_heldFrom/3600)).arg(last).str());
	else
		notices.push_back(BVX::FormatText(ValueChecks::tr("%1 ends at hour %2, before the end of the run (hour %3): "
														  "its last value %4 is held to the end."))
						  .arg(subject).arg(valueText(c.m_heldFrom/3600)).arg(valueText(runEnd/3600)).arg(last).str());
}

} // namespace


std::vector<std::string> heldSeriesNotices(const Room & room) {
	std::vector<std::string> notices;
	const double runEnd = room.m_cyclicTwoYearSimulation ? 2*BVX::SECONDS_PER_YEAR : room.m_simulationEndTime;
	for (const NamedSchedule & n : activeSchedules(room)) {
		const Schedule & s = *n.m_schedule;
		const SeriesCoverage c = s.coverage(runEnd);
		if (c.complete())
			continue;
		const BVX::LinearSpline & spline = s.m_datLinearSpline;
		addCoverageNotices(notices, BVX::FormatText(ValueChecks::tr("The time series of the %1 schedule of %2"))
						   .arg(n.m_field).arg(n.m_owner).str(), c, s.repeatsYearly(), runEnd,
						   valueText(spline.y().front()), valueText(spline.y().back()));
	}
	// the zone temperature series repeat every year; one the run cannot read is refused by the
	// project's problems, not told here
	for (unsigned int k = 0; k < room.m_constructions.size(); ++k) {
		const RoomConstruction & rc = room.m_constructions[k];
		if (rc.m_type != RoomConstruction::FixedTemperature || !rc.m_zoneTCCD.isValid())
			continue;
		RoomConstruction copy(rc);
		try {
			CaldoryneModel::loadZoneTemperatures(copy, room, k);
		}
		catch (BVX::Exception &) {
			continue;
		}
		const BVX::LinearSpline & spline = copy.m_zoneTemperatureSpline;
		const SeriesCoverage c(spline.x(), std::min(runEnd, BVX::SECONDS_PER_YEAR));
		if (c.complete())
			continue;
		const std::string unit = " C";
		addCoverageNotices(notices, BVX::FormatText(ValueChecks::tr("The zone temperature series '%1'"))
						   .arg(rc.m_zoneTCCD.str()).str(), c, true, runEnd,
						   valueText(spline.y().front() - T_KELVIN) + unit, valueText(spline.y().back() - T_KELVIN) + unit);
	}
	return notices;
}


void checkConstructionTypeValues(const ConstructionType & ct) {
	checkValues(ct.m_d, LAYER_THICKNESS, ValueChecks::tr("Layer thickness 'd'"), itemOwner(ValueChecks::tr("construction type"), ct));
}


std::vector<std::string> constructionTypeProblems(const ConstructionType & ct, const Database & db) {
	std::vector<std::string> problems;
	const std::string owner = itemOwner(ValueChecks::tr("construction type"), ct);
	for (std::size_t i = 0; i < ct.m_d.size(); ++i)
		addProblem(problems, ct.m_d[i], LAYER_THICKNESS, ValueChecks::tr("Layer thickness 'd'"), owner);
	for (std::size_t i = 0; i < ct.m_materialIds.size(); ++i) {
		const Material * m = db.material(ct.m_materialIds[i]);
		if (m == nullptr) {
			problems.push_back(BVX::FormatText(ValueChecks::tr("Material Id %1 of layer %2 of %3 is not in the database!"))
							   .arg(ct.m_materialIds[i]).arg(static_cast<unsigned long>(i + 1)).arg(owner).str());
			continue;
		}
		for (const std::string & p : materialProblems(*m))
			problems.push_back(p);
	}
	return problems;
}


void checkConstructionTypeItems(const ConstructionType & ct, const Database & db) {
	throwFirst(constructionTypeProblems(ct, db));
	for (unsigned int id : ct.m_materialIds)
		checkMaterialValues(*db.material(id));
}


std::vector<std::string> materialProblems(const Material & m) {
	std::vector<std::string> problems;
	const std::string owner = itemOwner(ValueChecks::tr("material"), m);
	addProblem(problems, m.m_lambda, CONDUCTIVITY, ValueChecks::tr("Thermal conductivity 'lambda'"), owner);
	addProblem(problems, m.m_rho, DENSITY, ValueChecks::tr("Density 'rho'"), owner);
	addProblem(problems, m.m_cT, HEAT_CAPACITY, ValueChecks::tr("Heat capacity 'cT'"), owner);
	addProblem(problems, m.m_HPCM, LATENT_HEAT, ValueChecks::tr("Phase change enthalpy 'HPCM'"), owner);
	// a negative enthalpy is refused above; its temperature is checked as that of no phase change
	addProblem(problems, m.m_TPCMLow, pcmTemperatureRange(m.m_HPCM), ValueChecks::tr("Phase change temperature 'TPCMLow'"), owner);
	return problems;
}


void checkMaterialValues(const Material & m) {
	throwFirst(materialProblems(m));
	const std::string owner = itemOwner(ValueChecks::tr("material"), m);
	checkValue(m.m_mu, NON_NEGATIVE, ValueChecks::tr("Vapour diffusion resistance 'mu'"), owner);
	checkValues(m.m_sorptionIsotherm.y(), NON_NEGATIVE, ValueChecks::tr("Sorption isotherm"), owner);
}


std::vector<std::string> windowTypeProblems(const WindowType & w) {
	std::vector<std::string> problems;
	const std::string owner = itemOwner(ValueChecks::tr("window type"), w);
	addProblem(problems, w.m_U, WINDOW_U, ValueChecks::tr("Thermal transmittance 'U'"), owner);
	addProblem(problems, w.m_g, FRACTION, ValueChecks::tr("Solar heat gain coefficient 'g'"), owner);
	addProblem(problems, w.m_f, FRACTION, ValueChecks::tr("Glass fraction 'f'"), owner);
	if (w.m_relativeSHGC.empty())
		return problems;
	const std::string curve = ValueChecks::tr("Relative solar heat gain coefficient");
	if (!w.m_relativeSHGC.valid() || w.m_relativeSHGC.size() < 2) {
		problems.push_back(BVX::FormatText(ValueChecks::tr("%1 of %2 needs at least two angles in increasing order!"))
						   .arg(curve).arg(owner).str());
		return problems;
	}
	// relative to normal incidence: no angle lets more through than the perpendicular ray
	const std::vector<double> & x = w.m_relativeSHGC.x();
	const std::vector<double> & y = w.m_relativeSHGC.y();
	const ValueRange belowNormal = { 0, std::min(1.0, y[0]), false };
	for (std::size_t i = 0; i < y.size(); ++i)
		addProblem(problems, y[i], i == 0 ? FRACTION : belowNormal,
				   BVX::FormatText(ValueChecks::tr("%1 at %2 Deg")).arg(curve).arg(valueText(x[i])).str(), owner);
	return problems;
}


void checkWindowTypeValues(const WindowType & w) {
	throwFirst(windowTypeProblems(w));
}


std::vector<std::string> shadingTypeProblems(const ShadingType & s) {
	std::vector<std::string> problems;
	addProblem(problems, s.m_z, FRACTION, ValueChecks::tr("Shading factor 'z'"), itemOwner(ValueChecks::tr("shading type"), s));
	return problems;
}


void checkShadingTypeValues(const ShadingType & s) {
	throwFirst(shadingTypeProblems(s));
}


void checkItemValues(const RoomConstruction & rc, const Database & db) {
	const ConstructionType * ct = db.constructionType(rc.m_constructionId);
	if (ct != nullptr)
		checkConstructionTypeItems(*ct, db);
	const WindowType * w = rc.m_windowId == 0 ? nullptr : db.windowType(rc.m_windowId);
	if (w == nullptr)
		return;
	checkWindowTypeValues(*w);
	const ShadingType * s = rc.m_shadingTypeId == 0 ? nullptr : db.shadingType(rc.m_shadingTypeId);
	if (s != nullptr)
		checkShadingTypeValues(*s);
}


void checkLayerMaterials(const RoomConstruction & rc, const Database & db, bool moisture) {
	const ConstructionType * ct = db.constructionType(rc.m_constructionId);
	if (ct == nullptr)
		return;
	for (unsigned int id : ct->m_materialIds) {
		const Material * m = db.material(id);
		const std::string problem = m == nullptr ? std::string() : ConstructionSolver::materialProblem(*m, moisture);
		if (!problem.empty())
			throw BVX::Exception(problem, ConstructionSolver::MATERIAL_CHECK_FUNCTION_ID);
	}
}


void checkProjectValues(const Room & room, const Database & db) {
	checkRoomValues(room);
	for (unsigned int k = 0; k < room.m_constructions.size(); ++k) {
		checkSurfaceValues(room.m_constructions[k], k);
		checkItemValues(room.m_constructions[k], db);
		checkLayerMaterials(room.m_constructions[k], db, room.m_moistureBalanceEnabled);
	}
}


namespace {

/*! The problem a check throws, empty when it passes. */
template <typename F>
void collectProblem(std::vector<ProjectProblem> & problems, F check) {
	try {
		check();
	}
	catch (BVX::Exception & ex) {
		const std::string id = ex.messages().empty() ? std::string(FUNC_ID) : ex.messages().front().m_functionID;
		// a wrapped refusal: what was read first, then why it was refused
		std::string text;
		for (auto it = ex.messages().rbegin(); it != ex.messages().rend(); ++it)
			text += (text.empty() ? "" : " ") + it->m_what;
		problems.push_back(ProjectProblem{ -1, text, id });
	}
}

} // namespace


std::vector<ProjectProblem> projectProblems(const Room & room, const Database & db) {
	std::vector<ProjectProblem> problems;
	for (unsigned int k = 0; k < room.m_constructions.size(); ++k) {
		QString message;
		if (!room.m_constructions[k].checkValidity(db, message))
			problems.push_back(ProjectProblem{ int(k), message.toStdString(), FUNC_ID });
		// a relative name is the file beside the project, for the check as for the run
		const RoomConstruction & rc = room.m_constructions[k];
		// a name that reads another file than the system opens for it is refused, as the editor refuses it
		const QString unkept = room.unkeptReadReference(rc);
		if (rc.m_type == RoomConstruction::FixedTemperature && !unkept.isEmpty())
			problems.push_back(ProjectProblem{ int(k), BVX::FormatText(ValueChecks::tr("Zone temperature file '%1' cannot "
				"be read as written: its '..' follows a linked or missing folder, so that the name read, '%2', does not "
				"name the file the system opens for '%1'. Write the name without that folder.")).arg(unkept.toStdString())
				.arg(rc.m_zoneTCCD.str()).str(), FUNC_ID });
		else if (rc.m_type == RoomConstruction::FixedTemperature && rc.m_zoneTCCD.isValid()
				&& !room.referencedFile(rc.m_zoneTCCD).exists())
			problems.push_back(ProjectProblem{ int(k), BVX::FormatText(ValueChecks::tr("Zone temperature file '%1' does not "
				"exist (looked for '%2').")).arg(rc.m_zoneTCCD.str()).arg(room.referencedFile(rc.m_zoneTCCD).str()).str(), FUNC_ID });
	}
	collectProblem(problems, [&]() { room.checkSimulationParameters(); });
	collectProblem(problems, [&]() { checkProjectValues(room, db); });
	// the zone temperature series as the run reads them, values included (a missing file is named above)
	for (unsigned int k = 0; k < room.m_constructions.size(); ++k) {
		const RoomConstruction & rc = room.m_constructions[k];
		if (rc.m_type == RoomConstruction::FixedTemperature && rc.m_zoneTCCD.isValid()
				&& (!room.referencedFile(rc.m_zoneTCCD).exists() || !room.unkeptReadReference(rc).isEmpty()))
			continue;
		collectProblem(problems, [&]() {
			RoomConstruction copy(rc);
			CaldoryneModel::loadZoneTemperatures(copy, room, k);
		});
	}
	return problems;
}


void refuseProjectProblems(const Room & room, const Database & db) {
	std::string text;
	std::string functionId;
	for (const ProjectProblem & p : projectProblems(room, db)) {
		if (p.m_surface >= 0 && room.m_constructions[unsigned(p.m_surface)].m_constructionId == 0)
			continue;
		if (functionId.empty())
			functionId = p.m_functionId;
		if (!text.empty())
			text += "\n";
		if (p.m_surface >= 0)
			text += RoomConstruction::surfaceName(unsigned(p.m_surface), true).toStdString() + ": " + p.m_text;
		else
			text += p.m_text;
	}
	if (!text.empty())
		throw BVX::Exception(text, functionId);
}

} // namespace RM
