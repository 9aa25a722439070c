#pragma once

#include "core/platform/desktop_notifier.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

namespace tavrin::testing {

// The desktop notifier: records what it is asked to show.
class RecordingNotifier : public DesktopNotifier {
public:
    bool setUp(const QString&, QString*) override { return true; }
    void show(DesktopNotification notification, FailureHandler) override { shown.append(notification); }
    QList<DesktopNotification> shown;
};

// Watches the NOTIFY signal of every property a view model declares itself.
class NotifySpies {
public:
    explicit NotifySpies(QObject* object) {
        const QMetaObject* meta = object->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (property.hasNotifySignal())
                m_spies.emplace_back(QString::fromLatin1(property.name()),
                                     std::make_unique<QSignalSpy>(object, property.notifySignal()));
        }
    }

    // The properties that notified, in declaration order, each named as often as it notified.
    QStringList notified() const {
        QStringList names;
        for (const auto& [name, spy] : m_spies) {
            for (int i = 0; i < spy->count(); ++i)
                names.append(name);
        }
        return names;
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

} // namespace tavrin::testing
