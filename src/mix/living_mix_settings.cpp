/*
 * Keeps two on/off preferences, natural variation and level drift: each is read from the settings
 * once at construction and written back whenever its setter changes it. Without settings the
 * values live only in memory.
 */
#include "mix/living_mix_settings.h"

#include <QDebug>
#include <QSettings>

namespace tavrin {

LivingMixSettings::LivingMixSettings(QSettings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_variation(read(kVariationKey, true))
    , m_drift(read(kDriftKey, false)) {}

bool LivingMixSettings::read(const QString& key, bool fallback) const {
    const QVariant stored = m_settings ? m_settings->value(key) : QVariant();
    if (!stored.isValid())
        return fallback;
    const QString text = stored.toString();
    // Only the exact texts "true" and "false" are taken; anything else falls back and is logged.
    if (text != u"true" && text != u"false") {
        qDebug().noquote() << u"[LivingMixSettings] Ignoring the damaged setting %1: using %2"_qs.arg(
            key, fallback ? u"on"_qs : u"off"_qs);
        return fallback;
    }
    return text == u"true";
}

void LivingMixSettings::store(const QString& key, bool on) {
    if (m_settings)
        m_settings->setValue(key, on);
}

void LivingMixSettings::setVariation(bool on) {
    if (on == m_variation)
        return;
    m_variation = on;
    store(kVariationKey, on);
    Q_EMIT variationChanged();
}

void LivingMixSettings::setDrift(bool on) {
    if (on == m_drift)
        return;
    m_drift = on;
    store(kDriftKey, on);
    Q_EMIT driftChanged();
}

} // namespace tavrin
