#pragma once

#include "features/home/models/preset_item.h"
#include "features/home/models/sound_biome_item.h"
#include "features/home/models/timer_mode.h"
#include "features/home/view_models/biome_list_model.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QSettings;

namespace tavrin {

class AmbientAudioEngine;
class AppNotificationService;
class MediaNotificationService;
class SoundAlertService;
class TickSource;

// What the user hears: the catalogue with every sound's live state, the master controls, the filters
// and the one running timer. Every screen reads it and calls its operations; after each change of what
// should be heard it drives the engine and the media controls, then emits changed().
class HomeViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavrin::BiomeListModel* biomes READ biomesModel CONSTANT)
    Q_PROPERTY(tavrin::BiomeListModel* filteredBiomes READ filteredBiomesModel CONSTANT)
    Q_PROPERTY(tavrin::BiomeListModel* activeBiomes READ activeBiomesModel CONSTANT)
    Q_PROPERTY(QVariantList presets READ presetList NOTIFY changed)
    Q_PROPERTY(QString activePresetId READ activePresetId NOTIFY changed)
    Q_PROPERTY(QString selectedCategoryId READ selectedCategoryId NOTIFY changed)
    Q_PROPERTY(QString selectedSpatialBiomeId READ selectedSpatialBiomeId NOTIFY changed)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed)
    Q_PROPERTY(double masterVolume READ masterVolume NOTIFY changed)
    Q_PROPERTY(bool isMasterMuted READ isMasterMuted NOTIFY changed)
    Q_PROPERTY(int activeBiomeCount READ activeBiomeCount NOTIFY changed)
    Q_PROPERTY(bool isTimerActive READ isTimerActive NOTIFY changed)
    Q_PROPERTY(int timerRemainingSeconds READ timerRemainingSeconds NOTIFY changed)
    Q_PROPERTY(int timerTotalSeconds READ timerTotalSeconds NOTIFY changed)
    Q_PROPERTY(int pomodoroCurrentRound READ pomodoroCurrentRound NOTIFY changed)
    Q_PROPERTY(int pomodoroTotalRounds READ pomodoroTotalRounds NOTIFY changed)
    Q_PROPERTY(double timerProgress READ timerProgress NOTIFY changed)
    Q_PROPERTY(QString timerFormatted READ timerFormatted NOTIFY changed)
    Q_PROPERTY(QString sleepTimerFormatted READ sleepTimerFormatted NOTIFY changed)
    Q_PROPERTY(QString activeTimerTitle READ activeTimerTitle NOTIFY changed)
    Q_PROPERTY(QString activeTimerSubtitle READ activeTimerSubtitle NOTIFY changed)

public:
    static inline const QString kFavoritesKey = u"favorite_biome_ids"_qs;

    struct Services {
        AmbientAudioEngine* engine = nullptr;
        MediaNotificationService* media = nullptr;
        SoundAlertService* alert = nullptr;
        AppNotificationService* notifications = nullptr;
        QSettings* settings = nullptr;            // favourites; none: kept in memory only
        QNetworkAccessManager* network = nullptr; // none: the built-in catalogue stays
        QString baseUrl;
    };

    // tick: the timers' one-second tick; made here when none is given.
    explicit HomeViewModel(Services services, TickSource* tick = nullptr, QObject* parent = nullptr);
    ~HomeViewModel() override;

    const QList<SoundBiomeItem>& biomes() const { return m_biomes; }
    const QList<PresetItem>& presets() const { return m_presets; }
    QList<SoundBiomeItem> activeBiomes() const;
    QList<SoundBiomeItem> filteredBiomes() const;
    const QStringList& favoriteIds() const { return m_favoriteIds; }
    std::optional<SoundCategory> selectedCategory() const { return m_selectedCategory; }

    BiomeListModel* biomesModel() { return &m_biomesModel; }
    BiomeListModel* filteredBiomesModel() { return &m_filteredBiomesModel; }
    BiomeListModel* activeBiomesModel() { return &m_activeBiomesModel; }
    QVariantList presetList() const;
    QString activePresetId() const { return m_activePresetId; }
    QString selectedCategoryId() const;
    QString selectedSpatialBiomeId() const { return m_selectedSpatialBiomeId; }
    bool isPlaying() const { return m_isPlaying; }
    double masterVolume() const { return m_masterVolume; }
    double lastAudibleMasterVolume() const { return m_lastAudibleMasterVolume; }
    bool isMasterMuted() const { return m_isMasterMuted; }
    int activeBiomeCount() const;

    // Media controls: the title and artist line of the mix as it is now.
    QString mediaTitle() const;
    QString mediaArtist() const;

    Q_INVOKABLE void toggleBiomeActive(const QString& id, const QVariant& value = {});
    Q_INVOKABLE void toggleBiomeSolo(const QString& id);
    Q_INVOKABLE void toggleBiomeMute(const QString& id);
    // Sets the flag to the value given.
    Q_INVOKABLE void toggleBiomeFavorite(const QString& id, bool value);
    Q_INVOKABLE void setBiomeVolume(const QString& id, double volume);
    Q_INVOKABLE void updateBiomePosition(const QString& id, double x, double y);
    Q_INVOKABLE void setBiomePan(const QString& id, double pan);

    Q_INVOKABLE void setMasterVolume(double volume);
    Q_INVOKABLE void toggleMasterMute();
    Q_INVOKABLE void togglePlayPause();
    // The category's id; the one already selected, or an empty id, clears the filter.
    Q_INVOKABLE void selectCategory(const QString& categoryId);
    Q_INVOKABLE void selectSpatialBiome(const QString& id);

    Q_INVOKABLE void clearActiveMix();
    Q_INVOKABLE void resetMix();
    Q_INVOKABLE void randomizeMix();
    Q_INVOKABLE void applyPreset(const QString& presetId);
    void applyPreset(const PresetItem& preset);
    void loadPlaylistItem(const QStringList& biomeIds, const QString& id,
                          const QHash<QString, QPointF>& positions, const QHash<QString, double>& volumes);

    // Timers: one at a time; a new start replaces the running one without its end action.
    std::optional<TavrinTimerType> activeTimerType() const { return m_activeTimerType; }
    bool isTimerActive() const { return m_activeTimerType.has_value(); }
    int timerRemainingSeconds() const { return m_timerRemainingSeconds; }
    int timerTotalSeconds() const { return m_timerTotalSeconds; }
    PomodoroPhase pomodoroPhase() const { return m_pomodoroPhase; }
    int pomodoroCurrentRound() const { return m_pomodoroCurrentRound; }
    int pomodoroTotalRounds() const { return m_pomodoroTotalRounds; }
    double timerProgress() const;
    QString timerFormatted() const;
    QString sleepTimerFormatted() const;
    QString activeTimerTitle() const;
    QString activeTimerSubtitle() const;

    Q_INVOKABLE void startSleepTimer(int seconds);
    Q_INVOKABLE void startPredefinedCountdown(int seconds);
    Q_INVOKABLE void startCustomCountdown(int seconds);
    Q_INVOKABLE void startPomodoro(int focusSeconds, int shortBreakSeconds, int longBreakSeconds, int rounds);
    Q_INVOKABLE void clearTimer(bool stopAlarm = true);

    // Cancels the timer, silences the alarm and releases every player.
    void dispose();

Q_SIGNALS:
    // Once per operation, after the state changed.
    void changed();

private:
    using Edit = std::function<SoundBiomeItem(const SoundBiomeItem&)>;

    // Replaces the element with that id; false (and nothing happens) when the catalogue lacks it.
    bool editBiome(const QString& id, const Edit& edit);
    void editAll(const Edit& edit);
    void unmuteMasterForPlayback();
    void resetMaster();
    void syncAudioEngine();
    void syncWithCdn();
    void loadSavedFavorites();
    void persistFavorites();
    void notify();

    // A start made by the user silences a ringing alarm; the automatic start of the next pomodoro
    // phase lets the alarm of the phase that just ended ring on.
    void startTimer(int seconds, TavrinTimerType type, std::function<void()> endAction,
                    bool silenceAlarm = true);
    void onTick();
    void startPomodoroPhase(bool silenceAlarm);
    void advancePomodoroPhase();
    void showTimerNotification(const QString& title, const QString& body);

    Services m_services;
    TickSource* m_tick;

    QList<SoundBiomeItem> m_biomes;
    QList<PresetItem> m_presets;
    QString m_activePresetId;
    std::optional<SoundCategory> m_selectedCategory;
    QString m_selectedSpatialBiomeId;
    bool m_isPlaying = false;
    double m_masterVolume = 0.75;
    double m_lastAudibleMasterVolume = 0.75;
    bool m_isMasterMuted = false;
    QStringList m_favoriteIds;

    std::optional<TavrinTimerType> m_activeTimerType;
    int m_timerRemainingSeconds = 0;
    int m_timerTotalSeconds = 0;
    std::function<void()> m_timerEndAction;
    PomodoroPhase m_pomodoroPhase = PomodoroPhase::focus;
    int m_pomodoroCurrentRound = 1;
    int m_pomodoroTotalRounds = 4;
    int m_focusSeconds = 25 * 60;
    int m_shortBreakSeconds = 5 * 60;
    int m_longBreakSeconds = 15 * 60;

    BiomeListModel m_biomesModel;
    BiomeListModel m_filteredBiomesModel;
    BiomeListModel m_activeBiomesModel;
    bool m_disposed = false;
};

} // namespace tavrin
