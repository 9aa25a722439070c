/*
 * Converts saved mixes between PlaylistItem and nlohmann::ordered_json, and builds the curated
 * presets. fromJson requires only a string id. Other members fall back to defaults when missing or
 * null. Depending on the member, a wrong type either throws through reject, which rejects the
 * whole item, or is replaced by a default. An oversized text or list always throws. toJson writes
 * every field in a fixed key order, adding sometimes only when it holds entries.
 */
#include "mix/saved/playlist_item.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void reject(const char* key, const std::string& expected) {
    // The message names the key and the rule, for example "name" must be a string.
    throw std::runtime_error(std::string("\"") + key + "\" must be " + expected);
}

// A text of the member `key`.
QString toQString(const std::string& text, const char* key) {
    // Measured in UTF-8 bytes before conversion, so the limit bounds the memory spent on the text.
    if (text.size() > PlaylistItem::kMaxTextBytes)
        reject(key, "at most " + std::to_string(PlaylistItem::kMaxTextBytes) + " bytes long");
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void checkLayerCount(const Json& value, const char* key) {
    // Counts the elements of an array and the members of an object alike.
    if (value.size() > PlaylistItem::kMaxLayers)
        reject(key, "at most " + std::to_string(PlaylistItem::kMaxLayers) + " entries long");
}

// The member, or nothing when it is missing or null.
const Json* member(const Json& object, const char* key) {
    const auto it = object.find(key);
    // A null counts as missing, so an explicit null gets the same fallback as an absent key.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

QString textOr(const Json& object, const char* key, const QString& fallback) {
    const Json* value = member(object, key);
    if (!value)
        return fallback;
    // A present value of the wrong type throws rather than falling back.
    if (!value->is_string())
        reject(key, "a string");
    return toQString(value->get_ref<const std::string&>(), key);
}

// Strings as they are, anything else as its JSON text.
QString textForm(const Json& value, const char* key) {
    // A number such as 7 becomes "7", so a non-string sound id is kept as text instead of
    // rejecting the mix.
    return value.is_string() ? toQString(value.get_ref<const std::string&>(), key)
                             : toQString(value.dump(), key);
}

int iconOf(const Json& object) {
    const Json* value = member(object, "iconCodePoint");
    if (!value)
        return PlaylistItem::kDefaultIcon;
    // A fraction or a text throws; an integer that is not a known icon falls back below instead.
    if (!value->is_number_integer())
        reject("iconCodePoint", "an integer");
    // Values beyond 64-bit range cannot be a known icon.
    if (value->is_number_unsigned() && value->get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        return PlaylistItem::kDefaultIcon;
    // Looked up among kKnownIcons, so any other integer yields kDefaultIcon.
    return PlaylistItem::iconFromCodePoint(value->get<qint64>());
}

QStringList biomeIdsOf(const Json& object) {
    const Json* value = member(object, "biomeIds");
    if (!value)
        return {};
    if (!value->is_array())
        reject("biomeIds", "an array");
    checkLayerCount(*value, "biomeIds");
    QStringList ids;
    for (const Json& element : *value)
        ids.append(textForm(element, "biomeIds"));
    return ids;
}

// A number per sound id (volumes, frequencies); entries that are not numbers are left out.
QList<QPair<QString, double>> numbersOf(const Json& object, const char* key) {
    QList<QPair<QString, double>> numbers;
    const Json* value = member(object, key);
    // Unlike biomeIds, a member of the wrong type yields an empty list instead of throwing.
    if (!value || !value->is_object())
        return numbers;
    checkLayerCount(*value, key);
    // ordered_json keeps the file's order of members, so the list follows it.
    for (const auto& [id, number] : value->items()) {
        if (number.is_number())
            numbers.append({toQString(id, key), number.get<double>()});
    }
    return numbers;
}

PlaylistItem::Positions positionsOf(const Json& object) {
    PlaylistItem::Positions positions;
    const Json* value = member(object, "positions");
    if (!value || !value->is_object())
        return positions;
    checkLayerCount(*value, "positions");
    for (const auto& [id, point] : value->items()) {
        if (!point.is_object())
            continue;
        const Json* dx = member(point, "dx");
        const Json* dy = member(point, "dy");
        // Entries that are not objects, or that lack dx or dy, are skipped; a dx or dy that is
        // present but is not a number throws below.
        if (!dx || !dy)
            continue;
        if (!dx->is_number())
            reject("dx", "a number");
        if (!dy->is_number())
            reject("dy", "a number");
        positions.append({toQString(id, "positions"), QPointF(dx->get<double>(), dy->get<double>())});
    }
    return positions;
}

bool isCustomOf(const Json& object) {
    const Json* value = member(object, "isCustom");
    // A mix without the flag reads as custom.
    if (!value)
        return true;
    if (!value->is_boolean())
        reject("isCustom", "a boolean");
    return value->get<bool>();
}

std::optional<Timestamp> createdAtOf(const Json& object) {
    const Json* value = member(object, "createdAt");
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        reject("createdAt", "a string");
    // A text that does not parse as a date leaves the time empty rather than rejecting the mix.
    return isoDateTime::parse(toQString(value->get_ref<const std::string&>(), "createdAt"));
}

PresetCategory categoryOf(const Json& object) {
    const Json* value = member(object, "category");
    // Unknown names and non-strings both fall back to myMixes without throwing.
    if (!value || !value->is_string())
        return PresetCategory::myMixes;
    return presetCategory::fromName(toQString(value->get_ref<const std::string&>(), "category"))
        .value_or(PresetCategory::myMixes);
}

PlaylistItem curated(const char* id, const char* name, const char* subtitle, PresetCategory category,
                     int icon, PlaylistItem::Volumes volumes) {
    PlaylistItem item;
    item.id = QString::fromUtf8(id);
    item.name = QString::fromUtf8(name);
    item.subtitle = QString::fromUtf8(subtitle);
    item.category = category;
    item.icon = icon;
    for (const auto& [soundId, volume] : volumes)
        item.biomeIds.append(soundId);
    item.volumes = std::move(volumes);
    return item;
}

} // namespace

// Seventeen presets of three sounds each, grouped by category: four sleep, three focus, three
// study, four relax and three reflection.
QList<PlaylistItem> PlaylistItem::defaultCuratedPresets() {
    using C = PresetCategory;
    return {
        curated("deep-slumber", "Deep Slumber", "Delta Waves + Brown Noise + Distant Rain", C::sleep, 60647,
                {{u"binaural-delta"_qs, 0.65}, {u"brown-noise"_qs, 0.55}, {u"light-rain"_qs, 0.35}}),
        curated("night-cabin-rain", "Night Cabin Rain", "Campfire + Rain on Window + Crickets", C::sleep,
                60460, {{u"campfire"_qs, 0.5}, {u"rain-on-window"_qs, 0.65}, {u"crickets"_qs, 0.3}}),
        curated("ocean-lullaby", "Ocean Lullaby", "Gentle Waves + Night Village + Soft Wind", C::sleep, 60628,
                {{u"waves"_qs, 0.6}, {u"night-village"_qs, 0.4}, {u"wind"_qs, 0.3}}),
        curated("sleep-train-journey", "Sleep Train Drift", "Inside a Train + Soft Rain + White Noise",
                C::sleep, 60822,
                {{u"inside-a-train"_qs, 0.55}, {u"heavy-rain"_qs, 0.45}, {u"white-noise"_qs, 0.3}}),
        curated("alpha-deep-flow", "Alpha Deep Flow", "Alpha Beats + Pink Noise + Ceiling Fan", C::focus,
                62746, {{u"binaural-alpha"_qs, 0.6}, {u"pink-noise"_qs, 0.5}, {u"ceiling-fan"_qs, 0.35}}),
        curated("coding-monk", "Late Night Coding", "Mechanical Keyboard + Brown Noise + Heavy Rain",
                C::focus, 60023,
                {{u"keyboard"_qs, 0.45}, {u"brown-noise"_qs, 0.55}, {u"heavy-rain"_qs, 0.5}}),
        curated("gamma-high-intensity", "Gamma Hyper-Focus", "Gamma Waves + White Noise + Droplets", C::focus,
                59960, {{u"binaural-gamma"_qs, 0.65}, {u"white-noise"_qs, 0.4}, {u"droplets"_qs, 0.35}}),
        curated("quiet-library-study", "Quiet Library", "Old Library + Ticking Clock + Paper Turning",
                C::study, 59961, {{u"library"_qs, 0.55}, {u"clock"_qs, 0.3}, {u"paper"_qs, 0.4}}),
        curated("rainy-coffee-corner", "Rainy Cafe Corner",
                "Coffeehouse Ambience + Rain on Window + Typewriter", C::study, 61198,
                {{u"cafe"_qs, 0.5}, {u"rain-on-window"_qs, 0.6}, {u"typewriter"_qs, 0.35}}),
        curated("autumn-campus", "Autumn Campus", "Walk on Leaves + Wind in Trees + Birds", C::study, 60751,
                {{u"walk-on-leaves"_qs, 0.4}, {u"wind-in-trees"_qs, 0.5}, {u"birds"_qs, 0.45}}),
        curated("coastal-breeze", "Coastal Breeze", "Ocean Waves + Gentle Wind + Seagulls", C::relax, 62006,
                {{u"waves"_qs, 0.65}, {u"wind"_qs, 0.4}, {u"seagulls"_qs, 0.35}}),
        curated("forest-creek-retreat", "Forest Creek Retreat", "Flowing River + Birds + Wind in Trees",
                C::relax, 60432, {{u"river"_qs, 0.6}, {u"birds"_qs, 0.45}, {u"wind-in-trees"_qs, 0.4}}),
        curated("mountain-shelter", "Mountain Storm Shelter", "Howling Wind + Distant Thunder + Rain on Tent",
                C::relax, 60020,
                {{u"howling-wind"_qs, 0.5}, {u"thunder"_qs, 0.55}, {u"rain-on-tent"_qs, 0.65}}),
        curated("purring-hearth", "Cat Purring by Hearth", "Cat Purring + Campfire + Vinyl Effect", C::relax,
                60094, {{u"cat-purring"_qs, 0.6}, {u"campfire"_qs, 0.5}, {u"vinyl-effect"_qs, 0.35}}),
        curated("zen-temple-sanctuary", "Zen Temple Sanctuary", "Ancient Temple + Singing Bowl + Wind Chimes",
                C::reflection, 63191,
                {{u"temple"_qs, 0.5}, {u"singing-bowl"_qs, 0.65}, {u"wind-chimes"_qs, 0.45}}),
        curated("theta-meditation", "Theta Astral Meditation", "Theta Binaural + Brown Noise + Droplets",
                C::reflection, 62879,
                {{u"binaural-theta"_qs, 0.6}, {u"brown-noise"_qs, 0.45}, {u"droplets"_qs, 0.4}}),
        curated("underwater-tranquility", "Deep Oceanic Void", "Underwater Realm + Whale Calls + Bubbles",
                C::reflection, 60802, {{u"underwater"_qs, 0.6}, {u"whale"_qs, 0.5}, {u"bubbles"_qs, 0.35}}),
    };
}

int PlaylistItem::iconFromCodePoint(qint64 codePoint) {
    // Linear search; a known code point is returned unchanged.
    const auto known = std::find(kKnownIcons.begin(), kKnownIcons.end(), codePoint);
    return known == kKnownIcons.end() ? kDefaultIcon : *known;
}

// The keys appear in the order they are inserted below, since ordered_json keeps insertion order.
nlohmann::ordered_json PlaylistItem::toJson() const {
    const auto numberObject = [](const QList<QPair<QString, double>>& numbers) {
        Json object = Json::object();
        for (const auto& [soundId, number] : numbers)
            object[soundId.toStdString()] = number;
        return object;
    };
    Json positionObject = Json::object();
    for (const auto& [soundId, point] : positions)
        positionObject[soundId.toStdString()] = Json{{"dx", point.x()}, {"dy", point.y()}};
    Json ids = Json::array();
    for (const QString& soundId : biomeIds)
        ids.push_back(soundId.toStdString());

    Json json = Json::object();
    json["id"] = id.toStdString();
    json["name"] = name.toStdString();
    json["subtitle"] = subtitle.toStdString();
    json["category"] = presetCategory::name(category).toStdString();
    // Written as the code point itself and read back through iconOf, so a value that is not a
    // known icon returns as kDefaultIcon.
    json["iconCodePoint"] = icon;
    json["iconFontFamily"] = kIconFontFamily.toStdString();
    // The icon font is compiled into the app, not taken from a package.
    json["iconFontPackage"] = nullptr;
    json["biomeIds"] = std::move(ids);
    json["volumes"] = numberObject(volumes);
    json["positions"] = std::move(positionObject);
    // Only where a sound comes and goes: a mix without any reads the same as before.
    if (!sometimes.isEmpty())
        json["sometimes"] = numberObject(sometimes);
    json["isCustom"] = isCustom;
    // A missing save time is written as null, which createdAtOf reads back as none; otherwise it
    // is local time from formatLocal.
    json["createdAt"] = createdAt ? Json(isoDateTime::formatLocal(*createdAt).toStdString()) : Json(nullptr);
    return json;
}

// Only a non-object input or a missing or non-string id throws here; every other member follows
// the rule of its helper.
PlaylistItem PlaylistItem::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object())
        throw std::runtime_error("a saved mix must be a JSON object");
    const Json* id = member(json, "id");
    if (!id || !id->is_string())
        reject("id", "a string");

    PlaylistItem item;
    item.id = toQString(id->get_ref<const std::string&>(), "id");
    // These defaults apply when the member is missing or null.
    item.name = textOr(json, "name", u"Custom Mix"_qs);
    item.subtitle = textOr(json, "subtitle", u"Saved Mix"_qs);
    item.category = categoryOf(json);
    item.icon = iconOf(json);
    item.biomeIds = biomeIdsOf(json);
    item.volumes = numbersOf(json, "volumes");
    item.positions = positionsOf(json);
    // A missing sometimes reads as empty, matching toJson, which leaves the key out for such a
    // mix.
    item.sometimes = numbersOf(json, "sometimes");
    item.isCustom = isCustomOf(json);
    item.createdAt = createdAtOf(json);
    return item;
}

} // namespace tavrin
