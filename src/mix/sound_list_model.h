#pragma once

#include "mix/catalog/sound_biome_item.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>

namespace tavrin {

// Sound elements for QML, one role per field. A new list with the same sounds in the same order
// only signals the rows that changed, so a volume drag repaints one tile.
class SoundListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // The first element's label in the language in force, empty when there is none: what names a mix after
    // its first layer.
    Q_PROPERTY(QString firstLabel READ firstLabel NOTIFY firstLabelChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        LabelRole,
        CategoryIdRole,
        IconRole,
        DescriptionRole,
        IsActiveRole,
        VolumeRole,
        PositionXRole,
        PositionYRole,
        PanRole,
        DistanceRole,
        IsMutedRole,
        IsSoloRole,
        IsFavoriteRole,
        IsSometimesRole,
        FrequencyRole,
        // The engine could not get or open its file: silent until retried.
        IsUnavailableRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setSounds(const QList<SoundBiomeItem>& sounds);
    const QList<SoundBiomeItem>& sounds() const { return m_sounds; }
    // The sounds the engine could not make audible; only rows whose state changes are signalled.
    void setUnavailableIds(const QSet<QString>& ids);
    QString firstLabel() const {
        return m_sounds.isEmpty() ? QString() : m_sounds.constFirst().localizedLabel();
    }
    // The language changed: the labels read differently now.
    void retranslate();
    // Calls `slot` whenever sounds come or go, or the whole list is replaced.
    template <typename Receiver>
    void onRowsChanged(Receiver* receiver, void (Receiver::*slot)()) {
        connect(this, &QAbstractItemModel::modelReset, receiver, slot);
        connect(this, &QAbstractItemModel::rowsInserted, receiver, slot);
        connect(this, &QAbstractItemModel::rowsRemoved, receiver, slot);
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void firstLabelChanged();

private:
    void replaceRows(const QList<SoundBiomeItem>& sounds);

    QList<SoundBiomeItem> m_sounds;
    QSet<QString> m_unavailableIds;
};

} // namespace tavrin
