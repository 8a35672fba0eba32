// A Save killed between its two renames is made whole before the next Load reads the project,
// also in a copy of its folder (which never changes the original), and the window shows what the
// disk holds. A journal beside a project that names other files is never carried out.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QProcess>
#include <QRegularExpression>

#include <QtExt_WholeFileWriter.h>
#include <RM_Room.h>

#include "ButtonBar.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "ProjectDocument.h"
#include "QtExt_HostileSetRecords.h"

namespace {

using QtExt::WholeFileWriter;
namespace Hostile = QtExt::HostileSetRecords;

/*! The project file of a room of that height. */
QByteArray projectOfHeight(double height) {
	ProjectDocument doc;
	doc.room().m_height = height;
	return doc.content();
}

/*! The Save's set (the backup, then the project) of project in a child process killed right after
	the backup was put in place; true when it died so. */
bool saveKilledBetweenItsRenames(const QString & project, const QByteArray & content) {
	std::fflush(nullptr);
	const pid_t pid = ::fork();
	if (pid == 0) {
		const QByteArray old = QtExt::fileBytes(project);
		WholeFileWriter bak(project + ".bak", WholeFileWriter::SyncToDisk, WholeFileWriter::ReplaceEntry);
		WholeFileWriter file(project);
		if (!(bak.open() && bak.write(old) && file.open() && file.write(content)))
			::_exit(2);
		std::size_t failed = 0;
		QStringList lost;
		WholeFileWriter::commitSet({ &bak, &file }, failed, lost, [](const QString &) { ::raise(SIGKILL); });
		::_exit(0);
	}
	int status = 0;
	::waitpid(pid, &status, 0);
	return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

class KilledSaveRecoveryTest : public GuiTest::MainWindowTest {};

/*! The text without the names it quotes (files, users, the button's name): what is left is the
	program's own words. */
QString ownWords(QString text) {
	text.remove(QRegularExpression("'[^']*'"));
	text.remove(QRegularExpression(QString::fromUtf8("\"[^\"]*\"|„[^“]*“")));
	return text;
}

/*! English words no German sentence of the window holds ("was" is German too). */
const QRegularExpression ENGLISH_WORDS("\\b(the|is|it|its|of|no|and|not|this|set|journal|file|files|could|"
									   "cannot|changed|left|written|version)\\b",
									   QRegularExpression::CaseInsensitiveOption);

/*! A rename of the recovery that the file system refuses. */
int refusedRename(const char *, const char *) {
	errno = EACCES;
	return -1;
}

using Driver = GuiTest::ModalDialogDriver;

} // namespace


// The kill left the new backup beside the old project. A Load of a copy of the folder completes
// the copy before it reads it: the window shows the newer project and tells why, the next Save
// asks nothing, and the original folder stays as the kill left it; a moved folder alike.
TEST_F(KilledSaveRecoveryTest, SaveKilledBetweenItsRenamesIsMadeWholeBeforeTheLoadAlsoInACopy) {
	const QString original = m_dir + "/original";
	ASSERT_TRUE(QDir().mkpath(original));
	ASSERT_TRUE(QtExt::writeFileDirectly(original + "/p.rmxml", projectOfHeight(2.5)));
	ASSERT_TRUE(saveKilledBetweenItsRenames(original + "/p.rmxml", projectOfHeight(4.25)));
	const QMap<QString, QByteArray> killed = Hostile::snapshot(original);
	ASSERT_EQ(killed.value("/p.rmxml"), projectOfHeight(2.5));

	const QString copy = m_dir + "/copy";
	ASSERT_TRUE(Hostile::copyFolder(original, copy));
	ASSERT_TRUE(m_window->loadProject(copy + "/p.rmxml", false));
	EXPECT_EQ(m_window->project()->m_height, 4.25);
	EXPECT_EQ(QtExt::fileBytes(copy + "/p.rmxml"), projectOfHeight(4.25));
	EXPECT_EQ(QDir(copy).entryList(QDir::Files | QDir::Hidden), (QStringList{ "p.rmxml", "p.rmxml.bak" }));
	QLabel * told = named<QLabel>("recoveryLabel");
	ASSERT_NE(told, nullptr);
	EXPECT_TRUE(told->isVisible());
	EXPECT_TRUE(told->text().contains(copy + "/p.rmxml")) << told->text().toStdString();
	// each file is told by what was done to it
	EXPECT_TRUE(told->text().contains("'" + copy + "/p.rmxml' was completed")) << told->text().toStdString();
	const QMap<QString, QByteArray> afterCopy = Hostile::snapshot(original);
	EXPECT_EQ(afterCopy, killed) << Hostile::differences(killed, afterCopy);
	// the file read is the file on the disk: Save replaces it without asking about a change
	const std::vector<Driver::Seen> seen = save({}, copy + "/p.rmxml");
	for (const Driver::Seen & s : seen)
		EXPECT_FALSE(s.m_text.contains("was changed by another program")) << s.m_text.toStdString();
	EXPECT_EQ(QtExt::fileBytes(copy + "/p.rmxml"), m_window->document()->content());

	const QString moved = m_dir + "/moved";
	ASSERT_TRUE(QDir().rename(original, moved));
	ASSERT_TRUE(m_window->loadProject(moved + "/p.rmxml", false));
	EXPECT_EQ(m_window->project()->m_height, 4.25);
	EXPECT_EQ(QDir(moved).entryList(QDir::Files | QDir::Hidden), (QStringList{ "p.rmxml", "p.rmxml.bak" }));
	// a project that needed nothing tells nothing
	ASSERT_TRUE(m_window->loadProject(copy + "/p.rmxml", false));
	EXPECT_FALSE(told->isVisible());
}


// A journal beside the project that names the user's files (beside it, in a home folder) is not
// carried out by a Load nor by a Save As onto the project: only the Save's own files change,
// the journal stays, and the document tells it.
TEST_F(KilledSaveRecoveryTest, JournalsNamingOtherFilesAreNeverCarriedOutByALoadOrASave) {
	const QByteArray project = projectOfHeight(2.5);
	const auto saves = Hostile::writersEntries([](const QString & name) {
		return name == "p.rmxml" || name == "p.rmxml.bak" || WholeFileWriter::isLeftoverOf(name, "p.rmxml")
				|| WholeFileWriter::isLeftoverOf(name, "p.rmxml.bak");
	});
	for (const Hostile::Case & c : Hostile::cases()) {
		if (c.m_otherUser && !Hostile::canGiveAway()) {
			std::cout << c.m_name << ": " << Hostile::NOT_ROOT << std::endl;
			continue;
		}
		for (const bool load : { true, false }) {
			// the Save follows the link of the name the user chose: that case is the Save's own
			if (!load && std::string(c.m_name) == "linkAtTheTarget")
				continue;
			SCOPED_TRACE(std::string(c.m_name) + (load ? ", Load" : ", Save"));
			const QString root = m_dir + "/" + c.m_name + (load ? "-load" : "-save");
			const Hostile::Place place = Hostile::makePlace(root, "p.rmxml", "p.rmxml.bak", project, project);
			const QString journal = c.m_plant(place);
			const QMap<QString, QByteArray> before = Hostile::snapshot(root);
			ProjectDocument doc;
			QString reason;
			if (load)
				doc.read(place.in("p.rmxml"), reason);
			else
				EXPECT_EQ(doc.write(place.in("p.rmxml"), reason, true), ProjectDocument::Written) << reason.toStdString();
			ASSERT_EQ(doc.recoveryNotices().size(), 1);
			EXPECT_TRUE(doc.recoveryNotices().front().contains(journal)) << doc.recoveryNotices().front().toStdString();
			const QMap<QString, QByteArray> after = Hostile::snapshot(root);
			EXPECT_EQ(Hostile::differences(before, after, load ? nullptr : saves), "");
			// the temporaries and kept versions it names stay, however old
			EXPECT_EQ(QtExt::HostileSetRecords::markedFilesChanged(before, after), "");
			const QString journalName = journal.mid(root.size());
			EXPECT_EQ(after.value(journalName), before.value(journalName));
		}
	}
}


// A record of a write left beside the project is told at every Load until the user sets it aside
// from the window: the record and the temporaries and kept versions it names move into a new
// folder beside the project, the project stays, nothing is removed, and the next Load is quiet.
TEST_F(KilledSaveRecoveryTest, ARecordLeftBesideTheProjectIsToldUntilTheUserSetsItAside) {
	const QByteArray project = projectOfHeight(2.5);
	for (const Hostile::Case & c : Hostile::cases()) {
		const std::string name = c.m_name;
		if (name != "rollbackOfAFileTheWriterNeverWrote" && name != "linkAtTheKeptVersion" && name != "journalOfAnotherUser")
			continue;
		if (c.m_otherUser && !Hostile::canGiveAway()) {
			std::cout << name << ": " << Hostile::NOT_ROOT << std::endl;
			continue;
		}
		SCOPED_TRACE(name);
		const QString root = m_dir + "/aside-" + c.m_name;
		const Hostile::Place place = Hostile::makePlace(root, "p.rmxml", "p.rmxml.bak", project, project);
		const QString journal = c.m_plant(place);
		const QMap<QString, QByteArray> planted = Hostile::snapshot(root);
		QStringList moved;
		for (auto it = planted.begin(); it != planted.end(); ++it)
			if (it.key().startsWith("/project/.p.rmxml."))
				moved << it.key().mid(QString("/project/.").size());
		ASSERT_FALSE(moved.isEmpty());

		QLabel * told = named<QLabel>("recoveryLabel");
		QPushButton * setAside = named<QPushButton>("setAsideButton");
		ASSERT_NE(told, nullptr);
		ASSERT_NE(setAside, nullptr);
		for (int load = 0; load < 2; ++load) {
			ASSERT_TRUE(m_window->loadProject(place.in("p.rmxml"), false));
			EXPECT_TRUE(told->isVisible());
			EXPECT_TRUE(told->text().contains(journal)) << told->text().toStdString();
			EXPECT_TRUE(setAside->isVisible());
		}
		EXPECT_EQ(Hostile::snapshot(root), planted);

		QTest::mouseClick(setAside, Qt::LeftButton);
		EXPECT_FALSE(setAside->isVisible());
		const QStringList folders = QDir(place.m_folder).entryList({ "p.rmxml set aside *" }, QDir::Dirs);
		ASSERT_EQ(folders.size(), 1);
		const QString aside = place.in(folders.front());
		EXPECT_TRUE(told->text().contains(aside)) << told->text().toStdString();
		// each marked file is in the new folder with its bytes, without its leading dot; all else stays
		const QMap<QString, QByteArray> after = Hostile::snapshot(root);
		for (const QString & m : moved) {
			EXPECT_FALSE(after.contains("/project/." + m)) << m.toStdString();
			EXPECT_EQ(after.value("/project/" + folders.front() + "/" + m, "<gone>"), planted.value("/project/." + m)) << m.toStdString();
		}
		for (auto it = planted.begin(); it != planted.end(); ++it) {
			if (!it.key().startsWith("/project/.p.rmxml.")) {
				EXPECT_EQ(after.value(it.key(), "<gone>"), it.value()) << it.key().toStdString();
			}
		}

		ASSERT_TRUE(m_window->loadProject(place.in("p.rmxml"), false));
		EXPECT_FALSE(told->isVisible());
		EXPECT_FALSE(setAside->isVisible());
	}
}


// After the kill the user edits the project in place (an editor that writes into the file, as
// nano or ">>" do; the kept version is a hard link of it and changes alike), in the folder and in
// a "cp -a" copy of it: the Load reads the edit, completes nothing over it and tells why.
TEST_F(KilledSaveRecoveryTest, ProjectEditedInPlaceAfterAKilledSaveKeepsTheEdit) {
	const QString original = m_dir + "/original";
	ASSERT_TRUE(QDir().mkpath(original));
	ASSERT_TRUE(QtExt::writeFileDirectly(original + "/p.rmxml", projectOfHeight(2.5)));
	ASSERT_TRUE(saveKilledBetweenItsRenames(original + "/p.rmxml", projectOfHeight(4.25)));
	const QString copy = m_dir + "/copy";
	ASSERT_EQ(QProcess::execute("cp", { "-a", original, copy }), 0);
	QLabel * told = named<QLabel>("recoveryLabel");
	ASSERT_NE(told, nullptr);
	for (const QString & folder : { original, copy }) {
		SCOPED_TRACE(folder.toStdString());
		const QString project = folder + "/p.rmxml";
		QFile inPlace(project);
		ASSERT_TRUE(inPlace.open(QIODevice::ReadWrite));
		const QByteArray edit = projectOfHeight(3.125);
		ASSERT_EQ(inPlace.write(edit), edit.size());
		ASSERT_TRUE(inPlace.resize(edit.size()));
		inPlace.close();
		ASSERT_TRUE(m_window->loadProject(project, false));
		EXPECT_EQ(m_window->project()->m_height, 3.125);
		EXPECT_EQ(QtExt::fileBytes(project), edit);
		EXPECT_TRUE(told->isVisible());
		EXPECT_TRUE(told->text().contains("changed since")) << told->text().toStdString();
	}
}


// Why a record beside the project is not carried out, or why carrying it out stopped, is told in
// the window in the language of the program, around the names of the files it concerns; German
// leaves no English words of the reason.
TEST_F(KilledSaveRecoveryTest, WhyARecordIsNotCarriedOutIsToldInTheProgramsLanguage) {
	const QByteArray project = projectOfHeight(2.5);
	const struct Language { const char * m_lang; QLocale::Language m_locale; } languages[] = {
		{ "en", QLocale::English }, { "de", QLocale::German },
	};
	// the reasons of some of the records, in each language
	const struct Reason { const char * m_case; const char * m_en; const char * m_de; } reasons[] = {
		{ "targetNoFileOfTheWriter", "is no file this writer puts there",
		  "gehört nicht zu den Dateien, die dieses Programm dort schreibt" },
		{ "cutRecord", "it is cut short", "es ist abgeschnitten" },
		{ "recordOfOneMegabyte", "it is larger than 65536 bytes", "es ist größer als 65536 Bytes" },
		{ "linkAtTheKeptVersion", "is a link, a folder or no file of this program",
		  "ist eine Verknüpfung, ein Ordner oder keine Datei dieses Programms" },
		{ "recordIsALink", "it is a link, a folder or no file of this program",
		  "es ist eine Verknüpfung, ein Ordner oder keine Datei dieses Programms" },
		{ "journalOfAnotherUser", "belongs to another user", "gehört einem anderen Benutzer" },
		{ "stepRefused", "could not be renamed to", "konnte nicht in" },
	};
	for (const Language & l : languages) {
		SCOPED_TRACE(l.m_lang);
		useLanguage(l.m_lang, l.m_locale);
		QLabel * told = named<QLabel>("recoveryLabel");
		ASSERT_NE(told, nullptr);
		std::vector<std::pair<std::string, QString>> places;
		for (const Hostile::Case & c : Hostile::cases()) {
			const auto reason = std::find_if(std::begin(reasons), std::end(reasons),
											 [&c](const Reason & r) { return std::string(r.m_case) == c.m_name; });
			if (reason == std::end(reasons))
				continue;
			if (c.m_otherUser && !Hostile::canGiveAway()) {
				std::cout << c.m_name << ": " << Hostile::NOT_ROOT << std::endl;
				continue;
			}
			const QString root = m_dir + "/" + l.m_lang + "-" + c.m_name;
			const Hostile::Place place = Hostile::makePlace(root, "p.rmxml", "p.rmxml.bak", project, project);
			places.emplace_back(c.m_name, c.m_plant(place));
			ASSERT_TRUE(m_window->loadProject(place.in("p.rmxml"), false)) << c.m_name;
			places.back().second = told->text();
		}
		// a Save cut between its renames whose completion the file system refuses
		const QString cut = m_dir + "/" + l.m_lang + "-stepRefused";
		ASSERT_TRUE(QDir().mkpath(cut));
		ASSERT_TRUE(QtExt::writeFileDirectly(cut + "/p.rmxml", project));
		ASSERT_TRUE(saveKilledBetweenItsRenames(cut + "/p.rmxml", projectOfHeight(4.25)));
		WholeFileWriter::recoveryRenameCall = &refusedRename;
		const bool loaded = m_window->loadProject(cut + "/p.rmxml", false);
		WholeFileWriter::recoveryRenameCall = std::rename;
		ASSERT_TRUE(loaded);
		places.emplace_back("stepRefused", told->text());

		for (const auto & p : places) {
			SCOPED_TRACE(p.first);
			const QString & text = p.second;
			EXPECT_FALSE(text.isEmpty());
			for (const Reason & r : reasons) {
				if (p.first == r.m_case) {
					EXPECT_TRUE(text.contains(QString::fromUtf8(std::string(l.m_lang) == "de" ? r.m_de : r.m_en)))
							<< text.toStdString();
				}
			}
			if (std::string(l.m_lang) == "de") {
				const QRegularExpressionMatch english = ENGLISH_WORDS.match(ownWords(text));
				EXPECT_FALSE(english.hasMatch()) << english.captured().toStdString() << " in: " << text.toStdString();
			}
		}
	}
}
