/*
 * Each struct below is an empty gadget whose macros give an existing class a QML name while
 * forbidding QML to create it, so instances reach QML only as values handed over from C++. The
 * string in each QML_UNCREATABLE is the error text QML reports when a view tries to make one.
 * Every struct keeps its class's own name, so QML code refers to it as C++ does.
 */
#pragma once

// Makes the C++ types that views receive known to QML by name, without tying the libraries below the
// user interface to the QML engine.

#include "core/services/locale_service.h"
#include "l10n/app_localizations.h"
#include "mix/home_view_model.h"
#include "mix/mix_export_view_model.h"
#include "mix/mix_link_view_model.h"
#include "mix/playlist_list_model.h"
#include "mix/playlist_view_model.h"
#include "mix/saved/last_mix_store.h"
#include "mix/sound_list_model.h"
#include "mix/timer_view_model.h"
#include "mix/view_services.h"

#include <QtQml/qqml.h>

namespace tavrin::qml {

// Q_GADGET is needed for the QML macros in the struct to be read; the struct itself has no
// members.
struct ViewServicesType {
    Q_GADGET
    QML_FOREIGN(tavrin::ViewServices)
    QML_NAMED_ELEMENT(ViewServices)
    QML_UNCREATABLE("Made by the application")
};

struct LastMixStoreType {
    Q_GADGET
    QML_FOREIGN(tavrin::LastMixStore)
    QML_NAMED_ELEMENT(LastMixStore)
    QML_UNCREATABLE("Made by the application")
};

struct LivingMixSettingsType {
    Q_GADGET
    QML_FOREIGN(tavrin::LivingMixSettings)
    QML_NAMED_ELEMENT(LivingMixSettings)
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

// Views get this from ViewServices::createHomeViewModel, with the view as owner.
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

struct OwnSoundsViewModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::OwnSoundsViewModel)
    QML_NAMED_ELEMENT(OwnSoundsViewModel)
    QML_UNCREATABLE("Part of HomeViewModel")
};

// Made by createPlaylistViewModel for the same owner as the home view model, whose mix its items
// apply to.
struct PlaylistViewModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::PlaylistViewModel)
    QML_NAMED_ELEMENT(PlaylistViewModel)
    QML_UNCREATABLE("Made by AppServices for the home view")
};

// Made by createMixExportViewModel, after the home and playlist view models for the same owner.
struct MixExportViewModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::MixExportViewModel)
    QML_NAMED_ELEMENT(MixExportViewModel)
    QML_UNCREATABLE("Made by AppServices for the home view")
};

struct MixLinkViewModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::MixLinkViewModel)
    QML_NAMED_ELEMENT(MixLinkViewModel)
    QML_UNCREATABLE("Part of PlaylistViewModel")
};

struct SoundListModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::SoundListModel)
    QML_NAMED_ELEMENT(SoundListModel)
    QML_UNCREATABLE("Part of HomeViewModel")
};

struct PlaylistListModelType {
    Q_GADGET
    QML_FOREIGN(tavrin::PlaylistListModel)
    QML_NAMED_ELEMENT(PlaylistListModel)
    QML_UNCREATABLE("Part of PlaylistViewModel")
};

} // namespace tavrin::qml
