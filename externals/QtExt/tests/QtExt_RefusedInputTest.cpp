#include <memory>

#include <gtest/gtest.h>

#include <QSignalSpy>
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
