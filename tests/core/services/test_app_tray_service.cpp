/*
 * Tests that AppTrayService, built from an icon and a predicate reporting whether the desktop
 * offers a system tray, makes closing the attached window hide it once initialize() has set a tray
 * up, and otherwise leaves the usual close-and-quit behaviour. Each slot builds its own service
 * and QWindow. attachWindow() shows the window, maximised unless a QSettings holds a placement
 * that lies on a screen. The tray menu is reached by index, so the order of its five items is part
 * of what is checked. Logged messages are expected through QTest::ignoreMessage, which fails the
 * test if they never appear.
 */
#include "core/services/app_tray_service.h"

#include <QApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using tavrin::AppTrayService;

namespace {

// A solid red icon, so sampling its centre pixel shows the icon given to the service is the one
// the tray shows.
QIcon markIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return {pixmap};
}

} // namespace

class AppTrayServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each slot starts with quitting on last window close switched on, so a successful
    // initialize() is seen turning it off and a failed one leaving it on; without this reset an
    // earlier slot's setting would carry over.
    void init() { QGuiApplication::setQuitOnLastWindowClosed(true); }

    void withTrayClosingHidesTheWindow() {
        AppTrayService tray(markIcon(), [] { return true; });
        QVERIFY(tray.initialize());
        // With a tray the program must keep running when its only window closes, since that window
        // is only hidden.
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        QCOMPARE(tray.trayIcon()->toolTip(), u"Tavrin"_qs);
        QCOMPARE(tray.trayIcon()->icon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
        const QList<QAction*> items = tray.trayMenu()->actions();
        // Menu order by index: 0 play/pause, 1 separator, 2 show, 3 separator, 4 exit; other slots
        // reach items by these same positions.
        QCOMPARE(items.size(), 5);
        QCOMPARE(items[2]->text(), u"Show Tavrin"_qs);
        QVERIFY(items[3]->isSeparator());
        QCOMPARE(items[4]->text(), u"Exit"_qs);

        QWindow window;
        tray.attachWindow(&window);
        // With no saved placement the window comes up shown and maximised.
        QVERIFY(window.isVisible());
        QVERIFY(window.windowStates() & Qt::WindowMaximized);

        // close() returns false because the close is refused and the window is hidden instead.
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());

        items[2]->trigger(); // "Show Tavrin"
        QVERIFY(window.isVisible());
        // Back as it left: maximised.
        QVERIFY(window.windowStates() & Qt::WindowMaximized);

        // showWindow() also restores a minimised window, not just a hidden one.
        window.setWindowStates(Qt::WindowMinimized);
        tray.showWindow();
        QVERIFY(!(window.windowStates() & Qt::WindowMinimized));
    }

    // A window put back to normal comes back at its size and place from the tray and at the next start;
    // a place off every screen gives way to the default.
    void windowComesBackAsItLeft() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(u"prefs.ini"_qs), QSettings::IniFormat);
        const QRect place(40, 30, 500, 400);
        {
            AppTrayService tray(
                markIcon(), [] { return true; }, &settings);
            QVERIFY(tray.initialize());
            QWindow window;
            tray.attachWindow(&window);
            window.showNormal();
            QSignalSpy resized(&window, &QWindow::widthChanged);
            window.setGeometry(place);
            // Waiting for the resize makes sure the geometry later saved is the one the window
            // really took.
            QTRY_VERIFY(!resized.isEmpty()); // the platform answers later
            QVERIFY(!window.close());
            tray.showWindow();
            QVERIFY(!(window.windowStates() & Qt::WindowMaximized));
            QTRY_COMPARE(window.geometry(), place);
            // Placement reaches the settings on this explicit call; the next block reads it back
            // through a fresh service.
            tray.saveWindowPlacement();
        }
        {
            AppTrayService tray(
                markIcon(), [] { return true; }, &settings);
            QWindow window;
            tray.attachWindow(&window);
            // No initialize() here: restoring placement needs only the settings and
            // attachWindow().
            QVERIFY(!(window.windowStates() & Qt::WindowMaximized));
            QTRY_COMPARE(window.geometry(), place);
        }
        // A rectangle this far out lies on no screen, so restoring falls back to the maximised
        // default and logs why.
        settings.setValue(tavrin::WindowPlacement::kGeometryKey, QRect(90000, 90000, 500, 400));
        settings.setValue(tavrin::WindowPlacement::kMaximizedKey, false);
        AppTrayService tray(
            markIcon(), [] { return true; }, &settings);
        QWindow window;
        QTest::ignoreMessage(QtDebugMsg, "[WindowPlacement] The saved window geometry lies off every screen; "
                                         "using the default");
        tray.attachWindow(&window);
        QVERIFY(window.windowStates() & Qt::WindowMaximized);
    }

    // "Exit" ends the program's event loop, also while the window is hidden in the tray.
    void exitEndsTheProgramWhileHidden() {
        AppTrayService tray(markIcon(), [] { return true; });
        QVERIFY(tray.initialize());
        QWindow window;
        tray.attachWindow(&window);
        window.close();
        QVERIFY(!window.isVisible());
        // A zero timer fires once exec() below is running, so Exit is triggered inside a live
        // event loop; exec() returns 0 only if Exit ended it.
        QTimer::singleShot(0, tray.trayMenu()->actions().at(4), &QAction::trigger);
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // a stuck loop fails instead of hanging
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void withoutTrayClosingClosesAsUsual() {
        // The predicate says there is no tray, so initialize() fails and no icon is made.
        AppTrayService tray(markIcon(), [] { return false; });
        QTest::ignoreMessage(QtDebugMsg,
                             "AppTrayService initialization error: the desktop offers no system tray");
        QVERIFY(!tray.initialize());
        QVERIFY(!tray.trayIcon());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QWindow window;
        tray.attachWindow(&window);
        QVERIFY(window.isVisible());
        // Without a tray the close is accepted and the window really closes.
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }

    // A panel that starts after the app: the next initialize() sets the tray up, and closing hides.
    void trayThatComesLaterIsUsed() {
        bool available = false;
        // `available` is captured by reference, so setting it later changes what the next
        // initialize() sees.
        AppTrayService tray(markIcon(), [&available] { return available; });
        QTest::ignoreMessage(QtDebugMsg,
                             "AppTrayService initialization error: the desktop offers no system tray");
        QVERIFY(!tray.initialize());
        QWindow window;
        tray.attachWindow(&window);

        available = true;
        // The window attached before the tray existed gets the hide-on-close behaviour without
        // being attached again.
        QVERIFY(tray.initialize());
        QVERIFY(tray.trayIcon());
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
    }

    // The first item plays or pauses the mix and reads as what it would do.
    void playPauseFollowsTheMix() {
        AppTrayService tray(markIcon(), [] { return true; });
        QVERIFY(tray.initialize());
        QAction* playPause = tray.trayMenu()->actions().at(0);
        QVERIFY(tray.trayMenu()->actions().at(1)->isSeparator());
        QCOMPARE(playPause->text(), u"Play"_qs);
        QSignalSpy requested(&tray, &AppTrayService::playPauseRequested);
        playPause->trigger();
        QCOMPARE(requested.size(), 1);

        // The label follows setPlaying: true reads "Pause", false reads "Play".
        tray.setPlaying(true);
        QCOMPARE(playPause->text(), u"Pause"_qs);
        tray.setPlaying(false);
        QCOMPARE(playPause->text(), u"Play"_qs);
    }

    void showWithoutWindowIsLogged() {
        // Neither initialize() nor attachWindow() is called, so there is no window to show and
        // only the logged message results.
        AppTrayService tray(markIcon(), [] { return true; });
        QTest::ignoreMessage(QtDebugMsg, "Error showing window: there is no window");
        tray.showWindow();
    }
};

// QTEST_MAIN creates a QApplication, which the tray menu and windows need.
QTEST_MAIN(AppTrayServiceTest)
#include "test_app_tray_service.moc"
