/*
 * Supplies the animations and cutscenes that can be asked for by name. Each animation entry pairs
 * a name with a function that builds it on the node it is given, so its pictures or skeleton are
 * loaded only when that function runs. Those functions hold the kit by reference, so the kit must
 * outlive every use of them. The cutscene builders instead add a node of their own under a parent
 * and carry their name in CutsceneSettings.
 */
#include "templates/stage/EffectTemplates.h"

#include "engine/assets/ContentCatalogue.h"
#include "engine/skeleton/ClipPlayer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Panel.h"
#include "play/animations/FlipbookAnimation.h"
#include "play/animations/SkeletalGameAnimation.h"
#include "templates/Kit.h"

#include <fmt/format.h>

namespace Game {

using namespace Engine;

namespace {

/// Of the pictures NAME_1, NAME_2 and so on.
AnimationConfig::Prefab Flipbook(const Kit& kit, const std::string& name, int frameCount, Seconds length) {
    // The name is copied because the caller's string may be gone by the time this runs; the kit is
    // only referenced.
    return {name, [&kit, name, frameCount, length](Node& node) -> GameAnimation& {
                std::vector<Sprite> frames;
                // Counts from 1 to match the picture names: "confetti" with 8 frames loads
                // confetti_1 to confetti_8.
                for (int frame = 1; frame <= frameCount; ++frame)
                    frames.push_back(kit.Picture(fmt::format("{}_{}", name, frame)));
                return node.Add<FlipbookAnimation>(node.Add<Image>(Sprite(), ImageFit::Cover), std::move(frames),
                                                   length);
            }};
}

SkeletonGraphic& AddRaven(Node& node, const Kit& kit) {
    return node.Add<SkeletonGraphic>(kit.Catalogue().LoadSkeleton("raven"));
}

GameCutscene& BuildFlight(Node& parent, const Kit& kit) {
    auto& node = parent.AddChild("Flight");
    auto& raven = AddRaven(node, kit);
    return node.Add<SkeletalCutscene>(CutsceneSettings{.Name = "flight", .Skipable = true}, raven,
                                      node.Add<SkeletonAnimation>(raven), "soar");
}

// The track writes straight into the referenced value, so the node that owns that field has to
// live as long as the clip.
ClipTrack Drive(float& value, Curve keyframes) {
    return {std::move(keyframes), [&value](float now) { value = now; }};
}

/// Two tiles wide, so that it can drift by a period.
Node& AddWaves(Node& sea, const Kit& kit, float y, const Color& tint) {
    const Vec2 tile = kit.Picture("wave").Size();
    auto& waves = sea.AddChild("Waves").Center({2 * tile.x, tile.y}, {0, y});
    for (const Vec2 end : {Anchor::Left, Anchor::Right}) {
        // Each tile is two units wider than half the node, so the pair overlaps in the middle and
        // no gap shows at the seam.
        kit.AddPicture(waves.AddChild("Tile").Pin(end, tile + Vec2(2, 0)), "wave", ImageFit::Stretch, tint);
    }
    return waves;
}

GameCutscene& BuildVoyage(Node& parent, const Kit& kit) {
    constexpr Seconds Length = 3.2s;
    constexpr Seconds Fade = 0.3s;

    auto& node = AddScreenNode(parent, "Voyage");
    node.Add<Panel>(PanelShape{.Fill = Theme::Sea, .BottomFill = Theme::Parchment});
    auto& group = node.Add<CanvasGroup>();
    auto& sea = node.AddChild("Sea").PinBottom(1400);
    auto& cloud = sea.AddChild("Cloud").Center({570, 150}, {0, 650});
    kit.AddPicture(cloud, "cloud");
    auto& far = AddWaves(sea, kit, -130, Theme::Mist);
    // Added between the far and the middle waves, because later siblings are drawn over earlier
    // ones: the ferry hides the far row and is itself partly hidden by the two nearer rows.
    auto& ferry = sea.AddChild("Ferry").Center({680, 340}, {0, 40});
    kit.AddPicture(ferry, "ferry");
    auto& middle = AddWaves(sea, kit, -270, Theme::White);
    auto& near = AddWaves(sea, kit, -500, Theme::Mist);

    // All tracks share the 3.2 s length. The group fades in until 0.3 s, holds, and fades out from
    // 2.9 s. The ferry goes 1040 units to the right while the waves drift left by 180, 500 and 800
    // units from far to near, which gives the sea its depth.
    auto& player = node.Add<ClipPlayer>(Clip{
        {{{0s, 0}, {Fade, 1}, {Length - Fade, 1}, {Length, 0}}, [&group](float alpha) { group.SetAlpha(alpha); }},
        Drive(ferry.AnchoredPosition.x, {{0s, -520}, {Length, 520}}),
        Drive(ferry.Rotation, {{0s, 2}, {Length / 2, -2, Ease::InOutSine}, {Length, 2, Ease::InOutSine}}),
        Drive(cloud.AnchoredPosition.x, {{0s, 260}, {Length, 80}}),
        Drive(far.AnchoredPosition.x, {{0s, 90}, {Length, -90}}),
        Drive(middle.AnchoredPosition.x, {{0s, 300}, {Length, -200}}),
        Drive(near.AnchoredPosition.x, {{0s, 400}, {Length, -400}}),
    });
    return node.Add<AnimationCutscene>(CutsceneSettings{.Name = "voyage"}, player);
}

} // namespace

AnimationConfig MakeAnimationConfig(const Kit& kit) {
    const auto raven = [&kit](Node& node) -> GameAnimation& {
        return node.Add<SkeletalGameAnimation>(node.Add<SkeletonAnimation>(AddRaven(node, kit)), "fly");
    };
    return AnimationConfig({Flipbook(kit, "confetti", 8, 1s), Flipbook(kit, "lightning", 4, 0.6s), {"raven", raven}});
}

CutsceneConfig MakeCutsceneConfig(const Kit& kit) {
    return CutsceneConfig({kit.Bind(BuildFlight), kit.Bind(BuildVoyage)});
}

} // namespace Game
