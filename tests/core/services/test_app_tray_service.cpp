#include "core/services/app_tray_service.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

using tavrin::AppTrayService;

class AppTrayServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QGuiApplication::setQuitOnLastWindowClosed(true); }

    void withTrayClosingHidesTheWindow() {
        AppTrayService tray([] { return true; });
        QVERIFY(tray.initialize());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        QCOMPARE(tray.trayIcon()->toolTip(), u"Tavrin"_qs);
        const QList<QAction*> items = tray.trayMenu()->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), u"Show Tavrin"_qs);
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->text(), u"Exit"_qs);

        QWindow window;
        tray.attachWindow(&window);
        QVERIFY(window.isVisible());
        QVERIFY(window.windowStates() & Qt::WindowMaximized);

        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());

        items[0]->trigger(); // "Show Tavrin"
        QVERIFY(window.isVisible());

        window.setWindowStates(Qt::WindowMinimized);
        tray.showWindow();
        QVERIFY(!(window.windowStates() & Qt::WindowMinimized));
    }

    // "Exit" ends the program's event loop, also while the window is hidden in the tray.
    void exitEndsTheProgramWhileHidden() {
        AppTrayService tray([] { return true; });
        QVERIFY(tray.initialize());
        QWindow window;
        tray.attachWindow(&window);
        window.close();
        QVERIFY(!window.isVisible());
        QTimer::singleShot(0, tray.trayMenu()->actions().at(2), &QAction::trigger);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // a stuck loop fails instead of hanging
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void withoutTrayClosingClosesAsUsual() {
        AppTrayService tray([] { return false; });
        QTest::ignoreMessage(QtDebugMsg,
                             "AppTrayService initialization error: the desktop offers no system tray");
        QVERIFY(!tray.initialize());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QWindow window;
        tray.attachWindow(&window);
        QVERIFY(window.isVisible());
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }

    void showWithoutWindowIsLogged() {
        AppTrayService tray([] { return true; });
        QTest::ignoreMessage(QtDebugMsg, "Error showing window: there is no window");
        tray.showWindow();
    }

    void iconIsDrawn() {
        const QIcon icon = AppTrayService::appIcon();
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(32, 32).toImage();
        QCOMPARE(image.pixelColor(16, 2).rgb(), QColor::fromRgba(0xFFDE6B48).rgb());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }
};

QTEST_MAIN(AppTrayServiceTest)
#include "test_app_tray_service.moc"
