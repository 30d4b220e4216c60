#include "engine/json/JsonReader.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// A save file or a remote configuration of many keys, as a player's device or a server may hand the game one.
std::string ObjectOf(std::int64_t members) {
    std::string text = "{";
    for (std::int64_t member = 0; member < members; ++member) text += fmt::format(R"("key {}":"value",)", member);
    text.back() = '}';
    return text;
}

// Each doubling of the members should double the time, and no more.
void ReadingAnObject(benchmark::State& state) {
    const auto text = ObjectOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Engine::JsonReader::Parse(text).Members().size());
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

} // namespace

BENCHMARK(ReadingAnObject)->RangeMultiplier(4)->Range(1'000, 256'000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
