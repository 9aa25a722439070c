#include "app/app_services.h"

#include "app/app_icon.h"
#include "core/platform/platform_bridges.h"
#include "mix/home_view_model.h"
#include "mix/mix_export_view_model.h"
#include "mix/playlist_view_model.h"
#include "mix/saved/playlist_storage_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace tavrin {

namespace {

PlaylistStorageService savedMixStorage() {
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), QDir::currentPath()};
}

} // namespace

AppServices::AppServices(QSettings* settings, Options options, QObject* parent)
    : ViewServices(parent)
    , m_settings(settings)
    , m_options(std::move(options))
    , m_lastMix(settings)
    , m_livingMix(settings)
    , m_localeService(settings, m_options.deviceLocaleName)
    , m_trayHost(makeTrayHost())
    , m_trayService(
          appIcon(), [host = m_trayHost.get()] { return host->isAvailable(); }, settings)
    , m_cache(m_options.offline ? nullptr : &m_network, m_options.cdnBaseUrl,
              SoundCacheService::defaultRootDirectory())
    , m_notifications(makeDesktopNotifier([this] { return m_trayService.trayIcon(); }))
    , m_engine(&m_mixer, &m_cache)
    , m_media(makeMediaControls())
    , m_alert(&m_mixer)
    , m_ownSounds(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) {
    connect(&m_localeService, &LocaleService::languageModeChanged, this,
            [this] { m_localizations.load(m_localeService.languageCode()); });
    // Acting on a timer's notification silences its alarm.
    connect(&m_notifications, &AppNotificationService::notificationConfirmed, &m_alert,
            &SoundAlertService::stopAlarm);
    // A sound server that starts while the device is missing is tried at once, not at the next retry.
    connect(&m_soundServers, &SoundServerWatch::serverMayHaveStarted, &m_mixer, [this] {
        if (m_mixer.isDeviceMissing())
            m_mixer.retryDevice();
    });
    // The mix comes alive as the preferences say, and follows them as they change.
    const auto liven = [this] { m_engine.setLivingLoop(m_livingMix.variation(), m_livingMix.drift()); };
    liven();
    connect(&m_livingMix, &LivingMixSettings::variationChanged, this, liven);
    connect(&m_livingMix, &LivingMixSettings::driftChanged, this, liven);
    // A panel that starts after us still gets the icon, and closing the window then hides it.
    connect(m_trayHost.get(), &TrayHost::appeared, &m_trayService, &AppTrayService::initialize);
    // Every way out keeps the window's placement for the next start.
    connect(qApp, &QCoreApplication::aboutToQuit, &m_trayService, &AppTrayService::saveWindowPlacement);
}

void AppServices::initialize() {
    m_localeService.initialize();
    m_localizations.load(m_localeService.languageCode());
    m_trayService.initialize();
    m_cache.initialize();
    m_notifications.initialize();
    m_mixer.startOutput();
}

void AppServices::attachWindow(QWindow* window) {
    m_trayService.attachWindow(window);
}

HomeViewModel* AppServices::createHomeViewModel(QObject* owner) {
    const HomeViewModel::Services services{.engine = &m_engine,
                                           .media = &m_media,
                                           .alert = &m_alert,
                                           .notifications = &m_notifications,
                                           .settings = m_settings,
                                           .network = m_options.offline ? nullptr : &m_network,
                                           .baseUrl = m_options.cdnBaseUrl,
                                           .lastMix = m_lastMix.load(),
                                           .ownSounds = &m_ownSounds,
                                           .savedMixesUsing = [](const QString& soundId) {
                                               QStringList names;
                                               for (const PlaylistItem& mix :
                                                    savedMixStorage().loadCustomMixes()) {
                                                   if (mix.biomeIds.contains(soundId))
                                                       names.append(mix.name);
                                               }
                                               return names;
                                           }};
    auto* home = new HomeViewModel(services, nullptr, owner);
    // Every way out ("Exit", Ctrl+Q, a signal, closing without a tray) passes here.
    connect(qApp, &QCoreApplication::aboutToQuit, home, [this, home] { m_lastMix.save(home->mixState()); });
    // The tray's Play/Pause acts on the mix like the play button and shows what it would do.
    connect(&m_trayService, &AppTrayService::playPauseRequested, home, &HomeViewModel::togglePlayPause);
    connect(home, &HomeViewModel::isPlayingChanged, &m_trayService,
            [this, home] { m_trayService.setPlaying(home->isPlaying()); });
    m_trayService.setPlaying(home->isPlaying());
    // Sound labels come from C++, which the engine's retranslate does not reach.
    connect(&m_localizations, &l10n::AppLocalizations::languageChanged, home, &HomeViewModel::retranslate);
    linkViewModels(owner);
    return home;
}

PlaylistViewModel* AppServices::createPlaylistViewModel(QObject* owner) {
    auto* playlists = new PlaylistViewModel(savedMixStorage(), &PlaylistViewModel::systemNow, owner);
    // Category titles come from C++, which the engine's retranslate does not reach.
    connect(&m_localizations, &l10n::AppLocalizations::languageChanged, playlists,
            &PlaylistViewModel::retranslate);
    linkViewModels(owner);
    return playlists;
}

MixExportViewModel* AppServices::createMixExportViewModel(QObject* owner) {
    auto* exporter = new MixExportViewModel(&m_engine, owner);
    linkViewModels(owner);
    return exporter;
}

void AppServices::linkViewModels(QObject* owner) {
    if (!owner)
        return;
    auto* home = owner->findChild<HomeViewModel*>(QString(), Qt::FindDirectChildrenOnly);
    auto* playlists = owner->findChild<PlaylistViewModel*>(QString(), Qt::FindDirectChildrenOnly);
    if (home && playlists)
        playlists->setHomeViewModel(home);
    if (auto* exporter = owner->findChild<MixExportViewModel*>(QString(), Qt::FindDirectChildrenOnly))
        exporter->setViewModels(home, playlists);
}

} // namespace tavrin
