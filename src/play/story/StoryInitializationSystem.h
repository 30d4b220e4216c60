#pragma once

#include "common/loader/ILoaderService.h"
#include "common/startup/IGameInitializable.h"
#include "shell/Curtain.h"
#include "story/Nodes.h"

namespace Engine {
class FrameLoop;
class MessageBus;
} // namespace Engine

namespace Game {

class IStoryValidator;
class StoryConfig;
struct StoryData;

/// Fetches, parses and checks the configured story. What the validator finds is logged, and stops nothing.
class StoryInitializationSystem final : public Corvantis::Common::GameInitializable {
public:
    StoryInitializationSystem(StoryData& storyData, const StoryConfig& config,
                              Corvantis::Common::ILoaderService& loader, const IStoryValidator& validator,
                              Engine::FrameLoop& loop, Engine::MessageBus& bus);

    Engine::Task<> InitializeAsync() override;

    /// Why the last run did not end in success, if the story is to blame.
    StartFailure Failure() const { return _failure; }

private:
    Engine::Task<std::optional<std::string>> Load(std::string address);
    Engine::Task<Corvantis::Story::StoryPtr> Parse(std::string text);
    void Refuse(std::string_view reason);
    void LogFindings(const Corvantis::Story::Nodes::Story& story) const;

    StoryData& _storyData;
    const StoryConfig& _config;
    Corvantis::Common::ILoaderService& _loader;
    const IStoryValidator& _validator;
    Engine::FrameLoop& _loop;
    Engine::MessageBus& _bus;
    StartFailure _failure = StartFailure::Other;
};

} // namespace Game
