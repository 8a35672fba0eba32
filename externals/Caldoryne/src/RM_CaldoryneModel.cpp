/*
 * Implements the room balance model. `init()` checks the room and copies each surface that has a
 * construction type into m_constructions. It then resolves the database types of every copy, reads
 * any zone temperature series and builds one `ConstructionSolver` per copy. Each solver gets a
 * slice of the state vector, with the room air unknowns placed last. An evaluation runs
 * `updateBoundaryConditions()`, which is cached on m_t, then `updateStates()`, which decodes m_y,
 * then `updateLoads()`, which works out gains, solar loads, surface exchange and operative
 * temperature, and finally `updateDivergences()`, which writes m_ydot. The solvers hold pointers
 * to elements of m_constructions, so that vector must keep its storage after `init()`.
 */
#include "RM_CaldoryneModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCoreApplication>
#include <QFileInfo>

#include <BVX_Exception.h>
#include <BVX_Math.h>
#include <BVX_MessageHandler.h>
#include <BVX_StringUtils.h>
#include <BVX_Unit.h>
#include <BVX_UnitList.h>
#include <BVX_UnitVector.h>

#include <CLM_ClimateDataLoader.h>

#include "RM_Database.h"
#include "RM_Physics.h"
#include "RM_SeriesCoverage.h"
#include "RM_ValueChecks.h"
#include "RM_WindowShading.h"

namespace RM {

namespace {

/*! Smallest construction area in m2; keeps per-area fluxes finite. */
const double MIN_CONSTRUCTION_AREA = 1e-8;
/*! Volumetric heat capacity of the room air in J/m3K. */
const double RHO_C_AIR = C_AIR*RHO_AIR;

// Translates in the context "RM::CaldoryneModel" and returns a std::string, so the result can feed
// FormatText.
std::string tr(const char * text) {
	return QCoreApplication::translate("RM::CaldoryneModel", text).toStdString();
}

/*! The units of the unit table a temperature series may be given in, e.g. "'K', 'C'". */
std::string temperatureUnits() {
	const BVX::UnitList & units = BVX::UnitList::instance();
	// A unit that converts to Kelvin has Kelvin's id as its base index; the loop below selects
	// units by that test.
	const unsigned int kelvin = BVX::Unit("K").id();
	std::string list;
	// The first matching name opens with a bare quote and later ones with a comma separator; the
	// list is empty when no unit is based on Kelvin.
	for (std::size_t i = 0; i < units.size(); ++i)
		if (units[i]->m_baseIndex == kelvin)
			list += (list.empty() ? "'" : ", '") + units[i]->m_name + "'";
	return list;
}

/*! A surface as every message names it (its Id in the construction table). */
std::string surfaceName(unsigned int k) {
	return RoomConstruction::surfaceName(k).toStdString();
}

} // namespace


// A NaN boundary time compares unequal to every m_t, so the first `updateBoundaryConditions()`
// always computes. 278.15 K and 293.15 K are 5 °C and 20 °C.
CaldoryneModel::CaldoryneModel() :
	m_constructionCount(0),
	m_totalConstructionArea(0),
	m_n(0),
	m_unknownsPerNode(1),
	m_t(0),
	m_hourOfYear(0),
	m_boundaryConditionsTime(std::numeric_limits<double>::quiet_NaN()),
	m_Te(278.15),
	m_phie(0.5),
	m_pve(0),
	m_rhove(0),
	m_Ti(293.15),
	m_operativeTemperature(293.15),
	m_meanSurfaceTemperature(293.15),
	m_phii(0),
	m_pvi(0),
	m_rhovi(0),
	m_rhoDryAir(0),
	m_heatingLoad(0),
	m_coolingLoad(0),
	m_dehumidificationVapourFlow(0),
	m_dehumidificationEnthalpyFlow(0),
	m_latentCoolingLoad(0),
	m_mechanicalVentilationHeatFlow(0),
	m_mechanicalVentilationVapourFlow(0),
	m_mechanicalVentilationSupplyAirFlow(0),
	m_mechanicalVentilationCoolingPower(0),
	m_personLoads(0),
	m_equipmentLoads(0),
	m_naturalVentilationHeatFlow(0),
	m_naturalVentilationVapourFlow(0),
	m_moistureLoad(0),
	m_moistureLoadEnthalpyFlow(0),
	m_airChangeRate(0),
	m_occupancy(0),
	m_totalSolarGain(0),
	m_totalWindowTransmission(0),
	m_insideSurfaceHeatFlow(0),
	m_insideSurfaceVapourFlow(0),
	m_insideSurfaceEnthalpyFlow(0)
{
}


CaldoryneModel::~CaldoryneModel() {
}


// *** Initialisation ***

void CaldoryneModel::init(const Database & db) {
	const char * const FUNC_ID = "[CaldoryneModel::init]";

	// The checks are written as negated comparisons so that a NaN volume, area or height also
	// throws, since every comparison with NaN is false.
	if (!(m_room.volume() > 0))
		throw BVX::Exception("Room volume must not be negative or zero.", FUNC_ID);
	// two negative values give a positive volume
	if (!(m_room.m_area > 0))
		throw BVX::Exception(BVX::FormatText("Room floor area is %1 m2 but must be > 0!").arg(m_room.m_area, 0, 'g'), FUNC_ID);
	if (!(m_room.m_height > 0))
		throw BVX::Exception(BVX::FormatText("Room height is %1 m but must be > 0!").arg(m_room.m_height, 0, 'g'), FUNC_ID);
	checkRoomValues(m_room);

	// The room's albedo goes to the solar model, and the horizontal surface is registered before
	// any construction surface.
	SolarRadiationModel & solar = m_climate.m_solarRadiationModel;
	solar.m_albedo = m_room.m_albedo;
	solar.addSurface(0, 0); // the horizontal, surface 0

	// Everything is emptied because `addConstruction()` and `initConstruction()` only append, and
	// a previous `describe()` or `init()` may have filled these vectors.
	m_totalConstructionArea = 0;
	m_constructions.clear();
	m_surfaceIds.clear();
	m_solvers.clear();
	m_offsets.clear();

	// all copies first: the solvers point into m_constructions, which must not move afterwards
	for (unsigned int k = 0; k < m_room.m_constructions.size(); ++k) {
		if (m_room.m_constructions[k].m_constructionId != 0)
			addConstruction(k, m_room.m_constructions[k]);
	}
	// The count is fixed here; every per-construction vector and loop below uses it.
	m_constructionCount = static_cast<unsigned int>(m_constructions.size());
	BVX::BVX_Message(BVX::FormatText("%1 constructions defined.\n").arg(m_constructionCount), BVX::MSG_PROGRESS, FUNC_ID, 1);
	// the room air alone has no surface temperature and no pattern to couple to
	if (m_constructionCount == 0)
		throw BVX::Exception("No constructions defined.", FUNC_ID);

	// `initConstruction()` appends one solver and one offset per copy in order, so index i in
	// m_solvers, m_offsets and m_constructions always means the same construction.
	m_solvers.reserve(m_constructionCount);
	m_offsets.reserve(m_constructionCount);
	for (unsigned int i = 0; i < m_constructionCount; ++i)
		initConstruction(i, db);

	// The last construction's offset plus its element count gives all elements. With 5 and 3
	// elements the offsets are 0 and 5, so there are 8 elements and 9 nodes, and m_n is 18 with
	// the moisture balance.
	const unsigned int elementCount = m_offsets.back() + m_solvers.back().m_n;
	const unsigned int nodes = elementCount + 1; // the room air node
	BVX::BVX_Message("Setting constructions finished.\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
	if (m_room.m_moistureBalanceEnabled) {
		BVX::BVX_Message("Moisture balance enabled.\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
		m_unknownsPerNode = 2;
	}
	else {
		m_unknownsPerNode = 1;
	}
	m_n = nodes*m_unknownsPerNode;

	resizeConstructionVectors();
	for (unsigned int i = 0; i < m_constructionCount; ++i) {
		// Each surface gets an area share of the radiant parts, and the shares add up to 1. With
		// gammaHC 0.6 and a 10 m2 wall out of 40 m2, that wall receives 0.4*0.25 = 0.1 of the
		// heating load.
		const double share = m_constructions[i].m_AW/m_totalConstructionArea;
		m_heatingRadiantFractions[i] = (1 - m_room.m_gammaHC)*share;
		m_solarRadiantFractions[i] = (1 - m_room.m_gammaRad)*share;
	}

	m_y.assign(m_n, 0);
	m_ydot.assign(m_n, 0);
	// m_Ti must hold the initial temperature in K before `setInitialStates()` derives the room air
	// energy from it. The invalidation makes the first evaluation load the climate.
	m_Ti = m_room.m_TInitial + T_KELVIN;
	m_t = 0;
	invalidateBoundaryConditions();
	setInitialStates();
	BVX::BVX_Message("Initial conditions calculated.\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
}


// For any type other than Outside the window area moves into the wall area: AW 8 and AF 2 become
// AW 10 and AF 0. The shading Id stays, and `initConstruction()` later ignores it with a warning.
RoomConstruction CaldoryneModel::modelWall(const RoomConstruction & rc) {
	RoomConstruction con = rc;
	if (con.m_type != RoomConstruction::Outside) {
		// a window only makes sense towards the outside: count it as wall
		con.m_windowId = 0;
		con.m_AW += con.m_AF;
		con.m_AF = 0;
	}
	return con;
}


// Builds the same wall list as `init()`, but without checks, types, solvers or states.
// m_constructionCount, m_solvers and m_y keep their previous contents.
void CaldoryneModel::describe(const Room & room) {
	m_room = room;
	m_constructions.clear();
	m_surfaceIds.clear();
	for (unsigned int k = 0; k < m_room.m_constructions.size(); ++k)
		if (m_room.m_constructions[k].m_constructionId != 0) {
			m_constructions.push_back(modelWall(m_room.m_constructions[k]));
			m_surfaceIds.push_back(k);
		}
}


void CaldoryneModel::addConstruction(unsigned int k, const RoomConstruction & rc) {
	const char * const FUNC_ID = "[CaldoryneModel::init]";
	// The warning is issued before `modelWall()` clears the window, so the user learns the given
	// window was dropped.
	if (rc.m_type != RoomConstruction::Outside && rc.m_windowId != 0)
		BVX::BVX_Message(BVX::FormatText(tr("Warning: Window specified for the inside/floor construction of %1. "
											"Window type and area set to zero!")).arg(surfaceName(k)), BVX::MSG_WARNING, FUNC_ID, 1);
	RoomConstruction con = modelWall(rc);
	// Only Outside surfaces receive a solar surface; orientation and inclination are given in
	// degrees and converted to radians here.
	if (con.m_type == RoomConstruction::Outside) {
		con.m_solarSurfaceId = m_climate.m_solarRadiationModel.addSurface(con.m_orientation*BVX::DEG_TO_RAD,
																		  con.m_inclination*BVX::DEG_TO_RAD);
	}
	// A zero or negative wall area becomes 1e-8 m2. `updateDivergences()` divides by m_AW, and the
	// area shares in `init()` divide by the sum.
	if (con.m_AW < MIN_CONSTRUCTION_AREA)
		con.m_AW = MIN_CONSTRUCTION_AREA;

	if (con.m_ad < 0)
		throw BVX::Exception(BVX::FormatText(tr("Adsorption coefficient of %1 is negative but must be >= 0!"))
							 .arg(surfaceName(k)), FUNC_ID);
	if (!(con.m_R_ue > 0))
		throw BVX::Exception(BVX::FormatText(tr("Convective heat transfer coefficient R_ue of %1 is negative or zero but "
												"must be > 0!")).arg(surfaceName(k)), FUNC_ID);
	if (!(con.m_R_ui > 0))
		throw BVX::Exception(BVX::FormatText(tr("Convective heat transfer coefficient R_ui of %1 is negative or zero but "
												"must be > 0!")).arg(surfaceName(k)), FUNC_ID);
	// a negative window area would turn solar gains and transmission around
	if (con.m_AF < 0)
		throw BVX::Exception(BVX::FormatText(tr("Window area of %1 is negative but must be >= 0!")).arg(surfaceName(k)), FUNC_ID);
	// The copy is appended only after every check has passed, so a surface that throws leaves no
	// entry in either vector.
	checkSurfaceValues(con, k);
	m_constructions.push_back(con);
	m_surfaceIds.push_back(k);
}


void CaldoryneModel::initConstruction(unsigned int i, const Database & db) {
	const char * const FUNC_ID = "[CaldoryneModel::init]";
	RoomConstruction & con = m_constructions[i];
	const unsigned int surface = m_surfaceIds[i];

	// Types are looked up by Id and stored as pointers into the database. An unknown Id throws
	// rather than leaving a null construction type.
	con.m_constructionType = db.constructionType(con.m_constructionId);
	if (con.m_constructionType == nullptr)
		throw BVX::Exception(BVX::FormatText("Construction type with Id '%1' not defined.").arg(con.m_constructionId), FUNC_ID);
	BVX::BVX_Message(BVX::FormatText(tr("Initializing the construction of %1.\n")).arg(surfaceName(surface)),
					 BVX::MSG_PROGRESS, FUNC_ID, 1);

	// The window pointer is reset before the lookup, so only a type resolved here is ever used; a
	// surface without a window keeps null.
	con.m_windowType = nullptr;
	if (con.m_windowId != 0) {
		con.m_windowType = db.windowType(con.m_windowId);
		if (con.m_windowType == nullptr)
			throw BVX::Exception(BVX::FormatText("Window type with Id '%1' not defined.").arg(con.m_windowId), FUNC_ID);
	}
	con.m_shadingType = nullptr;
	if (con.m_shadingTypeId != 0) {
		// A shading type is resolved only for a surface that has a window; otherwise it stays
		// null, and `updateSolarLoads()` uses a shading factor of 1.
		if (con.m_windowType != nullptr) {
			con.m_shadingType = db.shadingType(con.m_shadingTypeId);
			if (con.m_shadingType == nullptr)
				throw BVX::Exception(BVX::FormatText("Shading type with Id '%1' not defined.").arg(con.m_shadingTypeId), FUNC_ID);
		}
		else {
			BVX::BVX_Message(BVX::FormatText(tr("Shading type (Id '%1') defined for %2, but this surface has no window. "
												"Ignoring shading type.")).arg(con.m_shadingTypeId).arg(surfaceName(surface)),
							 BVX::MSG_WARNING, FUNC_ID, -1);
		}
	}

	checkItemValues(con, db);

	loadZoneTemperatures(con, m_room, surface);

	// The solver is handed the address of m_constructions[i]; this is why that vector must not
	// reallocate afterwards. A failure is rethrown naming the construction Id and the surface.
	ConstructionSolver solver;
	try {
		solver.init(m_room.m_moistureBalanceEnabled, &con, db.m_materials);
	}
	catch (BVX::Exception & ex) {
		throw BVX::Exception(ex, BVX::FormatText(tr("Error initializing construction type Id '%1' of %2."))
							 .arg(con.m_constructionId).arg(surfaceName(surface)), FUNC_ID);
	}
	// This construction's elements start where the previous one's end, and the first starts at 0.
	// The area sum uses the clamped m_AW.
	const unsigned int elementsBefore = m_solvers.empty() ? 0 : m_offsets.back() + m_solvers.back().m_n;
	m_offsets.push_back(elementsBefore);
	m_solvers.push_back(solver);
	m_totalConstructionArea += con.m_AW;
}


void CaldoryneModel::loadZoneTemperatures(RoomConstruction & con, const Room & room, unsigned int surface) {
	// For other constructions the spline is emptied, and `updateBoundaryConditions()` then leaves
	// their m_zoneT untouched.
	if (con.m_type != RoomConstruction::FixedTemperature || !con.m_zoneTCCD.isValid()) {
		con.m_zoneTemperatureSpline.clear();
		return;
	}
	try {
		readZoneTemperatures(con, room);
	}
	catch (BVX::Exception & ex) {
		throw BVX::Exception(ex, BVX::FormatText(tr("Error reading the zone temperature series '%1' of %2."))
							 .arg(con.m_zoneTCCD.str()).arg(surfaceName(surface)), "[CaldoryneModel::init]");
	}
}


void CaldoryneModel::readZoneTemperatures(RoomConstruction & con, const Room & room) {
	const char * const FUNC_ID = "[CaldoryneModel::init]";
	const std::string written = con.m_zoneTCCD.str();
	const BVX::Path path = room.referencedFile(con.m_zoneTCCD);
	if (!path.exists())
		throw BVX::Exception(BVX::FormatText("Referenced climate data file '%1' does not exists.").arg(written), FUNC_ID);

	std::vector<double> timePoints, values;
	std::string header, quantity, errorLine;
	int unitId = 0;
	int res = 0;
	// The file format is chosen by a case-insensitive extension match, "ccd" or "tsv"; any other
	// extension throws.
	const std::string ext = path.extension();
	if (BVX::string_nocase_compare(ext, "ccd"))
		res = ClimateDataLoader::readCCDFile(path.str(), timePoints, values, header, quantity, unitId, errorLine);
	else if (BVX::string_nocase_compare(ext, "tsv"))
		res = ClimateDataLoader::readCSVTimeSeries(path.str(), timePoints, values, quantity, unitId, errorLine);
	else
		throw BVX::Exception(BVX::FormatText("Unsupported format of climate data file '%1'.").arg(written), FUNC_ID);
	// a unit the table does not know, or one that is no temperature: named, with those taken
	const BVX::UnitData * unit = res == 0 ? BVX::UnitList::instance().retrieve(static_cast<unsigned int>(unitId)) : nullptr;
	if (res == 6 || (unit != nullptr && unit->m_baseIndex != BVX::Unit("K").id()))
		throw BVX::Exception(BVX::FormatText(tr("The zone temperature series '%1' gives its values in '%2', no unit of "
												"temperature the program knows; it takes %3."))
							 .arg(written).arg(res == 6 ? errorLine : unit->m_name).arg(temperatureUnits()), FUNC_ID);
	// Every remaining loader failure is turned into the loader's own message for that result.
	if (res != 0)
		throw BVX::Exception(ClimateDataLoader::ccdErrorMessage(res, path.str(), errorLine), FUNC_ID);

	if (header.empty())
		BVX::BVX_Message(BVX::FormatText("Read climate data from file '%1'\n").arg(written), BVX::MSG_PROGRESS, FUNC_ID, 1);
	else
		BVX::BVX_Message(BVX::FormatText("Read climate data from file '%1'\n-----\n%2-----\n").arg(written).arg(header),
						 BVX::MSG_PROGRESS, FUNC_ID, 1);

	// the series repeats every year: one of more than a year, or of a later one, is refused with
	// what it covers rather than cut or shifted unseen
	if (!timePoints.empty() && timePoints.back() > SECONDS_PER_YEAR)
		throw BVX::Exception(BVX::FormatText(QCoreApplication::translate("RM::ValueChecks",
			"The zone temperature series '%1' covers hours %2 to %3: a zone temperature series repeats every "
			"year and must lie within hours 0 to 8760 of the year.").toStdString())
			.arg(written).arg(timePoints.front()/3600).arg(timePoints.back()/3600), FUNC_ID);
	// points at hour 0 and hour 8760 (as a run's own states.tsv has them) stand for one time of
	// the repeated year: taken when they agree, else refused with what to change
	const bool bothEnds = timePoints.size() > 1 && timePoints.front() == 0 && timePoints.back() == SECONDS_PER_YEAR;
	if (bothEnds && values.front() != values.back())
		throw BVX::Exception(BVX::FormatText(QCoreApplication::translate("RM::ValueChecks",
			"The zone temperature series '%1' has values at hour 0 (%2) and at hour 8760 (%3): the series repeats "
			"every year, so both stand for the same time. Remove the line of hour 0 or that of hour 8760, or give "
			"both the same value.").toStdString())
			.arg(written).arg(values.front()).arg(values.back()), FUNC_ID);
	// When both hour 0 and hour 8760 are present, the cyclic check omits the final point, since it
	// duplicates the first. With only those two points the check is skipped.
	if (!bothEnds)
		ClimateDataLoader::checkForValidCyclicData(timePoints);
	else if (timePoints.size() > 2)
		ClimateDataLoader::checkForValidCyclicData(std::vector<double>(timePoints.begin(), timePoints.end() - 1));
	// Values are converted from the file's unit to K so the spline always holds Kelvin.
	BVX::UnitVector temperatures("zoneT", BVX::Unit(static_cast<unsigned int>(unitId)), values);
	temperatures.convert(BVX::Unit("K"));
	values = temperatures.m_values;
	// Each value is compared in °C against the TEMPERATURE range, and checkValue is called only
	// when it lies outside. The point number in the message counts from 1.
	for (std::size_t j = 0; j < values.size(); ++j) {
		if (!inRange(values[j] - T_KELVIN, TEMPERATURE))
			checkValue(values[j] - T_KELVIN, TEMPERATURE,
					   BVX::FormatText(QCoreApplication::translate("RM::ValueChecks", "Zone temperature at time point #%1").toStdString())
						   .arg(j + 1).str(),
					   BVX::FormatText(QCoreApplication::translate("RM::ValueChecks", "file '%1'").toStdString()).arg(written).str());
	}

	// kept as read: the run takes it through SeriesCoverage::yearlyValue(), which holds an end
	// the series does not reach (told by heldSeriesNotices()), and the report names its span
	BVX::LinearSpline & spline = con.m_zoneTemperatureSpline;
	// A failing spline build throws its error text; on success the construction's spline is ready
	// for `SeriesCoverage::yearlyValue()`.
	spline.setValues(timePoints, values);
	std::string errorText;
	if (!spline.makeSpline(errorText))
		throw BVX::Exception(errorText, FUNC_ID);
}


// The sentinels -180 and -1 match those `updateSolarLoads()` writes for surfaces without an angle
// or window, so values read before the first evaluation match.
void CaldoryneModel::resizeConstructionVectors() {
	const unsigned int n = m_constructionCount;
	m_heatingRadiantFractions.assign(n, 0);
	m_solarRadiantFractions.assign(n, 0);
	m_windowSolarGain.assign(n, 0);
	m_incidenceAngle.assign(n, -180);
	m_effectiveSHGC.assign(n, -1);
	m_windowTransmission.assign(n, 0);
	m_insideRadiantHeatFlow.assign(n, 0);
	m_insideConvectiveHeatFlow.assign(n, 0);
	m_insideVapourFlow.assign(n, 0);
	m_insideVapourEnthalpyFlow.assign(n, 0);
	m_windowInsideSurfaceTemperature.assign(n, 0);
	m_directRadiation.assign(n, 0);
	m_diffuseRadiation.assign(n, 0);
	m_globalRadiation.assign(n, 0);
	m_absorbedRadiation.assign(n, 0);
}


double CaldoryneModel::additionalHeatCapacity() const {
	return m_room.m_additionalMass*m_room.m_additionalMassHeatCapacity;
}


// This is the inverse of `updateStates()`. The room air vapour density follows from the ideal gas
// law at the initial relative humidity. Energy includes the vapour's sensible and latent part,
// which sits at the second-last unknown. Each solver fills its own slice.
void CaldoryneModel::setInitialStates() {
	const double V = m_room.volume();
	const double Cadd = additionalHeatCapacity();
	if (m_room.m_moistureBalanceEnabled) {
		const double rhov = saturationVapourPressure(m_Ti)*m_room.m_RHInitial/(m_Ti*R_VAPOUR);
		m_y[m_n - 2] = Cadd*m_Ti + V*((rhov*C_VAPOUR + RHO_C_AIR)*m_Ti + rhov*H_VAPOUR);
		m_y[m_n - 1] = V*rhov;
	}
	else {
		m_y[m_n - 1] = (Cadd + RHO_C_AIR*V)*m_Ti;
	}
	for (unsigned int k = 0; k < m_constructionCount; ++k)
		m_solvers[k].setInitialStates(m_Ti, m_room.m_RHInitial, &m_y[m_offsets[k]*m_unknownsPerNode]);
}


// *** Evaluation ***

void CaldoryneModel::invalidateBoundaryConditions() {
	m_boundaryConditionsTime = std::numeric_limits<double>::quiet_NaN();
}


// When m_t equals the time cached by the last call, the method returns at once; NaN never matches.
void CaldoryneModel::updateBoundaryConditions() {
	// sun position, climate interpolation and zone temperatures depend on t alone
	if (m_t == m_boundaryConditionsTime)
		return;
	m_climate.setTime(m_t);
	const ClimateDataLoader & loader = m_climate.m_solarRadiationModel.m_climateDataLoader;
	m_Te = loader.currentValue(ClimateDataLoader::Temperature) + T_KELVIN;
	m_phie = loader.currentValue(ClimateDataLoader::RelativeHumidity)/100;
	// Without the moisture balance the outside vapour values stay 0, matching the zero room values
	// set in `updateStates()`.
	if (m_room.m_moistureBalanceEnabled) {
		m_pve = saturationVapourPressure(m_Te)*m_phie;
		m_rhove = m_pve/(m_Te*R_VAPOUR);
	}
	else {
		m_pve = 0;
		m_rhove = 0;
	}

	const double t = BVX::timeOfYearEndInclusive(m_t);
	for (RoomConstruction & con : m_constructions) {
		// Only FixedTemperature constructions with a loaded series take a new zone temperature;
		// the others keep the m_zoneT they have.
		if (con.m_type == RoomConstruction::FixedTemperature && !con.m_zoneTemperatureSpline.empty())
			con.m_zoneT = SeriesCoverage::yearlyValue(con.m_zoneTemperatureSpline, t);
	}
	m_boundaryConditionsTime = m_t;
}


void CaldoryneModel::updateStates() {
	const double V = m_room.volume();
	const double Cadd = additionalHeatCapacity();
	if (m_room.m_moistureBalanceEnabled) {
		// Vapour density is clamped at 0, so a slightly negative vapour mass from the integrator
		// gives no negative pressure. The latent part is removed from the energy and the rest
		// divided by the total heat capacity, which yields Ti.
		m_rhovi = std::max(0.0, m_y[m_n - 1]/V);
		m_Ti = (m_y[m_n - 2] - H_VAPOUR*m_rhovi*V)/((RHO_C_AIR + C_VAPOUR*m_rhovi)*V + Cadd);
		m_pvi = m_rhovi*R_VAPOUR*m_Ti;
		m_phii = m_pvi/saturationVapourPressure(m_Ti);
		// The dry-air density comes from the ideal gas law at atmospheric pressure, minus the
		// share of pressure taken by vapour.
		m_rhoDryAir = P_ATM/(R_AIR*m_Ti) - R_VAPOUR*m_rhovi/R_AIR;
	}
	else {
		m_Ti = m_y[m_n - 1]/(Cadd + RHO_C_AIR*V);
		m_pvi = 0;
		m_phii = 0;
		m_rhoDryAir = 0;
	}
	// the solvers point into m_constructions: it must not have been reallocated since init()
	Q_ASSERT_X(m_constructions.size() == m_constructionCount && m_solvers.size() == m_constructionCount,
			   "CaldoryneModel::updateStates", "constructions changed after init()");
	for (unsigned int k = 0; k < m_constructionCount; ++k) {
		Q_ASSERT_X(m_solvers[k].m_construction == &m_constructions[k], "CaldoryneModel::updateStates",
				   "m_constructions reallocated after init()");
		m_solvers[k].updateStates(&m_y[m_offsets[k]*m_unknownsPerNode]);
	}
}


// The order matters. `updateRoomLoads()` sets the heating load and `updateSolarLoads()` sets
// m_totalSolarGain, and `updateSurfaceExchange()` splits both onto the surfaces. The surface
// temperatures come from the solvers as updated in `updateStates()`. The hour is truncated to an
// unsigned index.
double CaldoryneModel::updateLoads() {
	const bool din = m_room.m_din4108_2Assessment.m_active;
	const unsigned int h = static_cast<unsigned int>(m_hourOfYear);
	updateRoomLoads(din, h);
	updateSolarLoads(h);
	updateSurfaceExchange();
	updateOperativeTemperature();
	return m_operativeTemperature;
}


// In the DIN 4108-2 branch the assessment supplies equipment loads, heating and air change.
// Cooling, mechanical ventilation and moisture loads are zeroed before the non-DIN models fill
// them, so they stay 0 there.
void CaldoryneModel::updateRoomLoads(bool din, unsigned int h) {
	const bool moisture = m_room.m_moistureBalanceEnabled;
	const double V = m_room.volume();
	DIN4108_2Assessment & assessment = m_room.m_din4108_2Assessment;

	// internal gains
	if (din) {
		m_personLoads = 0;
		m_equipmentLoads = assessment.internalLoadsPerArea(h)*m_room.m_area;
	}
	else {
		m_room.m_userLoads.userLoads(h, m_t, m_room.m_area, m_occupancy, m_personLoads, m_equipmentLoads);
	}

	// heating
	if (din)
		m_heatingLoad = assessment.idealHeatingLoad(m_Ti);
	else
		m_room.m_heatingModel.heatingLoad(h, m_t, m_Ti, m_heatingLoad);

	// cooling
	m_coolingLoad = 0;
	m_dehumidificationVapourFlow = 0;
	m_dehumidificationEnthalpyFlow = 0;
	m_latentCoolingLoad = 0;
	if (!din)
		m_room.m_coolingModel.coolingLoads(moisture, h, m_t, m_Ti, m_rhovi, m_coolingLoad,
										   m_dehumidificationVapourFlow, m_dehumidificationEnthalpyFlow, m_latentCoolingLoad);

	// mechanical ventilation
	m_mechanicalVentilationVapourFlow = 0;
	m_mechanicalVentilationSupplyAirFlow = 0;
	m_mechanicalVentilationHeatFlow = 0;
	m_mechanicalVentilationCoolingPower = 0;
	if (!din)
		m_room.m_mechanicalVentilationModel.mechanicalVentilationLoads(moisture, h, m_t, m_Ti, m_Te, m_rhovi, m_rhove, V,
			m_mechanicalVentilationVapourFlow, m_mechanicalVentilationSupplyAirFlow,
			m_mechanicalVentilationHeatFlow, m_mechanicalVentilationCoolingPower);

	// natural ventilation and moisture sources
	m_moistureLoad = 0;
	m_moistureLoadEnthalpyFlow = 0;
	if (din) {
		const double n = assessment.m_currentAirChangeRate; // 1/s
		m_naturalVentilationVapourFlow = 0;
		// The air change rate arrives in 1/s and is reported in 1/h: 0.0005 1/s gives 1.8 1/h.
		m_naturalVentilationHeatFlow = V*n*(m_Te - m_Ti)*C_AIR*RHO_AIR;
		m_airChangeRate = n*3600;
	}
	else {
		NaturalVentilationModel & natVent = m_room.m_naturalVentilationModel;
		natVent.naturalVentilationLoads(moisture, h, m_t, m_Ti, m_Te, m_rhovi, m_rhove, V,
										m_naturalVentilationVapourFlow, m_naturalVentilationHeatFlow);
		m_airChangeRate = natVent.m_airChangeRate;
		if (moisture) {
			m_room.m_moistureLoads.moistureLoad(h, m_t, m_moistureLoad);
			// The moisture source's vapour is booked at the enthalpy of the room air temperature.
			m_moistureLoadEnthalpyFlow = vapourEnthalpy(m_Ti)*m_moistureLoad;
		}
	}
}


void CaldoryneModel::updateSolarLoads(unsigned int h) {
	const SolarRadiationModel & solar = m_climate.m_solarRadiationModel;
	const WindowShading shading(m_room.m_din4108_2Assessment, m_room.m_shadingControlModel);
	m_totalSolarGain = 0;
	for (unsigned int i = 0; i < m_constructionCount; ++i) {
		const RoomConstruction & con = m_constructions[i];
		m_windowSolarGain[i] = 0;
		m_directRadiation[i] = 0;
		m_diffuseRadiation[i] = 0;
		m_globalRadiation[i] = 0;
		m_absorbedRadiation[i] = 0;
		// Surfaces not facing outside receive no radiation, and their sentinels mark that for the
		// outputs.
		if (con.m_type != RoomConstruction::Outside) {
			m_incidenceAngle[i] = -180;
			m_effectiveSHGC[i] = -1;
			continue;
		}

		double direct = 0, diffuse = 0, angle = 0;
		solar.radiationLoad(con.m_solarSurfaceId, direct, diffuse, angle);
		// The solar model returns the angle in radians; outputs and the relative SHGC table use
		// degrees.
		m_incidenceAngle[i] = angle/BVX::DEG_TO_RAD;
		// Below 1e-20 W/m2 the surface counts as dark: gains stay 0, shading is not evaluated and
		// the SHGC is 0.
		if (direct + diffuse < 1e-20) {
			m_effectiveSHGC[i] = 0;
			continue;
		}
		const double total = direct + diffuse;
		m_directRadiation[i] = direct;
		m_diffuseRadiation[i] = diffuse;
		m_globalRadiation[i] = total;
		// Absorbed radiation is per m2 and scaled by m_ad; `updateDivergences()` passes it as
		// given.
		m_absorbedRadiation[i] = total*con.m_ad;

		const WindowType * window = con.m_windowType;
		if (window == nullptr) {
			m_effectiveSHGC[i] = -1;
			continue;
		}
		double f = 1;
		if (con.m_shadingType != nullptr)
			f = shading.factor(*con.m_shadingType, h, m_t, total, con.m_orientation, con.m_inclination);
		double gDirect = window->m_g;
		// The angle-dependent factor scales only the g-value for direct radiation; diffuse
		// radiation uses the nominal g.
		if (window->m_relativeSHGC.valid())
			gDirect *= window->m_relativeSHGC.value(m_incidenceAngle[i]);
		m_effectiveSHGC[i] = gDirect;
		const double glazing = con.m_AF*window->m_f*f;
		// With AF 2, m_f 0.7, f 1, g 0.6, a relative factor of 1, direct 300 W/m2 and diffuse 100
		// W/m2, the glazing term is 1.4 and the gain is 0.84*300 + 0.84*100 = 336 W.
		m_windowSolarGain[i] = glazing*gDirect*direct + glazing*window->m_g*diffuse;
		m_totalSolarGain += m_windowSolarGain[i];
	}
}


void CaldoryneModel::updateSurfaceExchange() {
	const bool moisture = m_room.m_moistureBalanceEnabled;
	m_totalWindowTransmission = 0;
	m_insideSurfaceHeatFlow = 0;
	m_insideSurfaceVapourFlow = 0;
	m_insideSurfaceEnthalpyFlow = 0;
	for (unsigned int i = 0; i < m_constructionCount; ++i) {
		const RoomConstruction & con = m_constructions[i];
		const ConstructionSolver & solver = m_solvers[i];
		const bool outside = con.m_type == RoomConstruction::Outside;
		// `modelWall()` clears the window Id of such surfaces, so their window type stays null;
		// this check enforces that rule at run time.
		if (!outside && con.m_windowType != nullptr)
			throw BVX::Exception("Cannot have window in inside construction!", "[CaldoryneModel::updateLoads]");

		m_windowTransmission[i] = 0;
		if (outside && con.m_windowType != nullptr)
			m_windowTransmission[i] = con.m_windowType->m_U*con.m_AF*(m_Te - m_Ti);
		m_totalWindowTransmission += m_windowTransmission[i];

		const double Tsi = solver.insideSurfaceTemperature();
		// Convective flow is positive from air into the surface, so the total is subtracted to get
		// the flow from the surfaces into the air.
		m_insideConvectiveHeatFlow[i] = (m_Ti - Tsi)/con.m_R_ui*con.m_AW;
		m_insideSurfaceHeatFlow -= m_insideConvectiveHeatFlow[i];

		m_insideVapourFlow[i] = 0;
		m_insideVapourEnthalpyFlow[i] = 0;
		if (moisture) {
			// The vapour flow g is positive when the room's vapour pressure exceeds that at the
			// surface.
			const double g = (m_pvi - solver.insideVapourPressure())*con.m_beta_i*con.m_AW;
			// vapour leaves the room at air temperature and returns at surface temperature
			m_insideVapourFlow[i] = g;
			m_insideVapourEnthalpyFlow[i] = g*vapourEnthalpy(g > 0 ? m_Ti : Tsi);
			m_insideSurfaceVapourFlow -= g;
			m_insideSurfaceEnthalpyFlow -= m_insideVapourEnthalpyFlow[i];
		}

		// cooling has no radiant part
		m_insideRadiantHeatFlow[i] = m_solarRadiantFractions[i]*m_totalSolarGain
									 + m_heatingRadiantFractions[i]*m_heatingLoad;
	}
}


void CaldoryneModel::updateOperativeTemperature() {
	double weightedSum = 0;
	double areaSum = 0;
	for (unsigned int i = 0; i < m_constructionCount; ++i) {
		const RoomConstruction & con = m_constructions[i];
		m_windowInsideSurfaceTemperature[i] = 0;
		double windowArea = 0;
		if (con.m_type == RoomConstruction::Outside && con.m_windowType != nullptr) {
			// The window surface temperature is Ti + U*R_ui*(Te - Ti). With U 1.3, R_ui 0.13 and
			// outside 20 K colder, it lies 3.38 K below the room air.
			m_windowInsideSurfaceTemperature[i] = con.m_windowType->m_U*con.m_R_ui*(m_Te - m_Ti) + m_Ti;
			windowArea = con.m_AF;
		}
		weightedSum += windowArea*m_windowInsideSurfaceTemperature[i] + con.m_AW*m_solvers[i].insideSurfaceTemperature();
		areaSum += windowArea + con.m_AW;
	}
	// The divisor is never zero, since at least one construction exists and each m_AW is at least
	// 1e-8 m2. The operative temperature is the plain mean of this and the room air temperature.
	m_meanSurfaceTemperature = weightedSum/areaSum;
	m_operativeTemperature = (m_meanSurfaceTemperature + m_Ti)/2;
}


double CaldoryneModel::roomAirHeatGain() const {
	// The room air takes the gammaHC share of heating and the gammaRad share of solar gain; the
	// rest reaches it through the surfaces, whose shares `init()` set as the complements. Cooling
	// and internal loads go to the air in full.
	double energy = m_heatingLoad*m_room.m_gammaHC
					+ m_coolingLoad
					+ m_totalSolarGain*m_room.m_gammaRad
					+ m_mechanicalVentilationHeatFlow
					+ m_personLoads
					+ m_equipmentLoads
					+ m_naturalVentilationHeatFlow
					+ m_totalWindowTransmission
					+ m_insideSurfaceHeatFlow;
	if (m_room.m_moistureBalanceEnabled)
		energy += m_dehumidificationEnthalpyFlow + m_moistureLoadEnthalpyFlow + m_insideSurfaceEnthalpyFlow;
	return energy;
}


void CaldoryneModel::updateDivergences() {
	const bool moisture = m_room.m_moistureBalanceEnabled;
	const double energy = roomAirHeatGain();
	if (moisture) {
		m_ydot[m_n - 2] = energy;
		m_ydot[m_n - 1] = m_naturalVentilationVapourFlow
						  + m_mechanicalVentilationVapourFlow
						  + m_dehumidificationVapourFlow
						  + m_moistureLoad
						  + m_insideSurfaceVapourFlow;
	}
	else {
		m_ydot[m_n - 1] = energy;
	}

	for (unsigned int k = 0; k < m_constructionCount; ++k) {
		const double A = m_constructions[k].m_AW;
		// Flows are converted to per m2 with the clamped wall area; absorbed radiation is already
		// per m2. Each solver writes only its own slice of m_ydot.
		m_solvers[k].computeDivergences(m_insideConvectiveHeatFlow[k]/A, m_insideRadiantHeatFlow[k]/A,
										m_insideVapourFlow[k]/A, m_absorbedRadiation[k],
										m_Te, m_Ti, m_pve, m_pvi, &m_ydot[m_offsets[k]*m_unknownsPerNode]);
	}
}


void CaldoryneModel::updateSurfaceFluxes() {
	for (unsigned int k = 0; k < m_constructionCount; ++k) {
		const double A = m_constructions[k].m_AW;
		// Takes the same arguments as `updateDivergences()`, so the stored fluxes match those of
		// the last divergence evaluation.
		m_solvers[k].computeSurfaceFluxes(m_insideConvectiveHeatFlow[k]/A, m_insideRadiantHeatFlow[k]/A,
										  m_insideVapourFlow[k]/A, m_absorbedRadiation[k],
										  m_Te, m_Ti, m_pve, m_pvi);
	}
}


// *** Jacobian pattern ***

namespace {

/*! Inserts column j into row r of a CSR pattern, keeping the columns sorted and unique. */
void insertEntry(std::vector<unsigned int> & ia, std::vector<unsigned int> & ja, unsigned int r, unsigned int j) {
	// Columns of row r occupy ja[ia[r]] up to ja[ia[r+1]]. A binary search finds the sorted place,
	// and a duplicate is skipped.
	std::vector<unsigned int>::iterator first = ja.begin() + ia[r];
	std::vector<unsigned int>::iterator last = ja.begin() + ia[r + 1];
	std::vector<unsigned int>::iterator pos = std::lower_bound(first, last, j);
	if (pos != last && *pos == j)
		return;
	ja.insert(pos, j);
	// Each later row pointer moves by one: inserting into row 0 turns ia {0,2,3} into {0,3,4}.
	for (unsigned int k = r + 1; k < ia.size(); ++k)
		++ia[k];
}

/*! Inserts the block of nodes (i, j) with block size b. */
void insertBlock(std::vector<unsigned int> & ia, std::vector<unsigned int> & ja, unsigned int b,
				 unsigned int i, unsigned int j)
{
	// Fills a dense b×b block. With b 2, i 3 and j 1 this covers rows 6 and 7 and columns 2 and 3.
	for (unsigned int a = 0; a < b; ++a)
		for (unsigned int c = 0; c < b; ++c)
			insertEntry(ia, ja, b*i + a, b*j + c);
}

} // namespace


void CaldoryneModel::jacobianSparsityPattern(std::vector<unsigned int> & ia, std::vector<unsigned int> & ja) const {
	const unsigned int b = m_unknownsPerNode;
	const unsigned int nodes = m_n/b;
	const unsigned int R = nodes - 1; // room air
	// All row pointers start at 0, so every row is empty before the diagonal blocks go in.
	ia.assign(m_n + 1, 0);
	ja.clear();
	for (unsigned int i = 0; i < nodes; ++i)
		insertBlock(ia, ja, b, i, i);

	for (unsigned int c = 0; c < m_constructionCount; ++c) {
		const unsigned int f = m_offsets[c];
		const unsigned int m = m_solvers[c].m_n;
		// Neighbour blocks link elements only within one construction; the first and last elements
		// skip the side that would cross into another construction.
		for (unsigned int i = f; i < f + m; ++i) {
			if (i != f)
				insertBlock(ia, ja, b, i, i - 1);
			if (i != f + m - 1)
				insertBlock(ia, ja, b, i, i + 1);
		}
		// For Inside constructions the first element of the slice is also coupled with the room
		// air in both directions.
		if (m_constructions[c].m_type == RoomConstruction::Inside) {
			insertBlock(ia, ja, b, f, R);
			insertBlock(ia, ja, b, R, f);
		}
	}
	// the inside surface temperature is extrapolated from the two innermost elements
	for (unsigned int c = 0; c < m_constructionCount; ++c) {
		// L is the construction's last element and L2 the one before it; both are coupled with the
		// room air both ways.
		const unsigned int L = m_offsets[c] + m_solvers[c].m_n - 1;
		const unsigned int L2 = L - 1;
		insertBlock(ia, ja, b, R, L);
		insertBlock(ia, ja, b, R, L2);
		insertBlock(ia, ja, b, L, R);
		insertBlock(ia, ja, b, L2, R);
	}
}

} // namespace RM
