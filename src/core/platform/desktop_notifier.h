#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace tavrin {

struct NotificationAction {
    QString key;
    QString label;
};

struct DesktopNotification {
    QString id; // ours, fresh per notification
    QString title;
    QString body;
    QList<NotificationAction> actions;
    std::function<void()> onClick;
    std::function<void(const QString& actionKey)> onActionClick;
};

// Shows desktop notifications and hands back the user's clicks on them.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    using FailureHandler = std::function<void(const QString& error)>;

    using QObject::QObject;

    // Makes sure notifications can be shown under this application name; false and a reason otherwise.
    virtual bool setUp(const QString& appName, QString* error) = 0;

    // Shows at once or reports the failure through onFailed, possibly later.
    virtual void show(DesktopNotification notification, FailureHandler onFailed) = 0;
};

} // namespace tavrin
