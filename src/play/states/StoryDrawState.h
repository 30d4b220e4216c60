/*
 * Draws the nodes that the engine yields, one after another, until it has none left; then the
 * links are shown and StoryChoiceState takes over. DrawAsync checks its token after each node, so
 * a passage stops half-drawn when the state is left.
 */
#pragma once

#include "play/machine/GameplayState.h"
#include "story/Commands.h"
#include "story/StoryEngine.h"

namespace Game {

class BackgroundView;
class CharacterView;
class HudScreen;
class ProcessCommand;
class StorySection;
struct StoryData;

/// Tells the current passage node by node, and then offers its choices.
class StoryDrawState final : public GameplayState {
public:
    StoryDrawState(GameplayStateMachine& machine, CharacterView& character, StoryData& storyData, const HudScreen& hud,
                   ProcessCommand& commands, Corvantis::Story::StoryEngine& engine, BackgroundView& background);

private:
    void OnEnter() override;
    Engine::Task<> DrawAsync(Engine::CancellationToken token);
    Engine::Task<> Draw(Corvantis::Story::NodePtr node, Engine::CancellationToken token);
    // Does nothing when the id equals the stored one, no id counting as empty. Otherwise the
    // portrait and the text are hidden before the picture changes.
    Engine::Task<> ChangeBackground(std::optional<std::string> id, Engine::CancellationToken token);
    void ShowCharacter(const Corvantis::Story::Commands::Character& command);

    // The counted pointer keeps the command alive while it is being processed.
    Engine::Task<> Process(Corvantis::Story::CountedPtr<const Corvantis::Story::Nodes::Command> command);
    std::optional<std::string> TextOf(const Corvantis::Story::ExpressionPtr& expression) const;

    CharacterView& _character;
    StoryData& _storyData;
    StorySection& _section;
    ProcessCommand& _commands;
    Corvantis::Story::StoryEngine& _engine;
    BackgroundView& _background;
};

} // namespace Game
