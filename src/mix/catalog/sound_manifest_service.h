#pragma once

#include "mix/catalog/sound_biome_item.h"

#include <QFuture>
#include <QList>
#include <QPointF>
#include <QString>

#include <nlohmann/json.hpp>

class QNetworkAccessManager;

namespace tavrin {

// Turns the catalogue published on the content-delivery endpoint into sound elements, with the
// built-in catalogue whenever the endpoint has nothing usable.
class SoundManifestService {
public:
    static constexpr int kDefaultConnectionTimeoutMs = 8000;
    // The built-in catalogue is 89 sounds in about 11 KB. Every sound becomes a tile and a row of the
    // catalogue, built on the user-interface thread, so a manifest is refused beyond a few times that.
    static constexpr qint64 kMaxManifestBytes = 256 * 1024;
    static constexpr int kMaxSounds = 512;
    // The whole fetch: a server that trickles bytes just fast enough to escape the connection time-out
    // ends here, and the built-in catalogue stays.
    static constexpr int kDefaultDeadlineMs = 30000;

    SoundManifestService(QNetworkAccessManager* network, QString baseUrl,
                         int connectionTimeoutMs = kDefaultConnectionTimeoutMs,
                         int deadlineMs = kDefaultDeadlineMs);

    // The catalogue from "/sounds-manifest.json", or the built-in one. Never empty, never fails.
    QFuture<QList<SoundBiomeItem>> loadSounds() const;

    // Elements in manifest order: members in the order of the JSON text, entries in array order.
    static QList<SoundBiomeItem> parseManifestJson(const nlohmann::ordered_json& manifest,
                                                   const QString& baseUrl);

    static int getIconForSound(const QString& id, SoundCategory category);
    static QString getDescriptionForSound(const QString& id, const QString& label);
    static QPointF defaultPositionForSound(const QString& id, SoundCategory category);

    // The 89 sounds that ship with the app, in the manifest's own shape.
    static nlohmann::ordered_json builtInManifest();
    // The built-in catalogue: the manifest parser run over the built-in manifest.
    static QList<SoundBiomeItem> defaultBiomes();

private:
    static QList<SoundBiomeItem> parseReply(const QByteArray& body, const QString& baseUrl);

    QNetworkAccessManager* m_network;
    QString m_baseUrl;
    int m_connectionTimeoutMs;
    int m_deadlineMs;
};

} // namespace tavrin
