#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <QtExt_StagedInstall.h>

#include "QtExt_FileSizeLimit.h"
#include "QtExt_HostileSetRecords.h"

namespace {

QByteArray readAll(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write(const QString & path, const QByteArray & content) {
	QDir().mkpath(QFileInfo(path).absolutePath());
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(content);
}

/*! An earlier Modelica export (package folder and model file) and a new one staged. */
class StagedInstallTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_target = m_tmp.path() + "/out";
		m_staging = m_tmp.path() + "/staging";
		write(m_target + "/pkg/package.mo", "old package");
		write(m_target + "/pkg.mo", "old model");
		write(m_staging + "/pkg/package.mo", "new package");
		write(m_staging + "/pkg.mo", "new model");
	}
	QTemporaryDir	m_tmp;
	QString			m_target;
	QString			m_staging;
};

} // namespace


TEST_F(StagedInstallTest, replacesEveryEntry) {
	QString failed;
	ASSERT_TRUE(QtExt::StagedInstall::install(m_staging, { "pkg", "pkg.mo" }, m_target, failed));
	EXPECT_EQ(readAll(m_target + "/pkg/package.mo"), QByteArray("new package"));
	EXPECT_EQ(readAll(m_target + "/pkg.mo"), QByteArray("new model"));
}


TEST_F(StagedInstallTest, failureOnTheSecondEntryLeavesTheFirstAsItWas) {
	// the old model file cannot be moved aside: a name is taken there
	write(m_staging + "/.replaced/pkg.mo/x", "blocker");
	QString failed;
	EXPECT_FALSE(QtExt::StagedInstall::install(m_staging, { "pkg", "pkg.mo" }, m_target, failed));
	EXPECT_EQ(failed, m_target + "/pkg.mo");
	EXPECT_EQ(readAll(m_target + "/pkg/package.mo"), QByteArray("old package"));
	EXPECT_EQ(readAll(m_target + "/pkg.mo"), QByteArray("old model"));
	EXPECT_EQ(QDir(m_target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), (QStringList{ "pkg", "pkg.mo" }));
}


TEST_F(StagedInstallTest, entriesInSubfoldersAreReplacedAndTakenBackTogether) {
	// the zone export: files below folders that exist in the target, then the project file
	write(m_target + "/materials/a.m6", "old material");
	write(m_target + "/zone.xml", "old zone");
	write(m_staging + "/materials/a.m6", "new material");
	write(m_staging + "/zone.xml", "new zone");
	const QStringList entries{ "materials/a.m6", "zone.xml" };
	QString failed;
	// the old project file cannot be moved aside: its old material comes back
	write(m_staging + "/.replaced/zone.xml/x", "blocker");
	EXPECT_FALSE(QtExt::StagedInstall::install(m_staging, entries, m_target, failed));
	EXPECT_EQ(failed, m_target + "/zone.xml");
	EXPECT_EQ(readAll(m_target + "/materials/a.m6"), QByteArray("old material"));
	EXPECT_EQ(readAll(m_target + "/zone.xml"), QByteArray("old zone"));

	ASSERT_TRUE(QDir(m_staging + "/.replaced/zone.xml").removeRecursively());
	ASSERT_TRUE(QtExt::StagedInstall::install(m_staging, entries, m_target, failed)) << failed.toStdString();
	EXPECT_EQ(readAll(m_target + "/materials/a.m6"), QByteArray("new material"));
	EXPECT_EQ(readAll(m_target + "/zone.xml"), QByteArray("new zone"));
}


namespace {

/*! Every entry below dir (hidden ones too, links as links) with its content. */
std::map<QString, QByteArray> treeOf(const QString & dir) {
	std::map<QString, QByteArray> all;
	QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QFileInfo f(it.next());
		all[f.filePath()] = f.isSymLink() ? "<link " + f.symLinkTarget().toUtf8() + ">"
										  : f.isDir() ? QByteArray("<dir>") : readAll(f.filePath());
	}
	return all;
}

/*! What the writer of the planted folders stages: files, the folder "sub" and files in it. */
bool subEntries(const QString & relative, bool isDir) {
	const QStringList parts = relative.split('/');
	return parts.size() == 1 ? (!isDir || parts[0] == "sub") : parts.size() == 2 && !isDir && parts[0] == "sub";
}

/*! A folder beside a target with the name of a staging folder, as an archive or another program
	may bring it: only one that carries the writer's mark and holds nothing but its entries is
	completed and removed, and no line of its journal reaches through a link or a ".." into
	another folder. */
struct PlantedStaging {
	const char *	name;
	const char *	folder;		// below the target
	bool			writers;	// completed and removed
	std::function<void(const QString & staging, const QString & target, const QString & outside)> plant;
	/*! The case gives files to a second user: only a test run as root can plant it. */
	bool			otherUser = false;
};

void PrintTo(const PlantedStaging & c, std::ostream * os) {
	*os << c.name;
}

class PlantedStagingTest : public ::testing::TestWithParam<PlantedStaging> {};

const char * const MARK_TEXT = "Caldoryne staging folder\n";

void mark(const QString & staging) {
	write(staging + "/" + QtExt::StagedInstall::MARK, MARK_TEXT);
}

void journal(const QString & staging, const QByteArray & lines) {
	write(staging + "/" + QtExt::StagedInstall::JOURNAL, lines);
}

TEST_P(PlantedStagingTest, onlyTheWritersOwnFolderIsCompletedAndNothingOutsideChanges) {
	const PlantedStaging & c = GetParam();
	if (c.otherUser && !QtExt::HostileSetRecords::canGiveAway())
		GTEST_SKIP() << QtExt::HostileSetRecords::NOT_ROOT;
	QTemporaryDir tmp;
	const QString target = tmp.path() + "/out";
	const QString outside = tmp.path() + "/Documents";
	write(outside + "/notes.txt", "my notes");
	write(outside + "/thesis.tex", "my thesis");
	write(target + "/a.txt", "old a");
	const QString staging = target + "/" + c.folder;
	ASSERT_TRUE(QDir().mkpath(staging));
	c.plant(staging, target, outside);
	const std::map<QString, QByteArray> outsideBefore = treeOf(outside);
	const std::map<QString, QByteArray> stagingBefore = treeOf(staging);

	const std::map<QString, QByteArray> targetBefore = treeOf(target);
	// the writer's record names a.txt as it is; everything else there is the user's
	QtExt::StagedInstall::finishKilledInstalls(target, ".x-export-", subEntries,
											   [](const QString & entry) { return entry == "a.txt"; });
	EXPECT_EQ(treeOf(outside), outsideBefore);
	if (c.writers) {
		EXPECT_FALSE(QFileInfo::exists(staging));
	}
	else {
		EXPECT_EQ(treeOf(staging), stagingBefore);
		EXPECT_EQ(treeOf(target), targetBefore);
	}
	// nothing of the target reaches outside
	for (const auto & f : treeOf(target))
		EXPECT_FALSE(f.second.contains("planted") && !f.first.startsWith(staging)) << f.first.toStdString();
}

INSTANTIATE_TEST_SUITE_P(StagedInstall, PlantedStagingTest, ::testing::Values(
	PlantedStaging{ "user folder of six letters", ".x-export-backup", false, [](const QString & s, const QString &, const QString &) {
		write(s + "/sub/notes.txt", "my notes");
		journal(s, "sub/notes.txt\n");
	} },
	PlantedStaging{ "mark of another text", ".x-export-ab12cd", false, [](const QString & s, const QString &, const QString &) {
		write(s + "/" + QtExt::StagedInstall::MARK, "mine\n");
		write(s + "/a.txt", "planted");
		journal(s, "a.txt\n");
	} },
	PlantedStaging{ "mark is a link", ".x-export-ab12cd", false, [](const QString & s, const QString &, const QString & o) {
		write(o + "/mark", MARK_TEXT);
		ASSERT_TRUE(QFile::link(o + "/mark", s + "/" + QtExt::StagedInstall::MARK));
		write(s + "/a.txt", "planted");
		journal(s, "a.txt\n");
	} },
	PlantedStaging{ "a file its writer never stages", ".x-export-ab12cd", false, [](const QString & s, const QString &, const QString &) {
		mark(s);
		write(s + "/sub/deeper/notes.txt", "my notes");
		write(s + "/a.txt", "planted");
		journal(s, "a.txt\n");
	} },
	PlantedStaging{ "staged folder is a link out", ".x-export-ab12cd", false, [](const QString & s, const QString &, const QString & o) {
		mark(s);
		ASSERT_TRUE(QFile::link(o, s + "/sub"));
		journal(s, "sub/notes.txt\nsub/thesis.tex\n");
	} },
	PlantedStaging{ "aside folder is a link out", ".x-export-ab12cd", false, [](const QString & s, const QString &, const QString & o) {
		mark(s);
		ASSERT_TRUE(QFile::link(o, s + "/.replaced"));
		write(s + "/a.txt", "planted");
		journal(s, "a.txt\n");
	} },
	PlantedStaging{ "target folder is a link out", ".x-export-ab12cd", true, [](const QString & s, const QString & tgt, const QString & o) {
		mark(s);
		ASSERT_TRUE(QFile::link(o, tgt + "/sub"));
		write(s + "/sub/thesis.tex", "planted");
		journal(s, "sub/thesis.tex\n");
	} },
	PlantedStaging{ "journal names a file of the user", ".x-export-ab12cd", false,
					[](const QString & s, const QString & tgt, const QString &) {
		// a colleague's export folder unpacked over the user's, with the staging folder of their
		// killed export: the user's file is not the one their export had replaced
		mark(s);
		write(tgt + "/thesis.tex", "my thesis");
		write(s + "/thesis.tex", "planted");
		write(s + "/a.txt", "planted");
		journal(s, "a.txt\nthesis.tex\n");
	} },
	PlantedStaging{ "names that climb or start at the root", ".x-export-ab12cd", true,
					[](const QString & s, const QString & tgt, const QString & o) {
		mark(s);
		write(s + "/a.txt", "planted");
		const QByteArray climb = QDir(tgt).relativeFilePath(o + "/notes.txt").toUtf8();
		journal(s, climb + "\n" + o.toUtf8() + "/thesis.tex\nsub/../../Documents/notes.txt\n./a.txt\n");
	} },
	// a second user's, in a shared folder with the sticky bit: the whole folder, or one file in
	// the user's own folder (the kind the killed export stages)
	PlantedStaging{ "folder of another user", ".x-export-ab12cd", false, [](const QString & s, const QString & tgt, const QString &) {
		QtExt::HostileSetRecords::shared(tgt);
		mark(s);
		write(s + "/a.txt", "planted");
		journal(s, "a.txt\n");
		for (const QString & name : { QString(QtExt::StagedInstall::MARK), QString("a.txt"), QString(QtExt::StagedInstall::JOURNAL) })
			QtExt::HostileSetRecords::giveAway(s + "/" + name);
		QtExt::HostileSetRecords::giveAway(s);
	}, true },
	PlantedStaging{ "file of another user in the user's folder", ".x-export-ab12cd", false,
					[](const QString & s, const QString & tgt, const QString &) {
		QtExt::HostileSetRecords::shared(tgt);
		mark(s);
		write(s + "/a.txt", "planted");
		journal(s, "a.txt\n");
		QtExt::HostileSetRecords::giveAway(s + "/a.txt");
	}, true }),
	[](const ::testing::TestParamInfo<PlantedStaging> & param) {
		std::string name = param.param.name;
		std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
		return name;
	});


/*! The writer's own folder, killed during its moves: b.txt is in place, its old version aside,
	sub/a.txt still staged. */
class StagedInstallKilled : public ::testing::Test {
protected:
	void SetUp() override {
		write(m_target + "/sub/a.txt", "old a");
		write(m_target + "/b.txt", "new b");
		mark(m_staging);
		write(m_staging + "/sub/a.txt", "new a");
		write(m_staging + "/.replaced/b.txt", "old b");
		journal(m_staging, "b.txt\nsub/a.txt\n");
	}
	QTemporaryDir	m_tmp;
	QString			m_target = m_tmp.path() + "/out";
	QString			m_staging = m_target + "/.x-export-ab12cd";
};


// What is still staged takes its place where the writer's record names the target as it is, the
// replaced versions go with the folder.
TEST_F(StagedInstallKilled, theWritersMarkedFolderIsCompletedAndRemoved) {
	const QStringList done = QtExt::StagedInstall::finishKilledInstalls(m_target, ".x-export-", subEntries,
		[](const QString & entry) { return entry == "sub/a.txt"; });
	EXPECT_EQ(done, QStringList(m_target + "/sub/a.txt"));
	EXPECT_EQ(readAll(m_target + "/sub/a.txt"), QByteArray("new a"));
	EXPECT_EQ(readAll(m_target + "/b.txt"), QByteArray("new b"));
	EXPECT_FALSE(QFileInfo::exists(m_staging));
}


// The user changed the target still to be replaced after the kill: completing the install would
// lose it, so the targets and the staging folder (with the replaced version the user may need)
// stay as they are.
TEST_F(StagedInstallKilled, aTargetTheUserChangedSinceStaysAndSoDoesTheFolder) {
	write(m_target + "/sub/a.txt", "my edit of a");
	const std::map<QString, QByteArray> before = treeOf(m_target);
	const QStringList done = QtExt::StagedInstall::finishKilledInstalls(m_target, ".x-export-", subEntries,
		[](const QString &) { return false; });
	EXPECT_EQ(done, QStringList());
	EXPECT_EQ(treeOf(m_target), before);
}


// The journal cannot be written (a full disk): nothing is moved, as a kill during the moves would
// leave a folder the next install takes for one whose install had not begun, and removes.
TEST_F(StagedInstallTest, aJournalThatCannotBeWrittenRefusesTheInstall) {
	const std::map<QString, QByteArray> targetBefore = treeOf(m_target);
	QString failed;
	bool ok = true;
	{
		QtExt::FileSizeLimit full(0);
		ok = QtExt::StagedInstall::install(m_staging, { "pkg", "pkg.mo" }, m_target, failed);
	}
	EXPECT_FALSE(ok);
	EXPECT_EQ(failed, m_target);
	EXPECT_EQ(treeOf(m_target), targetBefore);
	EXPECT_EQ(readAll(m_staging + "/pkg.mo"), QByteArray("new model"));
	EXPECT_EQ(readAll(m_staging + "/pkg/package.mo"), QByteArray("new package"));
}


// install() itself moves nothing through a link in the target: an export folder whose
// sub-folder the user linked elsewhere is refused, the folder linked to untouched.
TEST_F(StagedInstallTest, aLinkedFolderOnTheWayIsRefused) {
	QTemporaryDir elsewhere;
	write(elsewhere.path() + "/a.m6", "my material");
	ASSERT_TRUE(QFile::link(elsewhere.path(), m_target + "/materials"));
	write(m_staging + "/materials/a.m6", "new material");
	QString failed;
	EXPECT_FALSE(QtExt::StagedInstall::install(m_staging, { "pkg", "materials/a.m6" }, m_target, failed));
	EXPECT_EQ(failed, m_target + "/materials/a.m6");
	EXPECT_EQ(readAll(elsewhere.path() + "/a.m6"), QByteArray("my material"));
	EXPECT_EQ(readAll(m_target + "/pkg/package.mo"), QByteArray("old package"));
	for (const char * entry : { "../x", "/abs", "a/./b", "" }) {
		EXPECT_FALSE(QtExt::StagedInstall::install(m_staging, { entry }, m_target, failed)) << entry;
	}
}

} // namespace
