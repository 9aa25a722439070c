#include "core/widgets/reveal_scroll.h"

#include <algorithm>

namespace tavrin::revealScroll {

qreal offsetFor(qreal offset, qreal viewSize, qreal itemStart, qreal itemEnd, qreal margin,
                qreal contentSize) {
    qreal wanted = offset;
    if (itemEnd + margin > offset + viewSize)
        wanted = itemEnd + margin - viewSize;
    // An item wider than the view shows its start.
    if (itemStart - margin < wanted)
        wanted = itemStart - margin;
    return std::clamp(wanted, qreal(0), std::max(qreal(0), contentSize - viewSize));
}

} // namespace tavrin::revealScroll
