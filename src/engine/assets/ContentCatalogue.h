#pragma once

#include "engine/draw/Sprite.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class IFileSystem;
struct SkeletonData;

/// Names the key, or the file, that could not be loaded.
class ContentError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's pictures and skeletons by key, as `catalogue.json` in the content folder lists them. Main thread only.
/// A key may come from story text, so it is only ever looked up, letter for letter, and never becomes a path. The
/// folder may come from outside too, so only its regular files are read, of a bounded size, and no link leads out.
class ContentCatalogue final {
public:
    ContentCatalogue(const IFileSystem& files, const std::filesystem::path& contentFolder);

    bool Contains(std::string_view key) const { return _paths.contains(key); }

    /// Each reads its file the first time, which is quick, and gives the same object from then on.
    /// Each throws a ContentError for an unknown key and for a file that is missing or broken.
    Sprite LoadSprite(std::string_view key) const;
    std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view key) const;
    /// For a picture that the game can do without: the failure is logged, and the picture drawn as nothing.
    Sprite LoadSpriteOrNone(std::string_view key) const;

private:
    template <class T>
    using ByKey = std::map<std::string, T, std::less<>>;

    template <class T, class Read>
    T Load(ByKey<T>& loaded, std::string_view key, Read read) const;

    const IFileSystem& _files;
    std::filesystem::path _folder;
    ByKey<std::filesystem::path> _paths;
    mutable ByKey<Sprite> _sprites;
    mutable ByKey<std::shared_ptr<const SkeletonData>> _skeletons;
};

} // namespace Engine
