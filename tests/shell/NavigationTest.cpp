/*
 * Drives the navigation service with small screens that write their hook calls to one shared
 * journal. The fixture opens Home at once; a test then opens or closes screens, lets time pass
 * through Settle and compares the journal it hands back, which keeps the order of the calls. Two
 * further tests feed JSON texts to ScreensConfig without any scene.
 */
#include "engine/async/CompletionSource.h"
#include "engine/json/JsonReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/ScreensConfig.h"
#include "shell/screens/ScreenAnimation.h"
#include "support/SceneHarness.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Testing::TestLog::TakeErrors;

/// Notes every hook of a screen in a journal that all screens share.
template <class Base>
class Noting : public Base {
public:
    Noting(const ScreenParts& parts, std::vector<std::string>& journal) : Base(parts), _journal(journal) {}

    using Base::ClosedDisposables;
    using Base::HiddenDisposables;

protected:
    void Note(const std::string& hook) { _journal.push_back(this->Owner().Name() + " " + hook); }

private:
    void OnClose() override { Note("closes"); }
    void OnBeforeShow() override { Note("shows"); }
    void OnAfterShow() override { Note("shown"); }
    void OnAfterHide() override { Note("hidden"); }

    std::vector<std::string>& _journal;
};

// The character only makes each alias a distinct type, since screens are requested by type; the
// hooks behave alike for all of them.
template <char>
struct PlainScreen final : Noting<BaseScreen> {
    using Noting::Noting;
    void OnOpen() override { Note("opens"); }
};

using Home = PlainScreen<'h'>;
using Menu = PlainScreen<'m'>;
using Unregistered = PlainScreen<'u'>;

struct Question final : Noting<BasePayloadedScreen<std::string>>, IResultableScreen<int> {
    using Noting::Noting;
    void OnOpen(const std::string& payload) override { Note("opens with " + payload); }
    // Stays pending until a test sets Answer, so the test chooses the moment the result arrives.
    Task<int> ResultAsync(CancellationToken token) override { return Answer.Wait(token); }

    CompletionSource<int> Answer;
};

// Journal and Screens are declared before the screens because AddScreen, called by the later
// member initialisers, already uses both.
struct Navigation : testing::Test, Testing::SceneHarness {
    Navigation() {
        // Home is opened without animation and its notes are dropped, so a test starts with Home
        // on top and an empty journal.
        Screens.Open<Home>(false);
        Journal.clear();
    }
    ~Navigation() override { Shutdown(); }

    template <class TScreen>
    TScreen& AddScreen(const std::string& name) {
        auto& node = Root().AddChild(name);
        const ScreenParts parts{&node.Add<FadeScreenAnimation>(node.Add<CanvasGroup>()),
                                &node.AddChild(name + " back").Add<Button>()};
        auto& screen = node.Add<TScreen>(parts, Journal);
        Screens.RegisterScreen(screen);
        screen.Initialize();
        return screen;
    }

    // Two seconds outlast the animations used here, and the exchange empties the journal, so the
    // next check sees only newer hooks.
    std::vector<std::string> Settle() {
        Pass(2s);
        return std::exchange(Journal, {});
    }

    std::vector<std::string> Journal;
    NavigationService Screens{Loop()};
    Menu& TheMenu = AddScreen<Menu>("menu");
    Question& TheQuestion = AddScreen<Question>("question");
    Home& TheHome = AddScreen<Home>("home");
};

TEST_F(Navigation, OpeningHidesTheTopAndClosingShowsItAgain) {
    const auto opening = Screens.OpenAsync<Menu>();
    EXPECT_THAT(Settle(), ElementsAre("home hidden", "menu opens", "menu shows", "menu shown"));
    EXPECT_TRUE(TheHome.IsOpen());
    EXPECT_EQ(Root().Children().back(), &TheMenu.Owner());
    // The menu has been shown by now, yet the task is pending: without a result to wait for, it
    // ends when the screen closes.
    EXPECT_FALSE(opening.IsDone());

    Click("menu back");
    EXPECT_THAT(Tappables(), testing::IsEmpty()) << "neither screen takes a second tap while one leaves";
    EXPECT_THAT(Settle(), ElementsAre("menu hidden", "menu closes", "home shows", "home shown"));
    EXPECT_FALSE(TheMenu.Owner().IsActive());
    EXPECT_TRUE(opening.IsDone());
}

TEST_F(Navigation, EachPhaseEndsItsOwnWorkAndGetsAFreshToken) {
    std::vector<std::string> released;
    TheHome.HiddenDisposables.Add(Base::Subscription([&] { released.emplace_back("shown"); }));
    TheHome.ClosedDisposables.Add(Base::Subscription([&] { released.emplace_back("open"); }));
    const auto shown = TheHome.HiddenCancellationToken();
    const auto open = TheHome.ClosedCancellationToken();

    Screens.Open<Menu>();
    EXPECT_THAT(released, ElementsAre("shown"));
    EXPECT_TRUE(shown.IsCancellationRequested());
    EXPECT_FALSE(open.IsCancellationRequested());

    const auto watching = open.Register([&] { released.emplace_back("canceled"); });
    Screens.CloseAll();
    // Closing releases the disposables first and cancels the token after them.
    EXPECT_THAT(released, ElementsAre("shown", "open", "canceled"));
    // CloseAll runs OnClose on the question too, though it was never opened.
    EXPECT_THAT(Journal, testing::Contains("question closes").Times(1));
    EXPECT_FALSE(TheHome.ClosedCancellationToken().IsCancellationRequested());
    EXPECT_FALSE(TheMenu.IsOpen());
}

TEST_F(Navigation, AScreenThatIsShownAlreadyIsClosedAndPutOnTop) {
    Screens.Open<Menu>(false);
    Settle();
    Screens.Open<Home>(false);
    // Home lies below Menu here. It is closed in full, OnClose included, before it opens again,
    // and Previous then leads back to Menu.
    EXPECT_THAT(Settle(),
                ElementsAre("menu hidden", "home hidden", "home closes", "home opens", "home shows", "home shown"));
    Await(Screens.Previous(false));
    EXPECT_TRUE(TheMenu.IsVisible());
}

TEST_F(Navigation, ClosingAScreenBelowLeavesTheTopAlone) {
    Screens.Open<Menu>(false);
    Screens.Open<Question, std::string>("why", false);
    Settle();
    // Menu sits between Home and Question. Its hooks run though it was already out of sight,
    // Question gets no call, and closing Question then leads straight to Home.
    Screens.Close<Menu>(false);
    EXPECT_THAT(Settle(), ElementsAre("menu hidden", "menu closes"));
    Await(Screens.CloseAsync<Question>());
    EXPECT_TRUE(TheHome.IsVisible());
}

TEST_F(Navigation, AResultClosesItsScreenBeforeItIsHandedOver) {
    auto asking = Screens.OpenAsync<Question, std::string, int>("why");
    EXPECT_THAT(Settle(), testing::Contains("question opens with why"));
    TheQuestion.Answer.TrySetResult(41);
    EXPECT_EQ(Await(std::move(asking)), 41);
    EXPECT_FALSE(TheQuestion.IsOpen());
    EXPECT_TRUE(TheHome.IsVisible());
}

TEST_F(Navigation, AScreenOpenedAsItsBaseClassCanCloseItself) {
    // The request names the base type while the registered screen is a Question; the back button
    // must still close it.
    Screens.Open<BasePayloadedScreen<std::string>, std::string>("base");
    Click("question back");
    Settle();
    EXPECT_FALSE(TheQuestion.IsOpen());
}

TEST_F(Navigation, HidingCancelsAShowThatIsStillRunning) {
    auto opening = Screens.OpenAsync<Menu>();
    // No time passes between the two calls, so the show is cut off at its start: the awaiting
    // caller gets OperationCanceled and OnAfterShow does not run.
    Screens.Close<Menu>();
    EXPECT_THROW(Await(std::move(opening)), OperationCanceled);
    EXPECT_THAT(Settle(), testing::Not(testing::Contains("menu shown")));
}

TEST_F(Navigation, OnlyTheTopIsVisibleWhenOneScreenOpensWhileAnotherLeaves) {
    Screens.Open<Menu>(false);
    Screens.Close<Menu>();
    // Opened before Menu has finished leaving. Home, next in line once Menu goes, must not come
    // back into sight.
    Screens.Open<Question, std::string>("now");
    Settle();
    EXPECT_TRUE(TheQuestion.IsVisible());
    EXPECT_FALSE(TheHome.IsVisible());
}

TEST_F(Navigation, AScreenReopenedWhileItLeavesStaysOpenAndInSight) {
    for (const bool animate : {true, false}) {
        Screens.Open<Menu>();
        Settle();
        Screens.Close<Menu>();
        // Stops in the middle of the fade-out. A hide that went on after the reopening would leave
        // alpha below 1.
        Pass(0.25s);
        Screens.Open<Menu>(animate);
        Settle();
        EXPECT_TRUE(TheMenu.IsOpen()) << animate;
        EXPECT_EQ(TheMenu.Owner().Find<CanvasGroup>()->Alpha(), 1) << animate;
    }
}

TEST_F(Navigation, AScreenReopenedByWhoeverAwaitedItsCloseStaysOpen) {
    Screens.Open<Menu>(false);
    // Skip(1) passes over the state given on subscribing. The callback reopens Menu from inside
    // the close that reports Closed, so the rest of that close must not undo the opening.
    const auto reopen = TheMenu.State().Skip(1).Subscribe([&](ScreenState state) {
        if (state == ScreenState::Closed) Screens.Open<Menu>();
    });
    Screens.Close<Menu>();
    Settle();
    EXPECT_TRUE(TakesTap(*Root().FindChild("menu back")));
}

TEST_F(Navigation, RequestsThatCannotBeMetAreLoggedAndChangeNothing) {
    Screens.Open<Unregistered>();
    Screens.Close<Menu>();
    Screens.Close<Home>();
    // Home is the only open screen, so closing it finds no previous one to show; three requests
    // thus give four messages.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("PlainScreen"), EndsWith(" can't open. Not found View.")),
                                          AllOf(HasSubstr("PlainScreen"), EndsWith(" can't close. Not found View.")),
                                          "Game::BaseScreen can't close. Not found View.",
                                          "Can't open previous screen because there is no one"));
    EXPECT_THAT(Settle(), testing::IsEmpty());
}

TEST(ScreensConfig, RemoteTextsChooseVariantsByNameOrNumber) {
    ScreensConfig config({ScreensConfig::ScreenReference::Of<Question>({})});
    config.Populate(R"({"Hud": "B", "Menu": 1})");
    config.Populate(R"({"Hud": "F"})");
    EXPECT_EQ(config.GetVariant("Hud"), ScreenVariant::F);
    // The number 1 stands for A, and the second text names only Hud, so Menu keeps it. Names are
    // case-sensitive: menu gets Default.
    EXPECT_EQ(config.GetVariant("Menu"), ScreenVariant::A);
    EXPECT_EQ(config.GetVariant("menu"), ScreenVariant::Default);
    EXPECT_EQ(config.Screens().front().TypeName(), "Missing");
    EXPECT_ANY_THROW(config.Populate(R"({"Hud": "G"})"));
}

TEST(ScreensConfig, ARemoteTextThatItCannotTakeInFullChangesNothing) {
    // Throws if called, so the test also shows that choosing a variant builds no screen.
    const Engine::Template<Question> question = [](Engine::Node&) -> Question& {
        throw std::logic_error("Not built here");
    };
    ScreensConfig config({ScreensConfig::ScreenReference::Of<Question>({{ScreenVariant::A, question}})});
    config.Populate(R"({"Question": "A", "Menu": "C"})");
    // Both texts begin with a change to Menu that would be valid alone. G is no variant, and
    // Question has a template for A but none for B, so each text is refused whole and Menu stays
    // at C.
    for (const auto* text : {R"({"Menu": "D", "Hud": "G"})", R"({"Menu": "D", "Question": "B"})"}) {
        EXPECT_THAT([&] { config.Populate(text); }, testing::Throws<Engine::JsonError>()) << text;
        EXPECT_EQ(config.GetVariant("Menu"), ScreenVariant::C) << text;
        EXPECT_EQ(config.GetVariant("Question"), ScreenVariant::A) << text;
    }
}

} // namespace
} // namespace Game
