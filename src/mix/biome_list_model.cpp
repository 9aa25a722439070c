/*
 * Exposes the mix's sounds to QML as a flat list model, one row per sound. setBiomes replaces the
 * rows while keeping views stable when only row contents change, and setUnavailableIds keeps a
 * separate set of ids whose flag is read at data time, so marking sounds unavailable never touches
 * the rows themselves.
 */
#include "mix/biome_list_model.h"

#include <algorithm>
#include <utility>

namespace tavrin {

void BiomeListModel::setBiomes(const QList<SoundBiomeItem>& biomes) {
    // Read before the rows are replaced, since the rows that produce it are about to change.
    const QString previousFirstLabel = firstLabel();
    replaceRows(biomes);
    if (firstLabel() != previousFirstLabel)
        Q_EMIT firstLabelChanged();
}

void BiomeListModel::replaceRows(const QList<SoundBiomeItem>& biomes) {
    // Rows count as the same only when the ids match in the same order; only then can each row be
    // updated in place.
    const bool sameRows =
        biomes.size() == m_biomes.size() &&
        std::equal(biomes.begin(), biomes.end(), m_biomes.begin(),
                   [](const SoundBiomeItem& a, const SoundBiomeItem& b) { return a.id() == b.id(); });
    if (!sameRows) {
        const int oldCount = int(m_biomes.size());
        // A new order or set of ids resets the whole model, so views rebuild their delegates.
        beginResetModel();
        m_biomes = biomes;
        endResetModel();
        if (oldCount != m_biomes.size())
            Q_EMIT countChanged();
        return;
    }
    // Rows that compare equal are skipped; each changed row gets a dataChanged with no roles, so
    // views read every role again.
    for (int row = 0; row < biomes.size(); ++row) {
        if (biomes[row] == m_biomes[row])
            continue;
        m_biomes[row] = biomes[row];
        Q_EMIT dataChanged(index(row), index(row));
    }
}

void BiomeListModel::setUnavailableIds(const QSet<QString>& ids) {
    // Keeps the old set so a row is signalled only when its membership flips: with {a} before and
    // {a, b} after, only b's row changes.
    const QSet<QString> previous = std::exchange(m_unavailableIds, ids);
    for (int row = 0; row < m_biomes.size(); ++row) {
        const QString& id = m_biomes[row].id();
        if (previous.contains(id) != ids.contains(id))
            Q_EMIT dataChanged(index(row), index(row), {IsUnavailableRole});
    }
}

int BiomeListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_biomes.size());
}

QVariant BiomeListModel::data(const QModelIndex& index, int role) const {
    // Indexes with a parent or out of range give an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SoundBiomeItem& biome = m_biomes[index.row()];
    switch (role) {
    case IdRole:
    // The display role gives the id, the same as IdRole.
    case Qt::DisplayRole:
        return biome.id();
    case LabelRole:
        return biome.label();
    case CategoryIdRole:
        return soundCategory::id(biome.category());
    case IconRole:
        return biome.icon();
    case DescriptionRole:
        return biome.description();
    case IsActiveRole:
        return biome.isActive();
    case VolumeRole:
        return biome.volume();
    case PositionXRole:
        return biome.position().x();
    case PositionYRole:
        return biome.position().y();
    case PanRole:
        return biome.calculatedPan();
    case DistanceRole:
        return biome.distanceFromCenter();
    case IsMutedRole:
        return biome.isMuted();
    case IsSoloRole:
        return biome.isSolo();
    case IsFavoriteRole:
        return biome.isFavorite();
    case IsUnavailableRole:
        return m_unavailableIds.contains(biome.id());
    default:
        return {};
    }
}

QHash<int, QByteArray> BiomeListModel::roleNames() const {
    return {
        {IdRole, "biomeId"},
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
        {IsUnavailableRole, "isUnavailable"},
    };
}

} // namespace tavrin
