/*
 * Synthesises the timer alarm as 16-bit mono PCM, wraps it in a 44-byte WAV header and plays it
 * from memory. The bytes are generated on first use and kept in m_alarmWav; the player is created
 * on the first alarm and reused by later ones.
 */
#include "core/services/sound_alert_service.h"

#include "core/audio/audio_player.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavrin {
namespace {

constexpr int kSampleRate = 44100;

struct Step {
    int milliseconds;
    double frequency;
    double amplitude;
};

void appendLittleEndian32(QByteArray& bytes, quint32 value) {
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

void appendLittleEndian16(QByteArray& bytes, quint16 value) {
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void appendStep(QByteArray& data, const Step& step) {
    // Samples per step, rounded down: 120 ms gives 44100 × 120 / 1000 = 5292.
    const int n = kSampleRate * step.milliseconds / 1000;
    const bool silent = step.frequency <= 0 || step.amplitude <= 0;
    for (int k = 0; k < n; ++k) {
        qint16 sample = 0;
        if (!silent) {
            // 10 ms fade-in, 15 ms fade-out, so the beeps do not click.
            double envelope = 1.0;
            // 441 and 661 samples are 10 ms and 15 ms at 44.1 kHz; the last sample of a step gets
            // 1/661 of full level.
            if (k < 441)
                envelope = k / 441.0;
            else if (k > n - 661)
                envelope = (n - k) / 661.0;
            envelope = std::clamp(envelope, 0.0, 1.0);
            const double t = double(k) / kSampleRate;
            const double phase = 2 * std::numbers::pi * step.frequency * t;
            // The three weights add up to 1, so the tone never exceeds full scale before amplitude
            // and envelope scale it down.
            const double tone =
                0.75 * std::sin(phase) + 0.2 * std::sin(2 * phase) + 0.05 * std::sin(3 * phase);
            const double value = std::trunc(tone * step.amplitude * envelope * 32767);
            sample = qint16(std::clamp(value, -32768.0, 32767.0));
        }
        appendLittleEndian16(data, quint16(sample));
    }
}

} // namespace

SoundAlertService::SoundAlertService(AudioMixer* mixer, QObject* parent)
    : QObject(parent)
    , m_mixer(mixer) {}

const QByteArray& SoundAlertService::alarmWavBytes() {
    if (m_alarmWav.isEmpty())
        m_alarmWav = generateAlarmWav();
    return m_alarmWav;
}

QByteArray SoundAlertService::generateAlarmWav() {
    // The mix usually plays around -30 dBFS: the chime ends up there (full-scale beeps would stand
    // about 19 dB above it) and starts 10 dB lower, rising over its first five seconds.
    constexpr double kLevel = 0.11;
    constexpr int kRiseCycles = 5;
    QByteArray data;
    // Each cycle lasts 120+60+120+60+120+60+180+280 = 1000 ms, so ten cycles make ten seconds:
    // 441000 samples, or 882000 data bytes.
    for (int cycle = 1; cycle <= 10; ++cycle) {
        const double chime = cycle <= 7 ? 1046.5 : 1174.66;
        // Cycle 1 gives 10^-0.5 ≈ 0.32, 10 dB down; the factor climbs to 1 at cycle 5 and stays
        // there.
        const double rise = std::pow(10.0, -0.5 * (1.0 - std::min(1.0, (cycle - 1.0) / (kRiseCycles - 1.0))));
        const double beep = 0.75 * kLevel * rise;
        const double high = 0.85 * kLevel * rise;
        for (const Step& step :
             {Step{120, 880, beep}, Step{60, 0, 0}, Step{120, 880, beep}, Step{60, 0, 0},
              Step{120, 880, beep}, Step{60, 0, 0}, Step{180, chime, high}, Step{280, 0, 0}})
            appendStep(data, step);
    }

    QByteArray wav;
    wav.reserve(44 + data.size());
    wav.append("RIFF");
    // The RIFF size leaves out the 8 bytes of the tag and this field: 44 − 8 = 36 plus the data,
    // 882036 for the full alarm.
    appendLittleEndian32(wav, quint32(36 + data.size()));
    wav.append("WAVEfmt ");
    appendLittleEndian32(wav, 16);
    appendLittleEndian16(wav, 1); // PCM
    appendLittleEndian16(wav, 1); // mono
    appendLittleEndian32(wav, kSampleRate);
    // Byte rate and, below, block alignment follow from one channel of 2-byte samples.
    appendLittleEndian32(wav, kSampleRate * 2);
    appendLittleEndian16(wav, 2);
    appendLittleEndian16(wav, 16);
    wav.append("data");
    appendLittleEndian32(wav, quint32(data.size()));
    wav.append(data);
    return wav;
}

void SoundAlertService::playTimerAlarm() {
    if (!m_player) {
        m_player = new AudioPlayer(m_mixer, kPlayerId, this);
        m_player->setReleaseMode(ReleaseMode::stop);
    }
    // Stopping first makes a repeated call start again from the first sample.
    m_player->stop();
    m_player->setVolume(1.0);
    if (!m_player->playBytes(alarmWavBytes()))
        qDebug().noquote() << u"[SoundAlertService] Error playing timer alert: "_qs + m_player->errorString();
}

void SoundAlertService::stopAlarm() {
    if (m_player)
        m_player->stop();
}

} // namespace tavrin
