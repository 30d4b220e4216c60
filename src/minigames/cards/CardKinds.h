#pragma once

#include "minigames/cards/CardConventions.h"
#include "minigames/cards/CardOpenData.h"

namespace Game {

/// Hiring and choosing among info cards are one flow. These two tables hold all that differs.
struct HireCards {
    using Screen = HireScreen;
    using OpenData = HireOpenData;

    static constexpr std::string_view Tag = CardConventions::HireTag;
    static constexpr std::string_view CardMissing = "Hire card '{}' is not in the source hire cards.";
    /// Without this text, a preview link that is no longer on offer is left to the story engine to refuse.
    static constexpr std::string_view PreviewLinkMissing = "Hire preview link for '{}' is unavailable.";
    /// Whether a refused card is routed anew, which builds the cards again and saves.
    static constexpr bool RoutesAfterRefusal = false;
};

struct InfoCards {
    using Screen = InfoScreen;
    using OpenData = InfoOpenData;

    static constexpr std::string_view Tag = CardConventions::InfoTag;
    static constexpr std::string_view CardMissing = "Info card '{}' is not in source info card.";
    static constexpr std::string_view PreviewLinkMissing{};
    static constexpr bool RoutesAfterRefusal = true;
};

} // namespace Game
