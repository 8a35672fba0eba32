#ifndef VUREDO_ModelInterfaceH
#define VUREDO_ModelInterfaceH

#include <cstddef>
#include <iosfwd>

namespace VUREDO {

class LESInterface;
class IntegratorInterface;
class PrecondInterface;
class JacobianInterface;
class OutputScheduler;

/*! Result codes of the model callbacks setTime(), setY(), ydot() and calculateErrorWeights(). */
enum ModelResult {
	MR_Success = 0,
	/*! The integrator retries with a smaller step. */
	MR_RecoverableError = 1,
	/*! The run ends with an error. */
	MR_Abort = 2
};

/*! A physical model that the solver framework integrates in time.

	Its callbacks return a ModelResult.
	The solver components returned by lesInterface() ... outputScheduler() stay owned
	by the model; null selects the run driver's defaults.
*/
class ModelInterface {
public:
	virtual ~ModelInterface();

	/*! Number of unknowns. */
	virtual unsigned int n() const = 0;
	/*! Initial state (n values, owned by the model). */
	virtual const double * y0() const = 0;
	/*! Start time in s. */
	virtual double t0() const = 0;
	/*! Initial step size in s. */
	virtual double dt0() const = 0;
	/*! End time in s. */
	virtual double tEnd() const = 0;

	/*! Sets the time for the next evaluation. */
	virtual int setTime(double t) = 0;
	/*! Sets the state vector. */
	virtual int setY(const double * y) = 0;
	/*! Writes the time derivatives for the time and state last set. */
	virtual int ydot(double * ydot) = 0;

	/*! Called at every output time with the (interpolated) state. */
	virtual void writeOutputs(double t, const double * y);
	/*! Called after every accepted integrator step. */
	virtual void stepCompleted(double t, const double * y);

	virtual LESInterface * lesInterface();
	virtual IntegratorInterface * integratorInterface();
	virtual PrecondInterface * preconditionerInterface();
	virtual JacobianInterface * jacobianInterface();
	virtual OutputScheduler * outputScheduler();

	/*! Reserved hook; the framework never calls it. */
	virtual void reserved();

	/*! Computes the integrator's error weights; only called when hasErrorWeightsFunction()
		returns true. The default reports MR_Abort. */
	virtual int calculateErrorWeights(const double * y, double * weights);
	virtual bool hasErrorWeightsFunction();

	virtual std::size_t serializationSize() const;
	virtual void serialize(void *& dataPtr) const;
	virtual void deserialize(void *& dataPtr);

	/*! Final model statistics; metricsFile may be null. */
	virtual void writeMetrics(double wallClockSeconds, std::ostream * metricsFile);

	/*! Asked after every accepted step (after stepCompleted()): true when the model's
		right-hand side changed its form since the step before (a controller switched on, off
		or into its limit), so that the Jacobian the integrator holds no longer describes it.
		The integrator then evaluates a new one before its next step: an outdated Jacobian of
		a steep controller that is no longer working lets the Newton iteration take corrections
		far too small for converged ones. The default reports false. */
	virtual bool jacobianOutdated();

	/*! The piece of a right-hand side made of pieces (controllers that are off, proportional
		or at their limit) at the state of the last setY(): equal numbers for states whose
		right-hand side has the same form. The integrator notes it where it makes a Jacobian
		and measures the rate of convergence of the Newton iteration where an iterate lies in
		another piece; elsewhere it accepts a first correction as CVODE does. The default
		(a smooth right-hand side) is 0 everywhere. */
	virtual unsigned int rightHandSidePiece() const;
};

} // namespace VUREDO

#endif // VUREDO_ModelInterfaceH
