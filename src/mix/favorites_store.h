#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace tavrin {

// The user's favourite sounds, kept in the preferences store in the order they were marked.
class FavoritesStore {
public:
    static inline const QString kKey = u"favorite_biome_ids"_qs;

    // Reads the stored list. Without settings the favourites live in memory only.
    explicit FavoritesStore(QSettings* settings);

    const QStringList& ids() const { return m_ids; }
    bool contains(const QString& id) const { return m_ids.contains(id); }

    // Adds the id at the end or removes it, then writes the list. Marking a favourite again keeps
    // its place. False, and nothing written, when nothing changed.
    bool setFavorite(const QString& id, bool favorite);

private:
    QSettings* m_settings;
    QStringList m_ids;
};

} // namespace tavrin
