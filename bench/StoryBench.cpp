#include "base/Log.h"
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
    const auto storyBytes = static_cast<double>(HeapInUse() - heapBefore);
    state.counters["script_MB"] = static_cast<double>(script.size()) / 1e6;
    state.counters["story_MB"] = storyBytes / 1e6;
    state.counters["bytes_per_byte"] = storyBytes / static_cast<double>(script.size());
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

/// One passage of `count` sets and a link onwards, the sets in the link's hook if `inHook`. Each set names `$a`, or
/// with `distinct` a variable of its own.
std::string SetsScript(std::size_t count, bool distinct, bool inHook) {
    std::string sets;
    for (std::size_t number = 0; number < count; ++number)
        sets += distinct ? fmt::format("(set: $v{0} to {0})", number) : "(set: $a to $a + 1)";
    return ":: Start\n" + (inHook ? "[[Next]][" + sets + "]" : sets + "[[Next]]") + "\n:: Next\nThe end.\n";
}

/// Reads the start passage and takes its link, calling `read` for each node, and times only what `timed` does after.
template <class Read, class Timed>
void TakeTheLink(benchmark::State& state, const std::string& script, Read read, Timed timed) {
    StoryEngine engine({}, StoryParser::Create(script, AllCommandParsers()));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine.Reset();
        while (const auto node = engine.MoveNext()) read(engine, *node);
        engine.MakeChoice(OfType<Nodes::Link>(engine.Nodes()).at(0));
        state.ResumeTiming();
        timed(engine);
    }
    state.counters["script_MB"] = static_cast<double>(script.size()) / 1e6;
}

void Ignore(const StoryEngine&, const INode&) {}

std::size_t Count(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

/// Leaving a passage commits its sets.
void Commit(benchmark::State& state) {
    TakeTheLink(state, SetsScript(Count(state), false, false), Ignore, [](StoryEngine& engine) { engine.MoveNext(); });
}

/// The hook of a choice is refused at its end, by a price that the wallet cannot pay, and undone.
void Undo(benchmark::State& state) {
    const auto count = Count(state);
    TakeTheLink(state, SetsScript(count, false, true), Ignore, [&](StoryEngine& engine) {
        state.PauseTiming();
        for (std::size_t step = 0; step < count; ++step) engine.MoveNext();
        state.ResumeTiming();
        engine.RevertChoice();
    });
}

/// Each variable is read as it is set, as the game's displays of variables do, and the passage is left.
void Variables(benchmark::State& state) {
    const auto script = SetsScript(Count(state), true, false);
    StoryEngine engine({}, StoryParser::Create(script, AllCommandParsers()));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        engine.Reset();
        state.ResumeTiming();
        while (const auto node = engine.MoveNext()) {
            const auto* set = As<Nodes::Set>(node);
            if (!set) continue;
            benchmark::DoNotOptimize(engine.VariableString(set->Variable, StoryEngine::OriginalLocale));
            benchmark::DoNotOptimize(engine.VariableDouble(set->Variable));
        }
        engine.MakeChoice(OfType<Nodes::Link>(engine.Nodes()).at(0));
        engine.MoveNext();
    }
    state.counters["script_MB"] = static_cast<double>(script.size()) / 1e6;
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
    Base::Log::SetSink([](auto, auto) {});
    if (argc == 1) {
        for (const std::size_t passageCount : {1'000, 10'000})
            Register(fmt::format("/{}", passageCount), GenerateScript(passageCount));
        // Linear time takes four times as long for each size, and quadratic time sixteen.
        for (const auto function : {Commit, Undo})
            benchmark::RegisterBenchmark(function == Commit ? "Commit" : "Undo", function)
                ->Arg(10'000)
                ->Arg(40'000)
                ->Arg(160'000)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Variables", Variables)->Arg(25'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
        // The densest shape of story: a hook and two texts for every four bytes.
        std::string dense = ":: Start\n";
        for (int times = 0; times < 1'000'000; ++times) dense += "[a]b";
        benchmark::RegisterBenchmark("Load/dense", Load, dense)->UseRealTime()->Unit(benchmark::kMillisecond);
    } else if (argc == 3 && std::string_view(argv[1]) == "--story")
        Register("", ReadFile(argv[2]));
    else
        throw std::invalid_argument("Usage: story_bench [--story FILE] [--benchmark_... options]");

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
