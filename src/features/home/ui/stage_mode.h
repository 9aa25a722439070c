#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tavrin {

// The five workspaces of the home view, in the order of every workspace list on screen.
enum class StageMode { soundscapes, playlists, spatialStage, mixerConsole, zenBreathing };

inline constexpr std::array<StageMode, 5> kStageModes = {StageMode::soundscapes, StageMode::playlists,
                                                         StageMode::spatialStage, StageMode::mixerConsole,
                                                         StageMode::zenBreathing};

namespace stageMode {

// The value's own name, as in "spatialStage".
QString name(StageMode mode);
// Texts in the language in force.
QString label(StageMode mode);
QString shortLabel(StageMode mode);
QString description(StageMode mode);
// Tabler Icons code point.
int icon(StageMode mode);

// The workspace with that name; none for anything else.
std::optional<StageMode> fromName(QStringView text);

} // namespace stageMode
} // namespace tavrin
