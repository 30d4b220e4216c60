/*
 * Keeps a local pose for each bone and slot, and combines them into pictures that are ready to
 * draw. Apply overwrites only driven values, so the rest carry over from earlier calls until a
 * setup pose is restored.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace Engine {
namespace {

struct WorldPose {
    Transform ToSkeleton;
    float Opacity = 1;

    WorldPose Then(const Pose& child) const {
        // Each opacity is clamped before it is multiplied, so a driven 1.5 under a parent at 0.5
        // gives 0.5 and not 0.75.
        return {ToSkeleton * child.ToParent(), Opacity * std::clamp(child.Opacity, 0.f, 1.f)};
    }
};

void Drive(std::vector<Pose>& poses, const std::vector<Timeline>& timelines, Seconds time) {
    for (const auto& [target, value, keyframes, repeats] : timelines)
        poses.at(target).*value = keyframes.At(repeats ? TimeInLoop(time, keyframes.Duration()) : time);
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _bones(_data->Bones.size()), _slots(_data->Slots.size()) {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    std::ranges::transform(_data->Bones, _bones.begin(), &BoneData::Setup);
}

void Skeleton::SetSlotsToSetupPose() {
    std::ranges::transform(_data->Slots, _slots.begin(), &SlotData::Setup);
}

void Skeleton::Apply(const SkeletonAnimationData& animation, Seconds time) {
    Drive(_bones, animation.Bones, time);
    Drive(_slots, animation.Slots, time);
}

std::vector<PosedSlot> Skeleton::PosedSlots() const {
    std::vector<WorldPose> bones;
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const auto parent = _data->Bones[i].Parent;
        // A parent comes earlier in the list, so its combined pose is already in `bones`.
        bones.push_back((parent ? bones[*parent] : WorldPose{}).Then(_bones[i]));
    }

    std::vector<PosedSlot> slots;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const SlotData& slot = _data->Slots[i];
        const WorldPose pose = bones[slot.Bone].Then(_slots[i]);
        const Vec2 size = slot.Picture.Size();
        // Puts the pivot at the slot's origin: a 100 by 40 picture with pivot (0.5, 0.1) spans x
        // from -50 to 50 and y from -4 to 36.
        slots.push_back({slot.Picture, Rect::FromSize(-slot.Pivot * size, size), pose.ToSkeleton, pose.Opacity});
    }
    return slots;
}

} // namespace Engine
