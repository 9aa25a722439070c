/*
 * Builds a heard ambient mix for UI tests. start() encodes a two-second 440 Hz tone as an AAC
 * transport-stream segment and serves it with a one-segment playlist under every catalogue sound's
 * path on the local server. It then builds the cache, engine and home view model in that order,
 * each taking a pointer to the one before. Tests play sounds, render the mixer directly to read
 * channel peaks, and load QML pages into a window owned here, driving them with synthesized mouse
 * input.
 */
#include "support/audible_mix.h"

#include "app/font_library.h"
#include "core/audio/audio_fixtures.h"
#include "core/audio/audio_player.h"
#include "mix/catalog/sound_category.h"

#include <QDebug>
#include <QFile>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrin::testing {
namespace {

// Gain and balance glide over 10 ms; this is well past it.
constexpr int kSettleFrames = 4800;

// Depth-first and pre-order: a node is tested before its children. With shownOnly, an invisible
// item cuts off its whole subtree, since the check is made on entry.
QQuickItem* findItem(QQuickItem* root, const QString& name, bool shownOnly) {
    if (!root || (shownOnly && !root->isVisible()))
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name, shownOnly))
            return found;
    }
    return nullptr;
}

} // namespace

AudibleMix::AudibleMix() = default;

// The window and its page, which was given the view model, go first, so no page is left holding
// the model while it is disposed.
AudibleMix::~AudibleMix() {
    m_window.reset();
    if (m_viewModel)
        m_viewModel->dispose();
}

bool AudibleMix::start() {
    QQuickStyle::setStyle(u"Basic"_qs);
    FontLibrary::load();
    m_qml.addImportPath(u"qrc:/"_qs);

    const QString tone = m_scratch.filePath(u"tone.ts"_qs);
    // The playlist below names this file as seg0.ts, so the tone is encoded as AAC in an MPEG-TS
    // container.
    if (!makeFixture(u"sine=frequency=440:duration=2"_qs, {u"-c:a"_qs, u"aac"_qs, u"-f"_qs, u"mpegts"_qs},
                     tone))
        return false;
    QFile file(tone);
    // Fails when the tone cannot be read back or the server cannot start listening.
    if (!file.open(QIODevice::ReadOnly) || !m_server.listen())
        return false;
    const QByteArray segment = file.readAll();

    // The cache fetches from the test server's base URL and stores under the scratch directory.
    m_cache = std::make_unique<SoundCacheService>(&m_network, m_server.baseUrl().toString(),
                                                  m_scratch.filePath(u"cache"_qs));
    m_engine = std::make_unique<AmbientAudioEngine>(&m_mixer, m_cache.get());
    HomeViewModel::Services services;
    services.engine = m_engine.get();
    m_viewModel = std::make_unique<HomeViewModel>(services);
    for (const SoundBiomeItem& sound : m_viewModel->biomes()) {
        // Every sound gets the same playlist and segment under /sounds/<category id>/<sound id>.
        const QString folder = u"/sounds/"_qs + soundCategory::id(sound.category()) + u'/' + sound.id();
        // One 2-second segment; EXT-X-ENDLIST marks the playlist complete.
        m_server.serve(folder + u"/playlist.m3u8"_qs, "#EXTM3U\n#EXTINF:2.0,\nseg0.ts\n#EXT-X-ENDLIST\n");
        m_server.serve(folder + u"/seg0.ts"_qs, segment);
    }
    return true;
}

void AudibleMix::playOnly(const QString& id) {
    m_viewModel->clearActiveMix();
    m_viewModel->setMasterVolume(1.0);
    m_viewModel->updateBiomePosition(id, 0, 0);
    m_viewModel->toggleBiomeActive(id, true);
}

bool AudibleMix::isAudible(const QString& id) const {
    const AudioPlayer* player = m_engine->player(id);
    return player && !m_engine->isPending(id) && player->state() == PlayerState::playing;
}

std::pair<float, float> AudibleMix::settledPeaks() {
    // Interleaved stereo: frame i holds left at 2i and right at 2i+1.
    std::vector<float> buffer(size_t(kSettleFrames) * 2);
    m_mixer.render(buffer.data(), kSettleFrames);
    // The first render lets the gain and balance glides finish; only the second block is measured.
    m_mixer.render(buffer.data(), kSettleFrames);
    float left = 0;
    float right = 0;
    for (int i = 0; i < kSettleFrames; ++i) {
        left = std::max(left, std::abs(buffer[size_t(i) * 2]));
        right = std::max(right, std::abs(buffer[size_t(i) * 2 + 1]));
    }
    return {left, right};
}

QQuickItem* AudibleMix::showPage(const QString& module, const QString& type, QSize size) {
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(size);
    QQmlComponent component(&m_qml);
    // For example, "Tavrin.SpatialAudio" and "SpatialStagePage" give "import
    // Tavrin.SpatialAudio\nSpatialStagePage {}\n".
    const QString source = u"import "_qs + module + u'\n' + type + u" {}\n"_qs;
    component.setData(source.toUtf8(), QUrl(u"page.qml"_qs));
    auto* page = qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{u"viewModel"_qs, QVariant::fromValue(m_viewModel.get())}}));
    if (!page) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    // C++ ownership keeps the QML engine from collecting the page; the window, as its QObject
    // parent, deletes it.
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(m_window.get());
    page->setParentItem(m_window->contentItem());
    page->setSize(size);
    m_window->show();
    // Returns null when the window is never exposed.
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return page;
}

QQuickItem* AudibleMix::find(const QString& name, bool shownOnly) const {
    return m_window ? findItem(m_window->contentItem(), name, shownOnly) : nullptr;
}

const SoundBiomeItem& AudibleMix::sound(const QString& id) const {
    const QList<SoundBiomeItem>& all = m_viewModel->biomes();
    // Expects the id to be one of biomes().
    return *std::find_if(all.begin(), all.end(), [&](const SoundBiomeItem& b) { return b.id() == id; });
}

bool AudibleMix::isStill() {
    // The spy is attached before the wait, so any frame swapped during the 250 ms counts as
    // movement.
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    QTest::qWait(250);
    return frames.isEmpty();
}

void AudibleMix::click(QQuickItem* item) {
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

void AudibleMix::drag(QPointF from, QPointF to) {
    // Moves at i/12 of the way for i = 1..12, so the last move lands on `to` before the release;
    // e.g. a drag from (0,0) to (120,0) moves 10 px at a time.
    constexpr int kSteps = 12;
    QTest::mousePress(m_window.get(), Qt::LeftButton, {}, from.toPoint());
    for (int i = 1; i <= kSteps; ++i)
        QTest::mouseMove(m_window.get(), (from + (to - from) * i / kSteps).toPoint());
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, to.toPoint());
}

} // namespace tavrin::testing
