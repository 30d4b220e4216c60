#pragma once

#include "engine/draw/Color.h"
#include "engine/draw/Geometry.h"
#include "engine/scene/PointerTarget.h"

#include <optional>

namespace Engine {

struct ScrollOptions {
    bool Horizontal = false;
    bool Vertical = true;
    /// A thin bar at the right edge that shows, while the content is too tall, which part of it is on view.
    Color Indicator = Colors::Clear;
};

/// Makes its node a clipping viewport onto a child, which is dragged, flung and wheeled by its anchored position and
/// springs back from beyond its edges. Along an axis on which it fits, the content rests where its pivot says.
///
///     auto& text = viewport.AddChild("Text").PinTop(0).FitToContent(Fit::Height).Add<Text>(style, ink);
///     viewport.Add<ScrollView>(text.Owner());
class ScrollView final : public PointerTarget {
public:
    explicit ScrollView(Node& content, const ScrollOptions& options = {}) : _content(content), _options(options) {}

    Node& Content() const { return _content; }
    /// Both in the viewport's space; the content's scale counts.
    Rect ViewportBounds() const;
    Rect ContentBounds() const;

    /// 0 with the content's left or bottom edge at the viewport's, 1 with the right or top; 0 where the content fits.
    Vec2 NormalizedPosition() const;
    /// An axis on which the content fits is left alone.
    void SetNormalizedPosition(Vec2 position);

    /// Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }

private:
    void OnCreated() override;
    void OnDisabled() override { _velocity = {0, 0}; }
    void OnUpdate(Seconds deltaTime) override;
    bool IsAnimating() const override { return _dragOrigin || _velocity != Vec2(0, 0); }
    void OnDraw(const Brush& brush) const override;

    bool HandlesDrag(Vec2 direction) const override;
    void OnDragStarted() override;
    void OnDragged(Vec2 travel) override;
    void OnDragEnded() override { _dragOrigin.reset(); }
    bool OnWheel(Vec2 scroll) override;

    bool IsAllowed(int axis) const { return axis == 0 ? _options.Horizontal : _options.Vertical; }
    bool CanScroll(int axis) const { return IsAllowed(axis) && HiddenLength(axis) > 0; }
    float HiddenLength(int axis) const;
    float Overshoot(int axis) const;
    void Coast(int axis, Seconds deltaTime);

    Node& _content;
    ScrollOptions _options;
    Vec2 _velocity{0, 0};
    Vec2 _lastPosition{0, 0};
    std::optional<Vec2> _dragOrigin;
};

} // namespace Engine
