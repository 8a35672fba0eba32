#include <cmath>

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>
#include <BVX_Unit.h>

#include <RM_Room.h>
#include <RM_Schedule.h>
#include <RM_ValueChecks.h>

#include "RM_TestSupport.h"

using RM::Schedule;

namespace {

/*! Profile whose value encodes the hour of the day, offset to tell profiles apart. */
std::vector<double> profile(double offset) {
	std::vector<double> p(24);
	for (unsigned int k = 0; k < 24; ++k)
		p[k] = offset + k;
	return p;
}

QString toXML(const Schedule & s) {
	QString xml;
	QXmlStreamWriter writer(&xml);
	s.writeXML(writer);
	return xml;
}

Schedule fromXML(const QString & xml) {
	QXmlStreamReader reader;
	RMTest::startReader(reader, xml);
	Schedule s;
	s.readXML(reader);
	EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
	return s;
}

} // namespace


TEST(Schedule, defaults) {
	Schedule s;
	EXPECT_EQ(s.m_name, QString("UndefinedSchedule"));
	EXPECT_EQ(s.m_type, Schedule::DAILY_WEEK);
	EXPECT_EQ(s.m_summerStartDay, 90u);
	EXPECT_EQ(s.m_winterStartDay, 273u);
	const bool weekEnd[7] = { false, false, false, false, false, true, true };
	for (unsigned int i = 0; i < 7; ++i)
		EXPECT_EQ(s.m_weekEndDays[i], weekEnd[i]) << i;
}


TEST(Schedule, dailySeasonalChoosesProfileBySeason) {
	Schedule s;
	s.m_type = Schedule::DAILY_SEASONAL;
	s.m_summerSchedule = profile(100);
	s.m_winterSchedule = profile(200);

	struct Case { unsigned int summerStart, winterStart, day, hourOfDay; double expected; };
	const Case cases[] = {
		// defaults: summer from day 90 through day 272
		{ 90, 273, 89, 5, 205 }, { 90, 273, 90, 5, 105 }, { 90, 273, 272, 23, 123 }, { 90, 273, 273, 0, 200 },
		// summer across the turn of the year: days 300..364 and 0..59
		{ 300, 60, 0, 3, 103 }, { 300, 60, 59, 3, 103 }, { 300, 60, 60, 3, 203 },
		{ 300, 60, 299, 3, 203 }, { 300, 60, 300, 3, 103 }, { 300, 60, 364, 3, 103 },
		// equal start days: summer all year
		{ 120, 120, 0, 1, 101 }, { 120, 120, 120, 1, 101 }, { 120, 120, 364, 1, 101 },
	};
	for (const Case & c : cases) {
		s.m_summerStartDay = c.summerStart;
		s.m_winterStartDay = c.winterStart;
		EXPECT_EQ(s.value(c.day * 24 + c.hourOfDay, 0), c.expected)
			<< c.summerStart << "/" << c.winterStart << " day " << c.day;
	}
}


TEST(Schedule, dailyWeekUsesCalendarStartingOnMonday) {
	Schedule s;
	s.m_type = Schedule::DAILY_WEEK;
	s.m_weekDaySchedule = profile(100);
	s.m_weekEndSchedule = profile(200);
	EXPECT_EQ(s.value(0, 0), 100);				// Monday, January 1st
	EXPECT_EQ(s.value(4 * 24 + 23, 0), 123);	// Friday 23:00
	EXPECT_EQ(s.value(120, 0), 200);			// Saturday 0:00
	EXPECT_EQ(s.value(6 * 24 + 12, 0), 212);	// Sunday noon
	EXPECT_EQ(s.value(7 * 24, 0), 100);			// next Monday
	EXPECT_EQ(s.value(8759, 0), 123);			// December 31st, a Monday

	s.m_weekEndDays.fill(false);
	s.m_weekEndDays[2] = true;					// Wednesday only
	EXPECT_EQ(s.value(120, 0), 100);
	EXPECT_EQ(s.value(2 * 24 + 1, 0), 201);
}


TEST(Schedule, constantAnnualAndDatLinearValues) {
	Schedule s;
	s.m_constantValue = 4.5;
	s.m_type = Schedule::CONSTANT;
	EXPECT_EQ(s.value(0, 0), 4.5);
	EXPECT_EQ(s.value(8759, 1e9), 4.5);

	s.m_type = Schedule::ANNUAL;
	EXPECT_EQ(s.value(100, 0), 4.5);			// never loaded
	s.m_annualValues.assign(8759, 1.0);
	EXPECT_EQ(s.value(100, 0), 4.5);			// one value short
	s.m_annualValues.assign(8760, 0);
	for (unsigned int h = 0; h < 8760; ++h)
		s.m_annualValues[h] = h * 0.5;
	EXPECT_EQ(s.value(0, 0), 0);
	EXPECT_EQ(s.value(8759, 0), 4379.5);

	s.m_type = Schedule::DATLINEAR;
	EXPECT_EQ(s.value(10, 36000), 4.5);			// no data: constant value instead of a failing lookup
	s.m_datLinearSpline.setValues({ 0, 3600, 7200 }, { 0, 10, 20 });
	s.m_datLinearSpline.setValues({ 0, 7200, 3600 }, { 0, 10, 20 });	// not increasing: invalid
	EXPECT_EQ(s.value(0, 1800), 4.5);
	s.m_datLinearSpline.setValues({ 0, 3600, 7200 }, { 0, 10, 20 });
	EXPECT_EQ(s.value(0, 1800), 5);
	EXPECT_EQ(s.value(0, 1e8), 20);				// beyond the end: constant extrapolation

	s.m_type = 17;								// unknown type: constant value
	EXPECT_EQ(s.value(0, 0), 4.5);
}


TEST(Schedule, xmlRoundTripOfEveryType) {
	Schedule s;
	s.m_name = "ScheduleSetPoints";
	s.m_constantValue = 21.5;
	s.m_summerSchedule = profile(0.25);
	s.m_winterSchedule = profile(1000);
	s.m_weekDaySchedule = profile(-3.125);
	s.m_weekEndSchedule = profile(7);
	s.m_summerStartDay = 100;
	s.m_winterStartDay = 250;
	s.m_weekEndDays.fill(false);
	s.m_weekEndDays[0] = true;
	s.m_weekEndDays[6] = true;
	s.m_annualValues.resize(8760);
	for (unsigned int h = 0; h < 8760; ++h)
		s.m_annualValues[h] = std::sin(h * 0.01);

	for (int type = 0; type < Schedule::NUM_ST; ++type) {
		s.m_type = type;
		if (type == Schedule::DATLINEAR) {
			s.m_datLinearSpline.setValues({ 0, 3600, 36000 }, { 1, 2, 4 });
			s.m_xUnitId = BVX::Unit("h").id();
		}
		const QString xml = toXML(s);
		Schedule b = fromXML(xml);
		EXPECT_EQ(b.m_name, s.m_name);
		EXPECT_EQ(b.m_type, type);
		for (unsigned int h : { 0u, 120u, 2400u, 5000u, 8759u })
			for (double t : { 0.0, 1800.0, 20000.0 })
				EXPECT_NEAR(b.value(h, t), s.value(h, t), 1e-5 * (1 + std::fabs(s.value(h, t))))
					<< Schedule::typeKeyword(type).toStdString() << " h=" << h;
		if (type == Schedule::CONSTANT) {
			EXPECT_FALSE(xml.contains("Schedule>")) << "no profiles for CONSTANT";
		}
	}
}


TEST(Schedule, datLinearStoredInSecondsWrittenInFileUnit) {
	const QString xml = "<ScheduleX type='DATLINEAR'><LinearSpline name='DatLinear'>"
						"<X unit='h'>0 1 2</X><Y unit='---'>0 10 30</Y></LinearSpline></ScheduleX>";
	Schedule s = fromXML(xml);
	EXPECT_EQ(s.m_datLinearSpline.x(), std::vector<double>({ 0, 3600, 7200 }));
	EXPECT_EQ(s.m_xUnitId, BVX::Unit("h").id());
	EXPECT_EQ(s.value(0, 5400), 20);
	EXPECT_TRUE(toXML(s).contains("<X unit=\"h\">0 1 2</X>"));

	// other spline names are dropped silently
	Schedule o = fromXML("<S type='DATLINEAR'><LinearSpline name='Other'><X unit='h'>0 1</X>"
						 "<Y unit='---'>0 1</Y></LinearSpline></S>");
	EXPECT_TRUE(o.m_datLinearSpline.empty());
	// an empty spline writes only the type attribute
	EXPECT_EQ(toXML(o), QString("<S type=\"DATLINEAR\"/>"));
}


TEST(Schedule, brokenDatLinearSplineThrowsWrappedError) {
	struct Case { const char * xml; const char * inner; };
	const Case cases[] = {
		{ "<S type='DATLINEAR'><LinearSpline name='DatLinear'><X unit='m'>0 1</X><Y unit='---'>0 1</Y>"
		  "</LinearSpline></S>", "Invalid x unit in linear spline 'DatLinear'" },
		{ "<S type='DATLINEAR'><LinearSpline name='DatLinear'><X unit='h'>0 2 1</X><Y unit='---'>0 1 2</Y>"
		  "</LinearSpline></S>", "cannot create monotonically increasing spline" },
		{ "<S type='DATLINEAR'><LinearSpline name='DatLinear'><X unit='h'>0 1 2</X><Y unit='---'>0 1</Y>"
		  "</LinearSpline></S>", "cannot create monotonically increasing spline" },
		{ "<S type='DATLINEAR'><LinearSpline name='DatLinear'><X unit='fortnight'>0 1</X><Y unit='---'>0 1</Y>"
		  "</LinearSpline></S>", "Unit 'fortnight' not found." },
	};
	RMTest::MessageCapture capture;
	for (const Case & c : cases) {
		QXmlStreamReader reader;
		RMTest::startReader(reader, c.xml);
		Schedule s;
		try {
			s.readXML(reader);
			ADD_FAILURE() << "no exception for " << c.xml;
		}
		catch (BVX::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), "Error reading LinearSpline data in schedule.");
			EXPECT_NE(ex.msgStack().find(c.inner), std::string::npos) << ex.msgStack();
		}
	}
}


TEST(Schedule, readerWarnsAndKeepsValuesForMisplacedOrUnknownContent) {
	RMTest::MessageCapture capture;
	const QString xml = "<Occ type='DAILY_WEEK'>"
						"<ConstantValue>5</ConstantValue>"
						"<WeekDaySchedule>1 2 3 4 5 6 7 8 9 10</WeekDaySchedule>"
						"<WeekEndDays>Sat Sun Holiday</WeekEndDays>"
						"<Foo><Bar/></Foo>"
						"</Occ>";
	Schedule s;
	s.m_weekDaySchedule = profile(100);
	QXmlStreamReader reader;
	RMTest::startReader(reader, xml);
	s.readXML(reader);
	ASSERT_FALSE(reader.hasError());
	EXPECT_EQ(s.m_constantValue, 0);
	for (unsigned int k = 0; k < 10; ++k)
		EXPECT_EQ(s.m_weekDaySchedule[k], k + 1);
	for (unsigned int k = 10; k < 24; ++k)
		EXPECT_EQ(s.m_weekDaySchedule[k], 100 + k);
	const bool weekEnd[7] = { false, false, false, false, false, true, true };
	for (unsigned int i = 0; i < 7; ++i)
		EXPECT_EQ(s.m_weekEndDays[i], weekEnd[i]);
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, "ConstantValue is ignored for Schedule with name Occ of type DAILY_WEEK."), 1u);
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, "Found unknown weekEndDay: 'Holiday' in Schedule with name Occ."), 1u);
	EXPECT_EQ(capture.count(BVX::MSG_WARNING, "Found unknown element in 'Occ' tag Foo."), 1u);
	EXPECT_TRUE(reader.isEndElement());
	EXPECT_EQ(reader.name(), QString("Occ"));
}


TEST(Schedule, annualWritesValuesAndFilePathIndependently) {
	Schedule s;
	s.m_name = "A";
	s.m_type = Schedule::ANNUAL;
	s.m_constantValue = 3;
	s.m_annualDataFile = "climate/loads.ccd";
	s.m_annualValues.assign(8760, 0.5);
	s.m_annualValues[8759] = 9;

	const QString xml = toXML(s);
	EXPECT_TRUE(xml.contains("<AnnualScheduleCCD>climate/loads.ccd</AnnualScheduleCCD>"));
	Schedule b = fromXML(xml);
	EXPECT_EQ(b.m_annualDataFile, s.m_annualDataFile);
	ASSERT_EQ(b.m_annualValues.size(), 8760u);
	EXPECT_EQ(b.value(8759, 0), 9);
	EXPECT_EQ(b.value(0, 0), 0.5);

	// a path alone: no values are loaded from it, the constant value is used
	s.m_annualValues.clear();
	Schedule c = fromXML(toXML(s));
	EXPECT_EQ(c.m_annualDataFile, s.m_annualDataFile);
	EXPECT_TRUE(c.m_annualValues.empty());
	c.m_constantValue = 3;
	EXPECT_EQ(c.value(5, 0), 3);

	// a short value list fills the first slots and leaves zeros
	Schedule d = fromXML("<A type='ANNUAL'><AnnualSchedule>1 2</AnnualSchedule></A>");
	ASSERT_EQ(d.m_annualValues.size(), 8760u);
	EXPECT_EQ(d.value(1, 0), 2);
	EXPECT_EQ(d.value(2, 0), 0);
}


TEST(Schedule, writeFormatsOfProfilesAndWeekEndDays) {
	Schedule s;
	s.m_name = "W";
	s.m_weekDaySchedule.assign(24, 0.1);
	s.m_weekDaySchedule[0] = 1234567;
	s.m_weekDaySchedule[1] = 1e-7;
	s.m_weekDaySchedule[2] = 0.1 + 0.2;
	const QString xml = toXML(s);
	// six digits where they read back, as many more as the value needs where not
	EXPECT_TRUE(xml.contains("<WeekDaySchedule>1234567 1e-07 0.30000000000000004 0.1 ")) << xml.toStdString();
	EXPECT_TRUE(xml.contains("<WeekEndDays>Sat Sun </WeekEndDays>"));

	QString xml2;
	QXmlStreamWriter writer(&xml2);
	s.m_type = Schedule::CONSTANT;
	s.m_constantValue = 31536000;
	s.writeXML(writer, true);
	EXPECT_EQ(xml2, QString("<Schedule name=\"W\" type=\"CONSTANT\"><ConstantValue>3.1536e+07</ConstantValue></Schedule>"));
}


// Default set points of the air-conditioning models: working hours 8..16 on week days.
TEST(Schedule, workingHoursSchedule) {
	const RM::Schedule s = RM::Schedule::workingHoursSchedule("ScheduleSetPoints", 26, 40);
	EXPECT_EQ(s.m_name, "ScheduleSetPoints");
	EXPECT_EQ(s.m_type, RM::Schedule::DAILY_WEEK);
	EXPECT_EQ(s.m_constantValue, 26);
	const unsigned int summerMonday = 7*20*24;		// day 140 is a Monday
	struct Case { unsigned int h; double value; };
	const Case cases[] = {
		{summerMonday + 7, 40}, {summerMonday + 8, 26}, {summerMonday + 16, 26}, {summerMonday + 17, 40},
		{summerMonday + 5*24 + 10, 40},		// Saturday
		{10, 26}							// week days use the week-day profile all year
	};
	for (const Case & c : cases)
		EXPECT_EQ(s.value(c.h, c.h*3600.0), c.value) << "hour " << c.h;
	EXPECT_EQ(RM::Schedule::workingHoursProfile(4, 0), std::vector<double>({0,0,0,0,0,0,0,0,4,4,4,4,4,4,4,4,4,0,0,0,0,0,0,0}));
}


// Every schedule type holds the range of its schedule, read from a file: a value outside it
// is refused naming the value, one inside passes (the time series had gone unchecked).
TEST(Schedule, everyTypeHoldsItsRange) {
	const auto repeated = [](const QString & v, int n) {
		QStringList l;
		for (int i = 0; i < n; ++i)
			l << v;
		return l.join(' ');
	};
	const struct Case {
		const char *	m_type;
		QString			m_values;	// the values' elements, %1 the value
	} cases[] = {
		{ "CONSTANT", "<ConstantValue>%1</ConstantValue>" },
		{ "DAILY_SEASONAL", "<SummerSchedule>" + repeated("1", 23) + " %1</SummerSchedule>" },
		{ "DAILY_WEEK", "<WeekEndSchedule>%1 " + repeated("1", 23) + "</WeekEndSchedule>" },
		{ "ANNUAL", "<AnnualSchedule>" + repeated("1", 8000) + " %1 " + repeated("1", 759) + "</AnnualSchedule>" },
		{ "DATLINEAR", "<LinearSpline name='DatLinear'><X unit='h'>0 10 8760</X><Y unit='---'>1 %1 1</Y></LinearSpline>" },
	};
	const struct Value { const char * m_text; bool m_inRange; } values[] = {
		{ "-5", false }, { "1000.5", false }, { "0", true }, { "1000", true }
	};
	const RM::ValueRange range = { 0, 1000, false };
	for (const Case & c : cases) {
		for (const Value & v : values) {
			SCOPED_TRACE(std::string(c.m_type) + " " + v.m_text);
			const Schedule s = fromXML(QString("<S type='%1'>%2</S>").arg(c.m_type, c.m_values.arg(v.m_text)));
			ASSERT_EQ(Schedule::typeKeyword(s.m_type), QString(c.m_type));
			try {
				RM::checkSchedule(s, range, "Rate", "the test");
				EXPECT_TRUE(v.m_inRange);
			}
			catch (BVX::Exception & ex) {
				EXPECT_FALSE(v.m_inRange);
				EXPECT_EQ(std::string(ex.what()), std::string("Rate schedule of the test is ") + v.m_text
						  + " but must be between 0 and 1000!");
			}
		}
	}
}


// A series within one year repeats every year, as the zone temperature series does; a longer
// one runs on in simulation time. A series that ends before the end it has to reach holds its
// last value from there, and says so.
TEST(Schedule, timeSeriesOfOneYearRepeatAndTellWhereTheyEnd) {
	const double YEAR = 31536000;
	Schedule s;
	s.m_type = Schedule::DATLINEAR;
	s.m_datLinearSpline.setValues({ 0, 3600, YEAR - 3600 }, { 10, 20, 30 });
	EXPECT_TRUE(s.repeatsYearly());
	EXPECT_EQ(s.value(0, 1800), 15);
	EXPECT_EQ(s.value(0, YEAR + 1800), 15);				// the second year starts again
	EXPECT_EQ(s.value(8759, YEAR - 1800), 30);
	EXPECT_EQ(s.value(8759, 2*YEAR - 1800), 30);
	EXPECT_EQ(s.value(0, YEAR), 30);					// the end of a year closes that year
	EXPECT_EQ(s.value(0, 2*YEAR), 30);
	// the last hour mark of the year is its end for hourly data, in every run length
	EXPECT_EQ(s.heldFrom(YEAR), -1);
	EXPECT_EQ(s.heldFrom(2*YEAR), -1);
	EXPECT_EQ(s.heldFrom(10*86400), -1);

	// a series of 200 days holds its last value for the rest of every year
	s.m_datLinearSpline.setValues({ 0, 200*86400.0 }, { 10, 20 });
	EXPECT_EQ(s.heldFrom(YEAR), 200*86400.0);
	EXPECT_EQ(s.heldFrom(2*YEAR), 200*86400.0);
	EXPECT_EQ(s.heldFrom(200*86400.0), -1);
	EXPECT_EQ(s.value(0, YEAR + 100*86400.0), 15);

	// two years of data run on; they are held only beyond their end
	s.m_datLinearSpline.setValues({ 0, 2*YEAR }, { 0, 20 });
	EXPECT_FALSE(s.repeatsYearly());
	EXPECT_EQ(s.value(0, YEAR), 10);
	EXPECT_EQ(s.heldFrom(2*YEAR), -1);
	s.m_datLinearSpline.setValues({ 0, 1.5*YEAR }, { 0, 20 });
	EXPECT_EQ(s.heldFrom(2*YEAR), 1.5*YEAR);

	// other types hold no series
	s.m_type = Schedule::CONSTANT;
	EXPECT_EQ(s.heldFrom(2*YEAR), -1);
}


TEST(Schedule, seriesThatEndBeforeTheRunAreNamedWithTheirModel) {
	RM::Room room;
	room.m_heatingModel.m_modelType = RM::HeatingModel::SIMPLE;
	room.m_heatingModel.m_name = "Radiators";
	room.m_simulationEndTime = 31536000;
	EXPECT_TRUE(RM::heldSeriesNotices(room).empty());
	Schedule & sp = room.m_heatingModel.m_setPoints;
	sp.m_type = Schedule::DATLINEAR;
	sp.m_datLinearSpline.setValues({ 0, 100*3600.0 }, { 20, 21 });
	std::vector<std::string> notices = RM::heldSeriesNotices(room);
	ASSERT_EQ(notices.size(), 1u);
	EXPECT_EQ(notices[0], "The time series of the Set point schedule of heating model 'Radiators' ends at hour 100 of "
						  "the year: its last value 21 is held to the end of every year of the run.");
	// a run that ends with the series needs nothing held
	room.m_simulationEndTime = 100*3600.0;
	EXPECT_TRUE(RM::heldSeriesNotices(room).empty());
	// a series of more than a year in the cyclic run of two
	room.m_cyclicTwoYearSimulation = true;
	sp.m_datLinearSpline.setValues({ 0, 400*86400.0 }, { 20, 21 });
	notices = RM::heldSeriesNotices(room);
	ASSERT_EQ(notices.size(), 1u);
	EXPECT_EQ(notices[0], "The time series of the Set point schedule of heating model 'Radiators' ends at hour 9600, "
						  "before the end of the run (hour 17520): its last value 21 is held to the end.");
	// the DIN 4108-2 rules heat by their own rule
	room.m_din4108_2Assessment.m_active = true;
	EXPECT_TRUE(RM::heldSeriesNotices(room).empty());
	room.m_din4108_2Assessment.m_active = false;
	// a model switched off asks no schedule
	room.m_heatingModel.m_modelType = RM::HeatingModel::NONE;
	EXPECT_TRUE(RM::heldSeriesNotices(room).empty());
}


// Schedules follow the rule of the zone temperature series: a late start holds the first value
// until then, a gap is joined by a straight line, and both are told as the early end is.
TEST(Schedule, seriesThatStartLateOrHaveAGapAreToldAsZoneSeriesAre) {
	RM::Room room;
	room.m_heatingModel.m_modelType = RM::HeatingModel::SIMPLE;
	room.m_heatingModel.m_name = "Radiators";
	room.m_simulationEndTime = 31536000;
	Schedule & sp = room.m_heatingModel.m_setPoints;
	sp.m_type = Schedule::DATLINEAR;
	std::vector<double> x, y;
	for (int h = 100; h <= 8760; ++h) {
		if (h > 3000 && h < 4000)
			continue;
		x.push_back(h*3600.0);
		y.push_back(h <= 3000 ? 18 : 21);
	}
	sp.m_datLinearSpline.setValues(x, y);
	EXPECT_EQ(sp.value(10, 10*3600.0), 18);		// held before the first point
	EXPECT_EQ(sp.value(3500, 3500*3600.0), 19.5);	// halfway across the gap
	const std::vector<std::string> notices = RM::heldSeriesNotices(room);
	ASSERT_EQ(notices.size(), 2u);
	EXPECT_EQ(notices[0], "The time series of the Set point schedule of heating model 'Radiators' starts at hour 100 of "
						  "the year: its first value 18 is held from the start of every year of the run.");
	EXPECT_EQ(notices[1], "The time series of the Set point schedule of heating model 'Radiators' has no values from "
						  "hour 3000 to hour 4000: the values at both hours are joined by a straight line.");
}
