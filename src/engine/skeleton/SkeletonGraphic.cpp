/*
 * Draws the slots in list order, so later pictures cover earlier ones, and skips those without a
 * picture or any opacity.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/scene/Brush.h"

namespace Engine {

void SkeletonGraphic::OnDraw(const Brush& brush) const {
    for (const auto& [picture, area, toSkeleton, opacity] : _skeleton.PosedSlots()) {
        const float alpha = Alpha() * opacity;
        if (alpha > 0 && picture) brush.Draw(PictureShape{picture, Tint().WithAlpha(alpha)}, area, toSkeleton);
    }
}

} // namespace Engine
