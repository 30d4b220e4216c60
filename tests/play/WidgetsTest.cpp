/*
 * Checks the parts of the interface that follow story variables, the wallet or the size of the
 * screen. A test adds a component to a node, connects it to the story where it needs one, changes
 * a value and reads what is shown. Story values are changed by loading an altered snapshot, so
 * each change also presents the untouched variables again, and a component has to tell which of
 * them are new.
 */
#include "common/messages/SaveMessages.h"
#include "engine/bus/MessageBus.h"
#include "engine/ui/Image.h"
#include "play/hud/CustomScale.h"
#include "play/hud/HudRatingFeature.h"
#include "play/hud/PlayerViewModel.h"
#include "play/hud/SteppedBar.h"
#include "play/wallet/WalletData.h"
#include "story/StoryParser.h"
#include "support/SceneHarness.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Corvantis::Story;
using namespace Engine;
using testing::ElementsAre;
using Testing::TestLog::TakeErrors;

struct Widgets : testing::Test, Testing::SceneHarness {
    // This body runs before Story is destroyed, while the base that holds the scene goes after it.
    // Without the call here, the components would outlast the story that they were constructed
    // with.
    ~Widgets() override { Shutdown(); }

    void Set(const std::string& name, ValuePtr value) {
        auto snapshot = Story.CreateSnapshot();
        snapshot.Variables.Set(Values::Variable(name), std::move(value));
        Story.LoadFromSnapshot(snapshot);
    }
    void Set(const std::string& name, double value) { Set(name, std::make_shared<Values::Number>(value)); }

    StoryEngine Story{{}, StoryParser::Create(":: Start\nHello.", AllCommandParsers())};
    Node& Subject = Root().AddChild("Subject");
};

TEST_F(Widgets, TheShownAmountIsWalletPlusVariableAndEachChangeAsksForOneSave) {
    WalletData wallet;
    MessageBus bus;
    int attempts = 0;
    // Subscribed before the view model exists, since its construction already asks for two saves.
    const auto counting = bus.Subscribe<Corvantis::Messages::Save::Attempt>([&](const auto&) { ++attempts; });
    const PlayerViewModel player(wallet, Story, bus);
    EXPECT_EQ(attempts, 2);

    wallet.BalanceOf(Currency::Money).Set(120);
    Set("$money", 30);
    // Reloads the snapshot with $money unchanged, which must not ask for a save. The count goes
    // from 2 to 4 through the wallet's 120 and the variable's 30 alone.
    Set("$other", 1);
    EXPECT_EQ(player.Money().Value(), 150);
    EXPECT_EQ(player.Diamonds().Value(), 0);
    EXPECT_EQ(attempts, 4);
}

TEST_F(Widgets, ABindFiresOnEveryBindingAndThenOnChangesOnly) {
    auto& bind = Subject.Add<FloatStoryVariableBind>("$votes", "{0} votes");
    std::vector<std::string> texts;
    // Subscribed before Construct, or the first text, "0 votes" for a variable not yet set, would
    // be missed.
    bind.Keep(bind.OnValueToStringChanged().Subscribe([&](const std::string& text) { texts.push_back(text); }));
    bind.Construct(Story);
    for (const double votes : {2.5, 2.5}) Set("$votes", votes);
    Set("$other", 1);
    bind.SetFormatterFunc([](float value, const std::string&) { return fmt::format("{}%", value); });
    // An id without its prefix is reported as an error, and the bind no longer follows $votes: the
    // 9 set next appears in no text.
    bind.SetVariableId("votes");
    Set("$votes", 9);

    EXPECT_THAT(texts, ElementsAre("0 votes", "2.5 votes", "2.5%"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Variable id must start with $ or _"));
}

TEST_F(Widgets, TheRatingIconIsThatOfTheNextThresholdOrOfTheExactText) {
    auto& icon = Subject.Add<Image>();
    auto& number = Subject.Add<NumberStoryVariableBind>("$unused");
    auto& word = Subject.Add<StringStoryVariableBind>("$mood");
    Subject.Add<HudRatingFeature>(HudRatingFeature::Parts{
        .Icon = icon,
        .RatingBinder = number,
        .PercentageDictionary = {{25, Sprite("low", {})}, {50, Sprite("mid", {})}, {100, Sprite("high", {})}},
        .StrictBinder = &word,
        .StrictDictionary = {{"0", Sprite("unset", {})}, {"glad", Sprite("smile", {})}},
        .RatingVariableId = "$rating",
    });
    number.Construct(Story);
    word.Construct(Story);
    Step();

    // The icon is that of the first threshold above the rating, so 25 already gives "mid". At 250
    // no threshold is above, and the last icon stays.
    for (const auto& [rating, key] : {std::pair{10, "low"}, {25, "mid"}, {99, "high"}, {250, "high"}}) {
        Set("$rating", rating);
        EXPECT_EQ(icon.Picture().Key(), key) << rating;
    }
    // The strict texts are compared with their case: "Glad" matches no key, logs the error and
    // leaves the smile in place.
    for (const auto* mood : {"glad", "Glad"}) Set("$mood", std::make_shared<Values::String>(mood));
    EXPECT_EQ(icon.Picture().Key(), "smile");
    EXPECT_THAT(TakeErrors(), ElementsAre("Rating icon for variable 'Glad' not found in strict dictionary."));
}

TEST_F(Widgets, ASteppedBarLightsOneItemFewerThanItsValue) {
    const std::vector items{&Subject.AddChild("2"), &Subject.AddChild("3"), &Subject.AddChild("4")};
    auto& bar = Subject.Add<SteppedBar>(SteppedBar::Parts{items});
    // The number lit is the value less one, held between 0 and the number of items: 3 lights 2, 0
    // lights none and 9 lights all 3.
    for (const auto& [value, lit] : {std::pair{3, 2}, {0, 0}, {9, 3}}) {
        bar.SetValue(value);
        EXPECT_EQ(std::ranges::count_if(items, &Node::IsActive), lit);
    }
}

TEST_F(Widgets, ACustomScaleFollowsTheShapeOfTheScreen) {
    Subject.Add<CustomScale>(Vec2(1, 1.2f), Vec2(0.5f, 0.75f));
    // The width over the height, from 0.5 to 0.75, is mapped onto the scales 1 to 1.2. A width of
    // 625 gives 0.625, which is halfway and so 1.1; 0.4 and 0.9 lie outside and take the nearest
    // end.
    for (const auto& [width, scale] : {std::pair{625.f, 1.1f}, {400.f, 1.f}, {900.f, 1.2f}}) {
        Stage.SetCanvasSize({width, 1000});
        Step();
        EXPECT_FLOAT_EQ(Subject.Scale.x, scale);
    }
}

} // namespace
} // namespace Game
