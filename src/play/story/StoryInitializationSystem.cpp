#include "play/story/StoryInitializationSystem.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/async/RunOnThread.h"
#include "play/story/IStoryValidator.h"
#include "play/story/StoryConfig.h"
#include "play/story/StoryData.h"
#include "story/StoryParser.h"

namespace Game {

using namespace Corvantis::Common;
using namespace Corvantis::Story;
using namespace Engine;

StoryInitializationSystem::StoryInitializationSystem(StoryData& storyData, const StoryConfig& config,
                                                     ILoaderService& loader, const IStoryValidator& validator,
                                                     FrameLoop& loop)
    : _storyData(storyData), _config(config), _loader(loader), _validator(validator), _loop(loop) {}

Task<> StoryInitializationSystem::InitializeAsync() {
    if (!_config.Stories().contains(_config.Current())) co_return Refuse("unknown story id: " + _config.Current());

    _failure = StartFailure::StoryUnreachable;
    auto text = co_await _loader.LoadAsync(_config.Stories().at(_config.Current()));
    if (!text) throw Base::InvalidOperation("The story's text could not be loaded.");

    // Whatever stops the start-up from here on lies in the text itself.
    _failure = StartFailure::StoryUnreadable;
    auto story = co_await Parse(*std::move(text));
    if (!story->IsValid) co_return Refuse(story->Errors);
    if (!story->Passages->Contains(StoryEngine::StartPassageId))
        co_return Refuse(fmt::format("The story has no passage '{}'.", StoryEngine::StartPassageId.Value));

    LogFindings(*story);
    _storyData.Story = std::move(story);
    _failure = StartFailure::Other;
    SetStatus(InitializationStatus::Success);
}

Task<StoryPtr> StoryInitializationSystem::Parse(std::string text) {
    co_return co_await RunOnThread(&_loop, [script = std::move(text)](const std::stop_token&) {
        return StoryParser::Create(script, AllCommandParsers());
    });
}

void StoryInitializationSystem::Refuse(std::string_view reason) {
    Base::Log::Error("{}", reason);
    SetStatus(InitializationStatus::FailureBlocking);
}

void StoryInitializationSystem::LogFindings(const Nodes::Story& story) const {
    const auto findings = _validator.Validate(story);
    for (const auto& warning : findings.Warnings) Base::Log::Warning("{}", warning);
    for (const auto& error : findings.Errors) Base::Log::Error("{}", error);
}

} // namespace Game
