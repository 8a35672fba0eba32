// Names in the report's tables as long as a table cell prints and as long as their fields take
// (a window type, a construction type, the project name of a stored file): a name a cell prints
// stands in the preview's PDF; a longer one is refused at every size with the text it names,
// what to change, and the change that lets the rest print (its section switched off), or
// that no change of the page does.
#include <memory>
#include <set>

#include <QComboBox>
#include <QFontComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QtExt_Table.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Database.h>
#include <RM_WindowType.h>

#include "ReportPageAdvice.h"
#include "ReportPreview.h"
#include "ReportSettings.h"
#include "ReportTestFixture.h"

namespace {

enum class Named { Window, Construction, Project };

struct LongName {
	Named		m_named;
	/*! Letters of the name. */
	int			m_length;
	bool		m_oneWord;
	/*! Printed at the smallest size (else refused at every size). */
	bool		m_printed;
};

std::string caseName(const LongName & c) {
	const char * named = c.m_named == Named::Window ? "window" : c.m_named == Named::Construction ? "construction" : "project";
	return std::string(named) + "_" + std::to_string(c.m_length) + (c.m_oneWord ? "_word" : "_words");
}

void PrintTo(const LongName & c, std::ostream * os) {
	*os << caseName(c);
}

/*! The longest a cell prints (its " [ID 3]" beside a construction type's name), and what the
	name fields take. */
const int FIELD_LENGTH = 32767;
const int CELL_LENGTH = QtExt::Table::MOST_CELL_LETTERS - 10;

std::vector<LongName> cases() {
	std::vector<LongName> list;
	for (Named n : { Named::Window, Named::Construction, Named::Project })
		for (bool oneWord : { false, true }) {
			list.push_back(LongName{ n, CELL_LENGTH, oneWord, true });
			list.push_back(LongName{ n, FIELD_LENGTH, oneWord, false });
		}
	return list;
}

class ReportLongNameTest : public ::testing::TestWithParam<LongName> {
protected:
	void SetUp() override {
		GuiTest::clearSettings();
		ReportSettings::instance().setDefaults();
		ASSERT_TRUE(m_dir.isValid());
		ReportTest::addConstructionTypes(m_db, { 3 });
		RM::WindowType window;
		window.setName("en", "Double glazing");
		window.m_g = 0.6;
		window.m_f = 0.7;
		window.m_U = 1.3;
		m_db.addWindowType(window, 6);
		m_model = ReportTest::model({ 3 });
		RM::RoomConstruction & wall = m_model->m_constructions.front();
		wall.m_windowId = 6;
		wall.m_AF = 2;
		m_model->m_room.m_constructions = m_model->m_constructions;
	}

	/*! A name of the length: words as typed ("Fenster Nord ..."), or one word. */
	static QString name(int length, bool oneWord) {
		return oneWord ? QString("Fensterbauteil").repeated(length / 14 + 1).left(length)
					   : QString("Fenster Nord ").repeated(length / 13 + 1).left(length);
	}

	/*! Chooses the size in the size box and writes the PDF, as the user does. */
	static bool writeAt(ReportPreview & preview, const QPageLayout & layout, int pt, const QString & pdf) {
		QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
		preview.printer()->setPageLayout(layout);
		sizes->setCurrentIndex(sizes->findData(pt));
		preview.updatePreview();
		return preview.writePdf(pdf, layout);
	}

	QTemporaryDir									m_dir;
	RM::Database									m_db;
	std::unique_ptr<RM::CaldoryneModelInterface>	m_model;
};

} // namespace


TEST_P(ReportLongNameTest, PrintedOrRefusedWithWhatToChange) {
	const LongName & c = GetParam();
	const std::string what = caseName(c);
	const QString longName = name(c.m_length, c.m_oneWord);
	switch (c.m_named) {
		case Named::Window: m_db.windowType(6)->setName("en", longName); break;
		case Named::Construction: m_db.constructionType(3)->setName("en", longName); break;
		case Named::Project: m_model->m_room.m_projectInformation.m_projectName = longName; break;
	}
	ReportPreview preview(m_model.get(), &m_db);
	preview.findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
	QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
	int smallest = sizes->itemData(0).toInt();
	for (int i = 1; i < sizes->count(); ++i)
		smallest = std::min(smallest, sizes->itemData(i).toInt());
	const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	const QString pdf = m_dir.filePath("report.pdf");
	if (c.m_printed) {
		ASSERT_TRUE(writeAt(preview, a4, smallest, pdf)) << what << "\n" << preview.pageRefusal().toStdString();
		EXPECT_GE(ReportTest::pdfPages(pdf), 1) << what;
		// (its first words, on the first line of its cell or the footer)
		EXPECT_TRUE(ReportTest::pdfText(pdf).contains(longName.left(12))) << what;
		return;
	}
	for (int pt : { smallest, 72 }) {
		SCOPED_TRACE(what + " at " + std::to_string(pt) + " pt");
		EXPECT_FALSE(writeAt(preview, a4, pt, pdf));
		const QString refusal = preview.pageRefusal();
		// the text it names and what to change
		EXPECT_TRUE(refusal.contains(longName.left(20))) << refusal.toStdString();
		EXPECT_TRUE(refusal.contains(QString::number(QtExt::Table::MOST_CELL_LETTERS))) << refusal.toStdString();
		EXPECT_TRUE(refusal.contains("Shorten it")) << refusal.toStdString();
		if (preview.refusalChanges().empty()) {
			EXPECT_TRUE(refusal.contains("No change")) << refusal.toStdString();
			continue;
		}
		// the change it offers (the section switched off) prints the rest
		const ReportPageAdvice::Change change = preview.refusalChanges().front();
		EXPECT_FALSE(change.m_sections.empty());
		std::set<int> & active = ReportSettings::instance().m_activatedFrames;
		const std::set<int> before = active;
		for (int s : change.m_sections)
			active.erase(s);
		EXPECT_TRUE(writeAt(preview, change.m_layout, change.m_pointSize, m_dir.filePath("advised.pdf")))
				<< preview.pageRefusal().toStdString();
		active = before;
	}
}

INSTANTIATE_TEST_SUITE_P(Names, ReportLongNameTest, ::testing::ValuesIn(cases()),
	[](const ::testing::TestParamInfo<LongName> & p) { return caseName(p.param); });
