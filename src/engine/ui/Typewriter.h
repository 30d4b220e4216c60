#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <string>

namespace Engine {

class Text;

/// Reveals a text character by character; indices count characters, without markup. It starts by itself whenever the
/// content changes, and the beginning that the new content shares with what was revealed stays on show.
class Typewriter final : public Component {
public:
    Typewriter(Text& text, double charactersPerSecond) : _text(text), _charactersPerSecond(charactersPerSecond) {}

    bool IsWriting() const { return _writing; }
    /// How many characters have been revealed.
    std::size_t CurrentIndex() const { return _index; }
    std::size_t Length() const { return _characters.size(); }

    /// Emits when the writing ends, whether at the last character or by a skip.
    Observable<> Finished() const { return _finished; }

    void SkipToEnd();
    /// Stops, with only the characters before the index on show.
    void ResetTo(std::size_t index);
    /// Writes on from the current index. With nothing left to write, it finishes on the next update.
    void Start() { _writing = true; }

private:
    void OnCreated() override;
    void OnUpdate(Seconds deltaTime) override;
    bool IsAnimating() const override { return _writing; }

    void FollowContent();
    void Reveal(std::size_t count);

    Text& _text;
    double _charactersPerSecond;
    std::u32string _characters;
    std::size_t _index = 0;
    double _charactersDue = 0;
    bool _writing = false;
    ReactiveCommand<> _finished;
};

} // namespace Engine
