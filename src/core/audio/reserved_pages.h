#pragma once

#include <cstddef>

namespace tavrin {

// Address space set aside up front and backed by memory only where it is first written, so that a
// buffer of unknown final size grows in place without copies or an allocation per piece. What lies past
// the part in use can be given back.
class ReservedPages {
public:
    // data() is null when the address space cannot be had.
    explicit ReservedPages(std::size_t bytes);
    ~ReservedPages();
    ReservedPages(const ReservedPages&) = delete;
    ReservedPages& operator=(const ReservedPages&) = delete;

    void* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    // Backs every page with memory now, in one call rather than one fault per page.
    void populate();
    // Returns every page past the first `bytes` to the system.
    void shrink(std::size_t bytes);

private:
    void* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace tavrin
