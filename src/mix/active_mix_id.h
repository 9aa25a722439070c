#pragma once

#include <QObject>
#include <QString>

namespace tavrin {

// The preset or saved mix the mix came from: one id, which the home view model owns and the playlists
// screen shares, so that the two never disagree. Empty once the mix is changed by hand.
class ActiveMixId : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QString& id() const { return m_id; }
    void setId(const QString& id) {
        if (id == m_id)
            return;
        m_id = id;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    QString m_id;
};

} // namespace tavrin
