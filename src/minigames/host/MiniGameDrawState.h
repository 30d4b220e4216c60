#pragma once

#include "play/machine/GameplayState.h"
#include "story/StoryEngine.h"

#include <vector>

namespace Game {

class BaseClosableScreen;
class HudScreen;
class INavigationService;
class StorySection;

/// Shows the current passage on a mini-game's screen, and then enters that game's choice state.
/// A drawing that fails, or gives up, closes the screen: the HUD under it still offers the menu and the restart.
class MiniGameDrawState : public GameplayState {
protected:
    /// What the engine produces for a passage, in order.
    struct PassageContent {
        std::vector<Corvantis::Story::Nodes::Text> Texts;
        std::vector<Corvantis::Story::Nodes::Link> Links;
    };

    MiniGameDrawState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& engine,
                      INavigationService& navigation, const BaseClosableScreen& screen, const HudScreen& hud);

    virtual Engine::Task<> DrawAsync(Engine::CancellationToken token) = 0;

    Corvantis::Story::StoryEngine& Story() const { return _engine; }
    INavigationService& Navigation() const { return _navigation; }
    StorySection& StoryPanel() const;

    Engine::Task<> ClearAndHideStoryPanel(Engine::CancellationToken token) const;
    /// Takes the engine to the end of its passage. Speakers are not shown, and commands are not run.
    PassageContent RunPassage() const;

private:
    void OnEnter() final;
    Engine::Task<> DrawOrCloseAsync(Engine::CancellationToken token);

    Corvantis::Story::StoryEngine& _engine;
    INavigationService& _navigation;
    const BaseClosableScreen& _screen;
    const HudScreen& _hud;
};

} // namespace Game
