/*
 * Checks where anchored nodes land in world space and what a frame draws of them. The tests build
 * nodes under the harness's root, then read back their bounds, positions or draw commands. The
 * canvas starts at 1080 by 1920 with y growing upwards, so a centred node sits at (540, 960).
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Motions.h"
#include "engine/ui/Panel.h"
#include "support/SceneHarness.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Placement : testing::Test, Testing::SceneHarness {};

TEST_F(Placement, PinsAndInsetsPutANodeWhereTheySay) {
    const Insets insets{.Left = 10, .Top = 20, .Right = 30, .Bottom = 40};
    Node& box = Root().AddChild("Box").Pin(Anchor::BottomLeft, {400, 600}, {100, 200});
    const auto child = [&]() -> Node& { return box.AddChild("Child"); };

    // A child given no placement fills its parent. Insets count inwards from the box, {100, 200}
    // to {500, 800}: the left edge is 100 + 10 = 110 and the top edge 800 - 20 = 780, so a strip
    // of 50 pinned to the top starts at 730.
    const std::pair<const Node*, Rect> cases[] = {
        {&child(), {{100, 200}, {500, 800}}},
        {&child().Stretch(insets), {{110, 240}, {470, 780}}},
        {&child().PinTop(50, insets), {{110, 730}, {470, 780}}},
        {&child().PinBottom(50, insets), {{110, 240}, {470, 290}}},
        {&child().PinLeft(50, insets), {{110, 240}, {160, 780}}},
        {&child().PinRight(50, insets), {{420, 240}, {470, 780}}},
        {&child().Center({100, 50}, {0, 5}), {{250, 480}, {350, 530}}},
        {&child().Pin(Anchor::TopRight, {100, 50}, {-5, -5}), {{395, 745}, {495, 795}}},
    };
    for (const auto& [node, bounds] : cases) EXPECT_EQ(node->WorldBounds(), bounds) << bounds.Min.x << bounds.Min.y;
}

TEST_F(Placement, WorldPositionsPassThroughScaledAndTurnedParents) {
    Node& parent = Root().AddChild("Parent").Center({200, 200});
    parent.SetScale(2);
    parent.Rotation = 90;
    // The anchor is 100 to the right of the parent's centre. Doubled and turned a quarter
    // anticlockwise, that becomes 200 upwards: 960 + 200 = 1160.
    Node& child = parent.AddChild("Child").Pin(Anchor::Right, {10, 10});
    EXPECT_NEAR(child.WorldPosition().x, 540, 0.01);
    EXPECT_NEAR(child.WorldPosition().y, 1160, 0.01);

    // The target lies 40 left of the parent's centre, which is 20 up in the parent's own turned
    // and scaled space. Measured from the anchor at (100, 0), that is (-100, 20).
    Await(MoveInWorldTo(child, {500, 960}, 0.1s).Play(child).Wait());

    EXPECT_NEAR(child.AnchoredPosition.x, -100, 0.01);
    EXPECT_NEAR(child.AnchoredPosition.y, 20, 0.01);
}

TEST_F(Placement, AnchoredNodesFollowTheCanvas) {
    const Node& bar = Root().AddChild("Bar").PinTop(100);
    Stage.SetCanvasSize({1440, 2000});
    EXPECT_EQ(bar.WorldBounds(), (Rect{{0, 1900}, {1440, 2000}}));
}

TEST_F(Placement, TheFrameHoldsWhatIsVisibleInSiblingOrderFadedAndClipped) {
    Node& faded = Root().AddChild("Faded").Pin(Anchor::BottomLeft, {100, 100}).ClipChildren();
    faded.Add<CanvasGroup>(0.5f);
    Node& inner = faded.AddChild("Inner");
    inner.Add<CanvasGroup>(0.5f);
    inner.Add<Panel>(Colors::White);
    Root().AddChild("Plain").Add<Panel>(Colors::White);
    Root().AddChild("Inactive").Add<Panel>(Colors::White).Owner().SetActive(false);
    Root().AddChild("Transparent").Add<Panel>(Colors::White).Owner().Add<CanvasGroup>(0.f);
    faded.SetAsLastSibling();

    const auto drawn = [](float opacity, std::optional<Rect> clip) {
        return AllOf(testing::Field(&DrawCommand::Opacity, opacity), testing::Field(&DrawCommand::Clip, clip));
    };
    // Plain is drawn first because Faded has become the last sibling. Nested opacities multiply,
    // 0.5 * 0.5 = 0.25, and the clip is the rectangle of the ancestor that clips.
    EXPECT_THAT(Stage.Draw(), ElementsAre(drawn(1, std::nullopt), drawn(0.25f, Rect{{0, 0}, {100, 100}})));
}

} // namespace
