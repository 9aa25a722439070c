#pragma once

#include "app/app_services.h"

#include <QObject>
#include <QQmlEngine>

namespace tavrin::testing {

// For quick_test_main_with_setup: each QML engine of the run finds the app's modules and retranslates when
// the shared services change language, as the app's engine does.
class QuickTestSetup : public QObject {
    Q_OBJECT

public:
    explicit QuickTestSetup(AppServices* services)
        : m_services(services) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(u"qrc:/"_qs);
        connect(m_services->localizations(), &l10n::AppLocalizations::languageChanged, engine,
                &QQmlEngine::retranslate);
    }

private:
    AppServices* m_services;
};

} // namespace tavrin::testing
