/*
 * Builds the list of command parsers and keeps the process's current map of them behind one mutex.
 * A load swaps in a whole new map instead of editing the one in use.
 */
#include "story/CommandParsers.h"

#include <mutex>

namespace Corvantis::Story {
namespace {

struct Registry {
    std::mutex Mutex;
    std::shared_ptr<const CommandParserMap> Parsers = std::make_shared<CommandParserMap>();
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

CommandParserList AllCommandParsers() {
    return {std::make_shared<AnimationCommandParser>(), std::make_shared<CharacterCommandParser>(),
            std::make_shared<BackgroundCommandParser>(), std::make_shared<TimerCommandParser>(),
            std::make_shared<PriceCommandParser>()};
}

std::shared_ptr<const CommandParserMap> Data::CommandParsers() {
    const std::scoped_lock lock(TheRegistry().Mutex);
    // Only the pointer is copied under the lock. A caller keeps its map alive through later swaps.
    return TheRegistry().Parsers;
}

void Data::SetCommandParsers(CommandParserMap parsers) {
    const std::scoped_lock lock(TheRegistry().Mutex);
    TheRegistry().Parsers = std::make_shared<CommandParserMap>(std::move(parsers));
}

} // namespace Corvantis::Story
