/*
 * Builds the six built-in presets from a table of English names and subtitles, and translates
 * those texts when they are asked for. A preset's id links it to its texts, so a preset with
 * another id keeps the name and subtitle it carries.
 */
#include "mix/catalog/preset_item.h"

#include <QCoreApplication>

namespace tavrin {
namespace {

struct PresetText {
    const char* id;
    const char* name;
    const char* subtitle;
};

// Marked under the "PresetItem" context, the one localizedName and localizedSubtitle translate
// with.
constexpr PresetText kPresetTexts[] = {
    {"rainy-cabin", QT_TRANSLATE_NOOP("PresetItem", "Rainy Cabin"),
     QT_TRANSLATE_NOOP("PresetItem", "Campfire + Rain on Window + Birds")},
    {"zen-sanctuary", QT_TRANSLATE_NOOP("PresetItem", "Zen Sanctuary"),
     QT_TRANSLATE_NOOP("PresetItem", "Alpha Beats + Deep Brown Noise")},
    {"mountain-storm", QT_TRANSLATE_NOOP("PresetItem", "Mountain Storm"),
     QT_TRANSLATE_NOOP("PresetItem", "Wind + Distant Thunder + Rain")},
    {"midnight-cafe", QT_TRANSLATE_NOOP("PresetItem", "Midnight Cafe"),
     QT_TRANSLATE_NOOP("PresetItem", "Cafe + Rain on Window + Keyboard")},
    {"ocean-drift", QT_TRANSLATE_NOOP("PresetItem", "Ocean Drift"),
     QT_TRANSLATE_NOOP("PresetItem", "Ocean Waves + Wind + Seagulls")},
    {"library-focus", QT_TRANSLATE_NOOP("PresetItem", "Quiet Library"),
     QT_TRANSLATE_NOOP("PresetItem", "Library + Clock + Pink Noise")},
};

// Linear search by id; nullptr means the id is not one of the built-in presets.
const PresetText* builtInText(const QString& id) {
    for (const PresetText& text : kPresetTexts) {
        if (id == QLatin1StringView(text.id))
            return &text;
    }
    return nullptr;
}

PresetItem makePreset(const char* id, int icon, QList<QPair<QString, double>> volumes) {
    const PresetText* text = builtInText(QString::fromLatin1(id));
    PresetItem preset{
        QString::fromLatin1(id), QString::fromUtf8(text->name), QString::fromUtf8(text->subtitle), icon, {},
        std::move(volumes)};
    // biomeIds is filled from volumes in the same order, keeping the two lists aligned as the
    // struct requires.
    for (const auto& [soundId, volume] : preset.volumes)
        preset.biomeIds.append(soundId);
    return preset;
}

} // namespace

QList<PresetItem> PresetItem::defaultPresets() {
    // For rainy-cabin, makePreset gives biomeIds campfire, rain-on-window, birds, with volumes
    // 0.65, 0.7 and 0.4.
    return {
        makePreset("rainy-cabin", 60460,
                   {{u"campfire"_qs, 0.65}, {u"rain-on-window"_qs, 0.7}, {u"birds"_qs, 0.4}}),
        makePreset("zen-sanctuary", 63191, {{u"binaural-alpha"_qs, 0.5}, {u"brown-noise"_qs, 0.6}}),
        makePreset("mountain-storm", 60020,
                   {{u"howling-wind"_qs, 0.55}, {u"thunder"_qs, 0.6}, {u"light-rain"_qs, 0.45}}),
        makePreset("midnight-cafe", 61198,
                   {{u"cafe"_qs, 0.5}, {u"rain-on-window"_qs, 0.6}, {u"keyboard"_qs, 0.4}}),
        makePreset("ocean-drift", 60628, {{u"waves"_qs, 0.65}, {u"wind"_qs, 0.4}, {u"seagulls"_qs, 0.35}}),
        makePreset("library-focus", 59961,
                   {{u"library"_qs, 0.5}, {u"clock"_qs, 0.3}, {u"pink-noise"_qs, 0.4}}),
    };
}

double PresetItem::volumeFor(const QString& soundId, double fallback) const {
    // The first match wins: volumeFor("clock", 0.5) gives 0.3 on library-focus and the fallback
    // 0.5 on rainy-cabin.
    for (const auto& [id, volume] : volumes) {
        if (id == soundId)
            return volume;
    }
    return fallback;
}

QString PresetItem::localizedName() const {
    const PresetText* text = builtInText(id);
    // Translates the table's source text rather than the name field, so a built-in preset reads
    // the same whatever name it was stored with.
    return text ? QCoreApplication::translate("PresetItem", text->name) : name;
}

QString PresetItem::localizedSubtitle() const {
    const PresetText* text = builtInText(id);
    return text ? QCoreApplication::translate("PresetItem", text->subtitle) : subtitle;
}

} // namespace tavrin
