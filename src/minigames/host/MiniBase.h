#pragma once

#include "engine/scene/Node.h"
#include "minigames/host/MiniGameResult.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Corvantis::Story {
class StoryEngine;
}

namespace Game {

class INavigationService;
class MiniBase;
class MiniService;
struct SpeechGameData;
struct TweetGameData;

/// The template of a hosted view, with the class that it builds.
struct MiniTemplate {
    const std::type_info& ViewClass;
    Engine::Template<MiniBase> Build;

    template <std::derived_from<MiniBase> TView>
    static std::shared_ptr<const MiniTemplate> Of(Engine::Template<TView> build) {
        return std::make_shared<MiniTemplate>(typeid(TView), std::move(build));
    }
};

using MiniTemplatePtr = std::shared_ptr<const MiniTemplate>;

/// What the host screen is opened with.
struct MiniGameProperties {
    std::string GameId;
    MiniTemplatePtr Mini;
    std::shared_ptr<const TweetGameData> TweetData;
    std::shared_ptr<const SpeechGameData> SpeechData;

    bool operator==(const MiniGameProperties&) const = default;
};

/// A mini-game's view inside MiniGameScreen, which initializes it on every opening and hides it on every close.
class MiniBase : public Engine::Component {
public:
    virtual void Hide() { Owner().SetActive(false); }

    /// An override resets the view first, and then calls this.
    virtual void Init(MiniService& /*miniService*/, Corvantis::Story::StoryEngine& storyEngine,
                      INavigationService& /*navigationService*/, const MiniGameProperties& /*properties*/) {
        StoryEngine = &storyEngine;
        Owner().SetActive(true);
    }

    virtual Engine::Task<MiniGameResult> PlayAsync(Engine::CancellationToken token) = 0;

protected:
    Corvantis::Story::StoryEngine* StoryEngine = nullptr;
};

} // namespace Game
