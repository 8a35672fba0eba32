// Making a set of files or an export whole that a kill cut is itself a row of renames and
// removals, each of which can fail (a stick pulled, a full disk, a read-only remount). At the
// first that fails the recovery stops, puts back what it had renamed and keeps the journal with
// every file it names (or the staging folder), so nothing is lost and the next start completes it. A target edited in place after the kill (its kept
// version a hard link of it, changed alike) is no longer what the set found: it stays and is told.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <BVX_MessageHandler.h>

#include <QtExt_StagedInstall.h>
#include <QtExt_WholeFileWriter.h>

#include "QtExt_FailingRecoveryStep.h"
#include "QtExt_WarningsTold.h"
#include "QtExt_HostileSetRecords.h"

using QtExt::WholeFileWriter;
namespace Hostile = QtExt::HostileSetRecords;

namespace {

const QStringList NAMES{ "a.tsv", "b.tsv", "c.tsv" };

using StepSeam = QtExt::FailingRecoveryStep;

/*! a.tsv and b.tsv "earlier", c.tsv none; a set writing "later" into all three killed in a child
	process right after its first rename: a.tsv is the set's, b.tsv and c.tsv still staged. */
bool setKilledAfterItsFirstRename(const QString & folder) {
	for (const QString & n : NAMES.mid(0, 2))
		if (!QtExt::writeFileDirectly(folder + "/" + n, "earlier"))
			return false;
	std::fflush(nullptr);
	const pid_t pid = ::fork();
	if (pid == 0) {
		std::vector<std::unique_ptr<WholeFileWriter>> writers;
		std::vector<WholeFileWriter *> set;
		for (const QString & n : NAMES) {
			writers.emplace_back(new WholeFileWriter(folder + "/" + n, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry));
			if (!writers.back()->open() || !writers.back()->write("later"))
				::_exit(2);
			set.push_back(writers.back().get());
		}
		std::size_t failed = 0;
		QStringList lost;
		WholeFileWriter::commitSet(set, failed, lost, [](const QString &) { ::raise(SIGKILL); });
		::_exit(0);
	}
	int status = 0;
	::waitpid(pid, &status, 0);
	return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/*! The journal the kill left in folder. */
QString journalIn(const QString & folder) {
	const QStringList j = QDir(folder).entryList({ QString("*") + WholeFileWriter::SET_MARK }, QDir::Files | QDir::Hidden);
	return j.size() == 1 ? folder + "/" + j.front() : QString();
}

/*! The same set killed while it was being taken back after b.tsv failed to take its place: a.tsv is
	the set's, b.tsv its earlier self (its kept version a hard link of it), c.tsv still staged. */
bool setKilledWhileTakenBack(const QString & folder) {
	if (!setKilledAfterItsFirstRename(folder))
		return false;
	const QString journal = journalIn(folder);
	QFile j(journal);
	if (!j.open(QIODevice::Append) || j.write("rollback\n") != 9)
		return false;
	j.close();
	// the failed rename took the temporary of b.tsv with it
	const QStringList temps = QDir(folder).entryList({ ".b.tsv.*.caldoryne-tmp" }, QDir::Files | QDir::Hidden);
	return temps.size() == 1 && QFile::remove(folder + "/" + temps.front());
}

struct KilledSet {
	const char *	m_name;
	bool			(*m_make)(const QString & folder);
	/*! What the set's files hold once it is whole (empty: no file). */
	QByteArray		m_whole[3];
};

const KilledSet KILLED_SETS[] = {
	{ "cutBetweenItsRenames", setKilledAfterItsFirstRename, { "later", "later", "later" } },
	{ "cutWhileTakenBack", setKilledWhileTakenBack, { "earlier", "earlier", "" } },
};

/*! Whether folder holds the set's three files as whole names them and nothing else. */
void expectWhole(const QString & folder, const KilledSet & c) {
	QStringList expected;
	for (int i = 0; i < 3; ++i) {
		if (c.m_whole[i].isEmpty())
			continue;
		expected << NAMES[i];
		EXPECT_EQ(QtExt::fileBytes(folder + "/" + NAMES[i]), c.m_whole[i]) << NAMES[i].toStdString();
	}
	EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
}

class KilledSetSteps : public ::testing::TestWithParam<KilledSet> {};

} // namespace


// Each rename and each removal of the recovery made to fail in turn: a failing rename leaves the
// folder byte for byte as the kill left it and is told as a stop, a failing removal leaves the set
// whole and the journal; in both cases the next start finishes the work.
TEST_P(KilledSetSteps, aFailingStepStopsTheRecoveryLosesNothingAndTheNextStartFinishes) {
	const KilledSet & c = GetParam();
	QTemporaryDir root;
	int renames = 0;
	int unlinks = 0;
	{
		const QString folder = root.filePath("count");
		ASSERT_TRUE(QDir().mkpath(folder));
		ASSERT_TRUE(c.m_make(folder));
		const StepSeam count(0, 0);
		const WholeFileWriter::KilledSets sets = WholeFileWriter::finishKilledSets(folder, NAMES);
		EXPECT_EQ(sets.m_refused, QStringList());
		renames = StepSeam::s_renames;
		unlinks = StepSeam::s_unlinks;
		expectWhole(folder, c);
	}
	ASSERT_GT(renames, 0);
	ASSERT_GT(unlinks, 1);
	for (const bool rename : { true, false }) {
		for (int step = 1; step <= (rename ? renames : unlinks); ++step) {
			SCOPED_TRACE((rename ? "rename " : "removal ") + std::to_string(step));
			const QString folder = root.filePath(QString("%1%2").arg(rename ? "rename" : "unlink").arg(step));
			ASSERT_TRUE(QDir().mkpath(folder));
			ASSERT_TRUE(c.m_make(folder));
			const QString journal = journalIn(folder);
			const QMap<QString, QByteArray> killed = Hostile::snapshot(folder);
			WholeFileWriter::KilledSets sets;
			{
				const StepSeam failing(rename ? step : 0, rename ? 0 : step);
				sets = WholeFileWriter::finishKilledSets(folder, NAMES);
			}
			ASSERT_EQ(sets.m_refused.size(), 1);
			const QString told = sets.m_refused.front();
			EXPECT_TRUE(told.contains(journal)) << told.toStdString();
			// the journal and what it names stay for the next start, and no clean-up takes them
			EXPECT_TRUE(QFileInfo::exists(journal));
			EXPECT_TRUE(sets.m_leftEntries.contains(QFileInfo(journal).fileName()));
			for (const QString & n : NAMES)
				WholeFileWriter::removeAbandonedTemporariesOf(folder + "/" + n, nullptr, QString(), sets.m_leftEntries);
			if (rename) {
				EXPECT_TRUE(told.contains("stopped") && told.contains("put back")) << told.toStdString();
				EXPECT_EQ(sets.m_done, QStringList());
				const QMap<QString, QByteArray> after = Hostile::snapshot(folder);
				EXPECT_EQ(after, killed) << Hostile::differences(killed, after);
			}
			else {
				EXPECT_TRUE(told.contains("made whole") && told.contains("could not be removed")) << told.toStdString();
				for (int i = 0; i < 3; ++i) {
					if (!c.m_whole[i].isEmpty()) {
						EXPECT_EQ(QtExt::fileBytes(folder + "/" + NAMES[i]), c.m_whole[i]);
					}
				}
			}
			const WholeFileWriter::KilledSets next = WholeFileWriter::finishKilledSets(folder, NAMES);
			EXPECT_EQ(next.m_refused, QStringList());
			expectWhole(folder, c);
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Sets, KilledSetSteps, ::testing::ValuesIn(KILLED_SETS),
						 [](const ::testing::TestParamInfo<KilledSet> & param) { return std::string(param.param.m_name); });


// b.tsv still holds what the set found, but the user edits it in place after the kill (as nano or
// ">>" do, through the inode its kept version shares), in the folder and in a "cp -a" copy of it
// (which keeps the hard link): the edit stays, with the journal and the set's files, and is told.
TEST(KilledSetSteps, aTargetEditedInPlaceAfterTheKillIsNotReplaced) {
	QTemporaryDir root;
	const QString original = root.filePath("original");
	ASSERT_TRUE(QDir().mkpath(original));
	ASSERT_TRUE(setKilledAfterItsFirstRename(original));
	const QString copy = root.filePath("copy");
	ASSERT_EQ(QProcess::execute("cp", { "-a", original, copy }), 0);
	for (const QString & folder : { original, copy }) {
		SCOPED_TRACE(folder.toStdString());
		QFile b(folder + "/b.tsv");
		ASSERT_TRUE(b.open(QIODevice::Append));
		ASSERT_EQ(b.write(" and my note"), 12);
		b.close();
		const QMap<QString, QByteArray> edited = Hostile::snapshot(folder);
		const WholeFileWriter::KilledSets sets = WholeFileWriter::finishKilledSets(folder, NAMES);
		EXPECT_EQ(sets.m_done, QStringList());
		ASSERT_EQ(sets.m_refused.size(), 1);
		EXPECT_TRUE(sets.m_refused.front().contains("'b.tsv' changed since the set began")) << sets.m_refused.front().toStdString();
		EXPECT_EQ(QtExt::fileBytes(folder + "/b.tsv"), "earlier and my note");
		const QMap<QString, QByteArray> after = Hostile::snapshot(folder);
		EXPECT_EQ(after, edited) << Hostile::differences(edited, after);
	}
}


namespace {

using Warnings = QtExt::WarningsTold;

/*! An export into out (an earlier one there: pkg/ and pkg.mo) killed in a child process right after
	it put its first entry (pkg) in place: pkg.mo and new.txt still staged. */
bool exportKilledAfterItsFirstMove(const QString & out) {
	const QString staging = out + "/.x-export-ab12cd";
	QString problem;
	if (!QDir().mkpath(out + "/pkg") || !QDir().mkpath(staging + "/pkg") || !QtExt::writeFileDirectly(out + "/pkg/package.mo", "old package") || !QtExt::writeFileDirectly(out + "/pkg.mo", "old model")
			|| !QtExt::StagedInstall::markStagingFolder(staging, problem)
			|| !QtExt::writeFileDirectly(staging + "/pkg/package.mo", "new package")
			|| !QtExt::writeFileDirectly(staging + "/pkg.mo", "new model") || !QtExt::writeFileDirectly(staging + "/new.txt", "new"))
		return false;
	std::fflush(nullptr);
	const pid_t pid = ::fork();
	if (pid == 0) {
		QtExt::StagedInstall::s_afterMove = [](const QString &) { ::raise(SIGKILL); };
		QString failed;
		QtExt::StagedInstall::install(staging, { "pkg", "pkg.mo", "new.txt" }, out, failed);
		::_exit(0);
	}
	int status = 0;
	::waitpid(pid, &status, 0);
	return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

QStringList finishKilledExports(const QString & out) {
	return QtExt::StagedInstall::finishKilledInstalls(out, ".x-export-", [](const QString &, bool) { return true; },
													  [](const QString &) { return true; });
}

void expectExportWhole(const QString & out) {
	EXPECT_EQ(QtExt::fileBytes(out + "/pkg/package.mo"), "new package");
	EXPECT_EQ(QtExt::fileBytes(out + "/pkg.mo"), "new model");
	EXPECT_EQ(QtExt::fileBytes(out + "/new.txt"), "new");
	EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
			  (QStringList{ "new.txt", "pkg", "pkg.mo" }));
}

} // namespace


// Each rename and the removal of the journal of completing a killed export made to fail in turn:
// a failing rename leaves the folder as the kill left it, a failing removal the export whole; the
// staging folder stays, the warning says what happened, and the next export finishes it.
TEST(KilledInstallSteps, aFailingStepStopsTheCompletionLosesNothingAndTheNextExportFinishes) {
	QTemporaryDir root;
	int renames = 0;
	int unlinks = 0;
	{
		const QString out = root.filePath("count");
		ASSERT_TRUE(exportKilledAfterItsFirstMove(out));
		const StepSeam count(0, 0);
		EXPECT_EQ(finishKilledExports(out).size(), 2);
		renames = StepSeam::s_renames;
		unlinks = StepSeam::s_unlinks;
		expectExportWhole(out);
	}
	ASSERT_EQ(renames, 3);
	ASSERT_EQ(unlinks, 1);
	for (const bool rename : { true, false }) {
		for (int step = 1; step <= (rename ? renames : unlinks); ++step) {
			SCOPED_TRACE((rename ? "rename " : "removal ") + std::to_string(step));
			const QString out = root.filePath(QString("%1%2").arg(rename ? "rename" : "unlink").arg(step));
			ASSERT_TRUE(exportKilledAfterItsFirstMove(out));
			const QMap<QString, QByteArray> killed = Hostile::snapshot(out);
			QStringList done;
			Warnings told;
			{
				const StepSeam failing(rename ? step : 0, rename ? 0 : step);
				done = finishKilledExports(out);
			}
			EXPECT_TRUE(QFileInfo::exists(out + "/.x-export-ab12cd/" + QtExt::StagedInstall::JOURNAL));
			if (rename) {
				EXPECT_EQ(done, QStringList());
				EXPECT_TRUE(told.m_text.contains("failed") && told.m_text.contains("was put back")) << told.m_text.toStdString();
				const QMap<QString, QByteArray> after = Hostile::snapshot(out);
				EXPECT_EQ(after, killed) << Hostile::differences(killed, after);
			}
			else {
				EXPECT_EQ(done.size(), 2);
				EXPECT_TRUE(told.m_text.contains("could not be removed")) << told.m_text.toStdString();
				EXPECT_EQ(QtExt::fileBytes(out + "/pkg.mo"), "new model");
				EXPECT_EQ(QtExt::fileBytes(out + "/new.txt"), "new");
			}
			finishKilledExports(out);
			expectExportWhole(out);
		}
	}
}


// A staged copy (a converted file read back before it takes its name, the project copy a model
// export hands the solver) is itself written through a temporary beside it: a kill during that
// write leaves a temporary of the staged copy, which the next clean-up of the file takes unless
// a writer at work holds it; names of the user's alike stay.
TEST(LeftoverTemporaries, temporariesOfStagedCopiesGoUnlessAWriterHoldsThem) {
	QTemporaryDir dir;
	const QString target = dir.filePath("out.c6b");
	const QString abandoned = dir.filePath("..out.c6b.k3j2q.caldoryne-tmp.c6b.zz9.caldoryne-tmp");
	const QString held = dir.filePath("..out.c6b.m4x7p.caldoryne-tmp.c6b.a1b2.caldoryne-tmp");
	const QStringList users{ dir.filePath("..out.c6b.k3j2q.caldoryne-tmp.c6b.zz9.tmp"), dir.filePath(".out.c6b.zz9.caldoryne-tmp.c6b.bak"),
							 dir.filePath("..other.c6b.k3j2q.caldoryne-tmp.c6b.zz9.caldoryne-tmp") };
	QStringList planted = users;
	planted << abandoned << held;
	for (const QString & f : planted)
		ASSERT_TRUE(QtExt::writeFileDirectly(f, "left"));
	const WholeFileWriter::Hold living(held);
	ASSERT_TRUE(living.isHeld());
	for (const QString & suffix : { QString(".c6b"), QString() }) {
		SCOPED_TRACE(suffix.toStdString());
		ASSERT_TRUE(QtExt::writeFileDirectly(abandoned, "left"));
		QStringList removed;
		WholeFileWriter::removeAbandonedTemporariesOf(target, &removed, suffix);
		EXPECT_EQ(removed, (suffix.isEmpty() ? QStringList() : QStringList{ abandoned }));
	}
	EXPECT_TRUE(QFileInfo::exists(held));
	for (const QString & f : users)
		EXPECT_TRUE(QFileInfo::exists(f)) << f.toStdString();
}
