/*
 * Maps a button's variant, size and shape to the colours and geometry QML binds to. buttonLook and
 * buttonMetrics are plain functions. ButtonStyle holds the inputs, clamps enum values that arrive
 * from QML as ints, and recomputes every output whenever any input really changes. One
 * inputsChanged signal then notifies every property, inputs and outputs alike.
 */
#include "core/widgets/button_style.h"

#include "core/theme/palette.h"

#include <algorithm>

namespace tavrin {
namespace {

QColor argb(QRgb value) {
    return QColor::fromRgba(value);
}

QColor withAlpha(QRgb value, qreal alpha) {
    QColor color = argb(value);
    color.setAlphaF(alpha);
    return color;
}

using palette::kAccent;
using palette::kAccentTint;
constexpr QRgb kInk = 0xFF1E1E1E;
constexpr QRgb kHairline = 0xFFE0DFDA;
constexpr QRgb kDanger = 0xFFE54D2E;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr qreal kIconButtonSide = 38;

} // namespace

ButtonLook buttonLook(ButtonVariant::Value variant) {
    // The badge defaults to accent on tint; only the default style replaces it, with translucent
    // white on the accent fill.
    ButtonLook look;
    look.border = Qt::transparent;
    look.badgeFill = argb(kAccentTint);
    look.badgeText = argb(kAccent);
    switch (variant) {
    case ButtonVariant::DefaultStyle:
        look.fill = argb(kAccent);
        look.shadow = ShadowSet::AccentGlow;
        look.content = argb(kWhite);
        look.badgeFill = withAlpha(kWhite, 0.25);
        look.badgeText = argb(kWhite);
        break;
    case ButtonVariant::Secondary:
        look.fill = withAlpha(kAccentTint, 0.45);
        look.border = withAlpha(kAccent, 0.6);
        look.borderWidth = 1;
        look.shadow = ShadowSet::Secondary;
        look.content = argb(kAccent);
        break;
    case ButtonVariant::Outline:
        look.fill = argb(kWhite);
        look.border = argb(kHairline);
        look.borderWidth = 1;
        look.shadow = ShadowSet::Outline;
        look.content = argb(kInk);
        break;
    case ButtonVariant::Ghost:
        look.fill = Qt::transparent;
        look.content = argb(kInk);
        break;
    case ButtonVariant::Destructive:
        look.fill = argb(kDanger);
        look.shadow = ShadowSet::Destructive;
        look.content = argb(kWhite);
        break;
    }
    return look;
}

bool isIconOnly(ButtonSize::Value size, bool hasIcon, bool hasLabel, bool hasChild) {
    return size == ButtonSize::Icon || (hasIcon && !hasLabel && !hasChild);
}

ButtonMetrics buttonMetrics(ButtonSize::Value size, ButtonShape::Value shape, bool iconOnly,
                            const QSizeF& customSize) {
    ButtonMetrics metrics;
    switch (size) {
    case ButtonSize::Xs:
        // Fields in order: height, boxWidth, paddingH, paddingV, iconSize, radius, label.
        metrics = {26, 0, 8, 3, 12.5, 0, textStyle(TextRole::caption)};
        metrics.label.font.setWeight(QFont::DemiBold);
        metrics.label.font.setPixelSize(11);
        break;
    case ButtonSize::Sm:
        metrics = {34, 0, 12, 6, 15, 0, textStyle(TextRole::actionSmall)};
        break;
    case ButtonSize::DefaultSize:
        metrics = {42, 0, 16, 10, 18, 0, textStyle(TextRole::actionMedium)};
        break;
    case ButtonSize::Lg:
        metrics = {50, 0, 22, 14, 22, 0, textStyle(TextRole::actionLarge)};
        break;
    case ButtonSize::Icon: {
        // The icon button's side also sets its icon size. 38 gives 0.48 × 38 = 18.24; a custom
        // height of 20 gives 9.6, raised to 14.
        const qreal side = customSize.isEmpty() ? kIconButtonSide : customSize.height();
        metrics = {side, 0, 0, 0, std::clamp(0.48 * side, 14.0, 26.0), 0, textStyle(TextRole::actionSmall)};
        break;
    }
    }
    // A custom height wins over every size's height, including after the icon case above.
    if (!customSize.isEmpty())
        metrics.height = customSize.height();
    if (iconOnly) {
        metrics.paddingH = metrics.paddingV = 0;
        // Without a custom size the box is square, as wide as it is high.
        metrics.boxWidth = customSize.isEmpty() ? metrics.height : customSize.width();
    }
    const bool fullyRound = shape == ButtonShape::Circle || iconOnly;
    // 999 is far above half of any height here, so the corners meet in a full circle or pill.
    metrics.radius = fullyRound ? 999 : 32;
    return metrics;
}

ButtonVariant::Value capsuleVariant(CapsuleButtonVariant::Value variant) {
    switch (variant) {
    case CapsuleButtonVariant::Primary:
        return ButtonVariant::DefaultStyle;
    case CapsuleButtonVariant::Subtle:
        return ButtonVariant::Secondary;
    case CapsuleButtonVariant::Surface:
        return ButtonVariant::Outline;
    case CapsuleButtonVariant::Ghost:
        return ButtonVariant::Ghost;
    }
    // Reached only for a value outside the enum.
    return ButtonVariant::DefaultStyle;
}

ButtonStyle::ButtonStyle(QObject* parent)
    : QObject(parent) {
    // Fills the outputs for the default inputs before any setter runs.
    recompute();
}

template <typename T>
void ButtonStyle::assign(T& member, const T& value) {
    // Equal values change nothing and emit nothing, so QML bindings that write the same value
    // cannot loop.
    if (member == value)
        return;
    member = value;
    recompute();
    Q_EMIT inputsChanged();
}

void ButtonStyle::setVariant(int variant) {
    // Ints from QML outside the enum are pinned to its first or last value: 7 becomes Destructive,
    // -1 becomes DefaultStyle.
    assign(m_variant, ButtonVariant::Value(std::clamp(variant, 0, int(ButtonVariant::Destructive))));
}

void ButtonStyle::setSize(int size) {
    assign(m_size, ButtonSize::Value(std::clamp(size, 0, int(ButtonSize::Icon))));
}

void ButtonStyle::setShape(int shape) {
    assign(m_shape, ButtonShape::Value(std::clamp(shape, 0, int(ButtonShape::Circle))));
}

void ButtonStyle::setHasIcon(bool value) {
    assign(m_hasIcon, value);
}

void ButtonStyle::setHasLabel(bool value) {
    assign(m_hasLabel, value);
}

void ButtonStyle::setHasChild(bool value) {
    assign(m_hasChild, value);
}

void ButtonStyle::setCustomSize(const QSizeF& value) {
    assign(m_customSize, value);
}

int ButtonStyle::capsuleVariant(int variant) const {
    return tavrin::capsuleVariant(
        CapsuleButtonVariant::Value(std::clamp(variant, 0, int(CapsuleButtonVariant::Ghost))));
}

void ButtonStyle::recompute() {
    // Computed first because buttonMetrics takes it as an input.
    m_iconOnly = isIconOnly(m_size, m_hasIcon, m_hasLabel, m_hasChild);
    m_look = buttonLook(m_variant);
    m_metrics = buttonMetrics(m_size, m_shape, m_iconOnly, m_customSize);
}

} // namespace tavrin
