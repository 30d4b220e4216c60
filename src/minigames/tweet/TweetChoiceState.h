#pragma once

#include "minigames/host/MiniGameChoiceState.h"

namespace Game {

class MiniGameScreen;

/// A link is taken only if the passage that it leads to can be paid for.
class TweetChoiceState final : public MiniGameChoiceState {
public:
    TweetChoiceState(GameplayStateMachine& machine, ChoiceRunner& choices, StoryProgress& progress,
                     INavigationService& navigation, const MiniGameScreen& screen, const HudScreen& hud);

private:
    const IStoryChoiceSource& ChoiceSource() const override;
    ChoiceRules RulesFor(const Link& /*link*/) override { return {.PrepayTarget = true}; }
    bool EndsMiniGame(const Link& link) const override;
    void ReturnToChoices() override;

    const MiniGameScreen& _host;
};

} // namespace Game
