#pragma once

#include "mix/sound_list_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

// The console's rules: what a strip shows for a channel's state, and how the strips share the width.
namespace mixerConsole {

// Two strips side by side from this available width on.
inline constexpr qreal kTwoColumnMinWidth = 560;
inline constexpr qreal kStripSpacing = 12;

// The short pan text of a strip: "L25", "C", "R40".
QString panLabel(double pan);
// The pan pill is lit from this far off the centre on.
bool isPanned(double pan);
// Silenced is what the listener does not hear: muted, or another channel is soloed and this one is not.
bool isSilenced(bool isMuted, bool isSolo, bool anySolo);
qreal stripWidth(qreal availableWidth);
// The speaker of a strip's volume: crossed out when silenced, louder above half volume.
int volumeGlyph(bool silenced, double volume);
// The category's English short label, shown in that form in both languages.
QString categoryShortLabel(const QString& categoryId);

} // namespace mixerConsole

// The console's view of the layers of the mix: whether any is soloed, and the rules
// above for QML. It keeps no mix data of its own; everything comes from the list it is given.
class MixerLayers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrin::SoundListModel* layers READ layers WRITE setLayers NOTIFY layersChanged)
    Q_PROPERTY(bool anySolo READ anySolo NOTIFY anySoloChanged)

public:
    explicit MixerLayers(QObject* parent = nullptr);

    SoundListModel* layers() const { return m_layers; }
    void setLayers(SoundListModel* layers);
    bool anySolo() const { return m_anySolo; }

    Q_INVOKABLE QString panLabel(double pan) const { return mixerConsole::panLabel(pan); }
    Q_INVOKABLE bool isPanned(double pan) const { return mixerConsole::isPanned(pan); }
    Q_INVOKABLE bool isSilenced(bool isMuted, bool isSolo, bool anySolo) const {
        return mixerConsole::isSilenced(isMuted, isSolo, anySolo);
    }
    Q_INVOKABLE qreal stripWidth(qreal availableWidth) const {
        return mixerConsole::stripWidth(availableWidth);
    }
    Q_INVOKABLE int volumeGlyph(bool silenced, double volume) const {
        return mixerConsole::volumeGlyph(silenced, volume);
    }
    Q_INVOKABLE QString categoryShortLabel(const QString& categoryId) const {
        return mixerConsole::categoryShortLabel(categoryId);
    }

Q_SIGNALS:
    void layersChanged();
    void anySoloChanged();

private:
    void refresh();

    QPointer<SoundListModel> m_layers;
    bool m_anySolo = false;
};

} // namespace tavrin
