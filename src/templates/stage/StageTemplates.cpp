/*
 * Builds the layers of the stage: the background, the two characters with the floor before them,
 * and the board for animations and cutscenes. Images are made without a picture here and are
 * handed to the views together with the catalogue. The order in which nodes are added matters,
 * since later siblings cover earlier ones.
 */
#include "templates/stage/StageTemplates.h"

#include "engine/ui/BlurEffect.h"
#include "engine/ui/Panel.h"
#include "templates/Kit.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float BlurRadius = 12;
constexpr Vec2 PortraitSize{880, 1320};
/// Portraits stand on a dark floor, which lifts their faces above the story panel and hides their cut edge.
constexpr float FloorShare = 0.19f;
constexpr float FloorFade = 260;

Image& AddPortrait(Node& stage, std::string name) {
    return stage.AddChild(std::move(name)).Pin(Anchor::Bottom, PortraitSize).Add<Image>();
}

} // namespace

BackgroundView& BuildBackgroundView(Node& parent, const Kit& kit) {
    parent.AddChild("Backdrop").Add<Panel>(Theme::Backdrop);
    // The negative inset makes the picture wider than its parent by KickDistance on either side,
    // so a sideways shift of up to that distance does not uncover the backdrop.
    auto& view = parent.AddChild("Background").Stretch(Insets::Symmetric(-BackgroundView::KickDistance, 0));
    return view.Add<BackgroundView>(BackgroundView::Parts{view.Add<Image>(Sprite(), ImageFit::Cover),
                                                          view.Add<BlurEffect>(BlurRadius), kit.Catalogue()});
}

CharacterView& BuildCharacterView(Node& parent, const Kit& kit) {
    auto& stage = parent.AddChild("Characters");
    // Raises the bottom edge of the stage to the top of the floor; on a parent 1000 units high,
    // that is 190 units up.
    stage.AnchorMin.y = FloorShare;
    const CharacterView::Parts parts{AddPortrait(stage, "Left"), AddPortrait(stage, "Right"), kit.Catalogue()};
    // Reaches two units above the shared edge, so that no line of background shows between stage
    // and floor.
    auto& floor = parent.AddChild("Floor").Stretch({.Top = -2});
    floor.AnchorMax.y = FloorShare;
    floor.Add<Panel>(Theme::Night);
    // Added after the portraits to lie over them, and clear at its top but as dark as the floor at
    // its bottom, so the two merge.
    stage.AddChild("Shade").PinBottom(FloorFade).Add<Panel>(
        PanelShape{.Fill = Theme::Night.WithAlpha(0), .BottomFill = Theme::Night});
    return stage.Add<CharacterView>(parts);
}

BoardConfig BuildBoard(Node& parent, const Kit& kit) {
    auto& animations = parent.AddChild("Animations");
    auto& cutscenes = parent.AddChild("Cutscenes");
    auto& skip =
        cutscenes.AddChild("skip").Pin(Anchor::BottomRight, Vec2(Theme::TapSize), {-Theme::Margin, Theme::Margin});
    return {animations, cutscenes, kit.AddIconButton(skip, "icon_skip")};
}

} // namespace Game
