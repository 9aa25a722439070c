// The real window: the app's root QML with its services; keys sent as a person types them and controls
// pressed through the accessibility interface, effects read from the mix, the views and the preferences.
#include "app/app_services.h"
#include "app/font_library.h"
#include "mix/home_view_model.h"

#include <QAccessible>
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tavrin;

class TestWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void spaceTogglesPlayback();
    void masterMuteAndVolume();
    void controlDigitsPickWorkspaces_data();
    void controlDigitsPickWorkspaces();
    void modalsOpenAndEscapeCloses_data();
    void modalsOpenAndEscapeCloses();
    void resumeSettingInTheSettingsModal();
    void controlQQuitsEvenOverAModal();

private:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_window, Qt::Key(key), modifiers);
    }
    QObject* modal(const char* name) { return m_home->property(name).value<QObject*>(); }

    QTemporaryDir m_scratch;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_home = nullptr;
    HomeViewModel* m_mix = nullptr;
};

void TestWindow::initTestCase() {
    QQuickStyle::setStyle(u"Basic"_qs);
    FontLibrary::load();
    m_settings = std::make_unique<QSettings>(m_scratch.filePath(u"prefs.ini"_qs), QSettings::IniFormat);
    m_services = std::make_unique<AppServices>(
        m_settings.get(),
        AppServices::Options{.cdnBaseUrl = {}, .deviceLocaleName = u"en_US"_qs, .offline = true});
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(u"qrc:/"_qs);
    // As main does: a language change retranslates the views in place.
    connect(m_services->localizations(), &l10n::AppLocalizations::languageChanged, m_engine.get(),
            &QQmlEngine::retranslate);
    m_engine->setInitialProperties({{u"services"_qs, QVariant::fromValue(m_services.get())}});
    m_engine->load(QUrl(u"qrc:/Tavrin/Main.qml"_qs));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    QVERIFY(m_window);
    m_window->show();
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_home = m_window->findChild<QQuickItem*>(u"homeView"_qs);
    QVERIFY(m_home);
    m_mix = m_home->property("viewModel").value<HomeViewModel*>();
    QVERIFY(m_mix);
}

void TestWindow::init() {
    if (m_mix->isPlaying())
        m_mix->togglePlayPause();
}

void TestWindow::spaceTogglesPlayback() {
    press(Qt::Key_Space);
    QVERIFY(m_mix->isPlaying());
    press(Qt::Key_Space);
    QVERIFY(!m_mix->isPlaying());
}

void TestWindow::masterMuteAndVolume() {
    m_mix->setMasterVolume(0.5);
    press(Qt::Key_Up);
    QCOMPARE(m_mix->masterVolume(), 0.55);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(m_mix->masterVolume(), 0.45);
    press(Qt::Key_M);
    QVERIFY(m_mix->isMasterMuted());
    press(Qt::Key_M);
    QVERIFY(!m_mix->isMasterMuted());
    QCOMPARE(m_mix->masterVolume(), 0.45);
    // Shifted or with Ctrl, these keys are not the mix's.
    press(Qt::Key_M, Qt::ShiftModifier);
    press(Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!m_mix->isMasterMuted());
    QVERIFY(!m_mix->isPlaying());
}

void TestWindow::controlDigitsPickWorkspaces_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mode");
    // The workspaces in their order: Atmosphere, Playlists, Spatial stage, Mixer, Breathing.
    for (int i = 0; i < 5; ++i)
        QTest::addRow("Ctrl+%d", i + 1) << int(Qt::Key_1) + i << i;
}

void TestWindow::controlDigitsPickWorkspaces() {
    QFETCH(int, key);
    QFETCH(int, mode);
    m_home->setProperty("currentMode", mode == 0 ? 4 : 0);
    press(key, Qt::ControlModifier);
    QCOMPARE(m_home->property("currentMode").toInt(), mode);
}

void TestWindow::modalsOpenAndEscapeCloses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("modal");
    QTest::newRow("Ctrl+, settings") << int(Qt::Key_Comma) << QByteArray("settingsModal");
    QTest::newRow("Ctrl+T timer") << int(Qt::Key_T) << QByteArray("timerDialog");
}

// An open modal has the keys: Space does not reach the mix behind it, Escape closes it, and the
// shortcuts work again afterwards.
void TestWindow::modalsOpenAndEscapeCloses() {
    QFETCH(int, key);
    QFETCH(QByteArray, modal);
    m_home->setProperty("currentMode", 0);
    press(key, Qt::ControlModifier);
    QObject* popup = this->modal(modal.constData());
    QVERIFY(popup);
    QTRY_VERIFY(popup->property("opened").toBool());
    press(Qt::Key_Space);
    QVERIFY(!m_mix->isPlaying());
    press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(m_home->property("currentMode").toInt(), 0);

    press(Qt::Key_Escape);
    QTRY_VERIFY(!popup->property("visible").toBool());
    press(Qt::Key_Space);
    QVERIFY(m_mix->isPlaying());
}

// "Pick up where you left off": off at first, turned on from the settings panel and kept, in both languages.
void TestWindow::resumeSettingInTheSettingsModal() {
    press(Qt::Key_Comma, Qt::ControlModifier);
    QObject* settings = modal("settingsModal");
    QVERIFY(settings);
    QTRY_VERIFY(settings->property("opened").toBool());
    auto* tile = m_home->findChild<QQuickItem*>(u"resumeLastMix"_qs);
    QVERIFY(tile);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(tile);
    QVERIFY(accessible && accessible->actionInterface());
    QCOMPARE(accessible->role(), QAccessible::CheckBox);
    QCOMPARE(accessible->text(QAccessible::Name), u"Pick up where you left off"_qs);
    QVERIFY(!accessible->state().checked);

    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(m_services->lastMix()->isEnabled());
    QVERIFY(accessible->state().checked);
    QCOMPARE(m_settings->value(LastMixStore::kEnabledKey).toString(), u"true"_qs);
    QVERIFY(settings->property("opened").toBool());

    m_services->localeService()->setLanguageMode(LocaleService::AppLanguageMode::Id);
    QTRY_COMPARE(accessible->text(QAccessible::Name), u"Lanjutkan dari terakhir kali"_qs);
    m_services->localeService()->setLanguageMode(LocaleService::AppLanguageMode::En);

    QTest::mouseClick(m_window, Qt::LeftButton, {},
                      tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2)).toPoint());
    QVERIFY(!m_services->lastMix()->isEnabled());
    QCOMPARE(m_settings->value(LastMixStore::kEnabledKey).toString(), u"false"_qs);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!settings->property("visible").toBool());
}

// Ctrl+Q ends the program the way "Exit" does, also from inside a modal.
void TestWindow::controlQQuitsEvenOverAModal() {
    press(Qt::Key_Comma, Qt::ControlModifier);
    QTRY_VERIFY(modal("settingsModal")->property("opened").toBool());
    QTimer::singleShot(0, this, [this] { press(Qt::Key_Q, Qt::ControlModifier); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); }); // a quit that never comes fails
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
