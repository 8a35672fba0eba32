/*
 * Provides the table machinery shared by the component and construction frames. placeComponents()
 * gives the usual block order: sub-heading, a table built by fillTable() and a legend. Rows are
 * lists of Cell values made by the static helpers, each carrying its text and horizontal alignment
 * into the table. Database lookups run at every layout and fall back to null, "-" or the bare id
 * when the item is missing. zoneSeries() maps a surface's index in the room's list onto the run's
 * construction list.
 */
#include "ReportFrameComponentsBase.h"

#include <cmath>

#include <QtExt_Table.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Database.h>

#include "Report.h"

ReportFrameComponentsBase::ReportFrameComponentsBase(Report * report, QTextDocument * textDocument) :
	ReportFrameSectionBase(report, textDocument),
	m_subTitle(newText()),
	m_table(newTable()),
	m_legend(newText())
{
}


void ReportFrameComponentsBase::placeComponents(double spaceAbove, const QString & subTitle, const QStringList & titles,
												const QStringList & units, const std::vector<Row> & rows,
												const QString & noneText, int noneColumns, const QStringList & legendLines)
{
	placeText(m_subTitle, subHeading(subTitle), spaceAbove);
	fillTable(m_table, titles, units, rows, noneText, noneColumns);
	placeTable(m_table, headingSpacing(), tableWidth());
	placeText(m_legend, legend(legendLines), legendSpacing());
}


ReportFrameComponentsBase::Cell ReportFrameComponentsBase::missing() {
	return Cell{ "-", Qt::AlignHCenter };
}


ReportFrameComponentsBase::Cell ReportFrameComponentsBase::number(double value, int decimals) {
	return Cell{ QString("%L1").arg(value, 0, 'f', decimals), Qt::AlignRight };
}


ReportFrameComponentsBase::Cell ReportFrameComponentsBase::text(const QString & html) {
	return Cell{ html, Qt::AlignLeft };
}


ReportFrameComponentsBase::Cell ReportFrameComponentsBase::centred(const QString & html) {
	return Cell{ html, Qt::AlignHCenter };
}


QString ReportFrameComponentsBase::legend(const QStringList & lines) {
	// Lines are joined with no separator, so each line must end with its own "<br>".
	return small(lines.join(QString()));
}


double ReportFrameComponentsBase::tableWidth() const {
	// The border is scaled to device pixels and rounded up: a width of 1 with factor 2.5 takes 3
	// px off the frame width.
	return width() - std::ceil(report()->m_tableOuterBorderWidth * QtExt::Table::deviceFactorFor(device()));
}


double ReportFrameComponentsBase::frameTopSpacing() const {
	return spacing(report()->m_frameTopSpacing);
}


double ReportFrameComponentsBase::legendSpacing() const {
	return spacing(report()->m_legendSpacing);
}


double ReportFrameComponentsBase::blockSpacing() const {
	return spacing(report()->m_blockSpacing);
}


void ReportFrameComponentsBase::fillTable(QtExt::Table * table, const QStringList & titles, const QStringList & units,
										  const std::vector<Row> & rows, const QString & noneText, int noneColumns) const
{
	const int cols = titles.size();
	const double outer = report()->m_tableOuterBorderWidth;
	table->clear();
	// Two header rows plus the data rows, or three rows when there is no data: 5 rows of data give
	// 7 table rows.
	table->setColRowCount(cols, rows.empty() ? 3 : int(rows.size()) + 2);
	// titles and units head every page of a table broken over pages
	table->setHeaderRowCount(2);
	table->setOuterBorderWidth(outer);
	table->setInnerBorderWidth(report()->m_tableInnerBorderWidth);
	table->setSpacing(0);
	const double w = tableWidth();
	table->setSize(QSize(int(w), -1));
	table->setBackgroundColor(Qt::white, true);
	// neighbouring cells half a space apart: their numbers stay words of their own for a reader
	// of the text (at large sizes the grid's padding is less than the gap between words)
	const double quarter = spaceWidth() / 4;
	for (int c = 0; c < cols; ++c)
		for (int r = 0; r < table->rowCount(); ++r) {
			table->cell(c, r).setMarginLeft(quarter);
			table->cell(c, r).setMarginRight(quarter);
		}
	// The widths always add up to w: w/20 + w(23-2c)/20 + (c-2)w/10 = w. With w = 1000 and 8
	// columns, column 1 is 350 and six columns are 100 each.
	table->setColumnWidth(0, QtExt::Table::Fixed, w / 20);
	// the name column takes what the number columns leave
	table->setColumnWidth(1, QtExt::Table::Fixed, w * (23 - 2*cols) / 20);
	for (int c = 2; c < cols; ++c)
		table->setColumnWidth(c, QtExt::Table::Fixed, w / 10);
	// Titles of columns 0 and 1 span both header rows, which is why units are written only from
	// column 2 on.
	table->mergeCells(0, 0, 1, 2);
	table->mergeCells(1, 0, 1, 2);
	for (int c = 0; c < cols; ++c) {
		table->setCellText(c, 0, titles[c]);
		// A units list shorter than the titles leaves the remaining unit cells empty.
		if (c > 1 && c < units.size())
			table->setCellText(c, 1, units[c]);
		table->cell(c, 0).setAlignment(Qt::AlignCenter);
		table->cell(c, 1).setAlignment(Qt::AlignCenter);
		table->cell(c, 1).setBorderWidth(QtExt::TableCell::BottomBorder, outer);
	}
	if (rows.empty()) {
		// The none text spans the first noneColumns cells of row 2; any columns after them stay
		// empty.
		table->mergeCells(0, 2, noneColumns, 1);
		table->setCellText(0, 2, noneText);
		table->cell(0, 2).setAlignment(Qt::AlignCenter);
		return;
	}
	for (size_t r = 0; r < rows.size(); ++r) {
		// A row shorter than the titles leaves its last cells empty; cells beyond the column count
		// are ignored.
		for (int c = 0; c < cols && c < int(rows[r].size()); ++c) {
			table->setCellText(c, int(r) + 2, rows[r][size_t(c)].m_text);
			table->cell(c, int(r) + 2).setAlignment(rows[r][size_t(c)].m_alignment | Qt::AlignVCenter);
		}
		// the name the user gave a construction, material or window type breaks inside where
		// it is wider than its column
		table->cell(1, int(r) + 2).setWordsMayBreak(true);
	}
}


const RM::ConstructionType * ReportFrameComponentsBase::constructionType(unsigned int id) const {
	return database() != nullptr ? database()->constructionType(id) : nullptr;
}


QString ReportFrameComponentsBase::constructionName(unsigned int id) const {
	const RM::ConstructionType * ct = constructionType(id);
	if (ct == nullptr)
		return QString::number(id);
	// The name is HTML-escaped; the non-breaking space keeps "ID" and the number on one line.
	return QString("%1 [ID&nbsp;%2]").arg(ct->name().toHtmlEscaped()).arg(id);
}


ReportFrameComponentsBase::Cell ReportFrameComponentsBase::uValue(const RM::RoomConstruction & rc) const {
	double U = 0;
	// Without a database, or when UValue() fails, the cell shows "-" and U is not used.
	if (database() == nullptr || !rc.UValue(U, *database()))
		return missing();
	return number(U, 3);
}


const BVX::LinearSpline * ReportFrameComponentsBase::zoneSeries(unsigned int index) const {
	// the model holds the surfaces with a construction type, in the room's order
	const std::vector<RM::RoomConstruction> & all = room().m_constructions;
	// k counts the surfaces before index that have a construction type, which is the surface's
	// position in the run's list. With room ids [5, 0, 7], index 2 gives k = 1.
	unsigned int k = 0;
	for (unsigned int i = 0; i < index && i < all.size(); ++i)
		if (all[i].m_constructionId != 0)
			++k;
	const std::vector<RM::RoomConstruction> & run = project()->m_constructions;
	// A surface without a construction type (index 1 above) has no series. An index or k past the
	// end of either list also returns null.
	if (index >= all.size() || k >= run.size() || all[index].m_constructionId == 0)
		return nullptr;
	const BVX::LinearSpline & series = run[k].m_zoneTemperatureSpline;
	return series.empty() ? nullptr : &series;
}


std::vector<std::pair<unsigned int, const RM::RoomConstruction *>> ReportFrameComponentsBase::surfaces(int kind) const {
	std::vector<std::pair<unsigned int, const RM::RoomConstruction *>> list;
	const std::vector<RM::RoomConstruction> & all = room().m_constructions;
	for (size_t i = 0; i < all.size(); ++i)
		if (all[i].m_type == kind)
			list.emplace_back(static_cast<unsigned int>(i), &all[i]);
	return list;
}
