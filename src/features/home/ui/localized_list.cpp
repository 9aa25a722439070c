/*
 * Keeps items in step with the language by listening only to the current localization's
 * languageChanged. Setting a localization does not rebuild the list by itself; a later language
 * change runs the subclass's build and emits itemsChanged.
 */
#include "features/home/ui/localized_list.h"

namespace tavrin {

void LocalizedList::setLocalizations(l10n::AppLocalizations* localizations) {
    if (m_localizations == localizations)
        return;
    if (m_localizations)
        disconnect(m_localizations, nullptr, this, nullptr);
    m_localizations = localizations;
    if (m_localizations)
        connect(m_localizations, &l10n::AppLocalizations::languageChanged, this, &LocalizedList::rebuild);
    Q_EMIT localizationsChanged();
}

void LocalizedList::rebuild() {
    m_items = build();
    Q_EMIT itemsChanged();
}

} // namespace tavrin
