#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// Tab visits items in the order of their parent's child list. A view adds each delegate it makes at
// the end of that list, so after a new filter or a scroll back up the keyboard would jump about.
namespace tabOrder {

// The children of `parent` that carry `indexProperty` go right after `first` (one of the children),
// ordered by that index; the other children keep their order.
void sortChildren(QQuickItem* parent, QQuickItem* first, const char* indexProperty);

} // namespace tabOrder

class TabOrder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TabOrder* create(QQmlEngine*, QJSEngine*) { return new TabOrder; }

    Q_INVOKABLE void sortChildren(QQuickItem* parent, QQuickItem* first, const QString& indexProperty) const;
    // Moves `item` right before `sibling` among their parent's children.
    Q_INVOKABLE void placeBefore(QQuickItem* item, QQuickItem* sibling) const;

private:
    TabOrder() = default;
};

} // namespace tavrin
