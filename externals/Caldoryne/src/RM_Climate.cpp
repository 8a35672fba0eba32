/*
 * Keeps the catalogue of climate files found in a built-in and a user directory, and loads one of
 * them for the room model. parseClimateDataDir() stores both directories and fills m_descriptions
 * through addDirectory(). loadClimateData() resolves a key with the user directory tried first,
 * has the solar radiation model's loader read the file, replaces the key's record with the header
 * that was read and derives a daily running mean of the outdoor temperature. setTime() then moves
 * the loader and the sun position using the loader's start year.
 */
#include "RM_Climate.h"

#include <exception>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <BVX_Exception.h>
#include <BVX_LinearSpline.h>
#include <BVX_MessageHandler.h>
#include <BVX_Time.h>

#include <CLM_ClimateDataLoader.h>

#include "RM_Physics.h"

namespace RM {

namespace {

using BVX::HOURS_PER_YEAR;

/*! Weight of the previous day in the running mean outdoor temperature. */
const double RUNNING_MEAN_WEIGHT = 0.8;

/*! Hourly air temperatures (C) of the first year of the loaded data, value h belonging to
	the end of hour h+1; empty when the data cannot give them. */
std::vector<double> hourlyAirTemperatures(const ClimateDataLoader & loader) {
	// There are two layouts. Without time points the values count as consecutive hours, so only
	// the first HOURS_PER_YEAR are kept. With time points, both vectors must pair up one to one.
	const std::vector<double> & temps = loader.m_data[ClimateDataLoader::Temperature];
	if (loader.m_dataTimePoints.empty()) {
		if (temps.size() < HOURS_PER_YEAR)
			return std::vector<double>();
		return std::vector<double>(temps.begin(), temps.begin() + HOURS_PER_YEAR);
	}
	// time-stamped data: interpolate linearly at the end of every hour
	if (temps.size() != loader.m_dataTimePoints.size() || temps.size() < 2)
		return std::vector<double>();
	BVX::LinearSpline spl;
	// Constant extrapolation holds the first or last value for hours outside the time points, so a
	// series that covers only part of the year still yields every hour.
	spl.m_extrapolationMethod = BVX::LinearSpline::EM_Constant;
	// Any std::exception from setValues() gives an empty result, so callers see only one kind of
	// failure.
	try {
		spl.setValues(loader.m_dataTimePoints, temps);
	}
	catch (std::exception &) {
		return std::vector<double>();
	}
	if (!spl.valid())
		return std::vector<double>();
	std::vector<double> hourly(HOURS_PER_YEAR);
	for (unsigned int h = 0; h < HOURS_PER_YEAR; ++h)
		hourly[h] = spl.value((h + 1) * 3600.0);
	return hourly;
}

} // namespace


Climate::Climate() :
	m_moistureBalanceEnabled(false),
	m_t(0)
{
}


void Climate::parseClimateDataDir(const QString & baseDir, const QString & userDir) {
	const char * const FUNC_ID = "[Climate::parseClimateDataDir]";
	BVX::BVX_Message(BVX::FormatText("Parsing climate base directory '%1'.\n").arg(baseDir.toStdString()),
					 BVX::MSG_PROGRESS, FUNC_ID, 1);
	m_baseClimateDir = baseDir;
	m_userClimateDir = userDir;
	// Clearing before both scans means the catalogue holds only what the two directories contain
	// now. The user scan runs second, so its keys overwrite equal built-in keys.
	m_descriptions.clear();
	addDirectory(baseDir);

	if (userDir.isEmpty())
		return;
	// A failed creation only produces a warning. The scan below then finds no directory and adds
	// nothing.
	if (!QDir(userDir).exists() && !QDir().mkpath(userDir))
		BVX::BVX_Message(BVX::FormatText("Cannot create user climate data directory '%1'.").arg(userDir.toStdString()),
						 BVX::MSG_WARNING, FUNC_ID, 1);
	BVX::BVX_Message(BVX::FormatText("Parsing user climate data directory '%1'.\n").arg(userDir.toStdString()),
					 BVX::MSG_PROGRESS, FUNC_ID, 1);
	addDirectory(userDir);
}


void Climate::refreshCatalogue() {
	// never parsed: an empty name would scan the working folder
	if (m_baseClimateDir.isEmpty() && m_userClimateDir.isEmpty())
		return;
	// Reuses the stored directories, so this also clears and rebuilds m_descriptions.
	parseClimateDataDir(m_baseClimateDir, m_userClimateDir);
}


void Climate::addDirectory(const QString & dir) {
	QMap<QString, ClimateLocationData> found;
	// gatherClimateLocationInfo() keys records by absolute path. The loop rekeys each one relative
	// to dir, so '<dir>/Europe/x.c6b' becomes 'Europe/x.c6b', which resolvePath() later joins back
	// to a directory.
	ClimateLocationData::gatherClimateLocationInfo(dir, dir, found);
	const QDir root(dir);
	for (QMap<QString, ClimateLocationData>::const_iterator it = found.constBegin(); it != found.constEnd(); ++it)
		m_descriptions[root.relativeFilePath(it.key())] = it.value();
}


QString Climate::resolvePath(const QString & climateDataFile) const {
	return resolveClimateFile(m_baseClimateDir, m_userClimateDir, climateDataFile);
}


QString Climate::resolveClimateFile(const QString & baseDir, const QString & userDir, const QString & climateDataFile) {
	// an empty directory name would resolve against the working directory
	if (!userDir.isEmpty()) {
		// Example: key 'Europe/x.c6b' with a user copy returns '<userDir>/Europe/x.c6b'. Without
		// one it returns '<baseDir>/Europe/x.c6b', whether or not that file exists.
		const QString userPath = QDir(userDir).absoluteFilePath(climateDataFile);
		if (QFileInfo::exists(userPath))
			return userPath;
	}
	if (baseDir.isEmpty())
		return climateDataFile;
	return QDir(baseDir).absoluteFilePath(climateDataFile);
}


QString Climate::unreadableReason(const QString & climateDataFile) const {
	// a relative name below the climate directories, or an absolute one
	const QString path = QFileInfo(climateDataFile).isAbsolute() ? climateDataFile : resolvePath(climateDataFile);
	const QFileInfo info(path);
	// A missing file also gives an empty result, so an empty string alone does not mean the file
	// reads.
	if (!info.exists())
		return QString();
	// the loader opens the file once, without waiting for a pipe, and tells why it cannot read it
	try {
		ClimateDataLoader loader;
		// Only BVX::Exception is turned into a reason; a read that succeeds also returns an empty
		// string.
		loader.readClimateData(path.toStdString(), true);
	}
	catch (BVX::Exception & ex) {
		return QString::fromStdString(ex.msgStack());
	}
	return QString();
}


bool Climate::loadClimateData(const QString & climateDataFile, QString * reason) {
	const char * const FUNC_ID = "[Climate::loadClimateData]";
	// An uncatalogued key is only logged; the file is still resolved and read.
	if (!m_descriptions.contains(climateDataFile))
		BVX::BVX_Message(BVX::FormatText("Expected climate data path '%1' in list of climate data files.")
						 .arg(climateDataFile.toStdString()), BVX::MSG_ERROR, FUNC_ID, -1);

	// This is reset before reading, so after a failed load, or data that yields no hourly
	// temperatures, every hour holds T_KELVIN.
	m_runningMeanTemperature.assign(HOURS_PER_YEAR, T_KELVIN);
	const QString path = resolvePath(climateDataFile);
	BVX::BVX_Message(BVX::FormatText("Reading climate data [%2] from file '%1'\n")
					 .arg(path.toStdString()).arg(climateDataFile.toStdString()), BVX::MSG_PROGRESS, FUNC_ID, 1);
	try {
		m_solarRadiationModel.m_climateDataLoader.readClimateData(path.toStdString(), false);
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		if (reason != nullptr) {
			QStringList lines;
			// Messages keep their stored order, each trimmed and on its own line.
			for (const auto & m : ex.messages())
				lines << QString::fromStdString(m.m_what).trimmed();
			*reason = lines.join('\n');
		}
		m_currentClimateDataFile.clear();
		return false;
	}
	catch (std::exception & ex) {
		BVX::BVX_Message(ex.what(), BVX::MSG_ERROR, FUNC_ID, -1);
		if (reason != nullptr)
			*reason = QString::fromLocal8Bit(ex.what());
		m_currentClimateDataFile.clear();
		return false;
	}
	m_currentClimateDataFile = climateDataFile;
	// the location is that of the data read, also where the file was replaced since the scan
	if (m_descriptions.contains(climateDataFile))
		m_descriptions[climateDataFile] = ClimateLocationData::ofHeader(m_solarRadiationModel.m_climateDataLoader,
																		 climateDataFile);
	// Runs only after a successful read, because it takes its temperatures from the loader filled
	// above.
	computeRunningMean();
	return true;
}


void Climate::computeRunningMean() {
	const std::vector<double> temps = hourlyAirTemperatures(m_solarRadiationModel.m_climateDataLoader);
	if (temps.empty())
		return;
	double dayValue = 0;
	// 365 days of 24 hours use exactly the HOURS_PER_YEAR values. Day 0 starts from its own mean;
	// each later day keeps 80 % of the previous value and adds 20 % of its own mean. Example:
	// daily means of 283.15 K and then 288.15 K give 283.15 K and then 0.8*283.15 + 0.2*288.15 =
	// 284.15 K.
	for (unsigned int d = 0; d < 365; ++d) {
		double sum = 0;
		for (unsigned int h = 0; h < 24; ++h)
			sum += temps[24 * d + h];
		const double mean = sum / 24 + T_KELVIN;
		if (d == 0)
			dayValue = mean;
		else
			dayValue = RUNNING_MEAN_WEIGHT * dayValue + (1 - RUNNING_MEAN_WEIGHT) * mean;
		// Every hour of day d holds the value reached for day d, which already includes that day's
		// own mean.
		for (unsigned int h = 0; h < 24; ++h)
			m_runningMeanTemperature[24 * d + h] = dayValue;
	}
}


QStringList Climate::climateDataFiles() const {
	return m_descriptions.keys();
}


QString Climate::climateDescription(const QString & climateDataFile, const QString & langId) const {
	Q_ASSERT(m_descriptions.contains(climateDataFile));
	QMap<QString, ClimateLocationData>::const_iterator it = m_descriptions.constFind(climateDataFile);
	// A missing key also returns empty; only the assertion reports it, and only in debug builds.
	if (it == m_descriptions.constEnd() || it->m_descriptions.empty())
		return QString();
	const std::vector<std::pair<QString, QString> > & labels = it->m_descriptions;
	QString english;
	bool haveEnglish = false;
	// An exact langId match returns at once. Otherwise the last 'en' label seen is kept as the
	// fallback. Example: labels de and en with langId 'fr' give the en label; labels de only give
	// the de label.
	for (const std::pair<QString, QString> & l : labels) {
		if (l.first == langId)
			return l.second;
		if (l.first == "en") {
			english = l.second;
			haveEnglish = true;
		}
	}
	return haveEnglish ? english : labels.front().second;
}


const ClimateLocationData * Climate::locationData(const QString & climateDataFile) const {
	QMap<QString, ClimateLocationData>::const_iterator it = m_descriptions.constFind(climateDataFile);
	if (it == m_descriptions.constEnd())
		return nullptr;
	// The pointer points into m_descriptions. parseClimateDataDir() or refreshCatalogue() clears
	// the map and ends its validity, and loadClimateData() may overwrite the record it points to.
	return &it.value();
}


void Climate::setTime(double t) {
	m_t = t;
	// The loader's start year is passed with t, so the solar model works in the year the loaded
	// data begins in.
	m_solarRadiationModel.setTime(m_solarRadiationModel.m_climateDataLoader.m_startYear, t);
}

} // namespace RM
