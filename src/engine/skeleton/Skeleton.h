#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <vector>

namespace Engine {

struct PosedSlot {
    Sprite Picture;
    /// Where the picture lies in the slot's own space.
    Rect Area;
    Transform ToSkeleton;
    float Opacity = 1;
};

/// One copy of a skeleton, in a pose of its own. It starts in the setup pose.
class Skeleton final {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    /// Sets the values that one of this skeleton's animations drives, and leaves the others alone.
    void Apply(const SkeletonAnimationData& animation, Seconds time);

    /// The slots from back to front.
    std::vector<PosedSlot> PosedSlots() const;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Pose> _bones;
    std::vector<Pose> _slots;
};

} // namespace Engine
