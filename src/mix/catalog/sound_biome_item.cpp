/*
 * Holds one sound's fields and derives its pan and distance from its position on the stage.
 * copyWith is the way a sound changes: it returns a new item with only the given fields replaced,
 * and operator== lets a list of items tell which ones changed.
 */
#include "mix/catalog/sound_biome_item.h"

#include <QCoreApplication>
#include <QtMath>

#include <algorithm>

namespace tavrin {

SoundBiomeItem::SoundBiomeItem(Fields fields)
    : m_fields(std::move(fields)) {}

QString SoundBiomeItem::localizedLabel() const {
    // Translated by the label itself, so a manifest's sound under a known label reads the same.
    return QCoreApplication::translate("SoundLabel", m_fields.label.toUtf8().constData());
}

double SoundBiomeItem::calculatedPan() const {
    // Pan is the position's x, clamped: x = 1.4 gives 1.0.
    return std::clamp(m_fields.position.x(), -1.0, 1.0);
}

double SoundBiomeItem::distanceFromCenter() const {
    const QPointF p = m_fields.position;
    // (0.6, 0.8) gives 1.0; (1, 1) gives about 1.41, clamped to 1.0.
    return std::clamp(std::hypot(p.x(), p.y()), 0.0, 1.0);
}

SoundBiomeItem SoundBiomeItem::copyWith(const Changes& changes) const {
    Fields fields = m_fields;
    // A position wins over a pan. A pan moves only x, clamped, and keeps y: pan 2.0 on (0.2, -0.5)
    // gives (1.0, -0.5).
    if (changes.position)
        fields.position = *changes.position;
    else if (changes.pan)
        fields.position = QPointF(std::clamp(*changes.pan, -1.0, 1.0), m_fields.position.y());
    fields.isActive = changes.isActive.value_or(m_fields.isActive);
    fields.volume = changes.volume.value_or(m_fields.volume);
    fields.isMuted = changes.isMuted.value_or(m_fields.isMuted);
    fields.isSolo = changes.isSolo.value_or(m_fields.isSolo);
    fields.isFavorite = changes.isFavorite.value_or(m_fields.isFavorite);
    fields.presence = changes.presence.value_or(m_fields.presence);
    return SoundBiomeItem(std::move(fields));
}

bool SoundBiomeItem::operator==(const SoundBiomeItem& other) const {
    const Fields& a = m_fields;
    const Fields& b = other.m_fields;
    // Field by field, with volume and position compared exactly; BiomeListModel::replaceRows uses
    // this to skip rows that did not change.
    return a.id == b.id && a.label == b.label && a.category == b.category && a.icon == b.icon &&
           a.file == b.file && a.url == b.url && a.size == b.size && a.format == b.format &&
           a.isActive == b.isActive && a.volume == b.volume && a.position == b.position &&
           a.isMuted == b.isMuted && a.isSolo == b.isSolo && a.isFavorite == b.isFavorite &&
           a.description == b.description && a.presence == b.presence;
}

} // namespace tavrin
