/*
 * Maps each SoundCategory to one row of a fixed table holding its id, its English title and short
 * label, and its icon, and derives every lookup from that row. The English texts are marked with
 * QT_TRANSLATE_NOOP under the "SoundCategory" context, so title and shortLabel can translate them
 * at run time with the same context, while the english functions return them as written. withId
 * and fromId map text back to a category: the first only on an exact id, the second leniently and
 * never failing.
 */
#include "mix/catalog/sound_category.h"

#include <QCoreApplication>

#include <algorithm>

namespace tavrin::soundCategory {
namespace {

// One table row. The plain character pointers into string literals let the table be constexpr.
struct CategoryInfo {
    const char* id;
    const char* title;
    const char* shortLabel;
    int icon;
};

// Indexed by SoundCategory. The id doubles as the enumeration value's name.
constexpr std::array<CategoryInfo, 10> kInfo = {{
    {"animals", QT_TRANSLATE_NOOP("SoundCategory", "Animals & Wildlife"),
     QT_TRANSLATE_NOOP("SoundCategory", "Animals"), 61433},
    {"nature", QT_TRANSLATE_NOOP("SoundCategory", "Nature & Elements"),
     QT_TRANSLATE_NOOP("SoundCategory", "Nature"), 60432},
    {"rain", QT_TRANSLATE_NOOP("SoundCategory", "Rain & Thunder"), QT_TRANSLATE_NOOP("SoundCategory", "Rain"),
     60018},
    {"places", QT_TRANSLATE_NOOP("SoundCategory", "Places & Ambience"),
     QT_TRANSLATE_NOOP("SoundCategory", "Places"), 59983},
    {"transport", QT_TRANSLATE_NOOP("SoundCategory", "Travel & Transport"),
     QT_TRANSLATE_NOOP("SoundCategory", "Transport"), 60822},
    {"urban", QT_TRANSLATE_NOOP("SoundCategory", "Urban & City"), QT_TRANSLATE_NOOP("SoundCategory", "Urban"),
     60473},
    {"things", QT_TRANSLATE_NOOP("SoundCategory", "Things & ASMR"),
     QT_TRANSLATE_NOOP("SoundCategory", "Things"), 63191},
    {"noise", QT_TRANSLATE_NOOP("SoundCategory", "Noise Blockers"),
     QT_TRANSLATE_NOOP("SoundCategory", "Noise"), 60628},
    {"binaural", QT_TRANSLATE_NOOP("SoundCategory", "Brainwaves & Binaural"),
     QT_TRANSLATE_NOOP("SoundCategory", "Binaural"), 62879},
    {"own", QT_TRANSLATE_NOOP("SoundCategory", "My Sounds"), QT_TRANSLATE_NOOP("SoundCategory", "My Sounds"),
     60156},
}};

// std::array::at throws std::out_of_range for a value past the ten rows instead of reading beyond
// the table. The rows must stay in the enumeration's declaration order, because the value is the
// index.
const CategoryInfo& info(SoundCategory category) {
    return kInfo.at(static_cast<size_t>(category));
}

} // namespace

QString id(SoundCategory category) {
    return QString::fromLatin1(info(category).id);
}

QString englishTitle(SoundCategory category) {
    return QString::fromUtf8(info(category).title);
}

QString englishShortLabel(SoundCategory category) {
    return QString::fromUtf8(info(category).shortLabel);
}

QString title(SoundCategory category) {
    return QCoreApplication::translate("SoundCategory", info(category).title);
}

QString shortLabel(SoundCategory category) {
    return QCoreApplication::translate("SoundCategory", info(category).shortLabel);
}

int icon(SoundCategory category) {
    return info(category).icon;
}

// Compares case-sensitively against every id, "own" included: "Rain" or " rain" give none, "rain"
// gives rain and "own" gives own.
std::optional<SoundCategory> withId(QStringView id) {
    const auto found =
        std::find_if(kSoundCategories.cbegin(), kSoundCategories.cend(),
                     [id](SoundCategory category) { return soundCategory::id(category) == id; });
    return found == kSoundCategories.cend() ? std::nullopt : std::optional(*found);
}

SoundCategory fromId(QStringView text) {
    // For example " Rain\n" becomes "rain" and so matches rain.
    const QString key = text.trimmed().toString().toLower();
    for (SoundCategory category : kSoundCategories) {
        // The own category is skipped, so a manifest key "own" falls through to the nature
        // fallback like any unknown key.
        if (key == id(category) && category != SoundCategory::own)
            return category;
    }
    if (key == u"brainwaves")
        return SoundCategory::binaural;
    if (key == u"asmr")
        return SoundCategory::things;
    // Reached for any key that is neither an id nor one of the two aliases, the empty key
    // included.
    return SoundCategory::nature;
}

} // namespace tavrin::soundCategory
