/*	caldoryne-cli: the room model on the command line.

	Usage: caldoryne-cli [--resources=DIR] [--user-db=DIR] [--verbose] <subcommand> [arguments...]

	  check PROJECT.rmxml     reads the project, merges its embedded database items into the
	                          user database (written back when items were added) and reports
	                          the surfaces and simulation settings with their problems, and a
	                          climate file the run cannot read
	  roundtrip IN OUT        reads a project and writes it again
	  defaults OUT            writes the default project
	  run PROJECT.rmxml [--two-years] [--output DIR] [--no-results]
	                          simulates the project: log and statistics in DIR (default: the
	                          project path without suffix) + "/log", result files in "/results"
	  export-construction ID OUTDIR
	                          writes the construction type ID as Hygrell project "<name>_<ID>.h6p"
	                          and its materials as ".m6" files into OUTDIR
	  export-zone PROJECT.rmxml OUTDIR [--replace]
	                          writes the room as zone-model project "<project name>.xml" into OUTDIR,
	                          with the sub-directories constructions, materials and climate; files
	                          there that no export wrote or that were changed since are replaced
	                          only with --replace

	Exit codes: 0 success, 1 error or problems found, 2 wrong call.

	Adding a subcommand: write `int runXyz(Context &, const Args &)` and add one row to SUBCOMMANDS.
*/

#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <BVX_ArgParser.h>
#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>

#include <QtExt_Directories.h>
#include <QtExt_LanguageHandler.h>
#include <QtExt_WholeFileWriter.h>

#include <BVX_Conversions.h>
#include <BVX_Path.h>
#include <BVX_StringUtils.h>

#include <CLM_ClimateDataLoader.h>

#include <RM_Climate.h>
#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>
#include <RM_HygrellExport.h>
#include <RM_Room.h>
#include <RM_ValueChecks.h>

#include "ProjectRun.h"

#include "UsageError.h"
#include "ToolMessageHandler.h"
#include <RM_ProgramIdentity.h>
#include <BVX_ProgramStart.h>

#ifndef CALDORYNE_CLI_VERSION
#define CALDORYNE_CLI_VERSION "0.0"
#endif

namespace {

typedef std::vector<std::string> Args;


/*! What every subcommand needs: the parsed options and the database. */
struct Context {
	const BVX::ArgParser &	m_parser;
	RM::Database			m_db;
};

void requireArgs(const Args & args, std::size_t count, const char * usage) {
	if (args.size() != count)
		throw UsageError(std::string("Usage: caldoryne-cli ") + usage);
}

/*! Built-in database directory: the option, else the installed resources, else the source tree's. */
QString builtinDatabaseDir(const BVX::ArgParser & parser) {
	if (parser.hasOption("resources"))
		return QString::fromStdString(parser.option("resources"));
	const QString installed = QtExt::Directories::databasesDir();
	if (QFileInfo::exists(installed + "/db_materials.xml"))
		return installed;
	return CALDORYNE_SOURCE_RESOURCES;
}

/*! Tells on stderr, once, that the lock of the user database is waited for. */
RM::UserDatabaseFiles::WaitObserver lockWaitLine() {
	auto told = std::make_shared<bool>(false);
	return [told](const QString & lockFile, int, int limitMs) {
		if (!*told)
			std::cerr << "Waiting for another Caldoryne window or program that holds the lock of the user database '"
					  << lockFile.toStdString() << "' (at most " << limitMs / 1000 << " s) ..." << std::endl;
		*told = true;
		return true;
	};
}

/*! Writes the user database when the project added items to it. Where the lock of its folder
	cannot be had at all (a file system without locks, another user's lock file), it is written
	without it after a warning with the reason, as the project files are. */
bool saveUserDatabase(RM::Database & db) {
	if (!db.isModified())
		return true;
	RM::UserDatabaseFiles files(db);
	files.setWaitObserver(lockWaitLine());
	RM::UserDatabaseFiles::Outcome written = files.write();
	if (!written.m_ok && written.m_lockRefused) {
		BVX::BVX_Message(BVX::FormatText("%1; the user database is written without the lock.")
						 .arg(written.m_reason.toStdString()), BVX::MSG_WARNING, "[caldoryne-cli]", 1);
		written = files.write(false, QtExt::WholeFileWriter::WithoutLock);
	}
	if (!written.m_ok) {
		std::cerr << "Error writing the user database to '" << db.userDir().toStdString()
				  << (written.m_notPutBack ? "', files named \"Not put back\" hold new content (their old content is kept "
											 "under the names given there), the others keep their old content:\n"
										   : "', files not written keep their old content:\n")
				  << written.m_reason.toStdString() << '\n';
		return false;
	}
	std::cout << "User database updated in '" << db.userDir().toStdString() << "'.\n";
	return true;
}

std::string itemText(const RM::AbstractDatabaseItem * item, unsigned int id) {
	if (id == 0)
		return "-";
	if (item == nullptr)
		return BVX::FormatText("#%1 (unknown)").arg(id).str();
	return BVX::FormatText("#%1 '%2'").arg(id).arg(item->name().toStdString()).str();
}

/*! One line per surface, each followed by its problem. */
void reportSurfaces(const RM::Room & room, const RM::Database & db, const std::vector<RM::ProjectProblem> & problems) {
	std::cout << "Surfaces: " << room.m_constructions.size() << '\n';
	for (std::size_t i = 0; i < room.m_constructions.size(); ++i) {
		const RM::RoomConstruction & rc = room.m_constructions[i];
		// named as the construction table, the run's and the window's messages name it
		std::cout << BVX::FormatText("  %1: %2, %3/%4 Deg, wall %5 m2, window %6 m2: construction %7, window %8, shading %9")
					 .arg(RM::RoomConstruction::surfaceName(static_cast<unsigned int>(i), true).toStdString()).arg(RM::RoomConstruction::kindKeyword(rc.m_type).toStdString())
					 .arg(rc.m_orientation).arg(rc.m_inclination).arg(rc.m_AW).arg(rc.m_AF)
					 .arg(itemText(db.constructionType(rc.m_constructionId), rc.m_constructionId))
					 .arg(itemText(db.windowType(rc.m_windowId), rc.m_windowId))
					 .arg(itemText(db.shadingType(rc.m_shadingTypeId), rc.m_shadingTypeId)).str() << '\n';
		for (const RM::ProjectProblem & p : problems)
			if (p.m_surface == int(i))
				std::cout << "     problem: " << p.m_text << '\n';
	}
}

void reportRoom(const RM::Room & room) {
	std::cout << BVX::FormatText("Room: floor area %1 m2, height %2 m, volume %3 m3\n")
				 .arg(room.m_area).arg(room.m_height).arg(room.volume()).str();
	std::cout << "Climate: " << room.m_climateDataPath.toStdString() << '\n';
	std::cout << BVX::FormatText("Simulation: end time %1 d, output step %2 s%3%4\n")
				 .arg(room.m_simulationEndTime/86400).arg(room.m_outputTimeSteps)
				 .arg(room.m_cyclicTwoYearSimulation ? ", cyclic two-year run" : "")
				 .arg(room.m_moistureBalanceEnabled ? ", moisture balance" : "").str();
	std::cout << "DIN 4108-2 assessment: " << (room.m_din4108_2Assessment.m_active ? "active" : "off") << '\n';
}

/*! Why the run cannot read the project's climate file, in the words of the run's catalogue and
	reader; empty when it reads. */
std::string climateProblem(const RM::Room & room, const RM::Database & db) {
	const QString builtin = db.builtinDir() + "/DB_climate";
	const QString user = db.userDir() + "/DB_climate";
	RM::Climate climate;
	climate.parseClimateDataDir(builtin, user);
	const QString & file = room.m_climateDataPath;
	if (!climate.climateDataFiles().contains(file))
		return BVX::FormatText("Missing climate data for location '%1'.").arg(file.toStdString()).str();
	try {
		ClimateDataLoader loader;
		loader.readClimateData(RM::Climate::resolveClimateFile(builtin, user, file).toStdString());
	}
	catch (BVX::Exception & ex) {
		std::string text;
		for (const auto & m : ex.messages())
			text += (text.empty() ? "" : " ") + BVX::trim_copy(m.m_what, " \t\r\n");
		return text;
	}
	return std::string();
}

/*! Tells the records of Saves that did not finish beside the project file fileName: the console
	leaves them and the files they name as they are (the window's Load carries one out where it
	is the user's own, or tells why not and offers to set it aside). */
void tellJournalsBeside(const std::string & fileName) {
	const QFileInfo project(QString::fromStdString(fileName));
	const QString name = project.fileName();
	for (const QString & j : QtExt::WholeFileWriter::journalsOf(project.path(), { name, name + ".bak" }))
		std::cout << "Warning: '" << j.toStdString() << "' beside the project is the record of a Save that did not "
					 "finish; it and the files it names are left as they are. Loading the project in the window "
					 "completes that Save or tells why it does not and offers to set the record aside.\n";
}

int runCheck(Context & ctx, const Args & args) {
	requireArgs(args, 1, "check PROJECT.rmxml");
	RM::Room room;
	room.readProjectFile(QString::fromStdString(args[0]), ctx.m_db);
	std::cout << "Project: " << args[0] << '\n';
	tellJournalsBeside(args[0]);
	// values the reader corrected as stored files rely on: told, so that none changes unseen
	for (const QString & c : room.readCorrections())
		std::cout << "Warning: file '" << args[0] << "': " << c.toStdString() << '\n';
	// parts of its database items this version does not read: a Save of the project leaves them out
	for (const QString & p : room.readUnknownParts())
		std::cout << "Warning: file '" << args[0] << "': not read, a Save leaves it out: " << p.toStdString() << '\n';
	reportRoom(room);
	for (const std::string & notice : RM::heldSeriesNotices(room))
		std::cout << "Warning: " << notice << '\n';
	// the problems a run refuses (the same function tells them there), and its climate file
	std::vector<RM::ProjectProblem> problems = RM::projectProblems(room, ctx.m_db);
	const std::string climate = climateProblem(room, ctx.m_db);
	if (!climate.empty())
		problems.push_back(RM::ProjectProblem{ -1, climate, "[climateProblem]" });
	reportSurfaces(room, ctx.m_db, problems);
	for (const RM::ProjectProblem & p : problems)
		if (p.m_surface < 0)
			std::cout << "Problem: " << p.m_text << '\n';
	const bool saved = saveUserDatabase(ctx.m_db);
	if (problems.empty())
		std::cout << "Result: OK\n";
	else
		std::cout << "Result: " << problems.size() << " problem(s)\n";
	return (problems.empty() && saved) ? 0 : 1;
}

int writeProject(const RM::Room & room, const RM::Database & db, const std::string & fileName) {
	const QString path = QString::fromStdString(fileName);
	QDir().mkpath(QFileInfo(path).absolutePath());
	if (!room.writeProjectFile(path, db))
		return 1;
	std::cout << "Project written to '" << fileName << "'.\n";
	return 0;
}

int runRoundtrip(Context & ctx, const Args & args) {
	requireArgs(args, 2, "roundtrip IN.rmxml OUT.rmxml");
	RM::Room room;
	room.readProjectFile(QString::fromStdString(args[0]), ctx.m_db);
	tellJournalsBeside(args[0]);
	tellJournalsBeside(args[1]);
	// a copy in another folder names the files the original names, as a Save As does
	const QStringList carried = room.carryReferences(QString::fromStdString(args[1]));
	for (const QString & p : room.readUnknownParts())
		std::cout << "Warning: file '" << args[0] << "': not read, the copy leaves it out: " << p.toStdString() << '\n';
	const int res = writeProject(room, ctx.m_db, args[1]);
	if (res == 0 && !carried.isEmpty()) {
		std::cout << "The files the project names beside its former folder keep being used; their names, "
					 "relative to the new folder, are now:\n";
		for (const QString & c : carried)
			std::cout << "  " << c.toStdString() << '\n';
	}
	return saveUserDatabase(ctx.m_db) ? res : 1;
}

int runDefaults(Context & ctx, const Args & args) {
	requireArgs(args, 1, "defaults OUT.rmxml");
	return writeProject(RM::Room(), ctx.m_db, args[0]);
}

/*! The raw word after "--output" (the parser only knows "--output=DIR"). */
QString outputDirectory(const BVX::ArgParser & parser) {
	if (parser.hasOption("output"))
		return QString::fromStdString(parser.option("output"));
	const QStringList words = QCoreApplication::arguments();
	const int pos = words.indexOf("--output");
	if (pos < 0)
		return QString();
	if (pos + 1 >= words.size() || words[pos + 1].startsWith("-"))
		throw UsageError("Missing directory after --output.");
	return words[pos + 1];
}

int runRun(Context & ctx, const Args & args) {
	ProjectRun::Settings settings;
	settings.m_runDirectory = outputDirectory(ctx.m_parser);
	Args positional(args);
	if (!ctx.m_parser.hasOption("output") && !settings.m_runDirectory.isEmpty()) {
		// "--output DIR": the parser took DIR for a positional argument
		Args::iterator it = std::find(positional.begin(), positional.end(), settings.m_runDirectory.toStdString());
		if (it != positional.end())
			positional.erase(it);
	}
	requireArgs(positional, 1, "run PROJECT.rmxml [--two-years] [--output DIR] [--no-results]");
	settings.m_projectFile = QString::fromStdString(positional[0]);
	settings.m_twoYears = ctx.m_parser.flagEnabled("two-years");
	settings.m_writeResults = !ctx.m_parser.flagEnabled("no-results");
	settings.m_verbose = ctx.m_parser.flagEnabled("verbose");
	ProjectRun run(settings, ctx.m_db);
	return run.execute();
}

/*! Creates the directory (with its parents); throws when that fails. */
BVX::Path createDirectory(const std::string & dir) {
	if (!QDir().mkpath(QString::fromStdString(dir)))
		throw BVX::Exception(BVX::FormatText("Cannot create directory '%1'.").arg(dir), "[caldoryne-cli]");
	return BVX::Path(dir);
}

/*! Creates a directory with the parents it lacks, and removes those again (when still empty)
	unless keep() is called: a command that fails leaves no folder behind that it made. */
class MadeDirectories {
public:
	/*! Throws as createDirectory() does, with nothing left made. */
	MadeDirectories(const std::string & dir, std::initializer_list<const char *> subdirs) {
		// the missing ones, deepest first; a link (also a dangling one) is no missing folder
		for (QFileInfo f(QDir::cleanPath(QString::fromStdString(dir))); !f.exists() && !f.isSymLink();
			 f = QFileInfo(f.path())) {
			m_made << f.filePath();
			if (f.path() == f.filePath())
				break;
		}
		// what a writer puts into a folder made here is its own too
		if (!m_made.isEmpty()) {
			QStringList inside;
			for (const char * sub : subdirs)
				inside << m_made.front() + "/" + sub;
			m_made = inside + m_made;
		}
		try {
			createDirectory(dir);
		}
		catch (...) {
			removeMade();
			throw;
		}
	}
	~MadeDirectories() {
		if (!m_kept)
			removeMade();
	}
	MadeDirectories(const MadeDirectories &) = delete;
	MadeDirectories & operator=(const MadeDirectories &) = delete;
	void keep() { m_kept = true; }

private:
	void removeMade() {
		// only empty folders go: a file someone put there meanwhile keeps its folder
		for (const QString & d : m_made)
			QDir().rmdir(d);
	}
	QStringList m_made;
	bool		m_kept = false;
};

int runExportConstruction(Context & ctx, const Args & args) {
	requireArgs(args, 2, "export-construction ID OUTDIR");
	unsigned int id = 0;
	try {
		id = BVX::commandLineValue<unsigned int>(args[0]);
	}
	catch (BVX::Exception &) {
		throw UsageError("Invalid construction type id '" + args[0] + "'.");
	}
	const BVX::Path dir = createDirectory(args[1]);
	const BVX::Path materialsDir(QFileInfo(QString::fromStdString(args[1])).absoluteFilePath().toStdString());
	RM::HygrellExport exporter(&ctx.m_db);
	try {
		// the project first: it checks the construction type and all its materials
		const BVX::Path project = exporter.exportConstruction(id, dir, BVX::Path(), materialsDir);
		std::cout << "Written '" << project.str() << "'.\n";
		const std::vector<unsigned int> & layers = ctx.m_db.constructionType(id)->m_materialIds;
		for (unsigned int materialId : std::set<unsigned int>(layers.begin(), layers.end())) {
			const BVX::Path material = exporter.exportMaterial(materialId, dir);
			std::cout << "Written '" << material.str() << "'.\n";
		}
	}
	catch (BVX::Exception & ex) {
		throw BVX::Exception(ex, BVX::FormatText("Export of construction type %1 failed.").arg(id), "[caldoryne-cli]");
	}
	return 0;
}

int runExportZone(Context & ctx, const Args & args) {
	requireArgs(args, 2, "export-zone PROJECT.rmxml OUTDIR");
	const QString projectFile = QString::fromStdString(args[0]);
	RM::Room room;
	room.readProjectFile(projectFile, ctx.m_db);
	// the export would leave a surface without construction type out, as a run would
	const QString leftOut = room.surfacesWithoutConstructionText(QLocale::c());
	if (!leftOut.isEmpty())
		throw BVX::Exception(leftOut.toStdString(), "[caldoryne-cli]");
	RM::Climate climate;
	climate.parseClimateDataDir(ctx.m_db.builtinDir() + "/DB_climate", ctx.m_db.userDir() + "/DB_climate");

	// the exporter makes the sub-folders when it puts its files in place; only the folder it
	// stages them in must be there
	MadeDirectories made(args[1], { "constructions", "materials", "climate" });
	const BVX::Path dir(args[1]);
	const BVX::Path fileName(QFileInfo(projectFile).completeBaseName().toStdString() + ".xml");
	RM::HygrellExport exporter(&ctx.m_db);
	// files the user edited in an earlier export (or put there) are replaced only when asked for
	const bool replace = ctx.m_parser.flagEnabled("replace");
	QStringList usersFiles;
	const auto mayReplace = [replace, &usersFiles](const QStringList & files) {
		usersFiles = files;
		return replace;
	};
	try {
		if (!exporter.exportZonavexModel(room, dir, fileName, climate.locationData(room.m_climateDataPath), mayReplace)) {
			std::string named;
			for (const QString & f : usersFiles)
				named += "\n    " + f.toStdString();
			throw BVX::Exception(BVX::FormatText("The folder '%1' holds files of the names the export writes, which no "
												 "export wrote or which were changed since:%2\nNothing was exported. "
												 "Export with --replace to replace them; they are then lost.")
								 .arg(dir.str()).arg(named), "[caldoryne-cli]");
		}
	}
	catch (BVX::Exception & ex) {
		throw BVX::Exception(ex, BVX::FormatText("Export of project '%1' failed.").arg(args[0]), "[caldoryne-cli]");
	}
	made.keep();
	std::cout << "Written '" << (dir / fileName).str() << "'.\n";
	return 0;
}

struct Subcommand {
	const char *	m_name;
	int				(*m_run)(Context &, const Args &);
	const char *	m_help;
};

const Subcommand SUBCOMMANDS[] = {
	{ "check", runCheck, "check PROJECT.rmxml: read, merge into the user database, report problems" },
	{ "roundtrip", runRoundtrip, "roundtrip IN OUT: read a project and write it again" },
	{ "defaults", runDefaults, "defaults OUT: write the default project" },
	{ "run", runRun, "run PROJECT.rmxml [--two-years] [--output DIR] [--no-results]: simulate the project "
					 "(run directory: DIR or the project path without suffix; results in its \"results\")" },
	{ "export-construction", runExportConstruction, "export-construction ID OUTDIR: write a construction type "
					 "and its materials as Hygrell files" },
	{ "export-zone", runExportZone, "export-zone PROJECT.rmxml OUTDIR [--replace]: write the room as zone-model project" }
};

void setupParser(BVX::ArgParser & parser) {
	parser.m_appname = "caldoryne-cli";
	parser.m_version = CALDORYNE_CLI_VERSION;
	parser.m_shortDescription = "Caldoryne room model on the command line";
	parser.addOption(0, "resources", "Directory of the built-in database files.", "<dir>", "");
	parser.addOption(0, "user-db", "Directory of the user database files (created when needed).", "<dir>", "");
	parser.addFlag('v', "verbose", "Show progress messages.", "false");
	parser.addFlag(0, "two-years", "run: cyclic two-year simulation (without the flag the project's setting holds).", "false");
	parser.addOption(0, "output", "run: run directory (log and results).", "<dir>", "");
	parser.addFlag(0, "no-results", "run: do not write the result files.", "false");
	parser.addFlag(0, "replace", "export-zone: replace the files at the names the export writes that no export wrote "
				   "or that were changed since (they are lost).", "false");
}

int dispatch(Context & ctx) {
	const Args & all = ctx.m_parser.m_args;
	if (all.size() < 2)
		throw UsageError("Missing subcommand (check, roundtrip, defaults, run, export-construction, export-zone).");
	const Args args(all.begin() + 2, all.end());
	for (const Subcommand & s : SUBCOMMANDS)
		if (all[1] == s.m_name)
			return s.m_run(ctx, args);
	throw UsageError("Unknown subcommand '" + all[1] + "'.");
}

} // namespace


int main(int argc, char * argv[]) {
	BVX::ProgramStart::prepareProcess();
	QCoreApplication app(argc, argv);
	QCoreApplication::setApplicationName("caldoryne-cli");
	QtExt::Directories::appname = "Caldoryne";
	QtExt::LanguageHandler::setup(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION, QtExt::Directories::translationsDir(), "Caldoryne");

	BVX::ArgParser parser;
	setupParser(parser);
	parser.parse(argc, argv);
	if (parser.handleDefaultFlags(std::cout)) {
		if (parser.flagEnabled("help")) {
			std::cout << "\nSubcommands:\n";
			for (const Subcommand & s : SUBCOMMANDS)
				std::cout << "  " << s.m_help << '\n';
		}
		return 0;
	}

	ToolMessageHandler msgHandler(parser.flagEnabled("verbose"));
	BVX::MessageHandlerRegistry::instance().setMessageHandler(&msgHandler);
	int res = 0;
	try {
		if (!parser.m_optionsLeft.empty())
			throw UsageError("Unknown option '" + parser.m_optionsLeft.front() + "'.");
		Context ctx{ parser, RM::Database() };
		ctx.m_db.setDirectories(builtinDatabaseDir(parser), QString::fromStdString(parser.option("user-db")));
		RM::UserDatabaseFiles files(ctx.m_db);
		files.setWaitObserver(lockWaitLine());
		// damaged files and construction types without their material are told by the read's warnings
		files.read();
		res = dispatch(ctx);
	}
	catch (UsageError & ex) {
		std::cerr << ex.what() << "\nSee caldoryne-cli --help.\n";
		res = 2;
	}
	catch (BVX::Exception & ex) {
		ex.writeMsgStackToError();
		res = 1;
	}
	catch (std::exception & ex) {
		// no reader may end the tool without its reason (memory of an absurd size, a library's error)
		std::cerr << "Error: " << ex.what() << '\n';
		res = 1;
	}
	BVX::MessageHandlerRegistry::instance().setMessageHandler(nullptr);
	return res;
}
