/*
 * Supplies the building blocks of the templates: pictures, localized words, buttons, cards and the
 * motions of screens. Kit's methods draw on the catalogue and locales it refers to, while the free
 * functions need only a node and the theme. Most of them add components to a node that the caller
 * has placed, and return the part that the caller goes on to fill or wire.
 */
#include "templates/Kit.h"

#include "engine/assets/ContentCatalogue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Panel.h"
#include "shell/screens/ScreenAnimation.h"

namespace Game {

using namespace Engine;

namespace {

constexpr Seconds ScreenMotionTime = 0.3s;

// Callers place the node with a height of 0, because the fit to content sets the real one from the
// column's children.
Node& MakeCard(Node& node) {
    node.Add<Panel>(Theme::Card);
    node.Add<VerticalLayout>(LayoutOptions{.Padding = Insets::All(Theme::Padding), .Spacing = Theme::Gap});
    return node.FitToContent(Fit::Height);
}

} // namespace

Sprite Kit::Picture(std::string_view key) const {
    return _catalogue.LoadSpriteOrNone(key);
}

Image& Kit::AddPicture(Node& node, std::string_view key, ImageFit fit, const Color& tint) const {
    return node.Add<Image>(Picture(key), fit, tint);
}

Text& Kit::AddWords(Node& node, std::string entry, const TextStyle& style, const Color& color) const {
    auto& text = node.Add<Text>(style, color);
    // The component sits beside the Text that it is given, on one node. AddFailureMessage in the
    // curtain's template relies on this to find it.
    node.Add<LocalizedText>(text, _locales, "UI", std::move(entry));
    return text;
}

Button& Kit::AddButton(Node& node, std::string entry, const Theme::Tone& tone) const {
    node.Hint({.Height = Theme::ButtonHeight}).Add<Panel>(tone.Shape());
    AddWords(node.AddChild("Label").Stretch(Insets::Symmetric(Theme::Gap, 0)), std::move(entry), Theme::Label,
             tone.Content);
    return node.Add<Button>();
}

Button& Kit::AddRowButton(Node& node, std::string entry, const Theme::Tone& tone) const {
    auto& button = AddButton(node, std::move(entry), tone);
    node.Hint({.Flexible = 1});
    return button;
}

Button& Kit::AddIconButton(Node& node, std::string_view icon, const Theme::Tone& tone) const {
    // The node's size is left to the caller. On a square of TapSize, 120 units, a radius of 60
    // makes the face a circle, and the icon is 66 units wide.
    node.Add<Panel>(tone.Shape(Theme::TapSize / 2));
    AddPicture(node.AddChild("Icon").Center(Vec2(Theme::TapSize * 0.55f)), icon, ImageFit::Contain, tone.Content);
    return node.Add<Button>();
}

Button& Kit::AddBackButton(Node& screen) const {
    auto& node = screen.AddChild("back").Pin(Anchor::TopLeft, Vec2(Theme::TapSize), {Theme::Margin, -Theme::Margin});
    return AddIconButton(node, "icon_back");
}

Node& AddScreenNode(Node& parent, std::string name) {
    auto& screen = parent.AddChild(std::move(name));
    screen.Add<Blocker>();
    return screen;
}

Text& AddChoiceFace(Node& node, const Theme::Tone& tone, float sidePadding) {
    node.Add<Panel>(tone.Shape());
    // The label is laid out rather than stretched as in AddButton, so its size plus this padding
    // can set the size of the button.
    node.Add<OverlayLayout>(Insets::Symmetric(sidePadding, Theme::SmallGap));
    return node.AddChild("Label").Add<Text>(Theme::Label, tone.Content);
}

void AddRule(Node& column) {
    column.AddChild("Rule").Hint({.Height = Theme::RuleWidth}).Add<Panel>(Theme::Gold);
}

SideBySide AddSideBySide(Node& row, std::string start, std::string end) {
    row.Add<HorizontalLayout>(LayoutOptions{.Spacing = Theme::SmallGap / 2, .Squeeze = true});
    auto& first = row.AddChild(std::move(start));
    // The flexible gap takes the spare width and pushes the second node to the far end. With
    // spacing of 10 on both sides of it, the two stay SmallGap, 20 units, apart even when the gap
    // has no width.
    row.AddChild("Gap").Hint({.Flexible = 1});
    return {first, row.AddChild(std::move(end))};
}

void AddFootShade(Node& picture, float height) {
    // Both ends of the gradient are the same colour, so only its opacity changes on the way down.
    picture.AddChild("Shade").PinBottom(height).Add<Panel>(
        PanelShape{.Fill = Theme::Night.WithAlpha(0), .BottomFill = Theme::Night});
}

ScreenAnimation& AddScreenFade(Node& screen) {
    return screen.Add<FadeScreenAnimation>(screen.Add<CanvasGroup>(),
                                           ScreenTiming{ScreenMotionTime, Ease::OutQuad, Ease::InQuad});
}

Node& AddBottomCard(Node& screen, std::string name) {
    return MakeCard(screen.AddChild(std::move(name)).Pin(Anchor::Bottom, {Theme::ColumnWidth, 0}, {0, Theme::Margin}));
}

Dialog AddDialog(Node& screen) {
    // The scrim is made before the card so that it lies behind it.
    screen.AddChild("Scrim").Add<Panel>(Theme::Scrim);

    auto& card = MakeCard(screen.AddChild("Card").Center({Theme::ColumnWidth - 2 * Theme::Margin, 0}));
    auto& pop = screen.Add<ScaleScreenAnimation>(card, ScreenTiming{ScreenMotionTime, Ease::OutBack, Ease::InCubic});
    // The fade acts on the whole screen, scrim included, and the pop on the card alone. The
    // sequence refers to both by pointer; they are components of this same screen node.
    return {card, screen.Add<SequenceScreenAnimation>(std::vector<ScreenAnimation*>{&AddScreenFade(screen), &pop})};
}

} // namespace Game
