/*
 * Binds a NaturalVentilationModel record to an air change schedule, a type combo box that selects
 * the stacked page, and rate, temperature and occupancy time fields. It also reads the Room's
 * height for the commercial default. Some members are shown on two pages, and storeValue keeps
 * such twin fields in step after an accepted edit. The occupancy times are checked as a pair and
 * stored only when start comes before end. The default buttons overwrite parameters and schedule,
 * then refresh the page through updateInput.
 */
#include "NaturalVentilationModelInputWidget.h"
#include "ui_NaturalVentilationModelInputWidget.h"

#include <RM_ValueChecks.h>

#include "FieldRange.h"

#include <QtExt_RefusedInput.h>
#include <QtExt_ValidatingLineEdit.h>

#include <RM_NaturalVentilationModel.h>
#include <RM_Room.h>

#include "TypedNumber.h"


NaturalVentilationModelInputWidget::NaturalVentilationModelInputWidget(QWidget * parent,
		RM::NaturalVentilationModel * model, RM::Room * room) :
	QWidget(parent),
	m_ui(new Ui::NaturalVentilationModelInputWidget),
	m_model(model),
	m_room(room)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	// The graph opens on 0 to 5 1/h, which covers the 3 and 5 written by the default buttons.
	FieldRange::setup(m_ui->scheduleWidget, tr("Air change rate"), tr("1/h"),
		tr("An air change rate (air changes per hour) must be a positive value."), RM::NON_NEGATIVE, 0, 5, &m_model->m_airChangeRates);
	// The type slot can change this whenever an entry is selected.
	m_ui->scheduleWidget->setScheduleEditable(true);
	m_ui->comboBoxType->addItem(QIcon(), tr("No natural ventilation"), QVariant());
	m_ui->comboBoxType->addItem(QIcon(), tr("Predefined"), QVariant());
	m_ui->comboBoxType->addItem(QIcon(), tr("User-controlled"), QVariant());
	m_ui->comboBoxType->addItem(QIcon(), tr("Usage time depending"), QVariant());
	// Only pages from index 2 on have their margins cleared.
	for (int i = 2; i < m_ui->stackedWidget->count(); ++i)
		m_ui->stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);

	const QString rateTip = tr("Ventilation rate (air changes per hour) must be a positive value.");
	// The first two fields show the same member on different pages; the night field has its own.
	for (QtExt::ValidatingLineEdit * e : { m_ui->lineEditBaseVentilationRate, m_ui->lineEditBaseVentilationRateDIN,
										   m_ui->lineEditBaseVentilationRateDINNight })
		FieldRange::setup(e, RM::NON_NEGATIVE, rateTip);
	const QString temperatureTip = tr("Temperature must be in range %L1 and %L2 degree C.");
	for (QtExt::ValidatingLineEdit * e : { m_ui->lineEditMinRoomTemperature, m_ui->lineEditMinRoomTemperatureDay,
										   m_ui->lineEditMinRoomTemperatureNight })
		FieldRange::setup(e, RM::TEMPERATURE, temperatureTip);
	const QString differenceTip = tr("Temperature difference must be in range %L1 and %L2 degree K.");
	for (QtExt::ValidatingLineEdit * e : { m_ui->lineEditTemperatureDifferenceDay, m_ui->lineEditTemperatureDifferenceNight })
		FieldRange::setup(e, RM::FINITE, differenceTip);
}


NaturalVentilationModelInputWidget::~NaturalVentilationModelInputWidget() {
	delete m_ui;
}


void NaturalVentilationModelInputWidget::updateInput() {
	// a type the combo box does not know would leave it without an entry
	const int type = m_model->m_modelType;
	m_ui->comboBoxType->setCurrentIndex(type >= 0 && type < m_ui->comboBoxType->count() ? type : 0);
	// setCurrentIndex emits nothing when the index stays the same, so the slot is called directly;
	// it writes the shown index back, turning an unknown type into 0.
	on_comboBoxType_currentIndexChanged(m_ui->comboBoxType->currentIndex());

	TypedNumber::show(m_ui->lineEditBaseVentilationRate, m_model->m_baseAirChangeRate);
	// Twin fields show one member, as do the two m_minTRoom fields below.
	TypedNumber::show(m_ui->lineEditBaseVentilationRateDIN, m_model->m_baseAirChangeRate);
	TypedNumber::show(m_ui->lineEditBaseVentilationRateDINNight, m_model->m_baseAirChangeRateNight);
	TypedNumber::show(m_ui->lineEditMinRoomTemperature, m_model->m_minTRoom);
	TypedNumber::show(m_ui->lineEditMinRoomTemperatureDay, m_model->m_minTRoom);
	TypedNumber::show(m_ui->lineEditMinRoomTemperatureNight, m_model->m_setTRoom);
	TypedNumber::show(m_ui->lineEditTemperatureDifferenceDay, m_model->m_TRoomDifference);
	TypedNumber::show(m_ui->lineEditTemperatureDifferenceNight, m_model->m_TRoomDifferenceNight);

	// a refused time the user typed stays until it is taken or dropped, as in the number fields
	if (QtExt::RefusedInput::reasonOf(m_ui->timeEditStart).isEmpty()
		&& QtExt::RefusedInput::reasonOf(m_ui->timeEditEnd).isEmpty())
	{
		m_ui->timeEditStart->setTime(m_model->m_occupancyStartTime);
		m_ui->timeEditEnd->setTime(m_model->m_occupancyEndTime);
	}
	// This also runs when the edits kept refused text, so a stored pair whose start is not before
	// its end is marked refused as soon as it loads.
	checkOccupancyTime();

	m_ui->scheduleWidget->updateInput();
}


void NaturalVentilationModelInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	m_ui->stackedWidget->setCurrentIndex(index);
	m_model->m_modelType = index;
	// The air change schedule is locked only for the no-ventilation type.
	m_ui->scheduleWidget->setScheduleEditable(index != RM::NaturalVentilationModel::NONE);
}


// partner is touched only when take accepts, so a refused text leaves the twin showing the stored
// value; nullptr means the field has no twin.
void NaturalVentilationModelInputWidget::storeValue(QtExt::ValidatingLineEdit * edit, double & member,
													QtExt::ValidatingLineEdit * partner)
{
	if (TypedNumber::take(edit, member) && partner != nullptr) {
		// the value taken here replaces a text the partner refused
		partner->setModified(false);
		TypedNumber::show(partner, member);
	}
}


void NaturalVentilationModelInputWidget::on_lineEditBaseVentilationRate_editingFinished() {
	storeValue(m_ui->lineEditBaseVentilationRate, m_model->m_baseAirChangeRate, m_ui->lineEditBaseVentilationRateDIN);
}


void NaturalVentilationModelInputWidget::on_lineEditBaseVentilationRateDIN_editingFinished() {
	storeValue(m_ui->lineEditBaseVentilationRateDIN, m_model->m_baseAirChangeRate, m_ui->lineEditBaseVentilationRate);
}


void NaturalVentilationModelInputWidget::on_lineEditBaseVentilationRateDINNight_editingFinished() {
	storeValue(m_ui->lineEditBaseVentilationRateDINNight, m_model->m_baseAirChangeRateNight, nullptr);
}


void NaturalVentilationModelInputWidget::on_lineEditMinRoomTemperature_editingFinished() {
	storeValue(m_ui->lineEditMinRoomTemperature, m_model->m_minTRoom, m_ui->lineEditMinRoomTemperatureDay);
}


void NaturalVentilationModelInputWidget::on_lineEditMinRoomTemperatureDay_editingFinished() {
	storeValue(m_ui->lineEditMinRoomTemperatureDay, m_model->m_minTRoom, m_ui->lineEditMinRoomTemperature);
}


void NaturalVentilationModelInputWidget::on_lineEditMinRoomTemperatureNight_editingFinished() {
	// The night field is bound to m_setTRoom, not m_minTRoom, so it has no twin.
	storeValue(m_ui->lineEditMinRoomTemperatureNight, m_model->m_setTRoom, nullptr);
}


void NaturalVentilationModelInputWidget::on_lineEditTemperatureDifferenceDay_editingFinished() {
	storeValue(m_ui->lineEditTemperatureDifferenceDay, m_model->m_TRoomDifference, nullptr);
}


void NaturalVentilationModelInputWidget::on_lineEditTemperatureDifferenceNight_editingFinished() {
	storeValue(m_ui->lineEditTemperatureDifferenceNight, m_model->m_TRoomDifferenceNight, nullptr);
}


void NaturalVentilationModelInputWidget::on_timeEditStart_editingFinished() {
	checkOccupancyTime();
}


void NaturalVentilationModelInputWidget::on_timeEditEnd_editingFinished() {
	checkOccupancyTime();
}


void NaturalVentilationModelInputWidget::checkOccupancyTime() {
	const QTime start = m_ui->timeEditStart->time();
	const QTime end = m_ui->timeEditEnd->time();
	// Each edit is paired with the time the record held before this check, which tells typed times
	// from stored ones.
	const std::pair<QTimeEdit *, QTime> edits[] = {
		{ m_ui->timeEditStart, m_model->m_occupancyStartTime }, { m_ui->timeEditEnd, m_model->m_occupancyEndTime }
	};
	// Strictly earlier: equal times, such as 08:00 and 08:00, are refused.
	if (start < end) {
		for (const auto & e : edits) {
			QtExt::RefusedInput::withdraw(e.first);
			// Withdrawing and restoring the valid colour undo an earlier refusal of either edit.
			QtExt::ValidatingLineEdit::setBaseColor(e.first, QColor(QtExt::ValidatingLineEdit::VALID_COLOR));
		}
		setToolTip(QString());
		// Only an accepted pair reaches the record; a refused one leaves the stored times
		// unchanged.
		m_model->m_occupancyStartTime = start;
		m_model->m_occupancyEndTime = end;
		return;
	}
	const QString reason = tr("Start time must not be later than end time.");
	setToolTip(reason);
	const QString labels[] = { tr("Occupancy time, start"), tr("Occupancy time, end") };
	for (int i = 0; i < 2; ++i) {
		QTimeEdit * edit = edits[i].first;
		// a time the user changed is named by the actions that would drop it; the stored one
		// (a refused pair read from a file) only shows that it is refused
		if (edit->time() != edits[i].second)
			QtExt::RefusedInput::report(edit, edit->text(), reason, QModelIndex(), labels[i]);
		else
			QtExt::RefusedInput::showRefused(edit, edit->text(), reason);
	}
}


void NaturalVentilationModelInputWidget::applyDefaults(double baseRate, double baseRateNight,
													   int firstDayHour, int lastDayHour)
{
	m_model->m_baseAirChangeRate = baseRate;
	m_model->m_baseAirChangeRateNight = baseRateNight;
	// Both defaults set the day and night temperatures to 23 C with a difference of 0.
	m_model->m_minTRoom = 23;
	m_model->m_TRoomDifference = 0;
	m_model->m_setTRoom = 23;
	m_model->m_TRoomDifferenceNight = 0;
	m_model->m_occupancyStartTime = QTime(firstDayHour, 0);
	// The end is the hour after lastDayHour, so that hour still counts as occupied: 22 gives
	// 23:00.
	m_model->m_occupancyEndTime = QTime(lastDayHour + 1, 0);

	// All 24 hours start at 5 1/h, and the day hours, both ends included, get 3 1/h; residential 6
	// to 22 gives 17 hours at 3 and 7 hours at 5.
	std::vector<double> profile(24, 5.0);
	for (int h = firstDayHour; h <= lastDayHour; ++h)
		profile[size_t(h)] = 3.0;
	RM::Schedule & s = m_model->m_airChangeRates;
	// Weekdays and weekends get the same profile.
	s.m_type = RM::Schedule::DAILY_WEEK;
	s.m_weekDaySchedule = profile;
	s.m_weekEndSchedule = profile;
	// Refreshes every field, the type and the schedule from the changed record.
	updateInput();
}


void NaturalVentilationModelInputWidget::on_pushButtonResidentialDefaults_clicked() {
	// Residential: 0.5 1/h day and night, occupied from 06:00 to 23:00.
	applyDefaults(0.5, 0.5, 6, 22);
}


void NaturalVentilationModelInputWidget::on_pushButtonCommercialDefaults_clicked() {
	// four air changes of a 1 m high room: the rate falls with the room's height; stored
	// with the six significant digits the project file writes, so that Save and Load do
	// not change the rate a run uses
	const double rate = QString("%1").arg(4.0/m_room->m_height).toDouble();
	// Commercial: occupied from 07:00 to 18:00, with a night rate of 0.24 1/h.
	applyDefaults(rate, 0.24, 7, 17);
}
