#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QSettings;
class QWindow;

namespace tavrin {

// Where the main window stands: maximised, or its size and place when not. Brought back when the window
// shows again and at the next start; a remembered place that lies off every screen gives way, logged,
// to the default, which is maximised.
class WindowPlacement : public QObject {
    Q_OBJECT

public:
    static inline const QString kGeometryKey = u"window/geometry"_qs;
    static inline const QString kMaximizedKey = u"window/maximized"_qs;

    // settings may be null: nothing is remembered across starts.
    explicit WindowPlacement(QSettings* settings, QObject* parent = nullptr);

    // Places the window as remembered (not yet shown) and follows it from then on.
    void attach(QWindow* window);
    // Shows the window as it was last seen: maximised if it was, else at its size and place.
    void show();
    // Keeps the placement for the next start.
    void save() const;

private:
    void follow();

    QSettings* m_settings;
    QPointer<QWindow> m_window;
    QRect m_normalGeometry;
    bool m_maximized = true;
};

} // namespace tavrin
