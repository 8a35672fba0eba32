/*
 * Lays out the ventilation section as a heading and up to three titled tables. Without an active
 * DIN 4108-2 assessment, layoutBlocks lists the room's own natural and mechanical ventilation
 * model rows in the basic table and stops. Otherwise it fills the basic table from the
 * assessment's air change rates, and fillDayTable and fillNightTable then build the enhanced day
 * and night tables. Each table's row count is fixed before its cells are written, and setRemark
 * relies on that count already including the remark row.
 */
#include "ReportFrameVentilation.h"

#include <QtExt_Table.h>

#include <RM_CaldoryneModelInterface.h>

#include "ReportModelTexts.h"

ReportFrameVentilation::ReportFrameVentilation(Report * report, QTextDocument * textDocument) :
	ReportFrameSectionBase(report, textDocument),
	m_title(newText()),
	m_basicTitle(newText()),
	m_basicTable(newTable()),
	m_dayTitle(newText()),
	m_dayTable(newTable()),
	m_nightTitle(newText()),
	m_nightTable(newTable())
{
}


QString ReportFrameVentilation::rateText(double ratePerSecond) {
	// Converts per second to per hour: 0.0005 1/s times 3600 gives 1.80, padded to width 5 and
	// followed by the unit.
	return QString("%L1 %2").arg(ratePerSecond * 3600, 5, 'f', 2).arg("h<sup>-1</sup>");
}


void ReportFrameVentilation::layoutBlocks() {
	const RM::Room & r = room();
	const RM::DIN4108_2Assessment & din = r.m_din4108_2Assessment;
	placeText(m_title, heading(tr("Ventilation")), frameSpacing());
	// On this path only the basic table is placed; the day and night titles and tables stay
	// unplaced.
	if (!din.m_active) {
		// the run used the project's own ventilation models
		ReportModelTexts::Rows rows = ReportModelTexts::naturalVentilation(r.m_naturalVentilationModel);
		const ReportModelTexts::Rows mechanical = ReportModelTexts::mechanicalVentilation(r.m_mechanicalVentilationModel);
		rows.insert(rows.end(), mechanical.begin(), mechanical.end());
		placeInfoRows(m_basicTable, rows, headingSpacing());
		return;
	}
	placeText(m_basicTitle, subHeading(tr("Basic ventilation")), headingSpacing());
	if (din.m_residential) {
		// Two columns and one row, because a residential room has one rate for all hours.
		setupInfoTable(m_basicTable, 2, 1, false);
		m_basicTable->setCellText(0, 0, tr("Whole time"));
		m_basicTable->setCellText(1, 0, rateText(RM::DIN4108_2Assessment::airChangeRate(true, true, r)));
	}
	else {
		setupInfoTable(m_basicTable, 2, 2, false);
		// the usage hours of the weekdays, 7 to 18
		m_basicTable->setCellText(0, 0, tr("Usage time (%1)").arg(hoursText(7, 19)));
		// the usage-time rate is 4 m/h over the room height: none for a room without height
		m_basicTable->setCellText(1, 0, r.m_height > 0 ? rateText(RM::DIN4108_2Assessment::airChangeRate(false, true, r))
													   : QString("-"));
		m_basicTable->setCellText(0, 1, tr("Outside usage time"));
		m_basicTable->setCellText(1, 1, rateText(RM::DIN4108_2Assessment::airChangeRate(false, false, r)));
	}
	placeTable(m_basicTable, 0);
	placeText(m_dayTitle, subHeading(tr("Enhanced day ventilation")), headingSpacing());
	fillDayTable();
	placeTable(m_dayTable, 0);
	placeText(m_nightTitle, subHeading(tr("Enhanced night ventilation")), headingSpacing());
	fillNightTable();
	placeTable(m_nightTable, 0);
}


void ReportFrameVentilation::setMergedRow(QtExt::Table * table, int row, const QString & html) {
	table->mergeCells(0, row, 2, 1);
	table->setCellText(0, row, html);
}


void ReportFrameVentilation::setRemark(QtExt::Table * table, const QString & remark) {
	// An empty remark adds no row to the counts in fillDayTable and fillNightTable, so nothing may
	// be written here.
	if (remark.isEmpty())
		return;
	// The remark is user text, so it is escaped to show as written rather than being read as
	// markup.
	setMergedRow(table, table->rowCount() - 1, remark.toHtmlEscaped());
	// the user's explanation (a link) breaks inside a word wider than the page
	table->cell(0, table->rowCount() - 1).setWordsMayBreak(true);
}


QString ReportFrameVentilation::hoursText(unsigned int from, unsigned int to) {
	// Both hours are padded to two digits with zeros, so 7 and 19 give "07:00 - 19:00".
	return QString("%1:00 - %2:00").arg(from, 2, 10, QChar('0')).arg(to, 2, 10, QChar('0'));
}


void ReportFrameVentilation::fillDayTable() {
	const RM::DIN4108_2Assessment & din = room().m_din4108_2Assessment;
	const QString & remark = din.m_enhancedDayVentilationExplanation;
	// With enhanced ventilation, row 0 holds the hours and rate and row 1 the condition; without
	// it, row 0 holds the notice; a remark takes the last row. For example, enhanced ventilation
	// with a remark gives 3 rows.
	const int rows = 1 + (din.m_enhancedDayVentilation ? 1 : 0) + (remark.isEmpty() ? 0 : 1);
	setupInfoTable(m_dayTable, 2, rows, false);
	if (din.m_enhancedDayVentilation) {
		// the hours and conditions of the rule the run applies
		m_dayTable->setCellText(0, 0, tr("By day (%1)").arg(hoursText(din.dayWindowFirstHour(), din.dayWindowEndHour())));
		m_dayTable->setCellText(1, 0, rateText(din.enhancedDayVentilationValue()));
		setMergedRow(m_dayTable, 1, tr("only while the room is above %L1 %2C and warmer than outside")
					 .arg(23).arg(QChar(0x00B0)));
	}
	else {
		setMergedRow(m_dayTable, 0, tr("No enhanced day ventilation set"));
	}
	setRemark(m_dayTable, remark);
}


void ReportFrameVentilation::fillNightTable() {
	const RM::DIN4108_2Assessment & din = room().m_din4108_2Assessment;
	const QString & remark = din.m_enhancedNightVentilationExplanation;
	// Rows are 0 for the kind, 1 for the hours and rate, 2 for the condition, then the remark. For
	// example, enhanced ventilation without a remark gives 3 rows, and neither gives 1.
	const int rows = 1 + (din.m_enhancedNightVentilation ? 2 : 0) + (remark.isEmpty() ? 0 : 1);
	setupInfoTable(m_nightTable, 2, rows, false);
	if (din.m_enhancedNightVentilation) {
		QString kind;
		// A type other than 0, 1 or 2 leaves the kind empty, so row 0 becomes a blank merged row.
		switch (din.ventilationType()) {
			case 0 : kind = tr("Only window ventilation"); break;
			case 1 : kind = tr("Ventilation across floors"); break;
			case 2 : kind = tr("Mechanical ventilation system"); break;
			default : break;
		}
		setMergedRow(m_nightTable, 0, kind);
		// The night runs from the end of the day window to its first hour, so 18 and 7 give "18:00
		// - 07:00"; an end hour of 24 prints as 00:00.
		m_nightTable->setCellText(0, 1, tr("At night (%1)").arg(hoursText(din.dayWindowEndHour() % 24, din.dayWindowFirstHour())));
		m_nightTable->setCellText(1, 1, rateText(din.enhancedNightVentilationValue()));
		// The setpoint is shown with no decimals, so 20.4 prints as 20.
		setMergedRow(m_nightTable, 2, tr("only while the room is above the heating setpoint of %L1 %2C and warmer than outside")
					 .arg(din.heatingSetpointTemperature(), 0, 'f', 0).arg(QChar(0x00B0)));
	}
	else {
		setMergedRow(m_nightTable, 0, tr("No enhanced night ventilation set"));
	}
	setRemark(m_nightTable, remark);
}
