#pragma once

#include "core/widgets/waveform.h"
#include "mix/catalog/preset_item.h"
#include "mix/catalog/sound_biome_item.h"
#include "mix/home_view_model.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// The dock's title: the name of the mix in force (storedMixName), else the first layer's label followed
// by " Mix", else "Silence in Focus". One form in every language.
QString dockTitle(const QString& mixName, const QList<SoundBiomeItem>& activeBiomes);

// What the dock and the active-mix panel show of the layers as a whole, kept up to date as they change:
// the dock's title and whether any layer is soloed (which silences the others).
class MixSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrin::HomeViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool hasSolo READ hasSolo NOTIFY hasSoloChanged)

public:
    explicit MixSummary(QObject* parent = nullptr);

    HomeViewModel* viewModel() const { return m_viewModel; }
    void setViewModel(HomeViewModel* viewModel);
    QString title() const { return m_title; }
    bool hasSolo() const { return m_hasSolo; }

Q_SIGNALS:
    void viewModelChanged();
    void titleChanged();
    void hasSoloChanged();

private:
    void refresh();

    QPointer<HomeViewModel> m_viewModel;
    QString m_title;
    bool m_hasSolo = false;
};

// A scrubber's bar pattern for a layer: the same label always gives the same seed, 0 or more.
class LayerSeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static LayerSeed* create(QQmlEngine*, QJSEngine*) { return new LayerSeed; }

    Q_INVOKABLE int of(const QString& label) const { return waveformSeed(label); }

private:
    LayerSeed() = default;
};

} // namespace tavrin
