#pragma once

#include "base/Subscription.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/PointerEvent.h"
#include "engine/draw/Viewport.h"
#include "engine/scene/Node.h"
#include "engine/scene/PointerRouter.h"

#include <vector>

namespace Engine {

class IFontMetrics;

/// A tree of nodes that fills the canvas and is updated by the frame loop. The loop and the fonts must outlive it.
/// A frame is: HandlePointer for each event, FrameLoop::Tick, Draw. A failure in a hook is logged and the frame goes
/// on.
class Scene final {
public:
    Scene(FrameLoop& loop, const IFontMetrics& fonts, Vec2 canvasSize = Viewport::ReferenceSize);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    FrameLoop& Loop() const { return _loop; }
    const IFontMetrics& Fonts() const { return _fonts; }
    Node& Root() { return _root; }

    Rect Canvas() const { return {{0, 0}, _canvasSize}; }
    Vec2 CanvasSize() const { return _canvasSize; }
    void SetCanvasSize(Vec2 size) { _canvasSize = size; }

    void HandlePointer(const PointerEvent& event);
    /// The top target at a point of the canvas, then those on its ancestors. What is wholly transparent catches
    /// nothing.
    std::vector<PointerTarget*> TargetsAt(Vec2 point) const;
    PointerTarget* TapTargetAt(Vec2 point) const { return _pointer.TapTargetAt(point); }

    /// Runs by itself on every frame. Call it to read rectangles that depend on a change just made.
    void UpdateLayout() { _root.UpdateLayout(); }

    /// The frame as it stands. The list is valid until the next call.
    const DrawList& Draw();

    /// Carries out now the destruction that waits for the end of the frame. Not from inside a hook or a handler.
    void FinishDestruction();
    /// Destroys every node under the root now. Not from inside a hook or a handler.
    void Clear();

private:
    friend class Component;
    friend class Node;
    struct Surroundings;

    static Surroundings Enter(const Node& node, const Surroundings& parent);
    static bool CollectTargets(const Node& node, const Surroundings& parent, Vec2 point,
                               std::vector<PointerTarget*>& targets);
    void Update();
    void LateUpdate();
    bool IsAnimating() const;
    void Paint(const Node& node, const Surroundings& parent);

    FrameLoop& _loop;
    const IFontMetrics& _fonts;
    Vec2 _canvasSize;
    bool _hasDoomed = false;
    PointerRouter _pointer{*this};
    Node _root;
    DrawList _frame;
    Base::SubscriptionGroup _phases;
};

} // namespace Engine
