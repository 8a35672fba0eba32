// userdb-stress: several program processes on one user database folder, each a window's
// project document (start, database edits, Save as, Load, close), killed at random times, with
// hand edits and truncations of the user files meanwhile and closes released together.
// After each round it checks what the shared files must keep.
//
//   userdb-stress [--seeds 1,2,10-20] [--rounds N] [--workers N] [--dir DIR] [--verbose] [--trace]
//                 [--no-hand-edits] [--plant-crash WORKER:KIND] [--plant-id-reuse]
//
// Exit code 0 when every invariant held, 1 with the findings otherwise. Only the workers the
// controller killed itself end abnormally without a finding: a crash, an exit code or a sanitizer
// report of any other is one. --plant-crash makes one worker (e.g. s1r1w0) end at its start
// (KIND throw, segv or exit), to show that the tool tells it. --no-hand-edits plays the windows
// alone: no user file is cut, broken, emptied or added to between or during the rounds.
// --plant-id-reuse makes every worker give a new entry the lowest free id, one a removal freed
// included, to show that the tool tells an id given to another item. The workers build construction
// types of their own materials, of those other workers added, and of built-in ones: the tool refuses
// to start without the built-in database (the folder "resources" beside it). A worker removes
// materials and construction types of its own and of other workers; a removal by a close after the
// close that wrote the item takes it off what the files must keep. An item a hand edit cut from its file after
// its close (or a construction type of a material one cut) is left out of the check that every
// held item is there; all other items are checked after a hand edit as before it. Between two rounds,
// with hand edits, a user file may also be restored from the copy a backup made after an earlier round,
// copied over by a colleague's file (whose entries take the ids the user's have) or removed: what it
// lost counts as cut, and the start after it must tell each construction type whose layer names another
// material than before. A construction type the files lack with no window open comes back only from a
// project a window Loads: its layers are measured anew then.

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QXmlStreamReader>

#include <BVX_MessageHandler.h>

#include <QtExt_Directories.h>

#include <QtExt_WholeFileWriter.h>

#include <RM_Database.h>
#include <RM_Room.h>
#include <RM_UserDatabaseFiles.h>

#include "ProjectDocument.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

/*! Characters of file and item names that the encodings of the program must carry. */
const char * const ODD_PARTS[] = { "", ": S\u00fcd", " 10:30", " a|b", " x\\y" };

/*! --trace: each worker writes its actions and tables to trace-<id>, its messages to log-<id> in
	the journal folder, and the user folder is copied after each round (user-r<n>). */
bool tracing() {
	return qEnvironmentVariableIsSet("USERDB_STRESS_TRACE");
}

qint64 now() {
	return QDateTime::currentMSecsSinceEpoch();
}

QString userDir(const QString & dir) { return dir + "/user"; }
QString projectsDir(const QString & dir) { return dir + "/projects"; }
QString journalDir(const QString & dir) { return dir + "/journal"; }

/*! Appends a line to a journal file (one write: a kill leaves whole lines). */
void appendLine(const QString & fileName, const QString & line) {
	QFile f(fileName);
	if (f.open(QIODevice::Append))
		f.write((line + "\n").toUtf8());
}

QByteArray fileBytes(const QString & file) {
	QFile f(file);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList readLines(const QString & fileName) {
	QFile f(fileName);
	if (!f.open(QIODevice::ReadOnly))
		return QStringList();
	return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

/*! Ids of the materials a reader takes whole from the bytes (up to the first error). */
std::set<unsigned int> readableMaterialIds(const QByteArray & bytes) {
	std::set<unsigned int> ids;
	QXmlStreamReader reader(bytes);
	unsigned int open = 0;
	while (!reader.atEnd() && !reader.hasError()) {
		reader.readNext();
		if (reader.isStartElement() && reader.name() == QLatin1String("Material"))
			open = reader.attributes().value("id").toUInt();
		else if (reader.isEndElement() && reader.name() == QLatin1String("Material") && !reader.hasError())
			ids.insert(open);
	}
	return ids;
}

/*! The entries a reader takes from the bytes of a user file, by id: those before the first spot
	it cannot read (T is RM::Material or RM::ConstructionType, tag its element). */
template <typename T>
std::map<unsigned int, T> readableEntries(const QByteArray & bytes, const char * tag) {
	std::map<unsigned int, T> entries;
	QXmlStreamReader reader(bytes);
	while (!reader.atEnd() && !reader.hasError()) {
		reader.readNext();
		if (reader.isStartElement() && reader.name() == QLatin1String(tag)) {
			T t;
			t.readXML(reader);
			if (!reader.hasError())
				entries[t.m_id] = t;
		}
	}
	return entries;
}

/*! Layers of a construction type as text: "d|lambda|rho;..." */
QString layersText(const RM::Database & db, const RM::ConstructionType & ct) {
	QStringList layers;
	for (std::size_t i = 0; i < ct.m_materialIds.size(); ++i) {
		const RM::Material * m = db.material(ct.m_materialIds[i]);
		layers << (m == nullptr ? QString("%1|missing").arg(ct.m_d[i])
								: QString("%1|%2|%3").arg(ct.m_d[i]).arg(m->m_lambda).arg(m->m_rho));
	}
	return layers.join(";");
}


// ---------------------------------------------------------------- worker

/*! One window: its document, the items it owns (only it edits them), the items of other windows it
	removed, and what it was told. */
class Worker {
public:
	Worker(const QString & dir, const QString & id, quint32 seed, bool together) :
		m_dir(dir), m_id(id), m_random(seed), m_together(together)
	{
		m_doc.database().setDirectories(QString(), userDir(dir));
	}

	int run() {
		plantedCrash();
		RM::Database::s_plantIdReuse = qEnvironmentVariableIsSet("USERDB_STRESS_PLANT_ID_REUSE");
		// some windows open later: after others of the round closed
		if (m_random.bounded(3) == 0)
			QThread::msleep(m_random.bounded(300));
		checkDamageTold();
		if (builtinMaterials() == 0) {
			std::cerr << m_id.toStdString() << ": no built-in materials in '"
					  << QtExt::Directories::databasesDir().toStdString() << "'" << std::endl;
			return 2;
		}
		const int actions = 4 + int(m_random.bounded(10));
		for (int i = 0; i < actions; ++i) {
			act();
			QThread::msleep(m_random.bounded(60));
		}
		if (m_together) {
			appendLine(journalDir(m_dir) + "/ready-" + m_id, QString());
			QElapsedTimer waited;
			waited.start();
			while (!QFile::exists(m_dir + "/go") && waited.elapsed() < 60000)
				QThread::usleep(200);
		}
		// what this window holds at its close; a hand edit from here on may meet the files
		// before or after the close replaced them
		const QStringList held = heldItems();
		m_closeStart = now();
		// the removals before the close: a kill after the close replaced the files leaves no journal
		if (!m_removedOthers.isEmpty())
			QtExt::WholeFileWriter::writeFile(journalDir(m_dir) + "/removed-" + m_id,
				(QString("closing\t%1\n").arg(m_closeStart) + m_removedOthers.join("\n") + "\n").toUtf8());
		traceTables("closing");
		const RM::UserDatabaseFiles::Outcome closed = m_doc.writeUserDatabases();
		traceTables("closed");
		if (!closed.m_ok) {
			std::cerr << m_id.toStdString() << ": close failed: " << closed.m_reason.toStdString() << std::endl;
			return 1;
		}
		note(closed);
		writeJournal(held);
		return 0;
	}

private:
	/*! The end --plant-crash chose for this worker: an uncaught exception, a segmentation fault or
		an exit code, each as a fault of the program would end it. */
	void plantedCrash() {
		const QString planted = qEnvironmentVariable("USERDB_STRESS_PLANT_CRASH");
		if (planted.section(':', 0, 0) != m_id)
			return;
		const QString kind = planted.section(':', 1);
		if (kind == "segv")
			std::raise(SIGSEGV);
		else if (kind == "exit")
			std::exit(3);
		throw std::out_of_range("planted crash");
	}

	/*! The start reads the files; a file damaged before it, the same bytes before and after the
		read (no other window replaced it meanwhile), is named in what the start tells. */
	void checkDamageTold() {
		std::map<QString, QByteArray> before;
		for (RM::Database::Table t : { RM::Database::T_Materials, RM::Database::T_Constructions,
									   RM::Database::T_Windows, RM::Database::T_ShadingTypes })
		{
			const QString file = userDir(m_dir) + "/" + RM::Database::fileName(t);
			before[file] = fileBytes(file);
		}
		const RM::UserDatabaseFiles::Outcome read = m_doc.readUserDatabases();
		traceTables("started");
		note(read);
		for (const auto & f : before)
			if (!f.second.isNull() && !readsWhole(f.second) && fileBytes(f.first) == f.second
					&& !read.m_damagedFiles.contains(f.first))
				m_untold << f.first;
	}

	static bool readsWhole(const QByteArray & bytes) {
		QXmlStreamReader reader(bytes);
		while (!reader.atEnd())
			reader.readNext();
		return !reader.hasError();
	}

	void note(const RM::UserDatabaseFiles::Outcome & out) {
		m_told += out.m_setAside;
	}

	RM::Database & db() { return m_doc.database(); }

	void trace(const QString & line) {
		if (!tracing())
			return;
		appendLine(journalDir(m_dir) + "/trace-" + m_id, line);
		// the same marks in the message log, between the messages of the steps
		if (!line.startsWith("  "))
			BVX::BVX_Message(line.toStdString() + "\n", BVX::MSG_PROGRESS, "[userdb-stress]", 1);
	}

	/*! The user items of the window's tables after an action. */
	void traceTables(const QString & when) {
		if (!tracing())
			return;
		trace("== " + when);
		for (const auto & m : db().m_materials)
			if (!m.second.m_builtin)
				trace(QString("  M %1 '%2' %3").arg(m.first).arg(m.second.name()).arg(m.second.m_lambda));
		for (const auto & c : db().m_constructions)
			if (!c.second.m_builtin) {
				QStringList ids;
				for (unsigned int i : c.second.m_materialIds)
					ids << QString::number(i);
				trace(QString("  C %1 '%2' %3").arg(c.first).arg(c.second.name(), ids.join(",")));
			}
	}

	void act() {
		const unsigned int a = m_random.bounded(9);
		trace(QString("act %1").arg(a));
		switch (a) {
			case 0: case 1: addMaterial(); break;
			case 2: editMaterial(); break;
			case 3: removeMaterial(); break;
			case 4: case 5: addConstruction(); break;
			case 6: removeConstruction(); break;
			case 7: saveAs(); break;
			case 8: load(); break;
		}
	}

	QString oddName(const QString & base) {
		return base + ODD_PARTS[m_random.bounded(int(sizeof(ODD_PARTS) / sizeof(ODD_PARTS[0])))];
	}

	double value(int from, int span) { return (from + int(m_random.bounded(span))) / 1000.0; }

	void addMaterial() {
		RM::Material m;
		m.setName("en", oddName(QString("%1 m%2").arg(m_id).arg(++m_counter)));
		m.m_lambda = value(30, 2000);
		m.m_rho = 100 + m_random.bounded(2000);
		m.m_cT = 1000;
		m_materials.insert(db().addMaterial(m, 0));
		traceTables("added material " + m.name());
	}

	unsigned int anyOwned(const std::set<unsigned int> & ids) {
		auto it = ids.begin();
		std::advance(it, m_random.bounded(int(ids.size())));
		return *it;
	}

	/*! The ids of the user entries of the table that other windows added (this window read them). */
	template <typename T>
	static std::set<unsigned int> othersItems(const std::map<unsigned int, T> & table, const std::set<unsigned int> & own) {
		std::set<unsigned int> ids;
		for (const auto & e : table)
			if (!e.second.m_builtin && own.count(e.first) == 0)
				ids.insert(e.first);
		return ids;
	}

	void editMaterial() {
		if (m_materials.empty())
			return;
		RM::Material * m = db().material(anyOwned(m_materials));
		if (m == nullptr)
			return;
		m->m_lambda = value(30, 2000);
		db().setModified(true);
	}

	/*! A construction type of the tables names the material: the window refuses to remove it (also
		where the construction type came from a project the Load brought in). */
	bool usedByConstruction(unsigned int matId) {
		for (const auto & c : db().m_constructions) {
			const std::vector<unsigned int> & ids = c.second.m_materialIds;
			if (std::find(ids.begin(), ids.end(), matId) != ids.end())
				return true;
		}
		return false;
	}

	/*! An own material, or one another window added. */
	void removeMaterial() {
		const std::set<unsigned int> others = othersItems(db().m_materials, m_materials);
		const bool other = !others.empty() && (m_materials.empty() || m_random.bounded(2) == 0);
		if (!other && m_materials.empty())
			return;
		const unsigned int id = anyOwned(other ? others : m_materials);
		if (usedByConstruction(id))
			return;
		if (other)
			m_removedOthers << "rmat\t" + db().material(id)->name();
		db().removeMaterial(id);
		m_materials.erase(id);
		traceTables(QString("removed material #%1").arg(id));
	}

	void addConstruction() {
		RM::ConstructionType ct;
		ct.setName("en", oddName(QString("%1 c%2").arg(m_id).arg(++m_counter)));
		const int layers = 1 + int(m_random.bounded(3));
		const std::set<unsigned int> others = othersItems(db().m_materials, m_materials);
		for (int i = 0; i < layers; ++i) {
			unsigned int matId = 0;
			const unsigned int from = m_random.bounded(3);
			if (!m_materials.empty() && from == 0)
				matId = anyOwned(m_materials);
			else if (!others.empty() && from == 1)
				// another window's material, read at the start or a Load
				matId = anyOwned(others);
			else {
				// a built-in material: one of the first few (the start refuses a tool without them)
				auto it = db().m_materials.begin();
				std::advance(it, m_random.bounded(int(std::min<std::size_t>(5, builtinMaterials()))));
				matId = it->first;
			}
			ct.m_materialIds.push_back(matId);
			ct.m_d.push_back(value(10, 300));
		}
		m_constructions.insert(db().addConstructionType(ct, 0));
		traceTables("added ct " + ct.name());
	}

	std::size_t builtinMaterials() {
		std::size_t n = 0;
		for (const auto & m : m_doc.database().m_materials)
			n += m.second.m_builtin ? 1 : 0;
		return n;
	}

	/*! An own construction type, or one another window added. */
	void removeConstruction() {
		const std::set<unsigned int> others = othersItems(db().m_constructions, m_constructions);
		const bool other = !others.empty() && (m_constructions.empty() || m_random.bounded(2) == 0);
		if (!other && m_constructions.empty())
			return;
		const unsigned int id = anyOwned(other ? others : m_constructions);
		if (other)
			m_removedOthers << "rcon\t" + db().constructionType(id)->name();
		db().removeConstructionType(id);
		m_constructions.erase(id);
	}

	void saveAs() {
		if (m_constructions.empty())
			return;
		RM::Room & room = m_doc.room();
		if (room.m_constructions.empty())
			room.m_constructions.resize(1);
		const unsigned int ct = anyOwned(m_constructions);
		room.m_constructions[0].m_constructionId = ct;
		const QString file = projectsDir(m_dir) + "/" + oddName(QString("%1 p%2").arg(m_id).arg(++m_counter)) + ".rmxml";
		QString reason;
		if (m_doc.write(file, reason) == ProjectDocument::Written)
			appendLine(journalDir(m_dir) + "/saves", file + "\t" + layersText(db(), *db().constructionType(ct)));
	}

	void load() {
		const QStringList projects = QDir(projectsDir(m_dir)).entryList({ "*.rmxml" }, QDir::Files);
		if (projects.isEmpty())
			return;
		QString error;
		const QString file = projectsDir(m_dir) + "/" + projects[int(m_random.bounded(projects.size()))];
		const std::map<unsigned int, RM::Material> materials = owned(db().m_materials, m_materials);
		const std::map<unsigned int, RM::ConstructionType> constructions = owned(db().m_constructions, m_constructions);
		const ProjectDocument::ReadResult res = m_doc.read(file, error);
		traceTables("loaded " + file);
		note(m_doc.userFilesAtRead());
		// an own item that another window added under the same id moved to a new id; own
		// construction types name the new ids of the own materials that moved
		const std::map<unsigned int, unsigned int> movedMaterials = follow(materials, db().m_materials, m_materials);
		std::map<unsigned int, RM::ConstructionType> movedConstructions = constructions;
		for (auto & c : movedConstructions)
			for (unsigned int & matId : c.second.m_materialIds)
				if (movedMaterials.count(matId) != 0)
					matId = movedMaterials.at(matId);
		follow(movedConstructions, db().m_constructions, m_constructions);
		if (res == ProjectDocument::Read)
			m_told += m_doc.addedCopies();
		// the surfaces of the project use its types now; own types stay own
	}

	template <typename T>
	static std::map<unsigned int, T> owned(const std::map<unsigned int, T> & table, const std::set<unsigned int> & ids) {
		std::map<unsigned int, T> items;
		for (unsigned int id : ids)
			items[id] = table.at(id);
		return items;
	}

	/*! The ids of the own items after the tables took in the files: the same item, or the same
		values under the name or the name with " (n)". The ids that changed, old to new. */
	template <typename T>
	static std::map<unsigned int, unsigned int> follow(const std::map<unsigned int, T> & before,
		const std::map<unsigned int, T> & table, std::set<unsigned int> & ids)
	{
		std::map<unsigned int, unsigned int> moved;
		ids.clear();
		for (const auto & b : before) {
			const auto same = table.find(b.first);
			if (same != table.end() && same->second == b.second) {
				ids.insert(b.first);
				continue;
			}
			for (const auto & e : table) {
				T renamed = e.second;
				renamed.m_names = b.second.m_names;
				if (!e.second.m_builtin && renamed == b.second && ids.count(e.first) == 0
						&& e.second.name().startsWith(b.second.name()))
				{
					ids.insert(e.first);
					moved[b.first] = e.first;
					break;
				}
			}
		}
		return moved;
	}

	QStringList heldItems() {
		QStringList lines;
		for (unsigned int id : m_materials)
			if (const RM::Material * m = db().material(id))
				lines << QString("mat\t%1\t%2\t%3").arg(m->name()).arg(m->m_lambda).arg(m->m_rho);
		for (unsigned int id : m_constructions)
			if (const RM::ConstructionType * ct = db().constructionType(id))
			{
				QStringList ids;
				for (unsigned int m : ct->m_materialIds)
					ids << QString::number(m);
				lines << QString("con\t%1\t%2\t%3").arg(ct->name(), layersText(db(), *ct), ids.join(","));
			}
		return lines;
	}

	void writeJournal(const QStringList & held) {
		QStringList lines;
		lines << QString("close\t%1").arg(m_closeStart);
		lines += held;
		for (const QString & t : m_told)
			lines << "told\t" + t;
		for (const QString & u : m_untold)
			lines << "untold\t" + u;
		QtExt::WholeFileWriter::writeFile(journalDir(m_dir) + "/" + m_id, (lines.join("\n") + "\n").toUtf8());
	}

	QString						m_dir;
	QString						m_id;
	QRandomGenerator			m_random;
	bool						m_together;
	ProjectDocument				m_doc;
	std::set<unsigned int>		m_materials;
	std::set<unsigned int>		m_constructions;
	QStringList					m_told;
	/*! Files damaged before the start that the start did not name. */
	QStringList					m_untold;
	/*! Items of other windows removed here: "rmat" or "rcon", a tab and the name (written before the close). */
	QStringList					m_removedOthers;
	int							m_counter = 0;
	qint64						m_closeStart = 0;
};


// ---------------------------------------------------------------- controller

/*! What the files must hold: the owned items of every close, by name. */
struct Expected {
	QString	m_values;
	qint64	m_closedAt;
	/*! Of a construction type: the ids of the materials its layers named at the close. */
	std::set<unsigned int>	m_materialIds;
};

/*! One hand edit that damaged a file: what it could have touched. */
struct Damage {
	/*! Done at; a close that started before may have met the damaged file. */
	qint64	m_at;
	bool	m_materials;
	/*! Names of the entries the file held readable before and not after. */
	std::set<QString>		m_cutNames;
	/*! Of the materials file: ids of the materials cut. */
	std::set<unsigned int>	m_cutIds;
	/*! Of the materials file: construction types of the constructions file whose layers name a cut material. */
	std::set<QString>		m_constructionsOfCut;
};

/*! An item of another window that a window removed, and when that window's close started. */
struct Removal {
	bool	m_material;
	QString	m_name;
	qint64	m_closedAt;
};

class Controller {
public:
	Controller(const QString & dir, quint32 seed, int rounds, int workers, bool verbose, bool handEdits) :
		m_dir(dir), m_seed(seed), m_random(seed), m_rounds(rounds), m_workers(workers), m_verbose(verbose),
		m_handEdits(handEdits) {}

	/*! Plays the rounds; the findings. */
	QStringList run() {
		QDir(m_dir).removeRecursively();
		for (const QString & d : { userDir(m_dir), projectsDir(m_dir), journalDir(m_dir) })
			QDir().mkpath(d);
		for (int round = 1; round <= m_rounds; ++round) {
			playRound(round);
			checkFiles(QString("seed %1 round %2").arg(m_seed).arg(round));
			// the copy a backup makes of the folder
			m_backups.push_back(userFilesBytes());
			if (tracing())
				QProcess::execute("cp", { "-a", userDir(m_dir), m_dir + QString("/user-r%1").arg(round) });
			log(QString("seed %1 round %2: %3 materials, %4 construction types expected, %5 names told")
				.arg(m_seed).arg(round).arg(m_expectedMaterials.size()).arg(m_expectedConstructions.size()).arg(m_told.size()));
		}
		checkProjects();
		checkNoGrowth();
		return m_findings;
	}

	int m_kills = 0;
	int m_damages = 0;
	int m_closes = 0;
	/*! Files restored from a backup, copied over or removed between rounds. */
	int m_replacements = 0;

private:
	void log(const QString & text) {
		if (m_verbose)
			std::cout << text.toStdString() << std::endl;
	}

	void playRound(int round) {
		QFile::remove(m_dir + "/go");
		struct Child {
			QString						m_id;
			std::unique_ptr<QProcess>	m_process;
			qint64						m_killAt;
			bool						m_together;
			/*! The controller killed it. */
			bool						m_killed = false;
		};
		std::vector<Child> children;
		// a file restored, copied over or removed between two sessions: the start tells what it rebinds
		if (m_random.bounded(3) == 0 && m_handEdits && !m_backups.empty())
			replaceFile(QString("seed %1 round %2").arg(m_seed).arg(round));
		// a hand edit between two sessions: the starts must tell it
		if (m_random.bounded(3) == 0 && m_handEdits)
			damageFile(false);
		const qint64 start = now();
		for (int w = 0; w < m_workers; ++w) {
			Child c;
			c.m_id = QString("s%1r%2w%3").arg(m_seed).arg(round).arg(w);
			c.m_together = m_random.bounded(2) == 0;
			c.m_killAt = m_random.bounded(3) == 0 ? start + 20 + m_random.bounded(400) : -1;
			// a worker the tool plants a crash in is left to end by itself
			if (qEnvironmentVariable("USERDB_STRESS_PLANT_CRASH").section(':', 0, 0) == c.m_id)
				c.m_killAt = -1;
			c.m_process.reset(new QProcess);
			// read after its end for what a crash or a sanitizer said
			c.m_process->setStandardErrorFile(errorFile(c.m_id));
			c.m_process->setStandardOutputFile(QProcess::nullDevice());
			c.m_process->start(QCoreApplication::applicationFilePath(),
				{ "--worker", m_dir, c.m_id, QString::number(m_random.generate()), c.m_together ? "together" : "alone" });
			children.push_back(std::move(c));
		}
		// drawn also without hand edits: a seed plays the same windows either way
		qint64 damageAt = m_random.bounded(2) == 0 ? start + m_random.bounded(400) : -1;
		if (!m_handEdits)
			damageAt = -1;
		bool damaged = false;
		bool released = false;
		QElapsedTimer waited;
		waited.start();
		for (;;) {
			bool running = false;
			bool allReady = true;
			for (Child & c : children) {
				if (c.m_process->state() == QProcess::NotRunning)
					continue;
				running = true;
				if (c.m_killAt >= 0 && now() >= c.m_killAt) {
					c.m_process->kill();
					c.m_process->waitForFinished(10000);
					c.m_killed = true;
					log(c.m_id + " killed");
					continue;
				}
				if (c.m_together && !QFile::exists(journalDir(m_dir) + "/ready-" + c.m_id))
					allReady = false;
			}
			if (!running)
				break;
			if (!released && allReady) {
				QtExt::WholeFileWriter::writeFile(m_dir + "/go", QByteArray());
				released = true;
			}
			if (!damaged && damageAt >= 0 && now() >= damageAt) {
				damageFile(true);
				damaged = true;
			}
			if (waited.elapsed() > 120000) {
				m_findings << QString("seed %1 round %2: workers still running after 120 s").arg(m_seed).arg(round);
				for (Child & c : children)
					c.m_process->kill();
				break;
			}
			// QProcess learns of ended children in the event loop
			QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
			QThread::msleep(1);
		}
		for (Child & c : children) {
			c.m_process->waitForFinished(10000);
			judgeEnd(c.m_id, *c.m_process, c.m_killed);
			readJournal(c.m_id);
		}
		takeRemovals();
	}

	/*! An item of another window that a close removed need no longer be there, where the close that
		wrote it came first (a close before it could not have seen it in the files); also where it was
		removed under a name it was told (the check takes it there). */
	void takeRemovals() {
		for (const Removal & r : m_removals) {
			std::map<QString, Expected> & expected = r.m_material ? m_expectedMaterials : m_expectedConstructions;
			for (auto it = expected.begin(); it != expected.end(); ) {
				const bool named = it->first == r.m_name || (m_told.count(r.m_name) != 0 && r.m_name.startsWith(it->first));
				if (named && it->second.m_closedAt < r.m_closedAt) {
					log(QString("'%1' removed as '%2' by a close after the one that wrote it").arg(it->first, r.m_name));
					it = expected.erase(it);
				}
				else
					++it;
			}
		}
		m_removals.clear();
	}

	QString errorFile(const QString & id) const { return journalDir(m_dir) + "/stderr-" + id; }

	/*! A worker the controller killed counts as a kill, one that closed as a close; every other end
		is a finding: a crash (also one that came before the kill: a kill ends it with SIGKILL), an
		exit code, and a sanitizer report or an uncaught exception on its error output. */
	void judgeEnd(const QString & id, const QProcess & process, bool killedHere) {
		const QByteArray errors = fileBytes(errorFile(id));
		std::cerr << errors.constData();
		const bool crashed = process.exitStatus() != QProcess::NormalExit;
		// a crashed process's exit code is the number of the signal that ended it
		if (crashed && killedHere && process.exitCode() == SIGKILL)
			++m_kills;
		else if (crashed)
			m_findings << QString("%1 crashed (signal %2)").arg(id).arg(process.exitCode());
		else if (process.exitCode() != 0)
			m_findings << QString("%1 ended with %2").arg(id).arg(process.exitCode());
		else
			++m_closes;
		for (const char * report : { "runtime error:", "ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
									 "WARNING: ThreadSanitizer", "terminate called" })
			if (errors.contains(report))
				m_findings << QString("%1 reported \"%2\" on its error output").arg(id, QLatin1String(report));
	}

	/*! A hand edit of a user file: cut short, broken, emptied, or an entry added. */
	/*! The lock of the user folder, held while it lives. */
	struct HeldLock {
		explicit HeldLock(const QString & dir) :
			m_fd(::open(QFile::encodeName(dir + "/" + RM::UserDatabaseFiles::LOCK_FILE).constData(),
						O_RDWR | O_CREAT | O_CLOEXEC, 0666))
		{
			if (m_fd >= 0)
				::flock(m_fd, LOCK_EX);
		}
		~HeldLock() {
			if (m_fd >= 0)
				::close(m_fd);
		}
		HeldLock(const HeldLock &) = delete;
		HeldLock & operator=(const HeldLock &) = delete;
		int m_fd;
	};

	void damageFile(bool windowsOpen) {
		const bool materials = m_random.bounded(2) == 0;
		const QString file = userDir(m_dir) + (materials ? "/db_materials.xml" : "/db_constructions.xml");
		// the edit reads and writes the file at one moment, between the closes: an edit read before
		// a close and saved after it replaces what the close wrote, a loss of the user's editor
		// that no check can tell from one of the program
		const HeldLock lock(userDir(m_dir));
		QFile f(file);
		if (!f.open(QIODevice::ReadOnly))
			return;
		QByteArray bytes = f.readAll();
		f.close();
		const QByteArray original = bytes;
		QByteArray handEntry;
		QString handName;
		const int kind = int(m_random.bounded(4));
		if (kind == 3 && materials) {
			// a valid entry added by hand: the merge keeps it
			const QString name = QString("Hand %1 %2").arg(m_seed).arg(++m_handCounter);
			handName = name;
			const int end = bytes.lastIndexOf("</MaterialList>");
			if (end < 0)
				return;
			handEntry = QString("<Material id=\"%1\" name=\"%2\" lambda=\"0.5\" rho=\"500\" cT=\"1000\"/>\n")
						.arg(90000 + m_seed * 1000 + m_handCounter).arg(name).toUtf8();
			bytes.insert(end, handEntry);
			m_expectedMaterials[name] = { "0.5|500", now(), {} };
		}
		else if (kind == 0)
			bytes = bytes.left(int(m_random.bounded(std::max(1, bytes.size()))));
		else if (kind == 1)
			bytes.replace("name=\"", "name=\"<");
		else
			bytes.clear();
		if (!(kind == 3 && materials)) {
			++m_damages;
			// what the damage could touch: the entries it cut, and of cut materials the construction
			// types built of them; all else the files keep must still be kept
			Damage d;
			d.m_at = now() + 1;
			d.m_materials = materials;
			if (materials) {
				const auto before = readableEntries<RM::Material>(original, "Material");
				const auto after = readableEntries<RM::Material>(bytes, "Material");
				for (const auto & e : before)
					if (after.count(e.first) == 0) {
						// materials the hand edit cut are lost, also to construction types that use them
						m_cutMaterials.insert(e.first);
						d.m_cutIds.insert(e.first);
						d.m_cutNames.insert(e.second.name());
					}
				QFile cf(userDir(m_dir) + "/db_constructions.xml");
				if (cf.open(QIODevice::ReadOnly))
					for (const auto & c : readableEntries<RM::ConstructionType>(cf.readAll(), "ConstructionType"))
						for (unsigned int id : c.second.m_materialIds)
							if (d.m_cutIds.count(id) != 0)
								d.m_constructionsOfCut.insert(c.second.name());
			}
			else {
				const auto before = readableEntries<RM::ConstructionType>(original, "ConstructionType");
				const auto after = readableEntries<RM::ConstructionType>(bytes, "ConstructionType");
				for (const auto & e : before)
					if (after.count(e.first) == 0)
						d.m_cutNames.insert(e.second.name());
			}
			m_damageList.push_back(d);
			// an open window may write what it holds back
			if (!windowsOpen)
				forgetLayersOfCut(d);
		}
		if (kind == 3 && materials) {
			QFile current(file);
			if (current.open(QIODevice::ReadOnly)) {
				QByteArray now = current.readAll();
				const int end = now.lastIndexOf("</MaterialList>");
				if (end >= 0) {
					// an id no entry of the file has
					std::set<unsigned int> ids = readableMaterialIds(now);
					const unsigned int id = (ids.empty() ? 90000 : *ids.rbegin()) + 1000;
					handEntry.replace(QString("id=\"%1\"").arg(90000 + m_seed * 1000 + m_handCounter).toUtf8(),
									  QString("id=\"%1\"").arg(id).toUtf8());
					now.insert(end, handEntry);
					// behind a spot a reader stops at (a broken file no close has mended yet) the entry
					// is in no table: the copy of the damaged file keeps it, the files need not
					if (readableMaterialIds(now).count(id) == 0) {
						m_expectedMaterials.erase(handName);
						log(QString("hand entry '%1' added behind the damage of the file").arg(handName));
					}
					QtExt::WholeFileWriter::writeFile(file, now);
				}
			}
		}
		else
			QtExt::WholeFileWriter::writeFile(file, bytes);
		// closes that started before the hand edit was done may have lost to it
		if (!(kind == 3 && materials))
			m_lastDamage[materials ? 0 : 1] = now() + 1;
		log(QString("damaged %1 (%2)").arg(file).arg(kind));
	}

	/*! The four user files as they are now, by name (a file not there is left out). */
	std::map<QString, QByteArray> userFilesBytes() const {
		std::map<QString, QByteArray> files;
		for (RM::Database::Table t : { RM::Database::T_Materials, RM::Database::T_Constructions,
									   RM::Database::T_Windows, RM::Database::T_ShadingTypes })
		{
			const QString name = RM::Database::fileName(t);
			if (QFile::exists(userDir(m_dir) + "/" + name))
				files[name] = fileBytes(userDir(m_dir) + "/" + name);
		}
		return files;
	}

	/*! A colleague's materials and construction types file, of a folder of their own: the ids of its
		entries are those the user's first entries have. */
	QByteArray colleagueFile(bool materials) {
		QTemporaryDir folder;
		RM::Database colleague;
		colleague.setDirectories(QString(), folder.path());
		RM::UserDatabaseFiles(colleague).read();
		std::vector<unsigned int> ids;
		for (int i = 0; i < 3; ++i) {
			RM::Material m;
			m.setEncodedName(QString("Colleague %1 %2").arg(m_seed).arg(++m_handCounter));
			m.m_lambda = 2.3;
			m.m_rho = 2000 + m_handCounter;
			m.m_cT = 900;
			ids.push_back(colleague.addMaterial(m, 0));
		}
		RM::ConstructionType ct;
		ct.setEncodedName(QString("Colleague wall %1 %2").arg(m_seed).arg(m_handCounter));
		ct.m_materialIds = { ids[0], ids[1] };
		ct.m_d = { 0.2, 0.1 };
		colleague.addConstructionType(ct, 0);
		RM::UserDatabaseFiles(colleague).write();
		return fileBytes(folder.path() + "/" + RM::Database::fileName(materials ? RM::Database::T_Materials
																			   : RM::Database::T_Constructions));
	}

	template <typename T>
	static QString entryText(const T & item) {
		QString text;
		QXmlStreamWriter writer(&text);
		item.writeXML(writer);
		return text;
	}

	/*! The materials or construction types file restored from a backup, copied over by a colleague's, or
		removed, with no window open. What it held and holds no more (or otherwise) counts as cut. */
	void replaceFile(const QString & where) {
		const bool materials = m_random.bounded(2) == 0;
		const QString name = RM::Database::fileName(materials ? RM::Database::T_Materials : RM::Database::T_Constructions);
		const QString file = userDir(m_dir) + "/" + name;
		const unsigned int how = m_random.bounded(3);
		QByteArray original;
		QByteArray bytes;
		{
			const HeldLock lock(userDir(m_dir));
			original = fileBytes(file);
			bool remove = how == 2;
			if (how == 0) {
				const std::map<QString, QByteArray> & backup = m_backups[m_random.bounded(quint32(m_backups.size()))];
				const auto kept = backup.find(name);
				remove = kept == backup.end();
				bytes = remove ? QByteArray() : kept->second;
			}
			else if (how == 1)
				bytes = colleagueFile(materials);
			if (remove)
				QFile::remove(file);
			else
				QtExt::WholeFileWriter::writeFile(file, bytes);
		}
		++m_replacements;
		log(QString("%1: %2 %3").arg(where, file, how == 0 ? "restored" : how == 1 ? "copied over" : "removed"));
		Damage d;
		d.m_at = now() + 1;
		d.m_materials = materials;
		if (materials) {
			const auto after = readableEntries<RM::Material>(bytes, "Material");
			for (const auto & e : readableEntries<RM::Material>(original, "Material")) {
				const auto there = after.find(e.first);
				if (there != after.end() && entryText(there->second) == entryText(e.second))
					continue;
				m_cutMaterials.insert(e.first);
				d.m_cutIds.insert(e.first);
				d.m_cutNames.insert(e.second.name());
			}
			for (const auto & c : readableEntries<RM::ConstructionType>(
					 fileBytes(userDir(m_dir) + "/" + RM::Database::fileName(RM::Database::T_Constructions)),
					 "ConstructionType"))
				for (unsigned int id : c.second.m_materialIds)
					if (d.m_cutIds.count(id) != 0)
						d.m_constructionsOfCut.insert(c.second.name());
		}
		else {
			const auto after = readableEntries<RM::ConstructionType>(bytes, "ConstructionType");
			for (const auto & e : readableEntries<RM::ConstructionType>(original, "ConstructionType")) {
				const auto there = after.find(e.first);
				if (there == after.end() || entryText(there->second) != entryText(e.second))
					d.m_cutNames.insert(e.second.name());
			}
			// a file restored from an older backup names materials removed since: the start tells them
			const std::set<unsigned int> held = readableMaterialIds(
				fileBytes(userDir(m_dir) + "/" + RM::Database::fileName(RM::Database::T_Materials)));
			for (const auto & c : after)
				for (unsigned int id : c.second.m_materialIds)
					if (id > RM::Database::USER_ID_START && held.count(id) == 0)
						m_cutMaterials.insert(id);
		}
		m_damageList.push_back(d);
		forgetLayersOfCut(d);
		checkToldAtTheStart(where);
	}

	/*! A construction type a hand edit cut from its file with no window open may come back only from a
		project a window Loads, built of the materials that project holds: what its layers were made of
		before is no measure. */
	void forgetLayersOfCut(const Damage & d) {
		if (d.m_materials)
			return;
		for (auto it = m_layerMaterials.begin(); it != m_layerMaterials.end(); )
			it = d.m_cutNames.count(it->first.left(it->first.lastIndexOf('\t'))) != 0 ? m_layerMaterials.erase(it)
																					 : std::next(it);
	}

	/*! The start after a file was replaced tells each construction type whose layer names another
		material than before (the user then knows, and keeps or mends it: the check takes it so). */
	void checkToldAtTheStart(const QString & where) {
		RM::Database db;
		db.setDirectories(QString(), userDir(m_dir));
		const RM::UserDatabaseFiles::Outcome started = RM::UserDatabaseFiles(db).read();
		for (const auto & c : db.m_constructions) {
			if (c.second.m_builtin)
				continue;
			for (std::size_t i = 0; i < c.second.m_materialIds.size(); ++i) {
				const RM::Material * m = db.material(c.second.m_materialIds[i]);
				const auto seen = m_layerMaterials.find(c.second.name() + "\t" + QString::number(i));
				if (m == nullptr || seen == m_layerMaterials.end() || stem(m->name()) == stem(seen->second.first))
					continue;
				const QString named = QString("'%1' (#%2)").arg(c.second.name()).arg(c.first);
				const bool told = std::any_of(started.m_otherMaterials.begin(), started.m_otherMaterials.end(),
											  [&named](const QString & t) { return t.startsWith(named); });
				log(QString("%1: '%2' names '%3' in place of '%4'%5").arg(where, c.second.name(), m->name(),
						seen->second.first, told ? ", told at the start" : QString()));
				if (!told)
					m_findings << QString("%1: layer %2 of construction type '%3' was made of '%4' and names '%5' (#%6) "
										  "after the file was replaced, not told at the start").arg(where).arg(i + 1)
								  .arg(c.second.name(), seen->second.first, m->name()).arg(c.second.m_materialIds[i]);
				seen->second = { m->name(), QString("%1|%2").arg(m->m_lambda).arg(m->m_rho) };
			}
		}
	}

	void readJournal(const QString & id) {
		const QStringList lines = readLines(journalDir(m_dir) + "/" + id) + readLines(journalDir(m_dir) + "/removed-" + id);
		qint64 closedAt = 0;
		for (const QString & line : lines) {
			const QStringList f = line.split('\t');
			// the start of a close that may have been killed before it wrote
			if (f[0] == "closing")
				closedAt = f.value(1).toLongLong();
			else if (f[0] == "close") {
				closedAt = f.value(1).toLongLong();
				m_lastClose = std::max(m_lastClose, closedAt);
			}
			else if (f[0] == "mat")
				m_expectedMaterials[f[1]] = { f.value(2) + "|" + f.value(3), closedAt, {} };
			else if (f[0] == "con") {
				Expected e{ f.value(2), closedAt, {} };
				for (const QString & m : f.value(3).split(',', Qt::SkipEmptyParts))
					e.m_materialIds.insert(m.toUInt());
				m_expectedConstructions[f[1]] = e;
			}
			else if (f[0] == "told")
				m_told.insert(f.value(1));
			else if (f[0] == "rmat" || f[0] == "rcon")
				m_removals.push_back({ f[0] == "rmat", f.value(1), closedAt });
			else if (f[0] == "untold")
				m_findings << QString("%1: '%2' was damaged before the window started, its start did not tell it")
							  .arg(id, f.value(1));
		}
	}

	/*! One of names is the item's, or a name a window gave it to tell it apart (the check takes
		the item there under a told name too). */
	static bool namesItem(const std::set<QString> & names, const QString & name) {
		const QString own = stem(name);
		for (const QString & n : names)
			if (stem(n) == own)
				return true;
		return false;
	}

	/*! A hand edit after the close of the material could have cut it: the user's doing, a copy is kept. */
	bool materialTouched(const QString & name, const Expected & e) const {
		for (const Damage & d : m_damageList)
			if (d.m_materials && e.m_closedAt < d.m_at && namesItem(d.m_cutNames, name))
				return true;
		return false;
	}

	/*! A hand edit after the close of the construction type could have cut it, or a material its
		layers name. */
	bool constructionTouched(const QString & name, const Expected & e) const {
		for (const Damage & d : m_damageList) {
			if (e.m_closedAt >= d.m_at)
				continue;
			if (!d.m_materials && namesItem(d.m_cutNames, name))
				return true;
			if (d.m_materials && namesItem(d.m_constructionsOfCut, name))
				return true;
			if (d.m_materials)
				for (unsigned int id : e.m_materialIds)
					if (d.m_cutIds.count(id) != 0)
						return true;
		}
		return false;
	}

	template <typename T>
	void checkTable(const QString & where, const char * kind, const std::map<unsigned int, T> & table,
					const std::map<QString, Expected> & expected,
					const std::function<bool(const QString &, const Expected &)> & touched,
					const std::function<QString(const T &)> & values)
	{
		std::multimap<QString, QString> found;
		for (const auto & e : table)
			if (!e.second.m_builtin)
				found.insert({ e.second.name(), values(e.second) });
		for (const auto & e : expected) {
			// a hand edit after the close may have cut it: the user's doing, a copy is kept
			if (touched(e.first, e.second)) {
				++m_exempt;
				continue;
			}
			++m_checked;
			bool ok = false;
			for (auto it = found.lower_bound(e.first); it != found.end() && it->first == e.first; ++it)
				ok = ok || it->second == e.second.m_values;
			for (const QString & told : m_told)
				for (auto it = found.lower_bound(told); it != found.end() && it->first == told; ++it)
					ok = ok || (it->second == e.second.m_values && told.startsWith(e.first));
			if (!ok) {
				QStringList there;
				for (auto it = found.lower_bound(e.first); it != found.end() && it->first == e.first; ++it)
					there << it->second;
				m_findings << QString("%1: %2 '%3' (%4) is missing%5").arg(where, kind, e.first, e.second.m_values,
					there.isEmpty() ? QString() : ", there as " + there.join(" and "));
			}
		}
		for (auto it = found.begin(); it != found.end(); ) {
			const std::size_t n = found.count(it->first);
			if (n > 1 && m_told.count(it->first) == 0)
				m_findings << QString("%1: %2 '%3' is there %4 times").arg(where, kind, it->first).arg(n);
			it = found.upper_bound(it->first);
		}
	}

	void checkFiles(const QString & where) {
		RM::Database db;
		db.setDirectories(QString(), userDir(m_dir));
		RM::UserDatabaseFiles files(db);
		files.read();
		const bool damagedLast = std::max(m_lastDamage[0], m_lastDamage[1]) > m_lastClose;
		QStringList incomplete;
		for (RM::Database::Table t : { RM::Database::T_Materials, RM::Database::T_Constructions,
									   RM::Database::T_Windows, RM::Database::T_ShadingTypes })
		{
			const QString file = userDir(m_dir) + "/" + RM::Database::fileName(t);
			QFile f(file);
			if (f.exists() && f.open(QIODevice::ReadOnly)) {
				QXmlStreamReader reader(&f);
				while (!reader.atEnd())
					reader.readNext();
				if (reader.hasError())
					incomplete << file;
			}
		}
		if (!incomplete.isEmpty() && !damagedLast)
			m_findings << where + ": cannot be read completely: " + incomplete.join(", ");
		checkTable<RM::Material>(where, "material", db.m_materials, m_expectedMaterials,
			[this](const QString & n, const Expected & e) { return materialTouched(n, e); },
			[](const RM::Material & m) { return QString("%1|%2").arg(m.m_lambda).arg(m.m_rho); });
		checkTable<RM::ConstructionType>(where, "construction type", db.m_constructions, m_expectedConstructions,
			[this](const QString & n, const Expected & e) { return constructionTouched(n, e); },
			[&db](const RM::ConstructionType & ct) { return layersText(db, ct); });
		checkLayersKeepTheirMaterials(where, db);
		checkNoEqualCopies(where, db);
		// a colleague's construction types file copied in alone names materials the user's file may lack
		if (incomplete.isEmpty())
			for (const auto & c : db.m_constructions)
				for (unsigned int id : c.second.m_materialIds)
					if (db.material(id) == nullptr && m_cutMaterials.count(id) == 0
							&& !lostToHandEdit(c.second.name()) && !c.second.name().startsWith("Colleague wall"))
						m_findings << QString("%1: construction type '%2' names material #%3 of no file")
									  .arg(where, c.second.name()).arg(id);
	}

	/*! No id is given twice while it is named: a layer of a construction type names the material
		it was made of, or none when that is gone, never a material added later under its id (the
		same material set aside under a told name " (n)" is the same, and so is an equal copy of it
		under a name told apart, which the files keep once). */
	void checkLayersKeepTheirMaterials(const QString & where, const RM::Database & db) {
		// with no window open, one the files lack now comes back only from a project a window Loads, built
		// of the materials that project holds
		std::set<QString> there;
		for (const auto & c : db.m_constructions)
			there.insert(c.second.name());
		for (auto it = m_layerMaterials.begin(); it != m_layerMaterials.end(); )
			it = there.count(it->first.left(it->first.lastIndexOf('\t'))) == 0 ? m_layerMaterials.erase(it)
																				: std::next(it);
		for (const auto & c : db.m_constructions) {
			if (c.second.m_builtin)
				continue;
			for (std::size_t i = 0; i < c.second.m_materialIds.size(); ++i) {
				const RM::Material * m = db.material(c.second.m_materialIds[i]);
				if (m == nullptr)
					continue;
				const QString key = c.second.name() + "\t" + QString::number(i);
				const QString values = QString("%1|%2").arg(m->m_lambda).arg(m->m_rho);
				const auto seen = m_layerMaterials.find(key);
				if (seen == m_layerMaterials.end()) {
					m_layerMaterials[key] = { m->name(), values };
					continue;
				}
				const QString name = m->name();
				const QString & before = seen->second.first;
				const bool toldCopy = m_told.count(name) != 0 && name.startsWith(before);
				const bool toldOriginal = m_told.count(before) != 0 && before.startsWith(name);
				// two equal copies of it, kept once under either's name
				const bool keptOnce = stem(name) == stem(before) && values == seen->second.second;
				if (name != before && !toldCopy && !toldOriginal && !keptOnce)
					m_findings << QString("%1: layer %2 of construction type '%3' was made of '%4' and names '%5' now (#%6)")
								  .arg(where).arg(i + 1).arg(c.second.name(), before, name)
								  .arg(c.second.m_materialIds[i]);
				// told once
				m_layerMaterials[key] = { name, values };
			}
		}
	}

	/*! A name without the parts " (2)", " (p.rmxml)" ... a window adds to tell an entry apart. */
	static QString stem(QString name) {
		static const QRegularExpression TOLD_APART(" \\((?:[2-9]|[1-9][0-9]+|[^()]*\\.rmxml)\\)$");
		while (TOLD_APART.match(name).hasMatch())
			name.remove(TOLD_APART);
		return name;
	}

	/*! No material is there twice with the same values under names that differ only by what windows
		add to tell entries apart (" (2)", " (p.rmxml)"): a material the files hold equal is kept once. */
	void checkNoEqualCopies(const QString & where, const RM::Database & db) {
		for (const auto & a : db.m_materials)
			for (const auto & b : db.m_materials) {
				if (a.second.m_builtin || b.second.m_builtin || a.first >= b.first
						|| stem(a.second.name()) != stem(b.second.name()))
					continue;
				RM::Material renamed = b.second;
				renamed.m_names = a.second.m_names;
				if (renamed == a.second)
					m_findings << QString("%1: material '%2' (#%3) is there again as '%4' (#%5)").arg(where, a.second.name())
								  .arg(a.first).arg(b.second.name()).arg(b.first);
			}
	}

	/*! A hand edit after the close of the named construction type could have cut a material it names. */
	bool lostToHandEdit(const QString & name) const {
		const auto it = m_expectedConstructions.find(name);
		return it != m_expectedConstructions.end() && constructionTouched(name, it->second);
	}

	/*! Every saved project shows, loaded into a fresh window, the layers its user chose. */
	void checkProjects() {
		for (const QString & line : readLines(journalDir(m_dir) + "/saves")) {
			const QStringList f = line.split('\t');
			ProjectDocument doc;
			doc.database().setDirectories(QString(), userDir(m_dir));
			doc.readUserDatabases();
			QString error;
			if (doc.read(f[0], error) != ProjectDocument::Read) {
				m_findings << QString("seed %1: saved project '%2' cannot be read: %3").arg(m_seed).arg(f[0], error);
				continue;
			}
			const RM::ConstructionType * ct = doc.database().constructionType(doc.room().m_constructions[0].m_constructionId);
			const QString shown = ct == nullptr ? QString("no construction type") : layersText(doc.database(), *ct);
			if (shown != f.value(1))
				m_findings << QString("seed %1: project '%2' shows %3 in place of %4").arg(m_seed).arg(f[0], shown, f.value(1));
			if (!doc.writeUserDatabases().m_ok)
				m_findings << QString("seed %1: close after loading '%2' failed").arg(m_seed).arg(f[0]);
		}
	}

	/*! Starting, loading every project and closing, twice: the second pass adds nothing. */
	void checkNoGrowth() {
		auto pass = [&]() {
			for (const QString & p : QDir(projectsDir(m_dir)).entryList({ "*.rmxml" }, QDir::Files)) {
				ProjectDocument doc;
				doc.database().setDirectories(QString(), userDir(m_dir));
				doc.readUserDatabases();
				QString error;
				doc.read(projectsDir(m_dir) + "/" + p, error);
				doc.writeUserDatabases();
			}
			RM::Database db;
			db.setDirectories(QString(), userDir(m_dir));
			RM::UserDatabaseFiles(db).read();
			return std::make_pair(db.m_materials.size(), db.m_constructions.size());
		};
		const auto first = pass();
		const auto second = pass();
		if (first != second)
			m_findings << QString("seed %1: loading every project again grew the files from %2 to %3 materials, "
								  "%4 to %5 construction types").arg(m_seed).arg(first.first).arg(second.first)
						  .arg(first.second).arg(second.second);
	}

	QString		m_dir;
	quint32		m_seed;
	QRandomGenerator	m_random;
	int			m_rounds;
	int			m_workers;
	bool		m_verbose;
	/*! Hand edits of the user files between and during the rounds. */
	bool		m_handEdits;
	QStringList	m_findings;
	std::map<QString, Expected>	m_expectedMaterials;
	std::map<QString, Expected>	m_expectedConstructions;
	std::set<QString>			m_told;
	/*! When the materials file and the constructions file were last damaged: a file damaged after the
		last close may stay damaged. */
	qint64		m_lastDamage[2] = { 0, 0 };
	qint64		m_lastClose = 0;
	int			m_handCounter = 0;
	/*! The user files after each round: the copies a backup made. */
	std::vector<std::map<QString, QByteArray>>	m_backups;
public:
	/*! Entries of materials and construction types the checks compared with the files, and those
		left out as a hand edit could have touched them. */
	int			m_checked = 0;
	int			m_exempt = 0;
private:
	std::set<unsigned int>		m_cutMaterials;
	/*! The removals of other windows' items the journals of a round tell. */
	std::vector<Removal>		m_removals;
	/*! The damages by hand, in order: the check exempts only what each could have touched. */
	std::vector<Damage>			m_damageList;
	/*! Construction type name and layer index -> the name and values of the material the layer was first seen with. */
	std::map<QString, std::pair<QString, QString>>	m_layerMaterials;
};

/*! The seeds of a list such as "1,2,10-20"; false, told on stderr, where a part is no seed nor
	range (one of more than a million seeds included). */
bool parseSeeds(const QString & list, std::vector<unsigned int> & seeds) {
	for (const QString & part : list.split(',', Qt::SkipEmptyParts)) {
		const QStringList ends = part.split('-');
		bool firstOk = false, lastOk = false;
		const unsigned int first = ends.first().trimmed().toUInt(&firstOk);
		const unsigned int last = ends.last().trimmed().toUInt(&lastOk);
		if (ends.size() > 2 || !firstOk || !lastOk || last < first || last - first >= 1000000) {
			std::cerr << "--seeds: '" << part.toStdString() << "' is no seed nor range of seeds (as 1,2,10-20)." << std::endl;
			return false;
		}
		for (unsigned int seed = first; seed <= last && seed >= first; ++seed)
			seeds.push_back(seed);
	}
	return true;
}

} // namespace


int main(int argc, char ** argv) {
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() >= 6 && args[1] == "--worker") {
		BVX::MessageHandlerRegistry::instance().msgHandler()->setConsoleVerbosityLevel(-1);
		if (tracing()) {
			std::string error;
			BVX::MessageHandler * handler = BVX::MessageHandlerRegistry::instance().msgHandler();
			handler->openLogFile((journalDir(args[2]) + "/log-" + args[3]).toStdString(), true, error);
			handler->setLogfileVerbosityLevel(5);
		}
		Worker worker(args[2], args[3], args[4].toUInt(), args[5] == "together");
		return worker.run();
	}
	QCommandLineParser parser;
	parser.setApplicationDescription("Several processes on one user database folder; checks what the shared files keep.");
	parser.addHelpOption();
	parser.addOption({ "seeds", "Comma-separated seeds or ranges of seeds (1,2,10-20).", "list", "1,2,3" });
	parser.addOption({ "rounds", "Rounds per seed.", "n", "4" });
	parser.addOption({ "workers", "Processes per round.", "n", "3" });
	parser.addOption({ "dir", "Working folder (emptied).", "dir", QDir::tempPath() + "/userdb-stress" });
	parser.addOption({ "verbose", "Tell kills and damages." });
	parser.addOption({ "trace", "Keep each worker's actions, tables and messages and the user folder of each round." });
	parser.addOption({ "no-hand-edits", "Play the windows alone: no user file is damaged or edited by hand." });
	parser.addOption({ "plant-id-reuse", "Make every worker give a new entry the lowest free id, one a removal freed "
					   "included, to test the tool." });
	parser.addOption({ "plant-crash", "Make the worker WORKER (e.g. s1r1w0) end at its start by KIND (throw, segv, exit), "
					   "to test the tool.", "WORKER:KIND" });
	parser.process(app);
	if (parser.isSet("plant-crash"))
		qputenv("USERDB_STRESS_PLANT_CRASH", parser.value("plant-crash").toUtf8());
	if (parser.isSet("trace"))
		qputenv("USERDB_STRESS_TRACE", "1");
	if (parser.isSet("plant-id-reuse"))
		qputenv("USERDB_STRESS_PLANT_ID_REUSE", "1");
	BVX::MessageHandlerRegistry::instance().msgHandler()->setConsoleVerbosityLevel(-1);
	// the workers build construction types of built-in materials: without them nothing is played
	const QString builtin = QtExt::Directories::databasesDir() + "/" + RM::Database::fileName(RM::Database::T_Materials);
	{
		RM::Database probe;
		QTemporaryDir empty;
		probe.setDirectories(QString(), empty.path());
		bool any = false;
		try {
			RM::UserDatabaseFiles(probe).read();
			for (const auto & m : probe.m_materials)
				any = any || m.second.m_builtin;
		}
		catch (std::exception &) {
		}
		if (!any) {
			std::cerr << "userdb-stress: no built-in materials in '" << builtin.toStdString() << "': the folder "
					  << "\"resources\" with the built-in databases must lie beside the program ("
					  << QCoreApplication::applicationDirPath().toStdString() << ")." << std::endl;
			return 2;
		}
	}
	// a seed that is no number would play seed 0 and say nothing
	std::vector<unsigned int> seeds;
	if (!parseSeeds(parser.value("seeds"), seeds))
		return 2;
	QStringList findings;
	int kills = 0, damages = 0, closes = 0, checked = 0, exempt = 0, replacements = 0;
	QElapsedTimer timer;
	timer.start();
	for (unsigned int seed : seeds) {
		Controller c(parser.value("dir") + "/seed-" + QString::number(seed), seed, parser.value("rounds").toInt(),
					 parser.value("workers").toInt(), parser.isSet("verbose"), !parser.isSet("no-hand-edits"));
		findings += c.run();
		kills += c.m_kills;
		damages += c.m_damages;
		closes += c.m_closes;
		replacements += c.m_replacements;
		checked += c.m_checked;
		exempt += c.m_exempt;
	}
	std::cout << "closes " << closes << ", kills " << kills << ", damaged files " << damages
			  << ", files restored, copied over or removed " << replacements << ", "
			  << timer.elapsed() / 1000.0 << " s" << std::endl;
	std::cout << "entries checked " << checked << ", left out after a hand edit that could have touched them "
			  << exempt << std::endl;
	for (const QString & f : findings)
		std::cout << "FINDING: " << f.toStdString() << std::endl;
	return findings.isEmpty() ? 0 : 1;
}
