/*
 * Moves a component through its life by flags: whatever may start or stop it ends in Refresh,
 * which works out the running state afresh and calls a hook only when that has changed.
 */
#include "engine/scene/Component.h"

#include "engine/async/CompletionSource.h"
#include "engine/async/Failure.h"
#include "engine/async/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace Engine {

FrameLoop& Component::Loop() const {
    return _owner->Loop();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::DestroyComponent() {
    if (std::exchange(_doomed, true)) return;
    _owner->OwningScene()._hasDoomed = true;
    Refresh();
}

void Component::Adopt(Task<> task) const {
    Loop().Forget(WhenAny(std::move(task), CompletionSource<>().Wait(DestroyedToken())));
}

void Component::Wake() {
    if (std::exchange(_created, true)) return;
    OnCreated();
    Refresh();
}

void Component::Refresh() {
    const bool running = _created && _enabled && !_doomed && _owner->IsActiveInHierarchy();
    // Stored before the hook runs, so a hook that calls SetEnabled compares against the new state.
    if (running == std::exchange(_running, running)) return;
    RunLoggingFailure([&] { running ? OnEnabled() : OnDisabled(); });
}

void Component::Update(Seconds deltaTime) {
    Wake();
    if (_running && !std::exchange(_started, true)) OnStart();
    // Asked again, because OnStart may have disabled the component.
    if (_running) OnUpdate(deltaTime);
}

void Component::Retire() {
    // The cancelled token also marks the component as retired, which is what Node::EraseRetired
    // looks for.
    if (DestroyedToken().IsCancellationRequested()) return;
    _destroyed.Cancel();
    if (_created) RunLoggingFailure([this] { OnDestroyed(); });
    _subscriptions.Clear();
}

} // namespace Engine
