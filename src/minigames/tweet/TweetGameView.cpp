/*
 * Plays the two screens of a post: a typed prompt with option buttons, then the typed result with
 * counters that run up and a continue button. Both screens share the description, the canvas group
 * and the pooled buttons, so each show method first clears what the other may have left. Taps
 * leave through _choiceCommand, which carries the link of the option or of the continuation.
 * Construct must supply the random source before a result is shown, since the reaction counts are
 * drawn from it.
 */
#include "minigames/tweet/TweetGameView.h"

#include "engine/device/IRandom.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Motions.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "minigames/host/ViewWaits.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Seconds ViewFadeTime = 1s;
constexpr Seconds ResultBarFadeTime = 0.3s;
constexpr Seconds CountingTime = 2s;
constexpr Seconds ButtonStagger = 0.05s;

/// The upper bound is excluded.
struct CountRange {
    int Low;
    int High;
};

struct Reception {
    CountRange Comments;
    CountRange Likes;
    CountRange Reposts;
};

// For each counter the warm and cold ranges do not overlap. Warm reposts end at 499 and cold ones
// start at 1,000, while for comments and likes the warm range is the higher one.
constexpr Reception WarmReception{.Comments = {10'000, 50'000}, .Likes = {100'000, 500'000}, .Reposts = {10, 500}};
// Nothing is passed on like a blunder.
constexpr Reception ColdReception{.Comments = {1'000, 5'000}, .Likes = {10'000, 50'000}, .Reposts = {1'000, 20'000}};

Motion CountUp(Text& counter, int count) {
    // The cast drops the fraction, so the counter shows whole numbers on the way. The text is held
    // by reference and must outlive the motion.
    return Tween(0.0, static_cast<double>(count), CountingTime).Bind([&counter](double shown) {
        counter.SetContent(std::to_string(static_cast<int>(shown)));
    });
}

Motion Pause(Seconds duration) {
    return {duration, [](float) {}};
}

} // namespace

// The pool is built from _parts, not from the moved parameter, so _parts has to stay declared
// before it.
TweetGameView::TweetGameView(Parts parts)
    : _parts(std::move(parts)), _tweetButtonPool(_parts.TweetButtonPrefab, _parts.TweetButtonsBar) {}

void TweetGameView::Init(MiniService& miniService, Corvantis::Story::StoryEngine& storyEngine,
                         INavigationService& navigationService, const MiniGameProperties& properties) {
    ReleaseButtons();
    ClearResult();
    _parts.CanvasGroup.SetAlpha(0);
    _parts.Description.SetContent({});
    MiniBase::Init(miniService, storyEngine, navigationService, properties);
}

Task<MiniGameResult> TweetGameView::PlayAsync(CancellationToken /*token*/) {
    // The play task ends at once with Failed; what the player picks is reported through
    // _choiceCommand instead.
    return FromResult(MiniGameResult::Failed());
}

Task<> TweetGameView::ShowTweetAsync(std::string prompt, std::vector<Link> links, Labeller labelFor,
                                     CancellationToken token) {
    ReleaseButtons();
    ClearResult();
    co_await FadeInAsync(_parts.CanvasGroup, ViewFadeTime, token);

    _parts.Description.SetContent(std::move(prompt));
    // The buttons are added at scale 0 and not interactable, so they stay out of sight until the
    // prompt is written, and they take taps only after they have popped up.
    for (const auto& link : links) AddButton(link, labelFor(link));
    co_await WaitUntilWritten(_parts.DescriptionWriter, token);
    co_await AnimateButtonsAsync(true, _parts.AnimationTweetBarInDuration, token);
    SetButtonsClickable(true);
}

Task<> TweetGameView::ShowResultAsync(std::string post, bool positive, Link continuation, CancellationToken token) {
    SetButtonsClickable(false);
    ClearResult();
    // A resumed game comes here without a prompt.
    if (_parts.CanvasGroup.Alpha() < 1) co_await FadeInAsync(_parts.CanvasGroup, ViewFadeTime, token);
    co_await AnimateButtonsAsync(false, _parts.AnimationTweetBarOutDuration, token);
    // The buttons go back to the pool after the animation, which still needs them in
    // _tweetButtons.
    ReleaseButtons();

    SetupResultButton(positive);
    _parts.Description.SetContent(std::move(post));
    co_await WaitUntilWritten(_parts.DescriptionWriter, token);
    co_await FadeInAsync(_parts.ReactionPanel, _parts.AnimationResultButtonInDuration, token);
    co_await CountReactionsAsync(positive, token);
    co_await FadeInAsync(_parts.ResultBar, ResultBarFadeTime, token);
    // Set last, because IsContinuation and the result button's handler both depend on it. If the
    // task is stopped earlier, there is no continuation to execute.
    _continuation = std::move(continuation);
    _parts.ResultButton.Owner().SetActive(true);
}

void TweetGameView::OnCreated() {
    Keep(_parts.BackgroundPhone.Clicked().Subscribe([this] { _parts.DescriptionWriter.SkipToEnd(); }));
    Keep(_parts.ResultButton.Clicked().Subscribe([this] {
        if (_continuation) _choiceCommand.Execute(*_continuation);
    }));
}

Task<> TweetGameView::AnimateButtonsAsync(bool show, Seconds duration, CancellationToken token) {
    // The pause gives the animation a minimum length even with no buttons, as in a resumed game.
    // With a duration of 0.3 s it lasts 0.25 s, while the second button starts at 0.05 s and ends
    // at 0.35 s, so two buttons take 0.35 s in all.
    std::vector<Motion> pops{Pause(duration - ButtonStagger)};
    for (Seconds delay{}; auto* button : _tweetButtons) {
        const auto pop = ScaleTo(button->Owner(), show ? 1 : 0, duration, Ease::OutCubic);
        pops.push_back(Motion::Sequence({Pause(delay), pop}));
        delay += ButtonStagger;
    }
    co_await PlayOn(*this, Motion::Together(std::move(pops)), std::move(token));
    for (auto* button : _tweetButtons) button->Owner().SetScale(show ? 1 : 0);
}

Task<> TweetGameView::FadeInAsync(CanvasGroup& group, Seconds duration, CancellationToken token) {
    return PlayOn(*this, FadeTo(group, 1, duration), std::move(token));
}

Task<> TweetGameView::CountReactionsAsync(bool positive, CancellationToken token) {
    const auto& reception = positive ? WarmReception : ColdReception;
    // Runs before this method returns, so the three totals are fixed before the counting starts.
    const auto draw = [this](CountRange range) { return _random->Range(range.Low, range.High); };
    auto counting = Motion::Together({CountUp(_parts.CommentText, draw(reception.Comments)),
                                      CountUp(_parts.LikesText, draw(reception.Likes)),
                                      CountUp(_parts.RepostText, draw(reception.Reposts))});
    return PlayOn(*this, std::move(counting), std::move(token));
}

void TweetGameView::AddButton(const Link& link, std::string label) {
    auto& button = *_tweetButtons.emplace_back(&_tweetButtonPool.Get());
    button.Owner().SetScale(0);
    button.Owner().FindInChildren<Text>(Search::IncludeInactive)->SetContent(std::move(label));
    button.SetInteractable(false);
    // The link is captured by copy, since the caller's list is gone by the time of a tap. All the
    // buttons are disabled before the command runs, so that a second tap cannot choose again.
    _buttonSubscriptions.Add(button.Clicked().Subscribe([this, link] {
        SetButtonsClickable(false);
        _choiceCommand.Execute(link);
    }));
}

void TweetGameView::SetButtonsClickable(bool clickable) {
    for (auto* button : _tweetButtons) button->SetInteractable(clickable);
}

void TweetGameView::ReleaseButtons() {
    // The subscriptions go first: a pooled button can be handed out again, and an old handler
    // would still execute its former link.
    _buttonSubscriptions.Clear();
    _tweetButtonPool.ReleaseAll(_tweetButtons);
}

void TweetGameView::SetupResultButton(bool positive) {
    _parts.ResultImage.SetPicture(positive ? _parts.ResultGoodSprite : _parts.ResultBadSprite);
    _parts.ResultLocalizeText.SetEntry("UI", positive ? "good" : "oops");
}

void TweetGameView::ClearResult() {
    _continuation.reset();
    _parts.ReactionPanel.SetAlpha(0);
    for (auto* counter : {&_parts.CommentText, &_parts.LikesText, &_parts.RepostText}) counter->SetContent({});
    _parts.ResultBar.SetAlpha(0);
    _parts.ResultButton.Owner().SetActive(false);
}

} // namespace Game
