/*
 * Keeps at most one translator installed on the application, swapping it on each change of
 * language.
 */
#include "l10n/app_localizations.h"

#include "l10n/locale_resolution.h"

#include <QCoreApplication>
#include <QDebug>

namespace tavrin::l10n {

AppLocalizations::AppLocalizations(QObject* parent)
    : QObject(parent) {}

// The application holds a pointer to the member translator, so it is removed before the object
// goes.
AppLocalizations::~AppLocalizations() {
    if (m_translatorInstalled)
        QCoreApplication::removeTranslator(&m_translator);
}

void AppLocalizations::load(const QString& languageCode) {
    const QString language = resolveLanguage(languageCode);
    // Resolving first makes "in_ID" and "id" the same language; a load of "en" at start emits
    // nothing.
    if (language == m_languageCode)
        return;

    if (m_translatorInstalled) {
        QCoreApplication::removeTranslator(&m_translator);
        m_translatorInstalled = false;
    }
    if (language != u"en") {
        if (m_translator.load(u":/i18n/tavrin_"_qs + language + u".qm"_qs))
            m_translatorInstalled = QCoreApplication::installTranslator(&m_translator);
        else
            qDebug().noquote() << "[AppLocalizations] Missing translation catalogue for" << language;
    }
    m_languageCode = language;
    Q_EMIT languageChanged();
}

} // namespace tavrin::l10n
