#pragma once

#include "mix/sound_list_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// Which sound the stage shows as selected. The view model's selection wins when it has one, else the
// canvas's own; a selection that is not on the stage (the sound left the mix) falls back to the first
// sound on it, without changing either.
class OrbitSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The sounds on the stage, in catalogue order.
    Q_PROPERTY(tavrin::SoundListModel* sounds READ sounds WRITE setSounds NOTIFY soundsChanged)
    // The view model's selection; empty when it has none.
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectedIdChanged)
    Q_PROPERTY(
        QString localSelectedId READ localSelectedId WRITE setLocalSelectedId NOTIFY localSelectedIdChanged)
    Q_PROPERTY(QString activeSelectedId READ activeSelectedId NOTIFY activeSelectedIdChanged)
    // The sound the stage highlights and the inspector shows; empty when the stage is empty.
    Q_PROPERTY(QString shownId READ shownId NOTIFY shownIdChanged)

public:
    explicit OrbitSelection(QObject* parent = nullptr);

    SoundListModel* sounds() const { return m_sounds; }
    void setSounds(SoundListModel* sounds);
    QString selectedId() const { return m_selectedId; }
    void setSelectedId(const QString& id);
    QString localSelectedId() const { return m_localSelectedId; }
    void setLocalSelectedId(const QString& id);
    QString activeSelectedId() const;
    QString shownId() const { return m_shownId; }

Q_SIGNALS:
    void soundsChanged();
    void selectedIdChanged();
    void localSelectedIdChanged();
    void activeSelectedIdChanged();
    void shownIdChanged();

private:
    void resolve();

    QPointer<SoundListModel> m_sounds;
    QString m_selectedId;
    QString m_localSelectedId;
    QString m_activeSelectedId;
    QString m_shownId;
};

} // namespace tavrin
