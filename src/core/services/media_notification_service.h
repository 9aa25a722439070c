#pragma once

#include "core/platform/media_controls.h"

#include <QObject>

#include <functional>
#include <memory>

namespace tavrin {

// Reports the mix to the desktop's media controls and hands their play, pause and stop presses back.
class MediaNotificationService : public QObject {
    Q_OBJECT

public:
    // controls may be null: the service then talks to nobody.
    explicit MediaNotificationService(std::unique_ptr<MediaControls> controls, QObject* parent = nullptr);

    // Binds the callbacks and starts listening. Only the first call counts. onVolume takes the level the
    // desktop's volume control asks for, 0 to 1.
    void initialize(std::function<void()> onPause, std::function<void()> onPlay, std::function<void()> onStop,
                    std::function<void(double)> onVolume = {});

    // Sends the mix's state; ignored until initialize() ran.
    void updateNotification(bool isPlaying, const QString& artist, const QString& title);
    // Sends the mix's level as heard (0 while muted); ignored until initialize() ran.
    void updateVolume(double volume);

    bool isInitialized() const { return m_initialized; }

private:
    std::unique_ptr<MediaControls> m_controls;
    bool m_initialized = false;
};

} // namespace tavrin
