// Speed and memory of the audio player layer, with the same work done by ffmpeg for comparison.
#include "core/audio/audio_mixer.h"
#include "core/audio/audio_player.h"
#include "core/audio/master_limiter.h"
#include "core/audio/media_decoder.h"
#include "core/audio/sdl_audio_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace tavrin;

namespace {

constexpr int kBlock = 1024;
constexpr int kLayerSeconds = 24;

// Looping layers like the cache holds: ADTS AAC, 44.1 kHz stereo, 128 kbit/s, 24 s each.
class Layers {
public:
    static Layers& instance() {
        static Layers layers;
        return layers;
    }

    QString path(int index) {
        const int file = index % kFiles;
        const QString name = m_dir.filePath(u"layer%1.aac"_qs.arg(file));
        if (!QFile::exists(name)) {
            const QString source = u"anoisesrc=c=pink:r=44100:a=0.2:seed=%1:d=%2[n];sine=f=%3:r=44100:d=%2[s]"
                                   u";[n][s]amix=inputs=2,"
                                   "aformat=channel_layouts=stereo"_qs.arg(file + 1)
                                       .arg(kLayerSeconds)
                                       .arg(110 + 40 * file);
            QProcess ffmpeg;
            ffmpeg.start(u"ffmpeg"_qs,
                         {u"-v"_qs, u"error"_qs, u"-y"_qs, u"-filter_complex"_qs, source, u"-c:a"_qs,
                          u"aac"_qs, u"-b:a"_qs, u"128k"_qs, u"-f"_qs, u"adts"_qs, name});
            ffmpeg.waitForFinished(120000);
        }
        return name;
    }

private:
    static constexpr int kFiles = 16;
    QTemporaryDir m_dir;
};

// CPU seconds used by finished child processes so far.
double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Context switches of every thread of this process so far: how often its threads woke. A thread that
// ends takes its count with it, so measure between moments when the same threads run.
long contextSwitches() {
    long total = 0;
    const QDir tasks(u"/proc/self/task"_qs);
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + u"/status"_qs));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLong();
        }
    }
    return total;
}

int threadCount() {
    return int(QDir(u"/proc/self/task"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

long residentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

std::vector<std::unique_ptr<AudioPlayer>> playLayers(AudioMixer& mixer, int count, bool living = false) {
    std::vector<std::unique_ptr<AudioPlayer>> players;
    for (int i = 0; i < count; ++i) {
        auto player = std::make_unique<AudioPlayer>(&mixer, u"layer%1"_qs.arg(i));
        player->setVolume(0.5);
        player->setBalance(double(i % 5 - 2) / 2.0);
        player->setLivingLoop({.variation = living, .drift = living, .seed = std::uint64_t(i)});
        player->setPresence({.sometimes = living, .frequency = 1.0});
        player->playFile(Layers::instance().path(i));
        players.push_back(std::move(player));
    }
    return players;
}

// Decode and mix looping layers for 60 s of sound, offline, on this thread; the counter is the speed in
// real time. CPU time counts: the machine may be shared. 16 and 32 layers give the cost per added layer;
// the second argument turns variation, drift and "Sometimes" on in every layer.
void BM_OfflineLayers60s(benchmark::State& state) {
    const int layers = int(state.range(0));
    const bool living = state.range(1) != 0;
    // Encoding the fixtures is not part of the work measured.
    for (int i = 0; i < layers; ++i)
        Layers::instance().path(i);
    std::vector<float> block(kBlock * 2);
    for (auto _ : state) {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        auto players = playLayers(mixer, layers, living);
        for (int frame = 0; frame < 60 * AudioMixer::kSampleRate; frame += kBlock)
            mixer.render(block.data(), kBlock);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["x_realtime"] =
        benchmark::Counter(60.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OfflineLayers60s)
    ->Args({16, 0})
    ->Args({16, 1})
    ->Args({32, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// The same mix by ffmpeg: every layer looped, amix of 16 inputs, 60 s, decoded to nothing.
void BM_FfmpegAmix16Layers60s(benchmark::State& state) {
    const int layers = int(state.range(0));
    QStringList arguments{u"-v"_qs, u"error"_qs, u"-nostdin"_qs};
    for (int i = 0; i < layers; ++i)
        arguments << u"-stream_loop"_qs << u"-1"_qs << u"-i"_qs << Layers::instance().path(i);
    arguments << u"-filter_complex"_qs << u"amix=inputs=%1:normalize=0,aresample=48000"_qs.arg(layers)
              << u"-t"_qs << u"60"_qs << u"-f"_qs << u"f32le"_qs << u"-y"_qs << u"/dev/null"_qs;
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        QProcess ffmpeg;
        ffmpeg.start(u"ffmpeg"_qs, arguments);
        if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0)
            state.SkipWithError("ffmpeg failed");
    }
    // ffmpeg's own CPU time, comparable to ours when the machine is busy.
    state.counters["cpu_ms"] = (childCpuSeconds() - cpuBefore) * 1000.0 / double(state.iterations());
    state.counters["x_realtime"] =
        benchmark::Counter(60.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FfmpegAmix16Layers60s)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The callback as a device drives it: one 1024-frame block every 21.3 ms while the decoder thread
// keeps the rings full. Reports the mean and the worst block, and the mixing cost per voice and block.
void BM_CallbackTime(benchmark::State& state) {
    const int voices = int(state.range(0));
    AudioMixer mixer;
    auto players = playLayers(mixer, voices);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<float> block(kBlock * 2);
    const auto period = std::chrono::microseconds(1000000LL * kBlock / AudioMixer::kSampleRate);
    double worst = 0.0;
    double total = 0.0;
    long blocks = 0;
    auto due = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        mixer.render(block.data(), kBlock);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        total += seconds;
        ++blocks;
        due += period;
        std::this_thread::sleep_until(due);
    }
    state.counters["worst_us"] = worst * 1e6;
    state.counters["mean_us"] = total / double(blocks) * 1e6;
    state.counters["per_voice_block_us"] = total / double(blocks) / voices * 1e6;
}
BENCHMARK(BM_CallbackTime)->Arg(16)->Arg(89)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(400);

// The master bus limiter alone, per 1024-frame block: a quiet mix (passed through) and one 12 dB too
// loud (limited every frame). The counter is the share of one core it takes at 48 kHz.
void BM_Limiter(benchmark::State& state) {
    const float amplitude = state.range(0) == 0 ? 0.3f : 4.0f;
    std::vector<float> input(kBlock * 2);
    for (int i = 0; i < kBlock; ++i)
        input[std::size_t(i) * 2] = input[std::size_t(i) * 2 + 1] = amplitude * float(std::sin(0.0654 * i));
    MasterLimiter limiter(AudioMixer::kSampleRate);
    std::vector<float> block(kBlock * 2);
    const double before = processCpuSeconds();
    for (auto _ : state) {
        block = input;
        limiter.process(block.data(), kBlock);
        benchmark::DoNotOptimize(block.data());
    }
    const double audioSeconds = double(state.iterations()) * kBlock / AudioMixer::kSampleRate;
    state.counters["core_percent"] = (processCpuSeconds() - before) / audioSeconds * 100.0;
}
BENCHMARK(BM_Limiter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The real SDL device (SDL_AUDIODRIVER: disk unless set; dummy works too), closed once paused for
// `sleepAfter`, or never (the second argument 0: the device stays open and paused).
AudioMixer::DeviceRetry sdlRetry(bool sleeps, std::chrono::milliseconds sleepAfter) {
    AudioMixer::DeviceRetry retry;
    retry.sleepAfter = sleeps ? sleepAfter : std::chrono::hours(24);
    return retry;
}

void startSdl(AudioMixer& mixer, const AudioMixer::DeviceRetry& retry) {
    mixer.startOutput([] { return std::make_unique<SdlAudioOutput>(); }, retry);
}

std::vector<std::unique_ptr<AudioPlayer>> prepareLayers(AudioMixer& mixer, int count) {
    std::vector<std::unique_ptr<AudioPlayer>> players;
    for (int i = 0; i < count; ++i) {
        players.push_back(std::make_unique<AudioPlayer>(&mixer, u"layer%1"_qs.arg(i)));
        players.back()->setSourceFile(Layers::instance().path(i));
    }
    return players;
}

// What the mixer costs while it waits: the app's start (three layers prepared, paused) and an empty
// mix, on the real device. Once the device sleeps, every thread's wakeups (context switches) and the
// process's CPU over ten seconds; the second argument 0 keeps the device open and paused instead.
void BM_IdleWhilePaused(benchmark::State& state) {
    const int layers = int(state.range(0));
    const bool sleeps = state.range(1) != 0;
    for (int i = 0; i < layers; ++i)
        Layers::instance().path(i);
    constexpr double kSeconds = 10.0;
    double share = 0.0;
    double wakeups = 0.0;
    int threads = 0;
    for (auto _ : state) {
        AudioMixer mixer;
        const AudioMixer::DeviceRetry retry = sdlRetry(sleeps, AudioMixer::DeviceRetry{}.sleepAfter);
        startSdl(mixer, retry);
        auto players = prepareLayers(mixer, layers);
        // The rings fill, the device pauses, and then closes.
        std::this_thread::sleep_for(retry.watch * 2 + (sleeps ? retry.sleepAfter : std::chrono::seconds(1)));
        if (sleeps && !mixer.outputName().isEmpty())
            state.SkipWithError("the device did not close");
        threads = threadCount();
        const long switchesBefore = contextSwitches();
        const double before = processCpuSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(kSeconds));
        share = (processCpuSeconds() - before) / kSeconds;
        wakeups = double(contextSwitches() - switchesBefore) / kSeconds;
        if (threadCount() != threads)
            state.SkipWithError("threads came or went while measuring");
    }
    state.counters["core_percent"] = share * 100.0;
    state.counters["wakeups_per_s"] = wakeups;
    state.counters["threads"] = threads;
}
BENCHMARK(BM_IdleWhilePaused)
    ->Args({0, 1})
    ->Args({3, 1})
    ->Args({3, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The disk driver's file, read as it grows: whether sound (a sample that is not zero) came since the last
// look. SDL starts the file afresh when the device opens.
class DiskOutput {
public:
    explicit DiskOutput(QString path)
        : m_path(std::move(path)) {}

    // Looks only at what comes next: with the device closed, what it wrote goes.
    void skipWritten(bool deviceClosed) {
        if (deviceClosed)
            QFile::remove(m_path);
        m_read = QFileInfo(m_path).size();
    }

    bool soundWritten() {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        if (file.size() < m_read)
            m_read = 0;
        file.seek(m_read);
        const QByteArray bytes = file.readAll();
        m_read += bytes.size();
        return std::any_of(bytes.begin(), bytes.end(), [](char byte) { return byte != 0; });
    }

private:
    QString m_path;
    qint64 m_read = 0;
};

// From pressing play on a paused layer to its first sound written by SDL's disk driver: the device
// asleep (closed, opened again by the play) and, with the argument 0, open and paused.
void BM_ResumeToSound(benchmark::State& state) {
    const bool sleeps = state.range(0) != 0;
    if (qEnvironmentVariable("SDL_AUDIODRIVER") != u"disk"_qs) {
        state.SkipWithError("needs SDL_AUDIODRIVER=disk");
        return;
    }
    DiskOutput disk(qEnvironmentVariable("SDL_DISKAUDIOFILE"));
    AudioMixer mixer;
    const AudioMixer::DeviceRetry retry = sdlRetry(sleeps, std::chrono::milliseconds(100));
    startSdl(mixer, retry);
    auto players = prepareLayers(mixer, 1);
    AudioPlayer& player = *players.front();
    double worst = 0.0;
    for (auto _ : state) {
        player.pause();
        // Asleep: closed, and its thread ended (which takes up to one period). Open: paused, the device's
        // thread somewhere in its cycle.
        while (sleeps ? !mixer.outputName().isEmpty() : !mixer.isOutputPaused())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(
            std::chrono::milliseconds(300 + QRandomGenerator::global()->bounded(100)));
        disk.skipWritten(sleeps);
        const auto start = std::chrono::steady_clock::now();
        player.resume();
        while (!disk.soundWritten())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000.0;
}
BENCHMARK(BM_ResumeToSound)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Resident memory added by each layer: prepared (its decoder and ring buffer, as at the app's start) and
// after one whole cycle has played. The second argument 1 gives every cycle room in memory (kept at 16
// bits, the decoder released); 0 gives none (the compressed frames kept and decoded every repeat).
void BM_MemoryPerLayer(benchmark::State& state) {
    const int voices = int(state.range(0));
    const bool kept = state.range(1) != 0;
    for (int i = 0; i < voices; ++i)
        Layers::instance().path(i);
    // As the app does at its start: the libraries are not the layers' share.
    MediaDecoder::loadCodecs();
    double prepared = 0.0;
    double cycled = 0.0;
    std::vector<float> block(kBlock * 2);
    for (auto _ : state) {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        mixer.setCycleBudget(kept ? std::numeric_limits<std::size_t>::max() : 0);
        const long before = residentBytes();
        auto players = playLayers(mixer, voices);
        mixer.render(block.data(), kBlock);
        prepared = double(residentBytes() - before) / voices;
        for (int frame = 0; frame < (kLayerSeconds + 1) * AudioMixer::kSampleRate; frame += kBlock)
            mixer.render(block.data(), kBlock);
        cycled = double(residentBytes() - before) / voices;
    }
    state.counters["kib_per_layer_prepared"] = prepared / 1024.0;
    state.counters["kib_per_layer_cycled"] = cycled / 1024.0;
}
BENCHMARK(BM_MemoryPerLayer)->Args({16, 1})->Args({16, 0})->Iterations(1)->Unit(benchmark::kMillisecond);

// What a layer costs when its cycle is kept in memory (1) and when it is decoded again every repeat (0):
// 16 looping layers, 60 s of sound offline, in the same run. The counter is one layer's share of a core.
void BM_LayerCostByMemory60s(benchmark::State& state) {
    constexpr int kLayers = 16;
    const bool kept = state.range(0) != 0;
    for (int i = 0; i < kLayers; ++i)
        Layers::instance().path(i);
    std::vector<float> block(kBlock * 2);
    const double before = processCpuSeconds();
    for (auto _ : state) {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        mixer.setCycleBudget(kept ? std::numeric_limits<std::size_t>::max() : 0);
        auto players = playLayers(mixer, kLayers);
        for (int frame = 0; frame < 60 * AudioMixer::kSampleRate; frame += kBlock)
            mixer.render(block.data(), kBlock);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["layer_core_percent"] =
        (processCpuSeconds() - before) / double(state.iterations()) / 60.0 / kLayers * 100.0;
}
BENCHMARK(BM_LayerCostByMemory60s)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);

// Resident memory of one layer of a long own sound (twenty minutes of FLAC): a cycle past three minutes is
// not kept, so the layer streams from the file; measured after four minutes of its first pass and again after
// it has started over from the file.
void BM_MemoryOfALongLayer(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"long.flac"_qs);
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_qs, {u"-v"_qs, u"error"_qs, u"-f"_qs, u"lavfi"_qs, u"-i"_qs,
                                u"anoisesrc=c=brown:r=48000:a=0.3:d=1200"_qs, u"-ac"_qs, u"2"_qs, path});
    if (!ffmpeg.waitForFinished(1800000) || ffmpeg.exitCode() != 0) {
        state.SkipWithError("ffmpeg could not make the file");
        return;
    }
    double streaming = 0.0;
    double again = 0.0;
    std::vector<float> block(kBlock * 2);
    // The codec libraries' own pages are the program's, not the layer's.
    MediaDecoder::loadCodecs();
    {
        QString error;
        MediaDecoder::openFile(path, &error);
    }
    for (auto _ : state) {
        AudioMixer mixer(AudioMixer::Decoding::onRender);
        const long before = residentBytes();
        AudioPlayer player(&mixer, u"long"_qs);
        player.setReleaseMode(ReleaseMode::loop);
        player.playFile(path);
        for (int frame = 0; frame < 4 * 60 * AudioMixer::kSampleRate; frame += kBlock)
            mixer.render(block.data(), kBlock);
        streaming = double(residentBytes() - before);
        for (int frame = 0; frame < 1200 * AudioMixer::kSampleRate; frame += kBlock)
            mixer.render(block.data(), kBlock);
        again = double(residentBytes() - before);
    }
    state.counters["kib_streaming"] = streaming / 1024.0;
    state.counters["kib_after_a_whole_pass"] = again / 1024.0;
}
BENCHMARK(BM_MemoryOfALongLayer)->Iterations(1)->Unit(benchmark::kMillisecond);

// From setting a cached file as source and playing it to the first sample that is not zero,
// with the decoder thread and a pulling device as in the app.
void BM_TimeToFirstSample(benchmark::State& state) {
    const QString file = Layers::instance().path(0);
    AudioMixer mixer;
    std::vector<float> block(256 * 2);
    for (auto _ : state) {
        AudioPlayer player(&mixer, u"first"_qs);
        const auto start = std::chrono::steady_clock::now();
        player.playFile(file);
        for (;;) {
            mixer.render(block.data(), 256);
            if (std::any_of(block.begin(), block.end(), [](float v) { return v != 0.0f; }))
                break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_TimeToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The real device path without a sound card: SDL's disk driver writes and sleeps as a device does.
    QTemporaryDir diskDir;
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "disk");
    if (!qEnvironmentVariableIsSet("SDL_DISKAUDIOFILE"))
        qputenv("SDL_DISKAUDIOFILE", diskDir.filePath(u"device.raw"_qs).toLocal8Bit());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
