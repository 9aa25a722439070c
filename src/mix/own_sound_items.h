#pragma once

#include "core/services/own_sound_library.h"
#include "mix/catalog/sound_biome_item.h"
#include "mix/saved/playlist_item.h"

#include <QList>
#include <QStringList>

namespace tavrin {

// The person's own sounds as sound elements of the "My Sounds" category, in the order they were added.
QList<SoundBiomeItem> ownSoundItems(const OwnSoundLibrary& library);

// The catalogue's sounds alone, without the own ones.
QList<SoundBiomeItem> catalogueSounds(const QList<SoundBiomeItem>& sounds);

// The own sounds a saved mix names that cannot play: removed, or whose copy is gone. By name where known.
QStringList missingOwnSounds(const PlaylistItem& mix, const OwnSoundLibrary& library);

} // namespace tavrin
