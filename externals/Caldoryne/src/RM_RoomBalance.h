#ifndef RM_RoomBalanceH
#define RM_RoomBalanceH

#include <vector>

namespace RM {

class OutputManager;
class Room;

/*! The balance of the room air over the stored outputs of a run: what its terms brought in
	and took out (their integrals from the first to the last output) against what the air
	holds more at the end (its energy or vapour mass from the states). The residual is
	what entered or left the air without reaching a result; a run whose residual exceeds
	the tolerance tells it (log, summary, window).

	Tolerance of the energy balance: 0.5 % of the larger of gains and losses (each term's
	hours summed on their side, so that the heat a wall stores by day and gives back at night
	counts), at least 0.1 kWh. The integrals sum each term at the end of an integrator step
	times the step while the states follow the integrator's higher order: a year of a bundled
	example closes to 0.003 to 0.005 %, a room whose plant switches often to about 0.1 %; a term
	the results miss, or a state that runs off without its terms, shows as 1 % and more.
	Tolerance of the vapour balance: 2 % of the larger of gains and losses, at least 0.05 kg:
	the integrator holds the air's vapour mass to an absolute 1e-6 kg per step, which over the
	250,000 and more steps of a year leaves the vapour balance of the office example at 0.5 %
	(its walls take and give 5 kg a year by sorption). The floors keep a room with almost no
	flows from failing on the integrator's rounding.
*/
class RoomBalance {
public:
	enum Quantity {
		Energy,		///< J
		Vapour		///< kg
	};

	/*! Relative tolerances (of the larger of gains and losses) of the energy and of the
		vapour balance. */
	static const double ENERGY_RELATIVE_TOLERANCE;
	static const double VAPOUR_RELATIVE_TOLERANCE;
	/*! Least tolerance of the energy balance in J and of the vapour balance in kg. */
	static const double ENERGY_TOLERANCE_FLOOR;
	static const double VAPOUR_TOLERANCE_FLOOR;

	/*! Not evaluated. */
	RoomBalance();

	/*! Energy balance of the room air over the outputs of om (J); room is the model's copy. */
	static RoomBalance ofEnergy(const OutputManager & om, const Room & room);
	/*! Vapour balance of the room air over the outputs of om (kg); moisture balance only. */
	static RoomBalance ofVapour(const OutputManager & om, const Room & room);

	/*! True when evaluated and the residual exceeds the tolerance. */
	bool exceeded() const;
	/*! The residual as a share of the larger of gains and losses (0 without flows). */
	double relativeResidual() const;
	/*! Residual and tolerance in the unit the user reads: kWh or kg. */
	double residualInDisplayUnit() const;
	/*! The residual in kWh or kg rounded to the given decimals, never "-0". */
	double residualShown(int decimals) const;
	/*! relativeResidual() in percent, rounded to three decimals, never "-0". */
	double percentShown() const;
	double toleranceInDisplayUnit() const;
	/*! "kWh" or "kg". */
	const char * displayUnit() const;

	/*! Logs the residual (progress) and, when it exceeds the tolerance, a warning. */
	void report() const;

	Quantity	m_quantity;
	bool		m_evaluated;
	/*! What the terms brought in and took out, each hour of each term counted on its side
		(losses as a positive amount): a term that gives by day and takes by night counts
		with both. */
	double		m_gains;
	double		m_losses;
	/*! Sum of the terms over the outputs (gains - losses). */
	double		m_net;
	/*! What the air holds more at the last output than at the first. */
	double		m_stored;
	/*! net - stored. */
	double		m_residual;
	double		m_tolerance;

private:
	/*! Adds the hourly steps of one term's integral series (times share) to gains or losses. */
	void add(const std::vector<double> & integral, double share = 1);
	/*! Residual and tolerance from the terms and the stored amount. */
	void close(double relativeTolerance, double floor);
};

} // namespace RM

#endif // RM_RoomBalanceH
