#pragma once

#include "engine/json/JsonReader.h"

#include <filesystem>

namespace Game {

/// The settings files of the content folder.
struct ConfigFolder {
    const Engine::IFileSystem& Files;
    std::filesystem::path Path;

    Engine::JsonReader Read(std::string_view file) const { return Engine::JsonReader::ReadFile(Files, Path / file); }
};

} // namespace Game
