/*
 * Fetches an update-info text and decides whether an installer for this platform is offered. The
 * text holds "key:value" header lines, optionally followed by a change log after a separator; the
 * value under the platform key is the installer's file name, and the part after its first '_' is
 * taken as the new version. Non-interactive checks report through updateInfoRetrieved with a
 * status code. Interactive checks show either AutoUpdateDialog or a no-update dialog.
 * installUpdate starts a downloaded installer once and uses a ".run" marker file beside it to
 * clean up at the next program start.
 */
#include "QtExt_AutoUpdater.h"

#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QProcess>
#include <QVBoxLayout>

#include <BVX_Exception.h>
#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>
#include <BVX_Version.h>

#include "QtExt_AutoUpdateDialog.h"
#include "QtExt_WholeFileWriter.h"

namespace QtExt {

#if defined(_WIN32)
// Header key whose value names the installer for this platform.
const char * const AutoUpdater::INSTALLER_KEY = "win64";
#else
const char * const AutoUpdater::INSTALLER_KEY = "linux64";
#endif

namespace {
const QString HEADER_END = "---HeaderEnd---";
}


AutoUpdater::AutoUpdater(QObject * parent) :
	QObject(parent),
	m_networkManager(new QNetworkAccessManager(this))
{
	connect(m_networkManager, &QNetworkAccessManager::finished, this, &AutoUpdater::downloadFinished);
}


// The base URL is everything before the last '/', e.g. "a/b/info.txt" gives "a/b"; the installer's
// name is appended to it once the info has been read.
void AutoUpdater::checkForUpdateInfo(const QString & url, const char * currentVersion, int interactive, QString newInstallerPath) {
	m_currentVersion = QString::fromUtf8(currentVersion);
	m_interactive = interactive;
	m_newInstallerPath = newInstallerPath;
	const QString text = QUrl(url).toString();
	m_baseUrl = text.left(text.lastIndexOf('/'));
	m_networkManager->get(AutoUpdateDialog::updateRequest(url));
}


// Example: the header line "win64:App_1.2.3_setup.exe" gives the installer name
// "App_1.2.3_setup.exe" and the version "1.2.3". When the key is missing, its empty value splits
// into one part, so installer name and version stay empty.
AutoUpdater::UpdateInfo AutoUpdater::parseUpdateInfo(const QString & text) {
	UpdateInfo info;
	QString header = text;
	const int pos = text.indexOf(HEADER_END);
	if (pos != -1) {
		info.m_hasChangeLog = true;
		info.m_changeLog = text.mid(pos + HEADER_END.size());
		header = text.left(pos);
	}
	for (const QString & line : header.split('\n')) {
		// only "key:value" counts: a value holding ":" makes the line be ignored
		const QStringList parts = line.trimmed().split(':');
		if (parts.size() == 2)
			info.m_header[parts[0]] = parts[1];
	}
	const QStringList nameParts = info.m_header.value(INSTALLER_KEY).split('_');
	if (nameParts.size() >= 2) {
		info.m_installerName = info.m_header.value(INSTALLER_KEY);
		info.m_newVersion = nameParts[1];
	}
	return info;
}


QWidget * AutoUpdater::parentWidget() const {
	return qobject_cast<QWidget *>(parent());
}


// Status codes sent: 2 when the info could not be retrieved, 1 when no installer is named, 0
// together with the new version otherwise. The change log is only replaced when the text has the
// separator, so an earlier one is kept.
void AutoUpdater::downloadFinished(QNetworkReply * reply) {
	reply->deleteLater();
	if (!AutoUpdateDialog::replySucceeded(reply)) {
		if (m_interactive)
			QMessageBox::critical(parentWidget(), tr("Connection error"), tr("Could not retrieve update information."));
		else
			emit updateInfoRetrieved(2, QString());
		return;
	}
	const UpdateInfo info = parseUpdateInfo(QString::fromUtf8(reply->readAll()));
	if (info.m_hasChangeLog)
		m_changeLog = info.m_changeLog;
	m_newVersion = info.m_newVersion;

	if (info.m_installerName.isEmpty()) {
		if (m_interactive)
			showNoUpdateDialog();
		else
			emit updateInfoRetrieved(1, QString());
		return;
	}
	m_installerUrl = m_baseUrl + "/" + info.m_installerName;
	if (m_interactive)
		evaluateInteractive();
	else
		emit updateInfoRetrieved(0, m_newVersion);
}


// If comparing the versions throws, newer stays false and the no-update dialog is shown instead.
void AutoUpdater::evaluateInteractive() {
	bool newer = false;
	try {
		newer = BVX::Version::lesserVersionNumber(m_currentVersion.toStdString(), m_newVersion.toStdString());
	}
	catch (BVX::Exception &) {
		// a malformed version must not end the program from within a slot
		BVX::BVX_Message(BVX::FormatText("Cannot compare the current version '%1' with the offered version '%2'.")
						 .arg(m_currentVersion.toStdString()).arg(m_newVersion.toStdString()),
						 2, "[AutoUpdater::downloadFinished]", 1);
	}
	if (!newer) {
		showNoUpdateDialog();
		return;
	}
	AutoUpdateDialog dlg(parentWidget());
	dlg.run(m_currentVersion, m_newVersion, m_changeLog, m_installerUrl, m_newInstallerPath);
}


// Shows the change log from its first "CHANGES" onward, or the whole of it without that word;
// every widget is a child of dlg and is freed when dlg leaves scope.
void AutoUpdater::showNoUpdateDialog() {
	QDialog dlg(parentWidget());
	dlg.setObjectName("NoUpdateDialog");
	dlg.setWindowTitle(tr("No update available"));
	QVBoxLayout * lay = new QVBoxLayout(&dlg);
	lay->addWidget(new QLabel(tr("There is currently no update available for this software and platform/OS."), &dlg));
	QPlainTextEdit * edit = new QPlainTextEdit(&dlg);
	edit->setReadOnly(true);
	AutoUpdateDialog::setMonospaceFont(edit);
	edit->setLineWrapMode(QPlainTextEdit::NoWrap);
	const int pos = m_changeLog.indexOf("CHANGES");
	edit->setPlainText(pos == -1 ? m_changeLog : m_changeLog.mid(pos));
	lay->addWidget(edit);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dlg);
	connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
	lay->addWidget(buttons);
	dlg.exec();
}


// Returns true only when the installer was started. If a marker already exists, the installer was
// started at the previous start, so both files are removed. Otherwise the marker is written first
// and the installer is started detached; a failed start removes both files, so it is not tried
// again at every start.
bool AutoUpdater::installUpdate(const QString & installerPath) {
	if (!QFile::exists(installerPath))
		return false;
	const QString marker = installerPath + ".run";
	if (QFile::exists(marker)) {
		// started at the previous program start: clean up
		QFile::remove(marker);
		QFile::remove(installerPath);
		return false;
	}
	// the marker comes first: an installer that could not be marked would run at every start
	if (!writeMarker(marker)) {
		BVX::BVX_Message(BVX::FormatText("Cannot write the update marker '%1'; the update installer is removed "
										 "without being started.").arg(marker.toStdString()), BVX::MSG_ERROR,
						 "[AutoUpdater::installUpdate]", 1);
		QFile::remove(installerPath);
		return false;
	}
	if (!QProcess::startDetached(installerPath, QStringList())) {
		BVX::BVX_Message("Error installing update.", 3, nullptr, 1);
		QFile::remove(marker);
		QFile::remove(installerPath);
		return false;
	}
	return true;
}


// The marker's content is the current time as text; only its existence is checked by
// installUpdate.
bool AutoUpdater::writeMarker(const QString & marker) {
	const QByteArray stamp = QDateTime::currentDateTime().toString(Qt::TextDate).toUtf8();
	// whole or not at all: a cut marker is still a marker, no marker means the installer is not
	// started; the name is the program's own, so a link at it is replaced, never written through
	return WholeFileWriter::writeFile(marker, stamp, nullptr, QIODevice::NotOpen, WholeFileWriter::ReplaceEntry);
}

} // namespace QtExt
