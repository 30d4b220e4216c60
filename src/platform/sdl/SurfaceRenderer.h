#pragma once

#include "engine/draw/IRenderer.h"
#include "engine/draw/Viewport.h"

#include <filesystem>
#include <memory>

namespace Engine {

class SdlFonts;

/// Draws into memory, with no display. A frame is only turned into pixels when they are asked for.
class SurfaceRenderer final : public IRenderer {
public:
    SurfaceRenderer(const SdlFonts& fonts, int width, int height);
    ~SurfaceRenderer() override;

    Vec2 CanvasSize() const override { return _viewport.CanvasSize(); }
    void Present(const DrawList& frame) override;

    /// The colour of the last frame at a point in canvas units.
    Color ColorAt(Vec2 point);

    /// Writes the last frame, creating the file's folder when it is missing.
    void SavePng(const std::filesystem::path& file);

private:
    struct Target;

    Target& Painted();

    const SdlFonts& _fonts;
    int _width;
    int _height;
    Viewport _viewport;
    DrawList _frame;
    std::unique_ptr<Target> _target;
};

} // namespace Engine
