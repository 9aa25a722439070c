#pragma once

#include <QByteArray>
#include <QObject>

namespace tavrin {

class AudioMixer;
class AudioPlayer;

// The timer alarm: a ten-second chime synthesised once as an in-memory WAV and played once on its
// own player.
class SoundAlertService : public QObject {
    Q_OBJECT

public:
    static inline const QString kPlayerId = u"tavrin_timer_alert"_qs;

    explicit SoundAlertService(AudioMixer* mixer, QObject* parent = nullptr);

    // Starts the alarm from its beginning, also when it is already ringing.
    void playTimerAlarm();
    void stopAlarm();

    const QByteArray& alarmWavBytes();
    // Mono, 44.1 kHz, 16-bit: ten cycles of three short beeps and a higher chime.
    static QByteArray generateAlarmWav();

    AudioPlayer* alarmPlayer() const { return m_player; }

private:
    AudioMixer* m_mixer;
    AudioPlayer* m_player = nullptr;
    QByteArray m_alarmWav;
};

} // namespace tavrin
