/*
 * Reads the small tokens of story text through a Scanner that is passed along and moves forward as
 * they are taken. A value is recognised by its first character, and from there a mistake goes to
 * Scanner::Fail instead of giving null, so ValueToken can try one kind after another. CommandToken
 * has no null result: it collects a name and arguments into a generic record, then lets the parser
 * registered for that name make the typed one.
 */
#include "story/grammar/Tokens.h"

#include "base/Log.h"
#include "base/NumberText.h"
#include "base/Unicode.h"
#include "story/grammar/Expression.h"

#include <fmt/format.h>

namespace Corvantis::Story::Grammar {
namespace {

constexpr std::string_view Digits = "0123456789";

void SkipSign(Scanner& scanner) {
    if (!scanner.Take("-")) scanner.Take("+");
}

void ExpectDigits(Scanner& scanner) {
    if (scanner.TakeUntil([&] { return !scanner.AtAnyOf(Digits); }).empty()) scanner.Fail("number value");
}

std::vector<ExpressionPtr> Arguments(Scanner& scanner) {
    std::vector<ExpressionPtr> arguments;
    // No arguments at all is valid, as in "(name:)".
    if (scanner.At(')')) return arguments;
    try {
        // A comma commits to another expression, even when ")" comes next. The closing parenthesis
        // is left for CommandToken to take.
        do arguments.push_back(ExpressionToken(scanner));
        while (scanner.TakeToken(","));
    } catch (SyntaxError& error) {
        error.Expected += " in a command argument";
        throw;
    }
    return arguments;
}

} // namespace

ValuePtr StringToken(Scanner& scanner) {
    if (!scanner.Take("\"")) return nullptr;
    // The mark counts directly after the opening quote and does not become part of the text.
    const bool isLocalized = scanner.Take("$");
    auto text = Unescape(scanner.TakeEscapedUntil([&] { return scanner.At('"'); }));
    if (!scanner.Take("\"")) scanner.Fail("the closing quote of a string value");
    if (isLocalized) return std::make_shared<Values::LocalizedString>(std::move(text), NodeId());
    return std::make_shared<Values::String>(std::move(text));
}

ValuePtr NumberToken(Scanner& scanner) {
    if (!scanner.AtAnyOf("+-.") && !scanner.AtAnyOf(Digits)) return nullptr;
    const auto start = scanner.Position();
    SkipSign(scanner);
    // The whole part may be missing, but not the digits after a point. "-.5e3" passes the sign,
    // skips this step, then takes "5" and "3"; "5." fails.
    if (!scanner.At('.')) ExpectDigits(scanner);
    if (scanner.Take(".")) ExpectDigits(scanner);
    if (scanner.Take("e") || scanner.Take("E")) {
        SkipSign(scanner);
        ExpectDigits(scanner);
    }
    return std::make_shared<Values::Number>(Base::ParseNumber(scanner.Since(start)).value());
}

ValuePtr BooleanToken(Scanner& scanner) {
    for (const auto& [word, value] : {std::pair("true", true), std::pair("false", false)}) {
        const std::string_view spelling = word;
        const auto taken = scanner.TakeStartIgnoringCase(spelling);
        if (taken == spelling.size()) return std::make_shared<Values::Boolean>(value);
        // One matching letter is enough to commit: "tru" matches three of four and fails here,
        // while "x" matches none and falls through to null.
        if (taken > 0) scanner.Fail(fmt::format("\"{}\"", spelling));
    }
    return nullptr;
}

ValuePtr ValueToken(Scanner& scanner) {
    // The three kinds start with different characters, so their order does not affect the result.
    if (auto text = StringToken(scanner)) return text;
    if (auto number = NumberToken(scanner)) return number;
    return BooleanToken(scanner);
}

std::optional<Values::Variable> VariableToken(Scanner& scanner) {
    const auto start = scanner.Position();
    if (!scanner.Take("$") && !scanner.Take("_")) return std::nullopt;
    if (scanner.TakeName().empty()) scanner.Fail("the name of a variable");
    // The text since the start includes the leading mark, so "$gold" is stored as "$gold".
    return Values::Variable(std::string(scanner.Since(start)));
}

CommandPtr CommandToken(Scanner& scanner, NodeId id, const CommandParserMap& parsers) {
    scanner.Expect("(");
    const auto name = scanner.TakeName();
    scanner.ExpectToken(":");
    auto arguments = Arguments(scanner);
    if (!scanner.Take(")")) scanner.Fail("\",\" or \")\" in a command");

    CommandPtr command = MakeCounted<Nodes::Command>(std::move(id), std::string(name), std::move(arguments));
    // The lookup uses the lower-case name, while the record keeps the spelling of the story.
    if (const auto* parser = parsers.Find(Base::ToLower(name))) command = (*parser)->Parse(command);
    // The exact type is compared, so a record that is still generic fails, whether no parser was
    // found or the parser returned it unchanged.
    if (const auto& result = *command; typeid(result) == typeid(Nodes::Command))
        scanner.Fail("command",
                     fmt::format("'{}' unkown command or invalid arguments", Base::Log::Outside(command->Name)));
    return command;
}

} // namespace Corvantis::Story::Grammar
