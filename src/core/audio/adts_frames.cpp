#include "adts_frames.h"

#include <cstring>

namespace tavrin {

namespace {

constexpr std::size_t kHeaderSize = 7;
// With a CRC after the header.
constexpr std::size_t kProtectedHeaderSize = 9;
constexpr std::size_t kTagHeaderSize = 10;
// The old tag at the very end of a file.
constexpr std::size_t kId3v1Size = 128;
// Sampling-frequency indices 13 to 15 are reserved or escape values ADTS cannot carry.
constexpr int kRateIndices = 13;

} // namespace

bool AdtsFrames::next(const unsigned char** frame, int* size) {
    while (m_position < m_size) {
        if (const std::size_t length = frameAt()) {
            *frame = m_data + m_position;
            *size = int(length);
            m_position += length;
            return true;
        }
        if (const std::size_t tag = tagAt()) {
            m_position += tag;
            continue;
        }
        // Damaged or foreign bytes: look for the next frame from the byte after.
        ++m_position;
    }
    return false;
}

int AdtsFrames::remaining() const {
    AdtsFrames rest = *this;
    const unsigned char* frame = nullptr;
    int size = 0;
    int count = 0;
    while (rest.next(&frame, &size))
        ++count;
    return count;
}

std::size_t AdtsFrames::frameAt() const {
    if (m_size - m_position < kHeaderSize)
        return 0;
    const unsigned char* h = m_data + m_position;
    // Twelve sync bits, then MPEG layer 0.
    if (h[0] != 0xFF || (h[1] & 0xF6) != 0xF0 || ((h[2] >> 2) & 0x0F) >= kRateIndices)
        return 0;
    const std::size_t length =
        std::size_t(h[3] & 0x03) << 11 | std::size_t(h[4]) << 3 | std::size_t(h[5]) >> 5;
    const bool protectedByCrc = (h[1] & 0x01) == 0;
    if (length <= (protectedByCrc ? kProtectedHeaderSize : kHeaderSize) || length > m_size - m_position)
        return 0;
    // Sync bits can turn up inside damaged data: a frame counts only when the next one (or a tag, or the
    // end) follows it.
    return followedByFrame(m_position + length) ? length : 0;
}

bool AdtsFrames::followedByFrame(std::size_t position) const {
    const std::size_t left = m_size - position;
    const unsigned char* h = m_data + position;
    return left == 0 || (left >= 2 && h[0] == 0xFF && (h[1] & 0xF6) == 0xF0) ||
           (left >= 3 && std::memcmp(h, "ID3", 3) == 0) ||
           (left == kId3v1Size && std::memcmp(h, "TAG", 3) == 0);
}

std::size_t AdtsFrames::tagAt() const {
    if (m_size - m_position < kTagHeaderSize)
        return 0;
    const unsigned char* h = m_data + m_position;
    if (std::memcmp(h, "ID3", 3) != 0 || h[3] == 0xFF || h[4] == 0xFF)
        return 0;
    // Four seven-bit bytes of size, then the optional footer.
    std::size_t size = 0;
    for (int i = 6; i < 10; ++i) {
        if (h[i] & 0x80)
            return 0;
        size = size << 7 | h[i];
    }
    const std::size_t length = kTagHeaderSize + size + ((h[5] & 0x10) ? kTagHeaderSize : 0);
    return length <= m_size - m_position ? length : 0;
}

} // namespace tavrin
