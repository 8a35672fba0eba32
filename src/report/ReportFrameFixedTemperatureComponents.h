#ifndef ReportFrameFixedTemperatureComponentsH
#define ReportFrameFixedTemperatureComponentsH

#include <QCoreApplication>

#include "ReportFrameComponentsBase.h"

namespace BVX {
	class LinearSpline;
}

/*! Report section "Components": the surfaces towards zones of fixed temperature. */
class ReportFrameFixedTemperatureComponents : public ReportFrameComponentsBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameFixedTemperatureComponents)
public:
	ReportFrameFixedTemperatureComponents(Report * report, QTextDocument * textDocument);

protected:
	void layoutBlocks() override;

private:
	/*! What the run held of a zone series outside its hours (its first or last value), as a
		clause of the series' line; empty when it held nothing. */
	QString heldEnds(const BVX::LinearSpline & series) const;
};

#endif // ReportFrameFixedTemperatureComponentsH
