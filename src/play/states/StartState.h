/*
 * Loads the saved snapshot into the engine and then routes the passage through SwitchState. With
 * the terms already agreed to, nothing is waited for on the way.
 */
#pragma once

#include "play/machine/GameplayState.h"
#include "story/StoryEngine.h"

namespace Corvantis::Common {
class ISaveService;
}

namespace Game {

class BackgroundView;
class Curtain;
class INavigationService;
struct DummyData;
struct StoryData;

/// Puts the saved position back, asks for the terms until they are agreed to, and lifts the curtain.
class StartState final : public GameplayState {
public:
    StartState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& engine, const StoryData& storyData,
               const DummyData& dummyData, BackgroundView& background, INavigationService& navigation, Curtain& curtain,
               Corvantis::Common::ISaveService& saveService)
        : GameplayState(machine),
          _engine(engine),
          _storyData(storyData),
          _dummyData(dummyData),
          _background(background),
          _navigation(navigation),
          _curtain(curtain),
          _saveService(saveService) {}

private:
    void OnEnter() override;
    Engine::Task<> StartAsync();
    // Lifts the curtain for the terms screen, waits for that screen's result, and lowers the
    // curtain again; StartAsync then lifts it for the game.
    Engine::Task<> AskForAgreement();
    // A saved background wins; if it is empty, the first top-level background command of the start
    // passage decides.
    std::optional<std::string> FirstBackground() const;

    Corvantis::Story::StoryEngine& _engine;
    const StoryData& _storyData;
    const DummyData& _dummyData;
    BackgroundView& _background;
    INavigationService& _navigation;
    Curtain& _curtain;
    Corvantis::Common::ISaveService& _saveService;
};

} // namespace Game
