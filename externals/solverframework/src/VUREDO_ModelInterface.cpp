/*
 * Default bodies of ModelInterface's optional callbacks: hooks do nothing, component getters
 * return null so the run driver's defaults apply, and serialisation writes nothing.
 */
#include "VUREDO_ModelInterface.h"

#include <cstddef>

namespace VUREDO {

ModelInterface::~ModelInterface() {
}

void ModelInterface::writeOutputs(double, const double *) {
}

void ModelInterface::stepCompleted(double, const double *) {
}

LESInterface * ModelInterface::lesInterface() {
	return nullptr;
}

IntegratorInterface * ModelInterface::integratorInterface() {
	return nullptr;
}

PrecondInterface * ModelInterface::preconditionerInterface() {
	return nullptr;
}

JacobianInterface * ModelInterface::jacobianInterface() {
	return nullptr;
}

OutputScheduler * ModelInterface::outputScheduler() {
	return nullptr;
}

void ModelInterface::reserved() {
}

// Reached only if a subclass reports hasErrorWeightsFunction() true without overriding this, so it
// aborts the run.
int ModelInterface::calculateErrorWeights(const double *, double *) {
	return MR_Abort;
}

bool ModelInterface::hasErrorWeightsFunction() {
	return false;
}

std::size_t ModelInterface::serializationSize() const {
	// Zero matches serialize() and deserialize(), which leave dataPtr where it is.
	return 0;
}

void ModelInterface::serialize(void *&) const {
}

void ModelInterface::deserialize(void *&) {
}

void ModelInterface::writeMetrics(double, std::ostream *) {
}

bool ModelInterface::jacobianOutdated() {
	return false;
}

unsigned int ModelInterface::rightHandSidePiece() const {
	// One constant piece puts every iterate in the Jacobian's piece.
	return 0;
}

} // namespace VUREDO
