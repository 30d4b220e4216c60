#pragma once

#include "base/Subscription.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A file that is read from a folder and turns out to lie elsewhere once its links are followed.
class FileOutsideFolder final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that holds more than its reader takes.
class FileTooLarge final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The device's files. Callable from any thread. A failure throws an error that names the file; one that the system
/// reports is a std::system_error with the system's code.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    virtual bool Exists(const std::filesystem::path& file) const = 0;
    virtual std::uintmax_t Size(const std::filesystem::path& file) const = 0;
    /// Whether the name is that of a folder itself, and not of a link to one.
    virtual bool IsFolder(const std::filesystem::path& file) const = 0;
    /// Reads a regular file, wherever links lead, that holds at most `maxBytes`. Each check is made on the file that is
    /// open, so that a pipe, a device or an endless file throws instead of blocking or filling the memory, whatever the
    /// name is swapped for while it is read. Throws FileTooLarge for a file that holds more.
    virtual std::string ReadRegular(const std::filesystem::path& file, std::uintmax_t maxBytes) const = 0;
    /// Reads as ReadRegular does a file that lies inside `folder` once every link on the way to it is followed, and
    /// throws FileOutsideFolder for one that does not: what a folder from outside names can then lead nowhere else.
    virtual std::string ReadInside(const std::filesystem::path& folder, const std::filesystem::path& file,
                                   std::uintmax_t maxBytes) const = 0;
    /// The names of the regular files in a folder, links followed, in no order; none for a folder that does not exist.
    virtual std::vector<std::string> List(const std::filesystem::path& folder) const = 0;
    /// The names of everything in a folder, of any kind, in no order; none for a folder that does not exist.
    virtual std::vector<std::string> Names(const std::filesystem::path& folder) const = 0;

    /// Adds to a regular file, made when it is missing with the folders on the way; never through a link at the
    /// file's own name, and never waiting for a reader as a pipe would.
    virtual void Append(const std::filesystem::path& file, std::string_view bytes) = 0;
    /// Writes the bytes to a new file beside `file`, under a name that nothing had, and returns that name once they
    /// are on the disk. The draft is the caller's to rename or remove; a failure leaves none behind.
    virtual std::filesystem::path CreateDraft(const std::filesystem::path& file, std::string_view bytes) = 0;

    /// Removes the drafts that runs which have ended left in a folder, as a killed one does. For whoever holds the
    /// folder's lock, since no other run can be making one there then.
    virtual void RemoveDrafts(const std::filesystem::path& folder) = 0;

    /// Returns once the folder's list of names is on the disk.
    virtual void FlushFolder(const std::filesystem::path& folder) = 0;

    /// Replaces `to` in one step.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Gives `from` the name `to` in one step, and fails, changing nothing, when anything has that name already.
    virtual void RenameToNew(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

    /// A file that does not exist is no failure.
    virtual void Remove(const std::filesystem::path& file) = 0;

    /// Takes an advisory lock on `file`, made when it is missing, for as long as the result lives. None while another
    /// holds it, in this process or in any other; a holder that ends, however it ends, lets go of it.
    virtual std::optional<Base::Subscription> TryLock(const std::filesystem::path& file) = 0;
};

/// Writes a file so that a failure or a power cut at any point leaves either its old content or the new one.
void ReplaceFile(IFileSystem& files, const std::filesystem::path& file, std::string_view bytes);

/// Whether a failure to give a file a name says only that this name cannot be had, so that another one may be tried:
/// something has it already, or it is longer than the disk allows.
bool IsNameUnavailable(const std::system_error& failure);

} // namespace Engine
