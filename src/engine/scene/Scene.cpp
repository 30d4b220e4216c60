/*
 * Drives a tree of nodes through the phases of a frame: updates, layout, late updates, the end of
 * the frame and drawing. Painting and the search for pointer targets walk the tree alike, with
 * Enter deriving each node's surroundings from its parent's. Destroyed nodes stay in the tree
 * until FinishDestruction, which retires their components before it erases anything.
 */
#include "engine/scene/Scene.h"

#include "engine/async/Failure.h"
#include "engine/async/FrameLoop.h"
#include "engine/scene/Brush.h"

#include <algorithm>
#include <ranges>

namespace Engine {

/// What a walk down the tree knows on reaching a node.
struct Scene::Surroundings {
    Rect Area;
    Transform ToCanvas;
    Traits Inherited;
    std::optional<Rect> Clip;

    bool IsInvisible() const { return Inherited.Opacity <= 0 || ToCanvas.Determinant() == 0; }

    void ClipToArea() {
        const Rect bounds = ToCanvas.Bounds(Area);
        Clip = Clip ? Clip->Intersection(bounds) : bounds;
    }

    void ScaleAboutMiddle(float scale) {
        // The shift keeps the middle in place: with the centre at 50 and a scale of 0.8, it lands
        // on 10 + 0.8 * 50 = 50.
        ToCanvas = ToCanvas * Transform::From(Area.Center() * (1 - scale), 0, {scale, scale});
    }
};

Scene::Scene(FrameLoop& loop, const IFontMetrics& fonts, Vec2 canvasSize)
    : _loop(loop), _fonts(fonts), _canvasSize(canvasSize), _root(*this, nullptr, "Root") {
    _phases.Add(loop.Updating().Subscribe([this] { Update(); }));
    _phases.Add(loop.LateUpdating().Subscribe([this] { LateUpdate(); }));
    _phases.Add(loop.FrameEnding().Subscribe([this] { FinishDestruction(); }));
    _phases.Add(loop.KeepAwakeWhile([this] { return IsAnimating(); }));
}

Scene::~Scene() {
    _root.Destroy();
    FinishDestruction();
}

void Scene::HandlePointer(const PointerEvent& event) {
    RunLoggingFailure([&] { _pointer.Handle(event); });
}

std::vector<PointerTarget*> Scene::TargetsAt(Vec2 point) const {
    std::vector<PointerTarget*> targets;
    if (Canvas().Contains(point)) CollectTargets(_root, {Canvas()}, point, targets);
    return targets;
}

const DrawList& Scene::Draw() {
    // Late-update hooks run after the layout of their phase and may have changed sizes, so it is
    // brought up to date once more before painting.
    UpdateLayout();
    _frame.clear();
    Paint(_root, {Canvas()});
    return _frame;
}

void Scene::FinishDestruction() {
    // Nothing is freed until no farewell has doomed anything further.
    bool retiredAny = false;
    // The flag is lowered before the pass, so that anything doomed by a callback below raises it
    // again and gets a pass of its own.
    while (std::exchange(_hasDoomed, false)) {
        std::vector<Node*> nodes;
        std::vector<Component*> components;
        _root.CollectDoomed(nodes, components, false);
        for (auto* node : nodes) node->_destroyed.Cancel();
        for (auto* component : components) {
            // The router holds bare pointers and has to let go of them before the component is
            // freed.
            _pointer.Drop(*component);
            component->Retire();
        }
        retiredAny = true;
    }
    if (retiredAny) _root.EraseRetired();
}

void Scene::Clear() {
    for (auto* child : _root.Children()) child->Destroy();
    FinishDestruction();
}

void Scene::Update() {
    const Seconds deltaTime = _loop.DeltaTime();
    for (auto* component : _root.ComponentsInChildren(Search::ActiveOnly)) {
        RunLoggingFailure([&] { component->Update(deltaTime); });
    }
}

void Scene::LateUpdate() {
    UpdateLayout();
    for (auto* component : _root.ComponentsInChildren(Search::ActiveOnly)) {
        if (component->_running && component->_started) RunLoggingFailure([&] { component->OnLateUpdate(); });
    }
}

bool Scene::IsAnimating() const {
    return std::ranges::any_of(_root.ComponentsInChildren(Search::ActiveOnly), [](const Component* component) {
        return component->_running && component->IsAnimating();
    });
}

Scene::Surroundings Scene::Enter(const Node& node, const Surroundings& parent) {
    // The node's transform stands on the right: its points go into the parent's space first and
    // from there to the canvas.
    return {node.RectIn(parent.Area), parent.ToCanvas * node.ToParent(parent.Area), node.Influenced(parent.Inherited),
            parent.Clip};
}

bool Scene::CollectTargets(const Node& node, const Surroundings& parent, Vec2 point,
                           std::vector<PointerTarget*>& targets) {
    if (!node._active) return false;
    const Surroundings here = Enter(node, parent);
    // Returning here leaves out the whole subtree, not just this node. It also ensures that the
    // transform below can be inverted.
    if (here.IsInvisible() || !here.Inherited.BlocksPointer) return false;

    const bool inside = here.Area.Contains(here.ToCanvas.Inverse().Apply(point));
    // Later siblings are painted on top, so they are asked first, and the search stops at the
    // first that yields a target. A child may stick out of its node and still be hit there, unless
    // the node clips.
    const bool hitChild = (inside || !node._clipsChildren) &&
                          std::ranges::any_of(node._children | std::views::reverse, [&](const auto& child) {
                              return CollectTargets(*child, here, point, targets);
                          });
    if (!inside && !hitChild) return false;
    for (const auto& component : node._components) {
        auto* const target = dynamic_cast<PointerTarget*>(component.get());
        // Added after the children's targets, which puts the top one first and its ancestors
        // behind it.
        if (target && target->IsRunning()) targets.push_back(target);
    }
    // A node without targets reports no hit even when the point is inside it, and the search goes
    // on to the siblings behind. The list is therefore still empty whenever a sibling is tried.
    return !targets.empty();
}

void Scene::Paint(const Node& node, const Surroundings& parent) {
    if (!node._active) return;
    Surroundings here = Enter(node, parent);
    if (here.IsInvisible()) return;

    // All scales are gathered before the brush is made, so they act on every component's drawing
    // and on the children. CollectTargets leaves them out: a control drawn smaller keeps its full
    // area for the pointer.
    for (const auto& component : node._components) {
        if (const float scale = component->DrawnScale(); scale != 1) here.ScaleAboutMiddle(scale);
    }
    const Brush brush(_frame, here.Area, here.ToCanvas, here.Inherited, here.Clip);
    for (const auto& component : node._components) {
        if (component->_running) component->OnDraw(brush);
    }
    // Set only after the node has drawn itself, so the clip holds for its children alone.
    if (node._clipsChildren) here.ClipToArea();
    for (const auto& child : node._children) Paint(*child, here);
}

} // namespace Engine
