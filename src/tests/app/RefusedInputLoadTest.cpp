// Loading through the main window a project with a number text that is no number, or whose
// climate file holds a value no air can have: the window says what it refused and where.
#include <algorithm>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <QtExt_Directories.h>
#include <QtExt_LanguageHandler.h>
#include <QtExt_RefusedInput.h>

#include <RM_Database.h>
#include <RM_Room.h>
#include <RM_ValueChecks.h>

#include "ButtonBar.h"
#include "ConstructionTableModel.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "RoomModelDialog.h"

namespace {

using Driver = GuiTest::ModalDialogDriver;

const char * const POTSDAM_EPW = "/resources/DB_climate/Europe/Germany/TRY2035/04_BB_Potsdam_TRY2035.epw";

class RefusedInputLoadTest : public GuiTest::MainWindowTest {
protected:
	/*! A user climate file, catalogued when the window starts: the Potsdam weather file with
		a relative humidity of 250 % in the hour of data line #4000. */
	void beforeWindow() override {
		QList<QByteArray> lines = GuiTest::readBytes(GuiTest::sourceDir() + POTSDAM_EPW).split('\n');
		ASSERT_GT(lines.size(), 4008);
		QList<QByteArray> fields = lines[4007].split(',');
		ASSERT_EQ(fields[8], "49");
		fields[8] = "250";
		lines[4007] = fields.join(',');
		const QString dir = QtExt::Directories::userDataDir() + "/DB_climate";
		ASSERT_TRUE(QDir().mkpath(dir));
		ASSERT_TRUE(GuiTest::writeBytes(dir + "/Potsdam_Humid.epw", lines.join('\n')));
	}

	/*! The three-day office with texts replaced (from, to, from, to ...), written into the test folder. */
	QString office(const QList<QByteArray> & replaced) {
		QByteArray text = GuiTest::readBytes(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml");
		for (int i = 0; i + 1 < replaced.size(); i += 2) {
			EXPECT_TRUE(text.contains(replaced[i])) << replaced[i].toStdString();
			text.replace(replaced[i], replaced[i + 1]);
		}
		const QString path = m_dir + "/office.rmxml";
		EXPECT_TRUE(GuiTest::writeBytes(path, text));
		return path;
	}

	/*! Loads the file with the Load button and its file dialog; the boxes seen after the dialog. */
	std::vector<Driver::Seen> load(const QString & file, int boxes) {
		Driver driver;
		driver.add(Driver::chooseFile(file));
		for (int i = 0; i < boxes; ++i)
			driver.add(Driver::press(QDialogButtonBox::Ok));
		m_window->buttonBar()->toolButtonLoad->click();
		EXPECT_EQ(driver.pending(), 0);
		return std::vector<Driver::Seen>(driver.m_seen.begin() + (driver.m_seen.empty() ? 0 : 1), driver.m_seen.end());
	}
};

} // namespace


TEST_F(RefusedInputLoadTest, NumberTextsThatAreNoNumberAreReadErrorsWithLineAndColumn) {
	const QString before = m_window->project()->m_projectFilePath;
	// the office window's area, written by hand with a decimal comma, with text after it, or empty
	for (const char * text : { "2,5", "2.5x", "" }) {
		SCOPED_TRACE(text);
		const QString file = office({ "<AF>4.5</AF>", QByteArray("<AF>") + text + "</AF>" });
		const std::vector<Driver::Seen> seen = load(file, 1);
		ASSERT_EQ(seen.size(), 1u);
		EXPECT_EQ(seen[0].m_title, "Read Error");
		EXPECT_TRUE(seen[0].m_text.contains(QString("Error reading project file '%1' (line 29, column %2): "
													"Invalid value for element 'AF', must be a finite number.")
											.arg(file).arg(28 + QByteArray(text).size() + 1)))
				<< seen[0].m_text.toStdString();
		EXPECT_EQ(m_window->project()->m_projectFilePath, before);
	}
}


TEST_F(RefusedInputLoadTest, ClimateValueNoAirCanHaveIsToldWithLineAndField) {
	// the DIN 4108-2 assessment would take the climate of its region
	const QString file = office({ "Europe/Germany/DIN4108_2/DIN4108_2_Region_B.c6b", "Potsdam_Humid.epw",
								  "<Active>true</Active>", "<Active>false</Active>" });
	const std::vector<Driver::Seen> seen = load(file, 1);
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].m_title, "Error loading climatic data");
	EXPECT_TRUE(seen[0].m_text.contains("Invalid relative humidity 250 % in field 9 of data line #4000 (line #4008), "
										"must lie between 0 and 100 %.\nError reading file '"))
			<< seen[0].m_text.toStdString();
	EXPECT_TRUE(seen[0].m_text.contains("Potsdam_Humid.epw")) << seen[0].m_text.toStdString();
}


TEST_F(RefusedInputLoadTest, ValuesTheReaderCorrectsAreToldAboveTheTabs) {
	// the reading rules of stored files stay; the window names each value it changed
	struct Case {
		QByteArray from, to;
		const char * told;
		double RM::MechanicalVentilationModel::* member;
		double taken;
	};
	const char * const model = "of the mechanical ventilation model 'Air handling unit'";
	const Case cases[] = {
		{ "<SupplyTemperature>18<", "<SupplyTemperature>-300<",
		  "Supply temperature 'SupplyTemperature' %1 is -300 C, below absolute zero (-273.15 C): read as -100 C.",
		  &RM::MechanicalVentilationModel::m_supplyTemperature, -100 },
		{ "<MaxSupplyFlowRate>80<", "<MaxSupplyFlowRate>-3<",
		  "Maximum supply flow rate 'MaxSupplyFlowRate' %1 is -3 m3/h, negative: read as 0.1 m3/h.",
		  &RM::MechanicalVentilationModel::m_maxSupplyFlowRate, 0.1 },
		{ "<HeatRecoveryEfficiency>0.8<", "<HeatRecoveryEfficiency>1.5<",
		  "Heat recovery efficiency 'HeatRecoveryEfficiency' %1 is 1.5, outside 0 to 1: read as 1.",
		  &RM::MechanicalVentilationModel::m_heatRecoveryEfficiency, 1 },
	};
	QLabel * notice = named<QLabel>("correctionsLabel");
	ASSERT_NE(notice, nullptr);
	EXPECT_FALSE(notice->isVisible());
	for (const Case & c : cases) {
		SCOPED_TRACE(c.to.toStdString());
		EXPECT_TRUE(load(office({ c.from, c.to }), 0).empty());
		EXPECT_EQ(m_window->project()->m_mechanicalVentilationModel.*c.member, c.taken);
		EXPECT_TRUE(notice->isVisible());
		EXPECT_TRUE(notice->text().contains(QString(c.told).arg(model))) << notice->text().toStdString();
		// a file without corrections, and New, leave nothing to tell
		EXPECT_TRUE(load(office({}), 0).empty());
		EXPECT_FALSE(notice->isVisible());
		EXPECT_TRUE(load(office({ c.from, c.to }), 0).empty());
		EXPECT_TRUE(notice->isVisible());
		m_window->buttonBar()->toolButtonNew->click();
		EXPECT_FALSE(notice->isVisible());
	}
	// a value the reader keeps is no correction: the range check of the run meets it
	EXPECT_TRUE(load(office({ "<SupplyTemperature>18<", "<SupplyTemperature>-200<" }), 0).empty());
	EXPECT_EQ(m_window->project()->m_mechanicalVentilationModel.m_supplyTemperature, -200);
	EXPECT_FALSE(notice->isVisible());
}


// A time series in force whose values lie outside what the run accepts (the file format takes
// any value): Load tells it on the schedule's page as it tells another stored value out of
// range, in the refused look and naming value, hour, schedule and range, in the program's
// language; another type chosen for the schedule takes the note away.
TEST_F(RefusedInputLoadTest, TimeSeriesValuesOutsideTheRangeAreToldAtLoad) {
	const QByteArray heating = "<HeatingModel name=\"Radiators\" modelType=\"SIMPLE\">\n"
							   "            <MaxPower>1500</MaxPower>\n"
							   "            <ScheduleSetPoints type=\"DAILY_WEEK\">";
	const QByteArray series = "<LinearSpline name=\"DatLinear\"><X unit=\"h\">%1</X><Y unit=\"---\">%2</Y></LinearSpline>";
	const QString file = office({
		// 500 C at hour 10 of a set point series
		heating, QByteArray(heating).replace("DAILY_WEEK", "DATLINEAR") + QString(series).arg("0 10 8760", "20 500 20").toUtf8(),
		// two equipment loads above 10000 W/m2, the first at hour 1.5
		"<ScheduleEquipmentLoad type=\"DAILY_WEEK\">",
		"<ScheduleEquipmentLoad type=\"DATLINEAR\">" + QString(series).arg("0 1.5 2 8760", "1 20000 30000.5 1").toUtf8(),
		"<Active>true</Active>", "<Active>false</Active>" });
	const struct Case {
		const char *	m_lang;
		const char *	m_heating;
		const char *	m_equipment;
	} cases[] = {
		{ "en", "The time series of the schedule 'Set point' holds the value 500 at hour 10, which the run refuses: it "
				"accepts values from -100 to 200. Choose another type to replace the series.",
		  "The time series of the schedule 'Equipment load' holds the value 20000 at hour 1.5, which the run refuses: it "
		  "accepts values from 0 to 10000. Choose another type to replace the series. 2 values of the series lie outside "
		  "this range." },
		{ "de", "Die Zeitreihe des Profils 'Sollwert' enthält den Wert 500 zur Stunde 10, den die Berechnung ablehnt: sie "
				"nimmt Werte von -100 bis 200 an. Wählen Sie einen anderen Typ, um die Zeitreihe zu ersetzen.",
		  "Die Zeitreihe des Profils 'Gerätelast' enthält den Wert 20000 zur Stunde 1,5, den die Berechnung ablehnt: sie "
		  "nimmt Werte von 0 bis 10000 an. Wählen Sie einen anderen Typ, um die Zeitreihe zu ersetzen. 2 Werte der "
		  "Zeitreihe liegen außerhalb dieses Bereichs." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		QtExt::LanguageHandler::instance().installTranslator(c.m_lang);
		createWindow();
		// no box: a stored value out of range is told where it is shown
		EXPECT_TRUE(load(file, 0).empty());
		const struct Page { RoomModelDialog::InputTab m_tab; const char * m_text; } pages[] = {
			{ RoomModelDialog::TabHeating, c.m_heating }, { RoomModelDialog::TabEquipment, c.m_equipment },
		};
		for (const Page & p : pages) {
			QTabBar * bar = m_window->inputTabs()->tabBar();
			QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(m_window->inputTabs()->indexOf(page(p.m_tab))).center());
			ASSERT_EQ(m_window->inputTabs()->currentWidget(), page(p.m_tab));
			QLabel * note = named<QLabel>("labelInterpolatedRefused", page(p.m_tab));
			ASSERT_NE(note, nullptr);
			EXPECT_TRUE(note->isVisible());
			EXPECT_EQ(note->text(), QString::fromUtf8(p.m_text));
			EXPECT_EQ(note->toolTip(), QString::fromUtf8(p.m_text));
			EXPECT_TRUE(QtExt::RefusedInput::gaveLook(note));
			EXPECT_EQ(note->palette().color(QPalette::Base), QColor(QtExt::RefusedInput::REFUSED_COLOR));
		}
		// the set point becomes a constant: nothing out of range is in force
		QComboBox * type = named<QComboBox>("comboBoxType", page(RoomModelDialog::TabEquipment));
		QTest::mouseClick(type, Qt::LeftButton);
		QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : type, Qt::Key_Escape);
		QTest::keyClick(type, Qt::Key_Home);
		EXPECT_EQ(m_window->project()->m_userLoads.m_equipmentLoad.m_type, int(RM::Schedule::CONSTANT));
		QLabel * note = named<QLabel>("labelInterpolatedRefused", page(RoomModelDialog::TabEquipment));
		EXPECT_FALSE(note->isVisible());
		EXPECT_FALSE(QtExt::RefusedInput::gaveLook(note));
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}


// A time series that ends before the run ends would hold its last value from there: the Load
// says so above the tabs, with schedule, model, hour and value; a series of the whole run and
// New leave nothing to tell. Occupancy times that are no time of day are told as the other
// values the reader corrects.
TEST_F(RefusedInputLoadTest, SeriesThatEndBeforeTheRunAndOccupancyTimesAreToldAtLoad) {
	const QByteArray heating = "<ScheduleSetPoints type=\"DAILY_WEEK\">";
	const QByteArray series = "<ScheduleSetPoints type=\"DATLINEAR\"><LinearSpline name=\"DatLinear\"><X unit=\"h\">0 %1</X>"
							  "<Y unit=\"---\">20 21</Y></LinearSpline>";
	QLabel * held = named<QLabel>("heldSeriesLabel");
	ASSERT_NE(held, nullptr);
	EXPECT_FALSE(held->isVisible());
	EXPECT_TRUE(load(office({ heating, QString(series).arg(24).toUtf8(), "<Active>true</Active>", "<Active>false</Active>" }),
					 0).empty());
	EXPECT_TRUE(held->isVisible());
	// every set point schedule of the office became the series: one notice each
	EXPECT_TRUE(held->text().startsWith("The time series of the Set point schedule of heating model 'Radiators' ends at "
										"hour 24 of the year: its last value 21 is held to the end of every year of the run. "))
			<< held->text().toStdString();
	EXPECT_TRUE(held->text().contains("The time series of the Set point schedule of cooling model 'Split unit' ends at "
									  "hour 24 of the year")) << held->text().toStdString();
	EXPECT_TRUE(load(office({ heating, QString(series).arg(72).toUtf8(), "<Active>true</Active>", "<Active>false</Active>" }),
					 0).empty());
	EXPECT_FALSE(held->isVisible());
	EXPECT_TRUE(load(office({ heating, QString(series).arg(24).toUtf8(), "<Active>true</Active>", "<Active>false</Active>" }),
					 0).empty());
	m_window->buttonBar()->toolButtonNew->click();
	EXPECT_FALSE(held->isVisible());

	QLabel * corrections = named<QLabel>("correctionsLabel");
	ASSERT_NE(corrections, nullptr);
	for (const char * time : { "25:00:00", "6 Uhr" }) {
		SCOPED_TRACE(time);
		EXPECT_TRUE(load(office({ "<OccupancyStartTime>06:00:00<", QByteArray("<OccupancyStartTime>") + time + "<" }),
						 0).empty());
		EXPECT_TRUE(corrections->isVisible());
		EXPECT_TRUE(corrections->text().contains(
			QString("Occupancy start time 'OccupancyStartTime' of the natural ventilation model 'Infiltration' is '%1', "
					"no time of day (hh:mm:ss from 00:00:00 to 23:59:59): read as 00:00:00.").arg(time)))
				<< corrections->text().toStdString();
		EXPECT_EQ(m_window->project()->m_naturalVentilationModel.m_occupancyStartTime, QTime(0, 0, 0));
	}
}


// A logged zone temperature series beside the project that does not cover the year is told at
// Load as the check and the run tell it: an end held at its value, a gap joined by a line.
TEST_F(RefusedInputLoadTest, ZoneSeriesThatDoNotCoverTheYearAreToldAtLoad) {
	struct Case {
		const char *	m_name;
		int				m_first;
		int				m_last;
		int				m_gapFrom;		// hours after it up to m_gapTo have no value
		int				m_gapTo;
		const char *	m_told;			// empty: nothing to tell
	};
	const Case cases[] = {
		{ "whole year", 1, 8760, 0, 0, "" },
		{ "first half", 1, 4380, 0, 0, "The zone temperature series 'zone.tsv' ends at hour 4380 of the year: its last "
									   "value 4.38 C is held to the end of every year of the run." },
		{ "late start", 2000, 8760, 0, 0, "The zone temperature series 'zone.tsv' starts at hour 2000 of the year: its "
										  "first value 2 C is held from the start of every year of the run." },
		{ "gap", 1, 8760, 3000, 4001, "The zone temperature series 'zone.tsv' has no values from hour 3000 to hour 4001: "
									  "the values at both hours are joined by a straight line." },
	};
	QLabel * held = named<QLabel>("heldSeriesLabel");
	ASSERT_NE(held, nullptr);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		QByteArray series = "Time [h]\tZone temperature [C]\n";
		for (int h = c.m_first; h <= c.m_last; ++h) {
			if (h <= c.m_gapFrom || h >= c.m_gapTo)
				series += QByteArray::number(h) + "\t" + QByteArray::number(h/1000.0, 'f', 3) + "\n";
		}
		ASSERT_TRUE(GuiTest::writeBytes(m_dir + "/zone.tsv", series));
		EXPECT_TRUE(load(office({ "<type>Inside</type>", "<type>FixedTemperature</type><zoneTCCD>zone.tsv</zoneTCCD>",
								  "<SimulationEndTime>259200<", "<SimulationEndTime>31536000<" }), 0).empty());
		EXPECT_EQ(held->isVisible(), *c.m_told != 0) << held->text().toStdString();
		if (*c.m_told != 0) {
			EXPECT_TRUE(held->text().startsWith(c.m_told)) << held->text().toStdString();
		}
	}
}


// A stored material whose latent heat lies beyond what any storage material holds (a datasheet's
// J/kg in the kJ/kg field, stored by an earlier version) is read as stored, and the Load tells
// it at the surface that uses it, in the words the check and the run refuse it with.
TEST_F(RefusedInputLoadTest, StoredValueBeyondItsRangeIsKeptAndToldAtTheSurface) {
	const QString file = office({
		"<Material id=\"17\" category=\"6\" name=\"de:Mineralwolleplatte, 040|en:Mineral wool board, 040\" lambda=\"0.04\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"0\"",
		"<Material id=\"10017\" category=\"6\" name=\"en:Soft board\" lambda=\"0.04\" rho=\"150\" cT=\"1030\" mu=\"1\" w80=\"0.8\" wsat=\"120\" HPCM=\"180000000\"",
		"<ConstructionType name=\"de:Außenwand, schwer, Beton mit Mineralwolle|en:Outside wall, heavy, concrete with mineral wool\" id=\"3\">",
		"<ConstructionType name=\"en:Soft wall\" id=\"10003\">",
		"<Layer materialId=\"17\" d=\"0.12\"/>", "<Layer materialId=\"10017\" d=\"0.12\"/>",
		"<constructionId>3</constructionId>", "<constructionId>10003</constructionId>" });
	EXPECT_TRUE(load(file, 0).empty());
	ASSERT_EQ(m_window->database()->m_materials.count(10017), 1u);
	EXPECT_EQ(m_window->database()->m_materials.at(10017).m_HPCM, 1.8e8);
	const QString refusal = "Phase change enthalpy 'HPCM' of material 'Soft board' (Id 10017) is 180000000 but must be "
							"between 0 and 350000!";
	QTableView * table = nullptr;
	for (QTableView * v : m_window->findChildren<QTableView *>())
		if (qobject_cast<ConstructionTableModel *>(v->model()) != nullptr)
			table = v;
	ASSERT_NE(table, nullptr);
	const QString told = table->model()->index(0, ConstructionTableModel::ColValid).data(Qt::ToolTipRole).toString();
	EXPECT_TRUE(told.contains(refusal)) << told.toStdString();
	bool named = false;
	for (const RM::ProjectProblem & p : RM::projectProblems(*m_window->project(), *m_window->database()))
		named = named || p.m_text.find(refusal.toStdString()) != std::string::npos;
	EXPECT_TRUE(named);
}


// A project written by a newer version: its database items hold attributes and elements this
// version does not read (an attribute and a child element of each kind of item, an attribute of
// a layer, an element of the angle curve) and a table of another name. The Load tells each with
// its line above the tabs, in the program's language, and that Save leaves them out; the Save's
// backup keeps them. A file without them and New leave nothing to tell.
TEST_F(RefusedInputLoadTest, PartsOfTheProjectsItemsThisVersionDoesNotReadAreToldAtLoad) {
	const QList<QByteArray> newer = {
		"lambda=\"2.3\" rho=\"2400\"", "lambda=\"2.3\" lambdaDry=\"2.1\" rho=\"2400\"",
		"wsat=\"250\" HPCM=\"0\" TPCMLow=\"23\"/>", "wsat=\"250\" HPCM=\"0\" TPCMLow=\"23\"><Emissivity value=\"0.9\"/></Material>",
		"id=\"3\">", "id=\"3\" colour=\"grey\">",
		"id=\"9\">", "id=\"9\">\n<Acoustics rw=\"42\"/>",
		"d=\"0.075\"/>", "d=\"0.075\" orientation=\"inside\"/>",
		"U=\"0.8\">", "U=\"0.8\" Uframe=\"1.3\"><Frame width=\"0.1\"/>",
		"<Y unit=\"%\">100 97 94 87 75 54 25 0</Y>", "<Y unit=\"%\">100 97 94 87 75 54 25 0</Y><Z unit=\"-\">1 2</Z>",
		"z=\"0.25\"/>", "z=\"0.25\" zSummer=\"0.2\"><Colour>white</Colour></ShadingType>",
		"</ShadingTypes>", "</ShadingTypes>\n<Glazings><Glazing id=\"1\"/></Glazings>",
	};
	// beside the office: office() writes one file
	const QByteArray text = GuiTest::readBytes(office(newer));
	const QString file = m_dir + "/newer.rmxml";
	ASSERT_TRUE(GuiTest::writeBytes(file, text));
	const auto lineOf = [&text](const char * marker) {
		const int at = text.indexOf(marker);
		EXPECT_GE(at, 0) << marker;
		return text.left(at).count('\n') + 1;
	};
	// marker, element, part; an empty element: a table
	const struct Part { const char * m_marker; const char * m_element; const char * m_part; bool m_attribute; } parts[] = {
		{ "lambdaDry", "Material", "lambdaDry", true }, { "<Emissivity", "Material", "Emissivity", false },
		{ "colour=", "ConstructionType", "colour", true }, { "<Acoustics", "ConstructionType", "Acoustics", false },
		{ "orientation=", "Layer", "orientation", true },
		{ "Uframe=", "WindowType", "Uframe", true }, { "<Frame", "WindowType", "Frame", false },
		{ "<Z unit", "LinearSpline", "Z", false },
		{ "zSummer=", "ShadingType", "zSummer", true }, { "<Colour>", "ShadingType", "Colour", false },
		{ "<Glazings>", "", "Glazings", false },
	};
	const struct Case {
		const char *		m_lang;
		QLocale::Language	m_locale;
		const char *		m_line;
		const char *		m_attribute;
		const char *		m_element;
		const char *		m_table;
		const char *		m_frame;
		const char *		m_more;
	} cases[] = {
		{ "en", QLocale::English, "line %1: ", "the element '%1' has the unknown attribute '%2'",
		  "the element '%1' holds the unknown element '%2'", "the unknown table '%1'",
		  "The project file holds parts of its database items that this version does not read: ",
		  "; 8 more, listed in the tooltip. Save leaves them out" },
		{ "de", QLocale::German, "Zeile %1: ", "das Element '%1' hat das unbekannte Attribut '%2'",
		  "das Element '%1' enthält das unbekannte Element '%2'", "die unbekannte Tabelle '%1'",
		  "Die Projektdatei enthält Teile ihrer Datenbankeinträge, die diese Version nicht liest: ",
		  "; 8 weitere, im Tooltip aufgeführt. Speichern lässt sie weg" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		useLanguage(c.m_lang, c.m_locale);
		QLabel * notice = named<QLabel>("unknownPartsLabel");
		ASSERT_NE(notice, nullptr);
		EXPECT_TRUE(load(file, 0).empty());
		EXPECT_EQ(m_window->project()->m_projectFilePath, file);
		EXPECT_TRUE(notice->isVisible());
		// the first parts above the tabs, every part in the tooltip, in the order of the file
		const QString told = notice->text();
		EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.m_frame))) << told.toStdString();
		EXPECT_TRUE(told.contains(QString::fromUtf8(c.m_more))) << told.toStdString();
		QStringList all;
		for (const Part & p : parts) {
			const QString part = *p.m_element == 0 ? QString::fromUtf8(c.m_table).arg(p.m_part)
								 : QString::fromUtf8(p.m_attribute ? c.m_attribute : c.m_element).arg(p.m_element, p.m_part);
			all << QString::fromUtf8(c.m_line).arg(lineOf(p.m_marker)) + part;
		}
		std::stable_sort(all.begin(), all.end(), [](const QString & a, const QString & b) {
			return a.section(':', 0, 0).section(' ', 1).toInt() < b.section(':', 0, 0).section(' ', 1).toInt();
		});
		EXPECT_EQ(notice->toolTip(), all.join("\n"));
		for (int i = 0; i < 3; ++i)
			EXPECT_TRUE(told.contains(all[i])) << all[i].toStdString() << "\n" << told.toStdString();
		// the parts a file of this version holds are all read
		EXPECT_TRUE(load(office({}), 0).empty());
		EXPECT_FALSE(notice->isVisible());
		EXPECT_TRUE(load(file, 0).empty());
		m_window->buttonBar()->toolButtonNew->click();
		EXPECT_FALSE(notice->isVisible());
	}

	// Save leaves them out of the file, its backup keeps the version it replaced
	EXPECT_TRUE(load(file, 0).empty());
	save({}, file);
	EXPECT_FALSE(GuiTest::readBytes(file).contains("lambdaDry"));
	EXPECT_EQ(GuiTest::readBytes(file + ".bak"), text);
}
