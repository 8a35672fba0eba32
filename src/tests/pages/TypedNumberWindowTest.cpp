// One rule for every number field of the input pages, tried in the main window as a user does:
// passing the focus over a field that shows a rounded value stores nothing, a refused text
// stays as typed and keeps the stored value, a typed number is stored (divided by 100 where
// the field shows percent), shown in the field's format, and sets the title's "*".
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <QtExt_RefusedInput.h>
#include <QtExt_UserNumber.h>
#include <QtExt_ValidatingLineEdit.h>
#include <RM_Database.h>
#include <RM_Room.h>
#include <RM_ValueChecks.h>

#include "ButtonBar.h"
#include "ConstructionDBWidget.h"
#include "ConstructionTableModel.h"
#include "MaterialDBWidget.h"

#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"
#include "MainWindowTest.h"
#include "RoomModelDialog.h"
#include "TypedNumbers.h"
#include "UnkeptInput.h"

namespace {

using Tab = RoomModelDialog::InputTab;

class TypedNumberWindowTest : public GuiTest::MainWindowTest {
protected:
	/*! The widgets of the texts Run would name. */
	std::vector<QWidget *> refusedFields() const {
		std::vector<QWidget *> fields;
		const UnkeptInput unkept = m_window->unkeptInput(false);
		for (const UnkeptInput::Entry & e : unkept.entries())
			fields.push_back(e.m_widget);
		return fields;
	}

	/*! The office with stored values that the fields show rounded (or scaled to percent). */
	QString writeFixture() {
		RM::Room room;
		room.readProjectFile(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml",
							 *m_window->database());
		room.m_din4108_2Assessment.m_active = false;
		room.m_moistureBalanceEnabled = true;
		room.m_heatingModel.m_modelType = 1;
		room.m_mechanicalVentilationModel.m_modelType = 1;
		room.m_additionalMass = 0.25;
		room.m_additionalMassHeatCapacity = 840.75;
		room.m_TInitial = 20.125;
		room.m_RHInitial = 0.0025;
		room.m_gammaHC = 0.333333;
		room.m_albedo = 0.123457;
		room.m_heatingModel.m_maxPower = 1234.56;
		room.m_mechanicalVentilationModel.m_heatRecoveryEfficiency = 0.123457;
		const QString path = m_dir + "/rounded.rmxml";
		EXPECT_TRUE(room.writeProjectFile(path, *m_window->database()));
		return path;
	}

	QByteArray content() const { return m_window->project()->projectFileContent(*m_window->database()); }
	bool marked() const { return m_window->windowTitle().endsWith("*"); }
};


TEST_F(TypedNumberWindowTest, FocusPassesStoreNothingRefusedTextsKeepTheValueTypedNumbersAreStored) {
	using Member = std::function<double &(RM::Room &)>;
	const struct Case {
		Tab				m_tab;
		const char *	m_field;
		const char *	m_toggle;		// tool button that shows the field's row, or nullptr
		Member			m_member;
		const char *	m_shown;		// what the field shows for the loaded value
		const char *	m_typed;
		double			m_stored;
		const char *	m_shownAfter;	// the stored value in the field's format
	} cases[] = {
		{ Tab::TabGeometry, "lineEditExtraMass", "toolButtonToggleAdvancedRoomProperties",
		  [](RM::Room & r) -> double & { return r.m_additionalMass; }, "0.3", "12.34", 12.34, "12.3" },
		{ Tab::TabGeometry, "lineEditCapacity", "toolButtonToggleAdvancedRoomProperties",
		  [](RM::Room & r) -> double & { return r.m_additionalMassHeatCapacity; }, "840.8", "900", 900, "900.0" },
		{ Tab::TabGeometry, "lineEditAlbedo", "toolButtonToggleAdvancedClimateProperties",
		  [](RM::Room & r) -> double & { return r.m_albedo; }, "0.123457", "0.30", 0.3, "0.3" },
		{ Tab::TabAdvancedSettings, "lineEditInitialT", nullptr,
		  [](RM::Room & r) -> double & { return r.m_TInitial; }, "20.13", "18.5", 18.5, "18.50" },
		{ Tab::TabAdvancedSettings, "lineEditInitialRH", nullptr,
		  [](RM::Room & r) -> double & { return r.m_RHInitial; }, "0.3", "45", 0.45, "45.0" },
		{ Tab::TabAdvancedSettings, "lineEditGammaHC", nullptr,
		  [](RM::Room & r) -> double & { return r.m_gammaHC; }, "33.3333", "45", 0.45, "45" },
		{ Tab::TabHeating, "lineEditMaxLoad", nullptr,
		  [](RM::Room & r) -> double & { return r.m_heatingModel.m_maxPower; }, "1234.56", "2500.5", 2500.5, "2500.5" },
		{ Tab::TabMechanicalVentilation, "lineEditHeatRecoveryEfficiency", nullptr,
		  [](RM::Room & r) -> double & { return r.m_mechanicalVentilationModel.m_heatRecoveryEfficiency; },
		  "12.3457", "75", 0.75, "75" },
	};
	const QString fixture = writeFixture();
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
	// the number format the program sets for its language
	GuiTest::ScopedLocale locale(lang);
	const auto local = [lang](const char * text) {
		return lang == QLocale::German ? QString(text).replace('.', ',') : QString(text);
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_field) + (lang == QLocale::German ? " de" : " en"));
		ASSERT_TRUE(m_window->loadProject(fixture, false));
		QWidget * p = page(c.m_tab);
		m_window->inputTabs()->setCurrentWidget(p);
		if (c.m_toggle != nullptr && !named<QtExt::ValidatingLineEdit>(c.m_field, p)->isVisible())
			QTest::mouseClick(named<QToolButton>(c.m_toggle, p), Qt::LeftButton);
		QtExt::ValidatingLineEdit * edit = named<QtExt::ValidatingLineEdit>(c.m_field, p);
		ASSERT_TRUE(edit->isVisible());
		RM::Room & room = *m_window->project();
		const double loaded = c.m_member(room);
		const QByteArray written = content();
		ASSERT_EQ(edit->text(), local(c.m_shown));

		// into the field and out again with Tab, twice
		for (int pass = 0; pass < 2; ++pass) {
			QTest::mouseClick(edit, Qt::LeftButton);
			ASSERT_EQ(QApplication::focusWidget(), edit);
			QTest::keyClick(edit, Qt::Key_Tab);
		}
		QApplication::processEvents();
		EXPECT_EQ(c.m_member(room), loaded) << "focus passed";
		EXPECT_EQ(content(), written);
		EXPECT_FALSE(m_window->isProjectModified());

		// a refused text stays as typed, Return and Tab store nothing
		GuiTest::typeAndReturn(edit, "12abc");
		QTest::keyClick(edit, Qt::Key_Tab);
		QApplication::processEvents();
		EXPECT_EQ(edit->text(), "12abc");
		EXPECT_FALSE(edit->isValid());
		EXPECT_EQ(c.m_member(room), loaded) << "refused";
		EXPECT_FALSE(m_window->isProjectModified());
		EXPECT_FALSE(marked());

		// a typed number: stored, shown in the field's format, the window marked
		GuiTest::typeAndReturn(edit, local(c.m_typed));
		EXPECT_DOUBLE_EQ(c.m_member(room), c.m_stored);
		EXPECT_EQ(edit->text(), local(c.m_shownAfter));
		QTest::keyClick(edit, Qt::Key_Tab);
		QApplication::processEvents();
		EXPECT_DOUBLE_EQ(c.m_member(room), c.m_stored) << "left after Return";
		EXPECT_TRUE(m_window->isProjectModified());
		EXPECT_TRUE(marked()) << m_window->windowTitle().toStdString();
	}
	}
}



// A refused text stays one the user typed when the range of its field changes, so that Save and
// Run still name it: the night ventilation of the DIN 4108-2 settings follows the ventilation type.
TEST_F(TypedNumberWindowTest, RefusedNightValueStaysPendingWhenTheVentilationTypeChanges) {
	QWidget * p = page(Tab::TabGeometry);
	m_window->inputTabs()->setCurrentWidget(p);
	QRadioButton * din = named<QRadioButton>("radioButtonDIN4108_2Calculation", p);
	ASSERT_TRUE(din->isEnabled());
	QTest::mouseClick(din, Qt::LeftButton, Qt::NoModifier, QPoint(6, din->height()/2));
	ASSERT_TRUE(m_window->project()->m_din4108_2Assessment.m_active);
	QCheckBox * night = named<QCheckBox>("checkBoxEnhancedNightVentilation", p);
	QTest::mouseClick(night, Qt::LeftButton, Qt::NoModifier, QPoint(6, night->height()/2));
	ASSERT_TRUE(night->isChecked());
	QComboBox * kind = named<QComboBox>("comboBoxVentilationType", p);
	kind->setFocus();
	QTest::keyClick(kind, Qt::Key_Down);
	ASSERT_EQ(m_window->project()->m_din4108_2Assessment.m_ventilationType, 1);

	// across floors allows 5 1/h, window ventilation 2 1/h
	QtExt::ValidatingLineEdit * value = named<QtExt::ValidatingLineEdit>("lineEditEnhancedNightVentilation", p);
	const double stored = m_window->project()->m_din4108_2Assessment.enhancedNightVentilationValue();
	GuiTest::typeAndReturn(value, "6");
	ASSERT_FALSE(value->isValid());
	ASSERT_EQ(refusedFields(), std::vector<QWidget *>{ value });
	kind->setFocus();
	QTest::keyClick(kind, Qt::Key_Up);
	ASSERT_EQ(m_window->project()->m_din4108_2Assessment.m_ventilationType, 0);
	EXPECT_EQ(value->text(), "6");
	EXPECT_FALSE(value->isValid());
	EXPECT_EQ(refusedFields(), std::vector<QWidget *>{ value });
	EXPECT_EQ(m_window->project()->m_din4108_2Assessment.enhancedNightVentilationValue(), stored);
}



// What a cell editor of the construction table and a number field show for stored values
// with many digits, an exponent or a thousands digit group reads back as the stored value:
// Tab through each leaves it unchanged, not red, and the window unmarked, in English and German.
TEST_F(TypedNumberWindowTest, ShownNumbersOfCellsAndFieldsReadBackThroughTheirWidgets) {
	using M = ConstructionTableModel;
	using Member = std::function<double &(RM::Room &)>;
	const struct Cell {
		int			m_row;
		int			m_column;
		Member		m_member;
		double		m_stored;
		double		m_offset;	// what the editor shows is the stored value minus this
	} cells[] = {
		{ 0, M::ColOrientation, [](RM::Room & r) -> double & { return r.m_constructions[0].m_orientation; }, 100.125, 0 },
		{ 0, M::ColInclination, [](RM::Room & r) -> double & { return r.m_constructions[0].m_inclination; }, 87.125, 0 },
		{ 0, M::ColWindowArea, [](RM::Room & r) -> double & { return r.m_constructions[0].m_AF; }, 1234.57, 0 },
		{ 0, M::ColAbsorption, [](RM::Room & r) -> double & { return r.m_constructions[0].m_ad; }, 0.655, 0 },
		{ 0, M::ColRse, [](RM::Room & r) -> double & { return r.m_constructions[0].m_R_ue; }, 0.0434, 0 },
		{ 2, M::ColOrientation, [](RM::Room & r) -> double & { return r.m_constructions[2].m_orientation; }, 1234570, 0 },
		{ 1, M::ColOppositeT, [](RM::Room & r) -> double & { return r.m_constructions[1].m_zoneT; }, 273.15 + 18.125, 273.15 },
	};
	RM::Room room;
	room.readProjectFile(GuiTest::sourceDir() + "/tools/caldoryne-cli/tests/data/Office_ThreeDays.rmxml",
						 *m_window->database());
	room.m_din4108_2Assessment.m_active = false;
	room.m_constructions[1].m_type = RM::RoomConstruction::FixedTemperature;
	room.m_constructions[2].m_type = RM::RoomConstruction::Outside;
	for (const Cell & c : cells)
		c.m_member(room) = c.m_stored;
	room.m_heatingModel.m_maxPower = 1234570;
	const QString fixture = m_dir + "/digits.rmxml";
	ASSERT_TRUE(room.writeProjectFile(fixture, *m_window->database()));

	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		SCOPED_TRACE(lang == QLocale::German ? "de" : "en");
		ASSERT_TRUE(m_window->loadProject(fixture, false));
		const QByteArray written = content();
		m_window->inputTabs()->setCurrentWidget(page(Tab::TabGeometry));
		QTableView * table = named<QTableView>("tableViewConstruction", page(Tab::TabGeometry));
		for (const Cell & c : cells) {
			SCOPED_TRACE(c.m_column);
			ASSERT_EQ(c.m_member(*m_window->project()), c.m_stored);
			QPointer<QWidget> editor = GuiTest::openCellEditor(table, table->model()->index(c.m_row, c.m_column));
			ASSERT_FALSE(editor.isNull());
			QLineEdit * line = qobject_cast<QLineEdit *>(editor.data());
			if (line == nullptr)
				line = editor->findChild<QLineEdit *>();
			ASSERT_NE(line, nullptr);
			double shown = 0;
			EXPECT_TRUE(QtExt::readUserNumber(line->text(), shown)) << line->text().toStdString();
			EXPECT_DOUBLE_EQ(shown, QString::number(c.m_stored - c.m_offset, 'g', 6).toDouble()) << line->text().toStdString();
			EXPECT_TRUE(line->toolTip().isEmpty()) << line->toolTip().toStdString();
			QTest::keyClick(editor, Qt::Key_Tab);
			QApplication::processEvents();
			// a refused text keeps its editor open
			EXPECT_TRUE(editor.isNull() || !editor->isVisible());
			EXPECT_EQ(c.m_member(*m_window->project()), c.m_stored);
		}
		QWidget * heating = page(Tab::TabHeating);
		m_window->inputTabs()->setCurrentWidget(heating);
		QtExt::ValidatingLineEdit * power = named<QtExt::ValidatingLineEdit>("lineEditMaxLoad", heating);
		EXPECT_EQ(power->text(), lang == QLocale::German ? "1,23457e+06" : "1.23457e+06");
		QTest::mouseClick(power, Qt::LeftButton);
		QTest::keyClick(power, Qt::Key_Tab);
		QApplication::processEvents();
		EXPECT_TRUE(power->isValid());
		EXPECT_EQ(m_window->project()->m_heatingModel.m_maxPower, 1234570);
		EXPECT_EQ(content(), written);
		EXPECT_FALSE(m_window->isProjectModified());
		EXPECT_FALSE(marked()) << m_window->windowTitle().toStdString();
	}
}

} // namespace


namespace {

/*! Values at and near the bounds of a field that shows decimals: the bounds, the doubles next
	to them, and values that its decimals round towards or away from them. */
std::vector<double> nearBounds(double lo, double hi, int decimals, std::vector<double> more = {}) {
	const double step = std::pow(10.0, -decimals);
	std::vector<double> values = { lo, std::nextafter(lo, hi), lo + 0.4*step, lo + 0.6*step,
								   hi - 0.6*step, hi - 0.4*step, std::nextafter(hi, lo), hi };
	values.insert(values.end(), more.begin(), more.end());
	std::vector<double> inside;
	for (double v : values)
		if (v >= lo && v <= hi)
			inside.push_back(v);
	return inside;
}

} // namespace


// Every field that shows its value with fixed decimals shows a value it holds in a text it takes
// back: a conductivity of 4e-5 is not "0.0000", a foil of 0.2 mm not "0.000". The text typed
// back is accepted and changes nothing.
TEST_F(TypedNumberWindowTest, ValuesNearTheBoundsAreShownInTextsTheFieldTakesBack) {
	struct Field {
		const char *					m_name;
		double							m_min;
		double							m_max;
		int								m_decimals;
		std::vector<double>				m_more;
		/*! Stores a value (in the field's unit) as the program holds it and shows it anew. */
		std::function<void(double)>		m_show;
		/*! The stored value, in the unit of the project or database. */
		std::function<double()>			m_stored;
	};
	RM::Room & room = *m_window->project();
	RM::Database & db = *m_window->database();

	// two own materials and construction types: clicking the other one and back shows one anew
	QTest::mouseClick(m_window->buttonBar()->toolButtonEditMaterials, Qt::LeftButton);
	DBPageBase * materials = m_window->findChild<MaterialDBWidget *>();
	ASSERT_NE(materials, nullptr);
	QTest::mouseClick(materials->addButton(), Qt::LeftButton);
	const unsigned int otherMaterial = materials->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	QTest::mouseClick(materials->addButton(), Qt::LeftButton);
	const unsigned int material = materials->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	ASSERT_NE(otherMaterial, material);
	QTest::mouseClick(m_window->buttonBar()->toolButtonEditConstructions, Qt::LeftButton);
	DBPageBase * constructions = m_window->findChild<ConstructionDBWidget *>();
	ASSERT_NE(constructions, nullptr);
	QTest::mouseClick(constructions->addButton(), Qt::LeftButton);
	const unsigned int otherType = constructions->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	QTest::mouseClick(constructions->addButton(), Qt::LeftButton);
	const unsigned int type = constructions->tableView()->currentIndex().data(Qt::UserRole).toUInt();
	ASSERT_NE(otherType, type);

	const auto showMaterial = [&](double RM::Material::* member, double factor) {
		return [&, member, factor](double v) {
			if (!materials->isVisible())
				QTest::mouseClick(m_window->buttonBar()->toolButtonEditMaterials, Qt::LeftButton);
			db.m_materials[material].*member = v*factor;
			GuiTest::clickRowOfId(materials->tableView(), otherMaterial);
			GuiTest::clickRowOfId(materials->tableView(), material);
		};
	};
	const auto storedMaterial = [&](double RM::Material::* member) {
		return [&, member]() { return db.m_materials[material].*member; };
	};
	const auto showRoom = [&](double RM::Room::* member, double factor) {
		return [&, member, factor](double v) {
			if (!m_window->inputTabs()->isVisible())
				QTest::mouseClick(m_window->buttonBar()->toolButtonEditRoom, Qt::LeftButton);
			room.*member = v/factor;
			m_window->updateInputWidgets();
		};
	};
	const auto storedRoom = [&](double RM::Room::* member) {
		return [&, member]() { return room.*member; };
	};
	const Field fields[] = {
		// the ranges of the value checks, which the editors take (the least conductivity itself is out)
		{ "lineEditRho", RM::DENSITY.m_min, RM::DENSITY.m_max, 1, { 1.04, 1.00000002 },
		  showMaterial(&RM::Material::m_rho, 1), storedMaterial(&RM::Material::m_rho) },
		{ "lineEditCet", RM::HEAT_CAPACITY.m_min, RM::HEAT_CAPACITY.m_max, 1, {},
		  showMaterial(&RM::Material::m_cT, 1), storedMaterial(&RM::Material::m_cT) },
		{ "lineEditLambda", std::nextafter(RM::CONDUCTIVITY.m_min, 1.0), RM::CONDUCTIVITY.m_max, 4, { 4e-5, 1.5e-6 },
		  showMaterial(&RM::Material::m_lambda, 1), storedMaterial(&RM::Material::m_lambda) },
		{ "lineEditPCMEnthalpy", 0, RM::LATENT_HEAT.m_max / 1000, 2, { 180, 334 },
		  showMaterial(&RM::Material::m_HPCM, 1000), storedMaterial(&RM::Material::m_HPCM) },
		// the melting point of a phase change material
		{ "lineEditPCMTlow", RM::PCM_TEMPERATURE.m_min, RM::PCM_TEMPERATURE.m_max, 1, {},
		  [&](double v) { db.m_materials[material].m_HPCM = 200000; showMaterial(&RM::Material::m_TPCMLow, 1)(v); },
		  storedMaterial(&RM::Material::m_TPCMLow) },
		{ "lineEditExtraMass", 0, 1e9, 1, {}, showRoom(&RM::Room::m_additionalMass, 1), storedRoom(&RM::Room::m_additionalMass) },
		{ "lineEditCapacity", 0, 1e9, 1, {}, showRoom(&RM::Room::m_additionalMassHeatCapacity, 1),
		  storedRoom(&RM::Room::m_additionalMassHeatCapacity) },
		{ "lineEditInitialT", -100, 200, 2, {}, showRoom(&RM::Room::m_TInitial, 1), storedRoom(&RM::Room::m_TInitial) },
		{ "lineEditInitialRH", 0, 100, 1, {}, showRoom(&RM::Room::m_RHInitial, 100), storedRoom(&RM::Room::m_RHInitial) },
	};
	for (QLocale::Language lang : { QLocale::English, QLocale::German }) {
		GuiTest::ScopedLocale locale(lang);
		for (const Field & f : fields) {
			for (double v : nearBounds(f.m_min, f.m_max, f.m_decimals, f.m_more)) {
				SCOPED_TRACE(std::string(f.m_name) + " " + QString::number(v, 'g', 17).toStdString()
							 + (lang == QLocale::German ? " de" : " en"));
				f.m_show(v);
				QtExt::ValidatingLineEdit * edit = named<QtExt::ValidatingLineEdit>(f.m_name);
				for (int tab = 0; tab < m_window->inputTabs()->count(); ++tab)
					if (m_window->inputTabs()->widget(tab)->isAncestorOf(edit))
						m_window->inputTabs()->setCurrentIndex(tab);
				// the collapsed rows of the advanced values expanded
				for (int i = 0; i < 2 && !edit->isVisible(); ++i)
					QTest::mouseClick(named<QToolButton>("toolButtonToggleAdvancedRoomProperties"), Qt::LeftButton);
				ASSERT_TRUE(edit->isVisible());
				const QString shown = edit->text();
				double read = 0;
				ASSERT_TRUE(QtExt::readUserNumber(shown, read)) << shown.toStdString();
				EXPECT_GE(read, f.m_min) << shown.toStdString();
				EXPECT_LE(read, f.m_max) << shown.toStdString();
				EXPECT_TRUE(edit->isValid()) << shown.toStdString();
				EXPECT_FALSE(QtExt::RefusedInput::looksRefused(edit)) << shown.toStdString();
				// typed back as it stands: taken, and the stored digits stay
				const double stored = f.m_stored();
				GuiTest::typeAndReturn(edit, shown);
				EXPECT_EQ(f.m_stored(), stored) << shown.toStdString();
				EXPECT_FALSE(QtExt::RefusedInput::looksRefused(edit));
				EXPECT_TRUE(m_window->unkeptInput(false).isEmpty());
			}
		}
		// the layer width cell: at least 0.01 mm (a foil), three decimals
		for (double v : nearBounds(RM::LAYER_THICKNESS.m_min, 1000, 3, { 0.0002, 0.0014, 0.0016 })) {
			SCOPED_TRACE("layer width " + QString::number(v, 'g', 17).toStdString());
			if (!constructions->isVisible())
				QTest::mouseClick(m_window->buttonBar()->toolButtonEditConstructions, Qt::LeftButton);
			db.m_constructions[type].m_d.assign(1, v);
			GuiTest::clickRowOfId(constructions->tableView(), otherType);
			GuiTest::clickRowOfId(constructions->tableView(), type);
			QTableWidget * layers = constructions->findChild<QTableWidget *>("tableWidget");
			ASSERT_NE(layers, nullptr);
			ASSERT_EQ(layers->rowCount(), 1);
			const QModelIndex cell = layers->model()->index(0, 1);
			const QString shown = cell.data().toString();
			double read = 0;
			ASSERT_TRUE(QtExt::readUserNumber(shown, read)) << shown.toStdString();
			EXPECT_GE(read, RM::LAYER_THICKNESS.m_min) << shown.toStdString();
			EXPECT_FALSE(QtExt::RefusedInput::looksRefused(cell));
			GuiTest::typeIntoCell(layers, cell, shown, Qt::Key_Return);
			QApplication::processEvents();
			EXPECT_EQ(db.m_constructions[type].m_d[0], v) << shown.toStdString();
			EXPECT_FALSE(QtExt::RefusedInput::looksRefused(cell));
		}
	}
}
