/*
 * Helpers for audio tests: makeFixture renders an ffmpeg lavfi source to a file, and adtsOptions
 * supplies output options for stereo AAC written as a raw ADTS stream. renderFrames pulls
 * interleaved stereo samples from a mixer, and makeWav stores samples as 16-bit PCM WAV.
 */
#include "audio_fixtures.h"

#include "core/audio/audio_mixer.h"

#include <QProcess>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace tavrin::testing {

bool makeFixture(const QString& lavfiSource, const QStringList& outputOptions, const QString& path) {
    QProcess ffmpeg;
    QStringList arguments{u"-v"_qs, u"error"_qs, u"-y"_qs, u"-f"_qs, u"lavfi"_qs, u"-i"_qs, lavfiSource};
    arguments << outputOptions << path;
    ffmpeg.start(u"ffmpeg"_qs, arguments);
    // False when ffmpeg cannot start, runs past 60 seconds, crashes or exits non-zero.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0;
}

QStringList adtsOptions(const QString& bitrate) {
    return {u"-ac"_qs, u"2"_qs, u"-c:a"_qs, u"aac"_qs, u"-b:a"_qs, bitrate, u"-f"_qs, u"adts"_qs};
}

std::vector<float> renderFrames(AudioMixer& mixer, std::int64_t frames) {
    std::vector<float> out(std::size_t(frames) * 2);
    // Blocks of at most 1024 frames: 2500 frames render as 1024, 1024 and 452 into 5000 floats.
    for (std::int64_t done = 0; done < frames; done += 1024)
        mixer.render(out.data() + std::size_t(done) * 2, int(std::min<std::int64_t>(1024, frames - done)));
    return out;
}

QByteArray makeWav(const std::vector<float>& samples, int channels, int sampleRate) {
    QByteArray wav(44, '\0');
    auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, wav.data() + at); };
    auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, wav.data() + at); };
    // Two bytes per sample; the RIFF size at offset 4 counts the 36 header bytes after it plus the
    // data.
    const auto dataSize = quint32(samples.size() * 2);
    wav.replace(0, 4, "RIFF");
    put32(4, 36 + dataSize);
    wav.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, quint16(channels));
    put32(24, quint32(sampleRate));
    put32(28, quint32(sampleRate * channels * 2));
    put16(32, quint16(channels * 2));
    put16(34, 16);
    wav.replace(36, 4, "data");
    put32(40, dataSize);
    for (float sample : samples) {
        // Scaled by 32768 and clamped, so 1.0 becomes 32767 and -1.0 becomes -32768.
        const auto value = qint16(std::clamp(std::lround(sample * 32768.0f), -32768L, 32767L));
        char bytes[2];
        qToLittleEndian(value, bytes);
        wav.append(bytes, 2);
    }
    return wav;
}

} // namespace tavrin::testing
