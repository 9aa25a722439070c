/*
 * Wires a media-controls object's button signals to callbacks from the owner and forwards play
 * state and volume to it. The constructor puts a NullMediaControls in place when given none, so
 * m_controls is never null. initialize() must run before either update method does anything, and
 * only its first call connects.
 */
#include "core/services/media_notification_service.h"

namespace tavrin {

MediaNotificationService::MediaNotificationService(std::unique_ptr<MediaControls> controls, QObject* parent)
    : QObject(parent)
    , m_controls(controls ? std::move(controls) : std::make_unique<NullMediaControls>()) {}

void MediaNotificationService::initialize(std::function<void()> onPause, std::function<void()> onPlay,
                                          std::function<void()> onStop,
                                          std::function<void(double)> onVolume) {
    if (m_initialized)
        return;
    // A signal is connected only when its callback is set. With this as the context, the
    // connections go away when the service is destroyed.
    const auto bind = [this](auto signal, std::function<void()> callback) {
        if (callback)
            connect(m_controls.get(), signal, this, std::move(callback));
    };
    bind(&MediaControls::pauseRequested, std::move(onPause));
    bind(&MediaControls::playRequested, std::move(onPlay));
    bind(&MediaControls::stopRequested, std::move(onStop));
    // The volume callback takes a double, so it cannot go through bind's void() signature.
    if (onVolume)
        connect(m_controls.get(), &MediaControls::volumeRequested, this, std::move(onVolume));
    m_initialized = true;
}

void MediaNotificationService::updateNotification(bool isPlaying, const QString& artist,
                                                  const QString& title) {
    if (!m_initialized)
        return;
    // The controls take the title before the artist, the reverse of this method's order.
    m_controls->updateState(isPlaying, title, artist);
}

void MediaNotificationService::updateVolume(double volume) {
    if (m_initialized)
        m_controls->updateVolume(volume);
}

} // namespace tavrin
