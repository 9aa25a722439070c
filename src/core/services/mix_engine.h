#pragma once

#include "core/audio/offline_mix.h"
#include "core/services/engine_layer.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

namespace tavrin {

// A mix ready to render offline: its audible layers, and the layers left out for want of a file.
struct OfflineMixLayers {
    std::vector<OfflineLayer> layers;
    QStringList missingIds;
};

// What the mix asks of whatever makes it audible, and what it hears back: the layers to play, the
// layers that stay silent for want of a file, and whether there is a device to play on. The view models
// see only this, so that they can be tried against a fake; AmbientAudioEngine is the real one.
class MixEngine : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Every layer of the mix (the active sounds, in mix order), the transport state and the effective
    // master volume (0 while muted).
    virtual void syncMix(const QList<EngineLayer>& layers, bool isPlaying, double masterVolume) = 0;
    // Lowers the whole mix to silence over `duration` (a sleep timer's end); the layers' and the master's
    // volumes stay as they are.
    virtual void fadeOut(std::chrono::milliseconds duration) = 0;
    // The full level again: gently while the mix plays, with the next Play when it is paused.
    virtual void cancelFade() = 0;
    // Stops and releases every player; the engine can be used again afterwards.
    virtual void dispose() = 0;

    // The sound device is missing or lost; the mix keeps time silently while it is tried again.
    virtual bool isDeviceMissing() const = 0;
    // Layers whose file could not be had or opened: silent until retried.
    virtual QSet<QString> unavailableIds() const = 0;
    // Asks again for an unavailable layer's file; nothing for any other id.
    virtual void retry(const QString& id) = 0;
    // The mix as it sounds while playing, for rendering elsewhere: each audible layer with its file (fetched
    // first when it must be), its heard gain and balance, its presence and the same living-loop course
    // as its live player.
    virtual QFuture<OfflineMixLayers> offlineLayers(const QList<EngineLayer>& layers,
                                                    double masterVolume) = 0;

Q_SIGNALS:
    // A layer's file could not be had, or is being asked for again.
    void unavailableChanged();
    void deviceMissingChanged();
};

} // namespace tavrin
