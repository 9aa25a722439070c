#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tavrin {

// The categories of the playlists screen, in the order of its pill bar.
enum class PresetCategory { all, sleep, focus, study, relax, reflection, myMixes };

inline constexpr std::array<PresetCategory, 7> kPresetCategories = {
    PresetCategory::all,   PresetCategory::sleep,      PresetCategory::focus,  PresetCategory::study,
    PresetCategory::relax, PresetCategory::reflection, PresetCategory::myMixes};

namespace presetCategory {

// The value's name, as stored in the saved-mix file ("all", "sleep", ... "myMixes").
QString name(PresetCategory category);
// The English title; the search matches against it whatever the language.
QString englishTitle(PresetCategory category);
// The title in the language in force.
QString title(PresetCategory category);
// Tabler Icons code point.
int icon(PresetCategory category);

// The category with exactly this name; names compare case-sensitively.
std::optional<PresetCategory> fromName(QStringView name);

} // namespace presetCategory
} // namespace tavrin
