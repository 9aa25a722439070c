#include "core/services/media_notification_service.h"

namespace tavrin {

MediaNotificationService::MediaNotificationService(std::unique_ptr<MediaControls> controls, QObject* parent)
    : QObject(parent)
    , m_controls(controls ? std::move(controls) : std::make_unique<NullMediaControls>()) {}

void MediaNotificationService::initialize(std::function<void()> onPause, std::function<void()> onPlay,
                                          std::function<void()> onStop) {
    if (m_initialized)
        return;
    const auto bind = [this](auto signal, std::function<void()> callback) {
        if (callback)
            connect(m_controls.get(), signal, this, std::move(callback));
    };
    bind(&MediaControls::pauseRequested, std::move(onPause));
    bind(&MediaControls::playRequested, std::move(onPlay));
    bind(&MediaControls::stopRequested, std::move(onStop));
    m_initialized = true;
}

void MediaNotificationService::updateNotification(bool isPlaying, const QString& artist,
                                                  const QString& title) {
    if (!m_initialized)
        return;
    m_controls->updateState(isPlaying, title, artist);
}

} // namespace tavrin
