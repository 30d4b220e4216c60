/*
 * Turns a skeleton's JSON into data where names have become indices and member pointers, so that
 * playing an animation compares no strings. Bones are read first, then slots, then animations,
 * because slots refer to bones and timelines to both. A name that matches nothing is reported
 * through the reader passed along with it.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/json/JsonReader.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

struct PoseValue {
    std::string_view Name;
    float Pose::* Value;
};

constexpr std::array<PoseValue, 6> PoseValues{{{"x", &Pose::X},
                                               {"y", &Pose::Y},
                                               {"rotation", &Pose::Rotation},
                                               {"scaleX", &Pose::ScaleX},
                                               {"scaleY", &Pose::ScaleY},
                                               {"opacity", &Pose::Opacity}}};

// The first match wins, so a later item of the same name cannot be referred to. Fail must not
// return, or the result would be an index past the end.
template <class List>
std::size_t IndexOf(const List& list, const std::string& name, const JsonReader& namedAt) {
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return item.Name == name; });
    if (found == list.end()) namedAt.Fail("refers to the unknown name " + name);
    return static_cast<std::size_t>(found - list.begin());
}

std::size_t BoneNamedBy(const JsonReader& name, const std::vector<BoneData>& bones) {
    return IndexOf(bones, name.As<std::string>(), name);
}

Pose ReadPose(const JsonReader& json) {
    Pose pose;
    for (const auto& [name, value] : PoseValues) json.Populate(name, pose.*value);
    return pose;
}

BoneData ReadBone(const JsonReader& json, const std::vector<BoneData>& earlierBones) {
    BoneData bone{.Name = json.Get<std::string>("name"), .Setup = ReadPose(json)};
    // Only the bones read so far are searched. A bone that names itself or a later one therefore
    // fails, which rules out cycles and lets poses be combined in one pass.
    if (const auto parent = json.Find("parent")) bone.Parent = BoneNamedBy(*parent, earlierBones);
    return bone;
}

SlotData ReadSlot(const JsonReader& json, const std::vector<BoneData>& bones, Sprite picture) {
    SlotData slot{.Name = json.Get<std::string>("name"),
                  .Bone = BoneNamedBy(json.Member("bone"), bones),
                  .Picture = std::move(picture),
                  .Setup = ReadPose(json)};
    json.Populate("pivotX", slot.Pivot.x);
    json.Populate("pivotY", slot.Pivot.y);
    return slot;
}

template <class Targets>
std::vector<Timeline> ReadTimelines(const std::optional<JsonReader>& json, const Targets& targets) {
    std::vector<Timeline> timelines;
    if (!json) return timelines;
    for (const auto& [target, values] : json->Members()) {
        for (const auto& [value, curve] : values.Members()) {
            // A curve is either given directly or wrapped in an object under "repeat"; the
            // wrapping alone makes it loop.
            const bool repeats = curve.IsObject();
            // The value's name is looked up like a bone's: "rotation" is found at index 2 of
            // PoseValues, which yields &Pose::Rotation.
            timelines.push_back({IndexOf(targets, target, values), PoseValues[IndexOf(PoseValues, value, curve)].Value,
                                 Curve::FromJson(repeats ? curve.Member("repeat") : curve), repeats});
        }
    }
    return timelines;
}

SkeletonAnimationData ReadAnimation(const JsonReader& json, const SkeletonData& skeleton) {
    SkeletonAnimationData animation{.Bones = ReadTimelines(json.Find("bones"), skeleton.Bones),
                                    .Slots = ReadTimelines(json.Find("slots"), skeleton.Slots)};
    // The longest timeline decides, and a repeating one counts for a single pass: curves of 3, 0.4
    // and 0.5 seconds give 3.
    for (const auto* timelines : {&animation.Bones, &animation.Slots})
        for (const Timeline& timeline : *timelines)
            animation.Duration = std::max(animation.Duration, timeline.Keyframes.Duration());
    // A stated duration replaces the computed one even when it is shorter. With 2, an animation
    // that holds only a repeating curve of 0.4 seconds lasts for five passes.
    if (const auto duration = json.Find("duration")) animation.Duration = Seconds(duration->As<double>());
    return animation;
}

} // namespace

SkeletonData SkeletonData::Read(const JsonReader& json, const std::function<Sprite(std::string_view)>& loadSprite) {
    SkeletonData skeleton;
    for (const JsonReader& bone : json.Member("bones").Elements())
        skeleton.Bones.push_back(ReadBone(bone, skeleton.Bones));
    for (const JsonReader& slot : json.Member("slots").Elements())
        skeleton.Slots.push_back(ReadSlot(slot, skeleton.Bones, loadSprite(slot.Get<std::string>("picture"))));
    for (const auto& [name, animation] : json.Member("animations").Members())
        skeleton.Animations.emplace(name, ReadAnimation(animation, skeleton));
    return skeleton;
}

} // namespace Engine
