// Any bytes at all may arrive as a segment: the demultiplexer must never read out of bounds, and what it
// returns must obey its own contract.
#include "core/hls/ts_demuxer.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Copied into an exactly sized buffer so that AddressSanitizer sees every byte past the end.
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    tavrin::TsDemuxer demuxer;
    const QByteArray aac = demuxer.extractElementaryAac(input);

    if (aac.size() > input.size())
        std::abort(); // payload is a subset of the input
    if (!demuxer.errorString().isEmpty() && !aac.isEmpty())
        std::abort(); // an abandoned extraction returns nothing
    if (demuxer.audioPid() < 0 || demuxer.audioPid() > 0x1FFF)
        std::abort();
    return 0;
}
