#pragma once

#include <QString>

namespace tavrin {

class AudioMixer;

// A device that pulls the mixer at real-time rate on its own thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens the device, paused; false with the reason in *error when it cannot be used.
    virtual bool start(AudioMixer* mixer, QString* error) = 0;
    // May block while a sound server does not answer: call it holding no lock.
    virtual void stop() = 0;
    // A paused device stops pulling (and costs nothing) until resumed.
    virtual void setPaused(bool paused) = 0;
    // The device went away since it opened (unplugged, sound server gone) and will not come back.
    virtual bool isLost() const { return false; }
    virtual QString name() const = 0;
};

} // namespace tavrin
