#include "play/hud/StoryScroller.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Typewriter.h"

namespace Game {

void StoryScroller::OnUpdate(Engine::Seconds) {
    auto& content = _parts.Scroll.Content();
    const float height = _parts.Panel.SizeDelta.y + _parts.Headroom;
    const bool resized = std::exchange(content.SizeDelta.y, height) != height;
    const bool wasTyping = std::exchange(_wasTyping, _parts.Typing.IsWriting());

    if (_parts.Typing.IsWriting()) {
        const float typed =
            static_cast<float>(_parts.Typing.CurrentIndex()) / static_cast<float>(_parts.Typing.Length());
        _parts.Scroll.SetNormalizedPosition({0, 1 - typed});
    } else if (resized || wasTyping) {
        content.AnchoredPosition.y = 0;
    }
}

} // namespace Game
