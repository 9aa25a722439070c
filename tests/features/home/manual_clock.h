/*
 * Gives tests a ControlClock whose time moves only through advance(). after() queues an action
 * with a due time, a sequence number and an alive flag that it shares with the returned Wait, and
 * destroying that Wait clears the flag. advance() drops dead entries, fires the earliest live
 * entry due by the target, and repeats until none is due, then sets the time to the target.
 */
#pragma once

#include "features/home/ui/hold_repeater.h"

#include <QObject>

#include <algorithm>
#include <memory>
#include <vector>

namespace tavrin::testing {

// A control clock that moves only when the test says so: advance() runs every wait that falls due, in
// order, including waits made while it runs.
class ManualClock : public ControlClock {
    Q_OBJECT
    Q_PROPERTY(int now READ now NOTIFY nowChanged)

public:
    using ControlClock::ControlClock;

    std::unique_ptr<Wait> after(std::chrono::milliseconds delay, std::function<void()> action) override {
        auto alive = std::make_shared<bool>(true);
        m_pending.push_back({m_now + int(delay.count()), m_sequence++, std::move(action), alive});
        return std::make_unique<PendingWait>(alive);
    }

    int now() const { return m_now; }

    Q_INVOKABLE void advance(int milliseconds) {
        const int target = m_now + milliseconds;
        for (;;) {
            std::erase_if(m_pending, [](const Pending& p) { return !*p.alive; });
            const auto next =
                std::min_element(m_pending.begin(), m_pending.end(), [](const Pending& a, const Pending& b) {
                    // Waits with equal due times fire in the order they were made.
                    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
                });
            if (next == m_pending.end() || next->due > target)
                break;
            // The entry is moved out and erased before its action runs, because the action may
            // push new waits and reallocate the vector.
            Pending due = std::move(*next);
            m_pending.erase(next);
            // The clock reads the entry's due time while its action runs, so any wait the action
            // makes is measured from that moment.
            m_now = due.due;
            *due.alive = false;
            due.action();
        }
        m_now = target;
        Q_EMIT nowChanged();
    }

    // Waits not yet due and not let go.
    Q_INVOKABLE int pendingCount() const {
        return int(
            std::count_if(m_pending.cbegin(), m_pending.cend(), [](const Pending& p) { return *p.alive; }));
    }

Q_SIGNALS:
    void nowChanged();

private:
    struct Pending {
        int due;
        quint64 sequence;
        std::function<void()> action;
        std::shared_ptr<bool> alive;
    };
    class PendingWait : public Wait {
    public:
        explicit PendingWait(std::shared_ptr<bool> alive)
            : m_alive(std::move(alive)) {}
        ~PendingWait() override { *m_alive = false; }

    private:
        std::shared_ptr<bool> m_alive;
    };

    int m_now = 0;
    quint64 m_sequence = 0;
    std::vector<Pending> m_pending;
};

} // namespace tavrin::testing
