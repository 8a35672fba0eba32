// A journal of a set found in a folder is data: carried out only where it names the writer's own
// marked files of that folder; any other leaves every file as it is and is told by its name.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <functional>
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
	if (GetParam().m_otherUser && !Hostile::canGiveAway())
		GTEST_SKIP() << Hostile::NOT_ROOT;
	QTemporaryDir root;
	ASSERT_TRUE(root.isValid());
	const Hostile::Place place = Hostile::makePlace(root.path(), "a.tsv", "b.tsv", "user's a", "user's b");
	const QString journal = GetParam().m_plant(place);
	const QMap<QString, QByteArray> before = Hostile::snapshot(root.path());
	const WholeFileWriter::KilledSets sets = WholeFileWriter::finishKilledSets(place.m_folder, { "a.tsv", "b.tsv" });
	EXPECT_EQ(sets.m_done, QStringList());
	ASSERT_EQ(sets.m_refused.size(), 1) << sets.m_refused.join("\n").toStdString();
	EXPECT_TRUE(sets.m_refused.front().contains(journal)) << sets.m_refused.front().toStdString();
	// another user's file is told with its owner
	if (GetParam().m_otherUser) {
		EXPECT_TRUE(sets.m_refused.front().contains(QString("user with id %1").arg(Hostile::OTHER_UID))) << sets.m_refused.front().toStdString();
	}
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


// A set a kill cut is made whole and each of its files told by what was done to it: completed
// with what the set wrote, given back its earlier version, or removed (it was the set's own).
TEST(SetRecord, eachFileOfAKilledSetIsToldByWhatWasDone) {
	using Action = WholeFileWriter::KilledSets::Action;
	struct Row {
		const char *	name;
		std::function<void(const Hostile::Place &)>	plant;
		QByteArray		a;		// what a.tsv holds after, "<gone>" for nothing
		Action			action;
		const char *	words;
	};
	const Row rows[] = {
		{ "completed", [](const Hostile::Place & p) {
			Hostile::plant(p.in(".a.tsv.x1.caldoryne-tmp"), "new a");
			Hostile::plant(p.in(".a.tsv.k1.caldoryne-kept"), p.m_content1);
			Hostile::journal(p, Hostile::HEADER + Hostile::line("a.tsv", ".a.tsv.k1.caldoryne-kept", ".a.tsv.x1.caldoryne-tmp", "new a")
							 + Hostile::renamedSecond(p));
		}, "new a", Action::Completed, "was completed" },
		{ "taken back", [](const Hostile::Place & p) {
			Hostile::plant(p.in(".a.tsv.k1.caldoryne-kept"), "earlier a");
			Hostile::journal(p, Hostile::HEADER + Hostile::line("a.tsv", ".a.tsv.k1.caldoryne-kept", ".a.tsv.x1.caldoryne-tmp",
																 p.m_content1) + "rollback\n");
		}, "earlier a", Action::TakenBack, "was given back its version" },
		{ "removed", [](const Hostile::Place & p) {
			Hostile::journal(p, Hostile::HEADER + Hostile::line("a.tsv", QString(), ".a.tsv.x1.caldoryne-tmp", p.m_content1)
							 + "rollback\n");
		}, "<gone>", Action::Removed, "was removed" },
	};
	for (const Row & r : rows) {
		SCOPED_TRACE(r.name);
		QTemporaryDir root;
		const Hostile::Place place = Hostile::makePlace(root.path(), "a.tsv", "b.tsv", "user's a", "user's b");
		r.plant(place);
		const WholeFileWriter::KilledSets sets = WholeFileWriter::finishKilledSets(place.m_folder, { "a.tsv", "b.tsv" });
		EXPECT_EQ(sets.m_refused, QStringList());
		const int i = sets.m_done.indexOf(place.in("a.tsv"));
		ASSERT_GE(i, 0) << sets.m_done.join(", ").toStdString();
		ASSERT_EQ(sets.m_actions.size(), std::size_t(sets.m_done.size()));
		EXPECT_EQ(sets.m_actions[std::size_t(i)], r.action);
		EXPECT_TRUE(sets.doneText(std::size_t(i)).contains(r.words)) << sets.doneText(std::size_t(i)).toStdString();
		EXPECT_EQ(Hostile::snapshot(root.path()).value("/project/a.tsv", "<gone>"), r.a);
	}
}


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


// The form a set writes now keeps, beside the written digest, the digest of what each target held
// when the set began: wherever a version is kept, and only there. A journal of the second form
// (without it) is still read, and written back in its own form.
TEST(SetRecord, readsTheDigestOfWhatEachTargetHeldWhereAVersionIsKept) {
	const QByteArray written(64, 'a');
	const QByteArray held(64, 'b');
	const QByteArray kept = ".a.tsv.k.caldoryne-kept";
	const QByteArray temp = ".a.tsv.x.caldoryne-tmp";
	const struct { const char * name; QByteArray text; bool read; } cases[] = {
		{ "kept, its digest", "caldoryne-set 3\nfile\ta.tsv\t" + kept + "\t" + temp + "\t" + written + "\t" + held + "\n", true },
		{ "nothing kept, no digest", "caldoryne-set 3\nfile\ta.tsv\t\t" + temp + "\t" + written + "\t\n", true },
		{ "kept without its digest", "caldoryne-set 3\nfile\ta.tsv\t" + kept + "\t" + temp + "\t" + written + "\t\n", false },
		{ "a digest of nothing kept", "caldoryne-set 3\nfile\ta.tsv\t\t" + temp + "\t" + written + "\t" + held + "\n", false },
		{ "no digest but letters", "caldoryne-set 3\nfile\ta.tsv\t" + kept + "\t" + temp + "\t" + written + "\t" + QByteArray(64, 'z') + "\n", false },
		{ "second form", "caldoryne-set 2\nfile\ta.tsv\t" + kept + "\t" + temp + "\t" + written + "\n", true },
		{ "second form, six fields", "caldoryne-set 2\nfile\ta.tsv\t" + kept + "\t" + temp + "\t" + written + "\t" + held + "\n", false },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		QtExt::SetRecord record;
		QString why;
		EXPECT_EQ(record.read(c.text, "/srv/p", why), c.read) << why.toStdString();
		if (c.read) {
			EXPECT_EQ(record.toBytes(), c.text);
		}
	}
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
