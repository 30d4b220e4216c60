/*
 * Runs a map's appearance and the player's selections as coroutines. Show resets the objects and
 * starts AnimateAppearing, which brings in the described objects one after another and then makes
 * the map idle. A tap on an idle map goes through Select, which plays the object's transition
 * entries before announcing its data. The _showing source ties this together: Show and Hide renew
 * it, which cancels what an earlier showing still had under way.
 */
#include "play/map/Map.h"

#include "base/Log.h"
#include "engine/async/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Motions.h"
#include "play/cutscenes/CutsceneService.h"
#include "play/map/ClampElasticScrollRect.h"
#include "play/map/MapObject.h"

#include <algorithm>

namespace Game {

using namespace Engine;

namespace {

constexpr std::string_view Reveal = "reveal";
constexpr char OwnAnimationMark = '@';
constexpr Seconds MoveTime = 1s;

// Below the lowest gives the lowest, also where the content is smaller than the view and the lowest lies above the
// highest.
Vec2 ClampByAxis(Vec2 value, Vec2 lowest, Vec2 highest) {
    const auto clamp = [](float wanted, float low, float high) {
        if (wanted < low) return low;
        return wanted > high ? high : wanted;
    };
    return {clamp(value.x, lowest.x, highest.x), clamp(value.y, lowest.y, highest.y)};
}

} // namespace

const std::string& Map::Id() const {
    return Owner().Name();
}

void Map::Show(MapRData requestData, const std::set<std::string>& initialRevealedObjects) {
    // Renewed before the data is replaced, so that the earlier appearance is cancelled first.
    _showing.Renew();
    _mapData = std::move(requestData);
    Owner().SetActive(true);
    for (auto* mapObject : _mapObjects) {
        mapObject->Owner().SetActive(initialRevealedObjects.contains(mapObject->Id()));
        // Nothing can be selected until Appear allows it for a described object.
        mapObject->SetSelectable(false);
    }
    Forget(AnimateAppearing());
}

void Map::Hide() {
    _showing.Renew();
    Owner().SetActive(false);
}

Task<> Map::AnimateAppearing() {
    // Taken once at the start, so that this run stays tied to its own showing even after _showing
    // is renewed.
    const auto token = _showing.Token();
    _idling = false;
    _parts.Content.AnchoredPosition = {0, 0};
    Stick(true);

    // A scrolling map zooms from 2 to 1.5, stays there while it moves from object to object, and
    // ends at 1. Any other map goes from 1.5 straight to 1.
    _parts.Content.SetScale(IsDynamic() ? 2 : 1.5f);
    co_await MoveContent(ScaleTo(_parts.Content, IsDynamic() ? 1.5f : 1, MoveTime));
    for (const auto& [id, data] : _mapData.Objects) co_await Appear(data, token);
    if (IsDynamic()) co_await MoveContent(ScaleTo(_parts.Content, 1, MoveTime));

    Stick(false);
    _idling = true;
}

Task<> Map::AnimateSelection(MapObject* mapObject) {
    const auto token = _showing.Token();
    Stick(true);
    for (const auto& entry : _mapData.Objects.At(mapObject->Id()).TransitionAnimations) {
        co_await PlayEntry(mapObject, entry.starts_with(OwnAnimationMark) ? entry : CutsceneNameIn(entry), token);
    }
    Stick(false);
}

Task<> Map::CenterOn(const Node& target) {
    // The sizes and positions read below must reflect the current layout.
    Owner().OwningScene().UpdateLayout();
    auto& content = _parts.Content;
    // Measured in the content's own units: a view 1000 wide at scale 2 shows 500 of them, so half
    // is 250. In content reaching from -600 to 600 the middle can then lie between -350 and 350,
    // and a target at 500 is met at 350.
    const Vec2 halfView = Owner().Size() / content.Scale / 2.f;
    const Rect whole = content.LocalRect();
    const Vec2 wanted = content.WorldToLocal(target.WorldPosition());
    const Vec2 allowed = ClampByAxis(wanted, whole.Min + halfView, whole.Max - halfView);

    // Shifts the content by as far as the allowed point now lies from the origin of the map's
    // node.
    const Vec2 position = content.LocalPosition() - Owner().WorldToLocal(content.LocalToWorld(allowed));
    return MoveContent(MoveTo(content, position, MoveTime));
}

void Map::OnCreated() {
    _mapObjects = Owner().FindAllInChildren<MapObject>(Search::IncludeInactive);
    for (auto* mapObject : _mapObjects) {
        Keep(mapObject->SelectedCommand().Subscribe([this](MapObject* selected) {
            // A tap that comes while the map is busy is dropped, not kept for later.
            if (_idling) Forget(Select(selected));
        }));
    }
}

// Takes the data by value, because Show may replace _mapData while this coroutine waits. An id
// without an object is logged and skipped, and the remaining objects still appear.
Task<> Map::Appear(MapObjectData data, CancellationToken token) {
    const auto found = std::ranges::find(_mapObjects, data.Id, &MapObject::Id);
    if (found == _mapObjects.end()) {
        Base::Log::Warning("Map object with ID {} not found in map {}", Base::Log::Outside(data.Id),
                           Base::Log::Outside(Id()));
        co_return;
    }
    auto* mapObject = *found;
    if (IsDynamic()) co_await CenterOn(mapObject->RectTransform());

    // Must be read before the object is activated in the next line, or the reveal would never
    // play.
    const bool wasRevealed = mapObject->Owner().IsActive();
    mapObject->Owner().SetActive(true);
    mapObject->SetSelectable(data.TransitionOption != MapObjectData::Transition::None());
    if (!wasRevealed) co_await mapObject->Play(Reveal);

    for (const auto& entry : data.AppearAnimations) {
        // The reveal was either played just above or isn't due, since the object was already
        // visible.
        if (entry != Reveal) co_await PlayEntry(mapObject, entry, token);
    }
    co_await Loop().Delay(200ms, token);
}

Task<> Map::Select(MapObject* mapObject) {
    // Blocks further taps until the transition entries have played.
    _idling = false;
    co_await AnimateSelection(mapObject);
    // Before the selection is announced, because it may show this very map anew.
    _idling = true;
    _selectCommand.Execute(_mapData.Objects.At(mapObject->Id()));
}

// An entry always plays to its end, but nothing follows it on a map that has been hidden meanwhile.
Task<> Map::PlayEntry(MapObject* mapObject, std::string entry, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // An entry "@glow" plays the object's own animation "glow", while "glow" plays the cutscene of
    // that name.
    if (entry.starts_with(OwnAnimationMark)) {
        co_await mapObject->Play(entry.substr(1));
    } else {
        co_await _cutsceneService->PlayAsync(entry);
    }
    token.ThrowIfCancellationRequested();
}

// Zooming and centring share one handle, so a new move takes the place of the one before. The
// current showing's token ends it when the map is hidden or shown anew.
Task<> Map::MoveContent(Motion motion) {
    co_await _contentMotion.Replace(*this, std::move(motion).CanceledBy(_showing.Token()));
}

void Map::Stick(bool hard) const {
    // A map without a limiter doesn't scroll and has nothing to hold.
    if (IsDynamic()) _parts.EdgeLimiter->HardStick = hard;
}

} // namespace Game
