/*
 * Turns each entry of kStageModes, in that order, into one QVariantMap row of value, name, label,
 * shortLabel, description, icon and page. The constructor calls rebuild() so the rows exist from
 * the start.
 */
#include "features/home/ui/stage_modes.h"

namespace tavrin {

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
                                 {u"icon"_qs, stageMode::icon(mode)},
                                 {u"page"_qs, stageMode::page(mode)}});
    }
    return items;
}

} // namespace tavrin
