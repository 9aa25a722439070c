// Throughput of the transport-stream demultiplexer on a realistic joined download, beside libavformat's own
// MPEG-TS demuxer reading the same bytes from memory and a plain memcpy of the same size. Wall-clock time,
// since the machine may be shared.
#include "core/hls/hls_playlist.h"
#include "core/hls/ts_demuxer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
}

#include <algorithm>
#include <cstring>
#include <vector>

using namespace tavrin;

namespace {

// 60 s of stereo AAC at 128 kbit/s, cut into 6-second HLS segments and joined in playlist order, as the
// cache joins a download. Made once per run with the ffmpeg CLI.
const QByteArray& joinedStream() {
    // Built once, on the first call. The temporary directory is removed when the lambda returns,
    // after every byte has been read into memory.
    static const QByteArray joined = [] {
        QTemporaryDir dir;
        QProcess ffmpeg;
        ffmpeg.start(u"ffmpeg"_qs, {u"-v"_qs,
                                    u"error"_qs,
                                    u"-y"_qs,
                                    u"-f"_qs,
                                    u"lavfi"_qs,
                                    u"-i"_qs,
                                    u"anoisesrc=c=pink:r=44100:a=0.2:seed=7:d=60"_qs,
                                    u"-ac"_qs,
                                    u"2"_qs,
                                    u"-c:a"_qs,
                                    u"aac"_qs,
                                    u"-b:a"_qs,
                                    u"128k"_qs,
                                    u"-f"_qs,
                                    u"hls"_qs,
                                    u"-hls_time"_qs,
                                    u"6"_qs,
                                    u"-hls_list_size"_qs,
                                    u"0"_qs,
                                    u"-hls_segment_filename"_qs,
                                    dir.filePath(u"seg%02d.ts"_qs),
                                    dir.filePath(u"playlist.m3u8"_qs)});
        // The result of the wait is not checked here; a failed ffmpeg run surfaces when the
        // playlist cannot be opened.
        ffmpeg.waitForFinished(300000);
        QFile playlist(dir.filePath(u"playlist.m3u8"_qs));
        if (!playlist.open(QIODevice::ReadOnly))
            qFatal("the ffmpeg CLI could not make the benchmark stream");
        QByteArray bytes;
        // Segments are joined in the playlist's URI order. A segment that cannot be opened is left
        // out of the stream.
        for (const QString& segment : hls::parseMediaPlaylist(QString::fromUtf8(playlist.readAll())).uris()) {
            QFile file(dir.filePath(segment));
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll();
        }
        return bytes;
    }();
    return joined;
}

// One demuxer serves every iteration. Bytes processed are counted on the input size for all three
// benchmarks, so their throughputs compare directly; aac_bytes comes from the last iteration.
void BM_TsDemuxer(benchmark::State& state) {
    const QByteArray& data = joinedStream();
    TsDemuxer demuxer;
    qsizetype extracted = 0;
    for (auto _ : state) {
        const QByteArray aac = demuxer.extractElementaryAac(data);
        benchmark::DoNotOptimize(aac.constData());
        extracted = aac.size();
    }
    state.SetBytesProcessed(state.iterations() * data.size());
    state.counters["stream_bytes"] = double(data.size());
    state.counters["aac_bytes"] = double(extracted);
}

// An AVIO read callback over a memory buffer. Each call copies up to capacity bytes; for example,
// with a size of 100, a position of 90 and a capacity of 64 it returns 10, and the next call
// returns AVERROR_EOF.
struct MemoryReader {
    const uchar* data;
    qsizetype size;
    qsizetype position = 0;

    static int read(void* opaque, uint8_t* buffer, int capacity) {
        auto* self = static_cast<MemoryReader*>(opaque);
        // The minimum is taken in qsizetype before narrowing, so the int capacity bounds the
        // result.
        const int count = int(std::min<qsizetype>(capacity, self->size - self->position));
        if (count <= 0)
            return AVERROR_EOF;
        std::memcpy(buffer, self->data + self->position, count);
        self->position += count;
        return count;
    }
};

// Opens the stream (which finds the PAT and PMT) and reads every packet of the audio stream, as far as a
// demuxer goes before a decoder takes over.
void BM_LibavformatMpegts(benchmark::State& state) {
    const QByteArray& data = joinedStream();
    // Naming the format skips libavformat's probing of the input.
    const AVInputFormat* mpegts = av_find_input_format("mpegts");
    qint64 audioBytes = 0;
    for (auto _ : state) {
        // Made anew each iteration so that reading starts at position 0.
        MemoryReader reader{reinterpret_cast<const uchar*>(data.constData()), data.size()};
        constexpr int kBufferSize = 64 * 1024;
        // Allocated with av_malloc because the AVIO context owns the buffer and may replace it;
        // that is also why it is freed through io->buffer.
        auto* buffer = static_cast<uchar*>(av_malloc(kBufferSize));
        // A write flag of 0 and no seek callback make the demuxer read straight through.
        AVIOContext* io =
            avio_alloc_context(buffer, kBufferSize, 0, &reader, &MemoryReader::read, nullptr, nullptr);
        AVFormatContext* format = avformat_alloc_context();
        // Setting pb before opening makes libavformat use this custom IO. avformat_close_input
        // then leaves pb alone, so the context and its buffer are freed below.
        format->pb = io;
        if (avformat_open_input(&format, nullptr, mpegts, nullptr) < 0) {
            state.SkipWithError("libavformat could not open the stream");
            break;
        }
        AVPacket* packet = av_packet_alloc();
        // Sums the payload size of every packet read in this pass.
        audioBytes = 0;
        while (av_read_frame(format, packet) >= 0) {
            audioBytes += packet->size;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        avformat_close_input(&format);
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
    state.SetBytesProcessed(state.iterations() * data.size());
    state.counters["aac_bytes"] = double(audioBytes);
}

void BM_Memcpy(benchmark::State& state) {
    const QByteArray& data = joinedStream();
    // Allocated outside the timed loop so only the copy is measured.
    std::vector<char> target(data.size());
    for (auto _ : state) {
        std::memcpy(target.data(), data.constData(), data.size());
        benchmark::DoNotOptimize(target.data());
        // ClobberMemory keeps the copy from being dropped as a write nobody reads.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}

} // namespace

BENCHMARK(BM_TsDemuxer)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LibavformatMpegts)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
