/*
 * Checks the rules that order, speech and tweet stories must keep, and how their passages are
 * gathered into the data of a mini-game. Each test parses a short script in which the passages
 * break chosen rules, then compares the validator's full list of errors or the parts a resolver
 * found. Sound passages stand among the broken ones, to show that they are left out of the errors.
 * Prices written in text and the ids of the configuration are tested too.
 */
#include "base/Errors.h"
#include "minigames/host/MiniConfig.h"
#include "minigames/order/InlinePrice.h"
#include "minigames/order/OrderStoryValidator.h"
#include "minigames/speech/SpeechNodeHepler.h"
#include "minigames/speech/SpeechResolver.h"
#include "minigames/speech/SpeechStoryValidator.h"
#include "minigames/tweet/TweetResolver.h"
#include "minigames/tweet/TweetStoryValidator.h"
#include "support/TestStory.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Corvantis::Story;
using testing::ElementsAre;
using Testing::ParseStory;
using testing::SizeIs;

Nodes::Link LinkTo(std::string passage) {
    return {NodeId{}, PassageId{std::move(passage)}};
}

// The reference points into the story, so the caller must keep its StoryPtr while using it.
const Nodes::Passage& PassageOf(const StoryPtr& story, std::string name) {
    return story->Passages->At(PassageId{std::move(name)});
}

TEST(OrderConventions, EveryBreachIsReportedAndASoundOrderIsNot) {
    // Sound varies the case of tags, fields and labels and passes. Bare sets _title twice under
    // two spellings, has two "yes" links and no "no", and lacks the end tag, so it would have to
    // lead to another order. Last has the tag but leads to itself, which breaks two rules.
    const auto story = ParseStory(R"(
:: Sound [Order END]
(set: _TITLE to "T")(set: _footer to "F")
Text
[[Yes->Out]]
[[NO->Out]]

:: Bare [order]
(set: _title to "T")(set: _Title to "T")
[[yes->Out]]
[[yes->Nowhere]]

:: Last [order end]
(set: _title to "T")(set: _footer to "F")
Text
[[yes->Last]]
[[no->Out]]

:: Out
Done
)");
    EXPECT_THAT(OrderStoryValidator::Validate(*story),
                ElementsAre("Order 'Bare' requires exactly one _title field.",
                            "Order 'Bare' requires exactly one _footer field.", "Order 'Bare' requires a description.",
                            "Order 'Bare' requires one yes link and one no link.",
                            "Order 'Bare' must continue to another [order] passage.",
                            "Order 'Bare' links to missing passage 'Nowhere'.",
                            "Order 'Last' must end outside the order chain.", "Order 'Last' is part of a cycle."));
}

TEST(OrderConventions, AnInlinePriceKeepsItsLettersAndAMalformedOneIsAnError) {
    const auto read = [](std::string_view line) { return TryInlinePrice({NodeId{{"A"}, "text", 2}, line}); };

    // The case of the command and the spaces don't matter, but the resource keeps its capital and
    // 012 is read as decimal 12, not as octal.
    const auto price = read(" ($PRICE:\"Diamonds\" ,\t012 )\n");
    ASSERT_TRUE(price);
    EXPECT_EQ(As<Values::String>(price->Resource)->Value, "Diamonds");
    EXPECT_EQ(As<Values::Number>(price->Amount)->Value, 12);
    // Text before the price makes the line ordinary words, which gives no price and no error.
    EXPECT_FALSE(read(R"(It costs ($price: "money", 1))"));
    EXPECT_FALSE(read(""));

    // Once a line begins as a price, a fault in the rest throws: a negative or broken amount, an
    // unknown resource, a missing comma, amount or bracket, or text after the end.
    for (const std::string arguments : {R"("money", -1))", R"("money", 1.5))", R"("gold", 1))", R"("money" 1))",
                                        R"("money", ))", R"("money", 1)", R"("money", 1) more)", ""}) {
        // The id in the message is made from the node's passage, text and number, given in `read`
        // above.
        EXPECT_THAT([&] { read("($price: " + arguments); },
                    testing::ThrowsMessage<Base::InvalidOperation>("Invalid order price in '#A#text#2'."))
            << arguments;
    }
}

TEST(SpeechConventions, DescendantsComeInScriptOrderFromEveryDepth) {
    const auto story = ParseStory(R"(
:: Stage
[[A]][ [[B]] ]
(if: true)[ [[C]] ](else-if: true)[ [[D]] ](else:)[ [[E]] ]
[[F]]
)");
    std::string targets;
    // B sits in the hook of link A, and D and E in branches that wouldn't be played. They are
    // found all the same, because the search reads the script without judging its conditions.
    for (const auto& link : SpeechNodeHepler::Descendants<Nodes::Link>(PassageOf(story, "Stage").Body))
        targets += link.PassageId.Value;
    EXPECT_EQ(targets, "ABCDEF");
}

TEST(SpeechConventions, ASpeechIsGatheredBreadthFirstThroughItsTopLevelLinks) {
    const auto story = ParseStory(R"(
:: First [Speech]
(set: $score to 0)
Friends (if: true)[and foes [[Hidden]] ]
[[a->Second]][(set: $a to 1)(set: $b to 1)]
[[b->Third]]
[[c->Nowhere]]

:: Second [speech]
[[Fourth]]
[[Third]]

:: Third [speech]
[[Close]]

:: Fourth [speech]
[[Close]]

:: Close [speech end]
(if: true)[ [[Stray]] ]

:: Hidden [end]
Text

:: Lonely [speech end]
Text

:: Stray
Text
)");
    const auto speech = SpeechResolver::Build(*story, LinkTo("First"));
    ASSERT_TRUE(speech);
    std::vector<std::string> stages;
    for (const auto& stage : speech->Stages) stages.push_back(stage.Passage.Id.Value);
    // First queues Second and Third, then Second adds Fourth, as Third is already known. Going
    // depth first would put Fourth before Third.
    EXPECT_THAT(stages, ElementsAre("First", "Second", "Third", "Fourth"));
    EXPECT_THAT(speech->Stages[0].InitialSets, SizeIs(1));
    // The link to Nowhere still counts as a choice though it yields no stage; Hidden, inside a
    // condition, doesn't.
    ASSERT_THAT(speech->Stages[0].Choices, SizeIs(3));
    EXPECT_THAT(speech->Stages[0].Choices[0].Effects, SizeIs(2));
    // Close is reached from both Third and Fourth but listed once. Its end tag makes it an ending
    // in spite of its speech tag, and its continuation is found even within the branch.
    ASSERT_THAT(speech->Endings, SizeIs(1));
    EXPECT_THAT(speech->Endings[0].ResultBranches, SizeIs(1));
    EXPECT_THAT(speech->Endings[0].PossibleContinuations, SizeIs(1));

    for (const auto* entry : {"Close", "Stray", "Nowhere"}) EXPECT_FALSE(SpeechResolver::Build(*story, LinkTo(entry)));
    // Hidden is an ending because First links to it from inside a condition. Lonely has the tag
    // but no speech leads there, and Second lacks the tag.
    EXPECT_TRUE(SpeechResolver::IsSpeechEnding(*story, PassageOf(story, "Hidden")));
    for (const auto* name : {"Lonely", "Second"})
        EXPECT_FALSE(SpeechResolver::IsSpeechEnding(*story, PassageOf(story, name)));
}

TEST(SpeechConventions, EveryBreachIsReportedAndAnEndingOnlyOnce) {
    // Choice "on" passes because a set nested in a condition of its hook is enough. Bare assigns
    // just a _local, which doesn't count as a result, while Sound passes by the $result in its
    // else branch. Plain, a tweet, links to Bare too, which makes that ending shared.
    const auto story = ParseStory(R"(
:: One [speech]
Words
[[Nowhere]]
[[out->Plain]][(set: $a to 1)]
[[on->Two]][(if: true)[(set: $a to 1)]]
[[close->Bare]][(set: $a to 1)]

:: Two [speech]
[[back->One]][(set: $a to 1)]
[[close->Bare]][(set: $a to 1)]
[[leave->Sound]][(set: $a to 1)]

:: Mute [speech]
Words

:: Bare [end]
(if: true)[(set: _local to 1)]

:: Sound [end]
Words (if: true)[(set: _local to 1)](else:)[(set: $result to 1)]
[[Gone]]

:: Plain [tweet]
[[Bare]]
)");
    // An ending's faults follow the stage that first leads to it, so Bare comes under One and
    // isn't repeated for Two. The cycle between One and Two is reported last.
    EXPECT_THAT(SpeechStoryValidator::Validate(*story),
                ElementsAre("Speech passage 'One', choice '': a click hook must assign the chosen words or score.",
                            "Speech passage 'One', choice '' targets unknown passage 'Nowhere'.",
                            "Speech passage 'One', choice 'out' must lead to a [speech] stage or [end] passage.",
                            "Speech ending 'Bare' requires the completed speech text.",
                            "Speech ending 'Bare' requires a result branch that assigns a story variable.",
                            "Speech ending 'Bare' requires a continuation link.",
                            "Speech ending 'Bare' is also used by another mini-game.",
                            "Speech passage 'Two' requires text for the current speech stage.",
                            "Speech ending 'Sound' targets unknown continuation 'Gone'.",
                            "Speech passage 'Mute' requires at least one choice link.",
                            "Speech passage 'One' is part of a cycle."));
}

// Shared by both tweet tests, so a change to a passage moves the expected errors of one and the
// option numbers of the other.
constexpr std::string_view Posts = R"(
:: Rant [TWEET]
(set: $mood to 1)
Draft
[[Nowhere]]
[[Plain]]
[[Posted]]
[[Forked]]
[[Lost]]
[[Final]]
(if: true)[ [[Nested]] ]

:: Silent [tweet]
Draft

:: Plain
Text

:: Posted [END]
(set: $mood to 2)
Text
[[Plain]]

:: Forked [end]
(if: true)[Text]
[[Plain]]
[[Rant]]

:: Lost [end]
Text
[[Gone]]

:: Final [end]
Text

:: Nested [end]
Text
)";

TEST(TweetConventions, EveryBreachIsReportedAndASoundOutcomeIsNot) {
    // Posted is sound and goes unmentioned. Forked has its text in a condition, which doesn't
    // count as post text, and two continuations. Nested has no continuation, yet isn't reported,
    // as its link is not at the top level.
    EXPECT_THAT(TweetStoryValidator::Validate(*ParseStory(Posts)),
                ElementsAre("Tweet passage 'Rant' links to unknown outcome 'Nowhere'.",
                            "Tweet 'Rant' -> 'Plain': outcome passage must have the [end] tag.",
                            "Tweet 'Rant' -> 'Forked': outcome passage requires post text.",
                            "Tweet 'Rant' -> 'Forked': outcome passage must have exactly one continuation link.",
                            "Tweet 'Rant' -> 'Lost': continuation targets unknown passage 'Gone'.",
                            "Tweet 'Rant' -> 'Final': outcome passage must have exactly one continuation link.",
                            "Tweet passage 'Silent' requires at least one choice link."));
}

TEST(TweetConventions, OnlyTopLevelLinksToOutcomesAreOptions) {
    const auto story = ParseStory(Posts);
    const auto tweet = TweetResolver::Build(*story, LinkTo("Rant"));
    ASSERT_TRUE(tweet);
    EXPECT_THAT(tweet->InitialSets, SizeIs(1));
    // Posted, Forked, Lost and Final remain, in script order: Nowhere doesn't exist, Plain has no
    // end tag and Nested is linked from inside a condition.
    ASSERT_THAT(tweet->Options, SizeIs(4));
    EXPECT_THAT(tweet->Options[0].OutcomeSets, SizeIs(1));
    // Forked has two links, and the first is taken. Final has none, so its option comes without a
    // continuation.
    EXPECT_EQ(tweet->Options[1].ContinuationLink.value().PassageId.Value, "Plain");
    EXPECT_FALSE(tweet->Options[3].ContinuationLink);

    for (const auto* entry : {"Plain", "Nowhere"}) EXPECT_FALSE(TweetResolver::Build(*story, LinkTo(entry)));
    EXPECT_TRUE(TweetResolver::IsTweetOutcome(*story, PassageOf(story, "Posted")));
    for (const auto* name : {"Nested", "Plain"})
        EXPECT_FALSE(TweetResolver::IsTweetOutcome(*story, PassageOf(story, name)));
}

TEST(MiniConfig, IdsAreFoundInLowerCaseAndMustBeThereAndDiffer) {
    EXPECT_THAT(MiniConfig({{.Id = "Order"}}).MiniGames(), ElementsAre(testing::Key("order")));
    // The two ids differ in case alone and so meet under the same key "order", which must throw
    // instead of one replacing the other.
    EXPECT_THROW(MiniConfig({{.Id = "Order"}, {.Id = "order"}}).MiniGames(), std::invalid_argument);
    EXPECT_THROW(MiniConfig({{.Id = ""}}).MiniGames(), std::invalid_argument);
}

} // namespace
} // namespace Game
