/*
 * Moves the content by its anchored position and derives the rest from where its bounds then lie
 * against the viewport's. A drag sets the position from its origin and OnUpdate measures the
 * speed; once the drag ends, OnUpdate lets Coast carry that speed on. HiddenLength and Overshoot
 * are the shared measures: how much does not fit, and how far the content is from a permitted
 * place.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Brush.h"
#include "engine/scene/Node.h"
#include "engine/ui/Glide.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

constexpr Seconds InertiaLag = 400ms;
constexpr Seconds BrakeLag = 30ms;
constexpr Seconds SpringLag = 90ms;
constexpr float RestingDistance = 0.5f;
constexpr float RestingSpeed = 10;
// A smaller overshoot counts as none, so that float error at an edge does not set off the spring.
constexpr float RoundingError = 0.01f;
constexpr float IndicatorWidth = 8;

} // namespace

Rect ScrollView::ViewportBounds() const {
    return Owner().LocalRect();
}

Rect ScrollView::ContentBounds() const {
    const Rect viewport = ViewportBounds();
    return _content.ToParent(viewport).Bounds(_content.RectIn(viewport));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 scrolled = ViewportBounds().Min - ContentBounds().Min;
    Vec2 position{0, 0};
    for (const int axis : {X, Y}) {
        // With a viewport of 100 and content of 300, 200 are hidden; content whose left edge lies
        // 50 before the viewport's gives 50 / 200 = 0.25. The test also prevents a division by
        // zero.
        if (const float hidden = HiddenLength(axis); hidden > 0) position[axis] = scrolled[axis] / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Vec2 change = position - NormalizedPosition();
    // Subtracted, because showing a part further right or up means moving the content left or
    // down.
    for (const int axis : {X, Y}) _content.AnchoredPosition[axis] -= change[axis] * std::max(HiddenLength(axis), 0.f);
}

void ScrollView::OnCreated() {
    Owner().ClipChildren();
}

void ScrollView::OnUpdate(Seconds deltaTime) {
    // The exchange stores the position before Coast changes it, so the next update sees the
    // coasting as movement too.
    const Vec2 moved = _content.AnchoredPosition - std::exchange(_lastPosition, _content.AnchoredPosition);
    for (const int axis : {X, Y}) {
        if (!IsAllowed(axis)) continue;
        if (_dragOrigin) {
            _velocity[axis] = TrackSpeed(_velocity[axis], moved[axis], deltaTime);
        } else {
            Coast(axis, deltaTime);
        }
    }
}

void ScrollView::OnDraw(const Brush& brush) const {
    if (_options.Indicator.A <= 0 || !CanScroll(Y)) return;
    const Rect& area = brush.Area();
    // The bar is to the viewport as the viewport is to the content: 200 high over 800 gives a bar
    // of 50, which travels the other 150. CanScroll has made sure that the content is taller, so
    // the bar is shorter than the area.
    const float length = area.Height() * area.Height() / ContentBounds().Height();
    // Clamped because the position leaves 0 to 1 while the content is beyond an edge.
    const float bottom = area.Min.y + (area.Height() - length) * std::clamp(NormalizedPosition().y, 0.f, 1.f);
    brush.Draw(PanelShape{.Fill = _options.Indicator, .CornerRadius = IndicatorWidth / 2},
               Rect::FromSize({area.Max.x - IndicatorWidth, bottom}, {IndicatorWidth, length}));
}

bool ScrollView::HandlesDrag(Vec2 direction) const {
    // The longer component decides, and a tie goes to the vertical. A view that scrolls only
    // vertically thus refuses a mostly sideways drag.
    return CanScroll(std::abs(direction.x) > std::abs(direction.y) ? X : Y);
}

void ScrollView::OnDragStarted() {
    // Resetting the last position too keeps earlier coasting out of the speed of the new drag.
    _dragOrigin = _lastPosition = _content.AnchoredPosition;
    _velocity = {0, 0};
}

void ScrollView::OnDragged(Vec2 travel) {
    for (const int axis : {X, Y}) {
        if (!CanScroll(axis)) continue;
        // Set from the origin and the whole travel, not step by step, so that the resistance added
        // below does not pile up from one call to the next.
        _content.AnchoredPosition[axis] = (*_dragOrigin)[axis] + travel[axis];
        const float overshoot = Overshoot(axis);
        _content.AnchoredPosition[axis] += Resisted(overshoot, ViewportBounds().Size()[axis]) - overshoot;
    }
}

bool ScrollView::OnWheel(Vec2 scroll) {
    bool scrolled = false;
    for (const int axis : {X, Y}) {
        if (scroll[axis] == 0 || !CanScroll(axis)) continue;
        _content.AnchoredPosition[axis] -= scroll[axis];
        // Takes back whatever went beyond the edge, so the wheel stops there with no spring.
        _content.AnchoredPosition[axis] -= Overshoot(axis);
        _velocity[axis] = 0;
        scrolled = true;
    }
    return scrolled;
}

float ScrollView::HiddenLength(int axis) const {
    return ContentBounds().Size()[axis] - ViewportBounds().Size()[axis];
}

/// How far the content lies beyond the nearest place at which it may rest.
float ScrollView::Overshoot(int axis) const {
    const float hidden = HiddenLength(axis);
    const float offset = ContentBounds().Min[axis] - ViewportBounds().Min[axis];
    // With 200 hidden, offsets from -200 to 0 are at rest: 30 overshoots by 30, and -230 by -30.
    // If the content is 40 shorter than the viewport, a pivot of 1 rests it at 40, against the far
    // edge.
    return offset - (hidden > 0 ? std::clamp(offset, -hidden, 0.f) : -hidden * _content.Pivot[axis]);
}

void ScrollView::Coast(int axis, Seconds deltaTime) {
    float& position = _content.AnchoredPosition[axis];
    position += _velocity[axis] * static_cast<float>(deltaTime.count());

    // Measured after the move, so that crossing the edge brakes within the same update.
    const float overshoot = Overshoot(axis);
    const bool beyondEdge = std::abs(overshoot) > RoundingError;
    _velocity[axis] = Approach(_velocity[axis], 0, beyondEdge ? BrakeLag : InertiaLag, deltaTime, RestingSpeed);
    // Position minus overshoot is the nearest resting place, so this pulls the content back there.
    if (beyondEdge) position = Approach(position, position - overshoot, SpringLag, deltaTime, RestingDistance);
}

} // namespace Engine
