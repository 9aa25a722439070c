/*
 * Checks the widget layer's geometry and painting helpers and a few of its Qt Quick items: button
 * metrics and looks, the type scale, waveform bars, glyph fonts, sound drawings, blurred shadows,
 * the volume slider, aura frames and pulse clocks. Pure functions are pinned to exact numbers,
 * often from rows that a *_data slot adds and the matching slot reads back by column name. Items
 * are parented to a QQuickWindow's content item, the window is shown and exposed, and frames from
 * grabWindow are compared with what the pure helpers predict. main selects the software scene
 * graph before the test object runs, so every window created by the tests draws through it.
 */
#include "core/theme/app_typography.h"
#include "core/theme/palette.h"
#include "core/widgets/aura.h"
#include "core/widgets/aura_item.h"
#include "core/widgets/button_style.h"
#include "core/widgets/glyph_fonts.h"
#include "core/widgets/pulse_clock.h"
#include "core/widgets/shadow_image.h"
#include "core/widgets/shadow_item.h"
#include "core/widgets/sound_drawing.h"
#include "core/widgets/sound_svg_registry.h"
#include "core/widgets/volume_slider.h"
#include "core/widgets/waveform.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace tavrin;

// Qt Test runs each private slot in declaration order; a slot named X_data fills a table and X
// then runs once per row, so each data slot must declare its columns in the types its partner
// fetches.
class TestWidgets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Button geometry, icon-only rules and per-variant colours, all from pure functions of the
    // enums.
    void buttonMetrics_data();
    void buttonMetrics();
    void iconOnlyDecision();
    void iconButtonIconSize_data();
    void iconButtonIconSize();
    void variantLooks();
    void capsuleVariants();

    // Derived text roles must equal their source roles, and one body style must carry its exact
    // font values.
    void typeScaleSlotsCopyTheirSources();

    // Waveform layout: bar count, spread, minimum height, the lit and preview split by bar centre,
    // seeding and breathing, and mapping a pointer x to a value.
    void waveformBarCount_data();
    void waveformBarCount();
    void waveformSpreadsOverFullWidth();
    void waveformMinimumHeight_data();
    void waveformMinimumHeight();
    void waveformLitExactlyByCentre_data();
    void waveformLitExactlyByCentre();
    void waveformHoverPreview();
    void waveformSeedsAndBreathing();
    void waveformSeedIsStable();
    void waveformValueAt_data();
    void waveformValueAt();

    // Which glyph face holds a code point, and the outline path drawn for it.
    void glyphFaceChoice_data();
    void glyphFaceChoice();
    void glyphPaths();

    // Built-in sound drawings, both as SVG text and as tinted raster images.
    void svgRegistry();
    void soundDrawingIsTinted();

    // Shadow pictures: blur, caching, a cross-fade in a live window, stretched shadows against
    // whole ones, and the blur against a reference implementation.
    void shadowIsBlurredAndCached();
    void shadowStaysUnderItsBoxThroughAFade();
    void stretchedShadowLooksLikeAWholeOne_data();
    void stretchedShadowLooksLikeAWholeOne();
    void blurMatchesPlainBoxAverages();

    // Volume slider mapping between pointer x and value, in both directions.
    void volumeSliderValueAt_data();
    void volumeSliderValueAt();
    void volumeSliderThumb_data();
    void volumeSliderThumb();

    // Aura animation values per pulse phase, the pictures drawn from them, and how the item reuses
    // those pictures.
    void auraFrame_data();
    void auraFrame();
    void auraDependsOnlyOnPulseAndActive();
    void auraDrawingSpillsAndFades();
    void auraPulseMovesPicturesWithoutRepainting();

    // Pulse phase from elapsed time, and the conditions under which a PulseClock item ticks.
    void pulseValue_data();
    void pulseValue();
    void pulseClockRunsOnlyWhileShown();
    void pulsesMoveInTheSameFrame();
};

// Each row gives the inputs size, shape, icon-only flag and custom box, then the expected fields;
// an empty QSizeF means no custom box. Labelled capsules expect radius 32, circles and icon-only
// buttons 999. Labelled rows expect boxWidth 0; icon-only rows without a custom box expect a box
// as wide as it is tall.
void TestWidgets::buttonMetrics_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("shape");
    QTest::addColumn<bool>("iconOnly");
    QTest::addColumn<QSizeF>("custom");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<qreal>("boxWidth");
    QTest::addColumn<qreal>("paddingH");
    QTest::addColumn<qreal>("iconSize");
    QTest::addColumn<qreal>("radius");
    QTest::addColumn<int>("labelPixels");
    QTest::addColumn<int>("labelWeight");

    // Enums are stored as int because the columns are int; the test casts them back with
    // ButtonSize::Value and ButtonShape::Value.
    QTest::newRow("xs") << int(ButtonSize::Xs) << int(ButtonShape::Capsule) << false << QSizeF() << 26.0
                        << 0.0 << 8.0 << 12.5 << 32.0 << 11 << 600;
    QTest::newRow("sm") << int(ButtonSize::Sm) << int(ButtonShape::Capsule) << false << QSizeF() << 34.0
                        << 0.0 << 12.0 << 15.0 << 32.0 << 12 << 500;
    QTest::newRow("default") << int(ButtonSize::DefaultSize) << int(ButtonShape::Capsule) << false << QSizeF()
                             << 42.0 << 0.0 << 16.0 << 18.0 << 32.0 << 14 << 500;
    QTest::newRow("lg circle") << int(ButtonSize::Lg) << int(ButtonShape::Circle) << false << QSizeF() << 50.0
                               << 0.0 << 22.0 << 22.0 << 999.0 << 15 << 500;
    // The icon row's 18.24 is 0.48 × 38, the same proportion iconButtonIconSize checks on other
    // sides.
    QTest::newRow("icon") << int(ButtonSize::Icon) << int(ButtonShape::Circle) << true << QSizeF() << 38.0
                          << 38.0 << 0.0 << 18.24 << 999.0 << 12 << 500;
    QTest::newRow("sm icon-only") << int(ButtonSize::Sm) << int(ButtonShape::Capsule) << true << QSizeF()
                                  << 34.0 << 34.0 << 0.0 << 15.0 << 999.0 << 12 << 500;
    // With a custom box the height follows the box (40 here, 30 in the next row); a labelled
    // button still expects boxWidth 0, while the icon-only one takes the custom width 44 and an
    // icon of 0.48 × 30 = 14.4.
    QTest::newRow("custom labelled") << int(ButtonSize::Sm) << int(ButtonShape::Capsule) << false
                                     << QSizeF(120, 40) << 40.0 << 0.0 << 12.0 << 15.0 << 32.0 << 12 << 500;
    QTest::newRow("custom icon") << int(ButtonSize::Icon) << int(ButtonShape::Circle) << true
                                 << QSizeF(44, 30) << 30.0 << 44.0 << 0.0 << 14.4 << 999.0 << 12 << 500;
}

// QFETCH pulls the inputs; QTEST compares a value with the named column of the current row, so the
// names here must match those added in buttonMetrics_data.
void TestWidgets::buttonMetrics() {
    QFETCH(int, size);
    QFETCH(int, shape);
    QFETCH(bool, iconOnly);
    QFETCH(QSizeF, custom);
    const ButtonMetrics metrics =
        tavrin::buttonMetrics(ButtonSize::Value(size), ButtonShape::Value(shape), iconOnly, custom);
    QTEST(metrics.height, "height");
    QTEST(metrics.boxWidth, "boxWidth");
    QTEST(metrics.paddingH, "paddingH");
    QFETCH(qreal, iconSize);
    // Icon sizes are products such as 0.48 × 38 with no exact binary form, so they are compared
    // within 1e-9 and the actual value is printed on failure; the other fields compare exactly.
    QVERIFY2(qAbs(metrics.iconSize - iconSize) < 1e-9, qPrintable(QString::number(metrics.iconSize)));
    QTEST(metrics.radius, "radius");
    QTEST(metrics.label.font.pixelSize(), "labelPixels");
    QTEST(int(metrics.label.font.weight()), "labelWeight");
}

// The Icon size counts as icon-only whatever the flags; Sm counts only when the first flag is true
// and the other two are false.
void TestWidgets::iconOnlyDecision() {
    QVERIFY(isIconOnly(ButtonSize::Icon, false, true, false));
    QVERIFY(isIconOnly(ButtonSize::Sm, true, false, false));
    QVERIFY(!isIconOnly(ButtonSize::Sm, true, true, false));
    QVERIFY(!isIconOnly(ButtonSize::Sm, true, false, true));
    QVERIFY(!isIconOnly(ButtonSize::Sm, false, false, false));
}

// The expected sizes fit 0.48 × side held between 14 and 26: 30 gives 14.4, 60 would give 28.8 and
// stays at 26, 20 would give 9.6 and is raised to 14.
void TestWidgets::iconButtonIconSize_data() {
    QTest::addColumn<qreal>("side");
    QTest::addColumn<qreal>("iconSize");
    QTest::newRow("30") << 30.0 << 14.4;
    QTest::newRow("60") << 60.0 << 26.0;
    QTest::newRow("20") << 20.0 << 14.0;
}

void TestWidgets::iconButtonIconSize() {
    QFETCH(qreal, side);
    QFETCH(qreal, iconSize);
    const ButtonMetrics metrics =
        tavrin::buttonMetrics(ButtonSize::Icon, ButtonShape::Circle, true, QSizeF(side, side));
    QVERIFY(qAbs(metrics.iconSize - iconSize) < 1e-9);
    // A square custom box on an icon button keeps its full side as the box width.
    QCOMPARE(metrics.boxWidth, side);
}

// Each variant's look is pinned to exact ARGB values; alpha-only checks use qRound of the
// fraction, so 0.25 expects 64, 0.45 expects 115 and 0.6 expects 153.
void TestWidgets::variantLooks() {
    const ButtonLook filled = buttonLook(ButtonVariant::DefaultStyle);
    QCOMPARE(filled.fill.rgba(), 0xFFDE6B48u);
    QCOMPARE(filled.shadow, ShadowSet::AccentGlow);
    QCOMPARE(filled.content.rgba(), 0xFFFFFFFFu);
    QCOMPARE(filled.badgeFill.alpha(), qRound(0.25 * 255));
    QCOMPARE(filled.badgeText.rgba(), 0xFFFFFFFFu);

    const ButtonLook outline = buttonLook(ButtonVariant::Outline);
    QCOMPARE(outline.border.rgba(), 0xFFE0DFDA);
    QCOMPARE(outline.borderWidth, 1.0);
    QCOMPARE(outline.badgeFill.rgba(), 0xFFFBE8DEu);
    QCOMPARE(outline.badgeText.rgba(), 0xFFDE6B48u);

    const ButtonLook secondary = buttonLook(ButtonVariant::Secondary);
    QCOMPARE(secondary.fill.alpha(), qRound(0.45 * 255));
    QCOMPARE(secondary.border.alpha(), qRound(0.6 * 255));
    QCOMPARE(secondary.content.rgba(), 0xFFDE6B48u);

    // Ghost has a fully transparent fill and no shadow set.
    QCOMPARE(buttonLook(ButtonVariant::Ghost).fill.alpha(), 0);
    QCOMPARE(buttonLook(ButtonVariant::Ghost).shadow, ShadowSet::None);
    QCOMPARE(buttonLook(ButtonVariant::Destructive).fill.rgba(), 0xFFE54D2Eu);
    QCOMPARE(buttonLook(ButtonVariant::Destructive).shadow, ShadowSet::Destructive);
}

// Every capsule variant maps onto one of the general button variants, so capsules share the button
// looks checked above.
void TestWidgets::capsuleVariants() {
    QCOMPARE(capsuleVariant(CapsuleButtonVariant::Primary), ButtonVariant::DefaultStyle);
    QCOMPARE(capsuleVariant(CapsuleButtonVariant::Subtle), ButtonVariant::Secondary);
    QCOMPARE(capsuleVariant(CapsuleButtonVariant::Surface), ButtonVariant::Outline);
    QCOMPARE(capsuleVariant(CapsuleButtonVariant::Ghost), ButtonVariant::Ghost);
}

void TestWidgets::typeScaleSlotsCopyTheirSources() {
    // Derived roles must compare equal to their source roles, through TextStyle's equality
    // operator.
    QCOMPARE(textStyle(TextRole::headlineMedium), textStyle(TextRole::displayMedium));
    QCOMPARE(textStyle(TextRole::labelMedium), textStyle(TextRole::actionMedium));
    const TextStyle body = textStyle(TextRole::bodyMedium);
    QCOMPARE(body.font.family(), u"Plus Jakarta Sans"_qs);
    QCOMPARE(body.font.pixelSize(), 14);
    QCOMPARE(body.font.weight(), QFont::Normal);
    QCOMPARE(body.lineHeight, 1.45);
    QCOMPARE(body.color.rgba(), 0xFF1E1E1Eu);
    // Letter spacing is kept in 1/64 pixel steps.
    QVERIFY(qAbs(textStyle(TextRole::displayLarge).font.letterSpacing() + 0.8) <= 1.0 / 64);
    QCOMPARE(textStyle(TextRole::caption).color.rgba(), 0xFF7C7B76u);
}

// The narrow and zero-width rows show the count never falls below 3, even with no width at all.
void TestWidgets::waveformBarCount_data() {
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("count");
    QTest::newRow("100") << 100.0 << 17;
    QTest::newRow("narrow") << 8.0 << 3;
    QTest::newRow("zero pitch width") << 0.0 << 3;
}

// waveformSpreadsOverFullWidth expects the same 17 bars from a default WaveformInput at width 100.
void TestWidgets::waveformBarCount() {
    QFETCH(qreal, width);
    QTEST(tavrin::waveformBarCount(width, 3.2, 2.6), "count");
}

// At width 100 the 17 bars span exactly 0 to 100: with a left step of 6.05 between bars, 16 steps
// reach 96.8, leaving 3.2 for the last bar's width.
void TestWidgets::waveformSpreadsOverFullWidth() {
    WaveformInput input;
    input.width = 100;
    input.height = 24;
    const QList<WaveformBar> bars = waveformBars(input);
    QCOMPARE(bars.size(), 17);
    QCOMPARE(bars[0].rect.left(), 0.0);
    QVERIFY(qAbs(bars[1].rect.left() - 6.05) < 1e-9);
    QVERIFY(qAbs(bars.last().rect.right() - 100) < 1e-9);

    input.width = 8; // narrower than three bars: three bars that overlap
    QCOMPARE(waveformBars(input).size(), 3);
    // waveformBars returns nothing at width 0, although waveformBarCount still reports 3 for that
    // width.
    input.width = 0;
    QVERIFY(waveformBars(input).isEmpty());
}

// At height 18 the floor 5.5 is above 0.28 × 18 = 5.04, so it is the lowest bar seen; at 32 the
// floor 8.96 equals 0.28 × 32, so the resting factor decides.
void TestWidgets::waveformMinimumHeight_data() {
    QTest::addColumn<qreal>("height");
    QTest::addColumn<qreal>("minimum");
    QTest::newRow("18") << 18.0 << 5.5;
    QTest::newRow("32") << 32.0 << 8.96;
}

void TestWidgets::waveformMinimumHeight() {
    QFETCH(qreal, height);
    QFETCH(qreal, minimum);
    WaveformInput input;
    input.width = 400;
    input.height = height;
    qreal lowest = height;
    // A hundred seeds over a 400-wide strip collect the lowest bar across all those patterns;
    // lowest starts at the full height.
    for (int seed = 0; seed < 100; ++seed) {
        input.seed = seed;
        for (const WaveformBar& bar : waveformBars(input))
            lowest = std::min(lowest, bar.rect.height());
    }
    // The resting factor never drops below 0.28, so the floor shows exactly where it is above 0.28 H.
    QVERIFY(lowest >= minimum - 1e-9);
    if (minimum > 0.28 * height)
        QVERIFY(qAbs(lowest - minimum) < 1e-9);
    else
        QVERIFY(qAbs(lowest - 0.28 * height) < 1e-9);
}

// Rows cover both ends, a value landing exactly on a bar centre, and one between centres.
void TestWidgets::waveformLitExactlyByCentre_data() {
    QTest::addColumn<qreal>("value");
    QTest::newRow("none") << 0.0;
    QTest::newRow("all") << 1.0;
    // Bar 4 starts at 4 × 6.05 = 24.2 and is 3.2 wide, so its centre is 25.8; the value 0.258 puts
    // the cut exactly on it and exercises the inclusive ≤.
    QTest::newRow("on a centre") << (6.05 * 4 + 1.6) / 100;
    QTest::newRow("between") << 0.37;
}

void TestWidgets::waveformLitExactlyByCentre() {
    QFETCH(qreal, value);
    WaveformInput input;
    input.width = 100;
    input.height = 24;
    input.value = value;
    const QList<WaveformBar> bars = waveformBars(input);
    // A bar is lit exactly when its centre is at or before value × width; every other bar must not
    // be lit.
    for (const WaveformBar& bar : bars)
        QCOMPARE(bar.kind == WaveformBar::lit, bar.rect.center().x() <= value * 100);
    // The two ends are also checked as whole sets: 0 lights nothing and 1 lights every bar.
    if (value == 0)
        QVERIFY(std::none_of(bars.begin(), bars.end(),
                             [](const WaveformBar& b) { return b.kind == WaveformBar::lit; }));
    if (value == 1)
        QVERIFY(std::all_of(bars.begin(), bars.end(),
                            [](const WaveformBar& b) { return b.kind == WaveformBar::lit; }));
}

// Hover keeps seed, size and value, so the two bar lists line up index for index.
void TestWidgets::waveformHoverPreview() {
    WaveformInput rest;
    rest.width = 200;
    rest.height = 20;
    rest.value = 0.5;
    rest.seed = 7;
    WaveformInput hover = rest;
    hover.isHovering = true;
    hover.hoverValue = 0.8;
    const QList<WaveformBar> before = waveformBars(rest);
    const QList<WaveformBar> after = waveformBars(hover);
    int previews = 0;
    for (int i = 0; i < after.size(); ++i) {
        const qreal c = after[i].rect.center().x();
        // With value 0.5 and hoverValue 0.8 on a 200-wide strip, the preview is the bars whose
        // centres fall in (100, 160]: past the lit part and up to the hover point.
        const bool preview = c > 100 && c <= 160;
        QCOMPARE(after[i].kind == WaveformBar::preview, preview);
        // Preview and lit bars may grow under hover but never shrink; all other bars keep their
        // resting heights exactly.
        if (preview || after[i].kind == WaveformBar::lit) {
            QVERIFY(after[i].rect.height() >= before[i].rect.height());
            previews += preview;
        } else {
            QCOMPARE(after[i].rect.height(), before[i].rect.height());
        }
    }
    QVERIFY(previews > 0);
}

void TestWidgets::waveformSeedIsStable() {
    QCOMPARE(waveformSeed(u"Rain on Window"_qs), waveformSeed(u"Rain on Window"_qs));
    QVERIFY(waveformSeed(u"Rain on Window"_qs) != waveformSeed(u"Campfire"_qs));
    // FNV-1a of "a", kept to 31 bits: the pattern never depends on the run or the platform.
    QCOMPARE(waveformSeed(u"a"_qs), int(0xe40c292cu & 0x7fffffffu));
    // A null QString still yields a non-negative seed, as the 31-bit mask ensures.
    QVERIFY(waveformSeed(QString()) >= 0);
}

// Heights are compared as whole lists, so a single differing bar counts as a difference.
void TestWidgets::waveformSeedsAndBreathing() {
    WaveformInput a;
    a.width = 160;
    a.height = 24;
    a.seed = 42;
    const auto heights = [](const QList<WaveformBar>& bars) {
        QList<qreal> result;
        for (const WaveformBar& bar : bars)
            result.append(bar.rect.height());
        return result;
    };
    // Equal inputs give equal heights on repeated calls; a different seed must change the pattern.
    QCOMPARE(heights(waveformBars(a)), heights(waveformBars(a)));
    WaveformInput b = a;
    b.seed = 444;
    QVERIFY(heights(waveformBars(a)) != heights(waveformBars(b)));

    // Value 1 lights every bar, so breathing is checked on lit bars; with isAnimating set, the
    // pulse 0.3 must change heights.
    WaveformInput breathing = a;
    breathing.value = 1;
    breathing.isAnimating = true;
    breathing.pulse = 0.3;
    WaveformInput still = breathing;
    still.isAnimating = false;
    QVERIFY(heights(waveformBars(breathing)) != heights(waveformBars(still)));
    still.pulse = 0.9; // the pulse alone changes nothing while not animating
    breathing.isAnimating = false;
    QCOMPARE(heights(waveformBars(breathing)), heights(waveformBars(still)));
}

// The rows show x mapped to x / width held to [0, 1], e.g. 50 on 200 gives 0.25; with no width
// there is no value, which the test turns into -1 via value_or.
void TestWidgets::waveformValueAt_data() {
    QTest::addColumn<qreal>("x");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("value");
    QTest::newRow("quarter") << 50.0 << 200.0 << 0.25;
    QTest::newRow("before start") << -30.0 << 200.0 << 0.0;
    QTest::newRow("past end") << 260.0 << 200.0 << 1.0;
    QTest::newRow("no width") << 10.0 << 0.0 << -1.0;
}

void TestWidgets::waveformValueAt() {
    QFETCH(qreal, x);
    QFETCH(qreal, width);
    QTEST(tavrin::waveformValueAt(x, width).value_or(-1), "value");
}

// Faces are decided by which loaded face holds the code point; 65 and 0 are in neither.
void TestWidgets::glyphFaceChoice_data() {
    QTest::addColumn<int>("codePoint");
    QTest::addColumn<int>("face");
    QTest::newRow("close cross") << 60245 << int(GlyphFace::outline);
    QTest::newRow("delete") << 60225 << int(GlyphFace::outline);
    QTest::newRow("filled heart") << 63100 << int(GlyphFace::filled);
    QTest::newRow("nowhere") << 65 << int(GlyphFace::none);
    QTest::newRow("zero") << 0 << int(GlyphFace::none);
}

// The lookup goes through GlyphFonts::shared(), one instance reused across the rows.
void TestWidgets::glyphFaceChoice() {
    QFETCH(int, codePoint);
    QTEST(int(GlyphFonts::shared().faceFor(codePoint)), "face");
    // When both flags are true the outline face is chosen; this holds on every row though it does
    // not depend on the row.
    QCOMPARE(chooseGlyphFace(true, true), GlyphFace::outline);
}

// At size 24 the path must lie in a 25-pixel square starting half a pixel before the origin and be
// wider than 12; a code point with no face gives an empty path.
void TestWidgets::glyphPaths() {
    const QPainterPath heart = GlyphFonts::shared().path(63100, 24);
    QVERIFY(!heart.isEmpty());
    const QRectF box = heart.boundingRect();
    QVERIFY2(QRectF(-0.5, -0.5, 25, 25).contains(box),
             qPrintable(u"%1 %2 %3 %4"_qs.arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    QVERIFY(box.width() > 12);
    QVERIFY(GlyphFonts::shared().path(65, 24).isEmpty());
}

// ids() must list exactly these ids in this order; QStringList comparison is order-sensitive, and
// the last two follow the others out of alphabetical order.
void TestWidgets::svgRegistry() {
    const QStringList ids = SoundSvgRegistry::ids();
    QCOMPARE(ids, QStringList({u"beehive"_qs, u"birds"_qs, u"chickens"_qs, u"cows"_qs, u"crickets"_qs,
                               u"crows"_qs, u"frog"_qs, u"owl"_qs, u"seagulls"_qs, u"sheep"_qs, u"whale"_qs,
                               u"wolf"_qs, u"woodpecker"_qs, u"river"_qs, u"bubbles"_qs}));
    // Each drawing must be a 300 to 900 character SVG on a 24-unit view box, stroked with
    // currentColor so the caller's colour can be applied, and parseable by QSvgRenderer.
    for (const QString& id : ids) {
        const QString svg = SoundSvgRegistry::getSvg(id).value_or(QString());
        QVERIFY2(svg.size() >= 300 && svg.size() <= 900, qPrintable(id));
        QVERIFY(svg.contains(u"viewBox=\"0 0 24 24\""));
        QVERIFY(svg.contains(u"stroke=\"currentColor\""));
        QVERIFY(QSvgRenderer(svg.toUtf8()).isValid());
    }
    // Ids outside the list yield an empty optional.
    QVERIFY(!SoundSvgRegistry::getSvg(u"cat-purring"_qs));
    QVERIFY(!SoundSvgRegistry::getSvg(u"new-in-manifest"_qs));
}

// The same drawing is rendered twice at 19 pixels and scale 1 in two colours, so any pixel
// difference beyond colour would show.
void TestWidgets::soundDrawingIsTinted() {
    const QImage white = renderSoundDrawing(u"beehive"_qs, 19, Qt::white, 1);
    const QImage ink = renderSoundDrawing(u"beehive"_qs, 19, QColor::fromRgba(0xFF1E1E1E), 1);
    QCOMPARE(white.size(), QSize(19, 19));
    int drawn = 0;
    for (int y = 0; y < white.height(); ++y) {
        for (int x = 0; x < white.width(); ++x) {
            const QRgb a = white.pixel(x, y);
            const QRgb b = ink.pixel(x, y);
            QCOMPARE(qAlpha(a), qAlpha(b)); // same coverage, other colour
            // Fully covered pixels must be exactly the requested colour in each image.
            if (qAlpha(a) == 255) {
                ++drawn;
                QCOMPARE(a, 0xFFFFFFFFu);
                QCOMPARE(b, 0xFF1E1E1Eu);
            }
        }
    }
    // More than ten fully covered pixels shows something was drawn; an unknown id yields a null
    // image.
    QVERIFY(drawn > 10);
    QVERIFY(renderSoundDrawing(u"cat-purring"_qs, 19, Qt::white, 1).isNull());
}

// The image extends the box by the kind's margin on every side, so a 100 × 60 box grows by twice
// the margin in each direction.
void TestWidgets::shadowIsBlurredAndCached() {
    const QImage soft = shadowImage(ShadowSet::Soft, QSizeF(100, 60), 24, 1);
    const qreal margin = shadowMargin(ShadowSet::Soft);
    QCOMPARE(soft.size(), QSize(100 + 2 * margin, 60 + 2 * margin));
    // Darkest under the box, fading to nothing at the margin's edge.
    const int underBox = qAlpha(soft.pixel(soft.width() / 2, soft.height() / 2 + 6));
    // 6 px below the centre lies inside the box; the second sample is 10 px below the box's bottom
    // edge yet inside the margin, so the shadow must still show there but fainter.
    const int belowEdge = qAlpha(soft.pixel(soft.width() / 2, int(margin + 60 + 10)));
    QVERIFY(underBox > belowEdge);
    QVERIFY(belowEdge > 0);
    // The image's corner is at the margin's outer edge and must be clear.
    QCOMPARE(qAlpha(soft.pixel(0, 0)), 0);
    // An equal cacheKey means the second call handed back the same image data rather than a new
    // rendering.
    QCOMPARE(shadowImage(ShadowSet::Soft, QSizeF(100, 60), 24, 1).cacheKey(), soft.cacheKey());
    // ShadowSet::None produces no image at all.
    QVERIFY(shadowImage(ShadowSet::None, QSizeF(100, 60), 24, 1).isNull());
}

// The software renderer places a node from the state it keeps of the node's parents, and it keeps none
// for some kinds of node: a shadow whose cross-fade changed its opacity was then drawn at the window's
// origin. The faded shadow must end up drawn like one that had the new set from the start.
void TestWidgets::shadowStaysUnderItsBoxThroughAFade() {
    // Both shadows are 120 × 60 with radius 16 and sit 160 px apart on the same row, one starting
    // Soft and one Lifted.
    QQuickWindow window;
    window.resize(400, 300);
    window.setColor(Qt::white);
    const auto placeShadow = [&](QPointF position, ShadowSet::Kind kind) {
        auto* shadow = new ShadowItem(window.contentItem());
        shadow->setPosition(position);
        shadow->setSize(QSizeF(120, 60));
        shadow->setRadius(16);
        shadow->setShadow(kind);
        return shadow;
    };
    ShadowItem* fading = placeShadow(QPointF(60, 180), ShadowSet::Soft);
    const ShadowItem* reference = placeShadow(QPointF(220, 180), ShadowSet::Lifted);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Setting a 60 duration and then the Lifted kind starts the cross-fade the test watches.
    fading->setDuration(60);
    fading->setShadow(ShadowSet::Lifted);
    // The sample point is the box's horizontal centre (half of 120) and 6 px below its bottom (60
    // + 6), just under the box.
    const auto below = [](const ShadowItem* shadow) {
        return (shadow->position() + QPointF(60, 66)).toPoint();
    };
    QImage frame;
    // Grabs frames until the fading shadow's sample equals the reference's, which holds once the
    // fade has ended and the shadow sits under its own box; gives up after 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(
        (frame = window.grabWindow(), frame.pixel(below(fading)) == frame.pixel(below(reference))), 10000);
    // The matching pixel must not be plain white, so both shadows were drawn there; (20, 20), near
    // the window's origin, must stay white.
    QCOMPARE_NE(frame.pixel(below(fading)), qRgb(255, 255, 255));
    QCOMPARE(frame.pixel(20, 20), qRgb(255, 255, 255));
}

// Rows vary kind, box and radius; an empty box asks the test to pick the smallest square that is
// still stretched.
void TestWidgets::stretchedShadowLooksLikeAWholeOne_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<qreal>("radius");
    QTest::newRow("card, two layers") << int(ShadowSet::Soft) << QSizeF(420, 160) << 24.0;
    QTest::newRow("glow, just long enough") << int(ShadowSet::AccentGlow) << QSizeF(0, 0) << 12.0;
    QTest::newRow("long and low") << int(ShadowSet::Lifted) << QSizeF(480, 60) << 24.0;
    QTest::newRow("modal, deep offset") << int(ShadowSet::Modal) << QSizeF(360, 300) << 28.0;
    QTest::newRow("square corners") << int(ShadowSet::Panel) << QSizeF(300, 140) << 0.0;
}

// A long box's shadow is made from a shorter one's; on screen it must look like the shadow rendered whole
// for that box, middle and corners included.
void TestWidgets::stretchedShadowLooksLikeAWholeOne() {
    // kind arrives as an int and is converted to ShadowSet::Kind for the helpers, while setShadow
    // below receives the plain int.
    QFETCH(int, kind);
    QFETCH(QSizeF, box);
    QFETCH(qreal, radius);
    const auto shadowKind = ShadowSet::Kind(kind);
    // QSizeF(0, 0) is empty, so the glow row uses a square one unit wider than
    // stretchableShadowSide; every row must exceed that side so the box is long enough to be
    // stretched.
    if (box.isEmpty())
        box = QSizeF(1, 1) * (stretchableShadowSide(shadowKind, radius) + 1);
    QVERIFY(box.width() > stretchableShadowSide(shadowKind, radius));

    QQuickWindow window;
    window.resize(600, 500);
    window.setColor(Qt::white);
    auto* shadow = new ShadowItem(window.contentItem());
    const QPointF at(80, 60);
    shadow->setPosition(at);
    shadow->setSize(box);
    shadow->setRadius(radius);
    shadow->setShadow(kind);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QImage frame;
    // Waits until the pixel 4 px below the box's bottom centre is no longer white, meaning the
    // shadow has been drawn; converting to RGB32 makes pixel reads comparable with the expected
    // image.
    QTRY_VERIFY(
        (frame = window.grabWindow().convertToFormat(QImage::Format_RGB32),
         frame.pixel((at + QPointF(box.width() / 2, box.height() + 4)).toPoint()) != qRgb(255, 255, 255)));

    // The expected frame paints the whole-rendered shadow onto white at the item's position moved
    // out by the margin, since the box sits inside its picture by that margin.
    QImage expected(frame.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        const qreal margin = shadowMargin(shadowKind);
        painter.drawImage(at - QPointF(margin, margin), renderShadowImage(shadowKind, box, radius, 1));
    }
    // The largest per-channel difference over the whole window must be at most 1, so the stretched
    // shadow may differ only by rounding; the worst pixel's position is kept for the failure
    // message.
    int worst = 0;
    QPoint worstAt;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb a = frame.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            const int difference = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                             std::abs(qBlue(a) - qBlue(b))});
            if (difference > worst) {
                worst = difference;
                worstAt = QPoint(x, y);
            }
        }
    QVERIFY2(worst <= 1,
             qPrintable(u"differs by %1 at %2,%3"_qs.arg(worst).arg(worstAt.x()).arg(worstAt.y())));
}

// The blur runs fast (sums walked in memory order, means without a division); it must give exactly what
// three plain rounded box averages along rows, then columns, give.
void TestWidgets::blurMatchesPlainBoxAverages() {
    // Reference blur: three rounds of a horizontal then a vertical box average of width 2r + 1,
    // counting samples outside the image as 0 and rounding half up by adding window / 2 before the
    // integer division; e.g. r = 1 and samples 0, 255, 255 give (510 + 1) / 3 = 170.
    const auto plainBlur = [](QImage mask, int r) {
        const int window = 2 * r + 1;
        // Each pass writes into a copy while sample reads the previous mask, so a pixel's new
        // value never feeds its neighbours in the same pass; mask is replaced only at the end.
        const auto pass = [&](auto at) {
            QImage out = mask;
            for (int y = 0; y < mask.height(); ++y)
                for (int x = 0; x < mask.width(); ++x) {
                    int sum = 0;
                    for (int i = -r; i <= r; ++i)
                        sum += at(x, y, i);
                    out.scanLine(y)[x] = uchar((sum + window / 2) / window);
                }
            mask = out;
        };
        const auto sample = [&](int x, int y) {
            return x < 0 || y < 0 || x >= mask.width() || y >= mask.height() ? 0
                                                                             : int(mask.constScanLine(y)[x]);
        };
        for (int n = 0; n < 3; ++n) {
            pass([&](int x, int y, int i) { return sample(x + i, y); });
            pass([&](int x, int y, int i) { return sample(x, y + i); });
        }
        return mask;
    };
    // A fixed seed makes the random 37 × 23 mask the same on every run, so a failure can be
    // reproduced.
    QImage mask(37, 23, QImage::Format_Alpha8);
    QRandomGenerator random(7);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.scanLine(y)[x] = uchar(random.bounded(256));
    // Sigmas whose half-widths are 1, 3, 9 and wider than the mask.
    for (const auto& [sigma, r] : {std::pair{0.8, 1}, {3.2, 3}, {9.2, 9}, {30.0, 30}}) {
        // blurAlpha works in place on a copy, so the untouched mask feeds the reference; QCOMPARE
        // on images compares pixel by pixel, so the results must match exactly.
        QImage fast = mask;
        blurAlpha(fast, sigma);
        QCOMPARE(fast, plainBlur(mask, r));
    }
}

void TestWidgets::volumeSliderValueAt_data() {
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("x");
    QTest::addColumn<qreal>("expected"); // -1: nothing reported

    // T = 100 on a 111-wide strip: the thumb's centre runs from 5.5 to 105.5.
    QTest::newRow("left end of travel") << 111.0 << 5.5 << 0.0;
    // (55.5 − 5.5) / 100 = 0.5.
    QTest::newRow("middle") << 111.0 << 55.5 << 0.5;
    QTest::newRow("beyond the right") << 111.0 << 200.0 << 1.0;
    QTest::newRow("beyond the left") << 111.0 << -20.0 << 0.0;
    // x 0 lies before the travel's start at 5.5, so the value is held at 0.
    QTest::newRow("on the strip's first pixel") << 111.0 << 0.0 << 0.0;
    QTest::newRow("right end of travel") << 111.0 << 105.5 << 1.0;
    // Width 0, a width below or equal to the thumb, and a negative width leave no travel, so no
    // value is reported.
    QTest::newRow("no width") << 0.0 << 5.0 << -1.0;
    QTest::newRow("narrower than the thumb") << 10.0 << 5.0 << -1.0;
    QTest::newRow("exactly the thumb: no travel") << 11.0 << 5.5 << -1.0;
    QTest::newRow("negative width") << -30.0 << 5.0 << -1.0;
}

// An expected value below 0 means the optional must be empty; otherwise it must hold exactly the
// expected value.
void TestWidgets::volumeSliderValueAt() {
    QFETCH(qreal, width);
    QFETCH(qreal, x);
    QFETCH(qreal, expected);
    const std::optional<qreal> value = volumeSlider::valueAt(x, width);
    if (expected < 0) {
        QVERIFY(!value);
        return;
    }
    QVERIFY(value);
    QCOMPARE(*value, expected);
}

// The rows fit value × travel held to [0, travel]: 0.5 × 100 = 50, while 1.4 and -0.2 stop at the
// ends; at width 8 there is no travel, so the thumb stays at 0.
void TestWidgets::volumeSliderThumb_data() {
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("value");
    QTest::addColumn<qreal>("left");

    QTest::newRow("silent") << 111.0 << 0.0 << 0.0;
    QTest::newRow("half") << 111.0 << 0.5 << 50.0;
    QTest::newRow("full") << 111.0 << 1.0 << 100.0;
    QTest::newRow("above full stays at the end") << 111.0 << 1.4 << 100.0;
    QTest::newRow("below zero stays at the start") << 111.0 << -0.2 << 0.0;
    QTest::newRow("no travel") << 8.0 << 0.7 << 0.0;
}

void TestWidgets::volumeSliderThumb() {
    QFETCH(qreal, width);
    QFETCH(qreal, value);
    QFETCH(qreal, left);
    // The thumb's left edge must match the row; for rows with travel and a value in [0, 1], a tap
    // at that edge plus half the thumb round-trips, e.g. 50 + 5.5 = 55.5 gives back 0.5.
    QCOMPARE(volumeSlider::thumbLeft(value, width), left);
    // A tap on the thumb's centre reports the value it shows.
    if (width > volumeSlider::kThumbDiameter && value >= 0 && value <= 1)
        QCOMPARE(*volumeSlider::valueAt(left + volumeSlider::kThumbDiameter / 2, width), value);
}

// Active rows fit a glow radius of 143 + 8 × sin(2πt), from 135 to 151, with centre alpha 0.575 ±
// 0.075 and middle alpha 0.22 ± 0.04 moving with it; inactive rows hold 135, 0.16 and 0.05 at
// every phase.
void TestWidgets::auraFrame_data() {
    QTest::addColumn<qreal>("t");
    QTest::addColumn<bool>("active");
    QTest::addColumn<qreal>("glowRadius");
    QTest::addColumn<qreal>("centreAlpha");
    QTest::addColumn<qreal>("middleAlpha");

    // At a quarter cycle the active glow is at its fullest (b = 1).
    QTest::newRow("active, quarter") << 0.25 << true << 151.0 << 0.65 << 0.26;
    QTest::newRow("active, start") << 0.0 << true << 143.0 << 0.575 << 0.22;
    QTest::newRow("active, three quarters") << 0.75 << true << 135.0 << 0.5 << 0.18;
    QTest::newRow("inactive, quarter") << 0.25 << false << 135.0 << 0.16 << 0.05;
    QTest::newRow("inactive, start") << 0.0 << false << 135.0 << 0.16 << 0.05;
}

// Radius compares exactly, the alphas with qFuzzyCompare since they come from sums of fractions.
void TestWidgets::auraFrame() {
    QFETCH(qreal, t);
    QFETCH(bool, active);
    QFETCH(qreal, glowRadius);
    QFETCH(qreal, centreAlpha);
    QFETCH(qreal, middleAlpha);
    const AuraFrame frame = tavrin::auraFrame(t, active);
    QCOMPARE(frame.glowRadius, glowRadius);
    QVERIFY(qFuzzyCompare(frame.centreAlpha, centreAlpha));
    QVERIFY(qFuzzyCompare(frame.middleAlpha, middleAlpha));
    for (int i = 1; i <= 3; ++i) {
        const AuraRing& ring = frame.rings[i - 1];
        // s is each ring's phase mapped into [0, 1], offset by 0.85 per ring index so the rings do
        // not swell together.
        const qreal s = (std::sin(0.85 * i + 2 * M_PI * t) + 1) / 2;
        if (active) {
            // Active rings swell up to 7 px past their resting radii 66, 94 and 122 (38 + 28i);
            // alpha, e.g. ring 1 at s = 1, is 0.75 × 0.14 × 1 + 0.08 = 0.185.
            QVERIFY(qFuzzyCompare(ring.radius, 38 + 28 * i + 7 * s));
            QVERIFY(qFuzzyCompare(ring.alpha, (1 - i / 4.0) * 0.14 * (0.4 * s + 0.6) + 0.08));
        } else {
            // Fixed radii; only a faint flicker of alpha.
            QCOMPARE(ring.radius, 38.0 + 28 * i);
            QVERIFY(ring.alpha >= 0.04 && ring.alpha <= 0.06);
        }
        QVERIFY(ring.alpha >= 0.02 && ring.alpha <= 0.35);
        QVERIFY(ring.radius < kAuraReach);
    }
    // The glow, like every ring, must stay below kAuraReach at every checked phase.
    QVERIFY(frame.glowRadius < kAuraReach);
}

// Eight steps of 1/8 include t = 0.25 and 0.75, where the active radius peaks at 151 and bottoms
// at 135.
void TestWidgets::auraDependsOnlyOnPulseAndActive() {
    // Inactive, the glow holds still through the whole cycle, while active it breathes.
    QList<qreal> inactive, active;
    for (int step = 0; step < 8; ++step) {
        const qreal t = step / 8.0;
        inactive.append(tavrin::auraFrame(t, false).glowRadius);
        active.append(tavrin::auraFrame(t, true).glowRadius);
    }
    QVERIFY(std::all_of(inactive.begin(), inactive.end(), [](qreal r) { return r == 135; }));
    QCOMPARE(*std::max_element(active.begin(), active.end()), 151.0);
    QCOMPARE(*std::min_element(active.begin(), active.end()), 135.0);
    // The rings swell out of phase with one another.
    const AuraFrame frame = tavrin::auraFrame(0.1, true);
    // Subtracting the resting radii 66 and 94 leaves each ring's swell; at t = 0.1 the two swells
    // must differ.
    QVERIFY(frame.rings[0].radius - 66 != frame.rings[1].radius - 94);
}

void TestWidgets::auraDrawingSpillsAndFades() {
    const QImage glow = AuraItem::glowPicture(true, 1);
    const QImage faint = AuraItem::glowPicture(false, 1);
    const int c = int(AuraItem::glowPictureRadius);
    QCOMPARE(glow.size(), QSize(2 * c, 2 * c));
    // Opaque at the centre (the frame's alpha is the node's opacity), in the glow's proportions beyond.
    QVERIFY(qAlpha(glow.pixel(c, c)) >= 250);
    for (const auto& [picture, active] : {std::pair{glow, true}, std::pair{faint, false}}) {
        const AuraFrame frame = tavrin::auraFrame(0.25, active);
        // Sampled 0.6c right of the centre, the picture's alpha scaled by the frame's centre alpha
        // must give the middle alpha within 0.02; at t = 0.25 that ratio is 0.26 / 0.65 = 0.4 for
        // the active picture and 0.05 / 0.16 ≈ 0.31 for the inactive one.
        const qreal middle = qAlpha(picture.pixel(c + qRound(0.6 * c), c)) / 255.0;
        QVERIFY2(std::abs(middle * frame.centreAlpha - frame.middleAlpha) < 0.02,
                 qPrintable(QString::number(middle)));
    }
    // Far beyond any button, still some glow; nothing past the glow's rim.
    QVERIFY(qAlpha(glow.pixel(c + 120, c)) > 0);
    // The sample at the right edge 10 px below the centre row, like the corner, lies beyond the
    // glow's rim.
    QCOMPARE(qAlpha(glow.pixel(2 * c - 1, c + 10)), 0);
    QCOMPARE(qAlpha(glow.pixel(0, 0)), 0);
    // Each ring is a thin line at its resting radius.
    for (int i = 0; i < 3; ++i) {
        // Each ring picture is a square of side 2 × reach centred on the ring; the line at the
        // resting radius is strongly covered while 4 px inside it and the centre are clear.
        const QImage ring = AuraItem::ringPicture(i, 1);
        const int reach = qRound(AuraItem::ringPictureReach(i));
        const int radius = qRound(tavrin::auraRingRestingRadius(i));
        QCOMPARE(ring.size(), QSize(2 * reach, 2 * reach));
        QVERIFY(qAlpha(ring.pixel(reach + radius, reach)) > 100);
        QCOMPARE(qAlpha(ring.pixel(reach + radius - 4, reach)), 0);
        QCOMPARE(qAlpha(ring.pixel(reach, reach)), 0);
    }
}

// The 54 × 54 aura at (173, 173) is centred on (200, 200), the point the checks below sample.
void TestWidgets::auraPulseMovesPicturesWithoutRepainting() {
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(400, 400);
    AuraItem aura(window.contentItem());
    aura.setSize({54, 54});
    aura.setPosition({173, 173});
    aura.setActive(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first grab renders a frame, so the item has built its pictures before they are counted.
    window.grabWindow();
    const int pictures = aura.pictureCount();
    QCOMPARE(pictures, 4); // the glow and three rings

    // The glow's fullest and faintest breaths as drawn on screen: its centre alpha, and where the
    // outer ring runs, swollen or not.
    const QPoint centre(200, 200);
    // Expected centre red is the tint blended over white at the frame's centre alpha: 255 + (tint
    // − 255) × alpha, allowed 3 off for rounding.
    const QColor tint = QColor::fromRgb(palette::kAccentTint);
    // t runs 0.25, 0.75 and back to 0.25, fullest, faintest and fullest again, so the drawing must
    // follow the pulse in both directions.
    for (const qreal t : {0.25, 0.75, 0.25}) {
        aura.setPulse(t);
        const QImage shown = window.grabWindow();
        const AuraFrame frame = tavrin::auraFrame(t, true);
        const QColor atCentre = shown.pixelColor(centre);
        const int expectedRed = qRound(255 + (tint.red() - 255) * frame.centreAlpha);
        QVERIFY2(std::abs(atCentre.red() - expectedRed) <= 3, qPrintable(QString::number(atCentre.red())));
        // The line is darker than the glow on either side of it.
        const auto blue = [&](int d) { return shown.pixelColor(centre + QPoint(d, 0)).blue(); };
        // Searches 112 to 135 px right of the centre, a span covering the outer ring's radius from
        // 122 to 129: each offset scores how much darker its blue channel is than the mean of the
        // pixels 3 px either side, and the deepest dip must sit within 1 px of the frame's outer
        // ring radius.
        int darkest = 112;
        int deepest = 0;
        for (int d = 112; d <= 135; ++d) {
            const int dip = (blue(d - 3) + blue(d + 3)) / 2 - blue(d);
            if (dip > deepest) {
                deepest = dip;
                darkest = d;
            }
        }
        QVERIFY2(std::abs(darkest - frame.rings[2].radius) <= 1, qPrintable(QString::number(darkest)));
    }
    // Changing only the pulse must not create pictures: the count stays at 4 after three pulses.
    QCOMPARE(aura.pictureCount(), pictures);
    // Only the flag makes a new glow.
    aura.setActive(false);
    window.grabWindow();
    // Turning the aura inactive, then rendering, adds exactly one picture.
    QCOMPARE(aura.pictureCount(), pictures + 1);
}
// With a 4500 period, a plain pulse is the fraction of the current period: 1125 into the second
// cycle gives 0.25. Mirrored, it rises over one period and falls over the next, so 4500 is the top
// 1.0, 5625 is 0.75 on the way back and 9000 returns to 0.
void TestWidgets::pulseValue_data() {
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<qreal>("value");
    QTest::newRow("start") << qint64(0) << false << 0.0;
    QTest::newRow("halfway") << qint64(2250) << false << 0.5;
    QTest::newRow("wraps at the period") << qint64(4500) << false << 0.0;
    QTest::newRow("second cycle") << qint64(4500 + 1125) << false << 0.25;
    QTest::newRow("mirrored top") << qint64(4500) << true << 1.0;
    QTest::newRow("mirrored on the way back") << qint64(4500 + 1125) << true << 0.75;
    QTest::newRow("mirrored cycle ends at 0") << qint64(9000) << true << 0.0;
    QTest::newRow("mirrored second rise") << qint64(9000 + 2250) << true << 0.5;
}

void TestWidgets::pulseValue() {
    QFETCH(qint64, elapsed);
    QFETCH(bool, mirrored);
    QFETCH(qreal, value);
    // A period of 0 must give 0 for every row, mirrored or not.
    QCOMPARE(tavrin::pulseValue(elapsed, 4500, mirrored), value);
    QCOMPARE(tavrin::pulseValue(elapsed, 0, mirrored), 0.0);
}

// The clock is active only when asked to run, parented into a window, visible itself and in a
// shown window; each condition is tested on its own.
void TestWidgets::pulseClockRunsOnlyWhileShown() {
    QQuickWindow window;
    PulseClock clock;
    QSignalSpy activeChanges(&clock, &PulseClock::activeChanged);
    // Period 200 makes the value change quickly enough for the wait below.
    clock.setPeriod(200);
    clock.setRunning(true);
    // Not in a window: nothing is shown, nothing ticks.
    QVERIFY(!clock.active());

    clock.setParentItem(window.contentItem());
    QVERIFY(!clock.active());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(clock.active());
    // A value above 0 proves ticks arrived; the test waits up to 10 s for it.
    QTRY_VERIFY_WITH_TIMEOUT(clock.value() > 0, 10000);

    // Hidden item, hidden window, not asked to run: stopped and back at rest each time.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> stops = {
        {[&] { clock.setVisible(false); }, [&] { clock.setVisible(true); }},
        {[&] { window.hide(); }, [&] { window.show(); }},
        {[&] { clock.setRunning(false); }, [&] { clock.setRunning(true); }},
    };
    // Each stop must make the clock inactive and reset its value to 0, and each resume must make
    // it active again.
    for (const auto& [stop, resume] : stops) {
        stop();
        QVERIFY(!clock.active());
        QCOMPARE(clock.value(), 0.0);
        resume();
        QVERIFY(clock.active());
    }
    // One change on first exposure, then one for each stop and one for each resume: 1 + 2 × 3 = 7.
    QCOMPARE(activeChanges.count(), 1 + 2 * int(stops.size()));
}

// Two clocks each drive an aura from their value, so each tick changes something on screen.
void TestWidgets::pulsesMoveInTheSameFrame() {
    QQuickWindow window;
    window.resize(200, 200);
    PulseClock first(window.contentItem());
    PulseClock second(window.contentItem());
    // Each clock moves something on screen.
    AuraItem firstAura(window.contentItem());
    AuraItem secondAura(window.contentItem());
    connect(&first, &PulseClock::valueChanged, &firstAura, [&] { firstAura.setPulse(first.value()); });
    connect(&second, &PulseClock::valueChanged, &secondAura, [&] { secondAura.setPulse(second.value()); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Started half a tick apart, as the bars of a layer added later are.
    first.setRunning(true);
    // Half a frame interval at kDefaultFrameRate, in whole milliseconds by integer division.
    QTest::qWait(1000 / PulseClock::kDefaultFrameRate / 2);
    second.setRunning(true);

    // What moved between two frames: both clocks or neither.
    QList<QSet<const PulseClock*>> frames{{}};
    // frames starts with one set; each afterAnimating opens a new set, and every valueChanged
    // records its clock in the latest set, so each set holds the clocks that moved between two
    // animation steps.
    connect(&window, &QQuickWindow::afterAnimating, this,
            [&frames] { frames.append(QSet<const PulseClock*>()); });
    for (const PulseClock* clock : {&first, &second})
        connect(clock, &PulseClock::valueChanged, this, [&frames, clock] { frames.last().insert(clock); });
    const auto moved = [&frames] {
        return std::count_if(frames.begin(), frames.end(),
                             [](const auto& changed) { return !changed.isEmpty(); });
    };
    // At least 10 sets with movement are collected; then no set may hold exactly one clock, since
    // both must advance in the same step despite starting half a tick apart.
    QTRY_VERIFY_WITH_TIMEOUT(moved() >= 10, 10000);
    for (const auto& changed : std::as_const(frames))
        QVERIFY2(changed.size() != 1, "one pulse moved without the other");
}

// The QGuiApplication must exist before any window, and the graphics API must be chosen before the
// first QQuickWindow is created; qExec also receives argc and argv so slots and rows can be
// selected from the command line.
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // Windows here draw as they do on a machine without a GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    TestWidgets test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_widgets.moc"
