#include "ReportFrameFixedTemperatureComponents.h"

#include <algorithm>

#include <BVX_LinearSpline.h>

#include <BVX_Time.h>
#include <RM_CaldoryneModelInterface.h>
#include <RM_SeriesCoverage.h>

ReportFrameFixedTemperatureComponents::ReportFrameFixedTemperatureComponents(Report * report, QTextDocument * textDocument) :
	ReportFrameComponentsBase(report, textDocument)
{
}


QString ReportFrameFixedTemperatureComponents::heldEnds(const BVX::LinearSpline & series) const {
	// the run's rule: an end the series does not reach within the hour next to it is held
	const RM::Room & run = room();
	const double runEnd = run.m_cyclicTwoYearSimulation ? 2*BVX::SECONDS_PER_YEAR : run.m_simulationEndTime;
	const RM::SeriesCoverage c(series.x(), std::min(runEnd, BVX::SECONDS_PER_YEAR));
	const QString first = QString("%L1").arg(series.y().front() - 273.15, 0, 'f', 1);
	const QString last = QString("%L1").arg(series.y().back() - 273.15, 0, 'f', 1);
	if (c.m_heldUntil >= 0 && c.m_heldFrom >= 0)
		return tr("; the run held its first value (%1 %3C) before and its last value (%2 %3C) after these hours")
				.arg(first, last, QString::fromUtf8("°"));
	if (c.m_heldUntil >= 0)
		return tr("; the run held its first value (%1 %2C) before these hours").arg(first, QString::fromUtf8("°"));
	if (c.m_heldFrom >= 0)
		return tr("; the run held its last value (%1 %2C) after these hours").arg(last, QString::fromUtf8("°"));
	return QString();
}


void ReportFrameFixedTemperatureComponents::layoutBlocks() {
	std::vector<Row> rows;
	for (const auto & s : surfaces(RM::RoomConstruction::FixedTemperature)) {
		const RM::RoomConstruction & rc = *s.second;
		QString name = constructionName(rc.m_constructionId);
		Cell temperature = number(rc.m_zoneT - 273.15, 1);
		// a surface the run computed against a zone series: the series and what it spans, not the
		// single temperature the run did not use
		const BVX::LinearSpline * series = zoneSeries(s.first);
		if (series != nullptr) {
			const std::vector<double> & T = series->y();
			const auto range = std::minmax_element(T.begin(), T.end());
			temperature = Cell{ QString("%L1 .. %L2").arg(*range.first - 273.15, 0, 'f', 1)
									.arg(*range.second - 273.15, 0, 'f', 1), Qt::AlignRight };
			name += "<br>" + tr("Zone temperature series '%1', hours %L2 to %L3")
					.arg(QString::fromStdString(rc.m_zoneTCCD.str()).toHtmlEscaped())
					.arg(series->x().front()/3600, 0, 'f', 0).arg(series->x().back()/3600, 0, 'f', 0)
					+ heldEnds(*series);
		}
		else if (rc.m_zoneTCCD.isValid()) {
			// before a run: the series the run will read, of which nothing is known yet
			temperature = missing();
			name += "<br>" + tr("Zone temperature series '%1'").arg(QString::fromStdString(rc.m_zoneTCCD.str()).toHtmlEscaped());
		}
		// a window area on such a surface is simulated as wall
		rows.push_back(Row{ centred(QString::number(s.first)), text(name), number(rc.m_AW + rc.m_AF, 2), temperature,
							number(rc.m_R_ui, 3), number(rc.outsideSurfaceResistance(), 3), uValue(rc) });
	}
	placeComponents(frameSpacing(), tr("Components to areas with fixed temperature"),
		{ tr("ID"), tr("Construction"), tr("A"), "T<sub>other</sub>", "R<sub>si</sub>", "R<sub>se</sub>", tr("U-Value") },
		{ QString(), QString(), "m<sup>2</sup>", QString("%1C").arg(QString::fromUtf8("°")), "m<sup>2</sup>K/W",
		  "m<sup>2</sup>K/W", "W/m<sup>2</sup>K" },
		rows, tr("No components"), 7, {
		tr("A - total wall area<br>"),
		tr("T<sub>other</sub> - temperature of the other side of the wall, or the range of the zone temperature "
		   "series named below the construction<br>"),
		tr("R<sub>si</sub> - surface resistance inside<br>"),
		tr("R<sub>se</sub> - surface resistance outside<br>"),
		tr("U-value - U-value of the wall with the surface resistances R<sub>si</sub> and R<sub>se</sub>, "
		   "as the calculation applies them") });
}
