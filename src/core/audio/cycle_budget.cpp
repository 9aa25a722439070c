/*
 * Takes bytes atomically, retrying whenever another thread changed the count.
 */
#include "cycle_budget.h"

namespace tavrin {

bool CycleBudget::take(std::size_t bytes) {
    std::size_t used = m_used.load(std::memory_order_relaxed);
    do {
        // Checking the room left keeps used + bytes from overflowing.
        if (bytes > m_limit - used)
            return false;
    } while (!m_used.compare_exchange_weak(used, used + bytes, std::memory_order_relaxed));
    return true;
}

} // namespace tavrin
