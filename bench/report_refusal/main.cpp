// The time the report preview takes to answer a font size or a page that cannot hold the
// report: the refusal with its advice (each change it names laid out first), as the user waits
// for it after choosing the size or the page. The bundled examples and the three-day office
// after a three-day run (with the temperature chart), a 42-surface project and the three-day office
// with project remarks of 4,000, 8,000 and 20,000 characters (the remarks section switched on),
// with html remarks of 7,000, 15,000, 30,000 and 50,000 characters of every markup pasted (preformatted
// rows, tables nested three deep, wide images, 2,000-letter words, right-to-left text) and with
// four copies of a remark each followed by a 2,000-letter word or by tables nested three deep, and
// with a long preformatted paste in a table cell (2,000 short lines, a log of 50,000 characters, the
// lines in a table nested three deep), and with a window type, construction type or project name as
// long as a table cell prints it (590 letters) and as its field takes (32,767), of words and one word, these at the smallest and the largest size offered;
// for each the time of a page that fits beside it.
// Usage: bench_report_refusal [repeats [NAME]]   (run with QT_QPA_PLATFORM=offscreen; NAME: only
// the projects whose name contains it)
#include <algorithm>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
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
#include <QtExt_Table.h>
#include <QtExt_TextFrameInformations.h>
#include <QtExt_WholeFileWriter.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>

#include "ProjectRun.h"
#include "ReportPreview.h"
#include "ReportSettings.h"

namespace {

/*! A project with a three-day run written into dir (under the name given, else the source's);
	with a remark (html) in place of its description when one is given; null when the run failed. */
std::unique_ptr<ProjectRun> shortRun(const QString & source, const QString & dir, RM::Database & db, std::ostringstream & summary,
									 const QString & remark = QString(), const QString & name = QString()) {
	std::string content;
	if (!BVX::read_input_file(source.toStdString(), 64 * 1024 * 1024, content).empty())
		return nullptr;
	QString xml = QString::fromStdString(content);
	xml.remove(QRegularExpression("<SimulationEndTime>[^<]*</SimulationEndTime>"));
	xml.replace("<SimulationParameters>", "<SimulationParameters>\n<SimulationEndTime>259200</SimulationEndTime>");
	if (!remark.isEmpty())
		xml.replace(QRegularExpression("<Description>[^<]*</Description>"), "<Description>" + remark.toHtmlEscaped() + "</Description>");
	ProjectRun::Settings settings;
	settings.m_projectFile = dir + "/" + (name.isEmpty() ? QFileInfo(source).fileName() : name + ".rmxml");
	if (!QtExt::WholeFileWriter::writeFile(settings.m_projectFile, xml.toUtf8()))
		return nullptr;
	settings.m_runDirectory = dir + "/run-" + (name.isEmpty() ? QFileInfo(source).baseName() : name);
	settings.m_writeResults = false;
	settings.m_summary = &summary;
	std::unique_ptr<ProjectRun> run(new ProjectRun(settings, db));
	if (run->execute() != ProjectRun::Success)
		return nullptr;
	return run;
}

/*! A site report as users paste it into the remarks from a word processor: an opening paragraph,
	then the notes in a framed box (a table of one cell), paragraphs of sentences with readings,
	rooms and dates; chars characters of text in all. */
QString longRemark(int chars) {
	// (each with the day %1, the room or window %2 and a reading %3.%4)
	const QStringList sentences = {
		"On the site visit of %1 May the logger in room %2 read %3.%4 C at the inner surface of the south wall.",
		"Die Messung am %1. Juni am Fenster %2 ergab eine Oberflaechentemperatur von %3,%4 C bei geschlossenem Sonnenschutz.",
		"The tenant of room %2 reports that the afternoon sun heats the desk zone from about %1:30 on, up to %3.%4 C.",
		"Laut Hausverwaltung wurde die Lueftungsanlage in Haus %2 im Jahr 20%1 erneuert, der Zuluft-Sollwert steht auf %3,%4 C.",
		"Night ventilation through the tilted windows was not possible on %1 July because of the alarm in wing %2 (%3.%4 C at dawn).",
		"Die Verschattung in Raum %2 wird manuell bedient; am %1. August stand sie offen, die Raumluft erreichte %3,%4 C.",
		"Readings of the heat meter in week %1: %2%3 kWh, the supply temperature held at %3.%4 C."
	};
	QStringList paragraphs;
	int length = 0;
	for (int n = 0; length < chars; ) {
		QString paragraph;
		for (int k = 0; k < 6 && length + paragraph.size() < chars; ++k, ++n)
			paragraph += (k > 0 ? " " : "") + sentences[n % sentences.size()].arg(10 + n % 19).arg(n % 7 + 1).arg(19 + n % 9).arg(n % 10);
		paragraph.truncate(chars - length);
		length += paragraph.size();
		paragraphs << paragraph.toHtmlEscaped();
	}
	QString html = "<p>" + paragraphs.takeFirst() + "</p>";
	if (!paragraphs.isEmpty())
		html += "<table border=\"1\" cellpadding=\"4\" width=\"100%\"><tr><td><p>" + paragraphs.join("</p><p>") + "</p></td></tr></table>";
	return html;
}

/*! A remark as users paste it from other programs, about chars characters of html: paragraphs
	of the site report, rows of readings preformatted (as a code editor or a terminal gives them),
	tables nested three deep, an image wider than any page, a 2,000-letter word and a line of
	right-to-left text, in turn. */
QString richRemark(int chars) {
	const QString sentence = "The logger in room %1 read %2.%3 C at the inner surface of the south wall on %4 May. ";
	const QString arabic = QString::fromUtf8("\xd8\xaa\xd9\x82\xd8\xb1\xd9\x8a\xd8\xb1 \xd8\xa7\xd9\x84\xd8\xb2\xd9\x8a\xd8\xa7\xd8\xb1\xd8\xa9 ");
	QString html;
	for (int n = 0; html.size() < chars; ++n) {
		QString paragraph;
		for (int k = 0; k < 5; ++k)
			paragraph += sentence.arg(n % 7 + 1).arg(19 + n % 9).arg(k).arg(10 + n % 19);
		html += "<p>" + paragraph + "</p>";
		switch (n % 6) {
			case 0: html += QString("<pre>T%1=21.%2C  T%1b=22.%2C  p=1013 hPa</pre>").arg(n).arg(n % 10); break;
			case 1: html += QString("<p style=\"white-space:pre\">Zeile %1:    Messwert    %2,5 C</p>").arg(n).arg(20 + n % 5); break;
			case 2: html += QString("<table border=\"1\"><tr><td>Haus %1<table border=\"1\"><tr><td>Raum %2"
									"<table border=\"1\"><tr><td>Fenster %3</td><td>Sued</td></tr></table></td></tr></table>"
									"</td><td>Bemerkung</td></tr></table>").arg(n).arg(n + 1).arg(n + 2); break;
			case 3: html += QString("<p><img src=\"missing-photo-%1.png\" width=\"2400\" height=\"200\"/> Foto %1</p>").arg(n); break;
			case 4: html += "<p>" + QString(2000, QChar('a' + n % 26)) + "</p>"; break;
			default: html += "<p dir=\"rtl\">" + arabic.repeated(6) + "</p>"; break;
		}
	}
	return html;
}

/*! Four copies of a remark of some 600 words, each followed by a paragraph of a 2,000-letter
	word (words) or by tables nested three deep (tables). */
QString fourCopies(bool words) {
	QString remark;
	for (int i = 0; i < 600; ++i)
		remark += QString("Bemerkung%1 ").arg(i);
	const QString after = words ? "<p>" + QString(2000, QChar('x')) + "</p>"
								: "<table border=\"1\"><tr><td>eins zwei<table border=\"1\"><tr><td>drei vier"
								  "<table border=\"1\"><tr><td>innen fuenf sechs</td><td>sieben</td></tr></table>"
								  "</td></tr></table></td></tr></table>";
	return QString("<p>" + remark + "</p>" + after).repeated(4);
}

/*! A remark of a paragraph and a table whose cell holds a preformatted paste: 2,000 short lines
	(log: a logger's log of 50,000 characters), in a table nested three deep (nested). */
QString cellPaste(bool log, bool nested) {
	QString paste;
	for (int i = 0; log ? paste.size() < 50000 : i < 2000; ++i)
		paste += log ? QString("2026-05-14 %1:%2 logger3 T_in=21.%3 T_out=12.%4 RH=45 line%5\n").arg(i / 60 % 24, 2, 10, QChar('0'))
							   .arg(i % 60, 2, 10, QChar('0')).arg(i % 10).arg(i % 7).arg(i)
					 : QString("Zeile%1 21.%2 C\n").arg(i).arg(i % 10);
	QString table = "<table border=\"1\"><tr><td><pre>" + paste + "</pre></td><td>Messung</td></tr></table>";
	if (nested)
		table = "<table border=\"1\"><tr><td>Haus<table border=\"1\"><tr><td>Raum" + table + "</td></tr></table></td></tr></table>";
	return "<p>Die Messwerte des Loggers im Raum, wie er sie ausgab:</p>" + table;
}

struct Setup {
	std::string				m_name;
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

const Setup SETUPS[] = {
	{ "A4 portrait 20 mm, 12 pt", QPageSize::A4, 12 },
	{ "A4 portrait 20 mm, 24 pt", QPageSize::A4, 24 },
	{ "A4 portrait 20 mm, 72 pt", QPageSize::A4, 72 },
	{ "A6 portrait 20 mm, 72 pt", QPageSize::A6, 72 },
};

/*! The smallest and the largest size the preview offers for the font, on A4 and A6. */
std::vector<Setup> smallestAndLargest(ReportPreview & preview) {
	QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
	std::vector<int> offered;
	for (int i = 0; i < sizes->count(); ++i)
		offered.push_back(sizes->itemData(i).value<int>());
	std::vector<Setup> setups;
	for (int pt : { *std::min_element(offered.begin(), offered.end()), *std::max_element(offered.begin(), offered.end()) })
		for (const auto & paper : { std::make_pair("A4", QPageSize::A4), std::make_pair("A6", QPageSize::A6) })
			setups.push_back(Setup{ std::string(paper.first) + " portrait 20 mm, " + std::to_string(pt) + " pt", paper.second, pt });
	return setups;
}

/*! The projects whose name holds this text are measured (all when empty). */
QString g_only;

void measure(const char * name, const RM::CaldoryneModelInterface * model, const RM::Database & db, int repeats,
			 bool extremeSizes = false) {
	if (!QString(name).contains(g_only))
		return;
	ReportPreview preview(model, &db);
	preview.findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
	const std::vector<Setup> setups = extremeSizes ? smallestAndLargest(preview)
												   : std::vector<Setup>(std::begin(SETUPS), std::end(SETUPS));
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
	g_only = argc > 2 ? QString(argv[2]) : QString();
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

	// the remarks as long as users write them, printed with the rest of the report
	ReportSettings::instance().m_activatedFrames.insert(14);
	for (int chars : { 4000, 8000, 20000 }) {
		const std::string label = QString("remarks %1 chars").arg(chars).toStdString();
		if (!QString::fromStdString(label).contains(g_only))
			continue;
		const QString name = QString("Remarks_%1").arg(chars);
		std::unique_ptr<ProjectRun> run = shortRun(QString(CALDORYNE_SOURCE_DIR) + projects[2].m_file, dir.path(), db,
												   summary, longRemark(chars), name);
		if (run == nullptr) {
			std::cerr << "Run of " << name.toStdString() << " failed." << std::endl;
			return 1;
		}
		measure(label.c_str(), run->model(), db, repeats, true);
	}
	// the remarks pasted with every kind of markup, and the four copies of a remark
	const std::vector<std::pair<std::string, QString>> pasted = {
		{ "html remarks 7000 chars", richRemark(7000) },
		{ "html remarks 15000 chars", richRemark(15000) },
		{ "html remarks 30000 chars", richRemark(30000) },
		{ "html remarks 50000 chars", richRemark(50000) },
		{ "4 remarks 2000-letter words", fourCopies(true) },
		{ "4 remarks nested tables", fourCopies(false) },
		{ "cell pre 2000 lines", cellPaste(false, false) },
		{ "cell pre 50000-char log", cellPaste(true, false) },
		{ "nested cell pre 2000 lines", cellPaste(false, true) },
	};
	for (size_t i = 0; i < pasted.size(); ++i) {
		if (!QString::fromStdString(pasted[i].first).contains(g_only))
			continue;
		const QString name = QString("Pasted_%1").arg(i);
		std::unique_ptr<ProjectRun> run = shortRun(QString(CALDORYNE_SOURCE_DIR) + projects[2].m_file, dir.path(), db,
												   summary, pasted[i].second, name);
		if (run == nullptr) {
			std::cerr << "Run of " << name.toStdString() << " failed." << std::endl;
			return 1;
		}
		measure(pasted[i].first.c_str(), run->model(), db, repeats, true);
	}
	// a name in a table cell (a window type, a construction type) and in the header and the
	// project table (the project name, from the file), of words and one word: as long as a cell
	// prints, and as long as its field takes
	// (the cell adds " [ID 3]" to a construction type's name)
	for (int length : { QtExt::Table::MOST_CELL_LETTERS - 10, 32767 })
		for (bool oneWord : { false, true }) {
			const QString name = oneWord ? QString("Fensterbauteil").repeated(length / 14 + 1).left(length)
										 : QString("Fenster Nord ").repeated(length / 13 + 1).left(length);
			for (const char * what : { "window", "construction", "project" }) {
				const std::string label = QString("%1 name %2%3").arg(what).arg(length).arg(oneWord ? " word" : " words").toStdString();
				if (!QString::fromStdString(label).contains(g_only))
					continue;
				RM::Database named = db;
				if (std::string(what) == "window")
					named.windowType(6)->setName("en", name);
				else if (std::string(what) == "construction")
					named.constructionType(3)->setName("en", name);
				RM::CaldoryneModelInterface office;
				office.m_room = runs[2]->model()->m_room;
				office.m_constructions = runs[2]->model()->m_constructions;
				if (std::string(what) == "project")
					office.m_room.m_projectInformation.m_projectName = name;
				measure(label.c_str(), &office, named, repeats, true);
			}
		}
	return 0;
}
