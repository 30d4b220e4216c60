#include "support/LayoutCheck.h"

#include "base/Unicode.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "templates/Theme.h"

#include <fmt/format.h>

#include <algorithm>

namespace Testing {
namespace {

using namespace Engine;

/// Half a unit either way is rounding; a unit is a fault.
constexpr float Tolerance = 1;
/// A panel no thicker than this is a rule, and a rule through a line of text strikes it out.
constexpr float RuleThickness = 8;

bool Overlaps(const Rect& one, const Rect& other) {
    const Vec2 overlap = one.Intersection(other).Size();
    return std::min(overlap.x, overlap.y) >= Tolerance;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.Min.x >= outer.Min.x - Tolerance && inner.Min.y >= outer.Min.y - Tolerance &&
           inner.Max.x <= outer.Max.x + Tolerance && inner.Max.y <= outer.Max.y + Tolerance;
}

const ScrollView* ScrollViewAround(const Node& node) {
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
        if (const auto* scroll = parent->Find<ScrollView>()) return scroll;
    }
    return nullptr;
}

/// Whether a line ends in a number and the next begins with a word: "15" and "crowns" torn apart.
bool SplitsAnAmount(const TextLayout& layout) {
    const std::u32string characters = Base::Decode(layout.PlainText());
    const auto& glyphs = layout.Glyphs();
    for (std::size_t i = 1; i < glyphs.size(); ++i) {
        const PlacedGlyph& before = glyphs[i - 1];
        const PlacedGlyph& after = glyphs[i];
        if (before.Position.y == after.Position.y || after.Index >= characters.size()) continue;
        // A line break that the author wrote is the author's.
        const bool blankBetween =
            std::all_of(characters.begin() + static_cast<std::ptrdiff_t>(before.Index) + 1,
                        characters.begin() + static_cast<std::ptrdiff_t>(after.Index), [](char32_t character) {
                            return Base::IsWhiteSpace(character) && character != U'\n' && character != U'\r' &&
                                   character != U'\u2028' && character != U'\u2029';
                        });
        if (Base::IsDigit(before.Character) && Base::IsLetter(after.Character) && after.Index > before.Index + 1 &&
            blankBetween) {
            return true;
        }
    }
    return false;
}

struct Shown {
    const Text* Words;
    Rect Ink;
};

} // namespace

std::vector<std::string> LayoutFaults(const GameHarness& game) {
    const auto* top = game.Top();
    if (!top) return {};

    const auto& player = game.Player();
    const Rect screen = player.Root().WorldBounds();
    const std::string name = top->Name();
    std::vector<std::string> faults;
    const auto fault = [&](const Text& text, std::string_view what) {
        faults.push_back(fmt::format("{}: '{}' {}", name, Printable(text.Layout().PlainText()), what));
    };

    std::vector<const Node*> rules;
    for (const auto* panel : top->FindAllInChildren<Panel>()) {
        const Vec2 size = panel->Owner().Size();
        if (std::min(size.x, size.y) <= RuleThickness && player.IsOnScreen(panel->Owner()))
            rules.push_back(&panel->Owner());
    }

    std::vector<Shown> shown;
    for (const auto* text : top->FindAllInChildren<Text>()) {
        if (text->Content().empty() || !player.IsOnScreen(text->Owner())) continue;
        const TextLayout& layout = text->Layout();
        // A text in a scroll view may reach beyond the screen until it is scrolled to, but not beyond what scrolls,
        // and only the part in view can meet another text or a rule.
        const auto* scroll = ScrollViewAround(text->Owner());
        const Rect room = scroll ? scroll->Content().WorldBounds() : screen;
        const Rect whole = InkBounds(*text);
        const Rect ink = scroll ? whole.Intersection(scroll->Owner().WorldBounds()) : whole;

        if (layout.IsCut()) fault(*text, "is cut");
        if (SplitsAnAmount(layout)) fault(*text, "parts an amount from its currency");
        const Vec2 excess = layout.Size() - text->Owner().Size();
        if (excess.x >= Tolerance || excess.y >= Tolerance) fault(*text, "leaves its box");
        if (!Contains(room, whole)) fault(*text, "leaves the screen");
        if (layout.FontSize() < Game::Theme::SmallestText) {
            fault(*text, fmt::format("is too small to read, at {:.0f} units", layout.FontSize()));
        }
        for (const auto* rule : rules) {
            if (!text->Owner().IsWithin(*rule) && Overlaps(ink, rule->WorldBounds())) {
                fault(*text, "is struck through by a rule");
            }
        }
        for (const auto& other : shown) {
            if (Overlaps(ink, other.Ink)) {
                fault(*text, fmt::format("overlaps '{}'", Printable(other.Words->Layout().PlainText())));
            }
        }
        shown.push_back({text, ink});
    }
    return faults;
}

} // namespace Testing
