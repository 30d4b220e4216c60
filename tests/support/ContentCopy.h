#pragma once

#include "support/ContentFolder.h"
#include "support/TempFolder.h"

namespace Testing {

/// A copy of a content folder, whose settings and stories may be changed.
class ContentCopy : public TempFolder {
public:
    explicit ContentCopy(const std::filesystem::path& original = ContentFolder());

    /// Each makes that story the configured one.
    void SetStoryAddress(std::string_view address) const;
    void SetStory(std::string_view text) const;
};

} // namespace Testing
