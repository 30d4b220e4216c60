/*
 * Reads a card's data value as label and rest, and derives a score or a paragraph from it.
 */
#include "minigames/cards/CardValue.h"

#include "base/NumberText.h"
#include "base/Unicode.h"

#include <fmt/format.h>

namespace Game {

CardValue CardValue::Parse(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return {.Rest = std::string(Base::Trim(text))};
    // For "Time: 10:30" the label is "Time" and the rest is "10:30".
    return {.Label = std::string(Base::Trim(text.substr(0, colon))),
            .Rest = std::string(Base::Trim(text.substr(colon + 1)))};
}

std::optional<int> CardValue::Score() const {
    const auto slash = Rest.find('/');
    if (!Label || Label->empty() || slash == std::string::npos) return std::nullopt;
    // The part after the slash must be an integer too, though its value is dropped.
    if (!Base::ParseInteger(Rest.substr(slash + 1))) return std::nullopt;
    return Base::ParseInteger(Rest.substr(0, slash));
}

std::string CardValue::Paragraph() const {
    return Label ? fmt::format("<b>{}:</b> {}", *Label, Rest) : Rest;
}

} // namespace Game
