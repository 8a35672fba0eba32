/*
 * Builds the windows table of the report, with one row per window on an outside surface: its ids,
 * name, area, glazing values, shading value and U-value. These rows go to placeComponents together
 * with the headers, units, an empty-table text, the column count and a legend.
 */
#include "ReportFrameWindows.h"

#include <RM_CaldoryneModelInterface.h>
#include <RM_Database.h>

#include "ReportModelTexts.h"

ReportFrameWindows::ReportFrameWindows(Report * report, QTextDocument * textDocument) :
	ReportFrameComponentsBase(report, textDocument)
{
}


void ReportFrameWindows::layoutBlocks() {
	std::vector<Row> rows;
	// Each entry pairs the wall id (first) with its construction (second); a surface without a
	// window id is skipped.
	for (const auto & s : surfaces(RM::RoomConstruction::Outside)) {
		const RM::RoomConstruction & rc = *s.second;
		if (rc.m_windowId == 0)
			continue;
		// Without a database or a matching window type, the name falls back to the window id, and
		// g, f and U show as missing.
		const RM::WindowType * wt = database() != nullptr ? database()->windowType(rc.m_windowId) : nullptr;
		Cell shading = text(tr("No"));
		// a shading type the run never closes lets everything through
		if (ReportModelTexts::shadingApplies(room(), rc)) {
			const RM::ShadingType * st = database() != nullptr ? database()->shadingType(rc.m_shadingTypeId) : nullptr;
			// A shading that applies but whose type is not found in the database shows as missing.
			shading = st != nullptr ? number(st->m_z, 2) : missing();
		}
		// The cells follow the column order of the headers passed below.
		rows.push_back(Row{ centred(QString::number(rc.m_windowId)),
							text(wt != nullptr ? wt->name().toHtmlEscaped() : QString::number(rc.m_windowId)),
							centred(QString::number(s.first)), number(rc.m_AF, 2),
							wt != nullptr ? number(wt->m_g, 2) : missing(), wt != nullptr ? number(wt->m_f, 2) : missing(),
							shading, wt != nullptr ? number(wt->m_U, 3) : missing() });
	}
	// the window area, not the wall area, stands under "A"; the typo of the first line is kept on purpose
	placeComponents(frameSpacing(), tr("Windows"),
		{ tr("ID"), tr("Name"), tr("Wall ID"), tr("A"), "g", "f", "z", tr("U-Value") },
		{ QString(), QString(), QString(), "m<sup>2</sup>", "-", "-", "-", "W/m<sup>2</sup>K" },
		rows, tr("No windows"), 8, {
		tr("Wall-ID - ID of ther outer wall there the window is located<br>"),
		tr("A - window area<br>"),
		tr("g - solar transmission for glazing (percentage of transmitted radiation)<br>"),
		tr("f - glass fraction (1 - all glass, no frame)<br>"),
		tr("z - shading value (percentage of transmitted radiation); No - the run closes no shading<br>"),
		tr("U-value - U-value of the complete window (glazing and frame)") });
}
