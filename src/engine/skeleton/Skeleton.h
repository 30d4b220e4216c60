#pragma once

#include "engine/draw/DrawList.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <vector>

namespace Engine {

/// One copy of a skeleton, in a pose of its own. It starts in the setup pose.
class Skeleton final {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    /// Sets the values that one of this skeleton's animations drives, and leaves the others alone.
    void Apply(const SkeletonAnimationData& animation, Seconds time);

    /// The slots from back to front. Each command's transform leads to the skeleton's own space.
    DrawList Pictures(Color tint) const;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<Pose> _bones;
    std::vector<Pose> _slots;
};

} // namespace Engine
