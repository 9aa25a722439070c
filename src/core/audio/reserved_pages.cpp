/*
 * Reserves private anonymous memory with mmap without reserving swap, rounded to whole pages, and
 * gives it back with munmap, all of it at destruction or only the tail through shrink. A failed or
 * empty reservation leaves data null and size zero, and every method then does nothing.
 */
#include "reserved_pages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace tavrin {

namespace {

std::size_t wholePages(std::size_t bytes) {
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    // Rounds up: with 4096-byte pages, 5000 bytes become 8192 and 0 stays 0.
    return (bytes + page - 1) / page * page;
}

} // namespace

ReservedPages::ReservedPages(std::size_t bytes) {
    const std::size_t size = wholePages(bytes);
    if (size == 0)
        return;
    void* data =
        mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (data == MAP_FAILED)
        return;
    m_data = data;
    m_size = size;
}

ReservedPages::~ReservedPages() {
    if (m_data)
        munmap(m_data, m_size);
}

void ReservedPages::populate() {
    // Older kernels lack the advice: the pages are then faulted in one by one as they are written.
    if (m_data)
        madvise(m_data, m_size, MADV_POPULATE_WRITE);
}

void ReservedPages::shrink(std::size_t bytes) {
    const std::size_t keep = wholePages(bytes);
    if (!m_data || keep >= m_size)
        return;
    munmap(static_cast<char*>(m_data) + keep, m_size - keep);
    m_size = keep;
    if (keep == 0)
        m_data = nullptr;
}

} // namespace tavrin
