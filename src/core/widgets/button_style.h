#pragma once

#include "core/theme/app_typography.h"
#include "core/theme/shadow_sets.h"

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

namespace ButtonVariant {
Q_NAMESPACE
QML_ELEMENT
enum Value { DefaultStyle, Secondary, Outline, Ghost, Destructive };
Q_ENUM_NS(Value)
} // namespace ButtonVariant

namespace ButtonSize {
Q_NAMESPACE
QML_ELEMENT
enum Value { Xs, Sm, DefaultSize, Lg, Icon };
Q_ENUM_NS(Value)
} // namespace ButtonSize

namespace ButtonShape {
Q_NAMESPACE
QML_ELEMENT
enum Value { Capsule, Circle };
Q_ENUM_NS(Value)
} // namespace ButtonShape

// The pill button's own variants, each one of the button's.
namespace CapsuleButtonVariant {
Q_NAMESPACE
QML_ELEMENT
enum Value { Primary, Subtle, Surface, Ghost };
Q_ENUM_NS(Value)
} // namespace CapsuleButtonVariant

// Colours of a variant: the content colour paints both label and icon.
struct ButtonLook {
    QColor fill;
    QColor border; // transparent when the variant has none
    qreal borderWidth = 0;
    ShadowSet::Kind shadow = ShadowSet::None;
    QColor content;
    QColor badgeFill;
    QColor badgeText;
};

// Geometry of a size and shape. An icon-only button is a fixed box; the others take their width from
// their content plus the padding.
struct ButtonMetrics {
    qreal height = 0;
    qreal boxWidth = 0; // icon-only buttons only
    qreal paddingH = 0;
    qreal paddingV = 0;
    qreal iconSize = 0;
    qreal radius = 0;
    TextStyle label;
};

ButtonLook buttonLook(ButtonVariant::Value variant);
bool isIconOnly(ButtonSize::Value size, bool hasIcon, bool hasLabel, bool hasChild);
// An empty customSize means none; its height overrides every size's, its width an icon-only box's.
ButtonMetrics buttonMetrics(ButtonSize::Value size, ButtonShape::Value shape, bool iconOnly,
                            const QSizeF& customSize = {});
ButtonVariant::Value capsuleVariant(CapsuleButtonVariant::Value variant);

// The look and metrics of one button for QML: set the inputs, bind to the rest.
class ButtonStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int variant READ variant WRITE setVariant NOTIFY inputsChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY inputsChanged)
    Q_PROPERTY(int shape READ shape WRITE setShape NOTIFY inputsChanged)
    Q_PROPERTY(bool hasIcon MEMBER m_hasIcon WRITE setHasIcon NOTIFY inputsChanged)
    Q_PROPERTY(bool hasLabel MEMBER m_hasLabel WRITE setHasLabel NOTIFY inputsChanged)
    Q_PROPERTY(bool hasChild MEMBER m_hasChild WRITE setHasChild NOTIFY inputsChanged)
    Q_PROPERTY(QSizeF customSize MEMBER m_customSize WRITE setCustomSize NOTIFY inputsChanged)

    Q_PROPERTY(bool iconOnly READ iconOnly NOTIFY inputsChanged)
    Q_PROPERTY(QColor fill READ fill NOTIFY inputsChanged)
    Q_PROPERTY(QColor border READ border NOTIFY inputsChanged)
    Q_PROPERTY(qreal borderWidth READ borderWidth NOTIFY inputsChanged)
    Q_PROPERTY(int shadow READ shadow NOTIFY inputsChanged)
    Q_PROPERTY(QColor content READ content NOTIFY inputsChanged)
    Q_PROPERTY(QColor badgeFill READ badgeFill NOTIFY inputsChanged)
    Q_PROPERTY(QColor badgeText READ badgeText NOTIFY inputsChanged)
    Q_PROPERTY(qreal height READ height NOTIFY inputsChanged)
    Q_PROPERTY(qreal boxWidth READ boxWidth NOTIFY inputsChanged)
    Q_PROPERTY(qreal paddingH READ paddingH NOTIFY inputsChanged)
    Q_PROPERTY(qreal iconSize READ iconSize NOTIFY inputsChanged)
    Q_PROPERTY(qreal radius READ radius NOTIFY inputsChanged)
    Q_PROPERTY(tavrin::TextStyle label READ label NOTIFY inputsChanged)

public:
    explicit ButtonStyle(QObject* parent = nullptr);

    int variant() const { return m_variant; }
    void setVariant(int variant);
    int size() const { return m_size; }
    void setSize(int size);
    int shape() const { return m_shape; }
    void setShape(int shape);
    void setHasIcon(bool value);
    void setHasLabel(bool value);
    void setHasChild(bool value);
    void setCustomSize(const QSizeF& value);

    bool iconOnly() const { return m_iconOnly; }
    QColor fill() const { return m_look.fill; }
    QColor border() const { return m_look.border; }
    qreal borderWidth() const { return m_look.borderWidth; }
    int shadow() const { return m_look.shadow; }
    QColor content() const { return m_look.content; }
    QColor badgeFill() const { return m_look.badgeFill; }
    QColor badgeText() const { return m_look.badgeText; }
    qreal height() const { return m_metrics.height; }
    qreal boxWidth() const { return m_metrics.boxWidth; }
    qreal paddingH() const { return m_metrics.paddingH; }
    qreal iconSize() const { return m_metrics.iconSize; }
    qreal radius() const { return m_metrics.radius; }
    TextStyle label() const { return m_metrics.label; }

    // The button variant a pill button's variant stands for.
    Q_INVOKABLE int capsuleVariant(int variant) const;

Q_SIGNALS:
    void inputsChanged();

private:
    template <typename T>
    void assign(T& member, const T& value);
    void recompute();

    ButtonVariant::Value m_variant = ButtonVariant::DefaultStyle;
    ButtonSize::Value m_size = ButtonSize::DefaultSize;
    ButtonShape::Value m_shape = ButtonShape::Capsule;
    bool m_hasIcon = false;
    bool m_hasLabel = false;
    bool m_hasChild = false;
    QSizeF m_customSize;
    bool m_iconOnly = false;
    ButtonLook m_look;
    ButtonMetrics m_metrics;
};

} // namespace tavrin
