#pragma once

#include "mix/catalog/sound_biome_item.h"

#include <QList>
#include <QStringList>

namespace tavrin {

// The catalogue the manifest brings, over the one on screen: a sound both know keeps its live state
// (layer, volume, mute, solo, place) and its favourite mark, sounds the manifest lacks leave and new
// ones come as it describes them. The stored favourites count too, so a sound marked before it was
// listed is marked when it arrives. With nothing on screen it marks the favourites of a fresh list.
QList<SoundBiomeItem> mergeCatalog(const QList<SoundBiomeItem>& current, const QList<SoundBiomeItem>& loaded,
                                   const QStringList& favoriteIds);

} // namespace tavrin
