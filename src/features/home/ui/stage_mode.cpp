#include "features/home/ui/stage_mode.h"

#include <QCoreApplication>

namespace tavrin::stageMode {
namespace {

struct ModeInfo {
    const char* name;
    const char* label;
    const char* shortLabel;
    const char* description;
    int icon;
};

// Indexed by StageMode.
constexpr std::array<ModeInfo, 5> kInfo = {{
    {"soundscapes", QT_TRANSLATE_NOOP("StageMode", "Atmosphere"),
     QT_TRANSLATE_NOOP("StageMode", "Atmosphere"),
     QT_TRANSLATE_NOOP("StageMode", "Atmospheric soundscapes, nature elements, and preset environments"),
     60432},
    {"playlists", QT_TRANSLATE_NOOP("StageMode", "Presets & Mixes"),
     QT_TRANSLATE_NOOP("StageMode", "Presets"),
     QT_TRANSLATE_NOOP("StageMode", "Curated ambient presets and personalized user soundscape mixes"), 61120},
    {"spatialStage", QT_TRANSLATE_NOOP("StageMode", "Spatial 2D"), QT_TRANSLATE_NOOP("StageMode", "Spatial"),
     QT_TRANSLATE_NOOP("StageMode", "Interactive 2D spatial acoustic orbit canvas with real-time panning"),
     60655},
    {"mixerConsole", QT_TRANSLATE_NOOP("StageMode", "Mixer"), QT_TRANSLATE_NOOP("StageMode", "Mixer"),
     QT_TRANSLATE_NOOP("StageMode", "Multi-track studio mixing console with gain, mute, and solo controls"),
     60472},
    {"zenBreathing", QT_TRANSLATE_NOOP("StageMode", "Zen Sanctuary"),
     QT_TRANSLATE_NOOP("StageMode", "Sanctuary"),
     QT_TRANSLATE_NOOP("StageMode", "Guided parasympathetic breathing pacing with harmonic resonance"),
     63191},
}};

const ModeInfo& info(StageMode mode) {
    return kInfo.at(static_cast<size_t>(mode));
}

} // namespace

QString name(StageMode mode) {
    return QString::fromLatin1(info(mode).name);
}

QString label(StageMode mode) {
    return QCoreApplication::translate("StageMode", info(mode).label);
}

QString shortLabel(StageMode mode) {
    return QCoreApplication::translate("StageMode", info(mode).shortLabel);
}

QString description(StageMode mode) {
    return QCoreApplication::translate("StageMode", info(mode).description);
}

int icon(StageMode mode) {
    return info(mode).icon;
}

std::optional<StageMode> fromName(QStringView text) {
    for (StageMode mode : kStageModes) {
        if (text == name(mode))
            return mode;
    }
    return std::nullopt;
}

} // namespace tavrin::stageMode
