#pragma once

#include "core/audio/audio_mixer.h"
#include "core/platform/sound_server_watch.h"
#include "core/platform/tray_host.h"
#include "core/services/ambient_audio_engine.h"
#include "core/services/app_notification_service.h"
#include "core/services/app_tray_service.h"
#include "core/services/media_notification_service.h"
#include "core/services/own_sound_library.h"
#include "core/services/sound_alert_service.h"
#include "core/services/sound_cache_service.h"
#include "mix/view_services.h"

#include <QNetworkAccessManager>

#include <chrono>

class QSettings;
class QWindow;

namespace tavrin {

// The shared instances of the process-wide services, made once by main in dependency order.
// Views reach them through the root's "services" property; the home view asks it for its view models.
class AppServices : public ViewServices {
    Q_OBJECT

public:
    struct Options {
        QString cdnBaseUrl;
        QString deviceLocaleName;
        bool offline = false; // no network: the built-in catalogue, nothing downloaded
    };

    AppServices(QSettings* settings, Options options, QObject* parent = nullptr);

    // The start-up sequence: language, tray, sound cache, notifications, then the sound output. Each
    // step catches its own failures, so the sequence always completes.
    void initialize();
    // The root window, once made: shown maximised, closing it hides it to the tray.
    void attachWindow(QWindow* window);
    // Sounds already in the cache open once `ready` finishes rather than as the mix asks for them.
    void openSoundsAfter(QFuture<void> ready) { m_engine.openFilesAfter(std::move(ready)); }

    LocaleService* localeService() override { return &m_localeService; }
    l10n::AppLocalizations* localizations() override { return &m_localizations; }
    AppTrayService* trayService() { return &m_trayService; }
    LastMixStore* lastMix() override { return &m_lastMix; }
    LivingMixSettings* livingMix() override { return &m_livingMix; }
    // For diagnostics and tests.
    const AmbientAudioEngine& engine() const { return m_engine; }

    // Closes the sound device at the end of the run; false when a sound server kept it past the deadline
    // (the process must then end without destroying the services).
    bool closeAudio() { return m_mixer.stopOutput(kAudioCloseDeadline); }

    void quit() override { m_trayService.exitApp(); }
    HomeViewModel* createHomeViewModel(QObject* owner) override;
    PlaylistViewModel* createPlaylistViewModel(QObject* owner) override;
    MixExportViewModel* createMixExportViewModel(QObject* owner) override;

private:
    static constexpr std::chrono::milliseconds kAudioCloseDeadline{2000};

    // A home view's two view models share one active mix, and its playlists screen applies mixes through
    // the home's: whichever is made second links them, in whatever order the view asks for them.
    static void linkViewModels(QObject* owner);

    QSettings* m_settings;
    Options m_options;
    LastMixStore m_lastMix;
    LivingMixSettings m_livingMix;
    QNetworkAccessManager m_network;
    LocaleService m_localeService;
    l10n::AppLocalizations m_localizations;
    std::unique_ptr<TrayHost> m_trayHost;
    AppTrayService m_trayService;
    SoundCacheService m_cache;
    AppNotificationService m_notifications;
    AudioMixer m_mixer;
    SoundServerWatch m_soundServers;
    AmbientAudioEngine m_engine;
    MediaNotificationService m_media;
    SoundAlertService m_alert;
    OwnSoundLibrary m_ownSounds;
};

} // namespace tavrin
