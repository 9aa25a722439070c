/*
 * Holds the curated presets and the person's saved mixes, and serves them to the screens through a
 * PlaylistListModel filtered by category and search text. Saved mixes are read lazily: the
 * constructor queues loadUserMixes, and every operation that reads or writes them calls it first,
 * so the file is read once before any change. Saving, deleting, backing up and restoring go
 * through the storage service; applying hands the mix to the home view model. The active mix id
 * lives in the home's ActiveMixId when a home is set, else in a local one, and
 * activePlaylistIdChanged follows whichever is in use.
 */
#include "mix/playlist_view_model.h"

#include "mix/home_view_model.h"
#include "mix/saved/mix_backup.h"

#include <QCoreApplication>
#include <QDebug>
#include <QVariantMap>

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

QString translated(const char* source) {
    return QCoreApplication::translate("PlaylistViewModel", source);
}

} // namespace

Timestamp PlaylistViewModel::systemNow() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

PlaylistViewModel::PlaylistViewModel(PlaylistStorageService storage, Clock clock, QObject* parent)
    : QObject(parent)
    , m_storage(std::move(storage))
    , m_clock(std::move(clock))
    , m_curatedPresets(PlaylistItem::defaultCuratedPresets())
    , m_playlists(this) {
    // Until the queued load runs after construction, the list holds only the curated presets.
    m_playlists.setItems(filteredPlaylists());
    // setHomeViewModel moves this connection to the home's ActiveMixId when one is set.
    connect(&m_ownActiveMix, &ActiveMixId::changed, this, &PlaylistViewModel::activePlaylistIdChanged);
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the queued call owns and frees its slot object
    QMetaObject::invokeMethod(this, &PlaylistViewModel::loadUserMixes, Qt::QueuedConnection);
}

QList<PlaylistItem> PlaylistViewModel::filteredPlaylists() const {
    QList<PlaylistItem> base;
    switch (m_selectedCategory) {
    case PresetCategory::all:
        // "All" lists saved mixes before the curated presets.
        base = m_userMixes + m_curatedPresets;
        break;
    case PresetCategory::myMixes:
        base = m_userMixes;
        break;
    // Any other category lists only the curated presets of that category.
    default:
        for (const PlaylistItem& preset : m_curatedPresets) {
            if (preset.category == m_selectedCategory)
                base.append(preset);
        }
    }

    const QString needle = m_searchQuery.trimmed();
    // A query of only whitespace means no filter.
    if (needle.isEmpty())
        return base;
    // Compared in place without lower-cased copies: the search runs on every keystroke, over every mix.
    const auto matches = [&needle](const QString& text) {
        return text.contains(needle, Qt::CaseInsensitive);
    };
    // Category titles are checked once per search instead of once per item. An item stays when the
    // text appears in its category's English title, its name or its subtitle, so a query matching
    // a title keeps every item of that category whatever its name.
    std::array<bool, kPresetCategories.size()> categoryMatches{};
    for (PresetCategory category : kPresetCategories)
        categoryMatches.at(std::size_t(category)) = matches(presetCategory::englishTitle(category));
    base.removeIf([&](const PlaylistItem& item) {
        return !categoryMatches.at(std::size_t(item.category)) && !matches(item.name) &&
               !matches(item.subtitle);
    });
    return base;
}

QString PlaylistViewModel::selectedCategoryName() const {
    return presetCategory::name(m_selectedCategory);
}

QVariantList PlaylistViewModel::categories() const {
    QVariantList list;
    for (PresetCategory category : kPresetCategories) {
        list.append(QVariantMap{{u"name"_qs, presetCategory::name(category)},
                                {u"title"_qs, presetCategory::title(category)},
                                {u"icon"_qs, presetCategory::icon(category)}});
    }
    return list;
}

QList<int> PlaylistViewModel::iconChoices() const {
    // Offers the first 16 known icons, so kKnownIcons needs at least 16 entries.
    return {PlaylistItem::kKnownIcons.begin(), PlaylistItem::kKnownIcons.begin() + 16};
}

void PlaylistViewModel::selectCategory(PresetCategory category) {
    // Reselecting the current category skips the refresh and the signals.
    if (category == m_selectedCategory)
        return;
    m_selectedCategory = category;
    refreshPlaylists();
    Q_EMIT selectedCategoryChanged();
    Q_EMIT changed();
}

void PlaylistViewModel::selectCategory(const QString& name) {
    const std::optional<PresetCategory> category = presetCategory::fromName(name);
    // Unknown names are logged and ignored.
    if (!category) {
        qDebug().noquote() << u"[PlaylistViewModel] Unknown category "_qs + name;
        return;
    }
    selectCategory(*category);
}

void PlaylistViewModel::setSearchQuery(const QString& query) {
    if (query == m_searchQuery)
        return;
    m_searchQuery = query;
    refreshPlaylists();
    Q_EMIT searchQueryChanged();
    Q_EMIT changed();
}

void PlaylistViewModel::setActivePlaylistId(const QString& id) {
    if (id == activePlaylistId())
        return;
    // activePlaylistIdChanged comes from the ActiveMixId's changed signal, not from here.
    activeMix().setId(id);
    Q_EMIT changed();
}

void PlaylistViewModel::setHomeViewModel(HomeViewModel* home) {
    // Disconnects whichever ActiveMixId was in use before the switch, so only one source drives
    // activePlaylistIdChanged, and emits it once when the switch alone changes the id.
    const QString before = activePlaylistId();
    activeMix().disconnect(this);
    m_home = home;
    m_links.setHomeViewModel(home);
    connect(&activeMix(), &ActiveMixId::changed, this, &PlaylistViewModel::activePlaylistIdChanged);
    if (activePlaylistId() != before)
        Q_EMIT activePlaylistIdChanged();
}

void PlaylistViewModel::applyMix(const QString& id) {
    const PlaylistItem* found = findItem(id);
    if (!found) {
        qDebug().noquote() << u"[PlaylistViewModel] Unknown mix "_qs + id;
        return;
    }
    const PlaylistItem item = *found; // the home's signals may reach code that changes the lists
    const QString before = activePlaylistId();
    if (m_home)
        m_home->loadPlaylistItem(item);
    // changed fires only when the id moved, but reapplying the mix in force still reloads it into
    // the home.
    activeMix().setMix(item.id, item.name, item.subtitle);
    if (activePlaylistId() != before)
        Q_EMIT changed();
}

std::optional<PlaylistItem> PlaylistViewModel::saveMix(const QList<MixLayer>& layers, const QString& name,
                                                       const QString& subtitle, int icon) {
    // Loading first makes the new mix join the full list; otherwise the later load would replace
    // the list and drop it from view.
    loadUserMixes();
    const Timestamp now = m_clock();
    PlaylistItem item;
    // The id is the clock in whole milliseconds: a time of 1700000000123 ms gives
    // "custom-1700000000123".
    item.id = u"custom-"_qs +
              QString::number(std::chrono::floor<std::chrono::milliseconds>(now).time_since_epoch().count());
    item.name = name.trimmed();
    if (item.name.isEmpty())
        item.name = u"Custom Sanctuary"_qs;
    item.subtitle = subtitle.trimmed();
    // With no subtitle, three layers give "3 layers soundscape".
    if (item.subtitle.isEmpty())
        item.subtitle = QString::number(layers.size()) + u" layers soundscape"_qs;
    item.category = PresetCategory::myMixes;
    item.icon = icon;
    for (const MixLayer& layer : layers) {
        item.biomeIds.append(layer.soundId);
        item.volumes.append({layer.soundId, layer.volume});
        item.positions.append({layer.soundId, layer.position});
        // The occasional setting is stored only for layers that have one.
        if (layer.sometimes)
            item.sometimes.append({layer.soundId, *layer.sometimes});
    }
    item.isCustom = true;
    item.createdAt = now;

    // A failed write is logged by the store. Showing the mix anyway would pass it off as saved, and a
    // second try would add a copy.
    if (!m_storage.saveCustomMix(item)) {
        m_storage.discardCustomMix(item.id);
        return std::nullopt;
    }
    m_userMixes.prepend(item);
    refreshPlaylists();
    // The mix on screen is the one just saved, and goes by its name.
    activeMix().setMix(item.id, item.name, item.subtitle);
    if (m_home)
        m_home->settleSavedMix();
    Q_EMIT savedMixesChanged();
    Q_EMIT changed();
    return item;
}

QString PlaylistViewModel::saveMix(const QVariantList& layers, const QString& name, const QString& subtitle,
                                   int icon) {
    QList<MixLayer> mixLayers;
    for (const QVariant& layer : layers) {
        const QVariantMap fields = layer.toMap();
        const QString soundId = fields.value(u"id"_qs).toString();
        // Layers without an id are skipped; a missing volume reads as 0.0 and a missing position
        // as (0, 0).
        if (soundId.isEmpty()) {
            qDebug().noquote() << u"[PlaylistViewModel] Skipped a layer without an id"_qs;
            continue;
        }
        const QVariant sometimes = fields.value(u"sometimes"_qs);
        mixLayers.append({soundId, fields.value(u"volume"_qs).toDouble(),
                          fields.value(u"position"_qs).toPointF(),
                          sometimes.isValid() ? std::optional(sometimes.toDouble()) : std::nullopt});
    }
    const std::optional<PlaylistItem> saved = saveMix(mixLayers, name, subtitle, icon);
    // An empty id tells QML the save failed.
    return saved ? saved->id : QString();
}

void PlaylistViewModel::deleteMix(const QString& id) {
    loadUserMixes();
    // The storage delete runs even when the id is not in memory.
    const qsizetype removed = m_userMixes.removeIf([&](const PlaylistItem& mix) { return mix.id == id; });
    // A failed write is logged by the store; the mix stays gone for this run.
    m_storage.deleteCustomMix(id);

    refreshPlaylists();
    // The active id is cleared when it named the deleted mix; the empty check keeps an empty id
    // from matching an empty active id.
    if (!id.isEmpty() && activePlaylistId() == id)
        activeMix().setId({});
    // savedMixesChanged only when a mix left the in-memory list; changed always.
    if (removed > 0)
        Q_EMIT savedMixesChanged();
    Q_EMIT changed();
}

QString PlaylistViewModel::backUpMixes(const QUrl& file) {
    loadUserMixes();
    QString error;
    // The whole saved list is written; the error text goes to the log and the person sees a
    // general line.
    if (!mixBackup::write(file.toLocalFile(), m_userMixes, &error)) {
        qDebug().noquote() << u"[PlaylistViewModel] Backup not written: "_qs + error;
        return translated("The backup could not be written.");
    }
    return m_userMixes.size() == 1 ? translated("Backed up 1 mix.")
                                   : translated("Backed up %1 mixes.").arg(m_userMixes.size());
}

QString PlaylistViewModel::restoreMixes(const QUrl& file) {
    loadUserMixes();
    QString error;
    const std::optional<QList<PlaylistItem>> incoming = mixBackup::read(file.toLocalFile(), &error);
    if (!incoming) {
        qDebug().noquote() << u"[PlaylistViewModel] Backup not read: "_qs + error;
        return translated("This file is not a backup of mixes.");
    }
    const Timestamp now = m_clock();
    // merge receives a clock-based id in the same "custom-" form saveMix uses.
    const mixBackup::Merged merged = mixBackup::merge(
        m_userMixes, *incoming,
        u"custom-"_qs +
            QString::number(std::chrono::floor<std::chrono::milliseconds>(now).time_since_epoch().count()));
    if (!merged.added.isEmpty()) {
        // When storage refuses the write, nothing joins the in-memory list and no counts are
        // reported.
        if (!m_storage.addCustomMixes(merged.added))
            return translated("The mixes could not be saved.");
        // Restored mixes go ahead of the existing ones, as a freshly saved mix does.
        m_userMixes = merged.added + m_userMixes;
        refreshPlaylists();
        Q_EMIT savedMixesChanged();
        Q_EMIT changed();
    }
    const qsizetype added = merged.added.size();
    // Two added and one already saved give "Added 2 mixes, 1 already there".
    QString addedText = added == 1 ? translated("Added 1 mix") : translated("Added %1 mixes").arg(added);
    if (merged.alreadyThere == 0)
        return addedText;
    return addedText + (merged.alreadyThere == 1 ? translated(", 1 already there")
                                                 : translated(", %1 already there").arg(merged.alreadyThere));
}

void PlaylistViewModel::retranslate() {
    m_playlists.retranslate();
    m_links.retranslate();
    Q_EMIT categoriesChanged();
}

void PlaylistViewModel::loadUserMixes() {
    // The flag is set before reading, so calls that arrive while the signals below are handled
    // return at once.
    if (m_loaded)
        return;
    m_loaded = true;
    // The screen shows the curated presets while the file is read.
    Q_EMIT changed();
    m_userMixes = m_storage.loadCustomMixes();
    refreshPlaylists();
    Q_EMIT savedMixesChanged();
    Q_EMIT changed();
}

void PlaylistViewModel::refreshPlaylists() {
    m_playlists.setItems(filteredPlaylists());
}

const PlaylistItem* PlaylistViewModel::findItem(const QString& id) const {
    // Saved mixes are searched before curated presets, so a saved mix sharing an id with a preset
    // wins.
    for (const QList<PlaylistItem>* items : {&m_userMixes, &m_curatedPresets}) {
        const auto found = std::find_if(items->cbegin(), items->cend(),
                                        [&id](const PlaylistItem& item) { return item.id == id; });
        if (found != items->cend())
            return &*found;
    }
    return nullptr;
}

ActiveMixId& PlaylistViewModel::activeMix() const {
    // Whichever ActiveMixId is in use: the home's when a home is set, else the local one.
    return m_home ? *m_home->activeMixId() : m_ownActiveMix;
}

} // namespace tavrin
