// The real window: the app's root QML with its services; keys sent as a person types them and controls
// pressed through the accessibility interface, effects read from the mix, the views and the preferences.
#include "app/app_services.h"
#include "app/font_library.h"
#include "features/home/ui/stage_mode.h"
#include "mix/home_view_model.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace tavrin;

namespace {

// Whether an item under root (root too) owns a drawer.
bool holdsADrawer(QQuickItem* root) {
    const auto& owned = root->children();
    if (std::any_of(owned.cbegin(), owned.cend(),
                    [](QObject* object) { return object->inherits("QQuickDrawer"); }))
        return true;
    const auto items = root->childItems();
    return std::any_of(items.cbegin(), items.cend(), holdsADrawer);
}

// The first item under root, in tree order, that passes the test; hidden and faded-out branches are skipped.
template <typename Test>
QQuickItem* firstShown(QQuickItem* root, const Test& test) {
    if (!root->isVisible() || qFuzzyIsNull(root->opacity()))
        return nullptr;
    if (test(root))
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = firstShown(child, test))
            return found;
    }
    return nullptr;
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void spaceTogglesPlayback();
    void masterMuteAndVolume();
    void controlDigitsPickWorkspaces_data();
    void controlDigitsPickWorkspaces();
    void pressesWorkAfterAWorkspaceWasLeft_data();
    void pressesWorkAfterAWorkspaceWasLeft();
    void pressesWorkAfterAPageWithATooltipWent();
    void modalsOpenAndEscapeCloses_data();
    void modalsOpenAndEscapeCloses();
    void resumeSettingInTheSettingsModal();
    void livingMixSwitchesInTheSettingsModal_data();
    void livingMixSwitchesInTheSettingsModal();
    void controlQQuitsEvenOverAModal();

private:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(m_window, Qt::Key(key), modifiers);
    }
    QObject* modal(const char* name) { return m_home->property(name).value<QObject*>(); }
    void click(QQuickItem* item, QPointF at) {
        QTest::mouseClick(m_window, Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    }
    void click(QQuickItem* item) { click(item, QPointF(item->width() / 2, item->height() / 2)); }
    // The item of that name that a person can see: shown, not faded out, its middle inside the window.
    QQuickItem* shown(const QString& name) const;
    // The shown page of that QML type; null while there is none.
    QQuickItem* page(const QString& type) const;
    // The way the row says: a sidebar entry, Ctrl and the workspace's digit, or the bottom navigation.
    void pickWorkspace(const QString& how, int mode);
    // A press on Atmosphere that must take effect: the play button, then a sound's tile.
    void playAndSwitchATileOn();
    // The layer above the window's content that holds the open popups.
    QQuickItem* overlay() const {
        const auto layers = m_window->contentItem()->childItems();
        const auto found = std::find_if(layers.cbegin(), layers.cend(),
                                        [](QQuickItem* item) { return item->inherits("QQuickOverlay"); });
        return found == layers.cend() ? nullptr : *found;
    }
    // Whether the window's overlay is shown for what lives: an open popup, or a drawer (a drawer's edge
    // takes presses even while it is closed). A drawer destroyed while the overlay still lists it keeps
    // the overlay shown, and the next press reads it.
    bool overlayShownOnlyForTheLiving() const;

    // The QML type of the workspace's page.
    static QString pageType(StageMode mode) { return stageMode::page(mode); }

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
    m_window->resize(1280, 800);
    QTRY_VERIFY(m_home->property("isDesktop").toBool());
}

QQuickItem* TestWindow::shown(const QString& name) const {
    QQuickItem* content = m_window->contentItem();
    return firstShown(content, [&](QQuickItem* item) {
        return item->objectName() == name &&
               content->contains(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    });
}

QQuickItem* TestWindow::page(const QString& type) const {
    const QString prefix = type + u'_';
    return firstShown(m_window->contentItem(), [&](QQuickItem* item) {
        return QString::fromLatin1(item->metaObject()->className()).startsWith(prefix);
    });
}

bool TestWindow::overlayShownOnlyForTheLiving() const {
    QQuickItem* overlay = this->overlay();
    return overlay && overlay->isVisible() ==
                          (holdsADrawer(m_window->contentItem()) || !overlay->childItems().isEmpty());
}

void TestWindow::pickWorkspace(const QString& how, int mode) {
    if (how == u"keys") {
        press(Qt::Key_1 + mode, Qt::ControlModifier);
    } else {
        const QString name = m_home->property("modes").toList().at(mode).toMap().value(u"name"_qs).toString();
        QQuickItem* entry = shown((how == u"sidebar" ? u"sidebarMode_"_qs : u"navigationItem_"_qs) + name);
        QVERIFY2(entry, qPrintable(name));
        click(entry);
    }
    QCOMPARE(m_home->property("currentMode").toInt(), mode);
}

void TestWindow::playAndSwitchATileOn() {
    QQuickItem* atmosphere = nullptr;
    QTRY_VERIFY((atmosphere = page(pageType(StageMode::soundscapes))));
    QQuickItem* play = nullptr;
    QTRY_VERIFY((play = shown(u"transportButton"_qs)));
    const bool playing = m_mix->isPlaying();
    click(play);
    QCOMPARE(m_mix->isPlaying(), !playing);

    // A tile that is off, scrolled to the middle of the page, clear of the hero above and the dock below;
    // pressed on its badge.
    QQuickItem* grid =
        firstShown(atmosphere, [](QQuickItem* item) { return item->objectName() == u"soundGrid"; });
    QVERIFY(grid);
    const auto tiles = grid->childItems();
    const auto off = std::find_if(tiles.cbegin(), tiles.cend(), [](QQuickItem* item) {
        return item->objectName().startsWith(u"tile_"_qs) && !item->property("isActive").toBool();
    });
    QVERIFY(off != tiles.cend());
    QQuickItem* tile = *off;
    const QPointF badge(34, 34);
    atmosphere->setProperty("contentY", atmosphere->property("contentY").toReal() +
                                            atmosphere->mapFromItem(tile, badge).y() -
                                            atmosphere->height() / 2);
    const int active = m_mix->activeBiomeCount();
    click(tile, badge);
    QCOMPARE(m_mix->activeBiomeCount(), active + 1);
    QVERIFY(tile->property("isActive").toBool());
}

void TestWindow::pressesWorkAfterAWorkspaceWasLeft_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("mode");
    // "narrowed": picked with the keys, left when the window narrows past the desktop layout (which goes
    // with its page), back with the bottom navigation.
    for (const char* how : {"sidebar", "keys", "navigation", "narrowed"}) {
        for (int mode = 1; mode < int(kStageModes.size()); ++mode) {
            const QByteArray name = QByteArray(how) + ", " + pageType(kStageModes.at(mode)).toLatin1();
            QTest::newRow(name.constData()) << QString::fromLatin1(how) << mode;
        }
    }
}

// Visit a workspace, come back to Atmosphere, press: each page takes what it opened in the window's
// overlay (its prompts and sheets) with it when it goes, and the press lands.
void TestWindow::pressesWorkAfterAWorkspaceWasLeft() {
    QFETCH(QString, how);
    QFETCH(int, mode);
    if (how == u"navigation") {
        m_window->resize(480, 800);
        QTRY_VERIFY(!m_home->property("isDesktop").toBool());
    }
    m_home->setProperty("currentMode", 0);

    pickWorkspace(how == u"narrowed" ? u"keys"_qs : how, mode);
    QPointer<QQuickItem> visited;
    QTRY_VERIFY((visited = page(pageType(kStageModes.at(mode)))));
    if (how == u"narrowed") {
        m_window->resize(480, 800);
        QTRY_VERIFY(visited.isNull());
        pickWorkspace(u"navigation"_qs, 0);
    } else {
        pickWorkspace(how, 0);
    }
    QTRY_VERIFY(visited.isNull());
    QTRY_VERIFY(overlayShownOnlyForTheLiving());
    playAndSwitchATileOn();
}

// The tooltips of the controls are one popup the window shares; it follows a control that goes away.
void TestWindow::pressesWorkAfterAPageWithATooltipWent() {
    m_mix->applyPreset(u"rainy-cabin"_qs);
    press(Qt::Key_4, Qt::ControlModifier);
    QQuickItem* mute = nullptr;
    QTRY_VERIFY((mute = shown(u"mute_birds"_qs)));
    QPointer<QQuickItem> mixer = page(pageType(StageMode::mixerConsole));
    QTest::mouseMove(m_window, mute->mapToScene(QPointF(mute->width() / 2, mute->height() / 2)).toPoint());
    QQuickItem* overlay = this->overlay();
    QVERIFY(overlay);
    QTRY_VERIFY(std::any_of(overlay->childItems().cbegin(), overlay->childItems().cend(),
                            [](QQuickItem* item) { return item->parent()->inherits("QQuickToolTip"); }));

    press(Qt::Key_1, Qt::ControlModifier);
    QTRY_VERIFY(mixer.isNull());
    QTRY_VERIFY(overlayShownOnlyForTheLiving());
    playAndSwitchATileOn();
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

// "Natural variation" (on at first) and "Drift" (off at first), switched from the settings panel by a
// click and by the accessibility action: the engine follows at once and the choice is kept.
void TestWindow::livingMixSwitchesInTheSettingsModal_data() {
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("initially");
    QTest::newRow("variation") << u"naturalVariation"_qs << u"Natural variation"_qs
                               << LivingMixSettings::kVariationKey << true;
    QTest::newRow("drift") << u"levelDrift"_qs << u"Drift"_qs << LivingMixSettings::kDriftKey << false;
}

void TestWindow::livingMixSwitchesInTheSettingsModal() {
    QFETCH(QString, tile);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(bool, initially);
    const auto engineSays = [this, &key] {
        const AmbientAudioEngine& engine = m_services->engine();
        return key == LivingMixSettings::kVariationKey ? engine.variation() : engine.drift();
    };
    press(Qt::Key_Comma, Qt::ControlModifier);
    QObject* settings = modal("settingsModal");
    QVERIFY(settings);
    QTRY_VERIFY(settings->property("opened").toBool());
    auto* item = m_home->findChild<QQuickItem*>(tile);
    QVERIFY(item);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    QVERIFY(accessible && accessible->actionInterface());
    QCOMPARE(accessible->role(), QAccessible::CheckBox);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(bool(accessible->state().checked), initially);
    QCOMPARE(engineSays(), initially);

    click(item);
    QCOMPARE(engineSays(), !initially);
    QCOMPARE(bool(accessible->state().checked), !initially);
    QCOMPARE(m_settings->value(key).toString(), !initially ? u"true"_qs : u"false"_qs);

    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(engineSays(), initially);
    QCOMPARE(m_settings->value(key).toString(), initially ? u"true"_qs : u"false"_qs);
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
