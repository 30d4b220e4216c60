/*
 * Moves the stage's portrait in and out and changes its picture. ShowAsync either cross-fades in
 * place, when the same character stands on the same side, or sends the old portrait out, sets the
 * new picture while nothing is in view and slides it in. Two motion handles, one for sliding and
 * one for the picture, are shared by the requests: a new motion takes the place of the running
 * one, and the request that waited for that one ends there.
 */
#include "play/stage/CharacterView.h"

#include "base/Log.h"
#include "base/Unicode.h"
#include "engine/assets/ContentCatalogue.h"
#include "engine/ui/Image.h"
#include "engine/ui/Motions.h"
#include "shell/extensions/ImageCrossfade.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Seconds SlideTime = 0.5s;
constexpr Seconds CrossfadeTime = 0.5s;
constexpr float StartFadeProgress = 0.65f;

/// The horizontal parts of a portrait's rectangle.
struct Place {
    float Anchor;
    float Pivot;
    float X;
};

Place Shown(CharacterSide side) {
    if (side == CharacterSide::Left) return {0, 0, -50};
    return side == CharacterSide::Right ? Place{1, 1, 50} : Place{0.5f, 0.5f, 0};
}

// Pivot 1 on anchor 0 lays the portrait's right edge on the parent's left edge, so it stands just
// outside; the right side mirrors this. The centre has no exit of its own and leaves to the right.
Place Hidden(CharacterSide side) {
    return side == CharacterSide::Left ? Place{0, 1, 0} : Place{1, 0, 0};
}

Motion SlideTo(Node& node, const Place& place, bool animate, Ease ease) {
    const Seconds time = animate ? SlideTime : 0s;
    return Motion::Together({
        MoveAnchorsTo(node, {place.Anchor, node.AnchorMin.y}, {place.Anchor, node.AnchorMax.y}, time, ease),
        MovePivotTo(node, {place.Pivot, node.Pivot.y}, time, ease),
        MoveXTo(node, place.X, time, ease),
    });
}

// Without an underscore find gives npos, and substr then keeps the whole id. "anna_sad" gives
// "anna".
std::string_view BaseId(std::string_view characterId) {
    return characterId.substr(0, characterId.find('_'));
}

} // namespace

Task<> CharacterView::ShowAsync(std::optional<std::string> characterId, CharacterSide side, bool animate,
                                CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The new id is stored and compared with the old one in a single step. After "anna", a request
    // for "anna_sad" goes on, while a second "anna" ends here.
    if (std::exchange(_requestedCharacter, characterId) == characterId) co_return;

    const auto id = characterId.value_or("");
    co_await SuppressCancellation(IsStanding(id, side) ? ChangeExpression(id, side)
                                                       : ChangeCharacter(id, side, animate));
}

Task<> CharacterView::HideAsync(bool animate, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Without this, showing the same character again after an exit would be taken for a repeat and
    // do nothing.
    _requestedCharacter.reset();
    co_await SuppressCancellation(HideInternal(animate));
}

void CharacterView::Clear() {
    Forget(HideAsync(false));
}

void CharacterView::OnCreated() {
    for (const auto side : {CharacterSide::Left, CharacterSide::Right}) {
        SlideTo(ImageFor(side).Owner(), Hidden(side), false, Ease::Linear).Play(*this);
    }
}

bool CharacterView::IsStanding(const std::string& characterId, CharacterSide side) const {
    return _currentCharacter && BaseId(*_currentCharacter) == BaseId(characterId) && _currentSide == side;
}

Task<> CharacterView::ChangeExpression(std::string characterId, CharacterSide side) {
    _currentCharacter = characterId;
    co_await SetSprite(side, characterId, true);
}

Task<> CharacterView::ChangeCharacter(std::string characterId, CharacterSide side, bool animate) {
    co_await HideInternal(animate);
    _currentCharacter = characterId;
    _currentSide = side;
    co_await SetSprite(side, characterId, false);
    co_await ShowInternal(side, animate);
}

Task<> CharacterView::SetSprite(CharacterSide side, std::string characterId, bool fade) {
    _imageMotion.Cancel();
    const Tween progress(0.f, 1.f, fade ? CrossfadeTime : 0s);
    _imageMotion =
        ImageDOCrossfade::BindToCrossfadeImage(progress, ImageFor(side), PictureOf(characterId), StartFadeProgress);
    co_await _imageMotion;
}

Task<> CharacterView::ShowInternal(CharacterSide side, bool animate) {
    co_await _slideMotion.Replace(*this, SlideTo(ImageFor(side).Owner(), Shown(side), animate, Ease::OutBack));
}

Task<> CharacterView::HideInternal(bool animate) {
    if (!_currentSide) co_return;
    // Forgotten before the slide, so a request for this same character during its exit does not
    // count as a change of expression, but goes through ChangeCharacter and slides in again.
    _currentCharacter.reset();
    auto& portrait = ImageFor(*_currentSide).Owner();
    co_await _slideMotion.Replace(*this, SlideTo(portrait, Hidden(*_currentSide), animate, Ease::InBack));
    _currentSide.reset();
}

Image& CharacterView::ImageFor(CharacterSide side) const {
    return side == CharacterSide::Left ? _parts.Left : _parts.Right;
}

Sprite CharacterView::PictureOf(const std::string& characterId) const {
    try {
        return _parts.Catalogue.LoadSprite(Base::ToLower(characterId));
    } catch (const ContentError& error) {
        // If the catalogue holds the key, it was the loading that failed, so the error's text is
        // logged; otherwise the id is. Either way an empty sprite comes back and the change goes
        // on.
        if (_parts.Catalogue.Contains(Base::ToLower(characterId)))
            Base::Log::Error("Sprite not found: {}",
                             Base::Log::Outside(error.what(), Base::Log::Outside::MessageCharacters));
        else
            Base::Log::Error("Sprite not found: {}", Base::Log::Outside(characterId));
        return {};
    }
}

} // namespace Game
