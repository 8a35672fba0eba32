#include "ReportFrameFixedTemperatureComponents.h"

#include <algorithm>

#include <BVX_LinearSpline.h>

#include <RM_CaldoryneModelInterface.h>

ReportFrameFixedTemperatureComponents::ReportFrameFixedTemperatureComponents(Report * report, QTextDocument * textDocument) :
	ReportFrameComponentsBase(report, textDocument)
{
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
					.arg(series->x().front()/3600, 0, 'f', 0).arg(series->x().back()/3600, 0, 'f', 0);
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
