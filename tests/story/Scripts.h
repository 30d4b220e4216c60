#pragma once

#include "story/StoryParser.h"

#include <algorithm>
#include <chrono>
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
    const auto body = LoadBody("(set: $result to " + expression + ")").Body;
    return body ? OfType<Nodes::Set>(body->Body).at(0).Value : nullptr;
}

inline std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (; times > 0; --times) text += piece;
    return text;
}

/// The quickest of a few tries of `run`, which times what it measures itself, so that a busy machine matters less.
template <class Run>
double QuickestOf(Run run) {
    std::chrono::steady_clock::duration best = std::chrono::hours(1);
    for (int attempt = 0; attempt < 3; ++attempt) best = std::min<std::chrono::steady_clock::duration>(best, run());
    return std::chrono::duration<double>(best).count();
}

/// How long `work` takes.
template <class Work>
std::chrono::steady_clock::duration TimeOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

} // namespace Testing
