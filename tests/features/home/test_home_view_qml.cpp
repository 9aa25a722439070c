#include "app/app_services.h"
#include "app/font_library.h"
#include "manual_clock.h"

#include <QApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

// Each QML engine of the run retranslates when the shared services change language, as the app's does.
class Setup : public QObject {
    Q_OBJECT

public:
    explicit Setup(tavrin::AppServices* services)
        : m_services(services) {}

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(u"qrc:/"_qs);
        connect(m_services->localizations(), &tavrin::l10n::AppLocalizations::languageChanged, engine,
                &QQmlEngine::retranslate);
    }

private:
    tavrin::AppServices* m_services;
};

int main(int argc, char* argv[]) {
    // The services hold the tray icon, which needs a widgets application.
    QApplication app(argc, argv);
    QQuickStyle::setStyle(u"Basic"_qs);
    tavrin::FontLibrary::load();

    // Offline, with preferences in a throw-away file and an English system.
    QTemporaryDir scratch;
    QSettings settings(scratch.filePath(u"test.ini"_qs), QSettings::IniFormat);
    tavrin::AppServices services(&settings,
                                 {.cdnBaseUrl = {}, .deviceLocaleName = u"en_US"_qs, .offline = true});
    qmlRegisterSingletonInstance("TavrinTest", 1, 0, "TestServices", &services);
    qmlRegisterType<tavrin::testing::ManualClock>("TavrinTest", 1, 0, "ManualClock");

    Setup setup(&services);
    return quick_test_main_with_setup(argc, argv, "home_view", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "test_home_view_qml.moc"
