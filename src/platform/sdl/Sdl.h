#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
    void operator()(void* memory) const { SDL_free(memory); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Says what failed, followed by the reason that SDL last gave on this thread.
class SdlError final : public std::runtime_error {
public:
    explicit SdlError(std::string_view failure) : runtime_error(std::string(failure) + ": " + SDL_GetError()) {}
};

/// Takes over what an SDL call made, or throws when it made nothing.
template <class T>
SdlPtr<T> Own(T* made, std::string_view failure) {
    if (!made) throw SdlError(failure);
    return SdlPtr<T>(made);
}

} // namespace Engine
