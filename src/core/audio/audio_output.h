#pragma once

#include <QString>

namespace tavrin {

class AudioMixer;

// A device that pulls the mixer at real-time rate on its own thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts pulling mixer->render(); false with the reason in *error when the device cannot be used.
    virtual bool start(AudioMixer* mixer, QString* error) = 0;
    virtual void stop() = 0;
    // A paused device stops pulling (and costs nothing) until resumed.
    virtual void setPaused(bool paused) = 0;
    virtual QString name() const = 0;
};

} // namespace tavrin
