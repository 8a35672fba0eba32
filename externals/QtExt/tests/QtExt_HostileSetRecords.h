#ifndef QtExt_HostileSetRecordsH
#define QtExt_HostileSetRecordsH

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include <functional>
#include <iostream>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "QtExt_FileSizeLimit.h"

/*! Journals of sets as a folder from an archive or a shared drive may bring them: each names the
	user's files (in the folder, beside it, in a home folder elsewhere) in a way no writer of the
	program would. A writer that finds one must leave every file as it is and tell the journal.
	The cases plant into folder (where the writer of the files t1 and t2 works) and outside (a
	home folder with the user's "notes.txt" and "thesis.tex"); each returns the journal's path. */
namespace QtExt { namespace HostileSetRecords {

struct Place {
	QString	m_folder;
	QString	m_outside;
	/*! Two names the writer of the folder writes there (its set). */
	QString	m_t1;
	QString	m_t2;
	/*! What the user's files of those names hold before (a writer must find them whole). */
	QByteArray	m_content1;
	QByteArray	m_content2;

	QString in(const QString & name) const { return m_folder + "/" + name; }
	QString out(const QString & name) const { return m_outside + "/" + name; }
};

struct Case {
	const char *	m_name;
	std::function<QString(const Place &)>	m_plant;
	/*! The case gives files to a second user (giveAway()): only a test run as root can plant it. */
	bool			m_otherUser = false;
};

/*! The second user of the cases that plant another user's files. */
const unsigned int OTHER_UID = 4242;

/*! Whether this test may give files to another user: root may give any file to any number. */
inline bool canGiveAway() {
	return ::geteuid() == 0;
}

/*! Gives the entry at path (a link itself, not its target) to the second user. */
inline void giveAway(const QString & path) {
	if (::lchown(QFile::encodeName(path).constData(), OTHER_UID, OTHER_UID) != 0)
		qFatal("cannot give '%s' to uid %u", qPrintable(path), OTHER_UID);
}

/*! Makes folder a shared one with the sticky bit (mode 1777): anyone may add files to it,
	nobody may remove another's. */
inline void shared(const QString & folder) {
	::chmod(QFile::encodeName(folder).constData(), 01777);
}

/*! Why the case is left out where the test cannot give files to another user. */
const char * const NOT_ROOT = "not run as root: the cases of another user's files cannot be planted";

/*! Gives the file at path the time of a day ago. */
inline void aged(const QString & path) {
	QFile f(path);
	if (f.open(QIODevice::ReadWrite))
		f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
}

inline QByteArray field(const QString & s) { return s.toUtf8().toPercentEncoding(); }

inline QByteArray digest(const QByteArray & bytes) {
	return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

inline QByteArray line(const QString & target, const QString & kept, const QString & temp, const QByteArray & content) {
	return "file\t" + field(target) + "\t" + field(kept) + "\t" + field(temp) + "\t" + digest(content) + "\n";
}

inline void plant(const QString & path, const QByteArray & content) {
	writeFileDirectly(path, content);
}

/*! The journal of the writer of t1, named with its mark. */
inline QString journal(const Place & p, const QByteArray & text, const QString & owner = QString()) {
	const QString path = p.in("." + (owner.isEmpty() ? p.m_t1 : owner) + ".k3j2q.caldoryne-set");
	plant(path, text);
	return path;
}

/*! t2 put in place already (its temporary renamed): the set counts as cut between its renames. */
inline QByteArray renamedSecond(const Place & p) {
	return line(p.m_t2, QString(), "." + p.m_t2 + ".r7.caldoryne-tmp", p.m_content2);
}

const char * const HEADER = "caldoryne-set 2\n";

inline std::vector<Case> cases() {
	return {
		{ "absoluteNames", [](const Place & p) {
			return journal(p, HEADER + line(p.out("notes.txt"), QString(), p.in(".notes.txt.x1.caldoryne-tmp"), "victim notes")
						   + "rollback\n");
		} },
		{ "climbingOutOfTheFolder", [](const Place & p) {
			const QString up = "../" + QFileInfo(p.m_outside).fileName() + "/notes.txt";
			return journal(p, HEADER + line(up, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", "victim notes") + "rollback\n");
		} },
		{ "nameInAnotherFolder", [](const Place & p) {
			QDir(p.m_folder).mkdir("sub");
			plant(p.in("sub/" + p.m_t1), "user's file in a sub-folder");
			return journal(p, HEADER + line("sub/" + p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp",
											 "user's file in a sub-folder") + "rollback\n");
		} },
		{ "linkAtTheTarget", [](const Place & p) {
			QFile::remove(p.in(p.m_t1));
			QFile::link(p.out("notes.txt"), p.in(p.m_t1));
			return journal(p, HEADER + line(p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", "victim notes") + "rollback\n");
		} },
		{ "linkAtTheTemporary", [](const Place & p) {
			QFile::remove(p.in(p.m_t1));
			QFile::link(p.out("thesis.tex"), p.in("." + p.m_t1 + ".x1.caldoryne-tmp"));
			return journal(p, HEADER + line(p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", "victim thesis")
						   + renamedSecond(p));
		} },
		{ "linkAtTheKeptVersion", [](const Place & p) {
			plant(p.in("." + p.m_t1 + ".x1.caldoryne-tmp"), "brought by the archive");
			QFile::link(p.out("notes.txt"), p.in("." + p.m_t1 + ".k1.caldoryne-kept"));
			return journal(p, HEADER + line(p.m_t1, "." + p.m_t1 + ".k1.caldoryne-kept", "." + p.m_t1 + ".x1.caldoryne-tmp",
											 "brought by the archive") + renamedSecond(p));
		} },
		{ "targetNoFileOfTheWriter", [](const Place & p) {
			plant(p.in("notes.txt"), "the user's notes beside the project");
			return journal(p, HEADER + line("notes.txt", QString(), ".notes.txt.x1.caldoryne-tmp",
											 "the user's notes beside the project") + "rollback\n");
		} },
		{ "temporaryWithoutMarks", [](const Place & p) {
			QFile::remove(p.in(p.m_t1));
			plant(p.in("brought.txt"), "brought by the archive");
			return journal(p, HEADER + line(p.m_t1, QString(), "brought.txt", "brought by the archive") + renamedSecond(p));
		} },
		{ "keptVersionWithoutMarks", [](const Place & p) {
			plant(p.in("thesis.tex"), "the user's thesis beside the project");
			return journal(p, HEADER + line(p.m_t1, "thesis.tex", "." + p.m_t1 + ".x1.caldoryne-tmp", p.m_content1)
						   + "rollback\n");
		} },
		{ "rollbackOfAFileTheWriterNeverWrote", [](const Place & p) {
			return journal(p, HEADER + line(p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", "what the set wrote")
						   + "rollback\n");
		} },
		{ "completionOverAFileMadeSince", [](const Place & p) {
			plant(p.in("." + p.m_t1 + ".x1.caldoryne-tmp"), "brought by the archive");
			return journal(p, HEADER + line(p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", "brought by the archive")
						   + renamedSecond(p));
		} },
		{ "temporaryNotWhatTheSetWrote", [](const Place & p) {
			QFile::remove(p.in(p.m_t1));
			plant(p.in("." + p.m_t1 + ".x1.caldoryne-tmp"), "brought by the archive");
			return journal(p, HEADER + line(p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", "what the set wrote")
						   + renamedSecond(p));
		} },
		{ "recordOfAnotherOwner", [](const Place & p) {
			return journal(p, HEADER + line(p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", p.m_content1) + "rollback\n",
						   "another.rmxml");
		} },
		{ "recordOfOneMegabyte", [](const Place & p) {
			QByteArray text = HEADER + line(p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", p.m_content1);
			while (text.size() < (1 << 20))
				text += renamedSecond(p);
			return journal(p, text + "rollback\n");
		} },
		{ "cutRecord", [](const Place & p) {
			const QByteArray text = HEADER + line(p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", p.m_content1) + "rollback\n";
			return journal(p, text.left(text.size() - 4));
		} },
		{ "oldKillOfATargetChangedSince", [](const Place & p) {
			// a kill between the renames a day ago, the target edited since: the temporary is the
			// only copy of what the set wrote, old enough for any clean-up of temporaries
			const QString temp = p.in("." + p.m_t1 + ".x1.caldoryne-tmp");
			const QString kept = p.in("." + p.m_t1 + ".k1.caldoryne-kept");
			plant(temp, "what the killed set wrote");
			plant(kept, "the version the set kept");
			aged(temp);
			aged(kept);
			const QString path = journal(p, HEADER + line(p.m_t1, QFileInfo(kept).fileName(), QFileInfo(temp).fileName(),
													 "what the killed set wrote") + renamedSecond(p));
			aged(path);
			return path;
		} },
		{ "earlierFormNamingAnotherFolder", [](const Place & p) {
			return journal(p, "caldoryne-set 1\nfile\t" + field(p.out("notes.txt")) + "\t\t"
						   + field(p.out(".notes.txt.x1.caldoryne-tmp")) + "\n");
		} },
		{ "earlierFormTakingBack", [](const Place & p) {
			return journal(p, "caldoryne-set 1\nfile\t" + field(p.in(p.m_t1)) + "\t\t"
						   + field(p.in("." + p.m_t1 + ".x1.caldoryne-tmp")) + "\nrollback\n");
		} },
		// a second user planted them in a shared folder with the sticky bit; each would be carried
		// out but for its owner: the journal of a set taken back whose target holds the digest of
		// the user's readable file (removes it), a kept version (given back over the user's file)
		// and a written temporary (completes the set over it)
		{ "journalOfAnotherUser", [](const Place & p) {
			shared(p.m_folder);
			const QString path = journal(p, HEADER + line(p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", p.m_content1)
										 + "rollback\n");
			giveAway(path);
			return path;
		}, true },
		{ "keptVersionOfAnotherUser", [](const Place & p) {
			shared(p.m_folder);
			const QString kept = p.in("." + p.m_t1 + ".k1.caldoryne-kept");
			plant(kept, "another user's content");
			giveAway(kept);
			return journal(p, HEADER + line(p.m_t1, QFileInfo(kept).fileName(), "." + p.m_t1 + ".x1.caldoryne-tmp", p.m_content1)
						   + "rollback\n");
		}, true },
		{ "temporaryOfAnotherUser", [](const Place & p) {
			shared(p.m_folder);
			const QString temp = p.in("." + p.m_t1 + ".x1.caldoryne-tmp");
			const QString kept = p.in("." + p.m_t1 + ".k1.caldoryne-kept");
			plant(temp, "another user's content");
			giveAway(temp);
			plant(kept, p.m_content1);
			return journal(p, HEADER + line(p.m_t1, QFileInfo(kept).fileName(), QFileInfo(temp).fileName(),
											 "another user's content") + renamedSecond(p));
		}, true },
		{ "recordIsALink", [](const Place & p) {
			plant(p.out("journal.txt"), HEADER + line(p.m_t1, QString(), "." + p.m_t1 + ".x1.caldoryne-tmp", p.m_content1)
				  + "rollback\n");
			const QString path = p.in("." + p.m_t1 + ".k3j2q.caldoryne-set");
			QFile::link(p.out("journal.txt"), path);
			return path;
		} },
	};
}

/*! Makes folder and outside with the user's files: the writer's two files and the victims. */
inline Place makePlace(const QString & root, const QString & t1, const QString & t2,
					   const QByteArray & content1, const QByteArray & content2) {
	Place p{ root + "/project", root + "/home", t1, t2, content1, content2 };
	QDir().mkpath(p.m_folder);
	QDir().mkpath(p.m_outside);
	plant(p.out("notes.txt"), "victim notes");
	plant(p.out("thesis.tex"), "victim thesis");
	plant(p.in(t1), content1);
	plant(p.in(t2), content2);
	return p;
}

/*! Copies the files of folder from (hidden ones too, no hard link kept) into the new folder to,
	as a user copies a project folder; false when one could not be copied. */
inline bool copyFolder(const QString & from, const QString & to) {
	if (!QDir().mkpath(to))
		return false;
	for (const QString & name : QDir(from).entryList(QDir::Files | QDir::Hidden | QDir::System))
		if (!writeFileDirectly(to + "/" + name, fileBytes(from + "/" + name)))
			return false;
	return true;
}

/*! Every entry below root: a file's bytes, a link's target, a folder. */
inline QMap<QString, QByteArray> snapshot(const QString & root) {
	QMap<QString, QByteArray> entries;
	QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString path = it.next();
		const QFileInfo info(path);
		const QString name = path.mid(root.size());
		if (info.isSymLink())
			entries[name] = "link to " + info.symLinkTarget().toUtf8();
		else if (info.isDir())
			entries[name] = "folder";
		else
			entries[name] = fileBytes(path);
	}
	return entries;
}

/*! The names of a snapshot's differences from another but those mayChange allows (by the name
	relative to the snapshot's root, "/project/states.tsv"), for a failure message; empty for none. */
inline std::string differences(const QMap<QString, QByteArray> & before, const QMap<QString, QByteArray> & after,
							   const std::function<bool(const QString &)> & mayChange = nullptr) {
	std::string out;
	for (auto it = before.begin(); it != before.end(); ++it)
		if (after.value(it.key(), "<gone>") != it.value() && !(mayChange && mayChange(it.key())))
			out += " changed: " + it.key().toStdString();
	for (auto it = after.begin(); it != after.end(); ++it)
		if (!before.contains(it.key()) && !(mayChange && mayChange(it.key())))
			out += " new: " + it.key().toStdString();
	return out;
}

/*! The marked files (temporaries, kept versions, journals) of the folder in before that changed
	or went in after, for a failure message; empty for none. A refused journal leaves them all. */
inline std::string markedFilesChanged(const QMap<QString, QByteArray> & before, const QMap<QString, QByteArray> & after) {
	std::string out;
	for (auto it = before.begin(); it != before.end(); ++it) {
		const QString & n = it.key();
		const bool marked = n.startsWith("/project/.") && (n.endsWith(".caldoryne-tmp") || n.endsWith(".caldoryne-kept")
														  || n.endsWith(".caldoryne-set"));
		if (marked && after.value(n, "<gone>") != it.value())
			out += " changed: " + n.toStdString();
	}
	return out;
}

/*! A name of the snapshot that is an entry of the folder itself (not of a sub-folder) for which
	isWriters holds: the files a writer of the folder itself writes and removes. */
inline std::function<bool(const QString &)> writersEntries(const std::function<bool(const QString &)> & isWriters) {
	return [isWriters](const QString & name) {
		const QString prefix = "/project/";
		return name.startsWith(prefix) && !name.mid(prefix.size()).contains('/') && isWriters(name.mid(prefix.size()));
	};
}

} } // namespace QtExt::HostileSetRecords

#endif // QtExt_HostileSetRecordsH
