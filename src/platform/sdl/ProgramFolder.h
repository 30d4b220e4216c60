#pragma once

#include <filesystem>

namespace Engine {

/// Where the running program lies, wherever it was started from. The build puts `content` and `fonts` there.
std::filesystem::path ProgramFolder();

} // namespace Engine
