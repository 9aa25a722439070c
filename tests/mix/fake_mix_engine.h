#pragma once

#include "core/services/mix_engine.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace tavrin::testing {

// Stands in for the sound output: records what the mix asks of it and reports what the test sets.
class FakeMixEngine : public MixEngine {
public:
    struct Sync {
        QList<EngineLayer> layers;
        bool isPlaying = false;
        double masterVolume = 0.0;
    };

    void syncMix(const QList<EngineLayer>& layers, bool isPlaying, double masterVolume) override {
        syncs.append({layers, isPlaying, masterVolume});
    }
    void fadeOut(std::chrono::milliseconds duration) override { fades.append(duration); }
    void cancelFade() override { ++fadeCancels; }
    void dispose() override { ++disposals; }
    bool isDeviceMissing() const override { return m_deviceMissing; }
    QSet<QString> unavailableIds() const override { return m_unavailable; }
    void retry(const QString& id) override { retried.append(id); }
    // Every layer whose id has a file in `files`, at its volume under the master; the others are missing.
    QFuture<OfflineMixLayers> offlineLayers(const QList<EngineLayer>& layers, double masterVolume) override {
        OfflineMixLayers mix;
        for (const EngineLayer& layer : layers) {
            if (files.contains(layer.id))
                mix.layers.push_back({.path = files.value(layer.id),
                                      .gain = layer.volume * masterVolume,
                                      .pan = layer.pan,
                                      .presence = layer.presence,
                                      .living = {}});
            else
                mix.missingIds.append(layer.id);
        }
        return QtFuture::makeReadyFuture(mix);
    }

    void setDeviceMissing(bool missing) {
        m_deviceMissing = missing;
        Q_EMIT deviceMissingChanged();
    }
    void setUnavailable(const QSet<QString>& ids) {
        m_unavailable = ids;
        Q_EMIT unavailableChanged();
    }

    // The layer of that id in the latest sync, or none.
    std::optional<EngineLayer> lastLayer(const QString& id) const {
        if (syncs.isEmpty())
            return std::nullopt;
        for (const EngineLayer& layer : syncs.constLast().layers) {
            if (layer.id == id)
                return layer;
        }
        return std::nullopt;
    }

    QList<Sync> syncs;
    QHash<QString, QString> files;
    QStringList retried;
    int disposals = 0;
    QList<std::chrono::milliseconds> fades;
    int fadeCancels = 0;

private:
    bool m_deviceMissing = false;
    QSet<QString> m_unavailable;
};

} // namespace tavrin::testing
