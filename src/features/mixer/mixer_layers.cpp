/*
 * Holds the mixer console's display rules as free functions, and a QML object that watches a sound
 * list and keeps one derived flag: whether any layer is soloed. Setting the list reconnects its
 * data and row change notifications to a single refresh, which rescans every sound and signals
 * only when the flag actually flips. The header's invokable methods forward straight to the free
 * functions, so QML and C++ share one set of rules.
 */
#include "mixer_layers.h"

#include "mix/catalog/sound_category.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace mixerConsole {

namespace {
// A pan this close to the middle reads as centred.
constexpr double kCentreBand = 0.05;
} // namespace

QString panLabel(double pan) {
    // Values round to whole percent: -0.254 gives qRound(25.4) = 25, so "L25"; 0.4 gives "R40".
    if (pan < -kCentreBand)
        return u"L"_qs + QString::number(qRound(100 * std::abs(pan)));
    if (pan > kCentreBand)
        return u"R"_qs + QString::number(qRound(100 * pan));
    return u"C"_qs;
}

bool isPanned(double pan) {
    return std::abs(pan) >= kCentreBand;
}

bool isSilenced(bool isMuted, bool isSolo, bool anySolo) {
    return isMuted || (anySolo && !isSolo);
}

qreal stripWidth(qreal availableWidth) {
    const qreal width = std::max(qreal(0), availableWidth);
    // Negative widths count as zero. From 560 on, two strips share the width less one spacing: 600
    // gives (600 - 12) / 2 = 294; below that one strip takes it all.
    return width >= kTwoColumnMinWidth ? (width - kStripSpacing) / 2 : width;
}

int volumeGlyph(bool silenced, double volume) {
    constexpr int kVolumeOff = 60240;
    constexpr int kVolumeLoud = 60241;
    constexpr int kVolumeLow = 60239;
    // Silenced wins over any volume; exactly 0.5 still takes the low glyph.
    if (silenced)
        return kVolumeOff;
    return volume > 0.5 ? kVolumeLoud : kVolumeLow;
}

QString categoryShortLabel(const QString& categoryId) {
    return soundCategory::englishShortLabel(soundCategory::fromId(categoryId));
}

} // namespace mixerConsole

MixerLayers::MixerLayers(QObject* parent)
    : QObject(parent) {}

void MixerLayers::setLayers(SoundListModel* layers) {
    if (m_layers == layers)
        return;
    // Dropping every connection from the old list keeps its later changes from refreshing this
    // object.
    if (m_layers)
        m_layers->disconnect(this);
    m_layers = layers;
    if (m_layers) {
        connect(m_layers, &QAbstractItemModel::dataChanged, this, &MixerLayers::refresh);
        // Both data edits and row changes re-run refresh, since either can change which layers are
        // soloed.
        m_layers->onRowsChanged(this, &MixerLayers::refresh);
    }
    // Recomputed before layersChanged goes out, so QML reading anySolo then sees the new list's
    // value; a null list gives false.
    refresh();
    Q_EMIT layersChanged();
}

void MixerLayers::refresh() {
    // A null or empty list counts as no solo.
    const bool anySolo = m_layers && std::any_of(m_layers->sounds().begin(), m_layers->sounds().end(),
                                                 [](const SoundBiomeItem& b) { return b.isSolo(); });
    // Emitting only on a flip keeps ordinary volume or pan edits from re-evaluating every strip's
    // silenced state.
    if (anySolo == m_anySolo)
        return;
    m_anySolo = anySolo;
    Q_EMIT anySoloChanged();
}

} // namespace tavrin
