/*
 * A QML list model over SoundBiomeItem rows, plus a set of ids the engine could not make audible.
 * setSounds compares the new list with the current rows: when the ids match position by position,
 * only the rows that differ are signalled, and otherwise the model is reset. count and firstLabel
 * are notified only when they actually change. data maps each role to one field of the row's item,
 * except IsUnavailableRole, which is read from m_unavailableIds.
 */
#include "mix/sound_list_model.h"

#include <algorithm>
#include <utility>

namespace tavrin {

// The label is captured before the rows change. For example, [rain, wind] replaced by [wind, rain]
// resets the model and then emits firstLabelChanged.
void SoundListModel::setSounds(const QList<SoundBiomeItem>& sounds) {
    const QString previousFirstLabel = firstLabel();
    replaceRows(sounds);
    if (firstLabel() != previousFirstLabel)
        Q_EMIT firstLabelChanged();
}

void SoundListModel::replaceRows(const QList<SoundBiomeItem>& sounds) {
    // Rows count as the same only by id and position; their other fields are compared row by row
    // below.
    const bool sameRows =
        sounds.size() == m_sounds.size() &&
        std::equal(sounds.begin(), sounds.end(), m_sounds.begin(),
                   [](const SoundBiomeItem& a, const SoundBiomeItem& b) { return a.id() == b.id(); });
    if (!sameRows) {
        const int oldCount = int(m_sounds.size());
        beginResetModel();
        m_sounds = sounds;
        endResetModel();
        // A reset that leaves the size as it was, such as 3 rows replaced by 3 others, emits no
        // countChanged.
        if (oldCount != m_sounds.size())
            Q_EMIT countChanged();
        return;
    }
    for (int row = 0; row < sounds.size(); ++row) {
        if (sounds[row] == m_sounds[row])
            continue;
        // dataChanged without a role list tells views that any role of the row may have changed.
        m_sounds[row] = sounds[row];
        Q_EMIT dataChanged(index(row), index(row));
    }
}

void SoundListModel::setUnavailableIds(const QSet<QString>& ids) {
    // Only rows whose membership flips are signalled. For example, going from {a} to {b} signals
    // the rows of a and b, and only for IsUnavailableRole.
    const QSet<QString> previous = std::exchange(m_unavailableIds, ids);
    for (int row = 0; row < m_sounds.size(); ++row) {
        const QString& id = m_sounds[row].id();
        if (previous.contains(id) != ids.contains(id))
            Q_EMIT dataChanged(index(row), index(row), {IsUnavailableRole});
    }
}

void SoundListModel::retranslate() {
    // The guard prevents index(-1) from forming an invalid range on an empty list.
    if (m_sounds.isEmpty())
        return;
    Q_EMIT dataChanged(index(0), index(int(m_sounds.size()) - 1), {LabelRole});
    // Emitted unconditionally, since the first label's text depends on the language.
    Q_EMIT firstLabelChanged();
}

int SoundListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_sounds.size());
}

QVariant SoundListModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid indexes and indexes that have a parent before the row is used.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SoundBiomeItem& sound = m_sounds[index.row()];
    switch (role) {
    case IdRole:
    // Views that ask for the display text get the id.
    case Qt::DisplayRole:
        return sound.id();
    case LabelRole:
        return sound.localizedLabel();
    case CategoryIdRole:
        return soundCategory::id(sound.category());
    case IconRole:
        return sound.icon();
    case DescriptionRole:
        return sound.description();
    case IsActiveRole:
        return sound.isActive();
    case VolumeRole:
        return sound.volume();
    case PositionXRole:
        return sound.position().x();
    case PositionYRole:
        return sound.position().y();
    case PanRole:
        return sound.calculatedPan();
    case DistanceRole:
        return sound.distanceFromCenter();
    case IsMutedRole:
        return sound.isMuted();
    case IsSoloRole:
        return sound.isSolo();
    case IsFavoriteRole:
        return sound.isFavorite();
    case IsSometimesRole:
        return sound.presence().sometimes;
    case FrequencyRole:
        return sound.presence().frequency;
    case IsUnavailableRole:
        return m_unavailableIds.contains(sound.id());
    default:
        return {};
    }
}

// These names are the role names QML delegates use.
QHash<int, QByteArray> SoundListModel::roleNames() const {
    return {
        {IdRole, "biomeId"}, // the delegates read the sound id under its old name
        {LabelRole, "label"},
        {CategoryIdRole, "categoryId"},
        {IconRole, "icon"},
        {DescriptionRole, "description"},
        {IsActiveRole, "isActive"},
        {VolumeRole, "volume"},
        {PositionXRole, "positionX"},
        {PositionYRole, "positionY"},
        {PanRole, "pan"},
        {DistanceRole, "distance"},
        {IsMutedRole, "isMuted"},
        {IsSoloRole, "isSolo"},
        {IsFavoriteRole, "isFavorite"},
        {IsSometimesRole, "isSometimes"},
        {FrequencyRole, "frequency"},
        {IsUnavailableRole, "isUnavailable"},
    };
}

} // namespace tavrin
