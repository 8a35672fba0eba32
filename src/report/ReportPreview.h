#ifndef ReportPreviewH
#define ReportPreviewH

#include <functional>
#include <exception>
#include <map>
#include <memory>

#include <QDialog>

#include "ReportPageAdvice.h"

class QCheckBox;
class QLabel;
class QPageLayout;
class QPrinter;
class QPrintPreviewWidget;
class Report;

namespace RM {
	class CaldoryneModelInterface;
	class Database;
}

namespace Ui {
	class ReportPreview;
}

/*! Preview of the report with its section, font, zoom and page options; prints the report,
	writes it as PDF or writes the page on view as a one-page PDF. */
class ReportPreview : public QDialog {
	Q_OBJECT
public:
	/*! Project and database are not owned and must outlive the dialog. */
	ReportPreview(const RM::CaldoryneModelInterface * project, const RM::Database * database, QWidget * parent = nullptr);
	~ReportPreview() override;

	/*! Writes the whole report as PDF on the page the preview shows; false when it could not
		be written or the page cannot hold the report. */
	bool writePdf(const QString & fileName);
	/*! Writes the whole report as PDF on a page layout (as Print to File does with the page
		setup's); false when it could not be written or the page cannot hold the report. */
	bool writePdf(const QString & fileName, const QPageLayout & layout);
	/*! Writes the page on view as a one-page PDF under pdfFileName(fileName, true);
		false when it could not be written. */
	bool exportPage(const QString & fileName);
	/*! The file a PDF export writes for the name the file dialog returned. The dialog adds
		its default suffix only to a name without a dot, so a suffix that is no extension
		("Raum 1.5", "Report v2.1 final") is part of the name and ".pdf" is appended, as to a
		name ending in a dot. "pdf" in any case stays; another extension (two to four letters
		or digits, the first a letter) stays or, with replaceExtension, becomes "pdf". */
	static QString pdfFileName(const QString & fileName, bool replaceExtension);

	/*! The project was changed after the run the report shows: the report says so. */
	void setResultsOfOtherInputs(bool other);

	/*! Folder the "Write PDF" dialog opens in (the project's). */
	void setPdfDirectory(const QString & dir) { m_pdfDirectory = dir; }

	/*! Pages of the preview. */
	int pageCount() const;
	Report * report() const { return m_report; }
	QPrinter * printer() const { return m_printer.get(); }
	QPrintPreviewWidget * previewWidget() const { return m_printPreviewWidget; }
	/*! Why the page on view cannot hold the report; empty while it can. */
	QString pageRefusal() const;
	/*! The changes the last refusal named (each lets the report fit); empty after a report
		that fitted. */
	const std::vector<ReportPageAdvice::Change> & refusalChanges() const { return m_refusalChanges; }

signals:
	void progress(int value);

public slots:
	void updatePreview();

private slots:
	void on_pushButtonPrint_clicked();
	void printReport(QPrinter * printer);
	void checkBoxStateChanged(int state);
	void on_pushButtonClose_clicked();
	void on_comboBoxZoomOptions_currentIndexChanged(int index);
	void on_checkBoxPageNumbers_toggled(bool checked);
	void on_pushButtonPageSetup_clicked();
	void on_checkBoxOverTempP2_clicked();
	void on_checkBoxOverTempP4_clicked();
	void on_pushButtonWritePdf_clicked();
	void on_fontComboBoxFont_currentFontChanged(const QFont & font);
	void on_comboBoxFontSize_currentIndexChanged(int index);
	void on_pushButtonExportPage_clicked();
	void on_pushButtonZoomIn_clicked();
	void on_pushButtonZoomOut_clicked();

private:
	/*! After the print dialog: the printer gets the page of the preview where it can take it,
		else the user is asked whether to print on the printer's page; false: print nothing. */
	bool keepPageOfPreview(QPrinter & printer);
	/*! Renders the whole report; false (after logging) when it failed. */
	bool renderReport(QPrinter * printer);
	/*! Refills the size list for the font's family without emitting, selects its size. */
	void fillFontSizes(const QFont & font);
	/*! A4 with 20 mm margins, high resolution, PDF into fileName. */
	static void setupPdfPrinter(QPrinter & printer, const QString & fileName);
	/*! Lets print() write the PDF of the printer into a temporary file beside fileName and
		puts it in place only when it is complete; false (an existing file unchanged) otherwise,
		the system's reason in m_pdfFailure. */
	bool printPdfWhole(QPrinter & printer, const QString & fileName, const std::function<bool()> & print);
	/*! Error box naming the file, the reason of the failure and the log file. */
	void showPdfError(const QString & fileName);
	/*! Error box of a print that failed: the PDF box for a file, else naming the printer. */
	void showPrintError(const QPrinter & printer);
	/*! Paints the reason of a refused rendering on one page of the preview. */
	void paintRefusal(QPrinter * printer) const;
	/*! Why the page of the last rendering could not hold the report: what it needs, what the
		page leaves, what needs it and the changes that let it fit. */
	QString refusalText() const { return m_refusalText; }
	/*! Measures a refusal on the printer's page at the report font: text and changes. */
	void adviseOnRefusal(const QPrinter & printer);
	/*! Whether a page layout leaves room between its margins; otherwise says so in a box. */
	bool pageLeavesBody(const QPageLayout & layout);
	/*! Log text of a failed output: the cause after a first line, one closing mark. */
	static QString printErrorMessage(const std::exception & ex);

	/*! Why the last PDF could not be written ("No space left on device"); empty when not known. */
	QString									m_pdfFailure;
	Ui::ReportPreview *						m_ui;
	QPrintPreviewWidget *					m_printPreviewWidget;
	std::unique_ptr<QPrinter>				m_printer;
	Report *								m_report;
	const RM::CaldoryneModelInterface *		m_project;
	const RM::Database *					m_database;
	std::map<QCheckBox *, int>				m_frameCheckBoxes;
	bool									m_ready = false;
	/*! Pages the last rendering printed (-1: it failed, did not run or was refused). */
	int										m_printedPages = -1;
	/*! The last rendering was refused: its page cannot hold the report. */
	bool									m_refused = false;
	/*! Why the last refused rendering was refused, and what lets it fit. */
	QString									m_refusalText;
	std::vector<ReportPageAdvice::Change>	m_refusalChanges;
	/*! Above the preview: why the page on view cannot hold the report. */
	QLabel *								m_refusalLabel;
	/*! Folder the "Write PDF" dialog opens in. */
	QString									m_pdfDirectory;
};

#endif // ReportPreviewH
