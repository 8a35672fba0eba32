// A Load binds the items a project file carries to the database only where the database holds
// the same item: every value equal. A user folder holding a look-alike (the project's id and
// name, one value other) never changes what the project computes: the project's item comes in
// as a copy named after the file, and the run gives the results of an empty user folder.

#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <VUREDO_SolverControlFramework.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Climate.h>
#include <RM_Database.h>
#include <RM_Room.h>
#include <RM_RunPreparation.h>
#include <RM_UserDatabaseFiles.h>

#include "RM_TestSupport.h"

namespace {

const double DAY = 86400;

QString resources() {
	return QString(CALDORYNE_SOURCE_DIR) + "/resources";
}

template <typename T>
T item(const QString & xml) {
	QXmlStreamReader reader;
	RMTest::startReader(reader, xml);
	T t;
	t.readXML(reader);
	EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
	return t;
}

/*! The project's own items, each under a user id: a material with a category, mu, a sorption
	isotherm and phase-change data, a wall of it, a window type with a relative SHGC curve and a
	shading type. */
const char * const MATERIAL =
	"<Material id='10001' category='3' name='Brick' lambda='0.5' rho='1400' cT='900' mu='8' "
	"w50='3' w80='6' wsat='200' HPCM='20000' TPCMLow='21'/>";
const char * const CONSTRUCTION =
	"<ConstructionType id='10002' name='Wall'><Layers>"
	"<Layer materialId='10001' d='0.1'/><Layer materialId='10001' d='0.15'/></Layers></ConstructionType>";
const char * const WINDOW =
	"<WindowType id='10003' name='Triple' f='0.7' g='0.6' U='0.8'>"
	"<LinearSpline name='RelativeSHGC'><X unit='Deg'>0 40 60 90</X><Y unit='%'>100 90 50 0</Y></LinearSpline>"
	"</WindowType>";
const char * const SHADING = "<ShadingType id='10004' name='Blind' z='0.4'/>";

/*! A database of the built-in files of resources/ and the user folder. */
void openDatabase(RM::Database & db, const QString & userFolder) {
	db.setDirectories(resources(), userFolder);
	RM::UserDatabaseFiles(db).read();
}

/*! What a run gives, compared between two user folders. */
struct Results {
	double				m_heatingJ = 0;
	std::vector<double>	m_airTemperature;
	std::vector<double>	m_relativeHumidity;
	std::vector<double>	m_windowRadiation;
};

/*! The project read with the user folder, the items its surfaces name, and its run. */
struct LoadedRun {
	LoadedRun(const QString & project, const QString & userFolder) {
		openDatabase(m_db, userFolder);
		m_climate.parseClimateDataDir(resources() + "/DB_climate", QString());
		m_room.readProjectFile(project, m_db, &m_copies);
	}

	Results run() {
		std::unique_ptr<RM::CaldoryneModelInterface> model = RM::prepareRun(m_room, m_climate, m_db);
		VUREDO::SolverControlFramework framework;
		framework.setModel(model.get());
		framework.setOutputScheduler(model.get());
		framework.restart(0);
		const RM::OutputManager & om = model->m_outputManager;
		Results r;
		const std::vector<double> & heating = om.m_roomFluxIntegralSeries[RM::OutputManager::RF_Heating];
		r.m_heatingJ = heating.empty() ? 0 : heating.back() - heating.front();
		r.m_airTemperature = om.m_roomStateSeries[RM::OutputManager::RS_RoomAirTemperature];
		r.m_relativeHumidity = om.m_roomStateSeries[RM::OutputManager::RS_RelativeHumidity];
		r.m_windowRadiation = om.m_roomFluxSeries[RM::OutputManager::RF_WindowRadiationToRoom];
		return r;
	}

	RMTest::MessageCapture	m_quiet;
	RM::Database			m_db;
	RM::Climate				m_climate;
	RM::Room				m_room;
	QStringList				m_copies;
};

void expectSameSeries(const std::vector<double> & a, const std::vector<double> & b, const char * what) {
	ASSERT_EQ(a.size(), b.size()) << what;
	ASSERT_FALSE(a.empty()) << what;
	double largest = 0;
	for (std::size_t i = 0; i < a.size(); ++i)
		largest = std::max(largest, std::fabs(a[i] - b[i]));
	EXPECT_LE(largest, 1e-9) << what;
}

/*! One value of the look-alike other than the project's. */
struct LookAlike {
	const char *	m_field;
	/*! The user folder's items: the project's, one of them changed. */
	std::function<void(RM::Material &, RM::ConstructionType &, RM::WindowType &, RM::ShadingType &)> m_change;
};

class ProjectBinding : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_material = item<RM::Material>(MATERIAL);
		m_construction = item<RM::ConstructionType>(CONSTRUCTION);
		m_window = item<RM::WindowType>(WINDOW);
		m_shading = item<RM::ShadingType>(SHADING);
		writeProject();
	}

	/*! The default room with every surface built of the wall, the first with the window and its
		shading, the moisture balance on (mu and the isotherm count), three days. */
	void writeProject() {
		RMTest::MessageCapture quiet;
		RM::Database db;
		openDatabase(db, m_tmp.path() + "/author");
		RM::Material m = m_material;
		RM::ConstructionType c = m_construction;
		RM::WindowType w = m_window;
		RM::ShadingType s = m_shading;
		ASSERT_EQ(db.addMaterial(m, m.m_id), 10001u);
		ASSERT_EQ(db.addConstructionType(c, c.m_id), 10002u);
		ASSERT_EQ(db.addWindowType(w, w.m_id), 10003u);
		ASSERT_EQ(db.addShadingType(s, s.m_id), 10004u);
		RM::Room room;
		room.readProjectFile(resources() + "/examples/DefaultRoom.rmxml", db);
		ASSERT_FALSE(room.m_constructions.empty());
		for (RM::RoomConstruction & rc : room.m_constructions)
			rc.m_constructionId = 10002;
		ASSERT_NE(room.m_constructions[0].m_windowId, 0u);
		room.m_constructions[0].m_windowId = 10003;
		room.m_constructions[0].m_shadingTypeId = 10004;
		room.m_moistureBalanceEnabled = true;
		room.m_simulationEndTime = 3*DAY;
		m_project = m_tmp.path() + "/Project.rmxml";
		QString reason;
		ASSERT_TRUE(room.writeProjectFile(m_project, db, &reason)) << reason.toStdString();
	}

	/*! A user folder holding the project's items as changed. */
	QString lookAlikeFolder(const LookAlike & c) {
		const QString folder = m_tmp.path() + "/user-" + QString(c.m_field).replace(' ', '_');
		RM::Database db;
		openDatabase(db, folder);
		RM::Material m = m_material;
		RM::ConstructionType ct = m_construction;
		RM::WindowType w = m_window;
		RM::ShadingType s = m_shading;
		c.m_change(m, ct, w, s);
		db.addMaterial(m, m.m_id);
		db.addConstructionType(ct, ct.m_id);
		db.addWindowType(w, w.m_id);
		db.addShadingType(s, s.m_id);
		EXPECT_TRUE(db.writeDatabase());
		return folder;
	}

	QTemporaryDir			m_tmp;
	RM::Material			m_material;
	RM::ConstructionType	m_construction;
	RM::WindowType			m_window;
	RM::ShadingType			m_shading;
	QString					m_project;
};

} // namespace


TEST_F(ProjectBinding, aLookAlikeInTheUserFolderChangesNothingTheProjectComputes) {
	LoadedRun empty(m_project, m_tmp.path() + "/empty");
	EXPECT_TRUE(empty.m_copies.isEmpty());
	const Results expected = empty.run();
	ASSERT_GT(expected.m_heatingJ, 0);

	typedef RM::Material M;
	typedef RM::ConstructionType C;
	typedef RM::WindowType W;
	typedef RM::ShadingType S;
	const LookAlike cases[] = {
		{ "material category", [](M & m, C &, W &, S &) { m.m_category = 6; } },
		{ "material lambda", [](M & m, C &, W &, S &) { m.m_lambda = 0.9; } },
		{ "material rho", [](M & m, C &, W &, S &) { m.m_rho = 1800; } },
		{ "material cT", [](M & m, C &, W &, S &) { m.m_cT = 1000; } },
		{ "material mu", [](M & m, C &, W &, S &) { m.m_mu = 80; } },
		{ "material sorption isotherm", [](M & m, C &, W &, S &) { m.init({ 0, 0.5, 0.8, 0.92, 1 }, { 0, 10, 20, 30, 250 }); } },
		{ "material without sorption isotherm", [](M & m, C &, W &, S &) {
			m.m_sorptionIsotherm.clear();
			m.m_reversedSorptionIsotherm.clear(); } },
		{ "material HPCM", [](M & m, C &, W &, S &) { m.m_HPCM = 0; } },
		{ "material TPCMLow", [](M & m, C &, W &, S &) { m.m_TPCMLow = 26; } },
		{ "construction thickness", [](M &, C & c, W &, S &) { c.m_d[1] = 0.3; } },
		{ "construction layers", [](M &, C & c, W &, S &) {
			c.m_d.pop_back();
			c.m_materialIds.pop_back(); } },
		{ "window f", [](M &, C &, W & w, S &) { w.m_f = 0.8; } },
		{ "window g", [](M &, C &, W & w, S &) { w.m_g = 0.4; } },
		{ "window U", [](M &, C &, W & w, S &) { w.m_U = 1.4; } },
		{ "window curve", [](M &, C &, W & w, S &) { w.m_relativeSHGC.setValues({ 0, 40, 60, 90 }, { 1, 0.95, 0.8, 0 }); } },
		{ "window without curve", [](M &, C &, W & w, S &) { w.m_relativeSHGC.clear(); } },
		{ "shading z", [](M &, C &, W &, S & s) { s.m_z = 0.9; } },
	};
	for (const LookAlike & c : cases) {
		SCOPED_TRACE(c.m_field);
		LoadedRun loaded(m_project, lookAlikeFolder(c));
		// the project's items reach its surfaces, told as copies where the folder's differ
		EXPECT_FALSE(loaded.m_copies.isEmpty());
		const RM::Database & db = loaded.m_db;
		for (const RM::RoomConstruction & rc : loaded.m_room.m_constructions) {
			const RM::ConstructionType * ct = db.constructionType(rc.m_constructionId);
			ASSERT_NE(ct, nullptr);
			EXPECT_EQ(ct->m_d, m_construction.m_d);
			ASSERT_EQ(ct->m_materialIds.size(), m_construction.m_materialIds.size());
			for (unsigned int matId : ct->m_materialIds) {
				ASSERT_NE(db.material(matId), nullptr);
				EXPECT_TRUE(RM::sameItem(m_material, *db.material(matId))) << db.material(matId)->name().toStdString();
			}
		}
		const RM::RoomConstruction & withWindow = loaded.m_room.m_constructions[0];
		ASSERT_NE(db.windowType(withWindow.m_windowId), nullptr);
		EXPECT_TRUE(RM::sameItem(m_window, *db.windowType(withWindow.m_windowId)));
		ASSERT_NE(db.shadingType(withWindow.m_shadingTypeId), nullptr);
		EXPECT_TRUE(RM::sameItem(m_shading, *db.shadingType(withWindow.m_shadingTypeId)));

		Results r;
		try {
			r = loaded.run();
		}
		catch (std::exception & ex) {
			ADD_FAILURE() << "the run failed: " << ex.what();
			continue;
		}
		EXPECT_NEAR(r.m_heatingJ, expected.m_heatingJ, 1e-6*expected.m_heatingJ);
		expectSameSeries(r.m_airTemperature, expected.m_airTemperature, "room air temperature");
		expectSameSeries(r.m_relativeHumidity, expected.m_relativeHumidity, "relative humidity");
		expectSameSeries(r.m_windowRadiation, expected.m_windowRadiation, "window radiation to the room");
	}
}


/*! The project loaded twice into the same user folder meets its own copy the second time: one copy,
	not one more at each Load; the look-alike stays as the folder holds it. */
TEST_F(ProjectBinding, aSecondLoadMeetsTheCopyTheFirstMade) {
	const LookAlike curve = { "window curve", [](RM::Material &, RM::ConstructionType &, RM::WindowType & w,
												   RM::ShadingType &) { w.m_relativeSHGC.clear(); } };
	const QString folder = lookAlikeFolder(curve);
	{
		LoadedRun first(m_project, folder);
		EXPECT_EQ(first.m_copies, QStringList{ "Triple (Project.rmxml)" });
		ASSERT_TRUE(first.m_db.writeDatabase());
	}
	LoadedRun second(m_project, folder);
	EXPECT_TRUE(second.m_copies.isEmpty());
	int triples = 0;
	for (const auto & w : second.m_db.m_windows)
		if (!w.second.m_builtin) {
			++triples;
			if (w.first == 10003) {
				EXPECT_EQ(w.second.name(), QString("Triple"));
				EXPECT_TRUE(w.second.m_relativeSHGC.empty());
			}
		}
	EXPECT_EQ(triples, 2);
	EXPECT_TRUE(RM::sameItem(m_window, *second.m_db.windowType(second.m_room.m_constructions[0].m_windowId)));
}
