#include "story/StoryEngine.h"
#include "story/StoryParser.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <fstream>
#include <random>
#include <sstream>

namespace {

using namespace Corvantis::Story;

std::string PassageName(std::size_t number) {
    return number == 0 ? "Start" : fmt::format("Passage {}", number);
}

/// The links lead anywhere in the story, so that a large one does not fit the processor's caches.
std::string GenerateScript(std::size_t passageCount) {
    std::minstd_rand random;
    const auto anywhere = [&] { return PassageName(random() % passageCount); };
    std::string script;
    for (std::size_t number = 0; number < passageCount; ++number) {
        script += fmt::format(
            ":: {0} [chapter]\n"
            "Warden:: The lamps along the quay go out one after another while the clerk counts your $coins{1} coins "
            "again, slower this time, and somewhere behind the customs house a bell begins to ring for a ship that "
            "nobody in the harbour remembers having sent out to sea.\n"
            "(set: $coins{1} to $coins{1} + 1)\n"
            "(if: $coins{1} > 3)[The clerk nods and lifts the barrier.](else:)[The clerk shakes his head.]\n"
            "[[Walk on towards the old lighthouse|{2}]]\n"
            "[[Ask the clerk about the bell|{3}]]\n"
            "[[Turn back while you still can|{4}]]\n\n",
            PassageName(number), number % 20, anywhere(), anywhere(), anywhere());
    }
    return script;
}

std::size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

void Load(benchmark::State& state, std::string_view script) {
    const auto parsers = AllCommandParsers();
    const auto heapBefore = HeapInUse();
    StoryPtr story;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        story.reset();
        state.ResumeTiming();
        story = StoryParser::Create(script, parsers);
    }
    state.counters["script_MB"] = static_cast<double>(script.size()) / 1e6;
    state.counters["story_MB"] = static_cast<double>(HeapInUse() - heapBefore) / 1e6;
}

/// Pulls every text up to the engine's next stop, and lists the links on the way.
void ReadOn(StoryEngine& engine, std::vector<const Nodes::Link*>& links) {
    links.clear();
    while (const auto node = engine.MoveNext()) {
        const auto* link = As<Nodes::Link>(node);
        if (link) links.push_back(link);
        if ((link && link->Value) || As<Nodes::Text>(node) || As<Nodes::Speaker>(node))
            benchmark::DoNotOptimize(engine.LocalizedTextFor(*node, StoryEngine::OriginalLocale));
    }
}

void Choice(benchmark::State& state, std::string_view script) {
    StoryEngine engine({}, StoryParser::Create(script, AllCommandParsers()));
    std::minstd_rand random;
    std::vector<const Nodes::Link*> links;
    for ([[maybe_unused]] auto iteration : state) {
        if (links.empty()) {
            engine.Reset();
        } else {
            engine.MakeChoice(*links[random() % links.size()]);
            ReadOn(engine, links);
        }
        ReadOn(engine, links);
    }
}

void Register(const std::string& suffix, const std::string& script) {
    if (const auto story = StoryParser::Create(script, AllCommandParsers()); !story->IsValid)
        throw std::invalid_argument(story->Errors);
    benchmark::RegisterBenchmark(("Load" + suffix).c_str(), Load, script)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Choice" + suffix).c_str(), Choice, script)->Unit(benchmark::kMicrosecond);
}

std::string ReadFile(const char* path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::invalid_argument(fmt::format("Cannot read {}.", path));
    return (std::ostringstream() << file.rdbuf()).str();
}

} // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (argc == 1)
        for (const std::size_t passageCount : {1'000, 10'000})
            Register(fmt::format("/{}", passageCount), GenerateScript(passageCount));
    else if (argc == 3 && std::string_view(argv[1]) == "--story")
        Register("", ReadFile(argv[2]));
    else
        throw std::invalid_argument("Usage: story_bench [--story FILE] [--benchmark_... options]");

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
