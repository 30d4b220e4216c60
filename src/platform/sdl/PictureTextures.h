#pragma once

#include "platform/sdl/PictureRecipe.h"
#include "platform/sdl/Texture.h"

#include <chrono>
#include <cstdint>
#include <future>
#include <list>
#include <optional>
#include <stop_token>
#include <vector>

namespace Engine {

/// How a frame treats a picture that has yet to be baked at the size at which it is shown.
enum class PictureTiming {
    /// It waits, so every frame is exact.
    Exact,
    /// It shows the picture at another size meanwhile, and bakes no size that a tween only passes through.
    Smooth
};

enum class Readiness { Missing, Approximate, Exact };

/// Bakes pictures on other threads and keeps them, those no longer shown within a budget.
class PictureTextures final {
public:
    struct Entry {
        PictureRecipe Recipe;
        std::future<Bitmap> Baking;
        /// None while it is baking, and for good if that failed.
        std::optional<Texture> Baked;
        mutable std::uint64_t LastFrame = 0;
    };

    PictureTextures(SDL_Renderer& renderer, PictureTiming timing) : _renderer(renderer), _timing(timing) {}
    PictureTextures(const PictureTextures&) = delete;
    PictureTextures& operator=(const PictureTextures&) = delete;
    ~PictureTextures();

    /// Starts a frame that shows these pictures, and says how well the worst of them can be drawn.
    Readiness Prepare(std::vector<PictureRecipe> wanted);

    /// The baked picture that is nearest to the recipe, if there is one.
    const Entry* Nearest(const PictureRecipe& recipe) const;
    /// How well the recipe can be drawn now. A picture that cannot be read is drawn as well as it ever will be.
    Readiness ReadinessOf(const PictureRecipe& recipe) const;

private:
    const Entry* Find(const PictureRecipe& recipe) const;
    bool IsWorthBaking(const PictureRecipe& recipe) const;
    void StartBaking(const PictureRecipe& recipe);
    bool IsBroken(const Sprite& picture) const;
    void Collect(Entry& entry, std::chrono::steady_clock::time_point deadline);
    void Trim();

    SDL_Renderer& _renderer;
    PictureTiming _timing;
    std::stop_source _stop;
    std::list<Entry> _entries;
    std::vector<PictureRecipe> _wantedBefore;
    std::vector<Sprite> _broken;
    std::uint64_t _frame = 0;
};

} // namespace Engine
