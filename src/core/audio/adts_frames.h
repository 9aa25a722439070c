#pragma once

#include <cstddef>

namespace tavrin {

// The frames of an ADTS stream (AAC with a header before every frame) found in memory, without a copy.
// ID3 tags and anything that is not a whole frame are skipped.
class AdtsFrames {
public:
    AdtsFrames(const unsigned char* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    // The next whole frame, its header included; false at the end.
    bool next(const unsigned char** frame, int* size);
    // Back to the first frame.
    void restart() { m_position = 0; }
    // The whole frames from here to the end, counted without moving.
    int remaining() const;

private:
    // The length of the frame or tag at m_position, 0 when there is neither.
    std::size_t frameAt() const;
    std::size_t tagAt() const;
    bool followedByFrame(std::size_t position) const;

    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

} // namespace tavrin
