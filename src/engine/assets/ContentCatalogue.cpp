/*
 * Turns catalogue keys into sprites and skeletons. The constructor reads the whole key list and
 * checks its paths; after that the loaders share Load, which looks in a cache, then in the list,
 * and only then reads the file. A skeleton fetches its pictures through the same sprite cache, so
 * a picture used twice is held once.
 */
#include "engine/assets/ContentCatalogue.h"

#include "base/Log.h"
#include "engine/assets/PictureSize.h"
#include "engine/device/IFileSystem.h"
#include "engine/json/JsonReader.h"
#include "engine/skeleton/SkeletonData.h"

#include <fmt/format.h>

namespace Engine {

namespace {

/// Far above any picture or skeleton that the game ships, and small enough to read on the main thread.
constexpr std::uintmax_t MaxFileBytes = 8 * 1024 * 1024;
/// Room for some ten thousand keys, a hundred times what the game ships.
constexpr std::uintmax_t MaxCatalogueBytes = 1024 * 1024;

} // namespace

ContentCatalogue::ContentCatalogue(const IFileSystem& files, const std::filesystem::path& contentFolder)
    : _files(files), _folder(contentFolder) {
    for (const auto& [key, entry] :
         JsonReader::ReadFile(files, contentFolder / "catalogue.json", MaxCatalogueBytes).Members()) {
        // Normalizing folds the inner steps before the check: "a/../b" becomes "b" and passes,
        // while "a/../../b" becomes "../b" and is refused for its first part.
        const auto path = std::filesystem::path(entry.As<std::string>()).lexically_normal();
        // The test for an empty path has to come first, because an empty path has no first part to
        // dereference.
        if (path.empty() || path.has_root_path() || *path.begin() == "..")
            entry.Fail("must be a file inside the content folder");
        _paths.emplace(key, contentFolder / path);
    }
}

template <class T, class Read>
T ContentCatalogue::Load(ByKey<T>& loaded, std::string_view key, Read read) const {
    if (const auto known = loaded.find(key); known != loaded.end()) return known->second;

    const auto path = _paths.find(key);
    if (path == _paths.end())
        throw ContentError(fmt::format("The content catalogue has no key '{}'", Base::Log::Outside(key)));
    try {
        // The entry is made only after the read has returned, so a failure caches nothing and the
        // next call for the key tries the file again.
        return loaded.emplace(key, read(path->second)).first->second;
    } catch (const std::exception& error) {
        // Whatever standard exception the read threw leaves as a ContentError, the one type that
        // LoadSpriteOrNone catches.
        throw ContentError(fmt::format("'{}' cannot be loaded: {}", Base::Log::Outside(key), error.what()));
    }
}

Sprite ContentCatalogue::LoadSprite(std::string_view key) const {
    return Load(_sprites, key, [&](const std::filesystem::path& file) {
        std::string bytes = _files.ReadInside(_folder, file, MaxFileBytes);
        // The size must be taken before the bytes are moved into the sprite.
        const auto size = ReadPictureSize(bytes);
        if (!size)
            throw ContentError(fmt::format("{} is not a whole SVG, PNG or JPEG picture of at most {} pixels a side",
                                           file.string(), LongestPictureSide));
        return Sprite(std::string(key), *size, std::move(bytes));
    });
}

Sprite ContentCatalogue::LoadSpriteOrNone(std::string_view key) const {
    try {
        return LoadSprite(key);
    } catch (const ContentError& error) {
        Base::Log::Error("{}", error.what());
        return {};
    }
}

std::shared_ptr<const SkeletonData> ContentCatalogue::LoadSkeleton(std::string_view key) const {
    return Load(_skeletons, key, [this](const std::filesystem::path& file) {
        // A part that cannot be read is left out, and the skeleton moves without it.
        const auto loadSprite = [this](std::string_view picture) { return LoadSpriteOrNone(picture); };
        const auto json = JsonReader::Parse(_files.ReadInside(_folder, file, MaxFileBytes), file.string());
        return std::make_shared<const SkeletonData>(SkeletonData::Read(json, loadSprite));
    });
}

} // namespace Engine
