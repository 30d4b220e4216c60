#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Traits.h"

#include <algorithm>

namespace Engine {

/// Fades, or deadens, a node with everything under it. At an alpha of 0 the pointer passes through.
class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(alpha) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.f, 1.f); }

    void SetInteractable(bool interactable) { _interactable = interactable; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

private:
    void Influence(Traits& traits) const override {
        traits.Opacity *= _alpha;
        traits.Interactable &= _interactable;
        traits.BlocksPointer &= _blocksPointer;
    }

    float _alpha;
    bool _interactable = true;
    bool _blocksPointer = true;
};

} // namespace Engine
