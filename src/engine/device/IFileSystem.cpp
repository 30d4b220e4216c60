/*
 * Replaces a file's content through a finished draft and one rename, and tells a taken or overlong
 * name from other failures.
 */
#include "engine/device/IFileSystem.h"

#include <system_error>

namespace Engine {

void ReplaceFile(IFileSystem& files, const std::filesystem::path& file, std::string_view bytes) {
    const auto draft = files.CreateDraft(file, bytes);
    try {
        files.Rename(draft, file);
    } catch (...) {
        // A failed clean-up is swallowed so that the caller gets the rename's own error.
        try {
            files.Remove(draft);
        } catch (const std::exception&) {
        }
        throw;
    }
    // Made absolute first, because a bare name such as "a.txt" has an empty parent path.
    files.FlushFolder(std::filesystem::absolute(file).parent_path());
}

bool IsNameUnavailable(const std::system_error& failure) {
    const auto code = failure.code();
    return code == std::errc::file_exists || code == std::errc::filename_too_long ||
           code == std::errc::is_a_directory || code == std::errc::directory_not_empty;
}

} // namespace Engine
