#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Draws a skeleton at its own size, with its origin on the node's pivot.
class SkeletonGraphic final : public Graphic {
public:
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data)
        : Graphic(Colors::White), _skeleton(std::move(data)) {}

    Engine::Skeleton& Skeleton() { return _skeleton; }

private:
    void OnDraw(const Brush& brush) const override;

    Engine::Skeleton _skeleton;
};

} // namespace Engine
