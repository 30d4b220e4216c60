/*
 * Turns elapsed time into a growing count of visible characters. Reveal is the one place that sets
 * the index, keeping it within the length and the text in step with it.
 */
#include "engine/ui/Typewriter.h"

#include "engine/text/Markup.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {

void Typewriter::SkipToEnd() {
    Reveal(Length());
    // The flag falls before the report, so one run of writing finishes once and a subscriber may
    // start the next.
    if (std::exchange(_writing, false)) _finished.Execute();
}

void Typewriter::ResetTo(std::size_t index) {
    _writing = false;
    _charactersDue = 0;
    Reveal(index);
}

void Typewriter::OnCreated() {
    Keep(_text.ContentChanged().Subscribe([this] { FollowContent(); }));
    FollowContent();
}

void Typewriter::OnUpdate(Seconds deltaTime) {
    if (!_writing) return;
    _charactersDue += deltaTime.count() * _charactersPerSecond;
    const auto whole = static_cast<std::size_t>(_charactersDue);
    // The fraction is carried over: at 30 characters a second, 0.05 seconds make 1.5, so one
    // character shows and 0.5 waits.
    _charactersDue -= static_cast<double>(whole);
    Reveal(_index + whole);
    if (_index == Length()) SkipToEnd();
}

void Typewriter::FollowContent() {
    const auto previous = std::exchange(_characters, ReadMarkup(_text.Content(), _text.Style()).Characters);
    const auto shared = std::ranges::mismatch(previous, _characters).in1 - previous.begin();
    // With "Hello" fully shown, a change to "Help me" keeps the three shared characters and writes
    // on from there.
    Reveal(std::min(_index, static_cast<std::size_t>(shared)));
    _index == Length() ? SkipToEnd() : Start();
}

void Typewriter::Reveal(std::size_t count) {
    _index = std::min(count, Length());
    _text.SetVisibleCharacters(_index);
}

} // namespace Engine
