/*
 * Parses an expression by recursive descent and builds its tree on the way. Each level reads its
 * operands through the next tighter one, down to Term, which returns to the loosest level inside
 * parentheses. The kinds of the operands are checked as nodes are built; a mismatch yields a null
 * node that passes up through the tree, and ExpressionToken reports it once the whole expression
 * is read.
 */
#include "story/grammar/Expression.h"

#include "story/Operators.h"
#include "story/grammar/Tokens.h"

#include <algorithm>
#include <span>

namespace Corvantis::Story::Grammar {
namespace {

using namespace BinaryOperators;
using namespace UnaryOperators;

/// An operand of the wrong kind leaves no node, here or in any tree above, and does not stop the parse.
struct Tree {
    ExpressionPtr Node;
    // How many operators lie above one another; 0 for a single term.
    int Height = 0;
};

/// The first of the records whose kind both operands have.
template <class Operator, class... Others>
ExpressionPtr Build(const ExpressionPtr& left, const ExpressionPtr& right) {
    // A cast of null is null, so an operand that already failed fails here too.
    auto typedLeft = std::dynamic_pointer_cast<const typename Operator::OperandKind>(left);
    auto typedRight = std::dynamic_pointer_cast<const typename Operator::OperandKind>(right);
    if (typedLeft && typedRight) return std::make_shared<Operator>(std::move(typedLeft), std::move(typedRight));
    if constexpr (sizeof...(Others) > 0) return Build<Others...>(left, right);
    return nullptr;
}

struct Infix {
    std::string_view Spelling;
    ExpressionPtr (*Build)(const ExpressionPtr& left, const ExpressionPtr& right);
    /// Whether a text that only begins like it is left to the next operator, instead of being an error.
    bool Backtracks = false;
};

constexpr Infix Products[] = {{"*", Build<Multiply>}, {"/", Build<Divide>}, {"%", Build<Remainder>}};
// The order of the kinds matters. A variable is of each kind, so two variables are added as
// numbers, while a string literal and a variable fail the first and become Add of strings.
constexpr Infix Sums[] = {{"+", Build<Add<INumber>, Add<IString>>}, {"-", Build<Subtract>}};
// The first match wins, so ">=" and "<=" have to stand before ">" and "<", which would take the
// first character and leave the "=".
constexpr Infix Comparisons[] = {
    {"is", Build<Is<INumber>, Is<IBoolean>, Is<IString>>},
    {"does not contain", Build<DoesNotContain>, true},
    {"contains", Build<Contains>},
    {">=", Build<GreaterOrEqual>, true},
    {"<=", Build<LessOrEqual>, true},
    {">", Build<Greater>},
    {"<", Build<Less>},
};
// Both are on one level and group from the left: "$a or $b and $c" is read as "($a or $b) and $c".
constexpr Infix Connectives[] = {{"and", Build<And>}, {"or", Build<Or>}};

/// One function for each level of precedence, from the loosest to the tightest.
class ExpressionParser {
public:
    explicit ExpressionParser(Scanner& scanner) : _scanner(scanner) {}

    Tree Logic() { return LeftAssociative(Connectives, &ExpressionParser::Comparison); }

private:
    using Level = Tree (ExpressionParser::*)();

    // Takes one comparison at most. In "1 < 2 < 3" the second "<" is left unread.
    Tree Comparison() {
        const auto left = Inversion();
        const auto* infix = TakeInfix(Comparisons);
        return infix ? Join(*infix, left, Inversion()) : left;
    }

    // Binds tighter than a comparison: "not $a is $b" is read as "(not $a) is $b".
    Tree Inversion() { return Prefixed<Not>("not", &ExpressionParser::Sum); }
    Tree Sum() { return LeftAssociative(Sums, &ExpressionParser::Product); }
    Tree Product() { return LeftAssociative(Products, &ExpressionParser::Negation); }
    Tree Negation() { return Prefixed<Negate>("-", &ExpressionParser::Term); }

    Tree Term() {
        Tree term;
        if (auto variable = VariableToken(_scanner))
            term.Node = std::make_shared<Values::Variable>(std::move(*variable));
        else if (auto value = ValueToken(_scanner))
            term.Node = std::move(value);
        else if (_scanner.At('('))
            term = Parenthesized();
        else
            _scanner.Fail("variable, string value, number value, bool value or \"(\"");
        // TakeInfix looks for an operator right after a term, so the space between them is skipped
        // here.
        _scanner.SkipWhiteSpace();
        return term;
    }

    Tree Parenthesized() {
        // Counted apart from the height, which parentheses do not add to: "((1))" has height 0 but
        // nests the calls twice. The check comes before the recursion that it bounds.
        _scanner.CheckDepth(++_openParentheses, "the parentheses are");
        _scanner.Expect("(");
        auto inner = Logic();
        _scanner.Expect(")");
        // Makes this a depth and not a total: "(1) + (2)" never gets beyond 1.
        --_openParentheses;
        return inner;
    }

    template <class Operator>
    Tree Prefixed(std::string_view spelling, Level operandLevel) {
        if (!_scanner.TakeKeyword(spelling)) return (this->*operandLevel)();
        const auto operand = (this->*operandLevel)();
        auto typed = std::dynamic_pointer_cast<const typename Operator::OperandKind>(operand.Node);
        return Above(operand.Height, typed ? std::make_shared<Operator>(std::move(typed)) : nullptr);
    }

    // Each result becomes the left operand of the next: "1 - 2 - 3" is "(1 - 2) - 3". The tree
    // grows with the length of such a chain though no calls nest, which is why its height is
    // checked too.
    Tree LeftAssociative(std::span<const Infix> infixes, Level operandLevel) {
        auto tree = (this->*operandLevel)();
        while (const auto* infix = TakeInfix(infixes)) tree = Join(*infix, tree, (this->*operandLevel)());
        return tree;
    }

    const Infix* TakeInfix(std::span<const Infix> infixes) {
        for (const auto& infix : infixes)
            if (infix.Backtracks ? _scanner.TakeToken(infix.Spelling) : _scanner.TakeKeyword(infix.Spelling))
                return &infix;
        return nullptr;
    }

    Tree Join(const Infix& infix, const Tree& left, const Tree& right) const {
        // In "1 + 2 * 3" the product has height 1 and the sum max(0, 1) + 1 = 2.
        return Above(std::max(left.Height, right.Height), infix.Build(left.Node, right.Node));
    }

    Tree Above(int operandHeight, ExpressionPtr node) const {
        // The height counts even when `node` is null, so a mismatch does not lift the limit.
        _scanner.CheckDepth(operandHeight + 1, "the expression is");
        return {std::move(node), operandHeight + 1};
    }

    Scanner& _scanner;
    int _openParentheses = 0;
};

} // namespace

ExpressionPtr ExpressionToken(Scanner& scanner) {
    auto expression = ExpressionParser(scanner).Logic().Node;
    // Comes last, so that a syntax error anywhere in the expression is reported before a mismatch
    // of kinds.
    if (!expression) scanner.Fail("operands that fit their operators", "condition has errors");
    return expression;
}

} // namespace Corvantis::Story::Grammar
