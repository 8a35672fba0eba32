/*
 * Edits one RM::Schedule through a type combo whose index also selects the stacked page: constant,
 * winter/summer and weekday/weekend daily cycles, an annual hourly series, and a read-only page
 * for an interpolated series. setup() must come first, since it stores the schedule pointer and
 * the lower bound that every later check uses; updateInput() then copies the schedule into the
 * widgets. Each edit slot writes straight back into the schedule, so there is no separate apply
 * step. Clipboard imports are parsed into 8760 hourly values, checked against m_minValue and
 * m_upperLimit, stored as the annual series and shown again through updateInput().
 */
#include "ScheduleInputWidget.h"
#include "ui_ScheduleInputWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <QtExt_RefusedInput.h>
#include <QtExt_UserNumber.h>

#include <RM_Schedule.h>

#include "DailyCycleInputWidget.h"
#include "SchedulePlot.h"
#include "TypedNumber.h"
#include "UnkeptInput.h"

namespace {

// One value per hour of a year of 365 days; the annual table has 365 rows of 24 hours to match.
const int HOURS_PER_YEAR = 8760;
/*! Combo entry of a schedule that interpolates a time series (shown only for such a schedule). */
const int INTERPOLATED_INDEX = 4;

QString dateText(const QDate & date, const QString & format) {
	// the language handler's locale, not the system's month names
	return QLocale().toString(date, format);
}

} // namespace


// The fixed combo entries come first so that their indexes 0 to 3 line up with the form's first
// four stacked pages.
ScheduleInputWidget::ScheduleInputWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::ScheduleInputWidget)
{
	const char * const FUNC_ID = "ScheduleInputWidget::ScheduleInputWidget()";
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	m_ui->comboBoxType->addItem(tr("Constant"));
	m_ui->comboBoxType->addItem(tr("Daily cycle (Winter/Summer)"));
	m_ui->comboBoxType->addItem(tr("Daily cycle (Weekday/Weekend)"));
	m_ui->comboBoxType->addItem(tr("Annual hourly schedule"));

	// Both lists become checkable so that their check states can mirror the schedule's weekend
	// flags.
	for (QListWidget * list : {m_ui->listWidgetWeekDays, m_ui->listWidgetWeekEndDays})
		for (int i = 0; i < list->count(); ++i)
			list->item(i)->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);

	buildAnnualPage();
	// Appended after the form's pages, so that it is reached at stack index 4, as showPageOfType()
	// uses the combo index as the page index.
	buildInterpolatedPage();

	for (DailyCycleInputWidget * w : dailyCycles())
		connect(w, &DailyCycleInputWidget::valueChanged, this, &ScheduleInputWidget::onDailyCycleChanged);
	connect(m_ui->lineEditMaximumValueSeason, &QtExt::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &ScheduleInputWidget::maximumChanged);
	connect(m_ui->lineEditMaximumValueWeekday, &QtExt::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &ScheduleInputWidget::maximumChanged);

	// Only the first four pages are trimmed; a missing page or layout is logged and skipped, not
	// treated as fatal.
	for (int i = 0; i < 4; ++i) {
		QWidget * page = m_ui->stackedWidgetSchedules->widget(i);
		if (page == nullptr) {
			BVX::BVX_Message(BVX::FormatText("StackedWidget has no widget with index '%1'.").arg(i), BVX::MSG_WARNING, FUNC_ID, 1);
			continue;
		}
		if (page->layout() == nullptr) {
			BVX::BVX_Message(BVX::FormatText("StackedWidget with index '%1'.\n").arg(i), BVX::MSG_PROGRESS, FUNC_ID, 1);
			continue;
		}
		page->layout()->setContentsMargins(0, 0, 0, 0);
	}
}


// Only the generated form object is deleted here; the widgets it built have this widget as their
// Qt parent.
ScheduleInputWidget::~ScheduleInputWidget() {
	delete m_ui;
}


// Fills page_4 with the import buttons above a tab widget holding the plot and a read-only table
// of the annual series.
void ScheduleInputWidget::buildAnnualPage() {
	QVBoxLayout * pageLayout = new QVBoxLayout(m_ui->page_4);
	QHBoxLayout * importRow = new QHBoxLayout;
	importRow->setContentsMargins(0, 0, 0, 0);
	QLabel * hint = new QLabel(tr("Copy the schedule into the clipboard, then press the matching import button!"), m_ui->page_4);
	hint->setWordWrap(true);
	importRow->addWidget(hint);
	// Pairs each button's text and tool tip with its slot, so one loop creates and connects all
	// three buttons.
	struct Button {
		QString m_text;
		QString m_toolTip;
		void (ScheduleInputWidget::*m_slot)();
	};
	const Button buttons[] = {
		{tr("Paste (day,value)"), tr("Expects a table with two columns, where columns are separated by whitespace characters. "
			"First column holds time points in days since midnight January 1st, second column holds corresponding values. "
			"Time points must be strictly monotonic increasing and should only reference each hour once."),
			&ScheduleInputWidget::onPushButtonImportDayClicked},
		{tr("Paste (hour,value)"), tr("Expects a table with two columns, where columns are separated by whitespace characters. "
			"First column holds time points in hours since midnight January 1st, second column holds corresponding values. "
			"Time points must be strictly monotonic increasing and should only reference each hour once."),
			&ScheduleInputWidget::onPushButtonImportHourClicked},
		{tr("Paste (hourly values)"), tr("Expects 8760 hourly values, separated by whitespace/endline characters."),
			&ScheduleInputWidget::onPushButtonImportHourlyClicked}
	};
	for (const Button & b : buttons) {
		QPushButton * button = new QPushButton(b.m_text, m_ui->page_4);
		button->setToolTip(b.m_toolTip);
		connect(button, &QPushButton::clicked, this, b.m_slot);
		importRow->addWidget(button);
	}
	pageLayout->addLayout(importRow);

	m_tabWidget = new QTabWidget(m_ui->page_4);
	m_tabWidget->setTabPosition(QTabWidget::West);
	m_plot = new SchedulePlot(m_tabWidget);
	m_tabWidget->addTab(m_plot, tr("Schedule Plot"));

	// One row per day; column 0 holds the date, columns 1 to 24 the hours, labelled "01" to "24".
	m_table = new QTableWidget(365, 25, m_tabWidget);
	QStringList headers(tr("Date/Time"));
	for (int k = 1; k <= 24; ++k)
		headers << tr("%1").arg(k, 2, 10, QChar('0'));
	m_table->setHorizontalHeaderLabels(headers);
	m_table->verticalHeader()->hide();
	m_table->verticalHeader()->setDefaultSectionSize(20);
	m_table->setAlternatingRowColors(true);
	// The year only supplies the date labels; it has 365 days, matching the row count.
	const QDate first(2007, 1, 1);
	for (int d = 0; d < 365; ++d) {
		// counted in days: a shift of daylight saving time never shows the day before
		QTableWidgetItem * item = new QTableWidgetItem(dateText(first.addDays(d), tr("MMM dd")));
		// Enabled but neither selectable nor editable: values reach this table only through the
		// imports.
		item->setFlags(Qt::ItemIsEnabled);
		m_table->setItem(d, 0, item);
		// Empty cells are created up front so that clearAnnualValues() can set their text without
		// a null check.
		for (int k = 1; k <= 24; ++k) {
			QTableWidgetItem * cell = new QTableWidgetItem;
			cell->setFlags(Qt::ItemIsEnabled);
			m_table->setItem(d, k, cell);
		}
	}
	m_table->horizontalHeader()->setStretchLastSection(false);
	// Sized to the hour columns' contents, after which the date column gets a fixed width of 100
	// that the user can still drag.
	m_table->resizeColumnsToContents();
	m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
	m_table->setColumnWidth(0, 100);
	m_tabWidget->addTab(m_table, tr("Tabulated Values"));
	pageLayout->addWidget(m_tabWidget);
}


void ScheduleInputWidget::buildInterpolatedPage() {
	QWidget * page = new QWidget(m_ui->stackedWidgetSchedules);
	page->setObjectName("page_5");
	QVBoxLayout * lay = new QVBoxLayout(page);
	m_interpolatedNote = new QLabel(tr("This schedule interpolates a time series, which cannot be edited here. "
									   "Choose another type to replace it."), page);
	m_interpolatedNote->setWordWrap(true);
	lay->addWidget(m_interpolatedNote);
	// Stays hidden until showInterpolatedRefusal() finds values outside the accepted range.
	m_interpolatedRefusal = new QLabel(page);
	m_interpolatedRefusal->setObjectName("labelInterpolatedRefused");
	m_interpolatedRefusal->setWordWrap(true);
	// painted as a field, so that the refused look shows on it
	m_interpolatedRefusal->setBackgroundRole(QPalette::Base);
	m_interpolatedRefusal->setAutoFillBackground(true);
	m_interpolatedRefusal->setMargin(4);
	m_interpolatedRefusal->hide();
	lay->addWidget(m_interpolatedRefusal);
	lay->addStretch(1);
	m_ui->stackedWidgetSchedules->addWidget(page);
}


// Summer, winter, weekday, weekend; used wherever all four editors get the same connection or
// setting.
QList<DailyCycleInputWidget *> ScheduleInputWidget::dailyCycles() const {
	return {m_ui->dailyCycleSummer, m_ui->dailyCycleWinter, m_ui->dailyCycleWeekDay, m_ui->dailyCycleWeekEnds};
}


// Stores the schedule without showing it; updateInput() does that.
void ScheduleInputWidget::setup(const QString & caption, const QString & unit, const QString & description,
								double minValue, double maxValue, RM::Schedule * schedule)
{
	m_schedule = schedule;
	m_caption = caption;
	m_minValue = minValue;
	m_description = description;
	// No upper bound yet: setLimits() or setUpperLimit() supply it later.
	const double largest = std::numeric_limits<double>::max();
	for (QtExt::ValidatingLineEdit * edit : {m_ui->lineEditMaximumValueSeason, m_ui->lineEditMaximumValueWeekday}) {
		// a maximum equal to the lower bound would leave no height for the graphs
		edit->setup(minValue, largest, tr("Maximum value allowed for input."), false, true);
		edit->setValue(maxValue);
		// the graphs' scale, never saved: no text of the project
		edit->setProperty(UnkeptInput::VIEW_SETTING, true);
	}
	m_ui->labelMaximumValueSeason->setText(tr("Maximum value in %1").arg(unit));
	m_ui->labelMaximumValueWeekday->setText(tr("Maximum value in %1").arg(unit));
	m_ui->labelConstantText->setText(QString("%1 [%2]:").arg(caption, unit));
	m_ui->lineEditConstantEdit->setup(minValue, largest, description, true, true);
	// The description doubles as each editor's message for values below the minimum.
	for (DailyCycleInputWidget * w : dailyCycles())
		w->setup(unit, minValue, maxValue, description);
	// a message about an hour names the schedule and its day
	const std::pair<DailyCycleInputWidget *, QLabel *> names[] = {
		{ m_ui->dailyCycleWinter, m_ui->label_5 }, { m_ui->dailyCycleSummer, m_ui->label_4 },
		{ m_ui->dailyCycleWeekDay, m_ui->label_6 }, { m_ui->dailyCycleWeekEnds, m_ui->label_7 }
	};
	// Each editor's name joins the caption with the text of the label above it, for example
	// "Heating, Winter" if those are the texts.
	for (const auto & n : names)
		n.first->setName(QString("%1, %2").arg(caption, n.second->text()));
	m_plot->setup(caption, unit, minValue, maxValue);
}


// Keeps the lower limit from setup() or an earlier setLimits().
void ScheduleInputWidget::setUpperLimit(double upperLimit) {
	setLimits(m_minValue, upperLimit);
}


// The same limits bound the constant edit, the maximum edits, typed and dragged daily cycle
// values, and later imports through m_minValue and m_upperLimit.
void ScheduleInputWidget::setLimits(double lowerLimit, double upperLimit) {
	m_minValue = lowerLimit;
	m_upperLimit = upperLimit;
	for (QtExt::ValidatingLineEdit * edit : {m_ui->lineEditMaximumValueSeason, m_ui->lineEditMaximumValueWeekday})
		edit->setup(lowerLimit, upperLimit, tr("Maximum value allowed for input."), false, true);
	m_ui->lineEditConstantEdit->setup(lowerLimit, upperLimit, m_description, true, true);
	for (DailyCycleInputWidget * w : dailyCycles()) {
		w->setLowerLimit(lowerLimit);
		w->setUpperLimit(upperLimit);
	}
}


// A read-only editor always shows index 0, the constant page, whatever type the schedule has.
void ScheduleInputWidget::setScheduleEditable(bool editable) {
	m_editable = editable;
	m_ui->comboBoxType->setEnabled(editable);
	if (editable && m_schedule != nullptr) {
		// Must precede setCurrentIndex(): index 4 exists only once the interpolated entry has been
		// added.
		updateInterpolatedEntry();
		m_ui->comboBoxType->setCurrentIndex(m_schedule->m_type);
	}
	else
		m_ui->comboBoxType->setCurrentIndex(0);
	showPageOfType();
	showInterpolatedRefusal();
	m_ui->lineEditConstantEdit->setEnabled(editable);
	// Enabled even when read-only, since they only change the graphs' scale.
	m_ui->lineEditMaximumValueSeason->setEnabled(true);
	m_ui->lineEditMaximumValueWeekday->setEnabled(true);
}


void ScheduleInputWidget::updateInput() {
	if (m_schedule == nullptr)
		return;
	const RM::Schedule & s = *m_schedule;
	TypedNumber::show(m_ui->lineEditConstantEdit, s.m_constantValue);
	// Each check emits itemChanged; the handlers then write back the same flag, so the schedule
	// keeps its value.
	for (int d = 0; d < 7; ++d) {
		const bool weekEnd = s.m_weekEndDays[size_t(d)];
		m_ui->listWidgetWeekDays->item(d)->setCheckState(weekEnd ? Qt::Unchecked : Qt::Checked);
		m_ui->listWidgetWeekEndDays->item(d)->setCheckState(weekEnd ? Qt::Checked : Qt::Unchecked);
	}
	m_ui->dailyCycleSummer->setValues(m_schedule->m_summerSchedule);
	m_ui->dailyCycleWinter->setValues(m_schedule->m_winterSchedule);
	m_ui->dailyCycleWeekDay->setValues(m_schedule->m_weekDaySchedule);
	m_ui->dailyCycleWeekEnds->setValues(m_schedule->m_weekEndSchedule);
	m_ui->spinBoxSummerStart->setValue(int(m_schedule->m_summerStartDay));
	m_ui->spinBoxWinterStart->setValue(int(m_schedule->m_winterStartDay));

	// Only a series of exactly 8760 values counts as present.
	if (m_schedule->m_annualValues.size() == HOURS_PER_YEAR)
		showAnnualValues();
	else
		clearAnnualValues(); // the previous project's series is not this schedule's

	// a read-only editor stays on the constant page
	if (m_editable) {
		// Entry first, then index, for the same reason as in setScheduleEditable().
		updateInterpolatedEntry();
		m_ui->comboBoxType->setCurrentIndex(m_schedule->m_type);
	}
	showPageOfType();
	showInterpolatedRefusal();
}


// Counts the interpolated series' values outside [m_minValue, m_upperLimit] and reports the first
// one on the refusal label; with none, or when the series is not in force, the label is withdrawn
// and hidden.
void ScheduleInputWidget::showInterpolatedRefusal() {
	if (m_schedule == nullptr)
		return;
	// only a series in force: the run checks neither a type not chosen nor a model switched off
	const bool inForce = m_editable && m_schedule->m_type == RM::Schedule::DATLINEAR;
	const std::vector<double> & x = m_schedule->m_datLinearSpline.x();
	const std::vector<double> & y = m_schedule->m_datLinearSpline.y();
	// Starts past the end; whenever count becomes nonzero it has been set to a valid index.
	std::size_t first = y.size();
	int count = 0;
	for (std::size_t i = 0; inForce && i < y.size(); ++i) {
		// written so that NaN is outside as well, as the run's check takes it
		if (y[i] >= m_minValue && y[i] <= m_upperLimit)
			continue;
		if (count++ == 0)
			first = i;
	}
	if (count == 0) {
		QtExt::RefusedInput::withdraw(m_interpolatedRefusal);
		m_interpolatedRefusal->clear();
		m_interpolatedRefusal->hide();
		return;
	}
	// x holds seconds, so 7200 gives hour 2; an x shorter than y falls back to hour 0 instead of
	// reading past its end.
	const double hour = first < x.size() ? x[first]/3600 : 0;
	QString text = tr("The time series of the schedule '%1' holds the value %L2 at hour %L3, which the run refuses: "
					  "it accepts values from %L4 to %L5. Choose another type to replace the series.")
			.arg(m_caption).arg(y[first]).arg(hour).arg(m_minValue).arg(m_upperLimit);
	if (count > 1)
		text += " " + tr("%L1 values of the series lie outside this range.").arg(count);
	m_interpolatedRefusal->setText(text);
	m_interpolatedRefusal->show();
	QtExt::RefusedInput::showRefused(m_interpolatedRefusal, QString("%L1").arg(y[first]), text);
}


void ScheduleInputWidget::showPageOfType() {
	// removing the fifth entry moves the index without a signal: the page follows here
	m_ui->stackedWidgetSchedules->setCurrentIndex(std::max(0, m_ui->comboBoxType->currentIndex()));
}


// Adds the fifth entry only for an interpolating schedule that lacks it and removes it otherwise;
// requires m_schedule to be set.
void ScheduleInputWidget::updateInterpolatedEntry() {
	QComboBox * combo = m_ui->comboBoxType;
	const bool interpolated = m_schedule->m_type == RM::Schedule::DATLINEAR;
	if (interpolated && combo->count() == INTERPOLATED_INDEX)
		combo->addItem(tr("Interpolated time series"));
	else if (!interpolated && combo->count() > INTERPOLATED_INDEX) {
		// Blocked so that the removal does not reach on_comboBoxType_currentIndexChanged and
		// overwrite the schedule's type.
		const QSignalBlocker block(combo);
		combo->removeItem(INTERPOLATED_INDEX);
	}
}


// Requires an 8760-value series; the plot's x axis is in days, so hour 36 is drawn at 1.5.
void ScheduleInputWidget::showAnnualValues() {
	const std::vector<double> & y = m_schedule->m_annualValues;
	std::vector<double> x(y.size());
	for (size_t h = 0; h < x.size(); ++h)
		x[h] = double(h)/24.0;
	m_plot->setValues(x, y);
	// Painting is suspended while 8760 new items replace the previous ones, and resumed at the
	// end.
	m_table->setUpdatesEnabled(false);
	for (int d = 0; d < 365; ++d)
		for (int k = 1; k <= 24; ++k) {
			// Day d, column k shows hour 24*d + k - 1: day 1, column 1 is value 24.
			QTableWidgetItem * item = new QTableWidgetItem(QString("%L1").arg(y[size_t(24*d + k - 1)]));
			item->setFlags(Qt::ItemIsEnabled);
			m_table->setItem(d, k, item);
		}
	m_table->resizeColumnsToContents();
	m_table->setColumnWidth(0, 100);
	m_table->setUpdatesEnabled(true);
}


// The table keeps its items and only loses their text; the plot gets empty series.
void ScheduleInputWidget::clearAnnualValues() {
	m_plot->setValues(std::vector<double>(), std::vector<double>());
	for (int d = 0; d < 365; ++d)
		for (int k = 1; k <= 24; ++k)
			m_table->item(d, k)->setText(QString());
}


// Reached through the form's name-based slot connection; the page always follows the combo, but
// the schedule changes only when editable and the type differs.
void ScheduleInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	if (index < 0)
		return;
	m_ui->stackedWidgetSchedules->setCurrentIndex(index);
	// An unchanged type writes nothing, as when updateInput() selects the schedule's own type.
	if (!m_editable || m_schedule == nullptr || m_schedule->m_type == index)
		return;
	// an annual schedule without its series would run on the constant: it starts from the
	// values in force, so that what is shown, saved and simulated agree
	if (index == RM::Schedule::ANNUAL && m_schedule->m_annualValues.size() != size_t(HOURS_PER_YEAR)) {
		// Sampled while m_type still holds the old type: hour h is read at h*3600 seconds, so h =
		// 2 reads 7200 s.
		std::vector<double> values(static_cast<size_t>(HOURS_PER_YEAR));
		for (unsigned int h = 0; h < unsigned(HOURS_PER_YEAR); ++h)
			values[h] = m_schedule->value(h, h*3600.0);
		m_schedule->m_annualValues.swap(values);
		showAnnualValues();
	}
	m_schedule->m_type = index; // index 4 exists only for an interpolating schedule
	// The refusal depends on the type, so it is recomputed after the change.
	showInterpolatedRefusal();
}


void ScheduleInputWidget::on_lineEditConstantEdit_editingFinished() {
	if (m_schedule == nullptr)
		return;
	// The number in the constant field is passed to TypedNumber::take together with the schedule's
	// constant value.
	TypedNumber::take(m_ui->lineEditConstantEdit, m_schedule->m_constantValue);
}


// A day unchecked among weekdays is a weekend day.
void ScheduleInputWidget::on_listWidgetWeekDays_itemChanged(QListWidgetItem * item) {
	setWeekEndDay(m_ui->listWidgetWeekDays->row(item), item->checkState() != Qt::Checked);
}


void ScheduleInputWidget::on_listWidgetWeekEndDays_itemChanged(QListWidgetItem * item) {
	setWeekEndDay(m_ui->listWidgetWeekEndDays->row(item), item->checkState() == Qt::Checked);
}


// Rows outside 0 to 6 and a missing schedule are ignored; otherwise one flag is set and both lists
// are set to match it.
void ScheduleInputWidget::setWeekEndDay(int day, bool weekEnd) {
	if (m_schedule == nullptr || day < 0 || day > 6)
		return;
	m_schedule->m_weekEndDays[size_t(day)] = weekEnd;
	// setting an item to the state it has emits nothing: the mirroring stops here
	m_ui->listWidgetWeekDays->item(day)->setCheckState(weekEnd ? Qt::Unchecked : Qt::Checked);
	m_ui->listWidgetWeekEndDays->item(day)->setCheckState(weekEnd ? Qt::Checked : Qt::Unchecked);
}


void ScheduleInputWidget::on_spinBoxWinterStart_valueChanged(int day) {
	// The spin value counts days after January 1 in a year of 365 days: 0 shows January 01, 31
	// shows February 01; the label updates even without a schedule.
	m_ui->lineEditWinterStart->setText(dateText(QDate(2001, 1, 1).addDays(day), tr("MMMM dd")));
	storeStartDay(day, m_schedule != nullptr ? &m_schedule->m_winterStartDay : nullptr);
}


void ScheduleInputWidget::on_spinBoxSummerStart_valueChanged(int day) {
	m_ui->lineEditSummerStart->setText(dateText(QDate(2001, 1, 1).addDays(day), tr("MMMM dd")));
	storeStartDay(day, m_schedule != nullptr ? &m_schedule->m_summerStartDay : nullptr);
}


// A null member means there is no schedule: the day is then only shown, not stored.
void ScheduleInputWidget::storeStartDay(int day, unsigned int * member) {
	if (member != nullptr)
		*member = unsigned(day);
}


// The sender tells which of the four profiles the edited editor stands for; that profile receives
// all 24 of its values.
void ScheduleInputWidget::onDailyCycleChanged() {
	if (m_schedule == nullptr)
		return;
	const QObject * s = sender();
	std::vector<double> * profile = nullptr;
	if (s == m_ui->dailyCycleSummer)
		profile = &m_schedule->m_summerSchedule;
	else if (s == m_ui->dailyCycleWinter)
		profile = &m_schedule->m_winterSchedule;
	else if (s == m_ui->dailyCycleWeekDay)
		profile = &m_schedule->m_weekDaySchedule;
	else if (s == m_ui->dailyCycleWeekEnds)
		profile = &m_schedule->m_weekEndSchedule;
	const DailyCycleInputWidget * cycle = qobject_cast<const DailyCycleInputWidget *>(s);
	if (profile != nullptr && cycle != nullptr)
		*profile = cycle->values();
}


// Either maximum edit sets the same maximum on all four graphs and on the annual plot.
void ScheduleInputWidget::maximumChanged() {
	const QtExt::ValidatingLineEdit * edit = qobject_cast<const QtExt::ValidatingLineEdit *>(sender());
	if (edit == nullptr)
		return;
	for (DailyCycleInputWidget * w : dailyCycles())
		w->setMaximumValue(edit->m_value);
	m_plot->setMaximumValue(edit->m_value);
}


// hoursPerUnit turns the first column into hours: 24 for days, 1 for hours. The result is a step
// function over 8760 hours in which each value holds from its hour until the next time point's
// hour.
ScheduleInputWidget::ParseResult ScheduleInputWidget::parseTimeValuePairs(const QString & text, double hoursPerUnit,
																		  std::vector<double> & values, QString * reason)
{
	if (text.isEmpty())
		return ParseEmpty;
	std::vector<double> numbers;
	std::vector<int> lines;
	if (!readPairs(text, numbers, lines))
		return ParseInvalid;
	// the time points must increase, each in an hour of its own: a value whose hour the next
	// time point takes as well would hold for no hour
	for (size_t p = 1; p < lines.size(); ++p) {
		const double before = numbers[2*(p - 1)];
		const double t = numbers[2*p];
		const QString refusal =
			t <= before ? tr("Line %1: the time point %2 does not follow the time point %3 of line %4; the time points must increase.")
						  .arg(lines[p]).arg(QLocale().toString(t, 'g', 12)).arg(QLocale().toString(before, 'g', 12)).arg(lines[p - 1])
			: std::floor(t*hoursPerUnit) == std::floor(before*hoursPerUnit)
				? tr("Line %1: the time point %2 lies in the hour of the time point %3 of line %4; each hour may be named once.")
				  .arg(lines[p]).arg(QLocale().toString(t, 'g', 12)).arg(QLocale().toString(before, 'g', 12)).arg(lines[p - 1])
				: QString();
		if (!refusal.isEmpty()) {
			if (reason != nullptr)
				*reason = refusal;
			return ParseInvalid;
		}
	}

	// Trace in hours with pairs (3, 4) and (5.5, 7): the first pair fills hours 0 to 2 with 4, the
	// second sets hours 3 and 4 to 4, and hours 5 to 8759 take 7 at the end.
	std::vector<double> result(HOURS_PER_YEAR, 0.0);
	int n = 0;
	double previous = 0;
	for (size_t i = 0; i < numbers.size() && n < HOURS_PER_YEAR; i += 2) {
		const double t = numbers[i];
		const double v = numbers[i + 1];
		// clamped before the conversion: times far outside the year stay defined
		const double hour = std::min(std::max(t*hoursPerUnit, 0.0), double(HOURS_PER_YEAR));
		const int k = int(hour);
		for (; n < k && n < HOURS_PER_YEAR; ++n)
			result[size_t(n)] = previous;
		// the hours before the first time point take the first value
		if (i == 0)
			std::fill(result.begin(), result.begin() + n, v);
		previous = v;
	}
	// Hours after the last time point keep its value.
	std::fill(result.begin() + n, result.end(), previous);
	values.swap(result);
	return ParseOk;
}


// Accepts exactly 8760 numbers in any mix of spaces and line breaks; the reason names where the
// count goes wrong.
ScheduleInputWidget::ParseResult ScheduleInputWidget::parseHourlyValues(const QString & text, std::vector<double> & values,
																		QString * reason)
{
	if (text.isEmpty())
		return ParseEmpty;
	std::vector<double> result;
	std::vector<int> lines;
	if (!readNumbers(text, result, lines, reason))
		return ParseInvalid;
	// With 8761 values, lines[8760] is the line of the 8761st value, the first one too many.
	if (result.size() != size_t(HOURS_PER_YEAR)) {
		// more values than hours would be cut off: the year they describe is another one
		if (reason != nullptr)
			*reason = result.size() > size_t(HOURS_PER_YEAR)
				? tr("Line %1 holds value %2: the text holds %3 values; the year has 8760 hours, one value for each.")
				  .arg(lines[size_t(HOURS_PER_YEAR)]).arg(HOURS_PER_YEAR + 1).arg(result.size())
				: tr("The text ends in line %1 after %2 values; the year has 8760 hours, one value for each.")
				  .arg(lines.back()).arg(result.size());
		return ParseInvalid;
	}
	values.swap(result);
	return ParseOk;
}


// Splits at every kind of line break, then at whitespace, and records each number's line so that
// messages can point to it; text with no number returns false with no reason.
bool ScheduleInputWidget::readNumbers(const QString & text, std::vector<double> & numbers, std::vector<int> & lines,
									  QString * reason)
{
	numbers.clear();
	lines.clear();
	const QStringList textLines = text.split(QRegularExpression("\r\n|\r|\n"));
	for (int l = 0; l < textLines.size(); ++l) {
		for (const QString & field : textLines[l].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
			double v = 0;
			if (!QtExt::readUserNumber(field, v)) {
				if (reason != nullptr)
					*reason = tr("Line %1: '%2' is no number.").arg(l + 1).arg(field.left(40));
				return false;
			}
			numbers.push_back(v);
			lines.push_back(l + 1);
		}
	}
	return !numbers.empty();
}


// Blank lines are skipped; every other line must hold exactly two numbers. lines gets one entry
// per pair, numbers two, and no reason is given on failure.
bool ScheduleInputWidget::readPairs(const QString & text, std::vector<double> & numbers, std::vector<int> & lines) {
	// line by line: "0,20" under German is one number, and two such lines must not make a pair
	numbers.clear();
	lines.clear();
	const QStringList textLines = text.split(QRegularExpression("\r\n|\r|\n"));
	for (int l = 0; l < textLines.size(); ++l) {
		const QStringList fields = textLines[l].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
		if (fields.isEmpty())
			continue;
		if (fields.size() != 2)
			return false;
		for (const QString & field : fields) {
			double v = 0;
			if (!QtExt::readUserNumber(field, v))
				return false;
			numbers.push_back(v);
		}
		lines.push_back(l + 1);
	}
	return !numbers.empty();
}


void ScheduleInputWidget::importPairs(double hoursPerUnit) {
	std::vector<double> values;
	QString reason;
	// A failure from readPairs() leaves reason empty; the general message below then stands in for
	// it.
	const ParseResult res = parseTimeValuePairs(QGuiApplication::clipboard()->text(), hoursPerUnit, values, &reason);
	// a table of two columns that breaks the button's rule is named by its reason alone
	applyImport(res, values, !reason.isEmpty() ? reason
				: tr("Invalid format, expected table with two columns of numbers, separated by white-space character(s)."));
}


// Only a parsed series whose values all lie in [m_minValue, m_upperLimit] replaces the annual
// series; the schedule's type is left as it is.
void ScheduleInputWidget::applyImport(ParseResult res, const std::vector<double> & values, const QString & invalidMessage) {
	if (res != ParseOk) {
		QMessageBox::critical(this, tr("Cannot paste schedule data"),
							  res == ParseEmpty ? tr("No data on clipboard") : invalidMessage);
		return;
	}
	if (m_schedule == nullptr)
		return;
	// ParseOk guarantees 8760 values, so min_element and max_element have an element to point to.
	if (*std::min_element(values.begin(), values.end()) < m_minValue) {
		QMessageBox::critical(this, tr("Cannot paste schedule data"),
			tr("The data hold values below %L1, which are not accepted here.").arg(m_minValue)
				+ (m_description.isEmpty() ? QString() : "\n" + m_description));
		return;
	}
	if (*std::max_element(values.begin(), values.end()) > m_upperLimit) {
		QMessageBox::critical(this, tr("Cannot paste schedule data"),
			tr("The data hold values above %L1, which are not accepted here.").arg(m_upperLimit)
				+ (m_description.isEmpty() ? QString() : "\n" + m_description));
		return;
	}
	m_schedule->m_annualValues = values;
	updateInput();
}


void ScheduleInputWidget::onPushButtonImportDayClicked() {
	// With days, a time of 1.5 becomes hour 36.
	importPairs(24);
}


void ScheduleInputWidget::onPushButtonImportHourClicked() {
	importPairs(1);
}


void ScheduleInputWidget::onPushButtonImportHourlyClicked() {
	std::vector<double> values;
	QString reason;
	const ParseResult res = parseHourlyValues(QGuiApplication::clipboard()->text(), values, &reason);
	// The parser's specific reason follows the general line.
	applyImport(res, values, tr("Invalid format, expected 8760 hourly values.") + (reason.isEmpty() ? QString() : "\n" + reason));
}
