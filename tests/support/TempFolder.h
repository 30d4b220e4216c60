#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Testing {

/// The whole of a file that a test knows to be small.
std::string ReadFile(const std::filesystem::path& file);

/// A fresh, real folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file, making the folders on the way, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const;
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

} // namespace Testing
