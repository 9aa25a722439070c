/*
 * Maps each named shadow to its layers, each written as colour, offset, blur and spread in
 * ShadowLayer's field order. Accent layers take kAccent with their own alpha, so they follow the
 * palette.
 */
#include "core/theme/shadow_sets.h"

#include "core/theme/palette.h"

namespace tavrin {

QList<ShadowLayer> shadowLayers(ShadowSet::Kind kind) {
    const auto argb = [](QRgb value) { return QColor::fromRgba(value); };
    // accent(0x28) is kAccent at alpha 40 of 255.
    const auto accent = [](int alpha) {
        return QColor::fromRgba(palette::withAlpha(palette::kAccent, alpha));
    };
    switch (kind) {
    case ShadowSet::None:
        // An empty list: the item gets no layers.
        return {};
    case ShadowSet::Soft:
        // Two layers: a broad one whose negative spread shrinks the box by 2 before blurring, and
        // a tight one close under the edge.
        return {{argb(0x0F2E2319), {0, 6}, 20, -2}, {argb(0x08000000), {0, 2}, 6, 0}};
    case ShadowSet::Lifted:
        return {{argb(0x142E2319), {0, 5}, 18, -1}, {argb(0x0A000000), {0, 2}, 6, 0}};
    case ShadowSet::AccentGlow:
        return {{accent(0x28), {0, 6}, 18, -1}};
    case ShadowSet::Secondary:
        return {{accent(0x18), {0, 1.5}, 4, 0}};
    case ShadowSet::Outline:
        return {{argb(0x0D000000), {0, 1.5}, 4, 0}};
    case ShadowSet::Destructive:
        return {{argb(0x33E54D2E), {0, 4}, 12, 0}};
    case ShadowSet::Panel:
        return {{argb(0x14000000), {0, 10}, 24, -2}};
    case ShadowSet::Modal:
        return {{argb(0x29000000), {0, 16}, 36, 0}};
    case ShadowSet::Dock:
        return {{argb(0x1F000000), {0, 8}, 20, 0}};
    case ShadowSet::DockLit:
        return {{argb(0x1F000000), {0, 8}, 20, 0}, {accent(0x1A), {0, 4}, 16, 0}};
    case ShadowSet::OrbGlow:
        // A zero offset spreads the glow evenly on every side.
        return {{accent(0x59), {0, 0}, 28, 2}};
    case ShadowSet::NodeRaised:
        return {{accent(0x59), {0, 2}, 8, 1}};
    case ShadowSet::NodeMutedRaised:
        return {{argb(0x1F000000), {0, 2}, 6, 0}};
    case ShadowSet::NodeMuted:
        return {{argb(0x0F000000), {0, 1}, 3, 0}};
    case ShadowSet::Listener:
        return {{accent(0x1F), {0, 3}, 10, 0}};
    case ShadowSet::NameTag:
        return {{argb(0x0A000000), {0, 1}, 3, 0}};
    }
    // Reached only for a value outside Kind.
    return {};
}

} // namespace tavrin
