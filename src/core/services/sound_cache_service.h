#pragma once

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>

class QNetworkAccessManager;

namespace tavrin {

// Turns a catalogue sound into a local ADTS AAC file the audio player can loop. The first request downloads
// the sound's HLS playlist and segments, demultiplexes them and keeps the result in a cache folder under the
// temporary directory; later requests, in this run or the next, are served from that file.
class SoundCacheService : public QObject {
    Q_OBJECT

public:
    // A cache file must be larger than this to count; smaller ones are fetched again.
    static constexpr qint64 kMinimumCachedSize = 1000;
    static constexpr int kDefaultTransferTimeoutMs = 15000;

    // network: none serves only the files already cached and downloads nothing.
    SoundCacheService(QNetworkAccessManager* network, QString baseUrl, QString temporaryDirectory,
                      QObject* parent = nullptr);

    // Sets up the cache folder once; later calls only report whether it is usable.
    bool initialize();
    // Empty while no cache folder could be chosen.
    QString cacheDirectory() const { return m_cacheDirectory; }

    // The absolute path of the sound's file, or an empty string when it cannot be had. Never fails; a second
    // request while the first is still downloading shares its result.
    QFuture<QString> getSoundFile(const QString& categoryId, const QString& soundId);

    // How long a request may go without progress before it is given up.
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }

private:
    QString store(const QString& key, const QString& soundId, const QByteArray& joined, bool complete);

    QNetworkAccessManager* m_network;
    QString m_baseUrl;
    QString m_temporaryDirectory;
    QString m_cacheDirectory;
    int m_transferTimeoutMs = kDefaultTransferTimeoutMs;
    QHash<QString, QFuture<QString>> m_inFlight;
};

} // namespace tavrin
