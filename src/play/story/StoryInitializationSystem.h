#pragma once

#include "common/loader/ILoaderService.h"
#include "common/startup/IGameInitializable.h"
#include "story/Nodes.h"

namespace Engine {
class FrameLoop;
}

namespace Game {

class IStoryValidator;
class StoryConfig;
struct StoryData;

/// Fetches, parses and checks the configured story. What the validator finds is logged, and stops nothing.
class StoryInitializationSystem final : public Corvantis::Common::GameInitializable {
public:
    StoryInitializationSystem(StoryData& storyData, const StoryConfig& config,
                              Corvantis::Common::ILoaderService& loader, const IStoryValidator& validator,
                              Engine::FrameLoop& loop);

    Engine::Task<> InitializeAsync() override;

private:
    Engine::Task<Corvantis::Story::StoryPtr> LoadAsync(std::string address);
    void Refuse(std::string_view reason);
    void LogFindings(const Corvantis::Story::Nodes::Story& story) const;

    StoryData& _storyData;
    const StoryConfig& _config;
    Corvantis::Common::ILoaderService& _loader;
    const IStoryValidator& _validator;
    Engine::FrameLoop& _loop;
};

} // namespace Game
