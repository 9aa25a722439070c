/*
 * Pure edits of the sound list: each function takes the list or one sound and returns an edited
 * copy, leaving its input untouched. editSound applies one SoundEdit to the sound with a given id
 * and returns both versions, so the caller can tell whether anything changed. The list-wide edits
 * (presets, saved mixes, restored state, clear, reset, random) rewrite every sound through
 * editAll. A sound leaving the mix goes through switchedOff, so mute, solo and "Sometimes" do not
 * linger on it.
 */
#include "mix/mix_edits.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tavrin::mixEdit {
namespace {

// Heard throughout, keeping the frequency for the next "Sometimes".
Presence always(const SoundBiomeItem& sound) {
    return {.sometimes = false, .frequency = sound.presence().frequency};
}

// No longer a layer: mute, solo and "Sometimes" go with it, the volume and place stay for its return.
SoundBiomeItem switchedOff(const SoundBiomeItem& sound) {
    return sound.copyWith({.isActive = false, .isMuted = false, .isSolo = false, .presence = always(sound)});
}

Presence heldPresence(const Presence& presence) {
    // A non-finite frequency, as a saved file could hold, takes the default; any other is held to
    // 0..1, so 1.4 becomes 1.
    const double frequency =
        std::isfinite(presence.frequency) ? presence.frequency : Presence::kDefaultFrequency;
    return {.sometimes = presence.sometimes, .frequency = std::clamp(frequency, 0.0, 1.0)};
}

SoundList editAll(const SoundList& sounds, const SoundEdit& edit) {
    // Keeps the order and the count of the sounds: each output element is the edit of the input at
    // the same index.
    SoundList edited;
    edited.reserve(sounds.size());
    for (const SoundBiomeItem& sound : sounds)
        edited.append(edit(sound));
    return edited;
}

// The preset's sounds as layers, each at the preset's volume or the fallback's.
SoundList presetLayers(const SoundList& sounds, const PresetItem& preset,
                       const std::function<double(const SoundBiomeItem&, bool listed)>& fallback) {
    return editAll(sounds, [&](const SoundBiomeItem& sound) {
        // Every sound is touched: listed ones become active, all others inactive, and all of them
        // lose mute, solo and "Sometimes".
        const bool listed = preset.biomeIds.contains(sound.id());
        return sound.copyWith({.isActive = listed,
                               .isMuted = false,
                               .isSolo = false,
                               .volume = preset.volumeFor(sound.id(), fallback(sound, listed)),
                               .presence = always(sound)});
    });
}

} // namespace

SoundBiomeItem toggledActive(const SoundBiomeItem& sound, std::optional<bool> value) {
    // With no value the flag flips; with one the flag is set, so passing the current state changes
    // nothing.
    return sound.copyWith({.isActive = value.value_or(!sound.isActive())});
}

SoundBiomeItem toggledSolo(const SoundBiomeItem& sound) {
    return sound.copyWith({.isSolo = !sound.isSolo()});
}

SoundBiomeItem toggledMute(const SoundBiomeItem& sound) {
    return sound.copyWith({.isMuted = !sound.isMuted()});
}

SoundBiomeItem withVolume(const SoundBiomeItem& sound, double volume) {
    // Changing a layer's volume also unmutes it; the level is held to 0..1.
    return sound.copyWith({.isMuted = false, .volume = std::clamp(volume, 0.0, 1.0)});
}

SoundBiomeItem withPosition(const SoundBiomeItem& sound, QPointF position) {
    return sound.copyWith({.position = position});
}

SoundBiomeItem withPan(const SoundBiomeItem& sound, double pan) {
    return sound.copyWith({.pan = pan});
}

SoundBiomeItem withPresence(const SoundBiomeItem& sound, const Presence& presence) {
    return sound.copyWith({.presence = heldPresence(presence)});
}

std::optional<EditedSound> editSound(const SoundList& sounds, const QString& id, const SoundEdit& edit) {
    // Only the first sound with the id is edited; an unknown id gives none.
    const auto it = std::find_if(sounds.cbegin(), sounds.cend(),
                                 [&id](const SoundBiomeItem& sound) { return sound.id() == id; });
    if (it == sounds.cend())
        return std::nullopt;
    // The whole list is copied and one element replaced; before and after let the caller skip a
    // commit when the edit changed nothing.
    EditedSound edited{.sounds = sounds, .before = *it, .after = edit(*it)};
    edited.sounds[it - sounds.cbegin()] = edited.after;
    return edited;
}

SoundList withPreset(const SoundList& sounds, const PresetItem& preset) {
    // Sounds for which the preset gives no volume keep their own.
    return presetLayers(sounds, preset, [](const SoundBiomeItem& sound, bool) { return sound.volume(); });
}

SoundList withStartupPreset(const SoundList& sounds, const PresetItem& preset) {
    // At start-up a listed sound without a preset volume starts at 0.6 and any other at
    // kDefaultVolume, whatever volume it had.
    return presetLayers(sounds, preset,
                        [](const SoundBiomeItem&, bool listed) { return listed ? 0.6 : kDefaultVolume; });
}

SoundList withSavedMix(const SoundList& sounds, const PlaylistItem& mix) {
    const auto find = [](const auto& pairs, const QString& id) {
        return std::find_if(pairs.cbegin(), pairs.cend(),
                            [&id](const auto& pair) { return pair.first == id; });
    };
    return editAll(sounds, [&](const SoundBiomeItem& sound) {
        // Sounds the saved mix does not list leave the mix, keeping their volume and place.
        if (!mix.biomeIds.contains(sound.id()))
            return switchedOff(sound);
        const auto position = find(mix.positions, sound.id());
        const auto volume = find(mix.volumes, sound.id());
        const auto sometimes = find(mix.sometimes, sound.id());
        // The saved-mix file may hold any number; a layer is never louder than full.
        const bool hasVolume = volume != mix.volumes.cend() && std::isfinite(volume->second);
        return sound.copyWith(
            {.isActive = true,
             .isMuted = false,
             .isSolo = false,
             .position = position != mix.positions.cend() ? position->second : sound.position(),
             .volume = hasVolume ? std::clamp(volume->second, 0.0, 1.0) : sound.volume(),
             .presence = sometimes != mix.sometimes.cend()
                             ? heldPresence({.sometimes = true, .frequency = sometimes->second})
                             : always(sound)});
    });
}

SoundList restored(const SoundList& sounds, const MixState& mix) {
    return editAll(sounds, [&mix](const SoundBiomeItem& sound) {
        // Only the first layer of a sound counts; a sound with no layer is switched off.
        const auto layer = std::find_if(mix.layers.cbegin(), mix.layers.cend(),
                                        [&sound](const LayerState& l) { return l.id == sound.id(); });
        if (layer == mix.layers.cend())
            return switchedOff(sound);
        // Mute and solo come back as saved, whereas presets and saved mixes clear them.
        return sound.copyWith({.isActive = true,
                               .isMuted = layer->isMuted,
                               .isSolo = layer->isSolo,
                               .position = layer->position,
                               .volume = std::clamp(layer->volume, 0.0, 1.0),
                               .presence = heldPresence(layer->presence)});
    });
}

SoundList cleared(const SoundList& sounds) {
    return editAll(sounds, [](const SoundBiomeItem& sound) {
        // Besides being switched off, every sound's volume goes back to kDefaultVolume.
        return switchedOff(sound).copyWith({.volume = kDefaultVolume});
    });
}

SoundList reset(const SoundList& sounds, const PresetItem* preset) {
    return editAll(sounds, [preset](const SoundBiomeItem& sound) {
        // With a preset, each sound gets the preset's volume where it lists one; otherwise
        // kDefaultVolume. Active flags and positions stay as they are.
        const double volume = preset ? preset->volumeFor(sound.id(), kDefaultVolume) : kDefaultVolume;
        return sound.copyWith(
            {.isMuted = false, .isSolo = false, .pan = 0.0, .volume = volume, .presence = always(sound)});
    });
}

SoundList randomized(const SoundList& sounds, QRandomGenerator& random) {
    if (sounds.isEmpty())
        return sounds;
    // Drawn from the catalogue alone: the person's own sounds join a mix when they choose them.
    QList<int> indices;
    for (int i = 0; i < sounds.size(); ++i) {
        if (!sounds[i].isOwn())
            indices.append(i);
    }
    // Two to four sounds, because bounded(3) gives 0..2; fewer when the catalogue has fewer.
    const int count = std::min(2 + int(random.bounded(3)), int(indices.size()));
    std::shuffle(indices.begin(), indices.end(), random);
    // These are indices into the full list, and own sounds are never among them.
    const QList<int> chosen = indices.first(count);

    SoundList mixed;
    mixed.reserve(sounds.size());
    for (int i = 0; i < sounds.size(); ++i) {
        const SoundBiomeItem& sound = sounds[i];
        if (!chosen.contains(i)) {
            // Every sound not chosen, own sounds included, is switched off.
            mixed.append(switchedOff(sound));
            continue;
        }
        // A step of 0..50 gives a volume from 0.35 to 0.85; step 20 gives 0.55.
        const int step = int(random.bounded(51));
        const double angle = random.generateDouble() * 2 * std::numbers::pi;
        // The radius lies between 0.2 and 0.8, so each chosen sound sits in a ring around the
        // centre, never on it.
        const double radius = 0.2 + 0.6 * random.generateDouble();
        const QPointF position(std::clamp(radius * std::cos(angle), -1.0, 1.0),
                               std::clamp(radius * std::sin(angle), -1.0, 1.0));
        mixed.append(sound.copyWith({.isActive = true,
                                     .isMuted = false,
                                     .isSolo = false,
                                     .position = position,
                                     .volume = (35 + step) / 100.0,
                                     .presence = always(sound)}));
    }
    return mixed;
}

} // namespace tavrin::mixEdit
