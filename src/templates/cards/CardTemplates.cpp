/*
 * Builds the two card screens, one for hiring and one for choosing, from a common layout: a
 * carousel of pictures above a sheet with a name, scrolling details, a price and a select button.
 * AddCardParts makes that layout and returns references to its pieces, which each screen component
 * then receives. The hire screen also puts score bars into the details. The pictures and the sheet
 * share the same two measures, so their common edge holds at any screen height.
 */
#include "templates/cards/CardTemplates.h"

#include "engine/ui/Carousel.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "play/hud/SteppedBar.h"
#include "templates/Kit.h"
#include "templates/hud/WalletTemplate.h"

namespace Game {

using namespace Engine;

namespace {

/// The sheet of texts reaches up a fixed way and a share of the screen's height. The pictures have the rest.
constexpr float SheetBase = 460;
constexpr float SheetShare = 0.3f;
constexpr float DotsHeight = 76;
/// Two lines of a title at its smallest, above its rule.
constexpr float NameHeight = 156;
// The rule's top is 16 units above the bottom of the name area, so the words end 12 units above
// it. They get 156 - 20 - 28 = 108 units, enough for two lines of 44 at a line height of 1.15,
// about 101.
constexpr float NameRuleRoom = 28;
// The footer's padding takes one gap above and one below, which leaves exactly a button's height
// in between.
constexpr float FooterHeight = Theme::ButtonHeight + 2 * Theme::Gap;
constexpr float PictureWidth = 840;
constexpr int ScoreSteps = 5;

// The template for one carousel card. It returns the Image, so whoever makes the card can replace
// the picture that it starts with.
Image& BuildPicture(Node& parent, const Kit& kit) {
    auto& card = parent.AddChild("Card");
    card.Add<Panel>(Theme::Card);
    auto& picture = kit.AddPicture(card, "curtain", ImageFit::Cover);
    picture.SetCornerRadius(Theme::CardRadius);
    // The rim is a child with a clear fill, so its border lies over the edge of the picture
    // without hiding the rest.
    card.AddChild("Rim").Add<Panel>(
        PanelShape{.Fill = Colors::Clear, .CornerRadius = Theme::CardRadius, .Border = {6, Theme::Parchment}});
    return picture;
}

/// The screen hides the dots that it has no card for.
std::vector<Toggle*> AddPageDots(Node& row) {
    constexpr int MaxPages = 8;
    constexpr Vec2 DotSize{96, 14};

    row.Add<HorizontalLayout>(LayoutOptions{.Alignment = Anchor::Center});
    row.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int page = 0; page < MaxPages; ++page) {
        // The tap target is far larger than the dot drawn in it. Eight targets take 960 units, and
        // dots 96 wide leave 24 between neighbours.
        auto& target = row.AddChild("Page").Hint({.Width = Theme::TapSize, .Height = Theme::TapSize});
        auto& dot = target.AddChild("Dot").Center(DotSize);
        dot.Add<Panel>(Theme::Mist.WithAlpha(0.3f), DotSize.y / 2);
        auto& light = dot.AddChild("Light");
        light.Add<Panel>(Theme::Gold, DotSize.y / 2);
        // The toggle gets the gold light, not the dim dot beneath it, which stays visible as the
        // unlit state.
        toggles.push_back(&target.Add<Toggle>(&light));
    }
    return toggles;
}

Carousel& AddPictures(Node& screen) {
    auto& pictures =
        screen.AddChild("Pictures").Stretch({.Top = Theme::HeaderHeight - Theme::SmallGap, .Bottom = SheetBase});
    // The lower edge moves to a share of the height, with SheetBase still added above it. On a
    // screen 2000 high it lies at 600 + 460 = 1060, where the sheet ends. Change it together with
    // AddSheet.
    pictures.AnchorMin.y = SheetShare;
    // The bottom inset keeps the cards clear of the row of dots, which has the same height.
    auto& carousel =
        pictures.Add<Carousel>(CarouselOptions{.PanelInsets = {.Top = Theme::SmallGap, .Bottom = DotsHeight},
                                               .MaxPanelWidth = PictureWidth,
                                               .SideScale = 0.9f});
    carousel.SetPageToggles(AddPageDots(pictures.AddChild("Pages").PinBottom(DotsHeight)));
    return carousel;
}

Node& AddSheet(Node& screen) {
    auto& sheet = screen.AddChild("Sheet").Pin(Anchor::Bottom, {Theme::ColumnWidth, SheetBase - Theme::Margin},
                                               {0, Theme::Margin});
    // Only the upper anchor moves, so the share is added to the fixed height. The top edge is at
    // 40 + 420 plus 0.3 of the screen, the lower edge of the pictures.
    sheet.AnchorMax.y = SheetShare;
    sheet.Add<Panel>(Theme::Card);
    return sheet;
}

Text& AddName(Node& sheet) {
    auto& name = sheet.AddChild("Name").PinTop(NameHeight, Insets::Symmetric(Theme::Padding, 0));
    name.AddChild("Rule").Pin(Anchor::Bottom, {160, 6}, {0, 10}).Add<Panel>(Theme::Gold, 3);
    return name.AddChild("Words")
        .Stretch({.Top = Theme::SmallGap, .Bottom = NameRuleRoom})
        .Add<Text>(Theme::Title, Theme::Ink);
}

ScrollView& AddDetails(Node& sheet) {
    // The viewport fills what the name and footer leave: 0.3 of the screen's height plus 68 units,
    // or 668 on a screen 2000 high. Longer details scroll.
    auto& viewport = sheet.AddChild("Details").Stretch({Theme::SmallGap, NameHeight, Theme::SmallGap, FooterHeight});
    auto& column = viewport.AddChild("Column").PinTop(0).FitToContent(Fit::Height);
    // The side padding of 36 and the viewport's inset of 20 add up to Theme::Padding, which lines
    // the details up with the name.
    column.Add<VerticalLayout>(
        LayoutOptions{.Padding = Insets::Symmetric(Theme::Padding - Theme::SmallGap, Theme::SmallGap)});
    return viewport.Add<ScrollView>(column, ScrollOptions{.Indicator = Theme::Slate.WithAlpha(0.5f)});
}

Node& AddFooter(Node& sheet) {
    auto& footer = sheet.AddChild("Footer").PinBottom(FooterHeight, Insets::Symmetric(Theme::Gap, 0));
    // The hint keeps the rule out of the row, which would otherwise place it as an item beside the
    // price and the button.
    footer.AddChild("Rule").PinTop(2).Hint({.Ignored = true}).Add<Panel>(Theme::Sand);
    footer.Add<HorizontalLayout>(LayoutOptions{.Padding = Insets::Symmetric(0, Theme::Gap), .Spacing = Theme::Gap});
    return footer;
}

Text& AddPrice(Node& footer) {
    constexpr TextStyle Style = [] {
        auto style = Theme::Aligned(Theme::Title, HorizontalAlignment::Left);
        style.Size = Theme::Prose.Size;
        style.MinSize = Theme::Label.MinSize;
        return style;
    }();
    auto& price = footer.AddChild("Price").Hint({.Flexible = 1});
    // The footer is already inset by 32, so 24 more puts the price at 56, in line with the texts
    // above.
    return price.AddChild("Label").Stretch({.Left = Theme::Padding - Theme::Gap}).Add<Text>(Style, Theme::Ink);
}

CardScreenParts AddCardParts(Node& screen, const Kit& kit, std::string selectEntry) {
    screen.Add<Panel>(Theme::Backdrop);
    auto& carousel = AddPictures(screen);
    auto& sheet = AddSheet(screen);
    auto& details = AddDetails(sheet);
    auto& footer = AddFooter(sheet);
    AddWallet(screen, kit);
    // Braced initializers run in the order written, so the nodes below are created in that order
    // too. The description becomes the first child of the details column, which BuildHireScreen
    // has to allow for.
    return {.Screen = {&AddScreenFade(screen), &kit.AddBackButton(screen)},
            .ScrollSnap = carousel,
            .PanelPrefab = kit.Bind(BuildPicture),
            .NameText = AddName(sheet),
            .Details = details,
            .DescriptionText = details.Content().AddChild("Description").Add<Text>(Theme::Body, Theme::Ink),
            .PriceText = AddPrice(footer),
            .SelectButton = kit.AddRowButton(footer.AddChild("select"), std::move(selectEntry))};
}

/// A bar of value n lights n - 1 of its items, so the first step is not one of them, and is always lit.
SteppedBar& BuildScoreBar(Node& parent) {
    constexpr float LabelWidth = 260;
    constexpr float StepHeight = 26;

    auto& row = parent.AddChild("Score").Hint({.Height = 58});
    row.Add<HorizontalLayout>(LayoutOptions{.Spacing = 12, .Alignment = Anchor::Left});
    auto& label = row.AddChild("Label")
                      .Hint({.Width = LabelWidth})
                      .Add<Text>(Theme::Aligned(Theme::Label, HorizontalAlignment::Left), Theme::Slate);

    std::vector<Node*> items;
    for (int index = 0; index < ScoreSteps; ++index) {
        auto& step = row.AddChild("Step").Hint({.Height = StepHeight, .Flexible = 1});
        step.Add<Panel>(Theme::Sand, StepHeight / 2);
        auto& light = step.AddChild("Light");
        light.Add<Panel>(Theme::Teal, StepHeight / 2);
        // Five steps give four items. A value of 3 lights two of them, which together with the
        // first shows three lit steps.
        if (index > 0) items.push_back(&light);
    }
    return row.Add<SteppedBar>(SteppedBar::Parts{.Items = std::move(items), .Label = &label});
}

} // namespace

HireScreen& BuildHireScreen(Node& parent, const Kit& kit) {
    auto& screen = AddScreenNode(parent, "HireScreen");
    const auto cards = AddCardParts(screen, kit, "hire");

    auto& scores = cards.Details.Content().AddChild("Scores");
    scores.Add<VerticalLayout>(LayoutOptions{.Padding = {.Bottom = Theme::SmallGap}});
    // AddCardParts has already put the description into the column, so it is moved behind the
    // scores to appear below them.
    cards.DescriptionText.Owner().SetAsLastSibling();
    // BuildScoreBar takes no kit and so serves as a template directly, without Kit::Bind.
    return screen.Add<HireScreen>(
        HireScreen::Parts{.Cards = cards, .StarredEntryPrefab = BuildScoreBar, .StarredParent = scores});
}

// Differs from the hire screen in the words on the button and in having no scores.
InfoScreen& BuildInfoScreen(Node& parent, const Kit& kit) {
    auto& screen = AddScreenNode(parent, "InfoScreen");
    return screen.Add<InfoScreen>(AddCardParts(screen, kit, "choose"));
}

} // namespace Game
