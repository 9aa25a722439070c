#pragma once

// Makes the C++ types that views receive known to QML by name, without tying the libraries below the
// user interface to the QML engine.

#include "app/app_services.h"
#include "core/services/locale_service.h"
#include "features/home/view_models/biome_list_model.h"
#include "features/home/view_models/home_view_model.h"
#include "features/home/view_models/timer_view_model.h"
#include "features/playlists/view_models/playlist_list_model.h"
#include "features/playlists/view_models/playlist_view_model.h"
#include "l10n/app_localizations.h"

#include <QtQml/qqml.h>

namespace tavrin::qml {

struct AppServicesType {
    Q_GADGET
    QML_FOREIGN(tavrin::AppServices)
    QML_NAMED_ELEMENT(AppServices)
    QML_UNCREATABLE("Made by the application")
};

struct LastMixStoreType {
    Q_GADGET
    QML_FOREIGN(tavrin::LastMixStore)
    QML_NAMED_ELEMENT(LastMixStore)
    QML_UNCREATABLE("Made by the application")
};

struct LocaleServiceType {
    Q_GADGET
    QML_FOREIGN(tavrin::LocaleService)
    QML_NAMED_ELEMENT(LocaleService)
    QML_UNCREATABLE("Made by the application")
};

struct AppLocalizationsType {
    Q_GADGET
    QML_FOREIGN(tavrin::l10n::AppLocalizations)
    QML_NAMED_ELEMENT(AppLocalizations)
    QML_UNCREATABLE("Made by the application")
};

struct HomeViewModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::HomeViewModel)
    QML_NAMED_ELEMENT(HomeViewModel)
    QML_UNCREATABLE("Made by AppServices for the home view")
};

struct TimerViewModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::TimerViewModel)
    QML_NAMED_ELEMENT(TimerViewModel)
    QML_UNCREATABLE("Part of HomeViewModel")
};

struct PlaylistViewModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::PlaylistViewModel)
    QML_NAMED_ELEMENT(PlaylistViewModel)
    QML_UNCREATABLE("Made by AppServices for the home view")
};

struct BiomeListModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::BiomeListModel)
    QML_NAMED_ELEMENT(BiomeListModel)
    QML_UNCREATABLE("Part of HomeViewModel")
};

struct PlaylistListModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::PlaylistListModel)
    QML_NAMED_ELEMENT(PlaylistListModel)
    QML_UNCREATABLE("Part of PlaylistViewModel")
};

} // namespace tavrin::qml
