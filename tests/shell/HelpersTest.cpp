/*
 * Runs small shell helpers against fixed inputs: shortened amounts, text cut between markers,
 * measured text height, a config fed from JSON, and a factory that builds objects inside a
 * container scope. The factory test also needs a scene harness and the two helper types declared
 * just before it.
 */
#include "shell/GameFactory.h"
#include "shell/SceneScope.h"
#include "shell/extensions/StringExtensions.h"
#include "shell/settings/ProjectConfig.h"
#include "support/SceneHarness.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Engine;
using namespace StringExtensions;
using testing::ElementsAre;

TEST(StringExtensions, AmountsAreShortened) {
    struct Case {
        std::int64_t Amount;
        std::string_view Whole;
        // Falls back to Whole, so it must stay declared after it. An amount of 1'000'000'000 reads
        // 1B as an integer but 1000M as a float.
        std::string_view Fractional = Whole;
    };
    for (const auto& [amount, whole, fractional] : {Case{999, "999"},
                                                    {1'000, "1K"},
                                                    {-1'500, "-1.5K"},
                                                    {999'999, "1000K"},
                                                    {1'234'567, "1.23M"},
                                                    {1'000'000'000, "1B", "1000M"},
                                                    {1'000'000'000'000, "1T", "1000B"}}) {
        EXPECT_EQ(ToMBT(amount), whole);
        EXPECT_EQ(ToMBT(static_cast<float>(amount)), fractional);
    }
    EXPECT_EQ(ToMBT(12.125f), "12.125");
}

TEST(StringExtensions, TextIsCutBetweenMarkers) {
    EXPECT_EQ(Slice("a(b)c)", "(", ")"), "b");
    EXPECT_EQ(Slice("a(b", std::nullopt, "("), "a");
    // The closing marker counts only after the opening one, so the leading bracket here yields no
    // slice.
    EXPECT_EQ(Slice(")a(b", "(", ")"), std::nullopt);
    // A closing marker also opens the next range: the second bar ends a and starts b, while c has
    // no bar after it.
    EXPECT_THAT(Ranges("|a|b|c", "|", "|"), ElementsAre("a", "b"));
    EXPECT_THAT(Substrings("ÑoneX ñTwox", "ñ", "x", Comparison::IgnoreCase), ElementsAre("one", "Two"));
    EXPECT_THAT(Substrings("ÑoneX ñTwox", "ñ", "x"), ElementsAre("Two"));
}

TEST(StringExtensions, NarrowerTextIsTaller) {
    const Testing::SceneRig rig;
    // At width 200 the words wrap onto two lines; at 1000 they fit on one.
    EXPECT_FLOAT_EQ(Height("ravens ravens", 200, rig.Fonts, {}), 2 * Height("ravens ravens", 1000, rig.Fonts, {}));
}

TEST(ProjectConfig, ARemoteTextChangesOnlyWhatItNames) {
    ProjectConfig config("Dawn");
    config.Populate(R"({"unknown": 1})");
    EXPECT_EQ(config.ReviewNode(), "Dawn");
    config.Populate(R"({"review_node": "Dusk"})");
    EXPECT_EQ(config.ReviewNode(), "Dusk");
}

struct Reader final : SceneScope {
    Reader() = default;
    void Configure(ContainerBuilder& builder) override { builder.RegisterValue(std::string("own")); }
    // The text comes from this scope's own Configure, the number from the registrations handed to
    // Instantiate; own and 3 give own3.
    void Construct(const std::string& text, const int& number) { Seen = text + std::to_string(number); }

    std::string Seen;
};

struct Counter {
    explicit Counter(const int& start) : Value(start) {}
    int Value;
};

TEST(GameFactory, EachObjectGetsItsOwnScopeWithTheExtraRegistrations) {
    Testing::SceneHarness harness;
    const auto scope = Scope::Build([&](ContainerBuilder& builder) {
        builder.RegisterInstance(harness.Stage);
        builder.Register<GameFactory>(Lifetime::Scoped);
    });
    auto& factory = scope->Resolve<GameFactory>();
    const auto giving = [](int number) {
        return [number](ContainerBuilder& builder) { builder.RegisterValue(number); };
    };

    // Held by reference across the next Create, so reading 1 from it later shows that the second
    // object neither replaced nor changed it.
    const auto& first = factory.Create<Counter>(giving(1));
    EXPECT_EQ(factory.Create<Counter>(giving(2)).Value, 2);
    EXPECT_EQ(first.Value, 1);

    const Template<Reader> build = [](Node& parent) -> Reader& { return parent.AddChild("Reader").Add<Reader>(); };
    // With a null parent the node ends up under the scene root.
    const auto& reader = factory.Instantiate(build, nullptr, giving(3));
    EXPECT_EQ(reader.Seen, "own3");
    EXPECT_EQ(reader.Owner().Parent(), &harness.Root());
}

} // namespace
} // namespace Game
