#include "engine/device/IFileSystem.h"

namespace Engine {

void ReplaceFile(IFileSystem& files, const std::filesystem::path& file, std::string_view bytes) {
    const auto draft = std::filesystem::path(file).concat(".tmp");
    try {
        // A draft left by a run that was killed, or whatever else holds its name, is never written through.
        files.Remove(draft);
        files.Create(draft, bytes);
        files.Flush(draft);
        files.Rename(draft, file);
    } catch (...) {
        // A full disk would otherwise keep what was written of the draft.
        try {
            files.Remove(draft);
        } catch (const std::exception&) {
        }
        throw;
    }
    files.Flush(std::filesystem::absolute(file).parent_path());
}

} // namespace Engine
