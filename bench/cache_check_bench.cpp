// What checking a cached sound costs each time it starts: the file read, its frame headers followed to the
// end and its first frames decoded, off the user-interface thread. Wall-clock time, since the machine may be
// shared.
#include "core/services/playable_audio.h"
#include "core/services/sound_download.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tavrin;

namespace {

// A cache file as large as the largest published sound: about a minute of stereo AAC at 128 kbit/s.
const QString& cachedFile() {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(u"nature_rain.aac"_qs);
        QProcess ffmpeg;
        ffmpeg.start(u"ffmpeg"_qs, {u"-v"_qs, u"error"_qs, u"-y"_qs, u"-f"_qs, u"lavfi"_qs, u"-i"_qs,
                                    u"anoisesrc=duration=60:color=pink"_qs, u"-ac"_qs, u"2"_qs, u"-c:a"_qs,
                                    u"aac"_qs, u"-b:a"_qs, u"128k"_qs, u"-f"_qs, u"adts"_qs, file});
        if (!ffmpeg.waitForFinished(300000) || ffmpeg.exitCode() != 0)
            qFatal("the ffmpeg CLI could not make the benchmark file");
        return file;
    }();
    return path;
}

void BM_CachedFileCheck(benchmark::State& state) {
    const QString& path = cachedFile();
    for (auto _ : state) {
        const QString problem = playable_audio::problemWithFile(path, SoundDownload::kMaxSoundBytes);
        if (!problem.isEmpty()) {
            state.SkipWithError(qPrintable(problem));
            break;
        }
    }
    state.counters["file_bytes"] = double(QFileInfo(path).size());
}

} // namespace

BENCHMARK(BM_CachedFileCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
