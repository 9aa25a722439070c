#include "test_suites.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The tray fallback needs a widgets application.
    QApplication app(argc, argv);
    // What the app declares at start: the desktop entry that the bridges name to the desktop.
    QGuiApplication::setDesktopFileName(u"com.example.Tavrin"_qs);
    int failures = runMediaControlsTests(argc, argv);
    failures += runNotificationTests(argc, argv);
    failures += runSingleInstanceTests(argc, argv);
    failures += runRenderingHostTests(argc, argv);
    return failures;
}
