#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

/// The names of the copies of "save.json" that the game kept beside it in `folder`, damaged or not, in name order.
inline std::vector<std::string> SaveCopies(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        auto name = entry.path().filename().string();
        if (name.starts_with("save.json.") && !name.ends_with(".tmp")) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

} // namespace Testing
