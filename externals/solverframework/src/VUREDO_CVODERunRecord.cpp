/*
 * Holds the SUNDIALS context and the serial state vectors for one CVODE run, and frees every
 * SUNDIALS object the run attached. The constructor creates the context first and then the two
 * vectors inside it, so the destructor frees in reverse order: CVODE memory, linear solver,
 * matrix, vectors, context. storeException keeps only the first exception raised in a callback.
 * adopt hands ownership of a matrix and linear solver pair to the record.
 */
#include "VUREDO_CVODERunRecord.h"

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_version.h>

#include "VUREDO_NVectorSerialOps.h"

#if SUNDIALS_VERSION_MAJOR != 6
#error "The CVODE layer is written against the SUNDIALS 6 API."
#endif

namespace VUREDO {

CVODERunRecord::CVODERunRecord(unsigned int n) :
	m_n(n),
	m_model(nullptr),
	m_precond(nullptr),
	m_jacobian(nullptr),
	m_les(nullptr),
	m_ctx(nullptr),
	m_cvodeMem(nullptr),
	m_y(nullptr),
	m_yOut(nullptr),
	m_absTolVec(nullptr),
	m_A(nullptr),
	m_LS(nullptr),
	m_t(0),
	m_dt(0),
	m_numSteps(0),
	m_numRhsEvals(0),
	m_numLinSetups(0),
	m_numNIters(0),
	m_numNConvFails(0),
	m_numErrFails(0),
	m_lastOrder(0),
	m_lastStep(0),
	m_linearSetupRequested(false),
	m_matrixSetupRequested(false),
	m_pieceAtLastRhs(0),
	m_pieceAtJacobian(0),
	m_jacobianPieceKnown(false),
	m_newtonRateNeeded(true),
	m_numRateCheckedSolves(0),
	m_work(n, 0.0)
{
	const char * const FUNC_ID = "[CVODERunRecord::CVODERunRecord]";
	// Without a context no vector can be made, and nothing else is held yet, so throwing here
	// leaks nothing.
	if (SUNContext_Create(nullptr, &m_ctx) != 0 || m_ctx == nullptr)
		throw BVX::Exception("Cannot create SUNDIALS context.", FUNC_ID);
	m_y = N_VNew_Serial(static_cast<sunindextype>(n), m_ctx);
	m_yOut = N_VNew_Serial(static_cast<sunindextype>(n), m_ctx);
	// If either allocation fails, the vector that was created and the context are freed here
	// before the exception leaves.
	if (m_y == nullptr || m_yOut == nullptr) {
		// the destructor does not run for a throwing constructor
		if (m_y != nullptr) N_VDestroy(m_y);
		if (m_yOut != nullptr) N_VDestroy(m_yOut);
		SUNContext_Free(&m_ctx);
		throw BVX::Exception("Cannot create state vectors.", FUNC_ID);
	}
	// CVODE clones its work vectors from m_y: they inherit the compiled operations
	NVectorSerialOps::install(m_y);
	NVectorSerialOps::install(m_yOut);
	// Both vectors start at zero instead of holding whatever the allocation left in them.
	N_VConst(0.0, m_y);
	N_VConst(0.0, m_yOut);
}


CVODERunRecord::~CVODERunRecord() {
	// CVODE memory refers to the linear solver, the matrix and the vectors, so it goes first; the
	// context goes last because every other object was created in it.
	if (m_cvodeMem != nullptr)
		CVodeFree(&m_cvodeMem);
	if (m_LS != nullptr)
		SUNLinSolFree(m_LS);
	if (m_A != nullptr)
		SUNMatDestroy(m_A);
	if (m_absTolVec != nullptr)
		N_VDestroy(m_absTolVec);
	if (m_yOut != nullptr)
		N_VDestroy(m_yOut);
	if (m_y != nullptr)
		N_VDestroy(m_y);
	if (m_ctx != nullptr)
		SUNContext_Free(&m_ctx);
}


void CVODERunRecord::storeException(const BVX::Exception & ex) {
	// A later exception never replaces the first one, which is usually the cause of the ones that
	// follow.
	if (!m_callbackError)
		m_callbackError.reset(new BVX::Exception(ex));
}


void CVODERunRecord::storeException(const std::exception & ex, const char * functionID) {
	if (!m_callbackError)
		m_callbackError.reset(new BVX::Exception(ex.what(), functionID));
}


void CVODERunRecord::adopt(SUNMatrix A, SUNLinearSolver LS) {
	// Passing the pair that is already adopted frees nothing; only a different object replaces and
	// frees the old one.
	if (m_LS != nullptr && m_LS != LS)
		SUNLinSolFree(m_LS);
	if (m_A != nullptr && m_A != A)
		SUNMatDestroy(m_A);
	m_A = A;
	m_LS = LS;
}

} // namespace VUREDO
