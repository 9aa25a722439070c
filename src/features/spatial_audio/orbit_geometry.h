#pragma once

#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The orbit stage's geometry. A position is normalised to the orbit: the listener at (0, 0), the outer
// ring at distance 1, dx to the right and dy downwards (towards the back). Stage coordinates are pixels
// in the square stage, from its top-left corner.
namespace orbitStage {

// From this available width on the stage is drawn large.
inline constexpr qreal kWideMinWidth = 580;
// One press of an arrow key moves a node this far.
inline constexpr qreal kKeyStep = 0.05;

bool isWide(qreal availableWidth);
qreal stageSide(qreal availableWidth);
qreal orbitRadius(qreal availableWidth);
// Where a node's centre is drawn.
QPointF nodeCentre(QPointF position, qreal side, qreal radius);
// The position for a node whose centre goes to `centre` (stage coordinates): never beyond the outer
// ring, where a pointer outside the ring leaves the node in the pointer's direction.
QPointF positionAt(QPointF centre, qreal side, qreal radius);
// A position moved by (dx, dy), kept inside the orbit as a drag would keep it.
QPointF nudged(QPointF position, qreal dx, qreal dy);
// The inspector's pan text: "L 50%", "R 100%", or the centre text.
QString panText(double pan, const QString& centreText);
int distancePercent(double distance);

} // namespace orbitStage

// The geometry for one stage, from the width it has: side and radius, and the conversions between
// pointer, node and position for QML.
class OrbitGeometry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY geometryChanged)
    Q_PROPERTY(bool wide READ wide NOTIFY geometryChanged)
    Q_PROPERTY(qreal side READ side NOTIFY geometryChanged)
    Q_PROPERTY(qreal radius READ radius NOTIFY geometryChanged)

public:
    using QObject::QObject;

    qreal availableWidth() const { return m_availableWidth; }
    void setAvailableWidth(qreal width);
    bool wide() const { return orbitStage::isWide(m_availableWidth); }
    qreal side() const { return orbitStage::stageSide(m_availableWidth); }
    qreal radius() const { return orbitStage::orbitRadius(m_availableWidth); }

    Q_INVOKABLE QPointF nodeCentre(qreal x, qreal y) const;
    // The offset from the node's centre to a pointer that grabs it, so a drag does not make it jump.
    Q_INVOKABLE QPointF grabOffset(QPointF pointer, qreal x, qreal y) const;
    // Where a node goes for a pointer that holds it at `grabOffset`.
    Q_INVOKABLE QPointF positionAt(QPointF pointer, QPointF grabOffset) const;
    // Arrow keys: a step of kKeyStep in the direction (dx, dy), each -1, 0 or 1.
    Q_INVOKABLE QPointF stepped(qreal x, qreal y, int dx, int dy) const;
    Q_INVOKABLE QString panText(double pan, const QString& centreText) const {
        return orbitStage::panText(pan, centreText);
    }
    Q_INVOKABLE int distancePercent(double distance) const { return orbitStage::distancePercent(distance); }
    // The inspector's volume waveform keeps each sound's own pattern.
    Q_INVOKABLE int scrubberSeed(const QString& label) const;

Q_SIGNALS:
    void geometryChanged();

private:
    qreal m_availableWidth = 0;
};

} // namespace tavrin
