#pragma once

#include "shell/screens/BaseScreen.h"

namespace Game {

class GameplayStateMachine;

/// Asks before the story is started again.
class RestartScreen final : public BaseScreen {
public:
    struct Parts {
        Engine::Button& DeclineButton;
        Engine::Button& ConfirmButton;
    };

    RestartScreen(const ScreenParts& screen, const Parts& parts) : BaseScreen(screen), _parts(parts) {}

    void Construct(GameplayStateMachine& gameplayStateMachine) { _gameplayStateMachine = &gameplayStateMachine; }

private:
    void OnOpen() override;
    Engine::Task<> Confirm();

    Parts _parts;
    GameplayStateMachine* _gameplayStateMachine = nullptr;
};

} // namespace Game
