/*
 * Implements the home view's width and scroll thresholds as free functions, which the HomeLayout
 * singleton forwards to QML.
 */
#include "features/home/ui/home_layout.h"

#include "features/home/ui/stage_mode.h"

#include <algorithm>

namespace tavrin::homeLayout {

bool isDesktop(qreal width) {
    return width >= kDesktopMinWidth;
}

bool showsActiveMixPanel(qreal width) {
    return width >= kPanelMinWidth;
}

qreal mobileBodyWidth(qreal width) {
    return std::clamp(width, qreal(0), kMobileMaxWidth);
}

bool isDockShown(int mode, qreal scrollOffset) {
    // Only soundscapes waits, and it needs strictly more than 220 scrolled.
    return mode != static_cast<int>(StageMode::soundscapes) || scrollOffset > kDockRevealOffset;
}

} // namespace tavrin::homeLayout
