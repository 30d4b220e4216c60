#include "story/grammar/PassageBody.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "story/grammar/Expression.h"
#include "story/grammar/Tokens.h"

#include <fmt/format.h>

#include <unordered_map>

namespace Corvantis::Story::Grammar {
namespace {

/// How many nodes of each kind have been given an id.
struct NodeCounts {
    std::int32_t Texts = 0, Speakers = 0, Links = 0, Commands = 0, Hooks = 0, Sets = 0, Branches = 0;
};

/// One function for each rule. A rule that does not start at the position gives null and takes nothing.
class BodyParser {
public:
    BodyParser(std::string_view body, const PassageId& passageId, const CommandParserMap& commandParsers,
               std::size_t* bytesRead)
        : _scanner(body, bytesRead), _passage(passageId, {}, 0), _commandParsers(commandParsers) {}

    HookPtr Body() {
        auto body = Blocks(0);
        if (!_scanner.AtEnd()) _scanner.Fail("text, command name, \"[\" or the end of the passage");
        return body;
    }

private:
    /// A hook's blocks also note where each began, and stop with the failure that a run of blocks from such a place
    /// met before: a run from there goes the same way, whichever hook it is in.
    struct FailedRun {
        std::size_t Error;
        /// The run ended where no "]" closed its hook.
        bool IsUnclosed;
    };

    struct Run {
        std::vector<std::size_t> Starts;
        const FailedRun* Joined = nullptr;
    };

    HookPtr Blocks(int depth, Run* run = nullptr) {
        auto id = NextId("hook", _counts.Hooks);
        std::vector<NodePtr> blocks;
        for (;;) {
            if (run) {
                const auto start = _scanner.Position();
                if (const auto failed = _failedRuns.find(start); failed != _failedRuns.end()) {
                    run->Joined = &failed->second;
                    return nullptr;
                }
                run->Starts.push_back(start);
            }
            auto block = BlockToken(depth);
            if (!block) break;
            blocks.push_back(std::move(block));
            _scanner.SkipWhiteSpace();
        }
        return MakeCounted<Nodes::Hook>(std::move(id), std::move(blocks));
    }

    [[noreturn]] void FailRun(const Run& run, SyntaxError error, bool isUnclosed) {
        for (const auto start : run.Starts) _failedRuns.emplace(start, FailedRun{_runErrors.size(), isUnclosed});
        _runErrors.push_back(error);
        throw error;
    }

    NodePtr BlockToken(int depth) {
        if (_scanner.At("[[")) return LinkToken(depth);
        if (_scanner.At('[')) return HookOrSpeaker(depth);
        if (_scanner.TakeCommandOpener("set")) return SetToken();
        if (_scanner.TakeCommandOpener("if")) return BranchToken(depth);
        if (_scanner.AtCommandOpener())
            return CommandToken(_scanner, NextId("command", _counts.Commands), _commandParsers);
        if (auto speaker = SpeakerToken()) return speaker;
        return TextToken();
    }

    /// A bracket that opens no hook may still begin a speaker's name. If not, the hook's error is the one to mend.
    NodePtr HookOrSpeaker(int depth) {
        if (auto hook = TryHook(depth)) return hook;
        if (auto speaker = SpeakerToken()) return speaker;
        throw _failedHooks.at(_scanner.Position());
    }

    HookPtr ExpectHook(int depth) {
        if (_scanner.At("[[")) _scanner.Fail("a hook", "a hook that begins with a link needs a blank after its \"[\"");
        if (!_scanner.At('[')) _scanner.Fail("the \"[\" of a hook");
        if (auto hook = TryHook(depth)) return hook;
        throw _failedHooks.at(_scanner.Position());
    }

    HookPtr TryHook(int depth) {
        const auto start = _scanner.Position();
        if (!_scanner.At('[') || _scanner.At("[[") || _failedHooks.contains(start)) return nullptr;
        const auto counts = _counts;
        try {
            return HookToken(depth + 1);
        } catch (const SyntaxError& error) {
            if (error.IsFinal) throw;
            _failedHooks.emplace(start, error);
            _counts = counts;
            _scanner.MoveTo(start);
            return nullptr;
        }
    }

    HookPtr HookToken(int depth) {
        const auto start = _scanner.Position();
        _scanner.CheckDepth(depth, "the hooks are");
        _scanner.ExpectToken("[");
        Run run;
        HookPtr hook;
        try {
            hook = Blocks(depth, &run);
        } catch (const SyntaxError& error) {
            if (error.IsFinal) throw;
            FailRun(run, error, false);
        }
        if (run.Joined) {
            auto error = _runErrors[run.Joined->Error];
            if (run.Joined->IsUnclosed) error.OpenHook = start;
            FailRun(run, std::move(error), run.Joined->IsUnclosed);
        }
        if (_scanner.TakeToken("]")) return hook;
        SyntaxError unclosed(_scanner.Position(), "\"]\"");
        unclosed.OpenHook = start;
        FailRun(run, std::move(unclosed), true);
    }

    NodePtr LinkToken(int depth) {
        auto id = NextId("link", _counts.Links);
        _scanner.ExpectToken("[[");
        const auto label = _scanner.TakeEscapedUntil(
            [&] { return _scanner.At('|') || _scanner.At(']') || _scanner.At("->") || _scanner.At("<-"); });
        if (label.empty()) _scanner.Fail("text");
        const bool pointsLeft = _scanner.TakeToken("<-");
        const bool pointsRight = !pointsLeft && (_scanner.TakeToken("|") || _scanner.TakeToken("->"));
        const auto tail = _scanner.TakeEscapedUntil([&] { return _scanner.At(']'); });
        _scanner.ExpectToken("]]");

        std::optional<std::string> shown;
        if (pointsLeft || pointsRight) {
            if (tail.empty())
                throw Base::InvalidOperation(fmt::format("The link '{}' in '{}' has nothing after its separator.",
                                                         Base::Log::Outside(label),
                                                         Base::Log::Outside(_passage.PassageName())));
            shown = Unescape(pointsLeft ? tail : label);
        }
        SkipClickClause();
        return MakeCounted<Nodes::Link>(std::move(id), PassageId{Unescape(pointsRight ? tail : label)},
                                        std::move(shown), TryHook(depth));
    }

    void SkipClickClause() {
        auto ahead = _scanner;
        if (!ahead.TakeCommandOpener("click") || !ahead.Take("\"")) return;
        ahead.TakeEscapedUntil([&] { return ahead.At('"'); });
        if (ahead.TakeToken("\"") && ahead.TakeToken(")")) _scanner = ahead;
    }

    NodePtr SetToken() {
        auto id = NextId("set", _counts.Sets);
        auto variable = VariableToken(_scanner);
        if (!variable) _scanner.Fail("variable");
        _scanner.SkipWhiteSpace();
        _scanner.ExpectToken("to");
        auto value = ExpressionToken(_scanner);
        _scanner.Expect(")");
        // The set's id is the key of the row that translates its text.
        if (const auto* text = As<Values::LocalizedString>(value))
            value = std::make_shared<Values::LocalizedString>(text->Value, id);
        return MakeCounted<Nodes::Set>(std::move(id), std::move(*variable), std::move(value));
    }

    NodePtr BranchToken(int depth) {
        auto id = NextId("branch", _counts.Branches);
        std::vector<Nodes::Branch::Entry> entries;
        do entries.push_back(BranchEntry(depth));
        while (_scanner.TakeCommandOpener("else-if"));

        HookPtr elseHook;
        if (_scanner.TakeCommandOpener("else")) {
            _scanner.ExpectToken(")");
            elseHook = ExpectHook(depth);
        }
        return MakeCounted<Nodes::Branch>(std::move(id), std::move(entries), std::move(elseHook));
    }

    Nodes::Branch::Entry BranchEntry(int depth) {
        auto condition = ExpressionToken(_scanner);
        if (!As<IBoolean>(condition)) _scanner.Fail("a comparison", "if condition should be of boolean type");
        _scanner.ExpectToken(")");
        return {std::move(condition), ExpectHook(depth)};
    }

    NodePtr SpeakerToken() {
        auto ahead = _scanner;
        TakeSpeakerName(ahead);
        const auto name = ahead.Since(_scanner.Position());
        _lastName = {_scanner.Position(), ahead.Position()};
        if (name.empty() || !ahead.Take("::")) return nullptr;
        _scanner = ahead;
        // A name is copied once, unless it has a backslash to drop.
        auto shown = name.find('\\') == std::string_view::npos ? Base::CompactText(name) : Unescape(name);
        return MakeCounted<Nodes::Speaker>(NextId("speaker", _counts.Speakers), std::move(shown));
    }

    /// A name runs to the end of its line, or to a bracket or a command. Once it reaches a place that the last name
    /// searched went through, it runs on to where that one ended; so a line is searched once, not once for each block
    /// that begins on it, nor once for each hook around them that turns out to be unclosed.
    void TakeSpeakerName(Scanner& ahead) const {
        const auto [start, end] = _lastName;
        while (!ahead.AtEnd() && !ahead.At('\n') && !ahead.At(']') && !ahead.At("::") && !ahead.At("[[") &&
               !ahead.AtCommandOpener()) {
            const auto position = ahead.Position();
            // A byte of that name that follows no backslash is one that it went through.
            if (position == start || (position > start && position < end && !ahead.AfterBackslash()))
                return ahead.MoveTo(end);
            ahead.TakeEscapedCharacter();
        }
    }
    NodePtr TextToken() {
        const auto text =
            _scanner.TakeUntil([&] { return _scanner.At('[') || _scanner.At(']') || _scanner.AtCommandOpener(); });
        if (text.empty()) return nullptr;
        return MakeCounted<Nodes::Text>(NextId("text", _counts.Texts), text);
    }

    NodeId NextId(std::string_view kind, std::int32_t& count) const { return _passage.InSamePassage(kind, ++count); }

    Scanner _scanner;
    /// Every id of the passage shares this one's copy of its name.
    NodeId _passage;
    const CommandParserMap& _commandParsers;
    NodeCounts _counts;
    /// By position. Several rules try a hook at the same place, which would take exponential time if each parsed it.
    std::unordered_map<std::size_t, SyntaxError> _failedHooks;
    /// By the place where a block of a hook began, how the hook's run of blocks from there failed.
    std::unordered_map<std::size_t, FailedRun> _failedRuns;
    std::vector<SyntaxError> _runErrors;
    /// Where the last speaker's name that was searched for began and ended, whether a "::" followed it or not.
    std::pair<std::size_t, std::size_t> _lastName{std::string_view::npos, 0};
};

} // namespace

HookPtr ParseBody(std::string_view body, const PassageId& passageId, const CommandParserMap& commandParsers,
                  std::size_t* bytesRead) {
    return BodyParser(body, passageId, commandParsers, bytesRead).Body();
}

} // namespace Corvantis::Story::Grammar
