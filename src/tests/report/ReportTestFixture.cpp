/*
 * Helpers for the report tests: the bundled databases read with a temporary user folder, page
 * layouts in millimetres, poppler's pdfinfo, pdftotext and pdftoppm run and their output parsed,
 * and scripted answers to the save and print dialogs. Every PDF query goes through runTool, which
 * records a gtest failure and returns an empty string when a tool is missing, times out or exits
 * non-zero. Callers then get -1, an empty string, zero or no pages and go on. DatabaseTest's SetUp
 * clears the settings before reading the database, and TearDown restores English and the default
 * settings.
 */
#include "ReportTestFixture.h"

#include <QtExt_LanguageHandler.h>
#include <RM_UserDatabaseFiles.h>

#include "ReportSettings.h"

#include <QDir>
#include <QPageSize>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace ReportTest {

void readDatabase(RM::Database & db, const QString & userDir) {
	db.setDirectories(GuiTest::sourceDir() + "/resources", userDir);
	RM::UserDatabaseFiles(db).read();
}


QPageLayout pageLayout(const QSizeF & paper, QPageLayout::Orientation orientation, const QMarginsF & margins) {
	// FuzzyMatch lets a size close to a standard paper take that paper's id, so 210 x 297 mm is
	// named A4.
	const QPageSize size(paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
	QPageLayout layout(size, orientation, QMarginsF(), QPageLayout::Millimeter);
	// In FullPageMode setMargins checks the margins against the page's size only, not against
	// minimum margins. StandardMode afterwards makes paintRect leave the margins out.
	layout.setMode(QPageLayout::FullPageMode);
	layout.setMargins(margins);
	layout.setMode(QPageLayout::StandardMode);
	return layout;
}


void DatabaseTest::SetUp() {
	GuiTest::clearSettings();
	ReportSettings::instance().setDefaults();
	// The user database folder lies inside m_dir, so an invalid temporary folder stops the test
	// before anything is read.
	ASSERT_TRUE(m_dir.isValid());
	readDatabase(m_db, m_dir.filePath("userdb"));
}


void DatabaseTest::TearDown() {
	// Tests install German; without this the next test would start in whatever language the last
	// one left.
	QtExt::LanguageHandler::instance().installTranslator("en");
	ReportSettings::instance().setDefaults();
}


QString runTool(const QString & program, const QStringList & args) {
	if (program.isEmpty()) {
		ADD_FAILURE() << "PDF tool missing (pdfinfo, pdftotext, pdftoppm): run scripts/install-deps";
		return QString();
	}
	QProcess p;
	p.start(program, args);
	// Waits at most 60 s; a timeout or a non-zero exit code yields an empty string, with the
	// tool's stderr in the failure message.
	if (!p.waitForFinished(60000) || p.exitCode() != 0) {
		ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
		return QString();
	}
	return QString::fromUtf8(p.readAllStandardOutput());
}


int pdfPages(const QString & file) {
	// A failed tool returns empty text, which does not match, giving -1.
	const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(runTool(PDFINFO_EXECUTABLE, { file }));
	return m.hasMatch() ? m.captured(1).toInt() : -1;
}


QString pdfPageSize(const QString & file) {
	const QRegularExpressionMatch m = QRegularExpression("Page size:\\s+([^\\n]+)").match(runTool(PDFINFO_EXECUTABLE, { file }));
	return m.hasMatch() ? m.captured(1).trimmed() : QString();
}


QString pdfText(const QString & file, int page) {
	QStringList args;
	// With page 0 or below no range is passed, so pdftotext reads every page.
	if (page > 0)
		args << "-f" << QString::number(page) << "-l" << QString::number(page);
	// "-" sends the text to stdout, where runTool reads it.
	args << "-layout" << file << "-";
	QString text = runTool(PDFTOTEXT_EXECUTABLE, args);
	// U+FB00 to U+FB04 are the f-ligatures; spelt out, a word such as "Profil" compares equal to
	// the typed text.
	text.replace(QChar(0xFB00), "ff");
	text.replace(QChar(0xFB01), "fi");
	text.replace(QChar(0xFB02), "fl");
	text.replace(QChar(0xFB03), "ffi");
	text.replace(QChar(0xFB04), "ffl");
	return text;
}


int pdfPagesWithInk(const QString & file) {
	QTemporaryDir dir;
	// Writes one PNG per page, named after the prefix "page", into the temporary folder;
	// entryInfoList then reads them sorted by name.
	runTool(PDFTOPPM_EXECUTABLE, { "-r", "50", "-png", file, dir.filePath("page") });
	int inked = 0;
	for (const QFileInfo & info : QDir(dir.path()).entryInfoList({ "page*.png" }, QDir::Files, QDir::Name)) {
		const QImage img(info.filePath());
		// The top-left pixel is taken as the background; one differing pixel is enough to count
		// the page.
		const QRgb background = img.pixel(0, 0);
		bool ink = false;
		for (int y = 0; y < img.height() && !ink; ++y)
			for (int x = 0; x < img.width() && !ink; ++x)
				ink = img.pixel(x, y) != background;
		inked += ink ? 1 : 0;
	}
	return inked;
}


std::vector<PdfPage> pdfWords(const QString & file) {
	const QString xhtml = runTool(PDFTOTEXT_EXECUTABLE, { "-bbox", file, "-" });
	// Captures 1 and 2 belong to a page tag, captures 3 to 7 to a word.
	static const QRegularExpression tag("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|"
										"<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\" xMax=\"(-?[0-9.]+)\" yMax=\"(-?[0-9.]+)\">([^<]*)</word>");
	std::vector<PdfPage> pages;
	QRegularExpressionMatchIterator it = tag.globalMatch(xhtml);
	while (it.hasNext()) {
		const QRegularExpressionMatch m = it.next();
		if (!m.captured(1).isEmpty()) {
			pages.push_back(PdfPage{ QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {} });
			continue;
		}
		// A word before the first page tag has no page to go to and is dropped.
		if (pages.empty())
			continue;
		QString text = m.captured(7);
		// &amp; is decoded last, so "&amp;lt;" becomes "&lt;" and not "<".
		text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
		text.replace(QChar(0xFB00), "ff").replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl")
			.replace(QChar(0xFB03), "ffi").replace(QChar(0xFB04), "ffl");
		pages.back().m_words.push_back(PdfWord{ text, QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
															 QPointF(m.captured(5).toDouble(), m.captured(6).toDouble())) });
	}
	return pages;
}


/*! Types a file name into a save dialog, keeping its own overwrite question. */
GuiTest::ModalDialogDriver::Action typeFileName(const QString & dir, const QString & name, QFileDialog ** seen) {
	// Captures by value because the action runs later, when the dialog opens; seen hands the
	// dialog back to the caller.
	return [dir, name, seen](QWidget * w) {
		QFileDialog * dlg = qobject_cast<QFileDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		if (seen != nullptr)
			*seen = dlg;
		dlg->setDirectory(dir);
		dlg->findChild<QLineEdit *>("fileNameEdit")->setText(name);
		// later: the dialog's question runs an event loop the driver has to see
		QTimer::singleShot(0, dlg, [dlg]() { static_cast<QDialog *>(dlg)->accept(); });
	};
}



/*! Answers the print dialog with "Print to File (PDF)" into the file, all pages or from..to,
	as the user fills in its fields; then runs after (the dialog has accepted). */
GuiTest::ModalDialogDriver::Action printToFile(const QString & file, int from, int to,
											   const std::function<void()> & after) {
	return [=](QWidget * w) {
		QPrintDialog * dlg = qobject_cast<QPrintDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		QComboBox * printers = dlg->findChild<QComboBox *>("printers");
		ASSERT_NE(printers, nullptr);
		// in the program's language, as Qt's own catalogue names it
		const char * const context = "QPrintDialog";
		const char * const entry = "Print to File (PDF)";
		printers->setCurrentIndex(printers->findText(QCoreApplication::translate(context, entry)));
		QLineEdit * name = dlg->findChild<QLineEdit *>("filename");
		ASSERT_NE(name, nullptr);
		name->setText(file);
		// from 0 leaves the dialog's default of all pages; to is used only together with from.
		if (from > 0) {
			dlg->findChild<QRadioButton *>("printRange")->click();
			dlg->findChild<QSpinBox *>("from")->setValue(from);
			dlg->findChild<QSpinBox *>("to")->setValue(to);
		}
		// after runs only once the dialog is accepted.
		dlg->accept();
		if (after)
			after();
	};
}

} // namespace ReportTest
