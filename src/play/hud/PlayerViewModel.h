#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "play/hud/BaseViewModel.h"

namespace Corvantis::Story {
class StoryEngine;
}

namespace Engine {
class MessageBus;
}

namespace Game {

class WalletData;

/// What the player has of each currency: the wallet's balance plus the story's variable of the same name.
/// Every change of either amount asks for a save.
class PlayerViewModel final : public BaseViewModel {
public:
    PlayerViewModel(WalletData& walletData, Corvantis::Story::StoryEngine& storyEngine, Engine::MessageBus& bus);

    const Engine::ReactiveProperty<double>& Money() const { return _money; }
    const Engine::ReactiveProperty<double>& Diamonds() const { return _diamonds; }

private:
    Engine::ReactiveProperty<double> _money;
    Engine::ReactiveProperty<double> _diamonds;
};

} // namespace Game
