/*
 * Builds the screen on which a character is chosen: a carousel of figures above a sheet with the
 * genders, a row of portrait frames and the button that confirms. The carousel and the row start
 * empty, and the screen's component receives the builders of a figure and of a frame as prefabs.
 * Constants hold the two halves together, because the stage for the figures ends where the height
 * of the sheet says it begins. The arrows act on the carousel directly, while the toggles and the
 * confirming button are passed to the component.
 */
#include "templates/selector/CharacterSelectorTemplate.h"

#include "engine/ui/Carousel.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "templates/Kit.h"
#include "templates/hud/WalletTemplate.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float TitleHeight = 110;
constexpr float FrameSize = 200;
// Leaves a Gap above and below the frames within their row.
constexpr float FramesHeight = FrameSize + 2 * Theme::Gap;
// The sum of the sheet's three rows and its padding at top and bottom. It is not measured, so a
// new row or a changed height must be entered here too, or the rows will not fit the sheet.
constexpr float SheetHeight = Theme::TapSize + FramesHeight + Theme::ButtonHeight + 2 * Theme::Gap;
constexpr float FigureWidth = 940;
constexpr float ArchWidth = 720;

/// The figures end at the hips, so they stand right on the sheet.
Image& BuildFigure(Node& parent) {
    auto& figure = parent.AddChild("Character");
    figure.Pivot = Anchor::Bottom;
    return figure.Add<Image>();
}

Frame& BuildFrame(Node& parent, const Kit& kit) {
    constexpr float Radius = 20;

    auto& frame = parent.AddChild("Frame").Hint({.Width = FrameSize, .Height = FrameSize});
    // Six units within the frame on each side, while the highlight belongs to the frame itself.
    auto& portrait = frame.AddChild("Portrait").Stretch(Insets::All(6));
    auto& image = portrait.Add<Image>();
    image.SetCornerRadius(Radius);
    // A child of the portrait, so it covers the picture and not the rim around it.
    auto& veil = portrait.AddChild("Veil");
    veil.Add<Panel>(Theme::Parchment.WithAlpha(0.35f), Radius);
    auto& highlight = frame.AddChild("Highlight");
    kit.AddPicture(highlight, "frame_portrait");
    // The callbacks refer to nodes inside the frame that holds them, not to locals of this
    // function. Highlight and veil are switched independently of each other.
    return frame.Add<Frame>(Frame::Parts{.Portraits = kit.Catalogue(),
                                         .CharacterImage = image,
                                         .Button = frame.Add<Button>(),
                                         .OnActiveChanged = [&highlight](bool active) { highlight.SetActive(active); },
                                         .OnInactiveChanged = [&veil](bool inactive) { veil.SetActive(inactive); }});
}

Carousel& AddFigures(Node& screen) {
    // The upper edge of the sheet is at SheetHeight + Margin; ending 2 units lower lets the
    // figures overlap it, so that no gap shows between them.
    auto& stage = screen.AddChild("Characters")
                      .Stretch({.Top = Theme::HeaderHeight + TitleHeight, .Bottom = SheetHeight + Theme::Margin - 2});
    // Dark hair and clothes would be lost against the backdrop.
    auto& arch = stage.AddChild("Arch").Pin(Anchor::Bottom, {ArchWidth, ArchWidth / 2}, {0, -ArchWidth / 2});
    // Stretches the arch from 360 units below the stage up to its top. The corner radius is 360 as
    // well, so the lower corners curve within the part below the stage, and above it the arch has
    // straight sides and a round top.
    arch.AnchorMax.y = 1;
    arch.Add<Panel>(PanelShape{
        .Fill = Theme::Sea.WithAlpha(0.3f), .BottomFill = Theme::Sea.WithAlpha(0.8f), .CornerRadius = ArchWidth / 2});
    return stage.AddChild("Carousel").Add<Carousel>(CarouselOptions{.MaxPanelWidth = FigureWidth, .Spacing = 160});
}

// The side is 1 for right and -1 for left. Passing the carousel's method as a pointer lets both
// arrows share this code.
Node& AddArrow(Carousel& carousel, const Kit& kit, const std::string& name, float side, void (Carousel::*move)()) {
    // Half the column less half a button, so the arrow's outer edge meets the edge of the column.
    constexpr float Reach = (Theme::ColumnWidth - Theme::TapSize) / 2;
    auto& arrow = carousel.Owner().AddChild(name).Center(Vec2(Theme::TapSize), {side * Reach, 0});
    auto& button = kit.AddIconButton(arrow, "icon_" + name);
    // The button keeps the subscription. The method pointer is copied into the lambda, since the
    // parameter is gone by the time of a click.
    button.Keep(button.Clicked().Subscribe([&carousel, move] { (carousel.*move)(); }));
    return arrow;
}

Node& AddSheet(Node& screen) {
    auto& sheet = screen.AddChild("Sheet").Pin(Anchor::Bottom, {Theme::ColumnWidth, SheetHeight}, {0, Theme::Margin});
    sheet.Add<Panel>(Theme::Card);
    sheet.Add<VerticalLayout>(LayoutOptions{.Padding = Insets::All(Theme::Gap)});
    return sheet;
}

// The group sits on the row, and the toggles are added as its children.
Node& AddGenderRow(Node& sheet) {
    auto& row = sheet.AddChild("Genders").Hint({.Height = Theme::TapSize});
    row.Add<Panel>(Theme::Secondary.Shape());
    row.Add<HorizontalLayout>();
    row.Add<ToggleGroup>();
    return row;
}

Node& AddGenderFace(Node& face, const Kit& kit, const std::string& gender, const Color& color) {
    constexpr float IconSize = 56;
    face.Add<HorizontalLayout>(LayoutOptions{.Spacing = Theme::SmallGap, .Alignment = Anchor::Center});
    kit.AddPicture(face.AddChild("Icon").Hint({.Width = IconSize}), "icon_" + gender, ImageFit::Contain, color);
    kit.AddWords(face.AddChild("Label"), gender, Theme::Label, color);
    return face;
}

// The icon and the label are built twice, in ink for the off state and in parchment on an ink
// panel for the on state, so switching means showing one face or the other. Equal flexible shares
// give both genders the same width.
Toggle& AddGenderToggle(Node& row, const Kit& kit, const std::string& gender) {
    auto& toggle = row.AddChild(gender).Hint({.Flexible = 1});
    auto& off = AddGenderFace(toggle.AddChild("Off"), kit, gender, Theme::Ink);
    auto& on = AddGenderFace(toggle.AddChild("On"), kit, gender, Theme::Parchment);
    on.Add<Panel>(Theme::Ink, Theme::ControlRadius);
    return toggle.Add<Toggle>(&on, &off);
}

LayoutGroup& AddFrameRow(Node& sheet) {
    auto& viewport = sheet.AddChild("Frames").Hint({.Height = FramesHeight});
    // The row starts with no width and grows with its frames; once it is wider than the viewport
    // it can be scrolled sideways.
    auto& row = viewport.AddChild("Row").PinLeft(0).FitToContent(Fit::Width);
    viewport.Add<ScrollView>(row, ScrollOptions{.Horizontal = true, .Vertical = false});
    return row.Add<HorizontalLayout>(LayoutOptions{.Spacing = Theme::Gap, .Alignment = Anchor::Left});
}

} // namespace

CharacterSelectorScreen& BuildCharacterSelectorScreen(Node& parent, const Kit& kit) {
    auto& screen = AddScreenNode(parent, "CharacterSelectorScreen");
    screen.Add<Panel>(Theme::Backdrop);
    AddWallet(screen, kit);
    kit.AddWords(screen.AddChild("Title").PinTop(TitleHeight,
                                                 {Theme::Margin, Theme::HeaderHeight - Theme::SmallGap, Theme::Margin}),
                 "who_are_you", Theme::Title, Theme::Parchment);

    auto& carousel = AddFigures(screen);
    auto& sheet = AddSheet(screen);
    auto& genders = AddGenderRow(sheet);
    // The toggles stand in the order they are added, female on the left, whatever the order of the
    // parts below.
    auto& female = AddGenderToggle(genders, kit, "female");
    auto& male = AddGenderToggle(genders, kit, "male");
    auto& frames = AddFrameRow(sheet);
    // BuildFigure needs nothing but a parent and is passed as it is, whereas BuildFrame has to be
    // bound to the kit. The confirming button is created here, after the other rows, which puts it
    // at the bottom of the sheet.
    return screen.Add<CharacterSelectorScreen>(CharacterSelectorScreen::Parts{
        .Screen = {&AddScreenFade(screen)},
        .ChooseButton = kit.AddButton(sheet.AddChild("choose"), "choose"),
        .NextButton = AddArrow(carousel, kit, "next", 1, &Carousel::GoToNextPanel),
        .PreviousButton = AddArrow(carousel, kit, "previous", -1, &Carousel::GoToPreviousPanel),
        .ScrollSnap = carousel,
        .MaleToggle = male,
        .FemaleToggle = female,
        .CharacterPrefab = BuildFigure,
        .FramePrefab = kit.Bind(BuildFrame),
        .FramesLayout = frames});
}

} // namespace Game
