/*
 * Keeps the favourite ids in memory and writes the whole list back to the settings under kKey
 * after every change.
 */
#include "mix/favorites_store.h"

#include <QSettings>

namespace tavrin {

FavoritesStore::FavoritesStore(QSettings* settings)
    : m_settings(settings) {
    // Without settings the list starts empty and only setFavorite changes it.
    if (m_settings)
        m_ids = m_settings->value(kKey).toStringList();
}

bool FavoritesStore::setFavorite(const QString& id, bool favorite) {
    // The early return keeps this method from adding an id twice. removeAll also drops repeated
    // copies that were read from the settings.
    if (contains(id) == favorite)
        return false;
    if (favorite)
        m_ids.append(id);
    else
        m_ids.removeAll(id);
    if (m_settings)
        m_settings->setValue(kKey, m_ids);
    return true;
}

} // namespace tavrin
