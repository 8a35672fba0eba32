#include "ReportPreview.h"
#include "ui_ReportPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QFile>

#include <cmath>

#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>

#include <QtExt_Directories.h>
#include <QtExt_SystemError.h>
#include <QtExt_WholeFileWriter.h>

#include <RM_CaldoryneModelInterface.h>

#include "Report.h"
#include "ReportSettings.h"
#include <RM_ProgramIdentity.h>

namespace {

const double ZOOM_FACTOR = 1.1;

/*! The busy cursor while it lives (also when a layout throws). */
struct WaitCursor {
	WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
	~WaitCursor() { QApplication::restoreOverrideCursor(); }
	WaitCursor(const WaitCursor &) = delete;
	WaitCursor & operator=(const WaitCursor &) = delete;
};

} // namespace


ReportPreview::ReportPreview(const RM::CaldoryneModelInterface * project, const RM::Database * database, QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::ReportPreview),
	m_printer(new QPrinter(QPrinter::HighResolution)),
	m_report(new Report(this)),
	m_project(project),
	m_database(database)
{
	m_ui->setupUi(this);
	m_printer->setPageSize(QPageSize(QPageSize::A4));
	m_printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);

	m_refusalLabel = new QLabel(this);
	m_refusalLabel->setObjectName("labelPageRefusal");
	m_refusalLabel->setWordWrap(true);
	m_refusalLabel->setStyleSheet("QLabel { color: #a00000; font-weight: bold; }");
	m_refusalLabel->hide();
	m_ui->verticalLayoutPreview->addWidget(m_refusalLabel);
	m_printPreviewWidget = new QPrintPreviewWidget(m_printer.get(), this);
	m_ui->verticalLayoutPreview->addWidget(m_printPreviewWidget);
	connect(m_printPreviewWidget, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::printReport);

	m_frameCheckBoxes = {
		{ m_ui->checkBoxProjectInfo, 2 },
		{ m_ui->checkBoxRoomData, 3 },
		{ m_ui->checkBoxClimate, 4 },
		{ m_ui->checkBoxComponents, 5 },
		{ m_ui->checkBoxConstructions, 6 },
		{ m_ui->checkBoxVentilation, 7 },
		{ m_ui->checkBoxInnerLoadsHeating, 8 },
		{ m_ui->checkBoxShading, 12 },
		{ m_ui->checkBoxMiscellaneous, 11 },
		{ m_ui->checkBoxResultsOverTemperature, 9 },
		{ m_ui->checkBoxTemperaturePlot, 10 },
		{ m_ui->checkBoxProjectRemarks, 14 },
		{ m_ui->checkBoxProgramDescription, 13 }
	};
	ReportSettings & settings = ReportSettings::instance();
	for (const auto & box : m_frameCheckBoxes) {
		box.first->setChecked(settings.m_activatedFrames.count(box.second) > 0);
		connect(box.first, &QCheckBox::stateChanged, this, &ReportPreview::checkBoxStateChanged);
	}
	// the settings always re-add the program description
	m_ui->checkBoxProgramDescription->setChecked(true);
	m_ui->checkBoxProgramDescription->setEnabled(false);

	m_ui->checkBoxPageNumbers->blockSignals(true);
	m_ui->checkBoxPageNumbers->setChecked(settings.m_currentPageNumbersVisible);
	m_ui->checkBoxPageNumbers->blockSignals(false);
	m_ui->checkBoxOverTempP2->setChecked(settings.m_overTemperatureHoursP2);
	m_ui->checkBoxOverTempP4->setChecked(settings.m_overTemperatureHoursP4);

	m_ui->comboBoxZoomOptions->blockSignals(true);
	m_ui->comboBoxZoomOptions->setCurrentIndex(0);
	m_ui->comboBoxZoomOptions->blockSignals(false);
	m_printPreviewWidget->setZoomMode(QPrintPreviewWidget::FitInView);

	m_ui->fontComboBoxFont->blockSignals(true);
	m_ui->fontComboBoxFont->setCurrentFont(settings.m_font);
	m_ui->fontComboBoxFont->blockSignals(false);
	fillFontSizes(settings.m_font);
	m_report->setDefaultFont(settings.m_font);

	m_ready = true;
}


ReportPreview::~ReportPreview() {
	delete m_ui;
}


void ReportPreview::setResultsOfOtherInputs(bool other) {
	m_report->setResultsOfOtherInputs(other);
}


int ReportPreview::pageCount() const {
	return m_printPreviewWidget->pageCount();
}


void ReportPreview::updatePreview() {
	m_printPreviewWidget->updatePreview();
}


void ReportPreview::on_pushButtonPrint_clicked() {
	// a printer of its own: the pages chosen in the dialog apply to this print only, the
	// preview keeps showing the whole report
	QPrinter printer(QPrinter::HighResolution);
	printer.setPageLayout(m_printer->pageLayout());
	QPrintDialog dlg(&printer, this);
	if (dlg.exec() != QDialog::Accepted)
		return;
	if (!keepPageOfPreview(printer))
		return;
	m_ready = true;
	// Print to File: written whole or not at all, as Write PDF
	const QString fileName = printer.outputFileName();
	// (a range past the end prints no page: nothing to put in place)
	m_printedPages = -1;
	const bool printed = fileName.isEmpty() ? renderReport(&printer)
		: printPdfWhole(printer, fileName, [&]() { return renderReport(&printer) && m_printedPages != 0; });
	if (m_refused) {
		QMessageBox::warning(this, tr("Print report"), refusalText());
		return;
	}
	if (!printed && m_printedPages != 0) {
		printer.setOutputFileName(fileName);
		showPrintError(printer);
		return;
	}
	// a range past the end prints nothing, which the printer would not tell
	if (m_printedPages == 0)
		QMessageBox::warning(this, tr("Print report"),
							 tr("The chosen pages lie past the last page of the report (page %1): nothing was printed.")
							 .arg(m_report->pageCount()));
}


namespace {

/*! Paper, orientation and margins alike (sizes to a hundredth of a millimetre). */
bool samePage(const QPageLayout & a, const QPageLayout & b) {
	const double eps = 0.01;
	const QRectF ra = a.fullRect(QPageLayout::Millimeter);
	const QRectF rb = b.fullRect(QPageLayout::Millimeter);
	const QMarginsF ma = a.margins(QPageLayout::Millimeter);
	const QMarginsF mb = b.margins(QPageLayout::Millimeter);
	return std::fabs(ra.width() - rb.width()) < eps && std::fabs(ra.height() - rb.height()) < eps
			&& std::fabs(ma.left() - mb.left()) < eps && std::fabs(ma.right() - mb.right()) < eps
			&& std::fabs(ma.top() - mb.top()) < eps && std::fabs(ma.bottom() - mb.bottom()) < eps;
}

/*! "420 x 100 mm, margins 20 mm" of a page layout, in the user's number format. */
QString pageText(const QPageLayout & layout) {
	const QLocale locale;
	const QSizeF size = layout.fullRect(QPageLayout::Millimeter).size();
	const QMarginsF m = layout.margins(QPageLayout::Millimeter);
	const double least = std::min(std::min(m.left(), m.right()), std::min(m.top(), m.bottom()));
	const double most = std::max(std::max(m.left(), m.right()), std::max(m.top(), m.bottom()));
	const QString margins = least == most ? locale.toString(least, 'g', 4)
										  : locale.toString(least, 'g', 4) + QString(QChar(0x2013)) + locale.toString(most, 'g', 4);
	return ReportPreview::tr("%1 x %2 mm, margins %3 mm")
			.arg(locale.toString(size.width(), 'g', 4), locale.toString(size.height(), 'g', 4), margins);
}

} // namespace


bool ReportPreview::keepPageOfPreview(QPrinter & printer) {
	const QPageLayout shown = m_printer->pageLayout();
	if (samePage(printer.pageLayout(), shown))
		return true;
	// the print dialog sets a paper of its own list (a custom one becomes A4): a file takes
	// any page, so it gets the one the preview shows
	if (printer.outputFormat() == QPrinter::PdfFormat && printer.setPageLayout(shown) && samePage(printer.pageLayout(), shown))
		return true;
	// a printer that cannot take that page: its own, said before the report is laid out anew on it
	return QMessageBox::question(this, tr("Print report"),
								 tr("The printer prints on another page than the preview shows: %1 in place of %2. "
									"The report is laid out again for the printer's page. Print?")
								 .arg(pageText(printer.pageLayout()), pageText(shown)),
								 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}


void ReportPreview::printReport(QPrinter * printer) {
	renderReport(printer);
	// the preview's own rendering: its page is the one the page setup made
	m_refusalLabel->setText(m_refused ? refusalText() : QString());
	m_refusalLabel->setVisible(m_refused);
	if (m_refused)
		paintRefusal(printer);
}


void ReportPreview::paintRefusal(QPrinter * printer) const {
	// one page with the reason: without a painter the preview would go on showing the pages
	// of the last report that fitted
	QPainter painter;
	if (!painter.begin(printer))
		return;
	// between the margins (the preview shades what lies beyond them): on a narrow or low body
	// in a smaller font, a word or more to the line
	const QRect body(0, 0, printer->width(), printer->height());
	const QRect paper = printer->pageLayout().fullRectPixels(printer->resolution());
	const int size = std::min(std::min(body.width(), body.height()) / 12, std::min(paper.width(), paper.height()) / 30);
	QFont font = painter.font();
	font.setPixelSize(std::max(1, size));
	painter.setFont(font);
	const int margin = std::max(0, std::min(body.width(), body.height()) / 20);
	painter.drawText(body.adjusted(margin, margin, -margin, -margin), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
					 m_refusalLabel->text());
	painter.end();
}


QString ReportPreview::pageRefusal() const {
	return m_refusalLabel->text();
}


void ReportPreview::adviseOnRefusal(const QPrinter & printer) {
	QList<int> sizes;
	for (int i = 0; i < m_ui->comboBoxFontSize->count(); ++i)
		sizes << m_ui->comboBoxFontSize->itemData(i, Qt::UserRole).toInt();
	// the sections the user can switch off, as their boxes name them
	std::map<int, QString> sections;
	for (const auto & box : m_frameCheckBoxes)
		if (box.first->isEnabled())
			sections[box.second] = box.first->text().remove('&');
	// the changes are laid out before they are named: the window says it works meanwhile
	const WaitCursor wait;
	const ReportPageAdvice advice(*m_report, printer.pageLayout(), printer.resolution(),
								  QFont(ReportSettings::instance().m_font), sizes, sections);
	m_refusalText = advice.text();
	m_refusalChanges = advice.changes();
	// (a page the printer took otherwise than the advice's own printers: no figures to give)
	if (m_refusalText.isEmpty())
		m_refusalText = tr("The report does not fit on this page.");
}


bool ReportPreview::pageLeavesBody(const QPageLayout & layout) {
	const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
	const QMarginsF m = layout.margins(QPageLayout::Millimeter);
	if (m.left() + m.right() < paper.width() && m.top() + m.bottom() < paper.height())
		return true;
	const QLocale locale;
	auto mm = [&locale](double v) { return locale.toString(v, 'f', 0); };
	QMessageBox::warning(this, tr("Page setup"),
						 tr("The margins leave no room for the report: the paper is %1 x %2 mm, the margins take %3 mm "
							"of its width (left and right) and %4 mm of its height (top and bottom). The page setup "
							"stays as it was.")
						 .arg(mm(paper.width()), mm(paper.height()), mm(m.left() + m.right()), mm(m.top() + m.bottom())));
	return false;
}


QString ReportPreview::printErrorMessage(const std::exception & ex) {
	const QString what = QString::fromStdString(ex.what()).trimmed();
	// a cause that ends a sentence of its own gets no second mark
	if (what.endsWith('.') || what.endsWith('!') || what.endsWith('?'))
		return tr("Error while printing report.\n%1").arg(what);
	return tr("Error while printing report.\n%1!").arg(what);
}


bool ReportPreview::renderReport(QPrinter * printer) {
	const char * const FUNC_ID = "[PrintDialog::printReport]";
	m_printedPages = -1;
	m_refused = false;
	if (!m_ready || m_project == nullptr)
		return false;
	m_ready = false;
	try {
		const QString header = QString("%1 %2").arg(RM::ProgramIdentity::NAME, RM::ProgramIdentity::FULL_VERSION);
		m_report->setHeaderData(header, m_project->m_room.m_projectInformation.m_projectName, QString(), QPixmap());
		m_report->footerFrame().m_pageNumbersVisible = ReportSettings::instance().m_currentPageNumbersVisible;
		m_report->setData(m_project, m_database);
		m_printedPages = m_report->print(printer, QFont(ReportSettings::instance().m_font));
		m_refused = m_printedPages < 0;
		m_refusalChanges.clear();
		m_refusalText.clear();
		if (m_refused)
			adviseOnRefusal(*printer);
	}
	catch (std::exception & ex) {
		BVX::BVX_Message(printErrorMessage(ex).toStdString(), BVX::MSG_ERROR, FUNC_ID, 1);
		// unlike a cleared guard for good, the preview keeps working after a failed output
		m_ready = true;
		return false;
	}
	emit progress(0);
	m_ready = true;
	return !m_refused;
}


void ReportPreview::checkBoxStateChanged(int state) {
	QCheckBox * box = qobject_cast<QCheckBox *>(sender());
	const auto it = m_frameCheckBoxes.find(box);
	if (it == m_frameCheckBoxes.end())
		return;
	box->blockSignals(true);
	box->setCheckState(static_cast<Qt::CheckState>(state));
	box->blockSignals(false);
	std::set<int> & active = ReportSettings::instance().m_activatedFrames;
	if (state == Qt::Checked)
		active.insert(it->second);
	else
		active.erase(it->second);
	if (m_ready)
		updatePreview();
}


void ReportPreview::on_pushButtonClose_clicked() {
	close();
}


void ReportPreview::on_comboBoxZoomOptions_currentIndexChanged(int index) {
	switch (index) {
		case 0: m_printPreviewWidget->setZoomMode(QPrintPreviewWidget::FitInView); break;
		case 1: m_printPreviewWidget->setZoomMode(QPrintPreviewWidget::FitToWidth); break;
		case 2: m_printPreviewWidget->setZoomMode(QPrintPreviewWidget::CustomZoom); break;
		default: break;
	}
}


void ReportPreview::on_checkBoxPageNumbers_toggled(bool checked) {
	ReportSettings::instance().m_currentPageNumbersVisible = checked;
	updatePreview();
}


void ReportPreview::on_pushButtonPageSetup_clicked() {
	const QPageLayout before = m_printer->pageLayout();
	QPageSetupDialog dlg(m_printer.get(), this);
	// margins that leave no page between them are refused here, not by the report
	if (dlg.exec() == QDialog::Accepted && !pageLeavesBody(m_printer->pageLayout()))
		m_printer->setPageLayout(before);
	updatePreview();
}


void ReportPreview::on_checkBoxOverTempP2_clicked() {
	ReportSettings::instance().m_overTemperatureHoursP2 = m_ui->checkBoxOverTempP2->isChecked();
	if (m_ready)
		updatePreview();
}


void ReportPreview::on_checkBoxOverTempP4_clicked() {
	ReportSettings::instance().m_overTemperatureHoursP4 = m_ui->checkBoxOverTempP4->isChecked();
	if (m_ready)
		updatePreview();
}


void ReportPreview::setupPdfPrinter(QPrinter & printer, const QString & fileName) {
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setOutputFileName(fileName);
	printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}


void ReportPreview::showPdfError(const QString & fileName) {
	if (m_pdfFailure.isEmpty())
		QMessageBox::critical(this, tr("PDF export"),
							  tr("Cannot write PDF file '%1'. See the log file '%2' for details.")
							  .arg(fileName, QtExt::Directories::globalLogFile()));
	else
		QMessageBox::critical(this, tr("PDF export"),
							  tr("Cannot write PDF file '%1': %2.\nSee the log file '%3' for details.")
							  .arg(fileName, m_pdfFailure, QtExt::Directories::globalLogFile()));
}


bool ReportPreview::printPdfWhole(QPrinter & printer, const QString & fileName, const std::function<bool()> & print) {
	const char * const FUNC_ID = "[ReportPreview::printPdfWhole]";
	const QFileInfo info(fileName);
	m_pdfFailure.clear();
	// a marked name: staging files a killed program left go at the next PDF of that name
	QtExt::WholeFileWriter::removeAbandonedTemporariesOf(fileName);
	QFile staged(QtExt::WholeFileWriter::temporaryNameOf(fileName));
	struct RemoveStaged {
		QFile & m_file;
		~RemoveStaged() { if (m_file.isOpen()) m_file.remove(); }
	} removeStaged{staged};
	if (!staged.open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
		m_pdfFailure = QtExt::SystemError::translated(staged.errorString());
		BVX::BVX_Message(BVX::FormatText("Cannot write PDF file '%1': %2.").arg(fileName.toStdString())
						 .arg(staged.errorString().toStdString()), BVX::MSG_ERROR, FUNC_ID, 1);
		return false;
	}
	// held while it is written: another PDF's clean-up leaves it
	const QtExt::WholeFileWriter::Hold holdStaged(staged.fileName());
	printer.setOutputFileName(staged.fileName());
	const bool printed = print();
	printer.setOutputFileName(QString());
	// the PDF engine reports no write errors: a file cut by a full disk lacks its end marker
	staged.seek(0);
	const QByteArray bytes = staged.readAll();
	QString reason;
	if (!printed)
		return false;
	if (!bytes.trimmed().endsWith("%%EOF"))
		reason = tr("The PDF file is incomplete (disk full?)");
	else if (QtExt::WholeFileWriter::writeFile(fileName, bytes, &reason))
		return true;
	m_pdfFailure = reason;
	BVX::BVX_Message(BVX::FormatText("Cannot write PDF file '%1': %2.").arg(fileName.toStdString()).arg(reason.toStdString()),
					 BVX::MSG_ERROR, FUNC_ID, 1);
	return false;
}


void ReportPreview::showPrintError(const QPrinter & printer) {
	if (!printer.outputFileName().isEmpty()) {
		showPdfError(printer.outputFileName());
		return;
	}
	QMessageBox::critical(this, tr("Print report"),
						  tr("Cannot print the report on printer '%1'. See the log file '%2' for details.")
						  .arg(printer.printerName(), QtExt::Directories::globalLogFile()));
}


QString ReportPreview::pdfFileName(const QString & fileName, bool replaceExtension) {
	const QFileInfo info(fileName);
	const QString name = info.fileName();
	if (name.endsWith('.'))
		return fileName + "pdf";
	const QString suffix = info.suffix();
	if (suffix.compare("pdf", Qt::CaseInsensitive) == 0)
		return fileName;
	// "txt", "html", "mp3": a short word that starts with a letter; "5" of "Raum 1.5" or
	// "1 final" of "Report v2.1 final" belong to the name
	bool extension = suffix.size() >= 2 && suffix.size() <= 4 && suffix.at(0).isLetter();
	for (const QChar c : suffix)
		extension = extension && c.isLetterOrNumber();
	if (!extension)
		return fileName + ".pdf";
	if (!replaceExtension)
		return fileName;
	return fileName.left(fileName.size() - suffix.size()) + "pdf";
}


bool ReportPreview::writePdf(const QString & fileName) {
	// the page the preview shows, as the user set it up (A4 with 20 mm margins unless changed)
	return writePdf(fileName, m_printer->pageLayout());
}


bool ReportPreview::writePdf(const QString & fileName, const QPageLayout & layout) {
	QPrinter printer(QPrinter::HighResolution);
	setupPdfPrinter(printer, fileName);
	printer.setPageLayout(layout);
	m_ready = true;
	return printPdfWhole(printer, fileName, [&]() { return renderReport(&printer); });
}


void ReportPreview::on_pushButtonWritePdf_clicked() {
	// the default suffix lets the dialog ask before replacing the final name
	QFileDialog dlg(nullptr, tr("Export PDF"), m_pdfDirectory, "*.pdf");
	dlg.setAcceptMode(QFileDialog::AcceptSave);
	dlg.setDefaultSuffix("pdf");
	if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
		return;
	const QString typed = dlg.selectedFiles().first();
	if (typed.isEmpty())
		return;
	const QString fileName = pdfFileName(typed, false);
	// the dialog asked about the name it returned, not about the one written
	if (fileName != typed && QFileInfo::exists(fileName) &&
		QMessageBox::question(this, tr("Export PDF"), tr("File '%1' exists. Replace it?").arg(fileName)) != QMessageBox::Yes)
		return;
	if (writePdf(fileName))
		return;
	if (m_refused)
		QMessageBox::warning(this, tr("PDF export"), refusalText());
	else
		showPdfError(fileName);
}


bool ReportPreview::exportPage(const QString & fileName) {
	const char * const FUNC_ID = "[ReportPreview::exportPage]";
	const QString pdfName = pdfFileName(fileName, true);
	QPrinter printer(QPrinter::HighResolution);
	setupPdfPrinter(printer, pdfName);
	// the page on view: same page layout and font as the preview
	printer.setPageLayout(m_printer->pageLayout());
	m_ready = true;
	m_refused = false;
	return printPdfWhole(printer, pdfName, [&]() {
		try {
			m_refused = !m_report->print(static_cast<QPaintDevice *>(&printer), m_printPreviewWidget->currentPage(),
										 QFont(ReportSettings::instance().m_font));
			if (m_refused) {
				adviseOnRefusal(printer);
				return false;
			}
		}
		catch (std::exception & ex) {
			BVX::BVX_Message(printErrorMessage(ex).toStdString(), BVX::MSG_ERROR, FUNC_ID, 1);
			return false;
		}
		return true;
	});
}


void ReportPreview::on_pushButtonExportPage_clicked() {
	QFileDialog dlg(this, tr("Export file"), "./", QString());
	dlg.setNameFilters(QStringList() << tr("Pdf file (*.pdf)"));
	dlg.setAcceptMode(QFileDialog::AcceptSave);
	dlg.setDefaultSuffix("pdf");
	dlg.setDirectory("./");
	if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
		return;
	const QString fileName = dlg.selectedFiles().first();
	if (fileName.isEmpty())
		return;
	const QString pdfName = pdfFileName(fileName, true);
	// another name bypassed the dialog's overwrite prompt
	if (pdfName != fileName && QFileInfo::exists(pdfName) &&
		QMessageBox::question(this, tr("Export file"), tr("File '%1' exists. Replace it?").arg(pdfName)) != QMessageBox::Yes)
		return;
	if (exportPage(fileName))
		return;
	if (m_refused)
		QMessageBox::warning(this, tr("Export file"), refusalText());
	else
		showPdfError(pdfName);
}


void ReportPreview::fillFontSizes(const QFont & font) {
	QComboBox * box = m_ui->comboBoxFontSize;
	box->blockSignals(true);
	box->clear();
	const QList<int> sizes = QFontDatabase().pointSizes(font.family(), QString());
	for (int size : sizes)
		box->addItem(QString("%1").arg(size), size);
	int index = box->findData(font.pointSize());
	if (index < 0) {
		// size not offered by the family: keep it as an extra entry
		box->addItem(QString("%1").arg(font.pointSize()), font.pointSize());
		index = box->count() - 1;
	}
	box->setCurrentIndex(index);
	box->blockSignals(false);
}


void ReportPreview::on_fontComboBoxFont_currentFontChanged(const QFont & font) {
	ReportSettings & settings = ReportSettings::instance();
	QFont f = font;
	if (settings.m_font.pointSize() > 0)
		f.setPointSize(settings.m_font.pointSize());
	settings.m_font = f;
	fillFontSizes(f);
	m_report->setDefaultFont(f);
	updatePreview();
}


void ReportPreview::on_comboBoxFontSize_currentIndexChanged(int index) {
	if (index < 0)
		return;
	const int size = m_ui->comboBoxFontSize->itemData(index, Qt::UserRole).toInt();
	if (size <= 0)
		return;
	ReportSettings & settings = ReportSettings::instance();
	settings.m_font.setPointSize(size);
	m_report->setDefaultFont(settings.m_font);
	updatePreview();
}


void ReportPreview::on_pushButtonZoomIn_clicked() {
	m_ui->comboBoxZoomOptions->setCurrentIndex(2);
	m_printPreviewWidget->zoomIn(ZOOM_FACTOR);
}


void ReportPreview::on_pushButtonZoomOut_clicked() {
	m_ui->comboBoxZoomOptions->setCurrentIndex(2);
	m_printPreviewWidget->zoomOut(ZOOM_FACTOR);
}
