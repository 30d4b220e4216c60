/*
 * Supplies the plain card screen, which keeps the base class's handling of values, and a small
 * result type for a picked link.
 */
#pragma once

#include "minigames/cards/CardConventions.h"
#include "minigames/cards/CardScreen.h"

namespace Game {

struct InfoResultData {
    bool Success = false;
    std::optional<Corvantis::Story::Nodes::Link> SelectedLink;

    static InfoResultData Picked(Corvantis::Story::Nodes::Link link) { return {true, std::move(link)}; }
    // Leaves Success false and SelectedLink empty.
    static InfoResultData Failed() { return {}; }

    bool operator==(const InfoResultData&) const = default;
};

/// Cards whose every value is a paragraph.
class InfoScreen final : public CardScreen<InfoOpenData> {
public:
    explicit InfoScreen(const CardScreenParts& parts) : CardScreen(parts, CardConventions::InfoTag) {}
};

} // namespace Game
