/*
 * Checks after a run whether the room air's energy or vapour balance closes. ofEnergy and ofVapour
 * feed each flux integral series through add, which splits its per-output steps into gains, losses
 * and a net sum. They then set m_stored from the first and last stored states and call close,
 * which forms the residual and its tolerance. add must run before close, and m_stored must be set
 * before close, because close reads all of them. The display helpers and report only read a closed
 * balance; an unclosed one reports nothing and never counts as exceeded.
 */
#include "RM_RoomBalance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>

#include "RM_OutputManager.h"
#include "RM_Physics.h"
#include "RM_Room.h"

namespace RM {

namespace {

// 1 kWh is 1000 W for 3600 s, so 3.6e6 J.
const double J_PER_KWH = 3.6e6;

/*! Energy of the room air (J) at a temperature (C) and vapour density (kg/m3), as the
	model holds it in its state. */
double airEnergy(const Room & room, double T, double rhov) {
	const double Ti = T + T_KELVIN;
	const double V = room.volume();
	const double Cadd = room.m_additionalMass*room.m_additionalMassHeatCapacity;
	// Heat capacity of the added mass times absolute temperature, plus per m3 the sensible heat of
	// dry air and vapour and the latent heat of the vapour. Only differences of this value are
	// used, in m_stored.
	return Cadd*Ti + V*((C_AIR*RHO_AIR + C_VAPOUR*rhov)*Ti + H_VAPOUR*rhov);
}

} // namespace


const double RoomBalance::ENERGY_RELATIVE_TOLERANCE = 0.005;
const double RoomBalance::VAPOUR_RELATIVE_TOLERANCE = 0.02;
// 0.1 kWh, that is 360,000 J.
const double RoomBalance::ENERGY_TOLERANCE_FLOOR = 0.1*J_PER_KWH;
const double RoomBalance::VAPOUR_TOLERANCE_FLOOR = 0.05;


RoomBalance::RoomBalance() :
	m_quantity(Energy),
	m_evaluated(false),
	m_gains(0),
	m_losses(0),
	m_net(0),
	m_stored(0),
	m_residual(0),
	m_tolerance(0)
{
}


RoomBalance RoomBalance::ofEnergy(const OutputManager & om, const Room & room) {
	typedef OutputManager OM;
	RoomBalance b;
	const std::vector<double> & T = om.m_roomStateSeries[OM::RS_RoomAirTemperature];
	// With fewer than two outputs there is no step to sum, so the balance stays not evaluated:
	// exceeded() is false and report() writes nothing.
	if (T.size() < 2)
		return b;
	const std::array<std::vector<double>, OM::NUM_RF> & I = om.m_roomFluxIntegralSeries;
	// the terms of the air node's energy balance, as the model sums them
	for (unsigned int k : { OM::RF_NaturalVentilation, OM::RF_Cooling, OM::RF_MechanicalVentilation, OM::RF_Equipment,
							OM::RF_Persons, OM::RF_WallTransmission, OM::RF_WindowConvection, OM::RF_WindowRadiationToRoom })
		b.add(I[k]);
	// the radiant share of the heating warms the inside surfaces, not the air
	b.add(I[OM::RF_Heating], room.m_gammaHC);
	// Without a moisture balance both densities stay 0, so airEnergy counts only dry air and the
	// added mass.
	double rhovFirst = 0, rhovLast = 0;
	if (om.moistureBalance()) {
		b.add(I[OM::RF_MoistureSourceEnthalpy]);
		b.add(I[OM::RF_DehumidificationEnthalpy]);
		b.add(om.m_surfaceVapourEnthalpyIntegralSeries);
		const std::vector<double> & rhov = om.m_roomStateSeries[OM::RS_AbsoluteHumidity];
		rhovFirst = rhov.front();
		rhovLast = rhov.back();
	}
	// Held energy at the last output minus that at the first.
	b.m_stored = airEnergy(room, T.back(), rhovLast) - airEnergy(room, T.front(), rhovFirst);
	b.close(ENERGY_RELATIVE_TOLERANCE, ENERGY_TOLERANCE_FLOOR);
	return b;
}


RoomBalance RoomBalance::ofVapour(const OutputManager & om, const Room & room) {
	typedef OutputManager OM;
	RoomBalance b;
	b.m_quantity = Vapour;
	const std::vector<double> & rhov = om.m_roomStateSeries[OM::RS_AbsoluteHumidity];
	// Without a moisture balance, or with fewer than two humidity values, the vapour balance stays
	// not evaluated.
	if (!om.moistureBalance() || rhov.size() < 2)
		return b;
	const std::array<std::vector<double>, OM::NUM_RF> & I = om.m_roomFluxIntegralSeries;
	for (unsigned int k : { OM::RF_WallVaporFlow, OM::RF_MoistureSource, OM::RF_Dehumidification,
							OM::RF_MechanicalVentilationMoisture, OM::RF_NaturalVentilationMoisture })
		b.add(I[k]);
	// Example: 50 m3 going from 0.007 to 0.008 kg/m3 stores 0.05 kg.
	b.m_stored = room.volume()*(rhov.back() - rhov.front());
	b.close(VAPOUR_RELATIVE_TOLERANCE, VAPOUR_TOLERANCE_FLOOR);
	return b;
}


void RoomBalance::add(const std::vector<double> & integral, double share) {
	// Each series is cumulative, so a series of n values gives n-1 steps, each the difference of
	// neighbours. An empty or one-value series adds nothing.
	for (std::size_t i = 1; i < integral.size(); ++i) {
		// share scales the whole term, for example to the convective part of the heating.
		const double step = share*(integral[i] - integral[i - 1]);
		m_net += step;
		if (step > 0)
			m_gains += step;
		else
			m_losses -= step;
	}
}


void RoomBalance::close(double relativeTolerance, double floor) {
	m_residual = m_net - m_stored;
	// Example: gains 1000 kWh and losses 800 kWh give 0.5 % of 1000 = 5 kWh, which is above the
	// 0.1 kWh floor, so 5 kWh is used.
	m_tolerance = std::max(relativeTolerance*std::max(m_gains, m_losses), floor);
	m_evaluated = true;
}


bool RoomBalance::exceeded() const {
	// a residual that is no number (a run that went wrong) exceeds every tolerance
	return m_evaluated && !(std::fabs(m_residual) <= m_tolerance);
}


double RoomBalance::relativeResidual() const {
	const double scale = std::max(m_gains, m_losses);
	// With neither gains nor losses the share is 0 rather than a division by zero.
	return scale > 0 ? m_residual/scale : 0;
}


double RoomBalance::residualInDisplayUnit() const {
	return m_quantity == Energy ? m_residual/J_PER_KWH : m_residual;
}


double RoomBalance::residualShown(int decimals) const {
	const double f = std::pow(10.0, decimals);
	// adding +0 turns a rounded -0 into 0
	return std::round(residualInDisplayUnit()*f)/f + 0.0;
}


double RoomBalance::percentShown() const {
	// Scaling by 1e5 and dividing by 1e3 gives percent with three decimals: a share of 0.0001234
	// gives round(12.34)/1e3 = 0.012 %.
	return std::round(1e5*relativeResidual())/1e3 + 0.0;
}


double RoomBalance::toleranceInDisplayUnit() const {
	return m_quantity == Energy ? m_tolerance/J_PER_KWH : m_tolerance;
}


const char * RoomBalance::displayUnit() const {
	return m_quantity == Energy ? "kWh" : "kg";
}


void RoomBalance::report() const {
	const char * const FUNC_ID = "[RoomBalance::report]";
	if (!m_evaluated)
		return;
	// Energy is shown in kWh with two decimals, vapour in kg with three.
	const double scale = m_quantity == Energy ? J_PER_KWH : 1;
	const int digits = m_quantity == Energy ? 2 : 3;
	BVX::BVX_Message(BVX::FormatText("%1 balance of the room air: residual %2 %3 (%4 % of the larger of hourly gains "
									 "%5 %3 and losses %6 %3), tolerance %7 %3.\n")
					 .arg(m_quantity == Energy ? "Energy" : "Vapour").arg(residualShown(digits), 0, 'f', digits)
					 .arg(displayUnit()).arg(percentShown(), 0, 'f', 3)
					 .arg(m_gains/scale, 0, 'f', digits).arg(m_losses/scale, 0, 'f', digits)
					 .arg(toleranceInDisplayUnit(), 0, 'f', digits),
					 BVX::MSG_PROGRESS, FUNC_ID, 1);
	if (exceeded())
		BVX::BVX_Message(BVX::FormatText("The %1 balance of the room air does not close: %2 %3 entered or left the air "
										 "without reaching a result, more than the tolerance of %4 %3. The results of "
										 "this run are not reliable.")
						 .arg(m_quantity == Energy ? "energy" : "vapour").arg(residualShown(digits), 0, 'f', digits)
						 .arg(displayUnit()).arg(toleranceInDisplayUnit(), 0, 'f', digits),
						 BVX::MSG_WARNING, FUNC_ID, 1);
}

} // namespace RM
