/*
 * Reads the fuzzer's bytes as a story and plays it by pseudo-random choices, checking what the
 * engine promises about snapshots, undo and lookahead. A text the parser refuses ends the run
 * quietly, while a broken promise or other exception leaves the entry point uncaught, which the
 * fuzzer counts as a crash. Each turn reads to the next stop before it picks a link there.
 */
#include "base/Errors.h"
#include "base/Log.h"
#include "base/Unicode.h"
#include "story/StoryEngine.h"
#include "story/StoryParser.h"

#include <cstdint>
#include <random>

namespace Corvantis::Story {
namespace {

void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

/// Null for a text that is refused as a whole.
StoryPtr TryLoad(std::string_view text) {
    try {
        return StoryParser::Create(text, AllCommandParsers());
    } catch (const Base::InvalidOperation&) {
        return nullptr;
    }
}

void ReadOn(StoryEngine& engine) {
    while (const auto node = engine.MoveNext()) {
        Require(Base::IsValidUtf8(engine.LocalizedTextFor(*node, StoryEngine::OriginalLocale)), "texts are UTF-8");
        // The results are dropped: resolving the parameters, and reading a variable as both types,
        // must merely not throw.
        if (const auto* command = As<Nodes::Command>(node))
            for (const auto& argument : command->Parameters) engine.ResolveExpression<IValue>(argument);
        if (const auto* set = As<Nodes::Set>(node)) {
            engine.VariableDouble(set->Variable);
            engine.VariableBoolean(set->Variable);
        }
    }
}

void ChooseAndUndo(StoryEngine& engine, const Nodes::Link& link) {
    const auto before = engine.CreateSnapshot();
    engine.MakeChoice(link);
    // Where nothing follows the choice, it stays taken and the comparison is skipped.
    if (!engine.MoveNext()) return;
    engine.RevertChoice();
    Require(engine.Nodes() == before.Nodes, "an undone choice leaves nothing behind");
}

void PreviewAndChoose(StoryEngine& engine, const Nodes::Link& link) {
    const auto before = engine.CreateSnapshot();
    const auto preview = engine.Lookahead(link);
    Require(engine.Nodes() == before.Nodes, "a lookahead changes nothing");
    engine.MakeChoice(link);
    ReadOn(engine);
    // Reads again from where MoveNext came back empty, so that nodes added by a repeated call
    // would show in the comparison.
    ReadOn(engine);
    Require(engine.Nodes() == preview.Nodes, "a lookahead foretells its choice");
}

/// A long story takes fewer turns, which undo a choice and take one by turns, so that it is played in time.
void Play(StoryPtr story, std::minstd_rand random, bool isLong) {
    const int turns = isLong ? 3 : 12;
    StoryEngine engine({}, std::move(story));
    for (int turn = 0; turn < turns; ++turn) {
        ReadOn(engine);
        const auto links = OfType<Nodes::Link>(engine.Nodes());
        if (links.empty()) {
            // With no link at the first stop there is nothing to play; later the story restarts,
            // which uses up a turn.
            if (turn == 0) return;
            engine.Reset();
            continue;
        }
        const auto& link = links[random() % links.size()];
        // A long story gets 0, 2, 0 over its three turns: undo, choose, undo. Others draw 0 to 4,
        // so three draws in five choose.
        switch (isLong ? 2 * (turn % 2) : random() % 5) {
        case 0: ChooseAndUndo(engine, link); break;
        case 1: engine.LoadFromSnapshot(engine.CreateSnapshot()); break;
        default: PreviewAndChoose(engine, link);
        }
    }
}

} // namespace
} // namespace Corvantis::Story

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Base::Log::SetSink([](auto, auto) {});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto story = Corvantis::Story::TryLoad(text);
    constexpr std::size_t longStory = 16 * 1024;
    // The size as seed makes an input play the same way each time, so a crash can be repeated.
    // Exactly 16384 bytes still count as short.
    if (story && story->IsValid)
        Corvantis::Story::Play(story, std::minstd_rand(static_cast<unsigned>(size)), size > longStory);
    return 0;
}
