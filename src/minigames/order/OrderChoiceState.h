#pragma once

#include "minigames/host/MiniGameChoiceState.h"
#include "story/Commands.h"

namespace Game {

class MiniGameScreen;

/// An order's prices are paid from the story's currency variable first and from the wallet second. What the wallet
/// paid is then added to the variable, so that a hook may subtract the whole price from it.
class OrderChoiceState final : public MiniGameChoiceState {
public:
    OrderChoiceState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& engine, ChoiceRunner& choices,
                     StoryProgress& progress, INavigationService& navigation, const MiniGameScreen& screen,
                     const HudScreen& hud);

private:
    const IStoryChoiceSource& ChoiceSource() const override;
    ChoiceRules RulesFor(const Link& link) override;
    bool HasPrice(const Link& link) const override;
    bool EndsMiniGame(const Link& link) const override;
    void ReturnToChoices() override;

    Engine::Task<bool> RunNode(const Corvantis::Story::HookPtr& hook, const Corvantis::Story::NodePtr& node);
    Engine::Task<bool> ProcessPriceAsync(Corvantis::Story::CountedPtr<const Corvantis::Story::Commands::Price> price);
    void TopUp(const Corvantis::Story::StorySnapshot& left) const;

    Corvantis::Story::StoryEngine& _engine;
    const MiniGameScreen& _host;
    /// For the choice under way, by how much its prices exceeded each variable.
    Base::OrderedMap<Corvantis::Story::Values::Variable, double> _coverage;
};

} // namespace Game
