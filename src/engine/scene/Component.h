#pragma once

#include "base/Subscription.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Seconds.h"
#include "engine/async/Task.h"

#include <optional>

namespace Engine {

class FrameLoop;
class Node;
class Brush;
class Scope;
struct Traits;

/// Behaviour or looks attached to a node with Node::Add, which owns it. Its constructor runs before it has a node:
/// wiring belongs in `Construct` or OnCreated.
///
/// A component with a public `Construct(services...)` is injected by Node::Inject, and none of its hooks run before
/// that. If nobody injects it, as when a test calls `Construct` by hand, it wakes on its first active frame.
class Component {
public:
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& Owner() const { return *_owner; }
    FrameLoop& Loop() const;

    /// Cancelled just before the destruction, while the component and its node are still whole.
    CancellationToken DestroyedToken() const { return _destroyed.Token(); }

    /// Lets the task run on and logs its failure. It is destroyed, where it waits, along with the component.
    template <class T>
    void Forget(Task<T> task) const {
        Adopt(WithoutResult(std::move(task)));
    }

    /// Keeps the subscription for as long as the component lives.
    void Keep(Base::Subscription subscription) { _subscriptions.Add(std::move(subscription)); }

    /// A disabled component is not updated, does not draw and takes no input.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on a node that is active in the hierarchy.
    bool IsRunning() const { return _running; }

    /// Disables the component now and destroys it at the end of the frame. The node stays.
    void DestroyComponent();

protected:
    Component() = default;

    /// Once, active or not: when it has been added and, if it has a `Construct`, injected.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate(Seconds /*deltaTime*/) {}
    /// After all of the frame's updates, and the layout.
    virtual void OnLateUpdate() {}
    /// Whether it changes by itself on the coming frames, as a typewriter does while it types. While any running
    /// component does, the frame loop tells the platform that it may not sleep.
    virtual bool IsAnimating() const { return false; }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    /// The size that the component would like its node to have.
    virtual std::optional<float> MeasureWidth() const { return std::nullopt; }
    virtual std::optional<float> MeasureHeight(float /*width*/) const { return std::nullopt; }
    /// Places the node's children. The node's own rectangle is settled.
    virtual void OnLayout() {}

    virtual void Influence(Traits& /*traits*/) const {}
    /// Draws the node and its children that much larger about their middle, without moving where they take taps.
    virtual float DrawnScale() const { return 1; }
    virtual void OnDraw(const Brush& /*brush*/) const {}

private:
    friend class Node;
    friend class Scene;

    void Adopt(Task<> task) const;
    void Wake();
    void Refresh();
    void Update(Seconds deltaTime);
    void Retire();

    Node* _owner = nullptr;
    void (*_inject)(Component&, Scope&) = nullptr;
    bool _created = false;
    bool _enabled = true;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    CancellationTokenSource _destroyed;
    Base::SubscriptionGroup _subscriptions;
};

} // namespace Engine
