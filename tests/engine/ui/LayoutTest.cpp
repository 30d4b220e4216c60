/*
 * Checks how layout groups size and place their children and how nodes grow or shrink with their
 * text. Each test puts a group or a text on one box of 400 by 600 in the canvas's corner, so world
 * bounds can be read as positions inside the box. Layout has to run, by a step or a direct update,
 * before the bounds of grouped children mean anything.
 */
#include "engine/ui/LayoutGroup.h"
#include "support/SceneHarness.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

constexpr const char* Sentence = "The ferry crews will strike on Monday unless somebody finds the money for them.";

struct Layout : testing::Test, Testing::SceneHarness {
    Node& Box = Root().AddChild("Box").Pin(Anchor::BottomLeft, {400, 600});
};

TEST_F(Layout, AColumnStacksItsActiveChildrenAndFitsThem) {
    // Padding reads left, top, right, bottom. The height comes to 20 + 100 + 5 + 50 + 40 = 215:
    // the inactive child adds neither its height nor a gap, and the ignored badge keeps its own
    // anchor in the corner.
    Box.FitToContent(Fit::Height).Add<VerticalLayout>(LayoutOptions{.Padding = {10, 20, 30, 40}, .Spacing = 5});
    const Node& first = Box.AddChild("First").Hint({.Height = 100});
    Box.AddChild("Inactive").Hint({.Height = 100}).SetActive(false);
    const Node& badge = Box.AddChild("Badge").Pin(Anchor::BottomLeft, {8, 8}).Hint({.Ignored = true});
    // Without a height hint, the child's own height of 50 counts.
    const Node& second = Box.AddChild("Second").Center({0, 50}).Hint({.Width = 60});
    Step();

    EXPECT_EQ(Box.Size(), Vec2(400, 215));
    EXPECT_EQ(first.WorldBounds(), (Rect{{10, 95}, {370, 195}}));
    EXPECT_EQ(second.WorldBounds(), (Rect{{10, 40}, {70, 90}}));
    EXPECT_EQ(badge.WorldBounds(), (Rect{{0, 0}, {8, 8}}));
}

TEST_F(Layout, ARowAlignsItsChildrenOrSharesOutTheRest) {
    Box.Add<HorizontalLayout>(LayoutOptions{.Spacing = 20, .Alignment = Anchor::Center, .FillAcross = false});
    const Node& fixed = Box.AddChild("Fixed").Hint({.Width = 60, .Height = 100});
    Step();
    // Alone, the child is centred both ways: (400 - 60) / 2 = 170 and (600 - 100) / 2 = 250.
    EXPECT_EQ(fixed.WorldBounds(), (Rect{{170, 250}, {230, 350}}));

    const Node& single = Box.AddChild("Single").Hint({.Flexible = 1});
    const Node& twofold = Box.AddChild("Twofold").Hint({.Flexible = 2});
    Step();
    // The fixed child and two gaps leave 400 - 60 - 40 = 300, shared one to two as 100 and 200.
    EXPECT_EQ(single.Size().x, 100);
    EXPECT_EQ(twofold.WorldBounds().Min.x, 200);
    EXPECT_EQ(twofold.WorldBounds().Max.x, 400);
}

TEST_F(Layout, ARowThatSqueezesSharesTooLittleRoomInProportionAndKeepsItsGaps) {
    Box.Add<HorizontalLayout>(LayoutOptions{.Spacing = 20, .Squeeze = true});
    const Node& narrow = Box.AddChild("Narrow").Hint({.Width = 100});
    const Node& gap = Box.AddChild("Gap").Hint({.Flexible = 1});
    const Node& wide = Box.AddChild("Wide").Hint({.Width = 300});
    Step();
    // The gaps leave 360 for children that ask for 400, so each gets nine tenths: 90 and 270. The
    // flexible child shrinks to 0 but keeps a gap on either side, so the wide one starts at 90 +
    // 20 + 20 = 130.
    EXPECT_EQ(narrow.WorldBounds(), (Rect{{0, 0}, {90, 600}}));
    EXPECT_EQ(gap.Size().x, 0);
    EXPECT_EQ(wide.WorldBounds(), (Rect{{130, 0}, {400, 600}}));

    // With room to spare, the flexible gap takes it all.
    Box.SizeDelta.x = 800;
    Step();
    EXPECT_EQ(narrow.Size().x, 100);
    // 800 less 40 for the gaps and 400 for the fixed widths.
    EXPECT_EQ(gap.Size().x, 360);
    EXPECT_EQ(wide.WorldBounds(), (Rect{{500, 0}, {800, 600}}));
}

TEST_F(Layout, NestedGroupsGrowWithAWrappedTextInOnePass) {
    Box.FitToContent(Fit::Height).Add<VerticalLayout>();
    Node& card = Box.AddChild("Card").Hint({.MinHeight = 120});
    card.Add<OverlayLayout>(Insets::All(10));
    Node& row = card.AddChild("Row");
    row.Add<HorizontalLayout>();
    row.AddChild("Icon").Hint({.Width = 80});
    auto& text = row.AddChild("Text").Hint({.Flexible = 1}).Add<Text>(TextStyle{}, Colors::Black, "Yes");
    // A single update has to settle widths before heights, because the number of lines depends on
    // the text's width: 400 - 20 - 80 = 300. With the short text, the card's minimum height
    // decides.
    Stage.UpdateLayout();
    EXPECT_EQ(Box.Size().y, 120);

    text.SetContent(Sentence);
    Stage.UpdateLayout();

    EXPECT_EQ(text.Owner().Size().x, 300);
    EXPECT_GT(text.Layout().LineCount(), 3u);
    EXPECT_NEAR(Box.Size().y, text.Layout().Size().y + 20, 1);
}

TEST_F(Layout, APlateFittedToItsTextNeverWrapsIt) {
    // The odd padding and font size give fractional widths. If adding the padding and taking it
    // off again lost even a sliver, the text would wrap; growing the name tries this at many
    // widths.
    Box.FitToContent(Fit::Both).Add<HorizontalLayout>(LayoutOptions{.Padding = Insets::All(13.3f)});
    auto& text = Box.AddChild("Name").Add<Text>(TextStyle{.Size = 37}, Colors::Black);
    for (std::string name = "Odile V"; name.size() < 40; name += "ar ") {
        text.SetContent(name);
        Stage.UpdateLayout();
        EXPECT_EQ(text.Layout().LineCount(), 1u) << name;
    }
}

TEST_F(Layout, ATextShrinksToFitItsNode) {
    Box.SizeDelta.y = 120;
    const auto& text = Box.Add<Text>(TextStyle{.Size = 60, .MinSize = 10}, Colors::Black, Sentence);
    // No step is needed, as the text works out its layout when asked.
    EXPECT_LT(text.Layout().FontSize(), 60);
    EXPECT_LE(text.Layout().Size().y, 120);
}

} // namespace
