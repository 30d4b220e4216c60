#pragma once

#include "engine/draw/DrawList.h"
#include "engine/draw/Viewport.h"
#include "platform/sdl/FrameTextures.h"
#include "platform/sdl/PictureTextures.h"
#include "platform/sdl/RoundedShapes.h"
#include "platform/sdl/TextRecipe.h"

#include <optional>

namespace Engine {

/// Draws frames with an SDL renderer. Shapes, pictures and text are all baked by the processor and only copied by
/// the renderer, so every kind of renderer gives the same picture. On a software renderer, whose target keeps its
/// pixels, a frame draws again only where it differs from the last one.
class Painter final {
public:
    Painter(SDL_Renderer& renderer, const SdlFonts& fonts, PictureTiming timing);

    /// False when the target was left as it is: it shows this frame already, or the frame is put off for a moment
    /// because one of its pictures is still being baked.
    bool Paint(const DrawList& frame, const Viewport& viewport);

    /// For when the target has lost what was drawn on it.
    void Invalidate() { _shownIn.reset(); }

    /// Whether the target shows the last frame, whole and exact, so that the same frame needs no further painting.
    bool IsSettled(const DrawList& frame, const Viewport& viewport) const {
        return _shownIn == viewport && _shown == frame && _standIns.empty();
    }

private:
    /// A command that can be seen, in the target's pixels.
    struct Item {
        const DrawCommand* Command = nullptr;
        Transform ToPixels;
        Placement Place;
        Rect Clip;
    };

    static std::vector<Item> VisibleItems(const DrawList& frame, const Viewport& viewport);
    Readiness PreparePictures(const std::vector<Item>& items);
    /// The boxes of pixels that must be drawn again, whole pixels each, and none where nothing differs.
    std::vector<SDL_Rect> ChangedRegions(const DrawList& frame, const Viewport& viewport) const;
    std::vector<Rect> StandInBounds(const std::vector<Item>& items) const;
    void DrawAll(const std::vector<Item>& items, const std::vector<SDL_Rect>& regions);
    void Draw(const PictureShape& picture, const Item& item);
    void Draw(const PanelShape& panel, const Item& item);
    void Draw(const TextShape& text, const Item& item);
    void DrawPanel(PanelRecipe recipe, const Placement& place, float opacity);

    SDL_Renderer& _renderer;
    const SdlFonts& _fonts;
    PictureTextures _pictures;
    FrameTextures<PanelRecipe> _panels;
    FrameTextures<TextRecipe> _texts;

    /// The canvas, in pixels.
    Vec2 _screenSize{0, 0};
    DrawList _shown;
    /// None when the target must be drawn again, whole, even for the same frame.
    std::optional<Viewport> _shownIn;
    /// Where the target shows a picture at another size than it should, or a hole, in its pixels.
    std::vector<Rect> _standIns;
    /// Whether the target's pixels outlast a frame, so that only what changes needs drawing.
    bool _keepsPixels = false;
    int _framesPutOff = 0;
};

} // namespace Engine
