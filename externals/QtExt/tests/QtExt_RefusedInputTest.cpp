#include <memory>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <QtExt_RefusedInput.h>
#include <QtExt_ValidatingLineEdit.h>

using QtExt::RefusedInput;
using QtExt::ValidatingLineEdit;

namespace {

QString reportedText(const QWidget * w) {
	for (const RefusedInput::Report & r : RefusedInput::reportsIn(w))
		if (r.m_widget == w)
			return r.m_text;
	return QString();
}

} // namespace


TEST(RefusedInput, aNumberFieldReportsWhatTheUserTypedWhileItIsRefused) {
	std::unique_ptr<ValidatingLineEdit> edit(new ValidatingLineEdit);
	edit->setup(0, 10, "between 0 and 10", true, true);
	edit->setValue(5);
	EXPECT_TRUE(RefusedInput::reasonOf(edit.get()).isEmpty()) << "a value the program shows is no typed text";

	edit->selectAll();
	QTest::keyClicks(edit.get(), "12");
	EXPECT_EQ(reportedText(edit.get()), "12");
	EXPECT_EQ(RefusedInput::reasonOf(edit.get()), "between 0 and 10");
	QTest::keyClick(edit.get(), Qt::Key_Backspace);
	EXPECT_TRUE(RefusedInput::reasonOf(edit.get()).isEmpty()) << "'1' is accepted";
	QTest::keyClicks(edit.get(), ",5x");
	EXPECT_EQ(reportedText(edit.get()), "1,5x");
	EXPECT_FALSE(RefusedInput::reasonOf(edit.get()).isEmpty()) << "the reader's reason";

	// disabled or hidden since, the typed text is still there
	edit->setEnabled(false);
	EXPECT_EQ(reportedText(edit.get()), "1,5x");
	edit->setEnabled(true);
	// a refill after another edit keeps it
	edit->setText("3");
	EXPECT_EQ(edit->text(), "1,5x");
	EXPECT_EQ(reportedText(edit.get()), "1,5x");
	// no longer counted as typed (the user went on without it): the next refill shows the value
	edit->setModified(false);
	EXPECT_TRUE(RefusedInput::reasonOf(edit.get()).isEmpty());
	edit->setText("3");
	EXPECT_EQ(edit->text(), "3");

	QTest::keyClicks(edit.get(), "00");
	ASSERT_EQ(reportedText(edit.get()), "300");
	QWidget * gone = edit.get();
	edit.reset();
	EXPECT_TRUE(RefusedInput::reportsIn(gone).empty()) << "a destroyed field's report goes with it";
}


TEST(RefusedInput, aViewSettingIsNeverReported) {
	ValidatingLineEdit edit;
	edit.setup(0, 10, "between 0 and 10", true, true);
	edit.setProperty(RefusedInput::VIEW_SETTING, true);
	QTest::keyClicks(&edit, "99");
	EXPECT_TRUE(RefusedInput::reasonOf(&edit).isEmpty());
}


TEST(RefusedInput, aCellReportLastsWhileTheCellShowsItsText) {
	QTableWidget table(3, 2);
	for (int r = 0; r < 3; ++r)
		table.setItem(r, 1, new QTableWidgetItem(QString::number(r)));
	QSignalSpy changed(&table, &QTableWidget::itemChanged);
	const auto mark = [&table](int row, const QString & text) {
		table.item(row, 1)->setText(text);
		RefusedInput::setCell(&table, table.model()->index(row, 1), text, "no number");
	};

	mark(1, "x");
	ASSERT_EQ(RefusedInput::cellsOf(&table).size(), 1u);
	EXPECT_EQ(RefusedInput::cellsOf(&table).front().m_text, "x");
	EXPECT_EQ(table.item(1, 1)->data(RefusedInput::RefusedTextRole).toString(), "no number");
	EXPECT_EQ(RefusedInput::reportsIn(&table).size(), 1u);

	// taken
	RefusedInput::setCell(&table, table.model()->index(1, 1), "1", QString());
	EXPECT_TRUE(RefusedInput::cellsOf(&table).empty());
	EXPECT_FALSE(table.item(1, 1)->data(RefusedInput::RefusedTextRole).isValid());

	// a refill that shows the stored value
	mark(1, "x");
	table.setItem(1, 1, new QTableWidgetItem("1"));
	EXPECT_TRUE(RefusedInput::cellsOf(&table).empty());

	// its row removed; another row's report stays and moves with its row
	mark(0, "a");
	mark(2, "c");
	table.removeRow(0);
	ASSERT_EQ(RefusedInput::cellsOf(&table).size(), 1u);
	EXPECT_EQ(RefusedInput::cellsOf(&table).front().m_index.row(), 1);
	EXPECT_EQ(RefusedInput::cellsOf(&table).front().m_text, "c");

	// marking is no edit of the cell
	EXPECT_EQ(changed.count(), 4) << "only the four setText() calls of the test change items";
}


// The report gives the refused look, the withdrawal gives back the look before it, whether the
// widget had a palette of its own or showed its parent's; a palette the widget's own code sets
// while it is refused is the one that comes back.
TEST(RefusedInput, theReportGivesTheRefusedLookAndTheWithdrawalTheLookBefore) {
	QWidget parent;
	QPalette parentPal;
	parentPal.setColor(QPalette::Base, Qt::green);
	parent.setPalette(parentPal);
	QLineEdit * inherited = new QLineEdit(&parent);
	QLineEdit * own = new QLineEdit(&parent);
	QPalette ownPal;
	ownPal.setColor(QPalette::Base, Qt::yellow);
	own->setPalette(ownPal);
	own->setToolTip("its own tip");
	const QColor refused(RefusedInput::REFUSED_COLOR);

	for (QLineEdit * e : { inherited, own }) {
		const QColor before = e->palette().color(QPalette::Base);
		const QString tipBefore = e->toolTip();
		RefusedInput::report(e, "x", "no <b>number</b> &lt; 1 m<sup>2</sup>");
		EXPECT_TRUE(RefusedInput::looksRefused(e));
		for (QPalette::ColorGroup g : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
			EXPECT_EQ(e->palette().color(g, QPalette::Base), refused);
		EXPECT_TRUE(e->toolTip().contains("<sup>2</sup>")) << "markup as rich text";
		EXPECT_TRUE(RefusedInput::gaveLook(e));
		RefusedInput::withdraw(e);
		EXPECT_FALSE(RefusedInput::looksRefused(e));
		EXPECT_EQ(e->palette().color(QPalette::Base), before);
		EXPECT_EQ(e->toolTip(), tipBefore);
		EXPECT_FALSE(RefusedInput::gaveLook(e));
	}
	// the inherited palette follows the parent again
	parentPal.setColor(QPalette::Base, Qt::cyan);
	parent.setPalette(parentPal);
	EXPECT_EQ(inherited->palette().color(QPalette::Base), QColor(Qt::cyan));

	// the widget's own code sets a look while refused (a refill of its panel): the refused look
	// stays on top, and the new look is the one that comes back
	RefusedInput::report(own, "x", "reason");
	QPalette blue;
	blue.setColor(QPalette::Base, Qt::blue);
	own->setPalette(blue);
	own->setToolTip("new tip");
	EXPECT_TRUE(RefusedInput::looksRefused(own));
	EXPECT_EQ(own->toolTip(), "reason");
	RefusedInput::withdraw(own);
	EXPECT_EQ(own->palette().color(QPalette::Base), QColor(Qt::blue));
	EXPECT_EQ(own->toolTip(), "new tip");
	own->setPalette(ownPal);
	EXPECT_EQ(own->palette().color(QPalette::Base), QColor(Qt::yellow)) << "no longer watched";
}


// A text the program shows that its widget refuses has the refused look but is named by no
// action; a child shows its parent's look, which counts as given.
TEST(RefusedInput, aShownRefusalLooksRefusedButIsNotNamed) {
	QWidget area;
	QLineEdit * field = new QLineEdit(&area);
	QSpinBox * box = new QSpinBox(&area);
	RefusedInput::showRefused(field, "-5", "must be positive");
	EXPECT_TRUE(RefusedInput::looksRefused(field));
	EXPECT_TRUE(RefusedInput::gaveLook(field));
	EXPECT_TRUE(RefusedInput::reasonOf(field).isEmpty());
	EXPECT_TRUE(RefusedInput::reportsIn(&area).empty());
	// typed: now named
	RefusedInput::report(field, "-6", "must be positive");
	EXPECT_EQ(RefusedInput::reportsIn(&area).size(), 1u);
	RefusedInput::withdraw(field);
	EXPECT_FALSE(RefusedInput::looksRefused(field));

	RefusedInput::report(box, "abc", "no number");
	QLineEdit * inner = box->findChild<QLineEdit *>();
	ASSERT_NE(inner, nullptr);
	EXPECT_TRUE(RefusedInput::looksRefused(inner));
	EXPECT_TRUE(RefusedInput::gaveLook(inner)) << "the box's line edit shows the box's look";
	RefusedInput::withdraw(box);
	EXPECT_FALSE(RefusedInput::looksRefused(inner));
}


// A cell gets the refused background and the reason as tool tip; taken, its own look comes back.
TEST(RefusedInput, aCellReportGivesTheCellItsRefusedLook) {
	QTableWidget table(2, 2);
	for (int r = 0; r < 2; ++r) {
		table.setItem(r, 1, new QTableWidgetItem("1"));
		table.item(r, 1)->setBackground(QColor("#d6e9ff"));
		table.item(r, 1)->setToolTip("a hint");
	}
	const QModelIndex cell = table.model()->index(1, 1);
	table.item(1, 1)->setText("x");
	RefusedInput::setCell(&table, cell, "x", "no number");
	EXPECT_TRUE(RefusedInput::looksRefused(cell));
	EXPECT_TRUE(RefusedInput::gaveLook(&table, cell));
	EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), "no number");
	EXPECT_FALSE(RefusedInput::looksRefused(table.model()->index(0, 1)));
	RefusedInput::setCell(&table, cell, "1", QString());
	EXPECT_FALSE(RefusedInput::looksRefused(cell));
	EXPECT_FALSE(RefusedInput::gaveLook(&table, cell));
	EXPECT_EQ(table.item(1, 1)->background().color(), QColor("#d6e9ff"));
	EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), "a hint");
	// what a model that keeps no such roles answers
	EXPECT_EQ(RefusedInput::cellLook(Qt::BackgroundRole, "why").value<QBrush>().color(), QColor(RefusedInput::REFUSED_COLOR));
	EXPECT_EQ(RefusedInput::cellLook(Qt::ToolTipRole, "why").toString(), "why");
	EXPECT_FALSE(RefusedInput::cellLook(Qt::BackgroundRole, QString()).isValid());
	EXPECT_FALSE(RefusedInput::cellLook(Qt::DisplayRole, "why").isValid());
}


// A number field shows a stored value out of its range refused but does not name it; typed,
// it is named; the look goes with the refusal.
TEST(RefusedInput, aNumberFieldShowsAStoredValueOutOfRangeRefusedWithoutNamingIt) {
	QWidget area;
	ValidatingLineEdit * edit = new ValidatingLineEdit(&area);
	edit->setup(0, 10, "between 0 and 10", true, true);
	edit->setValue(12);
	EXPECT_TRUE(RefusedInput::looksRefused(edit));
	EXPECT_EQ(edit->toolTip(), "between 0 and 10");
	EXPECT_TRUE(RefusedInput::gaveLook(edit));
	EXPECT_TRUE(RefusedInput::reportsIn(&area).empty());
	edit->setValue(5);
	EXPECT_FALSE(RefusedInput::looksRefused(edit));
	EXPECT_TRUE(edit->toolTip().isEmpty());
	EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(ValidatingLineEdit::VALID_COLOR));
	edit->selectAll();
	QTest::keyClicks(edit, "11");
	EXPECT_TRUE(RefusedInput::looksRefused(edit));
	EXPECT_EQ(RefusedInput::reportsIn(&area).size(), 1u);
	// read-only: the blue of a field that takes no typing, and nothing refused
	edit->setReadOnly(true);
	EXPECT_FALSE(RefusedInput::looksRefused(edit));
	EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(ValidatingLineEdit::READONLY_COLOR));
	EXPECT_TRUE(RefusedInput::reportsIn(&area).empty());
}
