#pragma once

#include "engine/draw/Sprite.h"
#include "engine/skeleton/Curve.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A bone's pose is relative to its parent, and a slot's to its bone. A bone's opacity passes to all that hangs on it.
struct Pose {
    float X = 0;
    float Y = 0;
    /// In degrees, counter-clockwise.
    float Rotation = 0;
    float ScaleX = 1;
    float ScaleY = 1;
    float Opacity = 1;

    Transform ToParent() const { return Transform::From({X, Y}, Rotation, {ScaleX, ScaleY}); }
};

struct BoneData {
    std::string Name;
    /// Always an earlier bone.
    std::optional<std::size_t> Parent;
    Pose Setup;
};

/// A picture that hangs on a bone.
struct SlotData {
    std::string Name;
    std::size_t Bone = 0;
    Sprite Picture;
    /// The point of the picture that lies at the slot's place, in fractions from its lower left corner.
    Vec2 Pivot{0.5f, 0.5f};
    Pose Setup;
};

/// Drives one value of one bone or slot.
struct Timeline {
    std::size_t Target = 0;
    float Pose::* Value = nullptr;
    Curve Keyframes;
    /// Whether it starts again each time it ends, like the beat of a wing during a long flight.
    bool Repeats = false;
};

struct SkeletonAnimationData {
    Seconds Duration{};
    std::vector<Timeline> Bones;
    std::vector<Timeline> Slots;
};

/// What all copies of a skeleton share. Its file looks like this:
///
///     {"bones": [{"name": "body"}, {"name": "shoulder", "parent": "body", "x": 20, "y": 35}],
///      "slots": [{"name": "wing", "bone": "shoulder", "picture": "raven_wing_near", "pivotY": 0.1}],
///      "animations": {"fly": {
///          "bones": {"body": {"x": [[0, -900], [3, 900]]},
///                    "shoulder": {"rotation": {"repeat": [[0, 0], [0.2, 40, "InOutSine"], [0.4, 0]]}}},
///          "slots": {"wing": {"opacity": [[0, 0], [0.5, 1]]}}}}}
///
/// Bones and slots may set, and animations may drive, "x", "y", "rotation", "scaleX", "scaleY" and "opacity"; a
/// keyframe's value replaces that of the setup pose. Slots are listed from back to front. An animation lasts until its
/// last keyframe, unless it states a "duration".
struct SkeletonData {
    std::vector<BoneData> Bones;
    std::vector<SlotData> Slots;
    std::map<std::string, SkeletonAnimationData, std::less<>> Animations;

    static SkeletonData Read(const JsonReader& json, const std::function<Sprite(std::string_view key)>& loadSprite);
};

} // namespace Engine
