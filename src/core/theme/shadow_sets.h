#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// One layer of a box shadow: a blurred copy of the box, moved by the offset and grown by the spread.
struct ShadowLayer {
    QColor color;
    QPointF offset;
    qreal blur = 0;
    qreal spread = 0;
};

// The named shadows of the design. Items ask for them by name, so a shadow can be cached per size.
namespace ShadowSet {
Q_NAMESPACE
QML_ELEMENT

enum Kind {
    None,
    Soft,            // resting cards and tiles
    Lifted,          // hovered cards
    AccentGlow,      // filled accent buttons, selected nodes and channels
    Secondary,       // the secondary button
    Outline,         // the outline button
    Destructive,     // the destructive button
    Panel,           // dialogs and bottom sheets
    Modal,           // the centred settings panel
    Dock,            // the mobile floating dock
    DockLit,         // the mobile floating dock while the mix plays
    OrbGlow,         // the core of the breathing orb
    NodeRaised,      // a selected or dragged node on the spatial stage
    NodeMutedRaised, // the same, muted
    NodeMuted,       // a muted node at rest
    Listener,        // the listener in the middle of the stage
    NameTag          // the name tags under the stage's nodes
};
Q_ENUM_NS(Kind)

} // namespace ShadowSet

QList<ShadowLayer> shadowLayers(ShadowSet::Kind kind);

} // namespace tavrin
