#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// One entry of the type scale. lineHeight is a factor of the font size; 0 leaves the face's own.
struct TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(QFont font MEMBER font)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight)
    Q_PROPERTY(QColor color MEMBER color)

public:
    QFont font;
    qreal lineHeight = 0;
    QColor color;

    bool operator==(const TextStyle&) const = default;
};

// The type scale, named by role.
enum class TextRole {
    displayLarge,
    displayMedium,
    headlineMedium,
    titleLarge,
    titleMedium,
    bodyLarge,
    bodyMedium,
    bodySmall,
    caption,
    actionLarge,
    actionMedium,
    actionSmall,
    labelMedium
};

inline const QString kTextFamily = u"Plus Jakarta Sans"_qs;

// A fresh style for the role every call, so callers may change their copy.
TextStyle textStyle(TextRole role);

// The single source of text styles for QML; every getter builds a new style.
class AppTypography : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(tavrin::TextStyle displayLarge READ displayLarge CONSTANT)
    Q_PROPERTY(tavrin::TextStyle displayMedium READ displayMedium CONSTANT)
    Q_PROPERTY(tavrin::TextStyle headlineMedium READ headlineMedium CONSTANT)
    Q_PROPERTY(tavrin::TextStyle titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(tavrin::TextStyle titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(tavrin::TextStyle bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(tavrin::TextStyle bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(tavrin::TextStyle bodySmall READ bodySmall CONSTANT)
    Q_PROPERTY(tavrin::TextStyle caption READ caption CONSTANT)
    Q_PROPERTY(tavrin::TextStyle actionLarge READ actionLarge CONSTANT)
    Q_PROPERTY(tavrin::TextStyle actionMedium READ actionMedium CONSTANT)
    Q_PROPERTY(tavrin::TextStyle actionSmall READ actionSmall CONSTANT)
    Q_PROPERTY(tavrin::TextStyle labelMedium READ labelMedium CONSTANT)

public:
    static AppTypography* create(QQmlEngine*, QJSEngine*) { return new AppTypography; }

    QString fontFamily() const { return kTextFamily; }
    TextStyle displayLarge() const { return textStyle(TextRole::displayLarge); }
    TextStyle displayMedium() const { return textStyle(TextRole::displayMedium); }
    TextStyle headlineMedium() const { return textStyle(TextRole::headlineMedium); }
    TextStyle titleLarge() const { return textStyle(TextRole::titleLarge); }
    TextStyle titleMedium() const { return textStyle(TextRole::titleMedium); }
    TextStyle bodyLarge() const { return textStyle(TextRole::bodyLarge); }
    TextStyle bodyMedium() const { return textStyle(TextRole::bodyMedium); }
    TextStyle bodySmall() const { return textStyle(TextRole::bodySmall); }
    TextStyle caption() const { return textStyle(TextRole::caption); }
    TextStyle actionLarge() const { return textStyle(TextRole::actionLarge); }
    TextStyle actionMedium() const { return textStyle(TextRole::actionMedium); }
    TextStyle actionSmall() const { return textStyle(TextRole::actionSmall); }
    TextStyle labelMedium() const { return textStyle(TextRole::labelMedium); }

    // A copy of a style with another size and weight, for the places that adjust a style in place.
    Q_INVOKABLE tavrin::TextStyle adjusted(const tavrin::TextStyle& style, qreal pixelSize,
                                           int weight = -1) const;
    // A copy with another letter spacing, in pixels (upper-case labels and pills).
    Q_INVOKABLE tavrin::TextStyle spaced(const tavrin::TextStyle& style, qreal letterSpacing) const;

private:
    AppTypography() = default;
};

} // namespace tavrin
