#include "features/home/ui/stage_modes.h"

#include "features/home/ui/stage_mode.h"

namespace tavrin {

static_assert(StageModeKeys::Soundscapes == int(StageMode::soundscapes));
static_assert(StageModeKeys::Playlists == int(StageMode::playlists));
static_assert(StageModeKeys::SpatialStage == int(StageMode::spatialStage));
static_assert(StageModeKeys::MixerConsole == int(StageMode::mixerConsole));
static_assert(StageModeKeys::ZenBreathing == int(StageMode::zenBreathing));

StageModes::StageModes(QObject* parent)
    : LocalizedList(parent) {
    rebuild();
}

QVariantList StageModes::build() const {
    QVariantList items;
    for (StageMode mode : kStageModes) {
        items.append(QVariantMap{{u"value"_qs, static_cast<int>(mode)},
                                 {u"name"_qs, stageMode::name(mode)},
                                 {u"label"_qs, stageMode::label(mode)},
                                 {u"shortLabel"_qs, stageMode::shortLabel(mode)},
                                 {u"description"_qs, stageMode::description(mode)},
                                 {u"icon"_qs, stageMode::icon(mode)}});
    }
    return items;
}

} // namespace tavrin
