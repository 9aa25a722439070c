#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <optional>

// The workspaces of the home view, in the order of every workspace list on screen. This table is the
// one place a workspace is registered: the C++ and QML enums, the navigation's entries, the page each
// one shows and the tests all read it.
// Row: value, QML key, label, short label, description, Tabler Icons code point, page (QML type).
#define TAVRIN_WORKSPACES(X)                                                                                 \
    X(soundscapes, Soundscapes, QT_TRANSLATE_NOOP("StageMode", "Atmosphere"),                                \
      QT_TRANSLATE_NOOP("StageMode", "Atmosphere"),                                                          \
      QT_TRANSLATE_NOOP("StageMode", "Atmospheric soundscapes, nature elements, and preset environments"),   \
      60432, AtmospherePage)                                                                                 \
    X(playlists, Playlists, QT_TRANSLATE_NOOP("StageMode", "Presets & Mixes"),                               \
      QT_TRANSLATE_NOOP("StageMode", "Presets"),                                                             \
      QT_TRANSLATE_NOOP("StageMode", "Curated ambient presets and personalized user soundscape mixes"),      \
      61120, PlaylistsPage)                                                                                  \
    X(spatialStage, SpatialStage, QT_TRANSLATE_NOOP("StageMode", "Spatial 2D"),                              \
      QT_TRANSLATE_NOOP("StageMode", "Spatial"),                                                             \
      QT_TRANSLATE_NOOP("StageMode", "Interactive 2D spatial acoustic orbit canvas with real-time panning"), \
      60655, SpatialStagePage)                                                                               \
    X(mixerConsole, MixerConsole, QT_TRANSLATE_NOOP("StageMode", "Mixer"),                                   \
      QT_TRANSLATE_NOOP("StageMode", "Mixer"),                                                               \
      QT_TRANSLATE_NOOP("StageMode",                                                                         \
                        "Multi-track studio mixing console with gain, mute, and solo controls"),             \
      60472, MixerConsolePage)                                                                               \
    X(zenBreathing, ZenBreathing, QT_TRANSLATE_NOOP("StageMode", "Zen Sanctuary"),                           \
      QT_TRANSLATE_NOOP("StageMode", "Sanctuary"),                                                           \
      QT_TRANSLATE_NOOP("StageMode", "Guided parasympathetic breathing pacing with harmonic resonance"),     \
      63191, ZenSanctuaryPage)

namespace tavrin {

#define TAVRIN_WORKSPACE_VALUE(value, ...) value,
enum class StageMode { TAVRIN_WORKSPACES(TAVRIN_WORKSPACE_VALUE) };
#undef TAVRIN_WORKSPACE_VALUE

#define TAVRIN_WORKSPACE_ENTRY(value, ...) StageMode::value,
inline constexpr std::array kStageModes = {TAVRIN_WORKSPACES(TAVRIN_WORKSPACE_ENTRY)};
#undef TAVRIN_WORKSPACE_ENTRY

namespace stageMode {

// The value's own name, as in "spatialStage".
QString name(StageMode mode);
// Texts in the language in force.
QString label(StageMode mode);
QString shortLabel(StageMode mode);
QString description(StageMode mode);
// Tabler Icons code point.
int icon(StageMode mode);
// The QML type of the workspace's page, as in "MixerConsolePage".
QString page(StageMode mode);

// The workspace with that name; none for anything else.
std::optional<StageMode> fromName(QStringView text);

} // namespace stageMode
} // namespace tavrin
