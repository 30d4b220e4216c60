/*
 * Brings the configured story from an address to shared story data in one coroutine: look up,
 * fetch, parse on another thread, check, hand over. The failure field is set before the fetch and
 * again before the parse, so an exception or a refusal in that stage already finds its cause
 * recorded. The story data receives the story after the checks that can refuse it, so a refused
 * text never gets there.
 */
#include "play/story/StoryInitializationSystem.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "common/messages/LoaderMessages.h"
#include "engine/async/RunOnThread.h"
#include "engine/bus/MessageBus.h"
#include "engine/device/IWebClient.h"
#include "play/story/IStoryValidator.h"
#include "play/story/StoryConfig.h"
#include "play/story/StoryData.h"
#include "story/StoryParser.h"

namespace Game {

using namespace Corvantis::Common;
using namespace Corvantis::Story;
using namespace Engine;

namespace {

constexpr std::size_t ByteOrderMarkBytes = 3;

// Rethrowing is the way to reach the type inside an exception_ptr. A null pointer or an exception
// of another type gives false, and the catch-all keeps it from escaping into the bus handler that
// asks.
bool IsTooLarge(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const WebError& error) {
        return error.Result() == WebResult::DataProcessingError;
    } catch (...) {
    }
    return false;
}

} // namespace

StoryInitializationSystem::StoryInitializationSystem(StoryData& storyData, const StoryConfig& config,
                                                     ILoaderService& loader, const IStoryValidator& validator,
                                                     FrameLoop& loop, MessageBus& bus)
    : _storyData(storyData), _config(config), _loader(loader), _validator(validator), _loop(loop), _bus(bus) {}

Task<> StoryInitializationSystem::InitializeAsync() {
    if (!_config.Stories().contains(_config.Current()))
        co_return Refuse("unknown story id: " + Base::Log::OutsideText(_config.Current()));

    auto text = co_await Load(_config.Stories().at(_config.Current()));
    // Load has already recorded the cause, so the throw needs to carry none.
    if (!text) throw Base::InvalidOperation("The story's text could not be loaded.");

    // Whatever stops the start-up from here on lies in the text itself.
    _failure = StartFailure::StoryUnreadable;
    auto story = co_await Parse(*std::move(text));
    if (!story->IsValid) co_return Refuse(story->LoggedErrors());
    if (!story->Passages->Contains(StoryEngine::StartPassageId))
        co_return Refuse(fmt::format("The story has no passage '{}'.", StoryEngine::StartPassageId.Value));

    LogFindings(*story);
    // The findings are logged first because this move gives the story away.
    _storyData.Story = std::move(story);
    _failure = StartFailure::Other;
    SetStatus(InitializationStatus::Success);
}

// The address is taken by value so that it lives in the coroutine's frame across the suspension.
Task<std::optional<std::string>> StoryInitializationSystem::Load(std::string address) {
    _failure = StartFailure::StoryUnreachable;
    // The loader says only that it failed; what it publishes says whether the address itself was to blame.
    const auto refusals = _bus.Subscribe<Corvantis::Messages::Loader::Error>([this](const auto& error) {
        // The tests run in turn and a later match overwrites an earlier one. If none matches, the
        // failure stays at unreachable, as set above.
        if (IsRefusal(error.Exception)) _failure = StartFailure::StoryRefused;
        if (IsCertificateRefusal(error.Exception)) _failure = StartFailure::StoryCertificateRefused;
        // A text too long to be a story is no matter of the connection either.
        if (IsTooLarge(error.Exception)) _failure = StartFailure::StoryUnreadable;
    });
    // The text may begin with a byte order mark, which the story does not count.
    co_return co_await _loader.LoadAsync(std::move(address), StoryParser::LongestScript + ByteOrderMarkBytes);
}

Task<StoryPtr> StoryInitializationSystem::Parse(std::string text) {
    // The lambda owns the text, so the worker thread reads nothing that belongs to the coroutine.
    co_return co_await RunOnThread(&_loop, [script = std::move(text)](const std::stop_token&) {
        return StoryParser::Create(script, AllCommandParsers());
    });
}

// Does not end the start-up by itself: the callers co_return straight after it. The reason is
// passed as an argument and not as the format, since it may quote braces from the story.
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
