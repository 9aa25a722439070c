#include "mix/mix_undo.h"

#include <utility>

namespace tavrin {

void MixUndo::settle(const MixState& applied) {
    m_settled = applied;
}

bool MixUndo::keepBefore(const Kept& current) {
    // The master alone is no mix of one's own, and an apply leaves its level as it is; without layers
    // there is nothing to lose.
    const bool handMade = !current.mix.layers.isEmpty() && current.mix.layers != m_settled.layers;
    m_kept = handMade ? std::optional(current) : std::nullopt;
    return handMade;
}

std::optional<MixUndo::Kept> MixUndo::take() {
    return std::exchange(m_kept, std::nullopt);
}

} // namespace tavrin
