// tavrin-tool render: the looping mix of a few cached sounds, rendered offline to a WAV, FLAC or Opus file
// through the app's own mixer, decoder and file writer (the export's).
#include "commands.h"

#include "core/audio/audio_mixer.h"
#include "core/audio/offline_mix.h"

#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace tavrin::tool {

namespace {

// One layer as typed on the command line, before its volume and distance are folded into a single
// gain.
struct RenderLayer {
    QString path;
    double volume = 1.0;
    double pan = 0.0;
    double distance = 0.0;
};

// PATH:VOLUME:PAN:DISTANCE, read from the right so that a path may hold colons.
std::optional<RenderLayer> parseLayer(const QString& text, QString* error) {
    // Splitting on every colon and taking the last three parts back keeps colons in the path:
    // "C:/a:b.ogg:0.5:0:0" gives the path "C:/a:b.ogg".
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
    // An empty path, any unparsable number or any value outside its inclusive range rejects the
    // whole layer.
    if (layer.path.isEmpty() || !ok[0] || !ok[1] || !ok[2] || layer.volume < 0.0 || layer.volume > 1.0 ||
        layer.pan < -1.0 || layer.pan > 1.0 || layer.distance < 0.0 || layer.distance > 1.0) {
        *error = u"layer \"%1\": volume 0..1, pan -1..1, distance 0..1"_qs.arg(text);
        return std::nullopt;
    }
    return layer;
}

// The match is exact and case-sensitive; with no match, the format is left untouched and false is
// returned.
bool parseFormat(const QString& name, AudioFileFormat* format) {
    const std::pair<QString, AudioFileFormat> known[] = {{u"wav"_qs, AudioFileFormat::wav},
                                                         {u"flac"_qs, AudioFileFormat::flac},
                                                         {u"opus"_qs, AudioFileFormat::opus}};
    for (const auto& [knownName, knownFormat] : known) {
        if (name == knownName) {
            *format = knownFormat;
            return true;
        }
    }
    return false;
}

// The engine's gain with the master at 1: the layer's volume softened by its distance from the listener.
double effectiveGain(const RenderLayer& layer) {
    // Distance removes up to 30% of the volume: distance 0.5 gives attenuation 0.85, so volume 0.8
    // becomes gain 0.68. With distance limited to 0..1 by parseLayer, the 0.4 floor is never
    // reached.
    const double attenuation = std::clamp(1.0 - 0.3 * layer.distance, 0.4, 1.0);
    return std::clamp(layer.volume * attenuation, 0.0, 1.0);
}

} // namespace

int renderCommand(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString usage = u"usage: tavrin-tool render --seconds S --out OUT [--format wav|flac|opus] "
                          u"[--variation on|off] [--drift on|off] [--seed N] [--sometimes FREQUENCY] "
                          u"PATH:VOLUME:PAN:DISTANCE...\n"
                          u"  --sometimes: the next layer comes and goes, 0 rarely .. 1 frequently"_qs;
    double seconds = 0.0;
    QString outPath;
    AudioFileFormat format = AudioFileFormat::wav;
    // As the app starts: loops vary, levels hold still.
    LivingLoop living{.variation = true, .drift = false, .seed = 1};
    std::vector<OfflineLayer> layers;
    // A pending --sometimes setting that attaches only to the next layer and is then reset.
    Presence nextPresence;
    // Options and layers may interleave. Each layer takes the variation, drift and seed in effect
    // when it is read, with its seed offset by its index, so seed 1 gives the layers seeds 1, 2,
    // 3.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // An option is taken only when a value follows it; a trailing option falls through to be
        // parsed as a layer, which fails because it has fewer than four parts.
        const bool isSwitch = argument == u"--variation"_qs || argument == u"--drift"_qs;
        if ((isSwitch || argument == u"--seconds"_qs || argument == u"--out"_qs || argument == u"--seed"_qs ||
             argument == u"--sometimes"_qs || argument == u"--format"_qs) &&
            i + 1 < arguments.size()) {
            const QString& value = arguments[++i];
            bool ok = true;
            if (argument == u"--out"_qs)
                outPath = value;
            else if (argument == u"--seconds"_qs)
                seconds = value.toDouble(&ok);
            else if (argument == u"--seed"_qs)
                living.seed = value.toULongLong(&ok);
            else if (argument == u"--format"_qs)
                ok = parseFormat(value, &format);
            else if (argument == u"--sometimes"_qs)
                nextPresence = {.sometimes = true, .frequency = value.toDouble(&ok)};
            else if (value == u"on"_qs || value == u"off"_qs)
                (argument == u"--drift"_qs ? living.drift : living.variation) = value == u"on"_qs;
            else
                ok = false;
            // The frequency check runs after every option while a --sometimes is pending, so a bad
            // frequency is reported at the option that set it; NaN fails the range test too.
            if (!ok || (nextPresence.sometimes &&
                        !(nextPresence.frequency >= 0.0 && nextPresence.frequency <= 1.0))) {
                err << u"%1: bad value \"%2\""_qs.arg(argument, value) << Qt::endl << usage << Qt::endl;
                return 2;
            }
            continue;
        }
        QString error;
        // Anything that is not an option followed by a value is read as a layer.
        const auto layer = parseLayer(argument, &error);
        if (!layer) {
            err << error << Qt::endl << usage << Qt::endl;
            return 2;
        }
        // Each layer wanders its own way.
        layers.push_back({.path = layer->path,
                          .gain = effectiveGain(*layer),
                          .pan = layer->pan,
                          .presence = std::exchange(nextPresence, {}),
                          .living = {living.variation, living.drift, living.seed + layers.size()}});
    }
    // The negated comparison also rejects a NaN duration.
    if (outPath.isEmpty() || layers.empty() || !(seconds > 0.0)) {
        err << usage << Qt::endl;
        return 2;
    }

    // The duration becomes frames at the mixer's sample rate, rounded to the nearest frame; no
    // fade is applied and no tags are written.
    MixFileRequest request{.layers = std::move(layers),
                           .frames = std::llround(seconds * AudioMixer::kSampleRate),
                           .fadeFrames = 0,
                           .format = format,
                           .tags = {},
                           .path = outPath};
    // The cancel flag for the render, which nothing here sets, so the render runs to its end.
    const std::atomic<bool> never{false};
    const MixFileResult result = renderMixFile(request, never);
    // Any outcome other than written exits with 1 and prints the result's error text.
    if (result.outcome != MixFileResult::Outcome::written) {
        err << result.error << Qt::endl;
        return 1;
    }
    // request.layers is read because layers was moved into the request.
    out << u"Rendered %1 s of %2 layers to %3"_qs.arg(seconds).arg(request.layers.size()).arg(outPath)
        << Qt::endl;
    return 0;
}

} // namespace tavrin::tool
