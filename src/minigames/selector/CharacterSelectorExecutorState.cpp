/*
 * Collects the characters on offer, opens the selector screen with them, and takes the picked
 * character's link in the story. An attempt that fails puts the story back and opens the screen
 * again; one that succeeds leads to SwitchState.
 */
#include "minigames/selector/CharacterSelectorExecutorState.h"

#include "base/Log.h"
#include "minigames/cards/StoryEngineExtensions.h"
#include "minigames/selector/CharacterSelectorScreen.h"
#include "play/states/SwitchState.h"
#include "play/story/ChoiceRunner.h"
#include "shell/navigation/INavigationService.h"

#include <algorithm>

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;

CharacterSelectorExecutorState::CharacterSelectorExecutorState(GameplayStateMachine& machine, StoryEngine& storyEngine,
                                                               INavigationService& navigation,
                                                               const CharacterSelectorScreen& screen,
                                                               ChoiceRunner& choices, const HudScreen& hud)
    : MiniGameState(machine, navigation, screen, hud), _storyEngine(storyEngine), _choices(choices) {}

Task<> CharacterSelectorExecutorState::WorkAsync(CancellationToken token) {
    const auto offer = CharacterOffer::Collect(_storyEngine);
    // Taken after Collect has walked the gender passages and returned, so each retry starts from
    // the selector passage.
    const auto beforeChoosing = _storyEngine.CreateSnapshot();
    for (;;) {
        const auto picked =
            co_await Navigation().OpenAsync<CharacterSelectorScreen, CharacterSelectorPayload, CharacterSelectorResult>(
                offer.ToPayload());
        // The state may have been cancelled while the screen was open, so this is tested before
        // the story is moved.
        token.ThrowIfCancellationRequested();
        if (co_await Take(offer.Of(picked.Gender), picked.SelectedId, token)) break;

        // Take follows the gender link before the character's, so a failed attempt can leave the
        // engine in the gender's passage.
        _storyEngine.LoadFromSnapshot(beforeChoosing);
        StoryEngineExtensions::SkipForced(_storyEngine);
    }
    Machine().EnterState<SwitchState>();
}

// Both arguments are taken by value, so the coroutine owns the group that its link iterator points
// into while it is suspended.
Task<bool> CharacterSelectorExecutorState::Take(CharacterOffer::Group group, std::string id, CancellationToken token) {
    // The id is wrapped because a link's value is optional; a link without a value matches no id.
    // An unknown id is turned away before the engine moves.
    const auto link = std::ranges::find(group.CharacterLinks, std::optional(std::move(id)), &Nodes::Link::Value);
    if (link == group.CharacterLinks.end()) {
        Base::Log::Error("HOW? somehow character-selector screen return invalid id");
        co_return false;
    }
    StoryEngineExtensions::MakeChoiceForced(_storyEngine, group.GenderLink);
    co_return co_await _choices.Take(*link, token, {.LeavesResumePoint = true}) == ChoiceOutcome::Taken;
}

} // namespace Game
