/*
 * Keeps the last draw list and paints it into a bitmap in memory when a colour or a PNG is asked
 * for. Present only stores the list; ColorAt and SavePng both go through Painted, which makes the
 * target on first use and paints the stored list again on each call.
 */
#include "platform/sdl/SurfaceRenderer.h"

#include "platform/sdl/Painter.h"

#include <SDL_image.h>
#include <glm/common.hpp>

namespace Engine {

struct SurfaceRenderer::Target {
    Target(const SdlFonts& fonts, Pixels size)
        : Memory(size),
          Surface(SurfaceOver(Memory, SDL_PIXELFORMAT_XRGB8888)),
          Renderer(Own(SDL_CreateSoftwareRenderer(Surface.get()), "A renderer cannot be made")),
          Brush(*Renderer, fonts, PictureTiming::Exact) {}

    // Each member is built on the one before it, so this order matters, and destruction runs in
    // reverse.
    Bitmap Memory;
    SdlPtr<SDL_Surface> Surface;
    SdlPtr<SDL_Renderer> Renderer;
    Painter Brush;
};

SurfaceRenderer::SurfaceRenderer(const SdlFonts& fonts, int width, int height)
    : _fonts(fonts), _width(width), _height(height), _viewport(Vec2(width, height)) {}

SurfaceRenderer::~SurfaceRenderer() = default;

void SurfaceRenderer::Present(const DrawList& frame) {
    if (frame == _frame) return;
    _frame = frame;
}

Color SurfaceRenderer::ColorAt(Vec2 point) {
    const Bitmap& memory = Painted().Memory;
    // Pixel centres lie at halves, so 3.7 becomes 3.2 and picks pixel 3; the clamp gives points
    // outside the canvas the nearest edge pixel.
    const Pixels pixel = glm::clamp(Rounded(_viewport.ToWindow().Apply(point) - 0.5f), Pixels(0), memory.Size() - 1);
    return memory.At(pixel.x, pixel.y).ToColor().WithAlpha(1);
}

void SurfaceRenderer::SavePng(const std::filesystem::path& file) {
    const std::string failure = "The picture " + file.string() + " cannot be written";
    // Converting before the folder is made means that a failed conversion leaves nothing on disk.
    const auto opaque = Own(SDL_ConvertSurfaceFormat(Painted().Surface.get(), SDL_PIXELFORMAT_RGB24, 0), failure);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(opaque.get(), file.c_str()) != 0) throw SdlError(failure);
}

SurfaceRenderer::Target& SurfaceRenderer::Painted() {
    if (!_target) _target = std::make_unique<Target>(_fonts, Pixels(_width, _height));
    _target->Brush.Paint(_frame, _viewport);
    return *_target;
}

} // namespace Engine
