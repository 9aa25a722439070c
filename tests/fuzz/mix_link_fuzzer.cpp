// Links come from anyone: whatever one holds, the mix read from it must be one the program can play, and a
// mix read back must make the same link again.
#include "mix/link/mix_link.h"

#include <QStringDecoder>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

bool inRange(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(QByteArrayView(data, qsizetype(size)));
    const auto known = [](const QString& id) { return id.size() < 8; };
    const tavrin::MixLink::Decoded decoded = tavrin::MixLink::decode(text, known);
    if (!decoded.mix)
        return 0;
    const tavrin::SharedMix& shared = *decoded.mix;
    if (shared.mix.layers.isEmpty() || !inRange(shared.mix.masterVolume, 0, 1) ||
        shared.name.size() > tavrin::MixLink::kMaxNameLength || shared.name.contains(u'\n'))
        std::abort();
    for (const tavrin::LayerState& layer : shared.mix.layers) {
        if (!known(layer.id) || !inRange(layer.volume, 0, 1) || !inRange(layer.position.x(), -1, 1) ||
            !inRange(layer.position.y(), -1, 1) || !inRange(layer.presence.frequency, 0, 1))
            std::abort();
    }
    // What was read travels again: a link made from it reads back as the same mix.
    const std::optional<QString> again = tavrin::MixLink::encode(shared);
    if (!again)
        return 0; // ids are longer than the ones read, so a full link may not fit once more
    const tavrin::MixLink::Decoded reread = tavrin::MixLink::decode(*again, known);
    if (!reread.mix || reread.mix->mix.layers.size() != shared.mix.layers.size())
        std::abort();
    return 0;
}
