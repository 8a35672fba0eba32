#include "RoomModelDialog.h"
#include "ui_RoomModelDialog.h"

#include <algorithm>
#include <functional>
#include <set>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_Version.h>

#include <QtExt_DropFocus.h>
#include <QtExt_AutoUpdater.h>
#include <QtExt_Directories.h>
#include <QtExt_ValidatingLineEdit.h>


#include <RM_CaldoryneModelInterface.h>
#include <RM_Climate.h>
#include <RM_Database.h>
#include <RM_Room.h>

#include "AboutDialog.h"
#include "AdvancedSettingsInputWidget.h"
#include "ButtonBar.h"
#include "CalculationInputWidget.h"
#include "ConstructionTableModel.h"
#include "ConstructionDBWidget.h"
#include "CoolingModelInputWidget.h"
#include "CustomSplitter.h"
#include "EquipmentLoadModelInputWidget.h"
#include "ExportModelDialog.h"
#include "HeatingModelInputWidget.h"
#include "MaterialDBWidget.h"
#include "MechanicalVentilationInputWidget.h"
#include "MoistureLoadInputWidget.h"
#include "NaturalVentilationModelInputWidget.h"
#include "OccupancyLoadModelInputWidget.h"
#include "PendingEdit.h"
#include "ProjectDocument.h"
#include "PageScrollArea.h"
#include "ReportPreview.h"
#include "ReportSettings.h"
#include "ResultsWidget.h"
#include "RunController.h"
#include "RunDialog.h"
#include "ScheduleInputWidget.h"
#include "ShadingControlModelInputWidget.h"
#include "ShadingDBWidget.h"
#include "UnkeptInput.h"
#include "LockRefusedQuestion.h"
#include "UserDatabaseMessages.h"
#include "WheelFocusFilter.h"
#include "WindowDBWidget.h"
#include <RM_ProgramIdentity.h>

namespace {

/*! Version compared with the update server's. */
const char * const UPDATE_VERSION = RM::ProgramIdentity::FULL_VERSION;

QString s_updateInfoUrl = CALDORYNE_UPDATE_URL;

QString s_solverExecutable;


const char * const PROJECT_FILTER = QT_TRANSLATE_NOOP("RoomModelDialog", "Room model projects (*.rmxml);;All files(*.*)");

} // namespace


RoomModelDialog::RoomModelDialog(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::RoomModelDialog),
	m_document(new ProjectDocument),
	m_aboutDialog(nullptr),
	m_updater(nullptr)
{
	const char * const FUNC_ID = "[RoomModelDialog::RoomModelDialog]";
	m_ui->setupUi(this);
	// before any box is shown: the filter sets their focus policy when they are polished
	qApp->installEventFilter(new WheelFocusFilter(this));
	// a text dropped onto a field, or changed through its menu, is an edit of that field
	QtExt::DropFocus::install();
	m_db = &m_document->database();
	m_lockWait.reset(new LockWaitDialog(this));
	m_document->setLockWaitObserver(m_lockWait->observer());
	m_climate = &m_document->climate();
	m_project = &m_document->room();
	// the title names the project's file and marks a modified project
	connect(m_document.get(), &ProjectDocument::modifiedChanged, this, &RoomModelDialog::setWindowTitleForProject);
	connect(m_document.get(), &ProjectDocument::fileChanged, this, &RoomModelDialog::setWindowTitleForProject);
	m_lastDirectory = QDir::homePath();

	setWindowTitleForProject();

	RM::UserDatabaseFiles::Outcome userFiles;
	try {
		checkBuiltinDatabaseFiles();
		userFiles = m_document->readUserDatabases();
	}
	catch (BVX::Exception & ex) {
		// the destructor does not run for a constructor that throws: free what it owns here
		freeOwnedObjects();
		throw BVX::Exception(ex, "Error during initialization of databases.", FUNC_ID);
	}
	qApp->processEvents();

	createInputPages();
	createButtonBar();
	createPageStack();

	QSettings settings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION);
	ReportSettings::instance().read(settings);

	reopenLastProject();
	// damaged user files and construction types without their material are told at the start
	UserDatabaseMessages::tell(this, m_document->untoldNotices(userFiles));
	qApp->installEventFilter(this);

	QTimer::singleShot(0, this, &RoomModelDialog::initialResize);

	onLoadsChanged();
	m_resultsWidget->updateResults(model(), &model()->m_outputManager);

	m_updater = new QtExt::AutoUpdater(this);
	connect(m_updater, &QtExt::AutoUpdater::updateInfoRetrieved, this, &RoomModelDialog::onUpdateInfoRetrieved);
	startUpdateCheck(0);
}


RoomModelDialog::~RoomModelDialog() {
	// the pages point into the project: they go first, so that a focused edit, which finishes
	// its editing when the window goes, still writes into a living project
	hide();
	qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
	freeOwnedObjects();
}


void RoomModelDialog::freeOwnedObjects() {
	m_runController.reset();
	m_document.reset();
	delete m_ui;
	m_climate = nullptr;
	m_project = nullptr;
	m_db = nullptr;
	m_ui = nullptr;
}


void RoomModelDialog::setUpdateInfoUrl(const QString & url) {
	s_updateInfoUrl = url;
}


void RoomModelDialog::setSolverExecutable(const QString & path) {
	s_solverExecutable = path;
}


QString RoomModelDialog::solverExecutable() {
	if (!s_solverExecutable.isEmpty())
		return s_solverExecutable;
	return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("CaldoryneSolver");
}


void RoomModelDialog::checkBuiltinDatabaseFiles() const {
	const char * const FUNC_ID = "[RoomModelDialog::checkBuiltinDatabaseFiles]";
	// the database reads a missing file as an empty table; the program cannot work without them
	for (const char * name : { "db_materials.xml", "db_constructions.xml", "db_shadingTypes.xml", "db_windows.xml" }) {
		const QString path = m_db->builtinDir() + "/" + name;
		if (!QFileInfo(path).isFile())
			throw BVX::Exception(BVX::FormatText("Missing built-in database file '%1'.").arg(path.toStdString()), FUNC_ID);
	}
}


QWidget * RoomModelDialog::inputPage(InputTab tab) const {
	for (const auto & entry : m_tabIndexMap)
		if (entry.second == tab)
			return entry.first;
	return nullptr;
}


void RoomModelDialog::createInputPages() {
	m_calculationInputWidget = new CalculationInputWidget(this, m_db, m_climate, m_project);
	m_calculationInputWidget->setMinimumHeight(350);
	m_heatingModelInputWidget = new HeatingModelInputWidget(this, &m_project->m_heatingModel);
	m_coolingModelInputWidget = new CoolingModelInputWidget(this, &m_project->m_coolingModel);
	m_mechanicalVentilationInputWidget = new MechanicalVentilationInputWidget(this, &m_project->m_mechanicalVentilationModel);
	m_naturalVentilationModelInputWidget = new NaturalVentilationModelInputWidget(this, &m_project->m_naturalVentilationModel, m_project);
	m_equipmentLoadModelInputWidget = new EquipmentLoadModelInputWidget(this, &m_project->m_userLoads);
	m_occupancyLoadModelInputWidget = new OccupancyLoadModelInputWidget(this, &m_project->m_userLoads);
	m_moistureLoadInputWidget = new MoistureLoadInputWidget(this, &m_project->m_moistureLoads);
	m_advancedSettingsInputWidget = new AdvancedSettingsInputWidget(this, m_project);
	m_shadingControlModelInputWidget = new ShadingControlModelInputWidget(this, &m_project->m_shadingControlModel,
																		  &m_project->m_din4108_2Assessment);

	connect(m_calculationInputWidget, &CalculationInputWidget::loadsChanged, this, &RoomModelDialog::onLoadsChanged);
	// the document switches the mode and its memories, the pages show it
	connect(m_calculationInputWidget, &CalculationInputWidget::calculationModeChosen,
			m_document.get(), &ProjectDocument::setDinMode);
	connect(m_document.get(), &ProjectDocument::dinModeChanged, this, &RoomModelDialog::onCalculationModeChanged);
	connect(m_calculationInputWidget, &CalculationInputWidget::shadingControlChanged,
			this, &RoomModelDialog::updateShadingControl);
	connect(m_advancedSettingsInputWidget, &AdvancedSettingsInputWidget::outputUpdateNeeded,
			this, &RoomModelDialog::onOutputUpdatedNeeded);
	connect(m_advancedSettingsInputWidget, &AdvancedSettingsInputWidget::enableMoistureBalanceInputs,
			this, &RoomModelDialog::onEnableMoistureBalanceInputs);

	m_inputTabs = new QTabWidget(this);
	m_dinLockLabel = new QLabel(dinLockText(), this);
	m_dinLockLabel->setObjectName("dinLockLabel");
	m_dinLockLabel->setWordWrap(true);
	m_dinLockLabel->setVisible(false);
	const std::pair<QWidget *, QString> tabs[NUM_TABS] = {
		{ m_calculationInputWidget, tr("Geometry and Climate") },
		{ m_heatingModelInputWidget, tr("Heating") },
		{ m_coolingModelInputWidget, tr("Cooling") },
		{ m_mechanicalVentilationInputWidget, tr("Mechanical Ventilation") },
		{ m_naturalVentilationModelInputWidget, tr("Infiltration") },
		{ m_equipmentLoadModelInputWidget, tr("Internal gains (equipment)") },
		{ m_occupancyLoadModelInputWidget, tr("Internal gains (occupancy)") },
		{ m_shadingControlModelInputWidget, tr("Shading Control") },
		{ m_moistureLoadInputWidget, tr("Moisture Loads") },
		{ m_advancedSettingsInputWidget, tr("Advanced Settings") }
	};
	for (const auto & tab : tabs)
		m_tabIndexMap[tab.first] = m_inputTabs->addTab(tab.first, tab.second);
}


void RoomModelDialog::createButtonBar() {
	m_buttonBar = new ButtonBar(this);
	createCommands();
	m_buttonBar->toolButtonEditRoom->setDown(true);
}


void RoomModelDialog::createCommands() {
	using C = WindowCommands;
	m_commands = new WindowCommands(this, [this](C::Gate gate) { return passGate(gate); });
	const std::pair<C::Command, void (RoomModelDialog::*)()> commands[] = {
		{ C::About, &RoomModelDialog::onAbout },
		{ C::New, &RoomModelDialog::onNewProject },
		{ C::Load, &RoomModelDialog::onLoadProject },
		{ C::Save, &RoomModelDialog::onSaveProject },
		{ C::Run, &RoomModelDialog::onRun },
		{ C::ExportResults, &RoomModelDialog::onExportResults },
		{ C::Report, &RoomModelDialog::onReport },
		{ C::ExportModel, &RoomModelDialog::onExportModel },
		{ C::EditRoom, &RoomModelDialog::onEditRoom },
		{ C::EditMaterials, &RoomModelDialog::onEditMaterials },
		{ C::EditConstructions, &RoomModelDialog::onEditConstructions },
		{ C::EditWindows, &RoomModelDialog::onEditWindows },
		{ C::EditShadingTypes, &RoomModelDialog::onEditShadingTypes },
		{ C::Quit, &RoomModelDialog::onQuit }
	};
	for (const auto & c : commands) {
		const auto slot = c.second;
		m_commands->setSlot(c.first, [this, slot]() {
			(this->*slot)();
			// texts named by a command that stopped at its own question or dialog stay
			m_textsNamed = false;
		});
	}
	m_buttonBar->showCommands(*m_commands);
}


bool RoomModelDialog::passGate(WindowCommands::Gate gate) {
	const bool goesOn = passGateOf(gate);
	// a command stopped by its gate runs no slot: texts named on the way stay named by the next
	if (!goesOn)
		m_textsNamed = false;
	return goesOn;
}


bool RoomModelDialog::passGateOf(WindowCommands::Gate gate) {
	switch (gate) {
		case WindowCommands::CommitEdit:
			commitPendingEdit();
			return true;
		case WindowCommands::AskUnkept:
			return goOnDespiteUnkeptInput(false);
		case WindowCommands::AskUnkeptAndLeftOut:
			return goOnDespiteUnkeptInput(true);
		case WindowCommands::AskUnkeptRefuseLeftOut:
			// after the commit: an open construction cell may just have chosen a type
			return goOnDespiteUnkeptInput(false) && !refuseSurfacesLeftOut();
		case WindowCommands::OwnGate:
			break;
	}
	return true;
}


void RoomModelDialog::createPageStack() {
	m_resultsWidget = new ResultsWidget(this);
	m_progressBar = new QProgressBar(this);
	m_progressBar->setMaximum(100);
	m_progressBar->setTextVisible(false);
	m_progressBar->setMaximumHeight(10);
	m_runController.reset(new RunController(this, m_progressBar));
	connect(m_runController.get(), &RunController::initialised, this, &RoomModelDialog::onOutputUpdatedNeeded);
	// the results page tells when the inputs differ from those of the run it shows
	connect(m_document.get(), &ProjectDocument::resultsOfOtherInputsChanged, m_resultsWidget,
			&ResultsWidget::setResultsOfOtherInputs);
	// the note of series that do not cover the run follows their files and the edits
	connect(m_document.get(), &ProjectDocument::heldSeriesChanged, this, &RoomModelDialog::showHeldSeries);

	m_materialDBWidget = new MaterialDBWidget(this, m_db);
	m_constructionDBWidget = new ConstructionDBWidget(this, m_db);
	m_windowDBWidget = new WindowDBWidget(this, m_db);
	m_shadingDBWidget = new ShadingDBWidget(this, m_db);
	for (DBPageBase * w : std::initializer_list<DBPageBase *>{m_materialDBWidget, m_constructionDBWidget,
															  m_windowDBWidget, m_shadingDBWidget}) {
		w->setMinimumHeight(350);
		w->setProject(m_project);
	}

	QWidget * inputContainer = new QWidget(this);
	QVBoxLayout * inputLayout = new QVBoxLayout(inputContainer);
	inputLayout->setMargin(0);
	inputLayout->addWidget(m_dinLockLabel);
	m_copiesLabel = new QLabel(this);
	m_copiesLabel->setObjectName("copiesLabel");
	m_copiesLabel->setWordWrap(true);
	m_copiesLabel->setVisible(false);
	inputLayout->addWidget(m_copiesLabel);
	m_correctionsLabel = new QLabel(this);
	m_correctionsLabel->setObjectName("correctionsLabel");
	m_correctionsLabel->setWordWrap(true);
	m_correctionsLabel->setVisible(false);
	inputLayout->addWidget(m_correctionsLabel);
	m_heldSeriesLabel = new QLabel(this);
	m_heldSeriesLabel->setObjectName("heldSeriesLabel");
	m_heldSeriesLabel->setWordWrap(true);
	m_heldSeriesLabel->setVisible(false);
	inputLayout->addWidget(m_heldSeriesLabel);
	m_recoveryLabel = new QLabel(this);
	m_recoveryLabel->setObjectName("recoveryLabel");
	m_recoveryLabel->setWordWrap(true);
	m_recoveryLabel->setVisible(false);
	m_setAsideButton = new QPushButton(tr("Set the record aside"), this);
	m_setAsideButton->setObjectName("setAsideButton");
	m_setAsideButton->setToolTip(tr("Moves the records of writes left beside the project and the files they name into "
									"a new folder beside it; nothing is removed."));
	m_setAsideButton->setVisible(false);
	connect(m_setAsideButton, &QPushButton::clicked, this, [this]() {
		m_document->setAsideRefusedJournals();
		tellRecovery();
	});
	// a long notice (several records, long paths, German) scrolls: it never hides what it asks of the user
	QScrollArea * recoveryArea = new QScrollArea(this);
	recoveryArea->setObjectName("recoveryArea");
	recoveryArea->setFrameShape(QFrame::NoFrame);
	recoveryArea->setWidgetResizable(true);
	recoveryArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	recoveryArea->setWidget(m_recoveryLabel);
	recoveryArea->setMaximumHeight(m_recoveryLabel->fontMetrics().lineSpacing()*8);
	recoveryArea->setVisible(false);
	QHBoxLayout * recoveryLayout = new QHBoxLayout;
	recoveryLayout->addWidget(recoveryArea, 1);
	recoveryLayout->addWidget(m_setAsideButton, 0, Qt::AlignTop);
	inputLayout->addLayout(recoveryLayout);
	m_unknownPartsLabel = new QLabel(this);
	m_unknownPartsLabel->setObjectName("unknownPartsLabel");
	m_unknownPartsLabel->setWordWrap(true);
	m_unknownPartsLabel->setVisible(false);
	inputLayout->addWidget(m_unknownPartsLabel);
	// the load pages are wider than a small screen (1024 pixels): they scroll sideways there,
	// the tab bar, the notes above and the button bar stay in the window
	PageScrollArea * tabsArea = new PageScrollArea(this);
	tabsArea->setObjectName("inputTabsArea");
	tabsArea->setPage(m_inputTabs);
	inputLayout->addWidget(tabsArea);
	m_inputTabsArea = tabsArea;
	// the tab shown sets the least size, not the widest of the others
	connect(m_inputTabs, &QTabWidget::currentChanged, this, &RoomModelDialog::fitTabsToCurrentPage);
	fitTabsToCurrentPage();
	// a note naming a long file path wraps: no word of it sets the window's least width
	for (QLabel * note : { m_dinLockLabel, m_copiesLabel, m_correctionsLabel, m_heldSeriesLabel, m_recoveryLabel, m_unknownPartsLabel })
		note->setMinimumWidth(note->fontMetrics().averageCharWidth()*20);

	QWidget * resultsContainer = new QWidget(this);
	QVBoxLayout * resultsLayout = new QVBoxLayout(resultsContainer);
	resultsLayout->setMargin(0);
	resultsLayout->addWidget(m_resultsWidget);
	resultsLayout->addWidget(m_progressBar);

	CustomSplitter * splitter = new CustomSplitter(this);
	splitter->addWidget(inputContainer);
	splitter->addWidget(resultsContainer);

	m_pageStack = new QStackedLayout;
	m_pageStack->addWidget(splitter);
	m_pageStack->addWidget(m_materialDBWidget);
	m_pageStack->addWidget(m_constructionDBWidget);
	m_pageStack->addWidget(m_windowDBWidget);
	m_pageStack->addWidget(m_shadingDBWidget);

	QHBoxLayout * lay = new QHBoxLayout(this);
	lay->setMargin(2);
	lay->addLayout(m_pageStack, 1);
	lay->addWidget(m_buttonBar, 0);

	showRoomPage();
}


void RoomModelDialog::reopenLastProject() {
	QSettings settings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION);
	const QString path = settings.value("LastOpenedProject", QString()).toString();
	if (!path.isEmpty() && QFileInfo(path).exists() && loadProject(path, true))
		return;
	m_document->reset();
	updateInputWidgets();
	m_document->checkModified();
}


void RoomModelDialog::setWindowTitleForProject() {
	QString title;
	if (m_project->m_projectFilePath.isEmpty())
		title = tr("%1 - The Thermal Room Model - Version %2").arg(RM::ProgramIdentity::NAME, RM::ProgramIdentity::VERSION);
	else {
		// Qt reads "[*]" in a title as the modified mark; doubled it shows as written
		const QString fileName = QFileInfo(m_project->m_projectFilePath).fileName().replace("[*]", "[*][*]");
		title = tr("%1 - The Thermal Room Model - Version %2 - %3").arg(RM::ProgramIdentity::NAME, RM::ProgramIdentity::VERSION, fileName);
	}
	setWindowTitle(m_document->isModified() ? title + "*" : title);
}


RM::CaldoryneModelInterface * RoomModelDialog::model() {
	return m_runController->model();
}


bool RoomModelDialog::isProjectModified() const {
	return m_document->isModified();
}


bool RoomModelDialog::eventFilter(QObject * watched, QEvent * event) {
	// a user's edit is committed by a key, a click, a wheel notch or a focus change: the
	// mark is compared once the event is handled
	switch (event->type()) {
		case QEvent::KeyPress:
		case QEvent::KeyRelease:
		case QEvent::MouseButtonRelease:
		case QEvent::Wheel:
		case QEvent::FocusOut:
			m_document->scheduleCheck();
			break;
		default:
			break;
	}
	return QWidget::eventFilter(watched, event);
}


void RoomModelDialog::updateInputWidgets() {
	m_calculationInputWidget->updateInput();
	m_heatingModelInputWidget->updateInput();
	m_coolingModelInputWidget->updateInput();
	m_mechanicalVentilationInputWidget->updateInput();
	m_naturalVentilationModelInputWidget->updateInput();
	m_equipmentLoadModelInputWidget->updateInput();
	m_occupancyLoadModelInputWidget->updateInput();
	m_shadingControlModelInputWidget->updateInput();
	m_moistureLoadInputWidget->updateInput();
	m_advancedSettingsInputWidget->updateInput();
	m_resultsWidget->setRadiationPlotValue(m_project->m_albedo);
	// the tabs show the project's mode; a loaded project keeps its moisture balance, which
	// in the DIN mode can only be switched off
	const bool din = m_project->m_din4108_2Assessment.m_active;
	enableLoadTabs(!din);
	m_advancedSettingsInputWidget->setMoistureBalanceDisabled(din && !m_project->m_moistureBalanceEnabled);
	updateShadingControl(m_project->m_din4108_2Assessment.m_shadingControlType);
}


bool RoomModelDialog::loadProject(const QString & fileName, bool silent) {
	m_lastDirectory = QFileInfo(fileName).absoluteFilePath();
	QString error;
	const ProjectDocument::ReadResult result = m_document->read(fileName, error);
	// the read took in what other windows wrote to the user files, also when the project then failed
	if (m_document->userFilesAtRead().m_tablesChanged && result != ProjectDocument::Read)
		resetDatabasePages();
	if (!silent)
		UserDatabaseMessages::tell(this, m_document->untoldNotices(m_document->userFilesAtRead()));
	if (result == ProjectDocument::CannotOpen && !silent)
		QMessageBox::critical(this, tr("Read Error"), tr("Couldn't open file '%1' for reading.").arg(fileName));
	else if (result == ProjectDocument::ReadFailed && !silent && !error.isEmpty())
		QMessageBox::critical(this, tr("Read Error"),
			tr("Error reading file, see logfile for details. Error message:\n%1").arg(error));
	else if (result == ProjectDocument::ReadFailed && !silent)
		QMessageBox::critical(this, tr("Read Error"), tr("Error reading file, see logfile for details."));
	if (result != ProjectDocument::Read)
		return false;
	// the results of the last run belong to the project replaced only now
	showReplacedProject(silent);
	return true;
}


void RoomModelDialog::loadProjectFromCommandLine(const QString & fileName) {
	loadProject(fileName, false);
}


void RoomModelDialog::initialResize() {
	const QRect screen = QGuiApplication::primaryScreen()->geometry();
	resize((screen.width() / 3) * 2, (screen.height() / 3) * 2);
	QRect frame = frameGeometry();
	frame.moveCenter(screen.center());
	// a window taller or wider than the screen (its minimum size) keeps its title bar on it
	move(qMax(frame.left(), screen.left()), qMax(frame.top(), screen.top()));
	qApp->processEvents();
	m_calculationInputWidget->resizeConstructionTableColumns();
}


void RoomModelDialog::onOutputUpdatedNeeded() {
	m_resultsWidget->updateResults(model(), &model()->m_outputManager);
}


void RoomModelDialog::updateShadingControl(int shadingControlType) {
	const RM::DIN4108_2Assessment & din = m_project->m_din4108_2Assessment;
	const int index = m_inputTabs->indexOf(m_shadingControlModelInputWidget);
	m_inputTabs->setTabEnabled(index, !din.m_active || shadingControlType == 3);
	// the page shows the rule the run applies for this type, or the model's own settings;
	// the tab that the rules lock tells the rule
	m_shadingControlModelInputWidget->updateShadingControl(shadingControlType);
	m_inputTabs->setTabToolTip(index, m_shadingControlModelInputWidget->assessmentRuleText());
}


void RoomModelDialog::onLoadsChanged() {
	showClimateOfResults();
}


void RoomModelDialog::showClimateOfResults() {
	// beside a run's room temperatures the outdoor data that run read, also where the location
	// or its file changed since; without results the project's location
	const bool results = model()->m_outputManager.m_resultsPresent;
	m_resultsWidget->updateLoads(results ? &model()->m_climate : m_climate);
}


void RoomModelDialog::onCalculationModeChanged(bool isDIN) {
	// location and moisture balance come from the document
	m_calculationInputWidget->showSwitchedMode();
	enableLoadTabs(!isDIN);
	m_advancedSettingsInputWidget->setMoistureBalanceDisabled(isDIN && !m_project->m_moistureBalanceEnabled);
	updateShadingControl(m_project->m_din4108_2Assessment.m_shadingControlType);
}


void RoomModelDialog::enableLoadTabs(bool enable) {
	// pages by their current tab: with the moisture tab removed the recorded indices shift
	for (QWidget * page : std::initializer_list<QWidget *>{ m_heatingModelInputWidget, m_coolingModelInputWidget,
			m_mechanicalVentilationInputWidget, m_naturalVentilationModelInputWidget,
			m_equipmentLoadModelInputWidget, m_occupancyLoadModelInputWidget, m_moistureLoadInputWidget })
	{
		const int index = m_inputTabs->indexOf(page);
		if (index != -1) {
			m_inputTabs->setTabEnabled(index, enable);
			m_inputTabs->setTabToolTip(index, enable ? QString() : dinLockText());
		}
	}
	m_dinLockLabel->setVisible(!enable);
}


QString RoomModelDialog::dinLockText() {
	return tr("The DIN 4108-2 assessment uses its own boundary conditions in place of the heating, cooling, "
			  "ventilation, internal gains and moisture load pages: these pages are locked while it is chosen.");
}


void RoomModelDialog::onQuit() {
	// the window system closes the window too: the close asks itself (closeEvent)
	close();
}


void RoomModelDialog::onAbout() {
	if (m_aboutDialog == nullptr)
		m_aboutDialog = new AboutDialog(this);
	m_aboutDialog->exec();
}


void RoomModelDialog::onNewProject() {
	QSettings settings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION);
	settings.setValue("LastOpenedProject", m_project->m_projectFilePath);
	ReportSettings::instance().write(settings);
	if (!askSaveProject())
		return;
	newProject();
}


void RoomModelDialog::newProject() {
	m_document->reset();
	// an untitled project: the dialogs start in the folder of the last file, offering no name
	const QFileInfo last(m_lastDirectory);
	if (!last.isDir())
		m_lastDirectory = last.absolutePath();
	showReplacedProject(false);
}


void RoomModelDialog::showReplacedProject(bool silent) {
	// the texts the user went on past go with the project they were typed into
	dropNamedTexts();
	showRoomPage();
	resetDatabasePages();
	updateInputWidgets();
	// a value the refresh had to replace (a missing climate location) differs from the file read
	m_document->checkModified();
	tellReplacedLocation(silent);
	tellAddedCopies();
	tellReadCorrections();
	discardResults();
}


void RoomModelDialog::tellReadCorrections() {
	const QStringList corrections = m_document->readCorrections();
	m_correctionsLabel->setText(tr("Values of the project file were corrected when read: %1 Save writes the "
								   "corrected values.").arg(corrections.join(" ")));
	m_correctionsLabel->setVisible(!corrections.isEmpty());
	for (const QString & c : corrections)
		BVX::BVX_Message(c.toStdString() + "\n", BVX::MSG_WARNING, "[RoomModelDialog::tellReadCorrections]", 1);
	// a time series that ends early runs held at its last value: told before any run
	const QStringList & held = m_document->heldSeries();
	m_heldSeriesLabel->setText(held.join(" "));
	m_heldSeriesLabel->setVisible(!held.isEmpty());
	m_heldSeriesShown = held;
	for (const QString & h : held)
		BVX::BVX_Message(h.toStdString() + "\n", BVX::MSG_WARNING, "[RoomModelDialog::tellReadCorrections]", 1);
	tellRecovery();
}


void RoomModelDialog::tellRecovery() {
	// a Save a kill cut, made whole before the file was read, or a record left as it was
	const QStringList & recovery = m_document->recoveryNotices();
	m_recoveryLabel->setText(recovery.join("\n"));
	m_recoveryLabel->setVisible(!recovery.isEmpty());
	if (QScrollArea * area = findChild<QScrollArea *>("recoveryArea")) {
		area->setVisible(!recovery.isEmpty());
		// as high as the text up to six lines; a longer one scrolls
		const int lines = m_recoveryLabel->fontMetrics().lineSpacing();
		area->setMinimumHeight(std::min(m_recoveryLabel->heightForWidth(std::max(area->width(), lines*20)), lines*6));
	}
	m_setAsideButton->setVisible(m_document->hasRefusedJournals());
	// parts of the embedded items this version passes over (a newer version's): Save would leave them out
	const QStringList & unknown = m_project->readUnknownParts();
	// a few above the tabs, all in the tooltip: a newer version's file may hold many
	const int shown = 3;
	QString parts = QStringList(unknown.mid(0, shown)).join("; ");
	if (unknown.size() > shown)
		parts += tr("; %1 more, listed in the tooltip").arg(unknown.size() - shown);
	m_unknownPartsLabel->setText(tr("The project file holds parts of its database items that this version does not "
									"read: %1. Save leaves them out; the backup file of the project keeps the version "
									"Save replaces.").arg(parts));
	m_unknownPartsLabel->setToolTip(unknown.join("\n"));
	m_unknownPartsLabel->setVisible(!unknown.isEmpty());
	for (const QString & u : unknown)
		BVX::BVX_Message(QString("Not read, Save leaves it out: %1\n").arg(u).toStdString(), BVX::MSG_WARNING,
						 "[RoomModelDialog::tellReadCorrections]", 1);
}


void RoomModelDialog::fitTabsToCurrentPage() {
	const char * const OWN_POLICY = "ownSizePolicy";
	for (int i = 0; i < m_inputTabs->count(); ++i) {
		QWidget * page = m_inputTabs->widget(i);
		if (!page->property(OWN_POLICY).isValid())
			page->setProperty(OWN_POLICY, QVariant::fromValue(page->sizePolicy()));
		// a page of the stack that is not shown asks for no least size (an ignored policy)
		const QSizePolicy own = page->property(OWN_POLICY).value<QSizePolicy>();
		page->setSizePolicy(i == m_inputTabs->currentIndex() ? own : QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
	}
	// another page starts at its left edge
	if (m_inputTabsArea != nullptr)
		m_inputTabsArea->horizontalScrollBar()->setValue(0);
}


void RoomModelDialog::showHeldSeries() {
	const QStringList & held = m_document->heldSeries();
	m_heldSeriesLabel->setText(held.join(" "));
	m_heldSeriesLabel->setVisible(!held.isEmpty());
	for (const QString & h : held)
		if (!m_heldSeriesShown.contains(h))
			BVX::BVX_Message(h.toStdString() + "\n", BVX::MSG_WARNING, "[RoomModelDialog::showHeldSeries]", 1);
	m_heldSeriesShown = held;
}


void RoomModelDialog::resetDatabasePages() {
	m_materialDBWidget->resetModel();
	m_constructionDBWidget->resetModel();
	m_windowDBWidget->resetModel();
	m_shadingDBWidget->resetModel();
}


void RoomModelDialog::tellAddedCopies() {
	const QStringList & copies = m_document->addedCopies();
	m_copiesLabel->setText(tr("Items of the project differ from the database items of the same id and were "
							  "added to the database as copies: %1").arg(copies.join(", ")));
	m_copiesLabel->setVisible(!copies.isEmpty());
}


void RoomModelDialog::tellReplacedLocation(bool silent) {
	const char * const FUNC_ID = "[RoomModelDialog::tellReplacedLocation]";
	const QString replaced = m_calculationInputWidget->replacedLocation();
	if (replaced.isEmpty())
		return;
	const QString now = m_project->m_climateDataPath;
	BVX::BVX_Message(QString("Climate location '%1' is not available, '%2' replaces it.").arg(replaced, now).toStdString(),
					 BVX::MSG_WARNING, FUNC_ID, 1);
	if (silent)
		return;
	const QString unreadable = m_climate->unreadableReason(replaced);
	const QString text = m_climate->climateDataFiles().contains(replaced) ?
		tr("The DIN 4108-2 assessment runs with the climate files of its regions: the location '%1' is replaced by '%2'.")
			.arg(replaced, now)
			: !unreadable.isEmpty()
				? tr("The climate data file '%1' cannot be read: %2\nThe location '%3' replaces it.").arg(replaced, unreadable, now)
				: tr("The climate data for location/file '%1' cannot be found. The location '%2' replaces it.").arg(replaced, now);
	QMessageBox::warning(this, tr("Missing climate data"), text);
}


void RoomModelDialog::discardResults() {
	m_runController->discard();
	m_document->forgetRunInputs();
	m_resultsWidget->updateResults(model(), &model()->m_outputManager);
	showClimateOfResults();
	m_commands->setResultsPresent(false);
}


bool RoomModelDialog::askSaveProject() {
	m_document->checkModified();
	if (!m_document->isModified())
		return true;
	const int answer = QMessageBox::question(this, tr("Save Project File"), tr("Would you like to save the project file?"),
											 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
	if (answer == QMessageBox::Cancel)
		return false;
	// a cancelled file dialog or a failed write keeps the edits: the action stops; what Save
	// would not keep was named before the question
	return answer != QMessageBox::Save || saveProject(false) == Saved;
}


void RoomModelDialog::onSaveProject() {
	// the command's gate named what Save does not keep
	saveProject(false);
}


QString RoomModelDialog::saveDialogStart() const {
	// an untitled project offers no file name: one "Yes" to the overwrite question would
	// replace the file of the project before it
	const QFileInfo last(m_lastDirectory);
	if (m_project->m_projectFilePath.isEmpty() && !last.isDir())
		return last.absolutePath();
	return m_lastDirectory;
}


QString RoomModelDialog::askSaveFileName(bool & newFile) {
	QFileDialog dlg(this, tr("Select Room-Model Project File"), saveDialogStart(), tr(PROJECT_FILTER));
	dlg.setAcceptMode(QFileDialog::AcceptSave);
	// a name typed without suffix gets it inside the dialog, so its overwrite question names the real file
	dlg.setDefaultSuffix("rmxml");
	// the name as accepted: the selection may still change while the hidden dialog reads its folder
	QString fileName;
	// whether a file is at the name is seen when it is chosen: one made later is asked about
	connect(&dlg, &QFileDialog::fileSelected, [&fileName, &newFile](const QString & file) {
		fileName = file;
		newFile = !QFileInfo::exists(file);
	});
	if (dlg.exec() != QDialog::Accepted)
		return QString();
	return fileName;
}


RoomModelDialog::SaveResult RoomModelDialog::saveProject(bool askUnkept) {
	if (askUnkept && !goOnDespiteUnkeptInput(true))
		return SaveCancelled;
	m_buttonBar->toolButtonSave->setFocus(Qt::OtherFocusReason);
	bool newFile = false;
	QString fileName = askSaveFileName(newFile);
	if (fileName.isEmpty())
		return SaveCancelled;
	if (QFileInfo(fileName).suffix() != "rmxml") {
		fileName += ".rmxml";
		newFile = !QFileInfo::exists(fileName);
		// the dialog asked about the name as typed; this is the file that is written
		if (!newFile
				&& QMessageBox::question(this, tr("Save Project File"),
										 tr("The file '%1' already exists. Do you want to replace it?").arg(fileName),
										 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
			return SaveCancelled;
	}
	m_lastDirectory = QFileInfo(fileName).absoluteFilePath();
	const auto askOverwrite = [this, &fileName]() {
		return QMessageBox::question(this, tr("Project file changed"),
				tr("The file '%1' was changed by another program or another Caldoryne window since it was "
				   "loaded or saved here.\nOverwrite it with this project?").arg(fileName),
				QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
	};
	const auto askReplaceMade = [this, &fileName]() {
		return QMessageBox::question(this, tr("Project file created"),
				tr("The file '%1' was created by another program or another Caldoryne window after its name was "
				   "chosen here.\nOverwrite it with this project? Its content is kept as '%2'.").arg(fileName, fileName + ".bak"),
				QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
	};
	const bool overwrite = m_document->changedOnDisk(fileName);
	if (overwrite && !askOverwrite())
		return SaveCancelled;
	QString reason;
	ProjectDocument::WriteResult written = writeProject(fileName, reason, overwrite, newFile);
	// changed or made while the question was open or the file was being written
	while (written == ProjectDocument::ChangedOnDisk || written == ProjectDocument::CreatedOnDisk) {
		if (!(written == ProjectDocument::ChangedOnDisk ? askOverwrite() : askReplaceMade()))
			return SaveCancelled;
		written = writeProject(fileName, reason, true, false);
	}
	if (written == ProjectDocument::FileInUse || written == ProjectDocument::LockUnavailable)
		return SaveCancelled;
	if (written == ProjectDocument::WriteFailedBackupReplaced) {
		QMessageBox::critical(this, tr("Write Error"),
			tr("Couldn't write project file '%1':\n%2\n\nThe file was left as it was. Its backup was replaced, and the "
			   "earlier backup is kept under the name given above.").arg(fileName, reason));
		return SaveFailed;
	}
	if (written != ProjectDocument::Written) {
		QMessageBox::critical(this, tr("Write Error"),
			tr("Couldn't write project file '%1':\n%2\n\nThe file and its backup were left as they were.").arg(fileName, reason));
		return SaveFailed;
	}
	const std::vector<const RM::Schedule *> & kept = m_document->schedulesKeptAsWritten();
	for (ScheduleInputWidget * editor : findChildren<ScheduleInputWidget *>())
		if (std::find(kept.begin(), kept.end(), editor->schedule()) != kept.end())
			editor->updateInput();
	// the stored values were written: the texts the user went on past go
	dropNamedTexts();
	if (m_document->initialHumidityKeptAsWritten())
		m_advancedSettingsInputWidget->updateInput();
	setWindowTitleForProject();
	const QStringList & carried = m_document->carriedReferences();
	if (carried.isEmpty()) {
		QMessageBox::information(this, tr("Room-Model"), tr("Wrote project file '%1'.").arg(fileName));
		return Saved;
	}
	// the table shows the names as written
	m_calculationInputWidget->updateInput();
	QMessageBox::information(this, tr("Room-Model"), tr("Wrote project file '%1'.\nThe files the project names beside "
		"its former folder keep being used; their names, relative to the new folder, are now:\n%2")
		.arg(fileName, carried.join("\n")));
	return Saved;
}


ProjectDocument::WriteResult RoomModelDialog::writeProject(const QString & fileName, QString & reason, bool overwrite,
															 bool newFile)
{
	bool withoutLock = false;
	for (;;) {
		const ProjectDocument::WriteResult written = m_document->write(fileName, reason, overwrite, withoutLock, newFile);
		if (written == ProjectDocument::FileInUse) {
			// the lock was tried for a short while only: the user decides whether to wait longer
			if (QMessageBox::warning(this, tr("File in use"),
					tr("The file '%1' is in use: another program is writing it and holds its lock.\n"
					   "Retry when it has finished, or cancel the Save (the project stays open with its edits).")
						.arg(fileName), QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry) == QMessageBox::Retry)
				continue;
		}
		else if (written == ProjectDocument::LockUnavailable) {
			if (LockRefusedQuestion::ask(this, tr("The file '%1'").arg(fileName), reason, false)
					== LockRefusedQuestion::WriteWithoutLock)
			{
				withoutLock = true;
				continue;
			}
		}
		return written;
	}
}


void RoomModelDialog::onLoadProject() {
	if (!askSaveProject())
		return;
	const QString fileName = QFileDialog::getOpenFileName(this, tr("Open Room-Model Project"), m_lastDirectory,
														  tr(PROJECT_FILTER));
	if (!fileName.isEmpty())
		loadProject(fileName, false);
}


void RoomModelDialog::onRun() {
	RunDialog dlg(this);
	if (dlg.exec() != QDialog::Accepted)
		return;
	m_document->setTwoYearSimulation(dlg.twoYearSimulation());
	if (dlg.automaticSave() && m_project->m_projectFilePath.isEmpty()) {
		QMessageBox::critical(this, tr("Project not yet saved"),
			tr("Please save the project at least once before running the simulation (otherwise the output directory is undefined)!"));
		return;
	}
	dropNamedTexts();
	runSimulation();
}


bool RoomModelDialog::runSimulation() {
	m_buttonBar->toolButtonUpdate->setFocus(Qt::OtherFocusReason);
	m_commands->setRunning(true);
	// the climate files as they are now: the page names what the run reads
	m_calculationInputWidget->followClimateOnDisk();
	// what the run reads: the results it leaves belong to these inputs
	QStringList files;
	const QByteArray inputs = m_document->runInputs(&files, true);
	// the former results go with the run's start, whatever it leaves
	m_document->forgetRunInputs();
	const bool res = m_runController->run(*m_project, *m_climate, *m_db);
	m_resultsWidget->updateResults(model(), &model()->m_outputManager);
	const bool results = model()->m_outputManager.m_resultsPresent;
	showClimateOfResults();
	if (results)
		m_document->setRunInputs(inputs, files);
	m_commands->setResultsPresent(results);
	m_commands->setRunning(false);
	return res;
}


void RoomModelDialog::onExportResults() {
	QFileDialog dlg(this, tr("Select target directory"), m_lastDirectory);
	dlg.setFileMode(QFileDialog::Directory);
	dlg.setOption(QFileDialog::ShowDirsOnly);
	// the folder as accepted: the selection may still change while the hidden dialog reads its
	// folder (in a thread), and the results belong where the user said
	QString dir;
	connect(&dlg, &QFileDialog::fileSelected, [&dir](const QString & folder) { dir = folder; });
	if (dlg.exec() != QDialog::Accepted || dir.isEmpty())
		return;
	m_lastDirectory = dir;
	m_runController->exportResultFiles(dir);
}


void RoomModelDialog::showRoomPage() {
	m_pageStack->setCurrentIndex(PageRoom);
	m_buttonBar->toolButtonEditRoom->setDown(true);
	raiseDatabaseButtons(nullptr);
}


void RoomModelDialog::raiseDatabaseButtons(QToolButton * except) {
	for (QToolButton * btn : { m_buttonBar->toolButtonEditMaterials, m_buttonBar->toolButtonEditConstructions,
							   m_buttonBar->toolButtonEditWindows, m_buttonBar->toolButtonEditShadingTypes })
		if (btn != except)
			btn->setDown(false);
}


void RoomModelDialog::toggleDatabasePage(Page page, QToolButton * button) {
	if (m_pageStack->currentIndex() == page) {
		showRoomPage();
		return;
	}
	m_pageStack->setCurrentIndex(page);
	m_buttonBar->toolButtonEditRoom->setDown(false);
	button->setDown(true);
	raiseDatabaseButtons(button);
}


void RoomModelDialog::onEditRoom() {
	showRoomPage();
}


void RoomModelDialog::onEditMaterials() {
	toggleDatabasePage(PageMaterials, m_buttonBar->toolButtonEditMaterials);
}


void RoomModelDialog::onEditConstructions() {
	toggleDatabasePage(PageConstructions, m_buttonBar->toolButtonEditConstructions);
}


void RoomModelDialog::onEditWindows() {
	toggleDatabasePage(PageWindows, m_buttonBar->toolButtonEditWindows);
}


void RoomModelDialog::onEditShadingTypes() {
	toggleDatabasePage(PageShadingTypes, m_buttonBar->toolButtonEditShadingTypes);
}


void RoomModelDialog::onExportModel() {
	// the gate named the refused texts; the save names the surfaces it leaves out
	if (m_project->m_projectFilePath.isEmpty())
		saveProject();
	if (m_project->m_projectFilePath.isEmpty())
		return;
	dropNamedTexts();
	ExportModelDialog dlg(this);
	dlg.init(m_project, m_db, m_climate->locationData(m_project->m_climateDataPath), solverExecutable());
	dlg.exec();
	// the dialog keeps its connector choice in the project
	m_document->checkModified();
}


void RoomModelDialog::onReport() {
	// results come from a run of the loaded project (Load and New discard the last run),
	// with the run's copies of room and database; without them the report describes the
	// project and database as they are now
	RM::CaldoryneModelInterface description;
	const RM::CaldoryneModelInterface * project = model();
	const RM::Database * db = &m_runController->database();
	if (!model()->m_outputManager.m_resultsPresent) {
		description.describe(*m_project);
		project = &description;
		db = m_db;
	}
	dropNamedTexts();
	// modal: the next run deletes the model the preview reads
	ReportPreview preview(project, db, this);
	// the run's inputs and results, told apart from the project as it is now
	preview.setResultsOfOtherInputs(project == model() && m_document->resultsOfOtherInputs());
	// a file the run read changed on the disk while the preview is open: its pages say so at once
	if (project == model())
		connect(m_document.get(), &ProjectDocument::resultsOfOtherInputsChanged, &preview, [&preview](bool other) {
			preview.setResultsOfOtherInputs(other);
			preview.updatePreview();
		});
	preview.setPdfDirectory(m_project->m_projectFilePath.isEmpty() ? QDir::homePath()
																	: QFileInfo(m_project->m_projectFilePath).absolutePath());
	preview.exec();
}


void RoomModelDialog::onEnableMoistureBalanceInputs(bool enable) {
	// in the DIN mode the balance can only be switched off: then locked, as after a Load
	if (!enable && m_project->m_din4108_2Assessment.m_active)
		m_advancedSettingsInputWidget->setMoistureBalanceDisabled(true);
	const int index = m_inputTabs->indexOf(m_moistureLoadInputWidget);
	if (!enable) {
		if (index != -1)
			m_inputTabs->removeTab(index);
		return;
	}
	if (index == -1)
		m_inputTabs->insertTab(m_inputTabs->count() - 1, m_moistureLoadInputWidget, tr("Moisture Loads"));
	// like the other load tabs, disabled in the DIN 4108-2 mode
	m_inputTabs->setTabEnabled(m_inputTabs->indexOf(m_moistureLoadInputWidget), !m_project->m_din4108_2Assessment.m_active);
}


void RoomModelDialog::startUpdateCheck(int interactive) {
	const char * const FUNC_ID = "[RoomModelDialog::startUpdateCheck]";
	if (s_updateInfoUrl.isEmpty()) {
		BVX::BVX_Message("No update server configured, update check skipped.\n", BVX::MSG_PROGRESS, FUNC_ID, 1);
		return;
	}
	m_updater->checkForUpdateInfo(s_updateInfoUrl, UPDATE_VERSION, interactive,
								  interactive != 0 ? QtExt::Directories::updateFilePath() : QString());
}


void RoomModelDialog::onUpdateInfoRetrieved(int result, QString newVersion) {
	const char * const FUNC_ID = "[RoomModelDialog::onUpdateInfoRetrieved]";
	if (result != 0)
		return;
	// a malformed version from the server must not end the program
	try {
		if (!BVX::Version::lesserVersionNumber(UPDATE_VERSION, newVersion.toStdString()))
			return;
	}
	catch (BVX::Exception &) {
		BVX::BVX_Message(QString("Invalid version number '%1' in the update information, ignored.")
						 .arg(newVersion).toStdString(), BVX::MSG_WARNING, FUNC_ID, 1);
		return;
	}
	startUpdateCheck(1);
}


void RoomModelDialog::keyPressEvent(QKeyEvent * event) {
	event->accept();
}


void RoomModelDialog::commitPendingEdit() {
	// before the project is written, read or replaced, or its database pages are reset
	PendingEdit::commit(this);
	m_document->checkModified();
}


std::vector<QWidget *> RoomModelDialog::editPages() const {
	// every input page, also one the tab bar does not show now (moisture balance off)
	std::vector<QWidget *> pages(NUM_TABS, nullptr);
	for (const auto & entry : m_tabIndexMap)
		pages[std::size_t(entry.second)] = entry.first;
	pages.insert(pages.end(), { m_materialDBWidget, m_constructionDBWidget, m_windowDBWidget, m_shadingDBWidget });
	return pages;
}


bool RoomModelDialog::isReachable(QWidget * page) const {
	if (m_tabIndexMap.count(page) == 0)
		return true;
	const int tab = m_inputTabs->indexOf(page);
	return tab != -1 && m_inputTabs->isTabEnabled(tab);
}


UnkeptInput RoomModelDialog::unkeptInput(bool rows) const {
	return collectUnkeptInput(true, rows);
}


UnkeptInput RoomModelDialog::collectUnkeptInput(bool texts, bool rows) const {
	UnkeptInput unkept;
	if (texts)
		for (QWidget * page : editPages())
			unkept.addRefusedTexts(page, isReachable(page));
	if (!rows)
		return unkept;
	QTableView * table = m_calculationInputWidget->constructionTableView();
	for (int surface : m_document->surfacesLeftOut())
		unkept.addLeftOutRow(table, table->model()->index(surface, ConstructionTableModel::ColConstruction),
							 RM::RoomConstruction::surfaceName(unsigned(surface), true));
	// the file keeps one type's values of a schedule
	const std::vector<const RM::Schedule *> reset = m_document->schedulesSaveResets();
	for (QWidget * page : editPages())
		for (ScheduleInputWidget * editor : page->findChildren<ScheduleInputWidget *>()) {
			if (std::find(reset.begin(), reset.end(), editor->schedule()) == reset.end())
				continue;
			QComboBox * type = editor->findChild<QComboBox *>("comboBoxType");
			unkept.addNote(type, tr("The schedule '%1' holds values that Save does not keep: the file keeps only "
									"the values of its type '%2', as written there.").arg(editor->caption(), type->currentText()),
						   isReachable(page) && UnkeptInput::canEdit(type, page));
		}
	// the file holds the initial relative humidity only with the moisture balance on: the
	// way back is the switch
	if (m_project->initialHumidityNotWritten()) {
		QWidget * page = m_advancedSettingsInputWidget;
		QCheckBox * balance = page->findChild<QCheckBox *>("checkBoxEnableMoistureBalance");
		unkept.addNote(balance, tr("The initial relative humidity of %L1 % is a value that Save does not keep: the file "
								   "holds it only with the moisture balance on, and a read of it gives %L2 %.")
							.arg(m_project->m_RHInitial*100).arg(RM::Room().m_RHInitial*100),
					   isReachable(page) && UnkeptInput::canEdit(balance, page));
	}
	return unkept;
}


bool RoomModelDialog::goOnDespiteUnkeptInput(bool rows) {
	// texts the user went on past earlier in this command are not asked about again
	const bool texts = !m_textsNamed;
	// an editor on a kept cell that does not name its own text: its text goes into the cell
	// first, as the question must name the text the user sees
	if (UnkeptInput::editsKeptCell(QApplication::focusWidget()))
		commitPendingEdit();
	// an open cell editor is read before the commit closes it; the commit may turn the cell
	// of another editor red, which is read after it
	UnkeptInput unkept = collectUnkeptInput(texts, rows);
	if (unkept.isEmpty()) {
		commitPendingEdit();
		unkept = collectUnkeptInput(texts, rows);
	}
	if (!unkept.askGoOn(this)) {
		const QWidget * first = unkept.backEntry() != nullptr ? unkept.backEntry()->m_widget.data() : nullptr;
		for (QWidget * page : editPages())
			if (first != nullptr && page->isAncestorOf(first))
				showPageOf(page);
		unkept.goBack();
		return false;
	}
	// the texts stay shown and reported until the action goes on past its own questions
	commitPendingEdit();
	m_textsNamed = true;
	return true;
}


void RoomModelDialog::dropNamedTexts() {
	if (!m_textsNamed)
		return;
	m_textsNamed = false;
	// as they are now: the commit after the question may have moved an open editor's text into its cell
	const UnkeptInput named = collectUnkeptInput(true, false);
	named.drop();
	showStoredValues(named);
}


bool RoomModelDialog::refuseSurfacesLeftOut() {
	const std::vector<unsigned int> surfaces = m_project->surfacesWithoutConstruction();
	if (surfaces.empty())
		return false;
	// the words of the command line, in the window's language and number format
	QMessageBox box(QMessageBox::Warning, tr("Surface without construction"),
					m_project->surfacesWithoutConstructionText(QLocale()), QMessageBox::NoButton, this);
	box.setObjectName("surfacesLeftOutRefusal");
	box.setTextFormat(Qt::PlainText);
	box.setInformativeText(tr("Nothing was started: results without these surfaces would belong to another room."));
	QPushButton * go = box.addButton(tr("Go to the surface"), QMessageBox::AcceptRole);
	go->setObjectName("goToSurface");
	QPushButton * cancel = box.addButton(QMessageBox::Cancel);
	cancel->setObjectName("cancel");
	box.setDefaultButton(go);
	box.setEscapeButton(cancel);
	box.exec();
	if (box.clickedButton() != go)
		return true;
	showPageOf(m_calculationInputWidget);
	QTableView * table = m_calculationInputWidget->constructionTableView();
	const QModelIndex cell = table->model()->index(int(surfaces.front()), ConstructionTableModel::ColConstruction);
	table->setCurrentIndex(cell);
	table->scrollTo(cell);
	table->setFocus(Qt::OtherFocusReason);
	return true;
}


void RoomModelDialog::showStoredValues(const UnkeptInput & dropped) {
	// only the pages that held the texts: a refresh of the others would be no news
	std::set<QWidget *> pages;
	for (const UnkeptInput::Entry & e : dropped.entries())
		for (QWidget * page : editPages())
			if (!e.m_row && !e.m_note && e.m_widget != nullptr && page->isAncestorOf(e.m_widget))
				pages.insert(page);
	const std::pair<QWidget *, std::function<void()>> refreshes[] = {
		{ m_calculationInputWidget, [this]() { m_calculationInputWidget->updateInput(); } },
		{ m_heatingModelInputWidget, [this]() { m_heatingModelInputWidget->updateInput(); } },
		{ m_coolingModelInputWidget, [this]() { m_coolingModelInputWidget->updateInput(); } },
		{ m_mechanicalVentilationInputWidget, [this]() { m_mechanicalVentilationInputWidget->updateInput(); } },
		{ m_naturalVentilationModelInputWidget, [this]() { m_naturalVentilationModelInputWidget->updateInput(); } },
		{ m_equipmentLoadModelInputWidget, [this]() { m_equipmentLoadModelInputWidget->updateInput(); } },
		{ m_occupancyLoadModelInputWidget, [this]() { m_occupancyLoadModelInputWidget->updateInput(); } },
		{ m_shadingControlModelInputWidget, [this]() { m_shadingControlModelInputWidget->updateInput(); } },
		{ m_moistureLoadInputWidget, [this]() { m_moistureLoadInputWidget->updateInput(); } },
		{ m_advancedSettingsInputWidget, [this]() { m_advancedSettingsInputWidget->updateInput(); } },
		{ m_materialDBWidget, [this]() { m_materialDBWidget->showCurrentItem(); } },
		{ m_constructionDBWidget, [this]() { m_constructionDBWidget->showCurrentItem(); } },
		{ m_windowDBWidget, [this]() { m_windowDBWidget->showCurrentItem(); } },
		{ m_shadingDBWidget, [this]() { m_shadingDBWidget->showCurrentItem(); } },
	};
	for (const auto & r : refreshes)
		if (pages.count(r.first) != 0)
			r.second();
}


void RoomModelDialog::showPageOf(QWidget * page) {
	const int tab = m_inputTabs->indexOf(page);
	if (tab != -1) {
		showRoomPage();
		m_inputTabs->setCurrentIndex(tab);
		return;
	}
	const std::pair<QWidget *, QToolButton *> dbPages[] = {
		{ m_materialDBWidget, m_buttonBar->toolButtonEditMaterials },
		{ m_constructionDBWidget, m_buttonBar->toolButtonEditConstructions },
		{ m_windowDBWidget, m_buttonBar->toolButtonEditWindows },
		{ m_shadingDBWidget, m_buttonBar->toolButtonEditShadingTypes }
	};
	for (const auto & p : dbPages)
		if (p.first == page && m_pageStack->currentWidget() != page)
			toggleDatabasePage(Page(m_pageStack->indexOf(page)), p.second);
}


bool RoomModelDialog::writeUserDatabase() {
	RM::UserDatabaseFiles::Outcome written = m_document->writeUserDatabases();
	// the same question as the project's Save: the user decides whether to write without the lock
	if (!written.m_ok && written.m_lockRefused) {
		switch (LockRefusedQuestion::ask(this, tr("The user database in '%1'").arg(m_db->userDir()), written.m_reason, true)) {
			case LockRefusedQuestion::CloseAnyway:
				return true;
			case LockRefusedQuestion::Cancel:
				return false;
			case LockRefusedQuestion::WriteWithoutLock:
				written = m_document->writeUserDatabases(QtExt::WholeFileWriter::WithoutLock);
				break;
		}
	}
	if (!written.m_ok)
		return UserDatabaseMessages::closeAnyway(this, written);
	UserDatabaseMessages::tell(this, m_document->untoldNotices(written));
	return true;
}


void RoomModelDialog::closeEvent(QCloseEvent * event) {
	// the window system closes the window without a command: its texts are kept when the close stops
	struct KeepTexts {
		bool & m_named;
		~KeepTexts() { m_named = false; }
	} keepTexts{ m_textsNamed };
	if (!goOnDespiteUnkeptInput(true)) {
		event->ignore();
		return;
	}
	QSettings settings(RM::ProgramIdentity::ORGANIZATION, RM::ProgramIdentity::APPLICATION);
	settings.setValue("LastOpenedProject", m_project->m_projectFilePath);
	ReportSettings::instance().write(settings);
	if (!writeUserDatabase()) {
		event->ignore();
		return;
	}
	if (!askSaveProject()) {
		// a run in progress goes on
		event->ignore();
		return;
	}
	// the window closes: a run in progress stops at its next model call
	m_runController->abort();
	event->accept();
}
