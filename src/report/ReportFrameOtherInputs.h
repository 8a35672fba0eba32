#ifndef ReportFrameOtherInputsH
#define ReportFrameOtherInputsH

#include <QCoreApplication>

#include "ReportFrameSectionBase.h"

/*! The notice at the top of a report whose run was made from other inputs than the project
	has now: the inputs and results printed are those of that run. Belongs to no section, so
	that no section switch hides it; the report has it only while the inputs differ.
*/
class ReportFrameOtherInputs : public ReportFrameSectionBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameOtherInputs)
public:
	ReportFrameOtherInputs(Report * report, QTextDocument * textDocument);

	/*! Heading and text of the notice (translated). */
	static QString title();
	static QString text();

protected:
	void layoutBlocks() override;

private:
	QtExt::TextFrame *	m_title;
	QtExt::TextFrame *	m_text;
};

#endif // ReportFrameOtherInputsH
