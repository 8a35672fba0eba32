#include <map>
#include <memory>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QPrintDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QFontComboBox>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <QtExt_Directories.h>
#include <QtExt_LanguageHandler.h>

#include "QtExt_FileSizeLimit.h"
#include "GuiTestHarness.h"
#include "Report.h"
#include "ReportPageAdvice.h"
#include "ReportPreview.h"
#include "ReportSettings.h"
#include "ReportTestFixture.h"

namespace {

/*! Section headings in the order the report lays them out (the remarks section is off by default). */
const QStringList HEADINGS = {
	"Thermal simulation", "Room Data", "Climate", "Outer Components",
	"Components to areas", "Inner Components", "Windows",
	"Constructions", "Ventilation", "Inner loads", "Shading control", "Miscellaneous",
	"Results", "Temperatures", "Program description"
};

class ReportPreviewTest : public ::testing::Test {
protected:
	void SetUp() override {
		GuiTest::clearSettings();
		ReportSettings::instance().setDefaults();
		// a large font spreads the sections over several pages
		ReportSettings::instance().m_font.setPointSize(16);
		ReportTest::addConstructionTypes(m_db, { 3, 4 });
		m_model = ReportTest::model({ 3, 4, 3 });
		ASSERT_TRUE(m_dir.isValid());
	}
	void TearDown() override { ReportSettings::instance().setDefaults(); }

	QString file(const QString & name) const { return m_dir.filePath(name); }

	QTemporaryDir									m_dir;
	RM::Database									m_db;
	std::unique_ptr<RM::CaldoryneModelInterface>	m_model;
};

/*! Positions of the headings in the text, -1 for a missing one. */
std::vector<int> headingPositions(const QString & text) {
	std::vector<int> pos;
	for (const QString & h : HEADINGS)
		pos.push_back(text.indexOf(h));
	return pos;
}

} // namespace


TEST_F(ReportPreviewTest, WritePdfAllPagesWithHeaderFooterAndSectionsInOrder) {
	ReportPreview preview(m_model.get(), &m_db);
	preview.updatePreview();
	const int pages = preview.pageCount();
	ASSERT_GT(pages, 1);

	QSignalSpy progress(&preview, &ReportPreview::progress);
	ASSERT_TRUE(preview.writePdf(file("report.pdf")));
	EXPECT_EQ(progress.count(), 1);
	EXPECT_EQ(ReportTest::pdfPages(file("report.pdf")), pages);
	EXPECT_EQ(ReportTest::pdfPageSize(file("report.pdf")), "595 x 842 pts (A4)");
	EXPECT_EQ(ReportTest::pdfPagesWithInk(file("report.pdf")), pages);

	for (int page = 1; page <= pages; ++page) {
		const QString text = ReportTest::pdfText(file("report.pdf"), page);
		EXPECT_TRUE(text.contains("Caldoryne 3.2.2")) << page;
		EXPECT_TRUE(text.contains("Test office")) << page;
		EXPECT_TRUE(text.contains(QString("Page %1 of %2").arg(page).arg(pages))) << page;
	}
	const std::vector<int> pos = headingPositions(ReportTest::pdfText(file("report.pdf")));
	for (size_t i = 0; i < pos.size(); ++i) {
		EXPECT_GE(pos[i], 0) << HEADINGS[int(i)].toStdString();
		if (i > 0) {
			EXPECT_GT(pos[i], pos[i - 1]) << HEADINGS[int(i)].toStdString();
		}
	}
	// both construction types, each once
	const QString all = ReportTest::pdfText(file("report.pdf"));
	EXPECT_EQ(all.count("Construction 3 [3]"), 1);
	EXPECT_EQ(all.count("Construction 4 [4]"), 1);
}


TEST_F(ReportPreviewTest, SectionCheckBoxesAndPageNumbersAct) {
	ReportPreview preview(m_model.get(), &m_db);
	QCheckBox * ventilation = preview.findChild<QCheckBox *>("checkBoxVentilation");
	ASSERT_NE(ventilation, nullptr);
	ASSERT_TRUE(ventilation->isChecked());

	ventilation->setChecked(false);
	EXPECT_EQ(ReportSettings::instance().m_activatedFrames.count(7), 0u);
	preview.findChild<QCheckBox *>("checkBoxPageNumbers")->setChecked(false);
	ASSERT_TRUE(preview.writePdf(file("off.pdf")));
	QString text = ReportTest::pdfText(file("off.pdf"));
	EXPECT_FALSE(text.contains("Ventilation"));
	EXPECT_TRUE(text.contains("Inner loads"));
	EXPECT_FALSE(text.contains("Page 1 of"));

	ventilation->setChecked(true);
	preview.findChild<QCheckBox *>("checkBoxPageNumbers")->setChecked(true);
	ASSERT_TRUE(preview.writePdf(file("on.pdf")));
	text = ReportTest::pdfText(file("on.pdf"));
	EXPECT_TRUE(text.contains("Ventilation"));
	EXPECT_TRUE(text.contains("Page 1 of"));

	// the program description cannot be switched off
	QCheckBox * description = preview.findChild<QCheckBox *>("checkBoxProgramDescription");
	EXPECT_TRUE(description->isChecked());
	EXPECT_FALSE(description->isEnabled());
}


TEST_F(ReportPreviewTest, ExportPageWritesThePageOnViewAsPdf) {
	ReportPreview preview(m_model.get(), &m_db);
	preview.updatePreview();
	ASSERT_GT(preview.pageCount(), 1);
	preview.previewWidget()->setCurrentPage(2);
	ASSERT_TRUE(preview.writePdf(file("whole.pdf")));

	ASSERT_TRUE(preview.exportPage(file("x.txt")));
	EXPECT_FALSE(QFile::exists(file("x.txt")));
	ASSERT_TRUE(QFile::exists(file("x.pdf")));
	EXPECT_EQ(ReportTest::pdfPages(file("x.pdf")), 1);
	EXPECT_EQ(ReportTest::pdfText(file("x.pdf"), 1), ReportTest::pdfText(file("whole.pdf"), 2));
}


/*! A killed export leaves its staging file under the writer's marked name; the next PDF of that
	name removes it, files of the user with similar names stay and no staging file is left. */
TEST_F(ReportPreviewTest, StagingFileAKilledExportLeftGoesAtTheNextPdfOfThatName) {
	const QString leftover = file(".report.pdf.k3j2q.caldoryne-tmp");
	const QStringList userFiles = { file(".report.pdf-Ab12Cd"), file("report.pdf.k3j2q.caldoryne-tmp"),
									file(".report.pdf.K3J2Q.caldoryne-tmp"), file(".other.pdf.k3j2q.caldoryne-tmp") };
	QStringList planted = userFiles;
	planted.append(leftover);
	for (const QString & name : planted) {
		QFile f(name);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("%PDF-1.4 cut");
		f.close();
		// older than any export can take
		ASSERT_TRUE(f.open(QIODevice::ReadWrite));
		ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
	}
	ReportPreview preview(m_model.get(), &m_db);
	ASSERT_TRUE(preview.writePdf(file("report.pdf")));
	EXPECT_FALSE(QFile::exists(leftover));
	for (const QString & name : userFiles)
		EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
	QStringList entries = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
	for (const QString & name : userFiles)
		entries.removeOne(QFileInfo(name).fileName());
	EXPECT_EQ(entries, QStringList("report.pdf"));
}


TEST_F(ReportPreviewTest, FullDiskKeepsTheEarlierPdf) {
	ReportPreview preview(m_model.get(), &m_db);
	const QString pdf = file("report.pdf");
	ASSERT_TRUE(preview.writePdf(pdf));
	const QByteArray earlier = GuiTest::readBytes(pdf);
	ASSERT_GT(earlier.size(), 20000);
	// no space at all, then space for a part of the report
	for (rlim_t limit : { rlim_t(0), rlim_t(20000) }) {
		ReportTest::MessageRecorder recorder;
		bool ok = true;
		{
			QtExt::FileSizeLimit full(limit);
			ok = preview.writePdf(pdf);
		}
		EXPECT_FALSE(ok) << limit;
		ASSERT_FALSE(recorder.m_messages.empty());
		EXPECT_EQ(recorder.m_messages.back().m_functionID, "[ReportPreview::printPdfWhole]");
		EXPECT_TRUE(GuiTest::readBytes(pdf) == earlier) << limit;
		EXPECT_EQ(QDir(QFileInfo(pdf).absolutePath()).entryList(QDir::Files | QDir::Hidden).filter("report.pdf"),
				  QStringList{ "report.pdf" });
	}
}


using ReportTest::typeFileName;
using ReportTest::printToFile;


// A page too small for the report's font (A6 landscape chosen in the page setup, 36 pt): the
// preview shows no page of the report and says what to change, in the program's language;
// Print to File and Export page write nothing and show the same words; a smaller size shows
// the pages again.
TEST_F(ReportPreviewTest, PageTooSmallForTheFontIsRefusedWithWhatToChange) {
	using Driver = GuiTest::ModalDialogDriver;
	struct Case {
		const char *	m_lang;
		const char *	m_start;
	};
	const Case cases[] = {
		{ "en", "The report does not fit on this page: at 36 pt a page needs " },
		{ "de", "Der Bericht passt nicht auf diese Seite: bei 36 pt braucht eine Seite " }
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_lang);
		QtExt::LanguageHandler::instance().installTranslator(c.m_lang);
		ReportPreview preview(m_model.get(), &m_db);
		preview.show();
		preview.findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
		// the page setup: A6, landscape, margins as offered
		{
			Driver driver;
			driver.add([](QWidget * w) {
				QComboBox * paper = w->findChild<QComboBox *>("pageSizeCombo");
				QRadioButton * landscape = w->findChild<QRadioButton *>("landscape");
				const int a6 = paper != nullptr ? paper->findText("A6", Qt::MatchStartsWith) : -1;
				if (a6 < 0 || landscape == nullptr) {
					ADD_FAILURE() << "no A6 or no landscape in the page setup";
					qobject_cast<QDialog *>(w)->reject();
					return;
				}
				paper->setCurrentIndex(a6);
				landscape->click();
				qobject_cast<QDialog *>(w)->accept();
			});
			preview.findChild<QPushButton *>("pushButtonPageSetup")->click();
			ASSERT_EQ(driver.pending(), 0);
		}
		ASSERT_EQ(preview.printer()->pageLayout().pageSize().id(), QPageSize::A6);
		ASSERT_EQ(preview.printer()->pageLayout().orientation(), QPageLayout::Landscape);
		QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
		QLabel * label = preview.findChild<QLabel *>("labelPageRefusal");
		ASSERT_NE(label, nullptr);
		sizes->setCurrentIndex(sizes->findText("36"));
		// one page that says why, instead of the pages of the former size
		EXPECT_EQ(preview.pageCount(), 1);
		EXPECT_EQ(preview.report()->pageCount(), 0);
		EXPECT_TRUE(label->isVisible());
		EXPECT_TRUE(label->text().startsWith(c.m_start)) << label->text().toStdString();
		if (QString(c.m_lang) == "en") {
			Driver driver;
			driver.add(printToFile(file("small.pdf")));
			driver.add(Driver::press(QDialogButtonBox::Ok));
			preview.findChild<QPushButton *>("pushButtonPrint")->click();
			ASSERT_EQ(driver.m_seen.size(), 2u);
			EXPECT_EQ(driver.m_seen[1].m_text, label->text());
			EXPECT_FALSE(QFile::exists(file("small.pdf")));
			// the page on view, exported: the same
			driver.add(typeFileName(m_dir.path(), "page.pdf"));
			driver.add(Driver::press(QDialogButtonBox::Ok));
			preview.findChild<QPushButton *>("pushButtonExportPage")->click();
			ASSERT_EQ(driver.m_seen.size(), 4u);
			EXPECT_EQ(driver.m_seen[3].m_text, label->text());
			EXPECT_FALSE(QFile::exists(file("page.pdf")));
		}
		sizes->setCurrentIndex(sizes->findText("8"));
		EXPECT_GT(preview.pageCount(), 0);
		EXPECT_FALSE(label->isVisible());
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}


// A print that cannot be written shows the box of Write PDF, naming the file and the log
// file; the log line has one closing mark; the preview goes on.
TEST_F(ReportPreviewTest, UnwritableTargetIsReportedAndPreviewGoesOn) {
	using Driver = GuiTest::ModalDialogDriver;
	ReportPreview preview(m_model.get(), &m_db);
	preview.updatePreview();
	const int pages = preview.pageCount();
	QSignalSpy progress(&preview, &ReportPreview::progress);
	const QString bad = file("missing-folder/report.pdf");
	{
		ReportTest::MessageRecorder recorder;
		EXPECT_FALSE(preview.writePdf(bad));
		ASSERT_EQ(recorder.m_messages.size(), 1u);
		const ReportTest::MessageRecorder::Message & m = recorder.m_messages.front();
		EXPECT_EQ(m.m_type, BVX::MSG_ERROR);
		EXPECT_EQ(m.m_functionID, "[ReportPreview::printPdfWhole]");
		EXPECT_EQ(QString::fromStdString(m.m_text),
				  QString("Cannot write PDF file '%1': No such file or directory.").arg(bad));
	}
	EXPECT_EQ(progress.count(), 0);

	// Write PDF and Print to File into a folder that is gone when the report is written
	QPushButton * writeButton = preview.findChild<QPushButton *>("pushButtonWritePdf");
	QPushButton * printButton = preview.findChild<QPushButton *>("pushButtonPrint");
	const QString folder = file("gone");
	const QString target = folder + "/report.pdf";
	const auto removeFolder = [folder]() { QDir(folder).removeRecursively(); };
	QStringList boxes;
	for (QPushButton * button : { writeButton, printButton }) {
		ASSERT_TRUE(QDir().mkpath(folder));
		Driver driver;
		if (button == writeButton)
			driver.add([&](QWidget * w) { typeFileName(folder, "report.pdf")(w); removeFolder(); });
		else
			driver.add(printToFile(target, 0, 0, removeFolder));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		ReportTest::MessageRecorder recorder;
		button->click();
		ASSERT_EQ(driver.m_seen.size(), 2u) << button->objectName().toStdString();
		EXPECT_EQ(driver.m_seen[1].m_className, "QMessageBox");
		EXPECT_TRUE(driver.m_seen[1].m_text.contains(target)) << driver.m_seen[1].m_text.toStdString();
		// the box names the system's reason, not only the log file
		EXPECT_TRUE(driver.m_seen[1].m_text.contains("No such file or directory")) << driver.m_seen[1].m_text.toStdString();
		EXPECT_TRUE(driver.m_seen[1].m_text.contains(QtExt::Directories::globalLogFile()));
		boxes << driver.m_seen[1].m_title + "|" + driver.m_seen[1].m_text;
		EXPECT_EQ(recorder.m_messages.size(), 1u);
		EXPECT_FALSE(QFile::exists(target));
	}
	EXPECT_EQ(boxes[0], boxes[1]);
	// the print dialog takes a name in a folder that does not exist at all
	{
		Driver driver;
		driver.add(printToFile(bad));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		printButton->click();
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[1].m_className, "QMessageBox");
		EXPECT_TRUE(driver.m_seen[1].m_text.contains(bad)) << driver.m_seen[1].m_text.toStdString();
	}

	EXPECT_TRUE(preview.writePdf(file("good.pdf")));
	EXPECT_EQ(progress.count(), 1);
	preview.updatePreview();
	EXPECT_EQ(preview.pageCount(), pages);
}


// A page range applies to the print it was chosen for: the file holds those pages, the
// preview keeps every page, also for a range past the end (which a box tells).
TEST_F(ReportPreviewTest, RangedPrintLeavesTheWholePreview) {
	using Driver = GuiTest::ModalDialogDriver;
	ReportPreview preview(m_model.get(), &m_db);
	preview.updatePreview();
	const int pages = preview.pageCount();
	ASSERT_GE(pages, 3);
	ASSERT_TRUE(preview.writePdf(file("whole.pdf")));
	QPushButton * printButton = preview.findChild<QPushButton *>("pushButtonPrint");

	Driver driver;
	driver.add(printToFile(file("range.pdf"), 2, 3));
	printButton->click();
	ASSERT_EQ(driver.m_seen.size(), 1u);
	EXPECT_EQ(ReportTest::pdfPages(file("range.pdf")), 2);
	EXPECT_EQ(ReportTest::pdfText(file("range.pdf"), 1), ReportTest::pdfText(file("whole.pdf"), 2));
	EXPECT_EQ(preview.pageCount(), pages);
	preview.updatePreview();
	EXPECT_EQ(preview.pageCount(), pages);

	// past the end: nothing printed, a box names the last page, the preview stays whole
	driver.add(printToFile(file("past.pdf"), pages + 1, pages + 2));
	driver.add(Driver::press(QDialogButtonBox::Ok));
	printButton->click();
	ASSERT_EQ(driver.m_seen.size(), 3u);
	EXPECT_EQ(driver.m_seen[2].m_className, "QMessageBox");
	EXPECT_TRUE(driver.m_seen[2].m_text.contains(QString("(page %1)").arg(pages))) << driver.m_seen[2].m_text.toStdString();
	EXPECT_FALSE(QFile::exists(file("past.pdf")));
	preview.updatePreview();
	EXPECT_EQ(preview.pageCount(), pages);

	// the next print without a range prints everything again
	driver.add(printToFile(file("all.pdf")));
	printButton->click();
	EXPECT_EQ(ReportTest::pdfPages(file("all.pdf")), pages);
}


TEST_F(ReportPreviewTest, PdfButtonsAskBeforeReplacingTheFinalNameAndShowFailures) {
	using Driver = GuiTest::ModalDialogDriver;
	ReportPreview preview(m_model.get(), &m_db);
	QPushButton * writeButton = preview.findChild<QPushButton *>("pushButtonWritePdf");
	QPushButton * pageButton = preview.findChild<QPushButton *>("pushButtonExportPage");
	ASSERT_NE(writeButton, nullptr);
	ASSERT_NE(pageButton, nullptr);
	const QString report = file("report.pdf");
	const QString page = file("page.pdf");
	struct Case { QPushButton * button; QString typed; QString target; };
	// "report" gets its suffix from the dialog, "page.txt" is turned into page.pdf by the export
	const Case cases[] = { { writeButton, "report", report }, { pageButton, "page.txt", page } };
	for (const Case & c : cases) {
		ASSERT_TRUE(GuiTest::writeBytes(c.target, "old"));
		Driver driver;
		QFileDialog * dialog = nullptr;
		driver.add(typeFileName(m_dir.path(), c.typed, &dialog));
		driver.add([&dialog](QWidget * w) {
			Driver::press(QDialogButtonBox::No)(w);
			// the file dialog's own question leaves it open: give up
			if (dialog != nullptr && dialog->isVisible())
				QTimer::singleShot(0, dialog, &QDialog::reject);
		});
		c.button->click();
		ASSERT_EQ(driver.m_seen.size(), 2u) << c.typed.toStdString();
		EXPECT_TRUE(driver.m_seen[1].m_text.contains("page.pdf") || driver.m_seen[1].m_text.contains("report.pdf"))
				<< driver.m_seen[1].m_text.toStdString();
		EXPECT_EQ(GuiTest::readBytes(c.target), QByteArray("old"));

		driver.add(typeFileName(m_dir.path(), c.typed));
		driver.add(Driver::press(QDialogButtonBox::Yes));
		c.button->click();
		ASSERT_EQ(driver.m_seen.size(), 4u) << c.typed.toStdString();
		EXPECT_TRUE(GuiTest::readBytes(c.target).startsWith("%PDF")) << c.typed.toStdString();
	}
	EXPECT_FALSE(QFile::exists(file("page.txt")));

	// a target that cannot be written: a box names the file and the log file
	for (QPushButton * button : { writeButton, pageButton }) {
		Driver driver;
		driver.add(typeFileName("/proc", "report.pdf"));
		driver.add(Driver::press(QDialogButtonBox::Ok));
		ReportTest::MessageRecorder recorder;
		button->click();
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[1].m_className, "QMessageBox");
		EXPECT_TRUE(driver.m_seen[1].m_text.contains("/proc/report.pdf")) << driver.m_seen[1].m_text.toStdString();
		EXPECT_TRUE(driver.m_seen[1].m_text.contains(QtExt::Directories::globalLogFile()));
	}
	// and the preview goes on
	preview.updatePreview();
	EXPECT_GT(preview.pageCount(), 1);
}


// The file dialog adds "pdf" only to a name without a dot: a dot inside the typed name is no
// extension, so both buttons keep the whole name and append ".pdf". Another report "Raum 1.pdf"
// is neither asked about nor touched; a replace question names the file that is written.
TEST_F(ReportPreviewTest, PdfButtonsKeepTheWholeTypedName) {
	using Driver = GuiTest::ModalDialogDriver;
	ReportPreview preview(m_model.get(), &m_db);
	QPushButton * writeButton = preview.findChild<QPushButton *>("pushButtonWritePdf");
	QPushButton * pageButton = preview.findChild<QPushButton *>("pushButtonExportPage");
	ASSERT_NE(writeButton, nullptr);
	ASSERT_NE(pageButton, nullptr);
	ASSERT_TRUE(QDir(m_dir.path()).mkpath("v1.2"));
	const QString other = file("Raum 1.pdf");
	ASSERT_TRUE(GuiTest::writeBytes(other, "other"));
	// files below the temporary folder, relative to it
	const auto files = [this]() {
		QStringList names;
		QDirIterator it(m_dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
		while (it.hasNext())
			names << QDir(m_dir.path()).relativeFilePath(it.next());
		names.sort();
		return names;
	};

	struct Case {
		const char *	m_typed;		// relative to the temporary folder
		const char *	m_written;		// by Write PDF
		const char *	m_page;			// by Export page
	};
	const Case cases[] = {
		{ "Raum 1.5",				"Raum 1.5.pdf",				"Raum 1.5.pdf" },
		{ "Report v2.1 final",		"Report v2.1 final.pdf",	"Report v2.1 final.pdf" },
		{ "plain",					"plain.pdf",				"plain.pdf" },
		{ "plain.pdf",				"plain.pdf",				"plain.pdf" },
		{ "X.PDF",					"X.PDF",					"X.PDF" },
		{ "draft.",					"draft.pdf",				"draft.pdf" },
		{ "v1.2/plain",				"v1.2/plain.pdf",			"v1.2/plain.pdf" },
		{ "v1.2/Raum 1.5",			"v1.2/Raum 1.5.pdf",		"v1.2/Raum 1.5.pdf" },
		// an extension: Write PDF keeps the name, Export page turns it into pdf
		{ "notes.txt",				"notes.txt",				"notes.pdf" }
	};
	for (const Case & c : cases) {
		for (QPushButton * button : { writeButton, pageButton }) {
			const QString written = button == writeButton ? c.m_written : c.m_page;
			SCOPED_TRACE(button->objectName().toStdString() + " '" + c.m_typed + "'");
			Driver driver;
			driver.add(Driver::typeFileName(file(c.m_typed)));
			button->click();
			EXPECT_EQ(driver.m_seen.size(), 1u);
			QStringList expected{ "Raum 1.pdf", written };
			expected.sort();
			EXPECT_EQ(files(), expected);
			EXPECT_TRUE(GuiTest::readBytes(file(written)).startsWith("%PDF"));
			EXPECT_EQ(GuiTest::readBytes(other), QByteArray("other"));
			for (const QString & name : files())
				if (name != "Raum 1.pdf")
					QFile::remove(file(name));
		}
	}

	// the file that is written exists: the question names it, "No" keeps it
	const QString target = file("Raum 1.5.pdf");
	for (QPushButton * button : { writeButton, pageButton }) {
		SCOPED_TRACE(button->objectName().toStdString());
		ASSERT_TRUE(GuiTest::writeBytes(target, "old"));
		Driver driver;
		driver.add(Driver::typeFileName(file("Raum 1.5")));
		driver.add(Driver::press(QDialogButtonBox::No));
		button->click();
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_EQ(driver.m_seen[1].m_className, "QMessageBox");
		EXPECT_EQ(driver.m_seen[1].m_text, QString("File '%1' exists. Replace it?").arg(target));
		EXPECT_EQ(GuiTest::readBytes(target), QByteArray("old"));

		driver.add(Driver::typeFileName(file("Raum 1.5")));
		driver.add(Driver::press(QDialogButtonBox::Yes));
		button->click();
		ASSERT_EQ(driver.m_seen.size(), 4u);
		EXPECT_TRUE(GuiTest::readBytes(target).startsWith("%PDF"));
		EXPECT_EQ(files(), (QStringList{ "Raum 1.5.pdf", "Raum 1.pdf" }));
		EXPECT_EQ(GuiTest::readBytes(other), QByteArray("other"));
	}
}


TEST_F(ReportPreviewTest, ThrowingFrameIsLoggedAndWithoutProjectNothingHappens) {
	ReportPreview preview(m_model.get(), &m_db);
	ASSERT_TRUE(preview.writePdf(file("first.pdf")));
	// the frames are kept for the same model, so the extra frame takes part in the next print
	preview.report()->addFrame(new ReportTest::TestFrame(preview.report(), preview.report()->textDocument(), 10, "x", true));
	QSignalSpy progress(&preview, &ReportPreview::progress);
	{
		ReportTest::MessageRecorder recorder;
		EXPECT_FALSE(preview.writePdf(file("second.pdf")));
		ASSERT_EQ(recorder.m_messages.size(), 1u);
		EXPECT_EQ(recorder.m_messages[0].m_text, "Error while printing report.\nFrame cannot be laid out!");
		EXPECT_EQ(recorder.m_messages[0].m_functionID, "[PrintDialog::printReport]");
	}
	EXPECT_EQ(progress.count(), 0);

	ReportPreview noProject(nullptr, &m_db);
	QSignalSpy noProgress(&noProject, &ReportPreview::progress);
	ReportTest::MessageRecorder recorder;
	EXPECT_FALSE(noProject.writePdf(file("none.pdf")));
	EXPECT_FALSE(QFile::exists(file("none.pdf")));
	EXPECT_EQ(noProgress.count(), 0);
	EXPECT_TRUE(recorder.m_messages.empty());
}


TEST_F(ReportPreviewTest, ZoomButtonsSwitchToCustomZoom) {
	ReportPreview preview(m_model.get(), &m_db);
	QComboBox * zoom = preview.findChild<QComboBox *>("comboBoxZoomOptions");
	for (const char * button : { "pushButtonZoomIn", "pushButtonZoomOut" }) {
		zoom->setCurrentIndex(0);
		EXPECT_EQ(preview.previewWidget()->zoomMode(), QPrintPreviewWidget::FitInView);
		const double before = preview.previewWidget()->zoomFactor();
		QTest::mouseClick(preview.findChild<QPushButton *>(button), Qt::LeftButton);
		EXPECT_EQ(zoom->currentIndex(), 2) << button;
		EXPECT_EQ(preview.previewWidget()->zoomMode(), QPrintPreviewWidget::CustomZoom) << button;
		EXPECT_NE(preview.previewWidget()->zoomFactor(), before) << button;
	}
}


TEST_F(ReportPreviewTest, FontChangeRefillsSizesAndAppliesTheSizeOnce) {
	ReportSettings::instance().m_font.setPointSize(12);
	ReportPreview preview(m_model.get(), &m_db);
	QSignalSpy paints(preview.previewWidget(), &QPrintPreviewWidget::paintRequested);
	QFontComboBox * fonts = preview.findChild<QFontComboBox *>("fontComboBoxFont");
	ASSERT_GT(fonts->count(), 1);
	const int other = fonts->currentIndex() == 0 ? 1 : 0;
	fonts->setCurrentIndex(other);
	EXPECT_EQ(paints.count(), 1);
	EXPECT_EQ(ReportSettings::instance().m_font.pointSize(), 12);
	QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
	EXPECT_EQ(sizes->currentData().toInt(), 12);

	// choosing a size applies it
	const int index = sizes->findData(sizes->itemData(0));
	sizes->setCurrentIndex(index == sizes->currentIndex() ? 1 : index);
	EXPECT_EQ(ReportSettings::instance().m_font.pointSize(), sizes->currentData().toInt());
	EXPECT_EQ(paints.count(), 2);
}


// A remark of a numbered list of 60 measures and a bordered table of 40 rooms spans three
// pages and reads as the same remark on one page would: every item keeps its number, every
// row its two cells apart; no shading debug lines on the way.
TEST_F(ReportPreviewTest, ContinuedRemarkKeepsListNumbersAndTableCells) {
	ReportSettings::instance().m_font.setPointSize(12);
	ReportSettings::instance().m_activatedFrames = { 12, 14 };
	QString html = "<ol>";
	for (int i = 1; i <= 60; ++i)
		html += QString("<li>Measure %1</li>").arg(i);
	html += "</ol><table border=\"1\" cellpadding=\"4\" cellspacing=\"0\">";
	for (int i = 1; i <= 40; ++i)
		html += QString("<tr><td>Room %1</td><td>%2 m2</td></tr>").arg(i).arg(i + 10);
	html += "</table>";
	m_model->m_room.m_projectInformation.m_description = html;
	ReportPreview preview(m_model.get(), &m_db);
	ReportTest::MessageRecorder debug(BVX::MSG_DEBUG);
	ASSERT_TRUE(preview.writePdf(file("remark.pdf")));
	EXPECT_TRUE(debug.m_messages.empty()) << debug.m_messages.front().m_text;
	ASSERT_GE(ReportTest::pdfPages(file("remark.pdf")), 3);
	const QString text = ReportTest::pdfText(file("remark.pdf"));
	for (int i = 1; i <= 60; ++i)
		EXPECT_EQ(text.count(QRegularExpression(QString("\\b%1\\.\\s+Measure %1\\b").arg(i))), 1) << i;
	for (int i = 1; i <= 40; ++i)
		EXPECT_EQ(text.count(QRegularExpression(QString("\\bRoom %1\\s+%2 m2\\b").arg(i).arg(i + 10))), 1) << i;
}


// Print to File and Write PDF print on the page the preview shows: a custom paper chosen in the
// page setup (which the print dialog would replace by A4) gives the preview's pages, size and count;
// the same paper with margins that leave too little for the font is refused by both as by
// the preview, with the same words and no file.
TEST_F(ReportPreviewTest, PrintToFileUsesThePageOfThePreview) {
	using Driver = GuiTest::ModalDialogDriver;
	ReportSettings::instance().m_font.setPointSize(12);
	ReportPreview preview(m_model.get(), &m_db);
	preview.show();
	QPushButton * printButton = preview.findChild<QPushButton *>("pushButtonPrint");
	QLabel * refusal = preview.findChild<QLabel *>("labelPageRefusal");
	struct Case {
		double	m_margin;
		int		m_pt;
		bool	m_refused;
	};
	const Case cases[] = { { 0, 12, false }, { 20, 36, true } };
	preview.findChild<QFontComboBox *>("fontComboBoxFont")->setCurrentFont(QFont("DejaVu Sans"));
	for (const Case & c : cases) {
		const QString what = QString("%1 mm %2 pt").arg(c.m_margin).arg(c.m_pt);

		SCOPED_TRACE(what.toStdString());
		// the page setup: a custom paper of 420 x 100 mm, landscape, with the margins typed
		{
			Driver driver;
			driver.add([&c](QWidget * w) {
				QComboBox * paper = w->findChild<QComboBox *>("pageSizeCombo");
				QDoubleSpinBox * width = w->findChild<QDoubleSpinBox *>("pageWidth");
				QDoubleSpinBox * height = w->findChild<QDoubleSpinBox *>("pageHeight");
				QComboBox * unit = w->findChild<QComboBox *>("unitCombo");
				const int custom = paper != nullptr ? paper->findText("Custom") : -1;
				if (custom < 0 || width == nullptr || height == nullptr || unit == nullptr) {
					ADD_FAILURE() << "no custom paper in the page setup";
					qobject_cast<QDialog *>(w)->reject();
					return;
				}
				unit->setCurrentIndex(unit->findText("Millimeters (mm)"));
				paper->setCurrentIndex(custom);
				w->findChild<QRadioButton *>("landscape")->click();
				width->setValue(420);
				height->setValue(100);
				for (const char * name : { "topMargin", "bottomMargin", "leftMargin", "rightMargin" })
					w->findChild<QDoubleSpinBox *>(name)->setValue(c.m_margin);
				qobject_cast<QDialog *>(w)->accept();
			});
			preview.findChild<QPushButton *>("pushButtonPageSetup")->click();
			ASSERT_EQ(driver.pending(), 0);
		}
		const QPageLayout shown = preview.printer()->pageLayout();
		ASSERT_EQ(shown.pageSize().id(), QPageSize::Custom);
		ASSERT_EQ(shown.fullRect(QPageLayout::Millimeter).size().toSize(), QSize(420, 100));
		QComboBox * sizes = preview.findChild<QComboBox *>("comboBoxFontSize");
		sizes->setCurrentIndex(sizes->findData(c.m_pt));
		ASSERT_EQ(refusal->isVisible(), c.m_refused) << refusal->text().toStdString();
		const int pages = preview.pageCount();

		// Print to File, and Write PDF through its own button
		for (const bool print : { true, false }) {
			SCOPED_TRACE(print ? "Print to File" : "Write PDF");
			const QString name = QString("%1-%2.pdf").arg(print ? "print" : "write").arg(c.m_margin);
			const QString pdf = file(name);
			Driver driver;
			if (print)
				driver.add(printToFile(pdf));
			else
				driver.add(typeFileName(m_dir.path(), name));
			if (c.m_refused)
				driver.add(Driver::press(QDialogButtonBox::Ok));
			(print ? printButton : preview.findChild<QPushButton *>("pushButtonWritePdf"))->click();
			EXPECT_EQ(driver.pending(), 0);
			if (c.m_refused) {
				ASSERT_EQ(driver.m_seen.size(), 2u);
				EXPECT_EQ(driver.m_seen[1].m_text, refusal->text());
				EXPECT_FALSE(QFile::exists(pdf));
				continue;
			}
			ASSERT_EQ(driver.m_seen.size(), 1u);
			EXPECT_GT(pages, 1);
			EXPECT_EQ(ReportTest::pdfPages(pdf), pages);
			const QSizeF points = shown.fullRectPoints().size();
			EXPECT_EQ(ReportTest::pdfPageSize(pdf), QString("%1 x %2 pts").arg(points.width()).arg(points.height()));
			// the words of every page where the preview has them
			EXPECT_EQ(ReportTest::pdfText(pdf).count("Caldoryne 3.2.2"), pages);
		}
	}
}


// Margins that leave the paper no room between them (A6, 60 mm on every side, typed into the
// page setup) are refused by the page setup itself: a box says so in the program's language,
// the page stays as it was and the preview goes on showing the report on it.
TEST_F(ReportPreviewTest, PageSetupRefusesMarginsThatLeaveNoRoom) {
	using Driver = GuiTest::ModalDialogDriver;
	const struct {
		const char *	m_lang;
		const char *	m_start;
	} cases[] = {
		{ "en", "The margins leave no room for the report: the paper is 105 x 148 mm, the margins take 120 mm of its width" },
		{ "de", "Die Ränder lassen dem Bericht keinen Platz: das Papier ist 105 x 148 mm groß, die Ränder nehmen 120 mm seiner Breite" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_lang);
		QtExt::LanguageHandler::instance().installTranslator(c.m_lang);
		ReportPreview preview(m_model.get(), &m_db);
		preview.show();
		preview.updatePreview();
		const int pages = preview.pageCount();
		const QPageLayout before = preview.printer()->pageLayout();
		Driver driver;
		driver.add([](QWidget * w) {
			QComboBox * paper = w->findChild<QComboBox *>("pageSizeCombo");
			QComboBox * unit = w->findChild<QComboBox *>("unitCombo");
			const int a6 = paper != nullptr ? paper->findText("A6", Qt::MatchStartsWith) : -1;
			const int mm = unit != nullptr ? unit->findData(QVariant::fromValue(QPageLayout::Millimeter)) : -1;
			if (a6 < 0 || mm < 0) {
				ADD_FAILURE() << "no A6 or no millimetres in the page setup";
				qobject_cast<QDialog *>(w)->reject();
				return;
			}
			paper->setCurrentIndex(a6);
			unit->setCurrentIndex(mm);
			for (const char * name : { "leftMargin", "topMargin", "rightMargin", "bottomMargin" }) {
				QDoubleSpinBox * margin = w->findChild<QDoubleSpinBox *>(name);
				if (margin == nullptr) {
					ADD_FAILURE() << "no " << name;
					continue;
				}
				margin->setFocus();
				margin->selectAll();
				QTest::keyClicks(margin, "60");
				QTest::keyClick(margin, Qt::Key_Tab);
			}
			qobject_cast<QDialog *>(w)->accept();
		});
		driver.add(Driver::press(QDialogButtonBox::Ok));
		preview.findChild<QPushButton *>("pushButtonPageSetup")->click();
		ASSERT_EQ(driver.m_seen.size(), 2u);
		EXPECT_TRUE(driver.m_seen[1].m_text.startsWith(QString::fromUtf8(c.m_start))) << driver.m_seen[1].m_text.toStdString();
		EXPECT_TRUE(preview.printer()->pageLayout().isEquivalentTo(before));
		EXPECT_EQ(preview.pageCount(), pages);
		EXPECT_TRUE(preview.pageRefusal().isEmpty()) << preview.pageRefusal().toStdString();
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}


// A report of results of other inputs says so on every page, in the header above its rule: the
// whole PDF and each page exported alone, in English and German, also at a size whose words
// are wider than a line of the header (the notice breaks, it is never cut off).
TEST_F(ReportPreviewTest, ResultsOfOtherInputsToldOnEveryPage) {
	const std::map<QString, QString> notice = { { "en", "Results of other inputs" }, { "de", "Ergebnisse anderer Eingaben" } };
	for (const auto & lang : notice) {
		SCOPED_TRACE(lang.first.toStdString());
		QtExt::LanguageHandler::instance().installTranslator(lang.first);
		ReportPreview preview(m_model.get(), &m_db);
		preview.setResultsOfOtherInputs(true);
		preview.updatePreview();
		const int pages = preview.pageCount();
		ASSERT_GT(pages, 2);
		const QString whole = file("whole-" + lang.first + ".pdf");
		ASSERT_TRUE(preview.writePdf(whole));
		ASSERT_EQ(ReportTest::pdfPages(whole), pages);
		for (int page = 1; page <= pages; ++page) {
			EXPECT_TRUE(ReportTest::pdfText(whole, page).simplified().contains(lang.second)) << "page " << page;
			preview.previewWidget()->setCurrentPage(page);
			const QString alone = file(QString("page-%1-%2.pdf").arg(lang.first).arg(page));
			ASSERT_TRUE(preview.exportPage(alone));
			EXPECT_TRUE(ReportTest::pdfText(alone, 1).simplified().contains(lang.second)) << "page " << page << " alone";
		}
		// in the header: between the program's name and the rule, above every frame
		QtExt::Report & report = *preview.report();
		EXPECT_FALSE(report.headerFrame().m_notice.isEmpty());
		for (size_t i = 0; i < report.frameCount(); ++i)
			for (const QtExt::Report::FramePart & part : report.frameParts(i))
				EXPECT_GE(part.m_rect.top(), report.headerRect().bottom());
		// without: no notice, a lower header
		const int header = report.headerRect().height();
		preview.setResultsOfOtherInputs(false);
		const QString plain = file("plain-" + lang.first + ".pdf");
		ASSERT_TRUE(preview.writePdf(plain));
		EXPECT_FALSE(ReportTest::pdfText(plain).simplified().contains(lang.second));
		EXPECT_LT(report.headerRect().height(), header);
	}
	QtExt::LanguageHandler::instance().installTranslator("en");
}


// A remark too tall to lay out at the size and width (on a page as wide as the report's own words
// need, at a resolution where the remark runs past what the text layout places) refuses the
// page at once, says so and names a smaller size that prints it.
TEST_F(ReportPreviewTest, RemarkTooTallToLayOutIsRefusedWithAdvice) {
	ReportSettings::instance().m_activatedFrames = { 13, 14 };
	ReportSettings::instance().m_font = QFont("DejaVu Sans");
	ReportSettings::instance().m_font.setPointSize(72);
	QString remark;
	for (int i = 0; i < 300; ++i)
		remark += QString("<p>Absatz %1 der Baubeschreibung mit Messwerten, Terminen und Hinweisen der Bauleitung vor Ort</p>")
				  .arg(i);
	m_model->m_room.m_projectInformation.m_description = remark;
	ReportPreview preview(m_model.get(), &m_db);
	preview.printer()->setPageLayout(QPageLayout(QPageSize(QPageSize::A0), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
												 QPageLayout::Millimeter));
	// (some 12 m of paper at this resolution; at 1200 dpi it would take some 100 m)
	preview.printer()->setResolution(9600);
	preview.show();
	preview.updatePreview();
	const QString refusal = preview.pageRefusal();
	ASSERT_FALSE(refusal.isEmpty()) << preview.pageCount();
	EXPECT_TRUE(refusal.contains("a text of it would run over more than")) << refusal.toStdString();
	EXPECT_TRUE(refusal.contains("\"Project remarks\"")) << refusal.toStdString();
	const std::vector<ReportPageAdvice::Change> & changes = preview.refusalChanges();
	ASSERT_FALSE(changes.empty());
	EXPECT_EQ(changes.front().m_kind, ReportPageAdvice::FontSize) << refusal.toStdString();
	EXPECT_LT(changes.front().m_pointSize, 72);
	EXPECT_TRUE(preview.report()->frames(14).front()->textTooTall());
}
