#pragma once

#include "core/platform/media_controls.h"

#include <QDBusConnection>
#include <QVariantMap>

namespace tavrin {

// An MPRIS2 player on the session bus, so that desktop shells and playerctl show the mix and drive it.
class MprisMediaControls final : public MediaControls {
    Q_OBJECT

public:
    static inline const QString kServiceName = u"org.mpris.MediaPlayer2.tavrin"_qs;
    static inline const QString kObjectPath = u"/org/mpris/MediaPlayer2"_qs;
    static inline const QString kPlayerInterface = u"org.mpris.MediaPlayer2.Player"_qs;

    explicit MprisMediaControls(QDBusConnection bus, QObject* parent = nullptr);
    ~MprisMediaControls() override;

    // The bus name we own, empty when the player could not be published.
    QString serviceName() const { return m_serviceName; }

    void updateState(bool isPlaying, const QString& title, const QString& artist) override;
    void updateVolume(double volume) override;

    QString playbackStatus() const;
    QVariantMap metadata() const;

    double volume() const { return m_volume; }

    // A single toggle key asks for the opposite of what the desktop was last shown.
    void requestPlayPause();
    // The desktop's volume slider: held to 0..1, as the master takes it; not a number is ignored.
    void requestVolume(double volume);

private:
    void publish();
    void announce(const QVariantMap& changed);

    QDBusConnection m_bus;
    QString m_serviceName;
    bool m_hasState = false;
    bool m_isPlaying = false;
    QString m_title;
    QString m_artist;
    double m_volume = 1.0;
};

} // namespace tavrin
