#pragma once

#include "mix/active_mix_id.h"
#include "mix/catalog/preset_item.h"
#include "mix/catalog/sound_biome_item.h"
#include "mix/favorites_store.h"
#include "mix/master_volume.h"
#include "mix/mix_edits.h"
#include "mix/mix_queries.h"
#include "mix/mix_state.h"
#include "mix/mix_undo.h"
#include "mix/own_sounds_view_model.h"
#include "mix/property_notifier.h"
#include "mix/saved/playlist_item.h"
#include "mix/sound_list_model.h"
#include "mix/timer_view_model.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <optional>

class QNetworkAccessManager;
class QSettings;

namespace tavrin {

class AppNotificationService;
class MediaNotificationService;
class MixEngine;
class SoundAlertService;

// What the user hears: the catalogue with every sound's live state, the master controls and the
// filters; it owns the timers. Every screen reads it and calls its operations; after each change of
// what should be heard it drives the engine and the media controls, then notifies what changed.
class HomeViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavrin::SoundListModel* biomes READ soundsModel CONSTANT)
    Q_PROPERTY(tavrin::SoundListModel* filteredBiomes READ filteredSoundsModel CONSTANT)
    Q_PROPERTY(tavrin::SoundListModel* activeBiomes READ layersModel CONSTANT)
    Q_PROPERTY(QVariantList presets READ presetList CONSTANT)
    Q_PROPERTY(QString activePresetId READ activePresetId NOTIFY activePresetIdChanged)
    // The own name and subtitle of the saved mix or curated playlist in force; empty for a built-in
    // preset (named by the screens in the language in force) and for a mix made by hand.
    Q_PROPERTY(QString activeMixName READ activeMixName NOTIFY activeMixNameChanged)
    Q_PROPERTY(QString activeMixSubtitle READ activeMixSubtitle NOTIFY activeMixSubtitleChanged)
    Q_PROPERTY(QString selectedCategoryId READ selectedCategoryId NOTIFY selectedCategoryIdChanged)
    Q_PROPERTY(
        QString selectedSpatialBiomeId READ selectedSpatialBiomeId NOTIFY selectedSpatialBiomeIdChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    // Nothing is heard for want of a sound device, which is being tried again.
    Q_PROPERTY(bool isSoundDeviceMissing READ isSoundDeviceMissing NOTIFY isSoundDeviceMissingChanged)
    Q_PROPERTY(double masterVolume READ masterVolume NOTIFY masterVolumeChanged)
    Q_PROPERTY(bool isMasterMuted READ isMasterMuted NOTIFY isMasterMutedChanged)
    Q_PROPERTY(int activeBiomeCount READ activeBiomeCount NOTIFY activeBiomeCountChanged)
    Q_PROPERTY(tavrin::TimerViewModel* timers READ timers CONSTANT)
    // Adding and managing the person's own sounds; null when this view model keeps none.
    Q_PROPERTY(tavrin::OwnSoundsViewModel* ownSounds READ ownSounds CONSTANT)

public:
    struct Services {
        MixEngine* engine = nullptr;
        MediaNotificationService* media = nullptr;
        SoundAlertService* alert = nullptr;
        AppNotificationService* notifications = nullptr;
        QSettings* settings = nullptr;            // favourites; none: kept in memory only
        QNetworkAccessManager* network = nullptr; // none: the built-in catalogue stays
        QString baseUrl;
        std::optional<MixState> lastMix = std::nullopt; // the start-up mix instead of the preset, paused
        OwnSoundLibrary* ownSounds = nullptr;           // none: the catalogue alone
        OwnSoundsViewModel::SavedMixesUsing savedMixesUsing = {};
    };

    // tick: the timers' one-second tick; made here when none is given.
    explicit HomeViewModel(Services services, TickSource* tick = nullptr, QObject* parent = nullptr);
    ~HomeViewModel() override;

    const QList<SoundBiomeItem>& biomes() const { return m_sounds; }
    const QList<PresetItem>& presets() const { return m_presets; }
    QList<SoundBiomeItem> activeBiomes() const;
    QList<SoundBiomeItem> filteredBiomes() const;
    const QStringList& favoriteIds() const { return m_favorites.ids(); }
    std::optional<SoundCategory> selectedCategory() const { return m_selectedCategory; }

    SoundListModel* soundsModel() { return &m_soundsModel; }
    SoundListModel* filteredSoundsModel() { return &m_filteredSoundsModel; }
    SoundListModel* layersModel() { return &m_layersModel; }
    QVariantList presetList() const;
    QString activePresetId() const { return m_activeMix.id(); }
    QString activeMixName() const { return m_activeMix.name(); }
    QString activeMixSubtitle() const { return m_activeMix.subtitle(); }
    // The one active-mix id, which the playlists screen shares.
    ActiveMixId* activeMixId() { return &m_activeMix; }
    QString selectedCategoryId() const;
    QString selectedSpatialBiomeId() const { return m_selectedSpatialBiomeId; }
    bool isPlaying() const { return m_isPlaying; }
    bool isSoundDeviceMissing() const;
    double masterVolume() const { return m_master.volume; }
    bool isMasterMuted() const { return m_master.isMuted; }
    int activeBiomeCount() const;
    TimerViewModel* timers() { return &m_timers; }
    OwnSoundsViewModel* ownSounds() { return m_ownSounds; }

    Q_INVOKABLE void toggleBiomeActive(const QString& id, const QVariant& value = {});
    Q_INVOKABLE void toggleBiomeSolo(const QString& id);
    Q_INVOKABLE void toggleBiomeMute(const QString& id);
    // Sets the flag to the value given.
    Q_INVOKABLE void toggleBiomeFavorite(const QString& id, bool value);
    Q_INVOKABLE void setBiomeVolume(const QString& id, double volume);
    Q_INVOKABLE void updateBiomePosition(const QString& id, double x, double y);
    Q_INVOKABLE void setBiomePan(const QString& id, double pan);
    // "Always" or "Sometimes", at a frequency from 0 (rarely) to 1 (frequently).
    Q_INVOKABLE void setBiomePresence(const QString& id, bool sometimes, double frequency);
    // Asks again for the file of a layer that could not be made audible.
    Q_INVOKABLE void retryBiome(const QString& id);

    Q_INVOKABLE void setMasterVolume(double volume);
    Q_INVOKABLE void toggleMasterMute();
    Q_INVOKABLE void togglePlayPause();
    // The category's id; the one already selected, an empty or an unknown id clears the filter. The
    // favourites then lead the list.
    Q_INVOKABLE void selectCategory(const QString& categoryId);
    // The filtered list puts the favourites first, but not while the person is marking them: a tile
    // moving away under the pointer would have the next click mark another sound. The grid calls this
    // once the pointer has left it.
    Q_INVOKABLE void settleFavoriteOrder();
    Q_INVOKABLE void selectSpatialBiome(const QString& id);

    Q_INVOKABLE void clearActiveMix();
    Q_INVOKABLE void resetMix();
    Q_INVOKABLE void randomizeMix();
    Q_INVOKABLE void applyPreset(const QString& presetId);
    void applyPreset(const PresetItem& preset);
    // A saved mix or curated preset becomes the mix and plays; sounds the catalogue lacks are skipped.
    void loadPlaylistItem(const PlaylistItem& mix);
    // A mix someone shared becomes the mix and plays under its name, at its master volume; sounds the
    // catalogue lacks are skipped.
    void playSharedMix(const MixState& mix, const QString& name);
    // Brings back the mix the last preset, saved mix or random mix replaced, when it was the person's
    // own (undoOffered said so); once.
    Q_INVOKABLE void undoMixChange();
    // The mix in force was just saved: from now on only later changes are the person's own.
    void settleSavedMix();
    // The mix in force, or a saved mix as loading it would make it sound, for a sound file (a muted master
    // counts at its level: the file is heard on its own).
    MixRecording recording() const;
    MixRecording recording(const PlaylistItem& mix) const;
    // The layers with their settings and the master volume: what lastMix brings back at the next start.
    MixState mixState() const;

    // Cancels the timer, silences the alarm and releases every player.
    void dispose();

public Q_SLOTS:
    // The language changed: the sounds' labels and the timer's texts read differently now.
    void retranslate();

Q_SIGNALS:
    void activePresetIdChanged();
    void activeMixNameChanged();
    void activeMixSubtitleChanged();
    void selectedCategoryIdChanged();
    void selectedSpatialBiomeIdChanged();
    void isPlayingChanged();
    void isSoundDeviceMissingChanged();
    void masterVolumeChanged();
    void isMasterMutedChanged();
    void activeBiomeCountChanged();
    // A preset, saved mix or random mix replaced a mix the person had changed: undoMixChange brings it back.
    void undoOffered();
    // A saved mix was loaded without some of its own sounds; the text names them.
    void soundsMissing(const QString& text);

private:
    // For the setters: edits, then commits only when the element really changed.
    void changeSound(const QString& id, const mixEdit::SoundEdit& edit);
    // What the play button, the media keys and the sleep timer ask for.
    void setPlaying(bool playing);
    // A preset, saved mix or random mix takes over: it plays, heard, and names the mix (none: empty); a
    // saved mix with its own name and subtitle. The mix it replaces is kept for an undo when it was
    // changed by hand.
    // masterLevel: the master comes back at this level; none: it stays, heard.
    void replaceMix(const QList<SoundBiomeItem>& sounds, const QString& origin, const QString& name = {},
                    const QString& subtitle = {}, std::optional<double> masterLevel = std::nullopt);
    // After each change of what should be heard: the engine, the media controls, then the screens.
    void commit();
    // The desktop's media controls: the play state, the title, the artist line and the level of the mix.
    void updateMediaControls();
    void syncWithCdn();
    // The own sounds after the catalogue's, each keeping its live state.
    QList<SoundBiomeItem> withOwnSounds(const QList<SoundBiomeItem>& catalogue) const;
    void showUnavailable();
    // Refreshes the list models, which signal only the rows that changed, then the changed properties.
    void notify();

    Services m_services;
    PropertyNotifier m_notifier{this};
    FavoritesStore m_favorites;
    TimerViewModel m_timers;
    OwnSoundsViewModel* m_ownSounds = nullptr;

    QList<SoundBiomeItem> m_sounds;
    QList<PresetItem> m_presets;
    ActiveMixId m_activeMix;
    std::optional<SoundCategory> m_selectedCategory;
    QStringList m_favoritesInOrder; // the favourites the filtered list leads with, as of its last settling
    QString m_selectedSpatialBiomeId;
    bool m_isPlaying = false;
    MasterVolume m_master;
    MixUndo m_undo;

    SoundListModel m_soundsModel;
    SoundListModel m_filteredSoundsModel;
    SoundListModel m_layersModel;
    bool m_disposed = false;
};

} // namespace tavrin
