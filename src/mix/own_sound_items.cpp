/*
 * Builds catalogue-shaped sound items from the person's own-sound library, separates catalogue
 * sounds from own ones, and lists the own sounds named by a saved mix that cannot play. Each
 * function stands alone, reads only what it is given and returns a new list.
 */
#include "mix/own_sound_items.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tavrin {

QList<SoundBiomeItem> ownSoundItems(const OwnSoundLibrary& library) {
    QList<SoundBiomeItem> items;
    for (const OwnSound& sound : library.sounds()) {
        SoundBiomeItem::Fields fields;
        fields.id = sound.id;
        fields.label = sound.name;
        fields.category = SoundCategory::own;
        fields.icon = soundCategory::icon(SoundCategory::own);
        fields.file = library.filePath(sound);
        fields.format = u"file"_qs;
        fields.description = sound.name;
        // Every own sound gets the same starting position, {0.0, 0.5}.
        fields.position = {0.0, 0.5};
        items.append(SoundBiomeItem(std::move(fields)));
    }
    return items;
}

QList<SoundBiomeItem> catalogueSounds(const QList<SoundBiomeItem>& sounds) {
    QList<SoundBiomeItem> catalogue;
    for (const SoundBiomeItem& sound : sounds) {
        if (!sound.isOwn())
            catalogue.append(sound);
    }
    return catalogue;
}

QStringList missingOwnSounds(const PlaylistItem& mix, const OwnSoundLibrary& library) {
    QStringList missing;
    for (const QString& id : mix.biomeIds) {
        if (!ownSoundId::isOwn(id))
            continue;
        const OwnSound* sound = library.find(id);
        // A known sound plays only while its copy exists on disk; a known sound whose file is gone
        // falls through and is reported.
        if (sound && QFileInfo::exists(library.filePath(*sound)))
            continue;
        // A removed sound is reported under the name the library remembers for it, else under a
        // generic translated phrase, so each unplayable own id adds exactly one entry.
        const QString name = sound ? sound->name : library.removedName(id);
        missing.append(name.isEmpty() ? QCoreApplication::translate("OwnSounds", "a removed sound") : name);
    }
    return missing;
}

} // namespace tavrin
