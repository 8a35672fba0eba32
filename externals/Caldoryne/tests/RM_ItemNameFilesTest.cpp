// The names of database items through the files that keep them: the user database files and
// the database a project file embeds. Every name the name rule takes reads back as written.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>
#include <RM_Room.h>
#include <RM_RoomConstruction.h>

#include "RM_TestSupport.h"

namespace {

using Names = std::map<QString, QString>;

template <typename T>
void setNames(T & item, const Names & names) {
	item.m_names.clear();
	for (const auto & n : names)
		item.setName(n.first, n.second);
}

/*! The names of case i, given to one item of each kind under the ids 20000 + i. */
void addItems(RM::Database & db, const std::vector<Names> & cases) {
	for (std::size_t i = 0; i < cases.size(); ++i) {
		const unsigned int id = 20000 + unsigned(i);
		RM::Material m;
		setNames(m, cases[i]);
		db.addMaterial(m, id);
		RM::ConstructionType c;
		setNames(c, cases[i]);
		c.m_materialIds = { id };
		c.m_d = { 0.2 };
		db.addConstructionType(c, id);
		RM::WindowType w;
		setNames(w, cases[i]);
		db.addWindowType(w, id);
		RM::ShadingType s;
		setNames(s, cases[i]);
		db.addShadingType(s, id);
	}
}

/*! Every item of case i in db carries its names. */
void expectNames(const RM::Database & db, const std::vector<Names> & cases, const char * where) {
	for (std::size_t i = 0; i < cases.size(); ++i) {
		const unsigned int id = 20000 + unsigned(i);
		SCOPED_TRACE(std::string(where) + " case " + std::to_string(i));
		ASSERT_NE(db.material(id), nullptr);
		ASSERT_NE(db.constructionType(id), nullptr);
		ASSERT_NE(db.windowType(id), nullptr);
		ASSERT_NE(db.shadingType(id), nullptr);
		EXPECT_EQ(db.material(id)->m_names.toStdMap(), cases[i]);
		EXPECT_EQ(db.constructionType(id)->m_names.toStdMap(), cases[i]);
		EXPECT_EQ(db.windowType(id)->m_names.toStdMap(), cases[i]);
		EXPECT_EQ(db.shadingType(id)->m_names.toStdMap(), cases[i]);
	}
}

/*! Names the user may type or the program makes, and every character of the basic plane and a
	few beyond it that the rule takes, 256 code points to a name. */
std::vector<Names> nameCases() {
	std::vector<Names> cases = {
		{ {"en", "Own plaster (Raum 1: S\u00fcd.rmxml)"} },
		{ {"en", "Own plaster (Raum 1: S\u00fcd.rmxml) 2"}, {"de", "Putz | eigen: neu"} },
		{ {"en", "C:\\dir\\ end \\"}, {"de", "\\"} },
		{ {"en", "a\\|b\\:c|:"} },
		{ {"en", "en:looks|de:encoded"} },
		{ {"en", "\"quoted\" 'single' <b>bold</b> &amp; & < > ]]>"} },
		{ {"en", "line\nbreak\ttab\rreturn"} },
		{ {"de", "D\u00e4mmung \u00e4\u00f6\u00fc\u00df \u201edeutsch\u201c"}, {"en", "clef \U0001D11E face \U0001F600"} },
		{ {"en", "  padded  "}, {"de", " "} },
		{ {"en", ""} },
		{ {"de", "nur deutsch"} },
		{ {"en", QString("\u007f\u0085\u00a0\u200b\ufeff\ufffd")} },
	};
	for (int start = 0; start < 0x10000; start += 256) {
		QString name;
		for (int u = start; u < start + 256; ++u) {
			const QString c(QChar(static_cast<ushort>(u)));
			if (RM::AbstractDatabaseItem::nameRefusal(c).isEmpty())
				name += c;
		}
		if (!name.isEmpty())
			cases.push_back({ {"en", name}, {"de", name} });
	}
	return cases;
}

} // namespace


TEST(ItemNameRule, refusesOnlyWhatTheFilesCannotHold) {
	for (const char * taken : { ":", "|", "\\", "a:b|c\\d", "\t", "\n", "\r", "\u00e4", "\u007f", "\ufffd" })
		EXPECT_TRUE(RM::AbstractDatabaseItem::nameRefusal(QString::fromUtf8(taken)).isEmpty()) << taken;
	EXPECT_TRUE(RM::AbstractDatabaseItem::nameRefusal(QString::fromUtf8("\U0001F600")).isEmpty()) << "a surrogate pair";
	const struct { QString m_name; const char * m_code; } refused[] = {
		{ QString("Probe") + QChar(0x1) + "two", "U+0001" },
		{ QString(QChar(0x0)), "U+0000" },
		{ QString("x") + QChar(0x1f), "U+001F" },
		{ QString(QChar(0xfffe)), "U+FFFE" },
		{ QString(QChar(0xffff)), "U+FFFF" },
		{ QString("lone ") + QChar(0xd800), "U+D800" },
		{ QString(QChar(0xdc00)) + "x", "U+DC00" },
	};
	for (const auto & r : refused) {
		const QString reason = RM::AbstractDatabaseItem::nameRefusal(r.m_name);
		EXPECT_TRUE(reason.contains(r.m_code)) << reason.toStdString();
	}
}


TEST(ItemNameFiles, everyNameTheRuleTakesRoundTripsThroughTheUserFilesAndTheProject) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QString builtin = tmp.path() + "/builtin";
	const QString user = tmp.path() + "/user";
	const QString other = tmp.path() + "/other";
	for (const QString & d : { builtin, user, other })
		ASSERT_TRUE(QDir().mkpath(d));
	const std::vector<Names> cases = nameCases();
	ASSERT_GT(cases.size(), 250u);

	RM::Database db;
	db.setDirectories(builtin, user);
	addItems(db, cases);
	expectNames(db, cases, "as set");

	// the user database files
	ASSERT_TRUE(db.writeDatabase());
	RM::Database reread;
	reread.setDirectories(builtin, user);
	RM::UserDatabaseFiles(reread).read();
	expectNames(reread, cases, "user files");

	// a project file embeds the items its surfaces use; read where they are unknown
	RM::Room room;
	for (std::size_t i = 0; i < cases.size(); ++i) {
		RM::RoomConstruction rc;
		rc.m_constructionId = 20000 + unsigned(i);
		rc.m_windowId = 20000 + unsigned(i);
		rc.m_shadingTypeId = 20000 + unsigned(i);
		room.m_constructions.push_back(rc);
	}
	const QString project = tmp.path() + "/names.rmxml";
	ASSERT_TRUE(room.writeProjectFile(project, db));
	RM::Database elsewhere;
	elsewhere.setDirectories(builtin, other);
	RM::UserDatabaseFiles(elsewhere).read();
	RM::Room read;
	QStringList copies;
	ASSERT_NO_THROW(read.readProjectFile(project, elsewhere, &copies));
	EXPECT_TRUE(copies.isEmpty()) << copies.join("\n").toStdString();
	expectNames(elsewhere, cases, "project");
}
