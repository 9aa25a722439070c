/*
 * Keeps the user's language choice in memory and, when a settings store is given, under
 * kPreferenceKey. initialize() reads the stored choice without emitting languageModeChanged.
 * setLanguageMode() emits before it writes. languageCode() asks the locale resolver only in System
 * mode.
 */
#include "core/services/locale_service.h"

#include "l10n/locale_resolution.h"

#include <QSettings>

namespace tavrin {

LocaleService::LocaleService(QSettings* settings, QString deviceLocaleName, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_deviceLocaleName(std::move(deviceLocaleName)) {}

void LocaleService::initialize() {
    // A missing or failing settings store leaves the mode at System and reads nothing.
    if (!m_settings || m_settings->status() != QSettings::NoError) {
        m_mode = AppLanguageMode::System;
        return;
    }
    const QString stored = m_settings->value(kPreferenceKey).toString();
    // Any stored value other than "en" or "id", including none, falls back to System.
    m_mode = stored == u"en"   ? AppLanguageMode::En
             : stored == u"id" ? AppLanguageMode::Id
                               : AppLanguageMode::System;
}

void LocaleService::setLanguageMode(AppLanguageMode mode) {
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT languageModeChanged();

    if (!m_settings)
        return;
    // System is stored as the key's absence, so the next initialize() reads System back.
    if (mode == AppLanguageMode::System)
        m_settings->remove(kPreferenceKey);
    else
        m_settings->setValue(kPreferenceKey, mode == AppLanguageMode::En ? u"en"_qs : u"id"_qs);
    m_settings->sync();
}

QString LocaleService::languageCode() const {
    switch (m_mode) {
    case AppLanguageMode::En:
        return u"en"_qs;
    case AppLanguageMode::Id:
        return u"id"_qs;
    case AppLanguageMode::System:
        break;
    }
    return l10n::resolveLanguage(m_deviceLocaleName);
}

} // namespace tavrin
