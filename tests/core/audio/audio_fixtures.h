#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavrin::testing {

// Encodes a lavfi source with the ffmpeg command-line tool; false when ffmpeg fails.
bool makeFixture(const QString& lavfiSource, const QStringList& outputOptions, const QString& path);

// A 16-bit PCM WAV file in memory.
QByteArray makeWav(const std::vector<float>& samples, int channels, int sampleRate);

} // namespace tavrin::testing
