#ifndef ReportFrameClimateH
#define ReportFrameClimateH

#include <QCoreApplication>

#include "ReportFrameSectionBase.h"

namespace RM {
	class Climate;
}

/*! Report section: the project's location, the climate data the run used (its location and
	file), the summer climate region of a DIN 4108-2 verification and the albedo. */
class ReportFrameClimate : public ReportFrameSectionBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameClimate)
public:
	ReportFrameClimate(Report * report, QTextDocument * textDocument);

	/*! City, country and source of a climate file in the language, as the location list
		names it; the catalogue's label without a city; empty for a file not catalogued. */
	static QString climateLocation(const RM::Climate & climate, const QString & climateDataFile, const QString & langId);

protected:
	void layoutBlocks() override;

private:
	QtExt::TextFrame *	m_title;
	QtExt::Table *		m_table;
};

#endif // ReportFrameClimateH
