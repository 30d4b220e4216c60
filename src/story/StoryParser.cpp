/*
 * Turns a script into a story: the text is cut into chunks at its headers, the chunks are parsed
 * in parallel into one Outcome each, and one thread assembles these in the order of the text.
 * Chunks are views into the script, and header errors are placed by their distance from its start,
 * so the script has to stay in place until Load returns. An exception travels to the assembling
 * thread in its chunk's slot. A syntax error in a body stays with its passage instead.
 */
#include "story/StoryParser.h"

#include "base/Errors.h"
#include "base/Unicode.h"
#include "story/grammar/LocalizationTable.h"
#include "story/grammar/PassageBody.h"
#include "story/grammar/PassageHeader.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <variant>

namespace Corvantis::Story::StoryParser {
namespace {

using LocalizationMap = Nodes::Story::LocalizationMap;

struct Title {
    std::string Value;
};

/// What one chunk of the text comes to. Nothing, for a passage that only the story's editor reads.
using Outcome = std::variant<std::monostate, Nodes::Passage, Title, LocalizationMap, std::exception_ptr>;

CommandParserMap ByName(const CommandParserList& commands) {
    CommandParserMap parsers;
    for (const auto& parser : commands) {
        const std::string name(parser->CommandName());
        // Without this check the later parser would contend with the earlier one for the same
        // name.
        if (parsers.Contains(name))
            throw std::invalid_argument(fmt::format("Two parsers read the command '{}'.", name));
        parsers.Set(name, parser);
    }
    return parsers;
}

/// Cuts before each "::" that starts a line, and drops that line break.
std::vector<std::string_view> SplitPassages(std::string_view text) {
    // There is always at least one chunk, even for an empty text. ":: A\r\nx\r\n:: B" gives "::
    // A\r\nx" and ":: B".
    std::vector<std::string_view> chunks;
    for (auto cut = text.find("\n::"); cut != std::string_view::npos; cut = text.find("\n::")) {
        auto& chunk = chunks.emplace_back(text.substr(0, cut));
        if (chunk.ends_with('\r')) chunk.remove_suffix(1);
        text.remove_prefix(cut + 1);
    }
    chunks.push_back(text);
    return chunks;
}

/// Its error is placed in the whole text, and left unrendered: that counts lines, and only the first is reported.
Grammar::PassageHeader ParseHeader(std::string_view chunk, std::string_view text) {
    try {
        Grammar::Scanner scanner(chunk);
        return Grammar::PassageToken(scanner);
    } catch (Grammar::SyntaxError& error) {
        // Only works on a chunk that is a view into `text`. An error at byte 5 of a chunk that
        // starts at byte 100 moves to 105. The bare `throw` passes on this same changed object, as
        // it was caught by reference.
        error.Position += static_cast<std::size_t>(chunk.data() - text.data());
        throw;
    }
}

Outcome ParseChunk(std::string_view chunk, std::string_view text, const CommandParserMap& parsers) {
    auto [id, tags] = ParseHeader(chunk, text);
    // The header ends at the first line feed; a chunk without one has an empty body.
    const auto lineFeed = chunk.find('\n');
    const auto body = lineFeed == std::string_view::npos ? std::string_view() : chunk.substr(lineFeed + 1);

    // This name and the next are also among TechnicalPassageNames, so both have to be handled
    // before that check, which would discard them.
    if (id.Value == TitlePassageName) return Title{std::string(Base::Trim(body))};
    if (id.Value == LocalizationPassageName) return Grammar::ParseLocalization(body);
    if (std::ranges::count(TechnicalPassageNames, id.Value) > 0) return {};

    Nodes::Passage passage(std::move(id), std::move(tags), nullptr);
    // Only a syntax error is kept in the passage, rendered against the body that its position
    // refers to. Anything else leaves this function and ends the load.
    try {
        passage.Body = Grammar::ParseBody(body, passage.Id, parsers);
    } catch (const Grammar::SyntaxError& error) {
        passage.Error = error.Render(body);
    }
    return passage;
}

/// Calls `work`, which must not throw, for each index below `count`, on this thread and a few more.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr std::size_t batchSize = 32;
    constexpr std::size_t mostThreads = 8;

    // Each thread takes the next 32 indexes until none are left, so no index is handed out twice
    // and slow passages do not hold up a fixed share.
    std::atomic<std::size_t> taken = 0;
    const auto drain = [&] {
        for (auto first = taken.fetch_add(batchSize); first < count; first = taken.fetch_add(batchSize))
            for (auto index = first; index < std::min(first + batchSize, count); ++index) work(index);
    };
    // The count includes this thread: 100 chunks give 100 / 32 = 3, so two helpers. Fewer than 64
    // chunks, or an unknown number of cores, which is reported as 0, give none.
    const auto threads = std::min({count / batchSize, mostThreads, std::size_t{std::thread::hardware_concurrency()}});
    // Declared after `taken` and `drain`, and so destroyed before them. That joins the threads,
    // which still use `taken` by reference.
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < threads) helpers.emplace_back(drain);
    drain();
}

/// Of two passages with one name the later one stays, in its own place.
Nodes::Story::PassageMap CollectPassages(const std::vector<Outcome>& outcomes) {
    // Keys and pointers refer into `outcomes`, which must not change while this map is in use. For
    // passages A, B and a second A, the map points to the second A, so the loop below keeps B and
    // then that A.
    Base::OrderedMap<std::string_view, const Nodes::Passage*> latest;
    latest.Reserve(outcomes.size());
    for (const auto& outcome : outcomes)
        if (const auto* passage = std::get_if<Nodes::Passage>(&outcome)) latest.Set(passage->Id.Value, passage);

    Nodes::Story::PassageMap passages;
    passages.Reserve(latest.size());
    for (const auto& outcome : outcomes)
        if (const auto* passage = std::get_if<Nodes::Passage>(&outcome))
            if (latest.At(passage->Id.Value) == passage) passages.Set(passage->Id, *passage);
    return passages;
}

StoryPtr Assemble(std::vector<Outcome> outcomes) {
    std::string title = "unknown";
    LocalizationMap table;
    for (auto& outcome : outcomes) {
        // Goes by the order of the text, so the same script reports the same error whichever
        // thread failed first.
        if (const auto* failure = std::get_if<std::exception_ptr>(&outcome)) std::rethrow_exception(*failure);
        // A later title replaces an earlier one, and so does a later table, whose rows are not
        // merged.
        if (auto* found = std::get_if<Title>(&outcome)) title = std::move(found->Value);
        if (auto* found = std::get_if<LocalizationMap>(&outcome)) table = std::move(*found);
    }
    return std::make_shared<Nodes::Story>(std::move(title), CollectPassages(outcomes), std::move(table));
}

void RefuseIfTooLong(std::string_view text) {
    if (text.size() > LongestScript) {
        constexpr auto message = "The story is {} bytes long, longer than the {} bytes that a story may have.";
        throw Base::InvalidOperation(fmt::format(message, text.size(), LongestScript));
    }
}

/// Each byte that is not UTF-8 becomes a replacement character of three bytes. The author knows the file's size, so the
/// error gives that too.
std::string Repaired(std::string_view text) {
    // The length is checked again because repairing can lengthen the text: 3 MiB of invalid bytes
    // become 9 MiB.
    auto repaired = Base::ToValidUtf8(text);
    if (repaired.size() > LongestScript) {
        constexpr auto message = "The story is {} bytes long, and {} once its bytes that are not UTF-8 are replaced, "
                                 "longer than the {} bytes that a story may have.";
        throw Base::InvalidOperation(fmt::format(message, text.size(), repaired.size(), LongestScript));
    }
    return repaired;
}

StoryPtr Load(std::string_view text) {
    const auto parsers = Data::CommandParsers();
    const auto chunks = SplitPassages(text);
    // Sized before the threads start, so that each can write to its own slot without a lock.
    std::vector<Outcome> outcomes(chunks.size());
    InParallel(chunks.size(), [&](std::size_t index) {
        try {
            // Everything is caught here because an exception that left a helper thread would
            // terminate the program.
            outcomes[index] = ParseChunk(chunks[index], text, *parsers);
        } catch (...) {
            outcomes[index] = std::current_exception();
        }
    });
    try {
        return Assemble(std::move(outcomes));
    } catch (const Grammar::SyntaxError& error) {
        throw Base::InvalidOperation("A passage's header cannot be read: " + error.Render(text));
    }
}

} // namespace

StoryPtr Create(std::string_view text, const CommandParserList& commands) {
    // Has to come before Load, which fetches the parsers from there. They are replaced even if the
    // text is then refused. The repaired text below is a temporary that lives until Load has
    // returned.
    Data::SetCommandParsers(ByName(commands));
    RefuseIfTooLong(text);
    return Base::IsValidUtf8(text) ? Load(text) : Load(Repaired(text));
}

} // namespace Corvantis::Story::StoryParser
