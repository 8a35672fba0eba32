/*
 * Lays out the Shading control section. Without an active DIN 4108-2 assessment it prints the
 * project's own shading model through ReportModelTexts. With one, it fills a two-column table
 * according to the assessment's shading control type and ends it with the user's explanation on a
 * merged last row. In both cases placeWindowRows follows and adds the window rows only when
 * ReportModelTexts returns some.
 */
#include "ReportFrameShading.h"

#include <QtExt_Table.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_WindowShading.h>

#include "ReportModelTexts.h"

ReportFrameShading::ReportFrameShading(Report * report, QTextDocument * textDocument) :
	ReportFrameSectionBase(report, textDocument),
	m_title(newText()),
	m_table(newTable()),
	m_windowTable(newTable())
{
}


void ReportFrameShading::layoutBlocks() {
	const RM::DIN4108_2Assessment & din = room().m_din4108_2Assessment;
	const bool automated = din.m_shadingControlType == 2;
	// Type 2 puts two threshold rows between its heading row and the explanation, so it needs four
	// rows. Every other type has one heading row plus the explanation.
	const int rows = automated ? 4 : 2;
	placeText(m_title, heading(tr("Shading control")), frameSpacing());
	if (!din.m_active) {
		// the run used the project's own shading control
		placeInfoRows(m_table, ReportModelTexts::shading(room().m_shadingControlModel), headingSpacing());
		placeWindowRows();
		// The early return skips the assessment's table layout; in this case placeInfoRows lays
		// out m_table.
		return;
	}
	setupInfoTable(m_table, 2, rows, false);
	switch (din.m_shadingControlType) {
		case 0 :
			m_table->setCellText(0, 0, tr("Full shading:"));
			m_table->setCellText(1, 0, din.m_residential ? tr("always") : tr("weekdays (Mo. - Fr.)"));
			break;
		case 1 :
			m_table->mergeCells(0, 0, 2, 1);
			m_table->setCellText(0, 0, tr("No shading system"));
			break;
		case 2 : {
			// the thresholds and the boundary the run applies to a north facade and to any other surface
			typedef RM::WindowShading S;
			// Both thresholds come from this WindowShading object, built from the assessment and
			// the project's model. It is called with 0 for the north row and 180 for the other
			// row, both at the steep inclination.
			const S shading(din, room().m_shadingControlModel);
			const double steep = S::HorizontalBelowInclination;
			m_table->mergeCells(0, 0, 2, 1);
			m_table->setCellText(0, 0, tr("Automated shading system"));
			m_table->setCellText(0, 1, tr("Global radiation > %L1 W/m<sup>2</sup>").arg(shading.radiationThreshold(0, steep)));
			m_table->setCellText(1, 1, tr("For orientation N. NO and NW, inclination %L1%2 and steeper")
								 .arg(steep).arg(QChar(0x00B0)));
			m_table->setCellText(0, 2, tr("Global radiation > %L1 W/m<sup>2</sup>").arg(shading.radiationThreshold(180, steep)));
			m_table->setCellText(1, 2, tr("For all other orientations and for surfaces flatter than %L1%2")
								 .arg(steep).arg(QChar(0x00B0)));
			break;
		}
		default :
			m_table->mergeCells(0, 0, 2, 1);
			m_table->setCellText(0, 0, tr("User defined shading system"));
			break;
	}
	// The last row always carries the explanation, across both columns, whatever the type filled
	// above it.
	m_table->mergeCells(0, rows - 1, 2, 1);
	m_table->setCellText(0, rows - 1, din.m_shadingControlExplanation.toHtmlEscaped());
	// the user's explanation (a link) breaks inside a word wider than the page
	m_table->cell(0, rows - 1).setWordsMayBreak(true);
	placeTable(m_table, headingSpacing());
	placeWindowRows();
}


void ReportFrameShading::placeWindowRows() {
	const ReportModelTexts::Rows rows = ReportModelTexts::windowShading(room(), database());
	if (!rows.empty())
		placeInfoRows(m_windowTable, rows, headingSpacing());
}
