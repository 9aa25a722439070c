/*
 * Derives the dock title and the solo flag from a HomeViewModel. setViewModel hooks refresh to the
 * view model's preset and mix-name signals and to every reset, row change and data change of its
 * layers model. refresh then recomputes both values from scratch and emits a change signal only
 * for a value that differs. With no view model, the title takes its no-name, no-layer form and
 * hasSolo is false.
 */
#include "features/home/ui/mix_summary.h"

#include "mix/mix_queries.h"

#include <algorithm>

namespace tavrin {

QString dockTitle(const QString& mixName, const QList<SoundBiomeItem>& activeBiomes) {
    // A non-empty mix name wins even when no layers are active. Otherwise, layers Rain then Wind
    // give Rain's localized label plus " Mix".
    if (!mixName.isEmpty())
        return mixName;
    return activeBiomes.isEmpty() ? u"Silence in Focus"_qs
                                  : activeBiomes.constFirst().localizedLabel() + u" Mix"_qs;
}

MixSummary::MixSummary(QObject* parent)
    : QObject(parent)
    , m_title(dockTitle({}, {})) {}

void MixSummary::setViewModel(HomeViewModel* viewModel) {
    if (m_viewModel == viewModel)
        return;
    if (m_viewModel) {
        // Cuts every link from the old view model and its layers model to this object, so neither
        // keeps calling refresh.
        m_viewModel->disconnect(this);
        m_viewModel->layersModel()->disconnect(this);
    }
    m_viewModel = viewModel;
    if (viewModel) {
        connect(viewModel, &HomeViewModel::activePresetIdChanged, this, &MixSummary::refresh);
        connect(viewModel, &HomeViewModel::activeMixNameChanged, this, &MixSummary::refresh);
        // The first layer and the solo flags change when layers come or go, and its label when the catalogue
        // is swapped.
        const SoundListModel* layers = viewModel->layersModel();
        connect(layers, &QAbstractItemModel::modelReset, this, &MixSummary::refresh);
        connect(layers, &QAbstractItemModel::rowsInserted, this, &MixSummary::refresh);
        connect(layers, &QAbstractItemModel::rowsRemoved, this, &MixSummary::refresh);
        connect(layers, &QAbstractItemModel::rowsMoved, this, &MixSummary::refresh);
        connect(layers, &QAbstractItemModel::dataChanged, this, &MixSummary::refresh);
    }
    Q_EMIT viewModelChanged();
    // Also runs when the view model becomes null, which resets title and hasSolo.
    refresh();
}

void MixSummary::refresh() {
    const QList<SoundBiomeItem> layers =
        m_viewModel ? m_viewModel->layersModel()->sounds() : QList<SoundBiomeItem>();
    const QString title = m_viewModel
                              ? dockTitle(storedMixName(m_viewModel->presets(), m_viewModel->activePresetId(),
                                                        m_viewModel->activeMixName()),
                                          layers)
                              : dockTitle({}, {});
    if (title != m_title) {
        m_title = title;
        Q_EMIT titleChanged();
    }
    // One soloed layer is enough, and an empty layer list gives false.
    const bool hasSolo = std::any_of(layers.cbegin(), layers.cend(),
                                     [](const SoundBiomeItem& layer) { return layer.isSolo(); });
    if (hasSolo != m_hasSolo) {
        m_hasSolo = hasSolo;
        Q_EMIT hasSoloChanged();
    }
}

} // namespace tavrin
