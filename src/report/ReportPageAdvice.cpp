#include "ReportPageAdvice.h"

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>

#include <QtExt_ReportFrameBase.h>
#include <QtExt_Table.h>
#include <QtExt_TextFrame.h>

#include "Report.h"

namespace {

/*! More sections than this whose pieces do not fit: the page is too small for the report as
	a whole, not for a section. */
const size_t MOST_SECTIONS_NAMED = 3;

/*! Room for the round-off of a page's width in device pixels (mm). */
const double WIDTH_TOLERANCE = 0.1;

/*! The text of a report set smaller needs at least this share of the width it needs now times
	the ratio of the sizes (its tables' padding does not shrink with it; the rest to spare for
	the round-off of the glyphs). */
const double WIDTH_AT_SIZE_SHARE = 0.97;

QMarginsF marginsMM(const QPageLayout & layout) {
	return layout.margins(QPageLayout::Millimeter);
}

} // namespace


std::vector<QPageSize::PageSizeId> ReportPageAdvice::papers() {
	return { QPageSize::A6, QPageSize::A5, QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3,
			 QPageSize::A2, QPageSize::A1, QPageSize::A0 };
}


ReportPageAdvice::ReportPageAdvice(Report & report, const QPageLayout & layout, int resolution, const QFont & font,
								   const QList<int> & sizes, const std::map<int, QString> & sectionNames) :
	m_report(report),
	m_layout(layout),
	m_resolution(resolution),
	m_font(font),
	m_sectionNames(sectionNames)
{
	m_layout.setUnits(QPageLayout::Millimeter);
	if (tryLayout(m_layout, m_font.pointSize()) >= 0)
		return;
	const double perMM = m_resolution / 25.4;
	m_fitsHeight = m_report.fitsHeight();
	m_fitsWidth = m_report.fitsWidth();
	m_fitsLength = m_report.fitsLength();
	m_tooLongText = m_report.tooLongText();
	m_mostTextHeight = QtExt::TextFrame::MOST_HEIGHT / perMM;
	m_neededHeight = m_report.neededBodyHeight() / perMM;
	m_bodyHeight = m_report.bodyHeight() / perMM;
	m_neededWidth = m_report.neededBodyWidth() / perMM;
	m_bodyWidth = m_report.bodyWidth() / perMM;
	m_headerFooterHeight = std::max(0.0, m_layout.paintRect(QPageLayout::Millimeter).height() - m_bodyHeight);
	for (size_t i : m_report.framesTooLarge()) {
		int section = -1;
		for (int s = 0; s < Report::NUM_SECTIONS; ++s) {
			const std::vector<QtExt::ReportFrameBase *> & frames = m_report.frames(s);
			if (std::find(frames.begin(), frames.end(), m_report.frame(i)) != frames.end())
				section = s;
		}
		if (section < 0 || m_sectionNames.count(section) == 0)
			m_unswitchable = true;
		else if (std::find(m_sectionsTooLarge.begin(), m_sectionsTooLarge.end(), section) == m_sectionsTooLarge.end())
			m_sectionsTooLarge.push_back(section);
	}
	std::sort(m_sectionsTooLarge.begin(), m_sectionsTooLarge.end());
	if (m_sectionsTooLarge.size() > MOST_SECTIONS_NAMED) {
		m_sectionsTooLarge.clear();
		m_unswitchable = true;
	}

	// a name too long for a cell: no page or size holds it, only its section switched off
	if (!m_tooLongText.isEmpty()) {
		trySectionsOff();
		tryLayout(m_layout, m_font.pointSize());
		return;
	}
	tryFontSizes(sizes);
	tryOrientation();
	tryMargins();
	tryPaper();
	trySectionsOff();
	if (m_changes.empty())
		tryPaperWithFontSize(sizes);
	// the report as refused, for whoever reads its layout next
	tryLayout(m_layout, m_font.pointSize());
}


bool ReportPageAdvice::cannotHold(const QPageLayout & layout) const {
	const QRectF body = layout.paintRect(QPageLayout::Millimeter);
	// the words and tables need their width on any page at this size
	if (body.width() < m_neededWidth - WIDTH_TOLERANCE)
		return true;
	// a text too tall at this width and size is as tall on any page as wide
	if (!m_fitsLength && std::fabs(body.width() - m_bodyWidth) < WIDTH_TOLERANCE)
		return true;
	// a body of the same width holds the pieces as high as the refused one did
	return std::fabs(body.width() - m_bodyWidth) < WIDTH_TOLERANCE && m_fitsWidth
			&& body.height() - m_headerFooterHeight < m_neededHeight - WIDTH_TOLERANCE;
}


int ReportPageAdvice::tryPage(const QPageLayout & layout) const {
	if (cannotHold(layout))
		return -1;
	return tryLayout(layout, m_font.pointSize());
}


int ReportPageAdvice::tryLayout(const QPageLayout & layout, int pointSize, const std::vector<int> & hidden) const {
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setResolution(m_resolution);
	printer.setPageLayout(layout);
	QFont font(m_font);
	font.setPointSize(pointSize);
	std::vector<QtExt::ReportFrameBase *> hiddenHere;
	for (int s : hidden)
		for (QtExt::ReportFrameBase * frame : m_report.frames(s))
			if (!frame->isHidden()) {
				frame->setHidden(true);
				hiddenHere.push_back(frame);
			}
	const bool fits = m_report.layOut(&printer, font);
	for (QtExt::ReportFrameBase * frame : hiddenHere)
		frame->setHidden(false);
	return fits ? m_report.pageCount() : -1;
}


void ReportPageAdvice::tryFontSizes(const QList<int> & sizes) {
	int pointSize = 0;
	const int pages = largestFittingSize(m_layout, sizes, pointSize);
	if (pages >= 0)
		m_changes.push_back(Change{ FontSize, m_layout, pointSize, {}, pages });
}


void ReportPageAdvice::tryPaperWithFontSize(const QList<int> & sizes) {
	for (const QPageLayout & other : otherPapers()) {
		int pointSize = 0;
		const int pages = largestFittingSize(other, sizes, pointSize);
		if (pages >= 0) {
			m_changes.push_back(Change{ Paper, other, pointSize, {}, pages });
			return;
		}
	}
}


int ReportPageAdvice::largestFittingSize(const QPageLayout & layout, const QList<int> & sizes, int & pointSize) const {
	std::vector<int> smaller;
	for (int s : sizes)
		if (s > 0 && s < m_font.pointSize())
			smaller.push_back(s);
	std::sort(smaller.begin(), smaller.end(), std::greater<int>());
	smaller.erase(std::unique(smaller.begin(), smaller.end()), smaller.end());
	const double perMM = m_resolution / 25.4;
	const double bodyWidth = layout.paintRect(QPageLayout::Millimeter).width();
	// what the last layout measured: the width a size needs is at least its share of it
	int measuredSize = m_font.pointSize();
	double measuredWidth = m_neededWidth;
	auto tooNarrow = [&](int size) {
		return measuredWidth * size / measuredSize * WIDTH_AT_SIZE_SHARE > bodyWidth + WIDTH_TOLERANCE;
	};
	// from the largest on: a report that fits a size fits the smaller ones, and where a size is
	// refused for its width, the width it measured rules out the next sizes without a layout
	size_t lo = 0;
	size_t hi = smaller.size();
	while (lo < hi) {
		if (tooNarrow(smaller[lo])) {
			++lo;
			continue;
		}
		const int pages = tryLayout(layout, smaller[lo]);
		if (pages >= 0) {
			pointSize = smaller[lo];
			return pages;
		}
		if (!m_report.fitsWidth()) {
			measuredSize = smaller[lo];
			measuredWidth = m_report.neededBodyWidth() / perMM;
			++lo;
			continue;
		}
		// too low for a piece: halve the sizes between, the largest that fits is among the rest
		int fitting = -1;
		size_t a = lo + 1;
		size_t b = hi;
		while (a < b) {
			const size_t mid = (a + b) / 2;
			const int p = tryLayout(layout, smaller[mid]);
			if (p >= 0) {
				pointSize = smaller[mid];
				fitting = p;
				b = mid;
			}
			else
				a = mid + 1;
		}
		return fitting;
	}
	return -1;
}


void ReportPageAdvice::tryOrientation() {
	QPageLayout other(m_layout);
	other.setOrientation(m_layout.orientation() == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait);
	// a square page turned is the same page
	if (other.fullRect(QPageLayout::Millimeter).size() == m_layout.fullRect(QPageLayout::Millimeter).size())
		return;
	const int pages = tryPage(other);
	if (pages >= 0)
		m_changes.push_back(Change{ Orientation, other, m_font.pointSize(), {}, pages });
}


void ReportPageAdvice::tryMargins() {
	const QMarginsF m = marginsMM(m_layout);
	const double vertical = m.top() + m.bottom();
	const double horizontal = m.left() + m.right();
	// the margins that leave the body the room it lacks (a millimetre to spare)
	auto shrunk = [](double sum, double lacking) {
		return std::max(0.0, std::floor((sum - lacking - 1) / 2));
	};
	// first what the measures ask for (a page too narrow first: its heights say little), then
	// none on every side that lacks room
	std::vector<QMarginsF> tries;
	QMarginsF measured = m;
	if (!m_fitsWidth) {
		const double h = shrunk(horizontal, m_neededWidth - std::max(0.0, m_bodyWidth));
		measured.setLeft(h);
		measured.setRight(h);
	}
	else {
		const double v = shrunk(vertical, m_neededHeight - std::max(0.0, m_bodyHeight));
		measured.setTop(v);
		measured.setBottom(v);
	}
	tries.push_back(measured);
	// a text too tall to lay out: fewer lines on a wider body
	if (!m_fitsLength)
		tries.push_back(QMarginsF(0.0, m.top(), 0.0, m.bottom()));
	// no margin on the sides that lack room
	tries.push_back(QMarginsF(m_fitsWidth ? m.left() : 0.0, m_fitsHeight ? m.top() : 0.0,
							  m_fitsWidth ? m.right() : 0.0, m_fitsHeight ? m.bottom() : 0.0));
	for (const QMarginsF & changed : tries) {
		// only smaller margins: a side already without margin has nothing to give
		if (changed == m || changed.left() + changed.right() > horizontal || changed.top() + changed.bottom() > vertical)
			continue;
		QPageLayout smaller(m_layout);
		smaller.setMargins(changed);
		const int pages = tryPage(smaller);
		if (pages >= 0) {
			m_changes.push_back(Change{ Margins, smaller, m_font.pointSize(), {}, pages });
			return;
		}
	}
}


std::vector<QPageLayout> ReportPageAdvice::otherPapers() const {
	std::vector<QPageLayout> layouts;
	const QSizeF current = m_layout.fullRect(QPageLayout::Millimeter).size();
	const QMarginsF margins = marginsMM(m_layout);
	for (QPageSize::PageSizeId id : papers()) {
		QPageLayout other(m_layout);
		other.setPageSize(QPageSize(id));
		// (a paper smaller than the margins does not take them)
		if (!other.setMargins(margins) || other.margins(QPageLayout::Millimeter) != margins)
			continue;
		const QSizeF size = other.fullRect(QPageLayout::Millimeter).size();
		if (std::fabs(size.width() - current.width()) < 0.5 && std::fabs(size.height() - current.height()) < 0.5)
			continue;
		const QRectF body = other.paintRect(QPageLayout::Millimeter);
		if (body.width() <= 0 || body.height() <= 0)
			continue;
		layouts.push_back(other);
	}
	// the smallest paper first: the least change that prints
	std::stable_sort(layouts.begin(), layouts.end(), [](const QPageLayout & a, const QPageLayout & b) {
		const QSizeF sa = a.fullRect(QPageLayout::Millimeter).size();
		const QSizeF sb = b.fullRect(QPageLayout::Millimeter).size();
		return sa.width() * sa.height() < sb.width() * sb.height();
	});
	return layouts;
}


void ReportPageAdvice::tryPaper() {
	for (const QPageLayout & other : otherPapers()) {
		const int pages = tryPage(other);
		if (pages >= 0) {
			m_changes.push_back(Change{ Paper, other, m_font.pointSize(), {}, pages });
			return;
		}
	}
}


void ReportPageAdvice::trySectionsOff() {
	if (m_unswitchable || m_sectionsTooLarge.empty())
		return;
	const int pages = tryLayout(m_layout, m_font.pointSize(), m_sectionsTooLarge);
	if (pages >= 0)
		m_changes.push_back(Change{ SectionsOff, m_layout, m_font.pointSize(), m_sectionsTooLarge, pages });
}


QString ReportPageAdvice::sectionList(const std::vector<int> & sections) const {
	QStringList names;
	for (int s : sections)
		names << tr("\"%1\"").arg(m_sectionNames.at(s));
	if (names.size() == 1)
		return names.front();
	const QString last = names.takeLast();
	return tr("%1 and %2").arg(names.join(", "), last);
}


QString ReportPageAdvice::changeText(const Change & c) const {
	const QString pages = c.m_pages == 1 ? tr("1 page") : tr("%1 pages").arg(c.m_pages);
	switch (c.m_kind) {
		case FontSize:
			return tr("font size %1 pt (%2)").arg(c.m_pointSize).arg(pages);
		case Orientation:
			return (c.m_layout.orientation() == QPageLayout::Landscape ? tr("landscape orientation in the page setup (%1)")
																		: tr("portrait orientation in the page setup (%1)")).arg(pages);
		case Margins: {
			const QMarginsF m = marginsMM(c.m_layout);
			const QMarginsF refused = marginsMM(m_layout);
			const QLocale locale;
			const bool vertical = m.top() != refused.top() || m.bottom() != refused.bottom();
			const bool horizontal = m.left() != refused.left() || m.right() != refused.right();
			if (vertical && horizontal)
				return tr("margins of %1 mm at top and bottom and %2 mm left and right in the page setup (%3)")
						.arg(locale.toString(m.top(), 'f', 0), locale.toString(m.left(), 'f', 0), pages);
			if (vertical)
				return tr("top and bottom margins of %1 mm in the page setup (%2)").arg(locale.toString(m.top(), 'f', 0), pages);
			return tr("left and right margins of %1 mm in the page setup (%2)").arg(locale.toString(m.left(), 'f', 0), pages);
		}
		case Paper:
			if (c.m_pointSize != m_font.pointSize())
				return tr("paper %1 in the page setup and font size %2 pt (%3)").arg(c.m_layout.pageSize().name())
						.arg(c.m_pointSize).arg(pages);
			return tr("paper %1 in the page setup (%2)").arg(c.m_layout.pageSize().name(), pages);
		case SectionsOff:
			return (c.m_sections.size() == 1 ? tr("the section %1 switched off (%2)") : tr("the sections %1 switched off (%2)"))
					.arg(sectionList(c.m_sections), pages);
	}
	return QString();
}


QString ReportPageAdvice::text() const {
	if (m_fitsHeight && m_fitsWidth && m_fitsLength)
		return QString();
	const QLocale locale;
	const int pt = m_font.pointSize();
	auto needed = [&locale](double mm) { return locale.toString(std::ceil(mm), 'f', 0); };
	// what the page leaves, to a tenth of a millimetre (a whole one without decimals); below
	// what it needs as the message rounds that
	auto left = [&locale](double mm, double neededMM) {
		double tenths = std::max(0.0, std::round(mm * 10) / 10);
		if (tenths >= std::ceil(neededMM))
			tenths = std::max(0.0, std::floor(mm * 10) / 10);
		const bool whole = std::fabs(tenths - std::round(tenths)) < 1e-6;
		return locale.toString(tenths, 'f', whole ? 0 : 1);
	};
	QStringList sentences;
	// the heights of a page too narrow say little (its texts wrap more than they would)
	if (!m_tooLongText.isEmpty())
		sentences << tr("The report cannot print the text \"%1...\" (%2 letters): a cell of its tables holds at most "
						"%3 letters. Shorten it where it is given (a name in the database or in the project).")
					 .arg(m_tooLongText.left(40).simplified()).arg(locale.toString(m_tooLongText.size()))
					 .arg(locale.toString(QtExt::Table::MOST_CELL_LETTERS));
	else if (!m_fitsWidth)
		sentences << tr("The report does not fit on this page: at %1 pt a page needs a body at least %2 mm wide, "
						"this page setup leaves %3 mm.").arg(pt).arg(needed(m_neededWidth), left(m_bodyWidth, m_neededWidth));
	else if (!m_fitsHeight)
		sentences << tr("The report does not fit on this page: at %1 pt a page needs at least %2 mm between header and "
						"footer, this page setup leaves %3 mm.").arg(pt).arg(needed(m_neededHeight), left(m_bodyHeight, m_neededHeight));
	else
		sentences << tr("The report does not fit on this page: at %1 pt and this width a text of it would run over "
						"more than %2 pages, more than the report can lay out.")
					 .arg(pt).arg(m_bodyHeight > 0 ? int(m_mostTextHeight / m_bodyHeight) : 0);
	if (!m_sectionsTooLarge.empty())
		sentences << (m_sectionsTooLarge.size() == 1 ? tr("This is what the section %1 needs.") : tr("This is what the sections %1 need."))
					 .arg(sectionList(m_sectionsTooLarge));
	QString text = sentences.join(' ');
	if (m_changes.empty())
		return text + "\n" + tr("No change of the font size, the orientation, the margins, the paper (up to %1) "
								"or the sections lets it fit.").arg(QPageSize::name(papers().back()));
	text += "\n" + tr("Any one of these changes lets it fit:");
	for (const Change & c : m_changes)
		text += "\n\u2022 " + changeText(c);
	return text;
}
