#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace tavrin {
class AudioMixer;
}

namespace tavrin::testing {

// ffmpeg's output options for stereo ADTS AAC at `bitrate` (e.g. "128k").
QStringList adtsOptions(const QString& bitrate);

// Encodes a lavfi source with the ffmpeg command-line tool; false when ffmpeg fails.
bool makeFixture(const QString& lavfiSource, const QStringList& outputOptions, const QString& path);

// `frames` frames of the mix, pulled in device-sized blocks as a sound card would.
std::vector<float> renderFrames(AudioMixer& mixer, std::int64_t frames);

// A 16-bit PCM WAV file in memory.
QByteArray makeWav(const std::vector<float>& samples, int channels, int sampleRate);

} // namespace tavrin::testing
