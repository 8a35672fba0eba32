// Database table models, the sort proxy and the built-in row delegate on an in-memory database.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>

#include "ConstructionDBModel.h"
#include "DBModelDelegate.h"
#include "DBModelSortProxy.h"
#include "DatabaseTestFixture.h"
#include "GuiTestHarness.h"
#include "MaterialDBModel.h"
#include "ShadingDBModel.h"
#include "WindowDBModel.h"

namespace {

// Each test gets a fresh fixture: the filled test database, the four table models on it and a sort
// proxy over the material model. All of them are children of m_parent. Because m_parent is
// declared after m_db, it is destroyed first, so the models and testers go away before the
// database they were given a pointer to.
class DatabaseModelsTest : public ::testing::Test {
protected:
	// m_locale is the first member, so the English locale is in force before any model formats a
	// cell, and it stays in force until every other member is gone.
	DatabaseModelsTest() :
		m_locale(QLocale::English)
	{
		GuiTest::fillTestDatabase(m_db);
		// The order here must match the ModelNo enum (Con, Mat, Sha, Win), because every test
		// indexes m_models with those values.
		m_models = { new ConstructionDBModel(&m_parent, &m_db), new MaterialDBModel(&m_parent, &m_db),
					 new ShadingDBModel(&m_parent, &m_db), new WindowDBModel(&m_parent, &m_db) };
		m_proxy = new DBModelSortProxy(&m_parent);
		m_proxy->setSourceModel(m_models[1]);
		// The numeric columns 0, 4, 5 and 6 of the material table are Id, rho, cT and lambda, as
		// the Headers test lists them. Every other column sorts as text.
		m_proxy->setNumericColumns({0, 4, 5, 6});
		// Each tester runs in Fatal mode, so any breach of the item-model contract during a test
		// aborts the run instead of just logging it. The testers are parented to m_parent, so they
		// live exactly as long as the models they watch.
		for (QAbstractItemModel * m : {static_cast<QAbstractItemModel *>(m_proxy), static_cast<QAbstractItemModel *>(m_models[0]),
				static_cast<QAbstractItemModel *>(m_models[1]), static_cast<QAbstractItemModel *>(m_models[2]),
				static_cast<QAbstractItemModel *>(m_models[3])})
			new QAbstractItemModelTester(m, QAbstractItemModelTester::FailureReportingMode::Fatal, &m_parent);
	}

	/*! Ids in the proxy's row order. */
	std::vector<unsigned int> proxyIds() const {
		// UserRole on column 0 carries the item id, so the result is the sequence of ids in the
		// proxy's current sort order.
		std::vector<unsigned int> ids;
		for (int r = 0; r < m_proxy->rowCount(); ++r)
			ids.push_back(m_proxy->index(r, 0).data(Qt::UserRole).toUInt());
		return ids;
	}

	GuiTest::ScopedLocale			m_locale;
	RM::Database					m_db;
	QObject							m_parent;
	// The vector does not own the models; m_parent deletes them.
	std::vector<DBTableModel *>		m_models;
	DBModelSortProxy *				m_proxy;
};

// The values 0 to 3 double as indices into m_models and as the model numbers printed in trace
// messages.
enum ModelNo { Con, Mat, Sha, Win };

TEST_F(DatabaseModelsTest, CellsAlignmentIconsAndRoles) {
	// An invalid expected QVariant means the role must yield nothing. A string expectation is
	// compared as text, so a number formatted for display matches. Anything else must equal the
	// returned QVariant exactly.
	struct Case { ModelNo m; int row; int col; int role; QVariant expected; };
	const QVariant none;
	const QVariant right(int(Qt::AlignRight | Qt::AlignVCenter));
	// Material rows come in id order (5, 7, 10001, 10002), so row 0 is the built-in Brick with id
	// 5 and row 4 lies past the end. For the empty construction type, 1/0.17 = 5.88235 is shown
	// with three decimals as "5.882". UserRole + 1 is true for built-in row 0 and false for user
	// rows.
	const Case cases[] = {
		// construction types: no layers give 1/0.17; a missing material gives "---" and the error icon
		{Con, 0, 0, Qt::DisplayRole, 1u}, {Con, 0, 2, Qt::DisplayRole, "Empty"}, {Con, 0, 3, Qt::DisplayRole, "0"},
		{Con, 0, 4, Qt::DisplayRole, "5.882"}, {Con, 1, 3, Qt::DisplayRole, "2"}, {Con, 1, 4, Qt::DisplayRole, "---"},
		// 1 / (0.17 + 0.1 / 0.04) = 0.375
		{Con, 2, 4, Qt::DisplayRole, "0.375"},
		{Con, 2, 2, Qt::TextAlignmentRole, none}, {Con, 2, 3, Qt::TextAlignmentRole, right},
		{Con, 1, 1, Qt::DisplayRole, none},
		// materials: w80 and wsat from a three-point isotherm, nothing from two points
		{Mat, 0, 2, Qt::DisplayRole, "Brick"}, {Mat, 0, 4, Qt::DisplayRole, "1800"}, {Mat, 0, 6, Qt::DisplayRole, "0.0351"},
		{Mat, 0, 8, Qt::DisplayRole, "20.0"}, {Mat, 0, 9, Qt::DisplayRole, "300.0"},
		{Mat, 1, 8, Qt::DisplayRole, ""}, {Mat, 1, 9, Qt::DisplayRole, ""},
		{Mat, 3, 3, Qt::DisplayRole, "Miscellaneous"}, {Mat, 3, 3, Qt::TextAlignmentRole, none},
		{Mat, 3, 4, Qt::TextAlignmentRole, right}, {Mat, 3, 9, Qt::TextAlignmentRole, right},
		{Mat, 0, 5, Qt::UserRole, 5u}, {Mat, 0, 5, Qt::UserRole + 1, true}, {Mat, 2, 7, Qt::UserRole + 1, false},
		{Mat, 4, 0, Qt::DisplayRole, none}, {Mat, 0, 0, Qt::ToolTipRole, none},
		// shading factor 1.5 shows, the icon says invalid
		{Sha, 1, 3, Qt::DisplayRole, "1.50"}, {Sha, 2, 3, Qt::DisplayRole, "0.25"}, {Sha, 1, 2, Qt::DisplayRole, "Broken"},
		{Sha, 1, 3, Qt::TextAlignmentRole, right}, {Sha, 1, 0, Qt::UserRole, 10001u},
		{Win, 0, 3, Qt::DisplayRole, "1.80"}, {Win, 0, 4, Qt::DisplayRole, "0.65"}, {Win, 0, 5, Qt::DisplayRole, "0.90"},
		{Win, 1, 2, Qt::DisplayRole, "My window"}, {Win, 1, 0, Qt::UserRole + 1, false},
		{Win, 1, 5, Qt::TextAlignmentRole, right}, {Win, 1, 2, Qt::TextAlignmentRole, none},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << "model " << c.m << " row " << c.row << " col " << c.col << " role " << c.role);
		// A row past the end gives an invalid index, and data() on it returns an invalid QVariant,
		// which the "none" expectation then accepts.
		const QVariant v = m_models[c.m]->index(c.row, c.col).data(c.role);
		if (!c.expected.isValid())
			EXPECT_FALSE(v.isValid());
		else if (c.expected.type() == QVariant::String)
			EXPECT_EQ(v.toString(), c.expected.toString());
		else
			EXPECT_EQ(v, c.expected);
	}

	// validity icons: ok for the empty type, the brick, shading 0.5; error for missing material, shading 1.5
	const QImage ok = QIcon(":/gfx/ok_16x16.png").pixmap(16).toImage();
	// QIcon has no equality operator, so each icon is rendered at 16 pixels and compared as an
	// image. The two asserts make sure the resource was loaded and that the two icons can be told
	// apart at all; otherwise every icon check would pass trivially.
	const QImage error = QIcon(":/gfx/error_16x16.png").pixmap(16).toImage();
	ASSERT_FALSE(ok.isNull());
	ASSERT_NE(ok, error);
	struct IconCase { ModelNo m; int row; const QImage * icon; };
	// The validity icon belongs only to column 1; column 2 of the same row must carry no
	// decoration.
	for (const IconCase & c : {IconCase{Con, 0, &ok}, IconCase{Con, 1, &error}, IconCase{Mat, 0, &ok},
							   IconCase{Sha, 0, &ok}, IconCase{Sha, 1, &error}, IconCase{Win, 0, &ok}}) {
		const QIcon icon = m_models[c.m]->index(c.row, 1).data(Qt::DecorationRole).value<QIcon>();
		EXPECT_EQ(icon.pixmap(16).toImage(), *c.icon) << "model " << c.m << " row " << c.row;
		EXPECT_FALSE(m_models[c.m]->index(c.row, 2).data(Qt::DecorationRole).isValid());
	}
}


TEST_F(DatabaseModelsTest, Headers) {
	// An empty string marks the icon column 1, whose header must be an invalid QVariant rather
	// than an empty text.
	const QStringList expected[] = {
		{"Id", "", "Name", "Layers", "U [W/m2K]"},
		{"Id", "", "Name", "Category", "rho [kg/m3]", "cT [J/kgK]", "lambda [W/mK]", "mu [---]", "w80 [kg/m3]", "wsat [kg/m3]"},
		{"Id", "", "Name", "Shading factor [-]"},
		{"Id", "", "Name", "Uw [W/m²K]", "g [-]", "f [-]"},
	};
	for (int m = 0; m < 4; ++m) {
		ASSERT_EQ(m_models[m]->columnCount(), expected[m].size());
		for (int c = 0; c < expected[m].size(); ++c) {
			const QVariant h = m_models[m]->headerData(c, Qt::Horizontal);
			EXPECT_EQ(h.isValid(), !expected[m][c].isEmpty()) << m << " " << c;
			EXPECT_EQ(h.toString(), expected[m][c]);
			// This fails only when a tool tip exists on some column other than column 3 of the
			// shading table, which is the one header allowed to have one.
			EXPECT_FALSE(m_models[m]->headerData(c, Qt::Horizontal, Qt::ToolTipRole).isValid() && !(m == Sha && c == 3));
		}
		EXPECT_FALSE(m_models[m]->headerData(0, Qt::Vertical).isValid());
	}
	EXPECT_TRUE(m_models[Sha]->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith("Percentage of solar radiation"));
}


TEST_F(DatabaseModelsTest, AddRemoveAndAnnounce) {
	// an imported id kept above the counter: the next new item lands in the middle of the table
	RM::Material imported;
	// With id 10050 already taken, a new material still gets 10003, so new ids do not come from
	// the largest id plus one.
	imported.m_id = 10050;
	m_db.m_materials[10050] = imported;
	// The map was edited behind the model's back, so a reset is needed before the model's row
	// count and its id lookup see the new row.
	m_models[Mat]->resetModel();

	for (ModelNo m : {Con, Mat, Sha, Win}) {
		SCOPED_TRACE(m);
		// The flag is cleared on each pass so that isModified afterwards proves this particular
		// add set it.
		m_db.setModified(false);
		const int rows = m_models[m]->rowCount();
		const QModelIndex added = m_models[m]->addNewItem();
		ASSERT_TRUE(added.isValid());
		EXPECT_EQ(m_models[m]->rowCount(), rows + 1);
		EXPECT_EQ(added.data(Qt::UserRole).toUInt(), 10003u);
		EXPECT_FALSE(added.data(Qt::UserRole + 1).toBool());
		EXPECT_TRUE(m_db.isModified());
		EXPECT_EQ(m_models[m]->indexById(10003), added);
	}
	// Row 4 comes after ids 5, 7, 10001 and 10002 and before the imported 10050, which keeps the
	// rows in ascending id order.
	EXPECT_EQ(m_models[Mat]->indexById(10003).row(), 4); // before 10050
	EXPECT_EQ(m_db.material(10003)->name(), "<new material>");
	EXPECT_EQ(m_db.constructionType(10003)->name(), "<new construction type>");
	EXPECT_EQ(m_db.shadingType(10003)->m_z, 0.1);

	// invalid index and built-in rows are refused, a user row goes
	EXPECT_FALSE(m_models[Mat]->removeItem(QModelIndex()));
	// Row 0 is the built-in id 5, and the removal is refused whichever column of that row the
	// index points at.
	EXPECT_FALSE(m_models[Mat]->removeItem(m_models[Mat]->index(0, 3)));
	EXPECT_NE(m_db.material(5), nullptr);
	EXPECT_TRUE(m_models[Mat]->removeItem(m_models[Mat]->indexById(10001)));
	EXPECT_EQ(m_db.material(10001), nullptr);
	EXPECT_FALSE(m_models[Mat]->indexById(10001).isValid());

	// announced rows: one signal over the whole row; unknown ids are ignored
	int announced = 0;
	// The lambda is connected with m_parent as context, so it is disconnected when the fixture
	// ends. It checks that one signal spans columns 0 through 3 of row 1, where id 10001 sits.
	QObject::connect(m_models[Sha], &QAbstractItemModel::dataChanged, &m_parent,
		[&](const QModelIndex & tl, const QModelIndex & br) {
			++announced;
			EXPECT_EQ(tl, m_models[Sha]->index(1, 0));
			EXPECT_EQ(br, m_models[Sha]->index(1, 3));
		});
	m_models[Sha]->setItemModified(10001);
	// 4711 matches no row, so it must emit nothing and leave the count at one.
	m_models[Sha]->setItemModified(4711);
	EXPECT_EQ(announced, 1);

	// Emptying the map and resetting must leave zero rows, and a former id must then give an
	// invalid index.
	m_db.m_shadingTypes.clear();
	m_models[Sha]->resetModel();
	EXPECT_EQ(m_models[Sha]->rowCount(), 0);
	EXPECT_FALSE(m_models[Sha]->indexById(1).isValid());
}


TEST_F(DatabaseModelsTest, SortByNumberTiesByNameThenId) {
	for (QLocale::Language lang : {QLocale::English, QLocale::German}) {
		// The expected orders are identical in both languages, so number parsing has to follow the
		// locale the cells are formatted in.
		GuiTest::ScopedLocale loc(lang);
		SCOPED_TRACE(lang);
		// The model is reset after the locale changes, so the sort runs on cells produced under
		// the new locale.
		m_models[Mat]->resetModel();
		m_proxy->sort(4, Qt::AscendingOrder); // rho: 950, then three of 1800 by name Alpha, Beta, Brick
		EXPECT_EQ(proxyIds(), (std::vector<unsigned int>{7, 10002, 10001, 5}));
		// Descending order reverses the whole sequence, the name ties included: Brick, Beta,
		// Alpha, then the 950 row.
		m_proxy->sort(4, Qt::DescendingOrder);
		EXPECT_EQ(proxyIds(), (std::vector<unsigned int>{5, 10001, 10002, 7}));
		m_proxy->sort(6, Qt::AscendingOrder); // lambda 0.0351 < 0.0400 < 0.2 < 0.5
		EXPECT_EQ(proxyIds(), (std::vector<unsigned int>{5, 10002, 7, 10001}));
	}
	// equal names sort by id
	m_db.m_materials[10001].setEncodedName("en:Alpha");
	m_models[Mat]->resetModel();
	m_proxy->sort(2, Qt::AscendingOrder);
	EXPECT_EQ(proxyIds(), (std::vector<unsigned int>{7, 10001, 10002, 5})); // Aerated, Alpha, Alpha, Brick
}


TEST_F(DatabaseModelsTest, UnparsableCellsFirstAndComparedAsText) {
	// numbers as the table shows them, in the German locale: decimal comma, no group separator
	GuiTest::ScopedLocale loc(QLocale::German);
	// Column 0 holds the id, column 1 the value to sort and column 2 the name that breaks ties.
	QStandardItemModel table(0, 3);
	const char * const rows[][3] = {
		{"1", "x", "b"}, {"2", "1800,5", "a"}, {"3", "950", "c"}, {"4", "abc", "d"}, {"5", "1.800", "e"}, {"6", "950", "a"},
	};
	for (const auto & r : rows) {
		QList<QStandardItem *> items;
		for (const char * t : r)
			items << new QStandardItem(QString(t));
		// Replacing the text with an unsigned number makes column 0 of the proxy return the id as
		// a value, which the loop below reads back as text.
		items[0]->setData(QString(r[0]).toUInt(), Qt::DisplayRole);
		table.appendRow(items);
	}
	// The table is declared before the proxy, so the proxy is destroyed first and never outlives
	// its source.
	DBModelSortProxy proxy(nullptr);
	proxy.setSourceModel(&table);
	proxy.setNumericColumns({1});
	// Sorting uses the default ascending order. "1800,5" parses as 1800.5 under the German locale,
	// so it lands last, after the two 950 rows, which fall back to their names a then c.
	proxy.sort(1);
	QStringList order;
	for (int r = 0; r < proxy.rowCount(); ++r)
		order << proxy.index(r, 0).data().toString();
	// "1.800" (group separator refused), "abc" and "x" do not parse: first, as text; 950 tie by name
	EXPECT_EQ(order, QStringList({"5", "4", "1", "6", "3", "2"}));
}


TEST_F(DatabaseModelsTest, BuiltinRowsPaintedYellowWithDarkRedText) {
	QTableView view;
	view.setAlternatingRowColors(true);
	view.setModel(m_models[Sha]);
	view.setItemDelegate(new DBModelDelegate(&view));
	view.resize(500, 200);
	// built-in rows on both kinds of line
	m_db.m_shadingTypes[2] = m_db.m_shadingTypes[1];
	m_db.m_shadingTypes[2].m_id = 2;
	m_models[Sha]->resetModel();
	const QImage img = view.viewport()->grab().toImage();
	const auto pixelAt = [&](int row) {
		const QRect r = view.visualRect(m_models[Sha]->index(row, 3));
		// The sample is taken two pixels inside the top-right corner of the factor cell, away from
		// its text and the grid lines.
		return img.pixelColor(r.right() - 2, r.top() + 2);
	};
	EXPECT_EQ(pixelAt(0), QColor("#fff4b8"));
	EXPECT_EQ(pixelAt(1), QColor("#ffe49d"));
	EXPECT_NE(pixelAt(2), QColor("#fff4b8"));
	EXPECT_NE(pixelAt(2), QColor("#ffe49d"));
	// Row 3 is a user row on an alternate line: its colour must not be the built-in alternate
	// yellow.
	EXPECT_NE(pixelAt(3), QColor("#ffe49d"));
	// text colour of a built-in row: the darkest pixel of its name cell
	const auto darkRed = [&](int row) {
		// The whole name cell is scanned for an exact match with the dark red, because only the
		// glyph pixels carry the text colour.
		const QRect r = view.visualRect(m_models[Sha]->index(row, 2));
		for (int y = r.top(); y <= r.bottom(); ++y)
			for (int x = r.left(); x <= r.right(); ++x)
				if (img.pixelColor(x, y) == QColor("#760000"))
					return true;
		return false;
	};
	EXPECT_TRUE(darkRed(0));
	EXPECT_FALSE(darkRed(2));
}

} // namespace


namespace {

/*! Every way an item fails its validity test gives the error icon a tool tip naming it; a
	valid item has none. */
TEST_F(DatabaseModelsTest, InvalidIconToolTipNamesEveryFailure) {
	// the refusals of the value checks, which the run gives: item, value and range
	struct Case {
		ModelNo model;
		unsigned int id;
		// This mutates the record so that it fails one check. An empty body means the test
		// database already holds the failure, such as material 999 missing from layer 2 or the
		// shading factor 1.5.
		std::function<void(RM::Database &)> breakIt;
		const char * named;
	};
	const Case cases[] = {
		{ Mat, 10001, [](RM::Database & db) { db.m_materials[10001].m_lambda = 0; }, "Thermal conductivity 'lambda' of material 'Beta' (Id 10001) is 0 but must be > 1e-06 and <= 1000!" },
		{ Mat, 10001, [](RM::Database & db) { db.m_materials[10001].m_rho = 0.5; }, "Density 'rho' of material 'Beta' (Id 10001) is 0.5 but must be between 1 and 100000!" },
		{ Mat, 10001, [](RM::Database & db) { db.m_materials[10001].m_cT = 20000; }, "Heat capacity 'cT' of material 'Beta' (Id 10001) is 20000 but must be between 1 and 10000!" },
		{ Mat, 10001, [](RM::Database & db) { db.m_materials[10001].m_HPCM = -1; }, "Phase change enthalpy 'HPCM' of material 'Beta' (Id 10001) is -1 but must be between 0 and 350000!" },
		{ Mat, 10001, [](RM::Database & db) { db.m_materials[10001].m_HPCM = 1000; db.m_materials[10001].m_TPCMLow = 120; }, "Phase change temperature 'TPCMLow' of material 'Beta' (Id 10001) is 120 but must be between 0 and 100!" },
		{ Con, 10001, [](RM::Database &) {}, "Material Id 999 of layer 2 of construction type 'Wall' (Id 10001) is not in the database!" },
		{ Con, 10002, [](RM::Database & db) { db.m_materials[10002].m_rho = 0; }, "Density 'rho' of material 'Alpha' (Id 10002) is 0 but must be between 1 and 100000!" },
		{ Con, 10002, [](RM::Database & db) { db.m_constructions[10002].m_d = {0}; }, "Layer thickness 'd' of construction type 'Slab' (Id 10002) is 0 but must be between 1e-05 and 1e+09!" },
		{ Sha, 10001, [](RM::Database &) {}, "Shading factor 'z' of shading type 'Broken' (Id 10001) is 1.5 but must be between 0 and 1!" },
		{ Win, 10001, [](RM::Database & db) { db.m_windows[10001].m_U = 0; }, "Thermal transmittance 'U' of window type 'My window' (Id 10001) is 0 but must be > 0 and <= 10!" },
		{ Win, 10001, [](RM::Database & db) { db.m_windows[10001].m_g = 1.2; }, "Solar heat gain coefficient 'g' of window type 'My window' (Id 10001) is 1.2 but must be between 0 and 1!" },
		{ Win, 10001, [](RM::Database & db) { db.m_windows[10001].m_f = -0.1; }, "Glass fraction 'f' of window type 'My window' (Id 10001) is -0.1 but must be between 0 and 1!" },
		{ Win, 10001, [](RM::Database & db) { db.m_windows[10001].m_relativeSHGC.setValues({0, 45, 90}, {1, 1.1, 0}); }, "Relative solar heat gain coefficient at 45 Deg of window type 'My window' (Id 10001) is 1.1 but must be between 0 and 1!" },
		{ Win, 10001, [](RM::Database & db) { db.m_windows[10001].m_relativeSHGC.setValues({0, 45, 90}, {0.8, 0.9, 0}); }, "Relative solar heat gain coefficient at 45 Deg of window type 'My window' (Id 10001) is 0.9 but must be between 0 and 0.8!" },
		{ Win, 10001, [](RM::Database & db) { db.m_windows[10001].m_relativeSHGC.setValues({0}, {1}); }, "Relative solar heat gain coefficient of window type 'My window' (Id 10001) needs at least two angles in increasing order!" },
	};
	for (const Case & c : cases) {
		// Each case builds its own database and model, so the breakage from one case never carries
		// over into the next.
		RM::Database db;
		GuiTest::fillTestDatabase(db);
		QObject parent;
		std::unique_ptr<DBTableModel> model;
		switch (c.model) {
			case Con: model.reset(new ConstructionDBModel(&parent, &db)); break;
			case Mat: model.reset(new MaterialDBModel(&parent, &db)); break;
			case Sha: model.reset(new ShadingDBModel(&parent, &db)); break;
			case Win: model.reset(new WindowDBModel(&parent, &db)); break;
		}
		// The row is located before the record is changed. Since the change alters no ids, the
		// same row number still addresses the item after the reset.
		const QModelIndex row = model->indexById(c.id);
		const QModelIndex icon = row.sibling(row.row(), 1);
		c.breakIt(db);
		// The model is reset after the change, so the icon and tool tip are produced from the
		// altered record.
		model->resetModel();
		const QString tip = icon.sibling(row.row(), 1).data(Qt::ToolTipRole).toString();
		EXPECT_TRUE(tip.contains(c.named)) << c.named << ": " << tip.toStdString();
		// The error icon must still be present next to its tool tip.
		EXPECT_NE(icon.sibling(row.row(), 1).data(Qt::DecorationRole), QVariant()) << c.named;
	}
	// valid items: no tool tip on the icon
	for (const auto & idAndModel : { std::make_pair(10002u, Mat), std::make_pair(10002u, Con),
									  std::make_pair(10002u, Sha), std::make_pair(1u, Win) }) {
		const QModelIndex row = m_models[idAndModel.second]->indexById(idAndModel.first);
		EXPECT_FALSE(row.sibling(row.row(), 1).data(Qt::ToolTipRole).isValid()) << idAndModel.first;
	}
}

} // namespace
