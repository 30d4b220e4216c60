#pragma once

#include <filesystem>

namespace Testing {

/// The shipped content, which the build puts beside the programs.
inline std::filesystem::path ContentFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
}

} // namespace Testing
