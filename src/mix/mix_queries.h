#pragma once

#include "core/services/engine_layer.h"
#include "mix/catalog/preset_item.h"
#include "mix/catalog/sound_biome_item.h"
#include "mix/master_volume.h"
#include "mix/mix_state.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace tavrin {

// What the screens, the engine, the media controls and the next start read off the mix, as plain
// functions over the catalogue.

// The layers, in catalogue order.
QList<SoundBiomeItem> layersOf(const QList<SoundBiomeItem>& sounds);
int layerCount(const QList<SoundBiomeItem>& sounds);
// The sounds of the category (none: all), those of leadingIds first, each group in catalogue order.
QList<SoundBiomeItem> filteredSounds(const QList<SoundBiomeItem>& sounds,
                                     std::optional<SoundCategory> category, const QStringList& leadingIds);
// The layers as the engine hears them: plain values, balance and distance worked out.
QList<EngineLayer> engineLayersOf(const QList<SoundBiomeItem>& sounds);
// The layers with their settings and the master as heard: what the next start may bring back.
MixState mixStateOf(const QList<SoundBiomeItem>& sounds, const MasterVolume& master);

const PresetItem* findPreset(const QList<PresetItem>& presets, const QString& id);
// The presets as the screens read them: id, name and subtitle in the language in force, icon, sound ids.
QVariantList presetEntries(const QList<PresetItem>& presets);

// The name the mix in force goes by in every language: the built-in preset's stored name, else the saved
// mix's own name; empty for a mix made by hand.
QString storedMixName(const QList<PresetItem>& presets, const QString& activeId, const QString& ownName);

// The desktop's media controls: the mix's name, else the mix named after its first layer.
QString mediaTitle(const QString& mixName, const QList<SoundBiomeItem>& sounds);
// The layers' labels, or a quiet line for an empty mix.
QString mediaArtist(const QList<SoundBiomeItem>& sounds);

// A mix as a sound file carries it: its layers as the engine hears them while playing, the master, and its
// title and sounds for the file's tags.
struct MixRecording {
    QString title;
    QString artist;
    QList<EngineLayer> layers;
    double masterVolume = MasterVolume::kDefault;
};
MixRecording mixRecording(const QString& mixName, const QList<SoundBiomeItem>& sounds, double masterVolume);

struct MediaLine {
    bool isPlaying = false;
    QString title;
    QString artist;
};
// What the media controls show. They tell what the window tells: a mix without layers is not playing,
// and one that plays with no device to play on says so instead of naming its layers.
MediaLine mediaLine(const QString& mixName, const QList<SoundBiomeItem>& sounds, bool isPlaying,
                    bool isDeviceMissing);

} // namespace tavrin
