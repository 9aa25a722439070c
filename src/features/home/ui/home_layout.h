#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// The home view's layout rules: which layout a width gets, when the active-mix panel fits and when the
// mobile dock shows.
namespace homeLayout {

inline constexpr qreal kDesktopMinWidth = 900;
inline constexpr qreal kPanelMinWidth = 1100;
inline constexpr qreal kMobileMaxWidth = 600;
// On the Atmosphere workspace the dock waits until the hero has scrolled away.
inline constexpr qreal kDockRevealOffset = 220;

bool isDesktop(qreal width);
// Only inside the desktop layout.
bool showsActiveMixPanel(qreal width);
// The mobile body: the whole width up to the cap.
qreal mobileBodyWidth(qreal width);
// mode: a StageMode value.
bool isDockShown(int mode, qreal scrollOffset);

} // namespace homeLayout

class HomeLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static HomeLayout* create(QQmlEngine*, QJSEngine*) { return new HomeLayout; }

    Q_INVOKABLE bool isDesktop(qreal width) const { return homeLayout::isDesktop(width); }
    Q_INVOKABLE bool showsActiveMixPanel(qreal width) const { return homeLayout::showsActiveMixPanel(width); }
    Q_INVOKABLE qreal mobileBodyWidth(qreal width) const { return homeLayout::mobileBodyWidth(width); }
    Q_INVOKABLE bool isDockShown(int mode, qreal scrollOffset) const {
        return homeLayout::isDockShown(mode, scrollOffset);
    }

private:
    HomeLayout() = default;
};

} // namespace tavrin
