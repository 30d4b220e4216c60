#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "engine/scene/PointerTarget.h"

namespace Engine {

/// Keeps the pointer from whatever lies behind its node. Every screen and dialog wants one.
class Blocker final : public PointerTarget {
private:
    bool HandlesTaps() const override { return true; }
};

/// A rectangle that reports taps and has no looks.
class TapArea : public PointerTarget {
public:
    Observable<> Clicked() const { return _clicked; }

    /// One that is not interactable reports nothing, but still blocks the pointer.
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Interactable, and so are the groups that it is in.
    bool AcceptsTaps() const;

protected:
    virtual void OnClicked() {}

private:
    bool HandlesTaps() const final { return true; }
    void OnTap() final;

    bool _interactable = true;
    ReactiveCommand<> _clicked;
};

} // namespace Engine
