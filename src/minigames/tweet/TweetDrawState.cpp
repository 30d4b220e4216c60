/*
 * Runs the current passage of a post and hands its texts and links to TweetGameView, as a prompt
 * or, when the passage carries the outcome tag, as a result. DrawAsync does this for one passage
 * and then enters TweetChoiceState. The score read for the prompt stays in the state object until
 * the outcome, where a comparison with the new score decides how the result is shown.
 */
#include "minigames/tweet/TweetDrawState.h"

#include "base/Errors.h"
#include "base/Unicode.h"
#include "minigames/host/MiniConfig.h"
#include "minigames/tweet/TweetChoiceState.h"
#include "minigames/tweet/TweetGameView.h"
#include "minigames/tweet/TweetResolver.h"
#include "play/hud/StorySection.h"
#include "play/story/StoryQueries.h"

namespace Game {

using namespace Corvantis::Common;
using namespace Corvantis::Story;
using namespace Engine;
using namespace TweetResolver;

namespace {

// Without an entry for this mini-game there is no variable, so CommittedScore gives nothing and an
// outcome shows as a success.
std::optional<Values::Variable> ScoreVariableOf(const MiniConfig& config) {
    const auto miniGames = config.MiniGames();
    const auto entry = miniGames.find(TweetTag);
    return entry == miniGames.end() ? std::nullopt : Values::Variable::Create(entry->second.ScoreVariable);
}

} // namespace

TweetDrawState::TweetDrawState(GameplayStateMachine& machine, StoryEngine& engine, INavigationService& navigation,
                               MiniService& miniService, const MiniGameScreen& screen, const HudScreen& hud,
                               const MiniConfig& config, const LocalizationData& localizationData)
    : HostedDrawState(machine, engine, navigation, miniService, screen, hud, localizationData),
      _scoreVariable(ScoreVariableOf(config)) {}

Task<> TweetDrawState::DrawAsync(CancellationToken token) {
    const bool isOutcome = HasTag(CurrentPassage(Story()), OutcomeTag);
    co_await StoryPanel().Hide(false, token);
    auto* view = co_await OpenViewAsync<TweetGameView>(TweetTag, token);
    // Without a view the passage is not run and no next state is entered.
    if (!view) co_return;

    const auto content = RunPassage();
    co_await (isOutcome ? DrawOutcome(*view, content, token) : DrawPrompt(*view, content, token));
    Machine().EnterState<TweetChoiceState>();
}

Task<> TweetDrawState::DrawPrompt(TweetGameView& view, const PassageContent& prompt, CancellationToken token) {
    if (prompt.Links.empty())
        throw Base::InvalidOperation("Tweet passage '" + Story().PassageId().Value +
                                     "' requires at least one choice link.");
    // Taken before the player chooses, so that the later comparison includes what the chosen
    // option sets.
    _scoreBeforeChoice = CommittedScore();
    const auto labelFor = [this](const Nodes::Link& link) { return LabelFor(link); };
    return view.ShowTweetAsync(JoinedText(Story(), prompt.Texts, LocaleCode()), prompt.Links, labelFor,
                               std::move(token));
}

Task<> TweetDrawState::DrawOutcome(TweetGameView& view, const PassageContent& outcome, CancellationToken token) {
    if (outcome.Links.size() != 1)
        throw Base::InvalidOperation("Tweet outcome '" + Story().PassageId().Value +
                                     "' requires one continuation link.");
    // The outcome's own sets are still pending, so it is those of the prompt and of the option that count.
    const auto before = std::exchange(_scoreBeforeChoice, std::nullopt);
    const auto now = CommittedScore();
    // An equal score is a success: 10 before and 10 now is good, 10 before and 9 now is not. The
    // exchange above also empties the field, so one prompt's score cannot serve a second outcome.
    const bool positive = !before || !now || *now >= *before;
    return view.ShowResultAsync(JoinedText(Story(), outcome.Texts, LocaleCode()), positive, outcome.Links.front(),
                                std::move(token));
}

std::string TweetDrawState::LabelFor(const Nodes::Link& link) const {
    const auto* target = TargetOf(Story().Story(), link);
    // A link that has a Value or no target keeps its plain label. For the others the button shows
    // the target passage's text, joined with the lookahead for this link.
    if (link.Value || !target) return LabelOf(Story(), link, LocaleCode());
    const auto preview = Story().Lookahead(link);
    return std::string(Base::Trim(JoinedText(Story(), TopLevel<Nodes::Text>(*target), LocaleCode(), &preview)));
}

std::optional<double> TweetDrawState::CommittedScore() const {
    // Gives nothing when no variable is configured or the story holds no value for it.
    const auto* score = _scoreVariable ? Story().Variables().Find(*_scoreVariable) : nullptr;
    return score ? ValueOf(As<Values::Number>(*score)) : std::nullopt;
}

} // namespace Game
