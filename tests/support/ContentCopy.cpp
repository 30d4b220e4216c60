#include "support/ContentCopy.h"

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace Testing {

ContentCopy::ContentCopy(const fs::path& original) {
    // Copied whole, since the game opens no link that leads out of its content folder.
    fs::copy(fs::canonical(original), Path(), fs::copy_options::recursive);
}

void ContentCopy::SetStoryAddress(std::string_view address) const {
    Write("config/stories.json", fmt::format(R"({{"current": "own", "stories": {{"own": "{}"}}}})", address));
}

void ContentCopy::SetStory(std::string_view text) const {
    Write("stories/own.txt", text);
    SetStoryAddress("content:stories/own.txt");
}

} // namespace Testing
