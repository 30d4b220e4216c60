/*
 * Paints a frame's commands onto an SDL target and redraws as little as it can. Paint collects the
 * visible items, has their pictures prepared and may put the frame off while one is missing.
 * ChangedRegions then compares the frame with the last one shown, and DrawAll repaints those boxes
 * in command order. FootprintOf serves both the test for visibility and the changed boxes, so an
 * Extent that is too small would leave traces of old drawing behind.
 */
#include "platform/sdl/Painter.h"

#include "platform/sdl/PictureLayers.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr Color Backdrop = Color::Hex(0x0B0E1C);
// After 20 frames put off in a row the next is drawn even with a picture missing, and so are those
// after it until none is missing.
constexpr int MostFramesPutOff = 20;
/// How far a glyph may reach out of its text's block, in ems.
constexpr float TextOverhang = 0.4f;
constexpr int LongestTextSide = 2048;

Rect Grown(const Rect& rect, float margin) {
    return rect.Shrunk(Insets::All(-margin));
}

/// What a shape may draw on, in its own space.
Rect Extent(const PictureShape&, const Rect& area) {
    return area;
}

Rect Extent(const PanelShape& panel, const Rect& area) {
    if (area.IsEmpty()) return {};
    // One margin for all sides, wide enough for the shadow whichever way its offset points.
    return Grown(area, panel.Shadow.Blur + std::abs(panel.Shadow.Offset.x) + std::abs(panel.Shadow.Offset.y));
}

Rect Extent(const TextShape& text, const Rect& area) {
    // The empty extent keeps a text without a layout out of VisibleItems, and Draw relies on that:
    // it uses the layout untested.
    if (!text.Layout || text.Layout->Glyphs().empty() || text.VisibleCharacters == 0) return {};
    return Grown(text.Layout->BlockIn(area), text.Layout->FontSize() * TextOverhang);
}

/// Beyond the shape's own extent: rounding, and the margin of a turned picture.
constexpr float RegionMargin = 2;
/// More boxes than this, or a larger share of the screen, and the whole frame is drawn again.
constexpr std::size_t MostRegions = 8;
constexpr float LargestShareOfScreen = 0.5f;
/// Joining boxes costs the cube of their number at worst, and so many changes rarely leave the rest of a frame alone.
constexpr std::size_t MostChangedBoxes = 64;

Rect Enclosing(const Rect& one, const Rect& other) {
    return {glm::min(one.Min, other.Min), glm::max(one.Max, other.Max)};
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

/// Where a command lands in the target, in its pixels.
struct Footprint {
    Transform ToPixels;
    Rect Clip;
    /// What it may draw on, clip aside; empty when it draws nothing whatever its opacity.
    Rect Bounds;
};

Footprint FootprintOf(const DrawCommand& command, const Viewport& viewport) {
    const Transform toWindow = viewport.ToWindow();
    const Rect canvas{{0, 0}, viewport.CanvasSize()};
    const Transform toPixels = toWindow * command.ToCanvas;
    const Rect clip = toWindow.Bounds(canvas.Intersection(command.Clip.value_or(canvas)));
    const Rect extent = std::visit([&](const auto& shape) { return Extent(shape, command.Area); }, command.Shape);
    const Rect bounds = toPixels.Bounds(extent);
    // A transform that flattens the shape has a determinant of 0, and one with infinite or NaN
    // parts fails these tests too. Such a command counts as drawing nothing.
    const bool drawsAnything =
        !extent.IsEmpty() && std::isnormal(toPixels.Determinant()) && std::isfinite(bounds.Width() + bounds.Height());
    return {toPixels, clip, drawsAnything ? bounds : Rect{}};
}

/// What a command may have changed in the target's pixels.
Rect PixelBounds(const DrawCommand& command, const Viewport& viewport) {
    const Footprint footprint = FootprintOf(command, viewport);
    // Growing an empty box would give it a size, and a command that draws nothing would then ask
    // for a repaint.
    return footprint.Bounds.IsEmpty() ? Rect{} : Grown(footprint.Bounds, RegionMargin).Intersection(footprint.Clip);
}

/// Joins boxes that overlap, until none do.
std::vector<Rect> Merged(std::vector<Rect> boxes) {
    std::erase_if(boxes, [](const Rect& box) { return box.IsEmpty(); });
    // The search starts over after each join, because the larger box may reach one that was clear
    // before. (0, 0)-(4, 4) and (3, 3)-(9, 9) join to (0, 0)-(9, 9), which now covers (0, 6)-(2,
    // 8). Each join removes a box, so this ends.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t one = 0; one < boxes.size() && !joined; ++one) {
            for (std::size_t other = one + 1; other < boxes.size() && !joined; ++other) {
                if (boxes[one].Intersection(boxes[other]).IsEmpty()) continue;
                boxes[one] = Enclosing(boxes[one], boxes[other]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
                joined = true;
            }
        }
    }
    return boxes;
}

SDL_Rect WholePixels(const Rect& box, Vec2 screenSize) {
    // Rounding outwards takes in pixels that are only partly covered: 10.2 to 12.1 becomes 10 to
    // 13. A box off the screen ends up with no size.
    const Pixels min = glm::max(Pixels(glm::floor(box.Min)), Pixels(0));
    const Pixels max = glm::min(Pixels(glm::ceil(box.Max)), Pixels(glm::ceil(screenSize)));
    return ToSdlRect(min, glm::max(max - min, Pixels(0)));
}

Color Faded(Color color, float opacity) {
    return color.WithAlpha(color.A * opacity);
}

/// Coarse enough that rounding errors in a transform do not ask for a new texture.
float Quantized(float value, float steps) {
    return std::round(value * steps) / steps;
}

} // namespace

Painter::Painter(SDL_Renderer& renderer, const SdlFonts& fonts, PictureTiming timing)
    : _renderer(renderer), _fonts(fonts), _pictures(renderer, timing), _panels(renderer), _texts(renderer) {
    // Other renderers may hand back any old buffer after each present.
    SDL_RendererInfo info{};
    // If the query fails, the pixels count as not kept and each painted frame is drawn whole.
    _keepsPixels = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Painter::Paint(const DrawList& frame, const Viewport& viewport) {
    if (IsSettled(frame, viewport)) return false;

    // Set before the calls below, which read the screen's size from this field.
    _screenSize = viewport.CanvasSize() * viewport.PixelsPerUnit();
    // The items point into `frame`, so they are good for this call only.
    const std::vector<Item> items = VisibleItems(frame, viewport);
    const Readiness readiness = PreparePictures(items);
    // The old frame for a moment longer is better than a new one with a hole in it.
    _framesPutOff = readiness == Readiness::Missing ? _framesPutOff + 1 : 0;
    // Returning before _shown and its companions change keeps them true to what the target still
    // shows, and the next call tries again.
    if (_framesPutOff > 0 && _framesPutOff <= MostFramesPutOff) return false;

    const auto regions = ChangedRegions(frame, viewport);
    DrawAll(items, regions);
    _shown = frame;
    _shownIn = viewport;
    // While this list has entries IsSettled stays false, so the same frame is painted again until
    // its pictures are exact.
    _standIns = readiness == Readiness::Exact ? std::vector<Rect>() : StandInBounds(items);
    // Frames can differ without a changed pixel, for instance in a command that draws nothing.
    return !regions.empty();
}

std::vector<SDL_Rect> Painter::ChangedRegions(const DrawList& frame, const Viewport& viewport) const {
    const std::vector<SDL_Rect> whole{WholePixels({{0, 0}, _screenSize}, _screenSize)};
    // After Invalidate, _shownIn is empty and equals no viewport. Commands are compared place by
    // place, which needs two lists of the same length.
    if (!_keepsPixels || _shownIn != viewport || frame.size() != _shown.size()) return whole;

    std::vector<Rect> changed = _standIns;
    for (std::size_t index = 0; index < frame.size(); ++index) {
        if (frame[index] == _shown[index]) continue;
        // The old place has to be cleared as well as the new one drawn.
        changed.push_back(PixelBounds(_shown[index], viewport));
        changed.push_back(PixelBounds(frame[index], viewport));
    }
    if (changed.size() > MostChangedBoxes) return whole;
    changed = Merged(std::move(changed));
    float area = 0;
    // Merged boxes do not overlap, so no pixel is counted twice.
    for (const Rect& box : changed) area += AreaOf(box);
    if (changed.size() > MostRegions || area > LargestShareOfScreen * AreaOf({{0, 0}, _screenSize})) return whole;

    std::vector<SDL_Rect> regions;
    for (const Rect& box : changed)
        if (const SDL_Rect region = WholePixels(box, _screenSize); !SDL_RectEmpty(&region)) regions.push_back(region);
    return regions;
}

std::vector<Rect> Painter::StandInBounds(const std::vector<Item>& items) const {
    std::vector<Rect> bounds;
    for (const Item& item : items) {
        const auto* picture = std::get_if<PictureShape>(&item.Command->Shape);
        if (!picture) continue;
        for (const PictureLayer& layer : LayersOf(*picture, item.Place, _screenSize)) {
            if (_pictures.ReadinessOf(layer.Recipe) == Readiness::Exact) continue;
            bounds.push_back(Grown(item.ToPixels.Bounds(item.Command->Area), RegionMargin).Intersection(item.Clip));
            // The box covers the whole picture, so one inexact layer is enough.
            break;
        }
    }
    return bounds;
}

std::vector<Painter::Item> Painter::VisibleItems(const DrawList& frame, const Viewport& viewport) {
    std::vector<Item> items;
    for (const DrawCommand& command : frame) {
        const auto [toPixels, clip, bounds] = FootprintOf(command, viewport);
        if (command.Opacity > 0 && !bounds.IsEmpty() && !bounds.Intersection(clip).IsEmpty())
            items.push_back({&command, toPixels, Placement::Of(command.Area, toPixels), clip});
    }
    return items;
}

Readiness Painter::PreparePictures(const std::vector<Item>& items) {
    std::vector<PictureRecipe> wanted;
    for (const Item& item : items)
        if (const auto* picture = std::get_if<PictureShape>(&item.Command->Shape))
            for (const PictureLayer& layer : LayersOf(*picture, item.Place, _screenSize))
                wanted.push_back(layer.Recipe);
    return _pictures.Prepare(std::move(wanted));
}

void Painter::DrawAll(const std::vector<Item>& items, const std::vector<SDL_Rect>& regions) {
    const Pixel backdrop = Pixel::From(Backdrop);
    SDL_SetRenderDrawColor(&_renderer, backdrop.R, backdrop.G, backdrop.B, backdrop.A);
    // The fill overwrites what the region held, so items are drawn as if on a new frame.
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);

    for (const SDL_Rect& region : regions) {
        SDL_RenderSetClipRect(&_renderer, &region);
        SDL_RenderFillRect(&_renderer, &region);
        // Items keep the frame's order within each region, so what lies on top stays on top.
        for (const Item& item : items) {
            // The size comes from the rounded edges, so clips that share an edge at 10.4 both meet
            // at 10, without gap or overlap.
            const SDL_Rect whole = ToSdlRect(Rounded(item.Clip.Min), Rounded(item.Clip.Max) - Rounded(item.Clip.Min));
            SDL_Rect clip{};
            if (!SDL_IntersectRect(&whole, &region, &clip)) continue;
            SDL_RenderSetClipRect(&_renderer, &clip);
            std::visit([&](const auto& shape) { Draw(shape, item); }, item.Command->Shape);
        }
    }
    // The clip belongs to the renderer and would otherwise hold for whatever is drawn next.
    SDL_RenderSetClipRect(&_renderer, nullptr);
    SDL_RenderFlush(&_renderer);
    // The caches are closed after the last region, so a texture used in several regions is baked
    // once.
    _panels.EndFrame();
    _texts.EndFrame();
}

void Painter::Draw(const PictureShape& picture, const Item& item) {
    for (const PictureLayer& layer : LayersOf(picture, item.Place, _screenSize)) {
        const auto* entry = _pictures.Nearest(layer.Recipe);
        if (!entry) continue;

        // Taken from the recipe that was found, as its size may differ from the one the layer asks
        // for.
        const Vec2 size(entry->Recipe.Size);
        // The layer's part is a share of the picture: 0.25 to 0.75 of a width of 200 is 50 to 150.
        const Rect part = Rect::FromSize(layer.Part.Min * size, layer.Part.Size() * size);
        const Vec2 margin(static_cast<float>(entry->Recipe.Margin));
        // The texture has its margin in front, which shifts the part. With a margin of 1, 50 to
        // 150 lies at 51 to 151, and with the margin on both sides it is 50 to 152.
        entry->Baked->Draw({part.Min, part.Max + 2.f * margin},
                           item.Place.Grown(margin * item.Place.Size / part.Size()),
                           Faded(picture.Tint, item.Command->Opacity * layer.Opacity));
    }
}

void Painter::Draw(const PanelShape& panel, const Item& item) {
    // A recipe has one radius for both axes, so an uneven stretch takes the smaller scale and
    // corners stay round.
    const float scale = std::min(item.Place.PixelsPerUnit.x, item.Place.PixelsPerUnit.y);
    // To quarter pixels: 5.1 units at 2 pixels each make 10.2, kept as 10.25.
    const auto inPixels = [scale](float units) { return Quantized(std::max(units, 0.f) * scale, 4); };
    const float radius = inPixels(panel.CornerRadius);

    if (const PanelShadow& shadow = panel.Shadow; shadow.Tint.A > 0) {
        // At least half a pixel, which also keeps the shadow's radius above 0, so DrawPanel does
        // not treat it as a square panel.
        const float feather = std::max(inPixels(shadow.Blur), 0.5f);
        const Vec2 offset = shadow.Offset * item.Place.PixelsPerUnit * Vec2(1, -1);
        DrawPanel(
            {.CornerRadius = std::max(radius, feather), .Top = shadow.Tint, .Bottom = shadow.Tint, .Feather = feather},
            item.Place.Part(offset, item.Place.Size), item.Command->Opacity);
    }

    // A border that is asked for does not vanish: 0.3 pixels would round to 0 but becomes 1.
    const float border = panel.Border.Width > 0 ? std::max(1.f, std::round(panel.Border.Width * scale)) : 0;
    DrawPanel({.CornerRadius = radius,
               .Top = panel.Fill,
               .Bottom = panel.BottomFill.value_or(panel.Fill),
               .Border = {border, panel.Border.Tint}},
              item.Place, item.Command->Opacity);
}

void Painter::DrawPanel(PanelRecipe recipe, const Placement& place, float opacity) {
    if (recipe.Top.A <= 0 && recipe.Bottom.A <= 0 && recipe.Border.Width <= 0) return;
    // Opacity goes into the tint and not into the recipe, so a fading panel can use the same
    // texture throughout.
    const Color tint = Colors::White.WithAlpha(opacity);
    const Pixels corner = Rounded(place.Corner());
    // Square panels must meet their neighbours without a gap, and round ones must stay round wherever they are.
    const bool mustMeet = recipe.CornerRadius == 0 && place.IsUpright();
    // From 10.4 with a width of 5.3, the rounded edges are 10 and 16 and the size is 6; the width
    // alone would round to 5.
    recipe.Size = glm::max(mustMeet ? Rounded(place.Corner() + place.Size) - corner : Rounded(place.Size), 1);

    const int margin = recipe.Margin();
    // The compact recipe serves only upright panels, stretched onto whole pixels. A turned one is
    // baked at its own size.
    if (place.IsUpright())
        _panels.Get(recipe.Compact()).DrawStretched(corner - margin, recipe.Size + 2 * margin, tint);
    else
        _panels.Get(recipe).Draw(place.Grown(Vec2(static_cast<float>(margin))), tint);
}

void Painter::Draw(const TextShape& text, const Item& item) {
    const Placement block = Placement::Of(text.Layout->BlockIn(item.Command->Area), item.ToPixels);
    const Vec2 scale(Quantized(block.PixelsPerUnit.x, 4096), Quantized(block.PixelsPerUnit.y, 4096));
    // A scale below 1/8192 has been rounded to 0 and leaves nothing to bake.
    if (scale.x <= 0 || scale.y <= 0) return;

    const Vec2 overhang = glm::ceil(scale * text.Layout->FontSize() * TextOverhang);
    // Counted in pixels from the block's corner, so the overhang starts below 0.
    Rect part{-overhang, text.Layout->Size() * scale + overhang};
    // Of a text too long for one texture, only what the clip lets through is baked.
    if (std::max(part.Width(), part.Height()) > LongestTextSide)
        part = part.Intersection({item.Clip.Min - block.Corner() - 1.f, item.Clip.Max - block.Corner() + 1.f});

    // The tint goes in with full alpha and its own alpha is applied when drawing, so a fade does
    // not ask for new textures.
    const TextRecipe recipe{text.Layout,       text.VisibleCharacters,           scale, text.Tint.WithAlpha(1),
                            Rounded(part.Min), glm::max(Rounded(part.Size()), 1)};
    _texts.Get(recipe, _fonts)
        .Draw(block.Part(Vec2(recipe.Corner), Vec2(recipe.Size)),
              Colors::White.WithAlpha(text.Tint.A * item.Command->Opacity));
}

} // namespace Engine
