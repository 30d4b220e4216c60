#include "platform/desktop/DiskFileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _path(std::move(path)) {
        _descriptor = Checked("open", [&] { return ::open(_path.c_str(), flags | O_CLOEXEC, 0666); });
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (_descriptor >= 0) ::close(_descriptor);
    }

    struct stat Status() const {
        struct stat status{};
        Checked("examine", [&] { return ::fstat(_descriptor, &status); });
        return status;
    }

    void MustBeRegular() const {
        if (!S_ISREG(Status().st_mode)) throw std::runtime_error(_path.string() + " is not a regular file");
    }

    /// Throws for anything but a regular file of at most `maxBytes`, whatever it grows to while it is read.
    std::string ReadRegular(std::uintmax_t maxBytes) const {
        const auto status = Status();
        if (!S_ISREG(status.st_mode)) throw std::runtime_error(_path.string() + " is not a regular file");
        const auto tooLarge = [&] {
            return FileTooLarge(fmt::format("{} is larger than {} bytes", _path.string(), maxBytes));
        };
        if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) throw tooLarge();
        std::string bytes;
        std::array<char, 16 * 1024> block;
        while (const auto size = Checked("read", [&] { return ::read(_descriptor, block.data(), block.size()); })) {
            bytes.append(block.data(), size);
            if (bytes.size() > maxBytes) throw tooLarge();
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(Checked("write", [&] { return ::write(_descriptor, bytes.data(), bytes.size()); }));
    }

    void Flush() const {
        // Some file systems cannot flush a folder, and answer EINVAL.
        Checked("flush", [&] { return ::fsync(_descriptor) == 0 || errno == EINVAL ? 0 : -1; });
    }

    /// Takes the lock, or says that another holds it.
    bool TryLock() const {
        for (;;) {
            if (::flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return true;
            if (errno == EWOULDBLOCK) return false;
            if (errno != EINTR) throw Failure("lock");
        }
    }

    /// The descriptor, which the caller closes from then on.
    int Release() { return std::exchange(_descriptor, -1); }

private:
    /// Repeats a system call that a signal interrupted, and throws for any other failure.
    template <class Call>
    std::invoke_result_t<Call> Checked(std::string_view action, Call call) const {
        for (;;) {
            if (const auto result = call(); result >= 0) return result;
            if (errno != EINTR) throw Failure(action);
        }
    }

    std::system_error Failure(std::string_view action) const {
        return {errno, std::generic_category(), fmt::format("Cannot {} {}", action, _path.string())};
    }

    fs::path _path;
    int _descriptor = -1;
};

void MakeFoldersFor(const fs::path& file) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

/// A draft's name says whose it is, and which process made it: ".<file>.<process>.tmp", or ".<file>.<process>-<n>.tmp"
/// when that is taken.
fs::path DraftName(const fs::path& file, int attempt) {
    constexpr std::size_t longestStem = 64;
    const auto stem = file.filename().string().substr(0, longestStem);
    const auto tail = attempt == 0 ? fmt::format("{}", ::getpid()) : fmt::format("{}-{}", ::getpid(), attempt);
    return file.parent_path() / fmt::format(".{}.{}.tmp", stem, tail);
}

bool IsDraftName(std::string_view name) {
    constexpr std::string_view extension = ".tmp";
    if (!name.starts_with('.') || !name.ends_with(extension)) return false;
    name.remove_suffix(extension.size());
    const auto dot = name.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) return false;
    const auto tail = name.substr(dot + 1);
    const auto dash = tail.find('-');
    const auto isNumber = [](std::string_view digits) {
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return dash == std::string_view::npos ? isNumber(tail)
                                          : isNumber(tail.substr(0, dash)) && isNumber(tail.substr(dash + 1));
}

} // namespace

bool DiskFileSystem::Exists(const fs::path& file) const {
    return fs::exists(file);
}

std::uintmax_t DiskFileSystem::Size(const fs::path& file) const {
    return fs::file_size(file);
}

bool DiskFileSystem::IsFolder(const fs::path& file) const {
    return fs::is_directory(fs::symlink_status(file));
}

std::string DiskFileSystem::ReadRegular(const fs::path& file, std::uintmax_t maxBytes) const {
    // Without blocking, so that a named pipe cannot hold the game; what is open is then checked, and not its name.
    return OpenFile(file, O_RDONLY | O_NONBLOCK).ReadRegular(maxBytes);
}

std::string DiskFileSystem::ReadInside(const fs::path& folder, const fs::path& file, std::uintmax_t maxBytes) const {
    const OpenFile open(file, O_RDONLY | O_NONBLOCK);
    const auto opened = open.Status();
    // Where the name leads now must be inside, and be the very file that is open: one swapped for a link after it
    // was opened, or before and back again, is then refused.
    const auto root = fs::canonical(folder);
    const auto real = fs::canonical(file);
    if (std::ranges::mismatch(root, real).in1 != root.end())
        throw FileOutsideFolder(fmt::format("{} is no file inside {}", file.string(), folder.string()));
    struct stat named{};
    if (::stat(real.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        throw std::runtime_error(fmt::format("{} changed while it was opened", file.string()));
    return open.ReadRegular(maxBytes);
}

std::vector<std::string> DiskFileSystem::List(const fs::path& folder) const {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    return names;
}

std::vector<std::string> DiskFileSystem::Names(const fs::path& folder) const {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

void DiskFileSystem::Append(const fs::path& file, std::string_view bytes) {
    MakeFoldersFor(file);
    const OpenFile open(file, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
    open.MustBeRegular();
    open.WriteAll(bytes);
}

fs::path DiskFileSystem::CreateDraft(const fs::path& file, std::string_view bytes) {
    constexpr int attempts = 100;
    MakeFoldersFor(file);
    for (int attempt = 0;; ++attempt) {
        const auto draft = DraftName(file, attempt);
        std::optional<OpenFile> open;
        try {
            // Never through what has the name already, such as a link, a pipe or a draft of a run that was killed.
            open.emplace(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        } catch (const std::system_error& failure) {
            if (failure.code() == std::errc::file_exists && attempt + 1 < attempts) continue;
            throw;
        }
        try {
            open->WriteAll(bytes);
            open->Flush();
        } catch (...) {
            // A full disk would otherwise keep what was written of it.
            ::unlink(draft.c_str());
            throw;
        }
        return draft;
    }
}

void DiskFileSystem::RemoveDrafts(const fs::path& folder) {
    if (!fs::is_directory(folder)) return;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // Never a link, nor what a link leads to.
        if (IsDraftName(entry.path().filename().string()) && fs::is_regular_file(entry.symlink_status()))
            fs::remove(entry.path());
    }
}

void DiskFileSystem::FlushFolder(const fs::path& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

void DiskFileSystem::Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
}

void DiskFileSystem::RenameToNew(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    // A file system that cannot rename so still makes a second name only where there is none.
    if (errno == EINVAL || errno == ENOSYS) {
        if (::link(from.c_str(), to.c_str()) == 0) return void(::unlink(from.c_str()));
    }
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            fmt::format("Cannot rename {} to {}", from.string(), to.string()));
}

void DiskFileSystem::Remove(const fs::path& file) {
    fs::remove(file);
}

std::optional<Base::Subscription> DiskFileSystem::TryLock(const fs::path& file) {
    MakeFoldersFor(file);
    OpenFile open(file, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    open.MustBeRegular();
    if (!open.TryLock()) return std::nullopt;
    return Base::Subscription([descriptor = open.Release()] { ::close(descriptor); });
}

} // namespace Engine
