#pragma once

#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace tavrin {

// The breathing patterns, in the order the selector shows them.
namespace BreathingPattern {
Q_NAMESPACE
QML_ELEMENT
enum Value { Relax478, BoxBreathing, Calm46 };
Q_ENUM_NS(Value)
} // namespace BreathingPattern

// The phases of one breath, in the order they follow each other.
namespace BreathingPhase {
Q_NAMESPACE
QML_ELEMENT
enum Value { Inhale, HoldIn, Exhale, HoldOut };
Q_ENUM_NS(Value)
} // namespace BreathingPhase

namespace breathing {

inline constexpr std::array kPatterns{BreathingPattern::Relax478, BreathingPattern::BoxBreathing,
                                      BreathingPattern::Calm46};

// The breath in always takes this long; a pattern's own inhale value only names its cadence.
inline constexpr int kInhaleSeconds = 4;

// The orb's size at the bottom and the top of a breath, as a factor of its diameter.
inline constexpr qreal kOrbRestScale = 0.52;
inline constexpr qreal kOrbFullScale = 1.05;

// The seconds of a pattern's four phases, as its name gives them.
struct PhaseSeconds {
    int inhale;
    int holdIn;
    int exhale;
    int holdOut;
};
PhaseSeconds phaseSeconds(BreathingPattern::Value pattern);

// "Box 4s" when the pattern holds both ways, else "4–6" or "4–7–8".
QString shortCadenceLabel(BreathingPattern::Value pattern);

// The seconds the cycle spends in a phase; 0 for a hold the pattern does not have.
int phaseLength(BreathingPattern::Value pattern, BreathingPhase::Value phase);
// The phases a cycle of the pattern passes through, in order.
QList<BreathingPhase::Value> phases(BreathingPattern::Value pattern);
qint64 cycleMs(BreathingPattern::Value pattern);
// Where a phase begins, in milliseconds from the start of the cycle.
qint64 phaseStartMs(BreathingPattern::Value pattern, BreathingPhase::Value phase);

// What the view shows `elapsedMs` into a cycle (0 up to the cycle's length): the phase and the whole
// seconds left in it, counting down from the phase's length to 1.
struct PhasePoint {
    BreathingPhase::Value phase;
    int countdown;

    bool operator==(const PhasePoint&) const = default;
};
PhasePoint phaseAt(BreathingPattern::Value pattern, qint64 elapsedMs);

// The orb's scale at that point: it grows while breathing in and shrinks while breathing out, both
// along an ease-in-out sine, and rests at full or small size through the holds.
qreal orbScale(BreathingPattern::Value pattern, qint64 elapsedMs);

// Small windows get the smaller orb, texts and gaps.
bool isCompact(const QSizeF& space);

} // namespace breathing
} // namespace tavrin
