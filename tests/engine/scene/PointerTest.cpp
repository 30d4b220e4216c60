/*
 * Checks which button a pointer gesture reaches and when a press still counts as a tap. The
 * fixture stacks a small button, Front, over a full-canvas one, Behind, and both append their
 * node's name to one shared list. Tests disturb that stack, send gestures through the harness and
 * compare the list, so an empty list means that the tap was swallowed and "Behind" that it fell
 * through.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "support/SceneHarness.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 Middle{540, 960};

struct Pointer : testing::Test, Testing::SceneHarness {
    Button& AddButton(Node& node) {
        auto& button = node.Add<Button>();
        // The button keeps its own subscription, so the handler lasts no longer than the button
        // that it listens to.
        button.Keep(button.Clicked().Subscribe([this, &node] { Taps.push_back(node.Name()); }));
        return button;
    }

    // Members are initialised in this order: later siblings lie in front, so Behind has to be
    // added before Layer.
    std::vector<std::string> Taps;
    Button& Behind = AddButton(Root().AddChild("Behind"));
    Node& Layer = Root().AddChild("Layer");
    Button& Front = AddButton(Layer.AddChild("Front").Center({400, 100}));
};

struct Obstacle {
    const char* Name;
    void (*Arrange)(Node& layer, Button& front);
    std::vector<std::string> Taps;
};

struct PointerObstacle : Pointer, testing::WithParamInterface<Obstacle> {};

TEST_P(PointerObstacle, DecidesWhoTakesTheTap) {
    GetParam().Arrange(Layer, Front);
    // This must agree with the real tap below: it holds only in the cases where Front itself is
    // expected to report.
    EXPECT_EQ(TakesTap(Front.Owner()), GetParam().Taps == std::vector<std::string>{"Front"});
    TapAt(Middle);
    EXPECT_EQ(Taps, GetParam().Taps);
}

// A control that is switched off still stops the tap, so nobody reports it, while one that is
// transparent, inactive, shrunk to nothing or clipped away lets it through to Behind. A plain
// Panel does neither: it covers Front without taking its taps.
const Obstacle Obstacles[] = {
    {"Nothing", [](Node&, Button&) {}, {"Front"}},
    {"Panel", [](Node& layer, Button&) { layer.AddChild("Cover").Add<Panel>(Colors::Black); }, {"Front"}},
    {"Blocker", [](Node& layer, Button&) { layer.AddChild("Cover").Add<Blocker>(); }, {}},
    {"NotInteractable", [](Node&, Button& front) { front.SetInteractable(false); }, {}},
    {"DeadGroup", [](Node& layer, Button&) { layer.Add<CanvasGroup>().SetInteractable(false); }, {}},
    {"PassingGroup", [](Node& layer, Button&) { layer.Add<CanvasGroup>().SetBlocksPointer(false); }, {"Behind"}},
    {"Transparent", [](Node& layer, Button&) { layer.Add<CanvasGroup>(0.f); }, {"Behind"}},
    {"Inactive", [](Node& layer, Button&) { layer.SetActive(false); }, {"Behind"}},
    {"Shrunk", [](Node& layer, Button&) { layer.SetScale(0); }, {"Behind"}},
    {"Clipped",
     [](Node& layer, Button& front) {
         // The layer becomes a strip from y = 1820 to 1920, so Front, moved back to y = 960, lies
         // wholly outside the clip.
         layer.PinTop(100).ClipChildren();
         front.Owner().SetWorldPosition(Middle);
     },
     {"Behind"}},
};

INSTANTIATE_TEST_SUITE_P(, PointerObstacle, testing::ValuesIn(Obstacles),
                         [](const auto& named) { return named.param.Name; });

TEST_F(Pointer, ASlipIsStillATapButADragOrLeavingTheControlIsNot) {
    Swipe(Middle, Middle + Vec2(40, 0));
    EXPECT_THAT(std::exchange(Taps, {}), ElementsAre("Front"));

    // Front spans x from 340 to 740 and y from 910 to 1010. The first swipe ends inside it at x =
    // 690 and fails by its length; the second ends outside, at y = 1020.
    Swipe(Middle, Middle + Vec2(150, 0));
    Swipe(Middle, Middle + Vec2(0, 60));
    EXPECT_THAT(Taps, IsEmpty());
}

TEST_F(Pointer, APressComesToNothingWhenItIsCancelledOrItsControlGoes) {
    // The order matters. Once the second interruption has destroyed Front, its release lands on
    // Behind, which never had the press, and the third press can reach Behind at all.
    const std::function<void()> interruptions[] = {
        [&] { Send(PointerAction::Cancel, Middle); },
        [&] { Front.Owner().Destroy(); },
        [&] { Behind.Owner().SetActive(false); },
    };
    for (const auto& interrupt : interruptions) {
        Send(PointerAction::Down, Middle);
        interrupt();
        Step();
        Send(PointerAction::Up, Middle);
    }
    EXPECT_THAT(Taps, IsEmpty());
}

TEST_F(Pointer, AScrollViewTakesDragsFromItsButtonsAndPassesTapsToItsAncestors) {
    Node& paper = Root().AddChild("Paper");
    AddButton(paper);
    Node& viewport = paper.AddChild("Viewport");
    Node& content = viewport.AddChild("Content").PinTop(5000);
    viewport.Add<ScrollView>(content);
    const auto& row = AddButton(content.AddChild("Row").PinTop(1200));

    Tap(row.Owner());
    // The row covers y from 720 to 1920, so this tap hits bare content and goes to Paper, the
    // nearest ancestor with a button.
    TapAt({540, 100});
    Swipe(Middle, Middle + Vec2(0, 50));

    EXPECT_THAT(Taps, ElementsAre("Row", "Paper"));
    EXPECT_GE(content.AnchoredPosition.y, 50);
}

} // namespace
