/*
 * Runs the card game as three states over one story engine. The executor state picks cards or the
 * ordinary story by the passage's tag, the draw state collects the cards and opens their screen,
 * and the choice state acts on what the player does there. Building the cards leaves the story at
 * the end of the source passage, and the choice state relies on that position.
 */
#include "minigames/cards/CardStates.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/async/FrameLoop.h"
#include "minigames/cards/CardWalk.h"
#include "minigames/cards/HireScreen.h"
#include "minigames/cards/InfoLinkTagHelper.h"
#include "minigames/cards/InfoScreen.h"
#include "minigames/cards/StoryEngineExtensions.h"
#include "play/states/StoryDrawState.h"
#include "play/states/StoryExecutorState.h"
#include "play/states/SwitchState.h"
#include "play/story/ChoiceRunner.h"
#include "play/story/StoryProgress.h"
#include "play/story/StoryQueries.h"
#include "shell/navigation/INavigationService.h"

#include <fmt/format.h>

#include <algorithm>

namespace Game {

using namespace Corvantis::Story;
using namespace Engine;
using namespace StoryEngineExtensions;
using Base::Log::Outside;

template <class Kind>
void CardExecutorState<Kind>::OnEnter() {
    if (InfoLinkTagHelper::HasTag(CurrentPassage(_engine), CardConventions::DetailTag))
        Machine().template EnterState<CardDrawState<Kind>>();
    else
        Machine().template EnterState<StoryExecutorState>();
}

template <class Kind>
Task<> CardDrawState<Kind>::DrawAsync(CancellationToken token) {
    // Read before BuildCards, which walks the engine away to the source passage; afterwards the id
    // would no longer tell which card the story had reached.
    const auto initialPassage = Story().PassageId();
    const auto cards = CardWalk::BuildCards(Story(), Kind::Tag);

    co_await ClearAndHideStoryPanel(token);

    // With cards A, B and C and the story at B, this finds the card at index 1. A passage that is
    // none of the cards throws.
    const auto initial =
        std::ranges::find(cards, initialPassage, [](const InfoCard& card) { return card.DetailPassage.Id; });
    if (initial == cards.end())
        throw Base::InvalidOperation(fmt::format(Kind::CardMissing, Outside(initialPassage.Value)));

    if (!Screen().IsVisible()) {
        const auto index = static_cast<int>(initial - cards.begin());
        Navigation().template Open<typename Kind::Screen>(typename Kind::OpenData{cards, index});
        co_await Machine().Loop().NextFrame(token);
    }
    _progress.SaveResumePoint();
    Machine().template EnterState<CardChoiceState<Kind>>();
}

template <class Kind>
Task<> CardChoiceState<Kind>::WaitInputAsync(CancellationToken token) {
    const auto actions = Actions();
    for (;;) {
        const auto card = co_await actions.Next(token);
        if (!card) co_return ReturnToSource();
        // A card without a select link has nothing to take, so the story just moves to it and the
        // cards are drawn anew.
        if (!card->SelectLink) co_return SwitchCard(*card);

        // The select link belongs to the card's passage while the story waits at the source, so
        // the story goes to the card first.
        MakeChoiceForced(_storyEngine, card->PreviewLink);
        const auto outcome = co_await _choices.Take(*card->SelectLink, token);
        if (outcome == ChoiceOutcome::Taken) co_return co_await CommitAsync(*card->SelectLink, token);
        if (outcome == ChoiceOutcome::Refused && Kind::RoutesAfterRefusal)
            co_return Machine().template EnterState<SwitchState>();
        // Back to the source passage, so that the next round can follow a preview link from there
        // again.
        GoBackForced(_storyEngine);
    }
}

template <class Kind>
Observable<std::optional<InfoCard>> CardChoiceState<Kind>::Actions() const {
    const auto selected = _cardScreen.ChoiceCommand().Select([](const InfoCard& card) { return std::optional(card); });
    const auto closed = _cardScreen.State().Where([](ScreenState state) { return state == ScreenState::Closed; });
    return Merge(selected, closed.Select([](ScreenState) { return std::optional<InfoCard>(); }));
}

template <class Kind>
Task<> CardChoiceState<Kind>::CommitAsync(Nodes::Link selectLink, CancellationToken token) {
    _progress.Commit(selectLink);
    co_await CloseScreen();
    // Closing does not take the token, so a cancellation may have come in meanwhile; the next
    // state is then not entered.
    if (!token.IsCancellationRequested()) Machine().template EnterState<SwitchState>();
}

template <class Kind>
void CardChoiceState<Kind>::SwitchCard(const InfoCard& card) {
    Rewind(_storyEngine);
    // Decided at compile time: a kind whose PreviewLinkMissing is empty has no check. For the
    // others the link must be among those that the source passage has produced.
    if constexpr (!Kind::PreviewLinkMissing.empty()) {
        if (std::ranges::count(OfType<Nodes::Link>(_storyEngine.Nodes()), card.PreviewLink.Id, &INode::Id) == 0)
            throw Base::InvalidOperation(fmt::format(Kind::PreviewLinkMissing, Outside(card.DetailPassage.Id.Value)));
    }
    MakeChoiceForced(_storyEngine, card.PreviewLink);
    Machine().template EnterState<CardDrawState<Kind>>();
}

template <class Kind>
void CardChoiceState<Kind>::ReturnToSource() {
    CardWalk::ReturnToSource(_storyEngine, Kind::Tag);
    Machine().template EnterState<StoryDrawState>();
}

template class CardExecutorState<HireCards>;
template class CardExecutorState<InfoCards>;

} // namespace Game
