// The report's tables as a reader finds them in the PDF: every number of every table of the
// bundled examples, in both languages and at every font size the preview offers for a
// scalable family, stands unbroken on one line, and apart from the numbers of the cells beside it.
#include <map>
#include <memory>
#include <tuple>

#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <QtExt_LanguageHandler.h>
#include <QtExt_ReportBlockFrame.h>
#include <QtExt_Table.h>

#include <RM_CaldoryneModelInterface.h>
#include <RM_Database.h>
#include <RM_UserDatabaseFiles.h>

#include "GuiTestHarness.h"
#include "Report.h"
#include "ReportPreview.h"
#include "ReportSettings.h"
#include "ReportTestFixture.h"

namespace {

/*! Numbers as the reader sees them: digits with their decimal and group separators. */
std::map<QString, int> numbers(const QString & text) {
	static const QRegularExpression number("\\d+(?:[.,]\\d+)*");
	std::map<QString, int> found;
	QRegularExpressionMatchIterator it = number.globalMatch(text);
	while (it.hasNext())
		++found[it.next().captured()];
	return found;
}

/*! Plain texts of all cells of the tables the last layout placed. */
QString tableTexts(Report * report) {
	QStringList texts;
	for (size_t i = 0; i < report->frameCount(); ++i) {
		const QtExt::ReportBlockFrame * frame = dynamic_cast<const QtExt::ReportBlockFrame *>(report->frame(i));
		if (frame == nullptr || frame->isHidden())
			continue;
		for (QtExt::Table * t : frame->tables())
			for (int r = 0; r < t->rowCount(); ++r)
				for (int c = 0; c < t->columnCount(); ++c)
					texts << QTextDocumentFragment::fromHtml(t->cell(c, r).text()).toPlainText();
	}
	return texts.join('\n');
}

/*! Example and language; one test each, so that CTest runs them side by side. */
class ReportTableNumbersTest : public ReportTest::DatabaseTest,
							   public ::testing::WithParamInterface<std::tuple<const char *, const char *>> {};

} // namespace


TEST_P(ReportTableNumbersTest, EveryTableNumberStandsUnbrokenAtEveryFontSize) {
	const QString example = std::get<0>(GetParam());
	const char * lang = std::get<1>(GetParam());
	std::unique_ptr<RM::CaldoryneModelInterface> model(new RM::CaldoryneModelInterface);
	model->m_room.readProjectFile(GuiTest::sourceDir() + "/resources/examples/" + example, m_db);
	model->m_constructions = model->m_room.m_constructions;
	ASSERT_FALSE(model->m_constructions.empty());

	{
		QtExt::LanguageHandler::instance().installTranslator(lang);
		ReportSettings::instance().setDefaults();
		ReportPreview preview(model.get(), &m_db);
		// a scalable family: the preview offers its standard sizes
		QFontComboBox * family = preview.findChild<QFontComboBox *>("fontComboBoxFont");
		family->setCurrentFont(QFont("DejaVu Sans"));
		QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
		ASSERT_GT(sizes->count(), 10) << "sizes of " << family->currentFont().family().toStdString();
		for (int i = 0; i < sizes->count(); ++i) {
			sizes->setCurrentIndex(i);
			const QString pdf = m_dir.filePath(QString("%1-%2.pdf").arg(lang).arg(i));
			// (a size at which a table is wider than the page, or a heading with the first line of
			// what it heads higher, is refused: never the smallest)
			if (!preview.writePdf(pdf)) {
				EXPECT_GT(i, 0) << lang << " " << sizes->itemText(i).toStdString() << " pt";
				continue;
			}
			const std::map<QString, int> inTables = numbers(tableTexts(preview.report()));
			const std::map<QString, int> inPdf = numbers(ReportTest::pdfText(pdf));
			ASSERT_GT(inTables.size(), 10u);
			int broken = 0;
			for (const auto & n : inTables) {
				const auto found = inPdf.find(n.first);
				const int count = found == inPdf.end() ? 0 : found->second;
				EXPECT_GE(count, n.second) << lang << " " << sizes->itemText(i).toStdString() << " pt: " << n.first.toStdString();
				broken += count < n.second ? 1 : 0;
			}
			// one size that fails says enough
			if (broken > 0)
				break;
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Examples, ReportTableNumbersTest,
						 ::testing::Combine(::testing::Values("Office_SouthFacade.rmxml", "DefaultRoom.rmxml"),
											::testing::Values("en", "de")),
						 [](const ::testing::TestParamInfo<ReportTableNumbersTest::ParamType> & p) {
							 return QString(std::get<0>(p.param)).section('.', 0, 0).remove('_').toStdString()
									 + "_" + std::get<1>(p.param);
						 });


namespace {

/*! Whether every number of the report's tables stands whole in the text of a PDF as often as in
	the tables; names the first that does not. */
void everyNumberWhole(Report * report, const QString & pdf, const std::string & what) {
	const std::map<QString, int> inTables = numbers(tableTexts(report));
	const std::map<QString, int> inPdf = numbers(ReportTest::pdfText(pdf));
	ASSERT_GT(inTables.size(), 10u) << what;
	for (const auto & n : inTables) {
		const auto found = inPdf.find(n.first);
		const int count = found == inPdf.end() ? 0 : found->second;
		if (count < n.second) {
			ADD_FAILURE() << what << ": " << n.first.toStdString() << " found " << count << " times of " << n.second;
			return;
		}
	}
}

} // namespace


// At 48 pt on A2 landscape with 20 mm margins (the first page setup that prints the report at
// that size) the numbers of neighbouring cells ran into one word for the reader of the PDF
// ("0.4001,000.0" of a layer row): the cells' padding was less than the gap between words at
// that size. Every number whole through Write PDF, Print to File and Export page of its page.
TEST_P(ReportTableNumbersTest, NumbersOfNeighbouringCellsStandApartOnLargePages) {
	using Driver = GuiTest::ModalDialogDriver;
	const QString example = std::get<0>(GetParam());
	const char * lang = std::get<1>(GetParam());
	std::unique_ptr<RM::CaldoryneModelInterface> model(new RM::CaldoryneModelInterface);
	model->m_room.readProjectFile(GuiTest::sourceDir() + "/resources/examples/" + example, m_db);
	model->m_constructions = model->m_room.m_constructions;
	QtExt::LanguageHandler::instance().installTranslator(lang);
	ReportSettings::instance().setDefaults();
	// the tables only: the numbers of the layers, walls and windows
	ReportSettings::instance().m_activatedFrames = { 5, 6 };
	ReportPreview preview(model.get(), &m_db);
	preview.show();
	preview.findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
	const QPageLayout layout(QPageSize(QPageSize::A2), QPageLayout::Landscape, QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	preview.printer()->setPageLayout(layout);
	QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
	sizes->setCurrentIndex(sizes->findData(48));
	ASSERT_TRUE(preview.pageRefusal().isEmpty()) << preview.pageRefusal().toStdString();
	const std::string what = example.toStdString() + " " + lang + " A2 landscape 48 pt";
	// Write PDF and Print to File
	for (const bool print : { false, true }) {
		const QString name = print ? "print.pdf" : "write.pdf";
		Driver driver;
		driver.add(print ? ReportTest::printToFile(m_dir.filePath(name)) : ReportTest::typeFileName(m_dir.path(), name));
		preview.findChild<QPushButton *>(print ? "pushButtonPrint" : "pushButtonWritePdf")->click();
		EXPECT_EQ(driver.pending(), 0);
		ASSERT_TRUE(QFileInfo::exists(m_dir.filePath(name))) << what;
		everyNumberWhole(preview.report(), m_dir.filePath(name), what + " " + name.toStdString());
	}
	// Export page: the numbers of each page's tables (laid out for the page as for the whole)
	std::map<QString, int> exported;
	for (int page = 1; page <= preview.pageCount(); ++page) {
		preview.previewWidget()->setCurrentPage(page);
		const QString name = QString("page-%1.pdf").arg(page);
		Driver driver;
		driver.add(ReportTest::typeFileName(m_dir.path(), name));
		preview.findChild<QPushButton *>("pushButtonExportPage")->click();
		ASSERT_TRUE(QFileInfo::exists(m_dir.filePath(name))) << what << " page " << page;
		for (const auto & n : numbers(ReportTest::pdfText(m_dir.filePath(name))))
			exported[n.first] += n.second;
	}
	for (const auto & n : numbers(tableTexts(preview.report())))
		EXPECT_GE(exported[n.first], n.second) << what << " exported pages: " << n.first.toStdString();
}
