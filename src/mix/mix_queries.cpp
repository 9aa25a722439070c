/*
 * Derives read-only views of the sound catalogue. The active sounds are the mix's layers, and from
 * them come the engine's layers, the stored mix state, the recording an export renders and the
 * texts of the media line. No function changes its arguments.
 */
#include "mix/mix_queries.h"

#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace tavrin {

QList<SoundBiomeItem> layersOf(const QList<SoundBiomeItem>& sounds) {
    QList<SoundBiomeItem> layers;
    std::copy_if(sounds.cbegin(), sounds.cend(), std::back_inserter(layers),
                 [](const SoundBiomeItem& sound) { return sound.isActive(); });
    return layers;
}

int layerCount(const QList<SoundBiomeItem>& sounds) {
    return int(std::count_if(sounds.cbegin(), sounds.cend(),
                             [](const SoundBiomeItem& sound) { return sound.isActive(); }));
}

// No category keeps every sound. The stable sort moves the leading ids to the front and keeps
// catalogue order inside each group, while the order of leadingIds itself does not count. Sounds
// A, B, C with leading C, A give A, C, B.
QList<SoundBiomeItem> filteredSounds(const QList<SoundBiomeItem>& sounds,
                                     std::optional<SoundCategory> category, const QStringList& leadingIds) {
    QList<SoundBiomeItem> filtered;
    std::copy_if(
        sounds.cbegin(), sounds.cend(), std::back_inserter(filtered),
        [category](const SoundBiomeItem& sound) { return !category || sound.category() == *category; });
    const QSet<QString> leading(leadingIds.cbegin(), leadingIds.cend());
    std::stable_sort(filtered.begin(), filtered.end(),
                     [&leading](const SoundBiomeItem& a, const SoundBiomeItem& b) {
                         return leading.contains(a.id()) && !leading.contains(b.id());
                     });
    return filtered;
}

// Only the person's own sounds send a file; catalogue sounds send an empty path.
QList<EngineLayer> engineLayersOf(const QList<SoundBiomeItem>& sounds) {
    QList<EngineLayer> layers;
    for (const SoundBiomeItem& sound : sounds) {
        if (sound.isActive())
            layers.append({.id = sound.id(),
                           .categoryId = soundCategory::id(sound.category()),
                           .localFile = sound.isOwn() ? sound.file() : QString(),
                           .volume = sound.volume(),
                           .isMuted = sound.isMuted(),
                           .isSolo = sound.isSolo(),
                           .pan = sound.calculatedPan(),
                           .distance = sound.distanceFromCenter(),
                           .presence = sound.presence()});
    }
    return layers;
}

MixState mixStateOf(const QList<SoundBiomeItem>& sounds, const MasterVolume& master) {
    // The master is stored as master.audible(), while the layers keep their mute and solo.
    MixState mix{.layers = {}, .masterVolume = master.audible()};
    for (const SoundBiomeItem& sound : sounds) {
        if (sound.isActive())
            mix.layers.append({sound.id(), sound.volume(), sound.isMuted(), sound.isSolo(), sound.position(),
                               sound.presence()});
    }
    return mix;
}

// The pointer points into presets, so it holds only while that list lives unchanged; it is nullptr
// when no preset has that id.
const PresetItem* findPreset(const QList<PresetItem>& presets, const QString& id) {
    const auto found = std::find_if(presets.cbegin(), presets.cend(),
                                    [&id](const PresetItem& preset) { return preset.id == id; });
    return found == presets.cend() ? nullptr : &*found;
}

// Builds one map per preset for the screens, with the name and subtitle in the language in force
// at the time of the call.
QVariantList presetEntries(const QList<PresetItem>& presets) {
    QVariantList entries;
    for (const PresetItem& preset : presets) {
        entries.append(QVariantMap{{u"id"_qs, preset.id},
                                   {u"name"_qs, preset.localizedName()},
                                   {u"subtitle"_qs, preset.localizedSubtitle()},
                                   {u"icon"_qs, preset.icon},
                                   {u"biomeIds"_qs, preset.biomeIds}});
    }
    return entries;
}

// When activeId names a preset, its name field is stored rather than its localized name; otherwise
// the person's own name is stored.
QString storedMixName(const QList<PresetItem>& presets, const QString& activeId, const QString& ownName) {
    const PresetItem* preset = findPreset(presets, activeId);
    return preset ? preset->name : ownName;
}

// A named mix keeps its name. Otherwise the first active sound gives the title, so "Rain" gives
// "Rain Mix", and with no sound active the title is "Tavrin Sanctuary".
QString mediaTitle(const QString& mixName, const QList<SoundBiomeItem>& sounds) {
    if (!mixName.isEmpty())
        return mixName;
    const auto first = std::find_if(sounds.cbegin(), sounds.cend(),
                                    [](const SoundBiomeItem& sound) { return sound.isActive(); });
    return first == sounds.cend() ? u"Tavrin Sanctuary"_qs : first->label() + u" Mix"_qs;
}

// Joins the active labels in catalogue order, as "Rain • Wind"; with none active it gives "Silence
// & Focus".
QString mediaArtist(const QList<SoundBiomeItem>& sounds) {
    QStringList labels;
    for (const SoundBiomeItem& sound : sounds) {
        if (sound.isActive())
            labels.append(sound.label());
    }
    return labels.isEmpty() ? u"Silence & Focus"_qs : labels.join(u" • "_qs);
}

MixRecording mixRecording(const QString& mixName, const QList<SoundBiomeItem>& sounds, double masterVolume) {
    return {.title = mediaTitle(mixName, sounds),
            .artist = mediaArtist(sounds),
            .layers = engineLayersOf(sounds),
            .masterVolume = masterVolume};
}

MediaLine mediaLine(const QString& mixName, const QList<SoundBiomeItem>& sounds, bool isPlaying,
                    bool isDeviceMissing) {
    // The line shows playing only when some layer is active, and the device notice replaces the
    // artist only while playing.
    const bool playing = isPlaying && layerCount(sounds) > 0;
    return {.isPlaying = playing,
            .title = mediaTitle(mixName, sounds),
            .artist = playing && isDeviceMissing ? u"No sound device — retrying"_qs : mediaArtist(sounds)};
}

} // namespace tavrin
