// Load and control input pages: every numeric field typed and finished with Return (bounds,
// conversions, refused entries red with their tool tip and the record kept), the model types
// with their stacked pages and schedule editors, the natural ventilation partners, occupancy
// time and defaults, and the shading page under a DIN 4108-2 assessment.
#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>

#include <QtExt_RefusedInput.h>
#include <QtExt_ValidatingLineEdit.h>
#include <QtExt_UserNumber.h>
#include <BVX_Exception.h>
#include <RM_Room.h>
#include <RM_ValueChecks.h>

#include "CoolingModelInputWidget.h"
#include "EquipmentLoadModelInputWidget.h"
#include "GuiTestHarness.h"
#include "HeatingModelInputWidget.h"
#include "MechanicalVentilationInputWidget.h"
#include "MoistureLoadInputWidget.h"
#include "NaturalVentilationModelInputWidget.h"
#include "OccupancyLoadModelInputWidget.h"
#include "ScheduleInputWidget.h"
#include "ShadingControlModelInputWidget.h"

namespace {

using Edit = QtExt::ValidatingLineEdit;

// The base colour a refused entry gives its field. Comparing a field's base colour with it is how
// these tests tell a refused entry from an accepted one, without reading the tool tip.
const QColor INVALID(QtExt::RefusedInput::REFUSED_COLOR);

using GuiTest::typeAndReturn;

/*! A schedule editor accepts edits while its type box is enabled. */
bool editable(ScheduleInputWidget * s) {
	// The enabled state of the editor's type box stands for the whole schedule editor. The pages
	// lock the box for model types that use no schedule, so the tests compare it with the model
	// type they expect. The found combo is used directly, so every ScheduleInputWidget given here
	// must hold a child named "comboBoxType".
	return s->findChild<QComboBox *>("comboBoxType")->isEnabled();
}

// Takes the Base colour of the Active group explicitly, so the result is the same colour group in
// every test whether or not the field has focus.
QColor baseColor(const QWidget * w) {
	return w->palette().color(QPalette::Active, QPalette::Base);
}

// There is one room record, m_room, and each page is built on a pointer to its own part of it.
// Typing into a page therefore writes straight into m_room, where the tests read the result. A
// test that writes m_room directly has to call a page's updateInput before the page shows the new
// value.
class LoadInputPagesTest : public ::testing::Test {
protected:
	void SetUp() override {
		// The C locale reads '.' as the decimal sign and takes no group separators. The typed
		// texts below, such as "2500.5" or "1e9", are therefore read the same on every machine.
		QLocale::setDefault(QLocale::c());
		m_heating.reset(new HeatingModelInputWidget(nullptr, &m_room.m_heatingModel));
		m_cooling.reset(new CoolingModelInputWidget(nullptr, &m_room.m_coolingModel));
		m_mechanical.reset(new MechanicalVentilationInputWidget(nullptr, &m_room.m_mechanicalVentilationModel));
		// The natural ventilation page also gets the whole room, not just its model. Its default
		// buttons give a different commercial base rate when m_room.m_height changes, as
		// DefaultButtonsWriteValuesAndWeekScheduleKeepingTheType shows: 1.6 at a height of 2.5,
		// and 1.33333 at 3.0.
		m_natural.reset(new NaturalVentilationModelInputWidget(nullptr, &m_room.m_naturalVentilationModel, &m_room));
		m_equipment.reset(new EquipmentLoadModelInputWidget(nullptr, &m_room.m_userLoads));
		m_occupancy.reset(new OccupancyLoadModelInputWidget(nullptr, &m_room.m_userLoads));
		m_moisture.reset(new MoistureLoadInputWidget(nullptr, &m_room.m_moistureLoads));
		// The shading page also gets the DIN 4108-2 assessment record. What it shows depends on
		// the assessment's m_active flag and its shading type.
		m_shading.reset(new ShadingControlModelInputWidget(nullptr, &m_room.m_shadingControlModel,
														   &m_room.m_din4108_2Assessment));
		// Without this refresh the fields would not show the record's values. Tests that compare
		// shown texts rely on them starting from the record.
		refreshAll();
	}

	// Pulls the record into every page's widgets. Tests that change model types or schedule types
	// directly in m_room call it, so the right editors are shown and unlocked before typing.
	void refreshAll() {
		m_heating->updateInput();
		m_cooling->updateInput();
		m_mechanical->updateInput();
		m_natural->updateInput();
		m_equipment->updateInput();
		m_occupancy->updateInput();
		m_moisture->updateInput();
		m_shading->updateInput();
	}

	/*! The run's check of the room's values with every model switched on; empty when it passes. */
	std::string runRefusal() const {
		// The check runs on a copy, so switching the four models on never changes m_room's model
		// types or what the pages show. The exception's message stack is returned so callers can
		// search it for a field's name. Callers compare the result with "" to mean the run takes
		// the values.
		RM::Room room = m_room;
		room.m_heatingModel.m_modelType = RM::HeatingModel::SIMPLE;
		room.m_coolingModel.m_modelType = RM::CoolingModel::SIMPLE;
		room.m_mechanicalVentilationModel.m_modelType = RM::MechanicalVentilationModel::MECHANICAL_VENTILATION;
		room.m_naturalVentilationModel.m_modelType = RM::NaturalVentilationModel::DIN;
		try {
			RM::checkRoomValues(room);
		}
		catch (BVX::Exception & ex) {
			return ex.msgStack();
		}
		return std::string();
	}

	// EXPECT_NE is used rather than ASSERT_NE because gtest's fatal assertions only compile in
	// functions returning void. A missing widget is therefore recorded as a failure and null is
	// returned. Callers that must stop on null follow this with their own ASSERT_NE.
	template <typename T>
	static T * child(QWidget * page, const char * name) {
		T * w = page->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}

	// The pages are declared after the record and so are destroyed before it. Their pointers into
	// m_room never outlive the record.
	RM::Room											m_room;
	std::unique_ptr<HeatingModelInputWidget>			m_heating;
	std::unique_ptr<CoolingModelInputWidget>			m_cooling;
	std::unique_ptr<MechanicalVentilationInputWidget>	m_mechanical;
	std::unique_ptr<NaturalVentilationModelInputWidget>	m_natural;
	std::unique_ptr<EquipmentLoadModelInputWidget>		m_equipment;
	std::unique_ptr<OccupancyLoadModelInputWidget>		m_occupancy;
	std::unique_ptr<MoistureLoadInputWidget>			m_moisture;
	std::unique_ptr<ShadingControlModelInputWidget>		m_shading;
};

/*! A field of a page, the record member it writes, the factor from shown to stored value
	and the tool tip of a refused entry. */
struct Field {
	// The page that owns the field; the field is looked up in it by object name.
	QWidget *		m_page;
	// The object name of the ValidatingLineEdit.
	const char *	m_edit;
	// Points into m_room. Two fields may point at the same member, such as the base rate and its
	// DIN twin.
	double *		m_member;
	// Stored value = typed value × factor. For example, the heat recovery efficiency uses 0.01, so
	// "85" is stored as 0.85.
	double			m_factor;
	// The tool tip expected for a refused text that still reads as a number.
	const char *	m_toolTip;
	/*! Accepted entries (the bounds among them) and refused numbers. */
	std::vector<const char *>	m_accepted;
	// Numbers that must be refused. The test loop adds texts every field refuses.
	std::vector<const char *>	m_refused;
	/*! The field as the run's check names it; null for a value the run does not check. */
	const char *	m_runField;
};

// One table drives every numeric field of the load and control pages. Each field has its accepted
// texts, its refused texts and, where the run checks it, the name the run's message uses.
TEST_F(LoadInputPagesTest, FieldsStoreAcceptedValuesAndRefuseTheRest) {
	// every range but those of the shading limits (which the run only compares with) is the run's
	RM::Room & r = m_room;
	// These three tool tips are shared by several natural ventilation fields that have the same
	// range.
	const char * const rateTip = "Ventilation rate (air changes per hour) must be a positive value.";
	const char * const tTip = "Temperature must be in range -100 and 200 degree C.";
	const char * const dTip = "Temperature difference must be in range -1e+09 and 1e+09 degree K.";
	// The heating entry accepts "1e9" and refuses "1000000001", which puts its upper bound at 1e9
	// as stored. The efficiency entry, with its factor of 0.01, refuses "100.5", which would be
	// stored as 1.005.
	const std::vector<Field> fields = {
		{ m_heating.get(), "lineEditMaxLoad", &r.m_heatingModel.m_maxPower, 1,
		  "Maximum power of heating in [W], must be a value between 0 and 1000000 [kW].",
		  { "0", "1e9", "2500.5" }, { "-1", "1000000001" }, "'MaxPower' of the heating model" },
		{ m_cooling.get(), "lineEditMaxLoad", &r.m_coolingModel.m_maxPower, 1,
		  "Maximum cooling power must be a value between 0 and 1000 MW.", { "0", "1e9" }, { "-0.1", "1.1e9" },
		  "'MaxPower' of the cooling model" },
		{ m_mechanical.get(), "lineEditSupplyTemperature", &r.m_mechanicalVentilationModel.m_supplyTemperature, 1,
		  "Supply temperature must be a temperature in the range of -100 to 200 degree C.", { "-100", "200" },
		  { "-100.5", "200.5" }, "'SupplyTemperature'" },
		{ m_mechanical.get(), "lineEditSupplyFlowRate", &r.m_mechanicalVentilationModel.m_maxSupplyFlowRate, 1,
		  "Supply flow rate must be a positive value.", { "0", "10000000", "1e9" }, { "1000000001", "-1" },
		  "'MaxSupplyFlowRate'" },
		{ m_mechanical.get(), "lineEditHeatRecoveryEfficiency", &r.m_mechanicalVentilationModel.m_heatRecoveryEfficiency,
		  0.01, "Efficiency of heat recovery system must be a percentage (0 to 100 %).", { "85", "0", "100" }, { "100.5", "-5" },
		  "'HeatRecoveryEfficiency'" },
		{ m_mechanical.get(), "lineEditHeatRecoverySetpoint", &r.m_mechanicalVentilationModel.m_heatRecoverySetpoint, 1,
		  "Setpoint for heat recovery system, if room temperature is above this setpoint, heat recovery is disabled (-100 to 200 degree C).",
		  { "-100", "200" }, { "-101", "200.1" }, "'HeatRecoverySetpoint'" },
		{ m_natural.get(), "lineEditBaseVentilationRate", &r.m_naturalVentilationModel.m_baseAirChangeRate, 1, rateTip,
		  { "0", "500", "1000" }, { "1000.01", "1e9", "-1" }, "'BaseAirChangeRate'" },
		{ m_natural.get(), "lineEditBaseVentilationRateDIN", &r.m_naturalVentilationModel.m_baseAirChangeRate, 1, rateTip,
		  { "0.7", "1000" }, { "1001" }, "'BaseAirChangeRate'" },
		{ m_natural.get(), "lineEditBaseVentilationRateDINNight", &r.m_naturalVentilationModel.m_baseAirChangeRateNight, 1,
		  rateTip, { "0", "1000" }, { "-0.01", "1e9" }, "'BaseAirChangeRateNight'" },
		{ m_natural.get(), "lineEditMinRoomTemperature", &r.m_naturalVentilationModel.m_minTRoom, 1, tTip,
		  { "-100", "200" }, { "-100.5", "201" }, "'MinTRoom'" },
		{ m_natural.get(), "lineEditMinRoomTemperatureDay", &r.m_naturalVentilationModel.m_minTRoom, 1, tTip,
		  { "24" }, { "200.01" }, "'MinTRoom'" },
		{ m_natural.get(), "lineEditMinRoomTemperatureNight", &r.m_naturalVentilationModel.m_setTRoom, 1, tTip,
		  { "-100", "200" }, { "-101" }, "'SetTRoom'" },
		{ m_natural.get(), "lineEditTemperatureDifferenceDay", &r.m_naturalVentilationModel.m_TRoomDifference, 1, dTip,
		  { "0", "40", "-5", "1e9" }, { "1000000001", "-1.1e9" }, "'TRoomDifference'" },
		{ m_natural.get(), "lineEditTemperatureDifferenceNight", &r.m_naturalVentilationModel.m_TRoomDifferenceNight, 1,
		  dTip, { "0", "40" }, { "1.5e9" }, "'TRoomDifferenceNight'" },
		{ m_occupancy.get(), "lineEditPersonLoad", &r.m_userLoads.m_personLoad, 1,
		  "Rate of heat emission per person in [W/Person], must be a value between 0 and 1e+09 [W/Person].",
		  { "3500", "0", "80", "1e9" }, { "1000000001", "-1" }, "'PersonLoad'" },
		{ m_shading.get(), "lineEditMaxRadIntensityHor", &r.m_shadingControlModel.m_maxRadiationIntensityHorizontal, 1,
		  "Maximum radiation intensity on horizontal surface should be a value between 0..10000 [W/m2].",
		  { "0", "10000" }, { "10001", "-1" }, nullptr },
		{ m_shading.get(), "lineEditMaxRadIntensityWest", &r.m_shadingControlModel.m_maxRadiationIntensityWest, 1,
		  "Maximum radiation intensity on west surface should be a value between 0..10000 [W/m2].",
		  { "0", "10000" }, { "10001" }, nullptr },
		{ m_shading.get(), "lineEditMaxRadIntensitySouth", &r.m_shadingControlModel.m_maxRadiationIntensitySouth, 1,
		  "Maximum radiation intensity on south surface should be a value between 0..10000 [W/m2].",
		  { "0", "10000" }, { "10001" }, nullptr },
		{ m_shading.get(), "lineEditMaxRadIntensityNorth", &r.m_shadingControlModel.m_maxRadiationIntensityNorth, 1,
		  "Maximum radiation intensity on north surface should be a value between 0..10000 [W/m2].",
		  { "0", "10000" }, { "10001" }, nullptr },
		{ m_shading.get(), "lineEditMaxRadIntensityEast", &r.m_shadingControlModel.m_maxRadiationIntensityEast, 1,
		  "Maximum radiation intensity on east surface should be a value between 0..10000 [W/m2].",
		  { "0", "10000" }, { "10001" }, nullptr },
	};
	// Fields are tested one after another on the same record. A value accepted for one field stays
	// in m_room while later fields are typed, so every runRefusal call sees all values set so far.
	for (const Field & f : fields) {
		Edit * e = child<Edit>(f.m_page, f.m_edit);
		// Stops this test here if the field was not found, since the loops below dereference it.
		ASSERT_NE(e, nullptr);
		// Each accepted text is typed and finished with Return. It must land in the record scaled
		// by the factor, leave the field in its normal colour, and pass the run's check on the
		// whole room.
		for (const char * typed : f.m_accepted) {
			SCOPED_TRACE(std::string(f.m_edit) + " accepts " + typed);
			typeAndReturn(e, typed);
			EXPECT_DOUBLE_EQ(*f.m_member, QString(typed).toDouble()*f.m_factor);
			EXPECT_NE(baseColor(e), INVALID);
			EXPECT_EQ(runRefusal(), "");
		}
		// every field refuses non-finite numbers and text as well as its out-of-range numbers
		std::vector<const char *> refused = f.m_refused;
		// Every field refuses these texts whatever its range, so they are added here rather than
		// repeated in the table.
		refused.insert(refused.end(), { "nan", "inf", "-inf", "abc", "1e400" });
		for (const char * typed : refused) {
			SCOPED_TRACE(std::string(f.m_edit) + " refuses " + typed);
			// Kept so the test can show the refused entry left the record as it was.
			const double before = *f.m_member;
			typeAndReturn(e, typed);
			EXPECT_EQ(*f.m_member, before);
			EXPECT_EQ(baseColor(e), INVALID);
			// a text that is no number: the number reader's reason, else the field's range
			const QString reason = QtExt::refusedNumberMessage(typed);
			EXPECT_EQ(e->toolTip(), reason.isEmpty() ? QString(f.m_toolTip) : reason);
			// the number from a file: the run refuses it too, naming the field
			bool ok = false;
			// Texts that do not read as a number, and fields the run does not check (the shading
			// limits), skip the run's check.
			const double number = QString(typed).toDouble(&ok);
			if (f.m_runField == nullptr || !ok)
				continue;
			*f.m_member = number*f.m_factor;
			EXPECT_NE(runRefusal().find(f.m_runField), std::string::npos) << runRefusal();
			*f.m_member = before;
		}
	}
	// shown again in percent by a refresh
	typeAndReturn(child<Edit>(m_mechanical.get(), "lineEditHeatRecoveryEfficiency"), "85");
	// The refresh writes the text from the record. A stored 0.85 shows as "85", so the factor is
	// applied both when reading the entry and when showing it.
	m_mechanical->updateInput();
	EXPECT_EQ(child<Edit>(m_mechanical.get(), "lineEditHeatRecoveryEfficiency")->text(), "85");
	EXPECT_DOUBLE_EQ(r.m_mechanicalVentilationModel.m_heatRecoveryEfficiency, 0.85);
}


// Building a heating or cooling page writes type 0 into the record, whatever the record held. A
// later refresh shows the record's type without writing it again.
TEST_F(LoadInputPagesTest, NewPagesSetTypeZeroAndRefreshShowsTheRecord) {
	// building a page runs its type slot with the first entry
	RM::Room room;
	room.m_heatingModel.m_modelType = 1;
	room.m_coolingModel.m_modelType = 1;
	// Both records hold type 1 here, so the checks below show that the constructor reset them.
	HeatingModelInputWidget heating(nullptr, &room.m_heatingModel);
	CoolingModelInputWidget cooling(nullptr, &room.m_coolingModel);
	EXPECT_EQ(room.m_heatingModel.m_modelType, 0);
	EXPECT_EQ(room.m_coolingModel.m_modelType, 0);

	// Set back to 1 after construction. The refresh must show the thermostat type on stacked page
	// 1 and keep the record at 1.
	room.m_heatingModel.m_modelType = 1;
	heating.updateInput();
	EXPECT_EQ(child<QComboBox>(&heating, "comboBoxHeatingType")->currentText(), "Heating with thermostat");
	EXPECT_EQ(child<QStackedWidget>(&heating, "stackedWidget")->currentIndex(), 1);
	EXPECT_EQ(room.m_heatingModel.m_modelType, 1);

	// an unknown cooling type becomes "No cooling"
	for (int t : { 2, 7, -1 }) {
		room.m_coolingModel.m_modelType = t;
		cooling.updateInput();
		EXPECT_EQ(child<QComboBox>(&cooling, "comboBoxType")->currentText(), "No cooling") << t;
		EXPECT_EQ(room.m_coolingModel.m_modelType, 0) << t;
		EXPECT_EQ(child<QStackedWidget>(&cooling, "stackedWidget")->currentIndex(), 0);
	}
}


// For heating, the stacked page index follows the type and the set point schedule is locked only
// for type 0. The maximum power typed before the switches (1234) survives every switch and a
// refresh.
TEST_F(LoadInputPagesTest, HeatingAndCoolingTypes) {
	QComboBox * heatingType = child<QComboBox>(m_heating.get(), "comboBoxHeatingType");
	ScheduleInputWidget * setPoints = child<ScheduleInputWidget>(m_heating.get(), "scheduleWidget");
	EXPECT_EQ(child<QGroupBox>(m_heating.get(), "groupBox_2")->title(), "Schedule for Heating Setpoints");
	typeAndReturn(child<Edit>(m_heating.get(), "lineEditMaxLoad"), "1234");
	for (int t : { 0, 1, 0 }) {
		heatingType->setCurrentIndex(t);
		EXPECT_EQ(m_room.m_heatingModel.m_modelType, t);
		EXPECT_EQ(child<QStackedWidget>(m_heating.get(), "stackedWidget")->currentIndex(), t);
		EXPECT_EQ(editable(setPoints), t != 0);
		EXPECT_EQ(m_room.m_heatingModel.m_maxPower, 1234);	// the other type's value stays
	}
	m_heating->updateInput();
	EXPECT_EQ(child<Edit>(m_heating.get(), "lineEditMaxLoad")->text(), "1234");

	// Cooling starts on the temperature tab. Both set point schedules are unlocked only for type
	// 1.
	QComboBox * coolingType = child<QComboBox>(m_cooling.get(), "comboBoxType");
	EXPECT_EQ(child<QGroupBox>(m_cooling.get(), "groupBoxSchedules")->title(), "Schedules for Set Points");
	QTabWidget * tabs = child<QTabWidget>(m_cooling.get(), "tabWidget");
	EXPECT_EQ(tabs->currentIndex(), 0);
	EXPECT_EQ(tabs->tabText(0), "Temperature");
	EXPECT_EQ(tabs->tabText(1), "Relative Humidity");
	for (int t : { 1, 0, 1 }) {
		coolingType->setCurrentIndex(t);
		EXPECT_EQ(m_room.m_coolingModel.m_modelType, t);
		EXPECT_EQ(child<QStackedWidget>(m_cooling.get(), "stackedWidget")->currentIndex(), t);
		EXPECT_EQ(editable(child<ScheduleInputWidget>(m_cooling.get(), "scheduleWidgetSetPoints")), t == 1);
		EXPECT_EQ(editable(child<ScheduleInputWidget>(m_cooling.get(), "scheduleWidgetRHSetPoints")), t == 1);
	}
}


// Each mechanical ventilation type decides which schedule editor is shown and unlocked, and the
// group title. The cases run in this order because type 0 keeps the title of the type before it.
TEST_F(LoadInputPagesTest, MechanicalVentilationTypesShowTheirEditorsAndSchedules) {
	struct Case {
		int				m_type;
		bool			m_setPointsShown;
		bool			m_setPointsEditable;
		bool			m_flowRatesShown;
		const char *	m_title;
	};
	// type 0 keeps the title of the type before it
	const Case cases[] = {
		{ 1, false, false, true, "Schedule for air flow rates" },
		{ 0, true, false, false, "Schedule for air flow rates" },
		{ 2, true, true, false, "Schedule for set points" },
		{ 0, true, false, false, "Schedule for set points" },
		// after the editable set points of type 2: locked again, as in a page that never showed them
		{ 2, true, true, false, "Schedule for set points" },
		{ 1, false, false, true, "Schedule for air flow rates" },
	};
	// Typed before the type switches so each case can check that switching keeps them. "70" is
	// stored as 0.7 because of the percent factor.
	typeAndReturn(child<Edit>(m_mechanical.get(), "lineEditSupplyFlowRate"), "120");
	typeAndReturn(child<Edit>(m_mechanical.get(), "lineEditHeatRecoveryEfficiency"), "70");
	QComboBox * combo = child<QComboBox>(m_mechanical.get(), "comboBoxType");
	ScheduleInputWidget * setPoints = child<ScheduleInputWidget>(m_mechanical.get(), "scheduleWidgetSetPoints");
	ScheduleInputWidget * flowRates = child<ScheduleInputWidget>(m_mechanical.get(), "scheduleWidgetFlowRates");
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_type);
		combo->setCurrentIndex(c.m_type);
		EXPECT_EQ(m_room.m_mechanicalVentilationModel.m_modelType, c.m_type);
		EXPECT_EQ(child<QStackedWidget>(m_mechanical.get(), "stackedWidget")->currentIndex(), c.m_type);
		EXPECT_EQ(!setPoints->isHidden(), c.m_setPointsShown);
		EXPECT_EQ(editable(setPoints), c.m_setPointsEditable);
		EXPECT_EQ(!flowRates->isHidden(), c.m_flowRatesShown);
		// The flow rate editor is never locked by the type, only hidden.
		EXPECT_TRUE(editable(flowRates));
		EXPECT_EQ(child<QGroupBox>(m_mechanical.get(), "groupBoxSchedules")->title(), c.m_title);
		EXPECT_EQ(m_room.m_mechanicalVentilationModel.m_maxSupplyFlowRate, 120);
		EXPECT_DOUBLE_EQ(m_room.m_mechanicalVentilationModel.m_heatRecoveryEfficiency, 0.7);
	}
	// The page follows a record changed directly: after the refresh the box shows type 1 and the
	// set point editor is hidden again.
	m_room.m_mechanicalVentilationModel.m_modelType = 1;
	m_mechanical->updateInput();
	EXPECT_EQ(combo->currentIndex(), 1);
	EXPECT_TRUE(setPoints->isHidden());
}


// For natural ventilation, the stacked page index equals the type and only type 0 locks the
// schedule. The title is the same for every type. The night rate typed before the switches stays
// 0.3 through all of them.
TEST_F(LoadInputPagesTest, NaturalVentilationTypes) {
	QComboBox * combo = child<QComboBox>(m_natural.get(), "comboBoxType");
	ScheduleInputWidget * schedule = child<ScheduleInputWidget>(m_natural.get(), "scheduleWidget");
	typeAndReturn(child<Edit>(m_natural.get(), "lineEditBaseVentilationRateDINNight"), "0.3");
	for (int t : { 3, 2, 1, 0, 3 }) {
		combo->setCurrentIndex(t);
		EXPECT_EQ(m_room.m_naturalVentilationModel.m_modelType, t);
		EXPECT_EQ(child<QStackedWidget>(m_natural.get(), "stackedWidget")->currentIndex(), t);
		EXPECT_EQ(editable(schedule), t != 0) << t;
		EXPECT_EQ(child<QGroupBox>(m_natural.get(), "groupBox_2")->title(), "Schedule for air change rates");
	}
	EXPECT_EQ(m_room.m_naturalVentilationModel.m_baseAirChangeRateNight, 0.3);
}


// Each pair is two fields that write one member, so typing into one must update the other's text.
TEST_F(LoadInputPagesTest, NaturalVentilationPartnersShowEachOthersValue) {
	const struct { const char * m_typed; const char * m_partner; double RM::NaturalVentilationModel::* m_member; } pairs[] = {
		{ "lineEditBaseVentilationRate", "lineEditBaseVentilationRateDIN", &RM::NaturalVentilationModel::m_baseAirChangeRate },
		{ "lineEditBaseVentilationRateDIN", "lineEditBaseVentilationRate", &RM::NaturalVentilationModel::m_baseAirChangeRate },
		{ "lineEditMinRoomTemperature", "lineEditMinRoomTemperatureDay", &RM::NaturalVentilationModel::m_minTRoom },
		{ "lineEditMinRoomTemperatureDay", "lineEditMinRoomTemperature", &RM::NaturalVentilationModel::m_minTRoom },
	};
	// The value grows by one per pair (13.25, 14.25, 15.25, 16.25). A partner text left over from
	// an earlier pair can therefore not pass the checks.
	double value = 12.25;
	for (const auto & p : pairs) {
		value += 1;
		typeAndReturn(child<Edit>(m_natural.get(), p.m_typed), QString::number(value));
		EXPECT_EQ(m_room.m_naturalVentilationModel.*p.m_member, value) << p.m_typed;
		EXPECT_EQ(child<Edit>(m_natural.get(), p.m_partner)->text(), QString::number(value)) << p.m_typed;
		// a refused entry does not reach the partner
		typeAndReturn(child<Edit>(m_natural.get(), p.m_typed), "nan");
		// The refused "nan" changes neither the record nor the partner's text, which still shows
		// the last accepted value.
		EXPECT_EQ(child<Edit>(m_natural.get(), p.m_partner)->text(), QString::number(value)) << p.m_typed;
	}
}


// The occupancy times are checked when either time editor finishes editing. Equal times are
// refused as well as a start after the end. Both editors turn red, the page carries the reason,
// and the record keeps its last pair.
TEST_F(LoadInputPagesTest, OccupancyTimeMustStartBeforeItEnds) {
	QTimeEdit * start = child<QTimeEdit>(m_natural.get(), "timeEditStart");
	QTimeEdit * end = child<QTimeEdit>(m_natural.get(), "timeEditEnd");
	// both times set, then the editing of one of them finishes
	const auto finish = [&](const QTime & s, const QTime & e, QTimeEdit * finished) {
		// Both times are set first. The emitted editingFinished is the step the page reacts to, so
		// the test does not depend on what setTime itself signals.
		start->setTime(s);
		end->setTime(e);
		emit finished->editingFinished();
	};
	// The first pair is taken, and 7:00–19:30 becomes the record that the refused pairs below must
	// leave in place.
	finish(QTime(7, 0), QTime(19, 30), end);
	EXPECT_EQ(m_room.m_naturalVentilationModel.m_occupancyStartTime, QTime(7, 0));
	EXPECT_EQ(m_room.m_naturalVentilationModel.m_occupancyEndTime, QTime(19, 30));

	const struct { QTime m_start, m_end; QTimeEdit * m_finished; } refused[] = {
		{ QTime(8, 0), QTime(8, 0), start }, { QTime(20, 0), QTime(8, 0), end }
	};
	for (const auto & c : refused) {
		finish(c.m_start, c.m_end, c.m_finished);
		EXPECT_EQ(baseColor(start), QColor(QtExt::RefusedInput::REFUSED_COLOR));
		EXPECT_EQ(baseColor(end), QColor(QtExt::RefusedInput::REFUSED_COLOR));
		EXPECT_EQ(m_natural->toolTip(), "Start time must not be later than end time.");
		EXPECT_EQ(m_room.m_naturalVentilationModel.m_occupancyStartTime, QTime(7, 0));
		EXPECT_EQ(m_room.m_naturalVentilationModel.m_occupancyEndTime, QTime(19, 30));
	}
	finish(QTime(9, 0), QTime(17, 0), start);
	// A taken pair returns both editors to their normal base colour and clears the page's tool
	// tip.
	EXPECT_EQ(baseColor(start), QColor("#f9f6c8"));
	EXPECT_EQ(baseColor(end), QColor("#f9f6c8"));
	EXPECT_TRUE(m_natural->toolTip().isEmpty());
	EXPECT_EQ(m_room.m_naturalVentilationModel.m_occupancyStartTime, QTime(9, 0));
	EXPECT_EQ(m_room.m_naturalVentilationModel.m_occupancyEndTime, QTime(17, 0));
}


// Each default button writes the rates, temperatures and occupancy times and a week schedule. The
// model type and the rest of the schedule stay as they were. Both model types 1 and 3 are tried.
TEST_F(LoadInputPagesTest, DefaultButtonsWriteValuesAndWeekScheduleKeepingTheType) {
	struct Case {
		const char *	m_button;
		double			m_height;
		double			m_base;
		double			m_baseNight;
		QTime			m_start, m_end;
		int				m_firstDayHour, m_lastDayHour;
	};
	const Case cases[] = {
		{ "pushButtonResidentialDefaults", 2.5, 0.5, 0.5, QTime(6, 0), QTime(23, 0), 6, 22 },
		{ "pushButtonCommercialDefaults", 2.5, 1.6, 0.24, QTime(7, 0), QTime(18, 0), 7, 17 },
		// 4/3 at the six digits the project file keeps
		{ "pushButtonCommercialDefaults", 3.0, 1.33333, 0.24, QTime(7, 0), QTime(18, 0), 7, 17 },
	};
	// Before each click the schedule is made constant, with its own constant and summer values,
	// and the temperature difference is set to 5. The checks below then show which parts the
	// button overwrites and which it keeps.
	RM::NaturalVentilationModel & m = m_room.m_naturalVentilationModel;
	for (int modelType : { 1, 3 }) {
		for (const Case & c : cases) {
			SCOPED_TRACE(std::string(c.m_button) + " type " + std::to_string(modelType));
			m.m_modelType = modelType;
			m.m_airChangeRates.m_type = RM::Schedule::CONSTANT;
			m.m_airChangeRates.m_constantValue = 0.7;
			m.m_airChangeRates.m_summerSchedule.assign(24, 1.5);
			m.m_TRoomDifference = 5;
			m_room.m_height = c.m_height;
			// The record was changed directly, including the room height that the commercial base
			// rate depends on, so the page is refreshed before the click.
			m_natural->updateInput();
			child<QPushButton>(m_natural.get(), c.m_button)->click();
			EXPECT_EQ(m.m_modelType, modelType);
			EXPECT_DOUBLE_EQ(m.m_baseAirChangeRate, c.m_base);
			EXPECT_DOUBLE_EQ(m.m_baseAirChangeRateNight, c.m_baseNight);
			EXPECT_EQ(m.m_minTRoom, 23);
			EXPECT_EQ(m.m_setTRoom, 23);
			EXPECT_EQ(m.m_TRoomDifference, 0);
			EXPECT_EQ(m.m_TRoomDifferenceNight, 0);
			EXPECT_EQ(m.m_occupancyStartTime, c.m_start);
			EXPECT_EQ(m.m_occupancyEndTime, c.m_end);
			EXPECT_EQ(m.m_airChangeRates.m_type, int(RM::Schedule::DAILY_WEEK));
			for (int h = 0; h < 24; ++h) {
				// Day hours run from the start hour up to the hour before the end time and take
				// 3.0; the others take 5.0. For residential defaults, hours 6 to 22 take 3.0 and
				// hour 23 takes 5.0.
				const double expected = h >= c.m_firstDayHour && h <= c.m_lastDayHour ? 3.0 : 5.0;
				EXPECT_EQ(m.m_airChangeRates.m_weekDaySchedule.at(size_t(h)), expected) << h;
				EXPECT_EQ(m.m_airChangeRates.m_weekEndSchedule.at(size_t(h)), expected) << h;
			}
			// the rest of the schedule stays
			EXPECT_EQ(m.m_airChangeRates.m_constantValue, 0.7);
			EXPECT_EQ(m.m_airChangeRates.m_summerSchedule, std::vector<double>(24, 1.5));
			// and the page shows the new values
			EXPECT_EQ(child<Edit>(m_natural.get(), "lineEditBaseVentilationRateDIN")->text(),
					  QString("%1").arg(c.m_base));
			EXPECT_EQ(child<QTimeEdit>(m_natural.get(), "timeEditEnd")->time(), c.m_end);
		}
	}
}


// The occupancy and equipment pages are built on the same user loads record. Each page's schedule
// editor still writes only its own schedule within that record.
TEST_F(LoadInputPagesTest, GainsPagesShareOneRecord) {
	// These gains pages show no type choice, and their schedules are unlocked without any model
	// type being set.
	EXPECT_TRUE(child<QWidget>(m_occupancy.get(), "comboBoxOccupancyLoadType")->isHidden());
	EXPECT_TRUE(child<QWidget>(m_occupancy.get(), "labelType")->isHidden());
	EXPECT_TRUE(child<QWidget>(m_equipment.get(), "groupBoxModelParameters")->isHidden());
	EXPECT_TRUE(editable(child<ScheduleInputWidget>(m_equipment.get(), "scheduleWidget")));
	EXPECT_TRUE(editable(child<ScheduleInputWidget>(m_occupancy.get(), "scheduleWidget")));
	EXPECT_TRUE(editable(child<ScheduleInputWidget>(m_moisture.get(), "scheduleWidget")));

	m_room.m_userLoads.m_personLoad = 95.5;
	m_occupancy->updateInput();
	EXPECT_EQ(child<Edit>(m_occupancy.get(), "lineEditPersonLoad")->text(), "95.5");
	// a constant typed into the occupancy editor lands in the shared record only
	Edit * constant = child<Edit>(child<ScheduleInputWidget>(m_occupancy.get(), "scheduleWidget"), "lineEditConstantEdit");
	const double equipmentBefore = m_room.m_userLoads.m_equipmentLoad.m_constantValue;
	typeAndReturn(constant, "3");
	EXPECT_EQ(m_room.m_userLoads.m_occupancy.m_constantValue, 3);
	EXPECT_EQ(m_room.m_userLoads.m_equipmentLoad.m_constantValue, equipmentBefore);
}


// Without an assessment, shading type 2 shows the limits page and locks the schedule, and type 1
// unlocks it. Each type is also reached through a refresh, to show that updateInput sets the same
// state as the box.
TEST_F(LoadInputPagesTest, ShadingTypesWithoutAssessment) {
	struct Case {
		int		m_type;
		int		m_page;
		bool	m_editable;
	};
	const Case cases[] = { { 0, 0, false }, { 1, 0, true }, { 2, 1, false }, { 0, 0, false } };
	QComboBox * combo = child<QComboBox>(m_shading.get(), "comboBoxType");
	ScheduleInputWidget * schedule = child<ScheduleInputWidget>(m_shading.get(), "scheduleWidget");
	QStackedWidget * stack = child<QStackedWidget>(m_shading.get(), "stackedWidget");
	m_room.m_din4108_2Assessment.m_active = false;
	typeAndReturn(child<Edit>(m_shading.get(), "lineEditMaxRadIntensitySouth"), "321");
	for (const Case & c : cases) {
		combo->setCurrentIndex(c.m_type);
		EXPECT_EQ(m_room.m_shadingControlModel.m_modelType, c.m_type);
		EXPECT_EQ(stack->currentIndex(), c.m_page);
		EXPECT_EQ(editable(schedule), c.m_editable);
		// the same through a refresh
		combo->setCurrentIndex(c.m_type == 2 ? 0 : 2);
		// Moving the box wrote its type into the record, so the case's type is written again
		// before the refresh.
		m_room.m_shadingControlModel.m_modelType = c.m_type;
		m_shading->updateInput();
		EXPECT_EQ(combo->currentIndex(), c.m_type);
		EXPECT_EQ(stack->currentIndex(), c.m_page);
		EXPECT_EQ(editable(schedule), c.m_editable);
		// The limit typed before the loop (321) survives every switch and refresh.
		EXPECT_EQ(m_room.m_shadingControlModel.m_maxRadiationIntensitySouth, 321);
	}
}


// While a DIN 4108-2 assessment is active, the shading page shows the assessment's rules instead
// of the user-defined record. The record, and any text typed for it, must stay for a return to the
// user-defined mode.
TEST_F(LoadInputPagesTest, ShadingUnderAnActiveAssessment) {
	RM::ShadingControlModel & s = m_room.m_shadingControlModel;
	RM::DIN4108_2Assessment & din = m_room.m_din4108_2Assessment;
	s.m_modelType = RM::ShadingControlModel::SCHEDULED;
	// Distinct values 11 to 15 let record() and recordUnchanged() tell each field apart.
	s.m_maxRadiationIntensityHorizontal = 11;
	s.m_maxRadiationIntensityWest = 12;
	s.m_maxRadiationIntensitySouth = 13;
	s.m_maxRadiationIntensityEast = 14;
	s.m_maxRadiationIntensityNorth = 15;
	// Joins the texts of the named fields with single spaces. Three empty fields therefore give "
	// " (two spaces).
	const auto texts = [&](std::initializer_list<const char *> edits) {
		QStringList shown;
		for (const char * e : edits)
			shown << child<Edit>(m_shading.get(), e)->text();
		return shown.join(' ');
	};
	const auto record = [&]() {
		return texts({ "lineEditMaxRadIntensityHor", "lineEditMaxRadIntensityWest", "lineEditMaxRadIntensitySouth",
					   "lineEditMaxRadIntensityEast", "lineEditMaxRadIntensityNorth" });
	};
	const auto rules = [&]() {
		return texts({ "lineEditAssessmentHor", "lineEditAssessmentNorth", "lineEditAssessmentOther" });
	};
	// True only while the record still holds the values set above, whatever the fields show.
	const auto recordUnchanged = [&]() {
		return s.m_modelType == RM::ShadingControlModel::SCHEDULED && s.m_maxRadiationIntensityHorizontal == 11
				&& s.m_maxRadiationIntensityWest == 12 && s.m_maxRadiationIntensitySouth == 13
				&& s.m_maxRadiationIntensityEast == 14 && s.m_maxRadiationIntensityNorth == 15;
	};
	QStackedWidget * stack = child<QStackedWidget>(m_shading.get(), "stackedWidget");
	QComboBox * type = child<QComboBox>(m_shading.get(), "comboBoxType");
	QLabel * rule = child<QLabel>(m_shading.get(), "labelAssessmentRule");
	QWidget * limits = child<QWidget>(m_shading.get(), "widgetAssessmentLimits");
	QGroupBox * schedule = child<QGroupBox>(m_shading.get(), "groupBox_2");

	// a text the page refuses, typed in the user-defined mode, is kept for that mode
	din.m_active = false;
	m_shading->updateInput();
	// "5x" is refused, so the north limit stays 15 in the record while the field keeps the typed
	// text. record() reads the texts and shows "5x" while recordUnchanged() still holds.
	typeAndReturn(child<Edit>(m_shading.get(), "lineEditMaxRadIntensityNorth"), "5x");
	ASSERT_EQ(record(), "11 12 13 14 5x");

	// the limits of the rules (in W/m2: horizontal, north, other facades) only for automated shading
	const struct { bool m_residential; int m_type; const char * m_limits; } cases[] = {
		{ true, 2, "300 200 300" }, { false, 2, "200 150 200" }, { true, 0, "" }, { false, 0, "" },
		{ true, 1, "" }, { false, 1, "" }
	};
	// With the assessment active, every case below shows the assessment page, hides the type box
	// and the schedule group, and gives a rule text.
	din.m_active = true;
	for (const auto & c : cases) {
		SCOPED_TRACE(QString("residential %1, type %2").arg(c.m_residential).arg(c.m_type).toStdString());
		din.m_residential = c.m_residential;
		din.m_shadingControlType = c.m_type;
		m_shading->updateInput();
		EXPECT_EQ(stack->currentWidget()->objectName(), "pageAssessment");
		EXPECT_TRUE(type->isHidden());
		EXPECT_TRUE(schedule->isHidden());
		EXPECT_FALSE(rule->text().isEmpty());
		// An empty limits string (first character 0) means the type has no limits, so the limits
		// widget is hidden and the three texts are empty.
		EXPECT_EQ(limits->isHidden(), c.m_limits[0] == 0);
		EXPECT_EQ(rules(), c.m_limits[0] == 0 ? QString("  ") : QString(c.m_limits));
		// the record and the text typed for it stay for a return to the user-defined mode
		EXPECT_EQ(record(), "11 12 13 14 5x");
		EXPECT_TRUE(recordUnchanged());
	}

	// a Load under the rules replaces the record: the hidden fields hold the new one for the
	// user-defined mode
	s.m_modelType = RM::ShadingControlModel::CONSTANT;
	s.m_maxRadiationIntensitySouth = 23;
	m_shading->updateInput();
	EXPECT_EQ(record(), "11 12 23 14 5x");
	EXPECT_EQ(type->currentText(), "Constant");
	s.m_modelType = RM::ShadingControlModel::SCHEDULED;
	s.m_maxRadiationIntensitySouth = 13;

	// the model decides (type 3): the page shows the record
	din.m_shadingControlType = 3;
	m_shading->updateInput();
	EXPECT_EQ(record(), "11 12 13 14 5x");
	EXPECT_EQ(rules(), "  ");
	EXPECT_TRUE(rule->text().isEmpty());
	EXPECT_FALSE(type->isHidden());
	EXPECT_FALSE(schedule->isHidden());
	EXPECT_EQ(type->currentText(), "Scheduled");
	EXPECT_EQ(stack->currentIndex(), 0);
	EXPECT_TRUE(editable(child<ScheduleInputWidget>(m_shading.get(), "scheduleWidget")));
	EXPECT_TRUE(recordUnchanged());

	// a change of the type refreshes the page for every type, full shading (0) among them
	// (the last case is non-residential)
	const struct { int m_type; const char * m_says; } changes[] = {
		{ 2, "above the limit" }, { 0, "weekdays" }, { 3, nullptr }, { 0, "weekdays" }
	};
	for (const auto & c : changes) {
		din.m_shadingControlType = c.m_type;
		m_shading->updateShadingControl(c.m_type);
		EXPECT_EQ(type->isHidden(), c.m_says != nullptr) << c.m_type;
		if (c.m_says != nullptr) {
			EXPECT_TRUE(rule->text().contains(c.m_says)) << c.m_type << ": " << rule->text().toStdString();
		}
	}
	// The last change is type 0, which has no limits, so the limit fields stay empty and their
	// widget hidden.
	EXPECT_EQ(rules(), "  ");
	EXPECT_TRUE(limits->isHidden());
}

} // namespace


// Every schedule of the load and control pages takes the values the run takes, at their limits,
// and refuses those beyond them, which the run refuses too (a heating set point of 500 C among them).
TEST_F(LoadInputPagesTest, SchedulesTakeTheRangesOfTheRun) {
	// Each case unlocks one schedule editor, types into its constant field, and checks the value
	// against the run's check. Model types set for one case stay in m_room for the cases after it.
	RM::Room & r = m_room;
	const struct Case {
		/*! The model type that makes the schedule editable (null: always editable). */
		int *			m_type;
		int				m_typeValue;
		QWidget *		m_page;
		const char *	m_widget;
		// The schedule whose constant value the editor writes.
		RM::Schedule *	m_schedule;
		std::vector<const char *>	m_taken;
		std::vector<const char *>	m_refused;
		// The name the run's message uses for this schedule.
		const char *	m_runField;
	} cases[] = {
		{ &r.m_heatingModel.m_modelType, RM::HeatingModel::SIMPLE, m_heating.get(), "scheduleWidget", &r.m_heatingModel.m_setPoints, { "-100", "200", "35" }, { "-100.5", "200.5", "500" },
		  "Set point schedule of the heating model" },
		{ &r.m_coolingModel.m_modelType, RM::CoolingModel::SIMPLE, m_cooling.get(), "scheduleWidgetSetPoints", &r.m_coolingModel.m_setPoints, { "-100", "200" }, { "-101", "500" },
		  "Set point schedule of the cooling model" },
		{ &r.m_coolingModel.m_modelType, RM::CoolingModel::SIMPLE, m_cooling.get(), "scheduleWidgetRHSetPoints", &r.m_coolingModel.m_humiditySetPoints, { "0", "100" }, { "-1", "100.5" },
		  "Humidity set point schedule of the cooling model" },
		{ &r.m_mechanicalVentilationModel.m_modelType, RM::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING,
		  m_mechanical.get(), "scheduleWidgetSetPoints", &r.m_mechanicalVentilationModel.m_setPoints, { "-100", "200" },
		  { "-101", "201" }, "Set point schedule of the mechanical ventilation model" },
		{ &r.m_mechanicalVentilationModel.m_modelType, RM::MechanicalVentilationModel::MECHANICAL_VENTILATION,
		  m_mechanical.get(), "scheduleWidgetFlowRates", &r.m_mechanicalVentilationModel.m_ventilationRates, { "0", "1e9" },
		  { "-1", "1.1e9" }, "Ventilation rate schedule" },
		{ &r.m_naturalVentilationModel.m_modelType, RM::NaturalVentilationModel::SIMPLE, m_natural.get(), "scheduleWidget", &r.m_naturalVentilationModel.m_airChangeRates, { "0", "1000", "12" }, { "-1", "1000.5", "1e9" },
		  "Air change rate schedule" },
		{ nullptr, 0, m_occupancy.get(), "scheduleWidget", &r.m_userLoads.m_occupancy, { "0", "1e9", "40" }, { "-1", "1.1e9" },
		  "Occupancy schedule" },
		{ nullptr, 0, m_moisture.get(), "scheduleWidget", &r.m_moistureLoads.m_moistureLoad, { "0", "1e9" }, { "-1", "1.1e9" },
		  "Moisture load schedule" },
		{ nullptr, 0, m_equipment.get(), "scheduleWidget", &r.m_userLoads.m_equipmentLoad, { "0", "10000" }, { "-1", "10000.5" },
		  "Equipment load schedule" },
		{ &r.m_shadingControlModel.m_modelType, 1, m_shading.get(), "scheduleWidget", &r.m_shadingControlModel.m_shadingDegree, { "0", "1" }, { "-0.1", "1.01" },
		  "Shading degree schedule" },
	};
	for (const Case & c : cases) {
		// The constant value is what the test types and checks, so the schedule is put in constant
		// mode before the pages are refreshed.
		c.m_schedule->m_type = RM::Schedule::CONSTANT;
		if (c.m_type != nullptr)
			*c.m_type = c.m_typeValue;
		// The refresh brings the new schedule type and model type into the pages, so the editor is
		// unlocked before typing.
		refreshAll();
		// The constant field is looked up inside this case's schedule editor, since several
		// editors on a page hold a field of the same name.
		Edit * e = child<Edit>(child<ScheduleInputWidget>(c.m_page, c.m_widget), "lineEditConstantEdit");
		ASSERT_NE(e, nullptr);
		for (const char * typed : c.m_taken) {
			SCOPED_TRACE(std::string(c.m_runField) + " takes " + typed);
			typeAndReturn(e, typed);
			// Schedules use no factor: "35" is stored as 35.
			EXPECT_DOUBLE_EQ(c.m_schedule->m_constantValue, QString(typed).toDouble());
			EXPECT_EQ(runRefusal(), "");
		}
		for (const char * typed : c.m_refused) {
			SCOPED_TRACE(std::string(c.m_runField) + " refuses " + typed);
			// Kept to show the refused entry left the schedule as it was, and to restore it after
			// the run's check.
			const double before = c.m_schedule->m_constantValue;
			typeAndReturn(e, typed);
			EXPECT_EQ(c.m_schedule->m_constantValue, before);
			EXPECT_EQ(baseColor(e), INVALID);
			// the number from a file: the run refuses it too, naming the schedule
			c.m_schedule->m_constantValue = QString(typed).toDouble();
			EXPECT_NE(runRefusal().find(c.m_runField), std::string::npos) << runRefusal();
			// Restored so the next refused text, and the next case's run check, start from a value
			// the run takes.
			c.m_schedule->m_constantValue = before;
		}
	}
}
