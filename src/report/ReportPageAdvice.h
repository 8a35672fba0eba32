#ifndef ReportPageAdviceH
#define ReportPageAdviceH

#include <map>
#include <vector>

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class Report;

/*! Why a page cannot hold the report, and the changes that would let it: each one tried by
	laying the report out with it, so that only a change that prints is named. The changes:
	the largest offered font size below the chosen one that fits, the other orientation,
	smaller margins on the sides that lack room, the smallest other paper that fits, and
	switching off the sections whose pieces do not fit. A change that what the refused layout
	measured rules out (a body narrower than the width the report needs at a size) is not
	laid out. */
class ReportPageAdvice {
	Q_DECLARE_TR_FUNCTIONS(ReportPageAdvice)
public:
	enum Kind {
		FontSize,
		Orientation,
		Margins,
		Paper,
		SectionsOff
	};
	/*! One change that lets the report fit. */
	struct Change {
		Kind				m_kind;
		/*! The page layout to choose (the refused one for a font size or sections). */
		QPageLayout			m_layout;
		/*! The point size to choose (the refused one but for a font size). */
		int					m_pointSize;
		/*! Sections to switch off. */
		std::vector<int>	m_sections;
		/*! Pages the report then prints. */
		int					m_pages;
	};

	/*! Measures the refusal of a page layout (printed at the resolution in dpi) at the font,
		tries the changes and lays the report out again as refused. The report's sections are
		named by sectionNames (section id -> caption); sizes are the offered point sizes. */
	ReportPageAdvice(Report & report, const QPageLayout & layout, int resolution, const QFont & font,
					 const QList<int> & sizes, const std::map<int, QString> & sectionNames);

	/*! The papers a change of paper is sought among (each in the refused orientation). */
	static std::vector<QPageSize::PageSizeId> papers();

	/*! The changes, in the order above; empty when the page holds the report or nothing helps. */
	const std::vector<Change> & changes() const { return m_changes; }
	/*! Sections whose pieces do not fit the page (ascending). */
	const std::vector<int> & sectionsTooLarge() const { return m_sectionsTooLarge; }
	/*! The message: what the report needs, what the page leaves, what needs it and each
		change that helps, in the program's language. */
	QString text() const;

private:
	/*! Lays the report out on a page layout at a point size, with the given sections hidden;
		the pages it prints, -1 when refused. */
	int tryLayout(const QPageLayout & layout, int pointSize, const std::vector<int> & hidden = {}) const;
	void tryFontSizes(const QList<int> & sizes);
	void tryOrientation();
	void tryMargins();
	void tryPaper();
	/*! Where no change alone helps: the smallest paper with the largest size that fits it. */
	void tryPaperWithFontSize(const QList<int> & sizes);
	/*! The largest offered size below the chosen one that fits a page layout (in pointSize);
		the pages then, -1 when none fits. Sizes the width measured at a larger one rules out
		are not laid out. */
	int largestFittingSize(const QPageLayout & layout, const QList<int> & sizes, int & pointSize) const;
	/*! The papers other than the refused one that take its margins, with its orientation and
		margins, from the smallest. */
	std::vector<QPageLayout> otherPapers() const;
	/*! Whether a page cannot hold the report at the refused size by what the refused layout
		measured: narrower than the width it needs, or as wide and lower than its pieces. */
	bool cannotHold(const QPageLayout & layout) const;
	/*! tryLayout at the refused size, unless cannotHold. */
	int tryPage(const QPageLayout & layout) const;
	void trySectionsOff();
	QString changeText(const Change & c) const;
	/*! The sections' names quoted: "X" or "X", "Y" and "Z". */
	QString sectionList(const std::vector<int> & sections) const;

	Report &					m_report;
	QPageLayout					m_layout;
	int							m_resolution;
	QFont						m_font;
	std::map<int, QString>		m_sectionNames;
	/*! The refused layout's figures (mm). */
	bool						m_fitsHeight = true;
	bool						m_fitsWidth = true;
	/*! No text too tall to lay out at the refused width and size. */
	bool						m_fitsLength = true;
	/*! A text longer than a table cell holds (no page, size or section but its own holds it). */
	QString						m_tooLongText;
	/*! Most height of a text at the refused resolution (mm). */
	double						m_mostTextHeight = 0;
	double						m_neededHeight = 0;
	double						m_bodyHeight = 0;
	double						m_neededWidth = 0;
	double						m_bodyWidth = 0;
	/*! Height of the refused page's header and footer. */
	double						m_headerFooterHeight = 0;
	std::vector<int>			m_sectionsTooLarge;
	/*! A frame too large belongs to no section that can be switched off. */
	bool						m_unswitchable = false;
	std::vector<Change>			m_changes;
};

#endif // ReportPageAdviceH
