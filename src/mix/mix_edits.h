#pragma once

#include "mix/catalog/preset_item.h"
#include "mix/catalog/sound_biome_item.h"
#include "mix/mix_state.h"
#include "mix/saved/playlist_item.h"

#include <QList>
#include <QPointF>
#include <QRandomGenerator>

#include <functional>
#include <optional>

namespace tavrin {

using SoundList = QList<SoundBiomeItem>;

// The edits of the mix as plain functions over the catalogue: each takes the sounds as they are and
// gives them back as they become. The view model decides when to run them and what to tell the screens.
namespace mixEdit {

// The volume a sound goes back to when a mix is cleared or reset without a preset.
constexpr double kDefaultVolume = 0.5;

// ---- One sound ----

// Switched on or off: to the value given, else the other way.
SoundBiomeItem toggledActive(const SoundBiomeItem& sound, std::optional<bool> value);
SoundBiomeItem toggledSolo(const SoundBiomeItem& sound);
SoundBiomeItem toggledMute(const SoundBiomeItem& sound);
// Held to 0..1; moving a muted layer's volume makes it heard again.
SoundBiomeItem withVolume(const SoundBiomeItem& sound, double volume);
SoundBiomeItem withPosition(const SoundBiomeItem& sound, QPointF position);
SoundBiomeItem withPan(const SoundBiomeItem& sound, double pan);
// The frequency held to 0..1.
SoundBiomeItem withPresence(const SoundBiomeItem& sound, const Presence& presence);

using SoundEdit = std::function<SoundBiomeItem(const SoundBiomeItem&)>;
struct EditedSound {
    SoundList sounds; // the whole list, edited
    SoundBiomeItem before;
    SoundBiomeItem after;
};
// The list with the sound of that id edited; none when the list lacks it.
std::optional<EditedSound> editSound(const SoundList& sounds, const QString& id, const SoundEdit& edit);

// ---- The whole mix: every edit leaves no sound muted, soloed or coming and going unless it says
// otherwise; a sound keeps its frequency for the next "Sometimes" ----

// The preset's sounds become the layers at its volumes; the others go, keeping their volume.
SoundList withPreset(const SoundList& sounds, const PresetItem& preset);
// The mix a first start prepares: the preset's sounds at its volumes (0.6 where it names none), the
// others at the default volume.
SoundList withStartupPreset(const SoundList& sounds, const PresetItem& preset);
// A saved mix's sounds become the layers, at its places, volumes and frequencies (held to 0..1) where it
// has them; ids the catalogue lacks are skipped.
SoundList withSavedMix(const SoundList& sounds, const PlaylistItem& mix);
// The layers of a mix brought back, with their mute, solo, place, presence and volume (held to 0..1);
// ids the catalogue lacks are skipped. The master is MasterVolume's.
SoundList restored(const SoundList& sounds, const MixState& mix);
// No layer, every volume back to the default; places stay.
SoundList cleared(const SoundList& sounds);
// The layers stay, without mute, solo or balance, at the preset's volumes (none: the default).
SoundList reset(const SoundList& sounds, const PresetItem* preset);
// Two to four sounds at random, each at 35-85 % and 0.2-0.8 from the centre in a random direction.
SoundList randomized(const SoundList& sounds, QRandomGenerator& random);

} // namespace mixEdit
} // namespace tavrin
