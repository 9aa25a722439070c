/*
 * Spreads the stage's nodes so that no two footprints, a disc with its name tag hanging below,
 * overlap, and reports both the spread centres and the orbit positions of the nodes that had to
 * move. Placement is greedy: nodes go down one by one, the pinned one first so it keeps its place,
 * and one that collides with those already placed moves to the nearest free spot on rings searched
 * around it. OrbitSpread works lazily: any input change (rows, position roles, geometry, pinned
 * id, tag sizes) only marks its cache stale and emits centresChanged, and the next positionOf or
 * centres call rebuilds it inside a const reader.
 */
#include "orbit_spread.h"

#include "orbit_geometry.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavrin {
namespace orbitStage {

namespace {
// Room kept between two nodes, so that their tags read as two.
constexpr qreal kClearance = 2;
// The spots tried around a crowded node's place lie on rings this far apart, this far apart on each.
constexpr qreal kSearchStep = 4;

bool clearOf(const QRectF& candidate, const QList<QRectF>& placed) {
    // Only the candidate is padded, so two nodes need a gap of at least 2 pixels; the strict
    // comparisons let padded edges touch.
    const QRectF padded = candidate.adjusted(-kClearance, -kClearance, kClearance, kClearance);
    return std::none_of(placed.begin(), placed.end(), [&](const QRectF& other) {
        return padded.left() < other.right() && other.left() < padded.right() &&
               padded.top() < other.bottom() && other.top() < padded.bottom();
    });
}

// The nearest spot around `place` where the node fits inside the stage and clear of the others.
std::optional<QPointF> nearestFreeSpot(QPointF place, QSizeF tag, qreal side, const QList<QRectF>& placed) {
    const QRectF stage(0, 0, side, side);
    // Rings out to twice the side reach every spot of the stage from any place on it; a side of
    // 380 gives 190 rings.
    const int rings = int(2 * side / kSearchStep);
    for (int r = 1; r <= rings; ++r) {
        const qreal ring = r * kSearchStep;
        // About one spot per 4 pixels of circumference, at least 8: ring 4 gives ceil(6.28) = 7,
        // raised to 8; ring 40 gives 63.
        const int spots = std::max(8, int(std::ceil(2 * M_PI * ring / kSearchStep)));
        for (int i = 0; i < spots; ++i) {
            // From straight below, the way a tag hangs, round both ways alike.
            const int k = (i + 1) / 2 * (i % 2 == 0 ? 1 : -1);
            const qreal angle = M_PI / 2 + 2 * M_PI * k / spots;
            const QPointF spot = place + ring * QPointF(std::cos(angle), std::sin(angle));
            const QRectF footprint = footprintRect(spot, tag);
            // The whole footprint must lie inside the stage, not just its centre.
            if (stage.contains(footprint) && clearOf(footprint, placed))
                return spot;
        }
    }
    // With no spot found, the caller keeps the node's own place even though it overlaps.
    return std::nullopt;
}
} // namespace

QRectF tagRect(QPointF centre, QSizeF tag) {
    // The tag is centred under the disc, starting kNodeTagGap below the disc's bottom edge.
    return {centre.x() - tag.width() / 2, centre.y() + kNodeDiscSize / 2 + kNodeTagGap, tag.width(),
            tag.height()};
}

QRectF footprintRect(QPointF centre, QSizeF tag) {
    // As wide as the wider of disc and tag, from the disc's top down to the tag's bottom.
    const qreal halfWidth = std::max(kNodeDiscSize, tag.width()) / 2;
    const qreal top = centre.y() - kNodeDiscSize / 2;
    return {centre.x() - halfWidth, top, 2 * halfWidth, kNodeDiscSize + kNodeTagGap + tag.height()};
}

QList<QPointF> spreadCentres(const QList<NodeFootprint>& nodes, qreal side, int pinned) {
    QList<qsizetype> order;
    order.reserve(nodes.size());
    // A pinned index of -1 or out of range just leaves the list order.
    if (pinned >= 0 && pinned < nodes.size())
        order.append(pinned);
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        if (i != pinned)
            order.append(i);
    }

    QList<QPointF> centres(nodes.size());
    QList<QRectF> placed;
    placed.reserve(nodes.size());
    for (const qsizetype i : order) {
        const NodeFootprint& node = nodes.at(i);
        QPointF centre = node.centre;
        // A node that is already clear keeps its exact centre, which is how update tells moved
        // nodes apart.
        if (!clearOf(footprintRect(centre, node.tag), placed))
            centre = nearestFreeSpot(centre, node.tag, side, placed).value_or(centre);
        centres[i] = centre;
        // Recording the final footprint makes every later node steer around it.
        placed.append(footprintRect(centre, node.tag));
    }
    return centres;
}

} // namespace orbitStage

namespace {
// What a tag is taken to measure until QML has laid it out: a long name on one caption line.
constexpr QSizeF kDefaultTagSize(80, 17);
} // namespace

OrbitSpread::OrbitSpread(QObject* parent)
    : QObject(parent) {}

void OrbitSpread::setSounds(SoundListModel* sounds) {
    if (m_sounds == sounds)
        return;
    if (m_sounds)
        m_sounds->disconnect(this);
    m_sounds = sounds;
    if (m_sounds) {
        m_sounds->onRowsChanged(this, &OrbitSpread::invalidate);
        connect(m_sounds, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    // No roles means anything may have changed.
                    if (roles.isEmpty() || roles.contains(SoundListModel::PositionXRole) ||
                        roles.contains(SoundListModel::PositionYRole))
                        invalidate();
                });
    }
    invalidate();
    Q_EMIT soundsChanged();
}

void OrbitSpread::setGeometry(OrbitGeometry* geometry) {
    if (m_geometry == geometry)
        return;
    if (m_geometry)
        m_geometry->disconnect(this);
    m_geometry = geometry;
    if (m_geometry)
        connect(m_geometry, &OrbitGeometry::geometryChanged, this, &OrbitSpread::invalidate);
    invalidate();
    Q_EMIT geometryChanged();
}

void OrbitSpread::setPinnedId(const QString& id) {
    if (m_pinnedId == id)
        return;
    m_pinnedId = id;
    invalidate();
    Q_EMIT pinnedIdChanged();
}

void OrbitSpread::setTagSize(const QString& id, QSizeF size) {
    // An id not yet measured compares against the default size, so reporting that size changes
    // nothing.
    if (m_tagSizes.value(id, kDefaultTagSize) == size)
        return;
    m_tagSizes.insert(id, size);
    invalidate();
}

QPointF OrbitSpread::positionOf(const QString& id) const {
    if (m_stale)
        update();
    // Moved nodes report their spread position, others the model's own; an unknown id gives (0,
    // 0).
    if (const auto moved = m_movedPositions.constFind(id); moved != m_movedPositions.cend())
        return *moved;
    // The const reference extends the empty temporary's life for this call.
    const QList<SoundBiomeItem>& sounds = m_sounds ? m_sounds->sounds() : QList<SoundBiomeItem>();
    const auto sound =
        std::find_if(sounds.begin(), sounds.end(), [&](const SoundBiomeItem& s) { return s.id() == id; });
    return sound == sounds.end() ? QPointF() : sound->position();
}

QVariantMap OrbitSpread::centres() const {
    if (m_stale)
        update();
    QVariantMap centres;
    for (auto it = m_centres.cbegin(); it != m_centres.cend(); ++it)
        centres.insert(it.key(), it.value());
    return centres;
}

void OrbitSpread::invalidate() {
    m_stale = true;
    // Emits even when already stale, so QML re-reads centres after each change.
    Q_EMIT centresChanged();
}

void OrbitSpread::update() const {
    m_stale = false;
    // Clearing first means that without sounds or geometry, centres is empty and positionOf gives
    // the model positions.
    m_centres.clear();
    m_movedPositions.clear();
    if (!m_sounds || !m_geometry)
        return;
    const QList<SoundBiomeItem>& sounds = m_sounds->sounds();
    QList<orbitStage::NodeFootprint> nodes;
    nodes.reserve(sounds.size());
    int pinned = -1;
    for (const SoundBiomeItem& sound : sounds) {
        // Where ids repeat, the last match is pinned.
        if (sound.id() == m_pinnedId)
            pinned = int(nodes.size());
        nodes.append({orbitStage::nodeCentre(sound.position(), m_geometry->side(), m_geometry->radius()),
                      m_tagSizes.value(sound.id(), kDefaultTagSize)});
    }
    const QList<QPointF> centres = orbitStage::spreadCentres(nodes, m_geometry->side(), pinned);
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        m_centres.insert(sounds.at(i).id(), centres.at(i));
        // Exact comparison is enough because spreadCentres copies unmoved centres unchanged;
        // positionAt maps the moved ones back, pulled onto the ring if beyond it.
        if (centres.at(i) != nodes.at(i).centre)
            m_movedPositions.insert(
                sounds.at(i).id(),
                orbitStage::positionAt(centres.at(i), m_geometry->side(), m_geometry->radius()));
    }
}

} // namespace tavrin
