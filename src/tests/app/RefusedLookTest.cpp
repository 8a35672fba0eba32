// The walk's look invariant: the refused look on the screen (a red field or cell) is found
// where the owner of refused input holds no report for it, and only there.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <QtExt_RefusedInput.h>

#include "MainWindowTest.h"
#include "RefusedLook.h"

namespace {

using GuiTest::RefusedLook;
using QtExt::RefusedInput;

void paintBase(QWidget * w, const QColor & color) {
	QPalette pal = w->palette();
	pal.setBrush(QPalette::All, QPalette::Base, color);
	w->setPalette(pal);
}

/*! A window with one field, a spin box, a label and a table, each set up by a case. */
struct Planted {
	QWidget		m_area;
	QLineEdit *	m_field = new QLineEdit("12a", &m_area);
	QSpinBox *	m_spin = new QSpinBox(&m_area);
	QLabel *	m_label = new QLabel("x", &m_area);
	QTableWidget * m_table = new QTableWidget(3, 2, &m_area);
	Planted() {
		m_field->setObjectName("field");
		m_spin->setObjectName("spin");
		m_label->setObjectName("label");
		m_table->setObjectName("table");
		m_table->setItem(1, 1, new QTableWidgetItem("abc"));
		// the look of a hidden widget counts as well
		m_label->hide();
	}
};

struct LookCase {
	const char *						m_name;
	std::function<void(Planted &)>		m_setUp;
	/*! Objects named in the findings, in order; empty: nothing found. */
	std::vector<const char *>			m_found;
};

} // namespace


TEST(RefusedLook, FindsTheLookWithoutAReportOnly) {
	const LookCase cases[] = {
		{ "nothing red", [](Planted &) {}, {} },
		{ "red field without report", [](Planted & p) { paintBase(p.m_field, QColor("#ff7777")); }, { "field" } },
		{ "red field with its report", [](Planted & p) {
			paintBase(p.m_field, QColor("#ff7777"));
			RefusedInput::report(p.m_field, "12a", "not a number");
		}, {} },
		{ "red field whose report holds another text", [](Planted & p) {
			paintBase(p.m_field, QColor("#ff7777"));
			RefusedInput::report(p.m_field, "12", "not a number");
		}, { "field" } },
		{ "pure red field", [](Planted & p) { paintBase(p.m_field, Qt::red); }, { "field" } },
		{ "other colour", [](Planted & p) { paintBase(p.m_field, QColor("#f9f6c8")); }, {} },
		// its line edit inherits the look: the spin box is the one to report it
		{ "red spin box without report", [](Planted & p) { paintBase(p.m_spin, QColor("#ff7777")); }, { "spin" } },
		{ "red spin box with its report", [](Planted & p) {
			paintBase(p.m_spin, QColor("#ff7777"));
			RefusedInput::report(p.m_spin, p.m_spin->text(), "too large");
		}, {} },
		{ "hidden label with a red style sheet", [](Planted & p) { p.m_label->setStyleSheet("QLabel { background-color: #FF7777; }"); },
		  { "label" } },
		{ "red style sheet as rgb()", [](Planted & p) { p.m_label->setStyleSheet("background: rgb(255, 119, 119)"); }, { "label" } },
		{ "red cell without report", [](Planted & p) { p.m_table->item(1, 1)->setBackground(Qt::red); }, { "table" } },
		{ "red cell with its report", [](Planted & p) {
			p.m_table->item(1, 1)->setBackground(QColor("#ff7777"));
			RefusedInput::setCell(p.m_table, p.m_table->model()->index(1, 1), "abc", "not a number");
		}, {} },
		{ "red cell, the report of another cell", [](Planted & p) {
			p.m_table->item(1, 1)->setBackground(QColor("#ff7777"));
			p.m_table->setItem(0, 0, new QTableWidgetItem("x"));
			RefusedInput::setCell(p.m_table, p.m_table->model()->index(0, 0), "x", "not a number");
		}, { "table" } },
		{ "a graph's scale is no input", [](Planted & p) {
			p.m_field->setProperty(RefusedInput::VIEW_SETTING, true);
			paintBase(p.m_field, QColor("#ff7777"));
		}, {} },
	};
	for (const LookCase & c : cases) {
		SCOPED_TRACE(c.m_name);
		Planted planted;
		planted.m_area.show();
		c.m_setUp(planted);
		const QStringList found = RefusedLook::unreported(&planted.m_area);
		ASSERT_EQ(found.size(), int(c.m_found.size())) << found.join("\n").toStdString();
		for (std::size_t i = 0; i < c.m_found.size(); ++i)
			EXPECT_TRUE(found[int(i)].contains(QString("'%1'").arg(c.m_found[i]))) << found[int(i)].toStdString();
	}
}


class RefusedLookWindowTest : public GuiTest::MainWindowTest {};

// The occupancy times of the usage-time dependent infiltration: an end before the start is
// painted refused, and the owner of refused input must know it (Save and the other actions
// that drop texts ask it).
TEST_F(RefusedLookWindowTest, OccupancyTimesEndingBeforeTheyStartAreReported) {
	QWidget * page = this->page(RoomModelDialog::TabInfiltration);
	QTabBar * bar = m_window->inputTabs()->tabBar();
	QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(m_window->inputTabs()->indexOf(page)).center());
	ASSERT_TRUE(page->isVisible());
	QComboBox * type = named<QComboBox>("comboBoxType", page);
	type->setFocus(Qt::TabFocusReason);
	// the last entry: usage time depending
	QTest::keyClick(type, Qt::Key_End);
	ASSERT_EQ(type->currentIndex(), 3);

	QTimeEdit * start = named<QTimeEdit>("timeEditStart", page);
	QTimeEdit * end = named<QTimeEdit>("timeEditEnd", page);
	for (const auto & entry : { std::make_pair(start, "0600"), std::make_pair(end, "0500") }) {
		entry.first->setFocus(Qt::TabFocusReason);
		QTest::keyClicks(entry.first, entry.second);
		QTest::keyClick(entry.first, Qt::Key_Return);
	}
	ASSERT_EQ(start->time(), QTime(6, 0));
	ASSERT_EQ(end->time(), QTime(5, 0));
	QApplication::processEvents();
	EXPECT_EQ(RefusedLook::unreported(m_window.get()).join("\n").toStdString(), "");
}
