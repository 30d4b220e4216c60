#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The device's files. Callable from any thread. A failure throws an error that names the file.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const std::filesystem::path& file) const = 0;
    virtual std::uintmax_t Size(const std::filesystem::path& file) const = 0;
    virtual std::string Read(const std::filesystem::path& file) const = 0;
    /// Reads a regular file, wherever links lead, that holds at most `maxBytes`: a pipe, a device or an endless file
    /// then throws instead of blocking or filling the memory.
    virtual std::string ReadRegular(const std::filesystem::path& file, std::uintmax_t maxBytes) const = 0;
    /// Reads a regular file that lies inside `folder` once every link on the way to it is followed, and that holds at
    /// most `maxBytes`: what a folder from outside names can then neither lead elsewhere, nor be endless, nor block.
    virtual std::string ReadInside(const std::filesystem::path& folder, const std::filesystem::path& file,
                                   std::uintmax_t maxBytes) const = 0;
    /// The names of the regular files in a folder, links followed, in no order; none for a folder that does not exist.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) const = 0;

    /// Each creates the file, and the folders on the way to it, when they are missing.
    virtual void Write(const std::filesystem::path& file, std::string_view bytes) = 0;
    /// Never through a link at the file's own name.
    virtual void Append(const std::filesystem::path& file, std::string_view bytes) = 0;
    /// Creates a new file; fails when anything has the name already, so that nothing is written through a link.
    virtual void Create(const std::filesystem::path& file, std::string_view bytes) = 0;

    /// Returns once the file's content, or the folder's list of names, is on the disk.
    virtual void Flush(const std::filesystem::path& fileOrFolder) = 0;

    /// Replaces `to` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

    /// A file that does not exist is no failure.
    virtual void Remove(const std::filesystem::path& file) = 0;
};

/// Writes a file so that a failure or a power cut at any point leaves either its old content or the new one.
void ReplaceFile(IFileSystem& files, const std::filesystem::path& file, std::string_view bytes);

} // namespace Engine
