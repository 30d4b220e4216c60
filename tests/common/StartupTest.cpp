#include "base/Errors.h"
#include "common/CommonTest.h"
#include "common/localization/ILocalizationService.h"
#include "common/localization/LocalizationData.h"
#include "common/messages/LocalizationMessages.h"
#include "common/startup/IGameInitializable.h"
#include "engine/assets/Locales.h"
#include "engine/json/JsonReader.h"

namespace Corvantis::Common {
namespace {

using namespace Engine;
using namespace testing;
using namespace Testing;
using enum InitializationStatus;

/// Which steps ran, and how each is to end.
struct Script {
    std::string Ran;
    // A letter without an entry ends in Success, so a test names only the steps that are to end
    // otherwise.
    std::map<char, InitializationStatus> Outcomes;
    char Throwing = 0;
};

template <char Name>
struct Stage : GameInitializable {
    explicit Stage(Script& script) : Plan(script) {}

    Task<> InitializeAsync() override {
        // Added before the step may throw, so a step that fails this way still shows in Ran.
        Plan.Ran += Name;
        if (Plan.Throwing == Name) throw Base::InvalidOperation("broken");
        // try_emplace keeps an outcome that the test has set and otherwise inserts Success. With
        // {'a', Failure} in the map, a ends in Failure and b in Success.
        SetStatus(Plan.Outcomes.try_emplace(Name, Success).first->second);
        co_return;
    }

    Script& Plan;
};

struct Starter final : IGameStartable {
    explicit Starter(Script& script) : Plan(script) {}
    void Start() override { Plan.Ran += '!'; }

    Script& Plan;
};

// Is no step itself. It shows that a dependency is also found through an ordinary object in
// between.
struct UsesC {
    explicit UsesC(Stage<'c'>&) {}
};

// Names three other steps in three ways: c through the constructor of UsesC, b through
// IndirectDependsOn, and d as a member of a collection. Only the first two have to run before it.
struct Dependent final : Stage<'a'> {
    using IndirectDependsOn = Stage<'b'>;
    Dependent(Script& script, UsesC&, const All<Stage<'d'>>&) : Stage(script) {}
};

// Declared ahead because Hen and Egg name each other, which makes the cycle.
struct Egg;
struct Hen final : Stage<'h'> {
    using IndirectDependsOn = Egg;
    using Stage::Stage;
};
struct Egg final : Stage<'e'> {
    using IndirectDependsOn = Hen;
    using Stage::Stage;
};

// UsesC needs a Stage<'c'>, which the test using this type does not register, so the named
// dependency cannot be made.
struct NamesTheUnmakeable final : Stage<'u'> {
    using IndirectDependsOn = UsesC;
    using Stage::Stage;
};

struct StartupRunnerTest : Test, ManualLoop {
    // Registers the steps in the order of the template arguments. Plan is not cleared here, so a
    // test that runs several times has to reset it.
    template <class... Steps>
    bool RunSteps(bool log = false) {
        App = Scope::Build([this](ContainerBuilder& builder) {
            builder.RegisterInstance(Plan);
            builder.Register<UsesC>();
            builder.Register<Starter>().As<IGameStartable>();
            (builder.Register<Steps>().template As<IGameInitializable>(), ...);
        });
        return Await(CommonDiExtensions::InitializeAsync(*App, log));
    }

    Script Plan;
    std::unique_ptr<Scope> App;
};

using A = Stage<'a'>;
using B = Stage<'b'>;
using C = Stage<'c'>;
using D = Stage<'d'>;

// Registered as a, d, b, c. Before a come c and b, while d waits for its own turn after a, which
// gives "cbad!".
TEST_F(StartupRunnerTest, RunsConstructorDependenciesThenTheIndirectOneButNotCollections) {
    EXPECT_TRUE((RunSteps<Dependent, D, B, C>()));
    EXPECT_EQ(Plan.Ran, "cbad!");
    EXPECT_THAT(TestLog::TakeInfos(), IsEmpty());
}

// Hen comes first and pulls Egg ahead of itself; Egg's wish for Hen is then dropped, as Hen is
// already under way. Egg does not run again when its own turn comes, so each letter appears once.
TEST_F(StartupRunnerTest, CutsCyclesAndIgnoresADependencyThatCannotBeMade) {
    EXPECT_TRUE((RunSteps<Hen, NamesTheUnmakeable, Egg>()));
    EXPECT_EQ(Plan.Ran, "ehu!");
}

TEST_F(StartupRunnerTest, GoesOnAfterAFailureButNotAfterABlockingOne) {
    // After Failure the next step and the start still follow, and the result is true.
    // FailureBlocking ends the run at once, and so does None, the status of a step that never
    // reported an end.
    const std::tuple<InitializationStatus, const char*, const char*> cases[] = {
        {Failure, "Failure", "ab!"}, {FailureBlocking, "FailureBlocking", "a"}, {None, "None", "a"}};
    for (const auto& [status, name, ran] : cases) {
        Plan = {.Outcomes = {{'a', status}}};
        EXPECT_EQ((RunSteps<A, B>(true)), status == Failure);
        EXPECT_EQ(Plan.Ran, ran);
        EXPECT_THAT(TestLog::TakeErrors(), ElementsAre(std::string("Not initialized: Stage<'a'>\nStatus: ") + name));
    }
}

TEST_F(StartupRunnerTest, FailsWithTheErrorOfAStep) {
    Plan.Throwing = 'a';
    EXPECT_THROW((RunSteps<A, B>(true)), Base::InvalidOperation);
    EXPECT_EQ(Plan.Ran, "a");
}

// The step of the parent has already succeeded and is not repeated. The second '!' shows that the
// parent's Starter runs for the child as well.
TEST_F(StartupRunnerTest, RunsOnlyWhatIsStillPendingInAChildScope) {
    RunSteps<A>();
    auto& child = App->CreateChild([](ContainerBuilder& builder) { builder.Register<B>().As<IGameInitializable>(); });
    EXPECT_TRUE(Await(CommonDiExtensions::InitializeAsync(child, false)));
    EXPECT_EQ(Plan.Ran, "a!b!");
}

TEST_F(CommonTest, AFirstStartRunsEveryStepInOrderWithinAFewFrames) {
    Build();
    auto startUp = StartUp(true);
    for (int frame = 0; frame < 4; ++frame) Step();
    ASSERT_TRUE(startUp.IsDone());
    EXPECT_TRUE(std::move(startUp).Result());

    std::vector<std::string> steps;
    // Other lines may be logged during the start, so only those with this prefix count, and what
    // follows it is the name of the step.
    constexpr std::string_view prefix = "Initialized: ";
    for (const auto& line : TestLog::TakeInfos())
        if (line.starts_with(prefix)) steps.push_back(line.substr(prefix.size()));
    EXPECT_THAT(steps, ElementsAre("AppServicesInitializationSystem", "SocialSdkInitializationSystem",
                                   "AdsSdkInitializationSystem", "AttributionInitializationSystem", "AppUpdateSystem",
                                   "AutoSaveSystem", "SaveInitializationSaveSystem", "LocalizationInitializeSystem",
                                   "RemoteConfigInitializationSystem", "PopulateConfigsSystem",
                                   "AnalyticsSessionSystem", "AdsAnalyticsLoggingSystem", "MobileAdsService"));
}

TEST_F(CommonTest, AFaultInTheSettingsNamesTheFileAndTheMember) {
    const auto config = Folder.Path() / "config";
    // Works on a copy, so that files can be broken and removed without touching the shared
    // content.
    std::filesystem::copy(Content / "config", config);
    const auto load = [&] { CommonConfigs::Load(Files, config, Folder.Path()); };

    Folder.Write("config/plugins.json", R"({"social": {"app_id": ""}, "attribution": {}})");
    EXPECT_THAT(load, ThrowsMessage<JsonError>(EndsWith(R"(plugins.json: "social.client_token" is missing)")));
    // The fault in plugins.json is still there, so this check also relies on the missing ads.json
    // being met first.
    std::filesystem::remove(config / "ads.json");
    EXPECT_THAT(load, ThrowsMessage<std::system_error>(HasSubstr("ads.json")));
}

using LocalizationTest = CommonTest;

TEST_F(LocalizationTest, StartsInTheEnginesLocaleAndSwitchesTheEngineBeforeAnnouncingAChange) {
    Device.Locales = {"es-MX"};
    Launch();
    const auto& data = Get<LocalizationData>();
    EXPECT_THAT(data.AvailableLocales, IsSupersetOf({LocaleId{"en"}, LocaleId{"es"}}));
    EXPECT_EQ(data.CurrentLocale.Value(), LocaleId{"es"});

    std::vector<std::string> heard;
    // Appends the engine's locale at the moment of the message. The "en" at the end proves that
    // the engine had switched before the change was announced.
    const auto listening = Bus.Subscribe<Messages::Localization::LanguageChanged>(
        [&](const auto& message) { heard.push_back(message.ToString() + Get<Locales>().Selected()->Code); });
    TestLog::TakeWarnings();
    // Choosing "en" a second time is announced again, which makes two messages. "ES" is refused
    // although "es" exists, because codes are compared with their case.
    for (const char* code : {"en", "en", "ES"}) Get<ILocalizationService>().ChangeLocale({code});

    EXPECT_THAT(heard, AllOf(SizeIs(2), Each("LanguageChanged { Id = LocaleId { Code = en } }en")));
    EXPECT_THAT(TestLog::TakeWarnings(), ElementsAre("Attempt to switch to invalid locale: ES"));
    EXPECT_EQ(data.CurrentLocale.Value(), LocaleId{"en"});
}

TEST_F(LocalizationTest, FailsTheStartUpWithoutALocale) {
    Folder.Write("locales/locales.json", "[]");
    // Has to be set before Build, so that the start-up finds the empty list of locales in place of
    // the real one.
    Content = Folder.Path();
    Build();
    EXPECT_THROW(Await(StartUp()), Base::InvalidOperation);
}

} // namespace
} // namespace Corvantis::Common
