// The rows of the table of files the program finds (docs/files-found.md), each played through the
// finisher or clean-up of the writer the row names: what a kill of that writer leaves is planted
// (a journal of a cut set, a temporary, a staging folder, a copy), the finisher runs, and the
// outcome the row states is checked: completed, taken back, removed, or left (and told where the
// row says so). A failing step of each finisher is injected through the recovery seams.
#include <cerrno>
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <BVX_MessageHandler.h>

#include <QtExt_StagedInstall.h>
#include <QtExt_WholeFileWriter.h>
#include <RM_Database.h>
#include <RM_HygrellExport.h>
#include <RM_OutputManager.h>
#include <RM_UserDatabaseFiles.h>

#include "GuiTestHarness.h"
#include "ProjectDocument.h"
#include "QtExt_FailingRecoveryStep.h"
#include "QtExt_WarningsTold.h"
#include "QtExt_HostileSetRecords.h"

namespace {

using QtExt::WholeFileWriter;
using QtExt::StagedInstall;
namespace Hostile = QtExt::HostileSetRecords;

using Told = QtExt::WarningsTold;

using FailingStep = QtExt::FailingRecoveryStep;

bool exists(const QString & path) {
	return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

/*! A set of two new files t1, t2 in folder killed between its renames: t2 put in place, t1 still
	under its temporary name; with rollback, killed while it was taken back after a failure. */
struct CutSet {
	Hostile::Place	m_place;
	QString			m_journal;
	QString			m_temp1;
};

CutSet cutSet(const QString & folder, const QString & t1, const QString & t2, bool rollback = false,
			  const QByteArray & first = "first written") {
	CutSet c;
	c.m_place = Hostile::Place{ folder, QString(), t1, t2, first, "second written" };
	c.m_temp1 = "." + t1 + ".x1" + WholeFileWriter::TEMPORARY_MARK;
	Hostile::plant(c.m_place.in(c.m_temp1), c.m_place.m_content1);
	Hostile::plant(c.m_place.in(t2), c.m_place.m_content2);
	c.m_journal = Hostile::journal(c.m_place, Hostile::HEADER + Hostile::line(t1, QString(), c.m_temp1, c.m_place.m_content1)
								   + Hostile::renamedSecond(c.m_place) + (rollback ? "rollback\n" : ""));
	return c;
}

/*! The set completed: both files hold what it wrote, nothing of it is left. */
void expectCompleted(const CutSet & c) {
	EXPECT_EQ(QtExt::fileBytes(c.m_place.in(c.m_place.m_t1)), c.m_place.m_content1);
	EXPECT_EQ(QtExt::fileBytes(c.m_place.in(c.m_place.m_t2)), c.m_place.m_content2);
	EXPECT_FALSE(exists(c.m_journal));
	EXPECT_FALSE(exists(c.m_place.in(c.m_temp1)));
}

/*! The set left as the kill left it, its journal included. */
void expectLeft(const CutSet & c) {
	EXPECT_TRUE(exists(c.m_journal));
	EXPECT_TRUE(exists(c.m_place.in(c.m_temp1)));
	EXPECT_FALSE(exists(c.m_place.in(c.m_place.m_t1)));
}

const QStringList RESULTS{ "states.tsv", "fluxes.tsv" };

QString results(const QString & dir) {
	const QString r = dir + "/results";
	QDir().mkpath(r);
	return r;
}

/*! A marked temporary of target, a day old. */
QString temporaryOf(const QString & target, const QString & suffix = QString()) {
	const QFileInfo t(target);
	const QString path = t.absolutePath() + "/." + t.fileName() + ".x1" + WholeFileWriter::TEMPORARY_MARK + suffix;
	Hostile::plant(path, "left by a kill");
	Hostile::aged(path);
	return path;
}

// --- staging folders of the exports ---

/*! A staging folder of an export into out, as a kill leaves it: marked (mark), the install begun
	(journal) or not; it stages "zone.xml" over an earlier "zone.xml" the export wrote. */
QString stagingFolder(const QString & out, const QString & prefix, bool mark, bool journal,
					  const QString & entry = "zone.xml")
{
	const QString staging = out + "/" + prefix + "ab12cd";
	QDir().mkpath(staging);
	QString problem;
	if (mark)
		StagedInstall::markStagingFolder(staging, problem);
	// an install makes the folder of the replaced versions before it writes its journal
	if (journal)
		QDir().mkpath(staging + "/.replaced");
	Hostile::plant(staging + "/" + entry, "new export");
	Hostile::plant(out + "/" + entry, "earlier export");
	if (journal)
		Hostile::plant(staging + "/" + StagedInstall::JOURNAL, entry.toUtf8() + "\n");
	return staging;
}

QStringList finishZoneExport(const QString & out, bool mayReplace = true) {
	return StagedInstall::finishKilledInstalls(out, ".zone-export-", RM::HygrellExport::isZoneExportEntry,
											   [mayReplace](const QString &) { return mayReplace; });
}

/*! The model export's rule of its entries, for a project "room.rmxml": its package folder and its
	top files. */
QStringList finishModelExport(const QString & out) {
	const QStringList top{ "room.rmxml", "room.mo", "room.fmu", ".caldoryne-model-export" };
	return StagedInstall::finishKilledInstalls(out, ".room-export-", [&top](const QString & relative, bool isDir) {
		const QString first = relative.section('/', 0, 0);
		return first == "room" || (first == relative && !isDir && top.contains(first));
	}, [](const QString &) { return true; });
}

struct Row {
	const char *	m_id;
	/*! Plays the row in an empty folder dir. */
	std::function<void(const QString & dir)>	m_play;
	/*! Plants another user's files: only root can. */
	bool			m_otherUser = false;
};

const std::vector<Row> & rows() {
	static const std::vector<Row> ROWS = {
		// the one leftover rule and the owner rule
		{ "A1_heldTemporaryStays", [](const QString & dir) {
			const QString pdf = dir + "/report.pdf";
			const QString temp = temporaryOf(pdf);
			const WholeFileWriter::Hold living(temp);
			ASSERT_TRUE(living.isHeld());
			WholeFileWriter::removeAbandonedTemporariesOf(pdf);
			EXPECT_TRUE(exists(temp));
		} },
		{ "A1_heldJournalAndItsFilesStay", [](const QString & dir) {
			const CutSet c = cutSet(results(dir), RESULTS[0], RESULTS[1]);
			const WholeFileWriter::Hold living(c.m_journal);
			ASSERT_TRUE(living.isHeld());
			QStringList refused;
			EXPECT_EQ(RM::OutputManager::finishKilledWrites(results(dir), &refused), QStringList());
			EXPECT_EQ(refused, QStringList());
			expectLeft(c);
		} },
		{ "A1_heldStagingFolderStays", [](const QString & dir) {
			const QString staging = stagingFolder(dir, ".zone-export-", true, true);
			const WholeFileWriter::Hold living(staging);
			ASSERT_TRUE(living.isHeld());
			EXPECT_EQ(finishZoneExport(dir), QStringList());
			EXPECT_TRUE(exists(staging + "/zone.xml"));
			EXPECT_EQ(QtExt::fileBytes(dir + "/zone.xml"), "earlier export");
		} },
		{ "O1_anotherUsersJournalIsLeftAndTold", [](const QString & dir) {
			const CutSet c = cutSet(results(dir), RESULTS[0], RESULTS[1]);
			Hostile::giveAway(c.m_journal);
			QStringList refused;
			RM::OutputManager::finishKilledWrites(results(dir), &refused);
			ASSERT_EQ(refused.size(), 1);
			EXPECT_TRUE(refused.front().contains(c.m_journal));
			expectLeft(c);
		}, true },
		{ "O1_anotherUsersSaveTemporaryIsLeftAndTold", [](const QString & dir) {
			const QString project = dir + "/room.rmxml";
			Hostile::plant(project, ProjectDocument().content());
			const QString temp = temporaryOf(project);
			Hostile::giveAway(temp);
			Told told;
			ProjectDocument doc;
			QString error;
			ASSERT_EQ(doc.read(project, error), ProjectDocument::Read) << error.toStdString();
			EXPECT_TRUE(exists(temp));
			EXPECT_TRUE(told.m_text.contains(QFileInfo(temp).fileName())) << told.m_text.toStdString();
		}, true },
		{ "O1_anotherUsersStagingFolderIsLeft", [](const QString & dir) {
			const QString staging = stagingFolder(dir, ".zone-export-", true, true);
			Hostile::giveAway(staging + "/" + StagedInstall::MARK);
			QStringList left;
			EXPECT_EQ(StagedInstall::finishKilledInstalls(dir, ".zone-export-", RM::HygrellExport::isZoneExportEntry,
														  [](const QString &) { return true; }, &left),
					  QStringList());
			EXPECT_EQ(left, QStringList{ staging });
			EXPECT_EQ(QtExt::fileBytes(dir + "/zone.xml"), "earlier export");
		}, true },
		// journals of sets (results and their export, Save, user databases)
		{ "J1_resultsCutBetweenRenamesAreCompletedAndRecorded", [](const QString & dir) {
			const CutSet c = cutSet(results(dir), RESULTS[0], RESULTS[1]);
			EXPECT_EQ(RM::OutputManager::finishKilledWrites(results(dir)).size(), 2);
			expectCompleted(c);
			// row W1: the completed files are the export's own again, no question to replace them
			EXPECT_EQ(RM::OutputManager().filesNotWrittenByAnExport(results(dir)), QStringList());
		} },
		{ "J1_saveCutBetweenRenamesIsCompleted", [](const QString & dir) {
			const CutSet c = cutSet(dir, "room.rmxml", "room.rmxml.bak", false, ProjectDocument().content());
			ProjectDocument doc;
			QString error;
			EXPECT_EQ(doc.read(dir + "/room.rmxml", error), ProjectDocument::Read) << error.toStdString();
			expectCompleted(c);
		} },
		{ "J2_resultsCutWhileTakenBackAreTakenBack", [](const QString & dir) {
			const CutSet c = cutSet(results(dir), RESULTS[0], RESULTS[1], true);
			EXPECT_EQ(RM::OutputManager::finishKilledWrites(results(dir)), QStringList{ c.m_place.in(RESULTS[1]) });
			EXPECT_FALSE(exists(c.m_place.in(RESULTS[0])));
			EXPECT_FALSE(exists(c.m_place.in(RESULTS[1])));
			EXPECT_FALSE(exists(c.m_journal));
			EXPECT_FALSE(exists(c.m_place.in(c.m_temp1)));
		} },
		{ "J3_journalOfOtherFilesIsLeftAndTold", [](const QString & dir) {
			// the journal of the user database's files beside a project: the Save's finisher leaves it
			const CutSet c = cutSet(dir, "db_materials.xml", "db_windows.xml");
			Hostile::plant(dir + "/room.rmxml", ProjectDocument().content());
			ProjectDocument doc;
			QString error;
			EXPECT_EQ(doc.read(dir + "/room.rmxml", error), ProjectDocument::Read) << error.toStdString();
			EXPECT_EQ(doc.recoveryNotices().size(), 1);
			expectLeft(c);
		} },
		{ "J4_temporaryAJournalLeftNamesStays", [](const QString & dir) {
			// a journal naming a file no run writes: left, and so is the temporary it names, old as it is
			const CutSet c = cutSet(results(dir), RESULTS[0], "notes.txt");
			Hostile::aged(c.m_place.in(c.m_temp1));
			QStringList refused;
			RM::OutputManager::finishKilledWrites(results(dir), &refused);
			EXPECT_EQ(refused.size(), 1);
			expectLeft(c);
		} },
		// temporaries of single files and staged copies
		{ "T1_abandonedTemporariesGo", [](const QString & dir) {
			// results, a PDF, a converted climate file: each writer's clean-up takes its own marked files
			const QString res = results(dir);
			const QString resultTemp = temporaryOf(res + "/states.tsv");
			const QString pdfTemp = temporaryOf(dir + "/report.pdf");
			const QString c6bTemp = temporaryOf(dir + "/out.c6b");
			const QString users = dir + "/.report.pdf.x1.tmp";
			Hostile::plant(users, "the user's");
			RM::OutputManager::finishKilledWrites(res);
			WholeFileWriter::removeAbandonedTemporariesOf(dir + "/report.pdf");
			WholeFileWriter::removeAbandonedTemporariesOf(dir + "/out.c6b");
			EXPECT_FALSE(exists(resultTemp));
			EXPECT_FALSE(exists(pdfTemp));
			EXPECT_FALSE(exists(c6bTemp));
			EXPECT_TRUE(exists(users));
		} },
		{ "T1_saveTemporaryGoesAtTheNextLoad", [](const QString & dir) {
			const QString project = dir + "/room.rmxml";
			Hostile::plant(project, ProjectDocument().content());
			const QString temp = temporaryOf(project);
			const QString bakTemp = temporaryOf(project + ".bak");
			ProjectDocument doc;
			QString error;
			ASSERT_EQ(doc.read(project, error), ProjectDocument::Read) << error.toStdString();
			EXPECT_FALSE(exists(temp));
			EXPECT_FALSE(exists(bakTemp));
		} },
		{ "W4_copyTemporaryOfTheUserDatabaseGoes", [](const QString & dir) {
			const QString user = dir + "/user";
			QDir().mkpath(user);
			const QString copyTemp = temporaryOf(user + "/db_materials.xml.2.bak");
			const QString fileTemp = temporaryOf(user + "/db_materials.xml");
			const QString users = user + "/.db_materials.xml.2.bak.x1.old";
			Hostile::plant(users, "the user's");
			RM::Database db;
			db.setDirectories(GuiTest::sourceDir() + "/resources", user);
			RM::UserDatabaseFiles(db).read();
			EXPECT_FALSE(exists(copyTemp));
			EXPECT_FALSE(exists(fileTemp));
			EXPECT_TRUE(exists(users));
		} },
		{ "W7_stagedCopyOfAConversionAndItsTemporaryGo", [](const QString & dir) {
			const QString output = dir + "/out.c6b";
			const QString staged = temporaryOf(output, ".c6b");
			const QString stagedsTemp = temporaryOf(staged);
			WholeFileWriter::removeAbandonedTemporariesOf(output, nullptr, ".c6b");
			EXPECT_FALSE(exists(staged));
			EXPECT_FALSE(exists(stagedsTemp));
		} },
		// staging folders of the zone and model exports
		{ "S1_unmarkedEmptyStagingFolderGoes", [](const QString & dir) {
			const QString staging = dir + "/.zone-export-ab12cd";
			QDir().mkpath(staging);
			Hostile::plant(staging + "/." + QString(StagedInstall::MARK) + ".x1" + WholeFileWriter::TEMPORARY_MARK, "");
			EXPECT_EQ(finishZoneExport(dir), QStringList());
			EXPECT_FALSE(exists(staging));
		} },
		{ "S2_folderWithoutTheMarkIsLeftAndTold", [](const QString & dir) {
			const QString staging = stagingFolder(dir, ".zone-export-", false, true);
			Told told;
			EXPECT_EQ(finishZoneExport(dir), QStringList());
			EXPECT_TRUE(exists(staging + "/zone.xml"));
			EXPECT_EQ(QtExt::fileBytes(dir + "/zone.xml"), "earlier export");
			EXPECT_TRUE(told.m_text.contains(staging)) << told.m_text.toStdString();
		} },
		{ "S3_installNotBegunGoes", [](const QString & dir) {
			const QString staging = stagingFolder(dir, ".zone-export-", true, false);
			EXPECT_EQ(finishZoneExport(dir), QStringList());
			EXPECT_FALSE(exists(staging));
			EXPECT_EQ(QtExt::fileBytes(dir + "/zone.xml"), "earlier export");
		} },
		{ "S4_zoneInstallBegunIsCompleted", [](const QString & dir) {
			const QString staging = stagingFolder(dir, ".zone-export-", true, true);
			EXPECT_EQ(finishZoneExport(dir), QStringList{ dir + "/zone.xml" });
			EXPECT_EQ(QtExt::fileBytes(dir + "/zone.xml"), "new export");
			EXPECT_FALSE(exists(staging));
		} },
		{ "S4_modelInstallBegunIsCompleted", [](const QString & dir) {
			const QString staging = stagingFolder(dir, ".room-export-", true, true, "room.mo");
			EXPECT_EQ(finishModelExport(dir), QStringList{ dir + "/room.mo" });
			EXPECT_EQ(QtExt::fileBytes(dir + "/room.mo"), "new export");
			EXPECT_FALSE(exists(staging));
		} },
		{ "S5_targetNoExportWroteIsLeftAndTold", [](const QString & dir) {
			const QString staging = stagingFolder(dir, ".zone-export-", true, true);
			Told told;
			EXPECT_EQ(finishZoneExport(dir, false), QStringList());
			EXPECT_EQ(QtExt::fileBytes(dir + "/zone.xml"), "earlier export");
			EXPECT_TRUE(exists(staging + "/zone.xml"));
			EXPECT_TRUE(told.m_text.contains("no export wrote")) << told.m_text.toStdString();
		} },
	};
	return ROWS;
}

void PrintTo(const Row & row, std::ostream * os) {
	*os << row.m_id;
}

class FilesFoundTable : public ::testing::TestWithParam<Row> {};

} // namespace


TEST_P(FilesFoundTable, outcomeIsTheRows) {
	const Row & row = GetParam();
	if (row.m_otherUser && !Hostile::canGiveAway())
		GTEST_SKIP() << Hostile::NOT_ROOT;
	QTemporaryDir root;
	ASSERT_TRUE(root.isValid());
	row.m_play(root.path());
}

INSTANTIATE_TEST_SUITE_P(Rows, FilesFoundTable, ::testing::ValuesIn(rows()),
						 [](const ::testing::TestParamInfo<Row> & param) { return std::string(param.param.m_id); });


namespace {

/*! A finisher of a writer and what it leaves whole. */
struct Finisher {
	const char *	m_writer;
	/*! Plants what a kill leaves in dir; returns the journal or staging folder. */
	std::function<QString(const QString & dir)>	m_plant;
	/*! Runs the finisher. */
	std::function<void(const QString & dir)>	m_run;
	/*! Whether dir is whole. */
	std::function<void(const QString & dir)>	m_expectWhole;
};

const std::vector<Finisher> & finishers() {
	static const std::vector<Finisher> FINISHERS = {
		{ "results", [](const QString & dir) { return cutSet(results(dir), RESULTS[0], RESULTS[1]).m_journal; },
		  [](const QString & dir) { RM::OutputManager::finishKilledWrites(results(dir)); },
		  [](const QString & dir) {
			  EXPECT_EQ(QtExt::fileBytes(results(dir) + "/states.tsv"), "first written");
			  EXPECT_EQ(QtExt::fileBytes(results(dir) + "/fluxes.tsv"), "second written");
			  EXPECT_EQ(QDir(results(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
						(QStringList{ RM::OutputManager::WRITTEN_FILES_RECORD, "fluxes.tsv", "states.tsv" }));
		  } },
		{ "save", [](const QString & dir) {
			  return cutSet(dir, "room.rmxml", "room.rmxml.bak", false, ProjectDocument().content()).m_journal;
		  },
		  [](const QString & dir) {
			  QString error;
			  ProjectDocument().read(dir + "/room.rmxml", error);
		  },
		  [](const QString & dir) {
			  EXPECT_EQ(QtExt::fileBytes(dir + "/room.rmxml"), ProjectDocument().content());
			  EXPECT_EQ(QtExt::fileBytes(dir + "/room.rmxml.bak"), "second written");
			  EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
						(QStringList{ "room.rmxml", "room.rmxml.bak" }));
		  } },
		{ "zoneExport", [](const QString & dir) { return stagingFolder(dir, ".zone-export-", true, true); },
		  [](const QString & dir) { finishZoneExport(dir); },
		  [](const QString & dir) {
			  EXPECT_EQ(QtExt::fileBytes(dir + "/zone.xml"), "new export");
			  EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ "zone.xml" });
		  } },
		{ "modelExport", [](const QString & dir) { return stagingFolder(dir, ".room-export-", true, true, "room.mo"); },
		  [](const QString & dir) { finishModelExport(dir); },
		  [](const QString & dir) {
			  EXPECT_EQ(QtExt::fileBytes(dir + "/room.mo"), "new export");
			  EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{ "room.mo" });
		  } },
	};
	return FINISHERS;
}

void PrintTo(const Finisher & f, std::ostream * os) {
	*os << f.m_writer;
}

class FilesFoundFailingStep : public ::testing::TestWithParam<Finisher> {};

} // namespace


// The first rename and the first removal of each finisher made to fail: what it had renamed is put
// back, its journal or staging folder stays with what it names, and the next run makes it whole.
TEST_P(FilesFoundFailingStep, leavesTheWorkForTheNextRun) {
	const Finisher & f = GetParam();
	QTemporaryDir root;
	for (const bool rename : { true, false }) {
		SCOPED_TRACE(rename ? "rename" : "removal");
		const QString dir = root.filePath(rename ? "rename" : "unlink");
		ASSERT_TRUE(QDir().mkpath(dir));
		const QString left = f.m_plant(dir);
		const QMap<QString, QByteArray> killed = Hostile::snapshot(dir);
		{
			const FailingStep failing(rename ? 1 : 0, rename ? 0 : 1);
			Told told;
			f.m_run(dir);
			EXPECT_FALSE(told.m_text.isEmpty());
		}
		EXPECT_TRUE(exists(left));
		if (rename) {
			const QMap<QString, QByteArray> after = Hostile::snapshot(dir);
			EXPECT_EQ(after, killed) << Hostile::differences(killed, after);
		}
		f.m_run(dir);
		f.m_expectWhole(dir);
	}
}

INSTANTIATE_TEST_SUITE_P(Writers, FilesFoundFailingStep, ::testing::ValuesIn(finishers()),
						 [](const ::testing::TestParamInfo<Finisher> & param) { return std::string(param.param.m_writer); });
