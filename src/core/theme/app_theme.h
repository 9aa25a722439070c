/*
 * A QML singleton carrying the theme's colours and measures as constant properties, which QML
 * reads once and never re-reads, since none is notified. The two accent colours come from palette
 * so that painted C++ and QML agree. The rest are literals kept here, with ink and muted ink
 * duplicated in the typography's own constants.
 */
#pragma once

#include "core/theme/palette.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// The one light theme: palette roles and the defaults of fields, sliders, scrollbars and cards, as
// read-only properties for QML.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Palette roles.
    Q_PROPERTY(QColor accent MEMBER m_accent CONSTANT)
    Q_PROPERTY(QColor accentTint MEMBER m_accentTint CONSTANT)
    Q_PROPERTY(QColor ink MEMBER m_ink CONSTANT)
    Q_PROPERTY(QColor mutedInk MEMBER m_mutedInk CONSTANT)
    Q_PROPERTY(QColor hairline MEMBER m_hairline CONSTANT)
    Q_PROPERTY(QColor canvas MEMBER m_canvas CONSTANT)
    Q_PROPERTY(QColor surface MEMBER m_surface CONSTANT)
    Q_PROPERTY(QColor danger MEMBER m_danger CONSTANT)
    Q_PROPERTY(QColor error MEMBER m_error CONSTANT)
    Q_PROPERTY(QColor sand MEMBER m_sand CONSTANT)
    Q_PROPERTY(QColor onAccent MEMBER m_onAccent CONSTANT)

    // Cards and panels.
    Q_PROPERTY(QColor cardBorder MEMBER m_cardBorder CONSTANT)
    Q_PROPERTY(QColor liftedCard MEMBER m_liftedCard CONSTANT)
    Q_PROPERTY(qreal cardRadius MEMBER m_cardRadius CONSTANT)
    Q_PROPERTY(qreal sheetRadius MEMBER m_sheetRadius CONSTANT)
    // Narrower windows get bottom sheets instead of centred dialogs.
    Q_PROPERTY(qreal dialogMinWidth MEMBER m_dialogMinWidth CONSTANT)

    // Text fields.
    Q_PROPERTY(qreal fieldRadius MEMBER m_fieldRadius CONSTANT)
    Q_PROPERTY(qreal fieldBorderWidth MEMBER m_fieldBorderWidth CONSTANT)
    Q_PROPERTY(qreal fieldFocusBorderWidth MEMBER m_fieldFocusBorderWidth CONSTANT)
    Q_PROPERTY(qreal fieldPaddingH MEMBER m_fieldPaddingH CONSTANT)
    Q_PROPERTY(qreal fieldPaddingV MEMBER m_fieldPaddingV CONSTANT)
    Q_PROPERTY(qreal fieldHintSize MEMBER m_fieldHintSize CONSTANT)

    // Sliders.
    Q_PROPERTY(qreal sliderTrackHeight MEMBER m_sliderTrackHeight CONSTANT)
    Q_PROPERTY(qreal sliderOverlayAlpha MEMBER m_sliderOverlayAlpha CONSTANT)

    // Scrollbars: the application-wide look; TavrinScrollbar differs only in its hover alpha.
    Q_PROPERTY(qreal scrollbarThickness MEMBER m_scrollbarThickness CONSTANT)
    Q_PROPERTY(qreal scrollbarActiveThickness MEMBER m_scrollbarActiveThickness CONSTANT)
    Q_PROPERTY(qreal scrollbarHoverAlpha MEMBER m_scrollbarHoverAlpha CONSTANT)
    Q_PROPERTY(qreal scrollbarRadius MEMBER m_scrollbarRadius CONSTANT)
    Q_PROPERTY(qreal scrollbarCrossMargin MEMBER m_scrollbarCrossMargin CONSTANT)
    Q_PROPERTY(qreal scrollbarMainMargin MEMBER m_scrollbarMainMargin CONSTANT)
    Q_PROPERTY(qreal scrollbarMinThumb MEMBER m_scrollbarMinThumb CONSTANT)

    // Icons.
    Q_PROPERTY(qreal iconSize MEMBER m_iconSize CONSTANT)

public:
    // The QML engine calls this to make the singleton; the private constructor leaves it the only
    // way to get one.
    static AppTheme* create(QQmlEngine*, QJSEngine*) { return new AppTheme; }

private:
    AppTheme() = default;

    // Built from palette's QRgb values, so changing kAccent changes both the painted C++ and QML.
    QColor m_accent = QColor::fromRgba(palette::kAccent);
    QColor m_accentTint = QColor::fromRgba(palette::kAccentTint);
    // Same value as kInk in app_typography.cpp, which keeps its own copy, so change them together;
    // the same holds for muted ink.
    QColor m_ink = QColor::fromRgba(0xFF1E1E1E);
    QColor m_mutedInk = QColor::fromRgba(0xFF7C7B76);
    QColor m_hairline = QColor::fromRgba(0xFFE0DFDA);
    QColor m_canvas = QColor::fromRgba(0xFFF5F3F1);
    QColor m_surface = QColor::fromRgba(0xFFFFFFFF);
    QColor m_danger = QColor::fromRgba(0xFFE54D2E);
    QColor m_error = QColor::fromRgba(0xFFD32F2F);
    QColor m_sand = QColor::fromRgba(0xFFE5E0D8);
    QColor m_onAccent = QColor::fromRgba(0xFFFFFFFF);

    // The high byte of a QRgb is alpha: 0x08 of 255 makes this border a faint tint over whatever
    // lies beneath.
    QColor m_cardBorder = QColor::fromRgba(0x08000000);
    QColor m_liftedCard = QColor::fromRgba(0xFFF9F6F0);
    qreal m_cardRadius = 24;
    qreal m_sheetRadius = 28;
    qreal m_dialogMinWidth = 600;

    qreal m_fieldRadius = 18;
    qreal m_fieldBorderWidth = 1.0;
    // Half a unit thicker than the resting border, so focus thickens the outline.
    qreal m_fieldFocusBorderWidth = 1.5;
    qreal m_fieldPaddingH = 14;
    qreal m_fieldPaddingV = 10;
    qreal m_fieldHintSize = 13.5;

    qreal m_sliderTrackHeight = 4;
    // Alphas given as qreal run from 0 to 1, unlike the 0 to 255 alpha byte in the colours above.
    qreal m_sliderOverlayAlpha = 0.12;

    qreal m_scrollbarThickness = 5.0;
    // One and a half times the resting thickness.
    qreal m_scrollbarActiveThickness = 7.5;
    qreal m_scrollbarHoverAlpha = 0.8;
    qreal m_scrollbarRadius = 8;
    qreal m_scrollbarCrossMargin = 3;
    qreal m_scrollbarMainMargin = 4;
    // Floor for the thumb's length, however long the content grows.
    qreal m_scrollbarMinThumb = 48;

    qreal m_iconSize = 22;
};

} // namespace tavrin
