/*
 * Gives a schedule value for an hour of the year, or for a simulation time, in one of five kinds
 * chosen by m_type: constant, seasonal daily profiles, weekday and weekend profiles, 8760 hourly
 * values, or a linear spline over time. readXML takes the type from the element's attribute, then
 * hands each child to readChild. readChild reads only the children that belong to that type, and
 * readDatLinearSpline converts spline times to seconds. writeXML writes only the current type's
 * data, so asWritten can round-trip a schedule through XML. coverage and heldFrom report how far a
 * spline series reaches within a run.
 */
#include "RM_Schedule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QBuffer>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_Time.h>
#include <BVX_Unit.h>
#include <BVX_UnitList.h>

#include "RM_XMLHelpers.h"

namespace RM {

namespace {

const char * const READ_FUNC_ID = "Schedule::readXML()";
// Index 0 is Monday through 6 Sunday, the same indexing as m_weekEndDays, both when reading and
// writing WeekEndDays.
const char * const WEEK_DAY_NAMES[7] = { "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun" };
using BVX::HOURS_PER_YEAR;

void warning(const BVX::FormatText & text) {
	BVX::BVX_Message(text, BVX::MSG_WARNING, READ_FUNC_ID, 1);
}

/*! Reads numbers into consecutive slots until all slots are filled; the remaining slots of
	a shorter list keep their values. A word that is no number is a read error. */
void readValuesInto(QXmlStreamReader & reader, const QString & tag, const QString & text, std::vector<double> & target) {
	// When the list cannot be read, target is left unchanged.
	std::vector<double> vals;
	if (!readNumberList(reader, text, tag, vals))
		return;
	// Example: a 24-slot target and a list of 10 numbers replaces slots 0 to 9. A list of 30 fills
	// all 24 and drops the rest.
	for (std::size_t i = 0; i < vals.size() && i < target.size(); ++i)
		target[i] = vals[i];
}

/*! A day number in text; text that is no whole number from 0 on is a read error and gives 0. */
unsigned int dayOfYear(QXmlStreamReader & reader, const QString & tag, const QString & text) {
	long long v = 0;
	// Accepts 0 up to the largest unsigned int.
	if (parseWholeNumber(text, v) && v >= 0 && v <= std::numeric_limits<unsigned int>::max())
		return static_cast<unsigned int>(v);
	// Raises only when the reader has no error yet, so the first error's message is the one kept.
	if (!reader.hasError())
		reader.raiseError(QCoreApplication::translate("XMLHelpers", "Invalid value for element '%1', must be a whole number.")
						  .arg(tag));
	return 0;
}

} // namespace


std::vector<double> Schedule::workingHoursProfile(double workValue, double offValue) {
	std::vector<double> profile(24, offValue);
	// Hours 8 through 16 inclusive, that is nine hours from 8:00 to 17:00.
	for (unsigned int k = 8; k <= 16; ++k)
		profile[k] = workValue;
	return profile;
}


// The type is DAILY_WEEK, so value() uses the weekday and weekend profiles. The summer and winter
// profiles are filled too and would apply if the type were switched to DAILY_SEASONAL.
Schedule Schedule::workingHoursSchedule(const QString & name, double workValue, double offValue) {
	Schedule s;
	s.m_name = name;
	s.m_type = DAILY_WEEK;
	s.m_constantValue = workValue;
	s.m_summerSchedule = workingHoursProfile(workValue, offValue);
	s.m_weekDaySchedule = s.m_summerSchedule;
	s.m_winterSchedule.assign(24, offValue);
	s.m_weekEndSchedule.assign(24, offValue);
	return s;
}


// By default Saturday and Sunday (indices 5 and 6) are weekend days, with summer from day 90 and
// winter from day 273.
Schedule::Schedule() :
	m_name("UndefinedSchedule"),
	m_type(DAILY_WEEK),
	m_constantValue(0),
	m_summerSchedule(24, 0.0),
	m_winterSchedule(24, 0.0),
	m_weekDaySchedule(24, 0.0),
	m_weekEndSchedule(24, 0.0),
	m_weekEndDays{ {false, false, false, false, false, true, true} },
	m_summerStartDay(90),
	m_winterStartDay(273),
	m_xUnitId(0)
{
}


double Schedule::value(unsigned int h, double t) const {
	Q_ASSERT_X(h < HOURS_PER_YEAR, "Schedule::value", "h<8760");
	// Example: h = 200 gives day index d = 8 and hour of day k = 8.
	const unsigned int d = h / 24;
	const unsigned int k = h % 24;
	switch (m_type) {
		case DAILY_SEASONAL : {
			const unsigned int s = m_summerStartDay;
			const unsigned int w = m_winterStartDay;
			bool summer;
			// With s < w, summer is the days [s, w). Otherwise summer is every day outside [w, s):
			// for s = 273 and w = 90 that is d < 90 or d >= 273. With s == w every day is summer.
			if (s < w)
				summer = (d >= s && d < w);
			else
				summer = !(d >= w && d < s);
			return summer ? m_summerSchedule[k] : m_winterSchedule[k];
		}
		case DAILY_WEEK :
			return m_weekEndDays[weekDay(d)] ? m_weekEndSchedule[k] : m_weekDaySchedule[k];
		case ANNUAL :
			// The hourly values are used only when exactly HOURS_PER_YEAR of them are held; any
			// other count falls back to the constant.
			if (m_annualValues.size() == HOURS_PER_YEAR)
				return m_annualValues[h];
			return m_constantValue;
		case DATLINEAR :
			// a schedule without usable data falls back to its constant value
			if (m_datLinearSpline.empty() || !m_datLinearSpline.valid())
				return m_constantValue;
			// a series of one year repeats in every later year, as the zone temperature series
			// does; a longer one runs on in simulation time
			return m_datLinearSpline.value(repeatsYearly() ? BVX::timeOfYearEndInclusive(t) : t);
		case CONSTANT :
		default :
			return m_constantValue;
	}
}


bool Schedule::repeatsYearly() const {
	// A series whose last time lies within one year counts as yearly.
	return !m_datLinearSpline.empty() && m_datLinearSpline.x().back() <= BVX::SECONDS_PER_YEAR;
}


double Schedule::heldFrom(double runEnd) const {
	return coverage(runEnd).m_heldFrom;
}


SeriesCoverage Schedule::coverage(double runEnd) const {
	// Any other type, or an empty or invalid spline, gives a coverage with no times.
	if (m_type != DATLINEAR || m_datLinearSpline.empty() || !m_datLinearSpline.valid())
		return SeriesCoverage(std::vector<double>(), runEnd);
	// a yearly series has to reach the year's end only: the next year starts it again
	const double end = repeatsYearly() ? std::min(runEnd, BVX::SECONDS_PER_YEAR) : runEnd;
	return SeriesCoverage(m_datLinearSpline.x(), end);
}


QString Schedule::typeKeyword(int type) {
	switch (type) {
		case CONSTANT		: return "CONSTANT";
		case DAILY_SEASONAL	: return "DAILY_SEASONAL";
		case DAILY_WEEK		: return "DAILY_WEEK";
		case ANNUAL			: return "ANNUAL";
		case DATLINEAR		: return "DATLINEAR";
		default				: return QString();
	}
}


int Schedule::typeFromKeyword(const QString & keyword) {
	// This is the inverse of typeKeyword; an unknown keyword gives -1, and readXML then keeps the
	// current m_type.
	for (int t = 0; t < NUM_ST; ++t)
		if (typeKeyword(t) == keyword)
			return t;
	return -1;
}


void Schedule::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	// The element's tag is both the schedule name and the end tag that stops the loop below.
	m_name = reader.name().toString();
	const QString typeText = reader.attributes().value("type").toString();
	int type = typeFromKeyword(typeText);
	if (type != -1)
		m_type = type;

	while (!reader.atEnd()) {
		reader.readNext();
		// Other end elements are only logged as progress and the loop goes on.
		if (reader.isEndElement()) {
			if (reader.name() == m_name)
				break;
			BVX::BVX_Message(BVX::FormatText("Leaving element '%1'.\n").arg(reader.name().toString().toStdString()),
							 BVX::MSG_PROGRESS, READ_FUNC_ID, 1);
			continue;
		}
		if (reader.isStartElement())
			readChild(reader, typeText);
	}
}


void Schedule::readChild(QXmlStreamReader & reader, const QString & typeText) {
	const QString tag = reader.name().toString();
	// A spline child is read whatever the type.
	if (tag == "LinearSpline") {
		readDatLinearSpline(reader);
		return;
	}

	struct ChildInfo {
		const char *	m_tag;
		int				m_type;
	};
	static const ChildInfo CHILDREN[] = {
		{ "ConstantValue", CONSTANT },
		{ "SummerSchedule", DAILY_SEASONAL },
		{ "WinterSchedule", DAILY_SEASONAL },
		{ "SummerStartDay", DAILY_SEASONAL },
		{ "WinterStartDay", DAILY_SEASONAL },
		{ "WeekDaySchedule", DAILY_WEEK },
		{ "WeekEndSchedule", DAILY_WEEK },
		{ "WeekEndDays", DAILY_WEEK },
		{ "AnnualSchedule", ANNUAL },
		{ "AnnualScheduleCCD", ANNUAL }
	};
	const ChildInfo * info = nullptr;
	for (const ChildInfo & c : CHILDREN)
		if (tag == c.m_tag)
			info = &c;

	// An unknown child is warned about and skipped as a whole, so its own children are not read as
	// schedule children.
	if (info == nullptr) {
		warning(BVX::FormatText("Found unknown element in '%1' tag %2.")
				.arg(m_name.toStdString()).arg(tag.toStdString()));
		skipElement(reader);
		return;
	}
	// A child of another type, for example WeekDaySchedule in a DAILY_SEASONAL schedule, is
	// skipped with a warning. When the type attribute was unknown, children are judged against the
	// type the schedule already held.
	if (info->m_type != m_type) {
		warning(BVX::FormatText("%1 is ignored for Schedule with name %2 of type %3.")
				.arg(tag.toStdString()).arg(m_name.toStdString()).arg(typeText.toStdString()));
		skipElement(reader);
		return;
	}

	const QString text = readElementText(reader);
	if (tag == "ConstantValue") {
		double v = 0;
		// Unparseable text becomes NaN. The constant is replaced only when the finite check
		// accepts the value, so otherwise it keeps its value.
		if (!parseNumber(text, v))
			v = std::nan("");
		if (checkFiniteValues(reader, std::vector<double>(1, v), tag))
			m_constantValue = v;
	}
	else if (tag == "SummerSchedule")	readValuesInto(reader, tag, text, m_summerSchedule);
	else if (tag == "WinterSchedule")	readValuesInto(reader, tag, text, m_winterSchedule);
	else if (tag == "WeekDaySchedule")	readValuesInto(reader, tag, text, m_weekDaySchedule);
	else if (tag == "WeekEndSchedule")	readValuesInto(reader, tag, text, m_weekEndSchedule);
	else if (tag == "SummerStartDay")	m_summerStartDay = dayOfYear(reader, tag, text);
	else if (tag == "WinterStartDay")	m_winterStartDay = dayOfYear(reader, tag, text);
	else if (tag == "WeekEndDays") {
		// The day set is cleared first, so the list replaces it. Repeated names are harmless, and
		// unknown words are warned about and ignored.
		m_weekEndDays.fill(false);
		const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
		for (const QString & w : words) {
			bool known = false;
			for (unsigned int i = 0; i < 7; ++i) {
				if (w == WEEK_DAY_NAMES[i]) {
					m_weekEndDays[i] = true;
					known = true;
				}
			}
			if (!known)
				warning(BVX::FormatText("Found unknown weekEndDay: '%1' in Schedule with name %2.")
						.arg(w.toStdString()).arg(m_name.toStdString()));
		}
	}
	else if (tag == "AnnualSchedule") {
		// Resizing to HOURS_PER_YEAR keeps existing values and fills new slots with 0. A shorter
		// list therefore leaves the tail as it was or 0.
		m_annualValues.resize(HOURS_PER_YEAR, 0.0);
		readValuesInto(reader, tag, text, m_annualValues);
	}
	else if (tag == "AnnualScheduleCCD")
		m_annualDataFile = text;
}


void Schedule::readDatLinearSpline(QXmlStreamReader & reader) {
	QString name, xUnit, yUnit;
	BVX::LinearSpline spl;
	readNamedBVXSplineData(reader, name, xUnit, yUnit, spl);
	// Only a spline named "DatLinear" is taken; any other is read and dropped.
	if (name != "DatLinear")
		return;
	try {
		BVX::Unit xu(xUnit.toStdString());
		const BVX::Unit seconds("s");
		// The time unit must share its base with seconds. Example: a series in hours has each time
		// converted to seconds.
		if (xu.base_id() != seconds.id())
			throw BVX::Exception(BVX::FormatText("Invalid x unit in linear spline '%1', expected time point in [s] "
												 "or convertible unit.").arg(name.toStdString()), READ_FUNC_ID);
		BVX::LinearSpline converted;
		if (!spl.empty()) {
			std::vector<double> x = spl.x();
			for (double & v : x)
				BVX::UnitList::instance().convert(xu, seconds, v);
			converted.setValues(x, spl.y());
		}
		if (!converted.valid())
			throw BVX::Exception(BVX::FormatText("Invalid data in linear spline '%1', cannot create monotonically "
												 "increasing spline.").arg(name.toStdString()), READ_FUNC_ID);
		// The spline and unit are replaced only after conversion and the validity check have
		// passed, so a failure leaves both as they were.
		m_datLinearSpline = converted;
		m_xUnitId = xu.id();
	}
	catch (BVX::Exception & ex) {
		// The failure is rethrown with context added.
		throw BVX::Exception(ex, "Error reading LinearSpline data in schedule.", READ_FUNC_ID);
	}
}


void Schedule::writeXML(QXmlStreamWriter & writer, bool asScheduleElement) const {
	// The schedule is written either as a "Schedule" element with a name attribute or as an
	// element named after the schedule.
	if (asScheduleElement) {
		writer.writeStartElement("Schedule");
		writer.writeAttribute("name", m_name);
	}
	else
		writer.writeStartElement(m_name);
	const QString typestr = typeKeyword(m_type);
	Q_ASSERT(!typestr.isEmpty());
	writer.writeAttribute("type", typestr);

	// Only the current type's data is written, the same filter readChild applies on reading.
	switch (m_type) {
		case CONSTANT :
			writer.writeTextElement("ConstantValue", doubleToString(m_constantValue));
			break;
		case DAILY_SEASONAL :
			writer.writeTextElement("SummerSchedule", doubleVectorToString(m_summerSchedule, true));
			writer.writeTextElement("WinterSchedule", doubleVectorToString(m_winterSchedule, true));
			writer.writeTextElement("SummerStartDay", QString::number(m_summerStartDay));
			writer.writeTextElement("WinterStartDay", QString::number(m_winterStartDay));
			break;
		case DAILY_WEEK : {
			writer.writeTextElement("WeekDaySchedule", doubleVectorToString(m_weekDaySchedule, true));
			writer.writeTextElement("WeekEndSchedule", doubleVectorToString(m_weekEndSchedule, true));
			QString days;
			for (unsigned int i = 0; i < 7; ++i)
				if (m_weekEndDays[i])
					days += QString(WEEK_DAY_NAMES[i]) + " ";
			writer.writeTextElement("WeekEndDays", days);
		} break;
		case ANNUAL :
			// values and file path are independent: write whatever is held
			if (!m_annualDataFile.isEmpty() || m_annualValues.size() != HOURS_PER_YEAR)
				writer.writeTextElement("AnnualScheduleCCD", m_annualDataFile);
			if (m_annualValues.size() == HOURS_PER_YEAR)
				writer.writeTextElement("AnnualSchedule", doubleVectorToString(m_annualValues, true));
			break;
		case DATLINEAR :
			// The spline is written only when it is non-empty, valid and has a known time unit.
			if (!m_datLinearSpline.x().empty() && m_datLinearSpline.valid() && m_xUnitId != 0) {
				// the times in the file's unit, each the number the reader takes back to the seconds held
				const BVX::Unit xu(m_xUnitId);
				writeLinearSpline(writer, "DatLinear", QString::fromStdString(xu.name()), "---", m_datLinearSpline,
								  BVX::Unit("s"), BVX::Unit("---"));
			}
			break;
		default : ;
	}
	writer.writeEndElement();
}

// Writes this schedule, then reads the XML back into a copy of unwritten. Members the XML does not
// carry keep unwritten's values; if reading throws, this schedule is returned unchanged.
Schedule Schedule::asWritten(const Schedule & unwritten) const {
	QByteArray bytes;
	{
		QXmlStreamWriter writer(&bytes);
		writeXML(writer);
	}
	Schedule s = unwritten;
	QXmlStreamReader reader(bytes);
	// Moves the reader to the root element that readXML expects as its start.
	reader.readNextStartElement();
	try {
		s.readXML(reader);
	}
	catch (BVX::Exception &) {
		// a spline written valid reads valid: keep what is held if it does not
		return *this;
	}
	return s;
}


bool Schedule::operator==(const Schedule & other) const {
	// The spline is compared by its times and values, and the annual data file path counts as
	// well.
	return m_name == other.m_name && m_type == other.m_type && m_constantValue == other.m_constantValue
			&& m_summerSchedule == other.m_summerSchedule && m_winterSchedule == other.m_winterSchedule
			&& m_weekDaySchedule == other.m_weekDaySchedule && m_weekEndSchedule == other.m_weekEndSchedule
			&& m_weekEndDays == other.m_weekEndDays && m_summerStartDay == other.m_summerStartDay
			&& m_winterStartDay == other.m_winterStartDay && m_annualValues == other.m_annualValues
			&& m_datLinearSpline.x() == other.m_datLinearSpline.x() && m_datLinearSpline.y() == other.m_datLinearSpline.y()
			&& m_xUnitId == other.m_xUnitId && m_annualDataFile == other.m_annualDataFile;
}

} // namespace RM
