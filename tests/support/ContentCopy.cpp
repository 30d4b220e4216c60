#include "support/ContentCopy.h"

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace Testing {

ContentCopy::ContentCopy(const fs::path& original) {
    for (const auto& entry : fs::directory_iterator(fs::canonical(original))) {
        const auto name = entry.path().filename();
        if (name == "config" || name == "stories") {
            fs::copy(entry, Path() / name, fs::copy_options::recursive);
        } else {
            fs::create_symlink(entry, Path() / name);
        }
    }
}

void ContentCopy::SetStoryAddress(std::string_view address) const {
    Write("config/stories.json", fmt::format(R"({{"current": "own", "stories": {{"own": "{}"}}}})", address));
}

void ContentCopy::SetStory(std::string_view text) const {
    Write("stories/own.txt", text);
    SetStoryAddress("content:stories/own.txt");
}

} // namespace Testing
