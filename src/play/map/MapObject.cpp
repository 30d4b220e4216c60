/*
 * Shows a place on a map, with a bobbing arrow while it can be selected, and plays its animations
 * by id. The arrow's motions run only while the object is both selectable and enabled:
 * SetSelectable, OnEnabled and OnDisabled all go through StartArrow and StopArrow to keep it so.
 * Clicks pass through the same _selectable flag.
 */
#include "play/map/MapObject.h"

#include "base/Errors.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Motions.h"

#include <algorithm>

namespace Game {

using namespace Engine;

namespace {

constexpr float BobHeight = 50;
constexpr float SmallestPulse = 0.75f;

// One second each way, so a full swing takes two. The motion writes through the reference, so the
// value must outlive it.
Motion Swing(Vec2& value, Vec2 from, Vec2 to) {
    return Tween(from, to, 1s, Ease::InOutSine)
        .Bind([&value](Vec2 now) { value = now; })
        .WithLoops(Motion::Forever, LoopType::Yoyo);
}

} // namespace

Task<> FadeMapObjectAnimation::Play() {
    auto* image = Owner().FindInParents<Image>();
    if (!image) throw Base::InvalidOperation("Map animation '" + Id() + "' has no image to fade.");
    // Set at once, so that the image doesn't show its old alpha before the fade begins.
    image->SetAlpha(_from);
    co_await _fadeMotion.Replace(*this, FadeTo(*image, _to, _duration, _ease));
}

MapObject::MapObject(Parts parts)
    : _parts(std::move(parts)),
      _startArrowPosition(_parts.Arrow.Owner().AnchoredPosition),
      _restingArrowScale(_parts.Arrow.Owner().Scale) {}

const std::string& MapObject::Id() const {
    return Owner().Name();
}

void MapObject::SetSelectable(bool selectable) {
    _selectable = selectable;
    _parts.Arrow.Owner().SetActive(selectable);
    // Made transparent because StartArrow fades it in from whatever alpha it has.
    _parts.Arrow.SetAlpha(0);
    StopArrow();
    // On an object that isn't running, OnEnabled starts the arrow later.
    if (IsRunning()) StartArrow();
}

void MapObject::OnEnabled() {
    StartArrow();
}

void MapObject::OnDisabled() {
    StopArrow();
}

// A hidden arrow bobs for nobody, and would keep the game from resting.
void MapObject::StartArrow() {
    if (!_selectable) return;
    auto& arrow = _parts.Arrow.Owner();
    _arrowFadeMotion.Replace(*this, FadeTo(_parts.Arrow, 1, 0.3s, Ease::InOutSine));
    _arrowPosMotion.Replace(
        *this, Swing(arrow.AnchoredPosition, _startArrowPosition, _startArrowPosition + Vec2(0, BobHeight)));
    // An arrow resting at scale 1 pulses between 0.75 and 1.
    _arrowScaleMotion.Replace(*this, Swing(arrow.Scale, _restingArrowScale * SmallestPulse, _restingArrowScale));
}

void MapObject::StopArrow() {
    for (auto* motion : {&_arrowFadeMotion, &_arrowPosMotion, &_arrowScaleMotion})
        while (motion->IsActive()) motion->Cancel();
}

Observable<MapObject*> MapObject::SelectedCommand() {
    // The flag is checked at each click, so subscribers needn't subscribe again when it changes.
    return _parts.SelectButton.Clicked().Where([this](Unit) { return _selectable; }).Select([this](Unit) {
        return this;
    });
}

Task<> MapObject::Play(std::string_view animationId) const {
    // If several animations share an id, the first one plays.
    const auto found = std::ranges::find(_parts.Animations, animationId, &MapObjectAnimation::Id);
    return found == _parts.Animations.end() ? CompletedTask() : (*found)->Play();
}

} // namespace Game
