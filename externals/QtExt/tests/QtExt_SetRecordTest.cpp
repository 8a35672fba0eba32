// A journal of a set found in a folder is data: carried out only where it names the writer's own
// marked files of that folder; any other leaves every file as it is and is told by its name.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <QtExt_SetRecord.h>
#include <QtExt_WholeFileWriter.h>

#include "QtExt_HostileSetRecords.h"

using QtExt::WholeFileWriter;
namespace Hostile = QtExt::HostileSetRecords;

namespace {

class HostileSetRecord : public ::testing::TestWithParam<Hostile::Case> {};

std::string caseName(const ::testing::TestParamInfo<Hostile::Case> & info) {
	return info.param.m_name;
}

} // namespace


// Nothing changes in the folder, beside it or in a home folder elsewhere, and the journal is named.
TEST_P(HostileSetRecord, leavesEveryFileAsItIsAndIsTold) {
	QTemporaryDir root;
	ASSERT_TRUE(root.isValid());
	const Hostile::Place place = Hostile::makePlace(root.path(), "a.tsv", "b.tsv", "user's a", "user's b");
	const QString journal = GetParam().m_plant(place);
	const QMap<QString, QByteArray> before = Hostile::snapshot(root.path());
	const WholeFileWriter::KilledSets sets = WholeFileWriter::finishKilledSets(place.m_folder, { "a.tsv", "b.tsv" });
	EXPECT_EQ(sets.m_done, QStringList());
	ASSERT_EQ(sets.m_refused.size(), 1) << sets.m_refused.join("\n").toStdString();
	EXPECT_TRUE(sets.m_refused.front().contains(journal)) << sets.m_refused.front().toStdString();
	const QMap<QString, QByteArray> after = Hostile::snapshot(root.path());
	EXPECT_EQ(before, after) << Hostile::differences(before, after);
	// a clean-up of the writer's temporaries after it leaves what the journal names: a temporary
	// may be the only copy of what a killed set wrote
	for (const char * target : { "a.tsv", "b.tsv" })
		WholeFileWriter::removeAbandonedTemporariesOf(place.in(target), nullptr, QString(), sets.m_leftEntries);
	EXPECT_TRUE(sets.m_leftEntries.contains(QFileInfo(journal).fileName())) << sets.m_leftEntries.join(", ").toStdString();
	const QMap<QString, QByteArray> cleaned = Hostile::snapshot(root.path());
	EXPECT_EQ(before, cleaned) << Hostile::differences(before, cleaned);
	// the next start finds it again and does no more
	EXPECT_EQ(WholeFileWriter::finishKilledSets(place.m_folder, { "a.tsv", "b.tsv" }).m_refused.size(), 1);
	EXPECT_EQ(Hostile::snapshot(root.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileSetRecord, ::testing::ValuesIn(Hostile::cases()), caseName);


// The reader takes entry names of the journal's own folder only; the earlier form's absolute
// names only where they lie in that folder.
TEST(SetRecord, readsEntryNamesOfItsOwnFolderOnly) {
	QtExt::SetRecord record;
	QString why;
	const QByteArray digest(64, 'a');
	ASSERT_TRUE(record.read("caldoryne-set 2\nfile\tRaum%201.rmxml\t\t.Raum%201.rmxml.x1.caldoryne-tmp\t" + digest + "\n",
							"/srv/p", why)) << why.toStdString();
	EXPECT_EQ(record.m_entries.front().m_target, "Raum 1.rmxml");
	EXPECT_TRUE(record.isOfWriter({ "Raum 1.rmxml" }, why));
	EXPECT_FALSE(record.isOfWriter({ "Raum 2.rmxml" }, why));
	ASSERT_TRUE(record.read("caldoryne-set 1\nfile\t/srv/p/a.tsv\t/srv/p/.a.tsv.k.caldoryne-kept\t/srv/p/.a.tsv.x.caldoryne-tmp\n",
							"/srv/p", why)) << why.toStdString();
	EXPECT_TRUE(record.m_firstForm);
	EXPECT_EQ(record.m_entries.front().m_kept, ".a.tsv.k.caldoryne-kept");
	for (const char * text : { "caldoryne-set 1\nfile\t/srv/q/a.tsv\t\t/srv/p/.a.tsv.x.caldoryne-tmp\n",
							   "caldoryne-set 1\nfile\t/srv/p/sub/../a.tsv\t\t/srv/p/.a.tsv.x.caldoryne-tmp\n",
							   "caldoryne-set 1\nfile\ta.tsv\t\t.a.tsv.x.caldoryne-tmp\n",
							   "caldoryne-set 2\nfile\t..\t\t.a.tsv.x.caldoryne-tmp\taa\n",
							   "caldoryne-set 2\n",
							   "caldoryne-set 3\nfile\ta.tsv\t\t.a.tsv.x.caldoryne-tmp\n" })
		EXPECT_FALSE(record.read(text, "/srv/p", why)) << text;
}


// A journal of the present form names plain entries of its own folder, in each of its three roles
// (target, kept version, temporary): a name with a folder part, "." or ".." or an absolute name is
// refused by the reader itself, whatever the rest of the line holds, with the name.
TEST(SetRecord, refusesEveryNameThatIsNoPlainEntryOfItsFolder) {
	const QByteArray digest(64, 'a');
	const auto journal = [&digest](const QByteArray & target, const QByteArray & kept, const QByteArray & temp) {
		return "caldoryne-set 2\nfile\t" + target + "\t" + kept + "\t" + temp + "\t" + digest + "\n";
	};
	QtExt::SetRecord record;
	QString why;
	ASSERT_TRUE(record.read(journal("a.tsv", ".a.tsv.k.caldoryne-kept", ".a.tsv.x.caldoryne-tmp"), "/srv/p", why))
			<< why.toStdString();
	struct Case { const char * m_name; QByteArray m_text; };
	const Case cases[] = {
		{ "sub/a.tsv", journal("sub%2Fa.tsv", ".a.tsv.k.caldoryne-kept", ".a.tsv.x.caldoryne-tmp") },
		{ "/srv/p/a.tsv", journal("%2Fsrv%2Fp%2Fa.tsv", "", ".a.tsv.x.caldoryne-tmp") },
		{ "..", journal("..", "", ".a.tsv.x.caldoryne-tmp") },
		{ ".", journal("a.tsv", ".", ".a.tsv.x.caldoryne-tmp") },
		{ "../.a.tsv.k.caldoryne-kept", journal("a.tsv", "..%2F.a.tsv.k.caldoryne-kept", ".a.tsv.x.caldoryne-tmp") },
		{ "q/.a.tsv.x.caldoryne-tmp", journal("a.tsv", "", "q%2F.a.tsv.x.caldoryne-tmp") },
	};
	for (const Case & c : cases) {
		why.clear();
		EXPECT_FALSE(record.read(c.m_text, "/srv/p", why)) << c.m_name;
		EXPECT_TRUE(why.contains("which is no entry of the journal's folder")) << c.m_name << ": " << why.toStdString();
	}
}
