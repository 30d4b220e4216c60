/*
 * Checks how scrolled content and paged panels follow a finger, coast, spring back and come to
 * rest. The first fixture scrolls tall content vertically in a window; the second is a carousel of
 * three panels, each tied to a toggle, with a list of the pages it reports. Gestures go in through
 * the harness, and time has to pass before a resting position is compared.
 */
#include "engine/ui/Carousel.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "support/SceneHarness.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Scrolling : testing::Test, Testing::SceneHarness {
    // Runs from 0 at the top to 3000 - 1000 = 2000 at the bottom, and leaves that range only while
    // the content is stretched past an edge.
    float Scrolled() const { return Content.AnchoredPosition.y; }

    Node& Window = Root().AddChild("Window").Center({800, 1000});
    Node& Content = Window.AddChild("Content").PinTop(3000);
    ScrollView& View = Window.Add<ScrollView>(Content);
};

TEST_F(Scrolling, AFlickCoastsOnAlongItsAxisAndStops) {
    Swipe(Window, {100, 300});
    Pass(3s);

    // The finger travels only 300, so anything beyond that is coasting. The upper bound shows that
    // the content stopped by itself and not at the edge.
    EXPECT_GT(Scrolled(), 600);
    EXPECT_LT(Scrolled(), 2000);
    EXPECT_EQ(Content.AnchoredPosition.x, 0);
    EXPECT_EQ(View.Velocity(), Vec2(0, 0));
}

TEST_F(Scrolling, ContentThatWasHeldStillStaysWhereItIsLetGo) {
    Send(PointerAction::Down, {540, 600});
    Send(PointerAction::Move, {540, 900});
    // The pause wears off the speed of the move; without it, the release would count as a flick.
    Pass(0.5s);
    Send(PointerAction::Up, {540, 900});
    Pass(1s);
    EXPECT_NEAR(Scrolled(), 300, 1);
}

TEST_F(Scrolling, PastAnEdgeItResistsAndSpringsBack) {
    Send(PointerAction::Down, {540, 1300});
    Send(PointerAction::Move, {540, 900});
    // The finger goes 400 past the top, but the content follows only part of the way. The
    // normalized y is 1 at the top edge, so it exceeds 1 here.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    EXPECT_GT(View.NormalizedPosition().y, 1);

    Send(PointerAction::Up, {540, 900});
    Pass(1s);
    EXPECT_NEAR(Scrolled(), 0, 0.01);

    // Fast enough to overshoot the bottom edge, so the spring is tried from that side too.
    View.SetVelocity({0, 20'000});
    Pass(2s);
    EXPECT_NEAR(Scrolled(), 2000, 0.01);
}

TEST_F(Scrolling, TheWheelStopsAtTheEdges) {
    Wheel(Window, {0, -120});
    EXPECT_EQ(Scrolled(), 120);
    // Only 120 remain to the top. The wheel is cut off there at once, with no overshoot and no
    // spring to wait for.
    Wheel(Window, {0, 500});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, TheNormalizedPositionCountsTheContentsScale) {
    Content.SetScale(2);
    // Asks for the right and bottom edges, which only line up if the content counts as 1600 by
    // 6000 and not as its unscaled size.
    View.SetNormalizedPosition({1, 0});
    EXPECT_EQ(View.ContentBounds().Min.y, View.ViewportBounds().Min.y);
    EXPECT_EQ(View.ContentBounds().Max.x, View.ViewportBounds().Max.x);
}

TEST_F(Scrolling, ContentThatComesToFitReturnsToItsPivotAndStaysThere) {
    Wheel(Window, {0, -500});
    Content.SizeDelta.y = 400;
    Pass(1s);
    // The content, now 400 high, is lower than its window. No time passes after this swipe, so the
    // content must not have been left displaced by it.
    Swipe(Window, {0, 300});
    EXPECT_NEAR(Scrolled(), 0, 0.01);
}

struct Paging : testing::Test, Testing::SceneHarness {
    Paging() {
        Node& dots = Root().AddChild("Dots");
        dots.Add<ToggleGroup>();
        std::vector<Toggle*> toggles;
        // The subscription below is already listening while this body runs, so the exact lists in
        // the tests also show that adding panels reports nothing.
        for (const float x : {-100.f, 0.f, 100.f}) {
            Cards.AddPanel(Card);
            toggles.push_back(&dots.AddChild("Dot").Pin(Anchor::Bottom, {60, 60}, {x, 0}).Add<Toggle>());
        }
        Cards.SetPageToggles(toggles);
    }

    void ExpectRestingOn(int index) {
        Pass(1s);
        EXPECT_EQ(Cards.SelectedPanel(), index);
        // The carousel spans x from 40 to 1040 and its insets take 100 from each side. Full size
        // also shows that the side scale no longer applies to this panel.
        EXPECT_EQ(Cards.PanelAt(index).WorldBounds(), (Rect{{140, 660}, {940, 1260}}));
        for (int page = 0; const auto* toggle : Cards.PageToggles()) EXPECT_EQ(toggle->IsOn(), page++ == index);
    }

    Template<Panel> Card = [](Node& parent) -> Panel& { return parent.AddChild("Card").Add<Panel>(Colors::White); };
    Carousel& Cards = Root()
                          .AddChild("Cards")
                          .Center({1000, 600})
                          .Add<Carousel>(CarouselOptions{.PanelInsets = Insets::Symmetric(100, 0), .SideScale = 0.8f});
    std::vector<int> Reported;
    // Declared after the list that its handler fills, so it is destroyed first.
    Base::Subscription Reporting = Cards.PanelCentering().Subscribe([this](int index) { Reported.push_back(index); });
};

TEST_F(Paging, SwipesTurnOnePageAndNudgesNone) {
    const struct {
        float Travel;
        Seconds Duration;
        // Each swipe starts where the last one ended. A slow 100 is only a nudge but a fast one
        // turns the page, a slow 250 is far enough by itself, and a fast 500 still turns just one.
        // Pulling outwards on the first or last page changes nothing.
        int Page;
    } swipes[] = {{-100, 1s, 0}, {400, 0.2s, 0}, {-100, 0.1s, 1}, {-500, 0.1s, 2}, {-400, 0.2s, 2}, {250, 2s, 1}};
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(swipe.Travel);
        Swipe(Cards.Owner(), {swipe.Travel, 0}, swipe.Duration);
        ExpectRestingOn(swipe.Page);
    }
    EXPECT_THAT(Reported, ElementsAre(1, 2, 1));
}

TEST_F(Paging, APageToggleCentresItsPanelWithoutReportingThoseOnTheWay) {
    Tap(Cards.PageToggles()[2]->Owner());
    // The target counts as centred at once, while the panels are still moving.
    EXPECT_EQ(Cards.CenteredPanel(), 2);
    ExpectRestingOn(2);
    EXPECT_THAT(Reported, ElementsAre(2));
}

TEST_F(Paging, RemovingPanelsKeepsTheSelectionAmongTheRest) {
    // An index past the end lands on the last panel, 2. The list is cleared so that only reports
    // caused by the removals would show up.
    Cards.JumpToPanel(7);
    Reported.clear();
    Cards.RemoveLastPanel();
    ExpectRestingOn(1);

    Send(PointerAction::Down, {540, 960});
    Send(PointerAction::Move, {640, 960});
    // The panels vanish under a finger that is still down; its release must not upset the carousel
    // or the panel added next.
    Cards.RemoveAllPanels();
    Send(PointerAction::Up, {700, 960});
    Cards.AddPanel(Card);
    ExpectRestingOn(0);
    EXPECT_THAT(Reported, IsEmpty());
}

} // namespace
