/*
 * Keeps the resume preference and the last mix in QSettings. The mix is stored as compact JSON
 * text under one key. Reading it back validates every field before building a MixState, so a
 * damaged value yields no mix rather than a partial one. The enabled flag gates both save and
 * load.
 */
#include "mix/saved/last_mix_store.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <cmath>

namespace tavrin {

namespace {

void log(const QString& line) {
    qDebug().noquote() << u"[LastMixStore] "_qs + line;
}

bool isFraction(const QJsonValue& value) {
    // Inclusive 0..1; a value that is not a number fails.
    return value.isDouble() && value.toDouble() >= 0 && value.toDouble() <= 1;
}

bool isCoordinate(const QJsonValue& value) {
    // Rejects NaN and infinities; any finite number, negative included, passes as a position.
    return value.isDouble() && std::isfinite(value.toDouble());
}

// Key order is of no concern in this small value, and Qt's parser bounds the nesting.
std::optional<MixState> parse(const QString& text, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (!document.isObject()) {
        *error =
            parseError.error == QJsonParseError::NoError ? u"not an object"_qs : parseError.errorString();
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    if (!isFraction(root.value(u"masterVolume"))) {
        *error = u"no master volume"_qs;
        return std::nullopt;
    }
    MixState mix{.layers = {}, .masterVolume = root.value(u"masterVolume").toDouble()};
    const QJsonValue layers = root.value(u"layers");
    if (!layers.isArray()) {
        *error = u"no layers"_qs;
        return std::nullopt;
    }
    // The count is checked before any layer is read, so an oversized list is rejected whole.
    if (layers.toArray().size() > LastMixStore::kMaxLayers) {
        *error = u"more than "_qs + QString::number(LastMixStore::kMaxLayers) + u" layers"_qs;
        return std::nullopt;
    }
    for (const auto& value : layers.toArray()) {
        // A non-object entry becomes an empty object and then fails the id check below.
        const QJsonObject layer = value.toObject();
        const QString id = layer.value(u"id").toString();
        if (id.isEmpty() || !isFraction(layer.value(u"volume")) || !layer.value(u"muted").isBool() ||
            !layer.value(u"solo").isBool() || !isCoordinate(layer.value(u"x")) ||
            !isCoordinate(layer.value(u"y"))) {
            *error = u"a layer is incomplete"_qs;
            return std::nullopt;
        }
        // Written only for a layer that comes and goes; anything but a frequency reads as "Always".
        const QJsonValue sometimes = layer.value(u"sometimes");
        if (!sometimes.isUndefined() && !isFraction(sometimes))
            log(u"Ignoring the damaged presence of "_qs + id + u": it plays always"_qs);
        const Presence presence{.sometimes = isFraction(sometimes),
                                .frequency = sometimes.toDouble(Presence::kDefaultFrequency)};
        mix.layers.append({id, layer.value(u"volume").toDouble(), layer.value(u"muted").toBool(),
                           layer.value(u"solo").toBool(),
                           QPointF(layer.value(u"x").toDouble(), layer.value(u"y").toDouble()), presence});
    }
    return mix;
}

} // namespace

LastMixStore::LastMixStore(QSettings* settings, QObject* parent)
    : QObject(parent)
    , m_settings(settings) {
    // Without settings, or with nothing stored, the flag keeps its default of off.
    const QVariant stored = m_settings ? m_settings->value(kEnabledKey) : QVariant();
    if (!stored.isValid())
        return;
    const QString text = stored.toString();
    // Compared as text, so a stored bool (whose toString is "true" or "false") and a text-based
    // backend's string read alike; anything else is logged and ignored.
    if (text != u"true" && text != u"false") {
        log(u"Ignoring the damaged setting "_qs + kEnabledKey + u": starting with the default mix"_qs);
        return;
    }
    m_enabled = text == u"true";
}

void LastMixStore::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (m_settings) {
        m_settings->setValue(kEnabledKey, enabled);
        if (!enabled)
            m_settings->remove(kMixKey);
    }
    Q_EMIT enabledChanged();
}

void LastMixStore::save(const MixState& mix) {
    if (!m_enabled || !m_settings)
        return;
    QJsonArray layers;
    for (const LayerState& layer : mix.layers) {
        QJsonObject fields{{u"id"_qs, layer.id},          {u"volume"_qs, layer.volume},
                           {u"muted"_qs, layer.isMuted},  {u"solo"_qs, layer.isSolo},
                           {u"x"_qs, layer.position.x()}, {u"y"_qs, layer.position.y()}};
        // Written only for a layer that comes and goes, which is how parse reads a missing key
        // back.
        if (layer.presence.sometimes)
            fields.insert(u"sometimes"_qs, layer.presence.frequency);
        layers.append(fields);
    }
    const QJsonObject root{{u"masterVolume"_qs, mix.masterVolume}, {u"layers"_qs, layers}};
    // Stored as one string of JSON rather than a settings group, and read back only through parse.
    m_settings->setValue(kMixKey, QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact)));
}

std::optional<MixState> LastMixStore::load() const {
    // contains is checked first, so a mix never saved returns none without being logged as
    // damaged.
    if (!m_enabled || !m_settings || !m_settings->contains(kMixKey))
        return std::nullopt;
    QString error;
    std::optional<MixState> mix = parse(m_settings->value(kMixKey).toString(), &error);
    if (!mix)
        log(u"Ignoring the damaged last mix ("_qs + error + u"): starting with the default mix"_qs);
    return mix;
}

} // namespace tavrin
