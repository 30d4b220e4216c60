/*
 * Turns fragments of script into parsed stories, passages and expressions for the tests, each
 * loader building on the one before it.
 */
#pragma once

#include "story/StoryParser.h"

#include <string>

namespace Testing {

inline Corvantis::Story::StoryPtr LoadScript(std::string_view script) {
    return Corvantis::Story::StoryParser::Create(script, Corvantis::Story::AllCommandParsers());
}

/// The passage "Start" with that body.
inline Corvantis::Story::Nodes::Passage LoadBody(const std::string& body) {
    return LoadScript(":: Start\n" + body)->Passages->At({"Start"});
}

/// Null when it does not parse.
inline Corvantis::Story::ExpressionPtr LoadExpression(const std::string& expression) {
    using namespace Corvantis::Story;
    // A set command carries the expression through the parser; a fault in it leaves the passage
    // without a body, which becomes the null.
    const auto body = LoadBody("(set: $result to " + expression + ")").Body;
    return body ? OfType<Nodes::Set>(body->Body).at(0).Value : nullptr;
}

inline std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (; times > 0; --times) text += piece;
    return text;
}

} // namespace Testing
