#include "engine/device/IFileSystem.h"

namespace Engine {

void ReplaceFile(IFileSystem& files, const std::filesystem::path& file, std::string_view bytes) {
    const auto draft = std::filesystem::path(file).concat(".tmp");
    files.Write(draft, bytes);
    files.Flush(draft);
    files.Rename(draft, file);
    files.Flush(std::filesystem::absolute(file).parent_path());
}

} // namespace Engine
