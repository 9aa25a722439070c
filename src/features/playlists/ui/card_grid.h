#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// The card grid of the playlists screen: as many columns as keep each one at most a given width.
namespace cardGrid {

// At least one column, however narrow the width.
int columnCount(qreal width, qreal maxColumnWidth, qreal spacing);
// The width of one column when `columns` share `width` with `spacing` between them; never negative.
qreal columnWidth(qreal width, int columns, qreal spacing);

} // namespace cardGrid

class CardGrid : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static CardGrid* create(QQmlEngine*, QJSEngine*) { return new CardGrid; }

    Q_INVOKABLE int columnCount(qreal width, qreal maxColumnWidth, qreal spacing) const {
        return cardGrid::columnCount(width, maxColumnWidth, spacing);
    }
    Q_INVOKABLE qreal columnWidth(qreal width, int columns, qreal spacing) const {
        return cardGrid::columnWidth(width, columns, spacing);
    }

private:
    CardGrid() = default;
};

} // namespace tavrin
