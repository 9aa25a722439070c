#pragma once

#include "core/services/locale_service.h"
#include "l10n/app_localizations.h"

#include <QObject>

class QSettings;

namespace tavrin {

// The shared instances of the process-wide services, made once by main in dependency order.
// Views reach them through the root's "services" property.
class AppServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavrin::LocaleService* localeService READ localeService CONSTANT)
    Q_PROPERTY(tavrin::l10n::AppLocalizations* localizations READ localizations CONSTANT)

public:
    AppServices(QSettings* settings, const QString& deviceLocaleName, QObject* parent = nullptr);

    // The start-up sequence. Each step catches its own failures, so the sequence always completes.
    void initialize();

    LocaleService* localeService() { return &m_localeService; }
    l10n::AppLocalizations* localizations() { return &m_localizations; }

private:
    LocaleService m_localeService;
    l10n::AppLocalizations m_localizations;
};

} // namespace tavrin
