#include "templates/CurtainTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "templates/Kit.h"

using namespace Engine;

namespace Game {
namespace {

void AddTitle(Node& curtain, const Kit& kit) {
    kit.AddPicture(curtain.AddChild("Crest").Pin(Anchor::Top, {280, 280}, {0, -110}), "crest");
    curtain.AddChild("Name").PinTop(170, {.Top = 400}).Add<Text>(Theme::Display, Theme::Parchment, "Corvantis");
    kit.AddWords(curtain.AddChild("Tagline").PinTop(70, {.Top = 565}), "tagline", Theme::Centered(Theme::Prose),
                 Theme::Gold);
}

Panel& AddLoaderBar(Node& loader) {
    constexpr float Rim = 6;
    const float radius = loader.Size().y / 2;
    loader.Add<Panel>(Theme::Overlay.Shape(radius));
    auto& bar = loader.AddChild("Bar").Stretch(Insets::All(Rim)).Add<Panel>(Theme::Gold, radius - Rim);
    bar.SetFillAmount(0);
    return bar;
}

Button& AddFailure(Node& failure, const Kit& kit) {
    failure.FitToContent(Fit::Height).Add<Panel>(Theme::Card);
    failure.Add<VerticalLayout>(LayoutOptions{.Padding = Insets::All(Theme::Padding), .Spacing = Theme::Gap});
    kit.AddWords(failure.AddChild("Message"), "start_failed", Theme::Centered(Theme::Prose), Theme::Ink);
    return kit.AddButton(failure.AddChild("retry"), "retry");
}

} // namespace

Curtain& BuildCurtain(Node& parent, const Kit& kit) {
    auto& root = AddScreenNode(parent, "Curtain").ClipChildren();
    auto& background = root.AddChild("Background");
    kit.AddPicture(background, "curtain", ImageFit::Cover);
    AddTitle(root, kit);

    auto& loader = root.AddChild("Loader").Pin(Anchor::Bottom, {640, 36}, {0, 160});
    auto& failure = root.AddChild("Failure").Pin(Anchor::Bottom, {Theme::ColumnWidth, 0}, {0, 2 * Theme::Margin});
    return root.Add<Curtain>(Curtain::Parts{.Group = root.Add<CanvasGroup>(),
                                            .Background = background,
                                            .LoaderObject = loader,
                                            .Loader = AddLoaderBar(loader),
                                            .Failure = failure,
                                            .RetryButton = AddFailure(failure, kit)});
}

} // namespace Game
