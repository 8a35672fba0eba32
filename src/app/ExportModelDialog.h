#ifndef ExportModelDialogH
#define ExportModelDialogH

#include <QDialog>

#include <QtExt_WrittenFilesRecord.h>

namespace Ui {
	class ExportModelDialog;
}

namespace RM {
	class ClimateLocationData;
	class Database;
	class Room;
}

/*! Exports the project as a Zonavex zone-model project (written here) or, through the
	external solver program, as a Modelica package or an FMU for model exchange. */
class ExportModelDialog : public QDialog {
	Q_OBJECT
public:
	explicit ExportModelDialog(QWidget * parent);
	~ExportModelDialog() override;

	/*! Must be called before the dialog is shown; location may be null (climate file not in
		the catalogue). The solver program is started from solverExecutable. */
	void init(RM::Room * project, RM::Database * db, const RM::ClimateLocationData * location,
			  const QString & solverExecutable);

	/*! Asks whether the export may replace target, which holds what no export wrote: lost lists
		the files then lost (target itself for a plain file). True for Yes. */
	static bool askReplace(QWidget * parent, const QString & target, const QStringList & lost);
	/*! Asks once whether the zone export may replace usersFiles in dir, which no export wrote or
		which were changed since, naming them. True for Yes. */
	static bool askReplaceEdited(QWidget * parent, const QString & dir, const QStringList & usersFiles);

	/*! The record of the files the Modelica and FMU exports put into exportDir. */
	static QtExt::WrittenFilesRecord writtenFilesRecord(const QString & exportDir);

private slots:
	void on_pushButtonCancel_clicked();
	void on_pushButtonExport_clicked();
	void onRadioButton_toggled(bool checked);

private:
	/*! The files below dir by their names inside it, one an indented line, at most most of them
		and how many more. */
	static QString shownFiles(const QString & dir, const QStringList & files, int most);
	/*! The paragraph of a completion box that names the folders like an export's staging folders
		it left as they are; empty for none. */
	static QString leftStagingText(const QStringList & folders);
	/*! Zonavex export; true when it ran to its end. */
	bool exportZonavex(const QString & exportDir);
	/*! Modelica or FMU export through the solver program; true when it ran to its end. The
		solver reads a temporary copy of the project and writes into a temporary folder; an
		earlier export is replaced only after the solver succeeded. */
	bool exportWithSolver(const QString & exportDir);
	/*! Whether the staged entries may replace what is at their names in the record's folder:
		without a question the file the user named (its dialog asked) and what an earlier export
		wrote and nobody changed since (the record names it as it is); anything else (a file, a
		folder holding such files) only after a question that names it. */
	bool mayReplace(const QtExt::WrittenFilesRecord & record, const QStringList & entries, const QString & named);
	/*! Writes the copy of the shown project the solver reads beside the project file, under a
		marked temporary name; its path, empty (the user told) when it cannot be written. */
	QString writeProjectCopy();
	/*! Removes the copies and their solver run folders that a killed export of this project left. */
	void removeCopiesAKilledExportLeft() const;
	/*! FMU export: the connector boxes into the project's interface flags. */
	void storeInterfaceFlags();
	/*! Moves the solver's log of the copy copyPath to the project's run directory, where a run
		would write it (a missing folder, made with the run's mark, or one a run takes for its
		own), and removes the copy's run directory; else the log stays in that. Returns where
		the log is now (the program log without one). */
	QString keepSolverLog(const QString & copyPath) const;

	/*! The suffix the solver needs of the project it reads. */
	static constexpr const char * PROJECT_SUFFIX = ".rmxml";

	Ui::ExportModelDialog *				m_ui;
	QString								m_projectFilePath;
	RM::Room *							m_project;
	const RM::ClimateLocationData *		m_location;
	RM::Database *						m_db;
	QString								m_solverExecutable;
};

#endif // ExportModelDialogH
