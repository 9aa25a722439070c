#pragma once

#include <QObject>
#include <QString>

namespace tavrin {

// The preset or saved mix the mix came from: one id, which the home view model owns and the playlists
// screen shares, so that the two never disagree. Empty once the mix is changed by hand.
//
// A saved mix (or a curated playlist) also carries its own name and subtitle, so every screen can name
// it; a built-in preset carries none, since the screens name it in the language in force.
class ActiveMixId : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const QString& id() const { return m_id; }
    const QString& name() const { return m_name; }
    const QString& subtitle() const { return m_subtitle; }

    // A built-in preset, or none.
    void setId(const QString& id) { setMix(id, {}, {}); }
    void setMix(const QString& id, const QString& name, const QString& subtitle) {
        if (id == m_id && name == m_name && subtitle == m_subtitle)
            return;
        m_id = id;
        m_name = name;
        m_subtitle = subtitle;
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    QString m_id;
    QString m_name;
    QString m_subtitle;
};

} // namespace tavrin
