/*
 * Shows the real HomeView in a window built from inline QML and operates it only through Qt's
 * accessibility interfaces, checking the results on the view model and the app services.
 * initTestCase creates the services once, offline, with preferences in a temporary INI file. Each
 * test calls showHome, which builds a fresh engine and window; cleanup destroys both and sets the
 * language back to English, so tests do not see each other's state. only() looks a control up by
 * role and accessible name, and fails unless exactly one matches. A custom main provides the
 * widgets application the services require.
 */
#include "app/app_services.h"
#include "app/font_library.h"
#include "mix/home_view_model.h"
#include "support/quick_lookup.h"

#include <QAccessible>
#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tavrin;

using tavrin::testing::findAccessible;

// The home view operated as a screen reader operates it: every control found in the accessibility tree
// of the real window and pressed through its action interface, checked on the view model and services.
class TestHomeViewAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void pressingPlayStartsAndPausesTheMix();
    void workspacesAreChosenByPress_data();
    void workspacesAreChosenByPress();
    void languageIsChosenAndSettingsClosed();
    void undoBringsBackTheMixAPresetReplaced_data();
    void undoBringsBackTheMixAPresetReplaced();

private:
    // Returns null when the QML fails to build or the window is never exposed, so callers wrap it
    // in QVERIFY.
    QObject* showHome(int width);
    QAccessibleInterface* only(QAccessible::Role role, const QString& name);
    // Reads the HomeView's viewModel property on each call, so it always refers to the current
    // window.
    QObject* viewModel() const { return m_home->property("viewModel").value<QObject*>(); }

    // Declared first so it is destroyed last: m_settings writes into this directory and must go
    // before it.
    QTemporaryDir m_scratch;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<AppServices> m_services;
    // m_window comes after m_engine, so on destruction the window goes before the engine that
    // created it.
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Not owned; it points into m_window and is cleared whenever the window is destroyed.
    QObject* m_home = nullptr;
};

void TestHomeViewAccess::initTestCase() {
    // Fixes the Qt Quick Controls style, so the controls' accessible tree does not depend on the
    // platform default.
    QQuickStyle::setStyle(u"Basic"_qs);
    FontLibrary::load();
    // Offline, with preferences in a throw-away file and an English system.
    m_settings = std::make_unique<QSettings>(m_scratch.filePath(u"test.ini"_qs), QSettings::IniFormat);
    m_services = std::make_unique<AppServices>(
        m_settings.get(),
        AppServices::Options{.cdnBaseUrl = {}, .deviceLocaleName = u"en_US"_qs, .offline = true});
}

void TestHomeViewAccess::cleanup() {
    // The window is destroyed before the engine that created it.
    m_window.reset();
    m_engine.reset();
    m_home = nullptr;
    // The services outlive each test and a test switches the language, so it is put back here.
    m_services->localeService()->setLanguageMode(LocaleService::AppLanguageMode::En);
}

QObject* TestHomeViewAccess::showHome(int width) {
    m_engine = std::make_unique<QQmlEngine>();
    // The app's QML modules are imported from resources.
    m_engine->addImportPath(u"qrc:/"_qs);
    QQmlComponent component(m_engine.get());
    // The wrapper Window requires services and exposes HomeView as its home property. Services and
    // width are passed as initial properties, so the layout is chosen at creation; the height is
    // fixed at 860.
    component.setData("import QtQuick\nimport Tavrin.Types\nimport Tavrin.Home\n"
                      "Window {\n id: window\n required property ViewServices services\n"
                      " property alias home: home\n visible: true; height: 860\n"
                      " HomeView { id: home; anchors.fill: parent; services: window.services }\n}\n",
                      QUrl(u"home.qml"_qs));
    QObject* created = component.createWithInitialProperties(
        {{u"services"_qs, QVariant::fromValue(m_services.get())}, {u"width"_qs, width}});
    // qobject_cast gives null if creation failed or the root is not a QQuickWindow, and the
    // component's errors are then logged.
    m_window.reset(qobject_cast<QQuickWindow*>(created));
    if (!m_window) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    m_home = m_window->property("home").value<QObject*>();
    return m_home;
}

// Returns null with a warning for zero or several matches. A name that becomes ambiguous therefore
// fails the test instead of pressing the wrong control.
QAccessibleInterface* TestHomeViewAccess::only(QAccessible::Role role, const QString& name) {
    const QList<QAccessibleInterface*> found =
        findAccessible(QAccessible::queryAccessibleInterface(m_window.get()), role, name);
    if (found.size() != 1) {
        qWarning() << "found" << found.size() << "controls named" << name;
        return nullptr;
    }
    return found.constFirst();
}

void TestHomeViewAccess::pressingPlayStartsAndPausesTheMix() {
    // 1280 is wide enough for the desktop layout, where more than one Play button is shown.
    QVERIFY(showHome(1280));
    QVERIFY(!viewModel()->property("isPlaying").toBool());

    // Every "Play" of the window (the sidebar's transport, the page's) starts the mix and then pauses it.
    const QList<QAccessibleInterface*> plays = findAccessible(
        QAccessible::queryAccessibleInterface(m_window.get()), QAccessible::Button, u"Play"_qs);
    QVERIFY(!plays.isEmpty());
    for (QAccessibleInterface* play : plays) {
        // Pressing renames the same button, so its interface is read again for Pause and then for
        // Play.
        play->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(viewModel()->property("isPlaying").toBool());
        QCOMPARE(play->text(QAccessible::Name), u"Pause"_qs);
        play->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!viewModel()->property("isPlaying").toBool());
        QCOMPARE(play->text(QAccessible::Name), u"Play"_qs);
    }
}

void TestHomeViewAccess::workspacesAreChosenByPress_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("desktop sidebar") << 1280;
    QTest::newRow("mobile bottom navigation") << 420;
}

// Workspace buttons are exposed as checkable check boxes, in the sidebar at 1280 and in the bottom
// navigation at 420. only() also shows that each name appears once per layout.
void TestHomeViewAccess::workspacesAreChosenByPress() {
    QFETCH(int, width);
    QVERIFY(showHome(width));
    QAccessibleInterface* atmosphere = only(QAccessible::CheckBox, u"Atmosphere"_qs);
    QVERIFY(atmosphere);
    QVERIFY(atmosphere->state().checkable);
    QVERIFY(atmosphere->state().checked);

    QAccessibleInterface* mixer = only(QAccessible::CheckBox, u"Mixer"_qs);
    QVERIFY(mixer);
    QVERIFY(!mixer->state().checked);
    mixer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The Mixer workspace is mode 3, and choosing it unchecks Atmosphere.
    QCOMPARE(m_home->property("currentMode").toInt(), 3);
    QVERIFY(mixer->state().checked);
    QVERIFY(!atmosphere->state().checked);

    // Pressing the current workspace again keeps it chosen.
    mixer->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(m_home->property("currentMode").toInt(), 3);
    QVERIFY(mixer->state().checked);
}

void TestHomeViewAccess::languageIsChosenAndSettingsClosed() {
    QVERIFY(showHome(1280));
    // showSettings is a QML function called by name; invokeMethod returns false if it cannot be
    // found.
    QVERIFY(QMetaObject::invokeMethod(m_home, "showSettings"));
    auto* settings = m_home->property("settingsModal").value<QObject*>();
    // Waits up to 10 s for the modal to finish opening before its controls are looked up.
    QTRY_VERIFY_WITH_TIMEOUT(settings->property("opened").toBool(), 10000);

    // A check box's first action is toggle: what a screen reader's "activate" sends.
    QAccessibleInterface* indonesian = only(QAccessible::CheckBox, u"Bahasa Indonesia"_qs);
    QVERIFY(indonesian);
    QVERIFY(!indonesian->state().checked);
    QCOMPARE(indonesian->actionInterface()->actionNames().constFirst(),
             QAccessibleActionInterface::toggleAction());
    indonesian->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The toggle reaches the locale service, which the services object shares with the rest of the
    // window.
    QCOMPARE(m_services->localeService()->languageMode(), LocaleService::AppLanguageMode::Id);
    QVERIFY(indonesian->state().checked);

    QAccessibleInterface* english = only(QAccessible::CheckBox, u"English"_qs);
    QVERIFY(english);
    // English is chosen with press rather than toggle, so both actions are exercised on the
    // language boxes.
    english->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_services->localeService()->languageMode(), LocaleService::AppLanguageMode::En);

    // The close cross and the footer button both say "Close"; the cross comes first.
    const QList<QAccessibleInterface*> closers = findAccessible(
        QAccessible::queryAccessibleInterface(m_window.get()), QAccessible::Button, u"Close"_qs);
    // Exactly two Close buttons exist while the modal is open.
    QCOMPARE(closers.size(), 2);
    closers.constFirst()->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // visible, not opened, is awaited, so the close has fully finished before the modal is opened
    // again.
    QTRY_VERIFY_WITH_TIMEOUT(!settings->property("visible").toBool(), 10000);

    // So does the dimmed backdrop, which a screen reader announces as a button.
    QVERIFY(QMetaObject::invokeMethod(m_home, "showSettings"));
    QTRY_VERIFY_WITH_TIMEOUT(settings->property("opened").toBool(), 10000);
    only(QAccessible::Button, u"Close settings"_qs)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY_WITH_TIMEOUT(!settings->property("visible").toBool(), 10000);
}

void TestHomeViewAccess::undoBringsBackTheMixAPresetReplaced_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("screen reader") << false;
    QTest::newRow("Ctrl+Z") << true;
}

// A preset pressed over a mix the person built: the window offers "Undo", which a screen reader finds and
// presses, or the keyboard gives, and the whole mix is back.
void TestHomeViewAccess::undoBringsBackTheMixAPresetReplaced() {
    QFETCH(bool, byKeys);
    QVERIFY(showHome(1280));
    // The window must be active for the Ctrl+Z key click to reach it.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* mix = qobject_cast<HomeViewModel*>(viewModel());
    QVERIFY(mix);
    // Three edits of different kinds, so the restored state has to match in membership, volume and
    // mute.
    mix->toggleBiomeActive(u"owl"_qs);
    mix->setBiomeVolume(u"birds"_qs, 0.9);
    mix->toggleBiomeMute(u"campfire"_qs);
    // The built mix is taken as a value, to compare against after the undo.
    const MixState mine = mix->mixState();

    // The preset card's accessible name is its title followed by its sound list.
    QAccessibleInterface* ocean = only(QAccessible::Button, u"Ocean Drift, Ocean Waves + Wind + Seagulls"_qs);
    QVERIFY(ocean);
    ocean->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(mix->activePresetId(), u"ocean-drift"_qs);

    // The snackbar is found by its objectName among the home view's children.
    auto* snackbar = m_home->findChild<QObject*>(u"snackbar"_qs);
    QTRY_VERIFY(snackbar->property("opened").toBool());
    QCOMPARE(snackbar->property("text").toString(), u"Your mix was replaced"_qs);
    QAccessibleInterface* undo = only(QAccessible::Button, u"Undo"_qs);
    QVERIFY(undo);
    if (byKeys)
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    else
        undo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The whole MixState must compare equal, and the preset id is empty again, so the restored mix
    // is not counted as the preset.
    QCOMPARE(mix->mixState(), mine);
    QVERIFY(mix->activePresetId().isEmpty());
    // Undoing also dismisses the snackbar.
    QTRY_VERIFY(!snackbar->property("visible").toBool());
}

int main(int argc, char* argv[]) {
    // The services hold the tray icon, which needs a widgets application.
    QApplication app(argc, argv);
    TestHomeViewAccess test;
    // argc and argv are forwarded so QTest's command-line options, such as choosing single tests,
    // still apply.
    return QTest::qExec(&test, argc, argv);
}

#include "test_home_view_access.moc"
