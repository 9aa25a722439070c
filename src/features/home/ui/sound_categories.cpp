/*
 * Builds one map per kSoundCategories entry with its id, title, short label and icon. Through
 * LocalizedList, the texts are rebuilt on each language change. byId is recomputed from items on
 * every read.
 */
#include "features/home/ui/sound_categories.h"

#include "mix/catalog/sound_category.h"

namespace tavrin {

SoundCategories::SoundCategories(QObject* parent)
    : LocalizedList(parent) {
    // Because byId is derived from items, every items change is also a byId change. Connecting
    // before the first rebuild makes that rebuild announce both.
    connect(this, &LocalizedList::itemsChanged, this, &SoundCategories::byIdChanged);
    rebuild();
}

QVariantList SoundCategories::build() const {
    QVariantList items;
    for (SoundCategory category : kSoundCategories) {
        items.append(QVariantMap{{u"id"_qs, soundCategory::id(category)},
                                 {u"title"_qs, soundCategory::title(category)},
                                 {u"shortLabel"_qs, soundCategory::shortLabel(category)},
                                 {u"icon"_qs, soundCategory::icon(category)}});
    }
    return items;
}

QVariantMap SoundCategories::byId() const {
    QVariantMap entries;
    for (const QVariant& item : items())
        entries.insert(item.toMap().value(u"id"_qs).toString(), item);
    return entries;
}

} // namespace tavrin
