/*
 * Feeds story markup to the parser and compares the results with short texts. Outline turns a
 * parsed body into one line by going back and forth between nodes and hooks, while ErrorOf loads a
 * body for its message alone. Expressions are checked through their record text or by comparing
 * two trees. The last tests bound the work: the nesting depth, and the bytes read when many hooks
 * stay open.
 */
#include "story/Scripts.h"
#include "story/grammar/PassageBody.h"
#include "story/grammar/SyntaxError.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Corvantis::Story {
namespace {

using namespace Testing;
using testing::HasSubstr;

std::string Outline(const HookPtr& hook);

/// A node in brief: text<...>, speaker<...>, link<target|shown>, set, if[...], a command's name, or a hook's [...].
std::string Outline(const NodePtr& node) {
    if (const auto* text = As<Nodes::Text>(node)) return fmt::format("text<{}>", text->Value);
    if (const auto* speaker = As<Nodes::Speaker>(node)) return fmt::format("speaker<{}>", speaker->Value);
    if (const auto* command = As<Nodes::Command>(node)) return command->Name;
    if (As<Nodes::Set>(node)) return "set";
    if (const auto* link = As<Nodes::Link>(node))
        return "link<" + link->PassageId.Value + (link->Value ? "|" + *link->Value : "") + ">" + Outline(link->Hook);
    if (const auto* branch = As<Nodes::Branch>(node)) {
        std::string outline;
        for (const auto& entry : branch->Conditions) outline += "if" + Outline(entry.Hook);
        return outline + (branch->ElseHook ? "else" : "") + Outline(branch->ElseHook);
    }
    // The last kind left, so a node of a new kind needs its own branch above this cast.
    return Outline(CountedCast<const Nodes::Hook>(node));
}

std::string Outline(const HookPtr& hook) {
    // A missing hook gives nothing while an empty one gives [], which tells a link without a hook
    // from a link with an empty one.
    if (!hook) return "";
    std::string blocks;
    for (const auto& node : hook->Body) blocks += (blocks.empty() ? "" : " ") + Outline(node);
    return "[" + blocks + "]";
}

std::string ErrorOf(const std::string& body) {
    return LoadBody(body).Error.value_or("no error");
}

TEST(Grammar, ReadsEveryKindOfBlock) {
    // A speaker is read only where a block starts: in the third case Bob stays text, in the fourth
    // the timer command ends the text before him. In [[go->B|C]] the arrow wins over the bar,
    // giving the target B|C. A bracket that never closes can become part of a speaker's name, as
    // in [ a:: b.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {" \n", "text< \n>"},
        {"Ann Lee :: Hi\nBob:: Ho", "speaker<Ann Lee > text<Hi\nBob:: Ho>"},
        {"Ann:: Hi\n(timer: 1) Bob:: Ho", "speaker<Ann> text<Hi\n> timer speaker<Bob> text<Ho>"},
        {"A\\]n\\:::(x) y", "speaker<A]n:> text<(x) y>"},
        {"[ a:: b", "speaker<[ a> text<b>"},
        {"a \\$b (c d:) (:) (𝒜:)", "text<a \\$b (c d:) (:) (𝒜:)>"},
        {"a\\(timer: 1)b\\[c] d:: e", "text<a\\> timer text<b\\> [text<c>] speaker<d> text<e>"},
        {"[[A]] [[ go |B ]] [[go->B|C]] [[B<- go]] [[a\\|b|B]]",
         "link<A> link<B |go > link<B|C|go> link<B|go> link<B|a|b>"},
        {"[[A]]\u00A0\n[(price: \"money\", 5)] [x]", "link<A>[price] [text<x>]"},
        {"[[A]] (CLICK: \"a\\\")\" ) [x]", "link<A>[text<x>]"},
        {"[[A]] [ Ann:: Hi", "link<A> speaker<[ Ann> text<Hi>"},
        {"[ [[A]]][ [x] []]", "[link<A>] [[text<x>] []]"},
        {"(SET: $a to 1)(set:_б to\"x\" )", "set set"},
        {"(if: $a)\n[x]\n(Else-If: true) [ [[A]]] (else: )[]", "if[text<x>]if[link<A>]else[]"},
        {"(else-if: true)[x]", "text<(else-if: true)> [text<x>]"},
        {"(BACKGROUND: 1 + 2)(character: $a ,\"left\" )(animation: \"$x\")(timer: $a)",
         "background character animation timer"},
    };
    for (const auto& [body, outline] : cases) {
        const auto passage = LoadBody(body);
        EXPECT_EQ(Outline(passage.Body), "[" + outline + "]") << body << "\n" << passage.Error.value_or("");
    }
}

TEST(Grammar, SaysWhereAPassageWentWrongAndWhatBelongsThere) {
    // Columns count characters, not bytes: in the first case the bracket is fourth on its line,
    // after two two-byte letters and a blank. At the end of the text the message names the place
    // of the opening bracket instead.
    const std::pair<std::string, std::string> cases[] = {
        {"я\nяя ]", R"(line 2, column 4: found "]", expected text)"},
        {"a\n [b", R"(found the end of the text, expected "]" to close the hook from line 2, column 2)"},
        {"[[A]] [ [\n(set: a to 1)]]", R"(line 2, column 7: found "a", expected variable)"},
        {"(set: $a TO 1)", R"(found "T", expected "to")"},
        {"(set: $ to 1)", "expected the name of a variable"},
        {"(set: $a to 1.\n)", "found a line break, expected number value"},
        {"(set: $a to \"x)", "string value"},
        {"[[ ]]", "expected text"},
        {"[[A] ]", R"(expected "]]")"},
        {"(if: 1 + 2)[x]", "if condition should be of boolean type"},
        {"(if: true)[[[A]]]", "needs a blank"},
        {"(if: true) x", "hook"},
        {"(if: true)[](else: 1)[]", R"-(expected ")")-"},
        {"(else:)[x]", "'else' unkown command or invalid arguments"},
        {"[[A]](click: 1)", "'click' unkown command"},
        {"(Background:)", "'Background' unkown command"},
        {"(background: 1)", "'background' unkown command"},
        {"(timer: 1,5)", "'timer' unkown command"},
        {"(price: \"money\", \"5\")", "'price' unkown command"},
        {"(timer: 1,)", "in a command argument"},
        {"(timer: (timer: 1))", "in a command argument"},
    };
    for (const auto& [body, error] : cases) EXPECT_THAT(ErrorOf(body), HasSubstr(error)) << body;
}

TEST(Grammar, SaysWhereAWordWrittenInPartStopsMatching) {
    // The error points at the first character that does not fit, not at the start of the word: in
    // the first case the i at column 16 still matches is, the t at 17 does not.
    const std::pair<std::string, std::string> cases[] = {
        {"(set: $a to $b it 5)", R"(line 1, column 17: found "t", expected "is")"},
        {"(set: $a to tru)", R"-(line 1, column 16: found ")", expected "true")-"},
        {"(set: $a to $b an true)", R"(line 1, column 18: found " ", expected "and")"},
        {"(set: $a to nope)", R"(line 1, column 15: found "p", expected "not")"},
        {"(set: $a ta 5)", R"(line 1, column 11: found "a", expected "to")"},
        {"(set: $a to $b contain \"x\")", R"(line 1, column 23: found " ", expected "contains")"},
        {"[[a]x]]", R"(line 1, column 5: found "x", expected "]]")"},
    };
    for (const auto& [body, error] : cases) EXPECT_THAT(ErrorOf(body), HasSubstr(error)) << body;
}

TEST(Grammar, ReadsValues) {
    // A backslash in a string keeps the next character as it is, so \n there gives the letter n,
    // and \$a an ordinary string; an unescaped leading $ makes the string localized. In - -5 the
    // second minus belongs to the number and the first becomes Negate.
    const std::pair<std::string, std::string> cases[] = {
        {R"("")", "String { Value =  }"},
        {"\"a\\\"\\\\\\n\nb\"", "String { Value = a\"\\n\nb }"},
        {R"("\$a")", "String { Value = $a }"},
        {R"("$a")", "LocalizedString { Value = a, Id = #Start#set#1 }"},
        {"+.5", "Number { Value = 0.5 }"},
        {"2.5E-2", "Number { Value = 0.025 }"},
        {"- -5", "Negate { Operand = Number { Value = -5 } }"},
        {"fALSE", "Boolean { Value = False }"},
        {"_1_я", "Variable { Name = _1_я, IsLocal = True, IsGlobal = False }"},
    };
    for (const auto& [text, record] : cases) EXPECT_EQ(Base::TextOf(LoadExpression(text)), record);
}

TEST(Grammar, BindsOperatorsByTheirLevelsAndFromTheLeft) {
    // The words and and or share one level, so $a or $b and $c groups from the left, while not
    // binds tighter than is.
    const std::pair<std::string, std::string> cases[] = {
        {"1 + 2 / 4 % -3", "1 + ((2 / 4) % (-3) )"},
        {"10 - 4 - 3", "(10 - 4) - 3"},
        {"$a or $b and $c", "($a or $b) and $c"},
        {"5is 5and$b>=2", "(5 is 5) and ($b >= 2)"},
        {"not $f and $g is not true", "(not $f) and ($g is (not true))"},
        {"$a + \"x\" does not contain $b", "($a + \"x\") does not contain $b"},
        {"\"a\" + \"b\" - 1", "(\"a\" + \"b\") - 1"},
    };
    for (const auto& [bare, grouped] : cases) {
        const auto left = LoadExpression(bare);
        const auto right = LoadExpression(grouped);
        // Both results are tested first, as a failed parse leaves nothing to compare.
        EXPECT_TRUE(left && right && *left == *right) << bare;
    }
}

TEST(Grammar, RefusesMalformedExpressionsAndOperandsOfTheWrongKind) {
    // These fail to parse. Blanks matter: - - 5 is refused though - -5 is read, and $ais is taken
    // as one name, leaving 5 without an operator.
    for (const auto* text : {"1e", "tru", "- - 5", "not not $a", "( 1)", "$a < $b < $c", "$a => 3", "$a AND $b",
                             "$ais 5", "$a does  not contain $b", "1 +"}) {
        EXPECT_FALSE(LoadExpression(text)) << text;
    }
    // These parse but mix kinds: not applies to $a alone, so not $a is 5 compares a boolean with a
    // number, and $n is not 5 tries to negate the 5.
    for (const auto* text : {"not $a is 5", "not $n + 1", "$n is not 5", "\"a\" + 1", "\"a\" / 2", "1 is \"1\"",
                             "1 contains $a", "$a or -true > 1"}) {
        EXPECT_THAT(ErrorOf(fmt::format("(set: $a to {})", text)), HasSubstr("condition has errors")) << text;
    }
}

TEST(Grammar, AllowsTwoHundredAndFiftySixLevelsAndNoMore) {
    // The last shape nests without brackets: as operators bind from the left, 1 + 1 + 1 is (1 + 1)
    // + 1, one level deeper with each operator.
    const std::function<std::string(int)> bodies[] = {
        [](int depth) { return Repeated("[ ", depth) + Repeated("]", depth); },
        [](int depth) { return Repeated("(if: true)[ ", depth) + Repeated("]", depth); },
        [](int depth) { return Repeated("[[A]][ ", depth) + Repeated("]", depth); },
        [](int depth) { return "(timer: " + Repeated("(", depth) + "1" + Repeated(")", depth) + ")"; },
        [](int depth) { return "[ Ann:: (timer: 1" + Repeated(" + 1", depth) + ")]"; },
    };
    for (const auto& body : bodies) {
        EXPECT_EQ(ErrorOf(body(256)), "no error") << body(1);
        EXPECT_THAT(ErrorOf(body(257)), HasSubstr("nested too deeply")) << body(1);
        // The limit has to stop the descent while it is under way; checked afterwards, this depth
        // would first need a stack for 100'000 levels.
        EXPECT_THAT(ErrorOf(body(100'000)), HasSubstr("nested too deeply")) << body(1);
    }
}

/// How many bytes a parse of the body reads, each as often as it reads it, whether the body parses or not.
std::size_t BytesReadToParse(std::string_view body) {
    std::size_t read = 0;
    try {
        // The count goes out through the pointer, not the return value, so it is still there when
        // the parse throws; the error itself does not matter here.
        Grammar::ParseBody(body, PassageId{"Start"}, {}, &read);
    } catch (const Grammar::SyntaxError&) {
    }
    return read;
}

// Each unclosed hook is tried as a speaker's name as well, which reaches to the end of the line. Were any part read
// once for each hook around it, the parse would read it 256 times.
TEST(Grammar, ReadsWhatIsInsideManyUnclosedHooksAsOftenAsOutsideThem) {
    const std::string line(100'000, 'a');
    // In text the backslash is a plain character and the next bracket opens a hook, but in a
    // speaker's name it escapes that bracket, so the two readings differ.
    for (const auto* opening : {"[ ", "[\\"}) {
        const auto unclosed = Repeated(opening, 256) + line;
        const auto closed = unclosed + Repeated("]", 256);
        ASSERT_THAT(ErrorOf(unclosed), HasSubstr("to close the hook"));
        // Comparing bytes instead of time keeps the check independent of the machine. The factor 4
        // leaves room for a few readings, but not for 256.
        EXPECT_LT(BytesReadToParse(unclosed), 4 * BytesReadToParse(closed)) << opening;
    }

    // A bracket that opens no hook begins a speaker's name, and what follows it is then read in the hook around.
    for (const auto& blocks :
         {"a:: " + Repeated("(set: $a to 1)", 20'000) + "(nothing: 1)", line + ":: (nothing: 1)"}) {
        const auto nested = Repeated("[ ", 256) + blocks;
        EXPECT_THAT(ErrorOf(nested), HasSubstr("'nothing' unkown command"));
        // Shows that the parse got to the unknown command at the end; had it stopped early, the
        // ratio below would prove nothing.
        EXPECT_GE(BytesReadToParse(blocks), blocks.size() - 20);
        EXPECT_LT(BytesReadToParse(nested), 4 * BytesReadToParse(blocks)) << blocks.substr(0, 20);
    }
}

TEST(Grammar, NeverParsesAFailedHookTwice) {
    // Parsing a failed hook a second time at each level would double the work with each one, up to
    // 2^100 for this text.
    EXPECT_THAT(ErrorOf(Repeated("[[a]] [ ", 100)), HasSubstr("to close the hook"));
    // Each bracket fails as a hook and becomes part of a name instead, so the body holds 100
    // speakers.
    EXPECT_EQ(LoadBody(Repeated("[ a:: ", 100)).Body->Body.size(), 100u);
}

} // namespace
} // namespace Corvantis::Story
