#pragma once

#include "mix/catalog/preset_category.h"
#include "mix/saved/iso_date_time.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

namespace tavrin {

// A curated preset of the playlists screen or a mix the user saved. Treated as immutable: changes
// make a new item.
struct PlaylistItem {
    // Per sound id, in the order the item was made or read; kept ordered so a saved file keeps its order.
    using Volumes = QList<QPair<QString, double>>;
    using Positions = QList<QPair<QString, QPointF>>;
    // The sounds that come and go, with their frequency; the others play throughout.
    using Frequencies = QList<QPair<QString, double>>;

    // The glyphs a playlist item may carry (Tabler Icons code points); the first 16 are offered when
    // saving a mix.
    static constexpr std::array<int, 20> kKnownIcons = {59962, 63191, 60647, 62746, 61198, 59961, 60460,
                                                        60628, 60432, 60020, 60094, 60802, 60093, 62879,
                                                        62006, 60752, 60822, 60023, 59960, 60751};
    static constexpr int kDefaultIcon = 59962;
    // Far beyond what a person types or the catalogue holds; a file past them is not one this app wrote.
    static constexpr std::size_t kMaxTextBytes = 10000;
    static constexpr std::size_t kMaxLayers = 1000;
    static inline const QString kIconFontFamily = u"tabler-icons"_qs;

    QString id;
    QString name;
    QString subtitle;
    PresetCategory category = PresetCategory::myMixes;
    int icon = kDefaultIcon;
    QStringList biomeIds;
    Volumes volumes;
    Positions positions;
    Frequencies sometimes;
    bool isCustom = false;
    std::optional<Timestamp> createdAt;

    // The 17 curated presets, in their fixed order; a new list on every call.
    static QList<PlaylistItem> defaultCuratedPresets();

    // The known icon with this code point, or the default icon.
    static int iconFromCodePoint(qint64 codePoint);

    // One element of the saved-mix file, keys in their fixed order.
    nlohmann::ordered_json toJson() const;
    // Lenient where a default makes sense; throws std::runtime_error on a value of the wrong JSON type
    // where a type is required, on a text longer than kMaxTextBytes and on more than kMaxLayers layers,
    // so the caller can leave the element out rather than take part of it.
    static PlaylistItem fromJson(const nlohmann::ordered_json& json);

    bool operator==(const PlaylistItem& other) const = default;
};

} // namespace tavrin
