#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// The one light theme: palette roles as read-only properties for QML.
class AppTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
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

public:
    static AppTheme* create(QQmlEngine*, QJSEngine*) { return new AppTheme; }

private:
    AppTheme() = default;

    QColor m_accent = QColor::fromRgba(0xFFDE6B48);
    QColor m_accentTint = QColor::fromRgba(0xFFFBE8DE);
    QColor m_ink = QColor::fromRgba(0xFF1E1E1E);
    QColor m_mutedInk = QColor::fromRgba(0xFF7C7B76);
    QColor m_hairline = QColor::fromRgba(0xFFE0DFDA);
    QColor m_canvas = QColor::fromRgba(0xFFF5F3F1);
    QColor m_surface = QColor::fromRgba(0xFFFFFFFF);
    QColor m_danger = QColor::fromRgba(0xFFE54D2E);
    QColor m_error = QColor::fromRgba(0xFFD32F2F);
    QColor m_sand = QColor::fromRgba(0xFFE5E0D8);
};

} // namespace tavrin
