/*
 * Serves a list of playlist items to QML, one role per field, and applies replacement lists row by
 * row. setItems walks the new list against the current rows by id, using indexOfId, and emits
 * inserts, removals and dataChanged for just the rows that differ. retranslate flags only the
 * category-title role, the one that depends on the language. countChanged follows any change in
 * the number of rows and backs the count property.
 */
#include "mix/playlist_list_model.h"

#include <QDateTime>
#include <QVariantMap>

namespace tavrin {

int PlaylistListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant PlaylistListModel::data(const QModelIndex& index, int role) const {
    // Invalid or foreign indices give an empty variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PlaylistItem& item = m_items.at(index.row());
    switch (role) {
    case IdRole:
        return item.id;
    case NameRole:
        return item.name;
    case SubtitleRole:
        return item.subtitle;
    case CategoryRole:
        return presetCategory::name(item.category);
    case CategoryTitleRole:
        return presetCategory::title(item.category);
    case IconRole:
        return item.icon;
    case SoundIdsRole:
        return item.biomeIds;
    case VolumesRole: {
        QVariantMap volumes;
        // The sound-id pairs become maps keyed by id; when an id repeats, insert keeps its last
        // value.
        for (const auto& [soundId, volume] : item.volumes)
            volumes.insert(soundId, volume);
        return volumes;
    }
    case PositionsRole: {
        QVariantMap positions;
        for (const auto& [soundId, point] : item.positions)
            positions.insert(soundId, point);
        return positions;
    }
    case IsCustomRole:
        return item.isCustom;
    case CreatedAtRole:
        // Curated presets carry no creation time and yield an invalid date-time.
        if (!item.createdAt)
            return QDateTime();
        // The stored time is floored to whole milliseconds and shown in local time; 1500 µs past
        // the epoch becomes 1 ms.
        return QDateTime::fromMSecsSinceEpoch(
            std::chrono::floor<std::chrono::milliseconds>(*item.createdAt).time_since_epoch().count(),
            Qt::LocalTime);
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaylistListModel::roleNames() const {
    // "id" cannot name a delegate property in QML.
    return {
        {IdRole, "playlistId"},
        {NameRole, "name"},
        {SubtitleRole, "subtitle"},
        {CategoryRole, "category"},
        {CategoryTitleRole, "categoryTitle"},
        {IconRole, "icon"},
        {SoundIdsRole, "biomeIds"},
        {VolumesRole, "volumes"},
        {PositionsRole, "positions"},
        {IsCustomRole, "isCustom"},
        {CreatedAtRole, "createdAt"},
    };
}

// Searches linearly from `from` and gives -1 when the id is absent; setItems passes the current
// row because rows before it already match the new list.
qsizetype PlaylistListModel::indexOfId(const QString& id, qsizetype from) const {
    for (qsizetype row = from; row < m_items.size(); ++row) {
        if (m_items.at(row).id == id)
            return row;
    }
    return -1;
}

void PlaylistListModel::setItems(const QList<PlaylistItem>& items) {
    const qsizetype oldCount = m_items.size();
    // Walk the new list; rows before the next match are gone, items without a match are new.
    for (qsizetype row = 0; row < items.size(); ++row) {
        // Rows before `row` already equal the new list, so only rows from here on can match.
        const qsizetype match = indexOfId(items.at(row).id, row);
        if (match < 0) {
            // A run of new ids is inserted in one step: old [A,B], new [X,Y,A,B] inserts rows
            // 0..1, jumps row to 1, and at row 2 finds A in place.
            qsizetype end = row + 1;
            while (end < items.size() && indexOfId(items.at(end).id, row) < 0)
                ++end;
            beginInsertRows({}, static_cast<int>(row), static_cast<int>(end - 1));
            // Placeholders are made inside the insert bracket and overwritten at once by the new
            // items.
            m_items.insert(row, end - row, PlaylistItem());
            std::copy(items.begin() + row, items.begin() + end, m_items.begin() + row);
            endInsertRows();
            row = end - 1;
            continue;
        }
        // Old rows between here and the match are not at this position in the new list and go: old
        // [A,B,C], new [C] removes rows 0..1. A reorder thus becomes a removal plus a later
        // insert.
        if (match > row) {
            beginRemoveRows({}, static_cast<int>(row), static_cast<int>(match - 1));
            m_items.remove(row, match - row);
            endRemoveRows();
        }
        // Same id with different fields only marks this row changed.
        if (m_items.at(row) != items.at(row)) {
            m_items[row] = items.at(row);
            Q_EMIT dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
        }
    }
    // Any old rows left past the new list's end are removed in one step.
    if (m_items.size() > items.size()) {
        beginRemoveRows({}, static_cast<int>(items.size()), static_cast<int>(m_items.size() - 1));
        m_items.resize(items.size());
        endRemoveRows();
    }
    // Compared with the size on entry, so a list that loses one row and gains another emits
    // nothing.
    if (m_items.size() != oldCount)
        Q_EMIT countChanged();
}

void PlaylistListModel::retranslate() {
    // An empty list has no rows to mark, and index(-1) is avoided.
    if (!m_items.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(m_items.size() - 1)), {CategoryTitleRole});
}

} // namespace tavrin
