/*
 * Loads whole scripts and checks what the parser makes of them: the passages in order, the
 * numbering of nodes, the localization table and the errors. Faults fall into two groups. Most of
 * those in the body of a passage leave it without a body and are collected in the story, while
 * others, such as those in headers or in the table, make the load throw. Further tests bound the
 * script's length, the memory it takes and what its text may bring into a log. The command parsers
 * of the latest successful load are shared state, which the last test looks at directly.
 */
#include "base/Errors.h"
#include "story/Scripts.h"
#include "story/grammar/PassageHeader.h"
#include "support/HeapInUse.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

namespace Corvantis::Story {
namespace {

using namespace Testing;
using namespace testing;

std::vector<std::string> PassageNames(const Nodes::Story& story) {
    std::vector<std::string> names;
    for (const auto& [id, passage] : *story.Passages) names.push_back(id.Value);
    return names;
}

// Needs a passage that parsed, since the body is dereferenced without a check.
std::string FirstText(const Nodes::Story& story, const std::string& passage) {
    return std::string(OfType<Nodes::Text>(story.Passages->At({passage}).Body->Body).at(0).Value);
}

// Visits a node before its children, in the order of the script. A link without a hook and a
// branch without an else pass null, which ends the descent.
void CollectIds(const NodePtr& node, std::string& ids) {
    if (!node) return;
    ids += fmt::format("{}{} ", node->Id.NodeName(), node->Id.Index());
    if (const auto* link = As<Nodes::Link>(node)) CollectIds(link->Hook, ids);
    if (const auto* hook = As<Nodes::Hook>(node))
        for (const auto& child : hook->Body) CollectIds(child, ids);
    if (const auto* branch = As<Nodes::Branch>(node)) {
        for (const auto& entry : branch->Conditions) CollectIds(entry.Hook, ids);
        CollectIds(branch->ElseHook, ids);
    }
}

TEST(StoryParser, CutsPassagesAtHeadersAndKeepsTechnicalOnesOut) {
    const auto story = LoadScript(":: StoryTitle\r\n  The Tower \r\n\r\n"
                                  ":: StoryData\r\n{[\r\n"
                                  "::Old  Gate [ hire a\\ b] {\"position\":\"1,2\"}\r\none\r\n ::two\xFF\r\n"
                                  ":: Empty {} [late]\r\n"
                                  ":: Last");

    EXPECT_TRUE(story->IsValid);
    EXPECT_EQ(story->Errors, "");
    EXPECT_EQ(story->Title, "The Tower");
    EXPECT_THAT(PassageNames(*story), ElementsAre("Old  Gate", "Empty", "Last"));
    EXPECT_THAT(story->Passages->At({"Old  Gate"}).Tags, ElementsAre("hire", "a b"));
    EXPECT_EQ(FirstText(*story, "Old  Gate"), "one\r\n ::two\uFFFD");
    EXPECT_THAT(story->Passages->At({"Empty"}).Tags, IsEmpty());
    // A passage without text has a body with no nodes; a null body stands for one that failed to
    // parse.
    EXPECT_THAT(story->Passages->At({"Empty"}).Body->Body, IsEmpty());
    EXPECT_EQ(LoadScript(":: Start")->Title, "unknown");
}

TEST(StoryParser, KeepsTextOrderAcrossThreadsAndTheLaterOfTwoNamesakes) {
    // This first Twin does not parse, but the later one replaces it, and its error goes with it.
    // The name also takes the later place in the order.
    std::string script = ":: Twin\n]\n";
    std::vector<std::string> names;
    for (int number = 0; number < 500; ++number) {
        names.push_back(std::to_string(number));
        // The unknown command lands in passages 7 and 407, the two numbers below 500 that leave 7
        // when divided by 400.
        script += fmt::format(":: {0} [t]\n{0}(timer: 1){1}\n", number, number % 400 == 7 ? "(oops:)" : "");
    }
    names.emplace_back("Twin");

    const auto story = LoadScript(script + ":: Twin\nlater");

    EXPECT_EQ(PassageNames(*story), names);
    EXPECT_EQ(FirstText(*story, "Twin"), "later");
    EXPECT_EQ(FirstText(*story, "499"), "499");
    EXPECT_FALSE(story->IsValid);
    EXPECT_THAT(story->Errors, MatchesRegex("Error on 7:\n line 1, [^\n]*\nError on 407:\n line 1, [^\n]*"));
    EXPECT_FALSE(story->Passages->At({"7"}).Body);
    EXPECT_THAT(story->Passages->At({"7"}).Tags, ElementsAre("t"));
}

TEST(StoryParser, NumbersEachKindOfNodeBeforeItsChildren) {
    const auto body = LoadBody("Ann:: Hi (if: $a)[x [[A]][(timer: 1)]](else:)[y] [ Bob:: z (set: $a to 1)[]").Body;
    std::string ids;
    CollectIds(body, ids);

    // Each kind counts on its own through all levels of the passage, and the body itself is hook1.
    // The "[" before Bob is not closed and makes no hook, so the final "[]" is hook5.
    EXPECT_EQ(ids, "hook1 speaker1 text1 branch1 hook2 text2 link1 hook3 command1 hook4 text3 "
                   "speaker2 text4 set1 hook5 ");
    EXPECT_EQ(body->Id.ToString(), "#Start#hook#1");
}

TEST(StoryParser, ReadsTheLocalizationTableAsCsv) {
    // Blanks in a cell are kept, a quoted cell may span lines, and a cell beyond the header is
    // dropped. Ids are read more loosely here than by NodeId::FromText: "Start##link# +2 #x" means
    // "#Start#link#2".
    const auto table = LoadScript(":: LocalizationTable\n\nid,ru,en\r\n"
                                  "#Start#text#1, да ,\"a, \"\"b\"\"\nc\",extra\r \n"
                                  "Start##link# +2 #x,,go\n")
                           ->LocalizationTable;

    EXPECT_EQ(table->size(), 2u);
    EXPECT_THAT(*table->At({{"Start"}, "text", 1}).Entries, ElementsAre(Pair("ru", " да "), Pair("en", "a, \"b\"\nc")));
    // An empty cell gives an empty text, not a missing entry.
    EXPECT_THAT(*table->At({{"Start"}, "link", 2}).Entries, ElementsAre(Pair("ru", ""), Pair("en", "go")));
    EXPECT_THAT(*LoadScript(":: LocalizationTable\n\n")->LocalizationTable, IsEmpty());
}

// A header of long cells would otherwise cost each row their length.
TEST(StoryParser, KeepsOneCopyOfTheLocalizationTablesHeader) {
    const std::string locale(50'000, 'r');
    const auto table =
        LoadScript(":: LocalizationTable\nid," + locale + "\n#A#text#1,a\n#A#text#2,b\n")->LocalizationTable;

    const auto& [first, a] = *table->At({{"A"}, "text", 1}).Entries->begin();
    const auto& [second, b] = *table->At({{"A"}, "text", 2}).Entries->begin();
    EXPECT_EQ(first, locale);
    // Compares addresses, because equal names would also be found in two copies.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(a + b, "ab");
}

TEST(StoryParser, RefusesAScriptLongerThanAPhoneCanHold) {
    // The header line takes 9 bytes, so this script has exactly the greatest length, and one more
    // byte is refused.
    const auto script = ":: Start\n" + std::string(StoryParser::LongestScript - 9, 'x');

    EXPECT_TRUE(LoadScript(script)->IsValid);
    EXPECT_THAT([&] { LoadScript(script + "x"); }, ThrowsMessage<Base::InvalidOperation>(HasSubstr(
                                                       "longer than the 8388608 bytes that a story may have")));
}

// Each stray byte grows to three when it is replaced, and the author should meet the size of their own file.
TEST(StoryParser, RefusesAScriptThatOutgrowsItsBoundWhenMadeUtf8AndGivesItsOwnSize) {
    // 9 + 3000023 bytes are 3000032 and within the bound; replacing makes them 9 + 3 * 3000023 =
    // 9000078, which is beyond it.
    const auto script = ":: Start\n" + std::string(3'000'023, '\xff');

    EXPECT_THAT([&] { LoadScript(script); },
                ThrowsMessage<Base::InvalidOperation>(HasSubstr("The story is 3000032 bytes long, and 9000078 once")));
}

// Every lookup of a node's texts reads its passage's name, so a long name would cost its length once for every text.
TEST(StoryParser, RefusesAPassageNameLongerThanItsBound) {
    const std::string longest(Grammar::LongestPassageName, 'n');
    EXPECT_TRUE(LoadScript(":: Start\n[[" + longest + "]]\n:: " + longest + "\nEnd.")->IsValid);
    EXPECT_THAT([&] { LoadScript(":: Start\nA.\n:: " + longest + "n [tag]\nB."); },
                ThrowsMessage<Base::InvalidOperation>(HasSubstr("expected a name of at most 256 bytes")));
}

// A story is downloaded text, and in the densest shapes almost every byte makes a node.
TEST(StoryParser, TakesAtMostSixtyBytesForEachByteOfAnyShapeOfStory) {
    if (HeapInUse() == 0) GTEST_SKIP() << "This heap tells nothing of its use.";
    for (const std::string_view shape : {"[a]b", "[a]", "a[]", "[]", "[[a]]", "a::", "(if: true)[a]", "Some prose. "}) {
        const auto script = ":: Start\n" + Repeated(shape, 100'000);
        // Read after the script is built, so that the difference holds the story alone. Each story
        // is released at the end of its turn and does not count towards the next shape.
        const auto before = HeapInUse();
        const auto story = LoadScript(script);
        ASSERT_TRUE(story->IsValid) << story->Errors;
        EXPECT_LE(HeapInUse() - before, 60 * script.size()) << shape;
    }
}

TEST(StoryParser, FailsAsAWholeWithTheFirstFaultThatLeavesNoStory) {
    const std::string table = ":: LocalizationTable\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", "header"},
        {"\n:: Start", R"(expected "::")"},
        {":: A\nx\n:: B [a  b]\n:: C [", "line 3, column 9"},
        {":: A [a ]", "tag"},
        {":: [a]", "name"},
        {":: A {x", R"(expected "}")"},
        {":: A\n[[go| ]]\n::", "nothing after its separator"},
        {table + "id,ru\n#A#text,x", "'#A#text'"},
        {table + "id,ru\n#A#text#2147483648,x", "2147483648"},
        {table + "id,ru\n#A#text#1,x\nA#text#1,y", "two rows"},
        {table + "id,ru,ru\n#A#text#1,x,y", "two columns"},
        {table + "id,ru,en\n#A#text#1,x", "fewer cells"},
        {table + "id,ru\n#A#text#1,x\"y\"", "line 2, column 12"},
        {table + "id,ru\n#A#text#1,\"x", "closing quote"},
    };
    for (const auto& failing : cases) {
        EXPECT_THAT([&] { LoadScript(failing.first); },
                    ThrowsMessage<Base::InvalidOperation>(HasSubstr(failing.second)))
            << failing.first;
    }
}

/// Whether a text can go into a log line as it is: no line breaks and nothing that steers a terminal.
bool IsOneQuietLine(std::string_view text) {
    // The bytes are taken as unsigned, because those of letters beyond ASCII could be negative as
    // char and would pass for control characters.
    return std::ranges::none_of(text, [](unsigned char byte) { return byte < 0x20 || byte == 0x7F; }) &&
           text.find("\u2028") == std::string_view::npos;
}

// The views point into the text, which has to outlive them.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (const auto line : std::views::split(text, '\n')) lines.emplace_back(line.begin(), line.end());
    return lines;
}

TEST(StoryParser, NamesEveryFailingPassageAsWrittenAndLogsTheFirstFewCutAndEscaped) {
    // The literal is split because "c" is a hexadecimal digit and would otherwise be read as part
    // of the escape.
    const std::string name = "\x1b"
                             "c\t\b\u2028\a";
    std::string script;
    for (int passage = 0; passage < 5'000; ++passage)
        script += fmt::format(":: {}{}\n(set: $a to \x1b"
                              "c)\n",
                              name, passage);
    const auto story = LoadScript(script);

    EXPECT_FALSE(story->IsValid);
    const auto errors = LinesOf(story->Errors);
    // Two lines for each passage, its name and the fault, with no line break after the last.
    ASSERT_EQ(errors.size(), 2 * 5'000u);
    EXPECT_EQ(errors.front(), "Error on " + name + "0:");
    EXPECT_EQ(errors[2 * 4'999], "Error on " + name + "4999:");

    const auto logged = story->LoggedErrors();
    const auto lines = LinesOf(logged);
    ASSERT_EQ(lines.size(), 2 * Nodes::Story::MostLoggedPassages + 1);
    for (const auto line : lines) EXPECT_TRUE(IsOneQuietLine(line)) << line;
    EXPECT_EQ(lines.front(), R"(Error on \u{001B}c\t\u{0008}\u{2028}\u{0007}0:)");
    EXPECT_THAT(lines[1], HasSubstr(R"(found "\u{001B}")"));
    // What the parser found is escaped already when the error is made, so this line is the same in
    // both, whereas the passage's name is escaped for the log alone.
    EXPECT_EQ(lines[1], errors[1]);
    // 4980 of 5000 are left over, so 20 passages are named in full.
    EXPECT_EQ(lines.back(), "… and 4980 more passages with errors.");
    EXPECT_LT(logged.size(), 4'000u);
}

TEST(StoryParser, QuotesWhatAStoryWritesInAnErrorThatFailsTheLoadCutAndEscaped) {
    const std::string table = ":: LocalizationTable\n";
    const auto noisy = [](std::size_t size) {
        std::string text;
        while (text.size() < size) text += "\x1b[31mred\r\n";
        return text;
    };
    // Each script fails for another reason, so that each kind of message has to cut and escape
    // what it quotes for itself.
    const std::string cases[] = {
        ":: A\n[[" + noisy(200'000) + "| ]]\n",
        table + "id,ru\n#A#" + noisy(100'000) + ",x",
        table + "id,ru\n\"#A#" + noisy(100'000) + "#1\",x\n\"A#" + noisy(100'000) + "#1\",y",
        table + "id,\"" + noisy(100'000) + "\",\"" + noisy(100'000) + "\"\n#A#text#1,x,y",
        table + "id,ru,en\n\"#A#text#1" + noisy(100'000) + "\",x",
        table + "id,ru\n#A#text#1,x\"\x1b",
    };
    for (const auto& script : cases) {
        try {
            LoadScript(script);
            // Without this, a script that loads would pass unnoticed. It records a failure without
            // throwing, so the handler does not see it.
            ADD_FAILURE() << "loaded";
        } catch (const Base::InvalidOperation& error) {
            EXPECT_TRUE(IsOneQuietLine(error.what())) << error.what();
            EXPECT_LT(std::string_view(error.what()).size(), 1'000u);
        }
    }
}

TEST(StoryParser, KnowsOnlyTheCommandsOfTheLatestLoad) {
    const auto price = std::make_shared<PriceCommandParser>();
    // The name of a command is matched without regard to case. The timer has no parser in this
    // load, which is an error of passage B and not of the whole story.
    const auto story = StoryParser::Create(":: A\n(PRICE: \"money\", 5)\n:: B\n(timer: 1)", {price});

    const auto command = OfType<Commands::Price>(story->Passages->At({"A"}).Body->Body).at(0);
    EXPECT_EQ(As<Values::String>(command.Resource)->Value, "money");
    EXPECT_EQ(As<Values::Number>(command.Amount)->Value, 5);
    EXPECT_THAT(command.Parameters, ElementsAre(command.Resource, command.Amount));
    EXPECT_THAT(story->Errors, HasSubstr("'timer' unkown command"));

    const auto timer = std::make_shared<TimerCommandParser>();
    EXPECT_THROW(StoryParser::Create(":: A", {timer, timer}), std::invalid_argument);
    // The load with two parsers of one name threw before replacing anything, so the parser of the
    // previous load is still in place.
    EXPECT_THAT(*Data::CommandParsers(), ElementsAre(Key("price")));
}

} // namespace
} // namespace Corvantis::Story
