/*
 * Reorders a parent's child items, whose order Tab follows, using stackAfter and stackBefore: one
 * call sorts indexed delegates in behind an anchor child, the other moves one item ahead of a
 * sibling.
 */
#include "features/playlists/ui/tab_order.h"

#include <algorithm>

namespace tavrin {

void tabOrder::sortChildren(QQuickItem* parent, QQuickItem* first, const char* indexProperty) {
    // Does nothing unless `first` is a direct child of `parent`.
    if (!parent || !first || first->parentItem() != parent)
        return;
    QList<std::pair<int, QQuickItem*>> indexed;
    for (QQuickItem* child : parent->childItems()) {
        const QVariant index = child->property(indexProperty);
        // Children without the property stay where they are; `first` is left out because it is the
        // anchor.
        if (index.isValid() && child != first)
            indexed.append({index.toInt(), child});
    }
    // The stable sort keeps children with equal indices in their current order.
    std::stable_sort(indexed.begin(), indexed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QQuickItem* previous = first;
    for (const auto& [index, child] : std::as_const(indexed)) {
        // Chaining each child after the one before lays them out contiguously right behind
        // `first`.
        child->stackAfter(previous);
        previous = child;
    }
}

void TabOrder::sortChildren(QQuickItem* parent, QQuickItem* first, const QString& indexProperty) const {
    tabOrder::sortChildren(parent, first, indexProperty.toUtf8().constData());
}

void TabOrder::placeBefore(QQuickItem* item, QQuickItem* sibling) const {
    if (item && sibling && item != sibling && item->parentItem() == sibling->parentItem())
        item->stackBefore(sibling);
}

} // namespace tavrin
