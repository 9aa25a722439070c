#pragma once

// Finding controls in a real window the way a person's tools do: items by object name through the visual
// tree (views make items with no object parent), controls by role and name through the accessibility tree.

#include <QAccessible>
#include <QList>
#include <QQuickItem>
#include <QString>

namespace tavrin::testing {

inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Depth first, visible controls only.
inline QList<QAccessibleInterface*> findAccessible(QAccessibleInterface* from, QAccessible::Role role,
                                                   const QString& name) {
    QList<QAccessibleInterface*> found;
    if (!from)
        return found;
    if (from->role() == role && from->text(QAccessible::Name) == name && !from->state().invisible)
        found.append(from);
    for (int i = 0; i < from->childCount(); ++i)
        found += findAccessible(from->child(i), role, name);
    return found;
}

} // namespace tavrin::testing
