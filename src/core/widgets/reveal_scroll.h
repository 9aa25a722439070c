#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// Where a scrolling row must stand so that one of its items is fully in view, moving as little as it
// can: a chosen or newly focused pill, a card reached from the keyboard.
namespace revealScroll {

// offset: where the row stands now; viewSize: what it shows; itemStart, itemEnd: the item's edges in
// content coordinates; margin: room kept beside the item; contentSize: the whole row. Never before the
// start or past the end of the row.
qreal offsetFor(qreal offset, qreal viewSize, qreal itemStart, qreal itemEnd, qreal margin,
                qreal contentSize);

} // namespace revealScroll

class RevealScroll : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static RevealScroll* create(QQmlEngine*, QJSEngine*) { return new RevealScroll; }

    Q_INVOKABLE qreal offsetFor(qreal offset, qreal viewSize, qreal itemStart, qreal itemEnd, qreal margin,
                                qreal contentSize) const {
        return revealScroll::offsetFor(offset, viewSize, itemStart, itemEnd, margin, contentSize);
    }

private:
    RevealScroll() = default;
};

} // namespace tavrin
