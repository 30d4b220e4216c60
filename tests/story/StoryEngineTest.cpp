/*
 * Plays small scripts through the engine and checks the texts, events, variables and log lines
 * that come out. Most tests drive a Reader: Read steps until MoveNext gives null, MakeChoice picks
 * a link, and a further step plays the link's hook or enters its passage. Sets stay pending while
 * a passage plays and are committed when it is left, which many of the expected numbers depend on.
 * Snapshots carry the same state outside the engine and can be passed to its reading methods. The
 * timing and size tests at the end bound what long or self-multiplying stories may cost.
 */
#include "story/StoryEngine.h"

#include "base/Unicode.h"
#include "story/Scripts.h"
#include "support/ProcessorTime.h"
#include "support/TestLog.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Corvantis::Story {
namespace {

using namespace Testing;
using namespace testing;
using Lines = std::vector<std::string>;

const Values::Variable A("$a");

/// An engine on a script, with a record of what it announces.
struct Reader {
    // The callbacks capture this, so a Reader must stay where it was built. They are attached
    // after the engine exists, so nothing that its construction announces is recorded.
    explicit Reader(std::string_view script) : Engine({}, LoadScript(script)) {
        Subscriptions.Add(Engine.NextPassage.Subscribe([this](auto& id) { Events.push_back("enter " + id.Value); }));
        Subscriptions.Add(Engine.NextNode.Subscribe([this](auto& node) { Events.emplace_back(node->Id.NodeName()); }));
        // The value is asked of the engine while the event is being raised, so an entry such as
        // "$a=1" shows what a display would read at that moment.
        Subscriptions.Add(Engine.VariableUpdated.Subscribe(
            [this](auto& variable) { Events.push_back(variable.Name + "=" + Shown(variable.Name)); }));
    }

    /// Steps to the next stop and returns the texts on the way.
    Lines Read(std::string_view locale = "original") {
        // Entering a passage is a stop as well: the step that does so gives null, and the texts of
        // the new passage wait for the next Read.
        Lines texts;
        while (const auto node = Engine.MoveNext())
            if (As<Nodes::Text>(node)) texts.push_back(Engine.LocalizedTextFor(*node, locale));
        return texts;
    }

    // Counts the links met so far in the current passage; at throws if the story has not been
    // stepped as far as that link.
    Nodes::Link Link(std::size_t index = 0) const { return OfType<Nodes::Link>(Engine.Nodes()).at(index); }

    // Read plays the link's hook, if it has one, and then enters the target. The texts on the way
    // are dropped.
    void Follow(std::size_t index = 0) {
        Engine.MakeChoice(Link(index));
        Read();
    }

    std::string Shown(const std::string& variable, const StorySnapshot* snapshot = nullptr) const {
        return Engine.VariableString(Values::Variable(variable), "original", snapshot);
    }

    Lines TakeEvents() { return std::exchange(Events, {}); }

    StoryEngine Engine;
    Lines Events;
    // Declared last and therefore destroyed first, before the Events and the Engine that the
    // callbacks use.
    Base::SubscriptionGroup Subscriptions;
};

auto Logged(const std::string& level, const std::string& message) {
    return Eq("[" + level + "] [StoryEngine] " + message + "\n");
}

TEST(StoryEngine, WalksNestedHooksAndTheFirstBranchThatHolds) {
    // A comparison without a value, such as "x" > 1, counts as not holding, and an absent variable
    // counts as false. The hook of a link is played when the link is chosen, so "i" does not
    // appear.
    Reader reader(":: Start\n(set: $text to \"x\")[[Next]]\n"
                  ":: Next\n[a[ [b]]](if: $text > 1)[no value](else-if: false)[c](else-if: true)[d](else-if: true)[e]"
                  "(if: $absent)[f](else:)[g](if: false)[h][[Start]][i]");
    reader.Read();
    reader.Follow();

    EXPECT_THAT(reader.Read(), ElementsAre("a", "b", "d", "g"));
    // Without a choice the engine waits at the end of the passage, however often it is stepped.
    EXPECT_FALSE(reader.Engine.MoveNext());
    EXPECT_EQ(reader.Engine.PassageId().Value, "Next");
}

TEST(StoryEngine, CommitsSetsInOrderOnlyWhenThePassageIsLeft) {
    Reader reader(
        ":: Start\n(set: $a to 1)(set: $a to $a + 5)(set: _n to 7)(if: $a is 1 or _n is 7)[seen](else:)[$a _n]"
        "[[Next]][(set: $b to $a + _n)]\n"
        ":: Next\n(if: $a is 6)[$a $b _n]");

    // While the sets are pending, expressions see the committed values, here none: the condition
    // fails and the else hook is played. The text shows $a from the first set, 1, whereas
    // VariableDouble gives the second, worked out as 0 + 5.
    EXPECT_THAT(reader.Read(), ElementsAre("1 7"));
    EXPECT_EQ(reader.Engine.VariableDouble(A), 5);
    EXPECT_THAT(reader.Engine.Variables(), IsEmpty());
    EXPECT_THAT(reader.TakeEvents(), ElementsAre("$a=1", "set", "$a=1", "set", "_n=7", "set", "text", "link"));

    reader.Follow();
    // The hook's set shows $b as 0, since neither $a nor _n is committed yet. Leaving the passage
    // then evaluates the sets again in order, each seeing those before it: $a is 1, then 1 + 5 =
    // 6, and $b is 6 + 7 = 13. The events follow once all are done, so both sets of $a report 6.
    EXPECT_THAT(reader.TakeEvents(), ElementsAre("$b=0", "set", "$a=6", "$a=6", "_n=7", "$b=13", "enter Next"));
    // The local _n does not outlive its passage and reads as 0 in the next one.
    EXPECT_THAT(reader.Read(), ElementsAre("6 13 0"));
}

TEST(StoryEngine, NeverCommitsACurrencyBelowZero) {
    Reader reader(":: Start\n(set: $money to -30)(set: $diamonds to -1)(set: $Money to -30)[[Next]]$money\n"
                  ":: Next\n$money $diamonds $Money");

    // The bound applies on commit, so the pending value still shows as -30. It goes by exact name:
    // $Money is no currency and keeps its -30.
    EXPECT_THAT(reader.Read(), ElementsAre("-30"));
    reader.Follow();
    EXPECT_THAT(reader.Read(), ElementsAre("0 0 -30"));
}

TEST(StoryEngine, UndoesOnlyTheLatestChoiceWithAllItProduced) {
    Reader reader(":: Start\n[[Next]][(set: $a to 1)(timer: 1) never][[Next]][kept]\n:: Next");
    reader.Read();
    // The second link is chosen first and plays "kept"; then the first link is chosen, and its
    // hook is played as far as the timer.
    reader.Engine.MakeChoice(reader.Link(1));
    reader.Engine.MoveNext();
    reader.Engine.MakeChoice(reader.Link(0));
    reader.Engine.MoveNext();
    reader.Engine.MoveNext();
    reader.TakeEvents();

    reader.Engine.RevertChoice();
    // A second call finds nothing more to take back. Had it undone the earlier choice too, "kept"
    // would be gone and two nodes would be left instead of three.
    reader.Engine.RevertChoice();

    EXPECT_THAT(reader.Read(), IsEmpty());
    EXPECT_THAT(reader.TakeEvents(), ElementsAre("set", "command"));
    EXPECT_THAT(reader.Engine.Nodes(), SizeIs(3));
    reader.Follow(1);
    EXPECT_THAT(reader.Engine.Variables(), IsEmpty());
}

TEST(StoryEngine, AnEarlyChoiceSkipsTheRestOfThePassageOnlyWhenItHasAHook) {
    // With no hook, "rest" is still played before the target is entered. With one, the hook takes
    // the place of what was left of the passage.
    for (const auto& [link, texts] : {std::pair("[[Start]]", "rest"), std::pair("[[Start]][hook]", "hook")}) {
        Reader reader(std::string(":: Start\n") + link + "rest");
        reader.Engine.MoveNext();
        reader.Engine.MakeChoice(reader.Link());
        EXPECT_THAT(reader.Read(), ElementsAre(texts));
    }
}

TEST(StoryEngine, LogsFaultsOfTheStoryAndGoesOn) {
    Reader reader(":: Start\n(set: $a to 1)[[Nowhere]][[Broken]]\n:: Broken\n]");
    reader.Read();
    const auto missing = Logged("Error", "there is no passage with id 'PassageId { Value = Nowhere }'");

    // A choice is checked against the links on offer as a whole record, so one changed member is
    // enough to have it refused.
    auto forged = reader.Link();
    forged.Value = "x";
    reader.Engine.MakeChoice(forged);
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre(Logged("Error", "Link is invalid: " + forged.ToString())));

    // The missing passage is reported on each attempt: by the step after the choice, by the next
    // step and by the load. The engine stays in Start with its set uncommitted, so the other link
    // can still be chosen below.
    reader.Follow();
    reader.Read();
    reader.Engine.LoadFromSnapshot(StorySnapshot({"Nowhere"}));
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre(missing, missing, missing));
    EXPECT_THAT(reader.Engine.Variables(), IsEmpty());

    // The body of Broken did not parse. The engine enters the passage all the same, logs the fault
    // on the first step and produces no texts.
    reader.Follow(1);
    EXPECT_THAT(reader.Read(), IsEmpty());
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre(Logged("Error", "unkown type of node")));

    EXPECT_THAT(Reader(":: Other\nx").Read(), IsEmpty());
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre(HasSubstr("Value = Start")));
}

// A snapshot's nodes are open to its holder, who may change them in any way, also without changing their number.
TEST(StoryEngine, ReadsTheSetsOfASnapshotWhoseNodesWereChangedFromOutside) {
    StoryEngine engine({}, LoadScript(":: Start\n(set: $a to 1)(set: $a to 2)(set: $b to true)"));
    while (engine.MoveNext()) continue;
    auto snapshot = engine.CreateSnapshot();
    EXPECT_EQ(engine.VariableDouble(A, &snapshot), 2);

    // The swap leaves three nodes but makes the set to 1 the latest. An index of sets that was
    // refreshed only when the number of nodes changed would still answer 2.
    snapshot.Nodes = std::vector{snapshot.Nodes[1], snapshot.Nodes[0], snapshot.Nodes[2]};
    EXPECT_EQ(engine.VariableDouble(A, &snapshot), 1);
    // Copied after a read and then changed, so whatever the read left behind in the snapshot must
    // not answer for the copy's shorter list.
    auto copy = snapshot;
    copy.Nodes = std::vector{snapshot.Nodes[2]};
    snapshot = copy;
    EXPECT_EQ(engine.VariableDouble(A, &snapshot), 0);
    EXPECT_TRUE(engine.VariableBoolean(Values::Variable("$b"), &snapshot));
    TestLog::TakeErrors();
}

TEST(StoryEngine, ALoadedSnapshotRestartsItsPassageAndAResetTheStory) {
    Reader reader(":: Start\n(set: $a to 1)[[Next]]\n:: Next\n$a(set: $a to 2)[[Start]]");
    reader.Read();
    reader.Follow();
    reader.Read();
    auto snapshot = reader.Engine.CreateSnapshot();
    EXPECT_FALSE(reader.Engine.MoveNext(&snapshot));
    EXPECT_EQ(reader.Engine.LocalizedTextFor(*snapshot.Nodes.front(), "original", &snapshot), "1");
    // Adds a local to the committed variables of the snapshot, which the load below announces.
    snapshot.Variables.Set(Values::Variable("_n"), std::make_shared<Values::Number>(3));
    reader.Follow();
    reader.TakeEvents();

    reader.Engine.LoadFromSnapshot(snapshot);
    // The committed $a returns as 1, and the pending set to 2 is dropped because the passage
    // starts over. _n is announced too, but as a local it is absent from Variables.
    EXPECT_THAT(reader.TakeEvents(), ElementsAre("$a=1", "_n=3", "enter Next"));
    EXPECT_THAT(reader.Engine.Variables(), ElementsAre(Key(A)));
    EXPECT_THAT(reader.Read(), ElementsAre("1"));
    reader.TakeEvents();

    reader.Engine.Reset();
    // $a is announced although it has just been removed, so that a display can go back to showing
    // 0.
    EXPECT_THAT(reader.TakeEvents(), ElementsAre("$a=0", "enter Start"));
    EXPECT_THAT(reader.Engine.Variables(), IsEmpty());
}

TEST(StoryEngine, ALookaheadPlaysTheChoiceInACopyAlone) {
    Reader reader(":: Start\n(set: $a to 1)[[Next]][(set: $a to $a + 1)]\n:: Next\n(if: $a is 2)[a is $a][[Start]]");
    reader.Read();
    reader.TakeEvents();

    // Plays the hook, commits 1 and then 1 + 1 = 2, enters Next and steps to its end, all in the
    // returned snapshot.
    const auto preview = reader.Engine.Lookahead(reader.Link());

    EXPECT_EQ(preview.PassageId.Value, "Next");
    ASSERT_THAT(preview.Nodes, SizeIs(2));
    EXPECT_EQ(reader.Engine.LocalizedTextFor(*preview.Nodes.front(), "original", &preview), "a is 2");
    EXPECT_EQ(ValueOf(reader.Engine.ResolveExpression<Values::Number>(LoadExpression("-$a"), &preview)), -2);
    // The copy still raises VariableUpdated, once for the set in the hook and twice for the
    // commit. The Reader asks its own engine for the value, where $a is still 1. No node or
    // passage is announced.
    EXPECT_THAT(reader.TakeEvents(), ElementsAre("$a=1", "$a=1", "$a=1"));
    EXPECT_THAT(reader.Engine.Nodes(), SizeIs(2));
    EXPECT_THAT(reader.Engine.Variables(), IsEmpty());
    EXPECT_EQ(reader.Engine.Lookahead(OfType<Nodes::Link>(preview.Nodes).at(0), &preview).PassageId.Value, "Start");
}

TEST(StoryEngine, EvaluatesEachOperatorOrGivesNoValue) {
    Reader reader(":: Start\n(set: $text to \"aB\")(set: $failed to $absent)[[Next]]\n:: Next");
    reader.Read();
    reader.Follow();
    // An absent variable takes the empty value of the type beside it, 0, an empty string or false,
    // yet has no value alone. % keeps the sign of its left operand. NaN is not equal to itself
    // under "is", although the records are equal. Operands are evaluated from the left: "true or
    // $text" holds without looking at $text, while "$text or true" has no value.
    const std::pair<std::string, std::string> cases[] = {
        {"$absent + 7 - 2 * 3 / 4", "Number { Value = 5.5 }"},
        {"-5 % 3", "Number { Value = -2 }"},
        {"5 / 0", "Number { Value = Infinity }"},
        {"$absent + \"$x\"", "String { Value = x }"},
        {"\"<\" + $text + \">\"", "String { Value = <aB> }"},
        {"1 < 2 and 2 <= 2 and 2 > 1 and 2 >= 2 and not $absent", "Boolean { Value = True }"},
        {"2 < 2 or 3 <= 2 or 2 > 2 or 1 >= 2 or 5 % 0 is 5 % 0", "Boolean { Value = False }"},
        {"$text contains \"\" and $text contains \"B\" and $text does not contain \"b\"", "Boolean { Value = True }"},
        {"$text is \"aB\" and not ($text is \"ab\") and $absent is false and 1 is 1", "Boolean { Value = True }"},
        {"false and $text", "Boolean { Value = False }"},
        {"true or $text", "Boolean { Value = True }"},
        {"true and $text", ""},
        {"$text or true", ""},
        {"$text + 1", ""},
        {"$text is $text", ""},
        {"\"1\" + \"2\" - 1", ""},
        {"$failed + 1", ""},
        {"$absent", ""},
    };
    for (const auto& [text, value] : cases) {
        const auto expression = LoadExpression(text);
        ASSERT_TRUE(expression) << text;
        EXPECT_EQ(Base::TextOf(reader.Engine.ResolveExpression<IValue>(expression)), value) << text;
    }
    // A result of another type than the one asked for is null, not converted.
    EXPECT_FALSE(reader.Engine.ResolveExpression<Values::Boolean>(LoadExpression("1")));
}

TEST(StoryEngine, WarnsOfAVariableThatIsUnknownOrOfAnotherType) {
    Reader reader(":: Start\n(set: $a to true)(set: $a to false)[[Next]]\n:: Next\n(set: $a to 1 / $a)");
    reader.Read();
    // Both sets are pending, and the boolean comes from the first one. Asked for a number, the
    // engine warns and falls back to 0; before the commit the log calls $a unknown, afterwards of
    // another type.
    EXPECT_TRUE(reader.Engine.VariableBoolean(A));
    EXPECT_EQ(reader.Engine.VariableDouble(A), 0);
    reader.Follow();
    reader.Read();
    EXPECT_EQ(reader.Shown("$a"), "False");
    EXPECT_EQ(reader.Engine.VariableDouble(A), 0);

    EXPECT_THAT(TestLog::TakeInfos(),
                ElementsAre(Logged("Warning", "trying to read variable '$a' that is unknown"),
                            Logged("Warning", "Attempt to read variable '$a' that is other type then Number")));
}

TEST(StoryEngine, FillsInVariablesAndThenDropsBackslashes) {
    // A sigil without a name after it stays as it is, while "_case" is a local without a value and
    // becomes 0. A backslash inside a value goes through removal twice, once in the value and once
    // in the text: \\x becomes \x and then x. A backslash before a line break is kept. A text that
    // refers to itself shows its id in braces, as there is no text to fill in yet.
    const std::pair<std::string, std::string> cases[] = {
        {"Price: \\$5, $ _ $é", "Price: $5, $ _ $é"},
        {"snake_case", "snake0"},
        {"(set: $a to 0.1 + 0.2)$a$a.", "0.30.3."},
        {"(set: $a to \"\\$b \\\\x\")$a", "$b x"},
        {"a\\\\b\\\nc\\", "a\\b\\\nc\\"},
        {"(set: $a to \"$I am $a\")$a", "I am {#Start#set#1}"},
    };
    for (const auto& [body, shown] : cases) EXPECT_THAT(Reader(":: Start\n" + body).Read(), ElementsAre(shown));
}

TEST(StoryEngine, KeepsEveryTextInEveryLocale) {
    Reader reader(":: Start\n(set: $a to \"$crow\")Ann:: A $a[[Go|Next]]\n"
                  ":: Next\nStill a $a[]Untranslated\n"
                  ":: LocalizationTable\nid,original,ru\n"
                  "#Start#set#1,-,ворон\n#Start#speaker#1,-,Аня\n#Start#text#1,-,Вот $a\n#Start#link#1,-,Идти\n"
                  "#Next#text#1,-,Всё ещё $a");
    const auto& engine = reader.Engine;

    // The translation of $a is chosen by the locale of the text around it. The "-" in the table's
    // column for "original" does not replace what the script says, as the fallback for "fr" shows.
    EXPECT_THAT(reader.Read("ru"), ElementsAre("Вот ворон"));
    EXPECT_EQ(engine.LocalizedTextFor(*engine.Nodes().at(1), "ru"), "Аня");
    EXPECT_EQ(engine.LocalizedTextFor(reader.Link(), "ru"), "Идти");
    EXPECT_EQ(engine.LocalizedTextFor(*engine.Nodes().at(2), "fr"), "A crow");
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre(Logged("Error", "there is no text for target locale 'fr'")));

    const auto link = reader.Link();
    reader.Follow();
    // $a keeps its translations after being committed. A locale that exists but lacks this one
    // text gives the id in braces, without falling back.
    EXPECT_THAT(reader.Read("ru"), ElementsAre("Всё ещё ворон", "{#Next#text#2}"));
    EXPECT_EQ(engine.LocalizedTextFor(A, "original"), "crow");
    // Texts are kept for the current passage, so a link from the passage just left has none.
    EXPECT_EQ(engine.LocalizedTextFor(link, "original"), "{#Start#link#1}");
}

TEST(StoryEngine, LogsALocaleThatTheStoryLacksOnceAPassage) {
    // A thousand lines give two thousand nodes with a text to ask for, which would flood the log
    // if each were reported.
    Reader reader(":: Start\n" + Repeated("Ann:: A line. ", 1000) + "[[Next]]\n:: Next\nB.[[Start]]");
    const auto shownIn = [&](std::string_view locale) {
        for (const auto& node : reader.Engine.Nodes()) reader.Engine.LocalizedTextFor(*node, locale);
    };

    reader.Read();
    shownIn("fr");
    shownIn("fr");
    shownIn("de");
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre(Logged("Error", "there is no text for target locale 'fr'"),
                                                  Logged("Error", "there is no text for target locale 'de'")));

    // Entering a passage clears what has been reported, so "fr" is logged again in each of the
    // two.
    for (int passage = 0; passage < 2; ++passage) {
        reader.Follow();
        reader.Read();
        shownIn("fr");
    }
    EXPECT_THAT(TestLog::TakeInfos(), ElementsAre(Logged("Error", "there is no text for target locale 'fr'"),
                                                  Logged("Error", "there is no text for target locale 'fr'")));
}

/// A passage of `count` sets and a link onwards, the sets in the link's hook if `inHook`.
std::string ManySets(std::size_t count, bool distinct, bool inHook) {
    std::string sets;
    for (std::size_t number = 0; number < count; ++number)
        sets += distinct ? fmt::format("(set: $v{0} to {0})", number) : "(set: $a to $a + 1)";
    return ":: Start\n" + (inHook ? "[[Next]][" + sets + "]" : sets + "[[Next]]") + "\n:: Next\n$a";
}

// Were either to take time in proportion to the square of the number of sets, it would take a hundred times as long
// as producing them.
TEST(StoryEngineTiming, CommitsAndUndoesManySetsInAboutTheTimeThatProducingThemTook) {
    if (!IsOptimised) GTEST_SKIP() << "Times mean little without optimisation.";
    constexpr std::size_t count = 40'000;
    StoryEngine engine({}, LoadScript(ManySets(count, false, false)));
    // Only the inner ProcessorTimeOf is measured; the reset and any preparation stay outside it.
    const auto read = MeanProcessorSeconds([&] {
        engine.Reset();
        return ProcessorTimeOf([&] {
            while (engine.MoveNext()) continue;
        });
    });
    const auto commit = MeanProcessorSeconds([&] {
        engine.Reset();
        while (engine.MoveNext()) continue;
        engine.MakeChoice(OfType<Nodes::Link>(engine.Nodes()).at(0));
        // The choice has been made, so this single step does the whole commit.
        return ProcessorTimeOf([&] { engine.MoveNext(); });
    });
    EXPECT_EQ(engine.VariableString(A, "original"), std::to_string(count));
    EXPECT_LT(commit, 10 * read);

    StoryEngine undoing({}, LoadScript(ManySets(count, false, true)));
    // Ends with the link chosen, so that the next steps each take one set from its hook.
    const auto choose = [&] {
        undoing.Reset();
        undoing.MoveNext();
        undoing.MakeChoice(OfType<Nodes::Link>(undoing.Nodes()).at(0));
    };
    const auto step = MeanProcessorSeconds([&] {
        choose();
        return ProcessorTimeOf([&] {
            for (std::size_t node = 0; node < count; ++node) undoing.MoveNext();
        });
    });
    const auto undo = MeanProcessorSeconds([&] {
        choose();
        for (std::size_t node = 0; node < count; ++node) undoing.MoveNext();
        return ProcessorTimeOf([&] { undoing.RevertChoice(); });
    });
    // Just the link is left, which shows that the timed call really took all the sets back.
    EXPECT_THAT(undoing.Nodes(), SizeIs(1));
    EXPECT_LT(undo, 10 * step);
}

// A display reads each variable as it is set. Were each read to search the earlier sets, it would take far longer.
TEST(StoryEngineTiming, ReadsEachOfManyVariablesAsItIsSetInAboutTheTimeThatSettingItTakes) {
    if (!IsOptimised) GTEST_SKIP() << "Times mean little without optimisation.";
    constexpr std::size_t count = 20'000;
    StoryEngine engine({}, LoadScript(ManySets(count, true, false)));
    // Both runs walk and cast the nodes in the same way, so they differ in the two reads alone.
    const auto read = [&](bool eachVariable) {
        return MeanProcessorSeconds([&] {
            engine.Reset();
            return ProcessorTimeOf([&] {
                while (const auto node = engine.MoveNext())
                    if (const auto* set = As<Nodes::Set>(node); set && eachVariable)
                        engine.VariableString(set->Variable, "original"), engine.VariableDouble(set->Variable);
            });
        });
    };
    const auto alone = read(false);
    const auto withVariables = read(true);
    EXPECT_EQ(engine.VariableDouble(Values::Variable(fmt::format("$v{}", count - 1))), count - 1);
    EXPECT_LT(withVariables, 30 * alone);
}

TEST(StoryEngine, CutsATextThatVariablesWouldTakePastItsBoundWhereItCrossesIt) {
    // The "$" that opens a string is dropped, so "$$a$a$a$a" holds four references. The 16 bytes
    // of $a grow fourfold up to 16384 in $f; $g would reach 4 * 16384 + 16 = 65552 and is cut to
    // 65536. The bound covers what variables fill in, so "Shown: " comes on top.
    const std::string quadrupling =
        "(set: $a to \"$xxxxxxxxxxxxxxxx\")(set: $b to \"$$a$a$a$a\")(set: $c to \"$$b$b$b$b\")"
        "(set: $d to \"$$c$c$c$c\")(set: $e to \"$$d$d$d$d\")(set: $f to \"$$e$e$e$e\")"
        "(set: $g to \"$$f$f$f$f$a\")(set: $h to \"$$g\")Shown: $h";
    // The value is 65535 letters, a backslash and y. The cut at 65536 leaves the backslash last,
    // and the removal of backslashes then drops it.
    const auto last = fmt::format("(set: $a to \"{}\\\\y\")$a", std::string(65'535, 'x'));
    // "a" and 32767 letters of two bytes make 65535 bytes. The next letter would end at 65537, so
    // it is left out whole rather than split.
    const auto halfway = fmt::format("(set: $a to \"a{}\")$a", Repeated("é", 40'000));

    EXPECT_THAT(Reader(":: Start\n" + quadrupling).Read(), ElementsAre("Shown: " + std::string(65'536, 'x')));
    EXPECT_THAT(Reader(":: Start\n" + last).Read(), ElementsAre(std::string(65'535, 'x')));
    EXPECT_THAT(Reader(":: Start\n" + halfway).Read(), ElementsAre("a" + Repeated("é", 32'767)));
}

TEST(StoryEngine, BoundsWhatVariablesAddToAllThePassagesTextsTogether) {
    // The passage's name is the story's too, and reaches the log escaped.
    const auto story = fmt::format(":: Start\n(set: $s to \"{}\")[[Ne\x1bxt]]\n:: Ne\x1bxt\n{}", Repeated("é", 30'000),
                                   Repeated("$s$s[]", 200));
    Reader reader(story);
    reader.Read();

    const auto preview = reader.Engine.Lookahead(reader.Link());

    std::size_t filled = 0;
    for (const auto& [id, text] : *preview.Localization.Find("original")) {
        // A text that finds the bound used up must still lose its references and must not end
        // inside a character.
        EXPECT_TRUE(Base::IsValidUtf8(text) && text.View().find('$') == std::string::npos) << id.ToString();
        filled += text.size();
    }
    EXPECT_GT(filled, 3'000'000u);
    EXPECT_LE(filled, 4u << 20);
    EXPECT_THAT(TestLog::TakeInfos(),
                ElementsAre(Logged("Warning", "The texts of the passage 'Ne\\u{001B}xt' fill in more than "
                                              "4194304 bytes of variables, so that some of them "
                                              "are cut short.")));
}

TEST(StoryEngine, AStoryThatKeepsDoublingATextCannotExhaustMemory) {
    std::string script = ":: Start\n(set: $v0 to \"$x\")";
    // Each variable holds the one before it twice, so $v10 has 2^10 = 1024 letters and $v64 would
    // need 2^64 bytes.
    for (int step = 0; step < 64; ++step) script += fmt::format("(set: $v{1} to \"$$v{0}$v{0}\")", step, step + 1);
    Reader reader(script);

    reader.Read();

    EXPECT_EQ(reader.Shown("$v10"), std::string(1024, 'x'));
    EXPECT_LT(reader.Shown("$v64").size(), 100'000u);
}

} // namespace
} // namespace Corvantis::Story
