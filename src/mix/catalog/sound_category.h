#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace tavrin {

// The sound categories, in the order of the category filter and of every grouping: the catalogue's nine,
// then the person's own sounds, which no catalogue sound belongs to.
enum class SoundCategory { animals, nature, rain, places, transport, urban, things, noise, binaural, own };

inline constexpr std::array<SoundCategory, 10> kSoundCategories = {
    SoundCategory::animals,   SoundCategory::nature, SoundCategory::rain,   SoundCategory::places,
    SoundCategory::transport, SoundCategory::urban,  SoundCategory::things, SoundCategory::noise,
    SoundCategory::binaural,  SoundCategory::own};

namespace soundCategory {

// The category's segment in content-delivery paths, cache file names and manifest keys.
QString id(SoundCategory category);
// English texts, for places without a localization (log lines, notifications).
QString englishTitle(SoundCategory category);
QString englishShortLabel(SoundCategory category);
// Texts in the language in force.
QString title(SoundCategory category);
QString shortLabel(SoundCategory category);
// Tabler Icons code point.
int icon(SoundCategory category);

// The category whose id this is, exactly; none for any other text.
std::optional<SoundCategory> withId(QStringView id);
// The category for a manifest key: matched by id after trimming and lower-casing, with the aliases
// "brainwaves" and "asmr"; anything unknown lands in nature, and so does the own sounds' key.
SoundCategory fromId(QStringView text);

} // namespace soundCategory
} // namespace tavrin
