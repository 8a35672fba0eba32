#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <functional>

#include <QtExt_WholeFileWriter.h>

#include "QtExt_FileSizeLimit.h"
#include "QtExt_HostileSetRecords.h"
#include "QtExt_PermissionsNotKept.h"

using QtExt::WholeFileWriter;

namespace {

using QtExt::fileBytes;

void writePlain(const QString & path, const QByteArray & content) {
	ASSERT_TRUE(QtExt::writeFileDirectly(path, content));
}

struct DiskCase {
	const char *	m_name;
	rlim_t			m_limit;		///< bytes a file may reach
	int				m_size;			///< bytes of new content
};

// QSaveFile buffers 16 kB: content below that fails only in the final flush
const DiskCase FULL_DISK_CASES[] = {
	{ "firstByte", 0, 3000 },
	{ "lastBufferedPiece", 2000, 3000 },
	{ "lastPieceOfLargeFile", 100000, 100500 },
	{ "middleOfLargeFile", 40000, 200000 }
};

class WholeFileWriterFullDisk : public ::testing::TestWithParam<DiskCase> {};

} // namespace


TEST_P(WholeFileWriterFullDisk, failsAndKeepsTheOldFile) {
	QTemporaryDir dir;
	const QString path = dir.filePath("p.rmxml");
	const QByteArray old("<old content/>\n");
	writePlain(path, old);
	const QByteArray content(GetParam().m_size, 'x');

	for (WholeFileWriter::Links links : { WholeFileWriter::FollowLinks, WholeFileWriter::ReplaceEntry }) {
		QString reason;
		bool ok = true;
		{
			QtExt::FileSizeLimit full(GetParam().m_limit);
			ok = WholeFileWriter::writeFile(path, content, &reason, QIODevice::NotOpen, links);
		}
		EXPECT_FALSE(ok) << links;
		EXPECT_EQ(reason, QString("File too large")) << links;
		EXPECT_EQ(fileBytes(path), old) << links;
		// no temporary file stays behind
		EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "p.rmxml" }) << links;
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeFileWriterFullDisk, ::testing::ValuesIn(FULL_DISK_CASES),
	[](const ::testing::TestParamInfo<DiskCase> & c) { return std::string(c.param.m_name); });


TEST(WholeFileWriter, streamWriterOnAFullDiskFailsAtCommit) {
	QTemporaryDir dir;
	const QString path = dir.filePath("db.xml");
	writePlain(path, "old");
	QtExt::FileSizeLimit full(10);
	WholeFileWriter w(path);
	ASSERT_TRUE(w.open());
	QXmlStreamWriter xml(w.device());
	xml.writeStartDocument();
	xml.writeTextElement("Material", QString(200, 'm'));
	xml.writeEndDocument();
	// all of it sits in the buffer: only the flush finds the full disk
	EXPECT_FALSE(xml.hasError());
	EXPECT_FALSE(w.commit());
	EXPECT_EQ(w.errorString(), QString("File too large"));
	EXPECT_EQ(fileBytes(path), QByteArray("old"));
}


TEST(WholeFileWriter, replacesTheFileWhenAllIsWritten) {
	QTemporaryDir dir;
	const QString path = dir.filePath("a.txt");
	writePlain(path, "old");
	const QByteArray content(50000, 'n');
	QtExt::FileSizeLimit roomEnough(60000);
	QString reason;
	EXPECT_TRUE(WholeFileWriter::writeFile(path, content, &reason));
	EXPECT_TRUE(reason.isEmpty());
	EXPECT_EQ(fileBytes(path), content);
}


namespace {

struct PermissionCase {
	const char *	m_name;
	int				m_errno;
	bool			m_written;		///< the file system keeps no permissions: the write goes on
};

const PermissionCase PERMISSION_CASES[] = {
	{ "ENOSYS", ENOSYS, true }, { "EPERM", EPERM, true }, { "ENOTSUP", ENOTSUP, true },
	// a failing disk is a failed write
	{ "EIO", EIO, false }
};

class WholeFileWriterPermissions : public ::testing::TestWithParam<PermissionCase> {};

} // namespace


/*! A file system that cannot keep a permission (FAT through FUSE refuses chmod with ENOSYS, a
	share with EPERM or ENOTSUP) fails no write over an earlier file: a plain write, a Save with
	its backup (twice, the second over the first backup) and a set of files; any other failure
	of the call leaves the file as it was and nothing beside it. */
TEST_P(WholeFileWriterPermissions, onlyAFailingDiskFailsTheWriteOverAnEarlierFile) {
	const PermissionCase & c = GetParam();
	QTemporaryDir dir;
	const QString plain = dir.filePath("plain.txt");
	const QString project = dir.filePath("p.rmxml");
	const QString a = dir.filePath("a.tsv");
	const QString b = dir.filePath("b.tsv");
	for (const QString & f : { plain, project, a, b })
		writePlain(f, "old");
	QtExt::PermissionsNotKept refused(c.m_errno);
	QString reason;
	EXPECT_EQ(WholeFileWriter::writeFile(plain, "new", &reason), c.m_written) << reason.toStdString();
	for (int save = 0; save < 2; ++save)
		EXPECT_EQ(WholeFileWriter::writeFileWithBackup(project, "new " + QByteArray::number(save), &reason), c.m_written)
				<< save << " " << reason.toStdString();
	WholeFileWriter wa(a, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry);
	WholeFileWriter wb(b, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry);
	std::size_t failed = 0;
	QStringList lost;
	const bool setWritten = wa.open() && wb.open() && wa.write("new") && wb.write("new")
			&& WholeFileWriter::commitSet({ &wa, &wb }, failed, lost);
	EXPECT_EQ(setWritten, c.m_written);
	EXPECT_GE(QtExt::PermissionsNotKept::calls(), 4);
	if (c.m_written) {
		EXPECT_EQ(fileBytes(plain), "new");
		EXPECT_EQ(fileBytes(project), "new 1");
		EXPECT_EQ(fileBytes(project + ".bak"), "new 0");
		EXPECT_EQ(fileBytes(a), "new");
		EXPECT_EQ(fileBytes(b), "new");
	}
	else {
		EXPECT_TRUE(reason.contains(QString::fromLocal8Bit(std::strerror(EIO)))) << reason.toStdString();
		for (const QString & f : { plain, project, a, b })
			EXPECT_EQ(fileBytes(f), "old") << f.toStdString();
	}
	QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
	left.removeAll("p.rmxml.bak");
	EXPECT_EQ(left, (QStringList{ "a.tsv", "b.tsv", "p.rmxml", "plain.txt" }));
}

INSTANTIATE_TEST_SUITE_P(FileSystems, WholeFileWriterPermissions, ::testing::ValuesIn(PERMISSION_CASES),
						 [](const ::testing::TestParamInfo<PermissionCase> & param) { return std::string(param.param.m_name); });


/*! Names up to the longest a file system takes (255 bytes, also of two-byte letters) are written,
	replaced with a backup and put in place as a set: the names the writer makes beside them (its
	temporary, the backup's, the journal's) fit, carry its marks for that file and only for it, and
	a temporary a killed writer left goes at the next clean-up. Names that fitted before keep their
	form, and the old form of a long name is still recognised. */
TEST(WholeFileWriter, namesUpToTheLongestAFileSystemTakesGetMarkedNamesThatFit) {
	QTemporaryDir dir;
	struct Case { int m_bytes; const char * m_letter; };
	for (const Case & c : { Case{ 212, "a" }, Case{ 213, "a" }, Case{ 227, "a" }, Case{ 240, "a" }, Case{ 251, "a" },
							Case{ 255, "a" }, Case{ 228, "\xc3\xa4" }, Case{ 254, "\xc3\xa4" } }) {
		const QString letter = QString::fromUtf8(c.m_letter);
		QString name;
		while (QFile::encodeName(name + letter).size() <= c.m_bytes)
			name += letter;
		while (QFile::encodeName(name).size() < c.m_bytes)
			name += 'x';
		const QString what = QString("%1 bytes of '%2'").arg(c.m_bytes).arg(letter);
		ASSERT_EQ(QFile::encodeName(name).size(), c.m_bytes) << what.toStdString();
		const QString path = dir.filePath(name);
		writePlain(path, "old");
		QString reason;
		EXPECT_TRUE(WholeFileWriter::writeFile(path, "new", &reason)) << what.toStdString() << ": " << reason.toStdString();
		if (QFile::encodeName(name + ".bak").size() <= 255) {
			for (int save = 0; save < 2; ++save)
				EXPECT_TRUE(WholeFileWriter::writeFileWithBackup(path, "saved", &reason)) << what.toStdString() << ": " << reason.toStdString();
		}
		{
			WholeFileWriter w(path, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry);
			ASSERT_TRUE(w.open()) << what.toStdString() << ": " << w.errorString().toStdString();
			QStringList marked = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\."));
			ASSERT_EQ(marked.size(), 1) << what.toStdString();
			EXPECT_LE(QFile::encodeName(marked.front()).size(), 255);
			EXPECT_TRUE(WholeFileWriter::isTemporaryOf(marked.front(), name)) << marked.front().toStdString();
			EXPECT_FALSE(WholeFileWriter::isTemporaryOf(marked.front(), name.left(name.size() - 1) + "y"));
			std::size_t failed = 0;
			QStringList lost;
			ASSERT_TRUE(w.write("set"));
			EXPECT_TRUE(WholeFileWriter::commitSet({ &w }, failed, lost)) << what.toStdString() << ": " << w.errorString().toStdString();
		}
		EXPECT_EQ(fileBytes(path), "set") << what.toStdString();
		// a temporary a killed writer left, and the staged copy of a program that reads by suffix
		const QString left = WholeFileWriter::temporaryNameOf(path);
		const QString staged = WholeFileWriter::temporaryNameOf(path, ".rmxml");
		for (const QString & t : { left, staged }) {
			EXPECT_LE(QFile::encodeName(QFileInfo(t).fileName()).size(), 255);
			writePlain(t, "left");
		}
		EXPECT_TRUE(WholeFileWriter::isTemporaryOf(QFileInfo(staged).fileName(), name, ".rmxml"));
		QStringList removed;
		EXPECT_EQ(WholeFileWriter::removeAbandonedTemporariesOf(path, &removed), 1) << what.toStdString();
		EXPECT_EQ(removed, QStringList(left));
		EXPECT_EQ(WholeFileWriter::removeAbandonedTemporariesOf(path, &removed, ".rmxml"), 1) << what.toStdString();
		QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
		files.removeAll(name + ".bak");
		EXPECT_EQ(files, QStringList(name)) << what.toStdString();
		QFile::remove(path);
		QFile::remove(path + ".bak");
		// the form of names that fit: where it fits, also for a long name
		const QString oldForm = "." + name + ".k3j2q.caldoryne-tmp";
		EXPECT_TRUE(WholeFileWriter::isTemporaryOf(oldForm, name)) << what.toStdString();
		EXPECT_EQ(QFileInfo(left).fileName().startsWith("." + name + "."), c.m_bytes <= 212) << what.toStdString();
	}
}


/*! A set of files is put in place whole or not at all: when the third file of a set cannot
	replace what is at its name (a folder was made there after the file was opened), the two put
	in place before it are taken back and the earlier versions (a file, a link) are there again,
	a file that was not there is gone again, and nothing of the set is left beside them. */
TEST(WholeFileWriter, setIsReplacedWholeOrTheEarlierSetStays) {
	QTemporaryDir dir;
	const QString a = dir.filePath("a.tsv");
	const QString b = dir.filePath("b.tsv");
	const QString c = dir.filePath("c.tsv");
	const QString fresh = dir.filePath("fresh.tsv");
	writePlain(a, "earlier a");
	writePlain(dir.filePath("notes.txt"), "notes");
	ASSERT_TRUE(QFile::link(dir.filePath("notes.txt"), b));
	writePlain(c, "earlier c");
	for (bool blocked : { true, false }) {
		SCOPED_TRACE(blocked);
		WholeFileWriter wa(a, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry);
		WholeFileWriter wf(fresh, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry);
		WholeFileWriter wb(b, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry);
		WholeFileWriter wc(c, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry);
		for (WholeFileWriter * w : { &wa, &wf, &wb, &wc })
			ASSERT_TRUE(w->open() && w->write("new"));
		if (blocked) {
			ASSERT_TRUE(QFile::remove(c));
			ASSERT_TRUE(QDir().mkpath(c + "/inside"));
		}
		std::size_t failed = 99;
		QStringList lost;
		EXPECT_EQ(WholeFileWriter::commitSet({ &wa, &wf, &wb, &wc }, failed, lost), !blocked);
		EXPECT_TRUE(lost.isEmpty());
		if (blocked) {
			EXPECT_EQ(failed, 3u);
			EXPECT_FALSE(wc.errorString().isEmpty());
			EXPECT_EQ(fileBytes(a), "earlier a");
			EXPECT_TRUE(QFileInfo(b).isSymLink());
			EXPECT_EQ(fileBytes(b), "notes");
			EXPECT_FALSE(QFileInfo::exists(fresh));
			EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
					  (QStringList{ "a.tsv", "b.tsv", "c.tsv", "notes.txt" }));
			ASSERT_TRUE(QDir(c).removeRecursively());
		}
		else {
			for (const QString & f : { a, fresh, b, c })
				EXPECT_EQ(fileBytes(f), "new");
			EXPECT_FALSE(QFileInfo(b).isSymLink());
			EXPECT_EQ(fileBytes(dir.filePath("notes.txt")), "notes");
			EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
					  (QStringList{ "a.tsv", "b.tsv", "c.tsv", "fresh.tsv", "notes.txt" }));
		}
	}
}


TEST(WholeFileWriter, failedContentIsNotCommitted) {
	QTemporaryDir dir;
	const QString path = dir.filePath("a.txt");
	writePlain(path, "old");
	WholeFileWriter w(path);
	ASSERT_TRUE(w.open());
	ASSERT_TRUE(w.write("new"));
	w.fail("Invalid XML");
	EXPECT_FALSE(w.commit());
	EXPECT_EQ(w.errorString(), QString("Invalid XML"));
	EXPECT_EQ(fileBytes(path), QByteArray("old"));
}


TEST(WholeFileWriter, missingFolderIsReported) {
	QTemporaryDir dir;
	QString reason;
	EXPECT_FALSE(WholeFileWriter::writeFile(dir.filePath("none/a.txt"), "x", &reason));
	EXPECT_FALSE(reason.isEmpty());
	EXPECT_NE(reason, QString("Unknown error"));
}


// A name longer than a folder takes (255 bytes) is told as such by the writers with and without a
// backup, and nothing is left beside it.
TEST(WholeFileWriter, nameTooLongIsToldSo) {
	QTemporaryDir dir;
	const QString path = dir.filePath(QString(128, QChar(0x00E4)));
	ASSERT_GT(QFile::encodeName(QFileInfo(path).fileName()).size(), 255);
	QString reason;
	EXPECT_FALSE(WholeFileWriter::writeFile(path, "x", &reason));
	EXPECT_EQ(reason.toStdString(), "File name too long");
	reason.clear();
	EXPECT_FALSE(WholeFileWriter::writeFileWithBackup(path, "x", &reason));
	EXPECT_EQ(reason.toStdString(), "File name too long");
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}


namespace {

/*! A folder shared with other users: the project of its owner, and notes of hers that another
	user tries to have overwritten by planting links with the names the program chooses. */
class PlantedLinkTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_project = m_dir.filePath("p.rmxml");
		m_notes = m_dir.filePath("notes.txt");
		writePlain(m_project, "<old project/>");
		writePlain(m_notes, "my own notes");
	}
	void plant(const QString & link) {
		ASSERT_TRUE(QFile::link(m_notes, link));
	}
	/*! Permission bits of the file itself. */
	static mode_t modeOf(const QString & path) {
		struct stat st;
		return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
	}

	QTemporaryDir	m_dir;
	QString			m_project;
	QString			m_notes;
};

} // namespace


TEST_F(PlantedLinkTest, resultFileReplacesTheLinkNotItsTarget) {
	const QString result = m_dir.filePath("RoomTemperature.ccd");
	plant(result);
	QString reason;
	ASSERT_TRUE(WholeFileWriter::writeFile(result, "temperatures", &reason, QIODevice::NotOpen,
										   WholeFileWriter::ReplaceEntry)) << reason.toStdString();
	EXPECT_EQ(fileBytes(m_notes), QByteArray("my own notes"));
	EXPECT_FALSE(QFileInfo(result).isSymLink());
	EXPECT_EQ(fileBytes(result), QByteArray("temperatures"));
	// a result file the user made private stays private; the link's target lent it nothing
	ASSERT_EQ(::chmod(QFile::encodeName(m_notes).constData(), 0604), 0);
	ASSERT_EQ(::chmod(QFile::encodeName(result).constData(), 0600), 0);
	ASSERT_TRUE(WholeFileWriter::writeFile(result, "again", &reason, QIODevice::NotOpen, WholeFileWriter::ReplaceEntry));
	EXPECT_EQ(modeOf(result), mode_t(0600));
}


TEST_F(PlantedLinkTest, backupReplacesTheLinkNotItsTarget) {
	plant(m_project + ".bak");
	QString reason;
	ASSERT_TRUE(WholeFileWriter::writeFileWithBackup(m_project, "<new project/>", &reason)) << reason.toStdString();
	EXPECT_EQ(fileBytes(m_notes), QByteArray("my own notes"));
	EXPECT_FALSE(QFileInfo(m_project + ".bak").isSymLink());
	EXPECT_EQ(fileBytes(m_project + ".bak"), QByteArray("<old project/>"));
	EXPECT_EQ(fileBytes(m_project), QByteArray("<new project/>"));
}


TEST_F(PlantedLinkTest, backupTakesThePermissionsOfTheProject) {
	for (mode_t mode : { mode_t(0600), mode_t(0640), mode_t(0664) }) {
		ASSERT_EQ(::chmod(QFile::encodeName(m_project).constData(), mode), 0);
		// a first backup, and one over an earlier backup readable by all
		QFile::remove(m_project + ".bak");
		for (int save = 0; save < 2; ++save) {
			QString reason;
			ASSERT_TRUE(WholeFileWriter::writeFileWithBackup(m_project, "<new project/>", &reason)) << reason.toStdString();
			EXPECT_EQ(modeOf(m_project + ".bak"), mode) << std::oct << mode << " save " << save;
			EXPECT_EQ(modeOf(m_project), mode) << std::oct << mode;
			ASSERT_EQ(::chmod(QFile::encodeName(m_project + ".bak").constData(), 0644), 0);
		}
	}
}


/*! The temporary file of every writer carries the mark a clean-up removes by, beside the file it
	replaces (the end of a link of the name); no copy a user names is taken for one. */
TEST(WholeFileWriter, temporaryFileCarriesTheMarkTheCleanUpRemovesBy) {
	QTemporaryDir dir;
	const QString real = dir.filePath("real.rmxml");
	writePlain(real, "<old/>");
	ASSERT_TRUE(QFile::link("real.rmxml", dir.filePath("p.rmxml")));
	for (WholeFileWriter::Links links : { WholeFileWriter::FollowLinks, WholeFileWriter::ReplaceEntry }) {
		WholeFileWriter w(dir.filePath("p.rmxml"), WholeFileWriter::SyncToDisk, links);
		ASSERT_TRUE(w.open());
		const QString target = links == WholeFileWriter::FollowLinks ? "real.rmxml" : "p.rmxml";
		QStringList temporaries;
		for (const QString & name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
			if (name != "p.rmxml" && name != "real.rmxml")
				temporaries << name;
		ASSERT_EQ(temporaries.size(), 1) << links;
		EXPECT_TRUE(WholeFileWriter::isTemporaryOf(temporaries.front(), target)) << temporaries.front().toStdString();
		ASSERT_TRUE(w.write(QByteArray("<new/>")));
		ASSERT_TRUE(w.commit());
		EXPECT_EQ(fileBytes(dir.filePath("p.rmxml")), QByteArray("<new/>")) << links;
		EXPECT_EQ(QFileInfo(dir.filePath("p.rmxml")).isSymLink(), links == WholeFileWriter::FollowLinks) << links;
	}
	for (const char * name : { "p.rmxml.backup", "p.rmxml.old123", "p.rmxml.v2copy", "p.rmxml.bak", "p.rmxml.2.bak",
							   ".p.rmxml.k3j2q.tmp", "p.rmxml.k3j2q.caldoryne-tmp", ".p.rmxml..caldoryne-tmp",
							   ".p.rmxml.K3J2Q.caldoryne-tmp", ".p.rmxml.bak.k3j2q.caldoryne-tmp", ".q.rmxml.k3j2q.caldoryne-tmp" })
		EXPECT_FALSE(WholeFileWriter::isTemporaryOf(name, "p.rmxml")) << name;
	EXPECT_TRUE(WholeFileWriter::isTemporaryOf(".p.rmxml.bak.k3j2q.caldoryne-tmp", "p.rmxml.bak"));
	// with a suffix after the mark (a copy another program reads by its suffix)
	EXPECT_TRUE(WholeFileWriter::isTemporaryOf(".p.rmxml.k3j2q.caldoryne-tmp.rmxml", "p.rmxml", ".rmxml"));
	for (const char * name : { ".p.rmxml.k3j2q.caldoryne-tmp", ".p.rmxml.k3j2q.caldoryne-tmp.rmxml.bak",
							   ".p.rmxml.caldoryne-tmp.rmxml", "p.rmxml.k3j2q.caldoryne-tmp.rmxml" })
		EXPECT_FALSE(WholeFileWriter::isTemporaryOf(name, "p.rmxml", ".rmxml")) << name;
	EXPECT_FALSE(WholeFileWriter::isTemporaryOf(".p.rmxml.k3j2q.caldoryne-tmp.rmxml", "p.rmxml"));
}


/*! Marked temporaries a killed program left beside a file go, younger ones only without an age
	limit; files of the user with similar names and temporaries of other files stay. */
TEST(WholeFileWriter, removeTemporariesOfRemovesOnlyTheMarkedLeftoversOfThatFile) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString target = dir.filePath("caldoryne-write-probe");
	const QString fresh = WholeFileWriter::temporaryNameOf(target);
	EXPECT_TRUE(WholeFileWriter::isTemporaryOf(QFileInfo(fresh).fileName(), "caldoryne-write-probe"));
	EXPECT_EQ(QFileInfo(fresh).absolutePath(), QFileInfo(target).absolutePath());
	const QStringList kept = { "caldoryne-write-probe", "Ab12Cd", ".caldoryne-write-probe-Ab12Cd",
							   "caldoryne-write-probe.k3j2q.caldoryne-tmp", ".caldoryne-write-probe.K3J2Q.caldoryne-tmp",
							   ".other.k3j2q.caldoryne-tmp" };
	for (const QString & name : kept)
		writePlain(dir.filePath(name), "user");
	const QString old = dir.filePath(".caldoryne-write-probe.k3j2q.caldoryne-tmp");
	writePlain(old, "left");
	{
		QFile f(old);
		ASSERT_TRUE(f.open(QIODevice::ReadWrite));
		ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
	}
	writePlain(fresh, "in use");
	EXPECT_EQ(WholeFileWriter::removeTemporariesOf(target, 600), 1);
	EXPECT_FALSE(QFile::exists(old));
	EXPECT_TRUE(QFile::exists(fresh));
	EXPECT_EQ(WholeFileWriter::removeTemporariesOf(target, 0), 1);
	EXPECT_FALSE(QFile::exists(fresh));
	for (const QString & name : kept)
		EXPECT_EQ(fileBytes(dir.filePath(name)), QByteArray("user")) << name.toStdString();
}


/*! Another writer makes the new file between the moment this one found no file at the name
	and its rename: whatever it made stays, nothing of this writer is left behind. */
TEST(WholeFileWriter, newFileMadeMeanwhileIsNotReplaced) {
	QTemporaryDir dir;
	const QString notes = dir.filePath("notes.txt");
	writePlain(notes, "notes");
	const struct { const char * name; std::function<bool(const QString &)> make; } cases[] = {
		{ "regular file", [](const QString & p) { return QtExt::writeFileDirectly(p, "other"); } },
		{ "link to a file", [&](const QString & p) { return QFile::link(notes, p); } },
		{ "dangling link", [&](const QString & p) { return QFile::link(dir.filePath("none.txt"), p); } }
	};
	for (const auto & c : cases) {
		const QString path = dir.filePath(QString("new %1.txt").arg(c.name));
		WholeFileWriter w(path);
		ASSERT_TRUE(w.open());
		ASSERT_TRUE(w.write("mine"));
		ASSERT_TRUE(c.make(path)) << c.name;
		const QFileInfo before(path);
		EXPECT_FALSE(w.commitNew()) << c.name;
		EXPECT_TRUE(w.createdMeanwhile()) << c.name;
		EXPECT_EQ(w.errorString(), QString("'%1' was created by another program meanwhile and is left as it is").arg(path));
		EXPECT_EQ(QFileInfo(path).isSymLink(), before.isSymLink()) << c.name;
		if (!before.isSymLink()) {
			EXPECT_EQ(fileBytes(path), QByteArray("other"));
		}
	}
	EXPECT_EQ(fileBytes(notes), QByteArray("notes"));
	EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.txt")));
	// no temporary file stays behind
	for (const QString & name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
		EXPECT_FALSE(name.endsWith(WholeFileWriter::TEMPORARY_MARK)) << name.toStdString();

	// with nothing at the name the file is made, as commit() makes it
	WholeFileWriter w(dir.filePath("fresh.txt"));
	ASSERT_TRUE(w.open());
	ASSERT_TRUE(w.write("fresh"));
	EXPECT_TRUE(w.commitNew()) << w.errorString().toStdString();
	EXPECT_FALSE(w.createdMeanwhile());
	EXPECT_EQ(fileBytes(dir.filePath("fresh.txt")), QByteArray("fresh"));
}


#ifdef Q_OS_UNIX
namespace {

/*! Whether the other program of the test below made its file. */
bool s_theirsMade = false;

/*! A file system that knows neither RENAME_NOREPLACE nor hard links (FAT, some network shares),
	and another program that makes its file at the name just before the writer's rename, only
	where no file is, as a careful program does. */
int noRenameat2(int, const char *, int, const char *, unsigned int) {
	errno = EINVAL;
	return -1;
}

int noLink(const char *, const char *) {
	errno = EPERM;
	return -1;
}

int renameAfterAnotherProgram(const char * from, const char * to) {
	const int fd = ::open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
	if (fd >= 0) {
		s_theirsMade = ::write(fd, "theirs", 6) == 6;
		::close(fd);
	}
	return std::rename(from, to);
}

} // namespace


/*! A new file is made only where no file is, also where the file system has neither a rename
	that refuses to replace nor hard links: a file another program made at the name, before the
	commit or just before its rename, is never replaced. */
TEST(WholeFileWriter, newFileWithoutNoReplaceRenameOrLinksNeverReplacesAFileMadeMeanwhile) {
	QTemporaryDir dir;
	const QString path = dir.filePath("p.rmxml");
	WholeFileWriter::renameat2Call = noRenameat2;
	WholeFileWriter::linkCall = noLink;
	WholeFileWriter::renameCall = renameAfterAnotherProgram;
	s_theirsMade = false;
	bool made = false;
	{
		WholeFileWriter w(path);
		if (w.open() && w.write("ours"))
			made = w.commitNew();
	}
	// a file there before the commit
	writePlain(dir.filePath("q.rmxml"), "there before");
	WholeFileWriter q(dir.filePath("q.rmxml"));
	const bool madeQ = q.open() && q.write("ours") && q.commitNew();
	WholeFileWriter::renameat2Call = ::renameat2;
	WholeFileWriter::linkCall = ::link;
	WholeFileWriter::renameCall = std::rename;

	// whoever took the name first keeps it
	if (s_theirsMade) {
		EXPECT_EQ(fileBytes(path), "theirs");
		EXPECT_FALSE(made);
	}
	else {
		EXPECT_TRUE(made);
		EXPECT_EQ(fileBytes(path), "ours");
	}
	EXPECT_FALSE(madeQ);
	EXPECT_TRUE(q.createdMeanwhile());
	EXPECT_EQ(fileBytes(dir.filePath("q.rmxml")), "there before");
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
			  (QStringList{ "p.rmxml", "q.rmxml" }));
}
#endif


namespace {

// A clean-up takes the temporaries no living writer holds (a killed one's) and leaves those of a
// writer still at work, and never an earlier version a failed set named (its own mark).
TEST(WholeFileWriter, cleanUpTakesAbandonedTemporariesOnlyAndNoKeptVersion) {
	QTemporaryDir dir;
	const QString target = dir.filePath("a.tsv");
	writePlain(target, "earlier");
	WholeFileWriter living(target, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry);
	ASSERT_TRUE(living.open() && living.write("new"));
	const QString abandoned = dir.filePath(".a.tsv.k3j2q.caldoryne-tmp");
	const QString kept = dir.filePath(QString(".a.tsv.k3j2q") + WholeFileWriter::KEPT_MARK);
	writePlain(abandoned, "killed writer's");
	writePlain(kept, "earlier version a box named");
	EXPECT_FALSE(WholeFileWriter::isTemporaryOf(QFileInfo(kept).fileName(), "a.tsv"));
	EXPECT_EQ(WholeFileWriter::removeAbandonedTemporariesOf(target), 1);
	EXPECT_FALSE(QFileInfo::exists(abandoned));
	EXPECT_EQ(fileBytes(kept), "earlier version a box named");
	// the older clean-up by age (a Save's, a start's) leaves the kept version too
	EXPECT_EQ(WholeFileWriter::removeTemporariesOf(target, 0), 1);
	EXPECT_EQ(fileBytes(kept), "earlier version a box named");
	// the living writer's file was the one that age alone took; one held since stays
	WholeFileWriter next(target, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry);
	ASSERT_TRUE(next.open() && next.write("next"));
	EXPECT_EQ(WholeFileWriter::removeAbandonedTemporariesOf(target), 0);
	EXPECT_TRUE(next.commit());
	EXPECT_EQ(fileBytes(target), "next");
}


// In a shared folder (the sticky bit) another user's files of a temporary's name are not the
// program's: no clean-up removes them, however old.
TEST(WholeFileWriter, cleanUpsLeaveAnotherUsersTemporaries) {
	if (!QtExt::HostileSetRecords::canGiveAway())
		GTEST_SKIP() << QtExt::HostileSetRecords::NOT_ROOT;
	QTemporaryDir dir;
	QtExt::HostileSetRecords::shared(dir.path());
	const QString target = dir.filePath("a.tsv");
	writePlain(target, "user's");
	const QStringList others{ dir.filePath(".a.tsv.k3j2q.caldoryne-tmp"), dir.filePath(".a.tsv.q9.caldoryne-set.caldoryne-tmp") };
	for (const QString & o : others) {
		writePlain(o, "another user's");
		QtExt::HostileSetRecords::aged(o);
		QtExt::HostileSetRecords::giveAway(o);
	}
	const std::function<int()> cleanUps[] = {
		[&target]() { return WholeFileWriter::removeAbandonedTemporariesOf(target); },
		[&target]() { return WholeFileWriter::removeTemporariesOf(target, 0); },
		[&target]() { return WholeFileWriter::removeTemporariesOf(target, 600); },
	};
	for (const auto & cleanUp : cleanUps) {
		EXPECT_EQ(cleanUp(), 0);
		for (const QString & o : others)
			EXPECT_EQ(fileBytes(o), "another user's") << o.toStdString();
	}
}


/*! Puts a set of three files in place in a child process killed right after the kill-th rename. */
bool commitSetKilledAfter(const QStringList & files, const QByteArray & content, int kill) {
	std::fflush(nullptr);
	const pid_t pid = ::fork();
	if (pid == 0) {
		std::vector<std::unique_ptr<WholeFileWriter>> writers;
		std::vector<WholeFileWriter *> set;
		for (const QString & f : files) {
			writers.emplace_back(new WholeFileWriter(f, WholeFileWriter::NoSync, WholeFileWriter::ReplaceEntry));
			if (!writers.back()->open() || !writers.back()->write(content))
				::_exit(2);
			set.push_back(writers.back().get());
		}
		int renamed = 0;
		std::size_t failed = 0;
		QStringList lost;
		WholeFileWriter::commitSet(set, failed, lost, [&renamed, kill](const QString &) {
			if (++renamed == kill)
				::raise(SIGKILL);
		});
		::_exit(0);
	}
	int status = 0;
	::waitpid(pid, &status, 0);
	return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}


// A set killed between its renames holds files of two writes; finishKilledSets() completes it
// with the files the killed writer had written, and removes its journal, kept versions and
// temporaries. A set whose writer still lives (its journal held) is not touched.
TEST(WholeFileWriter, setKilledBetweenItsRenamesIsCompletedByTheNextWriter) {
	QTemporaryDir dir;
	const QStringList names{ "a.tsv", "b.tsv", "c.tsv" };
	const QStringList files{ dir.filePath("a.tsv"), dir.filePath("b.tsv"), dir.filePath("c.tsv") };
	for (int kill = 1; kill <= 2; ++kill) {
		SCOPED_TRACE(kill);
		for (const QString & f : files.mid(0, 2))
			writePlain(f, "earlier");
		QFile::remove(files[2]);
		ASSERT_TRUE(commitSetKilledAfter(files, "later", kill));
		EXPECT_EQ(fileBytes(files[0]), "later");
		EXPECT_GT(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
		QStringList done = WholeFileWriter::finishKilledSets(dir.path(), names).m_done;
		done.sort();
		EXPECT_EQ(done, files);
		for (const QString & f : files)
			EXPECT_EQ(fileBytes(f), "later") << f.toStdString();
		EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{ "a.tsv", "b.tsv", "c.tsv" }));
	}
	// a journal its writer holds: left alone
	const QString journal = dir.filePath(QString(".a.tsv.k3j2q") + WholeFileWriter::SET_MARK);
	writePlain(journal, "caldoryne-set 1\nfile\t" + files[0].toUtf8() + "\t\t" + dir.filePath(".a.tsv.x.caldoryne-tmp").toUtf8() + "\n");
	{
		const WholeFileWriter::Hold hold(journal);
		ASSERT_TRUE(hold.isHeld());
		EXPECT_EQ(WholeFileWriter::Hold::stateOf(journal), WholeFileWriter::Hold::Held);
		const WholeFileWriter::KilledSets sets = WholeFileWriter::finishKilledSets(dir.path(), names);
		EXPECT_EQ(sets.m_done, QStringList());
		EXPECT_TRUE(QFileInfo::exists(journal));
		// and no clean-up after it takes the files it names
		EXPECT_EQ(sets.m_leftEntries, (QStringList{ QFileInfo(journal).fileName(), ".a.tsv.x.caldoryne-tmp" }));
	}
	EXPECT_EQ(WholeFileWriter::Hold::stateOf(journal), WholeFileWriter::Hold::Abandoned);
	EXPECT_EQ(WholeFileWriter::finishKilledSets(dir.path(), names).m_done, QStringList{ files[0] });
	EXPECT_FALSE(QFileInfo::exists(journal));
	EXPECT_EQ(fileBytes(files[0]), "later");
}


// A set killed between its renames whose folder is copied (as a user copies a project) or moved
// before the next start: each copy completes itself from its own files, and the folder it was
// copied from stays as it is.
TEST(WholeFileWriter, setKilledInAFolderCopiedOrMovedCompletesTheCopyAndLeavesTheOriginal) {
	QTemporaryDir root;
	const QStringList names{ "a.tsv", "b.tsv", "c.tsv" };
	for (int kill = 1; kill <= 2; ++kill) {
		SCOPED_TRACE(kill);
		const QString original = root.filePath(QString("original%1").arg(kill));
		ASSERT_TRUE(QDir().mkpath(original));
		QStringList files;
		for (const QString & n : names)
			files << original + "/" + n;
		writePlain(files[0], "earlier");
		writePlain(files[1], "earlier");
		ASSERT_TRUE(commitSetKilledAfter(files, "later", kill));
		const QMap<QString, QByteArray> killed = QtExt::HostileSetRecords::snapshot(original);
		ASSERT_GT(killed.size(), names.size());

		const QString copy = root.filePath(QString("copy%1").arg(kill));
		ASSERT_TRUE(QtExt::HostileSetRecords::copyFolder(original, copy));
		QStringList done = WholeFileWriter::finishKilledSets(copy, names).m_done;
		done.sort();
		EXPECT_EQ(done, (QStringList{ copy + "/a.tsv", copy + "/b.tsv", copy + "/c.tsv" }));
		EXPECT_EQ(QDir(copy).entryList(QDir::Files | QDir::Hidden), names);
		for (const QString & n : names)
			EXPECT_EQ(fileBytes(copy + "/" + n), "later") << n.toStdString();
		EXPECT_EQ(QtExt::HostileSetRecords::snapshot(original), killed);

		const QString moved = root.filePath(QString("moved%1").arg(kill));
		ASSERT_TRUE(QDir().rename(original, moved));
		EXPECT_EQ(WholeFileWriter::finishKilledSets(moved, names).m_done.size(), 3);
		EXPECT_EQ(QDir(moved).entryList(QDir::Files | QDir::Hidden), names);
		for (const QString & n : names)
			EXPECT_EQ(fileBytes(moved + "/" + n), "later") << n.toStdString();
	}
}


// The temporary a journal is written under first, left by a kill before it took its name, goes
// with the writer's other abandoned temporaries; a link of such a name stays.
TEST(WholeFileWriter, cleanUpTakesAnAbandonedJournalTemporaryAndLeavesLinks) {
	QTemporaryDir dir;
	const QString target = dir.filePath("a.tsv");
	const QString journalTemp = dir.filePath(".a.tsv.k3j2q.caldoryne-set.caldoryne-tmp");
	const QString link = dir.filePath(".a.tsv.zz9.caldoryne-tmp");
	const QString other = dir.filePath(".b.tsv.k3j2q.caldoryne-set.caldoryne-tmp");
	writePlain(journalTemp, "caldoryne-set 2\n");
	writePlain(other, "caldoryne-set 2\n");
	writePlain(dir.filePath("victim"), "user's");
	ASSERT_TRUE(QFile::link(dir.filePath("victim"), link));
	QStringList removed;
	EXPECT_EQ(WholeFileWriter::removeAbandonedTemporariesOf(target, &removed), 1);
	EXPECT_EQ(removed, QStringList{ journalTemp });
	// the clean-up by age alike
	EXPECT_EQ(WholeFileWriter::removeTemporariesOf(target, 0), 0);
	EXPECT_TRUE(QFileInfo(link).isSymLink());
	EXPECT_TRUE(QFileInfo::exists(other));
	EXPECT_EQ(fileBytes(dir.filePath("victim")), "user's");
}

} // namespace
