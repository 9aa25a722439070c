/*
 * Answers every per-workspace query from one table expanded from TAVRIN_WORKSPACES, with one row
 * per StageMode in enum order. Names and page types are the macro's identifiers as Latin-1
 * strings. Labels and descriptions are stored as source texts and translated in the StageMode
 * context on each call.
 */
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
    const char* page;
};

// #value and #page turn the identifiers into strings, so spatialStage's name is "spatialStage".
// The QML key is dropped.
#define TAVRIN_WORKSPACE_INFO(value, key, label, shortLabel, description, icon, page)                        \
    {#value, label, shortLabel, description, icon, #page},
// Indexed by StageMode.
constexpr std::array<ModeInfo, kStageModes.size()> kInfo = {{TAVRIN_WORKSPACES(TAVRIN_WORKSPACE_INFO)}};
#undef TAVRIN_WORKSPACE_INFO

const ModeInfo& info(StageMode mode) {
    // at checks the index, so a value cast from outside the enum's range throws std::out_of_range
    // rather than reading past the table.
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

QString page(StageMode mode) {
    return QString::fromLatin1(info(mode).page);
}

std::optional<StageMode> fromName(QStringView text) {
    for (StageMode mode : kStageModes) {
        // The match is exact and case-sensitive, so the QML key "SpatialStage" gives nullopt.
        if (text == name(mode))
            return mode;
    }
    return std::nullopt;
}

} // namespace tavrin::stageMode
