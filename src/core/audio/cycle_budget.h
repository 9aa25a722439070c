#pragma once

#include <atomic>
#include <cstddef>

namespace tavrin {

// The memory that the loops of one mix may hold as decoded cycles, shared by all their sources. Sources
// take their share when they open (the UI thread) and give it back when they go (the decoder thread):
// the count is atomic. A source refused keeps its compressed frames instead and decodes every repeat.
class CycleBudget {
public:
    explicit CycleBudget(std::size_t bytes)
        : m_limit(bytes) {}

    std::size_t limit() const { return m_limit; }
    std::size_t used() const { return m_used.load(std::memory_order_relaxed); }
    // Takes `bytes` when they fit in what is left; false, taking nothing, when they do not.
    bool take(std::size_t bytes);
    void give(std::size_t bytes) { m_used.fetch_sub(bytes, std::memory_order_relaxed); }

private:
    const std::size_t m_limit;
    std::atomic<std::size_t> m_used{0};
};

} // namespace tavrin
