#include "app/app_services.h"
#include "app/font_library.h"
#include "core/audio/audio_fixtures.h"
#include "mix/home_view_model.h"
#include "mix/sound_list_model.h"
#include "support/test_http_server.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

// The start-up preset's layer whose download fails here.
const QString kSound = u"rain-on-window"_qs;
const QString kFolder = u"/sounds/rain/rain-on-window"_qs;
const QString kPlaylist = kFolder + u"/playlist.m3u8"_qs;

QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// A sound whose download failed, as a listener meets it in the real home view: the tile and the layer's
// card say so, their retry controls (mouse, keyboard, screen reader) ask the server again, and so does
// the next Play.
class TestUnavailableSoundUi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void failedSoundShowsAndIsRetried();

private:
    QQuickItem* item(const QString& under, const QString& name) const {
        return findItem(findItem(m_window->contentItem(), under), name);
    }
    bool isUnavailable() const;
    void click(QQuickItem* target);

    QTemporaryDir m_home;
    TestHttpServer m_server;
    QByteArray m_segment;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    HomeViewModel* m_viewModel = nullptr;
};

void TestUnavailableSoundUi::initTestCase() {
    QQuickStyle::setStyle(u"Basic"_qs);
    FontLibrary::load();
    QAccessible::setActive(true);
    // The cache and the mixes file live in this run's own folders.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home.filePath(u"cache"_qs)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(u"data"_qs)));

    const QString tone = m_home.filePath(u"tone.ts"_qs);
    QVERIFY(testing::makeFixture(u"sine=frequency=440:duration=2"_qs,
                                 {u"-c:a"_qs, u"aac"_qs, u"-f"_qs, u"mpegts"_qs}, tone));
    QFile file(tone);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_segment = file.readAll();
    QVERIFY(m_server.listen());
    for (const QString& folder : {u"/sounds/nature/campfire"_qs, u"/sounds/animals/birds"_qs, kFolder}) {
        m_server.serve(folder + u"/playlist.m3u8"_qs, "#EXTM3U\n#EXTINF:2.0,\nseg0.ts\n#EXT-X-ENDLIST\n");
        m_server.serve(folder + u"/seg0.ts"_qs, m_segment);
    }
    // The server is down for this one sound.
    m_server.setBehaviour(kPlaylist, HttpBehaviour().withStatus(503));

    m_settings = std::make_unique<QSettings>(m_home.filePath(u"test.ini"_qs), QSettings::IniFormat);
    m_services = std::make_unique<AppServices>(
        m_settings.get(),
        AppServices::Options{.cdnBaseUrl = m_server.baseUrl().toString(), .deviceLocaleName = u"en_US"_qs});
    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(u"qrc:/"_qs);
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nimport Tavrin.Types\nimport Tavrin.Home\n"
                      "Window {\n id: window\n required property ViewServices services\n"
                      " property alias home: home\n visible: true; width: 1440; height: 900\n"
                      " HomeView { id: home; anchors.fill: parent; services: window.services }\n}\n",
                      QUrl(u"home.qml"_qs));
    m_window.reset(qobject_cast<QQuickWindow*>(
        component.createWithInitialProperties({{u"services"_qs, QVariant::fromValue(m_services.get())}})));
    QVERIFY2(m_window, qPrintable(component.errorString()));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_viewModel = m_window->property("home").value<QObject*>()->property("viewModel").value<HomeViewModel*>();
    QVERIFY(m_viewModel);
}

bool TestUnavailableSoundUi::isUnavailable() const {
    SoundListModel* layers = m_viewModel->layersModel();
    for (int row = 0; row < layers->rowCount(); ++row) {
        const QModelIndex index = layers->index(row);
        if (index.data(SoundListModel::IdRole).toString() == kSound)
            return index.data(SoundListModel::IsUnavailableRole).toBool();
    }
    return false;
}

void TestUnavailableSoundUi::click(QQuickItem* target) {
    // Positioners place their children when the next frame is prepared; grabbing makes one now.
    m_window->grabWindow();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier,
                      target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
}

void TestUnavailableSoundUi::failedSoundShowsAndIsRetried() {
    const QString tile = u"tile_"_qs + kSound;
    const QString card = u"layerCard_"_qs + kSound;
    // The start-up mix is prepared, paused: the failed sound's tile and card say so.
    QTRY_VERIFY(isUnavailable());
    QCOMPARE(m_server.requestCount(kPlaylist), 1);
    QTRY_VERIFY(item(tile, u"retryButton"_qs));
    QCOMPARE(item(tile, u"unavailableNote"_qs)->property("text").toString(), u"Couldn't load"_qs);
    // Its volume can still be set for when it plays.
    QVERIFY(item(tile, u"volumeSlider"_qs));
    QTRY_VERIFY(item(card, u"retryButton"_qs));
    QCOMPARE(item(card, u"unavailableNote"_qs)->property("text").toString(), u"Couldn't load"_qs);
    // The other layers are unaffected.
    QVERIFY(!item(u"tile_campfire"_qs, u"retryButton"_qs));
    QVERIFY(!item(u"layerCard_campfire"_qs, u"retryButton"_qs));

    // Retry on the tile, by mouse, once the tile is scrolled into view: asked again, still failing.
    QQuickItem* tileItem = findItem(m_window->contentItem(), tile);
    tileItem->forceActiveFocus(Qt::TabFocusReason);
    QTRY_VERIFY(tileItem->mapToScene(QPointF(0, tileItem->height())).y() < m_window->height());
    click(item(tile, u"retryButton"_qs));
    QTRY_COMPARE(m_server.requestCount(kPlaylist), 2);
    QTRY_VERIFY(isUnavailable());

    // Retry on the card, by keyboard: Tab reaches it, Enter presses it.
    QQuickItem* cardRetry = item(card, u"retryButton"_qs);
    for (int tabs = 0; tabs < 200 && !cardRetry->hasActiveFocus(); ++tabs)
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
    QVERIFY(cardRetry->hasActiveFocus());
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTRY_COMPARE(m_server.requestCount(kPlaylist), 3);
    QTRY_VERIFY(isUnavailable());

    // Retry on the tile through a screen reader, by its name.
    QAccessibleInterface* tileRetry = QAccessible::queryAccessibleInterface(item(tile, u"retryButton"_qs));
    QCOMPARE(tileRetry->text(QAccessible::Name), u"Retry Rain On Window"_qs);
    tileRetry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(m_server.requestCount(kPlaylist), 4);
    QTRY_VERIFY(isUnavailable());

    // The server is back: pressing Play is enough, and the sound plays with the others.
    m_server.clearBehaviour(kPlaylist);
    QVERIFY(!m_viewModel->isPlaying());
    click(findItem(m_window->contentItem(), u"transportButton"_qs));
    QVERIFY(m_viewModel->isPlaying());
    QTRY_COMPARE(m_server.requestCount(kPlaylist), 5);
    QTRY_COMPARE(m_server.requestCount(kFolder + u"/seg0.ts"_qs), 1);
    QTRY_VERIFY(QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                  u"/tavrin_ambient_sounds/rain_rain-on-window.aac"_qs));
    QTest::qWait(100);
    QVERIFY(!isUnavailable());
    QVERIFY(!item(tile, u"retryButton"_qs));
    QVERIFY(!item(tile, u"unavailableNote"_qs));
    QVERIFY(!item(card, u"retryButton"_qs));
    QVERIFY(!item(card, u"unavailableNote"_qs));

    // Pausing and playing again asks nothing more of a sound that is there.
    m_viewModel->togglePlayPause();
    m_viewModel->togglePlayPause();
    QTest::qWait(100);
    QCOMPARE(m_server.requestCount(kPlaylist), 5);
}

QTEST_MAIN(TestUnavailableSoundUi)
#include "test_unavailable_sound_ui.moc"
