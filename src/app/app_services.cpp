#include "app/app_services.h"

namespace tavrin {

AppServices::AppServices(QSettings* settings, const QString& deviceLocaleName, QObject* parent)
    : QObject(parent)
    , m_localeService(settings, deviceLocaleName) {
    connect(&m_localeService, &LocaleService::languageModeChanged, this,
            [this] { m_localizations.load(m_localeService.languageCode()); });
}

void AppServices::initialize() {
    m_localeService.initialize();
    m_localizations.load(m_localeService.languageCode());
}

} // namespace tavrin
