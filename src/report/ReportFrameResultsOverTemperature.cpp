/*
 * Lays out the Results section: a heading, a subtitle and a three-column table of reference values
 * and degree hours, then notices about supersaturation and the start-up where the output manager
 * has them. layoutBlocks sizes the table and its borders from the settings, then hands it to
 * fillActive or fillInactive. fillActive prints the DIN 4108-2 verdict and degree hours that the
 * output manager stored. fillInactive computes the degree hours itself from the room state series,
 * above a fixed reference. The static helpers are public, so the temperature chart draws the same
 * reference line.
 */
#include "ReportFrameResultsOverTemperature.h"

#include <algorithm>
#include <cmath>

#include <QtExt_Table.h>

#include <RM_CaldoryneModelInterface.h>

#include "Report.h"
#include "ReportSettings.h"

namespace {

// Both fill methods compare the run's hours with this value, allowing half an hour either way.
const int HOURS_PER_YEAR = 8760;

/*! Reference of the degree hours without a DIN 4108-2 verification (C). */
const double USER_MODE_REFERENCE = 26;

/*! "%L1 %2" with a whole number of field width 4. */
QString valueText(double value, const QString & unit) {
	// Field width 4 pads short numbers: valueText(26, "&deg;C") gives "  26 &deg;C".
	return QString("%L1 %2").arg(value, 4, 'f', 0).arg(unit);
}

} // namespace


ReportFrameResultsOverTemperature::ReportFrameResultsOverTemperature(Report * report, QTextDocument * textDocument) :
	ReportFrameSectionBase(report, textDocument),
	m_title(newText()),
	m_subTitle(newText()),
	m_table(newTable()),
	m_humidity(newText()),
	m_startUp(newText())
{
}


double ReportFrameResultsOverTemperature::degreeHoursAbove(const std::vector<double> & timeDays,
														   const std::vector<double> & temperature, double limit)
{
	double hours = 0;
	// Only the common length is summed, so a shorter temperature series ends the sum early instead
	// of reading past its end.
	const size_t n = std::min(timeDays.size(), temperature.size());
	for (size_t i = 1; i < n; ++i) {
		// Uses the mean of the interval's two ends. Example: 27 and 29 C over 1/24 d with limit 26
		// give (28 - 26) * 1 h = 2 Kh. An interval whose mean is at or below the limit adds
		// nothing, even if one end lies above it.
		const double excess = 0.5 * (temperature[i - 1] + temperature[i]) - limit;
		if (excess > 0)
			hours += (timeDays[i] - timeDays[i - 1]) * 24 * excess;
	}
	return hours;
}


QString ReportFrameResultsOverTemperature::degreeHoursText(double hours, unsigned int limit) {
	const QString whole = QString("%L1").arg(hours, 4, 'f', 0);
	// 1200.4 would read "1200 > 1200"
	if (whole.trimmed() == QString("%L1").arg(limit) && hours != limit)
		return QString("%L1").arg(hours, 4, 'f', 1);
	return whole;
}


double ReportFrameResultsOverTemperature::referenceTemperature(const RM::DIN4108_2Assessment & din) {
	return din.m_active ? din.referenceTemperature() : USER_MODE_REFERENCE;
}


double ReportFrameResultsOverTemperature::coveredDays(const std::vector<double> & timeDays) {
	// Fewer than two outputs span no time, and returning early keeps back() and front() off an
	// empty vector.
	if (timeDays.size() < 2)
		return 0;
	return timeDays.back() - timeDays.front();
}


void ReportFrameResultsOverTemperature::layoutBlocks() {
	placeText(m_title, heading(tr("Results")), frameSpacing());
	if (!project()->m_outputManager.m_resultsPresent) {
		// a former run's or no values at all would read as a verdict
		placeText(m_subTitle, paragraph(tr("No simulation results available.")), headingSpacing());
		return;
	}
	const RM::DIN4108_2Assessment & din = room().m_din4108_2Assessment;
	if (din.m_active)
		placeText(m_subTitle, subHeading(QString("%1 - %2").arg(tr("Verification according DIN 4108-2 2013 8.4.1"))
				  .arg(din.m_residential ? tr("residential building") : tr("non residential building"))), headingSpacing());
	else
		placeText(m_subTitle, subHeading(tr("Over-temperature hours")), headingSpacing());

	const ReportSettings & settings = ReportSettings::instance();
	// Each +2K or +4K row the settings ask for adds a row. The assessed layout uses rows 0 to 3
	// before these, the unassessed one rows 0 to 2.
	const int extra = (settings.m_overTemperatureHoursP2 ? 1 : 0) + (settings.m_overTemperatureHoursP4 ? 1 : 0);
	const int rows = 3 + (din.m_active ? 1 : 0) + extra;
	// The boxed block is the last 1 + extra rows: from the verdict row 3 when assessed, from the
	// degree hours row 2 otherwise. Example: assessed with both extras gives rows 6, boxed 3, rows
	// 3 to 5.
	const int boxed = 1 + extra;
	setupInfoTable(m_table, 3, rows, false);
	// Joins columns 1 and 2 of row 2, so the bold degree hours that fillInactive writes there can
	// also use the unit column's width.
	m_table->mergeCells(1, 2, 2, 1);
	const int border = int(report()->m_tableOuterBorderWidth);
	m_table->setBorderRect(0, 2, rows - boxed, rows - 1, border);
	// With extra rows, a bottom border under the first boxed row separates the main result from
	// the +2K and +4K rows.
	if (boxed > 1) {
		for (int c = 0; c < 3; ++c)
			m_table->cell(c, rows - boxed).setBorderWidth(QtExt::TableCell::BottomBorder, border);
	}
	if (din.m_active)
		fillActive();
	else
		fillInactive();
	placeTable(m_table, spacing(report()->m_subHeadingSpacing));
	// the model has no condensation: hours above saturation, as the window tells them
	const QString humidity = project()->m_outputManager.supersaturationNotice();
	if (!humidity.isEmpty())
		placeText(m_humidity, paragraph(humidity + " " + tr("The results of these hours are not reliable.")),
				  headingSpacing());
	// the start from the initial temperature, held in the degree hours and the temperatures
	const QString startUp = project()->m_outputManager.startUpNotice();
	if (!startUp.isEmpty())
		placeText(m_startUp, paragraph(startUp), headingSpacing());
}


void ReportFrameResultsOverTemperature::fillActive() {
	const RM::DIN4108_2Assessment & din = room().m_din4108_2Assessment;
	const RM::OutputManager & om = project()->m_outputManager;
	const ReportSettings & settings = ReportSettings::instance();

	// the hours the evaluation took (the last year of a longer run), as the log and summary say
	const double hours = om.m_din4108_2AssessedHours;
	// Allows half an hour: 8759.5 h counts as a year, 8759 h does not.
	const bool wholeYear = hours >= HOURS_PER_YEAR - 0.5;
	// the using hours belong to a verdict; without one they would read as one
	if (wholeYear) {
		m_table->setCellText(0, 0, tr("Related to using hours"));
		m_table->setCellText(1, 0, valueText(din.occupancyHours(), "h"));
	}
	else
		m_table->setCellText(0, 0, " ");
	m_table->setCellText(0, 1, tr("Related to operative room temperature"));
	m_table->setCellText(1, 1, valueText(din.referenceTemperature(), "&deg;C"));
	const char * const letters[] = { "A", "B", "C" };
	// Only index 0 to 2 picks a letter. Any other value leaves the cell empty rather than reading
	// outside letters.
	if (din.m_climateRegion >= 0 && din.m_climateRegion <= 2)
		m_table->setCellText(2, 1, tr("(Region %1)").arg(letters[din.m_climateRegion]));
	m_table->setCellText(0, 2, " ");

	m_table->cell(0, 3).setMarginLeft(5);
	// the limit holds for a year: the degree hours of a shorter run prove nothing
	if (!wholeYear) {
		m_table->setCellText(0, 3, tr("<b><font color=\"red\">No verification: the run covers %L1 h, "
									  "the assessment needs the %L2 h of a year.</font></b>")
							 .arg(hours, 0, 'f', 0).arg(HOURS_PER_YEAR));
		m_table->setCellText(1, 3, QString("<b>%1</b>").arg(valueText(om.m_overTemperatureHours, "Kh")));
	}
	else {
		const bool passed = om.m_din4108_2VerificationPassed;
		QString verdict = passed ? tr("<b>Verification fullfilled.</b>")
								 : tr("<b><font color=\"red\">Verification failed!</font></b>");
		// Hours spanned by the stored time series. If these exceed the assessed hours by more than
		// half an hour, the run was longer than the evaluated year, for example 17520 h, and the
		// verdict says so.
		const double runHours = 24*coveredDays(om.m_roomStateSeries[RM::OutputManager::RS_Time]);
		if (runHours > hours + 0.5)
			verdict += "<br>" + tr("Last year of the run of %L1 h").arg(runHours, 0, 'f', 0);
		m_table->setCellText(0, 3, verdict);
		// The sign comes from the stored pass flag, not from comparing the printed numbers.
		// degreeHoursText keeps the value from reading equal to the limit beside it.
		m_table->setCellText(1, 3, QString("<b>%1 %2 %L3 %4</b>")
							 .arg(degreeHoursText(om.m_overTemperatureHours, din.overTemperatureLimit()))
							 .arg(passed ? "&le;" : "&gt;").arg(din.overTemperatureLimit()).arg("Kh/a"));
	}
	// The extra rows are per year only when the evaluation covered a whole year.
	const char * const unit = wholeYear ? "Kh/a" : "Kh";
	// The extra rows follow the verdict row 3. row advances only after the +2K row, so the +4K row
	// lands in row 4 or 5.
	int row = 4;
	if (settings.m_overTemperatureHoursP2) {
		m_table->cell(0, row).setMarginLeft(5);
		m_table->setCellText(0, row, tr("Related to operative room temperature + 2K"));
		m_table->setCellText(1, row, valueText(om.m_overTemperatureHoursP2, unit));
		++row;
	}
	if (settings.m_overTemperatureHoursP4) {
		m_table->cell(0, row).setMarginLeft(5);
		m_table->setCellText(0, row, tr("Related to operative room temperature + 4K"));
		m_table->setCellText(1, row, valueText(om.m_overTemperatureHoursP4, unit));
	}
}


void ReportFrameResultsOverTemperature::fillInactive() {
	typedef RM::OutputManager OM;
	const OM & om = project()->m_outputManager;
	const ReportSettings & settings = ReportSettings::instance();
	// the temperature chart draws the same reference
	const double reference = referenceTemperature(room().m_din4108_2Assessment);
	const std::vector<double> & time = om.m_roomStateSeries[OM::RS_Time];
	const std::vector<double> & operative = om.m_roomStateSeries[OM::RS_OperativeTemperature];
	// degree hours per year for a run of a year only; another run gives those of its hours
	const double hours = 24*coveredDays(time);
	const bool year = std::fabs(hours - HOURS_PER_YEAR) < 0.5;
	const char * const unit = year ? "Kh/a" : "Kh";
	// A run whose stored series spans 4380 h, for example, prints Kh and this note in row 0. A run
	// spanning 8760 h prints Kh/a and a blank cell.
	if (year)
		m_table->setCellText(0, 0, " ");
	else
		m_table->setCellText(0, 0, tr("The run covers %L1 h, not the %L2 h of a year.")
							 .arg(hours, 0, 'f', 0).arg(HOURS_PER_YEAR));
	m_table->setCellText(0, 1, tr("Related to operative room temperature"));
	m_table->setCellText(1, 1, valueText(reference, "&deg;C"));
	m_table->setCellText(0, 2, tr("Overtemperature hours"));
	// Computed here from the stored series over whatever hours the run covers, not taken from the
	// output manager's assessed totals.
	m_table->setCellText(1, 2, "<b>" + valueText(degreeHoursAbove(time, operative, reference), unit) + "</b>");
	// There is no verdict row here, so the extra rows follow row 2 directly.
	int row = 3;
	if (settings.m_overTemperatureHoursP2) {
		m_table->cell(0, row).setMarginLeft(5);
		m_table->setCellText(0, row, tr("Related to operative room temperature + 2K"));
		// Each extra row is a separate pass over the series, against the same reference raised by
		// 2 K or 4 K.
		m_table->setCellText(1, row, valueText(degreeHoursAbove(time, operative, reference + 2), unit));
		++row;
	}
	if (settings.m_overTemperatureHoursP4) {
		m_table->cell(0, row).setMarginLeft(5);
		m_table->setCellText(0, row, tr("Related to operative room temperature + 4K"));
		m_table->setCellText(1, row, valueText(degreeHoursAbove(time, operative, reference + 4), unit));
	}
}
