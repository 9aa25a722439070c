/*
 * Compares the owner's notifying properties, read through Qt's meta-object system, with the values
 * last published, and emits the NOTIFY signal of each one that differs. The first notify call only
 * records which properties to watch and their values.
 */
#include "mix/property_notifier.h"

#include <QMetaProperty>
#include <QObject>

#include <utility>

namespace tavrin {

void PropertyNotifier::notify() {
    const QMetaObject* meta = m_owner->metaObject();
    if (!m_started) {
        m_started = true;
        // Starting past QObject's own properties leaves out those QObject itself declares, such as
        // objectName.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            if (meta->property(i).hasNotifySignal())
                m_properties.append(i);
        }
        m_published = read();
        return;
    }
    // The snapshot and the property list share one order, so index i in both means the same
    // property.
    const QList<QVariant> before = std::exchange(m_published, read());
    for (int i = 0; i < m_properties.size(); ++i) {
        if (m_published[i] != before[i])
            meta->property(m_properties[i]).notifySignal().invoke(m_owner, Qt::DirectConnection);
    }
}

QList<QVariant> PropertyNotifier::read() const {
    QList<QVariant> values;
    values.reserve(m_properties.size());
    const QMetaObject* meta = m_owner->metaObject();
    for (int index : m_properties)
        values.append(meta->property(index).read(m_owner));
    return values;
}

} // namespace tavrin
