#ifndef RM_ValueChecksH
#define RM_ValueChecksH

#include <string>
#include <vector>

namespace RM {

class ConstructionType;
class Database;
class Material;
class Room;
class RoomConstruction;
class Schedule;
class ShadingType;
class WindowType;

/*! Physical ranges of the values a project and its database items hold, checked before a
	model is built: a value outside its range throws BVX::Exception naming the value and
	the surface, model or item it belongs to. The validity of the database items, the fields
	and table cells of the input pages and of the database editors take the same ranges, so
	that no entry is taken that the run refuses and none refused that the run takes.

	Besides the physical bound every range has a magnitude limit of 1e9 (in the unit of the
	file): larger values are typing errors and overflow the products of the balances.
*/
struct ValueRange {
	double		m_min;
	double		m_max;
	/*! The minimum itself is outside the range. */
	bool		m_minExcluded;
};

/*! Function id of the exception of a value outside its range. */
extern const char * const VALUE_CHECK_FUNCTION_ID;

/*! Areas, heights, thicknesses, conductivities, densities, capacities, resistances. */
extern const ValueRange POSITIVE;
/*! Loads, powers, flow rates, masses, absorption coefficients. */
extern const ValueRange NON_NEGATIVE;
/*! Fractions, absorptances, efficiencies (0..1). */
extern const ValueRange FRACTION;
/*! Temperatures in C. */
extern const ValueRange TEMPERATURE;
/*! Angles and other values that only must be finite numbers of sensible magnitude. */
extern const ValueRange FINITE;
/*! Inclination of a surface in degrees: 0 faces the sky, 90 is a wall, 180 faces the ground. */
extern const ValueRange INCLINATION;
/*! Equipment load in W per m2 of floor area. */
extern const ValueRange EQUIPMENT_LOAD;
/*! Relative humidity in %. */
extern const ValueRange HUMIDITY_PERCENT;
/*! Floor area in m2 and height in m of the room. */
extern const ValueRange ROOM_AREA;
extern const ValueRange ROOM_HEIGHT;
/*! Air changes per hour of natural ventilation. */
extern const ValueRange AIR_CHANGE_RATE;
/*! Thermal transmittance of a window in W/m2K. */
extern const ValueRange WINDOW_U;
/*! Thickness of a construction layer in m. */
extern const ValueRange LAYER_THICKNESS;
/*! Material data: thermal conductivity in W/mK, density in kg/m3, heat capacity in J/kgK. */
extern const ValueRange CONDUCTIVITY;
extern const ValueRange DENSITY;
extern const ValueRange HEAT_CAPACITY;
/*! Latent heat of a phase change material in J/kg. */
extern const ValueRange LATENT_HEAT;
/*! Phase change temperature in C of a material with phase change enthalpy. */
extern const ValueRange PCM_TEMPERATURE;
/*! Incidence angle in Deg of the points of a window's relative solar heat gain curve. */
extern const ValueRange INCIDENCE_ANGLE;

/*! The range of the phase change temperature of a material with latent heat HPCM (J/kg):
	PCM_TEMPERATURE with a phase change, else TEMPERATURE (the value is then unused). */
const ValueRange & pcmTemperatureRange(double HPCM);

/*! The bounds of range as the refusals name them, e.g. "between 0 and 1", "> 0 and <= 100". */
std::string rangeText(const ValueRange & range);

/*! The refusal of a value outside its range, e.g. "AW of wall #2 is -1 but must be >= 0!";
	empty when the value lies inside. */
std::string valueProblem(double value, const ValueRange & range, const std::string & field, const std::string & owner);

/*! The validity of the database items: every value outside its range, one refusal each
	(the material's own validity, Material::isValid(), asks the first five values: conductivity,
	density, heat capacity, latent heat and phase change temperature). Empty for a valid item. */
std::vector<std::string> materialProblems(const Material & m);
/*! Every layer whose material is missing or invalid or whose thickness is out of range. */
std::vector<std::string> constructionTypeProblems(const ConstructionType & ct, const Database & db);
std::vector<std::string> windowTypeProblems(const WindowType & w);
std::vector<std::string> shadingTypeProblems(const ShadingType & s);

/*! True when value lies inside range (false for NaN). */
bool inRange(double value, const ValueRange & range);

/*! Throws when value lies outside range, e.g. "AW of wall #2 is -1 but must be >= 0!". */
void checkValue(double value, const ValueRange & range, const std::string & field, const std::string & owner);

/*! Checks every value a schedule holds (constant, seasonal, weekly and annual values). */
void checkSchedule(const Schedule & schedule, const ValueRange & range, const std::string & field,
				   const std::string & owner);

/*! Room geometry, initial state and the values of all load and control models. */
void checkRoomValues(const Room & room);

/*! One notice for each time series the run takes (the schedules of the models it asks, the
	zone temperature series) that does not cover the time it has to (RM::SeriesCoverage): a
	late start or an early end that hold the first or last value, a gap joined by a straight
	line. The check, the run and the window's Load tell them. */
std::vector<std::string> heldSeriesNotices(const Room & room);

/*! Orientation, areas, surface resistances and zone values of surface k. */
void checkSurfaceValues(const RoomConstruction & rc, unsigned int k);

/*! Layer thicknesses of a construction type. */
void checkConstructionTypeValues(const ConstructionType & ct);
/*! Layer thicknesses, the materials of the layers in db and their values. */
void checkConstructionTypeItems(const ConstructionType & ct, const Database & db);
/*! Conductivity, density, heat capacity and the further material values. */
void checkMaterialValues(const Material & m);
/*! U, g, f and the relative solar heat gain coefficient curve (0..1, none above that of
	normal incidence, at least two angles). */
void checkWindowTypeValues(const WindowType & w);
void checkShadingTypeValues(const ShadingType & s);
/*! The database items a surface uses: construction type with its materials (a material
	missing from db is refused), window type and, with a window, shading type. A missing
	construction, window or shading type is left to the caller. */
void checkItemValues(const RoomConstruction & rc, const Database & db);

/*! The materials of the surface's construction type as the run's wall model takes them
	(ConstructionSolver::materialProblem()), with or without the moisture balance. */
void checkLayerMaterials(const RoomConstruction & rc, const Database & db, bool moisture);

/*! All of the above for a project without building a model (the project check). */
void checkProjectValues(const Room & room, const Database & db);

/*! A problem of a project that the project check reports and a run refuses. */
struct ProjectProblem {
	/*! Index of the surface it belongs to, -1 for the room, its models and its settings. */
	int			m_surface;
	std::string	m_text;
	/*! Function id of the refusal: that of the check that found it. */
	std::string	m_functionId;
};

/*! Every problem the project check reports: the problem of each surface
	(RoomConstruction::checkValidity()), then those of the simulation parameters and the
	value ranges (first problem of each). Both the check and the run preparation ask it. */
std::vector<ProjectProblem> projectProblems(const Room & room, const Database & db);

/*! Throws BVX::Exception when projectProblems() finds any, with all their texts, a surface's
	prefixed with its name (RoomConstruction::surfaceName()); the function id is that of the first
	problem. Surfaces without construction type are left to the caller (the front ends refuse
	them in their own words). */
void refuseProjectProblems(const Room & room, const Database & db);

} // namespace RM

#endif // RM_ValueChecksH
