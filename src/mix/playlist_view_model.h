#pragma once

#include "mix/active_mix_id.h"
#include "mix/mix_link_view_model.h"
#include "mix/playlist_list_model.h"
#include "mix/saved/playlist_item.h"
#include "mix/saved/playlist_storage_service.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <optional>

namespace tavrin {

class HomeViewModel;

// One sound of the mix being saved.
struct MixLayer {
    QString soundId;
    double volume = 0.0;
    QPointF position;
    // Comes and goes at this frequency; none: plays throughout.
    std::optional<double> sometimes = std::nullopt;
};

// The state behind the playlists screen and the save-mix dialog: curated presets, saved mixes, the chosen
// category and search text, and the list those select. An item applied goes to the home view model,
// whose active-mix id this screen shares once linked to it.
class PlaylistViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(tavrin::PlaylistListModel* playlists READ playlists CONSTANT)
    Q_PROPERTY(QString selectedCategory READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery WRITE setSearchQuery NOTIFY searchQueryChanged)
    Q_PROPERTY(QString activePlaylistId READ activePlaylistId WRITE setActivePlaylistId NOTIFY
                   activePlaylistIdChanged)
    Q_PROPERTY(int savedMixCount READ savedMixCount NOTIFY savedMixesChanged)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(QList<int> iconChoices READ iconChoices CONSTANT)
    Q_PROPERTY(tavrin::MixLinkViewModel* links READ links CONSTANT)

public:
    using Clock = std::function<Timestamp()>;

    static Timestamp systemNow();

    // Starts reading the saved mixes once the event loop runs; until then only the curated presets show.
    explicit PlaylistViewModel(PlaylistStorageService storage, Clock clock = &systemNow,
                               QObject* parent = nullptr);

    // The filtered list, as a model.
    PlaylistListModel* playlists() { return &m_playlists; }

    QList<PlaylistItem> savedMixes() const { return m_userMixes; }
    int savedMixCount() const { return static_cast<int>(m_userMixes.size()); }
    // By category (all: saved mixes first, then the curated presets), then by the search text.
    QList<PlaylistItem> filteredPlaylists() const;

    PresetCategory selectedCategory() const { return m_selectedCategory; }
    QString selectedCategoryName() const;
    const QString& searchQuery() const { return m_searchQuery; }
    // The item applied or saved last; empty for none, or once the mix was changed by hand.
    const QString& activePlaylistId() const { return activeMix().id(); }

    // Each category with its name, title in the language in force and icon, in pill-bar order.
    QVariantList categories() const;
    // The icons offered when saving a mix.
    QList<int> iconChoices() const;

    void selectCategory(PresetCategory category);
    // By name ("sleep", "myMixes", ...); an unknown name is logged and ignored.
    Q_INVOKABLE void selectCategory(const QString& name);
    // Taken as typed: the filter trims, the property keeps the text.
    Q_INVOKABLE void setSearchQuery(const QString& query);
    Q_INVOKABLE void setActivePlaylistId(const QString& id);
    // Applies items to that home view model's mix and shares its active-mix id from now on.
    void setHomeViewModel(HomeViewModel* home);
    // Makes the curated preset or saved mix of that id the mix and the active item; an unknown id is
    // logged and ignored.
    Q_INVOKABLE void applyMix(const QString& id);

    // Saves the layers as a new mix, first in the list, and makes it the active item. A blank name
    // becomes "Custom Sanctuary", a blank subtitle "{n} layers soundscape". Nothing when the file could
    // not be written: the list and the active item stay as they were, so the save can be tried again
    // without leaving a copy behind.
    std::optional<PlaylistItem> saveMix(const QList<MixLayer>& layers, const QString& name,
                                        const QString& subtitle, int icon);
    // For QML: each layer a map with "id", "volume" and "position" (a point). Returns the new mix's id, or
    // an empty text when it could not be written.
    Q_INVOKABLE QString saveMix(const QVariantList& layers, const QString& name, const QString& subtitle,
                                int icon);
    Q_INVOKABLE void deleteMix(const QString& id);

    MixLinkViewModel* links() { return &m_links; }

    // Every saved mix into a file of the person's choice; what came of it, for the person to read.
    Q_INVOKABLE QString backUpMixes(const QUrl& file);
    // The mixes of such a file that are not here yet join the saved mixes (see mixBackup::merge); what
    // was added, for the person to read.
    Q_INVOKABLE QString restoreMixes(const QUrl& file);

public Q_SLOTS:
    // The language changed: category titles read differently now.
    void retranslate();

Q_SIGNALS:
    // Once per operation that changed anything, for views that rebuild whole.
    void changed();
    void selectedCategoryChanged();
    void searchQueryChanged();
    // Also when the home view model changed the mix.
    void activePlaylistIdChanged();
    void savedMixesChanged();
    void categoriesChanged();

private:
    // Runs once. Saves and deletes run it first when they come before it: writing before the first
    // read would replace the file with a list that lacks the stored mixes.
    void loadUserMixes();
    void refreshPlaylists();
    const PlaylistItem* findItem(const QString& id) const;
    // The home view model's id once linked, until then this screen's own.
    ActiveMixId& activeMix() const;

    PlaylistStorageService m_storage;
    Clock m_clock;
    QList<PlaylistItem> m_curatedPresets;
    QList<PlaylistItem> m_userMixes;
    PresetCategory m_selectedCategory = PresetCategory::all;
    QString m_searchQuery;
    mutable ActiveMixId m_ownActiveMix; // mutable: read through the same accessor that writes it
    QPointer<HomeViewModel> m_home;
    bool m_loaded = false;
    PlaylistListModel m_playlists;
    MixLinkViewModel m_links{this};
};

} // namespace tavrin
