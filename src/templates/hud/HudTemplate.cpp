/*
 * Builds the story screen: a panel at the bottom with the speaker's plate, the text and the
 * choices, under a header with buttons on the left and counters on the right. The builders create
 * the nodes first and then hand references to them to StorySection and HudScreen. Choice buttons
 * are not created along with the screen; StorySection gets their builder, bound to the kit, and
 * the node to put them in. The speaker's plate, the notice and each new choice start inactive.
 */
#include "templates/hud/HudTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Typewriter.h"
#include "play/hud/ChoiceButton.h"
#include "play/hud/HudRatingFeature.h"
#include "play/hud/StoryScroller.h"
#include "templates/Kit.h"
#include "templates/hud/WalletTemplate.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float PlateHeight = 88;
/// Keeps a name of two lines off the plate's border.
constexpr float PlateInset = 8;
constexpr float ChoiceIconSize = 60;

/// A choice that leads to a passage with one of the tags says so with an icon.
struct MarkedChoice {
    std::vector<std::string> Tags;
    // A view, so it must point at text that outlives the choice, as the string literals below do.
    std::string_view Icon;
    Theme::Tone Tone = Theme::Dark;
};

Node& AddChoiceLayout(Node& button, const Theme::Tone& tone, float sidePadding) {
    auto& layout = button.AddChild("Layout").Hint({.MinHeight = Theme::TapSize});
    AddChoiceFace(layout, tone, sidePadding);
    return layout;
}

// Pairs a condition on the passage's tags with the layout that belongs to it. The icon is ignored
// by the layout, so the side padding has to make room for it: a Gap before the icon, 60 units for
// the icon and a SmallGap after it.
ChoiceButton::ConditionLayout AddMarkedLayout(Node& button, const Kit& kit, const MarkedChoice& choice) {
    auto& layout = AddChoiceLayout(button, choice.Tone, ChoiceIconSize + Theme::Gap + Theme::SmallGap);
    auto& icon =
        layout.AddChild("Icon").Hint({.Ignored = true}).Pin(Anchor::Left, Vec2(ChoiceIconSize), {Theme::Gap, 0});
    // A gold icon would be lost on a gold fill, so that tone gets an ink one.
    kit.AddPicture(icon, choice.Icon, ImageFit::Contain, choice.Tone.Fill == Theme::Gold ? Theme::Ink : Theme::Gold);
    return {std::make_shared<ChoiceButton::StoryLinkCondition::AnyTag>(choice.Tags), &layout};
}

ChoiceButton& BuildChoiceButton(Node& parent, const Kit& kit) {
    auto& root = parent.AddChild("Choice");
    root.SetActive(false);
    // The gap above is part of the choice, which is why the column of choices sets no spacing of
    // its own.
    root.Add<OverlayLayout>(Insets{.Top = Theme::SmallGap});

    auto& button = root.AddChild("choice").Hint({.MinHeight = Theme::TapSize});
    button.Add<OverlayLayout>();
    button.Add<CanvasGroup>();
    ChoiceButton::Parts parts{.SelectButton = button.Add<Button>(ButtonLook{.DisabledTint = Theme::White}),
                              .DefaultLayout = AddChoiceLayout(button, Theme::Primary, Theme::Gap)};
    // Each entry adds one more layout to the same button, next to the default one. The entry for
    // "hire" and "info" shares one icon between two tags, and the ending alone departs from the
    // dark tone that MarkedChoice sets by default.
    for (const auto& choice : {MarkedChoice{{"order"}, "icon_scroll"},
                               {{"speech"}, "icon_speech"},
                               {{"tweet"}, "icon_phone"},
                               {{"hire", "info"}, "icon_cards"},
                               {{"ending"}, "icon_star", Theme::Accent}}) {
        parts.Views.push_back(AddMarkedLayout(button, kit, choice));
    }
    return root.Add<ChoiceButton>(std::move(parts));
}

Text& AddNamePlate(Node& panel) {
    // The plate grows with the name up to the panel's width; a longer name shrinks, then takes two lines.
    auto& plate = panel.AddChild("Speaker").Hint({.MaxWidth = Theme::ColumnWidth - 2 * Theme::Margin, .Ignored = true});
    // The offset raises the plate by 0.6 × 88 = 52.8 units, so a plate of the least height stands
    // a little more than half above the panel's top edge. It stays inactive until there is a
    // speaker to show.
    plate.Pin(Anchor::TopLeft, {PlateHeight, PlateHeight}, {Theme::Margin, PlateHeight * 0.6f}).SetActive(false);
    plate.ClipChildren().Add<Panel>(
        PanelShape{.Fill = Theme::Ink, .CornerRadius = Theme::ControlRadius, .Border = {3, Theme::Gold}});
    plate.Add<HorizontalLayout>(
        LayoutOptions{.Padding = Insets::Symmetric(Theme::Margin, PlateInset), .Squeeze = true});

    TextStyle style = Theme::Prose;
    style.Face.Weight = FontWeight::Bold;
    // The lower limit for shrinking is borrowed from the labels; the rest of the style is that of
    // the story's text.
    style.MinSize = Theme::Label.MinSize;
    style.Vertical = VerticalAlignment::Middle;
    style.LineHeight = 1.1f;
    style.ShrinkBeforeWrapping = true;
    return plate.AddChild("Name").Add<Text>(style, Theme::Gold);
}

// The content is pinned to the bottom of the viewport, and the panel to the bottom of the content,
// so a longer text makes the panel grow upwards.
StorySection& AddStorySection(Node& screen, const Kit& kit) {
    auto& viewport = screen.AddChild("Story").Stretch({.Top = Theme::HeaderHeight});
    auto& content = viewport.AddChild("Content").Pin(Anchor::Bottom, {Theme::ColumnWidth, 0});
    auto& panel = content.AddChild("Floor").Stretch({.Bottom = Theme::Margin}).AddChild("Panel").PinBottom(0);
    panel.Add<Panel>(Theme::Card);

    auto& text = panel.AddChild("Text").Add<Text>(Theme::Prose, Theme::Ink);
    auto& typing = panel.Add<Typewriter>(text, Theme::CharactersPerSecond);
    auto& choices = panel.AddChild("Choices");
    choices.Add<VerticalLayout>(LayoutOptions{.Padding = {.Top = Theme::SmallGap / 2}});
    // The plate is a child of the panel but is ignored by its layout, so it takes no room in the
    // column of text and choices.
    auto& name = AddNamePlate(panel);
    // AddNamePlate returns the text, whose owner is the "Name" node, and the plate is that node's
    // parent. A node put between the two would make this pick the wrong one.
    auto& plate = *name.Owner().Parent();

    viewport.Add<StoryScroller>(
        StoryScroller::Parts{viewport.Add<ScrollView>(content, ScrollOptions{.Indicator = Theme::Gold}), panel, typing,
                             Theme::Margin + PlateHeight});
    const Insets padding{Theme::Padding, Theme::Padding, Theme::Padding, Theme::Margin};
    // A braced list is evaluated in the order it is written, so the tap area and the column layout
    // are on the panel before StorySection is added. The speaker's layout is looked up on the
    // plate and dereferenced at once, so AddNamePlate has to have added it.
    return panel.Add<StorySection>(StorySection::Parts{
        .Speaker = plate,
        .SpeakerText = name,
        .SpeakerTextEffect = plate.Add<Typewriter>(name, Theme::CharactersPerSecond),
        .Background = panel.Add<TapArea>(),
        .CurrentText = text,
        .CurrentTextEffect = typing,
        .ChoiceButtonPrefab = kit.Bind(BuildChoiceButton),
        .ChoiceButtonParent = choices,
        .MainLayoutGroup = panel.Add<VerticalLayout>(LayoutOptions{.Padding = padding}),
        .SpeakerLayoutGroup = *plate.Find<HorizontalLayout>(),
    });
}

// Takes place 2 in the header, to the left of the wallet's two counters.
void AddRating(Node& screen, const Kit& kit) {
    const auto [icon, amount] = AddCounter(screen, kit, "icon_rating_mid", 2);
    auto& binder = amount.Owner().Add<NumberStoryVariableBind>("$rating", "{0:0}%");
    // The binder keeps the subscription that feeds the text. The lambda refers to the text
    // component itself and not to the local pair, since Counter holds references; text and binder
    // sit on the same node.
    binder.Keep(
        binder.OnValueToStringChanged().Subscribe([&amount](const std::string& text) { amount.SetContent(text); }));
    // The counter is created with the middle icon; the feature receives that image together with
    // the pictures to choose from.
    amount.Owner().Add<HudRatingFeature>(HudRatingFeature::Parts{
        .Icon = icon,
        .RatingBinder = binder,
        .PercentageDictionary = {{35, kit.Picture("icon_rating_low")},
                                 {65, kit.Picture("icon_rating_mid")},
                                 {100, kit.Picture("icon_rating_high")}},
    });
}

// Places count from the left: place 0 starts at the margin, and place 1 a TapSize and a SmallGap
// further on. The name serves twice, as the node's name and in the picture's key, so "menu" needs
// a picture called "icon_menu".
Button& AddHeaderButton(Node& screen, const Kit& kit, const std::string& name, float place) {
    const Vec2 offset{Theme::Margin + place * (Theme::TapSize + Theme::SmallGap), -Theme::Margin};
    return kit.AddIconButton(screen.AddChild(name).Pin(Anchor::TopLeft, Vec2(Theme::TapSize), offset), "icon_" + name);
}

// Has a fixed width and a height of 0, which is then fitted to the words, so a longer translation
// makes a taller card.
Node& AddUnplayableNotice(Node& screen, const Kit& kit) {
    auto& notice = screen.AddChild("Unplayable").Center({Theme::ColumnWidth - 2 * Theme::Margin, 0});
    notice.Add<Panel>(Theme::Card);
    notice.Add<VerticalLayout>(LayoutOptions{.Padding = Insets::All(Theme::Padding)});
    notice.FitToContent(Fit::Height).SetActive(false);
    kit.AddWords(notice.AddChild("Words"), "part_unplayable", Theme::Centered(Theme::Prose), Theme::Ink);
    return notice;
}

} // namespace

// The two header buttons are created inside the braces, and so after the section, the notice and
// the counters. The restart button is passed as a pointer, the other parts as references.
HudScreen& BuildHudScreen(Node& parent, const Kit& kit) {
    auto& screen = AddScreenNode(parent, "Hud");
    auto& section = AddStorySection(screen, kit);
    auto& notice = AddUnplayableNotice(screen, kit);
    AddRating(screen, kit);
    AddWallet(screen, kit);
    return screen.Add<HudScreen>(HudScreen::Parts{.StorySection = section,
                                                  .RestartButton = &AddHeaderButton(screen, kit, "restart", 1),
                                                  .MainMenuButton = AddHeaderButton(screen, kit, "menu", 0),
                                                  .UnplayableNotice = notice});
}

} // namespace Game
