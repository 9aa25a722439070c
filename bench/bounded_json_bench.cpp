// Parsing JSON with the nesting bound: time grows in step with the number of objects, as for the parse
// without a bound. For comparison, the same bound through nlohmann's parse callback, which rescans each
// finished object's parent. Then the largest saved-mixes file the store reads, loaded as at start-up.
#include "core/services/bounded_json.h"
#include "mix/saved/playlist_storage_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

using namespace tavrin;
using Json = nlohmann::ordered_json;

namespace {

// An array of small objects, each with one nested object, as in the saved mixes and the manifest.
std::string objects(std::int64_t count) {
    std::string text = "[";
    for (std::int64_t i = 0; i < count; ++i)
        text +=
            (i ? ",{\"id\":\"mix-" : "{\"id\":\"mix-") + std::to_string(i) + "\",\"volumes\":{\"rain\":0.5}}";
    return text + ']';
}

void parseBounded(benchmark::State& state) {
    const std::string text = objects(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(json::parseBounded(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(parseBounded)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void parseWithoutBound(benchmark::State& state) {
    const std::string text = objects(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(parseWithoutBound)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void parseWithDepthCallback(benchmark::State& state) {
    const std::string text = objects(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
            return event != Json::parse_event_t::object_start || depth < json::kMaxDepth;
        }));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(parseWithDepthCallback)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

// As many saved mixes of fifteen layers as fit in the largest file the store reads.
void loadLargestMixesFile(benchmark::State& state) {
    QTemporaryDir root;
    Json file = Json::array();
    std::size_t size = 2;
    for (int i = 0;; ++i) {
        PlaylistItem mix;
        mix.id = u"custom-%1"_qs.arg(i);
        mix.name = u"Evening Calm %1"_qs.arg(i);
        mix.subtitle = u"15 layers soundscape"_qs;
        for (int layer = 0; layer < 15; ++layer) {
            const QString id = u"sound-%1"_qs.arg(layer);
            mix.biomeIds.append(id);
            mix.volumes.append({id, 0.5});
            mix.positions.append({id, QPointF(0.25, -0.5)});
        }
        mix.isCustom = true;
        Json element = mix.toJson();
        size += element.dump().size() + 1;
        if (size > std::size_t(PlaylistStorageService::kMaxFileBytes) ||
            file.size() == std::size_t(PlaylistStorageService::kMaxMixes))
            break;
        file.push_back(std::move(element));
    }
    const QString folder = root.path() + u'/' + PlaylistStorageService::kDirectoryName;
    QDir().mkpath(folder);
    QFile out(folder + u'/' + PlaylistStorageService::kFileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray::fromStdString(file.dump())) < 0) {
        state.SkipWithError("cannot write the mixes file");
        return;
    }
    out.close();
    for (auto _ : state) {
        PlaylistStorageService storage(root.path(), QString());
        benchmark::DoNotOptimize(storage.loadCustomMixes());
    }
    state.counters["mixes"] = double(file.size());
    state.counters["bytes"] = double(out.size());
}
BENCHMARK(loadLargestMixesFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
