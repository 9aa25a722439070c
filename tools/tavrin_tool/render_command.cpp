// tavrin-tool render: the looping mix of a few cached sounds, rendered offline to a WAV file through the
// app's own mixer and decoder.
#include "commands.h"

#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"

#include <QFile>
#include <QTextStream>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavrin::tool {

namespace {

struct RenderLayer {
    QString path;
    double volume = 1.0;
    double pan = 0.0;
    double distance = 0.0;
    Presence presence;
};

// PATH:VOLUME:PAN:DISTANCE, read from the right so that a path may hold colons.
std::optional<RenderLayer> parseLayer(const QString& text, QString* error) {
    QStringList parts = text.split(u':');
    if (parts.size() < 4) {
        *error = u"layer \"%1\" is not PATH:VOLUME:PAN:DISTANCE"_qs.arg(text);
        return std::nullopt;
    }
    RenderLayer layer;
    const QString distance = parts.takeLast();
    const QString pan = parts.takeLast();
    const QString volume = parts.takeLast();
    layer.path = parts.join(u':');
    bool ok[3] = {};
    layer.volume = volume.toDouble(&ok[0]);
    layer.pan = pan.toDouble(&ok[1]);
    layer.distance = distance.toDouble(&ok[2]);
    if (layer.path.isEmpty() || !ok[0] || !ok[1] || !ok[2] || layer.volume < 0.0 || layer.volume > 1.0 ||
        layer.pan < -1.0 || layer.pan > 1.0 || layer.distance < 0.0 || layer.distance > 1.0) {
        *error = u"layer \"%1\": volume 0..1, pan -1..1, distance 0..1"_qs.arg(text);
        return std::nullopt;
    }
    return layer;
}

// The engine's gain with the master at 1: the layer's volume softened by its distance from the listener.
double effectiveGain(const RenderLayer& layer) {
    const double attenuation = std::clamp(1.0 - 0.3 * layer.distance, 0.4, 1.0);
    return std::clamp(layer.volume * attenuation, 0.0, 1.0);
}

QByteArray wavHeader(quint32 frames) {
    const quint32 dataSize = frames * AudioMixer::kChannels * 2;
    QByteArray header(44, '\0');
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, header.data() + at); };
    auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, header.data() + at); };
    header.replace(0, 4, "RIFF");
    put32(4, 36 + dataSize);
    header.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, AudioMixer::kChannels);
    put32(24, AudioMixer::kSampleRate);
    put32(28, AudioMixer::kSampleRate * AudioMixer::kChannels * 2);
    put16(32, AudioMixer::kChannels * 2);
    put16(34, 16);
    header.replace(36, 4, "data");
    put32(40, dataSize);
    return header;
}

} // namespace

int renderCommand(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString usage = u"usage: tavrin-tool render --seconds S --out OUT.wav [--variation on|off] "
                          u"[--drift on|off] [--seed N] [--sometimes FREQUENCY] PATH:VOLUME:PAN:DISTANCE...\n"
                          u"  --sometimes: the next layer comes and goes, 0 rarely .. 1 frequently"_qs;
    double seconds = 0.0;
    QString outPath;
    // As the app starts: loops vary, levels hold still.
    LivingLoop living{.variation = true, .drift = false, .seed = 1};
    std::vector<RenderLayer> layers;
    Presence nextPresence;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool isSwitch = argument == u"--variation"_qs || argument == u"--drift"_qs;
        if ((isSwitch || argument == u"--seconds"_qs || argument == u"--out"_qs || argument == u"--seed"_qs ||
             argument == u"--sometimes"_qs) &&
            i + 1 < arguments.size()) {
            const QString& value = arguments[++i];
            bool ok = true;
            if (argument == u"--out"_qs)
                outPath = value;
            else if (argument == u"--seconds"_qs)
                seconds = value.toDouble(&ok);
            else if (argument == u"--seed"_qs)
                living.seed = value.toULongLong(&ok);
            else if (argument == u"--sometimes"_qs)
                nextPresence = {.sometimes = true, .frequency = value.toDouble(&ok)};
            else if (value == u"on"_qs || value == u"off"_qs)
                (argument == u"--drift"_qs ? living.drift : living.variation) = value == u"on"_qs;
            else
                ok = false;
            if (!ok || (nextPresence.sometimes &&
                        !(nextPresence.frequency >= 0.0 && nextPresence.frequency <= 1.0))) {
                err << u"%1: bad value \"%2\""_qs.arg(argument, value) << Qt::endl << usage << Qt::endl;
                return 2;
            }
            continue;
        }
        QString error;
        const auto layer = parseLayer(argument, &error);
        if (!layer) {
            err << error << Qt::endl << usage << Qt::endl;
            return 2;
        }
        layers.push_back(*layer);
        layers.back().presence = std::exchange(nextPresence, {});
    }
    // The WAV header counts bytes in 32 bits.
    const double maxSeconds = double(std::numeric_limits<quint32>::max() - 36) /
                              (AudioMixer::kSampleRate * AudioMixer::kChannels * 2);
    if (outPath.isEmpty() || layers.empty() || !(seconds > 0.0) || seconds > maxSeconds) {
        err << usage << Qt::endl;
        return 2;
    }

    AudioMixer mixer(AudioMixer::Decoding::onRender);
    std::vector<std::unique_ptr<AudioPlayer>> players;
    for (const RenderLayer& layer : layers) {
        auto player = std::make_unique<AudioPlayer>(&mixer, layer.path);
        player->setReleaseMode(ReleaseMode::loop);
        player->setVolume(effectiveGain(layer));
        player->setBalance(layer.pan);
        player->setPresence(layer.presence);
        // Each layer wanders its own way.
        player->setLivingLoop({living.variation, living.drift, living.seed + players.size()});
        if (!player->playFile(layer.path)) {
            err << u"Cannot play %1: %2"_qs.arg(layer.path, player->errorString()) << Qt::endl;
            return 1;
        }
        players.push_back(std::move(player));
    }

    QFile file(outPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err << u"Cannot write %1: %2"_qs.arg(outPath, file.errorString()) << Qt::endl;
        return 1;
    }
    const auto frames = quint32(std::llround(seconds * AudioMixer::kSampleRate));
    file.write(wavHeader(frames));
    constexpr int kBlock = 4096;
    std::vector<float> block(std::size_t(kBlock) * AudioMixer::kChannels);
    QByteArray pcm(kBlock * AudioMixer::kChannels * 2, '\0');
    for (quint32 done = 0; done < frames;) {
        const int count = int(std::min<quint32>(kBlock, frames - done));
        mixer.render(block.data(), count);
        for (int i = 0; i < count * AudioMixer::kChannels; ++i) {
            const long value = std::lround(std::clamp(block[std::size_t(i)], -1.0f, 1.0f) * 32767.0f);
            qToLittleEndian(qint16(value), pcm.data() + i * 2);
        }
        if (file.write(pcm.constData(), qint64(count) * AudioMixer::kChannels * 2) < 0) {
            err << u"Cannot write %1: %2"_qs.arg(outPath, file.errorString()) << Qt::endl;
            return 1;
        }
        done += quint32(count);
    }
    if (!file.flush()) {
        err << u"Cannot write %1: %2"_qs.arg(outPath, file.errorString()) << Qt::endl;
        return 1;
    }
    out << u"Rendered %1 s of %2 layers to %3"_qs.arg(seconds).arg(layers.size()).arg(outPath) << Qt::endl;
    return 0;
}

} // namespace tavrin::tool
