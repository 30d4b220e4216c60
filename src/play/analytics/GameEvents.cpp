/*
 * Builds the analytics events for the story, timers and wallet. Each constructor gives its base an
 * event name and a table of parameters, then keeps the same values in typed fields, which
 * PrintMembers adds to a text form. Event names and keys are plain strings, separate from the C++
 * names, so renaming a class or field leaves them unchanged.
 */
#include "play/analytics/GameEvents.h"

namespace Game::Events {

// The base is initialised before the members, so the table copies nodeId before it is moved away.
// The other constructors rely on the same order.
Story::Next::Next(std::string nodeId, bool hasPrice)
    : AnalyticsEvent("chapter_completion", {{"node", nodeId}, {"node_has_price", hasPrice}}),
      NodeId(std::move(nodeId)),
      HasPrice(hasPrice) {}

// The labels here are the field names, not the keys of the parameter table.
void Story::Next::PrintMembers(Base::RecordText& text) const {
    text.Add("NodeId", NodeId).Add("HasPrice", HasPrice);
}

Story::End::End(std::string nodeId)
    : AnalyticsEvent("story_completion", {{"restart_on_node", nodeId}}), NodeId(std::move(nodeId)) {}

void Story::End::PrintMembers(Base::RecordText& text) const {
    text.Add("NodeId", NodeId);
}

Story::Restart::Restart(std::string nodeId)
    : AnalyticsEvent("story_restart", {{"restart_on_node", nodeId}}), NodeId(std::move(nodeId)) {}

void Story::Restart::PrintMembers(Base::RecordText& text) const {
    text.Add("NodeId", NodeId);
}

Story::Start::Start(std::string storyId)
    : AnalyticsEvent("story_start", {{"story_id", storyId}}), StoryId(std::move(storyId)) {}

void Story::Start::PrintMembers(Base::RecordText& text) const {
    text.Add("StoryId", StoryId);
}

Timer::TimerOpened::TimerOpened(std::string timerId)
    : AnalyticsEvent("timer_opened", {{"timer_id", timerId}}), TimerId(std::move(timerId)) {}

void Timer::TimerOpened::PrintMembers(Base::RecordText& text) const {
    text.Add("TimerId", TimerId);
}

Timer::Skip::Skip(std::string timerId)
    : AnalyticsEvent("timer_skip", {{"timer_id", timerId}}), TimerId(std::move(timerId)) {}

void Timer::Skip::PrintMembers(Base::RecordText& text) const {
    text.Add("TimerId", TimerId);
}

Wallet::NotEnoughResource::NotEnoughResource(std::string resourceId, std::int32_t missingAmount)
    : AnalyticsEvent("not_enough_in_wallet", {{"resource_id", resourceId}, {"missing_amount", missingAmount}}),
      ResourceId(std::move(resourceId)),
      MissingAmount(missingAmount) {}

void Wallet::NotEnoughResource::PrintMembers(Base::RecordText& text) const {
    text.Add("ResourceId", ResourceId).Add("MissingAmount", MissingAmount);
}

} // namespace Game::Events
