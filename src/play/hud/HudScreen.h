#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "play/hud/StorySection.h"
#include "shell/screens/BaseScreen.h"

namespace Engine {
class IDevice;
}

namespace Game {

/// The screen that stays open, under all others, while the story plays.
class HudScreen final : public BaseScreen {
public:
    struct Parts {
        Game::StorySection& StorySection;
        Engine::Button* RestartButton = nullptr;
        Engine::Button& MainMenuButton;
        /// Says that the part of the story being played can't be, over the stage and under the menu and restart.
        Engine::Node& UnplayableNotice;
    };

    explicit HudScreen(const Parts& parts) : _parts(parts) {}

    void Construct(Engine::IDevice& device) { _device = &device; }

    Game::StorySection& StorySection() const { return _parts.StorySection; }
    Engine::Node& UnplayableNotice() const { return _parts.UnplayableNotice; }

    /// The link of each tapped choice. One that nobody is waiting for is lost.
    Engine::Observable<Corvantis::Story::Nodes::Link> ChangeStoryPositionCommand() const {
        return _changeStoryPositionCommand;
    }

    void OnChoiceActionRequested(const Corvantis::Story::Nodes::Link& link);

private:
    void OnBeforeShow() override;

    Parts _parts;
    Engine::ReactiveCommand<Corvantis::Story::Nodes::Link> _changeStoryPositionCommand;
    Engine::IDevice* _device = nullptr;
};

} // namespace Game
