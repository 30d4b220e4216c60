/*
 * Returns SDL's base path, copied while its owner still holds it.
 */
#include "platform/sdl/ProgramFolder.h"

#include "platform/sdl/Sdl.h"

namespace Engine {

std::filesystem::path ProgramFolder() {
    return Own(SDL_GetBasePath(), "The program's folder cannot be found").get();
}

} // namespace Engine
