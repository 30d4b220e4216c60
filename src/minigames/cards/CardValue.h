#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// One data value of a card: "Label: rest", or a bare text.
struct CardValue {
    /// None when the text has no colon.
    std::optional<std::string> Label;
    std::string Rest;

    /// Splits at the first colon, and trims both sides.
    static CardValue Parse(std::string_view text);

    /// The 3 of "Strength: 3/5". None for a value of any other form.
    std::optional<int> Score() const;
    /// With the label in bold.
    std::string Paragraph() const;
};

} // namespace Game
