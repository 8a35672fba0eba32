/*
 * Lays out the notice that the printed inputs and results are those of an earlier run, not of the
 * current project, as a dark red subheading over a bold paragraph. title() and text() are static,
 * so other code can get the same translated wording without a frame.
 */
#include "ReportFrameOtherInputs.h"

#include "Report.h"

ReportFrameOtherInputs::ReportFrameOtherInputs(Report * report, QTextDocument * textDocument) :
	ReportFrameSectionBase(report, textDocument),
	m_title(newText()),
	m_text(newText())
{
}


QString ReportFrameOtherInputs::title() {
	return tr("Results of other inputs");
}


QString ReportFrameOtherInputs::text() {
	return tr("The project, or a climate or zone temperature file it names, was changed after the simulation run "
			  "whose inputs and results this report shows. "
			  "The inputs printed here are those of that run, not those of the project as it is now. "
			  "Run the simulation again for a report of the current project.");
}


void ReportFrameOtherInputs::layoutBlocks() {
	placeText(m_title, subHeading(QString("<font color=\"#a00000\">%1</font>").arg(title())), frameSpacing());
	placeText(m_text, paragraph(QString("<b>%1</b>").arg(text())), headingSpacing());
	// apart from the project's title below
	setBottomSpace(frameSpacing());
}
