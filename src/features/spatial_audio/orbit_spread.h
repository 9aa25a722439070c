#pragma once

#include "mix/sound_list_model.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class OrbitGeometry;

namespace orbitStage {

// A node's disc, and the gap between the disc and its name tag below it.
inline constexpr qreal kNodeDiscSize = 32;
inline constexpr qreal kNodeTagGap = 3;

// A node as drawn: its disc's centre on the stage and the size of its name tag.
struct NodeFootprint {
    QPointF centre;
    QSizeF tag;
};

// The name tag's rectangle for a disc centred at `centre`.
QRectF tagRect(QPointF centre, QSizeF tag);
// What a node covers: its disc and its name tag.
QRectF footprintRect(QPointF centre, QSizeF tag);

// Where the nodes are drawn so that no two of them cover each other: a node clear of the others keeps
// its place, and a node that would land on another (many sounds share a default place) goes to the
// nearest free spot around its own place, inside the stage. Earlier nodes keep their places first;
// `pinned` (the node under the pointer, or -1) keeps its place before all. When the stage has no room
// left, a node stays at its place.
QList<QPointF> spreadCentres(const QList<NodeFootprint>& nodes, qreal side, int pinned = -1);

} // namespace orbitStage

// The spread for the sounds on one stage: their places from the model, the stage from the geometry and
// each name tag's size as QML measured it. Worked out again when any of them changes.
class OrbitSpread : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrin::SoundListModel* sounds READ sounds WRITE setSounds NOTIFY soundsChanged)
    Q_PROPERTY(tavrin::OrbitGeometry* geometry READ geometry WRITE setGeometry NOTIFY geometryChanged)
    // The node being dragged: it stays under the pointer and the others make room.
    Q_PROPERTY(QString pinnedId READ pinnedId WRITE setPinnedId NOTIFY pinnedIdChanged)
    // Where each node is drawn, by sound id: its disc's centre in stage coordinates.
    Q_PROPERTY(QVariantMap centres READ centres NOTIFY centresChanged)

public:
    explicit OrbitSpread(QObject* parent = nullptr);

    SoundListModel* sounds() const { return m_sounds; }
    void setSounds(SoundListModel* sounds);
    OrbitGeometry* geometry() const { return m_geometry; }
    void setGeometry(OrbitGeometry* geometry);
    QString pinnedId() const { return m_pinnedId; }
    void setPinnedId(const QString& id);
    QVariantMap centres() const;

    Q_INVOKABLE void setTagSize(const QString& id, QSizeF size);
    // The place on the orbit where the node is drawn: the sound's own, unless the node made room for
    // another. Drags and arrow keys start from here, so the node does not jump when it is moved.
    Q_INVOKABLE QPointF positionOf(const QString& id) const;

Q_SIGNALS:
    void soundsChanged();
    void geometryChanged();
    void pinnedIdChanged();
    void centresChanged();

private:
    void invalidate();
    void update() const;

    QPointer<SoundListModel> m_sounds;
    QPointer<OrbitGeometry> m_geometry;
    QString m_pinnedId;
    QHash<QString, QSizeF> m_tagSizes;
    // Worked out on the first read after a change, so a burst of changes costs one spread.
    mutable bool m_stale = true;
    mutable QHash<QString, QPointF> m_centres;
    // The nodes drawn away from their sounds' places, by the place they are drawn at.
    mutable QHash<QString, QPointF> m_movedPositions;
};

} // namespace tavrin
