/*
 * Shortens numbers for display, cuts marked pieces out of text and measures the height of text
 * laid out to a width. The ToMBT overloads share one table of units, in which the first match
 * decides. Ranges searches decoded characters, while Slice searches the bytes as they are.
 */
#include "shell/extensions/StringExtensions.h"

#include "base/NumberText.h"
#include "base/Unicode.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Game::StringExtensions {
namespace {

struct Magnitude {
    std::int64_t Unit;
    /// A fractional amount is written in this unit when it is greater than this.
    float Threshold;
    std::string_view Pattern;

    std::string Write(float number) const { return Base::NumberText(number / static_cast<float>(Unit), Pattern); }
};

// Largest unit first: 2,500,000 would also pass the test for K, but belongs to M.
constexpr Magnitude Magnitudes[] = {
    {1'000'000'000'000, 1e12f, "0.##T"},
    {1'000'000'000, 1e9f, "0.##B"},
    {1'000'000, 999'999, "0.##M"},
    {1'000, 999, "0.##K"},
};

// Changes one character into one, so that an index found here also fits the unchanged text.
std::u32string SearchForm(std::string_view text, Comparison comparison) {
    auto characters = Base::Decode(text);
    if (comparison == Comparison::IgnoreCase) {
        for (auto& character : characters) character = Base::ToUpper(character);
    }
    return characters;
}

} // namespace

std::string ToMBT(float number) {
    for (const auto& magnitude : Magnitudes) {
        if (std::abs(number) > magnitude.Threshold) return magnitude.Write(number);
    }
    return Base::NumberText(number);
}

std::string ToMBT(std::int64_t number) {
    for (const auto& magnitude : Magnitudes) {
        // Compares both signs without an absolute value, which would overflow for the smallest
        // number.
        if (number >= magnitude.Unit || number <= -magnitude.Unit) return magnitude.Write(static_cast<float>(number));
    }
    return std::to_string(number);
}

std::string ToMBT(int number) {
    return ToMBT(std::int64_t{number});
}

// Gives the text between the first opening marker and the next closing one: a[b]c with [ and ]
// gives b. Without an opening marker it starts at the beginning. A marker that is not found gives
// no value, which differs from an empty piece.
std::optional<std::string> Slice(std::string_view value, std::optional<std::string_view> from, std::string_view to) {
    if (from) {
        const auto marker = value.find(*from);
        if (marker == std::string_view::npos) return std::nullopt;
        value.remove_prefix(marker + from->size());
    }
    const auto length = value.find(to);
    if (length == std::string_view::npos) return std::nullopt;
    return std::string(value.substr(0, length));
}

std::vector<std::string> Ranges(std::string_view value, std::string_view start, std::string_view end,
                                Comparison comparison) {
    // An empty start would be found again at the same place, and the loop might never end.
    if (start.empty()) throw std::invalid_argument("The start marker must not be empty.");

    const auto characters = Base::Decode(value);
    const auto searched = SearchForm(value, comparison);
    const auto opening = SearchForm(start, comparison);
    const auto closing = SearchForm(end, comparison);

    std::vector<std::string> pieces;
    for (auto marker = searched.find(opening); marker != std::u32string::npos;) {
        const auto first = marker + opening.size();
        const auto last = searched.find(closing, first);
        if (last == std::u32string::npos) break;
        // Cut from the unchanged characters, so that a piece keeps its case when the search
        // ignores it.
        pieces.push_back(Base::Encode(characters.substr(first, last - first)));
        // Goes on from the closing marker, not past it, so equal markers are shared: |a|b| gives a
        // and b.
        marker = searched.find(opening, last);
    }
    return pieces;
}

std::vector<std::string> Substrings(std::string_view value, std::string_view start, std::string_view end,
                                    Comparison comparison) {
    return Ranges(value, start, end, comparison);
}

float Height(std::string_view value, float width, const Engine::IFontMetrics& fonts, Engine::FontFace font) {
    // The height is unbounded, so that it does not limit what is measured.
    return Engine::TextLayout(fonts, value, {.Face = font}, {width, Engine::TextLayout::Unbounded}).Size().y;
}

} // namespace Game::StringExtensions
