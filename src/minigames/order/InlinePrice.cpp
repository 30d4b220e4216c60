/*
 * Parses a price written as a line of text into a Commands::Price. PriceReader holds the unread
 * rest of the line, and each piece that matches moves it forward, so the calls must follow the
 * order of the syntax. The pieces are views into that line, and the resource is copied before it
 * goes into the command.
 */
#include "minigames/order/InlinePrice.h"

#include "base/Errors.h"
#include "base/Unicode.h"
#include "play/wallet/Currency.h"

#include <charconv>
#include <optional>

namespace Game {

using namespace Corvantis::Story;

namespace {

/// Takes a line apart from the left. White space may stand before every piece.
class PriceReader final {
public:
    explicit PriceReader(std::string_view line) : _rest(line) {}

    /// The piece as it is written, which may be in any letter case.
    std::optional<std::string_view> Read(std::string_view piece) {
        _rest = Base::TrimStart(_rest);
        const auto written = _rest.substr(0, piece.size());
        if (!Base::EqualsIgnoreCase(written, piece)) return std::nullopt;
        _rest.remove_prefix(written.size());
        return written;
    }

    std::optional<std::string_view> ReadResource() {
        // The quotes belong to the piece, so white space inside them doesn't match. They are cut
        // off again, and the letter case stays as written.
        for (const auto currency : AllCurrencies)
            if (const auto quoted = Read('"' + std::string(ResourceWord(currency)) + '"'))
                return quoted->substr(1, quoted->size() - 2);
        return std::nullopt;
    }

    std::optional<double> ReadAmount() {
        _rest = Base::TrimStart(_rest);
        // Takes digits only: from 10.5 it reads 10, and the caller then fails on the point where
        // it expects the closing bracket. Without digits, from_chars reports an error and the
        // result is empty.
        const auto digits = _rest.substr(0, _rest.find_first_not_of("0123456789"));
        _rest.remove_prefix(digits.size());
        double amount = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
        return parsed.ec == std::errc() ? std::optional(amount) : std::nullopt;
    }

    bool IsAtEnd() const { return Base::IsBlank(_rest); }

private:
    std::string_view _rest;
};

} // namespace

CountedPtr<const Commands::Price> TryInlinePrice(const Nodes::Text& text) {
    PriceReader reader(text.Value);
    if (!reader.Read("($price:")) return nullptr;

    const auto resource = reader.ReadResource();
    const auto amount = reader.Read(",") ? reader.ReadAmount() : std::nullopt;
    if (!resource || !amount || !reader.Read(")") || !reader.IsAtEnd())
        throw Base::InvalidOperation("Invalid order price in '" + text.Id.ToString() + "'.");
    return MakeCounted<Commands::Price>(text.Id, std::make_shared<Values::String>(std::string(*resource)),
                                        std::make_shared<Values::Number>(*amount));
}

} // namespace Game
