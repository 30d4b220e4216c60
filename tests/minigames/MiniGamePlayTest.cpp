/*
 * Plays short stories, written out in the tests, through the whole game and checks how orders,
 * posts, speeches, hires and the character selector behave in them. A test launches a story, taps
 * controls by label or name, and then looks at the texts, the balances and the logged errors. Two
 * ledgers matter throughout: the story's own $money variable and the player's wallet, from which a
 * price can draw what the story lacks. Many tests relaunch the game, so that what they check has
 * gone through the save. OrderWith() and PostWith() build the stories that several tests share.
 */
#include "base/Errors.h"
#include "engine/assets/Locales.h"
#include "engine/ui/Typewriter.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/host/MiniGameScreen.h"
#include "minigames/order/OrderGameView.h"
#include "minigames/speech/SpeechScreen.h"
#include "play/wallet/WalletData.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace TestLog = Testing::TestLog;

/// Every story here has the passage "After" to go on to.
class MiniGamePlay : public Testing::MiniGameFixture {
protected:
    // Hides the fixture's Launch() and puts "After" in front of the given passages. The text
    // "Afterwards, $money left." prints the story's variable and not the wallet, so a test can
    // read one there and the other with ExpectBalance(). The link to "Start" makes a control of
    // that name a sign that "After" has been reached.
    void Launch(const std::string& passages, std::string language = "en") {
        MiniGameFixture::Launch(":: After\nAfterwards, $money left.\n[[Start]]\n\n" + passages, std::move(language));
    }
};

// The money is pasted in unquoted and must read as a story expression, such as 4. The hook lands
// in the brackets behind the yes link, so it belongs to approving; declining goes to the same
// passage without it.
std::string OrderWith(const std::string& money, const std::string& hook) {
    return ":: Start\n(set: $money to " + money + ")\n[[Begin->Order]]\n\n:: Order [order end]\n" +
           "(set: _title to \"Title\")(set: _footer to \"Footer\")\nSign here.\n[[yes->After]][" + hook +
           "]\n[[no->After]]";
}

// Money is what the story holds before the order and MoneyLeft what it holds after approval.
// Balance is the amount that the counter then shows, which in these rows is the story's money plus
// the wallet's.
struct OrderCost {
    std::string Name;
    std::string Money;
    std::string Hook;
    std::string MoneyLeft;
    std::string Balance;
};

class OrderPrices : public MiniGamePlay, public testing::WithParamInterface<OrderCost> {};

// The same control is tapped three times with no wait between the taps, so an approval that
// counted more than once would show in the amounts.
TEST_P(OrderPrices, AreTakenFromTheStoryFirstAndSavedOnce) {
    const auto& cost = GetParam();
    Launch(OrderWith(cost.Money, cost.Hook));
    Press("Begin");
    auto& approve = WaitForControl("approve");
    for (int taps = 0; taps < 3; ++taps) Player().Tap(approve);
    App().WaitFor("Afterwards");

    // After the relaunch the amounts come from the save. The story must also resume at "After"
    // rather than at the order, where the price could be asked again.
    App().Relaunch();
    App().WaitFor("Afterwards, " + cost.MoneyLeft + " left.");
    ExpectBalance(cost.Balance);
}

// In "Short" the story has 4 of the 10 asked, so the wallet gives 6 and falls from 100 to 94, and
// the hook leaves the story 0. "Covered" leaves the wallet alone: 12 - 10 = 2, shown as 102. In
// "Inline" the story is brought up to 10 and spends 7, which leaves 3 and 94 + 3 = 97. "Overdrawn"
// spends 30 of 10 and ends at 0, not below. In "InABranch" nothing is taken: 4 stays 4, and the
// counter shows 104.
INSTANTIATE_TEST_SUITE_P(
    MiniGames, OrderPrices,
    testing::Values(OrderCost{"Short", "4", R"((price: "money", 10)(set: $money to $money - 10))", "0", "94"},
                    OrderCost{"Covered", "12", R"((price: "money", 10)(set: $money to $money - 10))", "2", "102"},
                    OrderCost{"Inline", "4", R"(($price: "money", 10)(set: $money to $money - 7))", "3", "97"},
                    OrderCost{"Overdrawn", "4", R"((price: "money", 10)(set: $money to $money - 30))", "0", "94"},
                    OrderCost{"InABranch", "4", R"((if: true)[($price: "money", 10)])", "4", "104"}),
    [](const auto& cost) { return cost.param.Name; });

// The first price of 30 can be met and what follows it can't, so these cases show that a part
// already taken comes back. A price beyond the player's means is an ordinary refusal and has no
// error listed; the other two are faults of the story and are logged.
TEST_F(MiniGamePlay, AnOrderThatFailsHalfWayIsRefundedAndDrawnAgain) {
    const std::pair<std::string, std::string> failures[]{
        {R"((price: "money", 500))", ""},
        {R"(($price: "money", 1.5))", "Invalid order price in '#Order#text#2'."},
        {R"((price: "diamonds", 1))", "Order resource '$diamonds' is missing after the choice."}};
    for (const auto& [failure, error] : failures) {
        SCOPED_TRACE(failure);
        Launch(OrderWith("0", R"((price: "money", 30))" + failure));
        Press("Begin");
        Player().Click("approve");
        // The offer of "decline" shows that the order can be answered again. The signature "Prime
        // Minister" comes with an approval, so it must be gone from the order that is drawn anew.
        WaitForControl("decline");
        EXPECT_TRUE(App().Shows("Sign here."));
        EXPECT_FALSE(App().Shows("Prime Minister"));
        // The counters must be back at the 100 money and 10 diamonds of a new wallet. Had the
        // first price been kept, 70 would show instead of 100.
        ExpectBalance("100");
        ExpectBalance("10");
        if (!error.empty()) EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(HasSubstr(error)));

        Player().Click("decline");
        App().WaitFor("Afterwards, 0 left.");
    }
}

// The price of 500 exceeds the wallet's 100, so approving brings the order back. The title has an
// entry in the story's table and must return as "Yate", while the footer is joined from two
// strings, has no entry and stays as written.
TEST_F(MiniGamePlay, AnOrderReachedFromTheSelectorComesBackInThePlayersLanguageWhenRefused) {
    Launch(R"(:: Start [character-selector]
[[female->Heroes]]
[[male->Heroes]]

:: Heroes
[[back->Start]]
[[amara->Order]]

:: Order [order end]
(set: _title to "$Yacht")(set: _footer to "Plain" + " footer")
[[yes->After]][(price: "money", 500)]
[[no->After]]

:: LocalizationTable
"id","en","es"
"#Order#set#1","Yacht","Yate")",
           "es");
    Press("choose");
    Player().Click("approve");
    WaitForControl("Aprobar");
    EXPECT_TRUE(App().Shows("Plain footer"));
    EXPECT_TRUE(App().Shows("Yate"));
}

// The price stands on the link that leads to the order, so it is paid before the order appears.
// The story then starts at the selector again after a relaunch, and choosing the same hero must be
// free: a second charge would leave 40 instead of 70.
TEST_F(MiniGamePlay, AHeroPaidForIsNotChargedAgainWhenARelaunchOffersTheSelectorOnceMore) {
    Launch(R"(:: Start [character-selector]
[[female->Heroes]]
[[male->Heroes]]

:: Heroes
[[back->Start]]
[[amara->Order]][(price: "money", 30)]

:: Order [order end]
(set: _title to "Title")(set: _footer to "Footer")
Sign here.
[[yes->After]]
[[no->After]])");
    // Reads the wallet itself and not a counter on the screen. It is resolved anew at each call,
    // so no reference is held across Relaunch().
    const auto money = [&] {
        return App().Services().Resolve<Game::WalletData>().BalanceOf(Game::Currency::Money).Value();
    };
    for (int launch = 0; launch < 3; ++launch) {
        if (launch > 0) App().Relaunch();
        Press("choose");
        WaitForControl("approve");
        EXPECT_EQ(money(), 70);
    }
    Player().Click("decline");
    App().WaitFor("Afterwards, 0 left.");
    EXPECT_EQ(money(), 70);
}

// The 900 letters take longer to type than the second that passes, so the answers aren't on offer
// yet. The test then approves, hides the view between the signature and the report of the choice,
// and expects the report never to come.
TEST_F(MiniGamePlay, ATapFinishesAnOrdersTypingAndAnAnswerCutShortIsNeverReported) {
    Launch(":: Start [order end]\n(set: _title to \"Title\")(set: _footer to \"Footer\")\n" + std::string(900, 'a') +
           "\n[[yes->After]]\n[[no->After]]");
    auto& title = Player().WaitForText("Title");
    Player().Pass(1s);
    EXPECT_FALSE(Offers("approve"));
    // The tap goes to the title, not to an answer. It completes the typing, after which "approve"
    // must be on offer within half a second.
    Player().Tap(title.Owner());
    Player().Pass(0.5s);
    ASSERT_TRUE(Offers("approve"));

    Player().Click("approve");
    // Waiting for the signature makes sure that the approval has begun before Hide() interrupts
    // it. Without the wait, the test could pass because nothing had been started.
    Player().WaitForText("Prime Minister");
    bool reported = false;
    const auto subscription = App().Find<OrderGameView>().ChoiceCommand().Subscribe([&] { reported = true; });
    App().Find<OrderGameView>().Hide();
    // Three seconds leave time for a report that was merely delayed.
    Player().Pass(3s);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(title.Owner().Parent()->Parent()->IsActive());
}

// Replaces two interface texts with longer ones and measures the drawn ink rather than the boxes
// of the texts. The label must end before the title begins, and both must stay on the signature
// line, with one unit of slack at either end.
TEST_F(MiniGamePlay, ASealedOrderKeepsALongTitleOfItsSignerClearOfTheLabel) {
    Launch(":: Start [order end]\n(set: _title to \"Title\")(set: _footer to \"Footer\")\nSign here.\n"
           "[[yes->After]]\n[[no->After]]");
    auto locale = nlohmann::ordered_json::parse(Testing::ReadFile(Testing::ContentFolder() / "locales/en.json"));
    locale["tables"]["UI"]["signature"] = "Warden's mark";
    locale["tables"]["UI"]["prime_minister"] = "Warden of the Hives";
    App().Write("locales/en.json", locale.dump());
    // The locale file was changed after the game had started, so a new start is needed for the new
    // texts to be read.
    App().Relaunch();

    Press("approve");
    const auto& signer = Player().WaitForText("Warden of the Hives");
    const Rect title = Testing::InkBounds(signer);
    const Rect label = Testing::InkBounds(Player().WaitForText("Warden's mark"));
    const Rect line = signer.Owner().Parent()->WorldBounds();
    EXPECT_LT(label.Max.x, title.Min.x);
    EXPECT_GE(label.Min.x, line.Min.x - 1);
    EXPECT_LE(title.Max.x, line.Max.x + 1);
}

// Leads from an order through a post and a speech to the end of the speech, so that one kind of
// screen has to make way for another. Neither screen may stay open behind what follows it.
TEST_F(MiniGamePlay, AScreenClosesWhenTheStoryLeavesByAnotherRoad) {
    Launch(R"(:: Start [order]
(set: _title to "Title")(set: _footer to "Footer")
[[yes->Post]]
[[no->Post]]

:: Post [tweet]
Draft
[[Send->Speech]]

:: Speech [speech]
Friends
[[Finish->Ending]]

:: Ending [speech end]
Friends, thank you.
[[Bow->After]]
[[Wave->After]])");
    Player().Click("decline");
    Player().Click("Send");
    WaitForControl("Finish");
    EXPECT_FALSE(App().Find<MiniGameScreen>().IsOpen());
    Player().Click("Finish");
    WaitForControl("Wave");
    // An ending with two links offers them by their labels. A "continue" control would belong to
    // an ending with a single link, as in the speech test further down.
    EXPECT_FALSE(Offers("continue"));
    Player().Click("Wave");
    WaitForControl("Start");
    EXPECT_FALSE(App().Find<SpeechScreen>().IsOpen());
}

TEST_F(MiniGamePlay, AMiniGameThatCannotBePlayedLeavesOnlyTheRestartAndTheMenuToTap) {
    // Each pair holds what follows ":: Broken " in the story and a part of the error expected. The
    // last one brings a second passage along, because its fault is that a selector with a "male"
    // link has no "female" one.
    const std::pair<std::string, std::string> faults[]{
        {"[order]\n(set: _title to \"T\")\n[[yes->After]]\n[[no->After]]", "exactly one _footer field."},
        {"[order]\n(set: _title to \"T\")(set: _footer to \"F\")\n[[yes->After]]", "exactly one no link."},
        {"[speech]\nFriends", "Speech passage 'Broken' has no active choices."},
        {"[tweet]\nDraft", "Tweet passage 'Broken' requires at least one choice link."},
        {"[tweet end]\n[[a->After]]\n[[b->After]]", "Tweet outcome 'Broken' requires one continuation link."},
        {"[character-selector]\n[[male->Men]]\n\n:: Men\n[[back->Broken]]\n[[amir->After]]",
         "Character selector 'Broken' has no 'female' link."}};
    for (const auto& [passage, error] : faults) {
        SCOPED_TRACE(passage);
        Launch(":: Start\nOnce upon a time\n[[Begin->Broken]]\n\n:: Broken " + passage);
        Press("Begin");
        // The two seconds give a fault that is reported repeatedly the time to show itself, since
        // exactly one error is accepted.
        Player().Pass(2s);
        EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(HasSubstr(error)));
        ExpectOnlyTheRestartAndTheMenu();
        // Restarting must lead back to a story that can be played, with the notice gone.
        Player().Click("restart");
        Player().Click("confirm");
        WaitForControl("Begin");
        EXPECT_FALSE(Player().Shows(Unplayable));
    }
}

// The save resumes at the broken passage, so the relaunch runs into the same fault. That is why
// two errors are expected, one from either start.
TEST_F(MiniGamePlay, AMiniGameThatCannotBePlayedSaysSoInThePlayersLanguageAgainAfterARelaunch) {
    Launch(":: Start\nOnce upon a time\n[[Begin->Broken]]\n\n:: Broken [speech]\nFriends", "es");
    Press("Begin");
    const auto* spanish = "Esta parte de la historia no se puede jugar. El registro dice por qué.";
    Player().WaitUntil([&] { return Player().Shows(spanish); }, spanish);
    App().Relaunch();
    Player().WaitUntil([&] { return Player().Shows(spanish); }, spanish);
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(HasSubstr("no active choices"), HasSubstr("no active choices")));
}

// The menu is opened right after the story has moved on to the game, before its screen has come
// in. Ten seconds then pass, far more than a screen needs to appear by itself.
TEST_F(MiniGamePlay, AScreenWaitsUntilThePlayerHasLeftTheMenu) {
    const std::pair<std::string, std::string> games[]{
        {"[order]\n(set: _title to \"T\")(set: _footer to \"F\")\n[[yes->After]]\n[[no->After]]", "approve"},
        {"[speech]\nFriends\n[[Finish->After]]", "Finish"},
        {"[hire end]\n(set: _image to \"card_marsh\")(set: _button to \"Free\")\nAnna:: Quick.\n[[back->Start]]\n"
         "[[select->After]]",
         "select"}};
    for (const auto& [passage, control] : games) {
        SCOPED_TRACE(passage);
        Launch(":: Start\nOnce upon a time\n[[Begin->Game]]\n\n:: Game " + passage);
        Press("Begin");
        Player().Click("menu");
        Player().Pass(10s);
        // "language" is a control of the menu, so its offer proves that the menu still covers the
        // story after the wait.
        ASSERT_TRUE(Offers("language"));
        Player().Click("back");
        WaitForControl(control);
    }
}

// The entry in the written configuration has an id and nothing else. The error is compared as a
// whole, not by a part of it, and "restart" must remain so that the player isn't stuck.
TEST_F(MiniGamePlay, AMiniGameWithoutAPrefabIsLoggedAndNotOpened) {
    Launch(OrderWith("0", ""));
    App().Write("config/mini_games.json", R"({"mini_games": [{"id": "order"}]})");
    App().Relaunch();
    Press("Begin");
    Player().Pass(2s);
    EXPECT_THAT(TestLog::TakeErrors(), ElementsAre("Mini-game 'order' prefab is not configured."));
    EXPECT_TRUE(Offers("restart"));
}

// Looks at the host directly once an order has been answered. No game is active by then, yet its
// view is kept and is still the source of choices.
TEST_F(MiniGamePlay, TheHostKeepsOneViewOfEachClass) {
    Launch(OrderWith("0", ""));
    Press("Begin");
    Player().Click("decline");
    WaitForControl("Start");
    auto& host = App().Find<MiniGameScreen>();
    auto* view = host.ActiveMiniGame();
    EXPECT_FALSE(host.ActiveGameId());
    EXPECT_EQ(host.ChoiceSource(), &App().Find<OrderGameView>());
    // An id alone isn't enough to open a game; without a template the host rejects the request.
    EXPECT_THROW(host.Open({.GameId = "order"}), std::invalid_argument);

    // A new id with the same view class must yield the view that already exists, and not a second
    // one.
    const MiniGameProperties again{.GameId = "again", .Mini = MiniTemplate::Of<OrderGameView>(nullptr)};
    host.Open(again);
    EXPECT_EQ(host.ViewOf<OrderGameView>("again"), view);
    // The result isn't there at once but after one step of the loop, and it is a failure.
    auto result = host.ResultAsync({});
    EXPECT_FALSE(result.IsDone());
    Player().Step();
    ASSERT_TRUE(result.IsDone());
    EXPECT_EQ(std::move(result).Result(), MiniGameResult::Failed());

    // With its owner destroyed the view is gone, and opening the game again reports that instead
    // of using the old pointer.
    view->Owner().Destroy();
    Player().Step();
    EXPECT_THAT([&] { host.Open(again); },
                testing::ThrowsMessage<Base::InvalidOperation>("MiniGame of type OrderGameView is not registered."));
}

// "Bribe" costs 30 money, which the player has, and 99 diamonds, of which there are 10, so it is
// refused as a whole and "Plead" must still take a tap. The ending repeats the 200 letters already
// said and adds 600, and its typing has to start behind the repeated part.
TEST_F(MiniGamePlay, ASpeechTypesOnlyWhatIsNewAndTakesChoicesAgainAfterARefusal) {
    const std::string said(200, 'a');
    Launch(":: Start [speech]\n" + said + R"(
[[Bribe->Ending]][(price: "money", 30)(price: "diamonds", 99)]
[[Plead->Ending]]

:: Ending [speech end]
)" + said + std::string(600, 'b') +
           "\n[[After]]");
    Player().Click("Bribe");
    Player().Click("Plead");
    const auto& writer = *App().Find<SpeechScreen>().Owner().FindInChildren<Typewriter>();
    // The first passage has about 200 letters and the ending about 800, so a length above 400
    // tells that the ending is now being written. A fifth of a second later the writer is past the
    // 200 known letters but not yet finished.
    Player().WaitUntil([&] { return writer.Length() > 2 * said.size(); });
    Player().Pass(0.2s);
    EXPECT_TRUE(writer.IsWriting());
    EXPECT_GT(writer.CurrentIndex(), said.size());

    Player().Tap(writer.Owner());
    EXPECT_EQ(writer.CurrentIndex(), writer.Length());
    Player().Click("continue");
    App().WaitFor("Afterwards");
    // The 30 money of the refused bribe must be back.
    ExpectBalance("100");
}

// The language changes under an open speech, with no relaunch, and both the text and the label of
// the choice must follow.
TEST_F(MiniGamePlay, ASpeechFollowsTheLanguageWhileItIsShown) {
    Launch(R"(:: Start [speech]
Friends
[[Hello->After]]

:: LocalizationTable
"id","en","es"
"#Start#text#1","Friends","Amigos"
"#Start#link#1","Hello","Hola")");
    WaitForControl("Hello");
    auto& locales = App().Locales();
    locales.Select(*locales.Find("es"));
    EXPECT_TRUE(App().Shows("Amigos"));
    EXPECT_TRUE(Offers("Hola"));
}

// The hook runs with the choice "Send", while the outcome text runs at the head of the passage
// that it leads to. The reputation starts at 3, against which a change is measured.
std::string PostWith(const std::string& hook, const std::string& outcome = "") {
    return ":: Start\n(set: $reputation to 3)(set: $money to 0)\n[[Begin->Post]]\n\n:: Post [tweet]\nDraft\n"
           "[[Send->Posted]][" +
           hook + "]\n\n:: Posted [tweet end]\n" + outcome + "Published\n[[After]]";
}

// A fall from 3 to 2.5 is enough to fail. A value that isn't a number doesn't count as a fall, and
// neither does a reputation that drops to 0 in the outcome passage, after the choice.
TEST_F(MiniGamePlay, APostFailsOnlyWhenItsOptionLoweredTheScore) {
    const std::tuple<std::string, std::string, bool> posts[]{{"(set: $reputation to 2.5)", "", false},
                                                             {"(set: $reputation to \"none\")", "", true},
                                                             {"", "(set: $reputation to 0)", true}};
    for (const auto& [hook, outcome, succeeds] : posts) {
        SCOPED_TRACE(hook + outcome);
        Launch(PostWith(hook, outcome));
        Press("Begin");
        Player().Click("Send");
        WaitForControl(succeeds ? "Well played!" : "Oops…");

        // std::stoi stops at the first character that is no digit, so a count written with
        // separators, as in 12,345, would read as 12.
        const auto count = [&](std::string_view row) {
            return std::stoi(Player().FindNode(row)->FindChild("Count")->Find<Text>()->Content());
        };
        // The comparisons bind in both directions: a success needs at least 10,000 comments, and a
        // failure must have fewer. Reposts run the other way, below 500 for a success.
        EXPECT_EQ(count("comments") >= 10'000, succeeds);
        EXPECT_EQ(count("likes") >= 100'000, succeeds);
        EXPECT_EQ(count("reposts") < 500, succeeds);
    }
}

// The hook asks for 500 money and is refused, but the outcome passage costs 3 diamonds as well. A
// counter at 7 would mean that they were kept.
TEST_F(MiniGamePlay, APostRefusedByItsHookGetsBackWhatItsOutcomeCost) {
    Launch(PostWith(R"((price: "money", 500))", R"((price: "diamonds", 3))"));
    Press("Begin");
    Player().Click("Send");
    WaitForControl("Send");
    ExpectBalance("10");
}

// The price stands in the passage itself, so entering it costs 3 diamonds: 10 becomes 7. Three
// quick taps and two relaunches must not take it again, but going to the passage anew through
// "Again" does, which leaves 4.
TEST_F(MiniGamePlay, ThePassageAfterAPostIsPaidForOnceThroughDoubleTapsAndRelaunches) {
    Launch(R"(:: Start [tweet end]
Published
[[Toll]]

:: Toll
(price: "diamonds", 3)
Paid.
[[Again->Toll]])");
    auto& onward = WaitForControl("continue");
    for (int taps = 0; taps < 3; ++taps) Player().Tap(onward);
    for (int launches = 0; launches < 3; ++launches) {
        if (launches > 0) App().Relaunch();
        WaitForControl("Again");
        // Lets a late second charge happen before the balance is read.
        Player().Pass(2s);
        ExpectBalance("7");
    }
    Press("Again");
    ExpectBalance("4");
}

} // namespace
} // namespace Game
