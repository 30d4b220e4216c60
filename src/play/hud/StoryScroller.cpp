/*
 * Fits the scroll content to the panel on each update, and then moves it: along with the typing
 * while that lasts, and back to its resting position afterwards.
 */
#include "play/hud/StoryScroller.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Typewriter.h"

#include <algorithm>

namespace Game {
namespace {

/// How far down the viewport the typing gets before the text moves up.
constexpr float TypingDepth = 0.7f;

} // namespace

void StoryScroller::OnUpdate(Engine::Seconds) {
    auto& content = _parts.Scroll.Content();
    const float height = _parts.Panel.SizeDelta.y + _parts.Headroom;
    const bool resized = std::exchange(content.SizeDelta.y, height) != height;
    // Holds the last update's state, so the update on which typing ends can be told from those
    // after it.
    const bool wasTyping = std::exchange(_wasTyping, _parts.Typing.IsWriting());

    if (_parts.Typing.IsWriting()) {
        FollowTyping(height);
    } else if (resized || wasTyping) {
        // Done only when the height changes or the typing has just ended; on other updates the
        // player's own scrolling is left alone.
        content.AnchoredPosition.y = 0;
    }
}

void StoryScroller::FollowTyping(float contentHeight) const {
    const float viewport = _parts.Scroll.ViewportBounds().Height();
    // Content that fits needs no scrolling, and equal heights would make the divisor below zero.
    if (contentHeight <= viewport) return;
    const float typed = static_cast<float>(_parts.Typing.CurrentIndex()) / static_cast<float>(_parts.Typing.Length());
    // Halfway through a content of 2000 in a viewport of 1000, this is 1000 - 700 = 300, and the
    // position becomes 1 - 300 / 1000 = 0.7. Early in the text it is negative, and the clamp holds
    // the view at the top.
    const float scrolled = typed * contentHeight - TypingDepth * viewport;
    _parts.Scroll.SetNormalizedPosition({0, 1 - std::clamp(scrolled / (contentHeight - viewport), 0.f, 1.f)});
}

} // namespace Game
