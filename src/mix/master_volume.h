#pragma once

namespace tavrin {

// The master level and its mute. Muting remembers the level it had, so that unmuting brings it back;
// each change gives a new value, which the view model compares to skip no-op writes.
struct MasterVolume {
    static constexpr double kDefault = 0.75;

    double volume = kDefault;
    double lastAudible = kDefault; // what unmuting returns to
    bool isMuted = false;

    // Held to 0..1; zero mutes and keeps the last audible level.
    MasterVolume withVolume(double level) const;
    MasterVolume toggledMute() const;
    // Starting a mix makes it heard: unmuted, back at the last audible level when it was at zero.
    MasterVolume unmuted() const;
    // A saved mix's level brought back, unmuted; none above zero gives the default.
    static MasterVolume restored(double savedLevel);

    // What the engine applies.
    double effective() const { return isMuted ? 0.0 : volume; }
    // What a saved mix keeps: a muted master comes back unmuted at the level it had.
    double audible() const { return isMuted ? lastAudible : volume; }

    bool operator==(const MasterVolume&) const = default;

private:
    double resumedLevel() const { return lastAudible > 0 ? lastAudible : kDefault; }
};

} // namespace tavrin
