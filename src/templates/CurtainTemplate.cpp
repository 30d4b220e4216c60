/*
 * Builds the curtain: a title picture, a loader bar and a failure card with a retry button, all
 * under one clipped root. Nodes are made and placed first, then the components that the Curtain
 * works with are gathered into its Parts. AddTitlePicture stands apart so that other templates can
 * use the same picture and name.
 */
#include "templates/CurtainTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Panel.h"
#include "templates/Kit.h"

namespace Game {

using namespace Engine;

namespace {

Panel& AddLoaderBar(Node& loader) {
    constexpr float Rim = 6;
    // The loader must have its size by now. At a height of 36 the radius is 18; the bar inside the
    // rim is 24 high with radius 12, so both have round ends.
    const float radius = loader.Size().y / 2;
    loader.Add<Panel>(Theme::Overlay.Shape(radius));
    auto& bar = loader.AddChild("Bar").Stretch(Insets::All(Rim)).Add<Panel>(Theme::Gold, radius - Rim);
    bar.SetFillAmount(0);
    return bar;
}

/// On one line, under the name.
constexpr TextStyle TaglineStyle = [] {
    auto style = Theme::Centered(Theme::Prose);
    // Lets the tagline shrink from 48 to 30 to fit its line.
    style.MinSize = 30;
    return style;
}();

LocalizedText& AddFailureMessage(Node& failure, const Kit& kit) {
    auto& message = failure.AddChild("Message");
    kit.AddWords(message, "start_failed", Theme::Centered(Theme::Prose), Theme::Ink);
    // AddWords returns the Text, but puts a LocalizedText on the same node, so this lookup finds
    // one.
    return *message.Find<LocalizedText>();
}

} // namespace

Node& AddTitlePicture(Node& screen, const Kit& kit) {
    auto& picture = screen.AddChild("Background");
    kit.AddPicture(picture, "curtain", ImageFit::Cover);
    // The crest spans 110 to 390 units below the top edge, and the name begins where it ends.
    kit.AddPicture(screen.AddChild("Crest").Pin(Anchor::Top, {280, 280}, {0, -110}), "crest");
    screen.AddChild("Name").PinTop(190, {.Top = 390}).Add<Text>(Theme::Display, Theme::Parchment, "Corvantis");
    kit.AddWords(screen.AddChild("Tagline").PinTop(70, {.Left = Theme::Margin, .Top = 565, .Right = Theme::Margin}),
                 "tagline", TaglineStyle, Theme::Gold);
    return picture;
}

Curtain& BuildCurtain(Node& parent, const Kit& kit) {
    auto& root = AddScreenNode(parent, "Curtain").ClipChildren();
    auto& background = AddTitlePicture(root, kit);
    auto& loader = root.AddChild("Loader").Pin(Anchor::Bottom, {640, 36}, {0, 160});
    auto& failure = AddBottomCard(root, "Failure");
    return root.Add<Curtain>(Curtain::Parts{.Group = root.Add<CanvasGroup>(),
                                            .Background = background,
                                            .LoaderObject = loader,
                                            .Loader = AddLoaderBar(loader),
                                            .Failure = failure,
                                            .FailureMessage = AddFailureMessage(failure, kit),
                                            .RetryButton = kit.AddButton(failure.AddChild("retry"), "retry")});
}

} // namespace Game
