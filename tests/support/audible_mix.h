#pragma once

// A mix that is really heard: the home view model drives the real engine, whose players decode a steady
// tone (fetched through the real sound cache from the test server) into the real mixer, rendered by the
// test instead of a sound device. A screen under test is loaded into a real window with this view model.
//
//     AudibleMix mix;
//     QVERIFY(mix.start());
//     QQuickItem* page = mix.showPage(u"Tavrin.SpatialAudio"_qs, u"SpatialStagePage"_qs, {900, 900});
//     mix.playOnly(u"birds"_qs);
//     QTRY_VERIFY(mix.isAudible(u"birds"_qs));
//     const auto [left, right] = mix.settledPeaks();

#include "core/audio/audio_mixer.h"
#include "core/services/ambient_audio_engine.h"
#include "core/services/sound_cache_service.h"
#include "mix/home_view_model.h"
#include "support/test_http_server.h"

#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace tavrin::testing {

class AudibleMix {
public:
    AudibleMix();
    ~AudibleMix();

    // Makes the tone, publishes it for every sound of the catalogue and builds the view model (paused,
    // with its start-up preset); false when something failed.
    bool start();
    HomeViewModel& viewModel() { return *m_viewModel; }
    AmbientAudioEngine& engine() { return *m_engine; }

    // Leaves exactly this sound in the mix, playing, at the listener, with the master at full volume.
    void playOnly(const QString& id);
    // The sound's player has its file.
    bool isAudible(const QString& id) const;
    // Peaks of each channel once every level change has glided to its end.
    std::pair<float, float> settledPeaks();

    // One page of a module, made with this view model and shown in a window of the given size.
    QQuickItem* showPage(const QString& module, const QString& type, QSize size);
    QQuickWindow* window() const { return m_window.get(); }

    // The first item of that name in the window, popups included, searched in the visual tree (which
    // is where a Repeater's items are); with shownOnly, only among the items that are visible.
    QQuickItem* find(const QString& name, bool shownOnly = false) const;
    const SoundBiomeItem& sound(const QString& id) const;
    // The window swaps no frame for a quarter of a second.
    bool isStill();
    // A click in the middle of the item; a drag that moves in small steps as a hand would.
    void click(QQuickItem* item);
    void drag(QPointF from, QPointF to);

private:
    QTemporaryDir m_scratch;
    TestHttpServer m_server;
    QNetworkAccessManager m_network;
    std::unique_ptr<SoundCacheService> m_cache;
    AudioMixer m_mixer{AudioMixer::Decoding::onRender};
    std::unique_ptr<AmbientAudioEngine> m_engine;
    std::unique_ptr<HomeViewModel> m_viewModel;
    QQmlEngine m_qml;
    std::unique_ptr<QQuickWindow> m_window;
};

} // namespace tavrin::testing
