#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

namespace Engine {
class JsonReader;
}

namespace Game {

enum class Currency : std::int32_t { Money = 0, Diamonds = 1 };

inline constexpr std::array AllCurrencies{Currency::Money, Currency::Diamonds};

constexpr auto EnumNames(Currency) {
    return std::array{std::pair{Currency::Money, "Money"}, std::pair{Currency::Diamonds, "Diamonds"}};
}

/// What a story calls the currency. With a "$" before it, this names the story's own variable of that currency.
constexpr std::string_view ResourceWord(Currency currency) {
    return currency == Currency::Money ? "money" : "diamonds";
}

using CurrencyAmounts = std::map<Currency, std::int64_t>;

/// An amount from a file: a balance is never negative, so neither is what a file may set one to.
std::int64_t ReadAmount(const Engine::JsonReader& json);

} // namespace Game
