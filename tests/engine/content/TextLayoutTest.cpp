#include "engine/text/TextLayout.h"

#include "base/Unicode.h"
#include "engine/draw/Viewport.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

/// Every character is one em wide, and two in bold; a V tucks half an em under an A.
class BlockFont final : public IFontMetrics {
public:
    float Advance(FontFace face, char32_t) const override { return face.Weight == FontWeight::Bold ? 2 : 1; }
    float Kerning(FontFace, char32_t left, char32_t right) const override {
        return left == U'A' && right == U'V' ? -0.5f : 0;
    }
    float CapitalHeight(FontFace) const override { return 1; }
};

constexpr TextStyle Plain{.Size = 10, .LineHeight = 2};

TextLayout LayOut(std::string_view text, Vec2 box, const TextStyle& style = Plain) {
    return {BlockFont(), text, style, box};
}

/// The characters with ink, line by line.
Lines LinesOf(const TextLayout& layout) {
    Lines lines(layout.LineCount());
    for (const PlacedGlyph& glyph : layout.Glyphs())
        Base::AppendCharacter(lines.at(static_cast<std::size_t>(-glyph.Position.y / (2 * layout.FontSize()))),
                              glyph.Character);
    return lines;
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    // Spaces at a break take no room, a hyphen stays on its line, a no-break space holds its
    // neighbours together, and a word of twelve characters is split after every five. Bold counts
    // double, so "ab" in bold with " c" needs six ems. A number moves on with the word after it,
    // although "ab 15" would fit, unless a line break follows it.
    for (const auto& [text, lines] : std::vector<std::pair<std::string, Lines>>{
             {"", {}},
             {"ab cd ef", {"abcd", "ef"}},
             {"abcde     fg", {"abcde", "fg"}},
             {"sea-wall", {"sea-", "wall"}},
             {"a\r\n\nb", {"a", "", "b"}},
             {"abcdefghijkl", {"abcde", "fghij", "kl"}},
             {"ab c\u00A0de", {"ab", "cde"}},
             {"ñá ¿é?", {"ñá", "¿é?"}},
             {"<b>ab</b> c", {"ab", "c"}},
             {"ab 15 cd", {"ab", "15cd"}},
             {"ab 15\ncd", {"ab15", "cd"}},
         })
        EXPECT_EQ(LinesOf(LayOut(text, {50, 1000})), lines) << text;
}

TEST(TextLayout, PlacesOneCharacterALineWhenNoneFits) {
    // Even a box without any width must take one character a line, or the breaking would make no
    // progress.
    EXPECT_THAT(LinesOf(LayOut("ab", {0, 0})), ElementsAre("a", "b"));
}

TEST(TextLayout, CountsCharactersWithoutMarkupAndKeepsOtherTags) {
    // Tags may overlap: x is bold and italic, y just italic, and the surplus closing tag vanishes.
    // The unknown tag remains as three characters, which makes seven with the four letters.
    const TextLayout layout = LayOut("é<b>ñ<i>x</b>y</i></b><u>", {1000, 1000});
    EXPECT_EQ(layout.PlainText(), "éñxy<u>");
    EXPECT_EQ(layout.CharacterCount(), 7u);
    EXPECT_EQ(layout.Glyphs()[2].Face, (FontFace{FontFamily::Sans, FontWeight::Bold, true}));
    EXPECT_EQ(layout.Glyphs()[3].Face, (FontFace{FontFamily::Sans, FontWeight::Regular, true}));
    EXPECT_EQ(layout.Glyphs()[4].Face, FontFace{});
    EXPECT_EQ(LayOut("<b>", {1000, 1000}, {.RichText = false}).PlainText(), "<b>");
}

TEST(TextLayout, KernsAndAlignsItsLinesAndItsBlock) {
    TextStyle style = Plain;
    style.Horizontal = HorizontalAlignment::Right;
    style.Vertical = VerticalAlignment::Bottom;
    // The lines are 40 and 15 wide, as kerning takes 5 from AV. Alignment works within the block's
    // own width of 40, not the box's 45, so A starts at 25 and V at 25 + 10 - 5. BlockIn then
    // moves the whole block to the lower right corner.
    const TextLayout layout = LayOut("abcd AV", {45, 1000}, style);

    EXPECT_EQ(layout.Size(), Vec2(40, 40));
    EXPECT_EQ(layout.Glyphs()[4].Position, Vec2(25, -35));
    EXPECT_EQ(layout.Glyphs()[5].Position, Vec2(30, -35));
    EXPECT_EQ(layout.BlockIn({{0, 0}, {100, 100}}), (Rect{{60, 0}, {100, 40}}));
}

TEST(TextLayout, ShrinksUntilItFitsWithWholeWordsButNotBelowItsMinimum) {
    TextStyle style = Plain;
    style.MinSize = 4;
    EXPECT_EQ(LayOut("ab cd", {50, 20}, style).FontSize(), 10);
    // The height allows one line, and five characters fit into 40 at size 8.
    EXPECT_EQ(LayOut("ab cd", {40, 20}, style).FontSize(), 8);
    // Eight characters in 50 would allow 6.25, and the expected size is the whole number below it.
    // Splitting the word at size 10 would also fit this tall box, but whole words go first.
    EXPECT_EQ(LayOut("abcdefgh", {50, 1000}, style).FontSize(), 6);
    EXPECT_EQ(LayOut("abcdefgh", {5, 5}, style).FontSize(), 4);
}

TEST(TextLayout, ALabelShrinksOntoOneLineBeforeItWraps) {
    TextStyle style = Plain;
    style.MinSize = 4;
    EXPECT_EQ(LayOut("ab cd", {40, 40}, style).LineCount(), 2u);

    style.ShrinkBeforeWrapping = true;
    const TextLayout oneLine = LayOut("ab cd", {40, 40}, style);
    EXPECT_EQ(oneLine.LineCount(), 1u);
    EXPECT_EQ(oneLine.FontSize(), 8);
    // Too long for one line even at the smallest size, it wraps.
    const TextLayout wrapped = LayOut("ab cd", {15, 40}, style);
    EXPECT_EQ(wrapped.LineCount(), 2u);
    EXPECT_EQ(wrapped.FontSize(), 7);
}

TEST(TextLayout, CutsWhatDoesNotFitAtItsSmallestSizeAndMarksTheCut) {
    TextStyle style = Plain;
    // Leaves no room for shrinking, so that text which does not fit has to be cut.
    style.MinSize = Plain.Size;
    TextStyle oneLine = style;
    oneLine.Wrap = false;
    // The mark takes a character's place: "ef gh" already fills its line, so the h gives way. A
    // height of 30 holds one line of 20, and without wrapping the cut falls in the first line
    // whatever the height.
    for (const auto& [text, box, lineStyle, lines] : std::vector<std::tuple<std::string, Vec2, TextStyle, Lines>>{
             {"ab cd ef gh ij kl", {50, 45}, style, {"abcd", "efg\u2026"}},
             {"ab cd ef gh", {50, 30}, style, {"abc\u2026"}},
             {"abcdefgh", {50, 45}, oneLine, {"abcd\u2026"}},
         }) {
        const TextLayout layout = LayOut(text, box, lineStyle);
        EXPECT_TRUE(layout.IsCut()) << text;
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_LE(layout.Size().x, box.x) << text;
        // The cut affects the glyphs alone, and the full text can still be asked for.
        EXPECT_EQ(layout.PlainText(), text);
    }
    EXPECT_FALSE(LayOut("ab cd", {50, 20}, style).IsCut());
    EXPECT_FALSE(LayOut("ab cd ef gh", {50, 45}, Plain).IsCut());
}

TEST(Viewport, GrowsTallerOrWiderAndThenStandsInTheMiddle) {
    // The canvas is at least 1080 by 1920 and grows along the window's longer side, but to no more
    // than 1440 in width. A window of 2000 by 960 would need 4000, so the canvas stays at 1440 and
    // is centred.
    for (const auto& [window, canvas] : std::vector<std::pair<Vec2, Vec2>>{{{540, 960}, {1080, 1920}},
                                                                           {{540, 1200}, {1080, 2400}},
                                                                           {{720, 960}, {1440, 1920}},
                                                                           {{2000, 960}, {1440, 1920}}}) {
        const Viewport viewport(window);
        EXPECT_EQ(viewport.CanvasSize(), canvas);
        // The window's y runs down and the canvas's up, so the middle of the upper edge lands at
        // the full canvas height. In the widest window, x of 1000 has to become 720.
        EXPECT_EQ(viewport.ToCanvas({window.x / 2, 0}), Vec2(canvas.x / 2, canvas.y));
    }
}

} // namespace
} // namespace Engine
