#pragma once

#include "engine/draw/DrawList.h"
#include "engine/text/TextStyle.h"

/// The one look of the game. Sizes are in canvas units.
namespace Game::Theme {

using Engine::Color;
using Engine::FontFamily;
using Engine::FontWeight;
using Engine::HorizontalAlignment;
using Engine::PanelShape;
using Engine::TextStyle;
using Engine::VerticalAlignment;

// Text is ink or slate on the light colours and on gold, white on teal and wine, and parchment, mist or gold on the
// dark ones. Each of those pairs has a contrast of at least 4.5 to 1.
inline constexpr Color Night = Color::Hex(0x11162B);
inline constexpr Color Ink = Color::Hex(0x1B2340);
inline constexpr Color Slate = Color::Hex(0x34426B);
inline constexpr Color Teal = Color::Hex(0x1F7A80);
inline constexpr Color Sea = Color::Hex(0x5FB3B3);
inline constexpr Color Mist = Color::Hex(0xCFE3E0);
inline constexpr Color Parchment = Color::Hex(0xF6EEDD);
inline constexpr Color Sand = Color::Hex(0xE6D3AE);
inline constexpr Color Gold = Color::Hex(0xE8B04A);
inline constexpr Color Coral = Color::Hex(0xE0634F);
inline constexpr Color Wine = Color::Hex(0x8E2F45);
inline constexpr Color White = Engine::Colors::White;

inline constexpr float SmallGap = 20;
inline constexpr float Gap = 32;
/// Between the edge of the canvas and what lies on it.
inline constexpr float Margin = 40;
/// Inside a card.
inline constexpr float Padding = 56;
/// Cards and columns are no wider, however wide the canvas is.
inline constexpr float ColumnWidth = 1000;

inline constexpr float ControlRadius = 28;
inline constexpr float CardRadius = 44;
inline constexpr float RuleWidth = 3;
/// No tap target is smaller in either direction.
inline constexpr float TapSize = 120;
inline constexpr float ButtonHeight = 132;
/// The row of controls along the top of a screen, with its margins.
inline constexpr float HeaderHeight = TapSize + 2 * Margin;

inline constexpr double CharactersPerSecond = 60;

/// No text shrinks below this, or it could no longer be read on the smallest phone.
inline constexpr float SmallestText = 24;

inline constexpr TextStyle Display{.Face = {FontFamily::Serif, FontWeight::Bold},
                                   .Size = 140,
                                   .Horizontal = HorizontalAlignment::Center,
                                   .Vertical = VerticalAlignment::Middle};
inline constexpr TextStyle Title{.Face = {FontFamily::Serif, FontWeight::Bold},
                                 .Size = 66,
                                 .MinSize = 44,
                                 .Horizontal = HorizontalAlignment::Center,
                                 .Vertical = VerticalAlignment::Middle,
                                 .LineHeight = 1.15f};
/// What the story says.
inline constexpr TextStyle Prose{.Face = {FontFamily::Serif}, .Size = 48, .LineHeight = 1.32f};
inline constexpr TextStyle Body{.Size = 40, .LineHeight = 1.4f};
/// On a control.
inline constexpr TextStyle Label{.Face = {FontFamily::Sans, FontWeight::SemiBold},
                                 .Size = 42,
                                 .MinSize = 32,
                                 .Horizontal = HorizontalAlignment::Center,
                                 .Vertical = VerticalAlignment::Middle,
                                 .LineHeight = 1.2f};
inline constexpr TextStyle Caption{.Size = 34, .Vertical = VerticalAlignment::Middle};

constexpr TextStyle Aligned(TextStyle style, HorizontalAlignment alignment) {
    style.Horizontal = alignment;
    return style;
}

constexpr TextStyle Centered(const TextStyle& style) {
    return Aligned(style, HorizontalAlignment::Center);
}

inline constexpr Engine::PanelShadow Shadow{.Tint = Night.WithAlpha(0.4f), .Blur = 28, .Offset = {0, -10}};
inline constexpr PanelShape Card{.Fill = Parchment, .CornerRadius = CardRadius, .Shadow = Shadow};
/// Behind a screen that has no picture of its own.
inline constexpr PanelShape Backdrop{.Fill = Slate, .BottomFill = Night};
/// Over whatever a dialog interrupts.
inline constexpr Color Scrim = Night.WithAlpha(0.72f);

/// The colours of a control.
struct Tone {
    Color Fill;
    Color Content;
    Engine::PanelBorder Border;

    constexpr PanelShape Shape(float cornerRadius = ControlRadius) const {
        return {.Fill = Fill, .CornerRadius = cornerRadius, .Border = Border};
    }
};

inline constexpr Tone Primary{Teal, White};
inline constexpr Tone Secondary{Sand, Ink};
inline constexpr Tone Accent{Gold, Ink};
inline constexpr Tone Dark{Slate, White};
inline constexpr Tone Danger{Wine, White};
/// For controls that lie over a picture.
inline constexpr Tone Overlay{Ink.WithAlpha(0.9f), Parchment, {2, Parchment.WithAlpha(0.25f)}};

} // namespace Game::Theme
