#pragma once

#include "minigames/host/HostedDrawState.h"

#include <optional>

namespace Game {

class MiniConfig;
class TweetGameView;

/// Draws a prompt on one visit and its outcome on the next.
class TweetDrawState final : public HostedDrawState {
public:
    TweetDrawState(GameplayStateMachine& machine, Corvantis::Story::StoryEngine& engine, INavigationService& navigation,
                   MiniService& miniService, const MiniGameScreen& screen, const HudScreen& hud,
                   const MiniConfig& config, const Corvantis::Common::LocalizationData& localizationData);

private:
    Engine::Task<> DrawAsync(Engine::CancellationToken token) override;
    Engine::Task<> DrawPrompt(TweetGameView& view, const PassageContent& prompt, Engine::CancellationToken token);
    Engine::Task<> DrawOutcome(TweetGameView& view, const PassageContent& outcome, Engine::CancellationToken token);
    std::string LabelFor(const Corvantis::Story::Nodes::Link& link) const;
    std::optional<double> CommittedScore() const;

    std::optional<Corvantis::Story::Values::Variable> _scoreVariable;
    /// From the prompt to its outcome. An outcome that has nothing to be compared with is a success.
    std::optional<double> _scoreBeforeChoice;
};

using TweetExecutorState = MiniGameExecutorState<TweetDrawState>;

} // namespace Game
