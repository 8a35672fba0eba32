// The time the report preview takes to answer a font size or a page that cannot hold the
// report: the refusal with its advice (each change it names laid out first), as the user waits
// for it after choosing the size or the page. The bundled examples and the three-day office
// after a three-day run (with the temperature chart), and a 42-surface project; for each the
// time of a page that fits beside it.
// Usage: bench_report_refusal [repeats]   (run with QT_QPA_PLATFORM=offscreen)
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <BVX_PlatformFiles.h>
#include <QtExt_TextFrameInformations.h>
#include <QtExt_WholeFileWriter.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>

#include "ProjectRun.h"
#include "ReportPreview.h"

namespace {

/*! A project with a three-day run written into dir; null when the run failed. */
std::unique_ptr<ProjectRun> shortRun(const QString & source, const QString & dir, RM::Database & db, std::ostringstream & summary) {
	std::string content;
	if (!BVX::read_input_file(source.toStdString(), 64 * 1024 * 1024, content).empty())
		return nullptr;
	QString xml = QString::fromStdString(content);
	xml.remove(QRegularExpression("<SimulationEndTime>[^<]*</SimulationEndTime>"));
	xml.replace("<SimulationParameters>", "<SimulationParameters>\n<SimulationEndTime>259200</SimulationEndTime>");
	ProjectRun::Settings settings;
	settings.m_projectFile = dir + "/" + QFileInfo(source).fileName();
	if (!QtExt::WholeFileWriter::writeFile(settings.m_projectFile, xml.toUtf8()))
		return nullptr;
	settings.m_runDirectory = dir + "/run-" + QFileInfo(source).baseName();
	settings.m_writeResults = false;
	settings.m_summary = &summary;
	std::unique_ptr<ProjectRun> run(new ProjectRun(settings, db));
	if (run->execute() != ProjectRun::Success)
		return nullptr;
	return run;
}

struct Setup {
	const char *			m_name;
	QPageSize::PageSizeId	m_paper;
	int						m_pt;
};

/*! Milliseconds from choosing the size on the page until the preview shows its answer
	(the best of the repeats, each with nothing measured before); refused: whether it was a
	refusal. */
qint64 answerTime(ReportPreview & preview, const Setup & s, int repeats, bool & refused) {
	QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
	qint64 best = -1;
	for (int r = 0; r < repeats; ++r) {
		// from a size that fits, so that every choice lays the report out anew
		sizes->setCurrentIndex(sizes->findData(8));
		preview.printer()->setPageLayout(QPageLayout(QPageSize(s.m_paper), QPageLayout::Portrait,
													 QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
		preview.updatePreview();
		// as the first time the user chooses it: no text measured at the size before
		QtExt::TextFrameInformations::clearMeasures();
		QElapsedTimer timer;
		timer.start();
		sizes->setCurrentIndex(sizes->findData(s.m_pt));
		const qint64 ms = timer.elapsed();
		best = best < 0 ? ms : std::min(best, ms);
		refused = !preview.pageRefusal().isEmpty();
	}
	return best;
}

void measure(const char * name, const RM::CaldoryneModelInterface * model, const RM::Database & db, int repeats) {
	ReportPreview preview(model, &db);
	preview.findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
	const Setup setups[] = {
		{ "A4 portrait 20 mm, 12 pt", QPageSize::A4, 12 },
		{ "A4 portrait 20 mm, 24 pt", QPageSize::A4, 24 },
		{ "A4 portrait 20 mm, 72 pt", QPageSize::A4, 72 },
		{ "A6 portrait 20 mm, 72 pt", QPageSize::A6, 72 },
	};
	for (const Setup & s : setups) {
		bool refused = false;
		const qint64 ms = answerTime(preview, s, repeats, refused);
		std::cout << std::left << std::setw(28) << name << std::setw(28) << s.m_name << std::right << std::setw(7) << ms
				  << " ms  " << (refused ? "refused" : "printed") << std::endl;
	}
}

} // namespace


int main(int argc, char * argv[]) {
	QApplication app(argc, argv);
	const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
	QTemporaryDir dir;
	RM::Database db;
	db.setDirectories(QString(CALDORYNE_SOURCE_DIR) + "/resources", dir.filePath("userdb"));
	RM::UserDatabaseFiles(db).read();
	std::ostringstream summary;

	const struct { const char * m_name; const char * m_file; } projects[] = {
		{ "DefaultRoom", "/resources/examples/DefaultRoom.rmxml" },
		{ "Office_SouthFacade", "/resources/examples/Office_SouthFacade.rmxml" },
		{ "Office_ThreeDays", "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml" },
	};
	std::vector<std::unique_ptr<ProjectRun>> runs;
	for (const auto & p : projects) {
		runs.push_back(shortRun(QString(CALDORYNE_SOURCE_DIR) + p.m_file, dir.path(), db, summary));
		if (runs.back() == nullptr) {
			std::cerr << "Run of " << p.m_name << " failed." << std::endl;
			return 1;
		}
		measure(p.m_name, runs.back()->model(), db, repeats);
	}
	// 42 surfaces: the office's walls repeated, their construction types in turn
	RM::CaldoryneModelInterface large;
	large.m_room = runs[1]->model()->m_room;
	const std::vector<RM::RoomConstruction> walls = large.m_room.m_constructions;
	large.m_room.m_constructions.clear();
	for (size_t i = 0; i < 42; ++i)
		large.m_room.m_constructions.push_back(walls[i % walls.size()]);
	large.m_constructions = large.m_room.m_constructions;
	measure("42 surfaces", &large, db, repeats);
	return 0;
}
