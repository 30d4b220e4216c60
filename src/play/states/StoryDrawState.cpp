#include "play/states/StoryDrawState.h"

#include "base/EnumText.h"
#include "play/commands/ProcessCommand.h"
#include "play/hud/HudScreen.h"
#include "play/stage/BackgroundView.h"
#include "play/stage/CharacterView.h"
#include "play/states/StoryChoiceState.h"
#include "play/story/StoryData.h"
#include "play/story/StoryQueries.h"

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

StoryDrawState::StoryDrawState(GameplayStateMachine& machine, CharacterView& character, StoryData& storyData,
                               const HudScreen& hud, ProcessCommand& commands, StoryEngine& engine,
                               BackgroundView& background)
    : GameplayState(machine),
      _character(character),
      _storyData(storyData),
      _section(hud.StorySection()),
      _commands(commands),
      _engine(engine),
      _background(background) {}

void StoryDrawState::OnEnter() {
    Forget(DrawAsync(ExitStateCancelationToken()));
}

Task<> StoryDrawState::DrawAsync(CancellationToken token) {
    if (_background.CurrenBackground().Value().value_or("").empty()) {
        co_await _background.ChangeTo(_storyData.BackgroundId, false, token);
    }
    co_await _section.Clear(token);
    // The plate shows one name, so a speaker's line ends the wait for the name before it, which is then no longer
    // shown: a passage of many speakers holds one wait, not one for each of them. One that has failed is logged.
    std::optional<Task<>> speaking;
    while (const auto node = _engine.MoveNext()) {
        if (const auto* speaker = As<Nodes::Speaker>(node)) {
            co_await _section.Show(true, token);
            if (speaking && speaking->IsDone()) Forget(*std::exchange(speaking, std::nullopt));
            speaking = _section.Speaker(*speaker, token);
        } else {
            co_await Draw(node, token);
        }
        token.ThrowIfCancellationRequested();
    }
    if (speaking) Forget(*std::move(speaking));
    co_await _section.ShowLinks(token);
    Machine().EnterState<StoryChoiceState>();
}

Task<> StoryDrawState::Draw(NodePtr node, CancellationToken token) {
    if (const auto* text = As<Nodes::Text>(node)) {
        co_await _section.Show(true, token);
        co_await _section.Text(*text, token);
    } else if (const auto* link = As<Nodes::Link>(node)) {
        co_await _section.Show(true, token);
        Forget(_section.Link(*link, token));
    } else if (const auto* background = As<Commands::Background>(node)) {
        co_await ChangeBackground(TextOf(background->BackgroundId), token);
    } else if (const auto* character = As<Commands::Character>(node)) {
        ShowCharacter(*character);
    } else if (auto command = CountedCast<const Nodes::Command>(node)) {
        co_await Process(std::move(command));
    }
}

Task<> StoryDrawState::ChangeBackground(std::optional<std::string> id, CancellationToken token) {
    if (std::exchange(_storyData.BackgroundId, id.value_or("")) == id.value_or("")) co_return;
    co_await WhenAll(_character.HideAsync(true, token), _section.Hide(false, token), _background.Unblur(token));
    co_await _background.ChangeTo(id, true, token);
}

void StoryDrawState::ShowCharacter(const Commands::Character& command) {
    const auto side = Base::ParseEnum<CharacterSide>(TextOf(command.Side).value_or(""));
    Forget(_background.Blur());
    Forget(_character.ShowAsync(TextOf(command.CharacterId), side.value_or(CharacterSide::Left)));
}

// Quitting saves the wallet, and the next launch tells the passage from its top: a price that it charged must not be
// charged again. A price that was refused was not charged, so the next launch asks for it once more.
Task<> StoryDrawState::Process(CountedPtr<const Nodes::Command> command) {
    const bool isPrice = As<Commands::Price>(command) != nullptr;
    if (isPrice && _storyData.Paid.Covers(CurrentPassage(_engine), *command)) co_return;
    if (co_await _commands.Process(command) && isPrice) _storyData.Paid.Add(command->Id);
}

std::optional<std::string> StoryDrawState::TextOf(const ExpressionPtr& expression) const {
    return ValueOf(_engine.ResolveExpression<Values::String>(expression));
}

} // namespace Game
