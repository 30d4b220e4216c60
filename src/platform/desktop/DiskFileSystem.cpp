#include "platform/desktop/DiskFileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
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
    ~OpenFile() { ::close(_descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16 * 1024> block;
        while (const auto size = Checked("read", [&] { return ::read(_descriptor, block.data(), block.size()); }))
            bytes.append(block.data(), size);
        return bytes;
    }

    /// Throws for anything but a regular file of at most `maxBytes`, whatever it grows to while it is read.
    std::string ReadRegular(std::uintmax_t maxBytes) const {
        struct stat status{};
        Checked("examine", [&] { return ::fstat(_descriptor, &status); });
        if (!S_ISREG(status.st_mode)) throw std::runtime_error(_path.string() + " is not a regular file");
        const auto tooLarge = [&] {
            return std::runtime_error(fmt::format("{} is larger than {} bytes", _path.string(), maxBytes));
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

private:
    /// Repeats a system call that a signal interrupted, and throws for any other failure.
    template <class Call>
    std::invoke_result_t<Call> Checked(std::string_view action, Call call) const {
        for (;;) {
            if (const auto result = call(); result >= 0) return result;
            if (const int error = errno; error != EINTR)
                throw std::system_error(error, std::generic_category(),
                                        fmt::format("Cannot {} {}", action, _path.string()));
        }
    }

    fs::path _path;
    int _descriptor = -1;
};

OpenFile OpenForWriting(const fs::path& file, int flags) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    return {file, O_WRONLY | O_CREAT | flags};
}

} // namespace

bool DiskFileSystem::Exists(const fs::path& file) const {
    return fs::exists(file);
}

std::uintmax_t DiskFileSystem::Size(const fs::path& file) const {
    return fs::file_size(file);
}

std::string DiskFileSystem::Read(const fs::path& file) const {
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::string DiskFileSystem::ReadRegular(const fs::path& file, std::uintmax_t maxBytes) const {
    // Without blocking, so that a named pipe cannot hold the game; what is open is then checked, and not its name.
    return OpenFile(file, O_RDONLY | O_NONBLOCK).ReadRegular(maxBytes);
}

std::string DiskFileSystem::ReadInside(const fs::path& folder, const fs::path& file, std::uintmax_t maxBytes) const {
    const auto root = fs::canonical(folder);
    const auto real = fs::canonical(file);
    if (std::ranges::mismatch(root, real).in1 != root.end())
        throw std::runtime_error(fmt::format("{} is no file inside {}", file.string(), folder.string()));
    return ReadRegular(real, maxBytes);
}

std::vector<std::string> DiskFileSystem::List(const fs::path& folder) const {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    return names;
}

void DiskFileSystem::Write(const fs::path& file, std::string_view bytes) {
    OpenForWriting(file, O_TRUNC).WriteAll(bytes);
}

void DiskFileSystem::Append(const fs::path& file, std::string_view bytes) {
    OpenForWriting(file, O_APPEND | O_NOFOLLOW).WriteAll(bytes);
}

void DiskFileSystem::Create(const fs::path& file, std::string_view bytes) {
    OpenForWriting(file, O_EXCL).WriteAll(bytes);
}

void DiskFileSystem::Flush(const fs::path& fileOrFolder) {
    OpenFile(fileOrFolder, O_RDONLY).Flush();
}

void DiskFileSystem::Rename(const fs::path& from, const fs::path& to) {
    fs::rename(from, to);
}

void DiskFileSystem::Remove(const fs::path& file) {
    fs::remove(file);
}

} // namespace Engine
