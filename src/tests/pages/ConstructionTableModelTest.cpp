// Construction table: the model writes each accepted edit into the room's construction list
// and refuses unchanged values; the editors take the typed text.
#include <gtest/gtest.h>

#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionViewItem>

#include <BVX_Path.h>
#include <RM_Room.h>

#include "ConstructionTableDelegate.h"
#include "ConstructionTableModel.h"

namespace {

using M = ConstructionTableModel;

// Fixture over a room of three construction rows, all with construction type 1; only row 0 has a
// window (id 1, AW 6, AF 4), so its area starts at a total of AW + AF = 10. The tester checks the
// model's consistency after each change and aborts the test on the first violation.
class ConstructionTableTest : public ::testing::Test {
protected:
	// The database and the room rows are filled before the model is built, because the model keeps
	// pointers to both and reads them live.
	void SetUp() override {
		GuiTest::fillTestDatabase(m_db);
		// assign replaces any rows with three default elements; every model row from index 3
		// onwards is an empty row with no stored element behind it.
		m_room.m_constructions.assign(3, RM::RoomConstruction());
		for (RM::RoomConstruction & rc : m_room.m_constructions)
			rc.m_constructionId = 1;
		// Rows 1 and 2 keep the default kind, area and window values; only row 0 gets a window and
		// areas.
		RM::RoomConstruction & rc = m_room.m_constructions[0];
		rc.m_AW = 6;
		rc.m_AF = 4;
		rc.m_windowId = 1;
		// The model has no Qt parent; the unique_ptr owns it.
		m_model.reset(new M(nullptr, &m_room, &m_db));
		m_tester.reset(new QAbstractItemModelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal));
	}
	// Always writes with EditRole and returns whether the model took the edit; unchanged values
	// come back false.
	bool set(int row, int col, const QVariant & v) { return m_model->setData(m_model->index(row, col), v, Qt::EditRole); }
	// Reads DisplayRole, the formatted text the table shows.
	QString text(int row, int col) const { return m_model->index(row, col).data().toString(); }

	// Members are destroyed in reverse order: the tester, then the model, then the room and
	// database they point to.
	RM::Database								m_db;
	RM::Room									m_room;
	std::unique_ptr<M>							m_model;
	std::unique_ptr<QAbstractItemModelTester>	m_tester;
};

// The cases run in order on row 0, each starting from the state the previous one left. Trace: AW
// 6, AF 4; window area 12 exceeds the total 10, so AF 12, AW 0; area 10 is below AF 12, so AF is
// cut to 10; window area 3 keeps the total 10, so AW 7; window id 0 moves AF 3 to the wall, so AW
// 10, AF 0.
TEST_F(ConstructionTableTest, SetDataCases) {
	struct Case { int col; QVariant value; bool accepted; double AW; double AF; };
	const Case cases[] = {
		{ M::ColWindowArea, 12.0, true, 0, 12 },	// beyond the total: the total grows
		{ M::ColWindowArea, 12.0, false, 0, 12 },	// unchanged
		{ M::ColArea, 10.0, true, 0, 10 },			// below the window area
		{ M::ColWindowArea, 3.0, true, 7, 3 },		// total kept
		{ M::ColArea, 10.0, false, 7, 3 },			// unchanged
		{ M::ColWindow, 0u, true, 10, 0 },			// no window: its area goes to the wall
	};
	for (const Case & c : cases) {
		// A fresh spy per case counts only the signals of this one setData.
		QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
		EXPECT_EQ(c.accepted, set(0, c.col, c.value)) << c.col;
		// An accepted edit emits exactly one dataChanged; a refused one emits none.
		EXPECT_EQ(c.accepted ? 1 : 0, changed.count()) << c.col;
		EXPECT_DOUBLE_EQ(c.AW, m_room.m_constructions[0].m_AW) << c.col;
		EXPECT_DOUBLE_EQ(c.AF, m_room.m_constructions[0].m_AF) << c.col;
	}
	// switching to inside drops the window area
	m_room.m_constructions[1].m_AF = 4;
	// Written straight into the room, bypassing the model. After the kind change the area shows
	// 6.00: the window's 4 is dropped, not added to the wall as with window id 0 above.
	m_room.m_constructions[1].m_AW = 6;
	EXPECT_TRUE(set(1, M::ColKind, 1u));
	EXPECT_EQ("6.00", text(1, M::ColArea));
	// An inside row has no orientation, so DisplayRole returns an invalid variant.
	EXPECT_FALSE(m_model->index(1, M::ColOrientation).data().isValid());
	// For this row Rse is read-only while Rsi stays editable.
	EXPECT_FALSE(m_model->flags(m_model->index(1, M::ColRse)) & Qt::ItemIsEditable);
	EXPECT_TRUE(m_model->flags(m_model->index(1, M::ColRsi)) & Qt::ItemIsEditable);
	// Only EditRole writes; any other role is refused even with a valid value.
	EXPECT_FALSE(m_model->setData(m_model->index(0, M::ColRse), 0.1, Qt::DisplayRole));
}

// Orientation text is the angle plus its compass sector. Typed angles are stored normalised into
// 0..360: -90 becomes 270, 400 becomes 40, 360 becomes 0, and 720 also gives 0, which equals the
// stored value and is refused. Inclination names appear only for 0, 45 and 90; 30 shows the bare
// number.
TEST_F(ConstructionTableTest, ValueColumnsAndTheirTexts) {
	struct Case { int col; QVariant value; bool accepted; QString shown; };
	// Expected names are taken from the database so the test does not depend on their wording.
	const QString shading = m_db.shadingType(10002)->name();
	const QString window = m_db.windowType(10001)->name();
	const Case cases[] = {
		{ M::ColOrientation, 22.5, true, "22.5 - North-East" },
		{ M::ColOrientation, 22.5, false, "22.5 - North-East" },
		{ M::ColOrientation, -90.0, true, "270 - West" },			// stored as the compass reads it
		{ M::ColOrientation, 337.5, true, "337.5 - North" },		// the top of the last sector wraps
		{ M::ColOrientation, 400.0, true, "40 - North-East" },
		{ M::ColOrientation, 360.0, true, "0 - North" },
		{ M::ColOrientation, 720.0, false, "0 - North" },			// the same angle
		{ M::ColOrientation, 180.0, true, "180 - South" },
		{ M::ColInclination, 45.0, true, "45 - Tilted" },
		{ M::ColInclination, 30.0, true, "30" },
		{ M::ColInclination, 0.0, true, " 0 - Horizontal" },
		{ M::ColInclination, 90.0, true, "90 - Vertical" },
		{ M::ColAbsorption, 0.6, true, "0.60" },
		{ M::ColRse, 0.05, true, "0.050" },
		{ M::ColRse, 0.05, false, "0.050" },
		{ M::ColRsi, 0.125, true, "0.125" },
		{ M::ColShading, 10002u, true, shading },
		{ M::ColShading, 10002u, false, shading },
		{ M::ColShading, 77u, true, "<unknown shading type>" },
		{ M::ColWindow, 10001u, true, window },
		{ M::ColWindow, 88u, true, "<unknown window type>" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::to_string(c.col) + " " + c.value.toString().toStdString());
		QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
		EXPECT_EQ(c.accepted, set(0, c.col, c.value));
		// ASSERT so changed[0] is never read when no signal came.
		ASSERT_EQ(c.accepted ? 1 : 0, changed.count());
		if (c.accepted) {
			// The signal covers the whole row, from column 0 to the last, since one edit can
			// change other cells too, such as area and window area.
			EXPECT_EQ(m_model->index(0, 0), changed[0][0].toModelIndex());
			EXPECT_EQ(m_model->index(0, M::NumColumns - 1), changed[0][1].toModelIndex());
		}
		// The expected stored value goes through the model's own normalisation for orientation,
		// e.g. -90 gives 270; other columns store the value as given.
		const double stored = c.col == M::ColOrientation ? M::normalisedOrientation(c.value.toDouble()) : c.value.toDouble();
		// EditRole returns the raw stored number, not the formatted text.
		EXPECT_EQ(stored, m_model->index(0, c.col).data(Qt::EditRole).toDouble());
		EXPECT_EQ(c.shown, text(0, c.col));
	}
	// an angle outside 0..360 from a file is shown as it is, with its sector
	for (const auto & c : { std::make_pair(400.0, "400 - North-East"), std::make_pair(-90.0, "-90 - West"),
							std::make_pair(-0.0001, "-0.0001 - North") }) {
		// Values set directly in the room are not normalised; the text shows the raw angle with
		// the sector of its wrapped value, e.g. 400 gets North-East like 40.
		m_room.m_constructions[1].m_orientation = c.first;
		EXPECT_EQ(QString(c.second), text(1, M::ColOrientation));
	}
	// In double arithmetic -1e-20 + 360 rounds to exactly 360, so these inputs check that the
	// result still stays below a full turn.
	for (double o : { -1e-20, -360.0, 359.9999 })
		EXPECT_LT(M::normalisedOrientation(o), 360) << o;
	// State after the last case of each column: unknown window id 88 is stored as given,
	// orientation is 180.
	EXPECT_EQ(0.6, m_room.m_constructions[0].m_ad);
	EXPECT_EQ(0.05, m_room.m_constructions[0].m_R_ue);
	EXPECT_EQ(0.125, m_room.m_constructions[0].m_R_ui);
	EXPECT_EQ(180.0, m_room.m_constructions[0].m_orientation);
	EXPECT_EQ(88u, m_room.m_constructions[0].m_windowId);
}

// Each string holds one character per column in column order, built by the loop below from
// isCellActive and the editable flag.
TEST_F(ConstructionTableTest, ActiveCellsPerKind) {
	// A active without editing (id, icon), E editable, . empty
	struct Case { const char * what; int kind; unsigned int id; unsigned int window; const char * cells; };
	const Case cases[] = {
		{ "outside with window", RM::RoomConstruction::Outside, 1, 1, "AAEEEEEEEEEEE." },
		{ "outside without window", RM::RoomConstruction::Outside, 1, 0, "AAEEEEEE..EEE." },
		{ "inside", RM::RoomConstruction::Inside, 1, 0, "AAEEE.......E." },
		{ "fixed temperature", RM::RoomConstruction::FixedTemperature, 1, 0, "AAEEE......EEE" },
		{ "no construction type", RM::RoomConstruction::Outside, 0, 1, "..E..........." },
		{ "construction type not in the database", RM::RoomConstruction::Outside, 999, 1, "AAE..........." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		// Row 1 is changed in place across cases, so each case sets all three fields its result
		// depends on.
		RM::RoomConstruction & rc = m_room.m_constructions[1];
		rc.m_type = c.kind;
		rc.m_constructionId = c.id;
		rc.m_windowId = c.window;
		QString cells;
		for (int col = 0; col < M::NumColumns; ++col) {
			const QModelIndex idx = m_model->index(1, col);
			// Inactivity is checked first, so an inactive cell counts as '.' whatever its flags
			// say.
			cells += !m_model->isCellActive(idx) ? '.' : (m_model->flags(idx) & Qt::ItemIsEditable) ? 'E' : 'A';
			if (!m_model->isCellActive(idx)) {
				// An inactive cell must not show any text.
				EXPECT_FALSE(idx.data().isValid()) << col;
			}
		}
		EXPECT_EQ(QString(c.cells), cells);
	}
	// an unknown construction type shows the row's id and the missing id, with a warning
	EXPECT_EQ("1", text(1, M::ColId));
	// Row 1 still holds the last case, id 999. The display shows a placeholder with the missing
	// id, while EditRole keeps returning 999, so the stored id is not lost.
	EXPECT_EQ("<unknown construction type> [999]", text(1, M::ColConstruction));
	EXPECT_EQ(999u, m_model->index(1, M::ColConstruction).data(Qt::EditRole).toUInt());
	// Both the validity column and the construction column carry the warning icon and the tooltip
	// naming the id.
	for (int col : { int(M::ColValid), int(M::ColConstruction) }) {
		const QModelIndex idx = m_model->index(1, col);
		EXPECT_TRUE(idx.data(Qt::DecorationRole).canConvert<QIcon>()) << col;
		EXPECT_TRUE(idx.data(Qt::ToolTipRole).toString().contains("999 is not in the database")) << col;
	}
	// the empty rows offer the construction type only
	EXPECT_EQ(RM::Database::noConstructionText(), text(5, M::ColConstruction));
	EXPECT_EQ(Qt::ItemIsEnabled, m_model->flags(m_model->index(5, M::ColKind)));
}

// Row 0 starts valid (window id 1 exists), so it has no tooltip. The index is taken once; because
// data is read from the room at each call, changing the window id to 88 is seen without a model
// reset.
TEST_F(ConstructionTableTest, ValidityIconAndHeaders) {
	const QModelIndex icon = m_model->index(0, M::ColValid);
	EXPECT_FALSE(icon.data(Qt::ToolTipRole).isValid());
	m_room.m_constructions[0].m_windowId = 88;
	EXPECT_EQ("Unknown or undefined window type. Please select a different window for this construction!",
			  icon.data(Qt::ToolTipRole).toString());
	EXPECT_TRUE(icon.data(Qt::DecorationRole).canConvert<QIcon>());
	EXPECT_EQ("Area [m2]", m_model->headerData(M::ColArea, Qt::Horizontal, Qt::DisplayRole).toString());
	EXPECT_TRUE(m_model->headerData(M::ColArea, Qt::Vertical, Qt::ToolTipRole).toString().contains("including the windows"));
	EXPECT_FALSE(m_model->headerData(M::ColValid, Qt::Horizontal, Qt::DisplayRole).isValid());
	// Numeric columns are right aligned; the kind column gives no alignment, leaving the view
	// default.
	EXPECT_EQ(int(Qt::AlignRight | Qt::AlignVCenter), m_model->index(0, M::ColRse).data(Qt::TextAlignmentRole).toInt());
	EXPECT_FALSE(m_model->index(0, M::ColKind).data(Qt::TextAlignmentRole).isValid());
}

// Thirty rows are shown while three are stored. Setting row 10 fills elements 3..9 with defaults
// (id 0) and stores row 10, giving 11 elements, but the row count stays 30, so no rowsInserted.
// Only an edit in the last row, 29, brings 30 elements and appends row 30.
TEST_F(ConstructionTableTest, RowCountAndAppending) {
	EXPECT_EQ(30, m_model->rowCount());
	QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
	EXPECT_TRUE(set(10, M::ColConstruction, 1u));
	EXPECT_EQ(11u, m_room.m_constructions.size());
	EXPECT_EQ(0u, m_room.m_constructions[9].m_constructionId);
	EXPECT_EQ(0, inserted.count());
	// An empty row already has no construction type, so setting 0 changes nothing and is refused.
	EXPECT_FALSE(set(20, M::ColConstruction, 0u));
	EXPECT_TRUE(set(29, M::ColConstruction, 1u));
	ASSERT_EQ(1, inserted.count());
	// Argument 1 of rowsInserted is the first inserted row, here the new row 30.
	EXPECT_EQ(30, inserted[0][1].toInt());
	EXPECT_EQ(31, m_model->rowCount());
	// clearing keeps the element
	EXPECT_TRUE(set(0, M::ColConstruction, 0u));
	// Clearing sets the id to 0 but keeps the element: 30 stored, 31 rows.
	EXPECT_EQ(31u, m_room.m_constructions.size() + 1);
	EXPECT_EQ(RM::Database::noConstructionText(), text(0, M::ColConstruction));
}

TEST_F(ConstructionTableTest, OppositeTemperature) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	{
		// The scope closes the file at once; an empty file beside the project path is enough to
		// count as existing.
		QFile f(dir.path() + "/zone.ccd");
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	}
	// Only the folder of this path matters: relative names are resolved against it, and the
	// project file itself is never written.
	m_room.m_projectFilePath = dir.path() + "/project.rmxml";
	RM::RoomConstruction & rc = m_room.m_constructions[2];
	rc.m_type = RM::RoomConstruction::FixedTemperature;
	// %1 is the text as typed, %2 the path looked for.
	const QString message = "'%1' is neither a temperature nor an existing climate data file (looked for '%2').";
	struct Case {
		QString		text;
		bool		german;
		bool		accepted;
		double		zoneT;		// stored afterwards
		QString		file;		// stored afterwards
		QString		boxPath;	// path in the refusal, none when empty
	};
	const Case cases[] = {
		{ "21.5", false, true, 294.65, "", "" },
		{ "21.5", false, false, 294.65, "", "" },		// unchanged
		{ "zone.ccd", false, true, 294.65, "zone.ccd", "" },	// beside the project: stored as entered
		{ "zone.ccd", false, true, 294.65, "zone.ccd", "" },
		{ "21,5", true, true, 294.65, "", "" },			// the same number clears the file
		{ "12.5", true, true, 285.65, "", "" },			// German with '.' as decimal point
		{ "1.000", true, false, 285.65, "", "ambiguous" },	// a thousands group or a decimal point
		{ "-3,25", true, true, 269.9, "", "" },
		{ "nan", false, false, 269.9, "", dir.path() + "/nan" },	// no number: a failing path
		{ "inf", false, false, 269.9, "", dir.path() + "/inf" },
		{ "missing.ccd", false, false, 269.9, "", dir.path() + "/missing.ccd" },
		{ "/no/such/file", false, false, 269.9, "", "/no/such/file" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text.toStdString());
		// The locale decides whether ',' or '.' is the decimal point for this one case.
		GuiTest::ScopedLocale locale(c.german ? QLocale::German : QLocale::C);
		// the editor shows the reason; the model opens no box
		const QString refusal = m_model->oppositeTemperatureRefusal(c.text);
		// The driver records every modal dialog opened while it lives; an empty m_seen means none
		// appeared.
		GuiTest::ModalDialogDriver driver;
		EXPECT_EQ(c.accepted, set(2, M::ColOppositeT, c.text));
		// EXPECT_NEAR, since the kelvin conversion of -3.25 is not exact in binary.
		EXPECT_NEAR(c.zoneT, rc.m_zoneT, 1e-9);
		EXPECT_EQ(c.file.toStdString(), rc.m_zoneTCCD.str());
		EXPECT_TRUE(driver.m_seen.empty());
		if (c.boxPath.isEmpty())
			EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
		else if (c.boxPath == "ambiguous")
			EXPECT_TRUE(refusal.startsWith("Ambiguous number '1.000'")) << refusal.toStdString();
		else
			EXPECT_EQ(message.arg(c.text, c.boxPath), refusal);
	}
	// a file is shown as entered, a temperature in the current locale
	rc.m_zoneTCCD = BVX::Path("zone.ccd");
	EXPECT_EQ("zone.ccd", text(2, M::ColOppositeT));
	// Without a file the temperature shows again, formatted in the current locale: 269.9 - 273.15
	// gives "-3,25" in German.
	rc.m_zoneTCCD = BVX::Path();
	GuiTest::ScopedLocale german(QLocale::German);
	EXPECT_EQ("-3,25", text(2, M::ColOppositeT));
}

// The orientation editor is an editable combo box; setModelData takes its edit text, so a typed
// value counts without Return.
TEST_F(ConstructionTableTest, AngleEditorsTakeTheText) {
	ConstructionTableDelegate delegate(nullptr, &m_db);
	QWidget parent;
	const QModelIndex idx = m_model->index(0, M::ColOrientation);
	std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), idx));
	QComboBox * combo = qobject_cast<QComboBox *>(editor.get());
	ASSERT_NE(nullptr, combo);
	// typed and left without Return
	combo->setEditText("22.5");
	delegate.setModelData(combo, m_model.get(), idx);
	EXPECT_DOUBLE_EQ(22.5, m_room.m_constructions[0].m_orientation);
	// opened and left: stays
	delegate.setEditorData(combo, idx);
	delegate.setModelData(combo, m_model.get(), idx);
	EXPECT_DOUBLE_EQ(22.5, m_room.m_constructions[0].m_orientation);
	// Texts that are no finite number leave the stored angle as it was.
	for (const char * bad : { "abc", "nan", "inf" }) {
		combo->setEditText(bad);
		delegate.setModelData(combo, m_model.get(), idx);
		EXPECT_DOUBLE_EQ(22.5, m_room.m_constructions[0].m_orientation) << bad;
	}
	// In German both ',' and '.' are read as the decimal point.
	GuiTest::ScopedLocale german(QLocale::German);
	combo->setEditText("30,5");
	delegate.setModelData(combo, m_model.get(), idx);
	EXPECT_DOUBLE_EQ(30.5, m_room.m_constructions[0].m_orientation);
	combo->setEditText("45.5");
	delegate.setModelData(combo, m_model.get(), idx);
	EXPECT_DOUBLE_EQ(45.5, m_room.m_constructions[0].m_orientation);
}

/*! The table as the page shows it: view, model and delegate, edits typed into the editors. */
class ConstructionTableViewTest : public ConstructionTableTest {
protected:
	// The base SetUp runs first so the model exists before the view gets it. The delegate is
	// parented to the view, which deletes it.
	void SetUp() override {
		ConstructionTableTest::SetUp();
		m_view.reset(new QTableView);
		m_view->setModel(m_model.get());
		m_view->setItemDelegate(new ConstructionTableDelegate(m_view.get(), &m_db));
		m_view->resize(1600, 600);
		m_view->show();
		// Key clicks reach editors only in an active window, so the test waits until the view is
		// active.
		QApplication::setActiveWindow(m_view.get());
		ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
	}
	/*! Opens the cell's editor and returns it. */
	QWidget * open(int row, int col) {
		// a message box may have taken the activation
		QApplication::setActiveWindow(m_view.get());
		const QModelIndex idx = m_model->index(row, col);
		// The current index is set first so edit opens the editor on that cell; processEvents lets
		// the editor take the focus.
		m_view->setCurrentIndex(idx);
		m_view->edit(idx);
		QApplication::processEvents();
		// The focus widget is the editor or its inner widget; it is the view or null when no
		// editor opened.
		return QApplication::focusWidget();
	}
	/*! Replaces the text of the focused editor and leaves it with the key. */
	static void typeAndLeave(QWidget * editor, const QString & text, Qt::Key key) {
		// Ctrl+A selects the whole text so the typed text replaces it.
		QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
		QTest::keyClicks(editor, text);
		QTest::keyClick(editor, key);
		QApplication::processEvents();
	}

	// Members of the derived fixture are destroyed before the base ones, so the view goes before
	// the model it shows.
	std::unique_ptr<QTableView>	m_view;
};

// The typed rows run in order on row 0. Area 12.5 with window area 4 stores AW 8.5; window area 2
// then keeps the total 12.5, so AW becomes 10.5, as checked after the loop.
TEST_F(ConstructionTableViewTest, EachColumnsEditor) {
	RM::RoomConstruction & rc = m_room.m_constructions[0];
	// typed numbers (spin boxes, line edit, editable combo boxes), left with Tab
	struct Typed { int col; const char * text; double RM::RoomConstruction::* member; double stored; };
	const Typed typed[] = {
		{ M::ColArea, "12.5", &RM::RoomConstruction::m_AW, 8.5 },
		{ M::ColWindowArea, "2", &RM::RoomConstruction::m_AF, 2 },
		{ M::ColAbsorption, "0.7", &RM::RoomConstruction::m_ad, 0.7 },
		{ M::ColRse, "0.045", &RM::RoomConstruction::m_R_ue, 0.045 },
		{ M::ColRsi, "0.125", &RM::RoomConstruction::m_R_ui, 0.125 },
		{ M::ColOrientation, "22.5", &RM::RoomConstruction::m_orientation, 22.5 },
		{ M::ColInclination, "60", &RM::RoomConstruction::m_inclination, 60 },
	};
	for (const Typed & c : typed) {
		SCOPED_TRACE(c.col);
		QWidget * editor = open(0, c.col);
		ASSERT_NE(nullptr, editor);
		typeAndLeave(editor, c.text, Qt::Key_Tab);
		EXPECT_DOUBLE_EQ(c.stored, rc.*c.member);
	}
	EXPECT_DOUBLE_EQ(12.5, rc.m_AW + rc.m_AF);

	// choices
	struct Chosen { int col; QVariant data; };
	const Chosen chosen[] = {
		{ M::ColConstruction, 10002u }, { M::ColWindow, 10001u }, { M::ColShading, 10001u },
		{ M::ColKind, int(RM::RoomConstruction::FixedTemperature) },
	};
	for (const Chosen & c : chosen) {
		SCOPED_TRACE(c.col);
		QComboBox * combo = qobject_cast<QComboBox *>(open(0, c.col));
		ASSERT_NE(nullptr, combo);
		// Each choice combo starts with the entry whose data is 0.
		EXPECT_EQ(0, combo->itemData(0).toInt()) << "the none entry first";
		const int item = combo->findData(c.data);
		ASSERT_NE(-1, item);
		combo->setCurrentIndex(item);
		QTest::keyClick(combo, Qt::Key_Tab);
		QApplication::processEvents();
		EXPECT_EQ(c.data.toUInt(), m_model->index(0, c.col).data(Qt::EditRole).toUInt());
	}
	EXPECT_EQ(10002u, rc.m_constructionId);
	EXPECT_EQ(10001u, rc.m_shadingTypeId);
	// Choosing the fixed-temperature kind last removed the window area.
	EXPECT_EQ(0.0, rc.m_AF) << "a fixed-temperature zone has no windows";

	// the opposite temperature of the fixed-temperature zone
	typeAndLeave(open(0, M::ColOppositeT), "18", Qt::Key_Tab);
	// 18 °C stored as 18 + 273.15 = 291.15 K.
	EXPECT_DOUBLE_EQ(291.15, rc.m_zoneT);
}

/*! Names of a zone series typed into the opposite temperature's editor of a project three
	folders deep: each is kept and names the file the system opens for the name as typed; one that
	opens nothing is refused naming where the system looks, and one whose ".." follows a linked
	folder, so that the name kept would open another file, is refused with its text. */
TEST_F(ConstructionTableViewTest, TypedSeriesNamesNameTheFileTheSystemOpens) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	// canonicalFilePath resolves links in the temporary path, so expected paths match what the
	// system resolves.
	const QString root = QFileInfo(tmp.path()).canonicalFilePath();
	// Three folders deep, so names climbing with ".." stay inside the temporary folder.
	const QString folder = root + "/t/p/q";
	ASSERT_TRUE(QDir().mkpath(folder));
	m_room.m_projectFilePath = folder + "/project.rmxml";
	RM::RoomConstruction & rc = m_room.m_constructions[1];
	rc.m_type = RM::RoomConstruction::FixedTemperature;
	// Types the name key by key and confirms with Return; when no editor opens it returns, and the
	// following checks fail.
	const auto typeName = [this](const QString & name) {
		QWidget * editor = open(1, M::ColOppositeT);
		if (editor == nullptr)
			return;
		QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
		GuiTest::typeKeys(editor, name);
		QTest::keyClick(editor, Qt::Key_Return);
		QApplication::processEvents();
	};
	int n = 0;
	for (const GuiTest::RelativeName & c : GuiTest::relativeNames()) {
		SCOPED_TRACE(c.m_name.toStdString());
		// The counter gives each written file its own contents.
		const QString written = GuiTest::writeByName(folder, c.m_name, "TEMPER C\n0 01:00:00 " + QByteArray::number(++n) + "\n");
		ASSERT_FALSE(written.isEmpty());
		// Typing a temperature first clears the file of the previous name, so each name starts
		// with no file stored.
		typeName("20");
		ASSERT_FALSE(rc.m_zoneTCCD.isValid());
		typeName(c.m_name);
		EXPECT_EQ(rc.m_zoneTCCD.str(), c.m_kept.toStdString());
		EXPECT_EQ(text(1, M::ColOppositeT), c.m_kept);
		// The name kept, resolved against the project, must open the very file that was written.
		EXPECT_TRUE(GuiTest::sameFile(QString::fromStdString(m_room.referencedFile(rc.m_zoneTCCD).str()), written));
	}

	struct Refused {
		QString	m_name;
		QString	m_refusal;
	};
	// "lnk" links to root/elsewhere/deep; followed by the system, "lnk/../there.ccd" opens
	// root/elsewhere/there.ccd, while dropping "lnk/.." gives folder/there.ccd. Both files exist
	// with different contents.
	ASSERT_TRUE(QDir().mkpath(root + "/elsewhere/deep"));
	ASSERT_TRUE(QFile::link(root + "/elsewhere/deep", folder + "/lnk"));
	ASSERT_FALSE(GuiTest::writeByName(folder, "lnk/../there.ccd", "TEMPER C\n0 01:00:00 30\n").isEmpty());
	ASSERT_FALSE(GuiTest::writeByName(folder, "there.ccd", "TEMPER C\n0 01:00:00 10\n").isEmpty());
	const Refused refused[] = {
		{ "../../missing.ccd", QString("'../../missing.ccd' is neither a temperature nor an existing climate data file "
									   "(looked for '%1').").arg(root + "/t/missing.ccd") },
		{ "lnk/../there.ccd", "'lnk/../there.ccd' cannot be kept as typed: its '..' follows a linked or missing folder, "
							  "so that the name kept, 'there.ccd', would not open the file the system opens for "
							  "'lnk/../there.ccd'. Type the name without that folder." },
	};
	for (const Refused & r : refused) {
		SCOPED_TRACE(r.m_name.toStdString());
		// The model's refusal is checked directly, then the same name is typed into the editor.
		EXPECT_EQ(m_model->oppositeTemperatureRefusal(r.m_name), r.m_refusal);
		typeName("20");
		typeName(r.m_name);
		// Esc closes the editor still holding the refused name; the "20" typed before stays,
		// 293.15 K.
		QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
		QApplication::processEvents();
		EXPECT_FALSE(rc.m_zoneTCCD.isValid()) << rc.m_zoneTCCD.str();
		EXPECT_DOUBLE_EQ(rc.m_zoneT, 293.15);
	}
}

TEST_F(ConstructionTableViewTest, OrientationKeptWhenLeftWithoutReturn) {
	RM::RoomConstruction & rc = m_room.m_constructions[0];
	// typed and left with Tab
	typeAndLeave(open(0, M::ColOrientation), "22.5", Qt::Key_Tab);
	EXPECT_DOUBLE_EQ(22.5, rc.m_orientation);
	// opened and left with a click elsewhere
	QComboBox * combo = qobject_cast<QComboBox *>(open(0, M::ColOrientation));
	ASSERT_NE(nullptr, combo);
	// The reopened editor shows the stored angle as its text.
	EXPECT_EQ("22.5", combo->currentText());
	const QModelIndex other = m_model->index(2, M::ColArea);
	// The click lands on row 2's area cell and ends the edit without a typed change.
	QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, m_view->visualRect(other).center());
	QApplication::processEvents();
	EXPECT_EQ(nullptr, qobject_cast<QComboBox *>(QApplication::focusWidget()));
	EXPECT_DOUBLE_EQ(22.5, rc.m_orientation);
	// a listed angle through its item; text that is no number changes nothing
	combo = qobject_cast<QComboBox *>(open(0, M::ColOrientation));
	ASSERT_NE(nullptr, combo);
	// Item 2 of the listed angles stores 180.
	combo->setCurrentIndex(2);
	QTest::keyClick(combo, Qt::Key_Tab);
	EXPECT_DOUBLE_EQ(180, rc.m_orientation);
	// "south" is no number, so the stored 180 stays.
	typeAndLeave(open(0, M::ColOrientation), "south", Qt::Key_Return);
	EXPECT_DOUBLE_EQ(180, rc.m_orientation);
	// typed and confirmed with Return, also a value that begins like a listed angle
	typeAndLeave(open(0, M::ColOrientation), "187.5", Qt::Key_Return);
	EXPECT_DOUBLE_EQ(187.5, rc.m_orientation);
	typeAndLeave(open(0, M::ColInclination), "9", Qt::Key_Return);
	EXPECT_DOUBLE_EQ(9, rc.m_inclination);
	// an angle beyond a turn is stored as the compass reads it
	typeAndLeave(open(0, M::ColOrientation), "400", Qt::Key_Tab);
	EXPECT_DOUBLE_EQ(40, rc.m_orientation);
	EXPECT_EQ("40 - North-East", text(0, M::ColOrientation));
	// the inclination likewise
	typeAndLeave(open(0, M::ColInclination), "22.5", Qt::Key_Tab);
	EXPECT_DOUBLE_EQ(22.5, rc.m_inclination);
}

// Values with more decimals than the default format; each editor must show the full stored value
// and leave every field of every row unchanged, whichever way it is left.
TEST_F(ConstructionTableViewTest, CellsOpenedAndLeftWithoutTypingKeepTheStoredValues) {
	RM::RoomConstruction & rc = m_room.m_constructions[0];
	rc.m_AW = 12.345;
	rc.m_AF = 0;
	rc.m_windowId = 1;
	rc.m_R_ue = 0.0434;
	rc.m_R_ui = 0.13;
	rc.m_ad = 0.655;
	rc.m_orientation = 187.25;
	rc.m_inclination = 87.5;
	m_room.m_constructions[1].m_type = RM::RoomConstruction::FixedTemperature;
	// 18.125 °C in kelvin; the editor shows it back as 18.125.
	m_room.m_constructions[1].m_zoneT = 273.15 + 18.125;
	// The combo of an unknown id must not replace it when opened and left.
	m_room.m_constructions[2].m_constructionId = 999;		// not in the database
	const std::vector<RM::RoomConstruction> before = m_room.m_constructions;
	struct Cell { int row; int col; const char * shown; };
	const Cell cells[] = {
		{ 0, M::ColArea, "12.345" }, { 0, M::ColWindowArea, "0.00" }, { 0, M::ColAbsorption, "0.655" },
		{ 0, M::ColRse, "0.0434" }, { 0, M::ColRsi, "0.130" }, { 0, M::ColOrientation, "187.25" },
		{ 0, M::ColInclination, "87.5" }, { 0, M::ColConstruction, nullptr }, { 0, M::ColKind, nullptr },
		{ 0, M::ColWindow, nullptr }, { 0, M::ColShading, nullptr },
		{ 1, M::ColOppositeT, "18.125" }, { 2, M::ColConstruction, nullptr },
	};
	// Row 20 is an empty row; clicking there leaves the edited cell.
	const QPoint elsewhere = m_view->visualRect(m_model->index(20, M::ColArea)).center();
	// Key_unknown marks the mouse click on the empty row.
	for (Qt::Key leave : { Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Return, Qt::Key_unknown }) {
		for (const Cell & c : cells) {
			SCOPED_TRACE(std::to_string(c.col) + " left with " + std::to_string(leave));
			QWidget * editor = open(c.row, c.col);
			ASSERT_NE(nullptr, editor);
			// The editor must really open, not leave the focus on the view.
			ASSERT_NE(m_view.get(), editor);
			if (c.shown != nullptr) {
				// The text sits in an inner line edit for spin and combo boxes, or in the editor
				// itself.
				QLineEdit * line = editor->findChild<QLineEdit *>();
				if (line == nullptr)
					line = qobject_cast<QLineEdit *>(editor);
				ASSERT_NE(nullptr, line);
				EXPECT_EQ(QString(c.shown), line->text());
			}
			if (leave == Qt::Key_unknown)
				QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, elsewhere);
			else
				QTest::keyClick(editor, leave);
			QApplication::processEvents();
			// Every field of every row is compared, since one cell's commit can change other
			// cells.
			for (size_t r = 0; r < before.size(); ++r) {
				const RM::RoomConstruction & a = before[r];
				const RM::RoomConstruction & b = m_room.m_constructions[r];
				EXPECT_EQ(a.m_AW, b.m_AW); EXPECT_EQ(a.m_AF, b.m_AF); EXPECT_EQ(a.m_ad, b.m_ad);
				EXPECT_EQ(a.m_R_ue, b.m_R_ue); EXPECT_EQ(a.m_R_ui, b.m_R_ui); EXPECT_EQ(a.m_zoneT, b.m_zoneT);
				EXPECT_EQ(a.m_orientation, b.m_orientation); EXPECT_EQ(a.m_inclination, b.m_inclination);
				EXPECT_EQ(a.m_constructionId, b.m_constructionId); EXPECT_EQ(a.m_windowId, b.m_windowId);
				EXPECT_EQ(a.m_shadingTypeId, b.m_shadingTypeId); EXPECT_EQ(a.m_type, b.m_type);
			}
		}
	}
	// a number typed in German with '.' is read like everywhere else
	GuiTest::ScopedLocale german(QLocale::German);
	// In German "0.05" is still read as 0.05, not 5.
	typeAndLeave(open(0, M::ColRse), "0.05", Qt::Key_Tab);
	EXPECT_DOUBLE_EQ(0.05, rc.m_R_ue);
	typeAndLeave(open(0, M::ColAbsorption), "0,5", Qt::Key_Tab);
	EXPECT_DOUBLE_EQ(0.5, rc.m_ad);
	typeAndLeave(open(1, M::ColOppositeT), "12.5", Qt::Key_Tab);
	EXPECT_DOUBLE_EQ(273.15 + 12.5, m_room.m_constructions[1].m_zoneT);
}

// "nan" is refused with both Return and Tab: the editor keeps the focus with the reason as
// tooltip, no dialog opens, and Esc closes it before the next key.
TEST_F(ConstructionTableViewTest, RefusedFileKeepsTheEditorOpenWithItsReasonAndNoBox) {
	m_room.m_constructions[2].m_type = RM::RoomConstruction::FixedTemperature;
	const RM::RoomConstruction before = m_room.m_constructions[2];
	for (Qt::Key key : { Qt::Key_Return, Qt::Key_Tab }) {
		GuiTest::ModalDialogDriver driver;
		QWidget * editor = open(2, M::ColOppositeT);
		typeAndLeave(editor, "nan", key);
		// The wait gives a queued dialog time to appear.
		QTest::qWait(100);
		EXPECT_TRUE(driver.m_seen.empty()) << key;
		EXPECT_EQ(QApplication::focusWidget(), editor) << key;
		EXPECT_TRUE(editor->toolTip().startsWith("'nan' is neither a temperature")) << editor->toolTip().toStdString();
		EXPECT_EQ(before.m_zoneT, m_room.m_constructions[2].m_zoneT);
		EXPECT_FALSE(m_room.m_constructions[2].m_zoneTCCD.isValid());
		QTest::keyClick(editor, Qt::Key_Escape);
		QApplication::processEvents();
	}
}

// Row 29 is the last shown row; choosing a type there stores 30 elements and appends an empty row
// 30.
TEST_F(ConstructionTableViewTest, ChoosingATypeInTheLastRowShowsANewRow) {
	QComboBox * combo = qobject_cast<QComboBox *>(open(29, M::ColConstruction));
	ASSERT_NE(nullptr, combo);
	combo->setCurrentIndex(combo->findData(1u));
	QTest::keyClick(combo, Qt::Key_Tab);
	QApplication::processEvents();
	EXPECT_EQ(30u, m_room.m_constructions.size());
	EXPECT_EQ(31, m_view->model()->rowCount());
	EXPECT_EQ(RM::Database::noConstructionText(), text(30, M::ColConstruction));
	// the view was told about the new row
	EXPECT_EQ(31, m_view->verticalHeader()->count());
	// The new row is laid out below row 29.
	EXPECT_GT(m_view->rowViewportPosition(30), m_view->rowViewportPosition(29));
}

} // namespace
