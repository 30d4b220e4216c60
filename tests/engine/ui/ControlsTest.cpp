/*
 * Exercises the ready-made controls as a player would, by clicks, taps and swipes, and checks
 * their state, their events and what they draw. Small helpers dress a bare node as a button,
 * toggle or language dropdown, and the fixture supplies the content on disk that sprites and
 * translations come from. The gallery at the end reuses those helpers to lay out one page of
 * controls and checks that it comes to rest.
 */
#include "engine/assets/ContentCatalogue.h"
#include "engine/assets/Locales.h"
#include "engine/ui/BlurEffect.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Typewriter.h"
#include "platform/desktop/DiskFileSystem.h"
#include "platform/sdl/ProgramFolder.h"
#include "support/SceneHarness.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr Color Ink = Color::Hex(0x1B2340);
constexpr Color Teal = Color::Hex(0x1F7A80);
constexpr Color Paper = Color::Hex(0xF6EEDD);
constexpr Color Sand = Color::Hex(0xE6D3AE);
constexpr TextStyle Centered{.Horizontal = HorizontalAlignment::Center, .Vertical = VerticalAlignment::Middle};

Button& AddButton(Node& node, std::string label) {
    node.Add<Panel>(Teal, 24);
    node.Add<Text>(Centered, Colors::White, std::move(label));
    return node.Add<Button>();
}

Toggle& AddToggle(Node& node) {
    node.Add<Panel>(Sand, 100);
    // The toggle is handed the node of its mark, which it shows while it is on and hides while it
    // is off; tests read the state from whether that node can be found.
    return node.Add<Toggle>(&node.AddChild("Mark").Stretch(Insets::All(8)).Add<Panel>(Teal, 100).Owner());
}

struct Controls : testing::Test, Testing::SceneHarness {
    Dropdown& AddLanguages(Node& node) const {
        node.Add<Panel>(Sand, 20);
        auto& dropdown = node.Add<Dropdown>(DropdownStyle{
            .List = {.CornerRadius = 20, .Shadow = {Ink.WithAlpha(0.4f), 16}}, .Highlight = {Sand, {}, 20}});
        dropdown.SetOptions({{"English", Content.LoadSprite("flag_en")}, {"Español", Content.LoadSprite("flag_es")}});
        return dropdown;
    }

    // Content is built from Files, so Files has to be declared first.
    DiskFileSystem Files;
    ContentCatalogue Content{Files, ProgramFolder() / "content"};
};

TEST_F(Controls, AnImageKeepsItsAspectAndShowsItsFilledPart) {
    // Areas are relative to the centre of a 100 by 100 node and the sprite is twice as wide as it
    // is high. Contain therefore gives a height of 50, from -25 to 25, and Cover shows the middle
    // half of the width, 0.25 to 0.75. A fill of 0.25 cuts the area and the source alike, so the
    // picture isn't squashed.
    const struct {
        ImageFit Fitting;
        float Fill;
        Rect Area;
        Rect Source;
    } cases[] = {
        {ImageFit::Stretch, 0.25f, {{-50, -50}, {-25, 50}}, {{0, 0}, {0.25f, 1}}},
        {ImageFit::Contain, 1, {{-50, -25}, {50, 25}}, {{0, 0}, {1, 1}}},
        {ImageFit::Cover, 1, {{-50, -50}, {50, 50}}, {{0.25f, 0}, {0.75f, 1}}},
    };
    for (const auto& [fit, fill, area, source] : cases) {
        Root().AddChild("Image").Center({100, 100}).Add<Image>(Sprite("wide", {400, 200}), fit).SetFillAmount(fill);
        // Images of earlier cases stay in the scene, but the newest sibling is drawn last.
        const DrawCommand drawn = Stage.Draw().back();
        EXPECT_EQ(drawn.Area, area);
        EXPECT_EQ(std::get<PictureShape>(drawn.Shape).Source, source);
    }
}

TEST_F(Controls, AButtonDarkensWhilePressedOrDisabledAndComesToRest) {
    auto& button = AddButton(Root().AddChild("Go").Center({400, 100}), "Go");
    // The button spans x from 340 to 740, so this point is on its panel, well to the left of the
    // centred label.
    const Vec2 edge{380, 960};
    Step();
    const DrawList resting = Stage.Draw();
    const float normal = ColorAt(edge).G;

    Send(PointerAction::Down, edge);
    Pass(0.3s);
    EXPECT_LT(ColorAt(edge).G, normal * 0.9f);

    Send(PointerAction::Up, edge);
    Pass(0.3s);
    // Comparing whole frames shows that the tint returns exactly to its start and doesn't merely
    // come close.
    EXPECT_EQ(Stage.Draw(), resting);

    button.SetInteractable(false);
    Pass(0.3s);
    EXPECT_LT(ColorAt(edge).G, normal * 0.8f);
}

TEST_F(Controls, ALoneToggleFlipsAndAGroupKeepsOneOn) {
    auto& lone = AddToggle(Root().AddChild("Lone").PinTop(100));
    Click("Lone");
    EXPECT_TRUE(FindNode("Mark", &lone.Owner()));
    Click("Lone");
    EXPECT_FALSE(FindNode("Mark", &lone.Owner()));

    Node& group = Root().AddChild("Group").Add<ToggleGroup>().Owner();
    auto& left = AddToggle(group.AddChild("Left").PinLeft(100));
    auto& right = AddToggle(group.AddChild("Right").PinRight(100));
    // Set before anyone subscribes, so this change isn't among those seen.
    left.SetOn(true);
    std::vector<std::pair<bool, bool>> seen;
    const auto watching = Merge(left.ValueChanged(), right.ValueChanged()).Subscribe([&] {
        seen.emplace_back(left.IsOn(), right.IsOn());
    });

    Click("Right");
    Click("Right");

    // Both entries come from the first click, one for each toggle that changed. Each handler
    // already sees the final pair, never both on or both off, and the second click on the toggle
    // that is on changes nothing.
    EXPECT_THAT(seen, ElementsAre(std::pair(false, true), std::pair(false, true)));
}

TEST_F(Controls, ADropdownListsItsOptionsAboveEverythingAndReportsAnotherPick) {
    // The corner clips to the size of the dropdown itself, so a list that stayed inside it would
    // be cut off.
    Node& corner = Root().AddChild("Corner").Pin(Anchor::BottomLeft, {400, 100}).ClipChildren();
    auto& dropdown = AddLanguages(corner.AddChild("Languages"));
    std::vector<std::size_t> picks;
    const auto picking = dropdown.ValueChanged().Subscribe([&](std::size_t index) { picks.push_back(index); });
    dropdown.SetValueWithoutNotify(1);

    Click("Languages");
    // The first text is the dropdown's caption and the other two are the open list, which is drawn
    // later and so on top.
    EXPECT_THAT(Texts(), ElementsAre("Español", "English", "Español"));
    Click("Español");
    Click("Languages");
    Click("English");

    // Neither the silent set to 1 nor picking the option that was already chosen is reported; only
    // the change to 0 is.
    EXPECT_THAT(picks, ElementsAre(0));
    EXPECT_THAT(Texts(), ElementsAre("English"));
}

TEST_F(Controls, ADropdownClosesOnATapElsewhereAndWhenItGoes) {
    auto& dropdown = AddLanguages(Root().AddChild("Languages").Center({400, 100}));
    Click("Languages");
    TapAt({10, 10});
    EXPECT_FALSE(dropdown.IsOpen());

    Click("Languages");
    // The list is still open here. An empty root after the next step shows that it went together
    // with its dropdown.
    dropdown.Owner().Destroy();
    Step();
    EXPECT_TRUE(Root().Children().empty());
}

TEST_F(Controls, ALocalizedTextFollowsItsEntryAndTheLocale) {
    Locales locales(Files, ProgramFolder() / "content", {"en"});
    auto& text = Root().AddChild("Label").Add<Text>(Centered, Ink);
    // The component is attached before the locales have loaded, so it has to fill in its text once
    // they are ready.
    auto& localized = text.Owner().Add<LocalizedText>(text, locales, "UI", "signature");
    Await(locales.InitializeAsync());
    EXPECT_TRUE(Shows("Signature"));

    locales.Select(*locales.Find("es"));
    EXPECT_TRUE(Shows("Firma"));

    // The locale is still Spanish, so the new entry is looked up there.
    localized.SetEntry("UI", "good");
    EXPECT_TRUE(Shows(locales.Text("UI", "good")));
}

/// One of each control, down a page.
struct Gallery : Controls {
    // Member initialisers run before this body, so Page exists already. Children are laid out in
    // the order of these calls: the fixed heights, six gaps of 30 and the padding take 1062 of the
    // page's 1920, which leaves the flexible cards 858.
    Gallery() {
        Page.Add<Panel>(Paper);
        Page.Add<VerticalLayout>(LayoutOptions{.Padding = Insets::All(40), .Spacing = 30});
        AddButtons();
        AddPictures();
        Page.AddChild("Progress").Hint({.Height = 24}).Add<Panel>(Teal, 12).SetFillAmount(0.6f);
        AddTexts();
        AddLanguages(Page.AddChild("Languages").Hint({.Width = 420, .Height = 100}));
        AddCards();
    }

    Node& AddRow(float height) {
        return Page.AddChild("Row")
            .Hint({.Height = height})
            .Add<HorizontalLayout>(LayoutOptions{.Spacing = 30})
            .Owner();
    }

    void AddButtons() {
        Node& row = AddRow(110);
        // Equal flexible shares split the row: (1000 - 30) / 2 = 485 for each button.
        AddButton(row.AddChild("Normal").Hint({.Flexible = 1}), "Normal");
        AddButton(row.AddChild("Disabled").Hint({.Flexible = 1}), "Disabled").SetInteractable(false);
    }

    void AddPictures() {
        Node& row = AddRow(260);
        const auto add = [&](ImageFit fit) -> Image& {
            return row.AddChild("Picture").Hint({.Flexible = 1}).Add<Image>(Content.LoadSprite("flag_en"), fit);
        };
        add(ImageFit::Contain);
        add(ImageFit::Cover).SetCornerRadius(40);
        add(ImageFit::Stretch).Owner().Add<BlurEffect>(20).SetIntensity(1);
    }

    void AddTexts() {
        const std::string tale = "<b>Odile:</b> A government lasts as long as the raven stays in its office, and this "
                                 "one has been eyeing the window since the votes were counted.";
        Node& row = AddRow(260);
        auto& typed = row.AddChild("Typed").Hint({.Flexible = 1}).Add<Text>(TextStyle{.MinSize = 20}, Ink, tale);
        // The tale has about 140 visible characters, so typing it at 100 a second takes no more
        // than about 1.4 seconds, well within the wait in the test below.
        typed.Owner().Add<Typewriter>(typed, 100);
        Node& window = row.AddChild("Window").Hint({.Flexible = 1});
        // The height of 0 is only a start, since the text sets it. The 20 on the right keep the
        // text clear of the scroll indicator.
        Node& content = window.AddChild("Tale").PinTop(0, {.Right = 20}).FitToContent(Fit::Height);
        content.Add<Text>(TextStyle{.Face = {FontFamily::Serif}, .Size = 52}, Ink, tale);
        window.Add<ScrollView>(content, ScrollOptions{.Indicator = Teal});
    }

    void AddCards() {
        auto& cards = Page.AddChild("Cards")
                          .Hint({.Flexible = 1})
                          .Add<Carousel>(CarouselOptions{.PanelInsets = Insets::Symmetric(160, 0), .SideScale = 0.85f});
        Node& dots = Page.AddChild("Dots").Hint({.Height = 48});
        dots.Add<HorizontalLayout>(LayoutOptions{.Spacing = 20, .Alignment = Anchor::Center});
        std::vector<Toggle*> toggles;
        for (int page = 0; page < 3; ++page) {
            // Panels and toggles are added in step, so the toggle at an index belongs to the panel
            // at the same index.
            cards.AddPanel<Panel>([](Node& parent) -> Panel& { return parent.AddChild("Card").Add<Panel>(Ink, 40); });
            toggles.push_back(&AddToggle(dots.AddChild("Dot").Hint({.Width = 48})));
        }
        cards.SetPageToggles(toggles);
    }

    Node& Page = Root().AddChild("Page");
};

TEST_F(Gallery, OnceEverythingHasSettledEveryFrameIsTheSame) {
    // Sets several things moving at once: the carousel, the scrolled text and the dropdown, whose
    // list stays open for the rest of the test.
    Swipe(*FindNode("Cards"), {-200, 0});
    Swipe(*FindNode("Window"), {0, 60}, 0.5s);
    Click("Languages");
    SavePicture("controls");

    // Three seconds let every animation run out. A control that went on creeping or blinking after
    // that would make the two frames differ.
    Pass(3s);
    const DrawList settled = Stage.Draw();
    Pass(1s);
    EXPECT_EQ(Stage.Draw(), settled);
}

} // namespace
