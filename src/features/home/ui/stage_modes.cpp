#include "features/home/ui/stage_modes.h"

#include "features/home/models/stage_mode.h"
#include "l10n/app_localizations.h"

namespace tavrin {

static_assert(StageModeKeys::Soundscapes == int(StageMode::soundscapes));
static_assert(StageModeKeys::Playlists == int(StageMode::playlists));
static_assert(StageModeKeys::SpatialStage == int(StageMode::spatialStage));
static_assert(StageModeKeys::MixerConsole == int(StageMode::mixerConsole));
static_assert(StageModeKeys::ZenBreathing == int(StageMode::zenBreathing));

StageModes::StageModes(QObject* parent)
    : QObject(parent) {
    rebuild();
}

void StageModes::setLocalizations(l10n::AppLocalizations* localizations) {
    if (m_localizations == localizations)
        return;
    if (m_localizations)
        disconnect(m_localizations, nullptr, this, nullptr);
    m_localizations = localizations;
    if (m_localizations)
        connect(m_localizations, &l10n::AppLocalizations::languageChanged, this, &StageModes::rebuild);
    Q_EMIT localizationsChanged();
}

void StageModes::rebuild() {
    QVariantList items;
    for (StageMode mode : kStageModes) {
        items.append(QVariantMap{{u"value"_qs, static_cast<int>(mode)},
                                 {u"name"_qs, stageMode::name(mode)},
                                 {u"label"_qs, stageMode::label(mode)},
                                 {u"shortLabel"_qs, stageMode::shortLabel(mode)},
                                 {u"description"_qs, stageMode::description(mode)},
                                 {u"icon"_qs, stageMode::icon(mode)}});
    }
    m_items = items;
    Q_EMIT itemsChanged();
}

} // namespace tavrin
