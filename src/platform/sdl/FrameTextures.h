/*
 * Caches textures by recipe in two lists: Get looks among those used in this frame, then among
 * those of the last one, and bakes only when both lack the recipe. EndFrame closes a frame and
 * drops what it did not ask for.
 */
#pragma once

#include "platform/sdl/Texture.h"

#include <algorithm>
#include <list>
#include <utility>

namespace Engine {

/// Textures that are quick to make. Each is kept for as long as every frame uses it.
template <class Recipe>
class FrameTextures final {
public:
    explicit FrameTextures(SDL_Renderer& renderer) : _renderer(renderer) {}

    template <class... Tools>
    const Texture& Get(const Recipe& recipe, const Tools&... tools) {
        if (const auto used = std::ranges::find(_used, recipe, &Entry::Source); used != _used.end()) return used->Baked;

        // Splicing moves the list node itself, so the texture is not baked again and references to
        // it stay valid.
        if (const auto kept = std::ranges::find(_kept, recipe, &Entry::Source); kept != _kept.end())
            _used.splice(_used.end(), _kept, kept);
        else
            _used.push_back({recipe, Texture(_renderer, Bake(recipe, tools...))});
        return _used.back().Baked;
    }

    void EndFrame() { _kept = std::exchange(_used, {}); }

private:
    struct Entry {
        Recipe Source;
        Texture Baked;
    };

    SDL_Renderer& _renderer;
    std::list<Entry> _used;
    std::list<Entry> _kept;
};

} // namespace Engine
