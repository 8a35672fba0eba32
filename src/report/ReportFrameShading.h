#ifndef ReportFrameShadingH
#define ReportFrameShadingH

#include <QCoreApplication>

#include "ReportFrameSectionBase.h"

/*! Report section "Shading control": the rule that moved the windows' shading in the run
	(the DIN 4108-2 assessment's or the project's own) and what it did at each window. */
class ReportFrameShading : public ReportFrameSectionBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameShading)
public:
	ReportFrameShading(Report * report, QTextDocument * textDocument);

protected:
	void layoutBlocks() override;

private:
	/*! Each window with the rule that moved its shading in the run. */
	void placeWindowRows();

	QtExt::TextFrame *	m_title;
	QtExt::Table *		m_table;
	QtExt::Table *		m_windowTable;
};

#endif // ReportFrameShadingH
