/*
 * Pins down what nodes, values and expressions share as records: which of them are equal, how they
 * hash and how they print. Make builds constant objects under the owner that fits their type, and
 * AnyRecord hides that owner, so that one table can pair nodes with values. The equality test then
 * compares through the common Record base, where the dynamic types of both operands count. Node
 * ids, the scope of variables and iteration without a collection have tests of their own.
 */
#include "base/Errors.h"
#include "story/Extensions.h"
#include "story/Operators.h"
#include "story/Scripts.h"

#include <gmock/gmock.h>

#include <limits>

namespace Corvantis::Story {
namespace {

using Testing::LoadExpression;

const NodeId SomeId{{"Start"}, "link", 2};

// Members are taken by value, so a braced list cannot be deduced for one; callers spell out
// PassageId{"A"} or SharedList<NodePtr>{...} instead.
template <class T, class... Members>
auto Make(Members... members) {
    if constexpr (std::derived_from<T, INode>)
        return MakeCounted<const T>(members...);
    else
        return std::make_shared<const T>(members...);
}

/// A value or a node, each held by its own kind of owner.
class AnyRecord {
public:
    template <class T>
    AnyRecord(std::shared_ptr<T> value) : _value(std::move(value)), _record(_value.get()) {}
    template <class T>
    AnyRecord(CountedPtr<T> node) : _node(std::move(node)), _record(_node.get()) {}

    const Record& operator*() const { return *_record; }
    const Record* operator->() const { return _record; }

private:
    std::shared_ptr<const Record> _value;
    NodePtr _node;
    // Declared after both owners because members are initialised in this order and the
    // constructors fill it from the owner just set. A copy shares the owned object, so the pointer
    // stays valid in it.
    const Record* _record;
};

// The match keeps the two names nearest to the number: "#a#b#c#4" gives "#b#c#4". An empty node
// name, as in "#Start##3", means no match.
TEST(NodeId, IsFoundAnywhereInAText) {
    const std::pair<std::string, std::string> cases[] = {
        {"#Start#text#3", "#Start#text#3"},
        {"see #Start#text#12x", "#Start#text#12"},
        {"#a#b#c#4", "#b#c#4"},
        {"#Start##3", ""},
        {"Start#text#3", ""},
        {"#Start#text#x", ""},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(Base::TextOf(NodeId::Parse(text)), id) << text;
    // One above the largest 32-bit integer still has the form of an id, so it throws instead of
    // counting as not found.
    EXPECT_THROW(NodeId::Parse("#Start#text#2147483648"), std::invalid_argument);
}

// A passage name may hold "#" itself: {"A#B", "command", 1} is written "#A#B#command#1", so
// reading has to split from the right.
TEST(NodeId, ReadsBackExactlyWhatItWrites) {
    const NodeId ids[] = {
        {},
        {PassageId{"Start"}, "text", 3},
        {PassageId{"A#B"}, "command", 1},
        {PassageId{"#"}, "link", 2},
        {PassageId{"##x##"}, "hook", 1},
        {PassageId{"Start"}, "row", 7},
        {PassageId{"Start"}, "", 4},
        {PassageId{""}, "set", 1},
        {PassageId{"Start"}, "branch", std::numeric_limits<std::int32_t>::max()},
        {PassageId{"Start"}, "speaker", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& id : ids) {
        const auto read = NodeId::FromText(id.ToString());
        ASSERT_TRUE(read) << id.ToString();
        EXPECT_EQ(*read, id);
        EXPECT_EQ(read->PassageName(), id.PassageName());
        EXPECT_EQ(read->NodeName(), id.NodeName());
    }
    // An id has a single spelling: "03", "+3" and "-0" would be written back differently and are
    // refused. A number out of range gives no value here, whereas Parse throws.
    for (const std::string_view text :
         {"", "#", "##3", "Start#text#3", "#Start#text#", "#Start#text#03", "#Start#text#+3", "#Start#text#3 ",
          " #Start#text#3", "#Start#text#x", "#Start#text#2147483648", "#Start#text#-0"})
        EXPECT_FALSE(NodeId::FromText(text)) << text;
}

TEST(Record, EqualsOneOfTheSameTypeAndMembersAndHashesAlike) {
    const auto one = Make<Values::Number>(1.0);
    const auto variable = Make<Values::Variable>("$a");
    const Nodes::Hook hook(SomeId, {Make<Nodes::Text>(SomeId, "x")});
    const Commands::Timer timer(SomeId, one);

    using Pair = std::pair<AnyRecord, AnyRecord>;
    // NaNs of different sign and payload are equal as records, and so are 0.0 and -0.0. Their bits
    // differ, so a hash taken straight from the bits would break this test.
    const Pair equal[] = {
        {Make<Values::Number>(std::nan("")), Make<Values::Number>(-std::nan("1"))},
        {Make<Values::Number>(0.0), Make<Values::Number>(-0.0)},
        {LoadExpression("not ($a + 1 is 2)"), LoadExpression("not($a+1is 2)")},
        {Make<BinaryOperators::Less>(nullptr, one), Make<BinaryOperators::Less>(nullptr, one)},
        {Make<Nodes::Link>(SomeId, PassageId{"A"}, "go", Make<Nodes::Hook>(hook)),
         Make<Nodes::Link>(SomeId, PassageId{"A"}, "go", Make<Nodes::Hook>(hook))},
        {Make<Commands::Timer>(timer), timer.Clone()},
    };
    for (const auto& [left, right] : equal) {
        EXPECT_TRUE(*left == *right) << left->ToString();
        EXPECT_EQ(left->Hash(), right->Hash()) << left->ToString();
    }

    // Lists are equal by identity: a hook rebuilt around the very same child differs from a copy
    // of the first hook, which shares its list. The last pair agrees in id, name and parameters
    // and differs in type alone.
    const Pair different[] = {
        {Make<Values::String>("a"), Make<Values::LocalizedString>("a", NodeId())},
        {Make<Values::LocalizedString>("a", SomeId), Make<Values::LocalizedString>("a", NodeId())},
        {variable, Make<Values::Variable>("$A")},
        {Make<BinaryOperators::Add<INumber>>(variable, variable),
         Make<BinaryOperators::Add<IString>>(variable, variable)},
        {Make<BinaryOperators::Less>(nullptr, one), Make<BinaryOperators::Less>(one, one)},
        {Make<Nodes::Hook>(hook), Make<Nodes::Hook>(SomeId, SharedList<NodePtr>{hook.Body.front()})},
        {Make<Commands::Timer>(timer), Make<Commands::Timer>(SomeId, one)},
        {Make<Commands::Timer>(timer), Make<Nodes::Command>(SomeId, timer.Name, timer.Parameters)},
    };
    for (const auto& [left, right] : different) EXPECT_TRUE(*left != *right && *right != *left) << right->ToString();
}

TEST(Record, PrintsItsShortNameAndItsMembers) {
    // A null member prints as nothing, hence the two spaces after "Hook =".
    EXPECT_EQ(Nodes::Link(SomeId, {"A"}).ToString(),
              "Link { Id = #Start#link#2, PassageId = PassageId { Value = A }, Value = , Hook =  }");
    EXPECT_EQ(
        LoadExpression("$a is 1e16")->ToString(),
        "Is { Left = Variable { Name = $a, IsLocal = False, IsGlobal = True }, Right = Number { Value = 1E+16 } }");
    EXPECT_EQ(Commands::Background({}, Make<Values::LocalizedString>("x", NodeId())).ToString(),
              "Background { Id = ###0, Name = background, Parameters = List, "
              "BackgroundId = LocalizedString { Value = x, Id = ###0 } }");
}

TEST(Record, RefusesToPrintRatherThanExhaustTheStack) {
    NumberExpression tower;
    // Each turn wraps the tower so far, which makes a tree 1000 levels deep. Running out of stack
    // could not be caught, so ToString has to give up with an exception first.
    for (int level = 0; level < 1000; ++level) tower = Make<UnaryOperators::Negate>(tower);
    EXPECT_THROW(tower->ToString(), Base::InvalidOperation);
}

// The first character decides: "$_x" is global and "_$x" is local. A name without a sigil gives an
// empty result, not an exception.
TEST(Variable, NeedsASigilWhichDecidesItsScope) {
    EXPECT_EQ(Values::Variable::Create("$_x")->Members(), std::tuple("$_x", false, true));
    EXPECT_EQ(Values::Variable::Create("_$x")->Members(), std::tuple("_$x", true, false));
    EXPECT_FALSE(Values::Variable::Create("money") || Values::Variable::Create(""));
}

TEST(Extensions, ForEachDoesNothingWithoutACollectionOrAnAction) {
    const std::string letters = "abc";
    std::string seen;
    const auto record = [&](char letter) { seen += letter; };

    // The type is spelled out because nullptr gives the compiler no collection to deduce it from.
    Extensions::ForEach<std::string>(nullptr, record);
    Extensions::ForEach(&letters, nullptr);
    Extensions::ForEach(&letters, record);

    EXPECT_EQ(seen, "abc");
}

} // namespace
} // namespace Corvantis::Story
