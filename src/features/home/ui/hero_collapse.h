#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The desktop hero header as the page scrolls: it shrinks from 236 to 74 pixels over the first 162
// pixels of scrolling, easing its card's corners, insets, border and shadow, while the full card fades
// out and moves up and the one-line bar fades in and settles down.
namespace heroCollapse {

inline constexpr qreal kMaxExtent = 236;
inline constexpr qreal kMinExtent = 74;
inline constexpr qreal kRange = kMaxExtent - kMinExtent;
// A layer fainter than this lets the pointer through.
inline constexpr qreal kInputOpacity = 0.4;
inline constexpr qreal kBottomInset = 6;

struct State {
    qreal progress = 0;  // p: the share of the collapse scrolled
    qreal eased = 0;     // e: p on the ease-in-out curve
    qreal crossFade = 0; // q: 0 while only the full card shows, 1 once only the bar does
    qreal extent = kMaxExtent;
    qreal topInset = 18;
    qreal cornerRadius = 24;
    bool accentBorder = false; // else the faint border
    bool raisedShadow = false; // else the soft shadow
    qreal expandedOpacity = 1;
    qreal expandedShift = 0; // upwards
    bool expandedShown = true;
    bool expandedTakesInput = true;
    qreal collapsedOpacity = 0;
    qreal collapsedShift = 8; // downwards
    bool collapsedShown = false;
    bool collapsedTakesInput = false;
};

// shrinkOffset: how far the header has been pushed in, 0 when fully expanded.
State at(qreal shrinkOffset);

} // namespace heroCollapse

class HeroCollapse : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal shrinkOffset READ shrinkOffset WRITE setShrinkOffset NOTIFY shrinkOffsetChanged)
    Q_PROPERTY(qreal extent READ extent NOTIFY extentChanged)
    Q_PROPERTY(qreal topInset READ topInset NOTIFY topInsetChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY cornerRadiusChanged)
    Q_PROPERTY(bool accentBorder READ accentBorder NOTIFY accentBorderChanged)
    Q_PROPERTY(bool raisedShadow READ raisedShadow NOTIFY raisedShadowChanged)
    Q_PROPERTY(qreal expandedOpacity READ expandedOpacity NOTIFY expandedOpacityChanged)
    Q_PROPERTY(qreal expandedShift READ expandedShift NOTIFY expandedShiftChanged)
    Q_PROPERTY(bool expandedShown READ expandedShown NOTIFY expandedShownChanged)
    Q_PROPERTY(bool expandedTakesInput READ expandedTakesInput NOTIFY expandedTakesInputChanged)
    Q_PROPERTY(qreal collapsedOpacity READ collapsedOpacity NOTIFY collapsedOpacityChanged)
    Q_PROPERTY(qreal collapsedShift READ collapsedShift NOTIFY collapsedShiftChanged)
    Q_PROPERTY(bool collapsedShown READ collapsedShown NOTIFY collapsedShownChanged)
    Q_PROPERTY(bool collapsedTakesInput READ collapsedTakesInput NOTIFY collapsedTakesInputChanged)
    Q_PROPERTY(qreal bottomInset READ bottomInset CONSTANT)
    Q_PROPERTY(qreal maxExtent READ maxExtent CONSTANT)

public:
    using QObject::QObject;

    qreal shrinkOffset() const { return m_shrinkOffset; }
    void setShrinkOffset(qreal offset);

    qreal extent() const { return m_state.extent; }
    qreal topInset() const { return m_state.topInset; }
    qreal cornerRadius() const { return m_state.cornerRadius; }
    bool accentBorder() const { return m_state.accentBorder; }
    bool raisedShadow() const { return m_state.raisedShadow; }
    qreal expandedOpacity() const { return m_state.expandedOpacity; }
    qreal expandedShift() const { return m_state.expandedShift; }
    bool expandedShown() const { return m_state.expandedShown; }
    bool expandedTakesInput() const { return m_state.expandedTakesInput; }
    qreal collapsedOpacity() const { return m_state.collapsedOpacity; }
    qreal collapsedShift() const { return m_state.collapsedShift; }
    bool collapsedShown() const { return m_state.collapsedShown; }
    bool collapsedTakesInput() const { return m_state.collapsedTakesInput; }
    qreal bottomInset() const { return heroCollapse::kBottomInset; }
    qreal maxExtent() const { return heroCollapse::kMaxExtent; }

Q_SIGNALS:
    void shrinkOffsetChanged();
    void extentChanged();
    void topInsetChanged();
    void cornerRadiusChanged();
    void accentBorderChanged();
    void raisedShadowChanged();
    void expandedOpacityChanged();
    void expandedShiftChanged();
    void expandedShownChanged();
    void expandedTakesInputChanged();
    void collapsedOpacityChanged();
    void collapsedShiftChanged();
    void collapsedShownChanged();
    void collapsedTakesInputChanged();

private:
    qreal m_shrinkOffset = 0;
    heroCollapse::State m_state;
};

} // namespace tavrin
