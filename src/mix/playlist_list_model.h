#pragma once

#include "mix/saved/playlist_item.h"

#include <QAbstractListModel>
#include <QList>

namespace tavrin {

// Playlist items for QML, one role per field. A new list is applied as the row changes it implies
// (inserts, removals, changed rows), so views keep their delegates and scroll position.
class PlaylistListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        SubtitleRole,
        CategoryRole,      // the category's name ("sleep", "myMixes", ...)
        CategoryTitleRole, // its title in the language in force
        IconRole,
        SoundIdsRole,
        VolumesRole,   // sound id -> volume
        PositionsRole, // sound id -> point
        IsCustomRole,
        CreatedAtRole, // local date-time, or an invalid one for curated presets
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<PlaylistItem>& items() const { return m_items; }
    void setItems(const QList<PlaylistItem>& items);

    // The language changed: the category titles read differently now.
    void retranslate();

Q_SIGNALS:
    void countChanged();

private:
    qsizetype indexOfId(const QString& id, qsizetype from) const;

    QList<PlaylistItem> m_items;
};

} // namespace tavrin
