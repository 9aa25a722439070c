// The live search of the presets and mixes workspace with many saved mixes: the filter alone, and each
// keystroke as the screen gets it (filter, then the list model's row changes). Wall-clock time, since
// the machine may be shared.
#include "mix/playlist_view_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

using namespace tavrin;

namespace {

// Half the mixes hold "rain" in their subtitle (Rain On Window, Inside A Train).
void storeMixes(const QString& dataDirectory, int count) {
    static const std::array<std::pair<const char16_t*, const char16_t*>, 4> looks = {{
        {u"Evening Calm", u"Campfire + Rain On Window + Crickets"},
        {u"Quiet Desk", u"Library + Clock + Paper"},
        {u"Forest Walk", u"Birds + Wind In Trees + River"},
        {u"Night Train", u"Inside A Train + White Noise"},
    }};
    nlohmann::ordered_json file = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i) {
        const auto& [name, subtitle] = looks.at(std::size_t(i) % looks.size());
        PlaylistItem mix;
        mix.id = u"custom-%1"_qs.arg(i);
        mix.name = QString::fromUtf16(name) + u' ' + QString::number(i);
        mix.subtitle = QString::fromUtf16(subtitle);
        mix.biomeIds = {u"campfire"_qs, u"crickets"_qs, u"birds"_qs};
        mix.volumes = {{u"campfire"_qs, 0.5}, {u"crickets"_qs, 0.3}, {u"birds"_qs, 0.4}};
        mix.isCustom = true;
        file.push_back(mix.toJson());
    }
    const QString path = PlaylistStorageService(dataDirectory, {}).filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::fromStdString(file.dump()));
}

struct Workspace {
    QTemporaryDir dir;
    std::unique_ptr<PlaylistViewModel> viewModel;

    explicit Workspace(int savedMixes) {
        storeMixes(dir.path(), savedMixes);
        viewModel = std::make_unique<PlaylistViewModel>(PlaylistStorageService(dir.path(), {}));
        QCoreApplication::processEvents(); // the first read of the file
    }
};

// The filter by itself, for a search that keeps half the mixes.
void BM_FilterSavedMixes(benchmark::State& state) {
    Workspace workspace(int(state.range(0)));
    workspace.viewModel->setSearchQuery(u"rain"_qs);
    qsizetype shown = 0;
    for (auto _ : state) {
        const QList<PlaylistItem> items = workspace.viewModel->filteredPlaylists();
        shown = items.size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = double(shown);
}
BENCHMARK(BM_FilterSavedMixes)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Typing "rain" letter by letter and taking it back to nothing, as the field sends it: every step filters
// and moves the model's rows. Reported per keystroke.
void BM_TypeSearch(benchmark::State& state) {
    Workspace workspace(int(state.range(0)));
    static const QStringList steps = {u"r"_qs,   u"ra"_qs, u"rai"_qs, u"rain"_qs,
                                      u"rai"_qs, u"ra"_qs, u"r"_qs,   QString()};
    for (auto _ : state) {
        for (const QString& text : steps)
            workspace.viewModel->setSearchQuery(text);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * steps.size()); // keystrokes per second
}
BENCHMARK(BM_TypeSearch)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The hardest single step: a search that matches nothing cleared at once, so every row comes back.
void BM_ClearSearchThatFoundNothing(benchmark::State& state) {
    Workspace workspace(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        workspace.viewModel->setSearchQuery(u"zzz"_qs);
        state.ResumeTiming();
        workspace.viewModel->setSearchQuery(QString());
    }
}
BENCHMARK(BM_ClearSearchThatFoundNothing)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Every other mix comes back: rows are inserted between each pair of kept ones.
void BM_ClearSearchThatKeptHalf(benchmark::State& state) {
    Workspace workspace(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        workspace.viewModel->setSearchQuery(u"rain"_qs);
        state.ResumeTiming();
        workspace.viewModel->setSearchQuery(QString());
    }
}
BENCHMARK(BM_ClearSearchThatKeptHalf)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
