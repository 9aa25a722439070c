/*
 * Indexes the on-screen sounds by id, then walks the loaded list in its own order. The result
 * therefore holds exactly the loaded sounds, in loaded order.
 */
#include "mix/catalog_merge.h"

#include <QHash>

namespace tavrin {

QList<SoundBiomeItem> mergeCatalog(const QList<SoundBiomeItem>& current, const QList<SoundBiomeItem>& loaded,
                                   const QStringList& favoriteIds) {
    // The pointers point into `current` and stay valid only for this call. When ids repeat,
    // QHash::insert keeps the last sound with that id.
    QHash<QString, const SoundBiomeItem*> live;
    for (const SoundBiomeItem& sound : current)
        live.insert(sound.id(), &sound);
    QList<SoundBiomeItem> merged;
    merged.reserve(loaded.size());
    for (const SoundBiomeItem& fresh : loaded) {
        const SoundBiomeItem* was = live.value(fresh.id());
        // A sound is marked when either the stored list or its previous state marks it. A mark is
        // added here, never taken away.
        const bool favorite = favoriteIds.contains(fresh.id()) || (was && was->isFavorite());
        // The fresh element supplies catalogue data such as label, url, icon and description. The
        // previous element supplies only the mix state listed here.
        merged.append(was ? fresh.copyWith({.isActive = was->isActive(),
                                            .isFavorite = favorite,
                                            .isMuted = was->isMuted(),
                                            .isSolo = was->isSolo(),
                                            .position = was->position(),
                                            .volume = was->volume(),
                                            .presence = was->presence()})
                          : fresh.copyWith({.isFavorite = favorite}));
    }
    return merged;
}

} // namespace tavrin
