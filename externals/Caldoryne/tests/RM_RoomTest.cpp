#include <cmath>
#include <filesystem>
#include <functional>
#include <system_error>

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_Path.h>
#include <BVX_Unit.h>

#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>
#include <RM_Room.h>

#include "RM_TestSupport.h"

namespace {

/*! The built-in database of the source tree with an empty user directory. */
class RoomFile : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_userDir.isValid());
		m_db.setDirectories(CALDORYNE_SOURCE_DIR "/resources", m_userDir.path());
		RM::UserDatabaseFiles(m_db).read();
		ASSERT_FALSE(m_db.m_constructions.empty());
		m_db.setModified(false);
	}

	QString write(const RM::Room & room) {
		QString xml;
		QXmlStreamWriter writer(&xml);
		room.writeXML(writer, &m_db);
		return xml;
	}

	/*! Reads the text into a new room; returns the reader's error text (empty on success). */
	QString read(const QString & xml, RM::Room & room) {
		QXmlStreamReader reader(xml);
		room.readXML(reader, m_db);
		return reader.hasError() ? reader.errorString() : QString();
	}

	/*! A minimal project around the given "SimulationParameters" children. */
	static QString withParameters(const QString & children) {
		return "<RoomModelProject Version='3.2.2'><Room><SimulationParameters>" + children
			+ "</SimulationParameters></Room></RoomModelProject>";
	}

	QTemporaryDir	m_userDir;
	RM::Database	m_db;
};

} // namespace


TEST_F(RoomFile, defaultRoomRoundTrip) {
	const RM::Room room;
	EXPECT_DOUBLE_EQ(room.volume(), 45);
	ASSERT_EQ(room.m_constructions.size(), 4u);
	EXPECT_EQ(room.m_constructions[1].m_AW, 15);

	const QString xml = write(room);
	EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE RoomModelProject>"));
	for (const char * absent : { "SimulationEndTime", "MoistureBalanceEnabled", "RHInitial", "InterfaceDefinition",
								 "OutputTimeSteps", "CyclicTwoYearSimulation", "<Active>" })
		EXPECT_FALSE(xml.contains(absent)) << absent;

	RM::Room r;
	r.m_constructions.clear();
	r.m_area = 1;
	ASSERT_TRUE(read(xml, r).isEmpty());
	EXPECT_FALSE(m_db.isModified());		// everything embedded is known here
	EXPECT_EQ(r.m_area, 15);
	EXPECT_EQ(r.m_height, 3);
	EXPECT_EQ(r.m_climateDataPath, room.m_climateDataPath);
	EXPECT_EQ(r.m_albedo, 0.2);
	EXPECT_EQ(r.m_additionalMassHeatCapacity, 780);
	EXPECT_EQ(r.m_simulationEndTime, 31536000);
	EXPECT_EQ(r.m_outputTimeSteps, 3600);
	EXPECT_EQ(r.m_heatingModel.m_modelType, int(RM::HeatingModel::SIMPLE));
	EXPECT_EQ(r.m_heatingModel.m_maxPower, 2500);
	EXPECT_EQ(r.m_userLoads.m_occupancy.m_constantValue, 0);
	ASSERT_EQ(r.m_constructions.size(), 4u);
	for (std::size_t i = 0; i < 4; ++i) {
		const RM::RoomConstruction & a = room.m_constructions[i];
		const RM::RoomConstruction & b = r.m_constructions[i];
		EXPECT_EQ(a.m_constructionId, b.m_constructionId) << i;
		EXPECT_EQ(a.m_windowId, b.m_windowId) << i;
		EXPECT_EQ(a.m_shadingTypeId, b.m_shadingTypeId) << i;
		EXPECT_EQ(a.m_type, b.m_type) << i;
		EXPECT_EQ(a.m_AW, b.m_AW) << i;
		EXPECT_EQ(a.m_AF, b.m_AF) << i;
	}
	EXPECT_FALSE(r.m_din4108_2Assessment.m_active);
}


TEST_F(RoomFile, optionalSimulationParameters) {
	RM::Room room;
	room.m_RHInitial = 0.7;				// not written without the moisture balance
	room.m_simulationEndTime = 2*31536000.0;
	room.m_interfaceDefinition = 48;
	const QString xml = write(room);
	EXPECT_TRUE(xml.contains("<SimulationEndTime>                 63072000</SimulationEndTime>")) << xml.toStdString();
	RM::Room r;
	ASSERT_TRUE(read(xml, r).isEmpty());
	EXPECT_EQ(r.m_RHInitial, 0.5);
	EXPECT_EQ(r.m_simulationEndTime, 63072000);
	EXPECT_EQ(r.m_interfaceDefinition, 48);

	room.m_moistureBalanceEnabled = true;
	RM::Room m;
	ASSERT_TRUE(read(write(room), m).isEmpty());
	EXPECT_TRUE(m.m_moistureBalanceEnabled);
	EXPECT_DOUBLE_EQ(m.m_RHInitial, 0.7);
}


TEST_F(RoomFile, simulationParameterChecks) {
	struct Case { const char * children; const char * error; } cases[] = {
		{ "<OutputTimeSteps>0.5</OutputTimeSteps>", "Output time step must be at least 1 second." },
		{ "<OutputTimeSteps>1</OutputTimeSteps>", nullptr },
		{ "<SimulationEndTime>0</SimulationEndTime>", "End time must be > than 0 seconds." },
		{ "<SimulationEndTime>63072000</SimulationEndTime>", nullptr },
		{ "<SimulationEndTime>63072001</SimulationEndTime>", "End time must not exceed two years (63072000 seconds)." },
		{ "<CyclicTwoYearSimulation>true</CyclicTwoYearSimulation>", nullptr },
		{ "<CyclicTwoYearSimulation>true</CyclicTwoYearSimulation><OutputTimeSteps>900</OutputTimeSteps>",
		  "Output time step must exactly 3600 seconds for two-year-simulation" },
		{ "<SimulationEndTime>63072000</SimulationEndTime><CyclicTwoYearSimulation>true</CyclicTwoYearSimulation>",
		  "SimulationEndTime must be exactly 365*24*3600 = 31536000 seconds" }
	};
	for (const Case & c : cases) {
		RM::Room room;
		try {
			EXPECT_TRUE(read(withParameters(c.children), room).isEmpty());
			EXPECT_EQ(c.error, nullptr) << c.children << " accepted";
		}
		catch (BVX::Exception & ex) {
			ASSERT_NE(c.error, nullptr) << ex.what();
			EXPECT_NE(std::string(ex.what()).find(c.error), std::string::npos) << ex.what();
		}
	}
	RM::Room cyclic;
	read(withParameters("<CyclicTwoYearSimulation>true</CyclicTwoYearSimulation>"), cyclic);
	EXPECT_TRUE(cyclic.m_cyclicTwoYearSimulation);
	EXPECT_EQ(cyclic.m_outputTimeSteps, 3600);
}


TEST_F(RoomFile, runStartChecks) {
	RM::Room room;
	EXPECT_NO_THROW(room.checkSimulationParameters());
	room.m_simulationEndTime = 3*31536000.0;
	EXPECT_THROW(room.checkSimulationParameters(), BVX::Exception);
	room.m_simulationEndTime = 31536000;
	room.m_din4108_2Assessment.m_enhancedNightVentilation = true;
	room.m_din4108_2Assessment.m_enhancedNightVentilationValue = 4.0/3600;	// window ventilation allows 2 1/h
	EXPECT_NO_THROW(room.checkSimulationParameters());						// assessment not active
	room.m_din4108_2Assessment.m_active = true;
	EXPECT_THROW(room.checkSimulationParameters(), BVX::Exception);
}


TEST_F(RoomFile, rootAndWrapperElements) {
	RM::Room room;
	EXPECT_EQ(read("<Project><Room/></Project>", room), QString("Expected RoomModelProject-XML."));

	RM::Room wrapped;
	ASSERT_TRUE(read("<RoomModelProject Version='1.0'><Foo><Room><Geometry><Height>2.5</Height></Geometry></Room></Foo>"
					 "<Bar><DIN4108_2Assessment_section><DIN4108_2Assessment><Active>true</Active>"
					 "</DIN4108_2Assessment></DIN4108_2Assessment_section></Bar></RoomModelProject>", wrapped).isEmpty());
	EXPECT_EQ(wrapped.m_height, 2.5);
	EXPECT_TRUE(wrapped.m_din4108_2Assessment.m_active);
	EXPECT_TRUE(wrapped.m_constructions.empty());		// the list is cleared, nothing else reset
	EXPECT_EQ(wrapped.m_area, 15);

	RMTest::MessageCapture capture;
	RM::Room unknown;
	read("<RoomModelProject><Room><Lighting/><Geometry><Depth>4</Depth><Constructions><Door/></Constructions>"
		 "</Geometry><SimulationParameters><Solver/></SimulationParameters></Room></RoomModelProject>", unknown);
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, "Found unknown element in Room tag: 'Lighting'."), 1u);
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, "Found unknown element in Geometry tag: 'Depth'."), 1u);
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, "Found unknown element in Geometry tag: 'Door'."), 1u);
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, "Found unknown element in SimulationParameters tag: 'Solver'."), 1u);
}


TEST_F(RoomFile, surfacesInheritMissingValuesButNotTheZoneFile) {
	RM::Room room;
	room.m_constructions.resize(2);
	room.m_constructions[0].m_type = RM::RoomConstruction::FixedTemperature;
	room.m_constructions[0].m_zoneTCCD = BVX::Path("neighbour.ccd");
	room.m_constructions[1].m_type = RM::RoomConstruction::FixedTemperature;
	RM::Room r;
	ASSERT_TRUE(read(write(room), r).isEmpty());
	ASSERT_EQ(r.m_constructions.size(), 2u);
	EXPECT_EQ(r.m_constructions[0].m_zoneTCCD.str(), "neighbour.ccd");
	EXPECT_FALSE(r.m_constructions[1].m_zoneTCCD.isValid());

	// other values a surface element lacks come from the surface before it
	RM::Room inherit;
	read("<RoomModelProject><Room><Geometry><Constructions>"
		 "<RoomConstruction><AW>7</AW><constructionId>9</constructionId><type>Inside</type></RoomConstruction>"
		 "<RoomConstruction><AF>1</AF></RoomConstruction>"
		 "</Constructions></Geometry></Room></RoomModelProject>", inherit);
	ASSERT_EQ(inherit.m_constructions.size(), 2u);
	EXPECT_EQ(inherit.m_constructions[1].m_AW, 7);
	EXPECT_EQ(inherit.m_constructions[1].m_constructionId, 9u);
	EXPECT_EQ(inherit.m_constructions[1].m_type, int(RM::RoomConstruction::Inside));
	EXPECT_EQ(inherit.m_constructions[0].m_AF, 0);
}


TEST_F(RoomFile, surfaceWithoutConstructionTypeIsLeftOutWithTheTypesOnlyItUses) {
	// the default room with its windowed outside wall set to "No Construction"
	RM::Room room;
	ASSERT_EQ(room.m_constructions[0].m_windowId, 5u);
	ASSERT_EQ(room.m_constructions[0].m_shadingTypeId, 2u);
	room.m_constructions[0].m_constructionId = 0;
	const QString xml = write(room);
	EXPECT_EQ(xml.count("<RoomConstruction>"), 3);
	// no surface of the file uses them: a second write would not carry them
	EXPECT_FALSE(xml.contains("<WindowType ")) << xml.toStdString();
	EXPECT_FALSE(xml.contains("<ShadingType "));
	RM::Room r;
	ASSERT_TRUE(read(xml, r).isEmpty());
	EXPECT_EQ(r.m_constructions.size(), 3u);
	EXPECT_EQ(write(r), xml);
}


TEST_F(RoomFile, projectWithoutEmbeddedDatabaseKeepsIds) {
	RM::Room r;
	ASSERT_TRUE(read("<RoomModelProject><Room><Geometry><Constructions><RoomConstruction>"
					 "<constructionId>777</constructionId><windowId>55</windowId></RoomConstruction>"
					 "</Constructions></Geometry></Room></RoomModelProject>", r).isEmpty());
	ASSERT_EQ(r.m_constructions.size(), 1u);
	EXPECT_EQ(r.m_constructions[0].m_constructionId, 777u);
	EXPECT_EQ(r.m_constructions[0].m_windowId, 55u);
	EXPECT_FALSE(m_db.isModified());
}


TEST_F(RoomFile, failedProjectLeavesDatabaseUntouched) {
	const QString embedded =
		"<EmbeddedDataBase><Materials><Material id='10001' category='6' name='en:New foam' lambda='0.03' rho='30'"
		" cT='1500' mu='50'/></Materials></EmbeddedDataBase>";
	const std::size_t materials = m_db.m_materials.size();

	// malformed XML after the embedded section
	RM::Room broken;
	EXPECT_FALSE(read("<RoomModelProject>" + embedded + "<Room><Geometry></Room></RoomModelProject>", broken).isEmpty());
	EXPECT_EQ(m_db.m_materials.size(), materials);

	// a file cut off after the embedded section
	RM::Room truncated;
	EXPECT_FALSE(read("<RoomModelProject>" + embedded + "<Room>", truncated).isEmpty());
	EXPECT_EQ(m_db.m_materials.size(), materials);

	// a content error
	RM::Room invalid;
	try {
		read("<RoomModelProject>" + embedded + "<DIN4108_2Assessment_section><DIN4108_2Assessment><ClimateRegion>3"
			 "</ClimateRegion></DIN4108_2Assessment></DIN4108_2Assessment_section></RoomModelProject>", invalid);
		ADD_FAILURE() << "no exception";
	}
	catch (BVX::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading DIN 4108-3 section section.");
		EXPECT_EQ(ex.messages().front().m_what, "Invalid value for 'ClimateRegion'. Value must be 0, 1 or 2.");
	}
	EXPECT_EQ(m_db.m_materials.size(), materials);
	EXPECT_FALSE(m_db.isModified());

	// the same project without faults brings its material along
	RM::Room good;
	ASSERT_TRUE(read("<RoomModelProject>" + embedded + "</RoomModelProject>", good).isEmpty());
	ASSERT_NE(m_db.material(10001), nullptr);
	EXPECT_EQ(m_db.material(10001)->name(), QString("New foam"));
}


TEST_F(RoomFile, brokenDatabaseItemNamesItsSectionAndPosition) {
	RM::Room room;
	try {
		read("<RoomModelProject><EmbeddedDataBase><ShadingTypes><ShadingType id='10001' name='en:A' z='0.5'/>"
			 "<ShadingType id='10002' name='en:B' z='half'/></ShadingTypes></EmbeddedDataBase></RoomModelProject>", room);
		ADD_FAILURE() << "no exception";
	}
	catch (BVX::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error reading 'ShadingTypes' database section.");
		const std::string inner = ex.messages().front().m_what;
		// the column is the end of the item's start tag
		EXPECT_NE(inner.find("Invalid value for attribute 'z'. (line 1, column 141)\nError reading XML tag #2."), std::string::npos)
				<< inner;
	}
	EXPECT_EQ(m_db.shadingType(10001), nullptr);
}


TEST_F(RoomFile, projectFileOnDisk) {
	QTemporaryDir dir;
	const QString fname = dir.path() + "/office.rmxml";
	RM::Room room;
	room.m_area = 22;
	ASSERT_TRUE(room.writeProjectFile(fname, m_db));
	RM::Room r;
	r.readProjectFile(fname, m_db);
	EXPECT_EQ(r.m_area, 22);
	EXPECT_EQ(r.m_projectFilePath, fname);

	RM::Room missing;
	EXPECT_THROW(missing.readProjectFile(dir.path() + "/none.rmxml", m_db), BVX::Exception);
	EXPECT_TRUE(missing.m_projectFilePath.isEmpty());
}


TEST_F(RoomFile, bundledExamplesReadWithoutChangingTheDatabase) {
	RMTest::MessageCapture capture;
	RM::Room office;
	office.readProjectFile(CALDORYNE_SOURCE_DIR "/resources/examples/Office_SouthFacade.rmxml", m_db);
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, ""), 0u);
	EXPECT_FALSE(m_db.isModified());
	EXPECT_EQ(office.m_area, 20);
	ASSERT_EQ(office.m_constructions.size(), 6u);
	EXPECT_EQ(office.m_constructions[0].m_shadingTypeId, 3u);
	EXPECT_EQ(office.m_constructions[2].m_inclination, 0);
	EXPECT_EQ(office.m_heatingModel.m_modelType, int(RM::HeatingModel::SIMPLE));
	EXPECT_EQ(office.m_coolingModel.m_modelType, int(RM::CoolingModel::SIMPLE));
	EXPECT_EQ(office.m_mechanicalVentilationModel.m_heatRecoveryEfficiency, 0.8);
	EXPECT_EQ(office.m_userLoads.m_occupancy.m_type, int(RM::Schedule::DAILY_WEEK));
	EXPECT_TRUE(office.m_din4108_2Assessment.m_active);
	EXPECT_NO_THROW(office.checkSimulationParameters());
	for (const RM::RoomConstruction & rc : office.m_constructions) {
		QString msg;
		EXPECT_TRUE(rc.checkValidity(m_db, msg)) << msg.toStdString();
	}

	RM::Room defaults;
	defaults.readProjectFile(CALDORYNE_SOURCE_DIR "/resources/examples/DefaultRoom.rmxml", m_db);
	EXPECT_EQ(defaults.m_constructions.size(), 4u);
	EXPECT_FALSE(m_db.isModified());
}


TEST_F(RoomFile, badByteIsNamedWhereItIs) {
	QFile example(QString(CALDORYNE_SOURCE_DIR) + "/resources/examples/DefaultRoom.rmxml");
	ASSERT_TRUE(example.open(QIODevice::ReadOnly));
	const QList<QByteArray> lines = example.readAll().split('\n');
	QTemporaryDir dir;
	for (int line : { 6, 11, 16, 122 }) {
		QList<QByteArray> bad = lines;
		// after the indentation of the line
		const int indent = bad[line - 1].indexOf('<');
		bad[line - 1].insert(indent, '\xff');
		const QString fname = dir.path() + "/bad.rmxml";
		QFile f(fname);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(bad.join('\n'));
		f.close();
		RM::Room room;
		try {
			room.readProjectFile(fname, m_db);
			ADD_FAILURE() << "no exception for line " << line;
		}
		catch (BVX::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), BVX::FormatText("Error reading project file '%1' (line %2, column %3): "
					  "Encountered incorrectly encoded content.").arg(fname.toStdString()).arg(line).arg(indent + 1).str());
		}
	}
}


// The file keeps the values of a schedule's chosen type only: after keepWrittenScheduleValues()
// the room holds exactly what a read of its written file gives, for every type and schedule.
TEST_F(RoomFile, schedulesKeepWhatTheFileKeeps) {
	for (int type = 0; type < RM::Schedule::NUM_ST; ++type) {
		SCOPED_TRACE(RM::Schedule::typeKeyword(type).toStdString());
		RM::Room room;
		for (RM::Schedule * s : room.schedules()) {
			s->m_type = type;
			// values of every type, some beyond the file's six digits
			s->m_constantValue = 17.123456789;
			s->m_summerSchedule.assign(24, 3.25);
			s->m_winterSchedule[5] = 7;
			s->m_weekDaySchedule[10] = 17;
			s->m_weekEndSchedule.assign(24, 1.5);
			s->m_weekEndDays.fill(false);
			s->m_weekEndDays[2] = true;
			s->m_summerStartDay = 100;
			s->m_winterStartDay = 250;
			s->m_annualValues.assign(8760, 0.125);
			s->m_xUnitId = BVX::Unit("h").id();
			s->m_datLinearSpline.setValues({0, 3600, 7200.5}, {1, 2, 3.000000001});
		}
		RM::Room read;
		ASSERT_EQ(this->read(write(room), read), QString());
		const std::vector<const RM::Schedule *> changed = room.keepWrittenScheduleValues();
		EXPECT_EQ(changed.size(), room.schedules().size());
		const std::vector<RM::Schedule *> kept = room.schedules();
		const std::vector<RM::Schedule *> fresh = read.schedules();
		for (std::size_t i = 0; i < kept.size(); ++i) {
			SCOPED_TRACE(kept[i]->m_name.toStdString());
			EXPECT_EQ(kept[i]->m_type, type);
			EXPECT_TRUE(*kept[i] == *fresh[i]);
		}
		// what the file holds is unchanged and a second call changes nothing
		EXPECT_EQ(write(room), write(read));
		EXPECT_TRUE(room.keepWrittenScheduleValues().empty());
	}
	// the default room's schedules hold nothing the file does not keep
	RM::Room defaults;
	EXPECT_TRUE(defaults.keepWrittenScheduleValues().empty());
}


// Every value the writer writes only under a condition: a read of the file gives it back, or the
// room names it as not written (Save asks), and after keeping what was written the room equals
// the read one.
TEST_F(RoomFile, conditionalWritesComeBackOrAreNamed) {
	struct Case {
		const char *								m_name;
		std::function<void(RM::Room &)>				m_set;
		std::function<bool(const RM::Room &, const RM::Room &)>	m_same;
		/*! The room names the value as not written. */
		std::function<bool(const RM::Room &)>		m_named;
	};
	const auto notNamed = [](const RM::Room &) { return false; };
	const std::vector<Case> cases = {
		{ "initial humidity, balance on", [](RM::Room & r) { r.m_moistureBalanceEnabled = true; r.m_RHInitial = 0.355; },
		  [](const RM::Room & a, const RM::Room & b) {
			  return a.m_moistureBalanceEnabled == b.m_moistureBalanceEnabled && std::fabs(a.m_RHInitial - b.m_RHInitial) < 1e-12; },
		  notNamed },
		{ "initial humidity, balance off", [](RM::Room & r) { r.m_moistureBalanceEnabled = false; r.m_RHInitial = 0.355; },
		  [](const RM::Room & a, const RM::Room & b) {
			  return a.m_moistureBalanceEnabled == b.m_moistureBalanceEnabled && a.m_RHInitial == b.m_RHInitial; },
		  [](const RM::Room & r) { return r.initialHumidityNotWritten(); } },
		{ "end time", [](RM::Room & r) { r.m_simulationEndTime = 2*86400.0; },
		  [](const RM::Room & a, const RM::Room & b) { return a.m_simulationEndTime == b.m_simulationEndTime; }, notNamed },
		{ "interface definition", [](RM::Room & r) { r.m_interfaceDefinition = 16 | 32; },
		  [](const RM::Room & a, const RM::Room & b) { return a.m_interfaceDefinition == b.m_interfaceDefinition; }, notNamed },
		{ "zone temperature file", [](RM::Room & r) {
			  r.m_constructions[1].m_type = RM::RoomConstruction::FixedTemperature;
			  r.m_constructions[1].m_zoneTCCD = BVX::Path("climate/zone.ccd"); },
		  [](const RM::Room & a, const RM::Room & b) {
			  return a.m_constructions[1].m_zoneTCCD.str() == b.m_constructions[1].m_zoneTCCD.str(); }, notNamed },
		{ "DIN 4108-2 flags", [](RM::Room & r) {
			  r.m_din4108_2Assessment.m_active = true;
			  r.m_din4108_2Assessment.m_enhancedDayVentilation = true;
			  r.m_din4108_2Assessment.m_enhancedNightVentilation = true; },
		  [](const RM::Room & a, const RM::Room & b) {
			  const RM::DIN4108_2Assessment & x = a.m_din4108_2Assessment;
			  const RM::DIN4108_2Assessment & y = b.m_din4108_2Assessment;
			  return x.m_active == y.m_active && x.m_enhancedDayVentilation == y.m_enhancedDayVentilation
					  && x.m_enhancedNightVentilation == y.m_enhancedNightVentilation; }, notNamed },
		{ "cooling power curve", [](RM::Room & r) { r.m_coolingModel.m_maxPowerCurve.setValues({ 293.15, 303.15 }, { 1000, 2500 }); },
		  [](const RM::Room & a, const RM::Room & b) {
			  const BVX::LinearSpline & x = a.m_coolingModel.m_maxPowerCurve;
			  const BVX::LinearSpline & y = b.m_coolingModel.m_maxPowerCurve;
			  if (x.x().size() != y.x().size())
				  return false;
			  for (std::size_t i = 0; i < x.x().size(); ++i)
				  if (std::fabs(x.x()[i] - y.x()[i]) > 1e-9 || std::fabs(x.y()[i] - y.y()[i]) > 1e-6)
					  return false;
			  return true; }, notNamed },
		{ "surface without construction type", [](RM::Room & r) { r.m_constructions[2].m_constructionId = 0; },
		  [](const RM::Room & a, const RM::Room & b) { return a.m_constructions.size() == b.m_constructions.size(); },
		  [](const RM::Room & r) { return !r.surfacesWithoutConstruction().empty(); } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		RM::Room room;
		c.m_set(room);
		RM::Room read;
		ASSERT_EQ(this->read(write(room), read), QString());
		if (c.m_same(room, read)) {
			EXPECT_FALSE(c.m_named(room)) << "named, but the file keeps it";
			continue;
		}
		EXPECT_TRUE(c.m_named(room)) << "lost without a word";
	}
	// the humidity not written: keeping what was written gives the read value, once
	RM::Room room;
	room.m_RHInitial = 0.355;
	RM::Room read;
	ASSERT_EQ(this->read(write(room), read), QString());
	EXPECT_TRUE(room.keepWrittenInitialHumidity());
	EXPECT_EQ(room.m_RHInitial, read.m_RHInitial);
	EXPECT_FALSE(room.initialHumidityNotWritten());
	EXPECT_FALSE(room.keepWrittenInitialHumidity());
	EXPECT_EQ(write(room), write(read));
}


// The refusal of a run or model export names every surface without construction type by its
// index, with its kind, angles and wall area, numbers in the locale asked for.
TEST_F(RoomFile, surfacesWithoutConstructionAreNamedEach) {
	RM::Room room;
	EXPECT_TRUE(room.surfacesWithoutConstruction().empty());
	EXPECT_TRUE(room.surfacesWithoutConstructionText(QLocale::c()).isEmpty());
	room.m_constructions[0].m_constructionId = 0;
	room.m_constructions[0].m_AW = 6.5;
	room.m_constructions[3].m_constructionId = 0;
	room.m_constructions[3].m_type = RM::RoomConstruction::FixedTemperature;
	room.m_constructions[3].m_orientation = 180;
	room.m_constructions[3].m_inclination = 0;
	room.m_constructions[3].m_AW = 12.25;
	EXPECT_EQ(room.surfacesWithoutConstruction(), std::vector<unsigned int>({ 0, 3 }));
	const QString text = room.surfacesWithoutConstructionText(QLocale::c());
	EXPECT_TRUE(text.startsWith("Surfaces without construction type (construction id 0)")) << text.toStdString();
	EXPECT_TRUE(text.endsWith(":\n  surface Id 0: outside, 270/90 Deg, wall 6.5 m2\n"
							  "  surface Id 3: fixed temperature, 180/0 Deg, wall 12.25 m2")) << text.toStdString();
	EXPECT_TRUE(room.surfacesWithoutConstructionText(QLocale(QLocale::German)).endsWith("wall 12,25 m2"));
}


namespace {

/*! A folder of the test's own with links resolved, so that the files it names compare alike. */
class ReferenceFolders : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_root = std::filesystem::canonical(m_tmp.path().toStdString()).string();
	}
	/*! True when both names open one file. */
	static bool sameFile(const std::string & a, const std::string & b) {
		std::error_code ec;
		return std::filesystem::equivalent(a, b, ec) && !ec;
	}
	/*! A room whose project file is file, with one fixed-temperature surface naming reference. */
	static RM::Room roomNaming(const std::string & file, const std::string & reference) {
		RM::Room room;
		room.m_projectFilePath = QString::fromStdString(file);
		room.m_constructions.resize(1);
		room.m_constructions[0].m_type = RM::RoomConstruction::FixedTemperature;
		room.m_constructions[0].m_zoneTCCD = BVX::Path(reference);
		return room;
	}

	QTemporaryDir	m_tmp;
	std::string		m_root;
};

} // namespace


/*! The one resolver over relative names that climb folders, hold "." or blanks and non-ASCII
	letters: from a project three folders deep, and from the same folder reached through a link,
	each names the file the system opens for the name as written from the project's folder. */
TEST_F(ReferenceFolders, resolverNamesTheFileTheSystemOpens) {
	std::filesystem::create_directories(m_root + "/t/p/q");
	std::filesystem::create_directories(m_root + "/l");
	std::filesystem::create_directory_symlink(m_root + "/t/p/q", m_root + "/l/link");
	int n = 0;
	for (const std::string & folder : { m_root + "/t/p/q", m_root + "/l/link" }) {
		for (const RMTest::RelativeName & c : RMTest::relativeNames()) {
			SCOPED_TRACE(folder + " " + c.m_name);
			const std::string content = "case " + std::to_string(++n);
			const std::string written = RMTest::writeByName(folder, c.m_name, content);
			ASSERT_FALSE(written.empty());
			const RM::Room room = roomNaming(folder + "/project.rmxml", c.m_name);
			const BVX::Path & reference = room.m_constructions[0].m_zoneTCCD;
			EXPECT_EQ(reference.str(), c.m_kept);
			const BVX::Path resolved = room.referencedFile(reference);
			EXPECT_TRUE(resolved.isAbsolute()) << resolved.str();
			EXPECT_EQ(BVX::read_file_to_string(resolved), content);
			EXPECT_TRUE(sameFile(resolved.str(), written)) << resolved.str();
			EXPECT_TRUE(room.keepsReference(QString::fromStdString(c.m_name)));
		}
	}

	// a ".." after a linked folder inside the name climbs from the link's target: the name the
	// path type keeps would open another file, or none
	std::filesystem::create_directories(m_root + "/elsewhere/deep");
	std::filesystem::create_directory_symlink(m_root + "/elsewhere/deep", m_root + "/t/p/q/lnk");
	const RM::Room room = roomNaming(m_root + "/t/p/q/project.rmxml", "x.ccd");
	EXPECT_TRUE(room.keepsReference("lnk/../only-there.ccd")) << "neither opens a file";
	ASSERT_FALSE(RMTest::writeByName(m_root + "/t/p/q", "lnk/../only-there.ccd", "there").empty());
	EXPECT_FALSE(room.keepsReference("lnk/../only-there.ccd"));
	ASSERT_FALSE(RMTest::writeByName(m_root + "/t/p/q", "only-there.ccd", "here").empty());
	EXPECT_FALSE(room.keepsReference("lnk/../only-there.ccd")) << "another";
	EXPECT_TRUE(room.keepsReference("lnk/x.ccd"));
}


/*! What a run reads is compared by the content of the files, not by the text of their names: a
	move deeper, above and beside the project rewrites the names and reads the same; another
	content of the series the run reads is another input, of a file only named (a surface that
	is no fixed-temperature one) not. */
TEST_F(ReferenceFolders, runInputsAreTheFilesReadNotTheirNames) {
	const std::string folder = m_root + "/v/a";
	std::filesystem::create_directories(folder);
	const std::string series = RMTest::writeByName(folder, "data/zone.tsv", "12.5");
	const std::string named = RMTest::writeByName(folder, "data/named.tsv", "named");
	ASSERT_FALSE(series.empty());
	ASSERT_FALSE(named.empty());
	RM::Room room = roomNaming(folder + "/project.rmxml", "data/zone.tsv");
	room.m_constructions.push_back(room.m_constructions[0]);
	room.m_constructions[1].m_type = RM::RoomConstruction::Inside;
	room.m_constructions[1].m_zoneTCCD = BVX::Path("data/named.tsv");
	const RM::Database db;
	QStringList stamped;
	const auto stampOf = [&stamped](const QString & file) {
		stamped << file;
		return QByteArray::fromStdString(BVX::read_file_to_string(BVX::Path(file.toStdString()))).toHex();
	};
	QStringList files;
	const QByteArray inputs = room.runInputContent(db, stampOf, &files);
	ASSERT_EQ(files.size(), 1);
	EXPECT_TRUE(sameFile(files[0].toStdString(), series)) << files[0].toStdString();
	EXPECT_EQ(stamped, files);
	// the room itself keeps its names
	EXPECT_EQ(room.m_constructions[0].m_zoneTCCD.str(), "data/zone.tsv");

	for (const char * target : { "/v/a/deeper/moved.rmxml", "/v/moved.rmxml", "/v/b/moved.rmxml" }) {
		SCOPED_TRACE(target);
		std::filesystem::create_directories(std::filesystem::path(m_root + target).parent_path());
		RM::Room moved(room);
		ASSERT_EQ(moved.carryReferences(QString::fromStdString(m_root + target)).size(), 2);
		moved.m_projectFilePath = QString::fromStdString(m_root + target);
		EXPECT_NE(moved.projectFileContent(db), room.projectFileContent(db));
		EXPECT_EQ(moved.runInputContent(db, stampOf), inputs);
	}

	ASSERT_FALSE(RMTest::writeByName(folder, "data/named.tsv", "other").empty());
	EXPECT_EQ(room.runInputContent(db, stampOf), inputs);
	ASSERT_FALSE(RMTest::writeByName(folder, "data/zone.tsv", "14.5").empty());
	EXPECT_NE(room.runInputContent(db, stampOf), inputs);
}


/*! A move of the project (Save As, a copy on the command line) carries each relative name so that
	it names, from the new folder, the file the run opened before: two folders deeper, into
	another folder tree, above the project, and from a project reached through a linked folder. */
TEST_F(ReferenceFolders, carriedNamesNameTheFileTheRunOpened) {
	const std::string folder = m_root + "/t/p/q";
	std::filesystem::create_directories(folder);
	const std::string targets[] = {
		folder + "/d1/d2/moved.rmxml", m_root + "/other/tree/deep/moved.rmxml", m_root + "/moved.rmxml"
	};
	for (const std::string & t : targets)
		std::filesystem::create_directories(std::filesystem::path(t).parent_path());
	int n = 0;
	for (const RMTest::RelativeName & c : RMTest::relativeNames()) {
		const std::string written = RMTest::writeByName(folder, c.m_name, "case " + std::to_string(++n));
		ASSERT_FALSE(written.empty());
		for (const std::string & target : targets) {
			SCOPED_TRACE(std::string(c.m_name) + " to " + target);
			RM::Room room = roomNaming(folder + "/project.rmxml", c.m_name);
			const QStringList carried = room.carryReferences(QString::fromStdString(target));
			const BVX::Path & name = room.m_constructions[0].m_zoneTCCD;
			ASSERT_EQ(carried.size(), 1);
			EXPECT_EQ(carried[0], QString("'%1' -> '%2'").arg(QString::fromUtf8(c.m_kept), QString::fromStdString(name.str())));
			EXPECT_FALSE(name.isAbsolute()) << name.str();
			room.m_projectFilePath = QString::fromStdString(target);
			EXPECT_TRUE(sameFile(room.referencedFile(name).str(), written)) << name.str();
		}
	}

	// "l/link" is "../r/proj", whose "../series" the run opened; "l/series" is another file. From
	// "l/other" a relative name would read as "l/series": the name is kept absolute, and said so.
	// Into the linked folder itself a relative name reads as it names.
	std::filesystem::create_directories(m_root + "/r/proj/sub");
	std::filesystem::create_directories(m_root + "/l/other");
	std::filesystem::create_directory_symlink("../r/proj", m_root + "/l/link");
	const std::string opened = RMTest::writeByName(m_root + "/r", "series/zt.ccd", "60 C");
	ASSERT_FALSE(RMTest::writeByName(m_root + "/l", "series/zt.ccd", "-20 C").empty());
	struct Move {
		std::string	m_target;
		bool		m_absolute;
	};
	for (const Move & m : { Move{ m_root + "/l/other/q.rmxml", true }, Move{ m_root + "/l/link/sub/q.rmxml", false } }) {
		SCOPED_TRACE(m.m_target);
		RM::Room room = roomNaming(m_root + "/l/link/project.rmxml", "../series/zt.ccd");
		EXPECT_EQ(BVX::read_file_to_string(room.referencedFile(room.m_constructions[0].m_zoneTCCD)), "60 C");
		const QStringList carried = room.carryReferences(QString::fromStdString(m.m_target));
		const BVX::Path & name = room.m_constructions[0].m_zoneTCCD;
		ASSERT_EQ(carried.size(), 1);
		EXPECT_EQ(name.isAbsolute(), m.m_absolute) << name.str();
		EXPECT_EQ(carried[0].contains("kept absolute"), m.m_absolute) << carried[0].toStdString();
		EXPECT_TRUE(carried[0].contains(QString::fromStdString(name.str()))) << carried[0].toStdString();
		room.m_projectFilePath = QString::fromStdString(m.m_target);
		EXPECT_TRUE(sameFile(room.referencedFile(name).str(), opened)) << name.str();
		EXPECT_EQ(BVX::read_file_to_string(room.referencedFile(name)), "60 C");
	}
}
