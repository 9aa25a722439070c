/*
 * Holds each preset category's stored name, English title and icon in one table ordered like the
 * enum, and answers every lookup from it. Titles are marked under the "PresetCategory" context so
 * translate can find them later.
 */
#include "mix/catalog/preset_category.h"

#include <QCoreApplication>

namespace tavrin::presetCategory {
namespace {

struct CategoryInfo {
    const char* name;
    const char* title;
    int icon;
};

// Indexed by PresetCategory.
constexpr std::array<CategoryInfo, 7> kInfo = {{
    {"all", QT_TRANSLATE_NOOP("PresetCategory", "All Presets"), 60342},
    {"sleep", QT_TRANSLATE_NOOP("PresetCategory", "Sleep"), 60152},
    {"focus", QT_TRANSLATE_NOOP("PresetCategory", "Focus"), 62746},
    {"study", QT_TRANSLATE_NOOP("PresetCategory", "Studying"), 59961},
    {"relax", QT_TRANSLATE_NOOP("PresetCategory", "Relax"), 60751},
    {"reflection", QT_TRANSLATE_NOOP("PresetCategory", "Reflection"), 63191},
    {"myMixes", QT_TRANSLATE_NOOP("PresetCategory", "My Mixes"), 59962},
}};

const CategoryInfo& info(PresetCategory category) {
    // at() throws std::out_of_range for a value outside the table instead of reading past it.
    return kInfo.at(static_cast<size_t>(category));
}

} // namespace

QString name(PresetCategory category) {
    return QString::fromLatin1(info(category).name);
}

QString englishTitle(PresetCategory category) {
    return QString::fromUtf8(info(category).title);
}

QString title(PresetCategory category) {
    // The context must match the one the table was marked with, or the English title comes back.
    return QCoreApplication::translate("PresetCategory", info(category).title);
}

int icon(PresetCategory category) {
    return info(category).icon;
}

std::optional<PresetCategory> fromName(QStringView name) {
    // Linear over the seven categories; an unknown name gives nullopt.
    for (PresetCategory category : kPresetCategories) {
        if (name == QLatin1StringView(info(category).name))
            return category;
    }
    return std::nullopt;
}

} // namespace tavrin::presetCategory
