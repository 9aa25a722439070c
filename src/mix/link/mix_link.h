#pragma once

#include "mix/mix_state.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace tavrin {

// A mix with the name it goes by, as a link carries it.
struct SharedMix {
    QString name;
    MixState mix;

    bool operator==(const SharedMix&) const = default;
};

// A mix as a short text to paste or to open from the desktop: "tavrin:1/" and the base64url of a compact
// text, one line for the master volume, one for the name, one per layer. Values travel in thousandths.
//
// A link comes from anyone: it is bounded before anything else, read in one pass, every value held to
// its range, sounds the catalogue lacks skipped and counted, and nothing but a mix comes out of it.
class MixLink {
public:
    static inline const QString kScheme = u"tavrin"_qs;
    static constexpr int kVersion = 1;
    static constexpr qsizetype kMaxLinkBytes = 2048;
    static constexpr qsizetype kMaxNameLength = 80;

    enum class Refusal { none, tooLong, notALink, newerVersion, damaged, noSounds };

    struct Decoded {
        std::optional<SharedMix> mix; // none: refused for the reason given
        Refusal refusal = Refusal::none;
        int skippedSounds = 0; // layers left out: a sound the catalogue lacks, or a layer that cannot be read
    };

    using SoundCheck = std::function<bool(const QString& id)>;

    // The link for the mix; none when it has no layer or would be longer than kMaxLinkBytes.
    static std::optional<QString> encode(const SharedMix& shared);
    // isKnownSound: whether the catalogue has a sound of that id; others are skipped.
    static Decoded decode(QStringView link, const SoundCheck& isKnownSound);
    // Whether the text is meant as one of these links (its scheme), whatever else it holds.
    static bool hasScheme(QStringView text);
};

} // namespace tavrin
