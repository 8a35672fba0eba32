#include "ReportFrameClimate.h"

#include <vector>
#include <utility>

#include <BVX_MultiLanguageString.h>
#include <QtExt_LanguageHandler.h>
#include <QtExt_Table.h>

#include <RM_CaldoryneModelInterface.h>

namespace {

/*! The text for a language of a multi-language string, else the raw text. */
QString localized(const QString & raw, const QString & langId) {
	const BVX::MultiLanguageString mls(raw.toStdString());
	if (!mls.languages().empty()) {
		const std::string s = mls.string(langId.toStdString());
		if (!s.empty())
			return QString::fromStdString(s);
	}
	return raw;
}

} // namespace


ReportFrameClimate::ReportFrameClimate(Report * report, QTextDocument * textDocument) :
	ReportFrameSectionBase(report, textDocument),
	m_title(newText()),
	m_table(newTable())
{
}


QString ReportFrameClimate::climateLocation(const RM::Climate & climate, const QString & climateDataFile,
											const QString & langId)
{
	const RM::ClimateLocationData * loc = climate.locationData(climateDataFile);
	if (loc == nullptr)
		return QString();
	if (loc->m_city.trimmed().isEmpty())
		return climate.climateDescription(climateDataFile, langId);
	QString text = localized(loc->m_city, langId);
	const QString country = localized(loc->m_country, langId);
	if (!country.trimmed().isEmpty())
		text += ", " + country;
	if (!loc->m_source.trimmed().isEmpty())
		text += " (" + loc->m_source.trimmed() + ")";
	return text;
}


void ReportFrameClimate::layoutBlocks() {
	const RM::Room & r = room();
	const RM::DIN4108_2Assessment & din = r.m_din4108_2Assessment;
	std::vector<std::pair<QString, QString>> rows;
	const QString & location = r.m_projectInformation.m_location;
	if (!location.trimmed().isEmpty())
		rows.emplace_back(tr("Location:"), location.toHtmlEscaped());
	// the climate the run read, in every mode: the model's own catalogue names its location
	const QString climate = climateLocation(project()->m_climate, r.m_climateDataPath, QtExt::LanguageHandler::langId());
	if (!climate.isEmpty())
		rows.emplace_back(tr("Climate Data:"), climate.toHtmlEscaped());
	// a path may break after its separators and the underscores of its file name (a zero-width
	// space): one word ("DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.c6b" is 150 mm wide at
	// 16 pt), it would set the least width of the page
	QString path = r.m_climateDataPath.toHtmlEscaped();
	for (const QChar c : { QChar('/'), QChar('\\'), QChar('_') })
		path.replace(c, QString(c) + QChar(0x200B));
	rows.emplace_back(tr("Climate data file:"), path);
	// the region belongs to the verification only: without one the stored region judged nothing
	if (din.m_active) {
		QString regionText;
		switch (din.m_climateRegion) {
			case 0 : regionText = tr("A (TRY 2011 Zone 2)"); break;
			case 1 : regionText = tr("B (TRY 2011 Zone 4)"); break;
			case 2 : regionText = tr("C (TRY 2011 Zone 12)"); break;
			default : regionText = tr("Other region"); break;
		}
		rows.emplace_back(tr("Summer Climate Region according DIN 4108-2 8.1:"), regionText);
	}
	rows.emplace_back(tr("Albedo:"), QString("%L1").arg(r.m_albedo, 0, 'f', 2));

	placeText(m_title, heading(tr("Climate")), frameSpacing());
	setupInfoTable(m_table, 2, int(rows.size()), true);
	for (size_t i = 0; i < rows.size(); ++i) {
		m_table->setCellText(0, int(i), rows[i].first);
		m_table->setCellText(1, int(i), rows[i].second);
		m_table->cell(1, int(i)).setAlignment(Qt::AlignRight);
		// the location the user typed breaks inside rather than refuse every page
		if (i == 0 && !location.trimmed().isEmpty())
			m_table->cell(1, int(i)).setWordsMayBreak(true);
	}
	placeTable(m_table, headingSpacing());
}
