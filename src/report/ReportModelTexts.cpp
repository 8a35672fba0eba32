/*
 * Turns the room's load and control models into label and value rows for the report. Each model
 * function switches on the model type and emits a kind row followed by its main values, or a
 * single "none" row for any other type. Numbers pass through valueText and schedules through
 * scheduleText, which reduces a non-constant schedule to its range over a year of hourly values.
 * shadingApplies and windowShading build an RM::WindowShading from the room's assessment and
 * shading control model and read its rule for each window.
 */
#include "ReportModelTexts.h"

#include <algorithm>

#include <RM_CoolingModel.h>
#include <RM_Database.h>
#include <RM_HeatingModel.h>
#include <RM_MechanicalVentilationModel.h>
#include <RM_NaturalVentilationModel.h>
#include <RM_Room.h>
#include <RM_Schedule.h>
#include <RM_ShadingControlModel.h>
#include <RM_UserLoads.h>
#include <RM_WindowShading.h>

namespace {

const char * const PER_HOUR = "h<sup>-1</sup>";
const char * const CELSIUS = "&deg;C";
// 365 days of 24 hours, which is the number of hourly samples scheduleText takes.
const unsigned int HOURS_PER_YEAR = 8760;

} // namespace


QString ReportModelTexts::valueText(double value, const QString & unit, int decimals) {
	// trimmed drops the trailing space when the unit is empty, so valueText(0.5, QString(), 2)
	// gives "0.50".
	return QString("%L1 %2").arg(value, 0, 'f', decimals).arg(unit).trimmed();
}


QString ReportModelTexts::scheduleText(const RM::Schedule & schedule, const QString & unit, int decimals) {
	if (schedule.m_type == RM::Schedule::CONSTANT)
		return valueText(schedule.m_constantValue, unit, decimals);
	// Hour h is sampled at h*3600 seconds, and starting from hour 0 keeps lo and hi valid without
	// a sentinel. The unit is added only after the largest value, so 0.5 and 2 read "schedule,
	// 0.50 to 2.00" followed by the per-hour unit.
	double lo = schedule.value(0, 0);
	double hi = lo;
	for (unsigned int h = 1; h < HOURS_PER_YEAR; ++h) {
		const double v = schedule.value(h, h*3600.0);
		lo = std::min(lo, v);
		hi = std::max(hi, v);
	}
	return tr("schedule, %L1 to %2").arg(lo, 0, 'f', decimals).arg(valueText(hi, unit, decimals));
}


ReportModelTexts::Rows ReportModelTexts::naturalVentilation(const RM::NaturalVentilationModel & model) {
	typedef RM::NaturalVentilationModel M;
	// Each known type lists its kind first; SIMPLE, MANAGED and DIN all take their scheduled rate
	// from the same air change rate schedule.
	switch (model.m_modelType) {
		case M::SIMPLE :
			return { { tr("Natural ventilation:"), tr("Air change rate by schedule") },
					 { tr("Air change rate:"), scheduleText(model.m_airChangeRates, PER_HOUR, 2) } };
		case M::MANAGED :
			return { { tr("Natural ventilation:"), tr("Window ventilation managed by room temperature") },
					 { tr("Base air change rate:"), valueText(model.m_baseAirChangeRate, PER_HOUR, 2) },
					 { tr("Raised air change rate:"), scheduleText(model.m_airChangeRates, PER_HOUR, 2) },
					 { tr("Raised above room temperature:"), valueText(model.m_minTRoom, CELSIUS, 1) } };
		case M::DIN :
			return { { tr("Natural ventilation:"), tr("Window ventilation by time of occupancy") },
					 { tr("Base air change rate:"), valueText(model.m_baseAirChangeRate, PER_HOUR, 2) },
					 { tr("Base air change rate outside occupancy:"), valueText(model.m_baseAirChangeRateNight, PER_HOUR, 2) },
					 { tr("Raised air change rate:"), scheduleText(model.m_airChangeRates, PER_HOUR, 2) } };
		default :
			return { { tr("Natural ventilation:"), tr("none") } };
	}
}


ReportModelTexts::Rows ReportModelTexts::mechanicalVentilation(const RM::MechanicalVentilationModel & model) {
	typedef RM::MechanicalVentilationModel M;
	// This is computed before the switch, so the flow schedule is scanned even when the result is
	// the "none" row.
	const QString flow = scheduleText(model.m_ventilationRates, "m<sup>3</sup>/h", 1);
	switch (model.m_modelType) {
		case M::MECHANICAL_VENTILATION :
			return { { tr("Mechanical ventilation:"), tr("Supply and exhaust air with heat recovery") },
					 { tr("Air flow:"), flow },
					 { tr("Heat recovery efficiency:"), valueText(model.m_heatRecoveryEfficiency*100, "%", 0) } };
		case M::MECHANICAL_VENTILATION_COOLING :
			return { { tr("Mechanical ventilation:"), tr("Supply air cooling") },
					 { tr("Air flow:"), flow },
					 { tr("Supply air temperature:"), valueText(model.m_supplyTemperature, CELSIUS, 1) } };
		default :
			return { { tr("Mechanical ventilation:"), tr("none") } };
	}
}


ReportModelTexts::Rows ReportModelTexts::internalLoads(const RM::UserLoads & loads) {
	return { { tr("Equipment:"), scheduleText(loads.m_equipmentLoad, "W/m<sup>2</sup>", 1) },
			 { tr("Occupancy:"), scheduleText(loads.m_occupancy, tr("persons"), 1) },
			 { tr("Heat gain per person:"), valueText(loads.m_personLoad, "W", 0) } };
}


ReportModelTexts::Rows ReportModelTexts::heating(const RM::HeatingModel & model) {
	if (model.m_modelType != RM::HeatingModel::SIMPLE)
		return { { tr("Heating:"), tr("none") } };
	return { { tr("Heating:"), tr("Ideal heating up to a maximum power") },
			 { tr("Room temperature setpoint for heating:"), scheduleText(model.m_setPoints, CELSIUS, 1) },
			 { tr("Maximum heating power:"), valueText(model.m_maxPower, "W", 0) } };
}


ReportModelTexts::Rows ReportModelTexts::cooling(const RM::CoolingModel & model, bool moistureBalance) {
	if (model.m_modelType != RM::CoolingModel::SIMPLE)
		return { { tr("Cooling:"), tr("none") } };
	Rows rows = { { tr("Cooling:"), tr("Ideal cooling up to a maximum power") },
				  { tr("Room temperature setpoint for cooling:"), scheduleText(model.m_setPoints, CELSIUS, 1) } };
	const BVX::LinearSpline & curve = model.m_maxPowerCurve;
	// A valid, non-empty curve is shown as the range of its y values, so 500 and 900 give "500 to
	// 900 W by the setpoint"; otherwise the fixed maximum power is shown.
	if (curve.valid() && !curve.y().empty()) {
		// the power available follows the set point
		const auto range = std::minmax_element(curve.y().begin(), curve.y().end());
		rows.push_back({ tr("Maximum cooling power:"), tr("%L1 to %2 by the setpoint")
						 .arg(*range.first, 0, 'f', 0).arg(valueText(*range.second, "W", 0)) });
	}
	else
		rows.push_back({ tr("Maximum cooling power:"), valueText(model.m_maxPower, "W", 0) });
	if (moistureBalance)
		rows.push_back({ tr("Relative humidity setpoint for dehumidification:"),
						 scheduleText(model.m_humiditySetPoints, "%", 0) });
	return rows;
}


ReportModelTexts::Rows ReportModelTexts::shading(const RM::ShadingControlModel & model) {
	typedef RM::ShadingControlModel M;
	switch (model.m_modelType) {
		case M::CONSTANT :
			return { { tr("Shading:"), tr("always closed (shading value z of each window)") } };
		case M::SCHEDULED :
			return { { tr("Shading:"), tr("by schedule") },
					 { tr("Shading degree:"), scheduleText(model.m_shadingDegree, QString(), 2) } };
		case M::INTENSITY_CONTROLLED : {
			const QString unit = "W/m<sup>2</sup>";
			return { { tr("Shading:"), tr("closed above a radiation on the window") },
					 { tr("Horizontal:"), valueText(model.m_maxRadiationIntensityHorizontal, unit, 0) },
					 { tr("North:"), valueText(model.m_maxRadiationIntensityNorth, unit, 0) },
					 { tr("East:"), valueText(model.m_maxRadiationIntensityEast, unit, 0) },
					 { tr("South:"), valueText(model.m_maxRadiationIntensitySouth, unit, 0) },
					 { tr("West:"), valueText(model.m_maxRadiationIntensityWest, unit, 0) } };
		}
		default :
			return { { tr("Shading:"), tr("none") } };
	}
}


bool ReportModelTexts::shadingApplies(const RM::Room & room, const RM::RoomConstruction & window) {
	// A window needs both a shading type and a rule other than Never; a window without a type
	// never applies, whatever the rule.
	const RM::WindowShading shading(room.m_din4108_2Assessment, room.m_shadingControlModel);
	return window.m_shadingTypeId != 0 && shading.rule() != RM::WindowShading::Never;
}


ReportModelTexts::Rows ReportModelTexts::windowShading(const RM::Room & room, const RM::Database * db) {
	typedef RM::WindowShading S;
	const S shading(room.m_din4108_2Assessment, room.m_shadingControlModel);
	Rows rows;
	const std::vector<RM::RoomConstruction> & all = room.m_constructions;
	// The index i counts all constructions of the room, not only windows, so the label names the
	// wall by its position in that list.
	for (size_t i = 0; i < all.size(); ++i) {
		const RM::RoomConstruction & rc = all[i];
		if (rc.m_type != RM::RoomConstruction::Outside || rc.m_windowId == 0)
			continue;
		const QString label = tr("Window in wall %1 (&#981; %L2%3, &beta; %L4%3):").arg(i)
			.arg(rc.m_orientation, 0, 'g', 6).arg(QChar(0x00B0)).arg(rc.m_inclination, 0, 'g', 6);
		// The cases in order are: no shading type, a type not found (or no database) shown as "-",
		// and then the text chosen by the rule.
		if (rc.m_shadingTypeId == 0) {
			rows.push_back({ label, tr("no shading type") });
			continue;
		}
		const RM::ShadingType * st = db != nullptr ? db->shadingType(rc.m_shadingTypeId) : nullptr;
		if (st == nullptr) {
			rows.push_back({ label, "-" });
			continue;
		}
		const QString z = QString("z = %L1").arg(st->m_z, 0, 'f', 2);
		switch (shading.rule()) {
			case S::Always :
				rows.push_back({ label, tr("%1, always closed").arg(z) });
				break;
			case S::OnWeekdays :
				rows.push_back({ label, tr("%1, closed on weekdays (Mo. - Fr.)").arg(z) });
				break;
			case S::BySchedule :
				rows.push_back({ label, tr("%1, closed by the shading degree").arg(z) });
				break;
			case S::AboveRadiation : {
				// The threshold depends on the window's orientation and inclination, and a window
				// flat enough to count as horizontal gets a note naming the inclination limit.
				const QString threshold = valueText(shading.radiationThreshold(rc.m_orientation, rc.m_inclination),
													"W/m<sup>2</sup>", 0);
				// The two-argument arg fills %1 and %2 at once, and the next calls fill %3 and %4.
				rows.push_back({ label, S::countsAsHorizontal(rc.m_inclination)
								 ? tr("%1, closed above %2 (flatter than %L3%4: as horizontal)").arg(z, threshold)
								   .arg(S::HorizontalBelowInclination).arg(QChar(0x00B0))
								 : tr("%1, closed above %2").arg(z, threshold) });
				break;
			}
			// Any other rule, Never included, reads as never closed.
			default :
				rows.push_back({ label, tr("never closed (no shading control)") });
				break;
		}
	}
	return rows;
}
