#pragma once

#include "support/TempFolder.h"

namespace Testing {

/// The folder of content that lies beside the test programs.
std::filesystem::path ShippedContent();

/// A content folder whose settings and stories may be changed. The rest of it is linked to the original.
class ContentCopy : public TempFolder {
public:
    explicit ContentCopy(const std::filesystem::path& original = ShippedContent());

    /// Each makes that story the configured one.
    void SetStoryAddress(std::string_view address) const;
    void SetStory(std::string_view text) const;
};

} // namespace Testing
