#include "engine/text/TextLayout.h"

#include "base/Unicode.h"
#include "engine/text/Markup.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A box made as wide as a text's preferred size must hold it, whatever rounding has done to the width since.
constexpr float FitTolerance = 0.05f;
constexpr char32_t Ellipsis = U'\u2026';

/// A character measured in ems.
struct Cell {
    /// From the end of the character before it, when both are on one line.
    float Gap = 0;
    float Advance = 0;
    bool HasInk = false;
    bool MayEndLine = false;
    bool EndsLine = false;
};

struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;
    /// In ems, up to the last character with ink.
    float Width = 0;
    bool SplitsWord = false;
};

bool IsInvisible(char32_t character) {
    return character < U' ' || character == U'\u00AD' || character == U'\uFEFF' ||
           (character >= U'\u200B' && character <= U'\u200F') || (character >= U'\u2028' && character <= U'\u202E');
}

/// An amount and the word after it, such as "15 crowns", are read as one: a line never ends between them.
void KeepAmountsWhole(const std::u32string& characters, std::vector<char>& breaks) {
    for (std::size_t i = 1; i + 1 < characters.size(); ++i) {
        if (breaks[i] == LINEBREAK_ALLOWBREAK && Base::IsWhiteSpace(characters[i]) &&
            Base::IsDigit(characters[i - 1]) && Base::IsLetter(characters[i + 1])) {
            breaks[i] = LINEBREAK_NOBREAK;
        }
    }
}

std::vector<Cell> Measure(const IFontMetrics& fonts, const StyledText& text, float letterSpacing) {
    const std::vector<utf32_t> characters(text.Characters.begin(), text.Characters.end());
    std::vector<char> breaks(characters.size());
    set_linebreaks_utf32(characters.data(), characters.size(), nullptr, breaks.data());
    KeepAmountsWhole(text.Characters, breaks);

    std::vector<Cell> cells(characters.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const char32_t character = text.Characters[i] == U'\t' ? U' ' : text.Characters[i];
        cells[i].MayEndLine = breaks[i] == LINEBREAK_ALLOWBREAK;
        cells[i].EndsLine = breaks[i] == LINEBREAK_MUSTBREAK;
        if (IsInvisible(character)) continue;

        const bool kerns = i > 0 && cells[i - 1].HasInk && text.Faces[i - 1] == text.Faces[i];
        cells[i].Gap = letterSpacing + (kerns ? fonts.Kerning(text.Faces[i], text.Characters[i - 1], character) : 0);
        cells[i].Advance = fonts.Advance(text.Faces[i], character);
        cells[i].HasInk = !Base::IsWhiteSpace(character);
    }
    return cells;
}

Line NextLine(const std::vector<Cell>& cells, std::size_t begin, float maxWidth) {
    Line line{begin, begin};
    Line toLastBreak = line;
    float pen = -cells[begin].Gap;
    while (line.End < cells.size()) {
        const Cell& cell = cells[line.End];
        pen += cell.Gap + cell.Advance;
        if (cell.HasInk && pen > maxWidth && line.End > begin) {
            line.SplitsWord = true;
            return toLastBreak.End > begin ? toLastBreak : line;
        }
        ++line.End;
        if (cell.HasInk) line.Width = pen;
        if (cell.EndsLine) break;
        if (cell.MayEndLine) toLastBreak = line;
    }
    return line;
}

std::vector<Line> BreakLines(const std::vector<Cell>& cells, float maxWidth) {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < cells.size(); begin = lines.back().End)
        lines.push_back(NextLine(cells, begin, maxWidth));
    return lines;
}

struct Block {
    float FontSize = 0;
    std::vector<Line> Lines;
    Vec2 Size{0, 0};
    /// In ems: the room that the ellipsis of a cut text takes at the end of its last line.
    float Ellipsis = 0;
};

void Resize(Block& block, float lineHeight) {
    block.Size.x = 0;
    for (const Line& line : block.Lines) {
        const float ellipsis = &line == &block.Lines.back() ? block.Ellipsis : 0;
        block.Size.x = std::max(block.Size.x, (line.Width + ellipsis) * block.FontSize);
    }
    block.Size.y = static_cast<float>(block.Lines.size()) * lineHeight * block.FontSize;
}

Block Wrap(const std::vector<Cell>& cells, const TextStyle& style, float fontSize, float width) {
    Block block{fontSize, BreakLines(cells, style.Wrap ? (width + FitTolerance) / fontSize : TextLayout::Unbounded)};
    Resize(block, style.LineHeight);
    return block;
}

bool Fits(const Block& block, Vec2 box) {
    return block.Size.x <= box.x + FitTolerance && block.Size.y <= box.y + FitTolerance &&
           std::ranges::none_of(block.Lines, &Line::SplitsWord);
}

Block ShrinkToFit(const std::vector<Cell>& cells, const TextStyle& style, Vec2 box) {
    Block block = Wrap(cells, style, style.Size, box.x);
    while (style.MinSize > 0 && block.FontSize > style.MinSize && !Fits(block, box))
        block = Wrap(cells, style, std::max(style.MinSize, block.FontSize - 1), box.x);
    return block;
}

Block WrapToFit(const std::vector<Cell>& cells, const TextStyle& style, Vec2 box) {
    if (style.ShrinkBeforeWrapping && style.Wrap) {
        TextStyle oneLine = style;
        oneLine.Wrap = false;
        if (Block block = ShrinkToFit(cells, oneLine, box); Fits(block, box)) return block;
    }
    return ShrinkToFit(cells, style, box);
}

/// In ems, up to the last character with ink before `end`.
float WidthUpTo(const std::vector<Cell>& cells, std::size_t begin, std::size_t end) {
    float pen = -cells[begin].Gap;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += cells[i].Gap + cells[i].Advance;
        if (cells[i].HasInk) width = pen;
    }
    return width;
}

/// Where the longest start of the line ends whose ink is no wider than `maxWidth` ems. One pass, however long the line.
std::size_t FittingEnd(const std::vector<Cell>& cells, const Line& line, float maxWidth) {
    float pen = -cells[line.Begin].Gap;
    for (std::size_t i = line.Begin; i < line.End; ++i) {
        pen += cells[i].Gap + cells[i].Advance;
        if (cells[i].HasInk && pen > maxWidth) return i;
    }
    return line.End;
}

/// What does not fit even at the smallest size is cut after the last line that does, and the cut is marked with an
/// ellipsis: the reader sees that there is more, and no line runs out of its box.
void CutToFit(Block& block, const std::vector<Cell>& cells, const TextStyle& style, Vec2 box, float ellipsis) {
    const auto room = static_cast<std::size_t>((box.y + FitTolerance) / (style.LineHeight * block.FontSize));
    const bool tooTall = block.Lines.size() > std::max<std::size_t>(room, 1);
    if (tooTall) block.Lines.resize(std::max<std::size_t>(room, 1));

    const float maxWidth = (box.x + FitTolerance) / block.FontSize;
    const bool tooWide = std::ranges::any_of(block.Lines, [&](const Line& line) { return line.Width > maxWidth; });
    if (!tooTall && !tooWide) return;
    // A line keeps one character at least, and the last one may give up all of its own for the ellipsis.
    for (Line& line : block.Lines) line.End = std::max(FittingEnd(cells, line, maxWidth), line.Begin + 1);
    Line& last = block.Lines.back();
    last.End = FittingEnd(cells, last, maxWidth - ellipsis);
    while (last.End > last.Begin && !cells[last.End - 1].HasInk) --last.End;
    for (Line& line : block.Lines) line.Width = WidthUpTo(cells, line.Begin, line.End);
    block.Ellipsis = ellipsis;
    Resize(block, style.LineHeight);
}

/// Alignments are declared in the order start, middle, end.
template <class Alignment>
float FractionOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout::TextLayout(const IFontMetrics& fonts, std::string_view text, const TextStyle& style, Vec2 box)
    : _alignment(FractionOf(style.Horizontal), 1 - FractionOf(style.Vertical)) {
    const StyledText styled = ReadMarkup(text, style);
    const std::vector<Cell> cells = Measure(fonts, styled, style.LetterSpacing);
    Block block = WrapToFit(cells, style, box);
    if (style.MinSize > 0 && !block.Lines.empty() && !Fits(block, box) && std::isfinite(box.x) &&
        std::isfinite(box.y)) {
        CutToFit(block, cells, style, box, fonts.Advance(style.Face, Ellipsis));
    }

    _plainText = Base::Encode(styled.Characters);
    _characterCount = cells.size();
    _lineCount = block.Lines.size();
    _fontSize = block.FontSize;
    _size = block.Size;
    _isCut = block.Ellipsis > 0;

    // Capitals stand in the middle of their line, so that a label looks centred in any font.
    float baseline = -(style.LineHeight + fonts.CapitalHeight(style.Face)) / 2;
    for (const Line& line : block.Lines) {
        const bool endsInEllipsis = _isCut && &line == &block.Lines.back();
        const float width = line.Width + (endsInEllipsis ? block.Ellipsis : 0);
        float pen = (_size.x / _fontSize - width) * _alignment.x - cells[line.Begin].Gap;
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            pen += cells[i].Gap;
            if (cells[i].HasInk)
                _glyphs.push_back({styled.Characters[i], styled.Faces[i], i, Vec2(pen, baseline) * _fontSize});
            pen += cells[i].Advance;
        }
        if (endsInEllipsis) _glyphs.push_back({Ellipsis, style.Face, line.End, Vec2(pen, baseline) * _fontSize});
        baseline -= style.LineHeight;
    }
}

Rect TextLayout::BlockIn(const Rect& area) const {
    return Rect::FromSize(area.Min + (area.Size() - _size) * _alignment, _size);
}

} // namespace Engine
