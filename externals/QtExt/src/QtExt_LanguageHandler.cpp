/*
 * Picks the user-interface language from the stored setting or the system locale. It loads Qt's
 * and the program's translation files from the configured directory and installs them on the
 * application. The configuration and the locale override are static, set by setup() and
 * setSystemLocale(). The singleton owns the installed translators and removes them before
 * installing new ones, and again when it is destroyed. Progress and warnings are sent through
 * BVX::BVX_Message.
 */
#include "QtExt_LanguageHandler.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <BVX_FormatText.h>
#include <BVX_MessageHandler.h>

namespace QtExt {

QString LanguageHandler::m_organization;
QString LanguageHandler::m_program;
QString LanguageHandler::m_translationDir;
QString LanguageHandler::m_langFilePrefix;
std::unique_ptr<QLocale> LanguageHandler::m_systemLocale;

namespace {

void progress(const QString & text, const char * functionID) {
	BVX::BVX_Message(text.toStdString(), BVX::MSG_PROGRESS, functionID, 1);
}

} // namespace


void LanguageHandler::setDefaultLocale(QLocale::Language lang) {
	QLocale loc(lang);
	// With these options numbers are written without thousands separators, and a text that
	// contains one is refused when it is read: 1234.5 becomes "1234.5", not "1,234.5".
	loc.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
	QLocale::setDefault(loc);
}


LanguageHandler::LanguageHandler() = default;


LanguageHandler::~LanguageHandler() {
	removeTranslators();
}


LanguageHandler & LanguageHandler::instance() {
	// Function-local static: it is created on the first call and destroyed at exit, possibly after
	// the application object is gone.
	static LanguageHandler handler;
	return handler;
}


void LanguageHandler::setup(const QString & organization, const QString & program,
							const QString & translationDir, const QString & langFilePrefix)
{
	m_organization = organization;
	m_program = program;
	m_translationDir = translationDir;
	m_langFilePrefix = langFilePrefix;
}


QString LanguageHandler::langId() {
	const char * const FUNC_ID = "[LanguageHandler::langId]";
	// Organisation and program name come from setup(); until it is called, both are empty.
	QSettings settings(m_organization, m_program);
	QString id = settings.value("LangID", QString()).toString();
	if (id.isEmpty()) {
		QString localeName = systemLocale().name();
		progress(QString("System locale: '%1'.\n").arg(localeName), FUNC_ID);
		id = langIdFromLocaleName(localeName);
		progress(QString("Translation required for locale: '%1'.\n").arg(id), FUNC_ID);
	}
	return id;
}


QString LanguageHandler::langIdFromLocaleName(const QString & localeName) {
	QString id = localeName;
	// Examples: "pt_BR" gives "pt", "C" stays "C", and an empty name gives "en".
	int pos = id.indexOf('_');
	if (pos != -1)
		id = id.left(pos);
	if (id.isEmpty())
		id = "en";
	return id;
}


void LanguageHandler::setLangId(const QString & langId) {
	QSettings settings(m_organization, m_program);
	settings.setValue("LangID", langId);
}


void LanguageHandler::removeTranslators() {
	// the application may already be gone when the singleton dies at exit
	if (m_appTranslator && QCoreApplication::instance() != nullptr)
		QCoreApplication::removeTranslator(m_appTranslator.get());
	m_appTranslator.reset();
	if (m_qtTranslator && QCoreApplication::instance() != nullptr)
		QCoreApplication::removeTranslator(m_qtTranslator.get());
	m_qtTranslator.reset();
}


void LanguageHandler::installEnglish() {
	setLangId("en");
	setDefaultLocale(QLocale::English);
}


void LanguageHandler::installTranslator(const QString & langId) {
	const char * const FUNC_ID = "[LanguageHandler::installTranslator]";
	// The earlier language's translators are removed first, so they never stay installed above the
	// new ones.
	removeTranslators();

	if (langId == "en") {
		installEnglish();
		return;
	}

	progress(QString("Translation file path = '%1'.\n").arg(m_translationDir), FUNC_ID);

	const QString qtFile = "qt_" + langId;
	std::unique_ptr<QTranslator> qtTranslator(new QTranslator);
	// Qt's own texts come from "qt_<id>" in the same directory; if that file fails to load, only a
	// progress line is written.
	const bool qtLoaded = qtTranslator->load(qtFile, m_translationDir);
	if (!qtLoaded)
		progress(QString("Could not load system translator file: '%1'.\n").arg(qtFile), FUNC_ID);

	std::unique_ptr<QTranslator> appTranslator(new QTranslator);
	// Only German goes on without the program's file, with Qt's texts if they loaded and with the
	// German number format.
	if (!appTranslator->load(m_langFilePrefix + "_" + langId, m_translationDir)) {
		progress(QString("Could not load application translator file: '%1_%2'.\n")
				 .arg(m_langFilePrefix, langId), FUNC_ID);
		// a language without texts of the program (a bare "C" locale, Dutch) gets English
		// texts and numbers: with the system's number format the program would write numbers
		// (grouped thousands) that its own reader refuses
		if (langId != "de") {
			BVX::BVX_Message(QString("No translation for language '%1', English texts and numbers are used.\n")
							 .arg(langId).toStdString(), BVX::MSG_WARNING, FUNC_ID, 1);
			installEnglish();
			return;
		}
	}
	// A translator must live as long as it is installed, so the member takes ownership only after
	// installation.
	if (qtLoaded) {
		QCoreApplication::installTranslator(qtTranslator.get());
		m_qtTranslator = std::move(qtTranslator);
		progress(QString("Installing system translator using file: '%1'.\n").arg(qtFile), FUNC_ID);
	}
	// Empty when the load failed (reached only for "de") or the file holds no texts; in that case
	// the choice is not stored.
	if (!appTranslator->isEmpty()) {
		progress(QString("Installing application translator using file: '%1_%2'.\n")
				 .arg(m_langFilePrefix, langId), FUNC_ID);
		QCoreApplication::installTranslator(appTranslator.get());
		m_appTranslator = std::move(appTranslator);
		// The choice is stored only once the program's own texts are installed.
		setLangId(langId);
	}

	// Other languages with a translation file keep whatever default locale was set before.
	if (langId == "de")
		setDefaultLocale(QLocale::German);
}


QLocale LanguageHandler::systemLocale() {
	// A copy of the override if one is set.
	return m_systemLocale ? *m_systemLocale : QLocale::system();
}


void LanguageHandler::setSystemLocale(const QLocale * locale) {
	// The locale is copied, so the caller need not keep it alive.
	m_systemLocale.reset(locale != nullptr ? new QLocale(*locale) : nullptr);
}

} // namespace QtExt
