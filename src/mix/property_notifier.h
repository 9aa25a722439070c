#pragma once

#include <QList>
#include <QVariant>

class QObject;

namespace tavrin {

// Emits the NOTIFY signal of each property of its owner whose value differs from the one it last
// published. An operation that touches several fields thus emits each real change once, one that
// changes nothing emits nothing, and a property added later is covered without more code.
class PropertyNotifier {
public:
    explicit PropertyNotifier(QObject* owner)
        : m_owner(owner) {}

    // The first call only takes the values in: the owner calls it once its constructor is done.
    void notify();

private:
    QList<QVariant> read() const;

    QObject* m_owner;
    QList<int> m_properties; // the owner's own properties that have a NOTIFY signal
    QList<QVariant> m_published;
    bool m_started = false;
};

} // namespace tavrin
