#pragma once

#include "features/breathing/breathing_pattern.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace tavrin {

class FrameClock;

// The breathing exercise's clock: where the current cycle of the chosen pattern stands, as phase,
// countdown and orb scale, and how many cycles have passed. Cycles follow each other without pause
// while the item is shown (visible, in a window that is visible and not minimised); hidden, the clock
// stops and the cycle waits where it stood. Each value notifies only when it changes, so the phase
// texts redraw once a phase, the number once a second, and the orb not at all through a hold.
class BreathingCycle : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavrin::BreathingPattern::Value pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(tavrin::BreathingPhase::Value phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(int countdown READ countdown NOTIFY countdownChanged)
    Q_PROPERTY(int cyclesCompleted READ cyclesCompleted NOTIFY cyclesCompletedChanged)
    Q_PROPERTY(qreal orbScale READ orbScale NOTIFY orbScaleChanged)

public:
    explicit BreathingCycle(QQuickItem* parent = nullptr);
    ~BreathingCycle() override;

    BreathingPattern::Value pattern() const { return m_pattern; }
    // Another pattern starts over: no cycles, a new breath in at once. The same one changes nothing.
    void setPattern(BreathingPattern::Value pattern);
    BreathingPhase::Value phase() const { return m_point.phase; }
    int countdown() const { return m_point.countdown; }
    int cyclesCompleted() const { return m_cyclesCompleted; }
    qreal orbScale() const { return m_orbScale; }

    // Paces the cycle by another clock (tests and screenshots); none returns to the real one. The
    // cycle starts over on the new clock.
    void setClock(FrameClock* clock);

Q_SIGNALS:
    void patternChanged();
    void phaseChanged();
    void countdownChanged();
    void cyclesCompletedChanged();
    void orbScaleChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void updateRunning();
    void tick();
    void restart();
    void show();
    void setCyclesCompleted(int cycles);

    FrameClock* m_ownClock;
    QPointer<FrameClock> m_clock;
    QMetaObject::Connection m_tickConnection;
    QMetaObject::Connection m_windowConnection;
    bool m_running = false;
    qint64 m_lastTickMs = 0;

    BreathingPattern::Value m_pattern = BreathingPattern::Relax478;
    qint64 m_elapsedMs = 0;
    breathing::PhasePoint m_point = breathing::phaseAt(BreathingPattern::Relax478, 0);
    int m_cyclesCompleted = 0;
    qreal m_orbScale = breathing::kOrbRestScale;
};

} // namespace tavrin
