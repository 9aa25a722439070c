#pragma once

#include "core/services/locale_service.h"
#include "l10n/app_localizations.h"
#include "mix/living_mix_settings.h"
#include "mix/saved/last_mix_store.h"

#include <QObject>
#include <QStringList>

namespace tavrin {

class HomeViewModel;
class MixExportViewModel;
class PlaylistViewModel;

// What the home view needs from the composition: the view models it owns and the shared services it reads.
// The app implements it, so that the screens depend on the mix and never on the composition itself.
class ViewServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavrin::LocaleService* localeService READ localeService CONSTANT)
    Q_PROPERTY(tavrin::l10n::AppLocalizations* localizations READ localizations CONSTANT)
    Q_PROPERTY(tavrin::LastMixStore* lastMix READ lastMix CONSTANT)
    Q_PROPERTY(tavrin::LivingMixSettings* livingMix READ livingMix CONSTANT)

public:
    using QObject::QObject;

    virtual LocaleService* localeService() = 0;
    virtual l10n::AppLocalizations* localizations() = 0;
    virtual LastMixStore* lastMix() = 0;
    virtual LivingMixSettings* livingMix() = 0;

    // Ends the program the way the tray's "Exit" does.
    Q_INVOKABLE virtual void quit() = 0;

    // Links the desktop handed over (at start or from a later start): mix links wait here for the home view,
    // which takes them; anything else is logged and dropped.
    void receiveLinks(const QStringList& uris);
    Q_INVOKABLE QStringList takeMixLinks();

    // Made for the home view, which owns them and ends them when it goes; the two made for one owner
    // share the active mix, and the playlists screen's items apply to the home's mix.
    Q_INVOKABLE virtual tavrin::HomeViewModel* createHomeViewModel(QObject* owner) = 0;
    Q_INVOKABLE virtual tavrin::PlaylistViewModel* createPlaylistViewModel(QObject* owner) = 0;
    // Exports the owner's mixes as sound files; made after the two above.
    Q_INVOKABLE virtual tavrin::MixExportViewModel* createMixExportViewModel(QObject* owner) = 0;

Q_SIGNALS:
    void mixLinksArrived();

private:
    QStringList m_mixLinks;
};

} // namespace tavrin
