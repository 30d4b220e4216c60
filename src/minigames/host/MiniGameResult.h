/*
 * Carries how a mini-game ended: success with a chosen link, success with speech choices, or
 * failure.
 */
#pragma once

#include "story/Nodes.h"

#include <optional>

namespace Game {

struct MiniGameResult {
    using Link = Corvantis::Story::Nodes::Link;
    using Links = Corvantis::Story::SharedList<Link>;

    bool Success = false;
    std::optional<Link> SelectedLink;
    std::optional<Links> SpeechChoices;

    static MiniGameResult Chosen(Link link) { return {.Success = true, .SelectedLink = std::move(link)}; }
    static MiniGameResult SpeechCompleted(Links choices) {
        return {.Success = true, .SpeechChoices = std::move(choices)};
    }
    // The default value is the failure: Success is false and both optionals are empty.
    static MiniGameResult Failed() { return {}; }

    bool operator==(const MiniGameResult&) const = default;
};

} // namespace Game
