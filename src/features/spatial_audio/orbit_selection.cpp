/*
 * Resolves which sound the stage shows as selected from two selection ids and the stage's sound
 * list. Every setter and every row change of the list funnels into resolve, which recomputes the
 * active id and the shown id and signals each only when it changes. Neither input id is ever
 * rewritten by the fallback.
 */
#include "orbit_selection.h"

#include <algorithm>

namespace tavrin {

OrbitSelection::OrbitSelection(QObject* parent)
    : QObject(parent) {}

void OrbitSelection::setSounds(SoundListModel* sounds) {
    if (m_sounds == sounds)
        return;
    if (m_sounds)
        m_sounds->disconnect(this);
    m_sounds = sounds;
    // Rows only change their ids through a reset or an insertion or removal.
    if (m_sounds)
        m_sounds->onRowsChanged(this, &OrbitSelection::resolve);
    resolve();
    Q_EMIT soundsChanged();
}

void OrbitSelection::setSelectedId(const QString& id) {
    if (m_selectedId == id)
        return;
    m_selectedId = id;
    // Resolving first means activeSelectedIdChanged and shownIdChanged go out before
    // selectedIdChanged.
    resolve();
    Q_EMIT selectedIdChanged();
}

void OrbitSelection::setLocalSelectedId(const QString& id) {
    if (m_localSelectedId == id)
        return;
    m_localSelectedId = id;
    resolve();
    Q_EMIT localSelectedIdChanged();
}

QString OrbitSelection::activeSelectedId() const {
    // An empty view model selection hands over to the canvas's own.
    return m_selectedId.isEmpty() ? m_localSelectedId : m_selectedId;
}

void OrbitSelection::resolve() {
    const QString active = activeSelectedId();
    if (active != m_activeSelectedId) {
        m_activeSelectedId = active;
        Q_EMIT activeSelectedIdChanged();
    }
    QString shown;
    // An empty or missing list leaves the shown id empty.
    if (m_sounds && !m_sounds->sounds().isEmpty()) {
        const QList<SoundBiomeItem>& sounds = m_sounds->sounds();
        const bool onStage = std::any_of(sounds.begin(), sounds.end(),
                                         [&](const SoundBiomeItem& b) { return b.id() == active; });
        // With no active id, only a sound whose id is empty would match, so the first sound is
        // shown.
        shown = onStage ? active : sounds.constFirst().id();
    }
    if (shown == m_shownId)
        return;
    m_shownId = shown;
    Q_EMIT shownIdChanged();
}

} // namespace tavrin
