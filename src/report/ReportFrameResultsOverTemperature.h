#ifndef ReportFrameResultsOverTemperatureH
#define ReportFrameResultsOverTemperatureH

#include <vector>

#include <QCoreApplication>

#include "ReportFrameSectionBase.h"

namespace RM {
	class DIN4108_2Assessment;
}

/*! Report section "Results": the summer heat protection verdict after DIN 4108-2 (2013,
	8.4.1) with reference values and degree hours against their limit; without an active
	assessment the degree hours above 26 C; below them the hours above 100 % relative humidity
	where the run had any. Without results of a run: one line saying so.
*/
class ReportFrameResultsOverTemperature : public ReportFrameSectionBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameResultsOverTemperature)
public:
	ReportFrameResultsOverTemperature(Report * report, QTextDocument * textDocument);

	/*! Degree hours in Kh above a limit (C): per interval of the time series (d) the mean
		of its two temperatures (C) above the limit, times its length in hours. */
	static double degreeHoursAbove(const std::vector<double> & timeDays, const std::vector<double> & temperature,
								   double limit);

	/*! Degree hours as printed beside their limit: whole numbers, one decimal where the
		whole number would read equal to a limit it differs from. */
	static QString degreeHoursText(double hours, unsigned int limit);

	/*! Operative room temperature (C) the degree hours are counted above: the reference of the
		climate region for a DIN 4108-2 verification, else a fixed 26 C (the region is a rule of
		the verification; a run without one may have used any climate). */
	static double referenceTemperature(const RM::DIN4108_2Assessment & din);

	/*! Days between the first and the last output of a time series (d); 0 for fewer than two. */
	static double coveredDays(const std::vector<double> & timeDays);

protected:
	void layoutBlocks() override;

private:
	void fillActive();
	void fillInactive();

	QtExt::TextFrame *	m_title;
	QtExt::TextFrame *	m_subTitle;
	QtExt::Table *		m_table;
	/*! Hours of the run above 100 % relative humidity, when there are any. */
	QtExt::TextFrame *	m_humidity;
	/*! That the results hold the start from the initial temperature (a run of one year). */
	QtExt::TextFrame *	m_startUp;
};

#endif // ReportFrameResultsOverTemperatureH
