#include "test_suites.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The tray fallback needs a widgets application.
    QApplication app(argc, argv);
    int failures = runMediaControlsTests(argc, argv);
    failures += runNotificationTests(argc, argv);
    return failures;
}
