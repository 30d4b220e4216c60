#pragma once

#include <fmt/format.h>

#include <array>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Base {

/// An immutable text in two words, for what is kept by the million: up to 15 bytes stand in place, and a longer text
/// has a block of exactly its size.
class CompactText {
public:
    CompactText() noexcept { _bytes.back() = InPlace; }
    CompactText(std::string_view text);
    CompactText(const std::string& text) : CompactText(std::string_view(text)) {}
    CompactText(const char* text) : CompactText(std::string_view(text)) {}
    CompactText(const CompactText& other) : CompactText(other.View()) {}
    CompactText(CompactText&& other) noexcept : _bytes(other._bytes) { other._bytes.back() = InPlace; }
    CompactText& operator=(CompactText other) noexcept {
        std::swap(_bytes, other._bytes);
        return *this;
    }
    ~CompactText();

    std::string_view View() const { return {data(), size()}; }
    operator std::string_view() const { return View(); }
    const char* data() const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const char* begin() const { return data(); }
    const char* end() const { return data() + size(); }

    friend bool operator==(const CompactText& left, const CompactText& right) { return left.View() == right.View(); }
    friend auto operator<=>(const CompactText& left, const CompactText& right) { return left.View() <=> right.View(); }
    /// A text of any other kind, on either side.
    template <class Text>
        requires(std::convertible_to<const Text&, std::string_view> && !std::same_as<Text, CompactText>)
    friend bool operator==(const CompactText& left, const Text& right) {
        return left.View() == std::string_view(right);
    }
    template <class Text>
        requires(std::convertible_to<const Text&, std::string_view> && !std::same_as<Text, CompactText>)
    friend auto operator<=>(const CompactText& left, const Text& right) {
        return left.View() <=> std::string_view(right);
    }

private:
    /// The last byte tells how many of the first 15 are free, or marks a text held elsewhere.
    static constexpr std::uint8_t InPlace = 15;
    static constexpr std::uint8_t Elsewhere = 0xFF;

    bool IsElsewhere() const { return static_cast<std::uint8_t>(_bytes.back()) == Elsewhere; }

    /// In place: the characters, then `InPlace` less their count. Elsewhere: the block's address, then its size.
    std::array<char, 16> _bytes{};
};

} // namespace Base

template <>
struct std::hash<Base::CompactText> {
    std::size_t operator()(const Base::CompactText& text) const { return hash<string_view>()(text); }
};

template <>
struct fmt::formatter<Base::CompactText> : fmt::formatter<std::string_view> {
    auto format(const Base::CompactText& text, format_context& context) const {
        return fmt::formatter<std::string_view>::format(text.View(), context);
    }
};
