/*
 * Lays out one frame per construction type, listing its layers from outside to inside. The type is
 * looked up at every layout. Each pair of material id and thickness gives one row, and a material
 * missing from the database keeps its id and thickness. The first frame also places the section
 * heading and the symbol legend. A name too long for a table cell stops the layout after those.
 */
#include "ReportFrameConstruction.h"

#include <QtExt_Table.h>

#include <RM_ConstructionType.h>
#include <RM_Database.h>

ReportFrameConstruction::ReportFrameConstruction(Report * report, QTextDocument * textDocument, bool first,
												 unsigned int constructionId) :
	ReportFrameComponentsBase(report, textDocument),
	m_first(first),
	m_constructionId(constructionId),
	m_heading(newText()),
	m_symbols(newText())
{
}


void ReportFrameConstruction::layoutBlocks() {
	const RM::ConstructionType * ct = constructionType(m_constructionId);
	std::vector<Row> rows;
	if (ct != nullptr) {
		// Layers pair material ids with thicknesses up to the shorter list: 3 ids and 2
		// thicknesses give 2 rows.
		for (size_t i = 0; i < ct->m_materialIds.size() && i < ct->m_d.size(); ++i) {
			const unsigned int id = ct->m_materialIds[i];
			const RM::Material * m = database()->material(id);
			const Cell idCell{ QString::number(id), Qt::AlignRight };
			// The thickness is multiplied by 1000 for the "mm" column: 0.175 prints as 175.00.
			const Cell thickness = number(ct->m_d[i] * 1000, 2);
			if (m == nullptr)
				rows.push_back(Row{ idCell, text(QString::number(id)), thickness, missing(), missing(), missing() });
			else
				rows.push_back(Row{ idCell, text(m->name().toHtmlEscaped()), thickness,
									number(m->m_lambda, 3), number(m->m_rho, 1), number(m->m_cT, 0) });
		}
	}
	double space = frameTopSpacing();
	if (m_first) {
		placeText(m_heading, heading(tr("Constructions")), space);
		placeText(m_symbols, small(tr("Layers will shown from outside (top) to inside.<br>")
								   + tr("Symbols:<br>") + tr("d - thickness of layer<br>")
								   + tr("&lambda; - thermal conductivity<br>")
								   + tr("&rho; - bulk density of dry material<br>")
								   + tr("c - specific heat capacity")), blockSpacing());
		// After the heading and symbols, the sub-heading moves up to block spacing instead of
		// frame top spacing.
		space = blockSpacing();
	}
	// a name longer than a table cell holds is refused here as in the components tables
	if (ct != nullptr && ct->name().size() > QtExt::Table::MOST_CELL_LETTERS) {
		// The first frame has already placed its heading and symbols when it stops here.
		refuseTooLong(ct->name());
		return;
	}
	// For a missing type the sub-heading shows the id twice, as "12 [12]".
	const QString name = ct != nullptr ? ct->name().toHtmlEscaped() : QString::number(m_constructionId);
	// the type's name as the user typed it may break inside
	placeText(m_subTitle, subHeading(QString("%1 [%2]").arg(name).arg(m_constructionId)), space, BreakableWords);
	// Six columns give the name column eleven twentieths of the width; "No layers" spans all six.
	fillTable(m_table, { tr("ID"), tr("Material"), "d", "&lambda;", "&rho;", "c" },
			  { QString(), QString(), "mm", "W/mK", "kg/m<sup>3</sup>", "J/kgK" }, rows, tr("No layers"), 6);
	placeTable(m_table, blockSpacing(), tableWidth());
}
