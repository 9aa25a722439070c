#include "app/app_services.h"
#include "app/font_library.h"
#include "manual_clock.h"
#include "support/quick_test_setup.h"

#include <QApplication>
#include <QQuickStyle>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQuickTest/quicktest.h>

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

    tavrin::testing::QuickTestSetup setup(&services);
    return quick_test_main_with_setup(argc, argv, "home_view", QUICK_TEST_SOURCE_DIR, &setup);
}
