#pragma once

#include "mix/mix_state.h"

#include <QString>

#include <optional>

namespace tavrin {

// Keeps a mix the person built by hand from being lost to a preset, a saved mix or a random mix: before
// one of those replaces the mix, the mix is kept when it differs from the one last applied or saved, so
// that it can be brought back whole.
class MixUndo {
public:
    // A mix with the name it went by: what an undo brings back.
    struct Kept {
        MixState mix;
        QString originId;
        QString originName;
        QString originSubtitle;

        bool operator==(const Kept&) const = default;
    };

    // The mix as applied or saved: only changes made after this count as the person's own.
    void settle(const MixState& applied);
    // Before an apply replaces `current`: keeps it when its layers were changed since it settled, and
    // forgets any mix kept earlier otherwise, since an undo then would skip a mix. True when kept.
    bool keepBefore(const Kept& current);
    // The kept mix, once.
    std::optional<Kept> take();
    bool canUndo() const { return m_kept.has_value(); }

private:
    MixState m_settled;
    std::optional<Kept> m_kept;
};

} // namespace tavrin
